# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
#
# Presses keys on the display as a person would, through the accessibility registry (which
# hands them to the X server), so that the screen reader hears them as the player's own.
# Each argument is a key, X's name for it (Left, Return, h), with modifiers before it joined
# by "+" (ctrl+z, shift+Left); "sleep:SECONDS" waits.
import sys
import time

import pyatspi

KEYSYMS = {
    "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54,
    "Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "Prior": 0xFF55, "Next": 0xFF56,
    "space": 0x20, "KP_Enter": 0xFF8D,
}
# The modifiers by their key codes on X's usual keyboard map (Xvfb's too).
MODIFIERS = {"ctrl": 37, "shift": 50, "alt": 64}


def keysym(name):
    if name in KEYSYMS:
        return KEYSYMS[name]
    if len(name) == 1:
        return ord(name)
    raise SystemExit("unknown key: " + name)


def press(chord):
    *modifiers, key = chord.split("+")
    for modifier in modifiers:
        pyatspi.Registry.generateKeyboardEvent(MODIFIERS[modifier], None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym(key), None, pyatspi.KEY_SYM)
    for modifier in modifiers:
        pyatspi.Registry.generateKeyboardEvent(MODIFIERS[modifier], None, pyatspi.KEY_RELEASE)


for argument in sys.argv[1:]:
    if argument.startswith("sleep:"):
        time.sleep(float(argument[len("sleep:"):]))
    else:
        press(argument)
        time.sleep(0.4)
