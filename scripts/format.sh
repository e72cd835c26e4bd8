#!/usr/bin/env bash
# Runs the project's .clang-format over the C++ files a change touches: those changed since
# BASE (committed or not) and the new files git does not know yet. BASE is the last commit
# unless given, so by default only what is not committed yet; a branch checks its own work with
# `scripts/format.sh --check main`.
#   scripts/format.sh [--check] [BASE]
# Without --check the files are formatted in place; with it nothing changes and the run fails,
# naming them, when any file is not formatted. CLANG_FORMAT picks another binary.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
base=HEAD
for arg in "$@"; do
    case "$arg" in
        --check) check=1 ;;
        -h|--help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) echo "format.sh: unknown option $arg" >&2; exit 2 ;;
        *) base="$arg" ;;
    esac
done

tool="${CLANG_FORMAT:-clang-format}"
if ! command -v "$tool" > /dev/null 2>&1; then
    echo "format.sh: $tool is not installed (scripts/setup.sh installs it)" >&2
    exit 2
fi
if ! git rev-parse --verify --quiet "$base^{commit}" > /dev/null; then
    echo "format.sh: $base names no commit" >&2
    exit 2
fi

files=()
while IFS= read -r -d '' f; do
    case "$f" in
        *.cpp|*.h|*.inl) [ -f "$f" ] && files+=("$f") ;;
    esac
done < <( { git diff -z --name-only --diff-filter=ACMR "$base" --;
            git ls-files -z --others --exclude-standard; } | sort -zu)

if [ ${#files[@]} -eq 0 ]; then
    echo "format.sh: no C++ file changed since $base"
    exit 0
fi

if [ "$check" -eq 0 ]; then
    "$tool" -i --style=file "${files[@]}"
    echo "format.sh: formatted ${#files[@]} file(s)"
    exit 0
fi

bad=()
for f in "${files[@]}"; do
    if ! "$tool" --style=file --dry-run -Werror "$f" > /dev/null 2>&1; then
        bad+=("$f")
    fi
done
if [ ${#bad[@]} -ne 0 ]; then
    echo "format.sh: not formatted (run scripts/format.sh $base to fix):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "format.sh: ${#files[@]} file(s) formatted as .clang-format says"
