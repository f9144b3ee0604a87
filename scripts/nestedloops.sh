#!/usr/bin/env bash
# Fails when the program's own code (app/, helper/, kestrion/, plugins/,
# backup/, their tests and test support left out) runs a nested event loop
# anywhere but the one place made for it, helper/core/WindowEvents.cpp,
# which holds the user's input for the main loop unless a modal dialog of
# the work shows on top. A nested loop elsewhere could deliver a click that
# deletes a page while the page's own functions are still on the stack.
#
#   scripts/nestedloops.sh [source folder]   check the sources (default: this tree)
#   scripts/nestedloops.sh --selfcheck       plant a processEvents() in a copy
#                                            of the sources and fail unless the
#                                            check finds it
#
# What it allows, and why:
# - processEvents and QEventLoop in helper/core/WindowEvents.cpp alone;
# - QApplication::exec() in app/startup/Startup.cpp and backup/main.cpp: the
#   main loop itself;
# - a dialog's exec(): Qt's modal loop, which hands the input to that dialog
#   alone and drops what is aimed at the windows it blocks (a click, a key,
#   a shortcut, a close);
# - sendPostedEvents of one kind of posted event (helper/editing/
#   EditorWrite.cpp: an editor's queued calls; helper/editing/
#   FormTabOrder.cpp: layout requests): posted events, never the user's input;
# - a QProgressDialog made only where it is shown by the program, never by
#   itself (helper/documents/WorkProgress.cpp, helper/core/StepProgress.cpp,
#   backup/BackupProgress.cpp): a
#   modal progress that showed itself runs every event in each setValue.
set -euo pipefail

if [ "${1:-}" = "--selfcheck" ]; then
    here=$(cd "$(dirname "$0")/.." && pwd)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for folder in app helper kestrion plugins backup; do
        cp -r "$here/$folder" "$scratch/"
    done
    if ! bash "$0" "$scratch" >/dev/null; then
        echo "the sources fail the check before anything is planted" >&2
        exit 1
    fi
    printf '\nvoid plantedNestedLoop()\n{\n    QCoreApplication::processEvents();\n}\n' \
        >>"$scratch/helper/documents/DocumentList.cpp"
    if bash "$0" "$scratch" >"$scratch/planted.out"; then
        echo "a processEvents() planted in helper/documents/DocumentList.cpp went unseen" >&2
        exit 1
    fi
    grep -q "DocumentList.cpp" "$scratch/planted.out" || {
        echo "the planted processEvents() was not named" >&2
        exit 1
    }
    echo "planted processEvents() found:"
    cat "$scratch/planted.out"
    exit 0
fi

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# The program's own sources: no tests, test support, fuzzing or benchmarks.
sources() {
    find app helper kestrion plugins backup -type f \( -name '*.cpp' -o -name '*.h' \) \
        -not -path '*/tests/*' -not -path '*/testing/*' -not -path '*/fuzz/*' | sort
}

found=0
files=$(sources)
# check <pattern> <allowed file>... : every line of the sources that matches
# the pattern, outside comments, in a file not allowed.
check() {
    local pattern=$1
    shift
    local hits hit file place allowed
    hits=$(echo "$files" | xargs grep -nE "$pattern" /dev/null | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)
    [ -z "$hits" ] && return 0
    while IFS= read -r hit; do
        file=${hit%%:*}
        allowed=0
        for place in "$@"; do
            [ "$file" = "$place" ] && allowed=1
        done
        if [ $allowed -eq 0 ]; then
            echo "$hit"
            found=1
        fi
    done <<<"$hits"
}

check 'processEvents' helper/core/WindowEvents.cpp
check 'QEventLoop' helper/core/WindowEvents.cpp
check '(QApplication|QCoreApplication|QGuiApplication|qApp)(::|->)exec\(' app/startup/Startup.cpp backup/main.cpp
check 'sendPostedEvents' helper/editing/EditorWrite.cpp helper/editing/FormTabOrder.cpp
check 'QProgressDialog( [A-Za-z_]+)?\(|(new|make_unique<) *QProgressDialog' \
    helper/documents/WorkProgress.cpp helper/core/StepProgress.cpp backup/BackupProgress.cpp
# A menu's or a drag's exec(): a loop of its own that blocks no window.
check '(QMenu|QDrag|menu|drag)(\.|->|::)exec\(' 

if [ $found -ne 0 ]; then
    echo "a nested event loop outside helper/core/WindowEvents.cpp (above): run the window's events" \
         "through WindowEvents, which holds the user's input for the main loop" >&2
    exit 1
fi
echo "no nested event loop outside helper/core/WindowEvents.cpp"
