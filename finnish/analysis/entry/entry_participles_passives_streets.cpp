// Ending rules of the analysis entry, blocks A and B: participles, passives,
// local cases, single words, street names, plurals and the negated passive.
// Rules run in this order; `return true` ends the analysis, falling through
// goes on to the next rule.
#include "core/rules.h"
#include "finnish/analysis/entry/entry.h"
#include "finnish/analysis/rule_table.h"
#include "finnish/verb_forms.h"

#define PARLENTO_RULE_GROUP "fi.analysis.entry"

namespace parlento::entry {

namespace {
// A23a: "Auto korjataan huomenna." -- "The car will be repaired tomorrow.":
// with a word of time to come (and no negation) the present passive is of
// the future.
void FutureOfPassive() {
  if ((NegationSlot > 0).is_true()) return;
  if (RULE("A23a", Tri(verb_forms::ClauseHasFutureTimeWord(SourceIndex.bad() ? 0 : SourceIndex.Int())))) {
    PendingWord = "will be";
  }
}
}  // namespace

namespace {

namespace a = analysis;

// A3 to A5: "from his", the subject's possessive, "in" + participle.
constexpr a::Row kFromHisParticipleData[] = {
    // A3: "taloksestaan" -- "from his".
    {RULE_ROW("A3"), .test = a::Last(8, " ksestaan ksestään ksistaan ksistään "_w), .tries = {Find(8, "s")}, .then = {a::Plural(), a::Pending("from his")}},
    // A4: "tultuansa" form in -tensa -- the subject's possessive.
    {RULE_ROW("A4"), .test = a::Last(5, " tensa tensä "_w), .tries = {Find(5, "e")}, .then = {a::PendingPossessive()}},
    // A5: "tulleessa" -- "in" + past participle.
    {RULE_ROW("A5"), .test = a::Last(6, " neessa neessä "_w), .tries = {Find(6, "a"), Find(7, "aa"), Find(7, "taa")}, .accept = a::ClassIs(3), .then = {a::Past(3), a::SetClass(5), a::Pending("in")}, .otherwise = a::kTakeBack},
};
const a::RuleTable kFromHisParticipleRows(PARLENTO_RULE_GROUP, kFromHisParticipleData);

}  // namespace

bool RunBlockA() {
  Num& TI = TargetIndex;
  // A1: "alettua" -- "when ... started".
  if (RULE("A1", Is("alettua"))) {
    NewWord("start");
    Tense = 1;
    PendingWord = "when";
    WordClass = 3;
    return true;
  }
  // A2: "talon katto" where the word ends in a/ä after a genitive noun -- looked up without its last letter.
  if (RULE("A2", WITHIN(2, "aaää"_w))) if (CodesEndWith("01")) {
    if (gen(TI - 1) > 0) {
      if (Try(1)) return true;
    }
  }
  if (analysis::RunRows(kFromHisParticipleRows) == analysis::kEnd) return true;
  // A6z: "sateessa" -- "in the rain": a noun in "-de" whose "d" is "t" before
  //      the ending ("sade", "vuode", "kide"), found before A6 reads "saa".
  if (LAST(6, " teessa teessä "_w) && RULE("A6z", Tri(true))) {
    if (Try(6, "de")) {
      if (FoundClass(1)) {
        PendingWord = "in";
        return true;
      }
      TakeBack();
    }
  }
  // A6: "-eessa" -- a participle with "in", or the plain stem with "in".
  if (RULE("A6", LAST(5, " eessa eessä "_w))) {
    if (Try(6, "a") || Try(7, "aa") || Try(7, "taa")) {
      if (KeepVerb()) {
        Tense = 3;
        Past();
        WordClass = 5;
        PendingWord = "in";
        Tense = 0;
        return true;
      }
    } else if (Try(4)) {
      PendingWord = "in";
      return true;
    }
  }
  // A7: "kokouksessa" -- "in" the meeting.
  if (RULE("A7", LAST(6, " ksessa ksessä "_w))) {
    if (Try(6, "s")) {
      PendingWord = "in";
      return true;
    }
  }
  // A8: "talot" -- plural; "menet" -- "you go".
  if (RULE("A8", Ends("t"))) {
    if (Try(1)) {
      if (WordClass < 3 || WordClass == 5) {
        PluralFlag = 1;
        return true;
      }
      if (WordClass == 3) {
        PendingWord = "you";
        return true;
      }
      TakeBack();
    }
  }
  // A9: "rakennettiin" -- "was built".
  if (RULE("A9", LAST(7, " tettiin "))) {
    if (Try(6, "taa")) {
      PendingWord = "was";
      Tense = 2;
      return true;
    }
  }
  // A10: "tultuaan" -- "when come"; not found: tried again as "tultua".
  if (RULE("A10", LAST(6, " ttuaan ttyään "_w))) {
    if (Try(6, "a")) {
      Tense = 2;
      Past();
      WordClass = 81;
      Prefix("when ");
      Tense = 0;
      return true;
    }
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2);
  }
  // A11: "sanottua" -- "when said".
  if (RULE("A11", LAST(4, " ttua ttyä "_w) && !LAST(6, " tettua tettyä "_w))) {
    bool participle = Try(4, "a");
    if (!participle && Try(1)) return true;
    participle = Try(3, "aa") || Try(6, "ppaa") || Try(3, "a");
    if (participle && FoundVerb()) {
      Tense = 3;
      Past();
      WordClass = 5;
      Tense = 0;
      PendingWord = "when";
      return true;
    }
    if (Try(5, "tua") || Try(2, "taa") || Try(6, "toa") || Try(5, "aa") || Try(5, "taa") ||
        Try(3, "da") || Try(4, "a") || Try(6, "tua") || Try(6, "taa")) {
      PendingWord = "when";
      Tense = 1;
      return true;
    }
  }
  Restore();
  // A12: "tehtyjä" kind "-mia": plural of the -ma word, or the participle.
  if (RULE("A12", LAST(3, " mia miä "_w))) {
    if (Try(2, "a")) {
      PluralFlag = 1;
      return true;
    }
    if (Try(3, "a")) {
      Tense = 3;
      return true;
    }
  }
  // A13: "Helsingissä"-like "-dessa" -- "in"; a word in -si too: "vedessä"
  //      gives "in water", "kädessä" "in the hand" (after an adjective the
  //      form was read as a verb: "kylmässä vedessä" gave "is pulling").
  if (RULE("A13", LAST(5, " dessa dessä "_w))) {
    if (Try(5, "s") || Try(5, "si")) {
      PendingWord = "in";
      return true;
    }
  }
  // A14: "-dessaan" -- "in".
  if (RULE("A14", LAST(7, " dessaan dessään "_w))) {
    if (Try(7, "s")) {
      PendingWord = "in";
      return true;
    }
  }
  // A15: "-via" -- plural partitive, or a verb form.
  if (RULE("A15", LAST(3, " via viä "_w))) {
    if (Try(2, "a")) {
      PluralFlag = 1;
      return true;
    }
    if (Try(1, "ta")) return true;
    if (Try(1)) {
      PluralFlag = 1;
      return true;
    }
  }
  // A16: "ajattelivat" -- simple past.
  if (RULE("A16", LAST(5, " livat livät "_w))) {
    if (Try(4, "la") || Try(7, "ella")) {
      if (KeepVerb()) {
        Tense = 1;
        return true;
      }
    }
  }
  // A17: "tulleena" -- "as" + participle.
  if (RULE("A17", LAST(5, " neena neenä "_w))) {
    if (Try(5, "a") || Try(6, "ttaa")) {
      PendingWord = "as";
      Tense = 2;
      if (BeginsWith(T(TI), "be ")) {
        T(TI) = Replace(T(TI), "be ", "");
        Tense = 0;
      }
      return true;
    }
  }
  // A18: "tehdään" kind "-tetaan" -- "let's ..." first in a sentence, else "is being".
  if (RULE("A18", LAST(6, " tetaan tetään detaan detään netaan netään "_w))) {
    if (Try(5, "taa") || Try(6, "tea") || Try(5, "aa") || Try(6, "taa")) {
      if (KeepVerb()) {
        if (TI == 1) {
          Prefix("let's ");
          WordClass = 8;
          return true;
        }
        Tense = 2;
        if (DeferredWord == "not") {
          PendingWord = "is not";
          DeferredWord = "";
        }
        if (EndsWith(SavedWord, "n")) PendingWord = "is being";
        if (PluralSubject > 0) PendingWord = "are being";
        return true;
      }
    }
  }
  // A19: "tehtävä" kind "-aama" -- participle adjective.
  if (RULE("A19", LAST(4, " aama äämä "_w))) {
    if (Try(3, "ta")) {
      Tense = 3;
      Past();
      Tense = 0;
      WordClass = 5;
      return true;
    }
  }
  // A20: "-aamat" -- the same, plural.
  if (RULE("A20", LAST(5, " aamat äämät "_w))) {
    if (Try(4, "ta")) {
      Tense = 3;
      Past();
      Tense = 0;
      WordClass = 5;
      return true;
    }
  }
  // A21: "menneet" -- perfect.
  if (RULE("A21", LAST(5, " nneet  "))) {
    if (Try(3, "ä"_w) || Try(5, "ta") || Try(5, "da") || Try(3, "a")) {
      Tense = 2;
      return true;
    }
  }
  // A22: "tehdessä" -- "in" + participle, "as the" after a genitive, or "with the ...ing of".
  if (RULE("A22", LAST(4, " essa essä "_w) && !LAST(5, " eessa eessä "_w))) {
    bool first = Try(7, "aa") || Try(7, "taa");
    if (first && KeepVerb()) {
      Tense = 3;
      Past();
      WordClass = 5;
      PendingWord = "in";
      Tense = 0;
      return true;
    }
    if (Try(4, "ta") || Try(4, "taa") || Try(4, "a")) {
      if (KeepVerb()) {
        if (CodesEndWith("01")) {
          if (PluralSubject == 0) {
            PluralFlag = 1;
            SForm();
          }
          if (gen(TI - 2) > 0) T(TI - 2) = "as the " + T(TI - 2);
          WordClass = 8;
          return true;
        }
        IngFormFlag = 1;
        Ing();
        T(TI) = "with the " + T(TI) + " of";
        WordClass = 81;
        return true;
      }
    }
    Restore();
  }
  // A23: "sanotaan" -- "is said"; after "ei" the negation becomes "is not".
  if (RULE("A23", LAST(4, " taan tään dään daan laan lään "_w) && !Is("otetaan"))) {
    bool plain = Try(2);
    if (plain && !FoundVerb()) {
      PendingWord = "to";
      return true;
    }
    if (plain) {
      TakeBack();
      if (Try(2)) {
        PendingWord = "is";
        FutureOfPassive();
        Tense = 2;
        return true;
      }
    }
    if (Try(4, "a") || Try(5, "a") || Try(5, "aa")) {
      if (KeepVerb()) {
        if (NegationSlot > 0) {
          T(NegationSlot) = "is not";
          SetCode(NegationSlot, "88");
        }
        if (PluralSubject > 0) {
          PendingWord = "are";
        } else {
          PendingWord = "is";
        }
        FutureOfPassive();
        Tense = 2;
        return true;
      }
    }
    Restore();
  }
  return false;
}

namespace {
// A street name: the typed word without its ending (and the genitive "n"
// before it) + " road". "Koivunkadulla" -- "Koivu road", "on".
void StreetName(int cut) {
  NewWord(Left(CasedSourceWord, Len(CasedSourceWord) - cut) + " road");
  WordClass = 1;
}

// B4 to B10: a street name's ending, the letters it cuts, and what it asks
// of the English word.
struct StreetRow {
  core::RuleSite site;
  const char* ending;
  int cut;
  bool genitive;
  const char* pending;
};
StreetRow kStreetRows[] = {
    {{PARLENTO_RULE_GROUP, "B4", __LINE__}, "nkatu", 5, false, nullptr},
    {{PARLENTO_RULE_GROUP, "B5", __LINE__}, "nkatun", 6, true, nullptr},
    {{PARLENTO_RULE_GROUP, "B6", __LINE__}, "nkadun", 6, true, nullptr},
    {{PARLENTO_RULE_GROUP, "B7", __LINE__}, "nkadulla", 8, false, "on"},
    {{PARLENTO_RULE_GROUP, "B8", __LINE__}, "katu", 4, false, nullptr},
    {{PARLENTO_RULE_GROUP, "B9", __LINE__}, "kadun", 5, true, nullptr},
    {{PARLENTO_RULE_GROUP, "B10", __LINE__}, "kadulla", 7, false, "on"},
};
}  // namespace

bool RunBlockB() {
  Num& SI = SourceIndex;
  // B1: "-sana" -- the hyphen goes, also from the source token, where the
  //     token is the word read (a part of a hyphenated word, "-g" of
  //     "7--g", leaves the whole word's token as typed: written over, the
  //     word's first part was lost or the rest written twice).
  if (RULE("B1", BeginsWith(CurrentWord, "-").is_true())) {
    const bool whole_token = (LCase(S(SI)) == CurrentWord).is_true();
    CurrentWord = Replace(CurrentWord, "-", "");
    if (whole_token) S(SI) = CurrentWord;
  }
  // B2: "pelkäämään" -- "to fear".
  if (RULE("B2", Is("pelkäämään"_w))) {
    NewWord("fear");
    PendingWord = "to";
    WordClass = 3;
    return true;
  }
  Restore();
  // B3: a foreign politician's surname passes untranslated.
  if (RULE("B3", Is("putin"))) return true;
  // B4..B10: street names, longest ending first: "Koivunkatun" -- "Koivu road", genitive.
  // (Only a name before the ending makes a street name: "kadulla" alone is
  // "on the street".)
  for (StreetRow& r : kStreetRows) {
    if (Len(CurrentWord).Int() > r.cut && core::Fire(r.site, Ends(r.ending))) {
      StreetName(r.cut);
      if (r.genitive) Genitive();
      if (r.pending) PendingWord = r.pending;
      return true;
    }
  }
  // B11: "taloja"-like "-ja" -- plural.
  if (RULE("B11", LAST(2, " ja jä "_w))) {
    if (Try(2)) {
      PluralFlag = 1;
      return true;
    }
  }
  // B12: "-ut" -- plural.
  if (RULE("B12", LAST(2, " ut yt "))) {
    if (Try(1)) {
      PluralFlag = 1;
      return true;
    }
  }
  // B13: "-tta" -- a noun or name without its partitive.
  if (RULE("B13", LAST(3, " tta ttä "_w))) {
    if (Try(3)) {
      if (WordClass < 3) return true;
      TakeBack();
    }
  }
  // B14: "-vaan" -- "to".
  if (RULE("B14", LAST(4, " vaan vään "_w))) {
    if (Try(2)) {
      PendingWord = "to";
      return true;
    }
  }
  // B15: "-joita" -- plural partitive, or a verb in -taa.
  if (RULE("B15", LAST(5, " joita jöitä "_w))) {
    if (Try(4, "a")) {
      PluralFlag = 1;
      return true;
    }
    if (Try(1, "taa")) return true;
  }
  // B16: "-vana" -- "as".
  if (RULE("B16", LAST(4, " vana vänä "_w))) {
    if (Try(2)) {
      PendingWord = "as";
      return true;
    }
  }
  // B17: "-oja" -- plural partitive.
  if (RULE("B17", LAST(3, " oja öjä "_w))) {
    if (Try(3, "a")) {
      PluralFlag = 1;
      return true;
    }
  }
  // B18: "-eet" -- plural.
  if (RULE("B18", LAST(3, " eet "))) {
    if (Try(2)) {
      PluralFlag = 1;
      return true;
    }
  }
  // B19: "ei eroteta" -- the negation reads "is not"; not found: the word becomes "erotetaan".
  if (RULE("B19", LAST(4, " teta tetä deta detä neta netä "_w))) if (NegationSlot > 0) {
    if (Try(3, "aa")) {
      T(NegationSlot) = "is not";
      Tense = 2;
      return true;
    }
    CurrentWord = CurrentWord + Right(CurrentWord, 1) + "n";
    SavedWord = CurrentWord;
  }
  // B20: "puhuessani" -- "when I speak".
  if (RULE("B20", Holds("aes") || Holds("äes"_w))) {
    AnalyseTemporalEssaForm(WordDoneFlag);
    if (WordDoneFlag > 0) return true;
  }
  return false;
}

}  // namespace parlento::entry
