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
    if [ -f "$work/Записки/Склад Варна.pdf" ] &&
        pdftotext "$work/Записки/Склад Варна.pdf" - | grep -q 'Склад' &&
        pdffonts "$work/Записки/Склад Варна.pdf" | grep -q 'DejaVuSans'; then
        echo "the report is there, with its Cyrillic text and DejaVu Sans embedded"
    else
        cat "$work/report.out"
        ls -la "$work" "$work/Записки"
        failures=$((failures + 1))
    fi
    rm -rf "$work"
    return "$failures"
}

check_under_wine() {
    local version stage failures=0
    version=$(zarvo_version)
    stage=$cache/package/zarvo-$version
    if [ ! -f "$stage/zarvo-cli.exe" ] || [ ! -x "$host_build/tests/cli/random_case_lines" ]; then
        echo "no Windows build in $cache: run scripts/windows-package first" >&2
        exit 1
    fi
    source "$source_dir/packaging/windows/wine-env.sh"
    start_wine
    run_windows_tests || failures=$((failures + $?))
    check_cyrillic_text "$stage" || failures=$((failures + $?))
    log "under wine: the random cases against the Linux zarvo-cli"
    "$source_dir/packaging/windows/compare-cli" "$host_build" "$stage/zarvo-cli.exe" ||
        failures=$((failures + 1))
    log "$failures check(s) failed"
    [ "$failures" -eq 0 ]
}
