# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# The static web server of the browser tests and the benchmark, on
# 127.0.0.1: it serves a site folder as a plain static host does (the date
# of each file as Last-Modified, If-Modified-Since answered, no
# Cache-Control), the precompressed .br or .gz beside a file when the
# browser accepts it, and notes every response and the bytes it wrote.
import email.utils
import http.server
import os
import sys
import threading
import time
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
    '.txt': 'text/plain; charset=utf-8', '.json': 'application/json',
}
# In the order a server prefers them, with the suffix of the file that holds each.
ENCODINGS = [('br', '.br'), ('gzip', '.gz')]


class Site:
    """A folder served on 127.0.0.1, on a port of its own, until stop().

    serve() switches to another folder at the same address, as a host does
    when a new build is put on it. Each response is noted in log: its path,
    status, content encoding and the bytes written for it, headers included.
    hold(name) keeps the requests of a file waiting until release(name);
    break_file(name) answers them with a server error."""

    def __init__(self, folder, port=0):
        self.folder = folder
        self.log = []
        self.lock = threading.Lock()
        self.gates = {}
        self.broken = set()
        self.server = _Server(('127.0.0.1', port), _Handler)
        self.server.site = self
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        self.url = f'http://127.0.0.1:{self.port}/'
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def serve(self, folder):
        self.folder = folder

    def stop(self):
        for gate in list(self.gates.values()):
            gate.set()
        self.server.shutdown()
        self.server.server_close()

    def hold(self, name):
        self.gates[name] = threading.Event()

    def release(self, name):
        gate = self.gates.pop(name, None)
        if gate:
            gate.set()

    def break_file(self, name, broken=True):
        if broken:
            self.broken.add(name)
        else:
            self.broken.discard(name)

    def requests(self):
        """What was asked since the log was last cleared: (path, status, encoding, bytes)."""
        with self.lock:
            return list(self.log)

    def clear_log(self):
        with self.lock:
            self.log.clear()

    def _note(self, entry):
        with self.lock:
            self.log.append(entry)


class _Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser drops the connections it no longer needs, as a page
        # leaves or closes.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class _CountingWriter:
    def __init__(self, stream):
        self.stream = stream
        self.written = 0

    def write(self, data):
        self.written += len(data)
        return self.stream.write(data)

    def __getattr__(self, name):
        return getattr(self.stream, name)


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def setup(self):
        super().setup()
        self.wfile = _CountingWriter(self.wfile)

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass

    def do_HEAD(self):  # noqa: N802 (the base class's name)
        self.answer(False)

    def do_GET(self):  # noqa: N802 (the base class's name)
        self.answer(True)

    def answer(self, with_body):
        site = self.server.site
        self.wfile.written = 0
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip('/') or 'index.html'
        folder = os.path.realpath(site.folder)
        path = os.path.realpath(os.path.join(folder, name))
        gate = site.gates.get(name)
        if gate:
            gate.wait()
        encoding, status = '', 404
        if name in site.broken:
            status = 500
            self.send_error(status)
        elif not path.startswith(folder + os.sep) or not os.path.isfile(path):
            self.send_error(status)
        else:
            status, encoding = self.send_file(path, with_body)
        site._note((name, status, encoding, self.wfile.written))

    def send_file(self, path, with_body):
        accepted = {part.split(';')[0].strip() for part in self.headers.get('Accept-Encoding', '').split(',')}
        chosen, encoding = path, ''
        for coding, suffix in ENCODINGS:
            if coding in accepted and os.path.isfile(path + suffix):
                chosen, encoding = path + suffix, coding
                break
        stat = os.stat(chosen)
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get('If-Modified-Since')
        if since and 'If-None-Match' not in self.headers:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_header('Content-Length', '0')
                    self.end_headers()
                    return 304, ''
            except (TypeError, ValueError):
                pass
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        # Whether the file has precompressed forms, not what this browser took.
        if any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS):
            self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(stat.st_size))
        self.send_header('Last-Modified', email.utils.formatdate(modified, usegmt=True))
        self.end_headers()
        if with_body:
            with open(chosen, 'rb') as file:
                while chunk := file.read(64 * 1024):
                    self.wfile.write(chunk)
        return 200, encoding


def age_files(folder, seconds):
    """Dates every file under folder seconds in the past, as a site put on
    its host a while ago."""
    when = time.time() - seconds
    for top, _, names in os.walk(folder):
        for name in names:
            os.utime(os.path.join(top, name), (when, when))
