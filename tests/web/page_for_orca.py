#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# page_for_orca.py --chromium PATH --site DIR
#
# The site served on 127.0.0.1 and opened in Chromium, headed, as an app
# window (no address bar to take the first focus), with its accessibility
# tree given to AT-SPI, for a screen reader on the same display to read
# (tests/support/under-orca.sh runs this). Once the program in the page has
# made its controls, it creates the file $UNDER_ORCA_READY. Runs until it is
# stopped.
import argparse
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Site  # noqa: E402

# Whether the controls of the main window are in the page: the section
# choices, through the shadow roots in which Qt keeps its windows.
CONTROLS_MADE = '''
(() => {
    const radios = (root) => {
        let found = 0;
        for (const element of root.querySelectorAll('*')) {
            if (element.shadowRoot)
                found += radios(element.shadowRoot);
            if (element.type === 'radio')
                ++found;
        }
        return found;
    };
    return radios(document) === 4;
})()
'''


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--chromium', required=True)
    parser.add_argument('--site', required=True)
    options = parser.parse_args()
    site = Site(options.site)
    browser = Browser(options.chromium, app=site.url,
                      extra=['--force-renderer-accessibility'])
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        browser.wait_for(lambda: browser.evaluate(CONTROLS_MADE), 'the main window\'s controls', 120)
        ready = os.environ.get('UNDER_ORCA_READY')
        if ready:
            open(ready, 'w').close()
        while browser.process.poll() is None:
            time.sleep(0.5)
    finally:
        browser.close()
        site.stop()


if __name__ == '__main__':
    main()
