// Ninth stage, last run: numbers the source splits joined again, "the"
// before a one-word object after a verb, "not be" before a perfect, titles
// handed to the name procedure, pronouns by the subject's gender ("hän"
// after "Liisa": "she"), times of day ("kolmen aikaan": "at about three"),
// and the last word pairs, before the word goes on to the tenth stage.
#include "rules_fi_en/stage09/stage09.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.times"

namespace parlento::stage09 {
namespace {

// 15 to 17: the gloss of a source word typed so, as the context corrects it.
struct WordPairRow {
  core::RuleSite site;
  const char* typed;
  const char* gloss;
  const char* becomes;
  int word_class;  // the class it takes (0: kept)
  int tense;       // the tense it takes (-1: kept)
};
WordPairRow kWordPairs[] = {
    {RULE_ROW("15"), "teki", "made", "make", 3, 1},
    {RULE_ROW("16"), "Perua", "cancel", "Peru", 2, -1},
    {RULE_ROW("17"), "WHO", "who", "WHO", 0, -1},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToTwelveBody() {
  // 1: "1 000": the two numbers in one slot.
  if (RULE("1", Last("05") && EndsInDigit(S(SI)) && EndsInDigit(T(TI - 2)))) {
    Merge();
    return kLeave;
  }
  // 2: "Matti tapaa": "is meeting".
  if (GATED(Misses(-2) || SourceMisses(0) || WordIs("way"), "2", Last("01") && T(TI) == "way" && S(SI) == "tapaa" && PreviousPendingWord == "" && G(TI - 2) == 0)) {
    T(TI) = "is meeting";
    return Close("03");
  }
  // 3: "söi omenan ...": "ate the apple".
  //    (Not a question's word: "Kun sataa, mitä teemme?" -- "what do we
  //    do", was "the what".)
  if (RULE("3", Last("0301") && !Contains(T(TI - 2), " ") && T(TI - 2) != "what")) T(TI - 2) = "the " + T(TI - 2);
  // 4: "is accompanying" before a noun and a verb: "could go".
  if (Is(WordClass, 3) && RULE("4", Last("0301") && WordClass == 3 && PendingWord == "" && Tense == 0 &&
                                        T(TI - 4) == "is accompanying")) {
    T(TI - 4) = "could " + T(TI);
    TI = TI - 2;
    return kLeave;
  }
  // 5: "not be" before a perfect: "not have".
  if (Is(WordClass, 3) && RULE("5", TI > 2 && WordClass == 3 && Tense == 2 && PendingWord == "" && G(TI) == 0 &&
                                        EndsWith(T(TI - 2), "not be"))) {
    T(TI - 2) = Replace(T(TI - 2), "not be", "not have");
  }
  // 6: "presidentti Halonen": a title starts a name.
  if (Below(WordClass, 3) && RULE("6", WordClass < 3 && InSharedList(title_list, LCase(S(SI)), TitleList))) AssembleProperNamePhrase();
  // 7: "he ..." for a female subject: "she ...".
  if (GATED(WordBegins("he "), "7", BeginsWith(T(TI), "he ") && SubjectPossessive == "her")) T(TI) = "she" + Mid(T(TI), 3);
  // 8: "female ...": the subject is female.
  if (GATED(WordBegins("female"), "8", BeginsWith(T(TI), "female"))) SubjectPossessive = "her";
  // 9: "... him" for a female subject: "... her".
  if (GATED(WordEnds(" him"), "9", EndsWith(T(TI), " him") && SubjectPossessive == "her")) T(TI) = Replace(T(TI), " him", " her");
  // 10: "esimerkiksi": "for instance", a ready phrase.
  if (GATED(WordIs("for instance"), "10", T(TI) == "for instance")) WordClass = 8;
  // 11: "she ..." for a male subject: "he ...".
  if (GATED(WordBegins("she "), "11", BeginsWith(T(TI), "she ") && SubjectPossessive == "his")) T(TI) = Replace(T(TI), "she ", "he ");
  // 12: "... people": plural.
  if (GATED(WordEnds("people"), "12", EndsWith(T(TI), "people"))) PluralFlag = 1;
  return kGoOn;
}
bool RulesOneToTwelve() { return PARLENTO_RUN_BLOCK(RulesOneToTwelveBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirteenToNineteenBody() {
  if (Holds(InSharedList(number_words_list, T(TI), NumberWords) && S(SI + 2) == "aikaan")) {
    // 13: "kolmen aikaan päivällä": "at about three in the day".
    if (RULE("13", InSharedList(number_words_list, T(TI), NumberWords) && S(SI + 2) == "aikaan" && S(SI + 4) == "p\xE4iv\xE4ll\xE4")) {
      T(TI) = "at about " + T(TI) + " in the day";
      SI = SI + 4;
      return Close("88");
    }
    // 14: "kolmen aikaan": "at about three".
    if (RULE("14", InSharedList(number_words_list, T(TI), NumberWords) && S(SI + 2) == "aikaan")) {
      T(TI) = "at about " + T(TI);
      SI = SI + 2;
      return Close("88");
    }
  }
  // 15 to 17: word pairs ("teki" glossed "made": "make", a simple past).
  for (auto& row : kWordPairs) {
    if (core::Fire(row.site, S(SI) == row.typed && T(TI) == row.gloss)) {
      T(TI) = row.becomes;
      if (row.word_class) WordClass = row.word_class;
      if (row.tense >= 0) Tense = row.tense;
    }
  }
  // 18: "juoksee": a present verb of the third person.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 0), "18", WordClass == 3 && Tense == 0 &&
                                         EndsInOneOf(TypedSourceWord, " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ", 2))) {
    PluralFlag = 1;
  }
  // 19: "talon kunnon": "condition".
  if (GATED(Misses(-2) || SourceMisses(0) || WordIs("proper"), "19", Last("01") && T(TI) == "proper" && S(SI) == "kunnon" && Tag(TI - 2) == "g1")) {
    T(TI) = "condition";
    WordClass = 1;
  }
  return kGoOn;
}
bool RulesThirteenToNineteen() { return PARLENTO_RUN_BLOCK(RulesThirteenToNineteenBody); }

}  // namespace

bool NumbersGenderTimes() { return RulesOneToTwelve() || RulesThirteenToNineteen(); }

}  // namespace parlento::stage09
