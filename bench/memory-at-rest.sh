#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
#
# Memory at rest, as a player's system counts it: each program named is started in turn, in
# rounds (so that programs compared are measured alike), each time on a display of its own
# (a fresh Xvfb), and its resident (RSS) and proportional (PSS) memory read from
# /proc/PID/smaps_rollup a few seconds after its splash; then it is stopped. sgt-puzzles'
# "sixteen" is measured alongside when it is installed, as a small puzzle of the same
# desktop to compare with. (A fresh display matters for it: the first GTK program on a
# display loads the OpenGL driver to choose its visuals, and leaves its choice on the
# display for the next ones, which then hold some 55 MB less.) Run by hand:
#
#   bench/memory-at-rest.sh [--rounds 5] [--rest 5] [--first-run] [--tables DIR] NAME=GAME...
#
# With the solver's tables in the cache (the default: copied once from DIR, by default the
# player's own cache folder, into a folder the runs share), or, with --first-run, with an
# empty cache each time, as on a game's first run. Prints the median, lowest and highest.
set -euo pipefail

rounds=5
rest=5
first_run=false
tables="${XDG_CACHE_HOME:-$HOME/.cache}/Kelmory/solver-tables"
programs=()
while [ $# -gt 0 ]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --rest) rest=$2; shift 2 ;;
    --first-run) first_run=true; shift ;;
    --tables) tables=$2; shift 2 ;;
    *=*) programs+=("$1"); shift ;;
    *) echo "usage: $0 [--rounds N] [--rest S] [--first-run] [--tables DIR] NAME=GAME..." >&2
       exit 2 ;;
    esac
done
if ! command -v Xvfb >/dev/null; then
    echo "$0: Xvfb is missing (Debian package xvfb)" >&2
    exit 1
fi
splash=2
if command -v sgt-sixteen >/dev/null || [ -x /usr/games/sgt-sixteen ]; then
    programs+=("sixteen=$(command -v sgt-sixteen || echo /usr/games/sgt-sixteen)")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! $first_run; then
    if ! ls "$tables"/*.table >/dev/null 2>&1; then
        echo "$0: no tables in $tables: play the game once, or name a folder with --tables" >&2
        exit 1
    fi
    mkdir -p "$work/cache/Kelmory/solver-tables"
    cp "$tables"/*.table "$work/cache/Kelmory/solver-tables/"
fi

# One run: the program's memory at rest, "RSS PSS" in kilobytes.
measure() {
    local game=$1 home
    home=$(mktemp -d -p "$work")
    local cache="$work/cache"
    if $first_run; then
        cache="$home/cache"
    fi
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
    local server=$!
    while [ ! -s "$home/display" ]; do sleep 0.05; done
    DISPLAY=":$(cat "$home/display")" HOME="$home" XDG_CACHE_HOME="$cache" \
        XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" "$game" >/dev/null 2>&1 &
    local pid=$!
    sleep $((splash + rest))
    if ! awk '/^Rss:/ {rss = $2} /^Pss:/ {pss = $2} END {print rss, pss}' \
        "/proc/$pid/smaps_rollup" 2>/dev/null; then
        echo "$0: $game ended before it could be measured" >&2
    fi
    kill -KILL "$pid" "$server" 2>/dev/null || true
    wait "$pid" "$server" 2>/dev/null || true
    rm -rf "$home"
}

for program in "${programs[@]}"; do
    if [ ! -x "${program#*=}" ]; then
        echo "$0: ${program#*=} is not a program" >&2
        exit 2
    fi
done

for round in $(seq "$rounds"); do
    for program in "${programs[@]}"; do
        read -r rss pss < <(measure "${program#*=}")
        echo "${program%%=*} $rss $pss" >>"$work/figures"
        echo "round $round: ${program%%=*}: RSS $((rss / 1024)) MB, PSS $((pss / 1024)) MB" >&2
    done
done

echo "memory at rest, $rest s after the splash, $rounds rounds ($($first_run && echo "first run" || echo "tables cached")):"
for program in "${programs[@]}"; do
    name=${program%%=*}
    for column in 2 3; do
        awk -v name="$name" -v column="$column" '$1 == name {print $column}' "$work/figures" |
            sort -n | awk -v name="$name" -v what="$([ "$column" = 2 ] && echo RSS || echo PSS)" '
                {v[NR] = $1 / 1024}
                END {printf "  %-10s %s median %6.1f MB (%.1f .. %.1f)\n", name, what,
                            v[int((NR + 1) / 2)], v[1], v[NR]}'
    done
done
