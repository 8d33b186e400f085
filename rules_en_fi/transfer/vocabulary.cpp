// The vocabulary of the word transfer's rules: its look-ups, the row
// interpreter of its look-up tables, whole-code tests on the class history
// and the Finnish verb forms it builds ("laulaa" gives "laulaminen" and
// "laulamassa").
#include "rules_en_fi/transfer/transfer.h"

#include <algorithm>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "rules_en_fi/verb/verb.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.vocabulary"

namespace parlento::transfer {

namespace {

// A find that no rule took stays in its slot for the rules after it, also
// when a later look-up finds nothing. A later look-up of the same word
// writes its own find over that one, not into the slot beside it ("They
// came home": "home" found as the ready word "kotona" by a verb look-up,
// then again by a later one, gave "kotonakotona"). When the later look-up
// finds nothing, the slot stays written as before, and the look-up's own
// "nothing found" holds.
struct StandingFind {
  Num source_index;
  Num target_index;
  Text source_word;
  Text target_word;
};
StandingFind g_last_find;

bool FindStandsInSlot() {
  const StandingFind& f = g_last_find;
  if (!(TI > 0).is_true()) return false;
  return (f.source_index == SI && f.target_index == TI && f.source_word == S(SI) && f.target_word == T(TI))
      .is_true();
}

template <class LookUp>
void OverStandingFind(LookUp look_up) {
  if (!FindStandsInSlot()) {
    look_up();
  } else {
    const Num standing_index = TI;
    const Text standing_word = T(TI);
    TI = TI - 1;
    WordHandled = 0;
    look_up();
    if (!(WordHandled > 0).is_true()) {
      TI = standing_index;
      T(TI) = standing_word;
    }
  }
  if ((WordHandled > 0).is_true()) g_last_find = {SI, TI, S(SI), T(TI)};
}

}  // namespace

void LE(const char* marker) {
  OverStandingFind([marker] {
    Text m = marker;
    Num cut = 0;
    Text ending;
    LookUpEnglishWord(m, cut, ending);
  });
}

void LW(const Num& cut, const Text& ending) {
  OverStandingFind([&cut, &ending] {
    Num c;
    c = cut;
    Text e;
    e = ending;
    LookUpWord(c, e);
  });
}

void LookUpIngVerb() {
  LW(3);
  UndoUnless(3);
  if (WordHandled == 0) {
    LW(3, "e");
    UndoUnless(3);
  }
  if (WordHandled == 0) {
    LW(4);
    UndoUnless(3);
  }
}

void LookUpPluralNoun() {
  auto undo_above_2 = [] {
    if ((WordHandled > 0 && WordClass > 2).is_true()) Undo();
  };
  LW(1);
  undo_above_2();
  if (WordHandled == 0) {
    LW(2);
    undo_above_2();
  }
  if (WordHandled == 0 && EndsWith(CurrentWord, "ies").is_true()) {
    LW(3, "y");
    undo_above_2();
  }
}

Tri HasCode(const Text& two) {
  if (ClassHistory.bad() || two.bad()) return Tri::Fail();
  const std::string& h = ClassHistory.str();
  const std::string& c = two.str();
  if (c.size() != 2) return false;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) {
    if (h[i] == c[0] && h[i + 1] == c[1]) return true;
  }
  return false;
}

void ReplaceCode(const Text& from, const Text& to) {
  if (ClassHistory.bad() || from.str().size() != 2 || to.str().size() != 2) return;
  std::string h = ClassHistory.str();
  bool changed = false;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) {
    if (h[i] == from.str()[0] && h[i + 1] == from.str()[1]) {
      h[i] = to.str()[0];
      h[i + 1] = to.str()[1];
      changed = true;
    }
  }
  if (changed) ClassHistory = Text(std::move(h));
}

Tri Capitalised(const Text& s) { return BeginsWithCapital(s); }
Tri SmallFirst(const Text& s) { return BeginsWithSmall(s); }

void VerbStemWith(const Text& ending) {
  Text* verb = T(TI).ptr();
  if (verb == nullptr) {
    core::Failed();
    return;
  }
  Text base;
  base = *verb;
  Num mode = 2;
  BuildFinnishParadigm(mode, *verb);
  // On the strong grade: "ottaminen", "ottamassa" (the paradigm's present
  // stem is the "ota" of "otan").
  T(TI) = phrases::StrongStem(base, Left(T(TI), Len(T(TI)) - FormCut) + FormTable(1)) + ending;
}

Text MassaEnding() {
  if (!(WordHandled > 0).is_true()) return "";
  Text v;
  v = Right(T(TI), 1);
  return "m" + v + "ss" + v;
}

Tri Accepted(Accept a) {
  switch (a) {
    case Accept::kFound: return Found();
    case Accept::kAs1: return FoundAs(1);
    case Accept::kAs3: return FoundAs(3);
    case Accept::kAs5: return FoundAs(5);
    case Accept::kBelow3: return FoundBelow3();
  }
  return false;
}

ListShapes::ListShapes(std::string_view list) {
  empty_ = list.find("  ") != std::string_view::npos;
  for (std::size_t at = 0; at < list.size();) {
    if (list[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = list.find(' ', at);
    if (end == std::string_view::npos) end = list.size();
    const std::size_t n = std::min<std::size_t>(end - at, 31);
    lengths_[cp1252::Lower(static_cast<unsigned char>(list[at]))] |= std::uint32_t{1} << n;
    at = end;
  }
}

bool ListShapes::MayHold(const std::string& word) const {
  if (word.empty()) return empty_;
  // (A word of several parts may stand across the list's words.)
  if (word.find(' ') != std::string::npos) return true;
  const std::size_t n = std::min<std::size_t>(word.size(), 31);
  return (lengths_[cp1252::Lower(static_cast<unsigned char>(word[0]))] >> n) & 1U;
}

bool SourceTwoBackMayBeIn(const ListShapes& shapes) {
  if (SI.bad()) return true;
  const SlotRef<Text> before = S(SI - 2);
  if (!before.ok() || before.get().bad()) return true;
  return shapes.MayHold(before.get().str());
}

bool RunRow(WordCall& c, LookUpRow& row) {
  const bool fired = row.gate ? core::FireGated(row.site, row.gate(), [&] { return row.when(); })
                              : core::Fire(row.site, row.when());
  if (!fired) return kGoOn;
  LE(row.marker);
  bool taken = Accepted(row.accept).is_true();
  if (!taken && row.marker2 != nullptr) {
    LE(row.marker2);
    taken = Accepted(row.accept2).is_true();
  }
  if (!taken) return kGoOn;
  if (row.effect & kPlural) PluralFlag = 1;
  if (row.effect & kTense1) Tense = 1;
  if (row.effect & kTense3) Tense = 3;
  if (row.effect & kGenitive) gen(TI) = 1;
  if (row.effect & kIngForm) IngFormFlag = 1;
  if (row.effect & kDone2) c.done = 2;
  return kEnd;
}

}  // namespace parlento::transfer
