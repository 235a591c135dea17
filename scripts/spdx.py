#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives every tracked source file of the code its SPDX-License-Identifier line (C and C++,
JavaScript, Python, shell, CMake), after a #! line where there is one. With --check it changes
nothing and fails naming each file that lacks the line (what CI runs). The art and sounds are
under their own licence, stated by path in dist/copyright, so generated files stay as made."""
import subprocess
import sys

CODE = "GPL-3.0-or-later"
COMMENTS = {
    (".cpp", ".h", ".c", ".js"): "// SPDX-License-Identifier: %s\n",
    (".py", ".sh", ".cmake"): "# SPDX-License-Identifier: %s\n",
}
NAMED = {"CMakeLists.txt", "Makefile", "run", "play.sh", "test.sh", "web.sh"}


def line_for(path):
    name = path.rsplit("/", 1)[-1]
    if path.startswith("assets/"):
        return None
    for endings, comment in COMMENTS.items():
        if path.endswith(endings):
            return comment % CODE
    if name in NAMED:
        return "# SPDX-License-Identifier: %s\n" % CODE
    return None


def main():
    check = "--check" in sys.argv[1:]
    files = subprocess.run(["git", "ls-files", "-z"], capture_output=True, text=True, check=True).stdout
    lacking = []
    for path in filter(None, files.split("\0")):
        line = line_for(path)
        if line is None:
            continue
        try:
            text = open(path, encoding="utf-8").read()
        except (OSError, UnicodeDecodeError):
            continue
        if "SPDX-License-Identifier" in text[:400]:
            continue
        lacking.append(path)
        if check:
            continue
        at = text.index("\n") + 1 if text.startswith("#!") else 0
        with open(path, "w", encoding="utf-8") as out:
            out.write(text[:at] + line + text[at:])
    if check and lacking:
        print("spdx: %d file(s) lack an SPDX-License-Identifier line (run scripts/spdx.py):" % len(lacking))
        for path in lacking:
            print("  " + path)
        return 1
    if not check:
        print("spdx: %d file(s) given the line" % len(lacking))
    return 0


if __name__ == "__main__":
    sys.exit(main())
