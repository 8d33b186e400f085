// First stage, entry repairs: doubled subjects and copula forms, homographs
// the transfer cannot tell apart, names and modifiers read as nouns, a
// conjunction finished while the clause has no preposition or auxiliary
// yet, and the values the later rules of the call share.
#include "rules_en_fi/stage01/stage01.h"

#define PARLENTO_RULE_GROUP "en-fi.stage01.entry"

namespace parlento::enfi01 {

namespace {

struct Rewrite {
  core::RuleSite& site;
  const char* from;
  const char* to;
};

// 4-9: a copula form the transfer joined with "se" loses the "se".
Rewrite kDoubledSubjects[] = {
    {PARLENTO_SITE("4"), "olen se", "olen"},
    {PARLENTO_SITE("5"), "olet se", "olet"},
    {PARLENTO_SITE("6"), "olemme se", "olemme"},
    {PARLENTO_SITE("7"), "he ovat se", "he ovat"},
    {PARLENTO_SITE("8"), "h\xE4n on se", "h\xE4n on"},
    {PARLENTO_SITE("9"), "se on se", "se on"},
};

const char* const kSpeechWords =
    "*ask*information*inform*notify*warn*disagreement*press conference*thought*thoughts*argue*dream*explain*"
    "ponder*complain*complaint*shock*remind*conversation*publicity*negotiation*negotiate*talk*speak*shout*"
    "whisper*";

}  // namespace

bool RunEntryRepairs() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "saw it" -- "it" after a verb is the object "sen".
  if (RULE("1", Tail("03") && Tr(0) == "it")) Tr(0) = "sen";
  // 2: "heard of" -- "of" after a verb is "from", a preposition.
  if (RULE("2", Tail("03") && Tr(0) == "of")) {
    Tr(0) = "from";
    WordClass = 90;
  }
  // 3: an auxiliary the final stage marked for this word reads "95".
  STEP("3");
  ReplaceCodes("av", "95");
  // 4-9: "olen se" gives "olen".
  for (Rewrite& row : kDoubledSubjects) {
    if (core::Fire(row.site, Tr(0) == row.from)) Tr(0) = row.to;
  }
  // 10: "voisi" is the auxiliary "voi".
  if (RULE("10", Tr(0) == "voisi")) {
    Tr(0) = "voi";
    WordClass = 95;
  }
  // 11: "mukaan" stands after its noun.
  if (RULE("11", Tr(0) == "mukaan")) WordClass = 61;
  // 12: "as a result of" gives "seurauksena", after its noun.
  if (RULE("12", LookedUpForm == "as # result of")) {
    Tr(0) = "seurauksena";
    WordClass = 61;
  }
  // 13: "ala" after a verb is "kaupankäynti" (trade).
  if (RULE("13", Tail("03") && Tr(0) == "ala")) {
    Tr(0) = "kaupank\xE4ynti";
    WordClass = 8;
  }
  // 14: "olen", "olet", "olemme" are the copula.
  if (RULE("14", InList(Tr(0), " olen olet olemme "))) WordClass = 95;
  // 15: "my", "their" ... are possessives.
  if (RULE("15", InList(Tr(0), " my your our their his her its "))) WordClass = 98;
  // 16, 17: a name or a modifier counts as a noun.
  if (RULE("16", WordClass == 2)) WordClass = 1;
  if (RULE("17", WordClass == 4)) WordClass = 1;
  // 18: a past participle ("broken") goes to the verb phrase; the stage ends.
  if (RULE("18", WordClass == 7)) {
    BuildFinnishVerbPhrase();
    return kLeave;
  }
  // 19: "yli" then "my": "from".
  if (RULE("19", Tail("61") && WordClass == 98 && Tr(-2) == "yli")) {
    Tr(-2) = "from";
    SetCodesR(-2, "90");
  }
  // 20: the previous word is lower-cased unless it is a noun.
  if (RULE("20", !Tail("01"))) Tr(-2) = LCase(Tr(-2));
  // 21: "kirja of ja" -- "ja" joins the noun of an "of" phrase.
  if (RULE("21", Tail("9101") && InList(Tr(0), " ja tai "))) {
    MergeBlank();
    return kLeave;
  }
  // 22: "talk about" -- "about" reads "from".
  if (RULE("22", InStarList(LookedUpForm, kSpeechWords) && Sr(2) == "about")) Sr(2) = "from";
  // 23: a verbal noun after a comma: "uiminen" gives "uimassa", absorbed.
  if (RULE("23", Right(Tr(0), 5) == "minen" && TI > 2 && Sr(-1) != " ")) {
    Tr(0) = Replace(Tr(0), "minen", "massa");
    return AppendAndLeave("88");
  }
  // 24: the clause sum and the first preposition and auxiliary.
  STEP("24");
  {
    ClauseClassSum = ClauseSum();
    g_call.first_preposition = FirstCode("90");
    g_call.first_auxiliary = FirstCode("95");
  }
  // 25: "he myös tulevat" -- the subject pronoun moves next to the verb.
  if (RULE("25", Tail("2988") && WordClass == 3)) {
    Text before;
    before = Tr(-2);
    Tr(-2) = LCase(Tr(-4));
    Tr(-4) = before;
    SetCodesR(-4, "8829");
  }
  // 26, 27: "might" after a noun or a pronoun is "ehkä", not "voima".
  if (RULE("26", Tail("01") && Tr(0) == "voima" && Sr(0) == "might")) {
    Tr(0) = "ehk\xE4";
    WordClass = 8;
  }
  if (RULE("27", Tail("29") && Tr(0) == "voima" && Sr(0) == "might")) {
    Tr(0) = "ehk\xE4";
    WordClass = 8;
  }
  // 28: a conjunction before any clause word is finished as absorbed.
  if (RULE("28", ClauseClassSum == 0 && WordClass == 8)) return AppendAndLeave("88");
  // 29: "nopeimmin" style adverb in "stin" after an adjective: "sti".
  if (RULE("29", TI > 2 && PreviousWordClass == 5 && Right(Tr(-2), 4) == "stin")) {
    Tr(-2) = Replace(Tr(-2), "stin", "sti");
  }
  // 30: "5 of" -- "of" after a number is "from". Not at the sentence start.
  if (RULE("30", Tr(0) == "of" && TI > 2)) {
    if (RULE("30a", Val(Sr(-2)) > 0)) {
      Tr(0) = "from";
      WordClass = 90;
    }
  }
  // 31: a singular noun in "s" after a word in "ista" takes the mark "ta:".
  // Not on the first word, which has no word before it.
  if (RULE("31", Right(Tr(0), 1) == "s" && WordClass < 3 && PluralFlag == 0 && TI > 2)) {
    if (RULE("31a", InList(Right(Tr(-2), 4), " ista ista ista ist\xE4 "))) Tr(0) = Tr(0) + "ta:";
  }
  // 32: "will go": "tulla" goes; a verb after "voi" is finished.
  if (RULE("32", TI > 2 && WordClass == 3)) {
    if (RULE("32a", Sr(-2) == "will" && Tr(-2) == "tulla")) {
      Tr(-2) = "";
      SetCodesR(-2, "88");
    }
    if (RULE("32b", InList(Tr(-2), " voi voisi pit\xE4isi "))) return AppendAndLeave("03");
  }
  // 33: "12" is a numeral.
  if (RULE("33", Val(Tr(0)) > 0 && WordClass < 3)) WordClass = 5;
  (void)SI;
  return kGoOn;
}

}  // namespace parlento::enfi01
