#!/usr/bin/env python3
"""Imports the FreeDict Finnish-English and English-Finnish dictionaries
(Debian packages dict-freedict-fin-eng and dict-freedict-eng-fin, CC-BY-SA 3.0)
into the tab-separated sources of data/dict:

    data/dict/import-fi-en.tsv   Finnish headwords with English targets
    data/dict/import-en-fi.tsv   English headwords with Finnish targets

Only developers run it (apt-get install dict-freedict-fin-eng
dict-freedict-eng-fin first); its output is committed, so a build needs no
dictionary package.

What it keeps of an entry: the headword (lower case), its part of speech as a
class digit, and the translations (glosses). It drops pronunciations, the
definitions (Finnish-language in fin-eng, English in eng-fin), affixes,
proverbs, entries with characters outside Windows-1252, and glosses that are
notes rather than words ("mitä + comp.").

Order of translations: the dictionaries list senses in no order of frequency
("house" lists "huone", an astrology sense, first). Each candidate gets a
score: how many senses of the headword give it, whether the other
dictionary gives the headword back for it, whether its sense is marked as a
special field ("golf: ..."), how often it occurs in the development
sentences, and whether it is a single word. The best-scored candidate comes
first; the curated sources (curated-*.tsv) override the import where this is
not enough.

Usage: tools/dict-import/import_freedict.py [--dictd /usr/share/dictd]
           [--eval ../shared/eval] [--out data/dict]
"""

import argparse
import collections
import math
import os
import re
import sys

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

# Part of speech -> class digit, as the translation rules read the digits
# (see "Word classes" in data/dict/README.md): 1 noun, 2 name, 3 verb,
# 5 adjective, determiner, numeral or pronoun, 8 adverb, conjunction,
# particle, interjection or ready phrase, 9 preposition or postposition.
# Digit 4, the noun modifier, is no part of speech of the source
# dictionaries: the import gives it to nothing. None: dropped.
CLASS_OF_POS = {
    "n": "1", "pn": "2", "v": "3",
    "adj": "5", "numeral": "5", "determiner": "5", "article": "5", "pronoun": "5",
    "adv": "8", "interjection": "8", "conjunction": "8", "particle": "8",
    "abbreviation": "8", "phraseologicalUnit": "8", "idiom": "8",
    "preposition": "9", "postposition": "9",
    "prefix": None, "suffix": None, "proverb": None, "symbol": None,
}

# English headwords: pronouns are ready words that the word transfer places
# as they are (8), as the adverbs and conjunctions: "somebody" of class 5 is
# read as a determiner, and a verb after it as a participle.
CLASS_OF_ENGLISH_POS = dict(CLASS_OF_POS, pronoun="8")

# A group for each class, in this order when two classes have the same
# number of senses.
CLASS_ORDER = "1354829"

MAX_TARGETS = 4
WORD_RE = re.compile(r"^[a-zà-öø-ÿšœž0-9' .\-]+$")


def b64(s):
    v = 0
    for c in s:
        v = v * 64 + B64.index(c)
    return v


def cp1252_ok(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def load_dictd(index_path, dict_path):
    import gzip
    with gzip.open(dict_path, "rb") as f:
        data = f.read()
    out = []
    with open(index_path, encoding="utf-8") as f:
        for line in f:
            hw, off, length = line.rstrip("\n").split("\t")
            if hw.startswith("00-database") or hw.startswith("00database"):
                continue
            out.append(data[b64(off):b64(off) + b64(length)].decode("utf-8"))
    return out


SENSE_RE = re.compile(r"^(\d+)\. (.*)$")
SUBSENSE_RE = re.compile(r"^ \d+\.$")


def split_outside_parens(text):
    parts, depth, cur = [], 0, ""
    for ch in text:
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth = max(0, depth - 1)
        if ch == "," and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += ch
    parts.append(cur)
    return parts


def clean_gloss(g):
    g = re.sub(r"\([^)]*\)", " ", g)
    g = re.sub(r"\[[^\]]*\]", " ", g)
    g = re.sub(r"\s+", " ", g).strip(" .")
    if not g or len(g) > 40:
        return None
    if any(c in g for c in ";:{}*+=/\"()[]|#"):
        return None
    if g.startswith("-") or g.endswith("-") or g.startswith("'"):
        return None
    if "comp." in g or "jnk" in g or "jtk" in g or "jkn" in g:
        return None
    if not cp1252_ok(g):
        return None
    return g


def parse_entry(text):
    """Returns (headword, pos, [(glosses, definition)]) or None."""
    lines = text.rstrip("\n").split("\n")
    head = lines[0]
    m = re.match(r"^(.*?)\s*(?:/[^<]*?/\s*)*<([^>]*)>\s*$", head)
    if not m:
        return None
    hw = re.sub(r"\s*/.*$", "", m.group(1)).strip()
    pos = m.group(2)
    senses = []
    rest = lines[1:]
    if rest and SENSE_RE.match(rest[0]):
        cur = None
        for ln in rest:
            sm = SENSE_RE.match(ln)
            if sm:
                cur = [re.sub(r" \d+\.$", "", sm.group(2)), ""]
                senses.append(cur)
            elif SUBSENSE_RE.match(ln):
                continue
            elif cur is not None and not cur[1]:
                cur[1] = ln.strip()
    elif rest:
        senses.append([re.sub(r" \d+\.$", "", rest[0]), rest[1].strip() if len(rest) > 1 else ""])
    out = []
    for gl, definition in senses:
        glosses = [clean_gloss(g) for g in split_outside_parens(gl)]
        out.append(([g for g in glosses if g], definition))
    return hw, pos, out


def usable_headword(hw):
    if not hw or hw != hw.strip() or "  " in hw:
        return False
    if hw.startswith("-") or hw.endswith("-") or hw.startswith("'"):
        return False
    if not cp1252_ok(hw) or not WORD_RE.match(hw):
        return False
    if "." in hw and not re.match(r"^[a-z]+\.$", hw):
        return False
    if hw[0].isdigit():
        return False  # "1-propanoli", "18-trisomia": of no use to a translator of text
    return len(hw) <= 60


def parse_dictionary(entries, english_headwords):
    """headword -> class -> list of (glosses, definition)."""
    table = collections.defaultdict(lambda: collections.defaultdict(list))
    for text in entries:
        parsed = parse_entry(text)
        if not parsed:
            continue
        hw, pos, senses = parsed
        cls = (CLASS_OF_ENGLISH_POS if english_headwords else CLASS_OF_POS).get(pos)
        if cls is None:
            continue
        hw = hw.lower()
        if english_headwords:
            hw = hw.replace("’", "'")
        if not usable_headword(hw):
            continue
        for glosses, definition in senses:
            if not english_headwords and cls == "3":
                # English verb glosses without their infinitive marker:
                # "to bring to a boil" is given as "bring to a boil".
                glosses = [g[3:] if g.startswith("to ") and len(g) > 3 else g for g in glosses]
            if glosses:
                table[hw][cls].append((glosses, definition, pos))
    return table


def corpus_counts(path):
    counts = collections.Counter()
    if path and os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                for w in re.findall(r"[^\W\d_]+(?:['-][^\W\d_]+)*", line):
                    counts[w.lower()] += 1
    return counts


def glosses_of(table, word):
    """All glosses (lower case) of a headword in a dictionary table."""
    out = set()
    for senses in table.get(word, {}).values():
        for glosses, _, _ in senses:
            out.update(g.lower() for g in glosses)
    return out


def first_glosses_of(table, word):
    out = set()
    for senses in table.get(word, {}).values():
        if senses and senses[0][0]:
            out.add(senses[0][0][0].lower())
    return out


def rank(table, other, counts_target):
    """headword -> [(class, [targets], parts of speech)], groups and targets
    best first; the parts of speech are those of the senses the group
    gathers."""
    result = {}
    for hw, by_class in table.items():
        classes = dict(by_class)
        if "2" in classes and len(classes) > 1:
            del classes["2"]  # a common word that is also a name: keep the word
        groups = []
        for cls, senses in classes.items():
            score = collections.defaultdict(float)
            first_seen = {}
            for i, (glosses, definition, _) in enumerate(senses):
                special = bool(re.match(r"^[A-Za-z ,]+: ", definition)) or "obsolete" in definition.lower() \
                    or "archaic" in definition.lower() or "slang" in definition.lower()
                for j, g in enumerate(glosses):
                    first_seen.setdefault(g, (i, j))
                    score[g] += 0.4 if special else 1.0
            for g in score:
                back = glosses_of(other, g.lower())
                if hw in back:
                    score[g] += 2.0
                if hw in first_glosses_of(other, g.lower()):
                    score[g] += 1.5
                score[g] += 0.8 * math.log1p(counts_target.get(g.lower(), 0))
                if " " in g:
                    score[g] -= 1.0
                if g[:1].isupper() and cls != "2":
                    score[g] -= 0.5
                i, j = first_seen[g]
                score[g] -= 0.05 * i + 0.02 * j
            targets = sorted(score, key=lambda g: (-score[g], first_seen[g]))[:MAX_TARGETS]
            pos = sorted({p for _, _, p in senses})
            groups.append((cls, targets, len(senses), pos))
        groups.sort(key=lambda g: (-g[2], CLASS_ORDER.index(g[0])))
        if groups:
            result[hw] = [(c, t, p) for c, t, _, p in groups]
    return result


def write_tsv(path, ranked, title, source_pkg):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# {title}\n")
        f.write(f"# Generated by tools/dict-import/import_freedict.py from the Debian package {source_pkg}\n")
        f.write("# (FreeDict + WikDict, data from Wiktionary; CC-BY-SA 3.0). Do not edit by hand:\n")
        f.write("# corrections go into the curated sources, which take precedence.\n")
        f.write("# headword<TAB>class/parts of speech of the source<TAB>target<TAB>alternative...\n")
        for hw in sorted(ranked):
            for cls, targets, pos in ranked[hw]:
                f.write("\t".join([hw, cls + "/" + ",".join(pos)] + targets) + "\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dictd", default="/usr/share/dictd")
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, "..", ".."))
    ap.add_argument("--eval", default=os.path.join(root, "..", "shared", "eval"))
    ap.add_argument("--out", default=os.path.join(root, "data", "dict"))
    ap.add_argument("--kotus", default=os.path.join(root, "..", "shared", "data", "kotus-sanalista_v1.xml"),
                    help="Finnish base-form list; reversed entries are kept only for its words")
    args = ap.parse_args()

    def dictd(name):
        return (os.path.join(args.dictd, f"freedict-{name}.index"),
                os.path.join(args.dictd, f"freedict-{name}.dict.dz"))

    for name in ("fin-eng", "eng-fin"):
        if not os.path.exists(dictd(name)[0]):
            sys.exit(f"missing {dictd(name)[0]}: apt-get install dict-freedict-{name}")
    fi_en = parse_dictionary(load_dictd(*dictd("fin-eng")), False)
    en_fi = parse_dictionary(load_dictd(*dictd("eng-fin")), True)
    counts_en = corpus_counts(os.path.join(args.eval, "dev.en"))
    counts_fi = corpus_counts(os.path.join(args.eval, "dev.fi"))

    ranked_fi = rank(fi_en, en_fi, counts_en)
    ranked_en = rank(en_fi, fi_en, counts_fi)

    # Finnish single words that only the English-Finnish dictionary knows,
    # as translations of English headwords: add them with those headwords
    # as their targets, so the Finnish side gets the words the other
    # direction produces. Only base forms of the Finnish word list are
    # taken: an inflected form as a headword ("autossa" as "onboard") would
    # be found before the case analysis could translate its ending.
    if not os.path.exists(args.kotus):
        sys.exit(f"missing the Finnish word list {args.kotus}")
    with open(args.kotus, encoding="utf-8-sig") as f:
        kotus = f.read()
    base_forms = set(re.findall(r"<s>([^<]+)</s>", kotus))
    # Words the list inflects only as verbs (types 52 to 78): their verb group
    # goes first, since the suffix analysis accepts a rebuilt verb only when
    # the look-up gives it class 3, and the look-up gives the first group's.
    kinds = collections.defaultdict(set)
    for word, types in re.findall(r"<st><s>([^<]+)</s>(.*?)</st>", kotus):
        for tn in re.findall(r"<tn>(\d+)</tn>", types):
            kinds[word].add("verb" if 52 <= int(tn) <= 78 else "other")
    verbs_only = {w for w, k in kinds.items() if k == {"verb"}}
    moved = 0
    for hw, groups in ranked_fi.items():
        if hw not in verbs_only or groups[0][0] == "3":
            continue
        if any(c == "3" for c, _, _ in groups):
            groups.sort(key=lambda g: g[0] != "3")
        elif groups[0][0] in "1589" and not {"phraseologicalUnit", "idiom"} & set(groups[0][2]):
            # a verb the source files under another part of speech: the
            # word list's inflection class makes it a verb
            groups[0] = ("3", groups[0][1], ["v"])
        moved += 1
    reverse = collections.defaultdict(lambda: collections.defaultdict(list))
    for en, groups in ranked_en.items():
        if en.endswith("."):
            continue
        for cls, targets, en_pos in groups:
            if cls == "2":
                continue
            # a Finnish word takes the class the Finnish side gives these
            # parts of speech (a Finnish pronoun inflects: 5)
            fi_classes = {CLASS_OF_POS[p] for p in en_pos}
            if len(fi_classes) == 1:
                cls = fi_classes.pop()
            en_pos = [p for p in en_pos if CLASS_OF_POS[p] == cls]
            for pos, fi in enumerate(targets):
                fl = fi.lower()
                if fl != fi or " " in fl or fl in ranked_fi or fl not in base_forms or not usable_headword(fl):
                    continue
                reverse[fl][cls].append((pos, en, en_pos))
    for fi, by_class in reverse.items():
        groups = []
        for cls, cands in by_class.items():
            cands.sort(key=lambda c: (c[0], -counts_en.get(c[1], 0), len(c[1])))
            seen = []
            for _, en, _ in cands:
                if en not in seen:
                    seen.append(en)
            # the parts of speech of the English headwords it translates
            pos = sorted({p for _, _, ps in cands for p in ps})
            groups.append((cls, seen[:MAX_TARGETS], len(cands), pos))
        groups.sort(key=lambda g: (-g[2], CLASS_ORDER.index(g[0])))
        ranked_fi[fi] = [(c, t, p) for c, t, _, p in groups]

    os.makedirs(args.out, exist_ok=True)
    write_tsv(os.path.join(args.out, "import-fi-en.tsv"), ranked_fi,
              "Finnish headwords with English targets", "dict-freedict-fin-eng (and eng-fin, reversed)")
    write_tsv(os.path.join(args.out, "import-en-fi.tsv"), ranked_en,
              "English headwords with Finnish targets", "dict-freedict-eng-fin")
    print(f"import-fi-en.tsv: {len(ranked_fi)} headwords ({moved} verbs moved first); "
          f"import-en-fi.tsv: {len(ranked_en)} headwords")


if __name__ == "__main__":
    main()
