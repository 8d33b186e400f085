// Final stage: possession phrases before a participle as the perfect
// auxiliary ("minulla on" + "syönyt" gives "olen syönyt"), Finnish modal
// verbs coded "av", tense after a negated "be", verb-preposition pairs, "do"
// before a main verb, and nouns after prepositions and postpositions
// finished (genitive, illative, "ja"/"tai", participles as adjectives).
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.modals"

namespace parlento::enfi02 {

namespace {

struct Rewrite {
  const char* from;
  const char* to;
};
// "minulla on" before a participle: the perfect auxiliary.
constexpr Rewrite kPossessionAsAuxiliary[] = {
    {"minulla on", "olen"},      {"sinulla on", "olet"},      {"meillä on"_w, "olemme"},
    {"heillä on"_w, "he ovat"}, {"hänellä on"_w, "hän on"_w},
};
// The same phrases inside a longer slot ("silla on" as the rule list has it).
constexpr Rewrite kPossessionInsideSlot[] = {
    {"minulla on", "olen"},      {"sinulla on", "olet"},       {"meillä on"_w, "olemme"},
    {"heillä on"_w, "he ovat"}, {"hänellä on"_w, "hän on"_w}, {"silla on", "se on"},
};
// "is not" + a perfect: a participle.
struct NegatedBe {
  const char* phrase;
  int length;
};
constexpr NegatedBe kNegatedBe[] = {{"is not", 6}, {"are not", 7}, {"am not", 6}};
constexpr const char* kModals[] = {"pitäisi"_w, "voi", "voisi", "olisi"};

}  // namespace

bool RunModals() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  if (TI > 2) {  // rules 1 to 5
    // 1: "minulla on" + a participle: "olen".
    for (const Rewrite& row : kPossessionAsAuxiliary) {
      if (RULE("1", WordClass == 3 && Tense > 0 && T(TI - 2) == row.from)) {
        T(TI - 2) = row.to;
        Tense = 2;
      }
    }
    // 2: "ei voi olla" + a verb: "ei voidaan".
    if (RULE("2", T(TI - 2) == "ei voi olla" && WordClass == 3)) {
      T(TI - 2) = "ei voidaan";
      WordClass = 8;
    }
    // 3: "voi", "voisi", "olisi", "pitäisi": coded "av", finished.
    for (const char* modal : kModals) {
      if (RULE("3", T(TI) == modal)) {
        AppendCode("av");
        return kLeave;
      }
    }
    // 4: "support for": "to".
    if (RULE("4", T(TI) == "tuki" && S(SI + 2) == "for")) S(SI + 2) = "to";
    // 5: "is not" + a perfect: a participle.
    for (const NegatedBe& row : kNegatedBe) {
      if (RULE("5", WordClass == 3 && Tense == 2 && Right(PreviousLookedUpForm, row.length) == row.phrase)) {
        Tense = 3;
      }
    }
  }
  // 6: "ja minulla on" + a perfect: "ja olen".
  if (GATED(ClassIs(3) && Tense.value() > 1 && TI.value() > 2, "6", TI > 2 && WordClass == 3 && Tense > 1)) {
    for (const Rewrite& row : kPossessionInsideSlot) T(TI - 2) = Replace(T(TI - 2), row.from, row.to);
  }
  // 7a: "The glass is full of water." gives "Lasi on t\xE4ynn\xE4 vett\xE4.":
  //     what a thing is full of is the partitive, "of" no word (rule 7 made
  //     it "from": "t\xE4ynn\xE4 vesi", "t\xE4ynn\xE4 ihmisist\xE4").
  if (GATED(Misses(-2) || (CodesEnd("0591") && SlotIs(-2, "of")), "7a",
            Tri((CodesEndWith("0591") && T(TI - 2) == "of" && T(TI - 4) == "t\xE4ynn\xE4" && WordClass < 3 &&
                 (PluralFlag == 0 || T(TI) == "ihminen"))
                    .is_true()))) {
    // (A plural comes inflected, "kirjoja", but for "people", which rule 7
    // of the word fixes gives back as "ihminen": "ihmisi\xE4".)
    Paradigm(1, T(TI));
    T(TI) = FormOf(T(TI), PluralFlag > 0 ? 4 : 7);
    T(TI - 2) = "";
    T(TI - 1) = "";
    MidSet(H, TI - 2, 2, "88");
  }
  // 7: an adjective + "of": "from". Only over a bare "of": a slot that has
  //    taken in the words after it ("3 bags of 2.5 kg": "of 2.5") keeps them.
  if (GATED(Misses(-2) || (CodesEnd("0591") && SlotIs(-2, "of")), "7", CodesEndWith("0591") && T(TI - 2) == "of")) {
    T(TI - 2) = "from";
    MidSet(H, TI - 4, 4, "8890");
  }
  // 8: "ask about": "kysyä", "about" as "from".
  if (GATED(SourceMisses(2) || WordIs("pyyt\xE4\xE4"), "8", T(TI) == "pyytää"_w && S(SI + 2) == "about")) {
    T(TI) = "kysyä"_w;
    S(SI + 2) = "from";
  }
  // 9: "I do" + a verb: the verb takes the slot of "tehdä". [never at the first word]
  if (HasPreviousWord() && GATED(Misses(-2) || SourceMisses(-2) || (ClassIs(3) && CodesEnd("2903")), "9", CodesEndWith("2903") && WordClass == 3 && LCase(T(TI - 2)) == "tehdä"_w && S(SI - 2) == "do")) {
    T(TI - 2) = T(TI);
    TI = TI - 2;
    return kLeave;
  }
  // 10: a noun in its dictionary form after a genitive absorbs it.
  if (GATED(Misses(-2) || (ClassBelow(2) && CodesEnd("01")), "10", CodesEndWith("01") && WordClass < 2 && LCaseIs(CasedSourceWord, LookedUpForm) && tag(TI - 2) == "g1")) {
    SetCode(TI - 2, "88");
  }
  // 11: a plural tag before a noun of a singular subject is cleared.
  if (GATED(Misses(-2) || (PreviousWordClass.value() < 2 && CodesEnd("01")), "11", CodesEndWith("01") && PreviousWordClass < 2 && PluralSubject == 0 && tag(TI - 2) == "pl")) {
    SetTag(TI - 2, "  ");
  }
  // 12: a preposition and its noun before a verb: absorbed.
  if (GATED(ClassAbove(2) && CodesEnd("9001"), "12", CodesEndWith("9001") && WordClass > 2)) {
    MidSet(H, TI - 4, 4, "8888");
    T(TI - 4) = "";
  }
  // 13: an adjective after a postposition before a blank: finished.
  if (GATED(SourceMisses(1) || (ClassIs(5) && CodesEnd("61")), "13", CodesEndWith("61") && WordClass == 5 && S(SI + 1) == " ")) {
    AppendCode("05");
    return kLeave;
  }
  // 14: an adjective after a preposition counts as a noun.
  if (GATED(CodesEnd("9005"), "14", CodesEndWith("9005"))) LastCodeDigitToOne();
  // 15: "in" after a postposition: the noun takes its slot. [never at the first word]
  if (HasPreviousWord() && GATED(Misses(-2) || (ClassBelow(3) && CodesEnd("6190") && SlotIs(-2, "in")), "15", CodesEndWith("6190") && WordClass < 3 && T(TI - 2) == "in")) {
    T(TI - 2) = T(TI);
    TI = TI - 2;
    DropLastCode();
  }
  // 16: "kanssa" + "talo" before "of": "talon kanssa".
  if (GATED(SourceMisses(2) || (ClassBelow(3) && CodesEnd("61")), "16", CodesEndWith("61") && WordClass < 3 && S(SI + 2) == "of")) {
    Paradigm(1, T(TI));
    T(TI) = FormOf(T(TI), 1 + PluralFlag) + " " + T(TI - 2);
    SetCode(TI - 2, "88");
    T(TI - 2) = "";
  }
  // 17: a noun after a postposition, finished; "and" and "or" after it
  // join as "ja" and "tai".
  if (GATED(SourceMisses(2) || (ClassBelow(3) && CodesEnd("61")), "17", CodesEndWith("61") && WordClass < 3 && S(SI + 2) != "of")) {
    Paradigm(1, T(TI));
    if (RULE("17a", BeginsWithCapital(CasedSourceWord))) CapitaliseFirst(T(TI));
    AppendCode("01");
    if (RULE("17b", S(SI + 2) == "and")) {
      T(TI) = T(TI) + " ja";
      SI = SI + 2;
    }
    if (RULE("17c", S(SI + 2) == "or")) {
      T(TI) = T(TI) + " tai";
      SI = SI + 2;
    }
    return kLeave;
  }
  // 18: "to" + "talo" before "of": "taloon". [never at the first word]
  if (HasPreviousWord() && GATED(Misses(-2) || SourceMisses(2) || (ClassBelow(3) && CodesEnd("90") && SlotIs(-2, "to")), "18", CodesEndWith("90") && WordClass < 3 && S(SI + 2) == "of" && T(TI - 2) == "to")) {
    T(TI - 2) = T(TI) + Right(T(TI), 1) + "n";
    TI = TI - 2;
    DropLastCode();
    WordClass = 1;
    SetTag(TI, "pr");
  }
  // 19: a genitive noun after a preposition: its genitive, finished.
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("90")), "19", CodesEndWith("90") && WordClass < 3 && gen(TI) > 0)) {
    Paradigm(1, T(TI));
    T(TI) = FormOf(T(TI), 1 + PluralFlag);
    gen(TI) = 0;
    AppendCode("05");
    return kLeave;
  }
  // 20: "tulee olemaan" + a participle: "is" (later "on"). [never at the first word]
  if (HasPreviousWord() && GATED(Misses(-2) || (ClassIs(3) && Tense.value() > 0 && SlotIs(-2, "tulee olemaan")), "20", TI > 2 && WordClass == 3 && Tense > 0 && T(TI - 2) == "tulee olemaan")) {
    T(TI - 2) = "is";
    SetCode(TI - 2, "95");
    Tense = 2;
  }
  // 21: a participle after a preposition or "of": "rikottu", an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && (CodesEnd("90") || CodesEnd("91")), "21", (CodesEndWith("90") || CodesEndWith("91")) && WordClass == 3 && Tense == 3)) {
    Conjugate(TI, 3, "");
    WordClass = 5;
    Tense = 0;
  }
  // 22: an adjective after a genitive noun: a noun, the genitive tag cleared. [never at the first word]
  if (HasPreviousWord() && GATED(Misses(0) || Misses(-2) || (ClassIs(5) && CodesEnd("01")), "22", CodesEndWith("01") && WordClass == 5 && gen(TI) == 0 && tag(TI - 2) == "g1")) {
    WordClass = 1;
    SetTag(TI - 2, "  ");
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
