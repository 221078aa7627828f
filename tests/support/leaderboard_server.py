#!/usr/bin/env python3
"""A stand-in for the online leaderboard, for the tests.

Serves on 127.0.0.1 at a port the system picks and prints that port as its first line. Every
request appends its raw request line (and, for a submission, the values as decoded) to
<folder>/requests.txt. The file <folder>/mode, read at each request, says how to answer:

  good     the list "anna,61000,bob,62500,"; a submission is accepted when its digest matches
           the word given on the command line
  slow     the good answer, but only after 20 seconds
  hold     the good answer once the file <folder>/release appears (taken away then, so that it
           lets one request through), or after a minute
  error    status 500, with a body that would otherwise pass for a list and an acceptance
  huge     the good answer padded to 1 MiB
  garbage  bytes that are no HTTP reply at all
  nolist   submissions as in good, the list as in error
  redirect status 302 with every address sent on to /moved, which has the good list
  sized N  the list padded to exactly N bytes

Usage: leaderboard_server.py <folder> <word>
"""

import hashlib
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

LIST_PATH = "/leaderboards/vq_leaderboard.php"
SUBMIT_PATH = "/leaderboards/vq_submittime.php"
GOOD_LIST = b"anna,61000,bob,62500,"
MOVED_PATH = "/moved"

folder = sys.argv[1]
word = sys.argv[2]
record_lock = threading.Lock()


def mode():
    try:
        with open(os.path.join(folder, "mode")) as fh:
            return fh.read().strip() or "good"
    except OSError:
        return "good"


def wait_for_release():
    release = os.path.join(folder, "release")
    for _ in range(6000):
        try:
            os.remove(release)
            return
        except OSError:
            time.sleep(0.01)


def record(lines):
    with record_lock, open(os.path.join(folder, "requests.txt"), "a", encoding="utf-8") as fh:
        fh.write("".join(line + "\n" for line in lines))


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def handle(self):
        try:
            super().handle()
        except OSError:
            pass  # the game hung up, or gave up waiting

    def answer(self, status, body, location=None):
        self.send_response(status)
        self.send_header("Content-Type", "text/html")
        if location:
            self.send_header("Location", location)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def good_answer(self, path, query):
        if path == LIST_PATH:
            return GOOD_LIST
        if path == SUBMIT_PATH:
            values = [query.get(key, [""])[0] for key in ("driver", "trackname", "laptime")]
            record(["  %s=%s" % pair for pair in zip(("driver", "trackname", "laptime"), values)])
            digest = hashlib.md5(("".join(values) + word).encode("utf-8")).hexdigest()
            if query.get("mdfive", [""])[0] == digest:
                return b"<p>Your Time submitted! Thank you.</p>"
            return b"<p>Digest does not match.</p>"
        return None

    def do_GET(self):
        record(["line: " + self.requestline])
        parts = urlsplit(self.path)
        query = parse_qs(parts.query, keep_blank_values=True)
        how = mode()
        if how == "garbage":
            self.wfile.write(b"\x00\xff\xfe garbage\r\n\r\nanna,61000,Time submitted!,")
            self.close_connection = True
            return
        if how == "error" or (how == "nolist" and parts.path == LIST_PATH):
            self.answer(500, b"Time submitted!\r\nanna,61000,bob,62500,\r\nFake line" + b"x" * 1000)
            return
        if how == "redirect":
            if parts.path == MOVED_PATH:
                self.answer(200, GOOD_LIST)
            else:
                self.answer(302, b"moved", MOVED_PATH)
            return
        if how.startswith("sized "):
            size = int(how.split()[1])
            self.answer(200, (GOOD_LIST + b"x" * size)[:size])
            return
        body = self.good_answer(parts.path, query)
        if body is None:
            self.answer(404, b"not here")
            return
        if how == "slow":
            time.sleep(20)
        if how == "hold":
            wait_for_release()
        if how == "huge":
            body += b"anna,61000," * (1024 * 1024 // 11)
        self.answer(200, body)


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
