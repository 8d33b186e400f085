// The twelfth stage of the Finnish-to-English chain, run for every word that
// the eleventh did not finish: the rule blocks run in order; the first rule
// that finishes the word ends the stage, and a word no rule finished goes
// on to the thirteenth stage.
#include "rules_fi_en/stage12/stage12.h"

#include "core/cp1252.h"

namespace parlento {

using namespace stage12;

namespace {

bool RunBlocks() {
  static constexpr bool (*kBlocks[])() = {
      VerbFormsGenitiveMerges,       GenitivePhrasesInfinitives, NounPhraseMergesFirstWords,
      CapitalisedNounsAgentsAdverbs, WhenClausesQuestionWords,   NounPhrasesIsAre,
      NegatedAuxiliariesSlotRepairs, NamesPostpositionPhrases,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace

void ApplyFiEnRulesStage12() {
  core::Tolerant tolerant;
  J = 0;
  if (RunBlocks()) return;
  ApplyFiEnRulesStage13();
}

namespace stage12 {

namespace {
bool IsLetter(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return cp1252::Lower(c) != cp1252::Upper(c) || c == 0xDF || c == 0xAA || c == 0xBA;
}
}  // namespace

Text ReplaceWords(const Text& x, const Text& find, const Text& with) {
  if (x.bad() || find.bad() || with.bad()) return Text::Bad();
  const std::string& s = x.str();
  const std::string& f = find.str();
  if (f.empty()) return x;
  const bool word = f.front() == ' ' || f.back() == ' ';
  const bool check_start = word && IsLetter(f.front());
  const bool check_end = word && IsLetter(f.back());
  std::string out;
  std::size_t copied = 0;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = s.find(f, from);
    if (at == std::string::npos) break;
    const std::size_t end = at + f.size();
    const bool ok = (!check_start || at == 0 || !IsLetter(s[at - 1])) && (!check_end || end == s.size() || !IsLetter(s[end]));
    if (!ok) {
      from = at + 1;
      continue;
    }
    out.append(s, copied, at - copied);
    out += with.str();
    copied = from = end;
  }
  if (copied == 0 && from == 0) return x;
  out.append(s, copied, std::string::npos);
  return Text(std::move(out));
}

}  // namespace stage12

}  // namespace parlento
