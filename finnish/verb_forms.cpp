// The forms of the commonest Finnish verbs (verb_forms.h).
#include "finnish/verb_forms.h"
#include "finnish/clause_openings.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/cp1252.h"
#include "core/rule_replay.h"
#include "core/state.h"
#include "core/text.h"
#include "core/word_map.h"
#include "core/word_shape.h"
#include "engine/procedures.h"
#include "finnish/paradigm.h"

namespace parlento::verb_forms {
namespace {

using core::WordMap;

constexpr const char* kCommonVerbsUtf8[] = {
#include "finnish/common_verbs.inc"
};

// Everyday verbs the frequency count ranks low, since most of their forms
// are also another word's ("osaa" a form of "osa", "pesi" of "pesiä"): the
// index holds them after the counted ones. UTF-8 here, converted by
// CommonVerbs.
constexpr const char* kEverydayVerbsUtf8[] = {
    "osata",  "pest\u00e4", "leipoa", "leikki\u00e4", "itke\u00e4", "siivota", "lev\u00e4t\u00e4",
    "nukahtaa", "tanssia", "laskeutua", "keitt\u00e4\u00e4", "paistaa", "sulkeutua", "pys\u00e4hty\u00e4",
    "valmistua", "harjata",
    // Verbs of carrying, repairs, the car and the garden whose forms the
    // ending rules read as other words' ("kannoin" as "kanta", a point of
    // view) or not at all.
    "kantaa", "ripustaa", "tankata", "maalata", "pys\u00e4k\u00f6id\u00e4", "sammuttaa",
    "sytytt\u00e4\u00e4", "istuttaa", "kylv\u00e4\u00e4", "kastella", "sekoittaa", "opetella",
    // Promising, whose past the ending rules read as "lupa" and "your"
    // after "kuka" ("Kuka lupasi tulla?").
    "luvata",
    // Verbs of lending and handing that take an object and a place or a
    // giver ("Lainasin kirjan naapurilta." -- "I borrowed a book from the
    // neighbour").
    "lainata", "kadottaa", "ojentaa",
    // Verbs of the weather and of handwork whose pasts the ending rules read
    // as other words ("suli" as "sulla", you have; "jyrisi" as "jyrä", a
    // roller) or not at all ("kutoi").
    "sulaa", "jyrist\u00e4", "kutoa", "neuloa",
    // Verbs of what befalls a thing, whose subject is a known one ("Talvella
    // j\u00e4rvi j\u00e4\u00e4tyy." -- "In winter the lake freezes", "koska hana
    // vuoti" -- "because the tap was leaking"): the article of a subject
    // opening a clause asks for a finite verb after it.
    "j\u00e4\u00e4ty\u00e4", "vuotaa", "tulvia", "kuivua", "kastua", "hajota", "rikkoutua", "sammua",
    "sytty\u00e4", "kiehua", "my\u00f6h\u00e4sty\u00e4",
    // Verbs of getting lost or worse and of feeding, whose forms the ending
    // rules read as other words' ("eksyt" as "eksä", "paheni" as "pahe" with
    // "my", "pahenee" as "pahentaa", "paahdoin" as a noun).
    "eksy\u00e4", "paheta", "pahentua", "sy\u00f6tt\u00e4\u00e4", "paahtaa",
};

// The present stems of the common verbs ("tee", "tule", "asu"), each with
// its verb: the imperative of the second person, finite, and the form after
// the negative verb ("ei tule"). A stem two verbs share keeps the commoner.
WordMap<std::string>& Imperatives() {
  static WordMap<std::string> imperatives;
  return imperatives;
}

// The negative imperatives of the plural ("tulko"), each with its verb.
WordMap<std::string>& NegativeImperatives() {
  static WordMap<std::string> forms;
  return forms;
}

// The forms left to the ending rules (kLeftToTheRules), each with its reading.
std::unordered_map<std::string, Reading>& LeftForms() {
  static std::unordered_map<std::string, Reading> forms;
  return forms;
}

// The second infinitives with a possessive ending ("lukiessani"), each with
// its reading.
std::unordered_map<std::string, SecondInfinitive>& SecondInfinitives() {
  static std::unordered_map<std::string, SecondInfinitive> forms;
  return forms;
}

// The finite forms of "olla" and of the negative verb, "soi" (a finite
// verb whichever it is, "rings" or "granted", though the index leaves it
// to the ending rules), and the words that end a clause.
constexpr std::string_view kOtherFinite =
    " on ovat oli olivat olen olet olemme olette olin olit olimme olitte olisi olisin olisit olisimme olisitte "
    "olisivat ei en et emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 soi ";
constexpr std::string_view kClauseEnds =
    " ja tai mutta kun jos ett\xE4 koska vaikka kuin joka jotka mik\xE4 mit\xE4 miss\xE4 miksi kuka kunnes joten jotta "
    "ettei etten ettet ettemme ettette etteiv\xE4t milloin minne mihin mist\xE4 jonka jossa josta johon jolla ";

// Words of time to come.
constexpr std::string_view kFutureWords =
    " huomenna ylihuomenna ensi pian kuluttua my\xF6hemmin tulevaisuudessa huomisaamuna huomisiltana ";

// Forms left to the ending rules: another word's far more often than this
// verb's ("soi" rings, of "soida", more than it granted, of "suoda"; "tuo"
// is the pronoun "that" more than it brings; "osaa", "osaan" and "osasi"
// are forms of "osa", part, as often as of "osata"; "lupaa" is the
// partitive of "lupa", permission, as often as it promises).
constexpr std::string_view kLeftToTheRules = " soi tuo osaa osaan osasi lupaa ";

// Verbs English says as modals, whose present takes no "will" before a word
// of time to come: "Voin tulla huomenna.": "I can come tomorrow."
constexpr std::string_view kModalVerbs =
    " voida saattaa t\xE4yty\xE4 t\xE4ytyy pit\xE4\xE4 joutua osata saada haluta aikoa ehti\xE4 voi saa ";

// Verbs whose English is a modal with a bare infinitive after it: "Voin
// tulla.": "I can come."; "Sinun pitäisi levätä.": "You should rest."
constexpr std::string_view kBareInfinitiveVerbs =
    " voida voi saattaa t\xE4yty\xE4 t\xE4ytyy pit\xE4\xE4 pit\xE4isi saada saa ";

// (Every list given is one of this file's constants: one of a few words or
// more is searched through the index of its words, made at its first
// search. The clause tests ask "kOtherFinite" and the others for word after
// word of the sentence.)
constexpr std::size_t kIndexedList = 48;
bool Framed(std::string_view list, std::string_view word) {
  if (word.empty()) return false;
  if (list.size() >= kIndexedList) return core::InIndexedLiteral(list.data(), list.size(), word);
  return core::FramedIn(list, ' ', word, ' ');
}

// The third persons plural of the present ("tulevat", "asuvat"), each with
// its verb: kept apart from the index, since the form is as often the
// participle ("tulevat vuodet").
WordMap<std::string>& PresentPlurals() {
  static WordMap<std::string> plurals;
  return plurals;
}

WordMap<Reading>& Index() {
  static WordMap<Reading> index;
  return index;
}

// The shapes of the forms of Index() and Imperatives(): a word of none of
// their shapes is no key of either, and neither map is searched for it.
core::ShapeTable<8192>& FiniteShapes() {
  static core::ShapeTable<8192> shapes;
  return shapes;
}

bool IsVowel(char c) {
  static constexpr std::string_view kVowels = "aeiouy\xE4\xF6";
  return kVowels.find(c) != std::string_view::npos;
}

// The builder's slots for `verb`, as full forms (the word less FormCut
// letters, then the slot's ending), with the plural flag as given: with it
// the present stem is the strong grade of the third persons ("nukku").
std::vector<std::string> Slots(const std::string& verb, int plural) {
  // The builder works on the shared values; they are put back as they were.
  const Num saved_cut = FormCut;
  const Num saved_plural = PluralFlag;
  const Num saved_class = WordClass;
  std::vector<Text> saved_forms;
  saved_forms.reserve(kFormSlots + 1);
  for (int k = 0; k <= kFormSlots; ++k) saved_forms.push_back(FormTable(k).get());
  PluralFlag = plural;
  WordClass = 3;
  Num mode = 2;
  Text word = Text(verb);
  BuildFinnishParadigm(mode, word);
  std::vector<std::string> out(8);
  const Text stem = Left(word, Len(word) - FormCut);
  for (int slot = 1; slot <= 7; ++slot) {
    const Text form = stem + FormTable(slot);
    if (!form.bad()) out[slot] = form.str();
  }
  for (int k = 0; k <= kFormSlots; ++k) FormTable(k) = saved_forms[k];
  FormCut = saved_cut;
  PluralFlag = saved_plural;
  WordClass = saved_class;
  return out;
}

// The builder's slots of `verb` without the plural flag and with it. A build
// without the flag that never read it (paradigm::g_read_plural_or_class)
// is the build with it: that one is not made again, and the rules its
// making fired are counted again (core/rule_replay.h).
struct SlotsOfVerb {
  std::vector<std::string> weak;
  std::vector<std::string> strong;
};
SlotsOfVerb BothSlots(const std::string& verb) {
  SlotsOfVerb both;
  if (!core::CanReuse()) {
    both.weak = Slots(verb, 0);
    both.strong = Slots(verb, 1);
    return both;
  }
  const bool read_before = paradigm::g_read_plural_or_class;
  paradigm::g_read_plural_or_class = false;
  core::Firings fired;
  {
    core::FiringRecorder recorder;
    both.weak = Slots(verb, 0);
    fired = recorder.Take();
  }
  const bool read = paradigm::g_read_plural_or_class;
  paradigm::g_read_plural_or_class = read_before;
  if (read) {
    both.strong = Slots(verb, 1);
  } else {
    both.strong = both.weak;
    core::CountAgain(fired);
  }
  return both;
}

// The weak grade of a stem whose last syllable closes before a person
// ending: the consonants before its last vowels weaken ("lähetti" "läheti-n",
// "antoi" "annoi-n", "piti" "pidi-n", "luki" "lui-n", "saapui" "saavui-n");
// "lk" and "rk" become "lj" and "rj" in a verb of "-lkea" ("sulki" "sulji-n"),
// else "l" and "r" ("alkoi" "aloi-n"). Other clusters ("ks", "st", "tk") stay.
std::string Weakened(const std::string& stem, const std::string& verb) {
  std::size_t v = stem.size();
  while (v > 0 && IsVowel(stem[v - 1])) --v;
  if (v == 0 || v == stem.size()) return stem;
  std::size_t c = v;
  while (c > 0 && !IsVowel(stem[c - 1])) --c;
  if (c == 0) return stem;  // no vowel before: a one-syllable stem
  const std::string cluster = stem.substr(c, v - c);
  // A stem the builder gave in the weak grade already ("soittaa" "soita",
  // "nukkua" "nuku") is not weakened again: the verb has the consonant
  // doubled where the stem has it once ("soidan" was made of "soita").
  if (cluster.size() == 1 && verb.compare(c, 2, cluster + cluster) == 0) return stem;
  const bool e_verb = verb.size() > 3 && (verb.ends_with("ea") || verb.ends_with("e\xE4"));
  static constexpr std::pair<std::string_view, std::string_view> kGrades[] = {
      {"kk", "k"}, {"pp", "p"}, {"tt", "t"}, {"nk", "ng"}, {"mp", "mm"}, {"lt", "ll"},
      {"nt", "nn"}, {"rt", "rr"}, {"ht", "hd"}, {"k", ""},  {"t", "d"},   {"p", "v"}};
  std::string weak = cluster;
  bool changed = false;
  if (cluster == "lk" || cluster == "rk") {
    weak = std::string(1, cluster[0]) + (e_verb ? "j" : "");
    changed = true;
  }
  for (const auto& [strong_grade, weak_grade] : kGrades) {
    if (changed) break;
    if (cluster == strong_grade) {
      weak = weak_grade;
      changed = true;
    }
  }
  if (!changed) return stem;
  return stem.substr(0, c) + weak + stem.substr(v);
}

// A stem that ends in a long vowel or a diphthong ("saa", "juo", "käy") takes
// no further vowel in the third person; "halua" and "tule" do.
bool EndsLong(const std::string& stem) {
  if (stem.size() < 2) return false;
  const char a = stem[stem.size() - 2];
  const char b = stem.back();
  if (!IsVowel(a)) return false;
  if (a == b) return true;
  static constexpr std::string_view kDiphthongs =
      " ai ei oi ui yi \xE4i \xF6i au eu iu ou ey \xE4y \xF6y ie uo y\xF6 ";
  const std::string pair = std::string(" ") + a + b + " ";
  return kDiphthongs.find(pair) != std::string_view::npos;
}

// The stem the imperative endings of the plural follow ("tul" of "tulla"),
// or "" where the base form shows none.
std::string ImperativeStem(const std::string& verb) {
  const std::size_t n = verb.size();
  if (n < 3) return "";
  const char a = verb[n - 1];
  if (a != 'a' && a != '\xE4') return "";
  const char b = verb[n - 2];
  const char c = verb[n - 3];
  if (IsVowel(b)) return verb.substr(0, n - 1);                       // puhua, lukea, ottaa
  if (b == 'd') return verb.substr(0, n - 2);                          // syödä, tehdä, saada
  if (b == 't' && IsVowel(c)) return verb.substr(0, n - 1);            // pelata, haluta
  if ((b == 'l' || b == 'n' || b == 'r') && c == b) return verb.substr(0, n - 2);  // tulla, mennä, purra
  if (b == 't' && c == 's') return verb.substr(0, n - 2);              // juosta, pestä
  return "";
}

// The present passive from the past passive: "otettiin" "otetaan",
// "tultiin" "tullaan", "mentiin" "mennään", "juostiin" "juostaan", "tehtiin"
// "tehdään", "syötiin" "syödään"; "" where the past passive shows none.
std::string PassivePresent(const std::string& past, bool back) {
  const std::string aan = back ? "aan" : "\xE4\xE4n";
  if (past.ends_with("ttiin")) return past.substr(0, past.size() - 5) + "t" + aan;
  if (!past.ends_with("tiin") || past.size() < 6) return "";
  const std::string stem = past.substr(0, past.size() - 4);
  const char last = stem.back();
  if (last == 'l' || last == 'n' || last == 'r') return stem + last + aan;
  if (last == 's') return stem + "t" + aan;
  if (last == 'h' || IsVowel(last)) return stem + "d" + aan;
  return "";
}

// The present stem of the third persons. A base form of two vowels at its
// end shows it whole, in the strong grade ("lukea" "luke-e", "ottaa"
// "otta-a", "nukkua" "nukku-u"), where the builder's stem may have lost a
// consonant ("lue"); the other verbs take the builder's ("tulla" "tule").
std::string StrongPresentStem(const std::string& verb, const std::string& builder) {
  const std::size_t n = verb.size();
  if (n >= 3 && (verb[n - 1] == 'a' || verb[n - 1] == '\xE4') && IsVowel(verb[n - 2])) return verb.substr(0, n - 1);
  return builder;
}

struct Person {
  const char* ending;
  const char* subject;
  const char* would;
};
constexpr Person kPersons[] = {
    {"n", "i", "i would"}, {"t", "you", "you would"}, {"mme", "we", "we would"}, {"tte", "you", "you would"}};

}  // namespace

const std::vector<std::string>& CommonVerbs() {
  static const std::vector<std::string> verbs = [] {
    std::vector<std::string> out;
    for (const char* v : kCommonVerbsUtf8) out.push_back(cp1252::FromUtf8(v));
    for (const char* v : kEverydayVerbsUtf8) {
      if (std::find(out.begin(), out.end(), cp1252::FromUtf8(v)) == out.end()) out.push_back(cp1252::FromUtf8(v));
    }
    return out;
  }();
  return verbs;
}

bool IsCommonVerb(std::string_view word) {
  static const WordMap<char> verbs = [] {
    WordMap<char> out;
    for (const std::string& verb : CommonVerbs()) out.emplace(verb, 0);
    return out;
  }();
  return verbs.find(word) != verbs.end();
}

namespace {

// FormsOf from the verb's slots made already, without and with the plural
// flag.
std::vector<std::pair<std::string, Reading>> FormsOfSlots(const std::string& verb, const std::vector<std::string>& weak,
                                                          const std::vector<std::string>& strong) {
  std::vector<std::pair<std::string, Reading>> forms;
  forms.reserve(28);  // every form a verb has
  const std::string& present = weak[1];
  const std::string& third = strong[1];
  const std::string& past = strong[2];
  const std::string& conditional = strong[7];
  if (present.empty() || third.empty() || past.empty() || conditional.empty()) return forms;
  // Back vowels take "vat", front vowels "vät": by the base form's last letter.
  const bool back = verb.back() == 'a';
  const std::string plural = back ? "vat" : "v\xE4t";
  auto add = [&](const std::string& form, Kind kind, const char* subject) {
    forms.push_back({form, Reading{verb, kind, subject}});
  };
  const std::string weak_past = Weakened(past, verb);
  // The builder's present stem of the persons, where it shows the weak grade;
  // else the strong stem weakened where its last vowel is short ("lähettä"
  // "lähetä-n"; "tapaa" stays).
  std::string person_present = present;
  if (present == third) {
    std::size_t v = third.size();
    while (v > 0 && IsVowel(third[v - 1])) --v;
    if (third.size() - v == 1) person_present = Weakened(third, verb);
  }
  for (const Person& p : kPersons) {
    add(person_present + p.ending, Kind::kPresentPerson, p.subject);
    add(weak_past + p.ending, Kind::kPastPerson, p.subject);
    add(conditional + p.ending, Kind::kConditionalPerson, p.would);
  }
  // "tule" makes "tulee"; "saa", "juo" and "käy" stay as they are.
  const std::string third_stem = StrongPresentStem(verb, third);
  const char last = third_stem.back();
  if (IsVowel(last)) add(EndsLong(third_stem) ? third_stem : third_stem + last, Kind::kPresentThird, "");
  // The third person plural ("tulevat") is as often the participle ("tulevat
  // vuodet", the coming years): the ending rules weigh it by the sentence.
  add(past, Kind::kPastThird, "");
  add(past + plural, Kind::kPastPlural, "");
  // The imperative of the plural from the base form's stem: "tulla" "tul-",
  // "syödä" "syö-", "juosta" "juos-", "pelata" "pelat-", "puhua" "puhu-".
  const std::string stem = ImperativeStem(verb);
  if (!stem.empty()) {
    add(stem + (back ? "kaa" : "k\xE4\xE4"), Kind::kImperativePlural, "");
    add(stem + (back ? "kaamme" : "k\xE4\xE4mme"), Kind::kImperativeWe, "let us");
    add(stem + (back ? "koon" : "k\xF6\xF6n"), Kind::kImperativeThird, "let");
    add(stem + (back ? "koot" : "k\xF6\xF6t"), Kind::kImperativeThird, "let");
  }
  const std::string passive = PassivePresent(strong[6], back);
  if (!passive.empty()) add(passive, Kind::kPassivePresent, "");
  if (!passive.empty() && strong[6].ends_with("iin")) add(strong[6], Kind::kPassivePast, "");
  add(conditional, Kind::kConditionalThird, "");
  add(conditional + plural, Kind::kConditionalThird, "");
  return forms;
}

}  // namespace

namespace {

using Forms = std::vector<std::pair<std::string, Reading>>;

// The forms of the verbs asked for in a translation, each with the rules
// its builds fired, given again while nothing watches the firings
// (core/rule_replay.h): the rules ask for the forms of one verb again and
// again ("soi" of "soida", word after word). Made anew by each translation
// and each Build (the builder's tables may have changed).
struct KeptForms {
  Forms forms;
  core::Firings fired;
};
struct KeptFormsOfVerbs {
  std::uint64_t translation = 0;
  std::uint64_t builds = 0;
  WordMap<KeptForms> by_verb;
};
KeptFormsOfVerbs g_kept_forms;
std::uint64_t g_builds = 0;
// Room for the verbs of a long text; past it the kept forms start again.
constexpr std::size_t kMostKeptVerbs = 1024;

Forms MakeFormsOf(const std::string& verb) {
  const SlotsOfVerb both = BothSlots(verb);
  return FormsOfSlots(verb, both.weak, both.strong);
}

// What a build reads beyond the verb and the tables, as the builder keeps
// its own builds (BuildFinnishParadigm): it copies the source word as typed
// where the user quoted it, and writes the target slot back. The forms of a
// verb typed as the word now translated, or made where that slot cannot be
// read, are made in full.
bool BuildReadsMore(const std::string& verb) {
  if (SourceIndex.bad() || !T(TargetIndex).ok()) return true;
  const Text& typed = S(SourceIndex).get();
  return typed.bad() || typed.str() == verb;
}

// FormsOf, kept for the translation where it may be.
const Forms& KeptFormsOf(const std::string& verb, Forms& made) {
  if (!core::CanReuse() || RunningFlag.bad() || RunningFlag.value() != 1 || BuildReadsMore(verb)) {
    made = MakeFormsOf(verb);
    return made;
  }
  if (g_kept_forms.translation != TranslationCount() || g_kept_forms.builds != g_builds ||
      g_kept_forms.by_verb.size() >= kMostKeptVerbs) {
    g_kept_forms.by_verb.clear();
    g_kept_forms.translation = TranslationCount();
    g_kept_forms.builds = g_builds;
  }
  if (const auto it = g_kept_forms.by_verb.find(verb); it != g_kept_forms.by_verb.end()) {
    core::CountAgain(it->second.fired);
    return it->second.forms;
  }
  KeptForms kept;
  {
    core::FiringRecorder recorder;
    kept.forms = MakeFormsOf(verb);
    kept.fired = recorder.Take();
  }
  return g_kept_forms.by_verb.emplace(verb, std::move(kept)).first->second.forms;
}

}  // namespace

std::vector<std::pair<std::string, Reading>> FormsOf(const std::string& verb) {
  if (verb.size() < 3) return {};
  Forms made;
  return KeptFormsOf(verb, made);
}

void Build() {
  ++g_builds;
  auto& index = Index();
  index.clear();
  LeftForms().clear();
  Imperatives().clear();
  PresentPlurals().clear();
  NegativeImperatives().clear();
  SecondInfinitives().clear();
  // (Room for every verb's forms at once: made without a rehash on the way.)
  index.reserve(CommonVerbs().size() * 26);
  for (const std::string& verb : CommonVerbs()) {
    // The second infinitive from the base form: "tulla" "tullessa", "lukea"
    // "lukiessa", "syödä" "syödessä"; then the possessor's ending.
    if (verb.size() > 3) {
      std::string stem = verb.substr(0, verb.size() - 1);
      if (stem.back() == 'e') stem.back() = 'i';
      const bool back = verb.back() == 'a';
      const std::string base = stem + (back ? "essa" : "ess\xE4");
      for (const auto& [ending, possessor] : {std::pair<const char*, const char*>{"ni", "i"}, {"si", "you"},
                                             {"mme", "we"}, {"nne", "you"}, {back ? "an" : "\xE4n", ""}}) {
        SecondInfinitives().emplace(base + ending, SecondInfinitive{verb, possessor});
      }
    }
    // "älkää olko" as every other verb: "olko" of "olla".
    const std::string stem = ImperativeStem(verb);
    if (!stem.empty()) NegativeImperatives().emplace(stem + (verb.back() == 'a' ? "ko" : "k\xF6"), verb);
    // "olla" has forms of its own ("on", "ovat") that every rule knows whole.
    if (verb == "olla") continue;
    // (Each verb's paradigm is built once without the plural flag and once
    // with it: the forms and the stems below are read from both.)
    const SlotsOfVerb both = BothSlots(verb);
    const std::vector<std::string>& weak = both.weak;
    const std::vector<std::string>& strong = both.strong;
    std::vector<std::pair<std::string, Reading>> forms =
        verb.size() < 3 ? std::vector<std::pair<std::string, Reading>>() : FormsOfSlots(verb, weak, strong);
    for (auto& [form, reading] : forms) {
      if (!Framed(kLeftToTheRules, form)) {
        index.emplace(std::move(form), std::move(reading));
      } else if (reading.kind == Kind::kPresentThird) {
        // "soi" rings (of "soida") before it granted (of "suoda").
        LeftForms().insert_or_assign(form, reading);
      } else {
        LeftForms().emplace(form, reading);
      }
    }
    // "tule" makes "tulevat", "saa" "saavat".
    const std::string third_stem = strong[1].empty() ? std::string() : StrongPresentStem(verb, strong[1]);
    if (!third_stem.empty() && IsVowel(third_stem.back())) {
      PresentPlurals().emplace(third_stem + (verb.back() == 'a' ? "vat" : "v\xE4t"), verb);
    }
    if (!weak[1].empty()) Imperatives().emplace(weak[1], verb);
  }
  FiniteShapes().Clear();
  for (const auto& [form, reading] : index) FiniteShapes().Add(form);
  for (const auto& [stem, verb] : Imperatives()) FiniteShapes().Add(stem);
}

namespace {

// The test of a word, with its source index where the test asks for it.
template <class Test>
bool CallsWithIndex(Test& test, std::string_view w, long long at) {
  if constexpr (std::is_invocable_v<Test&, std::string_view, long long>) {
    return test(w, at);
  } else {
    return test(w);
  }
}

// `typed` in small letters, into a buffer kept between words.
void LowerInto(const std::string& typed, std::string& lower) {
  lower.resize(typed.size());
  for (std::size_t k = 0; k < typed.size(); ++k)
    lower[k] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(typed[k])));
}

// Some word of the clause of the source word at `index` (itself left out)
// meets `test`.
template <class Test>
bool ClauseHolds(long long index, Test test) {
  if (SourceTokenCount.bad()) return false;
  const long long count = SourceTokenCount.Int();
  std::string lower;
  for (int step : {-1, 1}) {
    for (long long i = index + step; i >= 1 && i <= count; i += step) {
      const Text& t = SourceTokens(Num(static_cast<double>(i))).get();
      if (t.bad()) break;
      LowerInto(t.str(), lower);
      const std::string_view w = lower;
      if (w.find(',') != std::string_view::npos || w.find(';') != std::string_view::npos) break;
      if (Framed(kClauseEnds, w)) break;
      if (CallsWithIndex(test, w, i)) return true;
    }
  }
  return false;
}

}  // namespace

// Words after which "kohta" is the noun, a point or spot ("tämä kohta"),
// not the adverb "soon".
constexpr std::string_view kKohtaNounAfter =
    " t\xE4m\xE4 tuo se yksi toinen jokainen sama ensimm\xE4inen viimeinen hyv\xE4 t\xE4rke\xE4 oikea v\xE4\xE4r\xE4 vaikea heikko ";

bool KohtaIsNounAfter(std::string_view previous) { return Framed(kKohtaNounAfter, previous); }

// Spans of time in the genitive before "päästä".
constexpr std::string_view kSpansBeforePaasta =
    " sekunnin minuutin tunnin p\xE4iv\xE4n viikon kuukauden vuoden hetken vuorokauden ";

// Phrases of this evening, night and weekend, which the preparation joins
// into one token: a present beside them is said of what is to come
// ("Tulen kotiin t\xE4n\xE4 iltana." -- "I will come home tonight"); "t\xE4n\xE4
// vuonna" and "t\xE4n\xE4\xE4n" alone are as often what holds now.
constexpr std::string_view kFuturePhrases[] = {"t\xE4n\xE4 iltana", "t\xE4n\xE4 y\xF6n\xE4", "t\xE4n\xE4 viikonloppuna",
                                               "t\xE4n\xE4\xE4n illalla"};

bool IsFuturePhrase(std::string_view w) {
  if (w.size() < 9 || w[0] != 't') return false;
  for (std::string_view p : kFuturePhrases) {
    if (w == p) return true;
  }
  return false;
}

bool ClauseHasFutureTimeWord(long long index) {
  // A phrase the preparation joined ("ensi viikolla") counts by its first
  // word; "kohta" counts where it is "soon" ("Tulen kohta." I will come soon).
  return ClauseHolds(index, [](std::string_view w, long long at) {
    if (Framed(kFutureWords, w.substr(0, w.find(' '))) || IsFuturePhrase(w)) return true;
    if (w != std::string_view("kohta")) return false;
    const Text& before = SourceTokens(Num(static_cast<double>(at - 2))).get();
    if (at < 3 || before.bad()) return true;
    std::string lower = before.str();
    for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    return !KohtaIsNounAfter(lower);
  });
}

// Words of time gone ("viime kesänä" counts by its first word).
constexpr std::string_view kPastWords = " eilen toissap\xE4iv\xE4n\xE4 \xE4sken viime viimeksi ";

bool ClauseHasPastTimeWord(long long index) {
  return ClauseHolds(index, [](std::string_view w, long long) { return Framed(kPastWords, w.substr(0, w.find(' '))); });
}

bool IsPresentAndPastPlural(std::string_view word) {
  if (word.size() < 5 || word[word.size() - 3] != 'v') return false;
  const std::string* present = VerbOfPresentPlural(word);
  if (present == nullptr) return false;
  const Reading* reading = Find(word);
  return reading != nullptr && reading->kind == Kind::kPastPlural && reading->headword == *present;
}

bool IsPresentAndPastThird(std::string_view word) {
  const Reading* r = Find(word);
  if (r == nullptr) r = FindLeftToTheRules(word);
  if (r == nullptr) return false;
  bool present = false;
  bool past = false;
  if (r->headword.size() < 3) return false;
  Forms made;
  for (const auto& [form, reading] : KeptFormsOf(r->headword, made)) {
    if (form != word) continue;
    present = present || reading.kind == Kind::kPresentThird;
    past = past || reading.kind == Kind::kPastThird;
  }
  return present && past;
}

// The pasts of "olla", which the index of the common verbs leaves out.
constexpr std::string_view kPastsOfOlla = " oli olivat olin olit olimme olitte ";

bool SentenceTellsOfPast(long long index) {
  if (ClauseHasPastTimeWord(index)) return true;
  if (SourceTokenCount.bad()) return false;
  const long long count = SourceTokenCount.Int();
  std::string lower;
  for (long long i = 1; i <= count; ++i) {
    if (i == index) continue;
    const Text& t = SourceTokens(Num(static_cast<double>(i))).get();
    if (t.bad()) break;
    LowerInto(t.str(), lower);
    // (A token the preparation joined, "ei ollut", counts by its first word.)
    const std::string_view w = std::string_view(lower).substr(0, lower.find(' '));
    if (w.size() < 3) continue;
    if (Framed(kPastsOfOlla, w)) return true;
    const Reading* r = Find(w);
    if (r == nullptr || IsPresentAndPastPlural(w)) continue;
    if (r->kind == Kind::kPastPerson || r->kind == Kind::kPastThird || r->kind == Kind::kPastPlural) return true;
  }
  return false;
}

bool IsAlsoPastPerson(const std::string& word, const std::string& verb) {
  if (verb.size() < 3) return false;
  Forms made;
  for (const auto& [form, reading] : KeptFormsOf(verb, made)) {
    if (form == word && reading.kind == Kind::kPastPerson) return true;
  }
  return false;
}

namespace {

// The source word at `index` in small letters ("" where it cannot be read).
std::string LowerTokenAt(long long index) {
  const Text& t = SourceTokens(Num(static_cast<double>(index))).get();
  if (t.bad()) return {};
  std::string lower = t.str();
  for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return lower;
}

// The conjunctions of a clause of time or condition.
constexpr std::string_view kTimeOrCondition = " kun jos kunnes ";

}  // namespace

bool InClauseOfTimeOrCondition(long long index) {
  if (SourceTokenCount.bad()) return false;
  for (long long i = index - 1; i >= 1 && i <= SourceTokenCount.Int(); --i) {
    const std::string w = LowerTokenAt(i);
    if (w.find(',') != std::string::npos || w.find(';') != std::string::npos) return false;
    if (w == "kuin") return LowerTokenAt(i - 2) == "ennen";
    if (Framed(kTimeOrCondition, w)) return true;
    if (Framed(kClauseEnds, w)) return false;
  }
  return false;
}

bool OpensMainClauseAfterOpeningClause(long long index) {
  if (index < 5 || SourceTokenCount.bad() || index > SourceTokenCount.Int()) return false;
  if (LowerTokenAt(index - 1).find(',') == std::string::npos) return false;
  // (The comma before is the sentence's first.)
  for (long long i = 2; i < index - 1; i += 2) {
    if (LowerTokenAt(i).find(',') != std::string::npos) return false;
  }
  const std::string first = LowerTokenAt(1);
  if (first == "sen") return LowerTokenAt(3) == "j\xE4lkeen";
  return Framed(" kun jos koska vaikka kunnes ennen ", first);
}

bool ClauseHasOtherFiniteVerb(long long index, bool (*is_name)(long long)) {
  return ClauseHolds(index, [is_name](std::string_view w, long long at) {
    // "näin" beside another verb is the adverb, "like this", far more often
    // than "I saw" ("Tee näin.", "Se toimii näin.").
    if (w == std::string_view("n\xE4in")) return false;
    // The sentence preparation holds "ei ole" as one token: its first word counts.
    // (A word without a blank is its own first word: searched once.)
    const std::size_t blank = w.find(' ');
    // A verb asked with "-ko" counts too: "Haluatko lisää teetä?" -- "more",
    // not "adds".
    const bool asked = w.size() > 5 && blank == std::string_view::npos &&
                       (w.ends_with("ko") || w.ends_with("k\xF6")) && Index().count(w.substr(0, w.size() - 2)) > 0;
    return (Framed(kOtherFinite, w) || (blank != std::string_view::npos && Framed(kOtherFinite, w.substr(0, blank))) ||
            (FiniteShapes().MayBeAsTyped(w) && (Index().count(w) > 0 || Imperatives().count(w) > 0)) || asked) &&
           !(is_name && is_name(at));
  });
}

bool IsFinite(std::string_view word) {
  if (Framed(kOtherFinite, word)) return true;
  const Reading* reading = Find(word);
  return reading && reading->kind != Kind::kImperativePlural && reading->kind != Kind::kImperativeWe &&
         reading->kind != Kind::kImperativeThird;
}

bool IsFutureTimeWord(const std::string& word) {
  if (IsFuturePhrase(word)) return true;
  // (Most words are passed by their first letter: none of the list's begins
  // so.)
  const std::string_view w = std::string_view(word).substr(0, word.find(' '));
  if (w.empty()) return false;
  // (Most words are passed by their first letter and length: no word of
  // the list has them.)
  const std::size_t n = w.size();
  switch (w[0]) {
    case 'h': if (n != 8 && n != 12) return false; break;
    case 'y': if (n != 11) return false; break;
    case 'e': case 'p': if (n != 4) return false; break;
    case 'k': if (n != 8) return false; break;
    case 'm': if (n != 9) return false; break;
    case 't': if (n != 15) return false; break;
    default: return false;
  }
  return Framed(kFutureWords, w);
}

constexpr std::string_view kPartsOfTheDay = " illalla aamulla iltap\xE4iv\xE4ll\xE4 ";
constexpr std::string_view kHabitWords = " aina usein joskus yleens\xE4 tavallisesti harvoin joka koskaan ";
constexpr std::string_view kActsOfOnce =
    " soittaa l\xE4hett\xE4\xE4 tulla k\xE4yd\xE4 kirjoittaa palata hakea tuoda vied\xE4 tavata ";

bool ClauseHasPlannedPartOfDay(long long index) {
  return ClauseHolds(index, [](std::string_view w) { return Framed(kPartsOfTheDay, w); }) &&
         !ClauseHolds(index, [](std::string_view w) { return Framed(kHabitWords, w.substr(0, w.find(' '))); });
}

bool IsActOfOnce(const std::string& headword) { return Framed(kActsOfOnce, headword); }

constexpr std::string_view kStateVerbs =
    " tarvita haluta tiet\xE4\xE4 ymm\xE4rt\xE4\xE4 muistaa rakastaa tyk\xE4t\xE4 uskoa tuntea omistaa v\xE4litt\xE4\xE4 ";

bool IsStateVerb(const std::string& headword) { return Framed(kStateVerbs, headword); }

bool ClauseHasSpanOfTimeToCome(long long index) {
  return ClauseHolds(index, [](std::string_view w, long long at) {
    if (w != std::string_view("p\xE4\xE4st\xE4")) return false;
    const Text& before = SourceTokens(Num(static_cast<double>(at - 2))).get();
    if (at < 3 || before.bad()) return false;
    std::string lower = before.str();
    for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    return Framed(kSpansBeforePaasta, lower);
  });
}

bool IsModal(const std::string& verb) { return Framed(kModalVerbs, verb); }

bool TakesBareInfinitive(const std::string& verb) { return Framed(kBareInfinitiveVerbs, verb); }

const std::string* VerbOfPresentStem(std::string_view word) {
  const auto& stems = Imperatives();
  const auto it = stems.find(word);
  return it == stems.end() ? nullptr : &it->second;
}

const std::string* VerbOfPresentPlural(std::string_view word) {
  const auto& plurals = PresentPlurals();
  const auto it = plurals.find(word);
  return it == plurals.end() ? nullptr : &it->second;
}

const Reading* FindLeftToTheRules(std::string_view word) {
  const auto& forms = LeftForms();
  const auto it = forms.find(std::string(word));
  return it == forms.end() ? nullptr : &it->second;
}

const Reading* Find(std::string_view word) {
  const auto& index = Index();
  if (index.empty()) return nullptr;
  const auto it = index.find(word);
  return it == index.end() ? nullptr : &it->second;
}

const SecondInfinitive* SecondInfinitiveOf(std::string_view word) {
  const auto& forms = SecondInfinitives();
  const auto it = forms.find(std::string(word));
  return it == forms.end() ? nullptr : &it->second;
}

const std::string* NegativeImperativeOf(std::string_view word) {
  const auto& forms = NegativeImperatives();
  const auto it = forms.find(word);
  return it == forms.end() ? nullptr : &it->second;
}

}  // namespace parlento::verb_forms
