// The Finnish aspect adverbs "jo", "yhä", "myös", "taas", "nyt" and
// "jälleen" put in their English place in the verb phrase: an adverb one or
// two words ahead joins the pending words in front of the current word
// ("hän tulee jo": "already" before the verb) and is taken out of the
// sentence; a "still" after a written verb goes inside that verb ("is
// going" and "still" give "is still going").
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.aspect-adverbs"

namespace parlento {

using namespace stage10sub;

namespace {

constexpr const char* kAdverbs = " jo yh\xE4 my\xF6s taas nyt j\xE4lleen ";

// The adverbs and the English words they add to the pending words.
struct AdverbRow {
  const char* finnish;
  const char* english;
};
constexpr AdverbRow kAdverbWords[] = {
    {"jo", " already"}, {"nyt", " now"},    {"yh\xE4", " still"},
    {"my\xF6s", " also"}, {"taas", " again"}, {"j\xE4lleen", " again"},
};

// "still" put into the verb phrase in slot TI + k ("works" gives "still
// works", "is going" gives "is still going"); true when it was put there.
bool FoldStillInto(int k) {
  Num p;
  Text w;
  p = InStr(Tr(k), " ");
  if (Holds(Left(Tr(k), 3) == "to ")) p = 0;
  if (Holds(p == 0)) {
    Tr(k) = "still " + Tr(k);
    return true;
  }
  w = Left(Tr(k), p);
  if (Holds(InStr(" is am are was were ", " " + w) > 0)) {
    Tr(k) = Replace(Tr(k), w, w + "still ");
    return true;
  }
  return false;
}

}  // namespace

void PlaceAspectAdverbs(Num& done) {
  const SlotBounds slots;
  core::Tolerant tolerant;
  Num& SI = SourceIndex;
  Num k;
  Text near, far;

  // 1: "is" after a plural subject is "are".
  if (GATED(PendingIs("is"), "1", PendingWord == "is" && PluralSubject > 0 && PreviousWordClass < 3)) {
    PendingWord = "are";
  }
  // 2-5: "tulee jo": the adverb one or two words ahead joins the pending
  // words and leaves the sentence; the farther one wins.
  // A slot past the end of the arrays holds no adverb: its read fails and
  // the word stays empty.
  k = 0;
  near = Sr(2);
  far = Sr(4);
  if (RULE("3", InList(near, kAdverbs) && SI + 2 <= SourceTokenCount)) k = 2;
  if (RULE("4", InList(far, kAdverbs) && SI + 4 <= SourceTokenCount)) k = 4;
  if (Holds(k > 0)) {
    for (const AdverbRow& r : kAdverbWords) {
      if (Holds(Sr(k.Int()) == r.finnish)) PendingWord = PendingWord + r.english;
    }
    if (Holds(k == 4)) Sr(4) = Sr(2);
    SI = SI + 2;
  }
  // 6: "works" and "still": "still works"; "is going" and "still": "is still going".
  if (GATED(slots.Misses(0) || (CodesEnd("03") && slots.WordIs("still")), "6", CodesEndWith("03") && Tr(0) == "still")) {
    if (FoldStillInto(-2)) {
      TargetIndex = TargetIndex - 2;
      done = 1;
      return;
    }
  }
  // 7: "reads the book" and "still": "still reads the book".
  if (GATED(slots.Misses(0) || (CodesEnd("0301") && slots.WordIs("still")), "7", CodesEndWith("0301") && Tr(0) == "still")) {
    if (FoldStillInto(-4)) {
      TargetIndex = TargetIndex - 2;
      done = 1;
      return;
    }
  }
}

}  // namespace parlento
