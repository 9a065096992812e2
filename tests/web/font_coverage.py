#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# font_coverage.py --fonts FACE.ttf... --sources FILE... --translations FILE.ts...
#
# The page brings its fonts cut to the characters the program can show, and
# its Qt has none of its own: a character a cut face lacks is drawn as a box,
# or in another face that measures differently. Every face the page brings
# must hold every character of every text the program can show: each string
# of its sources (captions, tooltips, the about window's texts and links,
# the spoken sentences) and each of Qt's texts as the program translates them
# (context menus, standard buttons).
import argparse
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree

from fontTools.ttLib import TTFont

options = None

# A C++ string literal's body; escapes name characters the program types or
# compares, not ones it draws.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r'\\.')


def source_texts(path):
    with open(path, encoding='utf-8') as file:
        return [ESCAPE.sub('', match.group(1)) for match in LITERAL.finditer(file.read())]


def translated_texts(path):
    return [element.text or '' for element in ElementTree.parse(path).getroot().iter('translation')]


def missing(face, texts):
    """The characters of texts the face lacks, each with the first text it is
    in."""
    mapped = TTFont(face).getBestCmap()
    lacked = {}
    for where, text in texts:
        for character in text:
            if ord(character) >= 0x20 and ord(character) not in mapped:
                lacked.setdefault(character, where)
    return lacked


class FontCoverageTest(unittest.TestCase):
    def test_every_face_holds_every_text(self):
        texts = [(path, text) for path in options.sources for text in source_texts(path)]
        texts += [(path, text) for path in options.translations for text in translated_texts(path)]
        # The hours and the service, as the program writes them.
        texts.append(('numbers', '0123456789'))
        # Too few texts found would pass any face.
        self.assertGreater(sum(any(0x370 <= ord(c) < 0x400 for c in text) for _, text in texts), 20)
        for face in options.fonts:
            with self.subTest(face=face):
                lacked = missing(face, texts)
                self.assertEqual({}, {f'U+{ord(c):04X} {c}': where for c, where in lacked.items()})


def main():
    global options
    parser = argparse.ArgumentParser()
    parser.add_argument('--fonts', nargs='+', required=True)
    parser.add_argument('--sources', nargs='+', required=True)
    parser.add_argument('--translations', nargs='+', required=True)
    options, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == '__main__':
    main()
