// Second stage, the main rule list, rules 49 to 85: participle
// constructions marked by their tags ("pr", "pp", "va"), a prepositional
// ready phrase opening the sentence, the verb and word held back by a
// question or clause, glosses taken for the wrong word class, dates and
// brackets, purpose clauses in -miseksi, negated "have", perfect and
// passive forms, quantities, percentages and do-support in questions.
#include "english/article_words.h"
#include "rules_fi_en/fixed/government.h"
#include "rules_fi_en/partitive_amount.h"
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.clauses"

namespace parlento::stage02 {
namespace {

// 52, 53: "talo kasvava puu" with its participle between two nouns:
// "tree growing house" in the first noun's slot.
void TurnParticiplePhrase() {
  ApplySourceCapitalisation();
  Tr(-4) = Tr(0) + " " + Tr(-2) + " " + Tr(-4);
}

// 71, 72: "talon palaessa": "when the house", complete.
bool WhenPhrase(core::RuleSite& site, const char* letters) {
  if (CodesEnd("01") && ClassIs(7) && Holds(CodesEndWith("01") && WordClass == 7 && Contains(CasedSourceWord, letters)) &&
      core::Fire(site, tagR(-2) == "g1")) {
    Tr(-2) = "when " + Tr(-2);
    return Finish("88");
  }
  return kGoOn;
}

// 84, 85: "onko hänellä" in a question: "does he have".
struct QuestionRow {
  core::RuleSite site;
  const char* pairs;
  const char* auxiliary;
};
QuestionRow kQuestionRows[] = {
    {RULE_ROW("84"), "*i have*you have*we have*they have*", "do "},
    {RULE_ROW("85"), "*he has*she has*it has*", "does "},
};

PARLENTO_BLOCK_TWICE
bool RunParticiplesAndHeldBackBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num b;

  // 49: "to have " after a prepositional noun: "which ", a participle.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
  if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) &&
      RULE("49", BeginsWith(Tr(-2), "to have ") && tagR(-4) == "pr")) {
    Tr(-2) = Replace(Tr(-2), "to have ", "which ");
    SetCodeR(-2, "03");
    SetTagR(-2, "pp");
    G(0) = 0;
  }
  // 50: a noun after a prepositional noun and a participle, then a blank.
  if (Holds(CodesEndWith("0103")) &&
      GATED(slots.Misses(-4) || slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("")), "50", TagsFrom(-4, "prpp") && PendingWord == "" && WordClass < 3 && G(0) == 0 && Sr(1) == " ")) {
    return CapitaliseAndFinish("01");
  }
  // 51: a longer participle construction: a participle clause.
  if (Holds(CodesEndWith("010301")) &&
      GATED(slots.Misses(-6) || slots.Misses(0) || (ClassAbove(2) && PendingIs("")), "51", TagsFrom(-6, "prpp  ") && PendingWord == "" && G(0) == 0 && WordClass > 2)) {
    BuildParticipleClause(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 52: "talo kasvava puu": "tree growing house".
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")))
  if (Holds(CodesEndWith("0105") && PendingWord == "" && G(0) == 0 && WordClass < 3) &&
      RULE("52", InList(Right(PreviousLookedUpForm, 2), " va vä "_cp) && Right(Tr(-2), 3) == "ing")) {
    TurnParticiplePhrase();
    TI = TI - 4;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
    MidSet(TargetTags, TI, 4, "    ");
    return kLeave;
  }
  // 53: the same after a prepositional noun: the whole history "88".
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")))
  if (Holds(CodesEndWith("0105") && PendingWord == "" && G(0) == 0 && WordClass < 3) &&
      RULE("53", TagsFrom(-4, "prva"))) {
    TurnParticiplePhrase();
    ClassHistory = "88";
    MidSet(TargetTags, 1, 4, "    ");
    TI = TI - 4;
    Sr(1) = ", ";
    return kLeave;
  }
  // 54: "Kaiken kaikkiaan" glossed "in all ...": a prepositional opener.
  b = slots.WordBlank();
  GATE(slots.SourceMisses(2) || ClassIs(9))
  if (Holds(TI == 1 && b > 0 && WordClass == 9 && Sr(2) != "on") &&
      RULE("54", Contains(PrepositionList, " " + LCase(Left(Tr(0), b))))) {
    return FinishTagged("01", "pr");
  }
  // 55: "ja" while a verb is held back joins the noun before.
  if (GATED(CodesEnd("01"), "55", CodesEndWith("01") && DeferredVerb != "" && InList(CasedSourceWord, " ja tai "))) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 56: the held-back verb follows the noun before.
  if (GATED(slots.SourceMisses(2) || CodesEnd("01"), "56", CodesEndWith("01") && DeferredVerb != "" && !InList(Sr(2), " ja tai ") &&
                     !InList(CasedSourceWord, " ja tai "))) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
    DeferredWord = "";
    if (PendingWord == "from") PendingWord = "";
  }
  // 57: "does" with "be ..." held back: "will".
  if (GATED(slots.SourceMisses(1) || slots.WordIn({"do", "does"}) || slots.WordHolds(" "), "57",
            InList(Tr(0), " do does ") && Sr(1) == " " && BeginsWith(DeferredVerb, "be "))) {
    Tr(0) = "will";
    return Finish("88");
  }
  // 58: "does" while a word is held back: absorbed.
  if (GATED(slots.Misses(0) || (TextIsNot(DeferredWord, "") && (slots.WordHolds(" ") || slots.WordIn({"do", "does"}))), "58", InList(Tr(0), " do does ") && DeferredWord != "")) return Finish("88");
  // 59: the held-back word after a genitive noun follows the noun before.
  GATE(slots.Misses(0) || (ClassBelow(3) && TextIsNot(DeferredWord, "") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && DeferredWord != "" && WordClass < 3 && G(0) > 0) && RULE("59", tagR(-2) == "  ")) {
    Tr(-2) = Tr(-2) + " " + DeferredWord;
    DeferredVerb = "";
    DeferredWord = "";
  }
  // 60: "Vaikuttaako ...?": "seem like" held back.
  if (GATED(slots.Misses(0) || (TextIs(DeferredVerb, "impact on") && (slots.WordHolds(" ") || slots.WordIn({"do", "does", "did"}))), "60", InList(Tr(0), " do does did ") && DeferredVerb == "impact on")) DeferredVerb = "seem like";
  return kGoOn;
}
bool RunParticiplesAndHeldBack() { return PARLENTO_RUN_BLOCK(RunParticiplesAndHeldBackBody); }

PARLENTO_BLOCK_TWICE
bool RunRepairsAndDatesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 61: a genitive "to be" phrase: a ready phrase.
  if (GATED(slots.Misses(0) || (TextEnds(CasedSourceWord, "n") && slots.WordBegins("to be ")), "61", BeginsWith(Tr(0), "to be ") && Right(CasedSourceWord, 1) == "n")) WordClass = 8;
  // 62: "luo" after a verbal noun: "create".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || slots.WordIs("place"))
  if (Holds(Sr(0) == "luo" && Tr(0) == "place" && TI > 2) && RULE("62", Right(Sr(-2), 5) == "minen")) {
    Tr(0) = "create";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 63: "osti talon.": "bought the house".
  if (GATED(slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("") && CodesEnd("03")), "63", CodesEndWith("03") && Sr(1) != " " && PendingWord == "" && WordClass < 3)) {
    if (G(0) > 0) SetTagR(0, "g1");
    ApplySourceCapitalisation();
    // 63d: a verb-and-noun pair wrote the noun's words whole: "Isä lukee
    //      lehteä." gives "Father is reading the paper" (63 put a second
    //      article before the row's "the paper").
    if (RULE("63d", Tri(fixed::CollocationNounHere()))) return Finish("01");
    // 63a: "joi kahvia.", "osti omenoita.": a partitive of a mass noun or a
    // plural is an amount and takes no article ("drank coffee", "bought
    // apples"). Under a negation the partitive is the object's only form:
    // "älä unohda avaimia" keeps "don't forget the keys".
    if (RULE("63a", Tri(fi_en::PartitiveAmountHere()))) {
      return Finish("01");
    }
    // 63b: a language or a pronoun takes none, a negation or not: "en
    // puhu ranskaa" -- "do not speak French".
    if (RULE("63b", TakesNoArticle(Tr(0)) && !IsMassNoun(Tr(0)).is_true())) return Finish("01");
    // 63e: a count noun after "koskaan" is any one of its kind: "En ole
    //      koskaan n\xE4hnyt karhua." gives "I have never seen a bear" (was
    //      "the bear"), "Oletko koskaan n\xE4hnyt karhua?" "ever seen a bear".
    //      (Not what is eaten or drunk, an amount: "En ole koskaan sy\xF6nyt
    //      poroa." -- "eaten reindeer"; nor the one sea or sky: "the sea";
    //      nor a word in -i, whose plural partitive looks the same:
    //      "revontulia" -- "the northern lights".)
    if (RULE("63e", Tri((PluralFlag == 0 && !IsMassNoun(Tr(0)) &&
                         (LCase(Sr(-2)) == "koskaan" || LCase(Sr(-4)) == "koskaan") &&
                         !InList(Mid(Tr(-2), InStrRev(Tr(-2), " ") + 1), " eaten eat eats drunk drink drinks tasted taste ") &&
                         !InList(Tr(0), " sea sun moon sky world ocean ") && CasedSourceWord != LookedUpForm &&
                         !EndsWith(LookedUpForm, "i") &&
                         (EndsWith(CasedSourceWord, "a") || EndsWith(CasedSourceWord, "\xE4")))
                            .is_true()))) {
      Tr(0) = IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
      return Finish("01");
    }
    // 63c: a count noun new to the text after a verb that brings a thing:
    // "osti talon." -- "bought a house".
    if (RULE("63c", G(0) > 0 && PluralFlag == 0 && SavedWordClass != 2)) {
      Tr(0) = ObjectArticle(Tr(0)) + " " + Tr(0);
      return Finish("01");
    }
    Tr(0) = "the " + Tr(0);
    return Finish("01");
  }
  // 63f: "kaikki" and a plural in the nominative after the verb are all the
  //      things the verb takes: "S\xF6in kaikki omenat." gives "I ate all the
  //      apples" (was "all apples"); "kaikki omenoita" is no such form.
  if (GATED(ClassBelow(3) && (CodesEnd("01") || CodesEnd("05")), "63f",
            Tri(((CodesEndWith("0301") || CodesEndWith("0305")) && WordClass < 3 && PluralFlag > 0 && PendingWord == "" &&
                 LCase(Sr(-2)) == "kaikki" && Trim(Tr(-2)) == "all" && EndsWith(CasedSourceWord, "t"))
                    .is_true()))) {
    Tr(-2) = "all the";
  }
  // 64: "seuraa" after punctuation: "follow".
  GATE(slots.Misses(0) || (SourceIs("seuraa") && slots.WordIs("company")))
  if (Holds(Tr(0) == "company" && CasedSourceWord == "seuraa" && TI > 2) && RULE("64", Tr(-1) != " ")) {
    Tr(0) = "follow";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 65: "rakentamiseksi" as a ready phrase: complete.
  if (GATED(ClassIs(8), "65", Right(CasedSourceWord, 7) == "miseksi" && WordClass == 8)) return Finish("88");
  // 66: "5 toukokuuta": "5 may" in one slot.
  if (CodesEndWith("05").is_true() && Holds(InList(Tr(0), LowerCalendarWords())) && RULE("66", Val(Sr(-2)) > 0)) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    DropCodes();
  }
  // 67: "is getting" before a base-form verb: "can".
  GATE(ClassIs(3))
  if (Holds(CasedSourceWord == LookedUpForm && TI > 2 && WordClass == 3) && RULE("67", Tr(-2) == "is getting")) {
    Tr(-2) = "can";
  }
  // 68: a comparative in -mpi after a noun: the noun is absorbed.
  if (GATED(ClassIs(5) && CodesEnd("01"), "68", CodesEndWith("01") && WordClass == 5 && InList(Right(CasedSourceWord, 3), " mpi "))) {
    SetCodeR(-2, "88");
  }
  // 69: "talo (koti)": "house (home)".
  GATE(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && PendingWord == "" && G(0) == 0 && Trim(Sr(1)) == ")" && WordClass < 3) &&
      RULE("69", Trim(Sr(-1)) == "(")) {
    Tr(-2) = Tr(-2) + " (" + Tr(0) + ")";
    TI = TI - 2;
    return kLeave;
  }
  // 70: "talon rakentamiseksi": "for building the house".
  GATE(ClassBelow(3) && PendingIs("for") && TextEnds(CasedSourceWord, "miseksi") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord == "for" && Right(CasedSourceWord, 7) == "miseksi" && WordClass < 3) &&
      RULE("70", tagR(-2) == "g1")) {
    Tr(-2) = "for " + Tr(0) + " the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 71, 72: "talon palaessa": "when the house".
  if (WhenPhrase(PARLENTO_SITE("71"), "aes")) return kLeave;
  if (WhenPhrase(PARLENTO_SITE("72"), "äes"_cp)) return kLeave;
  return kGoOn;
}
bool RunRepairsAndDates() { return PARLENTO_RUN_BLOCK(RunRepairsAndDatesBody); }

PARLENTO_BLOCK_TWICE
bool RunPerfectsAndQuestionsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text phrase;

  // (Searched only where rule 73, 75 or 76 can read it.)
  if (slots.Misses(0) || slots.WordEnds(" have") || Is(WordClass, 3)) NegationPosition = WholeNegationPosition();
  // 73: "ei ... have": "not have", the negation's slot emptied.
  if (GATED(slots.Misses(0) || NegationPosition.bad() || (NumAbove(NegationPosition, 0) && slots.WordEnds(" have")), "73",
            NegationPosition > 0 && Right(Tr(0), 5) == " have")) {
    Tr(0) = Replace(Tr(0), " have", " not have");
    SetCode(NegationPosition, "88");
    T(NegationPosition) = "";
  }
  // 74: "I have" then a base-form verb: "I have done".
  GATE(ClassIs(3))
  if (Holds(CasedSourceWord == LookedUpForm && TI > 2 && WordClass == 3) && RULE("74", Right(Tr(-2), 5) == " have")) {
    Tense = 2;
    MakePastForm();
    return Finish("03");
  }
  // 75: "ei hoideta": "will not be handled".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 2), "75", NegationPosition > 0 && WordClass == 3 && Tense == 2 &&
                                         InList(Right(CasedSourceWord, 4), " teta tetä deta detä "_cp))) {
    T(NegationPosition) = "will not be";
    SetCode(NegationPosition, "88");
    MakePastForm();
    return Finish("03");
  }
  // 76: "on rakennettu": "has been built"; "ei ole" gives "not been".
  if (Is(WordClass, 3) && GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && CodesEnd("95")), "76", CodesEndWith("95") && InList(Right(CasedSourceWord, 3), " ttu tty ") &&
                                         !BeginsWith(Tr(0), "be ") && NegationPosition == 0 && WordClass == 3 &&
                                         Tense == 3)) {
    if (Tr(-2) == "is" || Tr(-2) == "has") {
      phrase = "has been";
    } else {
      phrase = "have been";
    }
    if (PreviousLookedUpForm == "ei ole") phrase = Replace(phrase, " been", " not been");
    MakePastForm();
    Tr(-2) = phrase;
    return FinishTagged("03", "pp");
  }
  // 77: "kilo omenoita": "kilo of apples".
  if (GATED(ClassBelow(3) && PendingIs(""), "77", PendingWord == "" && TI > 2 && WordClass < 3)) AddQuantityOf();
  // 78: "talon rakennettua": "when the house" and the participle.
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && PendingIs("when"), "78", PendingWord == "when" && WordClass == 3 && Tense == 3)) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
    if (CodesEndWith("01")) {
      Tr(-2) = "when the " + Tr(-2);
      return Finish("88");
    }
  }
  // 79: "have ..." with a perfect: the participle, tagged "pp".
  if (GATED(slots.Misses(0) || (ClassIs(3) && PendingIs("")), "79", PendingWord == "" && BeginsWith(Tr(0), "have ") && WordClass == 3 && Tense > 1)) {
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  // 80: "asuin- ja työpaikoilla": the first part a genitive.
  GATE(slots.Misses(0) || (ClassIs(9) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && SourceIndex > 4 && WordClass == 9 && Contains(Tr(0), " ")) &&
      RULE("80", Right(Tr(-2), 4) == " and" && Sr(-3) == "- " && tagR(-2) == "  ")) {
    SetTagR(-2, "g1");
  }
  // 81: "... and" before a genitive: absorbed.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && SourceIndex > 4 && WordClass < 3 && G(0) > 0) &&
      RULE("81", Right(Tr(-2), 4) == " and" && tagR(-2) != "g1")) {
    SetCodeR(-2, "88");
  }
  // 82: "is closed" before a noun: "is down to".
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("")))
  if (Holds(G(0) == 0 && PendingWord == "" && TI > 2 && WordClass < 3) && RULE("82", Tr(-2) == "is closed")) {
    Tr(-2) = "is down to";
  }
  // 83: "5 per cent" then "väestöstä": "5 per cent of the population".
  GATE(ClassBelow(3) && PendingIs("from"))
  if (Holds(PendingWord == "from" && TI > 2 && WordClass < 3) && RULE("83", Right(Tr(-2), 8) == "per cent")) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + " of the " + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 84, 85: "Onko heillä ...?" glossed "they have": "do they have".
  for (QuestionRow& r : kQuestionRows) {
    if (core::FireGated(r.site, slots.Misses(0) || MayCloseWithQuestionMark(),
                        [&] { return InStarList(Tr(0), r.pairs) && S(SourceTokenCount) == "?"; })) {
      Tr(0) = r.auxiliary + Tr(0);
    }
  }
  return kGoOn;
}
bool RunPerfectsAndQuestions() { return PARLENTO_RUN_BLOCK(RunPerfectsAndQuestionsBody); }

}  // namespace

bool RunHeldBackVerbs() {
  if (RunParticiplesAndHeldBack()) return kLeave;
  if (RunRepairsAndDates()) return kLeave;
  return RunPerfectsAndQuestions();
}

}  // namespace parlento::stage02
