// First stage, possessives, coordination and class settling: a verb or
// adjective after a possessor in "'s" merged into the possessor's slot,
// coordination with "ja", "tai", "vai", the noun after a preposition, codes
// of words before any clause word, verbs in the simple past and the passive
// past, postposition phrases with a pronoun reordered, the person ending
// after a subject pronoun, and capitalised words kept together as names.
#include "core/word_marks.h"
#include "rules_en_fi/stage01/stage01.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/verb/verb.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.settling"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

// "kotimaton" before a plural noun takes "ta": "kotimatonta".
Text MatonPartitive(const Text& w) {
  if (EndsWith(w, "maton")) return w + "ta";
  if (EndsWith(w, "m\xE4t\xF6n")) return w + "t\xE4";
  return w;
}

// The plural noun just written is a whole set (15a, 15b): a plural after
// "and" joins it (15d).
void NoteWholeSet() {
  LastWholeObject().translation = TranslationCount();
  LastWholeObject().sentence = SentenceIndex;
  LastWholeObject().source = SourceIndex;
  LastWholeObject().plural = true;
}

// The noun form 1 + PluralFlag of the current word, the genitive.
Text GenitiveOfCurrent() {
  Paradigm(1, TargetIndex);
  return Stem(TargetIndex) + FormTable(PluralFlag + 1);
}

// Words before a plural noun that are no adjective of its: they keep
// their form ("monta", "n\xE4m\xE4").
const Text kNoAgreement =
    " a an the this that these those my your his her its our their some any many much few several all both no"
    " every each other own one two three four five six seven eight nine ten ";

// 15a: the adjective joined to a plural noun in its slot takes the noun's
// partitive plural too: "iso taloja" becomes "isoja taloja".
void AdjectiveToPartitivePlural() {
  Num& TI = TargetIndex;
  Num blank;
  blank = InStr(Tr(0), " ");
  if (!(blank > 1 && InStr(blank + 1, Tr(0), " ") == 0).is_true()) return;
  if (!RULE("15a", (!LCaseIn(Sr(-2), kNoAgreement) && BeginsWithSmall(Sr(-2))).is_true())) return;
  Text adjective;
  adjective = Left(Tr(0), blank - 1);
  // Already in a case of its own: "imaginaarisia", "paskana".
  if (InList(Right(adjective, 2), " ia i\xE4 ja j\xE4 ta t\xE4 na n\xE4 ").is_true()) return;
  Num mode;
  mode = 1;
  BuildFinnishParadigm(mode, adjective);
  Text form;
  form = Left(adjective, Len(adjective) - FormCut) + FormTable(4);
  if (!form.bad() && (Len(form) > Len(adjective) - 2).is_true()) Tr(0) = form + Mid(Tr(0), blank);
}
}  // namespace

PARLENTO_BLOCK_TWICE
bool RunSettlingRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "the cats sleep": the third person, "nukkuu".
  //    On the strong grade: "ottaa", "juo", not "otaa", "juoo".
  if (GATED(ClassIs(3) && PluralFlag.value() > 0 && CodesEnd("01"), "1", Tail("01") && WordClass == 3 && PluralFlag > 0)) {
    Text verb;
    verb = Tr(0);
    Paradigm(2, TI);
    if (Contains(verb, " ").is_true()) {
      Tr(0) = FormOf(TI, 1) + LastChar(FormTable(1));
    } else {
      Tr(0) = ThirdPersonOfStem(verb, FormOf(TI, 1));
    }
    return AppendAndLeave("03");
  }
  // 2: "John's broken": the participle as a genitive attribute.
  if (GATED(ClassIs(3) && CodesEnd("01"), "2", Tail("01") && WordClass == 3 && Tense > 0)) {
    if (RULE("2a", EndsWith(Sr(-2), "'s"))) {
      Inflect(TI, 2, 3);
      Inflect(TI, 1, 1);
      MergeBlank();
      SetCodesR(0, "05");
      return kLeave;
    }
  }
  // 3: "John's big": the adjective in the genitive joins the possessor.
  if (GATED(ClassIs(5) && CodesEnd("01"), "3", Tail("01") && WordClass == 5)) {
    if (RULE("3a", EndsWith(Sr(-2), "'s"))) {
      Inflect(TI, 1, PluralFlag + 1);
      MergeBlank();
      SetCodesR(0, "05");
      return kLeave;
    }
  }
  // 4: "kanssa John's": "Johnin".
  if (GATED(SourceMisses(0) || (ClassBelow(3) && CodesEnd("61")), "4", Tail("61") && WordClass < 3 && EndsWith(Sr(0), "'s"))) {
    Inflect(TI, 1, PluralFlag + 1);
    AppendCode("01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 5: "kissa ja": the conjunction joins the noun.
  if (GATED(Misses(0) || (CodesEnd("01") && WordInList({"ja", "tai", "vai"})), "5", Tail("01") && InList(Tr(0), " ja tai vai "))) {
    MergeBlank();
    return kLeave;
  }
  // 6: "on sofa." -- the noun takes the case before punctuation.
  if (GATED(SourceMisses(1) || (ClassBelow(3) && CodesEnd("90")), "6", Tail("90") && WordClass < 3 && Sr(1) != " ")) {
    InflectFinnishNounPhrase();
    return kLeave;
  }
  // 7: "in talon ja kirja": the second noun takes the same case.
  if (GATED(ClassBelow(3) && CodesEnd("9001"), "7", Tail("9001") && WordClass < 3)) {
    if (RULE("7a", EndsWith(Tr(-2), "n ja"))) {
      Num k;
      k = PluralFlag + 5;
      Paradigm(1, TI);
      FormTable(k) = FormTable(k) + LastChar(FormTable(k)) + "n";
      Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + FormOf(TI, k);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 8: "in talo big": preposition and noun are absorbed.
  if (GATED(ClassIs(5) && CodesEnd("9001"), "8", Tail("9001") && WordClass == 5)) SetCodesR(-4, "8888");
  // 9-11: before any clause word, adjectives, nouns after them and ready
  // phrases are finished.
  if (GATED(ClassIs(5) && NumIs(ClauseClassSum, 0), "9", ClauseClassSum == 0 && WordClass == 5)) return AppendAndLeave("05");
  if (GATED(ClassBelow(3) && NumIs(ClauseClassSum, 0) && NumIs(PluralFlag, 0) && CodesEnd("05"), "10", Tail("05") && ClauseClassSum == 0 && WordClass < 3 && PluralFlag == 0)) {
    MergeBlank();
    SetCodesR(0, "01");
    return kLeave;
  }
  if (GATED(ClassIs(8) && NumIs(ClauseClassSum, 0), "11", ClauseClassSum == 0 && WordClass == 8)) return AppendAndLeave("88");
  // 12: "talo fell": the simple past, "kaatui".
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && CodesEnd("01"), "12", Tail("01") && ClauseClassSum == 0 && WordClass == 3 && Tense == 1)) {
    if (RULE("12a", !EndsWith(Tr(-2), "t"))) {
      Text rest;
      rest = SplitRest();
      Paradigm(2, TI);
      Tr(0) = FormOf(TI, 2) + rest;
      AppendCode("03");
      SetTagR(0, "pt");
      return kLeave;
    }
  }
  // 13: "was built": the passive past, "rakennettiin"; "was" goes.
  if (GATED(ClassIs(3) && Tense.value() > 0, "13", g_call.first_auxiliary > 0 && WordClass == 3 && Tense > 0)) {
    if (RULE("13a", InList(T(g_call.first_auxiliary), " was were oli "))) {
      Text rest;
      rest = SplitRest();
      Paradigm(2, TI);
      Tr(0) = FormOf(TI, 6) + rest;
      AppendCode("03");
      SetTagR(0, "pp");
      T(g_call.first_auxiliary) = "";
      return kLeave;
    }
  }
  // 14: "kanssa big": the adjective in the genitive.
  if (GATED(ClassIs(5) && CodesEnd("61"), "14", Tail("61") && WordClass == 5)) {
    if (RULE("14a", !EndsWith(Tr(0), "n"))) Inflect(TI, 1, 1);
    AppendCode("01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 15a: a plural noun right after "the" is the known, whole set: the
  //      nominative plural, as subject or as object ("I washed the dishes."
  //      gives "Pesin astiat.", "Close the windows." "Sulje ikkunat."; rule
  //      15 gave "astioita"). Not after a negation, a verb that governs a
  //      case of its own or one in -ing, where the partitive stays.
  //      An adjective between them goes along ("Wash the white plates."
  //      gives "Pese valkoiset lautaset."; en-fi.noun.agreement makes the
  //      adjective agree).
  if ((SI > 4).is_true() &&
      GATED(ClassBelow(2) && PluralFlag.value() > 0 && (SourceSlotIs(-2, "the") || SourceSlotIs(-2, "The") ||
                                                        SourceSlotIs(-4, "the") || SourceSlotIs(-4, "The")),
            "15a", ClauseClassSum == 0 && WordClass < 2 && PluralFlag > 0 && (LCaseIs(Sr(-2), "the") || AdjectiveBefore()))) {
    if (KnownWholeSet(LCaseIs(Sr(-2), "the").is_true() ? 2 : 4)) {
      Inflect(TI, 1, 3);
      NoteWholeSet();
      return AppendAndLeave("01");
    }
  }
  // 15b: "I bought those shoes." gives "Ostin nuo keng\xE4t.": after "these"
  //      or "those" too the object is the whole set shown (15 gave "nuo
  //      kenki\xE4"), on the terms of 15a.
  if ((SI > 4).is_true() &&
      GATED(ClassBelow(2) && PluralFlag.value() > 0 &&
                (SourceSlotIs(-2, "those") || SourceSlotIs(-2, "these") || SourceSlotIs(-2, "Those") ||
                 SourceSlotIs(-2, "These")),
            "15b", ClauseClassSum == 0 && WordClass < 2 && PluralFlag > 0 &&
                       LCaseIn(FirstWordOf(Tr(0)), " n\xE4m\xE4 nuo "))) {
    // (The demonstrative joined the noun's slot, as an adjective does.)
    if (WholeSetOfItsVerb(2)) {
      Inflect(TI, 1, 3);
      NoteWholeSet();
      return AppendAndLeave("01");
    }
  }
  // 15bw: so with an adjective between: "Take these warm gloves." gives "Ota
  //       n\xE4m\xE4 l\xE4mpim\xE4t hanskat.", "I bought those red shoes." "Ostin nuo
  //       punaiset keng\xE4t." (15 gave "n\xE4m\xE4 l\xE4mmin hansikkaita"); the
  //       demonstrative stands in a slot of its own, the adjective agrees
  //       (en-fi.noun.agreement).
  if ((SI > 4).is_true() &&
      GATED(ClassBelow(2) && PluralFlag.value() > 0 &&
                (SourceSlotIs(-4, "those") || SourceSlotIs(-4, "these") || SourceSlotIs(-4, "Those") ||
                 SourceSlotIs(-4, "These")),
            // (Every part must hold: a failed read lets no plural through.)
            "15bw", Tri((ClauseClassSum == 0 && WordClass < 2 && PluralFlag > 0).is_true() &&
                        LCaseIn(Sr(-4), " these those ").is_true() && (Tr(-1) == " ").is_true() &&
                        LCaseIn(Tr(-2), " n\xE4m\xE4 nuo ").is_true() && (AdjectiveBaseIndex + 2 == SI).is_true() &&
                        Contains(Tr(0), " ").is_true()))) {
    // (So the subject that opens the sentence: "These heavy bags are
    // mine." gives "N\xE4m\xE4 painavat laukut ovat minun.", was "n\xE4m\xE4
    // painavia laukkuja".)
    if ((SI == 5).is_true() || WholeSetOfItsVerb(4)) {
      Inflect(TI, 1, 3);
      NoteWholeSet();
      return AppendAndLeave("01");
    }
  }
  // 15d: "I washed the plates and cups." gives "Pesin lautaset ja kupit.": a
  //      plural after "and" or "or" and a whole set is of the same set, the
  //      nominative plural too (15 gave "ja kuppeja").
  // (The joining word is read only where it can be: a failed read held.)
  if ((SI > 4).is_true() &&
      GATED(ClassBelow(2) && PluralFlag.value() > 0 && (SourceSlotIs(-2, "and") || SourceSlotIs(-4, "and") ||
                                                        SourceSlotIs(-2, "or") || SourceSlotIs(-4, "or")),
            "15d", ClauseClassSum == 0 && WordClass < 2 && PluralFlag > 0 && !Contains(Tr(0), " ") &&
                       (InList(Sr(-2), " and or ") || InList(Sr(-4), " and or ")))) {
    int at = 0;
    if (AfterWholeObjectAndAnd(at) && RULE("15d.set", Tri(LastWholeObject().plural))) {
      // (A plural the dictionary gave whole stays: "trousers", "housut".)
      if (!EndsWith(Tr(0), "t").is_true()) Inflect(TI, 1, 3);
      NoteWholeSet();
      return AppendAndLeave("01");
    }
  }
  // 15pw: "We had a party." gives "Meill\xE4 oli juhlat.", "I need a new
  //       ladder." "Tarvitsen uudet tikapuut.": a noun Finnish has only in
  //       the plural, after "a" (and an adjective), is one thing, the
  //       nominative plural (15 gave "juhlia", "uusia tikapuita"); under a
  //       negation the partitive stays.
  if ((SI > 2).is_true() &&
      GATED(ClassBelow(2) && PluralFlag.value() > 0 &&
                (SourceSlotIs(-2, "a") || SourceSlotIs(-2, "an") || SourceSlotIs(-4, "a") || SourceSlotIs(-4, "an")),
            "15pw", Tri((ClauseClassSum == 0 && WordClass < 2 && PluralFlag > 0).is_true() && OnePluralOnlyThing()))) {
    Inflect(TI, 1, 3);
    return AppendAndLeave("01");
  }
  // 15: plural nouns before any clause word: the partitive plural.
  if (GATED(ClassBelow(2) && PluralFlag.value() > 0, "15", ClauseClassSum == 0 && WordClass < 2 && PluralFlag > 0)) {
    Tr(-2) = MatonPartitive(Tr(-2));
    Inflect(TI, 1, 4);
    AdjectiveToPartitivePlural();
    return AppendAndLeave("01");
  }
  // 16: "kanssa he big": a noun.
  if (GATED(ClassIs(5) && CodesEnd("6129"), "16", Tail("6129") && WordClass == 5)) WordClass = 1;
  // 17: "kanssa he talo." -- "he talon kanssa" in one slot.
  if (GATED(SourceMisses(1) || (ClassBelow(3) && CodesEnd("6129")), "17", Tail("6129") && WordClass < 3 && Sr(1) != " ")) {
    Paradigm(1, TI);
    // Only where the joined slot can be written: a word shorter than the
    // form's cut ("onto i x s", the cut left by "i") has no stem, and moving
    // back over the words not joined lost them.
    // (A backslash word in a separator between them stays: JoiningBlank.)
    const Text joined = Tr(-2) + JoiningBlank(Tr(-1)) + FormOf(TI, PluralFlag + 1) + JoiningBlank(Tr(-3)) + Tr(-4);
    if (!joined.bad()) {
      Tr(-4) = joined;
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      return kLeave;
    }
  }
  // 18: "kanssa he talo" going on: the genitive.
  if (GATED(SourceMisses(1) || (ClassBelow(3) && CodesEnd("6129")), "18", Tail("6129") && WordClass < 3 && Sr(1) == " ")) {
    Tr(0) = GenitiveOfCurrent();
    return AppendAndLeave("01");
  }
  // 19: "kanssa he talo kirja." -- one slot.
  if (GATED(SourceMisses(1) || (ClassBelow(3) && CodesEnd("612901")), "19", Tail("612901") && WordClass < 3 && Sr(1) != " ")) {
    Paradigm(1, TI);
    // As in rule 17: only where the joined slot can be written.
    const Text joined = Tr(-4) + JoiningBlank(Tr(-3)) + Tr(-2) + JoiningBlank(Tr(-1)) + FormOf(TI, PluralFlag + 1) +
                        JoiningBlank(Tr(-5)) + Tr(-6);
    if (!joined.bad()) {
      Tr(-6) = joined;
      TI = TI - 6;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 6) + "88";
      return kLeave;
    }
  }
  // 20: a singular noun after an absorbed word is finished.
  if (GATED(ClassBelow(3) && NumIs(PluralFlag, 0) && CodesEnd("88"), "20", Tail("88") && WordClass < 3 && PluralFlag == 0)) {
    // 20a: "Wash your hands before dinner." gives "Pese k\xE4tesi ennen
    //      p\xE4iv\xE4llist\xE4.": a noun right after "before" read as "ennen"
    //      takes the partitive (was "ennen p\xE4iv\xE4llinen").
    if ((TI > 2 && SI > 2).is_true() && LCaseIs(Sr(-2), "before").is_true() &&
        RULE("20a", Tr(-2) == "ennen" && Tr(-1) == " " && !Contains(Tr(0), " ") &&
                        !BeginsWithCapital(CasedSourceWord))) {
      Inflect(TI, 1, 7);
    }
    // 20b: "The boss gave us a day off." gives "Pomo antoi meille
    //      vapaap\xE4iv\xE4n.", "The teacher gave us homework." "Opettaja antoi
    //      meille kotiteht\xE4vi\xE4": the noun after the person a verb of giving
    //      addresses is its object, the genitive after an article, else the
    //      partitive (was "vapaap\xE4iv\xE4", "kotiteht\xE4v\xE4").
    if ((TI > 2 && SI > 4).is_true() && Tr(-1) == " " && !Contains(Tr(0), " ").is_true() &&
        InList(LCase(Mid(Tr(-2), InStrRev(Tr(-2), " ") + 1)), " minulle sinulle h\xE4nelle meille teille heille ")
            .is_true()) {
      int person = 0;
      for (int back = 2; back <= 6 && person == 0 && (SI > back + 2).is_true(); back += 2) {
        if (LCaseIn(S(SI - back), " me you him her us them ").is_true() &&
            enfi::PersonCase(enfi::GovernmentOf(LCase(S(SI - back - 2)))) == enfi::Governed::kAllative)
          person = back;
      }
      bool article = false;
      for (int k = 2; k < person; k += 2) article = article || LCaseIn(S(SI - k), " a an the ").is_true();
      // (Not a plural the dictionary holds whole: "send you the papers" "paperit".)
      if (RULE("20b", person > 0 && !BeginsWithCapital(CasedSourceWord) && !EndsWith(LCase(CasedSourceWord), "s")))
        Inflect(TI, 1, article ? 1 : 7);
    }
    return AppendAndLeave("01");
  }
  // 21: "full of": "of" reads "from", the adjective a ready phrase.
  if (GATED(SourceMisses(2) || (ClassIs(5) && SourceSlotIs(2, "of")), "21", WordClass == 5 && Sr(2) == "of")) {
    Sr(2) = "from";
    WordClass = 8;
  }
  // 22: a subject pronoun before any clause word is finished.
  if (GATED(ClassIs(29) && NumIs(ClauseClassSum, 0), "22", ClauseClassSum == 0 && WordClass == 29)) return AppendAndLeave("29");
  // 23: "they went": the person ending, "he menivät".
  if (GATED(ClassIs(3) && CodesEnd("29"), "23", Tail("29") && WordClass == 3)) {
    AddPersonEnding();
    return kLeave;
  }
  // 24: "is kotimaton" before a verb: "kotimatonta".
  if (GATED(ClassAbove(2) && CodesEnd("9505"), "24", Tail("9505") && WordClass > 2)) {
    if (RULE("24a", InList(Tr(-4), " is am are "))) Tr(-2) = MatonPartitive(Tr(-2));
  }
  // 25: "in New York": a noun before a capitalised word is finished.
  if (GATED(SourceMisses(2) || (ClassBelow(3) && CodesEnd("90")), "25", Tail("90") && WordClass < 3 && BeginsWithCapital(CasedSourceWord) && NextWordCapitalised())) {
    return AppendAndLeave("01");
  }
  // 26: "Helsinki, Finland": capitalised nouns joined with their separator.
  if (GATED(ClassBelow(3) && NumIs(ClauseClassSum, 0) && CodesEnd("01"), "26", Tail("01") && ClauseClassSum == 0 && WordClass < 3 && BeginsWithCapital(CasedSourceWord))) {
    if (RULE("26a", BeginsWithCapital(Tr(-2)))) {
      CapitaliseR(0);
      MergeSeparator();
      return kLeave;
    }
  }
  // 27: "kanssa talo," -- the possessive suffix.
  if (GATED(SourceMisses(1) || (ClassBelow(3) && CodesEnd("61")), "27", Tail("61") && WordClass < 3 && Sr(1) != " ")) {
    AttachPossessiveSuffix(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 28: "kanssa John Smith": a name goes on.
  if (GATED(SourceMisses(2) || (ClassBelow(3) && CodesEnd("61")), "28", Tail("61") && WordClass < 3 && BeginsWithCapital(CasedSourceWord) && NextWordCapitalised())) {
    return AppendAndLeave("01");
  }
  // 29: "John Smith": two capitalised nouns in one slot.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "29", Tail("01") && WordClass < 3 && BeginsWithCapital(CasedSourceWord))) {
    if (RULE("29a", BeginsWithCapital(Tr(-2)))) {
      MergeBlank();
      return kLeave;
    }
  }
  // 30: "in big": the adjective is finished.
  if (GATED(ClassIs(5) && CodesEnd("90"), "30", Tail("90") && WordClass == 5)) return AppendAndLeave("05");
  (void)SI;
  return kGoOn;
}
bool RunSettlingRules() { return PARLENTO_RUN_BLOCK(RunSettlingRulesBody); }

}  // namespace parlento::enfi01
