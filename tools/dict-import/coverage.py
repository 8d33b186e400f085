#!/usr/bin/env python3
"""Prints the share of word tokens of a text that are headwords of a compiled
dictionary (exact, or after lower-casing), and the most frequent misses.

    tools/dict-import/coverage.py build/bin/data/Finnish.db ../shared/eval/dev.fi
    tools/dict-import/coverage.py build/bin/data/English.db ../shared/eval/dev.en --misses 50

The test program test_data_dict prints the same figure and holds it above a
floor; this script helps decide what the curated sources should add next.
"""
import argparse
import collections
import re

WORD = re.compile(r"[^\W\d_]+(?:['’-][^\W\d_]+)*")


def headwords(path):
    out = set()
    with open(path, "rb") as f:
        for line in f.read().split(b"\r\n"):
            if b";" in line:
                hw = line.split(b";", 1)[0].decode("cp1252")
                out.add(hw.replace(" # ", " the "))
                out.add(hw)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("db")
    ap.add_argument("text")
    ap.add_argument("--misses", type=int, default=0)
    args = ap.parse_args()
    hws = headwords(args.db)
    total = found = 0
    misses = collections.Counter()
    with open(args.text, encoding="utf-8") as f:
        for line in f:
            for w in WORD.findall(line):
                w = w.replace("’", "'")
                total += 1
                if w in hws or w.lower() in hws:
                    found += 1
                else:
                    misses[w.lower()] += 1
    print(f"{found} of {total} word tokens are headwords: {100.0 * found / max(total, 1):.1f}%")
    for w, n in misses.most_common(args.misses):
        print(f"{n}\t{w}")


if __name__ == "__main__":
    main()
