// The participle clause builder, relative clauses and agreement: "which
// has", "which have", "which had", genitive "'s" and " of " phrases, " by"
// phrases, guards on negations and tags, and the merges of the remaining
// noun-verb-noun runs.
#include "english/participle_clause.h"
#include "english/place_nouns.h"
#include "core/word_marks.h"

#define PARLENTO_RULE_GROUP "fi-en.participle-clause"

namespace parlento::participle {
namespace {
Num& TI = TargetIndex;
Num& SI = SourceIndex;

// The slot holds a preposition of place and a demonstrative, the noun of
// the place in the slot after it: "in this", "on that".
bool PlaceOpenedByDemonstrative(const Text& slot) {
  if (slot.bad()) return false;
  const std::string& w = slot.str();
  const std::size_t blank = w.find(' ');
  if (blank == std::string::npos || w.find(' ', blank + 1) != std::string::npos) return false;
  return InList(Text(w.substr(0, blank)), " in on at ").is_true() &&
         InList(Text(w.substr(blank + 1)), " this that these those ").is_true();
}

// Rules 56 and 57: the run before the current word merged into its first
// slot, the current word moved behind it, after a comma; the caller goes on
// with it. A backslash word the split left in the separator before the
// word stays there, after the comma ("x unn\x00\\7 talo" lost "\\7").
void MergeRunKeepWord(int back, int codes, const Text& phrase, int first) {
  Text word;
  word = T(TI);
  const Text before = JoiningBlank(T(TI - 1));
  T(TI - first) = phrase;
  TI = TI - back;
  T(TI) = word;
  ClassHistory = Left(ClassHistory, Len(ClassHistory) - codes) + "88";
  BlankTags(6);
  T(TI - 1) = (before == " ").is_true() ? Text(", ") : "," + before;
}
}  // namespace

bool RelativeRules(Num& done) {
  // 31: "talon rakentaneen miehen" -- "which has built", the word copied.
  if (Tail("010301") && Left(Tk(4), 8) == "to have ") {
    if (RULE("31", Tags(6, "prppg1"))) {
      Text w;
      w = "which has ";
      if (!(PluralSubject == 0)) w = "which have ";
      Tk(4) = Replace(Tk(4), "to have ", w);
      Tk(6) = Tk(2) + T(TI - 1) + T(TI) + " " + Tk(4) + " " + Tk(6);
      if (S(SI + 1) == " ") S(SI + 1) = ", ";
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 6) + "88";
      BlankTags(6);
      Text x;
      x = T(TI);
      TI = Len(ClassHistory) + 1;
      T(TI) = x;
      done = 1;
      return true;
    }
  }
  // 32: "miehen kirjoittama kirja" -- "man's book written by".
  if (Head(Tail("010301"))) {
    if (RULE("32", Tags(2, "g1") && Right(Tk(4), 3) == " by")) {
      if (PluralFlag == 0) Tk(2) = Tk(2) + "'s";
      if (PluralFlag > 0) {
        Cap();
        Tk(2) = Tk(2) + "'";
      }
      Tk(6) = Tk(2) + T(TI - 1) + T(TI) + " " + Tk(4) + " the " + Tk(6);
      Finish(6, done, Comma::kIfBlank);
      return true;
    }
  }
  // 33: auxiliary, participle and adjective before a noun.
  if (Head(Tail("01950305"))) {
    if (RULE("33", Tags(8, "    pp") && Right(S(SI - 2), 3) != "sti")) {
      CapIfPlural();
      if (Tk(6) == "have" && PluralFlag == 0) Tk(6) = "has";
      Tk(8) = Tk(2) + " " + T(TI) + " which " + Tk(6) + " " + Tk(4) + " " + Tk(8);
      Finish(8, done);
      return true;
    }
  }
  // 34: an " of " phrase in a sentence of five words.
  if (Head(CodesAre("01950301"))) {
    if (RULE("34", Left(TargetTags, 8) == "g1  ppg1")) {
      Cap();
      Tk(8) = T(TI) + " of " + Tk(2) + " " + Tk(6) + " " + Tk(4) + " the " + Tk(8);
      Finish(8, done);
      return true;
    }
  }
  // 35: "taloansa" -- the verb before it is absorbed.
  if (RULE("35", Tail("0103") && InList(Right(CasedSourceWord, 3), " nsa nsä "_cp))) {
    SetCode(TI - 2, "88");
    return true;
  }
  if (Tail("0103") && Tags(4, "g1  ")) {
    if (RULE("36", Right(Tk(2), 3) == " by")) SetTag(TI - 2, "pp");
  }
  // 37: "been" -- "which had been the ...".
  if (Tail("0103") && WordClass < 3 && Tags(4, "prpp")) {
    if (RULE("37", Tk(2) == "been")) {
      Cap();
      Tk(4) = T(TI) + " which had " + Tk(2) + " the " + LCase(Tk(4));
      Finish(4, done);
      return true;
    }
  }
  // 38: "miehen kirjoittama kirja" -- "book written by the man,".
  if (RULE("38", Tail("0103") && WordClass < 3 && Tags(4, "g1pp") && Right(Tk(2), 3) == " by")) {
    Cap();
    Tk(4) = T(TI) + " " + Tk(2) + " the " + LCase(Tk(4));
    Finish(4, done, Comma::kIfBlank);
    return true;
  }
  // 39: a genitive and a participle -- "the X which has ... the Y".
  if (RULE("39", Tail("0103") && WordClass < 3 && Tags(4, "g1pp"))) {
    Text w;
    w = " which has ";
    if ((Left(Tk(2), 4) == "has " || Left(Tk(2), 5) == "have ").is_true()) w = " which ";
    Cap();
    Tk(4) = "the " + T(TI) + w + Tk(2) + " the " + LCase(Tk(4));
    Finish(4, done);
    return true;
  }
  if (RULE("40", Tail("0103") && WordClass < 3 && Tags(4, "  pp") && Right(Tk(2), 3) == " by")) {
    Cap();
    Tk(4) = T(TI) + " " + Tk(2) + " the " + LCase(Tk(4));
    Finish(4, done);
    return true;
  }
  // 41: a numeral absorbed earlier gets its adjective code back.
  if (Tail("880103")) {
    if (RULE("41", Tags(6, "Nu"))) SetCode(TI - 6, "05");
  }
  // 42: negations: no clause.
  if (RULE("42a", Left(Tk(2), 2) != "ha" && Contains(Tk(2), " not "))) return true;
  if (RULE("42b", Left(Tk(4), 2) != "ha" && Contains(Tk(4), " not "))) return true;
  if (RULE("42c", Left(Tk(2), 2) != "ha" && Right(Tk(2), 4) == " not")) return true;
  if (RULE("42d", Left(Tk(4), 2) != "ha" && Right(Tk(4), 4) == " not")) return true;
  if (TI > 6) {
    if (Left(Tk(6), 2) != "ha" && Tail("01950301")) {
      if (RULE("42e", Contains(Tk(6), "not"))) return true;
    }
  }
  if (RULE("43a", Tail("0103") && Tags(4, "g1") && Right(Tk(2), 3) != " by")) return true;
  if (RULE("43b", Tail("0103") && Tags(4, "    "))) return true;
  if (Tail("0103")) {
    if (RULE("43c", Left(Tk(2), 3) == "to ")) return true;
  }
  if (Tail("010301")) {
    if (RULE("44a", TagsNot(2, "  "))) return true;
    if (RULE("44b", Left(Tk(4), 3) == "to ")) return true;
  }
  // 45: "kolme kylään saapunutta miestä" -- "men arrived to the village".
  if (RULE("45", Tail("050103") && WordClass < 3 && Tags(4, "prpp"))) {
    if (Tags(6, "Nu")) PluralFlag = 1;
    Cap();
    T(TI) = Replace(T(TI), "the ", "");
    Tk(4) = T(TI) + " " + Tk(2) + " " + LCase(Tk(4));
    Finish(4, done);
    return true;
  }
  // 46: noun, auxiliary, participle, noun: the current word is dropped.
  if (Tail("01950301")) {
    if (RULE("46", Tags(4, "pp  "))) {
      if (Tk(6) == "has" && PluralSubject > 0) Tk(6) = "have";
      Cap();
      Tk(8) = Tk(2) + " which " + Tk(6) + " " + Tk(4) + " the " + LCase(Tk(8));
      Finish(8, done);
      return true;
    }
  }
  // 47: a sentence opening with a prepositional noun and a participle.
  if (Head(CodesAre("010301"))) {
    if (RULE("47", Tags(6, "pr  "))) {
      Cap();
      // (A place of the house takes no "the": "lives next door".)
      Tk(6) = Tk(2) + " " + T(TI) + " " + Tk(4) + (IsHousePlace(LCase(Tk(6))).is_true() ? " " : " the ") + LCase(Tk(6));
      Finish(6, done);
      return true;
    }
  }
  if (RULE("48a", S(SI + 1) == "- " || T(TI) == "and")) return true;
  if (RULE("48b", Tail("0103") && WordClass > 2)) return true;
  if (RULE("48c", Tail("010301") && PreviousPendingWord != "")) return true;
  if (RULE("48d", Tail("01950301") && Tags(2, "g1"))) return true;
  if (RULE("48e", Tail("019503") && gen(TI) > 0)) {
    SetCode(TI - 2, "88");
    return true;
  }
  if (Tail("019503")) {
    if (RULE("49a", Tags(6, "  "))) return true;
  }
  if (Tail("01950301")) {
    if (RULE("49b", Tags(8, "  "))) return true;
  }
  if (RULE("49c", Tail("01950301") && gen(TI) > 0)) {
    SetCode(TI - 4, "88");
    return true;
  }
  if (Tail("010301")) {
    if (RULE("49d", Left(Tk(4), 4) == "was ")) return true;
  }
  if (Tail("0103")) {
    if (RULE("49e", Tags(4, "g1"))) return true;
  }
  if (Tail("010301")) {
    if (RULE("50a", Left(Tk(4), 5) == "were ")) return true;
    if (RULE("50b", Tags(4, "  "))) return true;
  }
  // 51: a participle ending in " by" between single blanks.
  if (Tail("0103")) {
    if (RULE("51.1", T(TI - 3) != " " || T(TI - 1) != " ")) return true;
    if (RULE("51.2", Contains(Tk(4), "'s "))) return true;
    if (RULE("51.3", Right(Tk(2), 3) == " by")) {
      Cap();
      Tk(4) = T(TI) + " " + Tk(2) + " the " + Tk(4);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      BlankTags(6);
      return true;
    }
  }
  if (Tail("019503")) {
    if (RULE("52a", Tags(6, "g1"))) return true;
  }
  if (Tail("01950301")) {
    if (RULE("52b", Tags(8, "g1"))) return true;
  }
  if (Tail("019503")) {
    if (RULE("52c", InList(Tk(4), " was were ") && TagsNot(6, "pr"))) return true;
  }
  if (Tail("019503") && Right(Tk(4), 5) == " been") {
    if (RULE("52d", TagsNot(6, "pr"))) return true;
  }
  if (RULE("53", Tail("010301") && Left(Tk(4), 8) == "to have ")) Tk(4) = Replace(Tk(4), "to have ", "");
  if (RULE("54", Tail("0103") && PluralFlag == 0 && Left(Tk(2), 4) == "are ")) Tk(2) = Replace(Tk(2), "are ", "is ");
  // 55: a participle ending in " been".
  if (RULE("55", Tail("019503") && Right(Tk(4), 5) == " been" && PendingWord == "" && WordClass < 3 &&
                     gen(TI) == 0)) {
    Cap();
    Tk(6) = T(TI) + " " + Tk(4) + " " + Tk(2) + " " + Tk(6);
    Finish(6, done);
    return true;
  }
  // 56, 57: the run merged, the current word behind it.
  if (RULE("56", Tail("01950301"))) {
    Cap();
    MergeRunKeepWord(6, 8, Tk(2) + " which " + Tk(6) + " " + Tk(4) + " the " + Tk(8), 8);
    return true;
  }
  // (A backslash word the split left between two of them stays in the
  //  phrase: "x unn\\7 Talo on" lost "\\7".)
  if (RULE("57", Tail("010301"))) {
    Cap();
    MergeRunKeepWord(4, 6, Tk(2) + JoiningBlank(Tk(5)) + Tk(4) + JoiningBlank(Tk(3)) + Tk(6), 6);
    return true;
  }
  // 58: auxiliary and participle before a noun, with agreement.
  if (RULE("58", Head(Tail("019503")))) {
    Cap();
    if (Tk(4) == "have" && PluralFlag == 0) Tk(4) = "has";
    if (Tk(4) == "has" && PluralFlag > 0) Tk(4) = "have";
    Tk(6) = T(TI) + " " + Tk(4) + " " + Tk(2) + " the " + Tk(6);
    Finish(6, done, Comma::kAlways);
    return true;
  }
  // 59: "kylään saapunut mies" -- "man arrived to the village,".
  if (Tail("0103")) {
    if (RULE("59", Tags(4, "prpp"))) {
      Text w;
      w = " ";
      if (Left(Tk(2), 8) == "to have ") {
        w = " which ";
        Tk(2) = Replace(Tk(2), "to have ", "");
      }
      // 59a: a place said with a demonstrative stands in two slots ("in
      //      this", "shop"): it goes whole after the verb. "Tässä kaupassa
      //      puhutaan englantia." -- "English is spoken in this shop." (was
      //      "In this English is spoken shop.").
      if (TI > 6 && RULE("59a", Tri(PlaceOpenedByDemonstrative(Tk(6).get())))) {
        Tk(4) = Tk(6) + " " + Tk(4);
        Tk(6) = "";
      }
      Cap();
      Tk(4) = T(TI) + w + Tk(2) + " " + Tk(4);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      BlankTags(6);
      S(SI + 1) = ", ";
      done = 1;
      return true;
    }
  }
  if (Tail("010305")) {
    if (RULE("60", Tags(6, "prpp"))) {
      Cap();
      Tk(6) = Tk(2) + " " + T(TI) + " " + Tk(4) + " " + Tk(6);
      Finish(6, done);
      return true;
    }
  }
  // 61: a form with "to have" absorbed earlier.
  if (RULE("61", Tail("030188") && WordClass < 3 && gen(TI) > 0 && Left(Tk(2), 8) == "to have ")) {
    Tk(2) = Replace(Tk(2), "to have ", "");
    Text w;
    w = " which has ";
    if (!(PluralFlag == 0)) w = " which have ";
    Cap();
    if (Tk(4) == "have" && PluralFlag == 0) Tk(4) = "has";
    Tk(4) = T(TI) + w + Tk(2) + " the " + Tk(4);
    Finish(4, done, Comma::kAlways);
    return true;
  }
  // 62: auxiliary, participle and adjective, the fall-back of rule 33.
  if (Head(Tail("01950305"))) {
    if (RULE("62", Right(S(SI - 2), 3) != "sti")) {
      Cap();
      Tk(8) = Tk(2) + " " + T(TI) + " " + Tk(6) + " " + Tk(4) + " " + Tk(8);
      Finish(8, done, Comma::kAlways);
      return true;
    }
  }
  return false;
}

}  // namespace parlento::participle
