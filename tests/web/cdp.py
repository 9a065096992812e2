# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# Headless Chromium driven over its DevTools protocol, for the browser tests
# and the benchmark of the site (served by siteserver.Site). Nothing here
# reaches beyond this machine: Chromium is started with its background
# networking off and a fresh profile.
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

from siteserver import Site  # noqa: F401 (the tests import it from here)


class Browser:
    """Headless Chromium with one page, attached over the DevTools protocol;
    or, given app (a URL), Chromium on the display showing that page as an
    app window, with extra flags."""

    def __init__(self, chromium, width=800, height=600, app=None, extra=()):
        self.profile = tempfile.mkdtemp(prefix='quorvel-chromium-')
        self.process = subprocess.Popen(
            [chromium, *([] if app else ['--headless']), '--no-sandbox', '--disable-gpu', '--disable-quic',
             '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
             '--disable-default-apps', '--disable-extensions', '--mute-audio',
             f'--user-data-dir={self.profile}', '--remote-debugging-port=0',
             f'--window-size={width},{height}', *extra, f'--app={app}' if app else 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, 'DevToolsActivePort')
        deadline = time.monotonic() + 60
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.close()
                raise RuntimeError('Chromium did not open its DevTools port')
            time.sleep(0.05)
        with open(port_file, encoding='ascii') as file:
            port, path = file.read().split('\n')[:2]
        self.socket = websocket.create_connection(f'ws://127.0.0.1:{port}{path}', timeout=120,
                                                  suppress_origin=True)
        self.next_id = 0
        self.events = []
        if app:
            target = self.wait_for(lambda: next((target['targetId'] for target in
                                                 self.command('Target.getTargets')['targetInfos']
                                                 if target['type'] == 'page'), None), 'the app window')
        else:
            target = self.command('Target.createTarget', url='about:blank')['targetId']
        self.session = self.command('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
        for domain in ('Page', 'Runtime', 'DOM', 'Accessibility'):
            self.send(f'{domain}.enable')

    def close(self):
        try:
            if getattr(self, 'socket', None):
                self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def command(self, method, session=None, **params):
        """A command to the browser itself (session None) or to a page."""
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params}
        if session:
            message['sessionId'] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get('id') == self.next_id:
                if 'error' in reply:
                    raise RuntimeError(f'{method}: {reply["error"]}')
                return reply.get('result', {})
            if 'method' in reply:
                self.events.append(reply)

    def send(self, method, **params):
        """A command to the page."""
        return self.command(method, self.session, **params)

    def evaluate(self, expression):
        result = self.send('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in result:
            raise RuntimeError(f'{expression}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def wait_for(self, condition, what, timeout=60):
        """Polls condition() until it gives something true, and returns that."""
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f'waited {timeout} s for {what}')
            time.sleep(0.05)
