// English source words: the look-up of a word in a wanted class through its
// lemma ("making" as a verb finds «make»), the irregular past forms ("smote"
// is the past of "smite"), and phrases of two to five words that the
// dictionary holds as one headword.
#define PARLENTO_RULE_GROUP "lexicon.english"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/dispatch.h"
#include "core/rules.h"
#include "core/text_index.h"
#include "core/word_shape.h"
#include "core/window.h"
#include "lexicon/lexicon.h"

namespace parlento {
namespace {

const Text LF = "\n";
const Text CR = "\r";

// The flag a reduction sets when its candidate is found.
enum class Reduction { kIng, kS, kD };

struct Candidate {
  int cut;
  const char* ending;
};

// Candidates of each reduction, in order: "walking" walk, "making" make,
// "carrying" carry, "hitting" hit; "cats" cat, "boxes" box, "cities" city,
// "knives" knife; "loved" love, "walked" walk, "carried" carry, "stopped" stop.
constexpr Candidate kIngCandidates[] = {{3, ""}, {3, "e"}, {3, "y"}, {4, ""}};
constexpr Candidate kSCandidates[] = {{1, ""}, {2, ""}, {3, "y"}, {3, "fe"}};
constexpr Candidate kDCandidates[] = {{1, ""}, {2, ""}, {3, "y"}, {3, ""}};

// Plurals that no cut reaches, with their singulars: "children" is the
// plural of "child" ("kolme lasta", "Lapset leikkiv\xE4t").
struct IrregularPlural {
  const char* plural;
  const char* singular;
};
constexpr IrregularPlural kIrregularPlurals[] = {
    {"children", "child"}, {"women", "woman"}, {"feet", "foot"}, {"teeth", "tooth"},
    {"mice", "mouse"},     {"geese", "goose"}, {"oxen", "ox"},   {"lice", "louse"}, {"men", "man"},
    // (Compounds of "child": "ylpe\xE4 lapsenlapsistaan", "t\xE4ynn\xE4 koululaisia".)
    {"grandchildren", "grandchild"}, {"schoolchildren", "schoolchild"},
};

// Searches the held bucket for the candidates in order; the first found
// ends the search.
template <std::size_t N>
bool TryCandidates(const Text& word, const Candidate (&candidates)[N], Text& found_form) {
  for (const Candidate& c : candidates) {
    if ((Len(word) < c.cut).is_true()) continue;  // a cut longer than the word finds nothing
    // A cut that takes a digit off finds another word ("the9s" is no
    // plural of "the").
    if (HoldsDigit(Right(word, c.cut)).is_true()) continue;
    Text form;
    form = Left(word, Len(word) - c.cut) + c.ending;
    WordHandled = FindHeadwordInHeldBucket(form);
    if ((WordHandled > 0).is_true()) {
      found_form = form;
      return true;
    }
  }
  return false;
}

// The line has a group the choice of a sense takes for the marker: one of
// the marker's class (a name counting as a noun, the inflected digits 6
// and 7 as a verb), or a ready phrase or complete word (8, 9).
bool LineHasSense(const Text& line, const Text& marker) {
  auto has = [&](const char* m) { return Contains(line, m).is_true(); };
  if (Contains(line, marker).is_true() || has(":8") || has(":9")) return true;
  if ((marker == ":1").is_true() && has(":2")) return true;
  if ((marker == ":3").is_true() && (has(":6") || has(":7"))) return true;
  return false;
}

}  // namespace

void LookUpEnglishWord(Text& marker, Num& cut, Text& ending) {
  Text word;
  word = CurrentWord;
  SelectDictionaryBucket(word);
  const Text& holder = BucketHolder(1).get();

  // The word as met: it stands when its line has a group of the wanted
  // class.
  Text found_form;
  found_form = word;
  WordHandled = FindHeadwordInHeldBucket(word);
  if ((WordHandled > 0).is_true()) {
    Num line_end;
    line_end = InStr(WordHandled, holder, CR);
    Num wanted;
    wanted = InStr(WordHandled, holder, marker);
    if (RULE("direct.no-sense", line_end < wanted)) {
      // no-sense.name: a name typed with its capital is found as itself, a
      // name counting as a noun: "James is here." gives "James on
      // täällä.", not the plural of "jam".
      const bool name = (marker == ":1").is_true() && BeginsWithCapitalLetter(CasedSourceWord).is_true() &&
                        Contains(Mid(holder, WordHandled, line_end - WordHandled), ":2").is_true();
      if (!RULE("no-sense.name", name)) WordHandled = 0;
    }
    // A marker that occurs nowhere after the word in the bucket: the hit
    // stands only when its line has a group that the choice below takes, so
    // that "running" (an adjective and a noun) at the end of its bucket
    // still reaches the verb "run" through its lemma.
    if (wanted == 0 && (WordHandled > 0).is_true()) {
      Text line;
      line = Mid(holder, WordHandled, line_end - WordHandled);
      if (RULE("direct.no-sense-at-all", !LineHasSense(line, marker))) WordHandled = 0;
    }
  }

  // The lemma of an inflected form.
  if ((WordHandled == 0).is_true()) {
    if (RULE("reduce.ing", marker == ":3" && EndsWith(word, "ing"))) {
      if (TryCandidates(word, kIngCandidates, found_form)) IngFormFlag = 1;
    } else if (RULE("reduce.s", EndsWith(word, "s"))) {
      // "dog's" found as "dog" is a genitive, no plural ("Koiran peti",
      // not "Koirat sänky").
      if (TryCandidates(word, kSCandidates, found_form) && !EndsWith(word, "'s").is_true()) {
        PluralFlag = 1;
        EnglishPluralFound = 1;
      }
    } else if (RULE("reduce.d", marker == ":3" && EndsWith(word, "d"))) {
      if (TryCandidates(word, kDCandidates, found_form)) Tense = 1;
    }
  }
  // An irregular plural: its singular, in the singular's bucket.
  if ((WordHandled == 0).is_true()) {
    // (`word`, assigned from the current word, is never bad: each row is
    // checked only for its own plural.)
    for (const IrregularPlural& row : kIrregularPlurals) {
      if (GATED(core::SameText(word.str(), row.plural), "reduce.irregular", word == row.plural)) {
        Text singular;
        singular = row.singular;
        SelectDictionaryBucket(singular);
        WordHandled = FindHeadwordInHeldBucket(singular);
        if ((WordHandled > 0).is_true()) {
          found_form = singular;
          PluralFlag = 1;
          EnglishPluralFound = 1;
        }
        break;
      }
    }
  }
  if (!(WordHandled > 0).is_true()) {
    WordHandled = 0;
    return;
  }

  LookedUpForm = found_form;
  Num line_end;
  line_end = InStr(WordHandled, holder, CR);
  Text line;
  line = Mid(holder, WordHandled + 1, line_end - WordHandled - 1);
  EnglishHeadword = Left(line, InStr(line, ";") - 1);
  Text groups;
  groups = Mid(line, InStr(line, ";") + 1);

  // Names read as nouns; the inflected digits as verbs with a tense.
  groups = Replace(groups, ":2", ":1");
  if (Contains(groups, ":6")) {
    groups = Replace(groups, ":6", ":3");
    Tense = 1;
  }
  if (Contains(groups, ":7")) {
    groups = Replace(groups, ":7", ":3");
    Tense = 2;
  }

  // The first group of the wanted class, or of class 8 or 9 met before it.
  bool chosen = false;
  while ((Contains(groups, ":")).is_true()) {
    Window().Yield();
    Num p;
    p = InStr(groups, ":");
    if ((Mid(groups, p, 2) == marker || Val(Mid(groups, p + 1, 1)) > 5).is_true()) {
      chosen = true;
      break;
    }
    groups = Mid(groups, p + 2);
  }
  if (!chosen) {
    WordHandled = 0;
    return;
  }

  Num colon;
  colon = InStr(groups, ":");
  WordClass = Val(Mid(groups, colon + 1, 1));
  Num comma;
  comma = InStr(groups, ",");
  Text offset;
  offset = (comma > 0 && comma < colon).is_true() ? Left(groups, comma - 1) : Left(groups, colon - 1);
  std::string target;
  if (offset.bad() || !lexicon::ReadTargetLine(offset.str(), target)) target.clear();
  TargetIndex += 1;
  T(TargetIndex) = Text(target);
}

namespace {

// Where "#" & form & "," and "," & form & "%" first stand in the
// irregular-verb table, for every form, made once per table: every English
// word is looked for there, and the table is long.
struct IrregularIndex {
  std::string table;
  bool built = false;
  // The mark of the table's text (core/text_index.h): while the text keeps
  // it, it holds the bytes the index was made for, and is not compared.
  std::uint32_t tag = 0;
  std::unordered_map<std::string, long long> past;        // 1-based position of "#"
  std::unordered_map<std::string, long long> participle;  // 1-based position of ","
  // The shapes of both maps' forms: a word of none of them (most words) is
  // in neither map, and neither is searched.
  core::ShapeTable<4096> shapes;
};

const IrregularIndex& IndexOf(const Text& table_text) {
  static IrregularIndex index;
  const std::string& table = table_text.str();
  if (index.built && index.tag != 0 && table_text.tag() == index.tag) return index;
  const auto mark = [&] {
    if (table_text.tag() == 0) table_text.set_tag(NewTextTag());
    index.tag = table_text.tag();
  };
  if (index.built && index.table == table) {
    mark();
    return index;
  }
  mark();
  index.table = table;
  index.built = true;
  index.past.clear();
  index.participle.clear();
  index.shapes.Clear();
  for (std::size_t p = 0; p < table.size(); ++p) {
    const char c = table[p];
    if (c != '#' && c != ',') continue;
    const std::size_t q = table.find(c == '#' ? ',' : '%', p + 1);
    if (q == std::string::npos) continue;
    auto& map = c == '#' ? index.past : index.participle;
    map.emplace(table.substr(p + 1, q - p - 1), static_cast<long long>(p) + 1);
    index.shapes.Add(std::string_view(table).substr(p + 1, q - p - 1));
  }
  return index;
}

// The position of "#" & word & "," (tense 1) or else of "," & word & "%"
// (tense 2) in the table, 0 when neither stands there.
Num FindIrregularForm(const Text& word, Num& tense) {
  const std::string& w = word.str();
  // (The marks looked for byte by byte: find_first_of searched its set
  // once for every byte of the word.)
  const auto mark = [](char c) { return c == '#' || c == ',' || c == '%'; };
  if (word.bad() || IrregularVerbTable.bad() || std::any_of(w.begin(), w.end(), mark)) {
    Num hit;
    hit = InStr(IrregularVerbTable, "#" + word + ",");
    if ((hit > 0).is_true()) {
      tense = 1;
      return hit;
    }
    hit = InStr(IrregularVerbTable, "," + word + "%");
    if ((hit > 0).is_true()) tense = 2;
    return hit;
  }
  const IrregularIndex& index = IndexOf(IrregularVerbTable);
  if (!index.shapes.MayBeAsTyped(w)) return 0;
  if (auto it = index.past.find(w); it != index.past.end()) {
    tense = 1;
    return Num(it->second);
  }
  if (auto it = index.participle.find(w); it != index.participle.end()) {
    tense = 2;
    return Num(it->second);
  }
  return 0;
}

}  // namespace

namespace lexicon {

std::string EnglishBaseOfPast(std::string_view past) {
  if (past.empty() || IrregularVerbTable.bad()) return "";
  const IrregularIndex& index = IndexOf(IrregularVerbTable);
  if (!index.shapes.MayBeAsTyped(past)) {
    // No irregular past: the regular one below.
  } else if (auto it = index.past.find(std::string(past)); it != index.past.end()) {
    const std::string& table = IrregularVerbTable.str();
    const std::size_t hash = static_cast<std::size_t>(it->second) - 1;
    const std::size_t star = table.rfind('*', hash);
    if (star == std::string::npos) return "";
    return table.substr(star + 1, hash - star - 1);
  }
  if (past.size() < 4 || !past.ends_with("ed")) return "";
  const std::string stem(past.substr(0, past.size() - 2));
  std::string candidates[] = {stem + "e", stem, stem.substr(0, stem.size() - 1), ""};
  if (stem.back() == 'i') candidates[3] = stem.substr(0, stem.size() - 1) + "y";
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string& verb = candidates[i];
    if (verb.empty()) continue;
    // (A letter doubled before the ending: "stopped", "planned".)
    if (i == 2 && (stem.size() < 3 || stem.back() != stem[stem.size() - 2])) continue;
    if (FormHasClass(verb, '3')) return verb;
  }
  return "";
}

bool IsEnglishIrregularParticiple(std::string_view word) {
  if (word.empty() || IrregularVerbTable.bad()) return false;
  const IrregularIndex& index = IndexOf(IrregularVerbTable);
  return index.participle.find(std::string(word)) != index.participle.end();
}

namespace {
// Where the past of an irregular verb's row begins in the table
// ("*go#went,gone%": at "went"), npos for a verb the table has not.
std::size_t IrregularPastAt(std::string_view base) {
  if (IrregularVerbTable.bad()) return std::string::npos;
  const std::string key = "*" + std::string(base) + "#";
  const std::size_t at = IrregularVerbTable.str().find(key);
  return at == std::string::npos ? at : at + key.size();
}
}  // namespace

std::string EnglishPastOf(std::string_view base) {
  if (base.empty()) return "";
  if (const std::size_t past = IrregularPastAt(base); past != std::string::npos) {
    const std::string& table = IrregularVerbTable.str();
    const std::size_t comma = table.find(',', past);
    if (comma != std::string::npos) return table.substr(past, comma - past);
  }
  // (One short syllable doubles its last letter: "stop" stopped, "plan"
  // planned; "visit" visited, "rain" rained.)
  constexpr std::string_view kVowels = "aeiou";
  const std::size_t n = base.size();
  if (n >= 3 && n <= 4 && kVowels.find(base[n - 1]) == std::string_view::npos &&
      std::string_view("wxy").find(base[n - 1]) == std::string_view::npos &&
      kVowels.find(base[n - 2]) != std::string_view::npos && kVowels.find(base[n - 3]) == std::string_view::npos &&
      (n == 3 || kVowels.find(base[0]) == std::string_view::npos)) {
    return std::string(base) + base.back() + "ed";
  }
  return EnglishParticipleOf(base);
}

std::string EnglishParticipleOf(std::string_view base) {
  if (base.empty()) return "";
  if (const std::size_t past = IrregularPastAt(base); past != std::string::npos) {
    const std::string& table = IrregularVerbTable.str();
    const std::size_t comma = table.find(',', past);
    const std::size_t end = table.find('%', comma == std::string::npos ? past : comma);
    if (comma != std::string::npos && end != std::string::npos) return table.substr(comma + 1, end - comma - 1);
  }
  if (base.back() == 'e') return std::string(base) + "d";
  if (base.size() > 1 && base.back() == 'y' && std::string_view("aeiou").find(base[base.size() - 2]) == std::string_view::npos) {
    return std::string(base.substr(0, base.size() - 1)) + "ied";
  }
  return std::string(base) + "ed";
}

}  // namespace lexicon

void ReadIrregularVerbForms(Num& found) {
  Num tense;
  Num hit;
  hit = FindIrregularForm(CurrentWord, tense);
  if (!(hit > 0).is_true()) return;
  Tense = tense;
  IrregularFormCode = tense;

  // Back from the hit to the record's "*": the base form stands between it
  // and the nearest "#".
  const std::string& table = IrregularVerbTable.str();
  long long hash = 0;
  long long i = hit.Int();  // 1-based
  for (; i >= 1; --i) {
    char c = table[static_cast<std::size_t>(i - 1)];
    if (c == '#' && hash == 0) hash = i;
    if (c == '*') break;
  }
  if (hash == 0) hash = hit.Int();
  found = 1;
  CurrentWord = Text(table.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(hash - i - 1)));
}

void LookUpMultiWordPhrase(Num& done) {
  done = 0;
  Num s;
  s = SourceIndex;
  // Five words down to two: the separator before the last word must be a
  // single blank ("a, b c" tries «a b c» but not «a b»).
  for (int words = 5; words >= 2; --words) {
    const int last = 2 * (words - 1);
    if ((s + last > kTokenSlots).is_true()) continue;  // beyond the last slot: not tried
    if (!(S(s + last - 1) == " ").is_true()) continue;
    Text candidate;
    candidate = CurrentWord;
    for (int k = 2; k <= last; k += 2) candidate = candidate + " " + LCase(S(s + k));
    CurrentWord = candidate;
    Num cut = 0;
    Text ending = "";
    LookUpWord(cut, ending);
    if ((WordHandled > 0).is_true()) {
      SourceIndex = s + last;
      done = 2;
      return;
    }
    CurrentWord = LCase(S(s));
    done = 0;
  }
}

}  // namespace parlento
