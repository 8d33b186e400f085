#pragma once
// Post-editing of a translated sentence: the correction lists of English and
// Finnish output and the one interpreter that applies them.
#include <span>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/text.h"

namespace parlento {

// One row of a correction list: every occurrence of `find` becomes
// `replacement`, exactly and case-sensitively, in one pass from the left;
// the inserted text is not searched again by the same row.
struct CorrectionRow {
  const char* find;
  const char* replacement;
  // The row mends what the rules wrote, never what the user typed: where
  // the source sentence holds `find` itself ("xo--yo", "s. 5"), the row
  // is passed over.
  bool unless_typed = false;
  // Where this test of the source sentence holds, the row is passed over
  // (a row that is right for one reading of a word and wrong for another).
  bool (*passed_over_where)() = nullptr;
  // Where this test of the sentence as the rules wrote it holds, the row is
  // passed over (a find that is also a right word's own ending).
  bool (*passed_over_in)(std::string_view sentence) = nullptr;
};
inline constexpr bool kUnlessTyped = true;

// What a list of rows mends: a translation, where a row writes no blank
// beside a blank or an edge of the sentence (at its opening an indentation
// never typed), or the source's working copy, where a row's blanks set
// words apart as written.
enum class RowsMend { kTranslation, kWorkingCopy };

// Applies the rows in order, each to the result of the rows before it.
// `typed` is the source sentence the rows marked `unless_typed` look at.
void ApplyCorrectionRows(Text& sentence, std::span<const CorrectionRow> rows, std::string_view typed = {},
                         RowsMend mends = RowsMend::kTranslation);

// Every `find` in SentenceResult becomes `replacement`; a sentence without
// it is left as it is, uncopied.
void RewriteResult(const char* find, const char* replacement);

// False only when SentenceResult cannot hold `find` (a pair or trigram of it
// is missing there); a failed sentence may hold anything. Cheaper than the
// search, and shared with the rows and rewrites run on the same sentence.
bool ResultMayHold(std::string_view find);
// The same for any text (a bad one may hold anything), with keys of its own:
// for a working copy that step after step searches before it changes.
bool TextMayHold(const Text& text, std::string_view find);

// The Finnish name of the president's house is written with a capital past
// the sentence's first word ("asuu Valkoisessa talossa"); a white house
// spelt small, or opening the sentence, is a house painted white ("Meill\xE4
// on valkoinen talo."), which the rows making "White House" pass over.
bool WhiteHouseIsNoName();

// The sentence opens with a question of "have" after "Does" and a pronoun
// ("Does he have time to eat?"), which the rows making "he has" and "it has"
// of the chain's "he have" pass over.
inline bool OpensDoesPronounHave(std::string_view sentence) {
  return sentence.starts_with("Does he have ") || sentence.starts_with("Does she have ") ||
         sentence.starts_with("Does it have ");
}

// Where a sentence (lower case, a blank before its first word) says a past
// habit: the place of " used to " or, after "did" and a subject, " use to "
// ("We used to live here.", "Did you use to smoke?"), or npos. Being or
// getting used to a thing is none ("I am used to the cold").
inline std::size_t HabitOfUsedTo(std::string_view low) {
  constexpr std::string_view kUsedTo = " used to ";
  for (std::size_t at = low.find(kUsedTo); at != std::string_view::npos; at = low.find(kUsedTo, at + 1)) {
    const std::size_t before = low.rfind(' ', at == 0 ? 0 : at - 1);
    const std::string_view word = before == std::string_view::npos || at == 0 ? std::string_view() : low.substr(before + 1, at - before - 1);
    constexpr std::string_view kBeingUsed =
        " am is are was were be been being get gets got getting become became 'm 're 's i'm you're we're they're"
        " he's she's it's not ";
    if (word.empty() || kBeingUsed.find(" " + std::string(word) + " ") != std::string_view::npos) continue;
    return at;
  }
  constexpr std::string_view kUseTo = " use to ";
  const std::size_t at = low.find(kUseTo);
  if (at == std::string_view::npos || at < 4) return std::string_view::npos;
  const std::size_t subject = low.rfind(' ', at - 1);
  if (subject == std::string_view::npos || subject < 4) return std::string_view::npos;
  const std::size_t did = low.rfind(' ', subject - 1);
  const std::string_view aux = low.substr(did == std::string_view::npos ? 0 : did + 1, subject - (did == std::string_view::npos ? 0 : did + 1));
  return aux.compare("did") == 0 || aux.compare("didn't") == 0 ? at : std::string_view::npos;
}

// An English question opened by a greeting or by the one it is asked of,
// set apart by a comma before the auxiliary that asks ("Excuse me, could you
// ...?", "Mum, can I ...?", "Tom, are you ready?"): the length of the opening
// with its comma and blank, and the opening's Finnish ("Anteeksi", "\xC4iti";
// a name as typed). The question is read without it, since the rules ask
// with the auxiliary at the sentence's start, and the Finnish post-edit puts
// it back in front. A length of 0 where the sentence opens otherwise.
struct OpeningAddress {
  std::size_t length = 0;
  std::string finnish;
};
OpeningAddress OpeningAddressOfQuestion(std::string_view typed);
// The same for a Finnish question: "Anteeksi, missä asema on?" is read as
// "Missä asema on?" and gets "Excuse me, " back in front of its English
// (`finnish` holds the English address here).
OpeningAddress FinnishOpeningAddressOfQuestion(std::string_view typed);

// A Finnish question opening with the question word, a word of time and
// the verb (the words in small letters, Windows-1252): the sentence
// preparation and the post-edits read the time after the verb ("Mitä eilen
// tapahtui?" as "Mitä tapahtui eilen?").
namespace sentence {
bool TimeStandsBeforeVerb(std::string_view question, std::string_view time, std::string_view verb);
// "Eik\xE4 is\xE4 ollut ..." is read as "Ja is\xE4 ei ollut ...": the subject
// and the verb after "Eik\xE4" that opens the sentence (in small letters).
bool EikaDeniesItsSubject(std::string_view subject, std::string_view verb);
}

// The held markup tag ("<b>", "[i]") that opens at text[at]: its length,
// or 0 where none does.
inline std::size_t HeldTagAt(std::string_view text, std::size_t at) {
  char32_t cp = 0;
  std::size_t len = cp1252::HeldAt(text, at, cp);
  if (len == 0 || (cp != U'<' && cp != U'[')) return 0;
  const char32_t close = cp == U'<' ? U'>' : U']';
  for (std::size_t k = at + len; k < text.size(); k += len) {
    len = cp1252::HeldAt(text, k, cp);
    if (len == 0) return 0;
    if (cp == close) return k + len - at;
  }
  return 0;
}

// Where text[0] opens a run of control characters (held, or a tab), line
// or paragraph separators and markup tags, and the blanks that set them
// apart, the index after the run; otherwise 0.
inline std::size_t ControlsOpening(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t cp = 0;
    const std::size_t len = cp1252::HeldAt(text, at, cp);
    // (A blank held between two tabs is part of their run.)
    if (len > 0 && (cp <= 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == U'\u2028' || cp == U'\u2029')) {
      at += len;
    } else if (const std::size_t tag = len > 0 ? HeldTagAt(text, at) : 0) {
      at += tag;
    } else if (text[at] == '\t' || (at > 0 && text[at] == ' ')) {
      ++at;
    } else {
      break;
    }
  }
  return at;
}

// `r` = UCase(Left(r, 1)) + Mid(r, 2), where the first letter is the one
// after any control characters opening the text: they are no word, and the
// sentence's first word keeps its capital behind them ("The\0house is big."
// gave "\0talo on iso."). A text that opens with a capital already is left as
// it is, uncopied; another is copied once.
// The translation opens with a code of letters and digits that the source
// sentence opens with as typed ("v2.0.1"): it keeps its small letter.
bool OpensWithTypedCode(const Text& r);
inline void UpperFirstLetter(Text& r) {
  if (OpensWithTypedCode(r)) return;
  if (!r.bad() && !r.str().empty()) {
    const std::size_t at = ControlsOpening(r.str());
    if (at == r.str().size()) return;
    const auto first = static_cast<unsigned char>(r.str()[at]);
    if (cp1252::Upper(first) == first) return;
    std::string upper = r.str();
    upper[at] = static_cast<char>(cp1252::Upper(first));
    r = Text(std::move(upper));
    return;
  }
  r = UCase(Left(r, 1)) + Mid(r, 2);
}

// The lists, in order.
std::span<const CorrectionRow> EnglishCorrectionsFirstBlock();   // 757 rows
std::span<const CorrectionRow> EnglishCorrectionsSecondBlock();  // 841 rows
std::span<const CorrectionRow> EnglishFinalCorrections();        // 84 rows
std::span<const CorrectionRow> FinnishCorrections();             // 216 rows

// The second block yields to the window after this many rows.
constexpr std::size_t kSecondBlockYieldAfter = 256;

// The Finnish surname that stands for a capitalised "Stone" in English output.
inline constexpr const char* kStoneSurname = "Kivi";

// The last steps of English post-editing (each without failure tolerance).
void CorrectEnglishOutput();
void CorrectTranslateVerb();
// Whether `after`, a sentence rewritten whole, still holds what the user
// typed that passes through untranslated in `before`: each digit, each
// backslash word and each held character, at least as often. A rewrite
// that lost one is not to be used: the sentence stays as it was.
bool KeepsTypedPieces(std::string_view before, std::string_view after);

// The clause of a Finnish sentence as English builds it (the subject from
// the verb's ending, "there is", "it is", questions, the necessive ...),
// from the typed sentence and the English written for it; the last step.
void FinishFinnishClauses();

}  // namespace parlento
