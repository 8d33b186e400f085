// Stage 6, block E: possessive suffixes on cases ("our", "your", "to
// your", the subject's possessive), genitive and plural stems of nouns and
// of adjectives in -nen, the conditional ("would", "we would"), person forms
// of verbs ("i", "you", "we"), reported speech in -vansa ("he", "they",
// "it"), the translative "to be" and a few single words.
#include "finnish/analysis/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento::analysis::stage06 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// E1: "kartan" -- a genitive; "kartat" -- plural.
void GenitiveOrPlural() {
  if (Right(CurrentWord, 1) == "n") gen(TI) = 1;
  if (Right(CurrentWord, 1) == "t") PluralFlag = 1;
}

// E4: "sanoi pitävänsä" -- "he" considers.
Outcome ReportedSpeech() {
  if (!Try({L(5, "a"), V(1, 5)})) return kGoOn;
  if (CurrentWord == "pit\xE4v\xE4ns\xE4") T(TI) = "consider";
  if (SubjectPossessive == "their") PendingWord = "they";
  if (SubjectPossessive == "his") PendingWord = "he";
  if (SubjectPossessive == "its") PendingWord = "it";
  return kEnd;
}

// E9: "talonne" -- "your" house, "talomme" "our", "talonsa" the subject's;
// not twice when the word before already begins with it.
Outcome PossessiveSuffix() {
  Try({L(4)});
  if (!Keep(Ne(3))) return kGoOn;
  Text two = Right(CurrentWord, 2);
  if (two == "ne") PendingWord = "your";
  if (two == "me") PendingWord = "our";
  if (two == "sa" || two == "s\xE4") PendingWord = SubjectPossessive;
  if (Left(T(TI - 2), Len(PendingWord) + 1) == PendingWord + " ") PendingWord = "";
  return kEnd;
}

// E21: "tulen" ... "-llen" "i", "-llet" "you".
void IOrYou() { PendingWord = Right(CurrentWord, 1) == "n" ? "i" : "you"; }

// E31: "saa", "puu" -- a verb in -aa, else the word; plural.
Outcome LongVowel() {
  Try({L(1, "a")});
  if (!Found()) LookUp(1);
  bool found = Keep(Eq(3));
  if (!found) {
    if (Try({N(7, 0)})) return kEnd;
    found = Try({L(0, "da"), L(1, "ta"), L(3, "ata"), V(1, 1), L(1, "a")});
  }
  if (!found) return kGoOn;
  PluralFlag = 1;
  return kEnd;
}

// E32: "kättään" -- the subject's possessive; "taloaan" -- "to".
Outcome PossessiveAn() {
  if (Try({N(4, 2)})) {
    PendingWord = SubjectPossessive;
    return kEnd;
  }
  if (Try({L(2)})) {
    PendingWord = "to";
    return kEnd;
  }
  Try({L(3)});
  if (Keep(Ne(3))) {
    PendingWord = SubjectPossessive;
    return kEnd;
  }
  return kGoOn;
}

// E37: "tehdystä" -- "from"; else the word.
Outcome ElativeTusta() {
  if (Try({L(3)})) {
    PendingWord = "from";
    return kEnd;
  }
  if (Try({L(2)})) return kEnd;
  return kGoOn;
}

constexpr Row kRows[] = {
    // E1: "kartan" -- a genitive.
    {RULE_ROW("E1"), .test = Last(5, " artan artat ärtän ärtät "_w), .tries = {L(2, "ta")},
     .then = {Do(GenitiveOrPlural)}},
    // E2: "karttamme" -- "our".
    {RULE_ROW("E2"), .test = Last(7, " artamme artamme ärtämme ärtämme "_w), .tries = {L(4, "ta")},
     .then = {Pending("our")}},
    // E3: "-iaista": "from" the plural.
    {RULE_ROW("E3"), .test = Last(6, " iaista iäistä "_w), .tries = {L(4, "s")}, .then = {Pending("from"), Plural()}},
    // E4: "sanoi pitävänsä" -- "he" considers.
    {RULE_ROW("E4"), .test = Last(5, " vansa vänsä "_w), .body = ReportedSpeech},
    // E5: "-net": plural.
    {RULE_ROW("E5"), .test = Last(3, " net "), .tries = {L(2)}, .then = {Plural()}},
    // E6: "-maisten": plural genitive.
    {RULE_ROW("E6"), .test = Last(7, " maisten mäisten "_w), .tries = {L(4, "nen")}, .then = {Genitive(), Plural()}},
    // E7: "-kkaan": "to".
    {RULE_ROW("E7"), .test = Last(5, " kkaan kkään "_w), .tries = {L(2)}, .then = {Pending("to")}},
    // E8: "-htaita": plural of a word in -hdas.
    {RULE_ROW("E8"), .test = Last(6, " htaita htäitä "_w), .tries = {L(5, "das")}},
    // E9: "talonne" -- "your" house.
    {RULE_ROW("E9"), .test = Last(5, " aansa äänsä aamme äämme aanne äänne "_w), .body = PossessiveSuffix},
    // E10: "-taansa": the subject's possessive.
    {RULE_ROW("E10"), .test = Last(6, " taansa täänsä "_w), .tries = {L(4)}, .then = {PendingPossessive()}},
    // E11: "-lisi": "would".
    {RULE_ROW("E11"), .test = Last(4, " lisi "), .tries = {L(3, "la")}, .accept = ClassIs(3),
     .then = {Pending("would")}, .otherwise = kTakeBack},
    // E12: "isän suurista"... after a genitive: the adjective.
    {RULE_ROW("E12"), .test = Last(5, " aista äistä "_w), .sure = []() -> Tri { return TI > 1; },
     .inner = []() -> Tri { return gen(TI - 1) > 0; }, .tries = {L(3, "nen")}},
    // E13: "suurista ja pienistä" -- the adjective.
    {RULE_ROW("E13"), .test = Last(5, " aista äistä "_w),
     .sure = []() -> Tri { return S(SI + 2) == "ja" && InList(Right(S(SI + 4), 3), " sta stä "_w); }, .reads = {SourceAt(2), SourceAt(4)},
     .tries = {L(3, "nen")}},
    // E14: "-ksineen": "to" the plural.
    {RULE_ROW("E14"), .test = Last(7, " ksineen "), .tries = {L(7, "s")}, .then = {Pending("to"), Plural()}},
    // E15: "-aati": the past.
    {RULE_ROW("E15"), .test = Last(4, " aati ääti "_w), .tries = {L(0, "a")}, .then = {SetTense(1)}},
    // E16: "-taisen": plural genitive.
    {RULE_ROW("E16"), .test = Last(6, " taisen täisen "_w), .tries = {L(3, "nen")}, .then = {Genitive(), Plural()}},
    // E17: "rakennetun" -- a genitive participle.
    {RULE_ROW("E17"), .test = Last(5, " tetun tetyn "), .tries = {L(4, "taa")}, .then = {SetTense(3), Genitive()}},
    // E18: "-aiden": plural genitive.
    {RULE_ROW("E18"), .test = Last(5, " aiden äiden "_w), .tries = {L(4, "a"), L(6, "as"), N(2, 0)},
     .then = {Genitive(), Plural()}},
    // E19: "-aa" after a word found in its own form.
    {RULE_ROW("E19"), .test = Last(2, " aa ää "_w), .sure = []() -> Tri { return TI > 1; },
     .inner =
         []() -> Tri {
           return Val(Right(ClassHistory, 2)) < 3 && PreviousWordClass != 3 &&
                  LCase(S(SI - 2)) == LCase(PreviousLookedUpForm);
         },
     .tries = {L(1, "ta")}},
    // E20: "söi maksan" -- "liver".
    {RULE_ROW("E20"), .test = Word("maksan"), .codes = "03", .accept = Anyway(),
     .then = {NewWord("liver"), Genitive(), SetClass(1)}},
    // E21: "tulen" -- "i"; "tulet" -- "you".
    {RULE_ROW("E21"), .test = Last(4, " llen llet "), .tries = {L(2, "a")}, .accept = ClassIs(3),
     .then = {Do(IOrYou)}, .otherwise = kTakeBack},
    // E22: "-llemme": "we".
    {RULE_ROW("E22"), .test = Last(6, " llemme "), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {Pending("we")}, .otherwise = kTakeBack},
    // E23: "tulepa" -- the clitic -pa.
    {RULE_ROW("E23"), .test = Last(2, " pa pä "_w), .tries = {L(2), L(3, "a"), V(2, 2)}},
    // E24: "taloaansa"... "-aansa": "to".
    {RULE_ROW("E24"), .test = Last(5, " aansa äänsä "_w), .tries = {L(4)}, .then = {Pending("to")}},
    // E25: "-nnin": a genitive.
    {RULE_ROW("E25"), .test = Last(4, " nnin "), .tries = {L(3, "i")}, .then = {Genitive()}},
    // E26: "-isimme": "we would".
    {RULE_ROW("E26"), .test = Last(6, " isimme "), .tries = {L(6, "ta")}, .then = {Pending("we would")}},
    // E27: "taloihinne"... "-iinne": "to your".
    {RULE_ROW("E27"), .test = Last(5, " iinne "), .tries = {L(4)}, .then = {Pending("to your")}},
    // E28: "-miksi": "to be".
    {RULE_ROW("E28"), .test = Last(5, " miksi "), .tries = {L(5, "n")}, .then = {Pending("to be")}},
    // E29: "-auksilla": "with" the plural.
    {RULE_ROW("E29"), .test = Last(8, " auksilla äyksillä "_w), .tries = {L(6, "s")},
     .then = {Pending("with"), Plural()}},
    // E30: "-yden": a genitive.
    {RULE_ROW("E30"), .test = Last(4, " yden "), .tries = {L(3, "ys")}, .then = {Genitive()}},
    // E30a: "haluaa" -- the verb in -uta ("haluta"), before E31 reads it as
    // "halata" through "-ata".
    {RULE_ROW("E30a"), .test = Last(3, " uaa yää "_w), .tries = {L(2, "ta")}, .accept = ClassIs(3),
     .then = {Plural()}, .otherwise = kTakeBack},
    // E31: "saa" -- a verb, plural.
    {RULE_ROW("E31"), .test = Last(2, " aa ee ii oo uu yy ää öö "_w), .body = LongVowel},
    // E32: "kättään" -- the subject's possessive.
    {RULE_ROW("E32"), .test = Last(4, " oaan iaan iään "_w),
     .sure = []() -> Tri { return PreviousPendingWord != "to"; }, .body = PossessiveAn},
    // E32a: "avaimiani", "kysymyksiäsi": a partitive plural before "my"
    //       or "your", read as its noun ("Have you seen my keys?", was "the
    //       avaimiani").
    {RULE_ROW("E32a"), .test = Last(4, " iani i\xE4ni "), .tries = {N(4, 2)}, .accept = ClassBelow(3),
     .then = {Pending("my")}, .otherwise = kTakeBack},
    {RULE_ROW("E32b"), .test = Last(4, " iasi i\xE4si "), .tries = {N(4, 2)}, .accept = ClassBelow(3),
     .then = {Pending("your")}, .otherwise = kTakeBack},
    // E33: "-nnan": a genitive.
    {RULE_ROW("E33"), .test = Last(4, " nnan nnän "_w), .tries = {L(3, "ta")}, .then = {Genitive()}},
    // E34: "-miin": "to".
    {RULE_ROW("E34"), .test = Last(4, " miin "), .tries = {L(2, "s")}, .then = {Pending("to")}},
    // E35: "suomalaisiin" -- "to".
    {RULE_ROW("E35"), .test = Last(6, " aisiin äisiin "_w), .tries = {L(4, "nen")}, .then = {Pending("to")}},
    // E36: "-vastaan": "from".
    {RULE_ROW("E36"), .test = Last(7, " vastaan västään "_w), .tries = {L(5)}, .then = {Pending("from")}},
    // E37: "-tusta": "from".
    {RULE_ROW("E37"), .test = Last(5, " tusta tystä "_w), .body = ElativeTusta},
    // E38: "-toista": the adjective.
    {RULE_ROW("E38"), .test = Last(6, " toista töistä "_w), .tries = {L(3, "nen")}},
    // E39: "-via": plural.
    {RULE_ROW("E39"), .test = Last(3, " via viä "_w), .tries = {L(2, "a")}, .then = {Plural()}},
    // E40: "-isiaan": the subject's possessive, plural.
    {RULE_ROW("E40"), .test = Last(6, " isiaan isiään "_w), .tries = {L(6, "a")}, .accept = ClassBelow(3),
     .then = {Plural(), PendingPossessive()}, .otherwise = kTakeBack},
    // E41: "-pui": the past.
    {RULE_ROW("E41"), .test = Last(3, " pui pyi "), .tries = {L(1, "a")}, .accept = ClassIs(3), .then = {SetTense(1)},
     .otherwise = kTakeBack},
    // E42: "-aina": the word with "a".
    {RULE_ROW("E42"), .test = Last(4, " aina äinä "_w), .tries = {L(0, "a")}},
    // E43: "-kseenne": "to your".
    {RULE_ROW("E43"), .test = Last(7, " kseenne "), .tries = {L(7, "s")}, .then = {Pending("to your")}},
    // E44: "3 suurista" -- the adjective after a number.
    {RULE_ROW("E44"), .test = Last(5, " aista äistä "_w), .sure = []() -> Tri { return SI > 2; },
     .inner = []() -> Tri { return Val(S(SI - 2)) > 0; }, .tries = {L(3, "nen")}, .then = {SetClass(5)}},
    // E45: "-eimpa": the superlative stem.
    {RULE_ROW("E45"), .test = Last(5, " eimpa eimpä "_w), .tries = {L(3, "n")}},
};

}  // namespace

const RuleTable kBlockE(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage06
