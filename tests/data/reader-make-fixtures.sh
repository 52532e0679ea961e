#!/usr/bin/env bash
# Makes the reader's fixture workbooks (tests/data/reader-*.xls) from their
# sources beside them, with programs other than Zarvo: LibreOffice for the
# Excel 97 workbooks, gnumeric for the Excel 95 one (LibreOffice no longer
# writes Excel 95). Run by hand after changing a source; the workbooks are
# kept in the repository, so the tests need neither program.
# Needs: soffice (libreoffice-calc-nogui), ssconvert (gnumeric).
set -euo pipefail
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profile="$work/profile"
soffice=(soffice "-env:UserInstallation=file://$profile" --headless)

for source in reader-mixed.fods reader-first-sheet-empty.fods; do
    "${soffice[@]}" --convert-to xls --outdir . "$source"
done
# 44,34,76,1: comma-separated, double quotes, UTF-8, from line 1.
for source in reader-table-43x3.csv reader-long-text.csv; do
    "${soffice[@]}" --infilter='CSV:44,34,76,1' --convert-to xls --outdir . "$source"
done

"${soffice[@]}" --convert-to xls --outdir "$work" reader-excel95.fods
ssconvert -T Gnumeric_Excel:excel_biff7 "$work/reader-excel95.xls" reader-excel95-gnumeric.xls

# A password needs a macro: the profile's standard Basic library gets one.
"${soffice[@]}" --terminate_after_init
cat > "$profile/user/basic/Standard/Module1.xba" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">
<script:module xmlns:script="http://openoffice.org/2000/script" script:name="Module1" script:language="StarBasic">
Sub SaveWithPassword(source As String, target As String)
  Dim load(0) As New com.sun.star.beans.PropertyValue
  load(0).Name = &quot;Hidden&quot;
  load(0).Value = True
  document = StarDesktop.loadComponentFromURL(source, &quot;_blank&quot;, 0, load())
  Dim store(1) As New com.sun.star.beans.PropertyValue
  store(0).Name = &quot;FilterName&quot;
  store(0).Value = &quot;MS Excel 97&quot;
  store(1).Name = &quot;Password&quot;
  store(1).Value = &quot;zarvo&quot;
  document.storeToURL(target, store())
  document.close(True)
End Sub
</script:module>
EOF
here=$(pwd)
"${soffice[@]}" "macro:///Standard.Module1.SaveWithPassword(\"file://$here/reader-password.fods\",\"file://$here/reader-password.xls\")"
ls -l reader-*.xls
