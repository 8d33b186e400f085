// MakePastForm: the English verb in the current target slot becomes its
// simple past (Tense 1) or past participle (Tense 2 after has/have/had,
// Tense 3 without them), in place, and the words before it follow: "is"
// becomes "has", "we do" becomes "we did", "be late" becomes "was late".
// At most once per source word. This file holds the guard and the first
// three blocks of the rule list; word_form_past_late.cpp holds the rest.
#include "core/dispatch.h"
#include "core/rules.h"
#include "core/state.h"
#include "engine/procedures.h"
#include "english/word_form_rules.h"

namespace parlento {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// A Finnish family name that is also a Finnish verb form ("laski", he
// counted): a name, never a verb to put into the past.
const Text kVerbLikeFamilyName = "Laski";

}  // namespace

void MakePastForm() {
  core::Tolerant tolerant;
  if (forms::PastFormEntry()) return;
  if (forms::PastFormContext()) return;
  if (forms::PastFormDidAndGate()) return;
  if (forms::PastFormWordExceptions()) return;
  if (forms::PastFormAgreement()) return;
  if (forms::PastFormAuxiliarySlots()) return;
  forms::PastFormEnding();
}

namespace forms {

#define PARLENTO_RULE_GROUP "forms.past.A"

// The guard, the entry adjustments, the first "be " rules, capitalised
// phrases, the perfect auxiliary of the sentence and the tags.
bool PastFormEntry() {
  Num p;
  Text before;

  // 1: a second call for the same source word changes nothing.
  if (RULE("1", PastFormDoneIndex == SI)) return true;
  PastFormDoneIndex = SI;
  PastFormTense = Tense;
  // 2: the verb after "his" (the subject's possessive) is a verb.
  if (RULE("2", PendingWord == SubjectPossessive)) WordClass = 3;
  // 3: "broken" used as an adjective is a participle.
  if (RULE("3", WordClass == 5)) {
    WordClass = 3;
    Tense = 2;
  }
  // 4: "when he came": after "when" the simple past.
  if (RULE("4", PendingWord == "when")) Tense = 1;
  // 5: " go " is inflected as "go".
  STEP("5");
  T(TI) = Trim(T(TI));
  // 6: "be late" after a singular noun gives "was late".
  if (RULE("6", !CodesEndWith("95") && BeginsWith(T(TI), "be ") && PluralSubject == 0)) {
    T(TI) = Replace(T(TI), "be ", "was ");
    return true;
  }
  // 7: "force-feed" gives "force-fed"; "break" gives "broken" as a participle.
  if (RULE("7a", T(TI) == "force-feed")) {
    T(TI) = "force-fed";
    return true;
  }
  if (RULE("7b", T(TI) == "break" && Tense > 1)) {
    T(TI) = "broken";
    return true;
  }
  // 8: "is not" + participle: the negation is absorbed; a bare "is" before a
  // participle becomes "has".
  if (TI > 2) {
    if (RULE("8", Tense == 2 && PendingWord == "" && gen(TI) == 0)) {
      if (EndsWith(T(TI - 2), " not")) SetCode(TI - 2, "88");
      if (T(TI - 2) == "is") T(TI - 2) = "has";
    }
  }
  // 9: "Laski" is a family name, not the past of "laskea".
  if (RULE("9a", S(SI + 2) == kVerbLikeFamilyName)) {
    WordClass = 1;
    Tense = 0;
    return true;
  }
  if (RULE("9b", TypedSourceWord == kVerbLikeFamilyName)) {
    WordClass = 1;
    T(TI) = kVerbLikeFamilyName;
    Tense = 0;
    return true;
  }
  // 10: "New York" is a name.
  if (RULE("10", BeginsWithCapital(T(TI)) && Contains(T(TI), " "))) {
    WordClass = 2;
    return true;
  }
  // 11: "five" (tagged "Nu") + "be late" gives "were late".
  if (CodesEndWith("05")) {
    if (RULE("11", BeginsWith(T(TI), "be ") && Tense == 1 && tag(TI - 2) == "Nu")) {
      T(TI) = Replace(T(TI), "be ", "were ");
      return true;
    }
  }
  // 12: "the cats" + "be late" gives "were late".
  if (CodesEndWith("01")) {
    if (RULE("12", BeginsWith(T(TI), "be ") && Tense == 1 && PluralSubject > 0)) {
      T(TI) = Replace(T(TI), "be ", "were ");
      return true;
    }
  }
  // 13: "he is ... eaten" gives "he has ... eaten": the sentence's first
  // auxiliary takes its perfect form and is absorbed.
  p = InStr(ClassHistory, "95");
  if (p > 0) {
    if (RULE("13", Tense == 2 && !InList(Right(S(SI), 3), " ssa ss\xE4 "))) {
      before = T(p);
      if (T(p) == "is") T(p) = "has";
      if (T(p) == "are") T(p) = "have";
      if (T(p) == "am") T(p) = "have";
      if (T(p) == "was") T(p) = "had";
      if (T(p) == "were") T(p) = "had";
      if (T(p) != before) SetCode(p, "88");
    }
  }
  // 14: a noun modifier ("running water") stays as it is.
  if (RULE("14", WordClass == 4)) return true;
  // 15: tags: "pp" for a participle, "pt" for a simple past.
  if (RULE("15a", Tense == 3)) SetTag(TI, "pp");
  if (RULE("15b", Tense == 1)) SetTag(TI, "pt");
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.past.B"

namespace {

// Perfect forms of the previous word: "he is" becomes "he has".
struct PerfectRow {
  bool at_start;      // the match opens the word (else it closes it)
  const char* match;
  int cut;            // characters replaced at the start / cut at the end
  const char* repl;
};
constexpr PerfectRow kPerfectOfPrevious[] = {
    {true, "am ", 2, "have"},  {true, "is ", 2, "has"},   {true, "are ", 3, "have"},
    {false, " am", 2, " have"}, {false, " is", 2, " has"}, {false, " are", 3, " have"},
};

}  // namespace

// Stops for pending words and slot shapes, a closing parenthesis, fixed
// phrases, be-forms by subject and the perfect forms of the previous word.
bool PastFormContext() {
  Text form;

  // 1: "control" gives "controlled".
  if (RULE("1", T(TI) == "control")) {
    T(TI) = "controlled";
    return true;
  }
  // 2: a name after "not": "has not".
  if (RULE("2", CodesEndWith("78") && WordClass == 2)) T(TI - 2) = "has not";
  // 3: after "would" or "let's" the verb keeps its base form; so does
  // "become ..." in the perfect.
  if (RULE("3a", PendingWord == "would")) return true;
  if (RULE("3b", PendingWord == "let's")) return true;
  if (RULE("3c", BeginsWith(T(TI), "become ") && Tense == 2)) return true;
  // 4: "come back)" gives "come back" and the separator after it ") ".
  if (RULE("4", EndsWith(T(TI), ")"))) {
    T(TI) = Replace(T(TI), ")", "");
    S(SI + 1) = ") ";
  }
  // 5: "USA" and "3D" stay as they are.
  if (RULE("5a", T(TI) == UCase(T(TI)))) return true;
  if (RULE("5b", CharIn(Right(T(TI), 1), "0123456789"))) return true;
  // 6: "it has" before a -tty participle gives "it has been".
  if (TI > 2) {
    if (RULE("6", InList(Right(S(SI), 3), " tty ttu ") && LCaseIs(T(TI - 2), "it has") &&
                      !Contains(T(TI), " "))) {
      T(TI - 2) = "it has been";
    }
  }
  // 7: a pending "when he" becomes "when he had".
  if (RULE("7", BeginsWith(PendingWord, "when "))) PendingWord = PendingWord + " had";
  // Rules 8 to 14 ask for a few words, beginnings and one ending.
  GATE(WordMayMatch<"iIaAkofb", "e">()) {
    // 8: "is broken" gives "broken", "are gone" "gone".
    if (RULE("8a", LCaseIs(Left(T(TI), 3), "is "))) {
      T(TI) = Mid(T(TI), 4);
      return true;
    }
    if (RULE("8b", LCaseIs(Left(T(TI), 4), "are "))) {
      T(TI) = Mid(T(TI), 5);
      return true;
    }
    // 9: "kidnap" gives "kidnapped"; "over drive" is inflected as "drive
    // over"; "football" stays.
    if (RULE("9a", T(TI) == "kidnap")) {
      T(TI) = "kidnapped";
      return true;
    }
    if (RULE("9b", T(TI) == "over drive")) T(TI) = "drive over";
    if (RULE("9c", T(TI) == "football")) return true;
    // 10: "we" or "they" pending + "be late" gives "were late".
    if (RULE("10a", BeginsWith(T(TI), "be ") && PendingWord == "we" && Tense == 1)) {
      T(TI) = Replace(T(TI), "be ", "were ");
      return true;
    }
    if (RULE("10b", BeginsWith(T(TI), "be ") && PendingWord == "they" && Tense == 1)) {
      T(TI) = Replace(T(TI), "be ", "were ");
      return true;
    }
    // 11: "fit in" gives "fitted in".
    if (RULE("11", BeginsWith(T(TI), "fit "))) {
      T(TI) = Replace(T(TI), "fit ", "fitted ");
      return true;
    }
    // 12: a pending "was" moves into "be late" (rule 14 writes it).
    if (RULE("12", BeginsWith(T(TI), "be ") && PendingWord == "was")) {
      PendingWord = "";
      Tense = 1;
    }
    // 13a: the verb alone in the simple past: "J\xE4rvi j\xE4\xE4tyi y\xF6ll\xE4." gives
    //      "The lake froze at night" (13 gave "The lake frozen").
    if (RULE("13a", T(TI) == "freeze" && Tense == 1)) {
      T(TI) = "froze";
      return true;
    }
    // 13: "deep freeze" gives "deep frozen".
    if (RULE("13", EndsWith(T(TI), "freeze"))) {
      T(TI) = Replace(T(TI), "freeze", "frozen");
      return true;
    }
    // 14: "be late" gives "was late" after "he", "were late" after a plural.
    if (TI > 2) {
      if (RULE("14", BeginsWith(T(TI), "be ") && Tense == 1)) {
        form = "was";
        if (PluralSubject > 0) form = "were";
        if (LCaseIn(T(TI - 2), " i he she it ")) form = "was";
        T(TI) = form + " " + Mid(T(TI), 4);
        return true;
      }
    }
  }
  // 15: "he is" before a participle becomes "he  has", "we are" "we  have".
  if (TI > 2) {
    if (RULE("15", PendingWord == "" && Right(S(SI), 4) != "neen" && Tense == 2 &&
                       !EndsWith(T(TI - 2), "ing") && !Contains(T(TI - 2), "ing "))) {
      for (const PerfectRow& row : kPerfectOfPrevious) {
        if (row.at_start) {
          if (BeginsWith(T(TI - 2), row.match)) {
            T(TI - 2) = row.repl + Mid(T(TI - 2), row.cut + 1);
          }
        } else if (EndsWith(T(TI - 2), row.match)) {
          T(TI - 2) = Left(T(TI - 2), Len(T(TI - 2)) - row.cut) + row.repl;
        }
      }
    }
  }
  // 15c: "En ole vielä syönyt." reaches the participle with "still am not"
  //      (the adverb put first), which rule 15 does not open: "still have
  //      not", so that the clause says "I have not eaten yet" (was "I am
  //      not eaten yet").
  if (TI > 2) {
    if (RULE("15c", PendingWord == "" && Tense == 2 && T(TI - 2) == "still am not")) T(TI - 2) = "still have not";
  }
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.past.C"

// "did" for a previous "do", the verb gate and word forms.
bool PastFormDidAndGate() {
  Num cut;

  // 1: "we do" + "go" gives "we did" + "go". Not across a comma: the verb
  //    opens a clause of its own ("Koska bussi ei tullut, kävelimme kotiin."
  //    gave "we walk home").
  if (TI > 2 && !Contains(T(TI - 1), ",").is_true()) {
    if (RULE("1a", BeginsWith(T(TI - 2), "did "))) return true;
    cut = 0;
    if (EndsWith(T(TI - 2), " do")) cut = 3;
    if (EndsWith(T(TI - 2), " does")) cut = 5;
    if (RULE("1b", cut > 0)) {
      T(TI - 2) = Left(T(TI - 2), Len(T(TI - 2)) - cut) + " did";
      return true;
    }
  }
  // 2: "must" + "go" keeps "go".
  if (TI > 2) {
    if (RULE("2", WordClass == 3 && T(TI - 2) == "must")) return true;
  }
  // 3: a verb with no past asked for keeps its base form.
  if (RULE("3", WordClass == 3 && Tense < 1)) return true;
  // 4: word forms and stops: "breast-feed" gives "breast-fed", "sidestep"
  // "sidestepped", "have a look" "had a look", "cool" "cooled", "be" "been".
  GATE(WordMayMatch<"bohc", "p">()) {
    if (RULE("4a", T(TI) == "breast-feed" && Tense > 0)) {
      T(TI) = "breast-fed";
      return true;
    }
    if (RULE("4b", T(TI) == "overstep")) {
      T(TI) = "overstepped";
      return true;
    }
    if (RULE("4c", !Contains(T(TI), " ") && EndsWith(T(TI), "step") && Tense > 0)) {
      T(TI) = T(TI) + "ped";
      return true;
    }
    if (RULE("4d", BeginsWith(T(TI), "have "))) {
      T(TI) = Replace(T(TI), "have ", "had ");
      return true;
    }
    if (RULE("4e", BeginsWith(T(TI), "overstep "))) {
      T(TI) = Replace(T(TI), "overstep", "overstepped ");
      return true;
    }
    if (RULE("4f", BeginsWith(T(TI), "could "))) return true;
  }
  if (RULE("4g", PendingWord == "would not")) return true;
  GATE(WordMayMatch<"bdhmr", "l">()) {
    if (RULE("4h", !Contains(T(TI), " ") && EndsWith(T(TI), "ool"))) {
      T(TI) = T(TI) + "ed";
      return true;
    }
    if (RULE("4i", T(TI) == "be" && (Tense == 2 || Tense == 3))) {
      T(TI) = "been";
      return true;
    }
    if (RULE("4j", T(TI) == "does")) return true;
    if (RULE("4k", T(TI) == "have")) {
      T(TI) = "had";
      return true;
    }
    if (RULE("4l", T(TI) == "mislead")) {
      T(TI) = "misled";
      return true;
    }
    if (RULE("4m", T(TI) == "repel")) {
      T(TI) = "repelled";
      return true;
    }
  }
  return false;
}

#undef PARLENTO_RULE_GROUP

}  // namespace forms
}  // namespace parlento
