// The small procedures the sub-stage's rules call: a Finnish object pronoun
// before a passive verb made the English subject ("minut valittiin": "I was
// chosen"), a question of possession made a do-question ("Mitä koiralla
// on?": "What does the dog have?"), and a given name joined with the
// capitalised word after it ("Liisa Virtanen").
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.pronouns-questions-names"

namespace parlento::stage10sub {
namespace {

// The object pronoun in the previous slot and the subject it becomes.
WordPairRow kSubjects[] = {
    {RULE_ROW("1"), "me", "I was"},      {RULE_ROW("2"), "you", "you were"}, {RULE_ROW("3"), "us", "we were"},
    {RULE_ROW("4"), "them", "they were"}, {RULE_ROW("5"), "him", "he was"},   {RULE_ROW("6"), "her", "she was"},
    {RULE_ROW("7"), "its", "it was"},
};

}  // namespace

PARLENTO_BLOCK_TWICE
void ConvertObjectPronounToSubjectWasBody() {
  Num pos;
  // 1-7: "minut valittiin": "me" gives "I was".
  for (WordPairRow& r : kSubjects) {
    if (core::Fire(r.site, Tr(-2) == r.word)) Tr(-2) = r.becomes;
  }
  // 8 and 9: in the present only the pronoun stays: "I".
  pos = InText(Tr(-2), " ");
  if (GATED(NumIs(Tense, 0), "9", pos > 0 && Tense == 0)) Tr(-2) = Left(Tr(-2), pos - 1);
}
void ConvertObjectPronounToSubjectWas() { return PARLENTO_RUN_BLOCK(ConvertObjectPronounToSubjectWasBody); }

void ConvertPossessionQuestionToDoHave(Num& done) {
  Text aux;
  // 1: "do" for a plural, else "does".
  aux = "does";
  GATE(NumAbove(PluralFlag, 0))
  if (Holds(PluralFlag > 0)) aux = "do";
  // 2-8: "Mitä koiralla on?": "what does" and "the dog have"; "on" is consumed.
  if (RULE("q2", InList(Right(Sr(0), 3), " lla ll\xE4 ") && InList(Tr(-2), " what where when why how ") &&
                     Sr(2) == "on")) {
    Tr(-2) = Tr(-2) + " " + aux;
    ApplySourceCapitalisation();
    Tr(0) = "the " + Tr(0) + " have";
    AppendCode("88");
    SourceIndex = SourceIndex + 2;
    done = 1;
  }
}

void JoinCapitalisedNameSequence(Num& done) {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num cut;
  Text ending;

  // 1 and 2: only a capitalised word after one blank can belong to the name.
  if (RULE("n1", Sr(1) != " ")) return;
  if (RULE("n2", BeginsWithSmall(Sr(2)))) return;
  // 3 and 4: the name's pronoun; a name in both lists ends with "his".
  if (RULE("n3", lowered_female_names.Holds(Sr(0), FinnishFemaleNames))) {
    SubjectPossessive = "her";
    GivenNameFound = 1;
  }
  if (RULE("n4", lowered_male_names.Holds(Sr(0), FinnishMaleNames))) {
    SubjectPossessive = "his";
    GivenNameFound = 1;
  }
  // 5: not a given name: nothing more.
  if (Holds(!(GivenNameFound > 0))) return;
  // 6: the following word translated out of turn.
  CurrentWord = LCase(Sr(2));
  cut = 0;
  ending = "";
  LookUpWord(cut, ending);
  GATE(NumIs(WordHandled, 0))
  if (Holds(WordHandled == 0)) {
    CurrentWord = LCase(Sr(2));
    AnalyseInflectedFinnishWord();
  }
  // 7: "Liisa Virtasen" with a pending word: the name as typed and the next word.
  if (RULE("n7", PendingWord != "" && WordHandled > 0 && T(TI - 1) == Sr(0))) {
    ApplySourceCapitalisation();
    T(TI - 1) = T(TI - 1) + " " + Tr(0);
    TI = TI - 1;
    SI = SI + 2;
    done = 1;
    return;
  }
  // 8: a plural noun after a plural subject: taken back, the name finished.
  if (GATED(NumAbove(WordHandled, 0) && ClassBelow(3) && NumAbove(PluralFlag, 0) && NumAbove(PluralSubject, 0), "n8", WordHandled > 0 && WordClass < 3 && PluralFlag > 0 && PluralSubject > 0)) {
    WordHandled = 0;
    G(0) = 0;
    TI = TI - 1;
    PendingWord = "";
    done = 1;
    return;
  }
  // 9: a genitive after a name of several words: a comma follows the name,
  // the genitive is translated in its own turn.
  if (RULE("n9", WordHandled > 0 && G(0) > 0 && Contains(T(TI - 1), " "))) {
    TI = TI - 1;
    WordClass = 1;
    G(0) = 0;
    Sr(1) = ", ";
    return;
  }
  // 10: "Liisa Virtanen": a family name that stays as it is joins the name.
  CurrentWord = LCase(Sr(2));
  if (GATED(Misses(0) || NumAbove(WordHandled, 0), "n10", Tr(0) == CurrentWord && WordHandled > 0)) {
    ApplySourceCapitalisation();
    T(TI - 1) = T(TI - 1) + " " + Tr(0);
    TI = TI - 1;
    SI = SI + 2;
    done = 1;
    return;
  }
  // 11: any other translation is taken back; the name is finished alone.
  if (GATED(NumAbove(WordHandled, 0), "n11", WordHandled > 0)) {
    TI = TI - 1;
    WordHandled = 0;
    CurrentWord = LCase(Sr(0));
    done = 1;
    return;
  }
  // 12: the following word is not recognised: nothing changes.
}

}  // namespace parlento::stage10sub
