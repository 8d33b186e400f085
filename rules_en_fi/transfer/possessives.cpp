// Word transfer, possessives and -ing and -s words in context: the sense
// after "my", "they are interesting" with a possessive suffix ("he ovat
// kiinnostavansa"), a Finnish auxiliary "on", "oli" or "ovat" cut off in
// front of an -ing verb, and verb, noun or adjective for words in "ing"
// and "s" by the words around them.
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.possessive"

namespace parlento::transfer {

bool RunPossessivesAndForms(WordCall& c) {
  // 1: "my old", "my house": after a possessive, an adjective or a noun.
  if (RULE("1", Last("98"))) {
    LE(":5");
    UndoUnless(5);
    if (WordHandled == 0) {
      LE(":1");
      UndoUnless(1);
    }
    if (Found().is_true()) return kEnd;
  }
  // 2: "they are interesting": "kiinnostavansa", the copula's slot emptied.
  if (RULE("2", WordEnds("ing") && TI > 1 &&
                    InStarList(PreviousLookedUpForm, "*they are*they were*he is*he was*it is*it was*"))) {
    LE(":5");
    UndoUnless(5);
    Text ending;
    ending = "nsä"_cp;
    if (RULE("2a", EndsWith(T(TI), "a"))) ending = "nsa";
    if (WordHandled > 0) {
      T(TI) = T(TI) + ending;
      T(TI - 2) = "";
      return kEnd;
    }
  }
  // 3: "... on", "... oli", "... ovat" before an -ing verb: the auxiliary
  //    is cut off ("oli" a past, the others plural).
  if (RULE("3", WordEnds("ing") && TI > 1)) {
    LW(0);
    if (RULE("3a", Found() && WordClass > 7)) return kEnd;
    Num cut;
    cut = 0;
    if (RULE("3b", EndsWith(T(TI - 1), " on"))) cut = 3;
    if (RULE("3c", EndsWith(T(TI - 1), " oli"))) cut = 4;
    if (RULE("3d", EndsWith(T(TI - 1), " ovat"))) cut = 5;
    if (cut > 0) {
      LE(":3");
      UndoUnless(3);
      if (WordHandled > 0) {
        if (cut == 4) {
          Tense = 1;
        } else {
          PluralFlag = 1;
        }
        T(TI - 2) = Left(T(TI - 2), Len(T(TI - 2)) - cut);
        return Done(c, 2);
      }
    }
  }
  // 4: "the dog saw the": after a noun, before an article, a verb (past).
  if (RULE("4", Last("01") && S(SI + 1) == " " && InList(S(SI + 2), " a an the "))) {
    LE(":3");
    if (FoundAs(3).is_true()) {
      Tense = 1;
      return Done(c, 2);
    }
  }
  // 5: "menossa swimming": a verb; "the swimming": an adjective or a noun.
  if (RULE("5", WordEnds("ing") && TI > 1)) {
    Num p;
    p = InStr(" a an the ", " " + S(SI - 2) + " ");
    if (RULE("5a", T(TI - 1) == "menossa" && p == 0 && SmallFirst(CasedSourceWord))) {
      LE(":3");
      if (FoundAs(3).is_true()) return Done(c, 2);
    }
    if (RULE("5b", p > 0)) {
      LE(":5");
      if (FoundAs(5).is_true()) return Done(c, 2);
      LE(":1");
      if (FoundBelow3().is_true()) return Done(c, 2);
    }
  }
  // 6: "Dogs ..." opening a sentence: an adjective, else a plural noun.
  if (RULE("6", WordEnds("s") && SI == 1)) {
    LE(":5");
    if (FoundAs(5).is_true()) return Done(c, 2);
    LE(":1");
    if (FoundBelow3().is_true()) {
      PluralFlag = 1;
      return Done(c, 2);
    }
  }
  // 7: "children", "brethren": a plural noun.
  if (RULE("7", WordEnds("ren"))) {
    LE(":1");
    if (FoundBelow3().is_true()) {
      PluralFlag = 1;
      return Done(c, 2);
    }
  }
  // 8: "the man runs 5": after a noun, before a number, a verb.
  if (RULE("8", Val(S(SI + 2)) > 0 && Last("01") && WordEnds("s"))) {
    LE(":3");
    if (FoundAs(3).is_true()) return Done(c, 2);
  }
  // 9: "joka runs": "jotka" and the verb; "että runs": the verb, plural.
  if (RULE("9", WordEnds("s") && TI > 1 && InList(T(TI - 1), " että joka "_cp))) {
    LE(":3");
    if (RULE("9a", T(TI - 2) == "joka" && Found() && WordClass == 3)) {
      T(TI - 2) = "jotka";
      return Done(c, 2);
    }
    if (RULE("9b", T(TI - 2) == "että"_cp && Found() && WordClass == 3)) {
      PluralFlag = 1;
      return Done(c, 2);
    }
  }
  // 10: "the dog runs" after a noun with an article before it: a verb.
  if (RULE("10", SI > 4 && THEN(Last("01"), WordEnds("s") && LCaseIn(S(SI - 4), " a an the ")))) {
    LE(":3");
    if (FoundAs(3).is_true()) return Done(c, 2);
  }
  return kGoOn;
}

}  // namespace parlento::transfer
