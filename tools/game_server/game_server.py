#!/usr/bin/env python3
"""The game's server for playing and tests: serves files/ and answers sitedate.php with today's date.

Binds 127.0.0.1 on a free port (or --port) and prints its address ("http://127.0.0.1:PORT") as the
first line of standard output. Only GET and HEAD; paths outside files/ are refused.
"""

import argparse
import datetime
import http.server
import os
import posixpath
import sys
import urllib.parse

FILES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "files")
# The server keeps Japan time: the login bonus day changes at midnight there.
JAPAN = datetime.timezone(datetime.timedelta(hours=9))


def site_date(fixed):
    """The date reply: YYYYMMDD then the time HHMMSS (the game reads the first eight characters)."""
    now = datetime.datetime.now(JAPAN)
    stamp = now.strftime("%Y%m%d%H%M%S")
    return (fixed + stamp[8:]) if fixed else stamp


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
        normal = posixpath.normpath(urllib.parse.unquote(path))
        if normal != path or os.path.isdir(os.path.join(FILES, normal.lstrip("/"))):
            return self.send_error(404)
        return super().do_GET()

    def send_text(self, text):
        body = text.encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def list_directory(self, path):
        self.send_error(404)
        return None

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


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
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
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
