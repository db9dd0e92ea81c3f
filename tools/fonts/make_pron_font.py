#!/usr/bin/env python3
"""Makes the phonetic font "pron" from DejaVu Sans (regular and bold).

Phonetics are stored in the dictionary as plain ASCII so that any editor and any code page
keep them; this font draws that ASCII as phonetic symbols. The encoding (the same in the
dictionary, the demo material and every label that shows a phonetic):

    1 æ   2 ɑ   3 ʒ   4 ŋ   5 ə   6 ʃ   7 θ   8 ɔ   9 ð   0 ʌ   ' ˈ (stress)   : ː (length)

Every other printable ASCII character draws as itself, so "h5'l5u" shows as "həˈləu" and
"w8t" as "wɔt". The font holds only the glyphs of printable ASCII, each code point mapped to
the glyph of its symbol; anything else falls back to the other fonts of the text.

Usage: make_pron_font.py SOURCE.ttf OUT.ttf [--bold]
"""

import sys

# Code point in the stored phonetic -> code point of the symbol drawn for it.
SYMBOLS = {
    "1": "\u00e6",  # æ
    "2": "\u0251",  # ɑ
    "3": "\u0292",  # ʒ
    "4": "\u014b",  # ŋ
    "5": "\u0259",  # ə
    "6": "\u0283",  # ʃ
    "7": "\u03b8",  # θ
    "8": "\u0254",  # ɔ
    "9": "\u00f0",  # ð
    "0": "\u028c",  # ʌ
    "'": "\u02c8",  # ˈ primary stress
    ":": "\u02d0",  # ː length
}

FAMILY = "pron"
PRINTABLE_ASCII = range(0x20, 0x7F)


def symbol_for(code):
    """The code point drawn for the ASCII code point `code`."""
    return ord(SYMBOLS.get(chr(code), chr(code)))


def glyph_map(source_cmap):
    """ASCII code point -> glyph name in a font whose cmap is `source_cmap`; raises when the
    font lacks a symbol, so a font that cannot draw the table is never made."""
    mapping = {}
    for code in PRINTABLE_ASCII:
        target = symbol_for(code)
        if target not in source_cmap:
            raise SystemExit("make_pron_font: the source font has no glyph for U+%04X" % target)
        mapping[code] = source_cmap[target]
    return mapping


def rename(font, bold):
    style = "Bold" if bold else "Regular"
    names = font["name"]
    # Only the plain names remain: the typographic family (16, 17) would keep "DejaVu Sans".
    names.names = [n for n in names.names if n.nameID in (0, 5, 7, 13, 14)]
    for name_id, text in ((1, FAMILY), (2, style), (3, FAMILY + " " + style),
                          (4, FAMILY if not bold else FAMILY + " Bold"),
                          (6, FAMILY + "-" + style)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    os2 = font["OS/2"]
    os2.usWeightClass = 700 if bold else 400
    # fsSelection: bit 0 italic, bit 5 bold, bit 6 regular.
    os2.fsSelection = (os2.fsSelection & ~0x61) | (0x20 if bold else 0x40)
    font["head"].macStyle = 0x01 if bold else 0x00
    if "CFF " in font:
        raise SystemExit("make_pron_font: expected a TrueType source")


def make(source_path, out_path, bold):
    from fontTools import subset
    from fontTools.ttLib import TTFont
    from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

    font = TTFont(source_path)
    mapping = glyph_map(font.getBestCmap())

    options = subset.Options()
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["kern"]
    options.drop_tables += ["MATH", "FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted(set(mapping.values())))
    subsetter.subset(font)

    # The cmap maps ASCII to the symbols' glyphs and nothing else.
    tables = []
    for platform, encoding in ((0, 3), (3, 1)):
        table = CmapSubtable.newSubtable(4)
        table.platformID, table.platEncID, table.language = platform, encoding, 0
        table.cmap = dict(mapping)
        tables.append(table)
    font["cmap"].tables = tables
    os2 = font["OS/2"]
    os2.usFirstCharIndex, os2.usLastCharIndex = min(mapping), max(mapping)
    os2.recalcUnicodeRanges(font)

    rename(font, bold)
    font.save(out_path)


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    if len(args) != 2:
        sys.stderr.write(__doc__.split("Usage: ")[1])
        return 2
    make(args[0], args[1], "--bold" in argv)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
