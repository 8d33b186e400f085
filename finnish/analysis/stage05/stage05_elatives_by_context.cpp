// Stage 5, block E: passives after a negation ("is"), passive participles,
// genitive plurals, superlatives, -ttukin ("also"), the elative judged by
// the words around it (the next word, a number, a capital, a genitive, "ei",
// a "from" phrase), residents in -laista, "vierasta" and "seuraavat", and
// illatives in -diin and -iinsa ("to"). Rows run in this order.
#include "finnish/analysis/stage05/stage05.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage05"

namespace parlento::analysis::stage05 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// E16: "vierasta" before a word in -aista -- "strange"; else an adjective.
Outcome StrangeOrAdjective() {
  if (CurrentWord == "vierasta") {
    TI = TI + 1;
    T(TI) = "strange";
    WordClass = 5;
    WordHandled = 1;
    return kEnd;
  }
  Try({L(2)});
  if (Keep(Eq(5))) return kEnd;
  return kGoOn;
}

// E17: "kolme taloa"... a number before: "viidestä" -- plural.
Tri AfterNumber() { return LCaseIn(T(TI - 1), NumberWords) || Val(T(TI - 1)) > 0; }

// E22: "Helsingistä", "isän talosta", "ei kotoa", "from ... talosta" -- "from".
Outcome ElativeByNeighbours() {
  if (Left(S(SI), 1) == UCase(Left(S(SI), 1))) {
    if (Try({L(3)})) {
      PendingWord = "from";
      return kEnd;
    }
  }
  if (gen(TI - 1) > 0 && PreviousWordClass < 3) {
    if (Try({L(3)})) {
      PendingWord = "from";
      return kEnd;
    }
  }
  if (S(SI - 2) == "ei") {
    if (Try({L(0, "a")})) return kEnd;
  }
  if (Left(T(TI - 1), 5) == "from ") {
    if (Try({L(3)})) {
      PendingWord = "from";
      return kEnd;
    }
  }
  return kGoOn;
}

// E24: "suomalaista" -- the adjective; "helsinkiläista"-like -- "... resident".
Outcome Resident() {
  if (Try({L(3, "nen")})) {
    WordClass = 5;
    return kEnd;
  }
  if (Try({L(7, "i")})) {
    T(TI) = T(TI) + " resident";
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // E1: "ei sanota" -- "is said" after a negation.
    {RULE_ROW("E1"), .test = Last(2, " ta tä "_w),
     .sure = []() -> Tri { return PreviousWordClass != 3 && SI > 3; },
     .inner = []() -> Tri { return InList(S(SI - 4), " ei ettei eikä muttei "_w) || DeferredWord == "not"; },
     .tries = {L(2, "a"), L(1, "taa"), L(4, "taa")}, .accept = ClassIs(3), .then = {Pending("is"), SetTense(2)},
     .otherwise = kTakeBack},
    // E2: "mitätöidätetään"... "-datetaan": "is" + the participle.
    {RULE_ROW("E2"), .test = Last(8, " datetaan dätetään "_w), .tries = {L(8, "taa")}, .accept = ClassIs(3),
     .then = {Pending("is"), SetTense(2)}, .otherwise = kTakeBack},
    // E3: "-datettu": the participle.
    {RULE_ROW("E3"), .test = Last(7, " datettu dätetty "_w), .tries = {L(7, "taa")}, .accept = ClassIs(3),
     .then = {SetTense(3)}, .otherwise = kTakeBack},
    // E4: "ohjelmien" -- plural genitive.
    {RULE_ROW("E4"), .test = Last(4, " mien "), .tries = {L(3, "a")}, .then = {Genitive(), Plural()}},
    // E5: "suurimmista"-like "-eimmista": the superlative's adjective.
    {RULE_ROW("E5"), .test = Last(8, " eimmista eimmistä "_w), .tries = {L(6, "n")}, .accept = ClassIs(5),
     .otherwise = kTakeBack},
    // E6: "kodittomien" -- plural genitive of "koditon".
    {RULE_ROW("E6"), .test = Last(7, " ttomien ttömien "_w), .tries = {L(7, "on")}, .accept = ClassIs(5),
     .then = {Plural(), Genitive()}, .otherwise = kTakeBack},
    // E7: "-nattu": "ansaittu"... the participle of a -nata verb.
    {RULE_ROW("E7"), .test = Last(5, " nattu nätty "_w), .tries = {L(5, "taa")}, .accept = ClassIs(3),
     .then = {SetTense(3)}, .otherwise = kTakeBack},
    // E8: "-tiivista": the adjective in -nen.
    {RULE_ROW("E8"), .test = Last(8, " tiivista tiivistä "_w), .tries = {L(3, "nen")}},
    // E9: "kodosta"... "-dosta": "from".
    {RULE_ROW("E9"), .test = Last(5, " dosta döstä "_w), .sure = []() -> Tri { return TI > 1; }, .tries = {L(5, "to")},
     .then = {Pending("from")}},
    // E10: "-tun": a verb with "i".
    {RULE_ROW("E10"), .test = Last(3, " tun tyn "), .tries = {L(1, "a")}, .then = {Pending("i")}},
    // E11: "sanottukin" -- "also" said.
    {RULE_ROW("E11"), .test = Last(6, " ttukin ttykin "), .tries = {L(4, "aa"), L(5, "a")},
     .then = {Pending("also"), SetTense(3)}},
    // E12: "radioista" -- plural.
    {RULE_ROW("E12"), .test = Last(6, " ioista iöistä "_w), .tries = {L(4)}, .then = {Plural()}},
    // E13: "-tin": a genitive of a word in -ti.
    {RULE_ROW("E13"), .test = Last(3, " tin "), .tries = {L(2, "ti")}, .then = {Genitive()}},
    // E14: "jalkoista"-like "-lkoista": "from" the plural.
    {RULE_ROW("E14"), .test = Last(7, " lkoista lköistä "_w), .tries = {L(5, "ka")},
     .then = {Plural(), Pending("from")}},
    // E15: "suurista taloista"... the adjective before a partitive.
    {RULE_ROW("E15"), .test = Last(5, " oista öistä aista äistä eista eistä "_w),
     .sure = []() -> Tri { return InList(Right(S(SI + 2), 2), " aa ta tä "_w); }, .reads = {SourceAt(2)}, .tries = {L(3, "nen")},
     .accept = ClassIs(5), .otherwise = kTakeBack},
    // E16: "vierasta" before a word in -aista -- "strange".
    {RULE_ROW("E16"), .test = Last(3, " sta stä "_w),
     .sure = []() -> Tri { return InList(Right(S(SI + 2), 5), " aista äistä "_w); }, .reads = {SourceAt(2)}, .body = StrangeOrAdjective},
    // E17: "kolmesta" after a number -- plural.
    // (The word before is read only when there is one.)
    {RULE_ROW("E17"), .test = Last(3, " sta stä "_w), .sure = []() -> Tri { return TI > 1; },
     .inner = AfterNumber, .tries = {L(2)}, .then = {Plural()}},
    // E18: "-iesta": the stem.
    {RULE_ROW("E18"), .test = Last(5, " iesta iestä "_w), .tries = {L(2)}},
    // E19: "talosta on" -- the case form.
    {RULE_ROW("E19"), .test = Last(3, " sta stä "_w), .sure = []() -> Tri { return S(SI + 2) == "on"; }, .reads = {SourceAt(2)}, .tries = {Case()}},
    // E20: "talosta kaupungista" -- the case form before another elative.
    {RULE_ROW("E20"), .test = Last(3, " sta stä "_w),
     .sure = []() -> Tri { return InList(Right(S(SI + 2), 3), " sta stä "_w); }, .reads = {SourceAt(2)}, .tries = {Case()}},
    // E21: "-ytosta": the stem in -to.
    {RULE_ROW("E21"), .test = Last(6, " ytosta ytöstä "_w), .sure = []() -> Tri { return TI > 1; }, .tries = {L(4, "to")}},
    // E22: "Helsingistä" -- "from".
    {RULE_ROW("E22"), .test = Last(3, " sta stä "_w), .sure = []() -> Tri { return TI > 1; }, .body = ElativeByNeighbours},
    // E23: "lähti kaupallista"... "-ista" after a verb: the adjective in -nen.
    {RULE_ROW("E23"), .test = Last(4, " ista istä "_w), .codes = "03", .tries = {L(3, "nen")}},
    // E24: "suomalaista" -- the adjective; "-laista" a resident.
    {RULE_ROW("E24"), .test = Last(6, " llista llistä laista läistä "_w), .body = Resident},
    // E25: "kirjan kirkkaa"... "-kkaa" after a noun.
    {RULE_ROW("E25"), .test = Last(4, " kkaa kkää "_w), .sure = []() -> Tri { return TI > 1 && PreviousWordClass < 3; },
     .tries = {L(1).When([]() -> Tri { return gen(TI - 1) > 0 || CodesEndWith("0301"); }), L(3, "ata")}},
    // E26: "-vaimia": plural of a word in -vain.
    {RULE_ROW("E26"), .test = Last(6, " vaimia väimiä "_w), .tries = {L(3, "n")}, .then = {Plural()}},
    // E27: "-ken": a genitive ("reken").
    {RULE_ROW("E27"), .test = Last(3, " ken "), .tries = {L(2, "ke"), L(2, "i")}, .then = {Genitive()}},
    // E28: "-nnon": a genitive of a word in -nto.
    {RULE_ROW("E28"), .test = Last(4, " nnon nnön "_w), .tries = {L(3, "to")}, .then = {Genitive()}},
    // E29: "suomalaisen" -- a genitive.
    {RULE_ROW("E29"), .test = Last(5, " aisen äisen "_w), .tries = {L(3, "nen")}, .then = {Genitive()}},
    // E30: "naiset" -- plural.
    {RULE_ROW("E30"), .test = Last(3, " set "), .tries = {L(2, "i"), L(3, "nen")}, .then = {Plural()}},
    // E31: "-koi": the past.
    {RULE_ROW("E31"), .test = Last(3, " koi köi "_w), .tries = {L(1, "a")}, .then = {SetTense(1)}},
    // E32: "-doin": plural genitive of a word in -to.
    {RULE_ROW("E32"), .test = Last(4, " doin döin "_w), .tries = {L(4, "to")}, .then = {Plural(), Genitive()}},
    // E33: "-tunut": the perfect.
    {RULE_ROW("E33"), .test = Last(5, " tunut tynyt "), .tries = {L(4, "aa")}, .then = {SetTense(2)}},
    // E34: "taloihinsa"... "-iinsa": "to" the plural.
    {RULE_ROW("E34"), .test = Last(5, " iinsa iinsä "_w), .tries = {L(5, "a")}, .then = {Plural(), Pending("to")}},
    // E35: "seuraavat asiat" -- "following".
    {RULE_ROW("E35"), .test = Word("seuraavat"),
     .sure = []() -> Tri { return Right(S(SI + 2), 1) == "t" && PluralSubject == 0; }, .reads = {SourceAt(2)}, .accept = Anyway(),
     .then = {NewWord("following"), SetClass(5), Plural()}},
    // E36: "-diin": "to".
    {RULE_ROW("E36"), .test = Last(4, " diin "), .tries = {L(2)}, .then = {Pending("to")}},
    // E37: "-sateen": a genitive of a word in -sade.
    {RULE_ROW("E37"), .test = Last(6, " sateen "), .tries = {L(4, "de")}, .then = {Genitive()}},
    // E38: "-lut": plural.
    {RULE_ROW("E38"), .test = Last(3, " lut lyt "), .tries = {L(1)}, .then = {Plural()}},
    // E39: "tulleiden"... "-iden": a genitive participle.
    {RULE_ROW("E39"), .test = Last(4, " iden "), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {SetTense(3), Genitive()}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockE(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage05
