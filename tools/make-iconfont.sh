#!/usr/bin/env bash
# Writes designer/image/iconfont.ttf, the video display's icon font, from the Font Awesome
# outlines of Debian's fonts-font-awesome with Debian's python3-fonttools, then rebuilds so
# the font is embedded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
source_font=""
for f in /usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf \
         /usr/share/fonts-font-awesome/fonts/FontAwesome.otf; do
    [ -f "$f" ] && { source_font=$f; break; }
done
if [ -z "$source_font" ] || ! /usr/bin/python3 -c 'import fontTools' 2>/dev/null; then
    echo "needs Debian's fonts-font-awesome and python3-fonttools" >&2
    exit 1
fi
/usr/bin/python3 "$root/tools/iconfont/makeiconfont.py" "$source_font" "$root/designer/image/iconfont.ttf"
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" >/dev/null
    cmake --build "$build"
fi
