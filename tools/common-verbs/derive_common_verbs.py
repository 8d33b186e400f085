#!/usr/bin/env python3
"""The commonest Finnish verbs, for the verb-form index of the analysis.

Reads a word-frequency list (word form, tab, count), finds each form's verb
base forms with libvoikko (a developer tool only; a form that is also
another word's is passed over), sums the counts by base
form, keeps the verbs the dictionary sources hold as verbs (class 3), and
writes the first N as a C++ include, one UTF-8 literal a line, commonest
first.

    tools/common-verbs/derive_common_verbs.py FREQUENCY.tsv [N] > finnish/common_verbs.inc
"""
import collections
import glob
import os
import sys


def dictionary_verbs(root):
    verbs = set()
    for path in glob.glob(os.path.join(root, "data", "dict", "*-fi-en.tsv")):
        with open(path, encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if len(fields) >= 2 and fields[1].split("/")[0] == "3" and " " not in fields[0]:
                    verbs.add(fields[0])
    return verbs


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    try:
        import libvoikko
    except ImportError:  # a Python of its own beside Debian's packages
        sys.path.append("/usr/lib/python3/dist-packages")
        import libvoikko
    voikko = libvoikko.Voikko("fi")
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    known = dictionary_verbs(root)
    count = collections.Counter()
    with open(argv[1], encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 2:
                continue
            readings = voikko.analyze(fields[0])
            # A form that is also another word's ("siitä", "uusi") counts
            # for no verb: it would rank rare verbs first.
            if not readings or any(a.get("CLASS") != "teonsana" for a in readings):
                continue
            bases = {a["BASEFORM"] for a in readings}
            for base in bases:
                count[base] += int(fields[1])
    n = int(argv[2]) if len(argv) > 2 else 500
    verbs = [v for v, _ in count.most_common() if v in known][:n]
    print("// The commonest Finnish verbs, commonest first (tools/common-verbs/derive_common_verbs.py;")
    print("// do not edit by hand).")
    for v in verbs:
        print(f'"{v}",')
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
