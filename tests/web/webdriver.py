# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# WebKitGTK's MiniBrowser driven by WebKitWebDriver over W3C WebDriver's HTTP
# protocol. A WebKitGTK browser has no headless mode, so it runs on a private
# Xvfb. Its device pixel ratio is GTK's scale (GDK_SCALE), which a browser
# takes once, at start: a page at another ratio gets a new browser.
import base64
import json
import os
import select
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

from browser import Browser, PageCrash, WebDriverInput, end_process

# Big enough for a page of 1024 × 768 CSS pixels at a ratio of 3, with the
# browser's toolbar.
SCREEN = '3200x2500x24'


class WebKit(WebDriverInput, Browser):
    """MiniBrowser on a private Xvfb, with one page, attached over WebDriver."""

    lacks = {
        'touch': "WebKitGTK's WebDriver has no touch input: it moves the mouse for a touch action's finger",
        'accessibility tree': 'WebDriver gives no accessibility tree',
    }

    def __init__(self, driver, minibrowser):
        self.minibrowser = minibrowser
        self.scratch = tempfile.mkdtemp(prefix='quorvel-webkit-')
        self.log = open(os.path.join(self.scratch, 'webkit.log'), 'wb')
        self.xvfb = self.driver = self.session = None
        self.ratio = None
        self.fresh_browser_wanted = False
        try:
            display = self._start_xvfb()
            with socket.socket() as probe:
                probe.bind(('127.0.0.1', 0))
                self.port = probe.getsockname()[1]
            self.driver = subprocess.Popen([driver, f'--port={self.port}'], stdout=self.log, stderr=subprocess.STDOUT,
                                           env={**os.environ, 'DISPLAY': display})
            self.wait_for(self._driver_ready, 'WebKitWebDriver', 30)
        except BaseException:
            self.close()
            raise

    def _start_xvfb(self):
        # Xvfb picks a free display itself and says which on a pipe.
        for _ in range(3):
            reading, writing = os.pipe()
            self.xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(writing), '-screen', '0', SCREEN, '-nolisten',
                                          'tcp', '-noreset'], pass_fds=[writing], stdout=self.log,
                                         stderr=subprocess.STDOUT)
            os.close(writing)
            with os.fdopen(reading) as said:
                if select.select([said], [], [], 20)[0]:
                    number = said.readline().strip()
                    if number:
                        return f':{number}'
            self.xvfb.kill()
            self.xvfb.wait()
        raise RuntimeError('Xvfb did not start')

    def _driver_ready(self):
        try:
            return self.call('GET', '/status')['ready']
        except OSError:
            return False

    def close(self):
        try:
            if self.session:
                self.call('DELETE', self.session)
        except (OSError, RuntimeError):
            pass
        finally:
            self.session = None
            for process in (self.driver, self.xvfb):
                if process:
                    end_process(process)
            self.log.close()
            shutil.rmtree(self.scratch, ignore_errors=True)

    def call(self, method, path, body=None):
        """One WebDriver command; its value, or RuntimeError with its error
        (PageCrash where the page's process died)."""
        value, error = self._request(method, path, body)
        if error is None:
            return value
        said = f'{method} {path}: {value.get("error")}: {value.get("message")}'
        if self.session and path.startswith(self.session) and self._page_crashed(value):
            raise PageCrash(said)
        raise RuntimeError(said)

    def _request(self, method, path, body):
        request = urllib.request.Request(f'http://127.0.0.1:{self.port}{path}', method=method,
                                         data=None if body is None else json.dumps(body).encode(),
                                         headers={'Content-Type': 'application/json; charset=utf-8'})
        try:
            with urllib.request.urlopen(request, timeout=120) as reply:
                return json.loads(reply.read())['value'], None
        except urllib.error.HTTPError as error:
            value = json.loads(error.read()).get('value', {})
            return value, value.get('error', 'unknown error')

    def _page_crashed(self, value):
        """Whether the error came of the page's process dying. A script's
        result the driver cannot read may come of that, or only of a page
        being replaced while the script ran: a plain script tells which.
        The next page gets a new browser."""
        message = value.get('message', '')
        crashed = value.get('error') == 'invalid session id' and 'crash' in message
        if not crashed and message == 'Could not parse script result':
            _, error = self._request('POST', f'{self.session}/execute/sync', {'script': 'return 1;', 'args': []})
            crashed = error is not None
        if crashed:
            self.fresh_browser_wanted = True
        return crashed

    def command(self, method, path, body=None):
        return self.call(method, f'{self.session}{path}', body)

    def _start_browser(self, ratio):
        if self.session:
            try:
                self.call('DELETE', self.session)
            except RuntimeError:
                pass  # a crashed page's session is gone already
        # The browser is started through env, the one way to give it an
        # environment of its own; the page may read the clipboard without
        # asking the user.
        arguments = [f'GDK_SCALE={ratio}', self.minibrowser, '--automation', '--javascript-can-access-clipboard=true']
        capabilities = {'webkitgtk:browserOptions': {'binary': '/usr/bin/env', 'args': arguments}}
        reply = self.call('POST', '/session', {'capabilities': {'alwaysMatch': capabilities}})
        self.session = f'/session/{reply["sessionId"]}'
        self.ratio = ratio

    def open(self, url, width, height, ratio=1, touch=False):
        if ratio != int(ratio):
            raise ValueError(f'GTK scales by whole numbers only, not {ratio}')
        if ratio != self.ratio or self.fresh_browser_wanted:
            self._start_browser(int(ratio))
            self.fresh_browser_wanted = False
        # The window holds the browser's toolbar besides the page: it grows
        # by what the page lacks. MiniBrowser's window is at least 447 pixels
        # wide, so a narrower page is that wide.
        self.command('POST', '/window/rect', {'width': width, 'height': height})
        inner = self.evaluate('[innerWidth, innerHeight]')
        self.command('POST', '/window/rect', {'width': 2 * width - inner[0], 'height': 2 * height - inner[1]})
        self.command('POST', '/url', {'url': url})

    def evaluate(self, expression):
        return self.command('POST', '/execute/sync', {'script': f'return ({expression});', 'args': []})

    def mouse(self, kind, x, y, button='left'):
        super().mouse(kind, x, y, button)
        # WebKitGTK's driver releases the right button as the left one, and
        # the browser holds the right one down from then on, whatever the
        # page: the next page gets a new browser.
        if kind == 'release' and button == 'right':
            self.fresh_browser_wanted = True

    def perform(self, actions):
        self.command('POST', '/actions', {'actions': actions})

    def screenshot(self):
        return base64.b64decode(self.command('GET', '/screenshot'))
