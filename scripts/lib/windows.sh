# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Windows scripts: the MinGW-w64 cross compiler, Wine, and the static Qt for
# Windows built from Debian's own Qt source. Sourced after common.sh, not run.

# The cross compiler in its posix-threads flavour, what unpacks Debian sources, and the host's
# Qt translation tools and Qt's own translations, which the Windows program embeds too.
windows_build_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                        dpkg-dev cmake ninja-build qt6-base-dev qt6-base-dev-tools
                        qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
windows_toolchain="$root/cmake/mingw-w64.cmake"
windows_qt_patches="$root/packaging/windows/qt-patches"
windows_cache="${RACHUSKI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rachuski}"

# What the Qt for Windows is configured with: static, release, small, and only what the
# program and its tests use. Part of the cache key: change a line and Qt is built anew.
windows_qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_optimize_size=ON
    -DFEATURE_static_runtime=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    # Debian's source has no src/3rdparty/wintab, which tablet events need.
    -DFEATURE_tabletevent=OFF
    # FEATURE_opengl=OFF alone leaves dynamic GL on and the windows plugin does not build.
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    # The program's pictures are GIF, ICO, JPEG and PNG; PNG is built into Gui.
    -DFEATURE_imageformatplugin=ON
    -DFEATURE_gif=ON
    -DFEATURE_ico=ON
    -DFEATURE_jpeg=ON
    -DFEATURE_png=ON
    # Every third-party library from Qt's own copy: the exe needs no DLL beside it.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_freetype=ON
    -DFEATURE_system_freetype=OFF
    -DFEATURE_harfbuzz=ON
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_pcre2=ON
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_sql_sqlite=OFF
    -DFEATURE_system_sqlite=OFF
    # Direct2D stays on: without it the DirectWrite font database of 6.4 does not link. Its
    # platform plugin (a second copy of the windows one) is never linked.
    -DFEATURE_direct2d1_1=OFF
    # Classes no program of ours links, each tested by no code that is linked, so that
    # leaving them out changes no byte of what is (found by comparing the link maps with
    # what Qt compiles).
    -DFEATURE_pdf=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_listwidget=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_concatenatetablesproxymodel=OFF
    -DFEATURE_identityproxymodel=OFF
    -DFEATURE_transposeproxymodel=OFF
    -DFEATURE_itemmodeltester=OFF
)

# Debian's version of the host Qt (e.g. 6.4.2+dfsg-10); the Windows Qt is built from the
# same source, and its tools (moc, rcc, uic) are the host's.
windows_qt_debian_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# A short hash of everything the built Qt depends on: source version, options, toolchain,
# our patches and the compiler.
windows_qt_key() {
    {
        windows_qt_debian_version
        printf '%s\n' "${windows_qt_options[@]}"
        cat "$windows_toolchain"
        if [ -d "$windows_qt_patches" ]; then
            find "$windows_qt_patches" -type f -name '*.patch' | LC_ALL=C sort | xargs -r cat
        fi
        x86_64-w64-mingw32-g++-posix --version | head -n1
    } | sha256sum | cut -c1-12
}

# Where the Qt for Windows is installed; valid once windows_ensure_qt has run.
windows_qt_prefix() {
    local upstream
    upstream=$(windows_qt_debian_version | sed 's/[+~-].*//')
    echo "$windows_cache/qt-$upstream-mingw-w64-static-$(windows_qt_key)"
}

# Makes `apt-get source` work: a source entry beside every enabled binary entry that
# serves the host Qt, copied from the machine's own configuration.
windows_ensure_deb_src() {
    if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base$'; then
        return 0
    fi
    local uri
    uri=$(apt-cache policy qt6-base-dev | awk '/^ +[0-9]+ (https?|file):/ {print $2; exit}')
    if [ -z "$uri" ]; then
        echo "error: no package archive serves qt6-base-dev; cannot fetch its source" >&2
        return 1
    fi
    local out=/etc/apt/sources.list.d/rachuski-deb-src
    local f
    {
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$f" ] && [ "$f" != "$out.list" ] || continue
            awk -v uri="$uri" '$1 == "deb" && index($0, uri) { sub(/^deb /, "deb-src "); print }' "$f"
        done
    } | as_root tee "$out.list" >/dev/null
    {
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] && [ "$f" != "$out.sources" ] || continue
            # deb822 stanzas are separated by blank lines; copy those naming the archive.
            awk -v uri="$uri" 'BEGIN { RS = ""; ORS = "\n\n" }
                index($0, uri) && /(^|\n)Types:[^\n]*deb/ {
                    sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
        done
    } | as_root tee "$out.sources" >/dev/null
    [ -s "$out.list" ] || as_root rm -f "$out.list"
    [ -s "$out.sources" ] || as_root rm -f "$out.sources"
    as_root apt-get update -q
}

# Fetches and unpacks Debian's qt6-base source (with Debian's patches applied) and ours;
# prints the source folder.
windows_qt_source() {
    local version src
    version=$(windows_qt_debian_version)
    src="$windows_cache/src/qt6-base-$version"
    if [ ! -f "$src/.unpacked" ]; then
        windows_ensure_deb_src >&2
        rm -rf "$src" "$windows_cache/src/fetch"
        mkdir -p "$windows_cache/src/fetch"
        (cd "$windows_cache/src/fetch" && apt-get source -q --only-source "qt6-base=$version") >&2
        mv "$windows_cache/src/fetch/qt6-base-${version%%-*}" "$src"
        rm -rf "$windows_cache/src/fetch"
        if [ -d "$windows_qt_patches" ]; then
            local p
            for p in $(find "$windows_qt_patches" -type f -name '*.patch' | LC_ALL=C sort); do
                patch -d "$src" -p1 --forward <"$p" >&2
            done
        fi
        touch "$src/.unpacked"
    fi
    echo "$src"
}

# Builds the static Qt for Windows unless the cache has it. The log and timing go to
# $prefix.log.
windows_ensure_qt() {
    ensure_packages "${windows_build_packages[@]}"
    local prefix
    prefix=$(windows_qt_prefix)
    if [ -f "$prefix/.complete" ]; then
        echo "Qt for Windows: cached in $prefix"
        return 0
    fi
    local src build log start
    log="$prefix.log"
    mkdir -p "$windows_cache"
    echo "Qt for Windows: building into $prefix (log: $log)"
    start=$(date +%s)
    src=$(windows_qt_source)
    build="$prefix.build"
    rm -rf "$build" "$prefix"
    local multiarch
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    {
        # nice: a cold build takes a while and should not starve the rest of the machine.
        nice cmake -S "$src" -B "$build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
            -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DQT_HOST_PATH=/usr \
            -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
            "${windows_qt_options[@]}" &&
            nice cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" &&
            cmake --install "$build"
    } >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "error: the Qt for Windows did not build; see $log" >&2
        return 1
    }
    rm -rf "$build"
    # The licence texts of Qt, shipped with the program that links it.
    cp -r "$src/LICENSES" "$prefix/LICENSES"
    echo "$(($(date +%s) - start)) s" >"$prefix/build-seconds"
    touch "$prefix/.complete"
    echo "Qt for Windows: built in $(cat "$prefix/build-seconds") ($(du -sh "$prefix" | cut -f1))"
}

# Where the program for Windows is built, and where what we hand out lands (CPack's
# CPACK_PACKAGE_DIRECTORY).
windows_build_dir="$root/build-windows"
windows_dist_dir="$windows_build_dir/dist"

# Makes the windows presets usable: the static Qt built or found, and the three variables the
# windows configure preset reads exported. Sets windows_fresh to --fresh when the build folder
# was configured against another Qt (other options or patches are another toolchain), which
# the next configure must then start from scratch.
windows_environment() {
    windows_ensure_qt
    export RACHUSKI_WINDOWS_QT RACHUSKI_HOST_QT_CMAKE_DIR RACHUSKI_WINDOWS_QT_SOURCE
    RACHUSKI_WINDOWS_QT=$(windows_qt_prefix)
    RACHUSKI_WINDOWS_QT_SOURCE=$(windows_qt_source)
    RACHUSKI_HOST_QT_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
    windows_fresh=
    if [ -f "$windows_build_dir/CMakeCache.txt" ] &&
        ! grep -qx "CMAKE_TOOLCHAIN_FILE:[A-Z]*=$RACHUSKI_WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake" \
            "$windows_build_dir/CMakeCache.txt"; then
        windows_fresh=--fresh
    fi
}

# Configures and builds the given targets of the Windows build (the windows preset).
windows_build() {
    windows_environment
    build_preset windows "$@" -- $windows_fresh
}

# Wine, and a throw-away prefix for it in $WINEPREFIX (tests/windows/wine_prefix.sh).
windows_wine=/usr/lib/wine/wine64
windows_wineserver=/usr/lib/wine/wineserver64
windows_wine_packages=(wine64 fonts-wine)
windows_wine_prefix() {
    ensure_packages "${windows_wine_packages[@]}"
    bash "$root/tests/windows/wine_prefix.sh" make "$1" >/dev/null
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}
