// Sixth stage, second block: Finnish participle phrases put after their
// noun ("kadulla seisova mies": "man standing in the street"), two "to be"
// phrases joined, names with "on"/"oli" made "has"/"had", genitive chains
// and a numeral's noun joined, "alkaen", an infinitive after "way", and
// perfect forms after a pending word.
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.participles_names"

namespace parlento::stage06 {
namespace {

// 1, 6: the complement, the participle tagged "va" and the head noun
// become one slot in the English order: "in the street" + "standing" +
// "man" give "man standing in the street"; a plain object takes "the".
struct ParticiplePhraseRow {
  core::RuleSite site;
  const char* tags;    // the tags of the complement and the participle
  const char* joiner;  // between the participle and the complement
  bool done;           // the rule also sets the done flag
};
ParticiplePhraseRow kParticiplePhrases[] = {
    {RULE_ROW("1"), "prva", " ", true},
    {RULE_ROW("6"), "  va", " the ", false},
};

bool ParticiplePhrase(ParticiplePhraseRow& row) {
  GATE(Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")))
  if (Holds(CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
      core::Fire(row.site, TagsFrom(-4, row.tags))) {
    Capitalise();
    Tr(-4) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2) + row.joiner + Tr(-4);
    TargetIndex = TargetIndex - 4;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
    SetTagsFrom(0, "    ");
    if (row.done) WordDoneFlag = 1;
    return kLeave;
  }
  return kGoOn;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool ParticiplePhrasesNamesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text verb;

  // 1: "kadulla" + "seisova" + "mies": "man standing in the street".
  if (Below(WordClass, 3) && ParticiplePhrase(kParticiplePhrases[0])) return kLeave;
  // 2: "to be a teacher" + "to be the head": "to be a teacher head".
  GATE(slots.Misses(0) || slots.WordBegins("to be "))
  if (Holds(TI > 2 && Left(Tr(0), 6) == "to be ") && RULE("2", Left(Tr(-2), 6) == "to be ")) {
    Tr(0) = Replace(Tr(0), "to be the ", "");
    Tr(0) = Replace(Tr(0), "to be ", "");
    MergeIntoPrevious();
    return kLeave;
  }
  // 3: "is running" before a noun is a verb.
  GATE(ClassBelow(3))
  if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3 && LastCode() != "03") &&
      RULE("3", BeginsWith(Tr(-2), "is ") && EndsWith(Tr(-2), "ing"))) {
    SetCodeR(-2, "03");
  }
  // 4: "kaupungin asema": "position", not "station".
  GATE(slots.Misses(0) || (TextBegins(TypedSourceWord, "asema") && CodesEnd("01") && slots.WordIs("station")))
  if (Holds(CodesEndWith("01") && Tr(0) == "station" && Left(TypedSourceWord, 5) == "asema") &&
      RULE("4", BeginsWithSmall(Tr(-2)) && tagR(-2) == "g1")) {
    Tr(0) = "position";
  }
  // 5: a phrase as the sentence's first word.
  if (GATED(ClassIs(8), "5", TI == 1 && WordClass == 8)) return AppendAndLeave("88");
  // 6: "kirjaa" + "lukeva" + "mies": "man reading the book".
  if (Below(WordClass, 3) && ParticiplePhrase(kParticiplePhrases[1])) return kLeave;
  // 7: "kissat" + "was sleeping": "were sleeping".
  if (Given(CodesEndWith("01")) && GATED(WordBegins("was "), "7", CodesEndWith("01") && PluralSubject > 0 && Left(Tr(0), 4) == "was ")) {
    Tr(0) = Replace(Tr(0), "was ", "were ");
  }
  // 8: "missä" + "asema": "where" + "the station".
  GATE(ClassBelow(3) && (slots.Misses(0) || PendingIs("")))
  if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("8", LCaseIn(Tr(-2), " what where when why how "))) {
    // 8a: not where "mit\xE4", "mik\xE4" or "mink\xE4" asks which one, in the
    //     noun's own case: "Mit\xE4 kielt\xE4 he puhuvat?" -- "What language do
    //     they speak?" (was "What the language"), "Mik\xE4 kirja" -- "what book".
    const bool asks_which =
        LCaseIs(Tr(-2), "what").is_true() &&
        ((LCaseIs(Sr(-2), "mit\xE4").is_true() && (EndsWith(Sr(0), "a") || EndsWith(Sr(0), "\xE4")).is_true()) ||
         (LCaseIs(Sr(-2), "mik\xE4").is_true() && (LookedUpForm == LCase(Sr(0))).is_true()) ||
         (LCaseIs(Sr(-2), "mink\xE4").is_true() && EndsWith(Sr(0), "n").is_true()));
    if (RULE("8a", Tri(asks_which))) return AppendAndLeave("01");
    Capitalise();
    Tr(0) = "the " + Tr(0);
    return AppendAndLeave("01");
  }
  // 9: "Matilla on": "Matti has"; a run of capitalised words first becomes
  // one name.
  if (Below(WordClass, 3) && GATED(slots.SourceMisses(0) || slots.SourceMisses(1) || ClassBelow(3), "9", WordClass < 3 && BeginsWithCapital(Sr(0)) && Sr(1) == " ")) {
    if (Holds(BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
    if (Holds(InList(PendingWord, " in on with ") && Adessive(Sr(0)))) {
      verb = Choose(Sr(2) == "on", "has", Choose(Sr(2) == "oli", "had", ""));
      if (Holds(verb != "")) {
        Tr(0) = Tr(0) + " " + verb;
        SI = SI + 2;
        WordClass = 8;
      }
    }
  }
  // 10: "tapa" + "tehdä": "way" + "to do".
  GATE(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("")))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && TokenUninflected() && Tense == 0 && PendingWord == "") &&
      RULE("10", Right(Tr(-2), 3) == "way" || Right(Tr(-2), 4) == "ways")) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 11: a genitive after a verb, before punctuation: "the" in front.
  if (Given(CodesEndWith("03")) && RULE("11", CodesEndWith("03") && G(0) > 0 && Sr(1) != " ")) Tr(0) = "the " + Tr(0);
  // 12: "Suomen Pankin" + "johtajan": one genitive chain, the separator kept
  // as it stood ("X, Y" and never "X , Y").
  GATE(slots.Misses(0) || CodesEnd("01"))
  if (Holds(CodesEndWith("01") && G(0) > 0) && RULE("12", tagR(-2) == "g1" && Contains(Tr(-2), " "))) {
    Capitalise();
    JoinBack();
    return kLeave;
  }
  // 13: "pohjois- ja" + "etelä": "north and south" in one slot, the word
  // in hand.
  GATE(ClassBelow(3) && CodesEnd("01"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && SI > 4) && Given(SourceIndex > 2) &&
      GATED(Misses(-2) || enfi::SourceSlotIs(-3, "- "), "13", Right(Tr(-2), 4) == " and" && Sr(-3) == "- ")) {
    MergeIntoPrevious();
    DropCodes();
    G(0) = G(2);
  }
  // 14: a past participle after a prepositional noun.
  if (Is(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || (CodesEnd("01") && ClassIs(3) && PendingIs("")), "14", CodesEndWith("01") && PreviousPendingWord != "" && WordClass == 3 && Tense == 3 && PendingWord == "" &&
                     G(0) == 0)) {
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  // 15: "hänen" + "ystävänsä" after a genitive: "the X Y", absorbed.
  GATE(ClassBelow(3) && CodesEnd("05"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && PendingWord == SubjectPossessive && WordClass < 3) &&
      RULE("15", tagR(-2) == "g1")) {
    Capitalise();
    Tr(-2) = "the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 16: "maanantaista alkaen": "since monday", "alkaen" given up.
  if (Given(CodesEndWith("01")) &&
      GATED(CodesEnd("01"), "16", CodesEndWith("01") && TypedSourceWord == "alkaen" && PreviousPendingWord == "from")) {
    Tr(-2) = Replace(Tr(-2), "from ", "since ");
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 17: "5 alkaen": "starting at 5".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || slots.WordIs("while starting"))
  if (Holds(TI > 2 && Tr(0) == "while starting" && Sr(0) == "alkaen") && RULE("17", Val(Tr(-2)) > 0)) {
    Tr(0) = "starting at";
    Tr(-2) = "starting at " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 18: "to have done" after a prepositional noun.
  if (Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || CodesEnd("01"), "18", CodesEndWith("01") && Left(Tr(0), 8) == "to have " && PreviousPendingWord != "")) {
    return FinishTagged("03", "pp");
  }
  // 19: "viisi" + "taloa" after a verb: "five houses" in one slot, the
  // word in hand.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("010305"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("010305") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("19", tagR(-2) == "Nu")) {
    Capitalise();
    MergeIntoPrevious();
    DropCodes();
    SetTagR(0, "  ");
    WordClass = 1;
    G(0) = 0;
  }
  return kGoOn;
}
bool ParticiplePhrasesNames() { return PARLENTO_RUN_BLOCK(ParticiplePhrasesNamesBody); }

}  // namespace parlento::stage06
