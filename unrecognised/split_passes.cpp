// The last section of the handler of unrecognised words: a compound read as
// a chain of known parts from the left, one part a pass ("vasta-aine" +
// "sekoitus"), the English of all parts in one slot. A word that stays
// unrecognised is written as its bare stem with the preposition of its case
// ending, or copied as typed and listed.
#include "core/rules.h"
#include "unrecognised/unknown_word.h"

#define PARLENTO_RULE_GROUP "unknown.passes"

namespace parlento::unknown {

namespace {

enum class PassEnd { kReturn, kTakePart, kNextPass, kFallBacks, kLinkingRetry };

bool FirstPass() { return (CompoundGloss == "").is_true(); }

// 3: the rest after an accepted first part; true when the compound is done.
bool RestCheck(int i) {
  Num& TI = TargetIndex;
  FirstPartLength = i;
  FirstPartGloss = T(TI);
  TI = TI - 1;
  CurrentWord = DropFirst(SplitRemainder, i);
  SavedWord = CurrentWord;
  LookUp(0);
  if (RULE("3.3", Found() && WordClass == 3)) GiveUp();
  // 3.4: a ready phrase "in the air" -- "in" pending, "air".
  if (RULE("3.4", Found() && WordClass == 9)) {
    Num p;
    p = InStr(T(TI), " ");
    if (p > 0) {
      if (InStr(PrepositionList, " " + Left(T(TI), p)) > 0) {
        PendingWord = Left(T(TI), p - 1);
        T(TI) = Mid(T(TI), p + 1);
        if (BeginsWith(T(TI), "the ").is_true()) T(TI) = Mid(T(TI), 5);
      }
    }
  }
  if (!Found()) {
    Analyse();
    // 3.5: an elative read as a verb: the noun without "ta" is preferred.
    if (RULE("3.5a", (EndsWith(CurrentWord, "sta") || EndsWith(CurrentWord, "stä"_w)) && Found() &&
                         WordClass == 3)) {
      const Num kept = WordHandled;
      LookUp(2);
      if (Found()) {
        T(TI - 1) = T(TI);
        TI = TI - 1;
      } else {
        WordHandled = kept;  // the analysis's word stands
      }
    }
    if (EndsWith(SavedWord, "miehen").is_true() && Found()) PluralFlag = 0;
    // 3.5: "työajan" analysed as "i drive" -- "time".
    if (RULE("3.5b", Found() && T(TI) == "drive" &&
                         (LCaseIs(PendingWord, "i") || LCaseIs(PendingWord, "you")))) {
      if ((LCaseIs(PendingWord, "i")).is_true()) {
        gen(TI) = 1;
      } else {
        PluralFlag = 1;
      }
      T(TI) = "time";
      WordClass = 1;
      PendingWord = "";
    }
  }
  // 3.6: "rautatieasema" -- " rail road station".
  if (RULE("3.6", Found())) {
    if (BeginsWith(T(TI), "to be ").is_true()) {
      T(TI) = Mid(T(TI), 7);
      CompoundGloss = "to be " + CompoundGloss;
    }
    T(TI) = CompoundGloss + " " + FirstPartGloss + " " + T(TI);
    return true;
  }
  CurrentWord = SavedWord;
  return false;
}

// 2 and 3 for every split position of one pass; true when the handler ends.
bool SplitPositions(bool& gave_up) {
  Num& TI = TargetIndex;
  gave_up = false;
  const bool first = FirstPass();
  const int last = static_cast<int>(SplitLength.value());
  for (int i = 2; i <= last; ++i) {
    LoopIndex = i;
    WordHandled = 0;
    CurrentWord = Left(SplitRemainder, i);
    if (first) {
      // 2.2: "vastaisku" -- the prefix table gives "counter".
      WordHandled = AlignedPosition(CompoundPrefixes(), CurrentWord);
      if (RULE("2.2", Found())) {
        const Num column = WordHandled;
        NewSlot(AlignedGloss(CompoundPrefixGlosses(), column));
        WordClass = 2;
      }
      if (!Found() && CurrentEndsIn(5, " elais eläis "_w)) {
        if (!LookUp(4)) LookUp(5, "i");
      }
    }
    if (!Found()) LookUp(0);
    // 2.4: the first part's class.
    if (Found()) {
      if (RULE("2.4a", !first && WordClass > 2 && WordClass != 5)) GiveUp();
    }
    if (Found() && first && i + 3 >= last) {
      // 2.4: "talossa" -- a known word and a case ending: no compound.
      STEP("2.4b");
      GiveUp();
      gave_up = true;
      return true;
    }
    if (Found() && WordClass == 9) GiveUp();
    if (Found() && WordClass == 3) GiveUp();
    // 2.5: genitive and linking forms: "ihmis", "kirjojen", "kohdon".
    if (!Found() && (CurrentEnds("n") || CurrentEnds("s"))) {
      UnknownCalls().genitive_base_form();
      if (!Found()) {
        ScratchText = "";
        if (CurrentEnds("non")) ScratchText = "to";
        if (CurrentEnds("nön"_w)) ScratchText = "tö"_w;
        if (CurrentEnds("nan")) ScratchText = "to";
        if (ScratchText != "") LookUp(3, ScratchText);
      }
    }
    // 2.6: a later part "manure" ends the handler.
    if (!first && Found()) {
      if (RULE("2.6", T(TI) == "manure")) {
        GiveUp();
        gave_up = true;
        return true;
      }
      if (WordClass == 3) GiveUp();
    }
    // 2.7: "tammi-" -- a first part typed with its hyphen.
    if (RULE("2.7", !Found() && Right(CurrentWord, 1) == "-")) {
      NewSlot(Left(S(SourceIndex), i));
      WordHandled = 1;
      WordClass = 1;
    }
    if (Found() && RestCheck(i)) return true;
  }
  return false;
}

// 5: the last accepted candidate becomes a part; true when the handler ends.
bool TakePart() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  if ((FirstPartGloss == "daddy").is_true()) FirstPartGloss = " ";
  if ((FirstPartGloss == "i drive").is_true()) FirstPartGloss = "time";
  CompoundGloss = CompoundGloss + " " + FirstPartGloss;
  CurrentWord = DropFirst(CurrentWord, FirstPartLength);
  SplitRemainder = CurrentWord;
  // 5.4: "vuosisadanvaihteen vuoden" -- "... year", genitive.
  if (RULE("5.4", CurrentWord == "vuoden")) {
    NewSlot(Trim(CompoundGloss) + " year");
    gen(TI) = 1;
    WordClass = 1;
    WordHandled = 1;
    return true;
  }
  // 5.5: "Kokkolan" -- a capitalised name in the genitive.
  if (RULE("5.5", CurrentWord == "lan" && BeginsWithCapital(S(SI)))) {
    NewSlot(DropLast(S(SI), 1));
    gen(TI) = 1;
    WordClass = 2;
    WordHandled = 1;
    return true;
  }
  LookUp(0);
  const bool looked_up = Found();
  if (Found() && WordClass == 3) GiveUp();
  if (!looked_up) {
    Analyse();
    if (Found() && WordClass == 3) GiveUp();
    // 5.6: "keuhkosyövän" -- the analysed last part "syöpä" is "cancer".
    if (Found()) {
      Num column;
      column = AlignedPosition(CompoundTailWords, LookedUpForm);
      if (RULE("5.6", column > 0)) T(TI) = AlignedGloss(CompoundTailGlosses, column);
    }
  }
  if (RULE("5.7", Found() && LookedUpForm == "henkinen")) T(TI) = "person";
  CurrentWord = SplitRemainder;
  // 5.8: the parts' English in one slot.
  if (RULE("5.8", Found())) {
    if ((LookedUpForm == "jättää"_w).is_true()) {
      T(TI) = "giant";
      WordClass = 1;
      PendingWord = "";
      Tense = 0;
      if ((CurrentWord == "jätin"_w).is_true()) gen(TI) = 1;
    }
    CompoundGloss = CompoundGloss + " " + T(TI);
    TI = CompoundTargetIndex;
    T(TI) = CompoundGloss;
    if (WordClass == 0) WordClass = 1;
    SplitRemainder = "";
    CurrentWord = "";
  }
  // 5.9: nothing left to split.
  return (Len(CurrentWord) < 3).is_true();
}

// 4: a later pass that accepted no part. Returns kReturn, kTakePart or
// kFallBacks.
PassEnd LaterPassWithoutPart(bool& gave_up) {
  Num& TI = TargetIndex;
  gave_up = false;
  if (SavedWord != "") CurrentWord = SavedWord;
  // 4.2: linking letters "in" or "n" before the rest.
  CutCount = 0;
  if (BeginsWith(CurrentWord, "n").is_true()) CutCount = 1;
  if (BeginsWith(CurrentWord, "in").is_true()) CutCount = 2;
  if (CutCount > 0) {
    CurrentWord = DropFirst(CurrentWord, CutCount);
    LookUp(0);
    if (Found() && WordClass == 3) GiveUp();
    Yield();
    if (!Found()) Analyse();
    if (RULE("4.2", Found())) {
      T(TI) = CompoundGloss + " " + T(TI);
      return PassEnd::kReturn;
    }
  }
  // 4.3: the whole remainder as the last part.
  if (RULE("4.3a", SplitRemainder == "lan")) {
    PendingWord = "";
    gave_up = true;
    return PassEnd::kReturn;
  }
  CurrentWord = SplitRemainder;
  if (!LookUp(0)) Analyse();
  if (!Found()) return PassEnd::kFallBacks;
  if (RULE("4.3b", WordClass == 3)) {
    PendingWord = "";
    GiveUp();
    gave_up = true;
    return PassEnd::kReturn;
  }
  FirstPartGloss = T(TI);
  TI = TI - 1;
  SplitStop = true;
  return PassEnd::kTakePart;
}

// 6: the fall-backs: the bare stem with its case's preposition, or the word
// as typed, listed as unrecognised.
void FallBacks() {
  Num& SI = SourceIndex;
  CurrentWord = LCase(S(SI));
  Num p;
  p = AlignedPosition(CaseEndingList, Right(CurrentWord, 3));
  // 6.1: "Zorblaxissa" -- "zorblax" with "in" pending.
  if (RULE("6.1", p > 0)) {
    PendingWord = AlignedGloss(PrepositionList, p);
    CurrentWord = DropLast(CurrentWord, 3);
    if (CurrentEnds("i")) CurrentWord = DropLast(CurrentWord, 1);
    WordHandled = 1;
    WordClass = 2;
    NewSlot(CurrentWord);
    return;
  }
  // 6.2: "Zorblax" -- copied as typed and listed.
  STEP("6.2");
  WordHandled = 1;
  NewSlot(S(SI));
  WordClass = 2;
  ListUnknownWord();
}

}  // namespace

void SplitPasses() {
  // Every pass takes at least two letters off the remainder; the bound only
  // guards against a remainder that an analysis left unchanged.
  for (int pass = 0; pass < 100; ++pass) {
    // 1: a pass over the remainder.
    FirstPartGloss = "";
    SplitLength = Len(CurrentWord);
    const bool first = FirstPass();
    bool gave_up = false;
    if (SplitPositions(gave_up)) return;
    PassEnd end;
    if (FirstPartGloss != "") {
      end = PassEnd::kTakePart;
    } else if (first) {
      end = PassEnd::kFallBacks;
    } else {
      end = LaterPassWithoutPart(gave_up);
    }
    if (end == PassEnd::kReturn) return;
    if (end == PassEnd::kTakePart) {
      if (TakePart()) return;
      if (SplitStop) end = PassEnd::kFallBacks;
    }
    if (end == PassEnd::kFallBacks) {
      FallBacks();
      return;
    }
  }
  FallBacks();
}

}  // namespace parlento::unknown
