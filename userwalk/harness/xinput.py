"""Keys and clicks as the X server gets them from a keyboard and a mouse
(the XTEST extension), straight from this process."""

from Xlib import X, XK, display as xdisplay
from Xlib.ext import xtest

MODIFIERS = {'shift': 'Shift_L', 'ctrl': 'Control_L', 'alt': 'Alt_L', 'super': 'Super_L'}


class Input:
    def __init__(self, display_name):
        self.display = xdisplay.Display(display_name)

    def _keycode(self, name):
        keysym = XK.string_to_keysym(name)
        if keysym == 0 and len(name) == 1:
            keysym = ord(name)
        code = self.display.keysym_to_keycode(keysym)
        if code == 0:
            raise ValueError('no key for "%s"' % name)
        return code

    def key(self, combination):
        """Presses and releases a key with its modifiers: "Tab", "shift+Tab",
        "ctrl+Insert"."""
        parts = combination.split('+')
        held = [self._keycode(MODIFIERS.get(p.lower(), p)) for p in parts[:-1]]
        code = self._keycode(parts[-1])
        for modifier in held:
            xtest.fake_input(self.display, X.KeyPress, modifier)
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        for modifier in reversed(held):
            xtest.fake_input(self.display, X.KeyRelease, modifier)
        self.display.sync()

    def screen_width(self):
        return self.display.screen().width_in_pixels

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=int(x), y=int(y))
        self.display.sync()

    def click(self, x, y, button=1, times=1):
        self.move(x, y)
        for _ in range(times):
            xtest.fake_input(self.display, X.ButtonPress, button)
            xtest.fake_input(self.display, X.ButtonRelease, button)
            self.display.sync()
