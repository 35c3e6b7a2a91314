#!/usr/bin/env python3
"""Serves the browser build (build/web/) to a phone or a desktop browser.

Static files only, with the types and security headers the game needs: application/wasm for
the game itself (streamed compilation requires it), the page's Content-Security-Policy (read
from its meta tag, so the two never disagree) and a few headers that keep the page from being
framed or sniffed. Loopback only unless told otherwise (`make play HOST=0.0.0.0` puts it on
the network, for a phone on the same network).

The build writes brotli (.br) and gzip (.gz) copies beside the files a phone downloads; the copy
the browser accepts is sent in the file's place, labelled with its encoding. Nothing is
compressed here, and a copy older than its file (left from an earlier build) is never sent.

    python3 hosts/web/serve.py [--dir build/web] [--host 127.0.0.1] [--port 8000]

--port 0 picks a free port. The address is printed as the first line on standard output.
"""

import argparse
import datetime
import email.utils
import functools
import html
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    # A copy asked for by its own name is a file to save, not the page, script or game it holds.
    ".br": "application/octet-stream",
    ".gz": "application/octet-stream",
}

# The copies the build writes: the encoding's name and the copy's suffix, best first when the
# browser likes two equally.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header allows, each with its weight (q > 0)."""
    weights = {}
    star = None
    for item in (header or "").split(","):
        name, *params = [part.strip() for part in item.split(";")]
        name = name.lower()
        if not name:
            continue
        q = 1.0
        for param in params:
            key, _, value = param.partition("=")
            if key.strip().lower() == "q":
                try:
                    q = float(value.strip())
                except ValueError:
                    q = 0.0  # a weight that cannot be read accepts nothing
                if not 0.0 <= q <= 1.0:
                    q = 0.0
        if name == "x-gzip":
            name = "gzip"
        if name == "*":
            star = q
        else:
            weights[name] = q
    found = {}
    for name, _ in ENCODINGS:
        q = weights.get(name, star if star is not None else 0.0)
        if q > 0:
            found[name] = q
    return found

# Used when the page carries no policy of its own: nothing but this origin.
FALLBACK_CSP = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; base-uri 'none'"


def page_policy(folder):
    """The Content-Security-Policy of index.html's meta tag, plus what only a header can say."""
    try:
        with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
            text = f.read()
    except OSError:
        text = ""
    m = re.search(r'<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)"', text, re.I)
    policy = html.unescape(m.group(1)) if m else FALLBACK_CSP
    return policy + "; frame-ancestors 'none'"


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    policy = FALLBACK_CSP
    server_version = "fourteen-rooms"
    sys_version = ""

    def end_headers(self):
        self.send_header("Content-Security-Policy", self.policy)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("X-Frame-Options", "DENY")
        self.send_header("Referrer-Policy", "strict-origin-when-cross-origin")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        # A rebuilt game is picked up on the next load.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        """The plain file or the copy the browser accepts best, with the plain file's type."""
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not urllib.parse.urlsplit(self.path).path.endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        try:
            if path.endswith("/") or not os.path.isfile(path):
                raise OSError
            f = open(path, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        try:
            plain = os.fstat(f.fileno())
            copy, encoding = self.copy_for(path, plain)
            if copy:
                f.close()
                f = copy
            if self.not_modified_since(plain.st_mtime):
                self.send_response(304)
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                f.close()
                return None
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            self.send_header("Last-Modified", self.date_time_string(plain.st_mtime))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return f
        except BaseException:
            f.close()
            raise

    def copy_for(self, path, plain):
        """The open copy of the file to send in its place and its encoding, or (None, None)."""
        weights = accepted(self.headers.get("Accept-Encoding"))
        ranked = []
        for name, suffix in ENCODINGS:
            if name in weights:
                try:
                    ranked.append((weights[name], -os.stat(path + suffix).st_size, name, suffix))
                except OSError:
                    pass
        for _, _, name, suffix in sorted(ranked, key=lambda r: r[:2], reverse=True):
            try:
                copy = open(path + suffix, "rb")
            except OSError:
                continue
            if os.fstat(copy.fileno()).st_mtime_ns >= plain.st_mtime_ns:
                return copy, name
            copy.close()  # stale: the file was built again after it
        return None, None

    def not_modified_since(self, mtime):
        """Whether the browser's If-Modified-Since covers the file's last change."""
        if "If-Modified-Since" not in self.headers or "If-None-Match" in self.headers:
            return False
        try:
            since = email.utils.parsedate_to_datetime(self.headers["If-Modified-Since"])
        except (TypeError, IndexError, OverflowError, ValueError):
            return False
        if since.tzinfo is None:
            since = since.replace(tzinfo=datetime.timezone.utc)
        changed = datetime.datetime.fromtimestamp(mtime, datetime.timezone.utc).replace(microsecond=0)
        return changed <= since

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default="build/web", help="folder to serve (default: build/web)")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default: loopback)")
    parser.add_argument("--port", type=int, default=8000, help="port (default: 8000; 0 picks a free one)")
    parser.add_argument("--quiet", action="store_true", help="do not log requests")
    args = parser.parse_args(argv)

    folder = os.path.abspath(args.dir)
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print(f"serve: no index.html in {folder}; build the game first (make web)", file=sys.stderr)
        return 1

    Handler.policy = page_policy(folder)
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    except OSError as e:
        print(f"serve: cannot listen on {args.host}:{args.port}: {e.strerror}", file=sys.stderr)
        return 1
    server.quiet = args.quiet
    host, port = server.server_address[:2]
    shown = f"[{host}]" if ":" in host else host
    print(f"Fourteen Rooms: http://{shown}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
