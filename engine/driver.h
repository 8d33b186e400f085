#pragma once
// The translation driver's own procedures, beside TranslateText and
// WriteTranslation (engine/procedures.h).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"

namespace parlento {

// Where each sentence of the split stands in the layout copy
// (SentenceBuffer(4)), as byte offsets [begin, end). The split records them
// so that the caret and the output placement find every sentence at once,
// without searching the text again; a sentence it could not line up with
// the layout copy is not `placed`.
struct SentenceSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool placed = false;
};
// How far the caret's walk through the layout copy and the run's input text
// has come (the sentences are shown in order, so the walk only goes on).
struct CaretWalk {
  std::size_t layout_at = 0;
  std::size_t layout_units = 0;
  std::size_t input_at = 0;
  std::size_t input_units = 0;
};
struct SentenceLayout {
  std::vector<SentenceSpan> spans;  // one per piece of the split
  std::size_t layout_size = 0;      // the length of the layout copy they belong to
  CaretWalk caret;
};
SentenceLayout& SplitLayout();

// Where the indentation of a line that begins at text[at] ends: past its
// blanks and its tabs (held, each with the blank on either side that sets
// it apart).
std::size_t AfterIndentation(std::string_view text, std::size_t at);

// The 1-based place in the run's input text (InputText, the text of the
// source box) of the character at `layout_at` in the layout copy. The split
// and the engine's marks change the text's length here and there, but keep
// its letters, digits and characters of other scripts: the place is found
// by counting those.
long long InputPlaceOfLayout(std::size_t layout_at);

// True when the recorded spans belong to the current sentence arrays and
// layout copy.
bool SplitLayoutIsCurrent();

// Keeps the store of closing marks in front of SentenceBuffer(1) short: only
// its head is ever read, so the part behind the first character the driver
// can never take off is cut down. Cheap once the store is short.
void CompactClosingMarkStore();

// The user's characters that the engine uses as marks of its own ("@" of
// the sentence mark, "*" and "^" of the split, the range mark, the
// placement's blank guard, bytes of held characters) are held in the text
// of a run, so that they never meet the marks, and so are control
// characters (NUL, DEL ...); a tab, and a control character glued to a
// letter or digit, is set apart by blanks so that it separates the words on
// either side (cp1252::HeldApart).
std::string HoldEngineMarks(const std::string& text);
// Puts back what HoldEngineMarks held, the blanks it put in taken away, and
// every held character of the code page.
std::string ReleaseEngineMarks(const std::string& text);

// The translate command's clean-up of the user's text before the run: the
// blanks between two held characters that both set themselves apart
// towards them are the holding's own, and one of each pair goes (the
// release takes one more); every other run of blanks stays as typed, an
// indentation before a tab or a dash too (the placement puts a run inside
// a sentence back in its translation).
std::string CleanUpCommandText(const std::string& text);
// After the held-marks pass, every double quote left in the text,
// typographic, straight or a guillemet, is read as a straight one
// ("\x93ei\x94" as "\"ei\""), which the rules know (a guillemet glued to a
// word made it a name: "\xABTule\xBB" gave "\xABTULE\xBB"). The kinds are
// kept in order (UserQuoteKinds) and the translation takes them back; a
// quote inside an address stays as it is, held.
std::string ReadQuotesAsStraight(const std::string& held);
const std::string& UserQuoteKinds();

// Whether the full stop at s[i] (0-based) is that of a clock time, "10.30"
// or "9.05": an hour of one or two digits up to 24 and two digits of
// minutes up to 59, neither part of a longer number, date or version.
bool IsClockTimeStop(const std::string& s, std::size_t i);
// The word with the colon of each clock time in it written as a point
// ("12:30" gives "12.30"); every other colon stays ("3:2", "1:100",
// "USA:ssa").
Text ClockTimesWithPoint(const Text& word);

// A word whose inner full stops are part of it: one between two digits
// ("2.0", "1.5.2020"), or one with two letters or digits on either side
// ("example.com"); not those of "t.v." or "e.g".
bool KeepsInnerStops(const Text& word);
// A word with a full stop glued before a bracket, a double quote or a
// hyphen ("x.[n", "a.-b"): a stop of the user's, no abbreviation's.
bool StopBeforeMark(const Text& word);

// The set-up's normalisation of the input text into SentenceBuffer slot 1:
// full stops before digits, "päivitetty", the sentence mark and dashes.
Text NormaliseRunInput(const Text& input);

// The clean-up of the sentence's source tokens before its word loop. False
// when an interrupt ends the sentence loop there.
bool CleanUpSentenceTokens();

// How one pass of the word loop ends.
enum class WordLoopEnd { kNextWord, kEndOfSentence, kEndOfRun };

// The word loop over SourceTokens 1 to SourceTokenCount. kEndOfRun when a
// look-up mode ends the whole run after the word.
WordLoopEnd RunWordLoop();

// The special-token pre-pass, once per visited word.
void PreprocessSpecialTokens();
// A mark the pre-pass split off the front of a sentence's first word
// (";qxn", "/big"), which goes in front of the finished sentence; empty
// when there is none. Taking it clears it.
std::string TakeLeadingMark();
// The current token stands at a word's own (odd) slot and the separator
// after it, not the sentence's last, holds marks: a word the token rules
// emptied there ("O ' \x93x" leaves "" and "' \x93") is copied with that
// separator, or the pass would step onto the separator and read it as the
// word, and the word after it was lost.
bool AtWordBeforeMarks();

// Joins TargetTokens 1 to TargetIndex into SentenceResult.
void AssembleSentence();

// The sentence end: assembly, post-edit by target language and storing.
void FinishSentence();

// True while a run is in progress, whatever RunningFlag says.
bool RunInProgress();

}  // namespace parlento
