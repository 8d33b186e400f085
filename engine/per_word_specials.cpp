// The per-word step: special source words and token rewrites. English
// words and pairs with a fixed Finnish rendering, rewrites that turn an
// English idiom into words the look-ups translate better, a few Finnish
// names, words ending in a capital or a digit, Finnish abbreviations.
#include "engine/per_word_rules.h"

#define PARLENTO_RULE_GROUP "perword.specials"

namespace parlento::perword {
namespace {

using namespace std::string_view_literals;

// Capitalised name parts: the word gets the class of a name and is left to
// the driver, which copies it through.
const Text kNameParts = " & Club Lehtonen Salminen Mount Kivi Sons ";

// English words and pairs, compared in lower case.
const WordTable kEnglishPairs("perword.specials", {
    // 1: "head of" -- "johtaja".
    {.name = "1", .key = Key::kWord, .word = "head", .next = "of", .emit = "johtaja", .word_class = 1},
    // 2: "officials" -- "viranomainen", plural.
    {.name = "2", .key = Key::kWord, .word = "officials", .emit = "viranomainen", .word_class = 1, .flags = kPlural},
    // 3: "strike on" -- "isku"; "on" is translated on its own.
    {.name = "3", .key = Key::kWord, .word = "strike", .next = "on", .emit = "isku", .word_class = 1},
    // 4: "strike's" -- "isku", genitive.
    {.name = "4", .key = Key::kWord, .word = "strike's", .emit = "isku", .word_class = 1, .flags = kGenitive},
});

const WordTable kEnglishPairs2("perword.specials", {
    // 6: "appealing for" -- "anomassa".
    {.name = "6", .key = Key::kWord, .word = "appealing", .next = "for", .emit = "anomassa", .word_class = 2},
    // 7: "impact on" -- "on" becomes "to"; "vaikutus".
    {.name = "7", .key = Key::kWord, .word = "impact", .next = "on", .emit = "vaikutus", .word_class = 1,
     .new_next = "to"},
    // 8: "cost of" -- "of" becomes "from".
    {.name = "8", .key = Key::kWord, .word = "cost", .next = "of", .then = Then::kGoOn, .new_next = "from"},
    // 9: "costs of" -- "of" becomes "from".
    {.name = "9", .key = Key::kWord, .word = "costs", .next = "of", .then = Then::kGoOn, .new_next = "from"},
});

// Words as typed.
const WordTable kTypedWords("perword.specials", {
    // 14: "including the" -- "mukaan lukien"; the article is taken in.
    {.name = "14", .key = Key::kCased, .word = "including", .next = "the", .emit = "mukaan lukien", .word_class = 8,
     .flags = kSwallow},
    // 15: "powers" -- "vaikutusvoima".
    {.name = "15", .key = Key::kCased, .word = "powers", .emit = "vaikutusvoima", .word_class = 2},
    // 16: "Labour" -- "Työväenpuolue".
    {.name = "16", .key = Key::kCased, .word = "Labour", .emit = "Työväenpuolue", .word_class = 2},
    // 17: "Labour's" -- "Työväenpuolue", genitive.
    {.name = "17", .key = Key::kCased, .word = "Labour's", .emit = "Työväenpuolue", .word_class = 2,
     .flags = kGenitive},
    // 18: "more about" -- "about" becomes "from".
    {.name = "18", .key = Key::kCased, .word = "more", .next = "about", .then = Then::kGoOn, .new_next = "from"},
});

const WordTable kTypedNames("perword.specials", {
    // 21: "Tuskin" is the politician's genitive, not the adverb "hardly".
    {.name = "21", .key = Key::kCased, .word = "Tuskin", .emit = "Tusk", .word_class = 2, .flags = kGenitive},
    // 22: "Puolaa" -- "Poland".
    {.name = "22", .key = Key::kCased, .word = "Puolaa", .emit = "Poland", .word_class = 2},
});

const WordTable kTypedWords2("perword.specials", {
    // 24: "out of" -- "of" becomes "from"; "pois".
    {.name = "24", .key = Key::kCased, .word = "out", .next = "of", .emit = "pois", .word_class = 8,
     .new_next = "from"},
    // 25: "TE-asioiden" -- "TE-matter", plural genitive.
    {.name = "25", .key = Key::kCased, .word = "TE-asioiden", .emit = "TE-matter", .word_class = 1,
     .flags = kPlural | kGenitive},
    // 26: "TCAP" stays.
    {.name = "26", .key = Key::kCased, .word = "TCAP", .emit = "TCAP", .word_class = 2},
    // 27: "PM" after an article -- "Pääministeri".
    {.name = "27", .key = Key::kCased, .word = "PM", .emit = "Pääministeri", .word_class = 1},
    // 28: "PM's" -- "Pääministeri", genitive.
    {.name = "28", .key = Key::kCased, .word = "PM's", .emit = "Pääministeri", .word_class = 1, .flags = kGenitive},
});

}  // namespace

Then RunSpecialWords() {
  Then then = kEnglishPairs.Run();
  if (then != Then::kGoOn) return then;
  // 5: "strike" after a preposition and a noun -- "isku".
  if (GATED(ClassHistory.bad() || core::TextIs(CurrentWord, "strike"), "5", CodesEndWith("9001") && CurrentWord == "strike")) {
    Emit("isku", 1);
    return Then::kEnd;
  }
  then = kEnglishPairs2.Run();
  if (then != Then::kGoOn) return then;
  // 10: "Suomenmaan" -- looked up as "Suomenmaa", genitive.
  if (GATED(CurrentWord.bad() || MayHaveCapitalAt(CasedSourceWord, 1), "10",
            BeginsWithCapital(CasedSourceWord) && TailIn(CurrentWord, 4, " maan mään "_cp))) {
    LookUp(1, "");
    if (Found()) {
      Genitive();
      return Then::kEnd;
    }
  }
  // 11: "would also" -- the two swap: "also would".
  if (GATED(core::SourceMisses(2) || core::TextIs(CasedSourceWord, "would"), "11",
            CasedSourceWord == "would" && S(SI + 2) == "also")) {
    S(SI) = "also";
    S(SI + 2) = "would";
  }
  // 12: "with no" -- "ilma"; "no" is taken in.
  if (GATED(core::SourceMisses(2) || core::TextIs(CasedSourceWord, "with"), "12",
            CasedSourceWord == "with" && S(SI + 2) == "no")) {
    Emit("ilma", 8);
    SI = SI + 2;
    return Then::kEnd;
  }
  // 13: "Act" is read as "law".
  if (GATED(core::TextIs(CasedSourceWord, "Act"), "13", CasedSourceWord == "Act")) {
    S(SI) = "law";
  }
  then = kTypedWords.Run();
  if (then != Then::kGoOn) return then;
  // 19: "Mount", "Sons", "&" -- a name part: class 2, left to the driver.
  if (GATED(TextInWords(CasedSourceWord, {"&"sv, "Club"sv, "Lehtonen"sv, "Salminen"sv, "Mount"sv, "Kivi"sv, "Sons"sv}), "19",
            InList(CasedSourceWord, kNameParts))) {
    WordClass = 2;
    return Then::kEnd;
  }
  // 20: "iPhone15" -- the dictionary first, else copied as a name.
  if (GATED(MayEndWithCapital(CasedSourceWord), "20", CurrentWord != "i" && EndsWithCapital(CasedSourceWord))) {
    LookUp(0, "");
    if (Found()) return Then::kEnd;
    Emit(CasedSourceWord, 2);
    return Then::kEnd;
  }
  then = kTypedNames.Run();
  if (then != Then::kGoOn) return then;
  // 23: "into" is read as "to".
  if (GATED(core::TextIs(CasedSourceWord, "into"), "23", CasedSourceWord == "into")) {
    S(SI) = "to";
  }
  then = kTypedWords2.Run();
  if (then != Then::kGoOn) return then;
  // 29: "eu-myönteinen" -- "pro-eu".
  if (GATED(core::TextEnds(CurrentWord, "-myönteinen"_cp), "29", TailIs(CurrentWord, 11, "-myönteinen"_cp))) {
    Emit("pro-" + Left(CurrentWord, Len(CurrentWord) - 11), 5);
    return Then::kEnd;
  }
  if (FiEn()) {
    // 30: "m-rokkotapausta" -- "M-Pox case", plural.
    if (GATED(core::TextIs(CasedSourceWord, "m-rokkotapausta"), "30", CasedSourceWord == "m-rokkotapausta")) {
      Emit("M-Pox case", 1);
      Plural();
      return Then::kEnd;
    }
    // 31: "m-rokkoepidemiaa" -- "M-Pox epidemic".
    if (GATED(core::TextIs(CasedSourceWord, "m-rokkoepidemiaa"), "31", CasedSourceWord == "m-rokkoepidemiaa")) {
      Emit("M-Pox epidemic", 1);
      return Then::kEnd;
    }
    // 32: "EU:ssa", "YK" -- a second character in capitals or a sign: an
    //     abbreviation.
    if (GATED(MayHaveCapitalAt(S(SI).get(), 2), "32", CapitalAt(S(SI), 2))) {
      PerWordCalls.ExpandFinnishAbbreviation();
      if (Found()) return Then::kEnd;
    }
  }
  return Then::kGoOn;
}

}  // namespace parlento::perword
