#!/usr/bin/env bash
# Compiles every source and header of a configured build tree on its own, syntax only, with
# the flags of a target that compiles it, and fails naming each file that does not compile.
# The test build compiles sources in batches (a unity build): there a file that forgets an
# include still compiles when an earlier file of its batch brought the name in, and a plain
# build then stops at it.
#
# Usage: tools/check-includes.sh <build dir> [file...]
#   Run it after building: it needs the tree's compile_commands.json
#   (CMAKE_EXPORT_COMPILE_COMMANDS=ON) and its generated files.  Without file names it checks
#   every source of ours the tree compiles, except those the build compiled alone already (the
#   first of each batch), and every header; named files (below the source tree) are checked
#   whatever the build did.
#   ZEB_CHECK_JOBS: compilers at once (default: the number of cores).
#   ZEB_CHECK_CLANG: the clang++ of the quick first pass (default: the one on the PATH; empty:
#   the build's own compiler with its own precompiled headers, about three times slower).
#
# Speed: parsing Qt's headers again for each of some 550 files costs more than the build.  So
# a file that reaches <QtTest>, <QWidget>, <QPainter>, <QObject> or <QString> anyway (through
# its own includes or theirs) gets that header precompiled, once per set of flags, and clang
# checks several files per process.  That hides nothing: the precompiled header is one the
# file reads itself, only earlier, and the project headers it includes before it are checked
# alone as well; a file with a #define or code before an include gets none.  What clang
# rejects is compiled again alone by the build's own compiler, without anything precompiled:
# only that verdict and its messages count.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 <build dir> [file...]" >&2; exit 2; }
build=$(cd "$1" && pwd)
shift
database=$build/compile_commands.json
if [ ! -f "$database" ]; then
    echo "check-includes: $database is missing: configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
    exit 2
fi
jobs=${ZEB_CHECK_JOBS:-$(nproc)}
quick=${ZEB_CHECK_CLANG-$(command -v clang++ || true)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# CMake writes one entry a few lines long per compiled file; take its directory, command and
# file, undoing JSON's escapes (the command stays quoted for the shell).
awk '
    function value(line) {
        sub(/^[^:]*: "/, "", line); sub(/",?[ \t\r]*$/, "", line)
        gsub(/\\"/, "\"", line); gsub(/\\\\/, "\\", line)
        return line
    }
    /^[ \t]*"directory":/ { dir = value($0) }
    /^[ \t]*"command":/   { cmd = value($0) }
    /^[ \t]*"file":/      { file = value($0) }
    /^[ \t]*}/            { if (file != "") print dir "\t" cmd "\t" file; dir = cmd = file = "" }
' "$database" > "$work/entries"

# Each distinct set of flags (one per target) goes to a file of its own: the directory, then
# the words of the compiler call without the launcher, the output and the input.  Sets that
# differ only in include paths and in the project's own macros share precompiled headers
# (a "group"): the system headers read neither.
: > "$work/sources"
: > "$work/objects"
: > "$work/sysdirs"
declare -A flagsid=() groupid=()
nflags=0
ngroups=0
while IFS=$'\t' read -r dir cmd file; do
    eval "words=($cmd)"
    args=()
    object=
    for ((i = 0; i < ${#words[@]}; i++)); do
        w=${words[i]}
        case "$w" in
            -o) object=${words[i + 1]}; i=$((i + 1)) ;;
            -c|-MD|-MMD) ;;
            -MF|-MT|-MQ) i=$((i + 1)) ;;
            *)
                if [ ${#args[@]} -eq 0 ] && [ "$(basename "$w")" = ccache ]; then continue; fi
                args+=("$w") ;;
        esac
    done
    unset 'args[${#args[@]}-1]'   # the input
    key="$dir"$'\x1f'"${args[*]}"
    if [ -z "${flagsid[$key]:-}" ]; then
        nflags=$((nflags + 1))
        flagsid[$key]=$nflags
        { printf '%s\n' "$dir"; printf '%s\n' "${args[@]}"; } > "$work/flags.$nflags"
        gkey=
        for ((i = 0; i < ${#args[@]}; i++)); do
            case "${args[i]}" in
                -isystem) echo "${args[i + 1]}" >> "$work/sysdirs"; i=$((i + 1)) ;;
                -I|-iquote) i=$((i + 1)) ;;
                -I*|-iquote*) ;;
                -DZEB*|-D*_EXPORTS) ;;
                *) gkey+=" ${args[i]}" ;;
            esac
        done
        if [ -z "${groupid[$gkey]:-}" ]; then
            ngroups=$((ngroups + 1))
            groupid[$gkey]=$ngroups
        fi
        echo "${groupid[$gkey]}" > "$work/group.$nflags"
    fi
    id=${flagsid[$key]}
    [ -n "$object" ] && printf '%s\t%s\n' "$object" "$id" >> "$work/objects"
    case "$file" in
        # The third column says whether the build compiled the source alone already: outside a
        # batch, or first in its batch.
        */Unity/unity_*)
            sed -n 's/^#include "\(.*\)"$/\1/p' "$file" | awk -v id="$id" '{ print id "\t" $0 "\t" (NR == 1) }' \
                >> "$work/sources" ;;
        *) printf '%s\t%s\t1\n' "$id" "$file" >> "$work/sources" ;;
    esac
done < "$work/entries"

# Only our own sources: generated ones (moc output, resources) live in the build tree.  "ours"
# keeps every target that compiles one, "own" the first.
awk -F'\t' -v root="$root/" -v build="$build/" \
    'index($2, root) == 1 && index($2, build) != 1' "$work/sources" > "$work/ours"
awk -F'\t' '!seen[$2]++' "$work/ours" > "$work/own"
# Those the build compiled alone need no second look (they still vouch for their headers below).
awk -F'\t' '$3 == 1 { print $2 }' "$work/sources" > "$work/built-alone"

# The headers each object reads (Ninja keeps them): a header that no one target owns by its
# folder (see owner() below) is checked with the flags of a target that compiles it.
: > "$work/headerflags"
if [ -f "$build/build.ninja" ] && command -v ninja >/dev/null; then
    (cd "$build" && ninja -t deps) | awk -v root="$root/" -v build="$build/" -v objects="$work/objects" '
        # Ninja keeps a path below the build tree relative to it ("../tests/x.h"): make it whole.
        function absolute(path,    part, n, i, out, k) {
            if (path !~ /^\//) path = build path
            n = split(path, part, "/"); k = 0
            for (i = 2; i <= n; i++) {
                if (part[i] == "" || part[i] == ".") continue
                if (part[i] == "..") { if (k > 0) k--; continue }
                out[++k] = part[i]
            }
            path = ""
            for (i = 1; i <= k; i++) path = path "/" out[i]
            return path
        }
        BEGIN { while ((getline line < objects) > 0) { split(line, a, "\t"); id[a[1]] = a[2] } }
        /^[^ \t].*: #deps/ { obj = $1; sub(/:$/, "", obj); next }
        /^[ \t]+/ {
            h = absolute($1)
            # The library is configured first, so the lowest flags wins: its precompiled headers
            # serve most of its own headers.
            if (h ~ /\.h$/ && index(h, root) == 1 && index(h, build) != 1 && (obj in id))
                if (!(h in best) || id[obj] + 0 < best[h] + 0) best[h] = id[obj]
        }
        END { for (h in best) print h "\t" best[h] }
    ' > "$work/headerflags"
fi

# The include graph of the project and of the system headers in the -isystem folders (Qt's),
# read once: for each project file, which of QtTest, qwidget.h, qpainter.h, qobject.h and
# qstring.h it reaches (only includes outside #if count, so what it reaches it surely reads), whether it
# is a fragment without an include guard (an X-macro table, read only inside its includer),
# and whether it includes anything after code or a #define of its own.
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$root" ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | sort -u |
        while read -r f; do if [ -f "$root/$f" ]; then echo "$root/$f"; fi; done > "$work/project"
else
    find "$root" -path "$root/build*" -prune -o \( -name '*.h' -o -name '*.cpp' \) -print > "$work/project"
fi
sort -u "$work/sysdirs" | while read -r dir; do
    if [ -d "$dir" ]; then find "$dir" -maxdepth 1 -type f; fi
done > "$work/system"
cat "$work/project" "$work/system" > "$work/all"
awk -v list="$work/all" -v nproject="$(wc -l < "$work/project")" '
    function scan(file,    line, depth, guard, guardname, directives, code, incomment, name, m, p) {
        depth = 0; guard = 0; guardname = ""; directives = 0; code = 0; incomment = 0
        while ((getline line < file) > 0) {
            if (incomment) { if (line ~ /\*\//) incomment = 0; continue }
            if (line ~ /^[ \t]*\/\*/) { if (line !~ /\*\//) incomment = 1; continue }
            if (line ~ /^[ \t]*(\/\/.*)?$/) continue
            if (line !~ /^[ \t]*#/) { code = 1; continue }
            sub(/^[ \t]*#[ \t]*/, "", line)
            if (line ~ /^pragma[ \t]+once/) { guarded[file] = 1; continue }
            split(line, word, /[ \t]+/)
            if (word[1] == "ifndef" && directives == 0 && !code) guardname = word[2]
            if (word[1] == "define" && directives == 1 && guardname != "" && word[2] == guardname) {
                guard = 1; guarded[file] = 1; directives++; continue
            }
            directives++
            if (word[1] ~ /^if/) { depth++; continue }
            if (word[1] == "endif") { depth--; continue }
            if (word[1] == "else" || word[1] == "elif") continue
            if (word[1] != "include") { code = 1; continue }
            name = line; sub(/^include[ \t]*/, "", name)
            sub(/^["<]/, "", name); sub(/[">].*/, "", name)
            if (name ~ /(\.moc|^moc_.*\.cpp)$/) continue
            if (code) unsafe[file] = 1
            if (depth > guard) continue
            m = split(name, p, "/")
            includes[file] = includes[file] " " p[m]
        }
        close(file)
    }
    function reach(f,    list, k, i, r, b) {
        if (f in memo) return memo[f]
        memo[f] = ""
        b = f; sub(/.*\//, "", b)
        r = (b in mark) ? mark[b] : ""
        k = split(includes[f], list, " ")
        for (i = 1; i <= k; i++)
            if ((list[i] in bybase) && !(list[i] in ambiguous)) r = r reach(bybase[list[i]])
        # Keep each mark once.
        k = ""
        for (i = 1; i <= 5; i++) if (index(r, substr("TWPOS", i, 1))) k = k substr("TWPOS", i, 1)
        memo[f] = k
        return k
    }
    BEGIN {
        while ((getline file < list) > 0) {
            nfiles++; files[nfiles] = file
            base = file; sub(/.*\//, "", base)
            if (base in bybase) ambiguous[base] = 1; else bybase[base] = file
            scan(file)
        }
        mark["QtTest"] = "T"; mark["qwidget.h"] = "W"; mark["qpainter.h"] = "P"; mark["qobject.h"] = "O"; mark["qstring.h"] = "S"
        for (j = 1; j <= nproject; j++) {
            f = files[j]
            r = reach(f)
            items = ""
            if (index(r, "T")) items = items " T"
            if (index(r, "W") && index(r, "P")) items = items " WP"
            if (index(r, "W")) items = items " W"
            if (index(r, "P")) items = items " P"
            if (index(r, "O")) items = items " O"
            if (index(r, "S")) items = items " S"
            sub(/^ /, "", items)
            if (f in unsafe) items = ""
            first = includes[f]; sub(/^ /, "", first); sub(/ .*/, "", first)
            print f "\t" (items == "" ? "-" : items) "\t" (f ~ /\.h$/ && !(f in guarded) ? 1 : 0) "\t" first "\t" (f in unsafe ? 1 : 0)
        }
    }
' > "$work/scan"

# What to check, each with its flags and the Qt header precompiled for it: the first (the
# largest) of its items.  A header that its own source includes first is checked by that
# source, when the header reaches the Qt header precompiled for the source as well.
if [ $# -gt 0 ]; then
    for f in "$@"; do
        case "$f" in /*) printf '%s\n' "$f" ;; *) printf '%s\n' "$root/$f" ;; esac
    done > "$work/wanted"
else
    cut -f2 "$work/own" > "$work/wanted"
    grep '\.h$' "$work/project" >> "$work/wanted" || true
fi
awk -F'\t' -v named=$# -v root="$root/" '
    # The flags of the one target that compiles the sources below the nearest folder of f
    # (its own, else the one above it, and so on) that has any; none when several do.  The
    # shared pieces are one target below one folder, and a header of theirs must compile
    # with the flags of that target, which reach no family.
    function owner(f,    dir, s, found) {
        dir = f; sub(/[^\/]*$/, "", dir)
        while (index(dir, root) == 1) {
            found = ""
            for (s in ids) if (index(s, dir) == 1) {
                if (found == "") found = ids[s]
                if (ids[s] != found || found ~ / /) return ""
            }
            if (found != "") return found
            sub(/[^\/]*\/$/, "", dir)
        }
        return ""
    }
    FILENAME == ARGV[1] { if (!($2 in srcid)) srcid[$2] = $1; next }
    FILENAME == ARGV[6] { alone[$1] = 1; next }
    FILENAME == ARGV[2] { hdrid[$1] = $2; next }
    FILENAME == ARGV[3] { items[$1] = $2; fragment[$1] = $3; first[$1] = $4; unsafe[$1] = $5; next }
    FILENAME == ARGV[4] {
        if (!(($2, $1) in seen)) {
            seen[$2, $1] = 1
            if ($2 in ids) ids[$2] = ids[$2] " " $1
            else ids[$2] = $1
        }
        next
    }
    FILENAME == ARGV[5] {
        f = $1
        if (f in id) next
        if (f ~ /\.h$/) {
            if (fragment[f] == 1) next
            if ((o = owner(f)) != "") id[f] = o
            else if (f in hdrid) id[f] = hdrid[f]
            else {
                # No object of this tree reads it: a source of its folder tells the target.
                dir = f; sub(/\/[^\/]*$/, "/", dir)
                for (s in srcid) if (index(s, dir) == 1 && substr(s, length(dir) + 1) !~ /\//) { id[f] = srcid[s]; break }
                if (!(f in id)) {
                    if (named) print "check-includes: no target of this tree reads " f > "/dev/stderr"
                    next
                }
            }
        } else if (f in srcid) id[f] = srcid[f]
        else { print "check-includes: " f " is not compiled by this tree" > "/dev/stderr"; next }
        n++; order[n] = f
        item[f] = (f in items) ? items[f] : "-"
        sub(/ .*/, "", item[f])
    }
    END {
        for (i = 1; i <= n; i++) {
            f = order[i]
            if (named || f !~ /\.cpp$/ || unsafe[f] == 1) continue
            h = f; sub(/\.cpp$/, ".h", h)
            b = h; sub(/.*\//, "", b)
            if (!(h in id) || first[f] != b) continue
            if (item[f] == "-" || index(" " items[h] " ", " " item[f] " ")) covered[h] = 1
        }
        for (i = 1; i <= n; i++) {
            f = order[i]
            if (f in covered || (!named && f in alone)) continue
            print f "\t" id[f] "\t" item[f]
        }
    }
' "$work/own" "$work/headerflags" "$work/scan" "$work/ours" "$work/wanted" "$work/built-alone" > "$work/jobs"

# The precompiled headers that at least two files want, one per group and item.
build_pch() {
    local group=$1 item=$2 id=$3 flags=() dir stub
    mapfile -t flags < "$work/flags.$id"
    dir=${flags[0]}
    flags=("${flags[@]:1}")
    stub=$work/pch.$group.$item.h
    case "$item" in
        T) echo '#include <QtTest>' ;;
        WP) printf '#include <QWidget>\n#include <QPainter>\n' ;;
        W) echo '#include <QWidget>' ;;
        P) echo '#include <QPainter>' ;;
        O) echo '#include <QObject>' ;;
        S) echo '#include <QString>' ;;
    esac > "$stub"
    if [ -n "$quick" ]; then
        (cd "$dir" && "$quick" "${flags[@]:1}" -w -fpch-instantiate-templates -x c++-header "$stub" \
            -o "$stub.pch") >/dev/null 2>&1 || rm -f "$stub.pch"
    else
        (cd "$dir" && "${flags[@]}" -w -x c++-header "$stub" -o "$stub.gch") >/dev/null 2>&1 || rm -f "$stub.gch"
    fi
}

# check_files <flags id> <item> <file>...: each file alone.  With clang, the files of a call
# go through one front end process (it takes several inputs, each a translation unit of its
# own), which saves starting the compiler for each file.
check_files() {
    local id=$1 item=$2 flags=() dir group pch=() f inputs=() rest=() cc1=() w n out
    shift 2
    mapfile -t flags < "$work/flags.$id"
    dir=${flags[0]}
    flags=("${flags[@]:1}")
    group=$(cat "$work/group.$id")
    # A header goes in as a source holding nothing but its #include.
    input() {
        if [ "${1%.h}" != "$1" ]; then
            local stub
            stub=$work/stub.$(printf '%s' "$1" | cksum | cut -d' ' -f1).cpp
            printf '#include "%s"\n' "$1" > "$stub"
            echo "$stub"
        else
            echo "$1"
        fi
    }
    if [ -n "$quick" ]; then
        [ -f "$work/pch.$group.$item.h.pch" ] && pch=(-include-pch "$work/pch.$group.$item.h.pch")
        for f in "$@"; do inputs+=("$(input "$f")"); done
        # The front end's own command line, asked of the driver once per flags and precompiled
        # header, without its input.
        local line=$work/cc1.$id.$item words=()
        if [ ! -f "$line" ]; then
            eval "cc1=($(cd "$dir" && "$quick" "${flags[@]:1}" "${pch[@]}" -w -fsyntax-only -### "${inputs[0]}" 2>&1 |
                grep -- '"-cc1"' | tail -n 1))"
            if [ ${#cc1[@]} -gt 1 ]; then
                unset 'cc1[${#cc1[@]}-1]'
                for ((w = 0; w < ${#cc1[@]}; w++)); do
                    case "${cc1[w]}" in
                        -disable-free) ;;   # the inputs follow one another: free each one's tree
                        -main-file-name) w=$((w + 1)) ;;
                        *) words+=("${cc1[w]}") ;;
                    esac
                done
            fi
            printf '%s\n' "${words[@]}" > "$line.$$" && mv "$line.$$" "$line"
        fi
        mapfile -t words < "$line"
        if [ ${#words[@]} -gt 1 ]; then
            (cd "$dir" && LC_ALL=C "${words[@]}" "${inputs[@]}") >/dev/null 2>&1 && return 0
            # Some file failed: find which.
            for f in "$@"; do
                (cd "$dir" && LC_ALL=C "${words[@]}" "$(input "$f")") >/dev/null 2>&1 || rest+=("$f")
            done
        else
            rest=("$@")   # clang took not these flags
        fi
    else
        [ -f "$work/pch.$group.$item.h.gch" ] && pch=(-include "$work/pch.$group.$item.h")
        for f in "$@"; do
            (cd "$dir" && LC_ALL=C "${flags[@]}" "${pch[@]}" -w -fsyntax-only "$(input "$f")") \
                >/dev/null 2>&1 || rest+=("$f")
        done
    fi
    # The verdict on what the quick pass rejects is the build's compiler's, on the file alone.
    local status=0
    for f in "${rest[@]}"; do
        n=$(printf '%s' "$f" | cksum | cut -d' ' -f1)
        out=$work/out.$n
        if [ "${f%.h}" != "$f" ]; then
            printf '#include "%s"\n' "$f" | (cd "$dir" && LC_ALL=C "${flags[@]}" -w -fsyntax-only -x c++ -)
        else
            (cd "$dir" && LC_ALL=C "${flags[@]}" -w -fsyntax-only "$f")
        fi > "$out" 2>&1 && continue
        {
            echo "check-includes: ${f#"$root"/} does not compile on its own:"
            grep -E 'error:|note:.*#include|did you forget' "$out" | sed "s|$root/||g" | head -n 20
            echo
        } > "$work/failed.$n"
        status=1
    done
    return $status
}
export -f build_pch check_files
export work quick root

awk -F'\t' -v work="$work" '$3 != "-" {
        if (!($2 in group)) { getline group[$2] < (work "/group." $2); close(work "/group." $2) }
        k = group[$2] FS $3; n[k]++; if (!(k in id)) id[k] = $2
    }
    END { for (k in n) if (n[k] >= 2) print k "\t" id[k] }' "$work/jobs" > "$work/pchs"

# Calls of up to eight files with the same flags and precompiled header, with clang one
# process each.
sort -t"$(printf '\t')" -k2,2n -k3,3 "$work/jobs" | awk -F'\t' '
    $2 FS $3 != key || count == 8 { if (line != "") print line; key = $2 FS $3; line = $2 " " $3; count = 0 }
    { line = line " " $1; count++ }
    END { if (line != "") print line }
' > "$work/calls"

count=$(wc -l < "$work/jobs")
echo "check-includes: compiling $count sources and headers alone, $jobs at once," \
     "with $(wc -l < "$work/pchs") precompiled Qt headers${quick:+ and $quick first}"
tr '\t' ' ' < "$work/pchs" | xargs -r -P "$jobs" -L1 bash -c 'build_pch "$@"' _
status=0
xargs -r -P "$jobs" -L1 bash -c 'check_files "$@"' _ < "$work/calls" || status=$?
if [ $status -ne 0 ]; then
    cat "$work"/failed.* >&2
    nfailed=$(find "$work" -name 'failed.*' | wc -l)
    echo "check-includes: $nfailed file(s) use names that nothing they include declares: they" \
         "compile only where another file brought the name in first, as in a unity batch." \
         "Include what declares each name above." >&2
    exit 1
fi
echo "check-includes: every file compiles on its own"
