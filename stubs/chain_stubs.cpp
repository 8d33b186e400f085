// Stand-ins for the later rule stages and the procedures they call.
#include "core/text_sentence.h"
#include "engine/procedures.h"

namespace parlento {

// The chain's third stage passes the word on to the chain end.
PARLENTO_STUB void ApplyFiEnRulesStage03() { ApplyFiEnChainEnd(); }
PARLENTO_STUB void BuildParticipleClause(Num&) {}

// The verbs of appearance: "näyttää hyvältä" glossed "show" and "from
// good" gives "look good"; "vaikuttaa olevan" glossed "impact on" gives
// "seem". Nothing is finished, no code appended, no index moved.
PARLENTO_STUB void TranslateAppearanceVerbs() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  if (BeginsWith(T(TI), "to have ") && TI > 2) {
    if (T(TI - 2) == "impact") T(TI - 2) = "look";
    if (T(TI - 2) == "impacts") T(TI - 2) = "looks";
  }
  if (T(TI) == "impact on" && InList(Right(S(SI + 2), 3), " van vän "_cp)) T(TI) = "seem";
  if (T(TI) == "impact on" && InList(Right(S(SI + 2), 4), " neen ")) T(TI) = "appear";
  if (T(TI) == "affect" && InList(Right(S(SI + 2), 3), " van vän "_cp)) T(TI) = "seem";
  if (EndsWith(ClassHistory, "03") && InList(Right(S(SI), 3), " lta ltä "_cp) &&
      (PendingWord == "from" || BeginsWith(T(TI), "from ")) && TI > 2) {
    T(TI) = Replace(T(TI), "from ", "");
    static const char* const kVerbs[][2] = {
        {"feel", "feel"},          {"felt", "felt"},       {"show", "look"},
        {"shows", "looks"},        {"showed", "looked"},   {"is showing", "is looking"},
        {"impact", "appear"},      {"impacts", "appears"}, {"impacted", "appeared"},
    };
    for (const auto& v : kVerbs) {
      if (T(TI - 2) == v[0]) {
        T(TI - 2) = v[1];
        PendingWord = "";
      }
    }
  }
}


}  // namespace parlento
