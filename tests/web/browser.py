# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# What the browser tests ask of a browser, whichever engine it is: the calls
# each engine's driver gives (cdp.py for Chromium, bidi.py for Firefox,
# webdriver.py for WebKitGTK), the keys they know, and the static web server
# on 127.0.0.1 that serves the site to them (siteserver.py).
import subprocess
import sys
import time

from siteserver import Site  # noqa: F401 (the tests import it from here)

# A key's DOM name -> (its Windows virtual key code, which the DevTools
# protocol wants, and its code point in W3C WebDriver's key actions).
KEYS = {
    'Backspace': (8, '\ue003'), 'Tab': (9, '\ue004'), 'Enter': (13, '\ue007'), 'Shift': (16, '\ue008'),
    'Control': (17, '\ue009'), 'Escape': (27, '\ue00c'), 'PageUp': (33, '\ue00e'), 'PageDown': (34, '\ue00f'),
    'End': (35, '\ue010'), 'ArrowUp': (38, '\ue013'), 'ArrowDown': (40, '\ue015'), 'F1': (112, '\ue031'),
    'F2': (113, '\ue032'), 'v': (86, 'v'),
}
# W3C WebDriver's numbers for the mouse buttons.
BUTTONS = {'left': 0, 'middle': 1, 'right': 2}


def end_process(process):
    """Ends a browser's, driver's or X server's process, killing it if it
    has not ended 20 s after being asked to."""
    process.terminate()
    try:
        process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class PageCrash(RuntimeError):
    """The browser's page process died under its driver."""


class AgainAfterACrash:
    """A test case mixin. WebKitGTK's page process now and then dies under
    its driver (seen once in 8 runs of a test, never twice in a row, in
    pages that load and run normally otherwise): a case it takes down runs
    once more, in a new browser, and says so. A page that crashes the
    browser every time still fails."""

    def _callSetUp(self):
        self._again_after_a_crash(self.setUp, [])

    def _callTestMethod(self, method):
        self._again_after_a_crash(method, [self.tearDown, self.setUp])

    def _again_after_a_crash(self, step, restart):
        try:
            step()
        except PageCrash as crash:
            print(f'\n{self.id()}: {crash}; once more in a new browser', file=sys.stderr)
            for again in restart:
                again()
            step()


class Browser:
    """One browser showing one page. Input goes through the engine's own
    automation, so the page gets the events a user's would give it.

    lacks names what this engine's driver cannot do, each with the reason:
    'touch' (fingers), 'accessibility tree' (reading what the browser gives
    a screen reader)."""

    lacks = {}

    def open(self, url, width, height, ratio=1, touch=False):
        """Loads url in a viewport of width × height CSS pixels drawn at the
        device pixel ratio; touch: as a phone's screen, where the engine
        tells the page so."""
        raise NotImplementedError

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, a promise's
        once it settles, as JSON gives it."""
        raise NotImplementedError

    def mouse(self, kind, x, y, button='left'):
        """kind 'move', 'press' or 'release' at (x, y) in CSS pixels; a move
        while a button is down is a drag."""
        raise NotImplementedError

    def touch(self, kind, x=None, y=None):
        """One finger: kind 'start', 'move' or 'end' (which takes no place)."""
        raise NotImplementedError

    def key(self, name, modifiers=()):
        """Presses and releases the key of that DOM name (a name in KEYS)
        while the modifiers ('Control', 'Shift') are held."""
        raise NotImplementedError

    def type(self, text):
        """Types text, a key for each character."""
        raise NotImplementedError

    def allow_clipboard(self, origin):
        """Lets the page at origin read the clipboard without asking, so a
        test can read back what the page put there."""

    def screenshot(self):
        """The viewport as PNG data."""
        raise NotImplementedError

    def close(self):
        raise NotImplementedError

    def click(self, x, y, button='left'):
        self.mouse('move', x, y)
        self.mouse('press', x, y, button)
        self.mouse('release', x, y, button)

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


class WebDriverInput:
    """Input as W3C WebDriver's actions, which Firefox (over WebDriver BiDi)
    and WebKitGTK (over WebDriver's HTTP) both take: the driver keeps each
    input source's state between calls, so a button pressed in one call is
    still down in the next. The engine gives perform(actions)."""

    def perform(self, actions):
        raise NotImplementedError

    def mouse(self, kind, x, y, button='left'):
        steps = [{'type': 'pointerMove', 'x': round(x), 'y': round(y)}]
        if kind != 'move':
            steps.append({'type': {'press': 'pointerDown', 'release': 'pointerUp'}[kind],
                          'button': BUTTONS[button]})
        self.perform([{'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
                       'actions': steps}])

    def touch(self, kind, x=None, y=None):
        steps = [] if kind == 'end' else [{'type': 'pointerMove', 'x': round(x), 'y': round(y)}]
        if kind != 'move':
            steps.append({'type': 'pointerDown' if kind == 'start' else 'pointerUp', 'button': 0})
        self.perform([{'type': 'pointer', 'id': 'finger', 'parameters': {'pointerType': 'touch'},
                       'actions': steps}])

    def key(self, name, modifiers=()):
        held = [KEYS[modifier][1] for modifier in modifiers]
        self._keys([*held, KEYS[name][1]], [KEYS[name][1], *reversed(held)])

    def type(self, text):
        for character in text:
            self._keys([character], [character])

    def _keys(self, down, up):
        self.perform([{'type': 'key', 'id': 'keyboard',
                       'actions': [{'type': 'keyDown', 'value': value} for value in down]
                       + [{'type': 'keyUp', 'value': value} for value in up]}])
