// Sixth stage, ninth block: a given name before a capitalised word starts
// a name; single words and fixed phrases corrected; the subject's
// possessive set from "woman" and "are"; auxiliary phrases with a form of
// "be" finished, and turned into "have"/"had" before a perfect; residents
// in -lainen before a noun.
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.names_phrases"

namespace parlento::stage06 {
namespace {

// Words finished at once as absorbed words.
struct AbsorbedRow {
  core::RuleSite site;
  const char* word;
};
AbsorbedRow kAbsorbed[] = {{RULE_ROW("5"), "for example"}, {RULE_ROW("7"), "until"}};

// 19: the be-form of an auxiliary phrase before a perfect.
struct PerfectAuxiliaryRow {
  const char* be;
  const char* have;
};
constexpr PerfectAuxiliaryRow kPerfectAuxiliaries[] = {
    {" am ", " have "}, {" are ", " have "}, {" was ", " had "}, {" were ", " had "}};

// 20: residents ("turkulainen", "helsinkiläinen").
Tri ResidentWord(const Text& w) { return EndsWith(w, "lainen") || EndsWith(w, "l\xE4inen"); }

// The lower-cased name lists, made again only when a list changes.
const Text& LowerCased(const Text& list, Text& cache, std::string& source) {
  if (source != list.str()) {
    source = list.str();
    cache = LCase(list);
  }
  return cache;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool NamesFixedAuxiliaryPhrasesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num a;
  Num f;
  static Text male_lower, female_lower;
  static std::string male_source, female_source;

  // 1: "Matti" before "Virtanen": one name.
  if (Holds(Sr(1) == " " && BeginsWithCapital(Sr(2))) &&
      RULE("1", (LCaseIn(Tr(0), LowerCased(FinnishMaleNames, male_lower, male_source)) ||
                 LCaseIn(Tr(0), LowerCased(FinnishFemaleNames, female_lower, female_source))) &&
                    Sr(1) == " " && BeginsWithCapital(Sr(2)))) {
    AssembleProperNamePhrase();
  }
  // 2: "Tilaa" first in the sentence: "order".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("space"), "2", TI == 1 && Tr(0) == "space" && Sr(0) == "tilaa")) {
    Tr(0) = "order";
    WordClass = 3;
    return AppendAndLeave("03");
  }
  // 3: "woman": her.
  if (GATED(slots.WordEnds("woman"), "3", EndsWith(Tr(0), "woman"))) SubjectPossessive = "her";
  // 4: "viikko sitten" in the genitive: a modifier.
  if (GATED(slots.Misses(0) || slots.WordIs("week ago"), "4", Tr(0) == "week ago" && G(0) > 0)) {
    WordClass = 5;
    G(0) = 1;
  }
  // 5, 7: "for example", "until": absorbed.
  for (AbsorbedRow& row : kAbsorbed) {
    if (core::FireGated(row.site, slots.WordIs(row.word), [&]() -> Tri { return Tr(0) == row.word; })) return AppendAndLeave("88");
  }
  // 6: "got": "get" in the simple past.
  if (GATED(slots.WordIs("got"), "6", Tr(0) == "got")) {
    Tr(0) = "get";
    Tense = 1;
    WordClass = 3;
  }
  // 8: "don't": "not", a negation.
  if (GATED(slots.WordIs("don't"), "8", Tr(0) == "don't")) {
    Tr(0) = "not";
    WordClass = 78;
  }
  // 9: "are": their.
  if (GATED(slots.WordIs("are"), "9", Tr(0) == "are")) SubjectPossessive = "their";
  // 10: "kuulua" after "to": "belong".
  if (GATED(slots.WordIs("hear") && (slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && TextIs(PreviousPendingWord, "to"))), "10", Tr(0) == "hear" && WordClass == 3 && Tense == 2 && PreviousPendingWord == "to")) Tr(0) = "belong";
  // 11: "päättää vierailunsa": "end".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("decide"), "11", Tr(0) == "decide" && Contains(Sr(2), "vierailu"))) Tr(0) = "end";
  // 12: "viimeiset 10": "last 10", the number taken in.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("last"), "12", Tr(0) == "last" && Val(Sr(2)) > 0)) {
    Tr(0) = "last " + Sr(2);
    SI = SI + 2;
  }
  // 13: "levisi": "spread", a simple past.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("spread"), "13", Tr(0) == "spread" && Sr(0) == "levisi")) return FinishTagged("03", "pt");
  // 14: "Kolari", the place.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("collision"), "14", Tr(0) == "collision" && Left(Sr(0), 1) == "K")) Tr(0) = "kolari";
  // 15: "kolarissa": "in an accident".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("in kolari"), "15", Tr(0) == "in kolari" && Left(Sr(0), 1) == "k")) Tr(0) = "in an accident";
  // 16: "written by" before punctuation: "written".
  if (GATED(slots.SourceMisses(1) || slots.WordEnds(" by"), "16", EndsWith(Tr(0), " by") && Sr(1) != " ")) {
    Tr(0) = Replace(Tr(0), " by", "");
    WordClass = 8;
  }
  // 17: "kissat" + "was sleeping": "were sleeping".
  if (Given(CodesEndWith("01")) && GATED(WordBegins("was "), "17", CodesEndWith("01") && PluralSubject > 0 && BeginsWith(Tr(0), "was "))) {
    Tr(0) = Replace(Tr(0), "was ", "were ");
  }
  // 18: "we are going": an auxiliary phrase.
  if (GATED(slots.WordHolds(" am ") || slots.WordHolds(" are ") || slots.WordHolds(" was ") || slots.WordHolds(" were "), "18",
            Contains(Tr(0), " am ") || Contains(Tr(0), " are ") || Contains(Tr(0), " was ") || Contains(Tr(0), " were "))) {
    return AppendAndLeave("95");
  }
  // 19: "we are" + "tehneet": "we have done".
  a = InText(ClassHistory, "95");
  if (Is(WordClass, 3) && a.value() > 0 && RULE("19", a > 0 && WordClass == 3 && Tense == 2)) {
    for (const PerfectAuxiliaryRow& row : kPerfectAuxiliaries) {
      if (Holds(Contains(T(a), row.be))) T(a) = Replace(T(a), row.be, row.have);
    }
  }
  // 20: "turku resident" before a noun: "turku", a modifier.
  if (Below(WordClass, 3) && Given(TI > 2) && Given(SourceIndex > 2) && RULE("20", TI > 2 && WordClass < 3)) {
    f = 0;
    if (Holds(InList(Left(Sr(-2), 3), " ihm hen asu "))) f = 1;
    if (Holds(f == 0 && EndsWith(Tr(-2), " resident"))) Tr(-2) = Replace(Tr(-2), " resident", "");
    if (Holds(ResidentWord(Sr(-2)))) SetCodeR(-2, "05");
  }
  return kGoOn;
}
bool NamesFixedAuxiliaryPhrases() { return PARLENTO_RUN_BLOCK(NamesFixedAuxiliaryPhrasesBody); }

}  // namespace parlento::stage06
