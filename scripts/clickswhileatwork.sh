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
# still run and show a page, and it must close when asked (Ctrl+Q). A
# program that died on the way (a signal, an exit code, a vanished window)
# is a death; its standard error is kept.
#
#   scripts/clickswhileatwork.sh [cycles] [records] [seed]
#
# Each path runs `cycles` times (default 30) as the machine runs it and as
# many times under `taskset -c 0` (one core: other timing), on a register of
# `records` records (default 60000); the counts of deaths per path are
# printed, and the script fails unless there were none. It needs the
# Release tree (scripts/run.sh builds it) and the test tree's registerfile
# (cmake --build --preset tests --target registerfile); it installs xvfb,
# openbox and xdotool. It takes some minutes: not run by the CI.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
vestrano_install xvfb openbox xdotool x11-utils imagemagick

cycles=${1:-30}
records=${2:-60000}
seed=${3:-121}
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
export XDG_RUNTIME_DIR=$work/runtime LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8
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

# Where the window's parts are, in the window of 1100 x 760 at the screen's
# top left: the item list's rows ("Katalogi" the second, "Dokumenty" the
# sixth) and the fields of the form.
place_window() {
    local window=$1
    xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1100 760 2>/dev/null || true
}

# The window of the program started, once it shows (the user chooser is
# answered with Enter first).
wait_window() {
    local name=$1 pid=$2 window=""
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || return 1
        window=$(xdotool search --sync --onlyvisible --pid "$pid" --name "$name" 2>/dev/null | head -1 || true)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

# The geometry of a visible window of the program, whose name is given, as
# "x y": its top left corner on the screen.
window_origin() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y"
}

click_at() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# One cycle of a path; prints "ok" or "died: ..." and keeps what the
# program wrote to standard error.
cycle() {
    local document=$1 dates=$2 pin=$3 delay=$4
    cp "$clean" "$data"
    local log=$work/stderr.log
    if [ "$pin" = yes ]; then
        taskset -c 0 "$program" 2>"$log" &
    else
        "$program" 2>"$log" &
    fi
    local pid=$!
    # The user chooser: the one user, Enter.
    local chooser
    chooser=$(wait_window "Vestrano" "$pid") || { echo "died: never showed"; return; }
    sleep 0.5
    xdotool windowactivate --sync "$chooser" key Return 2>/dev/null || true
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" --class "vestrano" 2>/dev/null | tail -1 || true)
        [ -n "$window" ] && [ "$window" != "$chooser" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null || { echo "died: at start"; return; }
    place_window "$window"
    sleep 1.5
    read -r ox oy < <(window_origin "$window")
    # "Dokumenty", then the document typed into the tree (its search), Enter
    # goes on ("Dalej").
    click_at $((ox + LIST_X)) $((oy + DOCUMENTS_Y))
    sleep 1
    click_at $((ox + TREE_X)) $((oy + TREE_Y))
    xdotool type --delay 5 "$document"
    sleep 0.3
    xdotool key Return
    sleep 0.8
    if [ -n "$dates" ]; then
        # The form's period: from, to.
        click_at $((ox + FROM_X)) $((oy + FROM_Y))
        xdotool key Home type --delay 5 "${dates%% *}"
        click_at $((ox + TO_X)) $((oy + TO_Y))
        xdotool key Home type --delay 5 "${dates##* }"
        sleep 0.3
    fi
    # "Dalej", and "Katalogi" a moment later.
    click_at $((ox + NEXT_X)) $((oy + NEXT_Y))
    sleep "$delay"
    click_at $((ox + LIST_X)) $((oy + CATALOGUES_Y))
    # The document is made or dropped; the program goes on.
    local alive=yes
    for _ in $(seq 40); do
        kill -0 "$pid" 2>/dev/null || { alive=no; break; }
        sleep 0.1
    done
    if [ $alive = no ]; then
        local code=0
        wait "$pid" || code=$?
        echo "died: exit $code, $(tail -3 "$log" | tr '\n' ' ')"
        cp "$log" "$work/../clickswhileatwork-death-$(date +%s%N).log" 2>/dev/null || true
        return
    fi
    # Closed when asked.
    xdotool windowactivate --sync "$window" key ctrl+q 2>/dev/null || true
    local code=0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        echo "died: did not close when asked"
        return
    fi
    wait "$pid" || code=$?
    if [ $code -ne 0 ]; then
        echo "died: exit $code on closing, $(tail -3 "$log" | tr '\n' ' ')"
        return
    fi
    echo ok
}

# The places in the window, measured on Debian 12's fonts at 1100 x 760
# (item list rows 40 px apart from y 70; the tree, the form's period and
# "Dalej" of the document page).
LIST_X=60 CATALOGUES_Y=${CATALOGUES_Y:-110} DOCUMENTS_Y=${DOCUMENTS_Y:-270}
TREE_X=${TREE_X:-400} TREE_Y=${TREE_Y:-120}
NEXT_X=${NEXT_X:-1055} NEXT_Y=${NEXT_Y:-735}
FROM_X=${FROM_X:-400} FROM_Y=${FROM_Y:-200} TO_X=${TO_X:-600} TO_Y=${TO_Y:-200}

RANDOM=$seed
total=0
for path in "Odpady przekazane|" "Bilans odpadów magazynowych|01012000 31122027"; do
    document=${path%%|*}
    dates=${path#*|}
    for pin in no yes; do
        deaths=0
        for n in $(seq "$cycles"); do
            delay=$(printf '0.%03d' $((RANDOM % 151)))
            result=$(cycle "$document" "$dates" "$pin" "$delay")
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
