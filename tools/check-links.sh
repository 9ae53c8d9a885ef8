#!/usr/bin/env bash
# Checks what each program of a built tree links, as tests/CMakeLists.txt lays it out, and
# fails naming each program that breaks one of the two rules of a program that links the
# library (libzebwidgets.so):
# - it calls something the library exports.  Outside sanitizer builds Debian's compiler asks
#   the linker to drop a library that nothing calls (--as-needed), and the library's resources
#   and start-up code go with it: a test that only reads them passes in a sanitizer build and
#   fails in a plain one.  A program that uses none of it links the pieces it drives instead.
# - it holds no code of the library's own, which the library hides (the shared pieces of
#   zebcommon, the platform layer, a family's helpers): a second copy in the program keeps
#   statics of its own beside the library's, so a test would drive one copy and the controls
#   the other.
# A program that does not link the library is a test of pieces and is not looked at here.
#
# Usage: tools/check-links.sh <build dir>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <build dir>" >&2; exit 2; }
build=$(cd "$1" && pwd)
library=$build/lib/libzebwidgets.so
if [ ! -f "$library" ]; then
    echo "check-links: $library is missing: build the tree first" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the library exports, and what its objects (those below designer/ of the tree: the
# library's own, the layers and resources it links) define strongly: functions and data with
# external linkage that are not inline, so that one definition is the library's own code,
# whereas an inline function or a template of Qt's may be defined in every program.
nm -D --defined-only "$library" | awk '{ print $NF }' | sort -u > "$work/exported"
find "$build/designer" -name '*.o' -print0 | xargs -0 -r nm --defined-only 2>/dev/null |
    awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sort -u > "$work/own"

status=0
while IFS= read -r -d '' program; do
    # Programs only: a shared object has no interpreter.
    readelf -l "$program" 2>/dev/null | grep -q 'program interpreter' || continue
    readelf -d "$program" | grep -q 'NEEDED.*\[libzebwidgets\.so' || continue
    name=${program#"$build"/}
    nm -D --undefined-only "$program" | awk '{ print $NF }' | sort -u > "$work/called"
    if [ -z "$(comm -12 "$work/called" "$work/exported" | head -n 1)" ]; then
        echo "check-links: $name links the library but calls nothing it exports: a build that drops" \
             "unused libraries leaves it out; link the pieces it drives instead" >&2
        status=1
    fi
    nm --defined-only "$program" | awk '{ print $NF }' | sort -u > "$work/defined"
    comm -12 "$work/defined" "$work/own" > "$work/copied"
    if [ -s "$work/copied" ]; then
        echo "check-links: $name links the library and holds a copy of its own code as well," \
             "$(wc -l < "$work/copied") definitions, such as:" >&2
        head -n 5 "$work/copied" | c++filt | sed 's/^/    /' >&2
        status=1
    fi
done < <(find "$build" -name CMakeFiles -prune -o -type f -perm -u+x ! -name '*.so*' -print0)

if [ $status -ne 0 ]; then
    echo "check-links: a test links either the library or the pieces it drives, never both" \
         "(tests/CMakeLists.txt)" >&2
    exit 1
fi
echo "check-links: every program that links the library uses it and holds none of its code"
