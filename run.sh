#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
# Builds the game in Release mode and starts it.
# ./run.sh web [PORT] builds the game's web page instead and serves it on 127.0.0.1 (port
# 8000 unless given), compressed and with cache lifetimes (web/ServePage.py), until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh

if [ "${1:-}" = web ]; then
    port=${2:-8000}
    if ! [[ $port =~ ^[0-9]{1,5}$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
        echo "kelmory: the port must be a number from 1 to 65535, not '$port'." >&2
        exit 2
    fi
    kelmory_ensure_packages "${KELMORY_WEB_PACKAGES[@]}"
    cmake --preset web >/dev/null
    cmake --build --preset web --parallel "$(nproc)"
    echo "http://127.0.0.1:$port/"
    exec python3 web/ServePage.py build/web/page "$port"
fi

kelmory_ensure_packages "${KELMORY_BUILD_PACKAGES[@]}" "${KELMORY_RUN_PACKAGES[@]}"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMORY_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)" --target kelmory

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "kelmory: no display to show the game on (DISPLAY is not set); run it from a desktop session, or under xvfb-run." >&2
    exit 1
fi
exec build/release/app/kelmory "$@"
