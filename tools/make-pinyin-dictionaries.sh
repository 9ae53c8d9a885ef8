#!/usr/bin/env bash
# Rewrites the dictionary files of PinYin (designer/src/pinyin/pinyin_one.txt, pinyin_fanti.txt
# and pinyin_group.txt) from the Unihan database of Debian's unicode-data and the phrase table
# of the npm package @pinyin-pro/data 1.3.1, which npm fetches into a temporary folder, and
# beside them the licence notices of both sources (LICENSE.unicode.txt, LICENSE.pinyin-pro-data.txt).
#   tools/make-pinyin-dictionaries.sh [pinyin-pro-data-1.3.1.tgz]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -e /usr/share/unicode/Unihan_Readings.txt.bz2 ] && [ ! -e /usr/share/unicode/Unihan.zip ]; then
    echo "needs the Unihan database of Debian's unicode-data" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
archive=${1:-}
if [ -z "$archive" ]; then
    (cd "$work" && npm pack --silent @pinyin-pro/data@1.3.1 >/dev/null)
    archive="$work/pinyin-pro-data-1.3.1.tgz"
fi
unihan=/usr/share/unicode
[ -e "$unihan/Unihan_Readings.txt.bz2" ] || unihan=/usr/share/unicode/Unihan.zip
python3 "$root/tools/pinyintable/makedictionaries.py" --unihan "$unihan" --phrases "$archive"
