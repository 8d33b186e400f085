// English aspect for a Finnish present verb (aspect.h).
#include "rules_fi_en/aspect.h"

#include <string_view>

#include "core/cp1252.h"
#include "core/state.h"
#include "core/text_sentence.h"
#include "engine/procedures.h"
#include "finnish/verb_forms.h"

namespace parlento::fi_en {
namespace {

// Finnish words that put the sentence in the moment: "Hän nukkuu nyt."
constexpr std::string_view kNowWords = " nyt parhaillaan paraikaa hetkellä "_cp;
// English verbs said of the moment: the weather ("Sataa.": "It is raining.")
// and what approaches ("Bussi tulee.": "The bus is coming.").
constexpr std::string_view kWeatherVerbs = " rain snow shine blow pour come ";

// English modals: later stages finish "is must" as "must".
constexpr std::string_view kEnglishModals = " must can may might could should would shall will ";

bool Framed(std::string_view list, std::string_view word) {
  return !word.empty() && core::FramedIn(list, ' ', word, ' ');
}

long long SourceSlot() { return SourceIndex.bad() ? 0 : SourceIndex.Int(); }

// The Finnish present of the current source word is of the third person
// singular: it ends in a vowel ("asuu", "tulee", "saa", "käy"), never in
// a person ending ("asut", "asumme", "asutte", "asuvat").
bool ThirdPersonSingularShape() {
  if (SourceIndex.bad()) return true;
  const Text& word = SourceTokens(SourceIndex).get();
  if (word.bad() || word.str().size() < 3) return true;
  const std::string& w = word.str();
  const unsigned char last = static_cast<unsigned char>(cp1252::Lower(static_cast<unsigned char>(w.back())));
  if (last == 'n' || last == 't') return false;
  return !(w.ends_with("mme") || w.ends_with("tte"));
}

// Finnish words that open a clause of time or condition: "Me syömme, kun
// isä tulee kotiin." gives "when father comes home", "Hän tulee, jos
// hänellä on aikaa." "He will come if he has time": English says neither
// clause in the progressive, nor one of "ennen kuin" ("ennen kuin talvi
// tulee": "before winter comes").
constexpr std::string_view kTimeOrConditionWords = " kun jos kunnes ennen ennenkuin ";

bool SentenceHolds(std::string_view list) {
  if (SourceTokenCount.bad()) return false;
  const long long count = SourceTokenCount.Int();
  std::string lower;
  for (long long i = 1; i <= count; ++i) {
    const Text& word = SourceTokens(Num(static_cast<double>(i))).get();
    if (word.bad()) continue;
    const std::string& typed = word.str();
    lower.resize(typed.size());
    for (std::size_t k = 0; k < typed.size(); ++k)
      lower[k] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(typed[k])));
    if (Framed(list, lower)) return true;
    // (A phrase joined in one token counts by its words: "juuri nyt".)
    for (std::size_t from = 0, blank; (blank = lower.find(' ', from)) != std::string::npos; from = blank + 1) {
      if (Framed(list, std::string_view(lower).substr(from, blank - from)) ||
          Framed(list, std::string_view(lower).substr(blank + 1, lower.find(' ', blank + 1) - blank - 1)))
        return true;
    }
  }
  return false;
}

}  // namespace

bool FutureMeant() {
  if (!LookedUpForm.bad() && verb_forms::IsModal(LookedUpForm.str())) return false;
  return verb_forms::ClauseHasFutureTimeWord(SourceSlot());
}

bool EnglishProgressiveWanted() {
  if (FutureMeant()) return false;
  const Text& verb = TargetTokens(TargetIndex).get();
  if (!verb.bad() && Framed(kWeatherVerbs, verb.str())) {
    // "come" beside a clause of time or condition is the simple present.
    if (verb.str() != "come" || !SentenceHolds(kTimeOrConditionWords)) return true;
  }
  return SentenceHolds(kNowWords);
}

// The weather's subjects, as the English slot before the verb holds them.
constexpr std::string_view kWeatherSubjects = " the sun the moon the wind the rain the snow the storm ";

bool SingularProgressiveWanted() {
  if (FutureMeant() || TargetIndex.bad() || TargetIndex.Int() < 3) return false;
  const Text& verb = TargetTokens(TargetIndex).get();
  if (verb.bad() || verb.str() == "come" || !Framed(kWeatherVerbs, verb.str())) return false;
  const Text& subject = TargetTokens(Num(static_cast<double>(TargetIndex.Int() - 2))).get();
  if (subject.bad() || subject.str().find(' ') == std::string::npos) return false;
  const std::string lower = LCase(subject).str();
  if (kWeatherSubjects.find(" " + lower + " ") == std::string_view::npos) return false;
  return !SentenceHolds(kTimeOrConditionWords);
}

bool SimplePresentWanted() {
  const Text& verb = TargetTokens(TargetIndex).get();
  if (!verb.bad() && Framed(kEnglishModals, verb.str())) return false;
  return !EnglishProgressiveWanted();
}

void MakeSimplePresent() {
  // A past form ("pyysi anteeksi": "apologised") is finished already.
  if (!SourceIndex.bad()) {
    const Text& word = SourceTokens(SourceIndex).get();
    const verb_forms::Reading* reading = word.bad() ? nullptr : verb_forms::Find(LCase(word).str());
    if (reading != nullptr && (reading->kind == verb_forms::Kind::kPastThird ||
                               reading->kind == verb_forms::Kind::kPastPerson ||
                               reading->kind == verb_forms::Kind::kPastPlural)) {
      return;
    }
  }
  if (FutureMeant()) {
    TargetTokens(TargetIndex) = "will " + TargetTokens(TargetIndex);
    return;
  }
  if ((PluralSubject > 0).is_true()) return;
  if (!ThirdPersonSingularShape()) return;
  MakeThirdPersonSForm();
}

}  // namespace parlento::fi_en
