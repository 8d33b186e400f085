// First stage, word-specific choices, "of" phrases and conjugation: the
// word-specific corrections, clean-ups of the codes, "of" phrases
// reordered into genitive and head, adjectives merged into the slot before
// (after numerals in the partitive), plural nouns after an absorbed word or
// an auxiliary, and verbs conjugated after an absorbed word, a preposition
// or "jotka".
#include "rules_en_fi/stage01/stage01.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/question_shape.h"
#include "rules_en_fi/verb/verb.h"
#include "core/word_marks.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.of-phrases"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

// Rule 9: "kaksi iso": the adjective joins the slot before, after a numeral
// in the partitive ("kaksi isoa"); an "and" after it joins as "ja".
bool MergeAdjective() {
  Num& SI = SourceIndex;
  if (RULE("9a", Val(Tr(-2)) > 0 || LCaseIn(Sr(-2), NumberWords))) {
    Paradigm(1, TargetIndex);
    if (RULE("9b", EndsWith(Tr(0), "i"))) Tr(0) = Left(Tr(0), Len(Tr(0)) - 1);
    // 9c: a consonant at the end takes "t" and the vowel; a number ("(555)
    //     123-4567") takes nothing.
    if (RULE("9c", !CharIn(LastChar(Tr(0)), "aeiou\xE4\xF6") && !LastIsDigit(Tr(0)))) Tr(0) = Tr(0) + "t" + LastChar(FormTable(4));
  }
  // 9e: after the copula and an adverb of degree the adjective agrees with
  //     the subject before it joins the adverb: "ovat hyvin pitki\xE4".
  else if (RULE("9e", AfterCopulaAndDegreeAdverb())) {
    AgreeAfterDegreeAdverb();
  }
  MergeBlank();
  if (RULE("9d", Sr(2) != "and")) return kLeave;
  Tr(0) = Tr(0) + Tr(-1) + "ja";
  SI = SI + 2;
  return kLeave;
}

// Rule 14: "talo of kirja," -- "kirjan talo"; after a postposition the
// postposition follows. True when the stage ends.
bool OfPhraseAtClauseEnd() {
  Num& TI = TargetIndex;
  Paradigm(1, TI);
  Tr(-4) = FormOf(TI, PluralFlag + 1) + " " + Tr(-4);
  TI = TI - 4;
  DropCodes(2);
  WordClass = 8;
  if (RULE("14a", Sr(2) == "by")) Sr(2) = "from";
  if (RULE("14b", Tail("61"))) {
    Tr(-2) = Tr(0) + " " + Tr(-2);
    TI = TI - 2;
    SetCodesR(0, "88");
    return kLeave;
  }
  return kGoOn;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunOfPhraseRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: the word-specific corrections.
  STEP("1");
  ApplyWordSpecificRulesEnFi();
  // 2: code clean-ups: "of" and an adjective count as "of" and a noun.
  STEP("2");
  {
    ReplaceCodes("9105", "9101");
    ReplaceCodes("05019101", "01019101");
    ReplaceCodes("Nu", "05");
  }
  // 3: an untranslated word is singular.
  if (GATED(Misses(0) || ClassBelow(3), "3", LCase(Tr(0)) == LCase(CasedSourceWord) && WordClass < 3)) PluralFlag = 0;
  // 4: after an absorbed word the sentence's first "of" goes.
  //    guarded: not an "of" before a held tab, which ends its cell and is
  //    no absorbed word ("of\t2s" lost its "of", and the line opened with
  //    the tab).
  if (GATED(CodesEnd("88"), "4",
            Tail("88") && FirstCode("91") > 0 && Tri(!TabsOnly(T(FirstCode("91") + 2)) &&
                                                     !OpensWithTab(T(FirstCode("91") + 2))))) {
    Num q;
    q = FirstCode("91");
    // 4w: the words joined to its slot after it stay, only "of" goes
    //     (rule 9 joins an adjective or a number to it: "of 2 on\t2" lost
    //     the first 2).
    if (RULE("4w", LCase(Left(T(q), 3)) == "of ")) {
      T(q) = Mid(T(q), 4);
    } else {
      T(q) = "";
    }
    SetCode(q, "88");
  }
  // 5: "Cats of": the first word before "of" is finished.
  if (GATED(SourceMisses(2) || (NumIs(TI, 1) && SourceSlotIs(2, "of")), "5", TI == 1 && Sr(2) == "of")) {
    AppendCode("01");
    if (RULE("5a", PluralFlag > 0)) SetTagR(0, "pl");
    return kLeave;
  }
  // 6: "my wooden": a genitive adjective is finished, others are nouns.
  if (GATED(ClassIs(5) && CodesEnd("98"), "6", Tail("98") && WordClass == 5)) {
    if (RULE("6a", EndsWith(Tr(0), "n") && !EndsWith(Tr(0), "nen"))) return AppendAndLeave("05");
    WordClass = 1;
  }
  // 7: "katto of talo kirja": the current noun in the genitive joins.
  if (GATED(ClassBelow(3) && CodesEnd("019101"), "7", Tail("019101") && WordClass < 3)) {
    Tr(0) = [] {
      Paradigm(1, TargetIndex);
      return Stem(TargetIndex) + FormTable(PluralFlag + 1);
    }();
    MergeSeparator();
    if (RULE("7a", Sr(1) == " ")) return kLeave;
    Tr(-4) = Tr(0) + " " + Tr(-4);
    Tr(-2) = "";
    Tr(0) = "";
    SetCodesR(-4, "888888");
    return kLeave;
  }
  // 8: "katto of talo" before a verb: "talo katto" in one slot.
  if (GATED(ClassAbove(2) && CodesEnd("019101"), "8", Tail("019101") && WordClass > 2)) {
    Tr(-6) = Tr(-2) + " " + Tr(-6);
    Tr(-4) = "";
    Tr(-2) = "";
    SetCodesR(-6, "888888");
  }
  // 9: an adjective joins the slot before.
  if (GATED(ClassIs(5) && TI.value() > 2, "9", TI > 2 && WordClass == 5)) return MergeAdjective();
  // 10: plural nouns after an absorbed word: the nominative plural.
  if (GATED(ClassBelow(3) && NumIs(ClauseClassSum, 0) && PluralFlag.value() > 0 && CodesEnd("88"), "10", Tail("88") && ClauseClassSum == 0 && WordClass < 3 && PluralFlag > 0)) {
    Inflect(TI, 1, 3);
    SetTagR(0, "pl");
    return AppendAndLeave("01");
  }
  // 11: "of broken": the passive participle.
  if (GATED(ClassIs(3) && Tense.value() > 1 && TI.value() > 2, "11", TI > 2 && WordClass == 3 && Tense > 1)) {
    if (RULE("11a", Sr(-2) == "of" || InList(Sr(-2), PrepositionList))) {
      Conjugate(3);
      AppendCode("01");
      SetTagR(0, "pp");
      return kLeave;
    }
  }
  // 12: a verb after an absorbed word: "nukkuu", "jotka nukkuvat".
  //     The form goes on the verb, the words after it stay behind it; the
  //     present forms are built on the strong grade ("ottaa", "ottavat",
  //     "juo"): the present stem of the paradigm is that of the first
  //     person ("ota-n"), and its last letter doubled gave "otaa".
  if (GATED(ClassIs(3) && CodesEnd("88"), "12", Tail("88") && WordClass == 3)) {
    // 12w: "My parents will not come." gives "Vanhempani eiv\xE4t tule.": the
    //      negation of "will not" after a plural subject with its owner's
    //      suffix takes the subject's person (was "ei").
    if ((SI > 6 && TI > 4).is_true() && (Tr(-2) == "ei").is_true() && LCaseIs(Sr(-2), "not").is_true() &&
        LCaseIs(Sr(-4), "will").is_true() && RULE("12w", CodesEndWith("898888") && Tri(phrases::EnglishPluralNoun(Sr(-6))))) {
      Tr(-2) = "eiv\xE4t";
    }
    // 12d: "I want to be a doctor." gives "Haluan olla l\xE4\xE4k\xE4ri.": "to be",
    //      one word of the dictionary, after a verb that takes the first
    //      infinitive is "olla" itself (12a gave "Haluan ole", "olee").
    if ((SI > 2).is_true() && LCaseIs(CasedSourceWord, "to be").is_true() && (Tr(0) == "olla").is_true() &&
        RULE("12d", enfi::TakesFirstInfinitive(LCase(Sr(-2)), (SI > 4).is_true() ? LCase(Sr(-4)) : Text()))) {
      AppendCode("03");
      return kLeave;
    }
    // 12e: "You should go for a walk." gives "Sinun pit\xE4isi menn\xE4 k\xE4velylle.":
    //      a verb looked up with its words after a modal keeps its first
    //      infinitive, and "must" and "should" take the necessive (12a gave
    //      "Pit\xE4isit menee k\xE4velylle").
    // (The modal stands before the phrase's first word, which is the
    // word's own: two to four slots back.)
    for (int k = 4; k <= 8 && Tense == 0 && (SI > k).is_true(); k += 2) {
      if (!(LCase(Sr(-k + 2)) == LCase(CasedSourceWord)).is_true()) continue;
      // (So after "cannot" and "can't": "We cannot go out." gives "Emme voi
      // menn\xE4 ulos.", was "Emme voi menee ulos".)
      if (RULE("12e", LCaseIn(Sr(-k), " can could may might must should cannot can't couldn't "))) {
        NecessiveSubjectOfModal(Sr(-k));
        AppendCode("03");
        return kLeave;
      }
      break;
    }
    // 12f: "Does he have to leave early?" gives "T\xE4ytyyk\xF6 h\xE4nen l\xE4hte\xE4
    //      aikaisin?": the verb after "have to", which the question's
    //      necessive took whole ("t\xE4ytyyk\xF6", "t\xE4ytyik\xF6"), keeps its
    //      first infinitive (12a gave "l\xE4htee"). The question opens the
    //      sentence.
    //      (A phrase, "go home", stands a slot further.)
    for (int k = 2; k <= 4 && (SI > k + 2 && TI > 4).is_true(); k += 2) {
      if (!(LCaseIs(Sr(-k), "to") && LCaseIn(Sr(-k - 2), " have has had ")).is_true()) continue;
      if (RULE("12f", LCaseIn(T(1), " t\xE4ytyyk\xF6 t\xE4ytyik\xF6 "))) {
        AppendCode("03");
        return kLeave;
      }
      break;
    }
    // 12i: "Can you help me carry this bag?" gives "Voitko auttaa minua
    //      kantamaan t\xE4m\xE4n laukun?": a bare verb after "help" and its
    //      person pronoun (or after "help" itself) is the third infinitive
    //      in -maan, as after "help ... to" (12a gave "kantaa").
    //      (Only where the help is the verb "auttaa", nothing between:
    //      "If you need help, call me." keeps its order.)
    const auto helping = [](int k) { return (TI > k).is_true() && Contains(LCase(Tr(-k)), "aut").is_true(); };
    const bool helped_verb =
        (Tense == 0 && SI > 4 && Sr(-1) == " ").is_true() &&
        ((LCaseIn(Sr(-2), enfi::kHelpForms).is_true() && helping(2)) ||
         ((LCaseIn(Sr(-2), " me you him her us them ") && LCaseIn(Sr(-4), enfi::kHelpForms) && Sr(-3) == " ")
              .is_true() &&
          (helping(2) || helping(4))));
    if (helped_verb && RULE("12i", true)) {
      Text verb, rest;
      rest = SplitRest();
      verb = Tr(0);
      Conjugate(1);
      Tr(0) = phrases::IllativeInfinitive(verb, Tr(0)) + rest;
      AppendCode("03");
      return kLeave;
    }
    Text verb, rest, stem;
    rest = SplitRest();
    verb = Tr(0);
    Conjugate(Tense + 1);
    stem = Tr(0);
    // After the negation verb the present stem stays as it is: "Koira ei
    // nuku.", not "ei nukkuu".
    // 12c: "When you arrive, call me." gives "Kun saavut, soita minulle.": a
    //      verb's base form right after the comma that closes an opening
    //      clause of time or condition is an order, the stem as it stands
    //      (12a gave the third person, "soittaa minulle").
    // (And after ", so": "It is cold, so close the window." gives "..., joten
    // sulje ikkuna.")
    if ((enfi::OrderAfterOpeningClause() || enfi::OrderAfterSo()) && RULE("12c", true)) {
      // (the imperative: the stem Conjugate wrote)
    } else if (enfi::OrderAfterAndOfAnOrder() && RULE("12cw", true)) {
      // 12cw: so after "and" in an order: "Sit down and wait a moment." gives
      //       "Istuudu ja odota hetki." (12a gave "odottaa").
    } else if (RULE("12a", Tense == 0 && !InList(Tr(-2), " ei en et emme ette eiv\xE4t "))) {
      Tr(0) = ThirdPersonOfStem(verb, stem);
    }
    // 12g: "The children always play outside." gives "Lapset leikkiv\xE4t aina
    //      ulkona.": an adverb of frequency between a plural noun subject and
    //      its verb leaves the verb plural (12a gave "leikkii").
    //      (The subject is plural by its tag, or, after its determiner
    //      opening the sentence, by the English verb without "s": "My
    //      parents often visit us.")
    const bool plural_before_adverb =
        (TI > 4).is_true() && (Tr(-3) == " ").is_true() && (Tr(-1) == " ").is_true() &&
        InList(Tr(-2), " aina usein joskus yleens\xE4 harvoin viel\xE4 my\xF6s ").is_true() &&
        (SourceTokenCount > 7).is_true() && (LCase(S(7)) == LCase(CasedSourceWord)).is_true() &&
        (LCaseIn(S(5), enfi::kFrequencyAdverbs) || LCaseIn(S(5), " still also ")).is_true() &&
        ((tagR(-4) == "pl").is_true() ||
         (Tense == 0 && LCaseIn(S(1), " the my your his her our their these those ") &&
          !EndsWith(LCase(CasedSourceWord), "s"))
             .is_true());
    // 12h: "The dogs\tplay." gives "Koirat\tleikkiv\xE4t.": a verb opening a
    //      table's cell after a plural subject in the cell before agrees
    //      with it, as "jotka" asks (12a gave "leikkii"); the tab hands the
    //      subject's number on.
    //      (Not after a negation verb before the tab, whose stem stays.)
    bool after_tab_plural = TabsOnly(Tr(-2)) && (PluralSubject > 0).is_true();
    if (after_tab_plural && (TI > 4).is_true() && InList(Tr(-4), " ei en et emme ette eiv\xE4t ").is_true()) {
      after_tab_plural = false;
    }
    if (RULE("12b", Tr(-2) == "jotka") || (plural_before_adverb && RULE("12g", true)) ||
        RULE("12h", Tri(after_tab_plural))) {
      if (Tense == 0) stem = phrases::StrongStem(verb, stem);
      Tr(0) = stem + "v" + (Right(verb, 1) == "\xE4" ? Text("\xE4") : Text("a")) + "t";
    }
    Tr(0) = Tr(0) + rest;
    AppendCode("03");
    SetTagR(0, "pt");
    return kLeave;
  }
  // 13: "are cats": the partitive plural.
  if (GATED(ClassBelow(3) && PluralFlag.value() > 0 && CodesEnd("95"), "13", Tail("95") && WordClass < 3 && PluralFlag > 0)) {
    Inflect(TI, 1, 4);
    AppendCode("01");
    SetTagR(0, "pl");
    return kLeave;
  }
  // 14: "talo of kirja," -- the "of" noun first in the genitive.
  if (GATED(SourceMisses(1) || (ClassBelow(3) && CodesEnd("0191")), "14", Tail("0191") && WordClass < 3 && Sr(1) != " ")) {
    if (OfPhraseAtClauseEnd()) return kLeave;
  }
  // 15: "uiva kissat": "uivia kissoja".
  if (GATED(ClassBelow(3) && PluralFlag.value() > 0 && CodesEnd("01"), "15", Tail("01") && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("15a", InList(Right(Tr(-2), 3), " ava \xE4v\xE4 "))) {
      Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 1) + "i" + LastChar(Tr(-2));
      Paradigm(1, TI);
      Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + FormOf(TI, 4);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 16: "John's talo": "Johnin talo" in one slot.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "16", Tail("01") && WordClass < 3)) {
    if (RULE("16a", EndsWith(Sr(-2), "'s") && tagR(-2) != "g1")) {
      Paradigm(1, TI - 2);
      Tr(-2) = Stem(TI - 2) + FormTable(1) + " " + Tr(0);
      DropCodes();
      TI = TI - 2;
    }
  }
  // 17: "John's broken": the participle joins the genitive.
  if (GATED(ClassIs(3) && Tense.value() > 0 && CodesEnd("01"), "17", Tail("01") && WordClass == 3 && Tense > 0)) {
    if (RULE("17a", EndsWith(Sr(-2), "'s"))) {
      Inflect(TI - 2, 1, 1);
      Conjugate(3);
      MergeBlank();
      SetCodesR(0, "05");
      return kLeave;
    }
  }
  // 18: "went": the past stem, "meni".
  if (GATED(ClassIs(3) && NumIs(Tense, 1), "18", !EndsWith(CasedSourceWord, "d") && WordClass == 3 && Tense == 1)) {
    Conjugate(2);
    AppendCode("03");
    SetTagR(0, "pt");
    return kLeave;
  }
  // 19: a participle after a code "07": an adjective, "rikkonut".
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && CodesEnd("07"), "19", Tail("07") && WordClass == 3 && Tense == 3)) {
    Conjugate(4);
    WordClass = 5;
    Tense = 0;
    PluralFlag = 0;
  }
  (void)SI;
  return kGoOn;
}
bool RunOfPhraseRules() { return PARLENTO_RUN_BLOCK(RunOfPhraseRulesBody); }

}  // namespace parlento::enfi01
