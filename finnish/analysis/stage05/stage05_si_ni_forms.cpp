// Stage 5, block B: words in -si and -ni read as a possessive suffix
// ("your", "my") or a past tense, essives of comparatives, plural elatives
// after "from", elatives after a genitive or a verb, illatives with a
// possessive, the participle after a genitive ("after ... has"), the
// participle with a first-person possessive ("to have"), third-person
// possessives and one given name. None of them changes the word.
#include "finnish/analysis/stage05/stage05.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage05"

namespace parlento::analysis::stage05 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// B1: "hän osasi" -- a verb, or "sanoi"-like past: "pelasi" -- "played".
Outcome VerbOrPastSi() {
  Try({L(0, "a")});
  if (Keep(Eq(3))) return kEnd;
  Try({L(2, "ta"), L(2, "a"), L(4, "rata")});
  if (Keep(Eq(3))) {
    Tense = 1;
    return kEnd;
  }
  return kGoOn;
}

// B2: "talosi" -- "your" house; else a verb in the past.
Outcome YourOrPastSi() {
  if (Try({L(2)})) {
    PendingWord = "your";
    return kEnd;
  }
  if (!CodesEndWith("01")) {
    if (Try({L(0, "a")})) return kEnd;
  }
  Try({L(0, "a").When([]() -> Tri { return CodesEndWith("01"); }), L(2, "ta"), L(1, "ta"), L(2, "a"), L(2, "taa"),
       L(4, "vuta"), L(4, "rata"), L(4, "data"), L(2, "tea")});
  if (Keep(Eq(3))) {
    Tense = 1;
    return kEnd;
  }
  return kGoOn;
}

// B4, B5: "menin" -- "went"; "kirjani" -- "my" book, "kirjasi" -- "your".
Outcome PastOrPossessive(const char* possessive) {
  if (Try({L(1, "nä"_w)})) {
    Tense = 1;
    return kEnd;
  }
  // B4c: the partitive in -eä or -ea of a noun in -i before the suffix:
  //      "nimeäni" -- "my name" ("Hän ei muista nimeäni."; the cut to
  //      "-de" below read "nide", a volume), "kiveäsi" -- "your stone".
  if (EndIn(4, " e\xE4ni eani e\xE4si easi ") && RULE("B4c", Tri(true)) && Try({L(4, "i")})) {
    PendingWord = possessive;
    return kEnd;
  }
  Try({L(3), L(2), L(5, "de")});
  if (Keep(Lt(3))) {
    PendingWord = possessive;
    // B4a: the stem's last vowel doubled before the suffix is the illative:
    //      "talooni" -- "to my" house, "kotiisi" -- "to your" home (the
    //      illative's "-n" goes before the suffix). A stem in -a or -ä is
    //      left as it is: "jalkaani" is also the partitive ("Jalkaani
    //      sattuu." My leg hurts).
    const Num n = Len(CurrentWord);
    if (RULE("B4a", n > 5 && Len(LookedUpForm) + 3 == n && Mid(CurrentWord, n - 3, 1) == Mid(CurrentWord, n - 2, 1) &&
                        CharIn(Mid(CurrentWord, n - 2, 1), "eiouy\xF6"))) {
      PendingWord = Text("to ") + possessive;
    }
    // B4b: "-ieni", "-iesi" after a stem in -i is the plural genitive with
    //      its "n" taken by the suffix: "isovanhempieni" -- "my"
    //      grandparents' ("huoneeni" and "kiveni" are singular).
    if (RULE("B4b", n > 6 && Len(LookedUpForm) + 3 == n && Mid(CurrentWord, n - 2, 1) == "e" &&
                        Mid(CurrentWord, n - 3, 1) == "i" && WordClass < 3)) {
      PluralFlag = 1;
    }
    return kEnd;
  }
  return kGoOn;
}
Outcome PastOrMy() { return PastOrPossessive("my"); }
Outcome PastOrYour() { return PastOrPossessive("your"); }

// B7: "autoni" -- "my" car; "-si" "your"; else a verb or its past.
Outcome PossessiveOrVerb() {
  if (Try({L(2)})) {
    PendingWord = Right(CurrentWord, 2) == "ni" ? "my" : "your";
    return kEnd;
  }
  if (Try({L(0, "a")})) return kEnd;
  if (Try({L(2, "ta"), L(2, "taa"), L(4, "ata"), L(2, "a"), L(1, "ta"), L(1, "nä"_w), L(4, "data"), L(4, "dota")})) {
    Tense = 1;
    return kEnd;
  }
  return kGoOn;
}

// B17: "isän talosta" -- "from" after a genitive.
Outcome ElativeAfterGenitive() {
  if (Try({L(2)})) return kEnd;
  if (Try({L(3), L(3, "a")})) {
    PendingWord = "from";
    return kEnd;
  }
  if (Try({L(4, "a")})) {
    PluralFlag = 1;
    PendingWord = "from";
    return kEnd;
  }
  return kGoOn;
}

// B19: "lähti kotoa"... "tuli talosta" -- "from" after a verb; a verb found
// is given back.
Outcome ElativeAfterVerb() {
  Try({L(2)});
  if (Keep(Lt(3))) return kEnd;
  Try({L(3), L(3, "a")});
  if (!Found()) {
    Try({L(4, "a")});
    // B19a: "kuka" takes no plural stem "kuki-": "kukista" is "from the
    //       flowers", which the case analysis finds.
    if (Found() && RULE("B19a", LookedUpForm == "kuka")) TakeBack();
    if (Found() && WordClass != 3) PluralFlag = 1;
  }
  if (Keep(Ne(3))) {
    PendingWord = "from";
    return kEnd;
  }
  return kGoOn;
}

// B20: "taloaan"-like "-iaan": "to"; "kättään" -- the subject's possessive.
Outcome IllativeOrPossessive() {
  if (Try({L(2)})) {
    PendingWord = "to";
    return kEnd;
  }
  if (Try({L(3)})) {
    PendingWord = SubjectPossessive;
    return kEnd;
  }
  return kGoOn;
}

// B21: "isän rakennettua" -- "after" father "has built".
void AfterHas() {
  if (!CodesEndWith("95") && TI > 2) {
    if (Val(T(TI - 2)) == 0 && gen(TI - 2) > 0) {
      T(TI - 2) = "after " + T(TI - 2);
      T(TI) = "has " + T(TI);
    }
  }
}

// B22: "kirjoja"... "-ia": "lapsia" -- plural.
Outcome PartitiveIa() {
  if (Try({L(1)})) return kEnd;
  if (Try({L(2, "a"), L(2)})) {
    PluralFlag = 1;
    return kEnd;
  }
  return kGoOn;
}

// B25: "liisa" -- the given name "Liisa" (the later rules would read it as
// the verb "liisata", to lease).
void GivenName() {
  WordHandled = 1;
  TI = TI + 1;
  WordClass = 2;
  T(TI) = UCase(Left(CurrentWord, 1)) + Mid(CurrentWord, 2);
}

// B27: "tiensä" kind "-ensa": "kuvansa"... the subject's possessive.
Outcome PossessiveEnsa() {
  if (Try({L(4, "i")})) return kEnd;
  if (Try({L(4)})) {
    gen(TI) = 1;
    PendingWord = SubjectPossessive;
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // B1: "hän pelasi" -- "played".
    {RULE_ROW("B1"), .test = Last(2, " si "), .sure = []() -> Tri { return !EndIs("ksi") && TI > 2; }, .body = VerbOrPastSi},
    // B2: "talosi" -- "your" house.
    {RULE_ROW("B2"), .test = Last(2, " si "), .sure = []() -> Tri { return !EndIs("ksi"); }, .body = YourOrPastSi},
    // B3: "poikajeni"-like "-jeni": "my".
    {RULE_ROW("B3"), .test = Last(4, " jeni "), .tries = {L(4)}, .then = {Pending("my"), Plural()}},
    // B4: "menin" -- "went"; "taloni" -- "my" house.
    {RULE_ROW("B4"), .test = Last(2, " ni "), .body = PastOrMy},
    // B5: "talosi" -- "your" house.
    {RULE_ROW("B5"), .test = Last(2, " si "), .sure = []() -> Tri { return !EndIn(3, " ksi "); }, .body = PastOrYour},
    // B6: "Matti osasi" -- the past after a noun, name or the first word.
    {RULE_ROW("B6"), .test = Last(2, " ni si "), .sure = []() -> Tri { return !EndIn(3, " ksi ") && TI > 1; },
     .inner = []() -> Tri { return LCase(S(SI - 2)) == PreviousLookedUpForm || TI == 2 || PreviousWordClass < 3; },
     .tries = {L(2, "ta"), L(2, "taa"), L(1, "na"), L(4, "vata"), L(4, "data"), L(2, "sta"), L(4, "ata")},
     .then = {SetTense(1)}},
    // B7: "autoni" -- "my" car.
    {RULE_ROW("B7"), .test = Last(2, " ni si "), .sure = []() -> Tri { return !EndIn(3, " ksi "); },
     .inner = []() -> Tri { return !EndIn(5, " stani stäni stasi stäsi "_w); }, .body = PossessiveOrVerb},
    // B8: "rakastamat" kind "-aamat": the participle as a plural adjective.
    {RULE_ROW("B8"), .test = Last(5, " aamat äämät "_w), .tries = {L(4, "ta")},
     .then = {Past(2), Plural(), SetClass(5)}},
    // B9: "suurempana" -- "as" bigger.
    {RULE_ROW("B9"), .test = Last(5, " mpana mpänä "_w), .tries = {L(3, "i"), L(6, "empi")},
     .then = {Pending("as")}},
    // B10: "from ... kaupungeista" -- "from" the plural again.
    {RULE_ROW("B10"), .test = Last(5, " eista eistä "_w), .sure = []() -> Tri { return TI > 1; },
     .inner = []() -> Tri { return PreviousPendingWord == "from"; }, .tries = {L(5, "i")},
     .then = {Plural(), Pending("from")}},
    // B11: "lapset tulevatkin" -- "also".
    {RULE_ROW("B11"), .test = Last(6, " vatkin vätkin "_w), .sure = []() -> Tri { return PluralSubject > 0; },
     .tries = {L(6, "a"), L(7, "ta"), L(7, "la")}, .then = {Pending("also")}},
    // B12: "kirkkaampaa"... "-vaa": "tarvetta"-like plural.
    {RULE_ROW("B12"), .test = Last(3, " vaa vää "_w), .tries = {L(1, "ta")}, .then = {Plural()}},
    // B13: "poika lukaa"... a verb stem in -aa after a noun.
    {RULE_ROW("B13"), .test = Within(2, "aa\xE4\xE4"), .codes = "01",
     .inner = []() -> Tri { return !Contains(Text("a\xE4"), Right(S(SI - 2), 1)); }, .tries = {L(1, "ta"), L(1, "rata")}},
    // B14: "puista" -- "from" the trees.
    {RULE_ROW("B14"), .test = Last(5, " uista yistä "_w), .tries = {L(4)}, .then = {Pending("from"), Plural()}},
    // B15: "sanottua" -- plural participle.
    {RULE_ROW("B15"), .test = Last(4, " ttua ttyä "_w), .tries = {L(1)}, .then = {Plural()}},
    // B16: "pelätyn"-like "-tun": a genitive.
    {RULE_ROW("B16"), .test = Last(3, " tun tyn "), .tries = {L(1), L(2, "tu")}, .then = {Genitive()}},
    // B17: "isän talosta" -- "from" after a genitive.
    {RULE_ROW("B17"), .test = Last(3, " sta stä "_w), .codes = "01", .inner = []() -> Tri { return gen(TI - 1) > 0; },
     .body = ElativeAfterGenitive},
    // B18: "taloistaan" -- "from" his houses.
    {RULE_ROW("B18"), .test = Last(7, " oistaan öistään "_w), .tries = {L(7, "a")},
     .then = {Pending("from"), Plural()}},
    // B19: "tuli talosta" -- "from" after a verb.
    {RULE_ROW("B19"), .test = Last(3, " sta stä "_w), .codes = "03", .body = ElativeAfterVerb},
    // B20: "taloaan" -- "to", or the subject's possessive.
    {RULE_ROW("B20"), .test = Last(4, " iaan iään "_w), .body = IllativeOrPossessive},
    // B21: "isän rakennettua" -- "after father has built".
    {RULE_ROW("B21"), .test = Last(4, " ttua ttyä "_w), .sure = []() -> Tri { return TI > 1; },
     .tries = {L(4, "a"), L(2, "aa")}, .then = {Past(2), SetClass(9), Do(AfterHas)}},
    // B22: "lapsia" -- plural.
    {RULE_ROW("B22"), .test = Last(2, " ia iä "_w), .body = PartitiveIa},
    // B23: "osasi"... "-osi": "kosi" -- the past.
    {RULE_ROW("B23"), .test = Last(3, " osi ösi "_w), .tries = {L(2, "a")}, .then = {SetTense(1)}},
    // B24: "nukuttu" kind "-kuttu": the participle of "nukkua".
    {RULE_ROW("B24"), .test = Last(5, " kuttu kytty "), .tries = {L(4, "kua")}, .then = {SetTense(3)}},
    // B25: "liisa" -- the given name "Liisa".
    {RULE_ROW("B25"), .test = Word("liisa"), .accept = Anyway(), .then = {Do(GivenName)}},
    // B26: "kokouksensa" -- the subject's possessive.
    {RULE_ROW("B26"), .test = Last(6, " ksensa ksensa "), .tries = {L(6, "s")}, .then = {PendingPossessive()}},
    // B27: "tiensa"... "-ensa": the subject's possessive.
    {RULE_ROW("B27"), .test = Last(4, " ensa ensa "), .body = PossessiveEnsa},
    // B28: "Pekka osaa" -- a verb after a name.
    {RULE_ROW("B28"), .test = Within(2, "aa\xE4\xE4"), .sure = []() -> Tri { return SI > 3 && TI > 1; },
     .inner = []() -> Tri { return Left(S(SI - 2), 1) == UCase(Left(S(SI - 2), 1)) || CodesEndWith("03"); },
     .tries = {L(1)}},
    // B29: "tehneeni" -- "to have done".
    {RULE_ROW("B29"), .test = Last(5, " neeni "), .tries = {L(5, "a"), L(5, "da"), L(6, "da")}, .accept = ClassIs(3),
     .then = {Past(2), Prefix("to have "), SetClass(8)}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockB(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage05
