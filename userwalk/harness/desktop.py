"""A desktop of the walk's own: an X server (Xvfb) of the size asked, a
window manager (openbox), the Polish locale, and a home, settings, data and
temporary folder no other test shares. The accessibility bus is the session
bus's (the walk runs under dbus-run-session)."""

import os
import shutil
import signal
import subprocess
import tempfile
import time


def end_processes(variable, value):
    """Ends, by their ids, the processes whose environment holds the
    variable at the value: what one walk started, the processes the session
    bus started for it among them (the accessibility bus and its registry
    outlive their session)."""
    mark = ('%s=%s' % (variable, value)).encode() + b'\0'
    for entry in os.listdir('/proc'):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open('/proc/%s/environ' % entry, 'rb') as env:
                found = mark in env.read() + b'\0'
        except OSError:
            continue
        if found:
            try:
                os.kill(int(entry), signal.SIGTERM)
            except OSError:
                pass


class Size:
    """How the program's window is shown: a screen, the scale the program
    paints at, and whether the window is maximised."""

    def __init__(self, name, screen, scale=1.0, maximised=False):
        self.name, self.screen, self.scale, self.maximised = name, screen, scale, maximised

    def __repr__(self):
        return self.name


SIZES = {
    # The window at the size it first opens at, on a small laptop's screen.
    '790x511': Size('790x511', (1024, 768)),
    # The window maximised on that screen.
    'maximised': Size('maximised', (1024, 768), maximised=True),
    # 150 % on a full-HD screen, the window at the size it first opens at.
    '150': Size('150', (1920, 1080), scale=1.5),
}


class Desktop:
    def __init__(self, size, work=None, keep=False, display=None):
        self.size = size
        # An X server already there (to watch the walk), else one of our own.
        self.shown_on = display
        self.keep = keep
        self.work = work or tempfile.mkdtemp(prefix='userwalk-')
        self.processes = []
        root = os.path.join(self.work, 'root')
        self.env = dict(os.environ)
        for name in ('LC_ALL', 'LANGUAGE', 'QT_QPA_PLATFORM', 'QT_SCALE_FACTOR', 'QT_SCREEN_SCALE_FACTORS',
                     'QT_AUTO_SCREEN_SCALE_FACTOR', 'QT_ENABLE_HIGHDPI_SCALING', 'SESSION_MANAGER'):
            self.env.pop(name, None)
        folders = {'HOME': 'home', 'XDG_CONFIG_HOME': 'config', 'XDG_DATA_HOME': 'data',
                   'XDG_CACHE_HOME': 'cache', 'XDG_RUNTIME_DIR': 'run', 'TMPDIR': 'tmp'}
        for variable, folder in folders.items():
            path = os.path.join(root, folder)
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[variable] = path
        self.env.update({
            'LANG': 'pl_PL.UTF-8',
            'LC_ALL': 'pl_PL.UTF-8',
            'QT_QPA_PLATFORM': 'xcb',
            'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1',
            'QT_ACCESSIBILITY': '1',
            'NO_AT_BRIDGE': '0',
        })
        if size.scale != 1.0:
            self.env['QT_SCALE_FACTOR'] = str(size.scale)
        self.display = None

    def start(self):
        """Starts the X server and the window manager; the display then is
        this process's own as well, for xdotool."""
        if subprocess.run(['locale', '-a'], capture_output=True, text=True).stdout.lower().find('pl_pl.utf8') < 0:
            raise RuntimeError('the locale pl_PL.UTF-8 is not generated (scripts/test.sh generates it)')
        for tool in ('Xvfb', 'openbox', 'xdotool', 'xprop'):
            if shutil.which(tool) is None:
                raise RuntimeError('%s is not installed (scripts/test.sh installs it)' % tool)
        if self.shown_on:
            self.display = self.shown_on
            self.env['DISPLAY'] = os.environ['DISPLAY'] = self.display
            if not self.window_manager():
                self.processes.append(subprocess.Popen(['openbox', '--sm-disable'], env=self.env,
                                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
                self.wait_for_window_manager()
            return self
        # A display no other X server has.
        read, write = os.pipe()
        width, height = self.size.screen
        server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '%dx%dx24' % (width, height),
                                   '-dpi', '96', '-nolisten', 'tcp', '-noreset'],
                                  pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  env=self.env)
        os.close(write)
        number = b''
        while not number.endswith(b'\n'):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError('the X server did not start')
            number += chunk
        os.close(read)
        self.processes.append(server)
        self.display = ':' + number.decode().strip()
        self.env['DISPLAY'] = self.display
        os.environ['DISPLAY'] = self.display
        manager = subprocess.Popen(['openbox', '--sm-disable'], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(manager)
        self.wait_for_window_manager()
        return self

    def window_manager(self):
        """Whether a window manager runs on the display."""
        return subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], env=self.env,
                              capture_output=True, text=True).stdout.find('window id') >= 0

    def wait_for_window_manager(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and not self.window_manager():
            time.sleep(0.1)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []
        if not self.keep:
            shutil.rmtree(self.work, ignore_errors=True)
