#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# web-bench.py --chromium PATH --site DIR --floor DIR [--runs N] [--slow-runs N]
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
#     costs (the floor has it off);
#   - the first paint over a slow line (1.6 Mbit/s down, 150 ms round trips),
#     with the time the page first painted anything (its loading line);
#   - the first paint on a slow phone: the page's processor four times slower.
# Prints medians, each beside the floor's and its goal, and what each file of
# the two sites weighs plain, in gzip and in brotli, and what was sent for it.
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
# window's backing store there. Notes too when the page first painted
# anything, its loading line.
FIRST_PAINT = '''
(() => {
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            if (entry.name === 'first-contentful-paint')
                window.__firstContent = entry.startTime;
        }
    }).observe({ type: 'paint', buffered: true });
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

# The goals: the first visit's bytes, the first paint beside the floor's, and
# over the slow line the window and the loading line.
SIZE_GOAL = 2.5 * 1024 * 1024
PAINT_GOAL = 1.10
SLOW_PAINT_GOAL = 15000
SLOW_LOADING_LINE_GOAL = 1000

# 1.6 Mbit/s down (and up), 150 ms from each request to its response.
SLOW_LINE = {'offline': False, 'latency': 150, 'downloadThroughput': 1.6e6 / 8, 'uploadThroughput': 1.6e6 / 8}
SLOW_PHONE = 4


# Whether the service worker, once registered, has kept the site.
KEPT = '''navigator.serviceWorker.getRegistration()
    .then((r) => !!(r && r.active && !r.installing && !r.waiting))'''


def first_visit(chromium, folder, reader=False, line=None, slowdown=1, count_bytes=True):
    """The first paint's time, the loading line's, the screen reader's
    elements' (with reader), and the bytes sent for each file with the
    encodings it was sent in (with count_bytes)."""
    site = Site(folder)
    browser = Chromium(chromium)
    try:
        browser.send('Page.addScriptToEvaluateOnNewDocument', source=FIRST_PAINT)
        browser.send('Emulation.setDeviceMetricsOverride', width=800, height=600, deviceScaleFactor=1,
                     mobile=False)
        if line:
            browser.send('Network.enable')
            browser.send('Network.emulateNetworkConditions', **line)
        if slowdown != 1:
            browser.send('Emulation.setCPUThrottlingRate', rate=slowdown)
        browser.send('Page.navigate', url=site.url)
        paint = browser.wait_for(lambda: browser.evaluate('window.__firstPaint'), 'the first paint', 240)
        content = browser.evaluate('window.__firstContent')
        ready = browser.wait_for(lambda: browser.evaluate('window.__readerReady'), 'the screen reader\'s elements',
                                 240) if reader else None
        sent = {}
        if count_bytes:
            if os.path.exists(os.path.join(folder, 'sw.js')):
                browser.wait_for(lambda: browser.evaluate(KEPT), 'the site kept by its service worker', 240)
            # Until the server has had nothing more to send for a second.
            heard = -1
            while heard != len(site.requests()):
                heard = len(site.requests())
                time.sleep(1)
            for name, _, encoding, size in site.requests():
                total, encodings = sent.get(name, (0, set()))
                sent[name] = (total + size, encodings | {encoding or 'none'})
        return paint, content, ready, sent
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
    parser.add_argument('--slow-runs', type=int, default=3)
    options = parser.parse_args()
    folders = {'site': options.site, 'floor': options.floor}
    names = ('site', 'floor')

    times = {name: [] for name in names}
    readers = []
    transfers = {name: [] for name in names}
    sent = {}
    slow = {name: [] for name in names}
    loading_line = {name: [] for name in names}
    phone = {name: [] for name in names}
    phone_runs = max(1, options.runs // 2)
    # In turns, so that the machine's load falls on both alike.
    for _ in range(options.runs):
        for name in names:
            paint, _, ready, files = first_visit(options.chromium, folders[name], reader=name == 'site')
            times[name].append(paint)
            if ready is not None:
                readers.append(ready)
            transfers[name].append(sum(size for size, _ in files.values()))
            sent[name] = files
    for _ in range(options.slow_runs):
        for name in names:
            paint, content, _, _ = first_visit(options.chromium, folders[name], line=SLOW_LINE, count_bytes=False)
            slow[name].append(paint)
            loading_line[name].append(content)
    for _ in range(phone_runs):
        for name in names:
            paint, _, _, _ = first_visit(options.chromium, folders[name], slowdown=SLOW_PHONE, count_bytes=False)
            phone[name].append(paint)

    load = os.getloadavg()
    wasm = next((encodings for file, (_, encodings) in sent['site'].items() if file.endswith('.wasm')), set())
    print(f'Measured {time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime())}, {os.cpu_count()} cores, '
          f'load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}; headless Chromium, each visit with a fresh '
          f'profile, the two sites in turns; times are medians of {options.runs} first visits of each '
          f'({options.slow_runs} over the slow line, {phone_runs} on the slow phone). The browser '
          f'took the .wasm as {", ".join(sorted(wasm))} over http://127.0.0.1.')
    print()
    print('| Measure | Quorvel | Floor | Ratio | Goal | Met |')
    print('|---|---|---|---|---|---|')

    def row(measure, site, floor, shown, goal, met):
        ratio = f'{site / floor:.3f}' if floor else ''
        verdict = '' if met is None else ('yes' if met else '**no**')
        print(f'| {measure} | {shown(site)} | {shown(floor) if floor else ""} | {ratio} | {goal} | {verdict} |')

    kib = lambda v: f'{v / 1024:.0f} KiB'  # noqa: E731
    ms = lambda v: f'{v:.0f} ms'  # noqa: E731
    seconds = lambda v: f'{v / 1000:.1f} s'  # noqa: E731
    median = {key: {name: statistics.median(values[name]) for name in names}
              for key, values in (('size', transfers), ('paint', times), ('slow', slow),
                                  ('line', loading_line), ('phone', phone))}
    row('Transfer size of a first visit, as sent', median['size']['site'], median['size']['floor'], kib,
        f'≤ {SIZE_GOAL / 1024 / 1024:.1f} MiB', median['size']['site'] <= SIZE_GOAL)
    row('Navigation to the first painted main window', median['paint']['site'], median['paint']['floor'], ms,
        f'≤ {PAINT_GOAL:.2f} × floor', median['paint']['site'] <= PAINT_GOAL * median['paint']['floor'])
    row('… and to the screen reader\'s elements in the page', statistics.median(readers), median['paint']['floor'],
        ms, '', None)
    row('… over a slow line (1.6 Mbit/s, 150 ms round trips)', median['slow']['site'], median['slow']['floor'],
        seconds, f'≤ {SLOW_PAINT_GOAL / 1000:.0f} s', median['slow']['site'] <= SLOW_PAINT_GOAL)
    row('… its loading line painted', median['line']['site'], None, seconds,
        f'≤ {SLOW_LOADING_LINE_GOAL / 1000:.0f} s', median['line']['site'] <= SLOW_LOADING_LINE_GOAL)
    row(f'… on a slow phone (processor {SLOW_PHONE}× slower)', median['phone']['site'], median['phone']['floor'],
        ms, '', None)
    for name, title in (('site', 'Quorvel'), ('floor', 'The floor')):
        print()
        print(f'{title}, each file of its first visit (bytes; sent: the last visit\'s responses, headers included, '
              'and how they were encoded):')
        print()
        print('| File | Plain | gzip -9 | brotli | Sent |')
        print('|---|---|---|---|---|')
        for file, (size, encodings) in sorted(sent[name].items()):
            forms = sizes(folders[name], file) if os.path.isfile(os.path.join(folders[name], file)) else [None] * 3
            print(f'| {file} | ' + ' | '.join('—' if form is None else str(form) for form in forms) +
                  f' | {size} ({", ".join(sorted(encodings))}) |')


if __name__ == '__main__':
    main()
