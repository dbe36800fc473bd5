#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
# Takes the screenshots of the metainfo and the README at scale 2 (1204 pixels wide): the
# game in Asps, freshly scrambled, and in Boa, a few moves from solved, each under its own
# virtual X display.
#   tools/screenshots.sh GAME OUT_DIR
set -euo pipefail
game=$1
out=$2
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The solved Boa with the top layer turned left and the tile below the empty cell slid up.
printf '\xaf\x7a\x0f\x00\x01\x00\x04\x01\x02\x03\x08\x05\x06\x07\x0c\x09\x0a\x0b\x0d\x00\x0e\x0f' \
    >"$work/boa.mvn"

shoot() {
    local name=$1
    shift
    xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
        QT_SCALE_FACTOR=2 "$@" &
        pid=$!
        sleep 5 # the splash, then the first frame
        window=$(xwininfo -root -tree | awk "/\"Morvane 3D Puzzles:  Kelmory\"/ { print \$1; exit }")
        import -window "$window" "'"$out/$name"'.png"
        kill $pid' _ "$@"
}
shoot asps "$game"
shoot boa "$game" "$work/boa.mvn"
identify "$out"/asps.png "$out"/boa.png
