#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# site_test.py --engine chromium|firefox|webkit --browser PATH [--driver PATH] --site DIR
#              --make-site CMAKE -DNAME=VALUE... -P make-site.cmake
#
# The page around the program, in one browser engine (as browser_test.py
# starts it), each test in a fresh profile: a new build put on the server
# reaches a returning visitor; the page shows how much has come before any
# script of Qt's runs; and wherever the program cannot go on, the page says
# so and offers to start it again. The cases that slow the line or put a
# script into the page before its own need Chromium's DevTools protocol.
# The site is served as plain static hosts serve it (a date, no
# Cache-Control). --make-site lays out a second build of the site, with a
# changed .wasm, as the build does.
import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import AgainAfterACrash, PageCrash  # noqa: E402
from browser_test import DRAWN_PICTURE, Page, start_browser  # noqa: E402
from siteserver import Site, age_files  # noqa: E402

options = None

# The files the page loaded (scripts and the .wasm), each with the SHA-256 of
# what the page gets for it now: what the program that runs is made of.
LOADED = r'''(async () => {
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
    const names = new Set(performance.getEntriesByType('resource')
        .map((entry) => new URL(entry.name))
        .filter((url) => url.origin === location.origin && /\.(js|wasm)$/.test(url.pathname))
        .map((url) => url.pathname.slice(1)));
    const loaded = {};
    for (const name of names)
        loaded[name] = hex(await crypto.subtle.digest('SHA-256', await (await fetch(name)).arrayBuffer()));
    return loaded;
})()'''
# Where an element outside Qt's windows shows, or null while it does not.
SHOWN = r'''((selector) => {
    const element = document.querySelector(selector);
    if (!element || element.hidden || element.closest('[hidden]'))
        return null;
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 ? {x: box.x + box.width / 2, y: box.y + box.height / 2,
                                              text: element.textContent.trim()} : null;
})'''
# The page's own live regions, outside Qt's screen.
LIVE_REGIONS = r'''Array.from(document.querySelectorAll('[role="status"], [role="alert"], [role="log"], [aria-live]'))
    .filter((element) => !element.closest('#screen') && !element.hidden)
    .map((element) => element.id || element.tagName)'''
# The title bar buttons each window of Qt's shows, by the window's title.
TITLE_BUTTONS = r'''(() => {
    const found = {};
    const walk = (root) => {
        for (const element of root.querySelectorAll('*')) {
            if (element.shadowRoot)
                walk(element.shadowRoot);
            if (!element.classList.contains('qt-window'))
                continue;
            const bar = element.querySelector('.title-bar');
            if (!bar)
                continue;
            const title = bar.querySelector('.window-name').textContent;
            found[title] = Array.from(bar.querySelectorAll('.image-button.action-button'))
                .filter((button) => getComputedStyle(button).display !== 'none'
                                    && button.getBoundingClientRect().width > 0)
                .length;
        }
    };
    walk(document.getElementById('screen'));
    return found;
})()'''
# Records the imports the program is instantiated with, so that a test can
# call the runtime's own abort(), the end a crash of the program comes to.
KEEP_IMPORTS = r'''(() => {
    for (const name of ['instantiate', 'instantiateStreaming']) {
        const instantiate = WebAssembly[name];
        WebAssembly[name] = function (source, imports) {
            window.__programImports = imports;
            return instantiate.apply(this, arguments);
        };
    }
})();'''
ABORT = r'''(() => {
    for (const group of Object.values(window.__programImports || {}))
        for (const item of Object.values(group))
            if (typeof item === 'function' && /^_+abort(_js)?$/.test(item.name))
                return setTimeout(item), true;
    return false;
})()'''
# Every pixel of the picture that lies outside the circle of 40% of its
# width about its centre, the part that a phone's mask may cut away: how
# many differ from the corner's colour, and how many inside do.
MASK_ZONE = r'''(async (source) => {''' + DRAWN_PICTURE + r'''    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const corner = Array.from(pixels.slice(0, 4));
    const safe = 0.4 * canvas.width;
    let outside = 0, inside = 0;
    for (let y = 0; y < canvas.height; ++y) {
        for (let x = 0; x < canvas.width; ++x) {
            const at = 4 * (y * canvas.width + x);
            const differs = corner.some((value, channel) => pixels[at + channel] !== value);
            const radius = Math.hypot(x + 0.5 - canvas.width / 2, y + 0.5 - canvas.height / 2);
            if (differs && radius > safe)
                ++outside;
            if (differs && radius <= safe)
                ++inside;
        }
    }
    return {width: canvas.width, height: canvas.height, outside, inside};
})'''


def site_files(folder):
    """Every file of a site but its compressed forms, with its SHA-256."""
    found = {}
    for top, _, names in os.walk(folder):
        for name in names:
            if name.endswith(('.br', '.gz')):
                continue
            path = os.path.join(top, name)
            with open(path, 'rb') as file:
                found[os.path.relpath(path, folder)] = hashlib.sha256(file.read()).hexdigest()
    return found


def named(files, pattern):
    return next(name for name in files if re.fullmatch(pattern, name))


def next_build(folder):
    """Lays out a site as the build does, from the same program with a
    custom section added to its .wasm: another build, which runs as the
    first and differs from it in that file (and the page that names it)."""
    cmake, *definitions, _, script = options.make_site
    values = dict(item[2:].split('=', 1) for item in definitions)
    program = os.path.join(folder, 'program')
    os.makedirs(program)
    target = values['TARGET']
    for name in (f'{target}.js', f'{target}.wasm', 'qtloader.js'):
        shutil.copy(os.path.join(values['PROGRAM_DIR'], name), program)
    with open(os.path.join(program, f'{target}.wasm'), 'ab') as wasm:
        name = b'quorvel-next-build'
        payload = bytes([len(name)]) + name
        wasm.write(b'\0' + leb128(len(payload)) + payload)
    values.update(PROGRAM_DIR=program, SITE=os.path.join(folder, 'site'))
    subprocess.run([cmake, *(f'-D{key}={value}' for key, value in values.items()), '-P', script], check=True,
                   stdout=subprocess.DEVNULL)
    return values['SITE']


def leb128(value):
    encoded = bytearray()
    while True:
        byte = value & 0x7f
        value >>= 7
        encoded.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(encoded)


class SiteTest(AgainAfterACrash, unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='quorvel-site-test-')
        self.site = None
        self.browser = start_browser(options.engine, options.browser, options.driver)
        self.page = Page(self.browser, None)

    def tearDown(self):
        self.browser.close()
        if self.site:
            self.site.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def serve(self, folder):
        self.site = Site(folder)
        self.page.url = self.site.url
        return self.site

    def navigate(self):
        self.browser.open(self.site.url, 800, 600)

    def need_devtools(self, what):
        """Skips the case where the engine's driver cannot do what it needs."""
        if options.engine != 'chromium':
            self.skipTest(f'{what} needs Chromium\'s DevTools protocol')

    def wait_program(self, what='the main window'):
        self.browser.wait_for(lambda: self.settled(lambda: self.page.window(options.product)), what, 120)

    @staticmethod
    def settled(read):
        """What read() returns, or None while one page replaces another (the
        service worker's first visit may start the page again), when the
        engine's driver cannot read the page."""
        try:
            return read()
        except PageCrash:
            raise
        except RuntimeError:
            return None

    def shown(self, selector):
        return self.browser.evaluate(f'{SHOWN}({selector!r})')

    def test_a_new_build_arrives_whatever_the_cache_headers(self):
        # A build put on the server two hours ago, with no Cache-Control: the
        # browser's cache takes its files as fresh for a while.
        first = os.path.join(self.folder, 'first')
        shutil.copytree(options.site, first)
        age_files(first, 2 * 3600)
        second = next_build(os.path.join(self.folder, 'second'))
        old, new = site_files(first), site_files(second)
        wasm = named(new, r'.*\.wasm')
        self.assertNotEqual(old.get(wasm), new[wasm], 'the second build has the same .wasm')
        site = self.serve(first)
        self.navigate()
        self.wait_program()
        self.browser.wait_for(lambda: self.browser.evaluate(
            'navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active && !r.installing))'),
            'the site kept by the service worker', 120)
        # The new build goes up; the visitor comes back, and again.
        site.serve(second)
        site.clear_log()
        loaded = None
        for visit in (1, 2):
            if visit == 1 or not self.offered_update():
                self.navigate()
            self.wait_program(f'the program on visit {visit}')
            loaded = self.browser.evaluate(LOADED)
            if any(name.endswith('.wasm') for name in loaded) and all(new.get(n) == d for n, d in loaded.items()):
                break
        else:
            self.fail(f'after two visits the page still runs {loaded}, not the new build')
        # Whole: every file of the new build, none of the old one.
        self.assertIn(wasm, loaded)
        # The files the new build left as they were were not fetched again.
        fetched = [name for name, status, _, _ in site.requests() if status == 200]
        unchanged = {name for name in new if old.get(name) == new[name]}
        self.assertFalse(unchanged & (set(fetched) - {'index.html', 'manifest.webmanifest'}),
                         f'unchanged files fetched again: {fetched}')
        self.assertEqual(fetched.count(wasm), 1, fetched)

    def offered_update(self):
        """Waits for the page's offer of a newer build; presses its button."""
        try:
            button = self.browser.wait_for(lambda: self.shown('#update button'), 'the offer of the new build', 60)
        except AssertionError:
            return False
        self.assertTrue(self.shown('#update p')['text'])
        self.browser.evaluate('window.quorvelBeforeUpdate = true')
        self.page.click(button['x'], button['y'])

        # Until the new page has replaced this one, which some engines still
        # show a while after the click.
        self.browser.wait_for(lambda: self.settled(lambda: self.browser.evaluate(
            'document.readyState === "complete" && !window.quorvelBeforeUpdate')), 'the page started again', 60)
        return True

    def test_progress_shows_from_the_first_bytes_before_qt(self):
        self.need_devtools('a slowed line')
        site = self.serve(options.site)
        files = site_files(options.site)
        wasm = named(files, r'.*\.wasm')
        held = [named(files, r'qtloader(\.[0-9a-f]+)?\.js'), named(files, rf'{options.target}(\.[0-9a-f]+)?\.js')]
        sizes = {name: os.path.getsize(os.path.join(options.site, name))
                 for name in [wasm, *held, named(files, r'start(\.[0-9a-f]+)?\.js')]}
        for name in held:
            site.hold(name)
        # A line slow enough to watch the bytes come.
        self.browser.send('Network.enable')
        self.browser.send('Network.emulateNetworkConditions', offline=False, latency=20,
                          downloadThroughput=2_000_000, uploadThroughput=-1)
        self.navigate()
        # The .wasm is asked for while Qt's scripts have not come yet.
        self.browser.wait_for(lambda: any(entry[0] == wasm for entry in site.requests()), 'the .wasm asked for', 30)
        status = self.browser.wait_for(lambda: self.shown('#status'), 'the loading line', 30)
        self.assertTrue(status['text'].startswith('Φόρτωση'), status)
        self.browser.wait_for(lambda: self.browser.evaluate(
            "performance.getEntriesByName('first-contentful-paint').length > 0"), 'the page painted', 30)
        self.assertEqual(self.browser.evaluate("document.getElementById('status').getAttribute('role')"), 'status')
        total = self.browser.evaluate("document.querySelector('#status progress').max")
        self.assertEqual(total, sum(sizes.values()))
        # Counted as the bytes come, up to the whole .wasm as it is on disk,
        # whatever the server compressed it to.
        seen = []
        deadline = time.monotonic() + 60
        while not seen or seen[-1][0] < sizes[wasm]:
            value, text = self.browser.evaluate("[document.querySelector('#status progress').value, "
                                                "document.querySelector('#status span').textContent]")
            if not seen or seen[-1][0] != value:
                seen.append((value, text))
            self.assertLess(time.monotonic(), deadline, f'the .wasm not counted whole: {seen}')
            time.sleep(0.03)
        values = [value for value, _ in seen]
        self.assertEqual(values, sorted(values))
        self.assertEqual(values[-1], sizes[wasm])
        self.assertGreaterEqual(len([v for v in values if 0 < v < sizes[wasm]]), 3, seen)
        for value, text in seen:
            if not value and not text:
                continue
            shown = re.fullmatch(r'(\d+)\s?%', text)
            self.assertTrue(shown, text)
            self.assertLessEqual(abs(int(shown.group(1)) - 100 * value / total), 0.5, (value, text))
        encodings = {name: encoding for name, _, encoding, _ in site.requests()}
        self.assertIn(encodings[wasm], ('br', 'gzip'))
        for name in held:
            site.release(name)
        self.wait_program()
        # The loading line is gone, and the page's one live region left is
        # the program's own, where its news is said.
        self.browser.wait_for(lambda: not self.shown('#status'), 'the loading line gone')
        self.assertEqual(self.browser.evaluate(LIVE_REGIONS), ['announcer'])

    def test_main_window_cannot_be_closed(self):
        self.serve(options.site)
        page = self.page
        page.open(1024, 700)
        # The formula window can be closed, and shows its button. (The page
        # takes no focus as it loads: Tab goes into the program first.)
        page.key('Tab')
        page.key('F1')
        self.browser.wait_for(lambda: page.window('Τύπος υπολογισμού'), 'the formula window')
        buttons = self.browser.evaluate(TITLE_BUTTONS)
        self.assertEqual(buttons['Τύπος υπολογισμού'], 1, buttons)
        self.assertEqual(buttons[options.product], 0, buttons)

    def test_a_failed_load_offers_a_restart(self):
        site = self.serve(options.site)
        wasm = named(site_files(options.site), r'.*\.wasm')
        site.break_file(wasm)
        self.navigate()
        button = self.browser.wait_for(lambda: self.shown('#message button'), 'the restart button', 60)
        self.assertEqual(self.browser.evaluate("document.getElementById('message').getAttribute('role')"), 'alert')
        self.assertFalse(self.shown('#status'))
        site.break_file(wasm, False)
        self.page.click(button['x'], button['y'])
        self.wait_program('the program after the restart')
        self.assertFalse(self.shown('#message'))

    def test_the_programs_end_offers_a_restart(self):
        self.need_devtools('a script in the page before its own')
        self.serve(options.site)
        self.browser.send('Page.addScriptToEvaluateOnNewDocument', source=KEEP_IMPORTS)
        self.navigate()
        self.wait_program()
        self.assertTrue(self.browser.evaluate(ABORT), "the runtime's abort() not found among the imports")
        button = self.browser.wait_for(lambda: self.shown('#message button'), 'the restart button', 30)
        self.assertFalse(self.shown('#screen'), "the ended program's windows still show")
        self.page.click(button['x'], button['y'])
        self.wait_program('the program after the restart')

    def test_title_and_icons(self):
        self.serve(options.site)
        self.navigate()
        self.wait_program()
        title = self.browser.wait_for(lambda: self.settled(lambda: self.browser.evaluate('document.title')),
                                      'the page\'s title', 20)
        self.assertEqual(title, options.product)
        manifest = self.browser.evaluate("fetch('manifest.webmanifest').then((r) => r.json())")
        maskable = [icon for icon in manifest['icons'] if 'maskable' in icon.get('purpose', '').split()]
        self.assertTrue(maskable, manifest['icons'])
        for icon in maskable:
            with self.subTest(icon=icon['src']):
                zone = self.browser.evaluate(f'{MASK_ZONE}({icon["src"]!r})')
                self.assertEqual(f'{zone["width"]}x{zone["height"]}', icon['sizes'])
                self.assertEqual(zone['outside'], 0, 'the picture reaches outside the safe zone')
                self.assertGreater(zone['inside'], 0.25 * zone['width'] * zone['height'], 'no picture inside')
    def test_the_message_without_webassembly(self):
        self.need_devtools('a script in the page before its own')
        self.serve(options.site)
        # A browser with WebAssembly switched off: the page says where it is
        # switched on again, and offers to start again.
        self.browser.send('Page.addScriptToEvaluateOnNewDocument', source='delete window.WebAssembly;')
        self.navigate()
        message = self.browser.wait_for(lambda: self.shown('#message p'), 'the message', 30)
        self.assertIn('WebAssembly', message['text'])
        self.assertIn('ρυθμίσεις', message['text'])
        self.assertTrue(self.shown('#message button'))


def main():
    global options
    parser = argparse.ArgumentParser()
    parser.add_argument('--engine', choices=['chromium', 'firefox', 'webkit'], default='chromium')
    parser.add_argument('--browser', required=True)
    parser.add_argument('--driver', help="WebKitWebDriver, for --engine webkit")
    parser.add_argument('--site', required=True)
    parser.add_argument('--product', default='Quorvel')
    parser.add_argument('--target', default='quorvel')
    parser.add_argument('--make-site', nargs=argparse.REMAINDER, required=True)
    options, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], '-v', *rest])


if __name__ == '__main__':
    main()
