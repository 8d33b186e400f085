// Side block, first rules: an object-case pronoun before an impersonal verb
// as the subject with "am"/"is"/"are" ("minua väsytti": "i am" ...), verbs
// at the start of a sentence in the simple past, articles before nouns, the
// subject's possessive from the noun ("man": "his"), " of" after "osa",
// hyphenated coordinations and participles joined with their nouns, a
// participle attribute rebuilt as a "which" clause, the perfect's
// auxiliaries ("is" and "do" before a perfect become "has"), a missing
// "has"/"have", "has not been" after a negation, and the base form after
// "can".
#include "rules_fi_en/pronoun_subject/pronoun_subject.h"
#include "rules_fi_en/list_parts.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.side.pronouns"

namespace parlento::pronoun_subject {
namespace {

// 1 to 6: the Finnish object-case pronoun and the English subject with its
// form of "to be".
struct ObjectPronounRow {
  core::RuleSite site;
  const char* pronoun;
  const char* subject;
};
ObjectPronounRow kObjectPronouns[] = {
    {RULE_ROW("1"), "minua", "i am"},     {RULE_ROW("2"), "sinua", "you are"},
    {RULE_ROW("3"), "meit\xE4", "we are"}, {RULE_ROW("4"), "heit\xE4", "they are"},
    {RULE_ROW("5"), "h\xE4nt\xE4", "he is"}, {RULE_ROW("6"), "sit\xE4", "it is"},
};

// 14 to 22: the subject's possessive from the current slot.
enum class Match { kWhole, kEnd, kMaleNames, kFemaleNames };
struct GenderRow {
  core::RuleSite site;
  Match match;
  const char* word;
  const char* possessive;
};
GenderRow kGender[] = {
    {RULE_ROW("14"), Match::kMaleNames, "", "his"}, {RULE_ROW("15"), Match::kFemaleNames, "", "her"},
    {RULE_ROW("18"), Match::kEnd, " man", "his"},   {RULE_ROW("19"), Match::kEnd, " woman", "her"},
    {RULE_ROW("20"), Match::kWhole, "women", "her"}, {RULE_ROW("21"), Match::kWhole, "man", "his"},
    {RULE_ROW("22"), Match::kWhole, "woman", "her"},
};

// 26, 27: "would" pending before "do"/"does".
struct WouldRow {
  core::RuleSite site;
  const char* opening;
};
WouldRow kWould[] = {
    {RULE_ROW("26"), "do "},
    {RULE_ROW("27"), "does "},
};

// 34 to 39: "is"/"are" in the slot two or four back become "has"/"have"
// before a perfect.
enum class Where { kEnd, kInside };
struct PerfectCopulaRow {
  core::RuleSite site;
  int back;
  Where where;
  const char* copula;
  const char* perfect;
};
PerfectCopulaRow kPerfectCopulas[] = {
    {RULE_ROW("34"), 2, Where::kEnd, " is", " has"},      {RULE_ROW("35"), 2, Where::kEnd, " are", " have"},
    {RULE_ROW("36"), 2, Where::kInside, " is ", " has "}, {RULE_ROW("37"), 2, Where::kInside, " are ", " have "},
    {RULE_ROW("38"), 4, Where::kInside, " is ", " has "}, {RULE_ROW("39"), 4, Where::kInside, " are ", " have "},
};

// 41 to 44: a progressive slot after which the word is absorbed is a verb.
struct ProgressiveRow {
  core::RuleSite site;
  const char* opening;
};
ProgressiveRow kProgressives[] = {
    {RULE_ROW("41"), "is "},
    {RULE_ROW("42"), "are "},
    {RULE_ROW("43"), "was "},
    {RULE_ROW("44"), "were "},
};

// 64, 65: "do"/"does" before a perfect become "have"/"has".
WouldRow kDoPerfects[] = {
    {RULE_ROW("64"), "do "},
    {RULE_ROW("65"), "does "},
};
constexpr const char* kDoPerfectBecomes[] = {"have ", "has "};

PARLENTO_BLOCK_TWICE
bool RulesOneToThirteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  GATE(ClassIs(3) && NumAbove(Tense, 0))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense > 0)) {
    // 1 to 6: "minua väsytti": "i am" in the pronoun's slot.
    for (ObjectPronounRow& row : kObjectPronouns) {
      if (core::Fire(row.site, LowerIs(Sr(-2), row.pronoun))) Tr(-2) = row.subject;
    }
    // 7: "nuoria" before a pending "is ...": "are ...".
    if (GATED(slots.SourceMisses(-2) || TextBegins(PendingWord, "is "), "7", BeginsWith(PendingWord, "is ") && Sr(-2) == "nuoria")) {
      PendingWord = Replace(PendingWord, "is ", "are ");
    }
  }
  // 8: a complete word after a verb and a noun: "the" before the noun.
  GATE(ClassIs(9) && CodesEnd("0301"))
  if (Is(WordClass, 9) && Holds(CodesEndWith("0301") && WordClass == 9) && RULE("8", !Contains(Tr(-2), " "))) {
    Tr(-2) = "the " + Tr(-2);
  }
  if (Is(WordClass, 3)) {
    // 9: "Talo paloi" -- the second word of a sentence after a noun in its
    // base form: the simple past.
    GATE(ClassIs(3) && NumIs(Tense, 1) && TextIs(ClassHistory, "01") && PendingIs(""))
    if (Holds(ClassHistory == "01" && WordClass == 3 && Tense == 1 && PendingWord == "") &&
        RULE("9", LCaseIs(Sr(-2), PreviousLookedUpForm))) {
      MakePastForm();
      Tense = 0;
      WordClass = 8;
      return kLeave;
    }
    // 10: "He tulivat" -- the second word in -vat/-vät after a noun.
    if (GATED(slots.SourceMisses(0) || (ClassIs(3) && TextIs(ClassHistory, "01")), "10", ClassHistory == "01" && WordClass == 3 && EndsInOneOf(Sr(0), " vat v\xE4t ", 3))) {
      GATE(NumAbove(Tense, 0))
      if (Holds(Tense > 0)) {
        MakePastForm();
        Tense = 0;
      }
      WordClass = 8;
      return kLeave;
    }
  }
  // 11: an adverb in -ingly after a verb is absorbed.
  GATE(ClassBelow(3) && CodesEnd("0305"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0305") && WordClass < 3) && RULE("11", EndsWith(Tr(-2), "ingly"))) {
    SetCodeR(-2, "88");
  }
  // 12: a verb in the simple past after a genitive noun.
  GATE(ClassIs(3) && NumIs(Tense, 1) && PendingIs("") && CodesEnd("01"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("01") && WordClass == 3 && Tense == 1 && PendingWord == "") &&
      RULE("12", tagR(-2) == "g1")) {
    MakePastForm();
    WordClass = 8;
    return kLeave;
  }
  // 13: noun, absorbed word, noun: the noun before takes its article.
  GATE(ClassBelow(3) && TextIs(ClassHistory, "018801") && !PendingIs(""))
  if (Below(WordClass, 3) && Holds(ClassHistory == "018801" && PendingWord != "" && WordClass < 3) &&
      RULE("13", TagsFrom(-6, "  ptg1"))) {
    Text word;
    word = Tr(-2);
    ChooseArticleForWord(word, Article);
    Tr(-2) = Article + " " + Tr(-2);
    SetCodeR(-2, "88");
    return kLeave;
  }
  return kGoOn;
}
bool RulesOneToThirteen() { return PARLENTO_RUN_BLOCK(RulesOneToThirteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFourteenToThirtyBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 14 to 22: the subject's possessive from the current slot. The name
  // rows ask for the lower-cased word (no row changes it), behind the
  // gate of their list.
  const Text lower = LCase(Tr(0));
  for (GenderRow& row : kGender) {
    bool open = true;
    Tri test = false;
    switch (row.match) {
      case Match::kWhole:
        open = slots.WordIs(row.word);
        if (open || core::g_check_gates) test = Tr(0) == row.word;
        break;
      case Match::kEnd:
        open = slots.WordEnds(row.word);
        if (open || core::g_check_gates) test = EndsWith(Tr(0), row.word);
        break;
      case Match::kMaleNames:
        open = PartsMayHold(male_names_gate, lower, FinnishMaleNames);
        if (open || core::g_check_gates) test = InList(lower, FinnishMaleNames);
        break;
      case Match::kFemaleNames:
        open = PartsMayHold(female_names_gate, lower, FinnishFemaleNames);
        if (open || core::g_check_gates) test = InList(lower, FinnishFemaleNames);
        break;
    }
    if (core::FireGated(row.site, open, [&] { return test; })) SubjectPossessive = row.possessive;
  }
  // 16: a number word with nothing pending is a numeral.
  if (GATED(slots.Misses(0) || (PendingIs("") && PartsMayHold(number_words_gate, lower, NumberWords)), "16",
            InSharedList(number_words_list, LCase(Tr(0)), NumberWords) && PendingWord == "")) {
    WordClass = 5;
  }
  // 17: "third" with a genitive mark is a numeral.
  if (GATED(slots.Misses(0) || slots.WordIs("third"), "17", Tr(0) == "third" && G(0) > 0)) {
    WordClass = 5;
    G(0) = 1;
  }
  // 23: "parane" left untranslated: "improve".
  if (GATED(slots.WordIs("parane"), "23", Tr(0) == "parane")) {
    Tr(0) = "improve";
    WordClass = 3;
  }
  // 24: "jättiläinen" glossed "... i left": "giant".
  if (GATED(slots.WordEnds(" i left"), "24", EndsWith(Tr(0), " i left"))) Tr(0) = Replace(Tr(0), " i left", " giant");
  // 25: the sentence's first word given back its capital.
  if (GATED(NumIs(TI, 1) || slots.SourceMisses(0) || slots.Misses(0), "25", LCase(Left(Sr(0), 4)) == Left(Tr(0), 4) && TI == 1)) CapitaliseSlotAt(TI, 1);
  // 26, 27: "would" pending before "do"/"does": "would".
  GATE(ClassIs(3) && TextEnds(PendingWord, "would"))
  if (Is(WordClass, 3) && Holds(EndsWith(PendingWord, "would") && TI > 2 && WordClass == 3)) {
    for (WouldRow& row : kWould) {
      if (core::Fire(row.site, BeginsWith(Tr(-2), row.opening))) {
        Tr(-2) = Replace(Tr(-2), row.opening, "would ");
        PendingWord = "";
      }
    }
  }
  // 28, 29: "osa Matin talosta" -- "part of" and the genitive's "'s".
  GATE(slots.Misses(0) || (PendingIs("") && CodesEnd("0101")))
  if (Holds(CodesEndWith("0101") && PendingWord == "" && G(0) == 0)) {
    GATE(ClassBelow(3))
    if (Holds(WordClass < 3) && GATED(Misses(-2) || enfi::SourceSlotIs(-4, "osa"), "28", Sr(-4) == "osa" && G(-2) > 0)) {
      Tr(-4) = Tr(-4) + " of";
      Tr(-2) = Tr(-2) + "'s";
    }
    GATE(ClassIs(5))
    if (Holds(WordClass == 5) && GATED(Misses(-2) || enfi::SourceSlotIs(-4, "osa"), "29", Sr(-4) == "osa" && G(-2) > 0)) {
      Tr(-4) = Tr(-4) + " of";
      Tr(-2) = Tr(-2) + "'s";
    }
  }
  // 30: "koti- ja ulkomaat" -- the hyphenated first word, "and" and the
  // current word in one slot.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0588"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0588") && PendingWord != "" && WordClass < 3) &&
      GATED(Misses(-2) || enfi::SourceSlotIs(-3, "- "), "30", Sr(-3) == "- " && InList(Tr(-2), " and or "))) {
    Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 4;
    DropCodes(2);
  }
  return kGoOn;
}
bool RulesFourteenToThirty() { return PARLENTO_RUN_BLOCK(RulesFourteenToThirtyBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirtyOneToFortySixBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Below(WordClass, 3)) {
    // 31: "Helsingissä syntynyt mies": "man which was born in Helsinki", a
    // comma after it. The sentence's own closing mark is kept.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("019503")))
    if (Holds(CodesEndWith("019503") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
      ApplySourceCapitalisation();
      if (RULE("31", TagsFrom(-6, "pr  pp"))) {
        Tr(-6) = Tr(0) + " which " + Tr(-4) + " " + Tr(-2) + " " + Tr(-6);
        TI = TI - 6;
        DropCodes(3);
        WordClass = 8;
        CommaAfterWord(CommaOver::kBlanks);
      }
    }
    // 32: a present participle joined with its noun.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("010505")))
    if (Holds(CodesEndWith("010505") && PendingWord == "" && WordClass < 3 && G(0) == 0) &&
        RULE("32", TagsFrom(-6, "prva  "))) {
      JoinWithPrevious();
    }
    // 33: "to have ..." two back: the word before is absorbed.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0301"))
    if (Holds(CodesEndWith("0301") && PendingWord != "" && WordClass < 3) && RULE("33", BeginsWith(Tr(-4), "to have "))) {
      SetCodeR(-2, "88");
    }
  }
  if (Is(WordClass, 3) && Tense.value() == 2) {
    // 34 to 39: "he is" + a perfect: "he has".
    for (PerfectCopulaRow& row : kPerfectCopulas) {
      if (!Holds(TI > row.back && WordClass == 3 && Tense == 2)) continue;
      const Tri test = row.where == Where::kEnd ? EndsWith(Tr(-row.back), row.copula)
                                                : Contains(Tr(-row.back), row.copula);
      if (core::Fire(row.site, test)) Tr(-row.back) = Replace(Tr(-row.back), row.copula, row.perfect);
    }
    // 40: "is" opening the sentence before a perfect: "has".
    if (RULE("40", Left(ClassHistory, 2) == "95" && WordClass == 3 && Tense == 2 && LowerIs(T(1), "is"))) {
      T(1) = "has";
    }
  }
  // 41 to 44: "is running" before an absorbed word is a verb.
  if (CodesEndWith("88").is_true()) {
    for (ProgressiveRow& row : kProgressives) {
      if (core::Fire(row.site, CodesEndWith("88") && BeginsWith(Tr(-2), row.opening) && EndsWith(Tr(-2), "ing"))) {
        SetCodeR(-2, "03");
      }
    }
  }
  if (CodesEndWith("0305").is_true()) {
    // 45, 46: "talon" after a verb and an adjective: "the" before a bare
    // adjective slot, by the partitive of the word.
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("0305")))
    if (Holds(CodesEndWith("0305") && EndsInOneOf(Sr(0), " tta tt\xE4 ", 3) && WordClass < 3) &&
        RULE("45", !Contains(Tr(-2), " "))) {
      Tr(-2) = "the " + Tr(-2);
    }
    GATE(slots.SourceMisses(0) || (ClassBelow(2) && CodesEnd("0305")))
    if (Holds(CodesEndWith("0305") && EndsInOneOf(Sr(0), " ta t\xE4 ", 2) && WordClass < 2) &&
        RULE("46", !Contains(Tr(-2), " "))) {
      Tr(-2) = "the " + Tr(-2);
    }
  }
  return kGoOn;
}
bool RulesThirtyOneToFortySix() { return PARLENTO_RUN_BLOCK(RulesThirtyOneToFortySixBody); }

PARLENTO_BLOCK_TWICE
bool RulesFortySevenToSixtySixBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 47: "talo palanut" -- a perfect after a noun with no auxiliary yet:
  // "has" (or "have") put in before the verb.
  if (Is(WordClass, 3) && GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 2) && CodesEnd("01")), "47", CodesEndWith("01") && HistoryLacks("95") &&
                                         EndsInOneOf(Sr(0), " ut yt et ", 2) && WordClass == 3 && Tense == 2)) {
    if (Holds(PluralSubject == 0)) {
      ChosenWord = "has";
    } else {
      ChosenWord = "have";
    }
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = Tr(-2);
    Tr(-2) = ChosenWord;
    AppendCode("95");
  }
  // 48: "been" after a negation: "has not been", the negation's slot emptied.
  Pos = WholeNegationPosition();
  if (GATED(slots.WordIs("been"), "48", Tr(0) == "been" && Pos > 0)) {
    Tr(0) = "has not been";
    T(Pos) = "";
    MidSet(ClassHistory, Pos, 2, "88");
  }
  // 49: "in the house" as a complete word: the preposition and article go
  // to their places.
  GATE(slots.Misses(0) || ClassIs(9))
  if (Is(WordClass, 9) && Holds(WordClass == 9 && Contains(Tr(0), " ") && TI > 2)) {
    Pos = InText(Tr(0), " ");
    if (RULE("49", Contains(PrepositionList, " " + Left(Tr(0), Pos)) || BeginsWith(Tr(0), "with "))) {
      StripArticleAndToBeHere();
    }
  }
  // 50: "neljäsosa" + "from": "quarter of". Whole words of the list only;
  // as first written the list read "eigth" and matched any beginning of a
  // word ("fi", an empty slot), so "eighth" never matched and other words
  // did.
  GATE(PendingIs("from"))
  if (Holds(PendingWord == "from" && TI > 2) &&
      RULE("50", LCaseIn(Tr(-2), " quarter half first second third fourth fifth sixth seventh eighth ninth "
                                       "tenth "))) {
    PendingWord = "of";
  }
  // 51: "lisää" glossed "increases" after a plural subject: "more".
  GATE(NumAbove(PluralSubject, 0))
  if (Holds(TI > 2 && PluralSubject > 0) && GATED(SourceMisses(-2) || enfi::SlotIs(-2, "increases"), "51", Tr(-2) == "increases" && Sr(-2) == "lis\xE4\xE4")) {
    Tr(-2) = "more";
  }
  // 52: a noun after " -": joined with the word before.
  GATE(ClassBelow(3) && CodesEnd("01"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3) && GATED(enfi::SourceSlotIs(-1, " -"), "52", Sr(-1) == " -")) {
    JoinWithPrevious();
  }
  // 53: a noun in quotation marks before a prepositional phrase: the marks
  // stand close around it.
  GATE(ClassIs(81) && CodesEnd("01"))
  if (Is(WordClass, 81) && Holds(CodesEndWith("01") && TI > 3 && WordClass == 81) &&
      RULE("53", Trim(Tr(-1)) == Chr(34) && Trim(Tr(-3)) == Chr(34))) {
    Tr(-2) = Chr(34) + Tr(-2) + Chr(34);
    Tr(-1) = " ";
    Tr(-3) = " ";
  }
  // 54: "aio" glossed "intend" is a verb.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("intend"), "54", Tr(0) == "intend" && Sr(0) == "aio")) WordClass = 3;
  // 55: "pääministeri Virtanen": the title and the name make one name.
  if (RULE("55", EndsWith(Sr(0), "ministeri") && Sr(1) == " " && Capitalised(Sr(2)))) AssembleProperNamePhrase();
  // 56: "wait for" before punctuation: "wait".
  // (Not where the question asks for the thing: "Mit\xE4 etsit?" -- "What
  // are you looking for?", was "What do you look?".)
  if (GATED(slots.SourceMisses(1) || slots.WordEnds(" for"), "56",
            Sr(1) != " " && EndsWith(Tr(0), " for") && !AsksForTheThingHere())) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 4);
  }
  // 57, 58: "Liisan talo" opening the sentence, the name passed through:
  // the genitive ending goes ("Liisa"). Only where what is left is a given
  // name of the name lists: as first written any passed-through first word
  // ending in "n" lost it ("London" gave "Londo", "On" gave "O").
  GATE(slots.Misses(0) || slots.SourceMisses(0) || !ClassIs(2))
  if (Holds(Sr(0) == Tr(0) && TI == 1 && WordClass != 2)) {
    if (RULE("57", EndsWith(Tr(0), "in") && GivenName(Left(Tr(0), Len(Tr(0)) - 2)))) {
      Tr(0) = Left(Tr(0), Len(Tr(0)) - 2);
      G(0) = 1;
      WordClass = 2;
    }
    if (RULE("58", EndsWith(Tr(0), "n") && GivenName(Left(Tr(0), Len(Tr(0)) - 1)))) {
      Tr(0) = Left(Tr(0), Len(Tr(0)) - 1);
      G(0) = 1;
      WordClass = 2;
    }
  }
  // 59: "tekemässänsä" ... -- a possessive suffix on an -ing form: the
  // subject and "is"/"are" in front.
  if (Is(WordClass, 5) && GATED(slots.SourceMisses(0) || (slots.WordEnds("ing") && (slots.Misses(0) || (ClassIs(5) && !PendingIs("")))), "59", PendingWord != "" && EndsInOneOf(Sr(0), " nsa ns\xE4 ", 3) &&
                                         EndsWith(Tr(0), "ing") && WordClass == 5)) {
    GATE(TextIs(SubjectPossessive, "their"))
    if (Holds(SubjectPossessive == "their")) PendingWord = "they are";
    GATE(TextIs(SubjectPossessive, "his"))
    if (Holds(SubjectPossessive == "his")) PendingWord = "he is";
    GATE(TextIs(SubjectPossessive, "her"))
    if (Holds(SubjectPossessive == "her")) PendingWord = "she is";
    GATE(TextIs(SubjectPossessive, "its"))
    if (Holds(SubjectPossessive == "its")) PendingWord = "it is";
    Tr(0) = PendingWord + " " + Tr(0);
    WordClass = 8;
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 60: "loput" glossed "ends" before a plural noun: "rest of the".
    GATE(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PluralFlag > 0 && G(0) == 0 && PendingWord == "") &&
        GATED(SourceMisses(-2) || enfi::SlotIs(-2, "ends"), "60", Tr(-2) == "ends" && Sr(-2) == "loput")) {
      Tr(-2) = "rest of the";
    }
    // 61: "former" joins the noun after it.
    GATE(ClassBelow(3) && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass < 3) && GATED(enfi::SlotIs(-2, "former"), "61", Tr(-2) == "former")) JoinWithPrevious();
    // 62: a participle in -va/-vä after a verb joins the noun after it.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("0305"), "62", CodesEndWith("0305") && PendingWord != "" && EndsInOneOf(PreviousLookedUpForm, " ava \xE4v\xE4 ", 3) &&
                       WordClass < 3)) {
      JoinWithPrevious();
    }
  }
  // 63: "purkua" after a genitive: "easing", a name.
  GATE(slots.SourceMisses(0) || CodesEnd("01"))
  if (Holds(CodesEndWith("01") && Sr(0) == "purkua") && RULE("63", G(-2) > 0)) {
    Tr(0) = "easing";
    WordClass = 2;
  }
  if (Is(WordClass, 3)) {
    // 64, 65: "do"/"does" before a perfect: "have"/"has".
    GATE(ClassIs(3) && NumIs(Tense, 2))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 2)) {
      for (int i = 0; i < 2; ++i) {
        if (core::Fire(kDoPerfects[i].site, BeginsWith(Tr(-2), kDoPerfects[i].opening))) {
          Tr(-2) = Replace(Tr(-2), kDoPerfects[i].opening, kDoPerfectBecomes[i]);
        }
      }
    }
    // 66: "voi tulla" -- a verb in its base form after "can ...": it keeps
    // its base form; the word takes the verb's class and the side block ends.
    GATE(slots.SourceMisses(0) || (ClassIs(3) && TextIs(DeferredWord, "")))
    if (Holds(TokenUninflected() && DeferredWord == "" && TI > 2 && WordClass == 3) &&
        RULE("66", BeginsWith(Tr(-2), "can "))) {
      return CloseWithClass(3);
    }
  }
  return kGoOn;
}
bool RulesFortySevenToSixtySix() { return PARLENTO_RUN_BLOCK(RulesFortySevenToSixtySixBody); }

}  // namespace

bool PronounsArticlesPerfects() {
  return RulesOneToThirteen() || RulesFourteenToThirty() || RulesThirtyOneToFortySix() || RulesFortySevenToSixtySix();
}

}  // namespace parlento::pronoun_subject
