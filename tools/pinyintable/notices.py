"""The licence notices that travel with the pinyin data, written beside it in
designer/src/pinyin/ and installed with it into "config/":

  LICENSE.unicode.txt           for pinyin_one.txt, pinyin_fanti.txt, zhtopy.txt and the
                                initials table built into the library (Unihan data);
  LICENSE.pinyin-pro-data.txt   for pinyin_group.txt (the phrase table of @pinyin-pro/data).

Both licences ask for their notice to go with every copy of the data, so the scripts that
make the data write the notices from the same sources: the Unicode licence as Debian's
unicode-data quotes it in its copyright file, with the copyright line of the Unihan files
read; the ISC licence that @pinyin-pro/data declares, with the copyright holder its
package.json names (or the package's own licence file, should it ship one).
"""

import bz2
import io
import json
import os
import tarfile
import zipfile

UNICODE_NOTICE = "LICENSE.unicode.txt"
PHRASES_NOTICE = "LICENSE.pinyin-pro-data.txt"

DEBIAN_UNICODE_COPYRIGHT = "/usr/share/doc/unicode-data/copyright"

# The ISC licence as the npm registry's packages carry it; the copyright line goes above it.
ISC_PERMISSION = """\
Permission to use, copy, modify, and/or distribute this software for any
purpose with or without fee is hereby granted, provided that the above
copyright notice and this permission notice appear in all copies.

THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES
WITH REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF
MERCHANTABILITY AND FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR
ANY SPECIAL, DIRECT, INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES
WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN AN
ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION, ARISING OUT OF
OR IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.
"""


def _unihan_header(source):
    """The comment lines at the top of Unihan_Readings.txt, from a folder (plain or .bz2),
    a single file (plain or .bz2) or Unihan.zip."""
    if source.endswith(".zip"):
        with zipfile.ZipFile(source) as archive:
            lines = io.StringIO(archive.read("Unihan_Readings.txt").decode("utf-8"))
    else:
        path = source
        if os.path.isdir(source):
            path = os.path.join(source, "Unihan_Readings.txt")
            if os.path.exists(path + ".bz2"):
                path += ".bz2"
        lines = bz2.open(path, "rt", encoding="utf-8") if path.endswith(".bz2") \
            else open(path, encoding="utf-8")
    header = []
    with lines:
        for line in lines:
            if not line.startswith("#"):
                break
            header.append(line[1:].strip())
    return header


def _unihan_version_and_copyright(source):
    version = copyright_line = None
    for line in _unihan_header(source):
        if line.startswith("Unicode version:"):
            version = line.split(":", 1)[1].strip()
        elif line.startswith("©") and "Unicode" in line:
            copyright_line = line
    if not version or not copyright_line:
        raise SystemExit("no version or copyright line at the top of the Unihan readings in %s" % source)
    return version, copyright_line


def _debian_unicode_licence():
    """The licence agreement as Debian's unicode-data quotes it, unchanged."""
    try:
        with open(DEBIAN_UNICODE_COPYRIGHT, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        raise SystemExit("%s not found: install Debian's unicode-data" % DEBIAN_UNICODE_COPYRIGHT)
    start = text.find("EXHIBIT 1")
    if start < 0 or "Permission is hereby granted" not in text[start:]:
        raise SystemExit("%s holds no Unicode licence agreement" % DEBIAN_UNICODE_COPYRIGHT)
    return text[start:].rstrip() + "\n"


def _write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    return path


def write_unicode_notice(folder, unihan_source):
    version, copyright_line = _unihan_version_and_copyright(unihan_source)
    year = copyright_line.split()[1]
    text = """\
Licence notice of the Unicode data in pinyin_one.txt, pinyin_fanti.txt and zhtopy.txt

pinyin_one.txt (every reading of each character), pinyin_fanti.txt (traditional
characters and their simplified forms) and zhtopy.txt (one toneless reading per
character), which lie beside this notice, and the table of pinyin initials built into
libzebwidgets are made from the Unihan database of the Unicode Character Database,
version {version}, as Debian's package unicode-data installs it, whose files carry
the notice: {copyright_line}

Copyright (c) 1991-{year} Unicode, Inc. All rights reserved.

They are modified data: tools/make-pinyin.sh and tools/make-pinyin-dictionaries.sh of
Zeb Widgets take the Mandarin reading fields (kMandarin, kHanyuPinlu, kTGHZ2013, kXHC1983,
kHanyuPinyin) and the simplified-variant field, keep the characters of the Basic
Multilingual Plane, merge and reorder the readings, add a reading for U+3007, and, for
zhtopy.txt and the built-in table, keep one reading per character without tone marks
(U+884C reading "hang") or only its initial.

The data is used under the following licence, quoted as Debian's unicode-data gives it
in {debian}:

""".format(version=version, copyright_line=copyright_line, year=year, debian=DEBIAN_UNICODE_COPYRIGHT)
    return _write(folder, UNICODE_NOTICE, text + _debian_unicode_licence())


def write_phrases_notice(folder, archive_bytes, package):
    """The notice of the phrase table, from the package archive that the data is taken from."""
    with tarfile.open(fileobj=io.BytesIO(archive_bytes), mode="r:gz") as tar:
        manifest = json.loads(tar.extractfile("package/package.json").read().decode("utf-8"))
        licence_files = [m for m in tar.getmembers()
                         if m.isfile() and os.path.dirname(m.name) == "package"
                         and os.path.basename(m.name).upper().startswith(("LICENSE", "LICENCE", "COPYING"))]
        shipped = tar.extractfile(licence_files[0]).read().decode("utf-8") if licence_files else None
    if manifest.get("license") != "ISC":
        raise SystemExit("%s declares the licence %r, not ISC: read it before using the data"
                         % (package, manifest.get("license")))
    name, version = package.rsplit("@", 1)
    author = manifest.get("author") or ""
    if isinstance(author, dict):
        author = author.get("name", "")
    text = """\
Licence notice of the phrase data in pinyin_group.txt

pinyin_group.txt, which lies beside this notice, is made from the phrase table
json/complete.json of the npm package {name} {version} (the chinese-data/pinyin-pro-data
project).  It is modified data: tools/make-pinyin-dictionaries.sh of Zeb Widgets keeps
only the phrases of two to four characters whose readings differ from what the
characters' first readings give, and writes each phrase's readings as one syllable per
character, separated by commas.

""".format(name=name, version=version)
    if shipped:
        text += "The package's own licence file:\n\n" + shipped.rstrip() + "\n"
    else:
        holder = author.strip() or "the authors of " + name
        text += ("The package declares the ISC licence in its package.json (\"license\": \"ISC\")"
                 "\nand ships no licence file; %s.\n\n"
                 % ("its author is %s" % holder if author.strip() else "it names no author"))
        text += "ISC License\n\nCopyright (c) %s\n\n%s" % (holder, ISC_PERMISSION)
    return _write(folder, PHRASES_NOTICE, text)
