// Stage 7, blocks E and F: two fixed passive words, translatives of passive
// participles, third-person plurals and passives, genitives and illatives
// of nouns with consonant gradation, persons in -len and -let, elatives
// after an adverb or "from" (block E ends by putting the whole word back);
// then genitive, illative and elative endings, verbal nouns in -misen, the
// first person in -an, nouns after number words and -aa verb forms.
#include "finnish/analysis/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage07"

namespace parlento::analysis::stage07 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// E22: "enkelen" kind "-len" -- the genitive of a noun in -li, else "i".
Outcome LenForms() {
  if (Look(2, "i")) {
    gen(TI) = 1;
    return kEnd;
  }
  if (Look(2, "la")) {
    PendingWord = "i";
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRowsE[] = {
    // E1: "olleesta" -- "be", perfect.
    {RULE_ROW("E1"), .test = Word("olleesta"), .accept = Anyway(), .then = {NewWord("be"), SetClass(3), SetTense(2)}},
    // E2: "tehtäväksi"-like "-tettavaksi" -- "to be" + the verb.
    {RULE_ROW("E2"), .test = Last(10, " tettavaksi tettäväksi "_w), .tries = {L(9, "taa"), L(9, "aa")},
     .then = {SetTense(2), Pending("to be")}},
    // E3: "joudutaan" -- "will be" forced.
    {RULE_ROW("E3"), .test = Word("joudutaan"), .accept = Anyway(),
     .then = {Pending("will be"), NewWord("force"), SetTense(2), SetClass(3)}},
    // E4: "juoksevat" -- the -a verb (the tail tested inside the literal).
    {RULE_ROW("E4"), .test = Within(3, " vat vät "_w), .tries = {L(3, "a")}},
    // E5: "pelastetta" kind "-teta" -- "is" + the participle.
    {RULE_ROW("E5"), .test = Within(4, " teta tetä "_w), .tries = {L(3, "taa")}, .then = {SetTense(2), Pending("is")}},
    // E6: "isän taloutiin"-like "-tiin" after a genitive -- "to".
    {RULE_ROW("E6"), .test = Is(4, "tiin"), .sure = [] { return TI > 1; },
     .inner = [] { return gen(TI - 1) > 0 || UnknownWordPrefixSplit == 1; }, .tries = {L(2)},
     .then = {Pending("to")}},
    // E7: "muisin"-like "-uisin" -- genitive.
    {RULE_ROW("E7"), .test = Last(5, " uisin yisin "), .tries = {L(2, "a")}, .then = {Genitive()}},
    // E8: "rakkaaseen" kind "-kkaaseen" -- "to".
    {RULE_ROW("E8"), .test = Last(8, " kkaaseen kkääseen "_w), .tries = {L(7, "as")}, .then = {Pending("to")}},
    // E9: "kenteen"-like "-enteen" -- genitive.
    {RULE_ROW("E9"), .test = Last(6, " enteen "), .tries = {L(6, "kene")}, .then = {Genitive()}},
    // E10: "yhteen" -- the noun stems.
    {RULE_ROW("E10"), .test = Last(5, " hteen "), .tries = {N(8, 0)}},
    // E11: "rannan" -- the genitive of "ranta".
    {RULE_ROW("E11"), .test = Last(4, " nnan nnän "_w), .tries = {L(3, "ta")}, .then = {Genitive()}},
    // E12: "lunnun"-like "-nnun" -- genitive.
    {RULE_ROW("E12"), .test = Last(4, " nnun nnyn "), .tries = {L(3, "tu"), L(3, "ty")}, .then = {Genitive()}},
    // E13: "kauron"-like "-ron" -- genitive.
    {RULE_ROW("E13"), .test = Last(3, " ron rön "_w), .tries = {L(2, "ko")}, .then = {Genitive()}},
    // E14: "pungot"-like "-got" -- plural.
    {RULE_ROW("E14"), .test = Last(3, " got göt "_w), .tries = {L(3, "ko")}, .then = {Plural()}},
    // E15: "-aa" after a verb.
    {RULE_ROW("E15"), .test = Last(2, " aa ää "_w), .codes = "03", .tries = {L(1)}},
    // E16: a source word in -vat: "-va" -- plural.
    {RULE_ROW("E16"), .also = [] { return InList(Right(S(SI), 3), " vat vät "_w); }, .tries = {L(0, "va")},
     .then = {Plural()}},
    // E17: "lukkaa" kind "-kkaa".
    {RULE_ROW("E17"), .test = Last(4, " kkaa kkää "_w), .tries = {L(2, "ua"), L(2, "yä"_w)}},
    // E18: "many" before "-aa".
    {RULE_ROW("E18"), .test = Last(2, " aa ää "_w), .sure = [] { return TI > 1; },
     .inner = [] { return InList(T(TI - 1), " many must more most "); }, .tries = {L(1)}},
    // E19: "tuleviksi" kind "-viksi" -- "to be".
    {RULE_ROW("E19"), .test = Last(5, " viksi "), .tries = {L(4, "a")}, .then = {Prefix("to be ")}},
    // E20: "kahden" kind "-hden": "vehden" -- genitive.
    {RULE_ROW("E20"), .test = Last(4, " hden "), .tries = {L(4, "ksi")}, .then = {Genitive()}},
    // E21: "he tulevatkin" -- "also".
    {RULE_ROW("E21"), .test = Last(6, " vatkin vätkin "_w), .inner = [] { return PluralSubject > 0; },
     .tries = {L(6, "a")}, .then = {Pending("also")}},
    // E22: "enkelen" -- genitive, or "i".
    {RULE_ROW("E22"), .test = Last(3, " len "), .body = LenForms},
    // E23: "tulet"-like "-let": "kuulet" -- "you".
    {RULE_ROW("E23"), .test = Last(3, " let "), .tries = {L(2, "la")}, .then = {Pending("you")}},
    // E24: "hitaasti talosta" -- the case analyser after an adverb in -sti.
    {RULE_ROW("E24"), .test = Last(3, " sta stä "_w), .sure = [] { return TI > 1; },
     .inner = [] { return Right(S(SI - 2), 3) == "sti"; }, .tries = {Case()}},
    // E25: after "from" -- the case analyser.
    {RULE_ROW("E25"), .test = Last(3, " sta stä "_w), .sure = [] { return TI > 1; },
     .inner = [] { return BeginsWith(T(TI - 1), "from "); }, .tries = {Case()}},
    // E25a: the end of the block: the whole word again.
    {RULE_ROW("E25a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
};

// F1: "talosta ja maasta" after "from ... and" -- the case analyser.
Outcome ElativeAfterFrom() {
  if (BeginsWith(T(TI - 3), "from ") && InList(T(TI - 1), " and or ")) {
    if (CaseForm()) return kEnd;
  }
  return kGoOn;
}

// F4: "lukemisen" -- the verbal noun's genitive, or the verb's -ing form.
Outcome MisenGenitive() {
  Look(4, "enna");
  if (!Found()) {
    if (Look(5, "a") && (WordClass == 3).is_true()) {
      IngForm();
      WordClass = 2;
    }
  }
  if (Found()) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// F5: "luen"-like "-an": "sanan" -- a genitive, or "i" for a verb.
Outcome FirstPersonAn() {
  if (InStr(ClassHistory, "03") == 0) Look(2, "taa");
  More(1);
  if (Found()) {
    if (WordClass == 3) {
      PendingWord = "i";
    } else {
      gen(TI) = 1;
    }
    return kEnd;
  }
  if (Look(2, "ka")) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// F8: "taloihin"-like "-eisiin": "to", plural.
Outcome PluralIllative() {
  if (Look(5)) {
    PendingWord = "to";
    PluralFlag = 1;
  }
  if (!Found()) {
    More(5, "a");
    More(7, "ne");
    More(7, "re");
    if (Found()) {
      PendingWord = "to";
      PluralFlag = 1;
    }
  }
  if (!Found()) Noun(9, 0);
  if (Found()) return kEnd;
  return kGoOn;
}

// F10: "maista" -- "from", plural; else the -nen adjective.
Outcome PluralElative() {
  Look(4, "a");
  More(4);
  More(5, "a");
  if (Found()) {
    PluralFlag = 1;
    PendingWord = "from";
    return kEnd;
  }
  if (Look(3, "nen")) return kEnd;
  return kGoOn;
}

// F13: "Pariisiin" kind "-riin": "to"; a complete word keeps no pending word.
Outcome RiinIllative() {
  if (Look(2)) PendingWord = "to";
  if (!Found()) Noun(9, 0);
  if (Found()) {
    if (WordClass == 9) PendingWord = "";
    return kEnd;
  }
  return kGoOn;
}

// F14: "-aa" after a complete word, or after a word not in -a.
Outcome AaAfterComplete() {
  if (PreviousWordClass == 9) {
    if (Look(1)) return kEnd;
  }
  if (Right(S(SI - 2), 1) != "a" && Right(S(SI - 2), 1) != "\xE4") {
    if (Verb(1, 0)) return kEnd;
  }
  return kGoOn;
}

// F15: "lapset kasvaa" -- a plural verb; a noun found is given back.
Outcome AaPluralVerb() {
  if (!EndingIn(S(SI - 2), 2, " aa ää "_w)) {
    Look(1);
    More(1, "ta");
    MoreVerb(1, 0);
    if (FoundVerb()) {
      PluralFlag = 1;
      return kEnd;
    }
    if (Found()) TakeBack();
    return kGoOn;
  }
  if (Look(1)) return kEnd;
  return kGoOn;
}

constexpr Row kRowsF[] = {
    // F1: "talosta ja maasta" -- after "from ... and".
    {RULE_ROW("F1"), .test = Last(3, " sta stä "_w), .sure = [] { return TI > 3; }, .body = ElativeAfterFrom},
    // F2: "kirjoituksen"-like "-sen": "mitsen" -- genitive.
    {RULE_ROW("F2"), .test = Last(3, " sen "), .tries = {L(1, "t")}, .then = {Genitive()}},
    // F3: "teeseen"-like "-teeseen" -- "to".
    {RULE_ROW("F3"), .test = Last(7, " teeseen "), .tries = {L(7, "de")}, .then = {Pending("to")}},
    // F4: "lukemisen" -- genitive.
    {RULE_ROW("F4"), .test = Last(5, " misen "), .body = MisenGenitive},
    // F5: "sanan" -- genitive, or "i".
    {RULE_ROW("F5"), .test = Last(2, " an än "_w),
     .sure = [] { return Tri(!EndIn(4, " taan tään maan mään dään daan laan lään "_w)); }, .body = FirstPersonAn},
    // F6: "Ouluhon"-like "-hon" -- "to".
    {RULE_ROW("F6"), .test = Last(3, " hon hön "_w), .tries = {L(3)}, .then = {Pending("to")}},
    // F7: "kirjeren"-like "-ren": "veren" -- genitive.
    {RULE_ROW("F7"), .test = Last(3, " ren "), .tries = {L(2, "i")}, .then = {Genitive()}},
    // F8: "-eisiin" -- "to", plural.
    {RULE_ROW("F8"), .test = Last(6, " eisiin "), .body = PluralIllative},
    // F9: "suomalaisista"-like "-eista" -- the -nen word.
    {RULE_ROW("F9"), .test = Last(5, " eista eistä "_w), .tries = {L(3, "nen")}},
    // F10: "maista" -- "from", plural.
    {RULE_ROW("F10"), .test = Last(5, " aista äistä oista öistä "_w), .body = PluralElative},
    // F11: "kolme taloa" -- the noun stems after a number word.
    {RULE_ROW("F11"), .sure = [] { return TI > 1; }, .inner = [] { return LCaseIn(T(TI - 1), NumberWords); },
     .tries = {N(7, 0)}},
    // F12: "tekemää" kind "-maa": "-mata".
    {RULE_ROW("F12"), .test = Last(3, " maa mää "_w), .tries = {L(1, "ta")}},
    // F13: "Pariisiin" -- "to".
    {RULE_ROW("F13"), .test = Last(4, " riin siin "), .body = RiinIllative},
    // F14: "-aa" after a complete word.
    {RULE_ROW("F14"), .test = Last(2, " aa ää "_w), .sure = [] { return SI > 2; }, .body = AaAfterComplete},
    // F15: "lapset kasvaa" -- a plural verb.
    {RULE_ROW("F15"), .test = Last(2, " aa ää "_w), .sure = [] { return TI > 1; }, .body = AaPluralVerb},
    // F16: "tekemättömän" -- genitive.
    {RULE_ROW("F16"), .test = Last(8, " mattoman mättömän "_w), .tries = {L(5, "on"), L(5, "ön"_w)},
     .then = {Genitive()}},
    // F17: "-nta" -- plural.
    {RULE_ROW("F17"), .test = Last(3, " nta ntä "_w), .tries = {L(2)}, .then = {Plural()}},
    // F18: "-soo" -- plural.
    {RULE_ROW("F18"), .test = Last(3, " soo söö "_w), .tries = {L(1, "a")}, .then = {Plural()}},
    // F19: "-ki" -- the past of an -ea verb.
    {RULE_ROW("F19"), .test = Last(2, " ki "), .tries = {L(1, "ea")}, .then = {SetTense(1)}},
    // F20: "tekemiä" -- plural.
    {RULE_ROW("F20"), .test = Last(3, " mia miä "_w), .tries = {L(2, "a"), L(3, "n")}, .then = {Plural()}},
    // F21: "vanhenneeseen"-like "-eeseen" -- "to", perfect.
    {RULE_ROW("F21"), .test = Last(6, " eeseen "), .tries = {V(5, 4, "t")}, .then = {SetTense(2), Pending("to")}},
    // F22: "-oita" -- the verb stems.
    {RULE_ROW("F22"), .test = Last(4, " oita öitä "_w), .tries = {V(1, 0)}},
    // F23: "-uoda" -- the verb stems.
    {RULE_ROW("F23"), .test = Last(4, " uoda yödä "_w), .tries = {V(1, 0)}},
};

}  // namespace

const RuleTable kBlockE(PARLENTO_RULE_GROUP, kRowsE);
const RuleTable kBlockF(PARLENTO_RULE_GROUP, kRowsF);

}  // namespace parlento::analysis::stage07
