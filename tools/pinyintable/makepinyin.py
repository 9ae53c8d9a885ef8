#!/usr/bin/env python3
"""Writes the two pinyin tables of ZhToPY for the 20,902 characters U+4E00 to U+9FA5:

  designer/src/pinyin/zhtopyinitials_p.h  the built-in initials table, one upper-case letter
                                          per character, as 210 pieces (209 of 100 letters
                                          and a last one of 2);
  designer/src/pinyin/zhtopy.txt          the readings file installed as "config/zhtopy.txt":
                                          one toneless reading per character, separated by
                                          single spaces, on one line without a final break.

Source: the Unihan database of the Unicode Character Database, as Debian's package
`unicode-data` installs it (/usr/share/unicode/Unihan_Readings.txt.bz2, or Unihan.zip).
A character's reading is the first value of its kMandarin field (the most customary reading
in mainland China), else the first reading of kHanyuPinyin.

Licence of the source: the Unicode, Inc. License Agreement for Data Files and Software
(https://www.unicode.org/license.txt; Debian's copy in /usr/share/doc/unicode-data/copyright),
a permissive licence that allows copying, modifying and redistributing the data with its
copyright notice.  Copyright (c) 1991-2022 Unicode, Inc.  The tables written here are
modified data: diacritics removed, readings reduced to initials, and the rows below changed.

Rows that the lookup's users rely on and that differ from the source's first reading:
  U+884C 行  initial H, reading "hang" (the bank, the trade: 银行, 行业), not xíng;
  U+8002 耂, U+88B0 袰  initial U, which also marks every character without a Mandarin
  reading in the source (U is never the initial of a pinyin syllable).
A character without a reading keeps itself as its entry in the readings file, so the lookup
writes it unchanged.

The licence notice of the source, LICENSE.unicode.txt beside the readings file, is written
again with the tables (see notices.py).

Usage: makepinyin.py [Unihan_Readings.txt(.bz2) | Unihan.zip] (default: Debian's copy)
Running it again gives the same files.
"""

import bz2
import io
import os
import sys
import unicodedata
import zipfile

sys.dont_write_bytecode = True  # no cache folder beside the scripts in the sources
import notices  # noqa: E402

FIRST = 0x4E00
LAST = 0x9FA5
COUNT = LAST - FIRST + 1
PIECE = 100

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INITIALS_OUT = os.path.join(ROOT, "designer", "src", "pinyin", "zhtopyinitials_p.h")
READINGS_OUT = os.path.join(ROOT, "designer", "src", "pinyin", "zhtopy.txt")

DEFAULT_SOURCES = [
    "/usr/share/unicode/Unihan_Readings.txt.bz2",
    "/usr/share/unicode/Unihan_Readings.txt",
    "/usr/share/unicode/Unihan.zip",
]

# Readings chosen over the source's first one (the letter follows from the reading).
READING_OVERRIDES = {0x884C: "háng"}
# Characters whose initial is U whatever the source reads.
UNKNOWN_INITIAL = {0x8002, 0x88B0}

# Rows the tables must hold: (code point, initial).
FIXED_ROWS = [
    (0x4E00, "Y"), (0x4E01, "D"), (0x4E03, "Q"), (0x4E07, "W"), (0x4E0D, "B"),
    (0x4E2D, "Z"), (0x5076, "O"), (0x5218, "L"), (0x56FD, "G"), (0x5F20, "Z"),
    (0x738B, "W"), (0x884C, "H"), (0x957F, "Z"), (0x963F, "A"), (0x9EC4, "H"),
    (0x9FA4, "X"), (0x9FA5, "Y"), (0x8002, "U"), (0x88B0, "U"),
]


def open_readings(path):
    if path.endswith(".zip"):
        archive = zipfile.ZipFile(path)
        return io.TextIOWrapper(archive.open("Unihan_Readings.txt"), encoding="utf-8")
    if path.endswith(".bz2"):
        return bz2.open(path, "rt", encoding="utf-8")
    return open(path, encoding="utf-8")


def read_unihan(path):
    fields = {}
    with open_readings(path) as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            cp = int(code[2:], 16)
            if FIRST <= cp <= LAST and field in ("kMandarin", "kHanyuPinyin"):
                fields.setdefault(cp, {})[field] = value
    return fields


def first_reading(entry):
    if "kMandarin" in entry:
        return entry["kMandarin"].split()[0]
    if "kHanyuPinyin" in entry:
        # "10001.010:yī,yí" -> the first reading of the first location
        return entry["kHanyuPinyin"].split()[0].split(":", 1)[1].split(",")[0]
    return None


def toneless(reading):
    """Drops the tone marks; ü is written v, as pinyin keyboards type it."""
    decomposed = unicodedata.normalize("NFD", reading.lower()).replace("u\u0308", "v")
    plain = "".join(c for c in decomposed if not unicodedata.combining(c))
    if not plain.isascii() or not plain.isalpha():
        raise SystemExit("unexpected reading %r" % reading)
    return plain


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else next((p for p in DEFAULT_SOURCES if os.path.exists(p)), None)
    if not source:
        raise SystemExit("Unihan readings not found: install Debian's unicode-data")
    fields = read_unihan(source)

    initials = []
    readings = []
    for cp in range(FIRST, LAST + 1):
        reading = READING_OVERRIDES.get(cp) or first_reading(fields.get(cp, {}))
        if reading is None:
            initials.append("U")
            readings.append(chr(cp))
            continue
        plain = toneless(reading)
        initials.append("U" if cp in UNKNOWN_INITIAL else plain[0].upper())
        readings.append(plain)

    table = "".join(initials)
    assert len(table) == COUNT
    for cp, letter in FIXED_ROWS:
        if table[cp - FIRST] != letter:
            raise SystemExit("U+%04X %s reads %s, not %s" % (cp, chr(cp), table[cp - FIRST], letter))
    if "I" in table or "V" in table:
        raise SystemExit("an initial I or V came out of the source")

    pieces = [table[i:i + PIECE] for i in range(0, COUNT, PIECE)]
    assert len(pieces) == 210 and len(pieces[-1]) == 2
    with open(INITIALS_OUT, "w", encoding="utf-8", newline="\n") as out:
        out.write("// Written by tools/make-pinyin.sh from the Unihan database (Unicode 15.0,\n")
        out.write("// Debian's unicode-data), Copyright (c) 1991-2022 Unicode, Inc., used under the\n")
        out.write("// Unicode License Agreement for Data Files and Software (see LICENSE.unicode.txt);\n")
        out.write("// modified: readings reduced to their initials.  Do not edit by hand.\n")
        out.write("//\n")
        out.write("// The initial of every character U+4E00 to U+9FA5, in order, in pieces of %d.\n" % PIECE)
        out.write("// U marks a character without a Mandarin reading.\n\n")
        out.write("#ifndef ZEB_ZHTOPYINITIALS_P_H\n#define ZEB_ZHTOPYINITIALS_P_H\n\n")
        out.write("namespace ZhToPYTable {\n\n")
        out.write("constexpr int firstCode = 0x%04X;\n" % FIRST)
        out.write("constexpr int count = %d;\n" % COUNT)
        out.write("constexpr int pieceCount = %d;\n\n" % len(pieces))
        out.write("constexpr const char *initials[pieceCount] = {\n")
        for piece in pieces:
            out.write('    "%s",\n' % piece)
        out.write("};\n\n} // namespace ZhToPYTable\n\n#endif // ZEB_ZHTOPYINITIALS_P_H\n")
    with open(READINGS_OUT, "w", encoding="utf-8", newline="") as out:
        out.write(" ".join(readings))

    notice = notices.write_unicode_notice(os.path.dirname(READINGS_OUT), source)

    print("%d characters, %d marked U; wrote %s and %s"
          % (COUNT, table.count("U"), os.path.relpath(INITIALS_OUT, ROOT), os.path.relpath(READINGS_OUT, ROOT)))
    print(os.path.relpath(notice, ROOT))


if __name__ == "__main__":
    main()
