// Stage 6, block F: agent and passive participles made English past
// participles ("your ... from", "as", "to have"), three single words,
// genitive and plural stems, the instructive after an adjective ("with a"),
// the conditional "would", the inessive of the third infinitive (-ing), a
// stop for words in -nut, and plural nominatives and second-person verbs in
// -t ("you").
#include "finnish/analysis/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento::analysis::stage06 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// F17: "tehneen" -- "to have done"; opening a sentence, the participle as an
// adjective.
void PerfectParticiple() {
  Tense = 2;
  g_analysis_calls.make_past_form();
  if (SI == 1) {
    gen(TI) = 1;
    WordClass = 5;
    Tense = 0;
    return;
  }
  T(TI) = "to have " + T(TI);
  WordClass = 8;
  Tense = 0;
}

// F31: "talot" -- houses; "tulet" -- "you" come.
Outcome EndingT() {
  LookUp(1);
  if (!Found() && Right(CurrentWord, 3) == "dot") LookUp(3, "to");
  if (!Found() && Right(CurrentWord, 3) == "nat") LookUp(3, "ta");
  if (!Found()) {
    // "kaupat" -- the third-last letter doubled: "kauppa". (A word of one or
    // two letters has no letters to double: nothing is looked up.)
    Num cut = 2;
    Text tail = Mid(CurrentWord, Len(CurrentWord) - 2, 2);
    if (Len(CurrentWord) > 2) g_analysis_calls.look_up_word(cut, tail);
  }
  if (Found()) {
    if (WordClass != 3) {
      PluralFlag = 1;
      PendingWord = "";
      return kEnd;
    }
    TakeBack();
  }
  LookUp(1, "a");
  if (Found()) {
    if (WordClass == 3) {
      PendingWord = "you";
      return kEnd;
    }
    TakeBack();
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // F1: "tekemästänne" -- "from your made".
    {RULE_ROW("F1"), .test = Last(8, " mastanne mästänne "_w), .tries = {L(8), L(8, "a"), L(9, "ta")},
     .accept = ClassIs(3), .then = {Past(2), SetClass(5), Pending("from"), Prefix("your ")}, .otherwise = kTakeBack},
    // F2: "tekemänä" -- "as made"; a word of another class stays.
    {RULE_ROW("F2"), .test = Last(4, " mana mänä "_w), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {Past(2), SetClass(5), Pending("as")}},
    // F3: "pantu" -- "put".
    {RULE_ROW("F3"), .test = Word("pantu"), .tries = {L(2, "na")}, .then = {SetTense(3)}},
    // F4: "vihittiin" -- "were married".
    {RULE_ROW("F4"), .test = Word("vihittiin"), .tries = {L(3, "ää"_w)}, .then = {SetTense(2)}},
    // F5: "rikkeistä" -- "from" the offences.
    {RULE_ROW("F5"), .test = Word("rikkeistä"_w), .tries = {L(6, "e")}, .then = {Pending("from"), Plural()}},
    // F6: "-hdin": the word in -hti.
    {RULE_ROW("F6"), .test = Last(4, " hdin "), .tries = {L(3, "ti")}},
    // F7: "-jettiin": "was".
    {RULE_ROW("F7"), .test = Is(7, "jettiin"), .tries = {L(3, "aa")}, .then = {Pending("was"), SetTense(2)}},
    // F8: "kauniin äänin"... after an adjective: "with a".
    {RULE_ROW("F8"), .test = Last(3, " oin öin "_w), .codes = "05", .tries = {L(3), L(3, "a")},
     .then = {Pending("with a")}},
    // F9: "-aa" after a genitive noun.
    {RULE_ROW("F9"), .test = Last(2, " aa ää "_w), .codes = "01", .inner = []() -> Tri { return gen(TI - 1) > 0; },
     .tries = {L(1)}},
    // F10: "-sten": a genitive of a word in -set.
    {RULE_ROW("F10"), .test = Last(4, " sten "), .tries = {L(3, "et")}, .then = {Genitive()}},
    // F11: "-aa" after a verb.
    {RULE_ROW("F11"), .test = Last(2, " aa ää "_w), .codes = "03", .tries = {L(1)}},
    // F12: "rakennettujen" -- the built, plural genitive.
    {RULE_ROW("F12"), .test = Last(8, " tettujen "), .tries = {L(7, "taa")},
     .then = {Past(2), SetClass(5), Genitive(), Plural()}},
    // F13: "-lloista": "from" the plural.
    {RULE_ROW("F13"), .test = Last(7, " lloista llöistä "_w), .tries = {L(6, "to")},
     .then = {Plural(), Pending("from")}},
    // F14: "3 suomalaista" -- plural.
    {RULE_ROW("F14"), .test = Last(6, " laista läistä "_w), .sure = []() -> Tri { return TI > 2; },
     .inner = []() -> Tri { return Val(T(TI - 1)) > 0; }, .tries = {L(3, "nen")}, .then = {Plural()}},
    // F15: "Suomalaista" opening a sentence -- plural.
    {RULE_ROW("F15"), .test = Last(6, " laista läistä "_w), .sure = []() -> Tri { return TI == 0; },
     .tries = {L(3, "nen")}, .then = {Plural()}},
    // F16: "-kaita": plural.
    {RULE_ROW("F16"), .test = Last(5, " kaita käitä "_w), .tries = {L(3, "a")}, .then = {Plural()}},
    // F17: "tehneen" -- "to have done".
    {RULE_ROW("F17"), .test = Last(5, " nneen uneen yneen ineen aneen äneen "_w),
     .tries = {L(4, "a"), L(4, "da"), L(5, "ta")}, .accept = ClassIs(3), .then = {Do(PerfectParticiple)},
     .otherwise = kTakeBack},
    // F18: "-teena": "as".
    {RULE_ROW("F18"), .test = Last(5, " teena teenä "_w), .tries = {L(5, "de")}, .then = {Pending("as")}},
    // F19: "-ksia": plural.
    {RULE_ROW("F19"), .test = Last(4, " ksia ksiä "_w), .tries = {L(4, "s")}, .then = {Plural()}},
    // F20: "talosta on" -- the word before a form of "olla".
    {RULE_ROW("F20"), .test = Last(3, " sta stä "_w),
     .sure = []() -> Tri { return InList(S(SI + 2), " on ovat oli olla ole "); }, .reads = {SourceAt(2)}, .tries = {L(2)}},
    // F21: "-sten": plural genitive of a word in -nen.
    {RULE_ROW("F21"), .test = Last(4, " sten "), .tries = {L(4, "nen")}, .then = {Plural(), Genitive()}},
    // F22: "-iset": plural.
    {RULE_ROW("F22"), .test = Last(4, " iset "), .tries = {L(3, "nen")}, .then = {Plural()}},
    // F23: "-tonta": the word.
    {RULE_ROW("F23"), .test = Last(5, " tonta töntä "_w), .tries = {L(2)}},
    // F24: "-tein": plural genitive.
    {RULE_ROW("F24"), .test = Last(4, " tein "), .tries = {L(3, "a")}, .then = {Genitive(), Plural()}},
    // F25: "tulleiden" -- a genitive participle.
    {RULE_ROW("F25"), .test = Last(6, " neiden "), .tries = {L(6, "a")}, .accept = ClassIs(3),
     .then = {SetTense(3), Genitive()}, .otherwise = kTakeBack},
    // F26: "-aisen": a genitive.
    {RULE_ROW("F26"), .test = Last(5, " aisen äisen "_w), .tries = {L(3, "nen")}, .then = {Genitive()}},
    // F27: "-aisia": plural.
    {RULE_ROW("F27"), .test = Last(5, " aisia äisiä "_w), .tries = {L(3, "nen")}, .then = {Plural()}},
    // F28: "-aisivat": "would".
    {RULE_ROW("F28"), .test = Last(7, " aisivat äisivät "_w), .tries = {L(6, "ada")}, .then = {Pending("would")}},
    // F29: "lukemassa" -- -ing.
    {RULE_ROW("F29"), .test = Last(5, " massa mässä "_w), .tries = {L(5, "a")}, .accept = ClassIs(3),
     .then = {IngFlag(1)}, .otherwise = kTakeBack},
    // F30: words in -nut that no rule before recognised end here unrecognised.
    {RULE_ROW("F30"), .test = Last(3, " nut nyt lyt lut su syt "), .accept = Anyway()},
    // F31: "talot" -- houses; "tulet" -- "you" come.
    {RULE_ROW("F31"), .test = Last(1, " t "),
     .sure = []() -> Tri { return !InList(Right(CurrentWord, 3), " vat v\xE4t "); }, .body = EndingT},
};

}  // namespace

const RuleTable kBlockF(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage06
