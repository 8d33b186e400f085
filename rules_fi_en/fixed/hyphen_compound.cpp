// Hyphenated and numeric Finnish compounds, entry and first rule groups:
// the word whole, two known parts joined by a hyphen ("EU-maat" gives
// "EU-countries"), fixed tails ("-kone" gives " plane"), case endings of
// the whole word, abbreviation prefixes ("YK-joukot" gives "United
// Nations troops"); then the number prefixes ("30-vuotias" gives
// "30-year-old", "1990-luvulla" gives "1990s" with "in" pending).
#include "rules_fi_en/fixed/hyphen_compound.h"

#include "core/window.h"

#define PARLENTO_RULE_GROUP "fi.fixed.hyphen-compound"

namespace parlento {
namespace fixed {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// 6: case endings of the whole hyphenated word.
struct EndingRow {
  core::RuleSite site;
  const char* ending;
  int cut;
  char effect;  // t plural, n genitive, a "as", v "anti-", j plural
};
EndingRow kWholeEndings[] = {
    {RULE_ROW("6.1"), "t", 1, 't'},  {RULE_ROW("6.2"), "n", 1, 'n'},
    {RULE_ROW("6.3"), "na", 2, 'a'}, {RULE_ROW("6.4"), "nä"_cp, 2, 'a'},
    {RULE_ROW("6.5"), "-vastainen", 10, 'v'}, {RULE_ROW("6.6"), "ja", 2, 'j'},
};

// 10: abbreviation prefixes and their English.
struct PrefixRow {
  const char* letters;
  const char* english;
};
constexpr PrefixRow kPrefixEnglish[] = {
    {"yk", "United Nations"},        {"eu", "European Union"},
    {"sm", "finnish championship"},  {"em", "european championship"},
    {"mm", "world championship"},    {"se", "finnish record"},
    {"me", "world record"},          {"gps", "GPS"},
    {"yle", "YLE"},
};

// The number-prefix suffixes, in the order tried.
struct SuffixRow {
  core::RuleSite site;
  const char* suffix;
  const char* english;
  int word_class;
  const char* pending;
  char also;  // g genitive, A "since the ... asti", B "the beginning of"
};
SuffixRow kSuffixes[] = {
    {RULE_ROW("n4.1"), "-vuotiaita", "-year-olds", 2, nullptr, 0},
    {RULE_ROW("n4.2"), "-vuotiaalle", "-year-old", 2, "to", 0},
    {RULE_ROW("n4.3"), "-vuotisessa", "-year-old", 2, "in", 0},
    {RULE_ROW("n4.4"), "-vuotiaalla", "-year-old", 2, "with", 0},
    {RULE_ROW("n4.5"), "-vuotiaat", "-year-olds", 2, nullptr, 0},
    {RULE_ROW("n4.6"), "-vuotiailla", "-year-olds", 2, "with", 0},
    {RULE_ROW("n4.7"), "-vuotialla", "-year-old", 2, "with", 0},
    {RULE_ROW("n4.8"), "-luvulta", "s", 2, "from", 'A'},
    {RULE_ROW("n4.9"), "-luvulla", "s", 2, "in", 0},
    {RULE_ROW("n4.10"), "-luvun", "s", 2, nullptr, 'B'},
    {RULE_ROW("n4.11"), "-luvuilta", "s", 2, "from", 0},
    {RULE_ROW("n4.12"), "-luvulle", "s", 2, "to", 0},
    {RULE_ROW("n4.13"), "-vuotiaiden", "-year-old", 2, nullptr, 'g'},
    {RULE_ROW("n4.14"), "-kuukautinen", "-month-old", 2, nullptr, 0},
    {RULE_ROW("n4.15"), "-vuotiana", "-year-old", 2, "as", 0},
    {RULE_ROW("n4.16"), "-vuotias", "-year-old", 2, nullptr, 0},
    {RULE_ROW("n4.17"), "-vuotiaana", "-year-old", 2, "as", 0},
    {RULE_ROW("n4.18"), "-vuotiaan", "-year-old", 5, nullptr, 'g'},
    {RULE_ROW("n4.19"), "-vuotiaasta", "-year-old", 2, "from", 0},
};

// A number before the hyphen and a tail the number-prefix rows know
// ("1990-luvulla", "30-vuotias"): the rows below translate it whole.
bool NumberPrefixRowWord(const Compound& c) {
  if (!(Val(Left(c.w, c.h - 1)) > 0).is_true()) return false;
  for (const SuffixRow& s : kSuffixes) {
    if ((Right(c.w, Len(s.suffix)) == s.suffix).is_true()) return true;
  }
  return false;
}

// "1990-luvulta asti": "since the 1990s".
void SinceThe(const char* word, int word_class) {
  if (S(SI + 2) == word) {
    T(TI) = "since the " + T(TI);
    WordClass = word_class;
    SI = SI + 2;
    PendingWord = "";
  }
}

}  // namespace

bool CompoundFirstGroups(Compound& c) {
  // 1: "sähkö-posti" -- whole, or written without its hyphen.
  STEP("1");
  LookUpAs(c.w);
  if (WordHandled > 0) return true;
  LookUpAs(Replace(c.w, "-", ""));
  if (WordHandled > 0) return true;
  // 1a: "1990-luvulla" is left to the number prefixes: read as two parts,
  //     its second was taken for another word ("1990-permit").
  if (RULE("1a", NumberPrefixRowWord(c))) {
    CurrentWord = c.w;
    return false;
  }
  // 2: "EU-maat" -- the first part as typed or in English, a hyphen, the
  //    English of the second part.
  STEP("2");
  // The analysis of a part may write the word's source token ("-g" of
  // "7--g" loses its hyphen there); read as two parts or not, the whole
  // word's token stays as typed for the rules after.
  const Text source_token = S(SI);
  LookUpAs(Left(c.w, c.h - 1));
  if (WordHandled == 0) {
    TI = TI + 1;
    T(TI) = Left(CasedSourceWord, c.h - 1);
  }
  LookUpAs(Right(c.w, Len(c.w) - c.h));
  if (RULE("2.2", WordHandled > 0 && WordClass == 9 && BeginsWithPreposition())) {
    FixedCalls().strip_article_and_to_be();
  }
  if (WordHandled == 0) Analyse();
  if (RULE("2.4", WordHandled > 0)) {
    T(TI - 1) = T(TI - 1) + "-" + T(TI);
    TI = TI - 1;
    gen(TI) = gen(TI + 1);
    return true;
  }
  TI = TI - 1;
  S(SI) = source_token;
  // 3: fixed tails: "EU-myönteiselle" -- "pro-eu" with "to" pending.
  CurrentWord = c.w;
  if (RULE("3.1", Right(c.w, 13) == "-myönteiselle"_cp)) {
    Emit("pro-" + Left(c.w, Len(c.w) - 13), 2);
    PendingWord = "to";
    return true;
  }
  if (RULE("3.2", Right(c.w, 5) == "-kone")) {
    Emit(c.w, 1);
    T(TI) = Replace(T(TI), "-kone", " plane");
    return true;
  }
  if (RULE("3.3", Right(c.w, 15) == "-matkustajakone")) {
    Emit(c.w, 1);
    T(TI) = Replace(T(TI), "-matkustajakone", " passenger plane");
    return true;
  }
  if (RULE("3.4", InList(Right(c.w, 8), " mielistä mielisiä mielisen "_cp))) {
    Emit("pro-" + Left(CasedSourceWord, c.h - 1), 5);
    return true;
  }
  // 4: the analysis of the whole word.
  if (WordHandled == 0) {
    STEP("4");
    CurrentWord = c.w;
    Analyse();
  }
  if (WordHandled > 0) return true;
  c.r = c.w;
  c.e = "";
  // 6: "F-16-koneet" -- the whole word less its ending.
  for (EndingRow& row : kWholeEndings) {
    if (!core::Fire(row.site, Right(c.w, Len(row.ending)) == row.ending)) continue;
    CurrentWord = c.w;
    LookUp(row.cut, "");
    if (WordHandled == 0) continue;
    switch (row.effect) {
      case 't':
      case 'j': PluralFlag = 1; break;
      case 'n': gen(TI) = 1; break;
      case 'a': PendingWord = "as"; break;
      case 'v': T(TI) = "anti-" + T(TI); break;
    }
    return true;
  }
  // 7: "F-16-koneet" -- the typed code, then the English of "koneet".
  CurrentWord = c.w;
  Num q1;
  Num q2;
  q1 = InStr(CurrentWord, "-");
  q2 = InStr(q1 + 1, CurrentWord, "-");
  if (RULE("7", q2 > 0 && CharAtIn(CurrentWord, q1 + 1, "0123456789"))) {
    LookUpOrAnalyse(Right(c.w, Len(c.w) - q2));
    if (WordHandled > 0) {
      T(TI) = Left(CasedSourceWord, q2) + T(TI);
      return true;
    }
  }
  CurrentWord = c.r;
  // 8: "e-kirja" -- "e-" and the English of "kirja".
  if (RULE("8", InStr(CurrentWord, "-") == 2)) {
    LookUpOrAnalyse(Right(CurrentWord, Len(CurrentWord) - 2));
    if (WordHandled > 0) {
      T(TI) = Left(CasedSourceWord, 2) + T(TI);
      return true;
    }
  }
  CurrentWord = c.r;
  // 9: "helsinki-turku-välin" -- the postposition dropped.
  if (RULE("9", Right(CurrentWord, 6) == "-välin"_cp)) {
    CurrentWord = Replace(CurrentWord, "-välin"_cp, "");
    S(SI) = CurrentWord;
    c.r = CurrentWord;
  }
  // 10: "yk-joukot" -- "United Nations" and the English of the rest.
  Num q;
  q = InStr(CurrentWord, "-");
  if (RULE("10", InList(Left(CurrentWord, q - 1), " em yk eu me se mm sm gps yle "))) {
    LookUpOrAnalyse(Right(CurrentWord, Len(CurrentWord) - q));
    if (WordHandled > 0) {
      if (RULE("10.1", WordClass == 9 && BeginsWithPreposition())) FixedCalls().strip_article_and_to_be();
      for (const PrefixRow& p : kPrefixEnglish) {
        const int n = static_cast<int>(std::char_traits<char>::length(p.letters));
        if ((Left(c.r, n) == p.letters).is_true()) {
          c.e = p.english;
          break;
        }
      }
      T(TI) = c.e + " " + T(TI);
      return true;
    }
  }
  // 11: "tv-haastattelussa" -- "tv interview" with "in" pending.
  if (GATED(core::SameText(CurrentWord.str(), "tv-haastattelussa"), "11", CurrentWord == "tv-haastattelussa")) {
    Emit("tv interview", 1);
    PendingWord = "in";
    return true;
  }
  return false;
}

bool CompoundNumberPrefixes(Compound& c) {
  (void)c;
  Text cw;
  Num p;
  Num p2;
  Text num;
  Text tail;
  cw = CurrentWord;
  p = InStr(cw, "-");
  if (!(p > 0 && p < Len(cw) && (Val(Left(cw, p - 1)) > 0 || p == 2))) return false;
  STEP("n1");
  p2 = InStr(p + 1, cw, "-");
  if (RULE("n2", p2 > 0 && (CharAtIn(cw, p + 1, "0123456789") || CharAtIn(cw, p2 + 1, "0123456789")))) p = p2;
  num = Left(cw, p - 1);
  tail = Right(cw, Len(cw) - p);
  // "4-tien" -- "highway 4"; "100-sivuinen" -- "100 page".
  if (RULE("n3.1", tail == "tien")) return EmitWord("highway " + num, 4);
  if (RULE("n3.2", tail == "sivuinen")) return EmitWord(num + " page", 5);
  // "1990-luvun alusta" -- the beginning of the decade.
  if (RULE("n3.3", tail == "luvun" && S(SI + 2) == "alusta")) {
    Emit("from then beginning of the " + num + "s", 8);
    SI = SI + 2;
    return true;
  }
  if (RULE("n3.4", tail == "luvun" && S(SI + 2) == "lopulta")) {
    Emit("from the end of the " + num + "s", 8);
    SI = SI + 2;
    return true;
  }
  if (RULE("n3.5", tail == "luvun" && InList(S(SI + 2), " lopulta lopussa "))) {
    Emit("at the end of the " + num + "s", 8);
    SI = SI + 2;
    return true;
  }
  if (RULE("n3.6", LastIsDigitStrict(cw))) return EmitWord(cw, 1);
  // "30-vuotiaalle" -- "30-year-old" with "to" pending.
  for (SuffixRow& s : kSuffixes) {
    if (!core::Fire(s.site, Right(cw, Len(s.suffix)) == s.suffix)) continue;
    Emit(Left(cw, Len(cw) - Len(s.suffix)) + s.english, s.word_class);
    if (s.pending) PendingWord = s.pending;
    if (s.also == 'g' || s.also == 'B') gen(TI) = 1;
    if (s.also == 'A') {
      SinceThe("asti", 8);
      SinceThe("lähtien"_cp, 1);
      SinceThe("saakka", 1);
    }
    if (s.also == 'B') {
      if (S(SI + 2) == "alun") {
        T(TI) = "the beginning of the " + T(TI);
        SI = SI + 2;
      }
      if (TI > 2) {
        if (T(TI - 2) == "then") T(TI - 2) = "since the";
      }
    }
    return true;
  }
  // "F-16-koneet" -- the part after the second hyphen.
  STEP("n5");
  CurrentWord = Right(cw, Len(cw) - p2);
  LookUp(0, "");
  if (WordHandled > 0) {
    T(TI) = Left(S(SI), p2) + T(TI);
    return true;
  }
  // "5-vuotiseksi" -- "to be 5-year".
  Text s;
  s = LCase(S(SI));
  if (RULE("n6", Right(s, 5) == "seksi")) {
    CurrentWord = Right(s, Len(s) - p);
    LookUp(5, "nen");
    CurrentWord = s;
  }
  if (WordHandled > 0) {
    T(TI) = "to be " + Left(s, p) + T(TI);
    WordClass = 9;
    return true;
  }
  return false;
}

}  // namespace fixed

void TranslateFinnishHyphenCompound() {
  Num& SI = SourceIndex;
  if (FixedCalls().yield) FixedCalls().yield();
  // 2: the same word at the same slot again: nothing more to try.
  if (RULE("e2", CompoundDoneIndex == SI && fixed::CompoundEntryWord == CurrentWord)) return;
  // 3: "f-16-hävittäjien" -- "F-16 fighter plane", plural genitive.
  if (GATED(core::SameText(CurrentWord.str(), "f-16-hävittäjien"_cp), "e3", CurrentWord == "f-16-hävittäjien"_cp)) {
    fixed::Emit("F-16 fighter plane", 1);
    PluralFlag = 1;
    gen(TargetIndex) = 1;
    return;
  }
  fixed::CompoundEntryWord = CurrentWord;
  CompoundDoneIndex = SI;
  PendingWord = "";
  fixed::Compound c;
  c.w = fixed::CompoundEntryWord;
  c.h = InStr(CasedSourceWord, "-");
  // e3a: the hyphen of a number range ("5-10kg") stands in the word but
  //      not in the typed one, which holds the range mark there: the parts
  //      are cut at the word's own hyphen. (Cut at none, the first part
  //      was lost and the second joined to the slot before: "Ostin
  //      5-10kg." gave "I bought -5-10kg.", "aa\x12 5-10a" wrote the \x12
  //      twice.)
  if (RULE("e3a", c.h == 0)) c.h = InStr(c.w, "-");
  c.r = c.w;
  if (fixed::CompoundFirstGroups(c)) return;
  if (fixed::CompoundNumberPrefixes(c)) return;
  if (fixed::CompoundSplitAtHyphen(c)) return;
  if (fixed::CompoundLaterGroups(c)) return;
  fixed::CompoundPartByPart(c);
}

}  // namespace parlento
