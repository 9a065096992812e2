# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# Headless Chromium driven over its DevTools protocol, for the browser tests,
# the benchmark and the pictures of the site. Nothing here reaches beyond this
# machine: Chromium is started with its background networking off and a fresh
# profile.
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

from browser import KEYS, Browser, end_process

# The DevTools protocol's bits for the buttons held and the modifiers.
BUTTON_BITS = {'left': 1, 'right': 2, 'middle': 4}
MODIFIER_BITS = {'Control': 2, 'Shift': 8}


class Chromium(Browser):
    """Headless Chromium with one page, attached over the DevTools protocol."""

    def __init__(self, chromium, width=800, height=600):
        self.profile = tempfile.mkdtemp(prefix='quorvel-chromium-')
        self.process = subprocess.Popen(
            [chromium, '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
             '--disable-background-networking', '--disable-component-update', '--disable-sync',
             '--disable-default-apps', '--disable-extensions', '--mute-audio',
             f'--user-data-dir={self.profile}', '--remote-debugging-port=0',
             f'--window-size={width},{height}', 'about:blank'],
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
        target = self.command('Target.createTarget', url='about:blank')['targetId']
        self.session = self.command('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
        for domain in ('Page', 'Runtime', 'DOM', 'Accessibility'):
            self.send(f'{domain}.enable')
        self.buttons = 0

    def close(self):
        try:
            if getattr(self, 'socket', None):
                self.socket.close()
        finally:
            end_process(self.process)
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

    def open(self, url, width, height, ratio=1, touch=False):
        self.send('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=ratio,
                  mobile=touch)
        self.send('Emulation.setTouchEmulationEnabled', enabled=touch, maxTouchPoints=5)
        self.send('Page.navigate', url=url)

    def mouse(self, kind, x, y, button='left'):
        # Chromium is told which buttons are down after each event.
        if kind == 'press':
            self.buttons |= BUTTON_BITS[button]
        elif kind == 'release':
            self.buttons &= ~BUTTON_BITS[button]
        self.send('Input.dispatchMouseEvent', x=x, y=y, buttons=self.buttons, pointerType='mouse',
                  type={'move': 'mouseMoved', 'press': 'mousePressed', 'release': 'mouseReleased'}[kind],
                  button='none' if kind == 'move' else button, clickCount=0 if kind == 'move' else 1)

    def touch(self, kind, x=None, y=None):
        points = [] if kind == 'end' else [{'x': x, 'y': y, 'id': 1, 'radiusX': 4, 'radiusY': 4, 'force': 1}]
        self.send('Input.dispatchTouchEvent', type=f'touch{kind.capitalize()}', touchPoints=points)

    def key(self, name, modifiers=()):
        code = KEYS[name][0]
        bits = sum(MODIFIER_BITS[modifier] for modifier in modifiers)
        # A letter's physical key is named KeyV; the other keys' share their names.
        physical = f'Key{name.upper()}' if len(name) == 1 else name
        for kind in ('rawKeyDown', 'keyUp'):
            self.send('Input.dispatchKeyEvent', type=kind, key=name, code=physical, modifiers=bits,
                      windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)

    def type(self, text):
        for character in text:
            code = f'Digit{character}' if character.isdigit() else ''
            self.send('Input.dispatchKeyEvent', type='keyDown', key=character, code=code, text=character,
                      windowsVirtualKeyCode=ord(character.upper()))
            self.send('Input.dispatchKeyEvent', type='keyUp', key=character, code=code,
                      windowsVirtualKeyCode=ord(character.upper()))

    def allow_clipboard(self, origin):
        self.send('Browser.grantPermissions', origin=origin,
                  permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])

    def screenshot(self):
        return base64.b64decode(self.send('Page.captureScreenshot', format='png')['data'])

    def accessibility_nodes(self):
        """The page's accessibility tree, as Chromium gives it to a screen
        reader: the nodes it does not ignore, each with its role, name, value
        and description, whether it is checked and has the focus, the name
        of the group it lies in, and the DOM node behind it."""
        nodes = [node for node in self.send('Accessibility.getFullAXTree')['nodes'] if not node.get('ignored')]
        by_id = {node['nodeId']: node for node in nodes}
        found = []
        for node in nodes:
            fields = {field: str(node.get(field, {}).get('value', ''))
                      for field in ('role', 'name', 'value', 'description')}
            states = {state['name']: state['value'].get('value') for state in node.get('properties', [])}
            group = by_id.get(node.get('parentId'))
            while group is not None and group.get('role', {}).get('value') != 'group':
                group = by_id.get(group.get('parentId'))
            found.append({**fields, 'checked': states.get('checked') == 'true', 'focused': bool(states.get('focused')),
                          'group': str(group['name']['value']) if group else '', 'dom': node.get('backendDOMNodeId')})
        return found

    def activate(self, dom):
        """Activates the DOM node behind a node of the accessibility tree, as
        a screen reader's user does."""
        self.send('DOM.getDocument', depth=-1)
        remote = self.send('DOM.resolveNode', backendNodeId=dom)['object']
        self.send('Runtime.callFunctionOn', objectId=remote['objectId'],
                  functionDeclaration='function () { this.click(); }')
