#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# cut-font.py SOURCE.ttf OUTPUT.ttf [FAMILY]
#
# Cuts a font down to the characters the program can show (Latin, Greek, the
# punctuation of both), without hinting, which Qt does not use in the page.
# Glyph shapes, advance widths and kerning stay as they are, so text measures
# and draws as in the whole font. With FAMILY, the cut font is renamed to it:
# the SIL Open Font License reserves the name Liberation for the unmodified
# fonts, so the cut Liberation Sans is Quorvel Sans. (DejaVu's licence asks
# only that a modified font's name lack "Bitstream" and "Vera".)
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

UNICODES = [
    *range(0x0020, 0x007F),  # Basic Latin
    *range(0x00A0, 0x0100),  # Latin-1: «», the degree and multiplication signs
    *range(0x0370, 0x0400),  # Greek and Coptic
    *range(0x2010, 0x2028),  # dashes, quotation marks, the ellipsis
    *range(0x2030, 0x203B),
    0x20AC, 0x2122, 0x2212,
]


def rename(font, family):
    old = font['name'].getDebugName(1)
    for record in font['name'].names:
        text = record.toUnicode()
        renamed = text.replace(old, family).replace(old.replace(' ', ''), family.replace(' ', ''))
        if renamed != text:
            record.string = renamed


def main(source, output, family=None):
    options = subset.Options()
    options.hinting = False
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.layout_features = ['*']
    options.notdef_outline = True
    # A FontForge timestamp, and the mathematical layout no text here uses.
    options.drop_tables += ['FFTM', 'MATH']
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)
    if family:
        rename(font, family)
    font.save(output)


if __name__ == '__main__':
    if len(sys.argv) not in (3, 4):
        sys.exit('usage: cut-font.py SOURCE.ttf OUTPUT.ttf [FAMILY]')
    main(*sys.argv[1:])
