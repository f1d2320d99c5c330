#!/usr/bin/env python3
"""Every error text a job hands to its caller stands once, in ErrorTexts.h.

Fails when a piece of one of its texts (a string literal of ErrorTexts.h of
a dozen characters or more) is written as a literal in the code of src/ or
cli/ outside ErrorTexts.h: such a copy drifts from the text that callers,
support and the README's table match. Comments and tests may quote the texts.

Usage: ErrorTextsStandOnce_test.py SOURCE_ROOT
"""
import os
import re
import sys

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
CHARACTER = re.compile(r"'(?:[^'\\\n]|\\.)*'")
SHORTEST = 12


def code_of(text):
    """`text` without its comments (and with the literals left in place)."""
    out = []
    i = 0
    while i < len(text):
        if text.startswith("//", i):
            i = text.find("\n", i)
            if i < 0:
                break
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = len(text) if end < 0 else end + 2
        elif text[i] == "'":
            match = CHARACTER.match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        elif text[i] == '"':
            match = LITERAL.match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def main():
    root = sys.argv[1]
    texts_file = os.path.join(root, "src", "job", "ErrorTexts.h")
    with open(texts_file, encoding="utf-8") as f:
        pieces = {m.group(1) for m in LITERAL.finditer(code_of(f.read()))}
    pieces = sorted(p for p in pieces if len(p) >= SHORTEST)
    found = []
    for folder in ("src", "cli"):
        for where, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                path = os.path.join(where, name)
                if (not name.endswith((".cpp", ".h")) or name.endswith("_test.cpp") or
                        os.path.samefile(path, texts_file)):
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    literals = [m.group(1) for m in LITERAL.finditer(code_of(f.read()))]
                for piece in pieces:
                    if any(piece in literal for literal in literals):
                        found.append(f"{os.path.relpath(path, root)}: \"{piece}\"")
    for line in found:
        print(f"an error text written again outside src/job/ErrorTexts.h: {line}")
    if not pieces:
        print("no texts found in ErrorTexts.h")
        return 1
    if found:
        return 1
    print(f"{len(pieces)} pieces of error texts, each written once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
