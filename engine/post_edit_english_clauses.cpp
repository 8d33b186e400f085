// The last step of English post-editing of a Finnish sentence: the clause
// as English builds it, where Finnish builds it otherwise. The rules read
// the typed Finnish sentence (which words stand, in which forms) and the
// English the chain wrote, and put right what the word-by-word chain
// cannot see: the subject that stood only in the verb's ending, "there is"
// and "it is" where Finnish has no subject word, the word order and the
// auxiliary of a question, the states told with "olla" ("Minulla on
// kylmä." gives "I am cold."), the necessive, the comma before "that",
// "Let's" and the short answers. Each rule opens with its worked example;
// the words each rule knows stand in its table.
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1252.h"
#include "core/text.h"
#include "core/text_index.h"
#include "core/word_list.h"
#include "english/article_words.h"
#include "engine/fixed_comparatives.h"
#include "engine/fixed_expressions.h"
#include "engine/post_edit.h"
#include "engine/sentence_state.h"
#include "finnish/verb_forms.h"
#include "lexicon/lexicon.h"
#include "rules_fi_en/fixed/government.h"

namespace parlento {
namespace {

// (A word compared with a literal as a string_view is compared in place,
// its length first; as a pointer the library measures the literal and
// calls out for every comparison.)
using namespace std::string_view_literals;

using Words = std::vector<std::string>;

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return out;
}
std::string CapitalFirst(std::string s) {
  if (!s.empty()) s[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(s[0])));
  return s;
}
// A word that was first only by its place: small when the rule moves it
// ("In the refrigerator is milk." gives "... in the refrigerator"). Names,
// "I" and everything else keep their letters.
std::string SmallFirst(std::string s) {
  static constexpr std::string_view kSmall[] = {
      "In", "On", "At", "The", "A", "An", "Is", "Are", "Am", "Was", "Were", "Do", "Does", "Did", "Have", "Has",
      "Had", "It", "This", "That", "These", "Those", "You", "We", "They", "He", "She", "Today", "Yesterday",
      "Tomorrow", "Here", "There", "Out", "Not", "Be", "Will", "Would", "Can", "Could", "Must", "Should",
      "To", "Beside", "Next", "Behind", "Near", "Under", "Above", "Around", "Between", "Outside", "Across", "Upstairs", "Downstairs",
  };
  for (std::string_view w : kSmall) {
    if (s == w) {
      s[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[0])));
      break;
    }
  }
  return s;
}
// (The lists are short and their words differ mostly in length and first
// letter: those are compared before the bytes.)
bool In(std::string_view word, const core::WordList& list) { return list.Holds(word); }
bool In(std::string_view word, std::initializer_list<std::string_view> list) {
  const std::size_t n = word.size();
  if (n == 0) {
    for (std::string_view w : list)
      if (w.empty()) return true;
    return false;
  }
  const char first = word[0];
  for (std::string_view w : list) {
    if (w.size() == n && w[0] == first && std::memcmp(w.data(), word.data(), n) == 0) return true;
  }
  return false;
}
// Lower(word) == lit, without the lower-cased copy of the word.
bool LowerIs(std::string_view word, std::string_view lit) {
  if (word.size() != lit.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (static_cast<char>(cp1252::Lower(static_cast<unsigned char>(word[i]))) != lit[i]) return false;
  return true;
}
// In(Lower(word), list), without the lower-cased copy of the word: only the
// entries of the word's length are compared, letter by letter in small
// letters (most words are passed by their length or first letter).
bool LowerIn(std::string_view word, const core::WordList& list) {
  // (Lowering keeps a word's length; the list's words are in small letters
  // where they can match.)
  if (!list.MayHoldLength(word.size())) return false;
  if (!word.empty() && !list.MayBeginWith(static_cast<char>(cp1252::Lower(static_cast<unsigned char>(word[0]))))) {
    return false;
  }
  for (std::string_view w : list) {
    if (LowerIs(word, w)) return true;
  }
  return false;
}
// Lower(a) == Lower(b), without the copies.
bool SameLowered(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (cp1252::Lower(static_cast<unsigned char>(a[i])) != cp1252::Lower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}
// (Compared from the last letter back, in place: most words differ there,
// and the tails are a few letters.)
inline bool EndsIn(std::string_view word, std::string_view tail) {
  if (word.size() <= tail.size()) return false;
  const char* w = word.data() + (word.size() - tail.size());
  for (std::size_t i = tail.size(); i-- > 0;) {
    if (w[i] != tail[i]) return false;
  }
  return true;
}
// The table of the irregular English verbs as it stands, read in place (an
// empty one where it is bad): the rules below search it for one verb.
const std::string& IrregularTable() {
  static const std::string none;
  return IrregularVerbTable.bad() ? none : IrregularVerbTable.str();
}

// The word bytes and the small letters of Windows-1252, as tables: the two
// readers below look at every character of every sentence.
struct ByteTables {
  std::array<bool, 256> word{};
  std::array<char, 256> lower{};
  ByteTables() {
    for (int c = 0; c < 256; ++c) {
      word[static_cast<std::size_t>(c)] = cp1252::IsWordByte(static_cast<unsigned char>(c));
      lower[static_cast<std::size_t>(c)] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    }
  }
};
const ByteTables& Bytes() {
  static const ByteTables tables;
  return tables;
}

// ---- The typed Finnish sentence ----

// A verb whose form asks for the first infinitive after it: a modal, a
// verb of wanting, trying or starting, a necessive ("t\xE4ytyy", "piti"),
// in a finite form, its stem after the negative verb ("ei voi"), its
// participle ("en voinut", "olisi pit\xE4nyt") or its question ("voinko").
bool AsksForInfinitive(const std::string& word) {
  const core::WordList& kHeads = WORDS(
      "voida", "haluta", "alkaa", "aikoa", "yritt\xE4\xE4", "osata", "ehti\xE4", "jaksaa", "saada", "tarvita",
      "uskaltaa", "unohtaa", "p\xE4\xE4tt\xE4\xE4", "luvata", "rakastaa", "tyk\xE4t\xE4", "viitsi\xE4", "taitaa",
      "saattaa", "pit\xE4\xE4", "kannattaa", "halua", "voi", "osaa", "ehdi", "jaksa", "tarvitse", "uskalla", "aio");
  const core::WordList& kForms = WORDS(
      "t\xE4ytyy", "t\xE4ytyi", "t\xE4ytyisi", "pit\xE4isi", "tarvitse", "tarvitsee", "tarvinnut", "pit\xE4nyt",
      "voinut", "voineet", "halunnut", "halunneet", "ehtinyt", "ehtineet", "osannut", "osanneet", "jaksanut",
      "uskaltanut", "yritt\xE4nyt", "yritt\xE4neet", "alkanut", "alkaneet", "aikonut", "aikoneet", "pakko");
  if (In(word, kForms) || In(word, kHeads)) return true;
  const verb_forms::Reading* r = verb_forms::Find(word);
  if (r == nullptr && word.size() > 4 && (EndsIn(word, "ko") || EndsIn(word, "k\xF6")))
    r = verb_forms::Find(std::string_view(word).substr(0, word.size() - 2));
  if (r != nullptr) return In(r->headword, kHeads);
  const std::string* stem = verb_forms::VerbOfPresentStem(word);
  return stem != nullptr && In(*stem, kHeads);
}

// The word at `i` is a verb's base form that is also its present third
// person ("odottaa", "auttaa", "sataa"), and it follows a verb that asks
// for the infinitive within its clause: "Meid\xE4n t\xE4ytyi odottaa
// bussia." -- "We had to wait for the bus", no "is waiting". Three words
// back at most ("Minun t\xE4ytyy nyt odottaa"), stopping at a comma, a
// conjunction or another finite verb.
bool InfinitiveAfterItsVerb(const Words& words, const Words& marks, std::size_t i) {
  for (std::size_t back = 1; back <= 3 && back <= i; ++back) {
    const std::size_t j = i - back;
    if (marks[j] == ","sv) return false;
    const std::string& w = words[j];
    if (In(w, WORDS("ja", "tai", "ett\xE4", "kun", "jos", "mutta", "koska", "vaikka", "kuin", "joka", "jotka", "vai")))
      return false;
    if (AsksForInfinitive(w)) return true;
    if (verb_forms::IsFinite(w)) return false;
  }
  return false;
}

struct Source {
  Words words;       // lower case, without marks
  Words marks;       // the marks that follow each word ("," or "")
  std::string end;   // the sentence's closing mark
  bool Is(std::size_t i, const core::WordList& list) const {
    return i < words.size() && In(words[i], list);
  }
  bool Is(std::size_t i, std::initializer_list<std::string_view> list) const {
    return i < words.size() && In(words[i], list);
  }
  // Some word of the sentence is `word`.
  bool Holds(std::string_view word) const {
    for (const std::string& w : words) {
      if (std::string_view(w) == word) return true;
    }
    return false;
  }
  // Some word of the sentence is `first` and the next `second`.
  bool HoldsPair(std::string_view first, std::string_view second) const {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      if (std::string_view(words[i]) == first && std::string_view(words[i + 1]) == second) return true;
    }
    return false;
  }
  const std::string& At(std::size_t i) const {
    static const std::string none;
    return i < words.size() ? words[i] : none;
  }
  // verb_forms::Find(At(i)), each word looked up once: the clause rules ask
  // for the readings of the same words many times.
  const verb_forms::Reading* ReadingAt(std::size_t i) const {
    if (i >= words.size()) return verb_forms::Find(At(i));
    std::vector<Reading>& at = readings.at;
    if (at.size() != words.size()) at.assign(words.size(), Reading{});
    if (!at[i].read) {
      const verb_forms::Reading* r = verb_forms::Find(words[i]);
      // (The infinitive that is also the present: "t\xE4ytyi odottaa".)
      if (r != nullptr && r->kind == verb_forms::Kind::kPresentThird && r->headword == words[i] &&
          InfinitiveAfterItsVerb(words, marks, i)) {
        r = nullptr;
      }
      at[i] = Reading{true, r};
    }
    return at[i].reading;
  }

 private:
  struct Reading {
    bool read = false;
    const verb_forms::Reading* reading = nullptr;
  };
  // The readings found so far; a copy of the sentence (whose words may then
  // change) looks its words up anew.
  struct Readings {
    std::vector<Reading> at;
    Readings() = default;
    Readings(const Readings&) {}
    Readings& operator=(const Readings&) {
      at.clear();
      return *this;
    }
  };
  mutable Readings readings;
};

Source ReadSource() {
  Source src;
  const SlotRef<Text> slot = SourceSentences(SentenceIndex);
  if (!slot.ok() || slot.get().bad()) return src;
  const std::string& typed = slot.get().str();
  src.words.reserve(16);
  src.marks.reserve(16);
  const ByteTables& bytes = Bytes();
  const std::size_t n = typed.size();
  for (std::size_t i = 0; i < n;) {
    const char ch = typed[i];
    if (bytes.word[static_cast<unsigned char>(ch)]) {
      // A word: its letters, and a hyphen inside it, in small letters.
      std::size_t j = i + 1;
      while (j < n && (bytes.word[static_cast<unsigned char>(typed[j])] || typed[j] == '-')) ++j;
      std::string word(j - i, '\0');
      for (std::size_t k = i; k < j; ++k) word[k - i] = bytes.lower[static_cast<unsigned char>(typed[k])];
      // "ettei", "etten" ... are a "that" and a denial, read as two words.
      if (word.size() >= 5 && word.compare(0, 3, "ett") == 0 &&
          In(std::string_view(word).substr(3), WORDS("ei", "en", "et", "emme", "ette", "eiv\xE4t"))) {
        src.words.emplace_back("ett\xE4");
        src.marks.emplace_back();
        word.erase(0, 3);
      }
      // So "enk\xE4", "etk\xE4", "ettek\xE4" are "ja" and a denial, as the
      // sentence preparation reads them.
      if (In(word, WORDS("enk\xE4", "etk\xE4", "ettek\xE4"))) {
        src.words.emplace_back("ja");
        src.marks.emplace_back();
        word.erase(word.size() - 2);
      }
      src.words.push_back(std::move(word));
      src.marks.emplace_back();
      i = j;
      continue;
    }
    if (ch == ',' && !src.marks.empty()) src.marks.back() = ",";
    if (ch == '.' || ch == '?' || ch == '!') src.end = std::string(1, ch);
    ++i;
  }
  // And "eik\xE4" before a verb of can or will.
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    if (src.words[i] != "eik\xE4"sv || !In(src.words[i + 1], WORDS("voi", "halua", "osaa", "ehdi"))) continue;
    src.words[i] = "ei";
    src.words.insert(src.words.begin() + static_cast<long>(i), "ja");
    src.marks.insert(src.marks.begin() + static_cast<long>(i), std::string());
  }
  // "Eik\xE4 is\xE4 ollut kotona." is read as the chain read it, "Ja is\xE4 ei
  // ollut kotona.".
  if (src.words.size() >= 3 && src.Is(0, WORDS("eik\xE4")) && src.marks[0].empty() && src.marks[1].empty() &&
      sentence::EikaDeniesItsSubject(src.words[1], src.words[2])) {
    src.words[0] = "ja";
    src.words.insert(src.words.begin() + 2, "ei");
    src.marks.insert(src.marks.begin() + 2, std::string());
  }
  // "Mitä eilen söit?" is read as the chain read it, "Mitä söit eilen?".
  if (src.end == "?"sv && src.words.size() >= 3 && src.marks[0].empty() && src.marks[1].empty() &&
      sentence::TimeStandsBeforeVerb(src.words[0], src.words[1], src.words[2])) {
    std::swap(src.words[1], src.words[2]);
  }
  return src;
}

// ---- The English sentence ----

struct English {
  Words words;          // as written, inner commas kept on their word
  std::string end;      // the closing mark (".", "?", "!") and the quotes after it, or ""
  std::string opening;  // quotes and brackets before the first word
};

// Quotes and brackets the user put around the sentence stay where they
// stood, whatever the rules do with the words between them.
bool Enclosing(char c) { return c == '"' || c == '\'' || c == '(' || c == ')' || c == '\x94' || c == '\x93' || c == '\xBB' || c == '\xAB'; }

English ReadEnglish(const std::string& r) {
  English e;
  std::string s = r;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  // (Tabs and control characters held aside before the sentence stand
  // first too: a subject the clause puts in goes after them, "\ton iso."
  // gave " It is\tis big."), where they stand apart from the first word
  // (one glued to it is part of it: "\09[Mik on t" was placed twice).
  std::size_t open = ControlsOpening(s);
  if (open > 0 && open < s.size() && s[open - 1] != ' ') open = 0;
  while (open < s.size() && Enclosing(s[open])) ++open;
  e.opening = s.substr(0, open);
  s.erase(0, open);
  std::string closing;
  while (!s.empty() && Enclosing(s.back())) {
    closing.insert(closing.begin(), s.back());
    s.pop_back();
  }
  if (!s.empty() && (s.back() == '.' || s.back() == '?' || s.back() == '!')) {
    e.end = std::string(1, s.back());
    s.pop_back();
  }
  e.end += closing;
  e.words.reserve(16);
  // The words between the blanks, each taken whole.
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t j = s.find(' ', i);
    if (j == std::string::npos) j = s.size();
    e.words.emplace_back(s, i, j - i);
    i = j;
  }
  return e;
}

std::string Write(const English& e) {
  std::string out;
  for (const std::string& w : e.words) {
    if (w.empty()) continue;
    if (!out.empty()) out += ' ';
    out += w;
  }
  return e.opening + CapitalFirst(out) + e.end;
}

// ---- Persons and agreement ----

// The subject a Finnish finite verb's ending names, "" for none or the third
// person singular (which may be "he", "she" or "it").
struct PersonEnding {
  std::string_view ending;
  std::string_view subject;
};
constexpr PersonEnding kPersonEndings[] = {
    {"mme", "we"}, {"tte", "you"}, {"vat", "they"}, {"v\xE4t", "they"}, {"n", "I"}, {"t", "you"},
};
// The negation verb names its person whole.
constexpr PersonEnding kNegationVerbs[] = {
    {"en", "I"}, {"et", "you"}, {"emme", "we"}, {"ette", "you"}, {"eiv\xE4t", "they"},
};

std::string NegationPerson(const std::string& word) {
  for (const PersonEnding& row : kNegationVerbs) {
    if (word == row.ending) return std::string(row.subject);
  }
  return "";
}
// !NegationPerson(word).empty(), without the subject's text.
bool NegationOfAPerson(const std::string& word) {
  for (const PersonEnding& row : kNegationVerbs) {
    if (word == row.ending) return true;
  }
  return false;
}
// The present passive: "mennään", "tehdään", "syödään".
bool Passive(const std::string& w) {
  // (Every tail below is four letters ending in "n": a shorter word, or one
  // ending otherwise, is passed over.)
  if (w.size() <= 4 || w.back() != 'n') return false;
  for (std::string_view tail : WORDS("daan", "d\xE4\xE4n", "taan", "t\xE4\xE4n", "naan", "n\xE4\xE4n", "laan", "l\xE4\xE4n",
                                "raan", "r\xE4\xE4n")) {
    if (EndsIn(w, tail)) return true;
  }
  return false;
}
std::string VerbPerson(std::string word) {
  for (std::string_view clitic : WORDS("han", "h\xE4n", "kin", "pa", "p\xE4")) {
    if (EndsIn(word, clitic) && word.size() > clitic.size() + 3) word.resize(word.size() - clitic.size());
  }
  const std::string negation = NegationPerson(word);
  if (!negation.empty()) return negation;
  // "on" is the third person of "olla", not "o" + "-n" ("Missä on vessa?").
  if (word == "on"sv) return "";
  // A genitive pronoun is no verb ("Mikä sinun nimesi on?").
  if (In(word, WORDS("minun", "sinun", "h\xE4nen", "meid\xE4n", "teid\xE4n", "heid\xE4n", "sen", "t\xE4m\xE4n", "tuon"))) return "";
  // The passive names no person ("Uskottiin, että ...", "Mennään!").
  if (Passive(word) || EndsIn(word, "iin")) return "";
  for (const PersonEnding& row : kPersonEndings) {
    if (EndsIn(word, row.ending)) return std::string(row.subject);
  }
  return "";
}

bool Plural(const std::string& subject) { return LowerIn(subject, WORDS("you", "we", "they", "these", "those")); }

// The English words a clause opens with when the subject word is missing.
bool IsAuxiliary(const std::string& word) {
  return LowerIn(word, WORDS("was", "were", "am", "are", "is", "would", "could", "can", "cannot", "does", "do", "did",
                          "has", "have", "had", "will", "should", "must", "may", "might"));
}

// The auxiliary as the subject asks for it ("I does not": "I do not").
std::string Agree(const std::string& subject, const std::string& aux) {
  const std::string a = Lower(aux);
  if (subject == "I"sv) {
    if (In(a, WORDS("is", "are"))) return "am";
    if (a == "were"sv) return "was";
  } else if (Plural(subject)) {
    if (In(a, WORDS("is", "am"))) return "are";
    if (a == "was"sv) return "were";
  }
  if (subject == "I"sv || Plural(subject)) {
    if (a == "has"sv) return "have";
    if (a == "does"sv) return "do";
  }
  return a;
}

// The form of "be" for a subject in the present or the past.
std::string BeFor(const std::string& subject, bool past) {
  const std::string s = Lower(subject);
  if (s == "i"sv) return past ? "was" : "am";
  if (Plural(s) || s == "these"sv || s == "those"sv) return past ? "were" : "are";
  return past ? "was" : "is";
}

// A number of more than one, a word or digits ("six", "twenty", "12"), or a
// word of quantity that takes a plural ("many", "several", "few").
bool NumberWord(const std::string& w) {
  return In(w, WORDS("two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
                "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty",
                "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety", "hundred", "thousand", "million",
                "many", "several", "few")) ||
         (!w.empty() && w[0] >= '0' && w[0] <= '9');
}

// The thing had or found after "have" or "there is", where Finnish says it
// in the partitive of a question or a negation ("Onko sinulla autoa?",
// "Minulla ei ole kynää."): a singular count noun takes "a" or "an" ("Do
// you have a car?"); a mass noun, a plural, a number, a determiner or a
// word that already has its article stays as it is ("Do you have time?").
void ArticleBeforeThing(Words& w, std::size_t at) {
  if (at >= w.size()) return;
  // A comma the chain kept on the word ends its clause: the word is read
  // without it ("Minulla ei ole aikaa, koska ..." "I do not have time").
  std::string typed = w[at];
  if (typed.size() > 1 && typed.back() == ',') typed.pop_back();
  const std::string word = Lower(typed);
  if (word.empty() || word != typed || !cp1252::IsWordByte(static_cast<unsigned char>(word[0]))) return;
  if (IsMassNoun(Text(word)).is_true() || IsDeterminer(Text(word)).is_true() || NumberWord(word)) return;
  if (In(word, WORDS("a", "an", "the", "no", "any", "some", "much", "many", "lots", "lot", "more", "less", "fewer",
                "little", "too", "very", "so", "such", "been", "not", "to", "got", "never", "already", "also",
                "one", "enough", "nothing", "anything", "something", "children", "people", "money", "only", "just")))
    return;
  // A word of time between the verb and the thing: the article goes after
  // it ("Minulla on nyt koira." gave "I have a now dog").
  if (In(word, WORDS("now", "today", "yesterday", "tomorrow", "always", "often", "sometimes", "usually", "still", "again",
                "here", "there"))) {
    ArticleBeforeThing(w, at + 1);
    return;
  }
  // A noun whose plural is no -s form may stand for its plural ("Onko
  // sinulla lapsia?" came as "child"): no article that would make it one.
  if (In(word, WORDS("child", "person", "man", "woman", "foot", "tooth", "mouse", "sheep", "fish"))) return;
  // The noun of the phrase ends it or stands before a place word or a word
  // of time; a plural ends in -s ("Meill\xE4 on yst\xE4vi\xE4 t\xE4n\xE4 iltana." gave
  // "We have a friends tonight").
  const bool next = at + 1 < w.size() && typed == w[at] &&
                    !In(Lower(w[at + 1]), WORDS("here", "there", "now", "today", "at", "in", "on", "with", "tonight",
                                                "tomorrow", "yesterday", "again", "too", "then", "soon", "already"));
  std::string last = Lower(next ? w[at + 1] : typed);
  if (last.size() > 1 && last.back() == ',') last.pop_back();
  if (EndsIn(last, "s") && !EndsIn(last, "ss")) return;
  // A mass noun after its adjective takes none either: "Onko teillä
  // tuoretta leipää?" gives "Do you have fresh bread?".
  if (next && IsMassNoun(Text(last)).is_true()) return;
  if (word.back() >= '0' && word.back() <= '9') return;
  w.insert(w.begin() + static_cast<long>(at), In(std::string(1, word[0]), WORDS("a", "e", "i", "o", "u")) ? "an" : "a");
}

// ---- A: short answers ----
// "Kyllä on." gives "Yes, it is."
struct Answer {
  std::string_view finnish;  // the whole sentence, lower case, without its mark
  std::string_view english;
};
constexpr Answer kAnswers[] = {
    {"kyll\xE4 on", "Yes, it is"},      {"ei ole", "No, it isn't"},
    {"kyll\xE4 oli", "Yes, it was"},    {"ei ollut", "No, it wasn't"},
    {"ei kiitos", "No, thank you"},     {"kyll\xE4 kiitos", "Yes, please"},
    {"kyll\xE4 voi", "Yes, you can"},   {"ei voi", "No, you can't"},
    {"n\xE4in on", "That is right"},
};

bool ShortAnswer(const Source& src, std::string& r) {
  if (src.words.size() > 2) return false;
  std::string whole;
  for (const std::string& w : src.words) whole += (whole.empty() ? "" : " ") + w;
  for (const Answer& row : kAnswers) {
    if (whole == row.finnish) {
      r = std::string(row.english) + (src.end.empty() ? "." : src.end);
      return true;
    }
  }
  return false;
}

std::string TimeOrPlace(const std::string& w);

// ---- B: weather verbs ----
// "Sataa." gives "It is raining."; "Sataako?" gives "Is it raining?".
struct WeatherVerb {
  std::string_view finnish;
  std::string_view object;  // a word the verb takes into its English, or ""
  std::string_view english;
  std::string_view future = "";  // with a word of time to come ("Sataa huomenna.": "It will rain tomorrow.")
  std::string_view habit = "";   // with a season or a habit ("Kesällä sataa paljon.": "It rains a lot in summer.")
};
constexpr WeatherVerb kWeatherVerbs[] = {
    {"sataa", "lunta", "it is snowing", "it will snow", "it snows"}, {"satoi", "lunta", "it snowed"},
    {"sataako", "lunta", "is it snowing", "will it snow"}, {"sataa", "", "it is raining", "it will rain", "it rains"},
    {"satoi", "", "it rained"}, {"sataako", "", "is it raining", "will it rain"},
    // ("Sataa vett\xE4." is rain said out: "It is raining.")
    {"sataa", "vett\xE4", "it is raining", "it will rain", "it rains"}, {"satoi", "vett\xE4", "it rained"},
    {"sataako", "vett\xE4", "is it raining", "will it rain"},
    {"tuulee", "kovaa", "it is very windy", "it will be very windy"},
    {"tuulee", "kovasti", "it is very windy", "it will be very windy"}, {"tuulee", "", "it is windy", "it will be windy"}, {"tuuliko", "", "was it windy"},
    {"tuuleeko", "", "is it windy", "will it be windy"}, {"tuuli", "kovaa", "it was windy"},
    {"tuuli", "kovasti", "it was very windy"}, {"pakkasta", "", "it is freezing"}, {"tihkuttaa", "", "it is drizzling"},
    {"alkoi", "sataa", "it started to rain"}, {"alkaa", "sataa", "it is starting to rain", "it will start to rain"},
    {"lakkasi", "satamasta", "it stopped raining"}, {"satoiko", "", "did it rain"},
    // A light rain: "sadella". "Sateleeko viel\xE4?" -- "Is it still drizzling?".
    {"satelee", "", "it is drizzling", "it will drizzle", "it drizzles"}, {"sateli", "", "it was drizzling"},
    {"sateleeko", "", "is it drizzling", "will it drizzle"}, {"sateliko", "", "was it drizzling"},
    // ("Huomenna satelee lunta." -- "It will snow a little tomorrow", was
    // "Tomorrow dictates snow".)
    {"satelee", "lunta", "it is snowing lightly", "it will snow a little", "it snows a little"},
    {"sateli", "lunta", "it was snowing lightly"},
    {"satelee", "vett\xE4", "it is drizzling", "it will drizzle", "it drizzles"},
};

// Words of how often, before a weather verb: the English word and whether
// it opens the clause ("sometimes it snows") or stands after "it" ("it
// often rains").
struct HowOften {
  std::string_view finnish;
  std::string_view english;
  bool opens;
};
constexpr HowOften kHowOften[] = {
    {"joskus", "sometimes", true}, {"usein", "often", false}, {"aina", "always", false},
    {"harvoin", "rarely", false},  {"yleens\xE4", "usually", false},
};
// Words after the weather verb that the clause built from the table takes
// in; the time and place words of kTimesAndPlaces too.
constexpr std::string_view kWeatherRest[][2] = {
    {"koko p\xE4iv\xE4n", "all day"}, {"koko y\xF6n", "all night"}, {"paljon", "a lot"}, {"taas", "again"},
    {"viel\xE4", "still"},       {"usein", "often"},      {"harvoin", "rarely"},
    {"v\xE4h\xE4n", "a little"},
    // (Where the one asked is: "Satoiko teill\xE4 eilen?" -- "Did it rain
    // where you are yesterday?", was "Did it rain you rain".)
    {"teill\xE4", "where you are"}, {"meill\xE4", "where we are"},
    // (The rain said out after another word says nothing more: "Sataa taas
    // vett\xE4." -- "It is raining again".)
    {"vett\xE4", ""},
};
// Time words that make the weather a habit: the seasons and "often".
bool HabitTime(const std::string& w) {
  return In(w, WORDS("kes\xE4ll\xE4", "talvella", "kev\xE4\xE4ll\xE4", "syksyll\xE4", "usein", "aina", "harvoin"));
}
// The English of the words `words[from...]` read from kWeatherRest and the
// time and place words, each phrase in turn; false where a word is neither.
bool WeatherRest(const Words& words, std::size_t from, Words& out) {
  for (std::size_t i = from; i < words.size();) {
    std::string_view found;
    std::size_t took = 0;
    for (const auto& row : kWeatherRest) {
      const std::string_view f = row[0];
      const std::size_t blank = f.find(' ');
      if (blank == std::string_view::npos ? words[i] == f
                                          : i + 1 < words.size() && words[i] == f.substr(0, blank) &&
                                                words[i + 1] == f.substr(blank + 1)) {
        found = row[1];
        took = blank == std::string_view::npos ? 1 : 2;
        break;
      }
    }
    std::string time;
    if (took == 0) {
      time = TimeOrPlace(words[i]);
      if (time.empty()) return false;
      found = time;
      took = 1;
    }
    if (!found.empty()) out.emplace_back(found);
    i += took;
  }
  return true;
}
// B1: "sataa" or "satoi" after a time or a place that opens the sentence:
// "Eilen satoi." gives "Yesterday it rained." (the chain wrote "Yesterday
// rained."), "Syksyllä sataa paljon." "In autumn it rains a lot.": a
// season or a word of habit makes the present a habit, a word of time to
// come a future.
bool IsAdverbBeforeVerb(const std::string& w);
bool WeatherAfterOpening(const Source& src, English& e) {
  for (std::size_t k = 1; k <= 4 && k < src.words.size(); ++k) {
    const std::string& verb = src.words[k];
    if (verb != "sataa"sv && verb != "satoi"sv) continue;
    for (std::size_t i = 0; i < k; ++i) {
      if (!src.marks[i].empty() || src.words[i] == "ja"sv) return false;
    }
    std::size_t j = 1;
    while (j < e.words.size() && !Lower(e.words[j]).starts_with("rain") && !Lower(e.words[j]).starts_with("snow")) ++j;
    if (j >= e.words.size()) return false;
    std::size_t from = j;
    while (from > 1 && LowerIn(e.words[from - 1], WORDS("to", "is", "does", "will", "it"))) --from;
    for (std::size_t i = from; i < j; ++i) {
      if (LowerIs(e.words[i], "it")) return false;
    }
    const bool snow = src.At(k + 1) == "lunta"sv || (src.At(k + 2) == "lunta"sv && src.marks[k + 1].empty());
    // B1a: a clause of "jos" or "kun" says the time to come in the present:
    //      "Jos sataa huomenna, ..." gives "If it rains tomorrow" (was "If
    //      it will rain").
    const bool condition = src.Is(0, WORDS("jos", "kun"));
    bool future = false;
    bool habit = false;
    for (const std::string& w : src.words) {
      future = future || (!condition && verb_forms::IsFutureTimeWord(w));
      habit = habit || In(w, WORDS("kes\xE4ll\xE4", "talvella", "kev\xE4\xE4ll\xE4", "syksyll\xE4", "usein", "aina", "joskus",
                              "yleens\xE4", "harvoin", "paljon", "jos", "kun")) ||
              EndsIn(w, "isin");
    }
    Words english;
    if (verb == "satoi"sv) {
      english = {"it", snow ? "snowed" : "rained"};
    } else if (future) {
      english = {"it", "will", snow ? "snow" : "rain"};
    } else if (habit) {
      english = {"it", snow ? "snows" : "rains"};
    } else {
      english = {"it", "is", snow ? "snowing" : "raining"};
    }
    // A comma the chain kept on the verb stays after it ("If it rains, we ...").
    const std::string& written = e.words[j];
    if (!written.empty() && written.back() == ',') english.back() += ",";
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(from));
    std::size_t rest = j + 1;
    if (snow && rest < e.words.size() && LowerIs(e.words[rest], "snow")) ++rest;
    // B1b: an adverb the chain put after the verb goes before it, and the
    //      rain said out ("vett\xE4") is said by the verb: "Huomenna sataa
    //      varmaan vett\xE4." gives "Tomorrow it will probably rain" (was
    //      "it will rain probably water").
    // ("really" before "a lot" is the amount's: "it rained really a lot".)
    if (rest < e.words.size() && !english.back().ends_with(",") && IsAdverbBeforeVerb(e.words[rest]) &&
        !LowerIn(e.words[rest], WORDS("really", "also"))) {
      english.insert(english.end() - 1, Lower(e.words[rest]));
      ++rest;
    }
    out.insert(out.end(), english.begin(), english.end());
    const bool water = src.At(k + 1) == "vett\xE4"sv || (src.At(k + 2) == "vett\xE4"sv && src.marks[k + 1].empty());
    for (std::size_t i = rest; i < e.words.size(); ++i) {
      const std::string& w = e.words[i];
      std::size_t word = w.size();
      while (word > 0 && !cp1252::IsWordByte(static_cast<unsigned char>(w[word - 1]))) --word;
      const std::string bare = w.substr(0, word);
      if ((water && LowerIs(bare, "water")) || (snow && i > rest && LowerIs(bare, "snow"))) {
        // (Its mark stays on the word before.)
        if (word < w.size() && !out.empty()) out.back() += w.substr(word);
        continue;
      }
      out.push_back(e.words[i]);
    }
    e.words = out;
    return true;
  }
  return false;
}

// The English words the chain wrote for the verb and its object, dropped.
// Where a time or place word opens the sentence ("Aamulla satoi." gave "In
// the morning rained."), or the words after the verb are all known, the
// clause is built from the tables: "It rained in the morning.", "It rained
// all day yesterday.", "It rains a lot in summer.".
bool WeatherClauseOf(const Source& src, English& e, bool whole_only);
// B2: the snow said before the verb: "Lunta satoi koko yön." gives "It
// snowed all night." (the chain wrote "Snow it rained all night."). It is
// read in the verb's order, where the tables build the whole clause.
bool WeatherClause(const Source& src, English& e) {
  if (src.words.size() >= 2 && src.words[0] == "lunta"sv && src.marks[0].empty() &&
      src.Is(1, WORDS("sataa", "satoi", "sataako"))) {
    Source swapped = src;
    std::swap(swapped.words[0], swapped.words[1]);
    return WeatherClauseOf(swapped, e, true);
  }
  return WeatherClauseOf(src, e, false);
}
bool WeatherClauseOf(const Source& src, English& e, bool whole_only) {
  if (src.words.empty() || e.words.empty()) return false;
  // A time or place word before the verb goes after the clause; "joskus"
  // and "usein" stay before it ("Joskus sataa lunta." Sometimes it snows).
  std::string_view before;
  if (src.words.size() > 1 && src.marks[0].empty()) {
    if (src.words[0] == "joskus"sv) before = "sometimes";
    if (src.words[0] == "usein"sv) before = "often";
  }
  // (The verb stands first or second: where neither is a weather verb, no
  // row can hold, and the time or place before it need not be read.)
  const auto weather_verb = [](std::string_view w) {
    for (const WeatherVerb& row : kWeatherVerbs) {
      if (w == row.finnish) return true;
    }
    return false;
  };
  const bool rows_may_hold = weather_verb(src.At(0)) || weather_verb(src.At(1));
  const std::size_t from =
      rows_may_hold && src.words.size() > 1 && src.marks[0].empty() &&
              (!before.empty() || !TimeOrPlace(src.words[0]).empty())
          ? 1
          : 0;
  for (const WeatherVerb& row : kWeatherVerbs) {
    if (!rows_may_hold) break;
    if (src.At(from) != row.finnish) continue;
    const bool with_object = !row.object.empty();
    // The snow may follow one word of time or place: "Sataako siell\xE4
    // lunta?" -- "Is it snowing there?" (was "Is it raining there snow
    // rain?").
    std::size_t object_at = from + 1;
    if (with_object && src.At(from + 1) != row.object) {
      Words one;
      if (src.At(from + 2) != row.object || !WeatherRest(Words{src.At(from + 1)}, 0, one)) continue;
      object_at = from + 2;
    }
    Words after = src.words;
    if (with_object) after.erase(after.begin() + static_cast<long>(object_at));
    bool future = false;
    bool habit = false;
    for (const std::string& w : src.words) {
      future = future || (!row.future.empty() && verb_forms::IsFutureTimeWord(w));
      habit = habit || (!row.habit.empty() && (HabitTime(w) || !before.empty()));
    }
    const std::string_view english = future ? row.future : habit ? row.habit : row.english;
    // The whole clause from the tables, its time or place word last.
    Words rest;
    if (WeatherRest(after, from + 1, rest)) {
      // "still" goes before the rain going on: "Sataako viel\xE4?" -- "Is it
      // still raining?" (was "Is it raining still?").
      std::string said(english);
      if (!rest.empty() && rest.front() == "still"sv && said.ends_with("ing") && said.rfind(' ') != std::string::npos) {
        said.insert(said.rfind(' '), " still");
        rest.erase(rest.begin());
      }
      Words out{said};
      if (!before.empty()) out.insert(out.begin(), std::string(before));
      out.insert(out.end(), rest.begin(), rest.end());
      if (from == 1 && before.empty()) out.push_back(TimeOrPlace(src.words[0]));
      e.words = out;
      return true;
    }
    if (from == 1 || whole_only || object_at != from + 1) break;
    std::size_t drop = with_object ? 2 : 1;
    // "Sataako ulkona?" was "Does out?": the auxiliary and the verb go.
    if (drop > e.words.size()) drop = e.words.size();
    if (e.words.size() > drop && LowerIn(e.words[0], WORDS("does", "do", "did")) && !with_object) drop = 1;
    // ... and the verb the chain put after the auxiliary: "Sataako
    // Helsingiss\xE4?" -- "Is it raining in Helsinki?" (was "Is it raining
    // rain in Helsinki?").
    if (drop == 1 && e.words.size() > 2 && LowerIn(e.words[0], WORDS("does", "do", "did")) &&
        LowerIn(e.words[1], WORDS("rain", "snow")))
      drop = 2;
    // B3: a verb taken with its object ("alkoi sataa") goes up to the
    //     object's English, however many words the chain wrote for it:
    //     "Alkoi sataa juuri kun lähdimme." gives "It started to rain just
    //     when we left." (was "It started to rain rain just when").
    //     (A clause read on its own first is built already: "Alkoi sataa,
    //     kun lähdimme." kept its "when", was "It started to rain we left".)
    // (The built clause stands as one word: "it started to rain,".)
    if (with_object && (LowerIs(e.words[0], "it") || Lower(e.words[0]).starts_with("it "))) break;
    if (with_object) {
      for (std::size_t d = 0; d < e.words.size() && d < 4; ++d) {
        std::string w = Lower(e.words[d]);
        if (!w.empty() && w.back() == ',') w.pop_back();
        if (In(w, WORDS("rain", "snow", "raining", "snowing"))) {
          drop = d + 1;
          break;
        }
      }
    }
    Words out{std::string(english)};
    // (The comma after the verb stays: "Sataa, mutta menen ulos." "It is
    // raining, but ...", was "It is raining but".)
    if (drop > 0 && !e.words[drop - 1].empty() && e.words[drop - 1].back() == ',') out.back() += ",";
    out.insert(out.end(), e.words.begin() + static_cast<long>(drop), e.words.end());
    e.words = out;
    return true;
  }
  return !whole_only && WeatherAfterOpening(src, e);
}

std::string PluralOf(const std::string& noun);
bool IsPronoun(const std::string& w);
// The adverbs of time and frequency English puts between the subject and
// its verb ("you always shout", "I already know").
bool IsAdverbBeforeVerb(const std::string& w) {
  return LowerIn(w, WORDS("usually", "often", "always", "sometimes", "never", "ever", "still", "already", "really", "also",
                     "just", "seldom", "rarely", "surely", "certainly", "probably", "definitely"));
}
// MV: such an adverb goes after the modal or "will" that follows it:
//     "Hän oikeasti tulisi." gives "He would really come", "Hän aina voi
//     auttaa." "He can always help" (the chain wrote "He really would
//     come", "He always can help"); after a subject pronoun only.
bool AdverbAfterModal(English& e) {
  bool changed = false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    const std::string subject = Lower(e.words[j]);
    if (!IsPronoun(subject == "i"sv ? "I" : subject) || !IsAdverbBeforeVerb(e.words[j + 1]) ||
        !In(e.words[j + 2], WORDS("would", "could", "should", "can", "will", "must", "might", "may"))) {
      continue;
    }
    std::swap(e.words[j + 1], e.words[j + 2]);
    changed = true;
  }
  return changed;
}

// ---- C: the necessive ----
// "Minun täytyy lähteä." gives "I have to go." (as "pitää" does: "must"
// sounds like an order); "Sinun ei tarvitse tulla." gives "You don't have
// to come."
struct GenitiveSubject {
  std::string_view finnish;
  std::string_view english;
};
constexpr GenitiveSubject kGenitiveSubjects[] = {
    {"minun", "I"}, {"sinun", "you"}, {"h\xE4nen", "he"}, {"meid\xE4n", "we"}, {"teid\xE4n", "you"}, {"heid\xE4n", "they"},
};
struct NecessiveVerb {
  std::string_view finnish;
  std::string_view english;  // "have to" agrees with its subject
  bool question;
};
constexpr NecessiveVerb kNecessiveVerbs[] = {
    {"t\xE4ytyy", "have to", false},       {"pit\xE4\xE4", "have to", false},  {"t\xE4ytyi", "had to", false},
    {"piti", "had to", false},             {"pit\xE4isi", "should", false},    {"t\xE4ytyisi", "would have to", false},
    {"t\xE4ytyyk\xF6", "have to", true},   {"pit\xE4\xE4k\xF6", "have to", true}, {"pit\xE4isik\xF6", "should", true},
    // "Sinun kannattaa levätä." -- "You should rest" (the chain wrote "You
    // are was worth to rest").
    {"kannattaa", "should", false},        {"kannattaisi", "should", false},   {"kannattaako", "should", true},
};
// The English the chain wrote for the subject and the necessive verb,
// dropped before the infinitive: a subject word, a "be" after it, then the
// modal ("My must go.", "You are should rest.", "Your does not need to come.").
std::size_t NecessiveEnd(const Words& w) {
  std::size_t k = 0;
  if (k < w.size() && LowerIn(w[k], WORDS("does", "do", "did", "should", "must", "would"))) ++k;
  if (k < w.size() && LowerIn(w[k], WORDS("my", "your", "our", "their", "his", "her", "i", "you", "we", "they", "he", "she",
                                       "me", "us", "them", "him", "it")))
    ++k;
  if (k < w.size() && LowerIn(w[k], WORDS("are", "is", "am"))) ++k;
  static const std::vector<Words> kModals = {
      {"does", "not", "need", "to"}, {"do", "not", "need", "to"}, {"did", "not", "need", "to"}, {"need", "to"},
      {"needs", "to"}, {"has", "to"}, {"have", "to"}, {"had", "to"}, {"must"}, {"should"},
      // (what the chain wrote for "kannattaa" and for "pitäisikö minun")
      {"was", "worth", "to"}, {"is", "worth", "to"}, {"worth", "to"}, {"to"},
  };
  for (const Words& m : kModals) {
    if (k + m.size() > w.size()) continue;
    bool match = true;
    for (std::size_t j = 0; j < m.size(); ++j) match = match && Lower(w[k + j]) == m[j];
    if (match) return k + m.size();
  }
  return k;
}

// The past participle of an English verb: "tell" "told", "wait" "waited".
std::string PastOf(const std::string& base);
std::string ParticipleOf(const std::string& base) {
  const std::string& table = IrregularTable();
  const std::size_t at = table.find("*" + base + "#");
  if (at != std::string::npos) {
    const std::size_t comma = table.find(',', at);
    const std::size_t end = comma == std::string::npos ? comma : table.find('%', comma);
    if (end != std::string::npos) return table.substr(comma + 1, end - comma - 1);
  }
  return PastOf(base);
}

bool NecessiveClause(const Source& src, English& e) {
  std::string subject;
  std::string modal;
  bool question = false;
  bool negated = false;
  std::size_t verb_at = 0;  // the source word of the necessive verb
  for (const GenitiveSubject& row : kGenitiveSubjects) {
    if (src.Is(0, {row.finnish})) subject = row.english;
  }
  for (const NecessiveVerb& row : kNecessiveVerbs) {
    if (row.question && src.Is(0, {row.finnish})) {
      for (const GenitiveSubject& g : kGenitiveSubjects) {
        if (src.Is(1, {g.finnish})) subject = g.english;
      }
      if (!subject.empty()) {
        modal = row.english;
        question = true;
        verb_at = 0;
      }
    }
  }
  // A noun in the genitive: "Lasten täytyy nukkua." gives "The children
  // must sleep." (the chain wrote "Child must sleep."); a name stays as it
  // came ("Matin täytyy mennä." Matti must go).
  bool noun = false;
  bool noun_plural = false;
  bool perfect = false;
  const bool necessive_next =
      src.Is(1, WORDS("t\xE4ytyy", "pit\xE4\xE4", "t\xE4ytyi", "piti", "pit\xE4isi", "t\xE4ytyisi", "kannattaa")) ||
      (src.Is(1, WORDS("ei")) && src.Is(2, WORDS("tarvitse", "tarvinnut")));
  if (subject.empty() && necessive_next && src.words.size() >= 3 && EndsIn(src.words[0], "n") && e.words.size() >= 3 &&
      cp1252::IsWordByte(static_cast<unsigned char>(e.words[0].back())) && !IsPronoun(e.words[0])) {
    const std::string word = Lower(e.words[0]);
    const bool name = word.compare(0, 3, src.words[0], 0, 3) == 0 || InList(Text(word), kNameLikeWords).is_true();
    noun_plural = !name && (EndsIn(src.words[0], "ten") || EndsIn(src.words[0], "jen") || EndsIn(src.words[0], "ien") ||
                            EndsIn(src.words[0], "den"));
    subject = name ? e.words[0] : "the " + (noun_plural ? PluralOf(word) : word);
    noun = true;
  }
  if (subject.empty()) return false;
  if (!question) {
    for (const NecessiveVerb& row : kNecessiveVerbs) {
      if (!row.question && src.Is(1, {row.finnish})) {
        modal = row.english;
        verb_at = 1;
      }
    }
    // "Minun on pakko mennä." and "Sinun ei tarvitse tulla."
    if (modal.empty() && src.Is(1, WORDS("on")) && src.Is(2, WORDS("pakko"))) {
      modal = "have to";
      verb_at = 2;
    }
    // C2: "Sinun olisi pit\xE4nyt sanoa." gives "You should have said" (the
    //     chain wrote "You have would have should tell"): the infinitive
    //     after it is the past participle.
    if (modal.empty() && src.Is(1, WORDS("olisi")) && src.Is(2, WORDS("pit\xE4nyt"))) {
      modal = "should have";
      verb_at = 2;
      perfect = true;
    }
    if (modal.empty() && src.Is(1, WORDS("ei")) && src.Is(2, WORDS("tarvitse", "tarvinnut"))) {
      modal = src.At(2) == "tarvitse"sv ? "don't have to" : "didn't have to";
      negated = true;
      verb_at = 2;
    }
  }
  if (modal.empty()) return false;
  // The infinitive follows the necessive verb in the source.
  if (verb_at + 1 >= src.words.size()) return false;
  const bool third = noun ? !noun_plural : !Plural(subject) && subject != "I"sv;
  if (third && modal == "have to"sv) modal = "has to";
  if (third && negated) modal = modal == "don't have to"sv ? "doesn't have to" : modal;
  // The English after the chain's necessive words.
  Words after_noun(e.words.begin() + (noun ? 1 : 0), e.words.end());
  // After a noun the chain wrote the modal words at once ("Child does not
  // need to come."): read them as after a pronoun.
  if (noun) after_noun.insert(after_noun.begin(), "it");
  std::size_t k = NecessiveEnd(after_noun);
  // (C2: the chain's words end at its "should".)
  if (perfect) {
    k = 0;
    for (std::size_t j = 0; j < after_noun.size() && j < 6 && k == 0; ++j) {
      if (LowerIs(after_noun[j], "should")) k = j + 1;
    }
    if (k == 0 || k >= after_noun.size()) return false;
    std::string& verb = after_noun[k];
    if (verb.empty() || verb != Lower(verb) || !cp1252::IsWordByte(static_cast<unsigned char>(verb.back())) ||
        IsAuxiliary(verb)) {
      return false;
    }
    e.words[k - (noun ? 1 : 0)] = ParticipleOf(verb);
  }
  if (k == 0 || k >= e.words.size() || (noun && k < 2)) return false;
  Words out;
  if (question) {
    out = {third ? "does" : "do", subject, modal};
    if (modal == "should"sv) out = {"should", subject};
  } else {
    out = {subject, modal};
  }
  out.insert(out.end(), e.words.begin() + static_cast<long>(k), e.words.end());
  e.words = out;
  return true;
}

// PN1: the passive of need. A thing in the nominative before "pit\xE4\xE4" or
//      "t\xE4ytyy" and an infinitive, with no person in the genitive, is what
//      has to be done to: "Renkaat t\xE4ytyy vaihtaa." gives "The tyres have
//      to be changed." (the chain wrote "Tyres are must change"), "Lasku
//      pit\xE4\xE4 maksaa t\xE4ll\xE4 viikolla." "The bill has to be paid this
//      week." (was "The bill must pay"), "..., ett\xE4 matto pit\xE4\xE4 imuroida."
//      "... that the carpet has to be vacuumed". The thing in the nominative
//      is a known one: a bare noun takes "the".
struct NeedOfPassive {
  std::string_view finnish;
  std::string_view one;   // after a thing in the singular
  std::string_view many;  // after things in the plural
};
constexpr NeedOfPassive kNeedsOfPassive[] = {
    {"pit\xE4\xE4", "has to", "have to"},   {"t\xE4ytyy", "has to", "have to"}, {"piti", "had to", "had to"},
    {"t\xE4ytyi", "had to", "had to"},      {"pit\xE4isi", "should", "should"}, {"t\xE4ytyisi", "would have to", "would have to"},
};
bool PlainVerbOf(const std::string& word, std::string& verb, std::string& mark);
std::string BaseOf(const std::string& verb, bool& past);
bool PassiveOfNeed(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  std::size_t v = 0;
  const NeedOfPassive* need = nullptr;
  for (std::size_t i = 1; i + 1 < n && need == nullptr; ++i) {
    for (const NeedOfPassive& row : kNeedsOfPassive) {
      if (src.words[i] == row.finnish && src.marks[i - 1].empty()) {
        need = &row;
        v = i;
      }
    }
  }
  if (need == nullptr) return false;
  // The infinitive, maybe after one adverb ("t\xE4ytyy aina lukita").
  std::size_t inf = v + 1;
  if (src.Is(inf, WORDS("aina", "my\xF6s", "viel\xE4", "heti", "ensin", "taas", "nopeasti", "kuitenkin"))) ++inf;
  const auto infinitive = [&](std::size_t i) {
    return i < n && (EndsIn(src.words[i], "a") || EndsIn(src.words[i], "\xE4")) && lexicon::FormHasClass(src.words[i], '3') &&
           !lexicon::FormHasClass(src.words[i], '1');
  };
  if (!infinitive(inf)) return false;
  // The thing: the words of the clause before the verb, none of them finite.
  std::size_t cs = v;
  while (cs > 0 && src.marks[cs - 1].empty() &&
         !src.Is(cs - 1, WORDS("ett\xE4", "kun", "jos", "koska", "vaikka", "joten", "mutta", "ja", "sill\xE4"))) {
    --cs;
  }
  if (v - cs > 4) return false;
  for (std::size_t i = cs; i < v; ++i) {
    if (verb_forms::IsFinite(src.words[i]) || src.Is(i, WORDS("ei", "nyt", "t\xE4\xE4ll\xE4", "siell\xE4"))) return false;
  }
  const std::string& head = src.words[v - 1];
  const bool pronoun = src.Is(v - 1, WORDS("se", "t\xE4m\xE4", "tuo", "ne", "n\xE4m\xE4", "nuo"));
  const bool noun = lexicon::FormHasClass(head, '1');
  const bool in_t = EndsIn(head, "t") && head.size() > 3;
  // (A word in -n is the person who must: "Lasten pit\xE4\xE4 nukkua.")
  if (!pronoun && !noun && !in_t) return false;
  // The English: the chain's words for the verb of need.
  static const std::vector<Words> kChainNeeds = {
      {"would", "have", "to"}, {"are", "must"}, {"is", "must"}, {"have", "to"}, {"has", "to"}, {"had", "to"},
      {"like", "to"}, {"likes", "to"}, {"liked", "to"}, {"must"}, {"should"}, {"holds"}, {"keeps"}, {"held"}, {"kept"},
  };
  std::size_t m = 0;
  std::size_t m_end = 0;
  for (std::size_t j = 1; j < e.words.size() && m_end == 0; ++j) {
    for (const Words& p : kChainNeeds) {
      if (j + p.size() > e.words.size()) continue;
      bool match = true;
      for (std::size_t k = 0; k < p.size(); ++k) match = match && Lower(e.words[j + k]) == p[k];
      if (match) {
        m = j;
        m_end = j + p.size();
        break;
      }
    }
  }
  if (m_end == 0) return false;
  // The English of the thing: back to the clause's joining word or comma.
  std::size_t es = m;
  while (es > 0 && !EndsIn(e.words[es - 1], ",") &&
         !LowerIn(e.words[es - 1], WORDS("that", "when", "if", "because", "although", "so", "but", "and"))) {
    --es;
  }
  if (es == m || m - es > 6) return false;
  for (std::size_t j = es; j < m; ++j) {
    if (IsAuxiliary(e.words[j]) || LowerIn(e.words[j], WORDS("i", "you", "he", "she", "we", "me", "us", "him", "her"))) return false;
  }
  // After the need: adverbs, maybe "to", then the verb.
  std::size_t k = m_end;
  Words adverbs;
  while (k < e.words.size() && LowerIn(e.words[k], WORDS("always", "also", "still", "first", "immediately", "again",
                                                         "quickly", "however", "soon", "now"))) {
    adverbs.push_back(e.words[k]);
    ++k;
  }
  if (k < e.words.size() && LowerIs(e.words[k], "to")) ++k;
  std::string verb;
  std::string mark;
  if (k >= e.words.size() || !PlainVerbOf(e.words[k], verb, mark) || IsAuxiliary(verb) || IsPronoun(verb) ||
      In(verb, WORDS("be", "a", "an", "the", "not", "to"))) {
    return false;
  }
  bool past = false;
  Words out(e.words.begin(), e.words.begin() + static_cast<long>(es));
  Words thing(e.words.begin() + static_cast<long>(es), e.words.begin() + static_cast<long>(m));
  if (thing.size() == 1 && LowerIs(thing[0], "them")) thing[0] = "they";
  bool owner = false;  // "Matin auto", "minun kirjani": the thing has its owner
  for (std::size_t i = cs; i < v; ++i) owner = owner || (EndsIn(src.words[i], "n") && !lexicon::FormHasClass(src.words[i], '1'));
  if (!pronoun && !owner && !NumberWord(Lower(thing[0])) && thing.back().find('\'') == std::string::npos &&
      !LowerIn(thing[0], WORDS("it", "this", "that", "these", "those", "they", "the", "a", "an", "all", "everything", "my",
                               "your", "his", "her", "its", "our", "their", "some", "any", "no", "every", "each", "both",
                               "much", "many", "several", "another", "other", "such"))) {
    if (es == 0) thing[0] = Lower(thing[0]);
    thing.insert(thing.begin(), "the");
  }
  // (A plural in -t writes its English in -s: "kukat" flowers.)
  // ("Kaikki ikkunat": all the windows.)
  if (!owner && thing.size() == 2 && LowerIs(thing[0], "all") && in_t) thing.insert(thing.begin() + 1, "the");
  const bool many = src.Is(v - 1, WORDS("ne", "n\xE4m\xE4", "nuo")) || LowerIn(thing.back(), WORDS("they", "these", "those")) ||
                    (in_t && (!noun || (EndsIn(thing.back(), "s") && !EndsIn(thing.back(), "ss"))));
  out.insert(out.end(), thing.begin(), thing.end());
  // (An adverb goes after "must": "must always be locked".)
  const bool present = src.Is(v, WORDS("pit\xE4\xE4", "t\xE4ytyy"));
  out.emplace_back(!adverbs.empty() && present ? "must" : many ? need->many : need->one);
  out.insert(out.end(), adverbs.begin(), adverbs.end());
  out.emplace_back("be");
  out.push_back(ParticipleOf(BaseOf(verb, past)));
  // (A form is filled in.)
  if (BaseOf(verb, past) == "fill"sv) out.emplace_back("in");
  out.back() += mark;
  ++k;
  // "pit\xE4\xE4 t\xE4ytt\xE4\xE4 ja palauttaa": "has to be filled and returned".
  if (mark.empty() && k + 1 < e.words.size() && LowerIs(e.words[k], "and") && src.Is(inf + 1, WORDS("ja")) &&
      infinitive(inf + 2) && PlainVerbOf(e.words[k + 1], verb, mark) && !IsAuxiliary(verb) && !IsPronoun(verb) &&
      !In(verb, WORDS("be", "a", "an", "the", "not", "to"))) {
    out.emplace_back("and");
    out.push_back(ParticipleOf(BaseOf(verb, past)) + mark);
    k += 2;
  }
  out.insert(out.end(), e.words.begin() + static_cast<long>(k), e.words.end());
  e.words = std::move(out);
  return true;
}

// C3: a question word before the necessive: "Milloin sinun pit\xE4\xE4 olla
//     t\xF6iss\xE4?" gives "When do you have to be at work?" (the chain wrote
//     "When are you must be"), "Miksi minun pit\xE4\xE4 tehd\xE4 t\xE4m\xE4?" "Why do
//     I have to do this?" (was "Why my should do"), "Miksi sinun piti
//     l\xE4hte\xE4?" "Why did you have to leave?", "pit\xE4isi" "Why should I".
bool NecessiveAfterQuestionWord(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 4 || e.words.size() < 3) return false;
  if (!src.Is(0, WORDS("milloin", "miksi", "mit\xE4", "mihin", "miss\xE4", "mist\xE4", "miten", "kuinka", "minne")) ||
      !src.marks[0].empty()) {
    return false;
  }
  std::string subject;
  for (const GenitiveSubject& g : kGenitiveSubjects) {
    if (src.Is(1, {g.finnish})) subject = g.english;
  }
  if (subject.empty()) return false;
  std::string aux;
  if (src.Is(2, WORDS("pit\xE4\xE4", "t\xE4ytyy"))) aux = "do";
  if (src.Is(2, WORDS("piti", "t\xE4ytyi"))) aux = "did";
  if (src.Is(2, WORDS("pit\xE4isi"))) aux = "should";
  if (aux.empty()) return false;
  // The chain's subject and modal words after the question word.
  std::size_t k = 1;
  bool modal = false;
  bool she = false;
  // ("do" after them is the verb: "Why my should do this".)
  while (k < e.words.size() && (k == 1 || !LowerIn(e.words[k], WORDS("do", "does", "did"))) &&
         LowerIn(e.words[k], WORDS("are", "is", "am", "do", "does", "did", "my", "your", "his", "her",
                                                         "our", "their", "i", "you", "he", "she", "we", "they", "me", "him",
                                                         "us", "them", "must", "should", "had", "have", "has", "to", "need",
                                                         "needs"))) {
    modal = modal || LowerIn(e.words[k], WORDS("must", "should", "had", "have", "has", "need", "needs"));
    she = she || LowerIn(e.words[k], WORDS("she", "her"));
    ++k;
  }
  if (!modal || k >= e.words.size() || k > 5) return false;
  // ("When must he return?" is English already.)
  if (k == 3 && LowerIn(e.words[1], WORDS("must", "should")) && IsPronoun(e.words[2] == "i"sv ? "I" : Lower(e.words[2]))) return false;
  if (subject == "he"sv && she) subject = "she";
  const bool third = subject == "he"sv || subject == "she"sv;
  Words out{e.words[0]};
  if (aux == "should"sv) {
    out.insert(out.end(), {"should", subject});
  } else {
    out.insert(out.end(), {aux == "do"sv && third ? std::string("does") : aux, subject, "have", "to"});
  }
  out.insert(out.end(), e.words.begin() + static_cast<long>(k), e.words.end());
  e.words = std::move(out);
  return true;
}

// ---- D: states told with the adessive and "olla" ----
// "Minulla on kylmä." gives "I am cold."
struct AdessivePerson {
  std::string_view finnish;
  std::string_view english;
};
constexpr AdessivePerson kAdessivePersons[] = {
    {"minulla", "I"}, {"sinulla", "you"}, {"h\xE4nell\xE4", "he"}, {"meill\xE4", "we"}, {"teill\xE4", "you"}, {"heill\xE4", "they"},
};
struct State {
  std::string_view finnish;
  std::string_view english;
};
constexpr State kStates[] = {
    {"kylm\xE4", "cold"}, {"kuuma", "hot"},     {"l\xE4mmin", "warm"},   {"jano", "thirsty"},
    {"n\xE4lk\xE4", "hungry"}, {"kiire", "in a hurry"}, {"tyls\xE4\xE4", "bored"}, {"paha olo", "unwell"},
    {"huono olo", "unwell"},
};

// ("hänellä" of a woman the chain has named is "she": "Liisa sanoi, että
// hänellä on kiire." Liisa said that she was in a hurry.)
std::string AdessiveSubject(const std::string& word) {
  for (const AdessivePerson& row : kAdessivePersons) {
    if (word != row.finnish) continue;
    if (row.english == std::string_view("he") && !SubjectPossessive.bad() && SubjectPossessive.str() == "her"sv) return "she";
    return std::string(row.english);
  }
  return "";
}
std::string StateOf(const std::string& word) {
  for (const State& row : kStates) {
    if (word == row.finnish) return std::string(row.english);
  }
  return "";
}

bool StateClause(const Source& src, English& e) {
  // The adessive, "on"/"oli" or "ei ole"/"ei ollut", the state; or the
  // question "Onko sinulla kylmä?".
  std::string subject;
  std::string state;
  bool past = false;
  bool negated = false;
  bool question = false;
  if (src.Is(0, WORDS("onko", "oliko"))) {
    subject = AdessiveSubject(src.At(1));
    state = StateOf(src.At(2));
    past = src.At(0) == "oliko"sv;
    question = true;
  } else {
    subject = AdessiveSubject(src.At(0));
    std::size_t at = 1;
    if (src.Is(1, WORDS("ei"))) {
      negated = true;
      at = 2;
    }
    if (src.Is(at, negated ? std::initializer_list<std::string_view>{"ole", "ollut"}
                           : std::initializer_list<std::string_view>{"on", "oli"})) {
      past = src.At(at) == "oli"sv || src.At(at) == "ollut"sv;
      state = StateOf(src.At(at + 1));
      // (A state of two words: "Minulla on huono olo." I am unwell.)
      std::size_t end = at + 2;
      if (state.empty() && at + 3 == src.words.size() && src.marks[at + 1].empty()) {
        state = StateOf(src.At(at + 1) + " " + src.At(at + 2));
        end = at + 3;
      }
      if (end < src.words.size()) return false;  // more than the state ("Minulla on kylmä talo.")
    }
  }
  // A noun owner: "Koiralla on nälkä." gives "The dog is hungry." (the
  // chain wrote "Dog has hunger.").
  // A plural owner the chain wrote with "the": "Lapsilla on nälkä." gives
  // "The children are hungry." (the chain wrote "The children have a
  // hunger.").
  if (subject.empty() && !state.empty() && !question && !negated && src.words.size() == 3 && e.words.size() >= 3 &&
      (EndsIn(src.words[0], "lla") || EndsIn(src.words[0], "ll\xE4")) && LowerIs(e.words[0], "the") &&
      LowerIn(e.words[2], WORDS("have", "had"))) {
    e.words = {"the", Lower(e.words[1]), past ? "were" : "are", state};
    return true;
  }
  if (subject.empty() && !state.empty() && !question && !negated && src.words.size() == 3 && e.words.size() >= 2 &&
      (EndsIn(src.words[0], "lla") || EndsIn(src.words[0], "ll\xE4")) && LowerIn(e.words[1], WORDS("has", "had"))) {
    const std::string noun = Lower(e.words[0]);
    if (noun == src.words[0] || IsPronoun(e.words[0])) return false;
    const bool name = noun.compare(0, 3, src.words[0], 0, 3) == 0 || InList(Text(noun), kNameLikeWords).is_true();
    // A plural owner the chain wrote without "the" takes the plural verb:
    // "Lapsilla oli n\xE4lk\xE4." gives "The children were hungry" (was "The
    // children was hungry").
    const bool plural = !name && (LowerIn(noun, WORDS("children", "people", "men", "women")) ||
                                  (EndsIn(noun, "s") && !EndsIn(noun, "ss") && !EndsIn(noun, "us")));
    e.words = {name ? e.words[0] : "the", };
    if (!name) e.words.push_back(noun);
    e.words.push_back(past ? (plural ? "were" : "was") : (plural ? "are" : "is"));
    e.words.push_back(state);
    return true;
  }
  if (subject.empty() || state.empty()) return false;
  if (question && src.words.size() > 3) return false;
  const std::string be = BeFor(subject, past);
  if (question) {
    e.words = {be, subject, state};
  } else {
    e.words = {subject, be};
    if (negated) e.words.push_back("not");
    e.words.push_back(state);
  }
  return true;
}

// ---- E: questions on "olla" ----
// "Oletko väsynyt?" gives "Are you tired?" (the chain wrote "Do you be
// tired?"), "Onko teillä aikaa?" "Do you have time?", "Oletko nähnyt sen?"
// "Have you seen it?", "Onko täällä hissiä?" "Is there a lift here?".
struct OllaQuestion {
  std::string_view finnish;
  std::string_view subject;  // "" for the third person, whose subject follows
  bool past;
};
constexpr OllaQuestion kOllaQuestions[] = {
    {"olenko", "I", false},      {"oletko", "you", false},   {"onko", "", false},        {"olemmeko", "we", false},
    {"oletteko", "you", false},  {"ovatko", "they", false},  {"olinko", "I", true},      {"olitko", "you", true},
    {"oliko", "", true},         {"olimmeko", "we", true},   {"olitteko", "you", true},  {"olivatko", "they", true},
};
// Words the chain put in front of the subject or after it for "olla".
bool IsDoWord(const std::string& w) { return LowerIn(w, WORDS("do", "does", "did")); }
bool IsBeWord(const std::string& w) { return LowerIn(w, WORDS("is", "are", "am", "was", "were", "be", "have", "has", "had")); }
bool IsParticiple(const std::string& w) {
  return EndsIn(w, "nut") || EndsIn(w, "nyt") || EndsIn(w, "neet") || EndsIn(w, "lut") || EndsIn(w, "lyt") ||
         EndsIn(w, "leet") || EndsIn(w, "rut") || EndsIn(w, "ryt") || EndsIn(w, "sut") || EndsIn(w, "syt") ||
         EndsIn(w, "seet") || EndsIn(w, "reet");
}
constexpr std::string_view kPlaceAdverbs[][2] = {
    {"t\xE4\xE4ll\xE4", "here"}, {"siell\xE4", "there"}, {"ulkona", "outside"}, {"sis\xE4ll\xE4", "inside"},
};

bool LocalCase(const std::string& w) {
  return EndsIn(w, "ssa") || EndsIn(w, "ss\xE4") || EndsIn(w, "lla") || EndsIn(w, "ll\xE4");
}

// A noun the dictionary holds as this very form, and no adjective: the
// nominative singular of "kissa", "lääkäri", not "sairas" or "kotona".
bool NounAsWritten(const std::string& w) {
  return !w.empty() && lexicon::FormHasClass(w, '1') && !lexicon::FormHasClass(w, '5');
}

// The nominative plural of a noun: "lapset", "kengät".
bool NounPlural(const std::string& w) {
  if (!(EndsIn(w, "t") && w.size() > 3)) return false;
  return NounAsWritten(w.substr(0, w.size() - 1)) || lexicon::FormPresent(w);
}

// The English words of the subject a question on "olla" names after its
// verb, where the chain wrote no "be": a pronoun ("he", "this"), a name
// ("Liisa") or a noun as the dictionary writes it ("cat"); 0 for none. The
// subject is followed by more.
std::size_t LostBeSubject(const Source& src, const English& e, std::size_t from) {
  if (src.words.size() < 3 || from + 1 >= e.words.size()) return 0;
  static constexpr std::string_view kPronouns[][2] = {
      {"h\xE4n", "he"}, {"h\xE4n", "she"}, {"se", "it"}, {"t\xE4m\xE4", "this"}, {"tuo", "that"},
      {"n\xE4m\xE4", "these"}, {"nuo", "those"}, {"joku", "someone"}, {"joku", "somebody"},
  };
  const std::string word = Lower(e.words[from]);
  bool pronoun = false;
  for (const auto& row : kPronouns) {
    if (src.At(1) != row[0]) continue;
    if (word == row[1]) return 1;
    pronoun = true;
  }
  if (pronoun) return 0;
  const std::string& typed = e.words[from];
  if (!cp1252::IsWordByte(static_cast<unsigned char>(typed.back()))) return 0;
  // A name: the chain copied it with its capital.
  if (typed != word && word.compare(0, 3, src.At(1), 0, 3) == 0) return 1;
  if (typed == word && NounAsWritten(src.At(1)) && !In(word, WORDS("a", "an", "the"))) return 1;
  return 0;
}

// `subject_words`, where given, receives how many words after the verb
// are the subject ("was" "the shop" "open": 2), so that a question asked
// inside a sentence can be put back in the order of a statement.
bool WeatherWord(const std::string& w);
bool ExistenceAsked(const Source& src, const OllaQuestion& q, English& e) {
  const std::size_t n = src.words.size();
  // (EA1: a pointing word before the place: "Onko t\xE4ss\xE4 talossa hissi\xE4?"
  // gives "Is there a lift in this house?", was "Is in this house lift".)
  const std::size_t pointed = src.Is(1, WORDS("t\xE4ss\xE4", "tuossa", "siin\xE4", "t\xE4ll\xE4", "tuolla", "sill\xE4")) &&
                                      n >= 4 && LocalCase(src.At(2))
                                  ? 1
                                  : 0;
  if (n < 3 || n > 5 + pointed || !LocalCase(src.At(1 + pointed)) || e.words.size() < 4) return false;
  for (const auto& place : kPlaceAdverbs) {
    if (src.At(1) == place[0] && pointed == 0) return false;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!src.marks[i].empty()) return false;
  }
  // The thing is no verb and no state: "Onko h\xE4nell\xE4 kiire?", "Onko
  // kaupassa auki?" are other questions.
  for (std::size_t i = 2; i < n; ++i) {
    if (verb_forms::IsFinite(src.words[i]) || (lexicon::FormHasClass(src.words[i], '3') && !lexicon::FormHasClass(src.words[i], '1'))) {
      return false;
    }
  }
  const bool inessive = EndsIn(src.At(1 + pointed), "ssa") || EndsIn(src.At(1 + pointed), "ss\xE4");
  if (!LowerIn(e.words[0], WORDS("is", "was", "does", "did"))) return false;
  for (const std::string& w : e.words) {
    if (LowerIn(w, WORDS("have", "has", "had", "there", "it")) || !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) return false;
  }
  // (The chain's "be" between the place and the thing goes: "Does in the
  // hotel is swimming pool".)
  Words w{e.words[0]};
  for (std::size_t i = 1; i < e.words.size(); ++i) {
    if (!LowerIn(e.words[i], WORDS("is", "are", "was", "were"))) w.push_back(e.words[i]);
  }
  std::size_t p = 1;
  while (p < w.size() && !LowerIn(w[p], WORDS("in", "at", "on"))) ++p;
  if (p >= w.size() || (!inessive && LowerIs(w[p], "in"))) return false;
  // The thing's English words: as many as the Finnish has, a hyphen making
  // two ("uima-allas", swimming pool).
  std::size_t thing_words = n - 2 - pointed;
  for (std::size_t i = 2 + pointed; i < n; ++i) thing_words += static_cast<std::size_t>(std::count(src.words[i].begin(), src.words[i].end(), '-'));
  // (After a pointing word, one word of the thing: the chain's order of more is not to be trusted.)
  if (pointed == 1 && thing_words != 1) return false;
  Words thing;
  Words place;
  if (p == 1) {
    if (w.size() < 1 + thing_words + 2) return false;
    const std::size_t split = w.size() - thing_words;
    place.assign(w.begin() + 1, w.begin() + static_cast<long>(split));
    thing.assign(w.begin() + static_cast<long>(split), w.end());
  } else {
    thing.assign(w.begin() + 1, w.begin() + static_cast<long>(p));
    place.assign(w.begin() + static_cast<long>(p), w.end());
  }
  // The place: a preposition, maybe "the", and a word, or two of a long
  // compound ("rautatieasemalla": at the railway station); no name.
  std::size_t body = LowerIn(place.size() > 1 ? place[1] : "", WORDS("the", "a", "my", "your", "his", "her", "our", "their", "this", "that")) ? 2 : 1;
  if (place.size() <= body || place.size() - body > (src.At(1 + pointed).size() >= 11 ? 2u : 1u)) return false;
  for (std::size_t i = 1; i < place.size(); ++i) {
    if (place[i] != Lower(place[i]) || (IsPronoun(place[i]) && !(i == 1 && body == 2))) return false;
  }
  for (const std::string& w : thing) {
    if (w != Lower(w) || IsPronoun(w) || IsAuxiliary(w) || LowerIn(w, WORDS("not", "to"))) return false;
  }
  const std::string& last = thing.back();
  const bool plural = (EndsIn(last, "s") && !EndsIn(last, "ss")) || In(last, WORDS("children", "people", "men", "women"));
  // ("Onko huoneessa kylm\xE4?" gives "Is it cold in the room?")
  // (So with a word of degree before it: "Onko huoneessa liian kylmä?" --
  // "Is it too cold in the room?", was "Is there too cold".)
  const bool weather = (n == 3 && WeatherWord(src.At(2))) ||
                       (n == 4 && src.Is(2, WORDS("liian", "todella", "tosi", "hyvin", "aika", "melko", "niin")) &&
                        WeatherWord(src.At(3)));
  Words out{q.past ? (plural ? "were" : "was") : (plural ? "are" : "is"), weather ? "it" : "there"};
  out.insert(out.end(), thing.begin(), thing.end());
  if (!weather) ArticleBeforeThing(out, 2);
  out.insert(out.end(), place.begin(), place.end());
  e.words = std::move(out);
  return true;
}

bool OllaQuestionClause(const Source& src, English& e, std::size_t* subject_words = nullptr) {
  if (src.end != "?"sv || src.words.size() < 2 || e.words.size() < 2) return false;
  const OllaQuestion* q = nullptr;
  for (const OllaQuestion& row : kOllaQuestions) {
    if (src.words[0] == row.finnish) q = &row;
  }
  if (q == nullptr) return false;
  const bool third = q->subject.empty();
  // Possession: "Onko sinulla autoa?": "Do you have a car?"
  const std::string owner = third ? AdessiveSubject(src.At(1)) : "";
  if (!owner.empty()) {
    std::size_t k = 0;
    if (IsDoWord(e.words[k])) ++k;
    while (k < e.words.size() && !IsBeWord(e.words[k])) ++k;
    if (k >= e.words.size()) return false;
    Words out{q->past ? "did" : (Plural(owner) || owner == "I"sv ? "do" : "does"), owner, "have"};
    out.insert(out.end(), e.words.begin() + static_cast<long>(k) + 1, e.words.end());
    // E2a: a partitive plural asks about several: "Onko teillä lapsia?"
    //      gives "Do you have children?" (the chain wrote "child").
    const std::string& thing = src.At(2);
    if (src.words.size() == 3 && out.size() == 4 && !NounAsWritten(thing) &&
        (EndsIn(thing, "ia") || EndsIn(thing, "i\xE4") || EndsIn(thing, "ja") || EndsIn(thing, "j\xE4")) &&
        LowerIn(out[3], WORDS("child", "person", "man", "woman", "tooth", "foot", "mouse"))) {
      out[3] = PluralOf(Lower(out[3]));
    }
    ArticleBeforeThing(out, 3);
    e.words = out;
    if (subject_words != nullptr) *subject_words = 1;
    return true;
  }
  // A name or a noun in the adessive that the chain gave "have": "Onko
  // Tomilla avain?" was "Does the Tom Have key?".
  if (third && LocalCase(src.At(1)) && (EndsIn(src.At(1), "lla") || EndsIn(src.At(1), "ll\xE4"))) {
    std::size_t k = 0;
    if (IsDoWord(e.words[k])) ++k;
    const std::size_t from = k;
    while (k < e.words.size() && !LowerIn(e.words[k], WORDS("have", "has", "had"))) ++k;
    if (k < e.words.size() && k > from) {
      Words out{q->past ? "did" : "does"};
      out.insert(out.end(), e.words.begin() + static_cast<long>(from), e.words.begin() + static_cast<long>(k));
      out.push_back("have");
      out.insert(out.end(), e.words.begin() + static_cast<long>(k) + 1, e.words.end());
      // ("Onko asemalla kahvila?" gives "Does the station have a caf\xE9?".)
      ArticleBeforeThing(out, 2 + (k - from));
      if (subject_words != nullptr) *subject_words = k - from;
      e.words = out;
      return true;
    }
  }
  // E1k: a thing in a place asked: "Onko hotellissa uima-allas?" gives "Is
  //      there a swimming pool in the hotel?" (the chain wrote "Is in the
  //      hotel swimming pool?"), "Oliko huoneessa televisio?" "Was there a
  //      television in the room?", "Onko kaupungissa hyv\xE4 museo?" "Is there
  //      a good museum in the city?" (was "Does good museum in the city?"),
  //      "Onko hotellissa vapaita huoneita?" "Are there free rooms in the
  //      hotel?". The place is a noun in the inessive, or in the adessive
  //      where the chain wrote "at" or "on" ("asemalla"; "Pekalla" is an
  //      owner); the thing is the words after it.
  if (third && subject_words == nullptr && ExistenceAsked(src, *q, e)) return true;
  // The place: "Onko täällä hissiä?": "Is there a lift here?"
  if (third) {
    for (const auto& place : kPlaceAdverbs) {
      if (src.At(1) != place[0]) continue;
      std::size_t k = 0;
      if (IsDoWord(e.words[k])) ++k;
      if (k >= e.words.size() || Lower(e.words[k]) != place[1]) return false;
      // E1e: an adjective after the place is the weather or the feel of
      //      it: "Oliko siellä kylmä?" gives "Was it cold there?" (was
      //      "Was there a cold there?").
      if (src.words.size() == 3 && lexicon::FormHasClass(src.At(2), '5')) {
        std::size_t from = k + 1;
        if (from < e.words.size() && LowerIn(e.words[from], WORDS("a", "an", "the"))) ++from;
        if (from + 1 != e.words.size()) return false;
        e.words = {q->past ? "was" : "is", "it", e.words[from], std::string(place[1])};
        if (subject_words != nullptr) *subject_words = 1;
        return true;
      }
      Words out{q->past ? "was" : "is", "there"};
      // E1h: "täällä lähellä" is "near here": "Onko täällä lähellä pankkia?"
      //      gives "Is there a bank near here?" (was "Is there a near the
      //      bank here?").
      std::size_t thing = k + 1;
      const bool near = src.Is(2, WORDS("l\xE4hell\xE4")) && thing + 1 < e.words.size() && LowerIs(e.words[thing], "near");
      if (near) {
        ++thing;
        if (thing + 1 < e.words.size() && LowerIs(e.words[thing], "the")) ++thing;
      }
      out.insert(out.end(), e.words.begin() + static_cast<long>(thing), e.words.end());
      ArticleBeforeThing(out, 2);
      if (near) out.emplace_back("near");
      out.push_back(std::string(place[1]));
      e.words = out;
      if (subject_words != nullptr) *subject_words = 1;
      return true;
    }
  }
  // The copula or the perfect: the subject between the chain's "do" and
  // its "be", or after the verb in the source.
  std::size_t k = 0;
  if (IsDoWord(e.words[k])) ++k;
  const std::size_t subject_from = k;
  // E1m: the chain's "be" may close the subject before a relative clause,
  //      with the clause's comma: "Onko t\xE4m\xE4 se juna, joka menee
  //      Turkuun?" gives "Is this the train that goes to Turku?" (was "Is
  //      this the train is which goes to Turku?"); the comma goes with it.
  auto be_before_relative = [&](std::size_t i) {
    return i + 1 < e.words.size() && e.words[i].size() > 1 && e.words[i].back() == ',' &&
           IsBeWord(e.words[i].substr(0, e.words[i].size() - 1)) &&
           LowerIn(e.words[i + 1], WORDS("which", "who", "whose", "that", "where"));
  };
  while (k < e.words.size() && !IsBeWord(e.words[k]) && !be_before_relative(k)) ++k;
  if (k < e.words.size() && be_before_relative(k)) {
    e.words[k].pop_back();
    // ("which" of a thing that names it is "that".)
    // ("jonka" before its clause's subject is the object: "the book that you
    // bought", the chain's "whose".)
    if (LowerIs(e.words[k + 1], "which") ||
        (LowerIs(e.words[k + 1], "whose") && k + 2 < e.words.size() && IsPronoun(e.words[k + 2]))) {
      e.words[k + 1] = "that";
    }
  }
  Words subject(e.words.begin() + static_cast<long>(subject_from), e.words.begin() + static_cast<long>(k));
  std::size_t rest = k < e.words.size() ? k + 1 : subject_from;
  // E1a: "Oletko samaa mieltä?" gives "Do you agree?": where no "be" came,
  //      a fixed expression opening the sentence gave the question a verb
  //      of its own.
  if (k >= e.words.size()) {
    std::string phrase = src.words[0];
    for (std::size_t n = 1; n < src.words.size() && n < 4; ++n) {
      phrase += " " + src.words[n];
      if (fixed::FindFixedExpression(phrase, n + 1 == src.words.size()) != nullptr) return false;
    }
  }
  if (k >= e.words.size()) {
    // No "be" came: "Onko kaikki hyvin?" was "Does all well?".
    subject.clear();
    rest = subject_from;
    // E1b: the chain lost its "be" before a place word: "Onko hän kotona?"
    //      was "Does he at home?", "Oliko Liisa koulussa?" "Does Liisa at
    //      school?". The word after the verb is the subject.
    const std::size_t span = third ? LostBeSubject(src, e, subject_from) : 0;
    if (span > 0) {
      subject.assign(e.words.begin() + static_cast<long>(subject_from), e.words.begin() + static_cast<long>(subject_from + span));
      rest = subject_from + span;
    }
  }
  // E1f: a noun after "ovatko" is the subject: "Ovatko lapset kotona?" gives
  //      "Are the children at home?" (was "Are they a children at home?").
  if (subject.empty() && q->subject == std::string_view("they") && !src.Is(1, WORDS("he", "ne")) && src.words.size() >= 3 &&
      EndsIn(src.At(1), "t") && rest < e.words.size()) {
    std::size_t at = rest;
    if (LowerIn(e.words[at], WORDS("a", "an", "the"))) ++at;
    const std::string& noun = e.words[at < e.words.size() ? at : rest];
    const bool plural_noun = NounPlural(src.At(1)) || (EndsIn(noun, "s") && !EndsIn(noun, "ss")) ||
                             In(noun, WORDS("children", "people", "men", "women", "feet", "teeth"));
    if (at + 1 < e.words.size() && plural_noun && noun == Lower(noun) && !IsPronoun(noun) &&
        !IsDeterminer(Text(noun)).is_true()) {
      subject = {"the", e.words[at]};
      rest = at + 1;
    }
  }
  // "Ovatko nämä sinun?": "Are these yours?", not "Are they these".
  if (subject.empty() && src.Is(1, WORDS("n\xE4m\xE4", "nuo")) && rest + 1 < e.words.size() &&
      LowerIn(e.words[rest], WORDS("these", "those"))) {
    subject = {Lower(e.words[rest])};
    ++rest;
  }
  if (subject.empty() && !third) {
    subject = {std::string(q->subject)};
    // The chain wrote the subject after "be" itself ("Were they at home?").
    if (rest < e.words.size() && Lower(e.words[rest]) == Lower(subject[0])) ++rest;
  }
  // "Onko se kallis?": "se" glossed as the article.
  if (subject.size() == 1 && LowerIs(subject[0], "the") && src.Is(1, WORDS("se"))) subject = {"it"};
  if (subject.empty()) return false;
  // E1c: a noun as the dictionary writes it asks about the known thing:
  //      "Onko kauppa auki?" gives "Is the shop open?" (was "Is shop
  //      open?"); a family word said as a name keeps none ("Is mother at
  //      home?").
  if (third && subject.size() == 1 && subject[0] == Lower(subject[0]) && NounAsWritten(src.At(1)) &&
      !IsDeterminer(Text(subject[0])).is_true() && !IsPronoun(subject[0])) {
    subject.insert(subject.begin(), "the");
  }
  // E1d: a count noun as the predicate: "Onko hän lääkäri?" gives "Is he a
  //      doctor?"; an adjective takes none ("Onko hän sairas?").
  if (src.words.size() == 3 && rest + 1 == e.words.size() && NounAsWritten(src.At(2))) {
    const std::string& noun = e.words[rest];
    if (noun == Lower(noun) && !noun.empty() && cp1252::IsWordByte(static_cast<unsigned char>(noun.back())) &&
        !IsMassNoun(Text(noun)).is_true() && !IsDeterminer(Text(noun)).is_true() && !EndsIn(noun, "s") &&
        !In(noun, WORDS("a", "an", "the", "here", "there", "home", "true", "right", "ready"))) {
      e.words.insert(e.words.begin() + static_cast<long>(rest),
                     In(std::string(1, noun[0]), WORDS("a", "e", "i", "o", "u")) && !TakesAForVowelLetter(Text(noun)).is_true() ? "an" : "a");
    }
  }
  const std::string head = subject.back();
  // The perfect where the chain wrote "have" ("Do you have seen it?"); a
  // participle read as an adjective came with "be" ("Do you be tired?").
  // E1g: so is a participle the source names after the verb or its
  //      subject where the chain wrote neither: "Oliko hän syönyt?" gives
  //      "Had he eaten?" (was "Was he eaten?").
  bool participle = false;
  for (std::size_t n = 1; n <= 3 && n < src.words.size() && !participle; ++n) {
    participle = IsParticiple(src.words[n]) && !lexicon::FormHasClass(src.words[n], '1') &&
                 !lexicon::FormHasClass(src.words[n], '5');
  }
  const bool perfect = (k < e.words.size() && LowerIn(e.words[k], WORDS("have", "has", "had"))) || participle;
  std::string verb;
  if (perfect) {
    verb = q->past ? "had" : (head == "I"sv || Plural(head) ? "have" : "has");
  } else {
    verb = BeFor(third ? (src.words[0] == "ovatko"sv ? "they" : head) : std::string(q->subject), q->past);
  }
  Words out{verb};
  out.insert(out.end(), subject.begin(), subject.end());
  out.insert(out.end(), e.words.begin() + static_cast<long>(rest), e.words.end());
  for (std::string& w : out) {
    if (w != "I"sv && &w != &out[0]) w = SmallFirst(w);
  }
  e.words = out;
  if (subject_words != nullptr) *subject_words = subject.size();
  return true;
}

// ---- F: existence ----
// "Jääkaapissa on maitoa." gives "There is milk in the refrigerator."
// (the chain wrote "In the refrigerator is milk.").
bool PluralPhrase(const Words& phrase) {
  if (phrase.empty()) return false;
  const std::string first = Lower(phrase.front());
  if (In(first, WORDS("two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "many", "several", "lots",
                 "some", "few")))
    return true;
  const std::string last = Lower(phrase.back());
  // "a lot of snow" is one amount, "a lot of people" many.
  if (phrase.size() >= 2 && first == "a"sv && LowerIs(phrase[1], "lot")) return !IsMassNoun(Text(last)).is_true();
  if (In(last, WORDS("children", "people", "men", "women", "feet", "teeth", "mice"))) return true;
  return EndsIn(last, "s") && !EndsIn(last, "ss") && !EndsIn(last, "us") && !EndsIn(last, "is");
}

bool WeatherWord(const std::string& w);
bool IsBe(const std::string& w);
std::string TimeOrPlace(const std::string& w);
std::string PluralOf(const std::string& noun);

// A local case with an owner's suffix: "huoneessani" (in my room),
// "kaupungissamme", "pöydällään".
bool LocalCaseWithSuffix(const std::string& w) {
  for (std::string_view suffix : WORDS("ni", "si", "mme", "nne", "nsa", "ns\xE4", "an", "\xE4n")) {
    if (w.size() > suffix.size() + 3 && EndsIn(w, suffix) && LocalCase(w.substr(0, w.size() - suffix.size())))
      return true;
  }
  return false;
}
// Postpositions of place after a genitive: "koulun vieressä" (next to the
// school), "talon edessä", "järven lähellä".
bool PlacePostposition(const std::string& w) {
  return In(w, WORDS("vieress\xE4", "vieress\xE4\xE4n", "edess\xE4", "takana", "l\xE4hell\xE4", "alla", "p\xE4\xE4ll\xE4",
                "keskell\xE4", "luona", "ymp\xE4rill\xE4", "v\xE4liss\xE4", "yl\xE4puolella", "alapuolella",
                "ulkopuolella", "takaa"));
}
// A unit of distance or time: "Asemalle on kaksi kilometriä." gives "It is
// two kilometres to the station".
bool DistanceUnit(const std::string& w) {
  return LowerIn(w, WORDS("kilometre", "kilometres", "kilometer", "kilometers", "metre", "metres", "meter", "meters",
                       "mile", "miles", "minute", "minutes", "hour", "hours"));
}

// "Asemalle on kaksi kilometriä." gives "It is two kilometres to the
// station" (the chain wrote "To the station is two kilometres"); "Kouluun on
// viisi minuuttia." "It is five minutes to school".
bool DistanceToPlace(const Source& src, English& e) {
  const std::string& w = src.words[0];
  if (!(EndsIn(w, "lle") || EndsIn(w, "an") || EndsIn(w, "en") || EndsIn(w, "in") || EndsIn(w, "\xE4n") ||
        EndsIn(w, "un") || EndsIn(w, "yn") || EndsIn(w, "on")))
    return false;
  if (!src.Is(1, WORDS("on", "oli")) || e.words.size() < 4 || !LowerIs(e.words[0], "to")) return false;
  std::size_t k = 1;
  while (k < e.words.size() && !LowerIn(e.words[k], WORDS("is", "was"))) ++k;
  if (k + 1 >= e.words.size() || !DistanceUnit(e.words.back())) return false;
  Words out{"it", src.Is(1, WORDS("oli")) ? "was" : "is"};
  out.insert(out.end(), e.words.begin() + static_cast<long>(k) + 1, e.words.end());
  out.insert(out.end(), e.words.begin(), e.words.begin() + static_cast<long>(k));
  out[2 + (e.words.size() - k - 1)] = SmallFirst(out[2 + (e.words.size() - k - 1)]);
  e.words = out;
  return true;
}

// The words of time that open a sentence before the clause they tell of:
// one ("Aamulla", "Sunnuntaina") or two ("Ensi viikolla", "Eilen
// illalla"); 0 where none does.
std::size_t OpeningTimeWords(const Source& src) {
  constexpr std::string_view kTimes[] = {
      "t\xE4n\xE4\xE4n", "eilen", "huomenna", "nyt", "aamulla", "illalla", "y\xF6ll\xE4", "kes\xE4ll\xE4", "talvella",
      "kev\xE4\xE4ll\xE4", "syksyll\xE4", "iltap\xE4iv\xE4ll\xE4", "p\xE4iv\xE4ll\xE4", "viikonloppuna", "maanantaina",
      "tiistaina", "keskiviikkona", "torstaina", "perjantaina", "lauantaina", "sunnuntaina", "jouluna", "silloin"};
  if (src.words.size() < 2 || !src.marks[0].empty()) return 0;
  const std::string& first = src.words[0];
  if (In(first, WORDS("ensi", "viime", "t\xE4n\xE4", "t\xE4ll\xE4", "joka")) && src.marks[1].empty()) return 2;
  bool time = false;
  for (std::string_view t : kTimes) time = time || first == t;
  if (!time) return 0;
  if (In(first, WORDS("eilen", "huomenna", "t\xE4n\xE4\xE4n")) && src.marks[1].empty() &&
      src.Is(1, WORDS("aamulla", "illalla", "y\xF6ll\xE4", "iltap\xE4iv\xE4ll\xE4", "aamup\xE4iv\xE4ll\xE4"))) {
    return 2;
  }
  return 1;
}

bool ExistentialClause(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 3) return false;
  // The place: a local case, with an owner's suffix too ("Huoneessani on
  // iso ikkuna." There is a big window in my room), or a genitive and a
  // postposition of place ("Koulun vieressä on puisto." There is a park
  // next to the school).
  std::size_t at = 1;
  bool adjective_place = false;
  if (PlacePostposition(src.At(1)) && EndsIn(src.words[0], "n")) {
    at = 2;
  } else if (src.Is(1, WORDS("toisella")) && src.Is(2, WORDS("puolella")) && EndsIn(src.words[0], "n")) {
    // "Järven toisella puolella on metsä." There is a forest across the lake.
    at = 3;
  } else if (src.words.size() > 3 && EndsIn(src.words[0], "n") && src.marks[0].empty() && LocalCase(src.At(1)) &&
             src.Is(2, WORDS("on", "oli", "ei")) && AdessiveSubject(src.words[1]).empty()) {
    // X3: a genitive before the place: "Keittiön pöydällä on kirjoja."
    // There are books on the kitchen table (the chain wrote "On the
    // kitchen table is books").
    at = 2;
  } else if (src.words.size() > 3 && LocalCase(src.words[0]) && src.marks[0].empty() && LocalCase(src.At(1)) &&
             src.Is(2, WORDS("on", "oli", "ei")) && AdessiveSubject(src.words[1]).empty() &&
             !src.Is(1, WORDS("t\xE4\xE4ll\xE4", "siell\xE4", "tuolla")) && OpeningTimeWords(src) == 0) {
    // X4: an adjective before the place, in the place's case: "Isolla
    // p\xF6yd\xE4ll\xE4 on kirja." There is a book on the big table (the chain wrote
    // "On big table is a book").
    at = 2;
    adjective_place = true;
  } else if (src.words.size() > 3 && src.marks[0].empty() && LocalCaseWithSuffix(src.At(1)) &&
             src.Is(0, WORDS("minun", "sinun", "h\xE4nen", "meid\xE4n", "teid\xE4n", "heid\xE4n"))) {
    // X5: an owner's pronoun before the place with its suffix: "Meid\xE4n
    // kyl\xE4ss\xE4mme on kauppa." There is a shop in our village (the chain
    // wrote "In our village is a shop").
    at = 2;
  } else if (src.Is(0, WORDS("t\xE4ss\xE4", "tuossa", "t\xE4ll\xE4")) && src.marks[0].empty() &&
             LocalCase(src.At(1))) {
    // X2: "this" before the place: "Tässä kaupassa on hyvät hinnat." There
    // are good prices in this shop.
    at = 2;
  } else if (!LocalCase(src.words[0]) && !LocalCaseWithSuffix(src.words[0])) {
    // The distance to a place: "Asemalle on kaksi kilometriä."
    return DistanceToPlace(src, e);
  }
  if (!AdessiveSubject(src.words[0]).empty()) return false;
  bool negated = false;
  // X1: a second word of place or time may stand before the verb:
  // "Talvella täällä on paljon lunta." There is a lot of snow here in
  // winter.
  const bool two = at == 1 && src.marks[0].empty() && src.Is(1, WORDS("t\xE4\xE4ll\xE4", "siell\xE4", "tuolla", "nyt", "t\xE4n\xE4\xE4n", "eilen"));
  if (two) ++at;
  if (src.Is(at, WORDS("ei"))) {
    negated = true;
    ++at;
  }
  if (!src.Is(at, WORDS("on", "oli", "ole", "ollut"))) return false;
  // The place phrase opens the English and "be" follows it. "siellä" came
  // as "there" itself: "..., mutta siellä ei ollut maitoa." gives "but
  // there was no milk" (the clause before named the place).
  const bool there = !two && src.Is(0, WORDS("siell\xE4")) && !e.words.empty() && LowerIs(e.words[0], "there");
  if (e.words.empty() || (!there && !LowerIn(e.words[0], WORDS("in", "on", "at", "beside", "next", "behind", "near", "under", "above",
                                                "around", "between", "outside", "across", "upstairs", "downstairs"))))
    return false;
  std::size_t k = 1;
  while (k < e.words.size() && !LowerIn(e.words[k], WORDS("is", "was", "are", "were"))) ++k;
  if (k + 1 >= e.words.size()) return false;
  Words place(e.words.begin(), e.words.begin() + static_cast<long>(k));
  if (there) place = {"there"};
  // (X4: the place a noun of its own takes "the": "on big table" is "on the big table".)
  if (adjective_place && place.size() == 3 && !IsDeterminer(Text(Lower(place[1]))).is_true() &&
      !NumberWord(Lower(place[1])) &&
      !LowerIn(place[1], WORDS("the", "a", "an", "my", "your", "his", "her", "its", "our", "their"))) {
    place.insert(place.begin() + 1, "the");
  }
  // ("Beside the school, is a park": the chain's comma before "be" goes.)
  if (place.back().size() > 1 && place.back().back() == ',') place.back().pop_back();
  // "in winter here" -- "here in winter".
  if (two && place.size() >= 3 && LowerIn(place.back(), WORDS("here", "there"))) {
    place[0] = SmallFirst(place[0]);
    place.insert(place.begin(), Lower(place.back()));
    place.pop_back();
  }
  std::size_t from = k + 1;
  if (from < e.words.size() && LowerIs(e.words[from], "not")) {
    negated = true;
    ++from;
  }
  Words thing(e.words.begin() + static_cast<long>(from), e.words.end());
  if (thing.empty()) return false;
  const bool past = src.Is(at, WORDS("oli", "ollut"));
  // The weather of a place takes "it": "Venäjällä on kylmä." gives "It is
  // cold in Russia.".
  if (at + 2 == src.words.size() && WeatherWord(src.words[at + 1])) {
    Words out{"it", past ? "was" : "is"};
    if (negated) out.push_back("not");
    // The weather word is an adjective ("a cold" gives "cold"); a time
    // word says its own preposition ("Talvella on kylmä." It is cold in
    // winter).
    if (thing.size() > 1 && LowerIn(thing[0], WORDS("a", "an", "the"))) thing.erase(thing.begin());
    out.insert(out.end(), thing.begin(), thing.end());
    const std::string time = TimeOrPlace(src.words[0]);
    if (!time.empty()) {
      place = {time};
      // "Talvella täällä on kylmä." It is cold here in winter.
      if (two && src.words[1] == "t\xE4\xE4ll\xE4"sv) place.insert(place.begin(), "here");
      if (two && src.words[1] == "siell\xE4"sv) place.insert(place.begin(), "there");
    }
    place[0] = SmallFirst(place[0]);
    out.insert(out.end(), place.begin(), place.end());
    e.words = out;
    return true;
  }
  // A second clause after the thing stays after the place: "Huoneessani on
  // iso ikkuna, mutta se on aina kiinni." gives "There is a big window in my
  // room, but it is always closed".
  Words after;
  for (std::size_t j = 0; j + 1 < thing.size(); ++j) {
    if (thing[j].size() < 2 || thing[j].back() != ',') continue;
    after.assign(thing.begin() + static_cast<long>(j) + 1, thing.end());
    thing.resize(j + 1);
    thing.back().pop_back();
    break;
  }
  // "paljon" came as "lot": "a lot of" ("Kaupungissa on paljon ihmisiä.").
  if (thing.size() >= 2 && LowerIs(thing[0], "lot")) {
    thing[0] = "lot";
    thing.insert(thing.begin() + 1, "of");
    thing.insert(thing.begin(), "a");
  }
  // A count noun that came without its article or plural stood in the
  // partitive, which says the plural ("Puistossa oli lapsia." There were
  // children in the park); a mass noun stays ("maitoa": milk).
  if (!negated && thing.size() == 1 && thing[0] == Lower(thing[0]) && !IsMassNoun(Text(thing[0])).is_true() &&
      !IsDeterminer(Text(thing[0])).is_true() && cp1252::IsWordByte(static_cast<unsigned char>(thing[0].back())) &&
      !EndsIn(thing[0], "s") && src.words.size() == at + 2 &&
      (EndsIn(src.words[at + 1], "a") || EndsIn(src.words[at + 1], "\xE4"))) {
    thing[0] = PluralOf(thing[0]);
  }
  // X7: a list agrees as its first thing: "Laukussani on kaksi omenaa ja
  //     pullo vett\xE4." gives "There are two apples and a bottle of water in
  //     my bag" (was "There is"), "P\xF6yd\xE4ll\xE4 oli kuppi kahvia ja kaksi
  //     voileip\xE4\xE4." "There was a cup of coffee and two sandwiches".
  Words first_thing;
  for (const std::string& w : thing) {
    if (!first_thing.empty() && LowerIn(w, WORDS("and", "or"))) break;
    first_thing.push_back(w);
    if (w.ends_with(",")) {
      first_thing.back().pop_back();
      break;
    }
  }
  std::string be = PluralPhrase(first_thing) ? (past ? "were" : "are") : (past ? "was" : "is");
  Words out{"there", be};
  // "no anything" is "nothing" ("Pöydällä ei ole mitään." There is nothing
  // on the table), "no anybody" "nobody".
  static constexpr std::string_view kNoWords[][2] = {
      {"anything", "nothing"}, {"anybody", "nobody"}, {"anyone", "nobody"}, {"something", "nothing"}};
  for (const auto& row : kNoWords) {
    if (negated && Lower(thing[0]) == row[0]) {
      thing[0] = std::string(row[1]);
      negated = false;
    }
  }
  // (Where the chain said "there is no" itself, its "there" and "no" are
  // not said twice: "Tasa-arvoisessa yhteiskunnassa ei ole sijaa ..." gave
  // "There is no no place ... in the ... society there"; nor "no" with an
  // article: "Talossa ei ole tilaa." was "There is no a space".)
  if (!there && place.size() > 1 && LowerIs(place.back(), "there")) place.pop_back();
  if (negated && thing.size() > 1 && LowerIn(thing[0], WORDS("a", "an", "any"))) thing.erase(thing.begin());
  if (negated && !LowerIs(thing[0], "no")) out.push_back("no");
  out.insert(out.end(), thing.begin(), thing.end());
  place[0] = SmallFirst(place[0]);
  if (!there) out.insert(out.end(), place.begin(), place.end());
  if (!after.empty()) {
    out.back() += ",";
    out.insert(out.end(), after.begin(), after.end());
  }
  e.words = out;
  return true;
}

// X6: a time that opens the sentence before a place and "olla": "Ensi
//     viikolla meidän koulussamme on juhla." gives "Next week there is a
//     party in our school." (the chain wrote "Next week in our school is a
//     party"), "Aamulla keittiössä oli kylmä." "In the morning it was cold
//     in the kitchen." (was "It was cold in the morning", the kitchen
//     lost). The clause after the time is read as a sentence of its own;
//     the time keeps its place.
bool ExistentialAfterOpeningTime(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 4) return false;
  const std::size_t t = OpeningTimeWords(src);
  if (t == 0 || src.words.size() < t + 3) return false;
  Source part;
  part.words.assign(src.words.begin() + static_cast<long>(t), src.words.end());
  part.marks.assign(src.marks.begin() + static_cast<long>(t), src.marks.end());
  part.end = src.end;
  // The chain's English of the time: the words before the place's
  // preposition, one to four of them.
  for (std::size_t p = 1; p <= 4 && p + 2 < e.words.size(); ++p) {
    if (!LowerIn(e.words[p], WORDS("in", "on", "at", "beside", "next", "behind", "near", "under"))) continue;
    for (std::size_t i = 0; i < p; ++i) {
      if (!cp1252::IsWordByte(static_cast<unsigned char>(e.words[i].back()))) return false;
    }
    English clause;
    clause.words.assign(e.words.begin() + static_cast<long>(p), e.words.end());
    if (!ExistentialClause(part, clause) || clause.words.empty()) return false;
    clause.words.front() = SmallFirst(clause.words.front());
    e.words.erase(e.words.begin() + static_cast<long>(p), e.words.end());
    e.words.insert(e.words.end(), clause.words.begin(), clause.words.end());
    return true;
  }
  return false;
}

// ---- G: "it" for weather, time and judgement ----
// "On tärkeää, että tulet." gives "It is important that you come.";
// "On helppo oppia." "It is easy to learn."; "Tänään on kuuma." "It is
// hot today."
constexpr std::string_view kTimesAndPlaces[][2] = {
    {"t\xE4n\xE4\xE4n", "today"},       {"eilen", "yesterday"},        {"huomenna", "tomorrow"},
    {"t\xE4\xE4ll\xE4", "here"},        {"siell\xE4", "there"},        {"ulkona", "outside"},
    {"sis\xE4ll\xE4", "inside"},         {"nyt", "now"},                 {"aamulla", "in the morning"},
    {"illalla", "in the evening"},       {"y\xF6ll\xE4", "at night"},    {"kes\xE4ll\xE4", "in summer"},
    {"talvella", "in winter"},           {"kev\xE4\xE4ll\xE4", "in spring"}, {"syksyll\xE4", "in autumn"},
    {"iltap\xE4iv\xE4ll\xE4", "in the afternoon"}, {"alussa", "at first"},
};
// Words of weather and of the time of day that "it is" tells ("Tänään on
// kuuma."); a noun such as "maanantai" keeps the adverb as the subject
// ("Tänään on maanantai." gives "Today is Monday.").
constexpr std::string_view kWeatherWords[] = {
    "kuuma", "kuumaa", "kylm\xE4", "kylm\xE4\xE4", "l\xE4mmin", "l\xE4mmint\xE4", "pime\xE4", "pime\xE4\xE4",
    "valoisaa", "viile\xE4\xE4", "viile\xE4", "sateista", "tuulista", "aurinkoista", "kaunista", "kaunis",
    "hiljaista", "m\xE4rk\xE4\xE4", "liukasta", "my\xF6h\xE4", "aikaista", "pilvist\xE4", "kosteaa",
    "sumuista", "lumista",
    // How a place is to be in: "Koulussa on kivaa." It is nice at school.
    "kivaa", "hauskaa", "mukavaa", "tyls\xE4\xE4", "rauhallista",
    // How a thing was to do: "Alussa oli vaikeaa." It was difficult at first.
    "vaikeaa", "helppoa",
};
bool WeatherWord(const std::string& w) {
  for (std::string_view x : kWeatherWords) {
    if (w == x) return true;
  }
  return false;
}
// The English of a time or place word, "" for another word.
std::string TimeOrPlace(const std::string& w) {
  for (const auto& row : kTimesAndPlaces) {
    if (w == row[0]) return std::string(row[1]);
  }
  return "";
}
// A first infinitive after the adjective ("On helppo oppia.").
bool Infinitive(const std::string& w) {
  if (w.size() < 4) return false;
  const char last = w.back();
  if (last != 'a' && last != '\xE4') return false;
  const char before = w[w.size() - 2];
  return In(std::string_view(&before, 1), WORDS("d", "t", "l", "n", "r", "a", "e", "i", "o", "u", "y", "\xE4", "\xF6", "s"));
}

// The clause at English word `at` opens with the time word's English, "is"
// or "was" and a thing with its article ("Tomorrow is a meeting"): "there
// is a meeting tomorrow". The Finnish clause opens at source word `from`.
bool BareNounWord(const std::string& w);
bool ThereAfterTimeAt(const Source& src, std::size_t from, English& e, std::size_t at) {
  const std::string time = TimeOrPlace(src.At(from));
  // TN1: so a thing denied: "Tänään ei ole koulua." gives "There is no
  //      school today." (the chain wrote "Today is not school").
  //      (A time, not a place: "..., mutta siellä ei ollut maitoa." "but
  //      there was no milk".)
  const bool denied = src.Is(from + 1, WORDS("ei")) && src.Is(from + 2, WORDS("ole", "ollut")) &&
                      !src.Is(from, WORDS("t\xE4\xE4ll\xE4", "siell\xE4", "ulkona", "sis\xE4ll\xE4"));
  if (time.empty() || !(denied || src.Is(from + 1, WORDS("on", "oli"))) || at + 3 > e.words.size()) return false;
  const std::size_t thing_at = from + (denied ? 3 : 2);
  // The weather and a time noun are said of the time itself ("Eilen oli
  // kylmä." It was cold yesterday; "Eilen oli kaunis päivä." Yesterday was
  // a beautiful day).
  if (thing_at >= src.words.size() || WeatherWord(src.At(thing_at))) return false;
  for (std::size_t j = thing_at; j < src.words.size() && src.marks[j - 1].empty(); ++j) {
    if (In(src.words[j], WORDS("p\xE4iv\xE4", "aamu", "ilta", "y\xF6", "viikko", "viikonloppu", "kuukausi", "vuosi",
                          "s\xE4\xE4", "ilma", "maanantai", "tiistai", "keskiviikko", "torstai", "perjantai",
                          "lauantai", "sunnuntai", "loma", "aika")))
      return false;
  }
  // The chain's English of the time word: one word ("Tomorrow") or the
  // table's phrase without its preposition ("Evening" for "in the evening").
  const std::string head = time.substr(time.rfind(' ') + 1);
  if (Lower(e.words[at]) != head || !LowerIn(e.words[at + 1], WORDS("is", "was"))) return false;
  if (denied) {
    // (A thing the chain named with no word of its own before it: "not
    // school", not "not anybody" or "not my".)
    if (at + 4 > e.words.size() || !LowerIs(e.words[at + 2], "not") || !BareNounWord(e.words[at + 3]) ||
        e.words[at + 3].starts_with("any") || e.words[at + 3].starts_with("some")) {
      return false;
    }
  } else if (!LowerIn(e.words[at + 2], WORDS("a", "an"))) {
    return false;
  }
  // The thing runs to the clause's end, or to its mark.
  std::size_t end = at + (denied ? 4 : 3);
  while (end < e.words.size() && e.words[end - 1].back() != ',') ++end;
  Words out(e.words.begin(), e.words.begin() + static_cast<long>(at));
  out.push_back("there");
  out.push_back(Lower(e.words[at + 1]));
  if (denied) out.emplace_back("no");
  out.insert(out.end(), e.words.begin() + static_cast<long>(at) + (denied ? 3 : 2), e.words.begin() + static_cast<long>(end));
  std::string mark;
  if (!out.back().empty() && out.back().back() == ',') {
    out.back().pop_back();
    mark = ",";
  }
  out.push_back(time + mark);
  out.insert(out.end(), e.words.begin() + static_cast<long>(end), e.words.end());
  e.words = out;
  return true;
}
bool ThereAfterTime(const Source& src, English& e) { return ThereAfterTimeAt(src, 0, e, 0); }

// G4: a word of degree or of time between "on" and the weather: "Huoneessa
//     on liian kylmä." gives "It is too cold in the room." (the chain
//     wrote "There is a too cold in the room."), "Ulkona on jo pimeää."
//     "It is already dark outside." (was "Outside is already dark."),
//     "Täällä on todella kuuma." "It is really hot here.".
bool WeatherWithDegree(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  if (n < 4 || n > 6 || e.words.empty() || src.end == "?"sv) return false;
  // G4a: words of how often, and a time word, may stand there too, one to
  //      three of them in all: "Joulukuussa on usein kylm\xE4." gives "It is
  //      often cold in December." (was "There is often cold in December"),
  //      "Ulkona on t\xE4n\xE4\xE4n todella kylm\xE4." "It is really cold outside
  //      today." (was "Outside is really cold today"). The time word goes
  //      after the place.
  static constexpr std::string_view kDegrees[][2] = {
      {"liian", "too"},   {"todella", "really"}, {"tosi", "really"}, {"hyvin", "very"},   {"eritt\xE4in", "very"},
      {"aika", "quite"}, {"melko", "quite"},    {"niin", "so"},       {"jo", "already"}, {"viel\xE4", "still"},
      {"usein", "often"}, {"aina", "always"},   {"yleens\xE4", "usually"}, {"harvoin", "rarely"},
      {"joskus", "sometimes"}, {"taas", "again"},
  };
  if (!src.Is(1, WORDS("on", "oli")) || !WeatherWord(src.words[n - 1])) return false;
  const auto split = [](const std::string& phrase) {
    Words parts;
    std::size_t at = 0;
    while (at <= phrase.size()) {
      const std::size_t blank = std::min(phrase.find(' ', at), phrase.size());
      if (blank > at) parts.push_back(phrase.substr(at, blank - at));
      at = blank + 1;
    }
    return parts;
  };
  Words degrees;
  Words times;
  for (std::size_t i = 2; i + 1 < n; ++i) {
    std::string_view degree;
    for (const auto& row : kDegrees) {
      if (src.Is(i, {row[0]})) degree = row[1];
    }
    if (!degree.empty()) {
      degrees.emplace_back(degree);
      continue;
    }
    // ("Ulkona on nyt pime\xE4\xE4.": the time word, not a second place.)
    const std::string time = TimeOrPlace(src.words[i]);
    if (time.empty() || time == "here"sv || time == "there"sv || time == "outside"sv || time == "inside"sv) return false;
    times.push_back(time);
  }
  if (degrees.empty() && times.empty()) return false;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!src.marks[i].empty()) return false;
  }
  if (e.words.size() >= 3) {
    const std::string place = TimeOrPlace(src.words[0]);
    // (With an owner's suffix too: "Huoneessani on aina kylm\xE4." It is always
    // cold in my room.)
    bool inessive = EndsIn(src.words[0], "ssa") || EndsIn(src.words[0], "ss\xE4");
    for (std::string_view suffix : WORDS("ni", "si", "mme", "nne", "nsa", "ns\xE4", "an", "\xE4n")) {
      const std::string& w = src.words[0];
      if (!inessive && w.size() > suffix.size() + 4 && EndsIn(w, suffix)) {
        const std::string stem = w.substr(0, w.size() - suffix.size());
        inessive = EndsIn(stem, "ssa") || EndsIn(stem, "ss\xE4");
      }
    }
    std::size_t be = 0;
    while (be < e.words.size() && !IsBe(e.words[be])) ++be;
    // The place's English is what the chain wrote before "is": "in the
    // room", "here"; a time word's comes from the table.
    if ((place.empty() && !inessive) || be == 0 || be + 1 >= e.words.size()) return false;
    if (inessive && !LowerIs(e.words[0], "in")) return false;
    // The weather's English is the last of the words after "be" that are
    // no article and no time word's; the adverbs' words come before it,
    // one each (their English comes from the table).
    Words rest;
    for (std::size_t i = be + 1; i < e.words.size(); ++i) {
      const std::string w = Lower(e.words[i]);
      if (LowerIn(w, WORDS("a", "an", "the"))) continue;
      bool is_time = false;
      for (const std::string& t : times) {
        for (const std::string& part : split(t)) is_time = is_time || part == w;
      }
      if (!is_time) rest.push_back(e.words[i]);
    }
    if (rest.size() != degrees.size() + 1) return false;
    const std::string weather = rest.back();
    if (weather.empty() || !cp1252::IsWordByte(static_cast<unsigned char>(weather.back())) || IsBe(weather)) return false;
    Words out{"it", src.At(1) == "oli"sv ? "was" : "is"};
    bool future = src.At(1) == "on"sv && verb_forms::IsFutureTimeWord(src.words[0]);
    for (std::size_t i = 2; i + 1 < n; ++i) future = future || (src.At(1) == "on"sv && verb_forms::IsFutureTimeWord(src.words[i]));
    if (future) {
      out[1] = "will";
      out.emplace_back("be");
    }
    // ("again" follows the weather: "It will be cold again tomorrow".)
    bool again = false;
    for (const std::string& d : degrees) {
      if (d == "again"sv) {
        again = true;
      } else {
        out.push_back(d);
      }
    }
    out.push_back(weather);
    if (again) out.emplace_back("again");
    if (inessive) {
      // (A name keeps its capital: "in December".)
      for (std::size_t i = 0; i < be; ++i) out.push_back(i == 0 ? Lower(e.words[i]) : e.words[i]);
    } else {
      out.push_back(place);
    }
    for (const std::string& t : times) {
      for (const std::string& part : split(t)) out.push_back(part);
    }
    e.words = out;
    return true;
  }
  return false;
}

bool ItClause(const Source& src, English& e) {
  if (src.words.size() < 2 || e.words.empty() || src.end == "?"sv) return false;
  // "On myöhä." / "Oli mukava tavata.": "olla" opens the sentence.
  if (src.Is(0, WORDS("on", "oli"))) {
    const bool past = src.At(0) == "oli"sv;
    std::size_t k = 0;
    if (LowerIn(e.words[0], WORDS("on", "is", "was", "it"))) k = 1;
    // An English that opens with another word opens with a word the typed
    // sentence holds before "olla", one this reading passed over (a code
    // or a character held whole: "\xF2)k on iso" gave "It is \xF2)k is big").
    if (k == 0) return false;
    if (k < e.words.size() && LowerIs(e.words[k], "is")) ++k;
    // G2: an adjective alone after the verb takes no article: "Vaikka oli
    //     kylmä, ..." gave "Although it was a cold".
    if (src.words.size() == 2 && k + 2 == e.words.size() && LowerIn(e.words[k], WORDS("a", "an")) &&
        lexicon::FormHasClass(src.words[1], '5')) {
      ++k;
    }
    Words out{"it", past ? "was" : "is"};
    // "that" after the adjective takes no comma; an infinitive takes "to".
    for (std::size_t j = k; j < e.words.size(); ++j) {
      std::string w = e.words[j];
      out.push_back(w);
    }
    // The infinitive: the third source word after the adjective.
    // (An adverb before a noun is no adjective: "On jo ilta." It is already evening.)
    if (src.words.size() >= 3 && src.marks[1].empty() && !src.Is(1, WORDS("jo", "viel\xE4", "nyt", "taas", "melkein")) &&
        Infinitive(src.words[2]) && out.size() >= 4 &&
        !LowerIs(out[3], "to")) {
      out.insert(out.begin() + 3, "to");
    }
    e.words = out;
    return true;
  }
  // G4: so the conditional: "Olisi kiva nähdä sinua." gives "It would be
  //     nice to see you." (the chain wrote "Would be nice to see you").
  if (src.Is(0, WORDS("olisi")) && e.words.size() >= 3 && LowerIs(e.words[0], "would") && e.words[1] == "be"sv &&
      lexicon::FormHasClass(src.words[1], '5')) {
    e.words[0] = "would";
    e.words.insert(e.words.begin(), "it");
    // An infinitive after the adjective takes "to", the adjective no
    // article: "Olisi parempi lähteä nyt." "It would be better to leave
    // now" (was "a better leave").
    if (src.words.size() >= 3 && src.marks[1].empty() && Infinitive(src.words[2]) && e.words.size() >= 5) {
      if (LowerIn(e.words[3], WORDS("a", "an"))) e.words.erase(e.words.begin() + 3);
      if (e.words.size() >= 5 && !LowerIs(e.words[4], "to")) e.words.insert(e.words.begin() + 4, "to");
    }
    return true;
  }
  // G3: "tulla" with a state of the day or the air is "it gets": "...,
  //     kunnes tuli pimeä." gives "until it got dark" (was "until came
  //     dark"), "Kun tulee kylmä, ..." "When it gets cold".
  if (src.words.size() == 2 && src.Is(0, WORDS("tuli", "tulee")) &&
      src.Is(1, WORDS("pime\xE4", "kylm\xE4", "kuuma", "valoisa", "my\xF6h\xE4", "l\xE4mmin", "hiljaista")) &&
      e.words.size() >= 2 && LowerIn(e.words[0], WORDS("came", "comes", "come"))) {
    const std::string state = e.words.back();
    for (char c : state) {
      if (c < 'a' || c > 'z') return false;
    }
    e.words = {"it", src.At(0) == "tuli"sv ? "got" : "gets", state};
    return true;
  }
  // G3a: so after a word of time that opens the clause, which goes last:
  //      "Illalla tuli kylmä, joten ..." gives "It got cold in the evening,
  //      so ..." (was "In the evening came the cold").
  if (src.words.size() == 3 && src.marks[0].empty() && src.Is(1, WORDS("tuli", "tulee")) &&
      src.Is(2, WORDS("pime\xE4", "kylm\xE4", "kuuma", "valoisa", "my\xF6h\xE4", "l\xE4mmin", "hiljaista")) &&
      !TimeOrPlace(src.words[0]).empty() && e.words.size() >= 3) {
    std::string state = e.words.back();
    std::string comma;
    if (!state.empty() && state.back() == ',') {
      comma = ",";
      state.pop_back();
    }
    for (char c : state) {
      if (c < 'a' || c > 'z') return false;
    }
    bool came = false;
    for (const std::string& w : e.words) came = came || LowerIn(w, WORDS("came", "comes", "come"));
    if (!came) return false;
    e.words = {"it", src.At(1) == "tuli"sv ? "got" : "gets", state, TimeOrPlace(src.words[0]) + comma};
    return true;
  }
  // "Ei ollut helppoa.": "It was not easy."
  if (src.Is(0, WORDS("ei")) && src.Is(1, WORDS("ole", "ollut")) && e.words.size() >= 3 && LowerIn(e.words[0], WORDS("is", "was")) &&
      LowerIs(e.words[1], "not")) {
    e.words[0] = Lower(e.words[0]);
    e.words.insert(e.words.begin(), "it");
    return true;
  }
  // "Huomenna on kokous.": "There is a meeting tomorrow."; a name stays the
  // subject's predicate ("Tänään on maanantai." Today is Monday).
  if (ThereAfterTime(src, e)) return true;
  // "Tänään on kuuma.": the adverb goes after the weather.
  const std::string adverb = TimeOrPlace(src.words[0]);
  if (!adverb.empty() && src.Is(1, WORDS("on", "oli")) && src.words.size() == 3 && WeatherWord(src.words[2])) {
    // The weather word is the English's last word ("Winter has a cold.",
    // "Out is dark."); the adverb's English comes from the table.
    // A time to come takes "will be" ("Huomenna on aurinkoista." It will
    // be sunny tomorrow).
    Words out{"it", src.At(1) == "oli"sv ? "was" : "is", e.words.back(), adverb};
    if (src.At(1) == "on"sv && verb_forms::IsFutureTimeWord(src.words[0])) {
      out[1] = "will";
      out.insert(out.begin() + 2, "be");
    }
    e.words = out;
    return true;
  }
  // G2w: so two words of weather joined by "ja": "Huomenna on pilvist\xE4 ja
  //      tuulista." gives "It will be cloudy and windy tomorrow." (was
  //      "Tomorrow is cloudy and windy").
  if (!adverb.empty() && src.Is(1, WORDS("on", "oli")) && src.words.size() == 5 && WeatherWord(src.words[2]) &&
      src.Is(3, WORDS("ja")) && WeatherWord(src.words[4]) && src.marks[1].empty() && src.marks[2].empty() &&
      e.words.size() >= 4 && LowerIs(e.words[e.words.size() - 2], "and")) {
    Words out{"it", src.At(1) == "oli"sv ? "was" : "is", e.words[e.words.size() - 3], "and", e.words.back(), adverb};
    if (src.At(1) == "on"sv && verb_forms::IsFutureTimeWord(src.words[0])) {
      out[1] = "will";
      out.insert(out.begin() + 2, "be");
    }
    e.words = out;
    return true;
  }
  // G3: a place in the inessive before the weather: "..., joten huoneessa on
  //     kylmä." gives "so it is cold in the room" (the chain wrote "so in
  //     the room is cold"): the place's phrase goes after the weather.
  if (src.words.size() == 3 && src.Is(1, WORDS("on", "oli")) && WeatherWord(src.words[2]) && src.marks[0].empty() &&
      (EndsIn(src.words[0], "ssa") || EndsIn(src.words[0], "ss\xE4")) && e.words.size() >= 4 && e.words.size() <= 6 &&
      LowerIs(e.words[0], "in") && LowerIn(e.words[e.words.size() - 2], WORDS("is", "was"))) {
    Words out{"it", Lower(e.words[e.words.size() - 2]), e.words.back()};
    out.emplace_back("in");
    out.insert(out.end(), e.words.begin() + 1, e.words.end() - 2);
    e.words = out;
    return true;
  }
  // G1a: a time phrase of two words before "on" and the weather: "T\xE4n\xE4
  //      iltana on kylm\xE4." gives "It will be cold tonight." (the chain wrote
  //      "Tonight is cold."), "Viime y\xF6n\xE4 oli kylm\xE4." "It was cold last night".
  if (src.words.size() == 4 && src.Is(2, WORDS("on", "oli")) && WeatherWord(src.words[3]) && src.marks[0].empty() &&
      src.marks[1].empty() && src.Is(0, WORDS("t\xE4n\xE4", "ensi", "viime")) && e.words.size() >= 3 &&
      LowerIn(e.words[e.words.size() - 2], WORDS("is", "was")) &&
      src.Is(1, WORDS("iltana", "y\xF6n\xE4", "aamuna", "kes\xE4n\xE4", "talvena", "kev\xE4\xE4n\xE4", "syksyn\xE4", "viikonloppuna",
                 "viikolla", "vuonna"))) {
    Words out{"it", src.At(2) == "oli"sv ? "was" : "is", e.words.back()};
    if (src.At(2) == "on"sv && (src.Is(0, WORDS("ensi")) || verb_forms::IsFutureTimeWord(src.words[0] + " " + src.words[1]))) {
      out[1] = "will";
      out.insert(out.begin() + 2, "be");
    }
    for (std::size_t i = 0; i + 2 < e.words.size(); ++i) out.push_back(Lower(e.words[i]));
    e.words = out;
    return true;
  }
  // G1: two such adverbs before "on": "Talvella täällä on kylmä." gives "It
  //     is cold here in winter." (the chain wrote "In winter here is
  //     cold."): the place first after the weather, then the time.
  if (src.words.size() == 4 && src.Is(2, WORDS("on", "oli")) && WeatherWord(src.words[3]) && src.marks[0].empty() &&
      src.marks[1].empty()) {
    std::string first = TimeOrPlace(src.words[0]);
    std::string second = TimeOrPlace(src.words[1]);
    if (first.empty() || second.empty()) return false;
    if (In(second, WORDS("here", "there", "outside", "inside"))) std::swap(first, second);
    Words out{"it", src.At(2) == "oli"sv ? "was" : "is", e.words.back(), first, second};
    if (src.At(2) == "on"sv && (verb_forms::IsFutureTimeWord(src.words[0]) || verb_forms::IsFutureTimeWord(src.words[1]))) {
      out[1] = "will";
      out.insert(out.begin() + 2, "be");
    }
    e.words = out;
    return true;
  }
  return false;
}

// ---- H: the subject from the verb's ending ----
// "Olin myöhässä." gives "I was late."; "En ymmärrä." "I do not
// understand."; after "mutta", "ja", "koska", "jos" and "kun" the same.
constexpr std::string_view kConjunctions[][2] = {
    {"mutta", "but"}, {"ja", "and"}, {"koska", "because"}, {"jos", "if"}, {"kun", "when"}, {"ett\xE4", "that"},
};

// Ba: a weather verb after a word of time, place or how often, closing the
// sentence after a conjunction ("Ennustan, että huomenna sataa." gives "I
// predict that it will rain tomorrow."), or after "kohta"/"pian" ("Kohta
// sataa." "It will rain soon."), where B and B1 wrote nothing.
bool WeatherAfterAdverb(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  if (n < 2 || e.words.empty() || src.end == "?"sv) return false;
  for (const WeatherVerb& row : kWeatherVerbs) {
    const bool with_object = !row.object.empty();
    const std::size_t verb = with_object ? n - 2 : n - 1;
    if (verb < 1 || src.At(verb) != row.finnish || (with_object && src.At(n - 1) != row.object)) continue;
    if (!src.marks[verb - 1].empty() || (with_object && !src.marks[verb].empty())) return false;
    const std::string& adverb = src.At(verb - 1);
    const bool soon = adverb == "kohta"sv || adverb == "pian"sv;
    const std::string where = soon ? std::string("soon") : TimeOrPlace(adverb);
    const HowOften* often = nullptr;
    for (const HowOften& h : kHowOften) {
      if (adverb == h.finnish) often = &h;
    }
    if (where.empty() && often == nullptr) return false;
    // The clause opens the sentence, or follows a conjunction whose English
    // the chain wrote ("that", "when" ...): the English after it is replaced.
    std::size_t from = 0;
    std::string_view conjunction;
    if (verb >= 2) {
      if (verb < 3 || src.marks[verb - 3] != ","sv) return false;
      for (const auto& c : kConjunctions) {
        if (src.At(verb - 2) == c[0]) conjunction = c[1];
      }
      if (conjunction.empty()) return false;
      std::size_t k = e.words.size();
      while (k > 0 && Lower(e.words[k - 1]) != conjunction) --k;
      if (k == 0) return false;
      from = k;
    }
    bool future = soon;
    for (const std::string& w : src.words) future = future || verb_forms::IsFutureTimeWord(w);
    std::string_view english = row.english;
    if (future && !row.future.empty()) english = row.future;
    // A season is said of every year ("Talvella sataa lunta." It snows in winter).
    const bool season = where.starts_with("in ") && In(adverb, WORDS("talvella", "kes\xE4ll\xE4", "kev\xE4\xE4ll\xE4", "syksyll\xE4"));
    if ((often != nullptr || season) && !row.habit.empty()) english = row.habit;
    // Ba1: a clause of "if" or "when" says the time to come in the present:
    //      "Jäämme kotiin, jos huomenna sataa." gives "... if it rains
    //      tomorrow" (was "if it will rain").
    if (In(conjunction, WORDS("if", "when")) && !row.habit.empty()) english = row.habit;
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(from));
    if (often != nullptr && often->opens) out.emplace_back(often->english);
    std::size_t at = out.size();
    for (std::size_t i = 0; i <= english.size();) {
      const std::size_t blank = std::min(english.find(' ', i), english.size());
      out.emplace_back(english.substr(i, blank - i));
      i = blank + 1;
    }
    if (often != nullptr && !often->opens) out.insert(out.begin() + static_cast<long>(at) + 1, std::string(often->english));
    if (!where.empty()) out.push_back(where);
    e.words = out;
    return true;
  }
  return false;
}

// Gives the clause opening at English word `at` the subject `subject` when
// it opens with an auxiliary.
bool GiveSubject(English& e, std::size_t at, const std::string& subject) {
  if (subject.empty() || at >= e.words.size() || !IsAuxiliary(e.words[at])) return false;
  std::string aux = Agree(subject, e.words[at]);
  e.words[at] = aux;
  e.words.insert(e.words.begin() + static_cast<long>(at), subject);
  // "I does would not come": the "does" before a modal goes.
  if (at + 2 < e.words.size() && In(aux, WORDS("do", "does")) && IsAuxiliary(e.words[at + 2]) &&
      !LowerIn(e.words[at + 2], WORDS("do", "does", "did"))) {
    e.words.erase(e.words.begin() + static_cast<long>(at) + 1);
  }
  return true;
}

// The forms of the first and second person whose English the chain writes
// without its subject ("olin" is "was", "en" "do not"); "olen" and
// "olemme" carry theirs ("I am", "we are").
bool SubjectlessPersonForm(const std::string& w) {
  return In(w, WORDS("olin", "olit", "olimme", "olitte", "en", "et", "emme", "ette"));
}

// H1: after a time or a place that opens the sentence, the same: "Eilen
// olin kotona." gives "Yesterday I was at home.", "Viime kesänä olimme
// Ruotsissa." "Last summer we were in Sweden." Only a first or second
// person, which no noun before the verb can be the subject of.
bool SubjectAfterOpening(const Source& src, English& e) {
  for (std::size_t i = 1; i <= 3 && i < src.words.size(); ++i) {
    if (!SubjectlessPersonForm(src.words[i])) continue;
    for (std::size_t k = 0; k < i; ++k) {
      if (src.words[k] == "ja"sv || !src.marks[k].empty()) return false;
    }
    for (std::size_t j = 0; j < e.words.size() && j <= i + 3; ++j) {
      const std::string w = Lower(e.words[j]);
      if (In(w, WORDS("i", "you", "we", "he", "she", "it", "they", "to", "and"))) return false;
      if (j > 0 && IsAuxiliary(e.words[j])) return GiveSubject(e, j, VerbPerson(src.words[i]));
    }
    return false;
  }
  return false;
}

// H3: a gloss "be ..." right after its subject takes the subject's form,
// whichever rule wrote the verb: "Loukkaannun helposti." gave "I be injured
// easily." (now "I am injured easily."), "Avaimet löytyvät." "Keys be
// found." ("Keys are found."); "you was" is "you were". The subject opens
// its clause: after "let", "will" or "to" the base form stays ("Will you be
// there?").
bool BeAfterSubject(English& e) {
  bool changed = false;
  // "Loukkaannuitko?" gave "Did you be injured?": "Were you injured?".
  if (e.words.size() > 3 && LowerIs(e.words[0], "did") && IsPronoun(e.words[1]) && LowerIs(e.words[2], "be")) {
    e.words[0] = LowerIn(e.words[1], WORDS("you", "we", "they")) ? "were" : "was";
    e.words.erase(e.words.begin() + 2);
    changed = true;
  }
  for (std::size_t k = 1; k < e.words.size(); ++k) {
    if (!LowerIs(e.words[k], "be") && !LowerIs(e.words[k], "was")) continue;
    const std::string verb = Lower(e.words[k]);
    const std::size_t s = k - 1;
    const std::string subject = Lower(e.words[s]);
    std::size_t opens = s;
    // "The keys", "my children": the determiner before a plural noun.
    const bool noun = !IsPronoun(e.words[s]) && subject != "i"sv;
    if (noun && s > 0 && LowerIn(e.words[s - 1], WORDS("the", "my", "your", "his", "her", "our", "their", "these", "those"))) {
      opens = s - 1;
    }
    if (opens > 0 && !LowerIn(e.words[opens - 1], WORDS("and", "but", "that", "because", "when", "if", "so")) &&
        e.words[opens - 1].back() != ',') {
      continue;
    }
    std::string form;
    if (verb == "be"sv) {
      if (subject == "i"sv) form = "am";
      else if (In(subject, WORDS("you", "we", "they", "these", "those"))) form = "are";
      else if (In(subject, WORDS("he", "she", "it", "this", "that"))) form = "is";
      else if (noun && (EndsIn(subject, "s") || In(subject, WORDS("children", "people", "men", "women"))) &&
               !EndsIn(subject, "'s") && !EndsIn(subject, "ss"))
        form = "are";
    } else if (In(subject, WORDS("you", "we", "they"))) {
      form = "were";
    }
    if (form.empty()) continue;
    e.words[k] = form;
    changed = true;
  }
  return changed;
}

// H4: the perfect of "käydä" is a visit made and over: "Olen käynyt
// siellä." gives "I have been there.", not "I have gone there." ("gone"
// says one is there still).
bool BeenForVisited(const Source& src, English& e) {
  bool visit = false;
  for (const std::string& w : src.words) visit = visit || In(w, WORDS("k\xE4ynyt", "k\xE4yneet"));
  if (!visit) return false;
  for (std::size_t k = 1; k < e.words.size(); ++k) {
    if (!LowerIs(e.words[k], "gone")) continue;
    std::size_t h = k - 1;
    // "Have you ever gone": the question's subject and an adverb between.
    while (h > 0 && LowerIn(e.words[h], WORDS("never", "ever", "not", "already", "just", "often", "you", "he", "she",
                                           "we", "they", "i")))
      --h;
    if (!LowerIn(e.words[h], WORDS("have", "has", "had"))) continue;
    e.words[k] = "been";
    // A country the case gave "in": been to it ("Oletko käynyt Italiassa?"
    // -- "Have you been to Italy?").
    if (k + 2 < e.words.size() && LowerIs(e.words[k + 1], "in") && !e.words[k + 2].empty() &&
        e.words[k + 2][0] >= 'A' && e.words[k + 2][0] <= 'Z')
      e.words[k + 1] = "to";
    return true;
  }
  return false;
}

// H5: "vielä" in a denied clause is "yet", last: "En tiedä vielä." gave
// "I do not still know." (now "I do not know yet."), "Hän ei ole vielä
// tullut." "He has not come yet.". One clause only.
// H5b: so in a first clause before its comma, "yet" last in that clause:
//      "En tiedä vielä, ehdinkö tulla." gives "I do not know yet if I have
//      time to come" (was "I do not still know if").
bool YetInDeniedFirstClause(const Source& src, English& e) {
  bool still = false;
  bool denied = false;
  std::size_t i = 0;
  for (; i + 1 < src.words.size() && src.marks[i].empty(); ++i) {
    still = still || src.words[i] == "viel\xE4"sv;
    denied = denied || NegationOfAPerson(src.words[i]) || src.words[i] == "ei"sv;
  }
  still = still || src.At(i) == "viel\xE4"sv;
  if (!still || !denied || i + 1 >= src.words.size()) return false;
  for (std::size_t k = 0; k + 1 < e.words.size(); ++k) {
    if (e.words[k].ends_with(",")) return false;
    if (!LowerIs(e.words[k], "still")) continue;
    // The clause ends at its comma, or before the word that opens the next
    // clause where an earlier rule took the comma away ("what I do").
    std::size_t c = k + 1;
    bool opening = false;
    while (c < e.words.size() && !e.words[c].ends_with(",")) {
      opening = c > k + 1 && LowerIn(e.words[c], WORDS("what", "where", "when", "why", "who", "how", "if", "whether",
                                                   "that", "because", "but", "although", "so"));
      if (opening) break;
      ++c;
    }
    if (c >= e.words.size()) return false;
    if (k == 0) {
      // (As H5a: the negation verb opening the sentence names the subject.)
      const std::string subject = NegationPerson(src.At(0));
      if (subject.empty() || c < 2 || !IsAuxiliary(e.words[1])) return false;
      e.words[1] = Agree(subject, e.words[1]);
      e.words.insert(e.words.begin(), subject);
      ++k;
      ++c;
    }
    if (opening) {
      e.words.insert(e.words.begin() + static_cast<long>(c), "yet");
    } else {
      e.words[c].pop_back();
      e.words.insert(e.words.begin() + static_cast<long>(c) + 1, "yet,");
    }
    e.words.erase(e.words.begin() + static_cast<long>(k));
    return true;
  }
  return false;
}
bool YetInDenial(const Source& src, English& e) {
  // (Without "viel\xE4" there is nothing to place, in either clause, and the
  // words need not be read for a denial.)
  if (!src.Holds("viel\xE4")) return false;
  if (YetInDeniedFirstClause(src, e)) return true;
  bool still = false;
  bool denied = false;
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    if (!src.marks[i].empty() && i + 1 < src.words.size()) return false;
    still = still || src.words[i] == "viel\xE4"sv;
    // ("Älä mene vielä!" -- "Don't go yet!": the denied order too.)
    denied = denied || NegationOfAPerson(src.words[i]) || In(src.words[i], WORDS("ei", "eik\xF6", "\xE4l\xE4", "\xE4lk\xE4\xE4"));
  }
  if (!still || !denied || src.end == "?"sv) return false;
  std::size_t at = e.words.size();
  for (std::size_t k = 0; k < e.words.size(); ++k) {
    if (!LowerIs(e.words[k], "still")) continue;
    if (at != e.words.size()) return false;
    at = k;
  }
  if (at == e.words.size()) return false;
  if (at == 0) {
    // H5a: "Et ole vielä vastannut." gave "Still have not answered."; the
    //      negation verb opening the sentence names the subject: "You have
    //      not answered yet.", "Emme ole vielä syöneet." "We have not eaten
    //      yet.".
    const std::string subject = NegationPerson(src.At(0));
    if (subject.empty() || e.words.size() < 3 || !IsAuxiliary(e.words[1])) return false;
    e.words[0] = subject;
    e.words[1] = Agree(subject, e.words[1]);
    e.words.push_back("yet");
    return true;
  }
  e.words.erase(e.words.begin() + static_cast<long>(at));
  // (The order's verb after "Don't" takes no "to": "Don't still to go".)
  if (at < e.words.size() && e.words[at] == "to"sv && LowerIs(e.words[at - 1], "don't")) {
    e.words.erase(e.words.begin() + static_cast<long>(at));
  }
  e.words.push_back("yet");
  return true;
}

// H6: "näin" ending its sentence is the manner, "like this": "Tee näin."
// gives "Do it like this." (the chain wrote "Do such."), "Se toimii näin."
// "It works like this.". A verb with no object before it takes "it".
bool LikeThisLast(const Source& src, English& e) {
  if (src.words.size() < 2 || src.words.back() != "n\xE4in"sv || src.end == "?"sv || e.words.size() < 2) return false;
  if (!LowerIs(e.words.back(), "such")) return false;
  // After a verb of saying it is "so": "Hän sanoi näin." "He said so.".
  if (LowerIn(e.words[e.words.size() - 2], WORDS("said", "says", "say", "told", "thought", "think", "thinks"))) {
    e.words.back() = "so";
    return true;
  }
  e.words.back() = "like";
  e.words.push_back("this");
  // The imperative alone before it: "Do it like this.".
  if (src.words.size() == 2 && e.words.size() == 3 && LowerIn(e.words[0], WORDS("do", "make", "try", "write", "say"))) {
    e.words.insert(e.words.begin() + 1, "it");
  }
  return true;
}

// H7: "palaa" of a light or a thing that burns is not "returns": "Valo
// palaa." gives "The light is on.", "Kynttilä palaa." "The candle is
// burning." (a person or a thing that moves still returns: "Isä palaa
// huomenna.").
bool BurningThing(const Source& src, English& e) {
  static constexpr std::string_view kLights[] = {"valo", "lamppu"};
  static constexpr std::string_view kBurners[] = {"kynttil\xE4", "tuli", "takka", "nuotio", "talo", "mets\xE4",
                                                  "rakennus", "kirkko", "navetta", "sauna"};
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    if (src.words[i] != "palaa"sv || !src.marks[i - 1].empty()) continue;
    const std::string& thing = src.words[i - 1];
    bool light = false;
    bool burns = false;
    for (std::string_view w : kLights) light = light || thing == w;
    for (std::string_view w : kBurners) burns = burns || thing == w;
    if (!light && !burns) return false;
    for (std::size_t k = 1; k < e.words.size(); ++k) {
      const std::string w = Lower(e.words[k]);
      if (w != "returns"sv && w != "returning"sv) continue;
      const bool progressive = w == "returning"sv && LowerIs(e.words[k - 1], "is");
      if (w == "returning"sv && !progressive) return false;
      if (progressive) e.words.erase(e.words.begin() + static_cast<long>(k - 1)), --k;
      e.words[k] = "is";
      e.words.insert(e.words.begin() + static_cast<long>(k + 1), light ? "on" : "burning");
      return true;
    }
    return false;
  }
  return false;
}

// H7a: "mennä rikki" is "break": "Puhelin meni rikki." gives "The phone
// broke." (was "went broken"), "Lasi menee helposti rikki." "The glass
// breaks easily.", "Auto on mennyt rikki." "The car has broken.".
bool BreakOfGoingBroken(const Source& src, English& e) {
  bool going = false;
  for (std::size_t i = 1; i < src.words.size() && !going; ++i) {
    if (src.words[i] != "rikki"sv) continue;
    // The verb right before "rikki" or one word before it.
    for (std::size_t k = i >= 2 ? i - 2 : 0; k < i; ++k) {
      if (src.Is(k, WORDS("menee", "meni", "mennyt", "menev\xE4t", "meniv\xE4t", "menneet", "mene", "menn\xE4"))) going = true;
    }
  }
  if (!going) return false;
  static constexpr std::string_view kBreaks[][2] = {
      {"go", "break"}, {"goes", "breaks"}, {"went", "broke"}, {"gone", "broken"}, {"going", "breaking"}};
  for (std::size_t k = 0; k + 1 < e.words.size(); ++k) {
    const std::string_view* row = nullptr;
    const std::string w = Lower(e.words[k]);
    for (const auto& r : kBreaks) {
      if (w == r[0]) row = r;
    }
    if (row == nullptr) continue;
    // "broken" next, or after one adverb, or after "been" ("has gone been
    // broken").
    std::size_t b = k + 1;
    if (b + 1 < e.words.size() && e.words[b] != "broken"sv && e.words[b] != "broken,"sv) ++b;
    if (b >= e.words.size() || (e.words[b] != "broken"sv && e.words[b] != "broken,"sv)) continue;
    const bool comma = e.words[b].back() == ',';
    const bool been = b == k + 2 && e.words[k + 1] == "been"sv;
    const bool capital = e.words[k][0] != w[0];
    e.words[k] = std::string(row[1]);
    if (capital) e.words[k][0] = static_cast<char>(e.words[k][0] - 'a' + 'A');
    if (b == k + 2 && !been) {
      // the adverb goes after the verb's own word: "breaks easily".
      std::string adverb = e.words[k + 1];
      e.words.erase(e.words.begin() + static_cast<long>(b));
      e.words[k + 1] = adverb + (comma ? "," : "");
    } else {
      e.words.erase(e.words.begin() + static_cast<long>(k + 1), e.words.begin() + static_cast<long>(b + 1));
      if (comma) e.words[k] += ",";
    }
    return true;
  }
  return false;
}

// H7c: a machine or a vehicle that stops working breaks down: "Autoni
//      hajosi matkalla." gives "My car broke down on the way" (the chain wrote
//      "My car broke"), "Pesukone meni rikki." "The washing machine broke
//      down"; a glass or a cup that "hajosi" broke. The machine stands right
//      before the verb, or before one adverb.
bool MachineBreaksDown(const Source& src, English& e) {
  bool broke = false;
  for (const std::string& w : src.words) {
    broke = broke || In(w, WORDS("hajosi", "hajoaa", "hajonnut", "hajonneet", "hajosivat", "hajoavat", "hajoa", "rikki"));
  }
  if (!broke) return false;
  for (std::size_t k = 1; k < e.words.size(); ++k) {
    std::string verb = e.words[k];
    const bool comma = !verb.empty() && verb.back() == ',';
    if (comma) verb.pop_back();
    if (!In(verb, WORDS("break", "breaks", "broke", "broken", "breaking"))) continue;
    if (k + 1 < e.words.size() && LowerIs(e.words[k + 1], "down")) return false;
    std::size_t n = k - 1;
    if (n > 0 && (EndsIn(e.words[n], "ly") || In(e.words[n], WORDS("again", "already", "just", "yesterday", "been")))) --n;
    if (n > 0 && e.words[n] == "been"sv) --n;
    // ("Auto on rikki." stays "The car is broken": a state, no event.)
    if (n > 0 && In(e.words[n], WORDS("has", "have", "had"))) --n;
    std::string thing = Lower(e.words[n]);
    if (!In(thing, WORDS("car", "cars", "bus", "machine", "computer", "engine", "lift", "elevator", "fridge",
                         "refrigerator", "freezer", "dishwasher", "printer", "television", "tv", "truck", "lorry",
                         "tractor", "boiler", "heater", "oven", "cooker", "van", "taxi", "train", "maker", "dryer",
                         "heating", "pump", "motorbike", "motorcycle", "laptop", "scooter", "boat"))) {
      return false;
    }
    e.words[k] = verb;
    e.words.insert(e.words.begin() + static_cast<long>(k) + 1, comma ? "down," : "down");
    return true;
  }
  return false;
}

// H7b: "Nähdään" opening the sentence before a time or a place is the
// parting "See you": "Nähdään illalla." gives "See you in the evening."
// (was "Let's see in the evening"), "Nähdään koulussa." "See you at
// school."; "Nähdään, mitä tapahtuu." (a comma after it) stays "Let's see".
bool SeeYouAtATime(const Source& src, English& e) {
  if (src.words.size() < 2 || src.words[0] != "n\xE4hd\xE4\xE4n"sv || !src.marks[0].empty() || src.end == "?"sv) {
    return false;
  }
  if (e.words.size() < 3 || e.words[0] != "Let's"sv || e.words[1] != "see"sv) return false;
  e.words[0] = "See";
  e.words[1] = "you";
  return true;
}

// H7c: "nukkumaan" is "to bed" after a verb of going; where the rules took
// its "to" as a modal's infinitive, it is the verb "sleep": "En pysty
// nukkumaan." gives "I cannot sleep" (was "I do not can bed").
bool SleepAfterModal(const Source& src, English& e) {
  if (!src.Holds("nukkumaan")) return false;
  bool changed = false;
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    if (e.words[j] != "bed"sv && e.words[j] != "bed,"sv) continue;
    if (LowerIn(e.words[j - 1], WORDS("to", "the", "a", "my", "your", "his", "her", "our", "their", "in", "of"))) continue;
    e.words[j] = e.words[j] == "bed"sv ? "sleep" : "sleep,";
    changed = true;
  }
  return changed;
}

// H7d: a denied "can" takes no "do": "En pystynyt nukkumaan." gives "I
// could not sleep." (was "I did not can sleep": the past of "pystyä"
// glossed "can"), "does not can" and "do not can" are "cannot".
bool CanWithoutDo(English& e) {
  bool changed = false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (e.words[j + 1] != "not"sv || e.words[j + 2] != "can"sv) continue;
    const std::string aux = Lower(e.words[j]);
    if (aux != "do"sv && aux != "does"sv && aux != "did"sv) continue;
    const bool capital = e.words[j][0] != aux[0];
    std::string first = aux == "did"sv ? "could" : "cannot";
    if (capital) first[0] = static_cast<char>(first[0] - 'a' + 'A');
    if (aux == "did"sv) {
      e.words[j] = first;
      e.words.erase(e.words.begin() + static_cast<long>(j + 2));
    } else {
      e.words[j] = first;
      e.words.erase(e.words.begin() + static_cast<long>(j + 1), e.words.begin() + static_cast<long>(j + 3));
    }
    // "could not to sleep": the infinitive's "to" goes too.
    const std::size_t next = aux == "did"sv ? j + 2 : j + 1;
    if (next < e.words.size() && e.words[next] == "to"sv) e.words.erase(e.words.begin() + static_cast<long>(next));
    changed = true;
  }
  // Asked: "Pystytkö tulemaan?" gives "Can you come?" (was "Will you can
  // come?"), "Pystyitkö ...?" "Could you ...?".
  if (e.words.size() > 3 && In(e.words[0], WORDS("Will", "Do", "Does", "Did")) &&
      In(e.words[1], WORDS("you", "he", "she", "it", "we", "they", "I")) && e.words[2] == "can"sv) {
    e.words[0] = e.words[0] == "Did"sv ? "Could" : "Can";
    e.words.erase(e.words.begin() + 2);
    if (e.words[2] == "to"sv) e.words.erase(e.words.begin() + 2);
    changed = true;
  }
  return changed;
}

// H8: the owner of a noun with a suffix stands before its adjective, once:
// "Paras ystäväni" gave "the best my friend" (now "my best friend"),
// "Sinun uusi autosi" "your your new car" (now "your new car").
bool OwnerBeforeAdjective(English& e) {
  bool changed = false;
  const auto owner = [](const std::string& w) { return LowerIn(w, WORDS("my", "your", "his", "her", "our", "their")); };
  for (std::size_t k = 1; k < e.words.size(); ++k) {
    if (!owner(e.words[k])) continue;
    // The same owner said twice running.
    if (Lower(e.words[k - 1]) == Lower(e.words[k])) {
      e.words.erase(e.words.begin() + static_cast<long>(k));
      changed = true;
      continue;
    }
    // "the best my" -- "my best".
    if (k >= 2 && LowerIs(e.words[k - 2], "the") && k + 1 < e.words.size()) {
      const std::string adj = Lower(e.words[k - 1]);
      if (adj == "best"sv || adj == "worst"sv || (adj.size() > 4 && EndsIn(adj, "est"))) {
        const bool capital = e.words[k - 2] == "The"sv;
        std::string who = Lower(e.words[k]);
        if (capital) who[0] = static_cast<char>(who[0] - 'a' + 'A');
        e.words[k] = adj;
        e.words[k - 1] = who;
        e.words.erase(e.words.begin() + static_cast<long>(k - 2));
        changed = true;
      }
    }
  }
  return changed;
}

// H9: "En enää halua kahvia." gave "No longer to want coffee.": a sentence
// opened by "en", "et", "emme" or "ette" and "enää" has its subject in the
// negation verb ("I no longer want coffee.").
bool NoLongerSubject(const Source& src, English& e) {
  bool changed = false;
  // "no longer to want" -- "no longer want".
  for (std::size_t k = 0; k + 3 < e.words.size(); ++k) {
    if (LowerIs(e.words[k], "no") && LowerIs(e.words[k + 1], "longer") && LowerIs(e.words[k + 2], "to")) {
      e.words.erase(e.words.begin() + static_cast<long>(k + 2));
      changed = true;
    }
  }
  // "enää" in a denied clause left as "more": "any more", last ("Emme asu
  // enää Helsingissä." gave "We do not live more in Helsinki."). One clause.
  bool denied = false;
  bool still = false;
  bool enaa = false;
  for (const std::string& w : src.words) enaa = enaa || w == "en\xE4\xE4"sv;
  for (std::size_t i = 0; enaa && i < src.words.size(); ++i) {
    if (!src.marks[i].empty() && i + 1 < src.words.size()) {
      denied = false;
      break;
    }
    still = still || src.words[i] == "en\xE4\xE4"sv;
    denied = denied || NegationOfAPerson(src.words[i]) || src.words[i] == "ei"sv;
  }
  if (denied && still && src.end != "?"sv) {
    std::size_t at = 0;
    bool seen_not = false;
    for (std::size_t k = 0; k < e.words.size(); ++k) {
      const std::string w = Lower(e.words[k]);
      if (w == "not"sv) seen_not = true;
      if (w == "more"sv && seen_not && (k + 1 == e.words.size() || !LowerIs(e.words[k + 1], "than"))) at = k;
    }
    if (at > 0) {
      e.words.erase(e.words.begin() + static_cast<long>(at));
      e.words.push_back("any");
      e.words.push_back("more");
      return true;
    }
  }
  if (src.words.size() < 3 || e.words.size() < 3 || !src.Is(0, WORDS("en", "et", "emme", "ette"))) return changed;
  if (!(src.Is(1, WORDS("en\xE4\xE4")) || src.Is(2, WORDS("en\xE4\xE4")))) return changed;
  if (!LowerIs(e.words[0], "no") || !LowerIs(e.words[1], "longer")) return changed;
  std::string person = NegationPerson(src.words[0]);
  if (person.empty()) return changed;
  if (e.words[0][0] >= 'A' && e.words[0][0] <= 'Z' && person[0] >= 'a') person[0] = static_cast<char>(person[0] - 'a' + 'A');
  if (e.words.size() > 3 && LowerIs(e.words[2], "to")) e.words.erase(e.words.begin() + 2);
  e.words[0] = "no";
  e.words.insert(e.words.begin(), person);
  return true;
}

bool SubjectFromEnding(const Source& src, English& e) {
  if (src.words.empty() || e.words.empty() || src.end == "?"sv) return false;
  bool changed = IsAuxiliary(e.words[0]) && GiveSubject(e, 0, VerbPerson(src.words[0]));
  // H2: "Minä olin kotona.": the pronoun the chain let go before "olin"
  // gives its person ("Was at home" had none).
  if (!changed && IsAuxiliary(e.words[0]) && src.Is(0, WORDS("min\xE4", "sin\xE4", "me", "te")) &&
      SubjectlessPersonForm(src.At(1))) {
    changed = GiveSubject(e, 0, VerbPerson(src.At(1)));
  }
  if (!changed && !IsAuxiliary(e.words[0])) changed = SubjectAfterOpening(src, e);
  // The clauses after a conjunction: their English opens after the same word.
  // H4: so do those after "vaikka" and an indirect question's word: "Tulin,
  //     vaikka olin sairas." gives "I came, although I was ill.", "Hän kysyi,
  //     miksi olin myöhässä." "He asked why I was late."
  static constexpr std::string_view kClauseWords[][2] = {
      {"mutta", "but"},      {"ja", "and"},        {"koska", "because"}, {"jos", "if"},
      {"kun", "when"},       {"ett\xE4", "that"},   {"vaikka", "although"}, {"miksi", "why"},
      {"miss\xE4", "where"}, {"mihin", "where"},   {"milloin", "when"},  {"kunnes", "until"},
      // ("Olen sairas, joten en tule." "so I do not come", was "so do not".)
      {"joten", "so"},
      // ("Akku loppui, siksi en vastannut." "therefore I did not answer",
      // was "therefore did not answer".)
      {"siksi", "therefore"},
  };
  std::size_t from = 1;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) {
    for (const auto& c : kClauseWords) {
      if (src.words[i] != c[0]) continue;
      std::string person = VerbPerson(src.words[i + 1]);
      // H2a: so the pronoun the chain let go before "olin" after the
      //      conjunction: "Luulin, että sinä olit jo lähtenyt." gives "I
      //      thought that you had already gone" (was "that had already").
      if (person.empty() && src.Is(i + 1, WORDS("min\xE4", "sin\xE4", "me", "te")) && SubjectlessPersonForm(src.At(i + 2))) {
        person = VerbPerson(src.At(i + 2));
      }
      if (person.empty()) continue;
      for (std::size_t j = from; j + 1 < e.words.size(); ++j) {
        if (e.words[j] == c[1]) {  // inside the sentence, in small letters
          changed = GiveSubject(e, j + 1, person) || changed;
          from = j + 1;
          break;
        }
      }
    }
  }
  // H5: a clause after a comma that opens with its verb: "Jos sataa, emme
  //     mene rannalle." gives "If it rains, we do not go to the beach."
  //     (was "..., do not go"). The English clause opens after the comma
  //     that stands for the Finnish one.
  std::size_t comma = 0;
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    if (src.marks[i - 1] != ","sv) continue;
    while (comma < e.words.size() && (e.words[comma].empty() || e.words[comma].back() != ',')) ++comma;
    if (comma + 1 >= e.words.size()) break;
    ++comma;
    // Only the first and second persons, whose subject Finnish leaves out:
    // a plural verb after a comma belongs to a noun before ("Lapset, joille
    // annoin kirjat, ovat iloisia.").
    const std::string person = VerbPerson(src.words[i]);
    // H5a: so over an adverb the chain put first: "Vaikka hän pyysi
    //      anteeksi, olin vielä vihainen." gives "..., I was still angry"
    //      (was "still was angry"); the adverb goes after "be".
    if (In(person, WORDS("I", "you", "we")) && comma + 1 < e.words.size() && IsAdverbBeforeVerb(e.words[comma]) &&
        IsAuxiliary(e.words[comma + 1]) && GiveSubject(e, comma + 1, person)) {
      std::swap(e.words[comma], e.words[comma + 1]);  // the subject before the adverb
      if (IsBe(e.words[comma + 2])) std::swap(e.words[comma + 1], e.words[comma + 2]);
      changed = true;
      continue;
    }
    if (In(person, WORDS("I", "you", "we")) && !IsPronoun(e.words[comma])) changed = GiveSubject(e, comma, person) || changed;
  }
  return changed;
}

// ---- I: questions with a question word ----
// "Missä asut?" gives "Where do you live?" (the chain wrote "Where you
// live?"), "Kuinka vanha olet?" "How old are you?".
struct QuestionWord {
  std::string_view finnish;
  int english_words;  // the English words of the question phrase
};
constexpr QuestionWord kQuestionWords[] = {
    {"miss\xE4", 1}, {"mit\xE4", 1}, {"miksi", 1}, {"milloin", 1}, {"kuka", 1},  {"mik\xE4", 1},  {"mihin", 1},
    {"mist\xE4", 1}, {"miten", 1},   {"kenen", 2}, {"kuinka", 2},  {"paljonko", 2}, {"kenelle", 2}, {"keneen", 1},
    {"keit\xE4", 1}, {"kauanko", 2}, {"minne", 1}, {"montako", 2},
};
bool IsPronoun(const std::string& w) { return In(w, WORDS("I", "you", "he", "she", "it", "we", "they", "this", "that", "these", "those")); }
bool IsModal(const std::string& w) { return LowerIn(w, WORDS("can", "could", "will", "would", "should", "must", "may", "might")); }
bool IsBe(const std::string& w) { return LowerIn(w, WORDS("am", "are", "is", "was", "were")); }
// A word of the chain's English that is a plain verb, a-z alone, maybe
// closed by the comma of its clause: the verb in `verb`, the comma in
// `mark` ("" or ","). False for any other word.
bool PlainVerbOf(const std::string& word, std::string& verb, std::string& mark) {
  verb = word;
  mark.clear();
  if (!verb.empty() && verb.back() == ',') {
    mark = ",";
    verb.pop_back();
  }
  if (verb.empty()) return false;
  for (char c : verb) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

// The base of a regular past from what stands before its "-ed": "lived"
// "live", "waited" "wait", "asked" "ask", "stopped" "stop", "called" "call",
// "changed" "change", "opened" "open", "agreed" "agree".
std::string BaseOfRegularPast(const std::string& stem) {
  auto vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; };
  const std::size_t n = stem.size();
  const char last = stem[n - 1];
  const char before = n > 1 ? stem[n - 2] : ' ';
  if (last == 'e' || last == 'y' || last == 'w' || last == 'x') return stem;  // "agreed", "played", "showed", "fixed"
  if (last == 'u') return stem + "e";                                          // "argued"
  // A letter doubled before the ending: "stopped" "stop"; "called", "missed" keep both.
  if (last == before && !vowel(last)) return last == 'l' || last == 's' || last == 'f' || last == 'z' ? stem : stem.substr(0, n - 1);
  // No English verb ends in "v"; "-ce", "-se", "-ze", "-ge" keep their "e" ("danced", "caused", "charged"),
  // but "belonged" ends in "ng" and "changed" is "change".
  if (last == 'v' || last == 'c' || last == 'z') return stem + "e";
  if (last == 's') return stem + "e";
  if (last == 'g') return before == 'n' && !(n > 2 && stem[n - 3] == 'a') ? stem : stem + "e";
  if (vowel(last)) return stem;
  // Two consonants or two vowels before the last: "asked", "watched", "waited", "looked", "rained".
  if (!vowel(before) || (n > 2 && vowel(stem[n - 3]))) return stem;
  // One vowel and one consonant: "lived", "hoped", "smiled" take back their "e"; an unstressed "-er", "-en",
  // "-el" does not ("answered", "opened", "travelled").
  if (before == 'e' && (last == 'r' || last == 'n' || last == 'l')) return stem;
  return stem + "e";
}

// The base form of an English past or -s form: the irregular verbs from the
// table, the regular ones by their ending.
// table.find("#" + verb + ","): the first place of the verb as a past in
// the table, through an index of the table's pasts (the clause rules ask
// for the base of word after word).
std::size_t PastInTable(const std::string& table, const std::string& verb) {
  static KeyIndexes pasts('#', ',', 4);
  if (IrregularVerbTable.bad() || verb.empty()) return table.find("#" + verb + ",");
  const Num at = pasts.FindKey(IrregularVerbTable, verb);
  return at.bad() || !(at > 0).is_true() ? std::string::npos : static_cast<std::size_t>(at.Int() - 1);
}
std::string BaseOf(const std::string& verb, bool& past) {
  past = false;
  const std::string& table = IrregularTable();
  const std::size_t at = PastInTable(table, verb);
  if (at != std::string::npos) {
    const std::size_t star = table.rfind('*', at);
    if (star != std::string::npos) {
      past = true;
      return table.substr(star + 1, at - star - 1);
    }
  }
  if (In(verb, WORDS("does", "goes"))) return verb.substr(0, verb.size() - 2);
  if (verb == "has"sv) return "have";
  if (EndsIn(verb, "ied")) {
    past = true;
    return verb.substr(0, verb.size() - 3) + "y";
  }
  // ("need", "feed" are no pasts; "agreed" is.)
  if (EndsIn(verb, "eed") && !In(verb, WORDS("agreed", "disagreed", "freed", "guaranteed"))) return verb;
  if (EndsIn(verb, "ed") && verb.size() > 3) {
    past = true;
    return BaseOfRegularPast(verb.substr(0, verb.size() - 2));
  }
  if (EndsIn(verb, "ies")) return verb.substr(0, verb.size() - 3) + "y";
  if (EndsIn(verb, "es") && (EndsIn(verb, "shes") || EndsIn(verb, "ches") || EndsIn(verb, "sses") || EndsIn(verb, "xes")))
    return verb.substr(0, verb.size() - 2);
  if (EndsIn(verb, "s") && !EndsIn(verb, "ss")) return verb.substr(0, verb.size() - 1);
  return verb;
}

// "Where is a station" and "Where keys are", from English word `k` on:
// "be", then the noun with "the".
bool WhereIsThe(English& e, std::size_t k) {
  auto definite = [](const std::string& w) {
    return LowerIn(w, WORDS("a", "an")) ? 1 : (w == Lower(w) && !IsPronoun(w) && !IsDeterminer(Text(w)).is_true() &&
                                            !InList(Text(w), kNameLikeWords).is_true() &&
                                            !In(w, WORDS("the", "my", "your", "his", "her", "our", "their", "not")))
                                               ? 2
                                               : 0;
  };
  if (IsBe(e.words[k])) {
    if (k + 1 >= e.words.size()) return false;
    const int how = definite(e.words[k + 1]);
    if (how == 1) e.words[k + 1] = "the";
    if (how == 2) e.words.insert(e.words.begin() + static_cast<long>(k) + 1, "the");
    return how != 0;
  }
  if (e.words.size() < k + 2 || !IsBe(e.words.back())) return false;
  const std::string be = Lower(e.words.back());
  e.words.pop_back();
  const int how = definite(e.words[k]);
  if (how == 1) e.words[k] = "the";
  if (how == 2) e.words.insert(e.words.begin() + static_cast<long>(k), "the");
  e.words.insert(e.words.begin() + static_cast<long>(k), be);
  return true;
}

bool BeLastAfterPhrase(const Source& src, English& e, std::size_t k) {
  if (src.words.size() < 3 || !src.Is(src.words.size() - 1, WORDS("on", "oli", "ovat", "olivat"))) return false;
  // "Mikä tuo rakennus on?" came as "What is that the building?".
  if (k + 2 < e.words.size() && IsBe(e.words[k]) && LowerIn(e.words[k + 1], WORDS("this", "that", "these", "those")) &&
      LowerIs(e.words[k + 2], "the")) {
    e.words.erase(e.words.begin() + static_cast<long>(k) + 2);
    return true;
  }
  if (e.words.size() < k + 2) return false;
  const std::string be = Lower(e.words.back());
  if (!In(be, WORDS("is", "are", "was", "were"))) return false;
  std::size_t from = k;
  if (IsDoWord(e.words[from])) ++from;
  if (from + 1 >= e.words.size()) return false;
  // (So "the" of "se": "Kuka se nainen oli?" gives "Who was the woman?",
  // was "Who the woman was?".)
  auto opens_phrase = [](const std::string& w) {
    return LowerIn(w, WORDS("this", "that", "these", "those", "my", "your", "his", "her", "our", "their", "the"));
  };
  // "Kenen tämä laukku on?": the chain counted "this" in the question word's
  // phrase ("whose this").
  if (!opens_phrase(e.words[from]) && from == k && k >= 2 && opens_phrase(e.words[k - 1])) from = k = k - 1;
  const std::string head = Lower(e.words[from]);
  if (!opens_phrase(head)) return false;
  Words phrase{e.words[from]};
  for (std::size_t j = from + 1; j + 1 < e.words.size(); ++j) {
    const std::string w = Lower(e.words[j]);
    if (IsBe(w) || IsAuxiliary(w) || !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) return false;
    if (w == "the"sv && j == from + 1) continue;  // "that the building": the demonstrative is enough
    phrase.push_back(e.words[j]);
  }
  const bool past = In(be, WORDS("was", "were"));
  const bool plural = In(head, WORDS("these", "those")) || In(be, WORDS("are", "were"));
  Words out(e.words.begin(), e.words.begin() + static_cast<long>(k));
  out.push_back(plural ? (past ? "were" : "are") : (past ? "was" : "is"));
  out.insert(out.end(), phrase.begin(), phrase.end());
  e.words = out;
  return true;
}

bool BareNounWord(const std::string& w);
std::string IngOf(const std::string& base);
std::string PluralOf(const std::string& noun);
// I1g: the noun "how many" counts is the subject: "Montako ihmist\xE4 tulee
//      illalliselle?" gives "How many people are coming to dinner?" (the
//      chain wrote "How many people comes", or "How is many people
//      coming"), "Montako huonetta asunnossa on?" "How many rooms are there
//      in the flat?" (was "How many rooms there is"). The verb agrees with
//      the plural; coming and going are said as under way.
bool HowManyCountedSubject(const Source& src, English& e) {
  if (src.end != "?"sv || !(src.Is(0, WORDS("montako")) || (src.Is(0, WORDS("kuinka")) && src.Is(1, WORDS("monta"))))) return false;
  if (e.words.size() < 4 || !LowerIs(e.words[0], "how")) return false;
  Words w = e.words;
  std::string held_be;
  if (IsBe(w[1]) && LowerIs(w[2], "many")) {
    held_be = Lower(w[1]);
    w.erase(w.begin() + 1);
  }
  if (w.size() < 4 || !LowerIs(w[1], "many") || !BareNounWord(w[2])) return false;
  std::string verb;
  std::string mark;
  if (!PlainVerbOf(w[3], verb, mark) || !mark.empty()) return false;
  w[2] = PluralOf(w[2]);
  // ("Kuinka monta oppilasta luokassa oli?" came as "How many pupils in
  // the class was?": a there-sentence.)
  const bool be_last = src.Is(src.words.size() - 1, WORDS("on", "oli", "ovat", "olivat"));
  if (be_last && In(verb, WORDS("in", "on", "at"))) {
    if (held_be.empty() && IsBe(w.back())) {
      held_be = Lower(w.back());
      w.pop_back();
    }
    if (held_be.empty()) return false;
    w.insert(w.begin() + 3, {In(held_be, WORDS("was", "were")) ? "were" : "are", "there"});
  } else if (verb == "there"sv && w.size() > 4 && IsBe(w[4])) {
    const bool past = LowerIn(w[4], WORDS("was", "were"));
    w[3] = past ? "were" : "are";
    w[4] = "there";
  } else if (IsBe(verb)) {
    w[3] = LowerIn(verb, WORDS("was", "were")) ? "were" : "are";
  } else if (EndsIn(verb, "ing") && !held_be.empty()) {
    w.insert(w.begin() + 3, In(held_be, WORDS("was", "were")) ? "were" : "are");
  } else {
    bool past = false;
    const std::string base = BaseOf(verb, past);
    if (past || base == verb) return false;
    if (In(base, WORDS("come", "go"))) {
      w[3] = IngOf(base);
      w.insert(w.begin() + 3, "are");
    } else {
      w[3] = base;
    }
  }
  if (w == e.words) return false;
  e.words = std::move(w);
  return true;
}

// I1h: "mik\xE4", a noun and a demonstrative or a time word before "olla":
//      "Mik\xE4 kirja t\xE4m\xE4 on?" gives "What book is this?" (the chain wrote
//      "What is a book this?"), "Mik\xE4 talo tuo on?" "What house is that?"
//      (was "What is a house brings?"), "Mik\xE4 p\xE4iv\xE4 t\xE4n\xE4\xE4n on?" "What
//      day is it today?".
constexpr std::string_view kDemonstrativesOfOlla[][2] = {
    {"t\xE4m\xE4", "this"}, {"tuo", "that"}, {"n\xE4m\xE4", "these"}, {"nuo", "those"}, {"se", "it"}, {"ne", "they"},
};
bool WhatThingIsThis(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() != 4 || !src.Is(0, WORDS("mik\xE4", "mitk\xE4")) ||
      !src.Is(3, WORDS("on", "oli", "ovat", "olivat")))
    return false;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!src.marks[i].empty()) return false;
  }
  std::string_view pointer;
  for (const auto& row : kDemonstrativesOfOlla) {
    if (src.words[2] == row[0]) pointer = row[1];
  }
  const std::string time = pointer.empty() ? TimeOrPlace(src.words[2]) : "";
  if (pointer.empty() && (time.empty() || time.find(' ') != std::string::npos)) return false;
  // The noun is the one English word that is none of the others.
  std::string noun;
  for (const std::string& w : e.words) {
    const std::string low = Lower(w);
    if (In(low, WORDS("what", "which", "is", "are", "was", "were", "a", "an", "the", "this", "that", "these", "those", "it",
                 "they", "brings", "bring", "does", "do")) ||
        low == time) {
      continue;
    }
    if (!noun.empty() || !BareNounWord(low)) return false;
    noun = low;
  }
  if (noun.empty()) return false;
  const bool past = src.Is(3, WORDS("oli", "olivat"));
  const bool plural = src.Is(3, WORDS("ovat", "olivat")) || In(pointer, WORDS("these", "those", "they"));
  if (plural) noun = PluralOf(noun);
  const std::string be = plural ? (past ? "were" : "are") : (past ? "was" : "is");
  e.words = {"what", noun, be};
  if (pointer.empty()) {
    e.words.emplace_back("it");
    e.words.push_back(time);
  } else {
    e.words.emplace_back(pointer);
  }
  return true;
}

// I1i: "onko" and a word of how a thing is: "Onko totta, ett\xE4 ...?" gives
//      "Is it true that ...?" (the chain wrote "Does true that"), "Onko
//      kylm\xE4?" "Is it cold?" (was "Does cold?").
constexpr std::string_view kHowAThingIs[][2] = {
    {"totta", "true"}, {"mahdollista", "possible"}, {"varmaa", "certain"}, {"t\xE4rke\xE4\xE4", "important"},
};
bool IsItSo(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() != 2 || !src.Is(0, WORDS("onko", "oliko")) || e.words.size() != 2 ||
      !LowerIn(e.words[0], WORDS("does", "do", "did", "is", "was")))
    return false;
  std::string english;
  for (const auto& row : kHowAThingIs) {
    if (src.words[1] == row[0]) english = row[1];
  }
  std::string verb;
  std::string mark;
  if (english.empty() && WeatherWord(src.words[1]) && PlainVerbOf(Lower(e.words[1]), verb, mark) && mark.empty())
    english = verb;
  if (english.empty()) return false;
  e.words = {src.Is(0, WORDS("oliko")) ? "was" : "is", "it", english};
  return true;
}

// I1k: "haluaako" and an infinitive in an indirect question: "Kysyin,
//      haluaako h\xE4n tulla mukaan." gives "I asked if he wanted to come
//      along" (the chain wrote "wanted come").
bool WantToInIndirectQuestion(const Source& src, English& e) {
  bool asked = false;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) {
    asked = asked || (src.marks[i - 1] == ","sv && src.words[i].starts_with("halua") &&
                      (EndsIn(src.words[i], "ko") || EndsIn(src.words[i], "k\xF6")) &&
                      ((Infinitive(src.words[i + 1]) && lexicon::FormHasClass(src.words[i + 1], '3')) ||
                       (Infinitive(src.At(i + 2)) && lexicon::FormHasClass(src.At(i + 2), '3'))));
  }
  if (!asked) return false;
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    if (!In(e.words[j], WORDS("want", "wants", "wanted")) || !In(e.words[j - 1], WORDS("he", "she", "I", "you", "we", "they", "it")))
      continue;
    std::string verb;
    std::string mark;
    if (!PlainVerbOf(e.words[j + 1], verb, mark) || In(verb, WORDS("to", "a", "an", "the", "it", "that", "this"))) return false;
    bool past = false;
    if (BaseOf(verb, past) != verb || past) return false;
    e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "to");
    return true;
  }
  return false;
}

// I1j: a denied perfect asked with a question word and a subject pronoun:
//      "Miksi h\xE4n ei ole viel\xE4 soittanut?" gives "Why has he not called
//      yet?" (the chain wrote "Why does he have still not called?"),
//      "Miksi he eiv\xE4t ole tulleet?" "Why have they not come?".
bool DeniedPerfectAsked(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 4) return false;
  bool perfect = false;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) {
    if (!src.Is(i, WORDS("ei", "eiv\xE4t")) || !src.Is(i + 1, WORDS("ole"))) continue;
    const std::size_t p = src.Is(i + 2, WORDS("viel\xE4")) ? i + 3 : i + 2;
    perfect = p < src.words.size() && IsParticiple(src.words[p]);
  }
  if (!perfect) return false;
  for (std::size_t j = 1; j + 4 < e.words.size(); ++j) {
    if (!IsDoWord(e.words[j]) || !IsPronoun(e.words[j + 1]) || e.words[j + 2] != "have"sv) continue;
    std::size_t t = j + 3;
    const bool still = e.words[t] == "still"sv;
    if (still) ++t;
    if (t + 1 >= e.words.size() || e.words[t] != "not"sv) return false;
    const std::string subject = e.words[j + 1];
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(j));
    out.push_back(subject == "I"sv || Plural(subject) ? "have" : "has");
    out.push_back(subject);
    out.insert(out.end(), e.words.begin() + static_cast<long>(t), e.words.end());
    // ("still not" of "viel\xE4" asked is "not ... yet".)
    if (still && src.Holds("viel\xE4")) {
      std::size_t end = out.size();
      for (std::size_t k = j + 2; k < out.size(); ++k) {
        if (!out[k].empty() && out[k].back() == ',') {
          end = k + 1;
          break;
        }
      }
      if (end < out.size()) {
        out[end - 1].pop_back();
        out.insert(out.begin() + static_cast<long>(end), "yet,");
      } else {
        out.emplace_back("yet");
      }
    }
    e.words = std::move(out);
    return true;
  }
  return false;
}

// I1t: a question word in the case its verb governs asks for the thing of
//      the verb's English, its preposition last: "Mit\xE4 odotat?" gives "What
//      are you waiting for?" (was "What do you wait?"), "Ket\xE4 odotat?" "Who
//      are you waiting for?" (was "Whom you wait?"), "Mist\xE4 pid\xE4t?" "What
//      do you like?" (was "Where do you hold?"), "Mille nauroit?" "What did you
//      laugh at?". A present doing is said as going on; a state is not ("What
//      do you like?"). The question word, a subject pronoun at most, and the
//      verb are the whole question.
struct GovernedQuestionWord {
  std::string_view finnish;
  std::string_view finnish_case;
  std::string_view english;
};
constexpr GovernedQuestionWord kGovernedQuestionWords[] = {
    {"mit\xE4", "par", "what"},    {"ket\xE4", "par", "who"},     {"keit\xE4", "par", "who"},
    {"mist\xE4", "ela", "what"},   {"kenest\xE4", "ela", "who"},  {"mihin", "ill", "what"},
    {"keneen", "ill", "who"},      {"mille", "all", "what"},      {"kenelle", "all", "who"},
    {"milt\xE4", "abl", "what"},   {"kenelt\xE4", "abl", "who"},
};
// The prepositions of a place gone to or come from, which a question word
// of place asks with "where" ("Mihin menet?" Where are you going?).
bool PlacePrepositionOfCase(const std::string& finnish_case, const std::string& preposition) {
  if (finnish_case == "ill"sv) return In(preposition, {"to", "into"});
  if (finnish_case == "ela"sv || finnish_case == "abl"sv) return In(preposition, {"from", "out of", "off"});
  if (finnish_case == "all"sv) return In(preposition, {"to", "onto"});
  return false;
}
bool QuestionWordGoverned(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 2 || src.words.size() > 3 || e.words.size() < 2) return false;
  for (const std::string& m : src.marks) {
    if (!m.empty()) return false;
  }
  const GovernedQuestionWord* q = nullptr;
  for (const GovernedQuestionWord& row : kGovernedQuestionWords) {
    if (src.words[0] == row.finnish) q = &row;
  }
  if (q == nullptr) return false;
  std::string subject;
  if (src.words.size() == 3) {
    static constexpr std::string_view kSubjects[][2] = {{"min\xE4", "I"}, {"sin\xE4", "you"}, {"h\xE4n", "he"},
                                                        {"me", "we"},     {"te", "you"},      {"he", "they"}};
    for (const auto& row : kSubjects) {
      if (src.words[1] == row[0]) subject = std::string(row[1]);
    }
    if (subject.empty()) return false;
  }
  const verb_forms::Reading* reading = src.ReadingAt(src.words.size() - 1);
  if (reading == nullptr) return false;
  const bool past = reading->kind == verb_forms::Kind::kPastPerson || reading->kind == verb_forms::Kind::kPastThird ||
                    reading->kind == verb_forms::Kind::kPastPlural;
  const bool present = reading->kind == verb_forms::Kind::kPresentPerson || reading->kind == verb_forms::Kind::kPresentThird;
  if (!past && !present) return false;
  // The person of the verb's ending, where no pronoun stands ("odotat": you).
  const std::string person = reading->subject == nullptr ? std::string() : std::string(reading->subject);
  if (subject.empty()) subject = person == "i"sv ? "I" : person;
  if (subject.empty()) return false;
  const fixed::GovernmentRow* row = fixed::FindGovernment(reading->headword, std::string(q->finnish_case));
  if (row == nullptr) return false;
  // The chain's English: the verb and any preposition its own English
  // carries ("look for"); one that is already going on is left.
  // (A clause the chain built with "be" is its own: "What are you afraid
  // of?".)
  for (const std::string& w : e.words) {
    if (IsBe(w)) return false;
  }
  std::size_t last = e.words.size() - 1;
  std::string own;
  while (last > 1 && In(Lower(e.words[last]), {"for", "to", "at", "about", "of", "on", "in", "with"})) {
    own = Lower(e.words[last]) + (own.empty() ? "" : " " + own);
    --last;
  }
  std::string verb;
  std::string mark;
  if (!PlainVerbOf(Lower(e.words[last]), verb, mark) || !mark.empty() || EndsIn(verb, "ing")) return false;
  bool was_past = false;
  std::string base = BaseOf(verb, was_past);
  if (base.empty() || In(base, {"be", "have", "do"})) return false;
  std::string tail;
  if (!row->verb.str().empty()) {
    const std::string& english = row->verb.str();
    const std::size_t blank = english.find(' ');
    base = english.substr(0, blank);
    tail = blank == std::string::npos ? "" : english.substr(blank + 1);
  }
  std::string preposition = row->preposition.str();
  if (preposition.empty() && tail.empty() && row->verb.str().empty()) preposition = own;
  if (preposition.empty() && row->verb.str().empty()) return false;
  if (std::string(q->finnish_case) != "par"sv && row->verb.str().empty() &&
      PlacePrepositionOfCase(std::string(q->finnish_case), preposition))
    return false;
  // A state or a feeling is not said as going on.
  const bool state = In(base, {"like", "love", "hate", "know", "need", "want", "care", "remember", "mean", "belong",
                               "depend", "believe", "trust", "enjoy", "expect", "fear", "consist", "own"});
  const bool third = subject == "he"sv || subject == "she"sv;
  Words out{std::string(q->english)};
  if (past) {
    out.insert(out.end(), {"did", subject, base});
  } else if (!state) {
    out.insert(out.end(), {BeFor(subject, false), subject, IngOf(base)});
  } else {
    out.insert(out.end(), {third ? "does" : "do", subject, base});
  }
  if (!tail.empty()) out.push_back(tail);
  if (!preposition.empty()) out.push_back(preposition);
  if (out == e.words) return false;
  e.words = out;
  return true;
}

bool QuestionWordClause(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 2) return false;
  const QuestionWord* q = nullptr;
  for (const QuestionWord& row : kQuestionWords) {
    if (src.words[0] == row.finnish) q = &row;
  }
  if (q == nullptr || e.words.size() < static_cast<std::size_t>(q->english_words)) return false;
  std::size_t k = static_cast<std::size_t>(q->english_words);
  // "Mihin aikaan": "what time", two words on both sides.
  const bool what_time = src.words[0] == "mihin"sv && src.Is(1, WORDS("aikaan"));
  if (what_time) k = 2;
  // I1f: "how many" and the noun counted, before a subject pronoun: "Kuinka
  //      monta yötä aiot jäädä?" gives "How many nights do you intend to
  //      stay?" (was "How many nights you intend to stay?"), "Montako
  //      kertaa hän soitti?" "How many times did he call?".
  const bool how_many = src.words[0] == "montako"sv || (src.words[0] == "kuinka"sv && src.Is(1, WORDS("monta")));
  if (how_many && k + 2 < e.words.size() && BareNounWord(e.words[k]) && IsPronoun(e.words[k + 1])) ++k;
  // "kuka" and its plural "keitä" glossed as the abbreviation "WHO".
  bool changed = false;
  if ((src.words[0] == "kuka"sv || src.words[0] == "keit\xE4"sv) && e.words[0] == "WHO"sv) {
    e.words[0] = "who";
    changed = true;
  }
  // "Mistä olet kotoisin?": "Where are you from?"
  if (src.words[0] == "mist\xE4"sv && src.words.size() >= 3 && src.words.back() == "kotoisin"sv) {
    std::string subject = VerbPerson(src.At(1));
    // A subject word of its own is left as it is; a pronoun is the verb's
    // own person ("Mistä sinä olet kotoisin?" Where are you from?).
    if (src.words.size() == 4) {
      subject = src.Is(1, WORDS("min\xE4", "sin\xE4", "me", "te")) ? VerbPerson(src.At(2)) : "";
      if (src.Is(1, WORDS("h\xE4n"))) subject = "he";
      if (src.Is(1, WORDS("he"))) subject = "they";
      // ("Mistä Pekka on kotoisin?": "Where is Pekka from?", was "Where is
      // Pekka originally?".)
      if (subject.empty() && !e.words.empty() && LowerIs(e.words.back(), "originally")) {
        Words out{"where", BeFor("he", src.At(2).starts_with("oli"))};
        for (std::size_t i = 0; i + 1 < e.words.size(); ++i) {
          if (!LowerIn(e.words[i], WORDS("from", "where", "is", "was", "xs"))) out.push_back(e.words[i]);
        }
        if (out.size() != 3) return false;
        out.emplace_back("from");
        e.words = out;
        return true;
      }
    }
    if (!subject.empty()) {
      e.words = {"where", BeFor(subject, src.At(src.words.size() - 2).starts_with("oli")), subject, "from"};
      return true;
    }
  }
  // The subject the verb's ending names, where no subject word stands.
  std::size_t verb_at = src.words[0] == "kenen"sv || src.words[0] == "kuinka"sv || what_time ? 2 : 1;
  if (how_many) verb_at = src.words[0] == "montako"sv ? 2 : 3;
  // (A subject pronoun the chain took into the verb stands before it:
  // "Missä sinä olit eilen illalla?" gives "Where were you last night?",
  // was "Where were the last night?".)
  // (Not where the chain wrote the pronoun later: "Where has been you".)
  if (src.Is(verb_at, WORDS("min\xE4", "sin\xE4", "me", "te")) && !VerbPerson(src.At(verb_at + 1)).empty() &&
      std::none_of(e.words.begin() + static_cast<long>(std::min(k, e.words.size())), e.words.end(),
                   [](const std::string& w) { return IsPronoun(w); })) {
    ++verb_at;
  }
  const std::string& verb_source = src.At(verb_at);
  const std::string person = VerbPerson(verb_source);
  // "Missä olet ollut?" was "Where have been?": the perfect's auxiliary
  // before the subject the ending names.
  if (k + 1 < e.words.size() && LowerIn(e.words[k], WORDS("have", "has")) && !person.empty() &&
      !IsPronoun(e.words[k + 1])) {
    e.words[k] = person == "I"sv || Plural(person) ? "have" : "has";
    e.words.insert(e.words.begin() + static_cast<long>(k) + 1, person);
    return true;
  }
  // (Not where an article opens the subject after "be": "Missä lähin kauppa
  // on?" is "Where is the nearest shop?", the superlative's "-in" no
  // verb's ending; it gave "Where am I the nearest shop?".)
  if (k < e.words.size() && IsBe(e.words[k]) && !person.empty() && (k + 1 >= e.words.size() || !IsPronoun(e.words[k + 1])) &&
      (k + 1 >= e.words.size() || !LowerIn(e.words[k + 1], WORDS("the", "a", "an")))) {
    // "Missä olit eilen?" was "Where were yesterday?".
    e.words.insert(e.words.begin() + static_cast<long>(k) + 1, person);
    e.words[k] = BeFor(person, LowerIs(e.words[k], "was") || LowerIs(e.words[k], "were"));
    return true;
  }
  // "Miksi et tullut?" was "Why did not come?": the negated auxiliary
  // before the subject the ending names.
  if (k + 2 < e.words.size() && IsAuxiliary(e.words[k]) && LowerIs(e.words[k + 1], "not") && !person.empty()) {
    const std::string aux = Agree(person, e.words[k]);
    e.words[k] = aux == "can"sv ? "can't" : aux == "will"sv ? "won't" : aux + "n't";
    e.words[k + 1] = person;
    return true;
  }
  // I1a: "on" last after a demonstrative or a possessive and its noun: "Kuka
  //      tuo nainen on?" gives "Who is that woman?" (was "Who does that
  //      woman is?"), "Kenen tämä laukku on?" "Whose is this bag?" (was
  //      "Whose this bag is?"); "be" comes before the phrase.
  if (BeLastAfterPhrase(src, e, k)) return true;
  // "Missä asema on?": "Where is the station?" (the chain wrote "Where is a
  // station?" or "Where keys are?"): the thing asked about is known, "be"
  // comes before it.
  if (src.words[0] == "miss\xE4"sv && k < e.words.size() && !IsPronoun(e.words[k]) && WhereIsThe(e, k)) return true;
  // I1i: so an adverb before the person the verb's ending carries: "Miksi
  //      aina huudat minulle?" gives "Why do you always shout at me?" (was
  //      "Why always you shout").
  if (k + 2 < e.words.size() && IsAdverbBeforeVerb(e.words[k]) && IsPronoun(e.words[k + 1])) {
    std::swap(e.words[k], e.words[k + 1]);
    changed = true;
  }
  if (k + 1 >= e.words.size() || !IsPronoun(e.words[k])) return changed;
  // "Mitä tämä sana tarkoittaa?": a demonstrative before its noun is no
  // subject alone (QuestionWithNounSubject reads the phrase).
  // (The noun is read after the Finnish question words, one or two:
  // "Paljonko nuo kengät maksavat?" gives "How much do those shoes cost?",
  // was "How much does those shoe cost?".)
  const std::size_t noun_at = (src.words[0] == "kuinka"sv || what_time ? 2 : 1) + 1;
  if (In(e.words[k], WORDS("this", "that", "these", "those")) && noun_at < src.words.size() &&
      (NounAsWritten(src.words[noun_at]) || NounPlural(src.words[noun_at]) ||
       (src.Is(noun_at - 1, WORDS("t\xE4m\xE4", "tuo", "n\xE4m\xE4", "nuo")) && noun_at + 1 < src.words.size() &&
        !verb_forms::IsFinite(src.words[noun_at]) &&
        (verb_forms::IsFinite(src.words[noun_at + 1]) || verb_forms::VerbOfPresentPlural(src.words[noun_at + 1]) != nullptr ||
         // (and an adjective before the noun: "Paljonko tuo punainen laukku maksaa?")
         (noun_at + 2 < src.words.size() && lexicon::FormHasClass(src.words[noun_at], '5') &&
          !verb_forms::IsFinite(src.words[noun_at + 1])))))) {
    return changed;
  }
  const std::string subject = e.words[k];
  // I1h: an adverb of time or frequency between the subject and its verb
  //      stays after the subject: "Miksi sinä aina huudat minulle?" gives
  //      "Why do you always shout at me?" (was "Why do you alway you
  //      shout"), "Miksi sinä aina olet myöhässä?" "Why are you always late?".
  std::size_t v = k + 1;
  if (k + 2 < e.words.size() && IsAdverbBeforeVerb(e.words[k + 1])) v = k + 2;
  std::string verb = e.words[v];
  if (IsBe(verb) || IsModal(verb)) {
    // "Kuka sinä olet?": "Who are you?"; "Kenen kirja tämä on?": "Whose book is this?".
    e.words.erase(e.words.begin() + static_cast<long>(v));
    e.words.insert(e.words.begin() + static_cast<long>(k), verb);
    if (IsBe(verb)) e.words[k] = BeFor(subject, LowerIn(verb, WORDS("was", "were")));
    return true;
  }
  // "Miksi hän ei tullut?" gives "Why didn't he come?" (was "Why did he do
  // not come?"): a denied "do" goes before the subject.
  if (v == k + 1 && IsDoWord(verb) && k + 2 < e.words.size() && e.words[k + 2] == "not"sv) {
    e.words[k] = Lower(verb) + "n't";
    e.words[k + 1] = subject;
    e.words.erase(e.words.begin() + static_cast<long>(k) + 2);
    return true;
  }
  // A lexical verb: "do" and the base form.
  bool past = false;
  const std::string base = BaseOf(Lower(verb), past);
  const bool third = !(subject == "I"sv || Plural(subject));
  e.words[v] = base;
  e.words.insert(e.words.begin() + static_cast<long>(k), past ? "did" : (third ? "does" : "do"));
  // I1c: "Kenelle annoit kirjan?" gives "Who did you give the book to?"
  //      (the chain wrote "To whom you gave the book?"); a verb that takes
  //      its person bare takes no "to": "Kenelle soitit?" "Who did you
  //      call?".
  if (src.words[0] == "kenelle"sv && LowerIs(e.words[0], "to") && LowerIs(e.words[1], "whom")) {
    const bool bare = k + 3 == e.words.size() && In(base, WORDS("call", "phone", "tell", "thank", "answer", "help", "ring"));
    e.words.erase(e.words.begin(), e.words.begin() + 2);
    e.words.insert(e.words.begin(), "Who");
    if (!bare) e.words.emplace_back("to");
  }
  return true;
}

// I1b: a question word and a noun subject: "Milloin elokuva alkaa?" gives
//      "When does the film begin?" (the chain wrote "When film begins?"),
//      "Mitä opettaja sanoi?" "What did the teacher say?", "Missä lapset
//      leikkivät?" "Where do the children play?"; where the chain made the
//      progressive ("Why is dog barking?"), the subject takes "the", and a
//      verb of state is said in the simple present ("Where does Matti
//      live?", was "Where is Matti living?"). The subject is one or two
//      Finnish words before the clause's one finite verb.
constexpr std::string_view kStateVerbsIng[][2] = {
    {"living", "live"},   {"costing", "cost"},     {"meaning", "mean"}, {"knowing", "know"}, {"liking", "like"},
    {"wanting", "want"},  {"needing", "need"},     {"belonging", "belong"}, {"weighing", "weigh"},
    {"understanding", "understand"}, {"believing", "believe"}, {"working", "work"},
};
bool BareNounWord(const std::string& w) {
  return !w.empty() && w == Lower(w) && cp1252::IsWordByte(static_cast<unsigned char>(w.back())) && !IsPronoun(w) &&
         !IsDeterminer(Text(w)).is_true() && !InList(Text(w), kNameLikeWords).is_true() && !IsAuxiliary(w) &&
         !In(w, WORDS("the", "a", "an", "my", "your", "his", "her", "our", "their", "its", "not", "to", "there", "here"));
}
// I1d: a question word and a noun subject of a denied verb: "Miksi bussi
//      ei tullut?" gives "Why didn't the bus come?" (the chain wrote "Why bus
//      did not come?"), "Miksi kauppa ei ole auki?" "Why isn't the shop
//      open?", "Miksi Matti ei soittanut?" "Why didn't Matti call?": the
//      denied auxiliary goes before the subject, and a bare noun subject
//      takes "the". The subject is one Finnish word, or a word of its owner
//      and its noun, before "ei" or "eivät".
constexpr std::string_view kDeniedAuxiliaries[][2] = {
    {"did", "didn't"},   {"do", "don't"},       {"does", "doesn't"}, {"is", "isn't"},   {"are", "aren't"},
    {"was", "wasn't"},   {"were", "weren't"},   {"has", "hasn't"},   {"have", "haven't"}, {"had", "hadn't"},
    {"can", "can't"},    {"could", "couldn't"}, {"will", "won't"},   {"would", "wouldn't"},
    {"should", "shouldn't"},
};
bool DeniedQuestionWithNounSubject(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  if (src.end != "?"sv || n < 4 || n > 8) return false;
  if (!src.Is(0, WORDS("miksi", "milloin", "miss\xE4", "mit\xE4", "mihin", "mist\xE4", "miten", "kuinka"))) return false;
  // The denial right after the subject's one or two words.
  std::size_t denial = 0;
  for (std::size_t i = 2; i <= 3 && i < n; ++i) {
    if (src.Is(i, WORDS("ei", "eiv\xE4t"))) denial = i;
  }
  if (denial == 0) return false;
  for (std::size_t i = 1; i < denial; ++i) {
    if (!src.marks[i - 1].empty() || verb_forms::IsFinite(src.words[i])) return false;
  }
  if (src.words[0] == "kuinka"sv || e.words.size() < 5) return false;
  // The chain's English: the question word, the subject, the auxiliary and "not".
  std::size_t aux = 2;
  while (aux < e.words.size() && aux <= 4 && !IsAuxiliary(e.words[aux])) ++aux;
  if (aux + 2 >= e.words.size() || aux > 4 || !LowerIs(e.words[aux + 1], "not")) return false;
  std::string_view denied;
  for (const auto& row : kDeniedAuxiliaries) {
    if (e.words[aux] == row[0]) denied = row[1];
  }
  if (denied.empty()) return false;
  for (std::size_t i = 1; i < aux; ++i) {
    if (IsPronoun(e.words[i]) || IsAuxiliary(e.words[i]) || !cp1252::IsWordByte(static_cast<unsigned char>(e.words[i].back()))) {
      return false;
    }
  }
  Words subject(e.words.begin() + 1, e.words.begin() + static_cast<long>(aux));
  // "bus" alone: "the bus"; a name, an owner's word or an article stays.
  if (subject.size() == 1 && BareNounWord(subject[0]) && denial == 2 &&
      (NounAsWritten(src.words[1]) || NounPlural(src.words[1]))) {
    subject.insert(subject.begin(), "the");
  }
  Words out{e.words[0], std::string(denied)};
  out.insert(out.end(), subject.begin(), subject.end());
  out.insert(out.end(), e.words.begin() + static_cast<long>(aux) + 2, e.words.end());
  e.words = std::move(out);
  return true;
}

// A noun's case of a place to go to, come from or be in: "Porvooseen",
// "asemalle", "Turusta", "keskustassa" (no adessive: "illalla" is a time).
bool PlaceCaseAfterNoun(const std::string& w) {
  if (w.size() < 5) return false;
  for (std::string_view tail : WORDS("lle", "lta", "lt\xE4", "sta", "st\xE4", "ssa", "ss\xE4", "seen", "aan", "een", "iin", "oon",
                                "uun", "yyn", "\xE4\xE4n", "\xF6\xF6n")) {
    if (EndsIn(w, tail)) return true;
  }
  return false;
}

bool QuestionWithNounSubject(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  if (src.end != "?"sv || n < 3 || n > 7) return false;
  std::size_t q = 1;  // the Finnish words of the question phrase
  std::size_t k = 1;  // its English words
  if (src.Is(0, WORDS("kuinka")) || (src.Is(0, WORDS("mihin")) && src.Is(1, WORDS("aikaan")))) {
    q = 2;
    k = 2;
  } else if (src.Is(0, WORDS("kauanko", "paljonko"))) {
    k = 2;  // "how long", "how much"
  } else if (!src.Is(0, WORDS("miss\xE4", "mit\xE4", "miksi", "milloin", "mihin", "minne", "mist\xE4", "miten"))) {
    return false;
  }
  // The clause's finite verb after one or two words of the subject.
  // (The present plural is as often the participle: it counts after the
  // subject; so does a plural in -vat/-vät of a verb not among the common.)
  auto finite = [&](std::size_t i) {
    const std::string& w = src.words[i];
    // A present third person of a verb not among the common ones
    // ("sulkeutuu"), right after the subject's noun.
    // (After an adjective the noun is a word later: "Milloin t\xE4m\xE4 iso kauppa aukeaa?")
    const bool after_adjective = i == q + 3 && lexicon::FormHasClass(src.words[q + 1], '5');
    const bool third = (i == q + 1 || i == q + 2 || after_adjective) && w.size() > 4 && w[w.size() - 1] == w[w.size() - 2] &&
                       In(w.substr(w.size() - 1), WORDS("a", "e", "i", "o", "u", "y", "\xE4", "\xF6")) &&
                       !lexicon::FormHasClass(w, '1') && !lexicon::FormHasClass(w, '5');
    return verb_forms::IsFinite(w) || third ||
           (i > q && (verb_forms::VerbOfPresentPlural(w) != nullptr ||
                      ((EndsIn(w, "vat") || EndsIn(w, "v\xE4t")) && !lexicon::FormHasClass(w, '1') && !lexicon::FormHasClass(w, '5'))));
  };
  auto habit_or_time = [&](std::size_t i) {
    return i < n && In(src.words[i], WORDS("yleens\xE4", "usein", "aina", "joskus", "nyky\xE4\xE4n", "tavallisesti", "harvoin",
                                      "viel\xE4", "taas"));
  };
  std::size_t v = q;
  while (v < n && !finite(v)) ++v;
  // ("veljesi" reads as a past too; before a word of habit and a verb it is
  // the subject.)
  if (v == q && habit_or_time(q + 1) && q + 2 < n && finite(q + 2)) v = q + 2;
  // I1k: the subject an owner's pronoun opens, its noun with the owner's
  //      ending: "Milloin sinun lomasi alkaa?" gives "When does your
  //      holiday start?" (was "When your holiday begin?"); and a
  //      demonstrative or an owner's pronoun, an adjective and the noun:
  //      "Paljonko tuo punainen laukku maksaa?" "How much does that red bag
  //      cost?" (was "How much does that red bag costs?").
  const bool owner_word = src.Is(q, WORDS("minun", "sinun", "h\xE4nen", "meid\xE4n", "teid\xE4n", "heid\xE4n"));
  const bool with_adjective = v == q + 3 && (owner_word || src.Is(q, WORDS("t\xE4m\xE4", "tuo", "n\xE4m\xE4", "nuo"))) &&
                              lexicon::FormHasClass(src.words[q + 1], '5') && !verb_forms::IsFinite(src.words[q + 1]);
  if (v == q || (v > q + 2 && !with_adjective) || v >= n) return false;
  for (std::size_t i = v + 1; i < n; ++i) {
    if (finite(i) || !src.marks[i - 1].empty()) return false;
  }
  const std::string& verb = src.words[v];
  const std::string person = VerbPerson(verb);
  const bool be = In(verb, WORDS("on", "oli", "ovat", "olivat"));
  if (In(verb, WORDS("ei", "eiv\xE4t")) || (!person.empty() && person != "they"sv)) return false;
  // I1c: a word of habit or time between the subject and its verb:
  //      "Milloin bussi yleensä tulee?" gives "When does the bus usually
  //      come?" (was "When is bus usually comes?"), "Missä veljesi nykyään
  //      asuu?" "Where does your brother live nowadays?".
  const bool adverb_between = v == q + 2 && habit_or_time(v - 1);
  // I1e: the subject's noun and a place it goes to or is in: "Mist\xE4 bussi
  //      Porvooseen l\xE4htee?" gives "Where does the bus to Porvoo leave
  //      from?" (the chain wrote "Where bus to Porvoo goes from?"),
  //      "Milloin juna Turkuun l\xE4htee?" "When is the train to Turku
  //      leaving?". The English place is a preposition, maybe "the", and a
  //      word.
  const bool place_after = v == q + 2 && !adverb_between && PlaceCaseAfterNoun(src.words[q + 1]) &&
                           !(src.Is(0, WORDS("miss\xE4")) && LocalCase(src.words[q + 1])) &&
                           !verb_forms::IsFinite(src.words[q]) && !lexicon::FormHasClass(src.words[q], '5');
  const std::string& noun = src.words[adverb_between || place_after ? q : v - 1];
  const bool plural = person == "they"sv || In(verb, WORDS("ovat", "olivat"));
  // A noun the dictionary holds in this form, or else an English name or
  // plural for it (checked below): "lapset" is no headword.
  const bool known_noun = plural ? NounPlural(noun) : NounAsWritten(noun);
  if (!known_noun && lexicon::FormHasClass(noun, '5')) return false;
  if (v == q + 2 && !adverb_between && !place_after && !src.Is(q, WORDS("t\xE4m\xE4", "tuo", "n\xE4m\xE4", "nuo")) &&
      !lexicon::FormHasClass(src.words[q], '5') && !owner_word)
    return false;
  if (e.words.size() < k + 2) return false;
  // (Before the adverb the chain's "is" found no "-ing": it goes.)
  if (adverb_between && !be && IsBe(e.words[k]) && e.words.size() > k + 3 && !EndsIn(Lower(e.words.back()), "ing")) {
    e.words.erase(e.words.begin() + static_cast<long>(k));
  }
  // The chain's progressive: "the" before the subject, the simple present
  // for a verb of state.
  if (IsBe(e.words[k]) && be) {
    // "Why is bus late?": the subject takes "the".
    if (!BareNounWord(e.words[k + 1]) || !known_noun) return false;
    e.words.insert(e.words.begin() + static_cast<long>(k) + 1, "the");
    return true;
  }
  if (IsBe(e.words[k])) {
    std::size_t ing = k + 2;
    while (ing < e.words.size() && ing <= k + 4 && !EndsIn(Lower(e.words[ing]), "ing")) ++ing;
    // I1w: the chain's "is" before a subject and a verb it left with its
    //      "-s": "Missä meidän uusi opettajamme asuu?" gives "Where does our
    //      new teacher live?" (was "Where is our new teacher lives?"); the
    //      sentence is read again without it.
    if ((ing >= e.words.size() || ing > k + 4) && e.words.size() > k + 3) {
      English without = e;
      without.words.erase(without.words.begin() + static_cast<long>(k));
      if (IsBe(without.words[k]) || !QuestionWithNounSubject(src, without)) return false;
      e = std::move(without);
      return true;
    }
    if (ing >= e.words.size() || ing > k + 4) return false;
    std::string head = e.words[ing];
    std::string mark;
    if (!cp1252::IsWordByte(static_cast<unsigned char>(head.back()))) {
      mark = head.substr(head.size() - 1);
      head.pop_back();
    }
    bool changed = false;
    if (BareNounWord(e.words[k + 1]) && !IsMassNoun(Text(e.words[k + 1])).is_true()) {
      e.words.insert(e.words.begin() + static_cast<long>(k) + 1, "the");
      ++ing;
      changed = true;
    }
    for (const auto& row : kStateVerbsIng) {
      if (Lower(head) != row[0]) continue;
      e.words[k] = LowerIs(e.words[k], "are") ? "do" : "does";
      e.words[ing] = std::string(row[1]) + mark;
      return true;
    }
    return changed;
  }
  // (The chain's "does" before the subject keeps its place; the verb
  // loses its -s: "What does this word means?".)
  const bool done = IsDoWord(e.words[k]) && !be;
  if (done) ++k;
  const bool demonstrative = In(e.words[k], WORDS("this", "that", "these", "those")) && v >= q + 2;
  if ((IsAuxiliary(e.words[k]) && !done) || (IsPronoun(e.words[k]) && !demonstrative)) return false;
  // The English subject: an article or demonstrative the chain wrote, then
  // as many words as the Finnish subject has.
  std::size_t j = k;
  const bool determiner = LowerIn(e.words[j], WORDS("the", "this", "that", "these", "those"));
  // ("tämä sana": "this word", the demonstrative counted once.)
  if (determiner && !src.Is(q, WORDS("t\xE4m\xE4", "tuo", "n\xE4m\xE4", "nuo"))) ++j;
  // ("veljesi": "your brother", two words, a noun of its owner.)
  const bool owned = (adverb_between || owner_word) && LowerIn(e.words[j], WORDS("my", "your", "his", "her", "our", "their"));
  if (owner_word && !owned) return false;
  if (owned && !owner_word) ++j;
  std::size_t place_words = 0;  // the English words of the place after the subject's noun
  if (place_after) {
    std::size_t at = j + 1;
    if (at >= e.words.size() || !LowerIn(e.words[at], WORDS("to", "from", "in", "at", "on", "into", "for"))) return false;
    ++at;
    if (at < e.words.size() && LowerIs(e.words[at], "the")) ++at;
    place_words = at + 1 - (j + 1);
    j = at + 1;
  } else {
    j += v - q;
  }
  if (j >= e.words.size()) return false;
  // ("posti": "post office", a noun of two English words: "Milloin posti
  // aukeaa?" gives "When does the post office open?", was "When post office
  // opens?".)
  if (!plural && !be && v - q == 1 && !determiner && j + 1 < e.words.size() && BareNounWord(e.words[j]) &&
      BareNounWord(e.words[k]) && !EndsIn(e.words[j], "s") && !EndsIn(e.words[j], "ed")) {
    std::string next = Lower(e.words[j + 1]);
    if (!next.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(next.back()))) next.pop_back();
    if (next.size() > 2 && EndsIn(next, "s") && !EndsIn(next, "ss")) ++j;
  }
  const bool name = e.words[k] != Lower(e.words[k]);
  if (be) {
    // "Miksi bussi on myöhässä?" gives "Why is the bus late?" (the chain
    // wrote "Why bus is late?"), "Miten sää on?" "How is the weather?".
    // (A question the chain built whole keeps it: "What time is it?")
    if (!IsBe(e.words[j]) || (!known_noun && !name)) return false;
    if (j + 1 < e.words.size()) {
      std::string after = Lower(e.words[j + 1]);
      if (!cp1252::IsWordByte(static_cast<unsigned char>(after.back()))) after.pop_back();
      if (IsPronoun(after)) return false;
    }
    for (std::size_t i = k; i < j; ++i) {
      if (!cp1252::IsWordByte(static_cast<unsigned char>(e.words[i].back())) || IsAuxiliary(e.words[i])) return false;
    }
    const std::string be_word = Lower(e.words[j]);
    e.words.erase(e.words.begin() + static_cast<long>(j));
    if (!determiner && !name && BareNounWord(e.words[k])) {
      e.words.insert(e.words.begin() + static_cast<long>(k), "the");
    }
    e.words.insert(e.words.begin() + static_cast<long>(k), be_word);
    return true;
  }
  std::string word = e.words[j];
  std::string mark;
  if (!word.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(word.back()))) {
    mark = word.substr(word.size() - 1);
    word.pop_back();
  }
  // ("tehdä" is itself "do": "What the children does?" gives "What do the
  // children do?".)
  const bool tehda = In(verb, WORDS("tekee", "tekev\xE4t", "teki", "tekiv\xE4t"));
  if (word.empty() || word != Lower(word) || (IsAuxiliary(word) && !(tehda && IsDoWord(word))) ||
      In(word, WORDS("the", "a", "an", "to", "of"))) {
    return false;
  }
  bool past = false;
  const std::string base = BaseOf(word, past);
  const verb_forms::Reading* reading = verb_forms::Find(verb);
  const bool finnish_past =
      reading != nullptr && (reading->kind == verb_forms::Kind::kPastThird || reading->kind == verb_forms::Kind::kPastPlural);
  // An English verb that is its own past ("cost", "put") is the present
  // where the Finnish is: "Mitä kengät maksavat?" gives "What do the shoes
  // cost?" (was "What did the shoes cost?").
  if (past && base == word && !finnish_past &&
      (reading != nullptr ? reading->kind == verb_forms::Kind::kPresentThird
                          : verb_forms::VerbOfPresentPlural(verb) != nullptr)) {
    past = false;
  }
  // ("leikkiv\xE4t" is the present plural as well as the past: the chain's
  // present holds. "Miss\xE4 lapset leikkiv\xE4t?" gives "Where do the
  // children play?", was "Where children play?".)
  // (Unless a word of time says it is past: "... eilen?" "Where did the
  // children play yesterday?")
  const bool present_too = finnish_past && !past && verb_forms::VerbOfPresentPlural(verb) != nullptr;
  if (present_too && (src.Holds("eilen") || src.Holds("viime") || src.Holds("silloin"))) past = true;
  if (reading != nullptr && past != finnish_past && !present_too) return false;
  // A third person present has its -s; a plural present the base form.
  // (After the place the chain may have lost the -s: "What time shop in the
  // centre open?".)
  if (!past && !plural && base == word && !place_after && !owner_word) return false;
  // (The chain may have given a plural subject's verb its -s: "What the
  // children does?".)
  if (!past && plural && base != word && !(EndsIn(word, "s") && !EndsIn(word, "ss"))) return false;
  for (std::size_t i = k; i < j; ++i) {
    if (!cp1252::IsWordByte(static_cast<unsigned char>(e.words[i].back())) || IsAuxiliary(e.words[i])) return false;
  }
  const std::size_t h = adverb_between ? j - 2 : j - 1 - place_words;  // the subject's noun
  const std::string& head = e.words[h];
  if (!known_noun && !owned && !(plural ? EndsIn(head, "s") || In(head, WORDS("children", "people", "men", "women", "feet", "teeth"))
                              : name && j == k + 1 + (adverb_between ? 1 : 0))) {
    return false;
  }
  e.words[j] = base + mark;
  if (!determiner && !name && BareNounWord(e.words[k]) && !IsMassNoun(Text(e.words[h])).is_true()) {
    e.words.insert(e.words.begin() + static_cast<long>(k), "the");
    ++j;
  }
  if (!done) {
    e.words.insert(e.words.begin() + static_cast<long>(k), past ? "did" : (plural ? "do" : "does"));
    ++j;
  }
  // ("nowadays" goes last: "Where does your brother live nowadays?")
  if (adverb_between && LowerIs(e.words[j - 1], "nowadays") && mark.empty()) {
    std::rotate(e.words.begin() + static_cast<long>(j) - 1, e.words.begin() + static_cast<long>(j), e.words.end());
  }
  return true;
}

// ---- J: -ko/-kö on a modal verb ----
// "Voitko auttaa minua?" gives "Can you help me?" (the chain wrote "Do you
// can help me?"); "Voisitko ...?" "Could you ...?".
bool ModalQuestion(const Source& src, English& e) {
  if (src.end != "?"sv || e.words.size() < 3) return false;
  if (!IsDoWord(e.words[0]) && !LowerIs(e.words[0], "would")) return false;
  if (!IsPronoun(e.words[1]) || !IsModal(e.words[2])) return false;
  std::string modal = Lower(e.words[2]);
  if (LowerIs(e.words[0], "would") && modal == "can"sv) modal = "could";
  if (LowerIs(e.words[0], "did") && modal == "can"sv) modal = "could";
  e.words[0] = modal;
  e.words.erase(e.words.begin() + 2);
  return true;
}

// ---- J1: a request with "saisinko" ----
// "Saisinko lasin vettä?" gives "Could I have a glass of water?" (the chain
// wrote "Would I get"), "Saisinko istua tähän?" "Could I sit here?" (was
// "Would I get to sit"): the conditional question of "saada" of the one who
// speaks asks for a thing or for leave.
bool RequestWithSaada(const Source& src, English& e) {
  if (src.end != "?"sv || e.words.size() < 4 || !src.Is(0, WORDS("saisinko", "saisink\xF6", "saisimmeko", "saisimmek\xF6"))) return false;
  // J1a: "vielä" after it asks for more: "Saisinko vielä vähän maitoa?"
  //      gives "Could I have a little more milk?" (the chain wrote "Still
  //      would I get a little milk?").
  const bool more = src.Is(1, WORDS("viel\xE4")) && e.words.size() >= 5 && e.words[0] == "Still"sv && e.words[1] == "would"sv;
  if (more) {
    e.words.erase(e.words.begin());
    e.words[0] = "Would";
  }
  if (e.words[0] != "Would"sv || !In(e.words[1], WORDS("I", "we")) || e.words[2] != "get"sv) return false;
  e.words[0] = "Could";
  if (e.words[3] == "to"sv) {
    e.words.erase(e.words.begin() + 2, e.words.begin() + 4);
  } else {
    e.words[2] = "have";
    if (more && e.words.size() >= 6 && e.words[3] == "a"sv && e.words[4] == "little"sv) {
      e.words.insert(e.words.begin() + 5, "more");
    } else if (more && e.words[3] == "one"sv) {
      e.words.insert(e.words.begin() + 4, "more");
    } else if (more && (In(e.words[3], WORDS("a", "an")) || (e.words[3] == "the"sv && e.words.size() == 5 && !EndsIn(e.words[4], "s")))) {
      e.words[3] = "another";
    } else if (more && !LowerIn(e.words[3], WORDS("the", "this", "that", "it"))) {
      e.words.insert(e.words.begin() + 3, {"some", "more"});
    }
  }
  return true;
}

// ---- J2: the subject of a question of "-ko" ----
// "Nukkuuko vauva?" gives "Does the baby sleep?" (the chain wrote "Does baby
// sleep?"), "Ymmärsivätkö oppilaat?" "Did the pupils understand?": a noun
// right after the verb of the question is one the speaker has in view.
bool QuestionSubjectTakesThe(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 2 || e.words.size() < 3) return false;
  const std::string& verb = src.words[0];
  if (verb.size() < 5 || !(EndsIn(verb, "ko") || EndsIn(verb, "k\xF6"))) return false;
  if (!In(e.words[0], WORDS("Does", "Do", "Did", "Is", "Are", "Was", "Were", "Can", "Could", "Will", "Would"))) return false;
  const std::string& noun = src.words[1];
  if (!src.marks[1].empty() && src.words.size() > 2) return false;
  // (A plural the dictionary holds only in the singular: "oppilaat", "pupils".)
  const std::string& english = e.words[1];
  const bool plural = EndsIn(noun, "t") && ((EndsIn(english, "s") && !EndsIn(english, "ss")) || In(english, WORDS("children", "people")));
  if (!(NounAsWritten(noun) || NounPlural(noun) || plural) || !BareNounWord(english) || IsMassNoun(Text(english)).is_true()) return false;
  e.words.insert(e.words.begin() + 1, "the");
  return true;
}

// ---- J3: the perfect in a question with a question word ----
// "Mitä olet tehnyt tänään?" gives "What have you done today?" (the chain
// wrote "What do you have done"), "Kauanko olet asunut täällä?" "How long
// have you lived here?", "Kuinka kauan olet ollut täällä?" "How long have
// you been here?" (was "How long to have been"), "Miksi et ole soittanut?"
// "Why have you not called?": "have" before the subject.
bool PerfectInQuestion(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 3 || e.words.size() < 4) return false;
  // The Finnish: a person form of "olla" (or the negation verb and "ole"),
  // then a participle in -nut/-nyt/-neet.
  std::string person;
  bool participle = false;
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    if (person.empty() && (In(w, WORDS("olen", "olet", "olemme", "olette", "on", "ovat")) ||
                           (i + 1 < src.words.size() && src.words[i + 1] == "ole"sv && NegationOfAPerson(w)))) {
      person = w == "on"sv ? "-" : w == "ovat"sv ? "they" : VerbPerson(w);
    }
    participle = participle || (!person.empty() && w.size() > 4 &&
                                (EndsIn(w, "nut") || EndsIn(w, "nyt") || EndsIn(w, "neet") || EndsIn(w, "llut") ||
                                 EndsIn(w, "llyt") || EndsIn(w, "ssut") || EndsIn(w, "ssyt") || EndsIn(w, "rrut")));
  }
  if (person.empty() || !participle) return false;
  for (std::size_t i = 1; i + 2 < e.words.size() && i < 4; ++i) {
    // "do you have done": "have you done".
    if (LowerIn(e.words[i], WORDS("do", "does")) && LowerIs(e.words[i + 2], "have") && (IsPronoun(e.words[i + 1]))) {
      const bool third = !(e.words[i + 1] == "I"sv || Plural(e.words[i + 1]));
      e.words[i] = third ? "has" : "have";
      e.words.erase(e.words.begin() + static_cast<long>(i) + 2);
      return true;
    }
    // "you have done" after the question word: "have you done".
    if (IsPronoun(e.words[i]) && LowerIn(e.words[i + 1], WORDS("have", "has")) &&
        (i == 1 || LowerIn(e.words[i - 1], WORDS("long", "many", "much", "often", "time", "times", "years")))) {
      const bool third = !(e.words[i] == "I"sv || Plural(e.words[i]));
      e.words[i + 1] = e.words[i];
      e.words[i] = third ? "has" : "have";
      return true;
    }
    // "to have been": "have you been", the subject from the verb's ending.
    if (LowerIs(e.words[i], "to") && LowerIs(e.words[i + 1], "have") && person != "-"sv) {
      const bool third = !(person == "I"sv || Plural(person));
      e.words[i] = third ? "has" : "have";
      e.words[i + 1] = person;
      return true;
    }
  }
  return false;
}

// ---- J4: "mistä" ----
// "Mistä löysit nuo kengät?" gives "Where did you find those shoes?" (the
// chain wrote "From where you found"), "Mistä tulet?" "Where do you come
// from?": "mistä" asks "where", and of a verb of coming or leaving the
// question ends in "from". The rules of question words read the rest.
constexpr std::string_view kVerbsFromAPlace[] = {"tulla", "l\xE4hte\xE4", "saapua", "palata", "soittaa"};
bool WhereForFromWhere(const Source& src, English& e, bool& from_last) {
  from_last = false;
  if (src.end != "?"sv || !src.Is(0, WORDS("mist\xE4")) || e.words.size() < 3 || e.words[0] != "From"sv || !LowerIs(e.words[1], "where")) {
    return false;
  }
  e.words.erase(e.words.begin());
  e.words[0] = "Where";
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    const verb_forms::Reading* reading = src.ReadingAt(i);
    const std::string* plural = reading == nullptr ? verb_forms::VerbOfPresentPlural(src.words[i]) : nullptr;
    const std::string* headword = reading != nullptr ? &reading->headword : plural;
    if (headword == nullptr) continue;
    from_last = std::find(std::begin(kVerbsFromAPlace), std::end(kVerbsFromAPlace), *headword) != std::end(kVerbsFromAPlace);
    // J4a: of knowing, "mistä" asks how: "Mistä tiedät sen?" gives "How do
    //      you know it?", "Mistä te tunnette toisenne?" "How do you know
    //      each other?" (was "Where do you know").
    if (In(*headword, WORDS("tiet\xE4\xE4", "tuntea"))) e.words[0] = "How";
    break;
  }
  return true;
}

// ---- M: questions with the negation verb ----
// "Eikö hän tullut?" gives "Didn't he come?" (the chain wrote "Does he
// come?", the opposite), "Etkö tiedä?" "Don't you know?", "Eikö se ole
// totta?" "Isn't it true?", "Eikö sinulla ole aikaa?" "Don't you have time?".
constexpr std::string_view kNegativeQuestions[][2] = {
    {"enk\xF6", "I"}, {"etk\xF6", "you"}, {"eik\xF6", ""}, {"emmek\xF6", "we"}, {"ettek\xF6", "you"}, {"eiv\xE4tk\xF6", "they"},
};
bool NegativeQuestion(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 2 || e.words.empty()) return false;
  const std::string_view* row = nullptr;
  for (const auto& r : kNegativeQuestions) {
    if (src.words[0] == r[0]) row = r;
  }
  if (row == nullptr) return false;
  std::string subject(row[1]);
  const std::string owner = AdessiveSubject(src.At(1));
  // The verb of the question: "ole", "ollut", a participle or the stem.
  std::size_t v = 1;
  if (!owner.empty() || (subject.empty() && src.words.size() > 2)) v = 2;
  const std::string& verb = src.At(v);
  const bool be = verb == "ole"sv && owner.empty();
  const bool was = (verb == "ollut"sv || verb == "olleet"sv) && owner.empty();
  const bool past = IsParticiple(verb) || verb == "ollut"sv || verb == "olleet"sv;
  // The English after the chain's auxiliaries and its subject.
  std::size_t k = 0;
  auto skip = [&] {
    while (k < e.words.size() && LowerIn(e.words[k], WORDS("do", "does", "did", "is", "are", "am", "was", "were", "not", "have", "has", "had", "be"))) ++k;
  };
  skip();
  if (k < e.words.size() && (IsPronoun(e.words[k]) || LowerIn(e.words[k], WORDS("you", "the")))) {
    if (subject.empty() && owner.empty()) subject = LowerIs(e.words[k], "the") && src.Is(1, WORDS("se")) ? "it" : e.words[k];
    ++k;
    skip();
  }
  if (!owner.empty()) subject = owner;
  if (subject.empty() && src.Is(1, WORDS("se"))) subject = "it";
  if (subject.empty()) return false;
  if (subject != "I"sv) subject = SmallFirst(subject);
  const bool third = !(subject == "I"sv || Plural(subject));
  std::string aux;
  if (be || was) {
    aux = BeFor(subject, was) + "n't";
    if (aux == "amn't"sv) aux = "aren't";
  } else {
    aux = past ? "didn't" : (third ? "doesn't" : "don't");
  }
  Words out{aux, subject};
  if (!owner.empty()) out.push_back("have");
  out.insert(out.end(), e.words.begin() + static_cast<long>(k), e.words.end());
  e.words = out;
  return true;
}

// ---- N: possession denied ----
// "Minulla ei ole kynää." gives "I don't have pen." (the chain wrote "Me
// hasn't pen."): the adessive pronoun is the subject.
bool PossessionDenied(const Source& src, English& e) {
  const std::string owner = AdessiveSubject(src.At(0));
  if (owner.empty() || !src.Is(1, WORDS("ei")) || !src.Is(2, WORDS("ole", "ollut")) || src.end == "?"sv) return false;
  // (The perfect is the chain's already: "Minulla ei ole ollut aikaa." --
  // "I have not had time".)
  if (src.Is(2, WORDS("ole")) && src.Is(3, WORDS("ollut"))) return false;
  std::size_t k = 0;
  while (k < e.words.size() && !LowerIn(e.words[k], WORDS("hasn't", "haven't", "have", "has", "hadn't", "had"))) ++k;
  if (k >= e.words.size() || k > 4) return false;
  const bool third = !(owner == "I"sv || Plural(owner));
  // "ei ole en\xE4\xE4", which the chain wrote "no longer have", keeps its
  // words: "Meill\xE4 ei ole en\xE4\xE4 maitoa." gives "We no longer have
  // milk", "H\xE4nell\xE4 ei ole en\xE4\xE4 autoa." "He no longer has a car"
  // (the rewrite below dropped them: "We do not have milk").
  for (std::size_t i = 0; i < k; ++i) {
    if (!LowerIs(e.words[i], "longer")) continue;
    Words out{owner, "no", "longer", src.At(2) == "ollut"sv ? "had" : (third ? "has" : "have")};
    out.insert(out.end(), e.words.begin() + static_cast<long>(k) + 1, e.words.end());
    ArticleBeforeThing(out, 4);
    e.words = out;
    return true;
  }
  Words out{owner, src.At(2) == "ollut"sv ? "did" : (third ? "does" : "do"), "not", "have"};
  out.insert(out.end(), e.words.begin() + static_cast<long>(k) + 1, e.words.end());
  ArticleBeforeThing(out, 4);
  e.words = out;
  return true;
}

// ---- K: the comma before "that" ----
// "Tiedän, että olet väsynyt." gives "I know that you are tired.": English
// writes no comma before "that", the user's own commas elsewhere stay.
// The same before "when" and "if" after the main clause: "Olin jo syönyt,
// kun hän tuli." gives "I had already eaten when he came."
// And before the question word of an indirect question: "En tiedä, missä
// hän asuu." gives "I do not know where he lives." And before "because"
// and "until": "Tyttö itki, koska hän kaatui." gives "The girl cried
// because she fell."
constexpr std::string_view kNoCommaBefore[][2] = {
    {"ett\xE4", "that"},   {"kun", "when"},    {"jos", "if"},    {"mit\xE4", "what"}, {"mik\xE4", "what"},
    {"miss\xE4", "where"}, {"mihin", "where"}, {"miksi", "why"}, {"miten", "how"},  {"milloin", "when"},
    {"kuka", "who"},       {"koska", "because"}, {"kunnes", "until"}, {"paljonko", "how"}, {"mist\xE4", "where"},
    {"ennen", "before"},    {"minne", "where"},
    {"mist\xE4", "from"},
    // "kuinka paljon", "kuinka kauan": "how much", "how long".
    {"kuinka", "how"},
    // "mihin aikaan": "what time" ("Tied\xE4tk\xF6, mihin aikaan kauppa aukeaa?").
    {"mihin", "what"},
};
bool ThatWithoutComma(const Source& src, English& e) {
  bool changed = false;
  // (A sentence typed without a comma has none of them.)
  bool any_comma = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) any_comma = any_comma || src.marks[i] == ","sv;
  if (!any_comma) return false;
  for (const auto& row : kNoCommaBefore) {
    bool comma_before = false;
    for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
      if (src.marks[i] == ","sv && src.words[i + 1] == row[0]) comma_before = true;
    }
    if (!comma_before) continue;
    for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
      std::string& w = e.words[j];
      // (Not in a list of question words: "What, where, when?")
      if (w.size() > 1 && w.back() == ',' && Lower(e.words[j + 1]) == row[1] &&
          !LowerIn(w.substr(0, w.size() - 1), WORDS("what", "where", "when", "why", "how", "who"))) {
        w.pop_back();
        changed = true;
      }
    }
  }
  return changed;
}

// ---- NX: "the next" ----
// "Seuraava" before its noun is the next one: "Seuraava bussi l\xE4htee
// kymmenen minuutin kuluttua." gives "The next bus leaves in ten minutes",
// "H\xE4n tuli seuraavana p\xE4iv\xE4n\xE4." "He came the next day" (was "Next
// bus", "next day"). "Ensi viikolla" keeps "next week", and "next to" is
// the postposition.
bool TheNext(const Source& src, English& e) {
  bool seuraava = false;
  for (std::size_t i = 0; i < src.words.size() && !seuraava; ++i) seuraava = src.At(i).starts_with("seuraav");
  if (!seuraava) return false;
  bool changed = false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    const std::string& w = e.words[j];
    if (w != "next"sv && w != "Next"sv) continue;
    const std::string after = Lower(e.words[j + 1]);
    if (after.empty() || !cp1252::IsWordByte(static_cast<unsigned char>(after.back())) ||
        In(after, WORDS("to", "i", "you", "we", "he", "she", "it", "they", "week", "month", "year", "summer", "winter", "spring", "autumn", "weekend", "monday",
                        "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "time"))) {
      continue;
    }
    if (j > 0 && LowerIn(e.words[j - 1], WORDS("the", "a", "my", "your", "his", "her", "our", "their", "its", "this",
                                              "that", "every", "each")))
      continue;
    const bool capital = w == "Next"sv;
    e.words[j] = "next";
    e.words.insert(e.words.begin() + static_cast<long>(j), capital ? "The" : "the");
    ++j;
    changed = true;
  }
  return changed;
}

std::string SFormOf(const std::string& base);
// ---- OY: "one of" and a plural ----
// "Yksi" and a plural elative before a verb of the third person singular:
// the English verb agrees with "one", not with the plural before it: "Yksi
// veljist\xE4ni asuu Ruotsissa." gives "One of my brothers lives in Sweden"
// (was "live"), "Yksi oppilaista tulee my\xF6h\xE4ss\xE4." "One of the pupils
// comes late".
bool OneOfAgrees(const Source& src, English& e) {
  if (src.words.size() < 4 || !src.Is(0, WORDS("yksi")) || e.words.size() < 5) return false;
  const std::string& of = src.At(1);
  if (!(EndsIn(of, "ista") || EndsIn(of, "ist\xE4") || EndsIn(of, "istani") || EndsIn(of, "ist\xE4ni") ||
        EndsIn(of, "istasi") || EndsIn(of, "ist\xE4si") || EndsIn(of, "istamme") || EndsIn(of, "ist\xE4mme") ||
        EndsIn(of, "istaan") || EndsIn(of, "ist\xE4\xE4n") || EndsIn(of, "jista") || EndsIn(of, "jist\xE4"))) {
    return false;
  }
  const verb_forms::Reading* reading = src.ReadingAt(2);
  if (reading == nullptr || reading->kind != verb_forms::Kind::kPresentThird) return false;
  if (Lower(e.words[0]) != "one"sv || e.words[1] != "of"sv) return false;
  std::size_t j = 2;
  if (LowerIn(e.words[j], WORDS("the", "my", "your", "his", "her", "our", "their"))) ++j;
  // The plural, then the verb (an adverb of frequency may stand between).
  std::size_t v = j + 1;
  if (v < e.words.size() && LowerIn(e.words[v], WORDS("often", "always", "never", "usually", "sometimes", "also", "still")))
    ++v;
  if (v >= e.words.size()) return false;
  std::string& verb = e.words[v];
  if (verb.empty() || verb != Lower(verb) || !cp1252::IsWordByte(static_cast<unsigned char>(verb.back()))) return false;
  if (verb == "are"sv) {
    verb = "is";
    return true;
  }
  if (EndsIn(verb, "s") || EndsIn(verb, "ed") ||
      LowerIn(verb, WORDS("can", "must", "will", "would", "should", "could", "may", "not", "to", "and", "is", "was")))
    return false;
  verb = SFormOf(verb);
  return true;
}

bool BareNounWord(const std::string& w);
// ---- K2: the conditional after "jos" ----
// English says the past in an "if" clause where Finnish says the
// conditional: "Olisin tullut, jos olisin tiennyt." gives "... if I had
// known", not "if I would have known"; "Jos sataisi, jäisin kotiin." gives
// "If it rained, I would stay home."
std::string PastOf(const std::string& base);
bool IfClausePast(const Source& src, English& e) {
  bool jos = false;
  bool rain = false;
  std::string person;  // the subject the verb after "jos" names by its ending
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    if (src.words[i] == "jos"sv && !jos) person = VerbPerson(src.At(i + 1));
    jos = jos || src.words[i] == "jos"sv;
    rain = rain || src.words[i] == "sataisi"sv;
  }
  if (!jos) return false;
  bool changed = false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "if")) continue;
    std::size_t k = j + 1;
    // "Jos sataisi" had no subject: the weather's "it"; "jos olisin" the
    // person of its ending.
    if ((rain || !person.empty()) && LowerIs(e.words[k], "would")) {
      e.words.insert(e.words.begin() + static_cast<long>(k), rain ? "it" : person);
      changed = true;
    }
    // K2b: so after a noun subject with its determiner: "..., jos hotelli ei
    //      olisi ollut niin kallis." gives "if the hotel had not been so
    //      expensive" (was "if the hotel would not have been").
    if (k + 2 < e.words.size() && LowerIn(e.words[k], WORDS("the", "my", "your", "his", "her", "our", "their", "this", "that")) &&
        BareNounWord(e.words[k + 1]) && LowerIs(e.words[k + 2], "would")) {
      ++k;
    } else if (!LowerIn(e.words[k], WORDS("i", "you", "he", "she", "it", "we", "they"))) {
      continue;
    }
    if (k + 2 >= e.words.size() || !LowerIs(e.words[k + 1], "would")) continue;
    // K2a: so the denied conditional: "Jos hän ei olisi soittanut, ..."
    //      gives "If he had not called" (was "If he would not have
    //      called"); "jos et tulisi" "if you did not come".
    if (LowerIs(e.words[k + 2], "not") && k + 3 < e.words.size()) {
      std::string next = Lower(e.words[k + 3]);
      if (!next.empty() && next.back() == ',') next.pop_back();
      bool next_past = false;
      const std::string next_base = next.empty() ? std::string() : BaseOf(next, next_past);
      if (next == "have"sv || next == "be"sv) {
        e.words[k + 1] = next == "have"sv ? "had" : "were";
        e.words.erase(e.words.begin() + static_cast<long>(k) + 3);
      } else if (next_base == next && !next_past && !IsModal(next) &&
                 cp1252::IsWordByte(static_cast<unsigned char>(next.back()))) {
        e.words[k + 1] = "did";
      } else {
        continue;
      }
      changed = true;
      continue;
    }
    std::string verb = e.words[k + 2];
    std::string comma;
    if (!verb.empty() && verb.back() == ',') {
      comma = ",";
      verb.pop_back();
    }
    bool was_past = false;
    const std::string base = Lower(verb).empty() ? std::string() : BaseOf(Lower(verb), was_past);
    if (base.empty() || was_past || !cp1252::IsWordByte(static_cast<unsigned char>(base.back())) ||
        In(base, WORDS("not", "never", "like", "rather")) || IsModal(base)) {
      continue;
    }
    const std::string past = base == "have"sv ? "had" : base == "be"sv ? "were" : PastOf(base);
    e.words[k + 2] = past + comma;
    e.words.erase(e.words.begin() + static_cast<long>(k) + 1);
    changed = true;
  }
  return changed;
}

// ---- T: the impersonal modal ----
// "Täällä ei saa juosta." gives "You may not run here." (the chain wrote
// "Here to must not run."); "Kotona voi levätä." "You can rest at home.":
// a modal in the third person with no subject, after a word of place, says
// what anyone may or must do there. English says it of "you", the place
// last.
struct ImpersonalModal {
  std::string_view finnish;
  std::string_view english;  // "" where the plain form is not this
  std::string_view negated;  // after "ei"; "" where that is not this
};
constexpr ImpersonalModal kImpersonalModals[] = {
    {"saa", "may", "may not"},
    {"voi", "can", "cannot"},
    {"pit\xE4\xE4", "must", "must not"},
    {"t\xE4ytyy", "must", ""},
    {"tarvitse", "", "don't have to"},
};
// The English the chain wrote for such a modal, after the place's English.
bool ModalEnglish(const std::string& w) {
  return LowerIn(w, WORDS("must", "can", "cannot", "may", "might", "get", "gets", "need", "needs"));
}
// Words of place that stand before such a modal ("täällä", "kotona"); an
// inessive ("kirjastossa") is one too.
bool PlaceWord(const std::string& w) {
  return In(w, WORDS("t\xE4\xE4ll\xE4", "siell\xE4", "tuolla", "kotona", "ulkona", "sis\xE4ll\xE4", "t\xE4ss\xE4")) ||
         (w.size() > 5 && (EndsIn(w, "ssa") || EndsIn(w, "ss\xE4")));
}
// After "olla", the words a person is ("Kirjastossa pitää olla hiljaa."),
// and their English after "be"; another word is said of a thing ("Täällä voi
// olla kylmä.": it can be cold here).
constexpr std::string_view kPersonStates[][2] = {{"hiljaa", "quiet"}, {"ajoissa", "on time"}};
// Asked: "Saako täällä uida?" gives "May I swim here?" (the chain wrote
// "Can here to swim?"), "Voiko täällä maksaa kortilla?" "Can you pay by
// card here?".
constexpr std::string_view kImpersonalQuestions[][2] = {{"saako", "may I"}, {"voiko", "can you"}};
// T2t: where the place is a noun the chain wrote its English whole, the
//      verb after it and no "to": "Saako t\xE4ss\xE4 kahvilassa maksaa
//      k\xE4teisell\xE4?" gives "May I pay in cash in this caf\xE9?" (was "Can in
//      this caf\xE9 pay in cash?"), "Voiko kaupassa maksaa kortilla?" "Can you
//      pay by card in the shop?" (was "Does in the shop pay"). The place is
//      its preposition, "the" where no "t\xE4ss\xE4" stands, and a word for each
//      Finnish word of it.
bool PlaceBeforeVerbAsked(const Source& src, English& e, std::string_view asked, std::size_t places) {
  if (e.words.size() < 4 || !LowerIn(e.words[0], WORDS("can", "may", "does", "do", "is")) ||
      !In(e.words[1], WORDS("in", "at", "on"))) {
    return false;
  }
  for (std::size_t k = 1; k <= places; ++k) {
    if (!EndsIn(src.words[k], "ssa") && !EndsIn(src.words[k], "ss\xE4")) return false;
  }
  const bool demonstrative = src.Is(1, WORDS("t\xE4ss\xE4", "tuossa", "siin\xE4"));
  std::size_t verb = 2;
  if (!demonstrative && In(e.words[2], WORDS("the", "a", "an"))) ++verb;
  if (demonstrative && !In(e.words[2], WORDS("this", "that"))) return false;
  verb += places;
  if (verb >= e.words.size()) return false;
  for (std::size_t k = 2; k < verb; ++k) {
    if (EndsIn(e.words[k], "ing") || e.words[k] != Lower(e.words[k]) ||
        !cp1252::IsWordByte(static_cast<unsigned char>(e.words[k].back())))
      return false;
  }
  std::string bare;
  std::string mark;
  if (!PlainVerbOf(e.words[verb], bare, mark) || IsAuxiliary(bare) || In(bare, WORDS("the", "a", "an", "to", "not"))) return false;
  bool past = false;
  if (BaseOf(bare, past) != bare || past) return false;
  Words out;
  for (std::size_t from = 0, end; from < asked.size(); from = end + 1) {
    end = asked.find(' ', from);
    if (end == std::string_view::npos) end = asked.size();
    out.emplace_back(asked.substr(from, end - from));
  }
  out[0] = CapitalFirst(out[0]);
  out.insert(out.end(), e.words.begin() + static_cast<long>(verb), e.words.end());
  out.insert(out.end(), e.words.begin() + 1, e.words.begin() + static_cast<long>(verb));
  e.words = std::move(out);
  return true;
}
bool ImpersonalModalQuestion(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 3 || src.words.size() > 6) return false;
  std::string_view asked;
  for (const auto& row : kImpersonalQuestions) {
    if (src.At(0) == row[0]) asked = row[1];
  }
  if (asked.empty()) return false;
  std::size_t i = 1;
  while (i < src.words.size() && i < 3 && PlaceWord(src.words[i])) ++i;
  const std::string& infinitive = src.At(i);
  if (i == 1 || infinitive == "olla"sv || !(EndsIn(infinitive, "a") || EndsIn(infinitive, "\xE4"))) return false;
  // The English: the modal, the place, "to", the rest.
  std::size_t to = 1;
  while (to < e.words.size() && !LowerIs(e.words[to], "to")) ++to;
  if (to >= e.words.size()) return PlaceBeforeVerbAsked(src, e, asked, i - 1);
  if (to < 2 || to > 4 || to + 1 >= e.words.size()) return false;
  Words out;
  for (std::size_t from = 0, end; from < asked.size(); from = end + 1) {
    end = asked.find(' ', from);
    if (end == std::string_view::npos) end = asked.size();
    out.emplace_back(asked.substr(from, end - from));
  }
  out.insert(out.end(), e.words.begin() + static_cast<long>(to) + 1, e.words.end());
  for (std::size_t k = 1; k < to; ++k) out.push_back(k == 1 ? SmallFirst(e.words[k]) : e.words[k]);
  e.words = std::move(out);
  return true;
}

// A season or a part of the day in the adessive or the essive.
bool SeasonOrPartOfDay(const std::string& w) {
  return In(w, WORDS("kes\xE4ll\xE4", "talvella", "syksyll\xE4", "kev\xE4\xE4ll\xE4", "aamulla", "illalla", "p\xE4iv\xE4ll\xE4",
                  "y\xF6ll\xE4", "iltaisin", "aamuisin", "viikonloppuna", "viikonloppuisin"));
}
bool ImpersonalModalClause(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 3 || src.words.size() > 7) return false;
  for (const std::string& mark : src.marks) {
    if (!mark.empty()) return false;
  }
  // The place words, "ei", the modal, the infinitive.
  std::size_t i = 0;
  // T1: so after a season or a part of the day: "Kes\xE4ll\xE4 voi uida
  //     j\xE4rvess\xE4." gives "You can swim in the lake in summer" (was "In
  //     summer can swim"); not the weather ("Illalla voi sataa.").
  bool time = false;
  while (i < src.words.size() && i < 2 && (PlaceWord(src.words[i]) || SeasonOrPartOfDay(src.words[i]))) {
    time = time || SeasonOrPartOfDay(src.words[i]);
    ++i;
  }
  if (i == 0) return false;
  if (time && In(src.At(i + 1), WORDS("sataa", "tuulla", "pakastaa", "sadella", "ukkostaa"))) return false;
  const bool negated = src.Is(i, WORDS("ei"));
  if (negated) ++i;
  const ImpersonalModal* modal = nullptr;
  for (const ImpersonalModal& row : kImpersonalModals) {
    if (src.At(i) == row.finnish) modal = &row;
  }
  if (modal == nullptr) return false;
  const std::string_view english = negated ? modal->negated : modal->english;
  const std::string& infinitive = src.At(i + 1);
  if (english.empty() || !(EndsIn(infinitive, "a") || EndsIn(infinitive, "\xE4"))) return false;
  std::string_view state;
  if (infinitive == "olla"sv) {
    for (const auto& row : kPersonStates) {
      if (src.At(i + 2) == row[0]) state = row[1];
    }
    if (state.empty() || src.words.size() != i + 3) return false;
  }
  // The English: the place, the modal ("to must not", "to get to"), the rest.
  std::size_t m = 1;
  while (m < e.words.size() && !ModalEnglish(e.words[m])) ++m;
  if (m + 1 >= e.words.size() || m > 4) return false;
  std::size_t place_end = m;
  while (place_end > 0 && LowerIn(e.words[place_end - 1], WORDS("to", "does", "not"))) --place_end;
  if (place_end == 0) return false;
  std::size_t rest = m + 1;
  if (rest < e.words.size() && LowerIs(e.words[rest], "not")) ++rest;
  const bool to = rest < e.words.size() && LowerIs(e.words[rest], "to");
  if (to) ++rest;
  if (rest >= e.words.size()) return false;
  // The word after the modal is an infinitive: a common verb's, or one the
  // chain wrote with "to"; "Kaupassa saa maitoa." is no leave but milk got.
  if (!to && !verb_forms::IsCommonVerb(infinitive) && !LowerIn(e.words[m], WORDS("can", "cannot", "must", "may"))) return false;
  Words out{"you"};
  for (std::size_t from = 0, to; from < english.size(); from = to + 1) {
    to = english.find(' ', from);
    if (to == std::string_view::npos) to = english.size();
    out.emplace_back(english.substr(from, to - from));
  }
  for (std::size_t k = rest; k < e.words.size(); ++k) out.push_back(e.words[k]);
  if (!state.empty() && out.size() >= 2 && LowerIs(out[out.size() - 2], "be")) out.back() = std::string(state);
  for (std::size_t k = 0; k < place_end; ++k) out.push_back(k == 0 ? SmallFirst(e.words[k]) : e.words[k]);
  e.words = std::move(out);
  return true;
}

// ---- U: "saada" and an infinitive ----
// "Saat mennä." gives "You may go." (the chain wrote "You get to go."), "Et
// saa mennä." "You may not go.", "Saanko tulla?" "May I come?": in the
// present "saada" with an infinitive gives leave. The past stays "got to".
bool PresentOfSaada(const std::string& w) {
  if (!w.starts_with("saa")) return false;  // (every form does)
  return In(w, WORDS("saan", "saat", "saa", "saamme", "saatte", "saavat", "saanko", "saatko", "saako", "saammeko",
                "saatteko", "saavatko"));
}
bool PermissionClause(const Source& src, English& e) {
  bool saada = false;
  bool before_infinitive = false;  // "Hän saa tulla.": the chain wrote "gets come"
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    if (!PresentOfSaada(src.words[i])) continue;
    saada = true;
    before_infinitive = before_infinitive || verb_forms::IsCommonVerb(src.At(i + 1));
  }
  if (!saada) return false;
  // "Saako hän tulla?" gives "May he come?" (the chain wrote "Can him to
  // come?").
  static constexpr std::string_view kAskedPersons[][2] = {{"h\xE4n", "he"}, {"he", "they"}, {"se", "it"}};
  if (src.end == "?"sv && src.Is(0, WORDS("saako", "saavatko")) && src.words.size() >= 3 &&
      verb_forms::IsCommonVerb(src.At(2))) {
    for (const auto& row : kAskedPersons) {
      if (src.At(1) != row[0]) continue;
      for (std::size_t to = 1; to + 1 < e.words.size() && to < 4; ++to) {
        if (!LowerIs(e.words[to], "to")) continue;
        Words out{"may", std::string(row[1])};
        out.insert(out.end(), e.words.begin() + static_cast<long>(to) + 1, e.words.end());
        e.words = std::move(out);
        return true;
      }
    }
  }
  bool changed = false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("get", "gets"))) continue;
    if (!LowerIs(e.words[j + 1], "to")) {
      // "He gets come": "He may come".
      if (before_infinitive && j > 0 && src.end != "?"sv && cp1252::IsWordByte(static_cast<unsigned char>(e.words[j].back()))) {
        bool past = false;
        const std::string next = Lower(e.words[j + 1]);
        if (!next.empty() && BaseOf(next, past) == next && !In(next, WORDS("a", "an", "the", "it", "them", "him", "her", "me", "us", "you"))) {
          e.words[j] = "may";
          changed = true;
        }
      }
      continue;
    }
    if (j + 2 >= e.words.size()) continue;
    const bool first = j == 0 || (j == 1 && LowerIn(e.words[0], WORDS("do", "does")));
    if (j >= 2 && LowerIn(e.words[j - 2], WORDS("do", "does")) && LowerIs(e.words[j - 1], "not")) {
      // "You do not get to go": "You may not go".
      e.words[j - 2] = "may";
      e.words.erase(e.words.begin() + static_cast<long>(j), e.words.begin() + static_cast<long>(j) + 2);
    } else if (j >= 2 && LowerIn(e.words[j - 2], WORDS("do", "does")) && src.end == "?"sv) {
      // "Do I get to come?": "May I come?".
      e.words[j - 2] = "may";
      e.words.erase(e.words.begin() + static_cast<long>(j), e.words.begin() + static_cast<long>(j) + 2);
    } else if (!first) {
      e.words[j] = "may";
      e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
    } else {
      continue;
    }
    changed = true;
  }
  return changed;
}

// ---- V: the second infinitive ----
// "Lukiessani kuuntelen musiikkia." gives "While reading, I listen to
// music." (the chain wrote "When I am reading I listen to music."); "Hän
// hymyili puhuessaan." "He smiled while speaking."; where the main verb
// names another person, the possessor stays the subject: "Nukkuessasi
// soitin." "While you were sleeping, I called."
bool SecondInfinitiveClause(const Source& src, English& e) {
  const verb_forms::SecondInfinitive* second = nullptr;
  std::size_t at = 0;
  for (std::size_t i = 0; i < src.words.size() && second == nullptr; ++i) {
    if (src.words[i].size() > 8 && src.words[i].find("ess") != std::string::npos) {
      second = verb_forms::SecondInfinitiveOf(src.words[i]);
      at = i;
    }
  }
  if (second == nullptr) return false;
  // The main verb: its person and its tense.
  const verb_forms::Reading* main = nullptr;
  for (std::size_t i = 0; i < src.words.size() && main == nullptr; ++i) {
    if (i != at) main = src.ReadingAt(i);
  }
  if (main == nullptr) return false;
  std::string person = main->subject;
  if (person.ends_with(" would")) person.resize(person.size() - 6);
  const std::string possessor = second->possessor;
  const bool past = main->kind == verb_forms::Kind::kPastPerson || main->kind == verb_forms::Kind::kPastThird ||
                    main->kind == verb_forms::Kind::kPastPlural;
  // The third person's possessor is the main clause's subject only in the
  // third person.
  if (possessor.empty() && !person.empty()) return false;
  for (std::size_t k = 0; k + 1 < e.words.size(); ++k) {
    if (!LowerIs(e.words[k], "when")) continue;
    std::size_t ing = k + 1;
    if (!possessor.empty()) {
      if (k + 3 >= e.words.size() || Lower(e.words[k + 1]) != (possessor == "i"sv ? "i" : possessor) ||
          !LowerIn(e.words[k + 2], WORDS("am", "are"))) {
        continue;
      }
      ing = k + 3;
    }
    if (!EndsIn(e.words[ing], "ing")) continue;
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(k));
    out.emplace_back("while");
    if (possessor != person) {
      out.push_back(possessor == "i"sv ? "I" : possessor);
      out.emplace_back(past ? (possessor == "i"sv ? "was" : "were") : (possessor == "i"sv ? "am" : "are"));
    }
    out.insert(out.end(), e.words.begin() + static_cast<long>(ing), e.words.end());
    // Opening the sentence, the phrase ends with a comma before the main
    // clause's subject.
    if (k == 0) {
      for (std::size_t m = out.size() - (e.words.size() - ing) + 1; m < out.size(); ++m) {
        if (!In(out[m], WORDS("I", "you", "he", "she", "it", "we", "they"))) continue;
        if (!out[m - 1].empty() && cp1252::IsWordByte(static_cast<unsigned char>(out[m - 1].back()))) out[m - 1] += ",";
        break;
      }
    }
    e.words = std::move(out);
    return true;
  }
  return false;
}

// ---- W: "osata" and an infinitive ----
// "Hän osaa uida." gives "He can swim." (the chain wrote "He knows how to
// swim."); "Osasin ajaa." "I could drive."; "Hän ei osaa uida." "He cannot
// swim.". Before a noun "osata" stays "know" ("Hän osaa englantia.").
bool CanForKnowHow(const Source& src, English& e) {
  bool osata = false;
  for (const std::string& w : src.words) osata = osata || (w.size() > 3 && w.compare(0, 3, "osa") == 0);
  if (!osata) return false;
  // W1: "Osaako veljesi ajaa autoa?" gives "Can your brother drive a car?"
  //     (the chain wrote "Does your brother know how drive"), "Osaako
  //     tyttäresi jo lukea?" "Can your daughter already read?": the
  //     question's auxiliary before a noun subject becomes "can".
  //     (Before a noun it stays "know": "Osaako hän ranskaa?".)
  bool infinitive = false;
  for (std::size_t i = 2; i < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    infinitive = infinitive || ((EndsIn(w, "a") || EndsIn(w, "\xE4")) && lexicon::FormHasClass(w, '3'));
  }
  if (infinitive && src.end == "?"sv && src.words[0].size() > 5 && src.words[0].compare(0, 3, "osa") == 0 &&
      (EndsIn(src.words[0], "ko") || EndsIn(src.words[0], "k\xF6")) && e.words.size() > 4 && In(e.words[0], WORDS("Does", "Did", "Do"))) {
    for (std::size_t j = 2; j + 2 < e.words.size() && j < 6; ++j) {
      if (!LowerIs(e.words[j], "know") || !LowerIs(e.words[j + 1], "how")) continue;
      e.words[0] = e.words[0] == "Did"sv ? "Could" : "Can";
      e.words.erase(e.words.begin() + static_cast<long>(j), e.words.begin() + static_cast<long>(j) + 2);
      for (std::size_t t = j; t < e.words.size() && t < j + 2; ++t) {
        if (LowerIs(e.words[t], "to")) {
          e.words.erase(e.words.begin() + static_cast<long>(t));
          break;
        }
      }
      // ("Can Pekka drive?": the verb in its base form.)
      for (std::size_t t = j; t < e.words.size() && t < j + 2; ++t) {
        bool past = false;
        const std::string base = BaseOf(e.words[t], past);
        if (!past && base != e.words[t] && e.words[t] == Lower(e.words[t]) && EndsIn(e.words[t], "s")) {
          e.words[t] = base;
          break;
        }
      }
      return true;
    }
  }
  bool changed = false;
  // W3: an adverb the chain put between "how" and "to": "Poikani osaa jo
  //     lukea." gives "My son can already read" (was "knows how already to
  //     read").
  for (std::size_t j = 0; j + 4 < e.words.size(); ++j) {
    const std::string verb = Lower(e.words[j]);
    if (!In(verb, WORDS("know", "knows", "knew")) || !LowerIs(e.words[j + 1], "how") ||
        !LowerIn(e.words[j + 2], WORDS("already", "still", "also", "even", "now")) || !LowerIs(e.words[j + 3], "to"))
      continue;
    if (j >= 2 && LowerIn(e.words[j - 2], WORDS("do", "does", "did"))) continue;
    e.words[j] = verb == "knew"sv ? "could" : "can";
    e.words.erase(e.words.begin() + static_cast<long>(j) + 3);
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
    changed = true;
  }
  for (std::size_t j = 0; j + 3 < e.words.size(); ++j) {
    const std::string verb = Lower(e.words[j]);
    if (!In(verb, WORDS("know", "knows", "knew")) || !LowerIs(e.words[j + 1], "how") || !LowerIs(e.words[j + 2], "to")) continue;
    const bool negated = j >= 2 && LowerIn(e.words[j - 2], WORDS("do", "does", "did")) && LowerIs(e.words[j - 1], "not");
    const bool asked = !negated && j >= 2 && LowerIn(e.words[j - 2], WORDS("do", "does", "did")) && src.end == "?"sv;
    const bool past = verb == "knew"sv || ((negated || asked) && LowerIs(e.words[j - 2], "did"));
    const std::string can = past ? "could" : "can";
    if (negated || asked) {
      // "He does not know how to swim": "He cannot swim"; "Do you know how
      // to swim?": "Can you swim?".
      e.words[j - 2] = negated ? (past ? "could not" : "cannot") : can;
      if (negated) e.words.erase(e.words.begin() + static_cast<long>(j) - 1);
      const std::size_t at = negated ? j - 1 : j;
      e.words.erase(e.words.begin() + static_cast<long>(at), e.words.begin() + static_cast<long>(at) + 3);
    } else {
      e.words[j] = can;
      e.words.erase(e.words.begin() + static_cast<long>(j) + 1, e.words.begin() + static_cast<long>(j) + 3);
    }
    changed = true;
  }
  // W2: "know how" with nothing after it knows a thing: "Kuinka monta kielt\xE4
  //     osaat?" gives "How many languages do you know?" (was "do you know
  //     how?").
  const std::size_t n = e.words.size();
  if (n >= 3 && LowerIn(e.words[n - 2], WORDS("know", "knows", "knew")) && LowerIs(e.words[n - 1], "how")) {
    e.words.pop_back();
    changed = true;
  }
  return changed;
}

// ---- X: the imperative of the third person ----
// "Menköön hän kotiin." gives "Let him go home." (the chain wrote "Let go
// him home."), "Tulkoot he huomenna." "Let them come tomorrow.":
// the subject pronoun stands before the verb, as an object.
bool LetThirdPerson(const Source& src, English& e) {
  if (src.words.size() < 2 || e.words.size() < 3 || !LowerIs(e.words[0], "let")) return false;
  const verb_forms::Reading* reading = src.ReadingAt(0);
  if (reading == nullptr || reading->kind != verb_forms::Kind::kImperativeThird) return false;
  static constexpr std::string_view kObjects[][2] = {
      {"he", "him"}, {"him", "him"}, {"she", "her"}, {"her", "her"}, {"they", "them"}, {"them", "them"}, {"it", "it"}};
  for (const auto& row : kObjects) {
    std::string pronoun = e.words[2];
    std::string mark;
    if (!pronoun.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(pronoun.back()))) {
      mark = pronoun.substr(pronoun.size() - 1);
      pronoun.pop_back();
    }
    if (Lower(pronoun) != row[0]) continue;
    e.words[2] = e.words[1] + mark;
    e.words[1] = std::string(row[1]);
    return true;
  }
  // A noun with its article: "Tulkoon poika sisään." -- "Let the boy come in."
  if (e.words.size() >= 4 && LowerIn(e.words[2], WORDS("the", "a", "an")) && src.words.size() >= 2 &&
      cp1252::IsWordByte(static_cast<unsigned char>(e.words[3].back()))) {
    const std::string verb = e.words[1];
    e.words[1] = e.words[2];
    e.words[2] = e.words[3];
    e.words[3] = verb;
    return true;
  }
  return false;
}

// ---- Y: possession in the conditional ----
// "Jos minulla olisi rahaa, ostaisin auton." gives "If I had money, I would
// buy a car." (the chain wrote "If on me would be money"); "Minulla olisi
// aikaa." "I would have time."; "Olisiko sinulla aikaa?" "Would you have
// time?".
bool ConditionalPossession(const Source& src, English& e) {
  // "Olisiko sinulla aikaa?" gives "Would you have time?".
  if (src.end == "?"sv && src.Is(0, WORDS("olisiko")) && src.words.size() > 2) {
    const std::string asked = AdessiveSubject(src.At(1));
    if (asked.empty()) return false;
    // The chain wrote the owner as the subject or the object ("on him").
    static constexpr std::string_view kObjects[][2] = {
        {"i", "me"}, {"he", "him"}, {"she", "her"}, {"we", "us"}, {"they", "them"}, {"you", "you"}};
    std::string object = Lower(asked);
    for (const auto& row : kObjects) {
      if (object == row[0]) object = std::string(row[1]);
    }
    for (std::size_t j = 1; j + 1 < e.words.size() && j < 5; ++j) {
      if (Lower(e.words[j]) != Lower(asked) && Lower(e.words[j]) != object) continue;
      Words out{"would", asked, "have"};
      out.insert(out.end(), e.words.begin() + static_cast<long>(j) + 1, e.words.end());
      ArticleBeforeThing(out, 3);
      e.words = std::move(out);
      return true;
    }
    return false;
  }
  std::size_t at = 0;
  std::string owner;
  for (std::size_t i = 0; i + 1 < src.words.size() && owner.empty(); ++i) {
    if (src.words[i + 1] == "olisi"sv && src.marks[i].empty()) {
      owner = AdessiveSubject(src.words[i]);
      at = i;
    }
  }
  if (owner.empty() || src.end == "?"sv) return false;
  const bool jos = at > 0 && src.words[at - 1] == "jos"sv;
  if (at > (jos ? 1u : 0u)) return false;  // the owner opens the sentence or the "jos" clause
  // The English clause: after "if" or from the start, up to "would be" or
  // "were"/"was", which the owner and "had" replace.
  std::size_t start = 0;
  if (jos) {
    if (e.words.empty() || !LowerIs(e.words[0], "if")) return false;
    start = 1;
  }
  for (std::size_t j = start; j < e.words.size() && j < start + 4; ++j) {
    const std::string w = Lower(e.words[j]);
    if (!cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) return false;
    const bool would_be = w == "be"sv && j > start && LowerIs(e.words[j - 1], "would");
    if (!would_be && !In(w, WORDS("were", "was"))) continue;
    if (j + 1 >= e.words.size()) return false;
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(start));
    out.push_back(owner);
    if (jos) {
      out.emplace_back("had");
    } else {
      out.emplace_back("would");
      out.emplace_back("have");
    }
    out.insert(out.end(), e.words.begin() + static_cast<long>(j) + 1, e.words.end());
    e.words = std::move(out);
    return true;
  }
  return false;
}

// The form of "be" for a progressive after `subject` ("I am", "you are",
// "he is"), "" where the subject is no word to agree with.
std::string ProgressiveBe(const std::string& subject, bool third) {
  // (Not a verb's infinitive after a modal or "to": "Meid\xE4n piti odottaa
  // bussia." gave "We had to is waiting for the bus".)
  // (The chain's "had to" may stand as one word.)
  const std::string last = subject.substr(subject.rfind(' ') == std::string::npos ? 0 : subject.rfind(' ') + 1);
  if (IsAuxiliary(last) || LowerIn(last, WORDS("to", "not"))) return "";
  if (subject == "I"sv) return "am";
  if (LowerIn(subject, WORDS("you", "we", "they"))) return "are";
  if (third && !subject.empty() && cp1252::IsWordByte(static_cast<unsigned char>(subject.back()))) return "is";
  return "";
}

// ---- Z: the progressive of an unfinished object ----
// "Kirjoitamme kirjettä." gives "We are writing a letter." (the chain wrote
// "We write letter."), "Luen kirjaa." "I am reading a book.": a verb of
// making or using a thing, in the present, with one countable thing in the
// partitive, tells what is going on. Said of a habit ("Luen kirjaa joka
// ilta.") or of time to come, it stays the simple present.
struct ActivityVerb {
  std::string_view finnish;
  std::string_view base;  // the English verb the chain wrote
  std::string_view ing;
};
constexpr ActivityVerb kActivityVerbs[] = {
    {"kirjoittaa", "write", "writing"}, {"lukea", "read", "reading"},     {"sy\xF6\x64\xE4", "eat", "eating"},
    {"rakentaa", "build", "building"},  {"maalata", "paint", "painting"}, {"korjata", "fix", "fixing"},
    {"korjata", "repair", "repairing"}, {"pest\xE4", "wash", "washing"},   {"siivota", "clean", "cleaning"},
    {"piirt\xE4\xE4", "draw", "drawing"}, {"leipoa", "bake", "baking"}, {"ommella", "sew", "sewing"},
};
constexpr std::string_view kHabitWords[] = {"aina", "usein", "joskus", "yleens\xE4", "tavallisesti", "joka",
                                            "p\xE4ivitt\xE4in", "harvoin", "koskaan", "jokainen"};
bool UnfinishedObject(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 2) return false;
  // Only the sentence's first verb in the present can be under way (the
  // loop below decides at it): where it is none of the activities, or there
  // is none, the words of habit need not be read.
  {
    const verb_forms::Reading* first = nullptr;
    for (std::size_t i = 0; i + 1 < src.words.size() && first == nullptr; ++i) {
      const verb_forms::Reading* reading = src.ReadingAt(i);
      if (reading != nullptr && (reading->kind == verb_forms::Kind::kPresentPerson ||
                                 reading->kind == verb_forms::Kind::kPresentThird)) {
        first = reading;
      }
    }
    if (first == nullptr) return false;
    bool activity = false;
    for (const ActivityVerb& row : kActivityVerbs) activity = activity || first->headword == row.finnish;
    if (!activity) return false;
  }
  for (const std::string& w : src.words) {
    for (std::string_view habit : kHabitWords) {
      if (w == habit) return false;
    }
    if (verb_forms::IsFutureTimeWord(w)) return false;
    // Beside another action ("Syödessäni luen lehteä.", "kun ...") the
    // simple present tells a habit.
    if (w == "kun"sv || (w.size() > 8 && verb_forms::SecondInfinitiveOf(w) != nullptr)) return false;
  }
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    const verb_forms::Reading* reading = src.ReadingAt(i);
    if (reading == nullptr || (reading->kind != verb_forms::Kind::kPresentPerson &&
                               reading->kind != verb_forms::Kind::kPresentThird)) {
      continue;
    }
    // One thing in the partitive: "kirjettä", "kirjaa", not "kirjoja".
    const std::string& object = src.words[i + 1];
    // (Not a denied verb, nor a word that joins clauses: "En sy\xF6, koska
    // olen v\xE4synyt." gave "I do not is eating a because I am tired".)
    if (In(object, WORDS("koska", "kunnes", "mutta", "ett\xE4", "jotta", "vaikka", "sill\xE4", "joten")) ||
        (i > 0 && In(src.words[i - 1], WORDS("en", "et", "ei", "emme", "ette", "eiv\xE4t", "\xE4l\xE4", "\xE4lk\xE4\xE4")))) {
      return false;
    }
    if (object.size() < 4 || !(EndsIn(object, "a") || EndsIn(object, "\xE4")) || EndsIn(object, "ja") ||
        EndsIn(object, "j\xE4") || EndsIn(object, "ita") || EndsIn(object, "it\xE4")) {
      return false;
    }
    // A place or a time in a local case, or in the essive, is no object:
    // "Luen illalla." is "I read in the evening.", "Syömme kotona." "We eat
    // at home." (no partitive ends in -na).
    for (std::string_view local : WORDS("lla", "ll\xE4", "ssa", "ss\xE4", "sta", "st\xE4", "lta", "lt\xE4", "na", "n\xE4")) {
      if (EndsIn(object, local)) return false;
    }
    for (const ActivityVerb& row : kActivityVerbs) {
      if (reading->headword != row.finnish) continue;
      for (std::size_t j = 1; j + 1 < e.words.size() && j < 4; ++j) {
        bool past = false;
        const std::string verb = Lower(e.words[j]);
        // ("read" is its own past: the Finnish says the present.)
        if (verb.empty() || BaseOf(verb, past) != row.base) continue;
        const std::string subject = e.words[j - 1];
        const bool third = reading->kind == verb_forms::Kind::kPresentThird;
        const std::string be = ProgressiveBe(subject, third);
        if (be.empty()) return false;
        const std::string noun = Lower(e.words[j + 1]);
        // A meal is eaten as a habit or at its hour ("Syömme illallista
        // seitsemältä."): "eat dinner".
        if (IsMassNoun(Text(noun)).is_true() || In(noun, WORDS("breakfast", "lunch", "dinner", "supper"))) return false;
        Words out(e.words.begin(), e.words.begin() + static_cast<long>(j));
        out.push_back(be);
        out.emplace_back(row.ing);
        out.insert(out.end(), e.words.begin() + static_cast<long>(j) + 1, e.words.end());
        // "Isä rakentaa taloa.": "a house", not "the house" (but the day's
        // paper is "the paper": "Isä lukee lehteä.").
        if (noun == "the"sv && j + 3 < out.size() && !EndsIn(Lower(out[j + 3]), "s") &&
            !In(Lower(out[j + 3]), WORDS("newspaper", "paper"))) {
          out.erase(out.begin() + static_cast<long>(j) + 2);
        }
        ArticleBeforeThing(out, j + 2);
        e.words = std::move(out);
        return true;
      }
    }
    return false;
  }
  return false;
}

// Z2: the thing of an activity in the past or after another verb: "Luin
//     kirjaa koko illan." gives "I read a book all evening." (the chain
//     wrote "read book"), "Osaatko ajaa autoa?" "Can you drive a car?": one
//     countable thing in the partitive after a verb of making or using it
//     takes "a", as in the present (Z).
bool ThingOfAnActivity(const Source& src, English& e) {
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    std::string_view headword;
    const verb_forms::Reading* reading = src.ReadingAt(i);
    if (reading != nullptr && (reading->kind == verb_forms::Kind::kPastPerson ||
                               reading->kind == verb_forms::Kind::kPastThird)) {
      headword = reading->headword;
    }
    for (const ActivityVerb& row : kActivityVerbs) {
      if (headword.empty() && w == row.finnish) headword = row.finnish;
    }
    if (headword.empty() && w == "ajaa"sv) headword = "ajaa";
    // ("ajamaan", "lukemaan": the third infinitive after "oppia", "menn\xE4".)
    if (headword.empty() && w.size() > 6 && (EndsIn(w, "maan") || EndsIn(w, "m\xE4\xE4n"))) {
      for (const ActivityVerb& row : kActivityVerbs) {
        const std::size_t stem = row.finnish.size() - 1;
        if (w.compare(0, stem, row.finnish.substr(0, stem)) == 0) headword = row.finnish;
      }
      if (w == "ajamaan"sv) headword = "ajaa";
    }
    if (headword.empty()) continue;
    // (Not what one ate: in the past the partitive of a food is some of it,
    // "S\xF6in kaviaaria." "I ate caviar", not "a caviar".)
    if (headword == std::string_view("sy\xF6\x64\xE4")) return false;
    const std::string& object = src.words[i + 1];
    if (!src.marks[i].empty() || object.size() < 4 || !(EndsIn(object, "a") || EndsIn(object, "\xE4")) ||
        EndsIn(object, "ja") || EndsIn(object, "j\xE4") || EndsIn(object, "ita") || EndsIn(object, "it\xE4")) {
      return false;
    }
    for (std::string_view local : WORDS("lla", "ll\xE4", "ssa", "ss\xE4", "sta", "st\xE4", "lta", "lt\xE4", "na", "n\xE4")) {
      if (EndsIn(object, local)) return false;
    }
    std::string_view base = headword == std::string_view("ajaa") ? std::string_view("drive") : std::string_view();
    for (const ActivityVerb& row : kActivityVerbs) {
      if (base.empty() && row.finnish == headword) base = row.base;
    }
    for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
      bool past = false;
      const std::string verb = Lower(e.words[j]);
      if (verb.empty() || BaseOf(verb, past) != base) continue;
      const std::size_t before = e.words.size();
      ArticleBeforeThing(e.words, j + 1);
      return e.words.size() != before;
    }
    return false;
  }
  return false;
}

// PO: clothes put on: "Laita takki p\xE4\xE4lle!" gives "Put your jacket on!"
//     (the chain wrote "Put the jacket onto!"): what one puts on is one's
//     own, and "on" ends the order.
bool ClothesPutOn(const Source& src, English& e) {
  if (src.words.size() != 3 || !src.Is(0, WORDS("laita", "pue", "laittakaa", "pukekaa")) || src.words[2] != "p\xE4\xE4lle"sv)
    return false;
  if (e.words.size() < 3 || !LowerIn(e.words[0], WORDS("put", "dress")) || !LowerIn(e.words.back(), WORDS("onto", "on")))
    return false;
  Words out{"Put"};
  std::size_t from = 1;
  if (LowerIn(e.words[1], WORDS("the", "a", "an"))) from = 2;
  out.emplace_back("your");
  out.insert(out.end(), e.words.begin() + static_cast<long>(from), e.words.end() - 1);
  if (out.size() < 3) return false;
  out.emplace_back("on");
  e.words = std::move(out);
  return true;
}

// ---- Za: a search or a wait under way ----
// "Etsin avaimia." gives "I am looking for keys." (the chain wrote "I look
// for keys."), "Odotan bussia." "I am waiting for the bus.": in the present,
// looking for and waiting for a thing tell what is going on, whatever the
// object; a habit ("Odotan aina bussia.") or time to come keeps the simple
// present.
// So is a recovery: "Hän toipuu flunssasta." gives "He is recovering from
// the flu." (the chain wrote "He recovers from").
struct OngoingVerb {
  std::string_view finnish;
  std::string_view base;  // the English verb the chain wrote
  std::string_view ing;
  std::string_view particle = {};  // the word the chain wrote after it
};
constexpr OngoingVerb kOngoingVerbs[] = {
    {"etsi\xE4", "look", "looking", "for"},
    {"odottaa", "wait", "waiting", "for"},
    {"toipua", "recover", "recovering", "from"},
};
bool SearchUnderWayAsked(const Source& src, English& e);
bool SearchUnderWay(const Source& src, English& e) {
  if (src.end == "?"sv) return SearchUnderWayAsked(src, e);
  if (src.words.size() < 2) return false;
  // (Only a verb the chain wrote with "for" or "from" after it turns: most
  // sentences hold none, and their words need not be read.)
  bool for_after_verb = false;
  for (std::size_t j = 1; j + 1 < e.words.size() && j < 4; ++j) {
    for_after_verb = for_after_verb || LowerIn(e.words[j + 1], WORDS("for", "from"));
  }
  if (!for_after_verb) return false;
  for (const std::string& w : src.words) {
    for (std::string_view habit : kHabitWords) {
      if (w == habit) return false;
    }
    if (verb_forms::IsFutureTimeWord(w) || w == "kun"sv || w == "jos"sv || w == "kunnes"sv) return false;
  }
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    const verb_forms::Reading* reading = src.ReadingAt(i);
    if (reading == nullptr || (reading->kind != verb_forms::Kind::kPresentPerson &&
                               reading->kind != verb_forms::Kind::kPresentThird)) {
      continue;
    }
    for (const OngoingVerb& row : kOngoingVerbs) {
      if (reading->headword != row.finnish) continue;
      for (std::size_t j = 1; j + 1 < e.words.size() && j < 4; ++j) {
        bool past = false;
        const std::string verb = Lower(e.words[j]);
        if (verb.empty() || BaseOf(verb, past) != row.base || past || !LowerIs(e.words[j + 1], row.particle)) continue;
        const std::string subject = e.words[j - 1];
        const bool third = reading->kind == verb_forms::Kind::kPresentThird;
        const std::string be = ProgressiveBe(subject, third);
        if (be.empty()) return false;
        Words out(e.words.begin(), e.words.begin() + static_cast<long>(j));
        out.push_back(be);
        out.emplace_back(row.ing);
        out.insert(out.end(), e.words.begin() + static_cast<long>(j) + 1, e.words.end());
        e.words = std::move(out);
        return true;
      }
    }
    return false;
  }
  return false;
}

// Za2: so when asked with "-ko": "Odotatko bussia?" gives "Are you waiting
//      for the bus?" (the chain wrote "Do you wait for bus?"), "Etsitk\xF6
//      avaimiasi?" "Are you looking for your keys?". A vehicle waited for
//      is the one that comes: "the bus". A habit ("Odotatko aina bussia?")
//      or time to come keeps "do".
bool HabitWord(const std::string& w);
bool SearchUnderWayAsked(const Source& src, English& e) {
  if (src.words.size() < 2 || e.words.size() < 4 || !LowerIn(e.words[0], WORDS("do", "does"))) return false;
  const std::string& asked = src.words[0];
  if (asked.size() < 6 || !(EndsIn(asked, "ko") || EndsIn(asked, "k\xF6"))) return false;
  const verb_forms::Reading* reading = verb_forms::Find(std::string_view(asked).substr(0, asked.size() - 2));
  if (reading == nullptr || (reading->kind != verb_forms::Kind::kPresentPerson &&
                             reading->kind != verb_forms::Kind::kPresentThird)) {
    return false;
  }
  for (const std::string& w : src.words) {
    if (HabitWord(w) || verb_forms::IsFutureTimeWord(w) || In(w, WORDS("kun", "jos", "kunnes"))) return false;
  }
  for (const OngoingVerb& row : kOngoingVerbs) {
    if (reading->headword != row.finnish || !LowerIs(e.words[2], row.base)) continue;
    const std::string& subject = e.words[1];
    if (!In(subject, WORDS("you", "he", "she", "it", "we", "they"))) return false;
    // ("Odottaako h\xE4n junaa?" was "Does he wait train?")
    if (!LowerIs(e.words[3], row.particle)) {
      if (row.base != std::string_view("wait")) return false;
      e.words.insert(e.words.begin() + 3, "for");
    }
    e.words[0] = CapitalFirst(BeFor(subject, false));
    e.words[2] = std::string(row.ing);
    if (e.words.size() == 5 && LowerIn(e.words[4], WORDS("bus", "train", "tram", "taxi", "plane", "ferry", "boat", "metro")))
      e.words.insert(e.words.begin() + 4, "the");
    return true;
  }
  return false;
}

// ---- Zb: an activity under way ----
// Zb1: "Vauva itkee." gives "The baby is crying." (the chain wrote "The
//      baby cries."), "Isä nukkuu sohvalla." "Father is sleeping on the
//      sofa.", "Äiti juo kahvia." "Mother is drinking coffee.": an activity
//      of a known subject (a pronoun, a noun with its determiner, a word
//      for a family member as the sentence's first) said in the present with
//      no word of habit, time, manner or amount tells what is going on. A
//      bare plural is said in general ("Koirat haukkuvat." Dogs bark).
// Zb2: in the past, beside a clause of "kun" in the past: "Kun tulin
//      kotiin, lapset katsoivat televisiota." gives "When I came home, the
//      children were watching television." (was "watched").
constexpr OngoingVerb kActivities[] = {
    {"itke\xE4", "cry", "crying"},          {"haukkua", "bark", "barking"},     {"nauraa", "laugh", "laughing"},
    {"leikki\xE4", "play", "playing"},      {"nukkua", "sleep", "sleeping"},    {"istua", "sit", "sitting"},
    {"seist\xE4", "stand", "standing"},     {"siivota", "clean", "cleaning"},   {"huutaa", "shout", "shouting"},
    {"hymyill\xE4", "smile", "smiling"},    {"juoda", "drink", "drinking"},     {"katsoa", "watch", "watching"},
    {"lev\xE4t\xE4", "rest", "resting"},     {"sy\xF6\x64\xE4", "eat", "eating"},   {"laulaa", "sing", "singing"},
    {"tanssia", "dance", "dancing"},       {"soida", "ring", "ringing"},       {"leipoa", "bake", "baking"},
    // ("laittaa" and "tehdä" are "cook" only with "ruokaa": "Äiti laittaa
    // ruokaa." -- "Mother is cooking.")
    {"laittaa", "cook", "cooking"},        {"tehd\xE4", "cook", "cooking"},
    // ("Lähden nyt." -- "I am leaving now"; a time to come or an hour keeps
    // the simple present: "Juna lähtee kahdeksalta.")
    {"l\xE4hte\xE4", "leave", "leaving"},
};
// Words of habit: "aina", "usein", "iltaisin", "maanantaisin".
bool HabitWord(const std::string& w) {
  return In(w, WORDS("aina", "usein", "joskus", "yleens\xE4", "tavallisesti", "harvoin", "koskaan", "ikin\xE4", "joka",
                "jokainen", "p\xE4ivitt\xE4in")) ||
         // ("aikaisin" is "early", no plural of days: "..., joten menen
         // aikaisin nukkumaan." "so I will go to bed early".)
         (w.size() > 6 && EndsIn(w, "isin") && w != "takaisin"sv && w != "aikaisin"sv);
}
// Words that make the present a habit, a plan or a manner: "Hän juoksee
// nopeasti." He runs fast, "Nukun yöllä." I sleep at night.
bool HabitTimeOrManner(const std::string& w) {
  return HabitWord(w) || verb_forms::IsFutureTimeWord(w) ||
         In(w, WORDS("paljon", "hyvin", "huonosti", "nopeasti", "hitaasti", "mielell\xE4\xE4n", "v\xE4h\xE4n", "liikaa",
                "aamulla", "p\xE4iv\xE4ll\xE4", "illalla", "y\xF6ll\xE4", "kes\xE4ll\xE4", "talvella",
                "kev\xE4\xE4ll\xE4", "syksyll\xE4", "viikonloppuna", "kun", "jos", "kunnes", "ennen", "joka", "jotka",
                "koko", "kello", "yhdelt\xE4", "kahdelta", "kolmelta", "nelj\xE4lt\xE4", "viidelt\xE4", "kuudelta",
                "seitsem\xE4lt\xE4", "kahdeksalta", "yhdeks\xE4lt\xE4", "kymmenelt\xE4", "v\xE4lin", "kuin",
                "p\xE4\xE4st\xE4", "kuluttua")) ||
         EndsIn(w, "mmin") || EndsIn(w, "toista") ||
         (w.size() > 4 && (EndsIn(w, "ina") || EndsIn(w, "in\xE4")) && w != "sin\xE4"sv && w != "min\xE4"sv);
}
// The verb word i of the clause is: its reading, or the present plural's
// headword. ("soi" is left to the ending rules, as another word's more
// often; the English verb tells later it was read as "soida": "Puhelimesi
// soi." -- "Your phone is ringing.")
void ActivityVerbOf(const Source& src, std::size_t i, const verb_forms::Reading*& reading, const std::string*& plural) {
  const std::string& w = src.At(i);
  reading = src.ReadingAt(i);
  plural = reading == nullptr ? verb_forms::VerbOfPresentPlural(w) : nullptr;
  if (reading != nullptr || plural != nullptr) return;
  const verb_forms::Reading* left = verb_forms::FindLeftToTheRules(w);
  if (left != nullptr && std::any_of(std::begin(kActivities), std::end(kActivities),
                                     [&](const OngoingVerb& a) { return left->headword == a.finnish; })) {
    reading = left;
  }
}
std::string SFormOf(const std::string& base);
bool ActivityUnderWay(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 2 || e.words.size() < 2) return false;
  // Zb2's frame: "kun" and a past opening the sentence, the main clause after
  // its comma.
  std::size_t main_from = 0;
  bool past_frame = false;
  if (src.At(0) == "kun"sv) {
    std::size_t comma = 0;
    while (comma + 1 < src.words.size() && src.marks[comma] != ","sv) ++comma;
    const verb_forms::Reading* r = comma + 1 < src.words.size() ? src.ReadingAt(1) : nullptr;
    if (r == nullptr || (r->kind != verb_forms::Kind::kPastPerson && r->kind != verb_forms::Kind::kPastThird &&
                         r->kind != verb_forms::Kind::kPastPlural)) {
      return false;
    }
    past_frame = true;
    main_from = comma + 1;
  }
  // The clause's first verb decides below: where it is none of the
  // activities (or there is none), nothing is under way, whatever the other
  // words, and the words of habit need not be read.
  {
    const OngoingVerb* activity = nullptr;
    for (std::size_t i = main_from; i < src.words.size(); ++i) {
      const verb_forms::Reading* reading = nullptr;
      const std::string* plural = nullptr;
      ActivityVerbOf(src, i, reading, plural);
      if (reading == nullptr && plural == nullptr) continue;
      const std::string& headword = reading != nullptr ? reading->headword : *plural;
      for (const OngoingVerb& a : kActivities) {
        if (headword == a.finnish) activity = &a;
      }
      break;
    }
    if (activity == nullptr) return false;
  }
  for (std::size_t i = main_from; i < src.words.size(); ++i) {
    // (A plural place tells where it happens in general: "Lapset leikkivät
    // puistoissa." The children play in parks.)
    const std::string& w = src.words[i];
    if (w.size() > 6 && (EndsIn(w, "oissa") || EndsIn(w, "\xF6iss\xE4") || EndsIn(w, "uissa") || EndsIn(w, "yiss\xE4") ||
                         EndsIn(w, "eissa") || EndsIn(w, "eiss\xE4") || EndsIn(w, "oilla") || EndsIn(w, "\xF6ill\xE4") ||
                         EndsIn(w, "uilla") || EndsIn(w, "eilla") || EndsIn(w, "eill\xE4")))
      return false;
    if (!past_frame && HabitTimeOrManner(src.words[i])) return false;
    if (past_frame && (HabitWord(src.words[i]) || src.words[i] == "jo"sv)) return false;
  }
  for (std::size_t i = main_from; i < src.words.size(); ++i) {
    const verb_forms::Reading* reading = nullptr;
    const std::string* plural = nullptr;
    ActivityVerbOf(src, i, reading, plural);
    if (reading == nullptr && plural == nullptr) continue;
    const std::string& headword = reading != nullptr ? reading->headword : *plural;
    verb_forms::Kind kind = reading != nullptr ? reading->kind : verb_forms::Kind::kPresentPlural;
    // ("leikkivät" is the present and the past: the frame tells which.)
    if (!past_frame && kind == verb_forms::Kind::kPastPlural && verb_forms::VerbOfPresentPlural(src.words[i]) != nullptr)
      kind = verb_forms::Kind::kPresentPlural;
    const bool past = kind == verb_forms::Kind::kPastPerson || kind == verb_forms::Kind::kPastThird ||
                      kind == verb_forms::Kind::kPastPlural;
    const bool present = kind == verb_forms::Kind::kPresentPerson || kind == verb_forms::Kind::kPresentThird ||
                         kind == verb_forms::Kind::kPresentPlural;
    if (past_frame ? !past : !present) return false;  // the clause's verb is another
    const OngoingVerb* row = nullptr;
    for (const OngoingVerb& a : kActivities) {
      if (headword == a.finnish) row = &a;
    }
    if (row == nullptr) return false;
    // Eating and drinking are under way only with a thing in the partitive
    // ("Äiti juo kahvia."); alone or with a meal they tell a habit ("Minä
    // syön.", "Syön illallista seitsemältä.").
    if (row->base == std::string_view("eat") || row->base == std::string_view("drink")) {
      const std::string& object = src.At(i + 1);
      if (object.size() < 4 || !(EndsIn(object, "a") || EndsIn(object, "\xE4")) ||
          In(object, WORDS("aamiaista", "lounasta", "illallista", "p\xE4iv\xE4llist\xE4", "kotona")) || EndsIn(object, "na") ||
          EndsIn(object, "ssa") || EndsIn(object, "ss\xE4") || EndsIn(object, "lla") || EndsIn(object, "ll\xE4")) {
        return false;
      }
    }
    const bool plural_verb = kind == verb_forms::Kind::kPresentPlural || kind == verb_forms::Kind::kPastPlural;
    // The English verb, in the clause's first words.
    std::size_t from = 0;
    if (past_frame) {
      while (from < e.words.size() && !(e.words[from].size() > 1 && e.words[from].back() == ',')) ++from;
      ++from;
    }
    for (std::size_t v = from + 1; v < e.words.size() && v < from + 5; ++v) {
      std::string word = Lower(e.words[v]);
      std::string comma;
      if (!word.empty() && word.back() == ',') {
        comma = ",";
        word.pop_back();
      }
      const std::string base(row->base);
      if (past ? word != PastOf(base) : (word != base && word != SFormOf(base))) continue;
      // (An adverb the chain put before the verb goes after "be": "Äiti
      // nukkuu vielä." -- "Mother is still sleeping", not "Mother still
      // sleeps".)
      std::size_t s = v - 1;
      if (LowerIs(e.words[s], "still") && s > from) --s;
      const std::string subject = e.words[s];
      // (An order has no subject: "Älä syö kakkua." -- "Don't eat cake".)
      if (LowerIn(subject, WORDS("don't", "not", "do"))) return false;
      const std::string lower = Lower(subject);
      std::string be;
      // Eating and drinking of a pronoun tell a habit as often ("Juon
      // teetä." I drink tea); of someone seen, what goes on.
      const bool habit_prone = row->base == std::string_view("eat") || row->base == std::string_view("drink") ||
                               row->base == std::string_view("watch") || row->base == std::string_view("sing") ||
                               row->base == std::string_view("dance");
      if (In(subject, WORDS("I", "you", "we", "they", "he", "she", "it", "You", "We", "They", "He", "She", "It"))) {
        if (habit_prone && !past_frame) return false;
        be = BeFor(subject, past);
      } else if (LowerIn(subject, WORDS("everyone", "everybody", "nobody", "someone", "somebody", "all"))) {
        be = past ? "was" : "is";
      } else if (!cp1252::IsWordByte(static_cast<unsigned char>(subject.back()))) {
        return false;
      } else {
        // A noun: after its determiner, or first and of one person
        // ("Isä", "Pekka"); in Zb2 any noun.
        const bool determined =
            s >= from + 1 && LowerIn(e.words[s - 1], WORDS("the", "my", "your", "his", "her", "our", "their", "this", "that"));
        const bool first = s == from && from == 0 && !plural_verb;
        if (!past_frame && !determined && !first) return false;
        be = plural_verb ? (past ? "were" : "are") : (past ? "was" : "is");
        // The children of Zb2's clause are known: "the children".
        if (past_frame && !determined && s == from && plural_verb) {
          e.words.insert(e.words.begin() + static_cast<long>(s), "the");
          ++s;
          ++v;
        }
      }
      if (s + 1 < v) {
        e.words.erase(e.words.begin() + static_cast<long>(v));
        e.words.insert(e.words.begin() + static_cast<long>(s) + 1, be);
        e.words.insert(e.words.begin() + static_cast<long>(v) + 1, std::string(row->ing) + comma);
        return true;
      }
      e.words[v] = be;
      e.words.insert(e.words.begin() + static_cast<long>(v) + 1, std::string(row->ing) + comma);
      // "watching a television": television is watched, not one of them.
      if (v + 3 < e.words.size() && e.words[v + 2] == "a"sv &&
          LowerIn(e.words[v + 3].back() == ',' ? e.words[v + 3].substr(0, e.words[v + 3].size() - 1) : e.words[v + 3],
                  WORDS("television", "tv"))) {
        e.words.erase(e.words.begin() + static_cast<long>(v) + 2);
      }
      return true;
    }
    return false;
  }
  return false;
}

// ---- Zc: an activity asked of with a question word ----
// "Miksi itket?" gives "Why are you crying?" (the chain wrote "Why do you
// cry?"), "Mitä luet?" "What are you reading?" (was "What did you read?"),
// "Mitä sinä teet?" "What are you doing?": asked of someone with no word of
// habit, time or manner, an activity is the one going on. "Mitä teet
// työksesi?" asks for a job and stays.
bool ActivityAskedOf(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 2 || src.words.size() > 4 || e.words.size() < 4) return false;
  if (!src.Is(0, WORDS("miksi", "mit\xE4", "miss\xE4", "kenen", "ket\xE4", "kenelle"))) return false;
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    if (HabitTimeOrManner(src.words[i]) || EndsIn(src.words[i], "ksi") || EndsIn(src.words[i], "ksesi")) return false;
  }
  std::string_view base, ing;
  bool third = false, plural = false;
  for (std::size_t i = 1; i < src.words.size() && base.empty(); ++i) {
    const verb_forms::Reading* reading = nullptr;
    const std::string* plural_of = nullptr;
    ActivityVerbOf(src, i, reading, plural_of);
    // ("teet" is also the plural of "tee", tea.)
    static const std::string kTehda = "tehd\xE4";
    const bool teet = src.Is(i, WORDS("teet", "teette", "teemme", "tekev\xE4t"));
    if (teet) {
      reading = nullptr;
      plural_of = &kTehda;
    }
    if (reading == nullptr && plural_of == nullptr) continue;
    const std::string& headword = reading != nullptr ? reading->headword : *plural_of;
    const verb_forms::Kind kind = reading != nullptr  ? reading->kind
                                  : src.Is(i, WORDS("tekev\xE4t")) || !teet ? verb_forms::Kind::kPresentPlural
                                                                          : verb_forms::Kind::kPresentPerson;
    if (kind != verb_forms::Kind::kPresentPerson && kind != verb_forms::Kind::kPresentThird &&
        kind != verb_forms::Kind::kPresentPlural) {
      return false;
    }
    third = kind == verb_forms::Kind::kPresentThird;
    plural = kind == verb_forms::Kind::kPresentPlural;
    // "tehdä" with its question word is "do": "Mitä (sinä) teet?" (its
    // row below is of "tehdä ruokaa").
    if (headword == "tehd\xE4"sv) {
      if (!src.Is(0, WORDS("mit\xE4"))) return false;
      base = "do";
      ing = "doing";
    }
    for (const OngoingVerb& a : kActivities) {
      if (base.empty() && headword == a.finnish) {
        base = a.base;
        ing = a.ing;
      }
    }
    for (const ActivityVerb& a : kActivityVerbs) {
      if (base.empty() && headword == a.finnish) {
        base = a.base;
        ing = a.ing;
      }
    }
    if (base.empty()) return false;
  }
  if (base.empty() || !IsDoWord(e.words[1])) return false;
  // The subject: a pronoun, or a noun after "the" or an owner.
  std::size_t v = 3;
  if (!IsPronoun(e.words[2])) {
    if (!LowerIn(e.words[2], WORDS("the", "my", "your", "his", "her", "our", "their"))) return false;
    v = 4;
  }
  if (v >= e.words.size()) return false;
  std::string verb = e.words[v];
  std::string mark;
  if (!verb.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(verb.back()))) {
    mark = verb.substr(verb.size() - 1);
    verb.pop_back();
  }
  if (verb != base) return false;
  const std::string& subject = e.words[v - 1];
  std::string be = subject == "I"sv ? "am" : (In(subject, WORDS("you", "we", "they")) || plural) ? "are" : "is";
  if (third && In(subject, WORDS("you", "we", "they"))) return false;
  e.words[1] = be;
  e.words[v] = std::string(ing) + mark;
  return true;
}

// ---- AA: the passive perfect of a plural ----
// "Ikkunat oli pesty." gives "The windows had been washed." (the chain wrote
// "Windows was washed."), "Kirjat on luettu." "The books have been read.":
// Finnish says "on" and "oli" of a plural thing done, English "have been"
// and "had been", and the things are the ones in view.
bool PluralPassivePerfect(const Source& src, English& e) {
  if (src.words.size() < 3 || src.end == "?"sv || !src.Is(1, WORDS("on", "oli"))) return false;
  const std::string& thing = src.words[0];
  const std::string& done = src.words[2];
  if (thing.size() < 4 || thing.back() != 't' || !src.marks[0].empty()) return false;
  if (!(EndsIn(done, "ttu") || EndsIn(done, "tty") || EndsIn(done, "tu") || EndsIn(done, "ty"))) return false;
  // The English: the plural noun, then "is", "was", "has been" or "had been".
  if (e.words.size() < 3) return false;
  std::size_t noun = 0;
  if (LowerIn(e.words[0], WORDS("the"))) noun = 1;
  if (noun + 2 >= e.words.size() || !EndsIn(Lower(e.words[noun]), "s")) return false;
  std::size_t after = noun + 1;
  const std::string be = Lower(e.words[after]);
  if (In(be, WORDS("has", "had")) && LowerIs(e.words[after + 1], "been")) {
    after += 2;
  } else if (In(be, WORDS("is", "was"))) {
    after += 1;
  } else {
    return false;
  }
  Words out{"the", Lower(e.words[noun]), src.Is(1, WORDS("on")) ? "have" : "had", "been"};
  out.insert(out.end(), e.words.begin() + static_cast<long>(after), e.words.end());
  e.words = std::move(out);
  return true;
}

// ---- AB: the negative passive of a place ----
// "Täällä ei tupakoida." gives "There is no smoking here." (the chain wrote
// "Here does not smoke."), "Koulussa ei juosta." "There is no running at
// school.": what is not done at a place, with nothing done to.
std::string IngOf(const std::string& base) {
  const std::size_t n = base.size();
  if (n < 2) return base + "ing";
  if (EndsIn(base, "ie")) return base.substr(0, n - 2) + "ying";
  if (base.back() == 'e' && !EndsIn(base, "ee") && !EndsIn(base, "ye") && !EndsIn(base, "oe")) {
    return base.substr(0, n - 1) + "ing";
  }
  // One syllable closed by one consonant doubles it: "run" "running", "swim" "swimming".
  auto vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; };
  int vowels = 0;
  for (char c : base) vowels += vowel(c) ? 1 : 0;
  if (vowels == 1 && n >= 3 && !vowel(base[n - 1]) && vowel(base[n - 2]) && !vowel(base[n - 3]) &&
      base.back() != 'w' && base.back() != 'x' && base.back() != 'y') {
    return base + base.back() + "ing";
  }
  return base + "ing";
}
bool NothingDoneAtPlace(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 3 || src.words.size() > 4) return false;
  std::size_t i = 0;
  while (i < src.words.size() && i < 2 && PlaceWord(src.words[i])) ++i;
  if (i == 0 || i + 2 != src.words.size() || !src.Is(i, WORDS("ei"))) return false;
  const std::string& passive = src.words[i + 1];
  if (!(EndsIn(passive, "da") || EndsIn(passive, "d\xE4") || EndsIn(passive, "ta") || EndsIn(passive, "t\xE4"))) return false;
  // The English: the place, "does not" (or "not"), the verb.
  if (e.words.size() < 3) return false;
  const std::size_t verb = e.words.size() - 1;
  if (!LowerIs(e.words[verb - 1], "not")) return false;
  std::size_t place_end = verb - 1;
  if (place_end > 0 && LowerIn(e.words[place_end - 1], WORDS("does", "do", "is"))) --place_end;
  if (place_end == 0) return false;
  bool past = false;
  const std::string base = BaseOf(Lower(e.words[verb]), past);
  if (base.empty() || past || !cp1252::IsWordByte(static_cast<unsigned char>(base.back())) || IsAuxiliary(base)) return false;
  // A participle the chain wrote ("spoken") is no base form.
  const std::string& table = IrregularTable();
  if (table.find("," + base + "%") != std::string::npos && table.find("*" + base + "#") == std::string::npos) return false;
  Words out{"there", "is", "no", IngOf(base)};
  for (std::size_t k = 0; k < place_end; ++k) out.push_back(k == 0 ? SmallFirst(e.words[k]) : e.words[k]);
  e.words = std::move(out);
  return true;
}

// ---- AC: going to do a pastime ----
// "Lähdemme kalastamaan." gives "We are going fishing." (the chain wrote "We
// go to fish."), "Menimme hiihtämään." "We went skiing.": "mennä" or
// "lähteä" with the third infinitive of a pastime, English "go" and its
// -ing form; in the present, what is about to happen.
constexpr std::string_view kPastimes[][2] = {
    {"kalastamaan", "fishing"},   {"uimaan", "swimming"},     {"hiiht\xE4m\xE4\xE4n", "skiing"},
    {"luistelemaan", "skating"},  {"juoksemaan", "running"},  {"k\xE4velem\xE4\xE4n", "walking"},
    {"mets\xE4st\xE4m\xE4\xE4n", "hunting"}, {"tanssimaan", "dancing"}, {"py\xF6r\xE4ilem\xE4\xE4n", "cycling"},
    {"purjehtimaan", "sailing"},  {"telttailemaan", "camping"},
};
bool GoingToAPastime(const Source& src, English& e) {
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    const verb_forms::Reading* reading = src.ReadingAt(i);
    // (The suggestion "Mennäänkö uimaan?" has no reading of its own.)
    const bool suggestion = i == 0 && src.end == "?"sv &&
                            (src.words[0].starts_with("menn\xE4\xE4n") || src.words[0].starts_with("l\xE4hdet\xE4\xE4n"));
    if (!suggestion &&
        (reading == nullptr || (reading->headword != "menn\xE4"sv && reading->headword != "l\xE4hte\xE4"sv))) {
      continue;
    }
    // The pastime ends the clause: "Menen ostamaan leipää." keeps "to buy";
    // a word of time to come may stand before it or close the clause
    // ("Menemme uimaan huomenna.", "Mennäänkö huomenna uimaan?").
    std::size_t p = i + 1;
    if (p + 1 < src.words.size() && src.marks[p].empty() && verb_forms::IsFutureTimeWord(src.words[p])) ++p;
    const std::string& pastime = src.words[p];
    if (p + 1 < src.words.size() && src.marks[p].empty() &&
        !(p + 2 == src.words.size() && p == i + 1 && verb_forms::IsFutureTimeWord(src.words[p + 1]))) {
      return false;
    }
    std::string_view ing;
    for (const auto& row : kPastimes) {
      if (pastime == row[0]) ing = row[1];
    }
    if (ing.empty()) return false;
    for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
      const std::string go = Lower(e.words[j]);
      // (The word of time before the pastime goes after it: "go tomorrow to
      // swim" -- "go swimming tomorrow".)
      if (In(go, WORDS("go", "goes", "went")) && p == i + 2 && j + 3 < e.words.size() && LowerIs(e.words[j + 2], "to") &&
          !LowerIs(e.words[j + 1], "to")) {
        const std::string time = e.words[j + 1];
        e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
        e.words.insert(e.words.begin() + static_cast<long>(j) + 3, time);
      }
      if (!In(go, WORDS("go", "goes", "went")) || !LowerIs(e.words[j + 1], "to")) continue;
      if (j + 2 >= e.words.size()) return false;
      std::string mark;
      std::string& verb = e.words[j + 2];
      if (!verb.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(verb.back()))) mark = verb.substr(verb.size() - 1);
      e.words[j + 2] = std::string(ing) + mark;
      e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
      const bool present = reading != nullptr && (reading->kind == verb_forms::Kind::kPresentPerson ||
                                                  reading->kind == verb_forms::Kind::kPresentThird);
      // (After "will", the future the chain gave for a time to come, "go"
      // stays: "Huomenna menemme uimaan." "Tomorrow we will go swimming.")
      if (present && j > 0 && go != "went"sv && !IsModal(e.words[j - 1])) {
        const std::string subject = e.words[j - 1];
        const std::string be = subject == "I"sv ? "am" : go == "goes"sv ? "is" : "are";
        e.words[j] = "going";
        e.words.insert(e.words.begin() + static_cast<long>(j), be);
      }
      return true;
    }
    return false;
  }
  return false;
}

// ---- CF: cooking ----
// "Äiti laittaa ruokaa." gives "Mother is cooking." (the chain wrote "Mother
// cooks food"), "Isä laittoi ruokaa koko illan." "Father cooked all
// evening.": the food of "laittaa ruokaa" and "tehdä ruokaa" is what
// cooking is, and English does not say it.
bool CookWithoutFood(const Source& src, English& e) {
  if (!src.Holds("ruokaa")) return false;
  for (std::size_t k = 1; k < e.words.size(); ++k) {
    if (!LowerIs(e.words[k], "food") && !LowerIs(e.words[k], "food,")) continue;
    if (!LowerIn(e.words[k - 1], WORDS("cook", "cooks", "cooked", "cooking"))) return false;
    if (e.words[k].back() == ',') e.words[k - 1] += ",";
    e.words.erase(e.words.begin() + static_cast<long>(k));
    return true;
  }
  return false;
}

// ---- KT: told to do ----
// KT1: "Lääkäri käski minun juoda enemmän vettä." gives "The doctor told me
//      to drink more water." (the chain wrote "ordered my to drink"): the
//      genitive after "käskeä" is the one told, and English says "tell".
bool ToldToDo(const Source& src, English& e) {
  static constexpr std::string_view kTold[][2] = {{"minun", "me"},   {"sinun", "you"},  {"h\xE4nen", "him"},
                                                  {"meid\xE4n", "us"}, {"teid\xE4n", "you"}, {"heid\xE4n", "them"}};
  for (std::size_t i = 0; i + 2 < src.words.size(); ++i) {
    const verb_forms::Reading* reading = src.ReadingAt(i);
    if (reading == nullptr || reading->headword != "k\xE4ske\xE4"sv || !src.marks[i].empty()) continue;
    const std::string_view* told = nullptr;
    for (const auto& row : kTold) {
      if (src.words[i + 1] == row[0]) told = &row[1];
    }
    if (told == nullptr) return false;
    for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
      if (!LowerIn(e.words[j], WORDS("ordered", "orders", "order")) ||
          !In(e.words[j + 1], WORDS("my", "your", "his", "her", "our", "their")) || e.words[j + 2] != "to"sv) {
        continue;
      }
      const std::string verb = Lower(e.words[j]);
      std::string said = verb == "ordered"sv ? "told" : verb == "orders"sv ? "tells" : "tell";
      if (e.words[j][0] != verb[0]) said = CapitalFirst(said);
      e.words[j] = said;
      e.words[j + 1] = std::string(*told);
      return true;
    }
    return false;
  }
  return false;
}

// ---- WY: a favour asked with the present ----
// "Autatko minua?" gives "Will you help me?" (the chain wrote "Do you help
// me?"), "Keitätkö meille teetä?" "Will you make tea for us?": the present
// question of "you" that does something for the one who asks, or to their
// thing, is a request.
// A verb of knowing, feeling or perceiving asks what is so ("Kuuletko
// minua?" Do you hear me?), and a past ("autoitko") what was done.
bool WillYouRequest(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.empty() || e.words.size() < 4) return false;
  const std::string& verb = src.words[0];
  if (verb.size() < 6) return false;
  const bool singular = EndsIn(verb, "tko") || EndsIn(verb, "tk\xF6");
  const bool plural = EndsIn(verb, "tteko") || EndsIn(verb, "ttek\xF6");
  if (!singular && !plural) return false;
  const std::string stem = verb.substr(0, verb.size() - (plural ? 5 : 3));
  // ("ostitko", "autoitteko": the past.)
  if (EndsIn(stem, "i") || EndsIn(stem, "isi")) return false;
  if (!LowerIs(e.words[0], "do") || e.words[1] != "you"sv) return false;
  if (LowerIn(e.words[2], WORDS("hear", "see", "know", "love", "like", "understand", "remember", "need", "want", "miss",
                           "believe", "trust", "recognise", "recognize", "mean", "hate", "think", "have", "feel",
                           "live", "work", "speak", "agree", "forgive", "prefer"))) {
    return false;
  }
  // (So for a thing of the one who asks: "Korjaatko pyöräni?" gives "Will
  // you fix my bike?".)
  bool for_me = false;
  for (std::size_t k = 3; k < e.words.size() && k < 7; ++k) for_me = for_me || LowerIn(e.words[k], WORDS("me", "us", "my", "our"));
  // WY2: so for one act done to a whole thing, its object in the accusative
  //      right after the verb: "Suljetko ikkunan?" gives "Will you close the
  //      window?" (was "Do you close the window?"); "Luetko kirjaa?" asks of
  //      a habit or an act under way and stays.
  const bool whole_thing = src.words.size() == 2 && e.words.size() == 5 && LowerIs(e.words[3], "the") &&
                           (EndsIn(src.words[1], "n") || EndsIn(src.words[1], "t")) &&
                           !LowerIn(e.words[2], WORDS("own", "owe", "get"));
  if (!for_me && !whole_thing) return false;
  e.words[0] = "Will";
  return true;
}

// ---- KV: "kuinka" and an adjective ----
// "Kuinka vanha sinun poikasi on?" gives "How old is your son?" (the chain
// wrote "How is old your son?"): the adjective asked about stays with "how".
bool HowAndItsAdjective(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  if (src.end != "?"sv || n < 4 || !src.Is(0, WORDS("kuinka", "miten")) || !src.marks[0].empty() || !src.Is(n - 1, WORDS("on", "oli", "ovat", "olivat")))
    return false;
  if (src.Is(1, WORDS("paljon", "monta", "kauan", "usein", "pian")) || verb_forms::IsFinite(src.words[1])) return false;
  if (e.words.size() < 4 || !LowerIs(e.words[0], "how") || !LowerIn(e.words[1], WORDS("is", "are", "was", "were"))) return false;
  // ("Kuinka iso talo on?" -- "How big is the house?": the chain wrote "How is
  // a big house?".)
  if (LowerIn(e.words[2], WORDS("a", "an")) && e.words.size() >= 5 && e.words[3] == Lower(e.words[3]) &&
      e.words[4] == Lower(e.words[4])) {
    const std::string be = e.words[1];
    const std::string adjective = e.words[3];
    e.words.erase(e.words.begin() + 1, e.words.begin() + 4);
    e.words.insert(e.words.begin() + 1, {adjective, be, "the"});
    return true;
  }
  const std::string& adjective = e.words[2];
  if (adjective.empty() || adjective != Lower(adjective) || LowerIn(adjective, WORDS("a", "an", "the", "much", "many", "long"))) return false;
  std::swap(e.words[1], e.words[2]);
  return true;
}

// ---- SC: the subject that opens a clause after a comma ----
// "Tule sisään, ovi on auki." gives "Come in, the door is open." (the chain
// wrote "door is open"): a noun in the nominative opening a clause after a
// comma, before "on" or "oli", is the known thing, as at the sentence's
// start ("Ovi on auki." The door is open).
// A lower-case word that ends no clause: "friend", not "Pekka" or "friend,".
bool SmallWord(const std::string& w) {
  return !w.empty() && cp1252::IsWordByte(static_cast<unsigned char>(w[0])) && w == Lower(w) && w.back() != ',';
}

bool SubjectAfterComma(const Source& src, English& e) {
  bool subject = false;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) {
    if (src.marks[i - 1] != ","sv || !src.marks[i].empty() || !src.Is(i + 1, WORDS("on", "oli"))) continue;
    const std::string& w = src.words[i];
    subject = subject || (w.size() > 2 && !In(w, WORDS("se", "ne", "t\xE4m\xE4", "tuo", "h\xE4n", "he", "kaikki", "kukaan", "joku",
                                                  "mik\xE4", "kuka", "joka", "mit\xE4", "nyt", "t\xE4\xE4ll\xE4", "siell\xE4", "ulkona")));
  }
  if (!subject) return false;
  bool changed = false;
  for (std::size_t k = 1; k + 1 < e.words.size(); ++k) {
    if (!e.words[k - 1].ends_with(",") || !LowerIn(e.words[k + 1], WORDS("is", "was"))) continue;
    const std::string& w = e.words[k];
    if (!SmallWord(w) || IsDeterminer(Text(w)).is_true() || IsPronoun(w) ||
        In(w, WORDS("it", "there", "this", "that", "here", "time", "life", "love", "money", "everything", "everyone", "nothing", "nobody", "someone", "something",
               "what", "who", "which", "all", "now", "today", "tomorrow", "yesterday", "outside", "inside")) ||
        NumberWord(w) || w.ends_with("s")) {
      continue;
    }
    e.words.insert(e.words.begin() + static_cast<std::ptrdiff_t>(k), "the");
    changed = true;
    ++k;
  }
  return changed;
}

// ---- HM: a moment's time ----
// "Lepää hetki." gives "Rest for a moment." (the chain wrote "Rest the
// moment"), "Odota tässä hetki." "Wait here a moment." (was "Wait here
// moment"): "hetki" or "hetken" after a verb, closing the clause, is a span
// of time ("Tämä hetki" and "sillä hetkellä" are the moment itself).
bool MomentOfTime(const Source& src, English& e) {
  bool span = false;
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    if (!src.Is(i, WORDS("hetki", "hetken")) || !src.marks[i - 1].empty()) continue;
    if (src.Is(i - 1, WORDS("t\xE4m\xE4", "tuo", "se", "sama", "yksi", "joka", "jokainen", "t\xE4m\xE4n", "sen", "pieni", "pienen"))) continue;
    span = span || i + 1 == src.words.size() || !src.marks[i].empty();
  }
  if (!span) return false;
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    std::string w = e.words[j];
    const bool comma = w.ends_with(",");
    if (comma) w.pop_back();
    if (w != "moment"sv || (j + 1 < e.words.size() && !comma)) continue;
    const bool the = LowerIs(e.words[j - 1], "the");
    const std::size_t verb_at = the ? j - 2 : j - 1;
    if (the && j < 2) return false;
    if (LowerIn(e.words[verb_at], WORDS("a", "for", "in", "at", "this", "that"))) return false;
    const bool wait = LowerIn(e.words[verb_at], WORDS("wait", "here", "there"));
    Words phrase = wait ? Words{"a"} : Words{"for", "a"};
    if (the) e.words.erase(e.words.begin() + static_cast<std::ptrdiff_t>(j - 1)), --j;
    e.words.insert(e.words.begin() + static_cast<std::ptrdiff_t>(j), phrase.begin(), phrase.end());
    return true;
  }
  return false;
}

// ---- BO: the perfect of being born ----
// "Olen syntynyt Helsingissä." gives "I was born in Helsinki." (the chain
// wrote "I am was born"), "Hän on syntynyt Turussa." "He was born in
// Turku." (was "has been born"), "Missä olet syntynyt?" "Where were you
// born?": English says a birth in the past, whatever the Finnish tense.
bool BornInThePast(const Source& src, English& e) {
  bool born = false;
  for (const std::string& w : src.words) born = born || (w.size() > 6 && w.starts_with("synty") && (EndsIn(w, "nyt") || EndsIn(w, "neet")));
  if (!born) return false;
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "born")) continue;
    // The subject's person: "I" and a singular take "was", the rest "were".
    const auto be_for = [&](std::size_t before) {
      for (std::size_t k = before; k-- > 0;) {
        const std::string w = Lower(e.words[k]);
        if (In(w, WORDS("i", "he", "she", "it"))) return std::string("was");
        if (In(w, WORDS("you", "we", "they"))) return std::string("were");
      }
      return std::string("was");
    };
    const std::string before = Lower(e.words[j - 1]);
    if (before == "was"sv && j >= 2 && LowerIn(e.words[j - 2], WORDS("am", "is", "are"))) {
      e.words[j - 1] = be_for(j - 2);
      e.words.erase(e.words.begin() + static_cast<std::ptrdiff_t>(j - 2));
      return true;
    }
    if (before == "been"sv && j >= 2 && LowerIn(e.words[j - 2], WORDS("has", "have"))) {
      e.words[j - 2] = be_for(j - 2);
      e.words.erase(e.words.begin() + static_cast<std::ptrdiff_t>(j - 1));
      return true;
    }
    if (In(before, WORDS("has", "have"))) {
      e.words[j - 1] = be_for(j - 1);
      return true;
    }
    // A question: "Where have you born" -- "Where were you born".
    if (j >= 2 && LowerIn(e.words[j - 2], WORDS("has", "have")) && LowerIn(e.words[j - 1], WORDS("you", "he", "she", "they", "we", "i"))) {
      e.words[j - 2] = be_for(j);
      return true;
    }
    return false;
  }
  return false;
}

// ---- WF: going or coming on foot is walking ----
// "Tulin kävellen." gives "I walked." (was "I came on foot"), "Menetkö
// kävellen kouluun?" "Do you walk to school?", "Menimme jalan rantaan."
// "We walked to the beach": a verb of going or coming before "on foot" in
// its clause, with at most three words between, becomes the same form of
// "walk"; "on foot" goes. ("Matka on pitkä kävellen." keeps it.)
bool WalkForGoingOnFoot(const Source& src, English& e) {
  if (!src.Holds("k\xE4vellen") && !src.Holds("jalan")) return false;
  static constexpr std::string_view kWalk[][2] = {
      {"go", "walk"},       {"goes", "walks"},     {"went", "walked"}, {"going", "walking"}, {"gone", "walked"},
      {"come", "walk"},     {"comes", "walks"},    {"came", "walked"}, {"coming", "walking"}};
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    if (e.words[j] != "on"sv) continue;
    std::string foot = e.words[j + 1];
    std::string mark;
    if (!foot.empty() && foot.back() == ',') {
      mark = ",";
      foot.pop_back();
    }
    if (foot != "foot"sv) continue;
    for (std::size_t k = j; k-- > 0 && k + 4 >= j;) {
      std::string word = e.words[k];
      if (!word.empty() && word.back() == ',') break;
      const bool capital = !word.empty() && word[0] >= 'A' && word[0] <= 'Z';
      const std::string low = Lower(word);
      for (const auto& row : kWalk) {
        if (low != row[0]) continue;
        std::string walk(row[1]);
        if (capital) walk[0] = static_cast<char>(walk[0] - 'a' + 'A');
        e.words[k] = walk;
        e.words.erase(e.words.begin() + static_cast<std::ptrdiff_t>(j), e.words.begin() + static_cast<std::ptrdiff_t>(j) + 2);
        if (!mark.empty() && j > 0) e.words[j - 1] += mark;
        return true;
      }
    }
  }
  return false;
}

// ---- PA: a thing after "ennen" and "kesken" ----
// "Lähdin ennen kokousta." gives "I left before the meeting." (the chain
// wrote "before meeting"); "kesken" before a genitive is "in the middle of":
// "Puhelin soi kesken kokouksen." "... in the middle of the meeting" (was
// "between meeting"; "meidän kesken", after its genitive, stays "between
// us"). A noun English counts takes "the"; a mass noun, a meal, a feast, a
// place of doing ("before school", "before lunch", "before Christmas"), a
// pronoun, a number and a name keep none.
bool ThingAfterPreposition(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  bool before = false;
  bool middle = false;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!src.marks[i].empty()) continue;
    const std::string& next = src.words[i + 1];
    if (src.words[i] == "ennen"sv && next.size() > 3 && (EndsIn(next, "a") || EndsIn(next, "\xE4"))) {
      before = true;
    }
    // (After a genitive of persons it is "between", "among": "meid\xE4n kesken",
    // "yst\xE4vien kesken".)
    const std::string& prev = i == 0 ? next : src.words[i - 1];
    const bool after_owners = i > 0 && (In(prev, WORDS("meid\xE4n", "teid\xE4n", "heid\xE4n", "niiden", "n\xE4iden")) ||
                                        EndsIn(prev, "ien") || EndsIn(prev, "den") || EndsIn(prev, "tten"));
    if (src.words[i] == "kesken"sv && next.size() > 3 && EndsIn(next, "n") && !after_owners) {
      middle = true;
    }
  }
  if (!before && !middle) return false;
  bool changed = false;
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    const std::string w = Lower(e.words[j]);
    const bool is_before = before && w == "before"sv;
    const bool is_between = middle && w == "between"sv;
    // ("kesken" after a verb the chain already wrote "in the middle of".)
    const bool is_middle = middle && w == "of"sv && j >= 3 && LowerIs(e.words[j - 1], "middle") &&
                           LowerIs(e.words[j - 2], "the") && LowerIs(e.words[j - 3], "in");
    if (!is_before && !is_between && !is_middle) continue;
    std::string noun = e.words[j + 1];
    const bool comma = noun.ends_with(",");
    if (comma) noun.pop_back();
    if (noun.empty() || noun != Lower(noun) || !cp1252::IsWordByte(static_cast<unsigned char>(noun.back())) ||
        (j + 2 < e.words.size() && !comma && !LowerIn(e.words[j + 2], WORDS("and", "but", "so", "because", "when")))) {
      continue;
    }
    // (A form in -ing is the doing, "before eating", but for the nouns of
    // that shape.)
    const bool doing = noun.ends_with("ing") && !In(noun, WORDS("meeting", "evening", "morning", "wedding", "building", "ceiling",
                                                            "painting", "spring", "thing", "ring", "king", "wing", "string",
                                                            "ending", "beginning", "opening", "feeling", "crossing"));
    if (NumberWord(noun) || doing || IsMassNoun(Text(noun)).is_true() || IsPronounWord(Text(noun)).is_true() ||
        In(noun, WORDS("school", "work", "lunch", "dinner", "breakfast", "supper", "class", "church", "bed", "noon",
                  "midnight", "dark", "sunrise", "sunset", "home", "that", "this", "it", "long", "now"))) {
      // (Without "the" the middle is still the middle: "Pomo soitti
      // kesken lounaan." -- "in the middle of lunch", was "between lunch".)
      if (is_between) {
        e.words[j] = "in";
        e.words.insert(e.words.begin() + static_cast<std::ptrdiff_t>(j) + 1, {"the", "middle", "of"});
        j += 3;
        changed = true;
      }
      continue;
    }
    if (is_between) {
      e.words[j] = "in";
      e.words.insert(e.words.begin() + static_cast<std::ptrdiff_t>(j) + 1, {"the", "middle", "of"});
      j += 3;
    }
    e.words.insert(e.words.begin() + static_cast<std::ptrdiff_t>(j) + 1, "the");
    changed = true;
  }
  return changed;
}

// ---- MA: how a thing is done goes after the thing ----
// "Hän puhuu hyvin englantia." gives "He speaks English well." (the chain
// wrote "He speaks well English"), "Hän soittaa hyvin pianoa." "He plays the
// piano well", "Hän puhuu sujuvasti ranskaa." "He speaks French fluently":
// "hyvin" or an adverb in -sti right after the finite verb, before its
// object; English says the object first. Only a short object that ends the
// clause moves ("speaks well to us" stays).
bool MannerAfterObject(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  bool well = false;
  bool ly = false;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    // (The word itself first: the verb before it is read only for "hyvin"
    // or a word in -sti.)
    const bool is_well = src.words[i] == "hyvin"sv;
    const bool is_ly = src.words[i].size() >= 6 && EndsIn(src.words[i], "sti");
    if (!is_well && !is_ly) continue;
    if (!src.marks[i - 1].empty() || !src.marks[i].empty() || !verb_forms::IsFinite(src.words[i - 1])) continue;
    well = well || is_well;
    ly = ly || is_ly;
  }
  if (!well && !ly) return false;
  std::size_t at = 0;
  std::size_t found = 0;
  for (std::size_t j = 2; j < e.words.size(); ++j) {
    const std::string w = Lower(e.words[j]);
    // (A word of how sure or how often stands where it stands: "surely",
    // "probably", "usually".)
    if ((well && w == "well"sv) ||
        (ly && w.size() >= 5 && w.ends_with("ly") &&
         !In(w, WORDS("surely", "probably", "certainly", "definitely", "really", "actually", "apparently", "obviously",
                 "clearly", "possibly", "hardly", "finally", "usually", "only", "especially", "recently",
                 "immediately", "suddenly", "fortunately", "unfortunately", "luckily", "naturally", "exactly",
                 "nearly", "early", "likely", "daily", "weekly", "monthly", "yearly", "mostly", "simply", "rarely",
                 "normally", "generally", "regularly", "constantly", "already")))) {
      at = j;
      ++found;
    }
  }
  if (found != 1 || e.words[at].ends_with(",")) return false;
  if (LowerIn(e.words[at - 1], WORDS("am", "is", "are", "was", "were", "be", "been", "very", "as", "so", "too", "not"))) return false;
  std::size_t end = at + 1;
  while (end < e.words.size() && !e.words[end - 1].ends_with(",")) ++end;
  if (end == at + 1 || end - at - 1 > 3) return false;
  for (std::size_t k = at + 1; k < end; ++k) {
    std::string w = Lower(e.words[k]);
    if (w.ends_with(",")) w.pop_back();
    if (In(w, WORDS("to", "in", "at", "on", "from", "with", "for", "into", "of", "about", "by", "and", "or", "but", "that",
               "than", "when", "if", "because", "well", "last", "next", "this", "every", "yesterday", "today",
               "tomorrow", "tonight", "now", "then", "again", "already", "still", "yet", "here", "there", "home")) ||
        w.ends_with("ly")) {
      return false;
    }
  }
  std::string adverb = e.words[at];
  std::string& last = e.words[end - 1];
  if (last.ends_with(",")) {
    last.pop_back();
    adverb += ",";
  }
  e.words.insert(e.words.begin() + static_cast<std::ptrdiff_t>(end), adverb);
  e.words.erase(e.words.begin() + static_cast<std::ptrdiff_t>(at));
  return true;
}

// ---- EH: "early" and "late" after the goal ----
// "Menin aikaisin nukkumaan." gives "I went to bed early." (the chain wrote
// "I went early to bed"), "Tulin myöhään kotiin." "I came home late.":
// English says the goal of going or coming before how early or late.
bool EarlyAfterGoal(const Source& src, English& e) {
  if (!src.Holds("aikaisin") &&
      !src.Holds("my\xF6h\xE4\xE4n")) {
    return false;
  }
  for (std::size_t k = 1; k + 1 < e.words.size(); ++k) {
    if (!In(e.words[k], WORDS("early", "late"))) continue;
    if (!LowerIn(e.words[k - 1], WORDS("go", "goes", "went", "going", "gone", "come", "comes", "came", "coming", "get", "gets",
                                  "got", "getting"))) {
      return false;
    }
    std::size_t len = 0;
    if (In(e.words[k + 1], WORDS("home", "home,"))) len = 1;
    if (k + 2 < e.words.size() && e.words[k + 1] == "to"sv && In(e.words[k + 2], WORDS("bed", "bed,"))) len = 2;
    if (len == 0) return false;
    std::string& last = e.words[k + len];
    std::string early = e.words[k];
    if (last.back() == ',') {
      last.pop_back();
      early += ",";
    }
    e.words.erase(e.words.begin() + static_cast<long>(k));
    e.words.insert(e.words.begin() + static_cast<long>(k + len), early);
    return true;
  }
  return false;
}

// ---- LA: "Let's go and" ----
// "Mennään syömään." gives "Let's go and eat." (the chain wrote "Let's go to
// eat"), "Mennään katsomaan elokuvaa." "Let's go and watch a film.": the
// third infinitive after the suggestion "mennään" is what one goes to do.
bool LetsGoAnd(const Source& src, English& e) {
  if (src.words.size() < 2 || src.words[0] != "menn\xE4\xE4n"sv || src.end == "?"sv) return false;
  const std::string& what = src.words[1];
  if (!(EndsIn(what, "maan") || EndsIn(what, "m\xE4\xE4n")) || what.size() < 7) return false;
  if (e.words.size() < 4 || !LowerIs(e.words[0], "let's") || e.words[1] != "go"sv || e.words[2] != "to"sv) return false;
  // (A pastime is gone to: "Mennään uimaan." "Let's go swimming".)
  if (EndsIn(e.words[3], "ing") || EndsIn(e.words[3], "ing,")) return false;
  e.words[2] = "and";
  return true;
}

// LA1: the second verb of a suggestion shares its "let's": "Menn\xE4\xE4n kotiin
//      ja sy\xF6d\xE4\xE4n." gives "Let's go home and eat." (the chain wrote "and to
//      eat").
bool LetsAndSecondVerb(const Source& src, English& e) {
  if (src.words.size() < 3 || !Passive(src.words[0]) || src.end == "?"sv) return false;
  bool second = false;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) second = second || (src.words[i] == "ja"sv && Passive(src.words[i + 1]));
  if (!second || e.words.empty() || !LowerIs(e.words[0], "let's")) return false;
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    // LA2: so "ollaan", the passive of "olla": "Lopetetaan riita ja ollaan
    //      taas ystäviä." gives "Let's stop the quarrel and be friends
    //      again" (the chain wrote "and has been friends").
    if (e.words[j] == "and"sv && In(e.words[j + 1], WORDS("has", "is")) && e.words[j + 2] == "been"sv && src.HoldsPair("ja", "ollaan")) {
      e.words[j + 1] = "be";
      e.words.erase(e.words.begin() + static_cast<long>(j) + 2);
      return true;
    }
    if (e.words[j] != "and"sv || e.words[j + 1] != "to"sv || !BareNounWord(e.words[j + 2])) continue;
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
    return true;
  }
  return false;
}

// KK: "kenen kanssa" asks who with: "Kenen kanssa sinä menit elokuviin?"
//     gives "Who did you go to the cinema with?", "Kenen kanssa olit
//     eilen?" "Who were you with yesterday?" (was "Whose with did you go").
//     The "with" goes last, before a time word that ends the question.
bool WhoWith(const Source& src, English& e) {
  if (src.end != "?"sv || !src.Is(0, WORDS("kenen")) || !src.Is(1, WORDS("kanssa")) || src.words.size() < 3) return false;
  if (e.words.size() < 4 || !LowerIs(e.words[0], "whose") || e.words[1] != "with"sv) return false;
  for (const std::string& w : e.words) {
    if (!w.empty() && w.back() == ',') return false;
  }
  e.words.erase(e.words.begin() + 1);
  e.words[0] = "who";
  std::size_t at = e.words.size();
  if (LowerIn(e.words.back(), WORDS("yesterday", "today", "tomorrow", "now", "then", "again"))) --at;
  e.words.insert(e.words.begin() + static_cast<long>(at), "with");
  return true;
}

// SJ: "sen jälkeen, kun" after a perfect tells from when on: "Hän ei ole
//     puhunut minulle sen jälkeen, kun riitelimme." gives "He has not spoken
//     to me since we quarrelled" (was "after we quarrelled"); after another
//     tense it stays "after" ("Menimme kotiin sen jälkeen, kun ...").
bool SinceAfterPerfect(const Source& src, English& e) {
  if (!src.HoldsPair("sen", "j\xE4lkeen") || !src.Holds("kun")) return false;
  bool perfect = false;
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    const std::string& w = e.words[j];
    if (!w.empty() && w.back() == ',') perfect = false;
    if (LowerIn(w, WORDS("has", "have", "hasn't", "haven't")) && !(j + 1 < e.words.size() && e.words[j + 1] == "to"sv)) perfect = true;
    if (w == "after"sv && perfect) {
      e.words[j] = "since";
      return true;
    }
  }
  return false;
}

// QB: "hiljaa" after "olla" is the state, "quiet": "Lapset olivat hiljaa."
//     gives "The children were quiet", "Ollaan hiljaa." "Let's be quiet"
//     (was "were quietly", "be quietly"); "Puhu hiljaa." keeps "quietly".
bool QuietAfterBe(const Source& src, English& e) {
  if (!src.Holds("hiljaa")) return false;
  bool changed = false;
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    std::string& w = e.words[j];
    if (!(w == "quietly"sv || w == "quietly,"sv) || !LowerIn(e.words[j - 1], WORDS("be", "is", "are", "am", "was", "were", "been"))) {
      continue;
    }
    w = w.back() == ',' ? "quiet," : "quiet";
    changed = true;
  }
  return changed;
}

// ---- JK: "joko" asking whether yet ----
// "Joko posti on tullut?" gives "Has the post come yet?" (the chain wrote
// "Either post has come?"), "Joko olet syönyt?" "Have you eaten yet?":
// "joko" opening a question asks whether something has happened by now;
// its "either" is of "joko ... tai".
// ---- GL: gladly, an offer or an answer ----
// "Tulen mielelläni." gives "I will gladly come." (the chain wrote "I come
// gladly"), "Kyllä, autan sinua mielelläni." "Yes, I will gladly help
// you": the first person's "mielelläni" at the end of a statement is
// what one will do.
bool GladlyOffered(const Source& src, English& e) {
  if (src.words.empty() || !src.Is(src.words.size() - 1, WORDS("mielell\xE4ni", "mielell\xE4mme")) || src.end == "?"sv) {
    return false;
  }
  if (e.words.size() < 3 || !LowerIs(e.words.back(), "gladly")) return false;
  for (const std::string& w : src.words) {
    if (NegationOfAPerson(w) || w == "ei"sv) return false;
  }
  std::size_t subject = 0;
  if (LowerIn(e.words[0], WORDS("yes,", "yeah,", "well,", "sure,", "thanks,"))) subject = 1;
  if (LowerIs(e.words[0], "thank") && e.words[1] == "you,"sv) subject = 2;
  if (subject + 2 >= e.words.size() || !LowerIn(e.words[subject], WORDS("i", "we"))) return false;
  // (The Finnish verb is a present of the first person: "tulen", "autamme".)
  const std::size_t typed_verb = src.marks[0] == ","sv ? 1 : 0;
  const verb_forms::Reading* reading = src.ReadingAt(typed_verb);
  if (reading == nullptr || reading->kind != verb_forms::Kind::kPresentPerson ||
      !In(std::string(reading->subject), WORDS("i", "we"))) {
    return false;
  }
  const std::string& verb = e.words[subject + 1];
  if (verb != Lower(verb) || !cp1252::IsWordByte(static_cast<unsigned char>(verb.back())) || IsAuxiliary(verb)) {
    return false;
  }
  e.words.pop_back();
  e.words.insert(e.words.begin() + static_cast<long>(subject) + 1, {"will", "gladly"});
  return true;
}

// GL2: "mielelläni" between the first person's present and its object is
//      what one likes to do: "Juon mielelläni kahvia." gives "I like to drink
//      coffee." (the chain wrote "I drink gladly coffee"), "Syömme
//      mielellämme kalaa." "We like to eat fish.".
bool GladlyLiked(const Source& src, English& e) {
  if (src.words.size() < 3 || src.end == "?"sv || !src.Is(1, WORDS("mielell\xE4ni", "mielell\xE4mme"))) return false;
  if (!src.marks[0].empty() || !src.marks[1].empty()) return false;
  const verb_forms::Reading* reading = src.ReadingAt(0);
  if (reading == nullptr || reading->kind != verb_forms::Kind::kPresentPerson ||
      !In(std::string(reading->subject), WORDS("i", "we"))) {
    return false;
  }
  // (An offer stays: "Autan mielelläni sinua." -- helping, coming, one
  // act with its whole object, "juon mielelläni kupin kahvia".)
  if (In(reading->headword, WORDS("auttaa", "tulla", "l\xE4hte\xE4", "odottaa", "n\xE4ytt\xE4\xE4")) ||
      EndsIn(src.words[2], "n")) {
    return false;
  }
  if (e.words.size() < 4 || !LowerIn(e.words[0], WORDS("i", "we")) || e.words[2] != "gladly"sv) return false;
  const std::string& verb = e.words[1];
  if (verb != Lower(verb) || !cp1252::IsWordByte(static_cast<unsigned char>(verb.back())) || IsAuxiliary(verb)) {
    return false;
  }
  e.words[2] = verb;
  e.words[1] = "like to";
  return true;
}

bool YetForJoko(const Source& src, English& e) {
  if (src.end != "?"sv || !src.Is(0, WORDS("joko")) || e.words.size() < 3 || !LowerIs(e.words[0], "either")) return false;
  for (const std::string& w : src.words) {
    if (w == "tai"sv) return false;
  }
  std::size_t aux = 1;
  while (aux < e.words.size() && aux < 5 && !LowerIn(e.words[aux], WORDS("has", "have", "is", "are", "am", "was", "were"))) ++aux;
  if (aux >= e.words.size() || aux >= 5) return false;
  for (std::size_t i = 1; i < aux; ++i) {
    if (!cp1252::IsWordByte(static_cast<unsigned char>(e.words[i].back()))) return false;
  }
  Words out;
  out.push_back(CapitalFirst(Lower(e.words[aux])));
  // A bare noun of a subject the asker has in view: "the post".
  if (aux > 1 && BareNounWord(e.words[1]) && !IsMassNoun(Text(e.words[1])).is_true()) out.emplace_back("the");
  for (std::size_t i = 1; i < e.words.size(); ++i) {
    if (i != aux) out.push_back(i == 1 && aux == 1 ? e.words[i] : e.words[i]);
  }
  out.emplace_back("yet");
  e.words = std::move(out);
  return true;
}

// ---- CA: coming along said ----
// "Tulen mukaan." gives "I will come along." (the chain wrote "I come
// along"), "Joo, tulen mukaan." "Yeah, I will come along.": coming along
// said of oneself is a promise; a habit ("Tulen aina mukaan.") keeps the
// present.
bool ComingAlongPromised(const Source& src, English& e) {
  if (!src.Holds("mukaan")) return false;
  bool first = false;
  for (const std::string& w : src.words) {
    if (HabitWord(w)) return false;
    first = first || In(w, WORDS("tulen", "tulemme"));
  }
  if (!first) return false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("i", "we")) || e.words[j + 1] != "come"sv || !e.words[j + 2].starts_with("along")) continue;
    e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "will");
    return true;
  }
  return false;
}

// ---- TW: a thing taken along is taken with one ----
// "Ota passi mukaan." gives "Take the passport with you." (the chain wrote
// "Take along the passport."), "Otin kirjan mukaan junaan." "I took the book
// with me on the train.": what one takes along goes with the one who takes
// it, named by the subject's pronoun ("you" after an imperative). A noun
// subject, whose pronoun is not known, keeps "along".
bool TakenWithOne(const Source& src, English& e) {
  if (!src.Holds("mukaan")) return false;
  bool taking = false;
  for (const std::string& w : src.words) taking = taking || w.rfind("ot", 0) == 0;
  if (!taking || e.words.size() < 3) return false;
  static constexpr std::string_view kPronouns[][2] = {{"i", "me"},   {"you", "you"}, {"he", "him"},
                                                      {"she", "her"}, {"we", "us"},   {"they", "them"}};
  for (std::size_t v = 0; v + 2 < e.words.size(); ++v) {
    if (!LowerIn(e.words[v], WORDS("take", "takes", "took", "taking", "taken"))) continue;
    // The one who takes: the first pronoun before the verb, or "you" where
    // only words of an imperative stand before it.
    std::string pronoun;
    bool imperative = true;
    for (std::size_t i = 0; i < v && pronoun.empty(); ++i) {
      const std::string w = Lower(e.words[i]);
      for (const auto& row : kPronouns) {
        if (w == row[0]) pronoun = std::string(row[1]);
      }
      imperative = imperative && In(w, WORDS("remember", "to", "please", "don't", "do", "not", "also", "always",
                                             "and", "so,", "then", "now"));
    }
    if (pronoun.empty() && imperative) pronoun = "you";
    if (pronoun.empty()) return false;
    // "take along the passport": the object after "along"; "take the
    // passport along": "along" after it.
    std::size_t first = v + 1;
    const bool along_first = Lower(e.words[v + 1]) == "along";
    if (along_first) first = v + 2;
    std::size_t last = first;
    bool found = false;
    for (std::size_t j = first; j < e.words.size() && j < first + 5; ++j) {
      std::string w = Lower(e.words[j]);
      const bool mark = !w.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w.back()));
      if (mark) w.pop_back();
      if (!along_first && w == "along") {
        if (j == first) return false;
        const std::string tail = mark ? e.words[j].substr(e.words[j].size() - 1) : std::string();
        e.words[j] = "with";
        e.words.insert(e.words.begin() + static_cast<long>(j) + 1, pronoun + tail);
        return true;
      }
      if (along_first && j > first &&
          In(w, WORDS("because", "when", "to", "on", "onto", "into", "in", "so", "and", "but", "if", "as", "since",
                      "for", "before", "after", "at", "from", "with"))) {
        last = j - 1;
        found = true;
        break;
      }
      if (along_first && mark) {
        last = j;
        found = true;
        break;
      }
    }
    if (along_first && !found && first < e.words.size()) {
      last = e.words.size() - 1;
      found = last >= first && last < first + 5;
    }
    if (!along_first || !found) return false;
    std::string tail;
    std::string& w = e.words[last];
    if (!w.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) {
      tail = w.substr(w.size() - 1);
      w.pop_back();
    }
    e.words.insert(e.words.begin() + static_cast<long>(last) + 1, {"with", pronoun + tail});
    e.words.erase(e.words.begin() + static_cast<long>(v) + 1);
    return true;
  }
  return false;
}

// ---- VL: a way that leads somewhere ----
// "Tämä polku vie rantaan." gives "This path leads to the beach." (the
// chain wrote "This path takes to the beach"), "Tie vie suoraan asemalle."
// "The road leads straight to the station": "viedä" with no object, only
// a way on, is leading. A thing taken keeps "take": "Hän vei lapset
// kouluun." -- "He took the children to school".
bool WayLeads(const Source& src, English& e) {
  bool vie = false;
  for (const std::string& w : src.words) vie = vie || In(w, WORDS("vie", "viev\xE4t", "vei", "veiv\xE4t"));
  if (!vie) return false;
  for (std::size_t v = 1; v + 1 < e.words.size(); ++v) {
    if (!LowerIn(e.words[v], WORDS("takes", "take", "took"))) continue;
    std::size_t next = v + 1;
    if (LowerIn(e.words[next], WORDS("straight", "directly", "right")) && next + 1 < e.words.size()) ++next;
    std::string w = Lower(e.words[next]);
    if (!w.empty() && w.back() == ',') w.pop_back();
    if (!In(w, WORDS("to", "through", "past", "into", "across", "along", "down", "up", "over", "towards", "home",
                     "there", "here")))
      continue;
    if (e.words[v + 1].back() == ',' && next == v + 1) e.words[v + 1].pop_back();
    const std::string verb = Lower(e.words[v]);
    e.words[v] = verb == "takes" ? "leads" : verb == "took" ? "led" : "lead";
    // (A comma the chain put before the goal goes: "leads through the
    // forest, to the beach".)
    for (std::size_t i = next; i + 1 < e.words.size() && i < next + 5; ++i) {
      if (!e.words[i].empty() && e.words[i].back() == ',' && LowerIs(e.words[i + 1], "to")) e.words[i].pop_back();
    }
    return true;
  }
  return false;
}

// ---- OW: on the way ----
// "Olin matkalla kotiin." gives "I was on the way home." (the chain, which
// takes the case's preposition off a word after "olla", wrote "on way").
bool OnTheWay(const Source& src, English& e) {
  if (!src.Holds("matkalla")) return false;
  for (std::size_t i = 0; i + 1 < e.words.size(); ++i) {
    if (!LowerIs(e.words[i], "on") || !(LowerIs(e.words[i + 1], "way") || LowerIs(e.words[i + 1], "way,"))) continue;
    e.words.insert(e.words.begin() + static_cast<long>(i) + 1, "the");
    return true;
  }
  return false;
}

// ---- KT: the time a journey or a job takes ----
// "Matka kouluun kest\xE4\xE4 kymmenen minuuttia." gives "The trip to school
// takes ten minutes." (the chain wrote "lasts"), "Kuinka kauan korjaus
// kest\xE4\xE4?" "How long does the repair take?", "Kesti kauan ennen kuin
// bussi tuli." "It took a long time before the bus came": the time a way,
// a job or a wait needs is taken; a film, a meeting or the winter lasts.
bool TimeTaken(const Source& src, English& e) {
  static constexpr std::string_view kTaking[] = {"matka", "kotimatka", "ty\xF6matka", "bussimatka", "junamatka",
                                                 "automatka", "ajomatka", "lentomatka", "k\xE4vely", "korjaus",
                                                 "korjaaminen", "remontti", "siivous", "siivoaminen", "ty\xF6",
                                                 "toimitus", "k\xE4sittely", "valmistus", "rakentaminen", "odotus",
                                                 "ajo", "lento"};
  bool kestaa = false;
  bool taking = false;
  std::size_t verb_at = 0;
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    if (w.rfind("kest", 0) == 0 && In(w, WORDS("kest\xE4\xE4", "kesti", "kest\xE4\xE4k\xF6", "kestik\xF6",
                                               "kest\xE4nyt", "kest\xE4isi"))) {
      kestaa = true;
      verb_at = i;
    }
  }
  if (!kestaa) return false;
  // The subject: a word of the list in its base form before the verb, or
  // none at all ("Kesti kauan.").
  for (std::size_t i = 0; i < verb_at; ++i) {
    for (std::string_view t : kTaking) taking = taking || src.words[i] == t;
  }
  const bool impersonal = verb_at == 0;
  if (!taking && !impersonal) return false;
  for (std::size_t v = 0; v < e.words.size(); ++v) {
    std::string w = Lower(e.words[v]);
    std::string tail;
    if (!w.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) {
      tail = w.substr(w.size() - 1);
      w.pop_back();
    }
    std::string to;
    if (w == "last") to = "take";
    if (w == "lasts") to = "takes";
    if (w == "lasted") to = "took";
    // (KT2 below also where the chain wrote "takes" itself.)
    const bool taken = In(w, WORDS("take", "takes", "took")) && v + 1 < e.words.size() && LowerIs(e.words[v + 1], "by");
    if (taken) to = w;
    if (to.empty()) continue;
    const bool capital = e.words[v][0] == 'L';
    if (impersonal && v == 0) {
      // "Lasted long before ..." -- "It took a long time before ...".
      std::vector<std::string> head = {"It", to == "take" ? std::string("takes") : to};
      std::size_t replaced = 1;
      if (tail.empty() && e.words.size() > 1) {
        std::string next = Lower(e.words[1]);
        std::string next_tail;
        if (!next.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(next.back()))) {
          next_tail = next.substr(next.size() - 1);
          next.pop_back();
        }
        if (next == "long") {
          head.insert(head.end(), {"a", "long", "time" + next_tail});
          replaced = 2;
        }
      } else if (!tail.empty()) {
        head.back() += tail;
      }
      e.words.erase(e.words.begin(), e.words.begin() + static_cast<long>(replaced));
      e.words.insert(e.words.begin(), head.begin(), head.end());
      return true;
    }
    if (impersonal) return false;
    // (A present the chain left bare after its noun subject is the third
    // person's: "The trip ... last by bike" -- "takes".)
    // ("to" counts right before the verb only: "The trip to Oulu take"
    // is the third person's.)
    bool bare = v > 0 && !LowerIs(e.words[v - 1], "to");
    for (std::size_t i = 0; i < v; ++i) {
      bare = bare && !LowerIn(e.words[i], WORDS("will", "would", "can", "could", "may", "might", "must", "should",
                                                "does", "did", "do", "not", "i", "you", "we", "they", "won't",
                                                "doesn't", "don't"));
    }
    if (to == "take" && bare) to = "takes";
    e.words[v] = (capital ? std::string(1, 'T') + to.substr(1) : to) + tail;
    // KT2: "takes by train about six hours": the time first, then the
    //      means ("takes about six hours by train"; the "for" of a time
    //      after "by train" goes).
    if (v + 3 < e.words.size() && LowerIs(e.words[v + 1], "by")) {
      std::size_t f = v + 2;
      const auto opens_time = [&](const std::string& w) {
        return NumberWord(Lower(w)) || LowerIn(w, WORDS("for", "about", "only", "almost", "nearly", "over", "just", "around",
                                                        "roughly", "less", "more", "a", "an", "half", "one", "hour",
                                                        "minute", "day", "week", "moment"));
      };
      while (f < e.words.size() && f <= v + 3 && !opens_time(e.words[f]) &&
             cp1252::IsWordByte(static_cast<unsigned char>(e.words[f].back()))) {
        ++f;
      }
      std::size_t u = f;
      while (u < e.words.size() && u <= f + 3 &&
             !LowerIn(e.words[u].substr(0, e.words[u].size() - (cp1252::IsWordByte(static_cast<unsigned char>(e.words[u].back())) ? 0 : 1)),
                      WORDS("hour", "hours", "minute", "minutes", "day", "days", "week", "weeks",
                                                   "month", "months", "year", "years", "while", "moment"))) {
        ++u;
      }
      if (f > v + 2 && f <= v + 3 && u < e.words.size() && u <= f + 3) {
        Words means(e.words.begin() + static_cast<long>(v) + 1, e.words.begin() + static_cast<long>(f));
        Words time(e.words.begin() + static_cast<long>(f) + (LowerIs(e.words[f], "for") ? 1 : 0),
                   e.words.begin() + static_cast<long>(u) + 1);
        if (!time.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(time.back().back()))) {
          means.back().push_back(time.back().back());
          time.back().pop_back();
        }
        // (A bare unit is one of it: "kest\xE4\xE4 bussilla tunnin" takes an hour by bus.)
        if (time.size() == 1 && LowerIn(time[0], WORDS("hour", "minute", "day", "week", "moment"))) {
          time.insert(time.begin(), LowerIs(time[0], "hour") ? "an" : "a");
        }
        Words out(e.words.begin(), e.words.begin() + static_cast<long>(v) + 1);
        out.insert(out.end(), time.begin(), time.end());
        out.insert(out.end(), means.begin(), means.end());
        out.insert(out.end(), e.words.begin() + static_cast<long>(u) + 1, e.words.end());
        e.words = std::move(out);
        return true;
      }
    }
    // "for two hours" after "takes": the time stands bare.
    if (v + 1 < e.words.size() && LowerIs(e.words[v + 1], "for")) e.words.erase(e.words.begin() + static_cast<long>(v) + 1);
    return true;
  }
  return false;
}

// ---- NA: a noun of action after "ennen" or before "j\xE4lkeen" ----
// NA1: English says the act as a clause where Finnish names who does it
//      ("Siivosin talon ennen vieraiden tuloa." gives "I cleaned the house
//      before the guests came.", the chain wrote "before the guests'
//      arrival"; "junan l\xE4hd\xF6n j\xE4lkeen" "after the train left"), and
//      with the -ing form where no one is named ("ennen t\xF6ihin l\xE4ht\xF6\xE4"
//      "before leaving for work", was "before departure to work";
//      "uimisen j\xE4lkeen" "after swimming", was "after the swimming").
//      The clause takes the time of the sentence's verb.
struct ActionNoun {
  std::string_view partitive;  // after "ennen"
  std::string_view genitive;   // before "j\xE4lkeen"
  std::string_view ing;        // with no one named
  std::string_view past;       // with its doer, in a sentence of the past
  std::string_view one;        // with one doer, now
  std::string_view many;       // with more than one, now
  std::string_view toward;     // before a place it goes to: "leaving for work"
  std::size_t glossed = 1;     // the words the chain wrote for it besides "to"
};
constexpr ActionNoun kActionNouns[] = {
    {"l\xE4ht\xF6\xE4", "l\xE4hd\xF6n", "leaving", "left", "leaves", "leave", "for"},
    {"tuloa", "tulon", "coming", "came", "comes", "come", "to"},
    {"saapumista", "saapumisen", "arriving", "arrived", "arrives", "arrive", "at"},
    {"paluuta", "paluun", "coming back", "came back", "comes back", "come back", "to"},
    {"p\xE4\xE4ttymist\xE4", "p\xE4\xE4ttymisen", "ending", "ended", "ends", "end", ""},
    {"loppumista", "loppumisen", "ending", "ended", "ends", "end", ""},
    {"alkamista", "alkamisen", "starting", "started", "starts", "start", ""},
    {"nukkumaanmenoa", "nukkumaanmenon", "going to bed", "went to bed", "goes to bed", "go to bed", "", 2},
    {"kotiinpaluuta", "kotiinpaluun", "coming home", "came home", "comes home", "come home", ""},
};
// The chain's words for those nouns.
bool ActionNounGloss(const std::string& w) {
  return LowerIn(w, WORDS("departure", "leaving", "leave", "arrival", "coming", "arriving", "return", "returning", "ending",
                          "end", "starting", "start", "beginning", "going", "homecoming", "bedtime"));
}
bool IllativeLooking(const std::string& w) {
  const std::size_t n = w.size();
  if (n < 4 || w[n - 1] != 'n') return false;
  return w[n - 2] == w[n - 3] || (w[n - 3] == 'h' && n >= 5 && w[n - 2] == w[n - 4]);
}
bool SentencePast(const Source& src, std::size_t from, std::size_t to) {
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    if (i >= from && i <= to) continue;
    if (In(src.words[i], WORDS("oli", "olin", "olit", "olimme", "olitte", "olivat", "ollut", "olleet"))) return true;
    const verb_forms::Reading* r = src.ReadingAt(i);
    if (r != nullptr && (r->kind == verb_forms::Kind::kPastPerson || r->kind == verb_forms::Kind::kPastThird ||
                         r->kind == verb_forms::Kind::kPastPlural)) {
      return true;
    }
  }
  return false;
}
std::string IngOf(const std::string& base);
bool ActionAsClause(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  const ActionNoun* row = nullptr;
  bool generic = false;  // a noun in -minen of any verb
  bool after = false;
  std::size_t a = 0;      // the noun of action
  std::size_t first = 0;  // the phrase's first word after "ennen", or its first word before "j\xE4lkeen"
  for (std::size_t i = 0; i < n && row == nullptr && !generic; ++i) {
    const std::string& w = src.words[i];
    if (i + 1 < n && src.words[i + 1] == "j\xE4lkeen"sv && src.marks[i].empty()) {
      for (const ActionNoun& r : kActionNouns) {
        if (w == r.genitive) row = &r;
      }
      generic = row == nullptr && (EndsIn(w, "misen") && w.size() >= 7);
      if (row != nullptr || generic) {
        after = true;
        a = i;
      }
    } else {
      for (const ActionNoun& r : kActionNouns) {
        if (w == r.partitive) row = &r;
      }
      if (row != nullptr) a = i;
    }
  }
  if (row == nullptr && !generic) return false;
  // The words of the phrase: a place it goes to, and who does it.
  std::size_t goal = n;
  std::size_t doers = 0;
  std::size_t i = a;
  while (i > 0 && a - i < 3 && src.marks[i - 1].empty() && EndsIn(src.words[i - 1], "n") &&
         !verb_forms::IsFinite(src.words[i - 1]) && !src.Is(i - 1, WORDS("ennen", "j\xE4lkeen", "kun", "ja", "vasta"))) {
    if (goal == n && i == a && IllativeLooking(src.words[i - 1])) {
      goal = i - 1;
    } else if (goal == n || i - 1 < goal) {
      ++doers;
    }
    --i;
  }
  first = i;
  if (!after && (first == 0 || src.words[first - 1] != "ennen"sv)) return false;
  if (generic && (doers > 0 || goal != n)) return false;
  // (A possessive ending names the doer: "tulonsa j\xE4lkeen" stays.)
  const std::string& noun = src.words[a];
  if (EndsIn(noun, "nsa") || EndsIn(noun, "ns\xE4") || EndsIn(noun, "ni") || EndsIn(noun, "si")) return false;
  const bool plural = doers > 0 && (EndsIn(src.words[a - (goal == n ? 1 : 2)], "iden") ||
                                    EndsIn(src.words[a - (goal == n ? 1 : 2)], "ten") ||
                                    EndsIn(src.words[a - (goal == n ? 1 : 2)], "jen") ||
                                    EndsIn(src.words[a - (goal == n ? 1 : 2)], "ien"));
  const bool past = SentencePast(src, first, a + 1);
  // The English: "before" or "after", then the phrase's words.
  const auto function_word = [](const std::string& w) {
    return LowerIn(w, WORDS("the", "a", "an", "to", "of", "for"));
  };
  const std::size_t content = doers + (goal != n ? 1 : 0) + (generic ? 1 : row->glossed);
  for (std::size_t b = 0; b + 1 < e.words.size(); ++b) {
    if (!LowerIs(e.words[b], after ? "after" : "before")) continue;
    std::size_t end = b + 1;
    std::size_t counted = 0;
    std::size_t action = e.words.size();
    Words goal_words;
    Words doer_words;
    bool closed = false;
    std::string mark;
    while (end < e.words.size() && counted < content) {
      std::string w = e.words[end];
      if (!w.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w.back())) && w.back() != '\'') {
        mark = w.back();
        w.pop_back();
        closed = true;
      }
      if (!function_word(w)) {
        ++counted;
        if (action == e.words.size() && (generic ? EndsIn(Lower(w), "ing") : ActionNounGloss(w))) {
          action = end;
        } else if (!generic && row->glossed == 2 && LowerIs(w, "bed")) {
          // ("nukkumaanmeno": "to bed going")
        } else if (goal != n && goal_words.empty() && (LowerIs(w, "home") || (end > b + 1 && LowerIs(e.words[end - 1], "to")))) {
          goal_words.push_back(Lower(w));
        } else {
          doer_words.push_back(w);
        }
      } else if (LowerIn(w, WORDS("the", "a", "an")) && action == e.words.size()) {
        doer_words.push_back(Lower(w));
      }
      ++end;
      if (closed) break;
    }
    if (action == e.words.size() || counted != content) return false;
    if (goal != n && goal_words.empty()) return false;
    // The doer's words: no owner's mark, "the" before a noun.
    while (!doer_words.empty() && LowerIn(doer_words.back(), WORDS("the", "a", "an"))) doer_words.pop_back();
    if (doers > 0 && doer_words.empty()) return false;
    if (!doer_words.empty()) {
      std::string& last = doer_words.back();
      if (EndsIn(last, "'s")) last.erase(last.size() - 2);
      if (EndsIn(last, "'")) last.pop_back();
      if (LowerIn(doer_words[0], WORDS("a", "an"))) doer_words[0] = "the";
      if (!LowerIn(doer_words[0], WORDS("the", "my", "your", "his", "her", "our", "their", "this", "that")) &&
          !BeginsWithCapital(Text(doer_words[0])).is_true()) {
        doer_words.insert(doer_words.begin(), "the");
      }
    }
    Words phrase;
    const std::string prep = e.words[b];
    if (generic) {
      phrase.push_back(Lower(e.words[action]));
    } else if (doer_words.empty()) {
      phrase.emplace_back(row->ing);
    } else {
      phrase = doer_words;
      phrase.emplace_back(past ? row->past : plural ? row->many : row->one);
    }
    if (!goal_words.empty()) {
      const bool home = goal_words[0] == "home"sv;
      if (home && row->ing == "leaving"sv && doer_words.empty()) {
        phrase.back() = "going";
      } else if (home && row->ing == "leaving"sv) {
        phrase.back() = past ? "went" : plural ? "go" : "goes";
      }
      if (!home && !row->toward.empty()) phrase.emplace_back(row->toward);
      phrase.push_back(goal_words[0]);
    }
    phrase.back() += mark;
    // (The phrase the chain put before its noun's place: "We went to after
    // the swimming the sauna" -- the place first.)
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(b) + 1);
    Words rest(e.words.begin() + static_cast<long>(end), e.words.end());
    if (b > 0 && mark.empty() && LowerIn(e.words[b - 1], WORDS("to", "in", "at", "on", "into", "from")) && rest.size() >= 2 &&
        LowerIn(rest[0], WORDS("the", "a", "an"))) {
      out.pop_back();
      out.push_back(rest[0]);
      out.push_back(rest[1]);
      rest.erase(rest.begin(), rest.begin() + 2);
      std::string m;
      if (!out.back().empty() && !cp1252::IsWordByte(static_cast<unsigned char>(out.back().back()))) {
        m = out.back().back();
        out.back().pop_back();
      }
      out.push_back(prep);
      phrase.back() += m;
    }
    out.insert(out.end(), phrase.begin(), phrase.end());
    out.insert(out.end(), rest.begin(), rest.end());
    e.words = std::move(out);
    return true;
  }
  return false;
}

// TF1: the person a measure is too much for stands after it: "Keng\xE4t
//      olivat minulle liian pienet." gives "The shoes were too small for
//      me." (the chain wrote "were to me too small").
bool TooMuchForAPerson(const Source& src, English& e) {
  bool found = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    found = found || (src.Is(i, WORDS("minulle", "sinulle", "h\xE4nelle", "meille", "teille", "heille")) &&
                      src.marks[i].empty() && src.words[i + 1] == "liian"sv);
  }
  if (!found) return false;
  for (std::size_t j = 0; j + 3 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("to", "for")) || !LowerIn(e.words[j + 1], WORDS("me", "you", "him", "her", "us", "them")) ||
        !LowerIs(e.words[j + 2], "too")) {
      continue;
    }
    std::string measure = e.words[j + 3];
    std::string mark;
    if (!measure.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(measure.back()))) {
      mark = measure.back();
      measure.pop_back();
    }
    if (measure.empty() || IsAuxiliary(measure) || LowerIn(measure, WORDS("much", "many", "the", "a", "an", "to"))) return false;
    const std::string person = e.words[j + 1];
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(j));
    out.insert(out.end(), {e.words[j + 2], measure, "for", person + mark});
    out.insert(out.end(), e.words.begin() + static_cast<long>(j) + 4, e.words.end());
    e.words = std::move(out);
    return true;
  }
  return false;
}

// HF1: "home" before where one comes from: "Tulin t\xF6ist\xE4 kotiin." gives
//      "I came home from work." (the chain wrote "came from work home").
bool HomeBeforeWhereFrom(const Source& src, English& e) {
  if (!src.Holds("kotiin")) return false;
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "from")) continue;
    std::size_t h = j + 2;
    if (LowerIn(e.words[j + 1], WORDS("the", "my", "your", "his", "her", "our", "their")) && h + 1 < e.words.size()) ++h;
    std::string home = e.words[h];
    std::string mark;
    if (!home.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(home.back()))) {
      mark = home.back();
      home.pop_back();
    }
    if (!LowerIs(home, "home")) continue;
    for (std::size_t k = j + 1; k < h; ++k) {
      if (!cp1252::IsWordByte(static_cast<unsigned char>(e.words[k].back()))) return false;
    }
    e.words.erase(e.words.begin() + static_cast<long>(h));
    e.words[h - 1] += mark;
    e.words.insert(e.words.begin() + static_cast<long>(j), "home");
    return true;
  }
  return false;
}

// ---- CP: the cause after what it explains ----
// CP1: a postposition of cause stands in Finnish between the verb and what
//      it says: "Kauppa on remontin vuoksi kiinni koko kes\xE4n." gives "The
//      shop is closed all summer because of the renovation." (the chain
//      wrote "The shop is because of the renovation closed all summer"),
//      "H\xE4n j\xE4i flunssan takia kotiin." "He stayed home because of the
//      cold". English says the cause after the rest of its clause.
bool CauseAfterItsClause(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  std::size_t p = 0;
  std::size_t owners = 0;  // the words in the genitive before the postposition
  for (std::size_t i = 1; i + 1 < n && p == 0; ++i) {
    if (!src.Is(i, WORDS("takia", "vuoksi", "ansiosta", "johdosta")) || !src.marks[i].empty()) continue;
    // (Within its clause: no comma before the phrase, a word of the clause after it.)
    if (src.Is(i + 1, WORDS("ett\xE4", "kun", "jos", "koska", "vaikka", "joten", "mutta", "ja", "tai"))) continue;
    std::size_t g = 0;
    while (g < 3 && g < i && src.marks[i - g - 1].empty() && EndsIn(src.words[i - g - 1], "n") &&
           !verb_forms::IsFinite(src.words[i - g - 1])) {
      ++g;
    }
    if (g == 0 || g == i) continue;
    if (src.marks[i - g - 1] == ","sv) continue;
    p = i;
    owners = g;
  }
  if (p == 0) return false;
  // The verb of the clause stands before the phrase.
  bool verb = false;
  for (std::size_t i = p - owners; i-- > 0;) {
    if (!src.marks[i].empty()) break;
    verb = verb || verb_forms::IsFinite(src.words[i]) || src.Is(i, WORDS("ei", "en", "et", "emme", "ette", "eiv\xE4t"));
    if (src.Is(i, WORDS("ett\xE4", "kun", "jos", "koska", "vaikka", "joten", "mutta", "ja"))) break;
  }
  if (!verb) return false;
  for (std::size_t b = 1; b + 2 < e.words.size(); ++b) {
    const bool because = LowerIs(e.words[b], "because") && LowerIs(e.words[b + 1], "of");
    const bool thanks = LowerIn(e.words[b], WORDS("thanks", "due", "owing")) && LowerIn(e.words[b + 1], WORDS("to"));
    if (!because && !thanks) continue;
    std::size_t end = b + 2;
    if (end < e.words.size() && LowerIn(e.words[end], WORDS("the", "a", "an", "my", "your", "his", "her", "its", "our", "their",
                                                           "this", "that", "these", "those"))) {
      ++end;
    }
    end += owners;
    // (The phrase ends inside its clause: a word follows it there.)
    if (end >= e.words.size()) return false;
    for (std::size_t j = b; j + 1 < end; ++j) {
      if (!cp1252::IsWordByte(static_cast<unsigned char>(e.words[j].back()))) return false;
    }
    if (!cp1252::IsWordByte(static_cast<unsigned char>(e.words[end - 1].back())) ||
        LowerIn(e.words[end], WORDS("and", "but", "that", "when", "if", "because", "although", "so", "who", "which", "or"))) {
      return false;
    }
    Words phrase(e.words.begin() + static_cast<long>(b), e.words.begin() + static_cast<long>(end));
    e.words.erase(e.words.begin() + static_cast<long>(b), e.words.begin() + static_cast<long>(end));
    // The end of the clause: a comma, a joining word or the sentence's end.
    std::size_t at = b;
    while (at < e.words.size() &&
           !LowerIn(e.words[at], WORDS("and", "but", "that", "when", "if", "because", "although", "so", "who", "which", "or")) &&
           cp1252::IsWordByte(static_cast<unsigned char>(e.words[at].back()))) {
      ++at;
    }
    if (at < e.words.size() && !cp1252::IsWordByte(static_cast<unsigned char>(e.words[at].back()))) {
      // (The comma closes the phrase now.)
      phrase.back().push_back(e.words[at].back());
      e.words[at].pop_back();
      ++at;
    }
    e.words.insert(e.words.begin() + static_cast<long>(at), phrase.begin(), phrase.end());
    return true;
  }
  return false;
}

// ---- CM: coming and leaving asked ----
// "Tuleeko isäsi mukaan?" gives "Is your father coming along?" (the chain
// wrote "Does your father come along?"), "Tulevatko lapset kotiin?" "Are the
// children coming home?": asked of someone now or of a time to come,
// coming and leaving are under way. Asked of a habit ("Tuleeko bussi
// usein?"), the simple present stays.
bool ComingInQuestion(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 2 || e.words.size() < 3) return false;
  const bool plural = src.Is(0, WORDS("tulevatko", "tulevatk\xF6", "l\xE4htev\xE4tk\xF6"));
  if (!plural && !src.Is(0, WORDS("tuleeko", "tuleek\xF6", "l\xE4hteek\xF6"))) return false;
  for (const std::string& w : src.words) {
    if (HabitWord(w)) return false;
  }
  if (!LowerIn(e.words[0], WORDS("does", "do"))) return false;
  for (std::size_t v = 2; v < e.words.size() && v < 5; ++v) {
    std::string verb = e.words[v];
    std::string mark;
    if (!verb.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(verb.back()))) {
      mark = verb.substr(verb.size() - 1);
      verb.pop_back();
    }
    if (!In(verb, WORDS("come", "leave"))) continue;
    for (std::size_t i = 1; i < v; ++i) {
      if (IsAuxiliary(e.words[i]) || !cp1252::IsWordByte(static_cast<unsigned char>(e.words[i].back()))) return false;
    }
    e.words[0] = plural || LowerIn(e.words[1], WORDS("you", "we", "they")) ? "Are" : "Is";
    e.words[v] = (verb == "come"sv ? "coming" : "leaving") + mark;
    return true;
  }
  return false;
}

// ---- GU: getting up ----
// "Nousen yleensä seitsemältä." gives "I usually get up at seven." (the
// chain wrote "I usually rise at seven"), "Milloin nouset?" "When do you
// get up?": "nousta" of the one who speaks or is spoken to, with no goal,
// is getting out of bed (the sun and the prices rise).
bool GetUpOfAPerson(const Source& src, English& e) {
  bool person = false;
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    const verb_forms::Reading* reading = src.ReadingAt(i);
    if (reading == nullptr || reading->headword != "nousta"sv) continue;
    if (reading->kind != verb_forms::Kind::kPresentPerson && reading->kind != verb_forms::Kind::kPastPerson) return false;
    person = true;
  }
  if (!person) return false;
  for (const std::string& w : src.words) {
    // A goal: "nousta bussiin", "nousta vuorelle", "nousta ylös".
    if (EndsIn(w, "lle") || w == "yl\xF6s"sv || (w.size() > 4 && w.back() == 'n' && w[w.size() - 2] == w[w.size() - 3])) {
      return false;
    }
  }
  static constexpr std::string_view kGetUp[][2] = {{"rise", "get"}, {"rises", "gets"}, {"rose", "got"}, {"risen", "got"}, {"rising", "getting"}};
  for (std::size_t k = 0; k < e.words.size(); ++k) {
    std::string word = e.words[k];
    std::string mark;
    if (!word.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(word.back()))) {
      mark = word.substr(word.size() - 1);
      word.pop_back();
    }
    for (const auto& row : kGetUp) {
      if (Lower(word) != row[0]) continue;
      e.words[k] = word == Lower(word) ? std::string(row[1]) : CapitalFirst(std::string(row[1]));
      e.words.insert(e.words.begin() + static_cast<long>(k) + 1, "up" + mark);
      return true;
    }
  }
  return false;
}

// ---- WR: who did it to whom ----
// "Kuka sinulle kertoi siitä?" gives "Who told you about it?" (the chain
// wrote "Who to you told about it?"), "Kuka minulle soitti?" "Who called
// me?": the receiver the Finnish puts before the verb goes after it, without
// "to" after a verb that takes its receiver bare.
bool ReceiverAfterWho(const Source& src, English& e) {
  if (src.end != "?"sv || !src.Is(0, WORDS("kuka")) || e.words.size() < 4) return false;
  if (!LowerIs(e.words[0], "who") || e.words[1] != "to"sv || !In(e.words[2], WORDS("me", "you", "him", "her", "us", "them"))) return false;
  std::string verb = e.words[3];
  std::string mark;
  if (!verb.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(verb.back()))) {
    mark = verb.substr(verb.size() - 1);
    verb.pop_back();
  }
  if (IsAuxiliary(verb) || verb != Lower(verb)) return false;
  const bool bare = In(verb, WORDS("told", "tells", "gave", "gives", "sent", "sends", "showed", "shows", "called", "calls",
                              "brought", "brings", "bought", "buys", "taught", "teaches", "offered", "offers", "lent",
                              "lends", "promised", "promises"));
  // ("Kuka sinulle sanoi niin?": "Who told you so?".)
  if (verb == "said"sv) verb = "told";
  const bool bare_after_said = verb == "told"sv;
  const std::string receiver = e.words[2] + mark;
  Words out{"Who", verb};
  if (!bare && !bare_after_said) out.emplace_back("to");
  out.push_back(receiver);
  out.insert(out.end(), e.words.begin() + 4, e.words.end());
  e.words = std::move(out);
  return true;
}

// ---- GS: a greeting said to someone ----
// "Hän sanoi minulle hyvää huomenta." gives "He said good morning to me."
// (the allative of "sanoa" gave "told me good morning"): a greeting is said
// to the one greeted; telling is of news.
bool GreetingSaidTo(English& e) {
  static constexpr std::string_view kTell[][2] = {{"told", "said"}, {"tell", "say"}, {"tells", "says"}, {"telling", "saying"}};
  for (std::size_t k = 0; k + 2 < e.words.size(); ++k) {
    const std::string_view* row = nullptr;
    for (const auto& r : kTell) {
      if (LowerIs(e.words[k], r[0])) row = r;
    }
    if (row == nullptr) continue;
    const std::string& receiver = e.words[k + 1];
    if (!In(receiver, WORDS("me", "you", "him", "her", "us", "them"))) return false;
    const std::string& next = e.words[k + 2];
    std::size_t len = 0;
    if (In(next, WORDS("hello", "goodbye", "hi", "bye", "hello.", "goodbye."))) len = 1;
    if (k + 3 < e.words.size() && next == "good"sv &&
        In(e.words[k + 3], WORDS("morning", "night", "evening", "afternoon", "day", "morning,", "night,", "evening,")))
      len = 2;
    if (len == 0) return false;
    std::string last = e.words[k + 1 + len];
    std::string mark;
    if (!last.empty() && last.back() == ',') {
      mark = ",";
      last.pop_back();
    }
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(k));
    out.emplace_back(e.words[k] == Lower(e.words[k]) ? std::string(row[1]) : CapitalFirst(std::string(row[1])));
    out.insert(out.end(), e.words.begin() + static_cast<long>(k) + 2, e.words.begin() + static_cast<long>(k) + 1 + static_cast<long>(len));
    out.push_back(last);
    out.emplace_back("to");
    out.push_back(receiver + mark);
    out.insert(out.end(), e.words.begin() + static_cast<long>(k) + 2 + static_cast<long>(len), e.words.end());
    e.words = std::move(out);
    return true;
  }
  return false;
}

// ---- TB: "been" after "have" ----
// "Oletko koskaan ollut Lapissa?" gave "Have you ever to been in Lapland?":
// the chain took "ollut", which the dictionary holds whole as "been", for a
// verb's base and gave it "to"; after "have" and its subject or "ever" it
// is the perfect's participle.
bool BeenAfterHave(English& e) {
  for (std::size_t k = 1; k + 1 < e.words.size(); ++k) {
    if (e.words[k] != "to"sv || !In(e.words[k + 1], WORDS("been", "been,"))) continue;
    std::size_t h = k - 1;
    while (h > 0 && LowerIn(e.words[h], WORDS("ever", "never", "not", "already", "just", "you", "he", "she", "we", "they", "i"))) --h;
    if (!LowerIn(e.words[h], WORDS("have", "has", "had"))) return false;
    e.words.erase(e.words.begin() + static_cast<long>(k));
    return true;
  }
  return false;
}

// ---- PH: the passive of a habit in a place ----
// "Suomessa juodaan paljon kahvia." gives "In Finland people drink a lot of
// coffee." (the chain wrote "In Finland is drunk a lot of coffee"): the
// present passive after a place tells what people there do; where the
// chain made the thing its subject ("Finnish is spoken in Finland") it
// stays.
bool PeopleInAPlace(const Source& src, English& e) {
  if (src.words.size() < 3 || src.end == "?"sv || e.words.size() < 5) return false;
  const std::string& place = src.words[0];
  if (!(EndsIn(place, "ssa") || EndsIn(place, "ss\xE4")) || !Passive(src.words[1])) return false;
  if (!LowerIs(e.words[0], "in") || e.words[1].empty() || e.words[1][0] < 'A' || e.words[1][0] > 'Z') return false;
  if (!In(e.words[2], WORDS("is", "are"))) return false;
  static constexpr std::string_view kParticiples[][2] = {
      {"drunk", "drink"}, {"eaten", "eat"},   {"spoken", "speak"}, {"done", "do"},     {"made", "make"},
      {"seen", "see"},    {"sold", "sell"},   {"bought", "buy"},   {"read", "read"},   {"written", "write"},
      {"driven", "drive"}, {"worn", "wear"},  {"sung", "sing"},    {"given", "give"},  {"known", "know"},
      {"grown", "grow"},  {"kept", "keep"},   {"held", "hold"},    {"built", "build"}, {"taken", "take"},
  };
  const std::string pp = e.words[3];
  std::string base;
  for (const auto& row : kParticiples) {
    if (pp == row[0]) base = row[1];
  }
  if (base.empty() && EndsIn(pp, "ed") && pp.size() > 4) {
    bool past = false;
    base = BaseOf(pp, past);
    if (!past) return false;
  }
  if (base.empty()) return false;
  e.words[2] = "people";
  e.words[3] = base;
  return true;
}

// ---- PD: the thing of a denied passive perfect ----
// "Autoa ei ole vielä korjattu." gives "The car has not yet been fixed."
// (the chain wrote "Car has not yet been fixed."), "Laskua ei ole
// maksettu." "The bill has not been paid.": the partitive that opens a
// denied passive perfect is a known thing, the English subject, and takes
// "the".
bool DeniedPassiveThing(const Source& src, English& e) {
  if (src.words.size() < 4 || src.end == "?"sv || !src.marks[0].empty()) return false;
  if (!src.Is(1, WORDS("ei")) || !src.Is(2, WORDS("ole", "ollut"))) return false;
  const std::string& thing = src.words[0];
  if (!(EndsIn(thing, "a") || EndsIn(thing, "\xE4"))) return false;
  bool participle = false;
  for (std::size_t i = 3; i < src.words.size() && i < 5; ++i) {
    const std::string& w = src.words[i];
    participle = participle || EndsIn(w, "ttu") || EndsIn(w, "tty") || EndsIn(w, "tu") || EndsIn(w, "ty");
  }
  if (!participle || e.words.size() < 4) return false;
  const std::string noun = Lower(e.words[0]);
  if (!LowerIs(e.words[1], "has") || !LowerIs(e.words[2], "not") || !BareNounWord(noun) ||
      IsMassNoun(Text(noun)).is_true()) {
    return false;
  }
  e.words[0] = noun;
  e.words.insert(e.words.begin(), "The");
  return true;
}

// ---- PQ: a plural asked of in the perfect ----
// "Ovatko lapset jo syöneet?" gives "Have the children already eaten?" (the
// chain wrote "Has the children"): "ovatko" asks of a plural.
bool PluralPerfectQuestion(const Source& src, English& e) {
  if (src.end != "?"sv || !src.Is(0, WORDS("ovatko", "ovatk\xF6")) || e.words.size() < 3 || !LowerIs(e.words[0], "has")) return false;
  e.words[0] = "Have";
  return true;
}

// ---- DS: the subject said twice ----
// "Mihin aikaan te yleensä syötte?" gave "What time do you usually you
// eat?": the question put "do you" before the adverb and the verb kept its
// own subject; one goes.
// DS1: so a subject pronoun and an adverb before a verb that carries its
//      own person, in any clause: "Sinä aina huudat." gave "You always you
//      shout", "Minä jo tiedän sen." "I already I know it".
bool SubjectSaidTwice(English& e) {
  for (std::size_t i = 0; i + 2 < e.words.size(); ++i) {
    // A subject pronoun in any case, said again two words on (compared
    // without lower-cased copies).
    const std::string& subject = e.words[i];
    if (!LowerIn(subject, WORDS("i", "you", "he", "she", "it", "we", "they", "this", "that", "these", "those")) ||
        !SameLowered(e.words[i + 2], subject) || !IsAdverbBeforeVerb(e.words[i + 1])) {
      continue;
    }
    e.words.erase(e.words.begin() + static_cast<long>(i) + 2);
    return true;
  }
  return false;
}

// ---- SW: a suggestion asked with the passive ----
// "Mennäänkö elokuviin?" gives "Shall we go to the cinema?" (the chain wrote
// "Do we go"), "Syödäänkö nyt?" "Shall we eat now?": the passive of "-ko"
// of a thing done together, asked of the one who speaks and those with
// them, offers to do it. Asked of a place or a habit, it is what is done
// there ("Puhutaanko täällä englantia?"), and a verb of judging asks what
// is held ("Lasketaanko yksi alkuluvuksi?"): they stay.
constexpr std::string_view kDoneTogether[] = {
    "menn\xE4",   "l\xE4hte\xE4", "sy\xF6\x64\xE4", "juoda",    "pelata",   "tavata",  "n\xE4hd\xE4",
    "k\xE4yd\xE4", "katsoa",        "ostaa",          "ottaa",    "tehd\xE4", "pit\xE4\xE4", "aloittaa",
    "lopettaa",  "jatkaa",         "lev\xE4t\xE4",    "k\xE4vell\xE4", "ajaa", "uida",    "tanssia",
    "laittaa",   "siivota",        "leikki\xE4",     "tilata",   "varata",   "soittaa", "kokeilla",
    "istua",     "odottaa",        "tulla",          "palata",   "viett\xE4\xE4", "kuunnella", "laulaa",
};
bool ShallWeSuggestion(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.empty() || e.words.size() < 3) return false;
  const std::string& verb = src.words[0];
  if (verb.size() < 7 || !(EndsIn(verb, "ko") || EndsIn(verb, "k\xF6"))) return false;
  if (!LowerIs(e.words[0], "do") || e.words[1] != "we"sv) return false;
  const verb_forms::Reading* reading = verb_forms::Find(verb.substr(0, verb.size() - 2));
  if (reading == nullptr || reading->kind != verb_forms::Kind::kPassivePresent ||
      std::find(std::begin(kDoneTogether), std::end(kDoneTogether), reading->headword) == std::end(kDoneTogether)) {
    return false;
  }
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    if (HabitWord(w) || In(w, WORDS("t\xE4\xE4ll\xE4", "siell\xE4", "meill\xE4", "teill\xE4"))) return false;
  }
  e.words[0] = "Shall";
  // "Nähdäänkö huomenna?" gives "Shall we meet tomorrow?": seeing one
  // another at a time or a place, with nothing seen named, is meeting.
  bool meeting = reading->headword == "n\xE4hd\xE4"sv && LowerIs(e.words[2], "see");
  for (std::size_t i = 1; meeting && i < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    meeting = verb_forms::IsFutureTimeWord(w) || In(w, WORDS("t\xE4n\xE4\xE4n", "taas", "kohta")) || EndsIn(w, "ssa") || EndsIn(w, "ss\xE4") || EndsIn(w, "lla") ||
              EndsIn(w, "ll\xE4");
  }
  if (meeting) e.words[2] = "meet";
  return true;
}

// SW2: so a plan asked with a word of question before the passive: "Mitä
// syödään?" gives "What shall we eat?" (the chain wrote "What is eaten?"),
// "Missä tavataan?" "Where shall we meet?", "Milloin lähdetään?" "When shall
// we leave?", "Mihin mennään huomenna?" "Where shall we go tomorrow?". Asked
// of a habit or a place ("Mitä Suomessa syödään jouluna?"), it is what is
// done there: it stays.
struct PlannedTogether {
  std::string_view headword;
  std::string_view base;
  std::string_view participle;
};
constexpr PlannedTogether kPlannedTogether[] = {
    {"sy\xF6\x64\xE4", "eat", "eaten"},   {"menn\xE4", "go", "gone"},       {"l\xE4hte\xE4", "leave", "left"},
    {"tavata", "meet", "met"},             {"tehd\xE4", "do", "done"},       {"juoda", "drink", "drunk"},
    {"pelata", "play", "played"},          {"ostaa", "buy", "bought"},        {"katsoa", "watch", "watched"},
    {"aloittaa", "start", "started"},      {"tilata", "order", "ordered"},    {"istua", "sit", "sat"},
};
bool QuestionWordShallWe(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 2 || e.words.size() < 3) return false;
  if (!src.Is(0, WORDS("mit\xE4", "mihin", "minne", "milloin", "miss\xE4", "mist\xE4", "miten"))) return false;
  const verb_forms::Reading* reading = src.ReadingAt(1);
  if (reading == nullptr || reading->kind != verb_forms::Kind::kPassivePresent) return false;
  const PlannedTogether* row = nullptr;
  for (const PlannedTogether& r : kPlannedTogether) {
    if (r.headword == reading->headword) row = &r;
  }
  if (row == nullptr) return false;
  for (std::size_t i = 2; i < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    if (HabitWord(w) || In(w, WORDS("t\xE4\xE4ll\xE4", "siell\xE4", "meill\xE4", "teill\xE4", "yleens\xE4"))) return false;
  }
  // The verb's words after the word of question: "is eaten", "is the met",
  // "will be left", "to go".
  std::size_t j = 1;
  while (j < e.words.size() && j < 5 && LowerIn(e.words[j], WORDS("is", "are", "will", "be", "the", "to"))) ++j;
  if (j == 1 || j >= e.words.size()) return false;
  const std::string verb = Lower(e.words[j]);
  const bool after_to = LowerIs(e.words[j - 1], "to");
  if (!(verb == row->participle && !after_to) && !(verb == row->base && after_to)) return false;
  e.words.erase(e.words.begin() + 1, e.words.begin() + static_cast<long>(j) + 1);
  e.words.insert(e.words.begin() + 1, {"shall", "we", std::string(row->base)});
  return true;
}

// ---- WD: the weather of a day ----
// "Tänään on kaunis ilma." gives "The weather is beautiful today." (the
// chain wrote "Today is beautiful weather."), "Eilen oli kylmä sää." "The
// weather was cold yesterday.", "Huomenna on lämmin ilma." "The weather
// will be warm tomorrow.": a day and "on" with the weather is what the
// weather is like then.
constexpr std::string_view kWeatherDays[][2] = {
    {"t\xE4n\xE4\xE4n", "today"}, {"eilen", "yesterday"}, {"huomenna", "tomorrow"}, {"nyt", "now"}};
bool WeatherOfADay(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 4) return false;
  // WD1: so in a clause of "jos", "kun" or "vaikka" that opens the
  //      sentence: "Jos huomenna on kaunis ilma, menemme rannalle." gives
  //      "If the weather is beautiful tomorrow, we will go to the beach"
  //      (was "If tomorrow is beautiful weather"); a clause of condition
  //      says the time to come in the present.
  const bool opened = src.Is(0, WORDS("jos", "kun", "vaikka"));
  const std::size_t from = opened ? 1 : 0;
  std::size_t end = src.words.size();
  if (opened) {
    end = from;
    while (end < src.words.size() && src.marks[end].empty()) ++end;
    if (end >= src.words.size()) return false;
    ++end;
  }
  if (end - from < 4 || end - from > 6) return false;
  if (!src.Is(end - 1, WORDS("ilma", "s\xE4\xE4")) || !src.Is(from + 1, WORDS("on", "oli"))) return false;
  std::string_view day;
  for (const auto& row : kWeatherDays) {
    if (src.words[from] == row[0]) day = row[1];
  }
  const std::size_t at = opened ? 1 : 0;
  // The clause's English: to the comma that closes it, or to the end.
  std::size_t last = e.words.size();
  if (opened) {
    last = at;
    while (last < e.words.size() && e.words[last].find(',') == std::string::npos) ++last;
    if (last >= e.words.size()) return false;
    ++last;
  }
  std::string weather = last > 0 ? Lower(e.words[last - 1]) : "";
  const bool comma = !weather.empty() && weather.back() == ',';
  if (comma) weather.pop_back();
  if (day.empty() || last < at + 4 || Lower(e.words[at]) != day || weather != "weather"sv) return false;
  const std::string verb = Lower(e.words[at + 1]);
  if (verb != "is"sv && verb != "was"sv) return false;
  Words words(e.words.begin(), e.words.begin() + static_cast<long>(at));
  words.insert(words.end(), {opened ? "the" : "The", "weather"});
  if (day == std::string_view("tomorrow") && verb == "is"sv && !opened) {
    words.insert(words.end(), {"will", "be"});
  } else {
    words.push_back(verb);
  }
  std::size_t adjectives = 0;
  for (std::size_t i = at + 2; i + 1 < last; ++i) {
    if (LowerIn(e.words[i], WORDS("a", "an", "the"))) continue;
    if (e.words[i].find(',') != std::string::npos) return false;
    words.push_back(e.words[i]);
    ++adjectives;
  }
  if (adjectives == 0 || adjectives > 3) return false;
  words.emplace_back(std::string(day) + (comma ? "," : ""));
  words.insert(words.end(), e.words.begin() + static_cast<long>(last), e.words.end());
  e.words = std::move(words);
  return true;
}

// ---- LH: left at home ----
// "Unohdin puhelimeni kotiin." gives "I forgot my phone at home." (the
// chain wrote "forgot my phone home"), "Jätin avaimet kotiin." "I left the
// keys at home": after "jättää" or "unohtaa" the illative is where the thing
// stays, as "autoon" gives "in the car".
bool LeftAtHome(const Source& src, English& e) {
  // (The verb index is read only in a sentence that says "kotiin".)
  const bool home = src.Holds("kotiin");
  if (!home) return false;
  bool left = false;
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    if (const verb_forms::Reading* reading = src.ReadingAt(i);
        reading != nullptr && In(reading->headword, WORDS("j\xE4tt\xE4\xE4", "unohtaa"))) {
      left = true;
    }
  }
  if (!left) return false;
  for (std::size_t j = 2; j < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("home", "home,")) || LowerIn(e.words[j - 1], WORDS("at", "to", "from", "go", "went", "come", "came"))) {
      continue;
    }
    e.words.insert(e.words.begin() + static_cast<long>(j), "at");
    return true;
  }
  return false;
}

// ---- GC: going for coffee ----
// "Mennään kahville." gives "Let's go for coffee." (the chain wrote "go to
// coffee"), "Voisimme mennä kahville." "We could go for coffee": coffee as
// an outing is gone "for".
bool ForCoffee(const Source& src, English& e) {
  if (!src.Holds("kahville")) return false;
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    if (LowerIs(e.words[j], "to") && LowerIn(e.words[j + 1], WORDS("coffee", "coffee,", "coffee."))) {
      e.words[j] = "for";
      return true;
    }
  }
  return false;
}

// The first English word after the first that is a first form of one of
// `rows`, its closing mark set apart in `mark`: its place, the row's second
// form in `to`; e.words.size() for none.
template <std::size_t N>
std::size_t FirstFormOfRows(const English& e, const std::string_view (&rows)[N][2], std::string_view& to, std::string& mark) {
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    std::string w = e.words[j];
    mark.clear();
    if (!w.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) {
      mark = w.substr(w.size() - 1);
      w.pop_back();
    }
    for (const auto& row : rows) {
      if (w != row[0]) continue;
      to = row[1];
      return j;
    }
  }
  return e.words.size();
}

// ---- VR: a vehicle runs ----
// "Junat eivät kulje tänään." gives "Trains do not run today." (the chain
// wrote "do not go"), "Bussit kulkevat harvoin." "Buses seldom run.": a
// train, bus or ferry that "kulkee" keeps to its timetable. With a goal or
// a manner it goes ("Juna kulkee Tampereelle." The train goes to Tampere,
// "Juna kulki hitaasti." went slowly), and a person's "kulkee" is going.
bool VehicleRuns(const Source& src, English& e) {
  bool kulkea = false;
  bool vehicle = false;
  for (const std::string& w : src.words) {
    kulkea = kulkea || ((w.starts_with("kulk") || w.starts_with("kulj")) && w.size() > 4);
  }
  // (The vehicle is looked for only beside "kulkea".)
  if (!kulkea) return false;
  for (const std::string& w : src.words) {
    vehicle = vehicle || In(w, WORDS("juna", "junat", "bussi", "bussit", "linja-auto", "linja-autot", "metro", "ratikka",
                                "ratikat", "raitiovaunu", "raitiovaunut", "lautta", "lautat", "junaa", "bussia"));
  }
  if (!vehicle) return false;
  static constexpr std::string_view kRuns[][2] = {{"go", "run"}, {"goes", "runs"}, {"went", "ran"}, {"going", "running"}};
  std::string_view to;
  std::string mark;
  const std::size_t j = FirstFormOfRows(e, kRuns, to, mark);
  if (j >= e.words.size()) return false;
  // (How it moves is going too: "kulki hitaasti", went slowly.)
  if (j + 1 < e.words.size() && LowerIn(e.words[j + 1], WORDS("to", "from", "through", "via", "past", "into", "home", "slowly",
                                                         "fast", "quickly", "slowly.", "fast.", "quickly."))) {
    return false;
  }
  e.words[j] = std::string(to) + mark;
  return true;
}

// VR1: a vehicle that "l\xE4htee" leaves, and for its goal: "Juna l\xE4htee
//      Tampereelle." gives "The train leaves for Tampere." (the chain wrote
//      "goes to"), "Bussi l\xE4htee asemalta." "The bus leaves from the
//      station.", "Mist\xE4 bussi l\xE4htee?" "Where does the bus leave
//      from?". The vehicle is the subject: it stands right before the verb
//      or a word before it, or right after a verb asked with "-ko". A
//      person's "l\xE4hte\xE4" stays going ("L\xE4hden Tampereelle.").
constexpr std::string_view kVehicles[] = {
    "juna", "junat", "bussi", "bussit", "linja-auto", "linja-autot", "metro", "ratikka", "raitiovaunu", "lautta",
    "laiva", "lentokone", "kone", "lento", "taksi", "y\xF6juna", "pikajuna", "l\xE4hijuna",
};
bool VehicleLeaves(const Source& src, English& e) {
  auto vehicle_at = [&](std::size_t i) {
    for (std::string_view v : kVehicles) {
      if (src.At(i) == v) return true;
    }
    return false;
  };
  std::size_t verb = 0;
  for (std::size_t i = 0; i < src.words.size() && verb == 0; ++i) {
    const std::string& w = src.words[i];
    if (i > 0 && (w.starts_with("l\xE4hte") || w.starts_with("l\xE4hti") || w.starts_with("l\xE4hd")) && w.size() > 5) verb = i;
    if (i == 0 && (w.starts_with("l\xE4hteek") || w.starts_with("l\xE4htik")) && vehicle_at(1)) verb = 1;
  }
  if (verb == 0) return false;
  const bool subject = vehicle_at(verb - 1) || (verb >= 2 && src.marks[verb - 2].empty() && vehicle_at(verb - 2)) ||
                       (verb == 1 && vehicle_at(1));
  if (!subject) return false;
  static constexpr std::string_view kLeaves[][2] = {
      {"go", "leave"}, {"goes", "leaves"}, {"went", "left"}, {"going", "leaving"}, {"gone", "left"}};
  std::string_view to;
  std::string mark;
  const std::size_t j = FirstFormOfRows(e, kLeaves, to, mark);
  if (j >= e.words.size()) return false;
  e.words[j] = std::string(to) + mark;
  if (mark.empty() && j + 1 < e.words.size() && e.words[j + 1] == "to"sv) e.words[j + 1] = "for";
  return true;
}

// ---- LV: a vehicle late ----
// "Juna myöhästyi." gives "The train was late." (the chain wrote "The
// train missed."), "Bussi myöhästyi puoli tuntia." "The bus was half an
// hour late.", "Bussi myöhästyy usein." "The bus is often late": a
// vehicle that "myöhästyy" misses nothing.
bool VehicleLate(const Source& src, English& e) {
  if (src.words.size() < 2 || src.end == "?"sv) return false;
  const std::size_t at = src.Is(0, WORDS("juna", "bussi", "linja-auto", "lento", "lentokone", "kone", "laiva", "ratikka")) ? 1 : 0;
  if (at == 0) return false;
  // (Its finite forms: "my\xF6h\xE4styi", "my\xF6h\xE4styy", "my\xF6h\xE4styiv\xE4t".)
  if (src.words[1].compare(0, 9, "my\xF6h\xE4styi") != 0 && src.words[1].compare(0, 9, "my\xF6h\xE4styy") != 0) return false;
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    const std::string verb = Lower(e.words[j]);
    if (verb != "missed"sv && verb != "misses"sv && verb != "miss"sv) continue;
    const bool helped = j > 0 && LowerIn(e.words[j - 1], WORDS("will", "would", "can", "could", "not", "to", "may", "might"));
    const std::string be = verb == "missed"sv ? "was" : verb == "misses"sv || !helped ? "is" : "be";
    std::size_t begin = j;
    std::size_t end = j + 1;
    Words late{be};
    // "often" before the verb: "is often late".
    if (j > 1 && LowerIn(e.words[j - 1], WORDS("often", "always", "sometimes", "usually", "never"))) {
      late.push_back(e.words[j - 1]);
      begin = j - 1;
    }
    // "half an hour", "two hours" (words or a slot of their own): the span
    // before "late".
    std::size_t k = end;
    while (k < e.words.size() && k < end + 3 &&
           (LowerIn(e.words[k], WORDS("half", "an", "a", "one", "two", "three", "four", "five", "ten", "fifteen", "twenty", "thirty")) ||
            std::isdigit(static_cast<unsigned char>(e.words[k][0])))) {
      ++k;
    }
    if (k < e.words.size() && k > end && LowerIn(e.words[k], WORDS("hour", "hours", "minute", "minutes", "hour,", "hours,", "minutes,"))) {
      late.insert(late.end(), e.words.begin() + static_cast<long>(end), e.words.begin() + static_cast<long>(k) + 1);
      end = k + 1;
    } else if (end < e.words.size()) {
      const std::string& next = e.words[end];
      if (next.find(' ') != std::string::npos && (next.ends_with(" hour") || next.ends_with(" hours") ||
                                                  next.ends_with(" minute") || next.ends_with(" minutes"))) {
        late.push_back(next.compare(0, 4, "for ") == 0 ? next.substr(4) : next);
        ++end;
      }
    }
    late.emplace_back("late");
    e.words.erase(e.words.begin() + static_cast<long>(begin), e.words.begin() + static_cast<long>(end));
    e.words.insert(e.words.begin() + static_cast<long>(begin), late.begin(), late.end());
    return true;
  }
  return false;
}

// LV2: how late, before "late": "Juna on my\xF6h\xE4ss\xE4 kymmenen minuuttia."
//      gives "The train is ten minutes late." (was "late for ten
//      minutes"), "Olin my\xF6h\xE4ss\xE4 puoli tuntia." "I was half an
//      hour late".
bool LateBySpan(const Source& src, English& e) {
  if (std::find(src.words.begin(), src.words.end(), "my\xF6h\xE4ss\xE4") == src.words.end()) return false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "late")) continue;
    const std::size_t from = LowerIs(e.words[j + 1], "for") ? j + 2 : j + 1;
    std::size_t k = from;
    while (k < e.words.size() && k < j + 6 &&
           (LowerIn(e.words[k], WORDS("half", "an", "a", "one", "two", "three", "four", "five", "ten", "fifteen", "twenty",
                                 "thirty", "forty", "few", "couple", "of")) ||
            std::isdigit(static_cast<unsigned char>(e.words[k][0])))) {
      ++k;
    }
    if (k == from || k >= e.words.size()) return false;
    std::string unit = e.words[k];
    std::string mark;
    if (!unit.empty() && unit.back() == ',') {
      mark = ",";
      unit.pop_back();
    }
    if (!LowerIn(unit, WORDS("hour", "hours", "minute", "minutes", "day", "days", "week", "weeks"))) return false;
    Words span(e.words.begin() + static_cast<long>(from), e.words.begin() + static_cast<long>(k));
    span.push_back(unit);
    span.push_back("late" + mark);
    e.words.erase(e.words.begin() + static_cast<long>(j), e.words.begin() + static_cast<long>(k) + 1);
    e.words.insert(e.words.begin() + static_cast<long>(j), span.begin(), span.end());
    return true;
  }
  return false;
}

// ---- AD: how long, and how long ago ----
// "Olen asunut täällä kolme vuotta." gives "I have lived here for three
// years." (the chain wrote "... three years"), "Tulin kaksi päivää sitten."
// "I came two days ago." (the chain wrote "two day then"), "Hän on asunut
// täällä kauan." "He has lived here for a long time." (the chain wrote
// "long"; denied or asked, "long" stays: "Hän ei viipynyt kauan.").
constexpr std::string_view kTimeUnits[][3] = {
    {"vuotta", "year", "years"},    {"kuukautta", "month", "months"}, {"viikkoa", "week", "weeks"},
    {"p\xE4iv\xE4\xE4", "day", "days"}, {"tuntia", "hour", "hours"},      {"minuuttia", "minute", "minutes"},
};
// AD1: a unit of time in the accusative that ends the sentence is how
// long: "Olimme siellä viikon." gives "We were there for a week." (the
// chain wrote "... week"), "Odotin hetken." "I waited for a moment."
constexpr std::string_view kTimeUnitsWhole[][2] = {
    {"vuoden", "year"}, {"kuukauden", "month"}, {"viikon", "week"},     {"p\xE4iv\xE4n", "day"},
    {"tunnin", "hour"}, {"minuutin", "minute"}, {"hetken", "moment"},
};
bool ForOneUnit(const Source& src, English& e) {
  if (src.words.size() < 2 || src.end == "?"sv) return false;
  const std::string& last = src.words.back();
  for (const auto& row : kTimeUnitsWhole) {
    if (last != row[0] || src.Is(src.words.size() - 2, WORDS("koko", "joka", "ensi", "viime", "t\xE4m\xE4n", "sen"))) continue;
    const std::size_t j = e.words.size() - 1;
    if (Lower(e.words[j]) != row[1] || j < 2) return false;
    const std::string before = Lower(e.words[j - 1]);
    const std::string article = row[1] == std::string_view("hour") ? "an" : "a";
    // AD1a: a word of about how long before it: "Odotin l\xE4hes tunnin." gives
    //       "I waited for almost an hour" (the chain wrote "nearly hour").
    if (In(before, WORDS("about", "almost", "nearly", "over", "only")) && j >= 2 &&
        !LowerIn(e.words[j - 2], WORDS("for", "a", "an", "the", "in", "after", "within", "of", "to", "than"))) {
      e.words[j - 1] = before == "nearly"sv ? "almost" : before;
      e.words.insert(e.words.begin() + static_cast<long>(j), article);
      // (What a thing lasts takes no "for": "Matka kesti noin tunnin." "The
      // trip took about an hour".)
      if (!LowerIn(e.words[j - 2], WORDS("lasts", "lasted", "last", "takes", "took", "take"))) {
        e.words.insert(e.words.begin() + static_cast<long>(j) - 1, "for");
      }
      return true;
    }
    if (In(before, WORDS("for", "a", "an", "one", "every", "all", "this", "that", "last", "next", "whole", "to", "than", "about",
                    "almost", "nearly", "over", "under", "only", "per", "of", "in", "after", "within"))) {
      return false;
    }
    if (before == "the"sv) {
      e.words[j - 1] = article;
      e.words.insert(e.words.begin() + static_cast<long>(j) - 1, "for");
    } else {
      e.words.insert(e.words.begin() + static_cast<long>(j), {"for", article});
    }
    return true;
  }
  return false;
}

// AD2: a time from now: "viiden minuutin kuluttua" and "tunnin päästä"
// give "in five minutes" and "in an hour" (the chain wrote "after the five
// minute").
bool InSomeTime(const Source& src, English& e) {
  bool from_now = false;
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    if (!src.Is(i, WORDS("kuluttua", "p\xE4\xE4st\xE4"))) continue;
    for (const auto& row : kTimeUnitsWhole) from_now = from_now || src.words[i - 1] == row[0];
  }
  if (!from_now) return false;
  // (Told of the past it is "later": "Vuoden kuluttua muutimme." stays.)
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    const verb_forms::Reading* verb = src.ReadingAt(i);
    using verb_forms::Kind;
    if (verb != nullptr &&
        (verb->kind == Kind::kPastPerson || verb->kind == Kind::kPastThird || verb->kind == Kind::kPastPlural)) {
      return false;
    }
  }
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "after")) continue;
    std::size_t k = j + 1;
    if (LowerIn(e.words[k], WORDS("the", "a", "an"))) ++k;
    std::string number;
    if (k < e.words.size() && NumberWord(Lower(e.words[k]))) number = e.words[k++];
    if (k >= e.words.size()) return false;
    // "kymmenen minuutin päästä", the number read as no genitive: "ten
    // after the minute's".
    std::size_t start = j;
    if (number.empty() && j > 0 && NumberWord(Lower(e.words[j - 1]))) {
      number = e.words[j - 1];
      start = j - 1;
    }
    std::string unit = e.words[k];
    std::string mark;
    if (!unit.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(unit.back()))) {
      mark = unit.substr(unit.size() - 1);
      unit.pop_back();
    }
    if (unit.size() > 2 && unit.ends_with("'s")) unit.resize(unit.size() - 2);
    const std::string lower = Lower(unit);
    const std::string singular = !lower.empty() && lower.back() == 's' ? lower.substr(0, lower.size() - 1) : lower;
    bool known = false;
    for (const auto& row : kTimeUnitsWhole) known = known || singular == row[1];
    if (!known) return false;
    Words phrase{start == 0 ? "In" : "in"};
    if (number.empty()) {
      phrase.push_back(singular == "hour"sv ? "an" : "a");
      phrase.push_back(singular + mark);
    } else {
      phrase.push_back(start == 0 ? Lower(number) : number);
      phrase.push_back(singular + "s" + mark);
    }
    e.words.erase(e.words.begin() + static_cast<long>(start), e.words.begin() + static_cast<long>(k) + 1);
    e.words.insert(e.words.begin() + static_cast<long>(start), phrase.begin(), phrase.end());
    return true;
  }
  return false;
}

bool HowLong(const Source& src, English& e) {
  bool changed = ForOneUnit(src, e);
  changed = InSomeTime(src, e) || changed;
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    const auto* unit = static_cast<const std::string_view(*)[3]>(nullptr);
    for (const auto& row : kTimeUnits) {
      if (src.words[i] == row[0]) unit = &row;
    }
    if (unit == nullptr) continue;
    const bool ago = src.Is(i + 1, WORDS("sitten"));
    for (std::size_t j = 1; j < e.words.size(); ++j) {
      std::string noun = Lower(e.words[j]);
      std::string mark;
      if (!noun.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(noun.back()))) {
        mark = noun.substr(noun.size() - 1);
        noun.pop_back();
      }
      if (noun != (*unit)[1] && noun != (*unit)[2]) continue;
      // "Odotin bussia puoli tuntia." gives "I waited for the bus for half an
      // hour": the amount may be "half an" as well as a number.
      const bool half = j >= 2 && LowerIn(e.words[j - 1], WORDS("a", "an")) && LowerIs(e.words[j - 2], "half");
      if (!NumberWord(Lower(e.words[j - 1])) && !half) continue;
      std::size_t q = half ? j - 2 : j - 1;  // where the amount opens
      // (The tens before the units are one number with them: "for twenty
      // five years", not "twenty for five years".)
      if (!half && q >= 2 &&
          LowerIn(e.words[q - 1], WORDS("twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety")))
        --q;
      // ("melkein kaksi tuntia": "for almost two hours", was "almost for".)
      if (!ago && q >= 2 && LowerIn(e.words[q - 1], WORDS("almost", "nearly", "about", "over", "only"))) --q;
      if (half && ago) break;
      if (ago) {
        if (j + 1 >= e.words.size() || !mark.empty()) break;
        std::string then = e.words[j + 1];
        std::string then_mark;
        if (!then.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(then.back()))) {
          then_mark = then.substr(then.size() - 1);
          then.pop_back();
        }
        if (!LowerIs(then, "then")) break;
        e.words[j] = std::string((*unit)[2]);
        e.words[j + 1] = "ago" + then_mark;
        changed = true;
      } else if (q >= 1 && !LowerIn(e.words[q - 1], WORDS("for", "in", "after", "the", "every", "last", "next", "of", "is", "are", "was", "were", "am", "lasts", "lasted", "takes", "took", "take")) &&
                 !(j + 1 < e.words.size() && LowerIn(e.words[j + 1], WORDS("old", "old.", "older", "younger", "late",
                                                                             "late.", "late,", "early", "early.")))) {
        // (An age stays: "He is two years old."; so does what a thing lasts:
        // "The film lasted two hours.", and how late: "Juna on puoli tuntia
        // myöhässä." "The train is half an hour late", was "for half an hour".)
        e.words.insert(e.words.begin() + static_cast<long>(q), "for");
        changed = true;
      }
      break;
    }
  }
  // "kauan" in a clause neither denied nor asked.
  // (Whether it is denied is asked only where "kauan" stands.)
  bool kauan = false;
  for (const std::string& w : src.words) kauan = kauan || w == "kauan"sv;
  bool denied = src.end == "?"sv;
  if (kauan) {
    for (const std::string& w : src.words) denied = denied || NegationOfAPerson(w) || w == "ei"sv || w == "eiv\xE4t"sv;
  }
  if (kauan && !denied && src.words.size() <= 7) {
    for (std::size_t j = 1; j < e.words.size(); ++j) {
      std::string word = e.words[j];
      std::string mark;
      if (!word.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(word.back()))) {
        mark = word.substr(word.size() - 1);
        word.pop_back();
      }
      if (!LowerIs(word, "long") || LowerIn(e.words[j - 1], WORDS("how", "so", "too", "very", "as", "a"))) continue;
      if (j + 1 < e.words.size() && mark.empty()) continue;  // "long" before a noun ("a long way")
      e.words[j] = "for";
      e.words.insert(e.words.begin() + static_cast<long>(j) + 1, {"a", "long", "time" + mark});
      changed = true;
      break;
    }
  }
  return changed;
}

// ---- WT: the perfect of the weather ----
// "On satanut koko päivän." gives "It has been raining all day." (the chain
// wrote "It is rained"; PU below makes it ongoing), "On tuullut." "It has
// been windy": "on" and a participle of the weather is its perfect.
bool WeatherPerfect(const Source& src, English& e) {
  bool perfect = false;
  for (std::size_t i = 0; i + 1 < src.words.size() && !perfect; ++i) {
    perfect = src.words[i] == "on"sv && src.Is(i + 1, WORDS("satanut", "tuullut", "ukkostanut", "pakastanut", "tihuttanut"));
  }
  if (!perfect) return false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "is") || !LowerIn(e.words[j + 1], WORDS("rained", "snowed", "thundered", "drizzled", "blown")))
      continue;
    e.words[j] = e.words[j] == "Is"sv ? "Has" : "has";
    return true;
  }
  return false;
}

// ---- SG: what one stops or starts doing takes no article ----
// "Isä lopetti tupakoinnin." gives "Father stopped smoking." (the chain
// wrote "stopped the smoking"), "Lopeta huutaminen!" "Stop shouting!": a
// noun of doing after a verb of stopping, starting or going on is the doing
// itself. A thing named by its "-ing" keeps its article ("the meeting",
// "the washing machine").
bool DoingStoppedOrStarted(English& e) {
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("stop", "stops", "stopped", "quit", "quits", "start", "starts", "started", "begin",
                                   "begins", "began", "finish", "finishes", "finished", "continue", "continues",
                                   "continued")) ||
        !LowerIn(e.words[j + 1], WORDS("the", "a"))) {
      continue;
    }
    std::string w;
    std::string mark;
    if (!PlainVerbOf(e.words[j + 2], w, mark) || w.size() < 6 || !EndsIn(w, "ing")) continue;
    if (In(w, WORDS("building", "meeting", "evening", "morning", "painting", "wedding", "ceiling", "clothing", "drawing",
                    "feeling", "something", "nothing", "everything", "anything", "spring", "string", "pudding",
                    "parking", "shopping", "setting", "training", "recording", "beginning", "hearing", "filling",
                    "heating", "washing", "opening", "ending", "warning", "booking", "offering", "gathering"))) {
      continue;
    }
    // (Nor one before its noun: "the cooking course".)
    if (mark.empty() && j + 3 < e.words.size() &&
        !LowerIn(e.words[j + 3], WORDS("last", "this", "yesterday", "today", "two", "three", "a", "at", "in", "on",
                                       "because", "when", "and", "but", "so", "after", "before", "now", "already",
                                       "again", "for", "completely", "immediately", "soon", "years", "ago", "then",
                                       "altogether", "only", "just", "finally", "once"))) {
      continue;
    }
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
    return true;
  }
  return false;
}

// ---- PU: a perfect under way over a length of time ----
// "Naapurit ovat remontoineet keittiötään koko kevään." gives "The
// neighbours have been renovating their kitchen all spring." (the chain
// wrote "have renovated"), "Olemme odottaneet bussia jo puoli tuntia." "We
// have been waiting for the bus for half an hour already": the present of
// "olla" with a participle, and how long it has gone on ("koko päivän",
// "kolme vuotta", "puoli tuntia"), tells of something still going on. A
// state keeps its perfect ("Hän on ollut sairas koko viikon." "He has been
// ill all week", "Olen asunut täällä viisi vuotta." "I have lived here"),
// and so does what has gone on for years, as English mostly tells it ("He
// ovat opiskelleet neljä vuotta." "They have studied for four years").
bool LengthOfTimeAt(const Source& src, std::size_t i) {
  const std::string& w = src.words[i];
  if (w == "koko"sv) {
    return src.Is(i + 1, WORDS("p\xE4iv\xE4n", "viikon", "aamun", "illan", "y\xF6n", "kev\xE4\xE4n", "kes\xE4n",
                                "syksyn", "talven", "viikonlopun", "iltap\xE4iv\xE4n", "aamup\xE4iv\xE4n",
                                "kuukauden", "ajan", "loman"));
  }
  if (In(w, WORDS("tuntikausia", "p\xE4iv\xE4kausia", "viikkokausia", "pitk\xE4\xE4n", "kauan"))) return true;
  // ("kolme vuotta sitten" is when, not how long.)
  if (src.Is(i + 1, WORDS("sitten"))) return false;
  if (In(w, WORDS("kuukautta", "viikkoa", "p\xE4iv\xE4\xE4", "tuntia", "minuuttia")) && i > 0) {
    const std::string& amount = src.words[i - 1];
    return NumberWord(amount) || In(amount, WORDS("kaksi", "kolme", "nelj\xE4", "viisi", "kuusi", "seitsem\xE4n",
                                                  "kahdeksan", "yhdeks\xE4n", "kymmenen", "puoli", "monta", "pari",
                                                  "muutaman", "useita", "kymmeni\xE4"));
  }
  return false;
}
// The base of an English past participle: "waited" "wait", "written"
// "write"; "" where the word is none.
std::string BaseOfParticiple(const std::string& word) {
  const std::string& table = IrregularTable();
  const std::size_t at = table.find("," + word + "%");
  if (at != std::string::npos) {
    const std::size_t star = table.rfind('*', at);
    const std::size_t hash = table.rfind('#', at);
    if (star == std::string::npos || hash == std::string::npos || hash < star) return "";
    return table.substr(star + 1, hash - star - 1);
  }
  if (!EndsIn(word, "ed") || word.size() < 4) return "";
  bool past = false;
  return BaseOf(word, past);
}
bool PerfectUnderWay(const Source& src, English& e) {
  if (src.words.size() < 4 || e.words.size() < 4) return false;
  // The Finnish perfect: "olen", "on", "ovat" ... and its participle one or
  // two words on ("on jo odottanut").
  std::size_t olla = src.words.size();
  for (std::size_t i = 0; i + 1 < src.words.size() && olla == src.words.size(); ++i) {
    if (!In(src.words[i], WORDS("olen", "olet", "on", "olemme", "olette", "ovat"))) continue;
    // (Not denied: "Hän ei ole ..." stays as the chain wrote it.)
    if (i > 0 && In(src.words[i - 1], WORDS("en", "et", "ei", "emme", "ette", "eiv\xE4t"))) return false;
    for (std::size_t k = i + 1; k <= i + 2 && k < src.words.size(); ++k) {
      const std::string& p = src.words[k];
      if (p.size() > 5 && (EndsIn(p, "nut") || EndsIn(p, "nyt") || EndsIn(p, "neet") || EndsIn(p, "llut") ||
                           EndsIn(p, "llyt") || EndsIn(p, "lleet") || EndsIn(p, "ssut") || EndsIn(p, "ssyt") ||
                           EndsIn(p, "sseet") || EndsIn(p, "rrut") || EndsIn(p, "rryt") || EndsIn(p, "rreet"))) {
        // ("ollut", "olleet": a state.)
        if (In(p, WORDS("ollut", "olleet"))) return false;
        olla = i;
        break;
      }
      if (src.marks[k - 1] == ","sv) break;
    }
  }
  if (olla == src.words.size()) return false;
  // How long, in the same clause.
  bool length = false;
  for (std::size_t i = olla + 1; i < src.words.size() && !length; ++i) {
    length = LengthOfTimeAt(src, i);
    if (src.marks[i] == ","sv) break;
  }
  if (!length) return false;
  // The English perfect: "have" or "has", an adverb, the participle.
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("have", "has"))) continue;
    std::size_t k = j + 1;
    if (k + 1 < e.words.size() && LowerIn(e.words[k], WORDS("already", "just", "always"))) ++k;
    std::string verb;
    std::string mark;
    if (!PlainVerbOf(e.words[k], verb, mark)) return false;
    const std::string base = BaseOfParticiple(verb);
    // A state, and what is done once, keep the perfect.
    if (base.empty() || In(base, WORDS("be", "have", "live", "know", "love", "like", "want", "own", "need", "belong",
                                       "understand", "remember", "believe", "mean", "hate", "see", "hear", "feel",
                                       "seem", "contain", "cost", "weigh", "die", "forget", "lose", "find", "get",
                                       "become", "come", "go", "leave", "arrive", "stop", "finish", "begin", "start",
                                       "buy", "sell", "break", "decide", "promise", "tell", "say"))) {
      return false;
    }
    e.words[k] = IngOf(base) + mark;
    e.words.insert(e.words.begin() + static_cast<long>(k), "been");
    return true;
  }
  return false;
}

// ---- L: imperatives and "Let's" ----
// "Älä huoli." gives "Don't worry." (the chain put an article after
// "Don't"); "Mennään!" gives "Let's go!".
bool Imperative(const Source& src, English& e) {
  if (src.words.empty() || e.words.size() < 2) return false;
  // "Anna minulle kirja." gives "Give me the book." (the chain wrote "Give
  // me book."); "Tuo minulle lasi vettä." "Bring me a glass of water.": after
  // an imperative and its receiver the whole thing named is the known one,
  // a measure of something is one.
  if (src.words.size() >= 3 && e.words.size() >= 3 && verb_forms::VerbOfPresentStem(src.words[0]) != nullptr &&
      LowerIn(e.words[1], WORDS("me", "us", "him", "her", "them"))) {
    std::string noun = e.words[2];
    if (noun.size() > 1 && noun.back() == ',') noun.pop_back();
    const bool bare = noun == Lower(noun) && cp1252::IsWordByte(static_cast<unsigned char>(noun.back())) &&
                      !IsDeterminer(Text(noun)).is_true() && !IsPronoun(noun) &&
                      !In(noun, WORDS("a", "an", "the", "one", "two", "three", "some", "more", "all"));
    if (bare && e.words.size() >= 4 && LowerIs(e.words[3], "of") && !IsMassNoun(Text(noun)).is_true()) {
      e.words.insert(e.words.begin() + 2, In(std::string(1, noun[0]), WORDS("a", "e", "i", "o", "u")) ? "an" : "a");
      return true;
    }
    if (bare && NounAsWritten(src.words[2]) && !(EndsIn(noun, "s") && !EndsIn(noun, "ss"))) {
      e.words.insert(e.words.begin() + 2, "the");
      return true;
    }
  }
  if (src.Is(0, WORDS("\xE4l\xE4", "\xE4lk\xE4\xE4")) && LowerIs(e.words[0], "don't") && LowerIn(e.words[1], WORDS("the", "a", "an"))) {
    e.words.erase(e.words.begin() + 1);
    return true;
  }
  // "Älä unohda sateenvarjoa." gives "Don't forget the umbrella." (the chain
  // wrote "Don't forget umbrella."), "Älä avaa ovea." "Don't open the door.":
  // the one thing a denied order names is the known one; a mass noun stays
  // bare ("Don't drink water.").
  if (src.words.size() == 3 && src.Is(0, WORDS("\xE4l\xE4", "\xE4lk\xE4\xE4")) && e.words.size() == 3 &&
      LowerIs(e.words[0], "don't") && (EndsIn(src.words[2], "a") || EndsIn(src.words[2], "\xE4"))) {
    const std::string& noun = e.words[2];
    if (noun == Lower(noun) && cp1252::IsWordByte(static_cast<unsigned char>(noun.back())) && !EndsIn(noun, "s") &&
        !IsMassNoun(Text(noun)).is_true() && !IsDeterminer(Text(noun)).is_true() && !IsPronoun(noun) &&
        !In(noun, WORDS("it", "them", "me", "us", "him", "her", "anything", "that"))) {
      e.words.insert(e.words.begin() + 2, "the");
      return true;
    }
  }
  return false;
}
bool LetUs(const Source& src, English& e) {
  if (src.words.empty() || src.words.size() > 3 || src.end == "?"sv || e.words.empty()) return false;
  if (!Passive(src.words[0]) || !LowerIn(e.words[0], WORDS("to", "let"))) return false;
  e.words[0] = "let's";
  return true;
}

// ---- O: adverbs of frequency before the verb ----
// "Syön aina kotona." gives "I always eat at home." (the chain wrote "I eat
// always at home."): English puts "always", "often" and their kind before
// a lexical verb, after "be" and an auxiliary ("He is always late.").
constexpr std::string_view kFrequencyAdverbs[][2] = {
    {"aina", "always"},   {"usein", "often"},         {"joskus", "sometimes"}, {"harvoin", "seldom"},
    {"harvoin", "rarely"}, {"yleens\xE4", "usually"}, {"tavallisesti", "usually"},
};
// O2: an order opens with its verb, and the adverb goes before it: "Pese
//     k\xE4tesi aina." gives "Always wash your hands.", "Lukitse py\xF6r\xE4si aina,
//     kun ..." "Always lock your bike when ..." (the chain wrote "Wash always
//     your hands."): the adverb up to three words after the opening verb,
//     with no mark or clause word before it.
bool FrequencyAdverbBeforeOrder(const Source& src, English& e, std::string_view adverb) {
  if (src.words.size() < 2 || e.words.size() < 3 || !e.opening.empty()) return false;
  const std::string& verb = src.words[0];
  const bool order = verb_forms::VerbOfPresentStem(verb) != nullptr ||
                     (lexicon::FormHasClass(verb, '3') && !lexicon::FormHasClass(verb, '1') && !lexicon::FormHasClass(verb, '5'));
  if (!order || verb_forms::Find(verb) != nullptr) return false;
  const std::string first = Lower(e.words[0]);
  if (IsAuxiliary(first) || IsBe(first) || IsPronoun(first) || In(first, WORDS("the", "a", "an", "let's", "let", "don't", "do", "not")) ||
      !cp1252::IsWordByte(static_cast<unsigned char>(e.words[0].back()))) {
    return false;
  }
  for (std::size_t j = 1; j < e.words.size() && j <= 4; ++j) {
    std::string w = Lower(e.words[j]);
    const bool comma = !w.empty() && w.back() == ',';
    if (comma) w.pop_back();
    if (w == adverb) {
      // (A comma after the adverb stays with the word before it.)
      if (comma) e.words[j - 1] += ",";
      e.words.erase(e.words.begin() + static_cast<long>(j));
      e.words[0] = first;
      std::string moved(adverb);
      moved[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(moved[0])));
      e.words.insert(e.words.begin(), moved);
      return true;
    }
    if (comma || !cp1252::IsWordByte(static_cast<unsigned char>(w.back())) ||
        In(w, WORDS("and", "but", "that", "when", "if", "because", "who", "which", "not", "or"))) {
      return false;
    }
  }
  return false;
}

// The word after the sentence's opening noun phrase: its determiner, the
// owners before the head ("The neighbour's cat", "Mother's friend") and an
// "of" phrase after it ("The roof of the house").
std::size_t OpeningNounPhraseEnd(const std::vector<std::string>& words) {
  const auto determiner = [](const std::string& w) {
    return LowerIn(w, WORDS("the", "a", "an", "my", "your", "his", "her", "our", "their", "this", "that"));
  };
  std::size_t s = determiner(words[0]) ? 1 : 0;
  while (s + 1 < words.size() && (EndsIn(words[s], "'s") || EndsIn(words[s], "s'"))) ++s;
  ++s;
  if (s + 2 < words.size() && Lower(words[s]) == "of" && determiner(words[s + 1]) && !IsPronoun(words[s + 2]) &&
      cp1252::IsWordByte(static_cast<unsigned char>(words[s + 2].back()))) {
    s += 3;
  }
  return s;
}

bool FrequencyAdverbFirst(const Source& src, English& e) {
  for (const auto& row : kFrequencyAdverbs) {
    bool in_source = false;
    for (const std::string& w : src.words) in_source = in_source || w == row[0];
    if (!in_source) continue;
    if (FrequencyAdverbBeforeOrder(src, e, row[1])) return true;
    for (std::size_t j = 2; j < e.words.size(); ++j) {
      // (O3: the adverb may close its clause with a comma, which stays
      //     where it stood: "Py\xF6r\xE4ilen t\xF6ihin aina, kun s\xE4\xE4 on hyv\xE4." gives
      //     "I always cycle to work, when ..." ahead of the comma rules.)
      const bool comma = Lower(e.words[j]) == std::string(row[1]) + ",";
      if (Lower(e.words[j]) != row[1] && !comma) continue;
      const std::string verb = Lower(e.words[j - 1]);
      // (An adverb with its own modifier stays where it is: "Nykyään me
      // tapaamme vain harvoin, koska ..." gives "we meet only rarely", was
      // "Nowadays seldom we meet only".)
      if (In(verb, WORDS("only", "very", "so", "quite", "too", "fairly", "pretty", "more", "less"))) return false;
      // The verb after its subject: no auxiliary, "be", "not" or -ing form,
      // no mark after it.
      // (An -ing word after an article or an owner is a noun: "Juon aamulla
      // aina teet\xE4." gives "I always drink tea in the morning", was "I
      // drink always tea".)
      const bool noun_in_ing = LowerIn(e.words[j - 2], WORDS("the", "a", "an", "this", "that", "every", "each", "my", "your",
                                                         "his", "her", "our", "their", "next", "last"));
      if (IsAuxiliary(verb) || IsBe(verb) || In(verb, WORDS("be", "not", "to")) || (EndsIn(verb, "ing") && !noun_in_ing) ||
          !cp1252::IsWordByte(static_cast<unsigned char>(verb.back())) || IsAuxiliary(e.words[j - 2])) {
        return false;
      }
      // The subject before the verb: a pronoun, or the sentence's opening
      // word or noun phrase ("Matti", "The boy").
      // (Owners and an "of" phrase belong to the subject: "Naapurin kissa
      // istuu aina ikkunalla." gives "The neighbour's cat always sits", was
      // "The neighbour's always cat sits".)
      const std::size_t opening = OpeningNounPhraseEnd(e.words);
      const bool subject = IsPronoun(e.words[j - 2]) || j == 2 ||
                           (j == 3 && LowerIn(e.words[0], WORDS("the", "a", "an", "my", "your", "his", "her", "our", "their"))) ||
                           j - 1 == opening;
      if (subject) {
        std::swap(e.words[j - 1], e.words[j]);
        e.words[j - 1] = Lower(e.words[j - 1]);
        if (comma) {
          e.words[j - 1].pop_back();
          e.words[j] += ",";
        }
        return true;
      }
      // O1: the adverb after a verb's particle or object: "Herään yleensä
      //     kuudelta." gives "I usually wake up at six." (the chain wrote "I
      //     wake up usually at six."), "Syön aamiaista aina kotona." "I
      //     always eat breakfast at home.": before the verb that follows
      //     the opening subject, up to three words back, within the clause.
      const std::size_t s = std::max<std::size_t>(
          LowerIn(e.words[0], WORDS("the", "my", "your", "his", "her", "our", "their")) ? 2 : 1, opening);
      if (s >= j - 1 || j - s > 4) return false;
      const std::string lexical = Lower(e.words[s]);
      // (A pronoun there is the subject after an opening adverb, no verb:
      // "Nyky\xE4\xE4n me tapaamme vain harvoin, koska ..." keeps "Nowadays we meet
      // only rarely because ...".)
      if (IsAuxiliary(lexical) || IsBe(lexical) || In(lexical, WORDS("be", "not", "to", "don't", "doesn't", "didn't")) ||
          EndsIn(lexical, "ing") || IsPronoun(lexical)) {
        return false;
      }
      for (std::size_t i = 0; i < j; ++i) {
        const std::string w = Lower(e.words[i]);
        if (!cp1252::IsWordByte(static_cast<unsigned char>(w.back())) || (i > 0 && IsAuxiliary(w)) ||
            In(w, WORDS("and", "but", "that", "when", "if", "because", "who", "which", "not"))) {
          return false;
        }
      }
      std::string adverb = e.words[j];
      if (comma) {
        adverb.pop_back();
        e.words[j - 1] += ",";
      }
      e.words.erase(e.words.begin() + static_cast<long>(j));
      e.words.insert(e.words.begin() + static_cast<long>(s), adverb);
      return true;
    }
  }
  return false;
}

// ---- P: "ei koskaan" ----
// "En koskaan syö lihaa." gives "I never eat meat." (the chain wrote "Ever
// do not eat meat."): "never" and the verb in the form the auxiliary
// carried; the subject from the negation verb where no subject word stands.
std::string SFormOf(const std::string& base) {
  if (base == "have"sv) return "has";
  if (base == "be"sv) return "is";
  if (EndsIn(base, "y") && base.size() > 1 && !In(std::string(1, base[base.size() - 2]), WORDS("a", "e", "o", "u")))
    return base.substr(0, base.size() - 1) + "ies";
  if (EndsIn(base, "s") || EndsIn(base, "sh") || EndsIn(base, "ch") || EndsIn(base, "x") || EndsIn(base, "o"))
    return base + "es";
  return base + "s";
}
std::string PastOf(const std::string& base) {
  const std::string& table = IrregularTable();
  const std::size_t at = table.find("*" + base + "#");
  if (at != std::string::npos) {
    const std::size_t from = at + base.size() + 2;
    return table.substr(from, table.find(',', from) - from);
  }
  if (EndsIn(base, "e")) return base + "d";
  // A short verb of one vowel and one consonant doubles it: "stop"
  // "stopped", "plan" "planned" (was "stoped"); not "rain", "show", "fix".
  {
    const std::size_t n = base.size();
    const auto vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; };
    if ((n == 3 || (n == 4 && !vowel(base[0]))) && !vowel(base[n - 1]) && base[n - 1] != 'w' && base[n - 1] != 'x' &&
        base[n - 1] != 'y' && vowel(base[n - 2]) && !vowel(base[n - 3])) {
      return base + base.back() + "ed";
    }
  }
  // "try" "tried", "carry" "carried"; "play" "played".
  if (EndsIn(base, "y") && base.size() > 1 && !In(std::string(1, base[base.size() - 2]), WORDS("a", "e", "o", "u"))) {
    return base.substr(0, base.size() - 1) + "ied";
  }
  return base + "ed";
}
// The perfect: "En ole koskaan nähnyt sitä." gives "I have never seen it."
// (the chain wrote "I am not ever seen it."): "ole" and a past participle
// after "koskaan".
bool NeverInThePerfect(const Source& src, English& e) {
  bool perfect = false;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) {
    const std::string& next = src.words[i + 1];
    perfect = perfect || (src.words[i] == "koskaan"sv && src.words[i - 1] == "ole"sv &&
                          (EndsIn(next, "ut") || EndsIn(next, "yt") || EndsIn(next, "eet")));
  }
  if (!perfect) return false;
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    const std::string be = Lower(e.words[j - 1]);
    if (!In(be, WORDS("am", "is", "are")) || !LowerIs(e.words[j], "not") || !LowerIs(e.words[j + 1], "ever")) continue;
    e.words[j - 1] = be == "is"sv ? "has" : "have";
    e.words[j] = "never";
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
    return true;
  }
  return false;
}
// ---- PP: the denied pluperfect with an adverb between ----
// "Hän ei ollut koskaan nähnyt merta." gives "He had never seen the sea."
// (the chain wrote "He was not ever seen the sea."), "En ollut vielä
// syönyt." "I had not eaten yet." (was "I was not eaten yet"): "ollut" or
// "olleet" after the denial, a word between, and an active past participle
// ("nähnyt", "syöneet") make the pluperfect; the chain read "ollut" alone
// as "was". (The passive's "korjattu" stays: "was not repaired".)
bool DeniedPluperfectAcrossAdverb(const Source& src, English& e) {
  std::size_t at = 0;
  for (std::size_t i = 1; i + 2 < src.words.size(); ++i) {
    // (So "ettei" and its subject before "ollut": "Hän sanoi, ettei hän
    // ollut koskaan nähnyt minua." "that he had never seen me".)
    // ("ettei" is read as "että" and "ei".)
    const bool that_not = i >= 3 && src.marks[i - 2].empty() && src.Is(i - 3, WORDS("ett\xE4")) &&
                          src.Is(i - 2, WORDS("en", "et", "ei", "emme", "ette", "eiv\xE4t"));
    if (!src.Is(i, WORDS("ollut", "olleet")) || !(src.Is(i - 1, WORDS("en", "et", "ei", "emme", "ette", "eiv\xE4t")) || that_not)) continue;
    if (!src.marks[i].empty() || !src.marks[i + 1].empty()) continue;
    if (!src.Is(i + 1, WORDS("koskaan", "ikin\xE4", "viel\xE4", "jo", "juuri"))) continue;
    // (PP2: two such words: "Emme olleet koskaan ennen n\xE4hneet kalaa." "We
    // had never before seen", was "We were not ever before seen".)
    const bool two = i + 3 < src.words.size() && src.marks[i + 2].empty() &&
                     src.Is(i + 2, WORDS("ennen", "viel\xE4", "koskaan", "aiemmin", "aikaisemmin"));
    const std::string& participle = src.words[two ? i + 3 : i + 2];
    if (participle.size() > 4 && (EndsIn(participle, "ut") || EndsIn(participle, "yt") || EndsIn(participle, "eet"))) at = i;
  }
  if (at == 0) return false;
  // PP4: the plural's participle may come with a perfect of its own: "He
  //      eivät olleet vielä syöneet." gave "They were still has not eaten";
  //      "They had not eaten yet.", the adverb left for its own rule.
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j - 1], WORDS("was", "were"))) continue;
    const std::size_t h = LowerIn(e.words[j], WORDS("still", "already", "ever", "never", "just")) ? j + 1 : j;
    if (h + 1 >= e.words.size() || !In(e.words[h], WORDS("has", "have")) || e.words[h + 1] != "not"sv) continue;
    e.words[j - 1] = e.words[j - 1][0] == 'W' ? "Had" : "had";
    e.words.erase(e.words.begin() + static_cast<long>(h));
    // ("had still not": "not" goes before the adverb the denial reads with.)
    if (h == j + 1) std::swap(e.words[j], e.words[j + 1]);
    if (h == j + 1 && LowerIs(e.words[j + 1], "ever")) {
      e.words[j] = "never";
      e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
    }
    return true;
  }
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j - 1], WORDS("was", "were")) || e.words[j] != "not"sv) continue;
    e.words[j - 1] = e.words[j - 1][0] == 'W' ? "Had" : "had";
    if (LowerIs(e.words[j + 1], "ever")) {
      e.words[j] = "never";
      e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
    }
    return true;
  }
  return false;
}

// PP3: so the denied perfect: "En ole ennen käynyt täällä." gives "I have
//      not been here before." (the chain wrote "I am not before gone here"),
//      "En ole koskaan ennen käynyt Lapissa." "I have never been to Lapland
//      before": "ole" after the denial, "ennen" (or "aiemmin", with
//      "koskaan" or "vielä" beside it) and an active past participle; the
//      chain read "ole" alone as "am". "before" goes last in its clause.
bool DeniedPerfectAcrossBefore(const Source& src, English& e) {
  bool perfect = false;
  for (std::size_t i = 1; i + 2 < src.words.size() && !perfect; ++i) {
    if (src.words[i] != "ole"sv || !src.marks[i].empty() ||
        !src.Is(i - 1, WORDS("en", "et", "ei", "emme", "ette", "eiv\xE4t")))
      continue;
    std::size_t p = i + 1;
    bool before = false;
    while (p < src.words.size() && p < i + 3 && src.marks[p].empty() &&
           src.Is(p, WORDS("ennen", "aiemmin", "aikaisemmin", "koskaan", "ikin\xE4", "viel\xE4"))) {
      before = before || src.Is(p, WORDS("ennen", "aiemmin", "aikaisemmin"));
      ++p;
    }
    const std::string& participle = src.At(p);
    perfect = before && participle.size() > 4 &&
              (EndsIn(participle, "ut") || EndsIn(participle, "yt") || EndsIn(participle, "eet"));
  }
  if (!perfect) return false;
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    const std::string be = Lower(e.words[j - 1]);
    if (!In(be, WORDS("am", "is", "are", "has", "have")) || e.words[j] != "not"sv) continue;
    std::size_t b = j + 1;
    if (LowerIs(e.words[b], "ever") && b + 1 < e.words.size()) ++b;
    if (!In(e.words[b], WORDS("before", "earlier", "previously"))) return false;
    e.words.erase(e.words.begin() + static_cast<long>(b));
    // The clause ends at its comma or at the sentence's end.
    std::size_t end = b;
    while (end < e.words.size() && e.words[end].back() != ',') ++end;
    if (end < e.words.size()) {
      e.words[end].pop_back();
      e.words.insert(e.words.begin() + static_cast<long>(end) + 1, "before,");
    } else {
      e.words.emplace_back("before");
    }
    const bool capital = e.words[j - 1][0] != be[0];
    e.words[j - 1] = be == "is"sv || be == "has"sv ? "has" : "have";
    if (capital) e.words[j - 1] = CapitalFirst(e.words[j - 1]);
    if (b == j + 2) {
      e.words[j] = "never";
      e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
    }
    return true;
  }
  return false;
}

bool NeverForNotEver(const Source& src, English& e) {
  bool koskaan = false;
  for (const std::string& w : src.words) koskaan = koskaan || w == "koskaan"sv;
  if (!koskaan) return false;
  if (NeverInThePerfect(src, e)) return true;
  for (std::size_t j = 0; j + 3 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "ever") || !LowerIs(e.words[j + 2], "not")) continue;
    const std::string aux = Lower(e.words[j + 1]);
    if (!In(aux, WORDS("do", "does", "did"))) return false;
    std::string verb = Lower(e.words[j + 3]);
    if (!cp1252::IsWordByte(static_cast<unsigned char>(verb.back())) || IsAuxiliary(verb) || IsBe(verb)) return false;
    bool past = false;
    verb = BaseOf(verb, past);  // "do not goes" came with the verb's -s form
    e.words[j] = "never";
    e.words[j + 3] = aux == "does"sv ? SFormOf(verb) : aux == "did"sv ? PastOf(verb) : verb;
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1, e.words.begin() + static_cast<long>(j) + 3);
    if (j == 0) {
      const std::string subject = VerbPerson(src.At(0));
      if (!subject.empty()) e.words.insert(e.words.begin(), subject);
    }
    return true;
  }
  return false;
}

// ---- Q: "there is" after a time word in a clause of "että" ----
// "Muistatko, että huomenna on kokous?" gives "Do you remember that there
// is a meeting tomorrow?".
bool ThereInThatClause(const Source& src, English& e) {
  for (std::size_t i = 0; i + 2 < src.words.size(); ++i) {
    if (src.words[i] != "ett\xE4"sv) continue;
    for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
      if (LowerIs(e.words[j], "that")) return ThereAfterTimeAt(src, i + 1, e, j + 1);
    }
  }
  return false;
}

// ---- R: the thing owned ----
// "Liisalla on kissa." gives "Liisa has a cat." (the chain wrote "Liisa has
// cat."): after the possessor's "has" or "had", a singular count noun takes
// its article.
bool ThingOwned(const Source& src, English& e) {
  // The owner is one word, or an adjective and its noun, both in the
  // adessive: "Pienell\xE4 pojalla on pallo." gives "The small boy has a ball."
  // (the chain wrote "Small boy has ball.").
  const auto adessive = [](const std::string& w) { return EndsIn(w, "lla") || EndsIn(w, "ll\xE4"); };
  // (Not a word of place or time before a pronoun owner, nor "kyll\xE4": "T\xE4\xE4ll\xE4
  // meill\xE4 on", "Kyll\xE4, minulla on aikaa.")
  const std::size_t verb = src.words.size() >= 4 && adessive(src.words[0]) && src.marks[0].empty() &&
                                   src.Is(2, WORDS("on", "oli", "ei")) && AdessiveSubject(src.words[1]).empty() &&
                                   !src.Is(0, WORDS("kyll\xE4", "t\xE4\xE4ll\xE4", "siell\xE4", "tuolla", "sill\xE4"))
                               ? 2
                               : 1;
  // ("Pienell\xE4 pojalla ei ole palloa." is denied: only its owner is mended
  // here, "The small boy does not have a ball".)
  const bool denied = verb == 2 && src.Is(verb, WORDS("ei"));
  if (src.words.size() < verb + 2 || src.end == "?"sv || !(denied || src.Is(verb, WORDS("on", "oli"))) ||
      src.Is(verb + 1, WORDS("ollut"))) {
    return false;
  }
  // (The owner may carry a possessive suffix: "Yst\xE4v\xE4ll\xE4ni on uusi auto."
  // gives "My friend has a new car".)
  std::string owner = src.words[verb - 1];
  // (And -kin: "Meill\xE4kin on koira." gives "We have a dog too".)
  if (owner.size() > 7 && EndsIn(owner, "kin")) owner.erase(owner.size() - 3);
  for (std::string_view suffix : WORDS("ni", "si", "mme", "nne", "nsa", "ns\xE4")) {
    if (owner.size() > suffix.size() + 4 && EndsIn(owner, suffix)) {
      owner.erase(owner.size() - suffix.size());
      break;
    }
  }
  if (!adessive(owner)) return false;
  // The adjective took the adessive's preposition before the chain read its
  // noun as the owner: "On small girl has" is "Small girl has".
  // ("In the new neighbour has", "On small girl does not have".)
  if (verb == 2 && e.words.size() >= 5 && LowerIn(e.words[0], WORDS("on", "in", "at", "with", "by"))) {
    const std::size_t at = LowerIs(e.words[1], "the") ? 4 : 3;
    if (at < e.words.size() && LowerIn(e.words[at], WORDS("has", "have", "had", "does", "did"))) e.words.erase(e.words.begin());
  }
  // An owner that is a noun of one word takes "the": "Naapurilla on koira."
  // gives "The neighbour has a dog." (the chain wrote "Neighbour has"); a
  // name keeps its Finnish letters and stays ("Pekalla on").
  bool owner_changed = false;
  if (e.words.size() >= verb + 2 && LowerIn(e.words[verb], WORDS("has", "have", "had", "does", "did")) && !IsPronoun(e.words[0]) &&
      !IsPronoun(Lower(e.words[0])) &&
      cp1252::IsWordByte(static_cast<unsigned char>(e.words[verb - 1].back()))) {
    const std::string noun = Lower(e.words[0]);
    const bool name = noun.compare(0, 3, src.words[0], 0, 3) == 0 || InList(Text(noun), kNameLikeWords).is_true();
    // (Nor a word that is its own determiner: "Jokaisella lapsella on lelu."
    // "Every child has a toy", was "The every child".)
    if (!name && !LowerIn(noun, WORDS("my", "your", "his", "her", "its", "our", "their", "the", "a", "an", "this", "that",
                                 "every", "each", "no", "some", "any", "all", "both", "many", "one"))) {
      e.words[0] = noun;
      e.words.insert(e.words.begin(), "the");
      owner_changed = true;
    }
  }
  if (denied) return owner_changed;
  // A plural thing takes none, whatever its English: "Siskollani on
  // pitkät hiukset." gives "My sister has long hair".
  if (EndsIn(src.words.back(), "t")) return owner_changed;
  for (std::size_t j = 1; j + 1 < e.words.size() && j < 5; ++j) {
    if (!LowerIn(e.words[j], WORDS("has", "have", "had"))) continue;
    const std::size_t before = e.words.size();
    ArticleBeforeThing(e.words, j + 1);
    return owner_changed || e.words.size() != before;
  }
  return owner_changed;
}

// ---- S: "how many" and the owner ----
// "Kuinka monta lasta sinulla on?" gives "How many children do you have?".
std::string PluralOf(const std::string& noun) {
  static constexpr std::string_view kIrregular[][2] = {
      {"child", "children"}, {"person", "people"}, {"man", "men"}, {"woman", "women"}, {"foot", "feet"},
      {"tooth", "teeth"},    {"mouse", "mice"},    {"sheep", "sheep"}, {"fish", "fish"},
      // Nouns in -o that take a bare -s: "two hundred euros", not "euroes".
      {"euro", "euros"},     {"kilo", "kilos"},    {"photo", "photos"}, {"radio", "radios"},
      {"video", "videos"},   {"piano", "pianos"}};
  for (const auto& row : kIrregular) {
    if (noun == row[0] || noun == row[1]) return std::string(row[1]);
  }
  if (EndsIn(noun, "s")) return noun;
  return SFormOf(noun);
}
bool HowManyOwned(const Source& src, English& e) {
  if (src.end != "?"sv) return false;
  // "kuinka monta" or "montako", the noun, the owner, "on".
  const std::size_t at = src.Is(0, WORDS("montako")) ? 2 : (src.Is(0, WORDS("kuinka")) && src.Is(1, WORDS("monta"))) ? 3 : 0;
  if (at == 0 || src.words.size() != at + 2) return false;
  const std::string owner = AdessiveSubject(src.At(at));
  if (owner.empty() || !src.Is(at + 1, WORDS("on"))) return false;
  // The noun is the English word before the owner's ("How is many child you").
  std::size_t n = 0;
  for (std::size_t j = 0; j < e.words.size(); ++j) {
    if (Lower(e.words[j]) == Lower(owner) && j > 0) n = j - 1;
  }
  // (The chain may have put "do" before the owner: "How many children do
  // you".)
  if (n > 2 && IsDoWord(e.words[n])) --n;
  if (n == 0 || !cp1252::IsWordByte(static_cast<unsigned char>(e.words[n].back()))) return false;
  // A word the dictionary did not know came as it was typed: no plural of it.
  if (Lower(e.words[n]) == src.At(at - 1)) return false;
  const bool third = !(owner == "I"sv || Plural(owner));
  e.words = {"how", "many", PluralOf(Lower(e.words[n])), third ? "does" : "do", owner, "have"};
  return true;
}

// ---- T: comparisons ----
// "Hän on minua vanhempi." gives "He is older than me." (the chain wrote
// "He is me older."): a personal pronoun in the partitive right before a
// comparative is what the comparative measures against.
// "Minulla on yhtä monta kirjaa kuin sinulla." gives "I have as many books
// as you." (the chain wrote "one many books as you", "so many").
// UTF-8 here: converted where compared.
// (The chain wrote the object form or the subject form.)
constexpr const char* kPartitivePronouns[][3] = {
    {"minua", "me", "i"}, {"sinua", "you", "you"}, {"häntä", "him", "he"},
    {"meitä", "us", "we"}, {"teitä", "you", "you"}, {"heitä", "them", "they"},
};
// UTF-8 here: converted where compared.
constexpr const char* kAdessivePronouns[][2] = {
    {"minulla", "me"}, {"sinulla", "you"}, {"hänellä", "him"}, {"meillä", "us"}, {"teillä", "you"}, {"heillä", "them"},
};

bool EnglishComparativeAt(const Words& w, std::size_t j) {
  if (j >= w.size()) return false;
  std::string word = Lower(w[j]);
  if (!word.empty() && word.back() == ',') word.pop_back();
  return word == "more"sv || word == "less"sv || word == "better"sv || word == "worse"sv ||
         (word.size() > 4 && EndsIn(word, "er"));
}

// The first column of rows of UTF-8 texts, in Windows-1252: made once for
// each table by the static that keeps it.
template <std::size_t N, std::size_t M>
std::array<std::string, N> FirstColumnConverted(const char* const (&rows)[N][M]) {
  std::array<std::string, N> column;
  for (std::size_t r = 0; r < N; ++r) column[r] = cp1252::FromUtf8(rows[r][0]);
  return column;
}

bool PronounBeforeComparative(const Source& src, English& e) {
  static const auto partitives = FirstColumnConverted(kPartitivePronouns);
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    // (Every such pronoun has five letters.)
    if (src.words[i].size() != 5) continue;
    const char* object = nullptr;
    const char* subject = nullptr;
    for (std::size_t r = 0; r < std::size(kPartitivePronouns); ++r) {
      const auto& row = kPartitivePronouns[r];
      if (src.words[i] == partitives[r]) {
        object = row[1];
        subject = row[2];
      }
    }
    if (object == nullptr || !fixed::HasComparativeEnding(src.words[i + 1])) continue;
    for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
      const std::string written = Lower(e.words[j]);
      if ((written != object && written != subject) || !EnglishComparativeAt(e.words, j + 1)) continue;
      // "more expensive" is two words.
      const std::size_t last = LowerIn(e.words[j + 1], WORDS("more", "less")) && j + 2 < e.words.size() ? j + 2 : j + 1;
      Words out(e.words.begin(), e.words.begin() + static_cast<long>(j));
      out.insert(out.end(), e.words.begin() + static_cast<long>(j) + 1, e.words.begin() + static_cast<long>(last) + 1);
      // A comma after the comparative goes after the pronoun.
      std::string pronoun = object;
      if (!out.back().empty() && out.back().back() == ',') {
        out.back().pop_back();
        pronoun += ",";
      }
      out.push_back("than");
      out.push_back(pronoun);
      out.insert(out.end(), e.words.begin() + static_cast<long>(last) + 1, e.words.end());
      e.words = out;
      return true;
    }
  }
  return false;
}

// ---- CR: comparisons ----
// CR1: "paljon" before a comparative is "much": "H\xE4n on paljon vanhempi."
//      gives "He is much older." (the chain wrote "a lot older"), "paljon
//      kalliimpi" "much more expensive".
bool MuchBeforeComparative(const Source& src, English& e) {
  bool paljon = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    // ("paljon enemm\xE4n" is a quantity: "I want a lot more".)
    paljon = paljon || (src.words[i] == "paljon"sv && src.marks[i].empty() && fixed::HasComparativeEnding(src.words[i + 1]) &&
                        !src.Is(i + 1, WORDS("enemm\xE4n", "v\xE4hemm\xE4n")));
  }
  if (!paljon) return false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "a") || !LowerIs(e.words[j + 1], "lot")) continue;
    const std::size_t c = j + 2 < e.words.size() && LowerIs(e.words[j + 2], "of") ? j + 3 : j + 2;
    if (!EnglishComparativeAt(e.words, c)) continue;
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1, e.words.begin() + static_cast<long>(c));
    e.words[j] = e.words[j] == "A"sv ? "Much" : "much";
    return true;
  }
  return false;
}

// CR2: the person compared with after "kuin" is said with the verb of the
//      clause: "H\xE4n puhuu ranskaa paremmin kuin min\xE4." gives "He speaks
//      French better than I do." (the chain wrote "than me"), "He juoksivat
//      nopeammin kuin me." "They ran faster than we did", "H\xE4n osaa uida
//      paremmin kuin min\xE4." "He can swim better than I can" ("than you"
//      stays). After "olla"
//      ("Olet pidempi kuin min\xE4.") "than me" stays.
struct ComparedPerson {
  std::string_view finnish;
  std::string_view object;   // as the chain wrote it
  std::string_view subject;
  bool third;
};
constexpr ComparedPerson kComparedPersons[] = {
    {"min\xE4", "me", "I", false},  {"sin\xE4", "you", "you", false}, {"me", "us", "we", false},
    {"te", "you", "you", false},    {"he", "them", "they", false},    {"h\xE4n", "him", "he", true},
    {"h\xE4n", "her", "she", true},
};
bool ThanWithItsVerb(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  std::size_t k = 0;
  for (std::size_t i = 1; i + 1 < n && k == 0; ++i) {
    if (src.words[i] == "kuin"sv && src.marks[i].empty() && (i + 2 == n || !src.marks[i + 1].empty()) &&
        src.Is(i + 1, WORDS("min\xE4", "sin\xE4", "h\xE4n", "me", "te", "he"))) {
      k = i;
    }
  }
  if (k == 0) return false;
  // The finite verb of the clause, before "kuin".
  std::string aux;
  bool past = false;
  for (std::size_t i = k; i-- > 0 && aux.empty();) {
    if (i + 1 < k && !src.marks[i].empty()) break;
    const std::string& w = src.words[i];
    if (In(w, WORDS("on", "olen", "olet", "olemme", "olette", "ovat", "oli", "olin", "olit", "olimme", "olitte", "olivat",
                    "ei", "en", "et", "emme", "ette", "eiv\xE4t"))) {
      return false;
    }
    const verb_forms::Reading* r = src.ReadingAt(i);
    if (r == nullptr) r = verb_forms::FindLeftToTheRules(w);
    if (r == nullptr) continue;
    past = r->kind == verb_forms::Kind::kPastPerson || r->kind == verb_forms::Kind::kPastThird ||
           r->kind == verb_forms::Kind::kPastPlural;
    const bool present = r->kind == verb_forms::Kind::kPresentPerson || r->kind == verb_forms::Kind::kPresentThird ||
                         r->kind == verb_forms::Kind::kPresentPlural;
    if (!past && !present) continue;
    if (r->headword == "osata"sv || r->headword == "voida"sv) {
      aux = past ? "could" : "can";
    } else {
      aux = past ? "did" : "do";
    }
  }
  if (aux.empty()) return false;
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "than")) continue;
    std::string word = e.words[j + 1];
    std::string mark;
    if (!word.empty() && word.back() == ',') {
      mark = ",";
      word.pop_back();
    }
    if (j + 2 != e.words.size() && mark.empty()) return false;
    for (const ComparedPerson& row : kComparedPersons) {
      if (src.words[k + 1] != row.finnish || !LowerIs(word, row.object)) continue;
      // ("than you" reads as well as "than you do".)
      if (row.object == row.subject) return false;
      e.words[j + 1] = std::string(row.subject);
      e.words.insert(e.words.begin() + static_cast<long>(j) + 2, (row.third && aux == "do"sv ? std::string("does") : aux) + mark);
      return true;
    }
    return false;
  }
  return false;
}

// CR3: the comparative of an adverb in -mmin says its "-ly": "H\xE4n ajaa
//      varovaisemmin." gives "He drives more carefully." (the chain wrote
//      "more careful"), "useammin" "more often". Where it is the
//      sentence's only comparative.
bool MoreOfAnAdverb(const Source& src, English& e) {
  std::size_t adverbs = 0;
  for (const std::string& w : src.words) {
    if (!fixed::HasComparativeEnding(w)) continue;
    if (!EndsIn(w, "mmin") || w == "kaikkein"sv) return false;
    ++adverbs;
  }
  if (adverbs != 1) return false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "more")) continue;
    std::string word = e.words[j + 1];
    std::string mark;
    if (!word.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(word.back()))) {
      mark = word.back();
      word.pop_back();
    }
    if (word.size() < 4 || word != Lower(word) || EndsIn(word, "ly") || In(word, WORDS("often", "than", "and", "or", "time"))) {
      return false;
    }
    if (word == "several"sv) {
      word = "often";
    } else if (const std::string adverb = fixed::EnglishAdverb(word); adverb == word) {
      // (An adverb of the adjective's own form compares as the adjective:
      // "more fast" is "faster".)
      e.words[j] = fixed::EnglishComparative(word) + mark;
      e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
      return true;
    } else {
      word = adverb;
    }
    e.words[j + 1] = word + mark;
    return true;
  }
  return false;
}

bool AsManyAs(const Source& src, English& e) {
  std::size_t at = 0;
  bool found = false;
  for (std::size_t i = 0; i + 2 < src.words.size() && !found; ++i) {
    if (src.Is(i, WORDS("niin", "yht\xE4")) && src.Is(i + 1, WORDS("monta", "paljon"))) {
      at = i;
      found = true;
    }
  }
  if (!found) return false;
  std::size_t kuin = 0;
  for (std::size_t i = at + 2; i < src.words.size() && i < at + 6; ++i)
    if (src.words[i] == "kuin"sv) kuin = i;
  if (kuin == 0) return false;
  // The English of "niin"/"yhtä" and the quantity: "so many", "one many",
  // "an one a lot", "as a lot".
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    std::size_t q = j;
    const std::string w = Lower(e.words[j]);
    if (w == "an"sv && LowerIs(e.words[j + 1], "one")) ++q;
    else if (!In(w, WORDS("so", "one", "as"))) continue;
    if (q + 1 >= e.words.size()) return false;
    std::string quantity = Lower(e.words[q + 1]);
    std::size_t quantity_end = q + 1;
    if (quantity == "a"sv && q + 2 < e.words.size() && LowerIs(e.words[q + 2], "lot")) {
      quantity = "much";
      quantity_end = q + 2;
    }
    if (!In(quantity, WORDS("many", "much"))) continue;
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(j));
    out.push_back("as");
    out.push_back(quantity);
    out.insert(out.end(), e.words.begin() + static_cast<long>(quantity_end) + 1, e.words.end());
    // A pronoun of the adessive after "kuin", last in the sentence: its
    // object form ("kuin minulla" -- "as me", the chain wrote "as on the me").
    if (kuin + 2 == src.words.size()) {
      static const auto adessives = FirstColumnConverted(kAdessivePronouns);
      for (std::size_t r = 0; r < std::size(kAdessivePronouns); ++r) {
        const auto& row = kAdessivePronouns[r];
        if (src.words[kuin + 1] != adessives[r]) continue;
        for (std::size_t k = out.size(); k-- > 0;) {
          if (!LowerIs(out[k], "as") || k <= j + 1) continue;
          out.resize(k + 1);
          out.push_back(row[1]);
          break;
        }
      }
    }
    e.words = out;
    return true;
  }
  return false;
}

}  // namespace

// ---- T: quantity words ----
// "Minulla on monta ystävää." gives "I have many friends", "Ostin muutaman
// omenan." "I bought a few apples", "Juon paljon vettä." "I drink a lot of
// water": the chain leaves "many friend", "few apple" and "lot water".
bool QuantityWords(const Source& src, English& e) {
  bool monta = false, muutama = false, paljon = false, pari = false, koko = false, sata = false, hundreds = false;
  bool liikaa = false, vahan = false;
  for (const std::string& w : src.words) {
    koko = koko || w == "koko"sv;
    sata = sata || w == "sata"sv || w == "tuhat"sv;
    hundreds = hundreds || (w.size() > 8 && (w.ends_with("sataa") || w.ends_with("tuhatta")));
    liikaa = liikaa || w == "liikaa"sv;
    vahan = vahan || w == "v\xE4h\xE4n"sv;
    if (w.empty() || (w[0] != 'm' && w[0] != 'p')) continue;
    monta = monta || w == "monta"sv;
    muutama = muutama || w.starts_with("muutam");
    paljon = paljon || w == "paljon"sv;
    pari = pari || w == "pari"sv;
  }
  if (!monta && !muutama && !paljon && !pari && !koko && !sata && !hundreds && !liikaa && !vahan) return false;
  bool changed = false;
  // A plural count noun: "people", "cars" ("salt", "news" and "glass" are none).
  const auto counted_plural = [](const std::string& w) {
    return SmallWord(w) && !IsDeterminer(Text(w)).is_true() && !IsMassNoun(Text(w)).is_true() && w != "of"sv &&
           PluralPhrase(Words{w});
  };
  for (std::size_t k = 0; k < e.words.size(); ++k) {
    const std::string q = Lower(e.words[k]);
    // "liikaa autoja" -- "too many cars", "liikaa työtä" -- "too much work";
    // "liian paljon ihmisiä" (the chain's "too a lot of people") -- "too many
    // people", "liian paljon kahvia" -- "too much coffee", "Söin liian
    // paljon." -- "I ate too much"; so "niin paljon" (the chain's "so a
    // lot") -- "so much", "so many" ("Satoi niin paljon, ett\xE4 ..." It
    // rained so much that ...; "so" of "joten" stays: "so a lot of people").
    const bool so_much = paljon && q == "so"sv && src.HoldsPair("niin", "paljon");
    if ((liikaa || paljon) && (q == "too"sv || so_much) && k + 1 < e.words.size()) {
      std::size_t noun_at = 0;
      if (liikaa && LowerIs(e.words[k + 1], "much")) {
        noun_at = k + 2;
      } else if (paljon && (LowerIs(e.words[k + 1], "lot") ||
                            (k + 2 < e.words.size() && LowerIs(e.words[k + 1], "a") && LowerIs(e.words[k + 2], "lot")))) {
        if (LowerIs(e.words[k + 1], "a")) e.words.erase(e.words.begin() + static_cast<long>(k + 1));
        e.words[k + 1] = "much";
        if (k + 2 < e.words.size() && e.words[k + 2] == "of"sv) e.words.erase(e.words.begin() + static_cast<long>(k + 2));
        noun_at = k + 2;
        changed = true;
      }
      if (noun_at != 0 && noun_at < e.words.size() && counted_plural(e.words[noun_at])) {
        e.words[k + 1] = "many";
        changed = true;
      }
      if (noun_at != 0) k = noun_at - 1;
      continue;
    }
    // "vähän vieraita" -- "few guests": before a plural count noun "a
    // little" is "few" ("vähän rahaa", "a little money", and "vähän
    // väsynyt", "a little tired", stay).
    // "liian vähän tuoleja" -- "too few chairs".
    if (vahan && q == "too"sv && k + 2 < e.words.size() && LowerIs(e.words[k + 1], "little") &&
        counted_plural(e.words[k + 2])) {
      e.words[k + 1] = "few";
      changed = true;
      continue;
    }
    if (vahan && q == "a"sv && k + 2 < e.words.size() && LowerIs(e.words[k + 1], "little") &&
        counted_plural(e.words[k + 2])) {
      const bool capital = e.words[k] == "A"sv;
      e.words.erase(e.words.begin() + static_cast<long>(k));
      e.words[k] = capital ? "Few" : "few";
      changed = true;
      continue;
    }
    // "sata euroa" -- "a hundred euros", "tuhat kertaa" -- "a thousand times":
    // the number alone takes "a" ("kaksi sataa", "yli sadan" keep theirs).
    if (sata && (q == "hundred"sv || q == "thousand"sv) &&
        (k == 0 || !(NumberWord(Lower(e.words[k - 1])) ||
                     LowerIn(e.words[k - 1], WORDS("a", "one", "the", "some", "hundred", "thousand", "million", "per", "every", "each"))))) {
      e.words[k] = q;
      e.words.insert(e.words.begin() + static_cast<long>(k), k == 0 ? "A" : "a");
      ++k;
      changed = true;
      continue;
    }
    // "kaksisataa euroa" -- "two hundred euros": the numeral the dictionary
    // gives in two words took "a" as a noun, and its noun stayed singular
    // ("a two hundred euro").
    if (hundreds && (q == "hundred"sv || q == "thousand"sv) && k >= 2 && NumberWord(Lower(e.words[k - 1])) &&
        LowerIs(e.words[k - 2], "a")) {
      const bool capital = e.words[k - 2] == "A"sv;
      e.words.erase(e.words.begin() + static_cast<long>(k - 2));
      --k;
      if (capital) e.words[k - 1] = CapitalFirst(e.words[k - 1]);
      if (k + 1 < e.words.size()) {
        std::string& noun = e.words[k + 1];
        if (SmallWord(noun) && !IsDeterminer(Text(noun)).is_true() && !IsMassNoun(Text(noun)).is_true() && noun != "of"sv)
          noun = PluralOf(noun);
      }
      changed = true;
      continue;
    }
    // "koko talonsa" -- "his whole house", not "the whole his house"; "the
    // whole" takes no second article ("the whole the property").
    if (koko && q == "whole"sv && k > 0 && LowerIs(e.words[k - 1], "the") && k + 1 < e.words.size()) {
      // (Nor one before it: "Meid\xE4n pit\xE4\xE4 siivota koko asunto." gives
      // "clean the whole apartment", was "an the whole apartment".)
      if (k > 1 && LowerIn(e.words[k - 2], WORDS("a", "an", "the"))) {
        const bool capital = e.words[k - 2][0] == 'A' || e.words[k - 2][0] == 'T';
        e.words.erase(e.words.begin() + static_cast<long>(k - 2));
        --k;
        if (capital) e.words[k - 1] = "The";
        changed = true;
      }
      const std::string next = e.words[k + 1];
      if (In(next, WORDS("my", "your", "his", "her", "its", "our", "their"))) {
        e.words[k - 1] = e.words[k - 1] == "The"sv ? std::string(1, static_cast<char>(next[0] - 'a' + 'A')) + next.substr(1) : next;
        e.words.erase(e.words.begin() + static_cast<long>(k + 1));
        changed = true;
      } else if (In(next, WORDS("the", "a", "an"))) {
        e.words.erase(e.words.begin() + static_cast<long>(k + 1));
        changed = true;
      }
      continue;
    }
    const bool after_a = k > 0 && LowerIn(e.words[k - 1], WORDS("a", "the", "parking"));
    // "pari minuuttia" -- "a couple of minutes", before a noun: "a" before
    // it, "of" and the plural after it ("They are a couple." stays).
    if (pari && q == "couple"sv && k + 1 < e.words.size() && SmallWord(e.words[k + 1])) {
      const std::size_t noun_at = e.words[k + 1] == "of"sv ? k + 2 : k + 1;
      if (noun_at >= e.words.size() || !SmallWord(e.words[noun_at]) || IsDeterminer(Text(e.words[noun_at])).is_true())
        continue;
      if (k > 0 && LowerIs(e.words[k - 1], "the")) {
        e.words[k - 1] = e.words[k - 1] == "The"sv ? "A" : "a";
      } else if (!after_a) {
        e.words.insert(e.words.begin() + static_cast<long>(k), k == 0 ? "A" : "a");
        ++k;
        e.words[k] = "couple";
      }
      std::size_t at = k + 1;
      if (e.words[at] != "of"sv) e.words.insert(e.words.begin() + static_cast<long>(at), "of");
      std::string& noun = e.words[at + 1];
      if (!IsMassNoun(Text(noun)).is_true()) noun = PluralOf(noun);
      changed = true;
      continue;
    }
    if (paljon && q == "lot"sv && !after_a) {
      e.words.insert(e.words.begin() + static_cast<long>(k), k == 0 ? "A" : "a");
      e.words[++k] = "lot";
      // Before a comparative it stays "a lot": "paljon enemmän", "a lot more".
      // (Any comparative the source says in -mpi: "paljon pidempi" "a lot
      // taller", was "a lot of taller".)
      bool comparative_in_source = false;
      for (const std::string& w : src.words) comparative_in_source = comparative_in_source || EndsIn(w, "mpi");
      if (k + 1 < e.words.size() && SmallWord(e.words[k + 1]) &&
          !In(e.words[k + 1], WORDS("of", "more", "less", "better", "worse", "fewer", "too", "earlier", "later",
                               "longer", "faster", "bigger", "older", "easier", "harder")) &&
          !(comparative_in_source && e.words[k + 1].size() > 4 && EndsIn(e.words[k + 1], "er"))) {
        e.words.insert(e.words.begin() + static_cast<long>(k + 1), "of");
      }
      changed = true;
      continue;
    }
    // "a lot" the chain wrote itself before a plural or a mass noun takes
    // "of" too: "Kaupassa oli paljon ihmisiä." -- "There were a lot of
    // people in the shop" (was "a lot people").
    if (paljon && q == "lot"sv && k > 0 && LowerIs(e.words[k - 1], "a") && k + 1 < e.words.size() &&
        (counted_plural(e.words[k + 1]) || (SmallWord(e.words[k + 1]) && IsMassNoun(Text(e.words[k + 1])).is_true()))) {
      e.words.insert(e.words.begin() + static_cast<long>(k + 1), "of");
      changed = true;
      continue;
    }
    if (!(monta && q == "many"sv) && !(muutama && q == "few"sv)) continue;
    if (q == "few"sv && !after_a) {
      e.words.insert(e.words.begin() + static_cast<long>(k), k == 0 ? "A" : "a");
      e.words[++k] = "few";
      changed = true;
    }
    // The noun after it in the plural, as after a number; after an
    // adjective where the source has one between ("monta hyvää ravintolaa"
    // -- "many good restaurants", was "many goods restaurant").
    bool adjective_between = false;
    for (std::size_t i = 0; i + 2 < src.words.size(); ++i) {
      if (!(src.words[i] == "monta"sv || src.words[i].starts_with("muutam")) || !src.marks[i].empty() ||
          !src.marks[i + 1].empty())
        continue;
      const std::string& a = src.words[i + 1];
      const std::string& b = src.words[i + 2];
      const auto partitive = [](const std::string& w) {
        if (w.size() <= 2 || !(EndsIn(w, "a") || EndsIn(w, "\xE4"))) return false;
        for (std::string_view local : WORDS("ssa", "ss\xE4", "sta", "st\xE4", "lla", "ll\xE4", "lta", "lt\xE4", "na", "n\xE4")) {
          if (EndsIn(w, local)) return false;
        }
        return true;
      };
      const auto genitive = [](const std::string& w) { return w.size() > 2 && EndsIn(w, "n"); };
      adjective_between = (partitive(a) && partitive(b)) || (genitive(a) && genitive(b));
    }
    const std::size_t quantity_at = k;
    if (adjective_between && k + 2 < e.words.size() && SmallWord(e.words[k + 1]) && SmallWord(e.words[k + 2])) ++k;
    if (k + 1 < e.words.size()) {
      std::string& noun = e.words[k + 1];
      if (SmallWord(noun) && !IsDeterminer(Text(noun)).is_true() && !IsMassNoun(Text(noun)).is_true() &&
          noun != "of"sv) {
        const std::string plural = PluralOf(noun);
        changed = changed || plural != noun;
        noun = plural;
      }
      // The quantity opening the sentence is its subject, a plural: "Monta
      // lasta leikkii." gives "Many children play.", not "plays".
      if ((quantity_at == 0 || (quantity_at == 1 && LowerIs(e.words[0], "a"))) && k + 2 < e.words.size()) {
        std::string& verb = e.words[k + 2];
        const std::string v = Lower(verb);
        const std::string agreed = v == "is"sv ? "are" : v == "was"sv ? "were" : v == "has"sv ? "have" : v == "does"sv ? "do"
                                   : v.size() > 3 && v.ends_with("ies") ? v.substr(0, v.size() - 3) + "y"
                                   : v.size() > 4 && (v.ends_with("ches") || v.ends_with("shes") || v.ends_with("sses") ||
                                                      v.ends_with("xes") || v.ends_with("oes"))
                                       ? v.substr(0, v.size() - 2)
                                   : v.size() > 2 && v.ends_with("s") && !v.ends_with("ss") && verb == v ? v.substr(0, v.size() - 1)
                                                                                                         : v;
        if (agreed != v) {
          verb = agreed;
          changed = true;
        }
      }
    }
  }
  return changed;
}

// ---- The owner's word standing alone ----
// "Se on minun." gives "It is mine." (the chain wrote "It is my."), "Onko
// tämä sinun?" "Is this yours?": a genitive pronoun that ends the sentence
// after "olla" names no thing after it.
constexpr std::string_view kOwnersAlone[][2] = {
    {"minun", "mine"}, {"sinun", "yours"}, {"meid\xE4n", "ours"}, {"teid\xE4n", "yours"}, {"heid\xE4n", "theirs"},
};
// (So before a comma that ends its clause: "Tämä kirja on minun, mutta tuo
// on sinun." gives "This book is mine, but that is yours", was "is my,".)
bool OwnerAloneBeforeComma(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  bool before_comma = false;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (src.marks[i] != ","sv || !src.marks[i - 1].empty()) continue;
    if (!src.Is(i - 1, WORDS("on", "oli", "ovat", "olivat"))) continue;
    for (const auto& row : kOwnersAlone) before_comma = before_comma || src.words[i] == row[0];
  }
  if (!before_comma) return false;
  bool changed = false;
  for (std::size_t k = 1; k < e.words.size(); ++k) {
    std::string& w = e.words[k];
    // (The chain may drop the comma before a clause's word: "It was my when".)
    const bool comma = w.ends_with(",");
    const bool opener = !comma && k + 1 < e.words.size() &&
                        LowerIn(e.words[k + 1], WORDS("when", "because", "but", "and", "if", "although", "so"));
    if ((!comma && !opener) || !LowerIn(e.words[k - 1], WORDS("is", "are", "was", "were"))) continue;
    const std::string owner = Lower(comma ? w.substr(0, w.size() - 1) : w);
    for (const auto& [word, alone] : {std::pair<std::string_view, std::string_view>{"my", "mine"}, {"your", "yours"},
                                      {"our", "ours"}, {"their", "theirs"}}) {
      if (owner != word) continue;
      w = std::string(alone) + (comma ? "," : "");
      changed = true;
    }
  }
  return changed;
}

bool OwnerAtTheEnd(const Source& src, English& e);
bool OwnerStandingAlone(const Source& src, English& e) {
  const bool comma = OwnerAloneBeforeComma(src, e);
  return OwnerAtTheEnd(src, e) || comma;
}
bool OwnerAtTheEnd(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  if (n < 2 || e.words.size() < 2 || !src.marks[n - 1].empty()) return false;
  const std::string& owner = src.words[n - 1];
  std::string_view alone;
  for (const auto& row : kOwnersAlone) {
    if (owner == row[0]) alone = row[1];
  }
  const bool third = owner == "h\xE4nen"sv;
  if (alone.empty() && !third) return false;
  bool after_olla = false;
  for (std::size_t j = 0; j + 1 < n; ++j) {
    after_olla = after_olla || src.Is(j, WORDS("on", "oli", "ovat", "olivat", "onko", "oliko", "ovatko", "olivatko", "ole", "ollut"));
  }
  if (!after_olla) return false;
  std::string& last = e.words.back();
  const std::string word = Lower(last);
  if (third) {
    if (word == "her"sv) last = "hers";
    return word == "her"sv;
  }
  if (!In(word, WORDS("my", "your", "our", "their"))) return false;
  last = std::string(alone);
  return true;
}

// ---- "maksaa" of a thing: "cost" ----
// "Leipä maksaa kaksi euroa." gives "The bread costs two euros." (the
// chain wrote "Bread pays two euros."); "Liput maksavat kymmenen euroa."
// "Tickets cost ten euros."; "Tämä maksaa liikaa." "This costs too much.":
// a thing or "this" before "maksaa" and a price after it. A person pays
// ("Hän maksaa kaksi euroa.", "Matti maksoi laskun.").
constexpr std::string_view kPriceWords =
    " paljon liikaa liian yhden v\xE4h\xE4n enemm\xE4n v\xE4hemm\xE4n euron euroa sentin sentti\xE4 saman yht\xE4 noin alle yli "
    "melkein vain yksi kaksi kolme nelj\xE4 viisi kuusi seitsem\xE4n kahdeksan yhdeks\xE4n kymmenen sata tuhat "
    "miljoona ";
bool PriceWord(const std::string& w) {
  if (w.empty()) return false;
  if (w[0] >= '0' && w[0] <= '9') return true;
  if (core::FramedIn(kPriceWords, ' ', w, ' ')) return true;
  // "kaksikymmentä", "viisisataa".
  for (std::string_view head : WORDS("kaksi", "kolme", "nelj\xE4", "viisi", "kuusi", "seitsem\xE4n", "kahdeksan", "yhdeks\xE4n")) {
    if (w.size() > head.size() + 4 && w.compare(0, head.size(), head) == 0) return true;
  }
  return false;
}
bool CostOfAThing(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (!src.Is(i, WORDS("maksaa", "maksoi", "maksavat", "maksoivat")) || !PriceWord(src.words[i + 1])) continue;
    // "Lippu Turkuun maksaa": the thing stands before its place phrase.
    const std::string& before = src.words[i - 1];
    const bool place_between =
        i >= 2 && src.marks[i - 2].empty() && before.size() > 4 &&
        (LocalCase(before) || EndsIn(before, "lle") || EndsIn(before, "sta") || EndsIn(before, "st\xE4") ||
         (before[before.size() - 1] == 'n' && before[before.size() - 2] == before[before.size() - 3]));
    const std::string& subject = src.words[place_between ? i - 2 : i - 1];
    const bool past = src.Is(i, WORDS("maksoi", "maksoivat"));
    if (In(subject, WORDS("min\xE4", "sin\xE4", "h\xE4n", "me", "te", "he", "joka", "kuka")) || lexicon::FormHasClass(subject, '2')) {
      // A person pays: "Matti maksoi kaksi euroa." was "Matti cost two euros.".
      for (std::string& w : e.words) {
        const std::string lower = Lower(w);
        if (In(lower, WORDS("cost", "costs"))) {
          w = past ? "paid" : lower == "costs"sv ? "pays" : "pay";
          return true;
        }
      }
      return false;
    }
    bool thing = In(subject, WORDS("t\xE4m\xE4", "tuo", "se", "n\xE4m\xE4", "nuo", "ne")) || NounAsWritten(subject) ||
                 NounPlural(subject) || (place_between && EndsIn(subject, "t"));
    for (std::size_t j = 1; !thing && EndsIn(subject, "t") && j < e.words.size(); ++j) {
      // "Liput maksavat": a plural noun before the verb.
      if (LowerIn(e.words[j], WORDS("pay", "paid"))) thing = EndsIn(Lower(e.words[j - 1]), "s");
    }
    if (!thing) return false;
    for (std::string& w : e.words) {
      const std::string lower = Lower(w);
      if (lower == "pays"sv) {
        w = "costs";
        return true;
      }
      if (In(lower, WORDS("pay", "paid"))) {
        // One thing costs: "Lippu maksaa" was "Ticket pay" after a place phrase.
        w = lower == "pay"sv && src.Is(i, WORDS("maksaa")) ? "costs" : "cost";
        return true;
      }
    }
    return false;
  }
  return false;
}

// ---- A noun plural in Finnish only ----
// "Häät ovat kesäkuussa." gives "The wedding is in June." (the chain wrote
// "The wedding are"), "Rahat olivat pöydällä." "The money was on the
// table", "Uutiset ovat hyviä." "The news is good": the dictionary holds
// the plural form itself ("häät", "rahat", "syntymäpäiväjuhlat") with an
// English noun that is singular, and "ovat" agrees with the Finnish.
// "Portaat ovat" ("stairs") and "Lapset ovat" ("children") keep "are".
bool PluralOnlySubject(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const std::string& w = src.words[i];
    if (w.size() < 4 || w.back() != 't' || !src.marks[i].empty() || !src.Is(i + 1, WORDS("ovat", "olivat"))) continue;
    if (!lexicon::FormHasClass(w, '1')) continue;
    const bool past = src.Is(i + 1, WORDS("olivat"));
    for (std::size_t k = 1; k < e.words.size(); ++k) {
      if (!LowerIs(e.words[k], past ? "were" : "are")) continue;
      const std::string noun = Lower(e.words[k - 1]);
      if (!SmallWord(e.words[k - 1]) || IsDeterminer(Text(noun)).is_true() ||
          (noun != "news"sv && PluralPhrase(Words{noun})))
        return false;
      const bool capital = e.words[k][0] == 'A' || e.words[k][0] == 'W';
      e.words[k] = past ? (capital ? "Was" : "was") : (capital ? "Is" : "is");
      return true;
    }
    return false;
  }
  return false;
}

// T3a: "early" or "late" in a part of the day of tomorrow or yesterday:
//      "Lähdemme huomenna aikaisin aamulla." gives "We will leave early
//      tomorrow morning." (the chain wrote "early in the morning
//      tomorrow"), "Tulin eilen myöhään illalla." "I came late yesterday
//      evening.".
bool EarlyOnTheDay(const Source& src, English& e) {
  if (!src.Holds("huomenna") && !src.Holds("eilen")) return false;
  for (std::size_t j = 0; j + 4 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("early", "late")) || !LowerIs(e.words[j + 1], "in") || e.words[j + 2] != "the"sv ||
        !In(e.words[j + 3], WORDS("morning", "afternoon", "evening")))
      continue;
    std::string day = e.words[j + 4];
    std::string mark;
    if (!day.empty() && day.back() == ',') {
      mark = ",";
      day.pop_back();
    }
    if (!In(day, WORDS("tomorrow", "yesterday"))) return false;
    const std::string part = e.words[j + 3];
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1, e.words.begin() + static_cast<long>(j) + 5);
    e.words.insert(e.words.begin() + static_cast<long>(j) + 1, {day, part + mark});
    return true;
  }
  return false;
}

// ---- T4: a day of the week and its part of the day ----
// "Tulen lauantaina illalla." gives "I will come on Saturday evening." (the
// chain wrote "in the evening on Saturday"), "Kirjasto aukeaa sunnuntaina
// aamulla." "The library opens on Sunday morning": the day and the part of
// it said side by side are one time.
constexpr std::string_view kWeekdayEssives[] = {"maanantaina", "tiistaina", "keskiviikkona", "torstaina",
                                                "perjantaina", "lauantaina", "sunnuntaina"};
constexpr std::string_view kDayParts[][2] = {
    {"aamulla", "morning"}, {"aamup\xE4iv\xE4ll\xE4", "morning"}, {"iltap\xE4iv\xE4ll\xE4", "afternoon"},
    {"illalla", "evening"}, {"y\xF6ll\xE4", "night"}};
bool DayAndItsPart(const Source& src, English& e) {
  std::string part;
  for (std::size_t i = 0; i + 1 < src.words.size() && part.empty(); ++i) {
    if (!src.marks[i].empty()) continue;
    for (std::size_t a = 0; a < 2; ++a) {
      const std::string& day = src.words[i + a];
      const std::string& other = src.words[i + 1 - a];
      // (Each ends in "na" and has nine letters or more: most words are
      // passed over by that.)
      if (day.size() < 9 || day.back() != 'a' || day[day.size() - 2] != 'n' ||
          std::find(std::begin(kWeekdayEssives), std::end(kWeekdayEssives), day) == std::end(kWeekdayEssives))
        continue;
      for (const auto& row : kDayParts) {
        if (other == row[0]) part = std::string(row[1]);
      }
    }
  }
  if (part.empty()) return false;
  const auto weekday = [](const std::string& w) {
    return In(w, WORDS("Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"));
  };
  // The English of the part of the day: "in the evening", "at night".
  const auto part_at = [&](std::size_t k) -> std::size_t {
    if (part == "night"sv) return k + 1 < e.words.size() && LowerIs(e.words[k], "at") && e.words[k + 1].starts_with("night") ? 2 : 0;
    return k + 2 < e.words.size() && LowerIs(e.words[k], "in") && e.words[k + 1] == "the"sv &&
                   e.words[k + 2].starts_with(part)
               ? 3
               : 0;
  };
  const auto plain = [](const std::string& w) { return w.empty() || w.back() != ','; };
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    // "on Saturday in the evening"
    if (LowerIs(e.words[j], "on") && weekday(e.words[j + 1]) && plain(e.words[j + 1])) {
      const std::size_t n = part_at(j + 2);
      if (n == 0) continue;
      const std::string& last = e.words[j + 1 + n];
      if (last != part && last != part + ",") return false;
      Words phrase{e.words[j], e.words[j + 1], last};
      e.words.erase(e.words.begin() + static_cast<long>(j), e.words.begin() + static_cast<long>(j + 2 + n));
      e.words.insert(e.words.begin() + static_cast<long>(j), phrase.begin(), phrase.end());
      return true;
    }
    // "in the evening on Saturday"
    const std::size_t n = part_at(j);
    if (n == 0 || j + n + 1 >= e.words.size() || !LowerIs(e.words[j + n], "on") || !plain(e.words[j + n - 1])) continue;
    std::string day = e.words[j + n + 1];
    std::string mark;
    if (!day.empty() && day.back() == ',') {
      mark = ",";
      day.pop_back();
    }
    if (!weekday(day)) continue;
    const bool capital = e.words[j] != Lower(e.words[j]);
    Words phrase{capital ? "On" : "on", day, part + mark};
    e.words.erase(e.words.begin() + static_cast<long>(j), e.words.begin() + static_cast<long>(j + n + 2));
    e.words.insert(e.words.begin() + static_cast<long>(j), phrase.begin(), phrase.end());
    return true;
  }
  return false;
}

// ---- A time word after the verb goes last ----
// "Matkustamme huomenna Lontooseen." gives "We will travel to London
// tomorrow." (the chain wrote "We will travel tomorrow to London."), "Ostin
// eilen uuden kirjan." "I bought a new book yesterday.": English puts
// "yesterday", "today", "tomorrow" after the verb's object and places, at
// the end of the clause. "Yesterday evening" stays whole; a time word
// after a preposition ("until tomorrow") stays.
// "Veljeni asuu nyt Tampereella." gives "My brother lives in Tampere now."
// T1: a time phrase of two words the same way: "Kävelen joka päivä
//     kouluun." gives "I walk to school every day." (the chain wrote "I walk
//     every day to school."), "Matkustamme ensi vuonna Japaniin." "We will
//     travel to Japan next year.": "every", "last" and "next" with a word
//     of time, where the Finnish phrase is not the sentence's opening.
//     T1a: so "this" with a word of time, and "tonight" ("t\xE4n\xE4 iltana" or "y\xF6n\xE4"
//     after the verb): "Menen t\xE4n\xE4 viikonloppuna m\xF6kille." gives "I will go to
//     the cottage this weekend", "Luin t\xE4n\xE4 aamuna lehden." "I read the
//     newspaper this morning".
constexpr std::string_view kTimePhraseHeads[][2] = {{"joka", "every"}, {"viime", "last"}, {"ensi", "next"}, {"t\xE4n\xE4", "this"}};
// Every "ja" and "tai" of the sentence joins words, not clauses: no finite
// verb and no subject pronoun follows it before a comma or the end ("Söimme
// illalla pizzaa ja salaattia."), so the English "and" there goes on with
// the object.
bool ConjunctionsJoinWordsOnly(const Source& src) {
  bool any = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    if (!src.Is(i, WORDS("ja", "tai")) || (i > 0 && !src.marks[i - 1].empty())) continue;
    any = true;
    for (std::size_t k = i + 1; k < src.words.size(); ++k) {
      // (A time word of its own after "ja" pairs two times: "Juon aamulla
      // kahvia ja illalla teetä." -- "coffee in the morning and tea in the
      // evening".)
      const std::string& w = src.words[k];
      if (verb_forms::IsFinite(w) || verb_forms::VerbOfPresentPlural(w) != nullptr || EndsIn(w, "vat") ||
          EndsIn(w, "v\xE4t") || !TimeOrPlace(w).empty() || src.Is(k, WORDS("min\xE4", "sin\xE4", "h\xE4n", "me", "te", "he", "se", "ne"))) {
        return false;
      }
      if (!src.marks[k].empty()) break;
    }
  }
  return any;
}
constexpr std::string_view kTimePhraseUnits =
    " day morning evening night week month year summer winter spring autumn weekend Monday Tuesday Wednesday "
    "Thursday Friday Saturday Sunday ";
// The Finnish word after "vai" asks a question of its own: a form with -ko
// or -k\xF6 ("onko", "pit\xE4\xE4k\xF6", "tuletko").
bool AsksAfterVai(const Source& src, std::size_t v) {
  if (!src.Is(v, WORDS("vai")) || v + 1 >= src.words.size()) return false;
  const std::string& w = src.words[v + 1];
  return w.size() >= 4 && (EndsIn(w, "ko") || EndsIn(w, "k\xF6"));
}
bool TimeWordLast(const Source& src, English& e) {
  bool in_source = false;
  Words heads;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) {
    in_source = in_source || src.Is(i, WORDS("eilen", "t\xE4n\xE4\xE4n", "huomenna", "nyt", "pian", "nyky\xE4\xE4n")) ||
                (src.Is(i, WORDS("t\xE4n\xE4")) && src.Is(i + 1, WORDS("iltana", "y\xF6n\xE4")));
    for (const auto& row : kTimePhraseHeads) {
      if (src.words[i] == row[0]) heads.emplace_back(row[1]);
    }
    // T1b: so "eilen illalla", "last night": "Juoksimme eilen illalla
    //      kymmenen kilometri\xE4." gives "We ran ten kilometres last night" (the
    //      chain wrote "We ran last night ten kilometres").
    if (src.words[i] == "eilen"sv && src.Is(i + 1, WORDS("illalla"))) heads.emplace_back("last");
  }
  // T2: a season or a part of the day said in the adessive ("kesällä",
  //     "illalla", "viikonloppuna"), not opening the sentence: "Menemme
  //     kesällä mökille." gives "We go to the cottage in summer." (the chain
  //     wrote "We go in summer to the cottage").
  bool season = false;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) {
    season = season || src.Is(i, WORDS("kes\xE4ll\xE4", "talvella", "kev\xE4\xE4ll\xE4", "syksyll\xE4", "aamulla", "illalla",
                                   "y\xF6ll\xE4", "iltap\xE4iv\xE4ll\xE4", "viikonloppuna"));
  }
  // T2a: so a day of the week in the essive: "Kävimme sunnuntaina
  //      museossa." gives "We went to the museum on Sunday." (the chain
  //      wrote "We went on Sunday to museum").
  for (std::size_t i = 1; !season && i + 1 < src.words.size(); ++i) {
    season = src.Is(i, WORDS("maanantaina", "tiistaina", "keskiviikkona", "torstaina", "perjantaina", "lauantaina",
                        "sunnuntaina"));
  }
  // T3: "aikaisin", "varhain" and "myöhään" the same way: "Menin aikaisin
  //     kouluun." gives "I went to school early." (the chain wrote "went
  //     early to school").
  bool early = false;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) {
    early = early || src.Is(i, WORDS("aikaisin", "varhain", "my\xF6h\xE4\xE4n"));
  }
  if (!in_source && heads.empty() && !season && !early) return false;
  static constexpr std::string_view kSeasonWords =
      " summer winter spring autumn morning evening night afternoon weekend Monday Tuesday Wednesday Thursday "
      "Friday Saturday Sunday ";
  for (std::size_t j = 2; j + 1 < e.words.size(); ++j) {
    const std::string w = Lower(e.words[j]);
    std::size_t len = 0;
    if (in_source && In(w, WORDS("yesterday", "today", "tomorrow", "now", "soon", "tonight", "nowadays")) && e.words[j] == w) len = 1;
    if (early && In(w, WORDS("early", "late")) && e.words[j] == w && LowerIn(e.words[j + 1], WORDS("to", "home", "into"))) len = 1;
    if (season && In(w, WORDS("in", "at", "on")) && e.words[j] == w) {
      if (core::FramedIn(kSeasonWords, ' ', e.words[j + 1], ' ') && j + 2 < e.words.size()) len = 2;
      // ("on Saturday evening" goes whole.)
      if (len == 2) {
        std::string third = Lower(e.words[j + 2]);
        if (third.ends_with(",")) third.pop_back();
        if (In(third, WORDS("morning", "afternoon", "evening", "night"))) len = 3;
      }
      if (LowerIs(e.words[j + 1], "the") && j + 3 < e.words.size() &&
          core::FramedIn(kSeasonWords, ' ', e.words[j + 2], ' ')) {
        len = 3;
      }
    }
    for (const std::string& head : heads) {
      if (w == head && e.words[j] == w && j + 2 < e.words.size() &&
          core::FramedIn(kTimePhraseUnits, ' ', e.words[j + 1], ' ')) {
        len = 2;
        // ("every Friday evening" goes whole: "Soitan joka sunnuntai-ilta."
        // was "I call evening every Sunday".)
        std::string third = Lower(e.words[j + 2]);
        if (third.ends_with(",")) third.pop_back();
        if (In(third, WORDS("morning", "afternoon", "evening", "night"))) len = 3;
      }
    }
    if (len == 0) continue;
    // T7: a time joined by "or" to another stays beside it: "Tuletko meille
    //     lauantaina vai sunnuntaina?" gives "... on Saturday or on Sunday?"
    //     (was "Will you come to us or on Sunday on Saturday?").
    if (j + len < e.words.size() && LowerIs(e.words[j + len], "or")) return false;
    const std::string before = Lower(e.words[j - 1]);
    // ("as soon as possible" stays whole.)
    if (In(before, WORDS("until", "till", "from", "since", "by", "for", "of", "than", "and", "or", "but", "day", "after", "before", "right",
                    "just", "even", "too", "so", "very", "quite", "rather", "as")) ||
        !cp1252::IsWordByte(static_cast<unsigned char>(before.back()))) {
      return false;
    }
    // T1c: "yesterday" and "tomorrow" go with their part of the day:
    //      "Soitin eilen aamulla l\xE4\xE4k\xE4rille." gives "I called the doctor
    //      yesterday morning".
    if (len == 1 && In(w, WORDS("yesterday", "tomorrow")) && j + 2 < e.words.size() &&
        LowerIn(e.words[j + 1], WORDS("morning", "evening", "afternoon"))) {
      len = 2;
    }
    if (len == 1 &&
        LowerIn(e.words[j + 1], WORDS("morning", "evening", "night", "afternoon", "already", "again", "too", "also"))) {
      return false;
    }
    // ("today at six" stays whole; "today at school" is a place after the
    // time: "The teacher is not at school today.")
    if (len == 1 && LowerIs(e.words[j + 1], "at") &&
        (j + 2 >= e.words.size() || NumberWord(Lower(e.words[j + 2])) ||
         LowerIn(e.words[j + 2], WORDS("noon", "midnight", "night", "the", "once", "last", "first")))) {
      return false;
    }
    // (A day before a clock time stays with it: "Kokous on maanantaina kello
    // kymmenen." -- "The meeting is on Monday at ten".)
    if (len == 2 && LowerIs(e.words[j], "on") && j + 3 < e.words.size() && LowerIs(e.words[j + 2], "at") &&
        NumberWord(Lower(e.words[j + 3]))) {
      return false;
    }
    // The clause ends at a comma or at the sentence's end; or before the
    // word that opens the next clause where the comma went ("Kerro minulle
    // huomenna, mitä haluat." gives "Tell me tomorrow what you want", was
    // "Tell me what you want tomorrow").
    // (T5: an "and" that joins two objects goes with them: "Söimme illalla
    // pizzaa ja salaattia." gives "We ate pizza and salad in the evening",
    // was "a pizza in the evening and salad".)
    const bool words_only = ConjunctionsJoinWordsOnly(src);
    // (T6: so does the "or" of "vai" before a question of its own: "Onko
    // kauppa auki sunnuntaina vai onko se kiinni?" gives "Is the shop open
    // on Sunday or is it closed?", was "or is it closed on Sunday".)
    bool vai = false;
    for (std::size_t i = 1; i + 1 < src.words.size() && !vai; ++i) vai = AsksAfterVai(src, i);
    std::size_t end = j + len;
    while (end < e.words.size() && !e.words[end - 1].ends_with(",") && !(vai && LowerIs(e.words[end], "or")) &&
           (words_only ? !LowerIn(e.words[end], WORDS("but", "because", "when", "that", "if", "what", "where", "why",
                                                 "who", "whether", "until", "although", "before"))
                       : !LowerIn(e.words[end], WORDS("and", "but", "because", "when", "that", "if", "what", "where",
                                                 "why", "who", "whether", "until", "although", "before")))) {
      ++end;
    }
    if (end <= j + len || e.words[j + len - 1].ends_with(",")) return false;
    std::string& last = e.words[end - 1];
    const bool comma = last.ends_with(",");
    if (comma) last.pop_back();
    Words phrase(e.words.begin() + static_cast<long>(j), e.words.begin() + static_cast<long>(j + len));
    if (comma) phrase.back() += ",";
    e.words.insert(e.words.begin() + static_cast<long>(end), phrase.begin(), phrase.end());
    e.words.erase(e.words.begin() + static_cast<long>(j), e.words.begin() + static_cast<long>(j + len));
    return true;
  }
  return false;
}

// ---- One's own body part ----
// H11: a body part one washes, brushes, opens or raises is one's own:
// "Pese kädet." gives "Wash your hands." (the chain wrote "Wash the
// hands."), "Harjasin hampaat." "I brushed my teeth.", "Hän sulki silmät."
// "He closed his eyes.". The owner is the subject: "your" after an
// imperative, the pronoun that opens the sentence otherwise; a noun subject
// keeps "the".
bool OwnBodyPart(English& e) {
  static constexpr std::string_view kVerbs[] = {
      "wash", "washes", "washed", "brush", "brushes", "brushed", "close", "closes", "closed", "open", "opens",
      "opened", "raise", "raises", "raised", "dry", "dries", "dried", "comb", "combs", "combed", "shake",
      "shakes", "shook", "lift", "lifts", "lifted", "broke", "hurt", "cut"};
  static constexpr std::string_view kParts[] = {"hands", "hand", "teeth", "face", "hair", "eyes", "eye", "feet",
                                                "foot", "legs", "leg", "arms", "arm", "nose", "mouth", "ears",
                                                "head", "fingers", "finger", "knee"};
  static constexpr std::string_view kOwners[][2] = {{"i", "my"},   {"you", "your"}, {"he", "his"},
                                                    {"she", "her"}, {"we", "our"},   {"they", "their"}};
  for (std::size_t k = 1; k + 1 < e.words.size(); ++k) {
    // (H11a: one brushes teeth, not "a tooth": "Pese hampaasi." -- "Brush
    // your teeth", the chain wrote "Brush a tooth"; so with the owner's word
    // of a possessive suffix: "Brush your tooth".)
    const bool teeth = LowerIn(e.words[k - 1], WORDS("brush", "brushed", "brushes")) &&
                       LowerIn(e.words[k], WORDS("a", "my", "your", "his", "her", "our", "their")) &&
                       Lower(e.words[k + 1]).rfind("tooth", 0) == 0;
    if (!LowerIs(e.words[k], "the") && !teeth) continue;
    bool verb = false;
    bool part = false;
    // (Each word lowered once, not once a row.)
    const std::string before = Lower(e.words[k - 1]);
    const std::string after = Lower(e.words[k + 1]);
    for (std::string_view v : kVerbs) verb = verb || before == v;
    for (std::string_view p : kParts) part = part || after == p;
    if (teeth) {
      part = true;
      const bool comma = !e.words[k + 1].empty() && e.words[k + 1].back() == ',';
      e.words[k + 1] = comma ? "teeth," : "teeth";
    }
    if (!verb || !part) continue;
    std::string owner;
    if (k == 1) owner = "your";
    for (const auto& row : kOwners) {
      if (k >= 2 && Lower(e.words[0]) == row[0]) owner = std::string(row[1]);
    }
    if (owner.empty()) return false;
    e.words[k] = owner;
    return true;
  }
  return false;
}

// ---- A body part that hurts ----
// "Selkääni sattuu." gives "My back hurts." (the chain wrote "My back
// happens."), "Vatsaani koskee." "My stomach hurts.": "sattua", "koskea"
// and "särkeä" after the owned part in the partitive.
bool BodyPartHurts(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  if (n < 2 || n > 3 || src.end == "?"sv) return false;
  const std::string& verb = src.words[1];
  const bool past = In(verb, WORDS("sattui", "koski", "s\xE4rki"));
  if (!past && !In(verb, WORDS("sattuu", "koskee", "s\xE4rkee"))) return false;
  const std::string& part = src.words[0];
  bool owned = false;
  for (std::string_view suffix : WORDS("ni", "si", "an", "\xE4n", "mme", "nne")) owned = owned || EndsIn(part, suffix);
  if (!owned) return false;
  for (std::string& w : e.words) {
    if (LowerIn(w, WORDS("happens", "touches", "aches", "happened", "touched", "ached"))) {
      w = past ? "hurt" : "hurts";
      return true;
    }
  }
  return false;
}

// A body part that hurts, in a clause of any length: the part in the
// illative or the partitive first ("Polveen sattuu." gives "My knee hurts.",
// the chain wrote "To the knee happens"; "Minun polveeni sattuu aina, kun
// k\xE4velen." "My knee always hurts when I walk", was "To always my knee
// happens when ..."), its owner's word or suffix before it, "my" where
// there is none. The words the chain put before the verb are its owner,
// the part and a word of how often; anything else is left as it stands.
bool BodyPartHurtsInClause(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 2) return false;
  static constexpr std::string_view kOwners[][2] = {{"minun", "my"},    {"sinun", "your"},  {"h\xE4nen", "his"},
                                                    {"meid\xE4n", "our"}, {"teid\xE4n", "your"}, {"heid\xE4n", "their"}};
  std::string owner;
  std::size_t part = 0;
  for (const auto& row : kOwners) {
    if (src.words[0] == row[0]) {
      owner = std::string(row[1]);
      part = 1;
    }
  }
  if (part + 1 >= src.words.size() || !src.marks[part].empty()) return false;
  const std::string& verb = src.words[part + 1];
  const bool past = In(verb, WORDS("sattui", "koski", "s\xE4rki"));
  if (!past && !In(verb, WORDS("sattuu", "koskee", "s\xE4rkee"))) return false;
  const std::string& form = src.words[part];
  if (owner.empty()) {
    static constexpr std::string_view kSuffixes[][2] = {{"ni", "my"},   {"si", "your"},  {"mme", "our"},
                                                        {"nne", "your"}, {"nsa", "his"}, {"ns\xE4", "his"}};
    for (const auto& row : kSuffixes) {
      if (EndsIn(form, row[0])) owner = std::string(row[1]);
    }
  }
  std::size_t v = 0;
  while (v < e.words.size() && !LowerIn(e.words[v], WORDS("happens", "happen", "touches", "aches", "happened", "touched", "ached", "hurts", "hurt"))) ++v;
  if (v == 0 || v >= e.words.size()) return false;
  Words noun;
  Words often;
  for (std::size_t i = 0; i < v; ++i) {
    const std::string w = Lower(e.words[i]);
    if (In(w, WORDS("to", "the", "in"))) continue;
    if (In(w, WORDS("my", "your", "his", "her", "our", "their"))) {
      owner = w;
    } else if (In(w, WORDS("always", "often", "sometimes", "still", "again", "usually", "never", "now", "really"))) {
      often.push_back(w);
    } else if (w == e.words[i] && cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) {
      noun.push_back(w);
    } else {
      return false;
    }
  }
  static constexpr std::string_view kParts[] = {
      "head", "knee", "back", "foot", "feet", "leg", "legs", "arm", "arms", "hand", "hands", "stomach", "tooth",
      "teeth", "ear", "ears", "eye", "eyes", "neck", "shoulder", "throat", "chest", "heart", "finger", "toe",
      "ankle", "wrist", "hip", "elbow", "belly", "side", "knees", "shoulders", "fingers", "toes", "jaw", "thumb"};
  if (noun.empty() || noun.size() > 2 || std::find(std::begin(kParts), std::end(kParts), noun.back()) == std::end(kParts))
    return false;
  if (owner.empty()) owner = "my";
  Words out{CapitalFirst(owner)};
  out.insert(out.end(), noun.begin(), noun.end());
  out.insert(out.end(), often.begin(), often.end());
  // (The verb keeps a comma the chain put after it.)
  std::string mark;
  const std::string& said = e.words[v];
  if (!said.empty() && said.back() == ',') mark = ",";
  const bool plural = noun.back().back() == 's' || In(noun.back(), WORDS("feet", "teeth"));
  out.push_back(std::string(past || plural ? "hurt" : "hurts") + mark);
  out.insert(out.end(), e.words.begin() + static_cast<long>(v) + 1, e.words.end());
  if (out == e.words) return false;
  e.words = std::move(out);
  return true;
}

// Not standing a thing is not being able to: "En kest\xE4 h\xE4nt\xE4." gives
// "I cannot stand him." (the chain wrote "I do not stand him"), "H\xE4n ei
// kest\xE4 kylm\xE4\xE4." "He cannot stand the cold" (was "a cold": the thing
// one cannot bear is the one met, never "a"). The denial and a form of
// "kest\xE4\xE4" in the sentence; "do not stand" in the English.
bool CannotStand(const Source& src, English& e) {
  bool denied = false;
  for (std::size_t i = 0; i + 1 < src.words.size() && !denied; ++i) {
    if (!In(src.words[i], WORDS("en", "et", "ei", "emme", "ette", "eiv\xE4t"))) continue;
    for (std::size_t j = i + 1; j < src.words.size() && j <= i + 3; ++j) {
      if (src.words[j].compare(0, 5, "kest\xE4") == 0) denied = true;
    }
  }
  if (!denied) return false;
  for (std::size_t i = 0; i + 2 < e.words.size(); ++i) {
    if (!LowerIn(e.words[i], WORDS("do", "does", "did")) || e.words[i + 1] != "not"sv || e.words[i + 2] != "stand"sv) continue;
    const bool capital = e.words[i][0] == 'D';
    const bool past = LowerIs(e.words[i], "did");
    e.words[i] = past ? (capital ? "Could" : "could") : (capital ? "Cannot" : "cannot");
    if (past) {
      e.words[i + 1] = "not";
    } else {
      e.words.erase(e.words.begin() + static_cast<long>(i) + 1);
    }
    const std::size_t thing = past ? i + 3 : i + 2;
    if (thing < e.words.size() && In(e.words[thing], WORDS("a", "an"))) e.words[thing] = "the";
    return true;
  }
  return false;
}

// What goes down by itself is not counted: "Hinnat laskivat." gives "Prices
// fell." (the chain wrote "The prices counted"), "L\xE4mp\xF6tila laski
// y\xF6ll\xE4." "The temperature fell at night", "Aurinko laski." "The sun
// set". The thing that goes down stands right before "laskea" in its
// forms of the present, the past and the perfect.
bool GoesDownByItself(const Source& src, English& e) {
  static constexpr std::string_view kFalling[] = {
      "hinta", "hinnat", "l\xE4mp\xF6tila", "korko", "korot", "kurssi", "kurssit", "arvo", "m\xE4\xE4r\xE4", "luku",
      "myynti", "ty\xF6tt\xF6myys", "inflaatio", "osakkeet", "vesi", "kuume", "lumi", "paine", "verenpaine",
      "pakkanen", "vuokra", "vuokrat", "palkat", "tulot", "kulut", "kysynt\xE4", "suosio", "tuotanto", "m\xE4\xE4r\xE4t",
      "aurinko"};
  static constexpr std::string_view kForms[] = {"laskee", "laski", "laskevat", "laskivat", "laskenut", "laskeneet"};
  bool sun = false;
  bool found = false;
  for (std::size_t i = 1; i < src.words.size() && !found; ++i) {
    if (std::find(std::begin(kForms), std::end(kForms), src.words[i]) == std::end(kForms)) continue;
    // ("Hinta on laskenut.": the thing before the perfect's "olla".)
    std::size_t at = i - 1;
    if (at > 0 && In(src.words[at], WORDS("on", "ovat", "oli", "olivat")) && src.marks[at].empty()) --at;
    const std::string& thing = src.words[at];
    if (std::find(std::begin(kFalling), std::end(kFalling), thing) == std::end(kFalling) || !src.marks[at].empty()) continue;
    found = true;
    sun = thing == "aurinko"sv;
  }
  if (!found) return false;
  static constexpr std::string_view kCount[][3] = {
      {"counts", "falls", "sets"}, {"counted", "fell", "set"}, {"count", "fall", "set"}, {"counting", "falling", "setting"}};
  for (std::size_t i = 0; i < e.words.size(); ++i) {
    std::string w = e.words[i];
    std::string mark;
    if (!w.empty() && w.back() == ',') {
      mark = ",";
      w.pop_back();
    }
    for (const auto& row : kCount) {
      if (w != row[0]) continue;
      // (The perfect: "have fallen".)
      const bool perfect = i > 0 && LowerIn(e.words[i - 1], WORDS("has", "have", "had"));
      std::string english(sun ? row[2] : row[1]);
      if (perfect && !sun) english = "fallen";
      e.words[i] = english + mark;
      return true;
    }
  }
  return false;
}

// What one is given to have is kept, not held: "Pid\xE4 t\xE4m\xE4." gives "Keep
// this." (the chain wrote "Hold this"), "Saanko pit\xE4\xE4 t\xE4m\xE4n kirjan?"
// "May I keep this book?", "Voit pit\xE4\xE4 sen." "You can keep it". The
// whole object (a pronoun's or a noun's form of the accusative) right after
// "pit\xE4\xE4"; its partitive is held ("Pid\xE4 t\xE4t\xE4 hetki." Hold this for a
// moment), and an event is held ("Pidimme kokouksen.").
bool KeepForPitaa(const Source& src, English& e) {
  static constexpr std::string_view kVerbs[] = {"pid\xE4", "pit\xE4\xE4", "pid\xE4n", "pid\xE4t", "pid\xE4mme", "pid\xE4tte",
                                                "pit\xE4v\xE4t", "piti", "pidin", "pidit", "pidimme", "piditte", "pitiv\xE4t"};
  static constexpr std::string_view kWholeObjects[] = {"t\xE4m\xE4", "t\xE4m\xE4n", "tuo", "tuon", "se", "sen", "n\xE4m\xE4", "ne",
                                                       "nuo", "kaikki", "h\xE4net", "minut", "sinut", "heid\xE4t", "loput", "oman",
                                                       "omat", "rahat", "avaimet", "vaihtorahat"};
  bool found = false;
  for (std::size_t i = 0; i + 1 < src.words.size() && !found; ++i) {
    if (std::find(std::begin(kVerbs), std::end(kVerbs), src.words[i]) == std::end(kVerbs) || !src.marks[i].empty()) continue;
    const std::string& object = src.words[i + 1];
    if (std::find(std::begin(kWholeObjects), std::end(kWholeObjects), object) == std::end(kWholeObjects)) continue;
    // (A word of a case after the pronoun is what it stands for: "pit\xE4\xE4
    // sen kiinni", "pid\xE4n siit\xE4".)
    if (i + 2 < src.words.size() && src.marks[i + 1].empty() &&
        In(src.words[i + 2], WORDS("kiinni", "auki", "silm\xE4ll\xE4", "kokouksen", "puheen", "juhlat", "tauon", "loman")))
      continue;
    found = true;
  }
  if (!found) return false;
  static constexpr std::string_view kHold[][2] = {
      {"hold", "keep"}, {"Hold", "Keep"}, {"holds", "keeps"}, {"held", "kept"}, {"holding", "keeping"}};
  for (std::string& w : e.words) {
    for (const auto& row : kHold) {
      if (w == row[0]) {
        w = std::string(row[1]);
        return true;
      }
    }
  }
  return false;
}

// KP2: what is kept in a state is kept, not held: "Pidä ovi kiinni." gives
//      "Keep the door closed." (the chain wrote "Hold the door closed"),
//      "Pidämme ikkunat auki." "We keep the windows open": a form of
//      "pitää", its object, then "kiinni" or "auki".
// KP3: "pitää kiinni" and the elative is holding on to a thing: "Pidä kiinni
//      kaiteesta." gives "Hold on to the railing." (was "Hold on the
//      handrail").
bool KeptInAState(const Source& src, English& e) {
  static constexpr std::string_view kVerbs[] = {"pid\xE4", "pit\xE4\xE4", "pid\xE4n", "pid\xE4t", "pid\xE4mme", "pid\xE4tte",
                                                "pit\xE4v\xE4t", "piti", "pidin", "pidit", "pidimme", "piditte", "pitiv\xE4t", "pit\xE4k\xE4\xE4"};
  bool state = false;
  bool hold_on = false;
  for (std::size_t i = 0; i + 2 < src.words.size(); ++i) {
    if (std::find(std::begin(kVerbs), std::end(kVerbs), src.words[i]) == std::end(kVerbs) || !src.marks[i].empty()) continue;
    if (src.Is(i + 1, WORDS("kiinni"))) {
      const std::string& thing = src.words[i + 2];
      hold_on = hold_on || EndsIn(thing, "sta") || EndsIn(thing, "st\xE4");
      continue;
    }
    for (std::size_t k = i + 2; k <= i + 3 && k < src.words.size(); ++k) {
      if (!src.marks[k - 1].empty()) break;
      state = state || src.Is(k, WORDS("kiinni", "auki"));
    }
  }
  if (!state && !hold_on) return false;
  for (std::size_t j = 0; j < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("hold", "holds", "held", "holding"))) continue;
    if (state) {
      static constexpr std::string_view kKeep[][2] = {
          {"hold", "keep"}, {"Hold", "Keep"}, {"holds", "keeps"}, {"held", "kept"}, {"holding", "keeping"}};
      for (const auto& row : kKeep) {
        if (e.words[j] == row[0]) {
          e.words[j] = std::string(row[1]);
          return true;
        }
      }
      return false;
    }
    if (j + 2 < e.words.size() && e.words[j + 1] == "on"sv && e.words[j + 2] != "to"sv) {
      e.words.insert(e.words.begin() + static_cast<long>(j) + 2, "to");
      return true;
    }
    return false;
  }
  return false;
}

// "aika" before an adverb of manner or amount is "quite", as before an
// adjective: "H\xE4n ajoi aika nopeasti." gives "He drove quite fast" (the
// chain wrote "He drove time quickly"), "Se meni aika hyvin." "It went
// quite well", "Meill\xE4 on aika paljon aikaa." "We have quite a lot of
// time". The adverb in "-sti" or one of the common ones right after
// "aika"; "time" right before its English.
bool QuiteBeforeAdverb(const Source& src, English& e) {
  bool found = false;
  for (std::size_t i = 0; i + 1 < src.words.size() && !found; ++i) {
    if (src.words[i] != "aika"sv || !src.marks[i].empty()) continue;
    const std::string& next = src.words[i + 1];
    found = EndsIn(next, "sti") ||
            In(next, WORDS("hyvin", "paljon", "kauan", "usein", "my\xF6h\xE4\xE4n", "kovaa", "hiljaa", "pitk\xE4\xE4n", "huonosti", "harvoin"));
  }
  if (!found) return false;
  for (std::size_t i = 0; i + 1 < e.words.size(); ++i) {
    if (!LowerIs(e.words[i], "time")) continue;
    const std::string next = Lower(e.words[i + 1]);
    const bool adverb = (EndsIn(next, "ly") || EndsIn(next, "ly,")) ||
                        In(next, WORDS("well", "much", "long", "often", "late", "fast", "hard", "a", "well,", "late,", "fast,", "hard,"));
    if (!adverb) continue;
    const bool capital = e.words[i][0] == 'T';
    e.words[i] = capital ? "Quite" : "quite";
    // (An article the chain gave "time" goes with it.)
    if (i > 0 && LowerIn(e.words[i - 1], WORDS("a", "the"))) {
      const bool first = i == 1 && e.words[0][0] != Lower(e.words[0])[0];
      e.words.erase(e.words.begin() + static_cast<long>(i) - 1);
      if (first) e.words[0] = CapitalFirst(e.words[0]);
    }
    return true;
  }
  return false;
}

// Coming or going "k\xE4ym\xE4\xE4n" is visiting: "\xC4iti tuli k\xE4ym\xE4\xE4n." gives "Mother
// came to visit." (the chain wrote "came to go"), "Tule k\xE4ym\xE4\xE4n meill\xE4."
// "Come to visit us" (was "Come to go to us").
bool ToVisitForKaymaan(const Source& src, English& e) {
  if (!src.Holds("k\xE4ym\xE4\xE4n")) return false;
  for (std::size_t i = 0; i + 1 < e.words.size(); ++i) {
    if (e.words[i] != "to"sv || e.words[i + 1] != "go"sv) continue;
    e.words[i + 1] = "visit";
    // (The place's own "to" goes: one visits a place.)
    if (i + 2 < e.words.size() && e.words[i + 2] == "to"sv) e.words.erase(e.words.begin() + static_cast<long>(i) + 2);
    return true;
  }
  return false;
}

// ---- KW: "kannattaa" and an infinitive ----
// KW1: what is worth doing is said with the -ing form: "Kannattaa varata
//      pöytä etukäteen." gives "It is worth booking a table in advance"
//      (the chain wrote "Be worth to book"), "Sitä kannattaa kokeilla." "It
//      is worth trying", "Kannatti odottaa." "It was worth waiting". Where
//      no subject opens the English, "it" does.
bool WorthDoing(const Source& src, English& e) {
  bool worth = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    worth = worth || (src.Is(i, WORDS("kannattaa", "kannatti", "kannattaisi", "kannata")) && src.marks[i].empty());
  }
  if (!worth) return false;
  // KW2: the chain may leave the infinitive without its "to": "Ei kannata
  //      ostaa halvinta." gave "Is not worth buy ..."; the Finnish verb
  //      after "kannattaa" tells it is one.
  bool infinitive_after = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    infinitive_after = infinitive_after || (src.Is(i, WORDS("kannattaa", "kannatti", "kannattaisi", "kannata")) &&
                                            verb_forms::IsCommonVerb(src.words[i + 1]));
  }
  for (std::size_t k = 0; k + 2 < e.words.size(); ++k) {
    if (!LowerIs(e.words[k], "worth")) continue;
    const bool to = e.words[k + 1] == "to"sv;
    if (!to && !infinitive_after) continue;
    std::string verb;
    std::string comma;
    if (!PlainVerbOf(e.words[to ? k + 2 : k + 1], verb, comma) || IsAuxiliary(verb) || IsBe(verb) ||
        (!to && In(verb, WORDS("the", "a", "an", "it", "this", "that", "all", "every", "nothing", "much"))))
      return false;
    // (An "-ing" the chain wrote stays: "Is not worth going now.")
    if (to || !EndsIn(verb, "ing")) e.words[k + 1] = IngOf(verb) + comma;
    if (to) e.words.erase(e.words.begin() + static_cast<long>(k) + 2);
    // (So the denial: "Ei kannata lähteä nyt." "It is not worth going now".)
    const bool denied = k == 2 && e.words[1] == "not"sv;
    if ((k == 1 || denied) && LowerIn(e.words[0], WORDS("be", "is", "was"))) {
      e.words[0] = LowerIs(e.words[0], "was") ? "was" : "is";
      e.words.insert(e.words.begin(), "it");
      return true;
    }
    // KW3: a place that opens the sentence goes after the verb: "Tähän
    //      museoon kannattaa mennä aikaisin." gives "It is worth going to
    //      this museum early" (was "To this museum be worth going early").
    if (k >= 4 && LowerIs(e.words[k - 1], "be") &&
        LowerIn(e.words[0], WORDS("to", "in", "into", "at", "on", "from"))) {
      for (std::size_t i = 1; i + 1 < k; ++i) {
        if (LowerIn(e.words[i], WORDS("i", "you", "he", "she", "we", "they")) || IsAuxiliary(e.words[i]) ||
            IsModal(e.words[i]))
          return true;
      }
      Words out = {"It", "is", "worth", e.words[k + 1]};
      out.push_back(SmallFirst(e.words[0]));
      out.insert(out.end(), e.words.begin() + 1, e.words.begin() + static_cast<long>(k) - 1);
      out.insert(out.end(), e.words.begin() + static_cast<long>(k) + 2, e.words.end());
      e.words = std::move(out);
    }
    return true;
  }
  return false;
}

// ---- SA: "joku" and "jokainen" as the subject ----
// SA1: the verb after them is the third person's: "Joku soittaa ovikelloa."
//      gives "Someone rings the doorbell." (the chain, which codes "joku"
//      as a determiner, wrote "Someone ring"), "Jokainen tietää sen."
//      "Everyone knows it". The Finnish verb right after is the present's
//      third person.
bool SomeoneAgrees(const Source& src, English& e) {
  bool changed = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    if (!src.Is(i, WORDS("joku", "jokainen", "kukaan")) || !src.marks[i].empty()) continue;
    const verb_forms::Reading* r = src.ReadingAt(i + 1);
    if (r == nullptr || r->kind != verb_forms::Kind::kPresentThird) continue;
    for (std::size_t k = 0; k + 1 < e.words.size(); ++k) {
      if (!LowerIn(e.words[k], WORDS("someone", "somebody", "everyone", "everybody", "anyone", "anybody"))) continue;
      std::string verb;
      std::string comma;
      if (!PlainVerbOf(e.words[k + 1], verb, comma) || IsAuxiliary(verb) || IsBe(verb) || IsModal(verb) || EndsIn(verb, "s") || EndsIn(verb, "ed") ||
          In(verb, WORDS("not", "never", "always", "often", "also", "still", "just", "else", "who", "that")))
        break;
      e.words[k + 1] = SFormOf(verb) + comma;
      changed = true;
      break;
    }
  }
  return changed;
}

// ---- HV: "auttaa" and the -maan infinitive ----
// HV1: the one helped does the act, and English says it bare: "Voisitko
//      auttaa minua kantamaan nämä laatikot?" gives "Could you help me carry
//      these boxes?" (the chain wrote "help me to carry"), "Autoin isää
//      maalaamaan aidan." "I helped Father paint the fence". The "to" goes
//      where a form of "auttaa" stands before a word in -maan/-mään and the
//      English "help" has at most three words of its object before "to".
bool HelpWithBareInfinitive(const Source& src, English& e) {
  bool helped = false;
  bool infinitive = false;
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    if (helped && w.size() > 6 && (EndsIn(w, "maan") || EndsIn(w, "m\xE4\xE4n"))) infinitive = true;
    if (helped) continue;
    if (In(w, WORDS("auttaa", "auttanut", "auttaneet", "auta"))) {
      helped = true;
      continue;
    }
    const verb_forms::Reading* r = verb_forms::Find(w);
    if (r == nullptr && w.size() > 6 && (EndsIn(w, "ko") || EndsIn(w, "k\xF6")))
      r = verb_forms::Find(std::string_view(w).substr(0, w.size() - 2));
    helped = r != nullptr && r->headword == "auttaa"sv;
  }
  if (!infinitive) return false;
  bool changed = false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("help", "helps", "helped", "helping"))) continue;
    for (std::size_t k = j + 2; k < e.words.size() && k <= j + 4; ++k) {
      if (e.words[k - 1].back() == ',') break;
      if (e.words[k] != "to"sv) continue;
      if (k + 1 >= e.words.size() || LowerIn(e.words[k + 1], WORDS("the", "a", "an", "my", "your", "his", "her", "our", "their")))
        break;
      e.words.erase(e.words.begin() + static_cast<long>(k));
      changed = true;
      break;
    }
  }
  return changed;
}

// "On aika" before an infinitive is its being time to do it: "Nyt on aika
// l\xE4hte\xE4 kotiin." gives "Now it is time to go home." (the chain wrote
// "Now is time go home"), "On aika sy\xF6d\xE4." "It is time to eat".
bool TimeToDo(const Source& src, English& e) {
  bool found = false;
  for (std::size_t i = 0; i + 2 < src.words.size() && !found; ++i) {
    if (src.words[i] != "on"sv || src.words[i + 1] != "aika"sv || !src.marks[i + 1].empty()) continue;
    const std::string& verb = src.words[i + 2];
    found = EndsIn(verb, "a") || EndsIn(verb, "\xE4");
  }
  if (!found) return false;
  for (std::size_t i = 0; i + 2 < e.words.size(); ++i) {
    if (!LowerIs(e.words[i], "is") || e.words[i + 1] != "time"sv) continue;
    const std::string next = Lower(e.words[i + 2]);
    if (next == "to"sv || next != e.words[i + 2] || In(next, WORDS("for", "of", "a", "the", "in", "on", "at"))) return false;
    e.words.insert(e.words.begin() + static_cast<long>(i) + 2, "to");
    // The subject "it", where no other word stands before "is" but a word of
    // time ("Now it is time").
    const bool opens = i == 0 || (i == 1 && LowerIn(e.words[0], WORDS("now", "already", "soon", "then", "finally")));
    if (opens) {
      const bool capital = i == 0;
      e.words[i] = "is";
      e.words.insert(e.words.begin() + static_cast<long>(i), capital ? "It" : "it");
    }
    return true;
  }
  return false;
}

// ---- The thing given after its receiver ----
// "Lääkäri antoi minulle reseptin." gives "The doctor gave me a
// prescription", "Voitko antaa minulle lasin vettä?" "... give me a glass of
// water": the noun in -n after the receiver ends the sentence unfinished, as
// a genitive, and took no article ("gave me recipe").
bool ThingAfterReceiver(const Source& src, English& e) {
  static constexpr std::string_view kReceivers[][2] = {{"minulle", "me"},     {"sinulle", "you"}, {"h\xE4nelle", "him"},
                                                       {"meille", "us"},      {"teille", "you"},  {"heille", "them"}};
  std::size_t receiver = src.words.size();
  std::string_view english;
  for (std::size_t i = 0; i + 1 < src.words.size() && receiver == src.words.size(); ++i) {
    for (const auto& row : kReceivers) {
      if (src.words[i] == row[0]) {
        receiver = i;
        english = row[1];
      }
    }
  }
  if (receiver + 1 >= src.words.size() || e.words.size() < 3) return false;
  // The thing ends the sentence, or only its amount follows ("lasin vettä");
  // a genitive before its noun is no thing given ("Kerro minulle Japanin
  // historiasta.").
  const std::size_t n = src.words.size();
  const std::string& amount = src.words[n - 1];
  bool partitive = EndsIn(amount, "a") || EndsIn(amount, "\xE4");
  for (std::string_view local : WORDS("ssa", "ss\xE4", "sta", "st\xE4", "lla", "ll\xE4", "lta", "lt\xE4", "na", "n\xE4"))
    partitive = partitive && !EndsIn(amount, local);
  if (!(receiver + 2 == n || (receiver + 3 == n && partitive))) return false;
  const std::string& thing = src.words[receiver + 1];
  if (thing.size() < 4 || thing.back() != 'n' ||
      In(thing, WORDS("sen", "t\xE4m\xE4n", "tuon", "h\xE4nen", "minun", "sinun", "meid\xE4n", "teid\xE4n", "heid\xE4n",
                 "jonkin", "kaiken", "yhden", "oman")))
    return false;
  // (Nor is an adverb in -n the dictionary holds as one: "Kerroit minulle
  // etukäteen." -- "You told me in advance", was "an in advance".)
  if (lexicon::FormHasClass(thing, '8') && !lexicon::FormHasClass(thing, '1')) return false;
  // The receiver's own word, the last one ("Can you give me ..."; "hänelle"
  // may be "her").
  for (std::size_t j = e.words.size() - 1; j-- > 1;) {
    if (e.words[j] != english && !(english == std::string_view("him") && e.words[j] == "her"sv)) continue;
    const std::string next = Lower(e.words[j + 1]);
    if (next != e.words[j + 1] || In(next, WORDS("truth", "way", "news", "time", "answer"))) return false;
    // (A word of time or place in -n is no thing: "Soita minulle pian." --
    // "Call me soon", "Soita minulle takaisin." -- "Call me back".)
    if (In(next, WORDS("soon", "back", "later", "again", "tomorrow", "today", "tonight", "now", "here", "there", "home"))) {
      return false;
    }
    const std::size_t before = e.words.size();
    ArticleBeforeThing(e.words, j + 1);
    return e.words.size() != before;
  }
  return false;
}

// ---- SP: the thing before the place it came from ----
// SP1: Finnish says where a thing comes from before the thing, English after
//      it: "Sain äidiltäni kirjeen." gives "I got a letter from my mother."
//      (the chain wrote "I got from my mother letter"), "Ostin torilta kilon
//      mansikoita." "I bought a kilo of strawberries from the market",
//      "Otin hyllyltä kirjan." "I took a book off the shelf". Only where the
//      place is one word of the elative or the ablative that English says
//      with "from" or "off" (or "on", "in" after "löytää": "found ten euros
//      on the street") and one noun, and the thing ends its clause: a
//      noun in the accusative, its adjectives or number before it, or an
//      amount and the partitive after it.
bool ElativeOrAblative(const std::string& w) {
  // (Only a word of five letters or more in "-a", "-\xE4" or a possessive
  // suffix's "-i", "-e" can be one: most words are passed by their last
  // letter.)
  if (w.size() < 5) return false;
  if (const char last = w.back(); last != 'a' && last != '\xE4' && last != 'i' && last != 'e') return false;
  std::string_view base(w);
  for (std::string_view suffix : WORDS("ni", "si", "mme", "nne", "nsa", "ns\xE4")) {
    if (base.size() > suffix.size() + 4 && EndsIn(base, suffix) &&
        (EndsIn(base.substr(0, base.size() - suffix.size()), "lt\xE4") ||
         EndsIn(base.substr(0, base.size() - suffix.size()), "lta") ||
         EndsIn(base.substr(0, base.size() - suffix.size()), "st\xE4") ||
         EndsIn(base.substr(0, base.size() - suffix.size()), "sta"))) {
      base = base.substr(0, base.size() - suffix.size());
      break;
    }
  }
  if (base.size() < 5) return false;
  // (SP2: "sieltä", "täältä" and a person's "minulta", "häneltä" ... are
  // sources too: "Sain häneltä kirjan." -- "I got a book from him".)
  if (In(w, WORDS("siit\xE4", "t\xE4st\xE4", "mist\xE4", "josta", "jostain", "kotoa", "ulkoa", "alusta", "lopusta")))
    return false;
  if (In(w, WORDS("sielt\xE4", "t\xE4\xE4lt\xE4", "minulta", "sinulta", "h\xE4nelt\xE4", "meilt\xE4", "teilt\xE4", "heilt\xE4")))
    return true;
  return EndsIn(base, "sta") || EndsIn(base, "st\xE4") || EndsIn(base, "lta") || EndsIn(base, "lt\xE4");
}
bool ThingBeforeItsSource(const Source& src, English& e) {
  // Finnish: the place word, then the thing up to the clause's end.
  std::size_t place = 0;
  for (std::size_t i = 1; i + 1 < src.words.size() && place == 0; ++i) {
    if (src.marks[i - 1].empty() && src.marks[i].empty() && ElativeOrAblative(src.words[i])) place = i;
  }
  if (place == 0) return false;
  std::size_t last = place + 1;
  while (last + 1 < src.words.size() && src.marks[last].empty() &&
         !In(src.words[last + 1], WORDS("ja", "mutta", "koska", "kun", "jos", "ett\xE4", "vaikka", "joten", "tai")))
    ++last;
  const std::size_t count = last - place;
  if (count > 3) return false;
  const std::string& head = src.words[last];
  const auto partitive = [](const std::string& w) {
    return (EndsIn(w, "a") || EndsIn(w, "\xE4")) && !LocalCase(w) && !EndsIn(w, "na") && !EndsIn(w, "n\xE4") &&
           !EndsIn(w, "sta") && !EndsIn(w, "st\xE4") && !EndsIn(w, "lta") && !EndsIn(w, "lt\xE4");
  };
  const bool accusative = head.size() >= 4 && head.back() == 'n' && !EndsIn(head, "iin") && !EndsIn(head, "aan") &&
                          !EndsIn(head, "\xE4\xE4n") && !EndsIn(head, "oon") && !EndsIn(head, "uun") &&
                          !EndsIn(head, "yyn") &&
                          !In(head, WORDS("sen", "t\xE4m\xE4n", "tuon", "jonkin", "kaiken", "eilen", "ennen", "j\xE4lkeen",
                                     "kauan", "h\xE4nen", "heid\xE4n", "oman"));
  // An amount before the partitive: "kilon mansikoita", "kymmenen euroa".
  const bool amount = count >= 2 && partitive(head) &&
                      (EndsIn(src.words[last - 1], "n") || NumberWord(std::string(src.words[last - 1])) ||
                       In(src.words[last - 1], WORDS("kaksi", "kolme", "nelj\xE4", "viisi", "kuusi", "seitsem\xE4n",
                                                "kahdeksan", "yhdeks\xE4n", "kymmenen", "kiloa", "litraa", "pulloa",
                                                "pakettia", "kuppia", "lasia")) ||
                       (count == 3 && partitive(src.words[last - 1])));
  if (!accusative && !amount) return false;
  // English: "from" or "off", one noun (its article or owner before it),
  // then the thing to the clause's end.
  std::size_t from = 1;
  while (from < e.words.size() && !In(e.words[from], WORDS("from", "off", "on", "in"))) ++from;
  if (from + 2 >= e.words.size()) return false;
  const std::string& verb = e.words[from - 1];
  if (verb.back() == ',' || LowerIn(verb, WORDS("a", "an", "the", "to", "of", "and", "is", "was", "not"))) return false;
  std::size_t end = from + 1;
  while (end < e.words.size() && e.words[end].back() != ',' &&
         !In(e.words[end], WORDS("and", "but", "because", "so", "when", "if", "that", "although", "or")))
    ++end;
  const bool comma = end < e.words.size() && e.words[end].back() == ',';
  if (comma) ++end;  // the word with the comma is the thing's last
  // The thing's words from its end: one for each Finnish word, and the
  // "of" of an amount.
  std::size_t start = end;
  for (std::size_t taken = 0; taken < count && start > from + 1;) {
    --start;
    if (e.words[start] != "of"sv) ++taken;
  }
  // (The amount's own "a" goes with it: "a kilo of potatoes".)
  if (amount && start > from + 2 && LowerIn(e.words[start - 1], WORDS("a", "an"))) --start;
  const std::size_t place_words = start - from - 1;
  if (place_words == 0 || place_words > 2) return false;
  if (place_words == 2 && !In(e.words[from + 1], WORDS("the", "my", "your", "his", "her", "its", "our", "their", "a", "an")))
    return false;
  for (std::size_t k = start; k < end; ++k) {
    std::string w = Lower(e.words[k]);
    if (!w.empty() && w.back() == ',') w.pop_back();
    if (w != e.words[k].substr(0, w.size()) ||
        In(w, WORDS("to", "in", "on", "at", "from", "off", "home", "today", "yesterday", "tomorrow", "now", "then", "here",
               "there", "away", "back", "out", "up", "down", "again", "later", "early", "it", "him", "her", "them",
               "me", "us", "you")))
      return false;
  }
  Words thing(e.words.begin() + static_cast<long>(start), e.words.begin() + static_cast<long>(end));
  Words where(e.words.begin() + static_cast<long>(from), e.words.begin() + static_cast<long>(start));
  if (comma) {
    thing.back().pop_back();
    where.back() += ",";
  }
  // The thing that stood in the accusative is one thing: "a letter"; a
  // mass noun taken whole is the one known ("the milk").
  const std::size_t before = thing.size();
  if (accusative) ArticleBeforeThing(thing, 0);
  if (accusative && thing.size() == before && count == 1 && IsMassNoun(Text(thing[0])).is_true())
    thing.insert(thing.begin(), "the");
  if (amount && !NumberWord(thing[0])) ArticleBeforeThing(thing, 0);
  // SP3: what one got, bought or found there was had there, not "from
  //      there": "Sain sieltä työpaikan." -- "I got a job there" (the chain
  //      wrote "I got from there job").
  if (src.Is(place, WORDS("sielt\xE4", "t\xE4\xE4lt\xE4")) && where.size() == 2 && src.ReadingAt(place - 1) != nullptr &&
      In(src.ReadingAt(place - 1)->headword, WORDS("saada", "ostaa", "l\xF6yt\xE4\xE4"))) {
    where.erase(where.begin());
  }
  Words out(e.words.begin(), e.words.begin() + static_cast<long>(from));
  out.insert(out.end(), thing.begin(), thing.end());
  out.insert(out.end(), where.begin(), where.end());
  out.insert(out.end(), e.words.begin() + static_cast<long>(end), e.words.end());
  e.words = out;
  return true;
}

// ---- OA: an adjective standing for its noun ----
// OA1: Finnish lets an adjective stand alone for a thing named before;
//      English says "the ... one(s)": "Uusi auto on kalliimpi kuin vanha."
//      gives "The new car is more expensive than the old one." (the chain
//      wrote "than old"), "Ostin uudet kengät, koska vanhat olivat rikki."
//      "because the old ones were broken", "ja vanhin asuu Ruotsissa" "and
//      the oldest lives in Sweden" (a superlative takes "the" alone). Only an
//      adjective the dictionary holds as written (or its plural in -t),
//      after "kuin" at its clause's end or opening a clause before its verb.
bool AdjectiveAlone(const std::string& w, bool& plural) {
  plural = false;
  // (A genitive is an owner, "kuin meidän": than ours; a superlative in
  // "-in" is none: "vanhin".)
  if (w.size() < 4 || (w.back() == 'n' && !EndsIn(w, "in"))) return false;
  if (lexicon::FormHasClass(w, '5') && !lexicon::FormHasClass(w, '1')) return true;
  if (w.back() == 't' && lexicon::FormHasClass(w.substr(0, w.size() - 1), '5') &&
      !lexicon::FormHasClass(w.substr(0, w.size() - 1), '1')) {
    plural = true;
    return true;
  }
  // "uudet" of "uusi", "pienet" of "pieni": the plural of an -i adjective.
  if (EndsIn(w, "et") && lexicon::FormHasClass(w.substr(0, w.size() - 2) + "i", '5') &&
      !lexicon::FormHasClass(w.substr(0, w.size() - 2) + "i", '1')) {
    plural = true;
    return true;
  }
  return false;
}
bool AdjectiveStandingForItsNoun(const Source& src, English& e) {
  bool changed = false;
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    bool plural = false;
    const bool after_than = src.words[i - 1] == "kuin"sv && (i + 1 == src.words.size() || !src.marks[i].empty());
    // (The finite verb is looked up last: most words stand after neither.)
    const bool opening = src.marks[i].empty() && i + 1 < src.words.size() &&
                         (!src.marks[i - 1].empty() ||
                          In(src.words[i - 1], WORDS("ja", "mutta", "koska", "kun", "ett\xE4", "vaikka", "joten"))) &&
                         verb_forms::IsFinite(src.words[i + 1]);
    if (!(after_than || opening) || !AdjectiveAlone(src.words[i], plural)) continue;
    // The English: the word after "than" or after the clause's opening.
    for (std::size_t j = 1; j < e.words.size(); ++j) {
      std::string before = e.words[j - 1];
      const bool comma_after_and = before == "and,"sv || before == "but,"sv;
      if (comma_after_and) before.pop_back();
      if (after_than ? before != "than"sv
                     : !(In(before, WORDS("and", "but", "because", "when", "that", "although", "so")) ||
                         (before.size() > 1 && before.back() == ',')))
        continue;
      std::string word = e.words[j];
      std::string mark;
      if (word.size() > 1 && word.back() == ',') {
        mark = ",";
        word.pop_back();
      }
      if (word.empty() || Lower(word) != word || IsDeterminer(Text(word)).is_true() ||
          In(word, WORDS("a", "an", "the", "i", "you", "he", "she", "we", "they", "it", "me", "him", "her", "us", "them",
                    "not", "also", "very", "too", "more", "most", "ours", "mine", "yours", "hers", "theirs", "this",
                    "that", "these", "those", "one", "ones")))
        continue;
      // (Not where the English already has its noun: "than the old car".)
      if (!after_than && j + 1 < e.words.size() && mark.empty() && !In(Lower(e.words[j + 1]),
          WORDS("is", "was", "are", "were", "has", "had", "have", "lives", "live", "lived", "will", "can", "does", "did",
           "broke", "breaks", "works", "worked", "went", "goes", "came", "comes")))
        continue;
      const bool superlative = EndsIn(word, "est") || word.starts_with("most ");
      Words phrase{"the", superlative ? word : word + (plural ? " ones" : " one")};
      phrase.back() += mark;
      if (comma_after_and) {
        // "brothers and, oldest": the comma goes before "and".
        e.words[j - 1].pop_back();
        if (j >= 2 && e.words[j - 2].back() != ',') e.words[j - 2] += ",";
      }
      e.words[j] = phrase[0] + " " + phrase[1];
      // A plural subject takes the plural of "be" and is what is "broken":
      // "the old ones had broken" was the chain's reading of "olivat rikki".
      if (plural && opening && j + 2 < e.words.size() && e.words[j + 1] == "had"sv && e.words[j + 2] == "broken"sv)
        e.words[j + 1] = "were";
      changed = true;
      break;
    }
  }
  return changed;
}
// ---- WS: the weather that starts, later in the sentence ----
// "Taivas muuttui harmaaksi, ja pian alkoi sataa." gives "..., and soon it
// started to rain" (the chain wrote "soon began to rain"), "Lähdetään
// kotiin ennen kuin alkaa sataa." "Let's go home before it starts to rain"
// (was "before to begin to rain"): the weather's "it" before the start.
bool WeatherStartsInClause(const Source& src, English& e) {
  bool past = false;
  bool present = false;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) {
    if (src.words[i + 1] != "sataa"sv || !src.marks[i].empty()) continue;
    past = past || src.words[i] == "alkoi"sv;
    present = present || src.words[i] == "alkaa"sv;
  }
  if (!past && !present) return false;
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("began", "begin", "begins", "started", "start", "starts")) || e.words[j + 1] != "to"sv)
      continue;
    std::string w;
    std::string mark;
    if (!PlainVerbOf(e.words[j + 2], w, mark) || !In(w, WORDS("rain", "snow"))) continue;
    if (LowerIs(e.words[j - 1], "it")) return false;
    std::size_t at = j;
    // ("before to begin": the chain's infinitive mark goes.)
    if (e.words[j - 1] == "to"sv) {
      e.words.erase(e.words.begin() + static_cast<long>(j) - 1);
      --at;
    }
    if (at > 0 && (IsPronoun(e.words[at - 1]) || IsAuxiliary(e.words[at - 1]) || IsModal(e.words[at - 1]))) return false;
    e.words[at] = past ? "started" : "starts";
    e.words.insert(e.words.begin() + static_cast<long>(at), "it");
    return true;
  }
  return false;
}


// ---- The weather of a second clause ----
// H13: "sataa", "satoi" opening a clause after a comma or "ja", "mutta",
// "koska" takes "it" in English: "Kun menin ulos, satoi lunta." gives "When
// I went out, it snowed." (the chain wrote ", snowed"), "..., mutta nyt
// sataa." "but now it is raining" is left to the chain's own order.
bool WeatherInSecondClause(const Source& src, English& e) {
  bool weather = false;
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    weather = weather || src.Is(i, WORDS("sataa", "satoi", "satanut", "tuulee", "tuuli"));
  }
  if (!weather) return false;
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    const std::string w = Lower(e.words[j]);
    if (!In(w, WORDS("rained", "snowed", "rains", "snows", "rained,", "snowed,", "rains,", "snows,"))) continue;
    const std::string before = Lower(e.words[j - 1]);
    if (!(before.ends_with(",") || In(before, WORDS("and", "but", "because", "so", "when", "if")))) continue;
    e.words.insert(e.words.begin() + static_cast<long>(j), "it");
    return true;
  }
  return false;
}

// ---- "again" after a state ----
// H10: "taas", "jälleen" or "taas kerran" beside a form of "be" comes after
// the state it says again, last in its clause: "Bussi oli taas myöhässä."
// gives "The bus was late again." (the chain wrote "was again late"),
// "Hän on taas sairas." "He is ill again.". Three words at most, none
// followed by a mark, stand between "again" and the sentence's end.
bool AgainAfterState(const Source& src, English& e) {
  bool again = false;
  for (const std::string& w : src.words) again = again || w == "taas"sv || w == "j\xE4lleen"sv;
  if (!again || e.words.size() < 4) return false;
  for (std::size_t k = 1; k + 1 < e.words.size(); ++k) {
    if (!LowerIs(e.words[k], "again")) continue;
    if (!LowerIn(e.words[k - 1], WORDS("is", "was", "are", "were", "am", "be", "been"))) return false;
    // H10a: so before the comma that closes its clause: "Koska bussi oli
    //       taas myöhässä, menimme taksilla." gives "Because the bus was
    //       late again, we took a taxi" (was "was again late,").
    std::size_t end = e.words.size();
    for (std::size_t j = k + 1; j < e.words.size() && j <= k + 3; ++j) {
      if (e.words[j].size() > 1 && e.words[j].back() == ',') end = j + 1;
      if (end != e.words.size()) break;
    }
    const std::size_t rest = end - k - 1;
    if (rest > 3 || rest == 0) return false;
    for (std::size_t j = k + 1; j < end; ++j) {
      std::string w = e.words[j];
      if (j + 1 == end && end != e.words.size()) w.pop_back();
      if (w.empty() || !((w.back() >= 'a' && w.back() <= 'z') || (w.back() >= 'A' && w.back() <= 'Z'))) return false;
      if (LowerIn(w, WORDS("not", "and", "but", "or", "again", "still", "always", "never"))) return false;
    }
    if (end != e.words.size()) {
      e.words[end - 1].pop_back();
      e.words.insert(e.words.begin() + static_cast<long>(end), "again,");
    } else {
      e.words.push_back("again");
    }
    e.words.erase(e.words.begin() + static_cast<long>(k));
    return true;
  }
  return false;
}

// H12: "vasta" with a perfect is "just": "Hän on vasta tullut." gives "He
// has just come." ("only" is its sense before a time: "vasta nyt").
bool JustWithPerfect(const Source& src, English& e) {
  bool vasta = false;
  for (const std::string& w : src.words) vasta = vasta || w == "vasta"sv;
  if (!vasta) return false;
  for (std::size_t k = 1; k + 1 < e.words.size(); ++k) {
    if (Lower(e.words[k]) == "only"sv && In(Lower(e.words[k - 1]), WORDS("has", "have", "had"))) {
      e.words[k] = "just";
      return true;
    }
  }
  return false;
}

// H12a: "juuri" after a past is "just", before it: "Pesin juuri hiukseni."
// gives "I just washed my hair." (the chain wrote "I washed just my hair"),
// "Söin juuri." "I just ate.". Before a word that it points at ("juuri
// nyt", "juuri tuo"), it stays where it is.
bool JustBeforePast(const Source& src, English& e) {
  bool after_past = false;
  for (std::size_t i = 1; i < src.words.size() && !after_past; ++i) {
    if (src.words[i] != "juuri"sv || !src.marks[i - 1].empty()) continue;
    const verb_forms::Reading* reading = src.ReadingAt(i - 1);
    if (reading == nullptr || (reading->kind != verb_forms::Kind::kPastPerson &&
                               reading->kind != verb_forms::Kind::kPastThird && reading->kind != verb_forms::Kind::kPastPlural)) {
      return false;
    }
    if (src.Is(i + 1, WORDS("nyt", "silloin", "niin", "t\xE4m\xE4", "tuo", "se", "t\xE4t\xE4", "tuota", "sit\xE4", "siksi",
                       "t\xE4ss\xE4", "siell\xE4", "t\xE4\xE4ll\xE4", "sen", "t\xE4m\xE4n", "tuon"))) {
      return false;
    }
    after_past = true;
  }
  if (!after_past) return false;
  for (std::size_t k = 1; k < e.words.size(); ++k) {
    if (!LowerIs(e.words[k], "just") && !LowerIs(e.words[k], "just,")) continue;
    bool past = false;
    BaseOf(Lower(e.words[k - 1]), past);
    if (!past || e.words[k].back() == ',') return false;
    std::swap(e.words[k - 1], e.words[k]);
    return true;
  }
  return false;
}

// ---- How far away ----
// "Koulu on kilometrin päässä." gives "The school is a kilometre away", "Hän
// asuu kahden kilometrin päässä." "two kilometres away", "tunnin päässä" "an
// hour away": the unit before "päässä" came bare and singular.
bool DistanceAway(const Source& src, English& e) {
  bool away = false;
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    away = away || ((src.words[i] == "p\xE4\xE4ss\xE4"sv || src.words[i] == "p\xE4\xE4h\xE4n"sv) && EndsIn(src.words[i - 1], "n"));
  }
  if (!away) return false;
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "away") && !LowerIs(e.words[j], "away,")) continue;
    const std::string unit = e.words[j - 1];
    if (!In(unit, WORDS("kilometre", "kilometer", "metre", "meter", "mile", "hour", "minute", "day", "week"))) return false;
    const std::string before = j >= 2 ? Lower(e.words[j - 2]) : std::string();
    if (NumberWord(before) || In(before, WORDS("hundred", "thousand"))) {
      e.words[j - 1] = PluralOf(unit);
      return true;
    }
    if (In(before, WORDS("a", "an", "one", "the", "few", "couple", "half"))) return false;
    e.words.insert(e.words.begin() + static_cast<long>(j - 1), unit == "hour"sv ? "an" : "a");
    return true;
  }
  return false;
}

// ---- Two things joined, each new ----
// "S\xF6in omenan ja banaanin." gives "I ate an apple and a banana" (the chain
// wrote "an apple and banana"), "H\xE4nell\xE4 on koira ja kissa." "a dog and a
// cat": the second of two count nouns joined by "and" or "or" takes its own
// article when the first took "a". A mass noun, a plural or a word with a
// determiner of its own stays as it is ("a sandwich and coffee").
bool ArticleOfSecondThing(const Source& src, English& e) {
  if (std::none_of(src.words.begin(), src.words.end(), [](const std::string& w) { return w == "ja"sv || w == "tai"sv; })) {
    return false;
  }
  bool changed = false;
  Words& w = e.words;
  for (std::size_t k = 2; k + 1 < w.size(); ++k) {
    if (!In(w[k], WORDS("and", "or")) || !LowerIn(w[k - 2], WORDS("a", "an"))) continue;
    const std::string& first = w[k - 1];
    std::string second = w[k + 1];
    if (first.empty() || first.back() == ',' || second.empty()) continue;
    std::string bare = second;
    if (bare.back() == ',') bare.pop_back();
    if (bare.size() < 3 || bare != Lower(bare) || !cp1252::IsWordByte(static_cast<unsigned char>(bare[0]))) continue;
    if (EndsIn(bare, "s") || EndsIn(bare, "ly") || EndsIn(bare, "ing") || EndsIn(bare, "ed")) continue;
    if (IsDeterminer(Text(bare)) || InList(Text(bare), NumberWords).is_true() || IsMassNoun(Text(bare)).is_true() ||
        IsAuxiliary(bare) || IsPronoun(bare)) {
      continue;
    }
    // The word after it is no noun of its own phrase: "a cup and saucer of".
    // nor an adjective of a noun after it that both share: "a big and old
    // house".
    if (k + 2 < w.size()) {
      std::string next = Lower(w[k + 2]);
      if (!next.empty() && next.back() == ',') next.pop_back();
      if (!next.empty() && next == w[k + 2] && cp1252::IsWordByte(static_cast<unsigned char>(next[0])) &&
          !LowerIn(next, WORDS("in", "on", "at", "with", "for", "to", "from", "by", "and", "or", "but", "because", "when",
                          "if", "today", "yesterday", "tomorrow", "here", "there", "too", "now", "again", "every",
                          "last", "next", "is", "are", "was", "were"))) {
        continue;
      }
    }
    // nor a verb with its object: "be kind and stop singing".
    if (k + 2 < w.size() && LowerIn(w[k + 2], WORDS("of", "a", "an", "the", "my", "your", "his", "her", "it", "him", "me",
                                               "them", "us", "to", "this", "that"))) {
      continue;
    }
    w.insert(w.begin() + static_cast<long>(k + 1), std::string_view("aeiou").find(bare[0]) != std::string_view::npos ? "an" : "a");
    changed = true;
    ++k;
  }
  return changed;
}

// ---- The price before what it is paid for ----
// "Maksoin kengist\xE4 sata euroa." gives "I paid a hundred euros for the
// shoes" (the chain wrote the elative's "for" first: "paid for the shoes a
// hundred euros"). The price is a number and a unit of money; what is paid
// for, one to three words.
bool PriceBeforeFor(English& e) {
  Words& w = e.words;
  for (std::size_t j = 0; j + 4 < w.size(); ++j) {
    if (!LowerIn(w[j], WORDS("pay", "pays", "paid", "paying")) || !LowerIs(w[j + 1], "for")) continue;
    for (std::size_t k = j + 4; k < w.size() && k <= j + 7; ++k) {
      std::string unit = Lower(w[k]);
      std::string mark;
      while (!unit.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(unit.back()))) {
        mark.insert(mark.begin(), unit.back());
        unit.pop_back();
      }
      if (!In(unit, WORDS("euros", "euro", "cents", "dollars", "pounds", "crowns"))) continue;
      std::size_t a = k;
      while (a > j + 3 && (NumberWord(Lower(w[a - 1])) || LowerIn(w[a - 1], WORDS("one", "and")))) --a;
      if (a == k) return false;
      if (a > j + 3 && LowerIs(w[a - 1], "a") && LowerIn(w[a], WORDS("hundred", "thousand", "million"))) --a;
      // (What is paid for holds no mark of its own: "paid for it, ten euros".)
      for (std::size_t t = j + 2; t < a; ++t) {
        if (!w[t].empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w[t].back()))) return false;
      }
      Words out(w.begin(), w.begin() + static_cast<long>(j) + 1);
      out.insert(out.end(), w.begin() + static_cast<long>(a), w.begin() + static_cast<long>(k));
      out.push_back(w[k].substr(0, w[k].size() - mark.size()));
      out.insert(out.end(), w.begin() + static_cast<long>(j) + 1, w.begin() + static_cast<long>(a));
      out.back() += mark;
      out.insert(out.end(), w.begin() + static_cast<long>(k) + 1, w.end());
      w = std::move(out);
      return true;
    }
    return false;
  }
  return false;
}

// ---- "mahdollisimman" ----
// "mahdollisimman" before an adjective or an adverb is "as ... as
// possible": "Se on mahdollisimman halpa." gives "It is as cheap as
// possible", "Juokse mahdollisimman kovaa!" "Run as hard as possible!" (the
// chain wrote the superlative of "possible": "most possible cheap").
bool AsAsPossible(const Source& src, English& e) {
  bool typed = false;
  for (std::size_t i = 0; i + 1 < src.words.size() && !typed; ++i)
    typed = src.words[i] == "mahdollisimman"sv && src.marks[i].empty();
  if (!typed) return false;
  Words& w = e.words;
  for (std::size_t j = 0; j + 2 < w.size(); ++j) {
    if (!LowerIn(w[j], WORDS("most", "more")) || w[j + 1] != "possible"sv) continue;
    std::string word = w[j + 2];
    std::string mark;
    while (!word.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(word.back()))) {
      mark.insert(mark.begin(), word.back());
      word.pop_back();
    }
    if (word.empty() || IsAuxiliary(word) || LowerIn(word, WORDS("the", "a", "an", "and", "or", "but", "to"))) return false;
    const bool capital = w[j] != Lower(w[j]);
    Words out(w.begin(), w.begin() + static_cast<long>(j));
    // (Before its noun the superlative: "Haluan mahdollisimman ison talon."
    // -- "I want the biggest possible house"; a number keeps "as": "as many
    // people as possible".)
    if (mark.empty() && j + 3 < w.size() && !LowerIn(word, WORDS("many", "much", "few", "little")) &&
        !IsAuxiliary(w[j + 3]) &&
        !LowerIn(w[j + 3], WORDS("and", "or", "but", "in", "on", "at", "of", "to", "than", "because", "when", "if",
                                 "that", "so", "too", "now", "today", "here", "there", "home", "for", "with"))) {
      out.push_back(capital ? "The" : "the");
      const std::string most = fixed::EnglishSuperlative(word);
      if (most.starts_with("most ")) {
        out.push_back("most");
        out.push_back(most.substr(5));
      } else {
        out.push_back(most);
      }
      out.push_back("possible");
      out.insert(out.end(), w.begin() + static_cast<long>(j) + 3, w.end());
      w = std::move(out);
      return true;
    }
    out.push_back(capital ? "As" : "as");
    out.push_back(word);
    out.push_back("as");
    out.push_back("possible" + mark);
    out.insert(out.end(), w.begin() + static_cast<long>(j) + 3, w.end());
    w = std::move(out);
    return true;
  }
  return false;
}

// ---- A superlative told after "be" ----
// "H\xE4n on nuorin." gives "He is the youngest", "T\xE4m\xE4 on paras." "This is
// the best", "Se oli kallein luokassa." "It was the most expensive in the
// class": a superlative after "be" with no noun after it picks one out too.
bool SuperlativeAfterBe(English& e) {
  static constexpr std::string_view kNounsInEst[] = {
      "forest", "interest", "guest", "request", "chest", "contest", "harvest", "protest", "test", "rest",
      "west", "nest", "vest", "arrest", "honest", "modest", "suggest", "invest"};
  bool changed = false;
  for (std::size_t k = 0; k + 1 < e.words.size(); ++k) {
    if (!LowerIn(e.words[k], WORDS("is", "are", "am", "was", "were", "be"))) continue;
    std::size_t j = k + 1;
    std::string w = Lower(e.words[j]);
    if (w == "most"sv && j + 1 < e.words.size()) w = Lower(e.words[++j]);
    bool comma = !w.empty() && w.back() == ',';
    if (comma) w.pop_back();
    const bool superlative =
        (j > k + 1 && w.size() > 3) || w == "best"sv || w == "worst"sv ||
        (w.size() > 5 && EndsIn(w, "est") &&
         std::none_of(std::begin(kNounsInEst), std::end(kNounsInEst), [&w](std::string_view n) { return w == n; }));
    if (!superlative) continue;
    const bool alone = comma || j + 1 == e.words.size() || LowerIn(e.words[j + 1], WORDS("of", "in", "at", "on"));
    if (!alone) continue;
    e.words.insert(e.words.begin() + static_cast<long>(k + 1), "the");
    changed = true;
    ++k;
  }
  return changed;
}

// ---- The place a superlative is the most of ----
// "Se on kaupungin paras ravintola." gives "It is the best restaurant in the
// city" (the chain wrote "city best restaurant"), "Tom on joukkueemme paras
// pelaaja." "Tom is the best player in our team": a genitive before a
// superlative and its noun is the whole the one picked out belongs to.
bool IsSuperlativeWord(const std::string& w) {
  return w == "best"sv || w == "worst"sv ||
         (w.size() > 5 && EndsIn(w, "est") && !LowerIn(w, WORDS("forest", "interest", "request", "contest", "harvest",
                                                          "protest", "honest", "modest", "suggest", "invest")));
}
bool SuperlativeOfAWhole(const Source& src, English& e) {
  // The Finnish: a genitive before a superlative ("kaupungin paras").
  bool typed = false;
  for (std::size_t i = 0; i + 1 < src.words.size() && !typed; ++i) {
    const std::string& g = src.words[i];
    const std::string& s = src.words[i + 1];
    typed = g.size() > 3 &&
            (EndsIn(g, "n") || EndsIn(g, "mme") || EndsIn(g, "ni") || EndsIn(g, "si") || EndsIn(g, "nne") ||
             EndsIn(g, "nsa") || EndsIn(g, "ns\xE4")) &&
            src.marks[i].empty() &&
            !In(g, WORDS("minun", "sinun", "h\xE4nen", "meid\xE4n", "teid\xE4n", "heid\xE4n", "kuin", "niin", "sen", "kaikkein")) &&
            (In(s, WORDS("paras", "parhaan", "pahin", "pahimman")) ||
             (!fixed::SuperlativeReadings(s).empty() && !EndsIn(s, "kin") && !EndsIn(s, "immin") &&
              s != "mahdollisimman"sv));
  }
  if (!typed) return false;
  Words& w = e.words;
  // A time is the whole with "of": "the best day of my life", "of the year".
  auto of_or_in = [](const std::string& whole) {
    return LowerIn(whole, WORDS("life", "year", "week", "month", "summer", "winter", "day", "night")) ? "of" : "in";
  };
  // The chain may have put the owner after the noun already: "best player
  // our team", "best day my life".
  for (std::size_t s = 0; s + 3 < w.size(); ++s) {
    if (!IsSuperlativeWord(Lower(w[s])) || !LowerIn(w[s + 2], WORDS("my", "your", "his", "her", "our", "their"))) continue;
    if (w[s + 1].empty() || w[s + 1].back() == ',' || IsAuxiliary(w[s + 1])) return false;
    if (s > 0 && LowerIn(w[s - 1], WORDS("the", "a", "an"))) continue;
    std::string whole = w[s + 3];
    std::string mark;
    if (!whole.empty() && whole.back() == ',') {
      mark = ",";
      whole.pop_back();
    }
    Words out(w.begin(), w.begin() + static_cast<long>(s));
    out.push_back(s == 0 ? "The" : "the");
    out.push_back(s == 0 ? Lower(w[s]) : w[s]);
    out.push_back(w[s + 1]);
    out.push_back(of_or_in(whole));
    out.push_back(Lower(w[s + 2]));
    out.push_back(whole + mark);
    for (std::size_t k = s + 4; k < w.size(); ++k) out.push_back(w[k]);
    w = std::move(out);
    return true;
  }
  for (std::size_t s = 1; s < w.size(); ++s) {
    std::size_t last = s;  // the superlative's last word
    if (LowerIs(w[s], "most")) ++last;
    if (last >= w.size()) return false;
    if (last == s && !IsSuperlativeWord(Lower(w[s]))) continue;
    // No noun after it: "H\xE4n on luokkamme nopein." -- "He is the fastest in
    // our class".
    const std::size_t noun =
        last + 1 < w.size() && !IsAuxiliary(w[last + 1]) &&
                !LowerIn(w[last + 1], WORDS("and", "or", "but", "in", "on", "at", "of", "to", "than", "because", "when",
                                       "if", "that", "so", "too", "now", "today", "here", "there"))
            ? last + 1
            : last;
    const std::string& gen = w[s - 1];
    if (gen.empty() || gen.back() == ',' || LowerIn(gen, WORDS("the", "a", "an", "is", "are", "was", "were", "be", "my",
                                                          "your", "his", "her", "our", "their", "its", "this", "that"))) {
      return false;
    }
    if (noun > last && !w[noun].empty() && w[noun].back() == ',') return false;
    std::size_t from = s - 1;
    std::string owner = "the";
    if (from > 0 && LowerIn(w[from - 1], WORDS("my", "your", "his", "her", "our", "their"))) {
      --from;
      owner = w[from];
    }
    if (from > 0 && LowerIn(w[from - 1], WORDS("the", "a", "an"))) --from;
    Words out(w.begin(), w.begin() + static_cast<long>(from));
    out.push_back(from == 0 ? "The" : "the");
    for (std::size_t k = s; k <= noun; ++k) out.push_back(w[k]);
    std::string whole = from == 0 ? Lower(gen) : gen;
    if (EndsIn(whole, "'s")) whole.resize(whole.size() - 2);
    out.push_back(of_or_in(whole));
    // A name is the whole by itself: "Suomen nopein juoksija" -- "the
    // fastest runner in Finland".
    const bool name = whole != Lower(whole);
    if (!name) out.push_back(Lower(owner));
    out.push_back(whole);
    for (std::size_t k = noun + 1; k < w.size(); ++k) out.push_back(w[k]);
    w = std::move(out);
    return true;
  }
  return false;
}

// ---- An age told after "be" ----
// "Tyttäreni on kahdeksanvuotias." gives "My daughter is eight years old"
// (the chain wrote "eight year-old", the form before a noun: "an
// eight-year-old boy"); "Vauva on yksivuotias." "one year old".
bool AgeAfterBe(const Source& src, English& e) {
  bool age = false;
  for (const std::string& w : src.words) age = age || w.find("vuotia") != std::string::npos;
  if (!age) return false;
  bool changed = false;
  // The number may come glued to it: "Tyttäreni on kuusivuotias." came as
  // "six-year-old".
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    const std::size_t at = e.words[j].find("-year-old");
    if (at == std::string::npos || at == 0 || !LowerIn(e.words[j - 1], WORDS("is", "was", "are", "were", "am", "be", "been")))
      continue;
    // (Before its noun it stays: "30-year-old man".)
    if (j + 1 < e.words.size() && e.words[j].back() != ',' &&
        !In(e.words[j + 1], WORDS("and", "but", "so", "because", "when", "if", "or")))
      continue;
    const std::string number = e.words[j].substr(0, at);
    if (!NumberWord(Lower(number)) && Lower(number) != "one"sv) continue;
    const std::string rest = e.words[j].substr(at + 1);
    e.words[j] = number;
    e.words.insert(e.words.begin() + static_cast<long>(j) + 1, rest);
  }
  for (std::size_t j = 2; j < e.words.size(); ++j) {
    std::string& word = e.words[j];
    if (word.compare(0, 8, "year-old") != 0 || (word.size() > 8 && word[8] != ',')) continue;
    const std::string number = Lower(e.words[j - 1]);
    if (!(NumberWord(number) || number == "one"sv) || In(number, WORDS("many", "several", "few")) ||
        !LowerIn(e.words[j - 2], WORDS("is", "was", "are", "were", "am", "be", "been")))
      continue;
    const std::string rest = word.substr(8);  // a comma after it stays after "old"
    word = number == "one"sv || number == "1"sv ? "year" : "years";
    e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "old" + rest);
    changed = true;
  }
  return changed;
}

// ---- TY: an age reached, "täyttää" ----
// "Poikani täyttää huomenna kymmenen vuotta." gives "My son turns ten
// tomorrow" (the chain wrote "fills for ten years": the verb's first sense
// and the "for" of a time how long); "Äiti täytti kuusikymmentä." "Mother
// turned sixty". Only a number after the verb: "Täytä lomake." stays "Fill".
bool AgeTurned(const Source& src, English& e) {
  bool reached = false;
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    const verb_forms::Reading* reading = src.ReadingAt(i);
    reached = reached || (reading != nullptr && reading->headword == "t\xE4ytt\xE4\xE4"sv);
  }
  if (!reached) return false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    const std::string verb = Lower(e.words[j]);
    if (!In(verb, WORDS("fill", "fills", "filled"))) continue;
    // (A word of time may still stand after the verb: "fills tomorrow for ten years".)
    std::size_t k = j + 1;
    while (k + 1 < e.words.size() && k < j + 4 &&
           In(Lower(e.words[k]), WORDS("tomorrow", "yesterday", "today", "next", "last", "this", "week", "month", "soon", "now",
                                  "already", "then")))
      ++k;
    const std::size_t for_at = k;
    const bool for_word = e.words[k] == "for"sv;
    if (for_word) ++k;
    std::size_t last = k;
    while (last < e.words.size() && (NumberWord(Lower(e.words[last])) || Lower(e.words[last]) == "one"sv ||
                                     In(Lower(e.words[last]), WORDS("and", "a")) ||
                                     (e.words[last].find('-') != std::string::npos &&
                                      NumberWord(Lower(e.words[last].substr(0, e.words[last].find('-')))))))
      ++last;
    if (last == k || In(Lower(e.words[last - 1]), WORDS("and", "a", "many", "several", "few"))) continue;
    // The unit goes, its mark stays on the number: "turns ten." / "turns ten tomorrow".
    if (last < e.words.size() && Lower(e.words[last]).starts_with("year")) {
      const std::string& unit = e.words[last];
      const std::size_t letters = unit.starts_with("years") ? 5 : 4;
      e.words[last - 1] += unit.substr(letters);
      e.words.erase(e.words.begin() + static_cast<long>(last));
    }
    const std::string turn = verb == "fill"sv ? "turn" : verb == "fills"sv ? "turns" : "turned";
    e.words[j] = e.words[j][0] == 'F' ? "T" + turn.substr(1) : turn;
    if (for_word) e.words.erase(e.words.begin() + static_cast<long>(for_at));
    return true;
  }
  return false;
}

// ---- A number of tens and units ----
// "kaksikymmentäviisi" gives "twenty-five" (the chain wrote "twenty five",
// one slot that took no article). Read only where the Finnish holds such a
// number.
bool TensAndUnitsHyphened(const Source& src, English& e) {
  bool number = false;
  for (const std::string& w : src.words) {
    const std::size_t at = w.find("kymment\xE4");
    number = number || (at != std::string::npos && at + 9 < w.size());
  }
  if (!number) return false;
  bool changed = false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    // (The unit may carry the comma or the mark after it: "twenty five,".)
    const std::string& unit = e.words[j + 1];
    const std::string bare = !unit.empty() && std::strchr(",.;:!?", unit.back()) != nullptr
                                 ? unit.substr(0, unit.size() - 1)
                                 : unit;
    if (!LowerIn(e.words[j], WORDS("twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety")) ||
        !LowerIn(bare, WORDS("one", "two", "three", "four", "five", "six", "seven", "eight", "nine")))
      continue;
    e.words[j] += "-" + e.words[j + 1];
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
    changed = true;
  }
  return changed;
}

// ---- OR: ordering with "ottaa" ----
// "Otan lohikeittoa, kiitos." gives "I will have the salmon soup, please."
// (the chain wrote "I take salmon soup, thank you"), "Otamme kaksi kahvia."
// "We will have two coffees.", "Otan tämän." "I will take this.": what the
// one who speaks takes, in the present with no habit or condition, is a
// choice made now for what follows; food and drink are had.
constexpr std::string_view kOrderedThings[] = {
    "coffee", "coffees", "tea", "teas", "water", "juice", "beer", "beers", "wine", "milk", "soup", "salad", "pizza",
    "pizzas", "cake", "sandwich", "sandwiches", "steak", "fish", "chicken", "pasta", "cup", "glass", "piece",
    "bottle", "portion", "slice", "bun", "buns", "ice", "dessert", "lemonade", "cocoa", "porridge", "breakfast",
    "lunch", "dinner", "menu", "burger", "hamburger", "chips", "fries", "pie", "omelette", "soda", "latte",
};
bool ChoiceTaken(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.empty()) return false;
  std::size_t i = src.Is(0, WORDS("min\xE4", "me")) ? 1 : 0;
  if (!src.Is(i, WORDS("otan", "otamme"))) return false;
  bool thanks = false;
  for (const std::string& w : src.words) {
    if (HabitWord(w) || verb_forms::IsFutureTimeWord(w) ||
        In(w, WORDS("jos", "kun", "kunnes", "yhteytt\xE4", "selv\xE4\xE4", "osaa", "vastaan", "huomioon",
                    // (how often: "Otan lääkettä kahdesti päivässä." I take medicine twice a day)
                    "kertaa", "kerran", "kahdesti", "p\xE4iv\xE4ss\xE4", "viikossa", "kuukaudessa", "vuodessa")))
      return false;
    thanks = thanks || w == "kiitos"sv;
  }
  for (std::size_t j = 1; j + 1 < e.words.size() && j < 3; ++j) {
    if (!LowerIs(e.words[j], "take") || !LowerIn(e.words[j - 1], WORDS("i", "we"))) continue;
    // The thing taken: its first noun after an article or a number.
    std::size_t k = j + 1;
    while (k + 1 < e.words.size() && (LowerIn(e.words[k], WORDS("a", "an", "the", "some", "one", "two", "three", "four")) ||
                                      EndsIn(Lower(e.words[k]), "ed")))
      ++k;
    std::string thing = Lower(e.words[k]);
    if (!thing.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(thing.back()))) thing.pop_back();
    bool food = thanks;
    for (std::string_view f : kOrderedThings) food = food || thing == f || (EndsIn(thing, std::string(f)) && thing.size() > f.size() + 2);
    e.words[j] = "have";
    if (!food) e.words[j] = "take";
    e.words.insert(e.words.begin() + static_cast<long>(j), "will");
    // ("kiitos" after a choice is "please".)
    for (std::size_t t = j + 2; t < e.words.size(); ++t) {
      if (LowerIs(e.words[t], "thank") && t + 1 < e.words.size() && LowerIs(e.words[t + 1], "you")) {
        e.words[t] = "please";
        e.words.erase(e.words.begin() + static_cast<long>(t) + 1);
        break;
      }
    }
    return true;
  }
  return false;
}

// ---- "kiitos" after a request ----
// "Sulje ovi, kiitos." gives "Close the door, please." (the chain wrote
// "..., thank you."); "Kahvi, kiitos." "Coffee, please.": after an
// imperative, or an order with no verb, "kiitos" asks. An answer keeps its
// thanks ("Hyvin, kiitos.", "Kyllä kiitos.").
bool PleaseAfterRequest(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  if (n < 2 || src.words[n - 1] != "kiitos"sv || src.marks[n - 2] != ","sv || e.words.size() < 3) return false;
  // A request asked or ordered in the first person asks too: "Saisinko
  // lasin vett\xE4, kiitos?" gives "Could I have a glass of water, please?",
  // "Otan kupin kahvia, kiitos." "..., please".
  const bool asking = In(src.words[0], WORDS("saisinko", "saanko", "voisinko", "voinko", "voisitko", "voitko", "voisitteko",
                                             "voitteko", "saisimmeko", "saammeko", "toisitko", "antaisitko", "annatko"));
  const bool ordering = In(src.words[0], WORDS("otan", "ottaisin", "haluaisin", "saisin", "tilaan", "otamme",
                                               "haluaisimme", "saisimme", "ottaisimme", "tilaisin"));
  if (src.end == "?"sv && !asking) return false;
  const std::size_t last = e.words.size() - 1;
  std::size_t thanks = last;
  if (LowerIs(e.words[last], "you") && LowerIs(e.words[last - 1], "thank")) {
    thanks = last - 1;
  } else if (!LowerIs(e.words[last], "thanks")) {
    return false;
  }
  if (thanks == 0 || e.words[thanks - 1].empty() || e.words[thanks - 1].back() != ',') return false;
  const std::string& first = src.words[0];
  const verb_forms::Reading* reading = verb_forms::Find(first);
  bool request = asking || ordering || verb_forms::VerbOfPresentStem(first) != nullptr ||
                 (reading != nullptr && reading->kind == verb_forms::Kind::kImperativePlural);
  if (!request && !In(first, WORDS("hyvin", "kyll\xE4", "ei", "joo", "hyv\xE4\xE4", "samoin", "oikein", "ihan", "no", "kiitos",
                              "mainiosti", "okei", "ok", "niin", "eip\xE4", "ai"))) {
    // An order: no finite verb before "kiitos".
    request = true;
    for (std::size_t j = 0; j + 1 < n; ++j) request = request && !verb_forms::IsFinite(src.words[j]);
  }
  if (!request) return false;
  e.words.erase(e.words.begin() + static_cast<long>(thanks), e.words.end());
  e.words.push_back("please");
  return true;
}

// ---- Coming and going asked in the present ----
// "Tuletko kanssani elokuviin?" gives "Are you coming to the cinema with
// me?" (the chain wrote "Do you come ..."), "Menetkö kauppaan?" "Are you
// going to the shop?": a question of coming or going now or soon takes the
// progressive; a habit keeps "do" ("Menetkö usein kauppaan?").
constexpr std::string_view kMotionQuestions =
    " tuletko tuleeko tuletteko tulevatko menetk\xF6 meneek\xF6 menettek\xF6 menev\xE4tk\xF6 l\xE4hdetk\xF6 "
    "l\xE4hteek\xF6 l\xE4hdettek\xF6 l\xE4htev\xE4tk\xF6 ";
bool MotionQuestion(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.empty() || e.words.size() < 3 || !core::FramedIn(kMotionQuestions, ' ', src.words[0], ' ')) {
    return false;
  }
  for (const std::string& w : src.words) {
    if (In(w, WORDS("usein", "aina", "joskus", "yleens\xE4", "harvoin", "joka", "koskaan", "ikin\xE4"))) return false;
  }
  const std::string aux = Lower(e.words[0]);
  const std::string& subject = e.words[1];
  if (!In(aux, WORDS("do", "does")) || !(IsPronoun(subject) || subject == "you"sv)) return false;
  std::string verb = e.words[2];
  std::string mark;
  if (!cp1252::IsWordByte(static_cast<unsigned char>(verb.back()))) {
    mark = verb.substr(verb.size() - 1);
    verb.pop_back();
  }
  std::string ing = verb == "come"sv ? "coming" : verb == "go"sv ? "going" : verb == "leave"sv ? "leaving" : "";
  if (ing.empty()) return false;
  // "Lähdetkö mukaan?" gives "Are you coming along?": setting out along
  // with the one who asks is coming.
  if (ing == "going"sv && src.words[0].starts_with("l\xE4h") && src.Holds("mukaan")) {
    ing = "coming";
  }
  e.words[0] = subject == "I"sv ? "Am" : aux == "does"sv ? "Is" : "Are";
  e.words[2] = ing + mark;
  return true;
}

// ---- The subject of an indirect question ----
// "En tiedä, missä avaimet ovat." gives "I don't know where the keys are."
// (the chain wrote "where keys are"), "Kysyin, missä asema on." "I asked
// where the station is.": the thing asked about is the known one.
constexpr std::string_view kIndirectQuestionWords[][2] = {
    {"miss\xE4", "where"}, {"mihin", "where"}, {"milloin", "when"}, {"miksi", "why"}, {"miten", "how"}, {"mit\xE4", "what"},
    {"paljonko", "much"}, {"kuinka", "much"},
};
bool IndirectQuestionSubject(const Source& src, English& e) {
  bool changed = false;
  for (std::size_t i = 1; i + 2 < src.words.size(); ++i) {
    if (src.marks[i - 1] != ","sv) continue;
    std::string_view english;
    for (const auto& row : kIndirectQuestionWords) {
      if (src.words[i] == row[0]) english = row[1];
    }
    if (english.empty()) continue;
    // "mihin aikaan" asks "what time": the subject comes after "aikaan"
    // ("Tied\xE4tk\xF6, mihin aikaan kauppa aukeaa?" gives "... what time the
    // shop opens?").
    std::size_t at = i + 1;
    if (src.words[i] == "mihin"sv && src.words[i + 1] == "aikaan"sv) {
      if (i + 3 >= src.words.size()) continue;
      english = "time";
      at = i + 2;
    }
    // So "kuinka paljon" asks "how much": "Tiedätkö, kuinka paljon lippu
    // maksaa?" gives "... how much the ticket costs?".
    if (src.words[i] == "kuinka"sv) {
      if (src.words[i + 1] != "paljon"sv || i + 3 >= src.words.size()) continue;
      english = "much";
      at = i + 2;
    }
    // An adjective before the noun takes the article before it: "Tiedätkö,
    // missä lähin pankki on?" gives "where the nearest bank is".
    const bool adjective = at + 2 < src.words.size() && lexicon::FormHasClass(src.words[at], '5') &&
                           !lexicon::FormHasClass(src.words[at], '1') && NounAsWritten(src.words[at + 1]);
    if (adjective) ++at;
    const std::string& noun = src.words[at];
    // (A plural present is finite too, and tells a plural noun in -t:
    // "kuinka paljon kengät maksavat" "how much the shoes cost".)
    const std::string& verb = src.words[at + 1];
    const bool plural_present = EndsIn(noun, "t") && verb_forms::VerbOfPresentPlural(verb) != nullptr;
    const bool plural = NounPlural(noun) || src.Is(at + 1, WORDS("ovat", "olivat")) || plural_present;
    if (!(NounAsWritten(noun) || plural) || !(verb_forms::IsFinite(verb) || plural_present)) continue;
    for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
      if (e.words[j] != english) continue;
      const std::string& w = e.words[j + 1];
      if (adjective) {
        if (BareNounWord(w) && j + 3 < e.words.size() && BareNounWord(e.words[j + 2])) {
          e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "the");
          changed = true;
        }
        break;
      }
      if (BareNounWord(w) && !IsMassNoun(Text(w)).is_true() && j + 2 < e.words.size() &&
          (IsBe(e.words[j + 2]) || cp1252::IsWordByte(static_cast<unsigned char>(e.words[j + 2][0])))) {
        e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "the");
        changed = true;
      }
      break;
    }
  }
  return changed;
}

// ---- IW: the word order of an indirect question of "olla" ----
// IW1: "be" right after the question's word goes after the thing asked
//      about, as English orders a clause that tells: "Tiedätkö, missä on
//      lähin kauppa?" gives "Do you know where the nearest shop is?" (was
//      "where is the nearest shop"); "Voitko kertoa, mitä kello on?" "...
//      what time it is?" (was "what time is it").
// IW2: a place's adverb between the question's word and "on" makes a
//      there-sentence: "Tiedätkö, missä täällä on pankki?" gives "Do you
//      know where there is a bank here?" (was "where here is a bank").
constexpr std::string_view kIndirectBeWords[][2] = {
    {"miss\xE4", "where"}, {"mik\xE4", "what"}, {"mit\xE4", "what"}, {"milloin", "when"}, {"kuka", "who"},
};
bool BeLastInIndirectQuestion(const Source& src, English& e) {
  bool changed = false;
  for (std::size_t i = 1; i + 2 < src.words.size(); ++i) {
    if (src.marks[i - 1] != ","sv) continue;
    std::string_view english;
    for (const auto& row : kIndirectBeWords) {
      if (src.words[i] == row[0]) english = row[1];
    }
    if (english.empty()) continue;
    const bool place = src.Is(i + 1, WORDS("t\xE4\xE4ll\xE4", "siell\xE4"));
    const bool time = src.words[i] == "mit\xE4"sv && src.words[i + 1] == "kello"sv;
    const std::size_t be_at = place || time ? i + 2 : i + 1;
    if (!src.Is(be_at, WORDS("on", "ovat", "oli", "olivat"))) continue;
    // The thing asked about: one to three words up to the clause's end, no
    // verb among them.
    std::size_t end = be_at + 1;
    while (end < src.words.size() && src.marks[end - 1] != ","sv) ++end;
    if (time ? end != be_at + 1 : (end == be_at + 1 || end > be_at + 4)) continue;
    bool verb = false;
    for (std::size_t k = be_at + 1; k < end; ++k) verb = verb || verb_forms::IsFinite(src.words[k]);
    if (verb) continue;
    for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
      if (Lower(e.words[j]) != english) continue;
      std::size_t b = j + 1;
      if (time) {
        if (!LowerIs(e.words[b], "time")) break;
        ++b;
      }
      std::string adverb;
      if (place) {
        if (!LowerIn(e.words[b], WORDS("here", "there"))) break;
        adverb = e.words[b];
        ++b;
      }
      if (b + 1 >= e.words.size() || !IsBe(e.words[b])) break;
      // The phrase after "be" runs to the English clause's comma or end.
      std::size_t pe = b + 1;
      while (pe < e.words.size() && e.words[pe - 1].back() != ',') ++pe;
      if (pe == e.words.size() && e.words[pe - 1].back() == ',') break;
      std::string comma;
      if (e.words[pe - 1].back() == ',') {
        comma = ",";
        e.words[pe - 1].pop_back();
      }
      if (time && !(pe == b + 2 && e.words[b + 1] == "it"sv)) {
        e.words[pe - 1] += comma;
        break;
      }
      Words phrase(e.words.begin() + static_cast<long>(b) + 1, e.words.begin() + static_cast<long>(pe));
      // The thing asked where or when is the known one: "En tiedä, missä
      // on avain." "where the key is" (a there-sentence keeps "a").
      if (!place && !time && english != std::string_view("what") && english != std::string_view("who")) {
        if (LowerIn(phrase[0], WORDS("a", "an"))) {
          phrase[0] = "the";
        } else if (phrase.size() == 1 && BareNounWord(phrase[0]) && !IsMassNoun(Text(phrase[0])).is_true()) {
          phrase.insert(phrase.begin(), "the");
        }
      }
      Words out;
      if (place) {
        out = {"there", e.words[b]};
        out.insert(out.end(), phrase.begin(), phrase.end());
        out.push_back(adverb + comma);
      } else {
        out = phrase;
        out.push_back(e.words[b] + comma);
      }
      const std::size_t from = place ? b - 1 : b;
      e.words.erase(e.words.begin() + static_cast<long>(from), e.words.begin() + static_cast<long>(pe));
      e.words.insert(e.words.begin() + static_cast<long>(from), out.begin(), out.end());
      changed = true;
      break;
    }
  }
  return changed;
}

// ---- The passive after a word of time or place ----
// "Täällä puhutaan englantia." gives "English is spoken here." (the chain
// wrote "Here is spoken English."), "Eilen myytiin kaikki liput." "All
// tickets were sold yesterday.": the passive's object is the English
// subject, the word of time or place goes last.
bool PassiveAfterAdverb(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 3 || src.words.size() > 6 || !src.marks[0].empty()) return false;
  const std::string& verb = src.words[1];
  if (!Passive(verb) && !EndsIn(verb, "ttiin") && !EndsIn(verb, "tiin")) return false;
  const std::string adverb = TimeOrPlace(src.words[0]);
  if (adverb.empty()) return false;
  // (A present passive after a word of time is most often "we": "Tänään
  // syödään kalaa." Today we eat fish.)
  if (Passive(verb) && !LocalCase(src.words[0]) && !In(adverb, WORDS("here", "there", "outside", "inside", "at home"))) return false;
  // The chain's English: the adverb, "is"/"was", the participle, the object.
  std::size_t w = 1 + static_cast<std::size_t>(std::count(adverb.begin(), adverb.end(), ' '));
  if (e.words.size() < w + 3) return false;
  std::string opening;
  for (std::size_t i = 0; i < w; ++i) opening += (i ? " " : "") + Lower(e.words[i]);
  if (opening != adverb || !LowerIn(e.words[w], WORDS("is", "was", "are", "were"))) return false;
  const std::string& participle = e.words[w + 1];
  if (participle != Lower(participle) || !cp1252::IsWordByte(static_cast<unsigned char>(participle.back()))) return false;
  Words object(e.words.begin() + static_cast<long>(w) + 2, e.words.end());
  if (LowerIn(object[0], WORDS("in", "on", "at", "to", "by", "from", "for", "with", "of", "about", "that", "being", "not"))) return false;
  for (const std::string& o : object) {
    if (!cp1252::IsWordByte(static_cast<unsigned char>(o.back())) || IsBe(o) || IsAuxiliary(o)) return false;
  }
  const std::string& last = object.back();
  // (Two things joined are more than one: "Täällä puhutaan englantia ja
  // ruotsia." English and Swedish are spoken here.)
  const bool joined = std::find(object.begin(), object.end(), "and") != object.end();
  const bool plural = (EndsIn(last, "s") && !EndsIn(last, "ss")) || LowerIn(last, WORDS("children", "people")) || joined;
  const bool past = !Passive(verb);
  Words out = object;
  out[0] = CapitalFirst(out[0]);
  out.emplace_back(past ? (plural ? "were" : "was") : (plural ? "are" : "is"));
  out.push_back(participle);
  for (std::size_t i = 0; i < w; ++i) out.push_back(Lower(e.words[i]));
  e.words = out;
  return true;
}

// ---- FC2: the time of a condition last in its clause ----
// "Jos huomenna sataa, pelaamme sisällä." gave "If tomorrow it rains, we
// will play inside.": after "if" or "when" a word of time before the
// clause's subject goes to the clause's end ("If it rains tomorrow, ...").
// FC2a: so a day of the week with its "on": "Jos lauantaina sataa, ..."
//       gives "If it rains on Saturday, ..." (was "If on Saturday it
//       rains").
bool TimeLastInCondition(English& e) {
  if (e.words.size() < 5 || !LowerIn(e.words[0], WORDS("if", "when"))) return false;
  std::size_t n = 0;
  if (In(e.words[1], WORDS("tomorrow", "today", "tonight"))) n = 1;
  if (e.words[1] == "on"sv && In(e.words[2], WORDS("Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday")))
    n = 2;
  if (n == 0 || e.words.size() < 4 + n) return false;
  if (!In(e.words[1 + n], WORDS("I", "you", "he", "she", "it", "we", "they"))) return false;
  std::size_t end = 2 + n;
  while (end < e.words.size() && !(e.words[end].size() > 1 && e.words[end].back() == ',')) ++end;
  if (end >= e.words.size() - 1) return false;
  Words time(e.words.begin() + 1, e.words.begin() + 1 + static_cast<long>(n));
  time.back() += ",";
  e.words[end].pop_back();
  e.words.insert(e.words.begin() + static_cast<long>(end) + 1, time.begin(), time.end());
  e.words.erase(e.words.begin() + 1, e.words.begin() + 1 + static_cast<long>(n));
  return true;
}

// ---- K4: "kertoa, että" ----
// "Pekka kertoi, että hän muuttaa." gave "Pekka told that he moves": "tell"
// takes the person told before "that"; with none, English says "said that"
// ("tells that" "says that").
bool SaidThat(English& e) {
  bool changed = false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (e.words[j + 1] != "that"sv) continue;
    // ("Minulle kerrottiin, että ...": "I was told that".)
    if (j > 0 && In(e.words[j - 1], WORDS("was", "were", "been", "is", "are", "be"))) continue;
    if (e.words[j] == "told"sv) e.words[j] = "said";
    else if (e.words[j] == "tells"sv) e.words[j] = "says";
    else continue;
    changed = true;
  }
  return changed;
}

// ---- IQ: the indirect question of -ko/-kö ----
// "Hän kysyi, haluanko kahvia." gives "He asked if I wanted coffee." (the
// chain wrote "He asked, do I want coffee."); "En tiedä, tuleeko hän." "I
// do not know if he comes."; "Kysyin, onko kauppa auki." "I asked if the
// shop was open.". After a past main verb the question's verb goes into
// the past, as in a clause of "that".
bool PresentOlla(const std::string& w);
bool IfQuestion(const Source& src, English& e) {
  // (A question of knowing holds one too: "Tiedätkö, onko apteekki auki?"
  // Do you know if the pharmacy is open?)
  // (So does a request to tell: "Voitko kertoa, onko kauppa auki?" Can
  // you tell me if the shop is open?)
  if (src.end == "?"sv && !src.Is(0, WORDS("tied\xE4tk\xF6", "tied\xE4ttek\xF6", "muistatko", "muistatteko", "voitko",
                                    "voisitko", "voitteko", "voisitteko")))
    return false;
  std::size_t i = 1;
  for (; i < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    if (src.marks[i - 1] == ","sv && w.size() >= 4 && (EndsIn(w, "ko") || EndsIn(w, "k\xF6"))) break;
  }
  if (i >= src.words.size()) return false;
  const std::string verb = src.words[i].substr(0, src.words[i].size() - 2);
  const bool olla = PresentOlla(verb) || In(verb, WORDS("oli", "olivat", "olin", "olit", "olimme", "olitte"));
  // The comma before the question in the English.
  std::size_t j = 0;
  while (j + 2 < e.words.size() && !(e.words[j].size() > 1 && e.words[j].back() == ',')) ++j;
  if (j + 2 >= e.words.size()) return false;
  std::string before = Lower(e.words[j].substr(0, e.words[j].size() - 1));
  if (In(before, WORDS("me", "him", "her", "us", "them", "you")) && j > 0) before = Lower(e.words[j - 1]);
  // ("I do not know yet, if ...": the verb before "yet".)
  if (before == "yet"sv && j > 0) before = Lower(e.words[j - 1]);
  // IQ2: the one asked may be a noun: "Kysyin naapurilta, oliko ..." "I
  //      asked the neighbour if ...".
  if (j > 1 && LowerIn(e.words[j - 1], WORDS("the", "my", "your", "his", "her", "our", "their", "a")) &&
      LowerIn(e.words[j - 2], WORDS("asked", "ask", "asks")))
    before = Lower(e.words[j - 2]);
  // (Or a family word or a name alone: "Kysyin isältä, ..." "I asked
  // father if ...".)
  if (j > 0 && LowerIn(e.words[j - 1], WORDS("asked", "ask", "asks"))) before = Lower(e.words[j - 1]);
  // IQ7: or the asking verb before a time or a place: "Äiti kysyi illalla
  //      puhelimessa, olemmeko jo syöneet." gives "Mother asked on the
  //      phone in the evening if we had already eaten" (was ", do we have
  //      already eaten").
  for (std::size_t k = j; k-- > 1 && !LowerIn(before, WORDS("asked", "ask", "asks"));) {
    if (LowerIn(e.words[k], WORDS("asked", "ask", "asks"))) before = Lower(e.words[k]);
  }
  // IQ5: "miettiä", "pohtia" and "ajatella" before a question are to
  //      wonder: "Mietin, tuleeko hän." gives "I wonder if he comes" (was "I
  //      consider, does he come").
  static constexpr std::pair<std::string_view, std::string_view> kWonder[] = {
      {"consider", "wonder"}, {"considers", "wonders"}, {"considered", "wondered"},
      {"think", "wonder"},    {"thinks", "wonders"},    {"thought", "wondered"}};
  for (const auto& [said, meant] : kWonder) {
    if (before != said) continue;
    std::size_t at = j;
    while (at > 0 && Lower(e.words[at]).rfind(said, 0) != 0) --at;
    if (Lower(e.words[at]).rfind(said, 0) != 0) break;
    e.words[at] = std::string(meant) + e.words[at].substr(said.size());
    before = std::string(meant);
    break;
  }
  // ("Voitko tarkistaa, onko ovi lukossa?" Can you check if the door is
  // locked?)
  const bool past = In(before, WORDS("asked", "knew", "wondered", "thought", "remembered", "saw", "told", "checked"));
  if (!past && !In(before, WORDS("ask", "know", "wonder", "think", "remember", "see", "tell", "asks", "knows", "wonders",
                            "check", "checks")))
    return false;
  auto shift = [&](const std::string& w) -> std::string {
    if (!past) return w;
    if (w == "is"sv || w == "am"sv) return "was";
    if (w == "are"sv) return "were";
    if (w == "can"sv || w == "may"sv) return "could";
    if (w == "will"sv) return "would";
    if (w == "has"sv || w == "have"sv) return "had";
    return w;
  };
  Words out(e.words.begin(), e.words.begin() + static_cast<long>(j) + 1);
  out.back().pop_back();
  out.emplace_back("if");
  std::size_t k = j + 1;
  if (olla) {
    // IQ1: the question is read as the question on "olla" it would be
    //      alone, and put in the order of a statement: "Kysyin, oliko hän
    //      syönyt." gives "I asked if he had eaten." (the chain wrote "do
    //      we was he eaten"), "olinko ottanut" "if I had taken", "oliko
    //      kauppa auki" "if the shop was open". The chain's "do", "we" and
    //      "be" before the subject go; the rules of the question find the
    //      subject and the perfect from the source.
    Source part;
    part.words.assign(src.words.begin() + static_cast<long>(i), src.words.end());
    part.marks.assign(src.marks.begin() + static_cast<long>(i), src.marks.end());
    part.marks.back().clear();
    part.end = "?";
    std::size_t from = k;
    if (from < e.words.size() && IsDoWord(e.words[from])) ++from;
    if (from < e.words.size() && LowerIs(e.words[from], "we")) ++from;
    if (from < e.words.size() && IsBeWord(e.words[from])) ++from;
    English clause;
    clause.words.emplace_back("do");
    clause.words.insert(clause.words.end(), e.words.begin() + static_cast<long>(from), e.words.end());
    // Possession: "onko hänellä autoa" "if he has a car".
    const std::string owner = AdessiveSubject(part.At(1));
    // IQ1b: a state one has is one's being so: "Kysyn, onko sinulla
    //       n\xE4lk\xE4." gives "I ask if you are hungry" (was "if you have a
    //       hungry").
    if (!owner.empty() && part.words.size() == 3 && In(verb, WORDS("on", "oli"))) {
      // (A state one has is one's being so: "onko sinulla n\xE4lk\xE4" "if you
      // are hungry".)
      const std::string state = StateOf(part.At(2));
      if (!state.empty()) {
        const bool was = past || verb == "oli"sv;
        const std::string be = owner == "I"sv ? (was ? "was" : "am")
                               : In(owner, WORDS("he", "she", "it")) ? (was ? "was" : "is")
                                                                 : (was ? "were" : "are");
        out.insert(out.end(), {owner, be, state});
        e.words = std::move(out);
        return true;
      }
    }
    if (!owner.empty() && clause.words.size() > 1 && LowerIs(clause.words[1], owner)) {
      clause.words.erase(clause.words.begin() + 1);
      clause.words.insert(clause.words.begin() + 1, "is");
    }
    std::size_t subject_words = 0;
    if (clause.words.size() > 1 && OllaQuestionClause(part, clause, &subject_words) && subject_words > 0 &&
        1 + subject_words < clause.words.size()) {
      Words statement(clause.words.begin() + 1, clause.words.begin() + 1 + static_cast<long>(subject_words));
      std::string v = Lower(clause.words[0]);
      std::size_t after = 1 + subject_words;
      // "does he have" is "he has".
      if (IsDoWord(v) && LowerIs(clause.words[after], "have")) {
        v = v == "did"sv ? "had" : v == "does"sv ? "has" : "have";
        ++after;
      }
      statement.push_back(shift(v));
      statement.insert(statement.end(), clause.words.begin() + static_cast<long>(after), clause.words.end());
      out.insert(out.end(), statement.begin(), statement.end());
      e.words = std::move(out);
      return true;
    }
    // IQ1a: the owner a pronoun: "Hän kysyi, onko minulla aikaa." gives "He
    //       asked if I had time" (the chain wrote "do we is on the me
    //       time"): the owner, "have", and the thing after the chain's
    //       pronouns.
    if (!owner.empty() && part.words.size() >= 3 && In(verb, WORDS("on", "oli"))) {
      std::size_t t = from;
      while (t < e.words.size() && LowerIn(e.words[t], WORDS("on", "at", "with", "the", "me", "you", "him", "her", "us", "them",
                                                        "i", "he", "she", "we", "they", "is", "was")))
        ++t;
      if (t < e.words.size() && t > from) {
        const bool third = In(owner, WORDS("he", "she", "it"));
        Words statement{owner, past || verb == "oli"sv ? "had" : third ? "has" : "have"};
        statement.insert(statement.end(), e.words.begin() + static_cast<long>(t), e.words.end());
        out.insert(out.end(), statement.begin(), statement.end());
        e.words = std::move(out);
        return true;
      }
    }
    // The chain's auxiliaries and pronouns before the subject: "do we is".
    while (k < e.words.size() && In(Lower(e.words[k]), WORDS("do", "does", "did", "we", "is", "are", "am"))) ++k;
    if (k + 1 >= e.words.size()) return false;
    const std::string subject = e.words[k];
    if (In(subject, WORDS("he", "she", "it", "they", "you", "I", "we"))) {
      out.push_back(subject);
    } else {
      if (!cp1252::IsWordByte(static_cast<unsigned char>(subject.back()))) return false;
      if (!In(subject, WORDS("the", "my", "your", "his", "her", "our", "their"))) out.emplace_back("the");
      out.push_back(subject);
      if (In(subject, WORDS("the", "my", "your", "his", "her", "our", "their"))) {
        if (++k >= e.words.size()) return false;
        out.push_back(e.words[k]);
      }
    }
    const std::string& s0 = out.back();
    const bool plural = In(s0, WORDS("they", "you", "we")) || verb == "ovat"sv;
    out.push_back(shift(s0 == "I"sv ? "am" : plural ? "are" : "is"));
    out.insert(out.end(), e.words.begin() + static_cast<long>(k) + 1, e.words.end());
  } else {
    // "do I want", "does he come", "do I can help": the auxiliary of the
    // question goes; the subject and the verb stay.
    // ("did" asks of the past: "Muistatko, soittiko hän?" "Do you remember
    // if he called?")
    const bool asked_past = k < e.words.size() && Lower(e.words[k]) == "did"sv;
    if (In(Lower(e.words[k]), WORDS("do", "does", "did"))) ++k;
    if (k + 1 >= e.words.size()) return false;
    // IQ3b: the chain may write the verb before its pronoun: "En tiedä,
    //       tulevatko he." gives "I do not know if they are coming" (was
    //       "do come they").
    {
      std::string pronoun = e.words[k + 1];
      if (!pronoun.empty() && pronoun.back() == ',') pronoun.pop_back();
      if (In(pronoun, WORDS("they", "he", "she", "we", "you", "I", "it")) &&
          !In(e.words[k], WORDS("they", "he", "she", "we", "you", "I", "it")) && i + 1 < src.words.size() &&
          src.Is(i + 1, WORDS("he", "h\xE4n", "me", "te", "se", "ne")) && src.marks[i].empty()) {
        const bool comma = e.words[k + 1].ends_with(",");
        e.words[k + 1] = e.words[k] + (comma ? "," : "");
        e.words[k] = pronoun;
      }
    }
    std::string subject = e.words[k];
    // IQ3: the subject the chain left in an object's form after the asked
    //      verb: "Tiedätkö, tuleeko hän?" "Do you know if he comes?" (was
    //      "does him come").
    if (subject == "him"sv) subject = "he";
    if (subject == "them"sv) subject = "they";
    if (subject == "us"sv) subject = "we";
    // IQ3a: a pronoun after the question's verb is its subject, where the
    //       chain put another before the verb: "Kysyin, tiet\xE4\xE4k\xF6 h\xE4n
    //       vastauksen." gives "I asked if he knew the answer" (the chain
    //       wrote "do we know he answer").
    static constexpr std::string_view kSubjectAfter[][2] = {
        {"h\xE4n", "he"}, {"he", "they"}, {"se", "it"}, {"min\xE4", "I"}, {"sin\xE4", "you"}, {"me", "we"}, {"te", "you"}};
    for (const auto& row : kSubjectAfter) {
      if (i + 1 < src.words.size() && src.words[i + 1] == row[0] && src.marks[i].empty() && k + 2 < e.words.size() &&
          e.words[k + 2] == row[1] && In(subject, WORDS("we", "I", "you")) && subject != row[1]) {
        subject = std::string(row[1]);
        e.words.erase(e.words.begin() + static_cast<long>(k) + 2);
        // (The thing known after it is the known one: "the answer".)
        if (k + 2 < e.words.size() && BareNounWord(e.words[k + 2]) && k + 3 == e.words.size() &&
            i + 3 == src.words.size() && EndsIn(src.At(i + 2), "n") && !IsMassNoun(Text(e.words[k + 2])).is_true())
          e.words.insert(e.words.begin() + static_cast<long>(k) + 2, "the");
        break;
      }
    }
    // IQ4: a noun as the dictionary writes it is the known one: "En tiedä,
    //      tuleeko bussi ajoissa." "I do not know if the bus comes on time"
    //      (was "does bus come").
    const bool noun = !In(subject, WORDS("I", "you", "he", "she", "it", "we", "they")) && i + 1 < src.words.size() &&
                      NounAsWritten(src.words[i + 1]) && BareNounWord(subject) && !IsMassNoun(Text(subject)).is_true();
    if (!noun && !In(subject, WORDS("I", "you", "he", "she", "it", "we", "they"))) return false;
    if (noun) out.emplace_back("the");
    out.push_back(subject);
    std::string v = e.words[k + 1];
    std::string comma;
    if (!v.empty() && v.back() == ',') {
      comma = ",";
      v.pop_back();
    }
    for (char c : v) {
      if (c < 'a' || c > 'z') return false;
    }
    // (After a noun the chain may have put its verb elsewhere: "stop, does
    // bus in the centre" is left.)
    if (noun && (In(v, WORDS("in", "on", "at", "to", "from", "with", "for", "by", "of", "the", "a", "an", "not")) ||
                 IsDeterminer(Text(v)).is_true()))
      return false;
    const bool third = noun || In(subject, WORDS("he", "she", "it"));
    // IQ6: a person's coming or going asked of in the present is under way
    //      or to come, as in the question alone ("Tuleeko hän?" "Is he
    //      coming?"): "Mietin, tuleeko hän juhliin." gives "I wonder if he
    //      is coming to the party" (was "if he comes").
    if (!past && !asked_past && !noun && (v == "come"sv || v == "go"sv)) {
      out.emplace_back(subject == "I"sv ? "am" : third ? "is" : "are");
      v = v == "come"sv ? "coming" : "going";
    } else if (past && !asked_past && !noun && (v == "come"sv || v == "go"sv)) {
      // (So after a past asking verb: "Kysyin h\xE4nelt\xE4, tuleeko h\xE4n
      // juhliin." gives "I asked him if he was coming to the party", was "if
      // he came".)
      out.emplace_back(subject == "I"sv || third ? "was" : "were");
      v = v == "come"sv ? "coming" : "going";
    } else if (IsModal(v) || In(v, WORDS("is", "are", "am", "has", "have"))) {
      v = shift(v);
    } else if (past || asked_past) {
      v = PastOf(v);
    } else if (third) {
      v = SFormOf(v);
    }
    out.push_back(v + comma);
    out.insert(out.end(), e.words.begin() + static_cast<long>(k) + 2, e.words.end());
  }
  e.words = std::move(out);
  return true;
}

// ---- PG: "hän" of a woman ----
// "Kun isoäiti oli nuori, hän asui kaupungissa." gives "When grandmother
// was young, she lived in the city." (the chain wrote "he"): where the
// sentence names a woman or a girl by a noun and no man, boy or name, the
// pronoun of "hän" and the owner of its suffix are hers.
bool FemaleNoun(const std::string& w) {
  return LowerIn(w, WORDS("mother", "grandmother", "grandma", "mum", "mom", "sister", "sisters", "girl", "woman",
                     "daughter", "wife", "aunt", "girlfriend", "lady", "granddaughter", "niece", "queen", "mother's",
                     "grandmother's", "sister's", "girl's", "woman's", "daughter's", "wife's"));
}
bool MaleNoun(const std::string& w) {
  return LowerIn(w, WORDS("father", "grandfather", "grandpa", "dad", "brother", "brothers", "boy", "man", "son", "husband",
                     "uncle", "boyfriend", "grandson", "nephew", "king", "father's", "brother's", "boy's", "man's",
                     "son's", "husband's", "men", "boys", "sons"));
}
// (PG2) A first name of the list of women's names ("Liisa", "Anna").
bool WomansName(const std::string& w) {
  if (w.empty() || FinnishFemaleNames.bad()) return false;
  return InList(Text(Lower(w)), FinnishFemaleNames).is_true();
}
bool PronounOfAWoman(const Source& src, English& e) {
  bool han = false;
  for (const std::string& w : src.words) han = han || w.rfind("h\xE4n", 0) == 0;
  if (!han) return false;
  bool woman = false;
  for (std::size_t j = 0; j < e.words.size(); ++j) {
    std::string w = e.words[j];
    while (!w.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w.back())) && w.back() != '\'') w.pop_back();
    if (w.empty()) continue;
    if (MaleNoun(w)) return false;
    woman = woman || FemaleNoun(w);
    // A name may be anyone's: "Pekka", "Liisa"; a place after its
    // preposition is no one ("Siskoni on opettaja ja hän asuu Turussa."
    // "and she lives in Turku").
    // PG2: a woman's first name is a woman: "Jos näet Liisan, anna kirja
    //      hänelle." gives "give the book to her" (was "to him").
    const unsigned char first = static_cast<unsigned char>(w[0]);
    if (j > 0 && w != "I"sv && cp1252::Lower(first) != first && !In(e.words[j - 1], WORDS("in", "to", "from", "at"))) {
      if (!WomansName(w)) return false;
      woman = true;
    }
  }
  if (!woman) return false;
  // The woman is named before the pronoun ("Kun isoäiti oli nuori, hän
  // ..."), or the pronoun's subject is said to be one ("Hän on nainen.").
  bool before = false;
  for (const std::string& w : e.words) {
    if (LowerIn(w, WORDS("he", "him", "his", "himself"))) break;
    std::string bare = w;
    while (!bare.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(bare.back()))) bare.pop_back();
    before = before || FemaleNoun(w) || (!bare.empty() && bare != Lower(bare) && WomansName(bare));
  }
  const bool predicate = src.words.size() >= 3 && src.At(0) == "h\xE4n"sv && In(src.At(1), WORDS("on", "oli"));
  if (!before && !predicate) return false;
  bool changed = false;
  for (std::string& w : e.words) {
    std::string tail;
    std::string word = w;
    while (!word.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(word.back()))) {
      tail.insert(tail.begin(), word.back());
      word.pop_back();
    }
    std::string to;
    if (word == "he"sv) to = "she";
    else if (word == "He"sv) to = "She";
    else if (word == "him"sv || word == "his"sv) to = "her";
    else if (word == "His"sv) to = "Her";
    else if (word == "himself"sv) to = "herself";
    if (to.empty()) continue;
    w = to + tail;
    changed = true;
  }
  return changed;
}

// The word before the one comma of a statement of two clauses (at least
// four words); the count of its words where it has none or more than one.
std::size_t CommaOfTwoClauses(const Source& src) {
  const std::size_t none = src.words.size();
  if (src.end == "?"sv || src.words.size() < 4) return none;
  std::size_t comma = none;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    if (src.marks[i] != ","sv) continue;
    if (comma != none) return none;  // two clauses only
    comma = i;
  }
  return comma;
}
// ---- TA: the tense of a clause beside a clause in the past ----
// TA1: "Puhelin soi, kun olin suihkussa." gives "The phone rang when I was
//      in the shower." (the chain wrote "rings"); "Lapset leikkivät ulkona,
//      vaikka oli kylmä." "The children played outside although it was
//      cold.". Some Finnish forms are the present and the past of their verb
//      at once ("soi", "leikkivät", "leikimme"); the chain reads them as the
//      present. Beside a clause whose verb is plainly past, joined by "kun",
//      "vaikka", "koska", "mutta", "kunnes" or "joten", such a form is the
//      past too. ("Hän sanoi, että ..." tells its own time: "että" is not
//      read.)
bool NegationVerb(const std::string& w);
constexpr std::string_view kTenseJoiningWords[] = {"kun", "vaikka", "koska", "mutta", "kunnes", "joten"};
// The form is a present and a past of its verb at once.
bool PresentAndPast(const std::string& w) {
  const verb_forms::Reading* r = verb_forms::Find(w);
  if (r == nullptr) r = verb_forms::FindLeftToTheRules(w);
  // ("ehti\xE4", "have time", has a past of its own: "had time".)
  if (r == nullptr || (verb_forms::IsModal(r->headword) && r->headword != "ehti\xE4"sv)) return false;
  if (r->kind == verb_forms::Kind::kPastPlural && verb_forms::VerbOfPresentPlural(w) != nullptr) return true;
  bool present = false;
  bool past = false;
  for (const auto& [form, reading] : verb_forms::FormsOf(r->headword)) {
    if (form != w) continue;
    present = present || reading.kind == verb_forms::Kind::kPresentPerson ||
              reading.kind == verb_forms::Kind::kPresentThird;
    past = past || reading.kind == verb_forms::Kind::kPastPerson || reading.kind == verb_forms::Kind::kPastThird ||
           reading.kind == verb_forms::Kind::kPastPlural;
  }
  return present && past;
}
// The clause [from, end) tells of the past by its finite verb: "oli", "tuli",
// "en ollut", "ei tullut"; not a form that is a present too.
bool PlainlyPastClause(const Source& src, std::size_t from, std::size_t end) {
  for (std::size_t i = from; i < end && i < from + 3; ++i) {
    const std::string& w = src.words[i];
    if (In(w, WORDS("oli", "olivat", "olin", "olit", "olimme", "olitte", "satoi", "paistoi", "tuiskusi"))) return true;
    if (NegationVerb(w)) {
      const std::string& next = src.At(i + 1);
      return i + 1 < end && next.size() > 3 && (EndsIn(next, "ut") || EndsIn(next, "yt") || EndsIn(next, "eet"));
    }
    const verb_forms::Reading* r = verb_forms::Find(w);
    if (r == nullptr) continue;
    const bool past = r->kind == verb_forms::Kind::kPastPerson || r->kind == verb_forms::Kind::kPastThird ||
                      r->kind == verb_forms::Kind::kPastPlural;
    return past && !PresentAndPast(w);
  }
  return false;
}
// The place of the clause's form that is a present and a past at once, or
// `end`.
std::size_t PresentAndPastAt(const Source& src, std::size_t from, std::size_t end) {
  for (std::size_t i = from; i < end && i < from + 3; ++i) {
    const std::string& w = src.words[i];
    if (PresentOlla(w) || NegationVerb(w)) return end;
    if (PresentAndPast(w)) return i;
  }
  return end;
}
// The English verb of a clause [eb, ee) in the present, put into the past:
// "is/are ...ing" "was/were ...ing", "rings" "rang", "play" "played".
bool ClauseVerbIntoPast(English& e, std::size_t eb, std::size_t ee) {
  std::size_t v = eb;
  if (v < ee && LowerIn(e.words[v], WORDS("when", "although", "because", "but", "until", "so", "and"))) ++v;
  if (v >= ee) return false;
  // The subject: a pronoun, or a noun after its determiner, or a noun alone.
  if (LowerIn(e.words[v], WORDS("the", "a", "an", "my", "your", "his", "her", "our", "their", "this", "that"))) ++v;
  ++v;
  if (v < ee && e.words[v] == "already"sv) ++v;
  if (v >= ee) return false;
  std::string word = e.words[v];
  std::string comma;
  if (!word.empty() && word.back() == ',') {
    comma = ",";
    word.pop_back();
  }
  for (char c : word) {
    if (c < 'a' || c > 'z') return false;
  }
  // ("ehti\xE4" is "have time": "Juna oli my\xF6h\xE4ss\xE4, joten ehdimme sy\xF6d\xE4." gives
  // "... so we had time to eat", was "we have time".)
  if (In(word, WORDS("has", "have")) && v + 1 < ee && (e.words[v + 1] == "time"sv || e.words[v + 1] == "time,"sv)) {
    e.words[v] = "had" + comma;
    return true;
  }
  if (word.empty() || IsModal(word) || In(word, WORDS("has", "have", "do", "does", "not", "will"))) return false;
  if (In(word, WORDS("is", "are", "am"))) {
    if (v + 1 >= ee || !EndsIn(e.words[v + 1], "ing")) return false;
    e.words[v] = (word == "are"sv ? "were" : "was") + comma;
    return true;
  }
  bool past = false;
  const std::string base = BaseOf(word, past);
  if (past || base.empty()) return false;
  const std::string to = PastOf(base);
  if (to == word) return false;
  e.words[v] = to + comma;
  return true;
}
// TA1a: so before "ja" with no comma, where the form ends its clause and
//       the clause after "ja" is plainly past: "Herätyskello soi ja nousin
//       heti ylös." gives "The alarm clock rang and ..." (was "rings"),
//       "Puhelin soi ja vastasin." "The phone rang and I answered." (was
//       "is ringing").
bool PastBesidePastBeforeJa(const Source& src, English& e) {
  std::size_t ja = 0;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    if (src.marks[i] == ","sv) return false;
    if (src.words[i] == "ja"sv) {
      if (ja != 0) return false;
      ja = i;
    }
  }
  if (ja < 2 || !PresentAndPast(src.words[ja - 1]) || !PlainlyPastClause(src, ja + 1, src.words.size())) return false;
  // (The clause before is one noun's or pronoun's and its verb.)
  if (ja > 3) return false;
  std::size_t and_at = 1;
  while (and_at < e.words.size() && e.words[and_at] != "and"sv) ++and_at;
  if (and_at >= e.words.size()) return false;
  std::string& verb = e.words[and_at - 1];
  if (EndsIn(verb, "ing") && and_at >= 3 && In(e.words[and_at - 2], WORDS("is", "are"))) {
    // "ringing" "ring", "making" "make", "running" "run" (the stem before
    // "-ing" reads as the stem before "-ed"); the irregular pasts come from
    // the table.
    const std::string base = BaseOfRegularPast(verb.substr(0, verb.size() - 3));
    const std::string to = PastOf(base);
    if (to.empty() || to == base) return false;
    verb = to;
    e.words.erase(e.words.begin() + static_cast<long>(and_at) - 2);
    return true;
  }
  for (char c : verb) {
    if (c < 'a' || c > 'z') return false;
  }
  if (!EndsIn(verb, "s") || IsAuxiliary(verb) || In(verb, WORDS("is", "has", "does"))) return false;
  bool past = false;
  const std::string base = BaseOf(verb, past);
  if (past || base.empty() || base == verb) return false;
  const std::string to = PastOf(base);
  if (to == base) return false;
  verb = to;
  return true;
}
bool PastBesidePast(const Source& src, English& e) {
  const std::size_t comma = CommaOfTwoClauses(src);
  if (comma == src.words.size()) return false;
  auto joining = [&](std::size_t i) {
    return std::find(std::begin(kTenseJoiningWords), std::end(kTenseJoiningWords), src.At(i)) !=
           std::end(kTenseJoiningWords);
  };
  const bool first = joining(0);
  if (!first && !joining(comma + 1)) return false;
  // The clauses' words, the joining word left out.
  const std::size_t ab = first ? 1 : 0;
  const std::size_t ae = comma + 1;
  const std::size_t bb = first ? comma + 1 : comma + 2;
  const std::size_t be = src.words.size();
  std::size_t at = PresentAndPastAt(src, ab, ae);
  bool in_first = true;
  if (at == ae || !PlainlyPastClause(src, bb, be)) {
    at = PresentAndPastAt(src, bb, be);
    in_first = false;
    if (at == be || !PlainlyPastClause(src, ab, ae)) return false;
  }
  // The English clauses: the comma that closes the first.
  std::size_t ec = 0;
  while (ec < e.words.size() && !(e.words[ec].size() > 1 && e.words[ec].back() == ',')) ++ec;
  if (ec >= e.words.size()) {
    // "X when Y": English needs no comma before the joining word.
    ec = 1;
    while (ec < e.words.size() && !LowerIn(e.words[ec], WORDS("when", "although", "because", "but", "until", "so"))) ++ec;
    if (ec >= e.words.size()) return false;
    --ec;
  }
  return in_first ? ClauseVerbIntoPast(e, 0, ec + 1) : ClauseVerbIntoPast(e, ec + 1, e.words.size());
}

// JA1: two verbs of one person joined by "ja" share their subject, as in
//      English: "Menin kotiin ja söin." gives "I went home and ate." (was
//      "and I ate"), "Jäämme kotiin ja katsomme elokuvia." "We will stay
//      home and watch films"; "sitten" after the second verb goes before
//      it: "... ja menin sitten suihkuun." "and then went to the shower".
//      A pronoun the user typed after "ja" stays ("ja me söimme").
// JA1a: so do three verbs of one person in a row, the first two set apart
//       by a comma and the last joined by "ja": "Her\xE4\xE4n aikaisin, sy\xF6n
//       aamiaisen ja l\xE4hden asemalle." gives "I wake up early, eat breakfast
//       and go to the station." (was "..., I eat breakfast and go").
bool SubjectSharedInSeries(const Source& src, English& e) {
  const std::size_t n = src.words.size();
  std::size_t comma = n;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (src.marks[i].empty()) continue;
    if (comma != n) return false;
    comma = i;
  }
  if (comma == n || comma + 2 >= n) return false;
  const std::string person = VerbPerson(src.words[comma + 1]);
  if (!In(person, WORDS("I", "we", "you")) || !verb_forms::IsFinite(src.words[comma + 1])) return false;
  // (The first clause's subject is the English's first word, checked below:
  // its verb may be one outside the commonest, "her\xE4\xE4n".)
  bool after = false;
  for (std::size_t i = comma + 2; i + 1 < n; ++i) {
    after = after || (src.words[i] == "ja"sv && verb_forms::IsFinite(src.words[i + 1]) && VerbPerson(src.words[i + 1]) == person);
  }
  if (!after || e.words.empty() || Lower(e.words[0]) != Lower(person)) return false;
  std::size_t ec = 0;
  while (ec < e.words.size() && !(e.words[ec].size() > 1 && e.words[ec].back() == ',')) ++ec;
  if (ec + 2 >= e.words.size() || e.words[ec + 1] != (person == "I"sv ? "I" : person) || IsAuxiliary(e.words[ec + 2]) ||
      e.words[ec + 2] == "not"sv) {
    return false;
  }
  // The series ends with "and" and a verb of no subject of its own.
  std::size_t a = ec + 2;
  while (a + 1 < e.words.size() && e.words[a] != "and"sv) ++a;
  if (a + 1 >= e.words.size() || IsPronoun(e.words[a + 1])) return false;
  e.words.erase(e.words.begin() + static_cast<long>(ec) + 1);
  return true;
}

bool SubjectSharedAfterAnd(const Source& src, English& e) {
  std::size_t ja = 0;
  for (std::size_t i = 1; i + 1 < src.words.size(); ++i) {
    if (src.words[i] != "ja"sv || !src.marks[i - 1].empty()) continue;
    if (ja != 0) return false;
    ja = i;
  }
  if (ja == 0) return false;
  const std::string second = VerbPerson(src.words[ja + 1]);
  if (second.empty() || !verb_forms::IsFinite(src.words[ja + 1])) return false;
  // The verb before "ja" has the same person.
  // (In the clause of "ja": "Jos sataa, jäämme kotiin ja katsomme ...".)
  bool same = false;
  for (std::size_t i = 0; i < ja; ++i) {
    if (!src.marks[i].empty()) same = false;
    if (src.marks[i].empty() && verb_forms::IsFinite(src.words[i]) && VerbPerson(src.words[i]) == second) same = true;
  }
  if (!same) return false;
  std::size_t a = 1;
  while (a + 2 < e.words.size() && e.words[a] != "and"sv) ++a;
  if (a + 2 >= e.words.size() || e.words[a + 1] != second || e.words[a - 1].ends_with(",")) return false;
  // (The subject said before "and" in the English too.)
  bool said = false;
  for (std::size_t k = 0; k < a; ++k) said = said || Lower(e.words[k]) == Lower(second);
  if (!said || IsAuxiliary(e.words[a + 2]) || e.words[a + 2] == "not"sv) return false;
  e.words.erase(e.words.begin() + static_cast<long>(a) + 1);
  if (a + 2 < e.words.size() && e.words[a + 2] == "then"sv && src.Is(ja + 2, WORDS("sitten"))) {
    std::swap(e.words[a + 1], e.words[a + 2]);
  }
  return true;
}

// TA2: "Lapset nukkuivat jo, kun isä tuli kotiin." gives "The children were
//      already sleeping when father came home."; "Ovikello soi, kun söimme
//      illallista." "The doorbell rang when we were eating dinner.";
//      "Kävelin kotiin, kun alkoi sataa." "I was walking home when it began
//      to rain.". Of two clauses in the past joined by "kun", one that tells
//      an activity beside an event of another subject was under way when
//      the event came. (The same subject tells one thing after another:
//      "Kun tulin kotiin, söin." When I came home, I ate. A clause of
//      "olla" or of the weather is a state, no event: "Kun olin lapsi,
//      leikin ulkona." When I was a child, I played outside. Zb2 has read
//      the main clause after "kun" opening the sentence first, where its
//      verb is one of its own.)
constexpr OngoingVerb kPastActivities[] = {
    {"itke\xE4", "cry", "crying"},          {"nauraa", "laugh", "laughing"},       {"leikki\xE4", "play", "playing"},
    {"nukkua", "sleep", "sleeping"},        {"istua", "sit", "sitting"},           {"seist\xE4", "stand", "standing"},
    {"siivota", "clean", "cleaning"},       {"juoda", "drink", "drinking"},        {"katsoa", "watch", "watching"},
    {"lev\xE4t\xE4", "rest", "resting"},     {"sy\xF6\x64\xE4", "eat", "eating"},      {"laulaa", "sing", "singing"},
    {"odottaa", "wait", "waiting"},         {"lukea", "read", "reading"},          {"k\xE4vell\xE4", "walk", "walking"},
    {"ajaa", "drive", "driving"},           {"puhua", "speak", "speaking"},        {"pelata", "play", "playing"},
    {"kirjoittaa", "write", "writing"},     {"kuunnella", "listen", "listening"},  {"opiskella", "study", "studying"},
    {"katsella", "watch", "watching"},      {"ty\xF6skennell\xE4", "work", "working"},
    // ("Lapset uivat järvessä, kun isä tuli." -- "The children were
    // swimming in the lake when father came".)
    {"uida", "swim", "swimming"},           {"juosta", "run", "running"},
    // (A thing made or mended is under way only in the partitive: "Isä
    // korjasi autoa, kun alkoi sataa." Father was fixing the car; "korjasi
    // auton" mended it. "laittaa" and "tehdä" are "cook" with "ruokaa".)
    {"korjata", "fix", "fixing"},           {"maalata", "paint", "painting"},      {"pest\xE4", "wash", "washing"},
    {"leipoa", "bake", "baking"},           {"laittaa", "cook", "cooking"},        {"tehd\xE4", "cook", "cooking"},
};
// The activities above whose thing must be in the partitive.
bool MakesAThing(const OngoingVerb& row) {
  return In(std::string(row.base), WORDS("fix", "paint", "wash", "bake"));
}
// The clause's past finite verb among its first words: its place and
// reading, or `end`.
std::size_t PastFiniteAt(const Source& src, std::size_t from, std::size_t end, const verb_forms::Reading*& reading) {
  reading = nullptr;
  for (std::size_t i = from; i < end && i < from + 3; ++i) {
    const verb_forms::Reading* r = src.ReadingAt(i);
    if (r == nullptr) r = verb_forms::FindLeftToTheRules(src.words[i]);
    if (r == nullptr) continue;
    if (r->kind != verb_forms::Kind::kPastPerson && r->kind != verb_forms::Kind::kPastThird &&
        r->kind != verb_forms::Kind::kPastPlural && !PresentAndPast(src.words[i]))
      return end;
    reading = r;
    return i;
  }
  return end;
}
const OngoingVerb* PastActivity(const std::string& headword) {
  for (const OngoingVerb& row : kPastActivities) {
    if (headword == row.finnish) return &row;
  }
  return nullptr;
}
// The activity's English past in the clause [eb, ee) as under way: "slept"
// "were sleeping" ("slept already" "were already sleeping").
bool ClauseUnderWay(English& e, std::size_t eb, std::size_t ee, const OngoingVerb& row, bool plural) {
  const std::string past = PastOf(std::string(row.base));
  for (std::size_t v = eb + 1; v < ee && v < eb + 5; ++v) {
    std::string word = e.words[v];
    std::string comma;
    if (!word.empty() && word.back() == ',') {
      comma = ",";
      word.pop_back();
    }
    if (word != past) continue;
    // (An adverb the chain put before the verb goes after "be": "minä nukuin
    // vielä" "I was still sleeping", was "I still was sleeping".)
    const bool adverb_before = v > eb + 1 && LowerIn(e.words[v - 1], WORDS("still", "already"));
    const std::string subject = e.words[adverb_before ? v - 2 : v - 1];
    std::string be;
    if (In(subject, WORDS("I", "you", "he", "she", "it", "we", "they", "You", "He", "She", "It", "We", "They"))) {
      be = BeFor(subject, true);
    } else if (!subject.empty() && cp1252::IsWordByte(static_cast<unsigned char>(subject.back())) &&
               !LowerIn(subject, WORDS("when", "although", "because", "but", "until", "and", "so", "not", "to"))) {
      be = plural ? "were" : "was";
    } else {
      return false;
    }
    std::string adverb;
    if (adverb_before) {
      adverb = Lower(e.words[v - 1]);
      e.words.erase(e.words.begin() + static_cast<long>(v) - 1);
      --v;
      --ee;
    }
    std::string ing = std::string(row.ing) + comma;
    if (comma.empty() && v + 1 < ee && (e.words[v + 1] == "already"sv || e.words[v + 1] == "already,"sv)) {
      ing = std::string(row.ing) + (e.words[v + 1].back() == ',' ? "," : "");
      e.words.erase(e.words.begin() + static_cast<long>(v) + 1);
      e.words[v] = be;
      e.words.insert(e.words.begin() + static_cast<long>(v) + 1, "already");
      e.words.insert(e.words.begin() + static_cast<long>(v) + 2, ing);
      return true;
    }
    e.words[v] = be;
    e.words.insert(e.words.begin() + static_cast<long>(v) + 1, ing);
    if (!adverb.empty()) e.words.insert(e.words.begin() + static_cast<long>(v) + 1, adverb);
    // ("watching a television": television is watched, not one of them.)
    if (v + 3 < e.words.size() && e.words[v + 2] == "a"sv &&
        LowerIn(e.words[v + 3].back() == ',' ? e.words[v + 3].substr(0, e.words[v + 3].size() - 1) : e.words[v + 3],
                WORDS("television", "tv"))) {
      e.words.erase(e.words.begin() + static_cast<long>(v) + 2);
    }
    return true;
  }
  return false;
}
// (TA2, TA2a) The activity at `v` of a clause ending before `end` can be
// under way: eating and drinking of a thing, a thing made in the partitive.
bool CanBeUnderWay(const Source& src, const OngoingVerb& row, std::size_t v, std::size_t end) {
  if (row.base == std::string_view("eat") || row.base == std::string_view("drink")) {
    if (v + 1 >= end) return false;
  }
  if (MakesAThing(row)) {
    const std::string& thing = src.At(v + 1);
    if (v + 1 >= end || thing.size() < 3 || !(EndsIn(thing, "a") || EndsIn(thing, "\xE4"))) return false;
  }
  return true;
}
// (TA2a) The English comma that closes the first clause, or the word before
// "when"; `e.words.size()` where none is found.
std::size_t FirstClauseEnd(const English& e) {
  std::size_t ec = 0;
  while (ec < e.words.size() && !(e.words[ec].size() > 1 && e.words[ec].back() == ',')) ++ec;
  if (ec < e.words.size()) return ec;
  ec = 1;
  while (ec < e.words.size() && !LowerIs(e.words[ec], "when")) ++ec;
  return ec >= e.words.size() ? ec : ec - 1;
}
bool BothUnderWay(const Source& src, English& e, std::size_t comma, std::size_t va, std::size_t vb,
                  const verb_forms::Reading* ra, const verb_forms::Reading* rb, const OngoingVerb& a,
                  const OngoingVerb& b) {
  if (!CanBeUnderWay(src, a, va, comma + 1) || !CanBeUnderWay(src, b, vb, src.words.size())) return false;
  const std::size_t ec = FirstClauseEnd(e);
  if (ec >= e.words.size()) return false;
  // The later clause first, so that the first's places stay.
  English edited = e;
  if (!ClauseUnderWay(edited, ec + 1, edited.words.size(), b, rb->kind == verb_forms::Kind::kPastPlural)) return false;
  if (!ClauseUnderWay(edited, 0, ec + 1, a, ra->kind == verb_forms::Kind::kPastPlural)) return false;
  e = std::move(edited);
  return true;
}
bool UnderWayWhenPast(const Source& src, English& e) {
  const std::size_t comma = CommaOfTwoClauses(src);
  if (comma == src.words.size()) return false;
  const bool first = src.At(0) == "kun"sv;
  if (!first && src.At(comma + 1) != "kun"sv) return false;
  for (const std::string& w : src.words) {
    if (HabitWord(w)) return false;
  }
  const std::size_t ab = first ? 1 : 0;
  const std::size_t ae = comma + 1;
  const std::size_t bb = first ? comma + 1 : comma + 2;
  const std::size_t be = src.words.size();
  const verb_forms::Reading* ra = nullptr;
  const verb_forms::Reading* rb = nullptr;
  const std::size_t va = PastFiniteAt(src, ab, ae, ra);
  const std::size_t vb = PastFiniteAt(src, bb, be, rb);
  if (va == ae || vb == be) return false;
  // Each clause's subject: the word before its verb, or the verb's person.
  auto subject_of = [&](std::size_t from, std::size_t v) {
    return v > from ? src.words[v - 1] : VerbPerson(src.words[v]) + "-";
  };
  if (subject_of(ab, va) == subject_of(bb, vb)) return false;
  const OngoingVerb* activity_a = PastActivity(ra->headword);
  const OngoingVerb* activity_b = PastActivity(rb->headword);
  // TA2a: two activities of two subjects were under way at once: "Kun äiti
  //       laittoi ruokaa, isä luki lehteä." gives "When mother was cooking,
  //       father was reading the newspaper" (was "When mother cooked,
  //       father read").
  if (activity_a != nullptr && activity_b != nullptr) {
    return BothUnderWay(src, e, comma, va, vb, ra, rb, *activity_a, *activity_b);
  }
  // The one activity beside an event; the event's clause has a verb of its
  // own, no "olla" (which the reading of a common verb never is).
  if ((activity_a == nullptr) == (activity_b == nullptr)) return false;
  const bool in_first = activity_a != nullptr;
  const OngoingVerb& row = in_first ? *activity_a : *activity_b;
  const verb_forms::Reading* r = in_first ? ra : rb;
  const std::size_t v = in_first ? va : vb;
  // Eating with nothing eaten follows the event ("Kun tulin, he söivät.").
  if (row.base == std::string_view("eat") || row.base == std::string_view("drink")) {
    if (v + 1 >= (in_first ? ae : be)) return false;
  }
  // A thing made whole was done by the event's time ("Luin kirjan, kun").
  if (MakesAThing(row)) {
    const std::string& thing = src.At(v + 1);
    if (v + 1 >= (in_first ? ae : be) || thing.size() < 3 || !(EndsIn(thing, "a") || EndsIn(thing, "\xE4"))) return false;
  }
  const bool plural = r->kind == verb_forms::Kind::kPastPlural;
  std::size_t ec = 0;
  while (ec < e.words.size() && !(e.words[ec].size() > 1 && e.words[ec].back() == ',')) ++ec;
  if (ec >= e.words.size()) {
    ec = 1;
    while (ec < e.words.size() && !LowerIs(e.words[ec], "when")) ++ec;
    if (ec >= e.words.size()) return false;
    --ec;
  }
  return in_first ? ClauseUnderWay(e, 0, ec + 1, row, plural) : ClauseUnderWay(e, ec + 1, e.words.size(), row, plural);
}

// ---- TA3: the weather under way beside an event ----
// "Kun tulin kotiin, satoi." gives "When I came home, it was raining." (the
// chain wrote "it rained"), "Kun lähdimme, satoi vielä." "it was still
// raining", "Satoi, kun tulin kotiin.": the past of the weather beside a
// past event of "kun" was under way when it came. The weather in the
// clause of "kun" itself is the time ("Kun satoi, lapset leikkivät
// sisällä." When it rained, ...), and a habit word keeps the simple past.
// (So the sun: "Kun heräsin, aurinko paistoi jo." "When I woke up, the sun
// was already shining.")
constexpr std::string_view kWeatherUnderWay[][2] = {{"rained", "raining"}, {"snowed", "snowing"}, {"shone", "shining"}};
bool WeatherUnderWay(const Source& src, English& e) {
  const std::size_t comma = CommaOfTwoClauses(src);
  if (comma == src.words.size()) return false;
  const bool first = src.At(0) == "kun"sv;
  if (!first && src.At(comma + 1) != "kun"sv) return false;
  // The weather's clause: the one without "kun"; the other holds a past.
  const std::size_t wb = first ? comma + 1 : 0;
  const std::size_t we = first ? src.words.size() : comma + 1;
  bool weather = false;
  for (std::size_t i = wb; i < we && i < wb + 3; ++i) weather = weather || In(src.words[i], WORDS("satoi", "paistoi"));
  if (!weather) return false;
  const std::size_t kb = first ? 1 : comma + 2;
  const std::size_t ke = first ? comma + 1 : src.words.size();
  const verb_forms::Reading* reading = nullptr;
  if (PastFiniteAt(src, kb, ke, reading) == ke) return false;
  for (const std::string& w : src.words) {
    if (HabitWord(w)) return false;
  }
  // (The weather rules write their clause as one word: "it rained".)
  Words words;
  for (const std::string& w : e.words) {
    std::size_t from = 0;
    for (std::size_t blank; (blank = w.find(' ', from)) != std::string::npos; from = blank + 1) {
      if (blank > from) words.push_back(w.substr(from, blank - from));
    }
    words.push_back(w.substr(from));
  }
  for (std::size_t j = 0; j + 1 < words.size(); ++j) {
    if (!LowerIs(words[j], "it") && !LowerIs(words[j], "sun")) continue;
    // ("aurinko vielä paistoi": the adverb after the verb, where it goes.)
    if (j + 2 < words.size() && In(words[j + 1], WORDS("still", "already")) && words[j + 2] == "shone"sv) {
      std::swap(words[j + 1], words[j + 2]);
    }
    std::string verb = words[j + 1];
    std::string tail;
    if (verb.size() > 1 && verb.back() == ',') {
      tail = ",";
      verb.pop_back();
    }
    for (const auto& row : kWeatherUnderWay) {
      if (verb != row[0]) continue;
      Words under{"was"};
      std::size_t end = j + 2;
      // "it rained still" -- "it was still raining".
      if (tail.empty() && end < words.size() &&
          (words[end] == "still"sv || words[end] == "still,"sv || words[end] == "already"sv || words[end] == "already,"sv)) {
        under.emplace_back(words[end].starts_with("still") ? "still" : "already");
        if (words[end].back() == ',') tail = ",";
        ++end;
      }
      under.push_back(std::string(row[1]) + tail);
      words.erase(words.begin() + static_cast<long>(j) + 1, words.begin() + static_cast<long>(end));
      words.insert(words.begin() + static_cast<long>(j) + 1, under.begin(), under.end());
      // (The sun is the one: "the sun".)
      if (LowerIs(words[j], "sun") && (j == 0 || !LowerIs(words[j - 1], "the"))) {
        const bool first = j == 0;
        words.insert(words.begin() + static_cast<long>(j), first ? "The" : "the");
        if (first) words[1] = "sun";
      }
      e.words = std::move(words);
      return true;
    }
  }
  return false;
}

// ---- KE: "kukaan ei" ----
// "Kukaan ei vastannut." gives "Nobody answered." (the chain wrote "Anyone
// did not answer."); "Kun tulimme kotiin, kukaan ei ollut nälkäinen."
// "When we came home, nobody was hungry."; "Kukaan ei voi auttaa." "Nobody
// can help.". The subject "kukaan" beside the negation verb is English's
// "nobody" with the verb not denied: "do"/"does"/"did" go into the verb,
// "not" after any other auxiliary goes.
bool NobodyForAnyoneNot(const Source& src, English& e) {
  bool kukaan = false;
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    // (KE3: "kukaan meistä ei" -- "none of us": the group between.)
    const bool of_group = In(src.At(i + 1), WORDS("meist\xE4", "teist\xE4", "heist\xE4", "niist\xE4")) && src.At(i + 2) == "ei"sv;
    kukaan = kukaan || (src.words[i] == "kukaan"sv &&
                        (src.At(i + 1) == "ei"sv || of_group || (i > 0 && src.words[i - 1] == "ei"sv)));
  }
  if (!kukaan) return false;
  bool changed = false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "anyone")) continue;
    // KE3: "Kukaan meistä ei tiennyt." gives "None of us knew." (was "Anyone
    //      of us did not know").
    std::string group;
    if (j + 4 < e.words.size() && LowerIs(e.words[j + 1], "of") && LowerIn(e.words[j + 2], WORDS("us", "you", "them"))) {
      group = e.words[j + 2];
      e.words.erase(e.words.begin() + static_cast<long>(j) + 1, e.words.begin() + static_cast<long>(j) + 3);
    }
    const std::string aux = Lower(e.words[j + 1]);
    if (aux == "cannot"sv) {
      e.words[j + 1] = "can";
    } else if (LowerIs(e.words[j + 2], "not") && In(aux, WORDS("do", "does", "did"))) {
      if (j + 3 >= e.words.size()) continue;
      std::string verb;
      std::string tail;
      if (!PlainVerbOf(e.words[j + 3], verb, tail) || IsAuxiliary(verb)) continue;
      bool past = false;
      verb = BaseOf(verb, past);  // ("does not wants" came with the -s form)
      e.words[j + 3] = (aux == "did"sv ? PastOf(verb) : SFormOf(verb)) + tail;
      e.words.erase(e.words.begin() + static_cast<long>(j) + 1, e.words.begin() + static_cast<long>(j) + 3);
    } else if (LowerIs(e.words[j + 2], "not") &&
               In(aux, WORDS("is", "was", "has", "had", "will", "would", "could", "can", "should", "must"))) {
      e.words.erase(e.words.begin() + static_cast<long>(j) + 2);
    } else {
      continue;
    }
    e.words[j] = e.words[j][0] == 'A' ? "Nobody" : "nobody";
    if (!group.empty()) {
      e.words[j] = e.words[j][0] == 'N' ? "None" : "none";
      e.words.insert(e.words.begin() + static_cast<long>(j) + 1, {"of", group});
    }
    changed = true;
  }
  return changed;
}

// ---- FC: the future beside a clause of condition or time ----
// FC1: "Jos bussi on myöhässä, otan taksin." gives "If the bus is late, I
//      will take a taxi." (the chain wrote "I take"); "Kun sade loppuu,
//      menemme ulos." "When the rain stops, we will go out."; "Me syömme,
//      kun isä tulee kotiin." "We will eat when father comes home."; "Jos
//      sataa, en tule." "If it rains, I will not come.". A clause of "jos",
//      "kun" or "kunnes" in the present beside a main clause in the present
//      that tells (no question, no order, no modal, no passive) says what is
//      to come. A word of habit makes both a habit ("Kun sataa, jään aina
//      kotiin." When it rains, I always stay at home).
constexpr std::string_view kConditionWords[] = {"jos", "kun", "kunnes", "vaikka"};
bool IsEventToCome(std::string_view verb);
bool PresentOlla(const std::string& w) { return In(w, WORDS("on", "olen", "olet", "olemme", "olette", "ovat")); }
bool NegationVerb(const std::string& w) { return w == "ei"sv || NegationOfAPerson(w); }
// The present of a finite verb that tells: a common verb's person or third
// person form, "olla", the negation verb. Its headword in `verb`.
bool WeatherPresent(const std::string& w) { return In(w, WORDS("sataa", "tuulee", "tuiskuaa", "paistaa")); }
bool PresentThatTells(const std::string& w, std::string& verb) {
  if (WeatherPresent(w)) {
    verb = w;
    return true;
  }
  if (PresentOlla(w)) {
    verb = "olla";
    return true;
  }
  if (NegationVerb(w)) {
    verb = "ei";
    return true;
  }
  if (const verb_forms::Reading* r = verb_forms::Find(w)) {
    verb = r->headword;
    return r->kind == verb_forms::Kind::kPresentPerson || r->kind == verb_forms::Kind::kPresentThird;
  }
  if (const std::string* plural = verb_forms::VerbOfPresentPlural(w)) {
    verb = *plural;
    return true;
  }
  return false;
}
// The finite verb among the clause's first words: its place, or `end`.
std::size_t FiniteAt(const Source& src, std::size_t from, std::size_t end) {
  for (std::size_t i = from; i < end && i < from + 3; ++i) {
    if (PresentOlla(src.words[i]) || NegationVerb(src.words[i]) || WeatherPresent(src.words[i]) ||
        verb_forms::IsFinite(src.words[i]) ||
        verb_forms::VerbOfPresentPlural(src.words[i]) != nullptr) {
      return i;
    }
  }
  return end;
}
bool FutureBesideCondition(const Source& src, English& e) {
  const std::size_t comma = CommaOfTwoClauses(src);
  if (comma == src.words.size()) return false;
  auto condition_at = [&](std::size_t i) {
    return std::find(std::begin(kConditionWords), std::end(kConditionWords), src.At(i)) != std::end(kConditionWords);
  };
  const bool condition_first = condition_at(0);
  if (!condition_first && !condition_at(comma + 1)) return false;
  for (const std::string& w : src.words) {
    if (HabitWord(w)) return false;
  }
  const std::size_t cb = condition_first ? 1 : comma + 2;
  const std::size_t ce = condition_first ? comma + 1 : src.words.size();
  const std::size_t mb = condition_first ? comma + 1 : 0;
  const std::size_t me = condition_first ? src.words.size() : comma + 1;
  std::string verb;
  const std::size_t cv = FiniteAt(src, cb, ce);
  if (cv == ce || !PresentThatTells(src.words[cv], verb)) return false;
  // (The weather after "kun" is a habit: "Kun sataa, otan sateenvarjon
  // mukaan." When it rains, I take an umbrella with me.)
  if (src.words[cb - 1] == "kun"sv && WeatherPresent(src.words[cv])) return false;
  // FC4: a state after "kun" is a stretch of time the main clause fills, a
  //      habit as often as a plan: only an act to come takes "will" beside
  //      it. "Kissa nukkuu sohvalla koko päivän, kun olemme töissä." gives
  //      "The cat sleeps on the sofa all day when we are at work." (was "will
  //      sleep"); "Kun olen valmis, soitan sinulle." "I will call you".
  //      The state is being somewhere ("töissä", "kotona", "lomalla"): a
  //      state reached ("Kun ruoka on valmis, syömme.") or an act done
  //      first ("kun olemme syöneet") is an event, and stays.
  bool state_when = false;
  if (src.words[cb - 1] == "kun"sv && verb == "olla"sv && cv + 1 < ce) {
    const std::string& w = src.words[cv + 1];
    state_when = In(w, WORDS("kotona", "poissa", "ulkona", "matkoilla", "matkalla")) ||
                 (w.size() > 5 && (EndsIn(w, "ssa") || EndsIn(w, "ss\xE4") || EndsIn(w, "lla") || EndsIn(w, "ll\xE4")));
  }
  const std::size_t mv = FiniteAt(src, mb, me);
  if (mv == me || mv > mb + 1 || !PresentThatTells(src.words[mv], verb) || verb_forms::IsModal(verb)) return false;
  // A verb of measure or state says what holds either way: "Matka kestää
  // kaksi tuntia, jos juna on ajoissa." The trip takes two hours.
  // (So does a part that hurts: "Minuun sattuu, kun k\xE4velen." It hurts
  // when I walk.)
  if (In(verb, WORDS("kest\xE4\xE4", "maksaa", "riippua", "tarkoittaa", "sis\xE4lt\xE4\xE4", "kuulua", "sattua", "koskea",
                     "s\xE4rke\xE4")))
    return false;
  // (A modal after the negation verb stays: "en voi" is "cannot".)
  if (verb == "ei"sv && mv + 1 < me) {
    const std::string* denied = verb_forms::VerbOfPresentStem(src.words[mv + 1]);
    if (denied != nullptr && verb_forms::IsModal(*denied)) return false;
  }
  const bool third = src.words[mv] == "on"sv || WeatherPresent(src.words[mv]) || (src.ReadingAt(mv) != nullptr &&
                                               src.ReadingAt(mv)->kind == verb_forms::Kind::kPresentThird);
  // The main clause's English: after the comma that closes the condition,
  // or up to the condition's word.
  std::size_t eb = 0;
  std::size_t ee = e.words.size();
  auto ends_clause = [](const std::string& w) { return w.size() > 1 && w.back() == ','; };
  if (condition_first) {
    while (eb < e.words.size() && !ends_clause(e.words[eb])) ++eb;
    ++eb;
  } else {
    eb = 1;
    while (eb < e.words.size() && !LowerIn(e.words[eb], WORDS("if", "when", "until"))) ++eb;
    ee = eb;
    eb = 0;
  }
  if (eb >= ee || ee > e.words.size()) return false;
  // The subject: a pronoun, a name or a noun, after its determiner.
  std::size_t v = eb + 1;
  if (mv == mb && !In(e.words[eb], WORDS("I", "you", "he", "she", "it", "we", "they", "You", "He", "She", "It", "We", "They")))
    return false;
  if (LowerIn(e.words[eb], WORDS("the", "a", "an", "my", "your", "his", "her", "our", "their", "this", "that"))) v = eb + 2;
  if (v >= ee) return false;
  std::string word = e.words[v];
  std::string comma_after;
  if (!word.empty() && word.back() == ',') {
    comma_after = ",";
    word.pop_back();
  }
  for (char c : word) {
    if (c < 'a' || c > 'z') return false;
  }
  if (word.empty()) return false;
  // (FC3 below: beside "vaikka" no denial nor "olla".)
  if (src.words[cb - 1] == "vaikka"sv && (verb == "ei"sv || verb == "olla"sv)) return false;
  auto will = [&](const std::string& after) {
    e.words[v] = "will";
    e.words.insert(e.words.begin() + static_cast<long>(v) + 1, after + comma_after);
    return true;
  };
  if (state_when && (verb == "ei"sv || verb == "olla"sv)) return false;
  if (verb == "ei"sv) {
    if (!In(word, WORDS("do", "does")) || v + 1 >= ee || e.words[v + 1].rfind("not", 0) != 0) return false;
    e.words[v] = "will";
    return true;
  }
  if (verb == "olla"sv) {
    if (!In(word, WORDS("am", "is", "are")) || !comma_after.empty() || (v + 1 < ee && EndsIn(e.words[v + 1], "ing"))) {
      return false;
    }
    // (A thing there already is there now: "Jos sinulla on nälkä,
    // jääkaapissa on keittoa." "there is soup in the fridge"; a time to come
    // makes it "will be": "Jos tulet huomenna, täällä on juhlat.")
    if (LowerIs(e.words[eb], "there")) {
      bool to_come = false;
      for (const std::string& w : src.words) to_come = to_come || verb_forms::IsFutureTimeWord(w);
      if (!to_come) return false;
    }
    return will("be");
  }
  // ("do" is the verb itself where the Finnish says "tehdä": "I will do it".)
  const bool doing = verb == "tehd\xE4"sv && In(word, WORDS("do", "does"));
  if ((IsAuxiliary(word) && !doing) || In(word, WORDS("not", "also", "always", "often", "never", "still", "just", "already", "only",
                                      "really", "then", "soon", "first", "usually", "sometimes", "to"))) {
    return false;
  }
  bool past = false;
  const std::string base = third ? BaseOf(word, past) : word;
  if (past || (third && base == word)) return false;
  // FC3: beside "vaikka" only a person's own act to come: "Vaikka olen
  //      väsynyt, autan sinua." gives "Although I am tired, I will help
  //      you"; what holds anyway stays ("Vaikka hän on vanha, hän kävelee
  //      joka päivä.").
  if (src.words[cb - 1] == "vaikka"sv &&
      (third || !In(e.words[eb], WORDS("I", "we", "We")) || !IsEventToCome(base)))
    return false;
  if (state_when && !IsEventToCome(base)) return false;
  return will(base);
}

// ---- WK: "on töissä" a place ----
// "Vaimoni on töissä pankissa." gives "My wife works in a bank." (the
// chain wrote "is at work in the bank"): "töissä" with a place where one
// is employed says the job, the first mention of the place "a"; a name
// keeps its own ("at Nokia"), an owner's word stays ("in my father's
// shop"). The present only: "oli töissä" may be one day's.
bool WorksAtAPlace(const Source& src, English& e) {
  std::size_t i = 1;
  while (i + 1 < src.words.size() && !(src.words[i] == "t\xF6iss\xE4"sv && PresentOlla(src.words[i - 1]))) ++i;
  if (i + 1 >= src.words.size() || !src.marks[i].empty() || !LocalCase(src.words[i + 1])) return false;
  bool changed = false;
  for (std::size_t j = 1; j + 4 < e.words.size(); ++j) {
    if (!In(e.words[j], WORDS("is", "am", "are")) || e.words[j + 1] != "at"sv || e.words[j + 2] != "work"sv ||
        !In(e.words[j + 3], WORDS("in", "at")))
      continue;
    std::size_t noun = j + 4;
    const bool the = e.words[noun] == "the"sv;
    if (the) ++noun;
    if (noun >= e.words.size()) return false;
    const std::string place = e.words[noun];
    // A name, a pronoun, an owner or a second word before the noun stay as they are.
    if (place.empty() || place != Lower(place) || IsDeterminer(Text(place)).is_true() || IsPronoun(place)) return false;
    // (A name after the place is the place's own: "hotellissa Bostonissa".)
    if (noun + 1 < e.words.size() && e.words[noun + 1] != Lower(e.words[noun + 1])) return false;
    const bool third = e.words[j] == "is"sv;
    e.words[j] = third ? "works" : "work";
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1, e.words.begin() + static_cast<long>(j) + 3);
    noun -= 2;
    const std::string article =
        In(std::string(1, place[0]), WORDS("a", "e", "i", "o", "u")) && !TakesAForVowelLetter(Text(place)).is_true() ? "an" : "a";
    if (the) {
      e.words[noun - 1] = article;
    } else {
      e.words.insert(e.words.begin() + static_cast<long>(noun), article);
    }
    changed = true;
    break;
  }
  return changed;
}

// WK2: so after "työskennellä": "Sisareni työskentelee koulussa." gives "My
// sister works at a school." (the place table wrote "at school", which is
// being a pupil), "työskentelee sairaalassa" "works in a hospital".
bool WorksAtAnInstitution(const Source& src, English& e) {
  bool works = false;
  for (const std::string& w : src.words) {
    // (Only a word of the stem of "ty\xF6skennell\xE4" is looked up in the verb index.)
    if (w.compare(0, 6, "ty\xF6ske") != 0) continue;
    if (const verb_forms::Reading* reading = verb_forms::Find(w);
        reading != nullptr && reading->headword == std::string_view("ty\xF6skennell\xE4")) {
      works = true;
    }
  }
  if (!works) return false;
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("work", "works", "worked", "working"))) continue;
    const std::string& preposition = e.words[j + 1];
    const std::string place = Lower(e.words[j + 2]);
    const bool listed = (preposition == "at"sv && In(place, WORDS("school", "school,", "university", "university,"))) ||
                        (preposition == "in"sv && In(place, WORDS("hospital", "hospital,")));
    if (!listed) continue;
    e.words.insert(e.words.begin() + static_cast<long>(j) + 2, "a");
    return true;
  }
  return false;
}

// ---- JF: "joten" and the present of one act ----
// "Minulla on nälkä, joten teen voileivän." gives "I am hungry, so I will
// make a sandwich." (was "so I make"), "..., joten siivoan olohuoneen." "so
// I will clean the living room": after "joten" a first person's present
// with a whole object (the English has its article) tells one act to come.
// A habit word keeps the present; so does a verb of motion ("so I walk to
// work"), whose English has a preposition after it.
// JF2: so does the main clause that opens the sentence before ", koska":
//      "Otan sateenvarjon, koska ulkona sataa." gives "I will take an
//      umbrella because it is raining outside" (was "I take").
// JF3: after "joten", beside a first clause in the past or a word of time
//      to come, the act is one to come whatever its object: "Bussi meni jo,
//      joten kävelemme kotiin." "so we will walk home"; "Huomenna on
//      vapaapäivä, joten nukun pitkään." "so I will sleep".
bool FutureOfOneActAfterSo(const Source& src, English& e) {
  std::size_t i = 1;
  while (i + 2 < src.words.size() && !(src.words[i] == "joten"sv && src.marks[i - 1] == ","sv)) ++i;
  const bool so = i + 2 < src.words.size();
  std::size_t verb_at = i + 1;
  // JF4: a first person's denial after "joten" is a decision: "Olen
  //      sairas, joten en tule töihin." "so I will not come to work".
  const bool denied = so && src.Is(i + 1, WORDS("en", "emme"));
  if (denied) {
    const std::string* verb = verb_forms::VerbOfPresentStem(src.At(i + 2));
    if (verb == nullptr || verb_forms::IsModal(*verb) || *verb == "olla"sv) return false;
    for (const std::string& w : src.words) {
      if (HabitWord(w)) return false;
    }
    for (std::size_t j = 1; j + 3 < e.words.size(); ++j) {
      if (e.words[j] != "so"sv || !In(e.words[j + 1], WORDS("I", "we")) || e.words[j + 2] != "do"sv || e.words[j + 3] != "not"sv)
        continue;
      e.words[j + 2] = "will";
      return true;
    }
    return false;
  }
  if (!so) {
    const std::size_t comma = CommaOfTwoClauses(src);
    if (comma == src.words.size() || comma < 1 || src.At(comma + 1) != "koska"sv) return false;
    verb_at = src.Is(0, WORDS("min\xE4", "me")) ? 1 : 0;
    if (verb_at + 1 > comma) return false;
  }
  const verb_forms::Reading* reading = src.ReadingAt(verb_at);
  if (reading == nullptr || reading->kind != verb_forms::Kind::kPresentPerson ||
      !In(reading->subject, WORDS("i", "we")) || verb_forms::IsModal(reading->headword))
    return false;
  // A verb of a state says what holds now: "Tarvitsen uuden puhelimen,
  // koska ..." "I need a new phone".
  if (In(reading->headword, WORDS("tarvita", "tiet\xE4\xE4", "tuntea", "rakastaa", "ymm\xE4rt\xE4\xE4", "uskoa", "luulla",
                             "muistaa", "omistaa", "asua", "tyk\xE4t\xE4", "vihata", "toivoa", "odottaa")))
    return false;
  for (const std::string& w : src.words) {
    if (HabitWord(w)) return false;
  }
  bool one_time = false;
  if (so) {
    one_time = PlainlyPastClause(src, 0, i);
    for (std::size_t k = 0; k < src.words.size() && !one_time; ++k) one_time = verb_forms::IsFutureTimeWord(src.words[k]);
    // JF5: going or staying after "joten" is what one decides: "Sataa,
    //      joten jään kotiin." gives "so I will stay home" (was "so I stay
    //      home"), "..., joten menen nukkumaan." "so I will go to bed".
    //      A way of going tells a habit: "..., joten menen sinne bussilla."
    //      "so I go there by bus".
    bool way = false;
    for (std::size_t k = verb_at + 1; k < src.words.size(); ++k) {
      way = way || EndsIn(src.words[k], "lla") || EndsIn(src.words[k], "ll\xE4") || src.words[k] == "k\xE4vellen"sv;
    }
    one_time = one_time ||
               (!way && In(reading->headword, WORDS("menn\xE4", "l\xE4hte\xE4", "j\xE4\xE4" "d\xE4", "tulla", "palata")));
  }
  if (!one_time && !EndsIn(src.At(verb_at + 1), "n")) return false;
  // The English subject: after "so", or first.
  std::size_t j = 0;
  if (so) {
    j = 1;
    while (j + 2 < e.words.size() && e.words[j] != "so"sv) ++j;
    if (j + 2 >= e.words.size()) return false;
    ++j;
  }
  if (j + 2 >= e.words.size() || !In(e.words[j], WORDS("I", "we", "We"))) return false;
  const std::string& verb = e.words[j + 1];
  for (char c : verb) {
    if (c < 'a' || c > 'z') return false;
  }
  // ("do" is the verb itself where it is "tehdä": "..., joten teen hänen
  // työnsä." gives "so I will do his work".)
  const bool doing = verb == "do"sv && reading->headword == "tehd\xE4"sv;
  if (!doing && (IsAuxiliary(verb) || EndsIn(verb, "ing") ||
                 In(verb, WORDS("do", "not", "also", "always", "still", "just", "already"))))
    return false;
  if (!one_time &&
      !In(e.words[j + 2], WORDS("a", "an", "the", "my", "your", "his", "her", "our", "their", "it", "them", "some")))
    return false;
  e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "will");
  return true;
}

// ---- TM: "kertoa" and an indirect question ----
// "Voisitko kertoa, missä asema on?" gives "Could you tell me where the
// station is?" (the chain wrote "Could you tell does where"), "Kerro, mitä
// tapahtui." "Tell me what happened": asked to tell with no one named to
// tell, English names "me"; the chain's "do"/"does" before the question
// word goes. "where I am originally from" of "olla kotoisin": "Hän kysyi,
// mistä olen kotoisin." "He asked where I am from".
bool TellMeAndAsked(const Source& src, English& e) {
  bool tell = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    if (In(w, WORDS("minulle", "meille", "h\xE4nelle", "heille", "sinulle", "teille"))) return false;
    if (src.marks[i] == ","sv &&
        In(w, WORDS("kertoa", "kerro", "kerrotko", "kertoisitko", "kertoisit", "kerrothan", "kertokaa")))
      tell = true;
  }
  bool changed = false;
  for (std::size_t j = 0; tell && j + 2 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "tell")) continue;
    std::size_t q = j + 1;
    if (IsDoWord(e.words[q])) ++q;
    if (q + 1 >= e.words.size() || !In(e.words[q], WORDS("where", "what", "when", "why", "how", "who", "if", "which", "whether")))
      break;
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1, e.words.begin() + static_cast<long>(q));
    e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "me");
    changed = true;
    break;
  }
  // "from where he came" after a comma: "where he came from", the "from"
  // last in its clause; of "olla kotoisin" it stands for "originally".
  if (!src.Holds("mist\xE4")) return changed;
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    if (e.words[j] != "from"sv || e.words[j + 1] != "where"sv) continue;
    // (After a verb of asking or knowing only: "puhua" of "mistä" is what
    // one speaks about.)
    std::string before = Lower(e.words[j - 1]);
    if (before.back() == ',') before.pop_back();
    if (!In(before, WORDS("asked", "ask", "know", "knew", "wonder", "wondered", "tell", "told", "remember", "me", "him",
                     "her", "us", "them")))
      break;
    std::size_t end = j + 2;
    while (end < e.words.size() && e.words[end].back() != ',') ++end;
    std::string comma;
    if (end < e.words.size()) {
      comma = ",";
      e.words[end].pop_back();
      ++end;
    }
    if (e.words[end - 1] == "originally"sv) {
      e.words[end - 1] = "from" + comma;
    } else {
      e.words[end - 1] += comma;
      e.words.insert(e.words.begin() + static_cast<long>(end), "from" + comma);
      e.words[end - 1].resize(e.words[end - 1].size() - comma.size());
    }
    e.words.erase(e.words.begin() + static_cast<long>(j));
    if (e.words[j - 1].size() > 1 && e.words[j - 1].back() == ',') e.words[j - 1].pop_back();
    return true;
  }
  return changed;
}

// ---- RC: relative clauses ----
// RC1: "Mies, joka asuu naapurissa, on lääkäri." gives "The man who lives
//      next door is a doctor." (the chain wrote "The man, which lives ...,
//      is a doctor."): a clause of "joka" after a noun tells which one is
//      meant, and English sets it off with no commas; a person is "who".
//      After a name the commas stay ("Pekka, joka asuu Oulussa, ...": the
//      clause only adds to it).
// RC2: "jonka" before the subject of its clause is the object, not "whose":
//      "Tässä on kirje, jonka sain eilen." gives "Here is the letter which I
//      got yesterday" (was "whose I got"); before a postposition the
//      postposition leads: "Ihmiset, joiden kanssa työskentelen" gives "The
//      people with whom I work".
constexpr std::string_view kRelativeWords[] = {
    "joka",  "jonka", "jota",  "jotka", "joita",  "joiden", "jossa", "josta",  "johon",  "jolla",   "jolta",
    "jolle", "jona",  "joksi", "joissa", "joista", "joihin", "joilla", "joilta", "joille",
};
bool PersonNoun(const std::string& w) {
  return LowerIn(w, WORDS("man",       "men",        "woman",    "women",     "boy",       "boys",      "girl",
                     "girls",     "person",     "people",   "child",     "children",  "kid",       "kids",
                     "son",       "sons",       "daughter", "daughters", "brother",   "brothers",  "sister",
                     "sisters",   "father",     "mother",   "parents",   "friend",    "friends",   "teacher",
                     "teachers",  "student",    "students", "pupil",     "pupils",    "doctor",    "doctors",
                     "nurse",     "husband",    "wife",     "baby",      "uncle",     "aunt",      "neighbour",
                     "neighbours", "neighbor",  "grandmother", "grandfather", "grandma", "grandpa", "grandparents", "guy",
                     "lady",      "ladies",     "driver",   "customer",  "customers", "colleague", "colleagues",
                     "guest",     "guests",     "boss",     "player",    "players",   "someone",   "everyone",
                     "anyone",    "all",        "somebody", "everybody", "anybody",   "one",       "actor",
                     "singer",    "writer",     "waiter",   "waitress",  "dentist",   "policeman", "mum", "dad", "guide"));
}
// A first name of the lists of given names ("Pekka", "Liisa").
bool PersonsName(const std::string& w) {
  if (w.empty() || FinnishFemaleNames.bad() || FinnishMaleNames.bad()) return false;
  const Text lower(Lower(w));
  return InList(lower, FinnishMaleNames).is_true() || InList(lower, FinnishFemaleNames).is_true();
}
// The English of a Finnish present third person ("asuu") as the base form
// the chain wrote ("live"): its -s.
bool AgreeWithOne(const std::string& finnish, std::string& english) {
  const verb_forms::Reading* reading = verb_forms::Find(finnish);
  if (reading == nullptr || reading->kind != verb_forms::Kind::kPresentThird) return false;
  if (english.size() < 2 || english != Lower(english) || IsAuxiliary(english) || EndsIn(english, "s") ||
      !cp1252::IsWordByte(static_cast<unsigned char>(english.back())) ||
      In(english, WORDS("the", "a", "an", "to", "not", "and", "in", "on", "at", "of", "for", "with", "from"))) {
    return false;
  }
  bool past = false;
  if (BaseOf(english, past) != english || past || EndsIn(english, "ing")) return false;
  english = SFormOf(english);
  return true;
}
bool RelativeClause(const Source& src, English& e) {
  // The source's relative words after a comma, in order, and where the
  // comma that closes each one's clause stands (or the sentence's end).
  std::vector<std::size_t> relatives;
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    if (src.marks[i - 1] != ","sv) continue;
    if (std::find(std::begin(kRelativeWords), std::end(kRelativeWords), src.words[i]) != std::end(kRelativeWords))
      relatives.push_back(i);
  }
  if (relatives.empty()) return false;
  // (Room for the words the rules add after a clause's comma, so that the
  // comma's word is not moved.)
  e.words.reserve(e.words.size() + 2 * relatives.size() + 2);
  bool changed = false;
  std::size_t next = 0;  // the source relative word the English search has reached
  for (std::size_t j = 0; j + 1 < e.words.size() && next < relatives.size(); ++j) {
    std::string& before = e.words[j];
    if (before.size() < 2 || before.back() != ',') continue;
    std::size_t r = j + 1;  // the English relative word
    const bool preposition = r + 1 < e.words.size() && e.words[r + 1] == "which"sv &&
                             In(e.words[r], WORDS("to", "with", "in", "on", "at", "from", "for", "by", "about"));
    if (preposition) ++r;
    if (!In(e.words[r], WORDS("which", "whose", "who", "where"))) continue;
    const std::size_t i = relatives[next++];
    const std::string antecedent = before.substr(0, before.size() - 1);
    // (A pronoun before the clause is left as the chain wrote it: "ne,
    // jotka" is "those who".)
    if (LowerIn(antecedent, WORDS("they", "them", "it", "he", "she", "we", "you", "i", "this", "that", "these", "those")))
      continue;
    // (The sentence's first word has its capital by its place: "Kaikki,
    // jotka tulevat" -- "All who come", no name.)
    const bool name = cp1252::Lower(static_cast<unsigned char>(antecedent[0])) != static_cast<unsigned char>(antecedent[0]) &&
                      !(j == 0 && PersonNoun(antecedent));
    // RC1a: after a person's name the clause is "who", its commas kept:
    //       "Pekka, joka asuu naapurissa, ..." gives "Pekka, who lives next
    //       door, ..." (was "which lives").
    if (name && !preposition && e.words[r] == "which"sv && PersonsName(antecedent)) {
      e.words[r] = "who";
      changed = true;
    }
    // RC2a: an object clause in the perfect or the pluperfect whose "olla"
    //       names its subject by its ending gets the subject the chain left
    //       out: "Kirja, jonka olit suositellut, oli hyvä." gives "The book
    //       which you had recommended was good" (was "whose had
    //       recommended").
    if (!preposition && In(src.words[i], WORDS("jonka", "jota", "joita")) && r + 1 < e.words.size() &&
        In(e.words[r], WORDS("whose", "which", "who")) && In(e.words[r + 1], WORDS("had", "have", "has")) &&
        src.Is(i + 1, WORDS("olin", "olit", "olimme", "olitte", "olivat", "olen", "olet", "olemme", "olette", "ovat"))) {
      const std::string subject = VerbPerson(src.words[i + 1]);
      if (!subject.empty()) {
        e.words[r + 1] = Agree(subject, e.words[r + 1]);
        e.words.insert(e.words.begin() + static_cast<long>(r) + 1, subject);
        changed = true;
      }
    }
    // RC2t: an object clause whose subject is a noun: the noun takes "the",
    //       and "jonka" before it is no "whose" where the verb closes the
    //       clause and takes an object: "Ostin kirjan, jota opettaja
    //       suositteli." gives "I bought the book which the teacher
    //       recommended" (was "a book which teacher recommended"), "S\xF6in
    //       kakun, jonka \xE4iti leipoi." "I ate the cake that mother baked"
    //       (was "whose mother baked"). A word of the family keeps no
    //       article ("mother").
    if (!preposition && !name && In(src.words[i], WORDS("jota", "joita", "jonka", "joiden")) && r + 2 < e.words.size() &&
        In(e.words[r], WORDS("which", "whose", "who"))) {
      const std::string noun = e.words[r + 1];
      std::string verb;
      std::string mark;
      bool past = false;
      const bool bare_noun = noun == Lower(noun) && cp1252::IsWordByte(static_cast<unsigned char>(noun.back())) &&
                             !IsPronoun(noun) && !IsAuxiliary(noun) &&
                             !In(noun, WORDS("the", "a", "an", "my", "your", "his", "her", "our", "their", "its", "this",
                                             "that", "these", "those", "not", "to", "also", "already"));
      const bool verb_after = PlainVerbOf(e.words[r + 2], verb, mark) && !IsAuxiliary(verb) &&
                              !BaseOf(verb, past).empty() && past;
      // ("jonka" and "joiden" are an object only where the clause is its
      // subject and verb and the verb takes one.)
      bool object = In(src.words[i], WORDS("jota", "joita"));
      if (!object && verb_after && (!mark.empty() || r + 3 == e.words.size())) {
        object = In(BaseOf(verb, past), WORDS("bake", "buy", "write", "make", "get", "give", "recommend", "read", "cook",
                                              "build", "send", "lend", "bring", "find", "lose", "choose", "order", "paint",
                                              "sell", "borrow", "knit", "sew", "draw", "take", "see", "leave", "forget", "grow",
                                              "plant", "fix", "repair", "wash", "prepare", "sing", "tell", "show"));
      }
      if (bare_noun && verb_after && object) {
        if (e.words[r] == "whose"sv) e.words[r] = PersonNoun(antecedent) ? "who" : "which";
        if (!In(noun, WORDS("mother", "father", "grandma", "grandpa", "grandmother", "grandfather", "mum", "dad", "mom",
                            "granny")) &&
            !EndsIn(noun, "s")) {
          e.words.insert(e.words.begin() + static_cast<long>(r) + 1, "the");
        }
        if (j >= 1 && In(e.words[j - 1], WORDS("a", "an"))) {
          e.words[j - 1] = "the";
        } else if (j >= 2 && In(e.words[j - 2], WORDS("a", "an"))) {
          e.words[j - 2] = "the";
        }
        changed = true;
      }
    }
    // RC2: "whose" before a subject or a postposition.
    if (e.words[r] == "whose"sv && r + 1 < e.words.size()) {
      const std::string& after = e.words[r + 1];
      if (In(after, WORDS("I", "you", "he", "she", "we", "they"))) {
        e.words[r] = PersonNoun(antecedent) ? "who" : "which";
        changed = true;
      } else if (In(after, WORDS("with", "without", "for", "about"))) {
        e.words[r] = after;
        e.words[r + 1] = PersonNoun(antecedent) ? "whom" : "which";
        changed = true;
      }
    }
    // RC7: one told of by a singular relative word agrees with its verbs,
    //      the clause's and the main clause's: "Yst\xE4v\xE4ni, jolla on kaksi
    //      koiraa, asuu maalla." gives "My friend who has two dogs lives in
    //      the country" (was "live", the number of "dogs"), "Nainen, joka
    //      ostaa kukkia, ..." "The woman who buys flowers" (was "buy").
    if (!preposition && In(src.words[i], WORDS("joka", "jonka", "jota", "jossa", "josta", "johon", "jolla", "jolta", "jolle"))) {
      if (src.words[i] == "joka"sv && r + 1 < e.words.size() && AgreeWithOne(src.At(i + 1), e.words[r + 1])) changed = true;
      std::size_t close = i;
      while (close + 1 < src.words.size() && src.marks[close] != ","sv) ++close;
      for (std::size_t k = r + 1; close + 1 < src.words.size() && k + 1 < e.words.size(); ++k) {
        if (e.words[k].size() < 2 || e.words[k].back() != ',') continue;
        if (AgreeWithOne(src.At(close + 1), e.words[k + 1])) changed = true;
        break;
      }
    }
    if (name) continue;
    // RC5: "se" before the one a clause tells of is "the", no owner's
    //      "its": "Tunnetko sen naisen, joka työskentelee apteekissa?"
    //      gives "Do you know the woman who works ..." (was "its woman").
    if (j >= 1 && e.words[j - 1] == "its"sv && i >= 2 &&
        In(src.words[i - 2], WORDS("se", "sen", "sit\xE4", "siin\xE4", "siit\xE4", "siihen", "sill\xE4", "silt\xE4", "sille"))) {
      e.words[j - 1] = "the";
      changed = true;
    }
    // RC3: the thing an object clause tells of is known to both: "Ostin
    //      kirjan, jota suosittelit." gives "I bought the book which you
    //      recommended" (was "a book"); a clause of the subject leaves
    //      "a" ("Tunnen miehen, joka asuu Oulussa." I know a man who ...).
    if (In(src.words[i], WORDS("jota", "jonka", "joita")) && !preposition && r + 1 < e.words.size() &&
        In(e.words[r + 1], WORDS("I", "you", "he", "she", "we", "they")) && j >= 1 && In(e.words[j - 1], WORDS("a", "an"))) {
      e.words[j - 1] = "the";
    } else if (In(src.words[i], WORDS("jota", "jonka", "joita")) && !preposition && r + 1 < e.words.size() &&
               In(e.words[r + 1], WORDS("I", "you", "he", "she", "we", "they")) && j >= 2 && In(e.words[j - 2], WORDS("a", "an"))) {
      e.words[j - 2] = "the";
    }
    // RC4: so is the one a clause of "this is" names: "Tämä on kauppa,
    //      jossa äiti on töissä." gives "This is the shop where mother
    //      works" (was "a shop").
    for (std::size_t back = 1; back <= 2 && j >= back + 2; ++back) {
      const std::size_t a = j - back;
      if (In(e.words[a], WORDS("a", "an")) && LowerIn(e.words[a - 2], WORDS("this", "that", "it")) &&
          LowerIn(e.words[a - 1], WORDS("is", "was"))) {
        e.words[a] = "the";
        break;
      }
    }
    if (e.words[r] == "which"sv && !preposition && PersonNoun(antecedent)) {
      e.words[r] = "who";
      changed = true;
    }
    before.pop_back();
    changed = true;
    // The comma that closes the clause goes too, where the main clause goes
    // on after it ("..., on lääkäri."); one before a conjunction stays.
    std::size_t close = i;
    while (close + 1 < src.words.size() && src.marks[close] != ","sv) ++close;
    if (close + 1 >= src.words.size()) continue;
    if (In(src.words[close + 1], WORDS("ja", "mutta", "koska", "kun", "jos", "ett\xE4", "vaikka", "joten", "kunnes", "tai",
                                  "sill\xE4", "jotta", "paitsi", "niin", "ellei", "jollei", "eik\xE4", "sek\xE4")) ||
        std::find(std::begin(kRelativeWords), std::end(kRelativeWords), src.words[close + 1]) != std::end(kRelativeWords))
      continue;
    for (std::size_t k = r + 1; k + 1 < e.words.size(); ++k) {
      if (e.words[k].size() > 1 && e.words[k].back() == ',') {
        e.words[k].pop_back();
        break;
      }
    }
  }
  return changed;
}

// RC6: "mikä" after a whole clause tells of what the clause says: "Hän
//      unohti avaimensa kotiin, mikä harmitti häntä." gives "He forgot his
//      keys at home, which annoyed him" (was "at home what annoyed him"),
//      "Juna oli myöhässä, mikä oli harmillista." "..., which was
//      unfortunate" (was "what regrettable was"). After a verb of knowing,
//      asking or telling it asks: "En tiedä, mikä se on." "what it is".
bool WhichOfAWholeClause(const Source& src, English& e) {
  if (src.end == "?"sv) return false;
  std::size_t i = 2;
  while (i < src.words.size() && !(src.words[i] == "mik\xE4"sv && src.marks[i - 1] == ","sv)) ++i;
  if (i + 1 >= src.words.size()) return false;
  for (std::size_t k = 0; k < i; ++k) {
    if (!src.marks[k].empty() && k + 1 < i) return false;  // one clause before it
    const verb_forms::Reading* r = verb_forms::Find(src.words[k]);
    if (r != nullptr && In(r->headword, WORDS("tiet\xE4\xE4", "kysy\xE4", "kertoa", "muistaa", "ymm\xE4rt\xE4\xE4",
                                         "n\xE4hd\xE4", "kuulla", "mietti\xE4", "arvata", "selvitt\xE4\xE4",
                                         "sanoa", "n\xE4ytt\xE4\xE4", "p\xE4\xE4tt\xE4\xE4", "huomata")))
      return false;
    if (In(src.words[k], WORDS("kerro", "kysy", "katso", "mieti", "arvaa", "n\xE4yt\xE4"))) return false;
  }
  std::size_t w = 1;
  while (w < e.words.size() && !LowerIs(e.words[w], "what")) ++w;
  if (w + 1 >= e.words.size() || e.words[w] != "what"sv) return false;
  std::string& before = e.words[w - 1];
  if (LowerIn(before, WORDS("me", "him", "her", "us", "them", "you", "know", "knew", "ask", "asked", "tell", "told")))
    return false;
  e.words[w] = "which";
  if (!before.ends_with(",")) before += ",";
  // "which regrettable was": "was" before what it is said to be.
  if (w + 2 < e.words.size() && src.Is(i + 1, WORDS("oli", "on")) && In(e.words[w + 2], WORDS("was", "is")) &&
      (w + 3 == e.words.size() || e.words[w + 2].ends_with(","))) {
    std::swap(e.words[w + 1], e.words[w + 2]);
  }
  return true;
}

// ---- FB: "olla" with a word of time to come ----
// "Olen huomenna kotona." gives "I will be at home tomorrow." (the chain
// wrote "I am at home tomorrow"), "Opettaja on ensi viikolla lomalla." "The
// teacher will be on holiday next week.": a present of "olla" said of a
// time to come is "will be". Not a perfect or a passive ("on tehnyt"), not a
// question, nor a clause of "kun" or "jos" (their own rule), nor a time
// word as the subject ("Huomenna on maanantai.").
bool BeInTheFuture(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 3 || e.words.size() < 3) return false;
  bool future = false;
  std::size_t olla = src.words.size();
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    const std::string& w = src.words[i];
    if (In(w, WORDS("kun", "jos", "kunnes", "ett\xE4", "koska", "mutta")) || !src.marks[i].empty()) return false;
    // FB2: "ja" between two words said of the subject joins no clause:
    //      "Huomenna sää on lämmin ja aurinkoinen." -- "Tomorrow the weather
    //      will be warm and sunny"; a verb after it opens a clause.
    if (w == "ja"sv) {
      for (std::size_t k = i + 1; k < src.words.size(); ++k) {
        if (verb_forms::IsFinite(src.words[k])) return false;
      }
    }
    future = future || verb_forms::IsFutureTimeWord(w);
    if (olla == src.words.size() && In(w, WORDS("olen", "olet", "on", "olemme", "olette", "ovat"))) olla = i;
  }
  // (FB2: a time word that opens the sentence is its subject only right
  // before "olla": "Huomenna on maanantai."; "Huomenna sää on lämmin." tells
  // of the weather.)
  if (!future || olla >= src.words.size() || (verb_forms::IsFutureTimeWord(src.words[0]) && olla <= 1 &&
                                                               src.Is(1, WORDS("on", "ovat")))) {
    return false;
  }
  const std::string& after = src.At(olla + 1);
  // (What is at a time is: "Hänen syntymäpäivänsä on huomenna." -- "His
  // birthday is tomorrow.")
  if (verb_forms::IsFutureTimeWord(after) && olla + 2 >= src.words.size()) return false;
  // (Nor at an hour: "Kokous on huomenna kymmeneltä." -- "The meeting is
  // tomorrow at ten.")
  for (const std::string& w : src.words) {
    if (In(w, WORDS("kello", "yhdelt\xE4", "kahdelta", "kolmelta", "nelj\xE4lt\xE4", "viidelt\xE4", "kuudelta", "seitsem\xE4lt\xE4",
               "kahdeksalta", "yhdeks\xE4lt\xE4", "kymmenelt\xE4", "yhdelt\xE4toista", "kahdeltatoista"))) {
      return false;
    }
  }
  if (EndsIn(after, "nut") || EndsIn(after, "nyt") || EndsIn(after, "neet") || EndsIn(after, "ttu") || EndsIn(after, "tty") ||
      EndsIn(after, "lut") || EndsIn(after, "lyt")) {
    return false;
  }
  for (std::size_t j = 1; j < e.words.size() && j < 5; ++j) {
    if (!LowerIn(e.words[j], WORDS("am", "are", "is"))) continue;
    const std::string& subject = e.words[j - 1];
    const bool pronoun = In(subject, WORDS("I", "You", "He", "She", "We", "They", "you", "he", "she", "we", "they"));
    const bool noun = (j >= 2 && LowerIn(e.words[j - 2], WORDS("the", "my", "your", "his", "her", "our", "their"))) ||
                      (j == 1 && olla == 1 && NounAsWritten(src.words[0]));
    if (!pronoun && !noun) return false;
    e.words[j] = "will";
    e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "be");
    return true;
  }
  return false;
}

// ---- KV: "käydä jonkun luona" ----
// "Käyn mummon luona sunnuntaina." gives "I visit granny on Sunday." (the
// chain wrote "I go at granny, on Sunday"), "Kävin eilen ystäväni luona." "I
// visited my friend yesterday.": going to be at someone's is visiting them.
bool VisitAtSomeones(const Source& src, English& e) {
  bool kayda = false;
  bool luona = false;
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    const verb_forms::Reading* reading = src.ReadingAt(i);
    kayda = kayda || (reading != nullptr && reading->headword == "k\xE4yd\xE4"sv);
    luona = luona || (kayda && i > 0 && src.words[i] == "luona"sv);
  }
  if (!luona) return false;
  static constexpr std::string_view kVisits[][2] = {
      {"go", "visit"}, {"goes", "visits"}, {"went", "visited"}, {"gone", "visited"}, {"been", "visited"}, {"going", "visiting"}};
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    const std::string verb = Lower(e.words[j]);
    const std::string_view* row = nullptr;
    for (const auto& r : kVisits) {
      if (verb == r[0]) row = r;
    }
    if (row == nullptr) continue;
    // "at" right after the verb, or after a word of time the chain put there.
    std::size_t at = j + 1;
    if (!LowerIs(e.words[at], "at") && at + 1 < e.words.size() && LowerIs(e.words[at + 1], "at")) ++at;
    if (!LowerIs(e.words[at], "at") || at + 1 >= e.words.size()) return false;
    std::string visit(row[1]);
    if (e.words[j] != verb) visit = CapitalFirst(visit);
    e.words[j] = visit;
    e.words.erase(e.words.begin() + static_cast<long>(at));
    // The noun the chain closed with a comma before a time ("granny, on
    // Sunday") goes on without it.
    for (std::size_t k = at; k + 1 < e.words.size() && k < at + 3; ++k) {
      if (e.words[k].size() > 1 && e.words[k].back() == ',' && src.marks[0].empty()) {
        bool any_comma = false;
        for (const std::string& m : src.marks) any_comma = any_comma || m == ","sv;
        if (!any_comma) e.words[k].pop_back();
        break;
      }
    }
    return true;
  }
  return false;
}

// KV2: so "olla" or "asua" at someone's: "Hän asuu vanhempiensa luona."
//      gives "He lives at his parents'." (was "at his parents"), "Olin
//      Pekan luona." "I was at Pekka's.": English names the home by its
//      owner's genitive.
bool AtSomeones(const Source& src, English& e) {
  bool luona = false;
  for (std::size_t i = 1; i < src.words.size(); ++i) luona = luona || (src.words[i] == "luona"sv && src.marks[i - 1].empty());
  if (!luona) return false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "at")) continue;
    std::size_t k = j + 1;
    if (k + 1 < e.words.size() && LowerIn(e.words[k], WORDS("my", "your", "his", "her", "our", "their", "the"))) ++k;
    std::string& owner = e.words[k];
    std::string mark;
    std::string word = owner;
    if (!word.empty() && word.back() == ',') {
      mark = ",";
      word.pop_back();
    }
    const bool name = k == j + 1 && !word.empty() &&
                      cp1252::Lower(static_cast<unsigned char>(word[0])) != static_cast<unsigned char>(word[0]);
    if (word.empty() || word.back() == '\'' || !(name || PersonNoun(word))) return false;
    owner = word + (word.back() == 's' && !name ? "'" : "'s") + mark;
    return true;
  }
  return false;
}

// The words with a phrase a rule wrote in one slot ("to visit", "for the")
// set apart.
Words OneWordEach(const Words& in) {
  Words words;
  for (const std::string& w : in) {
    std::size_t from = 0;
    for (std::size_t blank; (blank = w.find(' ', from)) != std::string::npos; from = blank + 1) {
      if (blank > from) words.push_back(w.substr(from, blank - from));
    }
    words.push_back(w.substr(from));
  }
  return words;
}

// The reading of source word i, a present asked with "-ko" read as the
// present ("tuletko" as "tulet").
const verb_forms::Reading* PresentAskedOrNot(const Source& src, std::size_t i) {
  const verb_forms::Reading* reading = src.ReadingAt(i);
  const std::string& w = src.words[i];
  if (reading == nullptr && w.size() > 5 && (EndsIn(w, "ko") || EndsIn(w, "k\xF6"))) {
    reading = verb_forms::Find(std::string_view(w).substr(0, w.size() - 2));
  }
  return reading;
}

// ---- VU: coming to visit someone ----
// "Vanhempani tulevat meille kylään." gives "My parents are coming to visit
// us." (the chain wrote "coming to us visit"), "Tule meille kylään!" "Come
// to visit us!", "Menemme mummolle kylään." "We are going to visit grandma"
// (was "go to grandma village"): the one visited, in the allative just
// before "kylään", goes after "visit".
bool VisitSomeone(const Source& src, English& e) {
  std::size_t k = 1;
  while (k < src.words.size() && src.words[k] != "kyl\xE4\xE4n"sv) ++k;
  if (k >= src.words.size() || !src.marks[k - 1].empty() || !EndsIn(src.words[k - 1], "lle")) return false;
  // The verb of coming or going before the host.
  bool motion = false;
  for (std::size_t i = 0; i + 1 < k; ++i) {
    const std::string& w = src.words[i];
    const verb_forms::Reading* reading = PresentAskedOrNot(src, i);
    const std::string* plural = reading == nullptr ? verb_forms::VerbOfPresentPlural(w) : nullptr;
    const std::string_view headword = reading != nullptr ? std::string_view(reading->headword)
                                      : plural != nullptr ? std::string_view(*plural)
                                                          : std::string_view();
    motion = motion || In(headword, WORDS("tulla", "menn\xE4", "l\xE4hte\xE4")) ||
             In(w, WORDS("tulla", "menn\xE4", "l\xE4hte\xE4", "tule", "tulkaa", "mene", "menk\xE4\xE4"));
  }
  if (!motion) return false;
  const Words words = OneWordEach(e.words);
  for (std::size_t v = 2; v < words.size(); ++v) {
    std::string last = words[v];
    std::string mark;
    if (!last.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(last.back()))) {
      mark = last.substr(last.size() - 1);
      last.pop_back();
    }
    if (!LowerIn(last, WORDS("visit", "village"))) continue;
    // "to us a visit", "for you to the visit", "to grandma village": from
    // the first "to" or "for" of the four words before.
    std::size_t p = v > 4 ? v - 4 : 1;
    while (p < v && !LowerIn(words[p - 1], WORDS("to", "for"))) ++p;
    if (p >= v) return false;
    Words host(words.begin() + static_cast<long>(p), words.begin() + static_cast<long>(v));
    while (!host.empty() && LowerIn(host.back(), WORDS("a", "the", "to", "for"))) host.pop_back();
    if (host.empty() || host.size() > 3) return false;
    for (const std::string& w : host) {
      if (w.empty() || !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) return false;
    }
    host.back() += mark;
    Words out(words.begin(), words.begin() + static_cast<long>(p) - 1);
    out.insert(out.end(), {"to", "visit"});
    out.insert(out.end(), host.begin(), host.end());
    out.insert(out.end(), words.begin() + static_cast<long>(v) + 1, words.end());
    e.words = std::move(out);
    return true;
  }
  return false;
}

// ---- PN: a plan of coming and going ----
// "Menemme lauantaina elokuviin." gives "We are going to the cinema on
// Saturday." (the chain wrote "We go"), "Vanhempani tulevat meille kylään
// ensi sunnuntaina." "My parents are coming to visit us next Sunday." (was
// "will come"), "Tuletko huomenna?" "Are you coming tomorrow?": coming,
// going, leaving, flying and moving at a time to come are a plan made, and
// English tells a plan with the progressive. A habit ("joka lauantai"), a
// condition or a guess ("ehkä", "luultavasti") keeps the chain's tense.
constexpr std::string_view kPlanVerbs[][2] = {
    {"menn\xE4", "go"},  {"tulla", "come"},        {"l\xE4hte\xE4", "leave"},
    {"lent\xE4\xE4", "fly"}, {"matkustaa", "travel"}, {"muuttaa", "move"},
};
// A day of the week in the essive, alone or with its part of the day:
// "lauantaina", "perjantai-iltana".
bool WeekdayEssive(const std::string& w) {
  for (std::string_view day : WORDS("maanantai", "tiistai", "keskiviikko", "torstai", "perjantai", "lauantai", "sunnuntai")) {
    if (w.starts_with(day) && (EndsIn(w, "na") || EndsIn(w, "n\xE4")) && w.size() > day.size() + 1) return true;
  }
  return false;
}
bool PlanUnderWay(const Source& src, English& e) {
  if (src.words.size() < 2 || e.words.size() < 2) return false;
  bool time = false;
  for (const std::string& w : src.words) {
    if (HabitWord(w) || In(w, WORDS("jos", "kun", "kunnes", "ett\xE4", "jotta", "ehk\xE4", "luultavasti", "varmaan", "kai",
                                    "todenn\xE4k\xF6isesti", "varmasti", "mielell\xE4\xE4n", "kuin",
                                    // (a promise: "Tulen pian takaisin." I will be back soon, "Kyllä,
                                    // tulen." Yes, I will come)
                                    "takaisin", "kyll\xE4", "lupaan")))
      return false;
    time = time || verb_forms::IsFutureTimeWord(w) || WeekdayEssive(w) || In(w, WORDS("t\xE4n\xE4\xE4n", "t\xE4n\xE4"));
  }
  if (!time) return false;
  // The clause's first finite verb is a present of coming or going.
  std::string_view base;
  bool plural_verb = false;
  for (std::size_t i = 0; i < src.words.size() && base.empty(); ++i) {
    const std::string& w = src.words[i];
    const verb_forms::Reading* reading = PresentAskedOrNot(src, i);
    const std::string* plural = reading == nullptr ? verb_forms::VerbOfPresentPlural(w) : nullptr;
    if (reading == nullptr && plural == nullptr) {
      if (verb_forms::IsFinite(w)) return false;
      continue;
    }
    const std::string_view headword = reading != nullptr ? std::string_view(reading->headword) : std::string_view(*plural);
    const bool present = plural != nullptr || reading->kind == verb_forms::Kind::kPresentPerson ||
                         reading->kind == verb_forms::Kind::kPresentThird ||
                         reading->kind == verb_forms::Kind::kPresentPlural;
    if (!present) return false;
    for (const auto& row : kPlanVerbs) {
      if (headword == row[0]) base = row[1];
    }
    if (base.empty()) return false;
    // (Coming said by the one who speaks is a promise: "Tulen huomenna." I
    // will come tomorrow.)
    if (base == "come"sv && reading != nullptr && reading->kind == verb_forms::Kind::kPresentPerson &&
        std::string_view(reading->subject) == "i"sv) {
      return false;
    }
    plural_verb = plural != nullptr || reading->kind == verb_forms::Kind::kPresentPlural;
  }
  if (base.empty()) return false;
  // "Will you come": asked.
  if (src.end == "?"sv) {
    if (e.words.size() < 3 || !LowerIs(e.words[0], "will") || !IsPronoun(Lower(e.words[1]))) return false;
    bool past = false;
    const std::string verb = BaseOf(Lower(e.words[2]), past);
    if (past || verb != e.words[2] || !In(verb, WORDS("go", "come", "leave", "fly", "travel", "move"))) return false;
    const std::string be = BeFor(e.words[1], false);
    e.words[0] = CapitalFirst(be);
    e.words[2] = IngOf(verb);
    return true;
  }
  // "We will go", "we go", "my parents will come".
  for (std::size_t v = 1; v < e.words.size() && v < 6; ++v) {
    const std::string word = Lower(e.words[v]);
    const bool will = word == "will"sv;
    const std::size_t at = will ? v + 1 : v;
    if (at >= e.words.size()) return false;
    std::string verb = Lower(e.words[at]);
    std::string mark;
    if (!verb.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(verb.back()))) {
      mark = verb.substr(verb.size() - 1);
      verb.pop_back();
    }
    bool past = false;
    const std::string b = BaseOf(verb, past);
    if (past || !In(b, WORDS("go", "come", "leave", "fly", "travel", "move"))) {
      if (will || IsAuxiliary(word)) return false;
      continue;
    }
    // (Without "will", only the chain's present: "we go", "he goes".)
    if (!will && verb != b && verb != SFormOf(b)) return false;
    const std::string& subject = e.words[v - 1];
    // (A vehicle keeps its timetable: "Juna lähtee huomenna kahdeksalta." --
    // "The train leaves at eight tomorrow".)
    if (LowerIn(subject, WORDS("train", "bus", "plane", "flight", "ship", "boat", "ferry", "tram", "taxi"))) return false;
    std::string be;
    if (IsPronoun(Lower(subject)) || subject == "I"sv) {
      be = BeFor(subject, false);
    } else if (!subject.empty() && cp1252::IsWordByte(static_cast<unsigned char>(subject.back())) &&
               !LowerIn(subject, WORDS("not", "to", "and", "or", "but", "so", "also", "then"))) {
      be = plural_verb ? "are" : "is";
    } else {
      return false;
    }
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(v));
    out.push_back(be);
    out.push_back((b == "travel"sv ? std::string("travelling") : IngOf(b)) + mark);
    out.insert(out.end(), e.words.begin() + static_cast<long>(at) + 1, e.words.end());
    e.words = std::move(out);
    return true;
  }
  return false;
}

// ---- YN: "ette ole" and a participle ----
// "Te ette ole vielä syöneet." gives "You have not eaten yet." (the chain
// wrote "You do not have eaten yet"), "Ette ole kertoneet mitään." "You
// have not told anything." (was "You do not be told"): the denied perfect
// of the plural "you", as "en ole" and "emme ole" are read.
bool DeniedPerfectOfPluralYou(const Source& src, English& e) {
  bool ette = false;
  for (std::size_t i = 0; i + 2 < src.words.size(); ++i) {
    ette = ette || (src.words[i] == "ette"sv && src.words[i + 1] == "ole"sv && src.marks[i + 1].empty());
  }
  if (!ette) return false;
  for (std::size_t j = 1; j + 3 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j - 1], "you") || !LowerIs(e.words[j], "do") || !LowerIs(e.words[j + 1], "not") ||
        !LowerIn(e.words[j + 2], WORDS("have", "be")))
      continue;
    // The participle after: "eaten", "told" (an adverb may stand between).
    std::size_t p = j + 3;
    if (p + 1 < e.words.size() && LowerIn(e.words[p], WORDS("yet", "ever", "never", "already", "still"))) ++p;
    const std::string participle = Lower(e.words[p]);
    if (participle.empty() || !cp1252::IsWordByte(static_cast<unsigned char>(participle.back())) ||
        !(EndsIn(participle, "ed") || EndsIn(participle, "en") || EndsIn(participle, "n") || EndsIn(participle, "t") ||
          EndsIn(participle, "d") || EndsIn(participle, "ne") || EndsIn(participle, "ng") || EndsIn(participle, "k")))
      return false;
    e.words[j] = e.words[j][0] == 'D' ? "Have" : "have";
    e.words.erase(e.words.begin() + static_cast<long>(j) + 2);
    return true;
  }
  return false;
}

// ---- GM: getting married ----
// "Veljeni menee ensi kesänä naimisiin." gives "My brother is getting
// married next summer." (the chain wrote "is going married"): going into
// marriage is getting married.
bool MarriedGotten(const Source& src, English& e) {
  if (!src.Holds("naimisiin")) return false;
  static constexpr std::string_view kGet[][2] = {
      {"go", "get"}, {"goes", "gets"}, {"went", "got"}, {"gone", "got"}, {"going", "getting"}};
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j + 1], "married") && !LowerIs(e.words[j + 1], "married,")) continue;
    for (const auto& row : kGet) {
      if (Lower(e.words[j]) != row[0]) continue;
      e.words[j] = e.words[j] == Lower(e.words[j]) ? std::string(row[1]) : CapitalFirst(std::string(row[1]));
      return true;
    }
  }
  return false;
}

// ---- PY: asking someone for a thing ----
// "Pyysin tarjoilijalta laskua." gives "I asked the waiter for the bill."
// (the chain wrote "I asked the waiter bill"), "Pyysin häneltä apua." "I
// asked him for help.": the one asked in the ablative, the thing asked for
// in the partitive after it.
bool AskedForAThing(const Source& src, English& e) {
  std::size_t i = 0;
  while (i + 2 < src.words.size() && !src.words[i].starts_with("pyy")) ++i;
  if (i + 2 >= src.words.size() || !src.marks[i].empty() || !src.marks[i + 1].empty()) return false;
  const std::string& asked = src.words[i + 1];
  const std::string& thing = src.words[i + 2];
  if (!(EndsIn(asked, "lta") || EndsIn(asked, "lt\xE4")) || thing == "anteeksi"sv) return false;
  if (!(EndsIn(thing, "a") || EndsIn(thing, "\xE4")) || EndsIn(thing, "maan") || EndsIn(thing, "m\xE4\xE4n")) return false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("asked", "ask", "asks", "asking"))) continue;
    // The one asked: a pronoun, or a noun after its article or owner.
    std::size_t k = j + 1;
    if (LowerIn(e.words[k], WORDS("the", "my", "your", "his", "her", "our", "their", "a"))) ++k;
    if (k + 1 >= e.words.size()) return false;
    const std::string& one = e.words[k];
    if (one.empty() || !cp1252::IsWordByte(static_cast<unsigned char>(one.back())) ||
        LowerIn(e.words[k + 1], WORDS("for", "to", "if", "whether", "that", "about"))) {
      return false;
    }
    e.words.insert(e.words.begin() + static_cast<long>(k) + 1, "for");
    // ("laskua" asked for is the bill: "for the bill".)
    if (k + 2 < e.words.size() && LowerIn(e.words[k + 2], WORDS("bill", "bill,", "check", "receipt", "menu"))) {
      e.words.insert(e.words.begin() + static_cast<long>(k) + 2, "the");
    }
    return true;
  }
  return false;
}

// ---- DB: "do" asking of "be" ----
// "Pelkäätkö sinä koiria?" gives "Are you afraid of dogs?" (the chain wrote
// "Do you be afraid of dogs?"), "Pelkäävätkö lapset ukkosta?" "Are the
// children afraid of thunder?": a verb whose English is "be" and a word
// asks with "be" itself, as English never asks "do ... be".
bool BeAskedWithDo(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.empty() || e.words.size() < 3 || !LowerIn(e.words[0], WORDS("do", "does", "did")))
    return false;
  std::size_t b = 2;
  while (b < e.words.size() && b < 5 && !LowerIs(e.words[b], "be")) ++b;
  if (b >= e.words.size() || b >= 5 || b + 1 >= e.words.size()) return false;
  for (std::size_t k = 1; k < b; ++k) {
    const std::string& w = e.words[k];
    if (w.empty() || !cp1252::IsWordByte(static_cast<unsigned char>(w.back())) || IsAuxiliary(w) ||
        LowerIn(w, WORDS("not", "to")))
      return false;
  }
  const std::string& first = src.words[0];
  const bool plural_verb = EndsIn(first, "vatko") || EndsIn(first, "v\xE4tk\xF6") || EndsIn(first, "ivatko") ||
                           EndsIn(first, "iv\xE4tk\xF6");
  const std::string subject = Lower(e.words[b - 1]);
  const bool past = LowerIs(e.words[0], "did");
  std::string be;
  if (b == 2 && (IsPronoun(subject) || subject == "i"sv)) {
    be = BeFor(subject == "i"sv ? "I" : subject, past);
  } else {
    be = plural_verb ? (past ? "were" : "are") : (past ? "was" : "is");
  }
  e.words[0] = CapitalFirst(be);
  e.words.erase(e.words.begin() + static_cast<long>(b));
  return true;
}

// ---- BC: studying to be, qualifying as, becoming ----
// "Veljeni opiskelee insinööriksi." gives "My brother is studying to be an
// engineer." (the chain wrote "studies for the engineer"), "Hän valmistui
// opettajaksi." "He graduated as a teacher.", "Hän haluaa tulla lääkäriksi."
// "He wants to become a doctor." (was "come for the doctor"): a person's
// calling in the translative after these verbs is what one is to be.
struct BecomingVerb {
  std::string_view finnish;
  std::string_view stem;         // every form of the verb begins so ("" for "tulla")
  std::string_view present;      // and its present so
  std::string_view preposition;  // before "a" and the calling
};
constexpr BecomingVerb kBecomingVerbs[] = {
    {"opiskella", "opiskel", "opiskele", "to be"},
    {"valmistua", "valmistu", "valmistu", "as"},
    {"kouluttautua", "kouluttautu", "kouluttautu", "as"},
    {"tulla", "", "", ""},
};
bool StudyToBe(const Source& src, English& e) {
  const BecomingVerb* row = nullptr;
  bool present = false;
  bool plural_calling = false;
  for (std::size_t i = 0; i + 1 < src.words.size() && row == nullptr; ++i) {
    const verb_forms::Reading* reading = src.ReadingAt(i);
    const std::string& w = src.words[i];
    for (const BecomingVerb& r : kBecomingVerbs) {
      const bool by_stem = !r.stem.empty() && w.starts_with(r.stem);
      if (!(reading != nullptr && reading->headword == r.finnish) && w != r.finnish && !by_stem) continue;
      // The calling follows in the translative, at most a word of time
      // between: "opiskelee lääkäriksi", "valmistui viime keväänä
      // opettajaksi" (not a language: "opiskelee suomeksi", "in Finnish").
      std::size_t c = i + 1;
      while (c < src.words.size() && c < i + 4 && src.marks[c - 1].empty() && !EndsIn(src.words[c], "ksi")) ++c;
      if (c >= src.words.size() || c >= i + 4 || !src.marks[c - 1].empty()) continue;
      const std::string& next = src.words[c];
      if (next.size() < 6 ||
          In(next, WORDS("siksi", "miksi", "suomeksi", "ruotsiksi", "englanniksi", "saksaksi", "ranskaksi"))) {
        continue;
      }
      row = &r;
      plural_calling = next.size() > 5 && std::string_view("aeiouy\xE4\xF6j").find(next[next.size() - 5]) != std::string_view::npos &&
                       next[next.size() - 4] == 'i';
      present = by_stem ? w.starts_with(r.present) && w != r.finnish && !w.starts_with(std::string(r.stem) + "ema")
                        : reading != nullptr && (reading->kind == verb_forms::Kind::kPresentThird ||
                                                 reading->kind == verb_forms::Kind::kPresentPerson ||
                                                 reading->kind == verb_forms::Kind::kPresentPlural);
      // (Only opiskella's present is said as under way; "valmistuu" is
      // "graduates".)
      present = present && r.preposition == std::string_view("to be");
    }
  }
  if (row == nullptr) return false;
  for (const std::string& w : src.words) {
    if (HabitWord(w)) present = false;
  }
  Words words = OneWordEach(e.words);
  for (std::size_t j = 1; j + 2 < words.size(); ++j) {
    if (!LowerIs(words[j], "for") || !LowerIn(words[j + 1], WORDS("the", "a", "an"))) continue;
    bool past = false;
    const std::string verb = Lower(words[j - 1]);
    const std::string base = BaseOf(verb, past);
    const bool come = row->preposition.empty();
    const bool studies = In(base, WORDS("study", "train")) || verb.starts_with("graduat") || verb.starts_with("qualif") ||
                         verb.starts_with("educat");
    if (come ? base != "come"sv : !studies) continue;
    const std::string& calling = words[j + 2];
    if (calling.empty() || !cp1252::IsWordByte(static_cast<unsigned char>(calling[0]))) return false;
    Words out(words.begin(), words.begin() + static_cast<long>(j) - 1);
    if (come) {
      out.push_back(verb == "came"sv ? "became" : verb == "comes"sv ? "becomes" : "become");
    } else if (present && base == "study"sv && j >= 2 && verb != "to"sv && verb != base + "ing") {
      // Studying is under way for years: "is studying".
      const std::string& subject = words[j - 2];
      if (LowerIn(subject, WORDS("to", "not", "will", "can", "must", "should", "would", "could", "do", "does"))) {
        out.push_back(words[j - 1]);
      } else {
        out.push_back(BeFor(LowerIn(subject, WORDS("i", "you", "we", "they")) ? subject : std::string("he"), false));
        out.emplace_back("studying");
      }
    } else {
      out.push_back(words[j - 1]);
    }
    if (!row->preposition.empty()) {
      const std::string prep(row->preposition);
      const std::size_t blank = prep.find(' ');
      out.push_back(prep.substr(0, blank));
      if (blank != std::string::npos) out.push_back(prep.substr(blank + 1));
    }
    // (Callings in the plural take none: "opiskelemme lääkäreiksi" -- "to
    // be doctors".)
    if (!EndsIn(calling, "s") || !plural_calling) {
      const char first = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(calling[0])));
      out.emplace_back(std::string_view("aeiou").find(first) != std::string_view::npos ? "an" : "a");
    }
    out.insert(out.end(), words.begin() + static_cast<long>(j) + 2, words.end());
    e.words = std::move(out);
    return true;
  }
  return false;
}

// ---- NK: a negation stays in its clause ----
// NK1: "Jos en ole kotona, soita minulle." gives "If I am not at home, call
//      me." (the chain wrote "If I am at home, does not call me": the verb
//      of the clause after the comma took the first clause's "not").
//      Where the source denies only the first clause, whose English "be"
//      lost its "not", and the English of the second clause opens with a
//      denial, the "not" goes back after "be".
bool NegationKeptInItsClause(const Source& src, English& e) {
  const std::size_t comma = CommaOfTwoClauses(src);
  if (comma == src.words.size()) return false;
  bool first_denied = false;
  for (std::size_t i = 0; i <= comma; ++i) first_denied = first_denied || NegationVerb(src.words[i]);
  if (!first_denied) return false;
  for (std::size_t i = comma + 1; i < src.words.size(); ++i) {
    if (NegationVerb(src.words[i])) return false;
  }
  std::size_t ec = 0;
  while (ec < e.words.size() && !(e.words[ec].size() > 1 && e.words[ec].back() == ',')) ++ec;
  if (ec + 3 >= e.words.size()) return false;
  std::size_t be = e.words.size();
  for (std::size_t j = 0; j <= ec; ++j) {
    std::string w = Lower(e.words[j]);
    if (w.back() == ',') w.pop_back();
    if (In(w, WORDS("not", "never", "no", "nobody", "nothing")) || EndsIn(w, "n't")) return false;
    if (be == e.words.size() && IsBe(w) && j < ec) be = j;
  }
  if (be == e.words.size()) return false;
  // The second clause: an optional subject, then "do"/"does"/"did" "not".
  std::size_t d = ec + 1;
  while (d < ec + 4 && d + 3 < e.words.size() && !IsDoWord(e.words[d])) ++d;
  if (!IsDoWord(e.words[d]) || !LowerIs(e.words[d + 1], "not") || d + 2 >= e.words.size()) return false;
  std::string verb;
  std::string mark;
  if (!PlainVerbOf(e.words[d + 2], verb, mark) || IsModal(verb) || IsAuxiliary(verb)) return false;
  const bool subject = d > ec + 1;
  std::string form = verb;
  if (subject) {
    if (PlainlyPastClause(src, comma + 1, src.words.size())) {
      form = PastOf(verb);
    } else if (LowerIs(e.words[d], "does")) {
      form = SFormOf(verb);
    }
  }
  e.words[d + 2] = form + mark;
  e.words.erase(e.words.begin() + static_cast<long>(d), e.words.begin() + static_cast<long>(d) + 2);
  e.words.insert(e.words.begin() + static_cast<long>(be) + 1, "not");
  return true;
}

// ---- Q: "itse" ----
// "Hän korjasi auton itse." gives "He fixed the car himself" (the chain
// wrote "self"), "Tein sen itse." "I did it myself" (was "I did the self":
// the "sen" before it read as an article), "Itse tein sen." "I did it
// myself", "Minä itse en tiedä." "I myself do not know": the English
// reflexive of the clause's subject.
constexpr std::string_view kReflexives[][2] = {
    {"i", "myself"}, {"you", "yourself"}, {"he", "himself"}, {"she", "herself"}, {"it", "itself"},
    {"we", "ourselves"}, {"they", "themselves"},
};
// A word in small letters without the marks after it ("self," -- "self").
std::string BareLower(const std::string& w) {
  std::string b = Lower(w);
  while (!b.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(b.back()))) b.pop_back();
  return b;
}
// The chain's "self" for "itse" and its forms: its English word, or the
// word count where there is none.
std::size_t SelfAt(const English& e) {
  for (std::size_t i = 0; i < e.words.size(); ++i) {
    if (BareLower(e.words[i]) == "self"sv) return i;
  }
  return e.words.size();
}

// The English reflexive of the subject of a clause that holds "itse" (or
// one of its forms) at source word `k` and the chain's "self" at English
// word `at`; "" where the subject is not found.
std::string ReflexiveOfSubject(const Source& src, const English& e, std::size_t k, std::size_t at) {
  // The subject: a pronoun right before "itse" ("se itse": "it itself"),
  // the clause's first pronoun, or the person of its finite verb.
  std::string subject;
  constexpr std::string_view kFinnishPronouns[][2] = {
      {"min\xE4", "i"}, {"sin\xE4", "you"}, {"h\xE4n", "he"}, {"se", "it"}, {"me", "we"}, {"he", "they"},
  };
  for (const auto& row : kFinnishPronouns) {
    if (k > 0 && src.words[k - 1] == row[0] && src.marks[k - 1].empty()) subject = row[1];
  }
  for (std::size_t i = 0; i < e.words.size() && subject.empty(); ++i) {
    const std::string w = BareLower(e.words[i]);
    if (i != at && In(w, WORDS("i", "you", "he", "she", "we", "they"))) subject = w;
  }
  for (std::size_t i = 0; i < src.words.size() && subject.empty(); ++i) {
    if (verb_forms::IsFinite(src.words[i])) subject = Lower(VerbPerson(src.words[i]));
  }
  // (A noun subject: the owner's word the clause gave its thing says whose:
  // "Veli korjasi py\xF6r\xE4ns\xE4 itse." "My brother fixed his bike
  // himself".)
  for (std::size_t i = 0; i < e.words.size() && subject.empty(); ++i) {
    const std::string w = BareLower(e.words[i]);
    if (w == "his"sv) subject = "he";
    if (w == "her"sv) subject = "she";
    if (w == "their"sv) subject = "they";
  }
  // (A noun subject names a person: "Mies korjasi auton itse." "The man
  // fixed the car himself" (was "self"), "\xC4iti leipoi kakun itse." "...
  // herself", "Lapset tekiv\xE4t sen itse." "... themselves".)
  for (std::size_t i = 0; i < at && subject.empty(); ++i) {
    const std::string w = BareLower(e.words[i]);
    if (FemaleNoun(w) || WomansName(e.words[i])) {
      subject = "she";
    } else if (PersonNoun(w) || MaleNoun(w) || PersonsName(e.words[i])) {
      subject = In(w, WORDS("men", "women", "boys", "girls", "people", "children", "kids", "sons", "daughters", "brothers",
                       "sisters", "parents", "friends", "teachers", "students", "pupils", "doctors", "neighbours",
                       "grandparents", "ladies", "customers", "colleagues", "guests", "players"))
                    ? "they"
                    : "he";
    }
  }
  // (An order to more than one: "Tehk\xE4\xE4 se itse." "Do it yourselves.")
  const bool order_to_many = EndsIn(src.words[0], "kaa") || EndsIn(src.words[0], "k\xE4\xE4");
  if (subject.empty() && order_to_many) subject = "you";
  std::string reflexive;
  for (const auto& row : kReflexives) {
    if (subject == row[0]) reflexive = row[1];
  }
  if (reflexive.empty()) return "";
  bool plural_you = false;
  for (const std::string& w : src.words) plural_you = plural_you || w == "te"sv || (w.size() > 4 && EndsIn(w, "tte"));
  plural_you = plural_you || order_to_many;
  if (subject == "you"sv && plural_you) reflexive = "yourselves";
  return reflexive;
}

bool ItseAsReflexive(const Source& src, English& e) {
  std::size_t k = src.words.size();
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    if (src.words[i] == "itse"sv) k = i;
  }
  if (k == src.words.size()) return false;
  const std::size_t at = SelfAt(e);
  if (at == e.words.size()) return false;
  const std::string reflexive = ReflexiveOfSubject(src, e, k, at);
  if (reflexive.empty()) return false;
  std::string mark = e.words[at].substr(BareLower(e.words[at]).size());
  if (at == 0) {
    // "Itse tein sen.": the reflexive goes last.
    if (e.words.size() < 3) return false;
    e.words.erase(e.words.begin());
    e.words[0][0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(e.words[0][0])));
    e.words.push_back(reflexive);
    return true;
  }
  e.words[at] = reflexive + mark;
  if (LowerIn(e.words[at - 1], WORDS("the", "a", "an"))) {
    if (k > 0 && In(src.words[k - 1], WORDS("sen", "sit\xE4", "se"))) {
      e.words[at - 1] = "it";
    } else {
      // ("Puhuin itse h\xE4nen kanssaan." was "I spoke a myself".)
      e.words.erase(e.words.begin() + static_cast<long>(at) - 1);
    }
  }
  return true;
}

// Qb: a word of how much after a verb of liking goes after what is liked:
//     "Pidän enemmän teestä kuin kahvista." gives "I like tea more than
//     coffee" (the chain wrote "like more tea than coffee"), "Pidätkö
//     enemmän kahvista vai teestä?" "Do you like coffee or tea more?", "Pidän
//     kovasti kissoista." "I like cats a lot" (was "like hard cats").
bool DegreeAfterLiked(const Source& src, English& e) {
  bool degree_word = false;
  for (const std::string& w : src.words) {
    degree_word = degree_word || w == "enemm\xE4n"sv || w == "v\xE4hemm\xE4n"sv || w == "kovasti"sv || w == "paljon"sv;
  }
  if (!degree_word || e.words.size() < 3) return false;
  for (std::size_t i = 0; i + 2 < e.words.size(); ++i) {
    if (!LowerIn(e.words[i], WORDS("like", "likes", "liked", "love", "loves", "loved")) &&
        !LowerIn(e.words[i], WORDS("enjoy", "enjoys", "enjoyed")))
      continue;
    static constexpr std::string_view kPhrases[][3] = {
        {"really", "a", "lot"}, {"a", "lot", ""}, {"very", "much", ""}, {"so", "much", ""},
        {"more", "", ""},       {"less", "", ""}, {"hard", "", ""}};
    std::size_t took = 0;
    Words phrase;
    for (const auto& row : kPhrases) {
      std::size_t n = 0;
      while (n < 3 && !row[n].empty()) ++n;
      if (i + 1 + n >= e.words.size()) continue;
      bool match = true;
      for (std::size_t k = 0; k < n && match; ++k) match = e.words[i + 1 + k] == row[k];
      if (!match) continue;
      took = n;
      for (std::size_t k = 0; k < n; ++k) phrase.emplace_back(row[k]);
      break;
    }
    if (took == 0) return false;
    // ("hard" is "kovasti" said of liking: "a lot".)
    if (phrase.size() == 1 && phrase[0] == "hard"sv) phrase = {"a", "lot"};
    bool really = false;
    if (phrase.size() == 3) {
      phrase.erase(phrase.begin());
      really = true;
    }
    // What is liked: up to "than", a mark or the clause's end; no verb.
    const std::size_t from = i + 1 + took;
    std::size_t to = from;
    while (to < e.words.size() && !LowerIs(e.words[to], "than") && !IsAuxiliary(e.words[to]) &&
           !LowerIn(e.words[to], WORDS("because", "but", "and", "when")) && !LowerIn(e.words[to], WORDS("if", "that", "so"))) {
      const std::string& w = e.words[to];
      ++to;
      if (!w.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) break;
    }
    if (to == from || to - from > 5) return false;
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(i) + 1);
    if (really) out.insert(out.end() - 1, "really");
    out.insert(out.end(), e.words.begin() + static_cast<long>(from), e.words.begin() + static_cast<long>(to));
    // (The mark on the last word liked moves to the phrase.)
    std::string mark;
    std::string& last = out.back();
    const std::size_t word_end = BareLower(last).size();
    if (word_end < last.size()) {
      mark = last.substr(word_end);
      last.resize(word_end);
    }
    out.insert(out.end(), phrase.begin(), phrase.end());
    out.back() += mark;
    out.insert(out.end(), e.words.begin() + static_cast<long>(to), e.words.end());
    e.words = std::move(out);
    return true;
  }
  return false;
}

// Qa: "itse" in a case with an owner's suffix is the reflexive of the
//     suffix's person: "Hän puhui itselleen." gives "He spoke to himself"
//     (the chain wrote "to self"), "Hän osti itselleen uuden puhelimen."
//     "He bought himself a new phone" (was "a self new phone"), "Tein
//     itselleni voileivän." "I made myself a sandwich".
bool ItseWithSuffix(const Source& src, English& e) {
  std::size_t k = src.words.size();
  std::string person;
  for (std::size_t i = 0; i < src.words.size() && k == src.words.size(); ++i) {
    const std::string& w = src.words[i];
    // ("itsekseen" is alone, "by himself": another word.)
    if (w.size() < 6 || w.rfind("itse", 0) != 0 || w.rfind("itsekse", 0) == 0) continue;
    const std::string rest = w.substr(4);
    for (std::string_view c : WORDS("", "lle", "\xE4", "st\xE4", "lt\xE4", "ss\xE4", "ll\xE4")) {
      if (rest.rfind(c, 0) != 0) continue;
      const std::string suffix = rest.substr(c.size());
      if (suffix == "ni"sv) person = "myself";
      if (suffix == "si"sv) person = "yourself";
      if (suffix == "mme"sv) person = "ourselves";
      if (suffix == "nne"sv) person = "yourselves";
      if ((c.empty() && suffix == "ns\xE4"sv) || (!c.empty() && (suffix == "en"sv || suffix == "\xE4n"sv || suffix == "ns\xE4"sv)))
        person = "3";
      if (!person.empty()) {
        k = i;
        break;
      }
    }
  }
  if (k == src.words.size()) return false;
  std::size_t at = SelfAt(e);
  if (at == e.words.size()) return false;
  const std::string reflexive = person == "3"sv ? ReflexiveOfSubject(src, e, k, at) : person;
  if (reflexive.empty()) return false;
  const std::string mark = e.words[at].substr(BareLower(e.words[at]).size());
  e.words[at] = reflexive + mark;
  if (at > 0 && LowerIn(e.words[at - 1], WORDS("my", "your", "his", "her", "its", "our", "their"))) {
    e.words.erase(e.words.begin() + static_cast<long>(at) - 1);
    --at;
  }
  // A thing got or made for oneself: the reflexive right after the verb,
  // before the thing and its article.
  const auto getting = [](const std::string& w) {
    return LowerIn(w, WORDS("bought", "buy", "buys", "made", "make", "makes", "took", "take", "takes", "got", "get", "gets",
                       "ordered", "order", "poured", "pour", "cooked", "cook", "baked", "bake", "built", "build",
                       "found", "find", "booked", "book"));
  };
  if (src.words[k].rfind("itselle", 0) == 0) {
    if (at > 1 && LowerIn(e.words[at - 1], WORDS("to", "for")) && getting(e.words[at - 2])) {
      e.words.erase(e.words.begin() + static_cast<long>(at) - 1);
      --at;
    }
    if (at > 0 && getting(e.words[at - 1]) && mark.empty()) ArticleBeforeThing(e.words, at + 1);
  }
  // An article the chain put before "self" is the thing's after it, or
  // none where no thing follows ("looked the self from the mirror").
  if (at > 0 && LowerIn(e.words[at - 1], WORDS("a", "an", "the"))) {
    const bool thing = mark.empty() && at + 1 < e.words.size() &&
                       !LowerIn(BareLower(e.words[at + 1]), WORDS("from", "in", "into", "at", "on", "to", "with", "for", "of", "by",
                                                        "about", "and", "but", "or", "too", "again", "very"));
    if (thing) {
      std::swap(e.words[at - 1], e.words[at]);
    } else {
      e.words.erase(e.words.begin() + static_cast<long>(at) - 1);
    }
  }
  return true;
}

// ---- Q1: "minua kaksi vuotta vanhempi" ----
// "Siskoni on minua kaksi vuotta vanhempi." gives "My sister is two years
// older than me." (the chain wrote "is me two years older"): the one
// compared with, in the partitive, goes after the comparative with "than"
// when a measure stands between them.
bool ThanAcrossMeasure(const Source& src, English& e) {
  constexpr std::string_view kCompared[][2] = {
      {"minua", "me"}, {"sinua", "you"}, {"h\xE4nt\xE4", "him"}, {"meit\xE4", "us"}, {"teit\xE4", "you"}, {"heit\xE4", "them"},
  };
  std::size_t at = src.words.size();
  std::string_view pronoun;
  for (std::size_t i = 1; i + 2 < src.words.size() && at == src.words.size(); ++i) {
    for (const auto& row : kCompared) {
      if (src.words[i] == row[0] && src.Is(i - 1, WORDS("on", "oli", "ovat", "olivat", "olen", "olet"))) {
        at = i;
        pronoun = row[1];
      }
    }
  }
  if (at == src.words.size()) return false;
  // The comparative within three words after it: "kaksi vuotta vanhempi".
  std::size_t comparative = 0;
  // (No mark between: "Hän on minua vanhempi, mutta pienempi." is another
  // clause.)
  for (std::size_t i = at + 1; i <= at + 4 && i < src.words.size() && src.marks[i - 1].empty(); ++i) {
    if (EndsIn(src.words[i], "mpi")) {
      if (i >= at + 2) comparative = i;
      break;
    }
  }
  if (comparative == 0) return false;
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    if (!IsBe(e.words[j - 1]) || Lower(e.words[j]) != pronoun) continue;
    // The comparative: a word in -er or "more" and its word, within three words.
    for (std::size_t c = j + 2; c <= j + 4 && c < e.words.size(); ++c) {
      std::string w = Lower(e.words[c]);
      std::string mark;
      while (!w.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) {
        mark.insert(mark.begin(), w.back());
        w.pop_back();
      }
      if (w.size() < 4 || !EndsIn(w, "er")) continue;
      std::string word = e.words[c].substr(0, e.words[c].size() - mark.size());
      e.words[c] = word;
      e.words.insert(e.words.begin() + static_cast<long>(c) + 1, {"than", std::string(pronoun) + mark});
      e.words.erase(e.words.begin() + static_cast<long>(j));
      return true;
    }
  }
  return false;
}

// TY2: "Kiitos, että autoit minua." gives "Thank you for helping me" (was
//      "Thank you that you helped me"), "Kiitos, että olit täällä." "Thank
//      you for being here": what one thanks "you" for after "että" is said
//      with "for" and the -ing form.
bool ThanksForDoing(const Source& src, English& e) {
  if (src.words.size() < 3 || src.words[0] != "kiitos"sv || src.marks[0] != ","sv || src.words[1] != "ett\xE4"sv) return false;
  if (e.words.size() < 5 || !LowerIs(e.words[0], "thank") || e.words[1] != "you"sv || e.words[2] != "that"sv ||
      e.words[3] != "you"sv) {
    return false;
  }
  std::string verb;
  std::string mark;
  if (!PlainVerbOf(e.words[4], verb, mark) || IsModal(verb) || (IsAuxiliary(verb) && !IsBe(verb)) || verb == "not"sv)
    return false;
  bool past = false;
  const std::string ing = IsBe(verb) ? std::string("being") : IngOf(BaseOf(verb, past));
  if (ing.empty()) return false;
  e.words[2] = "for";
  e.words[3] = ing + mark;
  e.words.erase(e.words.begin() + 4);
  return true;
}

// WM: "Huomenna voi sataa." gives "Tomorrow it may rain" (was "Tomorrow can
//     it will rain"): "voi" before the weather's verb is what may happen,
//     no "can".
bool WeatherThatMayCome(const Source& src, English& e) {
  bool may = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    may = may || (src.words[i] == "voi"sv && src.marks[i].empty() && src.Is(i + 1, WORDS("sataa", "tuulla", "ukkostaa")));
  }
  if (!may) return false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "can") || e.words[j + 1] != "it"sv) continue;
    // The weather's own verb after "it": "is raining", "will rain", "rains".
    std::size_t v = j + 2;
    if (In(e.words[v], WORDS("is", "will")) && v + 1 < e.words.size()) ++v;
    std::string verb = e.words[v];
    std::string mark;
    if (!verb.empty() && verb.back() == ',') {
      mark = ",";
      verb.pop_back();
    }
    std::string base;
    for (std::string_view w : WORDS("rain", "snow", "thunder", "blow")) {
      if (verb == w || verb == std::string(w) + "s" || verb == IngOf(std::string(w))) base = w;
    }
    if (base.empty()) return false;
    const bool capital = e.words[j][0] == 'C';
    e.words.erase(e.words.begin() + static_cast<long>(j), e.words.begin() + static_cast<long>(v) + 1);
    e.words.insert(e.words.begin() + static_cast<long>(j), {capital ? "It" : "it", "may", base + mark});
    return true;
  }
  return false;
}

// TI2: "Onko sinulla aikaa auttaa minua?" gives "Do you have time to help
//      me?" (was "time helps me"): a verb's base form after "aikaa" is
//      what there is time for, "to" and the verb.
bool TimeToForAikaa(const Source& src, English& e) {
  bool time = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    time = time || (src.words[i] == "aikaa"sv && src.marks[i].empty() &&
                    lexicon::FormHasClass(src.words[i + 1], '3'));
  }
  if (!time) return false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (e.words[j] != "time"sv) continue;
    std::string verb = e.words[j + 1];
    if (verb == "to"sv) return false;
    std::string mark;
    if (!verb.empty() && (verb.back() == ',' || verb.back() == '?')) {
      mark = verb.back();
      verb.pop_back();
    }
    for (char c : verb) {
      if (c < 'a' || c > 'z') return false;
    }
    if (verb.empty() || IsAuxiliary(verb) || IsModal(verb) || IsPronoun(verb)) return false;
    bool past = false;
    e.words[j + 1] = BaseOf(verb, past) + mark;
    e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "to");
    return true;
  }
  return false;
}

// IN1: a noun that asks for an infinitive after it takes "to": "H\xE4nell\xE4
//      ei ollut rohkeutta kysy\xE4." gives "He did not have the courage to
//      ask" (the chain wrote "have courage asks"), "Lapsilla on lupa menn\xE4
//      ulos." "The children have permission to go out" (was "have a permit
//      go out"), "Nyt on hyv\xE4 aika l\xE4hte\xE4." "Now is a good time to leave",
//      "Onko sinulla aikaa auttaa minua?" "Do you have time to help me?"
//      (was "time will help me").
struct NounBeforeInfinitive {
  std::initializer_list<std::string_view> finnish;
  std::initializer_list<std::string_view> english;  // as the chain wrote it
  std::string_view said;                            // as it is said before "to"
};
bool ToAfterItsNoun(const Source& src, English& e) {
  static const NounBeforeInfinitive kNouns[] = {
      {{"aikaa", "aika", "ajan"}, {"time"}, "time"},
      {{"lupa", "luvan", "lupaa"}, {"permission", "permit", "licence", "license"}, "permission"},
      {{"rohkeutta", "rohkeus", "rohkeuden"}, {"courage", "bravery"}, "courage"},
      {{"tilaa"}, {"room", "space"}, ""},
      {{"mahdollisuus", "mahdollisuuden", "mahdollisuutta"}, {"chance", "opportunity", "possibility"}, ""},
      {{"oikeus", "oikeuden", "oikeutta"}, {"right"}, "right"},
      {{"syyt\xE4"}, {"reason"}, "reason"},
  };
  const NounBeforeInfinitive* noun = nullptr;
  bool ablative = false;
  for (std::size_t i = 0; i < src.words.size(); ++i) {
    ablative = ablative || EndsIn(src.words[i], "lta") || EndsIn(src.words[i], "lt\xE4");
    if (noun != nullptr || i + 1 >= src.words.size() || !src.marks[i].empty()) continue;
    const std::string& next = src.words[i + 1];
    if (!(EndsIn(next, "a") || EndsIn(next, "\xE4")) || !lexicon::FormHasClass(next, '3') || lexicon::FormHasClass(next, '1')) {
      continue;
    }
    for (const NounBeforeInfinitive& row : kNouns) {
      if (In(src.words[i], row.finnish)) noun = &row;
    }
  }
  if (noun == nullptr) return false;
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    if (!In(Lower(e.words[j]), noun->english)) continue;
    std::size_t k = j + 1;
    // ("luvan opettajalta": "permission from the teacher to go")
    if (ablative && LowerIs(e.words[k], "from")) {
      ++k;
      if (k < e.words.size() && LowerIn(e.words[k], WORDS("the", "a", "an", "my", "your", "his", "her", "our", "their"))) ++k;
      ++k;
    }
    if (k >= e.words.size()) return false;
    if (LowerIn(e.words[k], WORDS("will", "would", "shall")) && k + 1 < e.words.size()) e.words.erase(e.words.begin() + static_cast<long>(k));
    std::string verb;
    std::string mark;
    if (!PlainVerbOf(e.words[k], verb, mark) || IsAuxiliary(verb) || IsPronoun(verb) ||
        In(verb, WORDS("to", "a", "an", "the", "for", "of", "in", "on", "at", "with", "from", "and", "or", "but", "enough",
                       "now", "today", "tomorrow", "yesterday", "tonight", "then", "here", "there", "me", "him", "us", "them",
                       "my", "your", "his", "her", "our", "their", "this", "that", "these", "those", "left", "enough", "any"))) {
      return false;
    }
    bool past = false;
    e.words[k] = BaseOf(verb, past) + mark;
    e.words.insert(e.words.begin() + static_cast<long>(k), "to");
    if (!noun->said.empty()) {
      const bool capital = BeginsWithCapital(Text(e.words[j])).is_true();
      e.words[j] = capital ? CapitalFirst(std::string(noun->said)) : std::string(noun->said);
    }
    // "a permit": permission is no thing counted.
    if (noun->said == "permission"sv && LowerIn(e.words[j - 1], WORDS("a", "an"))) {
      e.words.erase(e.words.begin() + static_cast<long>(j) - 1);
      --j;
    }
    // "have the courage to", "a good time to".
    if (j >= 1 && noun->said == "courage"sv && LowerIn(e.words[j - 1], WORDS("have", "has", "had"))) {
      e.words.insert(e.words.begin() + static_cast<long>(j), "the");
    } else if (j >= 2 && noun->said == "time"sv && LowerIn(e.words[j - 1], WORDS("good", "bad", "nice", "great")) &&
               !LowerIn(e.words[j - 2], WORDS("a", "the", "my", "your", "his", "her", "our", "their", "this", "that", "no", "every"))) {
      e.words.insert(e.words.begin() + static_cast<long>(j) - 1, "a");
    }
    return true;
  }
  return false;
}

// KE2: "Soitin, eikä kukaan vastannut." gives "I called, and nobody
//      answered" (was "not anyone answered"): "eikä kukaan" is "and nobody".
// QD: a question word before the noun it asks about, and a verb of a
//     person: "Minkä kirjan ostit?" gives "Which book did you buy?" (the
//     chain wrote "Which book you bought?"), "Mitä kirjaa luet?" "What book
//     do you read?" (was "What the book you read?"), "Millaisen auton
//     ostit?" "What kind of car did you buy?".
//     QD1: so with the subject's pronoun before the verb: "Mitä kieltä he
//     puhuvat?" gives "What language do they speak?".
bool QuestionWordBeforeItsNoun(const Source& src, English& e) {
  // (The subject's pronoun may stand before the verb.)
  const std::size_t n = src.words.size();
  const bool subject_pronoun = (n == 4 || n == 5) && src.marks[2].empty() &&
                               src.Is(2, WORDS("min\xE4", "sin\xE4", "h\xE4n", "me", "te", "he"));
  const std::size_t v = subject_pronoun ? 3 : 2;
  // (A word of time or place may close it: "Minkä elokuvan näit eilen?")
  const bool closing_word = n == v + 2 && !TimeOrPlace(src.words[v + 1]).empty() && src.marks[v].empty();
  if (src.end != "?"sv || (n != v + 1 && !closing_word) || !src.marks[0].empty() || !src.marks[1].empty())
    return false;
  // (The closing word's English may be two words: "at home".)
  std::size_t closing_words = 0;
  if (closing_word) {
    const std::string closing = TimeOrPlace(src.words[v + 1]);
    closing_words = 1 + static_cast<std::size_t>(std::count(closing.begin(), closing.end(), ' '));
  }
  if (!src.Is(0, WORDS("mink\xE4", "mit\xE4", "millaisen", "millaista", "kumman", "kumpaa"))) return false;
  std::string person = VerbPerson(src.words[v]);
  if (subject_pronoun && src.Is(2, WORDS("h\xE4n"))) person = "he";
  if (person.empty() || verb_forms::IsFinite(src.words[1]) || src.words[v].starts_with("ol") ||
      src.Is(1, WORDS("min\xE4", "sin\xE4", "h\xE4n", "me", "te", "he", "se", "ne", "t\xE4m\xE4", "tuo"))) {
    return false;
  }
  if (e.words.size() < 4 || !LowerIn(e.words[0], WORDS("which", "what"))) return false;
  std::size_t p = 1;
  while (p < e.words.size() && !IsPronoun(e.words[p])) ++p;
  if (p < 2 || p > 4 || p + 1 >= e.words.size()) return false;
  if (e.words[p] != person && !(person == "he"sv && e.words[p] == "she"sv)) return false;
  // QD2: the chain's "is" of a doing of the moment goes after the noun:
  //      "Mitä kieltä hän opiskelee?" gives "What language is he studying?"
  //      (was "What is language he studying?").
  if (p == 3 && LowerIn(e.words[1], WORDS("is", "are")) && e.words[p + 1].size() > 4 &&
      (e.words[p + 1].ends_with("ing") || e.words[p + 1].ends_with("ing?")) && p + 2 + closing_words == e.words.size()) {
    std::string be = Lower(e.words[1]);
    e.words.erase(e.words.begin() + 1);
    e.words.insert(e.words.begin() + 2, be);
    return true;
  }
  for (std::size_t i = 1; i < p; ++i) {
    if (IsAuxiliary(e.words[i])) return false;
  }
  std::string verb = e.words[p + 1];
  std::string mark;
  if (!verb.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(verb.back()))) {
    mark = verb.substr(verb.size() - 1);
    verb.pop_back();
  }
  if (verb.empty() || verb != Lower(verb) || IsAuxiliary(verb) || p + 2 + closing_words != e.words.size())
    return false;
  bool past = false;
  const std::string base = BaseOf(verb, past);
  const verb_forms::Reading* reading = src.ReadingAt(v);
  if (reading != nullptr) past = reading->kind == verb_forms::Kind::kPastPerson || reading->kind == verb_forms::Kind::kPastThird;
  const bool third = !(person == "I"sv || Plural(person));
  e.words[p + 1] = base + mark;
  e.words.insert(e.words.begin() + static_cast<long>(p), past ? "did" : (third ? "does" : "do"));
  if (LowerIs(e.words[1], "the")) e.words.erase(e.words.begin() + 1);
  return true;
}

// RE: "josta" before a verb that asks for the elative takes that verb's
//     preposition: "Tämä on kirja, josta puhuin eilen." gives "This is the
//     book about which I spoke yesterday." (the chain wrote "from which"),
//     "mies, josta kerroin" "the man about whom I told".
bool RelativeOfTheElative(const Source& src, English& e) {
  std::string preposition;
  for (std::size_t i = 1; i + 1 < src.words.size() && preposition.empty(); ++i) {
    if (!src.Is(i, WORDS("josta", "joista")) || src.marks[i - 1] != ","sv) continue;
    std::size_t v = i + 1;
    if (src.Is(v, WORDS("en", "et", "ei", "emme", "ette", "eiv\xE4t"))) return false;
    // The relative clause's verb: the next word, or the one after a subject
    // pronoun ("josta h\xE4n puhui").
    if (src.Is(v, WORDS("min\xE4", "sin\xE4", "h\xE4n", "me", "te", "he")) && v + 1 < src.words.size()) ++v;
    // (Or after one word of the subject: "josta kaikki puhuvat".)
    auto headword_at = [&](std::size_t at) -> std::string {
      if (at >= src.words.size()) return "";
      if (const verb_forms::Reading* reading = src.ReadingAt(at)) return reading->headword;
      if (const std::string* plural = verb_forms::VerbOfPresentPlural(src.words[at])) return *plural;
      return "";
    };
    std::string headword = headword_at(v);
    if (headword.empty() && src.marks[v].empty()) headword = headword_at(v + 1);
    if (headword.empty()) return false;
    const fixed::GovernmentRow* row = fixed::FindGovernment(headword, "ela");
    if (row == nullptr || row->preposition.bad() || row->preposition.str().empty() || row->preposition.str() == "from"sv) {
      return false;
    }
    preposition = row->preposition.str();
  }
  if (preposition.empty()) return false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (LowerIs(e.words[j], "from") && LowerIn(e.words[j + 1], WORDS("which", "whom"))) {
      e.words[j] = preposition;
      // (A person is "whom": "the man about whom I told you".)
      std::string noun = j > 0 ? Lower(e.words[j - 1]) : "";
      if (!noun.empty() && noun.back() == ',') noun.pop_back();
      if (In(noun, WORDS("man", "woman", "boy", "girl", "person", "friend", "teacher", "doctor", "neighbour", "neighbor",
                    "child", "people", "men", "women", "children", "friends"))) {
        e.words[j + 1] = "whom";
      }
      return true;
    }
  }
  return false;
}

// BY: a deadline, the illative and "mennessä": "Tarvitsen raportin
//     perjantaihin mennessä." gives "I need the report by Friday." (the
//     chain wrote "to Friday by").
bool ByDeadline(const Source& src, English& e) {
  bool deadline = false;
  for (std::size_t i = 1; i < src.words.size(); ++i) deadline = deadline || (src.words[i] == "menness\xE4"sv && src.marks[i - 1].empty());
  if (!deadline || e.words.size() < 3) return false;
  for (std::size_t k = 2; k < e.words.size(); ++k) {
    std::string word = e.words[k];
    std::string mark;
    if (!word.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(word.back()))) {
      mark = word.substr(word.size() - 1);
      word.pop_back();
    }
    if (word != "by"sv) continue;
    // The "to" of the illative, one to three words before.
    std::size_t to = k;
    while (to > 0 && k - to < 4 && !LowerIs(e.words[to - 1], "to")) --to;
    if (to == 0 || k - to >= 4 || to == k) return false;
    --to;
    e.words[to] = "by";
    e.words.erase(e.words.begin() + static_cast<long>(k));
    e.words[k - 1] += mark;
    return true;
  }
  return false;
}

// TL: the side one turns to follows the verb: "Käänny seuraavasta
//     risteyksestä vasemmalle." gives "Turn left at the next crossing." (the
//     chain wrote "Turn at the next crossing left."), "... oikealle" "turn
//     right" (was "to right").
bool TurnLeftOrRight(const Source& src, English& e) {
  bool side = false;
  for (const std::string& w : src.words) side = side || w == "vasemmalle"sv || w == "oikealle"sv;
  if (!side || e.words.size() < 4) return false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("turn", "turns", "turned", "turning"))) continue;
    // The side: "left" or "right", with the chain's "to" or "to the" before it.
    for (std::size_t k = j + 2; k < e.words.size(); ++k) {
      std::string word = Lower(e.words[k]);
      std::string mark;
      if (!word.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(word.back()))) {
        mark = word.substr(word.size() - 1);
        word.pop_back();
      }
      if (word != "left"sv && word != "right"sv) {
        if (!mark.empty()) return false;
        continue;
      }
      std::size_t from = k;
      if (from > j + 1 && LowerIs(e.words[from - 1], "the")) --from;
      if (from > j + 1 && LowerIs(e.words[from - 1], "to")) --from;
      if (from == j + 1) return false;
      // (The mark the side carried goes to the word before it.)
      e.words[from - 1] += mark;
      e.words.erase(e.words.begin() + static_cast<long>(from), e.words.begin() + static_cast<long>(k) + 1);
      e.words.insert(e.words.begin() + static_cast<long>(j) + 1, word);
      return true;
    }
    return false;
  }
  return false;
}

bool AndNobody(const Source& src, English& e) {
  if (!src.HoldsPair("eik\xE4", "kukaan")) return false;
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "not") || !LowerIs(e.words[j + 1], "anyone")) continue;
    std::string verb;
    std::string mark;
    if (!PlainVerbOf(e.words[j + 2], verb, mark) || IsAuxiliary(verb) || IsModal(verb)) return false;
    // The past the participle says: "come" is "came".
    bool past = false;
    const std::string base = BaseOf(verb, past);
    e.words[j + 2] = (past || base == verb ? PastOf(base) : verb) + mark;
    const bool capital = e.words[j][0] == 'N';
    e.words[j] = capital ? "And" : "and";
    e.words[j + 1] = "nobody";
    return true;
  }
  return false;
}

// ---- Q2: "talo, jossa on puutarha" ----
// "Ostimme talon, jossa on iso puutarha." gives "We bought a house with a
// big garden" (the chain wrote "a house where is a big garden"): a place
// that has a thing in it, said of the noun before "jossa on" or "jossa
// oli", is the noun "with" the thing, where the thing ends the clause.
bool WithForWhereIs(const Source& src, English& e) {
  bool jossa = false;
  for (std::size_t i = 1; i + 2 < src.words.size(); ++i) {
    jossa = jossa || (src.words[i] == "jossa"sv && src.Is(i + 1, WORDS("on", "oli")) && src.marks[i - 1] == ","sv &&
                      src.marks[i].empty());
  }
  if (!jossa) return false;
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "where") || !LowerIn(e.words[j + 1], WORDS("is", "are", "was", "were"))) continue;
    // The thing: an article, a number or a word of amount, or a noun, and
    // the clause ends with it (the sentence's end or a comma).
    const std::string next = Lower(e.words[j + 2]);
    if (IsPronoun(e.words[j + 2]) || LowerIn(next, WORDS("not", "no", "it", "there", "cold", "warm", "hot", "quiet", "nice")))
      return false;
    // (Only where the thing ends the sentence: "Huoneessa, jossa on ikkuna,
    // on kylm\xE4." is another shape.)
    for (std::size_t k = j + 2; k < e.words.size(); ++k) {
      if (IsAuxiliary(e.words[k]) || LowerIn(e.words[k], WORDS("and", "but", "when", "if", "because"))) return false;
      if (!e.words[k].empty() && !cp1252::IsWordByte(static_cast<unsigned char>(e.words[k].back()))) return false;
    }
    e.words[j] = "with";
    e.words.erase(e.words.begin() + static_cast<long>(j) + 1);
    // (No comma before "with": "a house with a big garden".)
    if (!e.words[j - 1].empty() && e.words[j - 1].back() == ',') e.words[j - 1].pop_back();
    return true;
  }
  return false;
}

bool ThatClauseInThePast(const Source& src, English& e);

// T5: "jo" before a span of time in a perfect is "already" after the span:
//     "Olemme olleet t\xE4\xE4ll\xE4 jo kaksi viikkoa." gives "We have been here for
//     two weeks already." (was "here already for two weeks"), "Olen
//     odottanut jo tunnin." "I have waited for an hour already".
bool AlreadyAfterSpan(const Source& src, English& e) {
  if (!src.Holds("jo")) return false;
  for (std::size_t j = 2; j + 3 < e.words.size(); ++j) {
    if (e.words[j] != "already"sv || e.words[j + 1] != "for"sv) continue;
    // (T5a: so a span said about: "jo yli kaksikymment\xE4 vuotta" -- "for over
    // twenty years already", "jo puoli tuntia" -- "for half an hour".)
    std::size_t u = j + 2;
    while (u + 1 < e.words.size() && u < j + 5 && In(e.words[u], WORDS("over", "almost", "nearly", "about", "more", "than", "half"))) ++u;
    if (u + 1 < e.words.size() && In(e.words[u], WORDS("a", "an")) && e.words[u - 1] == "half"sv) {
      ++u;
    } else if (!NumberWord(e.words[u]) && !In(e.words[u], WORDS("a", "an", "one"))) {
      continue;
    } else {
      ++u;
    }
    if (u >= e.words.size()) continue;
    std::string unit = e.words[u];
    std::string mark;
    if (!unit.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(unit.back()))) {
      mark = unit.substr(unit.size() - 1);
      unit.pop_back();
    }
    if (!In(unit, WORDS("minute", "minutes", "hour", "hours", "day", "days", "week", "weeks", "month", "months", "year", "years"))) {
      continue;
    }
    bool perfect = false;
    for (std::size_t k = 0; k < j; ++k) perfect = perfect || LowerIn(e.words[k], WORDS("have", "has", "had"));
    if (!perfect) return false;
    e.words[u] = unit;
    e.words.erase(e.words.begin() + static_cast<long>(j));
    e.words.insert(e.words.begin() + static_cast<long>(u), "already" + mark);
    return true;
  }
  return false;
}

// K4: "heti, kun" is "as soon as": "Soita minulle heti, kun p\xE4\xE4set kotiin."
//     gives "Call me as soon as you get home." (was "immediately when").
bool AsSoonAs(const Source& src, English& e) {
  if (!src.HoldsPair("heti", "kun")) return false;
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("immediately", "immediately,")) || e.words[j + 1] != "when"sv) continue;
    e.words[j] = "as";
    e.words[j + 1] = "soon";
    e.words.insert(e.words.begin() + static_cast<long>(j) + 2, "as");
    return true;
  }
  return false;
}

// K3d: "kertoa" with no one told before "ett\xE4" is "say": "Miksi et
//      kertonut, ett\xE4 lento on peruttu?" gives "Why didn't you say that the
//      flight had been cancelled?" (was "tell that", which English says of
//      no one); "H\xE4n kertoi meille, ett\xE4 ..." keeps "told us that".
bool SayForTellWithoutReceiver(const Source& src, English& e) {
  if (!src.Holds("ett\xE4")) return false;
  static constexpr std::string_view kSay[][2] = {{"tell", "say"}, {"tells", "says"}, {"told", "said"}, {"telling", "saying"}};
  bool changed = false;
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    if (e.words[j + 1] != "that"sv) continue;
    // (A passive's "told" has the one told as its subject: "Minulle
    // kerrottiin, ett\xE4 ..." "I was told that".)
    if (LowerIn(e.words[j - 1], WORDS("was", "were", "is", "are", "am", "be", "been", "being", "get", "got"))) continue;
    std::string w = e.words[j];
    const bool comma = !w.empty() && w.back() == ',';
    if (comma) w.pop_back();
    for (const auto& row : kSay) {
      if (w != row[0]) continue;
      e.words[j] = std::string(row[1]) + (comma ? "," : "");
      changed = true;
    }
  }
  return changed;
}

// K3c: a clause after a comma and "ett\xE4", "koska", "kun", "vaikka", "jos" or
//      "kunnes" that opens with a verb of the third person has the subject
//      "h\xE4n" or "he" of the sentence: "H\xE4n sanoi, ett\xE4 oli jo sy\xF6nyt."
//      gives "He said that he had already eaten." (was "that had"), "H\xE4n
//      ei tullut, koska oli sairas." "... because he was ill" (was "it was
//      ill"). Weather and the time of day keep "it" ("..., ett\xE4 sataa.",
//      "..., ett\xE4 on kylm\xE4."), as does "olla" before anything but a state
//      of a person.
constexpr std::string_view kSubordinators[][2] = {
    {"ett\xE4", "that"}, {"koska", "because"}, {"kun", "when"}, {"vaikka", "although"}, {"jos", "if"}, {"kunnes", "until"},
};
// A verb of the third person, of one or of many.
bool ThirdPersonVerb(const Source& src, std::size_t i, bool plural) {
  const std::string& w = src.At(i);
  if (plural) {
    if (In(w, WORDS("ovat", "olivat", "eiv\xE4t", "olisivat"))) return true;
  } else if (In(w, WORDS("on", "oli", "ei", "olisi"))) {
    return true;
  }
  const verb_forms::Reading* reading = src.ReadingAt(i);
  if (reading == nullptr) return plural && verb_forms::VerbOfPresentPlural(w) != nullptr;
  const bool many = EndsIn(w, "vat") || EndsIn(w, "v\xE4t");
  switch (reading->kind) {
    case verb_forms::Kind::kPresentThird:
    case verb_forms::Kind::kPastThird:
      return !plural;
    case verb_forms::Kind::kPastPlural:
      return plural;
    case verb_forms::Kind::kConditionalThird:
      return plural == many;
    default:
      return false;
  }
}
// The words after "olla" tell a state of a person: a participle
// ("sy\xF6nyt", "v\xE4synyt"), an adjective of no weather before no
// infinitive ("sairas", not "helppo oppia"), or a state such as
// "my\xF6h\xE4ss\xE4", over a word of time or degree before it.
bool StateOfAPersonAt(const Source& src, std::size_t i) {
  if (src.Is(i, WORDS("jo", "viel\xE4", "nyt", "taas", "aina", "hyvin", "todella", "niin", "liian", "t\xE4n\xE4\xE4n", "eilen"))) ++i;
  const std::string& w = src.At(i);
  if (w.size() < 4 || WeatherWord(w)) return false;
  // (A participle before its object too: "oli hukannut avaimensa".)
  if (EndsIn(w, "nut") || EndsIn(w, "nyt") || EndsIn(w, "neet") || EndsIn(w, "llut") || EndsIn(w, "llyt") ||
      EndsIn(w, "ssut") || EndsIn(w, "ssyt")) {
    return true;
  }
  if (!src.marks[i].empty() || i + 1 == src.words.size()) {
    // (the clause ends with it)
  } else if (Infinitive(src.At(i + 1)) && !lexicon::FormHasClass(src.At(i + 1), '1')) {
    return false;
  }
  return In(w, WORDS("my\xF6h\xE4ss\xE4", "kotona", "oikeassa", "v\xE4\xE4r\xE4ss\xE4", "t\xF6iss\xE4", "valmis", "valmiita", "sairaana",
                "kiireinen")) ||
         (lexicon::FormHasClass(w, '5') && !lexicon::FormHasClass(w, '1'));
}
// K3t: so the subject a noun of a man, a woman or of people opening the
//      sentence names, before its verb: "Poika kertoi, ett\xE4 oli hukannut
//      avaimensa." gives "The boy said that he had lost his keys" (was
//      "that had lost"), "Is\xE4 lupasi, ett\xE4 tulee huomenna." "Father
//      promised that he would come tomorrow". A noun that names no sex
//      ("opettaja") is left as the chain wrote it.
bool PersonNoun(const std::string& w);
bool PersonsName(const std::string& w);
std::string PronounOfOpeningNoun(const Source& src, const English& e) {
  if (src.words.size() < 4 || !src.marks[0].empty()) return "";
  if (!verb_forms::IsFinite(src.words[1]) && (!EndsIn(src.words[1], "i") || lexicon::FormHasClass(src.words[1], '1'))) return "";
  std::size_t k = 0;
  if (LowerIn(e.words[0], WORDS("the", "my", "our", "your", "his", "her", "their"))) k = 1;
  const std::string& noun = e.words[k];
  if (k == 0 && noun == Lower(noun)) return "";
  // (The noun's verb follows it: a past or an auxiliary.)
  bool past = false;
  if (BaseOf(Lower(e.words[k + 1]), past).empty() || (!past && !IsAuxiliary(e.words[k + 1]))) return "";
  const std::string lower = Lower(noun);
  if (In(lower, WORDS("children", "people", "parents", "men", "women", "boys", "girls", "sons", "daughters", "brothers",
                      "sisters", "grandparents", "kids", "friends", "neighbours", "neighbors"))) {
    return "they";
  }
  if (FemaleNoun(lower)) return "she";
  if (MaleNoun(lower)) return "he";
  // A first name of one sex: "Pekka sanoi, ett\xE4 tulee." "Pekka said that
  // he would come".
  if (k == 0 && !FinnishFemaleNames.bad() && !FinnishMaleNames.bad()) {
    const bool woman = InList(Text(lower), FinnishFemaleNames).is_true();
    const bool man = InList(Text(lower), FinnishMaleNames).is_true();
    if (woman != man) return woman ? "she" : "he";
    return "";
  }
  // A thing is "it": "Kone piippasi, kunnes sammui." "The machine beeped
  // until it went out".
  if (k == 1 && LowerIs(e.words[0], "the") && noun == lower && !PersonNoun(noun) && !EndsIn(noun, "s")) return "it";
  return "";
}
// K3u: and so a verb outside the common ones, read by the English the
//      chain wrote for it, a past or a present with -s: "H\xE4n nauroi niin
//      paljon, ett\xE4 itki." gives "He laughed so much that he cried" (was
//      "that cried").
bool ThirdPersonByItsEnglish(const Source& src, std::size_t i, bool plural, const std::string& english) {
  const std::string& w = src.At(i);
  if (w.size() < 4 || src.ReadingAt(i) != nullptr || english.empty() || english != Lower(english) ||
      english.find(' ') != std::string::npos ||
      !cp1252::IsWordByte(static_cast<unsigned char>(english.back())) || IsAuxiliary(english) || EndsIn(english, "ing") ||
      In(english, WORDS("the", "a", "an", "there", "not", "to", "it", "this", "that")) || lexicon::FormHasClass(w, '1')) {
    return false;
  }
  bool past = false;
  const std::string base = BaseOf(english, past);
  // (The weather has its "it": "..., kun satoi." "when it rained".)
  if (base.empty() || base == english || In(base, WORDS("rain", "snow", "thunder", "freeze", "drizzle", "pour", "hail")))
    return false;
  if (plural) return past && (EndsIn(w, "ivat") || EndsIn(w, "iv\xE4t"));
  if (past) return EndsIn(w, "i");
  // The present: a long vowel last ("itkee", "nauraa") and the English -s.
  const char last = w.back();
  return EndsIn(english, "s") && w[w.size() - 2] == last && In(std::string(1, last), WORDS("a", "e", "i", "o", "u", "y", "\xE4", "\xF6"));
}
bool MainSubjectInLaterClause(const Source& src, English& e) {
  if (src.words.size() < 4 || e.words.size() < 4) return false;
  std::string subject = Lower(e.words[0]);
  if (!src.Is(0, WORDS("h\xE4n", "he"))) subject = PronounOfOpeningNoun(src, e);
  if (!In(subject, WORDS("he", "she", "they", "it"))) return false;
  const bool plural = subject == "they"sv;
  bool changed = false;
  std::size_t from = 1;
  for (std::size_t i = 2; i + 1 < src.words.size(); ++i) {
    if (src.marks[i - 1] != ","sv) continue;
    std::string_view english;
    for (const auto& row : kSubordinators) {
      if (src.words[i] == row[0]) english = row[1];
    }
    if (english.empty()) continue;
    const bool third = ThirdPersonVerb(src, i + 1, plural);
    if (!third && src.ReadingAt(i + 1) != nullptr) continue;
    const bool olla = In(src.words[i + 1], WORDS("on", "oli", "olisi", "ovat", "olivat", "olisivat"));
    if (olla && !StateOfAPersonAt(src, i + 2)) continue;
    std::size_t j = from;
    // (The clause may be its verb alone: "..., ett\xE4 itki.")
    while (j + 1 < e.words.size() && Lower(e.words[j]) != english) ++j;
    if (j + 1 >= e.words.size()) break;
    from = j + 1;
    std::string& next = e.words[j + 1];
    if (!third) {
      if (!ThirdPersonByItsEnglish(src, i + 1, plural, next)) continue;
      e.words.insert(e.words.begin() + static_cast<long>(j) + 1, subject);
      changed = true;
    } else if (next == "it"sv && olla && j + 2 < e.words.size() && IsAuxiliary(e.words[j + 2])) {
      next = subject;
      changed = true;
    } else if (IsAuxiliary(next)) {
      changed = GiveSubject(e, j + 1, subject) || changed;
    } else if (!olla && next == Lower(next) && cp1252::IsWordByte(static_cast<unsigned char>(next.back())) &&
               next.find(' ') == std::string::npos && !IsPronoun(next) && !In(next, WORDS("the", "a", "an", "there", "not", "to", "my", "your", "his", "her", "our", "their")) &&
               src.ReadingAt(i + 1) != nullptr) {
      e.words.insert(e.words.begin() + static_cast<long>(j) + 1, subject);
      changed = true;
    }
  }
  return changed;
}

// A personal pronoun with "-kin" opening a sentence of one clause: "Min\xE4kin
// olen v\xE4synyt." gives "I am tired too", "Mekin l\xE4hdemme." "We are
// leaving too" (the ending's "also" has no noun to stand before, and the
// chain wrote "I am tired"). A clause that says "also" or "too" already
// keeps it.
//
// So with an owner in the adessive and -kin before "on" or "oli":
// "Meill\xE4kin on koira." gives "We have a dog too", "Veljell\xE4nikin on
// kaksi lasta." "My brother has two children too" (after the thing owned
// took its article).
bool OpensWithAdessiveKin(const Source& src) {
  if (src.words.size() < 3 || !src.Is(1, {"on", "oli"})) return false;
  const std::string& w = src.words[0];
  if (w.size() < 8 || !EndsIn(w, "kin")) return false;
  const std::string owner = w.substr(0, w.size() - 3);
  for (const char* tail : {"lla", "ll\xE4", "llani", "ll\xE4ni", "llasi", "ll\xE4si", "llaan", "ll\xE4\xE4n", "llamme",
                           "ll\xE4mme", "llanne", "ll\xE4nne"}) {
    if (EndsIn(owner, tail)) return true;
  }
  return false;
}

bool AppendTooToOneClause(const Source& src, English& e) {
  for (const std::string& mark : src.marks) {
    if (!mark.empty()) return false;
  }
  for (const std::string& w : e.words) {
    if (LowerIn(w, WORDS("also", "too", "either")) || !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) return false;
  }
  // (A denial says "either": "Min\xE4k\xE4\xE4n en tied\xE4." is another ending.)
  for (const std::string& w : e.words) {
    if (LowerIn(w, WORDS("not", "never")) || EndsIn(Lower(w), "n't")) return false;
  }
  e.words.emplace_back("too");
  return true;
}

bool PronounWithKinToo(const Source& src, English& e) {
  if (src.words.size() < 2 || e.words.size() < 2 || src.end == "?"sv ||
      !src.Is(0, WORDS("min\xE4kin", "sin\xE4kin", "h\xE4nkin", "mekin", "tekin", "hekin")))
    return false;
  return AppendTooToOneClause(src, e);
}

bool AdessiveOwnerWithKinToo(const Source& src, English& e) {
  if (e.words.size() < 2 || src.end == "?"sv || !OpensWithAdessiveKin(src)) return false;
  return AppendTooToOneClause(src, e);
}

// The same with "-kaan" in a denial: "Min\xE4k\xE4\xE4n en tied\xE4." gives "I do not
// know either", "H\xE4nk\xE4\xE4n ei tiennyt." "He did not know either" (the chain
// wrote "I do not know"). The pronoun may follow the verb of denial: "En
// min\xE4k\xE4\xE4n pid\xE4 siit\xE4." A clause that says "either" already keeps it.
bool PronounWithKaanEither(const Source& src, English& e) {
  if (src.words.size() < 2 || e.words.size() < 2 || src.end == "?") return false;
  static constexpr std::string_view kPronouns[] = {
      "min\xE4k\xE4\xE4n", "sin\xE4k\xE4\xE4n", "h\xE4nk\xE4\xE4n", "mek\xE4\xE4n", "tek\xE4\xE4n", "hek\xE4\xE4n",
      "sek\xE4\xE4n",      "nek\xE4\xE4n",      "t\xE4m\xE4k\xE4\xE4n", "tuokaan"};
  bool found = false;
  for (std::size_t i = 0; i < 2 && i < src.words.size(); ++i) {
    for (std::string_view p : kPronouns) found = found || src.words[i] == p;
  }
  if (!found) return false;
  for (const std::string& mark : src.marks) {
    if (!mark.empty()) return false;
  }
  bool denied = false;
  for (const std::string& w : e.words) {
    if (LowerIn(w, WORDS("also", "too", "either")) || !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) return false;
    denied = denied || LowerIn(w, WORDS("not", "never")) || EndsIn(Lower(w), "n't");
  }
  if (!denied) return false;
  e.words.emplace_back("either");
  return true;
}

// RP: what was said or thought in the participle with an owner's suffix
//     is a clause of "that" with its own subject: "Hän sanoi olevansa
//     sairas." gives "He said he was ill" (was "He said being ill"), "Hän
//     sanoi tulevansa huomenna." "He said he would come tomorrow" (was "to
//     be coming"), "Luulin olevani oikeassa." "I thought I was right",
//     "Hän sanoo olevansa sairas." "He says he is ill". The suffix names the
//     person; "-nsa" is the subject of the verb of saying.
struct ParticipleOwner {
  std::string_view ending;
  std::string_view subject;  // "" for the main clause's subject
};
constexpr ParticipleOwner kParticipleOwners[] = {
    {"vansa", ""}, {"v\xE4ns\xE4", ""}, {"vani", "I"}, {"v\xE4ni", "I"}, {"vasi", "you"}, {"v\xE4si", "you"},
    {"vamme", "we"}, {"v\xE4mme", "we"}, {"vanne", "you"}, {"v\xE4nne", "you"},
};
// The base of an English -ing form ("coming" "come", "getting" "get"), ""
// where none gives it back.
std::string BaseOfIng(const std::string& ing) {
  if (!EndsIn(ing, "ing") || ing.size() < 5) return "";
  const std::string stem = ing.substr(0, ing.size() - 3);
  for (const std::string& base : {stem, stem + "e", stem.substr(0, stem.size() - 1)}) {
    if (!base.empty() && IngOf(base) == ing) return base;
  }
  return "";
}
bool SaidInParticiple(const Source& src, English& e) {
  for (std::size_t i = 1; i < src.words.size(); ++i) {
    const ParticipleOwner* owner = nullptr;
    for (const ParticipleOwner& row : kParticipleOwners) {
      if (EndsIn(src.words[i], row.ending) && src.words[i].size() > row.ending.size() + 1) owner = &row;
    }
    if (owner == nullptr || !src.marks[i - 1].empty()) continue;
    // (The one it was said to may stand between: "Hän kertoi minulle
    // olevansa väsynyt." He told me he was tired.)
    std::size_t v = i - 1;
    if (v >= 1 && EndsIn(src.words[v], "lle") && src.marks[v - 1].empty()) --v;
    const verb_forms::Reading* saying = src.ReadingAt(v);
    if (saying == nullptr && !lexicon::FormHasClass(src.words[v], '3')) continue;
    const bool olla = src.words[i].starts_with("oleva") || src.words[i].starts_with("olleva");
    // The English: the verb of saying, then "being" or "to be ...ing", an
    // owner's word or "she is" the chain put before it.
    std::size_t j = 1;
    while (j < e.words.size() && e.words[j] != "being"sv && !(e.words[j] == "to"sv && j + 2 < e.words.size() &&
                                                           e.words[j + 1] == "be"sv && EndsIn(e.words[j + 2], "ing"))) {
      ++j;
    }
    if (j >= e.words.size()) return false;
    std::size_t from = j;
    if (In(e.words[j - 1], WORDS("my", "your", "our", "his", "her", "their"))) --from;
    if (from >= 3 && In(e.words[from - 1], WORDS("is", "are", "am")) && IsPronoun(e.words[from - 2])) from -= 2;
    if (from < 2) return false;
    const bool receiver = from >= 3 && In(e.words[from - 1], WORDS("me", "you", "him", "her", "us", "them"));
    const std::size_t said_at = receiver ? from - 2 : from - 1;
    const std::string said = Lower(e.words[said_at]);
    bool past = false;
    const std::string said_base = BaseOf(said, past);
    if (said_base.empty() || IsAuxiliary(said)) return false;
    // The person: the suffix's, or the main clause's subject.
    std::string subject(owner->subject);
    if (subject.empty()) {
      const std::string first = Lower(e.words[0]);
      if (In(first, WORDS("he", "she", "they"))) {
        subject = first;
      } else if (said_at >= 1 && (FemaleNoun(e.words[said_at - 1]) || WomansName(e.words[said_at - 1]))) {
        subject = "she";
      } else if (said_at == 1 && (MaleNoun(e.words[0]) || e.words[0] != first)) {
        subject = "he";
      } else {
        return false;
      }
    }
    Words out(e.words.begin(), e.words.begin() + static_cast<long>(from));
    // "told" without the one told is "said": "Matti kertoi olevansa
    // väsynyt." Matti said he was tired.
    if (!receiver && In(said, WORDS("told", "tells", "tell"))) out[said_at] = said == "told"sv ? "said" : said == "tells"sv ? "says" : "say";
    out.push_back(subject);
    std::size_t rest = j + 1;
    if (e.words[j] == "being"sv) {
      if (!olla) return false;
      out.push_back(BeFor(subject, past));
    } else {
      const std::string base = olla ? std::string("be") : BaseOfIng(e.words[j + 2]);
      if (base.empty()) return false;
      rest = j + 3;
      const bool third = In(subject, WORDS("he", "she"));
      if (base == "be"sv) {
        out.push_back(BeFor(subject, past));
      } else if (IsEventToCome(base)) {
        out.emplace_back(past ? "would" : "will");
        out.push_back(base);
      } else {
        out.push_back(past ? PastOf(base) : (third ? SFormOf(base) : base));
      }
    }
    out.insert(out.end(), e.words.begin() + static_cast<long>(rest), e.words.end());
    e.words = std::move(out);
    return true;
  }
  return false;
}

// MI1: "Minusta" opening a clause of its own tells whose opinion it is:
//      "Minusta t\xE4m\xE4 elokuva oli hyv\xE4." gives "I think this film was
//      good." (the chain wrote "From me this film was good"), "Minusta
//      meid\xE4n pit\xE4isi l\xE4hte\xE4." "I think we should leave.". Not where
//      a verb follows it: "Minusta tuli opettaja." (I became a teacher),
//      "Minusta tuntuu, ett\xE4 ..." (I feel that).
bool MinustaForIThink(const Source& src, English& e) {
  if (src.words.size() < 4 || src.end == "?"sv || !src.Is(0, WORDS("minusta")) || !src.marks[0].empty()) return false;
  if (e.words.size() < 4 || !LowerIs(e.words[0], "from") || !LowerIs(e.words[1], "me")) return false;
  const std::string& next = src.words[1];
  if (verb_forms::IsFinite(next) || src.ReadingAt(1) != nullptr || EndsIn(next, "ttiin") || EndsIn(next, "taan") ||
      EndsIn(next, "t\xE4\xE4n")) {
    return false;
  }
  bool verb = false;
  for (std::size_t i = 2; i < src.words.size() && !verb; ++i) {
    verb = verb_forms::IsFinite(src.words[i]);
    if (!src.marks[i].empty()) break;
  }
  if (!verb) return false;
  e.words[0] = "I";
  e.words[1] = "think";
  return true;
}

// OT1: a word of time or an adverb opening the sentence before the person
//      of a necessive or a state: "Nyt minun t\xE4ytyy l\xE4hte\xE4." gives "Now I
//      must leave." (was "Now my must leave."), "Aamulla minulla oli
//      n\xE4lk\xE4." "In the morning I was hungry.". The clause after the
//      opening words is read as a sentence of its own; the English of the
//      opening words is what the chain wrote before the person.
bool ClauseAfterOpeningWord(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 4 || !src.marks[0].empty() || e.words.size() < 4) return false;
  const std::string& person = src.words[1];
  bool genitive = false;
  for (const GenitiveSubject& row : kGenitiveSubjects) genitive = genitive || person == row.finnish;
  if (!genitive && AdessiveSubject(person).empty()) return false;
  // (The opening word is no word of a question or of a clause, no verb and
  // no person itself: "Mit\xE4 minun pit\xE4isi tehd\xE4?", "Kun minulla on aikaa".)
  const std::string& first = src.words[0];
  if (verb_forms::IsFinite(first) || first.size() < 2 ||
      In(first, WORDS("kun", "jos", "ett\xE4", "koska", "vaikka", "mutta", "ja", "tai", "kunnes", "joten", "mit\xE4", "miksi",
                 "miss\xE4", "milloin", "miten", "kuka", "mik\xE4", "ei", "en", "et", "emme", "ette", "eiv\xE4t"))) {
    return false;
  }
  for (const GenitiveSubject& row : kGenitiveSubjects) {
    if (first == row.finnish) return false;
  }
  if (!AdessiveSubject(first).empty()) return false;
  // The chain's English of the person: the first pronoun or owner's word
  // after the opening words, within three words.
  std::size_t p = 1;
  while (p < e.words.size() && p <= 3 &&
         !LowerIn(e.words[p], WORDS("my", "your", "our", "their", "his", "her", "i", "you", "we", "they", "he", "she"))) {
    ++p;
  }
  if (p > 3 || p >= e.words.size()) return false;
  // OT1a: an owner's word of the opening words is not the person: in "In
  //       my opinion you are should rest" ("Mielest\xE4ni sinun pit\xE4isi
  //       lev\xE4t\xE4.") the person is "you", the last within the first
  //       four words.
  for (std::size_t q = p + 1; q < e.words.size() && q <= 3; ++q) {
    if (LowerIn(e.words[q], WORDS("i", "you", "we", "they", "he", "she"))) p = q;
  }
  for (std::size_t i = 0; i < p; ++i) {
    if (!cp1252::IsWordByte(static_cast<unsigned char>(e.words[i].back()))) return false;
  }
  Source part;
  part.words.assign(src.words.begin() + 1, src.words.end());
  part.marks.assign(src.marks.begin() + 1, src.marks.end());
  part.end = src.end;
  English clause;
  clause.words.assign(e.words.begin() + static_cast<long>(p), e.words.end());
  if (!NecessiveClause(part, clause) && !StateClause(part, clause)) return false;
  if (clause.words.empty()) return false;
  if (clause.words.front() != "I"sv) clause.words.front() = SmallFirst(clause.words.front());
  e.words.erase(e.words.begin() + static_cast<long>(p), e.words.end());
  e.words.insert(e.words.end(), clause.words.begin(), clause.words.end());
  return true;
}

// QA1: an adverb of time or frequency in a question of "do" stands between
//      the subject and its verb: "Asuvatko he viel\xE4 Espoossa?" gives "Do
//      they still live in Espoo?" (was "Do they live still"), "Sy\xF6v\xE4tk\xF6
//      lapset aina puuroa?" "Do the children always eat porridge?" (was "Do
//      always the children eat"). The subject is a pronoun, or an article or
//      an owner's word and one noun.
bool AdverbInQuestionOfDo(const Source& src, English& e) {
  if (src.end != "?" || e.words.size() < 4 || !LowerIn(e.words[0], WORDS("do", "does", "did"))) return false;
  auto adverb = [](const std::string& w) {
    return In(w, WORDS("still", "often", "always", "usually", "sometimes", "ever", "really", "also", "already", "never"));
  };
  auto plain = [](const std::string& w) {
    return w.size() > 1 && w == Lower(w) && cp1252::IsWordByte(static_cast<unsigned char>(w.back())) && !IsAuxiliary(w) &&
           !IsPronoun(w) && !In(w, WORDS("not", "the", "a", "an", "to", "and", "or"));
  };
  const bool determiner = LowerIn(e.words[1], WORDS("the", "my", "your", "his", "her", "our", "their", "this", "that", "these", "those"));
  // "Do always the children eat": the adverb before the subject.
  if (adverb(e.words[1]) && e.words.size() >= 5 && LowerIn(e.words[2], WORDS("the", "my", "your", "his", "her", "our", "their")) &&
      plain(e.words[3]) && plain(e.words[4])) {
    std::rotate(e.words.begin() + 1, e.words.begin() + 2, e.words.begin() + 4);
    return true;
  }
  const std::size_t verb = IsPronoun(e.words[1]) ? 2 : determiner ? 3 : 0;
  if (verb == 0 || verb + 1 >= e.words.size() || (verb == 3 && !plain(e.words[2]))) return false;
  // QA1t: so before the comma of an indirect question: "Muistatko viel\xE4,
  //       miss\xE4 tapasimme?" gives "Do you still remember where we met?"
  //       (was "Do you remember still where"); the comma stays after the verb.
  std::string after = e.words[verb + 1];
  const bool comma = after.size() > 1 && after.back() == ',';
  if (comma) after.pop_back();
  if (!plain(e.words[verb]) || !adverb(after)) return false;
  e.words[verb + 1] = e.words[verb] + (comma ? "," : "");
  e.words[verb] = after;
  return true;
}

// ---- PV: a person in the passive ----
// PV1: the person a passive acts on is the English subject: "Meit\xE4
//      pyydettiin odottamaan." gives "We were asked to wait." (the chain wrote
//      "Us was asked"), "Minut kutsuttiin juhliin." "I was invited", "Minua ei
//      kutsuttu." "I was not invited", "Heid\xE4t on viety asemalle." "They
//      have been taken to the station", "Minua odotetaan kotona." "I will be
//      waited for", and so in a clause of its own: "Kun meit\xE4 pyydettiin
//      odottamaan, ..." "When we were asked".
// PV2: so is the receiver in the allative of a passive of telling or giving:
//      "Meille kerrottiin uutisesta." gives "We were told about the news."
//      (was "To us was told"), "Minulle annettiin lahja." "I was given a gift".
// The pronoun opens its clause, the passive follows it (after "ei" where
// denied, after "on" or "oli" in the perfect), and the English holds the
// pronoun and its "be", "have" or "will" there. (`rewrote`: whether the
// English changed, where the pronoun and its verb already read right.)
struct PassivePerson {
  std::string_view object;    // the partitive or the accusative
  std::string_view accusative;
  std::string_view receiver;  // the allative
  std::string_view subject;
};
constexpr PassivePerson kPassivePersons[] = {
    {"minua", "minut", "minulle", "I"},     {"sinua", "sinut", "sinulle", "you"},   {"h\xE4nt\xE4", "h\xE4net", "h\xE4nelle", "he"},
    {"meit\xE4", "meid\xE4t", "meille", "we"}, {"teit\xE4", "teid\xE4t", "teille", "you"}, {"heit\xE4", "heid\xE4t", "heille", "they"},
};
bool PassiveOfAPerson(const Source& src, English& e, bool* rewrote = nullptr) {
  if (src.words.size() < 2 || e.words.size() < 3) return false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    if (i > 0 && src.marks[i - 1] != ","sv &&
        !In(src.words[i - 1], WORDS("ja", "mutta", "ett\xE4", "koska", "kun", "jos", "joten", "vaikka"))) {
      continue;
    }
    const PassivePerson* person = nullptr;
    bool receiver = false;
    for (const PassivePerson& row : kPassivePersons) {
      if (src.words[i] == row.object || src.words[i] == row.accusative) person = &row;
      if (src.words[i] == row.receiver) {
        person = &row;
        receiver = true;
      }
    }
    if (person == nullptr) continue;
    // (The participle after "ei", or after "on" or "oli" for a person acted
    // on: "ei kutsuttu", "on viety"; a receiver before the perfect, "Heille
    // on annettu", is left to the chain.)
    const bool after_aux = src.words[i + 1] == "ei"sv || (!receiver && In(src.words[i + 1], WORDS("on", "oli")));
    const std::string& verb = src.At(after_aux ? i + 2 : i + 1);
    const bool passive = after_aux ? EndsIn(verb, "ttu") || EndsIn(verb, "tty") || EndsIn(verb, "tu") || EndsIn(verb, "ty")
                                   : Passive(verb) || EndsIn(verb, "ttiin") || EndsIn(verb, "tiin");
    if (!passive || !src.marks[i].empty()) return false;
    // The chain's English: ["to"] the pronoun in either form, then "be" or
    // "have", opening the sentence or a clause.
    for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
      std::size_t at = j;
      if (receiver) {
        if (!LowerIs(e.words[j], "to")) continue;
        at = j + 1;
      }
      if (j > 0 && e.words[j - 1].back() != ',' &&
          !LowerIn(e.words[j - 1], WORDS("and", "but", "that", "because", "when", "if", "so", "although"))) {
        continue;
      }
      const std::string pronoun = Lower(e.words[at]);
      if (!In(pronoun, WORDS("me", "i", "you", "us", "we", "him", "he", "her", "she", "them", "they"))) continue;
      const std::string be = Lower(e.words[at + 1]);
      if (!In(be, WORDS("was", "were", "is", "are", "am", "has", "have", "had", "will"))) return false;
      // PV2 only where the English is a verb that takes a receiver.
      std::string participle = at + 2 < e.words.size() ? Lower(e.words[at + 2]) : std::string();
      if (participle == "not"sv && at + 3 < e.words.size()) participle = Lower(e.words[at + 3]);
      if (participle == "been"sv && at + 3 < e.words.size()) participle = Lower(e.words[at + 3]);
      if (!participle.empty() && participle.back() == ',') participle.pop_back();
      if (receiver && !In(participle, WORDS("told", "said", "given", "shown", "offered", "sent", "taught", "promised", "paid",
                                            "brought", "sold", "lent", "explained"))) {
        return false;
      }
      std::string subject(person->subject);
      if (subject == "he"sv && In(pronoun, WORDS("her", "she"))) subject = "she";
      const bool singular = subject == "I"sv || subject == "he"sv || subject == "she"sv;
      std::string form = be;
      if (be == "was"sv || be == "were"sv) form = singular ? "was" : "were";
      if (be == "is"sv || be == "are"sv || be == "am"sv) form = subject == "I"sv ? "am" : singular ? "is" : "are";
      if (be == "has"sv || be == "have"sv) form = singular && subject != "I"sv ? "has" : "have";
      Words out(e.words.begin(), e.words.begin() + static_cast<long>(j));
      out.push_back(j == 0 && subject != "I"sv ? CapitalFirst(subject) : subject);
      out.push_back(form);
      out.insert(out.end(), e.words.begin() + static_cast<long>(at) + 2, e.words.end());
      // "To us was said that" -- "We were told that".
      for (std::size_t k = j + 2; k < out.size() && k < j + 5; ++k) {
        if (receiver && LowerIs(out[k], "said")) out[k] = "told";
        if (receiver && LowerIs(out[k], "said,")) out[k] = "told,";
      }
      if (rewrote != nullptr) *rewrote = out != e.words;
      e.words = std::move(out);
      return true;
    }
    return false;
  }
  return false;
}

// "own" takes its owner, never an article: "Hän korjasi oman autonsa." gives
// "He fixed his own car" (the chain wrote "the own car"), "Jokaisella
// lapsella on oma huone." "Every child has their own room" (was "an own
// room"). The owner is the possessive suffix of the noun after "oma"
// ("rahallani": my), else the subject's: a personal pronoun, or a subject
// of "every", "each" or of more than one ("their"). A second "own" after
// "and" takes the same owner ("their own pen and their own book").
std::string OwnerOfOwn(const Source& src, const English& e, std::size_t own) {
  std::string noun;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    if (src.words[i].compare(0, 3, "oma") == 0 || src.words[i].compare(0, 3, "omi") == 0) {
      noun = src.words[i + 1];
      break;
    }
  }
  if (noun.empty()) return "";
  if (EndsIn(noun, "ni") && noun.size() > 4) return "my";
  if (EndsIn(noun, "mme") && noun.size() > 5) return "our";
  if (EndsIn(noun, "nne") && noun.size() > 5) return "your";
  std::size_t k = 0;
  while (k < own && LowerIn(e.words[k], WORDS("also", "too", "then", "now", "today", "yesterday"))) ++k;
  const std::string subject = Lower(e.words[k]);
  static constexpr std::string_view kOwners[][2] = {{"i", "my"},    {"you", "your"}, {"he", "his"}, {"she", "her"},
                                                    {"it", "its"},  {"we", "our"},   {"they", "their"}};
  for (const auto& row : kOwners) {
    if (subject == row[0]) return std::string(row[1]);
  }
  if (LowerIn(subject, WORDS("every", "each", "all", "both"))) return "their";
  if (LowerIs(subject, "the") && k + 2 < own &&
      (LowerIn(e.words[k + 1], WORDS("children", "people", "men", "women")) ||
       (EndsIn(Lower(e.words[k + 1]), "s") && !EndsIn(Lower(e.words[k + 1]), "ss") &&
        LowerIn(e.words[k + 2], WORDS("have", "had", "are", "were", "got", "bought", "did", "made", "took"))))) {
    return "their";
  }
  return "";
}

bool OwnTakesItsOwner(const Source& src, English& e) {
  bool changed = false;
  std::string owner;
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    if (!LowerIs(e.words[j], "own")) continue;
    const bool article = LowerIn(e.words[j - 1], WORDS("a", "an", "the"));
    const bool after_and = !owner.empty() && LowerIn(e.words[j - 1], WORDS("and", "or"));
    if (!article && !after_and) continue;
    if (owner.empty()) owner = OwnerOfOwn(src, e, j - 1);
    if (owner.empty()) return changed;
    if (article) {
      e.words[j - 1] = owner;
    } else {
      e.words.insert(e.words.begin() + static_cast<long>(j), owner);
      ++j;
    }
    changed = true;
  }
  return changed;
}

// VQ1: a question after "vai" is a question of its own: "Onko kauppa auki
//      vai onko se kiinni?" gives "Is the shop open or is it closed?" (the
//      chain wrote "or does it is closed"), "Saanko istua t\xE4h\xE4n vai onko
//      paikka varattu?" "May I sit here or is the place reserved?". The
//      Finnish after "vai" and the English after its "or" are read as a
//      sentence of their own.
bool QuestionAfterVai(const Source& src, English& e) {
  if (src.end != "?"sv || src.words.size() < 5) return false;
  std::size_t v = 0;
  for (std::size_t i = 2; i + 2 < src.words.size() && v == 0; ++i) {
    if (AsksAfterVai(src, i)) v = i;
  }
  if (v == 0) return false;
  std::size_t o = 0;
  for (std::size_t j = 2; j + 2 < e.words.size() && o == 0; ++j) {
    if (LowerIs(e.words[j], "or")) o = j;
  }
  if (o == 0) return false;
  Source part;
  part.words.assign(src.words.begin() + static_cast<long>(v) + 1, src.words.end());
  part.marks.assign(src.marks.begin() + static_cast<long>(v) + 1, src.marks.end());
  part.end = src.end;
  English clause;
  clause.words.assign(e.words.begin() + static_cast<long>(o) + 1, e.words.end());
  if (!OllaQuestionClause(part, clause) || clause.words.empty()) return false;
  if (clause.words.front() != "I"sv) clause.words.front() = SmallFirst(clause.words.front());
  e.words.erase(e.words.begin() + static_cast<long>(o) + 1, e.words.end());
  e.words.insert(e.words.end(), clause.words.begin(), clause.words.end());
  return true;
}

// ---- PO: the object before the place ----
// PO1: "Tapasin eilen kirjastossa uuden naapurini." gives "I met my new
//      neighbour in the library yesterday." (the chain wrote "I met in the
//      library my new neighbour yesterday"), "Luin s\xE4ngyss\xE4 kirjaa." "I
//      read a book in bed.": a place said in the inessive or the adessive
//      between the verb and its object goes after the object, as English
//      orders them. Only a place of one word after a verb that is no form
//      of "olla", an object of one to five words that ends its clause, and
//      English that has the place right before the object.
bool ObjectBeforePlace(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 3 || e.words.size() < 5) return false;
  std::size_t place = 0;
  for (std::size_t i = 1; i + 1 < src.words.size() && place == 0; ++i) {
    if (!src.marks[i].empty() || !src.marks[i - 1].empty()) continue;
    const std::string& w = src.words[i];
    if (!(LocalCase(w) || LocalCaseWithSuffix(w)) || !AdessiveSubject(w).empty() || PlacePostposition(w)) continue;
    std::size_t v = i - 1;
    while (v > 0 && src.Is(v, WORDS("eilen", "t\xE4n\xE4\xE4n", "huomenna", "aina", "usein", "taas", "my\xF6s", "juuri", "nyt")))
      --v;
    if (!verb_forms::IsFinite(src.words[v]) ||
        src.Is(v, WORDS("on", "oli", "olen", "olet", "olemme", "olette", "ovat", "olin", "olit", "olimme", "olitte", "olivat",
                        "ei", "en", "et", "emme", "ette", "eiv\xE4t")))
      continue;
    place = i;
  }
  if (place == 0) return false;
  // The object: the words after the place to the clause's end, no place,
  // time, postposition or verb among them.
  std::size_t last = place + 1;
  while (last < src.words.size() && src.marks[last].empty() && last + 1 < src.words.size() &&
         !src.Is(last + 1, WORDS("mutta", "koska", "kun", "jos", "ett\xE4", "vaikka", "joten", "kunnes", "ennen")))
    ++last;
  if (last >= src.words.size()) last = src.words.size() - 1;
  if (last - place > 5) return false;
  for (std::size_t k = place + 1; k <= last; ++k) {
    const std::string& w = src.words[k];
    if (src.Is(k, WORDS("ja", "tai"))) continue;
    if (LocalCase(w) || LocalCaseWithSuffix(w) || ElativeOrAblative(w) || PlacePostposition(w) || !TimeOrPlace(w).empty() ||
        verb_forms::IsFinite(w) || src.ReadingAt(k) != nullptr ||
        In(w, WORDS("j\xE4lkeen", "ennen", "aikana", "takia", "vuoksi", "asti", "saakka", "kautta", "mukaan", "luo", "luokse",
                    "ohi", "yli", "alle", "p\xE4\xE4lle", "vastaan", "varten", "l\xE4pi", "ymp\xE4ri")) ||
        In(w, WORDS("kanssa", "kanssaan", "kanssani", "ilman", "kotiin", "kotona", "ulos", "sis\xE4\xE4n", "t\xE4nne", "sinne",
                    "yhdess\xE4", "kauan", "paljon", "hyvin")) ||
        // (a span of time in the accusative: "K\xE4velimme puistossa koko illan." -- "all evening")
        In(w, WORDS("koko", "joka", "viime", "ensi", "kerran", "hetken", "tunnin", "minuutin", "p\xE4iv\xE4n", "illan",
                    "y\xF6n", "aamun", "viikon", "kuukauden", "vuoden")) ||
        EndsIn(w, "aan") || EndsIn(w, "\xE4\xE4n") || EndsIn(w, "iin") || EndsIn(w, "lle") || EndsIn(w, "sti"))
      return false;
  }
  // English: a preposition of place, an article or owner, one noun; the
  // object right after it.
  static constexpr std::string_view kDeterminers[] = {"the", "a", "an", "my", "your", "his", "her", "its", "our", "their", "this", "that"};
  auto determiner = [](const std::string& w) {
    for (std::string_view d : kDeterminers) {
      if (LowerIs(w, d)) return true;
    }
    return false;
  };
  std::size_t f = 1;
  while (f + 2 < e.words.size() && !In(e.words[f], WORDS("in", "on", "at"))) ++f;
  if (f + 2 >= e.words.size()) return false;
  const std::string& verb = e.words[f - 1];
  if (verb.empty() || !cp1252::IsWordByte(static_cast<unsigned char>(verb.back())) || determiner(verb) ||
      LowerIn(verb, WORDS("to", "of", "and", "is", "was", "are", "were", "not", "be", "been")))
    return false;
  std::size_t start = f + 1;
  if (determiner(e.words[start])) ++start;
  if (start >= e.words.size() || !cp1252::IsWordByte(static_cast<unsigned char>(e.words[start].back()))) return false;
  ++start;  // the place's noun
  std::size_t end = start;
  while (end < e.words.size() &&
         !LowerIn(e.words[end], WORDS("in", "on", "at", "to", "from", "with", "for", "by", "into", "yesterday", "today",
                                      "tomorrow", "tonight", "now", "last", "next", "every", "this", "again", "already",
                                      "because", "when", "but", "so", "if", "although", "before"))) {
    if (e.words[end].back() == ',') {
      ++end;
      break;
    }
    ++end;
  }
  if (end <= start || end - start > 6) return false;
  // (The object opens with an article, an owner or a word of its own, not
  // with a word of place or time the chain left there.)
  for (std::size_t k = start; k < end; ++k) {
    std::string w = Lower(e.words[k]);
    if (!w.empty() && w.back() == ',') w.pop_back();
    if (In(w, WORDS("here", "there", "home", "away", "back", "out", "up", "down", "later", "early", "it", "him", "her",
                    "them", "me", "us", "you", "together", "too", "also", "well", "of", "all", "whole", "every", "after",
                    "before", "during", "until", "around", "near", "behind", "under", "over", "through", "about", "without")))
      return false;
  }
  Words where(e.words.begin() + static_cast<long>(f), e.words.begin() + static_cast<long>(start));
  Words thing(e.words.begin() + static_cast<long>(start), e.words.begin() + static_cast<long>(end));
  if (thing.back().back() == ',') {
    thing.back().pop_back();
    where.back() += ",";
  }
  Words out(e.words.begin(), e.words.begin() + static_cast<long>(f));
  out.insert(out.end(), thing.begin(), thing.end());
  out.insert(out.end(), where.begin(), where.end());
  out.insert(out.end(), e.words.begin() + static_cast<long>(end), e.words.end());
  e.words = std::move(out);
  return true;
}

// An English past form: an irregular one of the table, or one in "-ed"
// ("waited", "played"; the regular ones are not in the Finnish
// dictionary the program reads).
bool EnglishPastForm(const std::string& w) {
  if (!lexicon::EnglishBaseOfPast(w).empty()) return true;
  return w.size() >= 5 && EndsIn(w, "ed") && !In(w, WORDS("speed", "hundred", "indeed", "breed", "seed", "shed"));
}
// ---- SV: the subject after its verb ----
// SV1: "Puistossa istui paljon ihmisi\xE4." gives "A lot of people sat in the
//      park." (the chain wrote "In the park sat a lot of people"), "Asemalla
//      odotti monta matkustajaa." "Many passengers waited at the station.":
//      a place opens the Finnish, the verb in the past comes next and its
//      subject after it; English puts the subject first and the place after
//      the verb. Only a place of one word, or a genitive and a postposition
//      ("Kaupan edess\xE4 seisoi ..."), a verb that is no form of "olla", and
//      English of the same order.
bool SubjectBeforeItsVerb(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 3 || e.words.size() < 5) return false;
  std::size_t vi = 1;
  if (src.words.size() > 3 && PlacePostposition(src.words[1]) && EndsIn(src.words[0], "n")) vi = 2;
  else if (!LocalCase(src.words[0]) || !AdessiveSubject(src.words[0]).empty()) return false;
  for (std::size_t i = 0; i < vi; ++i) {
    if (!src.marks[i].empty()) return false;
  }
  const verb_forms::Reading* r = src.ReadingAt(vi);
  if (r == nullptr || r->kind != verb_forms::Kind::kPastThird || src.Is(vi, WORDS("oli", "ei")) || !src.marks[vi].empty())
    return false;
  // (The subject after it: no verb in the rest of the clause.)
  for (std::size_t k = vi + 1; k < src.words.size(); ++k) {
    if (verb_forms::IsFinite(src.words[k])) return false;
    if (!src.marks[k].empty()) break;
  }
  if (!LowerIn(e.words[0], WORDS("in", "on", "at", "by", "under", "behind", "beside", "near", "next"))) return false;
  // The English verb: the first past form after the place, within five words.
  std::size_t v = 0;
  for (std::size_t k = 2; k < e.words.size() && k <= 5 && v == 0; ++k) {
    const std::string w = Lower(e.words[k]);
    if (w != e.words[k] || !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) continue;
    if (EnglishPastForm(w)) v = k;
  }
  if (v == 0 || v + 1 >= e.words.size()) return false;
  for (std::size_t k = 0; k + 1 < v; ++k) {
    if (!cp1252::IsWordByte(static_cast<unsigned char>(e.words[k].back()))) return false;
  }
  std::size_t end = v + 1;
  while (end < e.words.size() &&
         !LowerIn(e.words[end], WORDS("in", "on", "at", "to", "from", "with", "without", "for", "by", "into", "near",
                                      "behind", "under", "yesterday", "today", "every", "last", "and", "but", "because",
                                      "when", "so"))) {
    if (e.words[end].back() == ',') {
      ++end;
      break;
    }
    ++end;
  }
  if (end <= v + 1) return false;
  Words place(e.words.begin(), e.words.begin() + static_cast<long>(v));
  if (place.back().back() == ',') place.back().pop_back();
  place.front() = SmallFirst(place.front());
  Words subject(e.words.begin() + static_cast<long>(v) + 1, e.words.begin() + static_cast<long>(end));
  bool comma = false;
  if (subject.back().back() == ',') {
    subject.back().pop_back();
    comma = true;
  }
  if (subject.empty() || subject.front().empty()) return false;
  subject.front() = CapitalFirst(subject.front());
  Words out = subject;
  out.push_back(e.words[v]);
  out.insert(out.end(), place.begin(), place.end());
  if (comma) out.back() += ",";
  out.insert(out.end(), e.words.begin() + static_cast<long>(end), e.words.end());
  e.words = std::move(out);
  return true;
}

// ---- LW: a list kept whole before its place ----
// "Ostin eilen torilta omenoita, p\xE4\xE4ryn\xF6it\xE4 ja banaaneja." gives "I bought
// apples, pears and bananas from the market yesterday." (the chain wrote
// "I bought apples from the market yesterday, pears and bananas"),
// "J\xE4\xE4kaapissa on maitoa, juustoa ja munia." "There is milk, cheese and
// eggs in the fridge.", "Ostimme kaupungista sohvan ja tuolin." "We bought
// a sofa and a chair in town.": the chain puts the place, and a time after
// it, behind the list's first word; they go behind its last. Only where
// every "ja" and "tai" of the sentence joins words and a place in a local
// case stands before the list in the Finnish, none after it.
bool PlaceWordOfList(const std::string& w) {
  return LocalCase(w) || LocalCaseWithSuffix(w) || ElativeOrAblative(w) || PlacePostposition(w);
}
bool ListKeptWhole(const Source& src, English& e) {
  std::size_t join = 0;
  for (std::size_t i = 1; i + 1 < src.words.size() && join == 0; ++i) {
    if (src.Is(i, WORDS("ja", "tai"))) join = i;
  }
  if (join < 2 || e.words.size() < 6) return false;
  std::size_t place_at = join;
  for (std::size_t i = 0; i < join; ++i) {
    if (PlaceWordOfList(src.words[i])) place_at = i;
  }
  if (place_at == join) return false;
  // (The list follows the place in the same clause: no comma after the
  // place and no word that opens a clause before the list, "Kaupunki, jossa
  // asuimme lomalla, oli pieni ja rauhallinen." keeps its order.)
  if (!src.marks[place_at].empty()) return false;
  for (std::size_t i = 0; i < join; ++i) {
    if (src.Is(i, WORDS("joka", "jossa", "jonka", "joita", "jotka", "mik\xE4", "miss\xE4", "kun", "ett\xE4", "koska", "jos",
                        "vaikka", "mutta")))
      return false;
  }
  for (std::size_t i = join + 1; i < src.words.size(); ++i) {
    if (PlaceWordOfList(src.words[i])) return false;
  }
  if (!ConjunctionsJoinWordsOnly(src)) return false;
  const core::WordList& kPlacePrepositions =
      WORDS("from", "at", "in", "on", "into", "onto", "to", "by", "near", "behind", "beside", "under", "off", "next");
  // The list's first break in the English: its first comma, or its "and"
  // where the list has two words.
  std::size_t split = 0;
  for (std::size_t j = 2; j + 1 < e.words.size() && split == 0; ++j) {
    if (e.words[j].ends_with(",") || LowerIn(e.words[j], WORDS("and", "or"))) split = j;
  }
  if (split == 0) return false;
  const bool comma = e.words[split].ends_with(",");
  // The place: from a preposition of place to the break, after the list's
  // first word.
  const std::size_t last = comma ? split : split - 1;
  std::size_t from = 0;
  for (std::size_t k = last; k + 6 > last && k >= 2; --k) {
    std::string w = Lower(e.words[k]);
    if (w.ends_with(",")) w.pop_back();
    if (In(w, WORDS("and", "or", "the", "a", "an", "my", "your", "our")) && k == last) return false;
    if (In(w, kPlacePrepositions)) from = k;
  }
  if (from < 2 || e.words[from - 1].ends_with(",") || LowerIn(e.words[from - 1], kPlacePrepositions)) return false;
  // (The word before the place is the list's first, not the verb: "I
  // bought from the shop milk and bread" is left to the rules of the
  // thing and its source.)
  const std::string before = Lower(e.words[from - 1]);
  if (IsAuxiliary(before) || EnglishPastForm(before) || lexicon::IsEnglishIrregularParticiple(before) ||
      In(before, WORDS("buy", "buys", "eat", "eats", "drink", "drinks", "take", "takes", "bring", "brings", "get", "gets",
                       "put", "puts", "see", "sees", "find", "finds", "have", "has", "there", "is", "are")))
    return false;
  // The rest of the list: up to the clause's end, an "and" or "or" in it.
  std::size_t end = split + 1;
  bool joined = !comma;
  while (end < e.words.size() && end < split + 10 && (end == split + 1 || !e.words[end - 1].ends_with(","))) {
    if (LowerIn(e.words[end], WORDS("but", "because", "when", "that", "if", "so", "although", "before", "who", "which",
                                    "where")))
      break;
    joined = joined || LowerIn(e.words[end], WORDS("and", "or"));
    ++end;
  }
  if (!joined || end <= split + 1) return false;
  if (end < e.words.size() && end >= split + 10) return false;
  // A time word or a second place that closes the clause stays after the
  // place: "and two chairs in town last week".
  std::size_t at = end;
  for (std::size_t k = split + 2; k < end; ++k) {
    if (LowerIn(e.words[k], WORDS("yesterday", "today", "tomorrow", "tonight", "last", "next", "every", "now"))) {
      at = k;
      break;
    }
  }
  Words place(e.words.begin() + static_cast<long>(from), e.words.begin() + static_cast<long>(last + 1));
  if (comma) place.back().pop_back();
  Words out(e.words.begin(), e.words.begin() + static_cast<long>(from));
  if (comma) out.back() += ",";
  out.insert(out.end(), e.words.begin() + static_cast<long>(last + 1), e.words.begin() + static_cast<long>(at));
  // (The clause's comma goes after the place.)
  if (at == end && !out.empty() && out.back().ends_with(",")) {
    out.back().pop_back();
    place.back() += ",";
  }
  out.insert(out.end(), place.begin(), place.end());
  out.insert(out.end(), e.words.begin() + static_cast<long>(at), e.words.end());
  e.words = std::move(out);
  return true;
}

// ---- Senses the sentence decides ----

// LF: late for what is no vehicle: "My\xF6h\xE4styin t\xF6ist\xE4." gives "I was late
// for work." (the chain wrote "I missed work"), "\xC4l\xE4 my\xF6h\xE4sty
// koulusta." "Don't be late for school", "\xC4l\xE4 my\xF6h\xE4sty!" "Don't be
// late!"; a bus, a train or a plane one does not catch is missed
// ("My\xF6h\xE4styin bussista." I missed the bus), and a vehicle that is late
// is the vehicle rule's.
bool LateForNoVehicle(const Source& src, English& e) {
  std::size_t at = src.words.size();
  for (std::size_t i = 0; i < src.words.size() && at == src.words.size(); ++i) {
    if (src.words[i].compare(0, 8, "my\xF6h\xE4sty") == 0) at = i;
  }
  if (at == src.words.size()) return false;
  // (The vehicle is the verb's subject or what it is missed from, right
  // before or after it.)
  static constexpr std::string_view kVehicles[] = {
      "bussista", "junasta", "koneesta", "lentokoneesta", "lennolta", "lennosta", "laivasta", "lautalta",
      "lautasta", "ratikasta", "raitiovaunusta", "metrosta", "linja-autosta", "yhteydest\xE4", "kyydist\xE4",
      "bussi", "juna", "kone", "lento", "lentokone", "laiva", "ratikka", "metro", "linja-auto", "lautta"};
  for (std::size_t i = at > 2 ? at - 2 : 0; i < src.words.size() && i <= at + 3; ++i) {
    const std::string& w = src.words[i];
    const bool from = EndsIn(w, "sta") || EndsIn(w, "st\xE4") || EndsIn(w, "lta");
    if ((i < at || from) && std::find(std::begin(kVehicles), std::end(kVehicles), w) != std::end(kVehicles)) return false;
  }
  for (std::size_t j = 0; j < e.words.size(); ++j) {
    std::string verb = Lower(e.words[j]);
    std::string mark;
    if (!verb.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(verb.back()))) {
      mark = verb.substr(verb.size() - 1);
      verb.pop_back();
    }
    if (!In(verb, WORDS("miss", "missed", "misses"))) continue;
    const std::string before = j > 0 ? Lower(e.words[j - 1]) : std::string();
    const std::string subject = before == "not" && j > 1 ? Lower(e.words[j - 2]) : before;
    std::string be;
    if (verb == "missed") {
      be = In(before, WORDS("we", "you", "they")) ? "were" : "was";
    } else if (verb == "misses") {
      be = "is";
    } else if (before == "not" && j > 1 && In(subject, WORDS("did", "do", "does"))) {
      // "did not miss" -- "was not late"; "do not miss" of an order -- "do not be late".
      if (subject == "did") {
        const std::string who = j > 2 ? Lower(e.words[j - 3]) : std::string();
        be = In(who, WORDS("we", "you", "they")) ? "were" : "was";
        e.words[j - 2] = e.words[j - 2][0] == 'D' ? "Was" : be;
        if (e.words[j - 2] == "Was" && be == "were") e.words[j - 2] = "Were";
        e.words[j] = "late" + mark;
        if (mark.empty() && j + 1 < e.words.size()) e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "for");
        return true;
      }
      be = "be";
    } else if (In(before, WORDS("don't", "will", "would", "can", "could", "to", "not", "may", "might", "must",
                                "won't", "didn't", "doesn't"))) {
      be = "be";
    } else if (before == "i") {
      be = "am";
    } else if (In(before, WORDS("we", "you", "they"))) {
      be = "are";
    } else if (j == 0) {
      // An order: "Miss ..." -- "Be late ..." is no order one gives.
      return false;
    } else {
      be = "be";
    }
    const bool capital = !e.words[j].empty() && e.words[j][0] == 'M';
    if (capital) be[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(be[0])));
    e.words[j] = be;
    e.words.insert(e.words.begin() + static_cast<long>(j) + 1, "late" + mark);
    // What one is late for: "for work", "for school", "for the meeting".
    if (mark.empty() && j + 2 < e.words.size()) {
      std::size_t thing = j + 2;
      if (In(e.words[thing], WORDS("a", "an"))) {
        const std::string next = thing + 1 < e.words.size() ? Lower(e.words[thing + 1]) : std::string();
        std::string bare = next;
        if (!bare.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(bare.back()))) bare.pop_back();
        if (In(bare, WORDS("school", "work", "class", "church", "dinner", "lunch", "breakfast"))) {
          e.words.erase(e.words.begin() + static_cast<long>(thing));
        } else {
          e.words[thing] = "the";
        }
      }
      // (Not where the chain's own preposition follows: "My\xF6h\xE4styin sinun
      // vuoksesi." gave "late for for".)
      if (!LowerIn(e.words[j + 2], WORDS("because", "when", "and", "but", "so", "if", "again", "often", "today",
                                         "yesterday", "tomorrow", "every", "this", "last", "for", "by", "at",
                                         "in", "on", "to", "from", "with", "of", "about")))
        e.words.insert(e.words.begin() + static_cast<long>(j) + 2, "for");
    }
    return true;
  }
  return false;
}

// SO: what a place smells of: "Keitti\xF6ss\xE4 tuoksuu kahvi." gives "The
// kitchen smells of coffee." (the chain wrote "In the kitchen smells the
// coffee"), "Koko talossa tuoksui tuore leip\xE4." "The whole house smelled
// of fresh bread": the place in the inessive right before "tuoksua" or
// "haista", and what is smelt after it, in the sentence's first clause.
bool PlaceSmellsOf(const Source& src, English& e) {
  std::size_t verb = 0;
  for (std::size_t i = 1; i < src.words.size() && i < 4 && verb == 0; ++i) {
    if (In(src.words[i], WORDS("tuoksuu", "tuoksui", "haisee", "haisi"))) verb = i;
  }
  if (verb == 0 || !src.marks[verb - 1].empty() || verb + 1 >= src.words.size()) return false;
  const std::string& place = src.words[verb - 1];
  if (!EndsIn(place, "ssa") && !EndsIn(place, "ss\xE4")) return false;
  if (verb == 2 && !src.Is(0, WORDS("koko", "meid\xE4n", "minun", "sinun", "t\xE4ss\xE4", "siin\xE4", "talon", "auton")))
    return false;
  std::size_t v = 0;
  while (v < e.words.size() && !LowerIn(e.words[v], WORDS("smells", "smelled", "smelt", "stinks", "stank", "smell"))) ++v;
  if (v == 0 || v + 1 >= e.words.size()) return false;
  // The first clause's end in the English: a word with a comma, or a word
  // that opens a clause.
  std::size_t end = v + 1;
  while (end < e.words.size() && !LowerIn(e.words[end], WORDS("when", "because", "and", "but", "so", "although", "as"))) {
    if (!e.words[end].empty() && e.words[end].back() == ',') {
      ++end;
      break;
    }
    ++end;
  }
  Words where;
  Words thing;
  if (LowerIs(e.words[0], "in") && v > 1) {
    // "In the kitchen smells the coffee."
    where.assign(e.words.begin() + 1, e.words.begin() + static_cast<long>(v));
    thing.assign(e.words.begin() + static_cast<long>(v) + 1, e.words.begin() + static_cast<long>(end));
  } else if (LowerIs(e.words[v + 1], "in") && v + 2 < end) {
    // "A fresh bun smelled in the whole house when ..."
    thing.assign(e.words.begin(), e.words.begin() + static_cast<long>(v));
    where.assign(e.words.begin() + static_cast<long>(v) + 2, e.words.begin() + static_cast<long>(end));
  } else {
    return false;
  }
  if (where.empty() || thing.empty()) return false;
  // (A comma inside the place with words of the clause after it is a
  // clause the chain has not finished: "A fresh smelled in the house, bread".)
  for (std::size_t k = 0; k + 1 < where.size(); ++k) {
    if (!where[k].empty() && where[k].back() == ',') return false;
  }
  if (!where.back().empty() && where.back().back() == ',' && end < e.words.size() &&
      !LowerIn(e.words[end], WORDS("when", "because", "and", "but", "so", "although", "as", "if", "that", "which")))
    return false;
  // The clause's comma goes after the thing.
  std::string comma;
  for (Words* part : {&where, &thing}) {
    if (!part->back().empty() && part->back().back() == ',') {
      comma = ",";
      part->back().pop_back();
    }
  }
  if (In(Lower(thing.front()), WORDS("the", "a", "an"))) thing.erase(thing.begin());
  if (thing.empty()) return false;
  thing.front() = SmallFirst(thing.front());
  if (thing.front().size() > 1 && thing.front()[0] >= 'A' && thing.front()[0] <= 'Z' && thing.size() > 1) {
    thing.front()[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(thing.front()[0])));
  }
  for (const std::string& w : where) {
    if (w.empty() || !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) return false;
  }
  if (!In(Lower(where.front()), WORDS("the", "my", "your", "our", "his", "her", "their", "this"))) where.insert(where.begin(), "the");
  Words out;
  out.push_back(CapitalFirst(where.front()));
  out.insert(out.end(), where.begin() + 1, where.end());
  out.push_back(Lower(e.words[v]));
  out.emplace_back("of");
  out.insert(out.end(), thing.begin(), thing.end());
  out.back() += comma;
  out.insert(out.end(), e.words.begin() + static_cast<long>(end), e.words.end());
  e.words = std::move(out);
  return true;
}

// IH: what hurts one: "Minuun sattuu." gives "It hurts." (the chain wrote
// "To me happens"), "Minuun sattuu, kun k\xE4velen." "It hurts when I walk",
// "Sattuuko sinuun?" "Does it hurt?": "sattua" and "koskea" of the one hurt
// in the illative.
bool ItHurtsOne(const Source& src, English& e) {
  static constexpr std::string_view kHurt[] = {"minuun", "sinuun", "h\xE4neen", "meihin", "teihin", "heihin"};
  const auto hurt_at = [&](std::size_t i) {
    return i < src.words.size() && std::find(std::begin(kHurt), std::end(kHurt), src.words[i]) != std::end(kHurt);
  };
  std::size_t clause = 0;  // the English words of the clause "it hurts"
  std::string said;
  if (src.words.size() >= 2 && hurt_at(0) && src.marks[0].empty()) {
    const std::string& verb = src.words[1];
    if (In(verb, WORDS("sattuu", "koskee"))) said = "It hurts";
    if (In(verb, WORDS("sattui", "koski"))) said = "It hurt";
  } else if (src.words.size() >= 2 && hurt_at(1) && src.end == "?"sv && src.marks[1].empty()) {
    if (In(src.words[0], WORDS("sattuuko", "koskeeko"))) said = "Does it hurt";
    if (In(src.words[0], WORDS("sattuiko", "koskiko"))) said = "Did it hurt";
  }
  if (said.empty()) return false;
  // The chain's words of the clause: up to its verb and the pronoun after it.
  std::size_t v = 0;
  while (v < e.words.size() && !LowerIn(e.words[v], WORDS("happens", "happened", "happen", "touches", "touched", "touch",
                                                            "happens,", "happened,", "touches,", "touched,")))
    ++v;
  if (v >= e.words.size() || v > 3) return false;
  clause = v + 1;
  std::string mark;
  if (e.words[v].back() == ',') mark = ",";
  // ("Does happen you?": the pronoun after the verb is the one hurt.)
  if (mark.empty() && clause < e.words.size() && LowerIn(e.words[clause], WORDS("you", "me", "him", "her", "us", "them", "you,", "me,"))) {
    if (e.words[clause].back() == ',') mark = ",";
    ++clause;
  }
  Words out;
  std::size_t blank = said.find(' ');
  while (blank != std::string::npos) {
    out.push_back(said.substr(0, blank));
    said = said.substr(blank + 1);
    blank = said.find(' ');
  }
  out.push_back(said + mark);
  // (A comma before "when" of the clause after it goes: "It hurts when I walk".)
  if (!mark.empty() && clause < e.words.size() && LowerIs(e.words[clause], "when")) out.back().pop_back();
  out.insert(out.end(), e.words.begin() + static_cast<long>(clause), e.words.end());
  e.words = std::move(out);
  return true;
}

// MW: "muuten" opening a sentence before its comma is "by the way":
// "Muuten, ostitko maitoa?" gives "By the way, did you buy milk?"; inside
// the sentence it is "otherwise" ("Pukeudu l\xE4mpim\xE4sti, muuten
// vilustut.").
bool ByTheWay(const Source& src, English& e) {
  if (src.words.size() < 2 || src.words[0] != "muuten"sv || src.marks[0] != ","sv || e.words.empty()) return false;
  if (e.words[0] != "Otherwise,"sv) return false;
  e.words[0] = "By";
  e.words.insert(e.words.begin() + 1, {"the", "way,"});
  return true;
}

// CM: coming to meet one: "Tulen sinua vastaan asemalle." gives "I will come
// to meet you at the station." (the chain wrote "I come against you, to the
// station"): "tulla" or "menn\xE4" with "vastaan" is meeting one on one's
// way.
bool ComeToMeet(const Source& src, English& e) {
  if (!src.Holds("vastaan")) return false;
  bool coming = false;
  for (const std::string& w : src.words) {
    coming = coming || w.compare(0, 3, "tul") == 0 || w.compare(0, 3, "men") == 0 || w.compare(0, 3, "l\xE4h") == 0;
  }
  if (!coming) return false;
  for (std::size_t v = 0; v + 2 < e.words.size(); ++v) {
    if (!LowerIn(e.words[v], WORDS("come", "comes", "came", "go", "goes", "went", "coming", "going"))) continue;
    if (e.words[v + 1] != "against"sv) continue;
    e.words[v + 1] = "to";
    e.words.insert(e.words.begin() + static_cast<long>(v) + 2, "meet");
    std::string& who = e.words[v + 3];
    if (!who.empty() && who.back() == ',' && v + 4 < e.words.size() && e.words[v + 4] == "to"sv) {
      who.pop_back();
      e.words[v + 4] = "at";
    }
    // "I come" of a promise: "I will come".
    if (v == 1 && LowerIs(e.words[0], "i") && e.words[v] == "come"sv) e.words.insert(e.words.begin() + 1, "will");
    return true;
  }
  return false;
}

// WH: what happened to one: "Mit\xE4 sinulle sattui?" gives "What happened
// to you?" (the chain wrote "What to you happened"), "Mit\xE4 h\xE4nelle
// tapahtui eilen?" "What happened to him yesterday?".
bool WhatHappenedTo(const Source& src, English& e) {
  if (src.words.size() < 3 || src.words[0] != "mit\xE4"sv || e.words.size() < 4) return false;
  if (!LowerIs(e.words[0], "what") || e.words[1] != "to"sv) return false;
  if (!In(e.words[2], WORDS("you", "me", "him", "her", "us", "them", "it"))) return false;
  if (!In(e.words[3], WORDS("happened", "happens", "happened,", "happens,"))) return false;
  std::swap(e.words[1], e.words[3]);
  std::swap(e.words[2], e.words[3]);
  // (A comma the verb carried goes after the one it happened to.)
  if (e.words[1].back() == ',') {
    e.words[1].pop_back();
    e.words[3] += ",";
  }
  return true;
}

// TK: the time something is done: "T\xE4m\xE4 on viimeinen kerta, kun lainaan
// sinulle autoa." gives "This is the last time I lend you the car" (the
// chain wrote "the last time when I"): after "kerta" the clause of "kun"
// names the time itself.
bool TimeThatIsDone(const Source& src, English& e) {
  bool time_clause = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    time_clause = time_clause || (In(src.words[i], WORDS("kerta", "kertaa", "kerran")) && src.marks[i] == ","sv &&
                                  src.words[i + 1] == "kun"sv);
  }
  if (!time_clause) return false;
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    if (e.words[j] == "when"sv && (e.words[j - 1] == "time"sv || e.words[j - 1] == "time,"sv)) {
      if (e.words[j - 1].back() == ',') e.words[j - 1].pop_back();
      e.words.erase(e.words.begin() + static_cast<long>(j));
      return true;
    }
  }
  return false;
}

// RP: what one reads in the paper: "Luin lehdest\xE4, ett\xE4 ..." gives "I read
// in the paper that ..." (the row of "lukea" with the elative, which reads
// about a thing, wrote "I read about newspaper").
bool ReadInThePaper(const Source& src, English& e) {
  bool paper = false;
  for (const std::string& w : src.words) {
    paper = paper || In(w, WORDS("lehdest\xE4", "sanomalehdest\xE4", "aamulehdest\xE4",
                                 "iltap\xE4iv\xE4lehdest\xE4"));
  }
  if (!paper) return false;
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j - 1], WORDS("read", "reads", "reading"))) continue;
    if (e.words[j] != "about"sv && e.words[j] != "from"sv) continue;
    std::size_t noun = j + 1;
    if (In(e.words[noun], WORDS("the", "a"))) ++noun;
    if (noun >= e.words.size()) return false;
    std::string w = e.words[noun];
    std::string mark;
    if (!w.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) {
      mark = w.substr(w.size() - 1);
      w.pop_back();
    }
    if (w != "newspaper"sv && w != "paper"sv && w != "magazine"sv) return false;
    e.words.erase(e.words.begin() + static_cast<long>(j), e.words.begin() + static_cast<long>(noun) + 1);
    e.words.insert(e.words.begin() + static_cast<long>(j), {"in", "the", "paper" + mark});
    return true;
  }
  return false;
}

// DH: down the hill: "Lapset laskivat m\xE4ke\xE4." gives "The children went
// down the hill." (the chain wrote "counted a hill"): "laskea" a hill or a
// slope in the partitive is going down it, on a sledge or on skis.
bool DownTheHill(const Source& src, English& e) {
  bool hill = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    hill = hill || (src.words[i].compare(0, 4, "lask") == 0 && src.marks[i].empty() &&
                    In(src.words[i + 1], WORDS("m\xE4ke\xE4", "rinnett\xE4", "m\xE4ki\xE4", "rinteit\xE4")));
  }
  if (!hill) return false;
  static constexpr std::string_view kGo[][2] = {
      {"count", "go"}, {"counts", "goes"}, {"counted", "went"}, {"counting", "going"}};
  for (std::size_t j = 0; j + 2 < e.words.size(); ++j) {
    for (const auto& row : kGo) {
      if (e.words[j] != row[0]) continue;
      if (!In(e.words[j + 1], WORDS("a", "the"))) return false;
      std::string w = e.words[j + 2];
      std::string mark;
      if (!w.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(w.back()))) {
        mark = w.substr(w.size() - 1);
        w.pop_back();
      }
      if (!In(w, WORDS("hill", "slope", "hills", "slopes"))) return false;
      e.words[j] = std::string(row[1]);
      e.words[j + 1] = "down";
      e.words.insert(e.words.begin() + static_cast<long>(j) + 2, "the");
      return true;
    }
  }
  return false;
}

// WT: "ilman, ett\xE4" and its clause are "without" and an -ing form:
//     "H\xE4n l\xE4hti ilman, ett\xE4 sanoi mit\xE4\xE4n." gives "He left without
//     saying anything" (was "without that he said anything"), "Tyt\xE4r
//     siivosi huoneensa ilman, ett\xE4 kukaan pyysi." "... without anyone
//     asking" (was "without that anyone asked"). The main clause's own
//     subject goes; another one stays, a pronoun as its object form
//     ("without him knowing").
bool WithoutDoing(const Source& src, English& e) {
  bool clause = false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    clause = clause || (src.words[i] == "ilman"sv && src.marks[i] == ","sv && src.words[i + 1] == "ett\xE4"sv);
  }
  if (!clause || e.words.size() < 4) return false;
  std::size_t w = 1;
  while (w + 2 < e.words.size() && !(In(e.words[w], WORDS("without", "without,")) && e.words[w + 1] == "that"sv)) ++w;
  if (w + 2 >= e.words.size()) return false;
  const std::string main = Lower(e.words[0]);
  std::size_t v = w + 2;
  std::string subject;
  static constexpr std::string_view kObjects[][2] = {{"i", "me"}, {"you", "you"}, {"he", "him"}, {"she", "her"},
                                                     {"we", "us"}, {"they", "them"}, {"it", "it"}};
  const std::string first = Lower(e.words[v]);
  bool pronoun = false;
  for (const auto& row : kObjects) {
    if (first == row[0]) {
      pronoun = true;
      if (first != main) subject = row[1];
    }
  }
  if (pronoun) {
    ++v;
  } else if (In(first, WORDS("anyone", "anybody", "someone", "somebody", "everyone", "everybody", "nobody"))) {
    subject = first;
    ++v;
  } else if (!pronoun && IsPronoun(e.words[0]) && first != Lower(first)) {
    return false;
  }
  // (A noun as the subject stays before the verb: "without mother
  // noticing", "without the neighbours hearing".)
  const std::size_t noun_from = v;
  std::string verb;
  std::string mark;
  std::string base;
  for (std::size_t k = v; k < e.words.size() && k <= noun_from + (subject.empty() && !pronoun ? 2 : 0); ++k) {
    if (!PlainVerbOf(e.words[k], verb, mark)) return false;
    bool past = false;
    if (!IsAuxiliary(verb) && !In(verb, WORDS("not", "the", "a", "an", "to", "my", "your", "his", "her", "our", "their"))) {
      base = BaseOf(verb, past);
      if (!base.empty() && (past || base != verb)) {
        v = k;
        break;
      }
    }
    base.clear();
  }
  if (base.empty()) return false;
  Words out(e.words.begin(), e.words.begin() + static_cast<long>(w));
  out.emplace_back("without");
  if (!subject.empty()) out.push_back(subject);
  out.insert(out.end(), e.words.begin() + static_cast<long>(noun_from), e.words.begin() + static_cast<long>(v));
  out.push_back(IngOf(base) + mark);
  out.insert(out.end(), e.words.begin() + static_cast<long>(v) + 1, e.words.end());
  e.words = std::move(out);
  return true;
}

bool EditClauses(const Source& src, English& e) {
  // (Before the rules of the clause after the opening words.)
  const bool opinion = MinustaForIThink(src, e);
  bool changed = IsItSo(src, e) || WhatThingIsThis(src, e) || WeatherClause(src, e);
  changed = changed || WeatherAfterAdverb(src, e);
  changed = changed || NecessiveClause(src, e);
  changed = changed || NecessiveAfterQuestionWord(src, e);
  changed = changed || StateClause(src, e);
  changed = changed || ClauseAfterOpeningWord(src, e);
  changed = changed || NegativeQuestion(src, e);
  changed = changed || PossessionDenied(src, e);
  changed = PronounWithKinToo(src, e) || changed;
  changed = PronounWithKaanEither(src, e) || changed;
  changed = PassiveOfAPerson(src, e) || changed;
  changed = changed || OllaQuestionClause(src, e);
  changed = changed || WeatherWithDegree(src, e);
  changed = changed || ExistentialAfterOpeningTime(src, e);
  changed = changed || ExistentialClause(src, e);
  changed = changed || ItClause(src, e);
  changed = changed || HowManyOwned(src, e);
  changed = changed || ImpersonalModalClause(src, e);
  changed = changed || NothingDoneAtPlace(src, e);
  changed = changed || ImpersonalModalQuestion(src, e);
  changed = changed || ThingOwned(src, e);
  changed = AdessiveOwnerWithKinToo(src, e) || changed;
  bool from_last = false;
  changed = WhereForFromWhere(src, e, from_last) || changed;
  changed = PerfectInQuestion(src, e) || changed;
  changed = HowManyCountedSubject(src, e) || changed;
  changed = QuestionWordClause(src, e) || changed;
  changed = QuestionWordGoverned(src, e) || changed;
  changed = QuestionWithNounSubject(src, e) || changed;
  changed = DeniedQuestionWithNounSubject(src, e) || changed;
  changed = DeniedPerfectAsked(src, e) || changed;
  changed = QuestionAfterVai(src, e) || changed;
  if (from_last) e.words.emplace_back("from");
  changed = ThereInThatClause(src, e) || changed;
  changed = RequestWithSaada(src, e) || changed;
  changed = QuestionSubjectTakesThe(src, e) || changed;
  changed = ModalQuestion(src, e) || changed;
  changed = SubjectFromEnding(src, e) || changed;
  changed = BeAfterSubject(e) || changed;
  changed = DeniedPluperfectAcrossAdverb(src, e) || changed;
  changed = DeniedPerfectAcrossBefore(src, e) || changed;
  changed = NeverForNotEver(src, e) || changed;
  changed = PassiveOfNeed(src, e) || changed;
  changed = FrequencyAdverbFirst(src, e) || changed;
  changed = AdverbAfterModal(e) || changed;
  changed = AdverbInQuestionOfDo(src, e) || changed;
  changed = ItseAsReflexive(src, e) || changed;
  changed = ItseWithSuffix(src, e) || changed;
  changed = DegreeAfterLiked(src, e) || changed;
  changed = ThanAcrossMeasure(src, e) || changed;
  changed = WithForWhereIs(src, e) || changed;
  changed = ThatWithoutComma(src, e) || changed;
  changed = IfClausePast(src, e) || changed;
  changed = PermissionClause(src, e) || changed;
  changed = SecondInfinitiveClause(src, e) || changed;
  changed = CanForKnowHow(src, e) || changed;
  changed = LetThirdPerson(src, e) || changed;
  changed = OneOfAgrees(src, e) || changed;
  changed = TheNext(src, e) || changed;
  changed = ConditionalPossession(src, e) || changed;
  changed = CookWithoutFood(src, e) || changed;
  changed = UnfinishedObject(src, e) || changed;
  changed = ThingOfAnActivity(src, e) || changed;
  changed = ClothesPutOn(src, e) || changed;
  changed = SearchUnderWay(src, e) || changed;
  changed = ActivityUnderWay(src, e) || changed;
  changed = ActivityAskedOf(src, e) || changed;
  changed = PluralPassivePerfect(src, e) || changed;
  changed = DeniedPassiveThing(src, e) || changed;
  changed = GoingToAPastime(src, e) || changed;
  changed = ShallWeSuggestion(src, e) || changed;
  changed = QuestionWordShallWe(src, e) || changed;
  changed = WeatherOfADay(src, e) || changed;
  changed = LeftAtHome(src, e) || changed;
  changed = ForCoffee(src, e) || changed;
  changed = WorksAtAnInstitution(src, e) || changed;
  changed = VehicleLate(src, e) || changed;
  changed = LateBySpan(src, e) || changed;
  changed = VehicleRuns(src, e) || changed;
  changed = VehicleLeaves(src, e) || changed;
  changed = WillYouRequest(src, e) || changed;
  changed = ToldToDo(src, e) || changed;
  changed = ReceiverAfterWho(src, e) || changed;
  changed = PluralPerfectQuestion(src, e) || changed;
  changed = GreetingSaidTo(e) || changed;
  changed = BeenAfterHave(e) || changed;
  changed = PeopleInAPlace(src, e) || changed;
  changed = SubjectSaidTwice(e) || changed;
  changed = YetForJoko(src, e) || changed;
  changed = GladlyOffered(src, e) || changed;
  changed = GladlyLiked(src, e) || changed;
  changed = ComingInQuestion(src, e) || changed;
  changed = ComingAlongPromised(src, e) || changed;
  changed = TakenWithOne(src, e) || changed;
  changed = WayLeads(src, e) || changed;
  changed = TimeTaken(src, e) || changed;
  changed = OnTheWay(src, e) || changed;
  changed = GetUpOfAPerson(src, e) || changed;
  changed = LetsGoAnd(src, e) || changed;
  changed = LetsAndSecondVerb(src, e) || changed;
  changed = QuietAfterBe(src, e) || changed;
  changed = WhoWith(src, e) || changed;
  changed = SinceAfterPerfect(src, e) || changed;
  changed = HowLong(src, e) || changed;
  changed = WeatherPerfect(src, e) || changed;
  changed = PerfectUnderWay(src, e) || changed;
  changed = DoingStoppedOrStarted(e) || changed;
  changed = AgeTurned(src, e) || changed;
  changed = Imperative(src, e) || changed;
  changed = LetUs(src, e) || changed;
  changed = PronounBeforeComparative(src, e) || changed;
  changed = AsManyAs(src, e) || changed;
  changed = QuantityWords(src, e) || changed;
  changed = MuchBeforeComparative(src, e) || changed;
  changed = ThanWithItsVerb(src, e) || changed;
  changed = MoreOfAnAdverb(src, e) || changed;
  changed = BeenForVisited(src, e) || changed;
  changed = YetInDenial(src, e) || changed;
  changed = LikeThisLast(src, e) || changed;
  changed = BurningThing(src, e) || changed;
  changed = BreakOfGoingBroken(src, e) || changed;
  changed = MachineBreaksDown(src, e) || changed;
  changed = SeeYouAtATime(src, e) || changed;
  changed = SleepAfterModal(src, e) || changed;
  changed = CanWithoutDo(e) || changed;
  changed = OwnerBeforeAdjective(e) || changed;
  changed = NoLongerSubject(src, e) || changed;
  changed = OwnerStandingAlone(src, e) || changed;
  changed = ChoiceTaken(src, e) || changed;
  changed = PleaseAfterRequest(src, e) || changed;
  changed = CostOfAThing(src, e) || changed;
  changed = PluralOnlySubject(src, e) || changed;
  changed = BodyPartHurts(src, e) || changed;
  changed = BodyPartHurtsInClause(src, e) || changed;
  changed = CannotStand(src, e) || changed;
  changed = GoesDownByItself(src, e) || changed;
  changed = LateForNoVehicle(src, e) || changed;
  changed = ItHurtsOne(src, e) || changed;
  changed = ByTheWay(src, e) || changed;
  changed = ComeToMeet(src, e) || changed;
  changed = WhatHappenedTo(src, e) || changed;
  changed = TimeThatIsDone(src, e) || changed;
  changed = ReadInThePaper(src, e) || changed;
  changed = DownTheHill(src, e) || changed;
  changed = KeepForPitaa(src, e) || changed;
  changed = KeptInAState(src, e) || changed;
  changed = QuiteBeforeAdverb(src, e) || changed;
  changed = ToVisitForKaymaan(src, e) || changed;
  changed = TimeToDo(src, e) || changed;
  changed = HelpWithBareInfinitive(src, e) || changed;
  changed = SomeoneAgrees(src, e) || changed;
  changed = WorthDoing(src, e) || changed;
  changed = OwnBodyPart(e) || changed;
  changed = PassiveAfterAdverb(src, e) || changed;
  changed = MotionQuestion(src, e) || changed;
  changed = IndirectQuestionSubject(src, e) || changed;
  changed = BeLastInIndirectQuestion(src, e) || changed;
  changed = CauseAfterItsClause(src, e) || changed;
  changed = TooMuchForAPerson(src, e) || changed;
  changed = HomeBeforeWhereFrom(src, e) || changed;
  changed = DayAndItsPart(src, e) || changed;
  changed = TimeWordLast(src, e) || changed;
  changed = EarlyAfterGoal(src, e) || changed;
  changed = MannerAfterObject(src, e) || changed;
  changed = WalkForGoingOnFoot(src, e) || changed;
  changed = ThingAfterPreposition(src, e) || changed;
  changed = BornInThePast(src, e) || changed;
  changed = MomentOfTime(src, e) || changed;
  changed = SubjectAfterComma(src, e) || changed;
  changed = HowAndItsAdjective(src, e) || changed;
  changed = ThingAfterReceiver(src, e) || changed;
  changed = ThingBeforeItsSource(src, e) || changed;
  changed = ObjectBeforePlace(src, e) || changed;
  changed = SubjectBeforeItsVerb(src, e) || changed;
  changed = ListKeptWhole(src, e) || changed;
  changed = AdjectiveStandingForItsNoun(src, e) || changed;
  changed = DistanceAway(src, e) || changed;
  changed = AgeAfterBe(src, e) || changed;
  changed = SuperlativeOfAWhole(src, e) || changed;
  changed = AsAsPossible(src, e) || changed;
  changed = PriceBeforeFor(e) || changed;
  changed = ArticleOfSecondThing(src, e) || changed;
  changed = SuperlativeAfterBe(e) || changed;
  changed = TensAndUnitsHyphened(src, e) || changed;
  changed = AgainAfterState(src, e) || changed;
  changed = WeatherInSecondClause(src, e) || changed;
  changed = WeatherStartsInClause(src, e) || changed;
  changed = JustWithPerfect(src, e) || changed;
  changed = JustBeforePast(src, e) || changed;
  changed = MainSubjectInLaterClause(src, e) || changed;
  changed = WithoutDoing(src, e) || changed;
  changed = AlreadyAfterSpan(src, e) || changed;
  changed = AsSoonAs(src, e) || changed;
  changed = SaidInParticiple(src, e) || changed;
  changed = SayForTellWithoutReceiver(src, e) || changed;
  changed = ThatClauseInThePast(src, e) || changed;
  changed = FutureBesideCondition(src, e) || changed;
  changed = BeInTheFuture(src, e) || changed;
  changed = VisitAtSomeones(src, e) || changed;
  changed = AtSomeones(src, e) || changed;
  changed = VisitSomeone(src, e) || changed;
  changed = StudyToBe(src, e) || changed;
  changed = PlanUnderWay(src, e) || changed;
  changed = DeniedPerfectOfPluralYou(src, e) || changed;
  changed = MarriedGotten(src, e) || changed;
  changed = AskedForAThing(src, e) || changed;
  changed = BeAskedWithDo(src, e) || changed;
  changed = WorksAtAPlace(src, e) || changed;
  changed = FutureOfOneActAfterSo(src, e) || changed;
  changed = RelativeClause(src, e) || changed;
  changed = WhichOfAWholeClause(src, e) || changed;
  changed = SaidThat(e) || changed;
  changed = TimeLastInCondition(e) || changed;
  changed = IfQuestion(src, e) || changed;
  changed = PronounOfAWoman(src, e) || changed;
  changed = NobodyForAnyoneNot(src, e) || changed;
  changed = PastBesidePast(src, e) || changed;
  changed = PastBesidePastBeforeJa(src, e) || changed;
  changed = SubjectSharedAfterAnd(src, e) || changed;
  changed = SubjectSharedInSeries(src, e) || changed;
  changed = UnderWayWhenPast(src, e) || changed;
  changed = WeatherUnderWay(src, e) || changed;
  changed = TellMeAndAsked(src, e) || changed;
  changed = NegationKeptInItsClause(src, e) || changed;
  changed = ThanksForDoing(src, e) || changed;
  changed = WeatherThatMayCome(src, e) || changed;
  changed = TimeToForAikaa(src, e) || changed;
  changed = ToAfterItsNoun(src, e) || changed;
  changed = AndNobody(src, e) || changed;
  changed = TurnLeftOrRight(src, e) || changed;
  changed = ByDeadline(src, e) || changed;
  changed = RelativeOfTheElative(src, e) || changed;
  changed = QuestionWordBeforeItsNoun(src, e) || changed;
  changed = ActionAsClause(src, e) || changed;
  changed = PlaceSmellsOf(src, e) || changed;
  // (After the time words have gone last.)
  changed = EarlyOnTheDay(src, e) || changed;
  changed = WantToInIndirectQuestion(src, e) || changed;
  changed = OwnTakesItsOwner(src, e) || changed;
  return changed || opinion;
}

// K3: after a verb of saying or knowing in the past, the clause of "that"
//     says its time from the past as English does: "En tiennyt, että olet
//     täällä." gives "I did not know that you were here." (was "you are"),
//     "Hän sanoi, että hän tulee myöhemmin." "He said that he would come
//     later." Only the clause's first auxiliary turns, within the three
//     words of its subject.
constexpr std::string_view kPastOfAuxiliary[][2] = {
    {"is", "was"}, {"am", "was"}, {"are", "were"}, {"will", "would"}, {"can", "could"}, {"has", "had"},
    {"have", "had"}, {"does", "did"}, {"do", "did"}, {"must", "had to"},
};
// The verbs whose denied present after a past of saying tells of a time to
// come (K3a).
bool IsEventToCome(std::string_view verb) {
  return In(verb, WORDS("come", "go", "leave", "arrive", "return", "call", "visit", "start", "begin", "tell", "help", "buy",
                   "bring", "send", "move", "travel"));
}
bool ThatClauseInThePast(const Source& src, English& e) {
  // (So does a clause of "milloin" after "asked": "Äiti kysyi, milloin
  // tulen kotiin." "Mother asked when I would come home".)
  const bool when = src.Holds("milloin");
  if (!when && !src.Holds("ett\xE4")) return false;
  bool future = false;
  for (const std::string& w : src.words) future = future || verb_forms::IsFutureTimeWord(w);
  bool changed = false;
  for (std::size_t j = 1; j + 2 < e.words.size(); ++j) {
    if (e.words[j] != "that"sv && !(when && e.words[j] == "when"sv && e.words[j - 1] == "asked"sv)) continue;
    std::size_t v = j - 1;
    auto bare = [&](std::size_t k) {
      std::string w = Lower(e.words[k]);
      if (!w.empty() && w.back() == ',') w.pop_back();
      return w;
    };
    if (v > 0 && In(bare(v), WORDS("me", "him", "her", "us", "them", "you"))) --v;
    // ("We did not know yet that ...": the verb before "yet".)
    if (v > 0 && bare(v) == "yet"sv) --v;
    // "Sanoin hänelle, että ...": "I said to him that ...".
    if (v > 1 && bare(v) == "to"sv && In(bare(v + 1), WORDS("me", "him", "her", "us", "them", "you"))) --v;
    const std::string verb = bare(v);
    bool past = false;
    const std::string base = BaseOf(verb, past);
    // (Asked too: "Miksi et kertonut, ett\xE4 ...?" "Why didn't you say that".)
    const bool denied = (v >= 2 && bare(v - 1) == "not"sv && bare(v - 2) == "did"sv) ||
                        (v >= 1 && bare(v - 1) == "didn't"sv) ||
                        (v >= 2 && bare(v - 2) == "didn't"sv && IsPronoun(e.words[v - 1]));
    // "It is said that ...", "He has said that ...": a passive or a perfect
    // tells the present.
    if (past && v >= 1 && In(bare(v - 1), WORDS("is", "are", "am", "has", "have"))) continue;
    const bool saying = In(past ? base : verb, WORDS("say", "know", "think", "tell", "hear", "promise", "believe", "hope",
                                                "write", "see", "notice", "understand", "forget", "remember", "feel")) ||
                        (e.words[j] == "when"sv && verb == "asked"sv);
    if (!saying || !(past || denied)) continue;
    for (std::size_t k = j + 1; k < e.words.size() && k <= j + 4; ++k) {
      const std::string w = Lower(e.words[k]);
      if (In(w, WORDS("that", "and", "but", "because", "when", "if", "was", "were", "would", "could", "had", "did")) ||
          w.back() == ',') {
        break;
      }
      // K3b: an event to come said in the present after a pronoun, or any
      //      act promised, is one to come from the past: "Hän lupasi, että
      //      hän soittaa." gives "He promised that he would call" (was "he
      //      calls"), "..., että hän tulee ajoissa." "he would come on
      //      time" (was "he was coming").
      if (k > j + 1 && In(e.words[k - 1], WORDS("I", "you", "he", "she", "we", "they"))) {
        std::string act;
        if (In(w, WORDS("is", "are", "am")) && k + 1 < e.words.size()) {
          const std::string ing = Lower(e.words[k + 1]);
          for (std::string_view b : WORDS("come", "go", "leave", "arrive", "return", "call", "visit", "move", "travel")) {
            if (ing == IngOf(std::string(b))) act = b;
          }
          if (!act.empty()) e.words.erase(e.words.begin() + static_cast<long>(k) + 1);
        } else if (!IsAuxiliary(w) && !In(w, WORDS("not", "also", "always", "still", "already", "just", "often", "never"))) {
          bool was = false;
          const std::string b = BaseOf(w, was);
          const bool third = In(e.words[k - 1], WORDS("he", "she"));
          if (!was && !b.empty() && (third ? b != w : b == w) && (base == "promise"sv || IsEventToCome(b))) act = b;
        }
        if (!act.empty()) {
          e.words[k] = "would";
          e.words.insert(e.words.begin() + static_cast<long>(k) + 1, act);
          changed = true;
          break;
        }
      }
      const std::string_view* row = nullptr;
      for (const auto& r : kPastOfAuxiliary) {
        if (w == r[0]) row = r;
      }
      if (row == nullptr) continue;
      if (k == j + 1) break;  // no subject before it: "that is", a pronoun's clause
      // A time to come keeps "be" in the present: "Opettaja sanoi, että koe
      // on ensi viikolla." The teacher said that the test is next week.
      if (w != "will"sv && future) break;
      // K3a: a denied event in the present is one to come, as "will" is:
      // "Hän sanoi, ettei hän tule." He said that he would not come (not
      // "did not", which tells of the past); so is every denial promised.
      if ((w == "does"sv || w == "do"sv) && k + 2 < e.words.size() && e.words[k + 1] == "not"sv &&
          (base == "promise"sv || IsEventToCome(bare(k + 2)))) {
        e.words[k] = "would";
        changed = true;
        break;
      }
      e.words[k] = std::string(row[1]);
      changed = true;
      // K3c: so the auxiliary of a second verb of the same subject after
      //      "and": "Hän sanoi, että hän on sairas eikä voi tulla." gives
      //      "He said that he was ill and could not come" (was "and cannot
      //      come").
      for (std::size_t a = k + 1; a + 1 < e.words.size(); ++a) {
        if (e.words[a].empty() || e.words[a].back() == ',' || In(e.words[a], WORDS("that", "but", "because", "when", "if"))) break;
        if (e.words[a] != "and"sv) continue;
        std::string& next = e.words[a + 1];
        if (next == "cannot"sv) {
          next = "could";
          e.words.insert(e.words.begin() + static_cast<long>(a) + 2, "not");
          break;
        }
        for (const auto& r : kPastOfAuxiliary) {
          if (next == r[0] && next != "must"sv) next = std::string(r[1]);
        }
        break;
      }
      break;
    }
  }
  return changed;
}

// Q2: a clause after a conjunction reads as a sentence of its own where its
//     own words open it: "..., koska minun täytyy tehdä töitä." gives "...
//     because I have to work" (was "because my must work"), "Vaikka oli
//     kylmä, ..." "Although it was cold, ...", "..., koska minulla oli
//     kiire." "because I was in a hurry"; so does the clause after a comma
//     that follows such a clause opening the sentence ("Kun tulin kotiin,
//     oli pimeää."). The rules of the necessive, the states, the denied
//     possession and "it" read the clause alone, between its conjunction
//     and the next comma; the sentence and its English must hold as many
//     commas, so that each clause is found.
constexpr std::string_view kNecessiveQuestionWords[][2] = {
    {"mit\xE4", "what"}, {"miss\xE4", "where"}, {"mihin", "where"}, {"milloin", "when"},
    {"miksi", "why"},     {"miten", "how"},
};
constexpr std::string_view kClauseConjunctions[][2] = {
    {"koska", "because"}, {"kun", "when"}, {"jos", "if"}, {"ett\xE4", "that"},
    {"vaikka", "although"}, {"mutta", "but"}, {"kunnes", "until"}, {"joten", "so"}, {"ja", "and"},
};
// The clause tells where a known one is, a name or one of the family
// ("Kun tulin kotiin, keittiössä oli äiti." "mother was in the kitchen"),
// which is no there-sentence: "be" before a bare word of the family or a
// name.
bool KnownOneInPlace(const English& clause) {
  for (std::size_t k = 1; k + 1 < clause.words.size(); ++k) {
    if (!LowerIn(clause.words[k], WORDS("is", "was", "are", "were"))) continue;
    std::string next = clause.words[k + 1];
    if (!next.empty() && next.back() == ',') next.pop_back();
    return FemaleNoun(next) || MaleNoun(next) || (next != Lower(next) && next != "I"sv);
  }
  return false;
}
// (IC1) "it will be" and "there will be a ..." become "it is", "there is a".
void PresentForWillBe(English& clause) {
  Words& w = clause.words;
  for (std::size_t k = 1; k + 1 < w.size(); ++k) {
    if (!LowerIs(w[k], "will") || !LowerIs(w[k + 1], "be")) continue;
    const bool there_one = LowerIs(w[k - 1], "there") && k + 2 < w.size() && LowerIn(w[k + 2], WORDS("a", "an"));
    if (!LowerIs(w[k - 1], "it") && !there_one) continue;
    w[k] = "is";
    w.erase(w.begin() + static_cast<long>(k) + 1);
    return;
  }
}
bool EditLaterClauses(const Source& src, English& e) {
  if (src.end == "?"sv || src.words.size() < 3) return false;
  std::vector<std::size_t> source_commas;
  std::vector<std::size_t> english_commas;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    if (src.marks[i] == ","sv) source_commas.push_back(i);
  }
  for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
    if (!e.words[j].empty() && e.words[j].back() == ',') english_commas.push_back(j);
  }
  if (source_commas.size() != english_commas.size()) return false;
  auto conjunction_at = [&](std::size_t i) -> const std::string_view* {
    for (const auto& row : kClauseConjunctions) {
      if (src.At(i) == row[0]) return row;
    }
    // (An indirect question's word after a comma, for the necessive only.)
    if (i > 0 && src.marks[i - 1] == ","sv) {
      for (const auto& row : kNecessiveQuestionWords) {
        if (src.At(i) == row[0]) return row;
      }
    }
    return nullptr;
  };
  const bool opens_with_conjunction = conjunction_at(0) != nullptr;
  bool changed = false;
  // From the last clause to the first, so that the English places before
  // each clause stay where they were.
  for (std::size_t c = source_commas.size() + 1; c-- > 0;) {
    std::size_t sb = c == 0 ? 0 : source_commas[c - 1] + 1;
    const std::size_t se = c == source_commas.size() ? src.words.size() : source_commas[c] + 1;
    std::size_t eb = c == 0 ? 0 : english_commas[c - 1] + 1;
    const std::size_t ee = c == english_commas.size() ? e.words.size() : english_commas[c] + 1;
    const std::string_view* row = conjunction_at(sb);
    // IC2: a clause of the weather or of "it" that a comma alone sets
    //      beside another is read on its own: "Sulje ikkuna, t\xE4\xE4ll\xE4 on
    //      kylm\xE4." gives "Close the window, it is cold here." (was "here
    //      is cold"), "Ulkona tuulee, joten ..." "It is windy outside, so".
    //      (Not "olla" first: that is the main clause's verb after a
    //      relative clause, "Talo, jossa asumme, on vanha.")
    // IC2a: so the weather with a word of degree: "Eilen oli niin kuuma,
    //      ett\xE4 ..." gives "It was so hot yesterday that ..." (was
    //      "Yesterday was so hot that").
    bool beside = false;
    if (row != nullptr) {
      if (eb >= ee || Lower(e.words[eb]) != row[1]) continue;
      ++sb;
      ++eb;
    } else if (!(c == 1 && opens_with_conjunction)) {
      if (source_commas.empty()) continue;
      beside = true;
    }
    if (se <= sb || ee <= eb) continue;
    Source part;
    part.words.assign(src.words.begin() + static_cast<long>(sb), src.words.begin() + static_cast<long>(se));
    part.marks.assign(src.marks.begin() + static_cast<long>(sb), src.marks.begin() + static_cast<long>(se));
    part.marks.back().clear();
    part.end = ".";
    English clause;
    clause.words.assign(e.words.begin() + static_cast<long>(eb), e.words.begin() + static_cast<long>(ee));
    const bool comma = c < english_commas.size();
    if (comma) clause.words.back().pop_back();
    // The weather after "että", "koska", "mutta" and "vaikka" ("Luulen, että
    // sataa." I think that it is raining) and in the clause after one that
    // opens the sentence ("Kun tulin kotiin, satoi."); after "jos" and "kun" the
    // clause is a habit or a condition, which the weather rules of the
    // whole sentence read.
    // So a past of the weather after "kun" and "kunnes", which tells one
    // time, no habit: "..., kunnes alkoi sataa." "until it started to
    // rain", "Kun alkoi sataa, ..." "When it started to rain".
    const bool one_time = row != nullptr && In(row[0], WORDS("kun", "kunnes")) && part.Is(0, WORDS("alkoi", "satoi", "tuuli"));
    const bool weather = (row == nullptr || one_time || In(row[0], WORDS("ett\xE4", "koska", "mutta", "vaikka", "joten"))) &&
                         WeatherClause(part, clause);
    // An owner of its own after "ja", a noun ("minulla" and the other
    // pronouns keep the chain's own English): "Meillä on kissa, ja
    // naapurilla on koira." "and the neighbour has a dog" (was "and
    // neighbour has dog").
    // A there-sentence of its own after "ja", "mutta", "koska" ...: "...,
    // ja huoneessa oli iso sänky." gives "and there was a big bed in the
    // room" (was "and in the room was a big bed"); so too the main clause
    // after a clause that opens the sentence: "Jos sinulla on nälkä,
    // jääkaapissa on keittoa." "there is soup in the fridge".
    // The necessive alone after a question's word: "En tiedä, mitä minun
    // pitäisi tehdä." "I do not know what I should do" (was "what my
    // should do").
    const bool question = row != nullptr && !In(row[0], WORDS("koska", "kun", "jos", "ett\xE4", "vaikka", "mutta", "kunnes",
                                                          "joten", "ja"));
    if (question) {
      if (!NecessiveClause(part, clause) || clause.words.empty()) continue;
      if (comma) clause.words.back() += ",";
      if (clause.words.front() != "I"sv) clause.words.front() = SmallFirst(clause.words.front());
      e.words.erase(e.words.begin() + static_cast<long>(eb), e.words.begin() + static_cast<long>(ee));
      e.words.insert(e.words.begin() + static_cast<long>(eb), clause.words.begin(), clause.words.end());
      changed = true;
      continue;
    }
    // (A clause whose person and passive already read right is left to the
    // rules after.)
    const auto passive_person = [&part, &clause] {
      bool rewrote = false;
      return PassiveOfAPerson(part, clause, &rewrote) && rewrote;
    };
    const bool edited =
        weather || (beside ? !part.Is(0, WORDS("on", "oli", "ei")) && (WeatherWithDegree(part, clause) || ItClause(part, clause))
                           : NecessiveClause(part, clause) || StateClause(part, clause) ||
                                 PossessionDenied(part, clause) || WeatherWithDegree(part, clause) ||
                                 ItClause(part, clause) || passive_person() ||
                                 ((row != nullptr || !KnownOneInPlace(clause)) && ExistentialClause(part, clause)) ||
                                 (row != nullptr && AdessiveSubject(part.At(0)).empty() && ThingOwned(part, clause)));
    if (!edited || clause.words.empty()) continue;
    // IC1: the weather or a there-sentence of a time to come in a clause of
    //      "jos", "kun" or "kunnes" keeps the present, as English says a
    //      condition: "Jos huomenna on kylmä, ..." gives "If it is cold
    //      tomorrow" (was "If it will be cold").
    if (row != nullptr && In(row[0], WORDS("jos", "kun", "kunnes"))) PresentForWillBe(clause);
    if (comma) clause.words.back() += ",";
    if (clause.words.front() != "I"sv) clause.words.front() = SmallFirst(clause.words.front());
    e.words.erase(e.words.begin() + static_cast<long>(eb), e.words.begin() + static_cast<long>(ee));
    e.words.insert(e.words.begin() + static_cast<long>(eb), clause.words.begin(), clause.words.end());
    changed = true;
  }
  return changed;
}

// Q1: a question whose main clause a comma and a conjunction or question
//     word end: "Missä olit, kun soitin?" gives "Where were you when I
//     called?" (was "Where were when I called?"), "Mitä teit, kun olit
//     lapsi?" "What did you do when you were a child?" (was "What did you
//     do does when were a child?"). The rules of questions read the main
//     clause alone; the clause after it is read as a clause that tells.
//     The English clause ends at the first comma before the conjunction's
//     English; where none is found, the sentence is read whole.
bool SplitQuestionClause(const Source& src, const English& e, std::size_t& si, std::size_t& ei, bool& relative) {
  relative = false;
  if (src.end != "?"sv) return false;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    if (src.marks[i] != ","sv) continue;
    // Q1a: so a relative clause after a question's "olla": "Kuka tuo mies
    //      on, joka seisoo oven vieressä?" gives "Who is that man who is
    //      standing by the door?" (was "Who that man is which stands").
    if (i >= 2 && src.Is(i, WORDS("on", "oli")) &&
        std::find(std::begin(kRelativeWords), std::end(kRelativeWords), src.words[i + 1]) != std::end(kRelativeWords)) {
      for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
        const std::string& w = e.words[j];
        if (w.size() > 1 && w.back() == ',' && In(e.words[j + 1], WORDS("which", "who", "whose", "where"))) {
          si = i;
          ei = j;
          relative = true;
          return true;
        }
      }
      return false;
    }
    for (const auto& row : kNoCommaBefore) {
      // An indirect question after the comma is read with its sentence.
      if (src.words[i + 1] != row[0] || !In(row[0], WORDS("ett\xE4", "kun", "jos", "koska", "kunnes"))) continue;
      for (std::size_t j = 0; j + 1 < e.words.size(); ++j) {
        const std::string& w = e.words[j];
        if (w.size() > 1 && w.back() == ',' && Lower(e.words[j + 1]) == row[1]) {
          si = i;
          ei = j;
          return true;
        }
      }
      return false;
    }
  }
  return false;
}

// Q3: a question whose main clause follows a clause that opens the
//     sentence: "Kun tulet, mihin menemme?" gives "When you come, where do
//     we go?" (was "When you come does where we go?"), "Jos sataa, mitä
//     teemme?" "If it rains, what do we do?". The rules of questions read
//     the main clause alone; the opening clause is read as a clause that
//     tells. The English clause ends at its comma, or where none is left,
//     before the English of the question's word.
bool SplitOpeningClauseOfQuestion(const Source& src, English& e, std::size_t& si, std::size_t& ei) {
  if (src.end != "?"sv || !src.Is(0, WORDS("kun", "jos", "koska", "vaikka"))) return false;
  std::size_t comma = 0;
  int commas = 0;
  for (std::size_t i = 0; i + 1 < src.words.size(); ++i) {
    if (src.marks[i] == ","sv) {
      ++commas;
      comma = i;
    }
  }
  if (commas != 1 || comma + 2 >= src.words.size()) return false;
  const QuestionWord* q = nullptr;
  for (const QuestionWord& row : kQuestionWords) {
    if (src.words[comma + 1] == row.finnish) q = &row;
  }
  if (q == nullptr) return false;
  si = comma;
  // A "do" of the opening clause's own is its verb: "Jos teet niin, ..."
  bool does = false;
  for (std::size_t i = 0; i <= comma; ++i) {
    const verb_forms::Reading* reading = src.ReadingAt(i);
    does = does || (reading != nullptr && reading->headword == "tehd\xE4"sv);
  }
  for (std::size_t j = 1; j + 1 < e.words.size(); ++j) {
    const std::string& w = e.words[j];
    if (w.size() > 1 && w.back() == ',') {
      // (A "do" the chain put before the question's word belongs to the
      // question: "When you come does, where we go?".)
      if (j >= 2 && !does && IsDoWord(w.substr(0, w.size() - 1))) {
        e.words.erase(e.words.begin() + static_cast<long>(j));
        e.words[--j] += ",";
      }
      ei = j;
      return true;
    }
  }
  for (std::size_t j = 2; j + 1 < e.words.size(); ++j) {
    if (!LowerIn(e.words[j], WORDS("what", "where", "when", "why", "who", "how", "whose"))) continue;
    if (!does && IsDoWord(e.words[j - 1])) {
      e.words.erase(e.words.begin() + static_cast<long>(j) - 1);
      --j;
    }
    if (j < 2) return false;
    ei = j - 1;
    e.words[ei] += ",";
    return true;
  }
  return false;
}

// The sentence read as two: the source words up to `si` and the English up
// to `ei` (whose comma ends the first clause), then the rest; the clause
// that asks (the first where `first_asks`) ends in "?", the other in ".".
bool EditQuestionAndClause(const Source& src, English& e, std::size_t si, std::size_t ei, bool first_asks = true) {
  Source head;
  Source tail;
  head.words.assign(src.words.begin(), src.words.begin() + static_cast<long>(si) + 1);
  head.marks.assign(src.marks.begin(), src.marks.begin() + static_cast<long>(si) + 1);
  head.marks.back().clear();
  head.end = first_asks ? "?" : ".";
  tail.words.assign(src.words.begin() + static_cast<long>(si) + 1, src.words.end());
  tail.marks.assign(src.marks.begin() + static_cast<long>(si) + 1, src.marks.end());
  tail.end = first_asks ? "." : "?";
  English first;
  English second;
  first.opening = e.opening;
  first.end = e.end;
  first.words.assign(e.words.begin(), e.words.begin() + static_cast<long>(ei) + 1);
  first.words.back().pop_back();
  second.words.assign(e.words.begin() + static_cast<long>(ei) + 1, e.words.end());
  EditClauses(head, first);
  EditClauses(tail, second);
  if (first.words.empty() || second.words.empty()) return false;
  first.words.back() += ",";
  second.words.front() = SmallFirst(second.words.front());
  first.words.insert(first.words.end(), second.words.begin(), second.words.end());
  // (The comma before the question's word after an opening clause stays.)
  if (first_asks) ThatWithoutComma(src, first);
  // (The question's verb of saying rules the clause after it: "Miksi et
  // kertonut, ett\xE4 lento on peruttu?" "Why didn't you say that the flight
  // had been cancelled?".)
  if (first_asks) {
    SayForTellWithoutReceiver(src, first);
    ThatClauseInThePast(src, first);
  }
  if (first.words == e.words) return false;
  e.words = std::move(first.words);
  return true;
}

// SA: "silti" left last in its clause is "anyway": "Tein sen silti." gives
//     "I did it anyway" (was "I did it still"); "still" before its verb
//     stays ("Unohdin silti sateenvarjon." I still forgot the umbrella).
bool AnywayLastInClause(const Source& src, English& e) {
  if (!src.Holds("silti")) return false;
  bool changed = false;
  for (std::size_t j = 1; j < e.words.size(); ++j) {
    std::string& w = e.words[j];
    const bool last = j + 1 == e.words.size() ||
                      (w == "still"sv && LowerIn(e.words[j + 1], WORDS("because", "when", "but", "and", "although", "if", "so")));
    if (last ? w == "still"sv : w == "still,"sv) {
      w = last ? "anyway" : "anyway,";
      changed = true;
    }
  }
  return changed;
}

bool EditSentence(const Source& src, English& e) {
  std::size_t si = 0;
  std::size_t ei = 0;
  bool relative = false;
  if (SplitQuestionClause(src, e, si, ei, relative)) {
    const bool changed = EditQuestionAndClause(src, e, si, ei);
    // (The relative word and its comma read with the noun before them.)
    return (relative && RelativeClause(src, e)) || changed;
  }
  English split = e;
  if (SplitOpeningClauseOfQuestion(src, split, si, ei) && EditQuestionAndClause(src, split, si, ei, false)) {
    e = std::move(split);
    return true;
  }
  bool changed = EditLaterClauses(src, e);
  return EditClauses(src, e) || changed;
}

// AN: an answer word before a comma: "Ei, en ole käynyt siellä." gives "No,
//     I have not been there.", "Kyllä, minulla on aikaa." "Yes, I have
//     time.": the clause after "No," or "Yes," is read as a sentence of its
//     own, so that the rules that read a sentence's first words find them.
bool EditAfterAnswer(const Source& src, English& e) {
  if (src.words.size() < 3 || src.marks[0] != ","sv || !src.Is(0, WORDS("ei", "kyll\xE4", "joo"))) return false;
  if (e.words.size() < 3 || !In(e.words[0], WORDS("No,", "Yes,"))) return false;
  Source rest;
  rest.words.assign(src.words.begin() + 1, src.words.end());
  rest.marks.assign(src.marks.begin() + 1, src.marks.end());
  rest.end = src.end;
  English clause;
  clause.end = e.end;
  clause.words.assign(e.words.begin() + 1, e.words.end());
  clause.words.front() = CapitalFirst(clause.words.front());
  if (!EditSentence(rest, clause) || clause.words.empty()) return false;
  // (The first word keeps its small letter where it stays first: "No, me"
  // of a word no rule changed.)
  std::string& first = clause.words.front();
  if (Lower(first) == Lower(e.words[1]) && !e.words[1].empty() && e.words[1][0] != first[0]) {
    first[0] = e.words[1][0];
  } else {
    first = SmallFirst(first);
  }
  clause.words.insert(clause.words.begin(), e.words[0]);
  e.words = std::move(clause.words);
  return true;
}

void FinishFinnishClauses() {
  Text& R = SentenceResult;
  if (R.bad() || R.str().empty()) return;
  const Source src = ReadSource();
  if (src.words.empty()) return;
  std::string r = R.str();
  // (A clause built from the tables keeps what the user typed that passes
  // through untranslated, or it is not used: "Eilen satoi\\7 koko
  // p\xE4iv\xE4n." lost its "\\7" to "it rained".)
  if (ShortAnswer(src, r)) {
    if (KeepsTypedPieces(R.str(), r)) R = Text(std::move(r));
    return;
  }
  English e = ReadEnglish(r);
  if (e.words.empty()) return;
  // (The subject said twice goes first, so that the rules of questions
  // and clauses find the verb after its adverb.)
  bool changed = SubjectSaidTwice(e);
  changed = EditAfterAnswer(src, e) || EditSentence(src, e) || changed;
  changed = AnywayLastInClause(src, e) || changed;
  if (!changed) return;
  std::string written = Write(e);
  if (KeepsTypedPieces(R.str(), written)) R = Text(std::move(written));
}

}  // namespace parlento
