# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
"""Serves the built page's folder over HTTP, as a host should serve it.

Each file goes out compressed when the browser takes it so: the build writes FILE.br and
FILE.gz beside each file worth compressing, and the one the browser prefers is sent as it
is, never compressed on the fly. index.html and sw.js are revalidated on every use, so that
a new build is seen at once; every other file is kept a year, the service worker being what
keeps a build's files together. Only files directly in the folder are served, and only the
kinds the page is made of. Standard library only.

    python3 ServePage.py DIR [PORT] [--bind ADDRESS]

Port 0 takes a free one. The address served is printed once listening.
"""

import argparse
import email.utils
import hashlib
import http.server
import os
import re
import sys
import urllib.parse

CONTENT_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".map": "application/json",
}

# Read again on every use: what names the build, and what leads to it.
REVALIDATED = {"index.html", "sw.js"}
KEPT = "public, max-age=31536000"

# The encodings the build writes, the best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))

FILE_NAME = re.compile(r"^[A-Za-z0-9_-][A-Za-z0-9._-]*$")
RANGE = re.compile(r"^bytes=(\d*)-(\d*)$")


def accepted_encodings(header):
    """The content codings the Accept-Encoding header allows (q above 0)."""
    accepted = set()
    refused = set()
    anything = False
    for part in (header or "").split(","):
        fields = [field.strip() for field in part.split(";")]
        coding = fields[0].lower()
        if not coding:
            continue
        quality = 1.0
        for field in fields[1:]:
            name, _, value = field.partition("=")
            if name.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if coding == "*":
            anything = quality > 0
        elif quality > 0:
            accepted.add(coding)
        else:
            refused.add(coding)
    if anything:
        accepted |= {coding for coding, _ in ENCODINGS} - refused
    return accepted


def byte_range(header, size):
    """The one byte range (first, last) a Range header asks for; None to send the whole
    file (no range, several, or one that is not understood); "unsatisfiable" for a range
    that lies wholly past the end."""
    match = RANGE.match((header or "").strip())
    if not match or match.group(1) == match.group(2) == "":
        return None
    first, last = match.groups()
    if first == "":
        length = int(last)
        if length == 0:
            return "unsatisfiable"
        return (max(size - length, 0), size - 1)
    first = int(first)
    if last != "" and int(last) < first:
        return None  # ends before it begins: no valid range, so the whole file
    if first >= size:
        return "unsatisfiable"
    last = size - 1 if last == "" else min(int(last), size - 1)
    return (first, last)


class PageHandler(http.server.BaseHTTPRequestHandler):
    server_version = "Kelmory"
    protocol_version = "HTTP/1.1"
    directory = "."

    def version_string(self):
        return self.server_version

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def refuse(self, status, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def file_name(self):
        """The name of the page's file the request asks for, or None."""
        path = urllib.parse.urlsplit(self.path).path
        try:
            name = urllib.parse.unquote(path, errors="strict")
        except UnicodeDecodeError:
            return None
        if not name.startswith("/"):
            return None
        name = name[1:] or "index.html"
        # One file of the folder: no folders, no dot files, no way up or out.
        if not FILE_NAME.match(name) or os.path.splitext(name)[1] not in CONTENT_TYPES:
            return None
        return name

    def answer(self, body):
        name = self.file_name()
        path = os.path.join(self.directory, name) if name else None
        # realpath: a link in the folder leads nowhere outside it.
        if (path is None or not os.path.isfile(path)
                or os.path.dirname(os.path.realpath(path)) != self.directory):
            self.refuse(404)
            return

        encoding = None
        chosen = path
        compressed = any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS)
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        for coding, suffix in ENCODINGS:
            if coding in accepted and os.path.isfile(path + suffix):
                encoding, chosen = coding, path + suffix
                break
        try:
            with open(chosen, "rb") as file:
                data = file.read()
                modified = os.fstat(file.fileno()).st_mtime
        except OSError:
            self.refuse(404)
            return

        # One tag for each representation: the same bytes, the same tag.
        tag = '"%s"' % hashlib.sha256(data).hexdigest()[:32]
        headers = [
            ("Content-Type", CONTENT_TYPES[os.path.splitext(name)[1]]),
            ("Cache-Control", "no-cache" if name in REVALIDATED else KEPT),
            ("ETag", tag),
            ("Last-Modified", email.utils.formatdate(modified, usegmt=True)),
            ("X-Content-Type-Options", "nosniff"),
            ("Accept-Ranges", "bytes"),
        ]
        if compressed:
            headers.append(("Vary", "Accept-Encoding"))
        if encoding:
            headers.append(("Content-Encoding", encoding))

        if self.not_modified(tag, modified):
            self.send_response(304)
            for header in headers[1:]:
                self.send_header(*header)
            self.end_headers()
            return

        status = 200
        wanted = None
        if "Range" in self.headers and self.headers.get("If-Range", tag) == tag:
            wanted = byte_range(self.headers["Range"], len(data))
        if wanted == "unsatisfiable":
            self.refuse(416, [("Content-Range", "bytes */%d" % len(data))] + headers[1:])
            return
        if wanted:
            first, last = wanted
            headers.append(("Content-Range", "bytes %d-%d/%d" % (first, last, len(data))))
            data = data[first:last + 1]
            status = 206

        self.send_response(status)
        for header in headers:
            self.send_header(*header)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if body:
            self.wfile.write(data)

    def not_modified(self, tag, modified):
        match = self.headers.get("If-None-Match")
        if match is not None:
            tags = [part.strip().removeprefix("W/") for part in match.split(",")]
            return tag in tags or "*" in tags
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                return int(modified) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError):
                return False
        return False

    def log_message(self, format, *args):
        sys.stderr.write("%s %s\n" % (self.address_string(), format % args))


def main():
    parser = argparse.ArgumentParser(description="Serves the built page's folder.")
    parser.add_argument("directory")
    parser.add_argument("port", nargs="?", type=int, default=8000)
    parser.add_argument("--bind", default="127.0.0.1")
    arguments = parser.parse_args()

    PageHandler.directory = os.path.realpath(arguments.directory)
    server = http.server.ThreadingHTTPServer((arguments.bind, arguments.port), PageHandler)
    host, port = server.server_address[:2]
    print("http://%s:%d/" % (host, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
