// TranslateEnglishHyphenCompound, first portion: an English word with a
// hyphen as a whole, its affixes with a fixed Finnish counterpart
// ("-based": "-pohjainen", "co-": "yhteis-", "post-": "jälki"), phrases with
// the next word, past and plural forms, ages after a number, and the split
// into a first part and a noun. The rest follows in hyphen_parts.cpp.
#include "rules_en_fi/shapes/hyphen.h"

#define PARLENTO_RULE_GROUP "word-shapes.hyphen.A"

namespace parlento {

using namespace shapes;

namespace {

struct SuffixRow {
  core::RuleSite site;
  const char* suffix;
  int cut;
  const char* appended;
  int word_class;  // 0: as the look-up set it
  int done;        // 0: unchanged
};

// 3: suffixes looked up with a cut.
SuffixRow kFirstSuffixes[] = {
    {{PARLENTO_RULE_GROUP, "3.based", __LINE__}, "-based", 6, "-pohjainen", 0, 0},
    {{PARLENTO_RULE_GROUP, "3.registered", __LINE__}, "-registered", 11, "-rekisteroidu", 5, 0},
    {{PARLENTO_RULE_GROUP, "3.founded", __LINE__}, "-founded", 8, "-perustettu", 5, 2},
    {{PARLENTO_RULE_GROUP, "3.backed", __LINE__}, "-backed", 7, "-tuettu", 5, 2},
};
// 18.2: two more, after the prefixes.
SuffixRow kLaterSuffixes[] = {
    {{PARLENTO_RULE_GROUP, "18.2.minded", __LINE__}, "-minded", 7, "-mielinen", 5, 0},
    {{PARLENTO_RULE_GROUP, "18.2.like", __LINE__}, "-like", 5, "mainen", 5, 0},
};

bool TrySuffixes(SuffixRow* rows, int n) {
  for (int i = 0; i < n; ++i) {
    SuffixRow& row = rows[i];
    if (!EndsWith(CurrentWord, row.suffix).is_true()) continue;
    Look(row.cut);
    if (Found()) {
      core::Record(row.site);
      T(TI) = T(TI) + row.appended;
      if (row.word_class > 0) WordClass = row.word_class;
      if (row.done > 0) WordDoneFlag = row.done;
      return true;
    }
  }
  return false;
}

struct AgeRow {
  core::RuleSite site;
  const char* suffix;
  const char* finnish;
};

// 15: ages and durations after a number.
AgeRow kAges[] = {
    {{PARLENTO_RULE_GROUP, "15.a-year", __LINE__}, "-a-year", " vuosi"},
    {{PARLENTO_RULE_GROUP, "15.year-old", __LINE__}, "-year-old", " vuotias"},
    {{PARLENTO_RULE_GROUP, "15.year-olds", __LINE__}, "-year-olds", " vuotiaita"},
    {{PARLENTO_RULE_GROUP, "15.second", __LINE__}, "-second", " sekuntia"},
};

struct PrefixRow {
  core::RuleSite site;
  const char* prefix;
  bool whole_first;
  int cut;
  bool noun_hint;
  const char* before;  // the target: before & T(TI) & after
  const char* after;
};

// 18.1: prefixes.
PrefixRow kPrefixes[] = {
    {{PARLENTO_RULE_GROUP, "18.1.anti", __LINE__}, "anti-", false, 5, true, "anti-", ""},
    {{PARLENTO_RULE_GROUP, "18.1.ultra", __LINE__}, "ultra-", false, 6, true, "huippu-", ""},
    {{PARLENTO_RULE_GROUP, "18.1.inter", __LINE__}, "inter-", true, 6, true, "", " kesken"},
    {{PARLENTO_RULE_GROUP, "18.1.re", __LINE__}, "re-", true, 3, false, "", " uudestaan"},
};

}  // namespace

// Rules 1 to 18; true when the procedure is to return.
bool shapes::RunHyphenAffixRules(HyphenWord& h) {
  Num p;
  // 1: the whole word.
  Look(0);
  if (RULE("1", Found())) {
    WordDoneFlag = 1;
    return true;
  }
  // 2: "ex-minister" with the next word: left to the caller's look-ups.
  if (RULE("2", BeginsWith(CurrentWord, "ex-"))) {
    Look(0);
    if (!Found()) {
      CurrentWord = CurrentWord + " " + h.Next();
      Look(0);
    }
    CurrentWord = h.Token();
    if (Found()) {
      TakeBack();
      return true;
    }
  }
  // 3: "-based", "-registered", "-founded", "-backed".
  if (TrySuffixes(kFirstSuffixes, 4)) return true;
  // 4-5: "-related": "-liityvä".
  CurrentWord = h.entry;
  if (RULE("5", EndsWith(CurrentWord, "-related"))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 8);
    Look(0);
    if (Found()) {
      T(TI) = T(TI) + "-liityvä"_w;
      WordClass = 5;
      return true;
    }
  }
  // 6-7: "co-": "yhteis-".
  CurrentWord = h.Token();
  if (RULE("7", BeginsWith(CurrentWord, "co-"))) {
    CurrentWord = Mid(CurrentWord, 4);
    Look(0);
    CurrentWord = h.Token();
    if (Found()) {
      T(TI) = "yhteis-" + T(TI);
      return true;
    }
  }
  // 8: "ex-": "ex-" and the rest's translation.
  if (RULE("8", BeginsWith(CurrentWord, "ex-"))) {
    CurrentWord = Mid(CurrentWord, 4);
    Look(0);
    if (Found()) {
      T(TI) = "ex-" + T(TI);
      return true;
    }
    CurrentWord = h.entry;
  }
  // 9: "all-in-one": "-osainen".
  if (RULE("9", EndsWith(CurrentWord, "-in-one"))) {
    Look(7);
    if (Found()) {
      T(TI) = T(TI) + "-osainen";
      WordClass = 1;
      WordHandled = 9;
      return true;
    }
  }
  // 10: "e-mail" is looked up as "email".
  if (RULE("10a", CurrentWord == "e-mail")) {
    S(SI) = "email";
    CurrentWord = "email";
    return true;
  }
  if (RULE("10b", CurrentWord == "e-mailed")) {
    S(SI) = "emailed";
    CurrentWord = "emailed";
    return true;
  }
  // 11: a phrase with the next word; "follow-up meetings" in the plural.
  h.held = CurrentWord;
  CurrentWord = CurrentWord + " " + h.Next();
  Look(0);
  if (!Found() && EndsWith(CurrentWord, "s").is_true()) {
    Look(1);
    if (RULE("11.1", Found())) {
      PluralFlag = 1;
      SI = SI + 2;
      return true;
    }
  } else if (RULE("11.2", Found())) {
    TakeBack();
    return true;
  }
  CurrentWord = h.held;
  // 12: the held word alone.
  Look(0);
  if (RULE("12", Found())) return true;
  // 13: both parts known: "child-care" as "lapsi-hoito".
  p = InStr(CurrentWord, "-");
  CurrentWord = Left(CurrentWord, p - 1);
  Look(0);
  if (Found()) {
    CurrentWord = Mid(h.held, p + 1);
    Look(0);
    if (RULE("13", Found())) {
      T(TI - 1) = T(TI - 1) + "-" + T(TI);
      TI = TI - 1;
      return true;
    }
    TI = TI - 1;
  }
  if (!Found()) CurrentWord = h.held;
  // 14: a past form in -ed.
  if (EndsWith(CurrentWord, "ed").is_true()) {
    Look(2);
    if (!Found()) Look(1);
    if (!Found() && EndsWith(CurrentWord, "ied").is_true()) Look(3, "y");
    if (RULE("14", Found())) {
      Tense = 1;
      return true;
    }
  }
  // 15: "5-year-old": "5 vuotias".
  if (Val(CurrentWord) != 0) {
    for (AgeRow& row : kAges) {
      if (EndsWith(CurrentWord, row.suffix).is_true()) {
        core::Record(row.site);
        TI = TI + 1;
        T(TI) = Left(CurrentWord, Len(CurrentWord) - static_cast<int>(std::char_traits<char>::length(row.suffix))) +
                row.finnish;
        WordClass = 1;
        WordHandled = 1;
        return true;
      }
    }
  }
  // 16: a plural.
  if (EndsWith(CurrentWord, "s").is_true()) {
    Look(1);
    if (RULE("16", Found())) {
      PluralFlag = 1;
      return true;
    }
  }
  // 17: "g-8".
  if (RULE("17", CurrentWord == "g-8")) {
    Emit("G-8", 1);
    return true;
  }
  // 18.1: prefixes.
  CurrentWord = h.held;
  for (PrefixRow& row : kPrefixes) {
    if (!BeginsWith(CurrentWord, row.prefix).is_true()) continue;
    if (row.whole_first) {
      Look(0);
      if (Found()) return true;
    }
    CurrentWord = Mid(CurrentWord, row.cut + 1);
    if (row.noun_hint) PreferNounSense = 1;
    Look(0);
    PreferNounSense = 0;
    if (Found()) {
      core::Record(row.site);
      T(TI) = row.before + T(TI) + row.after;
      return true;
    }
    CurrentWord = h.Token();
  }
  // 18.2: "-minded", "-like".
  if (TrySuffixes(kLaterSuffixes, 2)) return true;
  // 18.3: a first part and a noun: "post-war": "jälki-sota".
  return SplitFirstPartAndNoun(h);
}

bool shapes::SplitFirstPartAndNoun(HyphenWord& h) {
  Num p;
  Text first;
  h.split = CurrentWord;
  p = InStr(CurrentWord, "-");
  CurrentWord = Left(CurrentWord, p - 1);
  // 18.3.1: "post", "counter".
  if (RULE("18.3.1a", CurrentWord == "post")) Emit("jälki"_w, WordClass);
  if (RULE("18.3.1b", CurrentWord == "counter")) Emit("vasta", WordClass);
  PreferNounSense = 1;
  // 18.3.3: the first part, or as typed.
  if (!Found()) {
    Look(0);
    if (!Found()) {
      WordHandled = 1;
      TI = TI + 1;
      T(TI) = Left(S(SI), p - 1);
    }
  }
  // 18.3.4-5: the second part as a noun, into the same slot.
  CurrentWord = Mid(h.split, p + 1);
  first = T(TI);
  TI = TI - 1;
  WordHandled = 0;
  LookEnglish(":1");
  PreferNounSense = 0;
  if (RULE("18.3.6", Found())) {
    T(TI) = first + "-" + T(TI);
    if (Tense > 0) Tense = 3;
    return true;
  }
  CurrentWord = h.split;
  PreferNounSense = 0;
  return false;
}

void TranslateEnglishHyphenCompound() {
  core::Tolerant tolerant;
  HyphenWord h;
  h.entry = CurrentWord;
  if (!RunHyphenAffixRules(h)) RunHyphenPartRules(h);
  // A word made of parts is no preposition, whatever its last part is: it
  // kept the class of a last part such as "in" or "for" ("drive-in",
  // "ab-for"), and the noun after it took its case and dropped the word
  // ("I saw a drive-in today." lost "drive-in").
  if (WordHandled > 0 && (WordClass == 90 || WordClass == 91)) WordClass = 1;
}

}  // namespace parlento
