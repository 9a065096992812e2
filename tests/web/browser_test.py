#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# browser_test.py --engine chromium|firefox|webkit --browser PATH [--driver PATH]
#                 --site DIR --table PROGRAM
#
# The site in one browser engine, served on 127.0.0.1: headless Chromium,
# headless Firefox, or WebKitGTK's MiniBrowser on a private Xvfb (PATH is the
# browser; for WebKit, --driver is WebKitWebDriver). Real mouse, touch and
# key events dispatched by the browser into the page, and the figures read
# back as a screen reader gets them: from Chromium's accessibility tree, and
# in the other engines from the elements Qt's accessibility layer writes
# behind the canvas, from which the browser builds its tree. The expected
# figures come from PROGRAM, the conversions compiled for this machine.
import argparse
import base64
import os
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import AgainAfterACrash, Site  # noqa: E402

SECTIONS = ['ΠΕ', 'ΤΕ', 'ΔΕ', '1βάθμια']
# The hours box, by the description that names its keys.
HOURS = 'Στο πλαίσιο των ωρών'
FIGURES = ['Χρόνια προϋπηρεσίας', 'Μήνες προϋπηρεσίας', 'Μέρες προϋπηρεσίας']
TRACK = 'Με πατημένο το ποντίκι'
PLUS = 'Πατήστε για να αυξηθούν'
CONTROL = ('Control',)
SHIFT = ('Shift',)
# The role a screen reader gets from an element of Qt's accessibility layer,
# in Chromium's words: by its own role, its input type or its tag.
ELEMENT_ROLES = {'text': 'textbox', 'range': 'slider', 'submit': 'button', 'div': 'StaticText'}
# Qt's own word for the paste of the box's menu.
PASTE = 'Επικόλληση'
# A function of visit that calls visit on each element under the page's
# #screen, through the shadow roots in which Qt keeps its windows, and returns
# what visit collected.
EVERY_ELEMENT = '''
((visit) => {
    const found = [];
    const walk = (root) => {
        for (const element of root.querySelectorAll('*')) {
            if (element.shadowRoot)
                walk(element.shadowRoot);
            visit(element, found);
        }
    };
    const screen = document.getElementById('screen');
    if (screen)
        walk(screen);
    return found;
})'''
# The windows Qt shows in the page, with their title bars' text and
# colours.
WINDOWS = EVERY_ELEMENT + '''((element, found) => {
    if (!element.classList.contains('qt-window'))
        return;
    const box = element.getBoundingClientRect();
    const title = element.querySelector('.window-name');
    const bar = element.querySelector('.title-bar');
    found.push({title: title ? title.textContent : '', x: box.x, y: box.y, width: box.width,
                height: box.height, background: getComputedStyle(element).backgroundColor,
                titleColour: bar ? getComputedStyle(bar).color : ''});
})
'''
# Every element in the accessibility containers of Qt's windows, however
# deep: its accessible name, its text, value and description.
CONTROLS = EVERY_ELEMENT + '''((element, found) => {
    if (!element.parentElement || !element.parentElement.closest('.qt-window-a11y-container'))
        return;
    const box = element.getBoundingClientRect();
    const group = element.parentElement.closest('[role="group"]');
    found.push({tag: element.tagName.toLowerCase(), type: element.type || '',
                role: element.getAttribute('role') || '', text: element.textContent,
                name: element.getAttribute('aria-label') || '', value: element.value || '',
                description: element.getAttribute('aria-description') || '', checked: !!element.checked,
                focused: element.getRootNode().activeElement === element,
                away: !!element.closest('[inert], [hidden]'),
                group: group ? group.getAttribute('aria-label') || '' : '',
                x: box.x, y: box.y, width: box.width, height: box.height});
})
'''

# Notes each sentence written into the page's live region from now on (one
# observer for the page, however often it is asked).
NEWS_LISTENER = '''(() => {
    window.quorvelNewsHeard = [];
    if (!window.quorvelNewsObserved) {
        window.quorvelNewsObserved = true;
        new MutationObserver((changes) => {
            for (const change of changes)
                for (const node of change.addedNodes)
                    window.quorvelNewsHeard.push(node.textContent);
        }).observe(document.getElementById('announcer'), {childList: true});
    }
    return true;
})()'''
# The page's live region, as a screen reader finds it.
NEWS_REGION = '''(() => {
    const region = document.getElementById('announcer');
    const box = region.getBoundingClientRect();
    return {live: region.getAttribute('aria-live'), atomic: region.getAttribute('aria-atomic'),
            lang: region.getAttribute('lang'), hidden: region.hidden || getComputedStyle(region).display === 'none',
            visible: box.width > 1 || box.height > 1};
})()'''
# Presses the close button in the formula window's title bar.
CLOSE_FORMULA = EVERY_ELEMENT + '''((element, found) => {
    const title = element.querySelector && element.classList.contains('qt-window')
        && element.querySelector('.window-name');
    if (found.length === 0 && title && title.textContent === 'Τύπος υπολογισμού') {
        const buttons = element.querySelectorAll('.title-bar .image-button.action-button');
        buttons[buttons.length - 1].click();
        found.push(true);
    }
}).length > 0'''
STEP_WORD = EVERY_ELEMENT + '''((element, found) => {
    if (found.length === 0 && element.type === 'range' && element.getAttribute('aria-label') === '%s') {
        element.%s();
        element.dispatchEvent(new Event('input', {bubbles: true}));
        found.push(true);
    }
}).length > 0'''
# The names a screen reader finds for the controls, by their role.
NAMED_CONTROLS = [('radio', 'ΠΕ'), ('radio', 'ΤΕ'), ('radio', 'ΔΕ'), ('radio', '1βάθμια'),
                  ('checkbox', 'Αυτόματα'), ('textbox', 'Διδακτικές ώρες'), ('button', 'Υπολογισμός'),
                  ('button', 'Πατήστε για να μειωθούν οι διδακτικές ώρες κατά μία ώρα'), ('button', PLUS + ' οι διδακτικές ώρες κατά μία ώρα'),
                  ('button', 'Πατήστε στο εικονίδιο για να εμφανιστεί ο τύπος υπολογισμού'),
                  ('button', 'Πληροφορίες για το πρόγραμμα'), ('group', 'Κλάδος')]

# Draws the picture of a data: URL, source, on a canvas of its size: the
# start of a script that reads its pixels.
DRAWN_PICTURE = '''
    const picture = new Image();
    picture.src = source;
    await picture.decode();
    const canvas = document.createElement('canvas');
    canvas.width = picture.naturalWidth;
    canvas.height = picture.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
'''
# The most a pixel in a square of the picture (a data: URL of the page's
# screenshot) differs from the square's corner, the background, in WCAG's
# contrast: how well an indicator drawn there stands out.
EDGE_CONTRAST = '''(async (source, x, y, size) => {''' + DRAWN_PICTURE + '''    const ratio = picture.naturalWidth / innerWidth;
    const side = Math.round(size * ratio);
    const pixels = context.getImageData(Math.round(x * ratio), Math.round(y * ratio), side, side).data;
    const luminance = (at) => [0, 1, 2].map((channel) => {
        const value = pixels[at + channel] / 255;
        return value <= 0.04045 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
    }).reduce((sum, value, channel) => sum + [0.2126, 0.7152, 0.0722][channel] * value, 0);
    const background = luminance(0);
    let most = 1;
    for (let at = 0; at < pixels.length; at += 4) {
        const shade = luminance(at);
        most = Math.max(most, (Math.max(shade, background) + 0.05) / (Math.min(shade, background) + 0.05));
    }
    return most;
})'''

options = None
conversions = {}


def sentence(hours, service):
    """The sentence the program says after writing hours that show service."""
    counted = [f'{figure} {one if figure == 1 else many}' for figure, one, many in
               zip(service, ('χρόνος', 'μήνας', 'μέρα'), ('χρόνια', 'μήνες', 'μέρες'))]
    return f'{hours} ώρες: ' + ', '.join(counted)


def read_conversions(program):
    """section index, hours -> (years, months, days), from the machine's build."""
    table = {}
    output = subprocess.run([program], check=True, capture_output=True, text=True).stdout
    for line in output.splitlines():
        match = re.fullmatch(r'(\d) (\d+): (\d+) (\d+) (\d+)', line)
        if match:
            section, hours, *service = map(int, match.groups())
            table[section, hours] = tuple(service)
    return table


def luminance(colour):
    """The relative luminance of a CSS rgb() colour, as WCAG measures it."""
    channels = [int(part) / 255 for part in re.findall(r'\d+', colour)[:3]]
    linear = [value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4 for value in channels]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(one, other):
    lighter, darker = sorted((luminance(one), luminance(other)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class Page:
    """The program's page in one browser, as its user and screen reader meet it."""

    def __init__(self, browser, url):
        self.browser = browser
        self.url = url

    def open(self, width=800, height=600, ratio=1, phone=False):
        self.browser.open(self.url, width, height, ratio, phone)
        # The controls are there for a screen reader from the first frame,
        # with nothing to switch on first.
        self.browser.wait_for(lambda: len(self.choices()) == len(SECTIONS), 'the accessible controls', 120)

    # What only Chromium's DevTools protocol can ask of the browser: the
    # tests that need it skip elsewhere (BrowserTest.devtools).

    def prefer_dark(self, dark=True):
        """The browser's colour scheme, as the system's dark preference sets it."""
        self.browser.send('Emulation.setEmulatedMedia', features=[
            {'name': 'prefers-color-scheme', 'value': 'dark' if dark else 'light'}])

    def allow_clipboard(self):
        """Reading and writing the clipboard allowed without asking."""
        self.browser.allow_clipboard(self.url.rstrip('/'))

    def refuse_clipboard_read(self):
        """Reading the clipboard refused, as a user answers the browser's
        question; writing still allowed."""
        self.browser.send('Browser.setPermission', origin=self.url.rstrip('/'),
                          permission={'name': 'clipboard-read'}, setting='denied')

    def set_clipboard(self, text):
        self.browser.evaluate(f'navigator.clipboard.writeText({text!r})')

    def screenshot(self):
        """The page as shown, as a data: URL."""
        return 'data:image/png;base64,' + base64.b64encode(self.browser.screenshot()).decode()

    def nodes(self):
        """What the page gives a screen reader, each with its role, name,
        value and description: Chromium's accessibility tree; elsewhere the
        elements behind it, each with its kind as its role."""
        if 'accessibility tree' not in self.browser.lacks:
            return self.browser.accessibility_nodes()
        return [{'role': ELEMENT_ROLES.get(control['role'] or control['type'] or control['tag'], control['role']
                                           or control['type'] or control['tag']),
                 **{field: control[field] for field in ('value', 'description', 'checked', 'focused', 'group')},
                 'name': control['name'] or control['text']} for control in self.controls() if not control['away']]

    def controls(self):
        """The elements Qt's accessibility layer keeps behind the windows, each
        with the text Qt gave it and where it lies (Qt puts each over its
        widget): what the tests aim their clicks and touches at."""
        return self.browser.evaluate(CONTROLS)

    def control(self, text):
        for control in self.controls():
            if any(field.startswith(text) for field in (control['text'], control['name'], control['description'])):
                return control
        return None

    def window(self, title):
        """Where the window of that title lies in the page, or None while
        the page shows none."""
        for window in self.browser.evaluate(WINDOWS):
            if window['title'] == title:
                return window
        return None

    def choices(self):
        """The section choices from left to right, as they show."""
        radios = [control for control in self.controls() if control['type'] == 'radio']
        return sorted(radios, key=lambda control: control['x'])

    def choose(self, index):
        """Clicks the choice of section index (1 to 4)."""
        choice = self.choices()[index - 1]
        self.click(choice['x'] + 8, choice['y'] + choice['height'] / 2)

    def centre(self, text):
        control = self.browser.wait_for(lambda: self.control(text), f'the control {text}')
        return control['x'] + control['width'] / 2, control['y'] + control['height'] / 2

    def box(self, text):
        control = self.browser.wait_for(lambda: self.control(text), f'the control {text}')
        return control['x'], control['y'], control['x'] + control['width'], control['y'] + control['height']

    def node(self, text):
        """The first node of the accessibility tree whose name, value or
        description starts with text."""
        for node in self.nodes():
            if any(node[field].startswith(text) for field in ('name', 'value', 'description')):
                return node
        return None

    def text_of(self, prefix):
        node = self.node(prefix)
        return None if node is None else next(node[field] for field in ('name', 'value', 'description')
                                              if node[field].startswith(prefix))

    def figures(self):
        """The three figures as a screen reader reads them; None before any."""
        shown = []
        for meaning in FIGURES:
            text = self.text_of(meaning) or ''
            match = re.search(r':\s*(\d+)$', text)
            shown.append(int(match.group(1)) if match else None)
        return tuple(shown)

    def focused(self):
        """The role and name of what has the focus, for a screen reader."""
        node = next((node for node in self.nodes() if node['focused'] and node['role'] != 'RootWebArea'), None)
        return None if node is None else (node['role'], node['name'])

    def hours(self):
        """The hours box's value, as a screen reader reads it."""
        return next(node['value'] for node in self.nodes()
                    if node['role'] == 'textbox' and node['name'] == 'Διδακτικές ώρες')

    def listen(self):
        """From now on, notes each sentence the program says in the page's
        live region."""
        self.browser.evaluate(NEWS_LISTENER)

    def news(self):
        """The sentences said since listen(), in order."""
        return self.browser.evaluate('window.quorvelNewsHeard')

    def step_word(self, word, direction):
        """Steps a word's slider by one, up (1) or down (-1), as a screen
        reader's increase and decrease do: the element's value moved, and its
        input event."""
        self.browser.evaluate(STEP_WORD % (word, 'stepUp' if direction > 0 else 'stepDown'))

    # Real input, dispatched by the browser.
    def click(self, x, y, button='left'):
        self.browser.click(x, y, button)

    def key(self, name, modifiers=()):
        self.browser.key(name, modifiers)

    def type(self, text):
        self.browser.type(text)

    def tap(self, x, y):
        self.browser.touch('start', x, y)
        self.browser.touch('end')

    def hold(self, x, y):
        """A finger held still, twice as long as the press and hold a menu
        waits for."""
        self.browser.touch('start', x, y)
        time.sleep(1.6)
        self.browser.touch('end')

    def wait_figures(self, expected, what):
        return self.browser.wait_for(lambda: self.figures() == expected, f'{what}: {expected}, '
                                     f'while the page shows {self.figures()}', 20)

    def enter_hours(self, hours):
        """Clicks into the hours box, empties it and types hours."""
        self.click(*self.centre(HOURS))
        self.key('End')
        for _ in range(6):
            self.key('Backspace')
        self.browser.type(hours)


class BrowserTest(AgainAfterACrash, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(options.site)
        cls.browser = start_browser(options.engine, options.browser, options.driver)
        cls.page = Page(cls.browser, cls.site.url)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.site.stop()

    def setUp(self):
        self.page.open()

    def devtools(self, what):
        """Skips the test in an engine whose driver has no way to ask for what
        (only Chromium's DevTools protocol has)."""
        if not hasattr(self.browser, 'send'):
            self.skipTest(f'{what}: only through DevTools, in Chromium')

    def test_controls_and_figures_have_names(self):
        # What a screen reader finds in the page (in Chromium's tree; in the
        # other engines, in the elements their trees are made of): every
        # control by its role and name, the sections in their group with the
        # chosen one checked, the hours as the box's and the track's value,
        # the figures with their meaning, the words as sliders of the
        # figures; and no field without a name.
        page = self.page
        page.choose(2)
        page.enter_hours('12345')
        service = conversions[2, 12345]
        page.wait_figures(service, '12345 hours in ΤΕ')
        nodes = page.nodes()
        found = {(node['role'], node['name']): node for node in nodes}
        for role, name in NAMED_CONTROLS:
            with self.subTest(control=name):
                self.assertIn((role, name), found)
        for index, section in enumerate(SECTIONS, 1):
            with self.subTest(section=section):
                self.assertEqual(found['radio', section]['checked'], index == 2)
                self.assertEqual(found['radio', section]['group'], 'Κλάδος')
        self.assertTrue(found['checkbox', 'Αυτόματα']['checked'])
        self.assertEqual(found['textbox', 'Διδακτικές ώρες']['value'], '12345')
        track = next(node for node in nodes if node['role'] == 'slider' and node['name'].startswith(TRACK))
        self.assertEqual(track['value'], '12345')
        for meaning, word, figure in zip(FIGURES, ('χρόνια', 'μήνες', 'μέρες'), service):
            with self.subTest(figure=meaning):
                self.assertEqual(page.text_of(meaning), f'{meaning}: {figure}')
                self.assertEqual(found['slider', word]['value'], str(figure))
                self.assertTrue(found['slider', word]['description'].startswith('Με πατημένο'))
        self.assertEqual([node for node in nodes if node['role'] == 'textbox' and not node['name']], [])
        self.assertEqual(self.browser.evaluate(NEWS_REGION),
                         {'live': 'polite', 'atomic': 'true', 'lang': 'el', 'hidden': False, 'visible': False})

    def test_a_screen_reader_walks_and_hears_the_page(self):
        # The page takes no focus as it loads: the keys a screen reader's
        # user presses go where the desktop's Tab order goes, from ΠΕ, and
        # each result is said once in the page's live region, at the moments
        # it is said on the desktop; a word steps as a screen reader's swipe
        # steps a slider.
        page = self.page
        if not self.browser.evaluate('document.hasFocus()'):
            # Headless Firefox never gives a page the system's focus, so no
            # focus event reaches the controls: its Orca run walks them.
            self.skipTest('the page never has the focus in this browser')
        page.listen()
        self.assertIsNone(page.focused())
        for keys, focused, said in [
                (('key', 'Tab'), ('radio', 'ΠΕ'), []),
                (('type', ' '), ('radio', 'ΠΕ'), ['0 χρόνια, 0 μήνες, 0 μέρες']),
                (('key', 'Tab'), ('textbox', 'Διδακτικές ώρες'), []),
                (('type', '12345'), ('textbox', 'Διδακτικές ώρες'), ['11 χρόνια, 9 μήνες, 2 μέρες']),
                (('key', 'ArrowUp'), ('textbox', 'Διδακτικές ώρες'), ['12346 ώρες']),
                (('key', 'Tab'), ('checkbox', 'Αυτόματα'), []),
                (('key', 'Tab', SHIFT), ('textbox', 'Διδακτικές ώρες'), []),
                (('key', 'Tab', SHIFT), ('radio', 'ΠΕ'), [])]:
            with self.subTest(keys=keys):
                before = len(page.news())
                getattr(page, keys[0])(*keys[1:])
                self.browser.wait_for(lambda: page.focused() == focused, f'{focused}, while {page.focused()} has it')
                if said:
                    # The last sentence of a typed number is its result; a
                    # step's starts with the hours written.
                    heard = self.browser.wait_for(
                        lambda: page.news()[before:] if page.news()[before:][-1:] and
                        page.news()[before:][-1].startswith(said[0]) else None, f'{said} said, not {page.news()}', 20)
                    self.assertEqual(heard.count(heard[-1]), 1, heard)
        # A screen reader's swipe up on "μήνες": a month more, said.
        years, months, days = page.figures()
        before = len(page.news())
        page.step_word('μήνες', 1)
        page.wait_figures((years, months + 1, days), 'μήνες stepped up')
        hours = page.hours()
        self.assertEqual(self.browser.wait_for(lambda: page.news()[before:], 'the step said', 20),
                         [sentence(hours, (years, months + 1, days))])

    def test_section_table_edges(self):
        # The first and last hours of each section, a fraction that shows as
        # 25 days without a carry, and the ceiling: typed, as a user types.
        cases = []
        for index in range(1, 5):
            near_month = next(h for h in range(1, 200) if conversions[index, h][2] == 25)
            for hours in (0, 1, near_month, near_month + 1, 12345, 99998, 99999):
                cases.append((index, hours))
        for index, hours in cases:
            with self.subTest(section=SECTIONS[index - 1], hours=hours):
                self.page.choose(index)
                self.page.enter_hours(str(hours))
                self.page.wait_figures(conversions[index, hours], f'{hours} hours in {SECTIONS[index - 1]}')

    def test_keys_step_the_hours_and_the_service(self):
        # The desktop's keys in the hours box. In ΠΕ every service converts
        # to hours and back to itself, so each key moves one figure by one.
        # (Ctrl+Page Up and Down switch the browser's tabs and never reach
        # the page: Shift+Page Up and Down step the years there.)
        page = self.page
        page.choose(1)
        page.enter_hours('100')
        page.wait_figures(conversions[1, 100], 'typed')
        page.key('ArrowUp')
        page.wait_figures(conversions[1, 101], 'Up, an hour more')
        years, months, days = conversions[1, 101]
        for key, modifiers, service, what in [
                ('PageUp', (), (years, months + 1, days), 'Page Up, a month more'),
                ('ArrowUp', CONTROL, (years, months + 1, days + 1), 'Ctrl+Up, a day more'),
                ('ArrowDown', CONTROL, (years, months + 1, days), 'Ctrl+Down, a day less'),
                ('PageDown', (), (years, months, days), 'Page Down, a month less'),
                ('PageUp', SHIFT, (years + 1, months, days), 'Shift+Page Up, a year more'),
                ('PageDown', SHIFT, (years, months, days), 'Shift+Page Down, a year less')]:
            page.key(key, modifiers)
            page.wait_figures(service, what)

    def test_touch(self):
        if 'touch' in self.browser.lacks:
            self.skipTest(self.browser.lacks['touch'])
        page = self.page
        browser = self.browser
        page.open(390, 700, 3, phone=True)
        page.choose(1)
        page.enter_hours('0')
        page.wait_figures((0, 0, 0), 'no hours')
        # A finger held near the track's right end: the hours climb by the
        # step there, more than a month of them in a second, and stop when it
        # lifts. (The figures are told once the finger is up.)
        left, top, right, bottom = page.box(TRACK)
        middle = (top + bottom) / 2
        browser.touch('start', right - 10, middle)
        time.sleep(1.0)
        browser.touch('end')
        raised = self.browser.wait_for(lambda: page.figures()[1] and page.figures(), 'the hours raised by the finger')
        time.sleep(1.0)
        self.assertEqual(page.figures(), raised, 'the hours went on after the finger lifted')
        # Near the left end they fall.
        browser.touch('start', left + 10, middle)
        time.sleep(0.3)
        browser.touch('end')
        self.browser.wait_for(lambda: page.figures() < raised, 'the hours lowered by the finger')
        # A tap on "+" is one hour more.
        page.enter_hours('86')
        page.wait_figures(conversions[1, 86], 'typed')
        browser.touch('start', *page.centre(PLUS))
        browser.touch('end')
        page.wait_figures(conversions[1, 87], 'a tap on +')
        # A finger dragged 12 pixels right on "μήνες": three months more.
        years, months, days = conversions[1, 87]
        x, y = page.centre('μήνες')
        browser.touch('start', x, y)
        for step in range(1, 13):
            browser.touch('move', x + step, y)
        browser.touch('end')
        page.wait_figures((years, months + 3, days), "three months more after the finger's drag")

    def test_word_dragged_with_the_mouse(self):
        page = self.page
        page.choose(1)
        page.enter_hours('500')
        years, months, days = conversions[1, 500]
        page.wait_figures((years, months, days), 'typed')
        # Each 4 pixels (60 twips) of travel to the right is a month more.
        x, y = page.centre('μήνες')
        browser = self.browser
        browser.mouse('move', x, y)
        browser.mouse('press', x, y)
        page.listen()
        for step in range(1, 13):
            browser.mouse('move', x + step, y)
        # While the mouse holds the word, nothing is said.
        self.assertEqual(page.news(), [])
        browser.mouse('release', x + 12, y)
        self.browser.wait_for(lambda: page.figures()[:2] == (years, months + 3), 'three months more after the drag')
        # Once it is let go, the hours written and the service, once.
        hours = page.hours()
        self.assertEqual(self.browser.wait_for(page.news, 'the drag said', 20), [sentence(hours, page.figures())])
        # The track held right of its centre, then let go: the hours climb,
        # and are said once it is let go.
        left, top, right, bottom = page.box(TRACK)
        page.listen()
        browser.mouse('move', right - 20, (top + bottom) / 2)
        browser.mouse('press', right - 20, (top + bottom) / 2)
        self.browser.wait_for(lambda: page.hours() != hours, 'the hours climbing')
        self.assertEqual(page.news(), [])
        browser.mouse('release', right - 20, (top + bottom) / 2)
        said = self.browser.wait_for(page.news, 'the track let go said', 20)
        self.assertEqual(said, [sentence(page.hours(), page.figures())])

    def test_formula_and_about_windows(self):
        page = self.page
        # Wide enough for the formula window beside the main window.
        page.open(1024, 700)
        page.choose(1)
        page.enter_hours('100')
        page.wait_figures(conversions[1, 100], 'typed')
        # F1: the formula window, beside the main window and inside the page.
        page.key('F1')
        formula = self.browser.wait_for(lambda: page.window('Τύπος υπολογισμού'), 'the formula window')
        main = page.window(options.product)
        width, height = self.browser.evaluate('[innerWidth, innerHeight]')
        # Qt's frame for the page draws a border of 4 pixels outside what
        # the window reports as its frame, which the rule keeps in the page.
        border = 4
        self.assertTrue(-border <= formula['x'] and formula['x'] + formula['width'] <= width + border
                        and -border <= formula['y'] and formula['y'] + formula['height'] <= height + border, formula)
        self.assertTrue(formula['x'] >= main['x'] + main['width'] or formula['x'] + formula['width'] <= main['x']
                        or formula['y'] >= main['y'] + main['height'], (formula, main))
        # F2: the about window, modal: a click on the main window changes
        # nothing until it is closed with Escape.
        page.click(main['x'] + 20, main['y'] + 10)
        page.key('F2')
        self.browser.wait_for(lambda: page.window('Πληροφορίες'), 'the about window')
        # A screen reader finds the about window's links as links, and
        # nothing of the main window while the about window is open.
        names = {(node['role'], node['name']) for node in page.nodes()}
        self.assertLessEqual({('link', 'quorvel@example.org'), ('link', 'https://quorvel.example.org/')}, names)
        self.assertNotIn(('radio', 'ΠΕ'), names)
        page.choose(2)
        page.key('Escape')
        self.browser.wait_for(lambda: not page.window('Πληροφορίες'), 'the about window closed')
        self.assertEqual(page.figures(), conversions[1, 100])
        # Closed, neither it nor the formula window leaves anything behind.
        self.browser.evaluate(CLOSE_FORMULA)
        self.browser.wait_for(lambda: not page.window('Τύπος υπολογισμού'), 'the formula window closed')
        left = [node for node in page.nodes() if node['name'].startswith(('quorvel@', 'https://', 'Υποχρεωτικό'))]
        self.assertEqual(left, [])
        page.choose(2)
        page.wait_figures(conversions[2, 100], 'ΤΕ chosen once the about window is closed')
        # Again, for the web link's menu, from the mouse, then the keys: its
        # second item copies the address onto the browser's clipboard. (Last,
        # as WebKitGTK's driver leaves the right button held in the page.)
        page.key('F2')
        self.browser.wait_for(lambda: page.window('Πληροφορίες'), 'the about window again')
        self.browser.allow_clipboard(self.site.url.rstrip('/'))
        self.browser.evaluate("navigator.clipboard.writeText('')")
        address = next(control['name'] for control in page.controls() if control['name'].startswith('https://'))
        x, y = page.centre(address)
        shown = len(self.browser.evaluate(WINDOWS))
        page.click(x, y, 'right')
        self.browser.wait_for(lambda: len(self.browser.evaluate(WINDOWS)) > shown, 'the link\'s menu')
        page.key('ArrowDown')
        page.key('ArrowDown')
        page.key('Enter')
        self.assertEqual(self.browser.wait_for(lambda: self.browser.evaluate('navigator.clipboard.readText()'),
                                               'the address on the clipboard', 20), address)
        page.key('Escape')
        self.browser.wait_for(lambda: not page.window('Πληροφορίες'), 'the about window closed again')

    def test_menu_pastes_what_the_clipboard_holds_now(self):
        # The box's menu pastes the clipboard as it is when the user asks,
        # read through the browser, after the page saw another text pasted
        # with Ctrl+V; where the browser refuses, nothing is pasted, and the
        # user and a screen reader are told.
        self.devtools('granting or refusing the clipboard to the page')
        page = self.page
        self.addCleanup(self.browser.send, 'Browser.resetPermissions')
        for pointer, read_allowed in [('mouse', True), ('finger', True), ('mouse', False)]:
            with self.subTest(pointer=pointer, read_allowed=read_allowed):
                page.open(390, 700, 3, phone=True) if pointer == 'finger' else page.open()
                page.allow_clipboard()
                page.set_clipboard('777')
                page.choose(1)
                page.click(*page.centre(HOURS))
                page.key('v', CONTROL)
                page.wait_figures(conversions[1, 777], 'pasted with Ctrl+V')
                page.enter_hours('')
                page.set_clipboard('98765')
                if not read_allowed:
                    page.refuse_clipboard_read()
                shown = len(self.browser.evaluate(WINDOWS))
                if pointer == 'finger':
                    page.hold(*page.centre(HOURS))
                else:
                    page.click(*page.centre(HOURS), 'right')
                self.browser.wait_for(lambda: len(self.browser.evaluate(WINDOWS)) > shown, "the box's menu")
                paste = page.centre(PASTE)
                page.listen()
                page.tap(*paste) if pointer == 'finger' else page.click(*paste)
                if read_allowed:
                    page.wait_figures(conversions[1, 98765], "pasted from the box's menu")
                    continue
                # Said once through the live region; shown in a tool tip, a
                # window of its own just under the box once the menu is gone
                # (Qt gives a tool tip's window nothing a screen reader reads).
                self.assertEqual(len(self.browser.wait_for(page.news, 'the refusal said')), 1)
                left, _, right, bottom = page.box(HOURS)
                self.browser.wait_for(lambda: [tip for tip in self.browser.evaluate(WINDOWS)[shown:]
                                               if not tip['title'] and bottom <= tip['y'] <= bottom + 40
                                               and tip['x'] < right and left < tip['x'] + tip['width']],
                                      'the refusal shown under the box')
                self.assertEqual(page.control(HOURS)['value'], '')

    def test_links_by_touch(self):
        # A finger's tap on a link opens it; a finger held on it offers its
        # menu, whose copy leaves the address on the clipboard.
        if 'touch' in self.browser.lacks:
            self.skipTest(self.browser.lacks['touch'])
        page = self.page
        page.open(390, 700, 3, phone=True)
        page.allow_clipboard()
        page.set_clipboard('')
        self.browser.evaluate("(window.opened = [], window.open = (url) => { opened.push(url); return null; }, 0)")
        page.tap(*page.centre('Πληροφορίες για το πρόγραμμα'))
        self.browser.wait_for(lambda: page.window('Πληροφορίες'), 'the about window')
        address = next(control['name'] for control in page.controls() if control['name'].startswith('https://'))
        shown = len(self.browser.evaluate(WINDOWS))
        page.hold(*page.centre(address))
        self.browser.wait_for(lambda: len(self.browser.evaluate(WINDOWS)) > shown, "the link's menu")
        self.assertEqual(self.browser.evaluate('opened'), [])
        page.tap(*page.centre('Αντιγραφή διεύθυνσης'))
        self.assertEqual(self.browser.wait_for(lambda: self.browser.evaluate('navigator.clipboard.readText()'),
                                               'the address on the clipboard', 20), address)
        self.browser.wait_for(lambda: len(self.browser.evaluate(WINDOWS)) == shown, 'the menu closed')
        page.tap(*page.centre(address))
        self.assertEqual(self.browser.wait_for(lambda: self.browser.evaluate('opened'), 'the link opened'),
                         [address])

    def test_dark(self):
        # With the system's dark preference the windows turn dark, their
        # title bars with them, and an unchecked choice still shows its edge.
        self.devtools("the system's dark preference")
        page = self.page
        page.open(800, 600)
        self.addCleanup(page.prefer_dark, False)
        page.prefer_dark()
        main = self.browser.wait_for(lambda: (lambda window: window if luminance(window['background']) < 0.2 else None)(
            page.window(options.product)), 'a dark title bar')
        self.assertGreaterEqual(contrast(main['titleColour'], main['background']), 7)
        for choice in page.choices():
            with self.subTest(choice=choice['name']):
                # The indicator, at the choice's left, as high as it.
                edge = self.browser.evaluate(EDGE_CONTRAST + f'({page.screenshot()!r}, {choice["x"]}, {choice["y"]}, '
                                             f'{0.8 * choice["height"]})')
                self.assertGreaterEqual(edge, 3)

    def test_page_opens_again_without_the_network(self):
        page = self.page
        # The service worker keeps the files once the page has run.
        self.browser.wait_for(lambda: self.browser.evaluate(
            'navigator.serviceWorker.ready.then(r => !!r.active)'), 'the service worker')
        self.browser.wait_for(lambda: self.browser.evaluate(
            "caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))"
            ".then(l => l.flat().some(r => r.url.endsWith('.wasm')))"), 'the program kept')
        self.site.stop()
        try:
            page.open()
            page.choose(4)
            page.enter_hours('500')
            page.wait_figures(conversions[4, 500], 'offline, 500 hours in 1βάθμια')
        finally:
            type(self).site = Site(options.site, self.site.port)


def start_browser(engine, browser, driver=None):
    """The browser of an engine: its program, and WebKit's driver."""
    # Each engine's module is loaded only for its own run: WebKit's needs no
    # python3-websocket.
    if engine == 'chromium':
        from cdp import Chromium
        return Chromium(browser)
    if engine == 'firefox':
        from bidi import Firefox
        return Firefox(browser)
    from webdriver import WebKit
    return WebKit(driver, browser)


def main():
    global options, conversions
    parser = argparse.ArgumentParser()
    parser.add_argument('--engine', choices=['chromium', 'firefox', 'webkit'], default='chromium')
    parser.add_argument('--browser', required=True)
    parser.add_argument('--driver', help="WebKitWebDriver, for --engine webkit")
    parser.add_argument('--site', required=True)
    parser.add_argument('--table', required=True)
    parser.add_argument('--product', default='Quorvel')
    options, rest = parser.parse_known_args()
    conversions = read_conversions(options.table)
    unittest.main(argv=[sys.argv[0], '-v', *rest])


if __name__ == '__main__':
    main()
