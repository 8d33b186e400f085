// Fourth stage, seventh block: "are not" split into its two slots,
// pronouns fitted to a female subject, verb readings of particular
// glosses, single glosses set right, time phrases with "kello", "asti"
// and "vuoden", numerals with the nouns after them, possessive suffixes,
// participle clauses, and the genitive slot kept for the third stage.
#include "rules_fi_en/stage04/stage04.h"

#include "core/rule_rows.h"
#include "engine/procedures.h"
#include "english/genitive_phrases.h"

#define PARLENTO_RULE_GROUP "fi-en.stage04.negation-split"

namespace parlento::stage04 {
namespace {

// Glosses read as another word of another class.
struct Regloss {
  const char* name;
  const char* gloss;
  const char* becomes;
  int word_class;
};
constexpr Regloss kReglosses[] = {
    {"20", "adults", "adult", 1},  // "aikuiset": plural through the flag
    {"23", "sees", "see", 3},      // "näkevät": "see"
};
const core::RowSites kReglossSites(PARLENTO_RULE_GROUP, kReglosses);

void ReglossRow(std::size_t i) {
  if (kReglossSites.FireGated(i, WordIs(kReglosses[i].gloss), [&]() -> Tri { return Tr(0) == kReglosses[i].gloss; })) {
    Tr(0) = kReglosses[i].becomes;
    WordClass = kReglosses[i].word_class;
    PluralFlag = 1;
  }
}

// 1 to 14: the negation split, pronouns, verb readings, fractions.
// The current word's owner's suffix is that of the owner's own word before
// it, a first or second person: "minun kirjani", "sinun autosi", "meid\xE4n
// talomme", "teid\xE4n koiranne" (the suffix left its English word pending).
bool SuffixOfTheOwnerBefore() {
  static constexpr const char* kOwners[][3] = {
      {"minun", "ni", "my"}, {"sinun", "si", "your"}, {"meid\xE4n", "mme", "our"}, {"teid\xE4n", "nne", "your"}};
  if ((TargetIndex < 3).is_true() || SourceIndex.bad() || SourceIndex.Int() < 3) return false;
  const Text owner = LCase(S(SourceIndex - 2));
  const Text word = LCase(TypedSourceWord);
  if (owner.bad() || word.bad()) return false;
  // (Not before a word in a local case, which the later rules join to the
  // owner's phrase: "Mik\xE4 on sinun lempiaineesi koulussa?" -- "your
  // favourite subject at school".)
  const Text next = LCase(S(SourceIndex + 2));
  if (!next.bad() && InList(Right(next, 3), " ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 lle ").is_true()) return false;
  for (const auto& row : kOwners) {
    if (owner.str() == row[0] && word.str().size() > std::char_traits<char>::length(row[1]) + 2 &&
        word.str().ends_with(row[1]) && (PendingWord == row[2]).is_true())
      return true;
  }
  return false;
}

PARLENTO_BLOCK_TWICE
bool NegationPronounsVerbsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "eivät" glossed "are not": "are" and "not" in two slots.
  if (GATED(slots.WordIs("are not"), "1", Tr(0) == "are not")) {
    Tr(0) = "are";
    Tr(1) = " ";
    Tr(2) = "not";
    TI = TI + 2;
    AppendCode("95");
    AppendCode("78");
    return kLeave;
  }
  // 2: " he " with a female subject: " she ".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "her"), "2", Contains(Tr(0), " he ") && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " he ", " she ");
  // 3: after a noun the previous class is that of a noun.
  if (GATED(CodesEnd("01"), "3", CodesEndWith("01"))) PreviousWordClass = 1;
  // 4: "Poika lisää": "adds", at the end "is adding".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("more"), "4", TI > 2 && Tr(0) == "more" && Sr(0) == "lis\xE4\xE4")) {
    if (GATED(NumBelow(PreviousWordClass, 3) && TextIs(PreviousPendingWord, ""), "4a", PreviousWordClass < 3 && SourceIndex + 1 >= SourceTokenCount && PreviousPendingWord == "")) {
      Tr(0) = "is adding";
      return AppendAndLeave("03");
    }
    if (GATED(NumBelow(PreviousWordClass, 3) && TextIs(PreviousPendingWord, ""), "4b", PreviousWordClass < 3 && PreviousPendingWord == "")) {
      Tr(0) = "adds";
      return AppendAndLeave("03");
    }
  }
  // 5: "juokseva" after a noun: a present participle.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || (PendingIs("") && slots.WordEnds("ing"))), "5", TI > 2 && PendingWord == "" && G(0) == 0 && WordClass == 5 &&
                                        EndsInOneOf(TypedSourceWord, " va v\xE4 ", 2) && EndsWith(Tr(0), "ing"))) {
    if (RULE("5a", CodesEndWith("01") || Contains(Tr(-2), " of "))) {
      if (RULE("5b", Right(Sr(-2), 1) != "t")) {
        SetCodeR(-2, "01");
        return FinishTagged("05", "va");
      }
    }
  }
  // 6: "kesti" in the perfect: "lasted".
  if (GATED(slots.WordIs("last") && (slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2))), "6", Tr(0) == "last" && WordClass == 3 && Tense == 2)) {
    Tr(0) = "lasted";
    return FinishTagged("03", "pp");
  }
  // 7: " his " with a female subject: " her ".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "her"), "7", Contains(Tr(0), " his ") && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " his ", " her ");
  // 8: "his" after a prepositional noun goes.
  if (GATED(slots.WordBegins("his ") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && TextIsNot(PreviousPendingWord, ""))), "8", BeginsWith(Tr(0), "his ") && PreviousWordClass < 3 && PreviousPendingWord != "")) {
    Tr(0) = Mid(Tr(0), 5);
    WordClass = 1;
  }
  // 9: "puolet": a fraction is a finished noun.
  if (GATED(slots.Misses(0) || (PendingIs("") && SlotInFoldedList(0, {"quarter", "half", "third"})), "9",
            PendingWord == "" && G(0) == 0 && LCaseIn(Tr(0), " quarter half third "))) {
    return AppendAndLeave("01");
  }
  // 10: the genitive slot the third stage compares is forgotten.
  if (RULE("10", WordClass > 2 || (G(0) == 0 && PendingWord != ""))) GenitiveTagIndex = 0;
  // 11: "fuss": "fussed".
  if (GATED(slots.WordBegins("fuss "), "11", BeginsWith(Tr(0), "fuss "))) Tr(0) = WithLeading(Tr(0), "fuss ", "fussed ");
  // 12: "was" after a plural noun: "were".
  if (GATED(slots.WordIs("was") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && NumAbove(PluralSubject, 0))), "12", Tr(0) == "was" && PreviousWordClass < 3 && PluralSubject > 0)) Tr(0) = "were";
  // 13: "kerro": "tell" is a verb.
  if (GATED(slots.WordIs("tell") && (slots.Misses(0) || TextIs(TypedSourceWord, "kerro")), "13", Tr(0) == "tell" && TypedSourceWord == "kerro")) WordClass = 3;
  // 14: a gloss in " by" is a finished participle.
  if (GATED(slots.WordEnds(" by"), "14", EndsWith(Tr(0), " by"))) return FinishTagged("03", "pp");
  return kGoOn;
}
bool NegationPronounsVerbs() { return PARLENTO_RUN_BLOCK(NegationPronounsVerbsBody); }

// 15 to 25: single glosses.
PARLENTO_BLOCK_TWICE
bool SingleGlossesBody() {
  const SlotBounds slots;
  // 15: "eivät ole": "that not" (only reached by an "are not" that a rule
  // of this block made after the split).
  if (GATED(slots.WordIs("are not") && (slots.Misses(0) || TextIs(TypedSourceWord, "eiv\xE4t ole")), "15", Tr(0) == "are not" && TypedSourceWord == "eiv\xE4t ole")) {
    Tr(0) = "that not";
    WordClass = 8;
  }
  // 16: "edestä," at the end of a phrase: "in total".
  if (GATED(slots.SourceMisses(1) || (slots.WordIs("in front of") && (slots.Misses(0) || TextIs(TypedSourceWord, "edest\xE4"))), "16", Tr(0) == "in front of" && TypedSourceWord == "edest\xE4" && Sr(1) != " ")) {
    Tr(0) = "in total";
    WordClass = 8;
  }
  // 17: "vasemmalla": "on the left" is finished.
  if (GATED(slots.WordIs("on the left"), "17", Tr(0) == "on the left")) return AppendAndLeave("88");
  // 18: "tekevät": "make", never taken for its look-up form again.
  if (GATED(slots.WordIs("makes"), "18", Tr(0) == "makes")) {
    Tr(0) = "make";
    WordClass = 3;
    PluralFlag = 1;
    LookedUpForm = "xxx";
  }
  // 19: "Oikeus" opening a sentence: "court".
  if (GATED(slots.WordIs("right"), "19", Tr(0) == "right" && TargetIndex == 1)) Tr(0) = "court";
  // 20: "aikuiset": "adult", plural through the flag.
  GATE(slots.WordIs(kReglosses[0].gloss)) ReglossRow(0);
  // 21: "Varkaus" is a town.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("theft"), "21", Tr(0) == "theft" && BeginsWith(Sr(0), "Varkau"))) {
    WordClass = 2;
    Tr(0) = "Varkaus";
  }
  // 22: "Kela" opening a sentence.
  if (GATED(slots.WordIs("coil"), "22", Tr(0) == "coil" && TargetIndex == 1)) Tr(0) = "Kela";
  // 23: "näkevät": "see", plural through the flag.
  GATE(slots.WordIs(kReglosses[1].gloss)) ReglossRow(1);
  // 24: "alan" as a word of its own: "trade".
  if (GATED(slots.WordEnds(" alan"), "24", EndsWith(Tr(0), " alan"))) {
    Tr(0) = WithoutTrailing(Tr(0), " alan") + " trade";
    G(0) = 1;
  }
  // 25: "kuollut": "has died".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("dead"), "25", Tr(0) == "dead" && Sr(0) == "kuollut")) {
    Tr(0) = "has died";
    WordClass = 3;
    return FinishTagged("03", "pp");
  }
  return kGoOn;
}
bool SingleGlosses() { return PARLENTO_RUN_BLOCK(SingleGlossesBody); }

// 26 to 37: time phrases, numerals and nouns, possessive suffixes.
PARLENTO_BLOCK_TWICE
bool TimesNumeralsPossessivesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 26: "kello kahteen asti": "up to two".
  if (GATED(slots.SourceMisses(2) || slots.WordBegins("At "), "26", SI > 2 && BeginsWith(Tr(0), "At ") && Sr(2) == "asti")) {
    if (GATED(enfi::SourceSlotIs(-2, "kello"), "26a", Sr(-2) == "kello")) {
      Tr(0) = WithLeading(Tr(0), "At ", "up to ");
      SI = SI + 2;
    }
  }
  // 27: "they" after "to be": "them".
  if (GATED(slots.WordIs("they"), "27", TI > 2 && Tr(0) == "they")) {
    if (RULE("27a", BeginsWith(Tr(-2), "to be "))) Tr(0) = "them";
  }
  // 28: "is coming" before a verb as typed: "will come".
  if (Is(WordClass, 3) && GATED(slots.SourceMisses(0) || ClassIs(3), "28", TI > 2 && WordClass == 3 && Sr(0) == LookedUpForm)) {
    if (GATED(enfi::SlotIs(-2, "is coming"), "28a", Tr(-2) == "is coming")) Tr(-2) = "will come";
  }
  // 29: a noun after "noun, past verb, modifier" before a genitive.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("010305")), "29", CodesEndWith("010305") && WordClass < 3 && G(0) > 0)) {
    if (RULE("29a", TagsR(-6, 4) == "  pt")) SetCodeR(-4, "88");
  }
  // 30: "vuosia 2010 asti": "until the year 2010".
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || slots.SourceMisses(4) || slots.WordIs("for years"), "30", Tr(0) == "for years" && EndsInDigitStrictly(Sr(2)) && Sr(4) == "asti")) {
    Tr(0) = "until the year " + Sr(2);
    SI = SI + 4;
  }
  // 31: "sodan aikaan": "at the time of the war".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("at the time")), "31", CodesEndWith("01") && Tr(0) == "at the time")) {
    if (RULE("31a", tagR(-2) == "g1")) {
      StepBackWith("at the time of the " + Tr(-2));
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  if (CodesEndWith("05").is_true()) {
    // 32: "3 alusta": "3 vessels".
    if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("from the beginning")), "32", CodesEndWith("05") && Tr(0) == "from the beginning")) {
      if (RULE("32a", Val(Sr(-2)) > 0)) {
        PluralFlag = 1;
        WordClass = 1;
        Tr(0) = "vessel";
      }
    }
    // 33: "5 henkeä": "5 people".
    if (GATED(slots.Misses(0) || (CodesEnd("05") && (slots.WordHolds(" ") || slots.WordIn({"person", "resident"}))), "33", CodesEndWith("05") && InList(Tr(0), " person resident "))) {
      if (RULE("33a", Val(Sr(-2)) > 0)) {
        PluralFlag = 1;
        MakeSForm();
        MergeIntoPrevious();
        SetCodeR(0, "01");
        return kLeave;
      }
    }
  }
  // 34: "hänen autonsa": "his car".
  // 34a: not a postposition whose English names the person ("Istuin hänen
  //      viereensä." I sat next to him): the genitive gives way to it
  //      later, as after "vieressään".
  // 34w: so "minun veljeni", "meid\xE4n naapurimme": the first and second
  //      persons' own word and suffix are one owner: "Meid\xE4n naapurimme
  //      koira haukkuu." gives "Our neighbour's dog barks" (was "Our dog
  //      neighbour"), "Minun veljeni auto" "My brother's car".
  const bool third_person = GATED(CodesEnd("98"), "34", CodesEndWith("98") && EndsInOneOf(TypedSourceWord, " nsa ns\xE4 ", 3));
  if (third_person || (CodesEndWith("98").is_true() && RULE("34w", Tri(SuffixOfTheOwnerBefore())))) {
    const bool person_named =
        (WordClass == 9).is_true() &&
        RULE("34a", Tri((TI > 2).is_true() && !T(TI - 2).get().bad() && !T(TI).get().bad() &&
                        NamesOwnersPerson(T(TI - 2).get().str(), T(TI).get().str())));
    if (!person_named) {
      ApplySourceCapitalisation();
      MergeIntoPrevious();
      PendingWord = "";
      G(0) = G(2);
      DropCodes();
      return AppendAndLeave("01");
    }
  }
  // 35: "Rahaa ei ole" read as "is nothing": "there is no".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || PendingIs("")), "35", WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    if (GATED(enfi::SlotIs(-2, "is nothing"), "35a", Tr(-2) == "is nothing")) Tr(-2) = "there is no";
  }
  // 36: "kolme taloa": "three houses".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("05"))), "36", CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("36a", tagR(-2) == "Nu")) {
      PluralFlag = 1;
      MakeSForm();
      MergeIntoPrevious();
      SetCodeR(0, "01");
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 37: "to have left" is finished.
  if (GATED(slots.WordIs("to have left"), "37", Tr(0) == "to have left")) return AppendAndLeave("88");
  return kGoOn;
}
bool TimesNumeralsPossessives() { return PARLENTO_RUN_BLOCK(TimesNumeralsPossessivesBody); }

// Hands the word to the participle clause builder; true when it finished it.
bool ParticipleClauseDone() {
  BuildParticipleClause(WordDoneFlag);
  return WordDoneFlag.value() > 0;
}

// 38 to 46: participle clauses, the genitive slot, "vuoden 2010",
// "after", merges into a genitive.
PARLENTO_BLOCK_TWICE
bool ParticiplesAndGenitiveMergesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  if (Below(WordClass, 3) && PendingWord.str().empty()) {
    // 38: "kaupungissa rakennettu talo": a participle clause.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0103")), "38", CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
      if (RULE("38a", TagsR(-4, 4) == "prpp") && ParticipleClauseDone()) return kLeave;
      if (RULE("38b", TagsR(-4, 4) == "g1pp" && EndsWith(Tr(-2), " by")) && ParticipleClauseDone()) return kLeave;
    }
    // 39: the same with a modifier before the noun.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("010305")), "39", CodesEndWith("010305") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
      if (RULE("39a", TagsR(-6, 4) == "prpp") && ParticipleClauseDone()) return kLeave;
      if (RULE("39b", TagsR(-6, 4) == "g1pp" && EndsWith(Tr(-4), " by")) && ParticipleClauseDone()) return kLeave;
    }
  }
  // 40: "teki uuden talon": the genitive slot the third stage compares.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("0305")), "40", CodesEndWith("0305") && WordClass < 3 && G(0) > 0)) {
    if (RULE("40a", tagR(-2) == "g1")) GenitiveTagIndex = TI - 2;
  }
  // 41: "vuoden 2010": "year 2010".
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || TextIs(TypedSourceWord, "vuoden"), "41", TypedSourceWord == "vuoden" && Sr(1) == " " && EndsInDigitStrictly(Sr(2)))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 42: "Kaupungissa oli rakennettu talo": a participle clause.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (TextIs(ClassHistory, "019503") && PendingIs(""))), "42", ClassHistory == "019503" && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("42a", Mid(TargetTags, 1, 6) == "pr  pp") && ParticipleClauseDone()) return kLeave;
  }
  // 43: "kello viiden jälkeen": "after at five o clock". (As written the
  // rule looks for " o' clock", which the clock times never write.)
  if (GATED(slots.WordIs("after"), "43", TI > 2 && Tr(0) == "after")) {
    if (RULE("43a", EndsWith(Tr(-2), " o clock") || EndsWith(Tr(-2), " o' clock"))) {
      StepBackWith("after " + Tr(-2));
      return kLeave;
    }
  }
  // 44: a noun before a comma and a verb is absorbed.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && CodesEnd("01"), "44", CodesEndWith("01") && WordClass == 3)) {
    if (RULE("44a", Sr(-1) != " ")) SetCodeR(-2, "88");
  }
  // 45: "talon 5": the number joins the genitive.
  if (GATED(CodesEnd("01"), "45", CodesEndWith("01") && LastIsDigit(TypedSourceWord))) {
    if (RULE("45a", tagR(-2) == "g1")) {
      MergeIntoPrevious();
      return kLeave;
    }
  }
  // 46: "Matin and" + "Liisan": one slot.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")), "46", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("46a", tagR(-2) == "g1" && EndsWith(Tr(-2), " and"))) {
      MergeIntoPrevious();
      DropCodes();
    }
  }
  return kGoOn;
}
bool ParticiplesAndGenitiveMerges() { return PARLENTO_RUN_BLOCK(ParticiplesAndGenitiveMergesBody); }

}  // namespace

bool NegationPronounsNumeralsParticiples() {
  if (NegationPronounsVerbs()) return kLeave;
  if (SingleGlosses()) return kLeave;
  if (TimesNumeralsPossessives()) return kLeave;
  return ParticiplesAndGenitiveMerges();
}

}  // namespace parlento::stage04
