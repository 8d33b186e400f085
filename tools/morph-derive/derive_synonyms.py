#!/usr/bin/env python3
"""Derives data/morph/synonyms.txt from the WordNet database (Debian's
wordnet-base, installed by hand on a developer machine).

    derive_synonyms.py [WORDNET_DIR] OUT_DIR

One line per English word or phrase: the word in lower case, " (", its
synonyms (sense by sense, commonest sense first), and "; antonyms: ..." when
it has any, then ")". Words come in order of how often WordNet's tagged
corpus uses them, so the common words stand near the start; the file stops
at MAX_BYTES.
"""

import collections
import os
import sys

POS = ["noun", "verb", "adj", "adv"]
MAX_SYNONYMS = 14
MAX_ANTONYMS = 6
MAX_BYTES = 3_000_000


def clean(word):
    word = word.replace("_", " ")
    if word.endswith(")") and "(" in word:  # adjective position marks: able(a)
        word = word[: word.index("(")]
    return word


def read_synsets(wn, pos):
    synsets = {}
    with open(os.path.join(wn, "data." + pos), encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue
            head = line.split("|")[0].split()
            offset = head[0]
            count = int(head[3], 16)
            words = [clean(head[4 + 2 * i]) for i in range(count)]
            k = 4 + 2 * count
            pointers = int(head[k])
            antonyms = collections.defaultdict(list)
            for p in range(pointers):
                sym, target, tpos, st = head[k + 1 + 4 * p: k + 5 + 4 * p]
                if sym == "!":
                    antonyms[int(st[:2], 16)].append((target, tpos, int(st[2:], 16)))
            synsets[offset] = (words, antonyms)
    return synsets


def main():
    args = sys.argv[1:]
    wn = args[0] if len(args) == 2 else "/usr/share/wordnet"
    out_dir = args[-1]
    tpos_file = {"n": "noun", "v": "verb", "a": "adj", "s": "adj", "r": "adv"}
    data = {pos: read_synsets(wn, pos) for pos in POS}

    freq = collections.Counter()
    pos_freq = collections.Counter()  # (lemma, pos) -> tagged uses
    type_pos = {"1": "noun", "2": "verb", "3": "adj", "4": "adv", "5": "adj"}
    with open(os.path.join(wn, "cntlist.rev"), encoding="latin-1") as f:
        for line in f:
            key, _, count = line.split()
            lemma, sense = key.split("%", 1)
            freq[clean(lemma)] += int(count)
            pos_freq[(clean(lemma), type_pos.get(sense[:1], "noun"))] += int(count)

    senses = collections.defaultdict(list)  # lemma -> [(pos, offset)] in sense order
    for pos in POS:
        with open(os.path.join(wn, "index." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith("  "):
                    continue
                parts = line.split()
                lemma = clean(parts[0])
                p_cnt = int(parts[3])
                offsets = parts[4 + p_cnt + 2:]
                senses[lemma].extend((pos, o) for o in offsets)

    lines = []
    for lemma, refs in senses.items():
        # the commonest part of speech first; within it WordNet's sense order
        order = {pos: (-pos_freq[(lemma, pos)], POS.index(pos)) for pos in POS}
        refs = sorted(refs, key=lambda r: order[r[0]])
        if lemma != lemma.lower() or lemma.startswith(("zzzzz", "xxxxx")):
            continue
        syn, ant = [], []
        for pos, offset in refs:
            words, antonyms = data[pos][offset]
            for i, w in enumerate(words, start=1):
                if w.lower() == lemma:
                    for target, tpos, tw in antonyms.get(i, []):
                        tw_words = data[tpos_file[tpos]][target][0]
                        if 0 < tw <= len(tw_words) and tw_words[tw - 1] not in ant:
                            ant.append(tw_words[tw - 1])
                elif w not in syn:
                    syn.append(w)
        syn = syn[:MAX_SYNONYMS]
        ant = ant[:MAX_ANTONYMS]
        if not syn and not ant:
            continue
        text = lemma + " (" + ", ".join(syn)
        if ant:
            text += ("; " if syn else "") + "antonyms: " + ", ".join(ant)
        text += ")"
        lines.append((-freq[lemma], lemma, text))
    lines.sort()

    size = 0
    with open(os.path.join(out_dir, "synonyms.txt"), "w", encoding="utf-8", newline="\n") as f:
        for _, _, text in lines:
            size += len(text) + 2
            if size > MAX_BYTES:
                break
            f.write(text + "\n")
    print(f"synonym lines: {sum(1 for _ in open(os.path.join(out_dir, 'synonyms.txt')))}, about {size} bytes")


if __name__ == "__main__":
    main()
