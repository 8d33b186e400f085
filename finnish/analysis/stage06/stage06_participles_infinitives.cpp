// Stage 6, block I: past participles (genitives as adjectives, -tunut with
// "did not", "was not" or the perfect, plural -dut), genitive and partitive
// plurals, plural elatives ("from"), third-person verbs, the second
// infinitive with "when", verbal nouns in -minen ("to", "for", "by"),
// -vin ("most"), superlatives ("at its") and a few single words.
#include "finnish/analysis/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento::analysis::stage06 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// I11: "lukiessa" -- "when" reading.
Outcome WhenDoing() {
  Try({L(6, "la"), L(4, "a"), V(6, 5, "iin"), L(4, "ta"), L(5, "ea")});
  if (Keep(Eq(3))) {
    PendingWord = "when";
    WordClass = 3;
    Tense = 0;
    return kEnd;
  }
  CurrentWord = StageWord;
  return kGoOn;
}

// I15: "väsynyt" -- the perfect; "ei väsynyt" -- "did not" tire.
Outcome TunutPerfect() {
  Try({L(3, "a"), L(4, "a"), L(4, "aa"), L(4, "taa")});
  if (!Keep(Eq(3))) return kGoOn;
  if (TI > 2) {
    if (T(TI - 2) == "no" || T(TI - 2) == "not") {
      if (Left(T(TI), 3) == "be ") {
        T(TI) = Mid(T(TI), 4);
        T(TI - 2) = "was not";
        return kEnd;
      }
      T(TI - 2) = "did not";
      return kEnd;
    }
  }
  Tense = 2;
  return kEnd;
}

// I16: "nopeasti juoksevaa"... after an adverb: "to"; else plural.
Outcome PartitiveVaa() {
  if (Right(S(SI - 2), 3) == "sti") {
    if (Try({V(6, 4, "iin")})) {
      PendingWord = "to";
      Tense = 0;
      return kEnd;
    }
  }
  Try({L(1, "ta")});
  if (Keep(Eq(3))) {
    PluralFlag = 1;
    return kEnd;
  }
  return kGoOn;
}

// I19: "tekemisellä on" -- "doing has"; else "by doing".
Outcome AdessiveMinen() {
  if (!Try({L(5, "nen")})) return kGoOn;
  if (S(SI + 2) == "on") {
    T(TI) = T(TI) + " has";
    SI = SI + 2;
    return kEnd;
  }
  if (Right(T(TI), 3) == "ing") {
    T(TI) = "by " + T(TI);
    WordClass = 81;
    return kEnd;
  }
  TakeBack();
  return kGoOn;
}

// I21: "-iaan": a genitive, else "to".
Outcome GenitiveOrTo() {
  if (Try({L(2, "s")})) {
    gen(TI) = 1;
    return kEnd;
  }
  if (Try({L(2)})) {
    PendingWord = "to";
    return kEnd;
  }
  return kGoOn;
}

// I23: "tukun" -- a genitive of "tukku".
Outcome GenitiveDoubled() {
  // (A word of two letters has no letter to double: no look-up is made.)
  if (Len(CurrentWord) < 3) return kGoOn;
  Num cut = 2;
  Text tail = Mid(CurrentWord, Len(CurrentWord) - 2, 2);
  g_analysis_calls.look_up_word(cut, tail);
  if (!Found()) return kGoOn;
  gen(TI) = 1;
  return kEnd;
}

// I25: "kadut" -- plural; "väsyt" -- the participle as an adjective.
Outcome PluralDut() {
  if (PluralSubject > 0) {
    if (Try({L(1)})) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  if (!Try({L(2, "a")})) return kGoOn;
  Tense = 2;
  g_analysis_calls.make_past_form();
  Tense = 0;
  WordClass = 5;
  PluralFlag = 1;
  return kEnd;
}

// I26: "-vista": "from".
Outcome FromVista() {
  if (Try({L(3)})) {
    PendingWord = "from";
    return kEnd;
  }
  Try({L(4, "a")});
  if (Keep(Eq(5))) {
    PendingWord = "from";
    return kEnd;
  }
  return kGoOn;
}

// I28: "-miseen": "to"; else "for" + -ing.
Outcome IllativeMinen() {
  if (Try({L(4, "nen")})) {
    PendingWord = "to";
    return kEnd;
  }
  if (!Try({L(6, "a")})) return kGoOn;
  PendingWord = "for";
  IngFormFlag = 1;
  g_analysis_calls.make_ing_form();
  IngFormFlag = 1;
  WordClass = 5;
  return kEnd;
}

// I33: "parhaiten"... "-vin": "most" with an adjective.
Outcome MostVin() {
  LookUp(2, "a");
  if (Found()) {
    if (WordClass == 5) PendingWord = "most";
    return kEnd;
  }
  if (Try({L(3, "pa")})) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // I1: "tulleiden" kind "-eiden": a genitive participle.
    {RULE_ROW("I1"), .test = Last(5, " eiden "), .tries = {L(5, "a"), L(5, "la")}, .accept = ClassIs(3),
     .then = {SetTense(3), Genitive()}, .otherwise = kTakeBack},
    // I2: "vuonna" -- "during" the year.
    {RULE_ROW("I2"), .test = Last(6, " vuonna "), .tries = {L(3, "si")}, .then = {Pending("during")}},
    // I3: "-dyn": the participle as an adjective, a genitive.
    {RULE_ROW("I3"), .test = Last(3, " dyn "), .tries = {L(2, "a")}, .accept = ClassIs(3),
     .then = {PastKeep(3), Genitive(), SetClass(5)}, .otherwise = kTakeBack},
    // I4: "yhdestäkin" -- "from also" one.
    {RULE_ROW("I4"), .test = Word("yhdestäkin"_w), .tries = {L(9, "ksi")}, .then = {Pending("from also")}},
    // I5: "-oisten": plural genitive.
    {RULE_ROW("I5"), .test = Last(6, " eisten oisten öisten "_w), .tries = {L(5)}, .then = {Genitive(), Plural()}},
    // I6: "-aista" not after a verb: the word with "a".
    {RULE_ROW("I6"), .test = Last(5, " aista äistä "_w), .sure = []() -> Tri { return !CodesEndWith("03"); },
     .tries = {L(0, "a")}},
    // I7: "-smaista": "from" the plural.
    {RULE_ROW("I7"), .test = Last(7, " smaista smäistä "_w), .tries = {L(4, "a")}, .then = {Pending("from"), Plural()}},
    // I8: "-aita": plural.
    {RULE_ROW("I8"), .test = Last(4, " aita äitä "_w), .tries = {L(3, "s")}, .then = {Plural()}},
    // I9: "suomalaisten" -- plural genitive.
    {RULE_ROW("I9"), .test = Last(6, " aisten äisten "_w), .tries = {L(4, "nen")}, .then = {Genitive(), Plural()}},
    // I10: "-kee": plural.
    {RULE_ROW("I10"), .test = Last(3, " kee "), .tries = {L(1, "a")}, .then = {Plural()}},
    // I11: "lukiessa" -- "when" reading.
    {RULE_ROW("I11"), .test = Last(4, " essa essä "_w), .sure = []() -> Tri { return !EndIn(5, " eessa eessä "_w); },
     .body = WhenDoing},
    // I12: "-ovia": plural.
    {RULE_ROW("I12"), .test = Is(4, "ovia"), .tries = {L(1)}, .then = {Plural()}},
    // I13: "kolmeen" -- "to" three.
    {RULE_ROW("I13"), .test = Word("kolmeen"), .tries = {L(2)}, .then = {Pending("to")}},
    // I14: "seuraavan 5" -- a genitive before a number.
    {RULE_ROW("I14"), .test = Word("seuraavan"), .sure = []() -> Tri { return Val(S(SI + 2)) != 0; }, .reads = {SourceAt(2)},
     .tries = {L(1)}, .then = {Genitive()}},
    // I15: "väsynyt" -- the perfect.
    {RULE_ROW("I15"), .test = Last(5, " tunut tynyt "), .body = TunutPerfect},
    // I16: "-vaa" after an adverb.
    {RULE_ROW("I16"), .test = Last(3, " vaa vää "_w), .sure = []() -> Tri { return SI > 2; }, .body = PartitiveVaa},
    // I17: "-audan": a genitive.
    {RULE_ROW("I17"), .test = Last(5, " audan äydän "_w), .tries = {L(3, "ta")}, .then = {Genitive()}},
    // I18: "-put": plural.
    {RULE_ROW("I18"), .test = Last(3, " put pyt "), .tries = {L(2, "pu"), L(2, "py")}, .then = {Plural()}},
    // I19: "tekemisellä" -- "by doing".
    {RULE_ROW("I19"), .test = Last(7, " misella misellä "_w), .body = AdessiveMinen},
    // I20: "velkojaan" -- his creditors.
    {RULE_ROW("I20"), .test = Word("velkojaan"), .tries = {L(2)}, .then = {PendingPossessive(), Plural()}},
    // I21: "-iaan": a genitive, else "to".
    {RULE_ROW("I21"), .test = Last(4, " iaan iään "_w), .body = GenitiveOrTo},
    // I22: "-vien": plural genitive.
    {RULE_ROW("I22"), .test = Last(4, " vien "), .tries = {L(3, "a")}, .then = {Plural(), Genitive()}},
    // I23: "tukun" -- a genitive of "tukku".
    {RULE_ROW("I23"), .test = Last(2, " un yn "), .body = GenitiveDoubled},
    // I24: "-hti": the past.
    {RULE_ROW("I24"), .test = Last(3, " hti "), .tries = {L(0, "a")}, .accept = ClassIs(3), .then = {SetTense(1)},
     .otherwise = kTakeBack},
    // I25: "kadut" -- plural.
    {RULE_ROW("I25"), .test = Last(3, " dut dyt "), .body = PluralDut},
    // I26: "-vista": "from".
    {RULE_ROW("I26"), .test = Last(5, " vista vistä "_w), .body = FromVista},
    // I27: "-doin": a genitive.
    {RULE_ROW("I27"), .test = Last(4, " doin döin "_w), .tries = {L(4, "ta")}, .then = {Genitive()}},
    // I28: "-miseen": "to", "for".
    {RULE_ROW("I28"), .test = Last(6, " miseen "), .body = IllativeMinen},
    // I29: "tullessa" -- "when coming".
    {RULE_ROW("I29"), .test = Last(5, " lessa lessä "_w), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {Ing(), Prefix("when "), SetClass(9)}, .otherwise = kTakeBack},
    // I30: "-deista": "from" the plural.
    {RULE_ROW("I30"), .test = Last(6, " deista deistä "_w), .tries = {L(6, "ti")}, .then = {Plural(), Pending("from")}},
    // I31: "-duttu": the participle.
    {RULE_ROW("I31"), .test = Last(5, " duttu dytty "), .tries = {L(5, "tua"), L(5, "tyä"_w)}, .accept = ClassIs(3),
     .then = {SetTense(3)}, .otherwise = kTakeBack},
    // I32: "-semmista": "from".
    {RULE_ROW("I32"), .test = Last(8, " semmista semmistä "_w), .tries = {L(8, "nen")}, .then = {Pending("from")}},
    // I33: "-vin": "most".
    {RULE_ROW("I33"), .test = Last(3, " vin "), .body = MostVin},
    // I34: "parhaimmillaan" -- "at its" best.
    {RULE_ROW("I34"), .test = Last(8, " mmillaan mmillään "_w), .tries = {L(8, "n")}, .then = {Pending("at its")}},
};

}  // namespace

const RuleTable kBlockI(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage06
