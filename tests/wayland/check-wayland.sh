#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
#
# The game under Wayland, as on a GNOME desktop: Qt's Wayland platform on weston's headless
# compositor with OpenGL. Once the splash is over, the 3D view must show the puzzle: the
# renderer's clear grey (127, 127, 127) fills most of the view around the tiles. The splash
# has none of it, and an empty or wrongly sized 3D view shows the box's own grey (128).
#
# usage: check-wayland.sh GAME WORKDIR
set -euo pipefail
game=$1
work=$2

rm -rf "$work"
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
unset DISPLAY
socket=kelmory-wayland-test

weston --backend=headless-backend.so --use-gl --debug --idle-time=0 --socket="$socket" \
    --width=1024 --height=768 >"$work/weston.log" 2>&1 &
weston_pid=$!
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    echo "weston did not start:" >&2
    cat "$work/weston.log" >&2
    exit 1
fi
export WAYLAND_DISPLAY=$socket

QT_QPA_PLATFORM=wayland "$game" >"$work/game.log" 2>&1 &
game_pid=$!
sleep 5 # the two seconds of the splash, then time to draw

if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "the game ended early:" >&2
    cat "$work/game.log" >&2
    exit 1
fi
(cd "$work" && weston-screenshooter)
shot=$(ls "$work"/wayland-screenshot-*.png | head -n 1)
grey=$(convert "$shot" -fill black +opaque "rgb(127,127,127)" -fill white -opaque "rgb(127,127,127)" \
    -format "%[fx:round(mean*w*h)]" info:)
echo "pixels of the renderer's grey on the screen: $grey (the view is 476 x 356)"
if [ "$grey" -lt 100000 ]; then
    echo "the puzzle is not shown after the splash; see $shot" >&2
    exit 1
fi
