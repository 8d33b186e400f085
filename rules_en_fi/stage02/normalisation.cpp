// Final stage: the sentence's codes and tags normalised (names count as
// nouns, plural genitives as genitives), a verb moved from an absorbed slot
// to the noun after it, and last fixes of single words ("further",
// "should" as "jos", names kept in English, "sanantapa", an inserted "to").
#include <string>

#include "core/cp1252.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.normalise"

namespace parlento::enfi02 {

namespace {

// Every whole code "02" of H becomes "01".
void NameCodesToNounCodes() {
  const std::string& s = ClassHistory.str();
  if (s.find("02") == std::string::npos) return;
  std::string out = s;
  for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
    if (out[i] == '0' && out[i + 1] == '2') out[i + 1] = '1';
  }
  ClassHistory = Text(std::move(out));
}

}  // namespace

bool RunNormalisation() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& G = TargetTags;

  // 1: "0102" reads "0101".
  STEP("1");
  NameCodesToNounCodes();
  // 2: a plural genitive of an earlier word reads "g1".
  STEP("2");
  // (The tags are a long text of blanks: a search from one "g" to the next
  // finds it, or its absence, far sooner than the general search.)
  if (!G.bad() && G.str().find("g2") != std::string::npos) G = Replace(G, "g2", "g1");
  // 3: "minulla on" + "auto" + a verb: "minulla", "auto on".
  if (GATED(LastSourceMisses() || (ClassAbove(2) && CodesEnd("8801")), "3",
            CodesEndWith("8801") && WordClass > 2 && S(SourceTokenCount) != "?")) {
    for (const char* aux : {" on", " ovat", " oli"}) {
      if (Right(T(TI - 4), Len(aux)) == aux) {
        STEP("3a");
        T(TI - 4) = Replace(T(TI - 4), aux, "");
        T(TI - 2) = T(TI - 2) + aux;
      }
    }
  }
  // 4: "further" + a verb: the verb and "èdelleen".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && TI.value() > 2, "4", TI > 2 && WordClass == 3 && Tense == 0)) {
    if (RULE("4a", S(SI - 2) == "further" && T(TI - 2) == "edistää"_w)) {
      T(TI - 2) = T(TI) + " èdelleen"_w;
      TI = TI - 2;
      DropLastCode();
      WordClass = 8;
    }
  }
  // 5: "pitäisi" before a noun: "jos".
  if (GATED(ClassBelow(3) && TI.value() > 2, "5", TI > 2 && WordClass < 3)) {
    if (RULE("5a", T(TI - 2) == "pitäisi"_w)) {
      T(TI - 2) = "jos";
      SetCode(TI - 2, "88");
    }
  }
  // 6: a capitalised name before a capitalised word keeps its English form.
  if (GATED(SourceMisses(1) || SourceMisses(2) || (ClassBelow(3) && SI.value() > 2 && SourceSlotIs(1, " ") && SourceCapital(2)),
            "6", SI > 2 && S(SI + 1) == " " && WordClass < 3 && BeginsWithCapital(CasedSourceWord) &&
                    BeginsWithCapital(S(SI + 2)))) {
    if (RULE("6a", LCase(LookedUpForm) == LCase(CasedSourceWord))) {
      // A slot the first stage merged with an untranslated word before it
      // that holds characters held aside ("Koiraa@\0 Mi") keeps that word:
      // only the name's own part is set. (Other words before the name go, as
      // the pronoun in "Oletko Sinä Jackie" does.)
      // So does one merged with a number or a code of digits before it
      // ("8K Os" lost its "8K"), with a blank or a mark between them
      // ("8K/Os" lost it too).
      const std::string& slot = T(TI).get().str();
      const std::size_t form_size = LookedUpForm.str().size();
      const std::size_t name_at = slot.size() > form_size ? slot.size() - form_size : 0;
      std::size_t first_apart = 0;
      while (first_apart < slot.size() && cp1252::IsWordByte(static_cast<unsigned char>(slot[first_apart]))) ++first_apart;
      if (name_at > 0 && !cp1252::IsWordByte(static_cast<unsigned char>(slot[name_at - 1])) &&
          (slot.find(cp1252::kHeldOpen) != std::string::npos || slot.find_first_of("0123456789") < first_apart) &&
          LCase(Mid(T(TI), name_at + 1)) == LCase(LookedUpForm)) {
        T(TI) = Left(T(TI), Len(T(TI)) - Len(LookedUpForm)) + LookedUpForm;
      } else {
        T(TI) = LookedUpForm;
      }
    }
  }
  // 7: "sanantapa" without an article before it is the verb "sanoa".
  if (GATED(WordIs("sanantapa"), "7", T(TI) == "sanantapa" && SI > 2)) {
    if (RULE("7a", !LCaseIn(S(SI - 2), " a an the "))) {
      T(TI) = "sanoa";
      WordClass = 3;
      IngFormFlag = 1;
    }
  }
  // 8: "listen to" + a noun: "to" in a slot of its own before the noun.
  if (GATED(ClassBelow(3) && CodesEnd("03") && TextEnds(PreviousLookedUpForm, " to"), "8",
            CodesEndWith("03") && Right(PreviousLookedUpForm, 3) == " to" && WordClass < 3)) {
    TI = TI + 1;
    T(TI) = " ";
    TI = TI + 1;
    T(TI) = T(TI - 2);
    T(TI - 2) = "to";
    AppendCode("90");
  }
  // 9: "ja" before an article.
  if (GATED(SourceMisses(2) || WordIs("ja"), "9", T(TI) == "ja" && InList(S(SI + 2), " a an the "))) WordClass = 7;
  // 10: "lisää" as an adjective is a ready phrase.
  if (GATED(Misses(0) || (ClassIs(5) && WordIs("lisää"_w)), "10", T(TI) == "lisää"_w && WordClass == 5)) WordClass = 8;
  return kGoOn;
}

}  // namespace parlento::enfi02
