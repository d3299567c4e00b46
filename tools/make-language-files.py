#!/usr/bin/env python3
"""Builds a language file of Numora from the base list and a glossary.

The base list holds five lines per translatable component (owner, name,
caption, hint, character set) in the order the program walks its windows; a
language file holds two lines per entry at the same position (caption, hint).
The glossary keeps the translations by German text, so that a base list
written again after a window changed gives a language file in step with it:

    German text<TAB>translation
    @Owner.Component.caption<TAB>translation   (one component only)
    @Owner.Component.hint<TAB>translation

Blank lines and lines starting with '#' are ignored; "\\t" and "\\\\" stand for
a tab and a backslash. The language file is written in UTF-8 with mark and
CR LF line ends. Texts without a translation keep the German text and are
listed on standard error.

usage: make-language-files.py BASE_LIST GLOSSARY OUTPUT
"""
import re
import sys


def unescape(text):
    return re.sub(r"\\([t\\])", lambda m: "\t" if m.group(1) == "t" else "\\", text)


def read_glossary(path):
    glossary = {}
    with open(path, encoding="utf-8-sig") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            if "\t" not in line:
                sys.exit(f"{path}:{number}: no tab between German text and translation")
            german, translation = line.split("\t", 1)
            glossary[unescape(german)] = unescape(translation)
    return glossary


def read_base_list(path):
    with open(path, "rb") as source:
        data = source.read()
    if data.startswith(b"\xef\xbb\xbf"):
        text = data[3:].decode("utf-8")
    elif data.startswith(b"\xff\xfe") or data.startswith(b"\xfe\xff"):
        text = data.decode("utf-16")
    else:
        text = data.decode("cp1252")
    lines = text.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [lines[i:i + 5] + [""] * (5 - len(lines[i:i + 5])) for i in range(0, len(lines), 5)]


def translate(glossary, owner, name, field, german, missing):
    specific = glossary.get(f"@{owner.strip()}.{name.strip()}.{field}")
    if specific is not None:
        return specific
    if german.strip() == "":
        return german
    if german in glossary:
        return glossary[german]
    missing.add(german)
    return german


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    base_list, glossary_path, output = sys.argv[1:]
    glossary = read_glossary(glossary_path)
    missing = set()
    pairs = []
    for owner, name, caption, hint, _charset in read_base_list(base_list):
        pairs.append(translate(glossary, owner, name, "caption", caption, missing))
        pairs.append(translate(glossary, owner, name, "hint", hint, missing))
    with open(output, "w", encoding="utf-8-sig", newline="\r\n") as target:
        target.write("\n".join(pairs) + "\n")
    for german in sorted(missing):
        print(f"untranslated: {german}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
