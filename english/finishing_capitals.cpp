// Capitals of the current target word taken from the source word, and the
// plural after a numeral, run just before a finishing rule appends the
// word's code: "helsinki" for "Helsinki" becomes "Helsinki", "united
// nations" for "YK:n" becomes "United Nations", "monday" becomes "Monday".
#include "core/cp1252.h"
#include "core/rules.h"
#include "core/window.h"
#include "english/finishing.h"

#define PARLENTO_RULE_GROUP "en.capitalisation"

namespace parlento {
namespace {

// The tests below on a text's letters read in place, without the copies
// (UCase, Left, Mid, Right) the rules make: a bad text fails as there.
// UCase(s) == s: no small letter.
Tri NoSmallLetter(const Text& s) {
  if (s.bad()) return Tri::Fail();
  for (const char c : s.str())
    if (cp1252::Upper(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c)) return false;
  return true;
}
// BeginsWithCapital(Mid(s, k, 1)): the k-th character (1-based) is its own
// capital, or there is none.
Tri CapitalAt(const Text& s, std::size_t k) {
  if (s.bad()) return Tri::Fail();
  if (k > s.size()) return true;
  const auto c = static_cast<unsigned char>(s.str()[k - 1]);
  return cp1252::Upper(c) == c;
}
// BeginsWithCapital(Right(s, 1)).
Tri LastIsCapital(const Text& s) {
  if (s.bad()) return Tri::Fail();
  return s.size() == 0 ? Tri(true) : CapitalAt(s, s.size());
}
// LCase(Left(s, 6)) == "to be ".
Tri BeginsToBe(const Text& s) {
  if (s.bad()) return Tri::Fail();
  const std::string_view t(s.str());
  if (t.size() < 6) return false;
  for (std::size_t i = 0; i < 6; ++i)
    if (cp1252::Lower(static_cast<unsigned char>(t[i])) != static_cast<unsigned char>("to be "[i])) return false;
  return true;
}

}  // namespace

void ApplySourceCapitalisation() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text first;
  Num blank;
  Num pos;
  Num found;
  Num last_flag;

  // 1: "in the house" has the first word "in"; "in" alone has none.
  Window().Yield();
  blank = InStr(T(TI), " ");
  first = Left(T(TI), blank - 1);
  const Tri has_first = blank > 0;

  // 2: "EU" typed in capitals: the target stays as it is, even a plural.
  if (RULE("2", NoSmallLetter(CasedSourceWord))) return;

  // Rules 3 to 5 ask for a first word: a target word without a blank has
  // none, and their list tests cannot fail, so they are not made.
  const bool no_first = has_first.value() == Tri::kFalse && !first.bad() && !PendingWord.bad() &&
                        !PrepositionList.bad() && !CalendarWords.bad();
  // 3: "in the house" with "in" pending: the pending preposition goes.
  if (RULE("3", no_first ? Tri(false) : has_first && InList(first, PrepositionList) && PendingWord == first)) {
    PendingWord = "";
    WordClass = 9;
    return;
  }
  // 4: "in the house" becomes "In the house".
  if (RULE("4", no_first ? Tri(false) : has_first && InList(first, PrepositionList))) {
    CapitaliseSlotAt(TI, 1);
    return;
  }
  // 5: "monday morning" becomes "Monday morning".
  if (RULE("5", no_first ? Tri(false) : has_first && InList(first, CalendarWords))) {
    CapitaliseSlotAt(TI, 1);
    // 5a: a feast's "Eve" or "Day" is part of its name: "jouluaattona"
    //     gives "on Christmas Eve" (was "on Christmas eve").
    const Text rest = Mid(T(TI), blank + 1);
    if (RULE("5a", InList(rest, " eve day sunday monday friday ") && InList(first, " christmas easter midsummer "))) {
      CapitaliseSlotAt(TI, blank + 1);
    }
    return;
  }
  // 6: "may" becomes "May".
  if (RULE("6", InList(T(TI), CalendarWords))) {
    CapitaliseSlotAt(TI, 1);
    return;
  }
  // 7: "YK:n" glossed "united nations" becomes "United Nations".
  if (RULE("7", CapitalAt(S(SI), 2) && Contains(T(TI), " ") && Val(S(SI)) == 0)) {
    CapitaliseSlotAt(TI, 1);
    pos = 1;
    for (int pass = 0; pass <= kTokenSlots; ++pass) {
      found = InStr(pos, T(TI), " ");
      if (found.bad() || found.value() <= 0) break;
      CapitaliseSlotAt(TI, found + 1);
      pos = found + 1;
      Window().Yield();
    }
    return;
  }
  // 8: "Helsinki" already capitalised: only the plural is made.
  if (RULE("8", BeginsWithCapital(T(TI)))) {
    if (RULE("8a", PluralFlag > 0)) MakeSForm();
    return;
  }
  // 9: a source token in capitals gives a target in capitals.
  if (RULE("9", NoSmallLetter(S(SI)))) {
    T(TI) = UCase(T(TI));
    return;
  }
  // 10: "house" after a numeral tagged "Nu" becomes plural.
  // The tag is read only after a numeral's code: at the first word there is
  // no slot two back, and a failed read must not make every first word plural.
  if (CodesEndWith("05")) {
    if (RULE("10", tag(TI - 2) == "Nu")) PluralFlag = 1;
  }
  // 11: the plural form: "house" becomes "houses".
  if (RULE("11", PluralFlag > 0)) MakeSForm();
  // 12: the source word ends in a capital, a digit or a sign.
  last_flag = 0;
  if (RULE("12", LastIsCapital(S(SI)))) last_flag = 1;
  // 13: "ABC-talo" style source, multi-word noun target: each word capitalised.
  if (RULE("13", CapitalAt(S(SI), 2) && Contains(T(TI), " ") && WordClass < 3 &&
                     last_flag == 1)) {
    CapitaliseSlotAt(TI, 1);
    if (RULE("13b", TI == 1)) return;
    pos = 0;
    for (int pass = 0; pass <= kTokenSlots; ++pass) {
      found = InStr(pos + 1, T(TI), " ");
      if (found.bad() || found.value() <= 0) break;
      CapitaliseSlotAt(TI, found + 1);
      pos = found + 1;
    }
    return;
  }
  // 14: "to be able" becomes "to be Able".
  if (RULE("14", BeginsToBe(T(TI)))) {
    CapitaliseSlotAt(TI, 7);
    return;
  }
  // 15: "Helsinki" typed with a capital: "helsinki" becomes "Helsinki".
  // 15a: not the sentence's first word with its owner's word pending
  //      before it ("Autonsa on uusi." -- "The car is new.", was "The
  //      Car"): that capital is the sentence's, and goes on the first word.
  if (RULE("15", BeginsWithCapital(CasedSourceWord)) &&
      !RULE("15a", Tri((TI == 1).is_true() && InList(PendingWord, " its his her their ").is_true()))) {
    CapitaliseSlotAt(TI, 1);
  }
}

}  // namespace parlento
