// The ninth stage of the Finnish-to-English chain, run for every word that
// the eighth stage did not finish: the target word is trimmed, words of
// simple classes are finished at once, then the rule runs follow in order;
// the first rule that leaves ends the stage, and a word that no rule left
// goes on to the tenth stage.
#include "rules_fi_en/stage09/stage09.h"

#include "english/genitive_phrases.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.shortcuts"

namespace parlento {

namespace stage09 {

Num NegationAt() {
  if (H.bad()) return Num::Bad();
  const std::string& h = H.str();
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) {
    if (h[i] == '7' && h[i + 1] == '8') return static_cast<long long>(i + 1);
  }
  return 0;
}

Text ReplaceFirst(const Text& x, const Text& find, const Text& repl) {
  Num at;
  at = InStr(x, find);
  if (!Holds(at > 0)) return x;
  return Left(x, at - 1) + repl + Mid(x, at + Len(find));
}

void PerfectAuxiliaries(SlotRef<Text> x) {
  if (Holds(Contains(x, " is "))) x = Replace(x, " is ", " has ");
  if (Holds(Contains(x, " are "))) x = Replace(x, " are ", " have ");
  if (Holds(Contains(x, " am "))) x = Replace(x, " am ", " have ");
}

PARLENTO_BLOCK_TWICE
bool ShortcutsBody() {
  // 1a: a complete word after the genitive of the person it names: the
  //     genitive gives way ("Hän istui minun vieressäni." -- "He sat next
  //     to me", not "my next to me").
  if (Is(WordClass, 9) && GATED(ClassIs(9) && CodesEnd("98"), "1a", WordClass == 9 && CodesEndWith("98") && Tri((TI > 2).is_true() && !T(TI - 2).get().bad() && !T(TI).get().bad() && NamesOwnersPerson(T(TI - 2).get().str(), T(TI).get().str())))) {
    T(TI - 2) = T(TI);
    TI = TI - 2;
    DropCodes(1);
    return Close("88");
  }
  // 1: a word already complete ("Hyvää päivää" given "Good day").
  if (Is(WordClass, 9) && GATED(ClassIs(9), "1", WordClass == 9)) return Close("88");
  // 2: a negation ("ei").
  if (Is(WordClass, 78) && GATED(ClassIs(78), "2", WordClass == 78)) return Close("78");
  // 3: a prepositional phrase ("talon takana" given "behind the house").
  if (Is(WordClass, 81) && GATED(ClassIs(81), "3", WordClass == 81)) return Close("88");
  // 4: a singular plain noun ("talo").
  if (Is(WordClass, 1) && RULE("4", WordClass == 1 && PluralFlag == 0 && PendingWord == "" && G(TI) == 0)) {
    return Close("01");
  }
  if (Is(WordClass, 3)) {
    // 5: a simple past ("tuli" gives "came"; "kun tuli" gives "when came"),
    // tagged as a simple past.
    if (RULE("5", WordClass == 3 && Tense == 1 && G(TI) == 0)) {
      MakePastForm();
      AppendCode("03");
      SetTag(TI, "pt");
      GATE(!PendingIs(""))
      if (Holds(PendingWord != "")) T(TI) = PendingWord + " " + T(TI);
      return kLeave;
    }
    // 6: a bare participle ("tehty" gives "done").
    if (RULE("6", WordClass == 3 && Tense == 3 && PendingWord == "" && G(TI) == 0)) {
      MakePastForm();
      AppendCode("03");
      SetTag(TI, "pp");
      return kLeave;
    }
  }
  // 7 to 9: a slot that begins with an article ("a house", "the house").
  if (GATED(WordBegins("a "), "7", BeginsWith(T(TI), "a "))) return Close("01");
  if (GATED(WordBegins("an "), "8", BeginsWith(T(TI), "an "))) return Close("01");
  if (GATED(WordBegins("the "), "9", BeginsWith(T(TI), "the "))) return Close("01");
  return kGoOn;
}
bool Shortcuts() { return PARLENTO_RUN_BLOCK(ShortcutsBody); }

namespace {

bool RunAll() {
  // The runs in running order.
  static constexpr bool (*kRuns[])() = {
      Shortcuts,
      InfinitivesJoinsNegatedPerfects,
      AuxiliariesGenitivesQuestions,
      NumeralsModalsParticiples,
      PhraseMergesAgesAgreement,
      NumberMergesVerbClosesIng,
      AdjectivesAdverbsNames,
      FutureNumeralsAdverbPlacement,
      InfinitivesModalsWordSenses,
      GenitivesPendingNegatedAuxiliaries,
      NumbersGenderTimes,
  };
  for (auto run : kRuns) {
    if (run()) return kLeave;
  }
  return kGoOn;
}

}  // namespace
}  // namespace stage09

void ApplyFiEnRulesStage09() {
  using namespace stage09;
  core::Tolerant tolerant;
  NumberWordFlag = 0;
  TrimInPlace(TargetTokens(TargetIndex));
  if (RunAll()) return;
  ApplyFiEnRulesStage10();
}

}  // namespace parlento
