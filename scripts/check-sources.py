#!/usr/bin/env python3
"""Are the sources sound? The build and the test command both run this.

usage: scripts/check-sources.py [TOP] [--stamp FILE]

Refuses, naming file and line:
- a source (C++, .inc, Markdown) that is not UTF-8: a byte of another code
  page, even in a comment, breaks tools that read the file;
- in the engine's folders, a string or character literal of a .cpp or .h
  file (an .inc file is read where a declaration includes it) holding a character
  outside ASCII that is not converted to the engine's Windows-1252: such a
  literal holds UTF-8 bytes, which no engine text ever holds, so a rule
  written with it never fires. Converted are a literal with the suffix _cp or
  _w (one of a row of adjacent literals converts them all), the argument of
  W(...), Cp(...) or FromUtf8(...), the rows of a WordTable, and every
  literal of the declaration that a comment saying "UTF-8 here" introduces
  and of the declarations right after it, up to a blank line (tables their
  reader converts);
- a hexadecimal escape of more than two digits in a narrow literal ("\\xE4a"
  is one escape, not "ä" and "a"): compilers differ in what they make of it.
  Write "\\xE4" "a" or, better, "äa"_cp.

With --stamp FILE it writes FILE when the sources are sound (the build's
record that the check ran).
"""
import os
import re
import subprocess
import sys

ENGINE = ("core/", "lexicon/", "engine/", "english/", "finnish/", "unrecognised/",
          "rules_fi_en/", "rules_en_fi/", "stubs/")
SOURCE_ENDINGS = (".cpp", ".h", ".inc", ".md")
CONVERTERS = ("W", "Cp", "FromUtf8")
SUFFIXES = ("_cp", "_w")
MARK = "UTF-8 here"
# Table types whose constructor converts the UTF-8 of their rows
# (engine/per_word_rules.h).
CONVERTING_TABLE = re.compile(r"\bWordTable\s+\w+\s*\(")
CONVERTER_CALL = re.compile(r"\b(" + "|".join(CONVERTERS) + r")\(\s*$")
NEXT_DECLARATION = re.compile(r"[^\n]*\n(?:[ \t]*//[^\n]*\n)*[ \t]*(static |inline |constexpr |const )")
UNIVERSAL_ESCAPE = re.compile(r"(?<!\\)(?:\\\\)*\\[uU]")
INTERESTING = re.compile(r"[\n\"'/]")


class Literal:
    def __init__(self, line, prefix, body, suffix, quote, start, end):
        self.line, self.prefix, self.body, self.suffix = line, prefix, body, suffix
        self.quote, self.start, self.end = quote, start, end


def literals(text):
    """Every string and character literal of a C++ text, comments skipped."""
    i, n, line = 0, len(text), 1
    while i < n:
        m = INTERESTING.search(text, i)
        if not m:
            break
        i = m.start()
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif c in "\"'":
            k = i
            while k > 0 and (text[k - 1].isalnum() or text[k - 1] == "_"):
                k -= 1
            prefix = text[k:i]
            if c == "'" and prefix[-1:].isdigit():  # a digit separator: 1'000
                i += 1
                continue
            if not re.fullmatch(r"(u8|u|U|L)?R?", prefix):
                prefix = ""
            start = k if prefix else i
            first_line = line
            if c == '"' and prefix.endswith("R"):
                m = re.match(r'"([^(\s]*)\(', text[i:])
                close = ")" + m.group(1) + '"'
                j = text.find(close, i)
                j = n - len(close) if j < 0 else j
                body = text[i + len(m.group(0)):j]
                line += text.count("\n", i, j)
                i = j + len(close)
            else:
                j = i + 1
                while j < n and text[j] != c and text[j] != "\n":
                    j += 2 if text[j] == "\\" else 1
                body = text[i + 1:j]
                i = j + 1
            m = re.match(r"[A-Za-z_]\w*", text[i:])
            suffix = m.group(0) if m else ""
            i += len(suffix)
            yield Literal(first_line, prefix, body, suffix, c, start, i)
        else:
            i += 1


def declaration_end(text, i):
    """Where the declaration that begins at i ends: its ";" outside brackets."""
    depth, j = 0, i
    while j < len(text):
        ch = text[j]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif ch == ";" and depth <= 0:
            break
        elif ch in "\"'":  # brackets inside a literal do not count
            j += 1
            while j < len(text) and text[j] != ch:
                j += 2 if text[j] == "\\" else 1
        j += 1
    return j


def marked_spans(text):
    """The declarations whose literals their reader converts: those that a
    comment saying "UTF-8 here" introduces (from the first line after the
    comment to the end of its declaration and of the declarations right
    after it, up to a blank line), and the
    tables of a type that converts its rows."""
    spans = []
    for m in re.finditer(r"//[^\n]*" + re.escape(MARK) + r"[^\n]*\n", text):
        i = m.end()
        while re.match(r"[ \t]*//", text[i:]):  # the rest of the comment
            i = text.find("\n", i) + 1
        # the declaration, and the declarations right after it
        j = declaration_end(text, i)
        while NEXT_DECLARATION.match(text, j + 1):
            j = declaration_end(text, j + 1)
        spans.append((i, j))
    for m in CONVERTING_TABLE.finditer(text):
        spans.append((m.start(), declaration_end(text, m.start())))
    return spans


def literal_faults(path, text):
    faults = []
    engine = path.startswith(ENGINE)
    spans = marked_spans(text) if engine else []
    groups = []
    for lit in literals(text):
        last = groups[-1][-1] if groups else None
        if last and lit.quote == '"' == last.quote and text[last.end:lit.start].strip() == "":
            groups[-1].append(lit)
        else:
            groups.append([lit])
    for group in groups:
        converted = (any(l.suffix in SUFFIXES for l in group)
                     or CONVERTER_CALL.search(text[max(0, group[0].start - 40):group[0].start])
                     or any(a <= group[0].start < b for a, b in spans))
        for lit in group:
            if not lit.prefix:
                for m in re.finditer(r"(?<!\\)(?:\\\\)*\\x([0-9A-Fa-f]+)", lit.body):
                    if len(m.group(1)) > 2:
                        faults.append(f"{path}:{lit.line}: the hexadecimal escape \\x{m.group(1)} runs past "
                                      f"two digits; end the literal after two (\"\\x{m.group(1)[:2]}\" "
                                      f"\"{m.group(1)[2:]}...\") or write the character with _cp")
            if (engine and not converted and lit.prefix in ("", "R")
                    and (any(ord(ch) > 127 for ch in lit.body)
                         or (not lit.prefix and UNIVERSAL_ESCAPE.search(lit.body)))):
                shown = lit.body if len(lit.body) <= 40 else lit.body[:37] + "..."
                faults.append(f"{path}:{lit.line}: {lit.quote}{shown}{lit.quote} holds a character outside "
                              f"ASCII in UTF-8, which engine text never holds: convert it (\"...\"_cp, "
                              f"\"...\"_w, or a table whose comment says \"{MARK}\" and whose reader "
                              f"converts it)")
    return faults


def source_files(top):
    try:
        out = subprocess.run(["git", "-C", top, "ls-files", "--cached", "--others", "--exclude-standard"],
                             capture_output=True, text=True, check=True).stdout
        files = out.split("\n")
    except (OSError, subprocess.CalledProcessError):
        files = []
        for root, dirs, names in os.walk(top):
            dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
            files += [os.path.relpath(os.path.join(root, f), top) for f in names]
    return sorted(f for f in files if f.endswith(SOURCE_ENDINGS) and os.path.isfile(os.path.join(top, f)))


def main(argv):
    args = argv[1:]
    stamp = None
    if "--stamp" in args:
        k = args.index("--stamp")
        stamp = args[k + 1]
        del args[k:k + 2]
    top = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = []
    for f in source_files(top):
        with open(os.path.join(top, f), "rb") as fh:
            data = fh.read()
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as e:
            line = data[:e.start].count(b"\n") + 1
            faults.append(f"{f}:{line}: not UTF-8")
            continue
        if f.endswith((".cpp", ".h")):
            faults += literal_faults(f, text)

    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-sources: {len(faults)} fault(s); the sources are not sound", file=sys.stderr)
        return 1
    if stamp:
        with open(stamp, "w") as fh:
            fh.write("sound\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
