// MakeIngForm: the English verb in the current target slot takes its -ing
// form in place ("stop" gives "stopping", "look at" gives "looking at").
// Auxiliaries, phrases led by one, words that are not verbs and past forms
// are left alone; the ending is added at most once per source word.
#define PARLENTO_RULE_GROUP "forms.ing"

#include "core/rules.h"
#include "core/state.h"
#include "core/window.h"
#include "engine/procedures.h"
#include "english/word_form_rules.h"

namespace parlento {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// Source words whose last two letters join the verb to an adverb before it.
// A vowel stands among the first `count` characters of word.
Tri HasVowelBefore(const Text& word, const Num& count) {
  for (int i = 1; i <= count.Int(); ++i) {
    if (CharIn(Mid(word, i, 1), "aeiouy").is_true()) return Tri(true);
  }
  return Tri(false);
}

const Text kDoubleVowelEndings = " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ";
// Adverbs joined to the verb with a hyphen ("all-consuming").
const Text kJoinAdverbs =
    " extremely all almost over next already still also again after yet under above ";
// Auxiliary forms that never take the ending.
const Text kNeverIng =
    " have has had be was been is are am can can't could couldn't would wouldn't should "
    "shouldn't will won't must ";
const Text kVowels = "aeiou";

// Whole slots with forms of their own.
struct IngRow {
  const char* word;
  const char* form;
};
constexpr IngRow kIngForms[] = {
    {"control", "controlling"}, {"forget", "forgetting"}, {"visit", "visiting"},
    {"do", "doing"},            {"go", "going"},          {"die", "dying"},
    {"run", "running"},
};

}  // namespace

void MakeIngForm() {
  core::Tolerant tolerant;
  Text word;
  Text tail;
  Num p;
  Num n;

  // 1: "Get" is looked at as "get".
  STEP("1");
  T(TI) = LCase(T(TI));
  // 2: "focus" gives "focusing".
  if (RULE("2", T(TI) == "focus")) {
    T(TI) = "focusing";
    return;
  }
  // 3: "have to go" gives "having to go".
  if (RULE("3", BeginsWith(T(TI), "have "))) {
    T(TI) = Replace(T(TI), "have ", "having ");
    return;
  }
  // 4: an empty slot or "5" is no verb: a noun, and no -ing wanted.
  if (RULE("4", BeginsWithCapital(T(TI)))) {
    WordClass = 1;
    IngFormFlag = 0;
    return;
  }
  // 5: "go" after "can" keeps its base form.
  if (TI > 2) {
    if (RULE("5", T(TI - 2) == "can")) {
      WordClass = 8;
      return;
    }
  }
  // 6: "kaikki" + "kuluttaa" as "all" + "consume" joins to "all-consume",
  // which the rules below make "all-consuming".
  if (TI > 2) {
    if (RULE("6", InList(Right(S(SI), 2), kDoubleVowelEndings) &&
                      LCaseIn(T(TI - 2), kJoinAdverbs))) {
      T(TI - 2) = T(TI - 2) + "-" + T(TI);
      TI = TI - 2;
      DropCodes();
    }
  }
  // 7: "can go" and "must be" stay as they are.
  if (RULE("7", Contains(T(TI), " ") &&
                    Contains(AuxiliaryList, " " + Left(T(TI), InStr(T(TI), " "))))) {
    return;
  }
  // 8: "Already-go", joined to a capitalised adverb, stays so.
  if (RULE("8", BeginsWithCapital(T(TI)))) return;
  // 9: "the cat and the dog ... running": a coordinated noun is a plural
  // subject. Before the third word there is no slot four back: a noun
  // opening the sentence is no plural ("Kissa on nukkumassa": "is sleeping").
  if (TI.value() > 4 && RULE("9", CodesEndWith("8801") && T(TI - 4) == "and")) PluralSubject = 1;
  // 10: "to be" gives "being".
  if (RULE("10", T(TI) == "to be")) {
    T(TI) = "being";
    return;
  }
  // 11: "tilata" keeps its verb as it is.
  if (RULE("11", S(SI) == "tilata")) return;
  // 12: "such" before a plural -ing verb reads "this is how".
  if (TI > 2) {
    if (RULE("12", PluralFlag == 1 && T(TI - 2) == "such")) T(TI - 2) = "this is how";
  }
  // 13: a second call for the same source word adds no second ending.
  if (RULE("13", IngFormDoneIndex == SI)) return;
  IngFormDoneIndex = SI;
  // 14: "went" (a past) and "house" (not a verb) stay as they are.
  if (RULE("14a", Tense > 0)) return;
  if (RULE("14b", WordClass != 3)) return;
  // 15: "is going" is already a progressive.
  if (RULE("15", BeginsWith(T(TI), "is ") || BeginsWith(T(TI), "are ") ||
                     BeginsWith(T(TI), "was ") || BeginsWith(T(TI), "were "))) {
    return;
  }
  // 16: "can't" and "been" never take the ending.
  if (RULE("16", InList(T(TI), kNeverIng))) return;
  // 17: "combine" gives "combining".
  if (RULE("17", EndsWith(T(TI), "ine"))) {
    T(TI) = Left(T(TI), Len(T(TI)) - 1) + "ing";
    return;
  }
  // 18: "open the door" gives "opening the door", "be late" "being late",
  // "run" "running".
  if (RULE("18a", T(TI) == "open")) {
    T(TI) = "opening";
    return;
  }
  if (RULE("18b", BeginsWith(T(TI), "open "))) {
    T(TI) = Replace(T(TI), "open ", "opening ");
    return;
  }
  if (RULE("18c", BeginsWith(T(TI), "be "))) {
    T(TI) = "being " + Mid(T(TI), 4);
    return;
  }
  for (const IngRow& row : kIngForms) {
    if (RULE("18d", T(TI) == row.word)) {
      T(TI) = row.form;
      return;
    }
  }
  // 19: "up" is too short for an ending.
  if (RULE("19", Len(T(TI)) < 3)) return;
  // 20: "run away" is inflected as "run", " away" put back after.
  STEP("20");
  T(TI) = Trim(T(TI));
  word = T(TI);
  p = InStr(word, " ");
  if (p > 0) {
    tail = Mid(word, p);
    word = Left(word, p - 1);
    T(TI) = word;
  }
  n = Len(word);
  // 20a: a phrase the dictionary holds in the third person ("tekee t\xF6it\xE4",
  //      "works") gives the -ing form of its base: "Vaimoni tekee t\xF6it\xE4
  //      sairaalassa." -- "is working" (was "is worksing").
  if (n > 3 && EndsWith(word, "s").is_true() && !EndsWith(word, "ss").is_true() && Contains(LookedUpForm, " ").is_true()) {
    const std::string looked = LookedUpForm.bad() ? std::string() : LookedUpForm.str();
    const std::string f = looked.substr(0, looked.find(' '));
    if (f.size() > 3 && f[f.size() - 1] == f[f.size() - 2] && std::string_view("aeiouy\xE4\xF6").find(f.back()) != std::string_view::npos &&
        RULE("20a", Tri(true))) {
      word = Left(word, n - 1);
      n = Len(word);
    }
  }
  // 21: "die out" gives "dying out", "lie" "lying".
  if (RULE("21", EndsWith(word, "ie"))) {
    T(TI) = Left(word, n - 2) + "ying" + tail;
    return;
  }
  // 22: "begin" gives "beginning", "prefer" "preferring".
  if (RULE("22", InList(word, forms::kFinalStressVerbs))) {
    T(TI) = word + Right(word, 1) + "ing" + tail;
    return;
  }
  // 23: "stop" gives "stopp" (short words, one vowel before the last
  // consonant). A word with an earlier vowel is stressed before its end and
  // keeps one consonant: "edit" gives "editing", "visit" "visiting" (the
  // verbs stressed at the end were doubled by rule 22).
  if (n >= 3) {
    if (RULE("23", n < 6 && CharIn(Right(word, 1), "bdglmpst") &&
                       CharIn(Mid(word, n - 1, 1), kVowels) &&
                       !CharIn(Mid(word, n - 2, 1), kVowels) &&
                       !HasVowelBefore(word, n - 2))) {
      word = word + Right(word, 1);
      T(TI) = word;
    }
  }
  Window().Yield();
  n = Len(word);
  // 24: "make" gives "making", "argue" "arguing".
  if (n >= 2) {
    if (RULE("24", CharIn(Mid(word, n - 1, 1), " bcdfghjklmnpqrstuvwxyz") &&
                       Right(word, 1) == "e")) {
      T(TI) = Left(word, n - 1) + "ing" + tail;
      return;
    }
  }
  // 25: "win" gives "winn" (four letters at most; "edit" keeps one "t").
  if (n >= 3) {
    if (RULE("25", n <= 4 && CharIn(Right(word, 1), "bdfglmnpst") &&
                       CharIn(Mid(word, n - 1, 1), kVowels) &&
                       !CharIn(Mid(word, n - 2, 1), kVowels) &&
                       !HasVowelBefore(word, n - 2))) {
      word = word + Right(word, 1);
    }
  }
  // 26: "winn" gives "winning", "see" "seeing", "look at" "looking at".
  STEP("26");
  T(TI) = word + "ing" + tail;
}

}  // namespace parlento
