#!/usr/bin/env bash
# Kills the backup program's import with SIGKILL at five moments, as a person
# pulling the plug would, and starts the programs again: the installation must
# be whole (the former one or the imported one) and a later import must work.
# Runs the programs of a build tree under a private X server with a private
# home; drives the windows with xdotool and saves a screenshot of each step.
#
#   benchmarks/backup/import_kill_trial.sh [build tree, default build-release] [work folder]
#
# The installation imported into has three users, the first with a database of
# about 200 MB, the second left with a hot journal (a change cut short by a
# stop), the third in write-ahead-log mode with committed rows only in its
# log; the archive (exported through the window beforehand) has two. Databases
# are compared by their contents (sqlite3's .sha3sum of a copy taken with the
# files SQLite keeps beside them), so that a database SQLite has put in order
# counts as the same; every copy in backup is checked to open whole.
# Renames are slowed down with strace for the moments between the moves of the
# replacement, which would otherwise pass in microseconds. Needs Xvfb,
# xdotool, imagemagick, strace, sqlite3 and python3.
set -u
tree=$(realpath "${1:-build-release}")
work=${2:-$(mktemp -d /tmp/import-kill-XXXXXX)}
bin=$tree/bin
template=$tree/app/schema/data/database.db
for tool in Xvfb xdotool import strace sqlite3 python3; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 2; }
done
[ -x "$bin/Backup" ] && [ -x "$bin/vestrano" ] && [ -f "$template" ] ||
    { echo "build Backup, vestrano and the template database in $tree first"; exit 2; }

root=$work/root
export HOME=$root/home XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data
export XDG_RUNTIME_DIR=$root/run TMPDIR=$root/tmp
data=$XDG_DATA_HOME/Brovik/Vestrano
conf=$XDG_CONFIG_HOME/Brovik/Vestrano.conf
archive=$work/A.backup
# A display no other X server has: the keys and clicks go to this one only.
display=150
while [ -e /tmp/.X$display-lock ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb $DISPLAY -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
trap 'kill $xserver 2>/dev/null' EXIT
sleep 1
kill -0 $xserver 2>/dev/null || { echo "no X server on $DISPLAY"; exit 2; }

# The installation as JSON: users, databases (contents and mode), the copies
# in backup (contents, whether each opens whole, the notes beside them),
# journals or logs left in databases, staging folders, import journal.
state() {
    python3 - "$data" "$conf" <<'EOF'
import hashlib, json, os, shutil, subprocess, sys, tempfile
data, conf = sys.argv[1], sys.argv[2]
companions = ('-journal', '-wal', '-shm')
def sqlite3(path, command):
    return subprocess.run(['sqlite3', path, command], capture_output=True, text=True).stdout.strip()
# The contents of a database with what SQLite keeps beside it, read from a
# copy so that nothing here changes the installation; other files by SHA-1.
def look(path):
    with open(path, 'rb') as f:
        if f.read(16) != b'SQLite format 3\x00':
            f.seek(0)
            return 'file ' + hashlib.sha1(f.read()).hexdigest()[:12], True
    folder = tempfile.mkdtemp()
    try:
        copy = os.path.join(folder, 'copy.db')
        shutil.copyfile(path, copy)
        for suffix in companions[:2]:
            if os.path.exists(path + suffix):
                shutil.copyfile(path + suffix, copy + suffix)
        whole = sqlite3(copy, 'PRAGMA integrity_check') == 'ok'
        return sqlite3(copy, '.sha3sum')[:12], whole
    finally:
        shutil.rmtree(folder)
def files(folder, suffix=''):
    return {n: os.path.join(folder, n) for n in sorted(os.listdir(folder))
            if os.path.isfile(os.path.join(folder, n)) and not n.endswith(companions)
            and n.endswith(suffix)}
users, section = {}, None
for line in open(conf, encoding='utf-8'):
    line = line.rstrip('\n')
    if line.startswith('['):
        section = line.strip('[]')
    elif section == 'users' and '=' in line:
        key, value = line.split('=', 1)
        users[key.replace('\\', '/')] = value
databases = files(os.path.join(data, 'databases'))
copies = {n: look(p) for n, p in files(os.path.join(data, 'backup'), '.db').items()}
print(json.dumps({
    'users': users,
    'databases': {n: look(p)[0] for n, p in databases.items()},
    'modes': {n: oct(os.stat(p).st_mode & 0o777) for n, p in databases.items()},
    'backup': sorted(c[0] for c in copies.values()),
    'openable': sorted(n for n, c in copies.items() if c[1]),
    'unopenable': sorted(n for n, c in copies.items() if not c[1]),
    'notes': sorted(n for n in os.listdir(os.path.join(data, 'backup')) if n.endswith('.txt')),
    'left beside': sorted(n for n in os.listdir(os.path.join(data, 'databases'))
                          if n.endswith(companions[:2])),
    'staging': sorted(n for n in os.listdir(data) if n.startswith('import-')),
    'journal': os.path.exists(os.path.join(data, 'import.journal')),
}, ensure_ascii=False, sort_keys=True))
EOF
}

# FORMER or IMPORTED when the state is one of them whole, MIXED otherwise.
verdict() {
    python3 - "$1" "$work/former.json" "$work/imported.json" <<'EOF'
import json, sys
state, former, imported = (json.load(open(p)) for p in sys.argv[1:4])
same = lambda expected: all(state[k] == expected[k] for k in expected)
print('FORMER' if same(former) else 'IMPORTED' if same(imported) else 'MIXED')
EOF
}

# How many copies in backup open whole, of how many.
copies() {
    python3 -c 'import json, sys; s = json.load(open(sys.argv[1])); print("%d of %d open whole, %d notes" % (len(s["openable"]), len(s["openable"]) + len(s["unopenable"]), len(s["notes"])))' "$1"
}

backupWindow() {
    timeout 60 xdotool search --sync --name "Kopie zapasowe" | head -1
}

# The installation: user_1 with a database grown to about 200 MB, user_2.
rm -rf "$root"
mkdir -p "$HOME" "$(dirname "$conf")" "$data/databases" "$data/backup" "$TMPDIR"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
install -m 600 "$template" "$data/databases/user_1.db"
install -m 600 "$template" "$data/databases/user_2.db"
sqlite3 "$data/databases/user_1.db" "CREATE TABLE zapas(id INTEGER PRIMARY KEY, dane BLOB);
    WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 200000)
    INSERT INTO zapas(dane) SELECT randomblob(1000) FROM k;"
printf '[users]\nuser_1\\name=Administrator\nuser_1\\database=databases/user_1.db\n%s\n%s\n' \
    'user_2\name=Magazyn' 'user_2\database=databases/user_2.db' > "$conf"

# Its export through the window: the archive every trial imports.
"$bin/Backup" >"$work/export.log" 2>&1 &
backup=$!
backupWindow >/dev/null; sleep 1
xdotool mousemove 943 436 click 1; sleep 1.5            # Eksportuj
xdotool type --delay 5 "$archive"; xdotool key Return
# Its end: the archive in place, then the message.
for i in $(seq 1 600); do [ -f "$archive" ] && break; sleep 0.2; done
[ -f "$archive" ] || { echo "the export wrote no archive"; exit 2; }
sleep 2
import -window root "$work/export.png"
xdotool key Return; sleep 0.5
kill $backup; wait $backup 2>/dev/null
expected=$(state)

# The installation each trial starts from: user_1 changed, user_2 renamed and
# stopped in the middle of a change (a hot journal), user_3 added in
# write-ahead-log mode with its last rows only in its log.
sqlite3 "$data/databases/user_1.db" "UPDATE zapas SET dane = randomblob(1000) WHERE id % 7 = 0;"
install -m 600 "$template" "$data/databases/user_3.db"
python3 - "$data/databases/user_2.db" "$data/databases/user_3.db" <<'EOF'
import os, sqlite3, sys
second, third = sys.argv[1], sys.argv[2]
if os.fork() == 0:
    # A change larger than the page cache spills into the file; the process
    # stops before it commits.
    c = sqlite3.connect(second, isolation_level=None)
    c.execute('PRAGMA cache_size=2')
    c.execute('BEGIN')
    c.execute('UPDATE waste_prices SET price = price + 1')
    os._exit(0)
os.wait()
if os.fork() == 0:
    # Committed rows that the stop left in the log alone.
    c = sqlite3.connect(third, isolation_level=None)
    c.execute('PRAGMA journal_mode=WAL')
    c.execute('PRAGMA wal_autocheckpoint=0')
    c.execute('CREATE TABLE notatki(id INTEGER PRIMARY KEY, tekst TEXT)')
    c.executemany('INSERT INTO notatki(tekst) VALUES (?)', [('zatwierdzona %d' % i,) for i in range(5000)])
    os._exit(0)
os.wait()
EOF
for f in user_2.db-journal user_3.db-wal; do
    [ -s "$data/databases/$f" ] || { echo "no $f left in the installation"; exit 2; }
done
printf '[users]\nuser_1\\name=Administrator\nuser_1\\database=databases/user_1.db\n%s\n%s\n%s\n%s\n' \
    'user_2\name=Magazyn B' 'user_2\database=databases/user_2.db' \
    'user_3\name=Księgowość' 'user_3\database=databases/user_3.db' > "$conf"
rm -rf "$work/former"; mkdir -p "$work/former"
cp -a "$data" "$work/former/data"; cp -a "$conf" "$work/former/Vestrano.conf"
# Users and database contents; not the journal and log beside them, which
# SQLite folds in when the import puts the databases in order.
state | python3 -c 'import json, sys; s = json.load(sys.stdin); print(json.dumps({k: s[k] for k in ("users", "databases", "modes", "backup", "staging", "journal")}, ensure_ascii=False))' \
    > "$work/former.json"
python3 - "$work/former.json" "$expected" > "$work/imported.json" <<'EOF'
import json, sys
former, exported = json.load(open(sys.argv[1])), json.loads(sys.argv[2])
print(json.dumps({
    'users': {'user_1/database': 'databases/user_1.db', 'user_1/name': 'Administrator',
              'user_2/database': 'databases/user_2.db', 'user_2/name': 'Magazyn'},
    'databases': exported['databases'],
    'modes': {'user_1.db': '0o600', 'user_2.db': '0o600'},
    # Nothing is lost: every former database is kept in backup, whole.
    'backup': sorted(former['databases'].values()),
    'unopenable': [],
    'left beside': [],
    'staging': [], 'journal': False,
}, ensure_ascii=False))
EOF

# One trial: the import through the window, killed at the moment (or let run
# to its end: "complete"), then a start of the program named.
trial() {
    local moment=$1 restart=$2 out=$work/$1
    rm -rf "$out"; mkdir -p "$out"
    if [ "${KEEP:-0}" != 1 ]; then
        rm -rf "$data" "$conf"
        cp -a "$work/former/data" "$data"; cp -a "$work/former/Vestrano.conf" "$conf"
    fi
    local slow=()
    case $moment in moved-out|settings-write)
        slow=(strace -f -qq -o /dev/null -e trace=rename,renameat,renameat2
              -e inject=rename,renameat,renameat2:delay_enter=800000);;
    esac
    "${slow[@]}" "$bin/Backup" >"$out/backup.log" 2>&1 &
    local pid
    pid=$(xdotool getwindowpid "$(backupWindow)"); sleep 1
    xdotool mousemove 319 41 click 1; sleep 0.5            # the import tab
    xdotool mousemove 943 73 click 1; sleep 1              # Wybierz
    xdotool type --delay 5 "$archive"; xdotool key Return; sleep 1
    xdotool mousemove 943 436 click 1; sleep 1             # Importuj: the question
    if [ "$moment" = question ]; then
        import -window root "$out/at-kill.png"
        kill -9 "$pid"
    else
        xdotool key Return                                 # Tak
        local i size
        for i in $(seq 1 6000); do
            case $moment in
            staging)
                size=$(stat -c %s "$data"/import-*/user_1.db 2>/dev/null) &&
                    [ "$size" -gt 1000000 ] && [ "$size" -lt 200000000 ] && break;;
            moved-out)
                ls "$data"/backup/removed_* >/dev/null 2>&1 && break;;
            settings-write)
                [ -f "$data/import.journal" ] && ! ls "$data"/import-*/*.db >/dev/null 2>&1 &&
                    [ -f "$data/databases/user_2.db" ] && [ ! -f "$data/databases/user_3.db" ] &&
                    grep -q "Magazyn B" "$conf" && break;;
            done-message|complete)
                [ ! -f "$data/import.journal" ] && ! grep -q "Magazyn B" "$conf" && sleep 1 && break;;
            esac
            sleep 0.005
        done
        if [ "$moment" = complete ]; then
            import -window root "$out/done.png"
            xdotool key Return; sleep 0.5; kill "$pid"; wait "$pid" 2>/dev/null
            state > "$out/after.json"
            echo "complete import, not killed: $(verdict "$out/after.json"), copies in backup:" \
                "$(copies "$out/after.json")"
            return
        fi
        [ "$moment" = done-message ] && import -window root "$out/at-kill.png"
        kill -9 "$pid"
    fi
    wait "$pid" 2>/dev/null; sleep 0.5
    state > "$out/killed.json"
    local left
    left="journal: $(python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("phase"))' \
        "$data/import.journal" 2>/dev/null || echo none), staging folders: $(ls -d "$data"/import-* \
        2>/dev/null | wc -l), databases: $(ls "$data/databases" | tr '\n' ' ')"
    # The next start, and what it shows.
    "$bin/$restart" >"$out/restart.log" 2>&1 &
    local again=$!
    sleep 3
    import -window root "$out/restart.png"
    xdotool key Return; sleep 1.5
    import -window root "$out/restart-after-ok.png"
    kill $again; sleep 0.5; kill -9 $again 2>/dev/null; wait $again 2>/dev/null
    state > "$out/after.json"
    printf '%-15s killed: %-8s (%s) -> %s started: %s, copies in backup: %s\n' "$moment" \
        "$(verdict "$out/killed.json")" "$left" "$restart" "$(verdict "$out/after.json")" \
        "$(copies "$out/after.json")"
}

trial question Backup
trial staging Backup
KEEP=1 trial complete Backup
trial moved-out Backup
trial settings-write vestrano
trial done-message Backup
echo "screenshots and states in $work"
