// Thirteenth stage, third block: perfects, simple pasts and participles
// given their English past forms ("on syönyt": "has eaten"), "itself"
// made to agree with the subject, a held-back verb put behind a one-word
// phrase, "edelleen" as "still" before its verb ("Hän asuu edelleen":
// "He still lives"), codes around numerals and genitives, and genitive
// nouns joined to their neighbour with "'s" or " of ". In the middle the
// stage yields once to the window.
#include "core/window.h"
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.pastforms"

namespace parlento::stage13 {
namespace {

// 4 to 6: "itself" agrees with the subject's possessive.
struct ReflexiveRow {
  core::RuleSite site;
  const char* possessive;
  const char* becomes;
};
ReflexiveRow kReflexives[] = {
    {RULE_ROW("4"), "their", "themselves"},
    {RULE_ROW("5"), "his", "himself"},
    {RULE_ROW("6"), "her", "herself"},
};

// 1 to 19: past forms, reflexives, single words, held-back verbs, codes.
PARLENTO_BLOCK_TWICE
bool PastFormsWordsBody() {
  const SlotBounds slots;
  GATE(ClassIs(3)) {
    // 1: "on syönyt": "has eaten" ("are eaten" after a plural subject).
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && !PendingIs("") && TextIs(DeferredWord, ""), "1", WordClass == 3 && Tense == 2 && PendingWord != "" && DeferredWord == "")) {
      GATE(NumAbove(PluralSubject, 0) && PendingIs("is"))
      if (Holds(PendingWord == "is" && PluralSubject > 0)) PendingWord = "are";
      if (Holds(InList(PendingWord, " is are am "))) {
        MakePastForm();
        Tr(0) = PendingWord + " " + Tr(0);
        ClassHistory = ClassHistory + "03";
        SetTagR(0, "pp");
        return kLeave;
      }
    }
    // 2: a genitive participle is an attribute: "tehdyn".
    if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3)), "2", WordClass == 3 && Tense == 3 && G(0) > 0)) {
      MakePastForm();
      WordClass = 5;
      Tense = 0;
    }
    // 3: "söi": "ate".
    if (GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "3", WordClass == 3 && Tense == 1 && PendingWord == "")) {
      MakePastForm();
      ClassHistory = ClassHistory + "03";
      SetTagR(0, "pt");
      return kLeave;
    }
  }
  // 4 to 6: "itse": "themselves", "himself", "herself".
  GATE(slots.WordHolds("itself")) {
    for (ReflexiveRow& r : kReflexives) {
      if (core::Fire(r.site, SubjectPossessive == r.possessive && Contains(Tr(0), "itself"))) {
        Tr(0) = Replace(Tr(0), "itself", r.becomes);
      }
    }
  }
  // 7: "toisen": "other" with a genitive flag is an adjective. (The list
  // writes "orher", which no word is; mended.)
  if (GATED(slots.Misses(0) || slots.WordIs("other"), "7", Tr(0) == "other" && G(0) > 0)) {
    WordClass = 5;
    G(0) = 1;
  }
  // 8: "von der ..." keeps the source's words.
  if (GATED(slots.WordIs("von"), "8", Tr(0) == "von" && Contains(Sr(0), " der "))) Tr(0) = Sr(0);
  GATE(ClassIs(3)) {
    // 9: a participle with a word pending is an attribute.
    if (GATED(ClassIs(3) && NumIs(Tense, 3) && !PendingIs(""), "9", WordClass == 3 && Tense == 3 && PendingWord != "")) {
      MakePastForm();
      WordClass = 5;
      Tense = 0;
    }
    // 10: a plural participle is an attribute.
    if (GATED(ClassIs(3) && NumIs(Tense, 3) && NumAbove(PluralFlag, 0), "10", WordClass == 3 && Tense == 3 && PluralFlag > 0)) {
      MakePastForm();
      WordClass = 5;
      Tense = 0;
    }
  }
  // 11 and 12: a held-back verb behind a one-word phrase.
  GATE(!DeferredVerb.str().empty() && PendingIs("")) {
    if (GATED(slots.Misses(0) || ClassIs(8), "11",
              WordClass == 8 && PendingWord == "" && !Contains(Tr(0), " ") && DeferredVerb != "")) {
      Tr(0) = Tr(0) + " " + DeferredVerb;
      DeferredWord = "";
      DeferredVerb = "";
    }
    if (GATED(slots.Misses(0) || ClassIs(9), "12",
              WordClass == 9 && PendingWord == "" && !Contains(Tr(0), " ") && DeferredVerb != "")) {
      Tr(0) = Tr(0) + " " + DeferredVerb;
      DeferredWord = "";
      DeferredVerb = "";
    }
  }
  // 13: subject pronouns.
  if (GATED(slots.WordIn({"i", "you", "we", "they", "he", "she", "it"}), "13", InList(Tr(0), " i you we they he she it "))) {
    WordClass = 29;
  }
  // 14: "asuu edelleen": "still lives".
  if (GATED(slots.Misses(0) || (slots.WordIs("still") && CodesEnd("03")), "14",
            CodesEndWith("03") && Sr(0) == "edelleen" && Tr(0) == "still")) {
    if (Holds(Sr(-2) == PreviousLookedUpForm)) {
      Tr(-2) = "still " + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 15: a noun after a number: the number is absorbed.
  if (GATED(slots.SourceMisses(0) || CodesEnd("01"), "15",
            CodesEndWith("01") && BeginsWithCapital(Sr(0)) && Val(Tr(0)) == 0)) {
    if (Holds(CharIn(Left(Tr(-2), 1), "0123456789"))) SetCodeR(-2, "88");
  }
  // 16: a plural genitive after a numeral phrase: the numeral's tag goes.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01") && PluralSubject.value() > 0), "16",
            CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PluralSubject > 0 && PreviousWordClass < 3)) {
    if (Holds(Contains(Tr(-2), " ") && tagR(-2) == "Nu")) SetTagR(-2, "  ");
  }
  // 17: a genitive phrase after a verb: the verb absorbed, the phrase a noun.
  if (GATED(slots.Misses(0) || (CodesEnd("03") && slots.WordHolds(" ")), "17",
            CodesEndWith("03") && G(0) > 0 && Contains(Tr(0), " "))) {
    SetCodeR(-2, "88");
    ClassHistory = ClassHistory + "01";
    SetTagR(-2, "g1");
    WordClass = 1;
    G(0) = 1;
    return kLeave;
  }
  // 18: a phrase word after the negation: "does not" behind it.
  if (GATED(ClassIs(8) && CodesEnd("78"), "18", CodesEndWith("78") && WordClass == 8)) {
    Tr(0) = Tr(0) + " does not ";
    Tr(-2) = "";
    SetCodeR(-2, "88");
  }
  // 19: a genitive after "is" and a verb: finished as a noun.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("03")), "19",
            CodesEndWith("03") && WordClass < 3 && G(0) > 0 && InList(PreviousPendingWord, " is are was were "))) {
    ApplySourceCapitalisation();
    SetTagR(0, "g1");
    return Finish("01");
  }
  return kGoOn;
}
bool PastFormsWords() { return PARLENTO_RUN_BLOCK(PastFormsWordsBody); }

// 21 to 24: participles with "by", genitive joins.
PARLENTO_BLOCK_TWICE
bool GenitiveJoinsBody() {
  const SlotBounds slots;
  // 21: "... by" after a noun: the participle is an attribute.
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && CodesEnd("01") && slots.WordEnds(" by")), "21",
            CodesEndWith("01") && WordClass == 3 && Tense == 2 && EndsWith(Tr(0), " by") && G(0) > 0)) {
    Tr(0) = Replace(Tr(0), " by", "");
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 22: "opettajan kirjassa": "in the teacher's book".
  if (GATED(ClassBelow(3) && !PendingIs(""), "22", TI > 2 && WordClass < 3 && PendingWord != "")) {
    if (Holds(G(-2) > 0)) {
      ApplySourceCapitalisation();
      Text m = PossessiveMark();
      Tr(-2) = PendingWord + " the " + Tr(-2) + m + " " + Tr(0);
      TI = TI - 2;
      G(0) = 0;
      SetTagR(-2, "pr");
      return kLeave;
    }
  }
  // 23: "by ...ing" after a noun with a preposition: complete.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("by ") && slots.WordEnds("ing")), "23",
            CodesEndWith("01") && BeginsWith(Tr(0), "by ") && EndsWith(Tr(0), "ing") && PreviousPendingWord != "")) {
    return Finish("88");
  }
  // 24: "talossa Matin, ...": the genitive before the previous noun.
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && CodesEnd("01") && !PreviousPendingWord.str().empty()),
            "24", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PreviousPendingWord != "" && Sr(1) != " ")) {
    Text j;
    if (Holds(!InSharedList(preposition_list, PreviousPendingWord, PrepositionList))) {
      j = " of ";
    } else {
      j = " ";
    }
    ApplySourceCapitalisation();
    Tr(-2) = Tr(0) + j + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  return kGoOn;
}
bool GenitiveJoins() { return PARLENTO_RUN_BLOCK(GenitiveJoinsBody); }

}  // namespace

bool PastFormsReflexives() {
  if (PastFormsWords()) return kLeave;
  // 20: the window has its turn.
  STEP("20");
  Window().Yield();
  return GenitiveJoins();
}

}  // namespace parlento::stage13
