// The override rows of the paradigm builder: each row recognises base words
// by their ending or the whole word and writes its endings into the slots
// it names, in place of what the table row or an earlier row put there.
// Every row whose test holds applies; later rows overwrite earlier ones.
// Rows are kept as tables in their running order, with the few computed
// rows written as code between them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1252.h"
#include "core/rules.h"
#include "finnish/paradigm.h"

namespace parlento::paradigm {

namespace {

enum Match : unsigned char {
  kEnds,        // the word ends in the literal (case-sensitive)
  kEndsEither,  // the word ends in one of the "|"-separated literals
  kExactly,     // the word is the literal
  kAnyCase,     // the word in lower case is the literal
  kSlot6Is,     // slot 6 (not the word) is the literal
};
enum Cond : unsigned char {
  kNone,
  kFoundZeroMark,  // only while the found position is 0; then sets it to 1
  kMark,           // sets the found position to 1
  kBackVowel,      // the word holds a lower-case a, o or u
  kNoBackVowel,    // the word holds none of them
  kPluralFlag,     // PluralFlag > 0
};

struct OverrideRow {
  const char* name;
  Match match;
  const char* literal;
  Cond cond;
  int cut;  // FormCut set by the row; 0: unchanged
  const char* slots[9];  // nullptr: the slot is left as it is
};

constexpr const char* _ = nullptr;

// The rows, in their running order (generated once from the row lists and
// kept by hand since).
#include "finnish/paradigm_tables.inc"

// Each row is a named rule site, registered at start-up. The table owns its
// sites, so that they are freed with it at the end of the program.
template <std::size_t N>
std::vector<std::unique_ptr<core::RuleSite>> Sites(const char* group, const OverrideRow (&rows)[N]) {
  std::vector<std::unique_ptr<core::RuleSite>> sites;
  for (const OverrideRow& r : rows) sites.push_back(std::make_unique<core::RuleSite>(group, r.name, 0));
  return sites;
}

// The rows a word can meet, by the word's last letter: a row that compares
// the word's ending or the whole word needs the literal's last letter
// there (in the lower case for the rows that ignore case); the rows on
// slot 6 and those with an empty literal stand under every letter.
using RowList = std::vector<std::uint16_t>;
using RowsByLetter = std::array<RowList, 256>;

// Beside each row of a letter's list, the letter the row's word needs
// before its last one (the literal's last but one), or kAnyLetter where
// the row asks for none: a literal of one letter, a row of several
// endings, a row on slot 6. A word whose letter there differs cannot meet
// the row, which is passed over without its test.
using LettersBefore = std::vector<int>;
using LettersByLetter = std::array<LettersBefore, 256>;
constexpr int kAnyLetter = -1;

struct Table {
  const OverrideRow* rows;
  std::size_t size;
  std::vector<std::unique_ptr<core::RuleSite>> sites;
  std::vector<std::string_view> literals;  // the rows' literals, measured once
  RowsByLetter by_last;                     // by the word's last letter
  RowsByLetter by_lower_last;               // the case-blind rows, by the lower case's
  LettersByLetter before_last;              // beside by_last
  LettersByLetter before_lower_last;        // beside by_lower_last
};

void FileRow(RowsByLetter& by, LettersByLetter& before, std::string_view literal, std::uint16_t i, bool one_literal) {
  const int letter_before =
      one_literal && literal.size() >= 2 ? static_cast<unsigned char>(literal[literal.size() - 2]) : kAnyLetter;
  if (literal.empty()) {
    for (std::size_t c = 0; c < by.size(); ++c) {
      RowList& rows = by[c];
      if (rows.empty() || rows.back() != i) {
        rows.push_back(i);
        before[c].push_back(kAnyLetter);
      }
    }
    return;
  }
  const unsigned char last = static_cast<unsigned char>(literal.back());
  RowList& rows = by[last];
  if (rows.empty() || rows.back() != i) {
    rows.push_back(i);
    before[last].push_back(letter_before);
  } else {
    before[last].back() = kAnyLetter;  // a second ending of the same row under this letter
  }
}

template <std::size_t N>
Table MakeTable(const char* group, const OverrideRow (&rows)[N]) {
  Table t{rows, N, Sites(group, rows), {}, {}, {}, {}, {}};
  for (std::size_t i = 0; i < N; ++i) {
    const std::string_view literal = rows[i].literal;
    const auto row = static_cast<std::uint16_t>(i);
    t.literals.push_back(literal);
    switch (rows[i].match) {
      case kEnds:
      case kExactly:
        FileRow(t.by_last, t.before_last, literal, row, true);
        break;
      case kEndsEither: {
        std::string_view all = literal;
        while (true) {
          const std::size_t bar = all.find('|');
          FileRow(t.by_last, t.before_last, all.substr(0, bar), row, false);
          if (bar == std::string_view::npos) break;
          all.remove_prefix(bar + 1);
        }
        break;
      }
      case kAnyCase:
        FileRow(t.by_lower_last, t.before_lower_last, literal, row, true);
        break;
      case kSlot6Is:
        FileRow(t.by_last, t.before_last, "", row, false);
        break;
    }
  }
  return t;
}

const Table kNominalA = MakeTable("fi.paradigm.nominal.a", kFirstRows);
const Table kNominalA2 = MakeTable("fi.paradigm.nominal.a", kFirstRowsAfterKansleri);
const Table kNominalB = MakeTable("fi.paradigm.nominal.b", kSecondRows);
const Table kNominalC = MakeTable("fi.paradigm.nominal.c", kThirdRows);
const Table kNominalD = MakeTable("fi.paradigm.nominal.d", kWholeWordRows);
const Table kNominalD2 = MakeTable("fi.paradigm.nominal.d", kWholeWordRowsAfterMpi);
const Table kNominalE = MakeTable("fi.paradigm.nominal.e", kLastRows);
const Table kNominalE2 = MakeTable("fi.paradigm.nominal.e", kLastRowsAfterRata);
const Table kNominalE3 = MakeTable("fi.paradigm.nominal.e", kLastRowsAfterRepairs);
const Table kVerb = MakeTable("fi.paradigm.verb", kVerbRows);
const Table kVerb2 = MakeTable("fi.paradigm.verb", kVerbRowsAfterDa);

bool HoldsBackVowel(const Text& word) {
  return (Contains(word, "a") || Contains(word, "o") || Contains(word, "u")).is_true();
}

// The word as the rows read it, taken once for a table: its bytes and its
// lower case. A bad word matches no row of its own (the tests on it fail).
// A word of up to kShort bytes is lowered into the subject itself.
struct Subject {
  explicit Subject(const Text& word) : bad(word.bad()), bytes(word.str()) {
    if (bad) return;
    if (bytes.size() <= kShort) {
      for (std::size_t i = 0; i < bytes.size(); ++i)
        buf[i] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(bytes[i])));
      lower = std::string_view(buf, bytes.size());
    } else {
      long_lower = LCase(word).str();
      lower = long_lower;
    }
  }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  static constexpr std::size_t kShort = 48;
  bool bad;
  std::string_view bytes;
  std::string_view lower;
  std::string long_lower;
  char buf[kShort];
};

// The word ends with the literal: the last letters first, the rest only
// where they agree.
bool EndsWithLiteral(std::string_view word, std::string_view literal) {
  if (literal.empty()) return true;
  if (word.size() < literal.size() || word.back() != literal.back()) return false;
  return word.ends_with(literal);
}

bool Matches(const OverrideRow& r, std::string_view literal, const Subject& word) {
  switch (r.match) {
    case kEnds:
      // (Guarded: the row of "kaveri" is no row of "veri" itself, whose
      // partitive it cut to "vvert\xE4": "There was blood everywhere.")
      if (literal == std::string_view("veri") && word.bytes == literal) return false;
      return !word.bad && EndsWithLiteral(word.bytes, literal);
    case kEndsEither: {
      if (word.bad) return false;
      std::string_view all = literal;
      while (true) {
        const std::size_t bar = all.find('|');
        if (EndsWithLiteral(word.bytes, all.substr(0, bar))) return true;
        if (bar == std::string_view::npos) return false;
        all.remove_prefix(bar + 1);
      }
    }
    case kExactly:
      return !word.bad && word.bytes == literal;
    case kAnyCase:
      return !word.bad && std::string_view(word.lower) == literal;
    case kSlot6Is:
      return (FormTable(6) == r.literal).is_true();
  }
  return false;
}

void ApplyRow(const Table& table, std::size_t i, const Subject& subject, const Text& word, Call& call);

void Apply(const Table& table, const Text& word, Call& call) {
  const Subject subject(word);
  if (subject.bad || subject.bytes.empty()) {
    for (std::size_t i = 0; i < table.size; ++i) ApplyRow(table, i, subject, word, call);
    return;
  }
  // The rows under the word's last letter and under its lower case's, in
  // table order.
  const unsigned char last = static_cast<unsigned char>(subject.bytes.back());
  const unsigned char lower_last = static_cast<unsigned char>(subject.lower.back());
  const RowList& a = table.by_last[last];
  const RowList& b = table.by_lower_last[lower_last];
  const LettersBefore& a_before = table.before_last[last];
  const LettersBefore& b_before = table.before_lower_last[lower_last];
  // The word's letter before its last (none in a word of one letter,
  // which no literal of two letters ends).
  const std::size_t n = subject.bytes.size();
  const int before = n >= 2 ? static_cast<unsigned char>(subject.bytes[n - 2]) : -2;
  const int lower_before = n >= 2 ? static_cast<unsigned char>(subject.lower[n - 2]) : -2;
  std::size_t j = 0;
  std::size_t k = 0;
  while (j < a.size() || k < b.size()) {
    std::size_t i;
    int needs;
    int has;
    if (k >= b.size() || (j < a.size() && a[j] < b[k])) {
      needs = a_before[j];
      has = before;
      i = a[j++];
    } else {
      needs = b_before[k];
      has = lower_before;
      i = b[k++];
    }
    if (needs != kAnyLetter && needs != has) continue;
    ApplyRow(table, i, subject, word, call);
  }
}

void ApplyRow(const Table& table, std::size_t i, const Subject& subject, const Text& word, Call& call) {
  {
    const OverrideRow& r = table.rows[i];
    if (!Matches(r, table.literals[i], subject)) return;
    switch (r.cond) {
      case kNone:
      case kMark:
        break;
      case kFoundZeroMark:
        if (!(call.found == 0).is_true()) return;
        break;
      case kBackVowel:
        if (!HoldsBackVowel(word)) return;
        break;
      case kNoBackVowel:
        if (HoldsBackVowel(word)) return;
        break;
      case kPluralFlag:
        g_read_plural_or_class = true;
        if (!(PluralFlag > 0).is_true()) return;
        break;
    }
    core::Record(*table.sites[i]);
    // (Guarded: a row that keeps the cut writes its forms for a cut of four
    // letters, "nkkia" of "-ankki", "ellia" of "-otelli"; where the word met
    // a cell of three, a form that opens with the letter before those three
    // opens one letter later, or the letter was doubled: "T\xE4\xE4ll\xE4 ei ole
    // pankkia." was "pannkkia", "hotellia" "hoteellia", "kaksi
    // opiskelijaa" "opiskellijaa". A letter the last three begin with too
    // ("kallis": "listen") leaves the form as it is.)
    const bool cut_of_three = r.cut == 0 && (FormCut == 3).is_true() && !subject.bad && subject.lower.size() >= 5 &&
                              subject.lower[subject.lower.size() - 4] != subject.lower[subject.lower.size() - 3];
    const char before_three = cut_of_three ? subject.lower[subject.lower.size() - 4] : '\0';
    for (int slot = 1; slot <= 9; ++slot) {
      const char* form = r.slots[slot - 1];
      if (!form) continue;
      if (cut_of_three && form[0] == before_three && form[1] != '\0') ++form;
      FormTable(slot) = form;
    }
    if (r.cut > 0) FormCut = r.cut;
    if (r.cond == kFoundZeroMark || r.cond == kMark) call.found = 1;
  }
}

// The vowel-harmony repair: the last letter of slot 4 and the letter of
// slot 7 at the same position take the vowel of the `window`.
// `head` is the word before the ending; read when the window shows no
// harmony vowel: the table's back vowel stayed ("täydellista", "inhimillista").
void RepairVowel(const Text& window, const Text& head) {
  Text vowel;
  Num at;
  if (Contains(window, "ä"_w) || Contains(window, "ö"_w) || Contains(window, "y")) {
    vowel = "ä"_w;
  } else if (Contains(window, "a") || Contains(window, "o") || Contains(window, "u")) {
    vowel = "a";
  } else {
    // (The last word of a slot holding two decides: "kiva ihminen" gives
    // "kivoja ihmisiä", not "ihmisia".)
    const Num blank = InStrRev(head, " ");
    const Text last = (blank > 0).is_true() ? Mid(head, blank + 1) : head;
    vowel = BackHarmony(last) ? Text("a") : Text("ä"_w);
  }
  if (FormTable(4) == "") return;
  at = Len(FormTable(4));
  Text s4;
  s4 = FormTable(4);
  MidSet(s4, at, 1, vowel);
  FormTable(4) = s4;
  if (Len(FormTable(7)) < at) return;
  Text s7;
  s7 = FormTable(7);
  MidSet(s7, at, 1, vowel);
  FormTable(7) = s7;
}

// The letters of `word` that stand just before its last `tail` letters, at
// most `size` of them.
// The word's vowels are e and i alone ("viini", "tiili"; not "kivä").
bool NeutralVowelsOnly(const Text& word) {
  if (word.bad()) return false;
  bool vowel = false;
  for (const char c : std::string_view(word.str())) {
    switch (static_cast<unsigned char>(c)) {
      case 'e': case 'i': case 'E': case 'I':
        vowel = true;
        break;
      case 'a': case 'o': case 'u': case 'y': case 'A': case 'O': case 'U': case 'Y':
      case 0xE4: case 0xF6: case 0xC4: case 0xD6: case 0xE5: case 0xC5:  // ä ö Ä Ö å Å
        return false;
      default:
        break;
    }
  }
  return vowel;
}

Text WindowBefore(const Text& word, int tail, int size) {
  Text head;
  head = Left(word, Len(word) - tail);
  return Right(head, size);
}

}  // namespace

// The superlatives of the English-Finnish dictionary (its words in -est,
// "best", "worst"), which inflect on a stem in -imma- or, "paras", on
// "parhaa-"; no ending cell tells them from the nouns in -in ("puhelin").
const Text kSuperlatives =
    " isoin pienin vanhin nuorin pisin lyhyin nopein hitain korkein matalin halvin kallein kovin vahvin heikoin "
    "lähin helpoin vaikein suurin uusin pahin huonoin kaunein paras "_w;

bool g_read_plural_or_class = false;

#define PARLENTO_RULE_GROUP "fi.paradigm.nominal"

void RunNominalOverrides(const Text& word, Call& call) {
  Apply(kNominalA, word, call);
  // "kansleri": back-vowel endings -- the first "ä" of every slot becomes "a".
  if (RULE("a24", EndsWith(word, "kansleri"))) {
    for (int slot = 1; slot <= 9; ++slot) {
      Text s;
      s = FormTable(slot);
      call.found = InStr(s, "ä"_w);
      if (call.found > 0) {
        MidSet(s, call.found, 1, "a");
        FormTable(slot) = s;
      }
    }
  }
  Apply(kNominalA2, word, call);
  Apply(kNominalB, word, call);
  Apply(kNominalC, word, call);
  Apply(kNominalD, word, call);
  // Comparatives in -mpi: the stems from the genitive, "paremman" -> "paremma", "paremmi".
  if (RULE("d31", EndsWith(word, "mpi"))) {
    FormTable(5) = Left(FormTable(1), Len(FormTable(1)) - 2) + "a";  // a slot 1 shorter than
    FormTable(6) = Left(FormTable(1), Len(FormTable(1)) - 2) + "i";  // two letters writes nothing
  }
  Apply(kNominalD2, word, call);
  Apply(kNominalE, word, call);
  // "rata" whose genitive is "radan": the singular stem takes the "d" too.
  if (EndsWith(word, "rata")) {
    if (RULE("e8", EndsWith(FormTable(1), "dan"))) {
      Text s;
      s = FormTable(5);
      MidSet(s, Len(s) - 1, 1, "d");
      FormTable(5) = s;
    }
  }
  Apply(kNominalE2, word, call);
  // Vowel harmony of the -linen/-ginen adjectives, then of -nen words and -mpi comparatives.
  bool linen_repaired = false;
  if (RULE("repair-a", EndsWith(word, "linen") || EndsWith(word, "ginen"))) {
    RepairVowel(WindowBefore(word, 5, 3), Left(word, Len(word) - 5));
    linen_repaired = true;
  }
  if (!linen_repaired) {
    if (RULE("repair-b", EndsWith(word, "nen") || EndsWith(word, "mpi")))
      RepairVowel(WindowBefore(word, 3, 4), Left(word, Len(word) - 3));
  }
  // repair-c: a comparative of front harmony takes it in every ending, not
  // only in the partitives ("pidemman", "lähemman" gave way to "pidemmän").
  if (EndsWith(word, "mpi")) {
    if (RULE("repair-c", !BackHarmony(Left(word, Len(word) - 3)))) {
      for (int slot = 1; slot <= 9; ++slot) {
        Text s;
        s = FormTable(slot);
        s = Replace(Replace(Replace(s, "a", "ä"_w), "o", "ö"_w), "u", "y");
        FormTable(slot) = s;
      }
    }
  }
  Apply(kNominalE3, word, call);
  // repair-d: a word of e and i alone takes front endings: the rows, read by
  // the word's last letters, may come from a back word ("viini" took "-ini"
  // and gave "viinia", "tiilia"; "viiniä", "tiiliä"). "meri" and "veri" keep
  // their own "merta", "verta".
  if (NeutralVowelsOnly(word) && !EndsWith(word, "meri").is_true() && !EndsWith(word, "veri").is_true()) {
    if (RULE("repair-d", Tri(true))) {
      for (int slot = 1; slot <= 9; ++slot) {
        Text s;
        s = FormTable(slot);
        s = Replace(Replace(Replace(s, "a", "ä"_w), "o", "ö"_w), "u", "y");
        FormTable(slot) = s;
      }
    }
  }
  // sup: the superlatives the English words in -est, "best" and "worst" are
  // given, on their stem in -imma- ("isoin" gave "isoinssa", "pienin"
  // "pietimen", "paras" "paraalle"); the harmony by the word.
  if (EndsWith(word, "in") || EndsWith(word, "as")) {
    if (RULE("sup", LCaseIn(word, kSuperlatives))) {
      const bool back = BackHarmony(Left(word, Len(word) - 2));
      FormCut = 2;
      if (LCaseIs(word, "paras")) {
        const char* forms[9] = {"haan", "haiden", "haat", "haita", "haa", "hai", "asta", "haaseen", "haisiin"};
        for (int slot = 1; slot <= 9; ++slot) FormTable(slot) = forms[slot - 1];
      } else {
        const char* forms[9] = {"imman", "impien", "immat", "impia", "imma", "immi", "inta", "impaan", "impiin"};
        for (int slot = 1; slot <= 9; ++slot) {
          Text s = forms[slot - 1];
          FormTable(slot) = back ? s : Replace(s, "a", "ä"_w);
        }
      }
    }
  }
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "fi.paradigm.verb"

void RunVerbOverrides(const Text& word) {
  Call unused;
  Apply(kVerb, word, unused);
  // Verbs in -da/-dä: the passive participle from the passive past, "saatiin" -> "saatu".
  if (RULE("40", EndsWith(word, "da"))) {
    FormTable(3) = Left(FormTable(6), Len(FormTable(6)) - 3) + "u";
  }
  if (RULE("41", EndsWith(word, "dä"_w))) {
    FormTable(3) = Left(FormTable(6), Len(FormTable(6)) - 3) + "y";
  }
  Apply(kVerb2, word, unused);
}

}  // namespace parlento::paradigm
