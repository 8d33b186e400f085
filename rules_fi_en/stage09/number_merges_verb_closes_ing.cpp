// Ninth stage, fifth run: a number word joined to "over" or "about" before
// it ("yli kaksi": "over two"), verbs that need nothing more closed, word
// pairs the look-up gets wrong in context ("Uskon": "I believe"), pending
// prepositions dropped or placed, a genitive or adjective first in the
// sentence settled, "is getting", -ing forms and progressives ("is
// eating"), and "be" before a perfect made "have".
#include "finnish/verb_forms.h"
#include "rules_fi_en/held_negation.h"
#include "rules_fi_en/aspect.h"
#include "rules_fi_en/stage09/stage09.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.verbs"

namespace parlento::stage09 {
namespace {

// 26: the auxiliary at the end of the slot two words back, before a
// perfect ("they are" gives "they have").
struct PerfectEndRow {
  const char* ending;
  const char* becomes;
};
constexpr PerfectEndRow kPerfectEnds[] = {
    {" be", " have"},
    {" am", " have"},
    {" are", " have"},
    {" is", " has"},
};

// 18, 25: "is" or "are" by the subject's number.
Text Progressive() { return Holds(PluralSubject > 0) ? Text("are") : Text("is"); }

PARLENTO_BLOCK_TWICE
bool RulesOneToFourteenBody() {
  // 1: "yli kaksi": "over two", one slot, and goes on as a numeral.
  if (RULE("1", NumberWordFlag > 0 && TI > 2 && InList(T(TI - 2), " over under about almost nearly different "))) {
    Merge();
    DropCodes();
    WordClass = 5;
    G(TI) = G(TI + 2);
    G(TI + 2) = 0;
  }
  if (Is(WordClass, 3)) {
    // 2: a verb in its dictionary form after a numeral, as it is.
    if (RULE("2", Last("05") && NoNegation() && WordClass == 3 && LCaseIs(S(SI), LookedUpForm) && PluralFlag == 0 &&
                      Tense == 0)) {
      return Close("03");
    }
  }
  // 3: "be ..." after a plural noun: "are ...".
  if (GATED(WordBegins("be "), "3", Last("01") && BeginsWith(T(TI), "be ") && PluralSubject > 0)) T(TI) = Replace(T(TI), "be ", "are ");
  // 4: "etukäteen" glossed "up front": dropped.
  if (GATED(WordIs("up front"), "4", T(TI) == "up front")) {
    TI = TI - 2;
    return kLeave;
  }
  // 5: "Uskon" first in the sentence: "I believe".
  if (GATED(SourceMisses(0) || WordIs("belief"), "5", T(TI) == "belief" && S(SI) == "Uskon" && TI == 1)) {
    T(TI) = "believe";
    WordClass = 3;
    PendingWord = "i";
    G(TI) = 0;
  }
  // 6: "Tiainen", a surname, not the bird.
  if (GATED(SourceMisses(0) || WordIs("tit"), "6", T(TI) == "tit" && Capital(S(SI)))) T(TI) = "tiainen";
  // 7: "osoittaa mieltään": "demonstrate", the second word dropped.
  if (GATED(SourceMisses(4) || WordIs("indicate"), "7", T(TI) == "indicate" && S(SI + 4) == "mielt\xE4\xE4n")) {
    T(TI) = "demonstrate";
    S(SI + 4) = "";
  }
  // 8: "ei saa" before a noun: "does not get".
  if (RULE("8", WordClass != 3 && T(TI - 2) == "must not")) T(TI - 2) = "does not get";
  // 9: "menevät": a plural verb, as it is.
  if (Is(WordClass, 3) && RULE("9", NoNegation() && WordClass == 3 && EndsInOneOf(TypedSourceWord, " vat v\xE4t ", 3) &&
                                        Tense == 0 && PendingWord == "")) {
    return Close("03");
  }
  // 10: "talolla on ollut": no "in" before the house.
  if (RULE("10", PendingWord == "in" && EndsInOneOf(S(SI), " lla ll\xE4 ", 3) && S(SI + 2) == "has been" &&
                     WordClass < 3)) {
    PendingWord = "";
  }
  // 11: a genitive first in the sentence: a noun, tagged.
  if (Below(WordClass, 3) && RULE("11", TI == 1 && WordClass < 3 && G(TI) > 0)) {
    ApplySourceCapitalisation();
    H = "01";
    SetTag(TI, "g1");
    return kLeave;
  }
  // 12: a postposition ("mukaan"): a prepositional phrase.
  if (GATED(!ClassIs(3), "12", InSharedList(postpositions_list, LCase(TypedSourceWord), PostpositionList) && WordClass != 3) && !IlmanOpensClause()) WordClass = 81;
  // 13: a complete phrase with a pending "with": "with ...".
  if (GATED(ClassIs(9) && PendingIs("with"), "13", PendingWord == "with" && WordClass == 9)) {
    T(TI) = "with " + T(TI);
    PendingWord = "";
  }
  // 14: a blank source word after this one is passed over.
  if (RULE("14", Trim(S(SI + 2)) == "" && SI + 4 <= SourceTokenCount)) SI = SI + 2;
  return kGoOn;
}
bool RulesOneToFourteen() { return PARLENTO_RUN_BLOCK(RulesOneToFourteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFifteenToTwentySixBody() {
  Text aux;
  // 15: an adjective first in the sentence, as it is.
  if (Is(WordClass, 5) && RULE("15", PendingWord == "" && TI == 1 && WordClass == 5 && G(TI) == 0)) {
    H = "05";
    return kLeave;
  }
  // 16: "hänen": the subject's possessive is "his".
  if (RULE("16", LowerIs(TypedSourceWord, "h\xE4nen"))) SubjectPossessive = "his";
  // 17: "-as"/"-äs" words take no "from".
  if (GATED(PendingIs("from"), "17", PendingWord == "from" && EndsInOneOf(LookedUpForm, " as \xE4s ", 2))) PendingWord = "";
  // 18: "saa" after a noun: "is getting".
  if (GATED(WordIs("get"), "18", Last("01") && T(TI) == "get" && NoNegation())) {
    aux = Progressive();
    T(TI) = aux + " getting";
    return Close("88");
  }
  if (Is(WordClass, 3)) {
    // 19: a verb asked in its -ing form: "eating".
    if (GATED(ClassIs(3) && NumIs(IngFormFlag, 1) && PendingIs(""), "19", PendingWord == "" && WordClass == 3 && IngFormFlag == 1)) {
      MakeIngForm();
      return Close("03");
    }
  }
  if (Below(WordClass, 3)) {
    // 20: a genitive after a noun and a verb: the noun is absorbed.
    if (RULE("20", Last("0103") && WordClass < 3 && G(TI) > 0)) SetCode(TI - 2, "88");
    // 21: a participle clause of a genitive and a "by" participle.
    if (RULE("21", Last("0103") && WordClass < 3 && G(TI) == 0 && PendingWord == "" && Tags(TI - 4, 4) == "g1pp" &&
                       EndsWith(T(TI - 2), " by"))) {
      BuildParticipleClause(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
  }
  if (Is(WordClass, 3)) {
    // 22: a verb in its dictionary form after an absorbed word: "to go"; not
    //     after a word that opens a clause ("että en voi tulla").
    if (!AfterClauseWord() && !HeldNegatedVerb() && RULE("22", NoNegation() && PluralFlag == 0 && Tense == 0 && PendingWord == "" && Last("88") &&
                       WordClass == 3 && S(SI) == LookedUpForm)) {
      T(TI) = "to " + T(TI);
      return Close("03");
    }
    // 23: elsewhere it is a present verb of the third person.
    if (RULE("23", NoNegation() && PluralFlag == 0 && Tense == 0 && PendingWord == "" && !Last("88") &&
                       WordClass == 3 && S(SI) == LookedUpForm)) {
      // 23a: not after the subject "I", "you", "we" or "they" ("Me asumme
      //      täällä." We live here).
      if (!(PersonalSubjectBefore() && RULE("23a", Tri(true)))) PluralFlag = 1;
    }
    // 24: a perfect takes no -s.
    if (GATED(ClassIs(3) && NumIs(PluralFlag, 1) && NumIs(Tense, 2), "24", WordClass == 3 && PluralFlag == 1 && Tense == 2)) PluralFlag = 0;
    // 25: "poika syö": "the boy is eating".
    if (GATED(!NumIs(PreviousWordClass, 3) && ClassIs(3) && NumIs(PluralFlag, 1) && !NumIs(PreviousWordClass, 5) && PendingIs(""), "25", TI > 2 && PreviousWordClass != 3 && WordClass == 3 && PluralFlag == 1 && PendingWord == "" &&
                       PreviousWordClass != 5)) {
      // 25a: "Sinä asut täällä." -- "You live here.", "He asuvat
      //      maalla." -- "They live in the country.": the progressive only
      //      where English uses it (aspect.h), else the simple present.
      // 25b: an order after a comma opens a clause of its own: "Jos sinulla
      //      on aikaa, soita minulle huomenna." gives "call me" (was "will
      //      call me"): the verb stays as it stands.
      if (CommaBefore() && !CasedSourceWord.bad() &&
          verb_forms::VerbOfPresentStem(LCase(CasedSourceWord).str()) != nullptr && RULE("25b", Tri(true))) {
        return Close("03");
      }
      if (RULE("25a", Tri(SimplePresentWanted()))) {
        MakeSimplePresent();
        return Close("03");
      }
      IngFormFlag = 1;
      MakeIngForm();
      aux = Progressive();
      T(TI) = aux + " " + T(TI);
      return Close("88");
    }
    // 26: "he ovat syöneet": the "are" two words back becomes "have".
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "26", PendingWord == "" && TI > 4 && WordClass == 3 && Tense == 2)) {
      for (const auto& row : kPerfectEnds) {
        if (Holds(EndsWith(T(TI - 4), row.ending))) T(TI - 4) = Replace(T(TI - 4), row.ending, row.becomes);
      }
    }
  }
  return kGoOn;
}
bool RulesFifteenToTwentySix() { return PARLENTO_RUN_BLOCK(RulesFifteenToTwentySixBody); }

}  // namespace

bool NumberMergesVerbClosesIng() { return RulesOneToFourteen() || RulesFifteenToTwentySix(); }

}  // namespace parlento::stage09
