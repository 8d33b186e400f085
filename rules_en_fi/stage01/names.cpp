// First stage, names, word classes, numerals and noun compounds: classes
// settled by the target word, capitalised words joined into names, the
// next source word rewritten or passed over, codes around postpositions,
// genitives of "'s", nouns after numerals in the partitive, and a noun
// joined to the noun before it.
#include "rules_en_fi/stage01/stage01.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.names"

namespace parlento::enfi01 {


namespace {

// The second of two nouns opens the sentence, bare or after "the"
// ("Kitchen chairs are cheap.", "The kitchen windows are open."), or stands
// after "the" where its verb takes the whole set.
bool PluralOfTwoNounsWholeSet() {
  const Num& SI = SourceIndex;
  if ((SI == 3).is_true()) return true;
  if (!LCaseIs(Sr(-4), "the").is_true()) return false;
  return (SI == 5).is_true() || KnownWholeSet(4);
}

}  // namespace

using ::parlento::fi_en::CheckGates;

namespace {

// 13a: the subject pronouns that can end their clause, in Finnish.
// and their copula in the present and the past.
struct SubjectPronounRow {
  const char* english;
  const char* finnish;
  const char* present;
  const char* past;
};
constexpr SubjectPronounRow kClauseEndSubjects[] = {
    {"she", "h\xE4n", "on", "oli"},         {"he", "h\xE4n", "on", "oli"},
    {"they", "he", "ovat", "olivat"},      {"we", "me", "olemme", "olimme"},
    {"i", "min\xE4", "olen", "olin"},
};

struct ClassRow {
  core::RuleSite& site;
  int kind;  // 0: T(TI) equals `text`, 1: ends with it, 2: is in PostpositionList
  const char* text;
  int word_class;
};

// Table A: classes by the target word; rows 1-3 run at rule 9, 4-8 at 23.
ClassRow kClassesFirst[] = {
    {PARLENTO_SITE("9.1"), 0, "ehtojen mukaisesti", 61},
    {PARLENTO_SITE("9.2"), 0, "ei ole", 8},
    {PARLENTO_SITE("9.3"), 1, " ollut", 95},
};
ClassRow kClassesLater[] = {
    {PARLENTO_SITE("23.4"), 2, "", 61},    {PARLENTO_SITE("23.5"), 0, "sattuessa", 61},
    {PARLENTO_SITE("23.6"), 0, "I", 29},   {PARLENTO_SITE("23.7"), 0, "one", 5},
    {PARLENTO_SITE("23.8"), 0, "of", 91},
    // "along the river" is "jokea pitkin": a postposition of the partitive.
    {PARLENTO_SITE("23.9"), 0, "pitkin", 61},
};

// The language nouns of the dictionary's nationality words.
const Text kLanguages =
    " french german japanese chinese spanish italian swedish russian english finnish korean portuguese dutch"
    " norwegian danish greek arabic polish turkish hebrew latin esperanto ";

// Weekdays and months, which Finnish writes in lower case.
const Text kDaysAndMonths =
    " monday tuesday wednesday thursday friday saturday sunday january february march april may june july"
    " august september october november december ";

void RunClassRows(ClassRow* rows, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    ClassRow& row = rows[i];
    static core::ListGate postpositions;
    const bool open = row.kind == 0   ? WordIs(row.text)
                      : row.kind == 1 ? WordEnds(row.text)
                                      : postpositions.MayHoldWord(PostpositionList);
    const bool fired = core::FireGated(row.site, open, [&] {
      return row.kind == 0   ? (Tr(0) == row.text)
             : row.kind == 1 ? (Right(Tr(0), 6) == row.text)
                             : InList(Tr(0), PostpositionList);
    });
    if (fired) WordClass = row.word_class;
  }
}

struct PartitiveRow {
  core::RuleSite& site;
  const char* ending;
  const char* form;
  int cut;
};

// Table B: the partitive after a numeral by the noun's ending; a later
// matching row wins. "kaksi taloa", "kolme puuta".
PartitiveRow kNumeralPartitives[] = {
    {PARLENTO_SITE("27.1"), "a", "a", 0},       {PARLENTO_SITE("27.2"), "\xE4", "\xE4", 0},
    {PARLENTO_SITE("27.3"), "o", "a", 0},       {PARLENTO_SITE("27.4"), "\xF6", "\xE4", 0},
    {PARLENTO_SITE("27.5"), "uu", "ta", 1},     {PARLENTO_SITE("27.6"), "yy", "t\xE4", 1},
    {PARLENTO_SITE("27.7"), "uus", "ta", 1},    {PARLENTO_SITE("27.8"), "yys", "t\xE4", 1},
};

// Rule 19: up to four words of the slot begin with a capital.
void CapitaliseWords() {
  CapitaliseR(0);
  Num p;
  p = 0;
  for (int n = 0; n < 3; ++n) {
    p = InStr(p + 1, Tr(0), " ");
    if (!(p > 0)) return;
    CapitaliseSlotAt(TargetIndex, p + 1);
  }
}

// "to" and a noun before a verb change places: "to talo" gives "talo to".
void SwapTo() {
  Tr(-4) = Tr(-2);
  Tr(-2) = "to";
  SetCodesR(-4, "0590");
}

}  // namespace

bool LanguageWithIn() {
  return (SourceIndex > 2 && LCaseIs(Sr(-2), "in") && EndsWith(Tr(0), "ksi")).is_true();
}

bool LanguageNoun() {
  // Only a test that holds counts, so a word that is no noun is none
  // without the list search.
  if (!ClassBelow(3)) return false;
  // (Each part made only where the one before holds: the whole is true
  // only where every part is.)
  return (WordClass < 3).is_true() && LCaseIn(Sr(0), kLanguages).is_true() && (!Contains(Tr(0), " ")).is_true();
}

PARLENTO_BLOCK_TWICE
bool RunNameRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "in talo ja": "ja" joins the noun with its separator.
  if (GATED(Misses(0) || (CodesEnd("9001") && WordIs("ja")), "1", Tail("9001") && Tr(0) == "ja")) {
    Tr(-2) = Tr(-2) + Tr(-1) + "ja";
    TI = TI - 2;
    return kLeave;
  }
  // 2: "easy to talo do": "talo to do".
  if (GATED(ClassIs(3) && NumIs(PreviousWordClass, 5) && CodesEnd("9001"), "2",
            Tail("9001") && WordClass == 3 && PreviousWordClass == 5)) {
    if (RULE("2a", Tr(-4) == "to")) SwapTo();
  }
  // 3: "to helposti do": the same before an adverb in "sesti".
  if (GATED(ClassIs(3) && CodesEnd("9001"), "3", Tail("9001") && WordClass == 3)) {
    if (RULE("3a", EndsWith(Tr(-2), "sesti") && Tr(-4) == "to")) SwapTo();
  }
  // 4: "talo Helsinki": a capitalised noun joins the noun before.
  if (GATED(ClassBelow(3) && NumIs(ClauseClassSum, 0) && CodesEnd("01"), "4", Tail("01") && ClauseClassSum == 0 && WordClass < 3)) {
    // 4b: beside a name copied as typed ("John Smith"), a capitalised word
    //     is the rest of the name, as typed: not the noun it also is
    //     ("John Seppä"). (Only a slot of this word alone: one that took
    //     the words after it keeps them, "1sz y2nd 1sz y2nd"; so does
    //     one that the words before it joined, the word still as typed at
    //     its end: "1ÿ9 1ÿ9/I/I" lost its "1ÿ9/".)
    if (RULE("4b", BeginsWithCapital(CasedSourceWord) && Tr(-2) == Sr(-2) && BeginsWithCapital(Tr(-2)) &&
                       !Contains(Tr(0), " ") &&
                       !(Len(Tr(0)) > Len(CasedSourceWord) &&
                         LCase(Right(Tr(0), Len(CasedSourceWord))) == LCase(CasedSourceWord)))) {
      Tr(0) = CasedSourceWord;
      MergeBlank();
      return kLeave;
    }
    if (RULE("4a", BeginsWithCapital(CasedSourceWord))) {
      CapitaliseR(0);
      MergeBlank();
      return kLeave;
    }
  }
  // 5: "question over": "from".
  if (GATED(Misses(0) || SourceMisses(2) || (WordInList({"kysymys"}) && SourceSlotIs(2, "over")), "5",
            InList(Tr(0), " kysymys ") && Sr(2) == "over")) Sr(2) = "from";
  // 6: "houses" looked up as "house": plural.
  if (GATED(ClassBelow(3) && (CasedSourceWord.str().ends_with('s') || CasedSourceWord.str().ends_with('S')), "6",
            LCase(CasedSourceWord) == LookedUpForm + "s" && WordClass < 3)) PluralFlag = 1;
  // 7: "sisältämässä" at the clause start: "mukaan".
  if (GATED(WordIs("sis\xE4lt\xE4m\xE4ss\xE4"), "7", Tr(0) == "sis\xE4lt\xE4m\xE4ss\xE4" && ClauseClassSum == 0)) {
    Tr(0) = "mukaan";
    WordClass = 8;
    return AppendAndLeave("88");
  }
  // 8: "worry about": "from".
  if (GATED(SourceMisses(2) || WordIs("huoli"), "8", Tr(0) == "huoli" && Sr(2) == "about")) Sr(2) = "from";
  // 9: classes by the target word.
  RunClassRows(kClassesFirst, std::size(kClassesFirst));
  // 10: "will" next gets no word of its own.
  //     (Only across a plain blank: a separator that holds a backslash word
  //     or a mark is the user's and stays: "over\0What will" lost "\0What".)
  if (GATED(SourceSlotIs(2, "will"), "10", Sr(2) == "will" && Sr(1) == " ")) SI = SI + 2;
  // 11: "missä" in a statement is "jossa".
  if (GATED(LastSourceMisses() || WordIs("miss\xE4"), "11", Tr(0) == "miss\xE4" && S(SourceTokenCount) != "?" && TI > 2)) Tr(0) = "jossa";
  // 12: "said that": "that" is passed over.
  if (GATED(SourceMisses(2) || (ClassIs(3) && SourceSlotIs(2, "that")), "12", Sr(2) == "that" && WordClass == 3)) SI = SI + 2;
  // 13a: "Where is she?" gives "Missä hän on?": a subject pronoun that ends
  //      its clause has no verb after it to take it: its Finnish form, and
  //      after a question word's copula it goes before the copula.
  if (GATED(ClassIs(29), "13a", WordClass == 29 && !enfi::SourceSlotIs(1, " "))) {
    for (const SubjectPronounRow& row : kClauseEndSubjects) {
      if (!(LCaseIs(Sr(0), row.english)).is_true()) continue;
      Tr(0) = row.finnish;
      // (The copula is still the English word here.)
      if ((TI > 4 && SI > 4).is_true() && LCaseIn(Sr(-4), " where when why how who what ").is_true() &&
          InList(Tr(-2), " is are was were ").is_true() && (Tr(-2) == LCase(Sr(-2))).is_true()) {
        Tr(0) = InList(Tr(-2), " was were ").is_true() ? row.past : row.present;
        Tr(-2) = row.finnish;
      }
      break;
    }
    // 13b: "Where were you?" gives "Miss\xE4 sin\xE4 olit?": "you" after a question
    //      word's copula is its subject (elsewhere at a clause's end it is as
    //      often the object, "I saw you", and is left to the rules after).
    //      (The read four words back is nested under its guard: failing at
    //      a sentence's second word it made "Am I?" "Sin\xE4 olet?".)
    if ((TI > 4 && SI > 4).is_true() &&
        RULE("13b", LCaseIs(Sr(0), "you") && LCaseIn(Sr(-4), " where when why how who what ") &&
                        InList(Tr(-2), " is are was were ") && Tr(-2) == LCase(Sr(-2)))) {
      Tr(0) = InList(Tr(-2), " was were ").is_true() ? "olit" : "olet";
      Tr(-2) = "sin\xE4";
    }
  }
  // 13: a subject pronoun is finished.
  if (GATED(ClassIs(29), "13", WordClass == 29)) return AppendAndLeave("29");
  // 14: a postposition before punctuation is absorbed.
  if (GATED(CodesEnd("61"), "14", Tail("61"))) {
    if (RULE("14a", Sr(-1) != " ")) SetCodesR(-2, "88");
  }
  // 15: a sentence that began with a postposition: lower case.
  if (GATED(ClassHistory.str() == "61", "15", ClassHistory == "61")) Tr(-2) = LCase(Tr(-2));
  // 16: "pieni" before a past verb: "vähän".
  if (GATED(ClassIs(3) && CodesEnd("05"), "16", Tail("05") && WordClass == 3 && Tense > 0)) {
    if (RULE("16a", Tr(-2) == "pieni")) Tr(-2) = "v\xE4h\xE4n";
  }
  // 17, 18: "in John's big": the word joins the genitive before it.
  if (GATED(ClassIs(5) && CodesEnd("9001"), "17", Tail("9001") && WordClass == 5)) {
    if (RULE("17a", EndsWith(Sr(-2), "'s"))) {
      MergeBlank();
      DropCodes();
      WordClass = 1;
    }
  }
  if (GATED(ClassBelow(3) && CodesEnd("01"), "18", Tail("01") && WordClass < 3)) {
    // (And a plural owner's "boys'": "Poikien huone".)
    if (RULE("18a", EndsWith(Sr(-2), "'s") || (Sr(-1) == "' " && tagR(-2) == "g1"))) {
      if ((Tr(-1) == "' ").is_true()) Tr(-1) = " ";
      MergeBlank();
      DropCodes();
      WordClass = 1;
    }
  }
  // 19: "New York City": every word of the slot begins with a capital.
  if (RULE("19", BeginsWithCapital(CasedSourceWord) && TI > 2 && WordClass < 3)) CapitaliseWords();
  // 20: "in house." at the sentence end: the case.
  if (GATED(ClassBelow(3) && CodesEnd("9001"), "20", Tail("9001") && WordClass < 3 && SI + 1 >= SourceTokenCount)) {
    const bool done_before = (WordDoneFlag > 0).is_true();
    InflectFinnishNounPhrase();
    PluralFlag = 0;
    // 20w: a word the case rules finished (its code written, or joined to
    //      the noun before it) is done: the rules after it moved it on to
    //      the slot after its code and wrote it twice ("by a s s t9." gave
    //      "S t9:ll\xE4 s t9:ll\xE4.").
    if (RULE("20w", Tri(!done_before) && WordDoneFlag > 0)) return kLeave;
  }
  // 21: a capitalised source word keeps its capital.
  // (Guarded as possessives 27: a language looked up with its "in" stays
  // in small letters, "ruotsiksi".)
  if (GATED(SourceCapital(0), "21", BeginsWithCapital(Sr(0)) && TI > 2) && !LanguageWithIn()) CapitaliseR(0);
  // 21a: a language, a weekday or a month does not: "We speak Finnish."
  //      gives "suomea", never "Suomi" (the country), "on Monday"
  //      "maanantaina".
  if (RULE("21a", (TI > 2).is_true() && (LanguageNoun() || LCaseIn(Sr(0), kDaysAndMonths).is_true())))
    Tr(0) = LCase(Tr(0));
  // 22: after an absorbed word the previous code stays absorbed.
  if (GATED(CodesEnd("88"), "22", Tail("88"))) SetCodesR(-2, "88");
  // 22a: "between" two things joined by "and" is "v\xE4lill\xE4" before them: the
  //      postposition "v\xE4liss\xE4" follows one genitive only ("between the
  //      bank and the post office" gave "pankin v\xE4liss\xE4 ja posti", "between
  //      -1 and 1" "1 -v\xE4liss\xE4 ja 1").
  if (GATED(WordIs("v\xE4liss\xE4"), "22a", Tr(0) == "v\xE4liss\xE4" && LCaseIs(Sr(0), "between") && Tri([] {
                for (int k = 2; k <= 10; k += 2) {
                  const SlotRef<Text> w = S(SourceIndex + k);
                  const SlotRef<Text> gap = S(SourceIndex + k - 1);
                  if (!w.ok() || w.get().bad() || !gap.ok() || gap.get().bad()) return false;
                  if (gap.get().str().find_first_of(",.;:!?") != std::string::npos) return false;
                  if (w.get().str() == "and") return true;
                }
                return false;
              }()))) {
    Tr(0) = "v\xE4lill\xE4";
  }
  // 22b: "along" that ends its clause goes along: "He brought his dog
  //      along." gives "... koiransa mukaan" (the postposition "pitkin" of
  //      "along the river" has no noun here).
  if (GATED(SourceMisses(1) || WordIs("pitkin"), "22b", Tr(0) == "pitkin" && LCaseIs(Sr(0), "along") && Sr(1) != " ")) {
    Tr(0) = "mukaan";
    WordClass = 8;
  }
  // 22w: "Half of the guests left early." gives "Puolet vieraista l\xE4htiv\xE4t
  //       aikaisin.", "I ate half of the cake." "S\xF6in puolet kakusta.":
  //       half of a set or a thing is "puolet" (was "Puoli vieraista",
  //       "puolta kakusta"); "half an hour" stays "puoli tuntia".
  if (GATED(WordInList({"puoli", "Puoli", "puolta"}), "22w",
            InList(Tr(0), " puoli Puoli puolta ") && LCaseIs(Sr(0), "half") && Sr(1) == " " &&
                (BeginsWith(Sr(2), "from") || LCaseIs(Sr(2), "of")))) {
    Tr(0) = BeginsWithCapital(Tr(0)).is_true() ? Text("Puolet") : Text("puolet");
  }
  // 23: classes by the target word.
  RunClassRows(kClassesLater, std::size(kClassesLater));
  // 24: "get to the": "to".
  if (GATED(SourceMisses(2) || WordIs("p\xE4\xE4st\xE4"), "24", Tr(0) == "p\xE4\xE4st\xE4" && Sr(2) == "the")) Sr(2) = "to";
  // 25: where the adjective stood.
  if (GATED(ClassIs(5), "25", WordClass == 5)) AdjectiveSourceIndex = SI;
  // 26: "cats like": "kuin".
  if (GATED(Misses(0) || SourceMisses(0) || (CodesEnd("01") && WordIs("pit\xE4\xE4")), "26",
            Tail("01") && Tr(0) == "pit\xE4\xE4" && Sr(0) == "like")) {
    if (RULE("26a", tagR(-2) == "pl")) {
      Tr(0) = "kuin";
      WordClass = 8;
    }
  }
  // 27: "kaksi talo": "kaksi taloa".
  if (GATED(PluralFlag.value() > 0 && CodesEnd("05"), "27", Tail("05") && ClauseClassSum == 0 && PluralFlag > 0)) {
    if (RULE("27a", tagR(-2) == "Nu")) {
      Paradigm(1, TI);
      for (PartitiveRow& row : kNumeralPartitives) {
        if (core::Fire(row.site, EndsWith(Tr(0), row.ending))) {
          FormTable(4) = row.form;
          FormCut = row.cut;
        }
      }
      Tr(0) = FormOf(TI, 4);
      AppendCode("01");
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 28, 29: "kanssa my big friend": the possessive suffix.
  if (GATED(CodesEnd("619805"), "28", Tail("619805"))) {
    AttachPossessiveSuffix(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  if (GATED(CodesEnd("619801"), "29", Tail("619801"))) {
    AttachPossessiveSuffix(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 30: "my big": the adjective in the genitive.
  if (GATED(ClassIs(5) && CodesEnd("98"), "30", Tail("98") && WordClass == 5)) {
    Inflect(TI, 1, PluralFlag + 1);
    return AppendAndLeave("01");
  }
  // 31: "Johnin talo": the noun after a genitive joins it.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "31", Tail("01") && WordClass < 3)) {
    if (RULE("31a", Tr(-1) == " " && tagR(-2) == "g1")) {
      Paradigm(1, TI);
      Tr(-2) = Tr(-2) + " " + FormOf(TI, PluralFlag + 1);
      TI = TI - 2;
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 32: "he was taken": "häntä vietiin".
  if (GATED(ClassIs(3) && CodesEnd("2995"), "32", Tail("2995") && WordClass == 3 && Tense > 0)) {
    if (RULE("32a", InList(Tr(-2), " was were oli olivat "))) {
      MakePartitiveObjectPronoun();
      return kLeave;
    }
  }
  // 33: "kissa ruoka": a noun joins the noun before, "kissanruoka"; never
  //     across a comma, which makes a list ("a, b, c" gave "a, bin, c"),
  //     nor onto a person given or asked, in the allative or the ablative
  //     ("Give the boy a book." gives "Anna pojalle kirja.", was "pojallen
  //     kirja").
  if (GATED(ClassBelow(3) && NumIs(ClauseClassSum, 0) && CodesEnd("01"), "33",
            Tail("01") && ClauseClassSum == 0 && WordClass < 3 && !Contains(Tr(-1), ",") &&
                // (Nested: a failed read before the first word must not make
                // the test hold.)
                Tri(!(EndsWith(Tr(-2), "lle") || EndsWith(Tr(-2), "lta") || EndsWith(Tr(-2), "lt\xE4")).is_true()))) {
    if (RULE("33a", BeginsWithCapital(CasedSourceWord))) CapitaliseR(0);
    // (33b leaves an adjective before the noun to agree with it: "Buy red
    //  apples." gave "Osta punaistan omenoita".)
    if (!(AdjectiveBaseIndex > 0 && AdjectiveBaseIndex + 2 == SI).is_true() &&
        RULE("33b", tagR(-2) == "  " && !EndsWith(Tr(-2), "n")))
      Inflect(TI - 2, 1, 1);
    // 33d: "I saw the big dogs." gives "Minä näin isot koirat.": after "the"
    //      and an adjective the whole set, the nominative plural, as 15a in
    //      settling (33c gave "ison koiria").
    if (RULE("33d", PluralFlag > 0 && AdjectiveBefore() && KnownWholeSet(4))) {
      Inflect(TI, 1, 3);
    } else if ((SI > 4).is_true() && RULE("33f", PluralFlag > 0 && LCaseIn(Sr(-2), " these those ") &&
                                                     Tri(WholeSetOfItsVerb(2) && !NegationBefore(2, 10)))) {
      // 33f: "Take these bags." gives "Ota n\xE4m\xE4 laukut.": "these" and
      //      "those" name the whole set, the nominative plural (33c gave
      //      "n\xE4it\xE4 laukkuja"); under a negation or after a verb of the
      //      partitive, the partitive stays ("En ota n\xE4it\xE4 laukkuja").
      Inflect(TI, 1, 3);
    } else if (!(AdjectiveBaseIndex > 0 && AdjectiveBaseIndex + 2 == SI).is_true() &&
               RULE("33u", PluralFlag > 0 && Tri(PluralOfTwoNounsWholeSet()))) {
      // 33u: "The kitchen windows are open." gives "Keitti\xF6n ikkunat ovat
      //      auki.", "I washed the kitchen windows." "Pesin keitti\xF6n
      //      ikkunat.": two nouns that open the sentence, or after "the" on
      //      the terms of 33d, are the whole set, the nominative plural (33c
      //      gave "keitti\xF6n ikkunoita", and the subject's verb then made it
      //      "ikkunoidat"). The slot both go into is marked plural, so that
      //      the subject's verb leaves it as it is.
      Inflect(TI, 1, 3);
      SetTagR(-2, "pl");
    } else if (RULE("33pw", PluralFlag > 0 && Tri(OnePluralOnlyThing()))) {
      // 33pw: "I need a new ladder." gives "Tarvitsen uudet tikapuut.": a
      //       noun Finnish has only in the plural after "a" is one thing,
      //       the nominative plural (33c gave "uusia tikapuita").
      Inflect(TI, 1, 3);
    } else if (RULE("33c", PluralFlag > 0)) {
      Inflect(TI, 1, 4);
    } else if ((AdjectiveBaseIndex > 0 && AdjectiveBaseIndex + 2 == SI).is_true() &&
               RULE("33e", Tri(IsPartitiveOfAdjective(Tr(-2))))) {
      // 33e: "I don't eat fresh bread." gives "En sy\xF6 tuoretta leip\xE4\xE4.":
      //      a singular noun after its adjective in the partitive takes the
      //      partitive too (was "tuoretta leip\xE4").
      Inflect(TI, 1, 7);
    }
    MergeSeparator();
    WordDoneFlag = 1;
    return kLeave;
  }
  return kGoOn;
}
bool RunNameRules() { return PARLENTO_RUN_BLOCK(RunNameRulesBody); }

}  // namespace parlento::enfi01
