#!/usr/bin/env python3
"""The code blocks of the project's documents, as the tests read them.

A fenced block right after a line `<!-- quote: FILE -->` quotes that file of the repository, and
after `<!-- quote: FILE PART -->` the part of it named PART. A part of a source file is the lines
between one that ends in `[guide: PART]` and the next that ends in `[guide end]`, without the
indentation they share (dedented); a part of a document is the fenced block right after `<!-- part: PART -->`.

  doc_blocks.py check ROOT DOCUMENT...
      every quoting block of the documents is exactly what it quotes, and every C++ block is a
      quoting one: no code that no program compiles
  doc_blocks.py part DOCUMENT PART
      prints the part of the document
  doc_blocks.py whole DOCUMENT FILE
      prints the document's block that quotes the whole of FILE, as the document shows it
Exits 1, saying where, when a block or a part is not as it should be.
"""
import os
import re
import sys

QUOTE = re.compile(r"^<!-- quote: (\S+)(?: (.+?))? -->$")
PART = re.compile(r"^<!-- part: (.+?) -->$")
PART_START = re.compile(r"\[guide: (.+)\]\s*$")
PART_END = re.compile(r"\[guide end\]\s*$")


class Problem(Exception):
    pass


def blocks(path):
    """(the line before the block, the block's language, its text, its line number) for every
    fenced block of a document."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    i = 0
    while i < len(lines):
        if lines[i].startswith("```"):
            language = lines[i][3:].strip()
            start = i
            i += 1
            while i < len(lines) and lines[i] != "```":
                i += 1
            if i == len(lines):
                raise Problem("%s:%d: the block is not closed" % (path, start + 1))
            before = lines[start - 1] if start > 0 else ""
            found.append((before, language, "\n".join(lines[start + 1:i]), start + 1))
        i += 1
    return found


def dedented(lines):
    """The lines without the indentation they share; preprocessor lines, which stand at the
    line's start whatever the code around them, are left as they are."""
    code = [line for line in lines if line.strip() and not line.startswith("#")]
    cut = min(len(line) - len(line.lstrip(" ")) for line in code) if code else 0
    return [line if line.startswith("#") else line[cut:] for line in lines]


def source_part(path, name):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    taken = None
    for number, line in enumerate(lines, 1):
        start = PART_START.search(line)
        if taken is None and start and start.group(1) == name:
            taken = []
        elif taken is not None and PART_END.search(line):
            return "\n".join(dedented(taken))
        elif taken is not None:
            if PART_START.search(line):
                raise Problem("%s:%d: a part begins inside the part %s" % (path, number, name))
            taken.append(line)
    raise Problem("%s has no part %s" % (path, name))


def document_part(path, name):
    parts = [text for before, _, text, _ in blocks(path) if PART.match(before) and PART.match(before).group(1) == name]
    if len(parts) != 1:
        raise Problem("%s has %d parts named %s, expected one" % (path, len(parts), name))
    return parts[0]


def whole_quote(path, quoted_file):
    found = [text for before, _, text, _ in blocks(path)
             if QUOTE.match(before) and QUOTE.match(before).groups() == (quoted_file, None)]
    if len(found) != 1:
        raise Problem("%s has %d blocks quoting the whole of %s, expected one" % (path, len(found), quoted_file))
    return found[0]


def quoted(root, path, name):
    full = os.path.join(root, path)
    if name is None:
        with open(full, encoding="utf-8") as f:
            return f.read().rstrip("\n")
    if path.endswith(".md"):
        return document_part(full, name)
    return source_part(full, name)


def check(root, documents):
    problems = []
    for document in documents:
        for before, language, text, line in blocks(os.path.join(root, document)):
            quote = QUOTE.match(before)
            where = "%s:%d" % (document, line)
            if quote is None:
                if language == "cpp":
                    problems.append("%s: a C++ block that quotes no file" % where)
                continue
            try:
                expected = quoted(root, quote.group(1), quote.group(2))
            except (Problem, OSError) as problem:
                problems.append("%s: %s" % (where, problem))
                continue
            if text != expected:
                problems.append("%s: the block differs from %s%s" % (
                    where, quote.group(1), " part " + quote.group(2) if quote.group(2) else ""))
    return problems


def main(argv):
    try:
        if argv[1] == "check":
            problems = check(argv[2], argv[3:])
            for problem in problems:
                print(problem)
            if not problems:
                print("ok: every quoting block is what it quotes")
            return 1 if problems else 0
        if argv[1] == "part":
            print(document_part(argv[2], argv[3]))
            return 0
        if argv[1] == "whole":
            print(whole_quote(argv[2], argv[3]))
            return 0
    except Problem as problem:
        print(problem, file=sys.stderr)
        return 1
    raise SystemExit("doc_blocks.py: unknown command " + argv[1])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
