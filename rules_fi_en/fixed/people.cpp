// "long" of a person is "tall", "sore" of a person "ill": the nouns of
// people and the subjects that make it so, as rows; one reader. And the
// adjectives whose English the noun after them chooses ("kova yskä" is a
// bad cough, "kova kuume" a high fever), as rows.
#include "engine/fixed_people.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "core/word_list.h"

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
constexpr std::string_view kBetween[] = {"very", "so",     "as",        "quite",   "too",     "not",   "really",
                                         "a",    "the",    "much",      "yesterday", "today", "still", "again",
                                         "now",  "then",   "often",     "always",  "already", "never", "sometimes",
                                         "also", "usually", "lot",   "little"};
constexpr std::string_view kHave[] = {"have", "has", "had"};

// Each form, as the dictionary gives it, and as it is said of a person
// after the copula and before a noun of a person. ("kipeä" is a sore back
// or throat, but "Olen kipeä." is "I am ill".)
constexpr struct {
  std::string_view long_form;
  std::string_view tall_form;
  std::string_view before_person;
} kForms[] = {{"long", "tall", "tall"},
              {"longer", "taller", "taller"},
              {"longest", "tallest", "tallest"},
              {"sore", "ill", "sick"}};

// "hard" before a noun of weather, illness or sound, as English says it of
// that noun: {the dictionary's adjective, the noun, the adjective to say}.
constexpr struct {
  std::string_view adjective;
  std::string_view noun;
  std::string_view said;
} kAdjectiveOfNoun[] = {
    {"hard", "cough", "bad"},      {"hard", "fever", "high"},    {"hard", "headache", "bad"},
    {"hard", "pain", "bad"},       {"hard", "cold", "bad"},      {"hard", "flu", "bad"},
    {"hard", "wind", "strong"},    {"hard", "winds", "strong"},  {"hard", "rain", "heavy"},
    {"hard", "storm", "heavy"},    {"hard", "noise", "loud"},    {"hard", "voice", "loud"},
    {"hard", "music", "loud"},     {"hard", "traffic", "heavy"}, {"hard", "hunger", "great"},
    {"hard", "thirst", "great"},   {"hard", "frost", "hard"},    {"hard", "toothache", "bad"},
    {"hard", "stomach ache", "bad"},
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

template <std::size_t N>
bool In(const std::string_view (&list)[N], const std::string& word) {
  for (std::string_view w : list)
    if (word == w) return true;
  return false;
}

// The runs of letters of an English sentence and where each stands.
struct Word {
  std::size_t at;
  std::size_t size;
};
std::vector<Word> LetterWords(const std::string& sentence) {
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
  return words;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

void TallOfPeople(std::string& sentence) {
  if (sentence.find("ong") == std::string::npos && sentence.find("sore") == std::string::npos) return;
  const std::vector<Word> words = LetterWords(sentence);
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
        // (The one compared with may stand between, as the chain leaves it:
        // "Hän on minua pidempi." reads "He is me longer" here, "He is taller
        // than me" at the end.)
        static constexpr std::string_view kComparedWith[] = {"me", "you", "him", "her", "us", "them"};
        while (j > 0 && (In(kBetween, word(j - 1)) || (form.long_form == "longer" && In(kComparedWith, word(j - 1))))) --j;
        // "have been": the subject stands before "have" ("I have been ill");
        // "Have been" opens the sentence where the verb's ending says it.
        // (Of "sore" only: "Hän on ollut pitkään sairaana." keeps "long".)
        if (form.long_form == "sore" && j >= 2 && word(j - 1) == "been" && In(kHave, word(j - 2))) --j;
        // (After "have" only "sore": what one has that is long is long,
        // "Siskollani on pitkät hiukset." -- "My sister has long hair".)
        person = j >= 2 && (In(kCopulas, word(j - 1)) || (form.long_form == "sore" && In(kHave, word(j - 1)))) &&
                 (In(kPersonSubjects, word(j - 2)) || In(kPersonNouns, word(j - 2)));
        // "Olin kipeä." reads "Was sore" here: the subject the verb's ending
        // says is put in later, and is a person's. (Not "long": "Oli pitkä
        // päivä." is "It was a long day".)
        // (Nothing a noun after it: "Oli kipeä päivä.")
        static constexpr std::string_view kAfterState[] = {"all", "for", "and", "but", "because", "when", "at", "in", "on"};
        if (!person && form.long_form == "sore" && j == 1 && (In(kCopulas, word(0)) || In(kHave, word(0))) &&
            (k + 1 == words.size() || In(kBetween, word(k + 1)) || In(kAfterState, word(k + 1))))
          person = true;
      }
      if (person) {
        const bool before_noun = k + 1 < words.size() && In(kPersonNouns, word(k + 1));
        std::string tall(before_noun ? form.before_person : form.tall_form);
        if (sentence[words[k].at] >= 'A' && sentence[words[k].at] <= 'Z') tall[0] = static_cast<char>(tall[0] - 'a' + 'A');
        sentence.replace(words[k].at, words[k].size, tall);
        // "been a sore" read the word as a noun's: the state takes no "a".
        if (form.long_form == "sore" && !before_noun && k > 0 && word(k - 1) == "a" &&
            words[k - 1].at + 2 == words[k].at)
          sentence.erase(words[k - 1].at, 2);
      }
      break;
    }
  }
}

void AdjectiveOfItsNoun(std::string& sentence) {
  if (sentence.find("ard ") == std::string::npos) return;
  for (const auto& row : kAdjectiveOfNoun) {
    for (std::size_t at = sentence.find(row.adjective); at != std::string::npos;
         at = sentence.find(row.adjective, at + 1)) {
      const std::size_t end = at + row.adjective.size();
      if (at > 0 && IsLetter(sentence[at - 1])) continue;
      if (end >= sentence.size() || sentence[end] != ' ') continue;
      const std::size_t noun_end = end + 1 + row.noun.size();
      if (sentence.compare(end + 1, row.noun.size(), row.noun) != 0) continue;
      if (noun_end < sentence.size() && IsLetter(sentence[noun_end])) continue;
      sentence.replace(at, row.adjective.size(), row.said);
    }
  }
}

namespace {

// Things a household runs out of: with them "loppua" is "run out", not
// "finish" ("Maito on loppunut." -- "The milk has run out").
constexpr std::string_view kSupplies[] = {
    "milk",   "coffee", "tea",    "bread",  "butter", "cheese", "sugar",   "salt",    "juice",   "water",
    "beer",   "wine",   "food",   "money",  "moneys", "petrol", "gas",     "fuel",    "paper",   "eggs",
    "flour",  "rice",   "soap",   "ink",    "battery", "batteries", "potatoes", "fruit", "meat", "oil",
    "shampoo", "toothpaste", "cream", "yoghurt", "jam", "cereal", "pasta", "wood"};

// "finish" after a supply and what it says: {the form, after have/has/had,
// elsewhere}.
constexpr struct {
  std::string_view finish;
  std::string_view after_have;
  std::string_view otherwise;
} kFinishForms[] = {{"finished", "run out", "ran out"},
                    {"finishes", "runs out", "runs out"},
                    {"finish", "run out", "run out"},
                    {"finishing", "running out", "running out"}};

}  // namespace

void RunOutOfSupplies(std::string& sentence) {
  if (sentence.find("finish") == std::string::npos) return;
  const std::vector<Word> words = LetterWords(sentence);
  auto word = [&](std::size_t k) { return Lower(std::string_view(sentence).substr(words[k].at, words[k].size)); };
  // From the end, so that a replacement keeps the places before it.
  for (std::size_t k = words.size(); k-- > 1;) {
    const std::string w = word(k);
    for (const auto& form : kFinishForms) {
      if (w != form.finish) continue;
      // The supply, then at most an auxiliary and "not" before the verb
      // ("Milk has not finished", "Bread will finish soon").
      std::size_t j = k;
      bool have = false;
      while (j > 0 && j + 3 > k) {
        const std::string before = word(j - 1);
        if (before != "has" && before != "have" && before != "had" && before != "will" && before != "not" &&
            before != "is" && before != "are" && before != "was" && before != "were" && before != "soon" &&
            before != "already")
          break;
        have = have || before == "has" || before == "have" || before == "had";
        --j;
      }
      if (j == 0 || !In(kSupplies, word(j - 1))) break;
      sentence.replace(words[k].at, words[k].size, have ? form.after_have : form.otherwise);
      break;
    }
  }
}

namespace {

// Adjectives that say what "ilma" is as the weather: "Ilma on kylmä." is
// "The weather is cold", "kaunis ilma" "beautiful weather" ("raikas ilma"
// stays fresh air).
constexpr std::string_view kWeatherAdjectives[] = {
    "beautiful", "nice",  "good",  "bad",   "cold",    "warm",   "hot",    "lovely", "wonderful", "rainy",
    "sunny",     "cloudy", "windy", "awful", "terrible", "fine",  "great",  "grey",   "gray",      "wet",
    "foggy",     "cool",  "chilly", "freezing", "clear", "mild",  "horrible", "miserable", "gorgeous", "dry"};
constexpr std::string_view kDeterminersBeforeAir[] = {"the", "a", "this", "that", "such", "what", "of", "in", "on"};
constexpr std::string_view kBe[] = {"is", "was", "will", "be", "has", "been", "very", "so", "really", "quite",
                                    "too", "still", "today", "now", "already", "not"};

}  // namespace

void WeatherOfAir(std::string& sentence) {
  if (sentence.find("ir") == std::string::npos) return;
  const std::vector<Word> words = LetterWords(sentence);
  auto word = [&](std::size_t k) { return Lower(std::string_view(sentence).substr(words[k].at, words[k].size)); };
  for (std::size_t k = words.size(); k-- > 0;) {
    if (word(k) != "air") continue;
    bool weather = k > 0 && In(kWeatherAdjectives, word(k - 1));
    if (!weather) {
      std::size_t j = k + 1;
      while (j < words.size() && j < k + 4 && In(kBe, word(j))) ++j;
      weather = j > k + 1 && j < words.size() && In(kWeatherAdjectives, word(j));
    }
    if (!weather) continue;
    const bool capital = sentence[words[k].at] == 'A';
    // The first word of its sentence takes "the": "The weather is cold";
    // so does the subject of a later clause or after a word of time:
    // "Kun olimme lomalla, ilma oli kaunis." gives "..., the weather was
    // beautiful" (was "weather was").
    const bool first = k == 0;
    const bool subject = !first && !In(kWeatherAdjectives, word(k - 1)) &&
                         !In(kDeterminersBeforeAir, word(k - 1)) &&
                         k + 1 < words.size() && In(kBe, word(k + 1));
    sentence.replace(words[k].at, words[k].size,
                     first ? "The weather" : capital ? "Weather" : subject ? "the weather" : "weather");
    // Weather is no count noun: "a beautiful weather" loses its "a".
    if (k >= 2 && word(k - 2) == "a" && In(kWeatherAdjectives, word(k - 1)) && words[k - 2].at + 2 == words[k - 1].at)
      sentence.erase(words[k - 2].at, 2);
  }
}

namespace {

// School subjects as the English of their Finnish genitive gives them, and
// as a lesson of them is named: "englannin tunti" is an English lesson, not
// the hour of England.
constexpr struct {
  std::string_view given;
  std::string_view lesson;
} kSubjects[] = {
    {"england", "English"},   {"english", "English"},   {"finland", "Finnish"},     {"finnish", "Finnish"},
    {"sweden", "Swedish"},    {"swedish", "Swedish"},   {"germany", "German"},      {"german", "German"},
    {"france", "French"},     {"french", "French"},     {"spain", "Spanish"},       {"spanish", "Spanish"},
    {"russia", "Russian"},    {"russian", "Russian"},   {"mathematics", "maths"},   {"maths", "maths"},
    {"math", "maths"},        {"history", "history"},   {"music", "music"},         {"art", "art"},
    {"biology", "biology"},   {"chemistry", "chemistry"}, {"physics", "physics"},   {"geography", "geography"},
    {"religion", "religion"}, {"gym", "gym"},           {"science", "science"},     {"drawing", "drawing"},
    {"swimming", "swimming"}, {"dance", "dance"},       {"piano", "piano"},         {"driving", "driving"},
};

std::string_view LessonOf(const std::string& given) {
  for (const auto& s : kSubjects)
    if (given == s.given) return s.lesson;
  return {};
}

}  // namespace

void LessonOfSubject(std::string& sentence) {
  if (sentence.find("our") == std::string::npos) return;
  const std::vector<Word> words = LetterWords(sentence);
  auto word = [&](std::size_t k) { return Lower(std::string_view(sentence).substr(words[k].at, words[k].size)); };
  auto capital = [&](std::size_t k) { return sentence[words[k].at] >= 'A' && sentence[words[k].at] <= 'Z'; };
  for (std::size_t k = words.size(); k-- > 0;) {
    const std::string w = word(k);
    if (w != "hour" && w != "hours") continue;
    const std::string lesson = w == "hour" ? "lesson" : "lessons";
    // "the history hour", "On the music hour": the subject before.
    if (k > 0 && !LessonOf(word(k - 1)).empty()) {
      sentence.replace(words[k].at, words[k].size, lesson);
      std::string subject(LessonOf(word(k - 1)));
      if (capital(k - 1)) subject[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(subject[0])));
      sentence.replace(words[k - 1].at, words[k - 1].size, subject);
      // A lesson is sat in: "in the music lesson".
      if (k >= 3 && word(k - 2) == "the" && word(k - 3) == "on")
        sentence.replace(words[k - 3].at, 2, capital(k - 3) ? "In" : "in");
      continue;
    }
    // "the hour of England", "the hour of the history": the subject after.
    std::size_t at = k + 2;
    if (k + 1 < words.size() && word(k + 1) == "of" && at < words.size() && word(at) == "the") ++at;
    if (k + 1 >= words.size() || word(k + 1) != "of" || at >= words.size() || LessonOf(word(at)).empty()) continue;
    // (The subject's letters end the words replaced: "hour of England" is
    // one run of the sentence.)
    std::string subject(LessonOf(word(at)));
    if (capital(k)) subject[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(subject[0])));
    const std::size_t from = words[k].at;
    const std::size_t to = words[at].at + words[at].size;
    sentence.replace(from, to - from, subject + " " + lesson);
    // "a English lesson": "an".
    if (k > 0 && word(k - 1) == "a" && std::string_view("AEIOUaeiou").find(subject[0]) != std::string_view::npos)
      sentence.insert(words[k - 1].at + 1, "n");
  }
}

void OfficerOfPolice(std::string& sentence) {
  // "poliisi" is the police, and one of them a police officer: "Veljeni on
  // poliisi." gives "My brother is a police officer" (was "a police"); "a
  // police car", "the police came" stay.
  for (std::size_t at = sentence.find(" a police"); at != std::string::npos; at = sentence.find(" a police", at + 1)) {
    const std::size_t end = at + 9;
    if (end < sentence.size() && std::string_view(".,;:?!").find(sentence[end]) == std::string_view::npos) continue;
    sentence.insert(end, " officer");
  }
}

void IllnessHad(std::string& sentence, const std::string& typed) {
  // The Finnish says the illness in the inessive ("olla kuumeessa",
  // "flunssassa", "nuhassa"); English has it.
  if (typed.find("kuumeessa") == std::string::npos && typed.find("flunssassa") == std::string::npos &&
      typed.find("nuhassa") == std::string::npos)
    return;
  static constexpr struct {
    std::string_view be;
    std::string_view have;
  } kBeHave[] = {{"am", "have"}, {"is", "has"}, {"are", "have"}, {"was", "had"}, {"were", "had"}, {"been", "had"},
                 {"be", "have"}};
  static constexpr std::string_view kIllness[] = {"fever", "common cold", "cold", "flu"};
  // (A question is asked otherwise: "Do you have a fever?")
  if (sentence.find('?') != std::string::npos) return;
  for (const auto& row : kBeHave) {
    for (std::string_view illness : kIllness) {
      // The verb inside the sentence, or opening it where the verb's ending
      // says the subject ("Was in the cold", its "I" put in later).
      std::string find = " " + std::string(row.be) + " in the " + std::string(illness);
      std::size_t at = sentence.find(find);
      bool opening = false;
      if (at == std::string::npos) {
        std::string first = find.substr(1);
        first[0] = static_cast<char>(first[0] - 'a' + 'A');
        if (sentence.compare(0, first.size(), first) != 0) continue;
        at = 0;
        find = first;
        opening = true;
      }
      const std::size_t end = at + find.size();
      if (end < sentence.size() && IsLetter(sentence[end])) continue;
      // "the common cold" is a cold one has.
      const std::string_view said = illness == "common cold" ? std::string_view("cold") : illness;
      std::string have(row.have);
      if (opening) have[0] = static_cast<char>(have[0] - 'a' + 'A');
      sentence.replace(at, find.size(), (opening ? "" : " ") + have + " a " + std::string(said));
      return;
    }
  }
}

void HeardOnTheRadio(std::string& sentence) {
  if (sentence.find("radio") == std::string::npos && sentence.find("televis") == std::string::npos &&
      sentence.find("newspaper") == std::string::npos)
    return;
  static constexpr std::string_view kPerceiving[] = {"heard ", "hear ", "hears ", "saw ", "see ",    "sees ",
                                                     "seen ",  "read ", "reads ", "watched ", "watch ", "listened "};
  std::size_t verb = std::string::npos;
  for (std::string_view v : kPerceiving) {
    for (std::size_t at = sentence.find(v); at != std::string::npos; at = sentence.find(v, at + 1)) {
      if (at > 0 && IsLetter(sentence[at - 1])) continue;
      verb = std::min(verb, at);
      break;
    }
  }
  if (verb == std::string::npos) return;
  // The elative of the source ("radiosta", "televisiosta", "lehdestä") gave
  // "about" or "from": one hears on the radio and reads in the paper.
  static constexpr std::string_view kRows[][2] = {
      {" about the radio", " on the radio"},           {" about radio", " on the radio"},
      {" from the radio", " on the radio"},            {" from radio", " on the radio"},
      {" about the television", " on television"},     {" from the television", " on television"},
      {" about television", " on television"},         {" from television", " on television"},
      {" about the newspaper", " in the newspaper"},   {" from the newspaper", " in the newspaper"},
  };
  for (const auto& row : kRows) {
    const std::size_t at = sentence.find(row[0], verb);
    if (at == std::string::npos) continue;
    const std::size_t end = at + row[0].size();
    if (end < sentence.size() && IsLetter(sentence[end])) continue;
    sentence.replace(at, row[0].size(), row[1]);
  }
}

namespace {

// Each form of a verb one finishes doing, and the form of "finish" that
// stands for it ("read" is the past unless an auxiliary asks for the base
// form).
constexpr std::string_view kFinishedForms[][2] = {
    {"read", "finished"},    {"reads", "finishes"}, {"reading", "finishing"}, {"ate", "finished"},
    {"eat", "finish"},       {"eats", "finishes"},  {"eaten", "finished"},    {"eating", "finishing"},
    {"drank", "finished"},   {"drink", "finish"},   {"drinks", "finishes"},   {"drunk", "finished"},
    {"watched", "finished"}, {"watch", "finish"},   {"watches", "finishes"},  {"watching", "finishing"},
    {"wrote", "finished"},   {"write", "finish"},   {"writes", "finishes"},   {"written", "finished"},
    {"writing", "finishing"},
};

// The form of "finish" for the word at [from, to) of the sentence, or "".
std::string FinishFormAt(const std::string& sentence, std::size_t from, std::size_t to, bool present) {
  std::string word = sentence.substr(from, to - from);
  const bool capital = !word.empty() && word[0] >= 'A' && word[0] <= 'Z';
  if (capital) word[0] = static_cast<char>(word[0] - 'A' + 'a');
  for (const auto& form : kFinishedForms) {
    if (word != form[0]) continue;
    std::string finish(form[1]);
    if (word == "read") {
      std::string aux;
      if (from >= 2) {
        const std::size_t blank = sentence.rfind(' ', from - 2);
        const std::size_t aux_from = blank == std::string::npos ? 0 : blank + 1;
        aux = sentence.substr(aux_from, from - 1 - aux_from);
      }
      for (std::string_view base : WORDS("will", "to", "can", "must", "not", "do", "would", "could", "should"))
        if (aux == base) finish = "finish";
      // "Luen kirjan loppuun." -- "I will finish the book": the Finnish
      // present of a thing done is its future.
      if (finish == "finished" && present) finish = "will finish";
    }
    if (capital) finish[0] = static_cast<char>(finish[0] - 'a' + 'A');
    return finish;
  }
  return "";
}

}  // namespace

void FinishedToTheEnd(std::string& sentence, const std::string& typed) {
  if (typed.find("loppuun") == std::string::npos) return;
  // "loppuun" at the clause's end, after its object ("... the book to the
  // end") or read as the end of the object ("read to the book end"); "to
  // the end of the street" is a way.
  std::size_t end = std::string::npos;
  for (std::size_t at = sentence.find(" end"); at != std::string::npos; at = sentence.find(" end", at + 1)) {
    const std::size_t after = at + 4;
    if (after == sentence.size() || std::string_view(".,!?").find(sentence[after]) != std::string_view::npos) {
      end = at;
      break;
    }
  }
  if (end == std::string::npos) return;
  // The typed verb "lukea" in the present ("luen", "lukee"): English "read"
  // does not show which it is.
  bool present = false;
  for (std::size_t at = 0; at < typed.size();) {
    std::size_t blank = typed.find(' ', at);
    if (blank == std::string::npos) blank = typed.size();
    std::string w = typed.substr(at, blank - at);
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view form : WORDS("luen", "luet", "lukee", "luemme", "luette", "lukevat"))
      if (w == form) present = true;
    at = blank + 1;
  }
  const std::size_t to = sentence.rfind(" to ", end);
  if (to == std::string::npos || to == 0 || end - to > 40) return;
  if (sentence.compare(to, 8, " to the ") == 0 && to + 7 == end) {
    // "... the book to the end": the verb at most five words before.
    std::size_t at = to;
    for (int words = 0; words < 6 && at > 0; ++words) {
      const std::size_t blank = sentence.rfind(' ', at - 1);
      const std::size_t from = blank == std::string::npos ? 0 : blank + 1;
      const std::string finish = FinishFormAt(sentence, from, at, present);
      if (!finish.empty()) {
        sentence.erase(to, end + 4 - to);
        sentence.replace(from, at - from, finish);
        return;
      }
      if (blank == std::string::npos) return;
      at = blank;
    }
    return;
  }
  // "read to the book end": the verb right before "to", the object between.
  const std::size_t blank = sentence.rfind(' ', to - 1);
  const std::size_t from = blank == std::string::npos ? 0 : blank + 1;
  const std::string finish = FinishFormAt(sentence, from, to, present);
  if (finish.empty()) return;
  std::string object = sentence.substr(to + 4, end - to - 4);
  if (!object.starts_with("the ") && !object.starts_with("my ") && !object.starts_with("your ") &&
      !object.starts_with("his ") && !object.starts_with("her ") && !object.starts_with("our ") &&
      !object.starts_with("their "))
    object = "the " + object;
  sentence.replace(from, end + 4 - from, finish + " " + object);
}

}  // namespace parlento::fixed
