# The stages of scripts/windows-package, sourced by it. Each stage builds
# into the cache and marks its result with a stamp file written last, so a
# stage that was interrupted runs again from its start.

# Debian packages the cross build, the package and the checks under wine need.
windows_packages=(
    build-essential cmake ninja-build pkg-config dpkg-dev python3
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 libz-mingw-w64-dev
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-translations-l10n
    libicu-dev libpng-dev libgtest-dev fonts-dejavu-core
    wine wine64 nsis zip unzip xvfb xauth x11-utils xdotool imagemagick poppler-utils locales
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Adds a deb-src entry for the system's suite when apt has none, so that
# `apt-get source` works.
ensure_deb_src() {
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 1
    fi
    local suite
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    log "adding a deb-src entry for $suite"
    as_root tee /etc/apt/sources.list.d/zarvo-deb-src.sources >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    return 0
}

install_packages() {
    local missing=() p
    for p in "${windows_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    local added_src=0
    ensure_deb_src && added_src=1
    if [ ${#missing[@]} -gt 0 ] || [ $added_src -eq 1 ]; then
        log "installing ${missing[*]:-(none)}"
        export DEBIAN_FRONTEND=noninteractive
        as_root apt-get update -q
        [ ${#missing[@]} -eq 0 ] || as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
    ensure_bulgarian_locale
}

# The Bulgarian locale, in which wine's ANSI code page is 1251 (the checks).
ensure_bulgarian_locale() {
    locale -a 2>/dev/null | grep -qi '^bg_BG\.utf-\?8$' && return 0
    log "generating the locale bg_BG.UTF-8"
    as_root sed -i 's/^# *\(bg_BG\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^bg_BG\.UTF-8 UTF-8' /etc/locale.gen || echo 'bg_BG.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
}

# Unpacks Debian's source package $1 under the cache once; prints its folder.
source_package() {
    local dir=$cache/src/$1
    if [ ! -f "$dir/.zarvo-done" ]; then
        rm -rf "$dir"
        mkdir -p "$dir"
        (cd "$dir" && apt-get source -q "$1" >&2)
        touch "$dir/.zarvo-done"
    fi
    find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

done_stamp() { [ -f "$1/.zarvo-done" ]; }

build_icu() {
    local src native=$cache/build/icu-native cross=$cache/build/icu-cross prefix=$cache/icu
    done_stamp "$prefix" && return 0
    src=$(source_package icu)/source
    if ! done_stamp "$native"; then
        log "ICU: native build for its tools"
        rm -rf "$native" && mkdir -p "$native"
        (cd "$native" && "$src/configure" --disable-tests --disable-samples >configure.log &&
            make -j"$jobs" >make.log)
        touch "$native/.zarvo-done"
    fi
    log "ICU: build for $triplet"
    rm -rf "$cross" "$prefix" && mkdir -p "$cross"
    (cd "$cross" &&
        CC=$triplet-gcc-posix CXX=$triplet-g++-posix "$src/configure" --host=$triplet \
            --with-cross-build="$native" --prefix="$prefix" \
            --disable-tests --disable-samples --disable-extras --disable-tools >configure.log &&
        make -j"$jobs" >make.log && make install >install.log)
    touch "$prefix/.zarvo-done"
}

build_qtbase() {
    local src build=$cache/build/qtbase prefix=$cache/qt
    done_stamp "$prefix" && return 0
    src=$(source_package qt6-base)
    log "Qt base module: build for $triplet"
    rm -rf "$build" "$prefix" && mkdir -p "$build"
    # Debian's own Qt of the same version gives the host tools (moc, rcc,
    # uic). The wintab header is not in Debian's source, hence no tablet
    # events; with OpenGL off the windows platform plugin of 6.4 does not
    # compile, so OpenGL stays on, loaded at run time.
    cmake -S "$src" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DINPUT_opengl=dynamic -DFEATURE_tabletevent=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_testlib=OFF \
        -DFEATURE_icu=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_jpeg=ON -DFEATURE_png=ON >"$build/../qtbase-configure.log"
    cmake --build "$build" --parallel "$jobs" >"$build/../qtbase-build.log"
    cmake --install "$build" >"$build/../qtbase-install.log"
    touch "$prefix/.zarvo-done"
}

build_dependencies() {
    mkdir -p "$cache/build"
    build_icu
    build_qtbase
    if declare -F build_libraries >/dev/null; then
        build_libraries
    fi
}

# libpng from Debian's source, one DLL with zlib (libz-mingw-w64-dev's
# static library) inside; GoogleTest from Debian's source, static.
build_libpng() {
    local src build=$cache/build/libpng prefix=$cache/libpng
    done_stamp "$prefix" && return 0
    src=$(source_package libpng1.6)
    log "libpng: build for $triplet"
    rm -rf "$build" "$prefix"
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DPNG_SHARED=ON -DPNG_STATIC=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_INCLUDE_DIR=/usr/$triplet/include -DZLIB_LIBRARY=/usr/$triplet/lib/libz.a \
        >"$cache/build/libpng-configure.log"
    cmake --build "$build" --parallel "$jobs" >"$cache/build/libpng-build.log"
    cmake --install "$build" >"$cache/build/libpng-install.log"
    touch "$prefix/.zarvo-done"
}

build_googletest() {
    local src build=$cache/build/googletest prefix=$cache/googletest
    done_stamp "$prefix" && return 0
    src=$(source_package googletest)
    log "GoogleTest: build for $triplet"
    rm -rf "$build" "$prefix"
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON >"$cache/build/googletest-configure.log"
    cmake --build "$build" --parallel "$jobs" >"$cache/build/googletest-build.log"
    cmake --install "$build" >"$cache/build/googletest-install.log"
    touch "$prefix/.zarvo-done"
}

build_libraries() {
    build_libpng
    build_googletest
}

# The folders CMake searches for the Windows libraries (read by the
# toolchain file) and pkg-config's folder for libpng.
export_windows_roots() {
    export ZARVO_WINDOWS_ROOTS="$cache/icu:$cache/qt:$cache/libpng:$cache/googletest"
    export PKG_CONFIG_LIBDIR="$cache/libpng/lib/pkgconfig:/usr/$triplet/lib/pkgconfig"
    unset PKG_CONFIG_PATH
}

zarvo_build=$cache/zarvo-build
host_build=${ZARVO_HOST_BUILD:-$cache/host-build}

# The build-time tools (the data workbooks' writer, the picture renderer)
# built for Linux from the same source; the Windows build runs them.
build_host_tools() {
    log "Zarvo: the build-time tools for Linux in $host_build"
    if [ -z "${ZARVO_HOST_BUILD:-}" ] || [ ! -f "$host_build/CMakeCache.txt" ]; then
        cmake -S "$source_dir" -B "$host_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DZARVO_BUILD_BENCHMARKS=OFF >"$cache/build/host-configure.log"
    fi
    # The Linux zarvo-cli and the random cases are what --check compares with.
    cmake --build "$host_build" --parallel "$jobs" \
        --target zarvo-datagen zarvo_render_pictures zarvo-cli zarvo_data random_case_lines \
        >"$cache/build/host-build.log"
}

build_zarvo() {
    build_host_tools
    export_windows_roots
    log "Zarvo: build for $triplet in $zarvo_build"
    # The tests are listed when they run (under wine), not while building.
    cmake -S "$source_dir" -B "$zarvo_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DZARVO_BUILD_BENCHMARKS=OFF \
        -DZARVO_HOST_BUILD="$host_build" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_PREFIX_PATH="$cache/qt;$cache/googletest;$cache/libpng" -DICU_ROOT="$cache/icu" \
        -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >"$cache/build/zarvo-configure.log"
    cmake --build "$zarvo_build" --parallel "$jobs"
}

zarvo_version() {
    sed -n 's/^project(Zarvo VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt"
}

# Where the DLLs the programs load are found, in this order.
dll_folders() {
    echo "$cache/qt/bin" "$cache/icu/bin" "$cache/icu/lib" "$cache/libpng/bin" \
        "/usr/lib/gcc/$triplet/12-posix" "/usr/$triplet/lib"
}

# The DLLs of ours that the given files load, directly or through another
# one; the system's own (KERNEL32, USER32, ...) are not in dll_folders.
dll_closure() {
    local -A seen=()
    local queue=("$@") file name dir
    while [ ${#queue[@]} -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        while read -r name; do
            [ -n "${seen[$name]:-}" ] && continue
            for dir in $(dll_folders); do
                if [ -f "$dir/$name" ]; then
                    seen[$name]=$dir/$name
                    queue+=("$dir/$name")
                    break
                fi
            done
            seen[$name]=${seen[$name]:-system}
        done < <($triplet-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
    done
    for name in "${!seen[@]}"; do
        [ "${seen[$name]}" = system ] || echo "${seen[$name]}"
    done | sort
}

# The folder the zip and the installer are made from.
stage_package() {
    local stage=$1 plugin
    rm -rf "$stage"
    mkdir -p "$stage/data" "$stage/fonts" "$stage/translations" "$stage/platforms" \
        "$stage/imageformats" "$stage/styles"
    cp "$zarvo_build/bin/zarvo.exe" "$zarvo_build/bin/zarvo-cli.exe" "$stage/"
    # "Печат" loads it beside the program at the first print.
    cp "$zarvo_build/bin/zarvo_print.dll" "$stage/"
    cp "$zarvo_build/bin/data/"*.xls "$stage/data/"
    cp "$zarvo_build/bin/fonts/"*.ttf "$stage/fonts/"
    cp /usr/share/qt6/translations/qtbase_bg.qm "$stage/translations/"
    # zarvo-cli makes the report on the offscreen platform.
    cp "$cache/qt/plugins/platforms/qwindows.dll" "$cache/qt/plugins/platforms/qoffscreen.dll" \
        "$stage/platforms/"
    for plugin in qjpeg qgif qico; do
        cp "$cache/qt/plugins/imageformats/$plugin.dll" "$stage/imageformats/"
    done
    cp "$cache/qt/plugins/styles/"*.dll "$stage/styles/"
    cp $(dll_closure "$stage"/*.exe "$stage"/zarvo_print.dll "$stage"/platforms/*.dll \
        "$stage"/imageformats/*.dll "$stage"/styles/*.dll) "$stage/"
    # Qt's folders are the program's own: plugins and translations beside it.
    printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"
    sed 's/$/\r/' "$source_dir/packaging/windows/README-bg.txt" >"$stage/README.txt"
    find "$stage" -name '*.exe' -o -name '*.dll' | xargs $triplet-strip --strip-unneeded
}

make_package() {
    local version stage dist=$source_dir/dist
    version=$(zarvo_version)
    stage=$cache/package/zarvo-$version
    log "package zarvo-$version"
    stage_package "$stage"
    mkdir -p "$dist"
    rm -f "$dist/zarvo-$version-windows-x64.zip"
    (cd "$(dirname "$stage")" && zip -q -r -9 "$dist/zarvo-$version-windows-x64.zip" "zarvo-$version")
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" \
        -DOUTFILE="$dist/zarvo-$version-setup.exe" "$source_dir/packaging/windows/zarvo.nsi"
    ls -l "$dist/zarvo-$version-windows-x64.zip" "$dist/zarvo-$version-setup.exe"
}
