#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
#
# The game with a screen reader, as a blind player has it: Orca in its own X display and
# D-Bus session (so that its window manager leaves no trace on other tests' windows), with
# the accessibility bus, a window manager (without one no window is active, and keys go
# nowhere) and no speech synthesiser; what Orca would say is in its debug log. The keys are
# pressed through the accessibility registry, so Orca hears them as the player's.
#
# usage: orca-session.sh GAME WORKDIR [KEY | sleep:SECONDS ...]
# Prints every line Orca spoke; fails with status 77 when Orca cannot start here.
set -euo pipefail
game=$1
work=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${KELMORY_ORCA_SESSION:-}" ]; then
    rm -rf "$work"
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    exec env KELMORY_ORCA_SESSION=1 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
        XDG_CACHE_HOME="$work/home/cache" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        dbus-run-session -- "$0" "$game" "$work" "$@"
fi

[ -z "${KELMORY_ORCA_TRACE:-}" ] || set -x
for tool in orca openbox /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed" >&2
        exit 77
    fi
done

pids=()
bus=
# The accessibility bus's own D-Bus daemon is the launcher's child, and outlives it unless
# ended first.
trap '[ -z "$bus" ] || pkill -KILL -P "$bus" 2>/dev/null; kill -KILL "${pids[@]}" 2>/dev/null || true' EXIT
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus=$!
pids+=($bus)
sleep 1
/usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1 &
pids+=($!)
# Orca's debug log goes out line by line, so that it is whole when Orca is stopped.
mkdir -p "$XDG_DATA_HOME/orca"
echo 'import orca.debug; orca.debug.debugFile and orca.debug.debugFile.reconfigure(line_buffering=True)' \
    >"$XDG_DATA_HOME/orca/orca-customizations.py"
SPEECHD_CMD=/nonexistent orca --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
orca=$!
pids+=($orca)
# Orca is up once it is on the accessibility bus as an application.
if ! /usr/bin/python3 "$here/wait-for-application.py" orca 20 || ! kill -0 "$orca" 2>/dev/null; then
    echo "SKIP: Orca did not start:" >&2
    cat "$work/orca.out" >&2
    exit 77
fi

# From the session's own home, where the file dialogs open and save.
(cd "$HOME" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$game" >"$work/game.log" 2>&1) &
pids+=($!)
/usr/bin/python3 "$here/wait-for-application.py" "$(basename "$game")" 30
/usr/bin/python3 "$here/press-keys.py" "$@"
sleep 2
kill "$orca" 2>/dev/null || true
for _ in $(seq 30); do
    kill -0 "$orca" 2>/dev/null || break
    sleep 0.1
done
grep -a "SPEECH OUTPUT" "$work/orca.log" || true
