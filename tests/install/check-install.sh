#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
# Installs the game into a staging folder and builds its Debian package, then checks both:
# exactly the expected files, a valid desktop entry and AppStream metainfo, the saved-puzzle
# file type recognised by name and by content, and the package's files and dependencies.
#   check-install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
stage=$work/stage

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

expected="/usr/bin/kelmory
/usr/share/applications/org.kelmory.Kelmory.desktop
/usr/share/icons/hicolor/128x128/apps/org.kelmory.Kelmory.png
/usr/share/icons/hicolor/256x256/apps/org.kelmory.Kelmory.png
/usr/share/icons/hicolor/32x32/apps/org.kelmory.Kelmory.png
/usr/share/icons/hicolor/64x64/apps/org.kelmory.Kelmory.png
/usr/share/metainfo/org.kelmory.Kelmory.metainfo.xml
/usr/share/mime/packages/org.kelmory.Kelmory.xml"
installed=$(cd "$stage" && find . -type f | sed 's/^\.//' | LC_ALL=C sort)
if [ "$installed" != "$expected" ]; then
    echo "installed files differ from those expected:"
    diff <(echo "$expected") <(echo "$installed") || true
    exit 1
fi

desktop-file-validate "$stage/usr/share/applications/org.kelmory.Kelmory.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.kelmory.Kelmory.metainfo.xml"

# The file type, on its own beside the base types: by extension, and by the signature alone.
mkdir -p "$work/xdg/mime/packages"
cp "$stage/usr/share/mime/packages/org.kelmory.Kelmory.xml" /usr/share/mime/packages/freedesktop.org.xml \
    "$work/xdg/mime/packages/"
update-mime-database "$work/xdg/mime" >/dev/null 2>&1
printf '\xaf\x7a\x0f\x00\x01\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f' >"$work/puzzle.mvn"
cp "$work/puzzle.mvn" "$work/no-extension"
for file in "$work/puzzle.mvn" "$work/no-extension"; do
    type=$(XDG_DATA_DIRS=$work/xdg XDG_DATA_HOME=$work/none gio info -a standard::content-type "$file" |
        sed -n 's/.*standard::content-type: //p')
    if [ "$type" != application/x-kelmory-puzzle ]; then
        echo "$file is recognised as '$type'"
        exit 1
    fi
done

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/kelmory_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's/^\.//' | LC_ALL=C sort)
if [ "$contents" != "$expected" ]; then
    echo "the package holds other files than those expected:"
    diff <(echo "$expected") <(echo "$contents") || true
    exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
depended=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for needed in libqt6widgets6 libqt6gui6 libqt6opengl6 libqt6core6 libstdc++6 \
    libgl1-mesa-dri fonts-liberation2 fonts-dejavu-core; do
    if ! grep -qxF "$needed" <<<"$depended"; then
        echo "the package does not depend on $needed: $depends"
        exit 1
    fi
done
[ "$(dpkg-deb -f "$deb" Package)" = kelmory ]
[ "$(dpkg-deb -f "$deb" Version)" = 1.0.0 ]
echo "installed files, desktop entry, metainfo, file type and $(basename "$deb"): as expected"
