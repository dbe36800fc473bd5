#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
#
# The real game, ended from outside as a logout or a closed terminal ends it: a signal once
# the splash is over. It must end by itself with success (under the sanitizers, with leak
# checks on), having kept its unsaved puzzle in the data folder: 22 bytes of a puzzle file.
# With GAMES above 1, that many games play at once for the same player and are ended
# together, as a logout ends them: each keeps its own puzzle.
#
# usage: check-termination.sh GAME WORKDIR SIGNAL [GAMES]
set -euo pipefail
game=$1
work=$2
signal=$3
games=${4:-1}

rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
folder="$XDG_DATA_HOME/Kelmory"

pids=()
trap 'kill -KILL "${pids[@]}" 2>/dev/null || true' EXIT
for i in $(seq "$games"); do
    "$game" >"$work/game-$i.log" 2>&1 &
    pids+=($!)
done
sleep 8 # the two seconds of the splash, and time to start under the sanitizers
for i in $(seq "$games"); do
    if ! kill -0 "${pids[i - 1]}" 2>/dev/null; then
        echo "game $i ended early:" >&2
        cat "$work/game-$i.log" >&2
        exit 1
    fi
done
kill "-$signal" "${pids[@]}"
for i in $(seq "$games"); do
    pid=${pids[i - 1]}
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "game $i did not end within 20 seconds of SIG$signal" >&2
        cat "$work/game-$i.log" >&2
        exit 1
    fi
    status=0
    wait "$pid" || status=$?
    cat "$work/game-$i.log"
    if [ "$status" -ne 0 ]; then
        echo "game $i ended with status $status after SIG$signal" >&2
        exit 1
    fi
done
trap - EXIT

kept=("$folder"/unsaved-*.mvn)
if [ ! -e "${kept[0]}" ]; then
    kept=()
fi
if [ "${#kept[@]}" -ne "$games" ]; then
    echo "$games games ended, but ${#kept[@]} puzzles were kept in $folder" >&2
    exit 1
fi
for file in "${kept[@]}"; do
    if [ "$(stat -c %s "$file")" -ne 22 ] ||
        [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' \n')" != "af7a0f00" ]; then
        echo "$file holds no puzzle" >&2
        exit 1
    fi
done
echo "SIG$signal: $games game(s) ended with success and kept a puzzle each in $folder"
