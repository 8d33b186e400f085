// Stage 5, block A: genitive plurals, allatives and elatives with plural or
// possessive endings, participles, the agent form before an elative, the
// negated passive after "that not", the clitics -han/-pas cut before the
// present passive, third-person plurals, endings in -t and the conditional
// with its person endings. Rows run in this order.
#include "finnish/analysis/stage05/stage05.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage05"

namespace parlento::analysis::stage05 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// A11: "talojen"-like "-ten": "kaupunkien"... a plural genitive, or "tulten"
// -- "when".
Outcome GenitiveOrWhen() {
  if (Try({L(3), L(3, "i"), L(4, "nen")})) {
    gen(TI) = 1;
    PluralFlag = 1;
    return kEnd;
  }
  if (Try({L(2, "a")})) {
    PendingWord = "when";
    return kEnd;
  }
  return kGoOn;
}

// A17: "juotu" -- "drunk", the participle; "menetty" and the like as a verb.
Outcome ParticipleTu() {
  if (Try({L(2, "da")})) {
    Tense = 3;
    return kEnd;
  }
  Try({L(0, "a")});
  if (Keep(Eq(3))) return kEnd;
  return kGoOn;
}

// A20: "jota ei" ... "that not" two words back becomes "that", "not" waits.
void ThatNot() {
  T(TI - 3) = "that";
  DeferredWord = "not";
}
// A21: the negated passive stem lengthened: "tehdä" ... "tehtä" + "än".
void LengthenNegatedPassive() { CurrentWord = CurrentWord + Right(CurrentWord, 1) + "n"; }

// A23: "sanotaan" -- "is said"; a noun or passive reading otherwise.
Outcome PresentPassive() {
  Try({L(5, "a")});
  if (Found()) {
    if (WordClass == 3) {
      PendingWord = "is";
      Tense = 2;
      return kEnd;
    }
    TakeBack();
  }
  Try({N(1, 0), PassiveForm()});
  if (Found()) {
    if (WordClass == 3) {
      if (T(TI) == "wait") T(TI) = "expect";
      return kEnd;
    }
    TakeBack();
  }
  return kGoOn;
}

// A29: "sanovat" at the start -- a verb, or "ostavat" with -ing.
Outcome PluralAtStart() {
  if (Try({L(1)})) return kEnd;
  if (Try({L(3, "a")})) {
    IngFormFlag = 1;
    return kEnd;
  }
  return kGoOn;
}

// A31: "kullut" -- a plural, or "ollut"-like past participle.
Outcome PastParticipleLut() {
  if (Try({L(1)})) {
    PluralFlag = 1;
    return kEnd;
  }
  if (Try({L(2, "a"), L(2, "la")})) {
    Tense = 2;
    return kEnd;
  }
  return kGoOn;
}

// A35: "tulet" -- "you" come; "talot" -- houses. Nothing is given back.
Outcome EndingT() {
  if (!Try({L(1)})) return kGoOn;
  if (WordClass == 3) {
    PendingWord = "you";
  } else {
    PluralFlag = 1;
  }
  return kEnd;
}

// A38: "kokoukseeni" -- "to my" meeting, "-kseesi" "to your".
void ToMyOrYour() {
  if (Right(CurrentWord, 2) == "ni") PendingWord = "to my";
  if (Right(CurrentWord, 2) == "si") PendingWord = "to your";
}

// A41: "tulisimme" -- "we would come"; "-isin" "i would", "-isit" "you would".
Outcome Conditional() {
  HeldPhrase = "would";
  if (Right(CurrentWord, 4) == "isin") {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 1);
    HeldPhrase = "i would";
  }
  if (Right(CurrentWord, 4) == "isit") {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 1);
    HeldPhrase = "you would";
  }
  if (Right(CurrentWord, 6) == "isimme") {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
    HeldPhrase = "we would";
  }
  if (EndIn(3, " isi ")) {
    if (Try({L(2, "a")})) {
      Tense = 1;
      return kEnd;
    }
    Try({L(3, "ta"), L(3, "a"), L(3), L(3, "taa"), L(3, "ea"), L(3, "ia"), L(5, "la")});
    if (Keep(Eq(3))) {
      PendingWord = HeldPhrase;
      return kEnd;
    }
  }
  CurrentWord = StageWord;
  return kGoOn;
}
Tri ConditionalEnding() { return EndIn(3, " isi ") || EndIn(4, " isin isit ") || EndIn(6, " isimme "); }

constexpr Row kRows[] = {
    // A1: "naapureineen"-like "-siensa": "with" the plural.
    {RULE_ROW("A1"), .test = Last(6, " siensa siensä "_w), .tries = {L(6, "nen")},
     .then = {Plural(), Pending("with")}},
    // A2: "nukutun" -- a genitive participle of "nukkua".
    {RULE_ROW("A2"), .test = Last(5, " kutun kytyn "), .tries = {L(4, "kua")}, .then = {Genitive(), SetTense(3)}},
    // A3: "henkilökunnille"-like "-keille" -- "to" the plural.
    {RULE_ROW("A3"), .test = Last(6, " keille "), .tries = {L(5, "ke")}, .then = {Plural(), Pending("to")}},
    // A4: "vuoden"-like "-den": "kirjoitetun"... "lähteen" -- a genitive.
    {RULE_ROW("A4"), .test = Last(3, " den "), .tries = {L(3, "ti"), L(3, "to")}, .then = {Genitive()}},
    // A5: "suurista" after an adjective -- the adjective in -nen.
    {RULE_ROW("A5"), .test = Last(5, " oista öistä "_w), .codes = "95", .tries = {L(3, "nen")}},
    // A6: "tien" -- a genitive ("tie" and the like in -ti).
    {RULE_ROW("A6"), .test = Last(4, " tien "), .tries = {L(3, "ti")}, .then = {Genitive()}},
    // A7: "tehtaiden"-like "-koiden": "lakkojen" -- plural genitive.
    {RULE_ROW("A7"), .test = Last(6, " koiden köiden "_w), .tries = {L(5, "ko"), L(4)},
     .then = {Plural(), Genitive()}},
    // A8: "tapasi" -- "met" (tavata).
    {RULE_ROW("A8"), .test = Within(4, " pasi päsi "_w), .tries = {L(4, "vata")}, .then = {SetTense(1)}},
    // A9: "lähtyjä" -- the participle of a -dä verb.
    {RULE_ROW("A9"), .test = Within(5, " htyjä "_w), .tries = {L(4, "dä"_w)}, .then = {SetTense(3)}},
    // A10: "käsien"-like "-kien": plural genitive.
    {RULE_ROW("A10"), .test = Within(4, " kien "), .tries = {L(3, "ä"_w)}, .then = {Plural(), Genitive()}},
    // A11: "kaupunkien"-like "-ten" -- plural genitive, or "when".
    {RULE_ROW("A11"), .test = Within(3, " ten "), .body = GenitiveOrWhen},
    // A12: "mainittujen"-like "-nneiden": "tunnettujen" -- a genitive participle.
    {RULE_ROW("A12"), .test = Within(7, " nneiden "), .tries = {L(7, "ta")}, .then = {SetTense(3), Genitive()}},
    // A13: "pojilleen"-like "-illeen" -- "to" the plural.
    {RULE_ROW("A13"), .test = Within(6, " illeen "), .tries = {L(6)}, .then = {Plural(), Pending("to")}},
    // A14: "kampoista"-like "-posta" -- "from" the plural.
    {RULE_ROW("A14"), .test = Last(5, " posta pöstä "_w), .tries = {L(4, "o"), L(4, "po")},
     .then = {Plural(), Pending("from")}},
    // A15: "aikaisemmista"-like long "-toista" -- the adjective in -nen.
    {RULE_ROW("A15"), .test = Last(6, " toista töistä "_w), .sure = []() -> Tri { return Len(CurrentWord) > 9; },
     .tries = {L(3, "nen")}},
    // A16: "taloista" -- "from" the houses.
    {RULE_ROW("A16"), .test = Last(5, " oista öistä "_w), .tries = {L(4), L(5, "a"), L(5, "pa")},
     .then = {Plural(), Pending("from")}},
    // A17: "juotu" -- the participle.
    {RULE_ROW("A17"), .test = Last(2, " tu ty "), .body = ParticipleTu},
    // A18: "sanottuja" kind "-tuja" -- plural.
    {RULE_ROW("A18"), .test = Last(4, " tuja tyjä "_w), .tries = {L(2)}, .then = {Plural()}},
    // A19: "isän tekemistä kirjoista" -- "made by" before an elative.
    {RULE_ROW("A19"), .test = Last(5, " mista mistä "_w),
     .sure = []() -> Tri { return TI > 1 && InList(Right(S(SI + 2), 3), " sta stä "_w); }, .reads = {SourceAt(2)},
     .inner = []() -> Tri { return gen(TI - 1) > 0; }, .tries = {L(5, "a")}, .then = {SetTense(2), Suffix(" by")}},
    // A20: "that not" two words back becomes "that"; "not" waits.
    {RULE_ROW("A20"), .test = Lead(3, " eta etä "_w), .sure = []() -> Tri { return TI > 3; },
     .inner = []() -> Tri { return LCase(T(TI - 3)) == "that not"; }, .accept = Anyway(), .then = {Do(ThatNot)},
     .ends = false},
    // A21: with "not" waiting, "tehtä" is read as "tehtään".
    {RULE_ROW("A21"), .test = Lead(3, " eta etä "_w), .sure = []() -> Tri { return DeferredWord == "not"; },
     .accept = Anyway(), .then = {Do(LengthenNegatedPassive)}, .ends = false},
    // A22: "tulihan" -- the word without its clitic -han/-pas.
    {RULE_ROW("A22"), .test = Last(3, " han hän pas päs "_w), .tries = {CutW(3), L(0)}},
    // A23: "sanotaan" -- "is said".
    {RULE_ROW("A23"), .test = Last(4, " taan tään dään daan laan lään "_w),
     .sure = []() -> Tri { return CurrentWord != "otetaan"; }, .body = PresentPassive},
    // A23a: the rows after this one see the word as the stage saved it.
    {RULE_ROW("A23a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // A24: "tuskinkaan"-like "-takaan": "ottakaan" -- the verb.
    {RULE_ROW("A24"), .test = Last(6, " takaan täkään "_w), .tries = {L(4, "a"), L(5, "taa")}},
    // A25: "elämäänsä"-like "-eensa": "aikeensa" -- the subject's possessive.
    {RULE_ROW("A25"), .test = Last(5, " eensa eensä "_w), .tries = {L(4)}, .then = {PendingPossessive()}},
    // A26: "kadun" -- a genitive ("katu").
    {RULE_ROW("A26"), .test = Last(3, " dun dyn "), .tries = {L(3, "tu")}, .then = {Genitive()}},
    // A27: "from ... and talosta" -- "from" again after "and".
    {RULE_ROW("A27"), .test = Last(3, " sta stä "_w), .codes = "0109",
     .inner = []() -> Tri { return T(TI - 1) == "and" && LCaseIs(Left(T(TI - 3), 5), "from "); }, .tries = {L(3)},
     .then = {Pending("from")}},
    // A28: "lapset ostivat" -- "bought" after a plural subject.
    {RULE_ROW("A28"), .test = Last(4, " ivat ivät "_w), .codes = "01",
     .inner = []() -> Tri { return Right(S(SI - 2), 1) == "t" && PluralSubject > 0; }, .tries = {L(4, "aa"), L(4, "la")},
     .then = {SetTense(1)}},
    // A29: "Sanovat" at the start of a sentence.
    {RULE_ROW("A29"), .test = Last(3, " vat vät "_w), .sure = []() -> Tri { return SI < 3; }, .body = PluralAtStart},
    // A30: "kyytiinsä"-like "-itaan": "to its" plural.
    {RULE_ROW("A30"), .test = Last(5, " itaan itään "_w), .tries = {L(5, "u")},
     .then = {Pending("to its"), Plural()}},
    // A31: "ollut" -- the past participle.
    {RULE_ROW("A31"), .test = Last(3, " lut lyt "), .body = PastParticipleLut},
    // A32: "puhelimeita"-like "-teita" -- plural nouns.
    {RULE_ROW("A32"), .test = Last(5, " teita teitä "_w), .tries = {L(5, "ne"), L(5, "e")},
     .accept = ClassBelow(3), .then = {Plural()}, .otherwise = kTakeBack},
    // A33: "osuus voitosta" -- "of".
    {RULE_ROW("A33"), .test = Last(3, " sta stä "_w), .sure = []() -> Tri { return SI > 2; },
     .inner = []() -> Tri { return S(SI - 2) == "osuus"; }, .tries = {L(3)}, .then = {Pending("of")}},
    // A34: "Lähdetäänkö"... a first word in -sta: "Pesta" -- the verb.
    {RULE_ROW("A34"), .test = Last(3, " sta stä "_w), .sure = []() -> Tri { return SI == 1; }, .tries = {L(0, "a")},
     .accept = ClassIs(3), .otherwise = kTakeBack},
    // A35: "tulet" -- "you" come; "talot" -- houses.
    {RULE_ROW("A35"), .test = Last(1, " t "), .sure = []() -> Tri { return !EndIn(3, " vat vät eet "_w); }, .body = EndingT},
    // A36: "tarpeet"-like "-vet": "kivet" -- plural.
    {RULE_ROW("A36"), .test = Last(3, " vet "), .tries = {L(3, "pi")}, .then = {Plural()}},
    // A37: "ihmiseen"-like "-iseen": "for".
    {RULE_ROW("A37"), .test = Last(5, " iseen "), .tries = {L(4, "nen")}, .then = {Pending("for")}},
    // A38: "kokoukseeni" -- "to my" meeting.
    {RULE_ROW("A38"), .test = Last(6, " kseeni kseesi "), .tries = {L(6, "s")}, .then = {Do(ToMyOrYour)}},
    // A39: "pitelisi" kind "-telisi" -- "would".
    {RULE_ROW("A39"), .test = Last(6, " telisi "), .tries = {L(6, "della")}, .accept = ClassIs(3),
     .then = {Pending("would")}, .otherwise = kTakeBack},
    // A40: "nukahti"... "-kasi": "hankasi" -- the past.
    {RULE_ROW("A40"), .test = Last(4, " kasi käsi "_w), .tries = {L(4, "ata")}, .then = {SetTense(1)}},
    // A41: "tulisimme" -- "we would come".
    {RULE_ROW("A41"), .sure = ConditionalEnding, .body = Conditional},
};

}  // namespace

const RuleTable kBlockA(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage05
