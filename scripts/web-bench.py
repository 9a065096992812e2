#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# web-bench.py --chromium PATH --site DIR --floor DIR [--runs N]
#
# The browser build's benchmark (./dev web bench): what a first visit costs,
# for the site and for the floor (a Qt for WebAssembly program that shows one
# plain window, built with the same Qt and flags), loaded in turns in
# headless Chromium, each time with a fresh profile:
#   - the transfer size: every byte the server sent on the first visit, headers
#     included, as it sends them (the precompressed brotli or gzip form of a
#     file where the browser takes it), until the page has painted and its
#     service worker, if it has one, has kept the site: the worker's own
#     fetches count;
#   - the time from navigation to the first painted main window: the first
#     frame in which the window's canvas holds pixels, seen from a script the
#     benchmark adds to the page (the program has no hook for it);
#   - for the site, the time to the screen reader's elements: the first frame
#     in which the hours box's element, by its name, is in the page. Qt makes
#     them once the first frame is out, so their cost falls after the first
#     paint, and within the first paint only what switching the layer on
#     costs (the floor has it off).
# Prints medians, the ratio to the floor and the goal (at most 1.10), and what
# each file of the two sites weighs plain, in gzip and in brotli, and what
# was sent for it.
import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from cdp import Chromium  # noqa: E402
from siteserver import Site  # noqa: E402

# Notes the time of the first animation frame in which a canvas inside the Qt
# screen (in the shadow roots under #screen) is drawn on; Qt paints the
# window's backing store there.
FIRST_PAINT = '''
(() => {
    const canvases = (root, found) => {
        for (const element of root.querySelectorAll('*')) {
            if (element.shadowRoot)
                canvases(element.shadowRoot, found);
            if (element.tagName === 'CANVAS')
                found.push(element);
        }
        return found;
    };
    const painted = () => {
        const screen = document.getElementById('screen');
        if (!screen)
            return false;
        for (const canvas of canvases(screen, [])) {
            if (canvas.width < 50 || canvas.height < 50)
                continue;
            const context = canvas.getContext('2d');
            if (!context)
                continue;
            const pixels = context.getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data;
            if (pixels[3] !== 0)
                return true;
        }
        return false;
    };
    const named = (root) => {
        for (const element of root.querySelectorAll('*')) {
            if (element.getAttribute('aria-label') === 'Διδακτικές ώρες'
                    || (element.shadowRoot && named(element.shadowRoot)))
                return true;
        }
        return false;
    };
    const look = () => {
        if (!window.__firstPaint && painted())
            window.__firstPaint = performance.now();
        if (!window.__readerReady && named(document))
            window.__readerReady = performance.now();
        if (!window.__firstPaint || !window.__readerReady)
            requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
})();
'''

GOAL = 1.10


# Whether the service worker, once registered, has kept the site.
KEPT = '''navigator.serviceWorker.getRegistration()
    .then((r) => !!(r && r.active && !r.installing && !r.waiting))'''


def first_visit(chromium, folder, reader):
    """The first paint's time, the screen reader's elements' time (with
    reader), and the bytes sent for each file."""
    site = Site(folder)
    browser = Chromium(chromium)
    try:
        browser.send('Page.addScriptToEvaluateOnNewDocument', source=FIRST_PAINT)
        browser.send('Emulation.setDeviceMetricsOverride', width=800, height=600, deviceScaleFactor=1,
                     mobile=False)
        browser.send('Page.navigate', url=site.url)
        paint = browser.wait_for(lambda: browser.evaluate('window.__firstPaint'), 'the first paint', 120)
        ready = browser.wait_for(lambda: browser.evaluate('window.__readerReady'), 'the screen reader\'s elements',
                                 120) if reader else None
        if os.path.exists(os.path.join(folder, 'sw.js')):
            browser.wait_for(lambda: browser.evaluate(KEPT), 'the site kept by its service worker', 120)
        # Until the server has had nothing more to send for a second.
        heard = -1
        while heard != len(site.requests()):
            heard = len(site.requests())
            time.sleep(1)
        sent = {}
        for name, _, _, size in site.requests():
            sent[name] = sent.get(name, 0) + size
        return paint, ready, sent
    finally:
        browser.close()
        site.stop()


def sizes(folder, name):
    """The file's size plain, and of its gzip and brotli forms (None where the
    site has none, being no smaller)."""
    path = os.path.join(folder, name)
    return [os.path.getsize(form) if os.path.exists(form) else None for form in (path, path + '.gz', path + '.br')]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--chromium', required=True)
    parser.add_argument('--site', required=True)
    parser.add_argument('--floor', required=True)
    parser.add_argument('--runs', type=int, default=10)
    options = parser.parse_args()
    folders = {'site': options.site, 'floor': options.floor}

    times = {'site': [], 'floor': []}
    readers = []
    transfers = {'site': [], 'floor': []}
    sent = {}
    for _ in range(options.runs):
        for name in ('site', 'floor'):
            paint, ready, files = first_visit(options.chromium, folders[name], name == 'site')
            times[name].append(paint)
            if ready is not None:
                readers.append(ready)
            transfers[name].append(sum(files.values()))
            sent[name] = files
    load = os.getloadavg()
    print(f'Measured {time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime())}, {os.cpu_count()} cores, '
          f'load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}; {options.runs} first visits of each, '
          f'in turns, headless Chromium, each with a fresh profile; times are medians.')
    print()
    print('| Measure | Quorvel | Floor | Ratio | Goal | Met |')
    print('|---|---|---|---|---|---|')
    rows = [('Transfer size, as sent', statistics.median(transfers['site']), statistics.median(transfers['floor']),
             lambda v: f'{v / 1024:.0f} KiB'),
            ('Navigation to the first painted main window', statistics.median(times['site']),
             statistics.median(times['floor']), lambda v: f'{v:.0f} ms')]
    for measure, site, floor, shown in rows:
        ratio = site / floor
        print(f'| {measure} | {shown(site)} | {shown(floor)} | {ratio:.3f} | ≤ {GOAL:.2f} | '
              f'{"yes" if ratio <= GOAL else "**no**"} |')
    reader = statistics.median(readers)
    print(f'| … and to the screen reader\'s elements in the page | {reader:.0f} ms | '
          f'{statistics.median(times["floor"]):.0f} ms | {reader / statistics.median(times["floor"]):.3f} |  |  |')
    for name, title in (('site', 'Quorvel'), ('floor', 'The floor')):
        print()
        print(f'{title}, each file of its first visit (bytes; sent: the last visit\'s responses, headers included):')
        print()
        print('| File | Plain | gzip -9 | brotli | Sent |')
        print('|---|---|---|---|---|')
        for file, size in sorted(sent[name].items()):
            forms = sizes(folders[name], file) if os.path.isfile(os.path.join(folders[name], file)) else [None] * 3
            print(f'| {file} | ' + ' | '.join('—' if form is None else str(form) for form in forms) + f' | {size} |')


if __name__ == '__main__':
    main()
