#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
#
# A blind player's first moves with Orca: once the splash is over the puzzle is said in
# words; a move is said with the puzzle as it then faces the player and the status line;
# turning the view by its scroll bar says the side that comes to face the player. Checked in
# what Orca speaks (its debug log), not in the events alone. Skipped (status 77) where Orca
# cannot start.
#
# usage: check-speech.sh GAME WORKDIR
set -uo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)

# The splash's two seconds, then Left on the view (which has the keyboard from the start);
# Undo by its button (Shift+Tab from the view: the last tab stop) and Space, which leaves the
# keyboard on the view again; Left, and Undo by Ctrl+Z; then the turn bar (the next tab stop)
# moved by pages until another side faces the player; then "R" of the top layer (three tab
# stops on) and Space. Then Save by a typed name and Return, Space again on "R"; Load by the
# same name and Return, and Space once more: each time the keyboard is back on "R" at once.
spoken=$("$here/orca-session.sh" "$game" "$work" sleep:5 Left sleep:2 \
    shift+Tab sleep:1 space sleep:2 Left sleep:2 ctrl+z sleep:2 \
    Tab sleep:1 Next Next Next Next Next sleep:2 Tab Tab Tab sleep:1 space sleep:2 \
    ctrl+s sleep:3 g a sleep:1 Return sleep:3 space sleep:2 \
    ctrl+o sleep:3 g a sleep:1 Return sleep:3 space sleep:2)
status=$?
if [ "$status" -eq 77 ]; then
    exit 77
elif [ "$status" -ne 0 ]; then
    echo "the session with Orca failed (status $status)" >&2
    exit 1
fi
echo "$spoken"

failed=0
expect() {
    if ! grep -qE -- "$2" <<<"$spoken"; then
        echo "not spoken: $1 ($2)" >&2
        failed=1
    fi
}
expect "the puzzle once the splash is over" "faces you, from the top:"
expect "the status line at the start" "Moves 0"
expect "the move" "Top layer turned left\\. Side "
expect "the status line after the move" "Moves 1"
expect "Undo by its button" "OUTPUT: 'Undo: top layer turned right\\. Side .* Moves 0"
expect "Undo by Ctrl+Z" "OUTPUT: 'notification Undo: top layer turned right\\. Side .* Moves 0"
expect "a move by a button" "OUTPUT: 'Top layer turned right\\. Side "
expect "another side comes to face the player" "Side [24] faces you"
# What Orca says after the Nth Return (the file dialog's), up to the next.
afterReturn() {
    awk -v n="$1" "/OUTPUT: 'return '/ { count++; next } count == n" <<<"$spoken"
}
for step in 1 2; do
    name=$([ "$step" -eq 1 ] && echo Save || echo Load)
    if ! grep -q "Turn the top layer right push button" <<<"$(afterReturn $step)" ||
        ! grep -q "OUTPUT: 'Top layer turned right\\. Side " <<<"$(afterReturn $step)"; then
        echo "not spoken: the keyboard back on \"R\" after $name by a typed name, and its move" >&2
        failed=1
    fi
done
if [ "$failed" -ne 0 ]; then
    echo "Orca's log: $work/orca.log" >&2
    exit 1
fi
echo "Orca spoke the puzzle, each move and the status line"
