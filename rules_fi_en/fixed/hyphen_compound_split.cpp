// Hyphenated Finnish compounds taken apart: two recognised parts joined by
// a blank ("sähkö-auto" gives "electric car"), the whole word analysed,
// the parts joined by a hyphen with an unrecognised part as written; then
// the later groups (endings of the whole word, three parts, genitives, ages
// and ranges, the prefix "ely-", compass points and months), and last the
// word translated part by part.
#include <utility>
#include <vector>

#include "core/text_per_word.h"
#include "rules_fi_en/fixed/hyphen_compound.h"

#define PARLENTO_RULE_GROUP "fi.fixed.hyphen-compound"

namespace parlento::fixed {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// Group H: Finnish first parts and their English (UTF-8 here: the list is
// converted when it is built).
struct PrefixRow {
  const char* finnish;
  const char* english;
};
const PrefixRow kPrefixList[] = {
    {"pohjois", "north"}, {"etelä", "south"},     {"lansi", "west"},       {"itä", "east"},
    {"tv", "TV"},         {"koe", "test"},        {"tammi", "January"},    {"helmi", "February"},
    {"maalis", "March"},  {"huhti", "April"},     {"touko", "May"},        {"kesä", "June"},
    {"heinä", "July"},    {"elo", "August"},      {"syys", "September"},   {"loka", "October"},
    {"marras", "November"}, {"joulu", "December"}, {"ay", "Trade Unoin"},  {"sm", "Finnish Championship"},
    {"mm", "World Championship"}, {"me", "world record"}, {"uv", "uv"},    {"ex", "ex"},
};

const Text* PrefixEnglish(const Text& first) {
  static const std::vector<std::pair<Text, Text>> table = [] {
    std::vector<std::pair<Text, Text>> t;
    for (const PrefixRow& r : kPrefixList) t.emplace_back(Text(Cp(r.finnish)), Text(r.english));
    return t;
  }();
  for (const auto& [fi, en] : table) {
    if ((fi == first).is_true()) return &en;
  }
  return nullptr;
}

// Group D: event words after the first part.
struct EventRow {
  core::RuleSite site;
  const char* word;
  const char* pending;
};
EventRow kEvents[] = {
    {RULE_ROW("D2.1"), "tapahtumaan", "to"},
    {RULE_ROW("D2.2"), "tapahtumassa", "in"},
    {RULE_ROW("D2.3"), "tapahtumaksi", "for"},
};

// The preposition that begins T(TI) goes to PendingWord.
void MovePrepositionToPending() {
  Num b;
  b = InStr(T(TI), " ");
  PendingWord = Left(T(TI), b - 1);
  T(TI) = Right(T(TI), Len(T(TI)) - b);
}

}  // namespace

bool CompoundSplitAtHyphen(Compound& c) {
  Num p;
  Text f;
  CurrentWord = c.r;
  p = InStr(c.r, "-");
  // s1: "sähkö-auto" -- "electric car", the parts joined by a blank.
  if (RULE("s1", WordHandled == 0)) {
    LookUpOrAnalyse(Left(c.r, p - 1));
    if (WordHandled > 0) {
      f = T(TI);
      TI = TI - 1;
      LookUpOrAnalyse(Right(c.r, Len(c.r) - p));
      if (RULE("s1.4", WordHandled > 0 && Contains(T(TI), " ") && WordClass == 9)) {
        FixedCalls().strip_article_and_to_be();
        WordClass = 1;
      }
      if (WordHandled > 0) {
        T(TI) = f + " " + T(TI);
        return true;
      }
    }
  }
  // s2: the whole word analysed once more.
  STEP("s2");
  CurrentWord = c.r;
  if (WordHandled == 0) Analyse();
  if (WordHandled > 0) return true;
  // s3: "Abc-Def" -- the parts joined by a hyphen, as written where unknown.
  p = InStr(CurrentWord, "-");
  if (!(p > 0 && p < Len(CurrentWord))) return false;
  STEP("s3");
  // The word as typed is read for its capitals only where it is this word:
  // after a name joined the next word ("KISSA T-xy"), it is still the name,
  // and its letters would stand for the second part ("T-SA").
  const bool cased = (Mid(CasedSourceWord, p, 1) == "-" && LCase(Left(CasedSourceWord, p - 1)) == LCase(Left(c.r, p - 1))).is_true();
  LookUpOrAnalyse(Left(CurrentWord, p - 1));
  if (RULE("s3.2", cased && WordHandled > 0 && Left(CasedSourceWord, p) == UCase(Left(CasedSourceWord, p)))) {
    T(TI) = Left(CasedSourceWord, p - 1);
  }
  if (RULE("s3.3", WordHandled == 0)) {
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = CurrentWord;
  }
  LookUpAs(Right(c.r, Len(c.r) - p));
  if (RULE("s3.4", cased && WordHandled == 0 && Mid(CasedSourceWord, p + 1, 1) == UCase(Mid(CasedSourceWord, p + 1, 1)))) {
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = Right(CasedSourceWord, Len(CasedSourceWord) - p);
  }
  if (WordHandled == 0) Analyse();
  if (RULE("s3.6", WordHandled > 0)) {
    if (BeginsWithPreposition()) FixedCalls().finish_prepositional_noun(WordDoneFlag);
    T(TI - 1) = T(TI - 1) + "-" + T(TI);
    TI = TI - 1;
    return true;
  }
  // No second part: the first part's slot is given up, so that the later
  // groups, which write the first part again, do not leave it twice.
  TI = TI - 1;
  CurrentWord = c.r;
  return false;
}

bool CompoundLaterGroups(Compound& c) {
  Num p;
  // A: endings of the whole word.
  if (RULE("A1", InList(Right(CurrentWord, 3), " sta stä "_cp))) {
    LookUp(3, "nen");
    if (WordHandled > 0) return true;
  }
  if (RULE("A2", Right(CurrentWord, 1) == "n")) {
    Analyse();
    if (WordHandled > 0) return true;
  }
  if (RULE("A3", Contains("aä"_cp, Right(CurrentWord, 1)))) {
    LookUp(1, "");
    if (WordHandled > 0) return true;
  }
  // B: the first part, looked up, analysed or as written.
  STEP("B");
  Num before;
  before = TI;
  CurrentWord = c.r;
  p = InStr(c.r, "-");
  CurrentWord = Left(c.r, p - 1);
  if (GATED(core::SameText(CurrentWord.str(), "touko"), "B2", CurrentWord == "touko")) Emit("May", 1);
  if (WordHandled == 0) LookUp(0, "");
  if (RULE("B4", WordHandled > 0 && T(TI) == "coil")) T(TI) = "Kela";
  if (WordHandled == 0) Analyse();
  if (WordHandled == 0) Emit(CurrentWord, 2);
  CurrentWord = Right(c.r, Len(c.r) - p);
  // C: "etelä-suomi-seura" -- three parts joined by blanks.
  Num q;
  q = InStr(CurrentWord, "-");
  if (q > 0) {
    STEP("C");
    Text t;
    t = Right(CurrentWord, Len(CurrentWord) - q);
    CurrentWord = LCase(Left(CurrentWord, q - 1));
    LookUp(0, "");
    if (WordHandled > 0) {
      T(TI - 1) = T(TI - 1) + " " + T(TI);
      TI = TI - 1;
      LookUpAs(t);
      if (WordHandled > 0) {
        T(TI - 1) = T(TI - 1) + " " + T(TI);
        TI = TI - 1;
        return true;
      }
    }
    // Not produced: the slot of the first parts is given up, as group D
    // gives it up, so that the groups after it do not write them twice.
    TI = before;
    WordHandled = 0;
  } else {
    // D: "rock-tapahtumassa" -- the second part joined by a blank.
    STEP("D");
    WordHandled = 0;
    CurrentWord = Right(c.r, Len(c.r) - p);
    for (EventRow& e : kEvents) {
      if (core::Fire(e.site, CurrentWord == e.word)) {
        TI = TI + 1;
        T(TI) = "event";
        WordClass = 1;
        PendingWord = e.pending;
        WordHandled = 1;
      }
    }
    if (WordHandled == 0) LookUp(0, "");
    if (WordHandled == 0) Analyse();
    if (WordHandled == 0) {
      TI = TI - 1;
      return true;
    }
    if (RULE("D5", BeginsWithPreposition() && WordClass == 9)) {
      MovePrepositionToPending();
      if (Left(T(TI), 2) == "a ") T(TI) = Right(T(TI), Len(T(TI)) - 2);
      if (Left(T(TI), 3) == "an ") T(TI) = Right(T(TI), Len(T(TI)) - 3);
      if (Left(T(TI), 4) == "the ") T(TI) = Right(T(TI), Len(T(TI)) - 4);
    }
    T(TI - 1) = T(TI - 1) + " " + T(TI);
    TI = TI - 1;
    gen(TI) = gen(TI + 1);
    return true;
  }
  // E: the whole word again, and genitives.
  STEP("E");
  CurrentWord = c.r;
  Analyse();
  if (WordHandled > 0) return true;
  if (RULE("E2", Right(CurrentWord, 2) == "'n")) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2);
    Emit(CurrentWord, 2);
    gen(TI) = 1;
    return true;
  }
  if (RULE("E3", Right(CurrentWord, 1) == "n")) {
    LookUp(1, "");
    if (WordHandled > 0) {
      gen(TI) = 1;
      return true;
    }
  }
  // F: "5-vuotiasta" -- "5-year-olds"; "5-10" as it stands.
  if (RULE("F1", Right(CurrentWord, 10) == "-vuotiasta")) {
    TI = TI + 1;
    T(TI) = Left(CurrentWord, Len(CurrentWord) - 10) + "-year-olds";
    WordClass = 2;
    PendingWord = "";
    PluralFlag = 0;
    WordHandled = 1;
    return true;
  }
  Num p2;
  p2 = InStr(CurrentWord, "-");
  if (RULE("F2", Val(Left(CurrentWord, p2 - 1)) > 0 && Contains("0123456789", Right(CurrentWord, 1)))) {
    return EmitWord(CurrentWord, 1);
  }
  CurrentWord = c.r;
  if (RULE("F3", Val(Left(CurrentWord, p2 - 1)) > 0 && Contains("0123456789", Right(CurrentWord, 1)))) {
    return EmitWord(CurrentWord, 1);
  }
  // G: "ely-keskus" -- the centre's full English name first.
  if (RULE("G", Left(CurrentWord, 4) == "ely-")) {
    CurrentWord = Right(CurrentWord, Len(CurrentWord) - 4);
    LookUp(0, "");
    if (WordHandled == 0) Analyse();
    if (WordHandled > 0) {
      T(TI) = "Economic Development, Transport and Environment " + T(TI);
      return true;
    }
  }
  // H: "itä-suomi" -- "east-Finland"; months and other first parts.
  CurrentWord = c.r;
  p = InStr(c.r, "-");
  if (!(p > 0 && p < Len(c.r))) return false;
  STEP("H");
  LookUp(0, "");
  if (WordHandled > 0) return true;
  if (RULE("H3", Contains("aä"_cp, Right(c.r, 1)))) {
    LookUp(1, "");
    if (WordHandled > 0) return true;
  }
  Text first;
  first = Left(c.r, p - 1);
  if (const Text* english = PrefixEnglish(first)) {
    STEP("H4");
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = *english;
    LookUpOrAnalyse(Right(c.r, Len(c.r) - p));
    Tri found = WordHandled > 0;
    if (found && Contains(T(TI), " ")) {
      if (BeginsWithPreposition()) MovePrepositionToPending();
      if (Left(T(TI), 4) == "the ") T(TI) = Right(T(TI), Len(T(TI)) - 4);
    }
    TI = TI - 1;
    if (found) {
      T(TI) = T(TI) + "-" + T(TI + 1);
      return true;
    }
  }
  return false;
}

void CompoundPartByPart(Compound& c) {
  Text rest;
  Num first;
  Num h;
  Text part;
  STEP("P");
  CurrentWord = c.w;
  rest = c.w + "-";
  first = TI + 1;
  for (int guard = 0; guard < 200; ++guard) {
    WordHandled = 0;
    h = InStr(rest, "-");
    part = LCase(Left(rest, h - 1));
    rest = Right(rest, Len(rest) - h);
    CurrentWord = part;
    c.r = part;
    // "100-metrinen": a number stands as it is.
    if (RULE("P2", Val(CurrentWord) > 0)) Emit(CurrentWord, 2);
    if (WordHandled == 0) LookUp(0, "");
    if (RULE("P4", WordClass == 9 && BeginsWithPreposition())) FixedCalls().strip_article_and_to_be();
    // A genitive first part: "Suomen-" -- "Finland'".
    if (RULE("P5", Right(CurrentWord, 1) == "n" && WordHandled == 0 && TI == 1)) {
      LookUp(1, "");
      if (WordHandled > 0) T(TI) = T(TI) + "'";
    }
    if (RULE("P6", WordHandled > 0 && WordClass == 4)) {
      WordClass = 1;
      gen(first) = 1;
    }
    if (WordHandled == 0) {
      CurrentWord = c.r;
      Analyse();
      if (RULE("P7", Contains(T(TI), "-") && WordHandled == 1)) T(TI) = c.r;
    }
    if (RULE("P8", Contains(T(TI), " ") && WordHandled > 0 && WordClass == 9)) {
      Num b;
      b = InStr(T(TI), " ");
      if (Contains(" in on at for to my your our their his her its ", " " + Left(T(TI), b))) {
        PendingWord = Left(T(TI), b - 1);
        T(TI) = Right(T(TI), Len(T(TI)) - b);
        if (Left(T(TI), 4) == "the ") T(TI) = Right(T(TI), Len(T(TI)) - 4);
        WordClass = 2;
      }
    }
    if (RULE("P9", Contains(rest, "-") && WordHandled == 0)) Emit(CurrentWord, 2);
    if (RULE("P10", Left(S(SI), 1) == UCase(Left(S(SI), 1)) && WordHandled == 0)) Emit(CurrentWord, 2);
    if (RULE("P11", rest != "" && WordHandled > 0 && gen(TI) > 0)) gen(TI) = 0;
    if (RULE("P12", WordHandled > 0 && WordClass == 4)) {
      WordClass = 1;
      gen(TI) = 1;
    }
    if (RULE("P13", WordClass > 2 && WordClass != 5)) WordHandled = 0;
    if (RULE("P14", WordHandled == 0)) {
      T(first) = "";
      TI = first - 1;
      PendingWord = "";
      Tense = 0;
      PluralFlag = 0;
      return;
    }
    if (TI > first) {
      T(first) = T(first) + " " + T(TI);
      TI = TI - 1;
      gen(TI) = gen(TI + 1);
    }
    if (rest == "") return;
  }
}

}  // namespace parlento::fixed
