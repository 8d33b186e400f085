// Stage 6, block H: genitives and genitive plurals, essives ("as"), the
// clitic -kin ("also", "would also", "also as"), possessive suffixes on
// local cases ("from our", "from your", "in your", "to your"), verbs in -oi
// (past or plural by the next word), possessive partitives (an -iaan word
// joins an adjective in -ia before it), -vaksi participles ("to be",
// "for"), -massaan ("in"), polite imperatives ("please"), illative plurals,
// conditionals in -kaistaisi ("would") and the past in -kui.
#include "finnish/analysis/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento::analysis::stage06 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// H13: "kokoi" before a word in -n -- the past; else plural.
void PastOrPlural() {
  if (EndsWith(S(SI + 2), "n")) {
    Tense = 1;
  } else {
    PluralFlag = 1;
  }
}

// H15: "talo näyttää valmistuvaksi" -- "to be" ...; after a preposition or
// a genitive, "for".
Outcome TranslativeParticiple() {
  LookUp(5, "a");
  if (Found()) {
    if (WordClass == 3) {
      PendingWord = "to be";
      Tense = 2;
      return kEnd;
    }
    TakeBack();
  }
  if (!Try({L(3)})) return kGoOn;
  if (tag(TI - 2) != "pr" && gen(TI - 2) == 0) {
    if (Left(T(TI), 6) != "to be ") T(TI) = "to be " + T(TI);
    WordClass = 9;
    return kEnd;
  }
  PendingWord = "for";
  return kEnd;
}

// H18: "kodeni"... "-meni" "my", "-mesi" "your".
void MyOrYour() { PendingWord = Right(CurrentWord, 2) == "ni" ? "my" : "your"; }

// H26: "-sia": an adjective or a noun, plural.
Tri AdjectiveOrNoun() { return WordClass < 3 || WordClass == 5; }

// H33: "punaisia kenkiään" -- "his red shoes" in one slot.
Outcome PossessivePartitive() {
  if (!Try({L(3)})) return kGoOn;
  if (TI > 2 && EndingIn(S(SI - 2), 2, Text(" ia i\xE4 ")) && CodesEndWith("05")) {
    T(TI - 2) = T(TI - 2) + S(SI - 1) + T(TI);
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
    TI = TI - 2;
    SetTag(TI, "  ");
    gen(TI) = 0;
  }
  PendingWord = SubjectPossessive;
  PluralFlag = 1;
  return kEnd;
}

constexpr Row kRows[] = {
    // H1: "-oisten": a genitive.
    {RULE_ROW("H1"), .test = Last(6, " oisten öisten "_w), .tries = {L(4, "nen")}, .then = {Genitive()}},
    // H2: "-rsi": the verb.
    {RULE_ROW("H2"), .test = Last(3, " rsi "), .tries = {L(0, "a")}, .accept = ClassIs(3), .otherwise = kTakeBack},
    // H3: "talostamme" -- "from our" house.
    {RULE_ROW("H3"), .test = Last(6, " stamme stämme "_w), .tries = {L(6), L(6, "nen")},
     .then = {Pending("from our")}},
    // H4: "-htaan": a genitive.
    {RULE_ROW("H4"), .test = Last(5, " htaan htään "_w), .tries = {L(4, "das")}, .then = {Genitive()}},
    // H5: "-aadin": a genitive.
    {RULE_ROW("H5"), .test = Last(5, " aadin äädin "_w), .tries = {L(3, "ti")}, .then = {Genitive()}},
    // H6: "-paiden": plural genitive.
    {RULE_ROW("H6"), .test = Last(6, " paiden päiden "_w), .tries = {L(6, "vas")}, .then = {Genitive(), Plural()}},
    // H7: "suurempana"... "-pana": "as".
    {RULE_ROW("H7"), .test = Last(4, " pana pänä "_w), .tries = {L(3, "i")}, .then = {Pending("as")}},
    // H8: "tulisikin" -- "would also".
    {RULE_ROW("H8"), .test = Last(6, " isikin "), .tries = {L(6, "a")}, .then = {Pending("would also")}},
    // H9: "sanottukin" -- "also said".
    {RULE_ROW("H9"), .test = Last(6, " ttukin ttykin "), .tries = {L(7, "a"), L(7, "aa"), L(7, "taa")},
     .accept = ClassIs(3), .then = {SetTense(3), Pending("also")}, .otherwise = kTakeBack},
    // H10: "-lankin": "also".
    {RULE_ROW("H10"), .test = Last(6, " lankin länkin "_w), .tries = {L(6, "ta")}, .then = {Pending("also")}},
    // H11: "-janakin": "also as".
    {RULE_ROW("H11"), .test = Last(7, " janakin jänäkin "_w), .tries = {L(5)}, .then = {Pending("also as")}},
    // H12: "kokouksestasi" -- "from your" meeting.
    {RULE_ROW("H12"), .test = Last(8, " ksestasi ksestäsi "_w), .tries = {L(8, "s")}, .then = {Pending("from your")}},
    // H13: "kokoi" -- the past before a word in -n.
    {RULE_ROW("H13"), .test = Last(2, " oi öi "_w), .tries = {L(0, "da")}, .accept = ClassIs(3),
     .then = {Do(PastOrPlural)}, .otherwise = kTakeBack},
    // H14: "Virtasejaan"... a capitalised "-sejaan".
    {RULE_ROW("H14"), .test = Last(6, " sejaan sejään "_w),
     .sure = []() -> Tri { return Left(S(SI), 1) == UCase(Left(S(SI), 1)); }, .reads = {SourceAt(0)}, .tries = {L(5, "i")},
     .then = {PendingPossessive(), Plural()}},
    // H15: "valmistuvaksi" at the end -- "to be".
    {RULE_ROW("H15"), .test = Last(5, " vaksi väksi "_w),
     .sure =
         []() -> Tri {
           return PreviousPendingWord == "" && TI > 1 && PreviousWordClass < 3 && SI + 2 >= SourceTokenCount;
         },
     .body = TranslativeParticiple},
    // H16: "tekemässään" -- "in" + the participle.
    {RULE_ROW("H16"), .test = Last(7, " massaan mässään "_w), .tries = {V(1, 7)},
     .then = {Past(2), SetClass(5), Prefix("in ")}},
    // H17: "tulethan" -- "please come".
    {RULE_ROW("H17"), .test = Last(5, " athan äthän "_w), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {Prefix("please "), SetClass(9)}, .otherwise = kTakeBack},
    // H18: "-meni": "my".
    {RULE_ROW("H18"), .test = Last(4, " meni mesi "), .tries = {L(3, "i")}, .then = {Do(MyOrYour)}},
    // H19: "talossanne" -- "in your" house.
    {RULE_ROW("H19"), .test = Last(6, " ssanne ssänne "_w), .tries = {L(6)}, .then = {Pending("in your")}},
    // H20: "taloihin" -- "to" the houses.
    {RULE_ROW("H20"), .test = Last(5, " oihin öihin uihin yihin "_w), .tries = {L(4), L(5, "a"), L(4, "u"), L(4, "y")},
     .then = {Pending("to"), Plural()}},
    // H21: "-nnut": the perfect.
    {RULE_ROW("H21"), .test = Last(4, " nnut nnyt "), .tries = {L(4, "ta")}, .accept = ClassIs(3),
     .then = {SetTense(2)}, .otherwise = kTakeBack},
    // H22: "-tavan": a genitive.
    {RULE_ROW("H22"), .test = Last(5, " tavan tävän "_w), .tries = {L(1)}, .then = {Genitive()}},
    // H23: "-uillenne": "to your" plural.
    {RULE_ROW("H23"), .test = Last(8, " uillenne "), .tries = {L(7)}, .then = {Plural(), Pending("to your")}},
    // H24: "-ton": a genitive.
    {RULE_ROW("H24"), .test = Last(3, " ton tön "_w), .tries = {L(2, "to"), L(2, "tö"_w)}, .then = {Genitive()}},
    // H25: "tavoin"... "-voin": "I" + the past.
    {RULE_ROW("H25"), .test = Last(4, " voin vöin "_w), .tries = {L(3, "ata")}, .accept = ClassIs(3),
     .then = {SetTense(1), Pending("I")}, .otherwise = kTakeBack},
    // H26: "-sia": plural.
    {RULE_ROW("H26"), .test = Last(3, " sia siä "_w), .tries = {L(2, "a")}, .accept = FoundAnd(AdjectiveOrNoun),
     .then = {Plural()}, .otherwise = kTakeBack},
    // H27: "-vina": "as".
    {RULE_ROW("H27"), .test = Last(4, " vina vinä "_w), .tries = {L(3, "a")}, .accept = ClassIs(5),
     .then = {Pending("as")}, .otherwise = kTakeBack},
    // H28: "-lisesta": "from".
    {RULE_ROW("H28"), .test = Last(7, " lisesta lisestä "_w), .tries = {L(6, "linen")}, .accept = ClassIs(5),
     .then = {Pending("from")}, .otherwise = kTakeBack},
    // H29: "-jia": plural.
    {RULE_ROW("H29"), .test = Last(3, " jia jiä "_w), .tries = {L(2, "a")}, .then = {Plural()}},
    // H30: "-kaistaisi": "would".
    {RULE_ROW("H30"), .test = Last(9, " kaistaisi käistäisi "_w), .tries = {L(9, "gaistaa")},
     .then = {Pending("would")}},
    // H31: "radioista" -- "from" the plural.
    {RULE_ROW("H31"), .test = Last(6, " ioista iöistä "_w), .tries = {L(4)}, .then = {Pending("from"), Plural()}},
    // H32: "-stoi": the verb in -stoida.
    {RULE_ROW("H32"), .test = Last(4, " stoi stöi "_w), .tries = {L(0, "da")}},
    // H33: "punaisia kenkiään" -- "his red shoes".
    {RULE_ROW("H33"), .test = Last(4, " iaan iään "_w), .body = PossessivePartitive},
    // H34: "kolme kirjaa" -- plural after a numeral.
    {RULE_ROW("H34"), .test = Last(2, " aa ää "_w), .codes = "01", .inner = []() -> Tri { return tag(TI - 1) == "Nu"; },
     .tries = {L(1)}, .then = {Plural()}},
    // H35: "-kui": the past.
    {RULE_ROW("H35"), .test = Last(3, " kui kyi "), .tries = {L(1, "a")}, .then = {SetTense(1)}},
};

}  // namespace

const RuleTable kBlockH(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage06
