#!/usr/bin/env python3
"""Derives the stem rules of data/morph: rules "tail -> replacement" that
take an inflected form (or stem) back to the dictionary form.

    derive_stem_rules.py WORDLIST.xml OUT_DIR

Noun rows 1-9 follow the nine noun forms (genitive singular, genitive
plural, nominative plural, partitive plural, singular stem, plural stem,
partitive singular, illative singular, illative plural), row 10 repeats the
singular stem rules within its own tail lengths; verb rows 1-6 the
six verb forms (present stem, past, conditional stem, past participle
singular and plural, passive past). Each rule's tail is as short as the
row's shortest tried length allows while still holding the whole change;
the rebuild tries every rule of a tail against the dictionary, so a tail may
carry several replacements, commonest first.
"""

import collections
import sys

from derive_nouns import read_words
from derive_verbs import conjugate, read_verbs
from finnish_nominals import inflect

NOUN_RANGES = {1: (2, 6), 2: (2, 9), 3: (2, 6), 4: (2, 7), 5: (1, 5), 6: (1, 6), 7: (1, 6), 8: (3, 8),
               9: (3, 9), 10: (2, 5)}
VERB_RANGES = {1: (1, 4), 2: (1, 5), 3: (1, 9), 4: (1, 7), 5: (1, 7), 6: (1, 7)}
PER_ROW = 1500
PER_TAIL = 12


def rule(form, base, lo, hi):
    c = 0
    while c < min(len(form), len(base)) and form[c] == base[c]:
        c += 1
    n = max(lo, len(form) - c)
    if n > hi or n > len(form) or n == 0:
        return None
    keep = len(form) - n
    if keep > len(base):
        return None
    tail, repl = form[keep:], base[keep:]
    if tail == repl:
        return None
    return tail, repl


def collect(pairs_by_row, ranges):
    rows = {}
    for row, pairs in pairs_by_row.items():
        lo, hi = ranges[row]
        counts = collections.Counter()
        for form, base in pairs:
            r = rule(form, base, lo, hi)
            if r:
                counts[r] += 1
        by_tail = collections.defaultdict(list)
        for (tail, repl), n in counts.items():
            if n >= 2:
                by_tail[tail].append((n, repl))
        ranked = []
        for tail, reps in by_tail.items():
            reps.sort(key=lambda t: (-t[0], t[1]))
            for n, repl in reps[:PER_TAIL]:
                ranked.append((n, tail, repl))
        ranked.sort(key=lambda t: (-t[0], t[1], t[2]))
        rows[row] = ranked[:PER_ROW]
    return rows


def main():
    src, out_dir = sys.argv[1], sys.argv[2]
    noun_pairs = collections.defaultdict(list)
    for w, cls, av, *_ in read_words(src):
        forms = inflect(w, cls, av)
        if not forms:
            continue
        for k in range(9):
            for f in forms[k][:1]:
                noun_pairs[k + 1].append((f, w))
        # Row 10, which no form owns, holds the singular stem rules again
        # within its own tail lengths, as a general fallback.
        noun_pairs[10].append((forms[4][0], w))
    verb_pairs = collections.defaultdict(list)
    for w, cls, av in read_verbs(src):
        forms = conjugate(w, cls, av)
        if not forms:
            continue
        for k in range(6):
            verb_pairs[k + 1].append((forms[k], w))

    for name, rows in (("noun_stem_rules.tsv", collect(noun_pairs, NOUN_RANGES)),
                       ("verb_stem_rules.tsv", collect(verb_pairs, VERB_RANGES))):
        with open(f"{out_dir}/{name}", "w", encoding="utf-8") as f:
            f.write("# Stem rules: row, tail of the inflected form, replacement giving the\n"
                    "# dictionary form. Within a row, commoner rules come first.\n"
                    "# Derived by tools/morph-derive/derive_stem_rules.py; do not edit by hand.\n")
            for row in sorted(rows):
                for n, tail, repl in rows[row]:
                    f.write(f"{row}\t{tail}\t{repl}\n")
        print(name, {r: len(v) for r, v in rows.items()})


if __name__ == "__main__":
    main()
