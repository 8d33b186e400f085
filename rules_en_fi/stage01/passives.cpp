// First stage, object pronouns, passives and postposition phrases: a noun
// after an article, passives from an English be or have before a past verb
// (the subject turned into a partitive object), plural antecedents of
// relatives, participles as adjectives, noun phrases ending in a
// postposition, the perfect infinitive, genitives after a verb, the essive
// participle, "has" in relative clauses and a few lexical repairs.
#include "rules_en_fi/stage01/stage01.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/question_shape.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.passives"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

// 10cw: the forms of "olla" and "tulla" before a comparative that is said
// of the subject, and the words after a comparative of how.
const Text kBeOrBecome =
    " on ole olen olet olemme olette ovat oli olin olit olimme olitte olivat ollut olleet olla tulee tulevat tuli"
    " tulivat tulla tulen tulet tulemme tulette n\xE4ytt\xE4\xE4 n\xE4ytti tuntuu tuntui ";
const Text kAfterHow =
    " than in on at to every today tomorrow now this next last these days and but because when if ";

// 1tw: the English forms of "be" and "become".
const Text kBeOrBecomeEnglish = " is are was were be been am become becomes became it's that's ";

// The last word of a slot's text.
Text LastWordOf(const Text& t) { return Mid(t, InStrRev(t, " ") + 1); }

struct ObjectRow {
  core::RuleSite& site;
  const char* subject;
  const char* object;
};

// Rule 3, table A: "olen" before a passive is the object "minua".
ObjectRow kPassiveObjects[] = {
    {PARLENTO_SITE("3.1"), "olen", "minua"},       {PARLENTO_SITE("3.2"), "olet", "sinua"},
    {PARLENTO_SITE("3.3"), "olemme", "meit\xE4"},  {PARLENTO_SITE("3.4"), "he ovat", "heit\xE4"},
    {PARLENTO_SITE("3.5"), "h\xE4n on", "h\xE4nt\xE4"}, {PARLENTO_SITE("3.6"), "se on", "sit\xE4"},
};

// Rules 10-12: the genitive after a verb, "näki talon".
// Cardinal numbers from two up: as an object the number stays in the
// nominative and its noun takes the partitive ("kaksi lippua").
const Text kCardinalsFromTwo =
    " kaksi kolme nelj\xE4 viisi kuusi seitsem\xE4n kahdeksan yhdeks\xE4n kymmenen sata tuhat ";

bool GenitiveAfterVerb() {
  Inflect(TargetIndex, 1, PluralFlag + 1);
  return AppendAndLeave("01");
}

// Rule 3: "olen seen" gives "minua nähdään"; "has seen" gives "on nähnyt".
bool PassiveOrPerfect() {
  for (ObjectRow& row : kPassiveObjects) {
    if (core::Fire(row.site, Tr(-2) == row.subject)) Tr(-2) = row.object;
  }
  Text rest, ending;
  Num chosen;
  rest = SplitRest();
  Paradigm(2, TargetIndex);
  ending = "\xE4\xE4n";
  if (RULE("3a", EndsWith(Tr(0), "a"))) ending = "aan";
  FormTable(6) = Replace(FormTable(6), "iin", ending);
  chosen = 6;
  if (RULE("3b", Tr(-2) == "has" || Tr(-2) == "had")) {
    chosen = 4;
    Tr(-2) = "on";
  }
  if (RULE("3c", Tr(-2) == "have")) {
    chosen = 5;
    Tr(-2) = "on";
  }
  if (RULE("3d", InList(Tr(-2), " is are on ovat "))) Tr(-2) = "";
  Tr(0) = Stem(TargetIndex) + FormTable(chosen) + rest;
  SetCodesR(-2, "88");
  return AppendAndLeave("03");
}

// 10: the adjective after a verb is no genitive yet: it does not end in
// -n, or it is an adjective in -nen after an article ("a blue" gives
// "sinisen"). Read in place: a slot before the sentence cannot be read.
bool NoGenitiveYet() {
  const SlotRef<Text> slot = Tr(0);
  if (!slot.ok() || slot.get().bad()) return true;
  const Text& word = slot.get();
  if (!EndsWith(word, "n").is_true()) return true;
  if (!EndsWith(word, "nen").is_true() || !(SourceIndex > 2).is_true()) return false;
  return LCaseIn(Sr(-2), " a an the ").is_true();
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunPassiveRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "the house": a noun after an article is finished.
  if (GATED(ClassBelow(3) && NumIs(ClauseClassSum, 0) && NumIs(PluralFlag, 0), "1", ClauseClassSum == 0 && WordClass < 3 && SI > 2 && PluralFlag == 0)) {
    // (A language keeps its small letter, as names 21a wrote it: "She
    // speaks only Swedish." gave "vain Ruotsi", the country.)
    if (RULE("1a", BeginsWithCapital(CasedSourceWord)) && !LanguageNoun()) CapitaliseR(0);
    // 1c: "We left before the trip." gives "L\xE4hdimme ennen matkaa.": a
    //     noun after "before the" read as "ennen" takes the partitive, as
    //     one right after "before" does (settling 20a; was "ennen matka"); a
    //     word of plural form takes the plural's: "ennen h\xE4it\xE4".
    if ((SI > 4).is_true() && LCaseIs(Sr(-2), "the").is_true() && LCaseIs(Sr(-4), "before").is_true() &&
        RULE("1c", Tr(-2) == "ennen" && Tr(-1) == " " && !Contains(Tr(0), " ") && !BeginsWithCapital(CasedSourceWord)))
      Inflect(TI, 1, EndsWith(Tr(0), "t").is_true() ? 4 : 7);
    // 1tw: "We waited for almost an hour." gives "Odotimme melkein tunnin.":
    //      "almost" or "nearly" and "a" before a unit of time after a verb
    //      of doing is how long, the accusative, as "for an hour" is (4h in
    //      the noun cases; was "melkein tunti"); after "be" and under a
    //      negation it stays.
    if ((SI > 6).is_true() &&
        RULE("1tw", Tri((LCaseIn(Sr(-2), " a an ") && LCaseIn(Sr(-4), " almost nearly about over just only ") &&
                         LCaseIn(Sr(0), " minute hour day week month year ")).is_true() &&
                        !LCaseIn(Sr(-6), kBeOrBecomeEnglish).is_true() && !NegationBefore(2, 10)))) {
      Inflect(TI, 1, 1);
      return AppendAndLeave("01");
    }
    if (RULE("1b", LCaseIn(Sr(-2), " a an the "))) return AppendAndLeave("01");
  }
  // 2: "has" before a past verb is an auxiliary; "was" is marked.
  bool be_past = false;
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "2", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("2a", InStarList(Tr(-2), "*olen*olet*olemme*he ovat*h\xE4n on*se on*has*have*had*"))) {
      MidSet(ClassHistory, Len(ClassHistory) - 1, 2, "95");
    }
    if (RULE("2b", InList(Tr(-2), " was were "))) be_past = true;
  }
  // 3: the passive or the perfect after "olen", "has" ...
  if (GATED(ClassIs(3) && CodesEnd("95"), "3", Tail("95") && !be_past && WordClass == 3 && Tense > 0)) return PassiveOrPerfect();
  // 4: "talot kuka": "jotka", the antecedent in the nominative plural.
  if (GATED(Misses(0) || (CodesEnd("01") && WordInList({"kuka", "joka"})), "4", Tail("01") && InList(Tr(0), " kuka joka "))) {
    if (RULE("4a", tagR(-2) == "pl")) {
      Inflect(TI - 2, 1, 3);
      Tr(0) = "jotka";
    }
  }
  // 5: "new built house": the participle is an adjective, "rakennettu".
  if (GATED(ClassIs(3) && NumIs(PreviousWordClass, 5) && CodesEnd("01"), "5", Tail("01") && PreviousWordClass == 5 && WordClass == 3 && Tense > 0)) {
    Inflect(TI, 2, 3);
    WordClass = 5;
    Tense = 0;
  }
  // 6: "kanssa talo" before a verb: "talo kanssa".
  if (GATED(ClassAbove(2) && CodesEnd("6101"), "6", Tail("6101") && WordClass > 2)) {
    Tr(-4) = Tr(-2) + " " + Tr(-4);
    Tr(-2) = "";
    SetCodesR(-4, "8888");
  }
  // 7: "kanssa talo of kirja katto": one slot, the last noun a genitive.
  if (GATED(ClassBelow(3) && CodesEnd("61019101"), "7", Tail("61019101") && WordClass < 3)) {
    Inflect(TI, 1, PluralFlag + 1);
    Tr(-8) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " " + Tr(-6) + " " + Tr(-8);
    TI = TI - 8;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 8) + "88";
  }
  // 8: "to have done": "tehneen".
  if (GATED(ClassIs(3) && CodesEnd("88"), "8", Tail("88") && WordClass == 3)) {
    if (RULE("8a", Tr(-2) == "to have")) {
      Paradigm(2, TI);
      FormTable(5) = Replace(FormTable(5), "eet", "een");
      Tr(0) = FormOf(TI, 5);
      AppendCode("03");
      Tr(-2) = "";
      return kLeave;
    }
  }
  // 9: "kanssa talo of kirja": the genitive; at a clause end one slot.
  if (GATED(ClassBelow(3) && CodesEnd("610191"), "9", Tail("610191") && WordClass < 3)) {
    Inflect(TI, 1, PluralFlag + 1);
    if (RULE("9a", Sr(1) == " ")) {
      AppendCode("01");
      SetTagR(0, "g1");
      return kLeave;
    }
    Tr(-6) = Tr(0) + " " + Tr(-4) + " " + Tr(-6);
    Tr(-4) = "";
    Tr(-2) = "";
    TI = TI - 6;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 6) + "88";
  }
  // 10m: words after an adjective that are no noun of it.
  static const Text kAfterBareAdjective = " and or but to for of in on at with than as enough ";
  static const Text kDeterminersBefore =
      " a an the this that these those my your his her its our their some any every each no ";
  // 10-12: "saw big", "saw talo", "saw talo kirja": the genitive.
  //     An imperative opening the sentence leaves its object's adjective
  //     in the nominative (10i): "Osta uusi auto".
  if (Tail("03") && TI == 3 && WordClass == 5) {
    if (RULE("10i", Tr(-1) == " " && LCaseIn(Sr(-2), " a an the "))) return AppendAndLeave("05");
    // 10j: so does its demonstrative: "Read this book." gives "Lue tämä kirja."
    if (RULE("10j", SourceIndex == 3 && Tr(-1) == " " && LCaseIn(Sr(0), " this "))) return AppendAndLeave("05");
  }
  // (Guarded: an adjective in -nen after an article is a nominative still,
  // "Tom bought a blue coat." gives "Tom osti sinisen takin.", was "sininen
  // takki"; without one it is left to its predicate forms, "Tom tunsi
  // surullista".)
  // (Not "every" of a time: "Tom shaves every morning." gives "joka aamu",
  // was "jsen aamu".)
  // (Not after "been": the perfect of the copula takes its adjective as a
  // predicate, "He has been ill." gives "H\xE4n on ollut sairas.", was
  // "sairaan"; the copula rules after agree it.)
  // (Nor the adjective of a question's subject after its "do" form: "When
  // does the next train leave?" gives "Milloin seuraava juna l\xE4htee?", was
  // "seuraavan junan".)
  if (GATED(Misses(0) || (ClassIs(5) && CodesEnd("03")), "10",
            Tail("03") && WordClass == 5 && Tri(NoGenitiveYet()) && Tr(0) != "joka" && !enfi::ComplementOfBeen() &&
                !enfi::AdjectiveOfQuestionSubject())) {
    // 10l: after a verb of how a thing seems the adjective is no object
    //      but the ablative: "maistuu hyv\xE4lt\xE4", not "hyv\xE4n".
    if (RULE("10l", AfterLinkingVerb())) {
      AblativeAfterLinkingVerb();
      return AppendAndLeave("05");
    }
    // 10cw: "My little brother runs faster than me." gives "Pikkuveljeni
    //       juoksee nopeammin kuin min\xE4.", "We work harder now." "...
    //       kovemmin": a comparative right after a verb of doing, before
    //       "than", the clause's end or a word of time or place, tells how,
    //       the adverb in -mmin (was the object "nopeamman"). Not after
    //       "be" or "become", nor "longer" ("pidemp\xE4\xE4n", a length).
    if (RULE("10cw", Tri(EndsWith(Tr(0), "mpi").is_true() && !Contains(Tr(0), " ").is_true() &&
                         !InList(Tr(0), " pidempi pitempi ").is_true() &&
                         !InList(LastWordOf(Tr(-2)), kBeOrBecome).is_true() &&
                         (Sr(1) != " " || LCaseIn(Sr(2), kAfterHow)).is_true()))) {
      Tr(0) = Left(Tr(0), Len(Tr(0)) - 3) + "mmin";
      WordClass = 8;
      return AppendAndLeave("88");
    }
    // 10g: a demonstrative or an adjective after a verb whose object takes
    //      a case of its own waits for its noun: "en pit\xE4nyt" + "this" +
    //      "film" gives "t\xE4st\xE4 elokuvasta", "pid\xE4n" + "red" + "cars"
    //      "punaisista autoista".
    if (RULE("10g", enfi::ObjectCase(enfi::GovernmentBefore(LCase(Sr(-2)), (SI > 4).is_true() ? LCase(Sr(-4)) : Text())) !=
                            enfi::Governed::kNone)) {
      return AppendAndLeave("05");
    }
    // 10p: after a necessive the whole object is the nominative, its
    //      adjective too: "I must find a new job." gives "Minun t\xE4ytyy
    //      l\xF6yt\xE4\xE4 uusi ty\xF6." (was "uuden"; subjects 2d keeps the noun).
    if (RULE("10p", NecessiveBefore() && Tr(-1) == " ")) return AppendAndLeave("05");
    // 10tw: "Can you carry these heavy bags?" gives "Voitko kantaa n\xE4m\xE4
    //       painavat laukut?": "these" and "those" after a verb wait for
    //       their noun, whose rules give the whole set (the genitive made
    //       "n\xE4m\xE4" a noun of its own, and the noun joined it in the
    //       partitive, "n\xE4m\xE4 painava laukkuja"); after a negation they
    //       are the partitive plural, "En kantanut n\xE4it\xE4 painavia
    //       laukkuja" (10n gave "n\xE4m\xE4", the singular's partitive).
    if (RULE("10tw", LCaseIn(Sr(0), " these those "))) {
      if (PartialObjectBefore(2, 6)) Inflect(TargetIndex, 1, 4);
      return AppendAndLeave("05");
    }
    // 10n: after a negated verb the partitive: "en n\xE4hnyt isoa" (+ "koiraa").
    //      (Not before a genitive: "en ymm\xE4rr\xE4 t\xE4m\xE4n romaanin juonta".)
    if (RULE("10n", PartialObjectBefore(2, 6) && !EndsWith(Sr(2), "'s"))) {
      Inflect(TargetIndex, 1, PluralFlag > 0 ? 4 : 7);
      return AppendAndLeave("01");
    }
    // 10o: a number from two up stays as it is, its noun takes the
    //      partitive: "haluaisin" + "two" + "tickets" gives "kaksi lippua"
    //      (rule 10 gave "kahden lippua").
    //      (Not "thousands", "hundreds": many of them, not a number.)
    //      (So does a number of the tens and teens: "The tickets cost fifty
    //      euros." gives "viisikymment\xE4 euroa", was "viisikymmenn\xE4n";
    //      "kaksitoista", "kaksikymment\xE4viisi".)
    if (RULE("10o", (InList(Tr(0), kCardinalsFromTwo) || Contains(Tr(0), "kymment\xE4") || EndsWith(Tr(0), "toista")) &&
                        !EndsWith(LCase(Sr(0)), "s")))
      return AppendAndLeave("05");
    // 10m: "The shop sells fresh bread." gives "Kauppa myy tuoretta
    //      leip\xE4\xE4.": an adjective right after its verb, with no article,
    //      before a singular noun is that of a mass word, which the object
    //      rules make partitive with it (was "tuoreen leip\xE4"); not "one"
    //      before "of", a number of them ("Tom ampui yhden sotilaista.").
    if (RULE("10m", Tri((Tr(-1) == " " && Sr(-1) == " " && Sr(1) == " " && SI + 2 <= SourceTokenCount).is_true() &&
                        !LCaseIn(Sr(-2), kDeterminersBefore).is_true() && !LCaseIn(Sr(0), kDeterminersBefore).is_true() &&
                        BeginsWithSmall(Sr(2)).is_true() && !EndsWith(LCase(Sr(2)), "s").is_true() &&
                        !Contains(Sr(2), "'").is_true() && !LCaseIn(Sr(2), kAfterBareAdjective).is_true() &&
                        !LCaseIs(Sr(0), "one").is_true() && !BeginsWith(Sr(2), "from ").is_true())))
      return AppendAndLeave("05");
    return GenitiveAfterVerb();
  }
  // (Not the subject after a question's "do": "Missä Tom asuu?")
  // (Nor a noun after "been": "He has been a teacher." gives "H\xE4n on ollut
  // opettaja.", was "opettajan".)
  if (GATED(ClassBelow(3) && CodesEnd("03"), "11",
            Tail("03") && WordClass < 3 && !enfi::SubjectOfQuestionDo() && !enfi::ComplementOfBeen())) {
    // 11a: "Wash the red cups." gives "Pese punaiset kupit.": a plural
    //      object takes no genitive ("punaisten kuppien"); after "the" the
    //      whole set, the nominative plural, else the partitive plural
    //      ("Osta punaisia omenoita.").
    if (RULE("11a", PluralFlag > 0)) {
      // (So after "these" or "those" with a word between: "My grandfather
      // planted these apple trees." gives "... istutti n\xE4m\xE4 omenapuut",
      // was "omenapuita".)
      Inflect(TI, 1, KnownWholeSet(2) || (AdjectiveBefore() && KnownWholeSet(4)) || ShownWholeSet() ? 3 : 4);
      return AppendAndLeave("01");
    }
    return GenitiveAfterVerb();
  }
  if (GATED(ClassBelow(3) && CodesEnd("0301"), "12", Tail("0301") && WordClass < 3)) return GenitiveAfterVerb();
  // 13: a participle after an absorbed word: the essive, "tehtyn\xE4".
  if (GATED(ClassIs(3) && NumIs(ClauseClassSum, 0) && CodesEnd("88"), "13", Tail("88") && ClauseClassSum == 0 && WordClass == 3 && Tense > 0)) {
    Num index, form;
    Text ending;
    index = TI;
    form = 3;
    ending = "na";
    ConjugateFinnishVerb(index, form, ending);
    return AppendAndLeave("88");
  }
  // 14: "fall is": "päällää".
  if (GATED(WordIs("is"), "14", Tr(0) == "is" && TI > 2)) {
    if (RULE("14a", PreviousLookedUpForm == "fall")) {
      Tr(0) = "p\xE4\xE4ll\xE4\xE4";
      WordClass = 61;
    }
  }
  // 15: "jolla on" before a past verb: "joka has".
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "15", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("15a", Tr(-2) == "jolla on")) {
      Tr(1) = " ";
      Tr(2) = Tr(0);
      TI = TI + 2;
      Tr(-2) = "has";
      Tr(-4) = "joka";
      AppendCode("95");
    }
  }
  // 16: "voi" before a verb: the verb is finished.
  if (GATED(ClassIs(3) && TI.value() > 2, "16", TI > 2 && WordClass == 3)) {
    if (RULE("16a", InList(Tr(-2), " voi voivat "))) return AppendAndLeave("03");
  }
  // 17: "those kuka": "jotka".
  if (GATED(WordIs("kuka"), "17", Tr(0) == "kuka" && TI > 2)) {
    if (RULE("17a", InList(Sr(-2), " these those "))) {
      Tr(0) = "jotka";
      return AppendAndLeave("88");
    }
  }
  // 18: "are sleeping": plural.
  if (GATED(SourceMisses(0) || ClassIs(3), "18", EndsWith(Sr(0), "ing") && SI > 2 && WordClass == 3)) {
    if (RULE("18a", InList(Sr(-2), " am is are "))) PluralFlag = 1;
  }
  // 19: "seems to be": "olevan" after the verb.
  if (GATED(SourceMisses(2) || (ClassIs(3) && SourceSlotIs(2, "to be")), "19", Sr(2) == "to be" && WordClass == 3)) {
    Sr(2) = "";
    Tr(0) = Tr(0) + " olevan";
  }
  // 20: "in talo and red": a noun.
  if (GATED(ClassIs(5) && CodesEnd("9001"), "20", Tail("9001") && WordClass == 5)) {
    if (RULE("20a", Sr(-2) == "and")) WordClass = 1;
  }
  // 21: "Aalli" opening a sentence: "anna".
  if (GATED(ClassBelow(3) && ClassHistory.str() == "03", "21", ClassHistory == "03" && WordClass < 3)) {
    if (RULE("21a", LCaseIs(Tr(-2), "aalli"))) Tr(-2) = "anna";
  }
  // 22: "salli" opening a sentence before a verb: "is".
  if (GATED(ClassIs(3) && ClassHistory.str() == "03", "22", ClassHistory == "03" && WordClass == 3)) {
    if (RULE("22a", LCaseIs(Tr(-2), "salli"))) {
      Tr(-2) = "is";
      ClassHistory = "95";
    }
  }
  // 23: "jälkeen talo of": "kun".
  if (GATED(CodesEnd("610191"), "23", Tail("610191"))) {
    if (RULE("23a", LCaseIs(Tr(-6), "j\xE4lkeen"))) {
      Tr(-6) = "kun";
      SetCodesR(-6, "88");
    }
  }
  return kGoOn;
}
bool RunPassiveRules() { return PARLENTO_RUN_BLOCK(RunPassiveRulesBody); }

}  // namespace parlento::enfi01
