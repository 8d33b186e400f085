// The Finnish abessive: "rahatta" gives "money" with "without" pending.
// The stem is found by a fixed series of candidates (the plain stem,
// plural stems in "i", strong grades, stems in "kse"), else by the
// analysis.
#include "rules_fi_en/fixed/fixed.h"

#include <string>
#include <string_view>

#include "engine/procedures.h"
#include "finnish/verb_forms.h"

#define PARLENTO_RULE_GROUP "fi.fixed.abessive"

namespace parlento {

namespace {

// The common verb whose third infinitive in the abessive the word is
// ("sanomatta" of "sanoa"), or null.
const std::string* ThirdInfinitiveAbessiveOf(const Text& word) {
  if (word.bad()) return nullptr;
  const std::string w = LCase(word).str();
  if (w.size() < 8 || !(w.ends_with("matta") || w.ends_with("m\xE4tt\xE4"))) return nullptr;
  // ("huolimatta", "riippumatta": "despite", "regardless", the fixed
  // expressions' words.)
  if (w == "huolimatta" || w == "riippumatta" || w == "odottamatta") return nullptr;
  return verb_forms::VerbOfPresentStem(std::string_view(w).substr(0, w.size() - 5));
}

}  // namespace

void TranslateFinnishAbessive(Num& done) {
  Text w;
  Text stem;
  Text x;
  w = CurrentWord;
  stem = Left(w, Len(w) - 3);
  // 1: "hyvittä", "ilmaisutta" -- left to the later attempts.
  if (RULE("1", InList(Right(w, 4), " utta yttä "_cp))) return;
  // 1t: "sanomatta" -- "without saying", "syömättä" -- "without eating":
  //     where a common verb's present stem stands before "-matta", the word
  //     is that verb's third infinitive (the noun "sanoma" is seldom
  //     "without" a message): the verb looked up, its -ing form after
  //     "without".
  if (const std::string* verb = ThirdInfinitiveAbessiveOf(w); RULE("1t", Tri(verb != nullptr))) {
    CurrentWord = Text(*verb);
    fixed::LookUp(0, "");
    if (WordHandled > 0) {
      MakeIngForm();
      T(TargetIndex) = "without " + T(TargetIndex);
      WordClass = 8;
      done = 1;
      return;
    }
    CurrentWord = w;
  }
  // 1a: the ending alone ("tta", a code or an English word) has no stem to
  //     look up: the empty stem was found as a preposition and the word lost.
  if (RULE("1a", Len(w) < 4)) return;
  // 2: the word as it stands ("ilman" forms the dictionary holds).
  fixed::LookUp(0, "");
  if (RULE("2", WordHandled > 0)) {
    done = 1;
    return;
  }
  done = 0;
  CurrentWord = stem;
  // 4: "rahatta" -- "raha".
  fixed::LookUp(0, "");
  if (RULE("4", WordHandled > 0)) {
    // The plain stem found: "without" waits in front of it like any other
    // stem found.
    PendingWord = "without";
    done = 1;
    return;
  }
  x = Left(stem, Len(stem) - 1);
  // 5: "lapsitta" -- plural "laps-".
  if (RULE("5", Right(stem, 1) == "i")) {
    fixed::LookUp(1, "");
    if (WordHandled > 0) PluralFlag = 1;
  }
  // 6: the stem with its consonant doubled, singular ("x" & last & "i").
  if (RULE("6", Right(stem, 1) == "i" && WordHandled == 0)) {
    CurrentWord = x + Right(x, 1) + "i";
    fixed::LookUp(0, "");
    CurrentWord = stem;
  }
  // 7: "kaupoitta" -- the doubled consonant and "a", plural.
  if (RULE("7", Right(stem, 1) == "i" && WordHandled == 0)) {
    CurrentWord = x + Right(x, 1) + "a";
    fixed::LookUp(0, "");
    CurrentWord = stem;
    if (WordHandled > 0) PluralFlag = 1;
  }
  // 8: "kirjoitta" -- "kirja"'s plural: the "i" becomes "a".
  if (RULE("8", Right(stem, 1) == "i" && WordHandled == 0)) {
    fixed::LookUp(1, "a");
    CurrentWord = stem;
    if (WordHandled > 0) PluralFlag = 1;
  }
  // 9: "kysymyksettä" -- "kysymys".
  if (RULE("9", Right(stem, 3) == "kse" && WordHandled == 0)) {
    fixed::LookUp(3, "s");
    CurrentWord = stem;
  }
  // 10: the analysis of the stem.
  if (RULE("10", WordHandled == 0)) {
    fixed::Analyse();
    CurrentWord = stem;
  }
  // 11: found -- "without" in front.
  if (RULE("11", WordHandled > 0)) {
    PendingWord = "without";
    done = 1;
    return;
  }
  CurrentWord = LCase(CasedSourceWord);
}

}  // namespace parlento
