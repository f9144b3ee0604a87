#!/usr/bin/env bash
# The clicks that once deleted a document page under its own functions,
# made in the built program as a user makes them: the Release program
# (build/bin/vestrano) under a real X server (Xvfb) with a window manager
# (openbox), driven by xdotool, over a generated register of many records
# (the first document made after the start, as a user begins the day).
#
# A path is one start of the program: "Odpady" > "Dokumenty", a document
# chosen in the tree, "Dalej" (its form filled), and a click on "Katalogi"
# in the item list a moment after "Dalej" (0 to 150 ms, from a seed),
# while the document is made; then, a few seconds on, the program must
# still run, and it must close when asked (Ctrl+Q). A
# program that died on the way (a signal, an exit code, a vanished window)
# is a death; its standard error is kept.
#
#   scripts/clickswhileatwork.sh [cycles] [records] [seed] [document]
#
# Each path runs `cycles` times (default 30) as the machine runs it and as
# many times under `taskset -c 0` (one core: other timing), on a register of
# `records` records (default 60000); the counts of deaths per path are
# printed, and the script fails unless there were none. It needs the
# Release tree (scripts/run.sh builds it) and the test tree's registerfile
# (cmake --build --preset tests --target registerfile); it installs xvfb,
# openbox and xdotool. It takes some minutes: not run by the CI. With
# VESTRANO_WALK_SHOTS naming a folder, a picture of the screen after each
# click on "Katalogi" is saved there.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
vestrano_install xvfb openbox xdotool x11-utils imagemagick

cycles=${1:-30}
records=${2:-60000}
seed=${3:-121}
# One path alone, by its document's title; both when not given.
only=${4:-}
program=$PWD/build/bin/vestrano
registerfile=$PWD/build-tests/tests/registerfile
for needed in "$program" "$registerfile"; do
    [ -x "$needed" ] || { echo "missing $needed: build it first" >&2; exit 2; }
done

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The program's own folders, apart from the user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime LC_ALL=pl_PL.utf8 LANG=pl_PL.utf8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
locale -a 2>/dev/null | grep -qi '^pl_PL.utf' || export LC_ALL=C.UTF-8 LANG=C.UTF-8

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

echo "making a register of $records records"
QT_QPA_PLATFORM=offscreen "$registerfile" "$records" Odpady >/dev/null
data=$XDG_DATA_HOME/Brovik/Vestrano/databases/user_1.db
clean=$work/register.db
cp "$data" "$clean"
# The standard error of a program that died, kept.
deaths_kept=${VESTRANO_DEATHS:-$PWD/build/clickswhileatwork}
mkdir -p "$deaths_kept"

# The main window of the program started, once it shows: the user chooser
# ("Vestrano - Logowanie") answered with Enter first.
main_window() {
    local pid=$1 window=""
    for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || return 1
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name "^Vestrano - Logowanie$" 2>/dev/null | head -1 || true)
        if [ -n "$window" ]; then
            xdotool windowactivate --sync "$window" key Return 2>/dev/null || true
            sleep 0.3
            continue
        fi
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name "^Vestrano$" 2>/dev/null | head -1 || true)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

# The top left corner of the window's inside on the screen, below the
# window manager's frame.
origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# A click at a place of the window's inside.
click_at() {
    xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1
}

# The places in the window's inside at 1100 x 760, measured on Debian 12's
# fonts:
# the item list's "Katalogi" and "Dokumenty", the documents in the tree,
# the form's period and "Dalej".
CATALOGUES=(73 79) DOCUMENTS=(84 215) NEXT=(1050 739)
declare -A TREE=([Odpady przekazane]="311 389" [Bilans odpadów magazynowych]="348 663")
# The fields "Od" and "Do" of each document's form.
declare -A FROM=([Odpady przekazane]="240 336" [Bilans odpadów magazynowych]="240 68")
declare -A TO=([Odpady przekazane]="376 336" [Bilans odpadów magazynowych]="376 68")

# One cycle of a path; prints "ok" or "died: ..." and keeps what the
# program wrote to standard error.
cycle() {
    local document=$1 pin=$2 delay=$3
    cp "$clean" "$data"
    local log=$work/stderr.log
    if [ "$pin" = yes ]; then
        taskset -c 0 "$program" >"$log" 2>&1 </dev/null &
    else
        "$program" >"$log" 2>&1 </dev/null &
    fi
    local pid=$!
    local window
    if ! window=$(main_window "$pid"); then
        kill -9 "$pid" 2>/dev/null || true
        local code=0
        wait "$pid" 2>/dev/null || code=$?
        echo "died: the window never showed (exit $code)"
        return
    fi
    xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1100 760 2>/dev/null || true
    sleep 1
    local ox oy
    read -r ox oy < <(origin "$window")
    # "Dokumenty", the document, "Dalej" to its form, its period.
    click_at "${DOCUMENTS[@]}"
    sleep 0.8
    # shellcheck disable=SC2086
    click_at ${TREE[$document]}
    sleep 0.2
    click_at "${NEXT[@]}"
    sleep 0.6
    # shellcheck disable=SC2086
    click_at ${FROM[$document]}
    xdotool key Home type --delay 10 "20000101"
    # shellcheck disable=SC2086
    click_at ${TO[$document]}
    xdotool key Home type --delay 10 "20271231"
    sleep 0.2
    # "Dalej", and "Katalogi" a moment later, while the document is made.
    click_at "${NEXT[@]}"
    sleep "$delay"
    click_at "${CATALOGUES[@]}"
    # The document is made or dropped; the program goes on.
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! kill -0 "$pid" 2>/dev/null; then
        local code=0
        wait "$pid" || code=$?
        cp "$log" "$deaths_kept/death-$(date +%s%N).log"
        echo "died: exit $code"
        return
    fi
    # The document is made (the progress over the window gone: the
    # program's windows are the main window alone) before it is closed.
    for _ in $(seq 1200); do
        [ "$(xdotool search --all --onlyvisible --pid "$pid" --name "." 2>/dev/null | wc -l)" -le 1 ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    # What the window shows then, for a person to look at.
    if [ -n "${VESTRANO_WALK_SHOTS:-}" ]; then
        mkdir -p "$VESTRANO_WALK_SHOTS"
        import -window root "$VESTRANO_WALK_SHOTS/$(date +%s%N).png" 2>/dev/null || true
    fi
    # It closes when asked.
    xdotool windowactivate --sync "$window" key ctrl+q 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        import -window root "$deaths_kept/unclosed-$(date +%s%N).png" 2>/dev/null || true
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        echo "died: did not close when asked"
        return
    fi
    local code=0
    wait "$pid" || code=$?
    if [ $code -ne 0 ]; then
        cp "$log" "$deaths_kept/death-$(date +%s%N).log"
        echo "died: exit $code on closing"
        return
    fi
    echo ok
}

RANDOM=$seed
total=0
for document in "Odpady przekazane" "Bilans odpadów magazynowych"; do
    [ -n "$only" ] && [ "$document" != "$only" ] && continue
    for pin in no yes; do
        deaths=0
        for n in $(seq "$cycles"); do
            delay=$(printf '0.%03d' $((RANDOM % 151)))
            result=$(cycle "$document" "$pin" "$delay")
            if [ "$result" != ok ]; then
                deaths=$((deaths + 1))
                echo "  $document, cycle $n, click after ${delay}s$([ $pin = yes ] && echo ', taskset -c 0'): $result"
            fi
        done
        total=$((total + deaths))
        echo "$document$([ $pin = yes ] && echo ', taskset -c 0'): $deaths deaths in $cycles cycles"
    done
done
[ $total -eq 0 ]
