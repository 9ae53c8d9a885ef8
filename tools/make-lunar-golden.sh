#!/usr/bin/env bash
# Rewrites tests/calendar/lunarmonths.txt, the reference lunar months of the calendar tests,
# from Debian's liblunar-date (needs liblunar-date-dev and libglib2.0-dev).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/run-tool.sh" zeblunargolden "$root/tests/calendar/lunarmonths.txt"
