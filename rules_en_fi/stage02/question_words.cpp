// Final stage: the class kept for the next word's transfer, perfect modals
// ("could have"), past forms of the copula, "tulla", verb phrases looked up
// as one dictionary entry, the essive "as a teacher", possessive
// determiners, questions opened by "is" or a modal ("onko", "voiko"), and
// words after a preposition finished.
#include <iterator>

#include "engine/per_word_calls.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.questions"

namespace parlento::enfi02 {

namespace {

struct Rewrite {
  const char* from;
  const char* to;
};
constexpr Rewrite kPossessives[] = {
    {"my", "minun"},  {"your", "sinun"}, {"our", "meidän"_w}, {"their", "heidän"_w},
    {"his", "hänen"_w}, {"her", "hänen"_w}, {"its", "sen"},
};
constexpr Rewrite kQuestionOpeners[] = {
    {"is", "onko"},           {"am", "onko"},   {"are", "ovatko"},      {"pitäisi"_w, "pitääkö"_w},
    {"voi", "voiko"},         {"voisi", "voisiko"}, {"olisi", "olisiko"},
};

// 10a: the copula of a question takes the person of the pronoun after it.
struct PersonOpener {
  const char* pronoun;
  const char* opener;
};
constexpr PersonOpener kPersonOpeners[] = {
    {"i", "Olenko"}, {"you", "Oletko"}, {"we", "Olemmeko"}, {"they", "Ovatko"},
};

// 10b: "was" or "were" opening a question, by the pronoun after it ("" for
// any other subject).
struct PastOpener {
  const char* verb;
  const char* subject;
  const char* opener;
};
constexpr PastOpener kPastOpeners[] = {
    {"was", "i", "Olinko"},       {"were", "you", "Olitko"}, {"were", "we", "Olimmeko"},
    {"were", "they", "Olivatko"}, {"was", "", "Oliko"},      {"were", "", "Olivatko"},
};

// Each row a comparison of its own with T(TI) as it stands.
void RewriteCurrent(const Rewrite* rows, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (T(TargetIndex) == rows[i].from) T(TargetIndex) = rows[i].to;
  }
}

// Rule 10's rows: the first word of a sentence carries the capital of the
// English word ("Is" by the word-specific rules' capital), which the rows
// do not; they are compared without it and the capital is kept ("Onko").
void RewriteOpener() {
  Text word;
  word = LCase(T(TargetIndex));
  const bool capital = (Left(T(TargetIndex), 1) != Left(word, 1)).is_true();
  for (const Rewrite& row : kQuestionOpeners) {
    if (word == row.from) {
      T(TargetIndex) = row.to;
      if (capital) CapitaliseFirst(T(TargetIndex));
      return;
    }
  }
}

}  // namespace

bool RunQuestionWords() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: the class the next word's transfer reads.
  STEP("1");
  PreviousEnFiClass = WordClass;
  // 2: "could have" + a verb: the modal phrase is absorbed.
  if (GATED(ClassIs(3) && TI.value() > 2, "2", TI > 2 && WordClass == 3)) {
    Num perfect_modal;
    perfect_modal = 0;
    if (RULE("2a", Right(PreviousLookedUpForm, 10) == "could have")) {
      Tense = 0;
      perfect_modal = 1;
    }
    if (RULE("2b", Right(PreviousLookedUpForm, 10) == "would have")) {
      Tense = 2;
      perfect_modal = 1;
    }
    if (RULE("2c", Right(PreviousLookedUpForm, 11) == "should have")) {
      Tense = 0;
      perfect_modal = 1;
    }
    if (RULE("2d", perfect_modal > 0)) SetCode(TI - 2, "88");
  }
  // 3: "olivat" or "were" before a participle: "was"; after "had" a perfect.
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "3", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("3a", T(TI - 2) == "olivat")) T(TI - 2) = "was";
    if (RULE("3b", T(TI - 2) == "were")) T(TI - 2) = "was";
    if (RULE("3c", S(SI - 2) == "had")) Tense = 2;
  }
  // 4: "tulla" before a verb is blanked.
  if (GATED(Misses(-2) || (ClassIs(3) && TI.value() > 2 && SlotIs(-2, "tulla")), "4", TI > 2 && WordClass == 3 && T(TI - 2) == "tulla")) T(TI - 2) = " ";
  // 5: "give up": the verb and the words after it as one dictionary phrase.
  if (GATED(Misses(0) || ClassIs(3), "5", WordClass == 3 && !Contains(T(TI), " "))) {
    Num done;
    done = WordDoneFlag;
    LookUpPhraseFromFoundWord(done);
  }
  // 6: "alusta lähtien" is a postposition.
  if (GATED(WordIs("alusta l\xE4htein"), "6", T(TI) == "alusta lähtein"_w)) WordClass = 61;
  // 7: "of ... of": the second "of" is translated as "from".
  if (GATED(SourceMisses(4) || WordIs("of"), "7", T(TI) == "of" && S(SI + 4) == "of")) S(SI + 4) = "from";
  // 8: "as a teacher": "kkk" (later "kun") and "opettaja".
  if (GATED(Misses(0) || (!ClassIs(61) && LookedUpForm.str().starts_with("as ")), "8", WordClass != 61 && Left(LookedUpForm, 3) == "as " && InList(Right(T(TI), 2), " na nä "_w))) {
    TI = TI + 1;
    T(TI) = " ";
    TI = TI + 1;
    T(TI) = Left(T(TI - 2), Len(T(TI - 2)) - 2);
    T(TI - 2) = "kkk";
    AppendCode("88");
  }
  // 9: "my": "minun".
  if (GATED(ClassIs(98), "9", WordClass == 98)) RewriteCurrent(kPossessives, std::size(kPossessives));
  // 10: "Is" opening the sentence: "Onko".
  if (GATED(NumIs(TI, 1), "10", TI == 1)) RewriteOpener();
  // 10a: "Are you tired?" -- "Oletko ...", not "Ovatko sinä" (rule 10's rows
  //      give "ovatko" whatever the subject).
  if ((TI == 1).is_true() && LCaseIn(S(SI), " are am ").is_true() && (S(SI + 1) == " ").is_true()) {
    for (const PersonOpener& row : kPersonOpeners) {
      if (RULE("10a", LCaseIs(S(SI + 2), row.pronoun))) T(TI) = row.opener;
    }
  }
  // 10b: "Was it expensive?" gives "Oliko se kallis?": the past of the
  //      copula opening a question takes -ko, in the person of a pronoun
  //      subject ("Olitko sinä väsynyt?").
  if ((TI == 1).is_true() && LCaseIn(S(SI), " was were ").is_true() && (S(SI + 1) == " ").is_true() &&
      (S(SourceTokenCount) == "?").is_true() && (LCase(T(TI)) == LCase(S(SI))).is_true()) {
    for (const PastOpener& row : kPastOpeners) {
      if (!(LCaseIs(S(SI), row.verb)).is_true()) continue;
      if (RULE("10b", row.subject[0] == '\0' || LCaseIs(S(SI + 2), row.subject))) {
        T(TI) = row.opener;
        break;
      }
    }
  }
  // 11: is a single blank next?
  STEP("11");
  Num followed_by_blank;
  followed_by_blank = 0;
  if (S(SI + 1) == " ") followed_by_blank = 1;
  // 12: a word after a preposition takes the case it asks for.
  if (GATED(CodesEnd("90"), "12", CodesEndWith("90"))) {
    if (RULE("12a", WordClass < 3 || WordClass == 5)) InflectFinnishNounPhrase();
    if (RULE("12b", WordClass == 8)) {
      AppendCode("88");
      return kLeave;
    }
    if (RULE("12c", followed_by_blank == 1)) {
      AppendCode("01");
      return kLeave;
    }
  }
  // 13: a word after a preposition and an adjective.
  if (GATED(CodesEnd("9005"), "13", CodesEndWith("9005"))) {
    if (RULE("13a", WordClass == 5 || WordClass < 3)) InflectFinnishNounPhrase();
    if (RULE("13b", followed_by_blank == 1)) {
      AppendCode("01");
      return kLeave;
    }
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
