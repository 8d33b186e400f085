// The third section of the handler of unrecognised words: a compound read
// as a known first part and a known rest. The first part may be rebuilt
// from a genitive or a linking form, and a common first part takes the
// English of the prefix table ("vasta" gives "counter"). The shortest first
// part with a known rest wins; failing that, the rest behind the longest
// known first part is tried once more with the full analysis.
#include "core/rules.h"
#include "unrecognised/unknown_word.h"

#define PARLENTO_RULE_GROUP "unknown.prefix"

namespace parlento::unknown {

namespace {

// The prefix table's gloss of a first part, "" when it is no entry; the
// column found goes to `position`.
Text PrefixGloss(const Text& part, Num& position) {
  position = AlignedPosition(CompoundPrefixes(), part);
  if (position > 0) return AlignedGloss(CompoundPrefixGlosses(), position);
  return "";
}

// 4.1: the first i letters, also rebuilt from an inflected first part.
bool FindFirstPart(const Text& word, int i) {
  Text f;
  f = Left(word, i);
  CurrentWord = f;
  if (LookUp(0)) return true;
  struct Rebuild {
    const char* tail;
    int keep_less;  // letters of f not kept
    const char* ending;
  };
  // "kaupan" -> "kauppa": the last letter dropped, the third-last doubled.
  if (EndsWith(f, "n").is_true()) {
    CurrentWord = Left(word, i - 2) + Mid(word, i - 2, 2);
    LookUp(0);
    CurrentWord = f;
    if (Found()) return true;
  }
  static constexpr Rebuild kRebuilds[] = {
      {"nnan", 3, "ta"},  // "rakennnan" -> "rakenta"
      {"sten", 4, "nen"},  // "ihmisten" -> "ihminen"
      {"don", 3, "to"},    // "kohdon" -> "kohto"
      {"mis", 1, "nen"},   // "asumis" -> "asuminen"
  };
  for (const Rebuild& r : kRebuilds) {
    if (!EndsWith(f, r.tail).is_true()) continue;
    CurrentWord = Left(word, i - r.keep_less) + r.ending;
    LookUp(0);
    CurrentWord = f;
    if (Found()) return true;
  }
  return false;
}

// 4.4: function words at the head of the rest's English: "in the house"
// gives "in the" pending. True when the word was finished.
bool MoveFunctionWords() {
  Num& TI = TargetIndex;
  Text g;
  g = T(TI);
  WorkPosition = InStr(g, " ");
  // 4.4.1: "to be a member" -- "to be the", the first part, "member".
  if (RULE("4.4.1", BeginsWith(g, "to be ") && WordClass == 9)) {
    PendingWord = "to be";
    g = Mid(g, 7);
    g = WithoutLeadingArticles(g);
    T(TI - 1) = "to be the " + T(TI - 1) + " " + g;
    TI = TI - 1;
    return true;
  }
  // 4.4.2: "his house" -- "his" pending.
  if (RULE("4.4.2", InStr(" my your our their his her its ", " " + Left(g, WorkPosition)) > 0)) {
    PendingWord = Left(g, WorkPosition - 1);
    g = Mid(g, WorkPosition + 1);
  }
  if (RULE("4.4.3", BeginsWith(g, "to be ") && WordClass == 9)) WorkPosition = 6;
  // 4.4.4: "in the house" -- "in the" pending.
  if (RULE("4.4.4",
           PendingWord == "to be" || InStr(PrepositionList, " " + Left(g, WorkPosition)) > 0)) {
    PendingWord = Left(g, WorkPosition - 1);
    g = Mid(g, WorkPosition + 1);
    SecondBlankPosition = InStr(g, " ");
    if (SecondBlankPosition > 0) {
      if (InStr(" a an the my your our their his her its as with ",
                " " + Left(g, SecondBlankPosition)) > 0) {
        PendingWord = PendingWord + " " + Left(g, SecondBlankPosition - 1);
        g = Mid(g, SecondBlankPosition + 1);
      }
    }
  }
  T(TI) = g;
  return false;
}

// 4: the first-part pass over division points 3 .. n - 3.
bool FirstPartPass(const Text& word) {
  Num& TI = TargetIndex;
  LastFirstPartLength = 0;
  ScratchText = "";
  CurrentWord = word;
  const int n = static_cast<int>(word.size());
  for (int i = 3; i <= n - 3; ++i) {
    LoopIndex = i;
    if (!FindFirstPart(word, i)) continue;
    // 4.2: the first part's English; "voi" is butter here, not "can".
    LastFirstPartLength = i;
    if ((T(TI) == "can" && Left(word, i) == "voi").is_true()) T(TI) = "butter";
    Num column;
    Text gloss;
    gloss = PrefixGloss(Left(word, i), column);
    if (RULE("4.2", column > 0)) T(TI) = gloss;
    // 4.3: the rest, without a leading "lais".
    Text r;
    r = Mid(word, i + 1);
    if (InList(Left(r, 4), " lais läis "_w).is_true()) r = Mid(r, 5);
    CurrentWord = r;
    LookUp(0);
    if (RULE("4.3", Found() && (WordClass == 3 || WordClass == 8))) GiveUp();
    if (Found() && Contains(T(TI), " ").is_true()) {
      if (MoveFunctionWords()) return true;
    }
    // 4.5: "kirjankansi" -- the rest without its linking "n".
    if (!Found() && BeginsWith(r, "n").is_true() && CharIn(Mid(r, 2, 1), "aeiouyäö"_w).is_true() &&
        Len(r) > 1) {
      ScratchText = r;
      CurrentWord = Mid(r, 2);
      if (RULE("4.5", FullTry())) {
        Join();
        gen(TI) = gen(TI + 1);
        return true;
      }
      CurrentWord = r;
    }
    // 4.6: "rautatieasema" -- "railway station".
    if (RULE("4.6", Found())) {
      if ((T(TI) == "you drive").is_true()) {
        T(TI) = "time";
        PluralFlag = 1;
        WordClass = 1;
      }
      if (PendingWord != "") {
        T(TI - 1) = PendingWord + " " + T(TI - 1);
        PendingWord = "";
      }
      Join();
      return true;
    }
    // 4.7: no known rest: the first part's slot is given back.
    ScratchText = T(TI);
    TI = TI - 1;
  }
  return false;
}

// 5: the rest behind the longest first part, through the full analysis.
bool RestBehindLongestPart(const Text& word) {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  CurrentWord = word;
  DictionaryHeadword = S(SI);
  ScratchPosition = 0;
  if (LastFirstPartLength > 0) {
    CurrentWord = DropFirst(S(SI), LastFirstPartLength);
    Num column;
    Text gloss;
    gloss = PrefixGloss(Left(S(SI), LastFirstPartLength), column);
    if (column > 0) {
      ScratchText = gloss;
      ScratchPosition = InStr(column + 1, CompoundPrefixGlosses(), " ");
    }
  }
  if (ScratchText == "" || LastFirstPartLength == 0) return false;
  LookUp(0);
  if (Found() && WordClass == 3) GiveUp();
  // 5.4: "työajan" -- "work time".
  if (RULE("5.4", CurrentWord == "ajan" && !Found())) {
    NewSlot("time");
    WordClass = 1;
    WordHandled = 1;
  }
  if (!Found() && Contains(CurrentWord, "-").is_true()) HyphenCompound();
  if (!Found()) Analyse();
  if (!Found()) return false;
  // 5.6: "vastaiskussa" -- "in the counter attack".
  STEP("5.6");
  Text g;
  g = T(TI);
  if (Contains(g, " ").is_true()) {
    ScratchPosition = InStr(g, " ");
    if (InStr(" my your our their his her its also to of from for in on at ",
              " " + Left(g, ScratchPosition)) > 0) {
      ScratchWord = Trim(Left(g, ScratchPosition));
      g = Mid(g, ScratchPosition + 1);
      if (PendingWord != "") {
        PendingWord = PendingWord + " " + ScratchWord;
      } else {
        PendingWord = ScratchWord;
      }
      g = WithoutLeadingArticles(g);
    }
  }
  if (PendingWord != "" && InList(PendingWord, PrepositionList).is_true()) {
    PendingWord = PendingWord + " the";
  }
  if (PendingWord != "") {
    T(TI) = PendingWord + " " + ScratchText + " " + g;
    WordClass = 9;
  } else {
    T(TI) = ScratchText + " " + g;
  }
  return true;
}

}  // namespace

bool PrefixSplit() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // 1: the split state.
  SourceLetter = UCase(Mid(ModeString, 8, 1));
  SplitRemainder = CurrentWord;
  SavedWord = "";
  FirstPartLength = 0;
  CompoundGloss = "";
  SplitStop = false;
  CompoundTargetIndex = TI + 1;
  SplitWord = CurrentWord;
  PendingWord = "";
  CurrentWord = LCase(S(SI));
  Text word;
  word = CurrentWord;
  // 2: "Jyväskyläiläisopiskelija" -- the name part as typed and the rest.
  ScratchPosition = InStr(word, "ilais");
  if (ScratchPosition == 0) ScratchPosition = InStr(word, "iläis"_w);
  if (ScratchPosition > 0) {
    CurrentWord = Right(word, Len(word) - (ScratchPosition + 4));
    if (RULE("2", FullTry())) {
      T(TI) = Left(S(SI), ScratchPosition - 1) + " " + T(TI);
      return true;
    }
    CurrentWord = word;
  }
  Yield();
  if (FirstPartPass(word)) return true;
  if (RestBehindLongestPart(word)) return true;
  // 6: on to the split passes.
  STEP("6");
  WordHandled = 0;
  CurrentWord = SplitWord;
  return false;
}

}  // namespace parlento::unknown
