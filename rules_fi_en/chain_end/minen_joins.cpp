// Verbal nouns in -minen joined with the noun before them: "talon
// rakentaminen" (the house's building) becomes "building a house". The
// chain head calls it when the previous word is a noun, the word was found
// under a -minen form and its gloss is an -ing form.
#include "core/rules.h"
#include "core/text_finnish.h"
#include "core/word_marks.h"
#include "english/article_words.h"
#include "rules_fi_en/chain_end/chain_end.h"
#include "rules_fi_en/word_tests.h"

#define PARLENTO_RULE_GROUP "fi-en.verbal-noun-minen"

namespace parlento {

void TranslateVerbalNounMinen(Num& done) {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  ChainEndCalls& call = g_chain_end_calls;
  Text article;

  // 1: "talonsa rakentamisesta" with "for" pending -- "for building his house".
  if (PendingWord == "for" && CodesEndWith("01") && EndsWith(T(TI), "ing") &&
      InList(Right(S(SI), 7), " misesta misestä "_w)) {
    if (RULE("1", InList(Right(S(SI - 2), 3), " nsa nsä "_w))) {
      T(TI - 2) = "for " + T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
      TI = TI - 2;
      done = 1;
      return;
    }
  }
  // 2: "talon rakentaminen" -- "building a house".
  if (!InList(CasedSourceWord, " ihminen ihmisen ") && CodesEndWith("01") && PendingWord == "" &&
      WordClass < 3 && InList(Right(CasedSourceWord, 5), " minen mista mistä "_w)) {
    if (RULE("2", tag(TI - 2) == "g1")) {
      if (CharIn(Left(T(TI - 2), 1), "aeiou")) {
        article = " an ";
      } else {
        article = " a ";
      }
      if (PluralSubject > 0) article = " the ";
      T(TI - 2) = T(TI) + article + T(TI - 2);
      TI = TI - 2;
      if (!fi_en::InSharedList(fi_en::postpositions_list, S(SI + 2), PostpositionList)) {
        SetTag(TI, "  ");
        SetCode(TI, "88");
      }
      done = 1;
      return;
    }
  }
  // 3: "talon rakentamiseksi" with "for" pending -- "for building the house";
  // 4: "talon rakentamiselle" -- the same.
  auto join_genitive = [&](core::RuleSite& site, const char* ending) {
    if (CodesEndWith("01") && EndsWith(T(TI), "ing") && EndsWith(TypedSourceWord, ending) &&
        PendingWord != "" && WordClass < 3) {
      if (core::Fire(site, gen(TI - 2) > 0)) {
        T(TI - 2) = PendingWord + " " + T(TI) + " the " + T(TI - 2);
        PendingWord = "";
        TI = TI - 2;
        SetCode(TI, "88");
        done = 1;
        return true;
      }
    }
    return false;
  };
  if (join_genitive(PARLENTO_SITE("3"), "miseksi")) return;
  if (join_genitive(PARLENTO_SITE("4"), "miselle")) return;
  // 5: "talon rakentamiseen" -- "for building house"; without a genitive only "for" is set.
  if (RULE("5", EndsWith(TypedSourceWord, "miseen") && PendingWord == "to" && EndsWith(T(TI), "ing"))) {
    PendingWord = "for";
    if (gen(TI - 2) > 0) {
      T(TI - 2) = PendingWord + " " + T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
      PendingWord = "";
      TI = TI - 2;
      SetCode(TI, "88");
      done = 1;
      return;
    }
  }
  // 6: "-misesta" with "from" pending -- "for".
  if (RULE("6", PendingWord == "from" && InList(Right(TypedSourceWord, 7), " misesta misestä "_w))) {
    PendingWord = "for";
  }
  // 7: verb + noun + "rakentamisen" -- "building house" joined.
  if (CodesEndWith("0301") && EndsWith(TypedSourceWord, "misen")) {
    if (RULE("7", BeginsWithSmall(T(TI - 2)))) {
      T(TI - 2) = T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
      TI = TI - 2;
      SetCode(TI, "88");
      done = 1;
      return;
    }
  }
  // 8: genitive + verbal noun with a pending word -- "in building the house".
  if (RULE("8", tag(TI - 2) == "g1" && PendingWord != "")) {
    if (PluralFlag > 0) call.make_s_form();
    if (BeginsWithCapital(T(TI - 2))) {
      article = " ";
    } else {
      article = " the ";
    }
    if (TI == 3) {
      T(TI - 2) = PendingWord + article + T(TI) + " of the " + T(TI - 2);
      TI = TI - 2;
      gen(TI) = 0;
      SetCode(TI, "01");
      SetTag(TI, "pr");
    } else {
      T(TI - 2) = PendingWord + " " + T(TI) + " " + article + " " + T(TI - 2);
      TI = TI - 2;
      gen(TI) = 0;
      SetCode(TI, "01");
      SetTag(TI, "  ");
    }
    done = 1;
    return;
  }
  // 9a: after a verb whose case took the elative's "from", the verbal noun
  // and its object are the doing in general: "Pidän kirjojen lukemisesta."
  // -- "I like reading books" (rule 9 gave "the reading the books"); a
  // plural or a mass object takes no "the".
  if ((tag(TI - 2) == "g1").is_true() && (PendingWord == "").is_true() && (code(TI - 4) == "03").is_true() &&
      InList(Right(TypedSourceWord, 7), " misesta misest\xE4 "_w).is_true()) {
    if (RULE("9a", Tri(BeginsWithSmall(T(TI - 2)).is_true() && EndsWith(T(TI), "ing").is_true()))) {
      Text object = T(TI - 2);
      if (BeginsWith(object, "the ").is_true()) {
        const Text bare = Mid(object, 5);
        if ((EndsWith(bare, "s") && !EndsWith(bare, "ss")).is_true() || IsMassNoun(bare).is_true()) object = bare;
      }
      // (A doing whose verb takes its object with a preposition keeps it:
      // "musiikin kuuntelemisesta" -- "listening to music".)
      Text doing = T(TI);
      if (InList(doing, " listening waiting looking ").is_true()) {
        doing = doing + (doing == "listening" ? Text(" to") : doing == "waiting" ? Text(" for") : Text(" at"));
      }
      T(TI - 2) = doing + " " + object;
      TI = TI - 2;
      gen(TI) = 0;
      SetCode(TI, "88");
      done = 1;
      return;
    }
  }
  // 9: genitive + verbal noun, nothing pending -- "the building house".
  if (tag(TI - 2) == "g1" && PendingWord == "") {
    if (RULE("9", BeginsWithSmall(T(TI - 2)))) {
      call.apply_source_capitalisation();
      T(TI - 2) = "the " + T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
      TI = TI - 2;
      gen(TI) = 0;
      SetCode(TI, "88");
      done = 1;
      return;
    }
  }
}

}  // namespace parlento
