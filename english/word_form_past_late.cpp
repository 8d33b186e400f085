// MakePastForm, the second half of its rule list: word exceptions, the
// auxiliaries of earlier words, auxiliary-led slots, then the irregular-verb
// table and the regular -ed ending ("look at" gives "looked at").
#include "core/rules.h"
#include "core/state.h"
#include "core/text_index.h"
#include "core/window.h"
#include "engine/procedures.h"
#include "english/word_form_rules.h"

namespace parlento::forms {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

const Text kVowels = "aeiou";
Tri IsVowel(const Text& letter) { return CharIn(letter, kVowels); }

}  // namespace

#define PARLENTO_RULE_GROUP "forms.past.D"

namespace {

// Verbs whose past forms the general rules would get wrong. tense -1: any.
struct PastRow {
  const char* slot;
  int tense;
  const char* form;
};
constexpr PastRow kPastExceptions[] = {
    {"commit", -1, "committed"},   {"stride", 1, "strode"},     {"stride", 2, "stridden"},
    {"panic", -1, "panicked"},     {"snap at", -1, "snapped at"}, {"fit", -1, "fitted"},
    {"equip with", -1, "equipped with"},
};

const Text kPossessives = " my your our their his her its ";

}  // namespace

// Word exceptions, "be " slots, the verb guards and the auxiliary before a
// participle of a Finnish -tu/-ty word.
bool PastFormWordExceptions() {
  Num p;
  Text first;
  Tri plural_before = false;

  // 1: "commit" gives "committed", "stride" "strode" or "stridden", "step"
  // "stepped", "lie" (valehdella) "lied", "travel" "travelled".
  for (const PastRow& row : kPastExceptions) {
    if (RULE("1a", T(TI) == row.slot && (row.tense < 0 || Tense == row.tense))) {
      T(TI) = row.form;
      return true;
    }
  }
  if (RULE("1b", T(TI) == "step")) {
    T(TI) = T(TI) + "ped";
    return true;
  }
  if (RULE("1c", T(TI) == "lie" && BeginsWith(LookedUpForm, "v"))) {
    T(TI) = "lied";
    return true;
  }
  if (RULE("1d", InList(T(TI), " cancel travel "))) {
    T(TI) = T(TI) + "led";
    return true;
  }
  // 2: "in time", "let's go" and "from home" stay as they are.
  if (RULE("2", BeginsWith(T(TI), "in ") || BeginsWith(T(TI), "let's ") ||
                    BeginsWith(T(TI), "from "))) {
    return true;
  }
  // 3: "raise his hand" pending "with": "with his" waits, "hand" goes on.
  if (RULE("3", Contains(T(TI), " "))) {
    p = InStr(T(TI), " ");
    first = Left(T(TI), p - 1);
    if (InList(first, kPossessives)) {
      PendingWord = Trim(PendingWord + " " + first);
      T(TI) = Mid(T(TI), p + 1);
    }
  }
  // 4: "be going" gives "was going", "were going" after "we" or "the cat
  // and the dog", "been going" in the perfect.
  if (RULE("4", BeginsWith(T(TI), "be "))) {
    if (Tense == 1) {
      if (TI > 2) plural_before = LCaseIs(T(TI - 2), "we") || Contains(T(TI - 2), " and ");
      if (plural_before) {
        T(TI) = "were" + Mid(T(TI), 3);
      } else if (PluralVerbFlag == 0) {
        T(TI) = "was" + Mid(T(TI), 3);
      } else {
        T(TI) = "were" + Mid(T(TI), 3);
      }
    } else {
      T(TI) = "been" + Mid(T(TI), 3);
    }
    return true;
  }
  // 5: guards: "book" is no verb; "after", "been", "gone" and "able" stay.
  if (RULE("5a", WordClass != 3)) return true;
  if (RULE("5b", BeginsWith(T(TI), "after "))) return true;
  if (RULE("5c", PluralFlag > 0)) PluralFlag = 0;
  if (RULE("5d", BeginsWith(T(TI), "been "))) return true;
  if (RULE("5e", InList(T(TI), " been gone "))) return true;
  if (RULE("5f", T(TI) == "able")) return true;
  // 6: "maksettu" after "is": "has been paid"; "get paid" after "is": "has".
  if (TI > 2) {
    if (RULE("6", Tense == 3 && InList(Right(S(SI), 2), " tu ty "))) {
      if (BeginsWith(T(TI), "get ")) {
        if (T(TI - 2) == "is") T(TI - 2) = "has";
        if (T(TI - 2) == "are") T(TI - 2) = "have";
      } else {
        if (T(TI - 2) == "is") T(TI - 2) = "has been";
        if (T(TI - 2) == "are") T(TI - 2) = "have been";
      }
    }
  }
  // 7: "was" ... "have seen" gives "had" ... "seen".
  if (TI > 4) {
    if (RULE("7", BeginsWith(T(TI), "have ") && Tense > 1 && T(TI - 4) == "was")) {
      T(TI - 4) = "had";
      T(TI) = Mid(T(TI), 6);
      return true;
    }
  }
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.past.E"

namespace {

// Be-forms and the have-forms that replace them, entry for entry at the same
// character position: "they are" becomes "they have", "it's not" "it
// hasn't". Kept byte for byte (the row "your're not" included).
const Text kBeFormTable =
    "*am***are**is**I am***you are**we are**they are**he is**she is**it is**I am not***you "
    "are not**we are not**they are not**he is not**she is not**it is not**I'm not***your're "
    "not*we're not**they're not**he's not**she's not**it's not**";
const Text kHaveFormTable =
    "*have*have*has*I have*you have*we have*they have*he has*she has*it has*I have not*you "
    "have not*we have not*they have not*he has not*she has not*it has not*I haven't*you "
    "haven't*we haven't*they haven't*he hasn't*she hasn't*it hasn't*";

const Text kModals = " can can't could couldn't would wouldn't should shouldn't will won't must ";

// The have-form of a be-form ("he is" gives "he has"); "" for a word that is
// no be-form.
Text HaveFormOf(const Text& be_form) {
  Num p;
  Num q;
  Text have;
  if (be_form == "") return have;
  p = InStr(kBeFormTable, "*" + be_form + "*");
  if (p > 0) {
    q = InStr(p + 1, kHaveFormTable, "*");
    have = Mid(kHaveFormTable, p + 1, q - p - 1);
  }
  return have;
}

}  // namespace

// Negation and person agreement of earlier words for Finnish past
// participles (-nut, -nyt, -lut, -eet ...).
bool PastFormAgreement() {
  Text have;

  // 1: "emme tehneet": "we don't" + "done" gives "we didn't" + "do".
  if (TI > 2) {
    if (RULE("1", Tense == 2 && InList(Right(S(SI), 3), " nut nyt eet "))) {
      for (long long k = TI.Int() - 2; k >= 1; k -= 2) {
        if (code(k) == "03") break;
        if (EndsWith(T(k), " don't")) {
          T(k) = Left(T(k), Len(T(k)) - 5) + "didn't";
          Tense = 0;
          return true;
        }
      }
    }
  }
  // 2: "eivät tehneet": "don't" becomes "haven't"; "ovat tehneet": "are"
  // becomes "have".
  if (TI > 2) {
    if (RULE("2a", S(SI - 2) == "eiv\xE4t" && Right(S(SI), 3) == "eet")) {
      if (T(TI - 2) == "don't") T(TI - 2) = "haven't";
    }
    if (RULE("2b", S(SI - 2) == "ovat" && Right(CurrentWord, 3) == "eet")) {
      if (T(TI - 2) == "are") T(TI - 2) = "have";
    }
  }
  // 3: "they are" (an auxiliary) before a participle becomes "they have",
  // one or two words back, across blank separators only.
  if (TI > 4) {
    if (RULE("3", (Tense == 2 || Tense == 3) &&
                      InList(Right(S(SI), 3), " lut lyt eet sut syt nut nyt ") &&
                      Right(ClassHistory, 2) != "41")) {
      for (long long k = TI.Int() - 2; k >= TI.Int() - 4; k -= 2) {
        if (Trim(T(k + 1)) != "") break;
        have = HaveFormOf(T(k));
        if (have == "") continue;
        if (code(k) != "95") continue;
        T(k) = have;
        break;
      }
    }
  }
  // 4: "the cat and the dog" before the verb: a plural verb.
  if (TI > 2) {
    if (RULE("4", Contains(T(TI - 2), " and "))) PluralVerbFlag = 1;
  }
  // 5: "was late", "were" and "must" are finished.
  if (RULE("5", BeginsWith(T(TI), "was ") || BeginsWith(T(TI), "were ") || T(TI) == "was" ||
                    T(TI) == "were" || InList(T(TI), kModals))) {
    return true;
  }
  // 6: "don't" stays as it is.
  if (RULE("6", Contains(T(TI), "'") && !Contains(T(TI), " "))) return true;
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.past.F"

// Slots that begin with an auxiliary or a particle, the bare "be" and the
// last word exceptions.
bool PastFormAuxiliarySlots() {
  Tri negated = false;

  // 1: "is taken" gives "has been taken" ("been taken" after "is not").
  if (RULE("1", BeginsWith(T(TI), "is ") && Right(S(SI), 4) != "tiin" && Tense == 2)) {
    if (TI > 2) negated = Right(T(TI - 2), 4) == " not";
    if (negated) {
      T(TI) = "been " + Mid(T(TI), 4);
      return true;
    }
    T(TI) = "has been " + Mid(T(TI), 4);
    if (TI > 2) {
      if (InList(T(TI - 2), " am is are was were has have had ")) T(TI - 2) = "";
    }
    return true;
  }
  // 2: "are going" gives "have been going".
  if (RULE("2", BeginsWith(T(TI), "are ") && Tense == 2)) {
    T(TI) = "have been " + Mid(T(TI), 5);
    return true;
  }
  // 3: "be" gives "was", or "were" for a plural verb.
  if (RULE("3", T(TI) == "be")) {
    if (PluralVerbFlag > 0) {
      T(TI) = "were";
    } else {
      T(TI) = "was";
    }
    return true;
  }
  // 4: "is ready" gives "was ready", "were ready" after "the cat and the dog".
  if (RULE("4", BeginsWith(T(TI), "is "))) {
    negated = false;
    if (TI > 2) negated = Contains(T(TI - 2), " and ");
    if (negated) {
      T(TI) = "were" + Mid(T(TI), 3);
    } else {
      T(TI) = "was " + Mid(T(TI), 4);
    }
    return true;
  }
  // 5: "are ready" gives "were ready".
  if (RULE("5", BeginsWith(T(TI), "are "))) {
    T(TI) = "were" + Mid(T(TI), 4);
    return true;
  }
  // 6: "has gone" gives "had gone".
  if (RULE("6", BeginsWith(T(TI), "has "))) {
    Text slot;
    slot = T(TI);
    MidSet(slot, 3, 1, "d");
    T(TI) = slot;
    return true;
  }
  // 7: control text, "to go" and "will have gone" stay as they are.
  if (RULE("7a", Left(T(TI), 1) == "\\")) return true;
  if (RULE("7b", BeginsWith(T(TI), "to "))) return true;
  if (RULE("7c", BeginsWith(T(TI), "will ") && Len(T(TI)) >= 9 &&
                     !BeginsWith(T(TI), "will be "))) {
    return true;
  }
  // 8: "go home" gives "went home" or "gone home".
  if (RULE("8", BeginsWith(T(TI), "go "))) {
    if (Tense == 1) {
      T(TI) = "went " + Mid(T(TI), 4);
    } else {
      T(TI) = "gone " + Mid(T(TI), 4);
    }
    return true;
  }
  // 9: "visit" gives "visited", "forecast" "forecasted", "equip" "equipped";
  // "born" stays; "saw" for "sahata" gives "sawn".
  if (RULE("9a", T(TI) == "visit")) {
    T(TI) = "visited";
    return true;
  }
  if (RULE("9b", T(TI) == "forecast")) {
    T(TI) = "forecasted";
    return true;
  }
  if (RULE("9c", T(TI) == "equip")) {
    T(TI) = "equipped";
    return true;
  }
  if (RULE("9d", T(TI) == "born")) return true;
  if (RULE("9e", T(TI) == "saw" && Left(S(SI), 3) == "sah")) {
    T(TI) = "sawn";
    return true;
  }
  // 10: "will" before a participle becomes "will be".
  if (TI > 2) {
    if (RULE("10", SI > 2 && T(TI - 2) == "will")) T(TI - 2) = "will be";
  }
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.past.G"

// The head verb of the slot through the irregular-verb table, else the
// regular ending: "look at" gives "looked at", "stop" "stopped", "love"
// "loved", "carry" "carried", "play" "played".
// InStr(IrregularVerbTable, "*" + verb + "#") through an index of the
// table's verbs: the table is searched for every past form.
namespace {
KeyIndexes& IrregularVerbIndex() {
  static KeyIndexes index('*', '#', 4);
  return index;
}
}  // namespace

void PastFormEnding() {
  Text slot;
  Text head;
  Text rest;
  Text last_three;
  Text l1;
  Text l2;
  Text l3;
  Text past;
  Text participle;
  Num p;
  Num h;
  Num c;
  Num e;
  Num n;

  // 1: let the window breathe.
  STEP("1");
  Window().Yield();
  // 2: "look at": head verb "look", rest " at"; "can go" and "f5 key" stay.
  slot = T(TI);
  head = slot;
  p = InStr(slot, " ");
  if (RULE("2", p > 0)) {
    rest = " " + Mid(slot, p + 1);
    head = Left(slot, p - 1);
    if (InList(head, AuxiliaryList)) return;
    if (CharIn(Right(head, 1), "0123456789")) return;
  }
  // 3: "visit friends" gives "visited friends".
  if (RULE("3", head == "visit")) {
    T(TI) = "visited" + rest;
    return;
  }
  // 4: "overeat" gives "overate" or "overeaten" by the irregular-verb table
  // ("*overeat#overate,overeaten%"); "knit" gives "knitted".
  p = IrregularVerbIndex().Find(IrregularVerbTable, LCase(head));
  if (RULE("4", p > 0)) {
    h = InStr(p + 1, IrregularVerbTable, "#");
    c = InStr(h, IrregularVerbTable, ",");
    e = InStr(c, IrregularVerbTable, "%");
    past = Mid(IrregularVerbTable, h + 1, c - h - 1);
    participle = Mid(IrregularVerbTable, c + 1, e - c - 1);
    if (Tense == 1) head = past;
    if (Tense == 2 || Tense == 3) head = participle;
    if (slot == "knit") head = "knitted";
    T(TI) = head + rest;
    return;
  }
  // 5: "patrol" gives "patrolled".
  //    (Not after a vowel: "Kahvi on jäähtynyt." gives "The coffee has
  //    cooled off", was "coolled".)
  if (RULE("5", EndsWith(head, "ol") && !EndsWith(head, "ool"))) {
    T(TI) = head + Right(head, 1) + "ed" + rest;
    return;
  }
  // 6: "strip", "stop" and "rob" double their last consonant.
  n = Len(head);
  if (RULE("6", !CharIn(Right(head, 1), " chjkvwxyz"))) {
    Tri doubles = false;
    if (n == 5) {
      doubles = !IsVowel(Mid(head, 1, 1)) && !IsVowel(Mid(head, 2, 1)) &&
                !IsVowel(Mid(head, 3, 1)) && IsVowel(Mid(head, 4, 1)) &&
                !IsVowel(Mid(head, 5, 1));
    }
    if (n == 4) {
      doubles = !IsVowel(Mid(head, 1, 1)) && !IsVowel(Mid(head, 2, 1)) &&
                IsVowel(Mid(head, 3, 1)) && !IsVowel(Mid(head, 4, 1));
    }
    if (n == 3) {
      doubles = !IsVowel(Mid(head, 1, 1)) && IsVowel(Mid(head, 2, 1)) &&
                !IsVowel(Mid(head, 3, 1));
    }
    if (doubles) {
      T(TI) = head + Right(head, 1) + "ed" + rest;
      return;
    }
  }
  // 7: the last three letters.
  last_three = Right(head, 3);
  l1 = Mid(last_three, 1, 1);
  l2 = Mid(last_three, 2, 1);
  l3 = Mid(last_three, 3, 1);
  // 8: "rev" becomes "revv" (and "revved" below).
  if (RULE("8", !IsVowel(l1) && !CharIn(l3, "aeiouxwr") && IsVowel(l2) &&
                    !EndsWith(head, "y") && Len(head) == 3)) {
    head = head + Right(head, 1);
  }
  // 9: "admit" gives "admitted"; "edit" (first letter e) does not double.
  // One word only: a phrase this short ("do up") has a head verb of two
  // letters, and its rest is never doubled ("do upped").
  if (RULE("9", rest == "" && !CharIn(Left(head, 1), "eiou") && Len(slot) < 6 &&
                    !IsVowel(l1) && IsVowel(l2) && CharIn(l3, "ntpdgmb"))) {
    T(TI) = slot + Right(slot, 1) + "ed";
    return;
  }
  // 10: "love" gives "loved".
  if (RULE("10", l3 == "e")) {
    T(TI) = head + "d" + rest;
    return;
  }
  // 11: "omit" gives "omitted", "prefer" "preferred".
  if (RULE("11", InList(head, kFinalStressVerbs))) {
    T(TI) = head + Right(head, 1) + "ed" + rest;
    return;
  }
  // 12: "carry" gives "carried"; "play" is left to rule 13.
  if (RULE("12", l3 == "y" && !IsVowel(l2))) {
    T(TI) = Left(head, Len(head) - 1) + "ied" + rest;
    return;
  }
  // 13: "play" gives "played", "fix" "fixed", "revv" "revved".
  STEP("13");
  T(TI) = head + "ed" + rest;
}

#undef PARLENTO_RULE_GROUP

}  // namespace parlento::forms
