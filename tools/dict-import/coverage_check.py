#!/usr/bin/env python3
"""Lists the word types of the development sentences that the compiled
dictionaries do not hold, with their frequencies, and prints three coverage
figures for each language: exact headword, after lower-casing, and by a
simple base-form reduction (Finnish case, possessive and verb endings with
a reversed consonant gradation; English -s, -es, -ies, -ed, -ied, -ing,
contractions, and the past forms of the irregular-verb table). English
pronouns, possessive determiners, "a", "an" and the forms of "be" and
"have" are left out of the dictionary on purpose and counted apart.

    tools/dict-import/coverage_check.py                 # figures only
    tools/dict-import/coverage_check.py --misses 100    # and the commonest misses
    tools/dict-import/coverage_check.py --lang fi --misses 0 --all

The reduction is a guess that over-generates: it tells which words a base
form would probably cover, not what the suffix analysis will do. A word
counted "by base form" may still need a headword of its own.
"""
import argparse
import collections
import os
import re

WORD = re.compile(r"[^\W\d_]+(?:['\u2019-][^\W\d_]+)*")

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def headwords(path):
    out = set()
    with open(path, "rb") as f:
        for line in f.read().split(b"\r\n"):
            if b";" in line:
                hw = line.split(b";", 1)[0].decode("cp1252")
                out.add(hw)
                out.add(hw.replace(" # ", " the "))
    return out


# --- Finnish ---------------------------------------------------------------

FI_CLITICS = ["kaan", "kään", "kin", "han", "hän", "pa", "pä", "ko", "kö", "s"]
FI_POSSESSIVES = ["mme", "nne", "nsa", "nsä", "ni", "si", "an", "en", "in", "on", "un", "yn", "än", "ön"]
FI_ENDINGS = sorted(set("""
    ssa ssä sta stä lla llä lta ltä lle ksi na nä tta ttä ine ineen
    issa issä ista istä illa illä ilta iltä ille iksi ina inä ine
    ihin iin hin han hen hon hun hyn hän hön seen siin
    jen ien den tten iden itten in en n t a ä ta tä ja jä ia iä ita itä
    i j ni
    mme tte vat vät isi isin isit isimme isitte isivat isivät
    in it imme itte ivat ivät i
    nut nyt neet neen nutta nyttä tu ty ttu tty ttiin tiin taan tään daan dään
    vat vät va vä van vän vaa vää vien ttava ttävä tava tävä
    maan mään massa mässä masta mästä malla mällä maton mätön
    minen misen mista mistä mise
    en ssa ssä essa essä
    ma mä
    kaa kää
    """.split()), key=len, reverse=True)
FI_BASE_ENDINGS = ["", "a", "ä", "i", "e", "o", "u", "y", "ö", "nen", "si", "s", "n",
                   "ta", "tä", "da", "dä", "la", "lä", "ra", "rä", "na", "nä",
                   "ella", "ellä", "ata", "ätä", "ota", "ötä", "uta", "ytä", "ita", "itä",
                   "ja", "jä", "ua", "yä", "oa", "öä", "ea", "eä", "ia", "iä", "aa", "ää"]
# weak grade -> strong grade (the inflected form is often weak)
FI_GRADATION = [("k", "kk"), ("p", "pp"), ("t", "tt"), ("d", "t"), ("v", "p"), ("ng", "nk"),
                ("mm", "mp"), ("ll", "lt"), ("rr", "rt"), ("nn", "nt"), ("", "k"),
                ("j", "k"), ("hd", "ht")]
# strong grade -> weak grade (verbs like "hypätä", "pelätä" have the weak base)
FI_GRADATION_BACK = [("kk", "k"), ("pp", "p"), ("tt", "t"), ("t", "d"), ("p", "v"), ("nk", "ng"),
                     ("mp", "mm"), ("lt", "ll"), ("rt", "rr"), ("nt", "nn"), ("k", "")]


def fi_stems(word):
    """Candidate stems after stripping clitics, a possessive and one ending."""
    forms = {word}
    for c in FI_CLITICS:
        if word.endswith(c) and len(word) > len(c) + 1:
            forms.add(word[: -len(c)])
    for f in list(forms):
        for p in FI_POSSESSIVES:
            if f.endswith(p) and len(f) > len(p) + 2:
                forms.add(f[: -len(p)])
    stems = set(forms)
    for f in forms:
        for e in FI_ENDINGS:
            if f.endswith(e) and len(f) > len(e) + 1:
                stems.add(f[: -len(e)])
    return stems


def fi_candidates(word):
    out = set()
    for s in fi_stems(word):
        variants = {s}
        # e-stems: "vede-" of "vesi", "käde-" of "käsi", "lapse-" of "lapsi"
        if s.endswith("e"):
            variants.add(s[:-1] + "i")
            if len(s) > 2 and s[-2] == "d":
                variants.add(s[:-2] + "si")
            if s.endswith("kse"):
                variants.add(s[:-3] + "s")
            if s.endswith("se"):
                variants.add(s[:-2] + "nen")
            if s.endswith("ime"):
                variants.add(s[:-3] + "in")
        if s.endswith("ksi") or s.endswith("kse"):
            variants.add(s[:-3] + "s")
        # verb stems: "tule-" of "tulla", "halua-" of "haluta", "tarvitse-"
        # of "tarvita", "teke-" of "tehdä", a third person's long vowel
        # ("tapahtuu"), a past in -oi ("alkoi")
        verbs = set()
        if len(s) > 4 and s[-1] == s[-2] == "e":
            s = s[:-1]
        if len(s) > 3 and s[-1] == "e":
            verbs.update(s[:-1] + e for e in ("la", "lä", "na", "nä", "ra", "rä", "ta", "tä"))
            if s.endswith("itse"):
                verbs.update((s[:-3] + "ta", s[:-3] + "tä"))
            if s.endswith("ke"):
                verbs.update((s[:-2] + "hdä", s[:-2] + "hda"))
        if len(s) > 3 and s[-1] in "aäuyoö" and s[-2] in "aeiouyäö":
            verbs.update((s[:-1] + "ta", s[:-1] + "tä"))
        if len(s) > 3 and s[-1] == s[-2] and s[-1] in "aeiouyäö":
            verbs.update((s[:-1] + "a", s[:-1] + "ä"))
        if len(s) > 3 and s.endswith("oi"):
            verbs.update((s[:-2] + "aa", s[:-2] + "ata"))
        out.update(verbs)
        for v in list(variants):
            for weak, strong in FI_GRADATION + FI_GRADATION_BACK:
                # gradation applies to the consonant before the last vowel
                m = re.match(r"^(.*?)" + re.escape(weak) + r"([aeiouyäö]+[^aeiouyäö]?)$", v)
                if m and (weak or len(m.group(1)) > 1):
                    variants.add(m.group(1) + strong + m.group(2))
        for v in variants:
            for b in FI_BASE_ENDINGS:
                out.add(v + b)
    return out


# --- English ---------------------------------------------------------------

def irregular_forms():
    """Past forms of the morphology file's irregular-verb table, to their base."""
    out = {}
    path = os.path.join(ROOT, "data", "morph", "irregular_verbs.tsv")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                cols = line.rstrip("\n").split("\t")
                if len(cols) >= 3 and not line.startswith("#"):
                    for form in cols[1:]:
                        out.setdefault(form, cols[0])
    return out


IRREGULAR = irregular_forms()
# Plurals the word transfer reduces by rule ("women" to "woman").
EN_PLURALS = {"women": "woman", "men": "man"}
# Words the dictionary leaves out on purpose (see data/dict/README.md): the
# word transfer writes them through itself.
EN_LEFT_OUT = set("""i you he she it we they my your his her its our their a an
    be am is are was were been being have has had having""".split())
CONTRACTIONS = {"n't": None, "'m": "am", "'re": "are", "'s": "is", "'ll": "will", "'ve": "have", "'d": "would"}


def en_reduce(word):
    """The words a token stands for: a contraction's parts, an irregular
    form's base."""
    w = word.replace("\u2019", "'")
    parts = [w]
    for c, second in CONTRACTIONS.items():
        if w.endswith(c) and len(w) > len(c):
            first = w[: -len(c)]
            if c == "n't":
                first = {"ca": "can", "wo": "will", "sha": "shall"}.get(first, first)
                second = "not"
            parts = [first, second]
            break
    return [IRREGULAR.get(p, EN_PLURALS.get(p, p)) for p in parts]


def en_candidates(word):
    w = word.replace("\u2019", "'")
    out = set()
    if w.endswith("'s") or w.endswith("s'"):
        out.add(w[:-2])
        w = w[:-2] if w.endswith("'s") else w[:-1]
    for suf, reps in (("ies", ["y"]), ("ied", ["y"]), ("es", ["", "e"]), ("s", [""]),
                      ("ed", ["", "e"]), ("d", [""]), ("ing", ["", "e"]), ("er", ["", "e"]),
                      ("est", ["", "e"]), ("ly", [""]), ("ves", ["f", "fe"])):
        if w.endswith(suf) and len(w) > len(suf) + 1:
            stem = w[: -len(suf)]
            for r in reps:
                out.add(stem + r)
            if len(stem) > 2 and stem[-1] == stem[-2] and stem[-1] not in "aeiousl":
                out.add(stem[:-1])  # "stopped", "running"
            if suf == "ing" and stem.endswith("y"):
                out.add(stem[:-1] + "ie")  # "lying"
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", default=os.path.join(ROOT, "build", "bin", "data"))
    ap.add_argument("--eval", default=os.environ.get("PARLENTO_SHARED_DIR", os.path.join(ROOT, "..", "shared")) + "/eval")
    ap.add_argument("--lang", choices=["fi", "en", "both"], default="both")
    ap.add_argument("--misses", type=int, default=0, help="how many unfound types to list")
    ap.add_argument("--all", action="store_true", help="list types found by base form too (marked +)")
    args = ap.parse_args()

    langs = ["fi", "en"] if args.lang == "both" else [args.lang]
    for lang in langs:
        db = os.path.join(args.data, "Finnish.db" if lang == "fi" else "English.db")
        text = os.path.join(args.eval, "dev." + lang)
        hws = headwords(db)
        cand = fi_candidates if lang == "fi" else en_candidates
        total = exact = lower = base = left_out = 0
        misses = collections.Counter()
        by_base = collections.Counter()
        with open(text, encoding="utf-8") as f:
            for line in f:
                for w in WORD.findall(line):
                    w = w.replace("\u2019", "'")
                    lw = w.lower()
                    total += 1
                    if w in hws:
                        exact += 1
                        lower += 1
                        base += 1
                    elif lw in hws:
                        lower += 1
                        base += 1
                    elif any(c in hws for c in cand(lw)):
                        base += 1
                        by_base[lw] += 1
                    elif lang == "en" and all(p in hws or p in EN_LEFT_OUT or any(c in hws for c in cand(p))
                                              for p in en_reduce(lw)):
                        if all(p in EN_LEFT_OUT for p in en_reduce(lw)):
                            left_out += 1
                        else:
                            base += 1
                            by_base[lw] += 1
                    else:
                        misses[lw] += 1
        pct = lambda n: 100.0 * n / max(total, 1)
        print(f"{os.path.basename(db)} on dev.{lang}: {total} tokens; exact {pct(exact):.1f}%, "
              f"lower-cased {pct(lower):.1f}%, by base form {pct(base):.1f}%"
              + (f" (left to the word transfer on purpose {pct(left_out):.1f}%)" if lang == "en" else "") + "; "
              f"{len(misses)} types ({sum(misses.values())} tokens) not found")
        for w, n in misses.most_common(args.misses if args.misses else None if args.all else 0):
            print(f"{n}\t{w}")
        if args.all:
            for w, n in by_base.most_common():
                print(f"{n}\t+{w}")


if __name__ == "__main__":
    main()
