// Second stage, first block: single glosses put right as the look-up wrote
// them. Postposition glosses become prepositional phrases (class 81) or
// take their closing "of", a few glosses change with their source word or
// the words after it, and a few words are finished at once.
#include "rules_fi_en/stage02/stage02.h"

#include "rules_fi_en/list_parts.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.glosses"

namespace parlento::stage02 {
namespace {

// 3 to 11: postposition glosses are prepositional phrases ("talon
// edestä" gives "from the front of the house").
// The source word is the token; the gloss is kept when `becomes` is null.
GlossRow kPostpositionRows[] = {
    {RULE_ROW("3"), "at the edge", "äärellä"_cp, "at the edge of"},
    {RULE_ROW("4"), "through", "läpi"_cp, nullptr},
    {RULE_ROW("5"), "from alongside", nullptr, nullptr},
    {RULE_ROW("6"), "from the front", nullptr, "from the front of"},
    {RULE_ROW("7"), "in favour of", nullptr, nullptr},
    {RULE_ROW("8"), "in connection with", nullptr, nullptr},
    {RULE_ROW("9"), "by way of", nullptr, nullptr},
    {RULE_ROW("10"), "on behalf of", nullptr, nullptr},
    {RULE_ROW("11"), "with", "kanssa", nullptr},
};

// The words the block's rules ask for: where the word is none of them
// (and no other test of the block can hold), no rule of the block fires.
const WordsGate kGlossWords{"on the left", "i lived",   "at the edge", "through",   "from alongside",
                            "from the front", "in favour of", "in connection with", "by way of", "on behalf of",
                            "with",        "in addition", "next",     "clock",     "countries",
                            "left",        "more",      "between",   "believes",  "companies",
                            "threatens",   "would be left"};

// The block's gate: the word is one the rules ask for or ends as one asks;
// the pending word ends in " its", or is "as" before an adjective; or a
// slot a rule reads cannot be read.
bool GlossMayApply() {
  return Misses(0) || SourceMisses(0) || SourceMisses(4) || kGlossWords.MayHoldWord() || WordEnds(" maine") ||
         WordEnds(" views") || TextEnds(PendingWord, " its") || (ClassIs(5) && PendingIs("as"));
}

bool RunRules();

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunGlossesBody() {
  GATE(GlossMayApply()) return RunRules();
  return kGoOn;
}
bool RunGlosses() { return PARLENTO_RUN_BLOCK(RunGlossesBody); }

namespace {

PARLENTO_BLOCK_TWICE
bool RunRulesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "vasemmalla" glossed "on the left" is complete.
  if (GATED(slots.WordIs("on the left"), "1", Tr(0) == "on the left")) return Finish("88");
  // 2: "asuin- ja" glossed "i lived": "residence", a modifier.
  if (GATED(slots.SourceMisses(1) || slots.WordIs("i lived"), "2", Tr(0) == "i lived" && Sr(1) == "- ")) {
    Tr(0) = "residence";
    G(0) = 1;
  }
  // 3 to 11: "talon edestä": "from the front of".
  for (GlossRow& r : kPostpositionRows) {
    if (core::FireGated(r.site, (r.source && slots.SourceMisses(0)) || slots.WordIs(r.gloss), [&] {
          Tri test = Tr(0) == r.gloss;
          if (r.source) test = test && Sr(0) == r.source;
          return test;
        })) {
      WordClass = 81;
      if (r.becomes) Tr(0) = r.becomes;
    }
  }
  // 12: "lisäksi": "in addition to".
  if (GATED(slots.WordIs("in addition"), "12", Tr(0) == "in addition")) Tr(0) = "in addition to";
  // 13: a pending "in its" loses "its": "in". 13a: after a subject pronoun
  //     the suffix repeats, its owner's word: "Hän asuu talossaan." -- "He
  //     lives in his house", "He asuvat talossaan." -- "in their house".
  if (GATED(TextEnds(PendingWord, " its"), "13", Right(PendingWord, 4) == " its")) {
    Text owner = SubjectOwnerWord();
    // 13c: after a name or a person opening the sentence, that person's:
    //      "Matti asuu talossaan." -- "Matti lives in his house".
    if (owner.str().empty() && NounSubjectOpens()) {
      const Text person = OpeningPersonOwner();
      if (RULE("13c", person != "")) owner = person;
    }
    // 13x: a third person's suffix after "I", "we" or "you" is someone
    //      else's: "Laitoin avaimet laukkuunsa." gives "I put the keys in
    //      his bag" (was "in the bag").
    if (RULE("13x", OtherPersonsOwner(owner) != "")) owner = OtherPersonsOwner(owner);
    if (RULE("13a", InList(owner, " his her their "))) {
      PendingWord = Left(PendingWord, Len(PendingWord) - 3) + owner;
    } else {
      PendingWord = Replace(PendingWord, " its", "");
    }
  }
  // 14: "ensi 5": "next 5", the number taken along.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("next"), "14", Tr(0) == "next" && G(0) > 0 && Val(Sr(2)) > 0)) {
    Tr(0) = "next " + Sr(2);
    SI = SI + 2;
    WordClass = 5;
  }
  // 15: "kello 5 asti": "until 5".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || slots.WordIs("clock"), "15", Tr(0) == "clock" && Val(Sr(2)) > 0 && Sr(4) == "asti")) {
    Tr(0) = "until " + Sr(2);
    SI = SI + 4;
    WordClass = 8;
  }
  // 16: "kolme maata": "three country" (the plural comes later).
  if (GATED(slots.SourceMisses(0) || slots.WordIs("countries"), "16", Tr(0) == "countries" && Sr(0) == "maata")) Tr(0) = "country";
  // 17: "lähtivät ... kaduille": "took to the streets".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("left"), "17", Tr(0) == "left" && Sr(4) == "kaduille")) {
    Tr(0) = "took to the streets";
    Sr(4) = "";
  }
  // 18: "kaupunkimainen" glossed "town maine": "town-like".
  if (GATED(slots.Misses(0) || slots.WordEnds(" maine"), "18", Right(Tr(0), 6) == " maine")) {
    Tr(0) = Replace(Tr(0), " maine", "-like");
    WordClass = 5;
  }
  // 19: "hallitus lisää": "increase", a plural verb.
  if (GATED(slots.Misses(0) || (slots.WordIs("more") && SourceIs("lisää"_cp)), "19", Tr(0) == "more" && CasedSourceWord == "lisää"_cp && TI > 2 && PreviousWordClass < 3)) {
    Tr(0) = "increase";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 20: "väestönkannat" glossed "... views": "... population".
  if (GATED(slots.WordEnds(" views"), "20", Right(Tr(0), 6) == " views" && Right(CasedSourceWord, 6) == "kannat")) {
    Tr(0) = Replace(Tr(0), " views", " population");
    WordClass = 2;
  }
  // 21: "kuin iso," with "as" pending: "as big".
  if (GATED(slots.SourceMisses(1) || (ClassIs(5) && PendingIs("as")), "21", PendingWord == "as" && Sr(1) != " " && WordClass == 5)) {
    Tr(0) = "as " + Tr(0);
    return Finish("05");
  }
  // 22: "kesken" after a pending word: "in the middle of".
  if (GATED(slots.Misses(0) || (slots.WordIs("between") && SourceIs("kesken")), "22", Tr(0) == "between" && CasedSourceWord == "kesken" && PreviousPendingWord != "")) {
    Tr(0) = "in the middle of";
    WordClass = 8;
  }
  // 23: "uskoo": "believes", a verb.
  if (GATED(slots.WordIs("believes"), "23", Tr(0) == "believes")) return Finish("03");
  // 24: "yhtiöt": "companies", a plural subject.
  if (GATED(slots.WordIs("companies"), "24", Tr(0) == "companies")) {
    PluralFlag = 1;
    AppendCode("01");
    PluralSubjectMark = TI;
    return kLeave;
  }
  // 25: "uhkaa": "threatens", a verb.
  if (GATED(slots.WordIs("threatens"), "25", Tr(0) == "threatens")) {
    PluralFlag = 1;
    return Finish("03");
  }
  // 26: "jäisi": "would be left", complete.
  if (GATED(slots.WordIs("would be left"), "26", Tr(0) == "would be left")) return Finish("88");
  return kGoOn;
}
bool RunRules() { return PARLENTO_RUN_BLOCK(RunRulesBody); }

}  // namespace

}  // namespace parlento::stage02
