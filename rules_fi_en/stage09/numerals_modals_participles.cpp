// Ninth stage, third run: number words made numerals and "over 5" in one
// slot, bare verbs after "could", "would" and "should", a verb in its
// dictionary form after an absorbed word, an auxiliary or a perfect, the
// perfect of a participle in -nut/-nyt, genitive chains reversed ("talon
// ovi" into "the door of the house"), articles and pending prepositions in
// front of nouns, possessives by the subject, and participle clauses.
#include "rules_fi_en/stage09/stage09.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.numerals"

namespace parlento::stage09 {
namespace {

// 6 to 9: a bare verb after a modal in the slot before.
struct ModalRow {
  core::RuleSite site;
  int letters;          // the modal is the last `letters` characters of the slot before
  const char* modal;
  const char* becomes;  // the slot before is rewritten (null: kept)
};
ModalRow kModals[] = {
    {RULE_ROW("6"), 0, "does not consider", "should not"},
    {RULE_ROW("7"), 5, "could", nullptr},
    {RULE_ROW("8"), 5, "would", nullptr},
    {RULE_ROW("9"), 6, "should", nullptr},
};

// 37 to 42: "its" by the subject's possessive, and the subject's
// possessive taken from the slot's first word.
struct PossessiveRow {
  core::RuleSite site;
  const char* opening;
};
PossessiveRow kPossessives[] = {
    {RULE_ROW("39"), "its "},
    {RULE_ROW("40"), "his "},
    {RULE_ROW("41"), "her "},
    {RULE_ROW("42"), "their "},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToSixteenBody() {
  // 1: "toimitaan." glossed "is functioned": "will proceed".
  if (GATED(SourceMisses(1) || WordIs("is functioned"), "1", T(TI) == "is functioned" && S(SI + 1) != " ")) T(TI) = "will proceed";
  // 2: "viisi": a number word is a numeral.
  if (Below(WordClass, 3) && RULE("2", InSharedList(number_words_list, T(TI), NumberWords) && WordClass < 3 && PendingWord == "")) {
    WordClass = 5;
  }
  // 3: "yli 50": "over 50", the number taken in.
  if (RULE("3", InList(T(TI), " over under about almost nearly different ") && S(SI + 1) == " " &&
                    EndsInDigit(S(SI + 2)))) {
    T(TI) = T(TI) + " " + S(SI + 2);
    AppendCode("05");
    SetTag(TI, "Nu");
    SI = SI + 2;
    return kLeave;
  }
  // 4: "left" after a genitive: "giant".
  if (GATED(Misses(-2) || WordIs("left"), "4", TI > 2 && T(TI) == "left" && G(TI - 2) > 0)) {
    T(TI) = "giant";
    WordClass = 1;
    Tense = 0;
  }
  // 5: "viisi ääntä": "five votes".
  if (RULE("5", InList(T(TI), " sound noise voice ") && TI > 2 && Left(S(SI), 3) == "\xE4\xE4n" &&
                    (Val(S(SI - 2)) > 0 || InSharedList(number_words_list, T(TI - 2), NumberWords)))) {
    T(TI) = "vote";
    PluralFlag = 1;
    SavedWordClass = 1;
    LookedUpForm = "\xE4\xE4ni";
  }
  // 6 to 9: "voisi lähteä": "could leave", the verb as it is.
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "")) {
    for (auto& row : kModals) {
      Tri before = row.letters ? Right(T(TI - 2), row.letters) == row.modal : T(TI - 2) == row.modal;
      if (core::Fire(row.site, TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "" && before)) {
        if (row.becomes) T(TI - 2) = row.becomes;
        return Close("03");
      }
    }
  }
  // 10 to 16: a verb in its dictionary form.
  if (Is(WordClass, 3) && Holds(TI > 2 && NoNegation() && WordClass == 3 && S(SI) == LookedUpForm && Tense == 0 &&
                                PendingWord == "" && PluralFlag == 0)) {
    // 10: after an absorbed plural word: as it is.
    if (GATED(NumBelow(PreviousWordClass, 3) && NumAbove(PluralSubject, 0) && CodesEnd("88"), "10", Last("88") && PreviousWordClass < 3 && PluralSubject > 0)) return Close("03");
    // 11: after an absorbed singular word: "goes".
    if (GATED(NumBelow(PreviousWordClass, 3) && NumIs(PluralSubject, 0) && CodesEnd("88"), "11", Last("88") && PreviousWordClass < 3 && PluralSubject == 0)) {
      PluralFlag = 1;
      MakeSForm();
      return Close("03");
    }
    // 12: after an auxiliary: "to go".
    if (GATED(CodesEnd("95"), "12", Last("95"))) {
      T(TI) = "to " + T(TI);
      return Close("03");
    }
    // 13: after a comma: as it is.
    if (RULE("13", T(TI - 1) != " ")) return Close("03");
    // 14: "saattaa lähteä": "could leave".
    if (RULE("14", S(SI - 2) == "saattaa")) {
      T(TI - 2) = "could";
      return Close("03");
    }
    // 15: "tulisi lähteä": "to leave".
    if (RULE("15", S(SI - 2) == "tulisi")) {
      T(TI) = "to " + T(TI);
      return Close("03");
    }
    // 16: after a perfect: "to leave".
    if (GATED(NumIs(PreviousWordClass, 3) && NumIs(PreviousTense, 2), "16", PreviousWordClass == 3 && PreviousTense == 2)) {
      T(TI) = "to " + T(TI);
      return Close("03");
    }
  }
  return kGoOn;
}
bool RulesOneToSixteen() { return PARLENTO_RUN_BLOCK(RulesOneToSixteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesSeventeenToThirtyTwoBody() {
  Text art;
  Text x;
  if (Below(WordClass, 3)) {
    // 17: "talon ovi" after an absorbed word: "door of the house".
    if (RULE("17", Last("8801") && WordClass < 3 && G(TI) == 0 && PendingWord == "" && Tag(TI - 2) == "g1")) {
      ApplySourceCapitalisation();
      T(TI - 2) = T(TI) + " of the " + T(TI - 2);
      TI = TI - 2;
      SetCode(TI, "88");
      SetTag(TI, "  ");
      G(TI) = 0;
      return kLeave;
    }
  }
  // 18: "suur- ja pienyritysten": the hyphened numeral before is a genitive.
  if (RULE("18", Last("05") && WordClass == 5 && G(TI) > 0 && PendingWord == "" && S(SI - 3) == "- ")) {
    G(TI - 2) = 1;
    SetTag(TI - 2, "g1");
  }
  // 19: "kolme taloa": a noun after a numeral is plural.
  if (Below(WordClass, 3) &&
      RULE("19", Last("05") && WordClass < 3 && G(TI) == 0 && PendingWord == "" && Tag(TI - 2) == "Nu")) {
    PluralFlag = 1;
  }
  // 20: "rahaa ei ole.": "there is no money".
  if (GATED(SourceMisses(1) || WordIs("is not"), "20", Last("01") && T(TI) == "is not" && S(SI + 1) != " ")) {
    T(TI - 2) = "there is no " + T(TI - 2);
    TI = TI - 2;
    SetCode(TI, "88");
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 21: "talossa ja pihassa": a noun with the same pending word as the one
    // before, in one slot.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "21", Last("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
      ApplySourceCapitalisation();
      Merge();
      return kLeave;
    }
    // 22: "Nokian Oyj:n": two genitives after a capitalised one, in one slot.
    if (RULE("22", Last("01") && WordClass < 3 && G(TI) > 0 && G(TI - 2) > 0 && Capital(T(TI - 2)))) {
      ApplySourceCapitalisation();
      Merge();
      return kLeave;
    }
  }
  // 23: "2 miljoonaa": "2 million" in one slot.
  if (RULE("23", Last("05") && InSharedList(number_words_list, T(TI), NumberWords) && Val(T(TI - 2)) > 0)) {
    Merge();
    G(TI) = G(TI + 2);
    G(TI + 2) = 0;
    DropCodes();
    GATE(!PendingIs(""))
    if (Holds(PendingWord != "")) {
      T(TI) = PendingWord + " " + T(TI);
      SetTag(TI, "pr");
      return Close("05");
    }
  }
  // 24: "on ja": "and" after an auxiliary, absorbed.
  if (GATED(ClassIs(8) && CodesEnd("95"), "24", Last("95") && WordClass == 8)) return Close("88");
  // 25: "söi omenan" after a phrase: the article for the object.
  if (Below(WordClass, 3) && RULE("25", Last("03") && WordClass < 3 && PendingWord == "" && G(TI) == 0 &&
                                            Tag(TI - 2) != "pp" && Contains(T(TI - 2), " "))) {
    ChooseArticleForSlot(TI, art);
    T(TI) = art + " " + T(TI);
  }
  // 26: "talon 5": a number after a genitive, in one slot.
  if (RULE("26", Last("05") && PluralSubject > 0 && EndsInDigit(T(TI)) && PendingWord == "" && G(TI - 2) > 0)) {
    Merge();
    return kLeave;
  }
  // 27: "toimi" read as "action": the verb "function".
  if (GATED(Misses(-2) || SourceMisses(0) || WordIs("action"), "27", Last("01") && T(TI) == "action" && S(SI) == "toimi" && G(TI - 2) == 0)) {
    T(TI) = "function";
    WordClass = 3;
    Tense = 1;
  }
  // 28: "poika syönyt": "the boy has eaten".
  if (Is(WordClass, 3) && RULE("28", TI > 2 && PreviousWordClass == 1 && Lacks("95") && NoNegation() &&
                                         WordClass == 3 && Tense == 2 &&
                                         EndsInOneOf(TypedSourceWord, " nut nyt ", 3))) {
    x = Holds(PluralSubject == 0) ? Text("has") : Text("have");
    MakePastForm();
    AppendCode("03");
    SetTag(TI, "pp");
    T(TI) = x + " " + T(TI);
    return kLeave;
  }
  // 29: "voimmeko": "can we" in a question.
  if (RULE("29", Right(T(TI), 6) == "we can" && S(SourceTokenCount) == "?")) T(TI) = Replace(T(TI), "we can", "can we");
  // 30: a verb in its dictionary form after "John's ...": "goes".
  if (Is(WordClass, 3) && RULE("30", Last("88") && WordClass == 3 && TypedSourceWord == LookedUpForm && Tense == 0 &&
                                         Contains(T(TI - 2), "'s "))) {
    PluralFlag = 1;
  }
  // 31: "talossa": "in the house"; "maanantaina": "on Monday".
  if (Below(WordClass, 3) && RULE("31", TI > 2 && WordClass < 3 && PendingWord != "" &&
                                            PendingWord != PreviousPendingWord && InSharedList(preposition_list, PendingWord, PrepositionList) &&
                                            Tag(TI - 2) != "g1")) {
    ApplySourceCapitalisation();
    // 31a: a noun of the place table takes its phrase: "menemme Tallinnaan
    //      laivalla" -- "to Tallinn by ship", not "on the ship".
    if (const char* place = Holds(Small(Left(T(TI), 1))) ? PlacePhraseHere() : nullptr; RULE("31a", place != nullptr)) {
      T(TI) = place;
      AppendCode("01");
      SetTag(TI, "pr");
      return kLeave;
    }
    if (Holds(InSharedList(calendar_words_list, T(TI), CalendarWords))) T(TI) = FirstUpper(T(TI));
    T(TI) = PendingWord + (Holds(Small(Left(T(TI), 1))) ? " the " : " ") + T(TI);
    AppendCode("01");
    SetTag(TI, "pr");
    return kLeave;
  }
  // 32: "toimia" after a genitive: the noun "action".
  if (GATED(Misses(-2) || SourceMisses(0) || WordIs("function"), "32", Last("01") && T(TI) == "function" && S(SI) == "toimia" && G(TI - 2) > 0)) {
    T(TI) = "action";
    WordClass = 1;
    PluralFlag = 1;
  }
  return kGoOn;
}
bool RulesSeventeenToThirtyTwo() { return PARLENTO_RUN_BLOCK(RulesSeventeenToThirtyTwoBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirtyThreeToFiftyOneBody() {
  if (Below(WordClass, 3)) {
    // 33: a noun with the pending word of the one before, after rule 32
    // made it a noun.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "33", Last("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
      ApplySourceCapitalisation();
      Merge();
      return kLeave;
    }
    // 34: "Helsinki -Tampere": joined across " -", and goes on.
    if (RULE("34", Last("01") && WordClass < 3 && S(SI - 1) == " -")) {
      Merge();
      DropCodes();
    }
  }
  // 35: "talon rakentama.": "built by the house".
  if (GATED(Misses(-2) || SourceMisses(1) || WordEnds(" by"), "35", Last("01") && Right(T(TI), 3) == " by" && S(SI + 1) != " " && Tag(TI - 2) == "g1")) {
    T(TI - 2) = T(TI) + " the " + T(TI - 2);
    TI = TI - 2;
    SetCode(TI, "88");
    return kLeave;
  }
  // 36: "by ..." glosses after a noun before punctuation.
  if (GATED(SourceMisses(1) || WordBegins("by "), "36", Last("01") && Left(T(TI), 3) == "by " && S(SI + 1) != " ")) {
    T(TI - 2) = T(TI) + " the " + T(TI - 2);
    TI = TI - 2;
    SetCode(TI, "88");
    return kLeave;
  }
  // 37: "its" inside the slot: the subject's possessive.
  if (GATED(WordHolds(" its "), "37", Contains(T(TI), " its ") && SubjectPossessive != "its")) {
    T(TI) = Replace(T(TI), " its ", " " + SubjectPossessive + " ");
  }
  // 38: a leading "its": the subject's possessive.
  if (GATED(WordBegins("its "), "38", Left(T(TI), 4) == "its ")) T(TI) = Replace(T(TI), "its ", SubjectPossessive + " ");
  // 39 to 42: the subject's possessive from the slot's first word.
  for (auto& row : kPossessives) {
    if (core::Fire(row.site, BeginsWith(T(TI), row.opening))) SubjectPossessive = Trim(Text(row.opening));
  }
  // 43: "vaikutus" before punctuation: "impact".
  if (GATED(SourceMisses(1) || WordIs("impact on"), "43", T(TI) == "impact on" && S(SI + 1) != " ")) T(TI) = "impact";
  // 44: a participle clause after a noun and a verb.
  if (Above(WordClass, 2) && GATED(ClassAbove(2) && TextIs(PreviousPendingWord, "") && CodesEnd("010301"), "44", Last("010301") && WordClass > 2 && PreviousPendingWord == "")) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 45: the same after a noun, an auxiliary and a verb.
  if (Above(WordClass, 2) && GATED(ClassAbove(2) && TextIs(PreviousPendingWord, "") && CodesEnd("01950301"), "45", Last("01950301") && PreviousPendingWord == "" && WordClass > 2)) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 46: "rakentama" glossed "built by": a participle.
  if (GATED(WordEnds(" by"), "46", Right(T(TI), 3) == " by")) {
    AppendCode("03");
    SetTag(TI, "pp");
    return kLeave;
  }
  // 47: "kuulunut" after a pending word: "belonged".
  if (GATED(WordIs("hear"), "47", Last("01") && T(TI) == "hear" && TypedSourceWord == "kuulunut" && PreviousPendingWord != "")) {
    T(TI) = "belong";
    WordClass = 3;
    Tense = 2;
  }
  // 48: "talon takana": "behind the house".
  if (GATED(Misses(-2) || WordIs("behind"), "48", Last("01") && T(TI) == "behind" && Tag(TI - 2) == "g1")) {
    T(TI - 2) = "behind the " + T(TI - 2);
    TI = TI - 2;
    SetTag(TI - 2, "  ");
    G(TI) = 0;
    SetCode(TI, "88");
    return kLeave;
  }
  // 49: "5 talon": a number and a genitive noun, one slot.
  if (Below(WordClass, 3) &&
      RULE("49", Last("05") && WordClass < 3 && G(TI) > 0 && EndsInDigit(T(TI - 2)))) {
    ApplySourceCapitalisation();
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    SetCode(TI, "01");
    SetTag(TI, "g1");
    return kLeave;
  }
  // 50: "vuoden 2005": "year 2005".
  if (GATED(SourceMisses(2) || WordIs("year"), "50", T(TI) == "year" && G(TI) > 0 && Val(S(SI + 2)) > 0)) {
    T(TI) = T(TI) + " " + S(SI + 2);
    SI = SI + 2;
    WordClass = 5;
  }
  // 51: "hallituksen nousua": "rise" as a noun.
  if (GATED(Misses(-2) || WordIs("rise"), "51", Last("01") && T(TI) == "rise" && TypedSourceWord == "nousua" && Tag(TI - 2) == "g1")) {
    WordClass = 1;
    PluralFlag = 1;
  }
  return kGoOn;
}
bool RulesThirtyThreeToFiftyOne() { return PARLENTO_RUN_BLOCK(RulesThirtyThreeToFiftyOneBody); }

}  // namespace

bool NumeralsModalsParticiples() {
  return RulesOneToSixteen() || RulesSeventeenToThirtyTwo() || RulesThirtyThreeToFiftyOne();
}

}  // namespace parlento::stage09
