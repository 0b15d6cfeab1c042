#!/usr/bin/env python3
"""Makes the shipped short-form database, data/DOrArure.dta, from the readable list shortforms.txt.

    python3 tools/make_database.py [list] [output]

The file is Windows-1252 text with CR LF line ends: the settings line, then every entry as CR LF,
short form, TAB, stored expansion and an optional marker, letter groups a to z one after the other,
each sorted by short form in plain character order, and one CR LF at the end. An expansion that
does not begin with its short form is stored behind the short form and one backspace mark per
letter, so that the typed short form is erased first.
"""

import pathlib
import re
import sys

SETTINGS_LINE = ("0 0 0 16748688 440  6930 4065 11073791 1 0 0 0 0 0 90 0 0 0 0 3986939  1 0 "
                 "Zadeduza -- 00 ZadeduzaLinuxEnd1")
BACKSPACE_MARK = "\u00a1"
ACTIVATED_MARKER = "\u00b7"
ADDED_MARKER = "\u00b0"
LETTERS = "abcdefghijklmnopqrstuvwxyz"
LINE = re.compile(r"^(\*?)([a-z]+) +(\S.*?)\s*$")


def read_list(path):
    entries = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        match = LINE.match(line)
        if not match:
            sys.exit(f"{path}:{number}: not a short form and its expansion: {line!r}")
        activated, short_form, expansion = match.groups()
        check_entry(path, number, short_form, expansion)
        if short_form in entries:
            sys.exit(f"{path}:{number}: the short form {short_form!r} is there twice")
        entries[short_form] = (expansion, ACTIVATED_MARKER if activated else "")
    return entries


def check_entry(path, number, short_form, expansion):
    if expansion == short_form:
        sys.exit(f"{path}:{number}: {short_form!r} is its own expansion")
    if any(character in expansion for character in "\t\r\n" + BACKSPACE_MARK):
        sys.exit(f"{path}:{number}: the expansion holds a Tab, a line end or a backspace mark")
    if expansion[-1] in (ACTIVATED_MARKER, ADDED_MARKER):
        sys.exit(f"{path}:{number}: the expansion ends in a marker character")
    try:
        expansion.encode("cp1252")
    except UnicodeEncodeError:
        sys.exit(f"{path}:{number}: the expansion has a character that Windows-1252 lacks")


def stored_expansion(short_form, expansion):
    if expansion.startswith(short_form):
        return expansion
    return short_form + BACKSPACE_MARK * len(short_form) + expansion


def compose(entries):
    missing = [letter for letter in LETTERS if not any(s.startswith(letter) for s in entries)]
    if missing:
        sys.exit("no short forms for the letters " + ", ".join(missing))
    text = SETTINGS_LINE
    for short_form in sorted(entries):
        expansion, marker = entries[short_form]
        text += "\r\n" + short_form + "\t" + stored_expansion(short_form, expansion) + marker
    return text + "\r\n"


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    source = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "tools" / "shortforms.txt"
    target = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else root / "data" / "DOrArure.dta"
    entries = read_list(source)
    target.write_bytes(compose(entries).encode("cp1252"))
    print(f"{target}: {len(entries)} short forms")


if __name__ == "__main__":
    main()
