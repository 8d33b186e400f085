// The interpreter of the analysis rule tables: one loop over the rows of a
// block, the ending tests made on W in place (no string is built per row).
#include "finnish/analysis/rule_table.h"

#include <algorithm>
#include <string_view>

#include "finnish/analysis/entry/entry.h"
#include "core/list_ends.h"

namespace parlento::analysis {
namespace {

std::string_view Word() { return std::string_view(CurrentWord.str()); }

// The last n letters of w, or w when it is shorter.
std::string_view TailOf(std::string_view w, int n) {
  return w.size() > static_cast<std::size_t>(n) ? w.substr(w.size() - static_cast<std::size_t>(n)) : w;
}

bool InFramed(std::string_view tail, std::string_view list) { return EndingIn(tail, static_cast<int>(tail.size()), list); }

bool LeadIn(std::string_view tail, std::string_view list) {
  for (std::size_t at = list.find(tail, 1); at != std::string_view::npos; at = list.find(tail, at + 1)) {
    if (list[at - 1] == ' ') return true;
  }
  return false;
}

bool EndingHolds(const Ending& e, std::string_view w) {
  std::string_view text = e.text ? std::string_view(e.text) : std::string_view();
  switch (e.kind) {
    case Tail::kAlways:
    case Tail::kAfter:
      return true;
    case Tail::kIn:
      return InFramed(TailOf(w, e.n), text);
    case Tail::kWithin:
      return text.find(TailOf(w, e.n)) != std::string_view::npos;
    case Tail::kIs:
      return TailOf(w, e.n) == text;
    case Tail::kIsNot:
      return TailOf(w, e.n) != text;
    case Tail::kLead:
      return LeadIn(TailOf(w, e.n), text);
    case Tail::kWord:
      return w == text;
    case Tail::kWordNot:
      return w != text;
    case Tail::kWordWithin:
      return text.find(w) != std::string_view::npos;
  }
  return false;
}

// Which last letters of W can pass the ending test: every letter for tests
// that a word of any ending can pass.
std::bitset<256> LastLetters(const Ending& e) {
  // A row after another holds only after that row held: no letter of its own.
  if (e.kind == Tail::kAfter) return {};
  std::bitset<256> any;
  any.set();
  if (!e.text) return any;
  std::string_view text(e.text);
  std::bitset<256> set;
  switch (e.kind) {
    case Tail::kIn: {
      // The last letter of each entry.
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ' && (i + 1 == text.size() || text[i + 1] == ' ')) set.set(static_cast<unsigned char>(text[i]));
      }
      return set;
    }
    case Tail::kIs:
    case Tail::kWord:
      if (text.empty()) return any;
      set.set(static_cast<unsigned char>(text.back()));
      return set;
    case Tail::kWithin:
    case Tail::kLead:
    case Tail::kWordWithin:
      for (char c : text) set.set(static_cast<unsigned char>(c));
      return set;
    default:
      return any;
  }
}

bool Compare(double v, Cmp cmp, int value) {
  switch (cmp) {
    case Cmp::kAny: return true;
    case Cmp::kEq: return v == value;
    case Cmp::kNe: return v != value;
    case Cmp::kLt: return v < value;
    case Cmp::kLe: return v <= value;
    case Cmp::kGt: return v > value;
    case Cmp::kGe: return v >= value;
  }
  return false;
}

void MakeAttempt(const Attempt& a) {
  core::Tolerant tolerant;  // the procedures tolerate failure, also under the strict last stage
  Num cut = a.cut;
  Num set = a.set;
  Text ending = a.ending;
  switch (a.op) {
    case Op::kLook: g_analysis_calls.look_up_word(cut, ending); break;
    case Op::kVerb: g_analysis_calls.rebuild_verb_base_form(set, cut, ending); break;
    case Op::kNoun: g_analysis_calls.rebuild_noun_base_form(set, cut, ending); break;
    case Op::kCase: g_analysis_calls.analyse_case_form(cut, ending); break;
    case Op::kCompare: g_analysis_calls.analyse_comparison(); break;
    case Op::kStem: g_analysis_calls.participle_stem(cut, ending); break;
    case Op::kPossessive: g_analysis_calls.analyse_possessive_form(); break;
    case Op::kPassive: g_analysis_calls.analyse_passive(); break;
    default: break;
  }
}

void RunAttempts(std::span<const Attempt> tries) {
  bool first = true;
  for (const Attempt& a : tries) {
    switch (a.op) {
      case Op::kNone:
        return;
      case Op::kTakeBack:
        if (Found() && !ClassPasses(a.cls)) TakeBack();
        break;
      case Op::kCut:
        CurrentWord = Left(CurrentWord, Len(CurrentWord) - a.cut);
        break;
      case Op::kRestore:
        CurrentWord = StageWord;
        break;
      case Op::kCall:
        a.call();
        break;
      default: {
        // The first candidate is always tried, a later one only while
        // nothing is found.
        bool made = first || !Found();
        first = false;
        if (!made) break;
        if (a.when && !static_cast<bool>(a.when())) break;
        MakeAttempt(a);
        break;
      }
    }
  }
}

bool Accepted(const Accept& accept) {
  if (!accept.found) return true;
  if (!Found() || !ClassPasses(accept.cls)) return false;
  return !accept.also || static_cast<bool>(accept.also());
}

}  // namespace

// The last `width` letters a word of that length or more must end in to
// pass the row's ending test, for a test that compares its whole tail with a
// text ("ssa ssä", "tuliko") or looks for it in one; none (mask off) for a
// row with a test of its own beside the ending. bit_of gives a tail's bit.
namespace {

template <class Mask, class BitOf>
Mask TailsOf(const Row& row, std::size_t width, BitOf bit_of) {
  Mask m;
  const Ending& e = row.test;
  if (row.also || !e.text) return m;
  const std::string_view text(e.text);
  const std::size_t n = e.n;
  auto add = [&](std::string_view t) {
    const unsigned bit = bit_of(t.substr(t.size() - width));
    m.bits[bit >> 6] |= std::uint64_t{1} << (bit & 63);
  };
  switch (e.kind) {
    case Tail::kIn:
      // Entries shorter than the width cannot be a tail that long.
      if (n < width) return m;
      m.on = true;
      for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end - at >= width) add(text.substr(at, end - at));
        at = end + 1;
      }
      return m;
    case Tail::kIs:
      if (n < width || text.size() < width) return m;
      m.on = true;
      add(text);
      return m;
    case Tail::kWord:
      if (text.size() < width) return m;
      m.on = true;
      add(text);
      return m;
    case Tail::kWithin:
      // The tail's last letters stand side by side in the text.
      if (n < width || text.size() < width) return m;
      m.on = true;
      for (std::size_t at = 0; at + width <= text.size(); ++at) add(text.substr(at, width));
      return m;
    default:
      return m;
  }
}

}  // namespace

RuleTable::PairMask RuleTable::PairsOf(const Row& row) {
  return TailsOf<PairMask>(row, 2, [](std::string_view t) {
    return PairBit(static_cast<unsigned char>(t[0]), static_cast<unsigned char>(t[1]));
  });
}

RuleTable::TripleMask RuleTable::TriplesOf(const Row& row) {
  return TailsOf<TripleMask>(row, 3, [](std::string_view t) {
    return TripleBit(static_cast<unsigned char>(t[0]), static_cast<unsigned char>(t[1]),
                     static_cast<unsigned char>(t[2]));
  });
}

RuleTable::TripleMask RuleTable::QuadsOf(const Row& row) {
  return TailsOf<TripleMask>(row, 4, [](std::string_view t) {
    return QuadBit(static_cast<unsigned char>(t[0]), static_cast<unsigned char>(t[1]), static_cast<unsigned char>(t[2]),
                   static_cast<unsigned char>(t[3]));
  });
}

RuleTable::RuleTable(const char* group, std::span<const Row> rows) : rows_(rows) {
  sites_.reserve(rows.size());
  last_.reserve(rows.size());
  pairs_.reserve(rows.size());
  triples_.reserve(rows.size());
  for (const Row& r : rows) {
    sites_.push_back(std::make_unique<core::RuleSite>(group, r.name, r.line));
    last_.push_back(LastLetters(r.test));
    pairs_.push_back(PairsOf(r));
    triples_.push_back(TriplesOf(r));
  }
  // The rows each last letter can meet. A row with an `also` test is met
  // by every letter (that test may fail, and a failed test passes; a sure
  // test cannot, so it leaves the row to its ending), and
  // so is a row whose ending any letter can end; the other rows name their
  // letters. A row after another (`After`) names none: it holds only where
  // the row before it held, and RunRows goes to it then whatever the word
  // has become. Letters that meet the same rows share a column of NextFor.
  const std::size_t n = rows.size();
  // The rows of a group are met only after its own row held; a row there
  // whose sure test names its reads is met by every letter then.
  std::vector<bool> member(n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = i + 1; k <= std::min(n - 1, i + rows[i].group); ++k) member[k] = true;
  }
  std::vector<bool> always(n);
  std::bitset<256> named;
  next_reads_.assign(n + 1, static_cast<std::uint16_t>(n));
  for (std::size_t i = n; i-- > 0;) {
    const bool reads = HasReads(rows[i]);
    for (const SlotRead& r : rows[i].reads) {
      if (!reads || r.array == Slots::kNone) break;
      ReadSpan& span = r.array == Slots::kSource ? source_reads_ : target_reads_;
      span.low = span.any ? std::min<int>(span.low, r.offset) : r.offset;
      span.high = span.any ? std::max<int>(span.high, r.offset) : r.offset;
      span.any = true;
    }
    always[i] = rows[i].also || last_[i].all() || (reads && member[i]);
    if (!always[i]) named |= last_[i];
    next_reads_[i] = reads && !member[i] ? static_cast<std::uint16_t>(i) : next_reads_[i + 1];
  }
  has_reads_ = source_reads_.any || target_reads_.any;
  constexpr std::size_t kLastClass = 255;  // letter_class_ holds a byte
  std::vector<std::vector<std::uint16_t>> columns(1);  // 0: the letters no row names
  for (std::size_t c = 0; c < 256; ++c) {
    if (!named.test(c)) continue;
    std::vector<std::uint16_t> rows_named;
    for (std::size_t i = 0; i < n; ++i) {
      if (!always[i] && last_[i].test(c)) rows_named.push_back(static_cast<std::uint16_t>(i));
    }
    std::size_t k = 0;
    while (k < columns.size() && columns[k] != rows_named) ++k;
    if (k == columns.size()) {
      if (k < kLastClass) {
        columns.push_back(std::move(rows_named));
      } else {
        // No class left for the letter: it shares the last, which meets every row.
        k = kLastClass;
        if (columns.size() == kLastClass) {
          columns.emplace_back(n);
          for (std::size_t i = 0; i < n; ++i) columns.back()[i] = static_cast<std::uint16_t>(i);
        }
      }
    }
    letter_class_[c] = static_cast<std::uint8_t>(k);
  }
  next_.assign(columns.size() * (n + 1), static_cast<std::uint16_t>(n));
  words_ = std::max<std::size_t>(1, (n + 63) / 64);
  letter_rows_.assign(columns.size() * words_, 0);
  pair_rows_.assign(128 * words_, 0);
  triple_rows_.assign(256 * words_, 0);
  quad_rows_.assign(256 * words_, 0);
  heads_.assign(words_, 0);
  auto add = [this](std::vector<std::uint64_t>& sets, std::size_t set, std::size_t row) {
    sets[set * words_ + (row >> 6)] |= std::uint64_t{1} << (row & 63);
  };
  // A row whose mask is on joins the sets of its mask's bits; a row whose
  // mask is off joins every set, all such rows at once after the loop.
  std::vector<std::uint64_t> pairs_off(words_), triples_off(words_), quads_off(words_);
  auto add_mask = [&](std::vector<std::uint64_t>& sets, std::vector<std::uint64_t>& off, bool on,
                      const std::uint64_t* bits, std::size_t chunks, std::size_t row) {
    if (!on) {
      off[row >> 6] |= std::uint64_t{1} << (row & 63);
      return;
    }
    for (std::size_t c = 0; c < chunks; ++c) {
      for (std::uint64_t b = bits[c]; b != 0; b &= b - 1) add(sets, c * 64 + static_cast<std::size_t>(__builtin_ctzll(b)), row);
    }
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (rows[i].group > 0) add(heads_, 0, i);
    add_mask(pair_rows_, pairs_off, pairs_[i].on, pairs_[i].bits, 2, i);
    add_mask(triple_rows_, triples_off, triples_[i].on, triples_[i].bits, 4, i);
    const TripleMask quads = QuadsOf(rows[i]);
    add_mask(quad_rows_, quads_off, quads.on, quads.bits, 4, i);
  }
  auto add_off = [this](std::vector<std::uint64_t>& sets, const std::vector<std::uint64_t>& off, std::size_t count) {
    for (std::size_t set = 0; set < count; ++set) {
      for (std::size_t w = 0; w < words_; ++w) sets[set * words_ + w] |= off[w];
    }
  };
  add_off(pair_rows_, pairs_off, 128);
  add_off(triple_rows_, triples_off, 256);
  add_off(quad_rows_, quads_off, 256);
  std::vector<bool> meets(n);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    meets = always;
    for (std::uint16_t i : columns[k]) meets[i] = true;
    for (std::size_t i = 0; i < n; ++i) {
      if (meets[i]) add(letter_rows_, k, i);
    }
    std::uint16_t* next = next_.data() + k * (n + 1);
    for (std::size_t i = n; i-- > 0;) {
      // A group whose own test cannot hold is passed over with its rows.
      next[i] = meets[i] ? static_cast<std::uint16_t>(i) : next[std::min(n, i + 1 + rows[i].group)];
    }
  }
}

// Inline in RunRows, its one caller.
[[gnu::always_inline]] inline std::size_t RuleTable::NextMet(std::size_t from, const WordEnd& end) const {
  const unsigned char last = end.last, before = end.before, third = end.third;
  const bool pair = end.pair, triple = end.triple;
  const std::size_t n = rows_.size();
  if (words_ == 1) [[likely]] {
    // A table of 64 rows or fewer, from < n: one word of each set.
    std::uint64_t bits = letter_rows_[letter_class_[last]] & (~std::uint64_t{0} << from);
    if (pair) bits &= pair_rows_[PairBit(before, last)];
    if (triple) bits &= triple_rows_[TripleBit(third, before, last)];
    if (end.quad) bits &= quad_rows_[QuadBit(end.fourth, third, before, last)];
    // The rows before the first met; when no group head is among them, the
    // first met is the answer.
    const std::uint64_t before_met = bits != 0 ? (bits & (~bits + 1)) - 1 : ~std::uint64_t{0};
    if ((heads_[0] & (~std::uint64_t{0} << from) & before_met) == 0) {
      return bits != 0 ? static_cast<std::size_t>(__builtin_ctzll(bits)) : n;
    }
  }
  const std::uint64_t* letters = letter_rows_.data() + letter_class_[last] * words_;
  const std::uint64_t* pairs = pair ? pair_rows_.data() + PairBit(before, last) * words_ : nullptr;
  const std::uint64_t* triples = triple ? triple_rows_.data() + TripleBit(third, before, last) * words_ : nullptr;
  const std::uint64_t* quads =
      end.quad ? quad_rows_.data() + QuadBit(end.fourth, third, before, last) * words_ : nullptr;
  auto met = [&](std::size_t w) {
    std::uint64_t bits = letters[w];
    if (pairs) bits &= pairs[w];
    if (triples) bits &= triples[w];
    if (quads) bits &= quads[w];
    return bits;
  };
  // Row by row, a row not met is passed over with its group: the first row
  // met from `i`, unless a group head not met before it holds it in its
  // group; then again from past that group.
  std::size_t i = from;
  while (i < n) {
    std::size_t w = i >> 6;
    std::uint64_t bits = met(w) & (~std::uint64_t{0} << (i & 63));
    while (bits == 0) {
      if (++w >= words_) break;
      bits = met(w);
    }
    const std::size_t j = bits == 0 ? n : std::min(n, (w << 6) + static_cast<std::size_t>(__builtin_ctzll(bits)));
    // The first group head from i on, before j.
    std::size_t h = n;
    for (std::size_t hw = i >> 6; hw < words_ && (hw << 6) < j; ++hw) {
      std::uint64_t heads = heads_[hw];
      if (hw == (i >> 6)) heads &= ~std::uint64_t{0} << (i & 63);
      if (heads != 0) {
        h = (hw << 6) + static_cast<std::size_t>(__builtin_ctzll(heads));
        break;
      }
    }
    if (h >= j) return j;
    i = h + 1 + rows_[h].group;
  }
  return n;
}

namespace {

// Whether the slots index + low to index + high all lie inside the array.
// A whole index (by far the usual one) is compared as it stands; an index
// between two whole numbers takes the array's own rounding, and an index
// lies inside when it lies between two that are.
[[gnu::always_inline]] inline bool SpanInside(TextArray& array, const Num& index, int low, int high) {
  const double v = index.value();
  if (!index.bad() && v == static_cast<double>(static_cast<long long>(v)) && v > -1e9 && v < 1e9) {
    return v + low >= 0 && v + high <= array.Upper();
  }
  return array(index + low).ok() && array(index + high).ok();
}

}  // namespace

// Inline in RunRows, its one caller.
[[gnu::always_inline]] inline bool RuleTable::ReadsInside() const {
  if (source_reads_.any && !SpanInside(SourceTokens, SourceIndex, source_reads_.low, source_reads_.high)) {
    return false;
  }
  return !target_reads_.any || SpanInside(TargetTokens, TargetIndex, target_reads_.low, target_reads_.high);
}

bool ReadFails(const Row& row) {
  for (const SlotRead& r : row.reads) {
    switch (r.array) {
      case Slots::kNone: return false;
      case Slots::kSource:
        if (!SourceTokens(SourceIndex + r.offset).ok()) return true;
        break;
      case Slots::kTarget:
        if (!TargetTokens(TargetIndex + r.offset).ok()) return true;
        break;
    }
  }
  return false;
}

bool Found() { return WordHandled.value() > 0; }

void TakeBack() {
  WordHandled = 0;
  TargetIndex = TargetIndex - 1;
}

bool ClassPasses(ClassTest test) { return Compare(WordClass.value(), test.cmp, test.value); }

bool EndIn(int n, const char* list) { return TailInList(Word(), n, EndsOfList(list)); }
bool EndWithin(int n, const char* text) { return std::string_view(text).find(TailOf(Word(), n)) != std::string_view::npos; }


void LookUp(int cut, const char* ending) { MakeAttempt(L(cut, ending)); }
void RebuildVerb(int set, int cut, const char* ending) { MakeAttempt(V(set, cut, ending)); }
void Make(const Attempt& attempt) { MakeAttempt(attempt); }
void CaseFormOfW() { MakeAttempt(Case()); }

bool Try(std::initializer_list<Attempt> tries) {
  RunAttempts(std::span<const Attempt>(tries.begin(), tries.size()));
  return Found();
}

bool Keep(ClassTest keep) {
  if (Found() && !ClassPasses(keep)) TakeBack();
  return Found();
}

void Apply(const Effect& e) {
  Num& TI = TargetIndex;
  // The English word forms tolerate failure, also under the strict last stage.
  auto word_form = [](void (*form)()) {
    core::Tolerant tolerant;
    form();
  };
  switch (e.what) {
    case Set::kNone: break;
    case Set::kPending: PendingWord = e.text; break;
    case Set::kPendingPossessive: PendingWord = SubjectPossessive; break;
    case Set::kTense: Tense = e.n; break;
    case Set::kPlural: PluralFlag = e.n; break;
    case Set::kGenitive: gen(TI) = 1; break;
    case Set::kClass: WordClass = e.n; break;
    case Set::kPossessive: SubjectPossessive = e.text; break;
    case Set::kIngFlag: IngFormFlag = e.n; break;
    case Set::kPrefix: T(TI) = e.text + T(TI); break;
    case Set::kSuffix: T(TI) = T(TI) + e.text; break;
    case Set::kTarget: T(TI) = e.text; break;
    case Set::kDeferTarget: DeferredWord = T(TI); break;
    case Set::kDeferVerbTarget: DeferredVerb = T(TI); break;
    case Set::kDeferred: DeferredWord = e.text; break;
    case Set::kDeferredVerb: DeferredVerb = e.text; break;
    case Set::kPast:
      Tense = e.n;
      word_form(g_analysis_calls.make_past_form);
      Tense = 0;
      break;
    case Set::kPastKeep:
      Tense = e.n;
      word_form(g_analysis_calls.make_past_form);
      break;
    case Set::kIng:
      IngFormFlag = 1;
      word_form(g_analysis_calls.make_ing_form);
      IngFormFlag = 0;
      break;
    case Set::kIngKeep:
      IngFormFlag = 1;
      word_form(g_analysis_calls.make_ing_form);
      break;
    case Set::kPluralS:
      PluralFlag = 1;
      word_form(g_analysis_calls.make_s_form);
      PluralFlag = 0;
      break;
    case Set::kNewWord:
      WordHandled = 1;
      TI = TI + 1;
      T(TI) = e.text;
      break;
    case Set::kCut: CurrentWord = Left(CurrentWord, Len(CurrentWord) - e.n); break;
    case Set::kRestore: CurrentWord = StageWord; break;
    case Set::kCall: e.call(); break;
  }
}

namespace {

// What one row did: whether the analysis ended, whether its test held, and
// the row that comes next (past a group whose test failed).
struct RowStep {
  bool end = false;
  bool held = false;
  std::size_t next = 0;
};

// `reads_inside`: every slot the table's sure tests read lies inside the
// arrays.
RowStep RunRow(const RuleTable& table, std::size_t i, bool previous_held, bool reads_inside) {
  const Row& row = table.rows()[i];
  std::string_view w = Word();
  // The joined test, evaluated whole: a part that fails (a slot outside
  // the arrays) lets the rule run whatever the other parts give.
  bool ending = row.test.kind == Tail::kAfter
                    ? previous_held
                    : ((w.empty() || table.last_letters(i).test(static_cast<unsigned char>(w.back()))) &&
                       EndingHolds(row.test, w));
  Tri test = ending;
  if (row.codes && ending) test = test && CodesEndWith(row.codes);
  // A sure test that reads a slot outside the arrays fails: joined whole.
  Test also = row.also;
  Test sure_test = row.sure;
  if (sure_test && !reads_inside && HasReads(row) && ReadFails(row)) {
    also = sure_test;
    sure_test = nullptr;
  }
  if (also) {
    test = test && also();
  }
  // A sure test cannot change a false ending; under the gate check it is
  // made anyway, and a failure where the ending was false is a fault of the
  // row's mark.
  if (sure_test && (ending || core::g_check_gates)) {
    const Tri sure = sure_test();
    if (!ending) core::RecordGateFault(table.site(i), Tri(false) && sure);
    test = test && sure;
  }
  bool held = static_cast<bool>(test);
  if (held && row.inner) held = static_cast<bool>(row.inner());
  RowStep step{false, held, i + 1};
  if (!held) {
    step.next += row.group;  // the rows of a group whose test failed are skipped
    return step;
  }
  core::Record(table.site(i));
  if (row.group > 0) {  // a group's own row only sets state for its rows
    for (const Effect& e : row.then) {
      if (e.what == Set::kNone) break;
      Apply(e);
    }
    return step;
  }
  if (row.body) {
    step.end = row.body() == kEnd;
    return step;
  }
  RunAttempts(row.tries);
  if (Accepted(row.accept)) {
    for (const Effect& e : row.then) {
      if (e.what == Set::kNone) break;
      Apply(e);
    }
    step.end = row.ends;
    return step;
  }
  switch (row.otherwise) {
    case kNothing: break;
    case kTakeBack:
      if (Found()) TakeBack();
      break;
    case kRestoreW: CurrentWord = StageWord; break;
    case kEndAnyway: step.end = true; break;
  }
  return step;
}

}  // namespace

Outcome RunRows(const RuleTable& table) {
  const std::size_t size = table.rows().size();
  bool previous_held = false;
  // Whether every slot the table's sure tests read lies inside the arrays:
  // made at the start and again where a row has moved SI or TI.
  const bool reads = table.HasReadRows();
  double si = SourceIndex.value();
  double ti = TargetIndex.value();
  bool inside = !reads || table.ReadsInside();
  // Only the rows the word's ending can meet: a row passed over would have
  // found its test false and done nothing, and the row after it finds the
  // test before it false. The gate check meets every row, so that it makes
  // every sure test.
  const bool by_ending = g_rows_by_ending && !core::g_check_gates;
  std::size_t i = 0;
  while (i < size) {
    // The word's last letters, read anew after every row met (a row may
    // change the word); the rows passed over change nothing.
    const std::string_view w = Word();
    if (by_ending && !w.empty()) {
      const unsigned char last = static_cast<unsigned char>(w.back());
      const unsigned char before = w.size() >= 2 ? static_cast<unsigned char>(w[w.size() - 2]) : ' ';
      const unsigned char third = w.size() >= 3 ? static_cast<unsigned char>(w[w.size() - 3]) : ' ';
      const unsigned char fourth = w.size() >= 4 ? static_cast<unsigned char>(w[w.size() - 4]) : ' ';
      const bool pair = before != ' ' && last != ' ';
      const bool triple = pair && third != ' ';
      const RuleTable::WordEnd end{fourth, third, before, last, pair, triple, triple && fourth != ' '};
      while (true) {
        // A row after one that held is met whatever the word ends in now
        // (the row before may have cut it).
        if (previous_held && table.rows()[i].test.kind == Tail::kAfter) break;
        if (inside) {
          // Every read inside: the rows met, found by their sets in one step.
          const std::size_t next = table.NextMet(i, end);
          if (next != i) previous_held = false;
          i = next;
          if (i >= size) return kGoOn;
          break;
        }
        std::size_t next = table.NextFor(last, i);
        // A row passed over by its letters is met all the same where a slot
        // its test reads lies outside the arrays (the test fails, and runs it).
        if (!inside) {
          for (std::size_t r = table.NextWithReads(i); r < next; r = table.NextWithReads(r + 1)) {
            if (ReadFails(table.rows()[r])) {
              next = r;
              break;
            }
          }
        }
        if (next != i) previous_held = false;
        i = next;
        if (i >= size) return kGoOn;
        if (pair && (table.PairShut(i, before, last) || (triple && table.TripleShut(i, third, before, last))) &&
            (inside || !(HasReads(table.rows()[i]) && ReadFails(table.rows()[i])))) {
          previous_held = false;
          i += 1 + table.rows()[i].group;
          if (i >= size) return kGoOn;
          continue;
        }
        break;
      }
    }
    const RowStep step = RunRow(table, i, previous_held, inside);
    if (step.end) return kEnd;
    previous_held = step.held;
    if (reads && (SourceIndex.value() != si || TargetIndex.value() != ti)) {
      si = SourceIndex.value();
      ti = TargetIndex.value();
      inside = table.ReadsInside();
    }
    i = step.next;
  }
  return kGoOn;
}

}  // namespace parlento::analysis
