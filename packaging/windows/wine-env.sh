# The wine settings of the checks, sourced by scripts/windows-package and
# packaging/windows/compare-cli: a prefix of our own in the cache, no debug
# output, and the Bulgarian locale, whose ANSI code page is 1251.
export WINEPREFIX=${WINEPREFIX:-$cache/wine}
export WINEARCH=win64
export WINEDEBUG=-all
export LC_ALL=bg_BG.UTF-8

# The Windows name of a Linux path (wine's drive Z: is /).
windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

# Starts the wine server for the whole run, so that each program starts in
# a fraction of a second, and makes the prefix on the first run.
start_wine() {
    mkdir -p "$WINEPREFIX"
    # Fails when the server already runs, which is as good.
    wineserver -p || true
    wine cmd /c exit >/dev/null 2>&1 || true
}
