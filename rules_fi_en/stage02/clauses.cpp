// Second stage, the main rule list, rules 1 to 25: "when" clauses made
// "after" clauses, participle clauses at the start of a sentence, the
// do-support of held-back verbs, "of" after quantity nouns, perfect
// auxiliaries, possession with the adessive ("minulla on" gives "I has"
// and then "I have"), coordinated nouns, fixed verb glosses, negated
// passives and perfect participles.
//
// Rules 26 to 48 follow in phrases_pronouns.cpp, 49 to 85 in
// held_back_verbs.cpp.
#include "english/place_nouns.h"
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.clauses"

namespace parlento::stage02 {
namespace {

// Quantity nouns that take "of" before a noun two words on.
const Text kQuantityNouns =
    " bit dozens series couple millions hundreds thousands amount rest remainder part some majority piece group "
    "handful cupful tankful full ";

// 12a: an adessive with an owner's suffix ("veljell\xE4ni").
const Text kAdessiveOwnerEndings = " llani ll\xE4ni llasi ll\xE4si llaan ll\xE4\xE4n ";

// 11, 12: the form of "olla" k source slots on, after an adessive owner.
struct PossessionRow {
  const char* verb;
  const char* english;
};
const PossessionRow kPossessionRows[] = {
    {"on", " has"},
    {"ei ole", " does not have"},
    {"ei oli", " did not have"},
    {"eivät ole"_cp, " do not have"},
};

bool AdessivePossession(core::RuleSite& site, int k) {
  Num& SI = SourceIndex;
  // (Only "on", "with" or a pending phrase can be in the list.)
  const bool may_hold = PendingIs("on") || PendingIs("with") || PendingWord.str().find(' ') != std::string::npos;
  if (!core::FireGated(site, may_hold, [&] {
        return PendingWord != "" && InList(PendingWord, " on with ") &&
               InList(Right(CasedSourceWord, 3), " lla llä "_cp) && WordHandled > 0;
      })) {
    return kGoOn;
  }
  // 11a: a place or a time owns nothing: "Kadulla on auto." is "There is a
  //      car in the street.", not "Street has a car.".
  if (RULE("11a", Tri(PlaceNotOwner(Tr(0).get())))) return kGoOn;
  // 12a: an adjective is no owner of its own when the word skipped is its
  //      adessive noun: "Pienell\xE4 pojalla on pallo." gives "The small boy has
  //      a ball", not "Small has".
  // 12b: the word skipped is never a number: "Talolla 6 on ikkunaa." lost
  //      its "6" ("House has a window"); the sentence is left to the other
  //      rules, which keep it.
  if (k == 4 && RULE("12b", Tri(Sr(2).get().bad() || Sr(2).get().str().find_first_of("0123456789") != std::string::npos))) {
    return kGoOn;
  }
  if (k == 4) {
    bool owned = false;
    for (const PossessionRow& r : kPossessionRows) owned = owned || (Sr(k) == r.verb).is_true();
    if (owned && RULE("12a", Tri(SavedWordClass == 5 && (EndsInOneOf(Sr(2), " lla ll\xE4 ", 3) ||
                                                         EndsInOneOf(Sr(2), kAdessiveOwnerEndings, 5)).is_true()))) {
      WordClass = 5;
      return kGoOn;
    }
  }
  for (const PossessionRow& r : kPossessionRows) {
    if (Sr(k) == r.verb) {
      Tr(0) = Tr(0) + r.english;
      SI = SI + k;
      PendingWord = "";
    }
  }
  if (PendingWord == "") return kLeave;
  return kGoOn;
}

// 14 to 16: "talo ja auto": the noun after the conjunction joins the
// first noun's slot.
bool JoinCoordinatedNoun(int drop) {
  Num& TI = TargetIndex;
  ApplySourceCapitalisation();
  Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
  TI = TI - 4;
  if (drop == 2) {
    DropCodes();
  } else {
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "01";
  }
  return kLeave;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunClausesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num n;

  // 1: "when reading" after a noun: "after reading".
  if (GATED(slots.Misses(0) || CodesEnd("01"), "1", CodesEndWith("01") && BeginsWith(Tr(0), "when ") && Right(Tr(0), 3) == "ing")) {
    Tr(0) = Replace(Tr(0), "when ", "after ");
    WordClass = 81;
  }
  // 2: a noun and a verb, then a noun before punctuation: a clause.
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("")), "2", ClassHistory == "0103" && PendingWord == "" && G(0) == 0 && Sr(1) != " " && WordClass < 3)) {
    BuildParticipleClause(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 3: a noun, a verb and a noun, then a noun: a clause.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "3", ClassHistory == "010301" && PendingWord == "" && G(0) == 0 && WordClass < 3)) {
    BuildParticipleClause(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 4: "does" while its main verb is held back: a verb.
  if (GATED(slots.Misses(0) || ClassIs(3), "4", InList(Tr(0), " do does did ") && DeferredVerb != "" && WordClass == 3)) return Finish("03");
  // 5: "Tekeekö Matti työtä?": "does" agrees with the subject.
  STEP("5");
  AgreeDoAuxiliary(WordDoneFlag);
  if (WordDoneFlag > 0) return kLeave;
  // 6: "to be going" before a prepositional noun is absorbed.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3) &&
      RULE("6", BeginsWith(Tr(-2), "to be ") && Right(Tr(-2), 3) == "ing")) {
    SetCodeR(-2, "88");
  }
  // 7: "osa kaupungin asukkaista": "part of" two words back.
  GATE(slots.Misses(0) || (ClassBelow(3) && NumBelow(PreviousWordClass, 3) && PendingIs("")))
  if (Holds(G(0) == 0 && PendingWord == "" && TI > 4 && WordClass < 3 && PreviousWordClass < 3) &&
      RULE("7", LCaseIn(Tr(-4), kQuantityNouns))) {
    Tr(-4) = Tr(-4) + " of";
  }
  // 8: "pari hyvää ystävää": "couple of" two words back.
  GATE(slots.Misses(0) || (ClassBelow(3) && NumIs(PreviousWordClass, 5) && PendingIs("")))
  if (Holds(G(0) == 0 && PendingWord == "" && TI > 4 && WordClass < 3 && PreviousWordClass == 5) &&
      RULE("8", LCaseIn(Tr(-4), kQuantityNouns))) {
    Tr(-4) = Tr(-4) + " of";
  }
  // 9: a hyphenated word written at an even slot moves to the odd one.
  if (GATED(TargetIndex.bad() || TextHoldsChar(CasedSourceWord, '-'), "9", Contains(CasedSourceWord, "-") && !IsOdd(TI))) {
    TI = TI - 1;
    Tr(0) = Tr(1);
  }
  // 10: "he is going" before a perfect participle: "he has going".
  if (Is(WordClass, 3) && GATED(slots.SourceMisses(1) || ClassIs(3), "10", Sr(1) == " " && TI > 2 && WordClass == 3 && Tense > 1)) {
    Tr(-2) = Replace(Tr(-2), " am ", " have ");
    Tr(-2) = Replace(Tr(-2), " are ", " have ");
    Tr(-2) = Replace(Tr(-2), " is ", " has ");
    Tr(-2) = Replace(Tr(-2), " was ", " had ");
    Tr(-2) = Replace(Tr(-2), " were ", " had ");
  }
  // 11: "Matilla on": "Matti has".
  if (AdessivePossession(PARLENTO_SITE("11"), 2)) return kLeave;
  // 12: "Matilla myös on": "Matti has", the word between skipped.
  if (AdessivePossession(PARLENTO_SITE("12"), 4)) return kLeave;
  // 13: "ja" after a noun: "and", absorbed.
  if (GATED(slots.Misses(0) || CodesEnd("01"), "13", CodesEndWith("01") && InList(Tr(0), " and or "))) return Finish("88");
  // 14: "talo ja auto": "house and car" in one slot.
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0188")))
  if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("14", InList(Tr(-2), " and or "))) {
    return JoinCoordinatedNoun(2);
  }
  // 15: "in the house and" then "autossa": "in the house and car".
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0188"))
  if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord != "")) {
    n = Len(PendingWord) + 1;
    if (RULE("15", InList(Tr(-2), " and or ") && Left(Tr(-4), n) == PendingWord + " ")) return JoinCoordinatedNoun(4);
  }
  // 16: "talon ja auton": two genitives joined.
  GATE(ClassBelow(3) && PendingIs("") && CodesEnd("0188"))
  if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord == "") &&
      RULE("16", G(0).get() == G(-4).get() && InList(Tr(-2), " and or "))) {
    return JoinCoordinatedNoun(4);
  }
  // 17: "kannattaa mennä": "is worth" before the verb.
  GATE(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("03")))
  if (Holds(CodesEndWith("03") && Sr(0) == LookedUpForm && WordClass == 3) && RULE("17", Sr(-2) == "kannattaa")) {
    Tr(-2) = "is worth";
  }
  // 18: a base-form verb after "which": a verb.
  GATE(ClassIs(3))
  if (Holds(HistoryLacksNegation() && CasedSourceWord == LookedUpForm && TI > 2 && WordClass == 3) &&
      RULE("18", Tr(-2) == "which")) {
    return Finish("03");
  }
  // 19: "vei": "took", a simple past.
  if (GATED(slots.Misses(0) || (SourceIs("vei") && slots.WordIs("took")), "19", CasedSourceWord == "vei" && Tr(0) == "took")) return FinishTagged("03", "pt");
  // 20: "paloi": "burnt", a simple past.
  if (GATED(slots.Misses(0) || (SourceIs("paloi") && slots.WordIs("burnt")), "20", CasedSourceWord == "paloi" && Tr(0) == "burnt")) return FinishTagged("03", "pt");
  // 21: "vaikkei": "even though", then "no" in a slot of its own.
  if (GATED(slots.WordIs("even though does not"), "21", Tr(0) == "even though does not")) {
    Tr(0) = "even though";
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "no";
    return Finish("8878");
  }
  // (Searched only for a verb: rules 22-25 read them.)
  if (Is(WordClass, 3)) NegationPosition = WholeNegationPosition();
  // 22: "ei kirjoiteta": "is not written".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 2), "22", NegationPosition > 0 && WordClass == 3 && Tense == 2 &&
                                         InList(Right(CasedSourceWord, 2), " ta tä "_cp) &&
                                         CasedSourceWord != LookedUpForm)) {
    MakePastForm();
    Tr(0) = "is not " + Tr(0);
    T(NegationPosition) = "";
    SetCode(NegationPosition, "88");
    return Finish("03");
  }
  // 23: "eivät ole" glossed "be ...": "are not ...".
  if (Is(WordClass, 3) && GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("")), "23", NegationPosition > 0 && WordClass == 3 && Tense == 0 && PendingWord == "" &&
                                         BeginsWith(Tr(0), "be "))) {
    Tr(0) = Replace(Tr(0), "be ", "are not ");
    T(NegationPosition) = "";
    SetCode(NegationPosition, "88");
    return Finish("03");
  }
  if (Is(WordClass, 3)) AuxiliaryPosition = FirstCodePosition("95");
  // 24: "hän tullut": "he has come", no auxiliary in the sentence.
  if (Is(WordClass, 3) && GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("")), "24", AuxiliaryPosition == 0 && NegationPosition == 0 && WordClass == 3 &&
                                         Tense == 2 && PendingWord == "" && G(0) == 0 &&
                                         InList(Right(CasedSourceWord, 2), " ut yt et "))) {
    if (TI > 2 && BeginsWith(Tr(-2), "is ")) Tr(-2) = Replace(Tr(-2), "is ", "has ");
    if (TI > 4 && BeginsWith(Tr(-4), "is ")) Tr(-4) = Replace(Tr(-4), "is ", "has ");
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  // 25: "on tullut": "has come"; "ovat tulleet" gives "have".
  if (Is(WordClass, 3) && GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("")), "25", AuxiliaryPosition != 0 && NegationPosition == 0 && WordClass == 3 &&
                                         Tense == 2 && PendingWord == "" && G(0) == 0 &&
                                         InList(Right(Sr(0), 2), " ut yt et "))) {
    if (T(AuxiliaryPosition) == "is" && Right(CasedSourceWord, 2) == "et") T(AuxiliaryPosition) = "have";
    if (T(AuxiliaryPosition) == "is" && Right(CasedSourceWord, 2) != "et") T(AuxiliaryPosition) = "has";
    if (BeginsWith(Tr(0), "be ")) {
      Tr(0) = Replace(Tr(0), "be ", "been ");
    } else {
      MakePastForm();
    }
    return FinishTagged("03", "pp");
  }
  return kGoOn;
}
bool RunClauses() { return PARLENTO_RUN_BLOCK(RunClausesBody); }

}  // namespace parlento::stage02
