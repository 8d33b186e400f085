// Nouns and phrases coordinated with "ja" and "tai": a noun before the
// conjunction takes " and" or " or" and the conjunction is passed over, the
// noun after it joins the slot before, and two prepositional phrases with
// the same preposition on both sides merge into one ("talossa ja
// autossa": "in the house and car").
#include "rules_fi_en/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi-en.stage03.coordination"

namespace parlento::stage03 {
namespace {

// 2 and 3: the noun before "ja" or "tai".
// The Finnish conjunction after the noun, and what is appended to the noun.
WordPairRow kConjunctionRows[] = {
    {RULE_ROW("2"), "ja", " and"},
    {RULE_ROW("3"), "tai", " or"},
};

}  // namespace

PARLENTO_BLOCK_TWICE
void AppendConjunctionToNounBody() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num& done = WordDoneFlag;
  Text conjunction;
  Num blank;

  // 1: "Helsingin asunnot": a plural after a capitalised word is made
  // plural once here.
  GATE(Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && TI > 3 && WordClass < 3 && G(0) > 0 && PluralFlag > 0) &&
      RULE("1", BeginsWithCapital(Tr(-2)))) {
    MakeSForm();
    PluralFlag = 0;
  }
  // 2 and 3: "talo ja": "house and", the "ja" passed over.
  if (Below(WordClass, 3)) {
    for (WordPairRow& r : kConjunctionRows) {
      if (!core::Fire(r.site, Sr(2) == r.word && WordClass < 3)) continue;
      if (PluralFlag > 0) MakeSForm();
      if (PendingWord != "") Tr(0) = PendingWord + " " + Tr(0);
      if (G(0) > 0) SetTagR(0, "g1");
      Tr(0) = Tr(0) + r.becomes;
      SI = SI + 2;
      AppendCode("01");
      done = 1;
      return;
    }
  }
  // 4: "house and" + "car": one slot "house and car", no code yet.
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("01"), "4", CodesEndWith("01") && PendingWord == "" && WordClass < 3)) {
    conjunction = "";
    if (EndsWith(Tr(-2), " or")) conjunction = "or";
    if (EndsWith(Tr(-2), " and")) conjunction = "and";
    if (conjunction != "") {
      MergeIntoPrevious();
      DropCodes();
      G(0) = G(2);
      G(2) = 0;
    }
  }
  // 5: "in the house" "and" "in the car": "in the house and in the car"
  // as one finished phrase.
  if (!GATED(ClassIs(9) && CodesEnd("0188"), "5", CodesEndWith("0188") && WordClass == 9)) return;
  blank = InText(Tr(0), " ");
  if (!(InList(Tr(-2), " and or ") && blank > 0 && InList(Left(Tr(0), blank), PrepositionList))) return;
  Tr(-4) = Tr(-4) + " " + Tr(-2);
  TI = TI - 2;
  DropCodes();
  Tr(0) = Tr(2);
  if (!(Left(Tr(-2), blank) == Left(Tr(0), blank))) return;
  FinishPrepositionalNoun(done);
  ApplySourceCapitalisation();
  MergeIntoPrevious();
  done = 1;
}
void AppendConjunctionToNoun() { return PARLENTO_RUN_BLOCK(AppendConjunctionToNounBody); }

}  // namespace parlento::stage03
