# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
# Sourced by run.sh and test.sh: installs the Debian packages the game and its tests need,
# when any is missing. Needs root or sudo only when something has to be installed.

# What building and playing the game needs.
KELMORY_BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libqt6opengl6-dev libgl-dev libgles-dev libglm-dev libgl1-mesa-dri
    qt6-tools-dev qt6-l10n-tools)
# What the game needs to look as designed: fonts with the metrics of its captions' fonts;
# and Qt's own translations, for its buttons and file dialog in the player's language.
KELMORY_RUN_PACKAGES=(fonts-liberation2 fonts-wine fonts-dejavu-core qt6-translations-l10n)
# What the tests and benchmarks need on top.
KELMORY_TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth clang libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev shared-mime-info libglib2.0-bin
    weston qt6-wayland imagemagick lintian devscripts groff-base
    orca python3-pyatspi at-spi2-core dbus dbus-x11 openbox)
# What building the game's web page needs (no Qt), and what its browser tests need on top,
# besides Node.js and npm (kelmory_ensure_node).
KELMORY_WEB_PACKAGES=(cmake ninja-build emscripten libglm-dev python3 librsvg2-bin brotli esbuild)
KELMORY_WEB_TEST_PACKAGES=(chromium)

kelmory_ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

# Node.js and npm, for the page's browser tests: any that are on PATH serve (a machine may
# have its own, newer than Debian's); otherwise Debian's.
kelmory_ensure_node() {
    local missing=()
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -eq 0 ] || kelmory_ensure_packages "${missing[@]}"
}
