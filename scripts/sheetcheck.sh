#!/usr/bin/env bash
# Prints every page of every document to PDF, reads each sheet's words and
# their places back (pdftotext -bbox) and compares them with a baseline run:
# sheets equal, every word the same and within a quarter of a point of its
# place. Made of the varied full fixture (as tst_alldocumentprints prints
# it) and of a register of a seed's shape in every layout of each document's
# form (the first pages of a document and its last). Run by hand before and
# after a change no reader of the paper should see (a document rewritten, the
# renderer changed); scripts/odtcheck.sh checks the OpenDocument texts.
#
#   scripts/sheetcheck.sh baseline BUILD_TREE FOLDER   writes the baseline of a tree (main's)
#   scripts/sheetcheck.sh compare BUILD_TREE FOLDER    compares a tree's run with FOLDER/baseline
#
# Both build documentsheets in the tree first (a tests tree: cmake --preset
# tests). VESTRANO_SHEETS_ONLY takes a regular expression of the documents
# ("Odpady: .*Karta ewidencji"). A run writes FOLDER/baseline or FOLDER/run,
# one file of words per document and set; compare lists every document whose
# sheets differ, with the first differences, in FOLDER/compare.log, and
# exits 1 when one does.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
tree=${2:-}
folder=${3:-}
if [[ "$mode" != baseline && "$mode" != compare ]] || [ -z "$tree" ] || [ -z "$folder" ]; then
    sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
command -v pdftotext >/dev/null || { echo "sheetcheck: pdftotext is needed (poppler-utils)" >&2; exit 2; }
cmake --build "$tree" --target documentsheets -j "${VESTRANO_JOBS:-4}" >/dev/null
tool=$(find "$tree" -type f -name documentsheets -perm -u+x | head -n 1)
[ -n "$tool" ] || { echo "sheetcheck: no documentsheets in $tree" >&2; exit 2; }
mkdir -p "$folder"
if [ "$mode" = baseline ]; then
    rm -rf "$folder/baseline"
    VESTRANO_SHEETS_FOLDER="$folder/baseline" QT_QPA_PLATFORM=offscreen LC_ALL=pl_PL.UTF-8 "$tool" \
        >"$folder/baseline.log" 2>&1 || { grep -E '^(FAIL|Totals)' "$folder/baseline.log"; exit 1; }
    echo "baseline: $(ls "$folder/baseline" | wc -l) documents' sheets in $folder/baseline"
    exit 0
fi
[ -d "$folder/baseline" ] || { echo "sheetcheck: no baseline in $folder (sheetcheck.sh baseline)" >&2; exit 2; }
rm -rf "$folder/run"
status=0
VESTRANO_SHEETS_FOLDER="$folder/run" VESTRANO_SHEETS_BASELINE="$folder/baseline" QT_QPA_PLATFORM=offscreen \
    LC_ALL=pl_PL.UTF-8 "$tool" -maxwarnings 0 >"$folder/compare.log" 2>&1 || status=1
sheets=$(cat "$folder"/run/*.words | grep -c '^sheet ' || true)
words=$(cat "$folder"/run/*.words | grep -cv '^\(sheet\|page\|run\|document\) ' || true)
echo "compared: $(ls "$folder/run" | wc -l) documents' runs, $sheets sheets, $words words"
grep -E '^(FAIL|Totals)' "$folder/compare.log" || true
exit $status
