#!/usr/bin/env bash
# Makes the fixtures of cells as the sheet shows them from the gnumeric
# sources that reader-make-cells-fixtures.py writes: gnumeric writes each
# workbook (ssconvert, results of the formulas computed), LibreOffice opens
# gnumeric's workbook and saves it again as its own. LibreOffice's "as
# shown" text export of its workbook is kept beside them: the texts the
# reader must give. Run by hand; the tests need neither program.
# Needs: ssconvert (gnumeric), soffice (libreoffice-calc-nogui).
set -euo pipefail
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
soffice=(soffice "-env:UserInstallation=file://$work/profile" --headless)

/usr/bin/python3 reader-make-cells-fixtures.py
for name in reader-cells parameter-formula; do
    ssconvert --recalc -T Gnumeric_Excel:excel_biff8 "$name.gnumeric" "$name-gnumeric.xls"
    mkdir -p "$work/$name"
    "${soffice[@]}" --convert-to xls --outdir "$work/$name" "$name-gnumeric.xls"
    mv "$work/$name/$name-gnumeric.xls" "$name-libreoffice.xls"
done
# 44,34,76,1: comma-separated, double quotes, UTF-8, from line 1; the ninth
# field "true" saves the cells as shown.
"${soffice[@]}" --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false' \
    --outdir "$work" reader-cells-libreoffice.xls
mv "$work/reader-cells-libreoffice.csv" reader-cells-shown.csv
ls -l reader-cells-* parameter-formula-*
