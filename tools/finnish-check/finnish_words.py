#!/usr/bin/env python3
"""How many words of our Finnish output an independent analyser rejects.

Translates an English text with `parlento-cli --en-fi` and asks libvoikko
(with the voikko-fi data, a test-side tool only: the program never uses it)
whether each output word is a Finnish word. Counted are the words written in
small letters (names and the words the program leaves as they are mostly
begin with a capital); the word that opens a line is counted apart, in small
letters, since a sentence's first word is where a wrong form shows most. A
text may be a plain English text, one sentence a line, or a suite file
(source, a tab, the expected Finnish): then only the source column is read.

    tools/finnish-check/finnish_words.py CLI DATA TEXT... [--top N] [--max PERCENT]

With --max the script exits 1 when the share of rejected small-letter words
over all the texts is above PERCENT. Without libvoikko it says so and exits
77 (the skip code of the test that runs it).
"""
import collections
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from voikko_oracle import open_voikko  # noqa: E402

SKIP = 77
WORD = re.compile(r"[A-Za-zÀ-ÖØ-öø-ÿŠšŽž]+(?:[-'][A-Za-zÀ-ÖØ-öø-ÿŠšŽž]+)*")


def sources(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            yield line.split("\t", 1)[0]


def translate(cli, data, lines):
    # One sentence a paragraph, so that no sentence runs into the next.
    text = "\n\n".join(lines) + "\n"
    run = subprocess.run([cli, "--en-fi", "--data", data], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True)
    return [l for l in run.stdout.decode("utf-8").replace("\r", "").split("\n") if l.strip()]


def main(argv):
    args = argv[1:]
    top, ceiling = 30, None
    if "--top" in args:
        i = args.index("--top"); top = int(args[i + 1]); del args[i:i + 2]
    if "--max" in args:
        i = args.index("--max"); ceiling = float(args[i + 1]); del args[i:i + 2]
    if len(args) < 3:
        print(__doc__.strip().splitlines()[-6].strip(), file=sys.stderr)
        return 2
    voikko = open_voikko("finnish-check")
    if voikko is None:
        return SKIP
    cli, data, texts = args[0], args[1], args[2:]
    cache = {}

    def finnish(word):
        if word not in cache:
            cache[word] = voikko.spell(word)
        return cache[word]

    total = {"small": [0, 0], "first": [0, 0]}
    rejected = collections.Counter()
    for path in texts:
        counts = {"small": [0, 0], "first": [0, 0]}
        for line in translate(cli, data, list(sources(path))):
            words = WORD.findall(line)
            for n, word in enumerate(words):
                kind = "first" if n == 0 else "small"
                if kind == "small" and not word[0].islower():
                    continue
                counts[kind][0] += 1
                # An opening word is Finnish as written (a name) or in small letters.
                if not (finnish(word) if kind == "small" else finnish(word) or finnish(word.lower())):
                    counts[kind][1] += 1
                    rejected[word.lower()] += 1
        for kind in counts:
            total[kind][0] += counts[kind][0]; total[kind][1] += counts[kind][1]
        print(f"{path}: {share(counts['small'])} of small-letter words rejected, "
              f"{share(counts['first'])} of opening words")
    if len(texts) > 1:
        print(f"all: {share(total['small'])} of small-letter words rejected, {share(total['first'])} of opening words")
    for word, n in rejected.most_common(top):
        print(f"  {n:5d}  {word}")
    if ceiling is not None and total["small"][0] and 100.0 * total["small"][1] / total["small"][0] > ceiling:
        print(f"finnish-check: more than {ceiling}% of the output words are not Finnish")
        return 1
    return 0


def share(pair):
    words, bad = pair
    return f"{100.0 * bad / words:.2f}% ({bad} of {words})" if words else "0 words"


if __name__ == "__main__":
    sys.exit(main(sys.argv))
