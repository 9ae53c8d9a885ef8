#!/usr/bin/env bash
# Command 2: installs what is missing, builds the library and its tests with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test through CTest.  The
# sources are compiled in batches (a unity build), which parses Qt's headers once per batch
# instead of once per file: names at file scope must therefore differ between files, and a
# file could use what an earlier file of its batch included, so tools/check-includes.sh then
# compiles each source and header on its own, as a plain build does.  A sanitizer build keeps
# every library a program names, where a plain build drops those it calls nothing of:
# tools/check-links.sh checks that each test links what it uses, and the library or the pieces
# it drives but never both, so the tests pass in every build type.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_TEST_BUILD_DIR:-$root/build-test}

"$root/tools/deps.sh" build test

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1" \
    -DZEB_SANITIZE=ON -DZEB_BUILD_TESTS=ON -DZEB_BUILD_TOOLS=OFF \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build "$build" --parallel "$(nproc)"
"$root/tools/check-links.sh" "$build"
"$root/tools/check-includes.sh" "$build"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
