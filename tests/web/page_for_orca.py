#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# page_for_orca.py --browser chromium|firefox|webkit --binary PATH --site DIR
#
# The site served on 127.0.0.1 and opened in a real browser on the display,
# with no address bar to take the first focus (Chromium's app window,
# Firefox's kiosk, WebKitGTK's MiniBrowser full screen), its accessibility
# tree given to AT-SPI for a screen reader on the same display to read
# (tests/support/under-orca.sh runs this). Once the program's controls are on
# the accessibility bus, it creates the file $UNDER_ORCA_READY. Runs until
# it is stopped.
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from siteserver import Site  # noqa: E402


def radio_named(obj, name, depth=0):
    """Whether a radio button of that name is below obj on the bus."""
    if obj is None or depth > 40:
        return False
    try:
        if obj.get_role() == Atspi.Role.RADIO_BUTTON and obj.get_name() == name:
            return True
        return any(radio_named(obj.get_child_at_index(index), name, depth + 1)
                   for index in range(obj.get_child_count()))
    except gi.repository.GLib.Error:  # an object that went away meanwhile
        return False


def controls_on_the_bus():
    desktop = Atspi.get_desktop(0)
    return any(radio_named(desktop.get_child_at_index(index), 'ΠΕ') for index in range(desktop.get_child_count()))


def command(browser, binary, url, profile):
    if browser == 'chromium':
        # A Greek page in an English browser: no offer to translate it, whose
        # bubble would take the Tab key (the switch alone does not hold it).
        os.makedirs(os.path.join(profile, 'Default'))
        with open(os.path.join(profile, 'Default', 'Preferences'), 'w', encoding='utf-8') as prefs:
            prefs.write('{"translate": {"enabled": false}}')
        return [binary, '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-default-apps', '--disable-extensions',
                '--mute-audio', f'--user-data-dir={profile}', '--force-renderer-accessibility',
                '--disable-features=Translate,TranslateUI',
                '--window-size=1024,768', f'--app={url}']
    if browser == 'firefox':
        with open(os.path.join(profile, 'user.js'), 'w', encoding='utf-8') as prefs:
            for name, value in [('browser.shell.checkDefaultBrowser', 'false'),
                                ('browser.aboutwelcome.enabled', 'false'),
                                ('datareporting.policy.dataSubmissionEnabled', 'false'),
                                ('toolkit.telemetry.reportingpolicy.firstRun', 'false'),
                                ('app.update.disabledForTesting', 'true'),
                                ('browser.startup.homepage_override.mstone', '"ignore"')]:
                prefs.write(f'user_pref("{name}", {value});\n')
        return [binary, '--no-remote', '--new-instance', '--profile', profile, '--kiosk', url]
    return [binary, '--full-screen', f'--profile-dir={profile}', url]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--browser', choices=('chromium', 'firefox', 'webkit'), default='chromium')
    parser.add_argument('--binary', required=True)
    parser.add_argument('--site', required=True)
    options = parser.parse_args()
    site = Site(options.site)
    profile = tempfile.mkdtemp(prefix='quorvel-orca-browser-')
    environment = dict(os.environ, GNOME_ACCESSIBILITY='1', MOZ_ENABLE_ACCESSIBILITY='1',
                       WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS='1')
    def start():
        return subprocess.Popen(command(options.browser, options.binary, site.url, profile), env=environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    process = start()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        # WebKitGTK's page process now and then dies as the page starts (the
        # browser tests see it too): the browser starts once more, and says
        # so. A page that never shows its controls still fails.
        deadline, again = time.monotonic() + 180, time.monotonic() + 25
        while not controls_on_the_bus():
            if time.monotonic() > deadline or process.poll() is not None:
                sys.exit('the program\'s controls never reached the accessibility bus')
            if options.browser == 'webkit' and again and time.monotonic() > again:
                print('the page showed no controls in 25 s; once more in a new browser', file=sys.stderr)
                again = None
                process.terminate()
                process.wait(timeout=20)
                shutil.rmtree(profile, ignore_errors=True)
                os.makedirs(profile)
                process = start()
            time.sleep(0.5)
        ready = os.environ.get('UNDER_ORCA_READY')
        if ready:
            open(ready, 'w').close()
        while process.poll() is None:
            time.sleep(0.5)
    finally:
        process.terminate()
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            process.kill()
        shutil.rmtree(profile, ignore_errors=True)
        site.stop()


if __name__ == '__main__':
    main()
