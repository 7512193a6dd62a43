"""The runner of the notebook-style pages: steps of Python run in one
namespace, in order, as the cells of a notebook, each written as its text,
its code and what it printed; and the check that a page is what its steps
print today.

A page's script gives its file, its introduction and its steps, and calls
main(); `--build DIR` names the build whose python/ folder holds the module
heatmass, `--check` compares the page with a fresh one instead of writing it.
"""
import argparse
import contextlib
import difflib
import io
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def run_steps(intro, steps):
    """The page: the introduction, then each step's text, code and output."""
    out = [intro]
    namespace = {"__name__": "__page__"}
    for text, code in steps:
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            exec(compile(code, "<step>", "exec"), namespace)
        out += [text, "", "```python", code.rstrip("\n"), "```", ""]
        if printed.getvalue():
            out += ["```text", printed.getvalue().rstrip("\n"), "```", ""]
    return "\n".join(out)


def main(page, intro, steps, script, description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "release",
                        help="the build whose python/ folder holds the module heatmass")
    parser.add_argument("--check", action="store_true", help="compare the page with a fresh one")
    args = parser.parse_args()
    sys.path.insert(0, str(args.build / "python"))
    text = run_steps(intro, steps)
    if not args.check:
        page.write_text(text, encoding="utf-8")
        return 0
    old = page.read_text(encoding="utf-8") if page.exists() else ""
    if old == text:
        print(f"{page.relative_to(ROOT)} is up to date.")
        return 0
    sys.stdout.writelines(difflib.unified_diff(old.splitlines(True), text.splitlines(True), str(page), "fresh", n=1))
    print(f"\nOut of date: run {script} and review the page.")
    return 1
