// Entry of the Finnish word analysis: called when the plain look-up of
// CurrentWord found nothing. It guards against analysing the same word twice
// at one target slot, keeps the word for the later stages, runs the ordered
// ending rules and hands a word that none of them accepts to stage 2.
#include "finnish/analysis/entry/entry.h"

#include <bitset>
#include <cstdint>
#include <string_view>

#include "core/rules.h"

#define PARLENTO_RULE_GROUP "fi.analysis.entry"

namespace parlento {

namespace entry {

namespace {

void Learn(ListEnds& ends, const char* list) {
  ends.list = list;
  ends.size = std::string_view(list).size();
  ends.before_blank.reset();
  ends.pairs[0] = ends.pairs[1] = 0;
  for (std::uint64_t& t : ends.triples) t = 0;
  for (const char* p = list; p[0] != '\0' && p[1] != '\0'; ++p) {
    if (p[1] == ' ') ends.before_blank.set(static_cast<unsigned char>(p[0]));
    if (p[0] != ' ' && p[1] != ' ' && (p[2] == ' ' || p[2] == '\0')) {
      const unsigned bit = PairBit(static_cast<unsigned char>(p[0]), static_cast<unsigned char>(p[1]));
      ends.pairs[bit >> 6] |= std::uint64_t{1} << (bit & 63);
      if (p > list && p[-1] != ' ') {
        const unsigned bit3 = TripleBit(static_cast<unsigned char>(p[-1]), static_cast<unsigned char>(p[0]),
                                        static_cast<unsigned char>(p[1]));
        ends.triples[bit3 >> 6] |= std::uint64_t{1} << (bit3 & 63);
      }
    }
  }
}

// Open addressing by the list's address: the lists are a few hundred
// literals, so each keeps its place once learnt (a table where two lists
// could share a place would learn them again and again in turn).
constexpr std::size_t kKeptEnds = 4096;
ListEnds g_kept_ends[kKeptEnds];
std::size_t g_learnt = 0;

[[gnu::noinline]] const ListEnds& LearnAt(std::size_t at, const char* list) {
  if (g_learnt >= kKeptEnds / 2) {  // never with the program's lists: start afresh
    for (ListEnds& ends : g_kept_ends) ends.list = nullptr;
    g_learnt = 0;
    at = (reinterpret_cast<std::uintptr_t>(list) * 0x9E3779B97F4A7C15ULL) >> 52;
  }
  while (g_kept_ends[at].list != nullptr) at = (at + 1) & (kKeptEnds - 1);
  ++g_learnt;
  Learn(g_kept_ends[at], list);
  return g_kept_ends[at];
}

inline const ListEnds& EndsOf(const char* list) {
  const std::uint64_t address = reinterpret_cast<std::uintptr_t>(list);
  for (std::size_t at = (address * 0x9E3779B97F4A7C15ULL) >> 52;; at = (at + 1) & (kKeptEnds - 1)) {
    const ListEnds& ends = g_kept_ends[at];
    if (ends.list == list) return ends;
    if (ends.list == nullptr) [[unlikely]] return LearnAt(at, list);
  }
}

}  // namespace

bool SearchList(std::string_view w, int n, const char* list) { return EndingIn(w, n, std::string_view(list)); }

bool LastWithPair(int n, const char* list, const ListEnds& ends) {
  const std::string_view w(CurrentWord.str());
  // The tail searched: the last n letters, or the whole word.
  const std::size_t size = w.size() > static_cast<std::size_t>(n) ? static_cast<std::size_t>(n) : w.size();
  if (size >= 2) {
    const unsigned char last = static_cast<unsigned char>(w.back());
    const unsigned char before = static_cast<unsigned char>(w[w.size() - 2]);
    if (last != ' ' && before != ' ') {
      const unsigned bit = PairBit(before, last);
      if (!((ends.pairs[bit >> 6] >> (bit & 63)) & 1U)) return false;
      // A tail of three letters or more (no blank among its last three)
      // is an entry only if an entry of three letters or more ends so.
      if (size >= 3) {
        const unsigned char third = static_cast<unsigned char>(w[w.size() - 3]);
        const unsigned bit3 = TripleBit(third, before, last);
        if (third != ' ' && !((ends.triples[bit3 >> 6] >> (bit3 & 63)) & 1U)) return false;
      }
    }
  }
  return EndingIn(w, n, std::string_view(list, ends.size));
}

ListEnds LearnEnds(const char* list) {
  ListEnds ends;
  Learn(ends, list);
  return ends;
}

bool Last(int n, const char* list) { return LastWith(n, list, EndsOf(list)); }
std::bitset<256> LettersOf(const char* text) {
  std::bitset<256> letters;
  for (const char* p = text; *p != '\0'; ++p) letters.set(static_cast<unsigned char>(*p));
  return letters;
}

bool Within(int n, const char* list) {
  // EndingWithin, without the tail copied.
  if (CurrentWord.bad()) return false;
  const std::string_view w(CurrentWord.str());
  const std::string_view tail = w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - n) : w;
  const std::string_view text(list);
  if (text.empty()) return false;
  return core::FindIn(text, tail) != std::string_view::npos;
}
bool Ends(const char* tail) { return EndsWith(CurrentWord, tail).is_true(); }
bool Is(const char* word) { return (CurrentWord == word).is_true(); }
bool Holds(const char* part) { return Contains(CurrentWord, part).is_true(); }

bool Found() { return WordHandled.value() > 0; }
Tri NothingFound() { return Tri(!Found()); }
bool FoundClass(int word_class) { return Found() && WordClass.value() == word_class; }
bool FoundVerb() { return FoundClass(3); }

bool Try(int cut, const char* ending) {
  if (Found()) return true;
  Num c = cut;
  Text e = ending;
  g_analysis_calls.look_up_word(c, e);
  return Found();
}

void TakeBack() {
  WordHandled = 0;
  TargetIndex = TargetIndex - 1;
}

void NewWord(const Text& english) {
  WordHandled = 1;
  TargetIndex = TargetIndex + 1;
  T(TargetIndex) = english;  // a word cut shorter than nothing is not written
}

void Restore() { CurrentWord = SavedWord; }
void Genitive() { gen(TargetIndex) = 1; }
void Prefix(const Text& text) { T(TargetIndex) = text + T(TargetIndex); }
void Suffix(const Text& text) { T(TargetIndex) = T(TargetIndex) + text; }
void Past() { g_analysis_calls.make_past_form(); }
void Ing() { g_analysis_calls.make_ing_form(); }
void SForm() { g_analysis_calls.make_s_form(); }

bool KeepVerb() {
  if (FoundVerb()) return true;
  if (Found()) TakeBack();
  return false;
}

void ParticipleAdjective() {
  Tense = 3;
  Past();
  WordClass = 5;
  Tense = 0;
}

}  // namespace entry

using namespace entry;

void AnalyseInflectedFinnishWord() {
  core::Tolerant tolerant;
  WordHandled = 0;
  PluralSubject = PluralSubjectMark;
  // The same word at the same slot: its analysis already ran there (unless
  // the handler of unrecognised words is retrying it).
  if (RULE("guard", CurrentWord == AnalysisDoneWord && UnknownWordTried == 0 &&
                        TargetIndex == AnalysisDoneIndex)) {
    return;
  }
  AnalysisDoneWord = CurrentWord;
  AnalysisDoneIndex = TargetIndex;
  AnalysisWord = CurrentWord;
  SavedWord = CurrentWord;
  NegationSlot = InStr(ClassHistory, "78");
  // "ei sanota" -- after a negation the passive connegative is read as "sanotaan".
  if (NegationSlot > 0) {
    if (RULE("connegative", LAST(2, " ta tä da dä "_w))) {
      CurrentWord = CurrentWord + Right(CurrentWord, 1) + "n";
    }
  }
  if (RunBlockP() || RunBlockA() || RunBlockB() || RunBlockC() || RunBlockD() || RunBlockE() || RunBlockF() ||
      RunBlockG() || RunBlockH() || RunBlockI() || RunBlockJ() || RunBlockK()) {
    return;
  }
  STEP("stage2");
  g_analysis_calls.next_stage();
}

void AnalyseTemporalEssaForm(Num& done) {
  core::Tolerant tolerant;
  Text copy;
  Num suffix;
  copy = CurrentWord;
  done = 0;
  suffix = 0;
  // The possessive suffix: "puhuessani" -> "puhuessa", "tullessaan" -> "tullessa".
  if (Ends("ni") || Ends("si")) {
    suffix = 2;
  } else if (Ends("mme") || Ends("nsa") || Ends("nsä"_w)) {
    suffix = 3;
  } else if (Ends("aan") || Ends("ään"_w)) {
    suffix = 2;
  }
  if (suffix > 0) CurrentWord = Left(CurrentWord, Len(CurrentWord) - suffix);
  // Only verbs count: any other find is given up before the next candidate.
  auto verb_only = [] {
    if (Found() && !FoundVerb()) TakeBack();
  };
  if (LAST(9, " tettaessa tettäessä "_w)) {
    Try(8, "aa");
    verb_only();
  }
  if (LAST(5, " aessa äessä "_w) && !Found()) {
    Try(4);
    verb_only();
    Try(4, "a");
    verb_only();
    Try(6, "a");
    verb_only();
  }
  if (LAST(4, " essa essä "_w) && !Found()) {
    Try(4, "a");
    verb_only();
  }
  if (!Found()) {
    CurrentWord = copy;
    PendingWord = "";
    return;
  }
  Tense = 1;
  IngFormFlag = 0;
  WordClass = 3;
  PendingWord = "when";
  if (TargetIndex == 1) {
    Prefix("when ");
    WordClass = 8;
    PendingWord = "";
  }
  done = 1;
}

}  // namespace parlento
