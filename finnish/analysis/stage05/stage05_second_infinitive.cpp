// Stage 5, block H: the second infinitive with a possessive ("when I am
// ...ing"), elatives by their neighbours ("from"), inessives with a
// possessive ("in my", "in your", "in our"), past participles in any case
// ending, adessives, plurals and genitives, reported speech in -vansa, and
// active past participles (the perfect). The first rows give every word the
// saved word back.
#include "finnish/analysis/stage05/stage05.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage05"

namespace parlento::analysis::stage05 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// H1: "lukiessani" -- "when I am reading".
Tri TemporalEnding() {
  return EndIn(6, " essani essäni essasi essäsi "_w) || EndIn(7, " essamme essämme essanne essänne "_w);
}
Outcome WhenDoing() {
  int cut = 0;
  const char* subject = "";
  if (Right(CurrentWord, 6) == "essani" || Right(CurrentWord, 6) == "ess\xE4ni") {
    cut = 6;
    subject = "I am";
  } else if (Right(CurrentWord, 6) == "essasi" || Right(CurrentWord, 6) == "ess\xE4si") {
    cut = 6;
    subject = "you are";
  } else if (Right(CurrentWord, 7) == "essamme" || Right(CurrentWord, 7) == "ess\xE4mme") {
    cut = 7;
    subject = "we are";
  } else if (Right(CurrentWord, 7) == "essanne" || Right(CurrentWord, 7) == "ess\xE4nne") {
    cut = 7;
    subject = "you are";
  }
  if (cut == 0) return kGoOn;
  Try({L(cut, "a"), L(cut), L(cut + 1, "ea")});
  if (Found()) {
    if (WordClass == 3) {
      IngFormFlag = 1;
      g_analysis_calls.make_ing_form();
      IngFormFlag = 0;
      T(TI) = "when " + Text(subject) + " " + T(TI);
      WordClass = 81;
      return kEnd;
    }
    TakeBack();
  }
  return kGoOn;
}

// H4: "tehdystä työstä" -- "from" the participle; else the word.
Outcome ParticipleElative() {
  if (InList(Right(S(SI + 2), 3), " sta stä "_w)) {
    Try({L(4, "a")});
    if (Found()) {
      if (WordClass == 3) {
        Tense = 3;
        PendingWord = "from";
        return kEnd;
      }
      TakeBack();
    }
  }
  if (Try({L(2)})) return kEnd;
  return kGoOn;
}

// H6: "kolmesta"/"isän talosta" after a numeral or a genitive -- "from".
Outcome ElativeAfterNumeral() {
  if (Try({L(3)})) {
    PendingWord = "from";
    return kEnd;
  }
  if (Try({L(3, "nen")})) return kEnd;
  return kGoOn;
}

// H7-H10: the first candidate the singular, the later ones plural.
bool TrySingularThenPlural(int cut, const char* ending, std::initializer_list<Attempt> plural) {
  if (Try({L(cut, ending)})) return true;
  if (Try(plural)) {
    PluralFlag = 1;
    return true;
  }
  return false;
}
Outcome InMy() {
  if (!TrySingularThenPlural(5, "", {L(6, "a")})) return kGoOn;
  PendingWord = "in my";
  return kEnd;
}
Outcome InYour() {
  if (!TrySingularThenPlural(5, "", {L(6, "a")})) return kGoOn;
  PendingWord = "in your";
  return kEnd;
}
Outcome InOur() {
  if (!TrySingularThenPlural(6, "", {L(7, "a")})) return kGoOn;
  PendingWord = "in our";
  return kEnd;
}
Outcome FromBeforeElative() {
  if (!TrySingularThenPlural(3, "", {L(4, "a"), L(4, "ka")})) return kGoOn;
  PendingWord = "from";
  return kEnd;
}

// H13: "rakennettuun" -- "to" + the participle, the preposition of the case.
Num CaseColumn() { return InStr(CaseEndingList, " " + Right(CurrentWord, 3) + " "); }
Tri ParticipleInCase() {
  return CaseColumn() > 0 && Len(CurrentWord) > 4 &&
         InList(Mid(CurrentWord, Len(CurrentWord) - 4, 2), " dy ty tu du lu ly su sy ");
}
Outcome ParticipleCase() {
  Try({L(3, "a"), L(4, "a")});
  if (Keep(Eq(3))) {
    Num c = CaseColumn();
    Num e = InStr(c + 1, PrepositionList, " ");
    PendingWord = Trim(Mid(PrepositionList, c + 1, e - c));
    Tense = 3;
    return kEnd;
  }
  CurrentWord = StageWord;
  return kGoOn;
}

// H28: "isän tekemää" -- the word after a genitive; else plural.
Outcome PartitiveMaa() {
  // (At the first word there is no word before to read.)
  if (TI > 1) {
    if (gen(TI - 1) > 0) {
      if (Try({L(1)})) return kEnd;
    }
  }
  if (Try({L(1, "ta")})) {
    PluralFlag = 1;
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // H1: "lukiessani" -- "when I am reading".
    {RULE_ROW("H1"), .sure = TemporalEnding, .body = WhenDoing},
    // H1a: the rows after this one see the saved word.
    {RULE_ROW("H1a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // H2: "suuresta"... "-taista" after an adjective: the adjective in -nen.
    {RULE_ROW("H2"), .test = Last(6, " taista täistä "_w), .codes = "05", .tries = {L(3, "nen")}},
    // H3: "-tusta" after an adjective and a partitive.
    // (The word before is read only when there is one.)
    {RULE_ROW("H3"), .test = Last(5, " tusta tystä "_w), .codes = "05",
     .inner = []() -> Tri { return InList(Right(S(SI - 2), 2), " ia iä ta tä "_w); }, .tries = {L(2)}},
    // H4: "tehdystä työstä" -- "from" the participle.
    {RULE_ROW("H4"), .test = Last(5, " tusta tystä "_w), .body = ParticipleElative},
    // H5: "suomalaisesta." -- the adjective before punctuation.
    {RULE_ROW("H5"), .test = Last(3, " sta stä "_w), .sure = []() -> Tri { return Trim(S(SI + 1)) != ""; }, .reads = {SourceAt(1)},
     .tries = {L(3, "nen")}},
    // H6: "kolmesta" after a numeral -- "from".
    {RULE_ROW("H6"), .test = Last(3, " sta stä "_w),
     .sure = []() -> Tri { return TI > 1; }, .inner = []() -> Tri { return tag(TI - 1) == "Nu" || gen(TI - 1) > 0; },
     .body = ElativeAfterNumeral},
    // H7: "talossani" -- "in my" house.
    {RULE_ROW("H7"), .test = Last(5, " ssani ssäni "_w), .body = InMy},
    // H8: "talossasi" -- "in your" house.
    {RULE_ROW("H8"), .test = Last(5, " ssasi ssäsi "_w), .body = InYour},
    // H9: "talossamme" -- "in our" house.
    {RULE_ROW("H9"), .test = Last(6, " ssamme ssämme "_w), .body = InOur},
    // H10: "talosta kaupungista" -- "from" before another elative.
    {RULE_ROW("H10"), .test = Last(3, " sta stä "_w),
     .sure = []() -> Tri { return InList(Right(S(SI + 2), 3), " sta stä "_w); }, .reads = {SourceAt(2)}, .body = FromBeforeElative},
    // H11: "puista" -- "from" the trees.
    {RULE_ROW("H11"), .test = Last(5, " uista yistä "_w), .tries = {L(4)}, .then = {Plural(), Pending("from")}},
    // H12: "-doista": "from" the plural of a word in -to.
    {RULE_ROW("H12"), .test = Last(6, " doista döistä "_w), .tries = {L(6, "to")},
     .then = {Plural(), Pending("from")}},
    // H13: "rakennettuun" -- "to" + the participle.
    {RULE_ROW("H13"), .also = ParticipleInCase, .body = ParticipleCase},
    // H14: "-maansa": the perfect of a -da verb.
    {RULE_ROW("H14"), .test = Last(6, " maansa määnsä "_w), .tries = {L(6, "da")}, .then = {SetTense(2)}},
    // H15: "-taaseen": "to".
    {RULE_ROW("H15"), .test = Last(7, " taaseen tääseen "_w), .tries = {L(7, "das")}, .then = {Pending("to")}},
    // H16: "-llista": the adjective in -nen.
    {RULE_ROW("H16"), .test = Last(6, " llista llistä "_w), .tries = {L(3, "nen")}},
    // H17: "-ltaan": the subject's possessive.
    {RULE_ROW("H17"), .test = Last(5, " ltaan ltään "_w), .tries = {L(4, "i")}, .then = {PendingPossessive()}},
    // H18: "pöydällä" -- the case form; the pending word it chose stays.
    {RULE_ROW("H18"), .test = Last(3, " lla llä "_w), .tries = {Case()}, .otherwise = kRestoreW},
    // H19: "-met": plural.
    {RULE_ROW("H19"), .test = Last(3, " met "), .tries = {L(1, "n"), L(2, "1")}, .then = {Plural()}},
    // H20: "-men": a genitive of a word in -mi.
    {RULE_ROW("H20"), .test = Last(3, " men "), .tries = {L(2, "i")}, .then = {Genitive()}},
    // H21: "rakastamme"... "-aamme": "we".
    {RULE_ROW("H21"), .test = Last(5, " aamme äämme "_w), .tries = {L(4, "ta")}, .then = {Pending("we")}},
    // H22: "-oinen": an adjective.
    {RULE_ROW("H22"), .test = Last(5, " oinen "), .tries = {L(4)}, .then = {SetClass(5)}},
    // H23: "-oiden": plural genitive.
    {RULE_ROW("H23"), .test = Last(5, " oiden öiden "_w), .tries = {L(4), L(5, "a"), L(5, "ka")},
     .then = {Plural(), Genitive()}},
    // H24: "-impien": plural genitive of a comparative.
    {RULE_ROW("H24"), .test = Last(6, " impien "), .tries = {L(6, "empi")}, .then = {Genitive(), Plural()}},
    // H25: "-hinsa": "to".
    {RULE_ROW("H25"), .test = Last(5, " hinsa hinsä "_w),
     .tries = {L(5), TakeBackUnless(Ne(3)), N(1, 5), N(2, 5), N(5, 5), N(6, 5)}, .then = {Pending("to")}},
    // H26: "tekevänsä" -- "to be".
    {RULE_ROW("H26"), .test = Last(5, " vansa vänsä "_w), .tries = {L(3)}, .accept = ClassIs(5),
     .then = {Pending("to be")}, .otherwise = kTakeBack},
    // H27: "-mien" after a genitive: plural genitive.
    // (The word before is read only when there is one.)
    {RULE_ROW("H27"), .test = Last(4, " mien "), .sure = []() -> Tri { return TI > 1; }, .inner = []() -> Tri { return gen(TI - 1) > 0; },
     .tries = {L(2, "nen")}, .then = {Genitive(), Plural()}},
    // H28: "isän tekemää" -- the word; else plural.
    {RULE_ROW("H28"), .test = Last(3, " maa mää "_w), .body = PartitiveMaa},
    // H29: "-koi": the past.
    {RULE_ROW("H29"), .test = Last(3, " koi köi "_w), .tries = {L(2, "aa")}, .then = {SetTense(1)}},
    // H30: "-sekin": "also".
    {RULE_ROW("H30"), .test = Last(5, " sekin "), .tries = {L(4, "i")}, .then = {Pending("also")}},
    // H31: "mennyt"... "-nnut": the perfect.
    {RULE_ROW("H31"), .test = Last(4, " nnut nnyt "), .tries = {L(2, "a"), L(4, "ta")}, .then = {SetTense(2)}},
    // H32: "-lostaan": "from".
    {RULE_ROW("H32"), .test = Last(7, " lostaan löstään "_w), .tries = {L(6, "ko")}, .then = {Pending("from")}},
    // H33: "-dit": plural.
    {RULE_ROW("H33"), .test = Last(3, " dit "), .tries = {L(3, "ti")}, .then = {Plural()}},
    // H34: "-mista" after a verb: "from" the plural.
    {RULE_ROW("H34"), .test = Last(5, " mista mistä "_w), .codes = "03", .tries = {L(5, "n")},
     .then = {Plural(), Pending("from")}},
    // H35: "tullutta"... "-nutta": the perfect.
    {RULE_ROW("H35"), .test = Last(5, " nutta nyttä "_w), .tries = {L(5, "a"), L(4, "aa"), L(5, "taa")},
     .then = {SetTense(2)}},
    // H36: "sanonut" -- the perfect.
    {RULE_ROW("H36"), .test = Last(3, " nut nyt lut lyt "), .tries = {L(3, "a"), L(2, "a"), L(1, "aa")},
     .then = {SetTense(2)}},
    // H37: "-nutta" by the verb stems.
    {RULE_ROW("H37"), .test = Last(5, " nutta nyttä "_w), .tries = {L(6, "ttaa"), V(4, 2)}, .then = {SetTense(2)}},
    // H38: "-ksia": plural.
    {RULE_ROW("H38"), .test = Last(4, " ksia ksiä "_w), .tries = {L(4, "s")}, .then = {Plural()}},
    // H39: "-dan": a genitive of a word in -e.
    {RULE_ROW("H39"), .test = Last(3, " dan dän "_w), .tries = {L(2, "e")}, .then = {Genitive()}},
    // H40: "-aasta": the word with "a".
    {RULE_ROW("H40"), .test = Last(5, " aasta äästä "_w), .tries = {L(0, "a")}},
};

}  // namespace

const RuleTable kBlockH(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage05
