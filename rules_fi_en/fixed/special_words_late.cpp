// Finnish special words and names, later rules: plural verbs and
// participles through a shortened stem, "noin" and "kello" with a number,
// month prefixes, the necessive in -ttava, numbers and names with colon
// endings, web domains, Roman numerals, given names with their pronoun,
// and the hand-over of a -va/-vä word to the necessive.
#include "rules_fi_en/fixed/special_words.h"
#include "rules_fi_en/checked_blocks.h"
#include "lexicon/lexicon.h"

#define PARLENTO_RULE_GROUP "fi.fixed.special-words"

namespace parlento::fixed {

// The flag of the gate check, for the rules outside the blocks compiled twice.
using fi_en::CheckGates;

namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// Look up and stop: true when the look-up found the word.
bool LookUpAndStop(int cut, const char* ending) {
  LookUp(cut, ending);
  return (WordHandled > 0).is_true();
}

// 54: typed words with a colon ending, in the order tried.
struct ColonRow {
  core::RuleSite site;
  const char* ending;
  const char* pending;
  bool genitive;
};
ColonRow kColonRows[] = {
    {RULE_ROW("54.1"), ":lle", "to", false},
    {RULE_ROW("54.2"), ":sta", "from", false},
    {RULE_ROW("54.3"), ":n", nullptr, true},
};

// Words in -via/-viä whose ending is the singular partitive of a base in -vi.
constexpr const char* kSingularViaPartitives = " kahvia "_cp;

}  // namespace

PARLENTO_BLOCK_TWICE
bool SpecialWordsLateBody() {
  // 41: "yo-tutkinto" -- "yliopisto-tutkinto".
  if (GATED(HeadMayBe(CurrentWord, "yo-"), "41", Left(CurrentWord, 3) == "yo-")) {
    CurrentWord = Replace(CurrentWord, "yo-", "yliopisto-");
    S(SI) = CurrentWord;
  }
  // 42: "sarja 3:n" -- "series 3", a genitive; the next word goes on.
  if (GATED(core::SameText(CurrentWord.str(), "3:n"), "42", CurrentWord == "3:n" && SI > 2)) {
    T(TI - 1) = T(TI - 1) + " 3";
    gen(TI - 1) = 1;
    SI = SI + 2;
    CurrentWord = LCase(S(SI));
  }
  // 43: "uusia tekeviä" -- the plural partitive through its base form.
  if (GATED(TailMayBeWithin(CurrentWord, 3, " via viä "_cp), "43", Contains(" via viä "_cp, Right(CurrentWord, 3)))) {
    if (LookUpAndStop(1, "")) {
      // 43a: "kahvia" is the singular partitive of "kahvi" (an i-stem that
      // keeps its -i): "I drink coffee", not "coffees".
      if (!RULE("43a", InList(CurrentWord, kSingularViaPartitives).is_true())) PluralFlag = 1;
      return true;
    }
  }
  // 44: "he tekevät" -- the plural verb through its base form.
  if (GATED(TailMayBeIn(CurrentWord, 3, " vat vät "_cp), "44",
            InList(Right(CurrentWord, 3), " vat vät "_cp) && SI > 2 && Len(CurrentWord) > 5)) {
    if (LookUpAndStop(0, "")) return true;
    if (RULE("44.2", Right(S(SI + 2), 1) != "t" && PluralSubject == 0)) {
      if (LookUpAndStop(1, "")) return true;
    }
    if (RULE("44.3", Right(S(SI - 2), 1) == "t" && PreviousWordClass < 3)) {
      if (LookUpAndStop(3, "a")) return true;
    }
    if (RULE("44.4", Right(S(SI + 2), 1) == "t")) {
      if (LookUpAndStop(1, "")) return true;
    }
  }
  // 45: "noin 50:een" -- "to about 50".
  if (GATED(core::SourceMisses(2) || core::SameText(CurrentWord.str(), "noin"), "45",
            CurrentWord == "noin" && Right(S(SI + 2), 4) == ":een")) {
    Emit("to about " + S(SI + 2), 9);
    T(TI) = Replace(T(TI), ":een", "");
    SI = SI + 2;
    return true;
  }
  // 46: "kello 9" -- "at 09:00"; "kello 12" -- "at 12:00".
  if (GATED(core::SourceMisses(2) || core::SameText(CurrentWord.str(), "kello"), "46.1",
            CurrentWord == "kello" && Val(S(SI + 2)) > 0 && Len(S(SI + 2)) == 1)) {
    Emit("at 0" + S(SI + 2) + ":00", 8);
    SI = SI + 2;
    return true;
  }
  if (GATED(core::SourceMisses(2) || core::SameText(CurrentWord.str(), "kello"), "46.2",
            CurrentWord == "kello" && Val(S(SI + 2)) > 0 && Len(S(SI + 2)) == 2)) {
    Emit("at " + S(SI + 2) + ":00", 8);
    SI = SI + 2;
    return true;
  }
  // 47: "elo-syyskuussa" -- "elokuu-syyskuussa".
  if (GATED(HeadMayBe(CurrentWord, "elo-"), "47.1", Left(CurrentWord, 4) == "elo-")) {
    CurrentWord = Replace(CurrentWord, "elo", "elokuu");
    S(SI) = CurrentWord;
    CasedSourceWord = CurrentWord;
  }
  if (GATED(HeadMayBe(CurrentWord, "heinä-"_cp), "47.2", Left(CurrentWord, 6) == "heinä-"_cp)) {
    CurrentWord = Replace(CurrentWord, "heinä"_cp, "heinäkuu"_cp);
    S(SI) = CurrentWord;
    CasedSourceWord = CurrentWord;
  }
  // 48: "on tehtävä" -- the auxiliary becomes "must", the verb stays.
  Num p;
  p = InStr(1, ClassHistory, "95");
  if (GATED(p.bad() || TailMayBeIn(CurrentWord, 5, " ttava ttävä "_cp), "48",
            InList(Right(CurrentWord, 5), " ttava ttävä "_cp) && p > 0)) {
    LookUp(4, "a");
    if (WordClass == 3 && WordHandled > 0) {
      T(p) = "must";
      SetCode(p, "88");
      return true;
    }
    if (WordHandled > 0) {
      WordHandled = 0;
      TI = TI - 1;
    }
  }
  // 49: typed words with a fixed target ("sanoo" -- "says").
  if (GATED(core::SameText(CasedSourceWord.str(), "x-tilillään"_cp), "49.1", CasedSourceWord == "x-tilillään"_cp)) return EmitWord("in his x account", 8);
  if (GATED(NameMayBe("49.adverb", CasedSourceWord), "49.2", NameListHolds("49.adverb", CasedSourceWord))) return EmitWord(CasedSourceWord, 2);
  if (const Text* name = NameFor("49.genitive", CasedSourceWord)) {
    STEP("49.3");
    Emit(*name, 2);
    gen(TI) = 1;
    return true;
  }
  if (GATED(core::SameText(CasedSourceWord.str(), "Maahan"), "49.4", CasedSourceWord == "Maahan")) {
    Emit("Earth", 2);
    PendingWord = "to";
    return true;
  }
  if (GATED(core::SameText(CurrentWord.str(), "alvin"), "49.5", CurrentWord == "alvin")) {
    Emit("VAT", 2);
    gen(TI) = 1;
    return true;
  }
  if (GATED(core::SameText(CurrentWord.str(), "sanoo"), "49.6", CurrentWord == "sanoo")) return EmitWord("says", 8);
  if (GATED(core::SameText(CurrentWord.str(), "kertoo"), "49.7", CurrentWord == "kertoo")) return EmitWord("tells", 8);
  if (GATED(NameMayBe("49.noun", CasedSourceWord), "49.8", NameListHolds("49.noun", CasedSourceWord))) return EmitWord(CasedSourceWord, 2);
  // 50: "5:ä" -- "5".
  if (GATED(TailMayBeIn(CurrentWord, 2, " :a :ä "_cp), "50.1", InList(Right(CurrentWord, 2), " :a :ä "_cp))) return EmitWord(Left(CurrentWord, Len(CurrentWord) - 2), 5);
  if (GATED(TailMayBeIn(CurrentWord, 3, " :ta :tä "_cp), "50.2", InList(Right(CurrentWord, 3), " :ta :tä "_cp))) {
    return EmitWord(Left(CurrentWord, Len(CurrentWord) - 3), 5);
  }
  // 51: "yle.fi" -- as typed.
  if (GATED(TailMayBeIn(CurrentWord, 3, " .fi "), "51", InList(Right(CurrentWord, 3), " .fi "))) return EmitWord(CasedSourceWord, 8);
  // 52: "II" -- the Roman numeral as typed.
  if (GATED(OnlyOf(CurrentWord, "ivx"), "52", InList(CurrentWord, " i ii iii iv v vi vii viii ix x "))) return EmitWord(S(SI), 2);
  // 53: "a fix" -- the next word is replaced by "korjaus".
  if (CurrentWord == "fix" && SI > 2) {
    if (RULE("53", S(SI - 2) == "a")) {
      SI = SI + 2;
      S(SI) = "korjaus";
      CurrentWord = S(SI);
    }
  }
  // 54: "A:lle" -- "A" with "to" pending.
  for (ColonRow& r : kColonRows) {
    if (!core::FireGated(r.site, TailMayBe(CurrentWord, r.ending),
                         [&] { return Right(CurrentWord, Len(r.ending)) == r.ending; })) {
      continue;
    }
    TI = TI + 1;
    T(TI) = Left(CasedSourceWord, Len(CasedSourceWord) - Len(r.ending));
    WordClass = 2;
    WordHandled = 2;
    if (r.pending) PendingWord = r.pending;
    if (r.genitive) gen(TI) = 1;
    return true;
  }
  // 55: a female singer's name -- "her".
  if (GATED(NameMayBe("55", CasedSourceWord), "55", NameListHolds("55", CasedSourceWord))) SubjectPossessive = "her";
  // 56: "Matti" -- the name, and "his" for what follows.
  if (RULE("56.1", fi_en::InSharedList(fi_en::male_names_list, CurrentWord, FinnishMaleNames))) {
    SubjectPossessive = "his";
    return EmitWord(CasedSourceWord, 2);
  }
  if (RULE("56.2", fi_en::InSharedList(fi_en::female_names_list, CurrentWord, FinnishFemaleNames))) {
    SubjectPossessive = "her";
    return EmitWord(CasedSourceWord, 2);
  }
  // 57: "oleva" is skipped; the next word goes on as typed.
  if (GATED(core::SameText(CurrentWord.str(), "oleva"), "57", CurrentWord == "oleva")) {
    SI = SI + 2;
    CurrentWord = S(SI);
  }
  // 58: typed words with a fixed target ("Muista" -- "remember").
  if (GATED(SourceMayBe(0, "Muista"), "58.1", S(SI) == "Muista")) return EmitWord("remember", 3);
  // 58.1a: so "muista" in small letters before a verb's base form, an order
  //        after a clause that opens the sentence: "Ennen kuin lähdet,
  //        muista kastella kukat." -- "remember to water" (was "from the
  //        other water"); "muista syistä" stays "for other reasons".
  if (GATED(SourceMayBe(0, "muista"), "58.1a",
            S(SI) == "muista" && Tri(lexicon::FormHasClass(LCase(S(SI + 2)).str(), '3')) && S(SI + 1) == " ")) {
    return EmitWord("remember", 3);
  }
  if (GATED(SourceMayBe(0, "T-paita"), "58.2", S(SI) == "T-paita")) return EmitWord("T-shirt", 1);
  if (GATED(NameMayBe("58.noun", S(SI)), "58.3", NameListHolds("58.noun", S(SI)))) return EmitWord(S(SI), 2);
  if (GATED(core::SameText(CurrentWord.str(), "x:ssä"_cp), "58.4", CurrentWord == "x:ssä"_cp)) {
    Emit("X", 2);
    PendingWord = "in";
    return true;
  }
  if (GATED(core::SameText(CurrentWord.str(), "eu:ssa"), "58.5", CurrentWord == "eu:ssa")) {
    Emit("EU", 2);
    PendingWord = "in";
    return true;
  }
  if (GATED(NameMayBe("58.adjective", S(SI)), "58.6", NameListHolds("58.adjective", S(SI)))) {
    Emit(S(SI), 2);
    SubjectPossessive = "her";
    return true;
  }
  if (const Text* name = NameFor("58.spelling", S(SI))) {
    STEP("58.7");
    Emit(*name, 2);
    SubjectPossessive = "her";
    return true;
  }
  if (GATED(NameMayBe("58.male", S(SI)), "58.8", NameListHolds("58.male", S(SI)))) return EmitWord(S(SI), 2);
  // 59: "Stratford-on-Avon" -- as typed.
  if (GATED(core::SourceMisses(0) || S(SI).get().str().find('-') != std::string::npos, "59", Contains(S(SI), "-on-"))) {
    return EmitWord(S(SI), 2);
  }
  // 60: "EU)" -- the parenthesis moves into the separator.
  if (GATED(core::SourceMisses(0) || TailMayBe(S(SI), ")"), "60", Right(S(SI), 1) == ")")) {
    S(SI) = Replace(S(SI), ")", "");
    S(SI + 1) = ") ";
  }
  // 61: "M S Estonia" -- "M/S".
  if (GATED(core::SourceMisses(2) || SourceMayBe(0, "M"), "61", S(SI) == "M" && S(SI + 2) == "S")) {
    S(SI + 2) = "M/S";
    SI = SI + 2;
  }
  // 62: "on, tehtävä" -- "is", an auxiliary.
  if (GATED(core::SourceMisses(1) || core::SourceMisses(2) || core::SameText(CurrentWord.str(), "on"), "62",
            CurrentWord == "on" && S(SI + 1) != " " && InList(Right(S(SI + 2), 2), " va vä "_cp))) {
    return EmitWord("is", 95);
  }
  // 63: "luettava" -- the necessive.
  if (GATED(TailMayBeIn(CurrentWord, 2, " va vä "_cp), "63", InList(Right(CurrentWord, 2), " va vä "_cp) && SI > 2)) {
    TranslateFinnishNecessive(WordDoneFlag);
  }
  return true;
}
bool SpecialWordsLate() { return PARLENTO_RUN_BLOCK(SpecialWordsLateBody); }

}  // namespace parlento::fixed
