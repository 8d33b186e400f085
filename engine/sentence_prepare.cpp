// Preparing one sentence for the word loop: its edges cleaned, the caret of
// the source box moved to it, a working copy normalised (quotes, brackets,
// contractions, glued digits, a final full stop), and the copy cut into
// SourceTokens word by word, every word followed by its separator slot. On
// every appended word all the token rules run in their order, each on the
// current word as the rules before it left it.
//
//   "Poliisi otti hänet kiinni eilen"  gives the words "Poliisi",
//   "otti kiinni", "hänet", "eilen" at slots 1, 3, 5, 7, blanks between,
//   and the final separator "." trimmed from ". "
#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/state.h"
#include "core/text_head.h"
#include "core/text_sentence.h"
#include "core/window.h"
#include "core/word_list.h"
#include "core/word_marks.h"
#include "engine/driver.h"
#include "engine/post_edit.h"
#include "engine/procedures.h"
#include "engine/sentence_state.h"
#include "finnish/verb_forms.h"
#include "lexicon/lexicon.h"

namespace parlento {
namespace sentence {

void ClearRecordedSlots() {
#define PARLENTO_CLEAR_SLOT(name) name = 0;
  PARLENTO_RECORDED_SLOTS(PARLENTO_CLEAR_SLOT)
#undef PARLENTO_CLEAR_SLOT
  IdiomVerbIndex = 0;
}

namespace {
// The word CurLower last lowered, and its lower case.
struct LoweredWord {
  std::string from;
  Text lower;
  bool made = false;
};
LoweredWord g_lowered;
}  // namespace

const Text& CurLower() {
  const Text& word = Cur().get();
  if (word.bad()) {
    static const Text bad = Text::Bad();
    return bad;
  }
  if (!g_lowered.made || g_lowered.from != word.str()) {
    g_lowered.from = word.str();
    g_lowered.lower = LCase(word);
    g_lowered.made = true;
  }
  return g_lowered.lower;
}

RunWords& RunWords::AddWords(std::string_view words, char separator) {
  std::size_t at = 0;
  while (at <= words.size()) {
    std::size_t end = words.find(separator, at);
    if (end == std::string_view::npos) end = words.size();
    const std::string_view word = words.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;  // the gate opens for an empty word by itself
    shape_.Add(word);
    std::string w(word);
    for (char& c : w) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    if (std::find(lower_.begin(), lower_.end(), w) != lower_.end()) continue;
    lower_.push_back(std::move(w));
    if (lower_.size() * 2 > places_.size()) {
      places_.assign(places_.empty() ? 64 : places_.size() * 2, -1);
      for (std::size_t k = 0; k < lower_.size(); ++k) Place(k);
    } else {
      Place(lower_.size() - 1);
    }
  }
  return *this;
}

void RunWords::Place(std::size_t word) {
  std::uint32_t hash = kHashStart;
  for (const char c : lower_[word]) hash = Mix(hash, static_cast<unsigned char>(c));
  const std::size_t mask = places_.size() - 1;
  std::size_t at = hash & mask;
  while (places_[at] >= 0) at = (at + 1) & mask;
  places_[at] = static_cast<std::int32_t>(word);
}

bool RunWords::Holds(const std::string& word) const {
  if (!shape_.MayHold(std::string_view(word))) return false;
  char lower[64];
  if (word.size() > sizeof lower) return true;
  if (places_.empty()) return false;
  std::uint32_t hash = kHashStart;
  for (std::size_t i = 0; i < word.size(); ++i) {
    lower[i] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(word[i])));
    hash = Mix(hash, static_cast<unsigned char>(lower[i]));
  }
  const std::string_view w(lower, word.size());
  const std::size_t mask = places_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const std::int32_t k = places_[at];
    if (k < 0) return false;
    if (lower_[static_cast<std::size_t>(k)] == w) return true;
  }
}

void ResetSentencePreparation() {
  ClearRecordedSlots();
  WorkSentence = "";
  SentenceWords.clear();
  FirstWordPos = 0;
  WordPos = 0;
  NextSeparator = " ";
  ClosingMarks = "";
  SeparatorWrittenAhead = 0;
}

namespace {

// `find` stands in the working copy `w`: the copy's keys, kept while it does
// not change, rule most finds out without a search.
bool WorkHolds(const Text& w, std::string_view find) {
  return TextMayHold(w, find) && core::FindIn(w.str(), find) != std::string::npos;
}

const ResetHook kResetHook(ResetSentencePreparation);

// The working copy's fixed replacements, in their order.
constexpr CorrectionRow kNormalisation[] = {
    {"(siirryt", " (siirryt"},
    {" \"", ", \""},
    {"\x9A", "s"},   // s with caron
    {"\x92", "'"},   // typographic apostrophe or closing single quote
    {"\x91", "'"},   // opening single quote (the placement gives the kinds back)
    {"*", " "},
    {"( ", "(", false, nullptr, HoldsBlankBrackets},
    {" )", ")", false, nullptr, HoldsBlankBrackets},
    {" do have ", " have "},
    {" does have ", " has "},
    {" did have ", " had "},
    {"R-arevorssa", "r-arevorssa"},
    {"can't", "cannot"},
    {"i'm", "i am"},
    {"I'm", "i am"},
    {"[", "("},
    {"]", ")"},
    {"vihr.", "vihr"},
    {"kesk.", "kesk"},
    {"Toista video", " - Toista video"},
    {" .", "."},
    {" :", ":"},
};
// And after the digits and plus signs are set apart.
constexpr CorrectionRow kNormalisationAfterDigits[] = {
    {"  ", " "},
    {"won't", "will not"},
    // "etten", "ettet", "ettemme", "ettette" are "että" and the denial of
    // their person: "Sanoin, etten tiedä." I said that I did not know.
    {" etten ", " ett\xE4 en "},
    {" ettet ", " ett\xE4 et "},
    {" ettemme ", " ett\xE4 emme "},
    {" ettette ", " ett\xE4 ette "},
    // So "enk\xE4", "etk\xE4", "ettek\xE4" are "ja" and the denial of their
    // person: "Olin v\xE4synyt, enk\xE4 l\xE4htenyt ulos." I was tired, and I did
    // not go out (was "nor I gone out").
    {" enk\xE4 ", " ja en "},
    {" etk\xE4 ", " ja et "},
    {" ettek\xE4 ", " ja ette "},
    // And "eik\xE4" before a verb of can or will: "H\xE4n on sairas eik\xE4 voi
    // tulla." He is ill and cannot come (was "not can come").
    {" eik\xE4 voi ", " ja ei voi "},
    {" eik\xE4 halua ", " ja ei halua "},
    {" eik\xE4 osaa ", " ja ei osaa "},
    {" eik\xE4 ehdi ", " ja ei ehdi "},
    // "I have been to Paris." is where one has been: read as "been in"
    // ("ollut Pariisissa"; the Finnish post-edit makes it "k\xE4ynyt").
    {" been to ", " been in "},
    {"n't", " not"},
    // "I couldn't sleep." is read as "I cannot sleep." ("En voi nukkua."; the
    // Finnish post-edit puts it in the past, "En voinut nukkua."; "could not"
    // gave "Min\xE4 voin ei nuku").
    {" could not ", " cannot "},
    // "can not" typed apart is "cannot" ("I can not see them." gave "Voin ei
    // n\xE4e heit\xE4").
    {" can not ", " cannot "},
    {" ?", "?"},
    {"\n", ""},
    {"ei koskaan ole ollut", "ei ole ollut koskaan"},
    {" has had ", " had "},
    {" have had ", " had "},
    {" had had ", " had "},
    // "I haven't got time." is "I don't have time." ("Minulla ei ole aikaa.").
    {" have not got ", " do not have "},
    {" has not got ", " does not have "},
};

// The 1-based place of the current sentence's first character in the text
// of the source box (found through the layout copy the split recorded it
// in), 0 when it has none.
Num SentencePlaceInText() {
  const long long i = SentenceIndex.Int();
  if (!SplitLayoutIsCurrent()) return InStr(SentenceBuffer(1), SourceSentences(SentenceIndex));
  if (i < 0 || static_cast<std::size_t>(i) >= SplitLayout().spans.size()) return 0;
  const SentenceSpan& span = SplitLayout().spans[static_cast<std::size_t>(i)];
  if (!span.placed) return 0;
  const std::string& layout = SentenceBuffer(4).get().str();
  std::size_t at = span.begin;
  while (at < span.end && layout[at] == ' ') ++at;
  if (at == span.end) return 0;  // nothing but blanks: no place to show
  return InputPlaceOfLayout(at);
}

// Drops the run of quotes, opening brackets and loose apostrophes that
// opens the sentence from the text its words are made of ("\" ' x.com is
// big." gives the words of "x.com is big.", "(Talo on iso)" those of "Talo
// on iso)"); the placement of the translation keeps them in front of it,
// where the rules for the first word (a question, the stripped apostrophe,
// a dropped article, the prepass copying a bracket into a slot of its own)
// would have overwritten or dropped them. An apostrophe glued to its word
// ("'Hello' is a word.") stays with it; a sentence of nothing but marks
// keeps them.
// The length of an en or em dash held at the 1-based place `at`, 0 when
// none stands there.
std::size_t HeldDashAt(const Text& text, const Num& at) {
  if (text.bad() || at.bad() || at.Int() < 1) return 0;
  char32_t cp = 0;
  const std::size_t len = cp1252::HeldAt(text.str(), static_cast<std::size_t>(at.Int() - 1), cp);
  return (cp == U'\u2013' || cp == U'\u2014') ? len : 0;
}

void HoldOpeningMarksAside(SlotRef<Text> sentence) {
  OpeningMarks = "";
  if (WindowLookupMode > 0) return;
  const Text& text = sentence.get();
  const Text quotes = "\"\x93\x94\xAB\xBB([{";
  const Text apostrophes = "'\x91\x92";
  Num at;
  at = 1;
  while ((at <= Len(text)).is_true()) {
    // A dash that opens a line of dialogue ("– Tule tänne!"), held as a
    // word of its own.
    // (A dash glued to a held character after it, "—@–", is part of that
    // run and stays with it.)
    const auto dash_apart = [&](std::size_t dash) {
      const std::size_t next = static_cast<std::size_t>(at.Int() - 1) + dash;
      return next >= text.str().size() || text.str()[next] != cp1252::kHeldOpen;
    };
    if (const std::size_t dash = HeldDashAt(text, at); dash > 0 && dash_apart(dash)) {
      at = at + static_cast<long long>(dash);
      continue;
    }
    // A markup tag that opens the sentence ("<b>Talo on iso</b>"): no word
    // of it, and the first word after it opens the sentence ("The house").
    if (!text.bad() && at.Int() >= 1) {
      if (const std::size_t tag = HeldTagAt(text.str(), static_cast<std::size_t>(at.Int() - 1))) {
        at = at + static_cast<long long>(tag);
        continue;
      }
    }
    const Text ch = Mid(text, at, 1);
    const Text next = Mid(text, at + 1, 1);
    const bool loose_apostrophe =
        CharIn(ch, apostrophes).is_true() && (next == " " || CharIn(next, quotes + apostrophes)).is_true();
    if (!(ch == " ").is_true() && !CharIn(ch, quotes).is_true() && !loose_apostrophe) break;
    at = at + 1;
  }
  if ((at == 1).is_true() || (at > Len(text)).is_true()) return;
  OpeningMarks = Left(text, at - 1);
  sentence = Mid(text, at);
}

// A sentence typed all in capitals: no small letter, at least two words
// of two letters or more and six capitals in all ("ÄLÄ KOSKE", "DO NOT
// TOUCH"); a name in capitals alone ("NATO", "EU") is no such sentence.
bool AllInCapitals(const Text& text) {
  if (text.bad()) return false;
  int capitals = 0;
  int words = 0;
  int run = 0;
  // The text and a blank after it, read in place.
  const std::string& t = text.str();
  for (std::size_t i = 0; i <= t.size(); ++i) {
    const unsigned char c = i < t.size() ? static_cast<unsigned char>(t[i]) : ' ';
    if (cp1252::Lower(c) != c) {
      ++capitals;
      ++run;
      continue;
    }
    if (cp1252::Upper(c) != c) return false;  // a small letter
    if (run >= 2) ++words;
    run = 0;
  }
  return capitals >= 6 && words >= 2;
}

const Text kGluingLetters = "abcdefghijklmnopqrstuvwxyzäö"_cp;
const Text kQuote = "\"";
// Room kept above the last word for the slots a word's pass may write ahead
// (splits and a separator written ahead).
constexpr int kHeadroom = 10;

// The source slots past the sentence still hold the words of a longer
// sentence before it, and a rule that reads the word after the last one
// took them for this sentence's ("Talo on iso. Tampereella." read the
// "on" of the first sentence after "Tampereella": "Tamperee has"). They
// are emptied up to where the sentence before reached. `g_reached` is
// where the slots may still hold text; a new translation allocates them
// empty, so a value left from an earlier one only costs a few empty writes.
std::size_t g_reached = 0;

void ClearSlotsPastTheSentence() {
  std::vector<Text>& slots = SourceTokens.items();
  const long long count = SourceTokenCount.Int();
  if (count < 0 || slots.empty()) return;
  const std::size_t first = static_cast<std::size_t>(count) + 1;
  const std::size_t end = std::min(slots.size(), std::max(g_reached, first) + kHeadroom);
  for (std::size_t k = first; k < end; ++k) {
    if (!slots[k].str().empty()) slots[k] = Text();
  }
  g_reached = std::min(slots.size(), first + kHeadroom);
}

// SentenceWords becomes WorkSentence cut at every blank (Split(WorkSentence,
// " ")), written over the words of the sentence before: the list keeps its
// room, and a short word its text's.
void CutWorkSentence() {
  std::vector<Text>& words = SentenceWords;
  if (WorkSentence.bad()) {
    words.clear();
    return;
  }
  const std::string_view text(WorkSentence.str());
  std::size_t n = 0;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(' ', from);
    const std::string_view piece = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
    if (n < words.size()) {
      words[n] = Text(piece);
    } else {
      words.emplace_back(piece);
    }
    ++n;
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  words.resize(n);
}

// Whether the letters that end at w's (1-based) position `last` are a
// word's first one or two: a code such as "v2" or "mp3", not "kohta3".
// A tag or a handle ("#kesä2026", "@anna2") is a code too, whatever its
// letters, and so are more letters that are no word the dictionary holds
// ("abc123", "xyz99"; "kohta3" is "kohta 3", "klo12" "klo 12"); in English
// three letters are always a code ("abc123").
bool CodeLettersBefore(const Text& w, long long last) {
  if (w.bad()) return false;
  const std::string& s = w.str();
  std::size_t letters = 0;
  long long k = last - 1;
  for (; k >= 0 && cp1252::IsWordByte(static_cast<unsigned char>(s[k])); --k) ++letters;
  if (k >= 0 && (s[k] == '#' || s[k] == '@')) return true;
  // (Three letters are a word only in Finnish: "klo12" is "klo 12".)
  const bool from_finnish = !ModeString.bad() && !ModeString.str().empty() && ModeString.str().back() == 'E';
  if (letters < 3 || (letters == 3 && !from_finnish)) return true;
  std::string word = s.substr(static_cast<std::size_t>(k + 1), letters);
  for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return !lexicon::FormPresent(word);
}

// An English request opening with "please" reads as the request with
// "please" after it: "Please wait a moment." is read as "Wait a moment,
// please." ("Odota hetki, kiitos."; the opening "please" was read as
// "kiitos" and the verb after it as a statement: "Kiitos odottaa hetken.").
// Only a sentence that closes with a full stop or an exclamation mark.
// So does "please" opening the order after a clause: "If you have any
// questions, please call me." as "..., call me, please." ("..., soita
// minulle, kiitos."; was "kiitos soittaa minulle").
void MovePleaseToTheEnd(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  {
    const std::string& t = w.str();
    const std::size_t at = t.find(", please ");
    const char last = t.empty() ? '\0' : t.back();
    if (at != std::string::npos && at > 0 && (last == '.' || last == '!') && at + 9 < t.size() &&
        std::islower(static_cast<unsigned char>(t[at + 9])) && t.find_first_of(",;:?!.", at + 9) == t.size() - 1) {
      w = Text(t.substr(0, at + 2) + t.substr(at + 9, t.size() - at - 10) + ", please" + std::string(1, last));
      return;
    }
  }
  // (So after ", so" and ", and": "The baby is sleeping, so please be
  // quiet." as "..., so be quiet, please.")
  {
    const std::string& t = w.str();
    const char last = t.empty() ? '\0' : t.back();
    for (std::string_view joined : WORDS(", so please ", ", and please ", ", but please ")) {
      const std::size_t at = t.find(joined);
      const std::size_t rest = at + joined.size();
      if (at == std::string::npos || (last != '.' && last != '!') || rest >= t.size() ||
          !std::islower(static_cast<unsigned char>(t[rest])) || t.find_first_of(",;:?!.", rest) != t.size() - 1) {
        continue;
      }
      const std::size_t please = at + joined.size() - 7;
      w = Text(t.substr(0, please) + t.substr(rest, t.size() - rest - 1) + ", please" + std::string(1, last));
      return;
    }
  }
  const std::string& s = w.str();
  if (s.size() < 10 || (s.compare(0, 7, "Please ") != 0 && s.compare(0, 7, "please ") != 0)) return;
  const char mark = s.back();
  if (mark != '.' && mark != '!') return;
  std::string rest = s.substr(7, s.size() - 8);
  while (!rest.empty() && rest.back() == ' ') rest.pop_back();
  if (rest.empty() || rest.find_first_of(",;:?!.") != std::string::npos) return;
  rest[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
  w = Text(rest + ", please" + std::string(1, mark));
}

// "Have you ever seen a bear?" is read without "ever" ("ever" between the
// subject and the participle broke the question: "On sin\xE4 n\xE4it koskaan
// karhun?"); the Finnish post-edit gives the question its "koskaan".
void DropEverOfQuestion(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  const std::string& s = w.str();
  if (s.empty() || s.back() != '?') return;
  if (s.compare(0, 5, "Have ") != 0 && s.compare(0, 4, "Has ") != 0 && s.compare(0, 4, "Did ") != 0) return;
  const std::size_t at = s.find(" ever ");
  if (at == std::string::npos) return;
  w = Text(s.substr(0, at) + s.substr(at + 5));
}

// "Have you already eaten?" is read as "Have you eaten already?" ("Oletko
// sy\xF6nyt jo?"; "already" between the subject and the participle broke the
// question: "On sin\xE4 s\xF6it jo?"). Only "already" right after the subject
// of "Have" or "Has" that opens the question.
void AlreadyAfterPerfectQuestion(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  const std::string& s = w.str();
  if (s.size() < 12 || s.back() != '?') return;
  if (s.compare(0, 5, "Have ") != 0 && s.compare(0, 4, "Has ") != 0) return;
  const std::size_t subject = s.find(' ') + 1;
  const std::size_t subject_end = s.find(' ', subject);
  if (subject_end == std::string::npos || s.compare(subject_end, 9, " already ") != 0) return;
  std::string rest = s.substr(subject_end + 9, s.size() - 1 - (subject_end + 9));
  while (!rest.empty() && rest.back() == ' ') rest.pop_back();
  if (rest.empty() || rest.find_first_of(",;:") != std::string::npos) return;
  w = Text(s.substr(0, subject_end + 1) + rest + " already?");
}

// The form of "be" in the present for the word before "will be": "I" am,
// you/we/they and a noun in -s are, every other word is. Empty for a word
// that is no subject ("What will be ...", "it" after a verb is still one).
std::string PresentBeFor(std::string subject) {
  for (char& c : subject) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (subject.empty() || !std::all_of(subject.begin(), subject.end(), [](char c) {
        return cp1252::IsWordByte(static_cast<unsigned char>(c));
      })) {
    return "";
  }
  if (subject == "i") return "am";
  static constexpr std::string_view kAre[] = {"you", "we", "they", "children", "people", "men", "women", "these", "those"};
  for (std::string_view w : kAre) {
    if (subject == w) return "are";
  }
  static constexpr std::string_view kNoSubject[] = {"what", "which", "how", "where", "when", "why", "that", "this",
                                                    "and", "or", "but", "if", "so", "then", "not"};
  for (std::string_view w : kNoSubject) {
    if (subject == w) return subject == "that" || subject == "this" ? "is" : "";
  }
  const bool plural = subject.size() > 3 && subject.back() == 's' &&
                      !subject.ends_with("ss") && !subject.ends_with("us") && !subject.ends_with("is");
  return plural ? "are" : "is";
}

// "I will be at home." is read as "I am at home." ("Min\xE4 olen kotona."):
// Finnish says what will be with the present, and "will be" read as one verb
// lost the copula ("Min\xE4 n kotona.", "S\xE4\xE4 kivan."). "will not be",
// "'ll be" too; a question opened by "will" keeps its shape.
// Each place where one of `futures` follows a subject whose present "be"
// is known ("I will", "the dog'll"): the future and what follows it become
// `tail(future, be, what follows)`. True when one was rewritten.
template <std::size_t N, class Tail>
bool RewriteFuturesAfterSubject(std::string& s, const std::string_view (&futures)[N], Tail tail) {
  bool changed = false;
  for (std::string_view future : futures) {
    for (std::size_t at = s.find(future); at != std::string::npos; at = s.find(future, at + 1)) {
      const std::size_t begin = s.rfind(' ', at == 0 ? 0 : at - 1);
      const std::size_t from = begin == std::string::npos || at == 0 ? 0 : begin + 1;
      if (from > at) continue;
      const std::string be = PresentBeFor(s.substr(from, at - from));
      if (be.empty()) continue;
      s = s.substr(0, at) + tail(future, be, s.substr(at + future.size()));
      changed = true;
    }
  }
  return changed;
}

void FutureBeAsPresent(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  std::string s = w.str();
  static constexpr std::string_view kFutures[] = {" will not be ", " will be ", "'ll be "};
  const bool changed = RewriteFuturesAfterSubject(s, kFutures, [](std::string_view future, const std::string& be,
                                                                  const std::string& rest) {
    const bool negated = future == std::string_view(" will not be ");
    return " " + be + (negated ? " not " : " ") + rest;
  });
  if (changed) w = Text(s);
}

// The verb an English form in -ing is of, tried as the word look-up tries
// it ("crying" cry, "making" make, "running" run), or "" when the
// dictionary holds no such verb.
std::string VerbOfIngForm(const std::string& ing) {
  if (ing.size() < 5 || !ing.ends_with("ing")) return "";
  const std::string stem = ing.substr(0, ing.size() - 3);
  const std::string candidates[] = {stem, stem + "e", stem.substr(0, stem.size() - 1)};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string& verb = candidates[i];
    // (A letter doubled before the ending: "running", "sitting".)
    if (i == 2 && (stem.size() < 3 || stem.back() != stem[stem.size() - 2])) continue;
    if (lexicon::FormHasClass(verb, '3')) return verb;
  }
  return "";
}

// The third person of an English verb: "comes", "goes", "watches", "cries".
std::string ThirdPersonOfEnglish(const std::string& verb) {
  if (verb == "have") return "has";
  if (verb.ends_with("s") || verb.ends_with("sh") || verb.ends_with("ch") || verb.ends_with("x") ||
      verb.ends_with("o")) {
    return verb + "es";
  }
  if (verb.size() > 1 && verb.back() == 'y' && std::string_view("aeiou").find(verb[verb.size() - 2]) == std::string_view::npos) {
    return verb.substr(0, verb.size() - 1) + "ies";
  }
  return verb + "s";
}

// Forms in -ing that say what a thing is like ("The film is boring."), not
// what it is doing.
constexpr std::string_view kIngAdjectives[] = {
    "boring",    "interesting", "exciting",  "amazing",    "tiring",    "surprising",  "confusing",
    "annoying",  "disappointing", "embarrassing", "frightening", "relaxing", "shocking", "charming",
    "missing",   "willing",     "loving",    "caring",     "promising", "satisfying",  "touching",
    "worrying",  "terrifying",  "fascinating", "inspiring", "refreshing", "welcoming", "understanding",
    "amusing",   "entertaining", "encouraging", "convincing", "depressing", "exhausting", "frustrating",
    "pleasing",  "striking",    "outstanding", "thrilling",  "astonishing", "alarming", "disgusting"};

// The word in small letters that begins at `at`, where it ends, and the verb
// it is the form in -ing of ("" for another word or an adjective in -ing:
// "sleeping" sleep, "boring" none).
struct IngWord {
  std::string ing;
  std::size_t end = 0;
  std::string verb;
};
IngWord IngWordAt(const std::string& s, std::size_t at) {
  IngWord word;
  word.end = at;
  while (word.end < s.size() && cp1252::IsSmallLetter(s[word.end])) ++word.end;
  word.ing = s.substr(at, word.end - at);
  for (std::string_view a : kIngAdjectives) {
    if (word.ing == a) return word;
  }
  word.verb = VerbOfIngForm(word.ing);
  return word;
}

// A question or a negation in the progressive is read as the simple one,
// which Finnish says the same way: "Why are you crying?" as "Why do you
// cry?" ("Miksi sin\xE4 itket?"), "Is the doctor coming?" as "Does the
// doctor come?" ("Tuleeko l\xE4\xE4k\xE4ri?"), "Who is coming tonight?" as
// "Who comes tonight?", "She is not working today." as "She does not work
// today." ("H\xE4n ei tee t\xF6it\xE4 t\xE4n\xE4\xE4n."; read as they stood they gave
// "Miksi ovat sin\xE4 itket?", "Onko l\xE4\xE4k\xE4rin tuleminen?", "Ty\xF6skentelem\xE4ss\xE4
// t\xE4n\xE4\xE4n."). The subject is a pronoun or a noun after its determiner;
// "going to" keeps its future, and an -ing form that says what a thing is
// like ("Is the film boring?") stays.
void ProgressiveAsSimple(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  const std::string& s = w.str();
  if (s.size() < 8) return;
  const char mark = s.back();
  if (mark != '?' && mark != '.' && mark != '!') return;
  // Every reading below asks for a form of "be" among the first three
  // words: a sentence without one is left before its words are copied.
  {
    bool be_early = false;
    std::size_t at = 0;
    for (int k = 0; k < 3 && at < s.size() - 1 && !be_early; ++k) {
      const std::size_t end = std::min(s.find(' ', at), s.size() - 1);
      if (end - at >= 2 && end - at <= 4) {
        char low[4];
        for (std::size_t i = 0; i < end - at; ++i) low[i] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[at + i])));
        const std::string_view t(low, end - at);
        for (const std::string_view be : WORDS("am", "is", "are", "was", "were")) be_early = be_early || t == be;
      }
      at = end + 1;
    }
    if (!be_early) return;
  }
  // Every reading also asks for a form in "-ing".
  if (s.find("ing") == std::string::npos) return;
  std::vector<std::string> words;
  for (std::size_t at = 0; at < s.size() - 1;) {
    const std::size_t end = std::min(s.find(' ', at), s.size() - 1);
    words.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    return t;
  };
  auto is_one_of = [&](std::size_t i, std::initializer_list<std::string_view> list) {
    if (i >= words.size()) return false;
    const std::string t = lower(words[i]);
    return std::find(list.begin(), list.end(), t) != list.end();
  };
  auto plain_word = [&](std::size_t i) {
    return i < words.size() && !words[i].empty() &&
           std::all_of(words[i].begin(), words[i].end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
  };
  const std::initializer_list<std::string_view> kBe = {"am", "is", "are", "was", "were"};
  const std::initializer_list<std::string_view> kPronouns = {"i", "you", "he", "she", "it", "we", "they"};
  const std::initializer_list<std::string_view> kDeterminers = {
      "the", "my", "your", "his", "her", "our", "their", "this", "that", "these", "those"};
  const std::initializer_list<std::string_view> kQuestionWords = {"what", "where", "when", "why",
                                                                            "how",  "who",   "which"};
  const bool question = mark == '?';
  // Where "be" stands: first, or after a question word or a question
  // phrase of two words in a question; after the subject in a negation.
  std::size_t be = words.size();
  std::size_t subject_end = 0;  // the word after the subject
  bool negated = false;
  if (question) {
    for (std::size_t b = 0; b < 3 && b < words.size(); ++b) {
      if (!is_one_of(b, kBe)) continue;
      if (b > 0 && !is_one_of(0, kQuestionWords)) return;
      if (b == 2 && !plain_word(1)) return;
      be = b;
      break;
    }
    if (be == words.size()) return;
    subject_end = be + 1;
  } else {
    if (is_one_of(1, kBe) && is_one_of(0, kPronouns)) be = 1;
    else if (is_one_of(2, kBe) && is_one_of(0, kDeterminers) && plain_word(1)) be = 2;
    else return;
    if (!is_one_of(be + 1, {"not"})) return;
    negated = true;
    subject_end = be + 2;
  }
  // The -ing form: after a pronoun subject, a determiner and its noun, or,
  // asked by "who" or "what", right after "be" ("Who is coming?").
  std::size_t ing = 0;
  bool asked_subject = false;
  if (question && be == 1 && is_one_of(0, {"who", "what"}) && words.size() > 2 && lower(words[2]).ends_with("ing")) {
    ing = 2;
    asked_subject = true;
  } else if (question && is_one_of(subject_end, kPronouns)) {
    ing = subject_end + 1;
  } else if (question && is_one_of(subject_end, kDeterminers) && plain_word(subject_end + 1)) {
    ing = subject_end + 2;
  } else if (negated) {
    ing = subject_end;
  } else {
    return;
  }
  if (ing >= words.size() || !plain_word(ing)) return;
  const std::string form = words[ing];
  if (form != lower(form) || !form.ends_with("ing")) return;
  // "going to" and a verb is the future, said with the present: "Are you
  // going to buy it?" as "Do you buy it?" ("Ostatko sin\xE4 sen?"), "What
  // are you going to do?" as "What do you do?"; before a place it is going
  // ("Are you going to the shop?", "Is he going to work?"). A past keeps
  // its shape ("Were you going to call?").
  bool future = false;
  if (form == "going" && is_one_of(ing + 1, {"to"}) && ing + 2 < words.size() && plain_word(ing + 2) &&
      lower(words[ing + 2]) == words[ing + 2] &&
      !is_one_of(ing + 2, {"work", "school", "bed", "church", "town", "college", "university", "class", "hospital",
                           "prison", "sea", "lunch", "dinner", "breakfast", "market"}) &&
      lexicon::FormHasClass(words[ing + 2], '3')) {
    if (!is_one_of(be, {"am", "is", "are"})) return;
    future = true;
  }
  for (std::string_view adjective : kIngAdjectives) {
    if (form == adjective) return;
  }
  const std::string verb = future ? words[ing + 2] : VerbOfIngForm(form);
  if (verb.empty()) return;
  if (future) words.erase(words.begin() + static_cast<long>(ing) + 1, words.begin() + static_cast<long>(ing) + 3);
  const std::string be_word = lower(words[be]);
  const bool past = be_word == "was" || be_word == "were";
  if (asked_subject) {
    if (be_word != "is") return;
    words[ing] = ThirdPersonOfEnglish(verb);
    words.erase(words.begin() + static_cast<long>(be));
  } else {
    std::string helper = past ? "did" : be_word == "is" ? "does" : "do";
    if (be == 0 && std::isupper(static_cast<unsigned char>(words[be][0]))) helper[0] = 'D';
    words[be] = helper;
    words[ing] = verb;
  }
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  w = Text(out + std::string(1, mark));
}

// A person doing a thing whose -ing form and the noun after it the
// dictionary holds as one noun is read in the simple form: "I am drinking
// water." as "I drink water." ("Juon vett\xE4."; the phrase "drinking
// water" gave "Olen juomavesi."), "She was drinking water." as "She drank
// water.". Only after a pronoun of a person, who is no such thing.
void ProgressiveBeforeIngNounAsSimple(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  const std::string& s = w.str();
  if (s.size() < 12 || (s.back() != '.' && s.back() != '!') || s.find("ing ") == std::string::npos) return;
  std::vector<std::string> words;
  for (std::size_t at = 0; at < s.size() - 1;) {
    const std::size_t end = std::min(s.find(' ', at), s.size() - 1);
    words.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  if (words.size() < 4) return;
  static constexpr std::string_view kPersons = " I You We They He She ";
  static constexpr std::string_view kBe = " am is are was were ";
  if (kPersons.find(" " + words[0] + " ") == std::string_view::npos) return;
  if (kBe.find(" " + words[1] + " ") == std::string_view::npos) return;
  const std::string& form = words[2];
  const std::string& noun = words[3];
  const auto small = [](const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  };
  if (!small(form) || !form.ends_with("ing") || !small(noun)) return;
  for (std::string_view adjective : kIngAdjectives) {
    if (form == adjective) return;
  }
  if (!lexicon::FormHasClass(form + " " + noun, '1')) return;
  const std::string verb = VerbOfIngForm(form);
  if (verb.empty() || !lexicon::FormHasClass(verb, '3')) return;
  const bool past = words[1] == "was" || words[1] == "were";
  const std::string said = past ? lexicon::EnglishPastOf(verb) : words[1] == "is" ? ThirdPersonOfEnglish(verb) : verb;
  if (said.empty()) return;
  words[2] = said;
  words.erase(words.begin() + 1);
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  w = Text(out + std::string(1, s.back()));
}

// "I will never forget you." is read as "I never forget you." ("Min\xE4 en
// koskaan unohda sinua."; "will never" gave "Ei koskaan min\xE4 unohdan
// sinua."): Finnish says what will be with the present. After a subject
// only, as "will be" above.
void FutureNeverAsPresent(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  // (A sentence without "never " holds neither future: left without a copy.)
  if (w.str().find("never ") == std::string::npos) return;
  std::string s = w.str();
  static constexpr std::string_view kFutures[] = {" will never ", "'ll never "};
  const bool changed = RewriteFuturesAfterSubject(s, kFutures, [](std::string_view, const std::string& be,
                                                                  std::string rest) {
    // The verb after it takes the subject's person: "My mother will never
    // understand." as "My mother never understands."
    std::size_t end = 0;
    while (end < rest.size() && std::islower(static_cast<unsigned char>(rest[end]))) ++end;
    if (be == "is" && end > 1 && lexicon::FormHasClass(rest.substr(0, end), '3')) {
      rest = ThirdPersonOfEnglish(rest.substr(0, end)) + rest.substr(end);
    }
    return " never " + rest;
  });
  if (changed) w = Text(s);
}

// A Finnish question whose word of time stands between the question word
// and the verb is read with the time after the verb: "Mitä eilen tapahtui?"
// as "Mitä tapahtui eilen?" ("What happened yesterday?", was "What
// yesterday happened?"), "Mitä eilen söit?" "What did you eat yesterday?".
// The post-edits read the typed words so too (TimeStandsBeforeVerb).
void TimeAfterQuestionVerb(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() == 'S') return;
  const std::string& t = w.str();
  if (t.size() < 12 || t.back() != '?') return;
  const std::size_t first_end = t.find(' ');
  if (first_end == std::string::npos || first_end > 8) return;
  const std::size_t second_end = t.find(' ', first_end + 1);
  if (second_end == std::string::npos) return;
  std::size_t third_end = t.find(' ', second_end + 1);
  if (third_end == std::string::npos) third_end = t.size() - 1;
  if (t.find_first_of(",;:") < third_end) return;
  auto lower = [&](std::size_t from, std::size_t to) {
    std::string word = t.substr(from, to - from);
    for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    return word;
  };
  if (!TimeStandsBeforeVerb(lower(0, first_end), lower(first_end + 1, second_end), lower(second_end + 1, third_end))) {
    return;
  }
  const std::string time_as_typed = t.substr(first_end + 1, second_end - first_end - 1);
  const std::string verb_as_typed = t.substr(second_end + 1, third_end - second_end - 1);
  w = Text(t.substr(0, first_end + 1) + verb_as_typed + " " + time_as_typed + t.substr(third_end));
}

// A sentence that opens with "Eik\xE4" and its subject before the verb is
// read as "Ja" and the subject's denial: "Eik\xE4 is\xE4 ollut viel\xE4 kotona."
// as "Ja is\xE4 ei ollut viel\xE4 kotona." ("And Father was not at home
// yet.", was "Not the father still been at home"), "Eik\xE4 h\xE4n tullut
// takaisin." "And he did not come back.". Only where the word after the
// subject is the verb the denial takes: a participle of the past ("ollut",
// "tullut") or the stem of the present ("tule", "ole").
void EikaBeforeItsSubject(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() == 'S') return;
  const std::string& t = w.str();
  static constexpr std::string_view kOpening = "Eik\xE4 ";
  if (t.size() < 16 || t.compare(0, kOpening.size(), kOpening) != 0) return;
  const std::size_t first = kOpening.size();
  const std::size_t first_end = t.find(' ', first);
  if (first_end == std::string::npos) return;
  std::size_t second_end = t.find_first_of(" ,.!?;:", first_end + 1);
  if (second_end == std::string::npos) second_end = t.size();
  auto lower = [&](std::size_t from, std::size_t to) {
    std::string word = t.substr(from, to - from);
    for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    return word;
  };
  if (!EikaDeniesItsSubject(lower(first, first_end), lower(first_end + 1, second_end))) return;
  w = Text("Ja " + t.substr(first, first_end - first) + " ei" + t.substr(first_end));
}

// "any" before a noun after a negation, or in a question, is read without
// it: "We haven't got any money." as "We don't have money." ("Meill\xE4 ei ole
// rahaa."), "Do you have any questions?" ("Onko sinulla kysymyksi\xE4?"):
// Finnish says it with the partitive alone ("any" gave "mik\xE4\xE4n raha").
// "any more", "any longer", "any of" and "any other" keep it.
void DropAnyOfNegationOrQuestion(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  const std::size_t at = core::FindIn(w.str(), " any ");
  if (at == std::string::npos) return;
  std::string s = w.str();
  const bool question = !s.empty() && s.back() == '?';
  const std::string before = s.substr(0, at + 1);
  // (A condition too: "If you have any questions, ..." gives "Jos sinulla on
  // kysymyksi\xE4, ...".)
  const bool condition = before.compare(0, 3, "If ") == 0 && before.find(',') == std::string::npos;
  const bool negated = (core::FindIn(before, " not ") != std::string::npos || core::FindIn(before, " never ") != std::string::npos) &&
                       before.find(',', before.rfind(" not ") == std::string::npos ? 0 : before.rfind(" not ")) ==
                           std::string::npos;
  if (!question && !negated && !condition) return;
  std::size_t end = at + 5;
  while (end < s.size() && std::islower(static_cast<unsigned char>(s[end]))) ++end;
  const std::string next = s.substr(at + 5, end - at - 5);
  static constexpr std::string_view kKept[] = {"more", "longer", "of", "other", "one", "way", "time", "day", "kind", "further"};
  if (next.size() < 2) return;
  for (std::string_view k : kKept) {
    if (next == k) return;
  }
  w = Text(s.substr(0, at) + s.substr(at + 4));
}

// The words of a sentence between its blanks, as typed.
std::vector<std::string> WordsAtBlanks(const std::string& s) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < s.size();) {
    std::size_t end = s.find(' ', at);
    if (end == std::string::npos) end = s.size();
    words.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// "Nobody" or "no one" as the subject of a clause is read as "anybody" and a
// negated verb: "Nobody knows the answer." as "Anybody does not know the
// answer." ("Kukaan ei tied\xE4 vastausta."), "but nobody came" as "but
// anybody did not come" ("mutta kukaan ei tullut"): Finnish says it with
// "kukaan" and the negation verb (they gave "Ei kukaan tiet\xE4\xE4", "ei kukaan
// tultu"). A subject opens the sentence or follows a comma or a joining
// word; the verb after it is "is", a present in -s or a past
// whose base the dictionary holds (not "has", "had", "does", "did", whose
// negations after "anybody" the rules do not yet read).
void NobodyAsSubject(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  const std::string& s = w.str();
  if (!WorkHolds(w, "obody ") && !WorkHolds(w, "o one ")) return;
  std::vector<std::string> words = WordsAtBlanks(s);
  auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    return t;
  };
  static constexpr std::string_view kJoining[] = {"but", "and", "because", "when", "if", "so", "that", "or", "until"};
  static constexpr std::string_view kBe[] = {"is"};  // ("was not" after "anybody" is not yet read)
  bool changed = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string first = lower(words[i]);
    std::size_t length = 0;  // words of the subject
    if (first == "nobody") length = 1;
    if (first == "no" && i + 1 < words.size() && words[i + 1] == "one") length = 2;
    if (length == 0 || i + length >= words.size()) continue;
    if (i > 0) {
      const std::string before = lower(words[i - 1]);
      bool opens = before.ends_with(",");
      for (std::string_view j : kJoining) opens = opens || before == j;
      if (!opens) continue;
    }
    const std::size_t v = i + length;
    std::string verb = lower(words[v]);
    std::string mark;  // a mark glued to the verb ("Nobody came.")
    while (!verb.empty() && !std::isalpha(static_cast<unsigned char>(verb.back()))) {
      mark.insert(mark.begin(), verb.back());
      verb.pop_back();
    }
    if (verb.empty()) continue;
    std::string reading;
    bool be = false;
    for (std::string_view a : kBe) be = be || verb == a;
    if (be) {
      reading = verb + " not";
    } else if (verb.size() > 2 && verb.back() == 's' && verb != "has" && verb != "does") {
      const std::string stem = verb.substr(0, verb.size() - 1);
      const std::string candidates[] = {stem, verb.substr(0, verb.size() - 2),
                                        verb.ends_with("ies") ? verb.substr(0, verb.size() - 3) + "y" : ""};
      for (const std::string& c : candidates) {
        if (reading.empty() && c.size() > 1 && lexicon::FormHasClass(c, '3')) reading = "does not " + c;
      }
    } else if (verb != "had" && verb != "did") {
      const std::string base = lexicon::EnglishBaseOfPast(verb);
      if (!base.empty()) reading = "did not " + base;
    }
    if (reading.empty()) continue;
    words[i] = std::isupper(static_cast<unsigned char>(words[i][0])) ? "Anybody" : "anybody";
    if (length == 2) words.erase(words.begin() + static_cast<long>(i) + 1);
    words[i + 1] = reading + mark;
    changed = true;
  }
  if (!changed) return;
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  w = Text(out);
}

// "I think it is a good idea." is read as "I think that it is a good
// idea." ("Luulen, ett\xE4 se on hyv\xE4 idea."): a clause after "think" is
// what one believes, and Finnish opens it with "ett\xE4" (read as it stood:
// "Min\xE4 ajattelen se on"); so after "say", "know", "hope", "believe"
// ("He said it was late." "H\xE4n sanoi, ett\xE4 oli my\xF6h\xE4."). Only where a
// subject pronoun, or "the" or an owner and one word, follow the verb and
// a verb follows them.
bool EnglishVerbForm(const std::string& word) {
  static constexpr std::string_view kHelpers[] = {"am",  "is",   "are", "was",   "were",   "will", "would",
                                                  "can", "could", "should", "must", "might", "may", "has",
                                                  "have", "had", "does", "do",   "did"};
  for (std::string_view h : kHelpers) {
    if (word == h) return true;
  }
  if (word.size() > 2 && word.back() == 's' && lexicon::FormHasClass(word.substr(0, word.size() - 1), '3')) return true;
  return !lexicon::EnglishBaseOfPast(word).empty();
}

void ThinkThatClause(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  const std::string& s = w.str();
  bool any = false;
  for (std::string_view v : WORDS("think", "thought", "say", "said", "know", "knew", "hope", "believ", "heard")) {
    any = any || WorkHolds(w, v);
  }
  if (!any) return;
  std::vector<std::string> words = WordsAtBlanks(s);
  auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    while (!t.empty() && !std::isalpha(static_cast<unsigned char>(t.back()))) t.pop_back();
    return t;
  };
  static constexpr std::string_view kSubjects[] = {"i", "you", "he", "she", "it", "we", "they"};
  static constexpr std::string_view kDeterminers[] = {"the", "my", "your", "his", "her", "our", "their", "this"};
  for (std::size_t i = 1; i + 2 < words.size(); ++i) {
    // (Every verb of saying begins with one of these letters.)
    if (words[i].empty() || std::string_view("tskhb").find(static_cast<char>(
                                cp1252::Lower(static_cast<unsigned char>(words[i][0])))) == std::string_view::npos) {
      continue;
    }
    const std::string verb = lower(words[i]);
    static constexpr std::string_view kSaying[] = {"think", "thinks", "thought", "say",     "says",   "said",
                                                   "know",  "knows",  "knew",    "hope",    "hopes",  "hoped",
                                                   "believe", "believes", "believed", "heard"};
    bool saying = false;
    for (std::string_view v : kSaying) saying = saying || verb == v;
    if (!saying) continue;
    if (words[i].back() == ',') continue;
    const std::string next = lower(words[i + 1]);
    std::size_t after = 0;  // the word after the clause's subject
    for (std::string_view p : kSubjects) {
      if (next == p) after = i + 2;
    }
    for (std::string_view d : kDeterminers) {
      if (next == d) after = i + 3;
    }
    if (after == 0 || after >= words.size()) continue;
    // (After "I", "you", "we", "they" a verb's base form too: "I hope you feel better.")
    const bool base = after == i + 2 && (next == "i" || next == "you" || next == "we" || next == "they") &&
                      lexicon::FormHasClass(lower(words[after]), '3');
    if (!base && !EnglishVerbForm(lower(words[after]))) continue;
    words.insert(words.begin() + static_cast<long>(i) + 1, "that");
    std::string out;
    for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
    w = Text(out);
    return;
  }
}

// Arriving at a place is arriving to it: "Call me when you arrive at the
// hotel." is read with "arrive to" ("kun saavut hotelliin", "saapui
// asemalle"; "at" gave the place one is at, "hotellissa"). Only before a
// determiner and a place: "at six", "at the weekend" are times.
void ArriveAtAPlace(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  if (w.str().find("rriv") == std::string::npos) return;
  std::string s = w.str();
  static constexpr std::string_view kArrive[] = {" arrive at ", " arrives at ", " arrived at ", " arriving at "};
  static constexpr std::string_view kDeterminers[] = {"the", "a", "an", "my", "your", "his", "her", "our", "their", "this", "that"};
  static constexpr std::string_view kTimes[] = {"end", "weekend", "moment", "same", "last", "latest", "beginning", "start"};
  bool changed = false;
  for (std::string_view form : kArrive) {
    for (std::size_t at = s.find(form); at != std::string::npos; at = s.find(form, at + 1)) {
      const std::size_t next = at + form.size();
      const std::size_t end = s.find_first_of(" .,?!", next);
      if (end == std::string::npos || s[end] != ' ') continue;
      const std::string determiner = s.substr(next, end - next);
      bool listed = false;
      for (std::string_view d : kDeterminers) listed = listed || determiner == d;
      if (!listed) continue;
      const std::size_t word_end = s.find_first_of(" .,?!", end + 1);
      const std::string word = s.substr(end + 1, (word_end == std::string::npos ? s.size() : word_end) - end - 1);
      bool time = false;
      for (std::string_view t : kTimes) time = time || word == t;
      if (time) continue;
      s.replace(next - 3, 2, "to");
      changed = true;
    }
  }
  if (changed) w = Text(s);
}

// A question in the perfect is read in the order of a statement, which the
// Finnish keeps: "How long have you lived here?" as "How long you have lived
// here?" ("Kuinka kauan olet asunut t\xE4\xE4ll\xE4?"), "Why has the train stopped?"
// as "Why the train has stopped?"; "Has the bus left?" as "The bus has
// left?", which the Finnish post-edit asks with -ko ("Onko bussi
// l\xE4htenyt?"; they gave "Kuinka kauan on sin\xE4 asuit", "On bussi l\xE4hti?").
// The subject is a pronoun after a question word, or "the", an owner or a
// demonstrative and one word; "have" with a pronoun opening the question is
// read as it stands ("Have you eaten?").
void PerfectQuestionAsStatement(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  const std::string& s = w.str();
  if (s.size() < 10 || s.back() != '?') return;
  {
    bool any = false;
    for (std::string_view v : WORDS("have ", "has ", "Have ", "Has ", " was ", " were ", " not ", " cannot ")) {
      any = any || s.find(v) != std::string::npos;
    }
    if (!any) return;
  }
  std::vector<std::string> words;
  for (std::size_t at = 0; at < s.size() - 1;) {
    std::size_t end = s.find(' ', at);
    if (end == std::string::npos || end > s.size() - 1) end = s.size() - 1;
    words.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    return t;
  };
  auto plain = [&](std::size_t i) {
    return i < words.size() && !words[i].empty() &&
           std::all_of(words[i].begin(), words[i].end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
  };
  static constexpr std::string_view kQuestionWords[] = {"where", "when", "why", "how", "what"};
  static constexpr std::string_view kPronouns[] = {"i", "you", "he", "she", "it", "we", "they"};
  static constexpr std::string_view kDeterminers[] = {"the", "my", "your", "his", "her", "our", "their", "this", "that"};
  auto listed = [&](std::size_t i, const auto& list) {
    if (i >= words.size()) return false;
    const std::string t = lower(words[i]);
    for (std::string_view l : list) {
      if (t == l) return true;
    }
    return false;
  };
  std::size_t have = 0;  // where "have" or "has" stands
  if (listed(0, kQuestionWords)) {
    have = 1;
    if (lower(words[0]) == "how" && plain(1) && (lower(words[1]) == "long" || lower(words[1]) == "often")) have = 2;
  }
  if (have >= words.size()) return;
  // So is a past of "be", a negated "be" or "cannot" and a pronoun after a
  // question word: "Why were you late?" as "Why you were late?" ("Miksi
  // sin\xE4 olit my\xF6h\xE4ss\xE4?"), "Why can't you come?" as "Why you cannot come?"
  // ("Miksi sin\xE4 et voi tulla?"; they gave "Miksi olivat my\xF6h\xE4inen sinua",
  // "Miksi ei voi sin\xE4 tulet").
  if (have > 0 && listed(have + 1 + (lower(words[have + 1 < words.size() ? have + 1 : have]) == "not" ? 1 : 0), kPronouns)) {
    const std::string be = lower(words[have]);
    const bool negated = have + 1 < words.size() && lower(words[have + 1]) == "not";
    const bool moved = be == "cannot" || be == "was" || be == "were" || (negated && (be == "is" || be == "are"));
    const std::size_t subject = have + 1 + (negated ? 1 : 0);
    // (Not the progressive, read as the simple form above: "Why aren't you coming?")
    const bool ing = subject + 1 < words.size() && lower(words[subject + 1]).ends_with("ing");
    if (moved && !ing && !(be == "cannot" && negated)) {
      std::vector<std::string> out(words.begin(), words.begin() + static_cast<long>(have));
      out.push_back(lower(words[subject]) == "i" ? "I" : lower(words[subject]));
      out.push_back(be);
      if (negated) out.push_back("not");
      out.insert(out.end(), words.begin() + static_cast<long>(subject) + 1, words.end());
      std::string text;
      for (const std::string& word : out) text += (text.empty() ? "" : " ") + word;
      w = Text(text + "?");
      return;
    }
  }
  if (lower(words[have]) != "have" && lower(words[have]) != "has") return;
  std::size_t subject_end = 0;
  if (have > 0 && listed(have + 1, kPronouns)) subject_end = have + 2;
  if (listed(have + 1, kDeterminers) && plain(have + 2)) subject_end = have + 3;
  if (subject_end == 0 || subject_end >= words.size() || !plain(subject_end)) return;
  // (The word after the subject is the participle: "been", "gone", "left",
  // "lived"; or an adverb of time and then the participle: "Has the bus
  // already left?" as "The bus has already left?", which gave "On bussi jo
  // l\xE4hti?".)
  static constexpr std::string_view kAdverbs[] = {"already", "just", "ever", "never", "finally", "really", "also"};
  const std::size_t verb_at = listed(subject_end, kAdverbs) && plain(subject_end + 1) ? subject_end + 1 : subject_end;
  const std::string participle = lower(words[verb_at]);
  if (!participle.ends_with("ed") && !participle.ends_with("en") && !participle.ends_with("ne") &&
      lexicon::EnglishBaseOfPast(participle).empty() && !lexicon::IsEnglishIrregularParticiple(participle)) {
    return;
  }
  std::string verb = lower(words[have]);
  std::vector<std::string> out(words.begin(), words.begin() + static_cast<long>(have));
  for (std::size_t i = have + 1; i < subject_end; ++i) out.push_back(i == have + 1 && have == 0 ? words[i] : lower(words[i]));
  if (have == 0) out[0][0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0][0])));
  out.push_back(verb);
  out.insert(out.end(), words.begin() + static_cast<long>(subject_end), words.end());
  std::string text;
  for (const std::string& word : out) text += (text.empty() ? "" : " ") + word;
  w = Text(text + "?");
}

// "I have been waiting for an hour." is read as "I have waited for an
// hour." ("Olen odottanut tunnin."; Finnish says the perfect, and "been
// waiting" gave "ollut odottamisen"). After "have", "has" or "had"; an -ing
// form that says what a thing is like stays ("has been boring").
void PerfectProgressiveAsPerfect(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  const std::size_t at = core::FindIn(w.str(), " been ");
  if (at == std::string::npos || at < 4) return;
  std::string s = w.str();
  const std::size_t before = s.rfind(' ', at - 1);
  std::string have = s.substr(before == std::string::npos ? 0 : before + 1, at - (before == std::string::npos ? 0 : before + 1));
  for (char& c : have) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (have != "have" && have != "has" && have != "had" && have != "'ve" && have != "'s") {
    // (A question: "How long have you been waiting?")
    static constexpr std::string_view kPronouns[] = {"i", "you", "he", "she", "it", "we", "they"};
    bool pronoun = false;
    for (std::string_view p : kPronouns) pronoun = pronoun || have == p;
    if (!pronoun || before == std::string::npos || before < 4) return;
    const std::size_t before2 = s.rfind(' ', before - 1);
    std::string aux = s.substr(before2 == std::string::npos ? 0 : before2 + 1,
                               before - (before2 == std::string::npos ? 0 : before2 + 1));
    for (char& c : aux) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    if (aux != "have" && aux != "has" && aux != "had") return;
  }
  const IngWord form = IngWordAt(s, at + 6);
  if (form.verb.empty()) return;
  w = Text(s.substr(0, at) + " " + lexicon::EnglishParticipleOf(form.verb) + s.substr(form.end));
}

// A past habit is said with the past and "ennen" (the Finnish post-edit
// adds it): "We used to live in Tampere." is read as "We lived in
// Tampere." ("Asuimme ennen Tampereella."), "Did you use to smoke?" as "Did
// you smoke?" (the words gave "Emme asu Tampereella", "used to" read as a
// verb "ennen" and negated). "be" takes the subject's past: "They used to
// be friends." as "They were friends.".
void UsedToAsPast(Text& w) {
  if (w.bad()) return;
  // Both " used to " and " use to " hold " to " after "se" or "sed", in
  // any case: a sentence without them is passed over before its lower-case
  // copy is made.
  {
    const std::string& t = w.str();
    const auto is = [&](std::size_t i, char small) { return (static_cast<unsigned char>(t[i]) | 0x20) == static_cast<unsigned char>(small); };
    bool any = false;
    for (std::size_t i = 2; i + 4 <= t.size() && !any; ++i) {
      if (t[i] != ' ' || t[i + 3] != ' ' || !is(i + 1, 't') || !is(i + 2, 'o')) continue;
      any = (is(i - 2, 's') && is(i - 1, 'e')) || (i >= 3 && is(i - 3, 's') && is(i - 2, 'e') && is(i - 1, 'd'));
    }
    if (!any) return;
  }
  std::string s = w.str();
  std::string low = " " + s;
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  const std::size_t at = HabitOfUsedTo(low);
  if (at == std::string::npos) return;
  const bool did = low.compare(at, 8, " use to ") == 0;
  const std::size_t verb_at = at + (did ? 8 : 9);
  std::size_t verb_end = verb_at;
  while (verb_end < low.size() && std::islower(static_cast<unsigned char>(low[verb_end]))) ++verb_end;
  const std::string verb = low.substr(verb_at, verb_end - verb_at);
  if (verb.empty() || !lexicon::FormHasClass(verb, '3')) return;
  std::string past = verb;
  if (!did) {
    past = lexicon::EnglishPastOf(verb);
    if (verb == "be") {
      const std::size_t before = low.rfind(' ', at - 1);
      const std::string subject = low.substr(before + 1, at - before - 1);
      const bool plural = subject == "you" || subject == "we" || subject == "they" ||
                          (subject.size() > 3 && subject.back() == 's' && subject[subject.size() - 2] != 's');
      past = plural ? "were" : "was";
    }
  }
  // (The low copy has one blank more before the sentence.)
  w = Text(s.substr(0, at - 1) + " " + past + s.substr(verb_end - 1));
}

// "shall" opening a question with "I" or "we" offers or proposes, and is
// asked as "do": "Shall I open the window?" is read as "Do I open the
// window?" ("Avaanko min\xE4 ikkunan?"), "Where shall we meet?" as "Where do
// we meet?" (the Finnish post-edit asks "we" in the passive: "Miss\xE4
// tavataan?"; "shall" read as a verb gave "Tule min\xE4 avaan", "Miss\xE4 tulee
// me tapaamme").
void ShallAsDo(Text& w) {
  if (w.bad() || w.str().size() < 10 || w.str().back() != '?') return;
  std::string s = w.str();
  std::size_t at = std::string::npos;
  if (s.compare(0, 8, "Shall I ") == 0 || s.compare(0, 9, "Shall we ") == 0) {
    s.replace(0, 5, "Do");
    w = Text(s);
    return;
  }
  for (std::string_view opening : WORDS(" shall I ", " shall we ")) {
    at = s.find(opening);
    if (at == std::string::npos) continue;
    // (After a question word opening the sentence: "What shall we do?")
    if (s.find(' ') != at) return;
    s.replace(at + 1, 5, "do");
    w = Text(s);
    return;
  }
}

// A question opened by a greeting or by the one it is asked of is read
// without it, from its auxiliary on: "Excuse me, could you open the door?"
// as "Could you open the door?" (the Finnish post-edit puts "Anteeksi, "
// back in front: "Anteeksi, voisitko avata oven?"; asked after the comma it
// gave "Anteeksi, voi sin\xE4 avaat oven?").
void OpeningAddressAside(Text& w) {
  if (w.bad()) return;
  OpeningAddress address = OpeningAddressOfQuestion(w.str());
  // And a Finnish question so opened: "Anteeksi, missä asema on?" is read
  // as "Missä asema on?" (after the comma it gave "Sorry where the station
  // is?").
  if (address.length == 0) address = FinnishOpeningAddressOfQuestion(w.str());
  if (address.length == 0) return;
  std::string s = w.str().substr(address.length);
  s[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(s[0])));
  w = Text(s);
}

// "one" standing for a noun after a determiner and an adjective is read
// without it: "the old one" as "the old" ("koska vanha oli rikki"; "one"
// read as the number gave "vanha yksi"), "I like the red one." "Pid\xE4n
// punaisesta.", "a bigger one" "isomman". Not "the number one", nor "ones",
// whose plural the adjective alone would lose.
void OneAfterAdjective(Text& w) {
  if (w.bad() || !WorkHolds(w, " one")) return;
  static constexpr std::string_view kDeterminers =
      " the a an this that my your his her our their its ";
  static constexpr std::string_view kNotAdjectives = " number no every any each some which chosen only right ";
  std::string s = " " + w.str();
  bool changed = false;
  for (std::size_t at = core::FindIn(s, " one"); at != std::string::npos; at = core::FindIn(s, " one", at + 1)) {
    const std::size_t end = at + 4;
    if (end < s.size() && cp1252::IsWordByte(static_cast<unsigned char>(s[end]))) continue;
    // What follows is no noun that "one" would count ("one iota"): the
    // sentence's end or mark, or a word of the list.
    if (end < s.size() && s[end] == ' ') {
      std::size_t next_end = end + 1;
      while (next_end < s.size() && cp1252::IsWordByte(static_cast<unsigned char>(s[next_end]))) ++next_end;
      std::string next = s.substr(end + 1, next_end - end - 1);
      for (char& c : next) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      static constexpr std::string_view kAfterOne =
          " is was are were has had will would can could should must does did do and or but because if when for "
          "from in on at with to too please here there now instead today ";
      if (kAfterOne.find(" " + next + " ") == std::string_view::npos) continue;
    }
    // The word before, and the one before it.
    const std::size_t adjective_at = s.rfind(' ', at - 1);
    if (adjective_at == std::string::npos || adjective_at == 0) continue;
    const std::size_t determiner_at = s.rfind(' ', adjective_at - 1);
    if (determiner_at == std::string::npos) continue;
    std::string adjective = s.substr(adjective_at + 1, at - adjective_at - 1);
    std::string determiner = s.substr(determiner_at + 1, adjective_at - determiner_at - 1);
    for (char& c : adjective) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    for (char& c : determiner) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    if (adjective.empty() || determiner.empty() ||
        !std::all_of(adjective.begin(), adjective.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      continue;
    }
    if (kDeterminers.find(" " + determiner + " ") == std::string_view::npos ||
        kNotAdjectives.find(" " + adjective + " ") != std::string_view::npos) {
      continue;
    }
    s.erase(at, 4);
    changed = true;
  }
  if (changed) w = Text(s.substr(1));
}

// "were" of one is the wish or condition of "was": "If I were rich, I
// would travel." is read with "I was" ("Jos olisin rikas, ..."; "I were"
// read as a plural gave "Jos min\xE4 olivat rikkaita"). Not after "and" ("you
// and I were"), nor in "If I were you".
void WereOfOneAsWas(Text& w) {
  if (w.bad() || !WorkHolds(w, " were ")) return;
  std::string s = " " + w.str();
  bool changed = false;
  for (std::string_view one : WORDS(" I were ", " he were ", " she were ", " it were ", " He were ", " She were ", " It were ")) {
    for (std::size_t at = s.find(one); at != std::string::npos; at = s.find(one, at + 1)) {
      // ("If I were you" reads whole: "Sinuna, ...".)
      if ((at >= 4 && s.compare(at - 4, 4, " and") == 0) || s.compare(at + one.size(), 3, "you") == 0) continue;
      s.replace(at + one.size() - 5, 4, "was");
      changed = true;
    }
  }
  if (changed) w = Text(s.substr(1));
}

// "'d" before a verb's base form is "would": "I'd like a coffee." is read
// as "I would like a coffee." ("Haluaisin kahvin."; "'d" read as "had"
// gave "Minulla oli pit\xE4\xE4 kahvista"). Before a participle ("I'd already
// eaten") it stays "had". The verbs are those a wish or an offer says.
void WouldOfApostropheD(Text& w) {
  if (w.bad() || w.str().find("'d ") == std::string::npos) return;
  static constexpr std::string_view kWished =
      " like love prefer rather be go come say do help get buy take make stay see try want need know think call pay"
      " order tell ask bring give have ";
  std::string s = w.str();
  bool changed = false;
  for (std::size_t at = s.find("'d "); at != std::string::npos; at = s.find("'d ", at + 1)) {
    const std::size_t start = s.rfind(' ', at);
    const std::string subject = s.substr(start == std::string::npos ? 0 : start + 1, at - (start == std::string::npos ? 0 : start + 1));
    std::string low = subject;
    for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    if (low != "i" && low != "you" && low != "we" && low != "they" && low != "he" && low != "she") continue;
    const std::size_t next = at + 3;
    std::size_t end = next;
    while (end < s.size() && std::islower(static_cast<unsigned char>(s[end]))) ++end;
    const std::string verb = s.substr(next, end - next);
    // ("I'd have gone" is "would have" too; "I'd have a tea" wants one.)
    if (kWished.find(" " + verb + " ") == std::string_view::npos) continue;
    s.replace(at, 2, " would");
    changed = true;
  }
  if (changed) w = Text(s);
}

// "in case" before a clause is read as "if" ("Take an umbrella in case it
// rains." as "... if it rains."; the Finnish post-edit says "jos vaikka":
// "Ota sateenvarjo, jos vaikka sataa."; "case" read as a noun gave "pakata
// sataa"). Only before a subject.
void InCaseAsIf(Text& w) {
  if (w.bad() || w.str().find(" in case ") == std::string::npos) return;
  std::string s = w.str();
  const std::size_t at = s.find(" in case ");
  const std::size_t next = at + 9;
  std::size_t end = next;
  while (end < s.size() && std::isalpha(static_cast<unsigned char>(s[end]))) ++end;
  static constexpr std::string_view kSubjects = " i you he she it we they the my your his her our their ";
  std::string subject = s.substr(next, end - next);
  for (char& c : subject) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (kSubjects.find(" " + subject + " ") == std::string_view::npos) return;
  s.replace(at, 9, " if ");
  w = Text(s);
}

// "after" before a clause of a noun subject is read as "when", which the
// Finnish says the same: "After the children had gone to bed, we watched a
// film." as "When the children had gone to bed, ..." ("Kun lapset olivat
// menneet nukkumaan, ..."), "after the concert ended" "kun konsertti
// loppui" (the postposition gave "Lasten j\xE4lkeen oli mennyt"). The subject
// is a determiner and one or two words, then a verb; "after the concert"
// without one stays, and so does "after" before a pronoun, which the
// Finnish post-edit reads.
void AfterAClauseAsWhen(Text& w) {
  if (w.bad()) return;
  std::string s = w.str();
  const bool opening = s.compare(0, 6, "After ") == 0;
  std::size_t at = opening ? 0 : core::FindIn(s, " after ");
  if (at == std::string::npos) return;
  const std::size_t next = opening ? 6 : at + 7;
  std::vector<std::string> words;
  for (std::size_t k = next; words.size() < 4 && k < s.size();) {
    std::size_t end = k;
    while (end < s.size() && (std::isalpha(static_cast<unsigned char>(s[end])) || s[end] == '\'')) ++end;
    if (end == k) break;
    std::string word = s.substr(k, end - k);
    for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    words.push_back(word);
    if (end >= s.size() || s[end] != ' ') break;
    k = end + 1;
  }
  static constexpr std::string_view kDeterminers = " the a an my your his her our their this that these those ";
  if (words.size() < 3 || kDeterminers.find(" " + words[0] + " ") == std::string_view::npos) return;
  static constexpr std::string_view kFinite = " had has have was were is are will can could would did does do ";
  auto finite = [](const std::string& v) {
    if (kFinite.find(" " + v + " ") != std::string_view::npos) return true;
    if (v.size() > 3 && v.ends_with("ed")) return true;
    if (!lexicon::EnglishBaseOfPast(v).empty()) return true;
    return v.size() > 2 && v.back() == 's' && lexicon::FormHasClass(v.substr(0, v.size() - 1), '3');
  };
  if (!finite(words[2]) && !(words.size() > 3 && finite(words[3]))) return;
  s.replace(at, opening ? 6 : 7, opening ? "When " : " when ");
  w = Text(s);
}

// The rain that stops is the rain: "It has stopped raining." is
// read as "The rain has stopped." ("Sade on loppunut."; the words gave "Se
// on lopettanut joka sataa"), "when it stops raining" as "when the rain
// stops" ("kun sade loppuu").
void StoppedRainingAsRainStopped(Text& w) {
  if (w.bad() || !WorkHolds(w, " raining")) return;
  std::string s = w.str();
  bool changed = false;
  for (const char* verb : {"stopped", "stops", "stop"}) {
    for (const char* weather : {"raining"}) {
      const std::string noun = "rain";
      for (const char* has : {"has ", "had ", "will ", ""}) {
        for (const char* it : {"It ", "it "}) {
          const std::string from = std::string(it) + has + verb + " " + weather;
          const std::size_t at = s.find(from);
          if (at == std::string::npos || (at > 0 && s[at - 1] != ' ')) continue;
          s.replace(at, from.size(), std::string(it[0] == 'I' ? "The " : "the ") + noun + " " + has + verb);
          changed = true;
        }
      }
    }
  }
  if (changed) w = Text(s);
}

// Asked to let one know, one is asked to tell: "Could you let me know?" is
// read as "Could you tell me?" ("Voisitko kertoa minulle?"; the phrase
// "let me know", an order, gave "Voi sin\xE4 kerro minulle?"). After "can",
// "could" or "would" and "you" only.
void LetMeKnowAsked(Text& w) {
  if (w.bad() || w.str().find(" let me know") == std::string::npos) return;
  std::string s = w.str();
  for (std::string_view asked : WORDS("Can you let me know", "Could you let me know", "Would you let me know",
                                 "can you let me know", "could you let me know", "would you let me know")) {
    const std::size_t at = s.find(asked);
    if (at == std::string::npos) continue;
    const std::size_t let = at + asked.size() - 11;
    s.replace(let, 11, "tell me");
    w = Text(s);
    return;
  }
}

// Asking to have a thing is asking to get it: "Can I have the bill?" is
// read as "Can I get the bill?" ("Voinko saada laskun?", which the Finnish
// post-edit asks as "Saanko laskun?"; "have" read as owning gave "Voi
// minulla on lasku?"), "May we have two coffees?" as "Can we get two
// coffees?". Only "I" or "we" asking, at the question's start or after a
// comma ("Excuse me, could I have ...").
void HaveRequestAsGet(Text& w) {
  if (w.bad() || w.str().size() < 14 || w.str().back() != '?') return;
  static constexpr std::string_view kAsks[][2] = {
      {"Can I have ", "Can I get "},     {"Could I have ", "Could I get "}, {"May I have ", "Can I get "},
      {"Can we have ", "Can we get "},   {"Could we have ", "Could we get "}, {"May we have ", "Can we get "},
      {", can I have ", ", can I get "}, {", could I have ", ", could I get "}, {", may I have ", ", can I get "}};
  std::string s = w.str();
  for (const auto& row : kAsks) {
    const std::size_t at = row[0][0] == ',' ? s.find(row[0]) : (s.compare(0, row[0].size(), row[0]) == 0 ? 0 : std::string::npos);
    if (at == std::string::npos) continue;
    s.replace(at, row[0].size(), row[1]);
    w = Text(s);
    return;
  }
}

// Starting to do a thing is beginning it: "It started to rain." and "She
// started crying." are read with "began to" ("Alkoi sataa.", "H\xE4n alkoi
// itke\xE4."; "start" is "aloittaa", which gave "aloitti satamaan", "aloitti
// itkemist\xE4"). "start" with an object stays ("We start work at eight.").
void StartToAsBegin(Text& w) {
  if (w.bad() || !WorkHolds(w, "tart")) return;
  static constexpr std::string_view kStarts[][2] = {
      {" start ", " begin "}, {" starts ", " begins "}, {" started ", " began "}};
  std::string s = w.str();
  bool changed = false;
  for (const auto& row : kStarts) {
    for (std::size_t at = s.find(row[0]); at != std::string::npos; at = s.find(row[0], at + 1)) {
      const std::size_t next = at + row[0].size();
      if (s.compare(next, 3, "to ") == 0) {
        s.replace(at, row[0].size(), row[1]);
        changed = true;
        continue;
      }
      const IngWord form = IngWordAt(s, next);
      if (form.verb.empty()) continue;
      s.replace(at, form.end - at, std::string(row[1]) + "to " + form.verb);
      changed = true;
    }
  }
  if (changed) w = Text(s);
}

// "still" inside a progressive: the present is read as the simple present
// with "still" before it, as a habit's adverb stands ("He is still
// sleeping." as "He still sleeps.", "H\xE4n nukkuu viel\xE4."; "They are still
// waiting for the bus." "He odottavat viel\xE4 bussia"; the words gave "H\xE4n on
// viel\xE4 makuu", "ovat viel\xE4 odottaminen"); in the past "still" goes to
// the clause's end ("She was still working when I came." as "She was
// working still when I came."). Only a word in -ing of five letters or more
// right after "still".
void StillInsideTheProgressive(Text& w) {
  if (w.bad() || !WorkHolds(w, " still ")) return;
  std::string s = w.str();
  bool changed = false;
  for (std::string_view be : WORDS(" is still ", " are still ", " am still ", " was still ", " were still ",
                                   "'s still ", "'re still ", "'m still ")) {
    const std::size_t at = core::FindIn(s, std::string(be));
    if (at == std::string::npos) continue;
    const std::size_t next = at + be.size();
    const IngWord form_at = IngWordAt(s, next);
    if (form_at.verb.empty()) continue;
    const std::size_t end = form_at.end;
    const std::string& ing = form_at.ing;
    const std::string& verb = form_at.verb;
    const bool past = be == std::string_view(" was still ") || be == std::string_view(" were still ");
    // (The weather's "it" keeps its progressive, "still" after the verb:
    // "It is still raining." as "It is raining still.", "Sataa viel\xE4.")
    const bool it = at >= 2 && (s.compare(at - 2, 2, "it") == 0 || s.compare(at - 2, 2, "It") == 0) &&
                    (at == 2 || s[at - 3] == ' ');
    if (it && !past) {
      s.replace(at + be.size() - 6, 6 + ing.size(), ing + " still");
      changed = true;
      continue;
    }
    if (!past) {
      std::string form = verb;
      if (be == std::string_view(" is still ") || be == std::string_view("'s still ")) form = ThirdPersonOfEnglish(verb);
      // (A contraction goes with its verb: "He's still sleeping" as "He
      // still sleeps".)
      const bool contracted = be[0] == '\'';
      const std::size_t from = contracted ? at : at + 1;
      s.replace(from, end - from, std::string(contracted ? " " : "") + "still " + form);
      changed = true;
      continue;
    }
    // The past: "still" after the clause, before its mark or its
    // conjunction.
    std::size_t clause_end = s.find_first_of(",.!?;", end);
    if (clause_end == std::string::npos) clause_end = s.size();
    for (std::string_view join : WORDS(" when ", " because ", " and ", " but ", " so ", " while ", " until ", " before ", " after ")) {
      const std::size_t j = s.find(join, end);
      if (j != std::string::npos && j < clause_end) clause_end = j;
    }
    s.insert(clause_end, " still");
    s.erase(at + be.size() - 6, 6);
    changed = true;
  }
  if (changed) w = Text(s);
}

// Growing a crop is raising it: "My grandfather grows potatoes." is read as
// "cultivates" ("Isois\xE4ni viljelee perunoita"; "grow" is "kasvaa", which
// gave "kasvaa perunoita"). Only before an object: a determiner or a word in
// -s ("The children grow fast.", "grew up", "grow old", "grows every year"
// stay).
void GrowACropAsCultivate(Text& w) {
  if (w.bad() || (!WorkHolds(w, "grow") && !WorkHolds(w, "grew")))
    return;
  static constexpr std::string_view kGrows[][2] = {{" grow ", " cultivate "},
                                                   {" grows ", " cultivates "},
                                                   {" grew ", " cultivated "},
                                                   {" grown ", " cultivated "},
                                                   {" growing ", " cultivating "}};
  // (Not "a": one grows a beard, "kasvattaa partaa".)
  static constexpr std::string_view kDeterminers = " the my your his her our their some these those ";
  std::string s = w.str();
  bool changed = false;
  for (const auto& row : kGrows) {
    for (std::size_t at = s.find(row[0]); at != std::string::npos; at = s.find(row[0], at + 1)) {
      const std::size_t next = at + row[0].size();
      std::size_t end = next;
      while (end < s.size() && std::islower(static_cast<unsigned char>(s[end]))) ++end;
      const std::string word = s.substr(next, end - next);
      const bool determiner = !word.empty() && kDeterminers.find(" " + word + " ") != std::string_view::npos;
      const bool plural = word.size() > 3 && word.back() == 's' && !word.ends_with("ss") && !word.ends_with("us");
      if (!determiner && !plural) continue;
      s.replace(at, row[0].size(), row[1]);
      changed = true;
    }
  }
  if (changed) w = Text(s);
}

// A meal had is a meal eaten: "We had dinner at a small restaurant." is
// read as "We ate dinner ..." ("S\xF6imme p\xE4iv\xE4llist\xE4 ...", was "Meill\xE4 oli
// p\xE4iv\xE4llist\xE4"), "Have you had lunch?" as "Have you eaten lunch?", "Let's
// have breakfast." as "Let's eat breakfast.". Only right before the meal,
// or before one word before it ("a quick lunch", "our dinner").
void MealHadAsEaten(Text& w) {
  if (w.bad() || !WorkHolds(w, "ha")) return;
  static constexpr std::string_view kMeals[] = {"breakfast", "lunch", "dinner", "supper", "brunch", "meal"};
  static constexpr std::string_view kBefore =
      " a an the our my your his her their some quick late early big nice light good small huge lovely delicious ";
  std::string s = w.str();
  std::string lower = s;
  for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  static constexpr std::string_view kHaves[] = {"have", "has", "had", "having"};
  bool changed = false;
  for (std::size_t at = 0; at < lower.size(); ++at) {
    if (at > 0 && lower[at - 1] != ' ') continue;
    std::string have;
    for (std::string_view h : kHaves) {
      if (lower.compare(at, h.size(), h) == 0 && at + h.size() < lower.size() && lower[at + h.size()] == ' ') have = std::string(h);
    }
    if (have.empty()) continue;
    // The meal: the next word, or the one after a word of kBefore.
    std::size_t next = at + have.size() + 1;
    bool meal = false;
    for (int step = 0; step < 3 && !meal; ++step) {
      std::size_t end = next;
      while (end < lower.size() && std::isalpha(static_cast<unsigned char>(lower[end]))) ++end;
      const std::string word = lower.substr(next, end - next);
      for (std::string_view m : kMeals) meal = meal || word == m;
      // ("I have dinner ready." has it made.)
      if (meal && end + 1 < lower.size() &&
          (lower.compare(end, 7, " ready ") == 0 || lower.compare(end, 6, " ready") == 0 ||
           lower.compare(end, 8, " waiting") == 0))
        meal = false;
      if (meal) break;
      if (meal || word.empty() || kBefore.find(" " + word + " ") == std::string_view::npos || end >= lower.size() ||
          lower[end] != ' ')
        break;
      next = end + 1;
    }
    if (!meal) continue;
    // "had" after a form of "have" is the perfect's participle ("I have
    // had lunch", "Have you had lunch?", "We had not had dinner").
    const auto word_before = [&](std::size_t end) {
      while (end > 0 && lower[end - 1] == ' ') --end;
      std::size_t start = end;
      while (start > 0 && lower[start - 1] != ' ') --start;
      return std::pair<std::string, std::size_t>(lower.substr(start, end - start), start);
    };
    const auto [prev, prev_at] = word_before(at);
    const auto [prev2, prev2_at] = word_before(prev_at);
    static constexpr std::string_view kHaveForms = " have has had 've haven't hasn't hadn't ";
    static constexpr std::string_view kBetween = " not never already just ever ";
    const auto in = [](std::string_view list, const std::string& word) {
      return !word.empty() && list.find(" " + word + " ") != std::string_view::npos;
    };
    const bool asked = lower.rfind("have ", 0) == 0 || lower.rfind("has ", 0) == 0 || lower.rfind("had ", 0) == 0;
    const bool participle =
        have == "had" && (in(kHaveForms, prev) || (in(kBetween, prev) && in(kHaveForms, prev2)) || (asked && prev_at > 0));
    std::string eat = have == "have" ? "eat" : have == "has" ? "eats" : have == "having" ? "eating" : participle ? "eaten" : "ate";
    if (std::isupper(static_cast<unsigned char>(s[at]))) eat[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(eat[0])));
    s.replace(at, have.size(), eat);
    lower.replace(at, have.size(), std::string(eat.size(), 'x'));
    changed = true;
  }
  if (changed) w = Text(s);
}

// "Everybody" is where it is as many: "Everybody is here." is read as
// "Everybody are here." ("Kaikki ovat t\xE4\xE4ll\xE4."; "is" gave "Kaikki on
// t\xE4\xE4ll\xE4", said of things). Only before a word of place or an
// adjective ("Everybody is tired.": "Kaikki ovat v\xE4syneit\xE4.", was "Kaikki on
// v\xE4synyt").
void EverybodyIsAsMany(Text& w) {
  // (English typed only.)
  if (ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  if (w.bad() || !w.str().starts_with("Everybody ")) return;
  std::string s = w.str();
  static constexpr std::string_view kPlaces[] = {"here", "there", "at", "in", "home", "outside", "inside", "away", "on"};
  for (const auto& [be, many] : {std::pair<std::string_view, std::string_view>{"Everybody is ", "Everybody are "},
                                 {"Everybody was ", "Everybody were "}}) {
    if (!s.starts_with(be)) continue;
    std::size_t end = be.size();
    while (end < s.size() && std::islower(static_cast<unsigned char>(s[end]))) ++end;
    const std::string word = s.substr(be.size(), end - be.size());
    bool place = false;
    for (std::string_view p : kPlaces) place = place || word == p;
    if (!place && !(lexicon::FormHasClass(word, '5') && !lexicon::FormHasClass(word, '1'))) return;
    w = Text(std::string(many) + s.substr(be.size()));
    return;
  }
}

// Feeling a way after a subject pronoun is being it: "I feel tired." is read
// as "I am tired." ("Olen v\xE4synyt."; "feel" is "tuntea", which gave
// "Tunnen v\xE4synyt", "H\xE4n tuntee surullista"). Only before an adjective;
// the ways of feeling the dictionary holds as phrases stay ("I feel good":
// "Voin hyvin", "I feel sick": "Minulla on huono olo").
void FeelAsBe(Text& w) {
  // (English typed only.)
  if (ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  if (w.bad() || !WorkHolds(w, " fe")) return;
  struct Person {
    std::string_view pronoun, present, past;
  };
  static constexpr Person kPersons[] = {{"I", "am", "was"},   {"you", "are", "were"}, {"we", "are", "were"},
                                        {"they", "are", "were"}, {"he", "is", "was"},  {"she", "is", "was"},
                                        {"it", "is", "was"}};
  static constexpr std::string_view kKept =
      " good fine well better worse bad sick ill like much a an the that as at about for sorry lonely "
      // (a person at ease is no "mukava" one: "I feel comfortable" is not "Olen mukava")
      "comfortable uncomfortable welcome ";
  std::string s = w.str();
  bool changed = false;
  for (const std::string_view feel : {std::string_view(" feel "), std::string_view(" feels "), std::string_view(" felt ")}) {
    for (std::size_t at = s.find(feel); at != std::string::npos; at = s.find(feel, at + 1)) {
      const std::size_t begin = s.rfind(' ', at - 1);
      const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
      std::string pronoun = s.substr(from, at - from);
      for (char& c : pronoun) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      const Person* person = nullptr;
      for (const Person& p : kPersons) {
        std::string lower(p.pronoun);
        for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
        if (pronoun == lower) person = &p;
      }
      if (person == nullptr) continue;
      // (Not asked with "do": "Do you feel tired?")
      if (from > 1) {
        const std::size_t asked = s.rfind(' ', from - 2);
        std::string before = s.substr(asked == std::string::npos ? 0 : asked + 1,
                                      from - 1 - (asked == std::string::npos ? 0 : asked + 1));
        for (char& c : before) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
        if (before == "do" || before == "does" || before == "did") continue;
      }
      const std::size_t next = at + feel.size();
      std::size_t end = next;
      while (end < s.size() && std::islower(static_cast<unsigned char>(s[end]))) ++end;
      std::string word = s.substr(next, end - next);
      // (A word of degree before it: "He felt very tired.")
      if ((word == "very" || word == "so" || word == "really" || word == "quite") && end < s.size() && s[end] == ' ') {
        std::size_t after = end + 1;
        while (after < s.size() && std::islower(static_cast<unsigned char>(s[after]))) ++after;
        word = s.substr(end + 1, after - end - 1);
      }
      if (word.empty() || kKept.find(" " + word + " ") != std::string_view::npos) continue;
      // (An adjective that is no noun too: "safe" is also "kassakaappi".)
      if (!lexicon::FormHasClass(word, '5') || lexicon::FormHasClass(word, '1')) continue;
      s.replace(at + 1, feel.size() - 2, feel == std::string_view(" felt ") ? person->past : person->present);
      changed = true;
    }
  }
  if (changed) w = Text(s);
}

// Needing to do a thing after a subject pronoun is having to: "I need to
// buy a present." is read as "I have to buy a present." ("Minun t\xE4ytyy
// ostaa lahja."; "need" is "tarvita", which gave "Tarvitsen ostamaan
// lahjan").
void NeedToAsHaveTo(Text& w) {
  // (English typed only.)
  if (ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  if (w.bad() || !WorkHolds(w, "eed")) return;
  static constexpr std::string_view kPronouns[] = {"I", "i", "you", "You", "we", "We", "they", "They",
                                                   "he", "He", "she", "She"};
  static constexpr std::string_view kNeeds[][2] = {
      {" need to ", " have to "}, {" needs to ", " has to "}, {" needed to ", " had to "}};
  std::string s = w.str();
  bool changed = false;
  for (const auto& row : kNeeds) {
    for (std::size_t at = s.find(row[0]); at != std::string::npos; at = s.find(row[0], at + 1)) {
      const std::size_t begin = s.rfind(' ', at - 1);
      const std::string before = s.substr(begin == std::string::npos ? 0 : begin + 1,
                                          at - (begin == std::string::npos ? 0 : begin + 1));
      bool pronoun = false;
      for (std::string_view p : kPronouns) pronoun = pronoun || before == p;
      if (!pronoun) continue;
      // (Not asked with "do": "Do you need to go?" stays.)
      if (begin != std::string::npos && begin > 0) {
        const std::size_t asked = s.rfind(' ', begin - 1);
        std::string word = s.substr(asked == std::string::npos ? 0 : asked + 1,
                                    begin - (asked == std::string::npos ? 0 : asked + 1));
        for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
        if (word == "do" || word == "does" || word == "did") continue;
      }
      s.replace(at, row[0].size(), row[1]);
      changed = true;
    }
  }
  if (changed) w = Text(s);
}

// A question of "does" after two question words, or of "will" after any,
// with a noun for its subject, is read in the order of a statement, which
// the Finnish keeps: "How long does the trip take?" as "How long the trip
// takes?" ("Kuinka kauan matka kest\xE4\xE4?"), "How much does this bag
// cost?" as "How much this bag costs?" ("Paljonko t\xE4m\xE4 laukku maksaa?"),
// "When will the bus come?" as "When the bus comes?" ("Milloin bussi
// tulee?"), "Where will the meeting be?" as "Where the meeting is?" (they
// gave "Kuinka kauan onko matka kest\xE4", "Milloin bussi tuli", "Missa kokous
// ole"). The subject is a determiner and one or two words; the verb is
// the dictionary's.
// After "how much", "how long", "how often" and "how far" so with "do" and
// a plural noun, with "did" (the past), and with a pronoun for the subject:
// "How much does this cost?" as "How much this costs?" ("Paljonko t\xE4m\xE4
// maksaa?", was "Paljonko onko t\xE4m\xE4 maksoi?"), "How much do these shoes
// cost?" as "How much these shoes cost?", "How long did the film last?" as
// "How long the film lasted?".
void AuxQuestionAsStatement(Text& w) {
  if (w.bad() || w.str().size() < 12 || w.str().back() != '?') return;
  const std::string& s = w.str();
  if (!WorkHolds(w, " does ") && !WorkHolds(w, " will ") &&
      !WorkHolds(w, " do ") && !WorkHolds(w, " did "))
    return;
  std::vector<std::string> words = WordsAtBlanks(s.substr(0, s.size() - 1));
  auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    return t;
  };
  if (words.size() < 5) return;
  std::size_t aux = 0;
  const std::string first = lower(words[0]);
  const std::string second = lower(words[1]);
  // ("What time does ...?" the question phrase reads whole.)
  const bool two_words = first == "how" && (second == "long" || second == "much" || second == "often" || second == "far");
  const std::string helper = lower(words[2]);
  if (two_words && (helper == "does" || helper == "will" || helper == "do" || helper == "did")) {
    aux = 2;
  } else if ((first == "when" || first == "where" || first == "why" || first == "what" || first == "how") &&
             lower(words[1]) == "will") {
    aux = 1;
  } else {
    return;
  }
  static constexpr std::string_view kDeterminers = " the a an my your his her our their this that these those ";
  // (A pronoun of a thing or a third person alone is the subject after
  // "does" and "did": "How much does this cost?", "How long did it take?")
  const std::string subject_word = lower(words[aux + 1]);
  const bool pronoun = aux == 2 && (helper == "does" || helper == "did") &&
                       std::string_view(" this it he she ").find(" " + subject_word + " ") != std::string_view::npos;
  if (!pronoun && kDeterminers.find(" " + subject_word + " ") == std::string_view::npos) return;
  // The verb: the word after the determiner's one or two words (after the
  // pronoun itself).
  // (A place or a person the noun is for stands between, one or two words
  // after its preposition: "How much does a ticket to Helsinki cost?" as
  // "How much is a ticket to Helsinki?", "How long does the trip to
  // Lapland take?")
  std::size_t verb_at = 0;
  std::size_t last = aux + 4;
  for (std::size_t k = aux + (pronoun ? 2 : 3); k <= last && k < words.size(); ++k) {
    const std::string v = lower(words[k]);
    if (!pronoun && last == aux + 4 && k > aux + 2 && (v == "to" || v == "from" || v == "for")) {
      last = k + 3;
      ++k;
      continue;
    }
    if (!v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
        lexicon::FormHasClass(v, '3')) {
      // (A noun that is also a verb, before a verb: "How much does this
      // coat cost?" asks what the coat costs, not what this coats.)
      if (k + 1 <= last && k + 1 < words.size() && lexicon::FormHasClass(v, '1')) {
        const std::string after = lower(words[k + 1]);
        if (!after.empty() && std::all_of(after.begin(), after.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
            lexicon::FormHasClass(after, '3')) {
          continue;
        }
      }
      verb_at = k;
      break;
    }
  }
  // ("What will the weather be like?" asks what it is like: left.)
  if (verb_at == 0 || (verb_at + 1 < words.size() && lower(words[verb_at + 1]) == "like")) return;
  const std::string verb = lower(words[verb_at]);
  const std::string& noun = words[verb_at - 1];
  const bool plural = !pronoun && noun.size() > 3 && noun.back() == 's' && noun[noun.size() - 2] != 's';
  if (lower(words[aux]) == "does" && plural) return;
  // ("do" asks of a plural: "How much do this cost?" is no question to read.)
  if (lower(words[aux]) == "do" && !plural) return;
  std::string said = verb == "be" ? (plural ? "are" : "is") : plural ? verb : ThirdPersonOfEnglish(verb);
  if (lower(words[aux]) == "did") said = verb == "be" ? (plural ? "were" : "was") : lexicon::EnglishPastOf(verb);
  if (said.empty()) return;
  // What a thing costs now is asked as what it is: "How much does this
  // cost?" as "How much is this?", which the Finnish asks with "maksaa"
  // ("Paljonko t\xE4m\xE4 maksaa?"; "this costs" read the noun "costs").
  if (second == "much" && verb == "cost" && helper != "did" && verb_at + 1 == words.size() &&
      !(pronoun && subject_word == "it")) {
    std::string out = "How much " + std::string(plural ? "are" : "is");
    for (std::size_t k = aux + 1; k < verb_at; ++k) out += " " + words[k];
    w = Text(out + "?");
    return;
  }
  std::string out;
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (k == aux) continue;
    if (!out.empty()) out += " ";
    out += k == verb_at ? said : words[k];
  }
  w = Text(out + "?");
}

// So is a question of "does" or "did" after a question word whose subject
// is a determiner and two nouns: "When does the post office open?" as "When
// the post office opens?" ("Milloin posti avautuu?"; it gave "Milloin tekee
// postia auki?", the verb rules taking "post" for the subject and "does"
// for a verb of its own). One noun, or an adjective and a noun, the verb
// rules read as they stand.
void CompoundSubjectDoQuestionAsStatement(Text& w) {
  if (w.bad() || w.str().size() < 16 || w.str().back() != '?') return;
  const std::string& s = w.str();
  if (!WorkHolds(w, " does the ") && !WorkHolds(w, " did the ") &&
      !WorkHolds(w, " does your ") && !WorkHolds(w, " does my ") &&
      !WorkHolds(w, " does our ") && !WorkHolds(w, " does this "))
    return;
  const std::vector<std::string> words = WordsAtBlanks(s.substr(0, s.size() - 1));
  if (words.size() < 6) return;
  static constexpr std::string_view kAsking = " When Where Why What How ";
  static constexpr std::string_view kDeterminers = " the my your his her our their this that ";
  const auto small = [](const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  };
  if (kAsking.find(" " + words[0] + " ") == std::string_view::npos) return;
  // (Or after a question phrase of two words: "What time does the post
  // office open?" as "What time the post office opens?", "Mihin aikaan
  // posti avautuu?"; it gave "Mihin aikaan tekee postia auki?".)
  const std::size_t aux = words[0] == "What" && (words[1] == "time" || words[1] == "day") ? 2 : 1;
  if (words.size() < aux + 5) return;
  if (words[aux] != "does" && words[aux] != "did") return;
  if (kDeterminers.find(" " + words[aux + 1] + " ") == std::string_view::npos) return;
  const std::string& first = words[aux + 2];
  const std::string& second = words[aux + 3];
  const std::string& verb = words[aux + 4];
  if (!small(first) || !small(second) || !small(verb)) return;
  // (The first noun may be an -ing form, "the washing machine"; the second
  // is no adjective, and a verb follows it.)
  if (!(lexicon::FormHasClass(first, '1') || first.ends_with("ing")) || lexicon::FormHasClass(first, '5') ||
      !lexicon::FormHasClass(second, '1') || lexicon::FormHasClass(second, '5') || !lexicon::FormHasClass(verb, '3')) {
    return;
  }
  const std::string said = words[aux] == "did" ? lexicon::EnglishPastOf(verb) : ThirdPersonOfEnglish(verb);
  if (said.empty()) return;
  std::string out;
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (k == aux) continue;
    if (!out.empty()) out += " ";
    out += k == aux + 4 ? said : words[k];
  }
  w = Text(out + "?");
}

// The word of small letters said of a thing after a form of "be" at the end
// of a question: an adjective, or a word of state ("open", "late").
bool AdjectiveEndingQuestion(const std::string& word) {
  if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
  static constexpr std::string_view kStates = " open closed ready late broken empty full ";
  if (kStates.find(" " + word + " ") != std::string_view::npos) return true;
  return !word.ends_with("ing") && lexicon::FormHasClass(word, '5');
}

// A noun as the dictionary holds it or in its plural ("shops", "boxes",
// "berries", "children").
bool NounOrItsPlural(const std::string& word) {
  if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
  if (lexicon::FormHasClass(word, '1')) return true;
  static constexpr std::string_view kPlurals = " children people men women feet teeth mice geese ";
  if (kPlurals.find(" " + word + " ") != std::string_view::npos) return true;
  if (word.size() > 3 && word.ends_with("ies") && lexicon::FormHasClass(word.substr(0, word.size() - 3) + "y", '1'))
    return true;
  if (word.size() > 3 && word.ends_with("es") && lexicon::FormHasClass(word.substr(0, word.size() - 2), '1')) return true;
  return word.size() > 2 && word.ends_with("s") && lexicon::FormHasClass(word.substr(0, word.size() - 1), '1');
}

// The second noun of a subject of two ("the washing machine", "the kitchen
// door") before the adjective that ends the question.
bool NounBeforeLastAdjective(const std::string& noun, const std::string& last) {
  if (noun.empty() || !std::all_of(noun.begin(), noun.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
  return NounOrItsPlural(noun) && !lexicon::FormHasClass(noun, '5') && AdjectiveEndingQuestion(last);
}

// A question that a form of "be" opens, with a noun and its determiner for
// its subject, is read in the order of a statement: "Are the boys hungry?"
// as "The boys are hungry?", which the Finnish post-edit asks with -ko
// ("Ovatko pojat n\xE4lk\xE4isi\xE4?", "Onko vesi kylm\xE4\xE4?"; they gave "Ovatko poika
// n\xE4lk\xE4ist\xE4", "Onko veden kylm\xE4"). Only a determiner and one word
// before a word that is no noun's: an adjective, a place or a time.
void CopulaQuestionAsStatement(Text& w) {
  if (w.bad() || w.str().size() < 12 || w.str().back() != '?') return;
  const std::string& s = w.str();
  std::string be;
  for (const char* b : {"Is ", "Are ", "Was ", "Were "}) {
    if (s.compare(0, std::strlen(b), b) == 0) be = b;
  }
  if (be.empty()) return;
  std::vector<std::string> words = WordsAtBlanks(s.substr(0, s.size() - 1));
  if (words.size() < 4 || words.size() > 7) return;
  auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    return t;
  };
  static constexpr std::string_view kDeterminers = " the my your his her our their this that these those ";
  if (kDeterminers.find(" " + lower(words[1]) + " ") == std::string_view::npos) return;
  // (The subject's noun is a word of small letters: "Are these yours, Tom?"
  // has none.)
  if (!std::all_of(words[2].begin(), words[2].end(), [](char c) { return c >= 'a' && c <= 'z'; }) ||
      words[2] == "yours" || words[2] == "mine" || words[2] == "ours" || words[2] == "theirs") {
    return;
  }
  const std::string next = lower(words[3]);
  // A subject of two nouns before an adjective that ends the question:
  // "Is the washing machine broken?" as "The washing machine is broken?"
  // (it gave "Onko pesukone rikkoi?").
  std::size_t subject_end = 3;
  if (words.size() == 5 && NounBeforeLastAdjective(words[3], words[4])) subject_end = 4;
  // (The word after the subject is no noun, no "-ing" and no participle:
  // "Is the shop open?", not "Is the bus stop ...", "Is the baby sleeping?")
  if (subject_end == 3 &&
      (next.empty() || !std::all_of(next.begin(), next.end(), [](char c) { return c >= 'a' && c <= 'z'; }) ||
       next.ends_with("ing") ||
       (!lexicon::FormHasClass(next, '5') && (lexicon::FormHasClass(next, '1') || lexicon::FormHasClass(next, '3'))))) {
    if (!(next == "at" || next == "in" || next == "on" || next == "here" || next == "there" || next == "open" ||
          next == "closed" || next == "ready" || next == "late")) {
      return;
    }
  }
  std::string out = words[1];
  out[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(out[0])));
  for (std::size_t k = 2; k < subject_end; ++k) out += " " + words[k];
  out += " " + lower(words[0]);
  for (std::size_t k = subject_end; k < words.size(); ++k) out += " " + words[k];
  w = Text(out + "?");
}

// A question word and a form of "be" before a noun subject and what it is
// like is read in the order of a statement, as with a pronoun: "Why is the
// floor wet?" as "Why the floor is wet?" ("Miksi lattia on m\xE4rk\xE4?"; they
// gave "Miksi on lattia m\xE4rk\xE4?", and a plural lost its number: "Miksi
// ovat lapsi niin hiljainen?"). The subject is a determiner and one noun or
// two ("the kitchen door"); an adverb of degree or time may stand before the
// adjective that ends the question.
void QuestionWordCopulaAsStatement(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  const std::string& s = w.str();
  if (s.size() < 14 || s.back() != '?') return;
  if (!(s.starts_with("Why ") || s.starts_with("When ") || s.starts_with("How "))) return;
  const std::vector<std::string> words = WordsAtBlanks(s.substr(0, s.size() - 1));
  if (words.size() < 4 || words.size() > 7) return;
  static constexpr std::string_view kBe = " is are was were ";
  static constexpr std::string_view kDeterminers = " the my your his her our their this that these those ";
  static constexpr std::string_view kAdverbs = " so very too really quite always still often usually never sometimes ";
  const auto in = [](std::string_view list, const std::string& word) {
    return !word.empty() && list.find(" " + word + " ") != std::string_view::npos;
  };
  if (!in(kBe, words[1])) return;
  // (So a subject pronoun, words of degree before what it is like and words
  // of time after it: "Why are you so tired today?" as "Why you are so
  // tired today?" ("Miksi sin\xE4 olet niin v\xE4synyt t\xE4n\xE4\xE4n?", was "Miksi
  // ovat sin\xE4 niin v\xE4synyt"); "Why are you here?" ("Miksi olet t\xE4\xE4ll\xE4?").)
  static constexpr std::string_view kPronouns = " you he she it we they ";
  static constexpr std::string_view kTimes = " today now tonight again yesterday still ";
  if (in(kPronouns, words[2])) {
    std::size_t k = 3;
    while (k < words.size() && in(kAdverbs, words[k])) ++k;
    if (k >= words.size() || !(AdjectiveEndingQuestion(words[k]) || words[k] == "here" || words[k] == "there")) return;
    for (std::size_t j = k + 1; j < words.size(); ++j) {
      if (!in(kTimes, words[j])) return;
    }
    // (One adjective alone after the pronoun is read already: "When are
    // you free?" keeps its reading.)
    if (words.size() == 4 && words[3] != "here" && words[3] != "there") return;
    std::string out = words[0] + " " + words[2] + " " + words[1];
    for (std::size_t j = 3; j < words.size(); ++j) out += " " + words[j];
    w = Text(out + "?");
    return;
  }
  if (!in(kDeterminers, words[2]) || !AdjectiveEndingQuestion(words.back())) return;
  const std::string& noun = words[3];
  if (!NounOrItsPlural(noun)) return;
  // Where the subject ends: after its noun, or after a second noun.
  std::size_t subject_end = 4;
  const std::size_t between = words.size() - 5;  // the words between the noun and the adjective
  if (between == 1 && !in(kAdverbs, words[4])) {
    if (!NounBeforeLastAdjective(words[4], words.back())) return;
    subject_end = 5;
  } else if (between == 2) {
    if (!in(kAdverbs, words[5]) || in(kAdverbs, words[4]) || !NounBeforeLastAdjective(words[4], words.back())) return;
    subject_end = 5;
  }
  std::string out = words[0];
  for (std::size_t k = 2; k < subject_end; ++k) out += " " + words[k];
  out += " " + words[1];
  for (std::size_t k = subject_end; k < words.size(); ++k) out += " " + words[k];
  w = Text(out + "?");
}

// Normalises the working copy of the sentence.
// "by" a place after being, sitting or standing there is beside it: "The
// cat is by the car." gives "Kissa on auton vieress\xE4.", "She sat by the
// window." "H\xE4n istui ikkunan vieress\xE4." (the rules gave the adessive of
// "by", "autolla", as of a vehicle one goes by). Read as "next to"; not
// "by the way", "by the time", "by the end", nor after a passive's verb.
void ByAPlaceAsNextTo(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  if (!WorkHolds(w, " by the ")) return;
  static constexpr std::string_view kBeing =
      " is are was were am be sits sit sat sitting stands stand stood standing waits wait waited waiting "
      "lives live lived living parked ";
  std::string s = w.str();
  bool changed = false;
  for (std::size_t at = core::FindIn(s, " by the "); at != std::string::npos; at = core::FindIn(s, " by the ", at + 1)) {
    const std::size_t before = s.rfind(' ', at - 1);
    std::string verb = s.substr(before == std::string::npos ? 0 : before + 1,
                                at - (before == std::string::npos ? 0 : before + 1));
    for (char& c : verb) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    const std::size_t noun = at + 8;
    std::size_t noun_end = s.find_first_of(" ,.?!;:", noun);
    if (noun_end == std::string::npos) noun_end = s.size();
    const std::string place = s.substr(noun, noun_end - noun);
    if (kBeing.find(" " + verb + " ") == std::string_view::npos || place == "way" || place == "time" ||
        place == "end")
      continue;
    s.replace(at, 8, " next to the ");
    changed = true;
  }
  if (changed) w = Text(s);
}

// "a friend of mine" is one of one's friends, said with the owner:
// "She is an old friend of mine." gives "H\xE4n on vanha yst\xE4v\xE4ni." (was
// "vanha yst\xE4v\xE4 minun"). Read as "my old friend"; the article and at
// most two words before "of".
void OfMineAsOwner(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  if (!WorkHolds(w, " of ")) return;
  static constexpr std::string_view kOwners[][2] = {{" of mine", "my"},   {" of yours", "your"}, {" of his", "his"},
                                                    {" of hers", "her"},  {" of ours", "our"},   {" of theirs", "their"}};
  std::string s = w.str();
  bool changed = false;
  for (const auto& row : kOwners) {
    const std::size_t at = core::FindIn(s, row[0]);
    if (at == std::string::npos) continue;
    const std::size_t end = at + row[0].size();
    // ("of his" before a noun is the noun's owner: "a friend of his brother".)
    if (end < s.size() && std::string_view(".,?!;:").find(s[end]) == std::string_view::npos) continue;
    // The article: one, two or three words back.
    std::size_t article = std::string::npos;
    std::size_t word = at;
    for (int k = 0; k < 3 && word != std::string::npos && word > 0; ++k) {
      const std::size_t blank = s.rfind(' ', word - 1);
      const std::size_t from = blank == std::string::npos ? 0 : blank + 1;
      std::string previous = s.substr(from, word - from);
      for (char& c : previous) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      if (previous == "a" || previous == "an") {
        article = from;
        break;
      }
      word = blank;
    }
    if (article == std::string::npos || article + 2 >= at) continue;
    const std::size_t after_article = s.find(' ', article) + 1;
    s = s.substr(0, article) + std::string(row[1]) + " " + s.substr(after_article, at - after_article) + s.substr(end);
    changed = true;
  }
  if (changed) w = Text(s);
}

// By water is on its shore: "We had a picnic by the river." gives "Meill\xE4
// oli piknik joen rannalla.", "They live by the sea." "He asuvat meren
// rannalla." (were "joella", "meren vieress\xE4"). Read as "on the shore
// of", whose phrase the rules put in that order.
void ByWaterAsOnItsShore(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  if (!WorkHolds(w, " by ")) return;
  std::string s = w.str();
  bool changed = false;
  for (std::string_view article : WORDS(" by the ", " by a ")) {
    for (std::size_t at = core::FindIn(s, article); at != std::string::npos; at = core::FindIn(s, article, at + 1)) {
      const std::size_t noun = at + article.size();
      std::size_t noun_end = s.find_first_of(" ,.?!;:", noun);
      if (noun_end == std::string::npos) noun_end = s.size();
      std::string water = s.substr(noun, noun_end - noun);
      for (char& c : water) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      if (water != "lake" && water != "sea" && water != "river" && water != "pond") continue;
      s.replace(at, 4, " on the shore of ");
      changed = true;
    }
  }
  if (changed) w = Text(s);
}

// A noun said of the place it is in or at is that place's noun in Finnish,
// the place in the genitive before it: "The window in the kitchen is
// broken." gives "Keitti\xF6n ikkuna on rikki.", "the best pupil at the
// school" "koulun paras oppilas", "the highest mountain in the world"
// "maailman korkein vuori", "the tallest girl in her class" "luokkansa pisin tytt\xF6" (were
// "Ikkuna keitti\xF6ss\xE4", "korkein vuori maailmassa"). Read as "of", whose
// phrase the rules put in that order. Two places only: the noun that opens
// the sentence with "the", "this" or "that", one or two words, "in" and its
// verb after the place of one or two words; and the noun of a superlative,
// wherever it stands. The place has its own determiner, or is a name.
bool EnglishSuperlative(const std::string& word) {
  // ("most" is left: "the most beautiful" is built as no superlative.)
  if (word == "best" || word == "worst") return true;
  if (word.size() < 6 || !word.ends_with("est")) return false;
  const std::string stem = word.substr(0, word.size() - 3);
  std::vector<std::string> bases = {stem, stem + "e"};
  if (stem.size() > 2 && stem.back() == stem[stem.size() - 2]) bases.push_back(stem.substr(0, stem.size() - 1));
  if (stem.back() == 'i') bases.push_back(stem.substr(0, stem.size() - 1) + "y");
  for (const std::string& base : bases) {
    if (lexicon::FormHasClass(base, '5') && !lexicon::FormHasClass(base, '1')) return true;
  }
  return false;
}

void PlaceOfANounAsOf(Text& w) {
  if (w.bad() || ModeString.bad() || ModeString.str().empty() || ModeString.str().back() != 'S') return;
  if (!WorkHolds(w, " in ") && !WorkHolds(w, " at ")) return;
  std::vector<std::string> words;
  const std::string& s = w.str();
  for (std::size_t at = 0; at < s.size();) {
    std::size_t end = s.find(' ', at);
    if (end == std::string::npos) end = s.size();
    words.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  const auto lower = [](std::string x) {
    for (char& c : x) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    return x;
  };
  const auto plain = [](const std::string& x) {
    return !x.empty() && x.find_first_of(",.?!;:'\"()") == std::string::npos;
  };
  static constexpr std::string_view kPlaceDeterminers = " the this that my your his her our their ";
  // The place's words after `in` at `k`: its determiner and one or two words
  // (or a name); the index after them, 0 where it is none.
  const auto place_end = [&](std::size_t k) -> std::size_t {
    if (k + 1 >= words.size()) return 0;
    const std::string det = lower(words[k + 1]);
    if (kPlaceDeterminers.find(" " + det + " ") == std::string_view::npos) {
      const unsigned char first = static_cast<unsigned char>(words[k + 1][0]);
      return cp1252::Lower(first) != first ? k + 2 : 0;
    }
    return k + 3 <= words.size() ? k + 3 : 0;
  };
  bool changed = false;
  // The superlative's noun: "the best pancakes in the world".
  for (std::size_t k = 1; k + 2 < words.size(); ++k) {
    if (lower(words[k - 1]) != "the" || !EnglishSuperlative(lower(words[k]))) continue;
    for (std::size_t j = k + 1; j < words.size() && j <= k + 3; ++j) {
      if (!plain(words[j - 1])) break;
      const std::string p = lower(words[j]);
      if (p != "in" && p != "at") continue;
      if (j > k + 1 && place_end(j) != 0) {
        words[j] = "of";
        changed = true;
      }
      break;
    }
  }
  // The noun that opens the sentence: "The lamp in the living room doesn't
  // work."
  if (words.size() > 5 && kPlaceDeterminers.substr(0, 15).find(" " + lower(words[0]) + " ") != std::string_view::npos) {
    for (std::size_t j = 2; j <= 3 && j + 2 < words.size(); ++j) {
      if (!plain(words[j - 1])) break;
      // (Only "in": what is "at" a place is often a person there, "the man
      // at the door", who is no door's.)
      if (lower(words[j]) != "in") continue;
      const std::size_t end = place_end(j);
      if (end == 0) break;
      // (The verb right after the place, or after its second word.)
      for (std::size_t v = end; v <= end + 1 && v < words.size(); ++v) {
        if (!plain(words[v - 1])) break;
        std::string verb = lower(words[v]);
        while (!verb.empty() && std::string_view(",.?!;:").find(verb.back()) != std::string_view::npos) verb.pop_back();
        // (Not before "does not": the phrase of "of" reads "does" as a
        // noun's plural there.)
        if (EnglishVerbForm(verb) && verb != "do" && verb != "does" && verb != "did") {
          words[j] = "of";
          changed = true;
          break;
        }
      }
      break;
    }
  }
  if (!changed) return;
  std::string out;
  for (const std::string& x : words) out += (out.empty() ? "" : " ") + x;
  w = Text(out);
}

void NormaliseWorkSentence() {
  Text& w = WorkSentence;
  ApplyCorrectionRows(w, kNormalisation, {}, RowsMend::kWorkingCopy);

  // "kohta3" is "kohta 3": only the first occurrence of each digit counts
  // (a sentence without digits has nothing to set apart). One or two
  // letters before the digits make a code, which stays as typed ("v2.0.1",
  // "mp3", "x86").
  const bool digits = w.bad() || std::any_of(w.str().begin(), w.str().end(), [](char c) { return c >= '0' && c <= '9'; });
  for (char d = '0'; digits && d <= '9'; ++d) {
    const Text digit(std::string(1, d));
    Num at;
    at = InStr(w, digit);
    if ((at > 1).is_true()) {
      if (CharIn(Mid(w, at - 1, 1), kGluingLetters) && !CodeLettersBefore(w, at.Int() - 1)) {
        w = Left(w, at - 1) + " " + Mid(w, at);
      }
    }
  }
  // "a+b" is "a + b".
  Num plus;
  plus = InStr(w, "+");
  if ((plus > 1).is_true()) {
    if (CharIn(Mid(w, plus - 1, 1), kGluingLetters)) w = Replace(w, "+", " + ");
  }

  ApplyCorrectionRows(w, kNormalisationAfterDigits, {}, RowsMend::kWorkingCopy);
  if (Contains(w, " asettaa ") && Contains(w, " syytteeseen")) {
    w = Replace(w, "syytteeseen", "");
    w = Replace(w, " asettaa ", " asettaa syytteeseen ");
  }
  if (!CharIn(Right(w, 1), ".!:;?")) w = w + ".";
  MovePleaseToTheEnd(w);
  UsedToAsPast(w);
  OpeningAddressAside(w);
  OneAfterAdjective(w);
  WouldOfApostropheD(w);
  InCaseAsIf(w);
  AfterAClauseAsWhen(w);
  StoppedRainingAsRainStopped(w);
  LetMeKnowAsked(w);
  WereOfOneAsWas(w);
  ShallAsDo(w);
  HaveRequestAsGet(w);
  StartToAsBegin(w);
  StillInsideTheProgressive(w);
  GrowACropAsCultivate(w);
  MealHadAsEaten(w);
  NeedToAsHaveTo(w);
  FeelAsBe(w);
  EverybodyIsAsMany(w);
  AuxQuestionAsStatement(w);
  CompoundSubjectDoQuestionAsStatement(w);
  CopulaQuestionAsStatement(w);
  QuestionWordCopulaAsStatement(w);
  DropEverOfQuestion(w);
  AlreadyAfterPerfectQuestion(w);
  FutureBeAsPresent(w);
  FutureNeverAsPresent(w);
  ProgressiveAsSimple(w);
  ProgressiveBeforeIngNounAsSimple(w);
  PerfectProgressiveAsPerfect(w);
  NobodyAsSubject(w);
  ThinkThatClause(w);
  ArriveAtAPlace(w);
  OfMineAsOwner(w);
  ByWaterAsOnItsShore(w);
  ByAPlaceAsNextTo(w);
  PlaceOfANounAsOf(w);
  PerfectQuestionAsStatement(w);
  DropAnyOfNegationOrQuestion(w);
  TimeAfterQuestionVerb(w);
  EikaBeforeItsSubject(w);
}

}  // namespace
}  // namespace sentence

namespace {

// The closing single quotes and brackets a separator holds before its
// double quote ("' \"" gives "'"), or "" when it holds other marks.
Text ClosingMarksBeforeQuote(const Text& separator) {
  if (separator.bad()) return "";
  std::string_view s = separator.str();
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty() || s.back() != '"') return "";
  s.remove_suffix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  if (s.empty() || s.find_first_not_of("')]}") != std::string_view::npos) return "";
  return Text(std::string(s));
}

}  // namespace

void PrepareSentenceTokens() {
  using namespace sentence;
  auto sentence = [] { return SourceSentences(SentenceIndex); };

  // The sentence's edges; a run of blanks inside it is one blank (the
  // layout keeps the run).
  sentence() = Trim(sentence());
  while (Contains(sentence(), "  ").is_true()) sentence() = Replace(sentence(), "  ", " ");
  // A colon after a closing quote goes where a blank follows it or the
  // sentence ends there (the layout gives it back); glued to what follows
  // ("\":x") it is the user's mark and stays.
  sentence() = Replace(sentence(), "\": ", "\" ");
  if (EndsWith(sentence(), "\":")) sentence() = Left(sentence(), Len(sentence()) - 1);
  sentence() = Replace(sentence(), "\x96:", "-");

  SourceTokenCount = 0;
  SentenceResult = "";
  ClassHistory = "";
  // Every tag blank: copied over the tags the sentence before left, which
  // keep their room.
  static const Text kBlankTags = Space(kTokenSlots);
  TargetTags = kBlankTags;

  // The caret goes to the sentence when it lies beyond where it stands; the
  // first sentence is found at 1 and leaves it alone. The split recorded
  // where the sentence stands in the text.
  Num found;
  found = SentencePlaceInText();
  if ((found > SentenceSearchPos).is_true()) {
    Window().MoveCaret(static_cast<int>(SourceBox.Int()), static_cast<long>(found.Int()));
    SentenceSearchPos = found;
  }

  sentence() = Trim(sentence());
  HoldOpeningMarksAside(sentence());
  // A closing bracket after the sentence's own mark ("(Onko talo iso?)",
  // "[Talo on iso.]") stays where it stands in the text, outside the
  // sentence, as the opening marks do: the words end with their mark.
  // (So after closing quotes that follow the mark, "(H\xE4n sanoi \"ei.\")":
  // the stop was lost and a colon written after the bracket.)
  if (WindowLookupMode == 0 && Len(sentence()) > 2 && CharIn(Right(sentence(), 1), ")]")) {
    const std::string& typed = sentence().get().str();
    std::size_t mark = typed.size() - 1;
    while (mark > 0 && (typed[mark - 1] == '"' || typed[mark - 1] == '\x94')) --mark;
    if (mark > 1 && std::strchr(".?!", typed[mark - 1]) != nullptr) sentence() = Left(sentence(), Len(sentence()) - 1);
  }
  ShoutedSentence = 0;
  if (WindowLookupMode == 0 && AllInCapitals(sentence().get())) {
    ShoutedSentence = 1;
    sentence() = LCase(sentence());
  }
  if (EndsWith(sentence(), " :")) sentence() = Left(sentence(), Len(sentence()) - 2) + ":";
  if (Trim(sentence()) == "") return;

  Window().Yield();
  if (BeginsWith(sentence(), "- ")) sentence() = Mid(sentence(), 3);
  // (A typographic one too, kept in its kind: read as a straight one
  // later, it was dropped with the first word's apostrophe, "\x91Talo on
  // iso\x92, h\xE4n sanoi." gave "The house is big\x92, he said.")
  if (BeginsWith(sentence(), "'") || BeginsWith(sentence(), "\x91") || BeginsWith(sentence(), "\x92")) {
    OpeningMarks = OpeningMarks + Left(sentence(), 1);
    sentence() = Mid(sentence(), 2);
  }

  WorkSentence = sentence();
  NormaliseWorkSentence();

  CutWorkSentence();
  FirstWordPos = (!SentenceWords.empty() && SentenceWords[0].str() == ")") ? 1 : 0;
  // A closing bracket standing first is no word of the sentence: it stays
  // in front of the translation, as the opening marks do (") talo" gave
  // "House").
  if (FirstWordPos > 0 && WindowLookupMode == 0 && CharIn(Left(sentence(), 1), ")]").is_true() &&
      (Mid(sentence(), 2, 1) == " ").is_true()) {
    sentence() = Mid(sentence(), 3);
  }
  ClearRecordedSlots();
  TokenIndexEika = 0;
  TokenIndexSeka = 0;
  TokenIndexPitaa = 0;
  ClosingMarks = Text(".,;?!)}]'") + kQuote;

  // The words, each appended as the current token and run through the token
  // rules, then followed by its separator. A sentence too long for the token
  // slots keeps the words that fit.
  for (std::size_t pos = static_cast<std::size_t>(FirstWordPos.Int()); pos < SentenceWords.size(); ++pos) {
    if ((SourceTokenCount + 1 > kTokenSlots - kHeadroom).is_true()) break;
    WordPos = static_cast<long long>(pos);
    NextSeparator = " ";
    SeparatorWrittenAhead = 0;
    SourceTokenCount = SourceTokenCount + 1;
    Cur() = Trim(SentenceWords[pos]);

    PassFlow flow = ApplyTokenRulesRun1();
    if (flow == PassFlow::kEndWord) continue;
    if (flow == PassFlow::kGoOn) flow = ApplyTokenRulesRun2();
    if (flow == PassFlow::kGoOn) flow = ApplyTokenRulesRun3();
    if (flow == PassFlow::kGoOn) flow = ApplyTokenRulesRun4();

    // A word that went into the separator slot before it (a backslash word,
    // "katso \ohje tästä") left that slot the current one: its own
    // separator joins it there, so that every later word keeps a word's
    // (odd) slot. (Taking the next slot swapped words and separators for
    // the rest of the sentence: "Talo \lo on iso." gave "House \lo onbig.")
    if (!IsOdd(SourceTokenCount).is_true()) {
      Cur() = Cur() + NextSeparator;
      continue;
    }
    // The separator: a closing quote's separator written ahead by this pass
    // stays, with the mark that stood before the quote ("\", ", ".\" ").
    SourceTokenCount = SourceTokenCount + 1;
    // The marks the word's later rules took off before that quote go in
    // front of it ("iso)\"\" 4": the bracket and the first quote were lost).
    const bool kept = (SeparatorWrittenAhead == SourceTokenCount).is_true() && (Right(Cur(), 2) == kQuote + " ").is_true();
    if (!kept) {
      Cur() = NextSeparator;
    } else if (!(NextSeparator == " ").is_true()) {
      Cur() = RTrim(NextSeparator) + Cur();
    }
    // Trim(Cur()) == "," (a slot that cannot be read fails the test, and
    // its block runs), without the trimmed copy.
    const Text& sep = Cur().get();
    std::string_view bare;
    if (!sep.bad()) {
      bare = sep.str();
      bare.remove_prefix(std::min(bare.find_first_not_of(' '), bare.size()));
      bare.remove_suffix(bare.size() - std::min(bare.find_last_not_of(' ') + 1, bare.size()));
    }
    if (sep.bad() || bare == std::string_view(",")) {
      TokenIndexEi = 0;
      IdiomVerbIndex = 0;
    }
  }

  ClearSlotsPastTheSentence();

  // Closing touches: a leading typographic quote goes, the final separator
  // is trimmed, and a lone final stop after an empty word becomes '".'.
  // (The empty word is the closing quote's, "sanoi \"ei\"." : a sentence
  // with no quote ends with its stop, "Talo on iso, -," gave "The house is
  // big\"".)
  // (A backslash word closing the sentence keeps the blank typed before it,
  // " \\x.": the user's, which no rule translates; "The cat \\x." gave
  // "Kissa\\x".)
  if (Left(S(1), 1) == "\x93") S(1) = Mid(S(1), 2);
  Cur() = BeginsWith(Cur(), " \\").is_true() ? " " + Trim(Cur()) : Trim(Cur());
  if (CntAbove(1)) {
    if (Cur() == "." && Back(1) == "" && Contains(sentence(), kQuote).is_true()) {
      // The closing single quotes and brackets of the separator it takes
      // the place of stay before the quote ("'ei'\"." gave "'no\".").
      const Text kept = ClosingMarksBeforeQuote(Back(2).get());
      SourceTokenCount = SourceTokenCount - 2;
      // The separator before the empty word keeps its marks where they
      // are no closing quote: "Talo (" gives "House (", "Talo ," "House ,"
      // (the quote written over them gave "House\"").
      const Text marks = RTrim(Cur());
      const bool quote_only = (Trim(marks) == kQuote || Trim(marks) == "").is_true();
      Cur() = !kept.str().empty() ? kept + kQuote + "." : quote_only ? kQuote + "." : marks + ".";
    }
  }
}

}  // namespace parlento

namespace parlento::sentence {

bool TimeStandsBeforeVerb(std::string_view question, std::string_view time, std::string_view verb) {
  static constexpr std::string_view kQuestionWords[] = {"mit\xE4", "miss\xE4", "mist\xE4", "mihin", "minne", "miksi",
                                                        "miten", "kuka", "ketk\xE4", "kenelle", "kenet", "ket\xE4"};
  static constexpr std::string_view kTimes[] = {"eilen", "t\xE4n\xE4\xE4n", "huomenna", "\xE4sken", "silloin"};
  static constexpr std::string_view kOlla[] = {"olin", "olit", "oli", "olimme", "olitte", "olivat",
                                               "olen", "olet", "on", "olemme", "olette", "ovat"};
  auto in = [](const auto& list, std::string_view w) { return std::find(std::begin(list), std::end(list), w) != std::end(list); };
  return in(kTimes, time) && in(kQuestionWords, question) && (in(kOlla, verb) || verb_forms::Find(verb) != nullptr);
}

// "Eik\xE4", the subject and its verb (the words in small letters,
// Windows-1252) open a sentence read as "Ja", the subject and "ei": the
// sentence preparation and the post-edits read it so.
bool EikaDeniesItsSubject(std::string_view subject, std::string_view verb) {
  for (char c : subject) {
    if (!cp1252::IsWordByte(static_cast<unsigned char>(c))) return false;
  }
  if (subject.size() < 2 || verb.size() < 3 || verb_forms::IsFinite(subject) ||
      verb_forms::VerbOfPresentStem(subject) != nullptr ||
      WORDS("kukaan", "mik\xE4\xE4n", "koskaan", "sit\xE4", "siit\xE4", "niin", "en\xE4\xE4", "viel\xE4", "voi", "halua", "osaa",
            "ehdi", "kumpikaan", "ainakaan").Holds(subject)) {
    return false;
  }
  const auto ends = [&](std::string_view tail) {
    return verb.size() > tail.size() + 1 && verb.compare(verb.size() - tail.size(), tail.size(), tail) == 0;
  };
  const bool participle = ends("nut") || ends("nyt") || ends("lut") || ends("lyt") || ends("rut") || ends("ryt") ||
                          ends("sut") || ends("syt");
  return participle || verb_forms::VerbOfPresentStem(verb) != nullptr;
}

}  // namespace parlento::sentence
