#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that everything an
# installation needs is in its usual place, and that the installed program
# finds its data without any setting. With "--package" it also builds the
# Debian package and checks what it holds.
#   install_test.sh BUILD_DIR [--package]
set -euo pipefail

build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for file in bin/zarvo bin/zarvo-cli share/applications/zarvo.desktop \
    share/icons/hicolor/scalable/apps/zarvo.svg share/man/man1/zarvo-cli.1 \
    share/bash-completion/completions/zarvo-cli; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/zarvo" ] && [ -x "$prefix/bin/zarvo-cli" ] || fail "the programs are not executable"
# One workbook for every CSV source in data/.
sources=$(find "$(dirname "$0")/../../data" -maxdepth 1 -name '*.csv' | wc -l)
workbooks=$(find "$prefix/share/zarvo/data" -name '*.xls' | wc -l)
[ "$sources" -ge 31 ] || fail "only $sources data sources found"
[ "$workbooks" -eq "$sources" ] || fail "$workbooks data workbooks installed, $sources expected"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/zarvo.desktop" || fail "the desktop entry is not valid"
fi

# No settings file and nothing beside the program: the installed data
# folder must be found. A missing table would bring up an error box (exit 1).
mkdir -p "$work/home/config"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" "$prefix/bin/zarvo-cli" \
    --do TForm1::AdvToolBarButton3Click --set TForm1.Edit4=18 --do TForm1::BitBtn9Click \
    --do TForm1::BitBtn4Click >"$work/run.txt" ||
    fail "the installed zarvo-cli did not run cleanly: $(cat "$work/run.txt")"
grep -q "ρ=1.25" "$work/run.txt" || fail "the conversion table was not read: $(head -c 2000 "$work/run.txt")"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" "$prefix/bin/zarvo-cli" calc --roof monopitch \
    --pitch 12 >"$work/calc.txt" || fail "the installed zarvo-cli calc did not run: $(cat "$work/calc.txt")"
# The completion loads in bash and completes the task commands.
completions=$(bash -c "source '$prefix/share/bash-completion/completions/zarvo-cli' &&
    COMP_WORDS=(zarvo-cli cal) COMP_CWORD=1 && _zarvo_cli && echo \"\${COMPREPLY[*]}\"")
[ "$completions" = "calc" ] || fail "the bash completion gives '$completions' for 'zarvo-cli cal'"

if [ "${2:-}" = "--package" ]; then
    (cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package" >/dev/null)
    deb=$(find "$work/package" -maxdepth 1 -name 'zarvo_*.deb' | head -n 1)
    [ -n "$deb" ] || fail "no Debian package was built"
    listing=$(dpkg-deb -c "$deb")
    for file in ./usr/bin/zarvo ./usr/bin/zarvo-cli ./usr/share/applications/zarvo.desktop \
        ./usr/share/zarvo/data/qb0-vb.xls ./usr/share/man/man1/zarvo-cli.1 \
        ./usr/share/bash-completion/completions/zarvo-cli; do
        grep -q " $file\$" <<<"$listing" || fail "$file is not in the package"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    for library in libqt6widgets6 libicu fonts-dejavu-core qt6-translations-l10n; do
        grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
    done
    # Only what the programs link: the C and C++ run-time, Qt, ICU and libpng
    # (workbooks are read and written by the program's own code); the font
    # the calculation report embeds; Qt's Bulgarian translation.
    for package in $(sed -e 's/([^)]*)//g' -e 's/[,|]/ /g' <<<"$depends"); do
        case "$package" in
        libc6 | libgcc-s1 | libstdc++6 | libicu* | libpng16-* | libqt6* | fonts-dejavu-core | \
            qt6-translations-l10n) ;;
        *) fail "the package depends on $package, which the programs do not link: $depends" ;;
        esac
    done
fi
echo "installed and found its data"
