// Article choice and article stripping for the Finnish-to-English rules.
// ChooseArticleForWord: "house" for "talon" gives "a" the first time in a
// translation and nothing after that; ChooseArticleForSlot: "egg" gives
// "an", "talo ja auto" joins to "house and car" with "the".
// StripArticles: "a house" becomes "house".
#include "core/rules.h"
#include "english/finishing.h"
#include "english/article_words.h"

namespace parlento {

#define PARLENTO_RULE_GROUP "en.article.word"

void ChooseArticleForWord(Text& word, Text& article) {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text first;

  article = "";
  // 1: after a plural subject every phrase takes "the".
  if (RULE("1", PluralSubject > 0)) {
    article = "the";
    return;
  }
  // 2 to 5: number words, determiners, "one", after a bare participle: none.
  if (RULE("2", InList(word, NumberWords))) return;
  if (RULE("3", InList(word, " this that these those about over some any "))) return;
  if (RULE("4", word == "one")) return;
  if (RULE("5", PreviousWordClass == 3 && PreviousTense == 3)) return;
  // 6, 7: "Helsinki" or "2010": a blank, no article.
  if (RULE("6", BeginsWithCapital(S(SI)))) {
    article = " ";
    return;
  }
  if (RULE("7", BeginsWithCapital(word))) {
    article = " ";
    return;
  }
  // 8: "quickly": no article.
  if (RULE("8", EndsWith(word, "ly"))) return;
  // 9: "the house" already has one.
  if (RULE("9", BeginsWith(word, "a ") || BeginsWith(word, "an ") || BeginsWith(word, "the ") ||
                    BeginsWith(word, "this ") || BeginsWith(word, "that ") ||
                    BeginsWith(word, "these ") || BeginsWith(word, "those "))) {
    return;
  }
  // 10: after "but" or "if" the dictionary form counts for nothing.
  if (RULE("10", TI > 2 && InList(T(TI - 2), " but if "))) LookedUpForm = "";
  // 11: "apple" after an adjective: "an".
  if (RULE("11", CodesEndWith("05") && CharIn(Left(word, 1), "aeiou"))) {
    article = "an";
    return;
  }
  // 12: "talo" or "taloa" in its dictionary form: "the".
  if (RULE("12", LookedUpForm != "")) {
    if (RULE("12a", S(SI) == LookedUpForm || S(SI) == LookedUpForm + "ta" ||
                        S(SI) == LookedUpForm + "t\xE4")) {
      article = "the";
      return;
    }
  }
  // 13: a partitive "-ta"/"-tä": "the".
  if (RULE("13", EndsWith(S(SI), "ta") || EndsWith(S(SI), "t\xE4"))) {
    article = "the";
    return;
  }
  // 14: "house and car": "the".
  if (RULE("14", Contains(word, " and "))) {
    article = "the";
    return;
  }
  // 15: a partitive object after a verb, the word before in the partitive.
  if (RULE("15", CodesEndWith("0301"))) {
    if (RULE("15a", S(SI - 2) == PreviousLookedUpForm + "ta" ||
                        S(SI - 2) == PreviousLookedUpForm + "t\xE4")) {
      article = "the";
      return;
    }
  }
  // 16: "two apples", "in the house": none; "THE house" loses "THE".
  if (RULE("16", Contains(word, " "))) {
    first = LCase(FirstWordOf(word));
    if (RULE("16a", InList(first, NumberWords))) return;
    if (RULE("16b", InList(first, PrepositionList))) return;
    if (RULE("16c", InList(first, " a an the "))) word = AfterFirstBlank(word);
  }
  // 17: already introduced, a plural, or a name: none.
  if (RULE("17", Contains(IntroducedNouns, "*" + word + "*") || PluralFlag > 0 ||
                     SavedWordClass == 2)) {
    return;
  }
  // 18: "a house", "an idea", "an hour", "a university"; remembered.
  article = "a";
  if (RULE("18a", CharIn(Left(word, 1), "aeiou"))) article = "an";
  if (RULE("18b", InList(word, " hour honest "))) article = "an";
  if (RULE("18c", InList(word, " union university universe universal "))) article = "a";
  IntroducedNouns = IntroducedNouns + word + "*";
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "en.article.slot"

namespace {

const Text kArticleAExceptions =
    " ukraine use used univeral university uncorn universe union unilateral un ";

}  // namespace

void ChooseArticleForSlot(Num& index, Text& article) {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num cut;
  Text ending;
  Text joiner;
  Num hit;
  Num refused;

  article = "";
  // 1: "cash" never takes one.
  if (RULE("1", T(index) == "cash")) return;
  // 1a: nor does a slot that opens with a preposition: "Äiti on töissä ja
  //     isä on kotona." gave "Mother is an at work and father ...".
  if (RULE("1a", PluralFlag == 0 && InList(FirstWordOf(T(index)), " at in on to from with by for of into about "))) return;
  // 1c: nor a noun whose owner's word waits to go before it: "taloni
  //     eteen" -- "in front of my house" (was "my a house").
  if (RULE("1c", index == TI && InList(PendingWord, " my your his her its our their "))) return;
  // 1b: nor a state said in the essive or the inessive after "been":
  //     "Olen ollut kipeänä." gives "I have been ill", "Olemme olleet
  //     naimisissa." "We have been married" (was "an ill", "a married"); a
  //     noun's adjective in the nominative keeps its article ("has been a
  //     good friend").
  if (index == TI && WordClass == 5 && TI > 2 && EndsWith(T(TI - 2), "been").is_true() &&
      RULE("1b", EndsWith(CasedSourceWord, "na") || EndsWith(CasedSourceWord, "n\xE4") ||
                     EndsWith(CasedSourceWord, "ssa") || EndsWith(CasedSourceWord, "ss\xE4"))) {
    return;
  }
  // 2a: "näin taloja", a partitive plural, is indefinite: "saw houses".
  if (RULE("2a", (PluralFlag > 0 && index == TI &&
                  (EndsWith(CasedSourceWord, "a") || EndsWith(CasedSourceWord, "\xE4"))).is_true())) {
    return;
  }
  // 2b: "Meillä on pieniä ongelmia." -- "We have small problems.": an
  //     adjective the dictionary holds in its partitive plural ("pieniä",
  //     "uusia", "vanhoja") is as indefinite as 2a's nouns.
  if (index == TI && WordClass == 5 && PluralFlag == 0) {
    if (RULE("2b", InList(LCase(Right(CasedSourceWord, 2)), " ia i\xE4 ja j\xE4 "))) return;
  }
  // 2: a plural: "the".
  if (RULE("2", PluralFlag > 0)) {
    article = "the";
    return;
  }
  // 3, 4: "Helsinki", "2010", or a capitalised source word: none.
  if (RULE("3", BeginsWithCapital(T(index)))) return;
  if (RULE("4", BeginsWithCapital(CasedSourceWord))) return;
  // 4a: "kahvia", the partitive of a mass noun, is an amount: "coffee".
  if (RULE("4a", (index == TI && IsMassNoun(T(index)) &&
                  (EndsWith(CasedSourceWord, "a") || EndsWith(CasedSourceWord, "\xE4"))).is_true())) {
    return;
  }
  // 4b: "what", "something", "this": a pronoun or a determiner takes none
  // ("En tiedä mitä teen." gives "I do not know what I do").
  // (So "each other": "N\xE4imme toisemme." gives "We saw each other", was
  // "an each other".)
  if (RULE("4b", IsPronounWord(T(index)).is_true() || T(index) == "each other")) return;
  // 4c: a name or a language at the current slot takes none, also where
  //     a word of an earlier sentence left the first mention set ("Veljeni
  //     on opettaja. H\xE4n ei puhu suomea." gave "speak a Finnish").
  if (RULE("4c", index == TI && SavedWordClass == 2)) return;
  // 5t: "next", "last", "every" and "each" take no "a" of a first
  //     mention: "Tapaamme ensi viikon tiistaina." gave "We will meet a on
  //     Tuesday next week" (the word of time "ensi" read as an adjective
  //     met first).
  if (RULE("5t", FirstMention > 0 && (InList(LCase(T(index)), " next last every each another ") ||
                                         InList(LCase(FirstWordOf(T(index))), " next last every each another ")))) return;
  // 5: first mention: "an apple", "a union", "a hour".
  if (RULE("5", FirstMention > 0)) {
    // 5c: an ordinal or a superlative picks one out: "Se oli paras
    // elokuva." gives "It was the best movie".
    if (RULE("5c", IsOrdinalWord(T(index)))) {
      article = "the";
      return;
    }
    if (RULE("5a", LCaseIn(T(index), kArticleAExceptions))) {
      article = "a";
      return;
    }
    article = "a";
    if (RULE("5b", CharIn(LCase(Left(T(index), 1)), "aeiou"))) article = "an";
    return;
  }
  // 5d: the noun a denied "be" says one is not, new to the text: "Se ei
  //     ollut virhe." gives "It was not a mistake", "En ole lääkäri." "I
  //     am not a doctor" (not "the"), as "Se oli virhe." gives "a mistake".
  // (The cheap tests first: the search of the mentioned nouns only after a
  // denied "be".)
  if ((index == TI && PluralFlag == 0 && WordClass == 1 && LookedUpForm == CasedSourceWord &&
       EndsWith(T(TI - 2), " not"))
          .is_true() &&
      RULE("5d", InList(FirstWordOf(LCase(T(TI - 2))), " am is are was were ") &&
                     !Contains(MentionedNouns, "*" + LCase(T(index)) + "*"))) {
    article = CharIn(LCase(Left(T(index), 1)), "aeiou").is_true() ? "an" : "a";
    return;
  }
  // 6a: a headword that is itself a partitive plural, its English a plural
  //     ("kukkia" flowers, "munia" eggs), is some of them: "Ostin kukkia."
  //     gives "I bought flowers" (not "the flowers").
  if ((index == TI && WordClass == 1 && LookedUpForm == CasedSourceWord && EndsWith(T(index), "s")).is_true() &&
      RULE("6a", EndsWith(LookedUpForm, "ia") || EndsWith(LookedUpForm, "ja") || EndsWith(LookedUpForm, "i\xE4") ||
                     EndsWith(LookedUpForm, "j\xE4"))) {
    return;
  }
  // 6: the source word in its dictionary form: "the".
  if (RULE("6", LookedUpForm == CasedSourceWord)) {
    article = "the";
    return;
  }
  // 7 to 10: after a name, with "as", after a verb phrase, or "the ...": none.
  if (RULE("7", TI == index + 2 && PreviousWordClass == 2)) return;
  if (RULE("8", PendingWord == "as")) return;
  if (RULE("9", CodesEndWith("03") && Contains(T(TI - 2), " "))) return;
  if (RULE("10", BeginsWith(T(index), "the ") || BeginsWith(T(index), "as "))) return;
  // 11: "taloa", the partitive of the dictionary form: "the".
  if (RULE("11", index == TI && (CasedSourceWord == LookedUpForm + "ta" ||
                                 CasedSourceWord == LookedUpForm + "t\xE4"))) {
    article = "the";
    return;
  }
  // 12: a name at the current slot: none.
  if (RULE("12", index == TI && SavedWordClass == 2)) return;
  // 13, 14: after a passive participle ("tehty"): none.
  if (RULE("13", CodesEndWith("03") && PreviousTense > 0 &&
                     InList(Right(S(SI - 2), 3), " ttu tty ltu lty "))) {
    return;
  }
  if (RULE("14", index > 2 && InList(Right(S(index), 3), " ttu tty ltu lty "))) return;
  // 15: "talo ja auto": "house and car" in one slot, both source words used.
  if (RULE("15", InList(S(SI + 2), " ja tai ") && S(SI + 3) == " ")) {
    CurrentWord = LCase(S(SI + 4));
    cut = 0;
    ending = "";
    LookUpWord(cut, ending);
    hit = 0;
    refused = 0;
    if (RULE("15a", WordHandled > 0)) hit = 1;
    if (RULE("15b", hit > 0 && (WordClass > 2 || PendingWord != "" || PluralFlag > 0 ||
                                (gen(TI) > 0 && gen(TI - 1) == 0)))) {
      WordHandled = 0;
      refused = 1;
    }
    if (RULE("15c", WordHandled > 0)) {
      joiner = " or ";
      if (RULE("15j", S(SI + 2) == "ja")) joiner = " and ";
      TI = TI - 1;
      T(TI) = T(TI) + joiner + T(TI + 1);
      SI = SI + 4;
    }
    if (RULE("15d", refused > 0)) TI = TI - 1;
  }
  // 16: a number word: none.
  if (RULE("16", InList(T(index), NumberWords))) return;
  // 17: "ystävyys", an abstract noun: "the".
  if (RULE("17", InList(Right(LookedUpForm, 3), " uus yys "))) {
    article = "the";
    return;
  }
  // 18: "house and car": "the".
  if (RULE("18", Contains(T(TI), " or ") || Contains(T(TI), " and "))) {
    article = "the";
    return;
  }
  // 19: "euro", "unit": "a".
  if (RULE("19", BeginsWith(T(index), "eu") || BeginsWith(T(index), "uni"))) {
    article = "a";
    return;
  }
  // 20: a capitalised source word at the current slot: none.
  if (RULE("20", BeginsWithCapital(S(SI)) && index == TI)) return;
  // 21: "a house", "an egg", "an hour", "an honour guard", "a union".
  article = "a";
  if (RULE("21a", CharIn(Left(T(index), 1), "aeiou"))) article = "an";
  if (RULE("21b", InList(T(index), " honary honest hour "))) article = "an";
  if (RULE("21c", BeginsWith(T(index), "honour"))) article = "an";
  if (RULE("21d", LCaseIn(T(index), kArticleAExceptions))) article = "a";
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "en.article.strip"

void StripArticles(Num& index) {
  core::Tolerant tolerant;
  // 1: "big house" is left alone; "a house" goes on.
  if (RULE("1", Contains(T(index), " ") && !InList(FirstWordOf(T(index)), " a an the A An The "))) {
    return;
  }
  // 2: each leading article in turn: "a the house" loses both.
  static const char* const kArticles[] = {"a ", "an ", "the ", "A ", "An ", "The "};
  for (const char* article : kArticles) DropPrefix(index, article);
}

}  // namespace parlento
