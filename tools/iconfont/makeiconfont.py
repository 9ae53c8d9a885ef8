#!/usr/bin/python3
"""Writes the video display's icon font: family "iconfont", five glyphs at the private-use
code points the display's button bar shows.

The outlines are Font Awesome 4.7's (SIL Open Font License 1.1) as Debian's
fonts-font-awesome installs them; the font keeps their copyright and licence records, takes
only the five glyphs, moves them to their new code points and carries a family name of its
own, as the licence asks of a modified font.  Running it again gives the same file.

    makeiconfont.py <Font Awesome .ttf or .otf> <output .ttf>
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# new code point -> (Font Awesome code point, what the button shows)
GLYPHS = {
    0xE68D: (0xF03D, "video"),
    0xE672: (0xF030, "camera (snapshot)"),
    0xE674: (0xF028, "sound"),
    0xEA36: (0xF0F3, "alarm"),
    0xE74C: (0xF00D, "close"),
}

FAMILY = "iconfont"
LICENCE = "This Font Software is licensed under the SIL Open Font License, Version 1.1."
DESCRIPTION = ("Five glyphs of Font Awesome 4.7 by Dave Gandy (video, camera, sound, alarm, close), "
               "moved to private-use code points and renamed for Zeb Widgets.")


def main(source, target):
    # Keep the source's time stamps so the output depends on nothing but the input.
    font = TTFont(source, recalcTimestamp=False)
    best = font.getBestCmap()
    names = {new: best[old] for new, (old, _) in GLYPHS.items()}

    options = subset.Options()
    options.glyph_names = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = []
    options.drop_tables += ["FFTM", "EPAR"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[old for old, _ in GLYPHS.values()])
    subsetter.subset(font)

    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = dict(names)
        else:
            table.cmap = {}
    font["cmap"].tables = [t for t in font["cmap"].tables if t.isUnicode()]

    os2 = font["OS/2"]
    os2.updateFirstAndLastCharIndex(font)
    os2.recalcUnicodeRanges(font)

    name = font["name"]
    for record in list(name.names):
        if record.nameID in (1, 4, 6, 16, 17, 18):
            name.removeNames(nameID=record.nameID)
        elif record.nameID == 3:
            name.removeNames(nameID=3)
    name.setName(FAMILY, 1, 3, 1, 0x409)
    name.setName("Regular", 2, 3, 1, 0x409)
    name.setName(FAMILY + " Regular", 3, 3, 1, 0x409)
    name.setName(FAMILY, 4, 3, 1, 0x409)
    name.setName(FAMILY, 6, 3, 1, 0x409)
    name.setName(DESCRIPTION, 10, 3, 1, 0x409)
    name.setName(LICENCE, 13, 3, 1, 0x409)
    name.setName(FAMILY, 1, 1, 0, 0)
    name.setName(FAMILY, 4, 1, 0, 0)
    name.setName(FAMILY, 6, 1, 0, 0)

    font.save(target)
    for new, (old, meaning) in sorted(GLYPHS.items()):
        print("U+%04X  %-18s from U+%04X (%s)" % (new, meaning, old, names[new]))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
