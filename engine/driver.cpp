// The translation driver: one call of TranslateText is one run. It sets the
// run up, splits the text into sentences, translates them one by one and
// leaves the translations in TargetSentences for WriteTranslation.
#include "engine/driver.h"

#include "core/files.h"
#include "core/window.h"
#include "engine/post_edit.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

// The number of the run's target-word file.
constexpr int kTargetWordFile = 47;

bool g_run_in_progress = false;

// Clears the run's own guard however the run ends.
class RunGuard {
 public:
  RunGuard() { g_run_in_progress = true; }
  ~RunGuard() { g_run_in_progress = false; }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;
};

// The per-run state. The translation group is reset whole; the sentence
// arrays and their count are kept, since a look-up run leaves them as the
// last translation made them (a translation replaces them by its split).
void ResetRunValues() {
  TextArray kept_sources = SourceSentences;
  TextArray kept_targets = TargetSentences;
  Num kept_count;
  kept_count = SentenceCount;
  ResetTranslationState();
  SourceSentences = kept_sources;
  TargetSentences = kept_targets;
  SentenceCount = kept_count;
  TargetIndex = 0;
  PluralNounIndex = 0;
  InterruptFlag = 0;
  RunningFlag = 1;
}

// The per-sentence state: the sentence group, except the values that a
// sentence carries over from the one before.
void ResetSentenceValues() {
  Num previous_tense, source_index, capitalised, clause_sum, dash_index;
  Text previous_form, result;
  previous_tense = PreviousTense;
  dash_index = DashTokenIndex;
  result = SentenceResult;
  source_index = SourceIndex;
  capitalised = CapitalisedInSentence;
  clause_sum = ClauseClassSum;
  previous_form = PreviousLookedUpForm;
  ResetSentenceState();
  PreviousTense = previous_tense;
  SourceIndex = source_index;
  CapitalisedInSentence = capitalised;
  ClauseClassSum = clause_sum;
  PreviousLookedUpForm = previous_form;
  DashTokenIndex = dash_index;
  SentenceResult = result;
  LookUpResultLine = "";
  PreferNounSense = 0;
  PreferVerbSense = 0;
}

// A letter or digit of the code page: something a sentence can translate.
bool IsWordCharacter(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F: case 0xAA: case 0xB5:
    case 0xBA:
      return true;
    default:
      return false;
  }
}

// A sentence without a single letter or digit: nothing in it to translate.
bool NothingToTranslate(const Text& sentence) {
  if (sentence.bad()) return false;
  for (unsigned char c : sentence.str()) {
    if (IsWordCharacter(c)) return false;
  }
  return true;
}

// Replaces in the sentence every a by b.
void RewriteResult(const char* a, const char* b) { SentenceResult = Replace(SentenceResult, a, b); }

}  // namespace

bool RunInProgress() { return g_run_in_progress; }

void CompactClosingMarkStore() {
  // The sentence end takes a leading double quote, blank or line break off
  // the store and reads its first two characters; nothing behind the first
  // other character is ever read, so the rest of the text can go once the
  // store has grown. A short sentinel keeps its length above 3.
  constexpr std::size_t kLongStore = 256;
  SlotRef<Text> store = SentenceBuffer(1);
  const std::string& s = store.get().str();
  if (store.get().bad() || s.size() <= kLongStore) return;
  std::size_t k = 0;
  while (k < s.size()) {
    if (s[k] == '"' || s[k] == ' ') {
      ++k;
    } else if (s.compare(k, 2, "\r\n") == 0) {
      k += 2;
    } else {
      break;
    }
  }
  if (k + 4 >= s.size()) return;
  store = Text(s.substr(0, k + 2) + "@@");
}

Text NormaliseRunInput(const Text& input) {
  std::string s = input.str();
  // "12.30" is a time and "1.5.2020" a date: those full stops become colons.
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == '.' && s[i + 1] >= '0' && s[i + 1] <= '9') s[i] = ':';
  }
  Text t(s);
  t = Replace(t, "p\344ivitetty", " p\344ivitetty");
  t = t + SentenceMark;
  t = Replace(t, " \226 ", ": ");
  t = Replace(t, "\226 ", "");
  t = Replace(t, "@@@@", "@@");
  return t;
}

void TranslateText() {
  // One run at a time: a command that arrives through a yield of a run in
  // progress starts nothing.
  if (g_run_in_progress) return;
  RunGuard guard;
  WindowPort& window = Window();

  files::CloseAll();
  SentenceBuffer.Allocate(kSentenceBufferSlots);
  ResetRunValues();
  // Three postpositions the morphology file lacks, added once: the list is
  // the same at every translation, however many runs went before.
  for (const char* word : {"sis\344\344n", "puolesta", "rinnalle"}) {
    if (!InList(word, " " + PostpositionList).is_true()) PostpositionList = PostpositionList + word + " ";
  }
  window.ClearUnknownWords();
  window.ClearUserDatabaseWords();
  SentenceBuffer(1) = InputText;
  window.Yield();
  if (WindowLookupMode == 0) {
    ModeString = SourceMenuEnglishToFinnish > 0 ? "KALVIO_ES" : "KALVIO_SE";
  }
  UserDatabaseFileName = UCase(Mid(ModeString, 8, 1)) == "E" ? "English.oma" : "Finnish.oma";
  // The user's database is read whole. A file of four characters or fewer
  // holds no entry and is not used; it is left in place (a failed read must
  // never cost the user words).
  SentenceBuffer(2) = "";
  if (auto content = files::ReadWholeFile(UserDatabaseFileName.str())) {
    if (content->size() > 4) SentenceBuffer(2) = Text(*content);
  }
  SetUpWordLists();
  files::OpenInput(kTargetWordFile, Mid(ModeString, 9, 1) == "E" ? "English.wds" : "finnish.wds");
  AuxiliaryList = " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";
  SentenceBuffer(1) = NormaliseRunInput(SentenceBuffer(1).get());
  SourceTokenCount = 0;
  SourceTokens.Allocate(kTokenSlots);
  TargetTokens.Allocate(kTokenSlots);
  GenitiveFlags.Allocate(kTokenSlots);
  if (WindowLookupMode == 0) {
    SplitSourceIntoSentences();
    CompactClosingMarkStore();
  }
  SentenceSearchPos = 1;
  IntroducedNouns = "*";
  SubjectPossessive = "its";

  // The sentence loop.
  for (;;) {
    ResetSentenceValues();
    SentenceIndex = SentenceIndex + 1;
    if (WindowLookupMode == 0 && NothingToTranslate(SourceSentences(SentenceIndex).get())) {
      // "?!" or "?????" alone: a sentence of marks only stays as it is (its
      // target is its own text), and no word loop reads the slots earlier
      // sentences left.
      window.Yield();
      if (InterruptFlag > 0 || SentenceIndex + 1 >= SentenceCount) break;
      continue;
    }
    if (WindowLookupMode == 0) {
      PrepareSentenceTokens();
    } else {
      SourceTokenCount = 1;
      S(1) = InputText;
    }
    if (!CleanUpSentenceTokens()) break;
    if (RunWordLoop() == WordLoopEnd::kEndOfRun) {
      RunningFlag = 0;
      return;
    }
    FinishSentence();
    if (IsBlank(SentenceBuffer(1)) || InterruptFlag > 0 || SentenceIndex + 1 >= SentenceCount) break;
  }

  // The end of the run.
  if (!window.UnknownWords().empty()) window.SelectFirstUnknownWord();
  window.Yield();
  RunningFlag = 0;
}

bool CleanUpSentenceTokens() {
  Num& N = SourceTokenCount;
  for (long long i = 2; i <= N.Int() && i <= kTokenSlots; i += 2) {
    if (S(i) == "' ") {
      S(i) = " ";
      S(i - 1) = S(i - 1) + "'";
    }
  }
  S(N - 1) = Replace(S(N - 1), ".", "");
  if (Len(S(N)) > 3) {
    N = N + 1;
    S(N) = ".";
  }
  Window().Yield();
  if (InterruptFlag > 0) return false;
  if (Left(S(1), 1) == "'") S(1) = Mid(S(1), 2);
  if (Trim(S(N)) == "." && N > 2 && Trim(S(N - 1)) == ".") N = N - 1;
  if (N == 2 && Trim(S(2)) == "") N = 1;
  if (Len(SentenceBuffer(1)) < 3) SentenceBuffer(1) = "";
  if (N > 2 && Trim(S(N - 1)) == "?") N = N - 1;
  if (Left(S(1), 1) == "\"") S(1) = Mid(S(1), 2);
  S(N) = Trim(S(N));
  if (Len(Trim(S(N))) > 2) {
    N = N + 1;
    S(N) = " ";
  }
  if (Left(S(1), 1) == "'") S(1) = Mid(S(1), 2);
  if (WindowLookupMode > 0) N = 1;
  if (S(N) == "") S(N) = ".";
  if (Trim(S(N)) == "") S(N) = ":";
  DashTokenIndex = 0;
  PluralSubjectMark = 0;
  return true;
}

void FinishSentence() {
  Text& R = SentenceResult;
  SlotRef<Text> rest = SentenceBuffer(1);
  if (T(1) == "," && T(2) == " ") T(1) = "-";
  Window().Yield();
  AssembleSentence();
  Window().Yield();
  if (Left(R, 1) == "\n") R = Mid(R, 2);
  R = Trim(R);
  if (LCase(Left(R, 8)) == "the the ") R = Mid(R, 5);
  if (Left(rest, 1) == "\"") {
    rest = Mid(rest, 2);
    R = R + "\"";
  }
  if (EndsWith(R, " of")) R = Left(R, Len(R) - 3);
  Text target;
  target = Mid(ModeString, 9, 1);
  if (target == "E") FinaliseOutputSentence();
  if (target == "S") {
    CorrectFinnishOutput();
    RewriteResult(" oli ei ", " ei oli ");
    RewriteResult(" his ", " h\344nen ");
    RewriteResult(" was ", " oli ");
    RewriteResult(" were ", " olivat ");
    RewriteResult(" being ", " olla ");
    RewriteResult(" jotkutin ", " jonkun ");
  }
  if (Left(rest, 1) == " ") {
    R = R + " ";
    rest = Mid(rest, 2);
  }
  TrimInPlace(rest);
  if (Left(rest, 2) == "\r\n") {
    R = RTrim(R) + "\r\n";
    rest = Trim(Mid(rest, 3));
  }
  RewriteResult("nenn ", "nen ");
  if (Len(R) > 1) R = UCase(Left(R, 1)) + Mid(R, 2);
  TargetSentences(SentenceIndex) = R;
}

}  // namespace parlento
