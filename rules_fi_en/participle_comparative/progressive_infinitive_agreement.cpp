// Progressives, infinitives and agreement: a plural verb after a noun
// becomes "are ...ing" with its aspect adverbs ("lapset leikkivät jo":
// "the children are already playing"), a plain verb after a genitive, a
// modal or another verb takes "to", verbs in -vat/-vät make the possessive
// "their", "is" agrees with a plural subject, "perhaps" is put around the
// noun, "resident" goes from nouns for residents, and a bare noun between a
// verb and a ready phrase takes its article.
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.progressive"

namespace parlento::stage10sub {
namespace {

// 36 and 37: a verb in -vat/-vät in tense t; the past is built first for 37.
struct ThirdPluralRow {
  core::RuleSite site;
  int tense;
  bool past;
};
ThirdPluralRow kThirdPlurals[] = {
    {RULE_ROW("36"), 0, false},
    {RULE_ROW("37"), 1, true},
};

}  // namespace

void DropResidentWord() {
  if (Holds(EndsWith(Tr(-2), " resident"))) Tr(-2) = Replace(Tr(-2), " resident", "");
  if (Holds(!BeginsWith(Sr(-2), "asu") && EndsWith(Tr(-2), " residents"))) Tr(-2) = Replace(Tr(-2), " residents", "");
}

PARLENTO_BLOCK_TWICE
bool ProgressiveInfinitiveAgreementBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num slot;
  Num n;
  Text w;
  Text art;

  GATE(Unreadable() || ClassIs(3)) {
    // 28: a modal is never plural.
    if (GATED(slots.WordIn({"can", "must", "could", "would", "should"}), "28",
              WordClass == 3 && InList(Tr(0), " can must could would should "))) {
      PluralFlag = 0;
    }
    GATE(CodesEnd("01") && PendingIs("") && ClassIs(3) && NumIs(Tense, 0)) {
      // 29: "talon omistajat saa": a verb in -aa after a genitive is not plural.
      GATE(ClassIs(3) && NumAbove(PluralFlag, 0) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("01"))
      if (Holds(CodesEndWith("01") && PendingWord == "" && WordClass == 3 && PluralFlag > 0 && Tense == 0) &&
          RULE("29", EndsInOneOf(Sr(0), " aa \xE4\xE4 ", 2) && G(-2) > 0)) {
        PluralFlag = 0;
      }
      // 30: "lapset leikkivät jo": "are already playing".
      if (GATED(ClassIs(3) && NumAbove(PluralFlag, 0) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("01"), "30", CodesEndWith("01") && PendingWord == "" && WordClass == 3 && PluralFlag > 0 && Tense == 0)) {
        PendingWord = "is";
        GATE(NumAbove(PluralSubject, 0))
        if (Holds(PluralSubject > 0)) PendingWord = "are";
        IngFormFlag = 1;
        MakeIngForm();
        PlaceAspectAdverbs(Done());
        AppendCode("03");
        Tr(0) = PendingWord + " " + Tr(0);
        return Finish();
      }
    }
    // 31: the same after an absorbed word: "is ...ing", "are ...ing".
    if (GATED(CodesEnd("88") && PendingIs("") && NumIs(Tense, 0), "31",
              CodesEndWith("88") && PendingWord == "" && WordClass == 3 && PluralFlag > 0 && Tense == 0)) {
      w = "is ";
      GATE(NumAbove(PluralSubject, 0))
      if (Holds(PluralSubject > 0)) w = "are ";
      IngFormFlag = 1;
      MakeIngForm();
      PlaceAspectAdverbs(Done());
      AppendCode("03");
      Tr(0) = w + Tr(0);
      return Finish();
    }
    // 32: "Matin täytyy mennä": a plain verb after a "'s" phrase takes "to".
    if ((Unreadable() || (PastFirst() && NumIs(Tense, 0) && NumIs(PluralFlag, 0))) &&
        Holds(TokenUninflected() && WordClass == 3 && TI > 2 && Tense == 0 && PluralFlag == 0) &&
        RULE("32", Contains(Tr(-2), "'s"))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndFinish("03");
    }
    GATE(PastFirst() && PendingIs("")) {
      // 33: a plural verb after a comma takes its -s form.
      GATE(ClassIs(3) && NumAbove(PluralFlag, 0) && PendingIs(""))
      if (Holds(TI > 2 && WordClass == 3 && PluralFlag > 0 && PendingWord == "") && RULE("33", Trim(Tr(-1)) == ",")) {
        MakeSForm();
        return AppendAndFinish("03");
      }
      // 34: "can be" and a verb: "can be done".
      GATE(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""))
      if (Holds(TI > 2 && WordClass == 3 && Tense == 0 && PluralFlag == 0 && PendingWord == "") &&
          RULE("34", Tr(-2) == "can be")) {
        Tense = 2;
        MakePastForm();
        return AppendAndFinish("03");
      }
    }
  }
  // 35: a capitalised genitive after a verb and an absorbed word: the genitive is the noun.
  if ((slots.Misses(0) || (CodesEnd("0388") && ClassBelow(3))) && Holds(CodesEndWith("0388") && WordClass < 3) &&
      RULE("35", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
    SetCodeR(-4, "88");
    SetCodeR(-2, "01");
  }
  // 36 and 37: "he asuvat", "he asuivat": a finished verb, "their".
  GATE(ClassIs(3)) {
    for (ThirdPluralRow& r : kThirdPlurals) {
      if (core::FireGated(r.site, NumIs(Tense, r.tense), [&] {
            return EndsInOneOf(TypedSourceWord, " vat v\xE4t ", 3) && WordClass == 3 && Tense == r.tense;
          })) {
        if (r.past) MakePastForm();
        AppendCode("03");
        SubjectPossessive = "their";
        return Finish();
      }
    }
  }
  // 38: "on ehkä talo": "perhaps the house is". The word is left to stage 10
  // in the emptied slot of "perhaps", so that slot's code goes: the chain
  // end gives it its code again (one code per word).
  if (GATED(slots.Misses(0) || (CodesEnd("9588") && ClassBelow(3) && PendingIs("")), "38",
            CodesEndWith("9588") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    n = 0;
    if (Holds(Tr(-2) == "perhaps" && LowerIs(Tr(-4), "is"))) n = 1;
    if (Holds(n > 0)) {
      Tr(-4) = "perhaps the " + Tr(0) + " is";
      Tr(-2) = "";
      SetCodeR(-4, "88");
      TI = TI - 2;
      DropLastCode();
      return kLeave;
    }
  }
  // 39: a plain verb after "Matin auto's ...": that slot is a noun again.
  if ((Unreadable() || (ClassIs(3) && PastFirst())) && Holds(TI > 2 && WordClass == 3 && TypedSourceWord == LookedUpForm) &&
      RULE("39", Contains(Tr(-2), "'s "))) {
    SetCodeR(-2, "01");
    G(-2) = 0;
    SetTagR(-2, "  ");
  }
  // 40: a plain verb after an absorbed word is finished.
  if (GATED(Unreadable() || (CodesEnd("88") && ClassIs(3) && NumIs(Tense, 0) && NumIs(IngFormFlag, 0)), "40",
            CodesEndWith("88") && TokenUninflected() && WordClass == 3 && Tense == 0 && IngFormFlag == 0)) {
    return AppendAndFinish("03");
  }
  // 41: a noun after a prepositional noun and a comma is finished.
  if ((slots.Misses(0) || (CodesEnd("01") && PendingIs("") && PreviousPending())) &&
      Holds(CodesEndWith("01") && PendingWord == "" && G(0) == 0 && PreviousPendingWord != "") &&
      RULE("41", !SingleBlank(Sr(-1)))) {
    return CapitaliseAppendFinish("01");
  }
  // 42: a participle without an auxiliary before a noun is a modifier.
  if (GATED(CodesEnd("01") && NumIs(PreviousWordClass, 3) && NumIs(PreviousTense, 3), "42",
            CodesEndWith("01") && PreviousWordClass == 3 && PreviousTense == 3)) {
    SetCodeR(-2, "05");
  }
  // 43: "talossa ja autossa": "in the house and car" in one slot.
  if (GATED(CodesEnd("0188") && Pending() && ClassBelow(3), "43",
            CodesEndWith("0188") && PendingWord != "" && WordClass < 3)) {
    n = Len(PendingWord) + 1;
    if (Holds(LCase(Left(Tr(-4), n)) == PendingWord + " " && Tr(-2) == "and")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " and " + Tr(0);
      TI = TI - 4;
      DropLastCode();
      return Finish();
    }
  }
  // 44: "is ..." after a plural subject: "are ...".
  if (GATED(slots.WordBegins("is ") && (slots.Misses(0) || (PreviousWordClass.value() < 3 && PluralSubject.value() > 0)), "44",
            BeginsWith(Tr(0), "is ") && PreviousWordClass < 3 && PluralSubject > 0)) {
    Tr(0) = Replace(Tr(0), "is ", "are ");
  }
  // 45: a plain verb after "he can": finished.
  if (GATED(Unreadable() || (ClassIs(3) && PastFirst()), "45", TokenUninflected() && WordClass == 3 && TI > 2)) {
    w = "";
    n = InText(Tr(-2), " ");
    if (Holds(n > 0)) w = Mid(Tr(-2), n + 1);
    if (Holds(w != "" && InList(w, " can must could would should "))) return AppendAndFinish("03");
  }
  // 46: "helsinkiläinen asukas": " resident" goes.
  if (GATED(PastFirst() && ClassBelow(3), "46", TI > 2 && WordClass < 3)) DropResidentWord();
  // 47: a plural verb after punctuation takes its -s form.
  if ((slots.Misses(0) || (PastFirst() && ClassIs(3) && PendingIs("") && NumIs(Tense, 0))) &&
      Holds(TI > 2 && WordClass == 3 && PluralFlag > 0 && PendingWord == "" && Tense == 0) &&
      RULE("47", !SingleBlank(Tr(-1)))) {
    MakeSForm();
    return AppendAndFinish("03");
  }
  // 48: a capitalised uninflected name: "his", not "its".
  if (GATED(Unreadable() || SubjectPossessive.str() == "its", "48",
            BeginsWithCapital(Sr(0)) && LCaseIs(Sr(0), LookedUpForm) && SubjectPossessive == "its")) {
    SubjectPossessive = "his";
  }
  // 49: a ready phrase after a verb and a bare noun: the noun takes its article.
  if (GATED(CodesEnd("0301") && ClassIs(8), "49", CodesEndWith("0301") && WordClass == 8)) {
    if (Holds(!Contains(Tr(-4), " ") && !Contains(Tr(-2), " ") && G(-2) > 0)) Tr(-2) = "the " + Tr(-2);
    GATE(slots.Misses(-4) || slots.Misses(-2) || NumIs(PluralSubject, 0))
    if (Holds(!Contains(Tr(-4), " ") && !Contains(Tr(-2), " ") && G(-2) == 0 && PluralSubject == 0)) {
      slot = TI - 2;
      ChooseArticleForSlot(slot, art);
      Tr(-2) = art + " " + Tr(-2);
    }
  }
  // 50: a plural noun with a pending word after a genitive: the genitive is absorbed.
  if (CodesEnd("0301") && ClassBelow(3) && Pending() &&
      Holds(CodesEndWith("0301") && WordClass < 3 && PendingWord != "" && PluralFlag > 0) &&
      RULE("50", !Contains(Tr(-2), " and ") && PluralSubject == 0 && G(-2) > 0)) {
    SetCodeR(-2, "88");
  }
  // 51: "to be ..." after a verb and a genitive: finished.
  if ((slots.Misses(0) || (CodesEnd("0301") && slots.WordBegins("to be "))) &&
      Holds(CodesEndWith("0301") && BeginsWith(Tr(0), "to be ")) && RULE("51", G(-2) > 0)) {
    return AppendAndFinish("88");
  }
  return kGoOn;
}
bool ProgressiveInfinitiveAgreement() { return PARLENTO_RUN_BLOCK(ProgressiveInfinitiveAgreementBody); }

}  // namespace parlento::stage10sub
