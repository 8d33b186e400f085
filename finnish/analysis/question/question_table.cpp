// The question verbs, block B: the auxiliary table (a person ending in front
// of the clitic chooses "do you", "do I", "do we", "do they") and the stem
// fall-back (the clitic cut off, the stem looked up through a fixed series
// of candidates). A word nothing recognises comes back with W and TI as
// they entered.
#include "core/rules.h"
#include "finnish/analysis/question/question.h"
#include "finnish/analysis/entry/entry.h"
#include "finnish/verb_forms.h"

#define PARLENTO_RULE_GROUP "fi.question"

namespace parlento {
namespace analysis::question {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// "#", an ending, "$" and its auxiliary; the first match counts, so "vatko"
// gets "do" and "vätkö" "do they".
const Text kAuxiliaries =
    "#vatko$do#tko$do you#tk\xF6$do you#nko$do I#nk\xF6$do I#mmeko$do we#mmek\xF6$do we#vatko$do they#"
    "v\xE4tk\xF6$do they#tteko$do you#ttek\xF6$do you#";

bool NotFound() { return !Found(); }

// The auxiliary of the table entry for the last n letters of W, or "".
Num EntryOf(int n) { return InStr(kAuxiliaries, "#" + Right(CurrentWord, n) + "$"); }

}  // namespace

Outcome RunAuxiliaryTable() {
  Text entry_word;
  Text whole;
  Text pronoun;
  Text subject;
  Num n;
  Num at;
  entry_word = CurrentWord;
  // B1: "puhutko" -- the person ending "tko" is in the table.
  STEP("B1");
  SavedTargetIndex = TI;
  n = 0;
  if (EntryOf(5) > 0) {
    n = 5;
  } else if (EntryOf(3) > 0) {
    n = 3;
  }
  if (n > 0) {
    // B2: its auxiliary waits: "do you".
    STEP("B2");
    at = EntryOf(static_cast<int>(n.value())) + n + 2;
    PendingWord = Mid(kAuxiliaries, at, InStr(at, kAuxiliaries, "#") - at);
    // B3: "puhuvatko" -- the verb without the ending and "a", or by the stem rules.
    if (RULE("B3", n == 5)) {
      LookUp(5, "a");
      if (NotFound()) RebuildVerb(1, 5);
      if (NotFound()) RebuildVerb(2, 5);
    }
    // B4: "tuletko" -- the stem rules.
    if (RULE("B4", n == 3)) {
      RebuildVerb(1, 3);
      if (NotFound()) RebuildVerb(2, 3);
    }
    // B5: the candidates from here on are built without the table ending.
    STEP("B5");
    CurrentWord = Left(entry_word, Len(entry_word) - n);
    // B6: "puhu" + "a", the stem itself, "-ella".
    if (RULE("B6", NotFound())) {
      LookUp(0, "a");
      if (NotFound()) LookUp(0);
      if (NotFound()) LookUp(4, "ella");
    }
    // B7: "tulisitko" -- "would you".
    if (RULE("B7", NotFound() && EndIs("isi"))) {
      LookUp(3, "a");
      if (NotFound()) LookUp(3, "ea");
      if (Found()) {
        PendingWord = "would " + Mid(PendingWord, InStr(PendingWord, " ") + 1);
        return kEnd;
      }
    }
    // B8: a verb in the simple past -- "did you".
    if (RULE("B8", Found() && Tense == 1)) {
      Tense = 0;
      PendingWord = "did" + Mid(PendingWord, 3);
    }
    // B9: no verb: the auxiliary goes too.
    if (RULE("B9", NotFound() || WordClass != 3)) {
      WordHandled = 0;
      PendingWord = "";
    }
    // B10: "puhutko sinä" -- the Finnish subject pronoun goes, the auxiliary carries it.
    if (RULE("B10", PendingWord != "")) {
      if (EndsWith(PendingWord, " I") && S(SI + 2) == "min\xE4") S(SI + 2) = "";
      if (EndsWith(PendingWord, " you") && S(SI + 2) == "sin\xE4") S(SI + 2) = "";
      if (EndsWith(PendingWord, " we") && S(SI + 2) == "me") S(SI + 2) = "";
      if (EndsWith(PendingWord, " they") && S(SI + 2) == "he") S(SI + 2) = "";
      if (EndsWith(PendingWord, " they") && S(SI + 2) == "ne") S(SI + 2) = "";
    }
    // B11: "do you speak" in the word's own slot.
    if (RULE("B11", PendingWord != "")) {
      T(TI) = PendingWord + " " + T(TI);
      PendingWord = "";
      WordClass = 8;
    }
    // B12: found: the verb takes its plural form.
    if (RULE("B12", Found())) {
      PluralVerbFlag = 1;
      return kEnd;
    }
  }
  // B13: the stem fall-back starts from the word as it came.
  STEP("B13");
  CurrentWord = entry_word;
  TI = SavedTargetIndex;
  // B14: only words with the clitic.
  if (RULE("B14", !EndIs("ko") && !EndIs("k\xF6"))) return kGoOn;
  // B15: the clitic goes.
  STEP("B15");
  whole = CurrentWord;
  CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2);
  pronoun = "";
  // B16..B19: a person ending after the conditional -isi.
  if (RULE("B16", EndIs("isin"))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 1);
    pronoun = "I";
  }
  if (RULE("B17", EndIs("isit"))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 1);
    pronoun = "you";
  }
  if (RULE("B18", EndIs("isimme"))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
    pronoun = "we";
  }
  if (RULE("B19", EndIs("isivat") || EndIs("isiv\xE4t"))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
    pronoun = "they";
  }
  // B20: "tulisiko hän" -- "would he come".
  if (RULE("B20", EndIs("isi"))) {
    LookUp(3, "a");
    if (NotFound()) LookUp(2, "a");
    if (NotFound()) LookUp(3, "la");
    if (Found()) {
      PendingWord = "would";
      if (S(SI + 2) == "h\xE4n" || S(SI + 2) == "se") {
        if (S(SI + 2) == "h\xE4n") subject = "he";
        if (S(SI + 2) == "se") subject = "it";
        T(TI) = "would " + subject + " " + T(TI);
        SI = SI + 2;
        WordClass = 8;
        return kEnd;
      }
      if (pronoun != "") {
        T(TI) = "would " + pronoun + " " + T(TI);
        WordClass = 6;
        return kEnd;
      }
    }
  }
  // B21: "ajatteliko" kind "-teli" -- the past.
  if (RULE("B21", NotFound() && EndIs("teli"))) {
    LookUp(4, "ella");
    if (Found()) Tense = 1;
  }
  // B22: "puuttuuko" -- "lack".
  if (RULE("B22", NotFound() && CurrentWord == "puuttuu")) {
    TI = TI + 1;
    T(TI) = "lack";
    WordClass = 3;
    WordHandled = 1;
  }
  // B23: the stem itself.
  if (RULE("B23", NotFound())) LookUp(0);
  // B24: "-ii" -- the -ia verb.
  if (RULE("B24", NotFound() && EndIs("ii"))) LookUp(1, "a");
  // B25: the stem rules: "do" ... the verb, "did" for a past.
  if (RULE("B25", NotFound())) {
    RebuildVerb(2, 0);
    if (NotFound()) RebuildVerb(1, 0);
    if (Found()) {
      DeferredVerb = T(TI);
      T(TI) = "do";
      if (Tense > 0) {
        T(TI) = "did";
        Tense = 0;
      }
      return kEnd;
    }
  }
  if (RULE("B26", NotFound())) RebuildVerb(1, 1);
  // B27: "tuleeko" -- a double vowel loses a letter: "tule".
  if (RULE("B27", NotFound() && EndIn(2, " aa ee ii oo uu yy \xF6\xF6 \xE4\xE4 "))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 1);
  }
  // B28: "tule" + "a", + "da", less two letters.
  if (RULE("B28", NotFound())) {
    LookUp(0, "a");
    if (NotFound()) LookUp(0, "da");
    if (NotFound()) LookUp(2);
  }
  // B29: only verbs stay.
  if (RULE("B29", Found() && WordClass != 3)) TakeBack();
  // B30: the stem with "a": a word of any class.
  if (RULE("B30", NotFound())) LookUp(0, "a");
  // B31: "does" when nothing waits.
  if (RULE("B31", Found() && PendingWord == "" && Tense == 0)) PendingWord = "does";
  // B32: a past: "did", a blank slot, then the verb.
  if (RULE("B32", Found() && Tense == 1)) {
    Tense = 0;
    TI = TI + 1;
    T(TI) = " ";
    TI = TI + 1;
    T(TI) = T(TI - 2);
    T(TI - 2) = "did";
    WordClass = 62;
    return kEnd;
  }
  // B33: "tuleeko" -- "does" ... "come".
  if (RULE("B33", Found())) {
    DeferredWord = T(TI);
    T(TI) = PendingWord;
    PendingWord = "";
    WordClass = 89;
    PluralVerbFlag = 1;
    return kEnd;
  }
  // B34: nothing found: the word as it came.
  STEP("B34");
  CurrentWord = whole;
  return kEnd;
}

// Q1: a form of one of the commonest verbs with the clitic, read through
// the verb form index before the ending rows, which take many such forms
// for another word's: "näitkö" -- "did you see", "menikö" -- "did" ...
// "go", "menivätkö" -- "did" ... "go", "toimiiko" -- "does" ... "work".
Outcome CommonVerbQuestion() {
  if (CurrentWord.bad()) return kGoOn;
  const std::string& word = CurrentWord.str();
  if (word.size() < 5 || !(word.ends_with("ko") || word.ends_with("k\xF6"))) return kGoOn;
  const verb_forms::Reading* reading = verb_forms::Find(std::string_view(word).substr(0, word.size() - 2));
  if (reading == nullptr || verb_forms::IsModal(reading->headword)) return kGoOn;
  using verb_forms::Kind;
  const char* auxiliary = nullptr;
  switch (reading->kind) {
    case Kind::kPresentPerson: auxiliary = "do"; break;
    case Kind::kPastPerson: auxiliary = "did"; break;
    case Kind::kPresentThird: auxiliary = "does"; break;
    case Kind::kPastThird:
    case Kind::kPastPlural: auxiliary = "did"; break;
    // Q1b: the conditional asks with "would": "Menisitk\xF6 kanssani
    //      elokuviin?" -- "Would you go to the cinema with me?" (the ending
    //      rows found no verb in "menisit").
    //      (The plural, "tulisivatko he", is left to the rows.)
    case Kind::kConditionalPerson:
    case Kind::kConditionalThird:
      // (Only a sentence asked with its question mark: "Toisitko minulle
      // avaimen." is left to the rows, which gave "Would you would bring".)
      if (word.ends_with("vatko") || word.ends_with("v\xE4tk\xF6") || !(S(SourceTokenCount) == "?").is_true() ||
          !RULE("Q1b", Tri(true)))
        return kGoOn;
      auxiliary = "would";
      break;
    default: return kGoOn;
  }
  // Q1a: a present said of the future asks with "will": "Tuletko
  //      huomenna?" -- "Will you come tomorrow?".
  //      (A verb of state asks in the present: "Tarvitsetko apua tänä
  //      iltana?" -- "Do you need help tonight?", was "Will you need".)
  if ((reading->kind == Kind::kPresentPerson || reading->kind == Kind::kPresentThird) &&
      !verb_forms::IsStateVerb(reading->headword) &&
      verb_forms::ClauseHasFutureTimeWord(SI.bad() ? 0 : SI.Int()) && RULE("Q1a", Tri(true))) {
    auxiliary = "will";
  }
  if (!RULE("Q1", Tri(true))) return kGoOn;
  LookUp(static_cast<int>(word.size()), reading->headword.c_str());
  if (!Found()) return kGoOn;
  if (WordClass != 3) {
    TakeBack();
    return kGoOn;
  }
  std::string subject = reading->subject;
  // "Menivätkö he": "did they go", the pronoun taken in.
  if (subject.empty() && reading->kind == Kind::kPastPlural && (S(SI + 2) == "he" || S(SI + 2) == "ne").is_true()) {
    subject = "they";
    S(SI + 2) = "";
  }
  if (subject.empty()) {
    // "Menikö hän": the verb waits for its subject.
    DeferredVerb = T(TI);
    T(TI) = auxiliary;
  } else {
    // "Näitkö sinä": the Finnish pronoun goes, the auxiliary carries it.
    static constexpr std::pair<const char*, const char*> kPronouns[] = {
        {"i", "min\xE4"}, {"you", "sin\xE4"}, {"we", "me"}, {"you", "te"}};
    for (const auto& [english, finnish] : kPronouns) {
      if (subject == english && S(SI + 2) == finnish) S(SI + 2) = "";
    }
    T(TI) = Text(auxiliary) + " " + (subject == "i" ? "I" : subject.c_str()) + " " + T(TI);
    PluralVerbFlag = 1;
  }
  WordClass = 8;
  return kEnd;
}

}  // namespace analysis::question

void TranslateFinnishQuestionVerb() {
  core::Tolerant tolerant;
  using namespace analysis;
  if (question::CommonVerbQuestion() == kEnd) return;
  if (RunRows(question::kEndings) == kEnd) return;
  question::RunAuxiliaryTable();
}

}  // namespace parlento
