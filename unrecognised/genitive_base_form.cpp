// The genitive base-form look-up of the compound splitter: a first part in
// a genitive or linking form is looked up by the base form it comes from.
#include "core/rules.h"
#include "unrecognised/unknown_word.h"

#define PARLENTO_RULE_GROUP "unknown.genitive"

namespace parlento {

using namespace unknown;

// A genitive or linking form looked up by its base form: "ihmisen" as
// "ihminen", "kirjojen" as "kirja", "kaapin" as "kaappi".
void LookUpGenitiveBaseForm() {
  core::Tolerant tolerant;
  Text copy;
  // 1: "ihmisen" -- "ihminen".
  if (RULE("1", CurrentEnds("sen"))) LookUp(3, "nen");
  // 2: "kirjojen" -- "kirja", else "talojen" -- "talo".
  if (RULE("2", CurrentEnds("jen"))) {
    LookUp(4, "a");
    if (!Found()) LookUp(3);
  }
  // 3: "rakennuksen" -- "rakennus". When the -nen form was found already,
  // it stands unless this one is found instead.
  if (RULE("3", CurrentEnds("ksen"))) {
    const Num kept = WordHandled;
    if (kept > 0) TargetIndex = TargetIndex - 1;
    LookUp(4, "s");
    if (!Found() && kept > 0) {
      TargetIndex = TargetIndex + 1;
      WordHandled = kept;
    }
  }
  // 4: "ihmis" -- "ihminen".
  if (RULE("4", CurrentEnds("s") && !Found())) LookUp(1, "nen");
  // 5: "kaapin" -- "kaappi".
  if (RULE("5", CurrentEnds("in") && !Found())) {
    copy = CurrentWord;
    CurrentWord = DropLast(CurrentWord, 2);
    CurrentWord = CurrentWord + Right(CurrentWord, 1) + "i";
    LookUp(0);
    CurrentWord = copy;
  }
}

}  // namespace parlento
