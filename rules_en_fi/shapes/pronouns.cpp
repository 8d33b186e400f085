// TranslateEnglishPronoun: one of the last attempts at an English word not
// yet found. Possessive determiners become Finnish genitive pronouns ("my":
// "minun"), "and" and "or" are stepped over, and otherwise the context
// chooses the sense and the class of the look-up: a noun after a noun or a
// possessive, a verb after "to", the base of an irregular past ("went":
// "go").
#include "rules_en_fi/shapes/shapes.h"

#define PARLENTO_RULE_GROUP "word-shapes.pronouns"

namespace parlento {

using namespace shapes;

namespace {

struct DeterminerRow {
  core::RuleSite site;
  const char* english;
  const char* finnish;
};

DeterminerRow kDeterminers[] = {
    {{PARLENTO_RULE_GROUP, "3.my", __LINE__}, "my", "minun"},
    {{PARLENTO_RULE_GROUP, "3.your", __LINE__}, "your", "sinun"},
    {{PARLENTO_RULE_GROUP, "3.our", __LINE__}, "our", "meidän"_w},
    {{PARLENTO_RULE_GROUP, "3.their", __LINE__}, "their", "heidän"_w},
    {{PARLENTO_RULE_GROUP, "3.his", __LINE__}, "his", "hänen"_w},
    {{PARLENTO_RULE_GROUP, "3.her", __LINE__}, "her", "hänen"_w},
    {{PARLENTO_RULE_GROUP, "3.its", __LINE__}, "its", "sen"},
};

// A look-up with the noun hint or without; a hit that an earlier rule left
// standing is given up first, so that the word keeps one slot.
void LookUp(int hint, int cut) {
  if (Found()) TakeBack();
  PreferNounSense = hint;
  Look(cut);
}
// A hit of another class than the one wanted is given up.
void KeepOnlyVerb() {
  if (Found() && !(WordClass == 3).is_true()) TakeBack();
}
void KeepOnlyNoun() {
  if (Found() && (WordClass > 2).is_true()) TakeBack();
}
// "books": one letter less, plural; true when found.
bool PluralRetry(Num& done) {
  if (!Found() && EndsWith(CurrentWord, "s").is_true()) {
    Look(1);
    if (Found()) {
      PluralFlag = 1;
      done = 2;
      return true;
    }
  }
  return false;
}

}  // namespace

void TranslateEnglishPronoun(Num& done) {
  core::Tolerant tolerant;
  Num pos;
  Num star;
  // 1: "Do you ...?" opening a question: a verb.
  if (RULE("1", ClassHistory == "0301" && S(SourceTokenCount) == "?")) {
    LookUp(0, 0);
    if (Found() && (WordClass == 3).is_true()) return;
    if (Found()) TakeBack();
  }
  // 2: "cats and dogs": the coordinator gets no slot.
  if (RULE("2a", CurrentWord == "and")) {
    SI = SI + 2;
    CurrentWord = LCase(S(SI));
  }
  if (RULE("2b", CurrentWord == "or")) {
    SI = SI + 2;
    CurrentWord = LCase(S(SI));
  }
  // 3: "my": "minun", a possessive.
  for (DeterminerRow& row : kDeterminers) {
    if (core::Fire(row.site, CurrentWord == row.english)) {
      Emit(row.finnish, 98);
      done = 1;
      return;
    }
  }
  // 4: after a noun with a singular subject, the noun sense ("bus stop");
  //    a word in -s after a noun is a verb ("the dog runs") and is let out.
  if (CodesEndWith("01") && PluralSubject == 0) {
    if (RULE("4", !EndsWith(CurrentWord, "s") || EndsWith(CurrentWord, "ss"))) {
      LookUp(1, 0);
      if (Found()) {
        done = 1;
        return;
      }
    }
  }
  // 5: "students'": the noun, then the typed word tagged as a genitive.
  if (RULE("5", EndsWith(CurrentWord, "s'"))) {
    Look(2);
    if (Found()) {
      TI = TI + 1;
      T(TI) = TypedSourceWord;
      SetTag(TI, "g1");
      done = 2;
      return;
    }
  }
  // 6-7: a form in -ing after a verb, or before a pronoun, an article or a
  //      quantifier: the verb.
  if (EndsWith(CurrentWord, "ing").is_true()) {
    if (RULE("6", CodesEndWith("03") ||
                      InList(S(SI + 2), " I you we they he she it a an the more many much "))) {
      LookUp(0, 3);
      KeepOnlyVerb();
      if (Found()) {
        PluralFlag = 1;
        done = 1;
        return;
      }
    }
  }
  // 8: a capitalised word inside the sentence: the noun, or as typed.
  if (RULE("8", BeginsWithCapital(S(SI)) && TI > 1)) {
    LookUp(1, 0);
    if (!Found()) Emit(S(SI), WordClass);
    done = 1;
    return;
  }
  // 9: before a form of be or have: the noun; the hit may stand.
  if (RULE("9", InList(S(SI + 2), " is are was were be been has have had "))) {
    LookUp(1, 0);
    if (PluralRetry(done)) return;
  }
  // 10: after an adjective: a verb after an adverb in -sti.
  if (CodesEndWith("05")) {
    if (RULE("10", EndsWith(T(TI - 1), "sti"))) {
      LookUp(0, 0);
      KeepOnlyVerb();
    }
    if (Found()) {
      done = 1;
      return;
    }
  }
  // 11: before an article: a verb.
  if (RULE("11", InList(S(SI + 2), " a an the "))) {
    LookUp(0, 0);
    KeepOnlyVerb();
    if (Found()) {
      done = 1;
      return;
    }
  }
  // 12: "went": the base "go" of an irregular past, in the past.
  pos = InStr(IrregularVerbTable, "#" + CurrentWord + ",");
  if (pos == 0) pos = InStr(IrregularVerbTable, "," + CurrentWord + "%");
  if (RULE("12", pos > 0)) {
    star = InStrRev(IrregularVerbTable, "*", pos);
    CurrentWord = Mid(IrregularVerbTable, star + 1, InStr(star, IrregularVerbTable, "#") - star - 1);
    Tense = 1;
    LookUp(0, 0);
    KeepOnlyVerb();
    if (Found()) {
      done = 1;
      return;
    }
  }
  // 13-15: a noun ending a clause after a postposition and a noun, after a
  //        possessive, after an adjective.
  if (RULE("13", Right(ClassHistory, 4) == "6101" && S(SI + 1) != " ") || RULE("14", CodesEndWith("98")) ||
      RULE("15", CodesEndWith("05"))) {
    LookUp(1, 0);
    KeepOnlyNoun();
    if (Found()) {
      done = 1;
      return;
    }
    if (PluralRetry(done)) return;
  }
  // 16: after a preposition: only a verb, after "to".
  if (!CodesEndWith("90").is_true()) return;
  STEP("16");
  if (S(SI - 2) == "to") LookUp(0, 0);
  if (Found() && (WordClass == 3).is_true()) {
    done = 1;
    return;
  }
  if (Found()) TakeBack();
}

}  // namespace parlento
