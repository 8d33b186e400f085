// Ninth stage, sixth run: adjectives that need nothing more closed, two
// nouns with the same preposition across "and", "is"/"are" before a perfect
// made "has"/"have", sentence-initial verbs and "by" participles, adverbs
// from Finnish -sti words placed ("nopeasti juosta": "quickly run"), nouns
// finished at the start of a sentence and after an absorbed word,
// capitalised words handed to the name procedure, "to" before a verb, and
// genitive and number phrases merged ("kolmessa päivässä": "in three days").
#include "rules_fi_en/stage09/stage09.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.adjectives"

namespace parlento::stage09 {
namespace {

// 8 to 10: an adverb in -ly from a Finnish -sti word.
Tri StiAdverb() { return WordClass == 5 && EndsWith(S(SI), "sti") && EndsWith(T(TI), "ly"); }

// 13, 14: a capitalised word after a word with a pending preposition.
Tri CapitalAfterPreposition() {
  return Capital(Left(TypedSourceWord, 1)) && PreviousPendingWord != "" && Last("01") && WordClass < 3 &&
         G(TI) == 0 && PendingWord == "";
}

// 15, 16: a verb in its dictionary form with nothing pending.
Tri BareVerb() { return S(SI) == LookedUpForm && PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 0; }

// 24, 25: "kolmessa päivässä": the number and the noun go in front of the
// prepositional word ("three days in"). The noun with the preposition keeps
// its code; the number's is dropped, so the codes stay in step.
bool NumberBeforePreposition() {
  ApplySourceCapitalisation();
  T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
  T(TI - 4) = T(TI - 2) + JoiningBlank(T(TI - 3)) + T(TI - 4);
  TI = TI - 4;
  DropCodes();
  MidSet(TargetTags, TI, 4, "    ");
  return kLeave;
}

PARLENTO_BLOCK_TWICE
bool RulesOneToTwelveBody() {
  // 1: "suuri": an adjective, as it is.
  if (Is(WordClass, 5) && RULE("1", WordClass == 5 && PendingWord == "" && G(TI) == 0)) return Close("05");
  // 2: "talossa ja pihassa": "in the house and garden".
  if (Below(WordClass, 3) && RULE("2", Last("0188") && WordClass < 3 && PendingWord != "" && T(TI - 2) == "and" &&
                                           BeginsWith(T(TI - 4), PendingWord + " "))) {
    ApplySourceCapitalisation();
    T(TI - 4) = T(TI - 4) + " and " + T(TI);
    DropCodes();
    TI = TI - 4;
    return kLeave;
  }
  // 3: "is running" before a perfect: "has running".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumAbove(Tense, 1) && PendingIs(""), "3", TI > 2 && WordClass == 3 && Tense > 1 && PendingWord == "")) {
    if (Holds(BeginsWith(T(TI - 2), "is "))) T(TI - 2) = Replace(T(TI - 2), "is ", "has ");
    if (Holds(BeginsWith(T(TI - 2), "are "))) T(TI - 2) = Replace(T(TI - 2), "are ", "have ");
  }
  // 4: "tarkasti" before a genitive: the verb "checked".
  if (RULE("4", TI > 2 && G(TI) > 0 && T(TI - 2) == "exactly" && S(SI - 2) == "tarkasti")) {
    T(TI - 2) = "checked";
    SetCode(TI - 2, "03");
    SetTag(TI - 2, "pt");
  }
  // 5: a verb first in the sentence, as it is.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "5", TI == 1 && WordClass == 3 && PendingWord == "" && Tense == 0)) {
    H = "03";
    return kLeave;
  }
  // 6: "rakentama" glossed "built by": a participle.
  if (GATED(WordEnds(" by"), "6", EndsWith(T(TI), " by"))) {
    AppendCode("03");
    SetTag(TI, "pp");
    return kLeave;
  }
  // 7: "ei poika saa": "must not", the negation's slot emptied.
  if (GATED(WordIs("get"), "7", Last("7801") && T(TI) == "get")) {
    T(TI) = "must not";
    SetCode(TI - 4, "88");
    T(TI - 4) = "";
    return Close("88");
  }
  if (Is(WordClass, 5)) {
    // 8: after a perfect verb: the adverb stays.
    if (RULE("8", Last("03") && PreviousPendingWord == "" && PreviousTense > 1 && StiAdverb())) return Close("88");
    // 9: after a noun: the adverb stays.
    if (RULE("9", Last("01") && StiAdverb())) return Close("88");
    // 10: after another verb: the adverb goes in front of it ("to run
    // quickly" gives "quickly run").
    if (RULE("10", Last("03") && PreviousPendingWord == "" && PreviousTense < 2 && StiAdverb())) {
      if (Holds(BeginsWith(T(TI - 2), "to "))) T(TI - 2) = Replace(T(TI - 2), "to ", "");
      T(TI - 2) = T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
      TI = TI - 2;
      return kLeave;
    }
  }
  if (Below(WordClass, 3)) {
    // 11: a noun first in the sentence.
    if (GATED(ClassBelow(3) && PendingIs(""), "11", TI == 1 && WordClass < 3 && PendingWord == "")) {
      if (Holds(G(TI) > 0)) SetTag(1, "g1");
      ApplySourceCapitalisation();
      AppendCode("01");
      return kLeave;
    }
    // 12: a genitive after "is ...ing": "the ...".
    if (RULE("12", TI > 2 && WordClass < 3 && PendingWord == "" && G(TI) > 0 && BeginsWith(T(TI - 2), "is ") &&
                       EndsWith(T(TI - 2), "ing"))) {
      ApplySourceCapitalisation();
      T(TI) = "the " + T(TI);
      AppendCode("01");
      SetTag(TI, "g1");
      return kLeave;
    }
  }
  return kGoOn;
}
bool RulesOneToTwelve() { return PARLENTO_RUN_BLOCK(RulesOneToTwelveBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirteenToTwentyFiveBody() {
  if (Below(WordClass, 3)) {
    // 13: "Helsingissä Matti Virtanen": a name after a prepositional noun.
    if (RULE("13", CapitalAfterPreposition() && S(SI + 1) == " " && Capital(Left(S(SI + 2), 1)))) {
      AssembleProperNamePhrase();
    }
    // 14: the same word, finished as a noun.
    if (RULE("14", CapitalAfterPreposition())) return Finish("01");
  }
  if (Is(WordClass, 3)) {
    // 15: a verb after a genitive: "to go".
    if (RULE("15", BareVerb() && G(TI - 2) > 0)) {
      T(TI) = "to " + T(TI);
      return Close("03");
    }
    // 16: a verb after "to have ...": "to go".
    if (RULE("16", BareVerb() && Contains(T(TI - 2), "to have "))) {
      T(TI) = "to " + T(TI);
      return Close("03");
    }
  }
  if (Below(WordClass, 3)) {
    // 17: "talon katolla": "house on the roof".
    if (RULE("17", Last("01") && WordClass < 3 && PendingWord != "" && PreviousPendingWord != "" &&
                       CharIn(Right(S(SI), 1), "a\xE4") && EndsWith(S(SI - 2), "n"))) {
      ApplySourceCapitalisation();
      T(TI - 2) = T(TI - 2) + " " + PendingWord + " the " + T(TI);
      TI = TI - 2;
      return kLeave;
    }
    // 18: "USA:n hallituksen": a genitive after a capitalised genitive.
    if (RULE("18", Last("01") && WordClass < 3 && G(TI) > 0 && G(TI - 2) > 0 && S(SI - 2) == UCase(S(SI - 2)))) {
      ApplySourceCapitalisation();
      Merge();
      return kLeave;
    }
    // 19: a noun after an absorbed word.
    if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("88"), "19", Last("88") && WordClass < 3 && PendingWord == "")) {
      ApplySourceCapitalisation();
      AppendCode("01");
      if (Holds(G(TI) > 0)) SetTag(TI, "g1");
      return kLeave;
    }
  }
  // 20: a noun after a numeral is no numeral any more.
  if (RULE("20", Last("01") && Tag(TI - 2) == "Nu")) SetTag(TI - 2, "  ");
  // 21: "viisi": a number word is a numeral.
  if (RULE("21", InSharedList(number_words_list, T(TI), NumberWords))) WordClass = 5;
  // 22: "vaikuttaa," glossed "impact on": "seem".
  if (RULE("22", LowerIs(T(TI), "impact on") && LowerIs(S(SI), "vaikuttaa") && S(SI + 1) != " ")) {
    T(TI) = "seem";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 23: a word after a numeral is plural.
  if (RULE("23", Last("05") && PluralFlag == 0 && Tag(TI - 2) == "Nu")) PluralFlag = 1;
  if (Below(WordClass, 3)) {
    // 24: "kolmessa päivässä" after "in": "three days in".
    if (RULE("24", Last("0105") && WordClass < 3 && PendingWord == "" && G(TI) == 0 && Tags(TI - 4, 4) == "prNu")) {
      return NumberBeforePreposition();
    }
    // 25: the same after an untagged number.
    if (RULE("25", Last("0105") && WordClass < 3 && PendingWord == "" && G(TI) == 0 && Tags(TI - 4, 4) == "pr  ")) {
      return NumberBeforePreposition();
    }
  }
  return kGoOn;
}
bool RulesThirteenToTwentyFive() { return PARLENTO_RUN_BLOCK(RulesThirteenToTwentyFiveBody); }

}  // namespace

bool AdjectivesAdverbsNames() { return RulesOneToTwelve() || RulesThirteenToTwentyFive(); }

}  // namespace parlento::stage09
