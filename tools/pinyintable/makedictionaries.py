#!/usr/bin/env python3
"""Writes the three dictionary files of PinYin, installed beside the programs in "config/":

  designer/src/pinyin/pinyin_one.txt    "中=zhōng,zhòng": every reading of each character;
  designer/src/pinyin/pinyin_fanti.txt  "國=国": a traditional character and its simplified form;
  designer/src/pinyin/pinyin_group.txt  "银行=yín,háng": phrases of two to four characters and
                                        the readings of their characters.

Every file is UTF-8, one "key=value" line per entry in code point order of the keys, after a
few comment lines that hold no "=" (the lookup passes over such lines).

Sources:
- the Unihan database of the Unicode Character Database, as Debian's package `unicode-data`
  installs it (/usr/share/unicode/Unihan_Readings.txt.bz2 and Unihan_Variants.txt.bz2, or
  Unihan.zip), Copyright (c) 1991-2022 Unicode, Inc., under the Unicode License Agreement for
  Data Files and Software (Debian's copy: /usr/share/doc/unicode-data/copyright).
  A character's readings are those of kMandarin (the customary one first), then the ones
  kHanyuPinlu, kTGHZ2013, kXHC1983 and kHanyuPinyin add, each once, for every character of
  the Basic Multilingual Plane that has one; U+3007 〇, which Unihan gives no reading, reads
  "líng".  The traditional pairs are the kSimplifiedVariant fields whose character is not a
  simplified form of its own (乾 stays 乾 in 乾坤, so it is not paired with 干).
- the phrase table "json/complete.json" of the npm package @pinyin-pro/data 1.3.1, under the
  ISC licence that the package declares; its readings carry tone marks, one syllable per
  character.  Kept are the phrases of two to four characters of U+4E00 to U+9FA5 and U+3007
  that the lookup would read differently without them: a phrase that the characters' first
  readings (and the shorter phrases kept) already read the same adds nothing.

Beside them it writes the licence notices of both sources (see notices.py):
LICENSE.unicode.txt and, when given the package archive, LICENSE.pinyin-pro-data.txt.

Usage: makedictionaries.py --phrases <pinyin-pro-data-1.3.1.tgz | complete.json>
                           [--unihan <folder or Unihan.zip>] [--out <folder>]
The archive is checked against the published digest, so running it again gives the same files.
"""

import argparse
import base64
import bz2
import hashlib
import io
import json
import os
import sys
import tarfile
import zipfile

sys.dont_write_bytecode = True  # no cache folder beside the scripts in the sources
import notices  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_OUT = os.path.join(ROOT, "designer", "src", "pinyin")

PHRASES_PACKAGE = "@pinyin-pro/data@1.3.1"
PHRASES_MEMBER = "package/json/complete.json"
PHRASES_SHA512 = "7SLDd8Q31U8lvZ6BtRFaZrTfQ4p01g+q/VFqpMRG0dAAsuBKMl59pAOsbLsRL2m3+SgW0zzztrQyAtHSvijMIQ=="

READING_FIELDS = ("kMandarin", "kHanyuPinlu", "kTGHZ2013", "kXHC1983", "kHanyuPinyin")
EXTRA_READINGS = {0x3007: ["líng"]}
LONGEST_PHRASE = 4

# Rows the files must hold, so a changed source cannot pass unnoticed.
EXPECTED = {
    "pinyin_one.txt": {"中": "zhōng,zhòng", "行": "xíng,háng,héng,hàng,xìng", "〇": "líng"},
    "pinyin_fanti.txt": {"國": "国", "銀": "银", "會": "会", "長": "长", "廈": "厦"},
    "pinyin_group.txt": {"重庆": "chóng,qìng", "长城": "cháng,chéng", "音乐": "yīn,yuè",
                         "银行": "yín,háng", "会计": "kuài,jì", "厦门": "xià,mén"},
}


def is_lookup_chinese(c):
    code = ord(c)
    return code == 0x3007 or 0x4E00 <= code <= 0x9FA5


def unihan_lines(source, name):
    """The lines of Unihan_<name>.txt from a folder (plain or .bz2) or from Unihan.zip."""
    if source.endswith(".zip"):
        with zipfile.ZipFile(source) as archive:
            data = archive.read("Unihan_%s.txt" % name).decode("utf-8")
        return io.StringIO(data)
    plain = os.path.join(source, "Unihan_%s.txt" % name)
    if os.path.exists(plain + ".bz2"):
        return bz2.open(plain + ".bz2", "rt", encoding="utf-8")
    if os.path.exists(plain):
        return open(plain, encoding="utf-8")
    raise SystemExit("Unihan_%s.txt not found in %s: install Debian's unicode-data" % (name, source))


def unihan_fields(source, name, wanted):
    """{code point: {field: value}} for the fields in `wanted`, BMP characters only."""
    fields = {}
    with unihan_lines(source, name) as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            cp = int(code[2:], 16)
            if cp <= 0xFFFF and field in wanted:
                fields.setdefault(cp, {})[field] = value
    return fields


def field_readings(field, value):
    if field == "kMandarin":
        return value.split()
    if field == "kHanyuPinlu":   # "xíng(2943) háng(218)"
        return [entry.split("(", 1)[0] for entry in value.split()]
    # "20811.060:háng,xìng" or "0442.080:háng 0443.050:hàng": readings after each location
    readings = []
    for entry in value.split():
        readings.extend(entry.split(":", 1)[1].split(","))
    return readings


def character_readings(source):
    fields = unihan_fields(source, "Readings", READING_FIELDS)
    readings = {}
    for cp, entry in fields.items():
        found = []
        for field in READING_FIELDS:
            if field in entry:
                for reading in field_readings(field, entry[field]):
                    if reading and reading not in found:
                        found.append(reading)
        if found:
            readings[cp] = found
    for cp, extra in EXTRA_READINGS.items():
        readings.setdefault(cp, extra)
    for cp, found in readings.items():
        for reading in found:
            if "," in reading or "=" in reading or reading != reading.strip() or reading != reading.lower():
                raise SystemExit("unexpected reading %r of U+%04X" % (reading, cp))
    return readings


def traditional_pairs(source):
    fields = unihan_fields(source, "Variants", ("kSimplifiedVariant",))
    pairs = {}
    for cp, entry in fields.items():
        forms = [int(code[2:], 16) for code in entry["kSimplifiedVariant"].split()]
        if cp in forms or forms[0] > 0xFFFF:
            continue
        pairs[cp] = forms[0]
    return pairs


def read_phrase_table(path):
    """The phrase table as bytes and the package archive it came from (None for a plain
    table), checked against the published digest when it is the archive."""
    if path.endswith(".json"):
        with open(path, "rb") as f:
            return f.read(), None
    with open(path, "rb") as f:
        archive = f.read()
    digest = base64.b64encode(hashlib.sha512(archive).digest()).decode("ascii")
    if digest != PHRASES_SHA512:
        raise SystemExit("%s is not %s (sha512 %s)" % (path, PHRASES_PACKAGE, digest))
    with tarfile.open(fileobj=io.BytesIO(archive), mode="r:gz") as tar:
        return tar.extractfile(PHRASES_MEMBER).read(), archive


def lookup_reading(text, first, phrases):
    """What the lookup writes for `text` in tone marks: the longest phrase of up to four
    characters from each position, else the character's first reading, else the character."""
    readings = []
    i = 0
    while i < len(text):
        for j in range(min(i + LONGEST_PHRASE - 1, len(text) - 1), i, -1):
            found = phrases.get(text[i:j + 1])
            if found is not None:
                readings.extend(found)
                i = j + 1
                break
        else:
            readings.append(first.get(text[i], text[i]))
            i += 1
    return readings


def phrase_entries(table, first):
    candidates = {}
    for phrase, value in json.loads(table.decode("utf-8")).items():
        syllables = value[0].split()
        if not 2 <= len(phrase) <= LONGEST_PHRASE or not all(is_lookup_chinese(c) for c in phrase):
            continue
        if len(syllables) != len(phrase):
            raise SystemExit("%s: %d syllables for %d characters" % (phrase, len(syllables), len(phrase)))
        candidates[phrase] = syllables
    # Shorter phrases first: a phrase is read only through phrases shorter than itself, so
    # whether it is needed is settled once those are.
    kept = {}
    for phrase in sorted(candidates, key=lambda p: (len(p), p)):
        if lookup_reading(phrase, first, kept) != candidates[phrase]:
            kept[phrase] = candidates[phrase]
    return kept


def write_dictionary(folder, name, header, entries):
    lines = ["# " + line for line in header]
    lines += ["%s=%s" % (key, value) for key, value in sorted(entries.items())]
    for key, value in EXPECTED[name].items():
        if entries.get(key) != value:
            raise SystemExit("%s: %s reads %r, not %r" % (name, key, entries.get(key), value))
    for line in lines[:len(header)]:
        assert "=" not in line
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print("%s: %d entries" % (os.path.relpath(path, ROOT), len(entries)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--unihan", default="/usr/share/unicode")
    parser.add_argument("--phrases", required=True)
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()

    readings = character_readings(args.unihan)
    pairs = traditional_pairs(args.unihan)
    first = {chr(cp): found[0] for cp, found in readings.items()}
    table, archive = read_phrase_table(args.phrases)
    phrases = phrase_entries(table, first)

    unihan = ["Written by tools/make-pinyin-dictionaries.sh from the Unihan database (Unicode 15.0,",
              "Debian's unicode-data), Copyright (c) 1991-2022 Unicode, Inc., modified and used under",
              "the Unicode License Agreement for Data Files and Software: see LICENSE.unicode.txt",
              "beside this file.  Do not edit by hand."]
    write_dictionary(args.out, "pinyin_one.txt",
                     ["The readings of each character, the customary one first."] + unihan,
                     {chr(cp): ",".join(found) for cp, found in readings.items()})
    write_dictionary(args.out, "pinyin_fanti.txt",
                     ["A traditional character and its simplified form."] + unihan,
                     {chr(cp): chr(form) for cp, form in pairs.items()})
    write_dictionary(args.out, "pinyin_group.txt",
                     ["Phrases of two to four characters and the readings of their characters, where",
                      "these differ from what the characters' first readings give.",
                      "Written by tools/make-pinyin-dictionaries.sh from the phrase table of the npm",
                      "package %s, modified and used under the ISC licence that the package" % PHRASES_PACKAGE,
                      "declares: see LICENSE.pinyin-pro-data.txt beside this file.  Do not edit by hand."],
                     {phrase: ",".join(syllables) for phrase, syllables in phrases.items()})

    # The notices go with the data they cover, so they are written from the same sources.
    print(os.path.relpath(notices.write_unicode_notice(args.out, args.unihan), ROOT))
    if archive is not None:
        print(os.path.relpath(notices.write_phrases_notice(args.out, archive, PHRASES_PACKAGE), ROOT))
    else:
        print("%s kept: a plain phrase table carries no licence to read" % notices.PHRASES_NOTICE)


if __name__ == "__main__":
    main()
