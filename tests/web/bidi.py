# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# Headless Firefox driven over WebDriver BiDi, which Firefox serves itself
# (its remote agent, started by --remote-debugging-port: no geckodriver), as
# JSON messages over a WebSocket (python3-websocket). Firefox's other built-in
# protocol, Marionette, sizes only the whole window, which Firefox keeps at
# least 500 pixels wide, and has no device pixel ratio but a preference read
# at start; BiDi sets both for the page, as a phone's screen needs.
import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

import websocket

from browser import Browser, WebDriverInput, end_process

# Written into the fresh profile. Loopback addresses never go through a
# proxy, so a proxy that answers nowhere keeps Firefox off every other
# host; the page may read the clipboard without Firefox asking its user
# first (a read it cannot ask about is refused).
PREFERENCES = {
    'network.proxy.type': 1,
    'network.proxy.http': '127.0.0.1',
    'network.proxy.http_port': 9,
    'network.proxy.ssl': '127.0.0.1',
    'network.proxy.ssl_port': 9,
    'network.proxy.socks': '127.0.0.1',
    'network.proxy.socks_port': 9,
    'network.dns.disablePrefetch': True,
    'dom.events.testing.asyncClipboard': True,
}


class Firefox(WebDriverInput, Browser):
    """Headless Firefox with one page, attached over WebDriver BiDi."""

    lacks = {'accessibility tree': 'WebDriver BiDi gives no accessibility tree'}

    def __init__(self, firefox):
        self.profile = tempfile.mkdtemp(prefix='quorvel-firefox-')
        with open(os.path.join(self.profile, 'user.js'), 'w', encoding='utf-8') as prefs:
            for name, value in PREFERENCES.items():
                prefs.write(f'user_pref({json.dumps(name)}, {json.dumps(value)});\n')
        self.log = os.path.join(self.profile, 'firefox.log')
        with open(self.log, 'wb') as log:
            self.process = subprocess.Popen(
                [firefox, '--headless', '--no-remote', '--profile', self.profile, '--remote-debugging-port=0',
                 'about:blank'], stdout=log, stderr=subprocess.STDOUT)
        self.socket = None
        address = self._wait_for_address()
        self.socket = websocket.create_connection(f'{address}/session', timeout=120, suppress_origin=True)
        self.next_id = 0
        self.command('session.new', capabilities={})
        self.context = self.command('browsingContext.getTree', maxDepth=0)['contexts'][0]['context']

    def _wait_for_address(self):
        # Firefox says where its remote agent listens once it does.
        deadline = time.monotonic() + 60
        while True:
            with open(self.log, encoding='utf-8', errors='replace') as log:
                match = re.search(r'WebDriver BiDi listening on (ws://\S+)', log.read())
            if match:
                return match.group(1)
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.close()
                raise RuntimeError('Firefox did not open its WebDriver BiDi port')
            time.sleep(0.05)

    def close(self):
        try:
            if self.socket:
                self.command('browser.close')
                self.socket.close()
        except (OSError, RuntimeError, websocket.WebSocketException):
            pass
        finally:
            end_process(self.process)
            shutil.rmtree(self.profile, ignore_errors=True)

    def command(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({'id': self.next_id, 'method': method, 'params': params}))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get('id') == self.next_id:
                if reply.get('type') == 'error':
                    raise RuntimeError(f'{method}: {reply.get("error")}: {reply.get("message")}')
                return reply.get('result', {})

    def open(self, url, width, height, ratio=1, touch=False):
        # Firefox takes touch actions in any viewport (touch is not asked of it).
        self.command('browsingContext.setViewport', context=self.context,
                     viewport={'width': width, 'height': height}, devicePixelRatio=ratio)
        self.command('browsingContext.navigate', context=self.context, url=url, wait='interactive')

    def evaluate(self, expression):
        # BiDi describes values in a form of its own; JSON's is the one the
        # other engines give.
        reply = self.command('script.evaluate', target={'context': self.context}, awaitPromise=True,
                             expression=f'(async () => JSON.stringify(await ({expression})))()')
        if reply['type'] == 'exception':
            raise RuntimeError(f'{expression}: {reply["exceptionDetails"]["text"]}')
        value = reply['result'].get('value')
        return None if value is None else json.loads(value)

    def perform(self, actions):
        self.command('input.performActions', context=self.context, actions=actions)

    def screenshot(self):
        return base64.b64decode(self.command('browsingContext.captureScreenshot', context=self.context)['data'])
