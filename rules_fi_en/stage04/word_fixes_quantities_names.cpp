// Fourth stage, second block: single glosses set right by their context,
// the pending preposition put before a noun with the genitive phrases
// built on it, adessive possession ("autolla on": "car has"), quantity
// nouns with " of", pronoun classes, "to be" after "former", numbers and
// the hand-over of a given name to the proper-name phrase.
#include "english/place_nouns.h"
#include "rules_fi_en/stage04/stage04.h"

#include "core/rule_rows.h"
#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage04.word-fixes"

namespace parlento::stage04 {
namespace {

constexpr const char* kQuantityNouns =
    " list bit dozens series couple millions hundreds thousands amount rest remainder part some majority piece group "
    "handful cupful tankful full ";

// "entistä" and "aikaisempaa" before "to be": "to be even more".
struct EarlierWord {
  const char* name;
  const char* word;
};
constexpr EarlierWord kEarlierWords[] = {{"33a", "former"}, {"33b", "earlier"}};
const core::RowSites kEarlierWordSites(PARLENTO_RULE_GROUP, kEarlierWords);

// 1 to 14: glosses, pending prepositions, genitive and number phrases,
// adessive possession.
PARLENTO_BLOCK_TWICE
bool GlossesAndPendingPrepositionsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "toi": "brought" is a finished simple past.
  if (GATED(slots.WordIs("brought"), "1", Tr(0) == "brought")) return FinishTagged("03", "pt");
  // 2: "kuusi" read as a name: the number six.
  if (GATED(slots.WordIs("six"), "2", Tr(0) == "six" && WordClass == 2)) WordClass = 5;
  // 3: "itselleen" after "his": "to himself".
  if (GATED(slots.WordIs("to itself"), "3", Tr(0) == "to itself" && SubjectPossessive == "his")) Tr(0) = "to himself";
  // 4: "teille": "you".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("for you"), "4", Tr(0) == "for you" && Sr(0) == "teille")) Tr(0) = "you";
  // 5: "olivat" glossed "be": the plural past "were" (read as written, the
  // rule gives the singular "was" to a plural verb).
  if (GATED(slots.Misses(0) || SourceIs("olivat"), "5", Tr(0) == "be" && CasedSourceWord == "olivat")) {
    Tr(0) = "were";
    WordClass = 95;
  }
  // 6: "from the start" + "despite": "despite the start".
  if (Is(WordClass, 81) && GATED(slots.WordIs("despite") && (slots.Misses(0) || ClassIs(81)), "6", Tr(0) == "despite" && TI > 2 && WordClass == 81)) {
    if (RULE("6a", BeginsWith(Tr(-2), "from "))) {
      Tr(-2) = WithLeading(Tr(-2), "from ", "despite ");
      TI = TI - 2;
      return kLeave;
    }
  }
  if (Below(WordClass, 3) && !Empty(PendingWord)) {
    // 7: after an absorbed word the pending preposition goes before the noun.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("88"), "7", CodesEndWith("88") && PendingWord != "" && WordClass < 3)) {
      ApplySourceCapitalisation();
      // 7u: an owned place takes the place table's preposition: "Laitoin
      //     kirjan opettajan pöydälle." -- "on the teacher's table" (was "to
      //     the teacher's table").
      Text preposition;
      preposition = PendingWord;
      if (RULE("7u", Tri(!(OwnedPlacePreposition(Tr(0)) == PendingWord).is_true()))) preposition = OwnedPlacePreposition(Tr(0));
      Tr(0) = preposition + " " + Tr(0);
      return FinishTagged("01", "pr");
    }
    // 8: "lukemisen aikana": "during the time of reading".
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "8", CodesEndWith("01") && PendingWord != "" && WordClass < 3)) {
      if (GATED(Misses(-2) || enfi::SourceSlotEnds(-2, "misen"), "8a", tagR(-2) == "g1" && EndsWith(Sr(-2), "misen"))) {
        StepBackWith(PendingWord + " the " + Tr(0) + " of " + Tr(-2));
        SetCodeR(0, "88");
        return kLeave;
      }
    }
  }
  // 9: a genitive after a prepositional noun is finished.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")), "9", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("9a", tagR(-2) == "pr")) return CapitaliseAndFinishTagged("01", "g1");
  }
  // 10: two "to be" phrases in a row share one slot.
  if (Is(WordClass, 9) && GATED(slots.WordBegins("to be ") && (slots.Misses(0) || ClassIs(9)), "10", BeginsWith(Tr(0), "to be ") && TI > 2 && WordClass == 9)) {
    if (RULE("10a", BeginsWith(Tr(-2), "to be "))) {
      StripArticleAndToBe();
      JoinBack();
      return kLeave;
    }
  }
  // 11: a noun for "for" joins a "to be" phrase.
  if (GATED(PendingIs("for"), "11", PendingWord == "for" && TI > 2 && WordClass < 3)) {
    if (RULE("11a", BeginsWith(Tr(-2), "to be "))) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 12: "yksi taloista": "one of the houses".
  if (GATED(PendingIs("from"), "12", PendingWord == "from" && TI > 4)) {
    if (GATED(enfi::SlotIs(-4, "an one"), "12a", Tr(-4) == "an one")) Tr(-4) = "one";
    if (RULE("12b", Tr(-4) == "one" || InSharedList(number_words_list, Tr(-4), NumberWords))) {
      Tr(-2) = "of " + Tr(-2);
      PendingWord = "";
    }
  }
  // 13: "kolme taloista": "three of the houses".
  if (GATED(slots.Misses(0) || PendingIs("from"), "13", CodesEndWith("05") && PendingWord == "from" && G(0) == 0)) {
    if (RULE("13a", InSharedList(number_words_list, LCase(Tr(-2)), NumberWords))) {
      PluralFlag = 1;
      return JoinOfTheAndLeave();
    }
  }
  // 14: "Matilla on auto": "Matti has a car"; 14b: a place or a time owns
  //     nothing ("Kadulla on auto." There is a car in the street).
  if (!Empty(PendingWord) && RULE("14", InList(PendingWord, " on in with ") &&
                                            EndsInOneOf(Sr(0), " lla ll\xE4 ", 3) && InList(Sr(2), " on oli ") &&
                                            SI + 2 < SourceTokenCount)) {
    if (RULE("14b", Tri(PlaceNotOwner(Tr(0).get())))) return kGoOn;
    ApplySourceCapitalisation();
    if (GATED(enfi::SourceSlotIs(2, "on"), "14a", Sr(2) == "on")) {
      Tr(0) = Tr(0) + " has";
    } else {
      Tr(0) = Tr(0) + " had";
    }
    SI = SI + 2;
    AppendCode("88");
    WordDoneFlag = 1;
    return kLeave;
  }
  return kGoOn;
}
bool GlossesAndPendingPrepositions() { return PARLENTO_RUN_BLOCK(GlossesAndPendingPrepositionsBody); }

// 15 to 29: quantities, genitive coordination, pronoun classes, numbers.
PARLENTO_BLOCK_TWICE
bool QuantitiesAndPronounsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 15: "joukko ihmisiä": "group of people".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (NumAbove(PluralFlag, 0) && PendingIs(""))), "15", PendingWord == "" && TI > 2 && WordClass < 3 && PluralFlag > 0 && G(0) == 0)) {
    if (RULE("15a", LCaseIn(Tr(-2), kQuantityNouns))) Tr(-2) = Tr(-2) + " of";
    if (GATED(enfi::SlotIs(-2, "long list"), "15b", Tr(-2) == "long list")) Tr(-2) = Tr(-2) + " of";
  }
  // 16: a genitive is a noun.
  if (GATED(NumAbove(G(0).get(), 0), "16", G(0) > 0)) {
    WordClass = 1;
    G(0) = 1;
  }
  // 17: "Matin ja Liisan": the genitive takes the "and".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || slots.SourceMisses(2) || NumIs(PluralFlag, 0)), "17", WordClass < 3 && G(0) > 0 && PluralFlag == 0 && InList(Sr(2), " ja tai "))) {
    ApplySourceCapitalisation();
    if (GATED(enfi::SourceSlotIs(2, "ja"), "17a", Sr(2) == "ja")) {
      ScratchWord = "and";
    } else {
      ScratchWord = "or";
    }
    Tr(0) = Tr(0) + " " + ScratchWord;
    SI = SI + 2;
    return FinishTagged("01", "g1");
  }
  // 18, 19: "on his table" inside a phrase: "on the table".
  if (GATED(slots.WordHolds(" his "), "18", Contains(Tr(0), " his "))) Tr(0) = Replace(Tr(0), " his ", " the ");
  if (GATED(slots.WordHolds(" her "), "19", Contains(Tr(0), " her "))) Tr(0) = Replace(Tr(0), " her ", " the ");
  // 20: a pending "in the": "in".
  if (GATED(PendingIs("in the"), "20", PendingWord == "in the")) PendingWord = "in";
  // 21: "is" after a plural noun: "are".
  if (GATED(PendingIs("is"), "21", PendingWord == "is" && PreviousWordClass == 1 && PluralSubject == 1)) {
    PendingWord = "are";
  }
  // 22, 23: subject and possessive pronouns.
  // (A word with a blank may still stand in a list: "we they" does.)
  if (GATED(slots.WordHolds(" ") || slots.WordIn({"i", "you", "we", "they", "he", "she", "it"}), "22",
            InList(Tr(0), " i you we they he she it "))) {
    WordClass = 29;
  }
  if (GATED(slots.WordHolds(" ") || slots.WordIn({"my", "your", "our", "their", "his", "her", "its"}), "23",
            InList(Tr(0), " my your our their his her its "))) {
    WordClass = 98;
  }
  // 24: "ei keksi": "not invent".
  if (GATED(slots.WordIs("biscuit"), "24", Tr(0) == "biscuit" && CasedSourceWord == "keksi" && TI > 2)) {
    if (RULE("24a", EndsWith(Tr(-2), " not"))) {
      Tr(0) = "invent";
      WordClass = 8;
    }
  }
  // 25: "are next" before a number word: "the next".
  if (RULE("25", InSharedList(number_words_list, Tr(0), NumberWords) && TI > 2)) {
    if (GATED(enfi::SlotIs(-2, "are next"), "25a", Tr(-2) == "are next")) Tr(-2) = "the next";
  }
  // 26: a noun for "to" after a "to be" phrase: "to the house".
  if (GATED(PendingIs("to"), "26", PendingWord == "to" && TI > 2 && WordClass < 3)) {
    if (RULE("26a", BeginsWith(Tr(-2), "to be "))) {
      ApplySourceCapitalisation();
      Tr(0) = "to the " + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  // 27: "EU:n komission": a genitive in capitals joins the next.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")), "27", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("27a", tagR(-2) == "g1" && Tr(-2) == UCase(Tr(-2)))) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 28: "to have" after a prepositional noun is a finished participle.
  if (GATED(slots.WordBegins("to have "), "28",
            CodesEndWith("01") && PreviousPendingWord != "" && BeginsWith(Tr(0), "to have "))) {
    return FinishTagged("03", "pp");
  }
  // 29: "Matin ja Liisan välillä": "between Matti and Liisa".
  if (GATED(slots.WordIs("between"), "29", Tr(0) == "between" && TI > 2)) {
    if (RULE("29a", Contains(Tr(-2), " and "))) {
      StepBackWith("between " + Tr(-2));
      return kLeave;
    }
  }
  return kGoOn;
}
bool QuantitiesAndPronouns() { return PARLENTO_RUN_BLOCK(QuantitiesAndPronounsBody); }

// 30 to 39: years, given names, "former", numbers before postpositions.
PARLENTO_BLOCK_TWICE
bool YearsNamesFormerBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 30: "vuosia 2010 saakka": "until the year 2010".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || slots.WordIs("for years"), "30",
            Tr(0) == "for years" && EndsInDigitStrictly(Sr(2)) && Sr(4) == "saakka")) {
    Tr(0) = "until the year " + Sr(2);
    SI = SI + 4;
    WordClass = 8;
  }
  // 31: "Matti Virtanen": a given name and the capitalised words after it.
  // The name lists are searched only where a name would be handed over: a
  // word of one word before a blank and a capitalised word (no later rule
  // reads the position the search leaves).
  FoundPosition = 0;
  if (!Contains(Tr(0), " ").is_true() && Holds(Sr(1) == " " && BeginsWithCapital(Sr(2)))) {
    STEP("31a");
    // A word none of a list's names is found nowhere in it: no search.
    const Text lower = LCase(Tr(0));
    FoundPosition = female_names_gate.MayHold(lower, FinnishFemaleNames) ? InStr(FinnishFemaleNames, " " + lower + " ") : Num(0);
    if (RULE("31a1", FoundPosition == 0)) {
      FoundPosition = male_names_gate.MayHold(lower, FinnishMaleNames) ? InStr(FinnishMaleNames, " " + lower + " ") : Num(0);
    }
  }
  if (GATED(slots.WordHolds(" "), "31b", Contains(Tr(0), " ") && FoundPosition > 0)) FoundPosition = 0;
  if (GATED(slots.SourceMisses(2) || NumAbove(FoundPosition, 0), "31c", FoundPosition > 0 && BeginsWithCapital(Sr(2)))) {
    if (GATED(enfi::SourceSlotIs(1, " "), "31c2", Sr(1) == " ")) {
      AssembleProperNamePhrase();
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  if (CodesEndWith("05").is_true()) {
    // 32: "to be" after a modifier waits.
    if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("05") && slots.WordBegins("to be ")), "32", CodesEndWith("05") && BeginsWith(Tr(0), "to be ") && WordClass == 9)) {
      PendingWord = "to be";
      Tr(0) = Mid(Tr(0), 7);
    }
    // 33: "entistä suurempi": "to be even bigger".
    if (GATED(PendingIs("to be") && CodesEnd("05"), "33", CodesEndWith("05") && PendingWord == "to be")) {
      for (std::size_t i = 0; i < std::size(kEarlierWords); ++i) {
        const char* before = kEarlierWords[i].word;
        if (Holds(Tr(-2) == before && BeginsWith(Tr(0), "more "))) {
          ScratchWord = "even";
        } else {
          ScratchWord = "even more";
        }
        if (kEarlierWordSites.Fire(i, Tr(-2) == before)) {
          StepBackWith("to be " + ScratchWord + " " + Tr(0));
          return kLeave;
        }
      }
    }
    // 34: "entinen ministeri": "former minister".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")), "34", CodesEndWith("05") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
      if (GATED(enfi::SlotIs(-2, "former"), "34a", Tr(-2) == "former")) {
        ApplySourceCapitalisation();
        JoinBack();
        SetCodeR(0, "01");
        return kLeave;
      }
    }
  }
  // 35: "talo 5 vieressä": a number before a postposition is a noun.
  if (Is(WordClass, 5) && GATED(SourceMisses(2) || Misses(0) || PendingIs(""), "35", CodesEndWith("01") && WordClass == 5 && Val(Tr(0)) > 0 && PendingWord == "" &&
                                         InSharedList(postpositions_list, Sr(2), PostpositionList))) {
    WordClass = 1;
  }
  // 36: "keksi" after an untagged noun: "invented".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("biscuit"), "36", CodesEndWith("01") && Tr(0) == "biscuit" && Sr(0) == "keksi")) {
    if (RULE("36a", tagR(-2) == "  ")) {
      Tr(0) = "invent";
      WordClass = 3;
      Tense = 1;
    }
  }
  // 37: "kello 12 jälkeen": "after 12:00".
  if (GATED(slots.WordIs("after"), "37", Tr(0) == "after" && TI > 2)) {
    if (RULE("37a", EndsWith(Tr(-2), ":00") && BeginsWith(Tr(-2), "at "))) {
      Tr(-2) = WithLeading(Tr(-2), "at ", "after ");
      TI = TI - 2;
      return kLeave;
    }
  }
  // 38: "viimeisen 5": "last 5".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("last"), "38", Tr(0) == "last" && G(0) > 0 && EndsInDigitStrictly(Sr(2)))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
    return FinishTagged("05", "g1");
  }
  // 39: "it" before a possessive in -nsa goes.
  if (GATED(slots.WordBegins("it "), "39", BeginsWith(Tr(0), "it ") && EndsInOneOf(CasedSourceWord, " nsa ns\xE4 ", 3))) {
    Tr(0) = Mid(Tr(0), 4);
  }
  return kGoOn;
}
bool YearsNamesFormer() { return PARLENTO_RUN_BLOCK(YearsNamesFormerBody); }

}  // namespace

bool WordFixesQuantitiesGivenNames() {
  if (GlossesAndPendingPrepositions()) return kLeave;
  if (QuantitiesAndPronouns()) return kLeave;
  return YearsNamesFormer();
}

}  // namespace parlento::stage04
