#!/usr/bin/env python3
"""The game's server for playing and tests: serves files/, answers sitedate.php with today's date and
draws the ranking's player icons (/ranking/icon/NAME.png, a picture coloured by the name).

Binds 127.0.0.1 on a free port (or --port) and prints its address ("http://127.0.0.1:PORT") as the
first line of standard output. Only GET and HEAD; paths outside files/ are refused.
"""

import argparse
import datetime
import http.server
import os
import posixpath
import struct
import sys
import urllib.parse
import zlib

FILES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "files")
# The server keeps Japan time: the login bonus day changes at midnight there.
JAPAN = datetime.timezone(datetime.timedelta(hours=9))


def site_date(fixed):
    """The date reply: YYYYMMDD then the time HHMMSS (the game reads the first eight characters)."""
    now = datetime.datetime.now(JAPAN)
    stamp = now.strftime("%Y%m%d%H%M%S")
    return (fixed + stamp[8:]) if fixed else stamp


ICON_PATH = "/ranking/icon/"
ICON_SIZE = 64


def icon_png(name):
    """A 64 x 64 PNG: a disc in a colour taken from the name on a white ground."""
    seed = zlib.crc32(name.encode("utf-8"))
    colour = bytes(((seed >> shift) & 0x7F) + 64 for shift in (0, 8, 16))
    half = ICON_SIZE / 2
    rows = []
    for y in range(ICON_SIZE):
        row = bytearray([0])
        for x in range(ICON_SIZE):
            inside = (x - half + 0.5) ** 2 + (y - half + 0.5) ** 2 <= (half - 2) ** 2
            row += colour if inside else b"\xff\xff\xff"
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", ICON_SIZE, ICON_SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows)))
            + chunk(b"IEND", b""))


class Handler(http.server.SimpleHTTPRequestHandler):
    fixed_date = None
    quiet = False
    extensions_map = {".txt": "text/plain; charset=utf-8", ".html": "text/html; charset=utf-8",
                      ".php": "text/plain; charset=utf-8", "": "application/octet-stream"}

    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=FILES, **kwargs)

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path == "/sitedate.php":
            return self.send_text(site_date(self.fixed_date))
        if path.startswith(ICON_PATH) and path.endswith(".png") and len(path) > len(ICON_PATH) + 4:
            return self.send_body(icon_png(urllib.parse.unquote(path[len(ICON_PATH):-4])), "image/png")
        normal = posixpath.normpath(urllib.parse.unquote(path))
        if normal != path or os.path.isdir(os.path.join(FILES, normal.lstrip("/"))):
            return self.send_error(404)
        return super().do_GET()

    def send_text(self, text):
        self.send_body(text.encode("utf-8"), "text/plain; charset=utf-8")

    def send_body(self, body, content_type):
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def list_directory(self, path):
        self.send_error(404)
        return None

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A client that went away mid-answer (a game process ended) is no error of the server's.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (0: a free one)")
    parser.add_argument("--date", help="answer sitedate.php with this YYYYMMDD instead of today")
    parser.add_argument("--quiet", action="store_true", help="no request log on standard error")
    args = parser.parse_args()
    if args.date and not (len(args.date) == 8 and args.date.isdigit()):
        parser.error("--date takes YYYYMMDD")
    Handler.fixed_date = args.date
    Handler.quiet = args.quiet
    server = Server(("127.0.0.1", args.port), Handler)
    print("http://127.0.0.1:%d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
