// Word transfer, plural, past and possessive look-ups: the word's ending
// cut off and the rest looked up by the word before it ("has walked":
// "walk"; "cars" after a postposition: "car", plural; "children's":
// "lapsen"), and pasts in -d found through their lemma after a preposition,
// "of" or a noun.
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.cut"

namespace parlento::transfer {
namespace {

// Pasts in -d through the lemma look-up, by the code before them.
struct PastRow {
  core::RuleSite site;
  const char* code;
  int tense;
};
PastRow kPastRows[] = {
    // 6: "of the finished": after "of", a participle.
    {TRANSFER_ROW("6"), "91", 3},
    // 7: "in the closed": after a preposition, a participle.
    {TRANSFER_ROW("7"), "90", 3},
    // 8: "the dog barked": after a noun, a past.
    {TRANSFER_ROW("8"), "01", 1},
};

// Takes back a plain find that the rule does not accept.
void UndoFound() {
  if (Found().is_true()) Undo();
}

}  // namespace

bool RunCutLookUps(WordCall& c) {
  // 1: after a postposition, a noun; a word in "s" without it, plural.
  if (RULE("1", Last("61"))) {
    NounHint();
    if (RULE("1a", WordEnds("s"))) {
      LW(1);
      if (FoundBelow3().is_true()) PluralFlag = 1;
    }
    if (WordHandled == 0) LW(0);
    if (FoundBelow3().is_true()) return Done(c, 2);
    UndoFound();
  }
  // 2: "has walked": without the "d", a verb.
  if (RULE("2", WordEnds("d") && SI > 2)) {
    if (RULE("2a", InList(S(SI - 2), " has have had was were be been am are is "))) {
      VerbHint();
      LW(1);
      if (FoundAs(3).is_true()) return Done(c, 2);
    }
    UndoFound();
  }
  // 3: "big house": after an adjective, a noun; another find stays.
  if (RULE("3", Last("05"))) {
    NounHint();
    LW(0);
    if (FoundBelow3().is_true()) return kEnd;
  }
  // 4: "Smith sing": after a capitalised noun, a verb without "ing".
  if (RULE("4", THEN(Last("01"), WordEnds("ing") && Capitalised(S(SI - 2)) && SmallFirst(CasedSourceWord)))) {
    VerbHint();
    LW(3);
    if (FoundAs(3).is_true()) {
      PluralFlag = 1;
      return kEnd;
    }
    UndoFound();
  }
  // 5: "the old man walks": from the fourth word on, after a noun, a verb
  //    without its "s".
  if (RULE("5", Last("01") && WordEnds("s") && SI > 6)) {
    VerbHint();
    LW(1);
    if (FoundAs(3).is_true()) {
      PluralFlag = 1;
      return Done(c, 2);
    }
    UndoFound();
  }
  for (PastRow& row : kPastRows) {
    if (core::Fire(row.site, Last(row.code) && WordEnds("d"))) {
      LE(":3");
      if (FoundAs(3).is_true()) {
        Tense = row.tense;
        return Done(c, 2);
      }
    }
  }
  // 9: after an absorbed word, a verb. 9a: not right after a verb the
  //    clause took in ("they eat" + "fish" is "kalaa", never "kalastaa"),
  //    unless that verb takes another ("let's go", "help clean"). 9b: not
  //    the last word of a list of nouns ("eggs and milk"); 9c: nor what
  //    one has, after a phrase of possession ("Do you have any milk?" gave
  //    "Onko sinulla lyps\xE4\xE4", "We don't have any fish." "kalastaa");
  //    9d: nor a word right after "before" or "after" ("Call me before
  //    lunch." gave "ennen lounastaa", the verb of having lunch); 9m: nor
  //    a word after "enough", an amount of it ("It is important to drink
  //    enough water." gave "juoda tarpeeksi kastelee").
  if (RULE("9", Last("88")) && !RULE("9a", AfterFiniteVerb()) && !RULE("9b", EndsNounList()) &&
      !RULE("9c", AfterPossession()) &&
      !RULE("9d", (SI > 2).is_true() ? LCaseIn(S(SI - 2), " before after ") : Tri(false)) &&
      !RULE("9m", (SI > 2).is_true() ? LCaseIn(S(SI - 2), " enough ") : Tri(false))) {
    LE(":3");
    if (FoundAs(3).is_true()) return Done(c, 2);
  }
  // 10: "children's" "lapsen", "childrens'" "lasten"; "cat's" without
  //     its ending, a noun.
  if (RULE("10", WordEnds("'s") || WordEnds("s'"))) {
    if (RULE("10.1", CurrentWord == "children's" && WordHandled == 0)) {
      Write("lapsen", 8);
      return Done(c, 2);
    }
    if (RULE("10.2", CurrentWord == "childrens'" && WordHandled == 0)) {
      Write("lasten", 8);
      return Done(c, 2);
    }
    NounHint();
    LW(2);
    if ((WordHandled > 0 && WordClass > 2).is_true()) Undo();
    if (Found().is_true()) return Done(c, 2);
    CurrentWord = c.saved;
  }
  // 11: "he walks", "can swim": after a subject pronoun or a modal, a verb.
  if ((SI > 2).is_true() && RULE("11", InList(S(SI - 2), " I you we they he she it can could would should must cannot "))) {
    LE(":3");
    if (FoundAs(3).is_true()) return Done(c, 2);
  }
  // 12: after "ollut", a plural noun without its "s".
  if ((SI > 2).is_true() && RULE("12", WordEnds("s") && EndsWith(T(TI - 1), "ollut"))) {
    NounHint();
    LW(1);
    if (FoundBelow3().is_true()) {
      PluralFlag = 1;
      return Done(c, 2);
    }
    UndoFound();
  }
  // 13: "really like the": after an adverb in -ly, before an article, a verb.
  if (RULE("13", THEN(Last("05"), InList(S(SI + 2), " a an the ") && EndsWith(S(SI - 2), "ly")))) {
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) return Done(c, 2);
    UndoFound();
  }
  return kGoOn;
}

}  // namespace parlento::transfer
