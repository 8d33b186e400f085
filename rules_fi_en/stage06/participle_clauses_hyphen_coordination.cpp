// Sixth stage, eleventh block: noun-auxiliary-verb runs handed to the
// participle clause builder, verbs in the dictionary form finished,
// questions prepared, hyphenated coordinations ("pohjois- ja etelä") and
// genitive chains joined, a "when" phrase moved in front of its noun,
// absorbed words marked, and perfect auxiliaries repaired.
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.clauses_coordination"

namespace parlento::stage06 {
namespace {

// The relative words that open a clause after a comma (5).
constexpr const char* kRelativePronouns =
    " joka jonka jota jotka joita joiden jossa josta johon jolla jolta jolle joissa joista joihin joilla joilta joille ";

// 12, 13: "koti- ja" / "koti- tai": "home and" / "home or", the
// coordinator taken in.
struct HyphenRow {
  core::RuleSite site;
  const char* finnish;
  const char* english;
};
HyphenRow kHyphenCoordination[] = {{RULE_ROW("12"), "ja", " and"}, {RULE_ROW("13"), "tai", " or"}};

// 14, 15: a modifier or a noun after a prepositional noun across
// punctuation: that noun is absorbed.
struct AcrossPunctuationRow {
  core::RuleSite site;
  bool modifier;  // class 5, else a noun
};
AcrossPunctuationRow kAcrossPunctuation[] = {{RULE_ROW("14"), true}, {RULE_ROW("15"), false}};

}  // namespace

PARLENTO_BLOCK_TWICE
bool ParticipleClausesHyphenCoordinationBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num run;
  Num slot;
  Text article;

  // The capital run: 2 when this word and the next start upper, one blank
  // apart.
  run = 0;
  if (Holds(Sr(1) == " " && BeginsWithCapital(Sr(0)))) {
    run = 1;
    if (Holds(BeginsWithCapital(Sr(2)))) run = 2;
  }
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("019503"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("019503") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    // 1: noun, be-form, verb, noun: the participle clause builder.
    if (RULE("1", run != 2)) {
      if (ClauseBuilt()) return kLeave;
    }
    // 2: the same before a name: the name first.
    if (RULE("2", run == 2)) {
      AssembleProperNamePhrase();
      if (ClauseBuilt()) return kLeave;
    }
  }
  if (Is(WordClass, 3)) {
    // 3: a verb in its dictionary form before punctuation.
    if (GATED(slots.SourceMisses(0) || slots.SourceMisses(1) || (ClassIs(3) && TextIs(DeferredVerb, "")), "3", WordClass == 3 && TokenUninflected() && Sr(1) != " " && HistoryLacksNegation() &&
                      DeferredVerb == "")) {
      return AppendAndLeave("03");
    }
    // 4: "would be" + x + a verb: a perfect.
    if (Holds(TI > 4) && Given(TI > 4) &&
        RULE("4", TI > 4 && WordClass == 3 && TokenUninflected() && HistoryLacksNegation() &&
                      EndsWith(Tr(-4), " be"))) {
      Tense = 2;
    }
  }
  // 5: "Missä" in a question: "does" waits for the verb. Not "kun", the
  //    "when" that joins a clause ("Soitatko, kun pääset kotiin?" had "me
  //    does when"), nor a relative word, whose clause tells ("Tunnetko
  //    ketään, joka puhuu ranskaa?" had "anyone does which speak").
  // 5a: nor a question word after the comma of a question of "-ko" that
  //     opens the sentence: it asks inside that question ("Tiedätkö sinä,
  //     milloin kirjasto aukeaa?" gives "Do you know when the library
  //     opens?", was "Do you know does when").
  if (GATED(slots.Misses(0) || TextIs(S(SourceTokenCount).get(), "?"), "5",
            LCaseIn(Tr(0), " what where when why which ") && S(SourceTokenCount) == "?" && LCase(Sr(0)) != "kun" &&
                !LCaseIn(Sr(0), kRelativePronouns)) &&
      !RULE("5a", Tri(Contains(Sr(-1), ",").is_true() &&
                      (EndsWith(LCase(S(1)), "ko") || EndsWith(LCase(S(1)), "k\xF6")).is_true()))) {
    DeferredVerb = "does";
  }
  // 6: "tuon" after a verb read as "i bring": "that".
  if (Given(CodesEndWith("03")) && GATED(WordIs("i bring"), "6", CodesEndWith("03") && Tr(0) == "i bring")) {
    Tr(0) = "that";
    WordClass = 5;
    G(0) = 1;
  }
  // 7: "was indeed" + a perfect: "had indeed".
  if (Is(WordClass, 3) && Given(CodesEndWith("88")) &&
      GATED(slots.Misses(-2) || (CodesEnd("88") && ClassIs(3)), "7", CodesEndWith("88") && WordClass == 3 && Tense == 2 && Tr(-2) == "was indeed")) {
    Tr(-2) = "had indeed";
  }
  // 8: "olevaa" after a prepositional noun: given up.
  if (Given(CodesEndWith("01")) && GATED(enfi::SourceSlotIs(0, "olevaa"), "8", CodesEndWith("01") && PreviousPendingWord != "" && Sr(0) == "olevaa")) {
    TI = TI - 2;
    return kLeave;
  }
  // 9: "söi omenaa": "the apple".
  if (Below(WordClass, 3) && Given(CodesEndWith("03")) &&
      GATED(slots.Misses(0) || (CodesEnd("03") && ClassBelow(3) && PendingIs("")), "9", CodesEndWith("03") && WordClass < 3 && PendingWord == "" && G(0) == 0 &&
                    (TypedSourceWord == LookedUpForm + "ta" || TypedSourceWord == LookedUpForm + "t\xE4"))) {
    Tr(0) = "the " + Tr(0);
    return AppendAndLeave("01");
  }
  // 10: "ison" + "talon": one genitive slot.
  if (Below(WordClass, 3) && Given(CodesEndWith("05")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (CodesEnd("05") && ClassBelow(3)), "10", CodesEndWith("05") && WordClass < 3 && G(0) > 0 && tagR(-2) == "g1")) {
    Capitalise();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 11: "kaupungissa" + "Helsingissä": the first is absorbed.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) && Given(SourceIndex > 2) &&
      GATED(slots.SourceMisses(-2) || slots.SourceMisses(0) || (CodesEnd("01") && ClassBelow(3) && !PendingIs("")), "11", CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PreviousPendingWord == PendingWord &&
                     BeginsWithSmall(Sr(-2)) && BeginsWithCapital(Sr(0)))) {
    SetCodeR(-2, "88");
  }
  // 12, 13: "koti- ja": "home and".
  if (Below(WordClass, 3) && Holds(Sr(1) == "- ")) {
    for (HyphenRow& row : kHyphenCoordination) {
      if (core::Fire(row.site, WordClass < 3 && Sr(1) == "- " && Sr(2) == row.finnish)) {
        Tr(0) = Tr(0) + row.english;
        SI = SI + 2;
        return FinishTagged("01", "g1");
      }
    }
  }
  // 14, 15: after a prepositional noun and punctuation: absorbed.
  for (AcrossPunctuationRow& row : kAcrossPunctuation) {
    const Tri word_class = row.modifier ? (WordClass == 5) : (WordClass < 3);
    if (core::Fire(row.site, CodesEndWith("01") && word_class && G(0) == 0 && PendingWord == "" &&
                                 PreviousPendingWord != "" && Tr(-1) != " ")) {
      SetCodeR(-2, "88");
    }
  }
  // 16: "other" before a plural noun, not "others".
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(-2) || (CodesEnd("01") && ClassBelow(3)), "16", CodesEndWith("01") && WordClass < 3 && PluralFlag > 0 && EndsWith(Tr(-2), " others"))) {
    Tr(-2) = Replace(Tr(-2), " others", " other");
  }
  // 17: "in order to ...": absorbed.
  if (GATED(slots.WordBegins("in order to "), "17", Left(Tr(0), 12) == "in order to ")) return AppendAndLeave("88");
  // 18: "5" + "vierasta": "5 visitors".
  if (Given(CodesEndWith("05")) && GATED(Misses(-2) || WordIs("foreign"), "18", CodesEndWith("05") && Tr(0) == "foreign" && tagR(-2) == "Nu")) {
    Tr(-2) = Tr(-2) + " visitors";
    TI = TI - 2;
    SetCodeR(0, "01");
    return kLeave;
  }
  // 19: verb, lower-case genitive, capitalised noun with a preposition:
  // the genitive is absorbed.
  if (Below(WordClass, 3) && Given(CodesEndWith("0301")) && Given(SourceIndex > 2) &&
      GATED(slots.SourceMisses(-2) || slots.SourceMisses(0) || slots.Misses(-2) || (CodesEnd("0301") && ClassBelow(3) && !PendingIs("")), "19", CodesEndWith("0301") && WordClass < 3 && PendingWord != "" && BeginsWithSmall(Sr(-2)) &&
                     BeginsWithCapital(Sr(0)) && G(-2) > 0)) {
    SetCodeR(-2, "88");
  }
  // 20: "does" two words back before a perfect: "has".
  if (Is(WordClass, 3) && Holds(TI > 4) && Given(TI > 4) &&
      GATED(slots.Misses(-4) || ClassIs(3), "20", TI > 4 && WordClass == 3 && Tense == 2 && EndsWith(Tr(-4), " does"))) {
    Tr(-4) = Replace(Tr(-4), " does", " has");
  }
  // 21: "pohjois-" + "and" + "etelässä": one slot, the word in hand.
  if (Below(WordClass, 3) && Given(CodesEndWith("0188")) && Given(SourceIndex > 2) &&
      GATED(slots.Misses(-2) || slots.SourceMisses(-3) || (CodesEnd("0188") && ClassBelow(3) && !PendingIs("")), "21", CodesEndWith("0188") && WordClass < 3 && PendingWord != "" && InList(Tr(-2), " and or ") &&
                     Sr(-3) == "- ")) {
    Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 4;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
  }
  // 22: "Matin" + "ja" + "Liisan": one genitive slot.
  if (Below(WordClass, 3) && Given(CodesEndWith("0188")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || slots.Misses(-4) || (CodesEnd("0188") && ClassBelow(3)), "22", CodesEndWith("0188") && WordClass < 3 && G(0) > 0 && InList(Tr(-2), " and or ") && tagR(-4) == "g1")) {
    Capitalise();
    Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  // 23: "talo" + "when built": "when built the house".
  if (Is(WordClass, 81) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || (CodesEnd("01") && ClassIs(81)), "23", CodesEndWith("01") && WordClass == 81 && Left(Tr(0), 5) == "when ")) {
    if (Holds(PreviousPendingWord != "")) {
      article = "";
    } else {
      slot = TI - 2;
      ChooseArticleForSlot(slot, article);
    }
    Tr(-2) = Tr(0) + " " + article + " " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 24: "is" + x + a perfect: "has" + the participle.
  if (Is(WordClass, 3) && Given(CodesEndWith("9588")) &&
      GATED(enfi::SlotIs(-4, "is"), "24", HistoryLacksNegation() && CodesEndWith("9588") && WordClass == 3 && Tense == 2 && Tr(-4) == "is")) {
    Tr(-4) = "has";
    MakePastForm();
    return AppendAndLeave("88");
  }
  // 25: "kissat juosseet": the participle without an auxiliary.
  if (Is(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(CodesEnd("01") && ClassIs(3), "25", HistoryLacksNegation() && !Contains(ClassHistory, "95") && CodesEndWith("01") &&
                     PluralSubject > 0 && WordClass == 3 && Tense == 2 && EndsWith(TypedSourceWord, "eet"))) {
    MakePastForm();
    return AppendAndLeave("88");
  }
  return kGoOn;
}
bool ParticipleClausesHyphenCoordination() { return PARLENTO_RUN_BLOCK(ParticipleClausesHyphenCoordinationBody); }

}  // namespace parlento::stage06
