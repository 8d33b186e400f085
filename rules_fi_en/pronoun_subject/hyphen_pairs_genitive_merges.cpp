// Side block, third rules: a hyphen-joined pair ("koti- ja ulkomaat":
// "home and abroad") in one slot, the second word looked up here; a perfect
// after the negation ("ei ole tehnyt": "has not" ...); genitive adjectives
// in -aisen and -aista and a genitive with a past participle merged into
// the noun after them; earlier words marked absorbed before a capitalised
// name or after a negation; single words re-read by their source word.
#include "rules_fi_en/pronoun_subject/pronoun_subject.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.side.merges"

namespace parlento::pronoun_subject {
namespace {

// 2: a family name the dictionary gives for a common word in "l": "Laiha".
constexpr const char* kThinName = "laiha";
// 12: a man in public life.
constexpr const char* kPublicMan = "kekkonen";
// 14: the Finnish name of the red-throated diver, as a place name.
constexpr const char* kDiverName = "Kaakkuri";

PARLENTO_BLOCK_TWICE
bool HyphenJoinedPairBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num cut;
  Text ending;

  // 1: "koti- ja ulkomaat": "home and abroad" in the first word's slot.
  if (!Below(WordClass, 3) ||
      !GATED(SourceMisses(0) || enfi::SourceSlotIs(1, "- "), "1", WordClass < 3 && LCaseIs(Sr(0), LookedUpForm) && Sr(1) == "- " && SI + 2 < SourceTokenCount)) {
    return kGoOn;
  }
  ChosenWord = "";
  if (Holds(Sr(2) == "tai")) ChosenWord = "or";
  if (Holds(Sr(2) == "ja")) ChosenWord = "and";
  CurrentWord = LCase(Sr(4));
  cut = 0;
  ending = "";
  LookUpWord(cut, ending);
  GATE(NumIs(WordHandled, 0))
  if (Holds(WordHandled == 0)) AnalyseInflectedFinnishWord();
  Pos = 0;
  // The second word is neither a noun, a name nor a complete phrase: given up.
  GATE(NumAbove(WordHandled, 0) && ClassAbove(2) && !ClassIs(9))
  if (Holds(WordHandled > 0 && WordClass > 2 && WordClass != 9)) {
    WordHandled = 0;
    TI = TI - 1;
  }
  GATE(NumAbove(WordHandled, 0) && ClassIs(9))
  if (Holds(WordHandled > 0 && WordClass == 9)) {
    Pos = InText(Tr(0), " ");
    if (Holds(Pos > 0)) StripArticleAndToBeHere();
  }
  GATE(slots.Misses(0) || slots.WordBegins("to be the "))
  if (Holds(BeginsWith(Tr(0), "to be the "))) {
    Tr(0) = Replace(Tr(0), "to be the ", "");
    PendingWord = "to be";
  }
  GATE(NumAbove(WordHandled, 0))
  if (Holds(WordHandled > 0)) {
    Tr(-1) = Tr(-1) + " " + ChosenWord + " " + Tr(0);
    TI = TI - 1;
    SI = SI + 4;
    G(0) = G(1);
    return kLeave;
  }
  return kGoOn;
}
bool HyphenJoinedPair() { return PARLENTO_RUN_BLOCK(HyphenJoinedPairBody); }

PARLENTO_BLOCK_TWICE
bool SingleWordsNegationNamesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 2: "laiha" given as the name: "thin".
  if (GATED(slots.SourceMisses(0) || slots.WordIs(kThinName), "2", Tr(0) == kThinName && Left(Sr(0), 1) == "l")) {
    Tr(0) = "thin";
    WordClass = 5;
  }
  // 3: "vaikuttaa olevan": "affect" before a -van form is "seem".
  GATE(ClassIs(3) && (slots.Misses(0) || slots.SourceMisses(1) || (NumIs(Tense, 0) && PendingIs("") && slots.WordIs("affect"))))
  if (Is(WordClass, 3) && Holds(Tr(0) == "affect" && WordClass == 3 && Sr(1) == " " && Tense == 0 && PendingWord == "") &&
      RULE("3", EndsInOneOf(Sr(2), " van v\xE4n ", 3))) {
    WordClass = 8;
    Tr(0) = "seem";
  }
  // 4: "taustalla" before an inessive: a ready phrase.
  GATE(slots.Misses(0) || slots.SourceMisses(1) || slots.WordIs("in the background"))
  if (Holds(Tr(0) == "in the background" && Sr(1) == " ")) {
    WorkValue = Len(Sr(2)) - 2;
    if (RULE("4", Mid(Sr(2), WorkValue, 2) == "ss")) WordClass = 8;
  }
  // 5: a bare possessive determiner: its class.
  if (GATED(slots.Misses(0) || (PendingIs("") && (slots.WordHolds(" ") || slots.WordIn({"my", "your", "our", "his", "her", "its"}))), "5", InList(Tr(0), " my your our his her its ") && PendingWord == "" && G(0) == 0)) WordClass = 98;
  // 6: "ei ole tehnyt" -- the negation before a perfect: "has not".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("78"), "6", CodesEndWith("78") && WordClass == 3 && Tense == 2)) {
    if (Holds(Sr(-2) == "ei")) {
      Tr(-2) = "has not";
    } else {
      Tr(-2) = "have not";
    }
    SetCodeR(-2, "88");
  }
  // 7: a capitalised word after a lower-case genitive noun: the noun is
  // absorbed.
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && Capitalised(Sr(0)) && Val(Tr(0)) == 0) &&
      RULE("7", G(-2) > 0 && !Capitalised(Sr(-2)))) {
    SetCodeR(-2, "88");
  }
  // 8: "in the house" as a complete word: the preposition and article go to
  // their places.
  Pos = InText(Tr(0), " ");
  if (Is(WordClass, 9) && Holds(WordClass == 9 && Pos > 0 && PendingWord == "") &&
      RULE("8", Contains(PrepositionList, " " + Left(Tr(0), Pos)))) {
    StripArticleAndToBeHere();
  }
  // 9: "oli tullut" -- "was" before a perfect in -ut/-yt: "had".
  GATE(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 2)))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense == 2 && EndsInOneOf(Sr(0), " ut yt ", 2)) &&
      GATED(enfi::SlotIs(-2, "was"), "9", Tr(-2) == "was")) {
    Tr(-2) = "had";
  }
  return kGoOn;
}
bool SingleWordsNegationNames() { return PARLENTO_RUN_BLOCK(SingleWordsNegationNamesBody); }

PARLENTO_BLOCK_TWICE
bool MergesAndAbsorbedWordsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  if (Below(WordClass, 3) && CodesEndWith("01").is_true()) {
    // 10: "hänen suomalaisen ystävänsä": the genitive adjective joins the noun.
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && IsPossessive(PendingWord)) &&
        RULE("10", EndsInOneOf(Sr(-2), " aisen \xE4isen ", 5))) {
      Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      DropCodes();
      G(0) = 0;
    }
    // 11: a possessive the word before left pending is cleared.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PreviousPendingWord != "") &&
        RULE("11", IsPossessive(PreviousPendingWord))) {
      SetTagR(-2, "  ");
      PreviousPendingWord = "";
    }
  }
  // 12: a man in public life: "his".
  if (GATED(WordFoldedIs(kPublicMan), "12", LCaseIs(Tr(0), kPublicMan))) SubjectPossessive = "his";
  // 13: "Matti eli" -- "eli" after a capitalised word: "lived".
  if (Holds(Sr(0) == "eli" && SI > 3) && RULE("13", Capitalised(Sr(-2)))) {
    Tr(0) = "live";
    WordClass = 3;
    Tense = 1;
  }
  // 14: "Kaakkuri" glossed as the bird: the name.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || slots.WordIs("red-throated diver"), "14", Tr(0) == "red-throated diver" && Capitalised(Sr(0)))) Tr(0) = kDiverName;
  // 15: the negation before punctuation is absorbed.
  if (GATED(slots.SourceMisses(1) || (!ClassIs(3) && CodesEnd("78")), "15", CodesEndWith("78") && Sr(1) != " " && WordClass != 3)) SetCodeR(-2, "88");
  // 16: a capitalised word with a pending word after a genitive: the
  // genitive is absorbed.
  GATE(slots.SourceMisses(0) || (!PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && Capitalised(Sr(0)) && PendingWord != "") && RULE("16", G(-2) > 0)) {
    SetCodeR(-2, "88");
  }
  if (Below(WordClass, 3)) {
    // 17: "suomalaista" + a noun with a pending word: one slot.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass < 3 && PendingWord != "") &&
        RULE("17", EndsInOneOf(Sr(-2), " aista \xE4ist\xE4 ", 5))) {
      Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      DropCodes();
      return kLeave;
    }
    // 18: "Matin tekemä talo": genitive, participle and noun in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0103")))
    if (Holds(CodesEndWith("0103") && WordClass < 3 && G(0) > 0) && RULE("18", TagsFrom(-4, "g1pp"))) {
      if (Holds(EndsWith(Tr(-2), " by"))) Tr(-2) = Replace(Tr(-2), " by", "");
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      DropCodes(2);
      G(0) = 1;
      MidSet(TargetTags, TI, 4, "    ");
      return kLeave;
    }
  }
  // 19: a complete word with a pending word is a noun.
  if (GATED(ClassIs(9) && !PendingIs(""), "19", WordClass == 9 && PendingWord != "")) WordClass = 1;
  return kGoOn;
}
bool MergesAndAbsorbedWords() { return PARLENTO_RUN_BLOCK(MergesAndAbsorbedWordsBody); }

}  // namespace

bool HyphenPairsGenitiveMerges() {
  return HyphenJoinedPair() || SingleWordsNegationNames() || MergesAndAbsorbedWords();
}

}  // namespace parlento::pronoun_subject
