"""Finnish nominal inflection by the word list's inflection class (1-49) and
consonant-gradation letter (A-M).

inflect(word, cls, av) gives the nine forms the paradigm tables hold, each as
a list of accepted variants with the preferred one first:
  0 genitive singular   1 genitive plural    2 nominative plural
  3 partitive plural    4 singular stem      5 plural stem
  6 partitive singular  7 illative singular  8 illative plural
The preferred illative plural is the one from which the plural stem follows
by dropping "hin" (or "in"), as the paradigm builder derives it.
"""

VOWELS = "aeiouyäö"
BACK = "aou"
FRONT = "äöy"

# Gradation letter: (strong, weak)
GRADATION = {
    "A": ("kk", "k"), "B": ("pp", "p"), "C": ("tt", "t"), "D": ("k", ""),
    "E": ("p", "v"), "F": ("t", "d"), "G": ("nk", "ng"), "H": ("mp", "mm"),
    "I": ("lt", "ll"), "J": ("nt", "nn"), "K": ("rt", "rr"), "L": ("k", "j"),
    "M": ("k", "v"),
}


def back_harmony(word):
    for ch in reversed(word.lower()):
        if ch in BACK:
            return True
        if ch in FRONT:
            return False
    return False


def harm(text, back):
    if back:
        return text
    return text.replace("a", "ä").replace("o", "ö").replace("u", "y")


def _grade_before_last_vowel(stem, frm, to):
    """Replaces `frm` by `to` in the consonants just before the stem's last
    vowel run. Returns None when the stem does not hold `frm` there."""
    j = len(stem)
    while j > 0 and stem[j - 1] in VOWELS:
        j -= 1
    if j == len(stem):  # stem ends in a consonant: grade before the last vowel
        k = j
        while k > 0 and stem[k - 1] not in VOWELS:
            k -= 1
        # k is just after the last vowel; find that vowel run's start
        j = k
        while j > 0 and stem[j - 1] in VOWELS:
            j -= 1
    head, tail = stem[:j], stem[j:]
    if frm == "":
        return head + to + tail
    if not head.endswith(frm):
        return None
    return head[: len(head) - len(frm)] + to + tail


def weaken(stem, av):
    """Strong to weak grade (the ordinary direction)."""
    if not av or av not in GRADATION:
        return stem
    strong, weak = GRADATION[av]
    if av == "D" and (stem.endswith("aika") or stem.endswith("poika")):
        return stem[:-3] + "j" + stem[-1]   # aika -> aja-, poika -> poja-
    if av == "D":
        # k disappears; "ruoka" -> "ruoa", "reikä" -> "reiä"
        out = _grade_before_last_vowel(stem, "k", "")
    else:
        out = _grade_before_last_vowel(stem, strong, weak)
    return out if out is not None else stem


def strengthen(stem, av):
    """Weak to strong grade (the inverse direction of consonant stems)."""
    if not av or av not in GRADATION:
        return stem
    strong, weak = GRADATION[av]
    if av == "D":
        # a k comes back before the last vowel: "koe" -> "koke", "ruis" -> "ruki-"
        j = len(stem)
        while j > 0 and stem[j - 1] in VOWELS:
            j -= 1
        if j == len(stem):
            return stem
        # insert before the last vowel of the run
        return stem[:-1] + "k" + stem[-1]
    out = _grade_before_last_vowel(stem, weak, strong)
    return out if out is not None else stem


def _forms(gs, gp, np, pp, ss, ps, ps1, is1, ip):
    def lst(x):
        return x if isinstance(x, list) else [x]
    return [lst(gs), lst(gp), lst(np), lst(pp), lst(ss), lst(ps), lst(ps1), lst(is1), lst(ip)]


def singular_of_plural(word, cls, av):
    """The singular a plural-only noun of the list inflects from ("aivot" ->
    "aivo", "farkut" -> "farkku", "avajaiset" -> "avajainen"), or None when
    the word is not such a plural."""
    w = word
    if not w.endswith("t") or cls in (32, 34, 43, 44, 46, 47):
        return None
    if cls == 38 and w.endswith("set"):
        return w[:-3] + "nen"
    if cls == 39 and w.endswith("kset"):
        return w[:-4] + "s"
    if cls == 40 and w.endswith("det"):
        return w[:-3] + "s"
    if cls == 33 and w.endswith("met"):
        return weaken(w[:-3], av) + "n"
    if cls == 48 and w.endswith("eet"):
        return weaken(w[:-2], av)
    if cls == 41 and len(w) > 3 and w[-2] == w[-3]:
        return weaken(w[:-2], av) + "s"
    if cls <= 31 and w[-2] in VOWELS:
        return strengthen(w[:-1], av) if av else w[:-1]
    return None


def inflect(word, cls, av):
    """The nine forms; a plural-only noun gets the forms of its singular."""
    single = singular_of_plural(word, cls, av)
    return _inflect(single if single else word, cls, av)


def _inflect(word, cls, av):
    w = word
    b = back_harmony(w)
    a = "a" if b else "ä"
    o = "o" if b else "ö"
    u = "u" if b else "y"
    last = w[-1] if w else ""
    strong = w
    weak = weaken(w, av) if cls <= 16 or cls in (27, 28) else w

    if cls in (1, 2, 3, 4):
        # talo, palvelu, valtio, laatikko
        if cls == 1:
            gp = [strong + "jen"]
            pp = [strong + "j" + a]
        elif cls == 2:
            gp = [strong + "jen", strong + "iden", strong + "itten"]
            pp = [strong + "j" + a, strong + "it" + a]
        elif cls == 3:
            gp = [strong + "iden", strong + "itten"]
            pp = [strong + "it" + a]
        else:
            gp = [weak + "iden", strong + "jen", weak + "itten"]
            pp = [weak + "it" + a, strong + "j" + a]
        ps1 = strong + ("t" + a if cls == 3 else a)
        ill = strong + last + "n"
        ip = [strong + "ihin"] if cls != 4 else [weak + "ihin", strong + "ihin"]
        return _forms(weak + "n", gp, weak + "t", pp, weak, weak + "i", ps1, ill, ip)

    if cls in (5, 6):
        # risti, paperi (a consonant-final loan takes an i: "pub" -> "pubi-")
        s = w if last == "i" else w + "i"
        ws = weaken(s, av)
        se = s[:-1] + "e"
        wse = ws[:-1] + "e"
        if cls == 5:
            gp = [s + "en"]
            pp = [se + "j" + a]
        else:
            gp = [wse + "iden", s + "en", wse + "itten"]
            pp = [wse + "it" + a, se + "j" + a]
        ps1 = s + a
        return _forms(ws + "n", gp, ws + "t", pp, ws, wse + "i", ps1, s + "in", se + "ihin")

    if cls == 7:
        # ovi, lehti; "veli" takes a j before its stem vowel (veljen, veljeä)
        if w.endswith("veli"):
            w = w[:-1] + "ji"
        se = w[:-1] + "e"
        wse = weaken(se, av)
        wsi = weaken(w, av)
        return _forms(wse + "n", [w + "en", se + "in"], wse + "t", w + a, wse, wsi,
                      se + a, se + "en", w + "in")

    if cls == 8:
        # nalle, nukke
        return _forms(weak + "n", [w + "jen", w + "in"], weak + "t", w + "j" + a, weak, weak + "i",
                      w + a, w + "en", w + "ihin")

    if cls in (9, 10):
        # kala, koira, lupa
        stem = w[:-1]
        wstem = weak[:-1]
        if cls == 9:
            gp = [stem + o + "jen", stem + a + "in"]
            pp = stem + o + "j" + a
            ip = stem + o + "ihin"
            ps = wstem + o + "i"
        else:
            gp = [stem + "ien", stem + "ain" if b else stem + "äin"]
            pp = stem + "i" + a
            ip = stem + "iin"
            ps = wstem + "i"
        return _forms(weak + "n", gp, weak + "t", pp, weak, ps, w + last, w + last + "n", ip)

    if cls in (11, 12, 13, 14):
        # omena, kulkija, katiska, solakka
        stem = w[:-1]
        wstem = weak[:-1]
        if cls == 11:
            gp = [stem + o + "iden", stem + "ien", stem + o + "jen", stem + o + "itten"]
            pp = [stem + o + "it" + a, stem + "i" + a]
            ip = [stem + o + "ihin", stem + "iin"]
        elif cls == 12:
            gp = [stem + o + "iden", stem + o + "itten"]
            pp = [stem + o + "it" + a]
            ip = [stem + o + "ihin"]
        elif cls == 13:
            gp = [stem + o + "iden", stem + o + "jen", stem + o + "itten"]
            pp = [stem + o + "it" + a, stem + o + "j" + a]
            ip = [stem + o + "ihin"]
        else:
            gp = [wstem + o + "iden", stem + o + "jen", wstem + o + "itten"]
            pp = [wstem + o + "it" + a, stem + o + "j" + a]
            ip = [wstem + o + "ihin", stem + o + "ihin"]
        return _forms(weak + "n", gp, weak + "t", pp, weak, wstem + o + "i", w + last,
                      w + last + "n", ip)

    if cls == 15:
        # korkea, pimeä, ainoa
        stem = w[:-1]
        return _forms(w + "n", [stem + "iden", stem + "itten"], w + "t", [stem + "it" + a],
                      w, stem + "i", [w + last, w + "t" + a], w + last + "n",
                      [stem + "ihin", stem + "isiin"])

    if cls == 16:
        # vanhempi: -mpi, weak -mma-
        stem = w[:-1] + a          # vanhempa
        wstem = weaken(stem, "H")  # vanhemma
        return _forms(wstem + "n", [w[:-1] + "ien", stem + "in"], wstem + "t", w[:-1] + "i" + a,
                      wstem, wstem[:-1] + "i", stem + a, stem + a + "n", w[:-1] + "iin")

    if cls in (17, 18, 19, 20, 21):
        if cls == 17:
            # vapaa, tienoo
            stem = w[:-1]
            return _forms(w + "n", [stem + "iden", stem + "itten"], w + "t", stem + "it" + a, w,
                          stem + "i", w + "t" + a, w + "seen", [stem + "ihin", stem + "isiin"])
        if cls == 18:
            # maa, puu, tee
            if len(w) >= 2 and w[-1] == w[-2]:
                pl = w[:-1] + "i"
            elif w[-1] == "i":
                pl = w[:-1] + "i"
            else:
                pl = w[:-1] + "i"
            return _forms(w + "n", [pl + "den", pl + "tten"], w + "t", pl + "t" + a, w, pl,
                          w + "t" + a, w + "h" + last + "n", pl + "hin")
        if cls == 19:
            # suo, tie, yö: the diphthong opens in the plural
            pl = w[:-2] + w[-1] + "i"
            return _forms(w + "n", [pl + "den", pl + "tten"], w + "t", pl + "t" + a, w, pl,
                          w + "t" + a, w + "h" + last + "n", pl + "hin")
        if cls == 20:
            # filee
            stem = w[:-1]
            return _forms(w + "n", [stem + "iden", stem + "itten"], w + "t", stem + "it" + a, w,
                          stem + "i", w + "t" + a, [w + "seen", w + "hen"],
                          [stem + "ihin", stem + "isiin"])
        # rosé
        return _forms(w + "n", [w + "iden", w + "itten"], w + "t", w + "it" + a, w, w + "i",
                      w + "t" + a, w + "h" + last + "n", w + "ihin")

    if cls == 22:
        return None

    if cls in (23, 24, 25, 26):
        # tiili, uni, toimi, pieni: i -> e in the singular, consonant stem partitive
        se = w[:-1] + "e"
        c = w[:-1]
        if cls == 25:
            ps1 = [c[:-1] + "nt" + a, se + a]
            gp = [w + "en", c[:-1] + "nten"]
        elif cls == 23:
            ps1 = [c + "t" + a]
            gp = [w + "en"]
        elif cls == 26:
            ps1 = [c + "t" + a]
            gp = [c + "ten", w + "en"]
        else:
            ps1 = [c + "t" + a]
            gp = [w + "en", c + "ten"]
        return _forms(se + "n", gp, se + "t", w + a, se, w, ps1, se + "en", w + "in")

    if cls in (27, 28):
        # käsi (s -> t/d), kynsi (ns -> nt/nn)
        c = w[:-2]                 # kä, kyn
        if cls == 27:
            strong_e = c + "te"    # käte
            weak_e = weaken(strong_e, av or "F")
        else:
            cluster = c[-1] if c else ""
            strong_e = c + "te"
            weak_e = c + cluster + "e" if cluster in "nlr" else weaken(strong_e, av or "F")
        return _forms(weak_e + "n", [w + "en", c + "tten"], weak_e + "t", w + a, weak_e, w,
                      c + "tt" + a, strong_e + "en", w + "in")

    if cls in (29, 30, 31):
        # lapsi, veitsi, kaksi
        c = w[:-2]
        if cls == 31:
            # kaksi -> kahde-, kahta, kahteen
            base = c[:-1] + "h"
            return _forms(base + "den", [w + "en"], base + "det", w + a, base + "de", w,
                          base + "t" + a, base + "teen", w + "in")
        short = c[:-1]  # lap -> la, veit -> vei
        return _forms(w[:-1] + "en", [short + "sten", w + "en"], w[:-1] + "et", w + a, w[:-1] + "e", w,
                      short + "st" + a, w[:-1] + "een", w + "in")

    if cls == 32:
        # sisar, tytär: -e- stem, strong grade inside
        s = strengthen(w, av) + "e"
        return _forms(s + "n", [s[:-1] + "ien", w + "ten"], s + "t", s[:-1] + "i" + a, s, s[:-1] + "i",
                      w + "t" + a, s + "en", s[:-1] + "iin")

    if cls == 33:
        # puhelin, kytkin, keitin: -in -> -ime-
        s = strengthen(w[:-1], av) + "me"      # puhelime
        return _forms(s + "n", [s[:-1] + "ien", w[:-1] + "nten"], s + "t", s[:-1] + "i" + a, s,
                      s[:-1] + "i", w + "t" + a, s + "en", s[:-1] + "iin")

    if cls == 34:
        # onneton: -ton -> -ttoma-
        s = strengthen(w[:-1], av) + "m" + a   # onnettoma
        return _forms(s + "n", [s[:-1] + "ien", w + "ten"], s + "t", s[:-1] + "i" + a, s,
                      s[:-1] + "i", w + "t" + a, s + a + "n", s[:-1] + "iin")

    if cls == 35:
        # lämmin -> lämpimä-
        s = strengthen(w[:-1], av or "H") + "m" + a
        return _forms(s + "n", [s[:-1] + "ien"], s + "t", s[:-1] + "i" + a, s, s[:-1] + "i",
                      w + "t" + a, s + a + "n", s[:-1] + "iin")

    if cls in (36, 37):
        # sisin -> sisimmä- / sisimpä-, vasen -> vasemma- / vasempa-
        c = w[:-1]
        wk = c + "mm" + a
        st = c + "mp" + a
        return _forms(wk + "n", [st[:-1] + "ien", w + "ten"], wk + "t", st[:-1] + "i" + a, wk,
                      wk[:-1] + "i", [w + "t" + a, st + a], st + a + "n", st[:-1] + "iin")

    if cls == 38:
        # nainen -> naise-
        s = w[:-3] + "se"
        return _forms(s + "n", [w[:-3] + "sten", s[:-1] + "ien"], s + "t", s[:-1] + "i" + a, s,
                      s[:-1] + "i", w[:-3] + "st" + a, s + "en", s[:-1] + "iin")

    if cls == 39:
        # vastaus -> vastaukse-
        s = w[:-1] + "kse"
        return _forms(s + "n", [w + "ten", s[:-1] + "ien"], s + "t", s[:-1] + "i" + a, s,
                      s[:-1] + "i", w + "t" + a, s + "en", s[:-1] + "iin")

    if cls == 40:
        # kalleus -> kalleude- / kalleute- / kalleuksi-
        wk = w[:-1] + "de"
        pl = w[:-1] + "ksi"
        return _forms(wk + "n", [pl + "en"], wk + "t", pl + a, wk, pl, w[:-1] + "tt" + a,
                      w[:-1] + "teen", pl + "in")

    if cls == 41:
        # vieras, hammas, kaunis: -Vs -> -VV-
        v = w[-2]
        s = strengthen(w[:-1], av) + v      # vieraa, hampaa, kauniin
        return _forms(s + "n", [s[:-1] + "iden", s[:-1] + "itten"], s + "t", s[:-1] + "it" + a, s,
                      s[:-1] + "i", w + "t" + a, s + "seen", [s[:-1] + "ihin", s[:-1] + "isiin"])

    if cls == 42:
        # mies -> miehe-
        s = w[:-1] + "he"
        return _forms(s + "n", [w + "ten", s[:-1] + "ien"], s + "t", s[:-1] + "i" + a, s,
                      s[:-1] + "i", w + "t" + a, s + "en", s[:-1] + "iin")

    if cls == 43:
        # ohut -> ohue-
        s = strengthen(w[:-1], av) + "e"
        return _forms(s + "n", [s[:-1] + "iden", s[:-1] + "itten"], s + "t", s[:-1] + "it" + a, s,
                      s[:-1] + "i", w + "t" + a, s + "en", [s[:-1] + "ihin", s[:-1] + "isiin"])

    if cls == 44:
        # kevät -> kevää-
        s = w[:-1] + w[-2]
        return _forms(s + "n", [w + "ten", s[:-1] + "iden"], s + "t", s[:-1] + "it" + a, s,
                      s[:-1] + "i", w + "t" + a, s + "seen", [s[:-1] + "ihin", s[:-1] + "isiin"])

    if cls == 45:
        # kahdeksas -> kahdeksanne- / kahdeksansi-
        s = w[:-1] + "nne"
        pl = w[:-1] + "nsi"
        return _forms(s + "n", [pl + "en"], s + "t", pl + a, s, pl, w[:-1] + "tt" + a,
                      w[:-1] + "nteen", pl + "in")

    if cls == 46:
        # tuhat -> tuhanne- / tuhansi-
        s = w[:-1] + "nne"
        pl = w[:-1] + "nsi"
        return _forms(s + "n", [pl + "en", w[:-1] + "nten"], s + "t", pl + a, s, pl, w + "t" + a,
                      w[:-1] + "nteen", pl + "in")

    if cls == 47:
        # kuollut -> kuollee-
        s = w[:-2] + "ee"
        return _forms(s + "n", [s[:-1] + "iden", s[:-1] + "itten"], s + "t", s[:-1] + "it" + a, s,
                      s[:-1] + "i", w + "t" + a, s + "seen", [s[:-1] + "ihin", s[:-1] + "isiin"])

    if cls == 48:
        # hame, ranne, koe -> hamee-, rantee-, kokee-
        s = strengthen(w, av) + "e"
        return _forms(s + "n", [s[:-1] + "iden", s[:-1] + "itten"], s + "t", s[:-1] + "it" + a, s,
                      s[:-1] + "i", w + "tt" + a, s + "seen", [s[:-1] + "ihin", s[:-1] + "isiin"])

    if cls == 49:
        # askel -> askele- (also askelee-)
        s = strengthen(w, av) + "e"
        return _forms([s + "n", s + "en"], [s[:-1] + "ien", w + "ten", s + "iden"], [s + "t", s + "et"],
                      [s[:-1] + "i" + a, s + "it" + a], [s, s + "e"], [s[:-1] + "i", s + "i"],
                      w + "t" + a, s + "en", [s[:-1] + "iin", s + "ihin"])
    return None
