// Possession told with the adessive and olla: "talolla on katto" (at the
// house is a roof) becomes "the house has a roof". The chain head calls it
// for an adessive word when the next source word may be a form of olla.
#include "core/rules.h"
#include "core/text_finnish.h"
#include "english/place_nouns.h"
#include "rules_fi_en/chain_end/chain_end.h"

#define PARLENTO_RULE_GROUP "fi-en.adessive-have"

namespace parlento {

namespace {

struct HaveForm {
  const char* verb;
  const char* english;
};
// The source token after the possessor and what the possessor gets.
constexpr HaveForm kHaveForms[] = {
    {"on", " has"},
    {"ei ole", " does not have"},
    {"ei oli", " did not have"},
    {"eivät ole"_w, " do not have"},
};

}  // namespace

void RewriteAdessiveClauseAsHave(Num& done) {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text possessor;
  Num blank;

  done = 0;
  // The possessor: the whole slot, or the text after the preposition ("at the house").
  if (PendingWord != "") {
    possessor = T(TI);
  } else {
    blank = InStr(T(TI), " ");
    possessor = Mid(T(TI), blank + 1);
  }
  // 1a: a place or a time owns nothing ("Pöydällä on kirja.").
  if (RULE("1a", PlaceNotOwner(possessor))) return;
  // A complete gloss "at the house": the preposition waits in PendingWord, the slot keeps "house".
  if (RULE("class9", WordClass == 9)) {
    PendingWord = Left(T(TI), blank - 1);  // fails (keeps its value) when no blank was taken
    T(TI) = Replace(T(TI), " a ", " ");
    T(TI) = Replace(T(TI), " an ", " ");
    T(TI) = Replace(T(TI), " the ", " ");
    T(TI) = Replace(T(TI), PendingWord + " ", "");
  }
  // "on" / "ei ole" ... after the adessive: the verb token is consumed.
  for (const HaveForm& form : kHaveForms) {
    if (RULE("verb", S(SI + 2) == form.verb)) {
      T(TI) = possessor + form.english;
      SI = SI + 2;
      PendingWord = "";
    }
  }
  if (PendingWord != "") return;
  AppendCode("88");
  done = 1;
}

}  // namespace parlento
