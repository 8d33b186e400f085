// First stage, possessives, relatives and merges: possessive determiners
// and their suffixes, "että" as the relative "joka"/"jotka", adjectives,
// titles and numerals joined to their nouns, nouns after number words in
// the partitive, coordinated nouns, and verbs handed to the verb phrase.
//
// Reads of the words before the current one that would fail at the
// sentence's first words are nested under the rule's other tests, so that
// a failed read there does not merge or inflect the first word.
#include "rules_en_fi/stage01/stage01.h"

#include "rules_en_fi/number_words.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.possessives"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

const char* const kArticles = " a an the ";

// The character before the last one of w.
Text SecondToLast(const Text& w) { return Mid(w, Len(w) - 1, 1); }

// Rule 19: a doubled word, titles, "he", "these kuka", "jotka voi".
bool RunRule19() {
  Num& TI = TargetIndex;
  // 19a: "talo talo": of a doubled word only the later copy stays; a word
  //      the user repeats after a mark stays ("Woof, woof, woof!" lost one),
  //      and so does a number in digits ("The code is 1 1 2 2." lost a 1)
  //      or a code holding one ("The codes are B12 B12." lost a "B12"),
  //      or any code held whole ("f(x) f(x)" lost one). Two words typed
  //      apart whose translations meet are no slip: both stay ("koira\n
  //      dog" lost the dog's line).
  if (GATED(!TargetAt(-2) || !TargetAt(0) || *TargetAt(-2) == *TargetAt(0), "19a",
            Tr(-2) == Tr(0) && Trim(Tr(-1)) == "" && !FirstIsDigit(Tr(0)) && Tri(!WordHoldsDigit() && !WordHoldsHeld()) &&
                EqualsIgnoringCase(Sr(-2), Sr(0)))) {
    Tr(-2) = "";
  }
  // 19b: "Mr Smith": one slot, a noun.
  if (GATED(SlotInList(-2, {"Mr", "Mrs", "Lord", "herra", "Herra", "Rouva"}), "19b",
            InList(Tr(-2), " Mr Mrs Lord herra Herra Rouva "))) {
    CapitaliseR(0);
    MergeBlank();
    DropCodes();
    WordClass = 1;
    if (RULE("19b1", ClauseClassSum == 0)) return AppendAndLeave("01");
  }
  // 19c: "he" typed as "he" is "hän".
  if (GATED(Misses(0) || SourceIs("he"), "19c", Tr(0) == "he" && CasedSourceWord == "he")) Tr(0) = "h\xE4n";
  // 19d: "those kuka": "jotka".
  if (GATED(Misses(-2) || Misses(0) || (WordIs("kuka") && SlotInList(-2, {"these", "those"})), "19d",
            InList(Tr(-2), " these those ") && Tr(0) == "kuka")) Tr(0) = "jotka";
  // 19e: "jotka voi": "voivat".
  if (GATED(Misses(-2) || Misses(0) || (WordIs("voi") && SlotInList(-2, {"jotka"})), "19e", InList(Tr(-2), " jotka ") && Tr(0) == "voi")) Tr(0) = "voivat";
  (void)TI;
  return kGoOn;
}

}  // namespace

namespace {

// 18lw: the words of a language's study, and the nationalities whose
// language is said in the genitive before them.
const Text kLanguageStudyNouns =
    " grammar lesson lessons class classes teacher teachers course courses dictionary test exam homework ";
struct LanguageRow {
  const char* nationality;
  const char* genitive;
};
constexpr LanguageRow kLanguagesOfNationalities[] = {
    {"ruotsalainen", "ruotsin"},   {"ranskalainen", "ranskan"}, {"saksalainen", "saksan"},
    {"englantilainen", "englannin"}, {"suomalainen", "suomen"}, {"espanjalainen", "espanjan"},
    {"italialainen", "italian"},   {"ven\xE4l\xE4inen", "ven\xE4j\xE4n"}, {"japanilainen", "japanin"},
    {"kiinalainen", "kiinan"},     {"norjalainen", "norjan"},   {"tanskalainen", "tanskan"},
    {"virolainen", "viron"},
};

// The language's genitive for a nationality as looked up, or "".
Text LanguageOfNationality(const Text& word) {
  const Text w = LCase(word);
  for (const LanguageRow& row : kLanguagesOfNationalities) {
    if ((w == row.nationality).is_true()) return row.genitive;
  }
  return "";
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunPossessiveRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "my father's house": the two nouns share one slot.
  if (GATED(CodesEnd("9801") && ClassBelow(3), "1", Tail("9801") && WordClass < 3)) {
    if (RULE("1a", Right(Sr(-2), 2) == "'s")) {
      MergeBlank();
      DropCodes();
    }
  }
  // 2: "will go": "tulla" goes.
  //    (Nested: at the sentence's first word no source word stands before,
  //    and the failed read erased the number that "5-is" put before it.)
  if ((SI > 2).is_true() &&
      GATED(Misses(-2) || SourceMisses(-2) || (SlotIs(-2, "tulla") && SourceSlotIs(-2, "will")), "2",
            TI > 2 && Tr(-2) == "tulla" && Sr(-2) == "will")) {
    Tr(-2) = "";
    SetCodesR(-2, "88");
  }
  // 3: "row about": "riita", and "about" reads "from".
  if (GATED(SourceMisses(2) || LookedUpForm.str() == "row", "3", LookedUpForm == "row" && Sr(2) == "about")) {
    Sr(2) = "from";
    Tr(0) = "riita";
  }
  // 4: "nopeimmin ajettu": the adverb loses its "n", the verb is a participle.
  if (GATED(ClassIs(3) && NumIs(SavedWordClass, 5), "4", TI > 2 && WordClass == 3 && Tense > 0 && SavedWordClass == 5)) {
    if (RULE("4a", Right(Tr(-2), 4) == "stin")) {
      Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 1);
      Tense = 3;
    }
  }
  // 5, 6: an adjective after a postposition counts as a noun.
  if (GATED(ClassIs(5) && CodesEnd("61"), "5", Tail("61") && WordClass == 5)) WordClass = 1;
  if (GATED(ClassIs(5) && CodesEnd("6101"), "6", Tail("6101") && WordClass == 5 && SavedWordClass == 5)) WordClass = 1;
  // 7, 8: "kanssa my friend": the possessive suffix, "ystäväni kanssa".
  if (GATED(CodesEnd("61"), "7", Tail("61"))) {
    AttachPossessiveSuffix(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  if (GATED(CodesEnd("6101"), "8", Tail("6101"))) {
    AttachPossessiveSuffix(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 9: "on" read as "is" at the clause start is the preposition "on".
  if (GATED(Misses(0) || SourceIs("on"), "9", Tr(0) == "is" && CasedSourceWord == "on" && ClauseClassSum == 0)) {
    Tr(0) = "on";
    return AppendAndLeave("90");
  }
  // 10: "houses": the plural the English look-up found.
  if (GATED(EnglishPluralFound.value() > 0, "10", EnglishPluralFound > 0)) {
    PluralFlag = 1;
    EnglishPluralFound = 0;
  }
  // 10a: "Those people are nice." gives "Nuo ihmiset ovat ...": an English
  //      noun plural without its -s, whose Finnish headword is singular,
  //      after a determiner that leaves it whole ("many people" is
  //      "monta ihmistä").
  //      (Nested: at the first word no word stands before.)
  if (CasedSourceWord.size() == 6 && (WordClass < 3 && PluralFlag == 0).is_true() &&
      (LCaseIs(CasedSourceWord, "people")).is_true()) {
    const bool whole =
        (SI == 1).is_true() || LCaseIn(Sr(-2), " these those the my your his her our their ").is_true();
    if (RULE("10a", whole)) PluralFlag = 1;
  }
  // 11: "minun" goes back to "my", for the suffix of the next noun.
  //     (Not where no word follows: "This book is mine." "... on minun.")
  if (GATED(WordInList({"minun", "sinun", "meid\xE4n", "heid\xE4n", "h\xE4nen", "sen"}), "11",
            InList(Tr(0), " minun sinun meid\xE4n heid\xE4n h\xE4nen sen ") && Sr(1) == " ")) {
    Tr(0) = LCase(CasedSourceWord);
    return AppendAndLeave("98");
  }
  // 12: "is a broken": the copula goes, the verb is a participle.
  if (GATED(ClassIs(3) && CodesEnd("95"), "12", Tail("95") && WordClass == 3 && Tense > 0)) {
    if (RULE("12a", InList(Sr(-2), kArticles))) {
      SetCodesR(-2, "88");
      Tense = 3;
    }
  }
  // 13: "in talo running": the preposition goes, the verb is an -ing form.
  if (GATED(ClassIs(3) && CodesEnd("9001"), "13", Tail("9001") && WordClass == 3 && Right(CasedSourceWord, 3) == "ing")) {
    Tr(-4) = "";
    SetCodesR(-4, "8888");
    IngFormFlag = 1;
  }
  // 14, 15: "talo että": "joka", or "jotka" after a plural subject.
  if (GATED(Misses(0) || (CodesEnd("01") && WordIs("ett\xE4")), "14", Tail("01") && Tr(0) == "ett\xE4" && PluralSubject == 0)) Tr(0) = "joka";
  if (GATED(Misses(0) || (CodesEnd("01") && WordIs("ett\xE4")), "15", Tail("01") && Tr(0) == "ett\xE4" && PluralSubject > 0)) Tr(0) = "jotka";
  // 16: "5 houses": "5 taloa" in the number's slot; a mark between them
  //     stays ("1) apples", "2. pears": "1) omenaa", "2. päärynää").
  if (GATED(ClassBelow(3) && CodesEnd("05"), "16", Tail("05") && ClauseClassSum == 0 && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("16a", Val(Tr(-2)) > 0)) {
      Tr(-2) = Tr(-2) + Joint(-1) + Tr(0) + PartitiveVowel(Tr(0));
      TI = TI - 2;
      return kLeave;
    }
  }
  // 17: "joka" and a verb after an absorbed word share a slot.
  if (GATED(ClassIs(3) && CodesEnd("88"), "17", Tail("88") && WordClass == 3)) {
    if (RULE("17a", Tr(-2) == "joka")) {
      Tr(-2) = "joka " + Tr(0);
      TI = TI - 2;
      DropCodes();
      WordClass = 8;
    }
  }
  // 18lw: "Swedish grammar is not easy." gives "Ruotsin kielioppi ei ole
  //       helppo.": a nationality before a word of a language's study is
  //       the language in the genitive (was "Ruotsalainen kielioppi", the
  //       grammar of a Swede).
  if (GATED(Misses(-1) || (ClassIs(1) && CodesEnd("05")), "18lw",
            Tail("05") && WordClass == 1 && Tr(-1) == " " && LCaseIn(Sr(0), kLanguageStudyNouns) &&
                Tri(LanguageOfNationality(Tr(-2)) != ""))) {
    // (In small letters, as a language is: the sentence's first word is
    // capitalised at its end.)
    Tr(-2) = LanguageOfNationality(Tr(-2));
  }
  // 18: "iso talo": the singular noun joins its adjective, a noun slot.
  //     Only across a blank: a mark between them stays ("(big), the dog").
  if (GATED(Misses(-1) || (ClassIs(1) && CodesEnd("05")), "18",
            Tail("05") && ClauseClassSum == 0 && WordClass == 1 && PluralFlag == 0 && Tr(-1) == " ")) {
    // 18a: a noun in "'s" and its adjective are both the genitive, the
    //      owner of the noun after them: "The old man's car is red." gives
    //      "Vanhan miehen auto on punainen.", "every child's right"
    //      "jokaisen lapsen oikeus" (were "Vanha mies auto", "joka lapsi").
    if ((TI > 2).is_true() && RULE("18a", G(0) > 0 && Right(Sr(0), 2) == "'s" && Sr(1) == " ")) {
      Inflect(TI, 1, 1);
      if ((Tr(-2) == "joka").is_true()) {
        Tr(-2) = "jokaisen";
      } else {
        Inflect(TI - 2, 1, 1);
      }
      MergeBlank();
      SetCodesR(0, "01");
      SetTagR(0, "g1");
      return kLeave;
    }
    MergeBlank();
    SetCodesR(0, "01");
    return kLeave;
  }
  // 19: doubled words, titles and a few pronouns.
  if (GATED(TI.value() > 2, "19", TI > 2)) {
    if (RunRule19()) return kLeave;
  }
  // 20: "olevan" before a past verb is "is"; "a broken" is a participle.
  if (GATED(ClassIs(3) && Tense.value() > 0, "20", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("20a", Tr(-2) == "olevan")) {
      Tr(-2) = "is";
      SetCodesR(-2, "95");
    }
    // (Not where the article is a phrase's own, inside the words the verb
    // took: "The police stopped the car." gives "Poliisi pys\xE4ytti auton.",
    // the row "stop # car"; 20b read the phrase's "the" as an article before
    // the verb: "Poliisi pys\xE4ytetty auton".)
    if (!Contains(DictionaryHeadword, " # ").is_true() && RULE("20b", LCaseIn(Sr(-2), kArticles))) Tense = 3;
  }
  // 21: "in red house": the adjective counts as a noun.
  if (GATED(ClassBelow(3) && CodesEnd("9005"), "21", Tail("9005") && WordClass < 3)) SetCodesR(-2, "01");
  // 22: "with" is the postposition "kanssa".
  if (GATED(WordIs("with"), "22", Tr(0) == "with")) {
    Tr(0) = "kanssa";
    WordClass = 61;
  }
  // 23: "charge with": "syyttää".
  if (GATED(SourceMisses(2) || WordIs("veloittaa"), "23", Tr(0) == "veloittaa" && InList(Sr(2), " with "))) Tr(0) = "syytt\xE4\xE4";
  // 24h: "I have many friends." gives "Minulla on monta yst\xE4v\xE4\xE4.":
  //      after "monta" the noun takes the partitive singular, as after a
  //      number (it gave "monta yst\xE4vi\xE4", "monta ihminen"); so after
  //      "montako" of "how many" ("Montako lasta ...?", was "lapset"), and
  //      after the "monta" of "several" ("Odotin monta tuntia.").
  //      (Nested under its guard: at the first word the reads before it
  //      fail and the joined test would hold.)
  if ((TI > 2 && SI > 2).is_true() &&
      GATED(ClassBelow(3) && (SourceSlotIs(-2, "many") || SourceSlotIs(-2, "Many") || SourceSlotIs(-2, "several") ||
                              SourceSlotIs(-2, "Several")),
            "24h",
            WordClass < 3 && (Tr(-2) == "monta" || LCaseIs(Tr(-2), "montako")) && Tr(-1) == " " &&
                !Contains(Tr(0), " "))) {
    Paradigm(1, TI);
    if (FormTable(7) != "") {
      Tr(0) = FormOf(TI, 7);
      return AppendAndLeave("01");
    }
  }
  // 24: "two cats": "kaksi kissaa" -- the noun takes the partitive singular.
  if (GATED(ClassBelow(3) && PluralFlag.value() > 0, "24", ClauseClassSum == 0 && TI > 2 && WordClass < 3 && PluralFlag > 0)) {
    // 24b: the partitive of the noun's paradigm where it has one: "kaksi
    //      sisarta", "kolme vuotta", "kaksi kättä" (the vowel alone gave
    //      "vuosia", "käsia"). Before 24a, which would take "vuosi".
    //      The numeral is read in lower case: "Two dogs came." gives "Kaksi
    //      koiraa", never "Kaksi koirat".
    // 24d: a slot of more than one word is a group the dictionary gave
    //      whole, numeral and all ("two pairs" is "kaksi paria"): left as
    //      it is (24b gave "kaksi pariaa").
    if (RULE("24d", Contains(Tr(0), " ") && LCaseIn(Sr(-2), NumberWords))) return AppendAndLeave("01");
    // 24j: "forty euros" gives "nelj\xE4kymment\xE4 euroa", "twenty-five
    //      people" "kaksikymment\xE4viisi ihmist\xE4": the numbers the word
    //      list does not hold ("fourty" is its spelling) and the numbers of
    //      two words joined by a hyphen count as numbers (were
    //      "nelj\xE4kymment\xF6j\xE4 euroja").
    if ((SI > 2).is_true() && !LCaseIn(Sr(-2), NumberWords).is_true() && !Contains(Tr(0), " ").is_true() &&
        RULE("24j", Tri(enfi::SpelledNumberOfOurOwn(LCase(Sr(-2)).str())))) {
      Paradigm(1, TI);
      if (FormTable(7) != "") {
        Tr(0) = FormOf(TI, 7);
        return AppendAndLeave("01");
      }
    }
    if (RULE("24b", LCaseIn(Sr(-2), NumberWords) && !LCaseIs(Sr(-2), "one"))) {
      Paradigm(1, TI);
      if (RULE("24c", FormTable(7) != "")) {
        Tr(0) = FormOf(TI, 7);
        return AppendAndLeave("01");
      }
    }
    // 24e: "We have two big dogs." gives "Meillä on kaksi isoa koiraa.":
    //      an adjective between the number and the noun takes the
    //      partitive singular too (the noun gave "kaksi isoja koiria").
    if ((AdjectiveBaseIndex > 0 && AdjectiveBaseIndex + 2 == SI && SI > 4 && TI > 2).is_true() &&
        RULE("24e", (LCaseIn(Sr(-4), NumberWords) || LCaseIs(Sr(-4), "many")) && !LCaseIs(Sr(-4), "one") && Tr(-1) == " " &&
                        Tr(-2) == AdjectiveBaseForm)) {
      Paradigm(1, TI);
      if (RULE("24f", FormTable(7) != "")) {
        Tr(0) = FormOf(TI, 7);
        Paradigm(1, TI - 2);
        if (FormTable(7) != "") Tr(-2) = Stem(TI - 2) + FormTable(7);
        return AppendAndLeave("01");
      }
    }
    if (RULE("24a", LCaseIn(Sr(-2), NumberWords) && !CharIn(SecondToLast(Tr(0)), "aeiou\xE4\xF6"))) {
      Tr(0) = Tr(0) + PartitiveVowel(Tr(0));
      return AppendAndLeave("01");
    }
  }
  // 25: "big houses": adjective and noun in one slot, across a blank only
  //     (as rule 18).
  if (GATED(Misses(-1) || (ClassBelow(3) && CodesEnd("05")), "25", Tail("05") && ClauseClassSum == 0 && WordClass < 3 && Tr(-1) == " ")) {
    if (RULE("25a", BeginsWithCapital(CasedSourceWord))) CapitaliseR(0);
    MergeBlank();
    DropCodes();
    if (RULE("25c", PluralFlag == 0)) WordClass = 5;
  }
  // 26: "in house big X": the adjective joins the noun, the word its slot.
  if (GATED(CodesEnd("900105"), "26", Tail("900105"))) {
    Tr(-4) = Tr(-4) + " " + Tr(-2);
    Tr(-2) = Tr(0);
    TI = TI - 2;
    DropCodes();
  }
  // 27: a capitalised source word keeps its capital.
  //     (Guarded: not a language looked up with its "in", "Kirje on
  //     ruotsiksi.", was "Ruotsiksi".)
  if (RULE("27", BeginsWithCapital(Sr(0)) && TI > 1) &&
      !LanguageWithIn())
    CapitaliseR(0);
  // 28: "kissa ja koira": one slot; a mark between them stays ("See (cat)
  //     and dog." keeps its bracket).
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("0188")), "28", Tail("0188") && WordClass < 3 && G(0) == 0 && PluralFlag == 0)) {
    if (RULE("28a", InList(Tr(-2), " ja tai "))) {
      // 28b: "I have milk and bread." gives "Minulla on maitoa ja leipää.":
      //      a bare noun after "and" and a mass object in the partitive is
      //      partitive too (was "maitoa ja leipä").
      if ((PartitiveMassIndex > 0 && PartitiveMassIndex + 4 == SI).is_true() &&
          RULE("28b", LCaseIn(Sr(-2), " and or ") && !BeginsWithCapital(CasedSourceWord) && !Contains(Tr(0), " "))) {
        Inflect(TI, 1, 7);
        PartitiveMassIndex = SI;
      }
      // 28d: "We need eggs and milk." gives "Tarvitsemme munia ja maitoa.":
      //      a bare noun after "and" and a plural object in the partitive is
      //      partitive too (was "munia ja maito", "Osta munia ja voi.").
      if (!(PartitiveMassIndex == SI).is_true() &&
          RULE("28d", LCaseIn(Sr(-2), " and or ") && !BeginsWithCapital(CasedSourceWord) && !Contains(Tr(0), " ") &&
                          EndsWith(LCase(Sr(-4)), "s") && !Contains(Tr(-4), " ") &&
                          InList(Right(Tr(-4), 2), " ia i\xE4 ja j\xE4 ta t\xE4 "))) {
        Inflect(TI, 1, 7);
        PartitiveMassIndex = SI;
      }
      // 28e: "between the house and the shed" gives "talon ja vajan
      //      v\xE4liss\xE4": the two things "v\xE4lill\xE4" stands before (names
      //      22a) take the genitive, "v\xE4liss\xE4" after them (was "v\xE4lill\xE4
      //      talo ja vaja"); a noun with its owner's suffix is its own
      //      genitive ("\xE4itini ja isäni v\xE4liss\xE4").
      if ((TI > 6 && SI > 8).is_true() && (Tr(-6) == "v\xE4lill\xE4" && Tr(-2) == "ja").is_true() &&
          RULE("28e", !Contains(Tr(-4), " ") && !Contains(Tr(0), " ") &&
                          Val(Tr(0)) == 0 && Val(Tr(-4)) == 0)) {
        static const Text kOwners = " my your our his her their ";
        if (!LCaseIn(Sr(-2), kOwners).is_true()) Inflect(TI, 1, 1);
        bool owned_first = false;
        for (int k = 6; k <= 12; k += 2) {
          if (LCaseIs(Sr(-k), "between").is_true()) break;
          if (LCaseIn(Sr(-k), kOwners).is_true()) owned_first = true;
        }
        if (!owned_first) Inflect(TI - 4, 1, 1);
        Tr(-4) = Tr(-4) + " ja " + Tr(0) + " v\xE4liss\xE4";
        Tr(-6) = "";
        Tr(-2) = "";
        Tr(0) = "";
        TI = TI - 4;
        DropCodes();
        return kLeave;
      }
      // 28c: "We bought a car and a house." gives "Ostimme auton ja
      //      talon.": a noun after "and" and a whole object in the
      //      genitive is the next whole object, in the genitive too (was
      //      "auton ja talo").
      int at = 0;
      if (!(PartitiveMassIndex == SI).is_true() && AfterWholeObjectAndAnd(at) &&
          RULE("28c", EndsWith(Tr(-4), "n") && !Contains(Tr(0), " ") && !EndsWith(CasedSourceWord, "'s"))) {
        Inflect(TI, 1, 1);
        LastWholeObject().source = SI;
      }
      Tr(-4) = Tr(-4) + Joint(-3) + Tr(-2) + Joint(-1) + Tr(0);
      TI = TI - 4;
      DropCodes();
      return kLeave;
    }
  }
  // 29: "kanssa talo ja": "ja" joins the noun.
  if (GATED(Misses(0) || (CodesEnd("6101") && WordInList({"ja", "tai"})), "29", Tail("6101") && InList(Tr(0), " ja tai "))) {
    MergeBlank();
    return kLeave;
  }
  // 30: "kanssa talo" before a verb: the postposition follows its noun.
  if (GATED(CodesEnd("6101"), "30", Tail("6101") && WordClass > 2 && WordClass != 91)) {
    Text before;
    before = Tr(-2);
    Tr(-2) = Tr(-4);
    Tr(-4) = before;
    SetCodesR(-4, "8888");
  }
  // 31: "ohi" (past) at a clause end is "menneisyys".
  if (GATED(SourceMisses(1) || WordIs("ohi"), "31", Tr(0) == "ohi" && Sr(1) != " ")) Tr(0) = "menneisyys";
  // 32: "kärpänen" (fly) after a noun is the verb "lentaa".
  if (GATED(Misses(0) || (CodesEnd("01") && WordIs("k\xE4rp\xE4nen")), "32", Tail("01") && Tr(0) == "k\xE4rp\xE4nen")) {
    Tr(0) = "lentaa";
    WordClass = 3;
  }
  // 33: "talo of red": the adjective counts as a noun.
  if (GATED(ClassIs(5) && CodesEnd("0191"), "33", Tail("0191") && WordClass == 5)) WordClass = 1;
  // 34: "in talo on": the pair before is absorbed, the preposition finished.
  if (GATED(ClassIs(90) && CodesEnd("9001"), "34", Tail("9001") && WordClass == 90)) {
    SetCodesR(-4, "8888");
    return AppendAndLeave("90");
  }
  // 35: "John's book of": the noun is finished before "of".
  if (GATED(SourceMisses(2) || (ClassBelow(3) && CodesEnd("01") && SourceSlotIs(2, "of")), "35",
            Tail("01") && WordClass < 3 && Sr(2) == "of")) {
    if (RULE("35a", Right(Sr(-2), 2) == "'s")) return AppendAndLeave("01");
  }
  // 36: a verb goes to the verb phrase.
  if (GATED(ClassIs(3), "36", WordClass == 3)) {
    BuildFinnishVerbPhrase();
    if (WordDoneFlag > 0) return kLeave;
  }
  // 37: "in John's": a genitive after a preposition, "Johnin ".
  if (GATED(Misses(0) || CodesEnd("90"), "37", Tail("90") && G(0) > 0)) {
    Inflect(TI, 1, 1);
    Tr(0) = Tr(0) + " ";
    return AppendAndLeave("01");
  }
  (void)SI;
  return kGoOn;
}
bool RunPossessiveRules() { return PARLENTO_RUN_BLOCK(RunPossessiveRulesBody); }

}  // namespace parlento::enfi01
