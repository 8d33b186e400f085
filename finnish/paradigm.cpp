// The Finnish paradigm builder: for a base word and a mode (1 nominal, 2
// verb) it fills FormTable with endings and sets FormCut, the number of
// trailing letters of the word that every ending replaces. A caller builds a
// form as the word without its last FormCut letters + the slot's ending:
// "auto" gives FormCut 2 and slot 1 "ton", so the genitive is "auton".
//
// Nominal slots: 1 genitive singular, 2 genitive plural, 3 nominative plural,
// 4 partitive plural, 5 singular stem, 6 plural stem, 7 partitive singular,
// 8 illative singular, 9 illative plural. Verb slots: 1 present stem, 2 past
// stem, 3 passive past participle, 4 and 5 active past participles (singular,
// plural), 6 passive past, 7 conditional stem.
#include "finnish/paradigm.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/rule_replay.h"
#include "core/rules.h"
#include "core/text_index.h"
#include "core/window.h"
#include "lexicon/lexicon_state.h"

#define PARLENTO_RULE_GROUP "fi.paradigm"

namespace parlento {

namespace {

using paradigm::Call;

// Where a key closing with "/" first stands in a cell string, as InStr
// gives it: every stretch of up to kLongestKey characters that ends just
// before a "/" and holds none itself, with its first position. Made anew
// when the cells change (a reload, a test's own table); a key holding "/"
// before its end, a longer key or a bad value gets the plain search.
class CellIndex {
 public:
  Num Find(const Text& cells, const Text& key) {
    const std::string& k = key.str();
    if (cells.bad() || key.bad() || k.empty() || k.size() > kLongestKey + 1 || k.back() != '/' ||
        k.find('/') != k.size() - 1 || cells.size() >= 0xFFFFFFF0u) {
      return InStr(cells, key);
    }
    // The cells tagged when last indexed are known without a compare.
    if (!built_ || cells.tag() == 0 || cells.tag() != tag_) {
      if (!built_ || cells.str() != text_) Build(cells.str());
      if (cells.tag() == 0) cells.set_tag(NewTextTag());
      tag_ = cells.tag();
    }
    return Num(Position(std::string_view(k).substr(0, k.size() - 1)));
  }

 private:
  // (The ending search asks for the last five letters at most: longer
  // stretches are not filed, and a longer key would get the plain search.)
  static constexpr std::size_t kLongestKey = 5;
  // One stretch: its bytes packed into a number (the first in the lowest
  // byte; a stretch is at most eight long), how long it is, and where it
  // begins (1-based; 0 marks a free slot of the table). Two stretches are
  // told apart by the number and the length, without a compare of texts.
  struct Slot {
    std::uint64_t bytes = 0;
    std::uint32_t at = 0;
    std::uint32_t length = 0;
  };
  static std::size_t HashOf(std::uint64_t bytes, std::size_t length) {
    return static_cast<std::size_t>(((bytes ^ (static_cast<std::uint64_t>(length) << 59)) * 0x9E3779B97F4A7C15ULL) >> 20);
  }
  static std::uint64_t Pack(std::string_view key) {
    std::uint64_t bytes = 0;
    for (std::size_t i = key.size(); i-- > 0;) bytes = bytes << 8 | static_cast<unsigned char>(key[i]);
    return bytes;
  }
  void Build(const std::string& cells) {
    text_ = cells;
    built_ = true;
    const std::string_view t(text_);
    // The stretches there are, equal ones counted apart: the table holds
    // at most that many (of the program's cells about a third are
    // distinct), and keeps a free slot beyond them, which ends every search.
    std::size_t stretches = 0;
    std::size_t from = 0;  // where the stretch before the next "/" begins
    for (std::size_t q = t.find('/'); q != std::string_view::npos; q = t.find('/', q + 1)) {
      stretches += std::min(kLongestKey, q - from) + 1;
      from = q + 1;
    }
    std::size_t size = 16;
    while (size <= stretches) size *= 2;
    slots_.assign(size, Slot{});
    const std::size_t mask = size - 1;
    from = 0;
    for (std::size_t q = t.find('/'); q != std::string_view::npos; q = t.find('/', q + 1)) {
      // The stretches that end before this "/", the shortest first, each
      // one character longer at its front.
      std::uint64_t bytes = 0;
      for (std::size_t len = 0; len <= kLongestKey && len <= q - from; ++len) {
        if (len > 0) bytes = bytes << 8 | static_cast<unsigned char>(t[q - len]);
        // The first position of a stretch wins: a later equal one is left out.
        for (std::size_t i = HashOf(bytes, len) & mask;; i = (i + 1) & mask) {
          Slot& slot = slots_[i];
          if (slot.at == 0) {
            slot = Slot{bytes, static_cast<std::uint32_t>(q - len + 1), static_cast<std::uint32_t>(len)};
            break;
          }
          if (slot.bytes == bytes && slot.length == len) break;
        }
      }
      from = q + 1;
    }
  }
  long long Position(std::string_view key) const {
    const std::uint64_t bytes = Pack(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = HashOf(bytes, key.size()) & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.at == 0) return 0;
      if (slot.bytes == bytes && slot.length == key.size()) return slot.at;
    }
  }
  bool built_ = false;
  std::uint32_t tag_ = 0;
  std::string text_;
  std::vector<Slot> slots_;
};

// The ending search: the last n letters of the word, lower-cased, + "/" in
// the cell string (a shorter word is taken whole).
Num FindCell(CellIndex& index, const Text& cells, const Text& word, int n) {
  return index.Find(cells, LCase(Right(word, n)) + "/");
}
CellIndex g_cells;
CellIndex g_long_cells;

// The paradigm row whose cell closes the word: where the cell matched (0
// for none), how many letters it covers, and whether it is a long cell.
struct NounRow {
  Num p;
  int cut = 0;
  bool long_cells = false;
};
NounRow FindNounRow(const Text& word) {
  NounRow r;
  // The ending search: the longest cell that closes the word.
  if (Len(word) == 3) {
    r.p = FindCell(g_cells, ParadigmEndings, word, 3);
    if (r.p > 0) r.cut = 3;
  }
  // A word of three letters is searched only by its three: the longer
  // cells' rows replace four letters, more than it has, and "Tom" inside
  // "omtom", "Ron" inside "ndron" left it with no forms ("with Tom" gave
  // "kanssa kanssa"); with none found it takes the default endings ("Tomin").
  const bool short_word = (Len(word) < 4).is_true();
  if (r.p == 0 && !short_word) {
    r.p = FindCell(g_long_cells, LongParadigmEndings, word, 5);
    if (r.p > 0) {
      r.cut = 5;
      r.long_cells = true;
    }
  }
  if (r.p == 0 && !short_word) {
    r.p = FindCell(g_cells, ParadigmEndings, word, 4);
    if (r.p > 0) r.cut = 4;
  }
  if (r.p == 0) {
    r.p = FindCell(g_cells, ParadigmEndings, word, 3);
    if (r.p > 0) r.cut = 3;
  }
  return r;
}

// The line of the row found; a three-letter match drops the first letter
// of every ending (`skip`).
Text RowLine(const NounRow& r) {
  const Num row = r.long_cells ? Num(static_cast<long long>((r.p.value() - 1) / 6) + 1951)
                               : Num(static_cast<long long>((r.p.value() - 1) / 5) + 1);
  return FinnishNounParadigms(row);
}

// Field `slot` (1-9) of a row's line, its skipped letter dropped.
Text RowField(const Text& line, int slot, int skip) {
  Num pos = 2;
  Text field;
  for (int s = 1; s <= slot; ++s) {
    const Num hash = InStr(pos, line, "#");
    field = Mid(line, pos, hash - pos);
    pos = hash + 1;
  }
  return Mid(field, skip + 1);
}

void NominalPath(Text& word, Call& call) {
  Num p;
  bool long_cells = false;
  call.found = 0;
  const NounRow found = FindNounRow(word);
  p = found.p;
  if (p > 0) {
    FormCut = found.cut;
    long_cells = found.long_cells;
  }
  call.found = p;
  if (p > 0) call.cut_set = true;
  // The row of the matching cell.
  if (p > 0) {
    STEP("row-read");
    const int skip = FormCut == 3 ? 1 : 0;
    const Text line = RowLine(found);
    // The nine fields as RowField reads them, in one pass along the line.
    Num pos = 2;
    Text field;
    for (int slot = 1; slot <= 9; ++slot) {
      const Num hash = InStr(pos, line, "#");
      field = Mid(line, pos, hash - pos);
      pos = hash + 1;
      FormTable(slot) = Mid(field, skip + 1);
    }
  }
  // Derived slots: the singular stem and nominative plural from the
  // genitive, the plural stem from the illative plural ("taloihin" -> "taloi").
  Text row_plural_stem;
  if (p > 0) row_plural_stem = FormTable(6);
  FormTable(5) = Left(FormTable(1), Len(FormTable(1)) - 1);
  FormTable(3) = Left(FormTable(1), Len(FormTable(1)) - 1) + "t";
  if (EndsWith(FormTable(9), "hin")) {
    FormTable(6) = Left(FormTable(9), Len(FormTable(9)) - 3);
  } else {
    FormTable(6) = Left(FormTable(9), Len(FormTable(9)) - 2);
  }
  Text derived_plural_stem;
  derived_plural_stem = FormTable(6);
  paradigm::RunNominalOverrides(word, call);
  // plural-stem: the illative plural has the strong grade, the plural stem
  // of the other cases the weak one, which the row holds: "kengistä",
  // "kaupoissa", "pöydillä", not "kenkistä", "kauppoissa", "pöytillä". The
  // row's own stem stands where no override row wrote the slot.
  if (RULE("plural-stem", row_plural_stem != "" && row_plural_stem != derived_plural_stem &&
                              FormTable(6) == derived_plural_stem)) {
    FormTable(6) = row_plural_stem;
  }
  // Default endings for a word nothing matched: "pub" -> "pubin", "auto" -> "auton".
  if (FormTable(1) == "" && call.found == 0) {
    STEP("defaults");
    Text l2;
    Text last;
    l2 = Right(word, 2);
    last = Right(word, 1);
    // The partitive (slot 7) takes its ending too: "Johnia", "Maryä" ...
    // as the word's vowels ask ("Rakastan Mary." was left without one).
    const bool front = (Contains(word, "ä"_w) || Contains(word, "ö"_w) || Contains(word, "y")).is_true() &&
                       !(Contains(word, "a") || Contains(word, "o") || Contains(word, "u")).is_true();
    const Text a = front ? Text("ä"_w) : Text("a");
    if (!CharIn(last, "aeiouäöy"_w)) {
      const Text endings[9] = {l2 + "in", l2 + "in", l2, l2, l2 + "i", l2 + "i", l2 + "i" + a, l2 + "iin", l2 + "eihin"};
      for (int slot = 1; slot <= 9; ++slot) FormTable(slot) = endings[slot - 1];
    } else {
      const Text endings[9] = {l2 + "n", l2 + "n", l2, l2, l2, l2, l2 + a, l2 + last + "n", l2 + last + "n"};
      for (int slot = 1; slot <= 9; ++slot) FormTable(slot) = endings[slot - 1];
    }
    FormCut = 2;
    call.cut_set = true;
    T(TargetIndex) = call.saved_target;
    return;
  }
  // Rows read through the five-letter cells replace four letters in the end.
  if (FormCut == 5) FormCut = 4;
  if (LCaseIs(word, "housut")) FormCut = 5;
  T(TargetIndex) = call.saved_target;
}

// Where "/key#" first stands in the verb records, as InStr gives it. The
// records are long and every verb searches them up to three times: through
// an index of the record keys, made anew whenever the records change (a
// reload, a test's own table).
Num FindVerbRecord(const Text& records, const Text& key) {
  static KeyIndex index('/', '#');
  // The records tagged when the index was last made or checked for them
  // are known without comparing them again.
  static std::uint32_t indexed_tag = 0;
  const bool answered = !records.bad() && !key.bad() && index.Answers(key.str()) && records.size() < 0xFFFFFFF0u;
  if (answered && records.tag() != 0 && records.tag() == indexed_tag) return Num(index.Position(key.str()));
  Num p = index.Find(records, key);
  if (answered) {
    // Find made the index for these records, or found it made.
    if (records.tag() == 0) records.set_tag(NewTextTag());
    indexed_tag = records.tag();
  }
  return p;
}

void VerbPath(Text& word) {
  Num p;
  Num pos;
  Num hash;
  Text vowel;
  FormCut = 4;
  // Read in place: the records are long. A failed read leaves them empty.
  static const Text kNoRecords;
  const Text& stored = FinnishVerbParadigms(2).get();
  if (stored.bad()) core::Failed();
  const Text& records = stored.bad() ? kNoRecords : stored;
  if (Len(word) > 5) {
    p = FindVerbRecord(records, LCase(Right(word, 6)));
    if (p > 0) FormCut = 6;
  }
  if (Len(word) > 4 && p == 0) {
    p = FindVerbRecord(records, LCase(Right(word, 5)));
    if (p > 0) FormCut = 5;
  }
  if (p == 0) p = FindVerbRecord(records, LCase(Right(word, 4)));
  if (p > 0) {
    STEP("record-read");
    pos = p + FormCut + 2;
    for (int slot = 1; slot <= 6; ++slot) {
      hash = InStr(pos, records, "#");
      FormTable(slot) = Mid(records, pos, hash - pos);
      pos = hash + 1;
    }
    if (Right(word, 1) == "a") {
      vowel = "u";
    } else {
      vowel = "y";
    }
    if (EndsWith(word, "estä"_w)) FormTable(6) = "estiin";
    // The record's third field is the conditional stem; slot 3 becomes the
    // passive participle: "ttiin" -> "ttu".
    FormTable(7) = FormTable(3);
    FormTable(3) = Left(FormTable(6), Len(FormTable(6)) - 3) + vowel;
  }
  paradigm::RunVerbOverrides(word);
}

// A quote mark as the separators hold it (the straight one the clean-up
// makes of every kind, and the kinds themselves).
bool IsQuoteByte(char c) {
  return c == '"' || c == '\x84' || c == '\x93' || c == '\x94' || c == '\xAB' || c == '\xBB' || c == '\x8B' || c == '\x9B';
}

// The word is the current source word as typed, copied through untranslated,
// and a quote mark stands right before and right after it.
bool QuotedCopy(const Text& word) {
  if (word.bad() || word.str().empty() || SourceIndex.bad() || !(SourceIndex > 1).is_true()) return false;
  const Text& typed = S(SourceIndex).get();
  if (typed.bad() || typed.str() != word.str()) return false;
  const Text& before = S(SourceIndex - 1).get();
  const Text& after = S(SourceIndex + 1).get();
  return !before.bad() && !after.bad() && !before.str().empty() && !after.str().empty() &&
         IsQuoteByte(before.str().back()) && IsQuoteByte(after.str().front());
}

// The paradigm of a word, as made once in a translation: the rule phrases
// build the same word again and again ("talo" for its case, then for its
// phrase). What a build reads is the word and its mode, whether PluralFlag
// and WordClass are bad, the two themselves for a few words (see
// paradigm::g_read_plural_or_class), the data tables (the same through a
// translation) and, unless the build set it first, FormCut; what it writes
// is FormTable, FormCut and the word (a few special words are built as
// another word).
struct KeptParadigm {
  bool cut_set = false;  // the forms do not depend on the FormCut met
  Num cut_met;           // else the FormCut they were made with
  bool read_plural_or_class = false;  // the forms depend on the two met
  Num plural_met;
  Num class_met;
  std::vector<Text> forms;
  Num cut;
  bool word_changed = false;
  Text word;
  core::Firings firings;
};
struct KeptParadigms {
  std::uint64_t translation = 0;
  std::unordered_map<std::string, std::vector<KeptParadigm>> by_key;
};
KeptParadigms g_kept;
// Room for the words of a long text; past it the kept builds start again.
constexpr std::size_t kMostKept = 8192;

void AppendNum(std::string& key, const Num& n) {
  const double v = n.value();
  // A mode of one digit (every mode a build is asked for) in one byte, so
  // that the key of a word of a dozen letters needs no memory of its own.
  if (!n.bad() && v >= 0 && v <= 9 && v == static_cast<double>(static_cast<int>(v))) {
    key.push_back('d');
    key.push_back(static_cast<char>('0' + static_cast<int>(v)));
    return;
  }
  key.push_back(n.bad() ? 'b' : 'n');
  key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

bool SameNum(const Num& a, const Num& b) { return a.bad() == b.bad() && a.value() == b.value(); }

// The key of a build: the values every build reads. Empty where the build
// reads more: a slot it writes back that cannot be read, or "joka", whose
// build rewrites earlier target words. FormCut, PluralFlag and WordClass
// are compared with what a kept build met, where it read them.
std::string KeyOf(const Num& mode, const Text& word) {
  std::string key;
  if (word.bad() || !T(TargetIndex).ok() || LCaseIs(word, "joka").is_true()) return key;
  AppendNum(key, mode);
  key.push_back(PluralFlag.bad() ? 'b' : 'n');
  key.push_back(WordClass.bad() ? 'b' : 'n');
  key.append(word.str());
  return key;
}

void Build(Num& mode, Text& word, Call& call) {
  call.saved_target = T(TargetIndex);
  if (paradigm::RunSpecialWords(mode, word, call)) return;
  if (mode == 1) {
    NominalPath(word, call);
  } else if (mode == 2) {
    VerbPath(word);
    call.cut_set = true;  // the verb path sets it first
  }
}

}  // namespace

// "lapsia" is the partitive plural of "lapsi" (its singular is "lasta"),
// "pankkia" the partitive singular of "pankki": read from the noun's
// paradigm row alone, before the override rows, with no state changed.
bool IsPartitivePluralByRow(const Text& typed, const Text& headword) {
  if (typed.bad() || headword.bad() || Len(headword) < 3) return false;
  const NounRow found = FindNounRow(headword);
  if (found.p == 0) return false;
  const int skip = found.cut == 3 ? 1 : 0;
  const int cut = found.cut == 5 ? 4 : found.cut;
  const Text line = RowLine(found);
  const Text stem = Left(headword, Len(headword) - cut);
  // The rows' final vowel may not follow the word's harmony ("mertä"):
  // compared without it.
  const auto without_vowel = [](const Text& w) { return LCase(Left(w, Len(w) - 1)); };
  const Text word = without_vowel(typed);
  return (word == without_vowel(stem + RowField(line, 4, skip))).is_true() &&
         (word != without_vowel(stem + RowField(line, 7, skip))).is_true();
}

StemByRow CaseStemByRow(const Text& typed_stem, const Text& headword) {
  if (typed_stem.bad() || headword.bad() || Len(headword) < 3) return StemByRow::kNoRow;
  if (FindNounRow(headword).p == 0) return StemByRow::kNoRow;
  // The builder's own stems, its override rows too ("uuni": "uunin", not
  // the row's "uunen"); the slots it writes are put back.
  const std::vector<Text> saved_forms = FormTable.items();
  const Num saved_cut = FormCut;
  Num mode = 1;
  Text word = LCase(headword);
  BuildFinnishParadigm(mode, word);
  // (The slots hold what replaces the last FormCut letters.)
  const Text base = FormCut.bad() ? Text() : Left(word, Len(word) - FormCut);
  const Text singular = base + FormTable(5);
  const Text plural = base + FormTable(6);
  FormTable.items() = saved_forms;
  FormCut = saved_cut;
  if (singular.bad() || plural.bad() || Len(singular) < 2 || Len(plural) < 2) return StemByRow::kNoRow;
  // (Compared without the vowels of harmony: the rows keep their model's.)
  const auto fold = [](const Text& w) {
    std::string s = LCase(w).str();
    for (char& c : s) {
      if (c == '\xE4') c = 'a';
      if (c == '\xF6') c = 'o';
      if (c == 'y') c = 'u';
    }
    return s;
  };
  const std::string typed = fold(typed_stem);
  if (typed == fold(singular)) return StemByRow::kSingular;
  if (typed == fold(plural)) return StemByRow::kPluralOnly;
  // The illative keeps the strong grade ("lehtiin"); the other local cases
  // of the plural have the singular stem's weak one: "lehdiss\xE4",
  // "lehdist\xE4".
  const std::string weak = fold(singular);
  if (!weak.empty() && weak.back() == 'e' && typed == weak.substr(0, weak.size() - 1) + "i") return StemByRow::kPluralOnly;
  return StemByRow::kNeither;
}

void BuildFinnishParadigm(Num& mode, Text& word) {
  core::Tolerant tolerant;
  Window().Yield();
  // quoted: "He said «hein»." -- "Hän sanoi «hein».", not "«heinia»": a
  // word the user typed in quotes that comes through as typed takes no
  // ending the rules would invent for it; each of its forms is the word.
  if (QuotedCopy(word) && RULE("quoted", Tri(true))) {
    FormTable.Allocate(kFormSlots);
    FormCut = 0;
    for (int k = 0; k <= kFormSlots; ++k) FormTable(k) = "";
    return;
  }
  Call call;
  std::string key;
  if (core::CanReuse() && !RunningFlag.bad() && RunningFlag.value() == 1) key = KeyOf(mode, word);
  if (key.empty()) {
    FormTable.Allocate(kFormSlots);
    Build(mode, word, call);
    return;
  }
  if (g_kept.translation != TranslationCount() || g_kept.by_key.size() >= kMostKept) {
    g_kept.by_key.clear();
    g_kept.translation = TranslationCount();
  }
  std::vector<KeptParadigm>& kept = g_kept.by_key[key];
  for (const KeptParadigm& k : kept) {
    if (!k.cut_set && !SameNum(k.cut_met, FormCut)) continue;
    if (k.read_plural_or_class && !(SameNum(k.plural_met, PluralFlag) && SameNum(k.class_met, WordClass))) continue;
    core::CountAgain(k.firings);
    FormTable.items() = k.forms;
    FormCut = k.cut;
    if (k.word_changed) word = k.word;
    return;
  }
  // (A build starts from empty slots; a kept one above writes them all.)
  FormTable.Allocate(kFormSlots);
  KeptParadigm made;
  made.cut_met = FormCut;
  made.plural_met = PluralFlag;
  made.class_met = WordClass;
  const Text word_met = word;
  paradigm::g_read_plural_or_class = false;
  {
    core::FiringRecorder recorder;
    Build(mode, word, call);
    made.firings = recorder.Take();
  }
  made.read_plural_or_class = paradigm::g_read_plural_or_class;
  made.cut_set = call.cut_set;
  made.forms = FormTable.items();
  made.cut = FormCut;
  made.word_changed = word.bad() != word_met.bad() || word.str() != word_met.str();
  if (made.word_changed) made.word = word;
  kept.push_back(std::move(made));
}

}  // namespace parlento
