// Word transfer, word class by neighbours and verbal nouns: a verb before a
// determiner, a noun after a genitive or before have and be, "am being"
// (the copula "is", then the word after "being"), and an -ing verb after a
// preposition as a verbal noun in the preposition's case ("for swimming"
// gives "uimiseksi" in the slot of "for").
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.neighbour"

namespace parlento::transfer {
namespace {

void UndoFound() {
  if (Found().is_true()) Undo();
}

// 6: "for swimming": the verbal noun in "minen" takes the preposition's
//    case ("uimiseksi"), and the preposition's slot is emptied.
bool RunVerbalNoun(WordCall& c) {
  if (!RULE("6", Last("90") && WordEnds("ing"))) return kGoOn;
  NounHint();
  LW(0);
  if ((WordHandled > 0 && Right(T(TI), 5) != "minen").is_true()) Undo();
  if (WordHandled == 0) {
    LE(":1");
    if ((WordHandled > 0 && Right(T(TI), 5) != "minen").is_true()) Undo();
  }
  if (!(WordHandled > 0).is_true()) return kGoOn;
  Text v;
  v = "a";
  if (RULE("6.3", CharIn(Mid(T(TI), 1, 1), "äö"_cp) || CharIn(Mid(T(TI), 2, 1), "äö"_cp))) v = "ä"_cp;
  Text s;
  if (RULE("6.4a", T(TI - 2) == "to")) s = "miseen";
  if (RULE("6.4b", InList(T(TI - 2), " at on by "))) s = "misell" + v;
  if (RULE("6.4c", T(TI - 2) == "in")) s = "misess" + v;
  if (RULE("6.4d", T(TI - 2) == "for")) s = "miseksi";
  if (RULE("6.4e", T(TI - 2) == "from")) s = "misest" + v;
  T(TI) = Replace(T(TI), "minen", s);
  T(TI - 2) = "";
  CodeAt(TI - 2, "88");
  WordClass = 61;
  return Done(c, 2);
}

}  // namespace

bool RunNeighboursAndVerbalNouns(WordCall& c) {
  // 1: "open the door": a verb before a determiner.
  if (RULE("1", S(SI + 1) == " " && InList(S(SI + 2), " a an the some any my your our their his her its "))) {
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) return Done(c, 1);
    UndoFound();
  }
  if (SI > 2) {
    // 2.1: "the man's work": after a genitive, a noun or an adjective.
    if (RULE("2.1", EndsWith(S(SI - 2), "'s"))) {
      NounHint();
      LW(0);
      if ((WordHandled > 0 && (WordClass < 3 || WordClass == 5)).is_true()) return Done(c, 2);
      UndoFound();
    }
    // 2.2: after "saadakseen", a verb.
    if (RULE("2.2", T(TI - 1) == "saadakseen")) {
      VerbHint();
      LW(0);
      if (FoundAs(3).is_true()) return Done(c, 2);
      UndoFound();
    }
  }
  // 3: "am being": the copula "is", class 37.
  if (RULE("3", InList(CurrentWord, " am is are ") && S(SI + 2) == "being")) {
    Write("is", 37);
    return Done(c, 1);
  }
  // 4: "being" after that copula: the word after it is transferred here.
  if (RULE("4", Last("37") && CurrentWord == "being")) {
    SI = SI + 2;
    CurrentWord = LCase(S(SI));
    c.saved = CurrentWord;
    c.done = 0;
  }
  // 5: "likes dogs": after a verb and a noun, a noun; a plural without "s".
  if (RULE("5", Last("0301"))) {
    NounHint();
    LW(0);
    if ((WordHandled > 0 && WordClass > 2).is_true()) Undo();
    if (RULE("5a", WordHandled == 0 && WordEnds("s"))) {
      LW(1);
      if ((WordHandled > 0 && WordClass > 2).is_true()) Undo();
    }
    if (WordHandled > 0) {
      PluralFlag = 1;
      return Done(c, 2);
    }
  }
  if (RunVerbalNoun(c)) return kEnd;
  // 7: "the work has": a noun before have or be.
  if (RULE("7", InList(S(SI + 2), " has have had is are am was were be been "))) {
    NounHint();
    LW(0);
    if (FoundBelow3().is_true()) return Done(c, 2);
    UndoFound();
  }
  // 8: "big house": after an adjective, a noun.
  if (RULE("8", Last("05"))) {
    NounHint();
    LW(0);
    if (FoundBelow3().is_true()) return Done(c, 2);
    UndoFound();
  }
  // 9: after a noun of a plural subject, a verb.
  if (RULE("9", Last("01") && PluralSubject > 0)) {
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) return Done(c, 1);
    UndoFound();
  }
  // 10: "cats and dogs": after a noun and "and", a noun.
  if (RULE("10", Last("0108"))) {
    if (RULE("10a", InList(S(SI - 2), " and or "))) {
      NounHint();
      LW(0);
      if (FoundBelow3().is_true()) return Done(c, 1);
    }
    UndoFound();
  }
  // 11: after a verbal noun, a noun; any find left so far goes back.
  if (RULE("11", Last("01"))) {
    if (RULE("11a", EndsWith(T(TI - 1), "minen"))) {
      NounHint();
      LW(0);
      if (FoundBelow3().is_true()) return Done(c, 1);
    }
    UndoFound();
  }
  // 12: "the man's house", "the man's cars": after a genitive, a noun.
  if (RULE("12", THEN(Last("01"), EndsWith(S(SI - 2), "'s")))) {
    NounHint();
    LW(0);
    if (FoundBelow3().is_true()) return Done(c, 1);
    UndoFound();
    if (RULE("12a", WordEnds("s"))) {
      NounHint();
      LW(1);
      if (FoundBelow3().is_true()) {
        PluralFlag = 1;
        return Done(c, 1);
      }
    }
    UndoFound();
  }
  // 13: "ja laulamassa": the form in -massa after a conjunction is a verb.
  if (RULE("13", THEN(Last("08"), InList(Right(T(TI - 1), 5), " massa mässä "_cp)))) CodeAt(TI - 1, "03");
  return kGoOn;
}

}  // namespace parlento::transfer
