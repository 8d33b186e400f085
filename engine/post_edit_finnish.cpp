// Post-edit of one translated Finnish sentence.
#include "engine/post_edit.h"
#include "engine/procedures.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1252.h"
#include "core/held_apart.h"
#include "core/text_finnish.h"
#include "core/word_list.h"
#include "finnish/verb_forms.h"
#include "lexicon/lexicon.h"
#include "rules_en_fi/made_infinitives.h"
#include "rules_en_fi/possessive_stem.h"

namespace parlento {

namespace {

// Finnish writes the days of the week and the months in small letters:
// "joka lauantai", "toukokuussa" (the English capital came along:
// "Me ostamme leip\xE4\xE4 joka Lauantai."). The first word of the sentence
// keeps its capital.
constexpr std::string_view kSmallLetterStems[] = {
    "Maanantai", "Tiistai", "Keskiviiko", "Keskiviikko", "Torstai", "Perjantai", "Lauantai", "Sunnuntai",
    "Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu", "Kes\xE4kuu", "Hein\xE4kuu", "Elokuu",
    "Syyskuu", "Lokakuu", "Marraskuu", "Joulukuu",
    // So do the feasts: "Viet\xE4mme joulun kotona.", "juhannuksena",
    // "p\xE4\xE4si\xE4isen\xE4" (were "Joulun", "Juhannuksena"); not the
    // name "Joulusaari".
    "Joulu", "Juhannu", "P\xE4\xE4si\xE4i"};

void LowerDaysAndMonths(Text& r) {
  if (r.bad()) return;
  // (A stem is lowered only after a blank: a sentence where no blank stands
  // before a capital that opens one is passed over without its copy.)
  {
    const std::string_view t(r.str());
    bool any = false;
    for (std::size_t at = t.find(' '); at != std::string_view::npos && at + 1 < t.size() && !any; at = t.find(' ', at + 1))
      any = std::string_view("MTKPLSHEJ").find(t[at + 1]) != std::string_view::npos;
    if (!any) return;
  }
  std::string s = r.str();
  bool changed = false;
  for (std::string_view stem : kSmallLetterStems) {
    for (std::size_t at = s.find(stem, 1); at != std::string::npos; at = s.find(stem, at + 1)) {
      if (s[at - 1] != ' ') continue;
      if (s.compare(at, 9, "Joulusaar") == 0) continue;
      s[at] = static_cast<char>(s[at] - 'A' + 'a');
      changed = true;
    }
  }
  if (changed) r = Text(s);
}

// "On kylm\xE4 t\xE4n\xE4\xE4n." (the weather with no subject, "It is cold
// today.") reads "T\xE4n\xE4\xE4n on kylm\xE4.": a time or a place word that
// ends such a sentence opens it.
constexpr std::string_view kOpeningAdverbs[] = {
    "t\xE4n\xE4\xE4n", "eilen", "huomenna", "nyt", "talvella", "kes\xE4ll\xE4", "syksyll\xE4", "kev\xE4\xE4ll\xE4",
    "aamulla", "illalla", "y\xF6ll\xE4", "ulkona", "sis\xE4ll\xE4", "t\xE4\xE4ll\xE4", "siell\xE4"};

// The weather with an adverb of degree: "It is very cold today." gives "On
// todella kylm\xE4 t\xE4n\xE4\xE4n." (and then "T\xE4n\xE4\xE4n on ..."), not "Se on
// hyvin kylm\xE4 t\xE4n\xE4\xE4n.": the weather has no subject, and its word takes
// the weather's form ("tuulista", "pime\xE4\xE4"), as the rows of "it is
// cold" give them without the adverb.
struct WeatherWord {
  std::string_view english;
  std::string_view finnish;
};
constexpr WeatherWord kWeatherWords[] = {
    {"cold", "kylm\xE4"},        {"warm", "l\xE4mmin"},          {"hot", "kuuma"},
    {"dark", "pime\xE4\xE4"},     {"light", "valoisaa"},         {"windy", "tuulista"},
    {"sunny", "aurinkoista"},    {"cloudy", "pilvist\xE4"},      {"foggy", "sumuista"},
    {"rainy", "sateista"},       {"chilly", "kolea"},           {"humid", "kosteaa"},
};
// (So with "already" and "still" before the weather word: "It was already
// dark." gives "Oli jo pime\xE4\xE4." (was "Se oli jo tumma."), "When I woke up,
// it was still dark." "..., oli viel\xE4 pime\xE4\xE4.".)
constexpr std::string_view kDegreeWords[] = {"very", "really", "so", "too", "quite", "extremely", "pretty", "already", "still"};
constexpr std::string_view kFinnishDegreeWords[] = {
    "hyvin", "todella", "niin", "liian", "varsin", "aika", "melko", "eritt\xE4in", "tosi", "kovin", "jo", "viel\xE4"};

// The weather word after a degree word that stands at `at` of the typed
// sentence ("very cold", "too hot"), or null.
const WeatherWord* DegreeAndWeather(const std::string& typed, std::size_t at) {
  const std::size_t degree_end = typed.find(' ', at);
  if (degree_end == std::string::npos) return nullptr;
  const std::string degree = typed.substr(at, degree_end - at);
  bool listed = false;
  for (std::string_view d : kDegreeWords) listed = listed || degree == d;
  if (!listed) return nullptr;
  std::size_t word_end = degree_end + 1;
  while (word_end < typed.size() && std::isalpha(static_cast<unsigned char>(typed[word_end]))) ++word_end;
  const std::string english = typed.substr(degree_end + 1, word_end - degree_end - 1);
  const WeatherWord* weather = nullptr;
  for (const WeatherWord& w : kWeatherWords) {
    if (english == w.english) weather = &w;
  }
  return weather;
}

void WeatherWithDegree(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  std::size_t at = 0;
  std::string verb;
  for (std::string_view opener : WORDS("It is ", "It was ", "It's ")) {
    if (typed.compare(0, opener.size(), opener) == 0) {
      at = opener.size();
      verb = opener == std::string_view("It was ") ? "Oli" : "On";
    }
  }
  if (at == 0) return;
  const WeatherWord* weather = DegreeAndWeather(typed, at);
  if (weather == nullptr) return;
  // The translation as the rules wrote it: "Se on hyvin kylm\xE4 ...".
  const std::string& s = r.str();
  const std::string opening = verb == "Oli" ? "Se oli " : "Se on ";
  if (s.compare(0, opening.size(), opening) != 0) return;
  const std::size_t finnish_degree_end = s.find(' ', opening.size());
  if (finnish_degree_end == std::string::npos) return;
  const std::string finnish_degree = s.substr(opening.size(), finnish_degree_end - opening.size());
  bool listed = false;
  for (std::string_view d : kFinnishDegreeWords) listed = listed || finnish_degree == d;
  if (!listed) return;
  std::size_t rest = finnish_degree_end + 1;
  while (rest < s.size() && s[rest] != ' ' && s[rest] != '.' && s[rest] != '!' && s[rest] != ',') ++rest;
  r = Text(verb + " " + finnish_degree + " " + std::string(weather->finnish) + s.substr(rest));
}

// And in a clause after the first: "Don't go out, because it is very
// cold." gives "\xC4l\xE4 mene ulos, koska on hyvin kylm\xE4." (was "koska se on
// hyvin kylm\xE4").
void WeatherWithDegreeInClause(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  for (std::string_view opener : WORDS(" it is ", " it was ", " it's ")) {
    const std::size_t at = typed.find(opener);
    if (at == std::string::npos) continue;
    const WeatherWord* weather = DegreeAndWeather(typed, at + opener.size());
    if (weather == nullptr) return;
    const std::string& s = r.str();
    const std::string verb = opener == std::string_view(" it was ") ? "oli" : "on";
    const std::string finnish_opening = " se " + verb + " ";
    const std::size_t f = s.find(finnish_opening);
    if (f == std::string::npos || f == 0) return;
    // (Right after a joining word or a comma: the weather is the clause's own.)
    const std::size_t word_at = s.rfind(' ', f - 1);
    const std::string before = s.substr(word_at == std::string::npos ? 0 : word_at + 1, f - (word_at == std::string::npos ? 0 : word_at + 1));
    bool joined = !before.empty() && before.back() == ',';
    for (std::string_view j : WORDS("koska", "jos", "kun", "ett\xE4", "mutta", "ja", "kunnes", "vaikka")) joined = joined || before == j;
    if (!joined) return;
    const std::size_t fdeg = f + finnish_opening.size();
    const std::size_t fdeg_end = s.find(' ', fdeg);
    if (fdeg_end == std::string::npos) return;
    const std::string finnish_degree = s.substr(fdeg, fdeg_end - fdeg);
    bool listed = false;
    for (std::string_view d : kFinnishDegreeWords) listed = listed || finnish_degree == d;
    if (!listed) return;
    std::size_t rest = fdeg_end + 1;
    while (rest < s.size() && s[rest] != ' ' && s[rest] != '.' && s[rest] != '!' && s[rest] != ',' && s[rest] != '?') ++rest;
    r = Text(s.substr(0, f) + " " + verb + " " + finnish_degree + " " + std::string(weather->finnish) + s.substr(rest));
    return;
  }
}

constexpr std::string_view kOpeningTimePhrases[] = {
    "eilen illalla", "eilen aamulla", "huomenna aamulla", "huomenna illalla", "t\xE4n\xE4 aamuna",
    "t\xE4n\xE4 iltana", "viime y\xF6n\xE4", "viime viikolla", "ensi viikolla", "viime talvena", "ensi talvena"};

void WeatherAdverbFirst(Text& r) {
  if (r.bad()) return;
  const std::string& s = r.str();
  std::size_t verb = 0;
  if (s.compare(0, 3, "On ") == 0) {
    verb = 2;
  } else if (s.compare(0, 4, "Oli ") == 0) {
    verb = 3;
  } else {
    return;
  }
  if (s.size() < verb + 4 || (s.back() != '.' && s.back() != '!')) return;
  const std::string body = s.substr(verb + 1, s.size() - verb - 2);  // "kylm\xE4 t\xE4n\xE4\xE4n"
  std::size_t blank = body.find(' ');
  // (After an adverb of degree: "todella kylm\xE4 t\xE4n\xE4\xE4n".)
  if (blank != std::string::npos) {
    const std::string first = body.substr(0, blank);
    bool degree = false;
    for (std::string_view d : kFinnishDegreeWords) degree = degree || first == d;
    if (degree) blank = body.find(' ', blank + 1);
  }
  if (blank == std::string::npos) return;
  const std::string last = body.substr(blank + 1);
  bool listed = false;
  // A time of two words: "Eilen illalla oli kylm\xE4."
  for (std::string_view a : kOpeningTimePhrases) listed = listed || last == a;
  if (!listed && body.find(' ', blank + 1) != std::string::npos) return;
  for (std::string_view a : kOpeningAdverbs) listed = listed || last == a;
  // A month too: "Hein\xE4kuussa oli kuuma."
  listed = listed || (last.size() > 8 && last.ends_with("kuussa"));
  // And a place the weather of "it" is in: "It is warm in the kitchen."
  // gives "Keitti\xF6ss\xE4 on l\xE4mmin." (was "On l\xE4mmin keitti\xF6ss\xE4.").
  if (!listed && last.size() > 5 &&
      (last.ends_with("ssa") || last.ends_with("ss\xE4") || last.ends_with("lla") || last.ends_with("ll\xE4"))) {
    const std::string& typed = SourceSentences(SentenceIndex).get().str();
    listed = typed.compare(0, 6, "It is ") == 0 || typed.compare(0, 7, "It was ") == 0;
  }
  if (!listed) return;
  std::string out = last;
  out[0] = static_cast<char>(out[0] - 'a' + 'A');
  out += verb == 2 ? " on " : " oli ";
  out += body.substr(0, blank);
  out += s.back();
  r = Text(out);
}

// "Satoi Lapissa." (the weather's verb with no subject, "It rained in
// Lapland.") reads "Lapissa satoi.": the place it rains or snows in opens
// the sentence ("Kuopiossa satoi lunta koko p\xE4iv\xE4n", "Vuorilla satoi
// lunta"). A sentence of more than one clause is left.
void WeatherVerbPlaceFirst(Text& r) {
  if (r.bad()) return;
  const std::string& s = r.str();
  std::size_t verb = 0;
  for (std::string_view v : WORDS("Sataa lunta ", "Satoi lunta ", "Sataa ", "Satoi ")) {
    if (s.compare(0, v.size(), v) == 0) {
      verb = v.size() - 1;
      break;
    }
  }
  if (verb == 0 || s.size() < verb + 4 || (s.back() != '.' && s.back() != '!')) return;
  if (s.find(',') != std::string::npos) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.compare(0, 3, "It ") != 0) return;
  const std::string body = s.substr(verb + 1, s.size() - verb - 2);  // "koko p\xE4iv\xE4n Kuopiossa"
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find(' ', start);
    if (end == std::string::npos) end = body.size();
    const std::string word = body.substr(start, end - start);
    if (word.size() > 5 && (word.ends_with("ssa") || word.ends_with("ss\xE4") || word.ends_with("lla") ||
                            word.ends_with("ll\xE4"))) {
      std::string rest = body.substr(0, start) + (end < body.size() ? body.substr(end + 1) : std::string());
      while (!rest.empty() && rest.back() == ' ') rest.pop_back();
      std::string out = word;
      out[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(out[0])));
      out += ' ';
      std::string v = s.substr(0, verb);
      v[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(v[0])));
      out += v;
      if (!rest.empty()) out += ' ' + rest;
      out += s.back();
      r = Text(out);
      return;
    }
    start = end + 1;
  }
}

// "Katselin ymp\xE4rilleen." (the phrase "katsella ymp\xE4rilleen" of "look
// around" in the first person, "I looked around.") reads "Katselin
// ymp\xE4rilleni.": the word's suffix is the person of the verb before it,
// "-ni", "-si", "-mme", "-nne"; the third person and a verb of no person's
// ending keep "-en"; the imperative "Katsele" that opens the sentence is
// spoken to, "ymp\xE4rillesi".
struct OwnSuffixWord {
  std::string_view third;  // "ymp\xE4rilleen"
  std::string_view stem;   // "ymp\xE4rille"
};
constexpr OwnSuffixWord kOwnSuffixWords[] = {{"ymp\xE4rilleen", "ymp\xE4rille"}};

void OwnSuffixByVerb(Text& r) {
  if (r.bad()) return;
  std::string s = r.str();
  bool changed = false;
  for (const OwnSuffixWord& w : kOwnSuffixWords) {
    const std::string needle = " " + std::string(w.third);
    const std::size_t at = s.find(needle);
    if (at == std::string::npos || at == 0) continue;
    const std::size_t start = s.rfind(' ', at - 1);
    const std::string verb = s.substr(start == std::string::npos ? 0 : start + 1,
                                      at - (start == std::string::npos ? 0 : start + 1));
    std::string_view suffix;
    if (verb.ends_with("mme")) {
      suffix = "mme";
    } else if (verb.ends_with("tte")) {
      suffix = "nne";
    } else if (verb.ends_with("n") && !verb.ends_with("nen")) {
      suffix = "ni";
    } else if (verb.ends_with("t") && !verb.ends_with("vat") && !verb.ends_with("v\xE4t") && !verb.ends_with("neet") &&
               !verb.ends_with("eet")) {
      suffix = "si";
    } else if (start == std::string::npos && SourceSentences(SentenceIndex).get().str().compare(0, 5, "Look ") == 0) {
      suffix = "si";
    }
    if (suffix.empty()) continue;
    s.replace(at + 1, w.third.size(), std::string(w.stem) + std::string(suffix));
    changed = true;
  }
  if (changed) r = Text(s);
}

// "We had a good time." gives "Meill\xE4 oli hauskaa.", "Did you have a good
// time?" "Oliko sinulla hauskaa?": a good time had is fun had, not "hyv\xE4
// aika" (word by word). A good time to do a thing ("a good time to call")
// stays a time.
void GoodTimeHad(Text& r) {
  if (r.bad()) return;
  std::string typed = SourceSentences(SentenceIndex).get().str();
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  // (Each phrase below holds "a good time" or "fun": a sentence with
  // neither holds none of them.)
  // (A great or wonderful time had is "todella hauskaa": "We had a
  // great time at the beach." gives "Meill\xE4 oli todella hauskaa
  // rannalla", was "mahtava aika".)
  // (Each holds " time": a sentence without it holds none.)
  const bool time = typed.find(" time") != std::string::npos;
  static constexpr std::string_view kTimes[] = {"a good time", "a great time", "a nice time", "a lovely time",
                                                "a wonderful time", "a fantastic time"};
  std::string_view kind;
  for (std::string_view t : kTimes) {
    if (time && kind.empty() && typed.find(t) != std::string::npos) kind = t;
  }
  const bool good_time = !kind.empty();
  if (!good_time && typed.find("fun") == std::string::npos) return;
  bool had = false;
  for (std::string_view v : WORDS("have ", "had ", "has ", "having ")) {
    if (!good_time) break;
    const std::size_t at = typed.find(std::string(v) + std::string(kind));
    if (at != std::string::npos && (at == 0 || typed[at - 1] == ' ') &&
        typed.compare(at + v.size() + kind.size(), 3, " to") != 0)
      had = true;
  }
  // (So fun had: "We had fun." gives "Meill\xE4 oli hauskaa", not
  // "hauskanpitoa".)
  bool fun = false;
  for (std::string_view v : WORDS("have fun", "had fun", "has fun", "having fun")) {
    const std::size_t at = typed.find(v);
    if (at != std::string::npos && (at + v.size() == typed.size() || !std::isalpha(static_cast<unsigned char>(typed[at + v.size()]))))
      fun = true;
  }
  if (!had && !fun) return;
  std::string s = r.str();
  std::size_t at = std::string::npos;
  std::size_t end = 0;
  if (had) {
    // (The adjective the rules gave the time, whatever its word: "hyv\xE4
    // aika", "mahtava aika", "kiva aika".)
    const std::size_t time = core::FindIn(s, std::string_view(" aika"));
    if (time == std::string::npos || time == 0) return;
    at = s.rfind(' ', time - 1);
    if (at == std::string::npos) return;
    end = time + 5;
  } else {
    at = s.find(" hauskanpito");
    if (at == std::string::npos) return;
    end = at + 12;
    if (end < s.size() && s[end] == 'a') ++end;  // "hauskanpitoa"
  }
  if (end < s.size() && cp1252::IsWordByte(static_cast<unsigned char>(s[end]))) return;
  s.replace(at, end - at, had && (kind == std::string_view("a great time") || kind == std::string_view("a wonderful time") ||
                                            kind == std::string_view("a fantastic time"))
                                   ? " todella hauskaa"
                                   : " hauskaa");
  r = Text(s);
}

// "Have you ever seen a bear?" gives "Oletko sin\xE4 koskaan n\xE4hnyt karhun?":
// the preparation read the question without "ever"; "koskaan" follows the
// verb and its pronoun.
void EverInQuestion(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.empty() || typed.back() != '?' || typed.find(" ever ") == std::string::npos) return;
  if (typed.compare(0, 5, "Have ") != 0 && typed.compare(0, 4, "Has ") != 0 && typed.compare(0, 4, "Did ") != 0) return;
  const std::string& s = r.str();
  if (s.find("koskaan") != std::string::npos) return;
  const std::size_t first = s.find(' ');
  if (first == std::string::npos || first < 3) return;
  const std::string verb = s.substr(0, first);
  if (verb.compare(verb.size() - 2, 2, "ko") != 0 && verb.compare(verb.size() - 2, 2, "k\xF6") != 0) return;
  std::size_t at = first;
  const std::size_t second = s.find(' ', first + 1);
  if (second != std::string::npos) {
    const std::string pronoun = s.substr(first + 1, second - first - 1);
    if (pronoun == "sin\xE4" || pronoun == "h\xE4n" || pronoun == "te" || pronoun == "he" || pronoun == "me") at = second;
  }
  r = Text(s.substr(0, at) + " koskaan" + s.substr(at));
}

// The weather asked: "Onko kylm\xE4 ulkona?" reads "Onko ulkona kylm\xE4?", the
// time or place word after the verb ("Oliko eilen kylm\xE4?").
void WeatherQuestionAdverbFirst(Text& r) {
  if (r.bad()) return;
  const std::string& s = r.str();
  std::size_t verb = 0;
  if (s.compare(0, 5, "Onko ") == 0) {
    verb = 4;
  } else if (s.compare(0, 6, "Oliko ") == 0) {
    verb = 5;
  } else {
    return;
  }
  if (s.back() != '?') return;
  const std::string body = s.substr(verb + 1, s.size() - verb - 2);  // "kylm\xE4 ulkona"
  const std::size_t blank = body.find(' ');
  if (blank == std::string::npos || body.find(' ', blank + 1) != std::string::npos) return;
  const std::string weather = body.substr(0, blank);
  bool is_weather = false;
  for (const WeatherWord& w : kWeatherWords) is_weather = is_weather || weather == w.finnish;
  if (!is_weather) return;
  const std::string last = body.substr(blank + 1);
  bool listed = false;
  for (std::string_view a : kOpeningAdverbs) listed = listed || last == a;
  if (!listed) return;
  r = Text(s.substr(0, verb + 1) + last + " " + weather + "?");
}

// "Where are you going?" asks where to: "Minne olet menossa?" (the
// question word was the "where" of a place, "Miss\xE4 olet menem\xE4ss\xE4?");
// so after a verb of going, coming or putting ("Minne sin\xE4 menit eilen?",
// "Minne panit avaimeni?"). Not with "from" ("Where are you from?").
constexpr std::string_view kWhereToVerbs[] = {
    "go",     "goes",   "going",    "went",     "come",     "comes",     "coming",  "came",   "travel",
    "travels", "traveling", "travelling", "traveled", "travelled", "move", "moving", "moved", "drive",
    "driving", "drove",  "fly",      "flying",   "flew",     "walk",      "walking", "walked", "run",
    "running", "ran",    "put",      "putting",  "send",     "sent",      "take",    "took",   "taking"};

// A language spoken, understood or learnt is its partitive in small
// letters also after a word of how much or how well: "I speak a little
// Finnish." gives "Puhun v\xE4h\xE4n suomea." (was "v\xE4h\xE4n Suomi", the
// capital of the English word read as the country's), "She speaks good
// English." "H\xE4n puhuu hyv\xE4\xE4 englantia".
constexpr std::string_view kLanguages[][2] = {
    {"Suomi", "suomea"},     {"Englanti", "englantia"}, {"Ruotsi", "ruotsia"},   {"Saksa", "saksaa"},
    {"Ranska", "ranskaa"},   {"Ven\xE4j\xE4", "ven\xE4j\xE4\xE4"}, {"Espanja", "espanjaa"}, {"Italia", "italiaa"},
    {"Viro", "viroa"},       {"Japani", "japania"},     {"Kiina", "kiinaa"},     {"Norja", "norjaa"},
    {"Tanska", "tanskaa"},   {"Suomea", "suomea"},      {"Englantia", "englantia"}, {"Ruotsia", "ruotsia"}};
constexpr std::string_view kHowMuchOfALanguage[][2] = {
    {"v\xE4h\xE4n", "v\xE4h\xE4n"}, {"hieman", "hieman"}, {"hyvin", "hyvin"}, {"huonosti", "huonosti"},
    {"sujuvasti", "sujuvasti"}, {"hyv\xE4", "hyv\xE4\xE4"}, {"hyv\xE4n", "hyv\xE4\xE4"}, {"hyv\xE4\xE4", "hyv\xE4\xE4"}, {"sujuva", "sujuvaa"},
    // So after "only" and as the second of two: "She speaks only Swedish."
    // gives "H\xE4n puhuu vain ruotsia." (was "vain Ruotsi"), "We speak
    // Finnish and Swedish." "Puhumme suomea ja ruotsia." (was "ja Ruotsi").
    {"vain", "vain"}, {"ja", "ja"}};
void LanguageSpoken(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (core::FindIn(typed, " speak") == std::string::npos && core::FindIn(typed, " understand") == std::string::npos &&
      core::FindIn(typed, " learn") == std::string::npos && core::FindIn(typed, " stud") == std::string::npos) {
    return;
  }
  std::string s = " " + r.str();
  bool changed = false;
  for (const auto& how : kHowMuchOfALanguage) {
    // (Every find below opens with the word of how much between blanks:
    // where the sentence as it now stands lacks that, none of them is in it.)
    const std::string opening = " " + std::string(how[0]) + " ";
    if (core::FindIn(s, opening) == std::string::npos) continue;
    for (const auto& language : kLanguages) {
      std::string find = " " + std::string(how[0]) + " " + std::string(language[0]);
      std::size_t at = core::FindIn(s, find);
      // (A language the rules left in small letters in its base form is the
      // same word: "vain ruotsi".)
      if (at == std::string::npos) {
        find[how[0].size() + 2] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(find[how[0].size() + 2])));
        at = core::FindIn(s, find);
      }
      if (at == std::string::npos) continue;
      const std::size_t end = at + find.size();
      if (end < s.size() && cp1252::IsWordByte(static_cast<unsigned char>(s[end]))) continue;
      s.replace(at, find.size(), " " + std::string(how[1]) + " " + std::string(language[1]));
      changed = true;
    }
  }
  // (So a language of a list after its comma: "She speaks German, English
  // and Swedish." gives "saksaa, englantia ja ruotsia", was ", Englanti".)
  for (const auto& language : kLanguages) {
    const std::string find = ", " + std::string(language[0]);
    const std::size_t at = core::FindIn(s, find);
    if (at == std::string::npos || at < 2 || !(s.compare(at - 2, 2, "aa") == 0 || s.compare(at - 2, 2, "ia") == 0 ||
                                                s.compare(at - 2, 2, "\xE4\xE4") == 0 || s.compare(at - 1, 1, "a") == 0)) {
      continue;
    }
    const std::size_t end = at + find.size();
    if (end < s.size() && cp1252::IsWordByte(static_cast<unsigned char>(s[end]))) continue;
    s.replace(at, find.size(), ", " + std::string(language[1]));
    changed = true;
  }
  if (changed) r = Text(s.substr(1));
}

void WhereToForMotion(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.size() < 8 || typed.back() != '?' || typed.compare(0, 6, "Where ") != 0) return;
  if (core::FindIn(typed, " from") != std::string::npos) return;
  bool motion = false;
  std::size_t at = 6;
  while (at < typed.size() && !motion) {
    std::size_t end = at;
    while (end < typed.size() && std::isalpha(static_cast<unsigned char>(typed[end]))) ++end;
    const std::string word = typed.substr(at, end - at);
    // (A verb of a relative clause is no verb of the question: "Where is the
    // letter that came today?" asks where the letter is, "Miss\xE4".)
    if (word == "that" || word == "which" || word == "who") break;
    // ("going to" and a verb is the future: "Where are you going to
    // stay?" asks where one stays, "Miss\xE4".)
    bool future = false;
    if (word == "going" && typed.compare(end, 4, " to ") == 0) {
      std::size_t next_end = end + 4;
      while (next_end < typed.size() && std::islower(static_cast<unsigned char>(typed[next_end]))) ++next_end;
      const std::string next = typed.substr(end + 4, next_end - end - 4);
      static constexpr std::string_view kPlaces[] = {"the", "a", "my", "your", "his", "her", "our", "their", "this",
                                                     "that", "work", "school", "bed", "church", "town", "the"};
      future = !next.empty();
      for (std::string_view place : kPlaces) future = future && next != place;
    }
    for (std::string_view v : kWhereToVerbs) motion = motion || (word == v && !future);
    at = end + 1;
  }
  if (!motion) return;
  const std::string& s = r.str();
  if (s.compare(0, 6, "Miss\xE4 ") != 0) return;
  std::string out = "Minne " + s.substr(6);
  // "olet menem\xE4ss\xE4" is "olet menossa": going is "menossa".
  for (std::size_t p = core::FindIn(out, " menem\xE4ss\xE4"); p != std::string::npos; p = core::FindIn(out, " menem\xE4ss\xE4", p + 1)) {
    out.replace(p, 10, " menossa");
  }
  r = Text(out);
}

// "Where did you buy that coat?" asks where from: "Mist\xE4 sin\xE4 ostit tuon
// takin?" (was "Miss\xE4"), so with getting and finding ("Mist\xE4 l\xF6ysit
// sen?", "Mist\xE4 voin ostaa lippuja?") and a "from" that ends the question
// ("Where did you come from?" "Mist\xE4 sin\xE4 tulit?"; the "from" left a
// blank before the mark).
constexpr std::string_view kWhereFromVerbs[] = {"buy", "buys", "bought", "get", "gets", "got", "find", "finds",
                                                "found", "borrow", "borrowed", "order", "ordered", "rent", "rented"};

void WhereFromForGetting(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.size() < 8 || typed.back() != '?' || typed.compare(0, 6, "Where ") != 0) return;
  const bool from_last = typed.size() > 11 && typed.compare(typed.size() - 6, 6, " from?") == 0;
  bool getting = false;
  for (std::size_t at = 6; at < typed.size() && !getting;) {
    std::size_t end = at;
    while (end < typed.size() && std::isalpha(static_cast<unsigned char>(typed[end]))) ++end;
    const std::string word = typed.substr(at, end - at);
    for (std::string_view v : kWhereFromVerbs) getting = getting || word == v;
    at = end + 1;
  }
  if (!getting && !from_last) return;
  std::string out = r.str();
  if (out.compare(0, 6, "Miss\xE4 ") != 0) return;
  out = "Mist\xE4 " + out.substr(6);
  if (from_last && out.size() > 2 && out.compare(out.size() - 2, 2, " ?") == 0) out.erase(out.size() - 2, 1);
  r = Text(out);
}

// "anywhere" after a negated verb of going or putting is where to,
// "mihink\xE4\xE4n", and after one of getting or finding where from,
// "mist\xE4\xE4n": "We didn't go anywhere." gives "Emme menneet
// mihink\xE4\xE4n.", "I can't find my keys anywhere." "En l\xF6yd\xE4 avaimiani
// mist\xE4\xE4n." (both were "miss\xE4\xE4n", which stays for being and seeing:
// "I haven't seen him anywhere."). The verb is the last one typed before
// "anywhere".
void AnywhereByVerb(Text& r) {
  if (r.bad() || !ResultMayHold("miss\xE4\xE4n")) return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  const std::size_t anywhere = typed.find(" anywhere");
  if (anywhere == std::string::npos || typed.find(" anywhere", anywhere + 1) != std::string::npos) return;
  const char* form = nullptr;
  for (std::size_t at = 1; at < anywhere;) {
    std::size_t end = at;
    while (end < anywhere && std::isalpha(static_cast<unsigned char>(typed[end]))) ++end;
    const std::string word = typed.substr(at, end - at);
    for (std::string_view v : kWhereToVerbs)
      if (word == v) form = "mihink\xE4\xE4n";
    for (std::string_view v : kWhereFromVerbs)
      if (word == v) form = "mist\xE4\xE4n";
    for (std::string_view v : WORDS("be", "is", "are", "was", "were", "been", "see", "seen", "saw", "live", "lived",
                                    "stay", "stayed", "work", "worked", "sit", "sat", "sleep", "slept"))
      if (word == v) form = nullptr;
    at = end + 1;
  }
  if (form == nullptr) return;
  std::string s = r.str();
  const std::size_t at = core::FindIn(s, "miss\xE4\xE4n");
  if (at == std::string::npos || core::FindIn(s, "miss\xE4\xE4n", at + 1) != std::string::npos) return;
  if (at > 0 && cp1252::IsWordByte(static_cast<unsigned char>(s[at - 1]))) return;
  s.replace(at, 7, form);
  r = Text(s);
}

// "that" ending a question or a statement is its object: "Could you
// repeat that?" gives "Voisitko toistaa sen?", "I know that." "Tied\xE4n
// sen." ("ett\xE4", the conjunction, ended them). An order keeps it as the
// rules gave it.
void ThatEndingTheSentence(Text& r) {
  if (r.bad()) return;
  std::string typed = SourceSentences(SentenceIndex).get().str();
  if (typed.size() < 8) return;
  const char mark = typed.back();
  // (So before a closing "please": "Could you repeat that, please?" gives
  // "Voisitko toistaa sen, kiitos?", was "toistaa ett\xE4, kiitos".)
  std::string thanks;
  if (typed.size() > 16 && typed.compare(typed.size() - 9, 8, ", please") == 0) {
    typed = typed.substr(0, typed.size() - 9) + std::string(1, mark);
    thanks = ", kiitos";
  }
  if (typed.compare(typed.size() - 6, 5, " that") != 0 || (mark != '?' && mark != '.')) return;
  // (A negated order too: "Don't touch that." gives "\xC4l\xE4 kosketa sit\xE4.")
  const bool order = typed.compare(0, 6, "Don't ") == 0 || typed.compare(0, 7, "Do not ") == 0;
  if (mark == '.' && !order) {
    static constexpr std::string_view kSubjects[] = {"I ", "You ", "He ", "She ", "We ", "They "};
    bool subject = false;
    for (std::string_view w : kSubjects) subject = subject || typed.compare(0, w.size(), w) == 0;
    if (!subject) return;
  }
  const std::string& out = r.str();
  // Under a negation the object is partitive: "I didn't know that." gives
  // "En tiennyt sit\xE4." (was "sen").
  bool negated = order;
  for (std::string_view n : WORDS("En ", "Et ", "Ei ", "Emme ", "Ette ", "Eiv\xE4t ", " en ", " et ", " ei ", " emme ", " ette ",
                             " eiv\xE4t ")) {
    negated = negated || out.find(n) != std::string::npos;
  }
  const std::string ending = std::string(" ett\xE4") + thanks + mark;
  if (out.size() <= ending.size() || out.compare(out.size() - ending.size(), ending.size(), ending) != 0) return;
  // (After "is" it is what one points at: "Whose car is that?" "... on tuo?")
  const bool pointed = (typed.size() > 13 && typed.compare(typed.size() - 9, 8, " is that") == 0) ||
                       (typed.size() > 14 && typed.compare(typed.size() - 10, 9, " was that") == 0);
  r = Text(out.substr(0, out.size() - ending.size()) + (pointed ? " tuo" : negated ? " sit\xE4" : " sen") + thanks +
           std::string(1, mark));
}

// A short answer with its pronoun and auxiliary says the verb of the
// person alone: "No, I don't." gives "En.", "Yes, I am." "Kyll\xE4 olen.",
// "No, it isn't." "Ei ole.", "No, I can't." "En voi." (word by word they
// gave "Ei, min\xE4 teen ei."). "do", "did", "will" and "have" echo no verb
// of their own: "Yes, I do." is "Kyll\xE4.".
struct AnswerPerson {
  std::string_view pronoun;
  std::string_view negation;
  std::string_view be;       // present
  std::string_view was;      // past
  std::string_view was_not;  // the past participle after the negation
  std::string_view can;
};
constexpr AnswerPerson kAnswerPersons[] = {
    {"I", "en", "olen", "olin", "ollut", "voin"},
    {"you", "et", "olet", "olit", "ollut", "voit"},
    {"he", "ei", "on", "oli", "ollut", "voi"},
    {"she", "ei", "on", "oli", "ollut", "voi"},
    {"it", "ei", "on", "oli", "ollut", "voi"},
    {"we", "emme", "olemme", "olimme", "olleet", "voimme"},
    {"they", "eiv\xE4t", "ovat", "olivat", "olleet", "voivat"},
};

void ShortAnswer(Text& r) {
  if (r.bad()) return;
  std::string typed = SourceSentences(SentenceIndex).get().str();
  if (typed.size() < 8 || typed.size() > 24) return;
  const char mark = typed.back();
  if (mark != '.' && mark != '!') return;
  typed.pop_back();
  bool yes = false;
  if (typed.compare(0, 5, "Yes, ") == 0) {
    yes = true;
    typed.erase(0, 5);
  } else if (typed.compare(0, 4, "No, ") == 0) {
    typed.erase(0, 4);
  } else {
    return;
  }
  const std::size_t blank = typed.find(' ');
  if (blank == std::string::npos) return;
  const std::string pronoun = typed.substr(0, blank);
  std::string aux = typed.substr(blank + 1);
  bool negated = false;
  if (aux.size() > 3 && aux.compare(aux.size() - 3, 3, "n't") == 0) {
    negated = true;
    aux.erase(aux.size() - 3);
    if (aux == "ca") aux = "can";
    if (aux == "wo") aux = "will";
  } else if (aux.size() > 4 && aux.compare(aux.size() - 4, 4, " not") == 0) {
    negated = true;
    aux.erase(aux.size() - 4);
  }
  if (pronoun == "I'm" && aux == "not") {
    aux = "am";
    negated = true;
  }
  if (yes == negated) return;  // "Yes, I don't." is no answer of this kind
  const AnswerPerson* person = nullptr;
  for (const AnswerPerson& p : kAnswerPersons) {
    const std::string_view as_typed = pronoun == "I'm" ? std::string_view("I") : std::string_view(pronoun);
    if (as_typed == p.pronoun || (as_typed.size() > 1 && as_typed[0] == std::toupper(p.pronoun[0]) &&
                                  as_typed.substr(1) == p.pronoun.substr(1))) {
      person = &p;
    }
  }
  if (person == nullptr) return;
  const bool be = aux == "am" || aux == "is" || aux == "are";
  const bool past_be = aux == "was" || aux == "were";
  const bool echo_none = aux == "do" || aux == "does" || aux == "did" || aux == "will" || aux == "have" || aux == "has";
  if (!be && !past_be && !echo_none && aux != "can") return;
  std::string out;
  if (yes) {
    out = "Kyll\xE4";
    if (be) out += " " + std::string(person->be);
    if (past_be) out += " " + std::string(person->was);
    if (aux == "can") out += " " + std::string(person->can);
  } else {
    out = std::string(person->negation);
    out[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(out[0])));
    if (be || aux == "have" || aux == "has") out += " ole";
    if (past_be) out += " " + std::string(person->was_not);
    if (aux == "can") out += " voi";
  }
  r = Text(out + std::string(1, mark));
}

// Questions of a few words each: "Whose bag is this?" asks whose ("Kenen
// laukku on t\xE4m\xE4?", the relative "jonka" opened it); "Why are you late?"
// and "Was the train late?" ask of being late ("my\xF6h\xE4ss\xE4", not the
// adjective "my\xF6h\xE4inen" or the adverb "my\xF6h\xE4\xE4n"); what one takes or
// brings "with me" or "with you" goes along ("Ota sateenvarjo mukaasi.",
// not "sinun kanssasi").
constexpr std::string_view kWithOwners[][2] = {
    {" minun kanssani", " mukaani"},   {" sinun kanssasi", " mukaasi"},   {" h\xE4nen kanssaan", " mukaansa"},
    {" meid\xE4n kanssamme", " mukaamme"}, {" teid\xE4n kanssanne", " mukaanne"}, {" heid\xE4n kanssaan", " mukaansa"},
};

void QuestionsOfAFewWords(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.size() < 6) return;
  // Each mend below needs its opening, its "late" or its "with": a
  // sentence with none of them is left without a copy.
  if (typed.compare(0, 6, "Whose ") != 0 &&
      !((typed.back() == '?' || typed.back() == '.') && typed.compare(typed.size() - 6, 5, " late") == 0) &&
      core::FindIn(typed, " with ") == std::string::npos) {
    return;
  }
  std::string out = r.str();
  const std::string before = out;
  if (typed.compare(0, 6, "Whose ") == 0 && out.compare(0, 6, "Jonka ") == 0) out = "Kenen " + out.substr(6);
  const char mark = typed.back();
  // (Only where "late" is what the subject is: after "be", or in a
  // question that "be" opens; "They came home late." keeps "my\xF6h\xE4\xE4n".)
  auto be_at = [&](std::size_t from) {
    for (std::string_view be : WORDS("am ", "is ", "are ", "was ", "were ", "Am ", "Is ", "Are ", "Was ", "Were ")) {
      if (typed.compare(from, be.size(), be) == 0) return true;
    }
    return false;
  };
  const std::size_t second = typed.find(' ') == std::string::npos ? 0 : typed.find(' ') + 1;
  // (Also after "be" and "not": "The bus was not late." gives "Bussi ei
  // ollut my\xF6h\xE4ss\xE4.", was "my\xF6h\xE4inen".)
  const auto be_or_be_not_at = [&](std::size_t from) {
    if (be_at(from)) return true;
    return from >= 2 && typed.compare(from, 4, "not ") == 0 && be_at(typed.rfind(' ', from - 2) + 1);
  };
  const bool after_be = typed.size() > 10 && (be_or_be_not_at(typed.rfind(' ', typed.size() - 7) + 1) ||
                                             (mark == '?' && (be_at(0) || be_at(second))));
  if ((mark == '?' || mark == '.') && after_be && typed.compare(typed.size() - 6, 5, " late") == 0 &&
      typed.compare(0, 3, "It ") != 0 && typed.compare(0, 5, "It's ") != 0 && typed.compare(0, 6, "Is it ") != 0) {
    for (std::string_view form : {std::string_view("my\xF6h\xE4inen"), std::string_view("my\xF6h\xE4\xE4n")}) {
      const std::string ending = std::string(" ") + std::string(form) + mark;
      if (out.size() > ending.size() && out.compare(out.size() - ending.size(), ending.size(), ending) == 0) {
        out = out.substr(0, out.size() - ending.size()) + " my\xF6h\xE4ss\xE4" + std::string(1, mark);
      }
    }
  }
  const bool taking = typed.compare(0, 5, "Take ") == 0 || typed.compare(0, 6, "Bring ") == 0 ||
                      core::FindIn(typed, " take ") != std::string::npos || core::FindIn(typed, " took ") != std::string::npos ||
                      core::FindIn(typed, " bring ") != std::string::npos || core::FindIn(typed, " brought ") != std::string::npos;
  if (taking && core::FindIn(typed, " with ") != std::string::npos) {
    for (const auto& row : kWithOwners) {
      const std::size_t at = out.find(row[0]);
      if (at != std::string::npos) out.replace(at, row[0].size(), row[1]);
    }
  }
  if (out != before) r = Text(out);
}

// A question of time opened by two words asks when or how long: "What
// time does the bus leave?" gives "Mihin aikaan bussi l\xE4htee?", "How long
// will you stay?" "Kuinka kauan sin\xE4 j\xE4\xE4t?" (word by word they gave
// "Mik\xE4 aika", "Kuinka pitk\xE4"). "How long" stays the length before a
// noun ("How long is the bridge?" "Kuinka pitk\xE4 silta on?").
struct TimeQuestionRow {
  std::string_view typed;    // how the question opens
  std::string_view finnish;  // what the words gave
  std::string_view asked;
};
constexpr TimeQuestionRow kTimeQuestions[] = {
    {"What time ", "Mik\xE4 aika ", "Mihin aikaan "},
    // (The genitive the words gave before a subject: "What time does the
    // post office open?" gives "Mihin aikaan posti avautuu?".)
    {"What time ", "Mik\xE4 ajan ", "Mihin aikaan "},
    {"How long ", "Kuinka pitk\xE4 ", "Kuinka kauan "},
    {"How long ", "Miten pitk\xE4 ", "Kuinka kauan "},
};
constexpr std::string_view kHowLongOfTime[] = {"do",  "does", "did", "will", "would", "can",  "could", "have",
                                               "has", "had",  "are you", "are they", "are we", "is he", "is she",
                                               "were you", "was he", "was she", "were they"};

void TimeQuestionPhrase(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.size() < 12 || typed.back() != '?') return;
  const std::string& s = r.str();
  for (const TimeQuestionRow& row : kTimeQuestions) {
    if (typed.compare(0, row.typed.size(), row.typed) != 0 || s.compare(0, row.finnish.size(), row.finnish) != 0) continue;
    const std::string rest = typed.substr(row.typed.size());
    if (row.typed == std::string_view("What time ") && rest.compare(0, 6, "is it?") == 0) return;
    if (row.typed == std::string_view("How long ")) {
      bool of_time = false;
      for (std::string_view w : kHowLongOfTime) {
        of_time = of_time || (rest.compare(0, w.size(), w) == 0 && rest.size() > w.size() && rest[w.size()] == ' ');
      }
      if (!of_time) return;
    }
    r = Text(std::string(row.asked) + s.substr(row.finnish.size()));
    return;
  }
}

// Finnish writes a comma before a subordinate clause and before "mutta"
// and "joten", where English often writes none: "I stayed at home because I
// was ill." gives "J\xE4in kotiin, koska olin sairas."; "Do you know where the
// station is?" "Tied\xE4tk\xF6, miss\xE4 asema on?". Only where the English
// itself has the joining word the clause came from ("kun" from "as" is no
// clause of time), not at the sentence's start, not after "ja", "tai" and
// the like that join the clause to one before ("..., ja mist\xE4 voin ostaa
// lipun?") nor right after "ett\xE4" ("luulin, ett\xE4 jos ..."), and not
// before "tahansa" ("mit\xE4 tahansa" is no clause). ("ett\xE4" has its own
// rows below.)
struct ClauseOpener {
  std::string_view finnish;
  std::string_view english;  // the English words it comes from, " " & word & " "
};
constexpr ClauseOpener kClauseOpeners[] = {
    {"koska", " because "},      {"jos", " if "},           {"kun", " when while after "},
    {"ennen", " before "},
    {"jotta", " so "},           {"kunnes", " until till "}, {"mutta", " but "},
    {"joten", " so "},           {"miss\xE4", " where "},    {"mihin", " where "},
    {"minne", " where "},        {"mist\xE4", " where "},    {"milloin", " when "},
    {"miten", " how "},          {"kuinka", " how "},       {"miksi", " why "},
    {"mit\xE4", " what "},       {"mik\xE4", " what "},       {"kuka", " who "},         {"kenen", " whose who "},
    {"keneen", " who whom "},    {"kenelle", " who whom "}};
constexpr std::string_view kJoiningWords[] = {"ja", "tai", "sek\xE4", "vai", "eli", "mutta", "kuin", "vaan", "ett\xE4"};

// Whether the typed sentence holds one of `words` (" " & word & " ") after
// its first word, in any case.
bool TypedHoldsAfterFirst(const std::string& typed, std::string_view words) {
  std::size_t at = typed.find(' ');
  while (at != std::string::npos) {
    std::size_t end = at + 1;
    while (end < typed.size() && std::isalpha(static_cast<unsigned char>(typed[end]))) ++end;
    if (end > at + 1) {
      // " " & the word in small letters & " ", made on the stack.
      char framed[32];
      const std::size_t n = end - at - 1;
      if (n + 2 <= sizeof framed) {
        framed[0] = ' ';
        for (std::size_t k = 0; k < n; ++k) framed[k + 1] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(typed[at + 1 + k])));
        framed[n + 1] = ' ';
        if (words.find(std::string_view(framed, n + 2)) != std::string_view::npos) return true;
      } else {
        std::string word = " " + typed.substr(at + 1, n) + " ";
        for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
        if (words.find(word) != std::string_view::npos) return true;
      }
    }
    at = typed.find(' ', at + 1);
  }
  return false;
}

void CommaBeforeClause(Text& r) {
  if (r.bad()) return;
  std::string s = r.str();
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  bool changed = false;
  for (std::size_t at = s.find(' '); at != std::string::npos; at = s.find(' ', at + 1)) {
    // The word ends at a blank or a mark (find_first_of(" ,.?!;:") read in place).
    std::size_t end = at + 1;
    while (end < s.size() && s[end] != ' ' && s[end] != ',' && s[end] != '.' && s[end] != '?' && s[end] != '!' &&
           s[end] != ';' && s[end] != ':') {
      ++end;
    }
    if (end == s.size() || s[end] != ' ') continue;
    const std::string_view word(s.data() + at + 1, end - at - 1);
    // (Every opener has three to seven letters.)
    if (word.size() < 3 || word.size() > 7) continue;
    const ClauseOpener* opener = nullptr;
    for (const ClauseOpener& o : kClauseOpeners) {
      if (word == o.finnish) opener = &o;
    }
    if (opener == nullptr || at == 0) continue;
    if (s.compare(end + 1, 7, "tahansa") == 0) continue;
    // ("ennen" opens a clause only with "kuin": "S\xF6imme ennen elokuvaa." has none.)
    if (opener->finnish == std::string_view("ennen") && s.compare(end + 1, 5, "kuin ") != 0) continue;
    // Only after a word's letter: a mark or a held character the user typed stays as typed.
    const unsigned char before = static_cast<unsigned char>(s[at - 1]);
    if (!std::isalnum(before) && (before < 0xC0 || before == 0xD7 || before == 0xF7)) continue;
    const std::size_t start = s.rfind(' ', at - 1);
    const std::string_view previous =
        start == std::string::npos ? std::string_view(s.data(), at) : std::string_view(s.data() + start + 1, at - start - 1);
    bool joined = false;
    for (std::string_view w : kJoiningWords) joined = joined || previous == w;
    if (joined || !TypedHoldsAfterFirst(typed, opener->english)) continue;
    s.insert(at, ",");
    ++at;
    changed = true;
  }
  if (changed) r = Text(s);
}

// "anything", "anybody" and "anyone" as the object of a negated verb or of
// a question are "mit\xE4\xE4n" and "ket\xE4\xE4n": "I didn't buy anything." gives
// "En ostanut mit\xE4\xE4n.", "Did you see anybody?" "N\xE4itk\xF6 ket\xE4\xE4n?",
// "Don't tell anyone." "\xC4l\xE4 kerro ket\xE4\xE4n." (the words gave "mit\xE4
// tahansa", "kukaan", "joku"). Only right after a verb: after a form of
// "be", a helping verb or a preposition the word is a subject or takes
// another case, and is left.
constexpr std::string_view kNotBeforeObjectAny =
    " is are was were am be been do does did has have had can could will would should must may might "
    "about with to for from of at in on without by than if and but or that because when ";

struct AnyCase {
  std::string_view english;  // the verb's forms, " " & form & " "
  std::string_view thing;
  std::string_view person;
};
constexpr AnyCase kAnyCases[] = {
    {" tell told call called give gave show showed send sent write wrote talk talked speak spoke ", " mit\xE4\xE4n",
     " kenellek\xE4\xE4n"},
    {" ask asked ", " mit\xE4\xE4n", " kenelt\xE4k\xE4\xE4n"},
    {" like liked ", " mist\xE4\xE4n", " kenest\xE4k\xE4\xE4n"},
};

// Whether the typed sentence holds a blank and then `word` (of small
// letters) in any case. (Lowered by the code page, as everywhere here, never
// by the process locale, which the window sets to the user's: a Turkish one
// lowers "I" to another letter.)
bool TypedHoldsAfterBlank(const std::string& typed, std::string_view word) {
  for (std::size_t at = typed.find(' '); at != std::string::npos; at = typed.find(' ', at + 1)) {
    if (typed.size() - at - 1 < word.size()) return false;
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k) {
      same = cp1252::Lower(static_cast<unsigned char>(typed[at + 1 + k])) == word[k];
    }
    if (same) return true;
  }
  return false;
}

// Whether the typed sentence holds `part` (of small ASCII letters and
// blanks) anywhere, in any case, as the sentence lowered letter by letter
// would: read in place, without the lowered copy.
bool TypedHoldsInAnyCase(const std::string& typed, std::string_view part) {
  if (part.empty()) return true;
  const unsigned char first = static_cast<unsigned char>(part[0]);
  for (std::size_t at = 0; at + part.size() <= typed.size(); ++at) {
    if ((static_cast<unsigned char>(typed[at]) | 0x20) != first) continue;
    bool same = true;
    for (std::size_t k = 0; k < part.size() && same; ++k) {
      same = cp1252::Lower(static_cast<unsigned char>(typed[at + k])) == static_cast<unsigned char>(part[k]);
    }
    if (same) return true;
  }
  return false;
}

void AnyAsObjectOfNegation(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  // (Each word is " any..." after a blank of the sentence.)
  if (!TypedHoldsAfterBlank(typed, "any")) return;
  std::string low = " " + typed;
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view any : WORDS(" anything", " anybody", " anyone")) {
    const std::size_t at = low.find(any);
    if (at == std::string::npos || at == 0) continue;
    const std::size_t after = at + any.size();
    if (after < low.size() && std::isalpha(static_cast<unsigned char>(low[after]))) continue;
    if (low.compare(after, 5, " else") == 0) continue;
    const std::size_t word = low.rfind(' ', at - 1);
    if (word == std::string::npos) continue;
    const std::string previous = low.substr(word, at - word) + " ";
    if (previous.size() < 3 || kNotBeforeObjectAny.find(previous) != std::string_view::npos) continue;
    const std::string before = low.substr(0, at);
    const bool negated = before.find(" not ") != std::string::npos || before.find("n't ") != std::string::npos ||
                         before.find(" never ") != std::string::npos;
    // (In a condition it is "jotain": "Tell me if you need anything." gives
    // "..., jos tarvitset jotain", was "mik\xE4 tahansa".)
    const bool thing = any == std::string_view(" anything");
    const bool condition = thing && !negated && before.find(" if ") != std::string::npos;
    if (!negated && typed.back() != '?' && !condition) continue;
    std::string s = r.str();
    // The verbs that take the word in another case.
    std::string wanted = thing ? " mit\xE4\xE4n" : " ket\xE4\xE4n";
    for (const AnyCase& v : kAnyCases) {
      if (v.english.find(previous) != std::string_view::npos) wanted = thing ? v.thing : v.person;
    }
    if (condition) wanted = " jotain";
    const std::string_view finnish[] = {" mit\xE4 tahansa", " mik\xE4 tahansa", " kukaan", " joku", " kuka tahansa"};
    for (std::size_t k = thing ? 0 : 2; k < (thing ? 2 : 5); ++k) {
      const std::size_t f = s.find(finnish[k]);
      if (f == std::string::npos) continue;
      const std::size_t end = f + finnish[k].size();
      if (end < s.size() && s[end] != ' ' && s[end] != '.' && s[end] != '?' && s[end] != '!' && s[end] != ',') continue;
      s.replace(f, finnish[k].size(), wanted);
      r = Text(s);
      break;
    }
  }
}

// Asking or telling someone to do a thing is "pyyt\xE4\xE4" or "k\xE4ske\xE4" and the
// person in the partitive: "She asked me to help." gives "H\xE4n pyysi minua
// auttamaan.", "Tell her to call me." "K\xE4ske h\xE4nt\xE4 soittamaan minulle." (the
// words gave "kysyi minulta auttamaan", "Kerro h\xE4nelle soittamaan"). Only a
// form of "kysy\xE4" or "kertoa", a pronoun of the person and a verb in -maan
// after it, in a row; asking a question stays ("H\xE4n kysyi minulta
// kysymyksen.").
struct WordSwap {
  std::string_view from;
  std::string_view to;
};
constexpr WordSwap kAskingVerbs[] = {
    {"kysy", "pyyd\xE4"}, {"kysy\xE4", "pyyt\xE4\xE4"}, {"kysyi", "pyysi"}, {"kysyin", "pyysin"},
    {"kysyit", "pyysit"}, {"kysyimme", "pyysimme"}, {"kysyitte", "pyysitte"}, {"kysyiv\xE4t", "pyysiv\xE4t"},
    {"kysyn", "pyyd\xE4n"}, {"kysyt", "pyyd\xE4t"}, {"kysyy", "pyyt\xE4\xE4"}, {"kysymme", "pyyd\xE4mme"},
    {"kysytte", "pyyd\xE4tte"}, {"kysyv\xE4t", "pyyt\xE4v\xE4t"}, {"kysyitk\xF6", "pyysitk\xF6"},
    {"kysytk\xF6", "pyyd\xE4tk\xF6"}, {"kysyisitk\xF6", "pyyt\xE4isitk\xF6"}, {"kysyisi", "pyyt\xE4isi"},
    {"kysyisin", "pyyt\xE4isin"}, {"kysynyt", "pyyt\xE4nyt"}, {"kysyneet", "pyyt\xE4neet"},
    {"kysyk\xE4\xE4", "pyyt\xE4k\xE4\xE4"}, {"kerro", "k\xE4ske"}, {"kertoa", "k\xE4ske\xE4"},
    {"kertoi", "k\xE4ski"}, {"kerroin", "k\xE4skin"}, {"kerroit", "k\xE4skit"}, {"kerroimme", "k\xE4skimme"},
    {"kerroitte", "k\xE4skitte"}, {"kertoivat", "k\xE4skiv\xE4t"}, {"kerron", "k\xE4sken"},
    {"kerrot", "k\xE4sket"}, {"kertoo", "k\xE4skee"}, {"kerromme", "k\xE4skemme"},
    {"kerrotte", "k\xE4skette"}, {"kertovat", "k\xE4skev\xE4t"}, {"kerroitko", "k\xE4skitk\xF6"},
    {"kerrotko", "k\xE4sketk\xF6"}, {"kertoisitko", "k\xE4skisitk\xF6"}, {"kertoisi", "k\xE4skisi"},
    {"kertonut", "k\xE4skenyt"}, {"kertoneet", "k\xE4skeneet"}, {"kertokaa", "k\xE4skek\xE4\xE4"}};
constexpr WordSwap kAskedPersons[] = {
    {"minulta", "minua"}, {"sinulta", "sinua"}, {"h\xE4nelt\xE4", "h\xE4nt\xE4"}, {"meilt\xE4", "meit\xE4"},
    {"teilt\xE4", "teit\xE4"}, {"heilt\xE4", "heit\xE4"}, {"minulle", "minua"}, {"sinulle", "sinua"},
    {"h\xE4nelle", "h\xE4nt\xE4"}, {"meille", "meit\xE4"}, {"teille", "teit\xE4"}, {"heille", "heit\xE4"}};

void AskedToDo(Text& r) {
  if (r.bad()) return;
  if (core::FindIn(r.str(), "maan") == std::string::npos && core::FindIn(r.str(), "m\xE4\xE4n") == std::string::npos) return;
  std::string s = r.str();
  std::vector<std::size_t> starts;  // where each word begins
  for (std::size_t at = 0; at < s.size(); at = s.find(' ', at) == std::string::npos ? s.size() : s.find(' ', at) + 1) {
    starts.push_back(at);
  }
  auto word_at = [&](std::size_t k) {
    const std::size_t end = s.find_first_of(" ,.?!", starts[k]);
    return s.substr(starts[k], (end == std::string::npos ? s.size() : end) - starts[k]);
  };
  for (std::size_t k = 0; k + 2 < starts.size(); ++k) {
    std::string verb = word_at(k);
    const bool capital = !verb.empty() && std::isupper(static_cast<unsigned char>(verb[0]));
    if (capital) verb[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(verb[0])));
    const WordSwap* asking = nullptr;
    for (const WordSwap& v : kAskingVerbs) {
      if (verb == v.from) asking = &v;
    }
    if (asking == nullptr) continue;
    // (A question's subject may stand between: "Kysyitk\xF6 sin\xE4 h\xE4nelt\xE4 ...")
    std::size_t p = k + 1;
    const std::string subject = word_at(p);
    for (std::string_view w : WORDS("min\xE4", "sin\xE4", "h\xE4n", "me", "te", "he")) {
      if (subject == w && p + 2 < starts.size()) ++p;
    }
    const std::string person = word_at(p);
    const WordSwap* asked = nullptr;
    for (const WordSwap& a : kAskedPersons) {
      if (person == a.from) asked = &a;
    }
    const std::string todo = word_at(p + 1);
    // (A noun the rules already put in the partitive is the person too,
    // with or without an owner's suffix: "kertoi lapsia istumaan" gives
    // "k\xE4ski lapsia istumaan", "Kerro velje\xE4si tulemaan" "K\xE4ske velje\xE4si".)
    bool partitive_noun = false;
    if (asked == nullptr && person.size() > 3) {
      for (std::string_view suffix : WORDS("", "ni", "si", "mme", "nne", "nsa", "ns\xE4", "an", "\xE4n")) {
        if (person.size() < suffix.size() + 3 || !person.ends_with(suffix)) continue;
        const char last = person[person.size() - suffix.size() - 1];
        partitive_noun = partitive_noun || last == 'a' || last == '\xE4';
      }
    }
    if ((asked == nullptr && !partitive_noun) || !(todo.ends_with("maan") || todo.ends_with("m\xE4\xE4n"))) continue;
    if (starts[p] != starts[p - 1] + word_at(p - 1).size() + 1 || starts[p + 1] != starts[p] + person.size() + 1 ||
        starts[k + 1] != starts[k] + verb.size() + 1) {
      continue;
    }
    std::string to(asking->to);
    if (capital) to[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(to[0])));
    s = s.substr(0, starts[k]) + to + s.substr(starts[k] + verb.size(), starts[p] - starts[k] - verb.size()) +
        (asked != nullptr ? std::string(asked->to) : person) + s.substr(starts[p + 1] - 1);
    r = Text(s);
    return;
  }
}

// What there is somewhere is said of the place first: "There are two beds
// in the small room." gives "Pieness\xE4 huoneessa on kaksi s\xE4nky\xE4.", "There
// is a big dog in the garden." "Puutarhassa on iso koira." (the words left
// "On kaksi s\xE4nky\xE4 pieness\xE4 huoneessa" where the place had an adjective or
// a time after it). The place: the last words in one case of place, with
// the words of time after it kept at the end; the sentence one clause.
void ThereIsPlaceFirst(Text& r) {
  if (r.bad()) return;
  std::string low = SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  bool there = false;
  for (std::string_view opening : WORDS("there is ", "there are ", "there was ", "there were "))
    there = there || low.starts_with(opening);
  if (!there || low.find(',') != std::string::npos || low.find(" no ") != std::string::npos ||
      low.find(" not ") != std::string::npos || low.find("n't") != std::string::npos)
    return;
  const std::string& s = r.str();
  if (s.size() < 8 || (s.back() != '.' && s.back() != '!') || s.find(',') != std::string::npos) return;
  std::string verb;
  if (s.starts_with("On ")) verb = "on";
  if (s.starts_with("Oli ")) verb = "oli";
  if (verb.empty()) return;
  std::vector<std::string> words;
  for (std::size_t at = verb.size() + 1; at < s.size() - 1;) {
    std::size_t end = s.find(' ', at);
    if (end == std::string::npos || end > s.size() - 1) end = s.size() - 1;
    words.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  static constexpr std::string_view kTimeWords =
      " t\xE4n\xE4\xE4n nyt eilen huomenna aina usein joskus viel\xE4 taas aamulla illalla ";
  std::size_t place_end = words.size();
  while (place_end > 0 && kTimeWords.find(" " + words[place_end - 1] + " ") != std::string_view::npos) --place_end;
  const auto place_case = [](const std::string& w) {
    if (w.size() < 5) return std::string();
    std::string e = w.substr(w.size() - 3);
    if (e.back() == '\xE4') e.back() = 'a';
    return e == "ssa" || e == "lla" ? e : std::string();
  };
  if (place_end < 2 || place_case(words[place_end - 1]).empty()) return;
  std::size_t place_at = place_end - 1;
  while (place_at > 1 && place_case(words[place_at - 1]) == place_case(words[place_end - 1])) --place_at;
  // (A place of one word the rules put first already; what there is stays
  // before it, at least one word.)
  if (place_at == 0) return;
  std::string out;
  for (std::size_t k = place_at; k < place_end; ++k) out += (out.empty() ? "" : " ") + words[k];
  out[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(out[0])));
  out += " " + verb;
  for (std::size_t k = 0; k < place_at; ++k) out += " " + words[k];
  for (std::size_t k = place_end; k < words.size(); ++k) out += " " + words[k];
  r = Text(out + s.back());
}

// What one becomes is said in the translative after "tulla", and a person
// who became something in the elative, the verb in the third person and
// what was become in the nominative: "I want to become a doctor." gives
// "Haluan tulla l\xE4\xE4k\xE4riksi.", "He became a teacher." "H\xE4nest\xE4 tuli
// opettaja.", "She will become a nurse." "H\xE4nest\xE4 tulee
// sairaanhoitaja." (the words read "tulla" as taking an object: "tulla
// l\xE4\xE4k\xE4rin", "H\xE4n tuli opettajan"). Only a subject pronoun, and
// words in the genitive singular right after the verb, each checked
// against its paradigm.
struct BecomingPerson {
  std::string_view english;
  std::string_view pronoun;
  std::string_view elative;
};
constexpr BecomingPerson kBecomingPersons[] = {
    {"i", "min\xE4", "minusta"}, {"you", "sin\xE4", "sinusta"}, {"he", "h\xE4n", "h\xE4nest\xE4"},
    {"she", "h\xE4n", "h\xE4nest\xE4"}, {"we", "me", "meist\xE4"}, {"they", "he", "heist\xE4"},
    {"it", "se", "siit\xE4"}};
constexpr std::string_view kBecameForms = " tulin tulit tuli tulimme tulitte tulivat ";
constexpr std::string_view kBecomesForms = " tulen tulet tulee tulemme tulette tulevat ";
constexpr std::string_view kBecomePerfectForms = " olen olet on olemme olette ovat ";

using cp1252::LowerWord;

// The nominative of a genitive singular `w` by its paradigm, or "".
std::string NominativeOfGenitive(const std::string& w) {
  if (w.size() < 3 || !w.ends_with("n")) return std::string();
  // ("opettajan" "opettaja", "suomalaisen" "suomalainen", "pienen" "pieni")
  std::vector<std::string> candidates = {w.substr(0, w.size() - 1)};
  if (w.ends_with("sen")) candidates.push_back(w.substr(0, w.size() - 3) + "nen");
  if (w.ends_with("en")) candidates.push_back(w.substr(0, w.size() - 2) + "i");
  // ("palomiehen" "palomies")
  if (w.ends_with("ehen")) candidates.push_back(w.substr(0, w.size() - 3) + "s");
  for (const std::string& candidate : candidates) {
    Num mode = 1;
    Text base = Text(candidate);
    BuildFinnishParadigm(mode, base);
    if (FormCut.bad() || base.bad()) continue;
    const Text genitive = Left(base, Len(base) - FormCut) + FormTable(1).get();
    if (!genitive.bad() && genitive.str() == w) return base.str();
  }
  return std::string();
}

void WhatOneBecomes(Text& r) {
  if (r.bad() || !ResultMayHold("tul")) return;
  std::string low = SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (low.find("becom") == std::string::npos && low.find("became") == std::string::npos) return;
  std::string s = r.str();
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < s.size(); at = s.find(' ', at) == std::string::npos ? s.size() : s.find(' ', at) + 1)
    starts.push_back(at);
  const auto word_end = [&](std::size_t k) {
    const std::size_t end = s.find_first_of(" ,.?!", starts[k]);
    return end == std::string::npos ? s.size() : end;
  };
  const auto word_at = [&](std::size_t k) { return LowerWord(s.substr(starts[k], word_end(k) - starts[k])); };
  // The complement's words from `k`, each a genitive singular standing
  // alone (no mark after it but the last).
  const auto complement_end = [&](std::size_t k) {
    std::size_t e = k;
    static constexpr std::string_view kNoComplement = " kun kunnes ennen kuin jonka joka miten sen t\xE4m\xE4n tuon ";
    while (e < starts.size() && e < k + 3 && word_at(e).ends_with("n") && word_at(e).size() > 3 &&
           kNoComplement.find(" " + word_at(e) + " ") == std::string_view::npos) {
      ++e;
      if (word_end(e - 1) < s.size() && s[word_end(e - 1)] != ' ') break;
    }
    return e;
  };
  const auto rewrite = [&](std::size_t from, std::size_t to, bool translative, std::size_t replace_from,
                           const std::string& opening) {
    std::string out;
    for (std::size_t k = from; k < to; ++k) {
      const std::string w = s.substr(starts[k], word_end(k) - starts[k]);
      const std::string nominative = NominativeOfGenitive(LowerWord(w));
      if (nominative.empty()) return false;
      out += (out.empty() ? "" : " ") + (translative ? w.substr(0, w.size() - 1) + "ksi" : nominative);
    }
    s = s.substr(0, starts[replace_from]) + opening + out + s.substr(word_end(to - 1));
    return true;
  };
  // "tulla" and what one becomes, after "to become".
  if (low.find("to become ") != std::string::npos) {
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
      if (word_at(k) != "tulla" || word_end(k) >= s.size() || s[word_end(k)] != ' ') continue;
      const std::size_t e = complement_end(k + 1);
      if (e > k + 1 && rewrite(k + 1, e, true, k + 1, "")) r = Text(s);
      return;
    }
    return;
  }
  // A noun with its owner that the rules put in the elative before "tuli"
  // or "tulee": what was become in the nominative ("My sister became a
  // teacher." gives "Siskostani tuli opettaja.", was "opettajan").
  for (std::string_view owner : WORDS("my ", "your ", "his ", "her ", "our ", "their ")) {
    if (!low.starts_with(owner) || starts.size() < 3) continue;
    const std::size_t space = low.find(' ', owner.size());
    if (space == std::string::npos) return;
    const std::string_view after = std::string_view(low).substr(space + 1);
    if (!after.starts_with("became ") && !after.starts_with("becomes ")) return;
    const std::string subject = word_at(0);
    bool elative = false;
    for (std::string_view end : WORDS("stani", "stasi", "staan", "stamme", "stanne", "st\xE4ni", "st\xE4si",
                                      "st\xE4\xE4n", "st\xE4mme", "st\xE4nne")) {
      elative = elative || subject.ends_with(end);
    }
    if (!elative || (word_at(1) != "tuli" && word_at(1) != "tulee")) return;
    const std::size_t e = complement_end(2);
    if (e > 2 && rewrite(2, e, false, 2, "")) r = Text(s);
    return;
  }
  // A subject pronoun, a form of "tulla" and what was become.
  for (const BecomingPerson& person : kBecomingPersons) {
    const std::string opening = std::string(person.english) + " ";
    if (!low.starts_with(opening)) continue;
    const std::string_view after = std::string_view(low).substr(opening.size());
    const bool past = after.starts_with("became ");
    const bool now = after.starts_with("become ") || after.starts_with("becomes ") || after.starts_with("will become ");
    const bool perfect = after.starts_with("has become ") || after.starts_with("have become ");
    if (!past && !now && !perfect) return;
    std::size_t v = word_at(0) == person.pronoun ? 1 : 0;
    if (v + 1 >= starts.size()) return;
    const std::string verb = " " + word_at(v) + " ";
    const std::string_view forms = past ? kBecameForms : now ? kBecomesForms : kBecomePerfectForms;
    if (forms.find(verb) == std::string_view::npos) return;
    std::size_t c = v + 1;
    if (perfect) {
      if (word_at(c) != "tullut" && word_at(c) != "tulleet") return;
      ++c;
    }
    const std::size_t e = complement_end(c);
    if (e == c) {
      // Weather and time become as "tulla" with no subject: "It became very
      // cold." gives "Tuli hyvin kylm\xE4." (was "Se tuli hyvin kylm\xE4").
      // People become what they are many of in the partitive plural: "They
      // became good friends." gives "Heist\xE4 tuli hyvi\xE4 yst\xE4vi\xE4." (was
      // "He tulivat hyvi\xE4 yst\xE4vi\xE4").
      const std::string first = c < starts.size() ? word_at(c) : std::string();
      const bool partitive_plural = first.size() > 3 && (first.ends_with("ia") || first.ends_with("i\xE4") ||
                                                         first.ends_with("ja") || first.ends_with("j\xE4"));
      if (person.english == std::string_view("it") && v == 1 && past && c < starts.size()) {
        std::string rest = s.substr(starts[v]);
        rest[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(rest[0])));
        r = Text(rest);
      } else if (person.english != std::string_view("it") && partitive_plural && !now) {
        std::string elative(person.elative);
        elative[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(elative[0])));
        r = Text(elative + " " + (past ? "tuli " : "on tullut ") + s.substr(starts[c]));
      }
      return;
    }
    std::string elative(person.elative);
    elative[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(elative[0])));
    const std::string said = past ? "tuli " : now ? "tulee " : "on tullut ";
    if (rewrite(c, e, false, 0, elative + " " + said)) r = Text(s);
    return;
  }
}

// Finnish says the first and second person in the verb's ending and leaves
// the pronoun out: "I bought a coat." gives "Ostin takin." (the rules wrote
// "Minä ostin takin."), "When I came home" "Kun tulin kotiin", "We will
// stay." "Jäämme.". A pronoun goes only right before a finite verb of its
// own person (a form of a common verb, or the negative verb: "Minä en
// tiedä." gives "En tiedä."); "minä" alone, before a noun or an infinitive
// stays.
// The owner's suffix on a noun after its adjective, where "my", "your" ...
// were read as "the" (ReadOwnerBeforeAdjectiveAsArticle) so that the
// adjective agrees with its noun: "My old car is red." gives "Vanha autoni
// on punainen.", "I lost my new phone." "Kadotin uuden puhelimeni.", "We
// live in our old house." "Asumme vanhassa talossamme.", "She sold her old
// car." "H\xE4n myi vanhan autonsa."; a third person's owner that is not the
// subject keeps its genitive pronoun before the adjective ("His old car is
// red." "H\xE4nen vanha autonsa on punainen.").
struct OwnerSuffix {
  std::string_view english;
  std::string_view suffix;
  std::string_view pronoun;
  std::string_view subject;  // the subject pronoun whose own it is
};
constexpr OwnerSuffix kOwnerSuffixes[] = {{"my", "ni", "", ""},
                                          {"your", "si", "", ""},
                                          {"our", "mme", "", ""},
                                          {"his", "nsa", "h\xE4nen", "he"},
                                          {"her", "nsa", "h\xE4nen", "she"},
                                          {"their", "nsa", "heid\xE4n", "they"}};

void OwnerSuffixAfterAdjective(Text& r) {
  if (!(OwnedSentence == SentenceIndex && OwnedNounSource > 0).is_true()) return;
  OwnedNounSource = 0;
  if (r.bad() || OwnedDeterminer.bad() || OwnedAdjective.bad() || OwnedNoun.bad()) return;
  std::string adjective = LowerWord(OwnedAdjective.str());
  std::string noun = LowerWord(OwnedNoun.str());
  // (An adjective and noun looked up as one word, "solar system"
  // "aurinkokunta", or an adjective the rules took in another class, leave
  // the noun alone to be found.)
  if (noun.empty()) std::swap(noun, adjective);
  // (A phrase of the dictionary, "younger sister" "nuorempi sisar", is its
  // adjective and its noun.)
  if (const std::size_t blank = noun.rfind(' '); blank != std::string::npos && noun.find(' ') == blank) {
    adjective = noun.substr(0, blank);
    noun = noun.substr(blank + 1);
  }
  if (noun.size() < 3 || noun.find(' ') != std::string::npos || adjective.find(' ') != std::string::npos) return;
  const OwnerSuffix* owner = nullptr;
  for (const OwnerSuffix& o : kOwnerSuffixes) {
    if (OwnedDeterminer.str() == o.english) owner = &o;
  }
  if (owner == nullptr) return;
  // The noun, after its adjective where it has one: each opens as its word
  // does.
  const std::size_t opening = adjective.empty() ? std::min<std::size_t>(4, noun.size() - 2) : 2;
  std::string s = r.str();
  std::size_t first = std::string::npos, second = 0, second_end = 0;
  std::string before;
  for (std::size_t at = 0; at < s.size();) {
    std::size_t end = s.find_first_of(" ,.?!;:", at);
    if (end == std::string::npos) end = s.size();
    const std::string word = LowerWord(s.substr(at, end - at));
    if (word.size() > 2 && word.compare(0, opening, noun, 0, opening) == 0 &&
        (adjective.empty() || (before.size() >= 2 && before.compare(0, 2, adjective, 0, 2) == 0))) {
      second = at;
      second_end = end;
      first = adjective.empty() ? at : s.rfind(' ', at - 2) == std::string::npos ? 0 : s.rfind(' ', at - 2) + 1;
      break;
    }
    before = word;
    const std::size_t next = s.find(' ', at);
    if (next == std::string::npos) break;
    at = next + 1;
  }
  if (first == std::string::npos) return;
  const std::string typed = s.substr(second, second_end - second);
  const std::string w = LowerWord(typed);
  Num mode = 1;
  Text base = Text(noun);
  BuildFinnishParadigm(mode, base);
  if (FormCut.bad() || base.bad()) return;
  const Text stem = Left(base, Len(base) - FormCut);
  const auto form = [&](int k) {
    const Text f = stem + FormTable(k).get();
    return f.bad() ? std::string() : f.str();
  };
  std::string suffix(owner->suffix);
  // (A compound takes the harmony of its last part: "polkupy\xF6r\xE4ns\xE4".)
  if (suffix == "nsa" && !BackHarmony(Text(w))) suffix = "ns\xE4";
  std::string out;
  if (w == noun || w == form(1) || w == form(3)) {
    const Text possessive = enfi01::PossessiveStem(base, stem + FormTable(5).get(), stem + FormTable(8).get());
    if (possessive.bad() || Len(possessive) < 2) return;
    out = possessive.str() + suffix;
  } else if (w == form(8) || w == form(9) || w == form(2)) {
    out = w.substr(0, w.size() - 1) + suffix;
  } else if (w.ends_with("ksi")) {
    out = w.substr(0, w.size() - 1) + "e" + suffix;
  } else if (w.ends_with("n") || w.ends_with("t")) {
    return;  // (a form the paradigm did not give: left as the rules wrote it)
  } else {
    out = w + suffix;
  }
  if (typed[0] != w[0]) out[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(out[0])));
  s.replace(second, second_end - second, out);
  // A third person's owner that is not the subject: "h\xE4nen", "heid\xE4n".
  // A subject that opens with a determiner is a noun's, and the owner is
  // that noun: "My uncle sold his old boat." gives "Set\xE4ni myi vanhan
  // veneens\xE4." (as "My brother sold his car." gives "autonsa").
  if (!owner->pronoun.empty()) {
    std::string subject = SourceSentences(SentenceIndex).get().str();
    subject = LowerWord(subject.substr(0, subject.find(' ')));
    bool noun_subject = false;
    for (std::string_view d : WORDS("my", "your", "our", "the", "a", "an", "this", "that", "these", "those"))
      noun_subject = noun_subject || subject == d;
    if (subject != owner->subject && !noun_subject) {
      std::string pronoun(owner->pronoun);
      if (first == 0 && s[0] != static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[0])))) {
        s[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[0])));
        pronoun[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(pronoun[0])));
      }
      s.insert(first, pronoun + " ");
    }
  }
  r = Text(s);
}

// "they" of things is "ne": "I bought three kilos of apples, because they
// were cheap." gives "..., koska ne olivat halpoja." (the rules gave the
// person's "he"), "The shoes were nice, but they were expensive." "...,
// mutta ne olivat kalliita". The nearest plural noun before "they" says
// what they are; a
// noun of people keeps "he" ("I met my friends and they were happy.").
constexpr std::string_view kPeoplePlurals =
    " people children friends parents brothers sisters boys girls men women kids students teachers pupils neighbours "
    "neighbors doctors nurses workers guests tourists visitors customers players sons daughters grandparents cousins "
    "colleagues families americans finns ";
struct PronounSwap {
  std::string_view person;
  std::string_view thing;
};
constexpr PronounSwap kTheyOfThings[] = {{" he ", " ne "},         {" heid\xE4t ", " ne "},   {" heit\xE4 ", " niit\xE4 "},
                                         {" heid\xE4t.", " ne."},   {" heit\xE4.", " niit\xE4."}, {" heill\xE4 ", " niill\xE4 "},
                                         {" heist\xE4 ", " niist\xE4 "}, {" heille ", " niille "}};

void TheyForThings(Text& r) {
  if (r.bad()) return;
  // (Every opening below holds " they ".)
  if (!TypedHoldsInAnyCase(SourceSentences(SentenceIndex).get().str(), " they ")) return;
  std::string typed = SourceSentences(SentenceIndex).get().str();
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  // Only "they" opening a clause after "because", "but", "and", "so" or
  // "when", and not where a plural subject opens the sentence ("Humans do
  // amazing things because they can ..." speaks of the humans).
  std::size_t they = std::string::npos;
  for (std::string_view j : WORDS(" because they ", " but they ", " and they ", " so they ", " when they ")) {
    const std::size_t at = typed.find(j);
    if (at != std::string::npos && at < they) they = at + j.size() - 6;
  }
  if (they == std::string::npos) return;
  const std::string opener = typed.substr(0, typed.find(' '));
  if (opener.size() > 3 && opener.back() == 's') return;
  // The nearest word before it that is a noun in -s.
  std::size_t end = they;
  std::string noun;
  while (end > 0 && noun.empty()) {
    const std::size_t start = typed.rfind(' ', end - 1);
    std::string w = typed.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
    while (!w.empty() && !std::isalpha(static_cast<unsigned char>(w.back()))) w.pop_back();
    if (w.size() > 3 && w.back() == 's' && w != "this" && w != "was" && w != "has" && w != "does" && w != "always" &&
        (lexicon::FormHasClass(w.substr(0, w.size() - 1), '1') ||
         (w.ends_with("es") && lexicon::FormHasClass(w.substr(0, w.size() - 2), '1')))) {
      noun = w;
    }
    if (start == std::string::npos) break;
    end = start;
  }
  if (noun.empty() || kPeoplePlurals.find(" " + noun + " ") != std::string_view::npos) return;
  std::string s = r.str();
  for (const PronounSwap& p : kTheyOfThings) {
    const std::size_t at = s.find(p.person);
    if (at == std::string::npos) continue;
    s.replace(at, p.person.size(), p.thing);
    r = Text(s);
    return;
  }
}

// What there is none of opens its clause, before "ei ole": "There is no
// milk." gives "Maitoa ei ole.", "There was no time." "Aikaa ei ollut.",
// "..., but there is no table." "..., mutta p\xF6yt\xE4\xE4 ei ole." (the words gave
// "On ei maitoa.", "mutta ei ole p\xF6yt\xE4\xE4"). A word of place or time ending
// the clause opens it instead: "There are no buses today." gives "T\xE4n\xE4\xE4n
// ei ole busseja.". A place the rules put first already ("J\xE4\xE4kaapissa ei ole
// maitoa.") leaves the clause as it is.
// (Nobody there is the partitive "ket\xE4\xE4n": "There is nobody at home." gives
// "Kotona ei ole ket\xE4\xE4n.", "There was nobody in the office." "Toimistossa ei
// ollut ket\xE4\xE4n.", were "On ei kukaan kotona", "ei ollut kukaan".)
constexpr std::string_view kNoneThere[] = {"there is no ",    "there are no ",    "there was no ", "there were no ",
                                           "there is nothing", "there was nothing", "there is nobody",
                                           "there was nobody"};
constexpr std::string_view kClauseJoins[] = {"mutta", "koska", "joten", "ja", "kun", "jos", "ett\xE4", "vaikka", "sill\xE4"};
constexpr std::string_view kTimeAndPlaceWords[] = {"t\xE4n\xE4\xE4n", "huomenna", "eilen", "nyt", "t\xE4\xE4ll\xE4", "siell\xE4", "en\xE4\xE4", "kotona"};

bool PlaceOrTimeWord(const std::string& word) {
  for (std::string_view w : kTimeAndPlaceWords) {
    if (word == w) return true;
  }
  for (std::string_view e : WORDS("ssa", "ss\xE4", "lla", "ll\xE4")) {
    if (word.size() > 4 && word.ends_with(e)) return true;
  }
  return false;
}

// "there is" in a clause after a comma puts its place first, as the
// sentence's own "there is" does: "If you are hungry, there is soup in the
// fridge." gives "..., j\xE4\xE4kaapissa on keittoa.", "When I came home, there
// was nobody there." "..., siell\xE4 ei ollut ket\xE4\xE4n." (were ", on keittoa
// j\xE4\xE4kaapissa", ", ei ollut kukaan siell\xE4"). The clause of two to four words
// ends with its place.
void ThereClausePlaceFirst(Text& r) {
  if (r.bad() || (!ResultMayHold(", on ") && !ResultMayHold(", oli ") && !ResultMayHold(", ei ") &&
                  !ResultMayHold(", ovat ") && !ResultMayHold(", olivat ") && !ResultMayHold(" kukaan"))) {
    return;
  }
  std::string typed = SourceSentences(SentenceIndex).get().str();
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  bool there = false;
  for (std::string_view t : WORDS(", there is ", ", there are ", ", there was ", ", there were ", ", there's ")) {
    there = there || typed.find(t) != std::string::npos;
  }
  // (Nobody there is "ket\xE4\xE4n", the partitive of what is not there: "siell\xE4
  // ei ollut ket\xE4\xE4n"; "There was nobody there." gave "Oli ei kukaan siell\xE4".)
  for (std::string_view nobody : WORDS("there was nobody", "there is nobody", "there was no one", "there is no one",
                                  "there's nobody", "there's no one")) {
    if (typed.find(nobody) == std::string::npos) continue;
    std::string out = r.str();
    static constexpr std::string_view kNobody[][2] = {{" oli ei kukaan", " ei ollut ket\xE4\xE4n"},
                                                      {" on ei kukaan", " ei ole ket\xE4\xE4n"},
                                                      {" ei ollut kukaan", " ei ollut ket\xE4\xE4n"},
                                                      {" ei ole kukaan", " ei ole ket\xE4\xE4n"},
                                                      {"Oli ei kukaan", "Ei ollut ket\xE4\xE4n"},
                                                      {"On ei kukaan", "Ei ole ket\xE4\xE4n"}};
    for (const auto& row : kNobody) {
      const std::size_t at = out.find(row[0]);
      if (at != std::string::npos) out.replace(at, row[0].size(), row[1]);
    }
    // ("Ei ollut ket\xE4\xE4n siell\xE4." puts its place first.)
    for (std::string_view opening : WORDS("Ei ollut ket\xE4\xE4n ", "Ei ole ket\xE4\xE4n ")) {
      if (out.compare(0, opening.size(), opening) != 0) continue;
      const std::size_t end = out.find_first_of(".?!", opening.size());
      const std::string place = out.substr(opening.size(), (end == std::string::npos ? out.size() : end) - opening.size());
      if (place.find(' ') != std::string::npos || !PlaceOrTimeWord(place)) break;
      std::string front = place;
      front[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(front[0])));
      std::string rest(opening.substr(0, opening.size() - 1));
      rest[0] = 'e';
      out = front + " " + rest + (end == std::string::npos ? "" : out.substr(end));
    }
    r = Text(out);
    break;
  }
  if (!there) return;
  std::string s = r.str();
  for (std::string_view verb : WORDS(", on ", ", oli ", ", ovat ", ", olivat ", ", ei ole ", ", ei ollut ")) {
    const std::size_t at = s.find(verb);
    if (at == std::string::npos) continue;
    std::size_t end = s.find_first_of(",.?!;", at + 2);
    if (end == std::string::npos) end = s.size();
    std::vector<std::string> words;
    for (std::size_t w = at + verb.size(); w < end;) {
      std::size_t blank = s.find(' ', w);
      if (blank == std::string::npos || blank > end) blank = end;
      if (blank > w) words.push_back(s.substr(w, blank - w));
      w = blank + 1;
    }
    if (words.size() < 2 || words.size() > 4 || !PlaceOrTimeWord(words.back())) return;
    std::string clause = words.back() + " " + std::string(verb.substr(2));
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
      // (Nobody there is "ket\xE4\xE4n" under the negation.)
      clause += (words[k] == "kukaan" && verb[2] == 'e') ? "ket\xE4\xE4n " : words[k] + " ";
    }
    clause.pop_back();
    s.replace(at + 2, end - at - 2, clause);
    r = Text(s);
    return;
  }
}

void NoneThere(Text& r) {
  if (r.bad()) return;
  // (Every opening below holds "there ".)
  if (!TypedHoldsInAnyCase(SourceSentences(SentenceIndex).get().str(), "there ")) return;
  std::string typed = SourceSentences(SentenceIndex).get().str();
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  bool there = false;
  for (std::string_view t : kNoneThere) there = there || typed.find(t) != std::string::npos;
  if (!there) return;
  std::string s = r.str();
  const bool nobody = typed.find("there is nobody") != std::string::npos ||
                      typed.find("there was nobody") != std::string::npos ||
                      typed.find("there is no one") != std::string::npos ||
                      typed.find("there was no one") != std::string::npos;
  if (nobody) {
    // (After a place the words put first: "Toimistossa oli ei kukaan".)
    static constexpr std::string_view kNobody[][2] = {{" ei ole kukaan", " ei ole ket\xE4\xE4n"},
                                                      {" ei ollut kukaan", " ei ollut ket\xE4\xE4n"},
                                                      {" on ei kukaan", " ei ole ket\xE4\xE4n"},
                                                      {" oli ei kukaan", " ei ollut ket\xE4\xE4n"}};
    for (const auto& row : kNobody) {
      const std::size_t found = s.find(row[0]);
      const std::size_t word_at = found == std::string::npos || found == 0 ? 0 : s.rfind(' ', found - 1);
      const std::string before =
          found == std::string::npos ? "" : s.substr(word_at == std::string::npos ? 0 : word_at + 1, found - (word_at == std::string::npos ? 0 : word_at + 1));
      std::string lower_before = before;
      for (char& c : lower_before) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      if (found != std::string::npos && PlaceOrTimeWord(lower_before)) {
        s.replace(found, row[0].size(), row[1]);
        r = Text(s);
        return;
      }
    }
  }
  for (std::size_t at = 0; at < s.size();) {
    // The clause opens at the sentence's start or after a joining word.
    bool opens = at == 0;
    if (!opens && at >= 2) {
      const std::size_t before_at = s.rfind(' ', at - 2);
      std::string before = s.substr(before_at == std::string::npos ? 0 : before_at + 1,
                                    at - 1 - (before_at == std::string::npos ? 0 : before_at + 1));
      for (char& c : before) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      // (After a comma too: "When we got to the station, there was no
      // train." gives "..., junaa ei ollut.")
      opens = before.ends_with(",");
      for (std::string_view j : kClauseJoins) opens = opens || before == j;
    }
    std::string lower = s.substr(at, 10);
    for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    std::size_t verb_size = 0;
    bool past = false;
    for (std::string_view v : WORDS("on ei ", "ei ole ", "oli ei ", "ei ollut ", "ei oli ")) {
      if (verb_size == 0 && lower.starts_with(v)) {
        verb_size = v.size();
        past = v.find("oli") != std::string_view::npos || v.find("ollut") != std::string_view::npos;
      }
    }
    if (!opens || verb_size == 0) {
      const std::size_t next = s.find(' ', at);
      if (next == std::string::npos) break;
      at = next + 1;
      continue;
    }
    // The words of the clause after the verb, up to its mark, or to a held
    // tab, a cell's edge that no word crosses ("There is no milk\tx" gave
    // "Maitoa\tx ei ole").
    std::size_t end = s.find_first_of(",.?!;:", at + verb_size);
    if (end == std::string::npos) end = s.size();
    bool at_tab = false;
    for (std::size_t i = at + verb_size; i < end; ++i) {
      char32_t cp = 0;
      if (cp1252::HeldAt(s, i, cp) > 0 && cp1252::HeldLayout(cp)) {
        end = i;
        at_tab = true;
        break;
      }
    }
    // (The comma before a joining word may not be written yet: "Oli ei
    // kukaan toimistossa kun min\xE4 saavuin" ends its clause at "kun".)
    std::vector<std::string> words;
    for (std::size_t w = at + verb_size; w < end;) {
      std::size_t blank = s.find(' ', w);
      if (blank == std::string::npos || blank > end) blank = end;
      if (blank > w) {
        const std::string word = s.substr(w, blank - w);
        bool join = false;
        for (std::string_view j : kClauseJoins) join = join || word == j;
        if (join && !words.empty()) {
          end = w - 1;
          break;
        }
        words.push_back(word);
      }
      w = blank + 1;
    }
    if (words.size() > 4) return;
    const std::string negation = past ? "ei ollut" : "ei ole";
    // (With no word before the tab, the verb alone: "There is no\tmilk"
    // gives "Ei ole\tmaitoa", the words gave "On ei".)
    if (words.empty()) {
      if (!at_tab) return;
      std::string verb = negation;
      if (at == 0) verb[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(verb[0])));
      s.replace(at, verb_size - 1, verb);
      r = Text(s);
      return;
    }
    std::string clause;
    if (words.size() > 1 && PlaceOrTimeWord(words.back())) {
      clause = words.back() + " " + negation;
      for (std::size_t k = 0; k + 1 < words.size(); ++k) clause += " " + words[k];
    } else {
      for (const std::string& w : words) clause += w + " ";
      clause += negation;
    }
    if (nobody) {
      const std::size_t found = clause.find("kukaan");
      if (found != std::string::npos && (found == 0 || clause[found - 1] == ' ')) clause.replace(found, 6, "ket\xE4\xE4n");
    }
    if (at == 0) clause[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(clause[0])));
    s.replace(at, end - at, clause);
    r = Text(s);
    // (A second clause may have none too: "Maitoa ei ole ja leip\xE4\xE4 ei ole.")
    at += clause.size() + 1;
  }
}

// Being at home is "kotona" and being late "my\xF6h\xE4ss\xE4", with a span of time
// too: "Will you be home tonight?" gives "Oletko kotona t\xE4n\xE4 iltana?", "Is
// your mother home?" "Onko \xE4itisi kotona?", "The plane was two hours late."
// "Lentokone oli kaksi tuntia my\xF6h\xE4ss\xE4." (the words gave "koti" and the
// adverb "my\xF6h\xE4\xE4n", which stays after other verbs: "Tulin kotiin
// my\xF6h\xE4\xE4n."). A form of "olla" stands one to three words before.
constexpr std::string_view kOllaForms =
    " on ole olla olen olet olemme olette ovat oli olin olit olimme olitte olivat olisi olisin olisit "
    "onko olenko oletko olemmeko oletteko ovatko oliko olinko olitko olimmeko olitteko olivatko olisiko olisitko "
    // (the English "was" and "were" a later step writes as "oli", "olivat")
    "was were ";
constexpr std::string_view kSpanUnits =
    " tuntia minuuttia p\xE4iv\xE4\xE4 viikkoa tunnin minuutin p\xE4iv\xE4n viikon hetken ";

bool InWordList(std::string_view list, const std::string& word) {
  return !word.empty() && list.find(" " + word + " ") != std::string_view::npos;
}

void HomeAndLateAfterBe(Text& r) {
  if (r.bad() || (!ResultMayHold(" koti") && !ResultMayHold(" my\xF6h\xE4"))) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  // ("home" after a form of "be" said of a person, not a home one has, "I
  // have a home.", nor what a thing is, "The house is home.")
  bool home = false;
  {
    std::string low = " " + typed;
    for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    static constexpr std::string_view kPeople =
        " i i'm you you're he he's she she's we we're they they're anybody anyone somebody someone nobody everybody"
        " everyone mother father mum mom dad sister brother wife husband son daughter children kids parents family ";
    for (std::size_t at = low.find(" home"); at != std::string::npos && !home; at = low.find(" home", at + 1)) {
      const std::size_t from = at > 32 ? at - 32 : 0;
      const std::string before = low.substr(from, at - from) + " ";
      bool be = false;
      for (std::string_view form : WORDS(" be ", " is ", " are ", " am ", " was ", " were ", "'s ", "'re ", "'m "))
        be = be || before.find(form) != std::string::npos;
      // (the three words before "home": the person among them)
      std::size_t begin = at;
      for (int k = 0; k < 3 && begin > 0; ++k) begin = low.rfind(' ', begin - 1) == std::string::npos ? 0 : low.rfind(' ', begin - 1);
      bool person = false;
      for (std::size_t w = begin; w < at;) {
        const std::size_t end = std::min(low.find(' ', w + 1), at);
        person = person || InWordList(kPeople, low.substr(w + 1, end - w - 1));
        w = end;
      }
      home = be && person;
    }
  }
  const bool late = typed.find(" late") != std::string::npos;
  if (!home && !late) return;
  std::string s = r.str();
  // The words before `at`, lowered, nearest first (up to four).
  auto words_before = [&s](std::size_t at) {
    std::vector<std::string> words;
    std::size_t end = at;
    while (words.size() < 4 && end > 0) {
      std::size_t begin = s.rfind(' ', end - 1);
      begin = begin == std::string::npos ? 0 : begin + 1;
      std::string w = s.substr(begin, end - begin);
      if (w.empty() || w.back() == ',') break;
      for (char& c : w) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      words.push_back(w);
      if (begin == 0) break;
      end = begin - 1;
    }
    return words;
  };
  auto ends_word = [&s](std::size_t end) {
    return end == s.size() || s[end] == ' ' || s[end] == '?' || s[end] == '.' || s[end] == ',' || s[end] == '!';
  };
  bool changed = false;
  if (home) {
    for (std::size_t at = s.find(" koti"); at != std::string::npos; at = s.find(" koti", at + 1)) {
      if (!ends_word(at + 5)) continue;
      const std::vector<std::string> before = words_before(at);
      bool be = false;
      for (std::size_t k = 0; k < before.size() && k < 3; ++k) be = be || InWordList(kOllaForms, before[k]);
      if (!be) continue;
      s.replace(at, 5, " kotona");
      changed = true;
    }
  }
  if (late) {
    // (The adverb, or the adjective the rules inflected after the span:
    // "The train was half an hour late." gave "oli puoli tuntia
    // my\xF6h\xE4inent\xE4", "I was an hour late." "Olin tunti my\xF6h\xE4ist\xE4".)
    const std::string stem = " my\xF6h\xE4";
    for (std::size_t at = s.find(stem); at != std::string::npos; at = s.find(stem, at + 1)) {
      std::size_t end = at + 1;
      while (end < s.size() && !ends_word(end)) ++end;
      if (!InWordList(" my\xF6h\xE4\xE4n my\xF6h\xE4ist\xE4 my\xF6h\xE4inent\xE4 ", s.substr(at + 1, end - at - 1))) continue;
      const std::vector<std::string> before = words_before(at);
      // ("oli kaksi tuntia my\xF6h\xE4\xE4n", "oli tunnin my\xF6h\xE4\xE4n")
      const bool one_hour = !before.empty() && before[0] == "tunti";
      const bool span =
          (before.size() >= 2 && (InWordList(kSpanUnits, before[0]) || one_hour) && InWordList(kOllaForms, before[1])) ||
          (before.size() >= 3 && InWordList(kSpanUnits, before[0]) && InWordList(kOllaForms, before[2]));
      if (!span) continue;
      s.replace(at, end - at, " my\xF6h\xE4ss\xE4");
      // ("an hour" is the genitive of the span: "tunnin my\xF6h\xE4ss\xE4")
      if (one_hour) s.replace(at - 5, 5, "tunnin");
      changed = true;
    }
  }
  if (changed) r = Text(s);
}

// A second verb that "ja" or "tai" joins to its clause takes the form of the
// clause's own verb: "You can take the bus or walk to the museum." gives
// "Voit ottaa bussin tai k\xE4vell\xE4 museoon." (the infinitive after a modal or
// a verb of wanting), "I will go home and rest." "Menen kotiin ja lep\xE4\xE4n."
// (the person), "Come in and close the door." "Tule sis\xE4\xE4n ja sulje ovi."
// (the order); the rules gave the third person ("tai k\xE4velee", "ja sulkee").
// Only where the English verb after "and" or "or" has no ending of its own
// ("and works" is the third person), a common verb's third person follows
// the Finnish "ja" or "tai", and no negation stands in the clause before.
// (The forms of "olla", "tehd\xE4" and "n\xE4hd\xE4" the builder does not make:
// the third person, then the persons "i", "you", "we", "you", in the present
// and in the past.)
struct PersonForms {
  std::string_view verb;
  std::string_view third[2];
  std::string_view persons[2][4];
  std::string_view stem;
  std::string_view plural;
};
constexpr PersonForms kOwnPersonForms[] = {
    {"olla", {"on", "oli"}, {{"olen", "olet", "olemme", "olette"}, {"olin", "olit", "olimme", "olitte"}}, "ole", "ovat"},
    {"tehd\xE4", {"tekee", "teki"}, {{"teen", "teet", "teemme", "teette"}, {"tein", "teit", "teimme", "teitte"}}, "tee",
     "tekev\xE4t"},
    {"n\344hd\344", {"n\344kee", "n\344ki"}, {{"n\344en", "n\344et", "n\344emme", "n\344ette"}, {"n\344in", "n\344it", "n\344imme", "n\344itte"}},
     "n\344e", "n\344kev\344t"},
};

// The present third person plural of a common verb: "tulee" "tulevat",
// "tapaa" (of "tavata") "tapaavat", "saa" "saavat".
std::string PresentPluralOf(const std::string& verb) {
  for (const PersonForms& own : kOwnPersonForms)
    if (verb == own.verb) return std::string(own.plural);
  std::string third;
  for (const auto& [form, reading] : verb_forms::FormsOf(verb))
    if (reading.kind == verb_forms::Kind::kPresentThird) third = form;
  const std::size_t n = verb.size();
  if (third.size() < 2 || n < 4) return "";
  const std::string ending = verb.back() == 'a' ? "vat" : "v\xE4t";
  // ("tavata", "haluta", "lev\xE4t\xE4": the long vowel stays)
  const bool contracted = verb[n - 2] == 't' && std::string_view("ao\xE4uy\xF6").find(verb[n - 3]) != std::string_view::npos;
  if (!contracted && third.size() > 3 && third.back() == third[third.size() - 2]) third.pop_back();
  return third + ending;
}

// The form of `verb` of the kind, at the place `at` among that kind's forms
// (the persons in the order "i", "you", "we", "you"), or "".
std::string FormOfKind(const std::string& verb, verb_forms::Kind kind, int at) {
  for (const PersonForms& own : kOwnPersonForms) {
    if (verb != own.verb) continue;
    if (kind == verb_forms::Kind::kPresentPerson) return std::string(own.persons[0][at]);
    if (kind == verb_forms::Kind::kPastPerson) return std::string(own.persons[1][at]);
    return "";
  }
  int seen = 0;
  for (const auto& [form, reading] : verb_forms::FormsOf(verb)) {
    if (reading.kind != kind) continue;
    if (seen++ == at) return form;
  }
  return "";
}

// The main clause's verb after a relative clause takes the number of the
// subject the clause is about: "The boys who broke the window ran away."
// gives "Pojat, jotka rikkoivat ikkunan, juoksivat pakoon." (the verb after
// the clause's comma was read without its subject: "juoksi"). Only a
// subject of at most three words that opens the sentence, "jotka" after
// it, and a form of a common verb in the third person singular right after
// the clause's closing comma.
void MainVerbAfterPluralRelative(Text& r) {
  if (r.bad() || !ResultMayHold(", jotka ")) return;
  std::string s = r.str();
  const std::size_t open = s.find(", jotka ");
  if (open == std::string::npos || std::count(s.begin(), s.begin() + open, ' ') > 2) return;
  const std::size_t close = s.find(", ", open + 8);
  if (close == std::string::npos) return;
  const std::size_t at = close + 2;
  const std::size_t end = s.find_first_of(" ,.?!", at);
  if (end == std::string::npos) return;
  const std::string verb = s.substr(at, end - at);
  const verb_forms::Reading* reading = verb_forms::Find(verb);
  if (reading == nullptr) return;
  std::string plural;
  if (reading->kind == verb_forms::Kind::kPastThird) plural = FormOfKind(reading->headword, verb_forms::Kind::kPastPlural, 0);
  if (reading->kind == verb_forms::Kind::kPresentThird)
    plural = FormOfKind(reading->headword, verb_forms::Kind::kPresentPlural, 0);
  if (plural.empty() || plural == verb) return;
  r = Text(s.substr(0, at) + plural + s.substr(end));
}


// A subject of another and "I" is "we": "My brother and I played
// football." gives "Veljeni ja min\xE4 pelasimme jalkapalloa.", "Tom and I
// are friends." "Tom ja min\xE4 olemme yst\xE4vi\xE4.", "My wife and I don't eat
// meat." "Vaimoni ja min\xE4 emme sy\xF6 lihaa." (the verb followed "I":
// "pelasin", and "min\xE4" went as after a joining "ja"). Only where "and I"
// stands among the sentence's first words with no comma before it, and a
// verb follows "min\xE4".
void WeForAnotherAndI(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  const std::size_t and_i = typed.find(" and I ");
  if (and_i == std::string::npos || and_i > 40 || typed.find(',') < and_i) return;
  std::string s = r.str();
  const std::size_t at = s.find(" ja min\xE4 ");
  if (at == std::string::npos || at > 40 || s.find(',') < at) return;
  // (No verb before: "I came home and I slept." keeps its "I".)
  std::size_t words = 0;
  for (std::size_t w = 0; w < at; w = s.find(' ', w) == std::string::npos || s.find(' ', w) >= at ? at : s.find(' ', w) + 1) {
    std::size_t e = s.find(' ', w);
    if (e == std::string::npos || e > at) e = at;
    if (++words > 4 || verb_forms::IsFinite(LowerWord(s.substr(w, e - w)))) return;
  }
  const std::size_t verb_at = at + 9;
  std::size_t verb_end = s.find_first_of(" ,.?!", verb_at);
  if (verb_end == std::string::npos) verb_end = s.size();
  const std::string verb = s.substr(verb_at, verb_end - verb_at);
  std::string we;
  for (std::string_view no : WORDS("en", "ei", "eiv\xE4t"))
    if (verb == no) we = "emme";
  for (std::string_view is : WORDS("olen", "on", "ovat", "are"))
    if (verb == is) we = "olemme";
  for (std::string_view was : WORDS("olin", "oli", "olivat", "were", "was"))
    if (verb == was) we = "olimme";
  if (we.empty()) {
    const verb_forms::Reading* reading = verb_forms::Find(verb);
    if (reading == nullptr) return;
    using verb_forms::Kind;
    Kind kind;
    switch (reading->kind) {
      case Kind::kPresentPerson: case Kind::kPresentThird: case Kind::kPresentPlural:
        kind = Kind::kPresentPerson;
        break;
      case Kind::kPastPerson: case Kind::kPastThird: case Kind::kPastPlural:
        kind = Kind::kPastPerson;
        break;
      case Kind::kConditionalPerson: case Kind::kConditionalThird:
        kind = Kind::kConditionalPerson;
        break;
      default:
        return;
    }
    we = FormOfKind(reading->headword, kind, 2);
  }
  if (we.empty() || we == verb) return;
  s.replace(verb_at, verb.size(), we);
  r = Text(s);
}

// The police, plural in English, is one in Finnish: "The police are looking
// for the thief." gives "Poliisi etsii varasta." (was "Poliisi etsiv\xE4t"), "The
// police were here." "Poliisi oli t\xE4\xE4ll\xE4.". Only the verb right after
// "Poliisi" opening the sentence.
void PoliceAsOne(Text& r) {
  if (r.bad() || !BeginsWith(r, "Poliisi ").is_true()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.compare(0, 11, "The police ") != 0 && typed.compare(0, 7, "Police ") != 0) return;
  std::string s = r.str();
  const std::size_t at = 8;
  std::size_t end = s.find_first_of(" ,.!?", at);
  if (end == std::string::npos) end = s.size();
  const std::string verb = s.substr(at, end - at);
  std::string one;
  if (verb == "ovat") one = "on";
  else if (verb == "olivat") one = "oli";
  // (A form of the present and the past at once, "etsiv\xE4t", follows the
  // English: "are looking" is the present.)
  else if (const verb_forms::Reading* past = verb_forms::Find(verb);
           past != nullptr && past->kind == verb_forms::Kind::kPastPlural &&
           !(verb_forms::VerbOfPresentPlural(verb) != nullptr && core::FindIn(typed, " were ") == std::string::npos &&
             core::FindIn(typed, "ed ") == std::string::npos)) {
    for (const auto& [form, other] : verb_forms::FormsOf(past->headword))
      if (other.kind == verb_forms::Kind::kPastThird && one.empty()) one = form;
  } else if (const std::string* present = verb_forms::VerbOfPresentPlural(verb); present != nullptr) {
    for (const auto& [form, other] : verb_forms::FormsOf(*present))
      if (other.kind == verb_forms::Kind::kPresentThird && one.empty()) one = form;
  }
  if (one.empty()) return;
  s.replace(at, verb.size(), one);
  r = Text(s);
}

// Whether one of the verbs (framed in blanks) stands before a word in -ing
// in the sentence, written in small letters with a blank before it:
// " he doesn't like driving" for " like ".
bool VerbBeforeIng(const std::string& low, const core::WordList& verbs) {
  for (std::string_view verb : verbs) {
    const std::size_t at = core::FindIn(low, std::string(verb));
    if (at == std::string::npos) continue;
    const std::size_t next = at + verb.size();
    std::size_t end = next;
    while (end < low.size() && cp1252::IsSmallLetter(low[end])) ++end;
    if (end - next > 4 && low.compare(end - 3, 3, "ing") == 0) return true;
  }
  return false;
}

// The text's words as the blanks part them, an empty word for each blank
// typed twice and at either end.
std::vector<std::string> WordsAtBlanks(const std::string& s) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at <= s.size();) {
    std::size_t end = s.find(' ', at);
    if (end == std::string::npos) end = s.size();
    words.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// The verb of the doing after the word at k, which the rules wrote as a
// relative clause ("joka leikkii") or bare: the verb with its closing marks
// in `tail`; `relative` tells which.
std::string VerbOfTheDoing(const std::vector<std::string>& words, std::size_t k, bool& relative, std::string& tail) {
  relative = k + 2 < words.size() && (words[k + 1] == "joka" || words[k + 1] == "jotka");
  std::string verb = words[k + (relative ? 2 : 1)];
  while (!verb.empty() && (verb.back() == '.' || verb.back() == ',' || verb.back() == '!' || verb.back() == '?')) {
    tail.insert(tail.begin(), verb.back());
    verb.pop_back();
  }
  return verb;
}

// What one likes doing is liked of, the verb's noun in -minen in the
// elative, also under a negation: "He doesn't like driving in the dark."
// gives "H\xE4n ei pid\xE4 ajamisesta pime\xE4ss\xE4.", "I don't like flying." "En
// pid\xE4 lent\xE4misest\xE4." (the rules read the -ing form as a relative clause
// or a participle: "ei pid\xE4 joka ajaa", "En pid\xE4 lent\xE4v\xE4").
void LikedDoing(Text& r) {
  if (r.bad() || !(ResultMayHold("pid\xE4") || ResultMayHold("pit\xE4"))) return;
  std::string low = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (!VerbBeforeIng(low, WORDS(" like ", " likes ", " liked "))) return;
  std::string s = r.str();
  std::vector<std::string> words = WordsAtBlanks(s);
  static constexpr std::string_view kLikeForms =
      " pid\xE4 pid\xE4n pid\xE4t pit\xE4\xE4 pid\xE4mme pid\xE4tte pit\xE4v\xE4t pit\xE4nyt pit\xE4neet ";
  for (std::size_t k = 0; k + 1 < words.size(); ++k) {
    if (!InWordList(kLikeForms, LowerWord(words[k]))) continue;
    std::string tail;
    bool relative = false;
    std::string verb = VerbOfTheDoing(words, k, relative, tail);
    std::string stem;
    if (relative) {
      const verb_forms::Reading* reading = verb_forms::Find(verb);
      if (reading == nullptr || reading->kind != verb_forms::Kind::kPresentThird) return;
      // (The noun's stem is the strong one of the third person: "ajaa"
      // "aja-", "l\xE4htee" "l\xE4hte-", its long vowel the person's ending
      // except in a verb in -ata, -ota, -uta: "pelaa" "pelaa-".)
      std::string third = verb;
      const std::size_t n = third.size();
      const std::string& h = reading->headword;
      const bool keeps_vowel = h.size() > 3 && (h.back() == 'a' || h.back() == '\xE4') && h[h.size() - 2] == 't' &&
                               std::string_view("aouy\xE4\xF6").find(h[h.size() - 3]) != std::string_view::npos;
      if (n > 3 && !keeps_vowel && third[n - 1] == third[n - 2] &&
          std::string_view("aeiouy\xE4\xF6").find(third[n - 1]) != std::string_view::npos)
        third.pop_back();
      stem = third;
    } else if (verb.size() > 4 && (verb.ends_with("va") || verb.ends_with("v\xE4"))) {
      // A present participle: "lent\xE4v\xE4" "lent\xE4-".
      stem = verb.substr(0, verb.size() - 2);
      if (verb_forms::VerbOfPresentStem(stem) == nullptr && verb_forms::Find(stem + stem.back()) == nullptr) return;
    } else {
      continue;
    }
    if (stem.empty()) return;
    const bool back = stem.find_first_of("aou") != std::string::npos;
    if (relative) words.erase(words.begin() + static_cast<long>(k) + 1);
    words[k + 1] = stem + (back ? "misesta" : "misest\xE4") + tail;
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    r = Text(out);
    return;
  }
}

// A game, a match or a race is lost as "h\xE4vit\xE4", not "kadottaa" (a thing
// one no longer has): "Our team lost the game." gives "Joukkueemme h\xE4visi
// pelin.", "We lost the match." "H\xE4visimme ottelun." The verb keeps its
// tense and person.
void GameLost(Text& r) {
  if (r.bad() || !(ResultMayHold("kadot") || ResultMayHold("Kadot"))) return;
  std::string low = " " + SourceSentences(SentenceIndex).get().str() + " ";
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  for (char& c : low)
    if (c == '.' || c == ',' || c == '!' || c == '?') c = ' ';
  bool game = false;
  for (std::string_view verb : WORDS(" lose ", " loses ", " lost ", " losing ")) {
    const std::size_t at = core::FindIn(low, std::string(verb));
    if (at == std::string::npos) continue;
    std::size_t next = at + verb.size();
    for (int k = 0; k < 3 && !game; ++k) {
      const std::size_t end = low.find(' ', next);
      if (end == std::string::npos) break;
      const std::string word = low.substr(next, end - next);
      game = InWordList(" game games match matches final race election battle war competition ", word);
      if (!InWordList(" the a an our their his her my your every this that last first second ", word)) break;
      next = end + 1;
    }
  }
  if (!game) return;
  std::string s = r.str();
  std::size_t at = 0;
  while (at < s.size()) {
    std::size_t end = s.find_first_of(" ,.!?", at);
    if (end == std::string::npos) end = s.size();
    const std::string word = s.substr(at, end - at);
    const bool capital = !word.empty() && word[0] == 'K';
    const std::string lower = capital ? "k" + word.substr(1) : word;
    if (lower.starts_with("kadot")) {
      const verb_forms::Reading* reading = verb_forms::Find(lower);
      std::string lost;
      if (reading != nullptr && reading->headword == "kadottaa") {
        int place = 0;
        for (const auto& [form, other] : verb_forms::FormsOf("kadottaa")) {
          if (other.kind != reading->kind) continue;
          if (form == lower) break;
          ++place;
        }
        lost = FormOfKind("h\xE4vit\xE4", reading->kind, place);
      } else if (lower == "kadottanut" || lower == "kadottaneet") {
        lost = lower == "kadottanut" ? "h\xE4vinnyt" : "h\xE4vinneet";
      }
      if (!lost.empty()) {
        if (capital) lost[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(lost[0])));
        s.replace(at, word.size(), lost);
        r = Text(s);
        return;
      }
    }
    at = end + 1;
  }
}

// "never" after a noun subject is the negation verb in the subject's
// person and the verb's connegative: "The children never listen." gives
// "Lapset eiv\xE4t koskaan kuuntele.", "My father never drinks coffee." "Is\xE4ni
// ei koskaan juo kahvia." (the rules wrote the third person after "ei
// koskaan": "Lapset ei koskaan kuuntelee"). The English verb tells the
// number: "listens" one, "listen" many. Only the present.
void NeverAfterANounSubject(Text& r) {
  if (r.bad() || !ResultMayHold("ei koskaan ")) return;
  std::string low = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  const std::size_t never = core::FindIn(low, std::string(" never "));
  if (never == std::string::npos) return;
  std::size_t end = never + 7;
  while (end < low.size() && cp1252::IsSmallLetter(low[end])) ++end;
  const std::string english = low.substr(never + 7, end - never - 7);
  if (english.size() < 2) return;
  const bool one = english.back() == 's' && !english.ends_with("ss");
  std::string s = r.str();
  const std::size_t at = core::FindIn(s, std::string("ei koskaan "));
  if (at == std::string::npos || (at > 0 && s[at - 1] != ' ')) return;
  const std::size_t verb_at = at + 11;
  std::size_t verb_end = s.find_first_of(" ,.!?", verb_at);
  if (verb_end == std::string::npos) verb_end = s.size();
  const std::string verb = s.substr(verb_at, verb_end - verb_at);
  const verb_forms::Reading* reading = verb_forms::Find(verb);
  if (reading == nullptr || (reading->kind != verb_forms::Kind::kPresentThird &&
                             reading->kind != verb_forms::Kind::kPresentPlural))
    return;
  std::string connegative;
  for (const auto& [form, other] : verb_forms::FormsOf(reading->headword)) {
    if (other.kind == verb_forms::Kind::kPresentPerson && connegative.empty() && form.size() > 2 && form.back() == 'n' &&
        other.subject != nullptr && std::string_view(other.subject).compare("i") == 0)
      connegative = form.substr(0, form.size() - 1);
  }
  if (connegative.empty()) return;
  s.replace(verb_at, verb.size(), connegative);
  if (!one) s.replace(at, 2, "eiv\xE4t");
  r = Text(s);
}

// What one stops doing is the doing, the verb's noun in -minen as the
// object of "lopettaa": "The children stopped playing." gives "Lapset
// lopettivat leikkimisen.", "Stop talking." "Lopeta puhuminen.", "He didn't
// stop working." "H\xE4n ei lopettanut tekemist\xE4" (the rules read the -ing
// form as a relative clause: "lopettivat joka leikkii"). The noun is made
// from the verb's third person: "leikkii" "leikkiminen", "itkee"
// "itkeminen", "tupakoi" "tupakoiminen".
void StoppedDoing(Text& r) {
  if (r.bad() || !(ResultMayHold("lopet") || ResultMayHold("Lopet"))) return;
  std::string low = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (!VerbBeforeIng(low, WORDS(" stop ", " stops ", " stopped ", " stopping ", " quit ", " quits ", " finish ",
                                " finished ", " finishes ")))
    return;
  std::string s = r.str();
  std::vector<std::string> words = WordsAtBlanks(s);
  for (std::size_t k = 0; k + 1 < words.size(); ++k) {
    const std::string stop = LowerWord(words[k]);
    if (!stop.starts_with("lopet")) continue;
    std::string tail;
    bool relative = false;
    std::string verb = VerbOfTheDoing(words, k, relative, tail);
    const bool order = stop == "lopeta" || stop == "lopettakaa";
    const bool negated = k > 0 && InWordList(" en et ei emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 ", LowerWord(words[k - 1]));
    // (The rules' own noun of the doing, in the partitive, is the whole
    // doing in a clause that says it stopped: "Vauva lopetti itkemisen",
    // "Is\xE4ni lopetti tupakoinnin", were "itkemist\xE4", "tupakointia".)
    if (!relative && !order && !negated) {
      std::string whole;
      if (verb.size() > 6 && (verb.ends_with("mista") || verb.ends_with("mist\xE4")))
        whole = verb.substr(0, verb.size() - 5) + "misen";
      else if (verb.size() > 6 && (verb.ends_with("intia") || verb.ends_with("inti\xE4")))
        whole = verb.substr(0, verb.size() - 4) + "nnin";
      // ("Lopetimme puhumassa" of the rules: the doing, "puhumisen".)
      else if (verb.size() > 6 && (verb.ends_with("massa") || verb.ends_with("m\xE4ss\xE4")))
        whole = verb.substr(0, verb.size() - 4) + "isen";
      if (!whole.empty()) {
        words[k + 1] = whole + tail;
        std::string out;
        for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
        r = Text(out);
        return;
      }
    }
    std::string headword;
    std::string third;
    if (relative) {
      const verb_forms::Reading* reading = verb_forms::Find(verb);
      if (reading == nullptr || reading->kind != verb_forms::Kind::kPresentThird) return;
      headword = reading->headword;
      third = verb;
    } else if (order && verb_forms::IsCommonVerb(verb)) {
      // ("Lopeta huutaa" of the rules: the infinitive after the order.)
      headword = verb;
      for (const auto& [form, reading] : verb_forms::FormsOf(verb))
        if (reading.kind == verb_forms::Kind::kPresentThird && third.empty()) third = form;
    }
    if (headword.empty() || third.size() < 2) return;
    // The noun's stem is the third person's, whose long vowel is the
    // person's ending ("puhuu" "puhu-", "tulee" "tule-"), except in a verb
    // in -ata, -ota, -uta ("pelaa" "pelaa-", "haluaa" "halua-").
    std::string stem = third;
    const std::size_t n = stem.size();
    const std::size_t h = headword.size();
    const bool keeps_vowel = h > 3 && (headword[h - 1] == 'a' || headword[h - 1] == '\xE4') && headword[h - 2] == 't' &&
                             std::string_view("aouy\xE4\xF6").find(headword[h - 3]) != std::string_view::npos;
    if (n > 3 && !keeps_vowel && stem[n - 1] == stem[n - 2] &&
        std::string_view("aeiouy\xE4\xF6").find(stem[n - 1]) != std::string_view::npos)
      stem.pop_back();
    const bool back = stem.find_first_of("aou") != std::string::npos;
    std::string noun;
    if (order && !negated) noun = stem + "minen";
    else if (negated) noun = stem + (back ? "mista" : "mist\xE4");
    else noun = stem + "misen";
    if (relative) words.erase(words.begin() + static_cast<long>(k) + 1);
    words[k + 1] = noun + tail;
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    r = Text(out);
    return;
  }
}

// A thing too hot to drink is too hot to be drunk, the passive participle
// in the translative: "The coffee is too hot to drink." gives "Kahvi on
// liian kuumaa juotavaksi.", "The box was too heavy to carry." "Laatikko oli
// liian painava kannettavaksi.", "These shoes are too small to wear." "...
// pidett\xE4viksi" (the rules wrote "juomaan", "kantamaan", the first
// infinitive after "vaikea"). Only where the verb ends the sentence, so that
// the subject is what the verb is done to, and only a thing: a person too
// tired to eat is too tired "sy\xF6m\xE4\xE4n".
constexpr std::string_view kDoersTooTired =
    " i you he she we they it this that child children kid kids boy boys girl girls baby man men woman women"
    " people person dog dogs cat cats son daughter brother sister mother father mum dad friend friends wife"
    " husband grandmother grandfather grandma grandpa family team student students pupil pupils teacher"
    " player players driver everyone everybody nobody someone anna tom ";
// (Verbs done to a thing, which ends the sentence without its object: "too
// cold to swim" has none to be done to, "uimaan".)
constexpr std::string_view kVerbsDoneToAThing =
    " eat drink carry read lift move wear use open hold swallow cook buy understand believe touch fix repair"
    " sell watch solve answer remember wash hang ";
void ThingTooToBeDone(Text& r) {
  if (r.bad() || !ResultMayHold("liian ")) return;
  std::string low = SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  while (!low.empty() && (low.back() == '.' || low.back() == '!' || low.back() == ' ')) low.pop_back();
  bool plural = false;
  std::size_t be = std::string::npos;
  for (std::string_view form : WORDS(" is too ", " was too ", " are too ", " were too ")) {
    const std::size_t at = core::FindIn(low, std::string(form));
    if (at == std::string::npos) continue;
    be = at;
    plural = form == std::string_view(" are too ") || form == std::string_view(" were too ");
  }
  if (be == std::string::npos || low.find_first_of(",?;:") != std::string::npos) return;
  const std::size_t subject_start = low.rfind(' ', be - 1);
  const std::string subject = low.substr(subject_start == std::string::npos ? 0 : subject_start + 1,
                                         subject_start == std::string::npos ? be : be - subject_start - 1);
  if (InWordList(kDoersTooTired, subject)) return;
  const std::size_t too = low.find(" too ", be);
  const std::size_t to = low.find(" to ", too + 5);
  if (to == std::string::npos || low.find(' ', too + 5) != to) return;
  const std::string verb = low.substr(to + 4);
  if (!InWordList(kVerbsDoneToAThing, verb)) return;
  // The Finnish: "liian", the adjective, the verb the rules made.
  std::string s = r.str();
  const std::size_t liian = core::FindIn(s, std::string("liian "));
  if (liian == std::string::npos) return;
  const std::size_t adjective_end = s.find(' ', liian + 6);
  if (adjective_end == std::string::npos) return;
  std::size_t verb_end = s.find_first_of(" ,.!", adjective_end + 1);
  if (verb_end == std::string::npos) verb_end = s.size();
  if (verb_end < s.size() && s[verb_end] == ' ') return;
  const std::string finnish = s.substr(adjective_end + 1, verb_end - adjective_end - 1);
  const std::string* headword = nullptr;
  std::string own = finnish;
  if (finnish.size() > 5 && (finnish.ends_with("maan") || finnish.ends_with("m\xE4\xE4n"))) {
    const std::string stem = finnish.substr(0, finnish.size() - 4);
    headword = verb_forms::VerbOfPresentStem(stem);
    // (The strong stem of "kantamaan", "pit\xE4m\xE4\xE4n": the verb "kantaa",
    // "pit\xE4\xE4".)
    own = stem + stem.back();
    if (headword == nullptr && verb_forms::IsCommonVerb(own)) headword = &own;
    if (headword == nullptr) {
      for (const auto& [form, reading] : verb_forms::FormsOf(own)) {
        if (reading.kind == verb_forms::Kind::kPresentThird && form == own) headword = &own;
      }
    }
    own = headword == nullptr ? finnish : own;
  }
  if (headword == nullptr && verb_forms::IsCommonVerb(finnish)) headword = &own;
  if (headword == nullptr) return;
  std::string participle;
  for (const auto& [form, reading] : verb_forms::FormsOf(*headword)) {
    if (reading.kind != verb_forms::Kind::kPassivePast || form.size() < 5 || !form.ends_with("iin")) continue;
    const std::string stem = form.substr(0, form.size() - 3);
    const bool back = stem.find_first_of("aou") != std::string::npos;
    participle = stem + (back ? "av" : "\xE4v") + (plural ? "iksi" : (back ? "aksi" : "\xE4ksi"));
    break;
  }
  if (participle.empty()) return;
  s.replace(adjective_end + 1, finnish.size(), participle);
  r = Text(s);
}

// "It is hard to learn Finnish." gives "On vaikea oppia suomea.", "It is
// dangerous to swim in the sea." "On vaarallista uida meress\xE4." (the
// rules wrote "Se on ... uimaan"): an "it" that stands for the infinitive
// after its adjective is no word in Finnish, and the verb is the first
// infinitive. Only "It is" or "It was", one or two words, then "to".
void ItIsHardToDo(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  std::size_t after = 0;
  if (typed.compare(0, 6, "It is ") == 0) after = 6;
  else if (typed.compare(0, 7, "It was ") == 0) after = 7;
  else if (typed.compare(0, 5, "It's ") == 0) after = 5;
  if (after == 0) return;
  const std::size_t to = typed.find(" to ", after);
  if (to == std::string::npos) return;
  const std::string between = typed.substr(after, to - after);
  const std::size_t blanks = static_cast<std::size_t>(std::count(between.begin(), between.end(), ' '));
  if (between.empty() || blanks > 1 || between.find_first_of(",.") != std::string::npos) return;
  // (A verb after "to": "It is important to me." keeps its "se".)
  std::size_t verb_end = typed.find_first_of(" ,.?!", to + 4);
  if (verb_end == std::string::npos) verb_end = typed.size();
  const std::string verb = typed.substr(to + 4, verb_end - to - 4);
  if (!lexicon::FormHasClass(verb, '3') || InWordList(" me you him her us them it the a an my your his our their this that ", verb))
    return;
  // (A verb that ends the sentence has the "it" as its object: "It is easy
  // to learn." "Se on helppo oppia."; not one that takes none.)
  if ((verb_end >= typed.size() || typed[verb_end] != ' ') &&
      !InWordList(" go leave sleep swim walk wait come stay start begin rest run ", verb))
    return;
  std::string s = r.str();
  std::size_t rest;
  if (s.compare(0, 6, "Se on ") == 0) rest = 3;
  else if (s.compare(0, 7, "Se oli ") == 0) rest = 3;
  // ("It is too cold to swim." came as "On liian kylm\xE4 uimaan".)
  else if (s.compare(0, 3, "On ") == 0 || s.compare(0, 4, "Oli ") == 0) rest = 0;
  else return;
  s = s.substr(rest);
  s[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(s[0])));
  // The verb within the next words: "uimaan" of "uida", "n\xE4kem\xE4\xE4n" of
  // "n\xE4hd\xE4", the verb the rules made the form of.
  std::size_t at = s.find(' ');
  for (int k = 0; k < 3 && at != std::string::npos; ++k) {
    const std::size_t begin = at + 1;
    std::size_t end = s.find_first_of(" ,.?!", begin);
    if (end == std::string::npos) end = s.size();
    const std::string_view word = std::string_view(s).substr(begin, end - begin);
    if (word.size() > 5 && (word.ends_with("maan") || word.ends_with("m\xE4\xE4n"))) {
      if (const std::string* verb = enfi::VerbOfIllativeInfinitive(word)) s.replace(begin, word.size(), *verb);
      break;
    }
    at = end < s.size() && s[end] == ' ' ? end : std::string::npos;
  }
  r = Text(s);
}

// The place of `form` among its verb's forms of its kind, or -1.
int PlaceOfForm(const std::string& form, const verb_forms::Reading& reading) {
  int seen = 0;
  for (const auto& [other, other_reading] : verb_forms::FormsOf(reading.headword)) {
    if (other_reading.kind != reading.kind) continue;
    if (other == form) return seen;
    ++seen;
  }
  return -1;
}

// What the word after the join becomes by the clause's words before it, or
// "" where it stays.
std::string SecondVerbForm(const std::vector<std::string>& clause, const verb_forms::Reading& second) {
  using verb_forms::Kind;
  const bool present = second.kind == Kind::kPresentThird;
  for (const std::string& word : clause) {
    for (std::string_view no : WORDS("en", "et", "ei", "emme", "ette", "eiv\xE4t", "\xE4l\xE4", "\xE4lk\xE4\xE4"))
      if (word == no) return "";
  }
  // An infinitive before: "Voit ottaa bussin tai k\xE4vell\xE4".
  if (present) {
    for (const std::string& word : clause)
      if (word.size() > 3 && verb_forms::IsCommonVerb(word)) return second.headword;
  }
  // The order: the clause opens with a verb's present stem.
  if (present && !clause.empty() && verb_forms::VerbOfPresentStem(clause.front()) != nullptr) {
    const std::string first_person = FormOfKind(second.headword, Kind::kPresentPerson, 0);
    return first_person.size() > 1 ? first_person.substr(0, first_person.size() - 1) : "";
  }
  // The person of the clause's first finite verb.
  const Kind person = present ? Kind::kPresentPerson : Kind::kPastPerson;
  for (const std::string& word : clause) {
    if (present && word.size() > 4 && word.ends_with("t") && verb_forms::VerbOfPresentPlural(word) != nullptr)
      return PresentPluralOf(second.headword);
    for (const PersonForms& own : kOwnPersonForms) {
      if (present && word == own.plural) return PresentPluralOf(second.headword);
      for (int tense = 0; tense < 2; ++tense) {
        if (word == own.third[tense]) return "";
        for (int k = 0; k < 4; ++k)
          if (word == own.persons[tense][k]) return FormOfKind(second.headword, person, k);
      }
    }
    const verb_forms::Reading* reading = verb_forms::Find(word);
    if (reading == nullptr) continue;
    if (reading->kind == Kind::kPresentPerson || reading->kind == Kind::kPastPerson) {
      const int at = PlaceOfForm(word, *reading);
      return at < 0 ? "" : FormOfKind(second.headword, person, at);
    }
    if (reading->kind == Kind::kPastPlural && !present) return FormOfKind(second.headword, Kind::kPastPlural, 0);
    return "";  // a third person or another form: the second verb's own is right
  }
  return "";
}

// A cold one has or had is "flunssa": "He didn't come because he had a
// cold." gives "..., koska h\xE4nell\xE4 oli flunssa.", "My son has a cold."
// "Pojallani on flunssa." (the adjective's "kylm\xE4" is being cold, "Minulla
// on kylm\xE4."). Only "a cold" that ends its phrase: "a cold drink" stays.
void ACold(Text& r) {
  if (r.bad() || !ResultMayHold(" kylm")) return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str() + " ";
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  bool had = false;
  for (std::string_view verb : WORDS(" have a cold", " has a cold", " had a cold", " got a cold")) {
    for (std::size_t at = typed.find(verb); at != std::string::npos && !had; at = typed.find(verb, at + 1)) {
      const std::size_t end = at + verb.size();
      if (end >= typed.size() || typed[end] != ' ') {
        had = end >= typed.size() || std::strchr(".,!?;", typed[end]) != nullptr;
        continue;
      }
      const std::size_t next_end = typed.find_first_of(" .,!?;", end + 1);
      const std::string next = typed.substr(end + 1, next_end == std::string::npos ? std::string::npos : next_end - end - 1);
      had = next.empty() || InWordList(" and but so because when last yesterday this today ", next);
    }
  }
  if (!had) return;
  RewriteResult(" on kylm\xE4", " on flunssa");
  RewriteResult(" oli kylm\xE4", " oli flunssa");
  RewriteResult(" ole kylm\xE4\xE4", " ole flunssaa");
  RewriteResult(" ollut kylm\xE4\xE4", " ollut flunssaa");
}

// A subject counted by a number is a partitive, whose copula is singular:
// "Five students are here." gives "Viisi opiskelijaa on t\xE4\xE4ll\xE4.", "...,
// because four guests were late" "..., koska nelj\xE4 vierasta oli
// my\xF6h\xE4ss\xE4" (were "ovat", "olivat"). The number opens the sentence or
// follows a comma or a word that opens a clause; an adjective may stand
// before the noun ("kaksi punaista autoa"). "Kaikki kolme" stays plural;
// "monta" is left to the rules ("Many people" is as often "Monet ihmiset").
void CountedSubjectsCopula(Text& r) {
  if (r.bad() || (!ResultMayHold(" ovat") && !ResultMayHold(" olivat") && !ResultMayHold(" were"))) return;
  static constexpr std::string_view kNumbers =
      " kaksi kolme nelj\xE4 viisi kuusi seitsem\xE4n kahdeksan yhdeks\xE4n kymmenen ";
  static constexpr std::string_view kOpeners = " kun koska ett\xE4 jos mutta ja joten kunnes vaikka ";
  std::string s = r.str();
  std::vector<std::pair<std::size_t, std::string>> words;  // start, lowered word
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t end = std::min(s.find_first_of(" ,.?!", at), s.size());
    if (end > at) words.emplace_back(at, LowerWord(s.substr(at, end - at)));
    at = end + 1;
  }
  bool changed = false;
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (!InWordList(kNumbers, words[k].second)) continue;
    const std::size_t at = words[k].first;
    const bool opens = at == 0 || (at >= 2 && s[at - 2] == ',') ||
                       (k > 0 && InWordList(kOpeners, words[k - 1].second) && words[k - 1].first + words[k - 1].second.size() + 1 == at);
    if (!opens || (k > 0 && words[k - 1].second == "kaikki")) continue;
    // One or two partitive words (an adjective and its noun), the copula
    // right after, all in one clause.
    // (So a plural elative with its owner's suffix: "Kaksi yst\xE4vist\xE4ni on
    // sairaana.")
    const auto counted = [](const std::string& w) {
      if (w.ends_with("a") || w.ends_with("\xE4")) return true;
      for (std::string_view e : WORDS("istani", "ist\xE4ni", "istamme", "ist\xE4mme", "istasi", "ist\xE4si", "istaan", "ist\xE4\xE4n"))
        if (w.ends_with(e)) return true;
      return false;
    };
    std::size_t c = k + 1;
    while (c < words.size() && c <= k + 2 && counted(words[c].second) && s[words[c].first + words[c].second.size()] == ' ')
      ++c;
    if (c == k + 1 || c >= words.size()) continue;
    const std::string& copula = words[c].second;
    // (The English "were" a later step writes as "olivat".)
    if (copula != "ovat" && copula != "olivat" && copula != "were") continue;
    // (A perfect's participle follows in the singular: "Monta ihmist\xE4 on
    // kysynyt".)
    if (c + 1 < words.size() && words[c + 1].first == words[c].first + copula.size() + 1 &&
        words[c + 1].second.ends_with("neet")) {
      const std::string& participle = words[c + 1].second;
      const bool back = BackHarmony(Text(participle));
      s.replace(words[c + 1].first + participle.size() - 4, 4, back ? "nut" : "nyt");
    }
    s.replace(words[c].first, copula.size(), copula == "ovat" ? "on" : "oli");
    changed = true;
    break;
  }
  if (changed) r = Text(s);
}

// Work done at a place is "ty\xF6skennell\xE4": "My sister works in a bank."
// gives "Siskoni ty\xF6skentelee pankissa.", "... and works in a hotel" "ja
// ty\xF6skentelee hotellissa" (the verb's first sense gave "tekee t\xF6it\xE4
// pankissa"). Work without a place keeps it: "Teen t\xF6it\xE4 kotona.", "He
// works every day." "H\xE4n tekee t\xF6it\xE4 joka p\xE4iv\xE4."
struct WorkForm {
  const char* doing;    // the form of "tehd\xE4" before "t\xF6it\xE4"
  const char* working;  // the same form of "ty\xF6skennell\xE4"
};
constexpr WorkForm kWorkForms[] = {
    {"teen", "ty\xF6skentelen"},        {"teet", "ty\xF6skentelet"},
    {"tekee", "ty\xF6skentelee"},       {"teemme", "ty\xF6skentelemme"},
    {"teette", "ty\xF6skentelette"},    {"tekev\xE4t", "ty\xF6skentelev\xE4t"},
    {"tein", "ty\xF6skentelin"},        {"teit", "ty\xF6skentelit"},
    {"teki", "ty\xF6skenteli"},         {"teimme", "ty\xF6skentelimme"},
    {"teitte", "ty\xF6skentelitte"},    {"tekiv\xE4t", "ty\xF6skenteliv\xE4t"},
    {"tee", "ty\xF6skentele"},          {"tehd\xE4", "ty\xF6skennell\xE4"},
    {"tehnyt", "ty\xF6skennellyt"},     {"tehneet", "ty\xF6skennelleet"},
    {"tekisin", "ty\xF6skentelisin"},   {"tekisi", "ty\xF6skentelisi"},
};

void WorkAtAPlace(Text& r) {
  if (r.bad() || !ResultMayHold(" t\xF6it\xE4 ")) return;
  std::string s = r.str();
  bool changed = false;
  for (std::size_t at = s.find(" t\xF6it\xE4 "); at != std::string::npos; at = s.find(" t\xF6it\xE4 ", at + 1)) {
    // The word after: a place where one is ("pankissa", "isossa sairaalassa",
    // "Helsingiss\xE4", "asemalla"); "kotona" and "t\xE4\xE4ll\xE4" are none that
    // need it ("H\xE4n tekee t\xF6it\xE4 t\xE4\xE4ll\xE4.").
    const std::size_t begin = at + 7;
    std::size_t end = begin;
    while (end < s.size() && s[end] != ' ' && s[end] != ',' && s[end] != '.' && s[end] != '?' && s[end] != '!') ++end;
    const std::string place = s.substr(begin, end - begin);
    bool at_place = false;
    for (std::string_view ending : WORDS("ssa", "ss\xE4", "lla", "ll\xE4")) at_place = at_place || place.ends_with(ending);
    if (!at_place || place.size() < 5 || InWordList(" t\xE4\xE4ll\xE4 siell\xE4 tuolla muualla jossakin ", place)) continue;
    // The form of "tehd\xE4" right before.
    const std::size_t word = at == 0 ? std::string::npos : s.rfind(' ', at - 1);
    const std::size_t from = word == std::string::npos ? 0 : word + 1;
    std::string doing = s.substr(from, at - from);
    const bool capital = !doing.empty() && doing[0] == 'T';
    if (capital) doing[0] = 't';
    for (const WorkForm& form : kWorkForms) {
      if (doing != form.doing) continue;
      std::string working = form.working;
      if (capital) working[0] = 'T';
      s.replace(from, at + 6 - from, working);
      at = from + working.size();
      changed = true;
      break;
    }
  }
  if (changed) r = Text(s);
}


// What one buys or finds at a place comes from there, the elative or the
// ablative: "I bought bread at the shop." gives "Ostin leip\xE4\xE4 kaupasta.", "She buys
// vegetables at the market." "H\xE4n ostaa vihanneksia torilta." (the
// preposition's case gave "kaupassa", "torilla"); an adjective before the
// place agrees ("isosta kaupasta"). A time after "in" or "at" stays: "I
// bought it in the morning." "Ostin sen aamulla."
void BoughtAtAPlace(Text& r) {
  if (r.bad() || (!ResultMayHold("ost") && !ResultMayHold("Ost") && !ResultMayHold("l\xF6y") && !ResultMayHold("L\xF6y")))
    return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str() + " ";
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  // The verb and how its Finnish opens: what one finds somewhere comes from
  // there too ("I found my keys in the car." "L\xF6ysin avaimeni autosta.").
  std::size_t verb = std::string::npos;
  std::string_view opens = "ost";
  for (std::string_view v : WORDS(" buy ", " buys ", " bought ", " buying ")) verb = std::min(verb, typed.find(v));
  if (verb == std::string::npos) {
    opens = "l\xF6y";
    for (std::string_view v : WORDS(" find ", " finds ", " found ", " finding ")) verb = std::min(verb, typed.find(v));
    // (one who finds oneself somewhere is there: "find yourself in a hole")
    for (std::string_view self : WORDS("myself", "yourself", "himself", "herself", "ourselves", "yourselves", "themselves")) {
      if (verb != std::string::npos && typed.find(self, verb) != std::string::npos) return;
    }
  }
  if (verb == std::string::npos) return;
  // The English place: "at" or "in", its determiner, one adjective at most,
  // and a noun that is no time.
  static constexpr std::string_view kDeterminers = " the a an my your his her our their this that ";
  static constexpr std::string_view kTimes =
      " morning evening afternoon night week month year summer winter spring autumn weekend time end beginning"
      " moment past sale january february march april may june july august september october november december ";
  bool place = false;
  std::size_t place_words = 1;  // the noun, or an adjective and its noun
  for (std::size_t at = typed.find(' ', verb + 1); at != std::string::npos && !place; at = typed.find(' ', at + 1)) {
    // (in the clause of the verb: "I bought a book and read it in the
    // library." leaves "kirjastossa")
    const std::string between = typed.substr(verb, at + 1 - verb);
    bool other_clause = between.find(',') != std::string::npos;
    for (std::string_view j : WORDS(" and ", " but ", " or ", " when ", " because ", " so ", " while ", " that ", " where "))
      other_clause = other_clause || between.find(j) != std::string::npos;
    if (other_clause) break;
    if (typed.compare(at, 4, " at ") != 0 && typed.compare(at, 4, " in ") != 0) continue;
    std::vector<std::string> words;
    for (std::size_t w = at + 4; w < typed.size() && words.size() < 3;) {
      std::size_t end = w;
      while (end < typed.size() && std::isalpha(static_cast<unsigned char>(typed[end]))) ++end;
      if (end == w) break;
      words.push_back(typed.substr(w, end - w));
      if (end >= typed.size() || typed[end] != ' ') break;
      w = end + 1;
    }
    if (words.empty()) break;
    const std::size_t determiner = InWordList(kDeterminers, words[0]) ? 1 : 0;
    std::size_t k = determiner;
    if (k >= words.size()) break;
    // (the noun: the word after the determiner, or the next one where that
    // is no noun of the dictionary, or an adjective too before a noun: "I
    // bought it in a small shop." gives "pienest\xE4 kaupasta", was "pienest\xE4
    // kaupassa")
    if (k + 1 < words.size() &&
        (!lexicon::FormHasClass(words[k], '1') ||
         (lexicon::FormHasClass(words[k], '5') && lexicon::FormHasClass(words[k + 1], '1'))))
      ++k;
    place = !InWordList(kTimes, words[k]) && lexicon::FormHasClass(words[k], '1');
    place_words = k + 1 - determiner;
    break;
  }
  // (what one finds there or here comes from there too: "He found a job
  // there." gives "H\xE4n l\xF6ysi ty\xF6n sielt\xE4.", was "siell\xE4")
  bool there = false;
  if (!place && opens.compare("l\xF6y") == 0) {
    const std::size_t end = typed.find_first_of(",.?!;", verb);
    const std::string clause = typed.substr(verb, end == std::string::npos ? std::string::npos : end - verb) + " ";
    there = clause.find(" there ") != std::string::npos || clause.find(" here ") != std::string::npos;
  }
  if (!place && !there) return;
  std::string s = r.str();
  // The first word after the form of "ostaa" that ends in the inessive or
  // the adessive, with the words before it in the same ending.
  std::size_t from = std::string::npos;
  for (std::size_t at = 0; at < s.size();) {
    if (s.compare(at, 3, opens) == 0 ||
        (at < s.size() && s[at] == static_cast<char>(cp1252::Upper(static_cast<unsigned char>(opens[0]))) &&
         s.compare(at + 1, 2, opens.substr(1)) == 0)) {
      from = at;
      break;
    }
    const std::size_t next = s.find(' ', at);
    if (next == std::string::npos) break;
    at = next + 1;
  }
  if (from == std::string::npos) return;
  if (there) {
    for (const auto& [at_place, from_place] : {std::pair<std::string_view, std::string_view>{" siell\xE4", " sielt\xE4"},
                                               {" t\xE4\xE4ll\xE4", " t\xE4\xE4lt\xE4"}}) {
      const std::size_t at = s.find(at_place, from);
      const std::size_t after = at == std::string::npos ? at : at + at_place.size();
      if (at == std::string::npos || (after < s.size() && std::isalpha(static_cast<unsigned char>(s[after])))) continue;
      s.replace(at, at_place.size(), from_place);
      r = Text(s);
      return;
    }
    return;
  }
  struct Swap {
    std::string_view there;
    std::string_view from_there;
  };
  static constexpr Swap kSwaps[] = {{"ssa", "sta"}, {"ss\xE4", "st\xE4"}, {"lla", "lta"}, {"ll\xE4", "lt\xE4"}};
  std::vector<std::pair<std::size_t, std::size_t>> words;  // begin, end of each word after the verb
  for (std::size_t at = s.find(' ', from); at != std::string::npos;) {
    const std::size_t begin = at + 1;
    std::size_t end = begin;
    while (end < s.size() && s[end] != ' ' && s[end] != ',' && s[end] != '.' && s[end] != '?' && s[end] != '!') ++end;
    if (end > begin) words.emplace_back(begin, end);
    if (end >= s.size() || s[end] != ' ' || InWordList(" ja mutta tai kun koska ", s.substr(begin, end - begin))) break;
    at = end;
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string word = s.substr(words[i].first, words[i].second - words[i].first);
    const Swap* swap = nullptr;
    for (const Swap& sw : kSwaps) {
      if (word.size() > 5 && word.ends_with(sw.there)) swap = &sw;
    }
    if (swap == nullptr) continue;
    if (InWordList(" t\xE4\xE4ll\xE4 siell\xE4 tuolla muualla jossakin kotona ", word)) return;
    // the place, and its adjective before it in the same ending (the
    // vowels of each word its own: "pieness\xE4 kaupassa" gives "pienest\xE4
    // kaupasta")
    if (place_words == 2 && i + 1 < words.size()) {
      const std::string next = s.substr(words[i + 1].first, words[i + 1].second - words[i + 1].first);
      for (const Swap& sw : kSwaps) {
        if (next.size() > 3 && next.ends_with(sw.there) && sw.there.substr(0, 2) == swap->there.substr(0, 2)) {
          s.replace(words[i + 1].second - 3, 3, sw.from_there);
          break;
        }
      }
    }
    s.replace(words[i].second - 3, 3, swap->from_there);
    r = Text(s);
    return;
  }
}


void SecondVerbOfItsClause(Text& r) {
  if (r.bad() || (!ResultMayHold(" ja ") && !ResultMayHold(" tai "))) return;
  // The English words after each "and" and "or", in order.
  std::string typed = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  std::vector<std::string> after_join;
  for (std::size_t at = typed.find(' '); at != std::string::npos; at = typed.find(' ', at + 1)) {
    const bool joins = typed.compare(at, 5, " and ") == 0 || typed.compare(at, 4, " or ") == 0;
    if (!joins) continue;
    const std::size_t begin = typed.find(' ', at + 1) + 1;
    std::size_t end = begin;
    while (end < typed.size() && typed[end] >= 'a' && typed[end] <= 'z') ++end;
    after_join.push_back(typed.substr(begin, end - begin));
  }
  if (after_join.empty()) return;
  std::string s = r.str();
  std::size_t join = 0;
  bool changed = false;
  for (std::size_t at = s.find(' '); at != std::string::npos && join < after_join.size(); at = s.find(' ', at + 1)) {
    const std::size_t length = s.compare(at, 4, " ja ") == 0 ? 4 : s.compare(at, 5, " tai ") == 0 ? 5 : 0;
    if (length == 0) continue;
    const std::string& english = after_join[join++];
    // (A past in -ed has no person of its own either: "We ate pizza and
    // watched a film." gives "S\xF6imme pizzaa ja katsoimme elokuvan", was "ja
    // katsoi"; only where the Finnish is a past, below.)
    const bool past_ed = english.size() > 3 && english.ends_with("ed");
    if (english.size() < 2 || english.back() == 's' || english.ends_with("ing") ||
        (!past_ed && !lexicon::FormHasClass(english, '3') && lexicon::EnglishBaseOfPast(english).empty()))
      continue;
    const std::size_t begin = at + length;
    std::size_t end = begin;
    while (end < s.size() && s[end] != ' ' && s[end] != ',' && s[end] != '.' && s[end] != '?' && s[end] != '!') ++end;
    const std::string second = s.substr(begin, end - begin);
    const verb_forms::Reading* reading = verb_forms::Find(second);
    verb_forms::Reading own_reading;
    for (const PersonForms& own : kOwnPersonForms) {
      for (int tense = 0; tense < 2; ++tense) {
        if (second != own.third[tense]) continue;
        own_reading = {std::string(own.verb), tense == 0 ? verb_forms::Kind::kPresentThird : verb_forms::Kind::kPastThird, ""};
        reading = &own_reading;
      }
      // (The present stem the rules leave after a subject further back:
      // "He asuvat Oulussa ja tee t\xF6it\xE4".)
      if (second == own.stem) {
        own_reading = {std::string(own.verb), verb_forms::Kind::kPresentThird, ""};
        reading = &own_reading;
      }
    }
    if (reading == nullptr) {
      if (const std::string* verb = verb_forms::VerbOfPresentStem(second)) {
        own_reading = {*verb, verb_forms::Kind::kPresentThird, ""};
        reading = &own_reading;
      }
    }
    if (reading == nullptr ||
        (reading->kind != verb_forms::Kind::kPresentThird && reading->kind != verb_forms::Kind::kPastThird))
      continue;
    if (past_ed && reading->kind != verb_forms::Kind::kPastThird) continue;
    // The clause before: back to a comma or the sentence's start.
    const std::size_t comma = s.rfind(", ", at);
    const std::size_t clause_begin = comma == std::string::npos ? 0 : comma + 2;
    std::vector<std::string> clause(1);
    for (std::size_t k = clause_begin; k < at; ++k) {
      if (s[k] == ' ') {
        if (!clause.back().empty()) clause.emplace_back();
      } else if (s[k] != ',' && s[k] != '.') {
        clause.back() += static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[k])));
      }
    }
    const std::string form = SecondVerbForm(clause, *reading);
    if (form.empty() || form == second) continue;
    s.replace(begin, end - begin, form);
    changed = true;
  }
  if (changed) r = Text(s);
}

// "where" after a noun opens a relative clause, "jossa": "This is the house
// where I live." gives "T\xE4m\xE4 on talo, jossa asun.", "the shops where ..."
// "kaupat, joissa" (the words gave the question word "miss\xE4"); where one gets
// a thing is where from, in a relative clause and in a question of knowing
// or asking: "the shop where I bought it" "kauppa, josta ostin sen", "He
// asked me where I had bought my coat." "..., mist\xE4 olin ostanut takkini.".
// A noun is the word after a determiner or after a determiner and one word.
void WhereInAClause(Text& r) {
  if (r.bad() || !ResultMayHold(" miss\xE4 ")) return;
  std::string low = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (low.find(" where ", 1) == std::string::npos) return;
  static constexpr std::string_view kDeterminers =
      " the a an my your his her our their this that these those every some no any ";
  std::string s = r.str();
  std::size_t result_at = 0;
  bool changed = false;
  for (std::size_t at = low.find(" where ", 1); at != std::string::npos; at = low.find(" where ", at + 1)) {
    // (the words before "where", nearest first)
    std::vector<std::string> before;
    for (std::size_t end = at; before.size() < 3 && end > 0;) {
      const std::size_t begin = low.rfind(' ', end - 1);
      if (begin == std::string::npos) break;
      before.push_back(low.substr(begin + 1, end - begin - 1));
      end = begin;
    }
    const auto is_determiner = [](const std::string& w) {
      return !w.empty() && kDeterminers.find(" " + w + " ") != std::string_view::npos;
    };
    const bool relative = before.size() >= 2 && !before[0].ends_with(",") &&
                          (is_determiner(before[1]) || (before.size() >= 3 && is_determiner(before[2])));
    // A verb of getting in the clause after "where", up to a comma.
    bool getting = false;
    const std::size_t clause_end = std::min(low.find(',', at + 7), low.size());
    const std::string clause = low.substr(at + 6, clause_end - at - 6);
    for (std::string_view v : kWhereFromVerbs) getting = getting || (" " + clause + " ").find(" " + std::string(v) + " ") != std::string::npos;
    // (The comma before the clause comes later.)
    const std::size_t found = s.find(" miss\xE4 ", result_at);
    if (found == std::string::npos) break;
    result_at = found + 1;
    if (!relative && !getting) continue;
    std::string word = getting ? (relative ? "josta" : "mist\xE4") : "jossa";
    const std::string& noun = relative ? before[0] : std::string();
    if (relative && noun.size() > 3 && noun.back() == 's' && !noun.ends_with("ss") && !noun.ends_with("us"))
      word = getting ? "joista" : "joissa";
    // (A relative clause takes its comma here: the comma of a question's
    // clause comes later.)
    const bool comma = found > 0 && s[found - 1] == ',';
    s.replace(found, 6, (relative && !comma ? ", " : " ") + word);
    result_at = found + 2;
    changed = true;
    // A relative clause of the sentence's subject ends before the main
    // clause's verb, the second finite verb after the relative word: "The
    // town where she lives is small." gives "Kaupunki, jossa h\xE4n asuu, on
    // pieni.". Only where the subject opens the sentence (three words at most).
    if (relative && std::count(s.begin(), s.begin() + static_cast<long>(found), ' ') <= 2) {
      std::size_t w = s.find(' ', found + 2 + word.size());
      int finite = 0;
      int words_passed = 0;
      while (w != std::string::npos && w + 1 < s.size()) {
        const std::size_t end = std::min(s.find_first_of(" ,.?!", w + 1), s.size());
        if (end < s.size() && s[end] == ',') break;
        std::string v = s.substr(w + 1, end - w - 1);
        for (char& c : v) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
        const verb_forms::Reading* reading = verb_forms::Find(v);
        bool is_finite = InWordList(" on ovat oli olivat ei eiv\xE4t ", v) ||
                         (reading != nullptr && reading->kind != verb_forms::Kind::kPassivePresent &&
                          reading->kind != verb_forms::Kind::kImperativePlural);
        for (const PersonForms& own : kOwnPersonForms) {
          for (int tense = 0; tense < 2; ++tense) {
            is_finite = is_finite || v == own.third[tense];
            for (std::string_view form : own.persons[tense]) is_finite = is_finite || v == form;
          }
        }
        // (a copula after the clause's own two words or more is the main
        // verb: "Hotelli, jossa me j\xE4imme, oli ...")
        const bool copula = InWordList(" on ovat oli olivat was were ", v) && words_passed >= 2;
        if ((is_finite && ++finite == 2) || copula) {
          s.insert(w, ",");
          break;
        }
        ++words_passed;
        w = end < s.size() && s[end] == ' ' ? end : std::string::npos;
      }
    }
  }
  if (changed) r = Text(s);
}

void DropPersonPronouns(Text& r) {
  if (r.bad()) return;
  std::string s = r.str();
  struct Person {
    const char* pronoun;
    const char* negation;
    const char* ending;
    const char* not_ending;
  };
  static constexpr Person kPersons[] = {
      {"min\xE4", "en", "n", nullptr}, {"sin\xE4", "et", "t", "tte"}, {"me", "emme", "mme", nullptr}, {"te", "ette", "tte", nullptr}};
  bool changed = false;
  std::size_t at = 0;
  while (at < s.size()) {
    const std::size_t end = s.find(' ', at);
    if (end == std::string::npos) break;
    // Only a word of two or four letters can be one of the pronouns (with a
    // comma after it only after a question's verb: "Muistatko sin\xE4, kun").
    const bool comma = end - at > 2 && s[end - 1] == ',';
    const std::size_t length = end - at - (comma ? 1 : 0);
    if (length != 2 && length != 4) {
      at = end + 1;
      continue;
    }
    const std::string word = s.substr(at, length);
    std::string lower = word;
    for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    const Person* person = nullptr;
    for (const Person& p : kPersons) {
      if (lower == p.pronoun) person = &p;
    }
    // The pronoun opens the sentence or stands after a blank: a word
    // before it ends in a mark or a letter, not in a quote of its own.
    // The pronoun opens the sentence or a clause: after a comma or a word
    // that joins clauses ("Kun tulin kotiin", "koska olen sairas").
    bool opens = at == 0;
    bool asked = false;
    if (!opens) {
      const std::size_t before_end = at - 1;
      const std::size_t before_at = s.rfind(' ', before_end - 1);
      std::string before = s.substr(before_at == std::string::npos ? 0 : before_at + 1,
                                    before_end - (before_at == std::string::npos ? 0 : before_at + 1));
      for (char& c : before) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      static constexpr std::string_view kJoins[] = {"kun",  "koska", "ett\xE4", "jos",   "mutta", "ja",   "joten",
                                                    "vaikka", "jotta", "kunnes", "tai", "sill\xE4"};
      opens = before.ends_with(",");
      for (std::string_view j : kJoins) opens = opens || before == j;
      // So after a word of time that opens the sentence: "Yesterday I
      // repaired the bike." gives "Eilen korjasin py\xF6r\xE4n." (was "Eilen
      // min\xE4 korjasin").
      if (!opens && before_at == std::string::npos) {
        for (std::string_view w : WORDS("eilen", "t\xE4n\xE4\xE4n", "huomenna", "nyt", "sitten", "aamulla", "illalla",
                                        "y\xF6ll\xE4", "usein", "yleens\xE4", "aina", "joskus", "pian", "my\xF6hemmin"))
          opens = opens || before == w;
      }
      // ("ennen kuin nukun"; "kuin" of a comparison keeps its pronoun:
      // "pidempi kuin min\xE4")
      // (either case: "Ennen kuin l\xE4hdet, ..." opens the sentence)
      opens = opens || (before == "kuin" && before_at != std::string::npos && before_at >= 5 &&
                        (s.compare(before_at - 5, 5, "ennen") == 0 || s.compare(before_at - 5, 5, "Ennen") == 0));
      // So a question word or a relative word opening a clause after a
      // comma: "Voitko kertoa, miten p\xE4\xE4sen asemalle?", "Kerro minulle,
      // milloin olet valmis.", "talo, jossa asun" (were "miten min\xE4
      // p\xE4\xE4sen", "milloin sin\xE4 olet").
      static constexpr std::string_view kClauseWords[] = {
          "miss\xE4", "mist\xE4", "minne", "mihin", "miten", "milloin", "kuinka", "miksi", "mit\xE4",
          "jossa", "josta", "johon", "jonka", "jota", "joita", "joissa", "joista", "joihin"};
      if (!opens && before_at != std::string::npos && before_at > 0 && s[before_at - 1] == ',') {
        for (std::string_view j : kClauseWords) opens = opens || before == j;
      }
      // A question's verb with -ko/-k\xF6 says its person as well, and the
      // pronoun after it goes: "Did you sleep well?" gives "Nukuitko hyvin?",
      // "Can I have a bag?" "Saanko kassin?" (were "Nukuitko sin\xE4 hyvin?",
      // "Saanko min\xE4"). "te" stays, as a polite question keeps it
      // ("Puhutteko te englantia?").
      if (person != nullptr && person->pronoun[0] != 't' && before.size() > 4 &&
          (before.ends_with("ko") || before.ends_with("k\xF6"))) {
        const std::string stem = before.substr(0, before.size() - 2);
        asked = stem.ends_with(person->ending) && (person->not_ending == nullptr || !stem.ends_with(person->not_ending));
      }
    }
    if (asked) {
      // (The blank before the pronoun goes with it; its comma stays.)
      s.erase(at - 1, length + 1);
      changed = true;
      continue;
    }
    if (person == nullptr || !opens || comma) {
      at = end + 1;
      continue;
    }
    std::size_t vend = s.find_first_of(" ,.?!;:", end + 1);
    if (vend == std::string::npos) vend = s.size();
    std::string verb = s.substr(end + 1, vend - end - 1);
    for (char& c : verb) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    static constexpr std::string_view kOlla[] = {"olen",  "olin",  "olisin",   "olet",   "olit",    "olisit",
                                                 "olemme", "olimme", "olisimme", "olette", "olitte", "olisitte"};
    bool drop = verb == person->negation;
    for (std::string_view o : kOlla) {
      drop = drop || (verb == o && verb.ends_with(person->ending) &&
                      (person->not_ending == nullptr || !verb.ends_with(person->not_ending)));
    }
    // ("teen", "n\xE4et": the forms the builder does not make)
    for (const PersonForms& own : kOwnPersonForms) {
      for (const auto& tense : own.persons) {
        for (std::string_view form : tense)
          drop = drop || (verb == form && verb.ends_with(person->ending) &&
                          (person->not_ending == nullptr || !verb.ends_with(person->not_ending)));
      }
    }
    if (!drop && verb.size() > 3 && verb.ends_with(person->ending) &&
        (person->not_ending == nullptr || !verb.ends_with(person->not_ending))) {
      const verb_forms::Reading* reading = verb_forms::Find(verb);
      drop = reading != nullptr &&
             (reading->kind == verb_forms::Kind::kPresentPerson || reading->kind == verb_forms::Kind::kPastPerson ||
              reading->kind == verb_forms::Kind::kConditionalPerson);
    }
    // A verb beyond the common ones shows its person by the ending of the
    // past or of the plural: "I lost my phone." gives "Kadotin puhelimeni.",
    // "We borrowed money." "Lainasimme rahaa." (were "Min\xE4 kadotin", "Me
    // lainasimme"). ("-iin" is an illative, no past.)
    if (!drop && verb.size() > 4) {
      const std::string own = person->pronoun;
      // (Nor an adverb in -in or a word with -kin: "mutta min\xE4 t\xE4ysin".)
      static constexpr std::string_view kAdverbsInIn = " hyvin t\xE4ysin vihdoin usein tuskin ensin takaisin ";
      if (own == "min\xE4") {
        drop = verb.ends_with("in") && !verb.ends_with("iin") && !verb.ends_with("kin") && !InWordList(kAdverbsInIn, verb);
      } else if (own == "sin\xE4") {
        drop = verb.ends_with("it") && !verb.ends_with("iit");
      } else {
        drop = verb.size() > 5 && verb.ends_with(person->ending);
      }
    }
    if (!drop) {
      at = end + 1;
      continue;
    }
    const bool capital = word[0] != lower[0];
    s.erase(at, end + 1 - at);
    if (capital && at < s.size()) s[at] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(s[at])));
    changed = true;
  }
  if (changed) r = Text(s);
}

// "if" after asking, knowing or wondering opens a question, which Finnish
// asks with -ko/-k\xF6 on the clause's verb: "He asked me if I wanted a cup of
// coffee." gives "H\xE4n kysyi minulta, halusinko kupin kahvia.", "I don't know
// if he is at home." "En tied\xE4, onko h\xE4n kotona.", "I don't know if the
// shop is open." "..., onko kauppa auki." (the words gave ", jos"). The
// clause's subject is a pronoun (the first and second persons go, as the
// verb says them) or one word before a form of "olla"; a negated clause is
// left.
constexpr std::string_view kAskingIfVerbs =
    " ask asks asked asking know knows knew wonder wonders wondered see check checked tell sure ";

void AskedIfAsQuestion(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  // (" if " stands after a blank of the sentence.)
  if (!TypedHoldsAfterBlank(typed, "if")) return;
  std::string low = " " + typed + " ";
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::size_t at_if = low.find(" if ");
  if (at_if == std::string::npos || at_if == 0) return;
  // The verb stands right before "if" or with one person between ("asked me if").
  bool asking = false;
  std::size_t end = at_if;
  for (int k = 0; k < 2 && end > 0; ++k) {
    const std::size_t begin = low.rfind(' ', end - 1);
    if (begin == std::string::npos) break;
    std::string word = low.substr(begin, end - begin) + " ";
    while (word.size() > 2 && !std::isalpha(static_cast<unsigned char>(word[word.size() - 2]))) word.erase(word.size() - 2, 1);
    asking = asking || kAskingIfVerbs.find(word) != std::string_view::npos;
    end = begin;
  }
  if (!asking) return;
  std::string s = r.str();
  const std::size_t jos = s.find(", jos ");
  if (jos == std::string::npos) return;
  const std::size_t w1 = jos + 6;
  const std::size_t w1_end = s.find(' ', w1);
  if (w1_end == std::string::npos) return;
  const std::size_t w2 = w1_end + 1;
  std::size_t w2_end = s.find_first_of(" ,.?!", w2);
  if (w2_end == std::string::npos) w2_end = s.size();
  const std::string first = s.substr(w1, w1_end - w1);
  const std::string verb = s.substr(w2, w2_end - w2);
  for (std::string_view negation : WORDS("", "en", "et", "ei", "emme", "ette", "eiv\xE4t")) {
    if (verb == negation) return;
  }
  bool pronoun = false, dropped = false;
  for (std::string_view p : WORDS("min\xE4", "sin\xE4", "me", "te")) dropped = dropped || first == p;
  for (std::string_view p : WORDS("h\xE4n", "he", "se", "ne")) pronoun = pronoun || first == p;
  // (Or a common verb in the third person: "I don't know if the doctor is
  // coming today." gives "..., tuleeko l\xE4\xE4k\xE4ri t\xE4n\xE4\xE4n.")
  const verb_forms::Reading* third = verb.size() > 2 ? verb_forms::Find(verb) : nullptr;
  const bool copula = verb == "on" || verb == "oli" || verb == "ovat" || verb == "olivat" ||
                      (third != nullptr && (third->kind == verb_forms::Kind::kPresentThird ||
                                            third->kind == verb_forms::Kind::kPastThird));
  if (!dropped && !pronoun && !copula) return;
  // (After a noun only a form of "olla": "kauppa on auki".)
  if (!dropped && !pronoun && !(std::islower(static_cast<unsigned char>(first[0])) || static_cast<unsigned char>(first[0]) >= 0xE0)) return;
  bool back = false;
  for (char c : verb) back = back || c == 'a' || c == 'o' || c == 'u';
  const std::string asked = verb + (back ? "ko" : "k\xF6");
  std::string clause = dropped ? asked : asked + " " + first;
  r = Text(s.substr(0, jos) + ", " + clause + s.substr(w2_end));
}

// "could not" was read as "cannot" (the sentence preparation); its
// negation is the past: "I couldn't sleep." gives "En voinut nukkua.", "We
// couldn't go." "Emme voineet menn\xE4.".
struct NegatedCan {
  std::string_view present;
  std::string_view past;
};
constexpr NegatedCan kNegatedCans[] = {
    {"en voi", "en voinut"},      {"et voi", "et voinut"},       {"ei voi", "ei voinut"},
    {"emme voi", "emme voineet"}, {"ette voi", "ette voineet"},  {"eiv\xE4t voi", "eiv\xE4t voineet"},
    {"En voi", "En voinut"},      {"Et voi", "Et voinut"},       {"Ei voi", "Ei voinut"},
    {"Emme voi", "Emme voineet"}, {"Ette voi", "Ette voineet"},  {"Eiv\xE4t voi", "Eiv\xE4t voineet"},
    // (and "osata" for a skill: "He couldn't swim." "H\xE4n ei osannut uida.")
    {"en osaa", "en osannut"},    {"et osaa", "et osannut"},     {"ei osaa", "ei osannut"},
    {"emme osaa", "emme osanneet"}, {"ette osaa", "ette osanneet"}, {"eiv\xE4t osaa", "eiv\xE4t osanneet"}};

void CouldNotAsPast(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (core::FindIn(typed, "ould not") == std::string::npos && core::FindIn(typed, "ouldn't") == std::string::npos &&
      core::FindIn(typed, "ouldn\x92t") == std::string::npos) {
    return;
  }
  std::string s = r.str();
  for (const NegatedCan& row : kNegatedCans) {
    const std::size_t at = s.find(row.present);
    if (at == std::string::npos || (at > 0 && s[at - 1] != ' ')) continue;
    const std::size_t end = at + row.present.size();
    if (end < s.size() && std::isalpha(static_cast<unsigned char>(s[end]))) continue;
    s.replace(at, row.present.size(), row.past);
    r = Text(s);
    return;
  }
}

// "how" before a word of degree asks how much of it, "kuinka": "How old is
// your daughter?" gives "Kuinka vanha on tytt\xE4resi?", "How often do you
// swim?" "Kuinka usein ..." (were "Miten vanha", "Miten usein"); "how" before
// a verb asks the way and stays ("Miten sin\xE4 tulit?").
void HowOfDegree(Text& r) {
  if (r.bad() || !r.str().starts_with("Miten ")) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (!typed.starts_with("How ")) return;
  std::size_t end = 4;
  while (end < typed.size() && std::isalpha(static_cast<unsigned char>(typed[end]))) ++end;
  std::string word = typed.substr(4, end - 4);
  for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  static constexpr std::string_view kAsking =
      " do does did is are am was were can could will would shall should may might must have has had about to ";
  if (word.empty() || kAsking.find(" " + word + " ") != std::string_view::npos) return;
  if (!lexicon::FormHasClass(word, '5') && !lexicon::FormHasClass(word, '8')) return;
  std::string s = r.str();
  s.replace(0, 5, "Kuinka");
  r = Text(s);
}

// "when" after telling, knowing or asking asks the time, "milloin": "Can
// you tell me when the next bus leaves?" gives "..., milloin seuraava bussi
// l\xE4htee?" (was ", kun", the "when" of a clause of time; "I remember when
// we met." keeps it).
void WhenAsked(Text& r) {
  if (r.bad() || !ResultMayHold(", kun ")) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  std::string low = " " + typed;
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool asked = false;
  for (std::string_view v : WORDS(" tell me when ", " tell us when ", " tell him when ", " tell her when ", " know when ",
                             " ask when ", " asked when ", " ask him when ", " ask her when ", " asked me when ",
                             " wonder when ", " sure when ", " idea when ", " knows when ", " knew when ")) {
    asked = asked || low.find(v) != std::string::npos;
  }
  // (Letting one know when a thing happens is telling them then: "Let me know
  // when you arrive." gives "Kerro minulle, kun saavut.")
  if (low.find("let me know when ") != std::string::npos || low.find("let us know when ") != std::string::npos) return;
  // Remembering when a thing happens asks its time, "milloin": "Do you
  // remember when the party starts?" gives "Muistatko, milloin juhlat
  // alkavat?"; a time remembered in the past stays "kun" ("Do you remember
  // when we were young?").
  for (std::string_view v : WORDS(" remember when ", " remembers when ", " forget when ", " forgot when ")) {
    const std::size_t at = low.find(v);
    if (at == std::string::npos) continue;
    std::string clause = low.substr(at + v.size()) + " ";
    for (char& c : clause)
      if (c == '.' || c == ',' || c == '?' || c == '!') c = ' ';
    bool past = false;
    for (std::string_view p : WORDS(" was ", " were ", " did ", " had ", " used ", "ed ", " came ", " went ", " met ", " saw "))
      past = past || (" " + clause).find(p) != std::string::npos;
    asked = asked || !past;
  }
  if (!asked) return;
  RewriteResult(", kun ", ", milloin ");
}

// "Has the bus left?" was read as "The bus has left?" (the sentence
// preparation): the question is asked with -ko on the verb of "olla", first:
// "Onko bussi l\xE4htenyt?", "Have your parents arrived?" "Ovatko vanhempasi
// saapuneet?".
void PerfectQuestionFirst(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  // (So is a question of "be" read as a statement: "Are the boys hungry?"
  // gives "Ovatko pojat n\xE4lk\xE4isi\xE4?", "Was the food good?" "Oliko ruoka hyv\xE4\xE4?")
  if (typed.size() >= 8 && typed.back() == '?' &&
      (typed.compare(0, 3, "Is ") == 0 || typed.compare(0, 4, "Are ") == 0 || typed.compare(0, 4, "Was ") == 0 ||
       typed.compare(0, 5, "Were ") == 0)) {
    const std::string& s = r.str();
    if (s.compare(0, 5, "Onko ") == 0 || s.compare(0, 7, "Ovatko ") == 0 || s.compare(0, 6, "Oliko ") == 0 ||
        s.compare(0, 9, "Olivatko ") == 0) {
      return;
    }
    // (The copula may still be the English word here: "Lapset were".)
    static constexpr std::string_view kCopulas[][2] = {{" on ", "Onko"},       {" ovat ", "Ovatko"}, {" oli ", "Oliko"},
                                                       {" olivat ", "Olivatko"}, {" is ", "Onko"},   {" are ", "Ovatko"},
                                                       {" was ", "Oliko"},      {" were ", "Olivatko"}};
    for (const auto& [verb, asked] : kCopulas) {
      const std::size_t at = s.find(verb);
      if (at == std::string::npos || at == 0) continue;
      std::string subject = s.substr(0, at);
      if (subject.find(',') != std::string::npos || std::count(subject.begin(), subject.end(), ' ') > 1) return;
      subject[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(subject[0])));
      r = Text(std::string(asked) + " " + subject + " " + s.substr(at + verb.size()));
      return;
    }
    return;
  }
  if (typed.size() < 8 || typed.back() != '?' || (typed.compare(0, 4, "Has ") != 0 && typed.compare(0, 5, "Have ") != 0)) return;
  const std::string& s = r.str();
  if (s.compare(0, 3, "On ") == 0 || s.compare(0, 5, "Onko ") == 0 || s.compare(0, 5, "Ovat ") == 0) return;
  for (std::string_view verb : WORDS(" on ", " ovat ")) {
    const std::size_t at = s.find(verb);
    if (at == std::string::npos || at == 0) continue;
    std::string subject = s.substr(0, at);
    // (A subject of one or two words: "bussi", "vanhempasi", "minun veljeni".)
    if (subject.find(',') != std::string::npos || std::count(subject.begin(), subject.end(), ' ') > 1) return;
    subject[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(subject[0])));
    const std::string asked = verb == std::string_view(" on ") ? "Onko " : "Ovatko ";
    r = Text(asked + subject + " " + s.substr(at + verb.size()));
    return;
  }
}

// "before" and "after" opening a clause: "Before you leave, close the
// window." gives "Ennen kuin l\xE4hdet, ...", "I always read before I sleep."
// "..., ennen kuin nukun"; "after I have eaten" is "kun olen sy\xF6nyt" (they
// gave "Ennen sin\xE4 l\xE4hdet", "j\xE4lkeen olen sy\xF6nyt"). Only with a subject
// pronoun after the English word; "before the meeting" stays.
void BeforeAndAfterClauses(Text& r) {
  if (r.bad() || (!ResultMayHold("nnen ") && !ResultMayHold("lkeen ") && !ResultMayHold(" kun ") && !ResultMayHold(" aikaa ") &&
                  !ResultMayHold("Kun "))) {
    return;
  }
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  std::string low = " " + typed;
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static constexpr std::string_view kSubjects[] = {"i", "you", "he", "she", "we", "they", "it"};
  auto clause_after = [&](std::string_view word) {
    for (std::size_t at = low.find(word); at != std::string::npos; at = low.find(word, at + 1)) {
      const std::size_t next = at + word.size();
      const std::size_t end = low.find_first_of(" ,.?!", next);
      const std::string subject = low.substr(next, (end == std::string::npos ? low.size() : end) - next);
      for (std::string_view p : kSubjects) {
        if (subject == p) return true;
      }
      // (A determiner, a noun and its verb: "Before the guests arrive, we
      // must clean the house." gives "Ennen kuin vieraat saapuvat, ...".)
      if (std::string_view(" the my your his her our their ").find(" " + subject + " ") == std::string_view::npos ||
          end == std::string::npos)
        continue;
      const std::size_t noun_end = low.find_first_of(" ,.?!", end + 1);
      if (noun_end == std::string::npos || low[noun_end] != ' ') continue;
      const std::size_t verb_end = low.find_first_of(" ,.?!", noun_end + 1);
      const std::string verb = low.substr(noun_end + 1, (verb_end == std::string::npos ? low.size() : verb_end) - noun_end - 1);
      if (std::string_view(" is are was were has have had will can ").find(" " + verb + " ") != std::string_view::npos ||
          !lexicon::EnglishBaseOfPast(verb).empty() ||
          (verb.size() > 2 && verb.back() == 's' && lexicon::FormHasClass(verb.substr(0, verb.size() - 1), '3')) ||
          (verb.size() > 3 && verb.ends_with("es") && lexicon::FormHasClass(verb.substr(0, verb.size() - 2), '3')) ||
          (subject != "the" && lexicon::FormHasClass(verb, '3')) ||
          (subject == "the" && lexicon::FormHasClass(verb, '3') && !lexicon::FormHasClass(verb, '1')))
        return true;
    }
    return false;
  };
  std::string s = r.str();
  bool changed = false;
  if (clause_after(" before ")) {
    for (const char* ennen : {"Ennen ", " ennen "}) {
      const std::size_t at = s.find(ennen);
      if (at == std::string::npos) continue;
      const std::size_t next = at + std::string_view(ennen).size();
      const std::size_t end = s.find(' ', next);
      if (end == std::string::npos) continue;
      const std::string word = s.substr(next, end - next);
      if (word == "kuin") continue;
      s.insert(next, "kuin ");
      changed = true;
      break;
    }
  }
  if (clause_after(" after ")) {
    for (std::string_view jalkeen : WORDS(" j\xE4lkeen olen ", " j\xE4lkeen olet ", " j\xE4lkeen on ", " j\xE4lkeen olemme ",
                                     " j\xE4lkeen olette ", " j\xE4lkeen ovat ", " j\xE4lkeen olin ", " j\xE4lkeen olit ",
                                     " j\xE4lkeen oli ", " j\xE4lkeen olimme ", " j\xE4lkeen olitte ", " j\xE4lkeen olivat ")) {
      const std::size_t at = s.find(jalkeen);
      if (at == std::string::npos) continue;
      s.replace(at, 8, " kun");
      changed = true;
      break;
    }
    // So is "after" before a subject of any verb: "After I finish work, I
    // will go to the gym." gives "Kun lopetan ty\xF6n, menen ..." (was
    // "J\xE4lkeen min\xE4 lopetan").
    static constexpr std::string_view kPronouns = " min\xE4 sin\xE4 h\xE4n me te he se ";
    for (std::string_view jalkeen : WORDS("J\xE4lkeen ", " j\xE4lkeen ")) {
      const std::size_t at = jalkeen[0] == 'J' ? (s.compare(0, 8, "J\xE4lkeen ") == 0 ? 0 : std::string::npos) : s.find(jalkeen);
      if (at == std::string::npos) continue;
      const std::size_t next = at + jalkeen.size();
      const std::size_t end = s.find(' ', next);
      if (end == std::string::npos) continue;
      // (A subject pronoun, or a verb whose ending says the person: "J\xE4lkeen
      // olimme sy\xF6neet".)
      const std::string word = s.substr(next, end - next);
      const verb_forms::Reading* verb = verb_forms::Find(word);
      const bool person = verb != nullptr && (verb->kind == verb_forms::Kind::kPresentPerson ||
                                              verb->kind == verb_forms::Kind::kPastPerson);
      bool olla = false;
      for (std::string_view o : WORDS("olen", "olet", "olemme", "olette", "olin", "olit", "olimme", "olitte")) olla = olla || word == o;
      if (kPronouns.find(" " + word + " ") == std::string_view::npos && !person && !olla) continue;
      s.replace(at, jalkeen.size(), jalkeen[0] == 'J' ? "Kun " : " kun ");
      changed = true;
      break;
    }
  }
  // "while" opening a clause is "sill\xE4 aikaa, kun": "My father was reading
  // while my mother was cooking." gives "Is\xE4ni luki sill\xE4 aikaa, kun
  // \xE4itini ..." (the words gave "sill\xE4 aikaa \xE4itini", no clause).
  if (low.find(" while ") != std::string::npos) {
    for (std::string_view aikaa : WORDS("Sill\xE4 aikaa ", " sill\xE4 aikaa ")) {
      const std::size_t at = aikaa[0] == 'S' ? (s.compare(0, aikaa.size(), aikaa) == 0 ? 0 : std::string::npos) : s.find(aikaa);
      if (at == std::string::npos || s.compare(at + aikaa.size(), 4, "kun ") == 0) continue;
      s.replace(at, aikaa.size(), aikaa[0] == 'S' ? "Sill\xE4 aikaa, kun " : " sill\xE4 aikaa, kun ");
      changed = true;
      break;
    }
  }
  // "as soon as" is "heti, kun": "Call me as soon as you can." gives "Soita
  // minulle heti, kun voit." (the words gave "kun" alone).
  // (Opening the sentence: "As soon as I get home, I will call you." gives
  // "Heti kun tulen kotiin, ...".)
  if (low.compare(0, 12, " as soon as ") == 0 && s.compare(0, 4, "Kun ") == 0) {
    s = "Heti kun " + s.substr(4);
    changed = true;
  } else if (low.find(" as soon as ") != std::string::npos) {
    std::size_t at = s.find(", kun ");
    const std::size_t width = at == std::string::npos ? 5 : 6;
    if (at == std::string::npos) at = s.find(" kun ");
    if (at != std::string::npos && s.compare(at >= 5 ? at - 5 : 0, 5, " heti") != 0) {
      s.replace(at, width, " heti, kun ");
      changed = true;
    }
  }
  // "since" opening a clause says from when: "I have lived here since I was a
  // child." gives "..., siit\xE4 asti, kun olin lapsi." (was "t\xE4\xE4ll\xE4 kun").
  if (clause_after(" since ")) {
    const std::size_t at = s.find(" kun ");
    if (at != std::string::npos && at > 0 && s[at - 1] != ',') {
      s.replace(at, 5, " siit\xE4 asti, kun ");
      changed = true;
    }
  }
  if (changed) r = Text(s);
}

// A past habit ("used to", read as the past by the sentence preparation)
// says "ennen" after its verb: "We used to live in Tampere." gives "Asuimme
// ennen Tampereella.", "They used to have a dog." "Heill\xE4 oli ennen
// koira.", "Did you use to smoke?" "Poltitko ennen?". The verb is the
// sentence's first past form of "olla" or of a common verb, asked with
// -ko/-k\xF6 or not.
void UsedToAsBefore(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (core::FindIn(typed, "sed to ") == std::string::npos && core::FindIn(typed, "se to ") == std::string::npos) return;
  std::string low = " " + typed;
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  const std::size_t habit = HabitOfUsedTo(low);
  if (habit == std::string::npos) return;
  std::string s = r.str();
  static constexpr std::string_view kOllaPast[] = {"oli", "olin", "olit", "olimme", "olitte", "olivat"};
  // (The habit's clause: as many commas before it as in the English, "When
  // I was young, I used to swim" gives "Kun olin nuori, uin ennen".)
  std::size_t at = 0;
  for (std::size_t comma = low.find(','); comma < habit; comma = low.find(',', comma + 1)) {
    at = s.find(',', at);
    if (at == std::string::npos) return;
    ++at;
  }
  while (at < s.size() && s[at] == ' ') ++at;
  while (at < s.size()) {
    std::size_t end = s.find_first_of(" ,.?!;:", at);
    if (end == std::string::npos) end = s.size();
    std::string word = s.substr(at, end - at);
    for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    const bool asked = word.ends_with("ko") || word.ends_with("k\xF6");
    if (asked) word.erase(word.size() - 2);
    bool past = std::find(std::begin(kOllaPast), std::end(kOllaPast), word) != std::end(kOllaPast);
    if (!past && word.size() > 2) {
      const verb_forms::Reading* reading = verb_forms::Find(word);
      past = reading != nullptr &&
             (reading->kind == verb_forms::Kind::kPastPerson || reading->kind == verb_forms::Kind::kPastThird ||
              reading->kind == verb_forms::Kind::kPastPlural);
    }
    if (past) {
      // (A question's subject stays by its verb: "Asuitko sin\xE4 ennen t\xE4\xE4ll\xE4?")
      for (std::string_view pronoun : WORDS(" min\xE4 ", " sin\xE4 ", " h\xE4n ", " me ", " te ", " he ", " se ", " minulla ",
                                       " sinulla ", " h\xE4nell\xE4 ", " meill\xE4 ", " teill\xE4 ", " heill\xE4 ")) {
        if (asked && s.compare(end, pronoun.size(), pronoun) == 0) {
          end += pronoun.size() - 1;
        }
      }
      if (s.compare(end, 7, " ennen ") == 0 || s.compare(end, 7, " ennen.") == 0) return;
      s.insert(end, " ennen");
      r = Text(s);
      return;
    }
    if (end < s.size() && s[end] == ',') return;  // the habit's verb stands in the first clause
    at = end + 1;
  }
}

// "Shall we ...?" proposes, and Finnish asks it in the passive (the
// sentence preparation read it as "Do we ...?"): "Shall we go?" gives
// "Menn\xE4\xE4nk\xF6?", "Shall we take a taxi?" "Otetaanko taksi?", "What shall
// we do?" "Mit\xE4 tehd\xE4\xE4n?" (were "Menemmek\xF6 me?", "Mit\xE4 me teemme?"). Only
// a common verb, whose passive its forms hold; the whole object of the
// passive is the nominative.
void ShallWeInThePassive(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.find("hall we ") == std::string::npos || typed.empty() || typed.back() != '?') return;
  std::string s = r.str();
  std::size_t verb_at = std::string::npos, verb_end = 0, cut_at = 0, cut_end = 0;
  bool asked = false;
  if (const std::size_t space = s.find(' ');
      space != std::string::npos && s.compare(space, 3, " me") == 0 && space + 3 < s.size() &&
      std::string_view(" ,.?!").find(s[space + 3]) != std::string_view::npos &&
      (std::string_view(s).substr(0, space).ends_with("mmeko") ||
       std::string_view(s).substr(0, space).ends_with("mmek\xF6"))) {
    // "Menemmek\xF6 me ...": the verb opens the question.
    verb_at = 0;
    verb_end = space;
    asked = true;
    cut_at = space;
    cut_end = space + 3;
  } else if (const std::size_t second = s.find(", tai tulee me "); second != std::string::npos) {
    // "Do you want to stay, or shall we go?": the second question asks in
    // the passive too, with "vai" ("..., vai menn\xE4\xE4nk\xF6?", was "tai tulee me
    // menemme").
    verb_at = second + 15;
    verb_end = s.find_first_of(" ,.?!", verb_at);
    if (verb_end == std::string::npos) return;
    std::string verb = s.substr(verb_at, verb_end - verb_at);
    const verb_forms::Reading* reading = verb_forms::Find(verb);
    if (reading == nullptr || reading->kind != verb_forms::Kind::kPresentPerson || !verb.ends_with("mme")) return;
    for (const auto& [form, form_reading] : verb_forms::FormsOf(reading->headword)) {
      if (form_reading.kind != verb_forms::Kind::kPassivePresent) continue;
      bool back = false;
      for (char c : form) back = back || c == 'a' || c == 'o' || c == 'u';
      r = Text(s.substr(0, second) + ", vai " + form + (back ? "ko" : "k\xF6") + s.substr(verb_end));
      return;
    }
    return;
  } else if (const std::size_t me = s.find(" me "); me != std::string::npos && s.find(' ') == me) {
    // "Mit\xE4 me teemme?": a question word, "me" and the verb.
    verb_at = me + 4;
    verb_end = s.find_first_of(" ,.?!", verb_at);
    if (verb_end == std::string::npos) return;
    cut_at = me;
    cut_end = me + 3;
  } else {
    return;
  }
  std::string verb = s.substr(verb_at, verb_end - verb_at);
  for (char& c : verb) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (asked) {
    if (!verb.ends_with("mmeko") && !verb.ends_with("mmek\xF6")) return;
    verb.erase(verb.size() - 2);
  }
  const verb_forms::Reading* reading = verb_forms::Find(verb);
  if (reading == nullptr || reading->kind != verb_forms::Kind::kPresentPerson || !verb.ends_with("mme")) return;
  std::string passive;
  for (const auto& [form, form_reading] : verb_forms::FormsOf(reading->headword)) {
    if (form_reading.kind == verb_forms::Kind::kPassivePresent) passive = form;
  }
  if (passive.empty()) return;
  if (asked) {
    bool back = false;
    for (char c : passive) back = back || c == 'a' || c == 'o' || c == 'u';
    passive += back ? "ko" : "k\xF6";
    passive[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(passive[0])));
  }
  std::string rest = s.substr(asked ? cut_end : verb_end);
  // (The object of the passive: "Otetaanko taksi?", was "taksin".)
  if (asked && rest.size() > 3 && rest[0] == ' ') {
    const std::size_t object_end = rest.find_first_of(" ,.?!", 1);
    std::string object = rest.substr(1, object_end - 1);
    // (Not an illative, "kotiin", "kauppaan", "maahan", nor a genitive
    // before its postposition, "Annan kanssa".)
    const std::size_t n = object.size();
    const bool illative = n > 3 && (object[n - 2] == object[n - 3] || object[n - 3] == 'h');
    const std::size_t next_end = object_end == std::string::npos ? std::string::npos : rest.find_first_of(" ,.?!", object_end + 1);
    const std::string next = object_end == std::string::npos || object_end + 1 >= rest.size()
                                 ? std::string()
                                 : rest.substr(object_end + 1, next_end == std::string::npos ? std::string::npos : next_end - object_end - 1);
    const bool postposition = next == "kanssa" || next == "luo" || next == "luokse" || next == "luona" ||
                              next == "j\xE4lkeen" || next == "kautta" || next == "vuoksi";
    if (n > 3 && object.back() == 'n' && !illative && !postposition &&
        (typed.find(" a ") != std::string::npos || typed.find(" the ") != std::string::npos ||
         typed.find(" this ") != std::string::npos)) {
      // (A demonstrative and its noun both: "Ostetaanko t\xE4m\xE4 auto?")
      const bool demonstrative = object == "t\xE4m\xE4n" || object == "tuon";
      std::string noun = demonstrative ? next : std::string();
      if (!noun.empty() && noun.back() == 'n' && noun.size() > 3 && noun[noun.size() - 2] != noun[noun.size() - 3]) {
        rest = " " + object.substr(0, n - 1) + " " + noun.substr(0, noun.size() - 1) +
               (next_end == std::string::npos ? std::string() : rest.substr(next_end));
      } else {
        rest = " " + object.substr(0, object.size() - 1) +
               (object_end == std::string::npos ? std::string() : rest.substr(object_end));
      }
    }
  }
  if (asked) {
    r = Text(passive + rest);
  } else {
    r = Text(s.substr(0, cut_at) + " " + passive + rest);
  }
}

// A perfect of the passive says "on" and the passive participle: "The shop
// has been closed." gives "Kauppa on suljettu.", "The letters have been
// sent." "Kirjeet on l\xE4hetetty.", "Has the room been cleaned?" "Onko huone
// siivottu?" (the words gave "on ollut suljetun", "ovat olleet l\xE4hetetty").
// The participle ends in -tu/-ty (-ttu, -tty), which no active one does.
void PassivePerfect(Text& r) {
  if (r.bad() || !ResultMayHold(" ol")) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.find(" been ") == std::string::npos) return;
  std::string s = r.str();
  bool changed = false;
  for (std::string_view perfect : WORDS(" on ollut ", " ovat olleet ", " ollut ")) {
    for (std::size_t at = s.find(perfect); at != std::string::npos; at = s.find(perfect, at + 1)) {
      const std::size_t word_at = at + perfect.size();
      std::size_t end = s.find_first_of(" ,.?!;:", word_at);
      if (end == std::string::npos) end = s.size();
      std::string participle = s.substr(word_at, end - word_at);
      // (The genitive the rules wrote goes back to the strong grade:
      // "suljetun" suljettu, "sy\xF6dyn" sy\xF6ty.)
      if (participle.size() > 4 && participle.ends_with("n")) {
        participle.pop_back();
        const std::size_t n = participle.size();
        const char c = participle[n - 2];
        const bool vowel_before = std::string_view("aeiouy\xE4\xF6").find(participle[n - 3]) != std::string_view::npos;
        if (c == 'd') participle[n - 2] = 't';
        else if (c == 't' && vowel_before) participle.insert(n - 2, "t");
      }
      if (participle.size() < 4 || !(participle.ends_with("tu") || participle.ends_with("ty"))) continue;
      // (" ollut " alone only in a question of "onko": "Onko huone ollut siivottu?")
      if (perfect.compare(" ollut ") == 0 && s.compare(0, 5, "Onko ") != 0 && s.compare(0, 7, "Ovatko ") != 0) continue;
      const std::string kept = perfect.compare(" ollut ") == 0 ? " " : " on ";
      s = s.substr(0, at) + kept + participle + s.substr(end);
      changed = true;
    }
  }
  if (s.compare(0, 7, "Ovatko ") == 0 && changed) s = "Onko " + s.substr(7);
  if (changed) r = Text(s);
}

// "or" in a question asks which of the two, "vai": "Would you like tea or
// coffee?" gives "Haluaisitko teet\xE4 vai kahvia?", "Is it big or small?"
// "Onko se iso vai pieni?", "..., or are you too tired?" "..., vai oletko
// liian v\xE4synyt?" (the words gave "tai", "tai ovat sin\xE4"). A question of
// having or of "any" asks whether there is either ("Onko sinulla veli\xE4 tai
// siskoja?" stays), and so does one of "or not".
struct AskedAfterOr {
  std::string_view english;
  std::string_view finnish;
  std::string_view asked;
};
constexpr AskedAfterOr kAskedAfterOr[] = {
    {", or are you ", ", tai ovat sin\xE4 ", ", vai oletko "},
    {", or is it ", ", tai on se ", ", vai onko se "},
    {", or is it ", ", tai se on ", ", vai onko se "},
};

void OrAsksWhich(Text& r) {
  if (r.bad() || !ResultMayHold(" tai ")) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.empty() || typed.back() != '?' || typed.find(" or ") == std::string::npos) return;
  std::string low = " " + typed;
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (low.find(" or not") != std::string::npos || low.find(" any") != std::string::npos) return;
  std::string s = r.str();
  for (const AskedAfterOr& row : kAskedAfterOr) {
    const std::size_t at = s.find(row.finnish);
    if (at == std::string::npos || low.find(row.english) == std::string::npos) continue;
    s.replace(at, row.finnish.size(), row.asked);
  }
  for (std::string_view owner : WORDS("Onko sinulla ", "Onko teill\xE4 ", "Onko h\xE4nell\xE4 ", "Onko heill\xE4 ", "Onko meill\xE4 ",
                                 "Onko minulla ", "Onko t\xE4\xE4ll\xE4 ", "Onko siell\xE4 ")) {
    if (s.compare(0, owner.size(), owner) == 0) {
      r = Text(s);
      return;
    }
  }
  for (std::size_t at = s.find(" tai "); at != std::string::npos; at = s.find(" tai ", at + 1)) s.replace(at, 5, " vai ");
  r = Text(s);
}

// Getting to a place is "p\xE4\xE4st\xE4": "Call me when you get to the station."
// gives "..., kun p\xE4\xE4set asemalle.", "When we got to the airport" "Kun
// p\xE4\xE4simme lentokent\xE4lle", "Can you tell me how to get to the museum?"
// "..., miten p\xE4\xE4sen museoon?" (the words gave "saada": "kun saat", "miten
// saamaan"). Only before a place: a determiner, a name or a place word
// after "to" ("I got to know him" stays).
struct GotForm {
  std::string_view got;
  std::string_view reached;
};
constexpr GotForm kGotForms[] = {
    {"saan", "p\xE4\xE4sen"},     {"saat", "p\xE4\xE4set"},       {"saa", "p\xE4\xE4see"},       {"saamme", "p\xE4\xE4semme"},
    {"saatte", "p\xE4\xE4sette"}, {"saavat", "p\xE4\xE4sev\xE4t"}, {"sain", "p\xE4\xE4sin"},      {"sait", "p\xE4\xE4sit"},
    {"sai", "p\xE4\xE4si"},       {"saimme", "p\xE4\xE4simme"},   {"saitte", "p\xE4\xE4sitte"},  {"saivat", "p\xE4\xE4siv\xE4t"},
    {"saamaan", "p\xE4\xE4sen"},  {"saada", "p\xE4\xE4st\xE4"},
};

void GetToAPlace(Text& r) {
  if (r.bad() || !ResultMayHold("sa")) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.find("t to ") == std::string::npos && typed.find("ts to ") == std::string::npos &&
      typed.find("ing to ") == std::string::npos) {
    return;
  }
  std::string low = " " + typed + " ";
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  bool place = false;
  for (std::string_view get : WORDS(" get to ", " gets to ", " got to ", " getting to ")) {
    for (std::size_t at = low.find(get); at != std::string::npos && !place; at = low.find(get, at + 1)) {
      const std::size_t next = at + get.size();
      const std::size_t end = low.find_first_of(" ,.?!", next);
      const std::string word = low.substr(next, end - next);
      static constexpr std::string_view kPlaceOpeners =
          " the a an my your his her our their this that work school town bed ";
      place = kPlaceOpeners.find(" " + word + " ") != std::string_view::npos ||
              (next <= typed.size() && std::isupper(static_cast<unsigned char>(typed[next - 1])));
    }
  }
  if (!place) return;
  std::string s = r.str();
  std::size_t at = 0;
  while (at < s.size()) {
    std::size_t end = s.find_first_of(" ,.?!", at);
    if (end == std::string::npos) end = s.size();
    std::string word = s.substr(at, end - at);
    const bool capital = !word.empty() && std::isupper(static_cast<unsigned char>(word[0]));
    if (capital) word[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(word[0])));
    for (const GotForm& row : kGotForms) {
      if (word != row.got) continue;
      std::string reached(row.reached);
      if (capital) reached[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(reached[0])));
      s.replace(at, end - at, reached);
      r = Text(s);
      return;
    }
    at = end + 1;
  }
}

// "something" as the object of a finite verb is partitive, "jotain": "I
// need something." gives "Tarvitsen jotain.", "Would you like something to
// drink?" "Haluaisitko jotain ..." (was "jokin", the subject's form).
void SomethingAsObject(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (core::FindIn(typed, "omething") == std::string::npos && core::FindIn(typed, "nything") == std::string::npos) return;
  std::string s = r.str();
  for (std::size_t at = core::FindIn(s, " jokin"); at != std::string::npos; at = core::FindIn(s, " jokin", at + 1)) {
    const std::size_t end = at + 6;
    if (end < s.size() && std::string_view(" ,.?!").find(s[end]) == std::string_view::npos) continue;
    const std::size_t word_at = s.rfind(' ', at - 1);
    std::string verb = s.substr(word_at == std::string::npos ? 0 : word_at + 1,
                                at - (word_at == std::string::npos ? 0 : word_at + 1));
    for (char& c : verb) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    // (The asked subject may stand between: "Haluaisitko sin\xE4 jotain".)
    if ((verb == "sin\xE4" || verb == "te" || verb == "h\xE4n" || verb == "me" || verb == "min\xE4") &&
        word_at != std::string::npos && word_at > 0) {
      const std::size_t before_at = s.rfind(' ', word_at - 1);
      verb = s.substr(before_at == std::string::npos ? 0 : before_at + 1,
                      word_at - (before_at == std::string::npos ? 0 : before_at + 1));
      for (char& c : verb) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    }
    if (verb.ends_with("ko") || verb.ends_with("k\xF6")) verb.erase(verb.size() - 2);
    const verb_forms::Reading* reading = verb_forms::Find(verb);
    if (reading == nullptr || reading->kind == verb_forms::Kind::kPassivePast) continue;
    s.replace(at, 6, " jotain");
    r = Text(s);
  }
  // Something to eat or drink is a thing for it: "jotain juotavaa" (was
  // "jotain juomaan"); so "mit\xE4\xE4n sy\xF6t\xE4v\xE4\xE4".
  if (ResultMayHold("maan") || ResultMayHold("m\xE4\xE4n")) {
    static constexpr std::string_view kFor[][2] = {{" juomaan", " juotavaa"},
                                                   {" sy\xF6m\xE4\xE4n", " sy\xF6t\xE4v\xE4\xE4"},
                                                   {" lukemaan", " luettavaa"},
                                                   {" tekem\xE4\xE4n", " tekemist\xE4"}};
    for (std::string_view pronoun : WORDS(" jotain", " mit\xE4\xE4n")) {
      for (const auto& row : kFor) {
        const std::string find = std::string(pronoun) + std::string(row[0]);
        RewriteResult(find.c_str(), (std::string(pronoun) + std::string(row[1])).c_str());
      }
    }
  }
}

// Whether `w` ends in an ending of case (a form the rules already
// inflected: "isossa", "talon"), so is no base form to inflect again.
bool EndsInCaseEnding(const std::string& w) {
  for (std::string_view e : WORDS("ssa", "ss\xE4", "sta", "st\xE4", "lla", "ll\xE4", "lta", "lt\xE4", "lle", "ksi",
                                  "na", "n\xE4", "aa", "\xE4\xE4", "ta", "t\xE4", "n"))
    if (w.size() > e.size() + 1 && w.ends_with(e)) return true;
  return false;
}

// "some" before a noun of a mass is no word of its own but the noun's
// partitive, its adjectives' too: "There is some cold milk in the fridge."
// gives "J\xE4\xE4kaapissa on kylm\xE4\xE4 maitoa.", "We drank some hot tea."
// "Joimme kuumaa teet\xE4." (were "jokin kylm\xE4 maito", "jokin kuuma tee";
// the rules make "some" and a noun alone after a verb partitive). A noun
// typed in the singular only, and no "some day", "some time" or "some
// way", which are "jokin".
void SomeAsPartitive(Text& r) {
  if (r.bad() || !ResultMayHold(" jokin ")) return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  const std::size_t some = typed.find(" some ");
  if (some == std::string::npos || typed.find(" some ", some + 1) != std::string::npos) return;
  // (The phrase: its words up to a mark or a word of another kind, the
  // noun last.)
  static constexpr std::string_view kAfterPhrase =
      " in on at for to with from of and or but is are was were the a an this that today now here there ";
  std::vector<std::string> english;
  for (std::size_t at = some + 6; at < typed.size() && english.size() < 4;) {
    std::size_t end = at;
    while (end < typed.size() && std::isalpha(static_cast<unsigned char>(typed[end]))) ++end;
    if (end == at) break;
    const std::string word = typed.substr(at, end - at);
    if (kAfterPhrase.find(" " + word + " ") != std::string_view::npos) break;
    english.push_back(word);
    if (end >= typed.size() || typed[end] != ' ') break;
    at = end + 1;
  }
  if (english.empty() || english.size() > 3) return;
  const std::size_t adjectives = english.size() - 1;
  for (std::size_t k = 0; k < adjectives; ++k)
    if (!lexicon::FormHasClass(english[k], '5')) return;
  const std::string& noun = english[adjectives];
  if (noun.size() < 3 || InWordList(" day time way reason place kind one other thing person man woman idea point more ", noun))
    return;
  std::string s = r.str();
  const std::size_t at = core::FindIn(s, " jokin ");
  if (at == std::string::npos) return;
  // (A plural the rules made partitive keeps its words, without "jokin":
  // "There were some old photos in the drawer." gives "Laatikossa oli
  // vanhoja valokuvia.", was "jokin vanhoja valokuvia".)
  if (noun.back() == 's' || noun == "people" || noun == "children") {
    std::size_t end = at + 7;
    while (end < s.size() && cp1252::IsWordByte(static_cast<unsigned char>(s[end]))) ++end;
    const std::string next = s.substr(at + 7, end - at - 7);
    bool partitive_plural = false;
    for (std::string_view e : WORDS("ia", "i\xE4", "ja", "j\xE4", "ita", "it\xE4"))
      partitive_plural = partitive_plural || (next.size() > e.size() + 2 && next.ends_with(e));
    if (partitive_plural) r = Text(s.substr(0, at) + s.substr(at + 6));
    return;
  }
  std::string out = s.substr(0, at);
  std::size_t word_at = at + 7;
  for (std::size_t k = 0; k <= adjectives; ++k) {
    std::size_t end = word_at;
    while (end < s.size() && cp1252::IsWordByte(static_cast<unsigned char>(s[end]))) ++end;
    if (end == word_at || (k < adjectives && (end >= s.size() || s[end] != ' '))) return;
    const std::string w = s.substr(word_at, end - word_at);
    if (EndsInCaseEnding(w)) return;
    Num mode = 1;
    Text base = Text(w);
    BuildFinnishParadigm(mode, base);
    if (FormCut.bad() || base.bad()) return;
    const Text partitive = Left(base, Len(base) - FormCut) + FormTable(7).get();
    // (A word the paradigm did not read as a base form is left, and so the
    // whole phrase.)
    if (partitive.bad() || Len(partitive) <= Len(base) || !(Left(partitive, 2) == Left(base, 2)).is_true()) return;
    out += " " + partitive.str();
    word_at = end + (k < adjectives ? 1 : 0);
  }
  r = Text(out + s.substr(word_at));
}

// "such a" before an adjective and its noun is "niin": "It was such a
// beautiful day." gives "Se oli niin kaunis p\xE4iv\xE4.", "They have such a
// nice house." "Heill\xE4 on niin kiva talo.", and a negated verb's object
// is partitive: "I have never seen such a big dog." "En ole koskaan n\xE4hnyt
// niin isoa koiraa." (were "sellainen iso koira", "sellaista kaunis
// p\xE4iv\xE4": the word of "such" stood as a pronoun before them).
void SuchAAsNiin(Text& r) {
  if (r.bad() || !ResultMayHold("sellai")) return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str() + " ";
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  std::size_t such_at = typed.find(" such a ");
  if (such_at == std::string::npos) such_at = typed.find(" such an ");
  if (such_at == std::string::npos) return;
  // (A noun alone after "such a" is no phrase of "niin": "You have been
  // such a disappointment to your mother." keeps "sellainen pettymys".)
  {
    std::size_t first = typed.find(' ', such_at + 6) + 1;
    std::size_t first_end = first;
    while (first_end < typed.size() && cp1252::IsWordByte(static_cast<unsigned char>(typed[first_end]))) ++first_end;
    std::size_t second_end = first_end + 1;
    while (second_end < typed.size() && cp1252::IsWordByte(static_cast<unsigned char>(typed[second_end]))) ++second_end;
    if (first_end >= typed.size() || typed[first_end] != ' ' || second_end == first_end + 1 ||
        InWordList(" to for of in on at that and as with from ", typed.substr(first_end + 1, second_end - first_end - 1)))
      return;
  }
  const bool negated = typed.find(" not ") != std::string::npos || typed.find("n't ") != std::string::npos ||
                       typed.find(" never ") != std::string::npos;
  std::string s = r.str();
  std::size_t at = std::string::npos;
  std::size_t length = 0;
  for (std::string_view such : WORDS(" sellainen ", " sellaista ", " sellaisen ")) {
    const std::size_t found = core::FindIn(s, such);
    if (found != std::string::npos && found < at) {
      at = found;
      length = such.size();
    }
  }
  if (at == std::string::npos) return;
  std::vector<std::string> words;
  std::size_t word_at = at + length;
  std::size_t end = word_at;
  for (int k = 0; k < 2; ++k) {
    end = word_at;
    while (end < s.size() && cp1252::IsWordByte(static_cast<unsigned char>(s[end]))) ++end;
    if (end == word_at) return;
    words.push_back(s.substr(word_at, end - word_at));
    if (k == 0 && (end >= s.size() || s[end] != ' ')) return;
    word_at = end + 1;
  }
  const std::size_t before_at = s.rfind(' ', at - 1);
  const std::string before = s.substr(before_at == std::string::npos ? 0 : before_at + 1,
                                      at - (before_at == std::string::npos ? 0 : before_at + 1));
  const bool partitive = negated && !InWordList(" on ole oli ollut olleet ovat olivat ", LowerWord(before));
  std::string phrase = "niin";
  for (const std::string& w : words) {
    // (A phrase the rules put in a case keeps it: "such a big concert"
    // after "been to", "niin isossa konsertissa".)
    if (!partitive || EndsInCaseEnding(w)) {
      phrase += " " + w;
      continue;
    }
    Num mode = 1;
    Text base = Text(w);
    BuildFinnishParadigm(mode, base);
    if (FormCut.bad() || base.bad()) return;
    const Text form = Left(base, Len(base) - FormCut) + FormTable(7).get();
    // (Only words in their base form, the phrase as the rules left it.)
    if (form.bad() || Len(form) <= Len(base) || !(Left(form, 2) == Left(base, 2)).is_true()) return;
    phrase += " " + form.str();
  }
  s.replace(at + 1, end - at - 1, phrase);
  r = Text(s);
}

// "everything" is the singular "kaikki", whose cases are built on
// "kaike-": "Thank you for everything." gives "Kiitos kaikesta.", "I don't
// know everything." "En tied\xE4 kaikkea." (the paradigm took the "kaikki"
// of "all", "kaikista", "kaikkia"). As the object of a finite verb other
// than "olla" it is "kaiken": "I ate everything." gives "S\xF6in kaiken.",
// "She told me everything." "H\xE4n kertoi minulle kaiken." (was "kaikki").
void EverythingAsObject(Text& r) {
  if (r.bad() || (!ResultMayHold("aikk") && !ResultMayHold("aiki"))) return;
  std::string low = " " + SourceSentences(SentenceIndex).get().str() + " ";
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (low.find("everything") == std::string::npos) return;
  // ("all" and "everyone" are the plural "kaikki": "kaikista", "kaikkia".)
  for (std::string_view plural : WORDS(" all ", " all,", " all.", "everyone", "everybody"))
    if (low.find(plural) != std::string::npos) return;
  static constexpr std::string_view kForms[][2] = {
      {"kaikkia", "kaikkea"},     {"kaikista", "kaikesta"}, {"kaikissa", "kaikessa"}, {"kaikkiin", "kaikkeen"},
      {"kaikille", "kaikelle"},   {"kaikilla", "kaikella"}, {"kaikilta", "kaikelta"}, {"kaikiksi", "kaikeksi"},
      {"kaikin", "kaiken"}};
  std::string s = r.str();
  const auto word_end = [&s](std::size_t at) {
    std::size_t end = s.find_first_of(" ,.?!", at);
    return end == std::string::npos ? s.size() : end;
  };
  for (std::size_t at = 0; at < s.size(); at = word_end(at) + 1) {
    const std::size_t end = word_end(at);
    std::string word = s.substr(at, end - at);
    const bool capital = word.size() > 1 && word[0] == 'K';
    if (capital) word[0] = 'k';
    if (!word.starts_with("kaik")) continue;
    std::string wanted;
    for (const auto& row : kForms)
      if (word == row[0]) wanted = row[1];
    if (word == "kaikki" && at > 1 && (end >= s.size() || s[end] != ' ' || s.compare(end, 5, " muu") != 0)) {
      // The verb before, past a person it is told to ("kertoi minulle").
      std::size_t verb_end = at - 1;
      std::size_t verb_at = s.rfind(' ', verb_end - 1);
      verb_at = verb_at == std::string::npos ? 0 : verb_at + 1;
      std::string verb = LowerWord(s.substr(verb_at, verb_end - verb_at));
      static constexpr std::string_view kBetween =
          " minulle sinulle h\xE4nelle meille teille heille min\xE4 sin\xE4 h\xE4n me te he ";
      if (kBetween.find(" " + verb + " ") != std::string_view::npos && verb_at > 1) {
        verb_end = verb_at - 1;
        verb_at = s.rfind(' ', verb_end - 1);
        verb_at = verb_at == std::string::npos ? 0 : verb_at + 1;
        verb = LowerWord(s.substr(verb_at, verb_end - verb_at));
      }
      if (verb.ends_with("ko") || verb.ends_with("k\xF6")) verb.erase(verb.size() - 2);
      const verb_forms::Reading* reading = verb_forms::Find(verb);
      if (reading != nullptr && reading->headword != "olla" && reading->kind != verb_forms::Kind::kPassivePast &&
          s[verb_end] == ' ')
        wanted = "kaiken";
      // Under a negation it is partitive: "En tied\xE4 kaikkea."
      if (verb_at > 1) {
        const std::size_t neg_at = s.rfind(' ', verb_at - 2);
        const std::string neg = LowerWord(s.substr(neg_at == std::string::npos ? 0 : neg_at + 1,
                                                   verb_at - 1 - (neg_at == std::string::npos ? 0 : neg_at + 1)));
        static constexpr std::string_view kNegations = " en et ei emme ette eiv\xE4t ";
        if (kNegations.find(" " + neg + " ") != std::string_view::npos) wanted = "kaikkea";
      }
    }
    if (wanted.empty()) continue;
    if (capital) wanted[0] = 'K';
    s.replace(at, end - at, wanted);
  }
  r = Text(s);
}

// The time of day that it is, is what the clock is: "It is half past
// six." gives "Kello on puoli seitsem\xE4n.", "It's seven o'clock." "Kello
// on seitsem\xE4n." (were "Se on ..."). Only a sentence that says nothing but
// the time: an hour with "o'clock", "past", "to" or "half", or "7:30".
void ItIsTheTime(Text& r) {
  if (r.bad() || (!BeginsWith(r, "Se on ").is_true() && !BeginsWith(r, "Se oli ").is_true())) return;
  std::string low = SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  std::string rest;
  for (std::string_view opening : WORDS("it is ", "it's ", "it was "))
    if (low.starts_with(opening)) rest = low.substr(opening.size());
  while (!rest.empty() && std::string_view(" .!?").find(rest.back()) != std::string_view::npos) rest.pop_back();
  if (rest.empty()) return;
  static constexpr std::string_view kTimeWords =
      " one two three four five six seven eight nine ten eleven twelve twenty o'clock half past quarter a to"
      " already now almost nearly exactly just am pm ";
  bool clock = false;
  for (std::size_t at = 0; at < rest.size();) {
    std::size_t end = rest.find(' ', at);
    if (end == std::string::npos) end = rest.size();
    const std::string word = rest.substr(at, end - at);
    const bool digits = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
      return (c >= '0' && c <= '9') || c == ':' || c == '.';
    });
    if (digits) {
      clock = clock || word.find(':') != std::string::npos;
    } else if (kTimeWords.find(" " + word + " ") == std::string_view::npos) {
      return;
    }
    clock = clock || word == "o'clock" || word == "past" || word == "to" || word == "half" || word == "quarter";
    at = end + 1;
  }
  if (!clock) return;
  std::string out = r.str();
  const bool past = out.starts_with("Se oli ");
  out.replace(0, past ? 7 : 6, past ? "Kello oli " : "Kello on ");
  const std::size_t after = past ? 10 : 9;
  if (out.compare(after, 6, "kello ") == 0) out.erase(after, 6);
  r = Text(out);
}

// What one asks there is, is asked of the place, in the partitive: "Is
// there a bank here?" gives "Onko t\xE4\xE4ll\xE4 pankkia?", "Are there any
// shops in the village?" "Onko kyl\xE4ss\xE4 kauppoja?", "Is there any milk?"
// "Onko maitoa?" (were "Onko siell\xE4 pankki t\xE4\xE4ll\xE4?", "Ovatko siell\xE4
// ..."): "there" is no place of its own, and the place comes first.
void ThereAsked(Text& r) {
  if (r.bad() || !ResultMayHold(" siell\xE4 ")) return;
  std::string low = SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  bool singular = false;
  bool asked = false;
  for (std::string_view opening : WORDS("is there ", "was there ", "are there ", "were there ")) {
    if (!low.starts_with(opening)) continue;
    asked = true;
    singular = opening[0] == 'i' || opening[1] == 'a';
  }
  if (!asked || low.find(',') != std::string::npos || low.find(" there", low.find(" there") + 1) != std::string::npos) return;
  std::string s = r.str();
  if (s.empty() || s.back() != '?') return;
  std::string verb;
  std::size_t rest_at = 0;
  for (const auto& [opening, asked_verb] : {std::pair<std::string_view, std::string_view>{"Onko siell\xE4 ", "Onko"},
                                           {"Ovatko siell\xE4 ", "Onko"},
                                           {"Oliko siell\xE4 ", "Oliko"},
                                           {"Olivatko siell\xE4 ", "Oliko"}}) {
    if (s.starts_with(opening)) {
      verb = asked_verb;
      rest_at = opening.size();
    }
  }
  if (verb.empty()) return;
  std::vector<std::string> words;
  for (std::size_t at = rest_at; at < s.size() - 1;) {
    std::size_t end = s.find(' ', at);
    if (end == std::string::npos || end > s.size() - 1) end = s.size() - 1;
    words.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  if (words.empty()) return;
  // The place: "t\xE4\xE4ll\xE4" ("near here": "t\xE4\xE4ll\xE4 l\xE4hell\xE4"), a word
  // in a case of place with the words before it in the same case ("t\xE4ss\xE4
  // kaupungissa"), or a postposition and its genitive ("aseman l\xE4hell\xE4").
  // (So a place gone to: "Is there a bus to the airport?" gives "Onko
  // lentokent\xE4lle bussia?", "a train to Helsinki" "Helsinkiin"; the
  // illative is a long vowel and "n".)
  // (A place with its owner's suffix is one too: "Is there a shop in your
  // village?" gives "Onko kyl\xE4ss\xE4si kauppaa?", was "Onko siell\xE4 kauppa
  // kyl\xE4ss\xE4si?".)
  const auto place_case = [](std::string w) {
    for (std::string_view suffix : WORDS("mme", "nne", "nsa", "ns\xE4", "ni", "si")) {
      const std::size_t n = suffix.size();
      if (w.size() > n + 5 && w.ends_with(suffix) && (w[w.size() - n - 1] == 'a' || w[w.size() - n - 1] == '\xE4')) {
        w.erase(w.size() - n);
        break;
      }
    }
    if (w.size() < 5) return std::string();
    std::string e = w.substr(w.size() - 3);
    if (e.back() == '\xE4') e.back() = 'a';  // ("t\xE4ss\xE4 kaupungissa": one case)
    if (e == "ssa" || e == "lla" || e == "lle") return e;
    static constexpr std::string_view kVowels = "aeiouy\xE4\xF6";
    const bool illative = e[2] == 'n' && e[0] == e[1] && kVowels.find(e[0]) != std::string_view::npos;
    return illative ? std::string("ill") : std::string();
  };
  std::size_t place_at = words.size();
  std::string place;
  const std::string& last = words.back();
  if (last == "t\xE4\xE4ll\xE4" || last == "tuolla") {
    place_at = words.size() - 1;
    place = last;
    if (place_at > 1 && (words[place_at - 1] == "l\xE4hell\xE4" || words[place_at - 1] == "ymp\xE4ri" ||
                         words[place_at - 1] == "ymp\xE4rill\xE4")) {
      place_at = place_at - 1;
      place = last + " l\xE4hell\xE4";
    }
  } else if ((last == "l\xE4hell\xE4" || last == "vieress\xE4") && words.size() > 2 && words[words.size() - 2].ends_with("n")) {
    place_at = words.size() - 2;
    place = words[place_at] + " " + last;
  } else if (!place_case(last).empty()) {
    place_at = words.size() - 1;
    while (place_at > 1 && place_case(words[place_at - 1]) == place_case(last)) place_at = place_at - 1;
    for (std::size_t k = place_at; k < words.size(); ++k) place += (place.empty() ? "" : " ") + words[k];
  }
  if (place_at == 0) return;
  // The thing: in the partitive, one word or an adjective and its noun
  // before a place ("a bus to the airport" is left).
  // (A word of quantity or one the rules made partitive stays: "Onko
  // mit\xE4\xE4n sy\xF6t\xE4v\xE4\xE4?", "Oliko paljon lunta?")
  const auto partitive_already = [](const std::string& w) {
    static constexpr std::string_view kPartitiveEnds[] = {"aa", "\xE4\xE4", "ta", "t\xE4", "ia", "i\xE4"};
    static constexpr std::string_view kQuantities = " mit\xE4\xE4n jotain paljon v\xE4h\xE4n lis\xE4\xE4 yht\xE4\xE4n ";
    for (std::string_view e : kPartitiveEnds)
      if (w.ends_with(e)) return true;
    return kQuantities.find(" " + LowerWord(w) + " ") != std::string_view::npos;
  };
  bool all_partitive = true;
  for (std::size_t k = 0; k < place_at; ++k) all_partitive = all_partitive && partitive_already(words[k]);
  if (place_at > 2 || (place.empty() && place_at > 1 && !all_partitive)) return;
  // (Two words are an adjective and its noun: "Is there a good restaurant
  // here?")
  if (place_at == 2 && !all_partitive) {
    std::string first = low.substr(low.find("there ") + 6);
    for (std::string_view article : WORDS("a ", "an ", "any ", "some "))
      if (first.starts_with(article)) first.erase(0, article.size());
    first = first.substr(0, first.find(' '));
    if (!lexicon::FormHasClass(first, '5')) return;
  }
  std::string thing;
  for (std::size_t k = 0; k < place_at; ++k) {
    std::string w = words[k];
    if (partitive_already(w)) {
      thing += (thing.empty() ? "" : " ") + w;
      continue;
    }
    if (singular) {
      Num mode = 1;
      Text base = Text(LowerWord(w));
      BuildFinnishParadigm(mode, base);
      if (FormCut.bad() || base.bad()) return;
      const Text stem = Left(base, Len(base) - FormCut);
      const Text partitive = stem + FormTable(7).get();
      const Text genitive = stem + FormTable(1).get();
      // (A word the rules already made partitive, or no noun of the
      // paradigm, is left.)
      if (partitive.bad() || genitive.bad() || Len(partitive) <= Len(base) || !(Left(partitive, 2) == Left(base, 2)).is_true())
        return;
      w = partitive.str();
    }
    thing += (thing.empty() ? "" : " ") + w;
  }
  r = Text(verb + (place.empty() ? "" : " " + place) + " " + thing + "?");
}
// "any" of what one is asked to have is partitive: "Do you have any milk?"
// gives "Onko sinulla maitoa?", "Did they have any bread?" "Oliko heill\xE4
// leip\xE4\xE4?" (were "maito", "leip\xE4"). A plural is partitive already
// ("kysymyksi\xE4").
void HaveAnyAsked(Text& r) {
  if (r.bad() || (!ResultMayHold("lla ") && !ResultMayHold("ll\xE4 "))) return;
  std::string low = SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (!low.starts_with("do ") && !low.starts_with("does ") && !low.starts_with("did ")) return;
  const std::size_t any = low.find(" have any ");
  if (any == std::string::npos || low.find(' ', low.find(' ') + 1) != any) return;
  // (A plural typed is partitive already, whatever its ending: "Do you have
  // any books?" "kirjoja", was "kirjojaa".)
  const std::size_t thing_at = any + 10;
  const std::size_t thing_end = low.find_first_of(" ?.,!", thing_at);
  if (thing_end != std::string::npos && thing_end > thing_at && low[thing_end - 1] == 's') return;
  std::string s = r.str();
  if (s.size() < 8 || s.back() != '?' || (!s.starts_with("Onko ") && !s.starts_with("Oliko "))) return;
  const std::size_t owner_at = s.find(' ') + 1;
  const std::size_t owner_end = s.find(' ', owner_at);
  if (owner_end == std::string::npos) return;
  const std::string owner = s.substr(owner_at, owner_end - owner_at);
  if (!InWordList(" minulla sinulla h\xE4nell\xE4 meill\xE4 teill\xE4 heill\xE4 ", owner)) return;
  const std::string thing = s.substr(owner_end + 1, s.size() - 1 - owner_end - 1);
  if (thing.empty() || thing.find(' ') != std::string::npos) return;
  for (std::string_view e : WORDS("aa", "\xE4\xE4", "ta", "t\xE4", "ia", "i\xE4"))
    if (thing.ends_with(e)) return;
  Num mode = 1;
  Text base = Text(LowerWord(thing));
  BuildFinnishParadigm(mode, base);
  if (FormCut.bad() || base.bad()) return;
  const Text partitive = Left(base, Len(base) - FormCut) + FormTable(7).get();
  if (partitive.bad() || Len(partitive) <= Len(base) || !(Left(partitive, 2) == Left(base, 2)).is_true()) return;
  r = Text(s.substr(0, owner_end + 1) + partitive.str() + "?");
}

// A stem of two syllables in -a or -\xE4 after a consonant takes -e- before
// the comparative's ending ("kova": "kovempi", "kovemmin").
void ComparativeStemVowel(std::string& stem) {
  int syllables = 0;
  bool in_vowel = false;
  for (char c : stem) {
    const bool vowel = std::string_view("aeiouy\xE4\xF6").find(c) != std::string_view::npos;
    if (vowel && !in_vowel) ++syllables;
    in_vowel = vowel;
  }
  if (syllables == 2 && (stem.back() == 'a' || stem.back() == '\xE4') &&
      std::string_view("aeiouy\xE4\xF6").find(stem[stem.size() - 2]) == std::string_view::npos) {
    stem.back() = 'e';
  }
}


// "more" before an adjective is its comparative, on the stem of its
// genitive: "This car is more expensive." gives "T\xE4m\xE4 auto on
// kalliimpi.", "more beautiful" "kauniimpi", "more difficult" "vaikeampi"
// (were "enemm\xE4n kallis"). Only the adjective that stands alone in its
// nominative, as the predicate: a word of two syllables in -a or -\xE4 takes
// -e- ("vanha": "vanhempi").
void MoreOfAnAdjective(Text& r, const std::string& english) {
  if (!lexicon::FormHasClass(english, '5') || lexicon::FormHasClass(english, '1')) return;
  std::string s = r.str();
  const std::size_t at = s.find(" enemm\xE4n ");
  if (at == std::string::npos) return;
  const std::size_t word_at = at + 9;
  const std::size_t word_end = s.find_first_of(" ,.?!", word_at);
  if (word_end == std::string::npos) return;
  // (Before "kuin" or a word of time too: "kauniimpi kuin sisarensa".)
  if (s[word_end] == ' ') {
    const std::size_t next_end = s.find_first_of(" ,.?!", word_end + 1);
    const std::string next = s.substr(word_end + 1, next_end == std::string::npos ? std::string::npos : next_end - word_end - 1);
    static constexpr std::string_view kAfter = " kuin nyt t\xE4n\xE4\xE4n aina jo ";
    if (kAfter.find(" " + next + " ") == std::string_view::npos) return;
  }
  const std::string word = s.substr(word_at, word_end - word_at);
  // (A partitive the rules wrote, "itsen\xE4ist\xE4", is no nominative.)
  for (std::string_view e : WORDS("ta", "t\xE4", "aa", "\xE4\xE4"))
    if (word.ends_with(e)) return;
  Num mode = 1;
  Text base = Text(word);
  BuildFinnishParadigm(mode, base);
  if (FormCut.bad() || base.bad()) return;
  const Text genitive = Left(base, Len(base) - FormCut) + FormTable(1).get();
  if (genitive.bad() || !EndsWith(genitive, "n").is_true() || genitive.str().size() < 4 || genitive.str() == word) return;
  std::string stem = genitive.str().substr(0, genitive.str().size() - 1);
  ComparativeStemVowel(stem);
  s.replace(at + 1, word_end - at - 1, stem + "mpi");
  r = Text(s);
}

// "more" before an adverb in -ly is the adverb's comparative, on the
// adjective's comparative stem: "He drives more slowly than me." gives "H\xE4n
// ajaa hitaammin kuin min\xE4.", "more carefully" "huolellisemmin", "more
// clearly" "selvemmin" (were "enemm\xE4n hitaasti"). A word of two syllables
// in -a or -\xE4 takes -e- ("kova": "kovemmin").
void MoreOfAnAdverb(Text& r) {
  if (r.bad() || !ResultMayHold("nemm\xE4n ")) return;
  // ("often", "usein", has a comparative of its own: "You should call your
  // mother more often." gives "... useammin", was "enemm\xE4n usein".)
  {
    std::string s = r.str();
    bool changed = false;
    for (std::string_view pair : WORDS(" enemm\xE4n usein", "Enemm\xE4n usein")) {
      for (std::size_t at = s.find(pair); at != std::string::npos; at = s.find(pair, at + 1)) {
        const std::size_t end = at + pair.size();
        if (end < s.size() && cp1252::IsWordByte(static_cast<unsigned char>(s[end]))) continue;
        s.replace(pair[0] == ' ' ? at + 1 : at, end - (pair[0] == ' ' ? at + 1 : at), pair[0] == ' ' ? "useammin" : "Useammin");
        changed = true;
      }
    }
    if (changed) {
      r = Text(s);
      return;
    }
  }
  std::string low = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  const std::size_t more = low.find(" more ");
  if (more == std::string::npos) return;
  const std::size_t word_at = more + 6;
  const std::size_t word_end = low.find_first_of(" ,.?!", word_at);
  if (word_end == std::string::npos || word_end - word_at < 4) return;
  if (low.compare(word_end - 2, 2, "ly") != 0) {
    // (The adjective as the predicate: before the sentence's end, "than"
    // or a word of time; "more mashed potatoes" is no comparative.)
    const std::size_t next_end = low.find_first_of(" ,.?!", word_end + 1);
    const std::string next = low[word_end] != ' ' ? std::string()
                                                  : low.substr(word_end + 1, next_end == std::string::npos
                                                                                 ? std::string::npos
                                                                                 : next_end - word_end - 1);
    static constexpr std::string_view kAfter = " than now today already ";
    if (next.empty() || kAfter.find(" " + next + " ") != std::string_view::npos)
      MoreOfAnAdjective(r, low.substr(word_at, word_end - word_at));
    return;
  }
  std::string s = r.str();
  for (std::string_view opening : WORDS(" enemm\xE4n ", "Enemm\xE4n ")) {
    const std::size_t at = opening[0] == ' ' ? s.find(opening) : (s.starts_with(opening) ? 0 : std::string::npos);
    if (at == std::string::npos) continue;
    const std::size_t adverb_at = at + opening.size();
    std::size_t adverb_end = s.find_first_of(" ,.?!", adverb_at);
    if (adverb_end == std::string::npos) adverb_end = s.size();
    std::string stem = s.substr(adverb_at, adverb_end - adverb_at);
    if (stem.size() < 6 || !stem.ends_with("sti")) return;
    stem.erase(stem.size() - 3);
    ComparativeStemVowel(stem);
    std::string comparative = stem + "mmin";
    if (opening[0] != ' ') comparative[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(comparative[0])));
    s.replace(opening[0] == ' ' ? at + 1 : 0, adverb_end - (opening[0] == ' ' ? at + 1 : 0), comparative);
    r = Text(s);
    return;
  }
}

// "nobody" with a form of "be" or "have" + participle is "kukaan" and the
// negation verb: "Nobody was at home." gives "Kukaan ei ollut kotona.", "but
// nobody has come" "mutta kukaan ei ole tullut" (the sentence preparation
// leaves these to the words, which gave "Ei kukaan oli", "ei kukaan on
// tullut"). "Nobody has time." is a possession and stays.
void NobodyWithOlla(Text& r) {
  if (r.bad() || !ResultMayHold("i kukaan ")) return;
  std::string s = r.str();
  std::string low = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  bool changed = false;
  for (std::string_view opening : WORDS("Ei kukaan ", " ei kukaan ")) {
    for (std::size_t at = s.find(opening); at != std::string::npos; at = s.find(opening, at + 1)) {
      const std::size_t verb_at = at + opening.size();
      const std::size_t verb_end = s.find(' ', verb_at);
      if (verb_end == std::string::npos) continue;
      const std::string verb = s.substr(verb_at, verb_end - verb_at);
      std::size_t next_end = s.find_first_of(" ,.?!", verb_end + 1);
      if (next_end == std::string::npos) next_end = s.size();
      const std::string next = s.substr(verb_end + 1, next_end - verb_end - 1);
      const bool participle = next.ends_with("ut") || next.ends_with("yt");
      const bool is = low.find("body is ") != std::string::npos || low.find("one is ") != std::string::npos;
      std::string negated;
      // (The copula may still be the English word here: "Ei kukaan was".)
      if (verb == "oli" || verb == "was") negated = "ei ollut";
      if (verb == "is" || (verb == "on" && (participle || is))) negated = "ei ole";
      if (negated.empty()) continue;
      const std::string kukaan = opening[0] == 'E' ? "Kukaan " : " kukaan ";
      s.replace(at, verb_end - at, kukaan + negated);
      changed = true;
    }
  }
  if (changed) r = Text(s);
}

// Leaving a thing somewhere is "j\xE4tt\xE4\xE4", leaving a place "l\xE4hte\xE4": "I left
// my keys at home." gives "J\xE4tin avaimeni kotiin.", "Do you remember where
// you left your bag?" "Muistatko, mihin j\xE4tit laukkusi?" (the words gave
// "L\xE4hdin avaimeni kotona", "miss\xE4 l\xE4hdit"). A thing: a determiner or an
// owner and a word that is no place after the English verb.
constexpr std::string_view kLeftForms[][2] = {
    {"l\xE4hden", "j\xE4t\xE4n"},       {"l\xE4hdet", "j\xE4t\xE4t"},       {"l\xE4htee", "j\xE4tt\xE4\xE4"},
    {"l\xE4hdemme", "j\xE4t\xE4mme"},   {"l\xE4hdette", "j\xE4t\xE4tte"},   {"l\xE4htev\xE4t", "j\xE4tt\xE4v\xE4t"},
    {"l\xE4hdin", "j\xE4tin"},         {"l\xE4hdit", "j\xE4tit"},         {"l\xE4hti", "j\xE4tti"},
    {"l\xE4hdimme", "j\xE4timme"},     {"l\xE4hditte", "j\xE4titte"},     {"l\xE4htiv\xE4t", "j\xE4ttiv\xE4t"},
    {"l\xE4hde", "j\xE4t\xE4"},         {"l\xE4hte\xE4", "j\xE4tt\xE4\xE4"},    {"l\xE4htenyt", "j\xE4tt\xE4nyt"},
    {"l\xE4hteneet", "j\xE4tt\xE4neet"}, {"l\xE4hditk\xF6", "j\xE4titk\xF6"},  {"l\xE4hdink\xF6", "j\xE4tink\xF6"},
    {"l\xE4htik\xF6", "j\xE4ttik\xF6"},  {"l\xE4hdetk\xF6", "j\xE4t\xE4tk\xF6"},
};

void LeftAThing(Text& r) {
  if (r.bad() || (!ResultMayHold("hd") && !ResultMayHold("ht"))) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.find("left ") == std::string::npos && typed.find("leave ") == std::string::npos) return;
  std::string low = " " + typed + " ";
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  static constexpr std::string_view kOwners = " my your his her our their the a an this that ";
  static constexpr std::string_view kPlaces =
      " home house flat office room school city country town hotel party work station airport shop building"
      " village island meeting table job ";
  bool thing = false;
  for (std::string_view verb : WORDS(" left ", " leave ")) {
    for (std::size_t at = low.find(verb); at != std::string::npos && !thing; at = low.find(verb, at + 1)) {
      const std::size_t w1 = at + verb.size();
      const std::size_t w1_end = low.find_first_of(" ,.?!", w1);
      const std::string first = low.substr(w1, w1_end - w1);
      if (kOwners.find(" " + first + " ") == std::string_view::npos || w1_end == std::string::npos) continue;
      const std::size_t w2_end = low.find_first_of(" ,.?!", w1_end + 1);
      const std::string noun = low.substr(w1_end + 1, w2_end - w1_end - 1);
      thing = !noun.empty() && kPlaces.find(" " + noun + " ") == std::string_view::npos;
    }
  }
  if (!thing) return;
  std::string s = r.str();
  for (std::size_t at = 0; at < s.size();) {
    std::size_t end = s.find_first_of(" ,.?!", at);
    if (end == std::string::npos) end = s.size();
    std::string word = s.substr(at, end - at);
    const bool capital = !word.empty() && word[0] == 'L';
    if (capital) word[0] = 'l';
    for (const auto& row : kLeftForms) {
      if (word != row[0]) continue;
      std::string left(row[1]);
      if (capital) left[0] = 'J';
      s.replace(at, end - at, left);
      // (Where a thing is left is where it goes: "kotiin", "mihin".)
      for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{" kotona", " kotiin"},
                                     {" miss\xE4 ", " mihin "}}) {
        const std::size_t place = s.find(from);
        if (place != std::string::npos && (from[1] == 'k' || low.find(" where ") != std::string::npos)) {
          s.replace(place, from.size(), to);
        }
      }
      if (s.compare(0, 6, "Miss\xE4 ") == 0 && low.compare(0, 7, " where ") == 0) s.replace(0, 6, "Mihin ");
      r = Text(s);
      return;
    }
    at = end + 1;
  }
}

// A question of an auxiliary and a pronoun alone asks back with the verb:
// "Were you?" gives "Olitko?", "Can I?" "Voinko?", "Is it?" "Onko se?" (the
// words gave "Olitko sinua?", "Voi min\xE4?", "Onko it?"). "Do you?" and its
// kind ask back a verb the sentence before said, and are left.
struct AskedBack {
  std::string_view english;
  std::string_view finnish;
};
constexpr AskedBack kAskedBack[] = {
    {"am i", "Olenko"},          {"are you", "Oletko"},           {"is he", "Onko h\xE4n"},
    {"is she", "Onko h\xE4n"},    {"is it", "Onko se"},            {"are we", "Olemmeko"},
    {"are they", "Ovatko he"},   {"was i", "Olinko"},             {"were you", "Olitko"},
    {"was he", "Oliko h\xE4n"},   {"was she", "Oliko h\xE4n"},      {"was it", "Oliko se"},
    {"were we", "Olimmeko"},     {"were they", "Olivatko he"},    {"can i", "Voinko"},
    {"can you", "Voitko"},       {"can he", "Voiko h\xE4n"},       {"can she", "Voiko h\xE4n"},
    {"can we", "Voimmeko"},      {"can they", "Voivatko he"},     {"could i", "Voisinko"},
    {"could you", "Voisitko"},   {"could we", "Voisimmeko"},
};

void AuxiliaryAskedBack(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.size() < 5 || typed.size() > 11 || typed.back() != '?') return;
  std::string low = typed.substr(0, typed.size() - 1);
  while (!low.empty() && low.back() == ' ') low.pop_back();
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  for (const AskedBack& row : kAskedBack) {
    if (low == row.english) {
      r = Text(std::string(row.finnish) + "?");
      return;
    }
  }
}

// A condition of what would be is in the conditional too: "If I had more
// time, I would learn Spanish." gives "Jos minulla olisi enemm\xE4n aikaa,
// oppisin espanjaa.", "I would buy it if I had money." "..., jos minulla
// olisi rahaa.", "If you asked him, he would help you." "Jos kysyisit
// h\xE4nelt\xE4, ..." (the English past gave the Finnish past: "Jos minulla oli
// aikaa"). The past forms of the clause of "jos" become the conditional of
// the same person, and "ei ollut" "ei olisi"; only where the sentence says
// "would" ("'d") outside that clause.
void ConditionOfWould(Text& r) {
  if (r.bad() || !ResultMayHold("os ")) return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str() + " ";
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  const std::size_t at_if = typed.find(" if ");
  if (at_if == std::string::npos) return;
  // The "if" clause of the English: up to its comma, or to the sentence's end
  // where it comes second.
  std::size_t if_end = typed.find(',', at_if);
  if (if_end == std::string::npos) if_end = typed.size();
  const auto would_in = [&typed](std::size_t from, std::size_t to) {
    for (std::string_view w : WORDS(" would ", "'d ")) {
      const std::size_t at = typed.find(w, from);
      if (at != std::string::npos && at < to) return true;
    }
    return false;
  };
  if (!would_in(0, at_if) && !would_in(if_end, typed.size())) return;
  if (would_in(at_if, if_end)) return;
  std::string s = r.str();
  std::size_t at = s.compare(0, 4, "Jos ") == 0 ? 0 : s.find(" jos ");
  if (at == std::string::npos) return;
  at += at == 0 ? 4 : 5;
  std::size_t end = s.find_first_of(",.?!;", at);
  if (end == std::string::npos) end = s.size();
  bool changed = false;
  for (std::size_t w = at; w < end;) {
    std::size_t blank = s.find(' ', w);
    if (blank == std::string::npos || blank > end) blank = end;
    const std::string word = s.substr(w, blank - w);
    std::string conditional;
    static constexpr std::string_view kOlla[][2] = {{"oli", "olisi"},       {"olin", "olisin"},     {"olit", "olisit"},
                                                    {"olimme", "olisimme"}, {"olitte", "olisitte"}, {"olivat", "olisivat"}};
    for (const auto& row : kOlla) {
      if (word == row[0]) conditional = row[1];
    }
    if (!conditional.empty()) {
    } else if (word == "ollut" || word == "olleet") {
      // ("ei ollut" the negation's participle: "ei olisi", "eiv\xE4t olisi".)
      const std::size_t before = s.rfind(' ', w >= 2 ? w - 2 : 0);
      const std::string negation = s.substr(before == std::string::npos ? 0 : before + 1,
                                            w - 1 - (before == std::string::npos ? 0 : before + 1));
      if (negation == "ei" || negation == "en" || negation == "et" || negation == "emme" || negation == "ette" ||
          negation == "eiv\xE4t") {
        conditional = "olisi";
      }
    } else if (const verb_forms::Reading* past = verb_forms::Find(word);
               past != nullptr && (past->kind == verb_forms::Kind::kPastPerson || past->kind == verb_forms::Kind::kPastThird ||
                                   past->kind == verb_forms::Kind::kPastPlural)) {
      const bool plural = past->kind == verb_forms::Kind::kPastPlural;
      for (const auto& [form, reading] : verb_forms::FormsOf(past->headword)) {
        const bool person = past->kind == verb_forms::Kind::kPastPerson && reading.kind == verb_forms::Kind::kConditionalPerson &&
                            std::string(reading.subject) == std::string(past->subject) + " would";
        const bool third = past->kind != verb_forms::Kind::kPastPerson && reading.kind == verb_forms::Kind::kConditionalThird &&
                           (form.ends_with("vat") || form.ends_with("v\xE4t")) == plural;
        if (person || third) {
          conditional = form;
          break;
        }
      }
    }
    if (!conditional.empty()) {
      s.replace(w, blank - w, conditional);
      end += conditional.size() - (blank - w);
      blank = w + conditional.size();
      changed = true;
    }
    w = blank + 1;
  }
  if (changed) r = Text(s);
}

// Visiting someone is being at their home, a place being in it: "She
// visited us last summer." gives "H\xE4n k\xE4vi meill\xE4 viime kes\xE4n\xE4.", "I visited
// my aunt." "K\xE4vin t\xE4tini luona.", "We visit our parents." "K\xE4ymme
// vanhempiemme luona.", "We visited the museum." "K\xE4vimme museossa." (the
// object of "k\xE4yd\xE4" gave "meid\xE4t", "t\xE4tini", "museon"). The word after the
// form of "k\xE4yd\xE4": a pronoun, a noun of a person (the stems below) or
// another noun in the genitive; a name is left as it is (a person's home or
// a town: "Annan luona", "Oulussa").
constexpr std::string_view kVisitedPronouns[][2] = {
    {"minut", "minulla"}, {"sinut", "sinulla"}, {"h\xE4net", "h\xE4nell\xE4"},
    {"meid\xE4t", "meill\xE4"}, {"teid\xE4t", "teill\xE4"}, {"heid\xE4t", "heill\xE4"}};
constexpr std::string_view kPersonStems[] = {
    "\xE4iti", "is\xE4", "isovanhem", "iso\xE4iti", "isoisi", "mummo", "mummi", "vaari", "pappa", "t\xE4ti", "set\xE4", "eno",
    "yst\xE4v\xE4", "kaveri", "velje", "sisko", "sisare", "poika", "poja", "tytt\xE4re", "lapse", "naapuri", "serkku",
    "tytt\xF6yst\xE4v\xE4", "poikayst\xE4v\xE4", "perhee", "sukulai", "appi", "anoppi", "kummi"};

void VisitAtSomeone(Text& r) {
  if (r.bad() || (!ResultMayHold("\xE4y") && !ResultMayHold("\xE4vi"))) return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str() + " ";
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (typed.find(" visit") == std::string::npos) return;
  std::string s = r.str();
  for (std::size_t at = 0; at < s.size();) {
    std::size_t end = s.find(' ', at);
    if (end == std::string::npos) break;
    std::string verb = s.substr(at, end - at);
    verb[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(verb[0])));
    at = end + 1;
    if (verb.compare(0, 3, "k\xE4y") != 0 && verb.compare(0, 4, "k\xE4vi") != 0) continue;
    std::size_t word_end = s.find_first_of(" ,.?!;:", at);
    if (word_end == std::string::npos) word_end = s.size();
    // (A subject pronoun after the asking verb stands between: "K\xE4vitk\xF6
    // sin\xE4 h\xE4net?")
    if (word_end < s.size() && s[word_end] == ' ') {
      const std::string subject = s.substr(at, word_end - at);
      // (So an adverb of frequency the verb took before it: "K\xE4y usein
      // meill\xE4", was "useissa meid\xE4t".)
      if (subject == "sin\xE4" || subject == "min\xE4" || subject == "h\xE4n" || subject == "me" || subject == "te" ||
          subject == "he" || subject == "usein" || subject == "aina" || subject == "joskus" ||
          subject == "yleens\xE4" || subject == "harvoin" || subject == "viel\xE4" || subject == "my\xF6s") {
        at = word_end + 1;
        word_end = s.find_first_of(" ,.?!;:", at);
        if (word_end == std::string::npos) word_end = s.size();
      }
    }
    const std::string word = s.substr(at, word_end - at);
    if (word.size() < 3) return;
    for (const auto& row : kVisitedPronouns) {
      if (word == row[0]) {
        s.replace(at, word.size(), row[1]);
        r = Text(s);
        return;
      }
    }
    if (std::isupper(static_cast<unsigned char>(word[0])) || cp1252::Lower(static_cast<unsigned char>(word[0])) != static_cast<unsigned char>(word[0])) return;
    // Parents with an owner's suffix, in the plural: "vanhempamme" is
    // "vanhempiemme luona".
    if (word.compare(0, 8, "vanhempa") == 0) {
      s.replace(at, word.size(), "vanhempie" + word.substr(8) + " luona");
      r = Text(s);
      return;
    }
    // So grandparents: "isovanhempani" is "isovanhempieni luona".
    if (word.compare(0, 11, "isovanhempa") == 0) {
      s.replace(at, word.size(), "isovanhempie" + word.substr(11) + " luona");
      r = Text(s);
      return;
    }
    bool person = word.size() > 4 && (word.ends_with("jan") || word.ends_with("j\xE4n"));
    for (std::string_view stem : kPersonStems) person = person || word.compare(0, stem.size(), stem) == 0;
    if (person) {
      s.insert(word_end, " luona");
      r = Text(s);
      return;
    }
    // A place in the genitive: its stem in the inessive ("museon" "museossa").
    if (word.size() > 4 && word.back() == 'n') {
      const bool back = BackHarmony(Text(word));
      s.replace(at, word.size(), word.substr(0, word.size() - 1) + (back ? "ssa" : "ss\xE4"));
      r = Text(s);
    }
    return;
  }
}

// One's own thing had is "oma" with no owner before it: "They have their
// own house." gives "Heill\xE4 on oma talo.", "I have my own room."
// "Minulla on oma huone." (the owner's genitive and "own" in the genitive
// gave "Heill\xE4 on heid\xE4n oman talo"). Only right after the possession's
// "on" or "oli" of the owner's own person.
void OwnThingHad(Text& r) {
  if (r.bad() || !ResultMayHold(" oman ")) return;
  static constexpr std::string_view kOwners[][2] = {
      {"minulla", "minun"}, {"sinulla", "sinun"}, {"h\xE4nell\xE4", "h\xE4nen"},
      {"meill\xE4", "meid\xE4n"}, {"teill\xE4", "teid\xE4n"}, {"heill\xE4", "heid\xE4n"}};
  std::string s = r.str();
  bool changed = false;
  for (const auto& owner : kOwners) {
    for (std::string_view verb : WORDS(" on ", " oli ")) {
      const std::string phrase = std::string(owner[0]) + std::string(verb) + std::string(owner[1]) + " oman ";
      for (std::size_t at = 0; at < s.size();) {
        std::string low = s.substr(at);
        for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
        const std::size_t found = low.find(phrase);
        if (found == std::string::npos) break;
        const std::size_t start = at + found;
        if (start > 0 && s[start - 1] != ' ') {
          at = start + 1;
          continue;
        }
        const std::size_t owner_end = start + owner[0].size() + verb.size();
        // (A thing that took the owner's suffix is left as the rules wrote
        // it: "meill\xE4 on meid\xE4n oman vedemme".)
        const std::size_t thing_at = owner_end + owner[1].size() + 6;
        const std::size_t thing_end = std::min(s.find_first_of(" ,.?!", thing_at), s.size());
        const std::string thing = s.substr(thing_at, thing_end - thing_at);
        bool suffix = false;
        for (std::string_view e : WORDS("ni", "si", "nsa", "ns\xE4", "mme", "nne", "an", "\xE4n")) suffix = suffix || thing.ends_with(e);
        if (suffix) {
          at = start + 1;
          continue;
        }
        s.replace(owner_end, owner[1].size() + 6, "oma ");
        changed = true;
        at = owner_end;
      }
    }
  }
  if (changed) r = Text(s);
}

// A thing that stops with no object ends: "The rain has stopped." gives
// "Sade on loppunut.", "When the music stops, ..." "Kun musiikki loppuu, ..."
// (the first sense "lopettaa" takes an object: "Sade on lopettanut"). Only
// the third person after a noun that is no person's pronoun, where the
// English "stop" has no object after it: the clause ends, or a word of time
// or manner follows.
void StopWithoutObject(Text& r) {
  if (r.bad() || !ResultMayHold("lopet")) return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str() + " ";
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  bool intransitive = false;
  for (std::string_view stop : WORDS(" stop", " stops", " stopped")) {
    for (std::size_t at = typed.find(stop); at != std::string::npos && !intransitive; at = typed.find(stop, at + 1)) {
      const std::size_t next = at + stop.size();
      if (next >= typed.size() || std::isalpha(static_cast<unsigned char>(typed[next]))) continue;
      if (typed[next] != ' ' || next + 1 >= typed.size()) {
        intransitive = true;
        continue;
      }
      std::size_t end = typed.find_first_of(" ,.?!", next + 1);
      if (end == std::string::npos) end = typed.size();
      const std::string after = typed.substr(next + 1, end - next - 1);
      // (and the weather that stops, which the preparation read as its rain:
      // "It has stopped raining." gives "Sade on loppunut.")
      static constexpr std::string_view kAfter =
          " now again soon suddenly here there at after in at yesterday today when raining ";
      intransitive = after.empty() || (after.size() > 3 && after.ends_with("ly")) ||
                     kAfter.find(" " + after + " ") != std::string_view::npos;
    }
  }
  if (!intransitive) return;
  static constexpr std::string_view kForms[][2] = {{"lopettaa", "loppuu"},       {"lopetti", "loppui"},
                                                   {"lopettavat", "loppuvat"},   {"lopettivat", "loppuivat"},
                                                   {"lopettanut", "loppunut"},   {"lopettaneet", "loppuneet"}};
  std::string out = r.str();
  bool changed = false;
  for (const auto& row : kForms) {
    for (std::size_t at = out.find(row[0]); at != std::string::npos; at = out.find(row[0], at + 1)) {
      const std::size_t end = at + row[0].size();
      if ((at > 0 && out[at - 1] != ' ') || (end < out.size() && std::isalpha(static_cast<unsigned char>(out[end])))) continue;
      // (The word before: the noun, or "on"/"ovat" after it; no pronoun of a person.)
      std::size_t before_end = at == 0 ? 0 : at - 1;
      std::size_t before_at = out.rfind(' ', before_end == 0 ? 0 : before_end - 1);
      std::string before = out.substr(before_at == std::string::npos ? 0 : before_at + 1,
                                      before_end - (before_at == std::string::npos ? 0 : before_at + 1));
      if ((before == "on" || before == "ovat" || before == "oli" || before == "olivat") && before_at != std::string::npos && before_at > 0) {
        before_end = before_at;
        before_at = out.rfind(' ', before_end - 1);
        before = out.substr(before_at == std::string::npos ? 0 : before_at + 1,
                            before_end - (before_at == std::string::npos ? 0 : before_at + 1));
      }
      bool person = !before.empty() && cp1252::Lower(static_cast<unsigned char>(before[0])) != static_cast<unsigned char>(before[0]) &&
                    before_at != std::string::npos;
      for (char& c : before) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      for (std::string_view stem : kPersonStems) person = person || before.compare(0, stem.size(), stem) == 0;
      person = person || before.ends_with("ja") || before.ends_with("j\xE4");
      if (person || before.empty() || before == "h\xE4n" || before == "he" || before == "se" || before == "ne" || before == "joka" ||
          before == "jotka" || before == "kuka") {
        continue;
      }
      out.replace(at, row[0].size(), row[1]);
      changed = true;
    }
  }
  if (changed) r = Text(out);
}

// A verb whose past is its present ("read", "put") said beside a past is
// the past: "I read the book that you gave me." gives "Luin kirjan, jonka
// annoit minulle.", "Yesterday I read a good book." "Eilen luin ..." (the
// present form gave "Luen kirjan", "Eilen min\xE4 luen"). Only after "I",
// "you", "we" or "they"; the Finnish person form of the verb's Finnish
// becomes its past of the same person.
struct SamePast {
  std::string_view english;
  std::string_view finnish;  // the Finnish verb (Windows-1252)
};
constexpr SamePast kSamePasts[] = {{"read", "lukea"},   {"put", "panna"},     {"put", "laittaa"}, {"shut", "sulkea"},
                                   {"cut", "leikata"}, {"hurt", "satuttaa"}, {"let", "antaa"},   {"set", "asettaa"}};

void PastOfASamePastVerb(Text& r) {
  if (r.bad()) return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str() + " ";
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  // (Each subject and verb below holds the verb between blanks: a sentence
  // with none of the verbs is passed over before the pairs are made.)
  // (" read " stands in the sentence where a word between two blanks is
  // "read": the words are read once, not searched for one by one.)
  bool any_verb = false;
  for (std::size_t at = 0; !any_verb && at < typed.size();) {
    const std::size_t blank = typed.find(' ', at);
    if (blank == std::string::npos) break;
    const std::size_t next = typed.find(' ', blank + 1);
    if (next == std::string::npos) break;
    any_verb = WORDS("read", "put", "shut", "cut", "hurt", "let", "set")
                   .Holds(std::string_view(typed).substr(blank + 1, next - blank - 1));
    at = next;
  }
  if (!any_verb) return;
  const SamePast* verb = nullptr;
  for (const SamePast& row : kSamePasts) {
    for (std::string_view subject : WORDS(" i ", " you ", " we ", " they ")) {
      const std::size_t at = core::FindIn(typed, std::string(subject) + std::string(row.english) + " ");
      if (at == std::string::npos) continue;
      // (Not after an auxiliary that says the tense itself: "Where did you
      // put the scissors?", "Do you read?")
      const std::size_t before = typed.rfind(' ', at == 0 ? 0 : at - 1);
      const std::string aux = before == std::string::npos ? std::string() : typed.substr(before + 1, at - before - 1);
      static constexpr std::string_view kAuxiliaries = " do does did don't doesn't didn't will would can could shall should must ";
      if (!aux.empty() && kAuxiliaries.find(" " + aux + " ") != std::string_view::npos) continue;
      verb = &row;
    }
  }
  if (verb == nullptr) return;
  // A past beside it: another verb's past, or a word of past time.
  bool past = false;
  for (std::size_t at = 1; at < typed.size() && !past;) {
    std::size_t end = at;
    while (end < typed.size() && (std::isalpha(static_cast<unsigned char>(typed[end])) || typed[end] == '\'')) ++end;
    const std::string word = typed.substr(at, end - at);
    at = end + 1;
    if (word.empty() || word == verb->english) continue;
    static constexpr std::string_view kPastWords = " was were had did didn't wasn't weren't hadn't yesterday ago last ";
    past = kPastWords.find(" " + word + " ") != std::string_view::npos ||
           (word.size() > 2 && !lexicon::EnglishBaseOfPast(word).empty());
  }
  if (!past) return;
  std::string s = r.str();
  for (std::size_t at = 0; at < s.size();) {
    std::size_t end = s.find_first_of(" ,.?!;:", at);
    if (end == std::string::npos) end = s.size();
    std::string word = s.substr(at, end - at);
    const bool capital = !word.empty() && cp1252::Lower(static_cast<unsigned char>(word[0])) != static_cast<unsigned char>(word[0]);
    if (capital) word[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(word[0])));
    const verb_forms::Reading* present = verb_forms::Find(word);
    if (present != nullptr && present->kind == verb_forms::Kind::kPresentPerson) {
      bool same = false;
      for (const SamePast& row : kSamePasts) same = same || (row.english == verb->english && present->headword == row.finnish);
      for (const auto& [form, reading] : same ? verb_forms::FormsOf(present->headword)
                                              : std::vector<std::pair<std::string, verb_forms::Reading>>()) {
        if (reading.kind != verb_forms::Kind::kPastPerson || std::string(reading.subject) != present->subject) continue;
        std::string out = form;
        if (capital) out[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(out[0])));
        s.replace(at, end - at, out);
        r = Text(s);
        return;
      }
    }
    at = end + 1;
  }
}

// "How much is this?" asks the price: "Paljonko t\xE4m\xE4 maksaa?", "How much are
// the tickets?" "Paljonko liput maksavat?" (the words gave "Paljonko on
// t\xE4m\xE4?"). A subject of one or two words.
void PriceAsked(Text& r) {
  if (r.bad() || !ResultMayHold("Paljonko o")) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  // (The preparation asks "How much does this cost?" as "How much is this?".)
  const bool asked_cost = (typed.compare(0, 14, "How much does ") == 0 || typed.compare(0, 12, "How much do ") == 0) &&
                          typed.ends_with(" cost?");
  if (typed.back() != '?' ||
      (typed.compare(0, 12, "How much is ") != 0 && typed.compare(0, 13, "How much are ") != 0 && !asked_cost))
    return;
  const std::string& s = r.str();
  for (const auto& [opening, verb] : {std::pair<std::string_view, std::string_view>{"Paljonko on ", " maksaa?"},
                                      {"Paljonko ovat ", " maksavat?"}}) {
    if (s.compare(0, opening.size(), opening) != 0 || s.back() != '?') continue;
    const std::string subject = s.substr(opening.size(), s.size() - opening.size() - 1);
    if (subject.empty() || std::count(subject.begin(), subject.end(), ' ') > 1 || subject.find(',') != std::string::npos) return;
    r = Text("Paljonko " + subject + std::string(verb));
    return;
  }
}

// Asking whether one minds asks whether it bothers them: "Do you mind if I
// sit here?" gives "Haittaako, jos istun t\xE4ss\xE4?" (the words gave "Katsotko
// sin\xE4, jos").
void MindAsked(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.compare(0, 15, "Do you mind if ") != 0 && typed.compare(0, 18, "Would you mind if ") != 0) return;
  const std::string& s = r.str();
  std::size_t at = s.find(" jos ");
  if (at == std::string::npos) return;
  if (at > 0 && s[at - 1] == ',') --at;
  // (The words before "jos" are the asking verb and its pronoun.)
  if (std::count(s.begin(), s.begin() + static_cast<long>(at), ' ') > 1) return;
  r = Text(std::string(typed[0] == 'W' ? "Haittaisiko" : "Haittaako") + ", jos " + s.substr(s.find(" jos ") + 5));
}

// "unless" is "ellei" with the verb's negative form, in the subject's
// person: "Unless it rains, we will go." gives "Ellei sada, menemme.",
// "Unless you hurry, ..." "Ellet kiiruhda, ..." (the words gave "Ellei
// sataa", "Ellei sin\xE4 kiiruhdat"). The verb is a common one in the present.
void UnlessNegated(Text& r) {
  if (r.bad() || !ResultMayHold("llei ")) return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  if (typed.find(" unless ") == std::string::npos) return;
  std::string s = r.str();
  std::size_t at = s.compare(0, 6, "Ellei ") == 0 ? 0 : s.find(" ellei ");
  if (at == std::string::npos) return;
  const std::size_t word_at = at == 0 ? 6 : at + 7;
  static constexpr std::string_view kPersons[][2] = {
      {"min\xE4", "ellen"}, {"sin\xE4", "ellet"}, {"me", "ellemme"}, {"te", "ellette"}, {"he", "elleiv\xE4t"}, {"h\xE4n", "ellei h\xE4n"}};
  std::string negation = "ellei";
  std::size_t verb_at = word_at;
  std::size_t end = s.find_first_of(" ,.?!;:", verb_at);
  if (end == std::string::npos) return;
  for (const auto& row : kPersons) {
    if (s.compare(word_at, end - word_at, row[0]) == 0 && s[end] == ' ') {
      negation = row[1];
      verb_at = end + 1;
      end = s.find_first_of(" ,.?!;:", verb_at);
      if (end == std::string::npos) return;
    }
  }
  const verb_forms::Reading* verb = verb_forms::Find(s.substr(verb_at, end - verb_at));
  if (verb == nullptr || (verb->kind != verb_forms::Kind::kPresentPerson && verb->kind != verb_forms::Kind::kPresentThird)) return;
  std::string stem;
  for (const auto& [form, reading] : verb_forms::FormsOf(verb->headword)) {
    if (reading.kind == verb_forms::Kind::kPresentPerson && std::string(reading.subject) == "i" && form.ends_with("n")) {
      stem = form.substr(0, form.size() - 1);
      break;
    }
  }
  if (stem.empty()) return;
  if (at == 0) negation[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(negation[0])));
  const std::size_t from = at == 0 ? 0 : at + 1;
  s.replace(from, end - from, negation + " " + stem);
  r = Text(s);
}

// Asking to get a thing asks with "saada" itself: "Can I have the bill?"
// (read as "Can I get the bill?") gives "Saanko laskun?", "Could I have a
// glass of water?" "Saisinko lasin vett\xE4?" (were "Voinko saada laskun?",
// "Voisinko saada"). At the question's start or after a comma.
void GetAsked(Text& r) {
  if (r.bad() || r.str().empty() || r.str().back() != '?' || r.str().find(" saada ") == std::string::npos) return;
  static constexpr std::string_view kAsks[][2] = {{"Voinko saada ", "Saanko "},
                                                  {"Voisinko saada ", "Saisinko "},
                                                  {"Voimmeko saada ", "Saammeko "},
                                                  {"Voisimmeko saada ", "Saisimmeko "}};
  std::string s = r.str();
  for (const auto& row : kAsks) {
    std::size_t at = s.compare(0, row[0].size(), row[0]) == 0 ? 0 : std::string::npos;
    if (at == std::string::npos) {
      std::string low = ", " + std::string(row[0]);
      low[2] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(low[2])));
      at = s.find(low);
      if (at == std::string::npos) continue;
      std::string to = ", " + std::string(row[1]);
      to[2] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(to[2])));
      s.replace(at, low.size(), to);
    } else {
      s.replace(0, row[0].size(), row[1]);
    }
    r = Text(s);
    return;
  }
}

// The question read without its opening address gets it back in front:
// "Excuse me, can I sit here?" gives "Anteeksi, voinko istua t\xE4ss\xE4?" (the
// question read after the comma gave "Anteeksi, voi min\xE4 istun").
void OpeningAddressBack(Text& r, const OpeningAddress& address) {
  if (r.bad() || r.str().empty()) return;
  std::string s = r.str();
  s[0] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[0])));
  r = Text(address.finnish + ", " + s);
}

}  // namespace

OpeningAddress OpeningAddressOfQuestion(std::string_view typed) {
  OpeningAddress none;
  if (typed.size() < 10 || typed.back() != '?') return none;
  const std::size_t comma = typed.find(", ");
  if (comma == std::string_view::npos || comma < 2 || comma > 12) return none;
  std::size_t next_end = typed.find(' ', comma + 2);
  if (next_end == std::string_view::npos) return none;
  std::string next(typed.substr(comma + 2, next_end - comma - 2));
  for (char& c : next) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  static constexpr std::string_view kAsking = " can could would will do does did is are was were have has may shall am ";
  if (kAsking.find(" " + next + " ") == std::string_view::npos) return none;
  std::string opening(typed.substr(0, comma));
  std::string low = opening;
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  static constexpr std::string_view kAddresses[][2] = {
      {"excuse me", "Anteeksi"}, {"sorry", "Anteeksi"}, {"hi", "Hei"},     {"hello", "Hei"},   {"hey", "Hei"},
      {"mum", "\xC4iti"},         {"mom", "\xC4iti"},     {"mummy", "\xC4iti"}, {"dad", "Is\xE4"},   {"daddy", "Is\xE4"},
      {"darling", "Kulta"},      {"honey", "Kulta"},     {"okay", "Okei"},  {"ok", "Okei"},     {"yes", "Kyll\xE4"},
      {"well", "No"},            {"oh", "Ai"}};
  for (const auto& row : kAddresses) {
    if (low == row[0]) return {comma + 2, std::string(row[1])};
  }
  // A name: one word of letters with a capital first that the dictionary
  // holds as a name ("Tom, ...", "Anna, ...").
  if (opening.size() < 2 || !std::isupper(static_cast<unsigned char>(opening[0])) ||
      !std::all_of(low.begin() + 1, low.end(), [](char c) { return c >= 'a' && c <= 'z'; }) ||
      !lexicon::FormHasClass(low, '2')) {
    return none;
  }
  return {comma + 2, opening};
}

OpeningAddress FinnishOpeningAddressOfQuestion(std::string_view typed) {
  OpeningAddress none;
  if (typed.size() < 10 || typed.back() != '?') return none;
  const std::size_t comma = typed.find(", ");
  if (comma == std::string_view::npos || comma < 2 || comma > 9) return none;
  std::size_t next_end = typed.find_first_of(" ?", comma + 2);
  if (next_end == std::string_view::npos) return none;
  std::string next(typed.substr(comma + 2, next_end - comma - 2));
  for (char& c : next) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  // The question opens with a question word or a verb asked with "-ko".
  static constexpr std::string_view kQuestionWords =
      " mit\xE4 mik\xE4 miss\xE4 mist\xE4 mihin minne milloin miksi miten kuinka kuka kenen kenelle paljonko montako "
      "kumpi mill\xE4 ";
  const bool asked = next.size() > 3 && (next.ends_with("ko") || next.ends_with("k\xF6") || next.ends_with("kos") ||
                                          next.ends_with("k\xF6s"));
  if (!asked && kQuestionWords.find(" " + next + " ") == std::string_view::npos) return none;
  std::string low(typed.substr(0, comma));
  for (char& c : low) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  static constexpr std::string_view kAddresses[][2] = {
      {"anteeksi", "Excuse me"}, {"hei", "Hi"},   {"moi", "Hi"},          {"terve", "Hi"},   {"kiitos", "Thanks"},
      {"okei", "Okay"},          {"ok", "Okay"},  {"kuule", "Listen"},    {"\xE4iti", "Mum"}, {"is\xE4", "Dad"},
      {"kulta", "Darling"},      {"no", "Well"},  {"niin", "So"}};
  for (const auto& row : kAddresses) {
    if (low == row[0]) return {comma + 2, std::string(row[1])};
  }
  return none;
}

// "what" asking inside a sentence is the object of its clause's verb, in
// the partitive: "I do not know what he wants." gave "En tied\xE4 mik\xE4 h\xE4n
// haluaa.", now "En tied\xE4, mit\xE4 h\xE4n haluaa." (the comma and the
// pronoun's drop follow from "mit\xE4"), "Tell me what you need." "Kerro
// minulle, mit\xE4 tarvitset.". What a thing is keeps "mik\xE4": "I know what
// it is." "Tied\xE4n, mik\xE4 se on.".
void WhatAsObjectOfClause(Text& r) {
  if (r.bad()) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (!TypedHoldsAfterFirst(typed, " what ")) return;
  std::string s = r.str();
  constexpr std::string_view kWhat = " mik\xE4 ";
  bool changed = false;
  for (std::size_t at = s.find(kWhat); at != std::string::npos; at = s.find(kWhat, at + 1)) {
    // (After a word's letter: a comma or a question before it is another reading.)
    const unsigned char before = static_cast<unsigned char>(s[at - 1 + (at == 0 ? 1 : 0)]);
    if (at == 0 || !(std::isalpha(before) || before >= 0xC0)) continue;
    // ("what time" is the hour, written later: "mihin aikaan".)
    if (s.compare(at + kWhat.size(), 5, "ajan ") == 0) continue;
    // A form of "olla" in its clause, not the helper of a past participle:
    // what a thing is ("Ihmettelen, mik\xE4 Tomin lempiruoka on."; but "mit\xE4
    // Mary oli kertonut").
    bool be = false;
    std::size_t w = at + kWhat.size();
    std::string_view last;
    while (w < s.size()) {
      std::size_t end = w;
      while (end < s.size() && s[end] != ' ' && s[end] != ',' && s[end] != '.' && s[end] != '?' && s[end] != '!') ++end;
      const std::string_view word(s.data() + w, end - w);
      const bool participle = word.size() > 4 && (word.ends_with("nut") || word.ends_with("nyt") || word.ends_with("lut") ||
                                                  word.ends_with("lyt") || word.ends_with("sut") || word.ends_with("syt") ||
                                                  word.ends_with("rut") || word.ends_with("ryt") || word.ends_with("neet"));
      if (participle && be && !last.empty()) be = false;
      for (std::string_view b : WORDS("on", "oli", "ovat", "olivat", "olisi", "ole", "olla", "olen", "olet", "olemme", "olette")) {
        if (word == b) {
          be = true;
          last = word;
        }
      }
      if (end >= s.size() || s[end] != ' ') break;
      w = end + 1;
    }
    if (be) continue;
    s.replace(at, kWhat.size(), " mit\xE4 ");
    changed = true;
  }
  if (changed) r = Text(s);
}

// A plural "are" or "were" the rules left English at the end of a clause,
// where the row of "are" finds no blank after it: "I know where the
// children are." gave "Tied\xE4n, miss\xE4 lapset are.", now "... lapset ovat.",
// "Do you know where my keys were?" "..., miss\xE4 avaimeni olivat?".
void CopulaEndingAClause(Text& r) {
  if (r.bad()) return;
  std::string s = r.str();
  bool changed = false;
  for (const auto& [english, finnish] : {std::pair<std::string_view, std::string_view>{" are", " ovat"}, {" were", " olivat"}}) {
    for (std::size_t at = s.find(english); at != std::string::npos; at = s.find(english, at + 1)) {
      const std::size_t end = at + english.size();
      if (end < s.size() && s[end] != '.' && s[end] != '?' && s[end] != '!' && s[end] != ',') continue;
      s.replace(at, english.size(), finnish);
      changed = true;
    }
  }
  if (changed) r = Text(s);
}

// A part of the body that hurts is sore, "kipe\xE4": "My knee hurts." gives
// "Polveni on kipe\xE4.", "My feet hurt." "Jalkani ovat kipe\xE4t." (the words
// gave "Polveni sattuu.", the knee hurting someone, and read "hurt" after a
// plural as the past: "Jalkani sattuivat."). Only the owner, the part and
// the verb: "My leg hurts when I walk." is left as the rules wrote it.
void SorePartOfTheBody(Text& r) {
  if (r.bad() || !ResultMayHold(" sattu")) return;
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  if (typed.size() < 10 || typed.back() != '.') return;
  std::vector<std::string> words;
  for (std::size_t at = 0; at < typed.size() - 1;) {
    std::size_t end = typed.find(' ', at);
    if (end == std::string::npos || end > typed.size() - 1) end = typed.size() - 1;
    words.push_back(typed.substr(at, end - at));
    at = end + 1;
  }
  if (words.size() != 3) return;
  static constexpr std::string_view kOwners = " My Your His Her Our Their ";
  if (kOwners.find(" " + words[0] + " ") == std::string_view::npos) return;
  const std::string& part = words[1];
  if (part.size() < 3 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return;
  const bool plural = words[2] == "hurt";
  if (!plural && words[2] != "hurts") return;
  if (plural && !part.ends_with("s") && part != "feet" && part != "teeth") return;
  std::string out = r.str();
  for (std::string_view verb : {" sattuu.", " sattuvat.", " sattui.", " sattuivat."}) {
    if (!out.ends_with(verb)) continue;
    out.replace(out.size() - verb.size(), verb.size(), plural ? " ovat kipe\xE4t." : " on kipe\xE4.");
    r = Text(out);
    return;
  }
}

// A thing put here is put to stay in its place: "Put the box here." gives
// "Pane laatikko t\xE4h\xE4n.", "She put the flowers there." "H\xE4n pani kukat
// sinne." (were "t\xE4\xE4ll\xE4", "siell\xE4", where a thing is).
void PutInAPlace(Text& r) {
  if (r.bad() || !(ResultMayHold("t\xE4\xE4ll\xE4") || ResultMayHold("siell\xE4") || ResultMayHold("t\xE4ss\xE4"))) return;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str();
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  bool put = false;
  for (std::string_view verb : {" put ", " puts ", " putting ", " place ", " places ", " placed "}) {
    put = put || typed.find(verb) != std::string::npos;
  }
  // (So is one who stays, "j\xE4\xE4d\xE4", where the verb the rules chose is
  // that: "Stay here." gives "J\xE4\xE4 t\xE4nne.", "Can I stay here
  // tonight?" "Voinko j\xE4\xE4d\xE4 t\xE4nne t\xE4n\xE4 iltana?" (were "t\xE4\xE4ll\xE4");
  // "olla" and "pysy\xE4" keep the place where one is.)
  bool stay = false;
  for (std::string_view verb : {" stay ", " stays ", " stayed ", " staying "}) {
    stay = stay || typed.find(verb) != std::string::npos;
  }
  stay = stay && (ResultMayHold("J\xE4\xE4") || ResultMayHold(" j\xE4\xE4") || ResultMayHold("J\xE4i") ||
                  ResultMayHold(" j\xE4i"));
  for (char& c : typed)
    if (c == '.' || c == ',' || c == '?' || c == '!') c = ' ';
  // (One told to sit down sits down into the place: "Please sit here."
  // gives "Istu t\xE4h\xE4n, kiitos.", "Sit down here." "Istu t\xE4h\xE4n." (were
  // "Istu t\xE4ss\xE4"); "I am sitting here." keeps "t\xE4ss\xE4".)
  const bool sit_order = typed.starts_with(" sit ") || typed.starts_with(" please sit ") ||
                         typed.starts_with(" come and sit ");
  if (sit_order && typed.find(" here ") != std::string::npos &&
      (r.str().find("stu t\xE4ss\xE4") != std::string::npos ||
       r.str().find("stukaa t\xE4ss\xE4") != std::string::npos)) {
    RewriteResult(" t\xE4ss\xE4", " t\xE4h\xE4n");
  }
  if (!put && !stay) return;
  if (typed.find(" here ") != std::string::npos) RewriteResult(" t\xE4\xE4ll\xE4", put ? " t\xE4h\xE4n" : " t\xE4nne");
  if (typed.find(" there ") != std::string::npos) RewriteResult(" siell\xE4", " sinne");
}

void CorrectFinnishOutput() {
  Text& R = SentenceResult;
  // A question read without its opening address is post-edited as it was
  // read, and gets the address back in front at the end.
  const Text typed = SourceSentences(SentenceIndex);
  const OpeningAddress address = typed.bad() ? OpeningAddress() : OpeningAddressOfQuestion(typed.str());
  if (address.length > 0) {
    std::string question = typed.str().substr(address.length);
    question[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(question[0])));
    SourceSentences(SentenceIndex) = Text(question);
  }
  TrimInPlace(R);
  UpperFirstLetter(R);
  // The rows marked so mend only what the rules wrote ("aaa" in "Aaaargh"
  // is the user's).
  ApplyCorrectionRows(R, FinnishCorrections(), SourceSentences(SentenceIndex).get().str());
  if (ResultMayHold(" are") || ResultMayHold(" were")) CopulaEndingAClause(R);
  if (ResultMayHold(" mik\xE4 ")) WhatAsObjectOfClause(R);
  OwnerSuffixAfterAdjective(R);
  // Row 21 leaves two blanks where it took " of " out ("3 laukkua  2.5 kg").
  RewriteResult("  ", " ");
  LowerDaysAndMonths(R);
  // "I have been to Paris." gives "Olen k\xE4ynyt Pariisissa." (the
  // preparation read "been to" as "been in": "ollut Pariisissa").
  if (Contains(SourceSentences(SentenceIndex), " been to ").is_true()) {
    RewriteResult(" ollut ", " k\xE4ynyt ");
    RewriteResult(" olleet ", " k\xE4yneet ");
  }
  WeatherWithDegree(R);
  WeatherWithDegreeInClause(R);
  WeatherAdverbFirst(R);
  WeatherVerbPlaceFirst(R);
  OwnSuffixByVerb(R);
  GoodTimeHad(R);
  EverInQuestion(R);
  WeatherQuestionAdverbFirst(R);
  WhereToForMotion(R);
  LanguageSpoken(R);
  TimeQuestionPhrase(R);
  WhereFromForGetting(R);
  WhereInAClause(R);
  ThatEndingTheSentence(R);
  ShortAnswer(R);
  QuestionsOfAFewWords(R);
  AnyAsObjectOfNegation(R);
  AskedToDo(R);
  WeForAnotherAndI(R);
  WhatOneBecomes(R);
  ThereIsPlaceFirst(R);
  MainVerbAfterPluralRelative(R);
  ItIsHardToDo(R);
  ThingTooToBeDone(R);
  StoppedDoing(R);
  NeverAfterANounSubject(R);
  GameLost(R);
  LikedDoing(R);
  PoliceAsOne(R);
  CouldNotAsPast(R);
  UsedToAsBefore(R);
  ShallWeInThePassive(R);
  PassivePerfect(R);
  // "How long" a thing takes or lasts asks the time, "kuinka kauan": "How
  // long does the trip take?" gives "Kuinka kauan matka kest\xE4\xE4?" (the
  // statement's order read it as a length, "Kuinka pitk\xE4").
  if (BeginsWith(R, "Kuinka pitk\xE4 ").is_true()) {
    const std::string& typed = SourceSentences(SentenceIndex).get().str();
    if (typed.compare(0, 14, "How long does ") == 0 || typed.compare(0, 14, "How long will ") == 0 ||
        typed.compare(0, 13, "How long did ") == 0) {
      R = "Kuinka kauan" + Mid(R, 13);
    }
  }
  GetToAPlace(R);
  SomethingAsObject(R);
  AnywhereByVerb(R);
  SomeAsPartitive(R);
  SuchAAsNiin(R);
  EverythingAsObject(R);
  ItIsTheTime(R);
  ThereAsked(R);
  MoreOfAnAdverb(R);
  NobodyWithOlla(R);
  // "what time" inside a sentence asks the hour, "mihin aikaan", after a
  // comma; the time that it is, "paljonko kello on": "Do you know what time
  // the shop closes?" gives "Tied\xE4tk\xF6, mihin aikaan kauppa sulkeutuu?",
  // "Can you tell me what time it is?" "..., paljonko kello on?" (were "mik\xE4
  // ajan", "mik\xE4 aika se on").
  if (ResultMayHold("mik\xE4 a")) {
    const std::string& typed = SourceSentences(SentenceIndex).get().str();
    if (core::FindIn(typed, " what time ") != std::string::npos) {
      RewriteResult(", mik\xE4 aika se on", ", paljonko kello on");
      RewriteResult(" mik\xE4 aika se on", ", paljonko kello on");
      RewriteResult(", mik\xE4 aika se oli", ", paljonko kello oli");
      RewriteResult(" mik\xE4 aika se oli", ", paljonko kello oli");
      RewriteResult(", mik\xE4 ajan ", ", mihin aikaan ");
      RewriteResult(" mik\xE4 ajan ", ", mihin aikaan ");
    }
  }
  AuxiliaryAskedBack(R);
  GetAsked(R);
  ConditionOfWould(R);
  VisitAtSomeone(R);
  OwnThingHad(R);
  SorePartOfTheBody(R);
  PutInAPlace(R);
  StopWithoutObject(R);
  PastOfASamePastVerb(R);
  PriceAsked(R);
  MindAsked(R);
  UnlessNegated(R);
  // "in case" (read as "if") is "jos vaikka": "Take an umbrella in case it
  // rains." gives "Ota sateenvarjo, jos vaikka sataa."
  if (ResultMayHold(" jos ") && Contains(SourceSentences(SentenceIndex), " in case ").is_true()) {
    std::string out = R.str();
    const std::size_t at = core::FindIn(out, " jos ");
    if (at != std::string::npos && at > 0) out.replace(at, 5, out[at - 1] == ',' ? " jos vaikka " : ", jos vaikka ");
    R = Text(out);
  }
  LeftAThing(R);
  // A thing forgotten at home was left there: "I forgot my umbrella at
  // home." gives "Unohdin sateenvarjoni kotiin." (was "kotona"); so in the
  // third person: "He forgot his passport at home." "H\xE4n unohti passinsa
  // kotiin."
  if (ResultMayHold("Unoh") || ResultMayHold(" unoh")) {
    const std::string& typed = SourceSentences(SentenceIndex).get().str();
    // (A thing: an owner or a determiner after the verb; "She forgot that
    // she was at work." keeps "t\xF6iss\xE4".)
    bool thing = false;
    for (std::string_view verb : WORDS("forgot ", "forget ", "forgets ")) {
      const std::size_t at = core::FindIn(typed, std::string(verb));
      if (at == std::string::npos) continue;
      const std::size_t next = at + verb.size();
      const std::size_t end = typed.find(' ', next);
      if (end == std::string::npos) continue;
      thing = thing || InWordList(" my your his her our their the a an this these those ", typed.substr(next, end - next));
    }
    if (thing) {
      if (core::FindIn(typed, " at home") != std::string::npos) RewriteResult(" kotona", " kotiin");
      // (So at school and at work: "I forgot my book at school." gives
      // "Unohdin kirjani kouluun.", was "koulussa".)
      if (core::FindIn(typed, " at school") != std::string::npos) RewriteResult(" koulussa", " kouluun");
      if (core::FindIn(typed, " at work") != std::string::npos) RewriteResult(" t\xF6iss\xE4", " t\xF6ihin");
    }
  }
  // A thing left here is left to stay here: "Can we leave our bags
  // here?" gives "Voimmeko j\xE4tt\xE4\xE4 laukkumme t\xE4nne?" (was "t\xE4\xE4ll\xE4").
  if (ResultMayHold("t\xE4\xE4ll\xE4") && (ResultMayHold("J\xE4t") || ResultMayHold(" j\xE4t"))) {
    const std::string& typed = SourceSentences(SentenceIndex).get().str();
    if ((core::FindIn(typed, "leave ") != std::string::npos || core::FindIn(typed, "left ") != std::string::npos) &&
        core::FindIn(typed, " here") != std::string::npos) {
      RewriteResult(" t\xE4\xE4ll\xE4", " t\xE4nne");
    }
  }
  OrAsksWhich(R);
  PerfectQuestionFirst(R);
  NoneThere(R);
  ThereClausePlaceFirst(R);
  TheyForThings(R);
  // "at the moment" is "now", "t\xE4ll\xE4 hetkell\xE4", but the moment a clause
  // says is "sill\xE4 hetkell\xE4": "At the moment when the bus left, ..." gives
  // "Sill\xE4 hetkell\xE4, kun bussi l\xE4hti, ...".
  if (ResultMayHold("ll\xE4 hetkell\xE4")) {
    std::string typed = SourceSentences(SentenceIndex).get().str();
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view clause : WORDS("at the moment when ", "at the moment that ", "at the moment i ", "at the moment you ",
                                    "at the moment he ", "at the moment she ", "at the moment we ", "at the moment they ")) {
      if (typed.find(clause) == std::string::npos) continue;
      RewriteResult("T\xE4ll\xE4 hetkell\xE4", "Sill\xE4 hetkell\xE4");
      RewriteResult("t\xE4ll\xE4 hetkell\xE4", "sill\xE4 hetkell\xE4");
      break;
    }
  }
  // What happens is asked in the partitive: "What happened?" gives "Mit\xE4
  // tapahtui?", "What has happened?" "Mit\xE4 on tapahtunut?" (was "Mik\xE4").
  if (BeginsWith(R, "Mik\xE4 tapahtu").is_true() || BeginsWith(R, "Mik\xE4 on tapahtu").is_true()) {
    R = "Mit\xE4" + Mid(R, 5);
  }
  // So is what one has done: "What have you done?" gives "Mit\xE4 olet tehnyt?"
  // (the question read as "What you have done?").
  {
    const std::string& typed = SourceSentences(SentenceIndex).get().str();
    for (std::string_view opening : WORDS("What have you ", "What have they ", "What have we ", "What has he ", "What has she ",
                                     "What have I ", "What can I ", "What can we ", "What can you ", "What will you ",
                                     "What will we ", "What will they ", "What should ")) {
      if (typed.compare(0, opening.size(), opening) == 0 && BeginsWith(R, "Mik\xE4 ").is_true()) R = "Mit\xE4" + Mid(R, 5);
    }
    // What one should do takes the necessive: "What should I do?" gives "Mit\xE4
    // minun pit\xE4isi tehd\xE4?" (was "Mik\xE4 min\xE4 pit\xE4isin tehd\xE4?").
    static constexpr std::string_view kShould[][2] = {
        {"Mit\xE4 min\xE4 pit\xE4isin ", "Mit\xE4 minun pit\xE4isi "},   {"Mit\xE4 sin\xE4 pit\xE4isit ", "Mit\xE4 sinun pit\xE4isi "},
        {"Mit\xE4 me pit\xE4isimme ", "Mit\xE4 meid\xE4n pit\xE4isi "}, {"Mit\xE4 te pit\xE4isitte ", "Mit\xE4 teid\xE4n pit\xE4isi "},
        {"Mit\xE4 he pit\xE4isiv\xE4t ", "Mit\xE4 heid\xE4n pit\xE4isi "}, {"Mit\xE4 h\xE4n pit\xE4isi ", "Mit\xE4 h\xE4nen pit\xE4isi "}};
    for (const auto& row : kShould) {
      if (!R.bad() && R.str().starts_with(row[0])) R = std::string(row[1]) + Mid(R, static_cast<long long>(row[0].size()) + 1);
    }
  }
  // An object "it" is left in English where the rules wait for a noun it
  // would own and none comes; row 138 mends it before a full stop, and so
  // before a comma and "!" ("Use it, please." gave "Käytä it, kiitos.").
  // (Not before "?", where it is as often the subject: "Onko se?")
  RewriteResult(" it, ", " sit\344, ");
  RewriteResult(" it!", " sit\344!");
  // "very good" and "very well" are not "hyvin hyvä", "hyvin hyvin": "Elokuva
  // oli todella hyvä.", "Hän laulaa todella hyvin."
  if (ResultMayHold("yvin hyv")) {
    RewriteResult("hyvin hyv", "todella hyv");
    RewriteResult("Hyvin hyv", "Todella hyv");
  }
  // A clause of "että" stands after a comma ("Tiedän, että hän on
  // täällä."), unless "ja" or "tai" joins it to one before; a comma the
  // rules or the user wrote stays single.
  if (ResultMayHold(" ett\344 ")) {
    RewriteResult(" ett\344 ", ", ett\344 ");
    RewriteResult(",, ett\344 ", ", ett\344 ");
    RewriteResult(" ja, ett\344 ", " ja ett\344 ");
    RewriteResult(" tai, ett\344 ", " tai ett\344 ");
  }
  // What is true "on totta", in the partitive: "It is true." gives "Se on
  // totta.", "Is it true that he left?" "Onko totta, ett\xE4 h\xE4n l\xE4hti?" (was
  // "Se on tosi", "Onko se tosi, ett\xE4"). Only "tosi" that ends its clause:
  // "tosi hyv\xE4" is "really good".
  if (ResultMayHold(" tosi")) {
    for (const char* mark : {".", "?", "!", ","}) {
      RewriteResult((std::string(" tosi") + mark).c_str(), (std::string(" totta") + mark).c_str());
    }
    RewriteResult("Onko se totta, ett\xE4 ", "Onko totta, ett\xE4 ");
    RewriteResult("Se on totta, ett\xE4 ", "On totta, ett\xE4 ");
  }
  // Nor when it begins: "It started to rain." gives "Alkoi sataa.", "when it
  // began to snow" "kun alkoi sataa lunta" (was "Se alkoi sataa").
  if (ResultMayHold("e alk")) {
    for (const char* verb : {"alkoi sataa", "alkaa sataa", "alkoi tuulla", "alkaa tuulla"}) {
      const std::string find = std::string("se ") + verb;
      RewriteResult((" " + find).c_str(), (" " + std::string(verb)).c_str());
      std::string opening = "S" + find.substr(1);
      std::string upper = verb;
      upper[0] = 'A';
      RewriteResult(opening.c_str(), upper.c_str());
    }
  }
  // The weather has no subject in a clause either: "if it doesn't rain" gives
  // "jos ei sada" (as "Ei sada." opening the sentence; was "jos se ei sada").
  if (ResultMayHold("se ei sa")) {
    RewriteResult(" se ei sada", " ei sada");
    RewriteResult(" se ei satanut", " ei satanut");
    RewriteResult("Jos se ei sa", "Jos ei sa");
    RewriteResult("Kun se ei sa", "Kun ei sa");
  }
  BeforeAndAfterClauses(R);
  // "Let me help you." gives "Anna minun auttaa sinua." (the one let is in the
  // genitive; was "Anna minut").
  if (BeginsWith(R, "Anna minut ").is_true() && Contains(SourceSentences(SentenceIndex), "et me ").is_true()) {
    R = "Anna minun " + Mid(R, 12);
  }
  // What one does not do very well is "kovin hyvin": "I don't speak Finnish
  // very well." gives "En puhu suomea kovin hyvin."
  if (ResultMayHold("todella hyvin") && Contains(SourceSentences(SentenceIndex), " very well").is_true()) {
    bool negated = false;
    for (std::string_view n : WORDS("En ", "Et ", "Ei ", "Emme ", " en ", " et ", " ei ", " emme ", " ette ", " eiv\xE4t ")) {
      negated = negated || R.str().find(n) != std::string::npos;
    }
    if (negated) RewriteResult("todella hyvin", "kovin hyvin");
  }
  CommaBeforeClause(R);
  AskedIfAsQuestion(R);
  WhenAsked(R);
  HowOfDegree(R);
  // "so" joining a clause of what follows is "joten": "I was tired, so I went
  // to bed." gives "Olin v\xE4synyt, joten menin nukkumaan." (was "niin").
  if (ResultMayHold(", niin ") && Contains(SourceSentences(SentenceIndex), ", so ").is_true() &&
      !Contains(SourceSentences(SentenceIndex), ", so much").is_true() &&
      !Contains(SourceSentences(SentenceIndex), ", so many").is_true()) {
    RewriteResult(", niin ", ", joten ");
  }
  SecondVerbOfItsClause(R);
  HaveAnyAsked(R);
  CountedSubjectsCopula(R);
  ACold(R);
  WorkAtAPlace(R);
  BoughtAtAPlace(R);
  HomeAndLateAfterBe(R);
  DropPersonPronouns(R);
  if (address.length > 0) {
    SourceSentences(SentenceIndex) = typed;
    OpeningAddressBack(R, address);
  }
}

}  // namespace parlento
