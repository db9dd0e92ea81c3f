#!/usr/bin/env python3
"""Checks the phonetic font's table and the fonts made from it.

Usage: make_pron_font_test.py DejaVuSans.ttf DejaVuSans-Bold.ttf pron.ttf pron-Bold.ttf DICTIONARY
(DICTIONARY: the demo material's dictionary.txt, "word | phonetic | meaning" lines)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fontTools.pens.recordingPen import DecomposingRecordingPen  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402

import make_pron_font as pron  # noqa: E402

SOURCES = {}
MADE = {}
DEMO = {}


def outline(font, glyph):
    glyphs = font.getGlyphSet()
    pen = DecomposingRecordingPen(glyphs)
    glyphs[glyph].draw(pen)
    return pen.value, font["hmtx"][glyph][0]


def family_name(font):
    return font["name"].getDebugName(1)


class Table(unittest.TestCase):
    def test_every_digit_is_a_distinct_phonetic_symbol(self):
        symbols = [pron.symbol_for(ord(d)) for d in "0123456789"]
        self.assertEqual(len(set(symbols)), 10)
        for s in symbols:
            self.assertGreater(s, 0x7F, "U+%04X" % s)

    def test_stress_and_length_marks(self):
        self.assertEqual(chr(pron.symbol_for(ord("'"))), "\u02c8")
        self.assertEqual(chr(pron.symbol_for(ord(":"))), "\u02d0")

    def test_letters_and_other_marks_draw_as_themselves(self):
        for code in pron.PRINTABLE_ASCII:
            if chr(code) not in pron.SYMBOLS:
                self.assertEqual(pron.symbol_for(code), code, chr(code))

    def test_dejavu_has_every_symbol(self):
        for style, font in SOURCES.items():
            cmap = font.getBestCmap()
            for code in pron.PRINTABLE_ASCII:
                self.assertIn(pron.symbol_for(code), cmap, "%s: %r" % (style, chr(code)))

    def test_a_font_lacking_a_symbol_is_refused(self):
        cmap = dict(SOURCES["regular"].getBestCmap())
        del cmap[0x0259]
        with self.assertRaises(SystemExit):
            pron.glyph_map(cmap)


class MadeFonts(unittest.TestCase):
    def test_family_is_pron_in_both_weights(self):
        self.assertEqual(family_name(MADE["regular"]), "pron")
        self.assertEqual(family_name(MADE["bold"]), "pron")
        self.assertEqual(MADE["regular"]["OS/2"].usWeightClass, 400)
        self.assertEqual(MADE["bold"]["OS/2"].usWeightClass, 700)
        self.assertTrue(MADE["bold"]["OS/2"].fsSelection & 0x20)
        for font in MADE.values():
            names = [n.toUnicode() for n in font["name"].names if n.nameID in (1, 4, 6, 16, 17)]
            self.assertFalse([n for n in names if "DejaVu" in n], names)

    def test_each_ascii_character_draws_its_symbol_of_the_same_weight(self):
        for style in ("regular", "bold"):
            made, source = MADE[style], SOURCES[style]
            made_cmap, source_cmap = made.getBestCmap(), source.getBestCmap()
            for code in pron.PRINTABLE_ASCII:
                want = outline(source, source_cmap[pron.symbol_for(code)])
                self.assertEqual(outline(made, made_cmap[code]), want, "%s %r" % (style, chr(code)))

    def test_only_printable_ascii_is_mapped(self):
        for style, font in MADE.items():
            self.assertEqual(sorted(font.getBestCmap()), list(pron.PRINTABLE_ASCII), style)


class DemoDictionary(unittest.TestCase):
    def test_phonetics_are_written_in_the_table(self):
        """Only lower-case letters, the digits and the two marks: an old code such as "^" for
        ʌ or a typed IPA symbol would show as itself."""
        phonetics = []
        with open(DEMO["dictionary"], encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                phonetics.append(line.split("|")[1].strip())
        self.assertGreater(len(phonetics), 20)
        for p in phonetics:
            self.assertRegex(p, r"^[a-z0-9':]*$")
        self.assertIn("w8t", phonetics)


def main():
    if len(sys.argv) != 6:
        sys.stderr.write(__doc__)
        return 2
    SOURCES["regular"], SOURCES["bold"] = TTFont(sys.argv[1]), TTFont(sys.argv[2])
    MADE["regular"], MADE["bold"] = TTFont(sys.argv[3]), TTFont(sys.argv[4])
    DEMO["dictionary"] = sys.argv[5]
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
