// Final stage: simple past verbs after a noun, two verbs in a row, a verb
// after "to", nouns after numerals, "molempi ... and", an object noun that
// ends the sentence, genitive joins, and a plural subject with its verb.
#include "core/word_marks.h"
#include "rules_en_fi/stage02/stage02.h"
#include "rules_en_fi/verb/verb.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.past"

namespace parlento::enfi02 {

bool RunPastVerbsAndNumerals() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;
  Text& G = TargetTags;

  // 1: "koira haukkui" for "the dog barked": the past stem, the noun absorbed.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && CodesEnd("01"), "1", CodesEndWith("01") && WordClass == 3 && Tense == 1 && !Contains(H, "95"))) {
    Conjugate(TI, 2, "");
    Tense = 0;
    SetCode(TI - 2, "88");
  }
  // 2a, 2b: two verbs before a noun or an adjective are absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("0303"), "2a", CodesEndWith("0303") && WordClass < 3)) MidSet(H, TI - 4, 4, "8888");
  if (GATED(ClassIs(5) && CodesEnd("0303"), "2b", CodesEndWith("0303") && WordClass == 5)) MidSet(H, TI - 4, 4, "8888");
  // 3: "to" + "ostaa": the verb takes the slot of "to".
  if (GATED(ClassIs(3) && CodesEnd("0390"), "3", CodesEndWith("0390") && WordClass == 3)) {
    if (RULE("3a", T(TI - 2) == "to")) {
      T(TI - 2) = T(TI);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 4: "kaksi" + "talo": "kaksi taloa" in the numeral's slot. A number
  // written in digits is no noun to count: "4, 5" keeps both.
  const std::string& word = T(TI).get().str();
  const bool written_in_digits = !word.empty() && word[0] >= '0' && word[0] <= '9';
  if (GATED(ClassBelow(3) && CodesEnd("05"), "4", CodesEndWith("05") && WordClass < 3 && !written_in_digits)) {
    if (RULE("4a", tag(TI - 2) == "Nu")) {
      Paradigm(1, T(TI));
      T(TI) = FormOf(T(TI), 7);
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropLastCode();
      SetTag(TI, "  ");
      if (RULE("4b", CodesEndWith("03"))) SetCode(TI - 2, "88");
    }
  }
  // 5: "both ... and": "molempi" becomes "sekä".
  if (GATED(SourceMisses(2) || (ClassBelow(3) && CodesEnd("05")), "5", CodesEndWith("05") && WordClass < 3 && S(SI + 2) == "and")) {
    if (RULE("5a", LCaseIs(T(TI - 2), "molempi"))) T(TI - 2) = "sekä"_w;
  }
  // 6: "näin talon" for "I saw the house": the last word after a verb is
  // an object.
  if (GATED(ClassBelow(3) && CodesEnd("03"), "6", CodesEndWith("03") && WordClass < 3 && SI + 1 >= SourceTokenCount)) {
    Paradigm(1, T(TI));
    T(TI) = FormOf(T(TI), 1 + PluralFlag);
    AppendCode("01");
    return kLeave;
  }
  // 7: "talo" + a genitive "katto": "talon katto".
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("01")), "7", CodesEndWith("01") && WordClass < 3 && gen(TI) > 0)) {
    Paradigm(1, T(TI - 2));
    Num k;
    k = 1;
    if (tag(TI - 2) == "pl") k = 2;
    T(TI - 2) = FormOf(T(TI - 2), k) + " " + T(TI);
    TI = TI - 2;
    gen(TI) = 1;
    DropLastCode();
  }
  // 8: "talon" + "katto": "talon katto"; a plural noun in the partitive.
  if (GATED(Misses(0) || (ClassBelow(3) && NumIs(ClauseClassSum, 0) && CodesEnd("01")), "8", CodesEndWith("01") && ClauseClassSum == 0 && WordClass < 3 && gen(TI) == 0)) {
    if (RULE("8a", tag(TI - 2) == "g1")) {
      Paradigm(1, T(TI));
      if (PluralFlag == 0) {
        FormTable(4) = "";
        FormCut = 0;
      }
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + FormOf(T(TI), 4);
      TI = TI - 2;
      gen(TI) = 0;
      SetTag(TI, "  ");
      DropLastCode();
    }
  }
  // 9: "Dogs bark": "koirat haukkuvat".
  if (GATED(ClassHistory.str() == "0103", "9", H == "0103")) {
    // (Guard: only a verb still in its dictionary form; one the verb phrase
    // already wrote stays: "Lapset pelaavat talon takana.", not "pelavät".)
    if (RULE("9a", Mid(G, 1, 2) == "pl" && Mid(G, 3, 2) != "pp" &&
                       (EndsWith(T(TI - 2), "a") || EndsWith(T(TI - 2), "\xE4")))) {
      Paradigm(1, T(TI - 4));
      Text ending;
      ending = "vät"_w;
      if (Right(T(TI - 2), 1) == "a") ending = "vat";
      T(TI - 4) = FormOf(T(TI - 4), 3);
      Paradigm(2, T(TI - 2));
      Num k;
      k = 1;
      if (Mid(G, 3, 2) == "pt") k = 2;
      // The present plural on the strong grade: "haukkuvat", not "haukuvat".
      if (k == 1) {
        T(TI - 2) = phrases::StrongStem(T(TI - 2), FormOf(T(TI - 2), 1)) + ending;
      } else {
        T(TI - 2) = FormOf(T(TI - 2), k) + ending;
      }
      MidSet(H, 1, 4, "8888");
    }
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
