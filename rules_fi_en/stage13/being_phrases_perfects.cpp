// Thirteenth stage, fourth block: "being" attribute phrases handed to the
// being merge ("talossa olevan miehen": "the man in the house"), nouns with
// the same pending preposition joined, a perfect after "is" given "has"
// and the sentence's negation ("ei ole tehnyt": "has not done"), "per
// cent", translative -ksi words, a sentence that opens with a prepositional
// noun and a numeral, and genitive nouns before "ja" finished.
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.being"

namespace parlento::stage13 {
namespace {

// 13: "Is ", "Am ", "Are " opening the first slot are written small.
WordPairRow kOpeningAuxiliaries[] = {
    {RULE_ROW("13"), "Is ", "is "},
    {RULE_ROW("13"), "Am ", "am "},
    {RULE_ROW("13"), "Are ", "are "},
};

// 2 to 4: the merge, then the word is finished with the flag set back.
PARLENTO_BLOCK_TWICE
bool MergeAndResetBody() {
  MergeBeingParticiple(WordDoneFlag);
  GATE(NumAbove(WordDoneFlag, 0))
  if (Holds(WordDoneFlag > 0)) {
    WordDoneFlag = 0;
    return kLeave;
  }
  return kGoOn;
}
bool MergeAndReset() { return PARLENTO_RUN_BLOCK(MergeAndResetBody); }

// 1 to 12: being phrases, joins, perfects, small repairs.
PARLENTO_BLOCK_TWICE
bool BeingPhrasesJoinsBody() {
  const SlotBounds slots;
  // 1: "talossa olevan miehen ...": the merge; the flag stays set.
  if (GATED(ClassAbove(2) && CodesEnd("018801"), "1", CodesEndWith("018801") && WordClass > 2)) {
    MergeBeingParticiple(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  GATE(ClassBelow(3) && PendingIs("")) {
    // 2: an adjective and a noun after "being".
    if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("018805"), "2", CodesEndWith("018805") && WordClass < 3 && PendingWord == "") && MergeAndReset()) return kLeave;
    // 3: a noun and a noun after "being".
    if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("018801"), "3", CodesEndWith("018801") && WordClass < 3 && PendingWord == "") && MergeAndReset()) return kLeave;
    // 4: a noun right after "being".
    if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("0188"), "4", CodesEndWith("0188") && WordClass < 3 && PendingWord == "") && MergeAndReset()) return kLeave;
  }
  // 5: "talossa ja pihassa": two nouns with the same preposition in one slot.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "5",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
    if (Holds(BeginsWith(Tr(-2), PendingWord + " "))) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 6: "ei ole tehnyt": "has not done".
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("95")), "6",
            CodesEndWith("95") && WordClass == 3 && Tense == 2 && G(0) == 0 && PendingWord == "")) {
    MakePastForm();
    Num p;
    p = NegationAt();
    if (Holds(Tr(-2) == "am")) Tr(-2) = "have";
    if (Holds(Tr(-2) == "is")) Tr(-2) = "has";
    if (Holds(Tr(-2) == "are")) Tr(-2) = "have";
    if (Holds(p > 0)) {
      Tr(-2) = Tr(-2) + " not";
      SetCode(p, "88");
      T(p) = "";
    }
    SetTagR(0, "pp");
    return Finish("03");
  }
  // 7: a plural noun alone at the start, before a comma.
  if (GATED(slots.SourceMisses(1) || (ClassBelow(3) && NumIs(TI, 1) && PluralFlag.value() > 0 && PendingIs("")), "7",
            WordClass < 3 && TI == 1 && Sr(1) != " " && PluralFlag > 0 && PendingWord == "")) {
    return CapFinish("01");
  }
  // 8: "Uros" is a name, not "male".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("male"), "8", Tr(0) == "male" && TI > 2 && BeginsWith(Sr(0), "U"))) {
    Tr(0) = "Uros";
  }
  // 9: "he has" pending for a plural subject: "they have".
  if (GATED(PendingIs("he has"), "9", PendingWord == "he has" && SubjectPossessive == "their")) {
    PendingWord = "they have";
  }
  // 10: "tekevät": the subject's possessive is "their".
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && PluralSubject.value() > 0), "10",
            PluralSubject > 0 && WordClass == 3 && SourceEndsIn(3, " vat v\xE4t "))) {
    SubjectPossessive = "their";
  }
  // 11: a hyphened word before "- ": the separator is a blank.
  if (GATED(slots.SourceMisses(1) || slots.WordHolds("-"), "11", Contains(Tr(0), "-") && Sr(1) == "- ")) Sr(1) = " ";
  // 12: "viidessä prosentissa": "in five per cent".
  if (GATED(slots.WordIs("per cent") && (slots.Misses(0) || !PendingIs("")), "12",
            Tr(0) == "per cent" && SI > 2 && PendingWord != "")) {
    if (Holds(Val(Tr(-2)) > 0)) {
      Tr(-2) = PendingWord + " " + Tr(-2) + " per cent";
      TI = TI - 2;
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  return kGoOn;
}
bool BeingPhrasesJoins() { return PARLENTO_RUN_BLOCK(BeingPhrasesJoinsBody); }

// 13 to 23: sentence openings, names, -ksi words, genitive nouns.
PARLENTO_BLOCK_TWICE
bool OpeningsGenitivesBody() {
  const SlotBounds slots;
  // 13: "Is the house ...": the auxiliary written small.
  GATE(NumIs(TI, 3)) {
    for (WordPairRow& r : kOpeningAuxiliaries) {
      if (core::Fire(r.site, TI == 3 && BeginsWith(T(1), r.word))) T(1) = Replace(T(1), r.word, r.becomes);
    }
  }
  // 14: "Matti Virtanen": the capitalised words gathered into one name.
  if (GATED(slots.SourceMisses(2) || slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "14",
            WordClass < 3 && PendingWord == "" && G(0) == 0 && BeginsWithCapital(Sr(0)) && Sr(1) == " ")) {
    if (Holds(BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  }
  // 15: a participle with "by" after a genitive noun: finished.
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("01") && slots.WordEnds(" by")), "15",
            CodesEndWith("01") && WordClass == 3 && EndsWith(Tr(0), " by"))) {
    if (Holds(tagR(-2) == "g1")) {
      SetTagR(0, "pp");
      return Finish("03");
    }
  }
  // 16: "varten ...ksi" untranslated: the word without -ksi.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01") && slots.WordEnds("ksi")), "16",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "" && PreviousPendingWord == "for" &&
                EndsWith(Tr(0), "ksi"))) {
    if (Holds(Tr(0) == Sr(0))) {
      Tr(-2) = Tr(-2) + Tr(-1) + Left(Tr(0), Len(Tr(0)) - 3);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 17: "...ksi ja ...ksi" untranslated: one slot.
  if (GATED(slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("0188")), "17",
            CodesEndWith("0188") && WordClass < 3 && EndsWith(Sr(0), "ksi"))) {
    if (Holds(Tr(0) == Sr(0) && Tr(-2) == "and" && EndsWith(Sr(-4), "ksi"))) {
      Tr(-4) = Tr(-4) + " and " + Left(Tr(0), Len(Tr(0)) - 3);
      TI = TI - 4;
      DropLastCode();
      return kLeave;
    }
  }
  // 18: "Talossa kolme miestä, ...": "three men in the house".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && ClassHistory.str() == "0105"), "18",
            H == "0105" && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(Val(Tr(-2)) > 0 || InSharedList(number_words_list, Tr(-2), NumberWords))) {
      PluralFlag = 1;
      MakeSForm();
      PluralFlag = 0;
    }
    GATE(slots.SourceMisses(1) || TextBegins(TargetTags, "pr"))
    if (Holds(Left(TargetTags, 2) == "pr" && Sr(1) != " ")) {
      Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " " + Tr(-4);
      TI = 1;
      ClassHistory = "88";
      MidSet(TargetTags, 1, 4, "    ");
      return kLeave;
    }
  }
  // 19: "toisen": "second", a genitive numeral.
  if (GATED(slots.WordIs("second"), "19", Tr(0) == "second" && Sr(0) == "toisen")) {
    WordClass = 5;
    G(0) = 1;
    SetTagR(0, "g1");
    return Finish("05");
  }
  // 20: "isot ja pienet talot": the adjective joins the coordinated genitive.
  if (GATED(slots.Misses(0) || CodesEnd("018805"), "20", CodesEndWith("018805") && G(0) > 0)) {
    if (Holds(tagR(-6) == "g1" && InList(Tr(-4), " and or "))) {
      JoinBack();
      G(0) = 1;
      G(2) = 0;
      DropLastCode();
    }
  }
  // 21: "soittaa" after a name: "play", not "ring".
  if (GATED(slots.Misses(0) || (slots.SourceMisses(0) || (ClassIs(3) && slots.WordIs("ring"))), "21",
            TI > 2 && Tr(0) == "ring" && WordClass == 3 && !BeginsWith(Sr(0), "ren"))) {
    if (Holds(BeginsWithCapital(Sr(-2)))) Tr(0) = "play";
  }
  // 22: "Matin ja ...": a genitive before "ja" or "tai" is finished.
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || GenitiveFlags(TI).get().value() > 0, "22",
            G(0) > 0 && InList(Sr(2), " ja tai "))) {
    G(0) = 1;
    WordClass = 1;
    SetTagR(0, "g1");
    return Finish("01");
  }
  // 23: a genitive after a verb: finished.
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && NumIs(PreviousWordClass, 3)), "23",
            PreviousWordClass == 3 && WordClass < 3 && !InList(Sr(2), " ja tai ") && G(0) == 1)) {
    return CapFinish("01");
  }
  return kGoOn;
}
bool OpeningsGenitives() { return PARLENTO_RUN_BLOCK(OpeningsGenitivesBody); }

}  // namespace

bool BeingPhrasesPerfects() {
  if (BeingPhrasesJoins()) return kLeave;
  return OpeningsGenitives();
}

}  // namespace parlento::stage13
