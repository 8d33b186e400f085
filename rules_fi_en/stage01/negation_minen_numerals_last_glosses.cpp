// First stage, block E: the negation word "no", "indeed not" split, perfect
// auxiliaries, verbal nouns in -minen, "with" phrases and "'s" genitives
// merged, numerals with nouns, pronoun subjects before participles, and
// single glosses put right before the word goes on to the second stage.
#include "english/genitive_phrases.h"
#include "rules_fi_en/chain_helpers.h"
#include "engine/fixed_countries.h"
#include "rules_fi_en/stage01/stage01.h"
#include "rules_fi_en/owned_noun.h"

#define PARLENTO_RULE_GROUP "fi-en.stage01.E"

namespace parlento::stage01 {
namespace {

// E68: a possessive before a participle is the subject: "hänen tekemänsä"
// gives "he is done".
struct SubjectRow {
  core::RuleSite site;
  const char* possessive;
  const char* subject;
};
SubjectRow kSubjectRows[] = {
    {RULE_ROW("68me"), "me", "I am"},      {RULE_ROW("68your"), "your", "you are"},
    {RULE_ROW("68us"), "us", "we are"},    {RULE_ROW("68them"), "them", "they are"},
    {RULE_ROW("68his"), "his", "he is"},   {RULE_ROW("68her"), "her", "she is"},
    {RULE_ROW("68its"), "its", "it is"},
};

// E21a: the negation verbs, whose participle is a simple past.
const Text kNegationVerbs = " ei en et emme ette eiv\xE4t ";

// The source word stands alone in double quotes: the separator before it
// ends with one and the one after it begins with one.
bool SourceWordInQuotes() {
  const long long si = SourceIndex.Int();
  if (si < 2 || si + 1 > SourceTokenCount.Int()) return false;
  const Text& before = S(si - 1).get();
  const Text& after = S(si + 1).get();
  return !before.bad() && !after.bad() && before.str().ends_with('"') && after.str().starts_with('"');
}

// The separator after the source word opens with a comma.
bool SourceWordBeforeComma() {
  const long long si = SourceIndex.Int();
  if (si + 1 > SourceTokenCount.Int()) return false;
  const Text& after = S(si + 1).get();
  return !after.bad() && after.str().starts_with(',');
}

}  // namespace

template <bool CheckGates>
bool RunBlockE() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num neg;
  Num aux;
  Num bp;
  Text subject;

  // 1a: "ei" in quotes is the word said, no negation of the verb after it:
  // "Hän sanoi \"ei\" ja lähti." gives "He said \"no\" and left.".
  if (GATED(slots.WordIs("no"), "1a", Tr(0) == "no" && SourceWordInQuotes())) return AppendAndLeave("88");
  // 1b: "ei" opening the sentence before a comma is the answer: "Ei, en
  //     tiedä." gives "No, I do not know." (was "Does not, I do not know.").
  if (GATED(slots.WordIs("no"), "1b", Tr(0) == "no" && TI == 1 && SourceWordBeforeComma())) return AppendAndLeave("88");
  // 1: "ei" glossed "no": the negation code.
  if (GATED(slots.WordIs("no"), "1", Tr(0) == "no")) return AppendAndLeave("78");
  // 2: "Teetkö ... talossa?": "in the house".
  if (GATED(ClassBelow(3) && !PendingIs(""), "2", PendingWord != "" && DeferredVerb != "" && TI > 2 && WordClass < 3)) {
    if (RULE("2a", LCaseIn(Tr(-2), " do does did "))) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " the " + Tr(0);
      AppendCode("01");
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 3: "indeed not": "indeed", then "not" in a slot of its own.
  if (GATED(slots.WordIs("indeed not"), "3", Tr(0) == "indeed not")) {
    Tr(0) = "indeed";
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "not";
    return AppendAndLeave("8878");
  }
  // 4: "hold ... go" in its dictionary form: "should".
  if (RULE("4", TI > 4)) {
    if (GATED(slots.Misses(-4) || ClassIs(3), "4a", Tr(-4) == "hold" && CasedSourceWord == LookedUpForm && WordClass == 3)) Tr(-4) = "should";
  }
  // 5: "they are" before a perfect: "they have".
  if (GATED(ClassIs(3), "5", TI > 2 && WordClass == 3 && Tense > 1)) {
    if (RULE("5a", Contains(Tr(-2), " are "))) {
      Tr(-2) = Replace(Tr(-2), " are ", " have ");
      SetCodeR(-2, "88");
    }
  }
  // 6: "does not consider" before a verb: "should not".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "6", PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 0)) {
    if (RULE("6a", Tr(-2) == "does not consider")) Tr(-2) = "should not";
  }
  // 7: "talon rakentaminen": a verbal noun in -minen.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "7", CodesEndWith("01") && EndsWith(LookedUpForm, "minen") && EndsWith(Tr(0), "ing") && WordClass < 3)) {
    TranslateVerbalNounMinen(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 8: "vuodesta 1990 alkaen": "as from the year 1990".
  if (RULE("8", TI > 2 && SI > 4)) {
    if (GATED(slots.Misses(0) || slots.SourceMisses(-4) || (slots.WordIs("starting") && SourceIs("alkaen")), "8a", Tr(0) == "starting" && CasedSourceWord == "alkaen" && Sr(-4) == "vuodesta")) {
      Tr(-2) = "as " + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 9: "Matti's" before a prepositional phrase: "Matti".
  //    (Not the suggestion's "Let's": "Menn\xE4\xE4n sis\xE4\xE4n ja sy\xF6d\xE4\xE4n." gave
  //    "Let go in and eat".)
  if (GATED(ClassIs(81), "9", WordClass == 81 && TI > 2)) {
    if (!BeginsWith(LCase(Tr(-2)), "let's ").is_true()) Tr(-2) = Replace(Tr(-2), "'s ", " ");
  }
  // 10: "on ollut": "has been".
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("")), "10", BeginsWith(Tr(0), "be ") && PendingWord == "" && G(0) == 0 && TI > 2 && WordClass == 3 && Tense == 2)) {
    if (RULE("10a", Tr(-2) == "is")) Tr(-2) = "has";
    if (RULE("10b", Tr(-2) == "are")) Tr(-2) = "have";
    if (RULE("10c", Tr(-2) == "am")) Tr(-2) = "have";
    if (RULE("10d", InList(Tr(-2), " was were "))) Tr(-2) = "had";
    if (RULE("10e", InList(Tr(-2), " has have had "))) {
      Tr(0) = Replace(Tr(0), "be ", "been ");
      return AppendAndLeave("03");
    }
  }
  // 11: "was", "were": copulas, finished.
  if (GATED(slots.WordIn({"was", "were"}) || slots.WordHolds(" ") || slots.WordIs(""), "11", InList(Tr(0), " was were "))) return AppendAndLeave("95");
  // 12: "stuck": "stick", a perfect.
  if (GATED(slots.WordIs("stuck"), "12", Tr(0) == "stuck")) {
    Tr(0) = "stick";
    WordClass = 3;
    Tense = 2;
  }
  // 13: "is not" before a present verb: "does not".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "13", PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 0)) {
    if (RULE("13a", BeginsWith(Tr(-2), "is not "))) {
      Tr(-2) = Replace(Tr(-2), "is not ", "does not ");
      return AppendAndLeave("03");
    }
  }
  // 14: "oli tehnyt": "had".
  if (GATED(ClassIs(3) && NumIs(IngFormFlag, 0) && CodesEnd("95"), "14", CodesEndWith("95") && WordClass == 3 && IngFormFlag == 0 && Tense > 1)) {
    if (RULE("14a", Sr(-2) == "oli" && !EndsWith(CasedSourceWord, "iin"))) {
      Tr(-2) = "had";
      SetCodeR(-2, "88");
    }
    if (RULE("14b", Sr(-2) == "olivat" && !EndsWith(CasedSourceWord, "iin"))) {
      Tr(-2) = "had";
      SetCodeR(-2, "88");
    }
  }
  // 15: "it is" two slots back before a perfect: "it has".
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "15", PendingWord == "" && TI > 4 && WordClass == 3 && Tense == 2)) {
    if (RULE("15a", Contains(Tr(-4), " is "))) Tr(-4) = Replace(Tr(-4), " is ", " has ");
  }
  // 16: a genitive adjective then a genitive noun: one slot.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("05")), "16", CodesEndWith("05") && WordClass < 3 && G(0) > 0)) {
    if (RULE("16a", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      SetCodeR(-2, "01");
      TI = TI - 2;
      return kLeave;
    }
  }
  // 17: "kun ... tehty": "when ... done".
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && PendingIs("when") && CodesEnd("05"), "17", CodesEndWith("05") && WordClass == 3 && Tense == 3 && PendingWord == "when")) {
    MakePastForm();
    Tr(-2) = "when " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 18: "noin 5": "about 5". (Not across a separator that holds more
  //     than blanks: the backslash word in it was lost, "about\\8
  //     about\\8" gave "About about\\8".)
  if (GATED(slots.SourceMisses(2) || slots.WordIs("about"), "18",
            Tr(0) == "about" && CharIn(Right(Sr(2), 1), "0123456789") && Trim(Sr(1)) == "")) {
    Tr(0) = "about " + Sr(2);
    AppendCode("05");
    SetTagR(0, "Nu");
    SI = SI + 2;
    return kLeave;
  }
  // (The codes are searched only where rule 20 or 21 can fire; neg serves
  // them alone, and 20 leaves the word no verb.)
  if (slots.WordIs("gets") || (ClassIs(3) && NumIs(Tense, 2))) neg = WholeNegationPosition();
  // 20: "ei saa" glossed "gets": "must not get".
  if (GATED(slots.WordIs("gets"), "20", Tr(0) == "gets" && neg > 0)) {
    Tr(0) = "must not get";
    T(neg) = "";
    SetCode(neg, "88");
    WordClass = 8;
  }
  // 21a: "ei tullut": "did not come", "emme olleet": "were not". The
  // participle right after the negation verb is its simple past; the
  // perfect has "ole" between them (rule 21). "voinut" is left to the
  // modal's own rule ("emme voineet tulla": "could not come").
  // (Each read is tested on its own: at the first word "Sr(-2)" cannot be
  // read, and a joined test would pass.)
  const bool participle = !WordClass.bad() && WordClass.value() == 3 && !Tense.bad() && Tense.value() == 2;
  if (participle && !neg.bad() && neg.value() > 0 && LCaseIn(Sr(-2), kNegationVerbs).is_true() &&
      !LCaseIn(Sr(0), " voinut voineet ").is_true() && RULE("21a", true)) {
    T(neg) = "";
    SetCode(neg, "88");
    if (LCaseIn(Sr(0), " ollut olleet ").is_true()) {
      Tr(0) = LCaseIs(Sr(0), "olleet") ? "were not" : "was not";
    } else {
      Tr(0) = "did not " + Tr(0);
    }
    Tense = 1;
    AppendCode("03");
    return kLeave;
  }
  // 21c: "en ollut nähnyt": "had not seen" (the joined "en ollut" gave "was not").
  if (participle && TI.value() > 2 && (Tr(-2) == "was not" || Tr(-2) == "were not").is_true() && RULE("21c", true)) {
    MakePastForm();
    Tr(-2) = "had not";
    AppendCode("03");
    SetTagR(0, "pp");
    return kLeave;
  }
  // 21: "ei ole tehnyt": "has not done".
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "21", neg > 0 && WordClass == 3 && Tense == 2)) {
    MakePastForm();
    T(neg) = "";
    SetCode(neg, "88");
    // 21b: "ei ole tehnyt" was split into "is" and "not": the "is" goes too
    // ("He is has not done it.").
    if ((neg > 2 && LCaseIn(Sr(-2), " ei ole eiv\xE4t ole ") && InList(T(neg - 2), " is are will be ")).is_true() &&
        RULE("21b", true)) {
      T(neg - 2) = "";
      SetCode(neg - 2, "88");
    }
    Tr(0) = "has not " + Tr(0);
    AppendCode("03");
    SetTagR(0, "pp");
    return kLeave;
  }
  // 22: "about" before a number word: a numeral.
  if (GATED(PartsMayHoldWord(number_words_gate, NumberWords), "22", TI > 2 && InList(Tr(0), NumberWords))) {
    if (RULE("22a", Tr(-2) == "about")) SetCodeR(-2, "05");
  }
  // 23: "Tehty" first in the sentence: an adjective.
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && PendingIs("")), "23", PendingWord == "" && G(0) == 0 && TI == 1 && WordClass == 3 && Tense == 3)) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 24: "not" before a verb: finished.
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "24", PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 0)) {
    // ("Emme voi maksaa." first in the sentence holds "Cannot": "We cannot
    // pay", was "cannot to pay".)
    if (RULE("24a", EndsWith(Tr(-2), " not") || LCaseIs(Tr(-2), "cannot"))) return AppendAndLeave("03");
  }
  // 25: A ready phrase after an absorbed word: "88".
  if (GATED(ClassIs(8) && CodesEnd("88"), "25", CodesEndWith("88") && WordClass == 8)) return AppendAndLeave("88");
  // 26: "with the car" then "with the boat": one slot.
  if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("01")), "26", CodesEndWith("01") && WordClass == 9 && BeginsWith(Tr(0), "with "))) {
    if (RULE("26a", BeginsWith(Tr(-2), "with "))) {
      StripArticleAndToBe();
      fi_en::MergeIntoPrevious();
      return kLeave;
    }
  }
  // 27: "i will order" after "to": "condition".
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("i will order")), "27", CodesEndWith("05") && Tr(0) == "i will order" && PreviousPendingWord == "to")) {
    WordClass = 1;
    Tr(0) = "condition";
    PendingWord = "to";
  }
  // 28: An adjective after a prepositional noun and punctuation: absorbed.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")), "28", CodesEndWith("0105") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("28a", tagR(-4) == "pr" && Tr(-3) != " ")) SetCodeR(-4, "88");
  }
  // 29: "Matin ja" before a noun: the genitive is absorbed.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")), "29", CodesEndWith("0188") && WordClass < 3 && G(0) == 0)) {
    if (RULE("29a", InList(Tr(-2), " and or ") && tagR(-4) == "g1")) SetCodeR(-4, "88");
  }
  // 30: "with the car and with the boat": one slot.
  if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("0188")), "30", CodesEndWith("0188") && WordClass == 9 && BeginsWith(Tr(0), "with "))) {
    if (RULE("30a", InList(Tr(-2), " and or ") && BeginsWith(Tr(-4), "with "))) {
      Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 4;
      DropCodes();
      return kLeave;
    }
  }
  // 31: "Matti's car" then "door": "Matti car door".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "31", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    // (A genitive slot keeps its "'s": "Naapurin pojan koira" is "the
    // neighbour's boy's dog", not "the neighbour boy dog".)
    if (RULE("31a", Contains(Tr(-2), "'s ") && !EndsWith(Tr(-2), "'s") && tagR(-2) != "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = Replace(Tr(-2), "'s ", " ") + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(-2, "  ");
      return kLeave;
    }
  }
  // 32: An adjective after a prepositional noun: finished as "05".
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("01")), "32", CodesEndWith("01") && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    if (RULE("32a", tagR(-2) == "pr")) return FinishWith("05");
  }
  // 33: "to others" before a phrase: "to other".
  if (GATED(ClassIs(9), "33", TI > 2 && WordClass == 9)) {
    if (RULE("33a", Tr(-2) == "to others")) Tr(-2) = "to other";
  }
  // 34: "on the table" then "in ...": "in the table".
  if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("01")), "34", CodesEndWith("01") && WordClass == 9 && BeginsWith(Tr(0), "in "))) {
    if (RULE("34a", BeginsWith(Tr(-2), "on "))) Tr(-2) = Replace(Tr(-2), "on ", "in ");
  }
  // 35: "to ..." twice: the second is cleaned.
  if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("01")), "35", CodesEndWith("01") && WordClass == 9 && BeginsWith(Tr(0), "to "))) {
    if (RULE("35a", BeginsWith(Tr(-2), "to "))) StripArticleAndToBe();
  }
  // 36: "tehtyä" in -tta: a participle adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "36", InList(Right(CasedSourceWord, 3), " tta ttä "_cp) && WordClass == 3 && Tense == 2)) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 37: "kahden talon": "two house's".
  if (GATED(slots.Misses(0) || ClassBelow(3), "37", TI > 2 && WordClass < 3 && G(0) > 0)) {
    if (RULE("37a", InList(Tr(-2), NumberWords) && Sr(-2) == PreviousLookedUpForm)) {
      if (GATED(NumIs(PluralFlag, 0), "37b", PluralFlag == 0)) Tr(0) = Tr(0) + "'s";
      if (GATED(NumAbove(PluralFlag, 0), "37c", PluralFlag > 0)) {
        MakeSForm();
        Tr(0) = Tr(0) + "'";
      }
      AppendCode("01");
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 38: "5-year-olds" then "children": "5-year-old children".
  if (GATED(ClassBelow(3) && CodesEnd("05"), "38", CodesEndWith("05") && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("38a", EndsWith(Tr(-2), "-olds"))) {
      Tr(-2) = Replace(Tr(-2), "-olds", "-old");
      ApplySourceCapitalisation();
      fi_en::MergeIntoPrevious();
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 39: "is" two slots back after a prepositional phrase: "has".
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && NumIs(PreviousWordClass, 81), "39", TI > 4 && WordClass == 3 && Tense == 2 && PreviousWordClass == 81)) {
    if (RULE("39a", Tr(-4) == "is")) Tr(-4) = "has";
    if (RULE("39b", Tr(-4) == "are")) Tr(-4) = "have";
    if (RULE("39c", Tr(-4) == "am")) Tr(-4) = "have";
  }
  // 40: "will be" before a perfect: "will have".
  if (GATED(ClassIs(3), "40", TI > 2 && WordClass == 3 && Tense > 1)) {
    if (RULE("40a", EndsWith(Tr(-2), " be"))) Tr(-2) = Replace(Tr(-2), " be", " have");
    if (RULE("40b", EndsWith(Tr(-2), " are"))) Tr(-2) = Replace(Tr(-2), " are", " have");
  }
  // 41: "will be" two slots back before a perfect: "will have".
  if (GATED(ClassIs(3), "41", TI > 4 && WordClass == 3 && Tense > 1)) {
    if (RULE("41a", EndsWith(Tr(-4), " be"))) Tr(-4) = Replace(Tr(-4), " be", " have");
    if (RULE("41b", EndsWith(Tr(-4), " are"))) Tr(-4) = Replace(Tr(-4), " are", " have");
  }
  // 42: A plural participle: an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 3), "42", WordClass == 3 && Tense == 3 && PluralFlag > 0)) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 43: "i" pending before a verb not in -n goes.
  if (GATED(ClassIs(3) && PendingIs("i"), "43", PendingWord == "i" && !EndsWith(CasedSourceWord, "n") && WordClass == 3)) PendingWord = "";
  // 44: "tuleva": "coming", a present participle.
  if (GATED(slots.Misses(0) || (PendingIs("") && slots.WordIs("coming")), "44", PendingWord == "" && LookedUpForm == "tuleva" && Tr(0) == "coming")) {
    AppendCode("05");
    SetTagR(0, "va");
    return kLeave;
  }
  // 45: "in its house": "in the house".
  if (GATED(slots.WordHolds(" its "), "45", Contains(Tr(0), " its "))) Tr(0) = Replace(Tr(0), " its ", " the ");
  // 46: a numeral then a modifier noun: one slot.
  if (GATED(NumIs(SavedWordClass, 4) && CodesEnd("05"), "46", CodesEndWith("05") && SavedWordClass == 4)) {
    if (RULE("46a", tagR(-2) == "Nu")) {
      fi_en::MergeIntoPrevious();
      SetCodeR(0, "01");
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 47: "Matin tekemä talo": "Matti's".
  if (GATED(ClassBelow(3), "47", ClassHistory == "0103" && WordClass < 3)) {
    if (RULE("47a", Mid(TargetTags, TI - 4, 4) == "g1pp")) {
      T(1) = T(1) + "'s";
      ApplySourceCapitalisation();
      AppendCode("01");
      MidSet(TargetTags, TI - 4, 4, "    ");
      return kLeave;
    }
  }
  // 48: a held-back verb with its noun goes before the slot before.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "48", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && DeferredVerb != "" &&
                     PreviousPendingWord != "")) {
    ApplySourceCapitalisation();
    Tr(-2) = "the " + Tr(0) + " " + DeferredVerb + " " + Tr(-2);
    DeferredVerb = "";
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 49: "talossa, pihalla,": one slot under one preposition.
  if (GATED(slots.SourceMisses(1) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")), "49", CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord &&
                     Sr(1) == ", ")) {
    if (RULE("49a", Tr(-1) == ", ")) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + ", " + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 50: "talon edellä": "ahead of"; "talon edessä", also glossed "ahead", is "in front of" ("Auto on talon
  //     edessä.": "The car is in front of the house.").
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("ahead")), "50", CodesEndWith("01") && Tr(0) == "ahead")) {
    if (RULE("50a", tagR(-2) == "g1" || Tri(fi_en::AfterOwnedNoun()))) {
      WordClass = 81;
      Tr(0) = static_cast<bool>(LowerIs(Sr(0), "edess\xE4")) ? "in front of" : "ahead of";
    }
  }
  // 51: A present participle before an adjective: its tag is cleared.
  if (GATED(CodesEnd("05"), "51", CodesEndWith("05"))) {
    if (RULE("51a", tagR(-2) == "va" && EndsWith(Sr(-2), "t"))) SetTagR(-2, "  ");
  }
  // 52: "aika hyvä": "quite good".
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("01")), "52", CodesEndWith("01") && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    if (RULE("52a", LCaseIs(Sr(-2), "aika") && LCaseIs(Tr(-2), "time"))) {
      Tr(-2) = "quite";
      SetCodeR(-2, "05");
    }
    // 52b: the same where the article's blank still stands before "time"
    //      ("Elokuva oli aika hyv\xE4." gave "The movie was time good.": the
    //      word after "on" or "oli" reaches this stage with " time").
    if (RULE("52b", LCaseIs(Sr(-2), "aika") && LCaseIs(Tr(-2), " time"))) {
      Tr(-2) = " quite";
      SetCodeR(-2, "05");
    }
  }
  // 53: A genitive after a copula and a verb: the copula is absorbed.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("950301"), "53", CodesEndWith("950301") && WordClass < 3 && PendingWord != "")) {
    if (RULE("53a", tagR(-2) == "g1")) SetCodeR(-4, "88");
  }
  // 54: "is still not" before a participle: "has not yet been".
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3)), "54", TI > 2 && WordClass == 3 && Tense == 3 && !BeginsWith(Tr(0), "be "))) {
    if (RULE("54a", Tr(-2) == "is still not")) Tr(-2) = "has not yet been";
  }
  // 55: "koulu- ja kotiasiat" with a hyphen: one slot, the stage goes on.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "55", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("55a", Sr(-1) == " -")) {
      fi_en::MergeIntoPrevious();
      DropCodes();
    }
  }
  // 56: "tells": a verb, finished.
  if (GATED(slots.WordIs("tells"), "56", Tr(0) == "tells")) return AppendAndLeave("03");
  // 57: The noun two slots after a plural noun: a plural subject.
  if (GATED(CodesEnd("01"), "57", CodesEndWith("01"))) {
    if (GATED(NumAbove(PluralNounIndex, 0), "57a", PluralNounIndex > 0 && TI == PluralNounIndex + 2)) PluralSubject = 1;
  }
  // 58: "syyttää toisiaan": "accuse each other".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("accuse"), "58", Tr(0) == "accuse" && Sr(4) == "toisiaan")) {
    Tr(0) = "accuse each other";
    Sr(4) = "";
  }
  STEP("59");
  if (slots.WordHolds("H")) ReplaceInWord(" His ", " the ");
  // 60: "can be" then "do": "can be done".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "60", PendingWord == "" && TI > 4 && WordClass == 3 && Tense == 0)) {
    if (RULE("60a", Tr(-4) == "can be")) {
      Tense = 2;
      MakePastForm();
      return AppendAndLeave("03");
    }
  }
  // 61: "Suomen suurin" as the first two words: "Finland's biggest".
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("")), "61", ClassHistory == "01" && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    if (RULE("61a", Mid(TargetTags, 1, 2) == "g1")) {
      // 61b: an owner that is no name takes its "the": "Naapurin uusi
      //      polkupy\xF6r\xE4" gives "the neighbour's new bicycle", "Kaupungin
      //      suurin puisto" "the city's biggest park" (was "Neighbour's new");
      //      "Is\xE4n" keeps "Father's", "Suomen suurin" "Finland's biggest".
      const bool common_owner = (NameGenitiveSlot != 1).is_true() && !T(1).get().bad() && !T(3).get().bad() &&
                                !Contains(T(1), " ").is_true() && !fixed::IsCountryWord(T(1).get());
      if (RULE("61b", Tri(common_owner))) {
        const std::string owner = LCase(T(1)).str();
        const std::string person = PersonOwnerPhrase(owner, T(3).get().str());
        T(1) = Text(person.empty() ? "the " + owner + "'s " + T(3).get().str() : person);
        TI = TI - 2;
        MidSet(ClassHistory, 1, 2, "05");
        return kLeave;
      }
      T(1) = T(1) + "'s " + T(3);
      TI = TI - 2;
      MidSet(ClassHistory, 1, 2, "05");
      return kLeave;
    }
  }
  // 62: "to have seen" first in the sentence: "seen", a genitive adjective.
  if (GATED(slots.Misses(0) || slots.WordBegins("to have "), "62", BeginsWith(Tr(0), "to have ") && TI == 1)) {
    Tr(0) = Replace(Tr(0), "to have ", "");
    WordClass = 5;
    G(0) = 1;
  }
  // 63: "not worth": finished as "88".
  if (GATED(slots.WordIs("not worth"), "63", Tr(0) == "not worth")) return AppendAndLeave("88");
  // 64: "he" for a female subject: "she".
  if (GATED(slots.WordIs("he"), "64", Tr(0) == "he" && SubjectPossessive == "her")) Tr(0) = "she";
  // 65: "N\xE4in" (glossed "such") first: "this is how". Guarded to "n\xE4in": "Sellainen auto on kallis." is
  // "Such a car ...", not "This is how car ...".
  if (GATED(slots.WordIs("such"), "65", Tr(0) == "such" && TI == 1 && Tri(static_cast<bool>(LowerIs(Sr(0), "n\xE4in"))))) Tr(0) = "this is how";
  // 66: "päästä eroon": "to be getting rid of".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("to be getting"), "66", Tr(0) == "to be getting" && Sr(4) == "eroon")) {
    Tr(0) = "to be getting rid of";
    Sr(4) = "";
  }
  // 67: "benefit" after an adjective: a noun.
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("05") && slots.WordIs("benefit")), "67", CodesEndWith("05") && Tr(0) == "benefit" && WordClass == 3)) WordClass = 1;
  // 68: "hänen tekemänsä": "he is done".
  if (GATED(ClassIs(3) && CodesEnd("98"), "68", CodesEndWith("98") && WordClass == 3 && CasedSourceWord == LookedUpForm)) {
    subject = "";
    for (SubjectRow& r : kSubjectRows) {
      if (core::Fire(r.site, LCaseIs(Tr(-2), r.possessive))) subject = r.subject;
    }
    if (RULE("68b", subject != "")) {
      Tense = 2;
      MakePastForm();
      AppendCode("03");
      Tr(-2) = subject;
      return kLeave;
    }
  }
  // 69: "tammi-" glossed "oak": "January".
  if (GATED(slots.WordBegins("oak "), "69", BeginsWith(Tr(0), "oak ") && Contains(CasedSourceWord, "-"))) Tr(0) = Replace(Tr(0), "oak ", "January ");
  // 70: a verb in its dictionary form after "not", "able", "is coming".
  if (GATED(ClassIs(3), "70", CasedSourceWord == LookedUpForm && TI > 2 && WordClass == 3)) {
    if (RULE("70a", EndsWith(Tr(-2), " not"))) return AppendAndLeave("03");
    if (RULE("70b", EndsWith(Tr(-2), " able"))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
    if (RULE("70c", Tr(-2) == "is coming")) {
      Tr(-2) = "must";
      return AppendAndLeave("03");
    }
    if (GATED(slots.Misses(-2) || CodesEnd("01"), "70d", CodesEndWith("01") && tagR(-2) == "pr")) return AppendAndLeave("03");
  }
  // (The blank is looked for only where the rule can fire.)
  if (ClassIs(9)) bp = slots.WordBlank();
  // 71: "in the house" after a noun and an absorbed word: the noun absorbed.
  if (GATED(ClassIs(9) && CodesEnd("0188"), "71", bp > 0 && WordClass == 9 && CodesEndWith("0188"))) {
    if (RULE("71a", InStr(PrepositionList, " " + Left(Tr(0), bp)) > 0)) SetCodeR(-4, "88");
  }
  // 72: "on ... tehty": "has" ... "been done".
  aux = InText(ClassHistory, "95");
  // (The blank is looked for only where the rule can fire; bp serves it
  // alone.)
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && PendingIs("")), "72",
            aux > 0 && (bp = slots.WordBlank(), bp == 0) && WordClass == 3 && Tense == 3 && G(0) == 0 && PendingWord == "")) {
    if (RULE("72a", T(aux) == "is")) T(aux) = "has";
    if (RULE("72b", T(aux) == "are")) T(aux) = "have";
    if (RULE("72c", InList(T(aux), " was were "))) T(aux) = "had";
    MakePastForm();
    Tr(0) = "been " + Tr(0);
    AppendCode("03");
    SetCode(aux, "88");
    return kLeave;
  }
  // 73: A copula before punctuation is absorbed.
  if (GATED(slots.SourceMisses(1) || (NumIs(Tense, 0) && NumAbove(aux, 0)), "73", aux > 0 && Tense == 0 && Sr(1) != " ")) SetCode(aux, "88");
  // 74: "Nokia Oy:n": "Nokia Ltd".
  if (GATED(slots.SourceMisses(2) || ClassBelow(3), "74", Sr(2) == "oy:n" && WordClass < 3)) {
    Tr(0) = Tr(0) + " Ltd";
    G(0) = 1;
    SI = SI + 2;
  }
  // 75: "Seuraa" first: "follow"; a ready phrase stays ("Seuraavana
  //     päivänä satoi." is "The next day it rained.", not "Follow rained").
  //     A word nothing recognised, copied as typed, stays as typed
  //     ("SeurS"2" lost its digit).
  if (WordClass.value() != 8 && GATED(slots.SourceMisses(0) || (TextIsNot(CasedSourceWord, "Seuraava") && (TargetIndex.bad() || NumIs(TargetIndex, 1))), "75", BeginsWith(Sr(0), "Seur") && CasedSourceWord != "Seuraava" && TI == 1 && Tr(0) != Sr(0))) {
    Tr(0) = "follow";
    WordClass = 3;
  }
  // 76: A ready phrase first in the sentence: "88".
  if (GATED(ClassIs(8), "76", TI == 1 && WordClass == 8)) {
    ClassHistory = "88";
    return kLeave;
  }
  // 77: "Tehnyt" first in the sentence: an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "77", TI == 1 && WordClass == 3 && Tense == 2)) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 78: "old person woman": "old woman".
  if (GATED(slots.Misses(0) || ClassBelow(3), "78", Contains(Tr(0), " person ") && WordClass < 3)) Tr(0) = Replace(Tr(0), " person ", " ");
  return kGoOn;
}

template bool RunBlockE<false>();
template bool RunBlockE<true>();

}  // namespace parlento::stage01
