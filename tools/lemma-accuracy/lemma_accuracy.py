#!/usr/bin/env python3
"""How often a Finnish word finds its own headword.

Runs `parlento-cli --lemmas` over a Finnish text and analyses every word
again with an independent analyser (libvoikko with the voikko-fi data, a
developer tool only: the program never uses it). Counted are the words for
which one of the analyser's base forms is a headword of Finnish.db; of them,
a word is right when our headword is one of the analyser's base forms (a form
with two real readings is right with either). A form the dictionary or a rule
holds whole ("olen", "on", "minut") is its own headword: it is right when the
analyser reads it as a form of one of the word's own base forms ("onko" found
as "on", a form of "olla"); such words are counted apart, and the figure is
given both with them as right and without.

    tools/lemma-accuracy/lemma_accuracy.py build/bin/parlento-cli build/bin/data TEXT [TOP]

Without libvoikko the script says so and exits 0.
"""
import collections
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from voikko_oracle import open_voikko  # noqa: E402


def headwords(data_folder):
    words = set()
    with open(os.path.join(data_folder, "Finnish.db"), "rb") as f:
        for line in f:
            head = line.split(b";", 1)[0].strip()
            if head:
                words.add(head.decode("cp1252"))
    return words


def ours(cli, data_folder, text_path):
    with open(text_path, "rb") as text:
        run = subprocess.run([cli, "--fi-en", "--lemmas", "--data", data_folder], stdin=text,
                             stdout=subprocess.PIPE, check=True)
    for line in run.stdout.decode("utf-8").splitlines():
        fields = line.split("\t")
        if len(fields) >= 4:
            yield fields[0], fields[1], fields[2]


def kind(token, our, lemmas):
    """The shape of a disagreement, for the summary."""
    if our == "":
        return "no headword"
    if our.startswith(token[:2]):
        return "another headword of the same start"
    return "another headword"


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().splitlines()[-3].strip(), file=sys.stderr)
        return 2
    voikko = open_voikko("lemma-accuracy")
    if voikko is None:
        return 0
    cli, data_folder, text_path = argv[1:4]
    top = int(argv[4]) if len(argv) > 4 else 50
    known = headwords(data_folder)
    cache = {}

    def base_forms(word):
        if word not in cache:
            cache[word] = {a.get("BASEFORM", "").lower() for a in voikko.analyze(word)} - {""}
        return cache[word]
    words = counted = right = whole = ambiguous = ambiguous_right = 0
    wrong = collections.Counter()
    kinds = collections.Counter()
    for token, our, word_class in ours(cli, data_folder, text_path):
        words += 1
        lower = token.lower()
        lemmas = base_forms(lower)
        if not lemmas & known:
            continue
        counted += 1
        our = our.lower()
        two_readings = len(lemmas & known) > 1
        if two_readings:
            ambiguous += 1
        if our in lemmas:
            right += 1
            if two_readings:
                ambiguous_right += 1
            continue
        # «on», «minulla on» (a phrase held whole), «minut» for «minua».
        first = our.split(" ")[0]
        if first == lower or (first and base_forms(first) & lemmas):
            whole += 1
            continue
        wrong[(lower, our, "/".join(sorted(lemmas)), word_class)] += 1
        kinds[kind(lower, our, lemmas)] += 1
    voikko.terminate()
    def share(n):
        return f"{100.0 * n / counted if counted else 0.0:.1f}%"
    print(f"words {words}; with an analyser base form in Finnish.db {counted}; "
          f"with two or more such base forms {ambiguous} (of them our headword is one {ambiguous_right})")
    print(f"accuracy {share(right + whole)} ({right + whole}): our headword is the analyser's {right}, "
          f"a form held whole {whole}; without the forms held whole {share(right)}")
    print("disagreements by shape: " + ", ".join(f"{k} {n}" for k, n in kinds.most_common()))
    print(f"the {top} most frequent disagreements (count, word, ours, analyser, our class):")
    print("(a form held whole is not listed)")
    for (token, our, lemmas, word_class), n in wrong.most_common(top):
        print(f"{n:5d}  {token}\t{our or '-'}\t{lemmas}\t{word_class}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
