// The names the special-word rules keep as names, read from
// data/fixed/names.inc into one table keyed by rule and word.
#include "rules_fi_en/fixed/names.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/cp1252.h"
#include "core/state.h"
#include "finnish/verb_forms.h"
#include "core/word_shape.h"

namespace parlento::fixed {
namespace {

struct SourceRow {
  const char* rule;
  const char* word;
  const char* english;
};
constexpr SourceRow kNames[] = {
#include "data/fixed/names.inc"
};

// The rules that keep a word as a name, with the English of each, in the
// order of the source rows (the first row of a rule and word wins).
using RulesOfWord = std::vector<std::pair<std::string, Text>>;

const std::unordered_map<std::string, RulesOfWord>& Table() {
  static const std::unordered_map<std::string, RulesOfWord> table = [] {
    std::unordered_map<std::string, RulesOfWord> t;
    for (const SourceRow& r : kNames) {
      RulesOfWord& rules = t[cp1252::FromUtf8(r.word)];
      bool known = false;
      for (const auto& [rule, english] : rules) known = known || rule == r.rule;
      if (!known) rules.emplace_back(r.rule, Text(cp1252::FromUtf8(r.english)));
    }
    return t;
  }();
  return table;
}

// The last words looked up, with their rules: a source word is looked up
// for rule after rule (as typed, as the token, in lower case), so most
// look-ups find their word here without hashing it.
struct Recent {
  bool filled = false;
  std::string word;
  const RulesOfWord* rules = nullptr;
};

// The shapes of the names (length, first and last letter), of them all and
// of each rule's: most words have none of them and are turned away before
// a rule's names are asked for.
using Shapes = core::ShapeTable<1024>;

const Shapes& ShapesOf(const char* rule) {
  // Keyed by the rows' own rule names, which live as long as the table.
  static const std::unordered_map<std::string_view, Shapes> by_rule = [] {
    std::unordered_map<std::string_view, Shapes> m;
    for (const SourceRow& r : kNames) m[r.rule].Add(cp1252::FromUtf8(r.word));
    return m;
  }();
  static const Shapes none;
  // The rules are asked for by their names as literals, a few of them for
  // every word: a name seen before is known by its address (a literal's
  // bytes never change), without hashing it again.
  struct Seen {
    const char* rule;
    const Shapes* shapes;
  };
  static Seen seen[16];
  static unsigned seen_count = 0;
  for (unsigned i = 0; i < seen_count; ++i)
    if (seen[i].rule == rule) return *seen[i].shapes;
  const auto it = by_rule.find(std::string_view(rule));
  const Shapes& shapes = it == by_rule.end() ? none : it->second;
  if (seen_count < 16) seen[seen_count++] = {rule, &shapes};
  return shapes;
}

const RulesOfWord* RulesOf(const std::string& word) {
  static Recent recent[4];
  static unsigned next = 0;
  for (const Recent& r : recent)
    if (r.filled && r.word == word) return r.rules;
  const auto& t = Table();
  auto it = t.find(word);
  Recent& slot = recent[next++ % 4];
  slot.filled = true;
  slot.word = word;
  slot.rules = it == t.end() ? nullptr : &it->second;
  return slot.rules;
}

}  // namespace

namespace names_detail {

const core::ShapeTable<1024>& MakeAllShapes() {
  static const Shapes shapes = [] {
    Shapes s;
    for (const auto& [word, rules] : Table()) s.Add(word);
    return s;
  }();
  all_shapes = &shapes;
  return shapes;
}

// NameFor past its shape test.
const Text* NameOf(const char* rule, const Text& word) {
  const RulesOfWord* rules = RulesOf(word.str());
  if (!rules) return nullptr;
  for (const auto& [r, english] : *rules)
    if (r == rule) return &english;
  return nullptr;
}

// NameMayBe past its shape test of every name.
bool RuleMayHold(const char* rule, const Text& word) { return ShapesOf(rule).MayBe(word.str()); }

}  // namespace names_detail

Tri NameListHolds(const char* rule, const Text& word) {
  if (word.bad()) return Tri::Fail();
  return NameFor(rule, word) != nullptr;
}

}  // namespace parlento::fixed

namespace parlento {

namespace {

// The word begins with a capital letter and goes on in small ones
// ("Virtanen", "Liisa"; not "EU" or "ja").
bool TypedAsName(std::string_view w) {
  if (w.size() < 2) return false;
  const auto first = static_cast<unsigned char>(w[0]);
  const auto second = static_cast<unsigned char>(w[1]);
  return cp1252::Lower(first) != first && cp1252::Upper(second) != second;
}

// Every word of the sentence that begins with a letter begins with a
// capital, and there are three or more: a title ("Anna Minulle Kirja"),
// where a capital says nothing of a name.
bool SentenceTypedAsTitle() {
  if (SourceTokenCount.bad()) return false;
  const long long count = SourceTokenCount.Int();
  int words = 0;
  for (long long i = 1; i <= count; ++i) {
    const Text w = S(Num(static_cast<double>(i))).get();
    if (w.bad() || w.str().empty()) continue;
    const auto c = static_cast<unsigned char>(w.str()[0]);
    if (cp1252::Lower(c) == cp1252::Upper(c)) continue;  // no letter
    if (cp1252::Lower(c) == c) return false;
    ++words;
  }
  return words >= 3;
}

}  // namespace

bool WeakGradeOf(char strong, char weak);

namespace {

// The given names of the special-word rows ("name", "name.any": "Satu",
// "Toivo"), in lower case between blanks as the built-in lists hold theirs:
// a double name's parts are read from them too ("Anna-Sadun").
const Text& RowGivenNames() {
  static const Text names = [] {
    std::string joined = " ";
    for (const fixed::SourceRow& r : fixed::kNames) {
      const std::string rule(r.rule);
      if (rule != "name" && rule != "name.any") continue;
      joined += LCase(Text(cp1252::FromUtf8(r.word))).str() + " ";
    }
    return Text(joined);
  }();
  return names;
}

// The lower-case `lower` is a given name of the Finnish name lists.
bool ListedFinnishName(const std::string& lower) {
  const Text word(lower);
  return InList(word, FinnishFemaleNames).is_true() || InList(word, FinnishMaleNames).is_true() ||
         InList(word, RowGivenNames()).is_true();
}

// The given name of the Finnish name lists that the lower-case `lower` is
// an inflected form of ("liisan", "liisalle": "liisa"; "innon": "into";
// "matin": "matti"),
// or "" when it is none: the longest name it begins with whole, else the
// longest it begins with but for the weak grade of its last consonant.
std::string ListedNameInflected(const std::string& lower) {
  std::string_view whole, stem;
  for (const Text* list : {static_cast<const Text*>(&FinnishFemaleNames), static_cast<const Text*>(&FinnishMaleNames), &RowGivenNames()}) {
    if (list->bad()) continue;
    const std::string& names = list->str();
    for (std::size_t at = 0; at < names.size();) {
      const std::size_t b = names.find_first_not_of(' ', at);
      if (b == std::string::npos) break;
      std::size_t e = names.find(' ', b);
      if (e == std::string::npos) e = names.size();
      at = e;
      const std::string_view n(names.data() + b, e - b);
      if (n.size() < 3 || n.size() > lower.size() || n.find('-') != std::string_view::npos) continue;
      if (n.size() < lower.size() && lower.compare(0, n.size(), n) == 0) {
        if (n.size() > whole.size()) whole = n;
        continue;
      }
      // Else its last consonant in the weak grade before its last vowel: a
      // double "kk", "pp", "tt" loses one ("Matin" of "Matti"), t-d, p-v ...
      const std::size_t s = n.size() - 1;
      const bool vowel = std::string_view("aeiouy\xE4\xF6").find(n[s]) != std::string_view::npos;
      const bool geminate = s >= 2 && n[s - 1] == n[s - 2] && std::string_view("kpt").find(n[s - 1]) != std::string_view::npos &&
                            lower.compare(0, s - 1, n.substr(0, s - 1)) == 0 && lower[s - 1] == n[s];
      const bool begins = vowel && (geminate || (lower.compare(0, s - 1, n.substr(0, s - 1)) == 0 &&
                                                 WeakGradeOf(n[s - 1], lower[s - 1]) && lower[s] == n[s]));
      if (begins && n.size() > stem.size()) stem = n;
    }
  }
  return std::string(whole.empty() ? stem : whole);
}

}  // namespace

namespace {

// A word with a hyphen, its first part a name of the lists and its second
// typed as a name: a double name ("Anna-Liisa", "Anna-Liisan"), its parts
// given as the first as typed and the second in small letters.
enum class DoubleName { kNoHyphen, kOther, kName };
DoubleName DoubleNameParts(const std::string& word, Text& first, std::string& second_lower) {
  const std::size_t hyphen = word.find('-');
  if (hyphen == std::string::npos) return DoubleName::kNoHyphen;
  const std::string_view second = std::string_view(word).substr(hyphen + 1);
  if (!TypedAsName(second) || second.find('-') != std::string_view::npos) return DoubleName::kOther;
  first = Text(word.substr(0, hyphen));
  if (!fixed::NameFor("name", first) && !fixed::NameFor("name.any", first)) return DoubleName::kOther;
  second_lower = LCase(Text(std::string(second))).str();
  return DoubleName::kName;
}

}  // namespace

bool FinnishNameAt(long long index) {
  if (index < 1) return false;
  const Num at(static_cast<double>(index));
  const Text word = S(at).get();
  if (word.bad() || !TypedAsName(word.str())) return false;
  // A double name: "Anna-Liisa", its first part a name of the lists, its
  // second typed as a name ("Etelä-Suomi" is no name of them).
  Text first;
  std::string second_lower;
  if (const DoubleName parts = DoubleNameParts(word.str(), first, second_lower); parts != DoubleName::kNoHyphen) {
    if (parts == DoubleName::kOther) return false;
    // Its second part inflected ("Anna-Liisan") is a form of the name, for
    // the analysis to read (FinnishNameFormAt).
    return ListedFinnishName(second_lower) || ListedNameInflected(second_lower).empty();
  }
  if (!fixed::names_detail::MayBeAName(word.str())) return false;
  if (fixed::names_detail::NameOf("name.any", word)) return true;
  if (!fixed::names_detail::NameOf("name", word)) return false;
  // Inside the sentence a capital is a name's (after a title too: "rouva
  // Anna"), unless every word has one ("Anna Minulle Kirja").
  if (index > 2) return !SentenceTypedAsTitle();
  // First, beside another name: "Anna Virtanen", "Toivo ja Anna".
  const auto blank = [&](int k) { return S(at + k).get().str() == " "; };
  if (!blank(1)) return false;
  const Text next = S(at + 2).get();
  if (!next.bad() && TypedAsName(next.str())) return !SentenceTypedAsTitle();
  if ((next.str() == "ja" || next.str() == "tai") && blank(3) && !S(at + 4).get().bad() &&
      TypedAsName(S(at + 4).get().str())) {
    return true;
  }
  // First before a finite verb, a name that is also an imperative: "Anna
  // tuli kotiin." (the imperative is followed by its object: "Anna kirja.").
  return fixed::names_detail::NameOf("name.verb", word) && !next.bad() && verb_forms::IsFinite(LCase(next).str());
}

bool KeepsFinnishNameHere() { return !SourceIndex.bad() && FinnishNameAt(SourceIndex.Int()); }

namespace {

// An English word typed as a name that the name lists hold as a name no
// word is typed as ("Python", "Java"). (The given names are left to the
// dictionary, which gives many their Finnish form: "Susan" is "Susanna".)
bool ListedEnglishName(const Text& word) {
  return !word.bad() && TypedAsName(word.str()) && fixed::NameFor("name.any", word);
}

}  // namespace

bool EnglishNameAt(long long index) {
  if (index < 1) return false;
  const Num at(static_cast<double>(index));
  if (!ListedEnglishName(S(at).get())) return false;
  // Inside the sentence a capital is a name's, unless every word has one
  // ("Python Is A Snake").
  if (index > 2) return !SentenceTypedAsTitle();
  // First, beside another name: "Python and Java are languages.".
  const auto blank = [&](int k) { return S(at + k).get().str() == " "; };
  if (!blank(1)) return false;
  const Text next = S(at + 2).get();
  if (!next.bad() && TypedAsName(next.str())) return !SentenceTypedAsTitle();
  // (A Finnish "ja" or "tai" too: names typed in a Finnish text.)
  const bool conjunction = next.str() == "and" || next.str() == "or" || next.str() == "ja" || next.str() == "tai";
  return conjunction && blank(3) && !S(at + 4).get().bad() &&
         TypedAsName(S(at + 4).get().str());
}

bool KeepsEnglishNameHere() { return !SourceIndex.bad() && EnglishNameAt(SourceIndex.Int()); }

namespace {

// The names of the lists that inflect as names ("Annan", "Annalle"), in
// lower case, with their English: those kept wherever the capital stands
// inside a sentence ("name"), and those kept wherever they stand ("any").
struct InflectedName {
  std::string base;
  Text english;
  bool anywhere;
  bool imperative;  // also the imperative of a verb ("anna", give)
};

const std::vector<InflectedName>& InflectedNames() {
  static const std::vector<InflectedName> names = [] {
    std::vector<InflectedName> v;
    for (const fixed::SourceRow& r : fixed::kNames) {
      const std::string rule(r.rule);
      if (rule != "name" && rule != "name.any") continue;
      const std::string base = LCase(Text(cp1252::FromUtf8(r.word))).str();
      bool known = false;
      for (const InflectedName& n : v) known = known || n.base == base;
      if (!known) v.push_back({base, Text(cp1252::FromUtf8(r.english)), rule == "name.any", false});
    }
    for (const fixed::SourceRow& r : fixed::kNames) {
      if (std::string(r.rule) != "name.verb") continue;
      const std::string base = LCase(Text(cp1252::FromUtf8(r.word))).str();
      for (InflectedName& n : v) n.imperative = n.imperative || n.base == base;
    }
    return v;
  }();
  return names;
}

}  // namespace

// `weak` is the weak grade of the consonant `strong` before a name's last
// vowel: t-d ("Satu", "Sadun"), t-n after n ("Into", "Innon"), p-v, k-g
// after n.
bool WeakGradeOf(char strong, char weak) {
  return (strong == 't' && (weak == 'd' || weak == 'n')) || (strong == 'p' && weak == 'v') ||
         (strong == 'k' && weak == 'g');
}

bool FinnishNameFormAt(long long index, Text* base, Text* english) {
  if (index < 1) return false;
  const Num at(static_cast<double>(index));
  const Text word = S(at).get();
  if (word.bad() || !TypedAsName(word.str())) return false;
  // A double name of the lists with its second part inflected: "Anna-Liisan
  // auto" is "Anna-Liisa's car", wherever it stands.
  Text first;
  std::string second_lower;
  if (const DoubleName parts = DoubleNameParts(word.str(), first, second_lower); parts != DoubleName::kNoHyphen) {
    if (parts == DoubleName::kOther) return false;
    if (ListedFinnishName(second_lower)) return false;
    std::string name = ListedNameInflected(second_lower);
    if (name.empty()) return false;
    if (base) *base = Text(LCase(first).str() + "-" + name);
    name[0] = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(name[0])));
    if (english) *english = Text(first.str() + "-" + name);
    return true;
  }
  const std::string lower = LCase(word).str();
  // The name its letters begin with, all but the last one ("Annan",
  // "Onnin"; "Onko" is none), or with its last consonant in the weak grade
  // ("Sadun", "Innon"), the longest first.
  const InflectedName* name = nullptr;
  for (const InflectedName& n : InflectedNames()) {
    if (lower == n.base) return false;  // the base form: rule 1a's
    // (Both readings below begin with the name's first letter.)
    if (lower.empty() || n.base.empty() || lower[0] != n.base[0]) continue;
    const std::size_t stem = n.base.size() - 1;
    if (lower.size() <= stem || stem < 2) continue;
    const bool begins = lower.compare(0, stem, n.base, 0, stem) == 0 ||
                        (lower.compare(0, stem - 1, n.base, 0, stem - 1) == 0 &&
                         WeakGradeOf(n.base[stem - 1], lower[stem - 1]));
    if (begins && (name == nullptr || n.base.size() > name->base.size())) name = &n;
  }
  if (name == nullptr) return false;
  bool here = false;
  if (index > 2) {
    // Inside the sentence a capital is a name's, unless every word has one.
    here = !SentenceTypedAsTitle();
  } else if (name->anywhere) {
    here = true;
  } else {
    // First: joined to another name ("Annan ja Pekan talo"); a form no
    // verb has beside another name, or of a name that is also an
    // imperative ("Annalle annettiin kirja."; "Annan Tomin käyttää" is "I
    // let Tom use").
    const auto blank = [&](int k) { return S(at + k).get().str() == " "; };
    const Text next = blank(1) ? S(at + 2).get() : Text("");
    // (A verb asked with "-ko" is a verb's form too: "Annatko minulle
    // kirjan?" -- "Will you give me the book?", was "Annatko me".)
    // No form of a name ends so, so a verb the common forms do not hold is
    // asked too: "Sataako Helsingiss\xE4?" -- "Is it raining in
    // Helsinki?", was "Is it raining Sataako Helsinki?".
    const bool asked = lower.size() > 4 && (lower.ends_with("ko") || lower.ends_with("k\xF6"));
    const bool verb_form = verb_forms::Find(lower) != nullptr || verb_forms::IsFinite(lower) || asked;
    if (!next.bad() && (next.str() == "ja" || next.str() == "tai") && blank(3) && !S(at + 4).get().bad() &&
        TypedAsName(S(at + 4).get().str())) {
      here = true;
    } else if (!verb_form && !next.bad() && TypedAsName(next.str()) && !SentenceTypedAsTitle()) {
      here = true;
    } else {
      here = name->imperative && !verb_form;
    }
  }
  if (!here) return false;
  if (base) *base = Text(name->base);
  if (english) *english = name->english;
  return true;
}

bool FinnishNameOrFormAt(long long index) { return FinnishNameAt(index) || FinnishNameFormAt(index, nullptr, nullptr); }

}  // namespace parlento
