// Sixth stage, third block: noun phrases that the Finnish word order left
// in pieces (a postposition after its genitive, a modifier before its
// noun, nouns joined by "and" or "or", a number after its genitive noun),
// participle constructions handed to the clause builder, and auxiliaries
// and agreement repaired.
#include "core/word_list.h"
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.noun_phrases"

namespace parlento::stage06 {

namespace {
// Finnish words read as "last", "next" or "second" before which English
// writes no article: "viime kesä" last summer, "ensi viikko" next week,
// "toiset naiset" some women.
constexpr const char* kNoArticleOrdinals = " viime ensi toiset "_cp;
// The words that open a second clause before its subject.
constexpr const char* kClauseWords = " kun kunnes koska ett\xE4 mutta jos vaikka joten ja ennen kuin jotta ";
// Adjectives of quantity or choice that take no article before their noun.
constexpr const char* kQuantityAdjectives =
    " every each many several few much some any no another other such whole all both last next same own only "
    "certain different various a an the this that these those whose who what which how one two three four five "
    "six seven eight nine ten hundred thousand my your his her its our their ";
// A noun of a quality, a state or a field, said in general ("Moderni tiede",
// "modern science"; "kova kilpailu", "hard competition"): by its English
// ending.
bool AbstractNoun(const Text& noun) {
  if (noun.bad()) return false;
  const std::string& w = noun.str();
  for (std::string_view end : WORDS("ness", "ity", "ism", "ence", "ance", "ion", "ment", "ship", "hood", "dom", "ics",
                               "science", "sex", "life", "love", "fact", "thing", "work", "news", "time")) {
    if (w.size() > end.size() && w.compare(w.size() - end.size(), end.size(), end) == 0) return true;
    if (w == end) return true;
  }
  return false;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool NounPhraseJoinsAgreementBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text aux;

  // 1: "talon" + "edessä": "in front of the house", absorbed.
  if (Is(WordClass, 81) && Given(CodesEndWith("010301")) &&
      GATED(slots.Misses(-2) || (CodesEnd("010301") && ClassIs(81)), "1", CodesEndWith("010301") && WordClass == 81 && tagR(-2) == "g1")) {
    Tr(-2) = Tr(0) + " the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    SetTagR(0, "  ");
    G(0) = 0;
    return kLeave;
  }
  if (Below(WordClass, 3) && Given(CodesEndWith("0103")) &&
      GATED(slots.Misses(0) || (CodesEnd("0103") && ClassBelow(3) && PendingIs("")), "2", CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    // 2: noun, verb, noun: the participle clause builder may finish it.
    if (ClauseBuilt()) return kLeave;
  }
  // 3: "iso" + "talo": "big house", a noun; after a numeral, plural.
  if (Below(WordClass, 3) && Given(CodesEndWith("05")) &&
      GATED(slots.Misses(0) || (CodesEnd("05") && ClassBelow(3) && PendingIs("")), "3", CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(tagR(-2) == "Nu")) PluralFlag = 1;
    // 3a: an ordinal or a superlative and its noun opening the sentence pick
    //     one out: "Toinen kirja on parempi." -- "The second book is
    //     better.", "Viimeinen juna lähtee kymmeneltä." -- "The last train";
    //     a time word keeps none ("Viime kesä": "Last summer"), as does a
    //     phrase alone ("Paras ystävä!": "Best friend!").
    const bool known = GATED(NumIs(TI, 3) && TextIs(ClassHistory, "05"), "3a",
                             TI == 3 && ClassHistory == "05" && Tri(IsOrdinalWord(Tr(-2).get())) &&
                                 TakesPlaceArticle(Tr(0)) && SavedWordClass != 2 &&
                                 !LCaseIn(Sr(-2), kNoArticleOrdinals) && BeginsWithSmall(Sr(2)) && Sr(2) != UCase(Sr(2)));
    // 3b: a plain adjective and a singular count noun opening a sentence
    //     that goes on are the known one too: "Vanha talo on kaunis." --
    //     "The old house is beautiful.", "Iso koira haukkuu." -- "The big
    //     dog barks."; a quantity or a time word keeps none ("Jokainen
    //     lapsi", "Ensi viikko"), as does a mass noun ("Kylmä vesi").
    const bool opens = !known && GATED(NumIs(TI, 3) && TextIs(ClassHistory, "05"), "3b",
                                       TI == 3 && ClassHistory == "05" && IsBareCountNoun(Tr(0)) &&
                                           !LCaseIn(Sr(-2), kNoArticleOrdinals) &&
                                           !Contains(Tr(-2), " ") && !LCaseIn(Tr(-2), kQuantityAdjectives) && !AbstractNoun(Tr(0)) &&
                                           !(EndsWith(Sr(-2), "t") && EndsWith(Sr(0), "t")) &&
                                           BeginsWithSmall(Sr(2)) && Sr(2) != UCase(Sr(2)) && Sr(1) == " ");
    // 3c: so do an ordinal or a superlative and its noun opening a second
    //     clause as its subject: "Odotin, kunnes viimeinen juna tuli." --
    //     "until the last train came" (was "until last train").
    const bool second = !known && !opens && (TI > 4).is_true() && (SI > 4).is_true() &&
                        GATED(NumAbove(TI, 4), "3c",
                              Tri(LCaseIn(Sr(-4), kClauseWords).is_true() && IsOrdinalWord(Tr(-2).get()) &&
                                  TakesPlaceArticle(Tr(0)) && (SavedWordClass != 2).is_true() &&
                                  !LCaseIn(Sr(-2), kNoArticleOrdinals).is_true() && BeginsWithSmall(Sr(0)).is_true() &&
                                  verb_forms::IsFinite(LCase(Sr(2)).str())));
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) MakeSForm();
    MergeIntoPrevious();
    if (known || opens || second) Tr(0) = "the " + LCase(Left(Tr(0), 1)) + Mid(Tr(0), 2);
    SetCodeR(0, "01");
    SetTagR(0, "  ");
    return kLeave;
  }
  // 4: prepositional noun, verb, noun, noun: the last two join and the
  // clause builder may finish them.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("010301"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("010301") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("4", TagsFrom(-6, "pr    "))) {
    Capitalise();
    JoinBack();
    DropCodes();
    if (ClauseBuilt()) return kLeave;
  }
  // 5: "kissa" + "ja" + "koira": "cat and dog" in one slot.
  if (Below(WordClass, 3) && Given(CodesEndWith("0188")) &&
      RULE("5", CodesEndWith("0188") && WordClass < 3 && PendingWord == "" && G(0) == 0 && InList(Tr(-2), " and or ") &&
                    TagsFrom(-4, "    "))) {
    Capitalise();
    Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  if (Above(TI, 2)) {
    // 6: "jotka" + "was": "were".
    if (Is(WordClass, 3) && Given(SourceIndex > 2) &&
        GATED(slots.SourceMisses(-2) || (ClassIs(3) && PendingIs("was")), "6", WordClass == 3 && LowerIs(Sr(-2), "jotka") && PendingWord == "was"))
      PendingWord = "were";
    // 7: "he do" before a verb: the "do" goes.
    if (Is(WordClass, 3) && GATED(slots.Misses(-2) || ClassIs(3), "7", WordClass == 3 && EndsWith(Tr(-2), " do"))) Tr(-2) = Replace(Tr(-2), " do", "");
    // 8: "is" + "still": "is still" in one slot.
    if (GATED(slots.Misses(-2) || slots.Misses(0) || slots.WordIs("still"), "8", BeginsWith(Tr(-2), "is ") && Tr(0) == "still")) {
      Tr(-2) = Replace(Tr(-2), "is ", "is still ");
      TI = TI - 2;
      return kLeave;
    }
  }
  // 9: "would be" two words back before a perfect: "would have".
  if (Is(WordClass, 3) && Given(TI > 4) &&
      GATED(slots.Misses(-4) || ClassIs(3), "9", TI > 4 && WordClass == 3 && Tense > 1 && EndsWith(Tr(-4), " be"))) {
    Tr(-4) = Replace(Tr(-4), " be", " have");
  }
  // 10: a verb after "... be" is a perfect. The slot before is read only
  // past the first word, or a sentence's first verb would become a perfect.
  if (Is(WordClass, 3) && Above(TI, 2) && Given(TI > 2) &&
      GATED(slots.Misses(-2) || ClassIs(3), "10", TI > 2 && WordClass == 3 && Tense == 0 && EndsWith(Tr(-2), " be"))) {
    Tense = 2;
  }
  // 11: a noun before punctuation after noun and verb: the clause builder.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || slots.SourceMisses(1) || PendingIs("")), "11", WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) != " " &&
                                            (CodesEndWith("0103") || CodesEndWith("010305")))) {
    if (ClauseBuilt()) return kLeave;
  }
  // 12: a capitalised previous word is no plural subject.
  if (Given(SI > 3) && RULE("12", SI > 3 && PluralSubject > 0 && BeginsWithCapital(Sr(-2)))) PluralSubject = 0;
  // 13: "ilmaista" after a verb: "free".
  if (Given(CodesEndWith("03")) && GATED(TextIs(TypedSourceWord, "ilmaista"), "13", CodesEndWith("03") && TypedSourceWord == "ilmaista")) {
    Tr(0) = "free";
    WordClass = 5;
  }
  // 14: "kissat" + "is sleeping": "are sleeping".
  if (Given(CodesEndWith("01")) && GATED(WordBegins("is "), "14", CodesEndWith("01") && BeginsWith(Tr(0), "is ") && PluralSubject > 0)) {
    Tr(0) = Replace(Tr(0), "is ", "are ");
  }
  // 15: "minua on petetty": "is betrayed" ("are" after "meitä").
  if (Is(WordClass, 3) && Given(CodesEndWith("29")) &&
      GATED(slots.Misses(0) || (CodesEnd("29") && ClassIs(3) && PendingIs("")), "15", CodesEndWith("29") && WordClass == 3 && Tense == 2 && G(0) == 0 && PendingWord == "")) {
    aux = Choose(InList(Sr(-2), " sinua minua meit\xE4 heit\xE4 "), "are", "is");
    MakePastForm();
    Tr(0) = aux + " " + Tr(0);
    return FinishTagged("03", "pp");
  }
  // 16: "to have" after a past verb: absorbed.
  if (Given(CodesEndWith("03")) &&
      GATED(WordBegins("to have "), "16", CodesEndWith("03") && PreviousTense > 0 && BeginsWith(Tr(0), "to have "))) {
    return AppendAndLeave("88");
  }
  // 17: "maalattu" + "talossa": the participle before is a verb, "pp".
  if (Below(WordClass, 3) && Given(CodesEndWith("05")) && Given(SourceIndex > 2) &&
      RULE("17", CodesEndWith("05") && WordClass < 3 && PendingWord != "" && EndsInOneOf(Sr(-2), " ttu tty ", 3))) {
    SetCodeR(-2, "03");
    SetTagR(-2, "pp");
  }
  // 18: "talon" + "iso" with a preposition: one slot, the word in hand.
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("01"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("01") && WordClass == 5 && PendingWord != "") &&
      RULE("18", tagR(-2) == "g1")) {
    MergeIntoPrevious();
    DropCodes();
  }
  // 19: "and" before a genitive: the "and" phrase is a genitive too.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (CodesEnd("01") && ClassBelow(3)), "19", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && EndsWith(Tr(-2), " and"))) {
    SetTagR(-2, "g1");
  }
  // 20: "swimming" + "oppia": "to learn".
  if (Is(WordClass, 3) && Given(CodesEndWith("03")) &&
      GATED(slots.Misses(-2) || (CodesEnd("03") && ClassIs(3)), "20", CodesEndWith("03") && WordClass == 3 && LookedUpForm == TypedSourceWord && EndsWith(Tr(-2), "ing"))) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 21: "koti- ja" : "home and", "ja" taken in.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || (CodesEnd("01") && ClassBelow(3)), "21", CodesEndWith("01") && WordClass < 3 && Sr(1) == "- " && Sr(2) == "ja")) {
    Tr(0) = Tr(0) + " and";
    SI = SI + 2;
    return AppendAndLeave("01");
  }
  // 22: "talon" + "5": "house 5".
  if (Is(WordClass, 5) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (CodesEnd("01") && ClassIs(5) && PendingIs("")), "22", CodesEndWith("01") && WordClass == 5 && Val(Tr(0)) > 0 && PendingWord == "" && G(0) == 0 &&
                     tagR(-2) == "g1")) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 23: "already" before a genitive modifier.
  if (Is(WordClass, 5) && Given(TI > 2) && GATED(Misses(0) || enfi::SlotIs(-2, "already"), "23", TI > 2 && WordClass == 5 && G(0) > 0 && Tr(-2) == "already")) {
    return FinishTagged("05", "g1");
  }
  // 24: "to be a teacher" + "to be a doctor": one slot.
  if (Is(WordClass, 9) && Given(TI > 2) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (slots.WordBegins("to be ") && ClassIs(9)), "24", TI > 2 && WordClass == 9 && BeginsWith(Tr(0), "to be ") && BeginsWith(Tr(-2), "to be "))) {
    StripArticleAndToBe();
    MergeIntoPrevious();
    return kLeave;
  }
  return kGoOn;
}
bool NounPhraseJoinsAgreement() { return PARLENTO_RUN_BLOCK(NounPhraseJoinsAgreementBody); }

}  // namespace parlento::stage06
