// Fifth stage, seventh block: the word trimmed, short participles in
// -va/-vä kept as adjectives, number phrases ("from the end of" a decade,
// road numbers, a season with its year, "at least" and "year" with a
// number), the negation moved into an auxiliary phrase, "yhtä" as "just
// as", "was" as "were" after a plural subject, coordinated genitives,
// "still", and function words finished with their codes.
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.negation-placement"

namespace parlento::stage05 {

// Every find that opens s or follows a blank becomes repl: "is " in "is
// this is" is found twice, never inside "this ".
Text ReplaceAtWordStarts(const Text& s, const Text& find, const Text& repl) {
  if (s.bad() || find.bad() || repl.bad()) return Text::Bad();
  const std::string& from = s.str();
  const std::string& f = find.str();
  if (f.empty()) return s;
  std::string out;
  std::size_t i = 0;
  while (i < from.size()) {
    if ((i == 0 || from[i - 1] == ' ') && from.compare(i, f.size(), f) == 0) {
      out += repl.str();
      i += f.size();
    } else {
      out += from[i++];
    }
  }
  return Text(out);
}

namespace {

// 23a: the English object form of a genitive pronoun before a postposition.
const char* GenitivePronounObject(const Text& source) {
  static constexpr const char* kRows[][2] = {
      {"sen", "it"},     {"t\xE4m\xE4n", "this"}, {"tuon", "that"},   {"minun", "me"},    {"sinun", "you"},
      {"meid\xE4n", "us"}, {"teid\xE4n", "you"},  {"heid\xE4n", "them"}, {"niiden", "them"}, {"n\xE4iden", "these"},
      {"noiden", "those"},
  };
  if (source.bad()) return nullptr;
  const std::string w = LCase(source).str();
  for (const auto& row : kRows) {
    if (w == row[0]) return row[1];
  }
  return nullptr;
}
// 23w: the English object form of a pronoun in the partitive before
// "vastaan", which takes the partitive ("meit\xE4 vastaan" -- "against us").
// ("H\xE4nt\xE4", whose English tells a man from a woman, is left to the
// rules of the pronouns.)
const char* PartitivePronounObject(const Text& source) {
  static constexpr const char* kRows[][2] = {
      {"minua", "me"},  {"sinua", "you"},  {"meit\xE4", "us"},    {"teit\xE4", "you"}, {"heit\xE4", "them"},
      {"sit\xE4", "it"}, {"t\xE4t\xE4", "this"}, {"niit\xE4", "them"},
  };
  if (source.bad()) return nullptr;
  const std::string w = LCase(source).str();
  for (const auto& row : kRows) {
    if (w == row[0]) return row[1];
  }
  return nullptr;
}


PARLENTO_BLOCK_TWICE
bool RulesOneToTenBody() {
  const SlotBounds slots;
  Num& SI = SourceIndex;

  // 1: the word without blanks at its ends.
  STEP("1");
  TrimInPlace(Tr(0));
  // 2: "house and" before a verb: absorbed.
  GATE(!ClassIs(9) && ClassAbove(2) && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && WordClass != 9 && WordClass > 2) && RULE("2", EndsWith(Tr(-2), " and"))) {
    SetCodeR(-2, "88");
  }
  // 3: "kasvava": an adjective.
  if (Is(WordClass, 5) && GATED(ClassIs(5), "3", WordClass == 5 && Len(TypedSourceWord) < 8 &&
                                        EndsInOneOf(TypedSourceWord, " va v\xE4 ", 2))) {
    return Finish("05");
  }
  // 4: "1990-luvun lopulta": "from the end of 1990s".
  if (GATED(slots.SourceMisses(2) || slots.WordEnds("s"), "4", Val(Tr(0)) > 0 && EndsWith(Tr(0), "s") && Sr(2) == "lopulta")) {
    Tr(0) = "from the end of " + Tr(0);
    SI = SI + 2;
  }
  // 5: "kolmesta": "of" after a numeral.
  GATE(ClassBelow(3) && PendingIs("from") && CodesEnd("05"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && PendingWord == "from") &&
      RULE("5", tagR(-2) == "Nu")) {
    PendingWord = "of";
  }
  // 6: "tien 4": "road4".
  GATE(slots.Misses(0) || slots.SourceMisses(1) || slots.WordIs("road"))
  if (Holds(Tr(0) == "road" && G(0) > 0 && Sr(1) == " ") && RULE("6", LastIsDigit(Sr(2)))) {
    Tr(0) = Tr(0) + Sr(2);
    SI = SI + 2;
  }
  // 7: "Maahan": "to Earth".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || core::SameText(Sr(0).get().str(), "Maahan"), "7",
            LowerIs(Tr(0), "to the country") && Sr(0) == "Maahan")) {
    Tr(0) = "to Earth";
    WordClass = 8;
  }
  // 8: "kesä 2010": "summer 2010".
  if (GATED(slots.SourceMisses(2) || slots.WordHolds(" ") || slots.WordIn({"spring", "summer", "autumn", "winter"}), "8",
            InList(Tr(0), " spring summer autumn winter ") && Val(Sr(2)) > 1000)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 9: where the negation stands.
  STEP("9");
  FoundPosition = FirstNegationCode();
  // 10: "ei" ... "is ready": "is not ready", the negation word absorbed.
  if (Holds(FoundPosition > 0 && Contains(Tr(0), " "))) {
    SearchPosition = FirstBlank(Tr(0));
    JoinText = Left(Tr(0), SearchPosition);
    if (RULE("10", Contains(" is am are has have was were can could would should ", " " + JoinText))) {
      // Only where the word stands whole: the "is " of "this " stays.
      Tr(0) = ReplaceAtWordStarts(Tr(0), JoinText, JoinText + "not ");
      AbsorbNegationWord();
      FoundPosition = 0;
    }
  }
  return kGoOn;
}
bool RulesOneToTen() { return PARLENTO_RUN_BLOCK(RulesOneToTenBody); }

PARLENTO_BLOCK_TWICE
bool RulesElevenToSeventeenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 11: "yhtä pitkä": "just as tall".
  GATE(ClassIs(5) && CodesEnd("05"))
  if (Is(WordClass, 5) && Holds(SI > 2 && CodesEndWith("05") && WordClass == 5) && GATED(enfi::SourceSlotIs(-2, "yht\xE4"), "11", Sr(-2) == "yht\xE4")) {
    if (BeginsWith(Tr(0), "to be ")) {
      Tr(-2) = "to be just as " + Mid(Tr(0), 7);
    } else {
      Tr(-2) = "just as " + Tr(0);
    }
    TI = TI - 2;
    return kLeave;
  }
  // 12: "ulkomaalaisten" before a noun: "foreign".
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("01"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
      RULE("12", LowerIs(Tr(-2), "foreigners"))) {
    Tr(-2) = "foreign";
  }
  // 13: "was" after a plural subject: "were".
  if (CodesEndWith("01") && PluralSubject > 0) {
    STEP("13");
    // 13a: a partitive before the word is no plural subject.
    if (RULE("13a", LCase(Sr(-2)) == PreviousLookedUpForm + "a" || LCase(Sr(-2)) == PreviousLookedUpForm + "\xE4")) {
      PluralSubject = 0;
    }
    // 13b: "was left": "were left".
    if (GATED(slots.WordIs("was left"), "13b", Tr(0) == "was left")) {
      Tr(0) = "were left";
      return Finish("88");
    }
    // 13c: "was ready": "were ready".
    if (GATED(slots.WordBegins("was "), "13c", BeginsWith(Tr(0), "was "))) Tr(0) = Replace(Tr(0), "was ", "were ");
  }
  // 14: "Matin and" then "Liisan": one genitive slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) &&
      RULE("14", EndsWith(Tr(-2), " and") && tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 15: "still": the aspect adverbs.
  if (GATED(slots.WordIs("still"), "15", Tr(0) == "still")) {
    PlaceAspectAdverbs(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 16: "vähintään 5": "at least 5".
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || slots.WordIs("at least"), "16", Tr(0) == "at least" && Sr(1) == " " && LastIsDigit(Sr(2)))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
    return FinishTagged("05", "Nu");
  }
  // 17: "do" before a held-back word: complete.
  if (GATED(slots.Misses(0) || (TextIsNot(DeferredWord, "") && (slots.WordHolds(" ") || slots.WordIn({"do", "does", "did"}))), "17", InList(Tr(0), " do does did ") && DeferredWord != "")) return Finish("88");
  return kGoOn;
}
bool RulesElevenToSeventeen() { return PARLENTO_RUN_BLOCK(RulesElevenToSeventeenBody); }

PARLENTO_BLOCK_TWICE
bool RulesEighteenToTwentyThreeBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 18: "vuosi 2005": "year 2005".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("year"), "18", Tr(0) == "year" && LastIsDigit(Sr(2)))) {
    ApplySourceCapitalisation();
    PluralFlag = 0;
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 19: "is", "are": an auxiliary.
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"is", "are"})), "19", InList(Tr(0), " is are "))) {
    WordClass = 95;
    return Finish("95");
  }
  // 20: "aika" after plural nouns: "quite".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (NumAbove(PluralSubject, 0) && CodesEnd("01") && slots.WordIs("time")))
  if (Holds(CodesEndWith("01") && Tr(0) == "time" && Sr(0) == "aika" && PluralSubject > 0) &&
      RULE("20", tagR(-2) != "g1")) {
    Tr(0) = "quite";
    WordClass = 5;
  }
  // 21: after a noun.
  if (CodesEndWith("01")) {
    STEP("21");
    // 21a: "Uskon" first: "i believe".
    if (GATED(enfi::SlotIs(-2, "belief"), "21a", Tr(-2) == "belief" && TI == 3 && G(-2) > 0)) {
      Tr(-2) = "i believe";
      SetCode(1, "88");
    }
    // 21b: "made by": a passive agent.
    if (GATED(slots.WordEnds(" by"), "21b", EndsWith(Tr(0), " by"))) return FinishTagged("03", "pp");
  }
  // 22: "to be": complete.
  if (GATED(slots.WordIs("to be"), "22", Tr(0) == "to be")) return Finish("88");
  // 23: a postposition phrase after a verb or modifier: complete.
  // 23a: a postposition after a genitive pronoun takes the pronoun's object
  //     form after it: "Tarvitsen apua t\xE4m\xE4n kanssa." gives "I need help
  //     with this" (was "I need help this ."), "H\xE4n tuli sen kanssa." "He
  //     came with it" (was "He came it .").
  // (Not a word that is a preposition before its noun: "Pystyn tekem\xE4\xE4n
  // sen ilman sinun apuasi." -- "... do it without your help".)
  const auto after_genitive_pronoun = [] {
    return (TargetIndex > 2).is_true() && GenitivePronounObject(Sr(-2)) != nullptr && (Tr(-1) == " ").is_true() &&
           !CodesEndWith("01").is_true() &&
           !(InList(LCase(Sr(0)), " ilman ennen kohti pitkin yli ").is_true() && (Sr(1) == " ").is_true());
  };
  const auto partitive_pronoun_before_vastaan = [] {
    return (TargetIndex > 2).is_true() && PartitivePronounObject(Sr(-2)) != nullptr && (Tr(-1) == " ").is_true() &&
           !CodesEndWith("01").is_true() && LCaseIs(Sr(0), "vastaan").is_true();
  };
  if (Is(WordClass, 81) && GATED(ClassIs(81), "23w", Tri(partitive_pronoun_before_vastaan()))) {
    PostpositionPhraseBack(Tr(0) + " " + PartitivePronounObject(Sr(-2)));
    return kLeave;
  }
  if (Is(WordClass, 81) && GATED(ClassIs(81), "23a", Tri(after_genitive_pronoun()))) {
    PostpositionPhraseBack(Tr(0) + " " + GenitivePronounObject(Sr(-2)));
    return kLeave;
  }
  if (Is(WordClass, 81) && GATED(ClassIs(81) && NumAbove(PreviousWordClass, 2), "23", WordClass == 81 && PreviousWordClass > 2)) return Finish("88");
  return kGoOn;
}
bool RulesEighteenToTwentyThree() { return PARLENTO_RUN_BLOCK(RulesEighteenToTwentyThreeBody); }

}  // namespace

bool NumbersSeasonsNegationPlacement() {
  if (RulesOneToTen()) return kLeave;
  if (RulesElevenToSeventeen()) return kLeave;
  return RulesEighteenToTwentyThree();
}

}  // namespace parlento::stage05
