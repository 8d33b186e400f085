// Finnish abbreviations and codes, bare or with a case ending after a
// colon: "EU:ssa" gives "EU" with "in" pending, "YK:n" gives "UN" as a
// genitive, "F16:lla" gives "in F16". The ending's preposition waits in
// PendingWord for the rule chain.
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "rules_fi_en/fixed/fixed.h"

#define PARLENTO_RULE_GROUP "fi.fixed.abbreviations"

namespace parlento {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// The case endings after a colon, in the order they are tried.
struct EndingRow {
  core::RuleSite site;
  const char* ending;
  const char* pending;  // nullptr: PendingWord unchanged
  bool genitive;
};
EndingRow kLongEndings[] = {
    {RULE_ROW("4.1"), ":kin", "also", false}, {RULE_ROW("4.2"), ":hun", "to", false},
    {RULE_ROW("4.3"), ":han", "to", false},   {RULE_ROW("4.4"), ":ssa", "in", false},
    {RULE_ROW("4.5"), ":ssä"_cp, "in", false}, {RULE_ROW("4.6"), ":sta", "from", false},
    {RULE_ROW("4.7"), ":stä"_cp, "from", false}, {RULE_ROW("4.8"), ":lla", "in", false},
    {RULE_ROW("4.9"), ":llä"_cp, "in", false}, {RULE_ROW("4.10"), ":lta", "from", false},
    {RULE_ROW("4.11"), ":ltä"_cp, "from", false}, {RULE_ROW("4.12"), ":lle", "to", false},
};
EndingRow kShortEndings[] = {
    {RULE_ROW("4.13"), ":ta", nullptr, false}, {RULE_ROW("4.14"), ":tä"_cp, nullptr, false},
    {RULE_ROW("4.15"), ":n", nullptr, true},   {RULE_ROW("4.16"), ":an", nullptr, false},
    {RULE_ROW("4.17"), ":än"_cp, nullptr, false}, {RULE_ROW("4.18"), "-ta", nullptr, false},
    {RULE_ROW("4.19"), "-tä"_cp, nullptr, false},
};

struct SourceRow {
  const char* abbreviation;
  const char* english;  // "": the abbreviation in capitals
  char flag;
};
constexpr SourceRow kSourceRows[] = {
#include "data/fixed/abbreviations.inc"
};

struct Abbreviation {
  Text word;
  Text english;
  char flag;
};

struct AbbreviationTable {
  Text list;  // " bbc cssc ... " in the order of the rows
  std::vector<Abbreviation> rows;
};

const AbbreviationTable& Abbreviations() {
  static const AbbreviationTable table = [] {
    AbbreviationTable t;
    std::string list = " ";
    for (const SourceRow& r : kSourceRows) {
      Abbreviation a{Text(cp1252::FromUtf8(r.abbreviation)), Text(cp1252::FromUtf8(r.english)), r.flag};
      list += a.word.str() + " ";
      t.rows.push_back(a);
    }
    t.list = Text(list);
    return t;
  }();
  return table;
}

const Abbreviation* Find(const Text& word) {
  for (const Abbreviation& a : Abbreviations().rows) {
    if ((a.word == word).is_true()) return &a;
  }
  return nullptr;
}

// Cuts the first ending of the rows that the word ends in; the cut becomes
// its length.
void CutEndings(EndingRow* rows, std::size_t count, Num& cut) {
  for (std::size_t i = 0; i < count; ++i) {
    EndingRow& r = rows[i];
    if (!core::Fire(r.site, Right(CurrentWord, Len(r.ending)) == r.ending && WordHandled == 0)) continue;
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - Len(r.ending));
    cut = Len(r.ending);
    if (r.pending) PendingWord = r.pending;
    if (r.genitive) gen(TI + 1) = 1;
  }
}

void Emit(const Text& word, const Num& word_class) { fixed::Emit(word, word_class); }

}  // namespace

void ExpandFinnishAbbreviation() {
  Num cut;
  Num position;
  // 1: "EU)" -- the parenthesis moves into the separator after the word.
  if (RULE("1", Right(CurrentWord, 1) == ")")) {
    S(SI) = Left(S(SI), Len(S(SI)) - 1);
    CurrentWord = LCase(S(SI));
    S(SI + 1) = ") ";
  }
  cut = 0;
  // 3: "tyksin" -- the genitive "tyks:n" written without its colon.
  if (GATED(core::SameText(CurrentWord.str(), "tyksin"), "3", CurrentWord == "tyksin")) CurrentWord = Replace(CurrentWord, "i", ":");
  // 4: "EU:ssa" -- "EU" with "in" pending; the typed word loses the ending.
  if (RULE("4", UCase(Right(ModeString, 1)) == "E" && Contains(CurrentWord, ":"))) {
    if (Len(CurrentWord) > 5) CutEndings(kLongEndings, std::size(kLongEndings), cut);
    if (Len(CurrentWord) > 3) CutEndings(kShortEndings, std::size(kShortEndings), cut);
    if (cut > 0) S(SI) = Left(S(SI), Len(S(SI)) - cut);
  }
  // 5: "F16:lla" -- "in F16", a code ending in a digit.
  if (RULE("5", fixed::LastIsDigitStrict(CurrentWord))) {
    Text w;
    w = UCase(CurrentWord);
    if (PendingWord != "") w = PendingWord + " " + w;
    Emit(w, 9);
    return;
  }
  // 6: "EVA:n" -- "Finnish Business and Policy Forum", a genitive.
  if (RULE("6", Left(S(SI), 3) == "EVA" && WordHandled == 0)) {
    Emit("Finnish Business and Policy Forum", 2);
    if (Right(CurrentWord, 1) == "n") gen(TI) = 1;
    return;
  }
  const AbbreviationTable& table = Abbreviations();
  position = InStr(1, table.list, " " + CurrentWord + " ");
  // 8: "ABC:n", not listed -- "ABC", a genitive.
  if (RULE("8", gen(TI + 1) > 0 && position == 0 && WordHandled == 0)) {
    Emit(UCase(CurrentWord), 2);
    return;
  }
  // 9: "ABC:sta", not listed -- "ABC" with "from" pending.
  if (RULE("9", PendingWord != "" && position == 0 && WordHandled == 0)) {
    Emit(UCase(CurrentWord), 2);
    return;
  }
  // 10: "YK" -- "UN"; "BBC" stays "BBC".
  if (RULE("10", position > 0 && WordHandled == 0)) {
    WordHandled = 1;
    WordClass = 2;
    TI = TI + 1;
    const Abbreviation* a = Find(CurrentWord);
    if (a == nullptr) return;
    // A listed word whose row writes nothing ("eva" not typed "EVA", "me"
    // not typed "ME") keeps its own capitals rather than the slot's old text.
    T(TI) = UCase(CurrentWord);
    switch (a->flag) {
      case 'M':
        if (Left(S(SI), 1) == "M") T(TI) = a->english;
        break;
      case 'S':
        if (Left(S(SI), 1) == "S") T(TI) = a->english;
        break;
      case '-':
        break;
      default:
        if (a->english.str().empty()) {
          T(TI) = UCase(a->word);
        } else {
          T(TI) = a->english;
        }
        if (a->flag == 'G') gen(TI) = 1;
        if (a->flag == 'P') {
          WordClass = 1;
          PluralFlag = 1;
        }
        break;
    }
    return;
  }
  // 11: "ABC:ta" typed in capitals -- "ABC".
  if (RULE("11", WordHandled == 0 && cut > 0 && S(SI) == UCase(S(SI)))) {
    Emit(S(SI), 2);
  }
}

}  // namespace parlento
