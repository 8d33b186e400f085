// The participle clause builder, second stretch: simple-past participles
// between two nouns, the separator guards (the current word and the two
// before it must stand with single blanks between them), -neita plurals,
// "to be" phrases, and joins of a number or a name with the next word.
#include "english/participle_clause.h"

#include "core/text_head.h"

#define PARLENTO_RULE_GROUP "fi-en.participle-clause"

namespace parlento::participle {
namespace {
Num& TI = TargetIndex;
Num& SI = SourceIndex;

// The verb's slot opens with the subject its ending named ("we drank"):
// the noun after it is its object, never a subject the clause moves.
bool VerbHoldsItsSubject(const Text& verb) {
  return InList(FirstWordOf(verb), " i we you ").is_true();
}
}  // namespace

bool SecondRules(Num& done) {
  // 63: "kylään saapui mies" glossed "to the village", "arrived", "man";
  // not where the verb holds its subject ("Aamulla joimme kahvia." In the
  // morning we drank coffee).
  if (!VerbHoldsItsSubject(Tk(2)) && RULE("63", Tail("0103") && Tags(4, "prpt"))) {
    Cap();
    Text article;
    ParticipleCalls().choose_article_for_slot(TargetIndex, article);
    Tk(4) = T(TI) + " " + Tk(2) + " " + Tk(4);
    Finish(4, done, Comma::kNone, 6);
    return true;
  }
  // 64: "taloa korjannut mies" -- "man which repaired the house".
  if (Head(Tail("0103"))) {
    if (RULE("64", Tags(4, "  pp"))) {
      Cap();
      Text w;
      w = " which ";
      if (Left(Tk(2), 3) == "is ") w = " ";
      Tk(4) = T(TI) + w + Tk(2) + " the " + Tk(4);
      Finish(4, done);
      return true;
    }
  }
  if (Tail("0103") && TagsNot(4, "pr")) {
    if (RULE("65a", Left(Tk(2), 4) == "has ")) return true;
    if (RULE("65b", Left(Tk(2), 5) == "have ")) return true;
  }
  // 66, 67: a separator other than one blank ends the list.
  if (RULE("66", T(TI - 1) != " ")) return true;
  if (RULE("67", T(TI - 3) != " ")) return true;
  if (RULE("68", PreviousPendingWord != "" && WordClass == 5)) return true;
  // 69: the genitive noun before the current word is absorbed.
  if (RULE("69", Tail("0301") && Tags(4, "ppg1"))) {
    SetCode(TI - 2, "88");
    return true;
  }
  if (RULE("70a", Tail("0103") && Left(Tk(2), 4) == "has " && Left(Tk(2), 9) != "has been ")) return true;
  if (RULE("70b", Tail("0103") && Left(Tk(2), 4) == "had " && Left(Tk(2), 9) != "had been ")) return true;
  if (RULE("70c", Tail("0103") && Left(Tk(2), 5) == "have " && Left(Tk(2), 10) != "have been ")) return true;
  // 71: "kirjoittaneita miehiä" -- "men which wrote ...".
  if (RULE("71", Tail("0103") && Tags(4, "  pp") && PluralFlag > 0 &&
                     InList(Right(S(SI - 2), 5), " neita neitä "_cp))) {
    Cap();
    Tk(4) = T(TI) + " which " + Tk(2) + " " + Tk(4);
    Finish(4, done);
    return true;
  }
  // 72: "to be" before a genitive noun.
  if (Tail("0188") && WordClass < 3 && gen(TI) > 0 && S(SI + 1) != " ") {
    if (RULE("72", Tags(4, "pr") && Left(Tk(2), 6) == "to be " && Right(S(SI - 2), 1) == "n")) {
      Cap();
      Tk(2) = Replace(Tk(2), "to be ", "");
      Tk(4) = T(TI) + " " + Tk(2) + " " + Tk(4);
      Finish(4, done);
      return true;
    }
  }
  if (RULE("73", Right(Tk(2), 3) == "ing")) return true;
  if (Tail("010305")) {
    if (RULE("74a", Tags(6, "    "))) return true;
    if (RULE("74b", Tags(6, "  g1"))) return true;
    if (RULE("75", Right(Tk(4), 3) == "ing")) return true;
  }
  // 76: a prepositional noun, a simple past and an adjective.
  if (Tail("010305")) {
    if (RULE("76", Tags(6, "prpt  "))) {
      Cap();
      Tk(6) = Tk(2) + T(TI - 1) + T(TI) + " " + Tk(4) + " " + Tk(6);
      Finish(6, done);
      return true;
    }
  }
  if (RULE("77", CodesAre("019503") && Left(TargetTags, 2) == "  " && WordClass < 3 && PluralFlag > 0)) return true;
  // 78 to 80: runs at the start of the sentence.
  if (Tail("019503")) {
    if (RULE("78", Tags(6, "pr  pp"))) {
      Cap();
      Tk(6) = T(TI) + " " + Tk(4) + " " + Tk(2) + " " + Tk(6);
      Finish(6, done, Comma::kIfBlank, 4);
      return true;
    }
  }
  if (CodesAre("010305")) {
    if (RULE("79", Tags(6, "  pp  "))) {
      Cap();
      Tk(6) = "the " + Tk(2) + T(TI - 1) + T(TI) + " which " + Tk(4) + " the " + Tk(6);
      Finish(6, done, Comma::kIfBlank, 4);
      return true;
    }
    if (RULE("80", Tags(6, "prpt"))) {
      Cap();
      Tk(6) = Tk(2) + T(TI - 1) + T(TI) + " " + Tk(4) + " " + Tk(6);
      Finish(6, done, Comma::kNone, 4);
      return true;
    }
  }
  // 81: "0 astetta" -- the number and the next noun in one slot.
  if (RULE("81", Tail("0103") && CharIn(Left(T(TI), 1), "0123456789") && Left(T(TI), 1) != "" &&
                     S(SI + 1) == " ")) {
    LookUpNext();
    if (WordHandled > 0 && WordClass > 2) {
      WordHandled = 0;
      TI = TI - 1;
    }
    if (WordHandled > 0) {
      T(TI - 1) = T(TI - 1) + " " + T(TI);
      TI = TI - 1;
      SI = SI + 2;
    }
  }
  // 82: "to be" before a perfect.
  if (RULE("82", CodesAre("0103") && Tags(4, "prpr") && LCaseIs(Left(Tk(4), 6), "to be ") && PreviousTense == 2)) {
    Cap();
    Tk(4) = T(TI) + " " + Tk(2) + " the " + Tk(4);
    Finish(4, done, Comma::kAlways);
    return true;
  }
  if (RULE("83", Tail("0103") && PendingWord != "" && WordClass < 3)) return true;
  if (Tail("0103")) {
    if (RULE("84", S(SI - 1) != " " || S(SI - 3) != " ")) return true;
  }
  if (RULE("85", Left(Tk(2), 6) == "would ")) return true;
  if (RULE("86", gen(TI) > 0 && S(SI + 1) == " ")) return true;
  // 87: "is waited" -- "is expected".
  if (RULE("87.1", Tk(2) == "is waited")) {
    Tk(2) = "is expected";
    if (PluralFlag > 0) Tk(2) = Replace(Tk(2), "is ", "are ");
  }
  if (RULE("87.2", Tk(2) == "are waited")) Tk(2) = "are expected";
  // 88: "Pekka Puupää" untranslated -- both words in one slot.
  if (S(SI + 1) == " " && CapFirst(T(TI)) && CapFirst(S(SI + 2))) {
    if (RULE("88", LCase(T(TI)) == LCase(S(SI)))) {
      LookUpNext();
      if (WordHandled > 0) {
        Cap();
        T(TI - 1) = T(TI - 1) + " " + T(TI);
        TI = TI - 1;
        SI = SI + 2;
      }
    }
  }
  if (Tail("0103") && WordClass < 3 && gen(TI) == 0) {
    if (RULE("89", Tags(2, "pt"))) return true;
  }
  if (RULE("90", Tail("0103") && PendingWord == "as")) return true;
  // 91: the verb before an adjective is absorbed.
  if (Tail("010305")) {
    if (RULE("91", Tags(6, "  pp  ") && WordClass < 3)) {
      SetCode(TI - 4, "88");
      return true;
    }
  }
  // 92: a verb slot ending in " by" is a past participle.
  if (RULE("92", Right(Tk(2), 3) == " by")) SetTag(TI - 2, "pp");
  if (RULE("93", Tail("0103") && Mid(TargetTags, TI - 2, 1) != "p")) return true;
  return false;
}

}  // namespace parlento::participle
