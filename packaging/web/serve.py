#!/usr/bin/python3
"""Serves the web site on 127.0.0.1, the precompressed copies to browsers that take them.

    serve.py SITE [--port N] [--background STATE_FILE]

Prints the address once it listens. --port 0 (the default) takes a free port. With
--background it serves from a process of its own and writes "PID ADDRESS" to STATE_FILE once
listening, so that a test can find it and end it by its id.
"""
import argparse
import http.server
import os
import pathlib
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
# Preferred first.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


class SiteHandler(http.server.BaseHTTPRequestHandler):
    site = pathlib.Path(".")

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        file = (self.site / path.lstrip("/")).resolve()
        if self.site not in file.parents or not file.is_file():
            self.send_error(404)
            return
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        body_file, encoding = file, None
        for name, suffix in ENCODINGS:
            packed = file.with_name(file.name + suffix)
            if name in accepted and packed.is_file():
                body_file, encoding = packed, name
                break
        body = body_file.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(file.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--background", metavar="STATE_FILE")
    options = parser.parse_args()
    SiteHandler.site = pathlib.Path(options.site).resolve()
    if not SiteHandler.site.is_dir():
        sys.exit(f"there is no {options.site}: build the site first (scripts/build-web)")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), SiteHandler)
    address = f"http://127.0.0.1:{server.server_address[1]}/"
    if options.background:
        # The socket listens already: connections wait for the server from here on.
        child = os.fork()
        if child != 0:
            pathlib.Path(options.background).write_text(f"{child} {address}\n")
            return
        os.setsid()
        devnull = os.open(os.devnull, os.O_RDWR)
        for stream in (0, 1, 2):
            os.dup2(devnull, stream)
    else:
        print(address, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
