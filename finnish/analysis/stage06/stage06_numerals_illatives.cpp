// Stage 6, block J: partitives after a numeral, a pronoun or a quantity
// word (plural), partitive plurals, verbs in -aa after a noun subject,
// illatives ("to", or the possessive of -an), elatives ("from"),
// conditionals ("would"), -pa with "i", the past of -stua verbs ("i",
// "you"), -uaan ("after has"), participles as adjectives and genitives. The
// last block of the stage.
#include "finnish/analysis/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento::analysis::stage06 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// J1: "kolme kertaa"... "-tta" after a numeral: plural.
Outcome PartitiveTta() {
  Try({L(3), L(3, "s"), L(3, "si")});
  if (Keep(Lt(3))) return kEnd;
  if (tag(TI - 1) == "Nu") {
    if (Try({L(3, "s")})) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  return kGoOn;
}

// J3: "kaksi taloa" -- plural after a numeral; "hän saa"... after a pronoun.
Outcome PartitiveAa() {
  if (InList(T(TI - 1), " he she it ")) {
    if (Try({L(0, "da"), L(1, "ta")})) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  if (tag(TI - 1) == "Nu") {
    if (Try({L(1)})) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  return kGoOn;
}

// J6: "-teita": plural; the noun stems.
Outcome PluralTeita() {
  if (Try({L(3), L(5, "re"), L(5, "e")})) {
    PluralFlag = 1;
    return kEnd;
  }
  if (Try({N(4, 0)})) return kEnd;
  return kGoOn;
}

// J7: "Helsinkiin"... "kirjaan" -- "to"; "kirjaansa"-like -- the subject's.
Outcome IllativeOrPossessive() {
  // (At the first word there is no adverb before to read.)
  Tri after_adverb = false;
  if (SI > 2) after_adverb = Right(S(SI - 2), 5) == "sesti";
  Tri illative = Left(S(SI), 1) == UCase(Left(S(SI), 1)) || after_adverb || Right(CurrentWord, 7) == "kirjaan" ||
                 Right(CurrentWord, 7) == "pohjaan" || Right(CurrentWord, 9) == "armeijaan";
  if (illative) {
    if (Try({L(2)})) {
      PendingWord = "to";
      return kEnd;
    }
  }
  if (!Found()) {
    if (Try({N(4, 2)})) {
      PendingWord = SubjectPossessive;
      return kEnd;
    }
  }
  return kGoOn;
}

// J24: "kuukausiin"... "-hin": "to" the plural; a month stays singular.
void CalendarSingular() {
  if (InList(T(TI), CalendarWords)) PluralFlag = 0;
}

// J29: "tultuaan" -- "after has come"; a possessive before it goes.
void AfterHas() {
  PendingWord = "";
  Tense = 2;
  g_analysis_calls.make_past_form();
  Tense = 0;
  T(TI) = "after has " + T(TI);
  if (CodesEndWith("98")) T(TI - 2) = "";
  WordClass = 81;
}

// J21: the previous source word does not end in -a.
Tri PreviousNotInA() { return Right(S(SI - 2), 1) != "a" && Right(S(SI - 2), 1) != "\xE4"; }

constexpr Row kRows[] = {
    // J1: "kolme kertaa" -- plural after a numeral.
    {RULE_ROW("J1"), .test = Last(3, " tta ttä "_w), .sure = []() -> Tri { return TI > 1; }, .body = PartitiveTta},
    // J2: "-aista": the adjective.
    {RULE_ROW("J2"), .test = Last(5, " aista äistä "_w), .tries = {L(3, "nen")}},
    // J3: "kaksi taloa" -- plural.
    {RULE_ROW("J3"), .test = Last(2, " aa ää "_w), .sure = []() -> Tri { return TI > 1; }, .body = PartitiveAa},
    // J4: "suurimpia" -- plural.
    {RULE_ROW("J4"), .test = Last(5, " impia impiä "_w), .tries = {L(1), L(5, "a")}, .accept = ClassIs(5),
     .then = {Plural()}, .otherwise = kTakeBack},
    // J5: "-pia": plural.
    {RULE_ROW("J5"), .test = Last(3, " pia piä "_w), .tries = {L(2, "a")}, .then = {Plural()}},
    // J6: "-teita": plural.
    {RULE_ROW("J6"), .test = Last(5, " teita teitä "_w), .body = PluralTeita},
    // J7: "kirjaan" -- "to" the book.
    {RULE_ROW("J7"), .test = Last(4, " jaan jään "_w), .body = IllativeOrPossessive},
    // J8: "-kiin": "to".
    {RULE_ROW("J8"), .test = Last(4, " kiin "), .tries = {L(2)}, .then = {Pending("to")}},
    // J9: "-oiten": plural.
    {RULE_ROW("J9"), .test = Last(5, " oiten öiten "_w), .tries = {L(3, "n"), L(3, "nmpi")}, .then = {Plural()}},
    // J10: "-dat": plural.
    {RULE_ROW("J10"), .test = Last(3, " dat dät "_w), .tries = {L(3, "ta")}, .then = {Plural()}},
    // J11: "-sta" after a word of class 95.
    {RULE_ROW("J11"), .test = Last(3, " sta stä "_w), .codes = "95", .tries = {L(2)}},
    // J12: "from ... suuresta" after a noun with a pending word.
    {RULE_ROW("J12"), .test = Last(3, " sta stä "_w), .codes = "01",
     .sure = []() -> Tri { return PreviousPendingWord != ""; }, .tries = {L(3)}, .accept = ClassIs(5),
     .then = {Pending("from")}, .otherwise = kTakeBack},
    // J13: "-iaa": plural.
    {RULE_ROW("J13"), .test = Last(3, " iaa iää "_w), .tries = {L(2, "ta")}, .then = {Plural()}},
    // J14: "rajattomassa" kind "-mattomassa": "in".
    {RULE_ROW("J14"), .test = Last(10, " mattomassa mättömässä "_w), .tries = {L(7, "on")}, .then = {Pending("in")}},
    // J15: "poika lisää" -- "adds".
    {RULE_ROW("J15"), .test = Word("lisää"_w), .codes = "01", .tries = {L(1, "ta")}, .then = {Plural()}},
    // J16: "poika osaa" -- the verb after its subject.
    {RULE_ROW("J16"), .test = Last(2, " aa ää "_w), .codes = "01",
     .inner = []() -> Tri { return LCase(S(SI - 2)) == PreviousLookedUpForm; }, .tries = {V(1, 0)}},
    // J17: "-aa": the noun stems.
    {RULE_ROW("J17"), .test = Last(2, " aa ää "_w), .tries = {N(7, 0)}},
    // J18: "-aisia": plural.
    {RULE_ROW("J18"), .test = Last(5, " aisia äisiä "_w), .tries = {L(3, "nen")}, .then = {Plural()}},
    // J19: "-tut": plural.
    {RULE_ROW("J19"), .test = Last(3, " tut tyt "), .tries = {L(2, "tu"), L(2, "ty")}, .then = {Plural()}},
    // J20: "-lisi": "would".
    {RULE_ROW("J20"), .test = Last(4, " lisi "), .tries = {L(6, "ella")}, .then = {Pending("would")}},
    // J21: "isät osaa"... the verb after a noun not in -a.
    {RULE_ROW("J21"), .test = Last(2, " aa ää "_w), .codes = "01",
     .inner = []() -> Tri { return tag(TI - 1) != "Nu" && gen(TI - 1) == 0 && PreviousNotInA(); }, .tries = {V(1, 0)}},
    // J22: "pystyin"... "-stuin": "i" + the past.
    {RULE_ROW("J22"), .test = Last(5, " stuin "), .tries = {L(2, "a")}, .then = {Pending("i"), SetTense(1)}},
    // J23: "-stuit": "you" + the past.
    {RULE_ROW("J23"), .test = Last(5, " stuit "), .tries = {L(2, "a")}, .then = {Pending("you"), SetTense(1)}},
    // J24: "-hin": "to" the plural.
    {RULE_ROW("J24"), .test = Last(3, " hin "), .tries = {L(3)},
     .then = {Pending("to"), Plural(), Do(CalendarSingular)}},
    // J25: "-lisi": "would", by the verb stems.
    {RULE_ROW("J25"), .test = Last(4, " lisi "), .tries = {V(3, 0)}, .accept = ClassIs(3), .otherwise = kTakeBack},
    // J26: "suomalaiseen" -- "to".
    {RULE_ROW("J26"), .test = Last(6, " aiseen äiseen "_w), .tries = {L(4, "nen")}, .then = {Pending("to")}},
    // J27: "-mpiin": "to".
    {RULE_ROW("J27"), .test = Last(5, " mpiin "), .tries = {L(2)}, .then = {Pending("to")}},
    // J28: "-llun": the participle as an adjective.
    {RULE_ROW("J28"), .test = Last(4, " llun llyn "), .tries = {L(2, "a")}, .accept = ClassIs(3),
     .then = {Past(2), SetClass(5)}, .otherwise = kTakeBack},
    // J29: "tultuaan" -- "after has come".
    {RULE_ROW("J29"), .test = Last(4, " uaan yään "_w), .tries = {V(6, 4, "iin")}, .then = {Do(AfterHas)}},
    // J30: "-tyn": a genitive.
    {RULE_ROW("J30"), .test = Last(3, " tyn lun "), .tries = {L(1), L(3, "tu")}, .then = {Genitive()}},
    // J31: "-lenpa": "i".
    {RULE_ROW("J31"), .test = Last(5, " lenpa lenpä "_w), .tries = {L(7, "ella")}, .then = {Pending("i")}},
    // J32: "many kirja"... after "few", "many", "all": plural.
    {RULE_ROW("J32"), .test = Within(1, "a\xE4"), .sure = []() -> Tri { return TI > 1; },
     .inner = []() -> Tri { return InList(T(TI - 1), " few many all "); }, .tries = {L(1)}, .then = {Plural()}},
    // J33: "-loita": plural.
    {RULE_ROW("J33"), .test = Last(5, " loita löitä "_w), .tries = {L(3)}, .then = {Plural()}},
    // J34: "-ttua": the word.
    {RULE_ROW("J34"), .test = Last(4, " ttua ttyä "_w), .tries = {L(1)}},
};

}  // namespace

const RuleTable kBlockJ(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage06
