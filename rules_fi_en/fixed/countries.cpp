// The Finnish names of a country that are also its language, read from
// data/fixed/countries_fi_en.inc, and the case endings their forms take.
#include "engine/fixed_countries.h"

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/cp1252.h"
#include "core/word_map.h"
#include "core/word_shape.h"

namespace parlento::fixed {
namespace {

struct SourceRow {
  const char* stems;
  const char* country;
  const char* language;
};
constexpr SourceRow kCountries[] = {
#include "data/fixed/countries_fi_en.inc"
};

enum class Case { kPlain, kGenitive, kLocal, kPartitive, kTranslative };

// The endings after a stem, with the case and the preposition of each; both
// vowel harmonies. The illative repeats the stem's last vowel ("Ruotsiin",
// "Saksaan", "Suomeen"): every such ending is listed.
struct EndingRow {
  const char* ending;
  Case form;
  const char* preposition;
};
// UTF-8 here: converted when the endings are built.
constexpr EndingRow kEndings[] = {
    {"", Case::kPlain, ""},          {"n", Case::kGenitive, ""},       {"ssa", Case::kLocal, "in"},
    {"ssä", Case::kLocal, "in"},     {"sta", Case::kLocal, "from"},    {"stä", Case::kLocal, "from"},
    {"lla", Case::kLocal, "in"},     {"llä", Case::kLocal, "in"},      {"lta", Case::kLocal, "from"},
    {"ltä", Case::kLocal, "from"},   {"lle", Case::kLocal, "to"},      {"an", Case::kLocal, "to"},
    {"än", Case::kLocal, "to"},      {"en", Case::kLocal, "to"},       {"in", Case::kLocal, "to"},
    {"on", Case::kLocal, "to"},      {"un", Case::kLocal, "to"},       {"a", Case::kPartitive, ""},
    {"ä", Case::kPartitive, ""},     {"ksi", Case::kTranslative, "in"},
};

struct Row {
  std::vector<std::string> stems;
  Text country;
  Text language;
};
struct Ending {
  std::string text;
  Case form;
  Text preposition;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> r;
    for (const SourceRow& s : kCountries) {
      Row row{{}, Text(cp1252::FromUtf8(s.country)), Text(cp1252::FromUtf8(s.language))};
      const std::string stems = cp1252::FromUtf8(s.stems);
      for (std::size_t at = 0; at < stems.size();) {
        std::size_t end = stems.find(' ', at);
        if (end == std::string::npos) end = stems.size();
        if (end > at) row.stems.push_back(stems.substr(at, end - at));
        at = end + 1;
      }
      r.push_back(std::move(row));
    }
    return r;
  }();
  return rows;
}

const std::vector<Ending>& Endings() {
  static const std::vector<Ending> endings = [] {
    std::vector<Ending> e;
    for (const EndingRow& r : kEndings) e.push_back({cp1252::FromUtf8(r.ending), r.form, Text(r.preposition)});
    return e;
  }();
  return endings;
}

// The words of the countries and languages in small letters, each with its
// capital.
using CapitalMap = core::WordMap<std::string>;

const CapitalMap& CapitalWords() {
  static const CapitalMap words = [] {
    CapitalMap m;
    auto add = [&m](const std::string& english) {
      for (std::size_t at = 0; at < english.size();) {
        std::size_t end = english.find(' ', at);
        if (end == std::string::npos) end = english.size();
        const std::string word = english.substr(at, end - at);
        at = end + 1;
        if (word.empty() || cp1252::Lower(static_cast<unsigned char>(word[0])) == static_cast<unsigned char>(word[0]))
          continue;
        std::string lower = word;
        for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
        if (lower != "polish") m.emplace(lower, word);
      }
    };
    for (const Row& row : Rows()) {
      add(row.country.str());
      add(row.language.str());
    }
    return m;
  }();
  return words;
}

bool IsLetter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return cp1252::Lower(u) != cp1252::Upper(u);
}

}  // namespace

void CapitaliseCountryWords(std::string& sentence) {
  const auto& words = CapitalWords();
  // The shapes of the words: most words of a sentence are none of them.
  static const core::ShapeTable<4096> shapes = [&words] {
    core::ShapeTable<4096> s;
    for (const auto& [lower, capital] : words) s.Add(lower);
    return s;
  }();
  for (std::size_t at = 0; at < sentence.size();) {
    if (!IsLetter(sentence[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < sentence.size() && IsLetter(sentence[end])) ++end;
    // Only a word that begins with a small letter can need its capital.
    if (cp1252::Lower(static_cast<unsigned char>(sentence[at])) == static_cast<unsigned char>(sentence[at])) {
      const std::string_view word = std::string_view(sentence).substr(at, end - at);
      if (shapes.MayBeAsTyped(word)) {
        const auto it = words.find(word);
        if (it != words.end()) sentence.replace(at, end - at, it->second);
      }
    }
    at = end;
  }
}

bool IsLanguageNoun(const std::string& lower) {
  // The forms of "kieli" in the singular and plural, with and without a
  // possessive suffix; "kieltää" (forbid) and "kielto" (ban) are not among them
  // (UTF-8 here).
  static const std::vector<std::string> kForms = {
      "kieli", "kielen", "kieltä", "kielenä", "kielellä", "kielessä", "kielestä", "kieleen", "kieleksi",
      "kielet", "kielten", "kieliä", "kielissä", "kielistä", "kieliin", "kielillä",
      "kieleni", "kielesi", "kielensä", "kielemme", "kielenne", "kieltään", "kieltäni", "kieltäsi"};
  static const std::vector<std::string> forms = [] {
    std::vector<std::string> out;
    for (const std::string& form : kForms) out.push_back(cp1252::FromUtf8(form));
    return out;
  }();
  for (const std::string& f : forms)
    if (lower.size() >= f.size() && lower.compare(lower.size() - f.size(), f.size(), f) == 0) return true;
  return false;
}

bool IsCountryWord(const Text& english) {
  if (english.bad()) return false;
  std::string lower = english.str();
  for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return CapitalWords().count(lower) > 0;
}

namespace {

// The stems by their first letter, each with its row, in the rows' order:
// a word is compared only with the stems it can begin with.
struct StemOfRow {
  const Row* row;
  const std::string* stem;
};
const std::array<std::vector<StemOfRow>, 256>& StemsByFirstLetter() {
  static const auto stems = [] {
    std::array<std::vector<StemOfRow>, 256> by_first;
    for (const Row& row : Rows())
      for (const std::string& stem : row.stems) by_first[static_cast<unsigned char>(stem[0])].push_back({&row, &stem});
    return by_first;
  }();
  return stems;
}

}  // namespace

bool FindCountryForm(const std::string& lower, CountryForm& form) {
  if (lower.empty()) return false;
  for (const StemOfRow& entry : StemsByFirstLetter()[static_cast<unsigned char>(lower[0])]) {
    const Row& row = *entry.row;
    const std::string& stem = *entry.stem;
    if (lower.size() < stem.size() || lower.compare(0, stem.size(), stem) != 0) continue;
    const std::string_view rest = std::string_view(lower).substr(stem.size());
    // "suomi" and "suome" are both stems: "Suomi" is the first's plain form,
    // and "suomea" the second's partitive.
    for (const Ending& ending : Endings()) {
      if (rest != ending.text) continue;
      form = CountryForm{row.country, row.language, ending.preposition};
      form.local = ending.form == Case::kLocal;
      form.partitive = ending.form == Case::kPartitive;
      form.translative = ending.form == Case::kTranslative;
      form.genitive = ending.form == Case::kGenitive;
      return true;
    }
  }
  return false;
}

}  // namespace parlento::fixed
