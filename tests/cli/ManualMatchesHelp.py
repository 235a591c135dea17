# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page's flags are the --help text's: the same flags, in the same order, each with the
# same value names and the same words. Both are written from one table; this is what a reader of
# either sees, checked against the other.
# Usage: python3 ManualMatchesHelp.py LASERLINE PAGE
import re
import subprocess
import sys

laserline, page = sys.argv[1], sys.argv[2]
HELP_COLUMN = 25

def from_help(text):
    entries = []
    for line in text.splitlines()[1:]:
        if line.startswith(" " * HELP_COLUMN):
            entries[-1][1] += " " + line.strip()
        elif line.startswith("  --"):
            # A flag that fills the column is followed by a single space; a longer one by three.
            if len(line) > HELP_COLUMN and line[HELP_COLUMN - 1] == " ":
                head, words = line[:HELP_COLUMN], line[HELP_COLUMN:]
            else:
                head, words = line.split("   ", 1)
            entries.append([head.strip(), words.strip()])
        elif line.strip():
            sys.exit(f"--help has a line that is no flag: {line!r}")
    return entries

def unescape(text):
    return text.replace("\\-", "-").replace("\\e", "\\").replace("\\&", "")

def from_page(text):
    section = re.search(r"^\.SH OPTIONS\n(.*?)^\.SH ", text, re.S | re.M)
    if not section:
        sys.exit("the page has no OPTIONS section")
    entries = []
    lines = section.group(1).splitlines()
    for i, line in enumerate(lines):
        if line != ".TP":
            continue
        tag = lines[i + 1]
        if tag.startswith(".BI "):
            name, value = re.fullmatch(r'\.BI (\S+) " (.*)"', tag).groups()
            head = unescape(name) + " " + unescape(value)
        elif tag.startswith(".B "):
            head = unescape(tag[3:])
        else:
            sys.exit(f"a flag's tag the test cannot read: {tag!r}")
        words = []
        for body in lines[i + 2:]:
            if body.startswith("."):
                break
            words.append(unescape(body))
        entries.append([head, " ".join(words)])
    return entries

help_text = subprocess.run([laserline, "--help"], capture_output=True, text=True, check=True).stdout
with open(page, encoding="utf-8") as f:
    page_entries = from_page(f.read())
help_entries = from_help(help_text)

if len(help_entries) < 20:
    sys.exit(f"--help lists only {len(help_entries)} flags")
for i in range(max(len(help_entries), len(page_entries))):
    shown = help_entries[i] if i < len(help_entries) else None
    written = page_entries[i] if i < len(page_entries) else None
    if shown != written:
        sys.exit(f"flag {i + 1}: --help says {shown}, the manual page {written}")
print(f"{len(help_entries)} flags, the same in --help and in the manual page")
