// Finnish comparatives: the endings, the stem changes back to the adjective,
// and the English comparative. Rows, one reader each.
#include "engine/fixed_comparatives.h"

#include <array>
#include <iterator>
#include <string_view>

#include "core/cp1252.h"

namespace parlento::fixed {
namespace {

// The comparative endings after the stem ("iso|mpi", "kylme|mpää"); in a
// local case the preposition of the case ("iso|mmassa talossa" -- "in a
// bigger house", "piene|mpään kauppaan" -- "to a smaller shop"), as the
// case gives it to any adjective; the noun after it has the same.
struct EndingRow {
  const char* ending;
  bool plural;
  bool genitive;
  bool adverb;
  const char* preposition = "";
};
// UTF-8 here, as in the tables below: converted where they are read.
constexpr EndingRow kEndings[] = {
    {"mpi", false, false, false},  {"mpaa", false, false, false}, {"mpää", false, false, false},
    {"mman", false, true, false},  {"mmän", false, true, false},  {"mmat", true, false, false},
    {"mmät", true, false, false},  {"mpia", true, false, false},  {"mpiä", true, false, false},
    {"mmin", false, false, true},  {"mpien", true, true, false},
    {"mmaksi", false, false, false}, {"mmäksi", false, false, false},
    {"mmassa", false, false, false, "in"},  {"mmässä", false, false, false, "in"},
    {"mmasta", false, false, false, "from"}, {"mmästä", false, false, false, "from"},
    {"mpaan", false, false, false, "to"},   {"mpään", false, false, false, "to"},
    {"mmalla", false, false, false, "on"},  {"mmällä", false, false, false, "on"},
    {"mmalta", false, false, false, "from"}, {"mmältä", false, false, false, "from"},
    {"mmalle", false, false, false, "to"},  {"mmälle", false, false, false, "to"},
    {"mmissa", true, false, false, "in"},   {"mmissä", true, false, false, "in"},
    {"mmista", true, false, false, "from"}, {"mmistä", true, false, false, "from"},
    {"mpiin", true, false, false, "to"},
    {"mmilla", true, false, false, "on"},   {"mmillä", true, false, false, "on"},
    {"mmilta", true, false, false, "from"}, {"mmiltä", true, false, false, "from"},
    {"mmille", true, false, false, "to"},
};

// The stem's end and what the adjective has there instead, tried in this
// order: "iso|mpi" -- "iso", "kylme|mpi" -- "kylmä", "suure|mpi" -- "suuri",
// "kallii|mpi" -- "kallis", "halve|mpi" -- "halpa".
struct StemRow {
  const char* stem_end;
  const char* adjective_end;
};
// UTF-8 here.
constexpr StemRow kStems[] = {
    {"", ""},          {"e", "a"},        {"e", "ä"},        {"e", "i"},      {"e", "t"},
    {"ii", "is"},      {"aa", "as"},      {"ää", "äs"},      {"taa", "das"},  {"ve", "pa"},
    {"ve", "pä"},      {"pe", "ppa"},     {"po", "ppo"},     {"ke", "kka"},   {"ude", "usi"},
    {"ide", "itkä"},   {"de", "ta"},      {"de", "tä"},      {"pimä", "min"},
};

// The superlative's stem end ("nuor|in", "kaune|in") and what the adjective
// has there instead: "nuori", "kaunis", "halpa" ("halv|in"), "varovainen"
// ("varovais|in"); last the stem
// itself ("iso|in" -- "iso").
constexpr StemRow kSuperlativeStems[] = {
    {"", "i"},   {"", "a"},   {"", "\xE4"}, {"e", "is"}, {"e", "ea"}, {"e", "e\xE4"},
    {"v", "pa"}, {"v", "p\xE4"}, {"po", "ppo"}, {"p", "ppa"}, {"pim", "min"}, {"s", "nen"}, {"", ""},
};

// English adjectives with comparatives of their own.
struct IrregularRow {
  const char* adjective;
  const char* comparative;
};
constexpr IrregularRow kIrregular[] = {
    {"good", "better"}, {"bad", "worse"}, {"well", "better"}, {"far", "farther"},
    {"little", "smaller"}, {"many", "more"}, {"much", "more"}, {"evil", "worse"},
};

// English adjectives with superlatives of their own.
constexpr IrregularRow kIrregularSuperlatives[] = {
    {"good", "best"}, {"bad", "worst"}, {"well", "best"}, {"far", "farthest"},
    {"little", "smallest"}, {"many", "most"}, {"much", "most"}, {"evil", "worst"},
};


// Words that compare by themselves: "enemmän aikaa kuin", "mieluummin kuin"
// (UTF-8 here).
constexpr const char* kComparisonWords[] = {
    "enemmän", "vähemmän", "mieluummin", "ennemmin", "parempi", "paremmin", "parempaa", "paremman",
    "pahempi", "huonompi", "vanhempi", "vanhempaa", "nuorempi", "myöhemmin", "aiemmin", "aikaisemmin",
    // "muu kuin" is "other than": "muuna kuin olet" -- "other than you are".
    "muu", "muuta", "muuna", "muut", "muita",
};

bool IsVowel(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

int Syllables(const std::string& word) {
  int n = 0;
  bool in_vowel = false;
  for (const char c : word) {
    const bool v = IsVowel(c);
    if (v && !in_vowel) ++n;
    in_vowel = v;
  }
  // A silent final e: "large", "nice"; not in "-le" after a consonant,
  // which is a syllable of its own: "sim|ple", "pos|si|ble".
  const bool syllabic_le = word.size() > 3 && word.ends_with("le") && !IsVowel(word[word.size() - 3]);
  if (word.size() > 2 && word.back() == 'e' && !IsVowel(word[word.size() - 2]) && n > 1 && !syllabic_le) --n;
  return n;
}

bool EndsWith(const std::string& s, std::string_view end) {
  // (The last letters first: most words end otherwise.)
  if (s.size() < end.size()) return false;
  if (end.empty()) return true;
  return s.back() == end.back() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The tables' texts in Windows-1252, converted once.
template <class Row, std::size_t N, class Field>
std::array<std::string, N> Converted(const Row (&rows)[N], Field field) {
  std::array<std::string, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = cp1252::FromUtf8(rows[i].*field);
  return out;
}
const auto& Endings() {
  static const auto endings = Converted(kEndings, &EndingRow::ending);
  return endings;
}
const auto& StemEnds() {
  static const auto ends = Converted(kStems, &StemRow::stem_end);
  return ends;
}
const auto& AdjectiveEnds() {
  static const auto ends = Converted(kStems, &StemRow::adjective_end);
  return ends;
}

}  // namespace

std::vector<ComparativeReading> ComparativeReadings(const std::string& lower) {
  std::vector<ComparativeReading> readings;
  for (std::size_t k = 0; k < std::size(kEndings); ++k) {
    const EndingRow& e = kEndings[k];
    const std::string& ending = Endings()[k];
    if (lower.size() < ending.size() + 2 || !EndsWith(lower, ending)) continue;
    const std::string stem = lower.substr(0, lower.size() - ending.size());
    // A single "i" before the ending is a superlative's ("suurimman",
    // "pienimpiä"); "kalliimpi" and "kauniimpi" are comparatives.
    if (stem.size() >= 2 && stem.back() == 'i' && stem[stem.size() - 2] != 'i') continue;
    for (std::size_t r = 0; r < std::size(kStems); ++r) {
      const std::string& from = StemEnds()[r];
      const std::string& to = AdjectiveEnds()[r];
      if (!EndsWith(stem, from) || stem.size() < from.size() + 1) continue;
      readings.push_back({stem.substr(0, stem.size() - from.size()) + to, e.plural, e.genitive, e.adverb,
                          e.preposition});
    }
  }
  return readings;
}

bool HasComparativeEnding(const std::string& lower) {
  // (Only a word ending as one of the endings ends can.)
  static const std::array<bool, 256> last_letters = [] {
    std::array<bool, 256> out{};
    for (const std::string& ending : Endings()) out[static_cast<unsigned char>(ending.back())] = true;
    return out;
  }();
  if (lower.empty() || !last_letters[static_cast<unsigned char>(lower.back())]) return false;
  for (const std::string& ending : Endings())
    if (lower.size() >= ending.size() + 2 && EndsWith(lower, ending)) return true;
  return false;
}

// The superlative's endings after its stem: the plain form ("nuor|in") and
// the forms of the object and the plural ("kalle|imman auton" -- "the most
// expensive car", "halv|impia" -- "cheapest"), Windows-1252.
// The adverb's "-immin" is tried before the plain form's "-in": "nopeimmin"
// -- "fastest".
constexpr const char* kSuperlativeEndings[] = {
    "immin", "in", "imman", "imm\xE4n", "impaa", "imp\xE4\xE4", "immat", "imm\xE4t", "impia", "impi\xE4",
};

// Forms of the superlative's shape that everyday text means as a verb's
// past: "Löysin rahan." is "I found the money" (löytää), never "the
// loosest".
constexpr std::string_view kPastsNotSuperlatives[] = {"l\xF6ysin"};

std::vector<std::string> SuperlativeReadings(const std::string& lower) {
  std::vector<std::string> readings;
  for (std::string_view past : kPastsNotSuperlatives)
    if (lower == past) return readings;
  std::size_t cut = 0;
  for (const char* ending : kSuperlativeEndings) {
    if (EndsWith(lower, ending)) {
      cut = std::string_view(ending).size();
      break;
    }
  }
  if (cut == 0 || lower.size() < cut + 3) return readings;
  const std::string stem = lower.substr(0, lower.size() - cut);
  for (const StemRow& s : kSuperlativeStems) {
    const std::string_view from = s.stem_end;
    if (!EndsWith(stem, from) || stem.size() < from.size() + 2) continue;
    readings.push_back(stem.substr(0, stem.size() - from.size()) + s.adjective_end);
  }
  return readings;
}

std::string EnglishSuperlative(const std::string& gloss) {
  for (const IrregularRow& r : kIrregularSuperlatives)
    if (gloss == r.adjective) return r.comparative;
  // Built as the comparative is: "bigger" -- "biggest", "more ..." -- "most ...".
  const std::string comparative = EnglishComparative(gloss);
  if (comparative.starts_with("more ")) return "most " + comparative.substr(5);
  if (EndsWith(comparative, "er")) return comparative.substr(0, comparative.size() - 2) + "est";
  return "most " + gloss;
}

std::string EnglishComparative(const std::string& gloss) {
  for (const IrregularRow& r : kIrregular)
    if (gloss == r.adjective) return r.comparative;
  // A gloss of more words, or a long word: "more".
  if (gloss.empty() || gloss.find(' ') != std::string::npos) return "more " + gloss;
  const int syllables = Syllables(gloss);
  const bool short_two = syllables == 2 && (EndsWith(gloss, "y") || EndsWith(gloss, "le") || EndsWith(gloss, "ow") ||
                                            EndsWith(gloss, "er"));
  if (syllables > 2 || (syllables == 2 && !short_two)) return "more " + gloss;
  const std::size_t n = gloss.size();
  if (gloss.back() == 'e') return gloss + "r";
  if (gloss.back() == 'y' && n > 1 && !IsVowel(gloss[n - 2])) return gloss.substr(0, n - 1) + "ier";
  // One vowel between two consonants at the end of a word of one syllable:
  // "big" -- "bigger", "hot" -- "hotter".
  if (syllables == 1 && n >= 3 && !IsVowel(gloss[n - 1]) && IsVowel(gloss[n - 2]) && !IsVowel(gloss[n - 3]) &&
      std::string_view("wxy").find(gloss[n - 1]) == std::string_view::npos)
    return gloss + gloss.back() + "er";
  return gloss + "er";
}

// Adverbs that are the adjective's own form ("He runs fast.").
constexpr std::string_view kFlatAdverbs[] = {"fast", "hard", "late", "early", "long", "high", "low",
                                             "soon", "near", "straight", "far", "well", "much", "little"};

std::string EnglishAdverb(const std::string& gloss) {
  for (std::string_view flat : kFlatAdverbs)
    if (gloss == flat) return gloss;
  if (gloss == "good") return "well";
  if (gloss.size() < 3 || EndsWith(gloss, "ly")) return gloss;
  if (EndsWith(gloss, "y")) return gloss.substr(0, gloss.size() - 1) + "ily";
  if (EndsWith(gloss, "le")) return gloss.substr(0, gloss.size() - 1) + "y";
  if (EndsWith(gloss, "ic")) return gloss + "ally";
  return gloss + "ly";
}

bool ComparesWithKuin(const std::string& lower) {
  static const auto words = [] {
    std::array<std::string, std::size(kComparisonWords)> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = cp1252::FromUtf8(kComparisonWords[i]);
    return out;
  }();
  for (const std::string& word : words)
    if (lower == word) return true;
  for (const std::string& ending : Endings())
    if (lower.size() >= ending.size() + 3 && EndsWith(lower, ending)) return true;
  return false;
}

}  // namespace parlento::fixed

namespace parlento::fixed {

bool IsConditionalForm(const std::string& lower) {
  // "olisin", "tulisit", "olisi", "menisimme", "olisivat" (UTF-8 here).
  static constexpr const char* kEndings[] = {"isin", "isit", "isi", "isimme", "isitte", "isivat", "isivät"};
  static const auto endings = [] {
    std::array<std::string, std::size(kEndings)> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = cp1252::FromUtf8(kEndings[i]);
    return out;
  }();
  for (const std::string& e : endings)
    if (lower.size() >= e.size() + 2 && EndsWith(lower, e)) return true;
  return false;
}

}  // namespace parlento::fixed
