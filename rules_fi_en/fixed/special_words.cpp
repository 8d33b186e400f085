// Finnish special words and names, first rules: family names that are also
// common words, abbreviations, fighter planes, clock words, fixed words.
// Rules that only prepare the word (skip a function word, expand a month
// prefix) change it and the rules go on.
#include "rules_fi_en/fixed/special_words.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "rules_fi_en/checked_blocks.h"

#define PARLENTO_RULE_GROUP "fi.fixed.special-words"

namespace parlento {
namespace fixed {

// The flag of the gate check, for the rules outside the blocks compiled twice.
using fi_en::CheckGates;

namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

struct WordRow {
  core::RuleSite site;
  const char* word;
  const char* english;
  int word_class;
};

// 1: words as typed with a fixed target.
WordRow kTypedFixed[] = {
    {RULE_ROW("1.2"), "koske", "touch", 3},
    {RULE_ROW("1.3"), "IT", "IT", 2},
    {RULE_ROW("1.4"), "PM", "PM", 2},
    {RULE_ROW("1.5"), "öiden"_cp, "nights", 4},
};

// 5: "f-16-hävittäjä" and its forms: "F16 fight plane".
WordRow kFighters[] = {
    {RULE_ROW("5.1"), "f-16-hävittäjään"_cp, "to", 0},
    {RULE_ROW("5.2"), "f-16-hävittäjän"_cp, nullptr, 1},
    {RULE_ROW("5.3"), "f-16-hävittäjä"_cp, nullptr, 0},
};

// 35: the colon endings of numbers, in the order they are tried.
struct NumberEnding {
  core::RuleSite site;
  const char* list;
  int n;
  bool digit;  // the word must begin with a digit
  int word_class;
  const char* pending;
};
NumberEnding kNumberEndings[] = {
    {RULE_ROW("35.1"), " :aa :ää "_cp, 3, true, 5, nullptr},
    {RULE_ROW("35.2"), " :lla :llä "_cp, 4, true, 5, "by"},
    {RULE_ROW("35.3"), " :lta :ltä "_cp, 4, true, 5, "from"},
    {RULE_ROW("35.4"), " :tta :ttä "_cp, 4, true, 5, nullptr},
    {RULE_ROW("35.5"), " :ssa :ssä "_cp, 4, false, 2, "in"},
    {RULE_ROW("35.6"), " :een ", 4, true, 5, "to"},
    {RULE_ROW("35.7"), " :ään "_cp, 4, true, 5, "to"},
};

// Every word of every row's blank-framed list holds the character c.
template <class Row, std::size_t N>
bool EveryListWordHolds(const Row (&rows)[N], char c) {
  for (const Row& r : rows) {
    const std::string_view list(r.list);
    for (std::size_t at = 0; at < list.size();) {
      const std::size_t end = std::min(list.find(' ', at), list.size());
      if (end > at && list.substr(at, end - at).find(c) == std::string_view::npos) return false;
      at = end + 1;
    }
  }
  return true;
}

Tri CallsAbbreviation() { return UCase(Mid(CasedSourceWord, 2, 1)) == Mid(CasedSourceWord, 2, 1); }
// Rule 3's gate: the source word's second letter is a capital, a digit or
// a sign, or it has none (the test itself, without its temporaries).
bool SecondIsCapital() {
  const std::string& w = CasedSourceWord.str();
  if (CasedSourceWord.bad() || w.size() < 2) return true;
  const auto c = static_cast<unsigned char>(w[1]);
  return cp1252::Upper(c) == c;
}

// A word of at most four letters, or one holding a blank.
bool ShortOrSpaced(const Text& w) { return w.size() <= 4 || w.str().find(' ') != std::string::npos; }

}  // namespace

PARLENTO_BLOCK_TWICE
bool SpecialWordsFirstBody() {
  // 1: "Kivi" -- the family name; "öiden" -- "nights".
  if (const Text* name = NameFor("1", CasedSourceWord)) {
    STEP("1.1");
    return EmitWord(*name, 2);
  }
  for (WordRow& r : kTypedFixed) {
    if (core::FireGated(r.site, core::SameText(CasedSourceWord.str(), r.word), [&]() -> Tri { return CasedSourceWord == r.word; })) {
      return EmitWord(r.english, r.word_class);
    }
  }
  // 2: "US" -- "United States", for the rules that follow.
  if (GATED(core::SameText(CasedSourceWord.str(), "US"), "2", CasedSourceWord == "US")) {
    CasedSourceWord = "United States";
    S(SI) = "United States";
    CurrentWord = LCase(CasedSourceWord);
  }
  // 3: "EU:ssa" typed in capitals -- through the abbreviations.
  if (GATED(SecondIsCapital(), "3", CallsAbbreviation())) {
    ExpandFinnishAbbreviation();
    if (WordHandled > 0) return true;
  }
  // 4: "tammi- ja helmikuussa" -- "tammi" is January.
  if (GATED(core::SourceMisses(1) || core::SameText(CurrentWord.str(), "tammi"), "4",
            CurrentWord == "tammi" && S(SI + 1) == "- ")) {
    CurrentWord = "tammikuu";
    S(SI) = "tammikuu";
  }
  // 5: "f-16-hävittäjän" -- "F16 fight plane", a genitive.
  for (WordRow& r : kFighters) {
    if (core::FireGated(r.site, core::SameText(CurrentWord.str(), r.word), [&]() -> Tri { return CurrentWord == r.word; })) {
      Emit("F16 fight plane", 1);
      if (r.english) PendingWord = r.english;
      if (r.word_class == 1) gen(TI) = 1;
      return true;
    }
  }
  // 6: "eu:ssa" in lower case -- through the abbreviations.
  if (GATED(core::SourceMisses(0) || S(SI).get().str().find(':') != std::string::npos, "6", Contains(S(SI), ":"))) {
    ExpandFinnishAbbreviation();
    if (WordHandled > 0) return true;
  }
  // 7: "MUIKKU", "Harakka", "Miina" -- the names, capitalised.
  for (const char* list : {"7.fish", "7.bird", "7.mine"}) {
    if (const Text* name = NameFor(list, CasedSourceWord)) {
      STEP("7");
      return EmitWord(*name, 2);
    }
  }
  // 8: "Maan" after the first word -- "Earth", a genitive.
  if (GATED(core::SameText(CasedSourceWord.str(), "Maan"), "8", InList(CasedSourceWord, " Maan ") && TI > 1)) {
    Emit("Earth", 2);
    gen(TI) = 1;
    return true;
  }
  // 9: "Purra" after the first word -- the family name, not "bite".
  if (GATED(NameMayBe("9", S(SI)), "9", NameListHolds("9", S(SI)) && SI > 2)) return EmitWord(S(SI), 2);
  // 10: "Lataa" opening the sentence -- "load".
  if (GATED(SourceMayBe(0, "Lataa"), "10", S(SI) == "Lataa" && SI == 1)) return EmitWord("load", 3);
  // 11: "mm:n" -- "mm", a genitive; "seyn" -- "SEY".
  if (GATED(core::SameText(CurrentWord.str(), "mm:n"), "11.1", CurrentWord == "mm:n")) {
    Emit("mm", 2);
    gen(TI) = 1;
    return true;
  }
  if (GATED(core::SameText(CurrentWord.str(), "seyn"), "11.2", CurrentWord == "seyn")) {
    Emit("SEY", 2);
    gen(TI) = 1;
    return true;
  }
  if (const Text* name = NameFor("11", CurrentWord)) {
    STEP("11.3");
    return EmitWord(*name, 2);
  }
  // 12: "olevien" is skipped; the next word goes on.
  if (GATED(core::SameText(CurrentWord.str(), "olevien"), "12", CurrentWord == "olevien")) SkipWord();
  // 13: "Tuuli" after the first word -- a name.
  if (GATED(NameMayBe("13", CasedSourceWord), "13", SI > 2 && NameListHolds("13", CasedSourceWord))) return EmitWord(CasedSourceWord, 2);
  // 14: "kello 9 alkaen" -- "starting", the "alkaen" blanked.
  if (GATED(core::SourceMisses(2) || core::SourceMisses(4) || core::SourceIs("kello"), "14",
            CasedSourceWord == "kello" && S(SI + 4) == "alkaen" && Val(S(SI + 2)) > 0)) {
    Emit("starting", 8);
    S(SI + 4) = "";
    return true;
  }
  // 15: "kello puoli" -- the clock word is dropped.
  if (GATED(core::SourceMisses(2) || core::SourceIs("kello"), "15", CasedSourceWord == "kello" && S(SI + 2) == "puoli")) {
    SkipWord();
  }
  // 16: "5:een" -- "5" with "to" pending.
  if (GATED(TailMayBe(CurrentWord, ":een"), "16", Right(CurrentWord, 4) == ":een")) {
    CurrentWord = Replace(CurrentWord, ":een", "");
    Emit(CurrentWord, 5);
    PendingWord = "to";
    return true;
  }
  // 17: "Tekevää" opening the sentence -- the participle's base form.
  if (GATED(TailMayBeIn(CurrentWord, 3, " vaa vää "_cp), "17", InList(Right(CurrentWord, 3), " vaa vää "_cp) && TI == 0)) {
    LookUp(1, "");
    if (WordHandled > 0) return true;
  }
  // 18: "tuo" before more words -- "bring".
  if (GATED(core::SourceMisses(1) || core::SameText(CurrentWord.str(), "tuo"), "18", CurrentWord == "tuo" && S(SI + 1) != "")) {
    Emit("bring", 3);
    PluralFlag = 1;
    return true;
  }
  // 19: "olevasta" is skipped, with no pending word.
  if (GATED(core::SourceMisses(1) || core::SameText(CurrentWord.str(), "olevasta"), "19", CurrentWord == "olevasta" && S(SI + 1) == " ")) {
    SkipWord();
    PendingWord = "";
  }
  // 20: single words with a fixed target ("uhkaa" -- "threaten").
  if (GATED(core::SameText(CurrentWord.str(), "cnn"), "20.1", CurrentWord == "cnn")) return EmitWord("CNN", 2);
  if (GATED(core::SameText(CurrentWord.str(), "usa:ssa"), "20.2", CurrentWord == "usa:ssa")) {
    Emit("usa", 2);
    PendingWord = "in";
    return true;
  }
  if (GATED(core::SameText(CurrentWord.str(), "uhkaa"), "20.3", CurrentWord == "uhkaa")) {
    Emit("threaten", 3);
    PluralFlag = 1;
    return true;
  }
  if (GATED(core::SameText(CurrentWord.str(), "aa-liike"), "20.4", CurrentWord == "aa-liike")) return EmitWord("alcoholics anonymous association", 2);
  if (GATED(core::SameText(CurrentWord.str(), "tullut"), "20.5", CurrentWord == "tullut")) {
    Emit("come", 3);
    Tense = 2;
    return true;
  }
  if (GATED(core::SameText(CurrentWord.str(), "sd"), "20.6", CurrentWord == "sd")) return EmitWord("SD", 2);
  // 21: "Eli" typed with a capital -- the given name; "Sakon" -- "Sako".
  if (GATED(NameMayBe("21", S(SI)), "21.1", NameListHolds("21", S(SI)))) return EmitWord(S(SI), 2);
  if (GATED(SourceMayBe(0, "Sakon"), "21.2", S(SI) == "Sakon")) {
    Emit("Sako", 2);
    gen(TI) = 1;
    return true;
  }
  // 22: "ry" -- "ry".
  if (GATED(core::SameText(CurrentWord.str(), "ry"), "22", CurrentWord == "ry")) return EmitWord("ry", 2);
  // 23: "stt:lle" -- "STT" with "to" pending.
  if (GATED(core::SameText(CurrentWord.str(), "stt:lle"), "23", CurrentWord == "stt:lle")) {
    Emit("STT", 1);
    PendingWord = "to";
    return true;
  }
  return false;
}
bool SpecialWordsFirst() { return PARLENTO_RUN_BLOCK(SpecialWordsFirstBody); }

PARLENTO_BLOCK_TWICE
bool SpecialWordsNumbersBody() {
  // 24: "Suomen liput" -- "flag", plural. Not after a verb: a sentence's
  // first word has its capital too, and "Ostin liput" is "I bought the
  // tickets".
  if (GATED(core::SameText(CurrentWord.str(), "liput"), "24", CurrentWord == "liput" && SI > 2)) {
    if (RULE("24.1", Val(S(SI - 2)) == 0 && Left(S(SI - 2), 1) == UCase(Left(S(SI - 2), 1)) &&
                         Tri(!static_cast<bool>(CodesEndWith("03"))))) {
      Emit("flag", 1);
      PluralFlag = 1;
      return true;
    }
  }
  // 25: "- 5 astetta" -- "-5", the hyphen taken from the separator.
  if (GATED(core::SourceMisses(2) || HeadMayBe(S(SI + 2), "ast"), "25",
            Val(CurrentWord) > 0 && SI > 1 && Left(S(SI + 2), 3) == "ast")) {
    if (RULE("25.1", S(SI - 1) == " -")) {
      T(TI) = " ";
      return EmitWord("-" + CurrentWord, 5);
    }
  }
  // 26: "5 %" -- the number joins its sign: "5%". Only across blanks: a
  //     mark between them ("5, %", "5kg (%") or a backslash word the split
  //     left in the separator ("5ep\\1 %") stays where it was typed.
  if (GATED(SourceMayBe(2, "%"), "26", Val(CurrentWord) > 0 && S(SI + 2) == "%" && IsBlank(S(SI + 1)))) {
    S(SI + 2) = S(SI) + "%";
    SkipWord();
  }
  // 27: "tammi-helmikuussa" -- "tammikuu-helmikuussa".
  if (GATED(core::SourceMisses(0) || HeadMayBe(S(SI), "tammi-"), "27", Left(S(SI), 6) == "tammi-")) {
    S(SI) = Replace(S(SI), "tammi-", "tammikuu-");
  }
  STEP("28");
  CurrentWord = LCase(S(SI));
  // 29: "CNN", "PAM" as typed -- names.
  // Every word of both lists is at most four letters long: a longer word of
  // one part is in neither.
  if (GATED(core::SourceMisses(0) || ShortOrSpaced(S(SI)), "29",
            InList(S(SI), " TAK RAU ALT YTN OP CAA CNN PAM EIT TTP IPCR ") || InList(S(SI), " vkk "))) {
    return EmitWord(S(SI), 2);
  }
  // 30: typed words with a fixed target ("olivat" -- "were").
  if (GATED(SourceMayBe(0, "Kolarissa"), "30.1", S(SI) == "Kolarissa" && SI > 2)) return EmitWord("Kolari", 2);
  if (GATED(SourceMayBe(0, "hyökännyt kimppuun"_cp), "30.2", S(SI) == "hyökännyt kimppuun"_cp)) {
    Emit("attack", 3);
    Tense = 2;
    return true;
  }
  if (GATED(SourceMayBe(0, "olivat"), "30.3", S(SI) == "olivat")) return EmitWord("were", 8);
  if (GATED(SourceMayBe(0, "Istuin"), "30.4", S(SI) == "Istuin")) return EmitWord("I sat", 8);
  if (const Text* name = NameFor("30", S(SI))) {
    STEP("30.5");
    return EmitWord(*name, 2);
  }
  // 31: "de", "la" -- name particles.
  if (GATED(core::SameText(CurrentWord.str(), "de") || core::SameText(CurrentWord.str(), "la"), "31", CurrentWord == "de" || CurrentWord == "la")) {
    return EmitWord(CurrentWord, 2);
  }
  // 32: "Varmaan" -- "Varma", a genitive.
  if (GATED(SourceMayBe(0, "Varmaan"), "32", S(SI) == "Varmaan")) {
    Emit("Varma", 2);
    gen(TI) = 1;
    return true;
  }
  // 33: "vanhempaa," -- "parent", plural.
  if (GATED(core::SourceMisses(1) || SourceMayBe(0, "vanhempaa"), "33", S(SI) == "vanhempaa" && S(SI + 1) != " ")) {
    Emit("parent", 1);
    PluralFlag = 1;
    return true;
  }
  // 34: "3 vuoroa" -- "shift", plural.
  if (GATED(core::SameText(CurrentWord.str(), "vuoroa"), "34", CurrentWord == "vuoroa" && SI > 2)) {
    if (RULE("34.1", Val(S(SI - 2)) > 0)) {
      Emit("shift", 1);
      PluralFlag = 1;
      return true;
    }
  }
  // 35: numbers with a colon ending: "5:llä" -- "5" with "by" pending.
  // Where every word of the rows' lists holds a colon, the last letters of
  // a word without one stand framed in none of them: no row's gate opens
  // (a bad word fails every test, and so opens them all).
  static const bool every_word_holds_colon = EveryListWordHolds(kNumberEndings, ':');
  const bool may_hold_colon = CurrentWord.bad() || CurrentWord.str().find(':') != std::string::npos;
  for (NumberEnding& e : kNumberEndings) {
    if (every_word_holds_colon && !may_hold_colon && !core::g_check_gates) break;
    // A row is reached only where the word's last letters can be in its
    // list (a bad word fails the test, so it reaches every row).
    if (!core::FireGated(e.site, TailMayBeIn(CurrentWord, e.n, e.list), [&] {
          Tri test = InList(Right(CurrentWord, e.n), e.list);
          if (e.digit) test = test && FirstIsDigitStrict(CurrentWord);
          return test;
        })) {
      continue;
    }
    Emit(Left(CurrentWord, Len(CurrentWord) - e.n), e.word_class);
    if (e.pending) PendingWord = e.pending;
    return true;
  }
  // 36: "IATA", "KKV" as typed -- names.
  if (GATED(NameMayBe("36", S(SI)) || InList(S(SI), " IATA KKV ").value() != Tri::kFalse, "36",
            InList(S(SI), " IATA KKV ") || NameListHolds("36", S(SI)))) return EmitWord(S(SI), 2);
  // 37: "ap" -- "associated press".
  if (GATED(core::SameText(CurrentWord.str(), "ap"), "37", CurrentWord == "ap")) return EmitWord("associated press", 2);
  // 38: "elo- ja syyskuussa" -- "August".
  if (GATED(core::SourceMisses(1) || core::SameText(CurrentWord.str(), "elo"), "38.1",
            CurrentWord == "elo" && Left(S(SI + 1), 1) == "-")) {
    return EmitWord("August", 2);
  }
  if (GATED(core::SourceMisses(1) || core::SameText(CurrentWord.str(), "touko"), "38.2",
            CurrentWord == "touko" && Left(S(SI + 1), 1) == "-")) {
    return EmitWord("May", 2);
  }
  // 39: "vihr." -- "Green".
  if (GATED(HeadMayBe(CurrentWord, "vihr"), "39", InList(CurrentWord, " vihr vihr. "))) return EmitWord("Green", 8);
  // 40: "esim." -- the full stop dropped for the look-ups that follow.
  if (GATED(TailMayBe(CurrentWord, "."), "40", Right(CurrentWord, 1) == ".")) {
    CurrentWord = Replace(CurrentWord, ".", "");
    S(SI) = CurrentWord;
  }
  return false;
}
bool SpecialWordsNumbers() { return PARLENTO_RUN_BLOCK(SpecialWordsNumbersBody); }

}  // namespace fixed

void TranslateFinnishSpecialWords() {
  if (fixed::SpecialWordsFirst()) return;
  if (fixed::SpecialWordsNumbers()) return;
  fixed::SpecialWordsLate();
}

}  // namespace parlento
