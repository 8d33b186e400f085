// Word transfer, -ing words: a relative clause after a noun ("the man
// running" gives "joka juosta"), a perfect or progressive verb that takes
// in the Finnish auxiliary before it ("oli", "olivat", "on ollut"), an
// elative verbal noun before an article ("swimming the" gives "uimista"),
// a noun; then genitive nouns and superlatives in "iest".
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.ing"

namespace parlento::transfer {
namespace {

// The verb look-up that takes back a find of another class than a verb.
void VerbLookUp() {
  LE(":3");
  UndoUnless(3);
}

// The -ing verb takes the slot of the auxiliary before it.
void ReplacePrevious() {
  T(TI - 2) = T(TI);
  TI = TI - 2;
  DropCodes();
}

// A Finnish auxiliary in the slot before that names its subject ("olin":
// "i", "... olivat": "he"): the slot becomes the subject pronoun, a past.
struct SubjectRow {
  core::RuleSite site;
  const char* auxiliary;  // the whole slot, or its last word after a blank
  const char* pronoun;
};
// 6.1-6.4: the slot is the auxiliary alone, in any capitals.
SubjectRow kWholeAuxiliaries[] = {
    {TRANSFER_ROW("6.1"), "olin", "i"},
    {TRANSFER_ROW("6.2"), "olit", "you"},
    {TRANSFER_ROW("6.3"), "olimme", "we"},
    {TRANSFER_ROW("6.4"), "olivat", "he"},
};
// 6.8, 6.9: the slot ends with the auxiliary.
SubjectRow kEndingAuxiliaries[] = {
    {TRANSFER_ROW("6.8"), " olimme", "we"},
    {TRANSFER_ROW("6.9"), " olivat", "he"},
};
// 6.6, 6.7: "... was", "... oli" cut off the slot, a past.
struct CutRow {
  core::RuleSite site;
  const char* word;
};
CutRow kPastCuts[] = {
    {TRANSFER_ROW("6.6"), " was"},
    {TRANSFER_ROW("6.7"), " oli"},
};

bool SubjectFromAuxiliary(const SubjectRow& row) {
  T(TI - 2) = row.pronoun;
  CodeAt(TI - 2, "29");
  Tense = 1;
  return kEnd;
}

// "was running", "has been running", "are they running": the -ing verb
// found after a form of be takes in the auxiliary before it.
bool AbsorbAuxiliary() {
  for (SubjectRow& row : kWholeAuxiliaries) {
    if (core::Fire(row.site, LCaseIs(T(TI - 2), row.auxiliary))) return SubjectFromAuxiliary(row);
  }
  // 6.5: "be running": the verb alone.
  if (RULE("6.5", InList(S(SI - 2), " be "))) {
    ReplacePrevious();
    return kEnd;
  }
  for (CutRow& row : kPastCuts) {
    if (core::Fire(row.site, EndsWith(T(TI - 2), row.word))) {
      T(TI - 2) = Replace(T(TI - 2), row.word, "");
      Tense = 1;
      return kEnd;
    }
  }
  for (SubjectRow& row : kEndingAuxiliaries) {
    if (core::Fire(row.site, EndsWith(T(TI - 2), row.auxiliary))) return SubjectFromAuxiliary(row);
  }
  // 6.10: "tulee olemaan" gives way to the verb.
  if (RULE("6.10", T(TI - 2) == "tulee olemaan")) {
    ReplacePrevious();
    PluralFlag = 1;
    return kEnd;
  }
  // 6.11: "has been running": "on", a participle.
  if (RULE("6.11", InList(S(SI - 2), " been "))) {
    T(TI - 2) = "on";
    Tense = 2;
    return kEnd;
  }
  // 6.12: "is running": the verb alone.
  if (RULE("6.12", InList(S(SI - 2), " is are "))) {
    ReplacePrevious();
    return kEnd;
  }
  // 6.13: "are they running": the auxiliary before the subject goes.
  if (RULE("6.13", InList(S(SI - 4), " is are "))) {
    CodeAt(TI - 4, "88");
    T(TI - 4) = "";
    PluralFlag = 1;
    return kEnd;
  }
  // 6.14: "was running": the verb stands.
  if (RULE("6.14", InList(S(SI - 2), " was were oli "))) return kEnd;
  // 6.15: after a verb, an -ing form.
  if (RULE("6.15", Last("03"))) {
    IngFormFlag = 1;
    return kEnd;
  }
  STEP("6.16");
  PluralFlag = 1;
  return kEnd;
}

}  // namespace

bool RunIngAndGenitives(WordCall& c) {
  // 1: "the man (pr) running": "joka juosta".
  if (RULE("1", THEN(Last("01"), WordEnds("ing") && tag(TI - 1) == "pr"))) {
    VerbLookUp();
    if (WordHandled > 0) {
      T(TI) = "joka " + T(TI);
      WordClass = 8;
      return kEnd;
    }
  }
  // 2: "the man running": "joka juosta"; after a plural-tagged noun, plural.
  if (RULE("2", Last("01") && WordEnds("ing"))) {
    VerbLookUp();
    if (WordHandled > 0) {
      if (RULE("2a", tag(TI - 2) == "pl")) {
        PluralFlag = 1;
        return kEnd;
      }
      T(TI) = "joka " + T(TI);
      WordClass = 8;
      return kEnd;
    }
    CurrentWord = c.saved;
  }
  // 3: "swimming is": an -ing noun before a form of be.
  if (RULE("3", WordEnds("ing") && InList(S(SI + 2), " is are was were "))) {
    LE(":1");
    if (FoundBelow3().is_true()) return kEnd;
  }
  // 4: "on ollut" before an -ing word becomes the auxiliary "has";
  //    "olisi" is marked an auxiliary.
  if (RULE("4", WordEnds("ing") && TI > 1)) {
    if (RULE("4a", T(TI - 1) == "on ollut")) {
      DropCodes();
      AppendCode("95");
      T(TI - 1) = "has";
    }
    if (RULE("4b", EndsWith(T(TI - 1), "olisi"))) {
      DropCodes();
      AppendCode("95");
    }
  }
  // 5: "has running": after an auxiliary, the verb as a participle.
  if (RULE("5", Last("95") && WordEnds("ing"))) {
    CurrentWord = LCase(S(SI));
    VerbLookUp();
    if (WordHandled > 0) {
      Tense = 2;
      return kEnd;
    }
  }
  // 6: "swimming the": the elative verbal noun "uimista".
  if (RULE("6", WordEnds("ing") && S(SI + 1) == " " && InList(S(SI + 2), " a an the "))) {
    LE(":1");
    if ((WordHandled > 0 && !EndsWith(T(TI), "minen")).is_true()) Undo();
    if (WordHandled > 0) {
      Text ending;
      ending = "mistä"_cp;
      if (RULE("6a", CharIn(Mid(T(TI), Len(T(TI)) - 5, 1), "aeiou"))) ending = "mista";
      T(TI) = Replace(T(TI), "minen", ending);
      WordClass = 61;
      return Done(c, 2);
    }
  }
  // 7: "for swimming": after a preposition, an adjective, else a noun.
  if (RULE("7", Last("90") && WordEnds("ing"))) {
    LE(":5");
    if (FoundAs(5).is_true()) return kEnd;
    LE(":1");
    if (FoundAs(1).is_true()) return kEnd;
  }
  // 8: "good swimming": after an adjective, a noun.
  if (RULE("8", Last("05") && WordEnds("ing"))) {
    LE(":1");
    if (Found().is_true()) return kEnd;
  }
  // 9: "happiest": through "happy".
  if (RULE("9", WordEnds("iest"))) {
    LW(4, "y");
    if (Found().is_true()) return kEnd;
  }
  // 10: "cat's": a noun in the genitive.
  if (RULE("10", WordEnds("'s"))) {
    LE(":1");
    if (FoundBelow3().is_true()) {
      gen(TI) = 1;
      return Done(c, 2);
    }
  }
  // 11: "the cat's tail": a noun after a genitive.
  if (RULE("11", SI > 2 && EndsWith(S(SI - 2), "'s"))) {
    LE(":1");
    if (FoundBelow3().is_true()) return Done(c, 2);
  }
  // 12: "ollut" before an -ing verb: the verb, a participle.
  if (RULE("12", WordEnds("ing") && TI > 1 && EndsWith(T(TI - 1), " ollut"))) {
    VerbLookUp();
    if (WordHandled > 0) {
      Tense = 2;
      T(TI - 2) = Replace(T(TI - 2), " ollut", "");
      return kEnd;
    }
    CurrentWord = c.saved;
  }
  return kGoOn;
}

bool RunIngAfterAuxiliaries(WordCall& c) {
  STEP("aux.1");
  c.auxiliary = 0;
  c.saved = CurrentWord;
  if (!(WordEnds("ing").is_true() && (TI > 1).is_true())) return kGoOn;
  // 3: the contexts of an auxiliary of be before an -ing word.
  if (RULE("aux.3a", InList(S(SI - 2), " is are be been ") || S(SI - 1) != " ")) c.auxiliary = 1;
  if (RULE("aux.3b", InList(S(SI - 4), " is are ") || S(SI - 1) != " ")) c.auxiliary = 1;
  if (RULE("aux.3c", InList(S(SI - 2), " was were ") || S(SI - 1) != " ")) c.auxiliary = 1;
  if (RULE("aux.3d", InList(S(SI + 2), " a an the "))) c.auxiliary = 1;
  if (RULE("aux.3e", LCaseIn(T(TI - 1), " olin olit olemme "))) c.auxiliary = 1;
  if (RULE("aux.3f", T(TI - 1) == "tulee olemaan")) c.auxiliary = 1;
  if (RULE("aux.3g", EndsWith(T(TI - 1), " was"))) c.auxiliary = 1;
  if (RULE("aux.3h", EndsWith(T(TI - 1), " oli"))) c.auxiliary = 1;
  if (RULE("aux.3i", EndsWith(T(TI - 1), " olivat"))) c.auxiliary = 1;
  if (RULE("aux.3j", PreviousWordClass == 3 && PreviousTense == 1)) c.auxiliary = 1;
  if (c.auxiliary == 0) return kGoOn;
  VerbLookUp();
  if (WordHandled > 0) return AbsorbAuxiliary();
  return kGoOn;
}

}  // namespace parlento::transfer
