// "long" of a person is "tall": the nouns of people and the subjects that
// make it so, as rows; one reader.
#include "engine/fixed_people.h"

#include <string_view>
#include <vector>

namespace parlento::fixed {
namespace {

constexpr std::string_view kPersonNouns[] = {
    "man",    "men",      "woman",  "women",    "boy",     "boys",    "girl",   "girls",    "person",
    "people", "child",    "children", "kid",    "kids",    "son",     "sons",   "daughter", "daughters",
    "brother", "brothers", "sister", "sisters", "father",  "mother",  "friend", "friends",  "player",
    "players", "guy",     "teacher", "student", "students", "husband", "wife",  "baby",     "uncle", "aunt"};
// A personal pronoun subject right before the copula ("he is long").
constexpr std::string_view kPersonSubjects[] = {"i", "he", "she", "you", "we"};
constexpr std::string_view kCopulas[] = {"is", "am", "are", "was", "were", "be"};
// Words that may stand between the copula and "long".
constexpr std::string_view kBetween[] = {"very", "so", "as", "quite", "too", "not", "really", "a", "the", "much"};

constexpr struct {
  std::string_view long_form;
  std::string_view tall_form;
} kForms[] = {{"long", "tall"}, {"longer", "taller"}, {"longest", "tallest"}};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

template <std::size_t N>
bool In(const std::string_view (&list)[N], const std::string& word) {
  for (std::string_view w : list)
    if (word == w) return true;
  return false;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

void TallOfPeople(std::string& sentence) {
  if (sentence.find("ong") == std::string::npos) return;
  // The words and where each stands.
  struct Word {
    std::size_t at;
    std::size_t size;
  };
  std::vector<Word> words;
  for (std::size_t i = 0; i < sentence.size();) {
    if (!IsLetter(sentence[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < sentence.size() && IsLetter(sentence[end])) ++end;
    words.push_back({i, end - i});
    i = end;
  }
  auto word = [&](std::size_t k) { return Lower(std::string_view(sentence).substr(words[k].at, words[k].size)); };
  // From the end, so that a replacement keeps the places before it.
  for (std::size_t k = words.size(); k-- > 0;) {
    const std::string w = word(k);
    for (const auto& form : kForms) {
      if (w != form.long_form) continue;
      // "no longer", "any longer" are of time ("We are no longer children.").
      if (form.long_form == "longer" && k > 0 && (word(k - 1) == "no" || word(k - 1) == "any")) continue;
      bool person = k + 1 < words.size() && In(kPersonNouns, word(k + 1));
      if (!person) {
        std::size_t j = k;
        while (j > 0 && In(kBetween, word(j - 1))) --j;
        person = j >= 2 && In(kCopulas, word(j - 1)) &&
                 (In(kPersonSubjects, word(j - 2)) || In(kPersonNouns, word(j - 2)));
      }
      if (person) {
        std::string tall(form.tall_form);
        if (sentence[words[k].at] >= 'A' && sentence[words[k].at] <= 'Z') tall[0] = static_cast<char>(tall[0] - 'a' + 'A');
        sentence.replace(words[k].at, words[k].size, tall);
      }
      break;
    }
  }
}

}  // namespace parlento::fixed
