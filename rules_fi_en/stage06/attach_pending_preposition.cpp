// A Finnish word whose English target stands complete with the preposition
// its case ending asked for ("talossa": "in the house"): the preposition
// stays and the word is finished as a prepositional noun, or it moves into
// the slot before ("from Helsinki" + "to Turku" give "from Helsinki to
// Turku"; "kolmessa talossa": "in three houses"), or the previous slot's
// preposition is corrected on the way. The sixth stage calls it for a
// complete target of class 9, the fourth for "to be" + a translative.
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.attach"

namespace parlento {

using namespace stage06;

namespace {

// Quantifiers and degree words, uninflected, that the next noun's
// preposition goes in front of ("koko talossa": "in whole house").
constexpr const char* kQuantifiers = " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko yli ";
// Ordinals: a run of them is a modifier. ("eighth" was misspelt "eigth",
// so that one ordinal was never seen.)
constexpr const char* kOrdinals = " first second third fourth fifth sixth seventh eighth ninth tenth ";

}  // namespace

void AttachPendingPreposition(Num& done) {
  const SlotBounds slots;
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num p;
  Text tag;
  // "finish": the word keeps its slot as a prepositional noun.
  auto finish = [&done] {
    AppendCode("01");
    SetTagR(0, "pr");
    done = 1;
  };

  // 1: a word after one that took "to" keeps its own preposition:
  // "kotiin" + "kouluun" both stand as their own phrases.
  GATE(TextIs(PreviousPendingWord, "to"))
  if (Holds(PreviousPendingWord == "to") && Above(SI, 2) &&
      RULE("1", !EndsInOneOf(TypedSourceWord, " nsa ns\xE4 ", 3) && Right(Sr(-2), 1) != Right(Sr(0), 1))) {
    finish();
    return;
  }
  // 2: "from Helsinki" + "to Turku": "from Helsinki to Turku".
  if (BeginsWith(Tr(0), "to ").is_true() && Above(TI, 2) && RULE("2", BeginsWith(Tr(-2), "from "))) {
    JoinBack();
    done = 1;
    return;
  }
  // 3: only a target that begins with a preposition: "the house" returns.
  p = slots.WordBlank();
  if (RULE("3", !Contains(PrepositionList, " " + Left(Tr(0), p)) && !BeginsWith(Tr(0), "with ") &&
                    !BeginsWith(Tr(0), "as "))) {
    return;
  }
  // 4: "talolla on": the adessive before "on" or "oli" is left to the
  // possession rules, without its "with".
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || slots.WordBegins("with "), "4", BeginsWith(Tr(0), "with ") && Sr(1) == " " && InList(Sr(2), " on oli "))) {
    Tr(0) = Replace(Tr(0), "with ", "");
    PendingWord = "on";
    WordClass = 1;
    return;
  }
  // The rules up to 26 read the slot before only after a finished word
  // (a last-code test) or behind a source-index test.
  if (Holds(LastCodeIn(" 01 05 "))) {
    // 5: "on the corner" + "at the station": "at the corner".
    if (GATED(slots.Misses(-2) || slots.Misses(0) || slots.WordBegins("at "), "5", BeginsWith(Tr(0), "at ") && BeginsWith(Tr(-2), "on "))) Tr(-2) = Replace(Tr(-2), "on ", "at ");
  }
  // 6: "cats and" before a prepositional noun: the "and" phrase is a genitive.
  if (Above(SI, 4) && Holds(LastCode() == "01") && RULE("6", EndsWith(Tr(-2), " and"))) SetTagR(-2, "g1");
  if (Holds(LastCode() == "01") && BeginsWith(Tr(0), "with ").is_true()) {
    // 7: "autolla" + "junalla": "with the car" + "with the train".
    if (Given(SourceIndex > 2) && RULE("7", BeginsWith(Tr(-2), "in ") && Adessive(Sr(-2))))
      Tr(-2) = Replace(Tr(-2), "in ", "with ");
    // 8: "kahdella" + "autolla": "with two cars".
    if (Given(SourceIndex > 2) && RULE("8", BeginsWith(Tr(-2), "in ") && Val(Sr(-2)) > 0)) {
      Tr(-2) = Replace(Tr(-2), "in ", "with ");
      PluralFlag = 1;
    }
  }
  // 9: after a function word or phrase (code 06 and up, not 98): the word
  // keeps its preposition.
  if (RULE("9", Val(LastCode()) > 5 && LastCode() != "98")) {
    finish();
    return;
  }
  if (Holds(LastCode() == "03")) {
    // 10: "meni kauppaan": "went" + "to the shop"; "to" passes to the next word.
    if (GATED(TextIs(PreviousPendingWord, ""), "10", PreviousPendingWord == "")) {
      finish();
      PendingWord = Left(Tr(0), p - 1);
      return;
    }
  }
  // 11: "talossa" + "pöydällä": "in the house" + "on the table".
  if (Above(SI, 2) && RULE("11", EndsInOneOf(Sr(-2), " ssa ss\xE4 ", 3) && Adessive(Sr(0)))) {
    finish();
    return;
  }
  // 12: "kissa talossa": "cat" + "in the house"; "in" passes on.
  if (Holds(LastCode() == "01") && RULE("12", BeginsWithSmall(Sr(0)) && tagR(-2) == "  " && Sr(-1) != " -")) {
    finish();
    PendingWord = Left(Tr(0), p - 1);
    return;
  }
  // 13: after a verb with a preposition waiting: "to" + "in the house".
  if (RULE("13", LastCode() == "03")) {
    finish();
    WordClass = 1;
    Tr(0) = PendingWord + " " + Tr(0);
    return;
  }
  // 14: "in The house": "in house".
  STEP("14");
  ReplaceInWord(" The ", " ");
  // 15: "first second": an ordinal is a modifier.
  if (RULE("15", InList(Tr(0), kOrdinals))) WordClass = 5;
  // 16: a number word is a modifier.
  if (RULE("16", InSharedList(number_words_list, Tr(0), NumberWords))) WordClass = 5;
  // 17: a modifier after a noun: "in" + "red".
  if (GATED(NumBelow(PreviousWordClass, 3), "17", PreviousWordClass < 3 && LastCode() == "05")) {
    finish();
    WordClass = 1;
    Tr(0) = PendingWord + " " + Tr(0);
    return;
  }
  // 18: the article or "to be" at the head of the target goes.
  STEP("18");
  StripArticleAndToBe();
  // From here on the article stripping may have joined the word into the
  // first slot; the joins below need a slot before it, or the index would
  // run below the sentence.
  // 19: "pohjois- ja" + "etelä": "north and south" in one slot.
  if (Above(SI, 4) && Above(TI, 2) && GATED(Misses(-2) || enfi::SourceSlotIs(-3, "- "), "19", EndsWith(Tr(-2), " and") && Sr(-3) == "- ")) {
    MergeIntoPrevious();
    DropCodes();
  }
  // 20: "and" after a noun, before this word: absorbed.
  if (Holds(LastCode() == "01") && GATED(Misses(-2) || TextIs(PreviousPendingWord, ""), "20", PreviousPendingWord == "" && EndsWith(Tr(-2), " and"))) {
    SetCodeR(-2, "88");
  }
  if (Above(TI, 2) && Holds(LastCode() == "05")) {
    // 21: "5" + "talossa": "in 5 house(s)" in one slot.
    if (Given(SourceIndex > 2) && RULE("21", CharIn(Right(Sr(-2), 1), "0123456789"))) {
      Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "pr");
      done = 1;
      return;
    }
    // 22: "two" + "from three": "two of three".
    if (GATED(slots.Misses(-2) || slots.Misses(0) || PendingIs("from"), "22", InSharedList(number_words_list, Tr(0), NumberWords) && PendingWord == "from" && (InSharedList(number_words_list, Tr(-2), NumberWords) || Tr(-2) == "one"))) {
      PendingWord = "of";
      SetCodeR(-2, "88");
    }
  }
  // 23: "talon" + "edessä": "in front of the house" ("in" + "the house" + ...).
  if (Above(TI, 2) && Holds(LastCode() == "01") && RULE("23", tagR(-2) == "g1")) {
    Capitalise();
    Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    done = 1;
    return;
  }
  // 24: the source word's capitals.
  STEP("24");
  Capitalise();
  if (Above(SI, 2)) {
    // 25: "koko" + "talossa": "in whole house" in one slot, a noun.
    if (Above(TI, 2) && RULE("25", LastCode() == "05" && LCaseIn(Sr(-2), kQuantifiers))) {
      Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "pr");
      PendingWord = "";
      ReplaceLastCode("01");
      done = 1;
      return;
    }
    // 26: a quantifier read otherwise: the preposition goes in front, no code.
    if (RULE("26", LastCode() != "05" && LCaseIn(Sr(-2), kQuantifiers))) {
      Tr(0) = PendingWord + " " + Tr(0);
      SetTagR(0, "pr");
      PendingWord = "";
      done = 1;
      return;
    }
  }
  // 27: near the sentence start nothing more is joined.
  if (RULE("27", TI <= 2)) return;
  // 28: "by the door" + "at": "at the door".
  if (GATED(slots.Misses(-2) || PendingIs("at"), "28", PendingWord == "at" && BeginsWith(Tr(-2), "by "))) Tr(-2) = Replace(Tr(-2), "by ", "at ");
  // 29: "isossa" + "talossa": "in big house" in one slot.
  if (RULE("29", LastCode() == "05" && PendingWord == PreviousPendingWord)) {
    JoinBack();
    tag = Choose(PendingWord == "as", "as", "pr");
    SetTagR(0, tag);
    SetCodeR(0, "01");
    PendingWord = "";
    done = 1;
    return;
  }
  // 30: "5" + "talossa": "in 5 houses".
  if (RULE("30", Val(Tr(-2)) > 0 && LastCode() == "05")) {
    PluralFlag = 1;
    Capitalise();
    Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    SetCodeR(0, "01");
    done = 1;
    return;
  }
  // 31: a capitalised source word: "in Helsinki".
  if (RULE("31", BeginsWithCapital(Sr(0)))) CapitaliseSlotAt(TI, 1);
  // 32: a genitive tag becomes the genitive flag.
  if (RULE("32", tagR(-2) == "g1")) G(-2) = 1;
  // 33: "talon" + "rakentamisessa": "in building the house".
  if (RULE("33", G(-2) > 0 && Contains(LookedUpForm, "mise"))) {
    Tr(-2) = PendingWord + " " + Tr(0) + " the " + Tr(-2);
    TI = TI - 2;
    SetTagR(0, "pr");
    G(0) = 0;
    done = 1;
    return;
  }
  // 34: after a negation: the preposition in front.
  if (RULE("34", LastCode() == "78")) {
    Tr(0) = PendingWord + " " + Tr(0);
    finish();
    return;
  }
  // 35: after an absorbed word: the preposition in front.
  if (RULE("35", LastCode() == "88")) {
    Tr(0) = PendingWord + " " + Tr(0);
    finish();
  }
}

}  // namespace parlento
