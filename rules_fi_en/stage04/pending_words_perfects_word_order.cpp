// Fourth stage, first block: the pending word after a subject pronoun,
// modals and the infinitive marker, perfect auxiliaries two words back,
// genitives merged after a modifier, a possessive moved in front of its
// modifier, plural agreement after "many", word-order rewrites (a
// participle phrase put behind its noun, agent phrases in " by",
// "towards") and single glosses set right.
#include "english/genitive_phrases.h"
#include "rules_fi_en/asked_verb.h"
#include "rules_fi_en/stage04/stage04.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage04.pending-words"

namespace parlento::stage04 {
namespace {

// The word after the current one ends in "-n" as "sen" does, a noun that
// agrees with it ("sen talon"), and is no adverb of time ("sen eilen"); a
// word that cannot be read is none.
bool NounAgreesAfter() {
  const Text separator = Sr(1).get();
  const Text next = LCase(Sr(2).get());
  if (separator.bad() || next.bad() || separator.str() != " ") return false;
  return next.str().size() > 2 && next.str().back() == 'n' &&
         !InList(next, " eilen t\xE4n\xE4\xE4n aikaisin my\xF6h\xE4\xE4n ennen kerran ").is_true();
}

// ("how many" is "montako": "Montako y\xF6t\xE4" gives "How many nights".)
constexpr const char* kSeveral = " both many few several how many ";

// 1 to 12: pending words, modals, perfects, genitive merges.
PARLENTO_BLOCK_TWICE
bool PendingWordsAndPerfectsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "he is" pending after the pronoun "He": only "is" waits.
  if (!Empty(PendingWord) && RULE("1", Contains(PendingWord, " ") && CodesEndWith("29"))) {
    FoundPosition = InText(PendingWord, " ");
    if (RULE("1a", LCase(Left(PendingWord, FoundPosition - 1)) == LCase(Tr(-2)))) {
      PendingWord = Right(PendingWord, Len(PendingWord) - FoundPosition);
    }
  }
  // 2: "voin" glossed "can" is complete: "I can". The subject pronoun that
  // waits for it goes in front first (as written the rule finishes the
  // word without it, and the pronoun is lost).
  if (GATED(slots.WordHolds(" ") || slots.WordIn({"can", "could", "would", "should"}), "2",
            InList(Tr(0), " can could would should "))) {
    if (RULE("2a", InList(PendingWord, " i you we they he she it "))) Tr(0) = PendingWord + " " + Tr(0);
    return AppendAndLeave("03");
  }
  if (Is(WordClass, 3)) {
    // 3: a pending "to" before a verb: "to go".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("to"), "3", WordClass == 3 && PendingWord == "to" && Tense == 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
    // 4: "menevät" is a finished plural verb.
    if (GATED(ClassIs(3) && PendingIs(""), "4", WordClass == 3 && EndsInOneOf(CasedSourceWord, " vat v\xE4t ", 3) && PendingWord == "")) {
      return AppendAndLeave("03");
    }
    // 5: "do" two words before a perfect: "have".
    if (GATED(ClassIs(3) && NumIs(Tense, 2), "5", TI > 4 && WordClass == 3 && Tense == 2)) {
      if (RULE("5a", Contains(Tr(-4), " do "))) Tr(-4) = Replace(Tr(-4), " do ", " have ");
      if (RULE("5b", Contains(Tr(-4), " does "))) Tr(-4) = Replace(Tr(-4), " does ", " has ");
    }
  }
  // 6: "uuden talon": a genitive after its modifier joins it.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("05")), "6", CodesEndWith("05") && WordClass < 3 && G(0) > 0)) {
    if (RULE("6a", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      JoinBack();
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 7: "is not" as a phrase of its own is complete.
  if (GATED(slots.WordBegins("is not ") && (slots.Misses(0) || ClassIs(8)), "7", BeginsWith(Tr(0), "is not ") && WordClass == 8)) {
    return AppendAndLeave("88");
  }
  // 8: "suomalaiset" is a noun.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && TextEnds(CasedSourceWord, "laiset"), "8", WordClass == 5 && EndsWith(CasedSourceWord, "laiset"))) {
    WordClass = 1;
    SavedWordClass = WordClass;
  }
  // 9: "uudella autollaan": "with his new car".
  if (Is(WordClass, 9) && GATED(ClassIs(9) && TextIsNot(PreviousPendingWord, "") && CodesEnd("05"), "9", CodesEndWith("05") && WordClass == 9 && PreviousPendingWord != "")) {
    if (RULE("9a", BeginsWith(Tr(0), PreviousPendingWord + " "))) {
      MovePossessiveBeforeModifier(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 10: "monet talot": a plural after "many".
  if (RULE("10", TI > 2)) {
    if (GATED(slots.Misses(-2) || (ClassBelow(3) && PendingIs("")), "10a", WordClass < 3 && PendingWord == "" && LCaseIn(Tr(-2), kSeveral))) PluralFlag = 1;
    if (GATED(slots.Misses(-2) || PendingIs("is"), "10b", PendingWord == "is" && LCaseIn(Tr(-2), kSeveral))) PendingWord = "are";
  }
  // 11: "Kaupunkiin on tulossa kauppa": "a shop is coming to the city".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0188")), "11",
            ClassHistory == "0188" && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    STEP("11a");
    ScratchFlag = 0;
    if (GATED(enfi::SlotIs(-2, "is coming"), "11b", Tr(-2) == "is coming")) {
      ScratchFlag = 1;
      if (GATED(NumAbove(PluralFlag, 0), "11b2", PluralFlag > 0)) Tr(-2) = "are coming";
    }
    if (RULE("11c", ScratchFlag > 0 && tag(1) == "pr")) {
      ApplySourceCapitalisation();
      T(1) = Tr(0) + " " + T(3) + " " + T(1);
      ClassHistory = "88";
      TI = 1;
      MidSet(TargetTags, 1, 4, "    ");
      return kLeave;
    }
  }
  // 12: a phrase of its own as the first word.
  if (GATED(slots.Misses(0) || (ClassIs(8) && NumIs(TI, 1)), "12", TI == 1 && !BeginsWith(Tr(0), "to ") && WordClass == 8)) {
    return AppendAndLeave("88");
  }
  return kGoOn;
}
bool PendingWordsAndPerfects() { return PARLENTO_RUN_BLOCK(PendingWordsAndPerfectsBody); }

// 13 to 24: agent phrases, copied words, clock times, participles.
PARLENTO_BLOCK_TWICE
bool AgentsCopiesClockTimesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 13: "Poliisin ampuma": the agent phrase after the first noun is a participle.
  if (GATED(slots.WordEnds(" by") && (slots.Misses(0) || CodesEnd("01")), "13", ClassHistory == "01" && EndsWith(Tr(0), " by"))) {
    ClassHistory = "0103";
    SetTagR(0, "pp");
    return kLeave;
  }
  // 14: "Ministeri erosi": a capitalised subject "resigns".
  if (GATED(slots.WordIs("separate"), "14", TI > 2 && Tr(0) == "separate")) {
    if (RULE("14a", BeginsWithCapital(Sr(-2)))) Tr(0) = "resign";
  }
  // 15: two words copied through join: "Abc Def".
  if (Below(WordClass, 3) && GATED(slots.Misses(0) || slots.SourceMisses(0) || SourceAndWordOfOneLength(), "15", TI > 2 && WordClass < 3 && LCase(Tr(0)) == LCase(Sr(0)))) {
    if (RULE("15a", LCase(Tr(-2)) == LCase(Sr(-2)))) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 16: "held" before a verb typed as found: "had".
  if (Is(WordClass, 3) && GATED(ClassIs(3), "16", TI > 2 && WordClass == 3 && WordUninflected())) {
    if (GATED(enfi::SlotIs(-2, "held"), "16a", Tr(-2) == "held")) Tr(-2) = "had";
  }
  // 17: "At 12:sta" gives "from 12", "At 12:lle" gives "to 12".
  FoundPosition = InText(Tr(0), ":");
  if (GATED(slots.WordBegins("At "), "17", BeginsWith(Tr(0), "At ") && FoundPosition > 0)) {
    if (GATED(slots.WordEnds("sta"), "17a", EndsWith(Tr(0), "sta"))) {
      Tr(0) = Left(Tr(0), FoundPosition - 1);
      Tr(0) = WithLeading(Tr(0), "At ", "from ");
    }
    if (GATED(slots.WordEnds("lle"), "17b", EndsWith(Tr(0), "lle"))) {
      Tr(0) = Left(Tr(0), FoundPosition - 1);
      Tr(0) = WithLeading(Tr(0), "At ", "to ");
    }
  }
  // 18: "sijaitseva" after a prepositional noun is a participle.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || (CodesEnd("01") && slots.WordIs("located"))), "18", CodesEndWith("01") && Tr(0) == "located" && WordClass == 5)) {
    if (RULE("18a", tagR(-2) == "pr")) return FinishTagged("05", "va");
  }
  // 19: "Helsingissä asuva mies": "man living in Helsinki".
  if (Below(WordClass, 3) &&
      GATED(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")), "19", CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord == "" && BeginsWithSmall(Sr(2)))) {
    if (RULE("19a", tagR(-2) == "va" && tagR(-4) != "g1")) {
      if (RULE("19a1", !Contains(Tr(-4), " "))) Tr(-4) = "the " + Tr(-4);
      ApplySourceCapitalisation();
      Tr(-4) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2) + JoiningBlank(Tr(-3)) + Tr(-4);
      TI = TI - 4;
      DropCodes();
      DropCodes();
      AppendCode("88");
      SetTagsR(0, 4, "    ");
      // The comma goes only where a plain blank stood: the sentence's own
      // mark after the word stays.
      if (GATED(enfi::SourceSlotIs(1, " "), "19a7", Sr(1) == " ")) Sr(1) = ", ";
      if (GATED(NumAbove(PluralFlag, 0), "19a8", PluralFlag > 0)) SetTagR(0, "pl");
      return kLeave;
    }
  }
  // 20: "to be" for a participle in -van is complete.
  if (GATED(slots.WordBegins("to be "), "20",
            BeginsWith(Tr(0), "to be ") && EndsInOneOf(CasedSourceWord, " van v\xE4n ", 3))) {
    return AppendAndLeave("09");
  }
  // 21: "its" after a verb: "it".
  if (GATED(slots.WordIs("its"), "21", CodesEndWith("03") && Tr(0) == "its")) Tr(0) = "it";
  // 21a: so after a verb asked with "-ko": "Näetkö sen?" -- "Do you see
  //      it?" (was "see its"); not before a noun that agrees with it ("sen
  //      talon").
  if (GATED(slots.WordIs("its") && CodesEnd("88"), "21a", Tr(0) == "its" && Tri(fi_en::AfterAskedVerb() && !NounAgreesAfter()))) {
    Tr(0) = "it";
  }
  // 22: "luo" after a noun: "is creating".
  //     (Not where it was read as the postposition "to" after the noun's
  //     genitive: "\xE4itins\xE4 luo" -- "to her mother".)
  if (GATED(SourceIs("luo"), "22", CodesEndWith("01") && CasedSourceWord == "luo" && Tr(0) != "to")) {
    if (RULE("22a", G(-2) == 0)) {
      Tr(0) = "is creating";
      return AppendAndLeave("88");
    }
  }
  // 23: "to be" after a verb is complete.
  if (GATED(slots.WordBegins("to be "), "23", CodesEndWith("03") && BeginsWith(Tr(0), "to be "))) return AppendAndLeave("88");
  // 24: "camp out" after a genitive: "camp".
  if (GATED(slots.WordIs("camp out"), "24", CodesEndWith("01") && Tr(0) == "camp out")) {
    if (RULE("24a", G(-2) > 0)) {
      Tr(0) = "camp";
      WordClass = 1;
    }
  }
  return kGoOn;
}
bool AgentsCopiesClockTimes() { return PARLENTO_RUN_BLOCK(AgentsCopiesClockTimesBody); }

// 25 to 36: capitalised genitive chains, genitives as nouns, agents,
// "next", "towards", past verbs, "year".
PARLENTO_BLOCK_TWICE
bool GenitiveChainsAndWordsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 25: "Suomen Pankin johtajalle": capitalised genitives join the noun.
  if (Below(WordClass, 3) && !Empty(PendingWord) &&
      GATED(CodesEnd("01") && ClassBelow(3) && !PendingIs(""), "25", TI > 3 && CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
    if (RULE("25a", BeginsWithCapital(Tr(-2)) && tagR(-2) == "g1" && !Contains(Tr(-2), "'s "))) {
      JoinBack();
      G(0) = 0;
      DropCodes();
    }
    // (A genitive before a noun in the translative is the object: "Ostin
    // siskolleni kaulakorun jouluksi." -- "a necklace for Christmas", not
    // "for necklace Christmas".)
    const bool object_before_translative = (Right(LCase(CasedSourceWord), 3) == "ksi").is_true();
    if (!object_before_translative &&
        GATED(slots.Misses(-2) || CodesEnd("8801"), "25b", CodesEndWith("8801") && tagR(-2) == "g1")) {
      // 25b3: an owner who is a person takes "'s": "Kirja on opettajan
      //       pöydällä." gives "on the teacher's table", not "on the
      //       teacher table".
      const Text owner = Tr(-2).get();
      const Text head = Tr(0).get();
      const std::string phrase = owner.bad() || head.bad() || (Trim(Tr(-1)) != "").is_true() || Contains(owner, "'s ").is_true()
                                     ? std::string()
                                     : PersonOwnerPhrase(owner.str(), head.str());
      if (RULE("25b3", Tri(!phrase.empty()))) {
        Tr(-2) = Text(phrase);
        TI = TI - 2;
        G(0) = 0;
        DropCodes();
      } else if (RULE("25b2", !Contains(Tr(-2), "'s "))) {
        JoinBack();
        G(0) = 0;
        DropCodes();
      }
    }
  }
  // 26: a genitive is a noun; after an absorbed word it is finished.
  if (GATED(NumAbove(G(0).get(), 0), "26", G(0) > 0)) {
    WordClass = 1;
    G(0) = 1;
    if (GATED(CodesEnd("88"), "26a", CodesEndWith("88"))) return CapitaliseAndFinishTagged("01", "g1");
  }
  // 27: "teki Matin": a small genitive before a capitalised one is absorbed.
  if (Below(WordClass, 3) && RULE("27", CodesEndWith("0301") && WordClass < 3 && BeginsWithCapital(Tr(0)) &&
                                            Val(CasedSourceWord) == 0 && G(0) > 0)) {
    if (RULE("27a", BeginsWithSmall(Tr(-2)) && tagR(-2) == "g1")) SetCodeR(-2, "88");
  }
  // 28: "kirja kirjoitettu": a participle clause after a noun.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0103"))), "28", CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("28a", tagR(-2) == "pp")) {
      BuildParticipleClause(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 29: "poliisin ampuma.": "killed by police".
  if (GATED(slots.SourceMisses(1) || slots.WordEnds(" by"), "29", CodesEndWith("01") && EndsWith(Tr(0), " by") && Sr(1) != " ")) {
    StepBackWith(Tr(0) + Tr(-1) + Tr(-2));
    SetCodeR(0, "88");
    return kLeave;
  }
  // 30: a participle after a prepositional noun is absorbed.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0105"))), "30", CodesEndWith("0105") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("30a", TagsR(-4, 4) == "  va")) SetTagR(-4, "88");
  }
  // 31: "seuraavan 5": "next 5".
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || SourceIs("seuraavan"), "31",
            Tr(0) == "next" && CasedSourceWord == "seuraavan" && Right(Sr(2), 1) != "" &&
                     CharIn(Right(Sr(2), 1), "123456789"))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 32: "kaupunkia kohti,": "towards the city".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("towards"), "32", CodesEndWith("01") && Tr(0) == "towards" && Sr(1) != " ")) {
    StepBackWith(Tr(0) + " the " + Tr(-2));
    return kLeave;
  }
  // 33: "lensi": a verb in -oi is in the simple past; not the negated "voi"
  //     looked up whole ("Se ei voi olla totta." It cannot be true).
  //     (Nor a form that is the present too, "soi", beside no time gone.)
  if (Is(WordClass, 3) && !NegatedVoi() && !PresentToo() && GATED(ClassIs(3), "33", WordClass == 3 && EndsInOneOf(CasedSourceWord, " oi \xF6i ", 2))) {
    PluralFlag = 0;
    Tense = 1;
  }
  // 34: "he" after a verb: "him"; not across a comma or a quote ("Tule,
  //     hän sanoi").
  if (GATED(slots.WordIs("he"), "34", CodesEndWith("03") && Tr(0) == "he" && Trim(Tr(-1)) == "")) Tr(0) = "him";
  // 35: a held-back verb follows a phrase after a verb.
  if (Is(WordClass, 8) && GATED(ClassIs(8) && TextIsNot(DeferredVerb, "") && CodesEnd("03"), "35", CodesEndWith("03") && WordClass == 8 && DeferredVerb != "")) {
    Tr(0) = Tr(0) + " " + DeferredVerb;
    DeferredVerb = "";
  }
  // 36: "vuosi 2010": "year 2010".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("year"), "36", Tr(0) == "year" && EndsInDigitStrictly(Sr(2)))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  return kGoOn;
}
bool GenitiveChainsAndWords() { return PARLENTO_RUN_BLOCK(GenitiveChainsAndWordsBody); }

}  // namespace

bool PendingWordsPerfectsWordOrder() {
  if (PendingWordsAndPerfects()) return kLeave;
  if (AgentsCopiesClockTimes()) return kLeave;
  return GenitiveChainsAndWords();
}

}  // namespace parlento::stage04
