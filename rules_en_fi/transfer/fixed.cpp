// Word transfer, word class by context and fixed words: nouns before
// "will" and "of" and after articles, verbs after pronouns and relatives,
// plural nouns by their neighbours ("two dogs", "cats are"); then single
// words and pairs that always translate alike ("with" gives "kanssa",
// "back to" gives "takaisin", "UN" gives "YK"), source words rewritten
// before their look-up ("around 5" reads "about 5"), and the plain look-up
// of a word that needs no choice of sense.
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.fixed"

namespace parlento::transfer {
namespace {

LookUpRow kContextRows[] = {
    // 6: "runs two": a verb before a number word.
    {TRANSFER_ROW("6"), [] { return WordEnds("s") && S(SI + 1) == " " && InList(S(SI + 2), NumberWords); }, ":3",
     Accept::kAs3, kDone2},
    // 7: "the man that runs": a verb after a relative, plural.
    {TRANSFER_ROW("7"), [] { return THEN(Last("0108"), InList(S(SI - 2), " that which ")); }, ":3", Accept::kAs3,
     kDone2 | kPlural},
    // 8: after two nouns, a verb.
    {TRANSFER_ROW("8"), [] { return Last("0101"); }, ":3", Accept::kAs3, kDone2},
    // 9: "cats in": a plural noun before a preposition.
    {TRANSFER_ROW("9"),
     [] { return Last("01") && WordEnds("s") && InList(S(SI + 2), PrepositionList) && PluralSubject == 0; },
     ":1", Accept::kBelow3, kDone2 | kPlural},
    // 10: "is able to go": after an auxiliary, an adjective and "to", a verb.
    {TRANSFER_ROW("10"), [] { return THEN(Last("950590"), T(TI - 1) == "to"); }, ":3", Accept::kAs3, kDone2},
    // 11: "two big dogs": a plural noun after a number and an adjective.
    {TRANSFER_ROW("11"), [] { return THEN(Last("0501"), WordEnds("s") && tag(TI - 3) == "Nu"); }, ":1",
     Accept::kBelow3, kDone2 | kPlural},
    // 12: after an absorbed word, a verb in "s".
    {TRANSFER_ROW("12"), [] { return Last("88") && WordEnds("s"); }, ":3", Accept::kAs3, kDone2 | kPlural},
    // 13: "London streets": after a capitalised noun, a plural noun.
    {TRANSFER_ROW("13"),
     [] { return THEN(Last("01"), WordEnds("s") && PluralSubject == 0 && Capitalised(S(SI - 2))); }, ":1",
     Accept::kBelow3, kDone2 | kPlural},
};

// Words that always translate alike: the word, the next word (or none),
// the Finnish word, its class and the done value.
struct FixedRow {
  core::RuleSite site;
  const char* word;
  const char* next;
  const char* finnish;  // UTF-8
  int word_class;
  int done;
};
FixedRow kFixedRows[] = {
    // 21: "on" stays English, class 90.
    {TRANSFER_ROW("21"), "on", nullptr, "on", 90, 2},
    // 22: "by the window" reads as "on the window".
    {TRANSFER_ROW("22"), "by", " a an the ", "on", 90, 2},
    // 23: "back to": "takaisin".
    {TRANSFER_ROW("23"), "back", " to ", "takaisin", 8, 2},
};

}  // namespace

bool RunContextAndFixedWords(WordCall& c) {
  // 1: "the weather will": a noun.
  if (RULE("1", S(SI + 2) == "will")) {
    LE(":1");
    if (FoundBelow3().is_true()) return Done(c, 2);
  }
  // 2: "the book", "the big": after an article, a noun, else an adjective.
  if (RULE("2", SI > 2 && LCaseIn(S(SI - 2), " a an the "))) {
    LE(":1");
    if (FoundBelow3().is_true()) return Done(c, 2);
    LE(":5");
    if (FoundAs(5).is_true()) return Done(c, 2);
  }
  // 3: "pro-European": "eurooppalainen-mielinen".
  if (RULE("3", BeginsWith(CurrentWord, "pro-"))) {
    CurrentWord = Mid(CurrentWord, 5);
    LE(":5");
    if (FoundAs(5).is_true()) {
      T(TI) = T(TI) + "-mielinen";
      return Done(c, 2);
    }
    LE(":1");
    if (FoundBelow3().is_true()) {
      T(TI) = T(TI) + "-mielinen";
      return Done(c, 2);
    }
  }
  // 4: "the top of": a noun before "of".
  if (RULE("4", S(SI + 2) == "of")) {
    LE(":1");
    if (FoundBelow3().is_true()) return Done(c, 2);
  }
  // 5: "we run", "minä juoksen": after a subject pronoun, a verb.
  if (RULE("5", SI > 2)) {
    c.context = 0;
    if (RULE("5a", LCaseIn(S(SI - 2), " i you we they he she it "))) c.context = 1;
    if (RULE("5b", LCaseIn(S(SI - 2), " minä sinä me he hän se "_cp))) c.context = 1;
    if (RULE("5c", Right(LCase(T(TI - 1)), 5) == " minä"_cp || Right(LCase(T(TI - 1)), 5) == " sinä"_cp)) {
      c.context = 1;
    }
    if (RULE("5d", Right(LCase(T(TI - 1)), 3) == " me")) c.context = 1;
    if (c.context == 1) {
      LE(":3");
      if (FoundAs(3).is_true()) return Done(c, 2);
    }
  }
  if (RunRows(c, kContextRows)) return kEnd;
  // 14: "cats are": a plural noun before a plural verb.
  if (RULE("14", Last("01") && WordEnds("s") && InList(S(SI + 2), " are were "))) {
    LE(":1");
    if (FoundBelow3().is_true()) {
      PluralFlag = 1;
      return Done(c, 2);
    }
    CurrentWord = c.saved;
  }
  // 15: "my running shoes": after a possessive and an -ing word, a noun.
  if (RULE("15", THEN(Last("9801"), EndsWith(S(SI - 2), "ing")))) {
    LE(":1");
    if (FoundBelow3().is_true()) return kEnd;
  }
  // 16: "the dog runs": after a noun, a verb.
  if (RULE("16", Last("01") && WordEnds("s"))) {
    LE(":3");
    if (FoundAs(3).is_true()) {
      PluralFlag = 1;
      return Done(c, 2);
    }
    CurrentWord = c.saved;
  }
  // 17: "happy to help": after an adjective and "to", a verb.
  if (RULE("17", THEN(Last("0590"), T(TI - 1) == "to"))) {
    LE(":3");
    if (FoundAs(3).is_true()) return Done(c, 2);
  }
  // 18, 19: "Bill", "Bills": a legislative proposal.
  if (RULE("18", S(SI) == "Bill")) {
    CurrentWord = "legislative proposal";
    S(SI) = CurrentWord;
  }
  if (RULE("19", S(SI) == "Bills")) {
    CurrentWord = "legislative proposal";
    S(SI) = CurrentWord;
    PluralFlag = 1;
  }
  // 20: "dogs' " -- the apostrophe joins the word.
  if (RULE("20", S(SI + 1) == "' ")) {
    CurrentWord = CurrentWord + "'";
    S(SI + 1) = " ";
    S(SI) = CurrentWord;
  }
  for (FixedRow& row : kFixedRows) {
    if (!(CurrentWord == row.word).is_true()) continue;
    if (core::Fire(row.site, row.next == nullptr ? Tri(true) : InList(S(SI + 2), row.next))) {
      Write(Cp(row.finnish), row.word_class);
      return Done(c, row.done);
    }
  }
  // 24: "serious about" reads "serious from".
  if (RULE("24", CurrentWord == "serious" && S(SI + 2) == "about")) S(SI + 2) = "from";
  // 25: "between": "kesken".
  if (RULE("25", CurrentWord == "between")) {
    Write("kesken", 61);
    return Done(c, 2);
  }
  // 26, 27: "Share ...", "Copy ..." opening a sentence: the verb.
  if (RULE("26", CurrentWord == "share" && SI == 1)) {
    Write("jakaa", 3);
    return Done(c, 1);
  }
  if (RULE("27", CurrentWord == "copy" && SI == 1)) {
    Write("kopioida", 3);
    return Done(c, 1);
  }
  // 28: "cap on": "yläraja"; "on" is taken in.
  if (RULE("28", S(SI) == "cap" && S(SI + 2) == "on")) {
    Write("yläraja"_cp, 61);
    SI = SI + 2;
    return Done(c, 2);
  }
  // 29, 30: "around 5", "around £5" read "about".
  if (RULE("29", Val(S(SI + 2)) > 0 && S(SI) == "around")) {
    S(SI) = "about";
    CurrentWord = "about";
  }
  if (RULE("30", S(SI) == "around" && BeginsWith(S(SI + 2), "£"_cp))) {
    S(SI) = "about";
    CurrentWord = "about";
  }
  // 31: "participate in" reads "participate to".
  if (RULE("31", S(SI) == "participate" && S(SI + 2) == "in")) S(SI + 2) = "to";
  // 32: "of its" reads "from its".
  if (RULE("32", S(SI) == "of" && S(SI + 2) == "its")) {
    S(SI) = "from";
    CurrentWord = "from";
  }
  // 33: "with": "kanssa".
  if (RULE("33", S(SI) == "with")) {
    Write("kanssa", 61);
    return Done(c, 2);
  }
  // 34: "UN": "YK".
  if (RULE("34", S(SI) == "UN")) {
    Write("YK", 2);
    return Done(c, 2);
  }
  // 35: the plain look-up: a ready phrase, or a verb form with its own
  //     tense, stands; any other find goes back.
  STEP("35");
  LW(0);
  if (RULE("35a", Found() && WordClass > 5)) return Done(c, 2);
  if (RULE("35b", Found() && WordClass == 3 && Tense > 0)) return Done(c, 2);
  if (Found().is_true()) Undo();
  // 36: "following": "jälkeen".
  if (RULE("36", CurrentWord == "following")) {
    Write("jälkeen"_cp, 61);
    return Done(c, 2);
  }
  return kGoOn;
}

}  // namespace parlento::transfer
