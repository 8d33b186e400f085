// Word transfer, questions, pronouns and fixed words: "Do" opening a
// question stays for the question rules, "would" gives "olisi", "was"
// and "were" stay English as auxiliaries, pronouns and possessives stay
// English with their classes, a few abbreviations ("MPs" gives
// "kansanedustaja"), and "when singing" gives "laulaen".
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.question"

namespace parlento::transfer {

bool RunQuestionsAndPronouns(WordCall& c) {
  // 1: "Do you like it?": "Do" in the first slot, class 8.
  if (RULE("1", InList(S(SI), " Do Does Did Will ") && SI == 1 && S(SourceTokenCount) == "?")) {
    WordHandled = 1;
    TI = 1;
    T(TI) = S(SI);
    WordClass = 8;
    return Done(c, 2);
  }
  // 2: "What ..." opening a sentence: as the dictionary has it.
  if (RULE("2", InList(CurrentWord, " what where when why how can could would should ") && SI == 1)) {
    LW(0);
    if (Found().is_true()) return Done(c, 1);
  }
  // 3: "would": "olisi", class 34.
  if (RULE("3", CurrentWord == "would")) {
    Write("olisi", 34);
    return Done(c, 2);
  }
  // 4: "could", "should": as the dictionary has them.
  if (RULE("4", InList(CurrentWord, " could would should "))) {
    LW(0);
    if (Found().is_true()) return Done(c, 2);
  }
  // 5: "was", "were" stay English, class 95.
  if (RULE("5", InList(CurrentWord, " was were "))) {
    Write(CurrentWord, 95);
    return Done(c, 1);
  }
  // 6: a subject pronoun in a question stays English, class 29.
  if (RULE("6", InList(CurrentWord, " i you we they he she it ") && S(SourceTokenCount) == "?")) {
    Write(CurrentWord, 29);
    return Done(c, 1);
  }
  // 7: a possessive stays English, class 98.
  if (RULE("7", InList(CurrentWord, " my your our their his her its "))) {
    Write(CurrentWord, 98);
    return Done(c, 1);
  }
  // 8: in a sentence opened as a question: "minä", "sinä", "me".
  if (RULE("8", tag(1) == "??")) {
    if (RULE("8a", CurrentWord == "i")) {
      Write("minä"_cp, 98);
      return Done(c, 2);
    }
    if (RULE("8b", CurrentWord == "you")) {
      Write("sinä"_cp, 98);
      return Done(c, 2);
    }
    if (RULE("8c", CurrentWord == "we")) {
      Write("me", 98);
      return Done(c, 2);
    }
  }
  // 9: "PM's" reads "Prime minister's".
  if (RULE("9", S(SI) == "PM's")) S(SI) = "Prime minister's";
  // 10: "MPs": "kansanedustaja", plural.
  if (RULE("10", S(SI) == "MPs")) {
    Write("kansanedustaja", 1);
    PluralFlag = 1;
    return Done(c, 2);
  }
  // 11: "inflicted on" reads "inflicted to".
  if (RULE("11", S(SI) == "inflicted" && S(SI + 2) == "on")) S(SI + 2) = "to";
  STEP("12");
  CurrentWord = LCase(S(SI));
  c.saved = CurrentWord;
  c.done = 0;
  // 13: "students' books" written with a separate apostrophe: a genitive.
  if (RULE("13", S(SI + 1) == "' ")) {
    gen(TI + 1) = 1;
    S(SI + 1) = " ";
  }
  // 14: "when singing": "laulaen" in the slot of "when".
  if (RULE("14", CurrentWord == "when" && EndsWith(S(SI + 2), "ing"))) {
    CurrentWord = LCase(S(SI + 2));
    NounHint();
    LW(0);
    if (RULE("14a", Found() && InList(Right(T(TI), 6), " aminen äminen "_cp))) {
      T(TI) = Replace(T(TI), "minen", "en");
      WordClass = 61;
      c.done = 2;
      SI = SI + 2;
      return kEnd;
    }
    if (Found().is_true()) Undo();
    CurrentWord = c.saved;
  }
  return kGoOn;
}

bool RunClosingRules(WordCall& c) {
  // 1: "in a hurry": the phrase "in hurry" when the dictionary has it.
  STEP("1");
  c.saved = CurrentWord;
  if (RULE("1a", InList(CurrentWord, PrepositionList) && InList(S(SI + 2), " a an ") && S(SI + 3) == " ")) {
    CurrentWord = CurrentWord + " " + LCase(S(SI + 4));
    LW(0);
    if (WordHandled > 0) {
      SI = SI + 4;
      return Done(c, 2);
    }
    CurrentWord = c.saved;
  }
  // 2: a preposition stays English, class 90.
  if (RULE("2", InList(CurrentWord, PrepositionList))) {
    Write(CurrentWord, 90);
    return Done(c, 2);
  }
  // 3: "Have you seen it?": the auxiliary stays English, class 95.
  if (RULE("3", InList(CurrentWord, " do does did have has had am is are was were ") &&
                    S(SourceTokenCount) == "?")) {
    Write(CurrentWord, 95);
    return Done(c, 2);
  }
  // 4: "has", "is" stay English, class 95.
  if (RULE("4", InList(CurrentWord, " has have had is am are "))) {
    Write(CurrentWord, 95);
    return Done(c, 2);
  }
  return kGoOn;
}

}  // namespace parlento::transfer
