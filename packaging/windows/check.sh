# `scripts/windows-package --check`: the programs and the tests of the
# Windows build in the cache, run under wine. Sourced by the script.

# The test programs of the build folder, with the DLLs found through
# WINEPATH; the fuzz replays over their corpora. Returns the failures.
run_windows_tests() {
    local winepath="" dir test target folder failures=0
    for dir in $(dll_folders); do
        winepath+="$(windows_path "$dir");"
    done
    for test in "$zarvo_build"/bin/*_tests.exe; do
        log "under wine: $(basename "$test")"
        (cd "$zarvo_build/bin" && WINEPATH=$winepath wine "$test" --gtest_brief=1) ||
            failures=$((failures + 1))
    done
    for target in workbook_loaders parameter_file append_sheet; do
        local inputs=()
        for folder in corpus regressions; do
            if [ -d "$source_dir/fuzz/$folder/$target" ]; then
                inputs+=("$(windows_path "$source_dir/fuzz/$folder/$target")")
            fi
        done
        log "under wine: ${target}_replay over ${inputs[*]}"
        WINEPATH=$winepath wine "$zarvo_build/bin/${target}_replay.exe" "${inputs[@]}" ||
            failures=$((failures + 1))
    done
    return "$failures"
}

# The packaged zarvo-cli.exe under the Bulgarian ANSI code page (1251): a
# town named in Cyrillic on the command line, and a report written into a
# folder with a Cyrillic name, read back with pdftotext.
check_cyrillic_text() {
    local stage=$1 work failures=0
    work=$(mktemp -d)
    log "under wine, code page 1251: zarvo-cli.exe calc --town Варна"
    XDG_CONFIG_HOME=$work/config "$host_build/bin/zarvo-cli" calc --town Варна >"$work/linux.out"
    wine "$stage/zarvo-cli.exe" calc --town Варна </dev/null | sed 's/\r$//' >"$work/windows.out"
    if cmp -s "$work/linux.out" "$work/windows.out" && grep -q 'town = Варна' "$work/windows.out"; then
        echo "same text as on Linux"
    else
        diff "$work/linux.out" "$work/windows.out" || true
        failures=$((failures + 1))
    fi

    log "under wine, code page 1251: the report into the folder Записки"
    mkdir -p "$work/Записки"
    wine "$stage/zarvo-cli.exe" --do TForm1::AdvToolBarButton3Click --do TForm1::BitBtn9Click \
        --set TForm1.ReportObject_Edit=Склад \
        --answer "$(windows_path "$work/Записки/Склад Варна.pdf")" --do TForm1::PdfReportClick \
        </dev/null >"$work/report.out" 2>&1 || true
    # Read whole before grep, which stops at the first match (pipefail).
    if [ -f "$work/Записки/Склад Варна.pdf" ] &&
        pdftotext "$work/Записки/Склад Варна.pdf" "$work/report.txt" &&
        pdffonts "$work/Записки/Склад Варна.pdf" >"$work/fonts.txt" &&
        grep -q 'Обект: Склад' "$work/report.txt" && grep -q 'DejaVuSans' "$work/fonts.txt"; then
        echo "the report is there, with its Cyrillic text and DejaVu Sans embedded"
    else
        cat "$work/report.out"
        ls -la "$work" "$work/Записки"
        failures=$((failures + 1))
    fi
    rm -rf "$work"
    return "$failures"
}

# The installer, silently: the files under Program Files, the data folder
# in the registry where the program reads it, the installed zarvo-cli.exe
# working from there, and the uninstaller taking it all away again.
check_installer() {
    local setup=$1 installed="$WINEPREFIX/drive_c/Program Files/Zarvo" failures=0
    log "under wine: $(basename "$setup") /S"
    wine "$setup" /S
    local query calc
    query=$(wine reg query 'HKLM\Software\Quillor' /v ZarvoPath /reg:64 | tr -d '\r')
    calc=$(wine "$installed/zarvo-cli.exe" calc --town Варна </dev/null || true)
    if grep -q 'ZarvoPath.*REG_SZ.*C:\\Program Files\\Zarvo\\data$' <<<"$query" &&
        [ -f "$installed/data/roof flat cpe10.xls" ] && grep -q 'town = Варна' <<<"$calc"; then
        echo "installed; ZarvoPath names its data folder; zarvo-cli.exe runs from there"
    else
        failures=$((failures + 1))
    fi
    # The uninstaller runs from a copy of itself and returns at once: wait
    # for the program to go.
    wine "$installed/uninstall.exe" /S
    for _ in $(seq 1 60); do
        [ -e "$installed/zarvo.exe" ] || break
        sleep 1
    done
    sleep 2
    if [ -e "$installed/zarvo.exe" ] ||
        wine reg query 'HKLM\Software\Quillor' /v ZarvoPath /reg:64 >/dev/null 2>&1; then
        echo "the uninstaller left the program or its setting behind"
        failures=$((failures + 1))
    else
        echo "uninstalled"
    fi
    return "$failures"
}

# The data folder named in HKEY_LOCAL_MACHINE\Software\Quillor "ZarvoPath"
# is the one read: a copy of the shipped folder with a Cyrillic name gives
# the same results, and a folder without the workbooks makes calc name the
# missing workbook in that folder.
check_data_folder_setting() {
    local stage=$1 work failures=0 key='HKLM\Software\Quillor'
    work=$(mktemp -d)
    mkdir -p "$work/Таблици" "$work/празна"
    cp "$stage/data/"*.xls "$work/Таблици/"
    log "under wine: the data folder from the registry (ZarvoPath)"
    wine "$stage/zarvo-cli.exe" calc --town Варна </dev/null | sed 's/\r$//' >"$work/shipped.out"
    wine reg add "$key" /v ZarvoPath /d "$(windows_path "$work/Таблици")" /reg:64 /f >/dev/null
    wine "$stage/zarvo-cli.exe" calc --town Варна </dev/null | sed 's/\r$//' >"$work/copy.out"
    wine reg add "$key" /v ZarvoPath /d "$(windows_path "$work/празна")" /reg:64 /f >/dev/null
    wine "$stage/zarvo-cli.exe" calc --town Варна </dev/null >"$work/empty.out" 2>&1 || true
    wine reg delete "$key" /v ZarvoPath /reg:64 /f >/dev/null
    if cmp -s "$work/shipped.out" "$work/copy.out" && grep -q 'празна' "$work/empty.out"; then
        echo "ZarvoPath is read: the copy gives the same results, the empty folder is named"
    else
        diff "$work/shipped.out" "$work/copy.out" || true
        cat "$work/empty.out"
        failures=1
    fi
    rm -rf "$work"
    return "$failures"
}

check_under_wine() {
    local version stage failures=0
    version=$(zarvo_version)
    stage=$cache/package/zarvo-$version
    if [ ! -f "$stage/zarvo-cli.exe" ] || [ ! -x "$host_build/bin/random_case_lines" ]; then
        echo "no Windows build in $cache: run scripts/windows-package first" >&2
        exit 1
    fi
    source "$source_dir/packaging/windows/wine-env.sh"
    start_wine
    run_windows_tests || failures=$((failures + $?))
    check_cyrillic_text "$stage" || failures=$((failures + $?))
    check_data_folder_setting "$stage" || failures=$((failures + $?))
    check_installer "$source_dir/dist/zarvo-$version-setup.exe" || failures=$((failures + $?))
    log "under wine: the random cases against the Linux zarvo-cli"
    "$source_dir/packaging/windows/compare-cli" "$host_build" "$stage/zarvo-cli.exe" ||
        failures=$((failures + 1))
    log "$failures check(s) failed"
    [ "$failures" -eq 0 ]
}
