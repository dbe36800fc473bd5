#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
# Installs the game into a staging folder and into a live prefix, and builds its Debian
# package, then checks them: exactly the expected files; a valid desktop entry that opens
# saved puzzles and matches the game's windows; AppStream metainfo; the icons at their sizes;
# the manual page; the saved-puzzle file type recognised by name and by content, and active
# after an install into a live prefix; the program answering --version and --help without a
# display; the package's fields, files and dependencies, lintian (pedantic) without an error
# or a warning, and every hardening check passed; the contact and the addresses settable.
#   check-install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work"
stage=$work/stage
app_id=org.kelmory.Kelmory

fail() {
    echo "$@" >&2
    exit 1
}

# Files, one per line, below a folder, as absolute paths within it.
listing() {
    (cd "$1" && find . -type f | sed 's/^\.//' | LC_ALL=C sort)
}

same_files() {
    local what=$1 expected=$2 found=$3
    if [ "$found" != "$expected" ]; then
        echo "$what: the files differ from those expected:" >&2
        diff <(echo "$expected") <(echo "$found") >&2 || true
        exit 1
    fi
}

data_files="/usr/share/applications/$app_id.desktop
/usr/share/doc/kelmory/copyright
/usr/share/icons/hicolor/128x128/apps/$app_id.png
/usr/share/icons/hicolor/256x256/apps/$app_id.png
/usr/share/icons/hicolor/32x32/apps/$app_id.png
/usr/share/icons/hicolor/48x48/apps/$app_id.png
/usr/share/icons/hicolor/64x64/apps/$app_id.png
/usr/share/icons/hicolor/scalable/apps/$app_id.svg
/usr/share/man/man6/kelmory.6.gz
/usr/share/metainfo/$app_id.metainfo.xml
/usr/share/mime/packages/$app_id.xml"

# ---- An install from source, staged: the program in bin, no caches ------------------------
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
same_files "cmake --install" "$(printf '/usr/bin/kelmory\n%s' "$data_files" | LC_ALL=C sort)" \
    "$(listing "$stage")"

desktop=$stage/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop"
for line in "Exec=kelmory %f" "Icon=$app_id" "MimeType=application/x-kelmory-puzzle;" \
    "StartupWMClass=Kelmory" "Categories=Game;LogicGame;"; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks the line '$line'"
done
appstreamcli validate --no-net "$stage/usr/share/metainfo/$app_id.metainfo.xml"
grep -qF "<project_license>MIT</project_license>" "$stage/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo names no licence"

for size in 32 48 64 128 256; do
    geometry=$(identify -format '%wx%h' "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    [ "$geometry" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $geometry"
done
grep -q "viewBox='0 0 256 256'" "$stage/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ||
    fail "the scalable icon has no square view box"

manual=$stage/usr/share/man/man6/kelmory.6.gz
zcat "$manual" | grep -qF '.TH KELMORY 6 2026-12-16 "Kelmory 1.0.0"' ||
    fail "the manual page does not name the version"
manual_warnings=$(zcat "$manual" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
[ -z "$manual_warnings" ] || fail "groff warns about the manual page: $manual_warnings"

# The program answers without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$stage/usr/bin/kelmory" --version)
[ "$version" = "Kelmory 1.0.0" ] || fail "kelmory --version says '$version'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$stage/usr/bin/kelmory" --help |
    grep -qF "[options] [FILE | LINK]" || fail "kelmory --help names neither FILE nor LINK"
if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$stage/usr/bin/kelmory" a.mvn b.mvn \
    2>"$work/mistake.txt"; then
    fail "kelmory with two files does not fail"
fi
grep -qF "Only one saved puzzle file can be opened." "$work/mistake.txt" ||
    fail "kelmory with two files says: $(cat "$work/mistake.txt")"

# The file type, on its own beside the base types: by extension, and by the signature alone.
mkdir -p "$work/xdg/mime/packages"
cp "$stage/usr/share/mime/packages/$app_id.xml" /usr/share/mime/packages/freedesktop.org.xml \
    "$work/xdg/mime/packages/"
update-mime-database "$work/xdg/mime" >/dev/null 2>&1
printf '\xaf\x7a\x0f\x00\x01\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f' >"$work/puzzle.mvn"
cp "$work/puzzle.mvn" "$work/no-extension"
for file in "$work/puzzle.mvn" "$work/no-extension"; do
    type=$(XDG_DATA_DIRS=$work/xdg XDG_DATA_HOME=$work/none gio info -a standard::content-type "$file" |
        sed -n 's/.*standard::content-type: //p')
    [ "$type" = application/x-kelmory-puzzle ] || fail "$file is recognised as '$type'"
done

# ---- An install into a live prefix: the desktop's caches are refreshed ---------------------
live=$work/live
env -u DESTDIR cmake --install "$build" --prefix "$live" >"$work/live-install.txt"
[ -f "$live/share/mime/mime.cache" ] || fail "no file-type cache after installing into $live"
grep -qxF "application/x-kelmory-puzzle" "$live/share/mime/types" ||
    fail "the file type is not active after installing into $live"
grep -qF "application/x-kelmory-puzzle=$app_id.desktop" "$live/share/applications/mimeinfo.cache" ||
    fail "the desktop entry is not known to open saved puzzles after installing into $live"

# ---- The Debian package ---------------------------------------------------------------------
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/kelmory_*.deb)
[ "$(basename "$deb")" = kelmory_1.0.0-1_amd64.deb ] || [ "$(dpkg --print-architecture)" != amd64 ] ||
    fail "the package is named $(basename "$deb")"
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
same_files "the package" \
    "$(printf '/usr/games/kelmory\n/usr/share/doc/kelmory/changelog.Debian.gz\n/usr/share/lintian/overrides/kelmory\n%s' \
        "$data_files" | LC_ALL=C sort)" \
    "$(listing "$work/unpacked")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kelmory ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0.0-1 ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Maintainer)" = "The Kelmory developers <kelmory@example.org>" ] ||
    fail "Maintainer: $(field Maintainer)"
[ "$(field Homepage)" = https://example.org/kelmory ] || fail "Homepage: $(field Homepage)"
dpkg-deb -f "$deb" Description | awk 'length > 80 || /;/ { bad = 1 } END { exit bad }' ||
    fail "the description has lines over 80 columns or a semicolon: $(field Description)"
depended=$(field Depends | sed 's/ ([^)]*)//g; s/, /\n/g')
for needed in libqt6widgets6 libqt6gui6 libqt6opengl6 libqt6core6 libstdc++6 \
    libgl1-mesa-dri fonts-liberation2 fonts-dejavu-core; do
    grep -qxF "$needed" <<<"$depended" || fail "the package does not depend on $needed: $(field Depends)"
done

# Every hardening check, on the program as packaged. Control-flow protection is left out:
# the game is compiled with it, but the start files of Debian 12's C library do not carry
# the IBT and SHSTK marks, so no program linked here has them (/usr/bin/ls has not either).
hardening-check --nocfprotection "$work/unpacked/usr/games/kelmory" >"$work/hardening.txt" ||
    fail "hardening-check: $(cat "$work/hardening.txt")"
sed 's/^/hardening-check: /' "$work/hardening.txt"

# lintian, pedantic: no error and no warning, nor a pedantic note. (The one tag overridden,
# with its reason, is in cmake/debian/lintian-overrides.)
lintian --pedantic --tag-display-limit 0 --fail-on error,warning,pedantic "$deb" >"$work/lintian.txt" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.txt")"
if grep -E '^[EWP]: ' "$work/lintian.txt"; then
    fail "lintian reports errors, warnings or pedantic notes"
fi
sed 's/^/lintian: /' "$work/lintian.txt"

# ---- The contact and the addresses are settable when configuring ---------------------------
configured=$work/configured
cmake -S "$source_dir" -B "$configured" -G Ninja -DKELMORY_BUILD_TESTS=OFF \
    "-DCPACK_PACKAGE_CONTACT=Jo Packager <jo@example.net>" \
    -DKELMORY_HOMEPAGE=https://example.net/kelmory \
    -DKELMORY_BUGTRACKER=https://example.net/kelmory/bugs >/dev/null
grep -qF 'set(CPACK_PACKAGE_CONTACT "Jo Packager <jo@example.net>")' "$configured/CPackConfig.cmake" ||
    fail "the contact set when configuring is not the package's"
grep -qF 'set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.net/kelmory")' \
    "$configured/CPackConfig.cmake" || fail "the home page set when configuring is not the package's"
metainfo=$configured/assets/$app_id.metainfo.xml
grep -qF '<url type="homepage">https://example.net/kelmory</url>' "$metainfo" &&
    grep -qF '<url type="bugtracker">https://example.net/kelmory/bugs</url>' "$metainfo" ||
    fail "the addresses set when configuring are not in the metainfo"

echo "installed files, desktop entry, metainfo, icons, manual page, file type, command line," \
    "$(basename "$deb") with lintian and hardening-check: as expected"
