// The shape of an English question the rules of both stages read.
#include "rules_en_fi/question_shape.h"

#include "core/state.h"
#include "core/text_head.h"
#include "lexicon/lexicon.h"

namespace parlento::enfi {

bool AdjectiveOfSubject(const Text& word) {
  if (word.bad()) return false;
  const std::string w = LCase(word).str();
  if (std::string_view(" next last first ").find(" " + w + " ") != std::string_view::npos) return true;
  return lexicon::FormHasClass(w, '5') && !lexicon::FormHasClass(w, '1');
}

namespace {

// The slot of the "do" form after the question word (3), after a question
// phrase of two words (5: "What time does the train leave?") or after "how
// many" and its noun (7: "How many rooms does your flat have?"); 0 when
// none.
int DoAfterQuestionWord() {
  const char* const forms = " do does did ";
  if (LCaseIn(S(3), forms).is_true()) return 3;
  if ((S(4) == " " && LCaseIn(S(5), forms)).is_true()) return 5;
  if ((LCaseIs(S(1), "how") && LCaseIn(S(3), " many much ") && S(4) == " " && S(6) == " " && LCaseIn(S(7), forms))
          .is_true())
    return 7;
  return 0;
}

}  // namespace

bool SubjectOfQuestionDo() {
  if (!(S(SourceTokenCount) == "?" && LCaseIn(S(1), " where when what why how who which ")).is_true()) return false;
  // The "do" form after the question word, or after a question phrase.
  const int at = DoAfterQuestionWord();
  if (at == 0) return false;
  const char* const determiners = " the my your his her our their this that these those ";
  // (and the noun after the subject's adjective: "When does the next train
  // leave?")
  if ((SourceIndex == at + 6 && S(at + 5) == " " && LCaseIn(S(at + 2), determiners)).is_true() &&
      AdjectiveOfSubject(S(at + 4))) {
    return true;
  }
  return (SourceIndex == at + 2 || (SourceIndex == at + 4 && LCaseIn(S(at + 2), determiners))).is_true();
}

int HaveOfHowManyQuestion() {
  const Num& SI = SourceIndex;
  if (!(SI > 10).is_true() || !LCaseIs(S(1), "how").is_true() || !LCaseIn(S(3), " many much ").is_true()) return 0;
  if (!LCaseIs(S(SI), "have").is_true() || !Contains(S(SI + 1), "?").is_true()) return 0;
  const char* const forms = " do does did ";
  // (A demonstrative is left to the object rules: "tämän kirjan".)
  const char* const determiners = " the my your his her our their ";
  // (The subject is its noun, after its determiner or alone.)
  if (!(S(SI - 1) == " " && S(SI - 3) == " ").is_true()) return 0;
  int at = 0;
  if (LCaseIn(S(SI - 4), forms).is_true()) {
    at = 4;
  } else if ((S(SI - 5) == " ").is_true() && LCaseIn(S(SI - 4), determiners).is_true() &&
             LCaseIn(S(SI - 6), forms).is_true()) {
    at = 6;
  } else {
    return 0;
  }
  // (Not a subject pronoun: "How many brothers do you have?" has its own
  // possession phrase.)
  if (LCaseIn(S(SI - 2), " i you we they he she it ").is_true()) return 0;
  return at;
}

// The slot of the "do" form of a question: 1 opening it, 3 after a
// question word, 5 after a question phrase of two words; 0 when none.
int QuestionDoSlot() {
  if (!(S(SourceTokenCount) == "?").is_true()) return 0;
  const char* const forms = " do does did ";
  if (LCaseIn(S(1), forms).is_true()) return 1;
  if (!LCaseIn(S(1), " where when what why how who which ").is_true()) return 0;
  if (LCaseIn(S(3), forms).is_true()) return 3;
  return (S(4) == " " && LCaseIn(S(5), forms)).is_true() ? 5 : 0;
}

bool AdjectiveOfQuestionSubject() {
  if (!SubjectOfQuestionDo()) return false;
  const int at = DoAfterQuestionWord();
  return (SourceIndex == at + 2 || SourceIndex == at + 4).is_true() &&
         LCaseIn(S(at + 2), " the my your his her our their this that these those ").is_true() &&
         AdjectiveOfSubject(S(at + 4));
}

bool VerbAfterSubjectOfQuestionDo() {
  const int at = QuestionDoSlot();
  if (at == 0) return false;
  // (An adjective between the determiner and the noun puts the verb one
  // word further: "When does the next train leave?", not the verb "train".)
  const char* const determiners = " the my your his her our their this that these those ";
  if ((S(at + 1) == " " && S(at + 3) == " " && S(at + 5) == " " && LCaseIn(S(at + 2), determiners)).is_true() &&
      AdjectiveOfSubject(S(at + 4))) {
    return (SourceIndex == at + 8).is_true();
  }
  // "Does Tom work?", or a noun after its determiner ("Where does the girl
  // work?"); a pronoun subject is no noun.
  if ((SourceIndex == at + 4).is_true()) {
    return !LCaseIn(S(at + 2), " i you we they he she it the my your his her our their this that these those ").is_true();
  }
  return (SourceIndex == at + 6 && S(at + 1) == " " && S(at + 3) == " " &&
          LCaseIn(S(at + 2), " the my your his her our their this that these those "))
      .is_true();
}

bool PronounAfterOpeningWould(const Text& before) {
  if (before.bad() || !InList(before, " i you he she it we they ").is_true()) return false;
  return (S(SourceTokenCount) == "?" && LCaseIs(S(1), "would") && LCaseIs(S(3), before)).is_true();
}

bool OrderAfterOpeningClause() {
  const Num& SI = SourceIndex;
  if (!(Tense == 0 && SI > 4 &&
        (LCaseIn(S(1), " if when before after once while until whenever unless ") ||
         (LCaseIs(S(1), "as") && LCaseIs(S(3), "soon"))) &&
        !EndsWith(LCase(CasedSourceWord), "s"))
           .is_true()) {
    return false;
  }
  // (A verb looked up with the words after it, "turn off", stands at the
  // phrase's first slot: "Before you go, turn off the lights.")
  for (int k = 0; k <= 4 && (SI > 4 + k).is_true(); k += 2) {
    // (the phrase's last slot may hold its first word again)
    if ((LCase(CasedSourceWord) == LCase(S(SI - k)) && Contains(S(SI - k - 1), ",")).is_true()) return true;
  }
  return false;
}

bool OrderAfterSo() {
  const Num& SI = SourceIndex;
  if (!(Tense == 0 && SI > 4).is_true()) return false;
  // (A verb looked up with the words after it, "go home", stands at the
  // phrase's first slot; "but" joins an order as "so" does: "I am busy, but
  // call me later.")
  for (int k = 0; k <= 4 && (SI > 4 + k).is_true(); k += 2) {
    if (!(LCase(CasedSourceWord) == LCase(S(SI - k))).is_true()) continue;
    return (LCaseIn(S(SI - k - 2), " so but ") && Contains(S(SI - k - 3), ",") &&
            !EndsWith(LCase(CasedSourceWord), "s"))
        .is_true();
  }
  return false;
}

bool ClauseOfAnOrder() {
  const std::string& codes = ClassHistory.str();
  std::size_t from = 0;
  if (codes.compare(0, 2, "88") == 0 && LCaseIs(S(1), "please").is_true()) from = 2;
  if (codes.size() < from + 2 || codes.compare(from, 2, "03") != 0) return false;
  for (std::size_t i = from; i + 1 < codes.size(); i += 2) {
    if (codes.compare(i, 2, "03") != 0 && codes.compare(i, 2, "01") != 0 && codes.compare(i, 2, "88") != 0 &&
        codes.compare(i, 2, "08") != 0)
      return false;
  }
  if ((S(SourceTokenCount) == "?").is_true()) return false;
  const Text first = Contains(T(1), " ").is_true() ? FirstWordOf(T(1)) : T(1).get();
  return !LCaseIn(first, " \xE4l\xE4 \xE4lk\xE4\xE4 ").is_true();
}

bool OrderAfterAndOfAnOrder() {
  const Num& SI = SourceIndex;
  if (!(Tense == 0 && SI > 4).is_true() || EndsWith(LCase(CasedSourceWord), "s").is_true()) return false;
  // (A verb looked up with the words after it, "sit down", stands at the
  // phrase's first slot.)
  for (int k = 0; k <= 4 && (SI > 4 + k).is_true(); k += 2) {
    // ("and" first: most verbs have none before them.)
    if (!LCaseIs(S(SI - k - 2), "and").is_true()) continue;
    if ((LCase(CasedSourceWord) == LCase(S(SI - k))).is_true()) return ClauseOfAnOrder();
  }
  return false;
}

bool ComplementOfBeen() {
  const Num& SI = SourceIndex;
  const Num& TI = TargetIndex;
  if (!(SI > 2 && TI > 2).is_true()) return false;
  if (!(EndsWith(T(TI - 2), "ollut") || EndsWith(T(TI - 2), "olleet")).is_true()) return false;
  if (LCaseIs(S(SI - 2), "been").is_true()) return true;
  return (SI > 4).is_true() && LCaseIn(S(SI - 2), " a an the my your his her our their this that ").is_true() &&
         LCaseIs(S(SI - 4), "been").is_true();
}

}  // namespace parlento::enfi
