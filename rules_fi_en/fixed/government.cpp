// Verb government: data/fixed/government_fi_en.inc read into one table, and
// the one place that reads it (ApplyGovernment, before the rule chain of a
// word in a case).
#include "rules_fi_en/fixed/government.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/cp1252.h"
#include "core/rules.h"
#include "core/state.h"
#include "core/text_finnish.h"
#include "core/text_sentence.h"
#include "core/word_list.h"
#include "english/place_nouns.h"
#include "finnish/verb_forms.h"
#include "rules_fi_en/time_slots.h"

#define PARLENTO_RULE_GROUP "fi.fixed.government"

namespace parlento::fixed {
namespace {

struct SourceRow {
  const char* headword;
  const char* finnish_case;
  const char* preposition;
  const char* verb;
};
constexpr SourceRow kRows[] = {
#include "data/fixed/government_fi_en.inc"
};

// A verb and its object noun that take other English together.
struct CollocationSource {
  const char* verb;
  const char* noun;
  const char* verb_english;
  const char* noun_english;
};
constexpr CollocationSource kCollocationRows[] = {
#include "data/fixed/collocations_fi_en.inc"
};

struct Collocation {
  std::string verb_english;
  std::string noun_english;
};

const std::unordered_map<std::string, Collocation>& Collocations() {
  static const std::unordered_map<std::string, Collocation> table = [] {
    std::unordered_map<std::string, Collocation> t;
    for (const CollocationSource& r : kCollocationRows)
      t.emplace(cp1252::FromUtf8(r.verb) + "|" + cp1252::FromUtf8(r.noun), Collocation{r.verb_english, r.noun_english});
    return t;
  }();
  return table;
}

const Collocation* FindCollocation(const std::string& verb, const std::string& noun) {
  const auto& t = Collocations();
  const auto it = t.find(verb + "|" + noun);
  return it == t.end() ? nullptr : &it->second;
}

const std::unordered_map<std::string, GovernmentRow>& Table() {
  static const std::unordered_map<std::string, GovernmentRow> table = [] {
    std::unordered_map<std::string, GovernmentRow> t;
    for (const SourceRow& r : kRows)
      t.emplace(cp1252::FromUtf8(r.headword) + "|" + r.finnish_case, GovernmentRow{Text(r.preposition), Text(r.verb)});
    return t;
  }();
  return table;
}

// The verbs with a row for nothing after them ("-").
const std::unordered_set<std::string>& AloneVerbs() {
  static const std::unordered_set<std::string> words = [] {
    std::unordered_set<std::string> w;
    for (const SourceRow& r : kRows)
      if (r.finnish_case[0] == '-' && r.finnish_case[1] == 0) w.insert(cp1252::FromUtf8(r.headword));
    return w;
  }();
  return words;
}

// The governing headwords of the table: only they are remembered.
const std::unordered_set<std::string>& GoverningWords() {
  static const std::unordered_set<std::string> words = [] {
    std::unordered_set<std::string> w;
    for (const SourceRow& r : kRows) w.insert(cp1252::FromUtf8(r.headword));
    for (const CollocationSource& r : kCollocationRows) w.insert(cp1252::FromUtf8(r.verb));
    return w;
  }();
  return words;
}

bool Ends(const std::string& s, std::string_view end) {
  // (The last letters first: most words end otherwise.)
  if (s.size() < end.size()) return false;
  if (end.empty()) return true;
  return s.back() == end.back() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A Finnish cardinal in a case by its stem ("kolmesta", "kahdelle",
// "viidessä", "kymmenestä").
bool IsFinnishNumeral(const std::string& lower) {
  static constexpr std::string_view kStems[] = {"yhde", "kahde", "kolme", "nelj", "viide", "kuude",
                                                "seitsem", "kahdeksa", "yhdeks", "kymmene", "sada", "tuhanne"};
  for (std::string_view stem : kStems)
    if (lower.size() > stem.size() && lower.compare(0, stem.size(), stem) == 0) return true;
  return false;
}

bool IsFinnishVowel(char c) {
  return std::string_view("aeiouy\xE4\xF6").find(c) != std::string_view::npos;
}

// English verbs whose past and past participle are their own.
struct IrregularVerb {
  const char* base;
  const char* past;
  const char* participle;
};
constexpr IrregularVerb kIrregular[] = {
    {"hold", "held", "held"},         {"think", "thought", "thought"}, {"take", "took", "taken"},
    {"give", "gave", "given"},        {"get", "got", "got"},           {"feel", "felt", "felt"},
    {"show", "showed", "shown"},      {"see", "saw", "seen"},          {"keep", "kept", "kept"},
    {"find", "found", "found"},       {"come", "came", "come"},        {"go", "went", "gone"},
    {"make", "made", "made"},         {"say", "said", "said"},         {"tell", "told", "told"},
    {"speak", "spoke", "spoken"},     {"know", "knew", "known"},       {"fall", "fell", "fallen"},
    {"bring", "brought", "brought"},  {"buy", "bought", "bought"},     {"run", "ran", "run"},
    {"sit", "sat", "sat"},            {"stand", "stood", "stood"},     {"leave", "left", "left"},
    {"meet", "met", "met"},           {"lose", "lost", "lost"},        {"pay", "paid", "paid"},
    {"hear", "heard", "heard"},       {"read", "read", "read"},        {"write", "wrote", "written"},
    {"drive", "drove", "driven"},     {"become", "became", "become"},  {"begin", "began", "begun"},
    {"put", "put", "put"},            {"let", "let", "let"},           {"send", "sent", "sent"},
    {"teach", "taught", "taught"},    {"catch", "caught", "caught"},   {"lend", "lent", "lent"},
    {"mean", "meant", "meant"},       {"ring", "rang", "rung"},       {"understand", "understood", "understood"},
    {"do", "did", "done"},            {"have", "had", "had"},          {"win", "won", "won"},
    {"rise", "rose", "risen"},        {"shine", "shone", "shone"},
    // ("Oletko koskaan ajanut moottoripyörää?" -- "Have you ever ridden a
    // motorcycle?", was "rided".)
    {"ride", "rode", "ridden"},       {"wear", "wore", "worn"},        {"hang", "hung", "hung"},
    {"throw", "threw", "thrown"},     {"forbid", "forbade", "forbidden"}, {"swim", "swam", "swum"},
    {"sing", "sang", "sung"},         {"drink", "drank", "drunk"},     {"eat", "ate", "eaten"},
    {"break", "broke", "broken"},     {"grow", "grew", "grown"},       {"draw", "drew", "drawn"},
    {"light", "lit", "lit"},          {"cut", "cut", "cut"},           {"hurt", "hurt", "hurt"},
    {"spend", "spent", "spent"},      {"sell", "sold", "sold"},        {"build", "built", "built"},
    {"forget", "forgot", "forgotten"}, {"choose", "chose", "chosen"},  {"fly", "flew", "flown"},
    {"withdraw", "withdrew", "withdrawn"},
};

const IrregularVerb* Irregular(const std::string& base) {
  for (const IrregularVerb& v : kIrregular)
    if (base == v.base) return &v;
  return nullptr;
}

// The forms of one English verb: base, -s, past, participle, -ing.
std::array<std::string, 5> FormsOf(const std::string& base) {
  std::array<std::string, 5> forms;
  forms[0] = base;
  const std::size_t n = base.size();
  const bool y_after_consonant = n > 1 && base.back() == 'y' && std::string_view("aeiou").find(base[n - 2]) == std::string_view::npos;
  if (Ends(base, "s") || Ends(base, "sh") || Ends(base, "ch") || Ends(base, "x") || Ends(base, "o")) {
    forms[1] = base + "es";
  } else if (y_after_consonant) {
    forms[1] = base.substr(0, n - 1) + "ies";
  } else {
    forms[1] = base + "s";
  }
  // A short verb ending in one vowel and one consonant doubles it: "stop"
  // -- "stopped", "stopping" ("Lopetin työt." -- "I finished work", was
  // "stopped": the past was not found).
  const auto vowel = [](char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; };
  const bool doubles = (n == 3 || (n == 4 && !vowel(base[0]))) && !vowel(base[n - 1]) &&
                       std::string_view("wxy").find(base[n - 1]) == std::string_view::npos && vowel(base[n - 2]) &&
                       !vowel(base[n - 3]);
  if (const IrregularVerb* v = Irregular(base)) {
    forms[2] = v->past;
    forms[3] = v->participle;
  } else if (doubles) {
    forms[2] = forms[3] = base + base.back() + "ed";
  } else if (Ends(base, "e")) {
    forms[2] = forms[3] = base + "d";
  } else if (y_after_consonant) {
    forms[2] = forms[3] = base.substr(0, n - 1) + "ied";
  } else {
    forms[2] = forms[3] = base + "ed";
  }
  forms[4] = (Ends(base, "e") && !Ends(base, "ee") && n > 2) ? base.substr(0, n - 1) + "ing" : base + "ing";
  if (doubles) forms[4] = base + base.back() + "ing";
  return forms;
}

// The governing words remembered in the current sentence: the last few, by
// their source slot.
struct Governor {
  long long source = 0;  // S(source) is the word
  long long target = 0;  // T(target) holds its English after the chain
  std::string headword;
  std::string gloss;     // its English before the chain ("hold")
  bool verb = false;     // a verb reaches further than an adjective or a noun
  bool asked = false;    // a verb asked with "-ko", its English the question's phrase
};
constexpr std::size_t kRemembered = 4;
std::array<Governor, kRemembered> governors;
std::size_t next_governor = 0;
// The source slot of the last word whose case the word right before it
// governed.
long long governed_by_word_before = 0;
// The last word given its preposition here, and its case: a noun after a
// governed numeral in the same case takes none of its own ("koostuu
// kolmesta huoneesta" -- "consists of three rooms").
long long last_governed = 0;
std::string last_governed_case;
// Its row's preposition and its governing word's slot: a word joined to it
// by "ja" or "tai" in the same case takes the same (rule 5v).
std::string last_governed_preposition;
long long last_governor_source = 0;
// The source slot of the last word whose case's preposition a row changed
// ("osallistui kokoukseen": "in", not the illative's "to").
long long preposition_changed = 0;
// The source slot whose noun a verb-and-noun pair gave its English.
long long collocation_noun = 0;
// How many words back a governing verb may stand ("kerro minulle
// lomastasi"); an adjective or a noun governs the word right after it.
constexpr long long kReach = 3;
// The sentence the remembered words belong to. A sentence whose first
// word is no governing word noted at slot 1 (a verb and its noun joined
// into one token: "Tein t\xF6it\xE4." after "Haluan kahvia.") would read the
// last sentence's words as its own, so they are forgotten by the
// sentence's number as well.
std::uint64_t remembered_translation = 0;
long long remembered_sentence = -2;
void ForgetGovernorsOfEarlierSentence() {
  const std::uint64_t translation = TranslationCount();
  const long long sentence = SentenceIndex.bad() ? -1 : SentenceIndex.Int();
  if (translation == remembered_translation && sentence == remembered_sentence) return;
  remembered_translation = translation;
  remembered_sentence = sentence;
  governed_by_word_before = 0;
  last_governed = 0;
  last_governed_case.clear();
  last_governor_source = 0;
  preposition_changed = 0;
  collocation_noun = 0;
  for (Governor& g : governors) g = Governor{};
}

std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return out;
}

// Lower(Trim(t).str()) in one copy: the text without its outer blanks, in
// small letters.
std::string LowerTrimmed(const Text& t) {
  const std::string& s = t.str();
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  const std::size_t e = s.find_last_not_of(' ');
  std::string out(e - b + 1, '\0');
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(s[b + i])));
  return out;
}

// The words that a class-9 gloss may open with, as the case's preposition
// ("to me", "from me", "of it").
constexpr std::string_view kGlossPrepositions[] = {"to ", "from ", "of ", "about ", "for ", "at ", "with ", "in ", "on ", "by "};

// The object form of a personal pronoun in either form ("he", "him" --
// "him"), empty for any other word.
std::string ObjectPronoun(const std::string& english) {
  static constexpr std::string_view kObjects[][2] = {
      {"i", "me"},    {"me", "me"}, {"you", "you"}, {"he", "him"},  {"him", "him"}, {"she", "her"}, {"her", "her"},
      {"we", "us"},   {"us", "us"}, {"they", "them"}, {"them", "them"}, {"it", "it"}};
  const std::string lower = Lower(english);
  for (const auto& pair : kObjects)
    if (lower == pair[0]) return std::string(pair[1]);
  return "";
}

// Words of time and degree that leave a verb alone ("Lähden huomenna
// aamulla.", "Muutamme ensi vuonna."), and the subject pronouns.
// UTF-8 here: converted where they are read.
constexpr const char* kFreeWords[] = {
    "huomenna", "pian", "nyt", "heti", "kohta", "tänään", "eilen", "ensi", "viime", "ensin", "myöhemmin",
    "aikaisin", "aikaisemmin", "ajoissa", "jo", "taas", "vihdoin", "ehkä", "varmaan", "kai", "jälleen", "aina",
    "usein", "joskus", "myöhään", "kello", "klo", "tänä", "tällä", "ylihuomenna", "juuri", "vasta", "vielä",
    "sitten", "kuitenkin", "silti", "myös", "minä", "sinä", "hän", "me", "te", "he", "se", "ne", "kuussa", "tunnissa",
    "hetkessä", "päivässä", "ennen", "puoli", "tasan",
    // How often: "Kirjoitan äidilleni kerran kuussa." (write to my mother
    // once a month), "kaksi kertaa viikossa", "joka päivä".
    "kerran", "kahdesti", "kertaa", "viikossa", "vuodessa", "joka", "päivä", "päivittäin", "harvoin",
    // A time from now: "Juna lähtee puolen tunnin päästä." (leaves in half
    // an hour), "tunnin kuluttua".
    "puolen", "tunnin", "minuutin", "päästä", "kuluttua",
};

// Words that are a goal before the verb ("Minne lähdet?").
// UTF-8 here: converted where they are read.
constexpr const char* kGoalWords[] = {
    "minne", "mihin", "sinne", "tänne", "tuonne", "kotiin", "ulos", "kauas", "takaisin", "mukaan", "pois",
    "jonnekin", "muualle", "ylös",
};

std::unordered_set<std::string> Converted(const char* const* from, std::size_t n) {
  std::unordered_set<std::string> out;
  for (std::size_t i = 0; i < n; ++i) out.insert(cp1252::FromUtf8(from[i]));
  return out;
}

bool IsFreeWord(const std::string& w) {
  static const std::unordered_set<std::string> words = Converted(kFreeWords, std::size(kFreeWords));
  if (words.count(w) != 0) return true;
  // A number; a word of time in the adessive or the essive ("aamulla",
  // "viikolla", "vuonna", "maanantaina").
  if (!w.empty() && std::string_view("0123456789").find(w[0]) != std::string_view::npos) return true;
  // An hour in the ablative ("Juna lähtee kymmeneltä.": "The train leaves at
  // ten").
  if ((Ends(w, "lta") || Ends(w, "lt\xE4")) && IsFinnishNumeral(w)) return true;
  return Ends(w, "lla") || Ends(w, "ll\xE4") || Ends(w, "na") || Ends(w, "n\xE4");
}

// The source words between slots `from` and `to` are all words of time
// ("eilen", "illalla"), none a pronoun that may be the thing ("se", "ne").
// Words of how much or how often that stand between a verb and what it
// governs: "pid\xE4n enemm\xE4n kahvista", "pid\xE4n todella paljon".
bool IsDegreeBetween(const std::string& w) {
  static constexpr std::string_view kWords[] = {"enemm\xE4n", "eniten", "v\xE4hemm\xE4n", "todella", "kovasti",
                                                "tosi", "aina", "yleens\xE4", "paljon", "my\xF6s", "eritt\xE4in"};
  return std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords);
}

bool OnlyTimeBetween(long long from, long long to) {
  for (long long at = from + 2; at < to; at += 2) {
    const Text& word = S(Num(at)).get();
    if (word.bad()) return false;
    const std::string lower = Lower(word.str());
    if (lower == "se" || lower == "ne" || !IsFreeWord(lower)) return false;
  }
  return true;
}

// Words that end a clause when they open the next one.
bool OpensClause(const std::string& w) {
  static constexpr std::string_view kConjunctions[] = {"ja", "mutta", "kun", "ett\xE4", "koska", "jos", "tai",
                                                       "vaan", "vaikka", "kuin", "jotta", "joka", "mik\xE4"};
  for (std::string_view c : kConjunctions)
    if (w == c) return true;
  return false;
}

bool IsGoalWord(const std::string& w) {
  static const std::unordered_set<std::string> words = Converted(kGoalWords, std::size(kGoalWords));
  return words.count(w) != 0;
}

// The verb at source slot `si` stands alone in its clause: after it only
// words of time, before it no goal and no word in a local case. `goal`:
// a goal adverb ("tänne", "pois") may stand beside the words of time, and
// one must.
bool VerbStandsAlone(long long si, bool goal = false) {
  if (SourceTokenCount.bad()) return false;
  const long long last = SourceTokenCount.Int();
  // The word after "kello" or "ennen" is the hour or the time before which
  // ("lähtee kello kuusi", "lähti ennen minua"): free as they are.
  bool after_time_word = false;
  bool goal_met = false;
  for (long long at = si + 2; at <= last; at += 2) {
    const Text& separator = S(Num(at - 1)).get();
    if (separator.bad() || separator.str().find_first_of(",;:") != std::string::npos) break;
    const Text& word = S(Num(at)).get();
    if (word.bad()) return false;
    const std::string lower = Lower(word.str());
    if (lower.empty() || OpensClause(lower)) break;
    const bool free_after = after_time_word;
    after_time_word = lower == "kello" || lower == "klo" || lower == "ennen";
    if (free_after) continue;
    // A phrase joined into one token counts by its words ("ensi viikolla").
    for (std::size_t from = 0; from <= lower.size();) {
      std::size_t blank = lower.find(' ', from);
      if (blank == std::string::npos) blank = lower.size();
      const std::string w = lower.substr(from, blank - from);
      if (goal && IsGoalWord(w)) {
        goal_met = true;
      } else if (!IsFreeWord(w)) {
        return false;
      }
      from = blank + 1;
    }
  }
  for (long long at = si - 2; at >= 1; at -= 2) {
    const Text& separator = S(Num(at + 1)).get();
    if (separator.bad() || separator.str().find_first_of(",;:") != std::string::npos) break;
    const Text& word = S(Num(at)).get();
    if (word.bad()) return false;
    const std::string lower = Lower(word.str());
    if (OpensClause(lower)) break;
    if (IsGoalWord(lower)) {
      if (!goal) return false;
      goal_met = true;
      continue;
    }
    const std::string c = CaseOfForm(lower, lower);
    if (c == "ill" || c == "all" || c == "ela") return false;
  }
  return !goal || goal_met;
}

// The word is its headword's partitive with an owner's suffix:
// "ystävääni" ("ystävä" + "ä" + "ni"), "vastaustasi" ("vastaus" + "ta" +
// "si"), "äitiäsi".
bool PartitiveWithSuffix(const std::string& lower, const std::string& headword) {
  for (std::string_view suffix : WORDS("ni", "si", "mme", "nne", "nsa", "ns\xE4")) {
    if (lower.size() <= headword.size() + suffix.size() || !Ends(lower, suffix)) continue;
    if (lower.compare(0, headword.size(), headword) != 0) return false;
    const std::string ending = lower.substr(headword.size(), lower.size() - headword.size() - suffix.size());
    return ending == "a" || ending == "\xE4" || ending == "ta" || ending == "t\xE4";
  }
  return false;
}

// The typed word is a vehicle one gets on, in a case ("bussiin",
// "junaan", "taksiin"): the case ending is after the stem.
bool IsVehicleForm(const std::string& lower) {
  static constexpr std::string_view kVehicles[] = {"bussi", "juna", "raitiovaunu", "ratikka", "metro", "lentokone",
                                                   "kone", "laiva", "lautta", "taksi", "auto", "vene", "linja-auto"};
  for (std::string_view v : kVehicles)
    if (lower.size() > v.size() && lower.compare(0, v.size(), v) == 0) return true;
  return false;
}

// A noun in the translative by what it names: "lahjaksi" -- "as a gift",
// "p\xE4iv\xE4lliseksi" -- "for dinner", "viikoksi" -- "for a week".
struct TranslativeSource {
  const char* noun;
  const char* english;
};
constexpr TranslativeSource kTranslativeRows[] = {
#include "data/fixed/translatives_fi_en.inc"
};

// The English words before a noun in the translative, or nullptr. A row of
// "as a" or bare "for" also reads a compound by its last part
// ("syntym\xE4p\xE4iv\xE4lahja"); a row of time only its own headword ("p\xE4iv\xE4",
// not "syntym\xE4p\xE4iv\xE4").
const std::string* TranslativeWords(const std::string& headword) {
  struct Entry {
    std::string noun;
    std::string english;
    bool compounds;
  };
  static const std::vector<Entry> table = [] {
    std::vector<Entry> t;
    for (const TranslativeSource& r : kTranslativeRows) {
      const std::string english(r.english);
      t.push_back(Entry{cp1252::FromUtf8(r.noun), english, english == "as a" || english == "for"});
    }
    return t;
  }();
  const Entry* best = nullptr;
  for (const Entry& e : table) {
    const bool whole = headword == e.noun;
    const bool tail = e.compounds && headword.size() >= e.noun.size() + 3 && Ends(headword, e.noun);
    if ((whole || tail) && (best == nullptr || e.noun.size() > best->noun.size())) best = &e;
  }
  return best == nullptr ? nullptr : &best->english;
}

// The owner's suffix after a translative: "syntym\xE4p\xE4iv\xE4kseen".
bool TranslativeWithOwner(const std::string& lower) {
  for (std::string_view end : WORDS("kseni", "ksesi", "kseen", "ksemme", "ksenne", "ksensa", "ksens\xE4"))
    if (Ends(lower, end)) return true;
  return false;
}

// 8: the noun in the translative takes the English its kind of noun asks
//    for: "Sain kirjan lahjaksi." -- "as a gift" (was "for the gift"), "Menimme
//    m\xF6kille viikoksi." -- "for a week"; with an owner's suffix the case is
//    "for": "h\xE4nen syntym\xE4p\xE4iv\xE4kseen" -- "for his birthday" (was "to").
void ApplyTranslative() {
  if (!(WordClass == 1).is_true() || PendingWord.bad() || LookedUpForm.bad()) return;
  const std::string pending = PendingWord.str();
  if (pending != "for" && pending != "to" && pending != "to be") return;
  const Text& typed = S(SourceIndex).get();
  if (typed.bad()) return;
  const std::string lower = Lower(typed.str());
  const std::string headword = LowerTrimmed(LookedUpForm);
  // (An -us noun's illative is no owner's translative: "kokoukseen" -- "to
  // the meeting"; its translative is "kokouksekseen".)
  if (TranslativeWithOwner(lower) && (!Ends(headword, "s") || Ends(lower, "ksekseen"))) {
    if (pending != "for" && RULE("8", Tri(true))) PendingWord = "for";
    return;
  }
  if (!Ends(lower, "ksi") || PluralFlag.bad() || (PluralFlag > 0).is_true()) return;
  // (A word of its own in the case before it, or a word that settles the
  // noun's article: "kahdeksi viikoksi" -- "for two weeks", "koko
  // p\xE4iv\xE4ksi" -- "for the whole day".)
  const long long si = SourceIndex.Int();
  if (si > 2) {
    const Text& before = S(Num(si - 2)).get();
    if (before.bad() || Ends(Lower(before.str()), "ksi") || Lower(before.str()) == "koko") return;
    if (PreviousWordClass.bad() || (PreviousWordClass == 4 || PreviousWordClass == 5 || PreviousWordClass == 98).is_true())
      return;
  }
  const std::string* words = TranslativeWords(headword);
  if (words == nullptr || !RULE("8", Tri(true))) return;
  // The article stands with the noun, the preposition is pending: "as",
  // "a gift".
  const std::size_t blank = words->find(' ');
  PendingWord = Text(words->substr(0, blank));
  if (blank == std::string::npos) return;
  std::string article = words->substr(blank + 1);
  const Text& slot = T(TargetIndex).get();
  const std::string noun = slot.bad() ? std::string() : LowerTrimmed(slot);
  if (article == "a" && !noun.empty() && std::string_view("aeiou").find(noun[0]) != std::string_view::npos)
    article = "an";
  if (!noun.empty()) T(TargetIndex) = Text(article + " " + slot.str());
}

}  // namespace

const GovernmentRow* FindGovernment(const std::string& headword, const std::string& finnish_case) {
  const auto& t = Table();
  const auto it = t.find(headword + "|" + finnish_case);
  return it == t.end() ? nullptr : &it->second;
}

std::string CaseOfForm(const std::string& lower, const std::string& headword) {
  std::string w = lower;
  // A possessive suffix: "lomastasi", "isäänsä".
  for (std::string_view suffix : WORDS("ni", "si", "mme", "nne", "nsa", "ns\xE4")) {
    // ("suomeksi" ends in the translative, not in "-si".)
    if (suffix == std::string_view("si") && Ends(w, "ksi")) continue;
    // (A short headword with its suffix, "isänsä", is read by the headword.)
    const bool on_headword = !headword.empty() && w.size() == headword.size() + suffix.size() &&
                             w.compare(0, headword.size(), headword) == 0;
    if ((w.size() > suffix.size() + 3 || on_headword) && Ends(w, suffix)) {
      w.erase(w.size() - suffix.size());
      // The illative's "-n" goes before the suffix: "työhösi", "kouluusi"
      // (a double "ee" is as often an e-stem's own: "huoneesi").
      const std::size_t m = w.size();
      if (m >= 4 && lower != headword && IsFinnishVowel(w[m - 1]) &&
          ((w[m - 2] == w[m - 1] && w[m - 1] != 'e') || (w[m - 2] == 'h' && w[m - 3] == w[m - 1]))) {
        return "ill";
      }
      // (So is the long illative's "-seen" of an e-noun: "kirjeeseeni",
      // "huoneeseensa": "Kukaan ei vastannut kirjeeseeni." -- "Nobody
      // answered my letter", was "answered to my letter".)
      if (m >= 6 && lower != headword && Ends(w, "see")) return "ill";
      break;
    }
  }
  // The third person's "-Vn" after a local case: "äidilleen", "kynällään".
  for (std::string_view local : WORDS("ssaan", "ss\xE4\xE4n", "staan", "st\xE4\xE4n", "llaan", "ll\xE4\xE4n", "ltaan",
                                 "lt\xE4\xE4n", "lleen")) {
    if (w.size() > local.size() + 1 && Ends(w, local)) {
      w.erase(w.size() - 2);
      break;
    }
  }
  // The clitic of an indefinite pronoun: "jostakin", "kenestäkään".
  for (std::string_view clitic : WORDS("kin", "kaan", "k\xE4\xE4n")) {
    if (w.size() > clitic.size() + 4 && Ends(w, clitic)) {
      w.erase(w.size() - clitic.size());
      break;
    }
  }
  // The pronouns' partitives, which the dictionary holds as they are.
  for (std::string_view p : WORDS("minua", "sinua", "h\xE4nt\xE4", "meit\xE4", "teit\xE4", "heit\xE4", "sit\xE4",
                             "t\xE4t\xE4", "tuota", "niit\xE4", "n\xE4it\xE4"))
    if (w == p) return "par";
  // "siitä" and "siihen", whose endings the rules below do not read; so
  // "kotoa", from home ("Lähdin kotoa aikaisin." -- "I left home early").
  if (w == "siit\xE4" || w == "kotoa") return "ela";
  if (w == "siihen" || w == "t\xE4h\xE4n") return "ill";
  // The third infinitive ("ottamassa", "syömään") is a verb's form, no case
  // of a noun.
  // (A noun's own form, its headword and an ending, is none: "lomasta".)
  const bool noun_form = !headword.empty() && w.size() > headword.size() && w.compare(0, headword.size(), headword) == 0;
  for (std::string_view m : WORDS("massa", "m\xE4ss\xE4", "masta", "m\xE4st\xE4", "maan", "m\xE4\xE4n", "malla", "m\xE4ll\xE4"))
    if (!noun_form && Ends(w, m)) return "";
  // The numerals from eleven to nineteen end in "-toista" as they are: no
  // elative ("maksaa viisitoista euroa" -- "costs fifteen euros").
  if (w == headword && Ends(w, "toista")) return "";
  if (Ends(w, "sta") || Ends(w, "st\xE4")) return "ela";
  if (Ends(w, "lta") || Ends(w, "lt\xE4")) return "abl";
  if (Ends(w, "lle")) return "all";
  if (Ends(w, "ssa") || Ends(w, "ss\xE4")) return "ine";
  if (Ends(w, "lla") || Ends(w, "ll\xE4")) return "ade";
  if (Ends(w, "ksi")) return "tra";
  const std::size_t n = w.size();
  // An e-noun's "-en" is its genitive, never its illative ("huoneeseen"):
  // "Jaamme huoneen veljeni kanssa." -- "We share the room with my
  // brother" (the row of "jakaa" with a goal gave "divide").
  if (n >= 4 && !headword.empty() && headword.back() == 'e' && w.size() == headword.size() + 2 &&
      w.compare(0, headword.size(), headword) == 0 && Ends(w, "en")) {
    return "";
  }
  if (n >= 4 && w.back() == 'n' && IsFinnishVowel(w[n - 2])) {
    // "kouluun", "kylmään", "kirjeeseen", "työhön".
    if (w[n - 3] == w[n - 2]) return "ill";
    if (n >= 5 && w[n - 3] == 'h' && w[n - 4] == w[n - 2]) return "ill";
  }
  if (w != headword && (Ends(w, "a") || Ends(w, "\xE4"))) return "par";
  return "";
}

// The pending word is an owner's word alone ("its", "my"), which a
// possessive suffix leaves without a case's preposition.
bool PendingIsOwnerWord() {
  if (PendingWord.bad()) return false;
  static constexpr std::string_view kOwners[] = {"my", "your", "his", "her", "its", "our", "their"};
  for (std::string_view o : kOwners)
    if (PendingWord.str() == o) return true;
  return false;
}

bool ReplaceEnglishVerb(std::string& text, const std::string& from, const std::string& to, bool past,
                        bool participle) {
  if (from.empty() || to.empty() || from == to) return false;
  const std::string from_first = from.substr(0, from.find(' '));
  const std::size_t blank = to.find(' ');
  const std::string to_first = to.substr(0, blank);
  const std::string to_tail = blank == std::string::npos ? "" : to.substr(blank);
  const std::array<std::string, 5> old_forms = FormsOf(from_first);
  const std::array<std::string, 5> new_forms = FormsOf(to_first);
  // The last word form of the text: the verb itself comes after the
  // auxiliaries ("did you do" -- "did you make", not "made you do").
  std::size_t found_at = std::string::npos, found_end = 0, found_form = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = Lower(text.substr(at, end - at));
    for (std::size_t i = 0; i < old_forms.size(); ++i) {
      if (word != old_forms[i]) continue;
      found_at = at;
      found_end = end;
      found_form = i;
      break;
    }
    at = end + 1;
  }
  if (found_at == std::string::npos) return false;
  const bool capital =
      cp1252::Lower(static_cast<unsigned char>(text[found_at])) != static_cast<unsigned char>(text[found_at]);
  // The old gloss's own tail ("look for") goes with it.
  std::size_t replace_end = found_end;
  const std::string from_tail = from.size() > from_first.size() ? from.substr(from_first.size()) : "";
  if (!from_tail.empty() && text.compare(found_end, from_tail.size(), from_tail) == 0)
    replace_end = found_end + from_tail.size();
  if (past && found_form == 0 && old_forms[0] == old_forms[2]) found_form = 2;
  // (So is the participle of "put" after "have": "Olemme laittaneet
  // ruokaa." gives "We have cooked", was "We have cook".)
  if (participle && found_form == 0 && old_forms[0] == old_forms[3]) found_form = 3;
  std::string form = new_forms[found_form] + to_tail;
  if (capital) form[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(form[0])));
  text.replace(found_at, replace_end - found_at, form);
  return true;
}

namespace {
// The source word before SI is a genitive, bare or with an owner's suffix:
// "talon", "taloni", "talonsa", "h\xE4nen".
bool GenitiveBefore(long long si) {
  const Text& before = S(Num(si - 2)).get();
  if (before.bad()) return false;
  const std::string w = Lower(before.str());
  for (std::string_view end : WORDS("n", "ni", "si", "nsa", "ns\xE4", "mme", "nne")) {
    if (w.size() > end.size() + 2 && w.ends_with(end)) return true;
  }
  return false;
}
}  // namespace

void ApplyGovernment() {
  ForgetGovernorsOfEarlierSentence();
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  if (SI.bad() || TI.bad() || WordHandled.bad() || !(WordHandled > 0).is_true()) return;
  ApplyTranslative();
  const long long si = SI.Int();
  // 7: the word compared after "kuin" is governed as the word it is
  //    compared with, further back: "Pid\xE4n kahvista enemm\xE4n kuin
  //    teest\xE4." gives "I like coffee more than tea" (was "than from
  //    tea").
  long long reach = 2 * kReach;
  if (si > 2) {
    const Text& before = S(Num(si - 2)).get();
    if (!before.bad() && Lower(before.str()) == "kuin" && RULE("7", Tri(true))) reach += 4;
  }
  // 7a: a word of how much between the verb and what it governs stands
  //     outside the reach: "Pid\xE4tk\xF6 enemm\xE4n kahvista vai teest\xE4?"
  //     gives "Do you like coffee or tea more" (was "hold more coffee or
  //     from tea").
  for (long long back = 2; back <= reach && si - back >= 1; back += 2) {
    const Text& between = S(Num(si - back)).get();
    if (between.bad()) break;
    if (IsDegreeBetween(Lower(between.str())) && RULE("7a", Tri(true))) {
      reach += 2;
      break;
    }
  }
  // Most words have no governing word remembered within reach.
  bool near = false;
  for (const Governor& g : governors) near = near || (g.source < si && g.source >= si - reach && !g.headword.empty());
  // (And a word joined to the last governed one: rule 5v.)
  near = near || (last_governed == si - 4 && last_governor_source > 0 && last_governed_case == "tra");
  if (!near) return;
  // The word in the case and its headword.
  const Text& typed = S(SI).get();
  // A fixed expression joined into one token ("hetken päästä") has its own
  // English.
  if (typed.bad() || typed.str().empty() || typed.str().find(' ') != std::string::npos) return;
  std::string headword = LookedUpForm.bad() ? std::string() : LowerTrimmed(LookedUpForm);
  std::string finnish_case = CaseOfForm(Lower(typed.str()), headword.empty() ? Lower(typed.str()) : headword);
  // 6: a verb and its object noun that take other English together:
  //    "katsomme televisiota" -- "we watch television", not "look at";
  //    "näytä minulle tie" -- "show me the way". (Asked only of a noun in
  //    the object's case, a verb of the table within reach.)
  // (An object in "-een" of a noun in "-e" reads as an illative:
  // "teki virheen" -- "made a mistake".)
  // (A row whose noun is written as typed names its case itself and is
  // asked in any case: "ajan pyörällä" -- "I ride a bike", "käyn
  // suihkussa" -- "I take a shower".)
  // (So is such a row's word of another class: "pitää minut hereillä" --
  // "keep me awake".)
  const bool object_case = finnish_case.empty() || finnish_case == "par" || finnish_case == "ill";
  const bool noun = (WordClass == 1).is_true();
  if (!headword.empty()) {
    for (long long back = 2; back <= 2 * kReach; back += 2) {
      const long long at = si - back;
      if (at < 1) break;
      const Text& separator = S(Num(at + 1)).get();
      if (separator.bad() || separator.str().find_first_of(",;:") != std::string::npos) break;
      const Governor* verb = nullptr;
      // (A question in -ko/-kö comes finished as a ready phrase: "Soitatko
      // kitaraa?" -- "Do you play the guitar?".)
      for (const Governor& g : governors)
        if (g.source == at && !g.headword.empty()) verb = &g;
      if (verb == nullptr) continue;
      // (A row may name the noun's form as typed, where its number says
      // more than its headword: "aloitan työt" -- "I start work", not "the
      // jobs".)
      const Collocation* pair = FindCollocation(verb->headword, Lower(typed.str()));
      const bool typed_row = pair != nullptr;
      if (pair == nullptr && object_case && noun) pair = FindCollocation(verb->headword, headword);
      // 6t: a case form the dictionary holds whole with its preposition
      //     takes the English of a row written as typed: "Avaimet putosivat
      //     maahan." gives "The keys fell to the ground" (was "to the
      //     country").
      if (pair != nullptr && !noun && !pair->noun_english.empty() &&
          !(typed_row && RULE("6t", WordClass == 9 && Contains(pair->noun_english, " "))))
        pair = nullptr;
      if (pair != nullptr && RULE("6", Tri(true))) {
        // 6u: the owner's word of a possessive suffix stays: "H\xE4n piti
        //     sanansa." gives "He kept his word" (was "kept a word").
        if (!(RULE("6u", Tri(PendingIsOwnerWord())))) PendingWord = "";
        if (!pair->noun_english.empty()) {
          T(TI) = Text(pair->noun_english);
          // 6v: the verb's object in the genitive's form owns nothing:
          //     "Varasin ajan l\xE4\xE4k\xE4rille." gives "I booked an
          //     appointment with the doctor" (the genitive joined the next
          //     noun to it: "with the an appointment doctor").
          //     (Only where the row gives the article itself.)
          const std::string_view with_article(pair->noun_english);
          if ((with_article.starts_with("a ") || with_article.starts_with("an ")) && RULE("6v", gen(TI) > 0)) gen(TI) = 0;
          // The row's words stand whole where they hold their article, or
          // name what English says without one ("watch television", "go to
          // school"); "take picture" still takes the article rules' "a".
          static constexpr std::string_view kBare[] = {"television", "school", "noise", "jobs", "overtime",
                                                       "fishing", "to visit", "work"};
          const std::string_view noun(pair->noun_english);
          if (noun.starts_with("the ") || noun.starts_with("a ") || noun.starts_with("an ") ||
              noun.find(" the ") != std::string_view::npos || std::find(std::begin(kBare), std::end(kBare), noun) != std::end(kBare)) {
            collocation_noun = si;
          }
          // One thing in English for a Finnish plural: "sai sakot" -- "got a
          // fine", "ottavat päiväunet" -- "take a nap".
          if (noun.starts_with("a ") || noun.starts_with("an ")) PluralFlag = 0;
        }
        Text english;
        english = T(Num(verb->target));
        if (!pair->verb_english.empty() && !english.bad()) {
          std::string text = english.str();
          const Text& typed_verb = S(Num(verb->source)).get();
          const verb_forms::Reading* reading = typed_verb.bad() ? nullptr : verb_forms::Find(Lower(typed_verb.str()));
          const bool past = reading != nullptr && (reading->kind == verb_forms::Kind::kPastPerson ||
                                                   reading->kind == verb_forms::Kind::kPastThird ||
                                                   reading->kind == verb_forms::Kind::kPastPlural);
          // (The active past participle: "laittanut", "tehneet", "ollut".)
          bool participle = false;
          if (reading == nullptr && !typed_verb.bad()) participle = PastParticipleShape(Lower(typed_verb.str()), 3);
          if (ReplaceEnglishVerb(text, verb->gloss, pair->verb_english, past, participle)) T(Num(verb->target)) = Text(text);
        }
        // A goal in the illative keeps the preposition its verb asks for:
        // "siirtyi uuteen työhön" -- "moved to a new job"; a doing is no
        // goal: "menin kalaan" -- "I went fishing", not "to fishing".
        const bool doing = pair->noun_english.ends_with("ing") || pair->noun_english.starts_with("to ");
        if (finnish_case != "ill" || doing || FindGovernment(verb->headword, finnish_case) == nullptr) return;
        break;
      }
      // An adjective of the object may stand between: "teimme hyvän
      // päätöksen".
      if (verb->verb) break;
    }
  }
  if (finnish_case.empty()) return;
  // 5h: a postposition after its genitive is no case form of the verb's:
  //     "Hän ajoi auton talon eteen." gives "He drove the car in front of
  //     the house" (the row of "ajaa" for the illative gave "to the house
  //     front of").
  if (si > 2 && RULE("5h", InList(Lower(typed.str()), PostpositionList) && Tri(GenitiveBefore(si)))) return;
  // The nearest governing word of the clause with a row for the case.
  const Governor* governor = nullptr;
  const GovernmentRow* row = nullptr;
  long long governor_back = 0;
  // A row of the case "ill-vehicle" is asked first where the word in the
  // case, or the noun after it in the sentence, is a vehicle ("nousta
  // bussiin": "get on the bus", but "nousi viiteen prosenttiin": "rose to
  // five per cent").
  std::string narrow_case;
  if (finnish_case == "ill") {
    const std::string lower = Lower(typed.str());
    bool vehicle = IsVehicleForm(lower);
    // (A participle before the vehicle heads a phrase of its own: "Lontooseen
    // menevään junaan".)
    const bool participle = Ends(lower, "vaan") || Ends(lower, "v\xE4\xE4n");
    if (!vehicle && !participle && !SourceTokenCount.bad() && si + 2 <= SourceTokenCount.Int()) {
      const Text& next = S(Num(si + 2)).get();
      vehicle = !next.bad() && IsVehicleForm(Lower(next.str()));
    }
    if (vehicle) narrow_case = "ill-vehicle";
  }
  // And "tra-adjective", a state one comes into: "tuli vihaiseksi" --
  // "became angry", where "tulee jouluksi" keeps "come for Christmas".
  if (finnish_case == "tra" && (WordClass == 5).is_true()) narrow_case = "tra-adjective";
  // And "ela-vehicle", the vehicle left: "Nousimme bussista." -- "We got
  // off the bus" (the row of the elative gave "rose off"); one gets out of a
  // car or a taxi.
  if (finnish_case == "ela") {
    const std::string lower = Lower(typed.str());
    if (IsVehicleForm(lower) && lower.compare(0, 4, "auto") != 0 && lower.compare(0, 5, "taksi") != 0) {
      narrow_case = "ela-vehicle";
    }
  }
  // Likewise "all-person" where the allative is a person's: a personal
  // pronoun, a name, or a noun with an owner's suffix ("sanoa hänelle":
  // "tell him", but "sanoa paremmalle tuulelle" keeps its own).
  if (finnish_case == "all") {
    const std::string lower = Lower(typed.str());
    static constexpr std::string_view kPersons[] = {"minulle", "sinulle", "h\xE4nelle", "meille", "teille", "heille",
                                                    "kenelle", "jollekulle"};
    bool person = std::find(std::begin(kPersons), std::end(kPersons), lower) != std::end(kPersons);
    person = person || (!typed.str().empty() && cp1252::Lower(static_cast<unsigned char>(typed.str()[0])) !=
                                                     static_cast<unsigned char>(typed.str()[0]));
    person = person || Ends(lower, "llesi") || Ends(lower, "lleni") || Ends(lower, "lleen") || Ends(lower, "llemme");
    if (person) narrow_case = "all-person";
  }
  // And "all-first": a receiver right after its verb, with more of the
  // clause after it (the thing): "Ostin h\xE4nelle uuden kirjan." -- "I bought
  // him a new book", where "Ostin kirjan h\xE4nelle" keeps "for him".
  // (Words of time after it are no thing: "Kirjoitan sinulle huomenna." --
  // "I'll write to you tomorrow".)
  bool first_receiver = false;
  // (11wx: a place is no receiver: "Lapset rakensivat pihalle lumiukon." --
  // "built a snowman in the yard", was "built a yard snowman".)
  const bool place = finnish_case == "all" && PlaceNotOwner(T(TI).get()) && RULE("11wx", Tri(true));
  if (finnish_case == "all" && !place && !SourceTokenCount.bad()) {
    for (long long at = si + 2; at <= SourceTokenCount.Int() && !first_receiver; at += 2) {
      const Text& after = S(Num(at - 1)).get();
      const Text& next = S(Num(at)).get();
      if (after.bad() || after.str().find_first_of(",;:.!?") != std::string::npos || next.bad() || next.str().empty())
        break;
      const std::string lower = Lower(next.str());
      if (OpensClause(lower)) break;
      first_receiver = !IsFreeWord(lower);
    }
  }
  for (long long back = 2; back <= reach && !row; back += 2) {
    const long long at = si - back;
    if (at < 1) break;
    const Text& separator = S(Num(at + 1)).get();
    if (separator.bad() || separator.str().find_first_of(",;:") != std::string::npos) break;
    // A partitive object stands next to its verb, or after a word that
    // agrees with it ("odotan uutta bussia"): "odotin kaksi tuntia" is no
    // waiting for hours.
    if (finnish_case == "par" && back > 2) {
      const Text& between = S(Num(si - 2)).get();
      if (between.bad() || CaseOfForm(Lower(between.str()), "") != "par") break;
    }
    bool verb_met = false;
    // A noun or adjective governs the word right after it, and the noun
    // after a word it governed in the same case: "Kiitos hyvästä ruoasta."
    // -- "for the good food".
    const bool near = back == 2 || (back == 4 && last_governed == si - 2 && last_governed_case == finnish_case);
    for (const Governor& g : governors) {
      if (g.source != at || g.headword.empty()) continue;
      // (10: "liian" governs past its adjective: "liian kallis minulle" --
      // "too expensive for me".)
      const bool reaches = near || (back == 4 && g.headword == "liian" && RULE("10", Tri(true)));
      if (g.verb && back == 2 && first_receiver && (row = FindGovernment(g.headword, "all-first"))) {
        governor = &g;
        governor_back = back;
      } else if ((g.verb || reaches) && !narrow_case.empty() && (row = FindGovernment(g.headword, narrow_case))) {
        governor = &g;
        governor_back = back;
      } else if ((g.verb || reaches) && (row = FindGovernment(g.headword, finnish_case))) {
        governor = &g;
        governor_back = back;
      }
      verb_met = g.verb;
      break;
    }
    // A nearer verb governs what follows it, not one before it.
    if (verb_met) break;
    // 11: so does an infinitive in "-maan" that governs nothing of the
    //     table: "jouduin kävelemään kotiin" -- "I had to walk home" (the
    //     row of "joutua" with a goal gave "ended up to walk").
    if (back < reach) {
      const Text& between = S(Num(at)).get();
      const std::string lower = between.bad() ? std::string() : Lower(between.str());
      if (lower.size() > 6 && (Ends(lower, "maan") || Ends(lower, "m\xE4\xE4n")) && IsFinnishVowel(lower[lower.size() - 5]) &&
          RULE("11", Tri(true))) {
        break;
      }
      // 11t: and one in "-massa", the act one is at: "Isä kävi uimassa
      //      järvessä." gives "Father went swimming in the lake" (the row
      //      of "käydä" for the inessive gave "to the lake").
      //      (A verb's: its stem is the present's, "ui" of "uii"; "asemassa"
      //      is a noun's inessive.)
      if (lower.size() > 6 && (Ends(lower, "massa") || Ends(lower, "m\xE4ss\xE4"))) {
        const std::string stem = lower.substr(0, lower.size() - 5);
        const verb_forms::Reading* r = verb_forms::Find(stem + stem.back());
        if (r == nullptr || r->kind != verb_forms::Kind::kPresentThird) r = verb_forms::Find(stem);
        if (r != nullptr && r->kind == verb_forms::Kind::kPresentThird && RULE("11t", Tri(true))) break;
      }
    }
  }
  // 9: a partitive with an owner's suffix reads as another case by its
  //    letters ("ystävääni" as the illative, "vastaustasi" as the elative):
  //    where the verb right before has no row for that case, it governs the
  //    partitive the word also is: "Odotin ystävääni." gives "I waited for
  //    my friend", "Odotan vastaustasi." "I am waiting for your answer" (was
  //    "waited my friend").
  // 5v: the second of two words in one case joined by "ja" or "tai" takes
  //     the first one's preposition, its governing word further back than
  //     the reach: "Lehdet muuttuvat syksyllä keltaisiksi ja punaisiksi."
  //     gives "turn yellow and red" (was "yellow and for red"). (Only the
  //     translative: "... kuorestaan ja hänestä tulee ..." opens a clause.)
  static GovernmentRow joined;
  if (!row && finnish_case == "tra" && si > 4 && last_governed == si - 4 && last_governed_case == finnish_case && last_governor_source > 0) {
    const Text& between = S(Num(si - 2)).get();
    const Text& separator = S(Num(si - 1)).get();
    const std::string word = between.bad() ? std::string() : Lower(between.str());
    const bool plain = !separator.bad() && separator.str().find_first_of(",;:") == std::string::npos;
    for (const Governor& g : governors) {
      if (g.source != last_governor_source || g.headword.empty() || !plain || (word != "ja" && word != "tai")) continue;
      if (RULE("5v", Tri(true))) {
        joined.preposition = Text(last_governed_preposition);
        joined.verb = Text("");
        row = &joined;
        governor = &g;
        governor_back = si - g.source;
      }
      break;
    }
  }
  if (!row && !headword.empty() && PartitiveWithSuffix(Lower(typed.str()), headword)) {
    for (const Governor& g : governors) {
      if (g.source != si - 2 || g.headword.empty() || !g.verb) continue;
      if (const GovernmentRow* par = FindGovernment(g.headword, "par"); par && RULE("9", Tri(true))) {
        row = par;
        governor = &g;
        governor_back = 2;
        finnish_case = "par";
      }
      break;
    }
  }
  if (!row) return;
  // 5u: after a place that opens the sentence and a verb of the third
  //     person, the partitive is the subject that comes after its verb, no
  //     object: "Asemalla odotti monta matkustajaa." gives "Many passengers
  //     waited at the station" (the row of "odottaa" gave "waited for many
  //     passengers"). A pronoun stays the object: "Asemalla odotti minua
  //     yst\xE4v\xE4ni.".
  if (finnish_case == "par" && governor != nullptr && governor->source == 3 && governor->verb && si > 4) {
    const Text& opening = S(Num(1)).get();
    const Text& verb = S(Num(3)).get();
    const std::string place = opening.bad() ? std::string() : Lower(opening.str());
    const verb_forms::Reading* reading = verb.bad() ? nullptr : verb_forms::Find(Lower(verb.str()));
    const bool local = Ends(place, "ssa") || Ends(place, "ss\xE4") || Ends(place, "lla") || Ends(place, "ll\xE4");
    static constexpr std::string_view kPersonal[] = {"minulla", "sinulla", "h\xE4nell\xE4", "meill\xE4", "teill\xE4",
                                                     "heill\xE4", "minua", "sinua", "h\xE4nt\xE4", "meit\xE4", "teit\xE4",
                                                     "heit\xE4", "sit\xE4", "t\xE4t\xE4", "niit\xE4", "jotain"};
    const std::string word = Lower(typed.str());
    const auto personal = [&](const std::string& w) {
      return std::find(std::begin(kPersonal), std::end(kPersonal), w) != std::end(kPersonal);
    };
    if (local && !personal(place) && !personal(word) && reading != nullptr &&
        (reading->kind == verb_forms::Kind::kPastThird || reading->kind == verb_forms::Kind::kPresentThird) &&
        RULE("5u", Tri(true))) {
      return;
    }
  }
  // 5t: a word of time with the illative's letters is no goal to go to:
  //     "En ehdi tänään." gives "I do not have time today" (the row of
  //     "ehtiä" with a goal gave "I do not make it today").
  if (finnish_case == "ill" && row->preposition == "to" && RULE("5t", Tri(IsFreeWord(Lower(typed.str()))))) return;
  // 5a: a place in the adessive is where, not what with: "Lapset leikkivät
  //     pihalla." gives "The children play in the yard" (the row of
  //     "leikkiä" gave "with the yard").
  if (finnish_case == "ade" && row->preposition == "with" && RULE("5a", Tri(PlaceNotOwner(T(TI).get())))) return;
  // 5e: a season or a part of the day in the adessive is when, never what
  //     with: "Ajamme illalla kotiin." gives "We drive home in the evening"
  //     (the row of "ajaa", for "ajaa autolla", gave "drive evening").
  //     The part of the day may come bare, its preposition pending:
  //     "Kävin aamulla pankissa." gives "I went to the bank in the morning"
  //     (the row of "käydä" gave "to the morning bank").
  if (finnish_case == "ade" &&
      RULE("5e", Tri(fi_en::TimeSlotAfterVerb(T(TI).get())) ||
                     LCaseIn(Trim(T(TI)), " morning evening afternoon night summer winter spring autumn weekend "))) {
    return;
  }
  // 5b: likewise a place in the allative is where to, not whom for: "Laita
  //     kirja pöydälle." gives "Put the book on the table" (the row of
  //     "laittaa", for "laittaa ruokaa lapsille", gave "for table").
  if (finnish_case == "all" && row->preposition == "for" && RULE("5b", Tri(PlaceNotOwner(T(TI).get())))) return;
  // 5g: so is a room or a building in the inessive where one helps or
  //     works: "Autan \xE4iti\xE4 keitti\xF6ss\xE4." gives "I help mother in the
  //     kitchen" (the row of "auttaa", for "auttaa l\xE4ksyiss\xE4", gave
  //     "with kitchen").
  if (finnish_case == "ine" && row->preposition == "with" && !T(TI).get().bad()) {
    const std::string english = LowerTrimmed(T(TI).get());
    const std::string head = english.substr(english.rfind(' ') == std::string::npos ? 0 : english.rfind(' ') + 1);
    static constexpr std::string_view kRooms[] = {"kitchen", "garden", "garage", "yard", "room", "bedroom",
                                                  "bathroom", "office", "shop", "store", "house", "library",
                                                  "hospital", "sauna", "cellar", "basement", "attic", "hall",
                                                  "barn", "cottage"};
    if (RULE("5g", Tri(std::find(std::begin(kRooms), std::end(kRooms), head) != std::end(kRooms)))) return;
  }
  // 5c: "tähän", "tuohon" glossed "here", "there" need no "in": "Laitetaan
  //     joulukuusi tähän." gives "Let's put the Christmas tree here".
  if (finnish_case == "ill" && row->preposition == "in" && RULE("5c", LCaseIn(T(TI), " here there "))) return;
  // 5f: where the verb takes the illative as its object, "tähän" and
  //     "tuohon" are the thing, no place: "Et saa koskea tähän." gives "You
  //     must not touch this" (was "touch here").
  if (finnish_case == "ill" && row->preposition == "" && RULE("5f", LCaseIn(T(TI), " here there "))) {
    T(TI) = LCaseIs(T(TI), "here").is_true() ? Text("this") : Text("that");
    return;
  }
  // 5d: a unit of time in the inessive after a count is how often, not the
  //     place: "Käyn siellä kerran viikossa." gives "I visit there once a
  //     week" (the row of "käydä" took "viikossa" for what is visited).
  if (finnish_case == "ine" && RULE("5d", LCaseIn(T(TI), " day week month year ") && Tri(si > 2 && CountBeforeTimeUnit(LCase(S(Num(si - 2)).get()))))) return;
  // The noun after a governed numeral of the same case: the numeral took
  // the preposition ("kolmesta huoneesta" -- "of three rooms").
  if (last_governed == si - 2 && last_governed_case == finnish_case) {
    const Text& before = S(Num(si - 2)).get();
    if (!before.bad() && IsFinnishNumeral(Lower(before.str()))) {
      if (RULE("5", Tri(PendingWord != ""))) PendingWord = "";
      return;
    }
  }
  last_governed = si;
  last_governed_case = finnish_case;
  last_governed_preposition = row->preposition.bad() ? std::string() : row->preposition.str();
  last_governor_source = governor != nullptr ? governor->source : 0;
  // The receiver without "to" only right after its verb: "annoin hänelle
  // kirjan" -- "I gave him a book", but "annoin sen hänelle" -- "I gave it
  // to him".
  // 4a: a word of time between is no thing given: "Soitin illalla
  //     äidille." gives "I called mother in the evening", "Kerroin eilen
  //     pomolle, että ..." "I told the boss yesterday that" (was "called
  //     to mother", "told to the boss").
  GovernmentRow with_to;
  if (finnish_case == "all" && row->preposition.str().empty() && governor_back > 2 &&
      !(OnlyTimeBetween(si - governor_back, si) && RULE("4a", Tri(true)))) {
    with_to = GovernmentRow{Text("to"), row->verb};
    row = &with_to;
  }
  if (governor != nullptr && governor->source == si - 2) governed_by_word_before = si;
  Text word;
  word = T(TI);
  if (word.bad()) return;
  const std::string& english = word.str();
  // 1a: a word the dictionary glosses as a phrase of "for", which no
  //     inner local case means ("puolestasi" -- "for you", of the letters
  //     of an elative), keeps its own: "Olen iloinen puolestasi." gives "I am
  //     happy for you" (was "glad about you").
  if ((finnish_case == "ela" || finnish_case == "ine" || finnish_case == "ill") && english.starts_with("for ") &&
      RULE("1a", Tri(true))) {
    return;
  }
  // 1t: a word the dictionary glosses as a time of "during", a time by
  //     itself, takes no preposition of its verb: "Lapset leikkiv\xE4t
  //     pihalla v\xE4litunnilla." gives "... in the yard during the break"
  //     (the row of "leikki\xE4" gave "with the during the break").
  if (finnish_case == "ade" && english.starts_with("during ") && RULE("1t", Tri(true))) {
    PendingWord = "";
    return;
  }
  // 1b: a "where" of anywhere takes no preposition of its verb: "En l\xF6yd\xE4
  //     puhelintani mist\xE4\xE4n." -- "I can't find my phone anywhere" (the row of
  //     "l\xF6yt\xE4\xE4" gave "in anywhere").
  for (std::string_view where : WORDS(" anywhere", " somewhere", " everywhere", " nowhere")) {
    if (english.size() > where.size() && english.ends_with(where) && english.find(' ') + where.size() == english.size() &&
        RULE("1b", Tri(true))) {
      T(TI) = Text(std::string(where.substr(1)));
      PendingWord = "";
      return;
    }
  }
  // 1: a case form glossed with its preposition ("minulle" -- "to me"):
  //    the preposition the governing word asks for, or none.
  bool done = false;
  for (std::string_view p : kGlossPrepositions) {
    if (english.size() > p.size() && english.compare(0, p.size(), p) == 0 && !done) {
      if (RULE("1", Tri(true))) {
        const std::string rest = english.substr(p.size());
        T(TI) = Text(row->preposition.str().empty() ? rest : row->preposition.str() + " " + rest);
        PendingWord = "";
      }
      done = true;
    }
  }
  // 2: a pending preposition of the case ("musiikista" -- "from"): the one
  //    the governing word asks for. (An owner's word alone, "its" of
  //    "isänsä", is no preposition: rule 3 puts the governed one before it.)
  if (!done && PendingWord != "" && !PendingIsOwnerWord()) {
    // 2a: a personal pronoun ("sinusta", which the rules code as a subject
    //     and whose pending preposition they drop) takes its object form
    //     and the preposition in its own slot: "välitän sinusta" -- "about
    //     you".
    const std::string object = ObjectPronoun(english);
    if (!object.empty()) {
      if (RULE("2a", Tri(true))) {
        T(TI) = Text(row->preposition.str().empty() ? object : row->preposition.str() + " " + object);
        WordClass = 9;
        PendingWord = "";
      }
    } else if (RULE("2", Tri(true))) {
      // A possessive the ending left with it stays: "lomastasi" -- "from
      // your" -- "about your".
      const std::string pending = PendingWord.bad() ? std::string() : PendingWord.str();
      std::size_t blank = pending.find(' ');
      // (The translative's "to be" is the case's whole English, no owner's
      // word after a preposition: "tuli vihaiseksi" -- "became angry", was
      // "became be angry".)
      if (finnish_case == "tra" && pending == "to be") blank = std::string::npos;
      const std::string tail = blank == std::string::npos ? "" : pending.substr(blank);
      if (pending.substr(0, blank) != row->preposition.str()) preposition_changed = si;
      if (row->preposition.str().empty()) {
        PendingWord = Text(tail.empty() ? "" : tail.substr(1));
      } else {
        PendingWord = Text(row->preposition.str() + tail);
      }
      // 2b: what one thanks for is the thing given: "Kiitos lahjasta." --
      //     "Thank you for the gift" (an owner of its own stays: "Kiitos
      //     viestistäsi.").
      //     So an adjective before such a thing: "Kiitos hyvästä ruoasta."
      //     -- "for the good food" (not before "vastauksestasi").
      bool thing = (WordClass == 1).is_true();
      if (!thing && tail.empty() && governor != nullptr && (WordClass == 5).is_true() && !SourceTokenCount.bad() &&
          si + 2 <= SourceTokenCount.Int()) {
        const Text& next = S(Num(si + 2)).get();
        const std::string after = next.bad() ? std::string() : Lower(next.str());
        thing = Ends(after, "sta") || Ends(after, "st\xE4");
      }
      if (tail.empty() && governor != nullptr && thing &&
          RULE("2b", LCaseIs(S(Num(governor->source)), "kiitos"))) {
        PendingWord = "for the";
      }
    }
    done = true;
  }
  // 3: a word in the case without a pending preposition (a partitive
  //    object, "odotan bussia" -- "for the bus", or a form the dictionary
  //    holds whole): a pronoun takes the preposition in its own slot
  //    ("kuuntele minua" -- "to me"), a noun as its pending preposition.
  if (!done && row->preposition != "") {
    if (RULE("3", Tri(true))) {
      const std::string object = ObjectPronoun(english);
      if (!object.empty()) {
        T(TI) = row->preposition + " " + Text(object);
        WordClass = 9;
      } else if (PendingWord != "") {
        PendingWord = row->preposition + " " + PendingWord;
      } else {
        PendingWord = row->preposition;
      }
    }
    done = true;
  }
  // 4: the governing verb's English, where the pair means something else:
  //    "pidän musiikista" -- "I like music".
  // (The phrase of a verb asked with "-ko" is changed only right before the
  // word, as before it governed as a verb: "Sanoiko Tom sinulle" keeps
  // "did" waiting for its subject.)
  // (Words of how much between a question's verb and the word are no
  // subject: "Pid\xE4tk\xF6 enemm\xE4n kahvista" -- "Do you like".)
  bool only_degree_between = governor != nullptr && governor_back > 2;
  for (long long back = 2; only_degree_between && back < governor_back; back += 2) {
    const Text& between = S(Num(si - back)).get();
    only_degree_between = !between.bad() && IsDegreeBetween(Lower(between.str()));
  }
  if (row->verb != "" && governor != nullptr && !(governor->asked && governor_back > 2 && !only_degree_between)) {
    Text verb;
    verb = T(Num(governor->target));
    if (!verb.bad()) {
      std::string text = verb.str();
      // 4w: what goes down by itself is put nowhere: "L\xE4mp\xF6tila laskee
      //     l\xE4helle nollaa." -- "The temperature falls close to zero" (the
      //     row of "laskea" with the allative, "put", gave "The temperature
      //     puts"); the verb's subject right before it.
      bool falls_by_itself = false;
      if (governor->headword == "laskea" && governor->source > 2) {
        const Text& subject = S(Num(governor->source - 2)).get();
        falls_by_itself = !subject.bad() &&
                          LCaseIn(subject, " hinta hinnat l\xE4mp\xF6tila korko korot kurssi kurssit arvo kuume paine "
                                           "verenpaine vuokra vuokrat aurinko vesi pakkanen ")
                              .is_true() &&
                          RULE("4w", Tri(true));
      }
      if (!falls_by_itself && RULE("4", Tri(ReplaceEnglishVerb(text, governor->gloss, row->verb.str()))))
        T(Num(governor->target)) = Text(text);
    }
  }
}

// (Only where the row changed the case's own preposition: "menen kouluun"
// keeps the place table's "to school".)
bool PrepositionGovernedHere() {
  ForgetGovernorsOfEarlierSentence();
  return !SourceIndex.bad() && preposition_changed != 0 && preposition_changed == SourceIndex.Int();
}

bool CollocationNounAt(long long source) {
  ForgetGovernorsOfEarlierSentence();
  return collocation_noun != 0 && collocation_noun == source;
}

bool CollocationNounHere() { return !SourceIndex.bad() && CollocationNounAt(SourceIndex.Int()); }

bool GovernedByWordBefore() {
  ForgetGovernorsOfEarlierSentence();
  if (SourceIndex.bad()) return false;
  const long long si = SourceIndex.Int();
  if (governed_by_word_before != 0 && governed_by_word_before == si) return true;
  // An adjective that governs a case, before a word in a case: "huolissani
  // Tomin terveydestä" -- "worried about", the genitive of the governed
  // noun between.
  for (const Governor& g : governors) {
    if (g.source != si - 2 || g.headword.empty() || g.verb) continue;
    const Text& typed = S(SourceIndex).get();
    const std::string headword = LookedUpForm.bad() ? std::string() : LowerTrimmed(LookedUpForm);
    return !typed.bad() && !headword.empty() && Lower(typed.str()) != headword;
  }
  return false;
}

void NoteGoverningWord(const Text& gloss, const Num& source, const Num& word_class) {
  if (source.bad() || TargetIndex.bad()) return;
  ForgetGovernorsOfEarlierSentence();
  // A new sentence forgets the governing words of the last one.
  if ((source <= 1).is_true()) {
    governed_by_word_before = 0;
    last_governed = 0;
    preposition_changed = 0;
    collocation_noun = 0;
    for (Governor& g : governors) g = Governor{};
  }
  if (LookedUpForm.bad() || gloss.bad()) return;
  std::string headword = LowerTrimmed(LookedUpForm);
  if (headword.empty()) return;
  // A verb's form the dictionary holds whole governs as its verb does: "En
  // välitä hänestä." -- "I do not care about him" ("välitä" of "välittää").
  const auto& governing = GoverningWords();
  bool governs = governing.count(headword) != 0;
  if (!governs && (word_class == 3).is_true()) {
    if (const std::string* verb = verb_forms::VerbOfPresentStem(headword)) {
      headword = *verb;
      governs = governing.count(headword) != 0;
    }
  }
  if (!governs) return;
  // 11wv: a verb's participle before its noun is the noun's adjective and
  //       governs nothing: "Älkää koskeko maalattuun seinään." gives "Don't
  //       touch a painted wall" (read as governed by "maalata", the wall lost
  //       its article). (Its English is the participle: "puhumattakaan"
  //       keeps its row.)
  if ((word_class == 5).is_true() && verb_forms::IsCommonVerb(headword) && !gloss.bad() &&
      gloss.str().find(' ') == std::string::npos && Ends(gloss.str(), "ed") && RULE("11wv", Tri(true))) {
    return;
  }
  // The verb of the gloss without the words a question or the person put
  // before it: "do you hold" -- "hold".
  static constexpr std::string_view kBefore[] = {"do", "does", "did", "i", "you", "we", "he", "she", "it", "they",
                                                 "not", "will", "would", "to", "can", "could", "let's"};
  std::string verb = Lower(gloss.str());
  for (bool cut = true; cut;) {
    cut = false;
    const std::size_t blank = verb.find(' ');
    if (blank == std::string::npos) break;
    for (std::string_view w : kBefore) {
      if (verb.compare(0, blank, w) == 0 && blank == w.size()) {
        verb.erase(0, blank + 1);
        cut = true;
        break;
      }
    }
  }
  // 8: a verb asked with "-ko", which the question's rules hold as a ready
  //    phrase of class 8, governs as a verb does: "Autatko minua
  //    läksyissä?" -- "Will you help me with the homework?" (was "in").
  bool asked = false;
  if ((word_class == 8).is_true()) {
    const Text& typed = S(source).get();
    const std::string lower = typed.bad() ? std::string() : Lower(typed.str());
    asked = lower.size() > 4 && (Ends(lower, "ko") || Ends(lower, "k\xF6")) &&
            verb_forms::Find(lower.substr(0, lower.size() - 2)) != nullptr && RULE("8", Tri(true));
  }
  Governor& g = governors[next_governor++ % kRemembered];
  g = Governor{source.Int(), TargetIndex.Int(), headword, verb, (word_class == 3).is_true() || asked, asked};
  // (The asked verb's English is the question's phrase: rules 7 and 7a
  // leave it.)
  if (asked) return;
  // 7: a verb with nothing but words of time in its clause takes its
  //    English of the row "-": "Muutan ensi vuonna." -- "I will move next
  //    year", "Bussi lähtee pian." -- "The bus leaves soon". ("Lähdetään!"
  //    keeps "let's go".)
  if (!g.verb) return;
  // 7a: a verb with a row "goal" and a goal adverb beside the words of
  //     time: "Muutimme tänne viime vuonna." -- "We moved here last year"
  //     (the verb alone is "change").
  if (const GovernmentRow* to_goal = FindGovernment(headword, "goal")) {
    Text english;
    english = T(TargetIndex);
    if (!english.bad() && !to_goal->verb.str().empty() && RULE("7a", Tri(VerbStandsAlone(g.source, true)))) {
      std::string text = english.str();
      if (ReplaceEnglishVerb(text, g.gloss, to_goal->verb.str())) T(TargetIndex) = Text(text);
      return;
    }
  }
  if (AloneVerbs().count(headword) == 0) return;
  const GovernmentRow* alone = FindGovernment(headword, "-");
  if (alone == nullptr || alone->verb.str().empty()) return;
  Text english;
  english = T(TargetIndex);
  if (english.bad() || Lower(english.str()).find("let's") != std::string::npos) return;
  if (RULE("7", Tri(VerbStandsAlone(g.source)))) {
    std::string text = english.str();
    if (ReplaceEnglishVerb(text, g.gloss, alone->verb.str())) T(TargetIndex) = Text(text);
  }
}

namespace {

// The verbs of giving whose receiver, in the allative, comes before the
// thing with no preposition ("antoi opettajalle": gave the teacher).
constexpr std::string_view kGivingVerbs[] = {"antaa", "kertoa", "l\xE4hett\xE4\xE4", "tuoda", "lainata",
                                             "n\xE4ytt\xE4\xE4", "tarjota", "myyd\xE4", "ojentaa",
                                             // (and the verbs whose receiver first takes no "for": "Ostin
                                             // yst\xE4v\xE4lleni kirjan." -- "I bought my friend a book")
                                             "ostaa", "keitt\xE4\xE4", "leipoa", "neuloa", "kirjoittaa"};
constexpr std::string_view kReceiverPronouns[] = {"minulle", "sinulle", "h\xE4nelle", "meille", "teille", "heille",
                                                  "sille", "niille", "kenelle"};
// An allative, bare or with an owner's suffix ("naapurille", "yst\xE4v\xE4lleni").
constexpr std::string_view kAllativeEndings[] = {"lle", "lleni", "llesi", "lleen", "llemme", "llenne"};
// The first English words that say a preposition is there.
constexpr std::string_view kPrepositions[] = {"to", "for", "at", "on", "in", "with", "from"};

std::string Folded(std::string_view word) {
  std::string out(word);
  for (char& c : out) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return out;
}

bool EndsWithView(std::string_view word, std::string_view ending) {
  return word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
}

}  // namespace

bool NounReceiverAt(int k) {
  const SlotRef<Text> source = S(SourceIndex + k);
  const SlotRef<Text> english = T(TargetIndex + k);
  const SlotRef<Text> verb = S(SourceIndex + k - 2);
  if (!source.ok() || !english.ok() || !verb.ok() || source.get().bad() || english.get().bad() || verb.get().bad()) {
    return false;
  }
  const std::string receiver = Folded(source.get().str());
  if (receiver.size() < 6 || std::find(std::begin(kReceiverPronouns), std::end(kReceiverPronouns), receiver) !=
                                 std::end(kReceiverPronouns)) {
    return false;
  }
  if (std::none_of(std::begin(kAllativeEndings), std::end(kAllativeEndings),
                   [&](std::string_view e) { return EndsWithView(receiver, e); })) {
    return false;
  }
  const std::string& words = english.get().str();
  if (words.empty() || words.find(',') != std::string::npos) return false;
  const std::string first = Folded(words.substr(0, words.find(' ')));
  if (std::find(std::begin(kPrepositions), std::end(kPrepositions), first) != std::end(kPrepositions)) return false;
  const verb_forms::Reading* reading = verb_forms::Find(Folded(verb.get().str()));
  return reading != nullptr && std::find(std::begin(kGivingVerbs), std::end(kGivingVerbs),
                                         std::string_view(reading->headword)) != std::end(kGivingVerbs);
}

}  // namespace parlento::fixed
