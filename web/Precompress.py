# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
"""Writes FILE.gz and FILE.br beside each file of the built page worth compressing, for a
server to send as they are (ServePage.py does). The pictures are compressed already.

    python3 Precompress.py PAGE_DIR BROTLI

BROTLI is the brotli program. A file is compressed again only when it is newer than its
compressed copies; a copy no smaller than its file, or whose file is gone, is removed.
"""

import gzip
import os
import subprocess
import sys

COMPRESSED = (".html", ".css", ".js", ".wasm", ".webmanifest", ".map")


def main():
    page_dir, brotli = sys.argv[1], sys.argv[2]
    for name in sorted(os.listdir(page_dir)):
        path = os.path.join(page_dir, name)
        base, suffix = os.path.splitext(path)
        if suffix in (".gz", ".br"):
            if not os.path.isfile(base):
                os.remove(path)
            continue
        if suffix not in COMPRESSED or not os.path.isfile(path):
            continue
        changed = os.path.getmtime(path)
        if not os.path.isfile(path + ".gz") or os.path.getmtime(path + ".gz") < changed:
            with open(path, "rb") as file:
                data = file.read()
            # No name and no time in the header: the same file gives the same bytes.
            with open(path + ".gz", "wb") as file:
                file.write(gzip.compress(data, compresslevel=9, mtime=0))
        if not os.path.isfile(path + ".br") or os.path.getmtime(path + ".br") < changed:
            subprocess.run([brotli, "--best", "--force", "--no-copy-stat",
                            "--output=" + path + ".br", "--", path], check=True)
        # A copy no smaller than its file is no use.
        for copy in (path + ".gz", path + ".br"):
            if os.path.getsize(copy) >= os.path.getsize(path):
                os.remove(copy)


if __name__ == "__main__":
    main()
