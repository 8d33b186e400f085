// Third stage, first block: absorbed possessives and genitives, the
// Finnish negative verb before a perfect ("en ole lukenut": "I have not
// read"), a second modifier or numeral joined to the first, clock times
// after "klo" or "kello", and auxiliaries that agree with their context.
#include "rules_fi_en/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi-en.stage03.numerals"

namespace parlento::stage03 {
namespace {

// 8: the negative verb or a question's auxiliary before a perfect.
struct NegatedPerfectRow {
  core::RuleSite site;
  bool source;         // tests the previous source word, else the previous target
  const char* word;    // lower-cased
  const char* becomes; // the previous target word
};
NegatedPerfectRow kNegatedPerfects[] = {
    {RULE_ROW("8"), true, "en", "i have not"},
    {RULE_ROW("8"), true, "et", "you have not"},
    {RULE_ROW("8"), true, "emme", "we have not"},
    {RULE_ROW("8"), false, "don't you", "have you not"},
    {RULE_ROW("8"), false, "we do not", "have we not"},
    {RULE_ROW("8"), false, "am i not", "have i not"},
};

// The personal pronouns' partitives and accusatives.
constexpr const char* kObjectPronounsTyped =
    " minua sinua h\xE4nt\xE4 meit\xE4 teit\xE4 heit\xE4 minut sinut h\xE4net meid\xE4t teid\xE4t heid\xE4t ";

}  // namespace

PARLENTO_BLOCK_TWICE
bool NegatedPerfectsNumeralsClockBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num flag;

  // 1: "hänen talonsa ovi": the possessive's noun is absorbed.
  if (GATED(ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"), "1", CodesEndWith("01") && WordUninflected() && PreviousPendingWord != "" && WordClass < 3 &&
                    InList(PreviousPendingWord, " my your our their his her its "))) {
    SetCodeR(-2, "88");
  }
  // 2: "..., Matin tekevät": a verb after a comma and a genitive is plural.
  GATE(ClassIs(3) && CodesEnd("01"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("01") && WordUninflected() && WordClass == 3) &&
      RULE("2", Tr(-1) == ", " && tagR(-2) == "g1")) {
    PluralFlag = 1;
  }
  // 3: "to be ..." after a noun, a simple past and a genitive: complete.
  GATE(slots.Misses(0) || (CodesEnd("010301") && slots.WordBegins("to be ")))
  if (Holds(CodesEndWith("010301") && BeginsWith(Tr(0), "to be ")) && RULE("3", TagsFrom(-6, "  ptg1"))) {
    return AppendAndLeave("88");
  }
  // 4: "with" stays the pending preposition where "on" follows it.
  // 4a: not before a place: "Sokeri on ylimm\xE4ll\xE4 hyllyll\xE4." gives "The sugar
  //     is on the top shelf" (4 gave "with the top shelf"); the adjective
  //     takes the place's "on".
  if (GATED(PendingIs("on"), "4", PendingWord == "on" && PreviousPendingWord == "with" && TI > 2)) {
    if (RULE("4a", Tri(PlaceNotOwner(Tr(0).get())) && BeginsWith(Tr(-2), "with "))) {
      Tr(-2) = "on " + Mid(Tr(-2), 6);
    } else {
      PendingWord = "with";
    }
  }
  // 5: "oli tehnyt talon ...": a tagged genitive after an auxiliary and a verb.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("950301"))
  if (Holds(CodesEndWith("950301") && PendingWord != "" && WordClass < 3) && RULE("5", tagR(-2) == "g1")) {
    SetCodeR(-2, "88");
  }
  // 6: "suuri kaunis": "big beautiful" in one slot; "kaksi sataa": "two hundred".
  if (Is(WordClass, 5) && GATED(ClassIs(5) && CodesEnd("05"), "6", CodesEndWith("05") && WordClass == 5)) {
    if (Holds(InSharedList(number_words_list, Tr(0), NumberWords))) SetTagR(-2, "Nu");
    JoinBack();
    if (Holds(G(2) > 0)) SetTagR(0, "g1");
    return kLeave;
  }
  // 7: "sen jälkeen": "after it", not "after its".
  GATE(PendingIs("after") && CodesEnd("98"))
  if (Holds(CodesEndWith("98") && PendingWord == "after") && RULE("7", Tr(-2) == "its")) {
    Tr(-2) = "after it";
    PendingWord = "";
  }
  // 8: "en ole lukenut": "I have not read".
  GATE(ClassIs(3) && NumIs(Tense, 2))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense == 2)) {
    for (auto& row : kNegatedPerfects) {
      const Text& before = row.source ? Sr(-2).get() : Tr(-2).get();
      // At the first word there is no source word before it: no rewrite.
      if (before.bad()) continue;
      if (core::Fire(row.site, LCaseIs(before, row.word))) Tr(-2) = row.becomes;
    }
  }
  // 9: "oli tehnyt Matin ...": the genitive by its ending is absorbed.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("950301"))
  if (Holds(CodesEndWith("950301") && PendingWord != "" && WordClass < 3) &&
      RULE("9", Sr(-2) == PreviousLookedUpForm + "n")) {
    SetCodeR(-2, "88");
  }
  // 10: "100 äänellä": "with the votes".
  GATE(slots.Misses(0) || slots.WordIs("with the voice"))
  if (Holds(Tr(0) == "with the voice" && SI > 2) && RULE("10", Val(Sr(-2)) > 0)) {
    Tr(0) = "with the votes";
    WordClass = 9;
  }
  // 11: "klo 10 aikaan": "at 10:00".
  if (Holds(Val(Tr(0)) > 0)) {
    // At the first word there is no "klo" before it: the number stays.
    Tri clock = LCaseIn(Sr(-2), " klo kello ");
    if (!clock.failed()) {
      if (Holds(clock && Len(Tr(0)) == 2)) Tr(0) = Tr(0) + ":00";
      if (RULE("11", clock)) {
        if (Holds(Sr(2) == "aikaan")) {
          Tr(0) = "at " + Tr(0);
          SI = SI + 2;
        }
        GATE(TextEnds(CasedSourceWord, ":n"))
        if (Holds(EndsWith(CasedSourceWord, ":n"))) SetTagR(0, "g1");
        return AppendAndLeave("01");
      }
    }
  }
  // 12: "hänen talo": an uninflected noun after a possessive.
  // (12t: not after an object pronoun, which shares the code: "Kiitin
  // häntä avusta." keeps "thanked him for the help".)
  if (Below(WordClass, 3) && !Holds(InList(LCase(Sr(-2)), kObjectPronounsTyped)) &&
      GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("98")), "12", CodesEndWith("98") && WordUninflected() && WordClass < 3 && G(0) == 0)) {
    return AppendAndLeave("01");
  }
  // 13: an absorbed word after "is": "is" is the auxiliary again.
  GATE(CodesEnd("88"))
  if (Holds(CodesEndWith("88")) && RULE("13", LCaseIn(Tr(-2), " is am are "))) {
    SetCodeR(-2, "95");
    Tr(-2) = LCase(Tr(-2));
  }
  // 14: "maat uhkaavat": "threaten".
  if (GATED(slots.Misses(0) || (NumIs(PluralSubjectMark, 1) && slots.WordIs("threatens")), "14", Tr(0) == "threatens" && PluralSubjectMark == 1)) Tr(0) = "threaten";
  // 15: "jokin talo": "some house", not "something house".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && PendingIs(""), "15", TI > 2 && WordClass < 3 && PendingWord == "")) {
    if (Holds(LCaseIn(Tr(-2), " anything something nothing "))) Tr(-2) = Replace(Tr(-2), "thing", "");
    if (Holds(LCaseIn(Tr(-2), " anyone someone "))) Tr(-2) = Replace(Tr(-2), "one", "");
  }
  // 16: "pitää tehdä": "should do", not "hold do".
  GATE(ClassIs(3))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3) && RULE("16", InList(Tr(-2), " hold held "))) {
    Tr(-2) = "should";
  }
  // 17: "on lukenut": "has read", not "is read".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("95"), "17", CodesEndWith("95") && InList(Right(CasedSourceWord, 2), " ut yt ") &&
                                         WordClass == 3 && Tense == 2)) {
    flag = 0;
    if (Holds(Tr(-2) == "is")) {
      Tr(-2) = "has";
      flag = 1;
    }
    if (Holds(Tr(-2) == "are")) {
      Tr(-2) = "have";
      flag = 1;
    }
    if (Holds(flag > 0)) {
      MakePastForm();
      return AppendAndLeave("03");
    }
  }
  return kGoOn;
}
bool NegatedPerfectsNumeralsClock() { return PARLENTO_RUN_BLOCK(NegatedPerfectsNumeralsClockBody); }

}  // namespace parlento::stage03
