#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
# Builds the game and runs every test twice: a plain build, then one under AddressSanitizer
# and UndefinedBehaviorSanitizer; in between, fuzzes the reading of saved puzzle files for
# half a minute. Starts a virtual X display when none is present.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
kelmory_ensure_packages "${KELMORY_BUILD_PACKAGES[@]}" "${KELMORY_RUN_PACKAGES[@]}" \
    "${KELMORY_TEST_PACKAGES[@]}" "${KELMORY_WEB_PACKAGES[@]}" "${KELMORY_WEB_TEST_PACKAGES[@]}"
kelmory_ensure_node

jobs=$(nproc)

# Runs a command under a virtual X display unless there is a display already. The server
# must not reset when its last client leaves: tests start and stop clients all the time, and
# one that connects during a reset would fail.
with_display() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
    fi
}

# No test takes a minute, even under the sanitizers: one that runs for ten has hung, and
# fails with what it printed instead of holding up the rest.
test_timeout=600

build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$jobs"
    with_display ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" \
        --timeout "$test_timeout"
}

echo "== Plain build =="
build_and_test build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== The web page in headless Chromium =="
cmake --preset web
cmake --build --preset web --parallel "$jobs"
(cd tests/web && npm ci --no-audit --no-fund)
# The page's pictures are compared with the desktop's, drawn by the plain build's tool.
KELMORY_SNAPSHOT=$PWD/build/test/tools/kelmory-snapshot with_display node --test tests/web/page.test.mjs \
    tests/web/phone.test.mjs tests/web/challenges.test.mjs tests/web/records.test.mjs

echo "== Fuzzing saved puzzle files =="
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz --parallel "$jobs"
ctest --test-dir build/fuzz --output-on-failure --timeout "$test_timeout"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
build_and_test build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKELMORY_SANITIZE=ON
