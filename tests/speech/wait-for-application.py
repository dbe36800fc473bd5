# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
#
# Waits until an application of the given name (in any case) is on the accessibility bus, for at most the
# given seconds; fails if it never comes.
#
# usage: wait-for-application.py NAME SECONDS
import sys
import time

import pyatspi

name, seconds = sys.argv[1], float(sys.argv[2])
deadline = time.monotonic() + seconds
while time.monotonic() < deadline:
    if any(application is not None and application.name.lower() == name.lower()
           for application in pyatspi.Registry.getDesktop(0)):
        sys.exit(0)
    time.sleep(0.1)
print(f"{name} did not come onto the accessibility bus within {seconds:g} seconds",
      file=sys.stderr)
sys.exit(1)
