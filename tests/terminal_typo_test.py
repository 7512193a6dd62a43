#!/usr/bin/env python3
"""A typo at a question read without a status check, typed at a real terminal.

steamair reads every answer without a status check.  At a terminal a typo must
not end the dialogue: one line names what was typed, the same question comes
again, and the program goes on to its normal end.  The program runs in a
detached tmux session of 80 x 25 on a private socket, driven as the
calculator's screen test drives it.

    terminal_typo_test.py PATH_TO_STEAMAIR

Exits 77 (skipped) when tmux is not installed.  Every wait is bounded.
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# The terminal of the calculator's screen test: a tmux session of 80 x 25.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "psychro" / "tests"))
from terminal_screen_test import Failure, Terminal  # noqa: E402

SKIPPED = 77


def rows_of(screen):
    return [screen.row(r).rstrip() for r in range(1, 26)]


def last_row(rows, text):
    """The index (from 0) of the last row that is `text`, or -1."""
    return max((i for i, row in enumerate(rows) if row == text), default=-1)


def wait_for(terminal, what, condition):
    """The rows once `condition(rows)` holds."""
    return rows_of(terminal.wait_for(what, lambda screen: condition(rows_of(screen))))


def run(program):
    failures = []

    def expect(what, condition, rows):
        if not condition:
            failures.append(what + "\n" + "\n".join("%2d|%s" % (i, r) for i, r in enumerate(rows)))

    folder = tempfile.mkdtemp(prefix="typo_terminal_")
    terminal = None
    prompt = "Mass fraction of water vapor?"
    try:
        terminal = Terminal(program, folder)
        wait_for(terminal, "the first question", lambda rows: prompt in rows)

        # A typo at a prompt: the typed line, one line that names it, the prompt
        # again with the cursor after it.
        terminal.type_line("abc")
        message = '** Error: "abc" is not a number.'
        rows = wait_for(terminal, "the message", lambda rows: message in rows)
        at = last_row(rows, message)
        expect("the typed line above the message", rows[at - 1] == prompt + " abc", rows)
        expect("the prompt again below the message", rows[at + 1] == prompt, rows)
        cursor = terminal.screen().cursor
        expect("the cursor after the repeated prompt: %s" % (cursor,), cursor == (at + 2, len(prompt) + 2), rows)

        # The dialogue goes on: the answer is taken, the next questions come.
        terminal.type_line("0.5")
        wait_for(terminal, "the temperature question", lambda rows: "Temperature (K)?" in rows)
        terminal.type_line("300")
        wait_for(terminal, "the pressure question", lambda rows: "Pressure (Pa)?" in rows)
        terminal.type_line("101325")
        menu = "Enter '0' to run, '-1' to quit, or the item number to be changed."
        wait_for(terminal, "the input list", lambda rows: menu in rows)

        # A typo at a question answered on the next line.
        terminal.type_line("q")
        message = '** Error: "q" is not a number.'
        rows = wait_for(terminal, "the message at the list", lambda rows: message in rows)
        at = last_row(rows, message)
        expect("the typed line above the message", rows[at - 1] == "q", rows)
        expect("the question again below the message", rows[at + 1] == menu, rows)

        terminal.type_line(" -1")  # a leading blank, so that tmux does not take it for a flag
        screen = terminal.wait_for("the normal end", lambda screen: screen.status is not None
                                   and "Stop - Program terminated." in rows_of(screen))
        expect("exit status %s" % screen.status, screen.status == "0", rows_of(screen))
    except (Failure, subprocess.TimeoutExpired) as e:
        failures.append(str(e))
    finally:
        if terminal:
            terminal.close()
        shutil.rmtree(folder, ignore_errors=True)
    return failures


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if shutil.which("tmux") is None:
        print("skipped: tmux is not installed (apt-get install tmux)")
        return SKIPPED
    failures = run(os.path.abspath(sys.argv[1]))
    for f in failures:
        print("FAILED:", f)
    print("%d checks failed" % len(failures) if failures else "a typo at a terminal is named and asked again")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
