// Present passives: "sanotaan" -- "said" with "is" pending; at the start of
// a sentence "let's" ("mennään" -- "let's go"); an object pronoun before it
// becomes the subject ("minut valitaan" -- "I am chosen").
#include "core/rules.h"
#include "finnish/case/case_analyser.h"

#define PARLENTO_RULE_GROUP "fi.case.passive"

namespace parlento {

using namespace fi_case;

namespace {

// The English passive around the found verb.
void RenderPassive() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text auxiliary;
  PendingWord = "";
  // Sentence-initial, or right after an opening quotation mark.
  bool initial = (TI == 1).is_true();
  if ((TI > 1).is_true() && (Trim(T(TI - 1)) == "\"").is_true()) initial = true;
  if (RULE("initial", initial)) {
    Tense = 0;
    if ((SourceTokenCount > 2).is_true()) {
      T(TI) = ((LookedUpForm == "tarvita").is_true() ? "we " : "let's ") + T(TI);
    } else {
      PendingWord = (PluralSubject == 0).is_true() ? "is" : "are";
      Tense = 2;
    }
    return;
  }
  Tense = 2;
  if ((TI > 2).is_true()) {
    struct Row {
      const char* previous;
      const char* becomes;
      bool merged;
    };
    static constexpr Row kRows[] = {{"me", "I am", true},      {"us", "we are", true},
                                    {"them", "they are", true}, {"him", "he is", true},
                                    {"its", "it is", true},     {"their", "they", false},
                                    {"his", "he", false}};
    bool merged = false;
    for (const Row& r : kRows) {
      if ((T(TI - 2) == r.previous).is_true()) {
        STEP("pronoun");
        T(TI - 2) = r.becomes;
        if (r.merged) merged = true;
        if (Text(r.previous) == "their") PluralSubject = 1;
      }
    }
    if (merged) return;
    // "ei tehdä" -- the negation stays with the auxiliary that stage 8 writes.
    if ((T(TI - 2) == "no").is_true()) T(TI - 2) = "";
  }
  auxiliary = (PluralSubject > 0).is_true() ? "are" : "is";
  if ((TI > 2).is_true()) {
    if (InList(T(TI - 2), " you we they ").is_true()) auxiliary = "are";
    if ((Right(T(TI - 2), 7) == " wasn't").is_true()) auxiliary = "";
    if ((Right(T(TI - 2), 8) == " weren't").is_true()) auxiliary = "";
    if ((EndsWith(S(SI - 2), "t") && PluralSubject > 0).is_true()) auxiliary = "will be";
    if ((gen(TI - 2) == 0 && SI + 2 > SourceTokenCount).is_true()) auxiliary = "will be";
  }
  if ((TI > 4).is_true()) {
    const Text negation = (PluralSubject == 0).is_true() ? " is not" : " are not";
    if ((T(TI - 4) == "that not").is_true()) {
      T(TI - 4) = "that";
      T(TI - 2) = T(TI - 2) + negation;
    }
    if ((LCaseIs(T(TI - 4), "and not")).is_true()) {
      T(TI - 4) = "and";
      T(TI - 2) = T(TI - 2) + negation;
    }
  }
  PendingWord = auxiliary;
}

}  // namespace

void AnalyseFinnishPassive() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  // 1: "kirjoittaan" with -ttaan: a noun with "his", else "is written".
  if (RULE("1", Last(5, " ttaan ttään "_w) && TI > 1)) {
    if (!CodesEndWith("01").is_true()) {
      if (TryNoun(7, 2)) {
        if ((WordClass != 3).is_true()) {
          PendingWord = SubjectPossessive;
          return;
        }
        Discard();
      }
    }
    if (TryVerb(6, 3, "iin")) {
      PendingWord = (PluralVerbFlag == 0).is_true() ? "is" : "are";
      Tense = 2;
      return;
    }
  }
  // 2: "sanotaan" -- "said", "is".
  if (RULE("2", Last(4, " taan tään dään daan laan lään "_w))) {
    if (Is("alutaan")) Try(5, "kaa");
    TryVerb(6, 3, "tiin");
    // "huomenna" read through the noun stems: "to" pending.
    if (!Found() && TryNoun(8, 0)) return;
    TryVerb(6, 3, "ttiin") || TryVerb(6, 3, "iin") || TryVerb(6, 3, "tettiin");
    if (Found()) {
      RenderPassive();
      return;
    }
  }
  // 3: "talossaan" read as a noun -- the subject's possessive.
  if (TryNoun(6, 4) || TryNoun(5, 4)) {
    STEP("3");
    PendingWord = SubjectPossessive;
  }
}

}  // namespace parlento
