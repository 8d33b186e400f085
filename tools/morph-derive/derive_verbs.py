#!/usr/bin/env python3
"""Derives the Finnish verb paradigm records of data/morph from a word list
with inflection classes (52-78) and gradation letters.

    derive_verbs.py WORDLIST.xml OUT_DIR [--voikko]

A record is selected by the last 6, 5 or 4 letters of the verb (tried in
that order) and holds six forms that replace those letters: present stem,
past stem, conditional stem, past participle singular and plural, passive
past. Four-letter records take the commonest forms of their ending; five- and
six-letter records are added where the longer ending decides better.
Writes OUT_DIR/verb_paradigms.tsv and prints how many verbs get all six right.
"""

import collections
import sys

from derive_nouns import LETTERS
from finnish_nominals import back_harmony, strengthen, weaken
import xml.etree.ElementTree as ET


def read_verbs(path):
    out = []
    for st in ET.parse(path).getroot().iter("st"):
        s = st.findtext("s")
        t = st.find("t")
        if s is None or t is None or not (t.findtext("tn") or "").isdigit():
            continue
        cls = int(t.findtext("tn"))
        if 52 <= cls <= 78 and LETTERS.match(s):
            out.append((s, cls, (t.findtext("av") or "").strip()[:1]))
    return out


def conjugate(w, cls, av):
    """present stem, past stem, conditional stem, past participle sg/pl, passive past"""
    b = back_harmony(w)
    a = "a" if b else "ä"
    u = "u" if b else "y"
    if 52 <= cls <= 65 or cls == 68 or cls == 76:
        if cls in (62, 63, 64, 65, 68):
            s = w[:-2]                      # voi, saa, juo, käy, tupakoi
            past = {62: s, 63: s[:-1] + "i", 64: (s[1:] + "i" if len(s) >= 2 and s[-2] in "uiy" else s + "i"),
                    65: s[:-1] + "vi", 68: s}[cls]
            if cls == 64:
                # juo -> joi, syö -> söi, vie -> vei
                past = s[:-2] + s[-1] + "i"
            cond = past + "si" if cls != 65 else s[:-1] + "visi"
            if cls == 63:
                cond = past + "si"
            return [s, past, cond, s + "n" + u + "t", s + "neet", s + "tiin"]
        s = w[:-1]                          # puhu, muista, huuta, laske, salli
        ws = weaken(s, av)
        # The past stem is that of the third person, in the strong grade
        # ("otti", "luki"); the present stem that of the first ("ota-n").
        if cls == 52:
            return [ws, s + "i", s + "isi", s + "n" + u + "t", s + "neet", ws + "ttiin"]
        if cls in (53, 56, 57):
            stem = s[:-1]
            if cls == 53:
                past = s[:-1] + "i"
            else:
                past = stem + ("oi" if b else "i")
                if not b:
                    past = stem + "i"
            return [ws, past, s + "isi", s + "n" + u + "t", s + "neet", ws[:-1] + "ettiin"]
        if cls in (54, 55, 76):
            stem = s[:-2]                   # huu(ta)
            if w.endswith("ietää"):         # tietää: tiennyt
                return [ws, stem + "si", s + "isi", stem + "nn" + u + "t", stem + "nneet", ws[:-1] + "ettiin"]
            return [ws, stem + "si", s + "isi", s + "n" + u + "t", s + "neet", ws[:-1] + "ettiin"]
        if cls in (58, 59, 60):
            if cls == 59:
                return [ws, s[:-3] + "nsi", s[:-1] + "isi", s + "n" + u + "t", s + "neet", ws + "ttiin"]
            return [ws, s[:-1] + "i", s[:-1] + "isi", s + "n" + u + "t", s + "neet", ws + "ttiin"]
        if cls == 61:
            return [ws, ws if False else s, s + "si", s + "n" + u + "t", s + "neet", ws + "ttiin"]
        return None
    if cls == 66:
        s = w[:-2]                          # rohkais
        return [s + "e", s + "i", s + "isi", s + "s" + u + "t", s + "seet", s + "tiin"]
    if cls == 67:
        s = w[:-2]                          # tul, men, pur, ommel
        st = strengthen(s, av)
        cons = w[-3]
        return [st + "e", st + "i", st + "isi", s + cons + u + "t", s + cons + "eet", s + "tiin"]
    if cls == 69:
        s = w[:-2]                          # vali, tarvi
        return [s + "tse", s + "tsi", s + "tsisi", s + "nn" + u + "t", s + "nneet", s + "ttiin"]
    if cls == 70:
        s = w[:-3]                          # juo
        return [s + "kse", s + "ksi", s + "ksisi", s + "ss" + u + "t", s + "sseet", s + "stiin"]
    if cls == 71:
        s = w[:-3]                          # nä, te
        return [s + "e", s + "ki", s + "kisi", s + "hn" + u + "t", s + "hneet", s + "htiin"]
    if cls in (72, 73, 74, 75):
        s = w[:-2]                          # vanhe, halu, sala, katke, selvi
        st = strengthen(s, av)
        if cls == 72:
            return [st + "ne", st + "ni", st + "nisi", s + "nn" + u + "t", s + "nneet", s + "ttiin"]
        pres = st + a if not st.endswith(a) or cls != 73 else st + a
        cond = st + "isi" if st.endswith(a) and cls == 73 else st + a + "isi"
        if cls == 75:
            cond = st + a + "isi"
        return [pres, st + "si", cond, s + "nn" + u + "t", s + "nneet", s + "ttiin"]
    if cls == 77:
        s = w[:-3]
        return [s + "ve", s + "vi", s + "visi", s + "hn" + u + "t", s + "hneet", s + "htiin"]
    if cls == 78:
        s = w[:-2]
        return [s + "kse", s + "ksi", s + "ksisi", s + "nn" + u + "t", s + "nneet", s + "ttiin"]
    return None


COMMON_VERBS = """olla tulla mennä tehdä nähdä saada antaa ottaa pitää sanoa puhua tietää haluta voida
alkaa jäädä käydä löytää kuulla katsoa ajatella tuntea elää kertoa kysyä vastata lukea kirjoittaa
syödä juoda nukkua ostaa myydä maksaa asua istua seistä juosta kävellä ajaa lähteä palata auttaa
tarvita osata ymmärtää muistaa unohtaa oppia opettaa rakastaa odottaa etsiä tavata soittaa laulaa
pelata leikkiä avata sulkea tuoda viedä jättää laittaa panna saattaa pystyä yrittää aikoa tarkoittaa
näyttää kuulua kasvaa muuttaa kantaa ansaita hakea päättää valita tappaa kuolla syntyä nousta laskea
pudota kaatua lentää uida pestä nauraa itkeä rakentaa kuunnella herätä levätä maata kohdata tapahtua
uskoa toivoa pelätä vihata kiittää pyytää käyttää esittää sallia estää hallita johtaa seurata kulkea
liikkua pysyä jatkaa lopettaa aloittaa tuntua näkyä tuottaa kehittää tutkia hoitaa valmistaa lisätä
vaatia edustaa ehdottaa kieltää luvata mahtaa kestää tarjota ratkaista päästä vetää työntää heittää
lyödä tarttua pitää sopia riittää todeta koskea kuvata""".split()


def lookup_in(records, w):
    for n in (6, 5, 4):
        if (n == 6 and len(w) > 5) or (n == 5 and len(w) > 4) or n == 4:
            if w[-n:] in records:
                return n, records[w[-n:]]
    return None


def record_for(w, forms, n):
    stem = w[: len(w) - n]
    if not all(f.startswith(stem) for f in forms):
        return None
    return tuple(f[len(stem):] for f in forms)


def main():
    verbs = read_verbs(sys.argv[1])
    out_dir = sys.argv[2]
    data = []
    for w, cls, av in verbs:
        forms = conjugate(w, cls, av)
        if forms:
            data.append((w, forms))

    def groups(n):
        g = collections.defaultdict(collections.Counter)
        for w, forms in data:
            if len(w) >= n:
                r = record_for(w, forms, n)
                if r:
                    g[w[-n:]][r] += 1
        return g

    records = {}
    for n in (4, 5, 6):
        for key, counter in groups(n).items():
            best, count = counter.most_common(1)[0]
            if n == 4:
                records[key] = best
                continue
            # keep the longer record only where the shorter ones get it wrong
            shorter = None
            for m in range(n - 1, 3, -1):
                if key[-m:] in records:
                    shorter = key[-m:]
                    break
            if shorter is None:
                records[key] = best
                continue
            cut = n - len(shorter)
            short_rec = records[shorter]
            as_long = tuple(key[:cut] + f for f in short_rec)
            if as_long != best:
                records[key] = best

    # The commonest verbs get a record of their own where the ending's
    # commonest forms would be wrong for them ("antaa" is not "kantaa").
    first_class = {}
    for w, cls, av in verbs:
        first_class.setdefault(w, (cls, av))
    for w in COMMON_VERBS:
        if w not in first_class:
            continue
        forms = conjugate(w, *first_class[w])
        if not forms:
            continue
        n = min(len(w), 6)
        found = lookup_in(records, w)
        if found and tuple(w[: len(w) - found[0]] + f for f in found[1]) == tuple(forms):
            continue
        mine = record_for(w, forms, n)
        if not mine:
            continue
        # keep it only where it does more good than harm among the verbs of
        # the list that share the ending, the common verb counting fifty
        trial = dict(records)
        trial[w[-n:]] = mine
        score = 0
        for v, vforms in data:
            if not v.endswith(w[-n:]):
                continue
            weight = 50 if v == w else 1
            for table, sign in ((trial, 1), (records, -1)):
                f = lookup_in(table, v)
                if f and tuple(v[: len(v) - f[0]] + x for x in f[1]) == tuple(vforms):
                    score += sign * weight
        if score > 0:
            records[w[-n:]] = mine

    def lookup(w):
        for n in (6, 5, 4):
            if (n == 6 and len(w) > 5) or (n == 5 and len(w) > 4) or n == 4:
                if w[-n:] in records:
                    return n, records[w[-n:]]
        return None

    right = 0
    wrong = collections.Counter()
    for (w, forms), (_, cls, _) in zip(data, [v for v in verbs if conjugate(*v)]):
        found = lookup(w)
        if found and tuple(w[: len(w) - found[0]] + f for f in found[1]) == tuple(forms):
            right += 1
        else:
            wrong[cls] += 1
    print(f"verbs: {len(data)}, all six forms as generated: {right}; wrong by class: {dict(wrong.most_common(10))}")

    # The program's own record serves "-ietää" (tietää) and comes first.
    for key in [k for k in records if k.endswith("ietää")]:
        del records[key]

    with open(f"{out_dir}/verb_paradigms.tsv", "w", encoding="utf-8") as f:
        f.write("# Finnish verb paradigms: ending (4 to 6 letters) and the six forms that replace it:\n"
                "# present stem, past stem, conditional stem, past participle singular and plural,\n"
                "# passive past. Derived by tools/morph-derive/derive_verbs.py; do not edit by hand.\n")
        # longer endings first so that a reader scanning in order meets them first
        for key in sorted(records, key=lambda k: (-len(k), k)):
            f.write(key + "\t" + "\t".join(records[key]) + "\n")


def check_with_voikko(verbs):
    """Counts the verbs libvoikko knows whose six generated forms it takes
    back to the verb (the participles: that it accepts them)."""
    import libvoikko
    v = libvoikko.Voikko("fi")
    known = agree = 0
    for w, cls, av in verbs:
        forms = conjugate(w, cls, av)
        if not forms or not v.analyze(w):
            continue
        known += 1
        shown = [forms[0] + "n", forms[1], forms[2] + "n", forms[3], forms[4], forms[5]]
        agree += all(any(a.get("BASEFORM") == w for a in v.analyze(x)) or (k in (3, 4) and v.spell(x))
                     for k, x in enumerate(shown))
    print(f"voikko: {known} verbs known, all six forms confirmed for {agree}")


if __name__ == "__main__":
    main()
    if "--voikko" in sys.argv:
        check_with_voikko(read_verbs(sys.argv[1]))
