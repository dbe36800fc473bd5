#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
#
# The real game, ended from outside as a logout or a closed terminal ends it: a signal once
# the splash is over. It must end by itself with success (under the sanitizers, with leak
# checks on), having kept its unsaved puzzle in the data folder: 22 bytes of a puzzle file.
#
# usage: check-termination.sh GAME WORKDIR SIGNAL
set -euo pipefail
game=$1
work=$2
signal=$3

rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
kept="$XDG_DATA_HOME/Kelmory/unsaved.mvn"

"$game" >"$work/game.log" 2>&1 &
game_pid=$!
trap 'kill -KILL "$game_pid" 2>/dev/null || true' EXIT
sleep 8 # the two seconds of the splash, and time to start under the sanitizers
if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "the game ended early:" >&2
    cat "$work/game.log" >&2
    exit 1
fi
kill "-$signal" "$game_pid"
status=0
for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "the game did not end within 20 seconds of SIG$signal" >&2
    cat "$work/game.log" >&2
    exit 1
fi
wait "$game_pid" || status=$?
trap - EXIT
cat "$work/game.log"
if [ "$status" -ne 0 ]; then
    echo "the game ended with status $status after SIG$signal" >&2
    exit 1
fi
if [ ! -f "$kept" ] || [ "$(stat -c %s "$kept")" -ne 22 ] ||
    [ "$(head -c 4 "$kept" | od -An -tx1 | tr -d ' \n')" != "af7a0f00" ]; then
    echo "no puzzle was kept in $kept" >&2
    exit 1
fi
echo "SIG$signal: the game ended with success and kept its puzzle in $kept"
