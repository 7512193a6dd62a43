#!/usr/bin/env python3
"""The calculator in a real terminal of 80 x 25 columns and rows.

psychro runs in a detached tmux session on a private socket; keys are typed
with send-keys and the pane is read back with capture-pane (with -e for the
reverse-video attribute), so that the form is checked character by character
at its rows and columns, as a person sees it.

    terminal_screen_test.py PATH_TO_PSYCHRO

Every wait is bounded; the session is killed at the end, whatever happens.
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

ROWS, COLUMNS = 25, 80
WAIT_SECONDS = 10.0


class Failure(Exception):
    pass


class Terminal:
    def __init__(self, program, folder):
        self.socket = "psychro_test_%d_%d" % (os.getpid(), int(time.time() * 1000) % 100000)
        self.env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")
        self.env.pop("TMUX", None)  # a server of its own, also when run from inside tmux
        # The exit status is left in a file: tmux may report a dead pane
        # before it knows how its process ended.
        self.status_file = os.path.join(folder, "exit_status")
        self.tmux("new-session", "-d", "-x", str(COLUMNS), "-y", str(ROWS), "-s", "psychro", "-c", folder,
                  'exec sh -c \'"$0"; echo $? >"$1"\' %s %s' % (shlex.quote(program), shlex.quote(self.status_file)))
        # Keep the pane after the program ends, to read its last screen and status.
        self.tmux("set-option", "-t", "psychro", "remain-on-exit", "on")
        size = self.tmux("display-message", "-p", "-t", "psychro", "#{pane_width}x#{pane_height}").strip()
        if size != "%dx%d" % (COLUMNS, ROWS):
            raise Failure("the pane is %s, not %dx%d" % (size, COLUMNS, ROWS))

    def tmux(self, *arguments):
        result = subprocess.run(["tmux", "-u", "-L", self.socket, "-f", "/dev/null", *arguments],
                                env=self.env, capture_output=True, text=True, timeout=WAIT_SECONDS)
        if result.returncode != 0:
            raise Failure("tmux %s: %s" % (" ".join(arguments), result.stderr.strip()))
        return result.stdout

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], env=self.env,
                       capture_output=True, timeout=WAIT_SECONDS)

    def type_line(self, text):
        if text:
            self.tmux("send-keys", "-t", "psychro", "-l", text)
        self.tmux("send-keys", "-t", "psychro", "Enter")

    def screen(self):
        return Screen(self.tmux("capture-pane", "-p", "-e", "-N", "-t", "psychro"),
                      self.tmux("display-message", "-p", "-t", "psychro",
                                "#{cursor_y} #{cursor_x}"), self.exit_status())

    def exit_status(self):
        """The program's exit status once it has ended, else None."""
        try:
            with open(self.status_file) as f:
                text = f.read()
        except OSError:
            return None
        return text.strip() if text.endswith("\n") else None

    def wait_for(self, what, condition):
        """The screen once `condition(screen)` holds; a failure after WAIT_SECONDS."""
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            screen = self.screen()
            if condition(screen):
                return screen
            if time.monotonic() > deadline:
                raise Failure("waited in vain for %s; the screen shows:\n%s" % (what, screen.dump()))
            time.sleep(0.05)


SGR = re.compile(r"\x1b\[([0-9;:]*)m")


class Screen:
    """The pane as rows of (character, reverse) cells, rows and columns from 1."""

    def __init__(self, captured, cursor, status):
        self.cells = []
        for line in captured.split("\n")[:ROWS]:
            row, reverse, position = [], False, 0
            for match in SGR.finditer(line):
                row += [(c, reverse) for c in line[position:match.start()]]
                codes = [int(p) if p else 0 for p in re.split("[;:]", match.group(1))]
                for code in codes:
                    if code == 0:
                        reverse = False
                    elif code == 7:
                        reverse = True
                    elif code == 27:
                        reverse = False
                position = match.end()
            row += [(c, reverse) for c in line[position:]]
            self.cells.append((row + [(" ", False)] * COLUMNS)[:COLUMNS])
        while len(self.cells) < ROWS:
            self.cells.append([(" ", False)] * COLUMNS)
        y, x = cursor.split()
        self.cursor = (int(y) + 1, int(x) + 1)
        self.status = status  # None while the program runs

    def text(self, row, column, count):
        return "".join(c for c, _ in self.cells[row - 1][column - 1:column - 1 + count])

    def row(self, row):
        return self.text(row, 1, COLUMNS)

    def reverse(self, row, column, count):
        return all(r for _, r in self.cells[row - 1][column - 1:column - 1 + count])

    def plain(self, row, column, count):
        return not any(r for _, r in self.cells[row - 1][column - 1:column - 1 + count])

    def dump(self):
        return "\n".join("%2d|%s|" % (i + 1, self.row(i + 1)) for i in range(ROWS))


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, what, condition, screen=None):
        if not condition:
            self.failures.append(what + ("\n" + screen.dump() if screen else ""))

    def text(self, screen, row, column, expected, reverse=None):
        actual = screen.text(row, column, len(expected))
        self.expect("row %d column %d: %r, expected %r" % (row, column, actual, expected), actual == expected,
                    screen)
        if reverse is True:
            self.expect("row %d columns %d-%d not in reverse video" % (row, column, column + len(expected) - 1),
                        screen.reverse(row, column, len(expected)))
        if reverse is False:
            self.expect("row %d columns %d-%d in reverse video" % (row, column, column + len(expected) - 1),
                        screen.plain(row, column, len(expected)))


FIELD_ROWS = {k: 3 + 2 * k for k in range(1, 8)}
RULE = "\u2500" * 66


def check_form(checks, screen, unit):
    """The box, the labels and the units; the values in reverse video; the cursor."""
    checks.text(screen, 1, 1, " " * COLUMNS)
    checks.text(screen, 2, 1, "      \u250c" + RULE + "\u2510")
    checks.text(screen, 3, 7, "\u2502   Psychrometric and Thermodynamic Properties:  ")
    checks.text(screen, 3, 74, "\u2502")
    checks.text(screen, 4, 7, "\u251c" + RULE + "\u2524")
    checks.text(screen, 18, 7, "\u2514" + RULE + "\u2518")
    for row in range(6, 17, 2):
        checks.text(screen, row, 7, "\u2502" + " " * 66 + "\u2502")
    labels = ["P      = ", "Tdry   = ", "Twet   = ", "Tdew   = ", "RH     = ", "m1     = ", "w      = "]
    units = ["[Pa]", "[%s]" % unit, "[%s]" % unit, "[%s]         Enthalpy =" % unit, "[%]          Density =",
             "[]            Volume =", "[kg/kga]          x1 ="]
    ends = [None, None, None, "[kJ/kg]", "[kg/m3]", "[m3/kg]", "[]     "]
    for k, row in FIELD_ROWS.items():
        checks.text(screen, row, 1, "      \u2502 ", reverse=False)
        checks.text(screen, row, 9, str(k), reverse=True)
        checks.text(screen, row, 10, "   " + labels[k - 1], reverse=False)
        checks.expect("row %d: value not in reverse video" % row, screen.reverse(row, 22, 10), screen)
        checks.text(screen, row, 32, " " + units[k - 1], reverse=False)
        if ends[k - 1]:
            checks.expect("row %d: second value not in reverse video" % row, screen.reverse(row, 56, 10), screen)
            checks.text(screen, row, 67, ends[k - 1], reverse=False)
        checks.text(screen, row, 74, "\u2502")
    checks.text(screen, 24, 1, "      C  to change option    X  to exit    Enter No.  to change data... ")
    checks.expect("command keys not in reverse video",
                  screen.reverse(24, 6, 3) and screen.reverse(24, 29, 3) and screen.reverse(24, 43, 11))
    checks.expect("cursor at %s, expected row 24 column 73" % (screen.cursor,), screen.cursor == (24, 73))


def value(screen, k, column=22):
    return screen.text(FIELD_ROWS[k], column, 10)


def command_line_shown(screen):
    return screen.text(24, 6, 67).endswith("to change data... ") and screen.cursor == (24, 73)


def run(program):
    checks = Checks()
    folder = tempfile.mkdtemp(prefix="psychro_terminal_")
    terminal = None
    try:
        terminal = Terminal(program, folder)

        # The first form: the built-in start values in kelvin.
        screen = terminal.wait_for("the first form", command_line_shown)
        check_form(checks, screen, "K")
        checks.text(screen, 3, 56, "Fixed P & Tdry ", reverse=True)
        checks.text(screen, 5, 22, " 1.013E+05", reverse=True)
        checks.text(screen, 7, 22, " 300.0    ", reverse=True)
        checks.text(screen, 17, 22, " 5.102E-05", reverse=True)
        checks.text(screen, 11, 56, "  27.1    ", reverse=True)
        checks.text(screen, 17, 56, " 8.219E-05", reverse=True)

        # RH = 50: the value prompt on row 24, then the recomputed form.
        terminal.type_line("5")
        screen = terminal.wait_for("the RH prompt", lambda s: "SPECIFY" in s.row(24))
        checks.text(screen, 24, 1, " " * 20)
        checks.text(screen, 24, 21, " SPECIFY ", reverse=True)
        checks.text(screen, 24, 30, " NEW VALUE (R.H. [%])   ", reverse=False)
        checks.expect("cursor after the RH prompt at %s" % (screen.cursor,), screen.cursor == (24, 54))
        terminal.type_line("50")
        screen = terminal.wait_for("RH = 50", lambda s: command_line_shown(s) and value(s, 5) == "  50.0    ")
        check_form(checks, screen, "K")
        checks.text(screen, 7, 22, " 300.0    ")
        checks.text(screen, 5, 22, " 1.013E+05")
        rh50 = [value(screen, k) for k in range(1, 8)]
        checks.expect("Twet, Tdew, w or h unchanged after RH = 50",
                      value(screen, 3) != " 282.3    " and value(screen, 4) != " 229.3    "
                      and value(screen, 7) != " 5.102E-05" and value(screen, 4, 56) != "  27.1    ", screen)

        # The unit switch: the same state in °C, the option label unchanged.
        terminal.type_line("c")
        screen = terminal.wait_for("the option prompt", lambda s: "Change Unit" in s.row(24))
        checks.text(screen, 24, 6, "1", reverse=True)
        checks.text(screen, 24, 7, " Fixed Tdry ", reverse=False)
        checks.text(screen, 24, 19, "2", reverse=True)
        checks.text(screen, 24, 32, "3", reverse=True)
        checks.text(screen, 24, 33, " Change Unit [K/C]  ---> No. ", reverse=False)
        terminal.type_line("3")
        screen = terminal.wait_for("the form in \u00b0C", lambda s: command_line_shown(s) and "[C]" in s.row(7))
        check_form(checks, screen, "C")
        checks.text(screen, 3, 56, "Fixed P & Tdry ", reverse=True)
        checks.text(screen, 7, 22, " 26.85    ", reverse=True)
        checks.text(screen, 13, 22, "  50.0    ", reverse=True)
        checks.expect("humidity changed by the unit switch",
                      [value(screen, k) for k in (1, 5, 6, 7)] == [rh50[k - 1] for k in (1, 5, 6, 7)], screen)

        # A refused value: the message on row 21, the state kept.
        before = [value(screen, k) for k in range(1, 8)]
        terminal.type_line("5")
        terminal.wait_for("the RH prompt", lambda s: "SPECIFY" in s.row(24))
        terminal.type_line("150")
        message = "** Error: the relative humidity cannot exceed 100 %."
        screen = terminal.wait_for("the refusal", lambda s: command_line_shown(s) and message in s.row(21))
        checks.text(screen, 21, 1, " " * 7 + message + " " * (COLUMNS - 7 - len(message)))
        check_form(checks, screen, "C")
        checks.expect("state changed by a refused value", [value(screen, k) for k in range(1, 8)] == before, screen)

        # Letters at a value prompt: the same prompt again, then a number.
        terminal.type_line("5")
        terminal.wait_for("the RH prompt", lambda s: "SPECIFY" in s.row(24))
        terminal.type_line("abc")
        screen = terminal.wait_for("the RH prompt again",
                                   lambda s: "SPECIFY" in s.row(24) and "abc" not in s.row(24))
        checks.text(screen, 24, 21, " SPECIFY ", reverse=True)
        checks.text(screen, 1, 1, " " * COLUMNS)  # the bell under row 24 scrolls nothing
        checks.text(screen, 2, 7, "\u250c")
        checks.expect("cursor after the repeated prompt at %s" % (screen.cursor,), screen.cursor == (24, 54))
        terminal.type_line("40")
        screen = terminal.wait_for("RH = 40", lambda s: command_line_shown(s) and value(s, 5) == "  40.0    ")
        check_form(checks, screen, "C")
        checks.text(screen, 21, 1, " " * COLUMNS)

        # X: the program ends normally.
        # The exit status can be known before the pane has shown the last
        # output of the program, so both are waited for.
        terminal.type_line("x")
        stop_shown = lambda s: any("Stop - Program terminated." in s.row(r) for r in range(1, ROWS + 1))
        screen = terminal.wait_for("the end of the program and its stop message",
                                   lambda s: s.status is not None and stop_shown(s))
        checks.expect("exit status %s" % screen.status, screen.status == "0", screen)
    except (Failure, subprocess.TimeoutExpired) as e:
        checks.failures.append(str(e))
    finally:
        if terminal:
            terminal.close()
        shutil.rmtree(folder, ignore_errors=True)
    return checks.failures


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if shutil.which("tmux") is None:
        print("FAILED: tmux is not installed; this test needs it (apt-get install tmux).")
        return 1
    failures = run(os.path.abspath(sys.argv[1]))
    for f in failures:
        print("FAILED:", f)
    print("%d checks failed" % len(failures) if failures else "the form is right on an 80 x 25 terminal")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
