// Sixth stage, twelfth block: a main verb a question held back is placed
// after its subject; nouns get "the" or a chosen article after "that",
// "but", "if", a verb or a "to be ...ing" phrase; genitive codes and tags
// settled; an earlier negation merged into "would not"; noun-verb-noun
// runs handed to the clause builder; "him", "his" and "he" agree with a
// female subject; "tapaa" as "meet"; a sentence's first verb finished.
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.held_verbs_articles"

namespace parlento::stage06 {
namespace {

// 14, 21, 22: "him", "his" and "he" for a female subject.
struct FemaleRow {
  core::RuleSite site;
  const char* male;
  const char* female;
  int where;  // 1: T(0) ends in it, 2: begins with it, 3: holds it
};
FemaleRow kFemale14[] = {{RULE_ROW("14"), " him", " her", 1}};
FemaleRow kFemale2122[] = {{RULE_ROW("21"), "his ", "her ", 2}, {RULE_ROW("22"), " he ", " she ", 3}};

void MakeFemale(FemaleRow& row) {
  const auto found = [&row]() -> Tri {
    return row.where == 1   ? EndsWith(Tr(0), row.male)
           : row.where == 2 ? BeginsWith(Tr(0), row.male)
                            : Contains(Tr(0), row.male);
  };
  if (core::FireGated(row.site, Misses(0) || TextIs(SubjectPossessive, "her"),
                      [&]() -> Tri { return found() && SubjectPossessive == "her"; })) {
    Tr(0) = Replace(Tr(0), row.male, row.female);
  }
}

// 16, 17: "tapaa" read as "way": the verb "meet".
void Meet() {
  Tr(0) = "meet";
  WordClass = 3;
  PluralFlag = 1;
}

// The article ChooseArticleForSlot gives the current slot, put in front.
bool WithChosenArticle() {
  Text article;
  ChooseArticleForSlot(TargetIndex, article);
  Tr(0) = article + " " + Tr(0);
  return AppendAndLeave("01");
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool HeldVerbsArticlesPronounsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num n;

  if (DeferredVerb.size() > 0) {
    // 1: "does" while a verb is held: absorbed.
    if (GATED(slots.Misses(0) || (TextIsNot(DeferredVerb, "") && (slots.WordHolds(" ") || slots.WordIn({"do", "does", "did"}))), "1", InList(Tr(0), " do does did ") && DeferredVerb != "")) return AppendAndLeave("88");
    // 2: "Missä" + "does" + "asema": "the station" + the held verb.
    if (Below(WordClass, 3) && GATED(ClassBelow(3) && TextIsNot(DeferredVerb, ""), "2", WordClass < 3 && DeferredVerb != "")) {
      Capitalise();
      PluralFlag = 0;
      Tr(0) = Tr(0) + " " + DeferredVerb;
      DeferredVerb = "";
      DeferredWord = "";
      return AppendAndLeave("88");
    }
  }
  if (Below(WordClass, 3)) {
    // 3: "että" + "talo": "that" + "the house" (or "a house").
    GATE(slots.SourceMisses(0) || ClassBelow(3))
    if (Holds(TI > 2 && WordClass < 3 && LookedUpForm == Sr(0)) && RULE("3", LCaseIn(Tr(-2), " that but if "))) {
      return WithChosenArticle();
    }
    // 4: "to be running" + a noun: "the".
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("")))
    if (Holds(TI > 2 && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("4", BeginsWith(Tr(-2), "to be ") && EndsWith(Tr(-2), "ing"))) {
      Tr(0) = "the " + Tr(0);
      return AppendAndLeave("01");
    }
    // 5: a verb + a genitive: "the".
    if (Given(CodesEndWith("03")) &&
        GATED(slots.Misses(0) || (PendingIs("") && CodesEnd("03") && ClassBelow(3)), "5", PendingWord == "" && CodesEndWith("03") && !CodesEndWith("0103") && WordClass < 3 && G(0) > 0)) {
      Capitalise();
      Tr(0) = "the " + Tr(0);
      return FinishTagged("01", "g1");
    }
    // 6: a verb + a noun in its dictionary form: its article.
    if (Given(CodesEndWith("03")) && GATED(SourceMisses(0) || PendingIs(""), "6", PendingWord == "" && CodesEndWith("03") && !CodesEndWith("0103") &&
                                                   WordClass < 3 && LookedUpForm == Sr(0))) {
      return WithChosenArticle();
    }
    // 7: noun, verb, modifier, genitive noun: the verb is absorbed.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("010305")))
    if (Holds(CodesEndWith("010305") && WordClass < 3 && G(0) > 0) && RULE("7", TagsFrom(-6, "    g1"))) {
      SetCodeR(-4, "88");
    }
    // 8: a modifier tagged as a genitive before a plain noun: untagged.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0) && RULE("8", tagR(-2) == "g1")) {
      SetTagR(-2, "  ");
    }
  }
  // 9: "from the carried out": "carried out by", a participle.
  if (Given(CodesEndWith("01")) && GATED(WordIs("from the carried out"), "9", CodesEndWith("01") && Tr(0) == "from the carried out")) {
    Tr(0) = "carried out by";
    return FinishTagged("03", "pp");
  }
  // The slot of the first negation word.
  n = WholeNegationPosition();
  if (n.value() > 0) {
    // 10: "is not" before a plain verb: absorbed by it.
    GATE(ClassIs(3) && NumIs(Tense, 0))
    if (Holds(n > 0 && WordClass == 3 && Tense == 0) && RULE("10", T(n) == "is not")) SetCode(n, "88");
    // 11: "ei" + "would go": "would not go".
    if (GATED(slots.WordBegins("would "), "11", n > 0 && BeginsWith(Tr(0), "would "))) {
      Tr(0) = Replace(Tr(0), "would ", "would not ");
      T(n) = "";
      SetCode(n, "88");
    }
  }
  // 12: noun, verb, noun, then a verb: the participle clause builder.
  if (Above(WordClass, 2) && Given(CodesEndWith("010301")) && RULE("12", CodesEndWith("010301") && WordClass > 2)) {
    if (ClauseBuilt()) return kLeave;
  }
  // 13: "to be ..." first in the sentence for a word in -n: a genitive modifier.
  if (GATED(slots.SourceMisses(0) || slots.WordBegins("to be "), "13", TI == 1 && BeginsWith(Tr(0), "to be ") && EndsWith(Sr(0), "n"))) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    WordClass = 5;
    G(0) = 1;
  }
  // 14: "saw him" for a female subject: "saw her".
  MakeFemale(kFemale14[0]);
  // 15: a plural possessive at the first slot: "his".
  if (GATED(TextIs(SubjectPossessive, "their"), "15", TI == 1 && SubjectPossessive == "their")) SubjectPossessive = "his";
  // 16: "hän tapaa": "meet".
  if (GATED(slots.SourceMisses(0) || (slots.WordIs("way") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && NumIs(PluralSubject, 0)))), "16", PreviousWordClass < 3 && PluralSubject == 0 && Tr(0) == "way" && Sr(0) == "tapaa")) Meet();
  // 17: "Tapaa" first in the sentence: "meet".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("way"), "17", TI == 1 && Tr(0) == "way" && Sr(0) == "tapaa")) Meet();
  // 18: a prepositional noun is no genitive.
  if (Above(TI, 2) && GATED(slots.Misses(-2) || NumAbove(G(-2).get(), 0), "18", G(-2) > 0 && tagR(-2) == "pr")) G(-2) = 0;
  // 19: a verb first in the sentence: finished.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(PluralFlag, 0) && NumIs(Tense, 0) && PendingIs(""), "19", TI == 1 && WordClass == 3 && PluralFlag == 0 && Tense == 0 && PendingWord == "")) {
    ClassHistory = "03";
    return kLeave;
  }
  // 20: a genitive word is a noun, or a numeral.
  if (GATED(NumAbove(G(0).get(), 0), "20", G(0) > 0)) {
    WordClass = 1;
    G(0) = 1;
    if (Holds(InSharedList(number_words_list, Tr(0), NumberWords))) WordClass = 5;
  }
  // 21, 22: "his" and "he" for a female subject.
  for (FemaleRow& row : kFemale2122) MakeFemale(row);
  // 23: a noun after an absorbed word.
  if (Below(WordClass, 3) && Given(CodesEndWith("88")) &&
      GATED(ClassBelow(3) && CodesEnd("88") && PendingIs(""), "23", WordClass < 3 && CodesEndWith("88") && PendingWord == "")) {
    if (Holds(G(0) > 0)) SetTagR(0, "g1");
    Capitalise();
    return AppendAndLeave("01");
  }
  // 24: "sanoo" + "Matti": "says".
  GATE(slots.SourceMisses(1) || ClassIs(3))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && LookedUpForm == TypedSourceWord && Sr(1) == " ") &&
      RULE("24", Tr(-1) != " " && BeginsWithCapital(Sr(2)))) {
    PluralFlag = 1;
    MakeSForm();
    return AppendAndLeave("03");
  }
  return kGoOn;
}
bool HeldVerbsArticlesPronouns() { return PARLENTO_RUN_BLOCK(HeldVerbsArticlesPronounsBody); }

}  // namespace parlento::stage06
