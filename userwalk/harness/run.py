"""Runs one user walk over the built program at one size:

    /usr/bin/python3 userwalk/harness/run.py \\
        --build build-tests --walk tab --size 790x511 [--only "Odpady > Katalogi"]

Walks: tab, new, escape, cells, names, filter, documents (see each walk's module); sizes:
790x511, maximised, 150. --only names the places to walk by the beginning
of their names ("Faktury", "Odpady > Katalogi > Posiadacze odpadów"),
--display :N runs on an X server already there, to watch the walk (a
window manager is started there when it has none), --keep leaves the
walk's folder (the program's log) and tells where. Exits with 1 when the walk
found a failure, 2 when it could not run."""

import sys

# The harness's folder stays as the source has it.
sys.dont_write_bytecode = True

import argparse  # noqa: E402
import os  # noqa: E402
import shutil  # noqa: E402
import signal  # noqa: E402
import subprocess  # noqa: E402
import tempfile  # noqa: E402
import time  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import SIZES, Desktop, end_processes  # noqa: E402
from program import Failure, Program  # noqa: E402
from report import Report  # noqa: E402
import places  # noqa: E402


# Each walk by its name: its module and class.
WALKS = {
    'tab': ('tabwalk', 'TabWalk'),
    'new': ('newwalk', 'NewWalk'),
    'escape': ('escapewalk', 'EscapeWalk'),
    'cells': ('cellwalk', 'CellWalk'),
    'names': ('namewalk', 'NameWalk'),
    'filter': ('filterwalk', 'FilterWalk'),
    'documents': ('documentwalk', 'DocumentWalk'),
}


def walk_class(name):
    module, cls = WALKS[name]
    return getattr(__import__(module), cls)


def in_own_session():
    """Runs this walk again under a session bus of its own, whose
    accessibility bus (which the session bus starts, with a socket in the
    runtime folder) no other walk shares; False when already there."""
    if os.environ.get('USERWALK_WORK'):
        return False
    work = tempfile.mkdtemp(prefix='userwalk-')
    runtime = os.path.join(work, 'bus')
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, USERWALK_WORK=work, XDG_RUNTIME_DIR=runtime)
    if shutil.which('dbus-run-session') is None:
        print('userwalk: dbus-run-session is not installed (scripts/test.sh installs it)')
        sys.exit(2)
    try:
        code = subprocess.run(['dbus-run-session', '--', sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                              env=env).returncode
    finally:
        # Whatever of the walk is still there (stopped midway, or started by
        # its session bus) ends with it.
        end_processes('USERWALK_WORK', work)
        if '--keep' not in sys.argv:
            shutil.rmtree(work, ignore_errors=True)
    sys.exit(code)


def main():
    in_own_session()
    # Stopped (CTest's time-out, Ctrl+C): the program and the X server end.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(3))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--build', required=True, help='the Testing tree (build-tests)')
    parser.add_argument('--walk', required=True, choices=sorted(WALKS))
    parser.add_argument('--size', required=True, choices=sorted(SIZES))
    parser.add_argument('--only', action='append', default=[], help='a place by the beginning of its name')
    parser.add_argument('--records', type=int, help='register records of the fixture (700, or what the walk asks)')
    parser.add_argument('--keep', action='store_true', help='leave the walk\'s folder (the program\'s log)')
    parser.add_argument('--display', help='an X server already there, to watch the walk on')
    arguments = parser.parse_args()

    build = os.path.abspath(arguments.build)
    program_path = os.path.join(build, 'bin', 'vestrano')
    fixture = os.path.join(build, 'tests', 'userwalk_fixture')
    for path in (program_path, fixture):
        if not os.access(path, os.X_OK):
            print('userwalk: %s is not built' % path)
            return 2
    # A walk may ask for a register of its own: more records, another shape.
    cls = walk_class(arguments.walk)
    records = arguments.records or getattr(cls, 'records', 700)
    shape = getattr(cls, 'shape', None)
    started = time.monotonic()
    desktop = Desktop(SIZES[arguments.size], work=os.environ['USERWALK_WORK'], keep=True,
                      display=arguments.display)
    report = Report(arguments.walk, arguments.size)
    program = None
    try:
        desktop.start()
        made = subprocess.run([fixture, str(records)] + ([shape] if shape else []), env=desktop.env,
                              capture_output=True, text=True)
        if made.returncode != 0:
            print('userwalk: the fixture could not be made: %s' % made.stderr)
            return 2
        program = Program(desktop, program_path)
        made_at = time.monotonic()
        program.start()
        print('userwalk: the fixture in %.1f s, the program started in %.1f s (its accessibility bus in %.1f s)' % (
            made_at - started, time.monotonic() - made_at, program.bus.ready_in), flush=True)
        walk = cls(program, report)
        print('userwalk: %s at %s on %s' % (arguments.walk, arguments.size, desktop.display), flush=True)
        if hasattr(walk, 'walk_program'):
            walk.walk_program(arguments.only)
        else:
            def at_place(place, page):
                report.count('places')
                begun = time.monotonic()
                if hasattr(walk, 'walk_page'):
                    walk.walk_page(place, page)
                for editor in places.editors(program, place, page):
                    walk.walk(editor)
                report.note('%s: %.1f s' % (place, time.monotonic() - begun))
            for problem in places.visit(program, arguments.only, at_place):
                report.fail(problem.split(': ', 1)[0], None, problem.split(': ', 1)[1])
        if hasattr(walk, 'walk_backup'):
            walk.walk_backup(os.path.join(build, 'bin', 'Backup'))
    except Failure as error:
        report.fail('program', None, str(error))
        print(program.log_tail() if program else '')
    finally:
        if program is not None:
            program.stop()
        desktop.stop()
        if arguments.keep:
            print('userwalk: the walk\'s folder: %s' % desktop.work)
    print('userwalk: %s in %.0f s' % (report.summary(), time.monotonic() - started), flush=True)
    return 1 if report.failures else 0


if __name__ == '__main__':
    sys.exit(main())
