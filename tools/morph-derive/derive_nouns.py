#!/usr/bin/env python3
"""Derives the Finnish noun paradigm tables of data/morph from a word list
with inflection classes and gradation letters.

    derive_nouns.py WORDLIST.xml OUT_DIR [--voikko]

Writes OUT_DIR/noun_paradigms.tsv and OUT_DIR/noun_paradigms_long.tsv and
prints how many nominals of the list get all nine forms right when the
forms are built the way the program builds them (ending search, row read,
derived slots; the program's hand-written override rows are not run here).
With --voikko, the generated forms are also checked against libvoikko's
analyser (python3-libvoikko and voikko-fi, developer machines only).

The word list itself is never copied into the project: only the derived
tables are.
"""

import collections
import os
import re
import sys
import xml.etree.ElementTree as ET

from finnish_nominals import back_harmony, inflect

SHORT_CELLS = 1710          # cells 1..1710 hold the file's endings
RESERVED = {1277: ("ines", "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#"),
            1431: ("lupa", "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#")}
BUILTIN_TAIL = "unta/uste/unti/ulli/"
BUILTIN_ROWS = {1712: "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#",
                1713: "#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#",
                1714: "#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#",
                1715: "#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#"}
LONG_CELLS = 1049           # rows 1951..2999
FILL = "-"
COMPOUND_WEIGHT = int(os.environ.get("COMPOUND_WEIGHT", "2"))
LETTERS = re.compile(r"^[a-zåäöšž]+$")


def read_words(path, compounds=False):
    """Nominals of the list with their class and gradation letter. With
    `compounds`, also the list's compounds (which carry no class of their
    own), each inflected like the longest nominal of the list that ends it:
    "juomavesi" like "vesi". They weight the endings by how productive a word
    is, so that common base words win their cells."""
    words = []
    bare = []
    for st in ET.parse(path).getroot().iter("st"):
        s = st.findtext("s")
        t = st.find("t")
        if s is None or not LETTERS.match(s):
            continue
        if t is None:
            bare.append(s)
            continue
        tn = t.findtext("tn")
        av = t.findtext("av") or ""
        if not tn or not tn.isdigit():
            continue
        cls = int(tn)
        if 1 <= cls <= 49:
            words.append((s, cls, av.strip()[:1]))
    if compounds:
        known = {}
        for w, cls, av in words:
            known.setdefault(w, (cls, av))
        for s in bare:
            for start in range(2, len(s) - 2):
                part = s[start:]
                if part in known:
                    cls, av = known[part]
                    words.append((s, cls, av, part))
                    break
    return words


def derived_slots(fields_applied):
    """The nine slots as the program leaves them: slots 3, 5 and 6 are derived
    from slot 1 and slot 9."""
    s = list(fields_applied)
    if s[0]:
        s[4] = s[0][:-1]
        s[2] = s[0][:-1] + "t"
    if s[8]:
        s[5] = s[8][:-3] if s[8].endswith("hin") else s[8][:-2]
    return s


def usable(ok):
    """The cells are chosen for the eight slots a row decides. The plural
    stem is derived from the illative plural, which has the strong grade, so
    for a word with ordinary consonant gradation (pelto: pelloissa, but
    peltoihin) no row can give both; it is counted in the report only."""
    return all(ok[k] for k in range(9) if k != 5)


def row_fields(row):
    return row.strip("#").split("#")


# The paradigm builder mends the vowel of the partitives of -nen words and
# of -mpi comparatives from a few letters before the ending; the rows are
# chosen, and the words counted, with that mending applied (REPAIR), since
# the program applies it too.
REPAIR = True


def harmony_repair(word, fields):
    """fields: the nine endings as read (before the stem is put in front)."""
    if word[-5:] in ("linen", "ginen"):
        window = word[max(0, len(word) - 8): len(word) - 5]
    elif word[-3:] in ("nen", "mpi"):
        window = word[max(0, len(word) - 7): len(word) - 3]
    else:
        return fields
    if any(ch in "äöy" for ch in window):
        vowel = "ä"
    elif any(ch in "aou" for ch in window):
        vowel = "a"
    else:
        return fields
    out = list(fields)
    s4, s7 = out[3], out[6]
    if s4:
        out[3] = s4[:-1] + vowel
        if len(s7) >= len(s4):
            out[6] = s7[: len(s4) - 1] + vowel + s7[len(s4):]
    return out


def forms_right(word, row, cut, skip, variants, repair=None):
    """Which of the nine slots are right when `row` is read for `word`."""
    fields = row_fields(row)
    if len(fields) != 9 or cut > len(word):
        return [False] * 9
    stem = word[: len(word) - cut]
    endings = [f[skip:] for f in fields]
    if REPAIR if repair is None else repair:
        endings = harmony_repair(word, endings)
    slots = derived_slots([stem + e for e in endings])
    return [slots[k] in variants[k] for k in range(9)]


def row_for(word, forms, n):
    """Row text replacing the last n letters of `word`, or None."""
    stem = word[: len(word) - n]
    out = []
    for f in forms:
        if not f.startswith(stem):
            return None
        out.append(f[len(stem):])
    return "#" + "#".join(out) + "#"


def build_strings(short, long_):
    endings = "".join("/" + short.get(k, (FILL * 4, ""))[0] for k in range(1, SHORT_CELLS + 1))
    endings += "/" + "****/"  # the stored end line and the "/" that opens cell 1712
    endings += BUILTIN_TAIL
    longs = "".join("/" + long_.get(k, (FILL * 5, ""))[0] for k in range(1, len(long_) + 1)) + "/***"
    return endings, longs


def program_lookup(word, endings, longs, rows):
    """Ending search and row read as the program does them: row, cut, skip."""
    def key(n):
        return (word[-n:] if len(word) >= n else word) + "/"
    p, cut, where = 0, 0, None
    if len(word) == 3:
        p = endings.find(key(3)) + 1
        cut, where = 3, "short"
    if p == 0:
        p = longs.find(key(5)) + 1
        cut, where = 5, "long"
    if p == 0:
        p = endings.find(key(4)) + 1
        cut, where = 4, "short"
    if p == 0:
        p = endings.find(key(3)) + 1
        cut, where = 3, "short"
    if p == 0:
        return None
    row = (p - 1) // 5 + 1 if where == "short" else (p - 1) // 6 + 1951
    skip = 1 if cut == 3 else 0
    if cut == 5:
        cut = 4
    return rows.get(row, ""), cut, skip


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    words = read_words(sys.argv[1], compounds=True)
    out_dir = sys.argv[2]
    use_voikko = "--voikko" in sys.argv

    entries = []
    skipped = collections.Counter()
    for w, cls, av, *part in words:
        # a compound inflects (vowel harmony included) like its last part
        base = part[0] if part else w
        forms = inflect(base, cls, av)
        if forms is None:
            skipped[cls] += 1
            continue
        prefix = w[: len(w) - len(base)]
        forms = [[prefix + f for f in v] for v in forms]
        variants = [set(v) for v in forms]
        # slots the program derives: singular stem and nominative plural from
        # the genitive singular, plural stem from the illative plural
        variants[4] |= {g[:-1] for g in forms[0]}
        variants[2] |= {g[:-1] + "t" for g in forms[0]}
        entries.append((w, cls, av, [f[0] for f in forms], variants))
    lemmas = {(w, cls, av) for w, cls, av, *_ in read_words(sys.argv[1])}
    lemma_set = lemmas

    def weight(e):
        # A compound counts twice: a word that forms compounds is a common
        # native word, and its compounds share its forms.
        return 1 if (e[0], e[1], e[2]) in lemma_set else COMPOUND_WEIGHT

    if use_voikko:
        check_with_voikko(entries, {(w, cls, av) for w, cls, av, *_ in read_words(sys.argv[1])})

    # Rows by last four, three and five letters.
    by4 = collections.defaultdict(list)
    by3 = collections.defaultdict(list)
    by5 = collections.defaultdict(list)
    for e in entries:
        w = e[0]
        if len(w) >= 4:
            by4[w[-4:]].append(e)
        if len(w) >= 3:
            by3[w[-3:]].append(e)
        if len(w) >= 5:
            by5[w[-5:]].append(e)

    def best_row(group, n, skip):
        counts = collections.Counter()
        for w, cls, av, pref, var in group:
            r = row_for(w, pref, n)
            if r is not None:
                counts[r] += weight(e)
        best, best_ok = None, -1
        for r, _ in counts.most_common(6):
            stored = r if not skip else "#" + "#".join(FILL + f for f in row_fields(r)) + "#"
            ok = sum(weight(e) for e in group if usable(forms_right(e[0], stored, n, skip, e[4])))
            if ok > best_ok:
                best, best_ok = stored, ok
        return best, max(best_ok, 0)

    fallback3 = {}
    for k3, group in by3.items():
        row, ok = best_row(group, 3, True)
        if row:
            fallback3[k3] = (row, ok)

    def ok_under(group, row, cut, skip):
        return sum(weight(e) for e in group if usable(forms_right(e[0], row, cut, skip, e[4])))

    cand4 = {}
    for k4, group in by4.items():
        if k4 in ("unta", "uste", "unti", "ulli", "ines", "lupa"):
            continue
        row, ok = best_row(group, 4, False)
        if not row:
            continue
        fb = fallback3.get(k4[1:])
        base = ok_under(group, fb[0], 3, 1) if fb else 0
        if ok - base > 0:
            cand4[k4] = (row, ok - base)

    # Budget: one ranking of four-letter cells and three-letter fallback cells.
    budget = SHORT_CELLS - len(RESERVED)
    items = [(gain, "4", k, row) for k, (row, gain) in cand4.items()]
    items += [(ok, "3", k, row) for k, (row, ok) in fallback3.items() if ok > 0]
    items.sort(key=lambda t: (-t[0], t[1], t[2]))
    chosen = items[:budget]
    three = sorted((t for t in chosen if t[1] == "3"), key=lambda t: t[2])
    four = sorted((t for t in chosen if t[1] == "4"), key=lambda t: (-t[0], t[2]))

    short = {}
    free = [k for k in range(1, SHORT_CELLS + 1) if k not in RESERVED]
    for k, (ending, row) in RESERVED.items():
        short[k] = (ending, row)
    slots = iter(free)
    for gain, kind, key, row in three:
        short[next(slots)] = (FILL + key, row)
    for gain, kind, key, row in four:
        short[next(slots)] = (key, row)

    rows = {k: r for k, (e, r) in short.items()}
    rows.update(BUILTIN_ROWS)

    # Long cells: five letters where they beat what the short cells give.
    endings, _ = build_strings(short, {})
    cand5 = []
    for k5, group in by5.items():
        row, ok = best_row(group, 4, False)
        if not row:
            continue
        now = 0
        for e in group:
            found = program_lookup(e[0], endings, "", rows)
            if found and usable(forms_right(e[0], found[0], found[1], found[2], e[4])):
                now += weight(e)
        if ok - now > 0:
            cand5.append((ok - now, k5, row))
    cand5.sort(key=lambda t: (-t[0], t[1]))
    chosen5 = cand5[:LONG_CELLS]
    # A four-letter word is searched among the long cells with the whole word
    # as its key, so it meets the first long cell that ends with it. Where
    # that cell's row is wrong for the word, a cell of its own ("-" and the
    # word) goes in front of the others.
    own = []
    for e in entries:
        w = e[0]
        if len(w) != 4 or (e[0], e[1], e[2]) not in lemma_set:
            continue
        first = next((row for gain, k5, row in chosen5 if k5.endswith(w)), None)
        if first is None or usable(forms_right(w, first, 4, 0, e[4])):
            continue
        mine = row_for(w, e[3], 4)
        if mine and usable(forms_right(w, mine, 4, 0, e[4])) and all(o[1] != FILL + w for o in own):
            own.append((0, FILL + w, mine))
    chosen5 = own + chosen5[: LONG_CELLS - len(own)]
    long_ = {}
    for i, (gain, k5, row) in enumerate(chosen5, start=1):
        long_[i] = (k5, row)
        rows[1950 + i] = row

    endings, longs = build_strings(short, long_)
    refit_fallbacks(short, rows, endings, longs, by3, lemma_set)
    endings, longs = build_strings(short, long_)
    print("== words of the list with their own inflection class ==")
    report([e for e in entries if (e[0], e[1], e[2]) in lemmas], endings, longs, rows, skipped)
    print("== together with the compounds of the list ==")
    report(entries, endings, longs, rows, skipped)

    with open(f"{out_dir}/noun_paradigms.tsv", "w", encoding="utf-8") as f:
        f.write("# Finnish noun paradigms: cell, ending (4 characters; \"-\" pads a three-letter\n"
                "# ending, read with its first letter dropped), row of nine forms replacing the\n"
                "# ending. Derived by tools/morph-derive/derive_nouns.py; do not edit by hand.\n")
        for k in sorted(short):
            f.write(f"{k}\t{short[k][0]}\t{short[k][1]}\n")
    with open(f"{out_dir}/noun_paradigms_long.tsv", "w", encoding="utf-8") as f:
        f.write("# Finnish noun paradigms selected by five letters: cell (row 1950 + cell),\n"
                "# ending, row of nine forms replacing the last four letters.\n"
                "# Derived by tools/morph-derive/derive_nouns.py; do not edit by hand.\n")
        for k in sorted(long_):
            f.write(f"{k}\t{long_[k][0]}\t{long_[k][1]}\n")
    return 0


def refit_fallbacks(short, rows, endings, longs, by3, lemma_set):
    """Second pass over the three-letter cells: each row is chosen again from
    the words that really reach it (no long or four-letter cell of their
    own), three-letter words of the list counting a hundred times, since short
    words are common ones (ovi, työ, maa)."""
    for k, (ending, row) in list(short.items()):
        if not ending.startswith(FILL) or k in RESERVED:
            continue
        key3 = ending[1:]
        reach = []
        for e in by3.get(key3, []):
            w = e[0]
            if len(w) == 3 or (longs.find(w[-5:] + "/") < 0 and endings.find(w[-4:] + "/") < 0):
                reach.append(e)
        if not reach:
            continue
        counts = collections.Counter()
        for e in reach:
            r = row_for(e[0], e[3], 3)
            if r is not None:
                counts[r] += 100 if len(e[0]) == 3 and (e[0], e[1], e[2]) in lemma_set else 1
        best, best_score = row, -1
        for r, _ in counts.most_common(6):
            stored = "#" + "#".join(FILL + f for f in row_fields(r)) + "#"
            score = sum((100 if len(e[0]) == 3 and (e[0], e[1], e[2]) in lemma_set else 1)
                        for e in reach if usable(forms_right(e[0], stored, 3, 1, e[4])))
            if score > best_score:
                best, best_score = stored, score
        short[k] = (ending, best)
        rows[k] = best


SLOT_NAMES = ["gen sg", "gen pl", "nom pl", "part pl", "sg stem", "pl stem", "part sg", "ill sg", "ill pl"]


def report(entries, endings, longs, rows, skipped):
    global REPAIR
    for repair, title in ((False, "tables alone"), (True, "tables and the builder's vowel-harmony mending")):
        REPAIR = repair
        print(f"-- {title} --")
        report_one(entries, endings, longs, rows, skipped)
    REPAIR = True


def report_one(entries, endings, longs, rows, skipped):
    right = 0
    right_but_plural_stem = 0
    wrong_by_class = collections.Counter()
    total_by_class = collections.Counter()
    wrong_slots = collections.Counter()
    for w, cls, av, pref, var in entries:
        total_by_class[(cls, bool(av))] += 1
        found = program_lookup(w, endings, longs, rows)
        ok = forms_right(w, found[0], found[1], found[2], var) if found else [False] * 9
        if all(ok):
            right += 1
            continue
        if all(ok[k] for k in range(9) if k != 5):
            right_but_plural_stem += 1
        wrong_by_class[(cls, bool(av))] += 1
        for k in range(9):
            if not ok[k]:
                wrong_slots[SLOT_NAMES[k]] += 1
    n = len(entries)
    print(f"nominals measured: {n} (classes 1-49; skipped: {dict(skipped)})")
    print(f"all nine forms right: {right} ({100.0 * right / n:.1f}%)")
    print(f"right except the plural stem: {right_but_plural_stem}")
    print("wrong slots:", dict(wrong_slots.most_common()))
    print("class (gradation) wrong/total, worst first:")
    worst = sorted(wrong_by_class.items(), key=lambda t: -t[1])[:30]
    print("  " + ", ".join(f"{c}{'g' if g else ''}: {k}/{total_by_class[(c, g)]}" for (c, g), k in worst))


def check_with_voikko(entries, lemmas):
    import libvoikko
    v = libvoikko.Voikko("fi")
    cases = [("omanto", "singular"), ("omanto", "plural"), ("nimento", "plural"), ("osanto", "plural"),
             ("sisaolento", "singular"), ("sisaolento", "plural"), ("osanto", "singular"),
             ("sisatulento", "singular"), ("sisatulento", "plural")]
    known = agree = 0
    bad = collections.Counter()
    for w, cls, av, pref, var in entries:
        if (w, cls, av) not in lemmas or not v.analyze(w):
            continue
        known += 1
        good = True
        for k, (case, number) in enumerate(cases):
            form = pref[k] + (("ssa" if back_harmony(w) else "ssä") if k in (4, 5) else "")
            if not any(a.get("BASEFORM") == w and a.get("SIJAMUOTO") == case and a.get("NUMBER") == number
                       for a in v.analyze(form)):
                good = False
                bad[cls] += 1
                break
        agree += good
    print(f"voikko: {known} words known, generated forms confirmed for {agree}; "
          f"classes with disagreements: {dict(bad.most_common(15))}")


if __name__ == "__main__":
    sys.exit(main())
