#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
# Builds the game in Release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
kelmory_ensure_packages "${KELMORY_BUILD_PACKAGES[@]}" "${KELMORY_RUN_PACKAGES[@]}"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMORY_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)" --target kelmory

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "kelmory: no display to show the game on (DISPLAY is not set); run it from a desktop session, or under xvfb-run." >&2
    exit 1
fi
exec build/release/app/kelmory "$@"
