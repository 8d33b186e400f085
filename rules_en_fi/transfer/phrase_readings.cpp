// Verb-phrase transfer, first rules: readings after determiners,
// adjectives and prepositions ("the work": "työ"), lemma readings by the
// code before the word ("no money": "raha"), a capitalised word passed
// through, number words before "of", three-word phrases ("take a look"),
// verbs after Finnish subjects ("hän walked": "kävellä", a participle),
// fixed words ("who" gives "kuka") and progressives merged into the slot
// of "is" ("is going" gives "mennä").
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.phrase1"

namespace parlento::transfer::phrase {
namespace {

void UndoFound() {
  if (Found().is_true()) Undo();
}

// A lemma reading by context: the word looked up with the marker and taken
// in the classes the row accepts, else left in its slot.
struct LemmaRow {
  core::RuleSite site;
  Tri (*when)();
  const char* marker;
  Accept accept;
  unsigned effect;  // kPlural
};

LemmaRow kLemmaRows[] = {
    // 1: the last word of the sentence: a noun.
    {TRANSFER_ROW("l1"), [] { return SI + 2 > SourceTokenCount; }, ":1", Accept::kBelow3, kReturn},
    // 2: "no money": a noun.
    {TRANSFER_ROW("l2"), [] { return SI > 2 ? S(SI - 2) == "no" : Tri(false); }, ":1", Accept::kBelow3, kReturn},
    // 3: after an adjective, a noun.
    {TRANSFER_ROW("l3"), [] { return Last("05"); }, ":1", Accept::kBelow3, kReturn},
    // 4: after a possessive, a noun.
    {TRANSFER_ROW("l4"), [] { return Last("98"); }, ":1", Accept::kBelow3, kReturn},
    // 5: "and cats": after a conjunction, a plural noun.
    {TRANSFER_ROW("l5"), [] { return Last("08") && WordEnds("s"); }, ":1", Accept::kBelow3, kPlural},
};

LemmaRow kLemmaAfterVerbRows[] = {
    // 7: "eats apples": after a verb, a plural noun.
    {TRANSFER_ROW("l7"), [] { return Last("03") && WordEnds("s"); }, ":1", Accept::kBelow3, kPlural},
};

LemmaRow kLemmaLastRows[] = {
    // 9 (after subjects): "kids play ball": after a verb of a plural subject, a noun.
    {TRANSFER_ROW("p9"), [] { return Last("03") && PluralSubject > 0; }, ":1", Accept::kBelow3, kReturn},
    // 9b: "I like red cars": right after such a verb, before another word
    //     of the phrase, an adjective where the word has one.
    {TRANSFER_ROW("p9b"), [] { return AfterFiniteVerb() && NounPhraseGoesOn(); }, ":5", Accept::kAs5, kReturn},
    // 9a: "they eat fish": right after a verb the clause took in, a noun.
    {TRANSFER_ROW("p9a"), [] { return AfterFiniteVerb(); }, ":1", Accept::kBelow3, kReturn},
    // 9t: "cheese and milk at the market": the last word of a list of
    //     nouns, a noun (was "ja lyps\xE4\xE4", the verb of 10).
    {TRANSFER_ROW("p9t"), [] { return EndsNounList(); }, ":1", Accept::kBelow3, kReturn},
    // 9m: "It is important to drink enough water." gives "juoda tarpeeksi
    //     vett\xE4": after "enough", an amount of a noun (was the verb of 10,
    //     "kastelee").
    {TRANSFER_ROW("p9m"), [] { return SI > 2 ? LCaseIs(S(SI - 2), "enough") : Tri(false); }, ":1", Accept::kBelow3,
     kReturn},
    // 10: while no preposition, "of" or auxiliary has come, a verb.
    {TRANSFER_ROW("p10"), [] { return ClauseClassSum == 0; }, ":3", Accept::kFound, kReturn},
    // 11: any word the dictionary has as a noun.
    {TRANSFER_ROW("p11"), [] { return Tri(true); }, ":1", Accept::kFound, kReturn},
};

template <std::size_t N>
bool RunLemmaRows(LemmaRow (&rows)[N]) {
  for (LemmaRow& row : rows) {
    if (!core::Fire(row.site, row.when())) continue;
    LE(row.marker);
    if (Accepted(row.accept).is_true()) {
      if (row.effect & kPlural) PluralFlag = 1;
      return Done(1);
    }
  }
  return kGoOn;
}

// The progressive "is going": the -ing verb replaces the English form of
// be in its slot.
bool RunProgressiveMerge() {
  if (!(TI > 1).is_true()) return kGoOn;
  if (!RULE("p18", LCaseIn(T(TI - 1), " am is are ovat was were ") && WordEnds("ing"))) return kGoOn;
  VerbHint();
  LookUpIngVerb();
  if (!(WordHandled > 0).is_true()) return kGoOn;
  T(TI - 2) = T(TI);
  TI = TI - 2;
  CodeAt(TI, "03");
  if (RULE("p18a", InList(S(SI - 2), " is am are ovat "))) {
    SetTag(TI, "pl");
  } else {
    SetTag(TI, "p3");
  }
  WordDoneFlag = 2;
  WordHandled = 333;
  return kEnd;
}

}  // namespace

bool RunAfterDeterminers(Text& saved) {
  // 1: "the work": after a determiner or possessive, a noun or a name.
  if ((SI > 2).is_true() && RULE("1", InList(S(SI - 2), " a an the my your our their his her its "))) {
    NounHint();
    LW(0);
    if ((WordHandled > 0 && WordClass <= 2).is_true()) return Done(2);
    UndoFound();
  }
  // 2: "big house": after an adjective, a noun.
  if (RULE("2", Last("05"))) {
    NounHint();
    LW(0);
    if (FoundBelow3().is_true()) return Done(1);
    UndoFound();
  }
  // 3: "in big houses": after a preposition and an adjective, any find.
  if (RULE("3", Last("9005"))) {
    NounHint();
    LW(0);
    if (Found().is_true()) return Done(2);
  }
  // 4: "cat's": without its ending.
  if (RULE("4", WordEnds("'s"))) {
    NounHint();
    LW(2);
    if (Found().is_true()) return Done(2);
  }
  // 5: "Dogs ..." opening a sentence: without the "s", plural.
  if (RULE("5", WordEnds("s") && SI == 1)) {
    LW(1);
    if (Found().is_true()) {
      PluralFlag = 1;
      return Done(2);
    }
  }
  // 6: after a plain noun, any find.
  if (RULE("6", THEN(Last("01"), PreviousPendingWord == "" && gen(TI - 1) == 0))) {
    NounHint();
    LW(0);
    if (Found().is_true()) return Done(2);
  }
  // 7: "the top of": a noun before "of".
  if (RULE("7", S(SI + 2) == "of")) {
    NounHint();
    LW(0);
    if ((WordHandled > 0 && WordClass <= 2).is_true()) return Done(2);
    UndoFound();
  }
  // 8: the first word of a longer sentence: any find.
  if (RULE("8", SI == 1 && SourceTokenCount > 3)) {
    NounHint();
    LW(0);
    if (Found().is_true()) return Done(2);
  }
  // 9: "on ollut painted": a verb, a participle.
  if ((TI > 1).is_true() && RULE("9", T(TI - 1) == "on ollut")) {
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) {
      Tense = 3;
      return Done(1);
    }
    UndoFound();
    LE(":3");
    if (FoundAs(3).is_true()) return Done(1);
  }
  // 10: "tavallinen cars," -- after an -inen noun, a plural without "s" or "es".
  if (RULE("10", THEN(Last("01"), S(SI + 1) != " " && WordEnds("s") &&
                                     InList(Right(T(TI - 1), 5), " ainen äinen "_cp)))) {
    NounHint();
    LW(1);
    if (WordHandled == 0) LW(2);
    if (FoundBelow3().is_true()) {
      PluralFlag = 1;
      return Done(1);
    }
    UndoFound();
  }
  // 11: "in time": after a preposition, anything but a verb; after "to", nothing.
  if (RULE("11", Last("90"))) {
    if (RULE("11a", S(SI - 2) == "to")) {
      CurrentWord = saved;
    } else {
      NounHint();
      LW(0);
      if (FoundAs(3).is_true()) Undo();
      if (Found().is_true()) return Done(2);
      CurrentWord = saved;
    }
  }
  // 12: "easy to use": after an adjective and a preposition, a verb.
  if (RULE("12", Last("0590"))) {
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) return Done(1);
    UndoFound();
    CurrentWord = saved;
  }
  return kGoOn;
}

bool RunLemmaReadings(Text& saved) {
  if (RunLemmaRows(kLemmaRows)) return kEnd;
  // 6: "they played": after a verb of a plural subject, a past.
  if (RULE("l6", Last("03") && WordEnds("d") && PluralSubject > 0)) {
    VerbHint();
    LW(1);
    if (FoundAs(3).is_true()) {
      Tense = 1;
      return Done(1);
    }
    UndoFound();
  }
  if (RunLemmaRows(kLemmaAfterVerbRows)) return kEnd;
  // 8: "is being painted": a participle after the copula of class 37.
  if (RULE("l8", Last("37"))) {
    for (int cut = 1; cut <= 3; ++cut) {
      if (WordHandled == 0) {
        LW(cut);
        UndoUnless(3);
      }
    }
    if (FoundAs(3).is_true()) {
      CodeAt(TI - 2, "37");
      Tense = 2;
      return Done(1);
    }
    LE(":3");
    if (FoundAs(3).is_true()) {
      CodeAt(TI - 2, "37");
      return Done(1);
    }
  }
  // 9: "Helsinki" inside a sentence passes through as it is.
  if (RULE("l9", Capitalised(S(SI)))) {
    WordHandled = 1;
    WordClass = 1;
    TI = TI + 1;
    T(TI) = S(SI);
    return kEnd;
  }
  // 10: "two of the books": "of" reads "from"; the number as found.
  if (RULE("l10", InList(CurrentWord, NumberWords) || CurrentWord == "one")) {
    if (RULE("l10a", S(SI + 2) == "of" && InList(S(SI + 4), " a an the "))) S(SI + 2) = "from";
    if (RULE("l10b", S(SI + 2) == "from")) {
      LW(0);
      if (Found().is_true()) return kEnd;
    }
  }
  // 11: "take a look": a phrase of three words, an article written "#".
  if (RULE("l11", S(SI + 3) == " ")) {
    Text middle;
    middle = S(SI + 2);
    if (RULE("l11a", InList(S(SI + 2), " a an the "))) middle = "#";
    CurrentWord = saved + " " + middle + " " + LCase(S(SI + 4));
    LW(0);
    if (Found().is_true()) {
      SI = SI + 4;
      return Done(1);
    }
    CurrentWord = saved;
  }
  // 12: "does he know": a verb.
  if ((SI > 4).is_true() && RULE("l12", InList(S(SI - 4), " do does "))) {
    LE(":3");
    if (FoundAs(3).is_true()) return Done(1);
  }
  // 13: "the big": a noun, else an adjective.
  if ((TI > 1).is_true() && RULE("l13", InList(S(SI - 2), " a an the "))) {
    LE(":1");
    if (FoundBelow3().is_true()) return Done(1);
    LW(0);
    if (FoundAs(5).is_true()) return Done(1);
  }
  return kGoOn;
}

bool RunAfterPronouns(Text& saved) {
  // 1: "and stop": "pysähtyä".
  if ((TI > 1).is_true() && RULE("p1", CurrentWord == "stop" && S(SI - 2) == "and")) {
    Write("pysähtyä"_cp, 3);
    return Done(1);
  }
  // 2: "in the dogs' barking": an -ing noun after a plural-tagged word, class 44.
  if (RULE("p2", THEN(Last("9001"), WordEnds("ing") && tag(TI - 1) == "pl"))) {
    LE(":1");
    if (FoundBelow3().is_true()) {
      WordDoneFlag = 1;
      WordClass = 44;
      return kEnd;
    }
  }
  // 3: "the dogs bark": after a plural-tagged noun, a verb.
  if (RULE("p3", THEN(Last("01"), tag(TI - 1) == "pl"))) {
    LE(":3");
    if (FoundAs(3).is_true()) return Done(1);
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) return Done(1);
    UndoFound();
    CurrentWord = saved;
  }
  // 4: "to buy the": between "to" and an article, a verb.
  if (RULE("p4", THEN(Last("90"), InList(S(SI + 2), " a an the ") && T(TI - 1) == "to"))) {
    VerbHint();
    LW(0);
    if (FoundAs(3).is_true()) return Done(1);
    UndoFound();
    CurrentWord = saved;
  }
  // 5: after a genitive, an article or "kuka": a noun, an adjective, a verb.
  if ((TI > 1).is_true()) {
    STEP("p5");
    if (RULE("p5.1", Last("01") && gen(TI - 1) > 0)) {
      LE(":1");
      if (FoundBelow3().is_true()) return kEnd;
    }
    if (RULE("p5.2", InList(S(SI - 2), " a an the "))) {
      LE(":5");
      if (FoundAs(5).is_true()) return kEnd;
      LE(":1");
      if (FoundBelow3().is_true()) return kEnd;
    }
    if (RULE("p5.3", LCaseIs(T(TI - 1), "kuka"))) {
      LE(":3");
      if (Found().is_true()) return kEnd;
    }
  }
  // 6: a word in a doubled "a" or "ä" after a noun: without its last letter.
  if (RULE("p6", Last("01") && Contains("aaää"_cp, Right(CurrentWord, 2)))) {
    LW(1);
    if (Found().is_true()) return kEnd;
  }
  // 7: "hän walked", "minä went": after a Finnish subject, a verb; an
  //    irregular form through its base form.
  if ((TI > 1).is_true() && RULE("p7", LCaseIn(T(TI - 1), " minä sinä me he hän se en et ette emme olen olet olemme "_cp))) {
    LE(":3");
    if (Tense == 1) Tense = 2;
    if (FoundAs(3).is_true()) return Done(1);
    Num found;
    ReadIrregularVerbForms(found);
    if (RULE("p7a", found > 0)) {
      LE(":3");
      if (FoundAs(3).is_true()) return Done(1);
    }
  }
  // 8: "on oltava olla": a verb, a participle.
  if ((TI > 1).is_true() && RULE("p8", T(TI - 1) == "on oltava olla")) {
    LE(":3");
    if (Tense == 1) Tense = 2;
    if (FoundAs(3).is_true()) return Done(1);
  }
  if (RunLemmaRows(kLemmaLastRows)) return kEnd;
  // 12: "runs the": a verb before an article; another class goes back.
  if (RULE("p12", S(SI + 1) == " " && InList(S(SI + 2), " a an the "))) {
    LE(":3");
    UndoUnless(3);
    if (Found().is_true()) return kEnd;
  }
  // 13: "went past": "ohi".
  if ((TI > 1).is_true() && RULE("p13", CurrentWord == "past" && !InList(S(SI - 2), " a an the ") && PreviousWordClass != 98)) {
    Write("ohi", 8);
    return Done(1);
  }
  // 14: "who": "kuka".
  if (RULE("p14", CasedSourceWord == "who")) {
    Write("kuka", 8);
    return Done(1);
  }
  // 15, 16: "the teacher's car", "the teachers' car": a noun, genitive flag.
  if (RULE("p15", THEN(Last("01"), EndsWith(S(SI - 2), "'s")))) {
    LE(":1");
    CurrentWord = saved;
    if (Found().is_true()) {
      gen(TI) = 1;
      return Done(1);
    }
  }
  if (RULE("p16", THEN(Last("01"), EndsWith(S(SI - 2), "'")))) {
    LE(":1");
    CurrentWord = saved;
    if (Found().is_true()) {
      gen(TI) = 1;
      return Done(1);
    }
  }
  // 17: "houses in a": a plural noun before a preposition and an article.
  if (RULE("p17", Last("01") && InList(S(SI + 4), " a an the ") && WordEnds("s"))) {
    LE(":1");
    if (Found().is_true()) return Done(1);
  }
  if (RunProgressiveMerge()) return kEnd;
  // 19: "were running" met at "were": the verb in the slot of "were".
  if (RULE("p19", LCaseIn(S(SI), " am is are was were ovat ") && EndsWith(S(SI + 2), "ing"))) {
    VerbHint();
    CurrentWord = LCase(S(SI + 2));
    LookUpIngVerb();
    if (WordHandled > 0) {
      if (RULE("p19a", InList(S(SI), " is am are "))) {
        PluralFlag = 1;
      } else {
        Tense = 1;
      }
      WordDoneFlag = 2;
      SI = SI + 2;
      WordHandled = 333;
      return kEnd;
    }
  }
  return kGoOn;
}

}  // namespace parlento::transfer::phrase
