// Finnish clock times: "kello" or "klo" and the time after it as one
// English phrase. "klo 10.30" gives "at 10.30", "kello 12 asti" gives "up
// to 12", "kello 9 alkaen" gives "starting at 9", "kello viideltä" gives
// "at five o clock". The words used are consumed.
#include "rules_fi_en/fixed/fixed.h"

#include <string>

#include "core/text_per_word.h"
#include "engine/fixed_clock.h"

#define PARLENTO_RULE_GROUP "fi.fixed.clock-time"

namespace parlento {
namespace {

// 5a: the hours in the illative ("kello viiteen" -- until five). UTF-8 here.
struct IllativeHour {
  const char* finnish;
  const char* english;
};
constexpr IllativeHour kIllativeHours[] = {
    {"yhteen", "one"},           {"kahteen", "two"},          {"kolmeen", "three"},    {"neljään", "four"},
    {"viiteen", "five"},         {"kuuteen", "six"},          {"seitsemään", "seven"}, {"kahdeksaan", "eight"},
    {"yhdeksään", "nine"},       {"kymmeneen", "ten"},        {"yhteentoista", "eleven"},
    {"kahteentoista", "twelve"},
};

}  // namespace

void TranslateFinnishClockTime() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text w;
  Text t;
  Text u;
  w = CurrentWord;
  t = S(SI + 2);
  u = S(SI + 4);
  const Tri clock = InList(w, " kello klo ");
  // 1: "klo 10.30" -- "at 10.30"; "kello 12 asti" -- "up to 12".
  if (RULE("1", clock && fixed::FirstIsDigitStrict(t) &&
                    (Contains(t, ":") || Contains(t, ".") || Len(t) <= 2))) {
    if (RULE("1.1", InList(u, " asti saakka "))) {
      fixed::Emit("up to " + t, 8);
      SI = SI + 4;
      return;
    }
    Text p;
    p = "at " + t;
    SI = SI + 2;
    if (RULE("1.2", S(SI + 2) == "alkaen")) {
      p = "starting at " + t;
      SI = SI + 2;
    }
    fixed::Emit(p, 8);
    return;
  }
  // 2: "kello 830" -- "830:00"; "kello 1230 aikoihin" -- "about 1230".
  if (RULE("2", clock && Val(t) > 0)) {
    Text c;
    SI = SI + 2;
    c = LCase(S(SI));
    CurrentWord = c;
    if (RULE("2.2", Right(c, 2) == ":n")) {
      c = Left(c, Len(c) - 2);
      gen(TI + 1) = 1;
    }
    if (Len(c) == 1) c = "0" + c;
    if (Len(c) < 4) c = c + ":00";
    if (RULE("2.4", S(SI + 2) == "aikoihin")) {
      c = "about " + c;
      SI = SI + 2;
    }
    if (RULE("2.5", S(SI + 2) == "aikaan")) {
      c = "about " + c;
      SI = SI + 2;
    }
    fixed::Emit(c, 9);
    if (Right(c, 4) == ":een") T(TI) = "to " + Left(c, Len(c) - 4) + ":00";
    return;
  }
  // 3: "kello x:een" -- "to 0x:00".
  if (RULE("3", w == "kello" && Right(t, 4) == ":een")) {
    Text h;
    h = Left(t, Len(t) - 4);
    if (Len(h) < 2) h = "0" + h;
    if (Len(h) == 2) h = h + ":00";
    SI = SI + 2;
    fixed::Emit("to " + h, 8);
    if (S(SI + 2) == "saakka") SI = SI + 2;
    return;
  }
  // 4: "kello x.30" typed in lower case -- "at x.30".
  if (RULE("4", S(SI) == "kello" && fixed::CharAtIn(t, 3, ".:"))) {
    fixed::Emit("at " + t, 8);
    SI = SI + 2;
    if (S(SI + 2) == "alkaen") {
      T(TI) = "starting " + T(TI);
      SI = SI + 2;
    }
    return;
  }
  // 5: "kello viideltä" -- "at five o clock".
  if (RULE("5", w == "kello" && InList(Right(t, 3), " lta ltä "_cp))) {
    CurrentWord = LCase(t);
    if (Contains(CurrentWord, "-")) FixedCalls().hyphen_compound();
    if (WordHandled == 0) fixed::Analyse();
    if (WordHandled > 0) {
      T(TI) = "at " + T(TI) + " o clock";
      SI = SI + 2;
      WordHandled = 1;
      PendingWord = "";
      WordClass = 8;
      return;
    }
    CurrentWord = LCase(S(SI));
  }
  // 6: "kello 14:ta" -- " 2pm".
  if (RULE("6", w == "kello" && InList(Right(t, 3), " :ta :tä "_cp))) {
    WordHandled = 1;
    Num h;
    Text suffix;
    h = Val(Left(t, Len(t) - 3));
    suffix = "am";
    if (h > 12) {
      h = h - 12;
      suffix = "pm";
    }
    SI = SI + 2;
    TI = TI + 1;
    T(TI) = Str(h) + suffix;
    if (h >= 0) T(TI) = " " + T(TI);
    WordClass = 8;
  }
}

}  // namespace parlento

namespace parlento::fixed {
namespace {

// The words that make "kello" a time after it: the numbers up to twelve,
// "puoli" and the minutes; the adverbs that may stand between ("kello on jo
// yksitoista"). UTF-8 here, converted once.
const Text& TimeWords() {
  static const Text words = Cp(
      " yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän kymmenen yksitoista kaksitoista "
      "puoli vartin vartti viittä kymmentä yhdeltä kahdelta kolmelta neljältä viideltä kuudelta "
      "seitsemältä kahdeksalta yhdeksältä kymmeneltä yhdeltätoista kahdeltatoista "
      "yhteen kahteen kolmeen neljään viiteen kuuteen seitsemään kahdeksaan yhdeksään kymmeneen yhteentoista "
      "kahteentoista ");
  return words;
}
const Text& TimeAdverbs() {
  static const Text words = Cp(" nyt jo noin melkein lähes tasan vasta yli vähän ");
  return words;
}

bool IsTimeAt(long long k) {
  if (k > SourceTokenCount.Int()) return false;
  const Text& word = S(Num(k)).get();
  if (word.bad() || word.str().empty()) return false;
  const char first = word.str()[0];
  return (first >= '0' && first <= '9') || LCaseIn(word, TimeWords()).is_true();
}

// The first word from `k` on that is no adverb of time.
long long SkipTimeAdverbs(long long k) {
  while (k <= SourceTokenCount.Int()) {
    const Text& word = S(Num(k)).get();
    if (word.bad() || !LCaseIn(word, TimeAdverbs()).is_true()) break;
    k += 2;
  }
  return k;
}

}  // namespace

int KelloBeforeTime(long long si) {
  if (IsTimeAt(SkipTimeAdverbs(si + 2))) return 1;
  if (si + 2 <= SourceTokenCount.Int() && LCaseIn(S(Num(si + 2)), " on oli ").is_true() &&
      IsTimeAt(SkipTimeAdverbs(si + 4)))
    return 2;
  return 0;
}

bool IllativeClockHour() {
  Num& SI = SourceIndex;
  const Text hour = LCase(S(SI + 2));
  for (const IllativeHour& row : kIllativeHours) {
    if (!(hour == Cp(row.finnish)).is_true()) continue;
    // 5a: "kello kuuteen" -- "until six", "kello kuuteen asti" the same,
    //     "kello kuuteen mennessä" -- "by six" (the hour in the illative
    //     was read as a noun: "clock to spruce", "at reference").
    if (!RULE("5a", Tri(true))) return false;
    Text lead;
    lead = "until ";
    SI = SI + 2;
    if (RULE("5b", LCaseIn(S(SI + 2), " asti saakka "))) SI = SI + 2;
    if (RULE("5c", LCase(S(SI + 2)) == Cp("mennessä"))) {
      lead = "by ";
      SI = SI + 2;
    }
    Emit(lead + row.english, 8);
    return true;
  }
  return false;
}

bool SentenceHoldsClockNoun() {
  for (long long k = 1; k <= SourceTokenCount.Int(); k += 2) {
    const Text& word = S(Num(k)).get();
    if (word.bad() || word.str().find("ello") == std::string::npos) continue;
    const Text lower = LCase(word);
    const std::size_t at = lower.str().find("kello");
    if (at == std::string::npos) continue;
    if (lower.str() != "kello" || KelloBeforeTime(k) == 0) return true;
  }
  return false;
}

}  // namespace parlento::fixed
