#!/usr/bin/env python3
"""Which of the commonest Finnish word forms come through untranslated.

Takes the N commonest forms of a frequency list (one form and its count a
line, tab-separated; lines opening with "#" are skipped), keeps those that
libvoikko (with the voikko-fi data, a test-side tool only: the program never
uses it) analyses as a common word (no name: a form with a reading of a
given name, surname, place name or other name is left out), translates each
alone with `parlento-cli --fi-en`, and lists the forms whose translation is
the form itself as typed, or that the program names as unrecognised.

    tools/untranslated/untranslated_forms.py CLI DATA FREQUENCY_LIST [--top N] [--min PERCENT] [--list N]

The frequency list may also be named by PARLENTO_SHARED_DIR (its
data/word-frequency-fi.tsv). With --min the script exits 1 when fewer than
PERCENT of the kept forms are translated. Without the list or without
libvoikko it says so and exits 77 (the skip code of the test that runs it).
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from voikko_oracle import open_voikko  # noqa: E402

SKIP = 77
# Readings that are no common word: names, and abbreviations and letters,
# which the English keeps as they are.
NAMES = {"etunimi", "sukunimi", "paikannimi", "nimi", "lyhenne"}


def forms(path, top):
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            out.append(line.split("\t", 1)[0])
            if len(out) >= top:
                break
    return out


def translate(cli, data, words):
    # One word a paragraph, so that each is translated alone.
    text = "\n\n".join(words) + "\n"
    run = subprocess.run([cli, "--fi-en", "--unknown", "--data", data], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True)
    # The paragraphs of the translation, one a word (a word that gives
    # nothing leaves its paragraph empty).
    lines = [p.strip() for p in run.stdout.decode("utf-8").replace("\r", "").rstrip("\n").split("\n\n")]
    unknown = set(w.strip().lower() for w in run.stderr.decode("utf-8", "replace").replace("\r", "").split("\n")
                  if w.strip())
    # The headword each word was found as (empty for none).
    run = subprocess.run([cli, "--fi-en", "--lemmas", "--data", data], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True)
    headwords = {}
    for line in run.stdout.decode("utf-8").replace("\r", "").split("\n"):
        fields = line.split("\t")
        if len(fields) >= 2:
            headwords.setdefault(fields[0].lower(), fields[1].lower())
    return lines, unknown, headwords


def main(argv):
    args = argv[1:]
    top, floor, listed = 5000, None, 200
    for flag in ("--top", "--min", "--list"):
        if flag in args:
            i = args.index(flag)
            value = args[i + 1]
            del args[i:i + 2]
            if flag == "--top":
                top = int(value)
            elif flag == "--min":
                floor = float(value)
            else:
                listed = int(value)
    if len(args) < 3:
        print(__doc__.strip().splitlines()[-7].strip(), file=sys.stderr)
        return 2
    cli, data, path = args
    shared = os.environ.get("PARLENTO_SHARED_DIR")
    if shared:
        path = os.path.join(shared, "data", "word-frequency-fi.tsv")
    if not os.path.exists(path):
        print(f"untranslated-forms: skipped, no frequency list at {path}")
        return SKIP
    voikko = open_voikko("untranslated-forms")
    if voikko is None:
        return SKIP

    kept = []
    for form in forms(path, top):
        readings = voikko.analyze(form)
        if not readings or any(r.get("CLASS") in NAMES for r in readings):
            continue
        if not any(c.isalpha() for c in form):
            continue
        kept.append(form)
    lines, unknown, headwords = translate(cli, data, kept)
    if len(lines) != len(kept):
        print(f"untranslated-forms: {len(kept)} forms gave {len(lines)} lines")
        return 1
    # Not translated: a form the program names as unrecognised, or one that
    # comes out as typed although it is no headword of its own ("euroa"
    # copied through; "radio" is the same word in English).
    def untranslated_form(form, english):
        if form.lower() in unknown:
            return True
        return english.lower().rstrip(".") == form.lower() and headwords.get(form.lower(), "") != form.lower()
    untranslated = [form for form, english in zip(kept, lines) if untranslated_form(form, english)]
    done = len(kept) - len(untranslated)
    share = 100.0 * done / len(kept) if kept else 100.0
    print(f"untranslated-forms: {done} of {len(kept)} common-word forms ({share:.2f}%) of the {top} commonest "
          f"are translated alone; not translated:")
    for form in untranslated[:listed]:
        print(f"  {form}")
    if floor is not None and share < floor:
        print(f"untranslated-forms: fewer than {floor}% are translated")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
