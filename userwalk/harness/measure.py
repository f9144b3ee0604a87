"""How wide the program paints a text: asked of userwalk_textwidths, which
runs on the walk's display with the program's environment (its style, font
and scale), in the program's own (unscaled) pixels, the pixels the
accessibility tree tells places in."""

import subprocess


class Widths:
    def __init__(self, executable, desktop):
        self.process = subprocess.Popen([executable], env=desktop.env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, encoding='utf-8')
        self.known = {}

    def needed(self, kind, text):
        """The pixels a cell ("cell"), an item list's entry ("item")
        or a tab ("tab") needs to show the text whole."""
        key = (kind, text)
        if key not in self.known:
            self.process.stdin.write('%s %s\n' % (kind, text.replace('\n', ' ')))
            self.process.stdin.flush()
            self.known[key] = int(self.process.stdout.readline())
        return self.known[key]

    def close(self):
        self.process.stdin.close()
        self.process.wait(10)
