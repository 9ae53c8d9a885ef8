#!/usr/bin/env bash
# Rewrites the pinyin tables of ZhToPY (designer/src/pinyin/zhtopyinitials_p.h and the readings
# file designer/src/pinyin/zhtopy.txt) from the Unihan database of Debian's unicode-data, and
# the licence notice of that database beside them (LICENSE.unicode.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
python3 "$root/tools/pinyintable/makepinyin.py" "$@"
