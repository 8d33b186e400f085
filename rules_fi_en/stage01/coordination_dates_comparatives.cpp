// First stage, block D: coordination written with a hyphen, phrases closed
// by punctuation, dates, articles after "have", participles after "was"
// and "is", negation through the position of its code, comparatives with
// "than", ages in "-year-old".
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/fixed/government.h"
#include "rules_fi_en/held_negation.h"
#include "rules_fi_en/partitive_amount.h"
#include "rules_fi_en/stage01/stage01.h"

#define PARLENTO_RULE_GROUP "fi-en.stage01.D"

namespace parlento::stage01 {
namespace {

using namespace std::string_view_literals;

// D72: "5-year-old mies": "5-year-old man".
struct AgeRow {
  core::RuleSite site;
  const char* next;
  const char* addition;
};
AgeRow kAgeRows[] = {
    {RULE_ROW("72a"), "mies", " man"},
    {RULE_ROW("72b"), "nainen", " woman"},
};

const Text kAttackWords = " attack attacked attacking attacks ";

core::ListGate attack_words_gate;

// 19f's test: every part holds. Each part is asked only where the parts
// before it hold, the word's article lists last: they lower the word and
// search the long lists of mass nouns and names, and most nouns after a
// verb go to no receiver.
bool ThingGivenTakesArticle() {
  if (!((CodesEndWith("0301") || CodesEndWith("0388")) && PendingWord == "" && G(0) > 0 && Sr(1) != " " && WordClass < 3 &&
        PluralFlag == 0 && SavedWordClass != 2 && !BeginsWithCapital(CasedSourceWord) && !Contains(Tr(0), " "))
           .is_true()) {
    return false;
  }
  if (!fixed::NounReceiverAt(-2)) return false;
  return (!Tri(fi_en::TakesNoArticle(Tr(0))) && !IsMassNoun(Tr(0)) && Tri(TakesPlaceArticle(Tr(0)))).is_true();
}

}  // namespace

template <bool CheckGates>
bool RunBlockD() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text scratch;
  Num p;

  // 1: "koulu- ja": "school and".
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || ClassBelow(3), "1", !CodesEndWith("05") && Sr(1) == "- " && Sr(2) == "ja" && !CodesEndWith("0103") && WordClass < 3)) {
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " and";
    SI = SI + 2;
    return AppendAndLeave("01");
  }
  // 2: "uusi koulu- ja": "new school and" in the adjective's slot.
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")), "2", CodesEndWith("05") && Sr(1) == "- " && Sr(2) == "ja" && PendingWord == "" &&
                    !CodesEndWith("0103") && WordClass < 3)) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " and";
    SI = SI + 2;
    TI = TI - 2;
    SetCodeR(0, "01");
    return kLeave;
  }
  // 3: "as ..." after a prepositional noun.
  if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("01")), "3", CodesEndWith("01") && BeginsWith(Tr(0), "as ") && PreviousPendingWord != "" &&
                    PreviousPendingWord != "as" && WordClass == 9)) {
    AppendCode("01");
    SetTagR(-2, "pr");
    return kLeave;
  }
  // 4: "Espoon asukas": "Espoo's resident".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "4", CodesEndWith("01") && InList(Right(LookedUpForm, 6), " lainen läinen "_cp) && WordClass < 3 &&
                    G(0) == 0 && PendingWord == "")) {
    if (RULE("4a", tagR(-2) == "g1")) {
      Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 5: "voita" glossed "butter": "win".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && SourceIs("voita") && slots.WordIs("butter")), "5", CodesEndWith("01") && CasedSourceWord == "voita" && Tr(0) == "butter")) {
    if (RULE("5a", tagR(-2) == "  ")) {
      Tr(0) = "win";
      WordClass = 3;
    }
  }
  // 6 to 8: a phrase closed by punctuation is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "6", CodesEndWith("01") && WordClass < 3)) {
    if (RULE("6a", tagR(-2) == "pr" && Tr(-1) != " ")) SetCodeR(-2, "88");
    // 6b: the subject opening the main clause after a clause that opens the
    //     sentence is a known one: "Kun tulin kauppaan, leipä oli jo
    //     loppunut." -- "the bread had already run out" (as 44f after a
    //     word of its own: "Kun tulin kotiin, lapset ...").
    if (RULE("6b", TI > 2 && Tri(fi_en::MainClauseAfterOpeningClause()) && Tri(fi_en::SubjectOfClauseTakesThe(Tr(0))))) {
      ApplySourceCapitalisation();
      Tr(0) = "the " + Tr(0);
      return AppendAndLeave("01");
    }
  }
  // 7: A genitive after a comma: the word before is absorbed.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "7", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("7a", tagR(-2) != "g1" && Tr(-1) != " ")) SetCodeR(-2, "88");
  }
  // 8: A noun after an adjective and a comma: the adjective is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("05"), "8", CodesEndWith("05") && WordClass < 3)) {
    if (RULE("8a", Tr(-1) != " ")) SetCodeR(-2, "88");
  }
  // 9: "Matin ja Liisan": the slot "Matti and" is a genitive.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "9", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("9a", EndsWith(Tr(-2), " and"))) SetTagR(-2, "g1");
  }
  // 10: "koulu- ja kotitöissä": the first conjunct is a genitive.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "10", CodesEndWith("01") && SI > 4 && PendingWord != "" && WordClass < 3)) {
    if (RULE("10a", EndsWith(Tr(-2), " and") && Sr(-3) == "- " && tagR(-2) == "  ")) SetTagR(-2, "g1");
  }
  // 11: "soittamalla" after a prepositional noun: "by calling", a verb.
  if (GATED(slots.WordIs("by calling"), "11", PreviousPendingWord != "" && Tr(0) == "by calling")) return AppendAndLeave("03");
  // 12: "maanantaina 5 päivänä": "on the 5 monday".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || PartsMayHoldWord(calendar_words_gate, CalendarWords), "12",
            InList(Tr(0), CalendarWords) && Val(Sr(2)) > 0 && Sr(4) == "päivänä"_cp)) {
    Tr(0) = "on the " + Sr(2) + " " + Tr(0);
    SI = SI + 4;
  }
  // 13 and 15: "hyökkäsi ... kimppuun": "kimppuun" gets no word.
  if (GATED(slots.SourceMisses(4) || attack_words_gate.MayHoldWord(kAttackWords), "13", Sr(4) != "" && InList(Tr(0), kAttackWords))) {
    if (RULE("13a", Sr(4) == "kimppuun")) Sr(4) = "";
  }
  // 14: "in his house" inside a gloss: "in the house".
  //     (A ready phrase keeps its owner's word: "Hänen mielestään" -- "in
  //     his opinion", not "in the opinion".)
  if (GATED(slots.WordHolds(" his "), "14", Contains(Tr(0), " his ") && WordClass != 8)) Tr(0) = Replace(Tr(0), " his ", " the ");
  if (GATED(slots.SourceMisses(6) || attack_words_gate.MayHoldWord(kAttackWords), "15", Sr(6) != "" && InList(Tr(0), kAttackWords))) {
    if (RULE("15a", Sr(6) == "kimppuun")) Sr(6) = "";
  }
  // 16: "have" before a noun: "have a house", "have an idea".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "16", TI > 2 && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    // 16f: so after "has" and "had": "Hänellä on auto." -- "He has a car"
    //      (was "the car"), "Minulla oli koira." -- "I had a dog".
    if (RULE("16a", EndsWith(Tr(-2), " have")) || RULE("16f", EndsWith(Tr(-2), " has") || EndsWith(Tr(-2), " had"))) {
      // 16e: a mass noun in the partitive is an amount and takes none:
      //      "Minulla on aikaa." -- "I have time", "Meillä on rahaa." --
      //      "We have money".
      if (RULE("16e", PluralFlag == 0 && IsMassNoun(Tr(0)) && InList(Right(CasedSourceWord, 1), " a \xE4 "))) {
        return AppendAndLeave("01");
      }
      // 16h: so is a plural in the partitive, some of them: "Minulla on
      //      yst\xE4vi\xE4." -- "I have friends", "Minulla on ollut ongelmia." --
      //      "I have had problems" (16d gave "the friend").
      if (RULE("16h", PluralFlag > 0 && Tri(fi_en::PartitivePluralForm(CasedSourceWord).is_true() && SavedWordClass != 2))) {
        MakeSForm();
        return AppendAndLeave("01");
      }
      if (GATED(slots.Misses(0) || NumIs(PluralFlag, 0), "16b", CharIn(Left(Tr(0), 1), "aeiou") && PluralFlag == 0)) scratch = "an";
      if (GATED(slots.Misses(0) || NumIs(PluralFlag, 0), "16c", !CharIn(Left(Tr(0), 1), "aeiou") && PluralFlag == 0)) scratch = "a";
      // 16g: the article goes by the word's first sound, not its letter:
      //      "Meill\xE4 on tunti aikaa." -- "We have an hour" (was "a hour").
      if (RULE("16g", (scratch == "a" || scratch == "an") && IndefiniteArticleFor(Tr(0)) != scratch)) {
        scratch = IndefiniteArticleFor(Tr(0));
      }
      if (RULE("16d", PluralFlag > 0 || SavedWordClass == 2)) scratch = "the";
      Tr(0) = scratch + " " + Tr(0);
      return AppendAndLeave("01");
    }
  }
  // 17: "Yhdysvaltojen ja": "United States and".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("united states"), "17", Tr(0) == "united states" && G(0) > 0 && Sr(2) == "ja")) {
    Tr(0) = "United States and";
    AppendCode("01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 18: "tehtyä" with a pending preposition: an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && !PendingIs(""), "18", PendingWord != "" && WordClass == 3 && Tense == 3)) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 19: "näki talon." after a verb: "the house".
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("") && CodesEnd("03")), "19", CodesEndWith("03") && PendingWord == "" && G(0) > 0 && Sr(1) != " " && WordClass < 3)) {
    scratch = "the ";
    // 19b: a pronoun or a language takes none; 19c: a count noun new to
    // the text after a verb that brings a thing takes "a": "näin linnun."
    // -- "saw a bird". 19d: a mass noun of a thing in this case is a known
    // amount and keeps "the": "Unohdin leivän." -- "I forgot the bread"
    // (its partitive "leipää" is "bread"); one said in general
    // ("consciousness", "life", "time") takes none.
    if (RULE("19b", fi_en::TakesNoArticle(Tr(0)) && !IsMassNoun(Tr(0)).is_true())) {
      scratch = " ";
    // 19v: a verbal noun in -minen read as an English noun in -ing is the
    //      doing in general: "Lopetin juoksemisen." -- "I stopped running"
    //      (was "the running").
    } else if (RULE("19v", Tri(fi_en::IsVerbalNounInIng(Tr(0))))) {
      scratch = " ";
    } else if (RULE("19d", Tri(fi_en::IsMassOfOnePortion(Tr(0))))) {
    } else if (RULE("19e", IsMassNoun(Tr(0)))) {
      scratch = " ";
    } else if (RULE("19c", PluralFlag == 0 && SavedWordClass != 2)) {
      scratch = fi_en::ObjectArticle(Tr(0)) + " ";
    }
    if (RULE("19a", BeginsWithCapital(CasedSourceWord))) scratch = " ";
    ApplySourceCapitalisation();
    Tr(0) = scratch + Tr(0);
    return AppendAndLeave("01");
  }
  // 19f: the thing given, last in its clause after the noun it goes to,
  //      takes its article as after the verb: "Annoin naapurille kirjan."
  //      gives "I gave the neighbour a book" (was "the neighbour book").
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || slots.SourceMisses(-4) ||
                (ClassBelow(3) && PendingIs("") && (CodesEnd("0301") || CodesEnd("0388")) && NumIs(PluralFlag, 0)),
            "19f",
            Tri(ThingGivenTakesArticle()))) {
    ApplySourceCapitalisation();
    if (InList(LookedUpForm, " " + SeenWords).is_true()) {
      Tr(0) = "the " + Tr(0);
    } else {
      SeenWords = SeenWords + LookedUpForm + " ";
      Tr(0) = IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
    }
    return AppendAndLeave("01");
  }
  // 20: "oli tehty": "had been done"; "on tehty": "has been done".
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && PendingIs("") && CodesEnd("95")), "20", CodesEndWith("95") && WordClass == 3 && Tense == 3 && G(0) == 0 && PendingWord == "")) {
    if (RULE("20a", !Contains(Tr(0), " ") && Tr(-2) == "was")) {
      Tr(-2) = "had been";
      MakePastForm();
      AppendCode("03");
      SetTagR(0, "pp");
      return kLeave;
    }
    if (RULE("20b", !Contains(Tr(0), " ") && Tr(-2) == "is")) {
      Tr(-2) = "has been";
      MakePastForm();
      AppendCode("03");
      SetTagR(0, "pp");
      return kLeave;
    }
  }
  // 21: "it" before a noun in its dictionary form: "the".
  if (GATED(ClassBelow(3) && CodesEnd("29"), "21", CodesEndWith("29") && CasedSourceWord == LookedUpForm && WordClass < 3)) {
    if (RULE("21a", LCaseIs(Tr(-2), "it"))) {
      Tr(-2) = "the";
      SetCodeR(-2, "88");
    }
  }
  // 22: "viime vuonna": "viime" is a genitive modifier.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("05"), "22", CodesEndWith("05") && PendingWord != "" && WordClass < 3)) {
    if (RULE("22a", LCaseIs(Sr(-2), "viime"))) {
      G(-2) = 1;
      SetTagR(-2, "g1");
    }
  }
  // 23: "talo and auto": one slot, the stage goes on.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0188")), "23", CodesEndWith("0188") && PendingWord == "" && G(0) == 0 && WordClass < 3)) {
    if (RULE("23a", Tr(-2) == "and" && tagR(-4) == "  ")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " and " + Tr(0);
      TI = TI - 4;
      DropCodes(2);
    }
  }
  // 24: a plural verb first in the sentence.
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "24", TI == 1 && WordClass == 3 && PluralFlag > 0 && PendingWord == "" && Tense == 0)) {
    MakeSForm();
    return AppendAndLeave("03");
  }
  // 25: "seuraa" glossed "company" after a prepositional noun: "follow".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordIs("company")), "25", CodesEndWith("01") && Tr(0) == "company" && Sr(0) == "seuraa" && PreviousPendingWord != "")) {
    Tr(0) = "follow";
    WordClass = 3;
  }
  // 26: "maksoi" glossed "paid" before "to ...".
  if (GATED(ClassBelow(3) && PendingIs("to"), "26", TI > 2 && WordClass < 3 && PendingWord == "to")) {
    if (RULE("26a", Sr(-2) == "maksoi")) Tr(-2) = "paid";
  }
  // 27: "is done" two slots back before a perfect: "has done".
  if (GATED(ClassIs(3), "27", TI > 4 && WordClass == 3 && Tense > 1)) {
    if (RULE("27a", BeginsWith(Tr(-4), "is "))) Tr(-4) = Replace(Tr(-4), "is ", "has ");
  }
  // 28: two "to be" phrases: one slot.
  if (GATED(slots.Misses(0) || slots.WordBegins("to be "), "28", TI > 2 && BeginsWith(Tr(0), "to be "))) {
    if (RULE("28a", BeginsWith(Tr(-2), "to be "))) {
      StripArticleAndToBe();
      MergeIntoPrevious();
      return kLeave;
    }
  }
  // 29: "liian isossa": "in too big".
  if (GATED(!PendingIs(""), "29", TI > 2 && WordClass != 3 && PendingWord != "")) {
    if (RULE("29a", LCaseIs(Sr(-2), "liian"))) {
      Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetTagR(-2, "pr");
      return kLeave;
    }
  }
  // 30, 31: "vuosi 1999", "toukokuu 5": one slot.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("year"), "30", Tr(0) == "year" && Val(Sr(2)) > 0)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 31: "toukokuu 5": "may 5".
  if (GATED(slots.SourceMisses(2) || PartsMayHoldWord(calendar_words_gate, CalendarWords), "31", InList(Tr(0), CalendarWords) && Val(Sr(2)) > 0)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  STEP("32");
  if (slots.WordHolds(":")) ReplaceInWord(":lle", "");
  // 33: "do" before a singular noun: "does"; "almost five": one slot.
  if (RULE("33", TI > 2)) {
    if (GATED(slots.Misses(-2) || (ClassBelow(3) && NumIs(PluralFlag, 0)), "33a", Tr(-2) == "do" && WordClass < 3 && PluralFlag == 0)) Tr(-2) = "does";
    if (GATED(SlotInFoldedList(-2, {"last"sv, "next"sv, "almost"sv, "over"sv, "under"sv, "nearly"sv}), "33b",
              LCaseIn(Tr(-2), " last next almost over under nearly "))) {
      if (RULE("33b1", InList(Tr(0), NumberWords))) {
        Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
        TI = TI - 2;
        SetTagR(0, "Nu");
        SetCodeR(0, "05");
        return kLeave;
      }
      scratch = "";
      if (GATED(!PendingIs(""), "33b2", PendingWord != "")) scratch = PendingWord + " ";
      if (RULE("33b3", Val(Tr(0)) > 0)) {
        Tr(-2) = scratch + Tr(-2) + Tr(-1) + Tr(0);
        TI = TI - 2;
        SetTagR(0, "Nu");
        SetCodeR(0, "05");
        return kLeave;
      }
    }
  }
  // 34: "kun isä oli tullut": "when the father has come".
  if (GATED(ClassIs(3) && PendingIs("when") && CodesEnd("01"), "34", CodesEndWith("01") && WordClass == 3 && Tense > 0 && PendingWord == "when")) {
    if (GATED(slots.Misses(0) || slots.WordBegins("be "), "34a", BeginsWith(Tr(0), "be "))) {
      Tr(0) = Replace(Tr(0), "be ", "");
      Tense = 0;
    }
    if (GATED(NumAbove(Tense, 0), "34b", Tense > 0)) MakePastForm();
    Tr(-2) = Replace(Tr(-2), "'s", "");
    Tr(-2) = "when the " + Tr(-2) + " has " + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    SetTagR(0, "  ");
    return kLeave;
  }
  // 35: "nopeasti" as an adjective: finished as "88".
  if (GATED(ClassIs(5), "35", EndsWith(CasedSourceWord, "sti") && WordClass == 5)) return AppendAndLeave("88");
  // 36: "has been done": a verb.
  if (GATED(slots.Misses(0) || slots.WordBegins("has been "), "36", BeginsWith(Tr(0), "has been "))) {
    AppendCode("03");
    SetTagR(0, "pp");
    return kLeave;
  }
  // 36b: "have been done": a verb phrase.
  if (GATED(slots.Misses(0) || slots.WordBegins("have been "), "36b", BeginsWith(Tr(0), "have been "))) {
    AppendCode("03");
    SetTagR(0, "pp");
    return kLeave;
  }
  // 37: "could ... talon": the genitive after a modal and a verb.
  if (GATED(CodesEnd("880301"), "37", CodesEndWith("880301"))) {
    if (RULE("37a", InList(Tr(-6), " could would should must ") && tagR(-2) == "g1")) SetCodeR(-4, "88");
  }
  // 38: "alusta": "since the beginning of".
  if (GATED(slots.WordIs("since the beginning"), "38", Tr(0) == "since the beginning")) {
    Tr(0) = "since the beginning of";
    WordClass = 81;
  }
  // 39: "ympäröimä": "surrounded by".
  if (GATED(slots.WordIs("surrounded by"), "39", Tr(0) == "surrounded by")) WordClass = 81;
  // 40: "Matin tekemä": a participle after a genitive is an adjective.
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && PendingIs("") && CodesEnd("01")), "40", CodesEndWith("01") && WordClass == 3 && Tense == 3 && G(0) == 0 && PendingWord == "")) {
    if (RULE("40a", tagR(-2) == "g1")) {
      MakePastForm();
      return AppendAndLeave("05");
    }
  }
  // 41: "ei tehdä" in -teta: "is not done".
  // (The codes are searched only where rule 41, 42, 43 or 46 can fire; p
  // serves them alone, and only 43 goes on after changing what the others'
  // gates read.)
  if (ClassIs(3) || slots.Misses(0) || slots.WordIs("more") || PendingIs("would") || slots.WordIs("company")) {
    p = WholeNegationPosition();
  }
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "41", InList(Right(CasedSourceWord, 4), " teta tetä "_cp) && WordClass == 3 && p > 0 && Tense == 2)) {
    MakePastForm();
    Tr(0) = "is not " + Tr(0);
    T(p) = "";
    SetCode(p, "88");
    return AppendAndLeave("03");
  }
  // 42: "ei enää": "no longer".
  if (GATED(slots.Misses(0) || (slots.WordIs("more") && SourceIs("enää"_cp)), "42", Tr(0) == "more" && CasedSourceWord == "enää"_cp && p > 0)) {
    Tr(0) = "no longer";
    T(p) = "";
    SetCode(p, "88");
    return AppendAndLeave("88");
  }
  // 43: "ei ... would": "would not", the negation emptied.
  if (GATED(PendingIs("would"), "43", PendingWord == "would" && p > 0)) {
    PendingWord = "would not";
    T(p) = "";
    SetCode(p, "88");
  }
  // 44: "ei ole tehnyt" in -ta: the participle joins the negation.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("78"), "44", CodesEndWith("78") && InList(Right(CasedSourceWord, 2), " ta tä "_cp) && WordClass == 3 && Tense == 2)) {
    SetCodeR(-2, "03");
    MakePastForm();
    MergeIntoPrevious();
    SetTagR(0, "pp");
    return kLeave;
  }
  // 45: "would not" pending: "would not go".
  if (GATED(ClassIs(3) && PendingIs("would not"), "45", PendingWord == "would not" && WordClass == 3)) {
    Tr(0) = "would not " + Tr(0);
    return AppendAndLeave("03");
  }
  // 46: "ei seuraa" glossed "company": "follow".
  if (GATED(slots.Misses(0) || (slots.WordIs("company") && SourceIs("seuraa")), "46", Tr(0) == "company" && CasedSourceWord == "seuraa" && p > 0)) {
    Tr(0) = "follow";
    WordClass = 3;
  }
  // 47: "from ... huolimatta": "despite".
  if (GATED(slots.WordIs("despite"), "47", Tr(0) == "despite")) {
    if (RULE("47a", TI > 2 && BeginsWith(Tr(-2), "from "))) {
      Tr(-2) = Replace(Tr(-2), "from ", "despite ");
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 48: "is not able" then "go": "to go".
  if (GATED(ClassIs(3) && CodesEnd("88"), "48", CodesEndWith("88") && CasedSourceWord == LookedUpForm && WordClass == 3)) {
    if (RULE("48a", Tr(-2) == "is not able")) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 49: "Matti's 2" then "in house": "in the Matti's 2 house".
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "49", CodesEndWith("01") && PendingWord != "" && WordClass < 3)) {
    if (RULE("49a", Contains(Tr(-2), "'s ") && CharIn(Right(Tr(-2), 1), "0123456789"))) {
      PluralFlag = 1;
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 50: "hänen uusi": "his new" in one slot, the stage goes on. (Not after
  //     the one given to, which owns nothing: "Anna minulle kaksi omenaa." --
  //     "Give me two apples", was "Give a me two apple".)
  if (GATED(ClassIs(5) && CodesEnd("98"), "50", CodesEndWith("98") && WordClass == 5 &&
                                                    !LCaseIn(Tr(-2), " me you him us them ").is_true())) {
    Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    G(-2) = G(0);
    TI = TI - 2;
    DropCodes();
  }
  // 51: An adjective after a noun and a comma: the noun is absorbed.
  if (GATED(ClassIs(5) && CodesEnd("01"), "51", CodesEndWith("01") && WordClass == 5)) {
    if (RULE("51a", Tr(-1) == ", ")) SetCodeR(-2, "88");
  }
  // 52: "euron edessä": "for".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("in front of")), "52", CodesEndWith("01") && Tr(0) == "in front of")) {
    if (RULE("52a", Sr(-2) == "euron")) {
      Tr(0) = "for";
      WordClass = 81;
    }
  }
  // 53: "talon päästä" after a genitive: "after".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("get") && SourceIs("päästä"_cp)), "53", CodesEndWith("01") && Tr(0) == "get" && CasedSourceWord == "päästä"_cp)) {
    if (RULE("53a", tagR(-2) == "g1")) {
      Tr(0) = "after";
      WordClass = 81;
    }
  }
  // 54: "Nokia ended": "decided".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("ended")), "54", CodesEndWith("01") && Tr(0) == "ended")) {
    if (RULE("54a", BeginsWithCapital(Tr(-2)))) Tr(0) = "decided";
  }
  // 55: "talo viisi": the number word after a noun.
  if (GATED(slots.Misses(0) || (ClassIs(5) && CodesEnd("01")), "55", CodesEndWith("01") && WordClass == 5 && InList(Tr(0), NumberWords))) {
    AppendCode("05");
    SetTagR(0, "Nu");
    return kLeave;
  }
  // 56: "talossa tehty" in -iin: the participle tag goes.
  if (GATED(ClassBelow(3) && CodesEnd("0103"), "56", CodesEndWith("0103") && WordClass < 3)) {
    if (RULE("56a", tagR(-4) == "pr" && tagR(-2) == "pp" && EndsWith(Sr(-2), "iin"))) SetTagR(-2, "  ");
  }
  // 57: a participle after a prepositional noun: a participle clause.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0103")), "57", CodesEndWith("0103") && PendingWord == "" && G(0) == 0 && WordClass < 3)) {
    if (RULE("57a", tagR(-4) == "pr" && tagR(-2) == "pp")) {
      BuildParticipleClause(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 58: A genitive before a verb: its tag is cleared.
  if (GATED(ClassIs(3) && CodesEnd("01"), "58", CodesEndWith("01") && WordClass == 3 && Tense != 3)) {
    if (RULE("58a", tagR(-2) == "g1")) SetTagR(-2, "  ");
  }
  // 59: "kaksi talo": "two houses" in one slot.
  if (GATED(slots.Misses(0) || (ClassIs(1) && PendingIs("") && CodesEnd("05")), "59", CodesEndWith("05") && PendingWord == "" && G(0) == 0 && WordClass == 1)) {
    // (Not across a separator that holds more than blanks: a backslash
    // word split off the numeral's word, "2ep\\2 /", was written over.)
    if (Holds(Trim(Tr(-1)) == "") && RULE("59a", tagR(-2) == "Nu")) {
      PluralFlag = 1;
      MakeSForm();
      MergeIntoPrevious();
      SetCodeR(0, "01");
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 60: "from big" then "house": "from big house" in one slot.
  if (GATED(ClassBelow(3) && PendingIs("from") && CodesEnd("05"), "60", CodesEndWith("05") && PendingWord == "from" && WordClass < 3)) {
    if (RULE("60a", BeginsWith(Tr(-2), "from "))) {
      ApplySourceCapitalisation();
      MergeIntoPrevious();
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 61: "isompi kuin talo": "bigger than house".
  if (GATED(ClassIs(5) && CodesEnd("05"), "61a", CodesEndWith("05") && WordClass == 5 && EndsWith(PreviousLookedUpForm, "mpi") &&
                      EndsWith(LookedUpForm, "mpi"))) {
    Tr(-2) = Tr(0) + " than " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 61c: an amount of a measure before the comparative says by how much:
  //      "Hän on kaksi vuotta vanhempi." gives "He is two years older."
  //      (rule 61b wrote "older than two years").
  //      (The amount is read only where it can be: a failed read is no
  //      amount.)
  if (GATED(ClassIs(5) && CodesEnd("01"), "61c",
            CodesEndWith("01") && WordClass == 5 && EndsWith(LookedUpForm, "mpi") &&
                Tri((InList(FirstWordOf(Tr(-2)), NumberWords) &&
                     InList(Mid(Tr(-2), InStrRev(Tr(-2), " ") + 1),
                            " years months weeks days hours minutes centimetres metres kilometres kilos times euros "))
                        .is_true()))) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 61b: "talo isompi.": "bigger than house".
  if (GATED(slots.SourceMisses(1) || (ClassIs(5) && CodesEnd("01")), "61b", CodesEndWith("01") && WordClass == 5 && EndsWith(LookedUpForm, "mpi") && Sr(1) != " ")) {
    Tr(-2) = Tr(0) + " than " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 62: "nopea juoksee," after punctuation: "is running".
  if (GATED(ClassIs(3) && CodesEnd("05"), "62", CodesEndWith("05") && WordClass == 3 && CasedSourceWord == LookedUpForm)) {
    // (Not the negative verb opening the next clause: "Koska olin sairas,
    // en mennyt töihin." -- "I did not go to work", was "I have not gone".)
    if (RULE("62a", Tr(-1) != " " && !LCaseIn(CasedSourceWord, " en et ei emme ette eiv\xE4t "))) {
      IngFormFlag = 1;
      MakeIngForm();
      Tr(0) = "is " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 63: A verb asked to take its -ing form: "running".
  if (GATED(ClassIs(3) && NumIs(IngFormFlag, 1), "63", WordClass == 3 && IngFormFlag == 1)) {
    MakeIngForm();
    return AppendAndLeave("03");
  }
  // 64: "enemmin parempi": "better than more".
  if (GATED(ClassIs(5) && CodesEnd("05"), "64", CodesEndWith("05") && WordClass == 5 && EndsWith(PreviousLookedUpForm, "min") &&
                     EndsWith(LookedUpForm, "mpi"))) {
    Tr(-2) = Tr(0) + " than " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 65: "talo, and auto": the word before "and" is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("0188"), "65", CodesEndWith("0188") && WordClass < 3)) {
    if (RULE("65a", Tr(-2) == "and" && Tr(-3) == ", ")) SetCodeR(-4, "88");
  }
  // 66: "ei ole tehty": "has not been done".
  if (GATED(ClassIs(3) && NumIs(Tense, 3), "66", TI > 2 && WordClass == 3 && Tense == 3)) {
    scratch = "";
    if (RULE("66s", !Contains(Tr(0), " "))) scratch = "been";
    if (RULE("66a", Tr(-2) == "is not")) Tr(-2) = "has not " + scratch;
    if (RULE("66b", Tr(-2) == "are not")) Tr(-2) = "have not " + scratch;
    if (RULE("66c", Tr(-2) == "am not")) Tr(-2) = "have not " + scratch;
  }
  // 67: "Olevan" first, glossed "to be ...": an adjective.
  if (GATED(slots.Misses(0) || (TextEnds(CasedSourceWord, "n") && slots.WordBegins("to be ")), "67", TI == 1 && BeginsWith(Tr(0), "to be ") && EndsWith(CasedSourceWord, "n"))) {
    StripArticleAndToBe();
    ClassHistory = "05";
    SetTagR(0, "g1");
    return kLeave;
  }
  // 68: "in the house" then "go" in its dictionary form: "to go".
  if (GATED(ClassIs(3) && CodesEnd("88"), "68", CodesEndWith("88") && WordClass == 3 && CasedSourceWord == LookedUpForm)) {
    // (Not after a word that opens a clause, nor before a finite verb after
    // "ja": "ja tekee töitä kahvilassa" is "and works in a café".)
    if (!AfterClauseWord() && !HeldNegatedVerb() && RULE("68a", tagR(-2) == "pr")) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 69: A number word of class 4: a genitive numeral.
  if (GATED(slots.Misses(0) || NumIs(SavedWordClass, 4), "69", InList(Tr(0), NumberWords) && SavedWordClass == 4)) {
    AppendCode("05");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 70: A capitalised modifier after a prepositional noun: a genitive noun.
  if (GATED(NumIs(SavedWordClass, 4) && CodesEnd("01"), "70", CodesEndWith("01") && PreviousPendingWord != "" && BeginsWithCapital(CasedSourceWord) &&
                     SavedWordClass == 4)) {
    ApplySourceCapitalisation();
    AppendCode("01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 71: "jälkeen": "after", a prepositional phrase.
  if (GATED(slots.Misses(0) || (slots.WordIs("after") && SourceIs("jälkeen"_cp)), "71", Tr(0) == "after" && CasedSourceWord == "jälkeen"_cp)) WordClass = 81;
  // 72: "5-vuotias mies": "5-year-old man".
  for (AgeRow& r : kAgeRows) {
    if (FireGatedIf(CheckGates, r.site, slots.SourceMisses(2) || slots.WordEnds("-year-old"), [&] { return EndsWith(Tr(0), "-year-old") && Sr(2) == r.next; })) {
      Tr(0) = Tr(0) + r.addition;
      SI = SI + 2;
    }
  }
  // 73u: an age in the essive is the age at which: "Hän muutti Helsinkiin
  //      viisivuotiaana." gives "at the age of five" (was "five year-old"),
  //      "5-vuotiaana" "at the age of 5" (was "as the 5-year-old").
  if (GATED(slots.Misses(0) || slots.WordEnds("year-old"), "73u",
            EndsWith(Tr(0), "year-old") && EndsWith(LCase(CasedSourceWord), "vuotiaana"))) {
    const Text age = Left(Tr(0), Len(Tr(0)) - 9);
    if (Holds(Len(age) > 0)) {
      Tr(0) = "at the age of " + age;
      PendingWord = "";
      AppendCode("01");
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 73: "5-vuotiaalle": "to the 5-year-old".
  if (GATED(slots.Misses(0) || !PendingIs(""), "73", EndsWith(Tr(0), "-year-old") && PendingWord != "")) {
    Tr(0) = PendingWord + " the " + Tr(0);
    AppendCode("01");
    SetTagR(0, "pr");
    return kLeave;
  }
  return kGoOn;
}

template bool RunBlockD<false>();
template bool RunBlockD<true>();

}  // namespace parlento::stage01
