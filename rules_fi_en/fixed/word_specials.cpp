// Finnish single-word special rules: words whose reading depends on the
// word before them ("vastaa" after a noun is "answer"), a verb with a fixed
// object ("täyttää tänään"), party and drug abbreviations, numbers with a
// colon ending, decades in "-luvun", the prefix "ex-", residents of an
// abbreviated place, and "on" joined with a participle as one phrase.
#include "lexicon/lexicon.h"
#include "rules_fi_en/fixed/fixed.h"

#define PARLENTO_RULE_GROUP "fi.fixed.word-specials"

namespace parlento {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

bool EmitDone(const Text& w, const Num& c, Num& done) {
  fixed::Emit(w, c);
  done = 1;
  return true;
}

struct FixedRow {
  core::RuleSite site;
  bool typed;  // the typed word S(SI) is tested, else CurrentWord
  const char* word;
  const char* english;
  int word_class;
  const char* pending;
  bool genitive;
};
FixedRow kAbbreviations[] = {
    {RULE_ROW("3.1"), false, "ps", "True Finns", 2, nullptr, false},
    {RULE_ROW("3.2"), false, "sd", "Social Democrats", 2, nullptr, false},
    {RULE_ROW("3.3"), false, "lsd:llä"_cp, "LSD", 2, "with", false},
    {RULE_ROW("3.4"), false, "olivat", "was", 95, nullptr, false},
};
FixedRow kWithEndings[] = {
    {RULE_ROW("9.1"), false, "r-arevorn", "r-arevor", 1, nullptr, true},
    {RULE_ROW("9.2"), false, "r-arevorssa", "r-arevor", 1, "in", false},
    {RULE_ROW("9.3"), true, "X:ssä"_cp, "X", 2, "in", false},
    {RULE_ROW("9.4"), true, "kolarissa", "collision", 1, "in", false},
    {RULE_ROW("9.5"), true, "Kolarissa", "kolari", 1, "in", false},
};

bool FixedRows(FixedRow* rows, std::size_t n, Num& done) {
  for (std::size_t i = 0; i < n; ++i) {
    FixedRow& r = rows[i];
    if (!core::Fire(r.site, (r.typed ? S(SI).get() : CurrentWord) == r.word)) continue;
    fixed::Emit(r.english, r.word_class);
    if (r.pending) PendingWord = r.pending;
    if (r.genitive) gen(TI) = 1;
    done = 1;
    return true;
  }
  return false;
}

bool Specials(Num& done) {
  const Text entry = CurrentWord;
  // 1: "täyttää tänään" -- "today becomes".
  if (GATED(core::SourceMisses(2) || core::SameText(CurrentWord.str(), "täyttää"_cp), "1", CurrentWord == "täyttää"_cp && S(SI + 2) == "tänään"_cp)) {
    EmitDone("today becomes", 8, done);
    SI = SI + 2;
    return true;
  }
  // 2: "vastaa" after a noun -- "answer".
  if (GATED(core::SameText(CurrentWord.str(), "vastaa"), "2.1", CurrentWord == "vastaa" && Right(ClassHistory, 2) == "01" && PreviousPendingWord != "")) {
    return EmitDone("answer", 3, done);
  }
  if (GATED(core::SameText(CurrentWord.str(), "vastaa"), "2.2", CurrentWord == "vastaa" && Right(ClassHistory, 2) == "01" && PluralSubject == 0)) {
    return EmitDone("answer", 3, done);
  }
  // 3: "ps" -- "True Finns"; "olivat" -- "was".
  if (FixedRows(kAbbreviations, std::size(kAbbreviations), done)) return true;
  // 4: "1990-luvun" -- "1990's", a genitive.
  if (RULE("4", Right(CurrentWord, 6) == "-luvun")) {
    EmitDone(Left(CurrentWord, Len(CurrentWord) - 6) + "'s", 2, done);
    gen(TI) = 1;
    return true;
  }
  // 5: "vuoden 2000 jälkeen" -- "since the year 2000".
  if (GATED(core::SourceMisses(2) || core::SourceMisses(4) || core::SameText(CurrentWord.str(), "vuoden"), "5", CurrentWord == "vuoden" && Val(S(SI + 2)) > 0 && S(SI + 4) == "jälkeen"_cp)) {
    EmitDone("since the year " + S(SI + 2), 8, done);
    SI = SI + 4;
    return true;
  }
  // 6: "virtaa" after a noun -- "flow"; "teillä" -- "on the roads".
  if (GATED(core::SameText(CurrentWord.str(), "virtaa"), "6.1", CurrentWord == "virtaa" && Right(ClassHistory, 2) == "01")) return EmitDone("flow", 3, done);
  if (GATED(core::SameText(CurrentWord.str(), "teillä"_cp), "6.2", CurrentWord == "teillä"_cp && Right(ClassHistory, 2) == "01")) {
    return EmitDone("on the roads", 9, done);
  }
  // 7: "on tehtävä" -- the phrase of the dictionary.
  if (GATED(core::SourceMisses(1) || core::SourceMisses(2) || core::SameText(CurrentWord.str(), "on"), "7", CurrentWord == "on" && S(SI + 1) == " " && InList(Right(S(SI + 2), 2), " va vä "_cp))) {
    CurrentWord = "on " + S(SI + 2);
    fixed::LookUp(0, "");
    if (WordHandled > 0) {
      SI = SI + 2;
      done = 1;
      return true;
    }
    CurrentWord = entry;
  }
  // 8: "5:aan" -- "5" with "to" pending.
  if (RULE("8.1", Val(CurrentWord) > 0 && Right(CurrentWord, 4) == ":aan")) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 4);
    EmitDone(CurrentWord, 1, done);
    PendingWord = "to";
    return true;
  }
  if (RULE("8.2", Val(CurrentWord) > 0 && Right(CurrentWord, 4) == ":lla")) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 4);
    EmitDone(CurrentWord, 1, done);
    PendingWord = "by";
    return true;
  }
  // 9: "Kolarissa" -- "kolari" with "in" pending.
  if (FixedRows(kWithEndings, std::size(kWithEndings), done)) return true;
  // 10: "ex-puoliso" -- "former spouse".
  if (RULE("10", Left(CurrentWord, 3) == "ex-")) {
    CurrentWord = Right(CurrentWord, Len(CurrentWord) - 3);
    fixed::LookUp(0, "");
    if (WordHandled == 0) fixed::Analyse();
    if (WordHandled > 0) {
      T(TI) = "former " + T(TI);
      done = 1;
      return true;
    }
    CurrentWord = LCase(S(SI));
  }
  // 11: "EU:laisten" -- "EU people", a genitive.
  Num p;
  p = InStr(1, CurrentWord, ":laisten");
  // (The typed part is read only when the ending is there: a word without
  // it has no part before it, and is no resident.)
  if (p > 0) {
    if (RULE("11", UCase(Left(S(SI), p - 1)) == Left(S(SI), p - 1))) {
      EmitDone(Left(S(SI), p - 1) + " people", 2, done);
      gen(TI) = 1;
      return true;
    }
  }
  // 12: "saa" -- the word less its last letter. Not for a word the
  //     dictionary holds itself: "sää" is the weather, not the spoken "sä"
  //     ("you"), "pää" the head.
  if (RULE("12", Len(CurrentWord) < 5 && InList(Right(CurrentWord, 2), " aa ää "_cp))) {
    if (CurrentWord.bad() || !lexicon::FormPresent(CurrentWord.str())) {
      fixed::LookUp(1, "");
      if (WordHandled > 0) done = 1;
    }
  }
  return true;
}

}  // namespace

void ApplyFinnishWordSpecials(Num& done) { Specials(done); }

}  // namespace parlento
