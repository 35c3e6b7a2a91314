#!/usr/bin/env python3
"""Serves the browser build (build/web/) to a phone or a desktop browser.

Static files only, with the types and security headers the game needs: application/wasm for
the game itself (streamed compilation requires it), the page's Content-Security-Policy (read
from its meta tag, so the two never disagree) and a few headers that keep the page from being
framed or sniffed. Loopback only unless told otherwise (`make play HOST=0.0.0.0` puts it on
the network, for a phone on the same network).

    python3 hosts/web/serve.py [--dir build/web] [--host 127.0.0.1] [--port 8000]

--port 0 picks a free port. The address is printed as the first line on standard output.
"""

import argparse
import functools
import html
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
}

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
