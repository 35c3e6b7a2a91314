#!/usr/bin/env python3
"""The game's server against the built game: each file in each encoding a browser may accept,
decoded back to the built file byte for byte; HEAD, ranges, 404s and revalidation as before;
and a copy left older than its file never sent.

    python3 tests/e2e/serve_test.py        (after make web; FR_WEB_DIR names another build)
"""

import functools
import gzip
import http.client
import importlib.util
import os
import shutil
import subprocess
import tempfile
import threading
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
WEB = os.environ.get("FR_WEB_DIR") or os.path.join(ROOT, "build", "web")

found = importlib.util.spec_from_file_location("serve", os.path.join(ROOT, "hosts", "web", "serve.py"))
serve = importlib.util.module_from_spec(found)
found.loader.exec_module(serve)

# What browsers send: Chromium, Firefox and WebKit alike accept brotli; an old one only gzip.
BROTLI = "gzip, deflate, br, zstd"
GZIP_ONLY = "gzip, deflate"
FILES = [("/", "index.html", "text/html; charset=utf-8"),
         ("/fourteen_rooms.js", "fourteen_rooms.js", "text/javascript; charset=utf-8"),
         ("/fourteen_rooms.wasm", "fourteen_rooms.wasm", "application/wasm")]


def decode(body, encoding):
    if encoding is None:
        return body
    if encoding == "gzip":
        return gzip.decompress(body)
    if encoding == "br":
        return subprocess.run(["brotli", "-d", "-c"], input=body, capture_output=True, check=True).stdout
    raise AssertionError(f"unexpected encoding {encoding}")


class Server:
    """serve.py's own handler on a free loopback port, serving one folder."""

    def __init__(self, folder):
        handler_class = type("Handler", (serve.Handler,), {"policy": serve.page_policy(folder)})
        self.httpd = serve.http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(handler_class, directory=folder))
        self.httpd.quiet = True
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def get(self, path, method="GET", **headers):
        conn = http.client.HTTPConnection(*self.httpd.server_address[:2], timeout=10)
        try:
            conn.request(method, path, headers=headers)
            r = conn.getresponse()
            return r.status, {k.lower(): v for k, v in r.getheaders()}, r.read()
        finally:
            conn.close()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def ask(accept):
    return {"Accept-Encoding": accept} if accept is not None else {}


class TheBuiltGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(WEB, "index.html")):
            raise unittest.SkipTest(f"no web build in {WEB}: run make web")
        cls.server = Server(WEB)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def test_each_file_in_each_encoding_decodes_to_the_built_file(self):
        for accept, want in [(BROTLI, "br"), (GZIP_ONLY, "gzip"), (None, None), ("identity", None),
                             ("br;q=0, gzip;q=1", "gzip"), ("gzip;q=0.8, br;q=0.5", "gzip"),
                             ("*", "br"), ("*;q=0", None), ("br;q=0, gzip;q=0.000", None)]:
            for path, name, ctype in FILES:
                with self.subTest(accept=accept, file=name):
                    status, h, body = self.server.get(path, **ask(accept))
                    self.assertEqual(status, 200)
                    self.assertEqual(h.get("content-encoding"), want)
                    self.assertEqual(h["content-type"], ctype)
                    self.assertEqual(int(h["content-length"]), len(body))
                    self.assertIn("Accept-Encoding", h.get("vary", ""))
                    with open(os.path.join(WEB, name), "rb") as f:
                        self.assertEqual(decode(body, want), f.read())
                    # What the page has always been sent along with it stays.
                    self.assertIn("wasm-unsafe-eval", h["content-security-policy"])
                    self.assertIn("frame-ancestors 'none'", h["content-security-policy"])
                    self.assertEqual(h["x-content-type-options"], "nosniff")
                    self.assertEqual(h["cache-control"], "no-cache")

    def test_head_tells_what_get_sends_without_the_body(self):
        for accept in (BROTLI, GZIP_ONLY, None):
            with self.subTest(accept=accept):
                _, got, body = self.server.get("/fourteen_rooms.wasm", **ask(accept))
                status, head, nothing = self.server.get("/fourteen_rooms.wasm", method="HEAD", **ask(accept))
                self.assertEqual((status, nothing), (200, b""))
                self.assertEqual(int(head["content-length"]), len(body))
                self.assertEqual(head.get("content-encoding"), got.get("content-encoding"))

    def test_a_range_is_answered_with_the_whole_file(self):
        status, h, body = self.server.get("/fourteen_rooms.wasm", Range="bytes=0-9", **ask(BROTLI))
        self.assertEqual(status, 200)
        with open(os.path.join(WEB, "fourteen_rooms.wasm"), "rb") as f:
            self.assertEqual(decode(body, h.get("content-encoding")), f.read())

    def test_missing_files_and_folders_are_not_found(self):
        for path in ("/nothing.wasm", "/fourteen_rooms.js/", "/no/such/folder/"):
            for accept in (BROTLI, None):
                with self.subTest(path=path, accept=accept):
                    status, h, _ = self.server.get(path, **ask(accept))
                    self.assertEqual(status, 404)
                    self.assertNotIn("content-encoding", h)

    def test_an_unchanged_file_is_not_sent_again(self):
        _, h, _ = self.server.get("/fourteen_rooms.wasm", **ask(BROTLI))
        status, again, body = self.server.get("/fourteen_rooms.wasm", **ask(BROTLI),
                                              **{"If-Modified-Since": h["last-modified"]})
        self.assertEqual((status, body), (304, b""))
        self.assertIn("Accept-Encoding", again.get("vary", ""))


class StaleCopies(unittest.TestCase):
    """A folder where one file was built again after its copies were made."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        self.write("index.html", b"<!doctype html><title>t</title>")
        self.plain = b"var game = 'built again';\n" * 50
        self.write("game.js", self.plain)
        self.write("game.js.br", b"an older build's copy")
        self.write("game.js.gz", gzip.compress(b"an older build's copy"))
        t = os.stat(self.path("game.js")).st_mtime_ns
        for copy in ("game.js.br", "game.js.gz"):
            os.utime(self.path(copy), ns=(t - 10**9, t - 10**9))
        self.server = Server(self.dir)
        self.addCleanup(self.server.close)

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def test_only_fresh_copies_are_sent(self):
        status, h, body = self.server.get("/game.js", **ask(BROTLI))
        self.assertEqual((status, h.get("content-encoding"), body), (200, None, self.plain))

        # The gzip copy made again, the brotli one still stale: gzip it is.
        self.write("game.js.gz", gzip.compress(self.plain))
        _, h, body = self.server.get("/game.js", **ask(BROTLI))
        self.assertEqual(h.get("content-encoding"), "gzip")
        self.assertEqual(gzip.decompress(body), self.plain)


class AcceptEncoding(unittest.TestCase):
    def test_weights_are_read_as_browsers_write_them(self):
        for header, want in [
            (None, {}),
            ("", {}),
            ("gzip, deflate, br", {"gzip": 1.0, "br": 1.0}),
            ("BR;Q=0.5, X-GZIP", {"br": 0.5, "gzip": 1.0}),
            ("br;q=0, gzip", {"gzip": 1.0}),
            ("br;q=0.000, *;q=0.2", {"gzip": 0.2}),
            ("*;q=0, gzip;q=0.1", {"gzip": 0.1}),
            ("identity", {}),
            ("br;q=banana, gzip;q=2", {}),
            (" , ;q=1, br ; q=0.7", {"br": 0.7}),
        ]:
            with self.subTest(header=header):
                self.assertEqual(serve.accepted(header), want)


if __name__ == "__main__":
    unittest.main()
