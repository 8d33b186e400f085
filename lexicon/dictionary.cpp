// The two dictionaries in memory: loading Finnish.db and English.db into
// buckets of lines that share a three-character key, and selecting the bucket
// of a word.
//
// A dictionary line is a headword, ";" and sense groups ("kuusi;3F0A:5B12C,B130:1").
// Its key is the first three characters up to the ";" («kuu»); a two-letter
// word gets «on;», a one-letter word «a; », a phrase whose first word has
// two letters «on ». The key index lists the keys in file order
// («*kuu*kuv*on;*»); the "*" of key k stands at 4k - 3.
//
// Selecting a bucket searches the key index for "*" and the word's key. That
// search is answered from a table of every key's one-, two- and three-letter
// prefixes (first key in file order wins), which gives the same position as
// the plain search as long as no key holds a "*"; otherwise, and while the
// index is being built, the plain search runs.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/files.h"
#include "core/text_index.h"
#include "core/window.h"
#include "core/word_bytes.h"
#include "lexicon/dictionary_check.h"
#include "lexicon/lexicon.h"
#include "lexicon/short_key_hash.h"

namespace parlento {
namespace {

// Answers "where does '*' + key first occur in the key index" in one
// look-up of a table of every key's one-, two- and three-letter prefixes
// (packed into a number), made once when the dictionary is loaded.
struct KeyIndexAccelerator {
  std::size_t index_size = 0;  // the index this was built for
  bool usable = false;
  // Open addressing: a prefix (0: an empty place) and the 1-based position
  // of the "*" before the first key it begins.
  std::vector<std::uint32_t> prefixes;
  std::vector<std::uint32_t> positions;
  std::size_t mask = 0;

  // A prefix of one to three bytes as a number that no other prefix gives.
  static std::uint32_t Packed(std::string_view key) {
    std::uint32_t v = static_cast<std::uint32_t>(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])) << (8 * (i + 1));
    return v;
  }
  std::size_t PlaceOf(std::uint32_t packed) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(packed) * 0x9E3779B97F4A7C15ULL) >> 40) & mask;
  }

  void Build(const std::string& index) {
    index_size = index.size();
    usable = (index.size() - 1) % 4 == 0 && index.size() < (std::size_t{1} << 31);
    const std::size_t keys = usable ? (index.size() - 1) / 4 : 0;
    std::size_t size = 16;
    while (size < 6 * keys) size *= 2;  // three prefixes a key, at most half full
    prefixes.assign(usable ? size : 0, 0);
    positions.assign(usable ? size : 0, 0);
    mask = size - 1;
    for (std::size_t at = 1; usable && at + 3 <= index.size(); at += 4) {
      const std::string_view key(index.data() + at, 3);
      if (key.find('*') != std::string_view::npos || index[at + 3] != '*') {
        usable = false;
        break;
      }
      for (std::size_t len = 1; len <= 3; ++len) {
        const std::uint32_t packed = Packed(key.substr(0, len));
        std::size_t place = PlaceOf(packed);
        while (prefixes[place] != 0 && prefixes[place] != packed) place = (place + 1) & mask;
        if (prefixes[place] == 0) {  // the first key in file order wins
          prefixes[place] = packed;
          positions[place] = static_cast<std::uint32_t>(at);
        }
      }
    }
    if (!usable) {
      prefixes.clear();
      positions.clear();
    }
  }

  Num Find(const Text& index, std::string_view key) const {
    if (usable && !index.bad() && index.size() == index_size && key.size() >= 1 && key.size() <= 3) {
      const std::uint32_t packed = Packed(key);
      for (std::size_t place = PlaceOf(packed);; place = (place + 1) & mask) {
        if (prefixes[place] == packed) return Num(static_cast<long long>(positions[place]));
        if (prefixes[place] == 0) return Num(0);
      }
    }
    return InStr(index, "*" + Text(key));
  }
  Num Find(const Text& index, const Text& key) const {
    if (key.bad()) return InStr(index, "*" + key);
    return Find(index, std::string_view(key.str()));
  }
};

KeyIndexAccelerator g_finnish_keys;
KeyIndexAccelerator g_english_keys;

// Every headword of a dictionary, noted as the file is read: where
// "\n" + headword + ";" first stands in the holder text ("\n" + lines +
// "\r") of its bucket. A bucket's lines are "\r\n" + line, one after
// another, so a line noted at offset o of its bucket's lines has its "\n"
// at position o + 3 of the holder (1-based), and its headword begins at that
// position counted from 0. The headword of a line runs up to its first ";";
// a line without one has none (the search cannot stand at it).
//
// It answers for a bucket only while the bucket's lines are the ones read
// (their tag from the load): a bucket that came into the holder with other
// lines is searched through g_held_buckets.
class HeadwordTable {
 public:
  void Clear(std::size_t expected_lines) {
    std::size_t size = 1024;  // at most half full
    while (size < 2 * expected_lines) size *= 2;
    slots_.assign(size, Slot{});
    used_ = 0;
    load_tags_.assign(static_cast<std::size_t>(kMaxBuckets) + 1, 0);
    blank_spans_.assign(static_cast<std::size_t>(kMaxBuckets) + 1, BlankSpan{});
    blanks_.clear();
  }
  // Notes where the blanks of bucket `bucket`'s lines stand (only the
  // headwords of several words hold one), by the byte before each.
  void NoteBlanks(std::size_t bucket, const std::string& lines) {
    if (bucket >= blank_spans_.size() || lines.size() >= 0xFFFFFFF0u) return;
    BlankSpan& span = blank_spans_[bucket];
    span.from = static_cast<std::uint32_t>(blanks_.size());
    const char* const begin = lines.data();
    const char* const end = begin + lines.size();
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, ' ', static_cast<std::size_t>(end - p))));
         ++p) {
      // In the holder the byte before the lines' first is its "\n".
      const char before = p == begin ? '\n' : p[-1];
      blanks_.push_back(Blank{static_cast<unsigned char>(before), static_cast<std::uint32_t>(p - begin)});
    }
    span.to = static_cast<std::uint32_t>(blanks_.size());
    std::sort(blanks_.begin() + span.from, blanks_.end(),
              [](const Blank& x, const Blank& y) { return x.before < y.before || (x.before == y.before && x.at < y.at); });
    span.noted = true;
  }
  // Whether `holder`, made of the lines of `bucket` as they were read
  // ("\n" + lines + "\r"), holds `word` followed by a blank; false in
  // `answered` where the bucket's blanks were not noted. Only the blanks
  // after the word's last letter are compared.
  bool HoldsWordAndBlank(std::size_t bucket, std::string_view holder, std::string_view word, bool& answered) const {
    answered = false;
    if (bucket >= blank_spans_.size() || !blank_spans_[bucket].noted) return false;
    answered = true;
    const BlankSpan& span = blank_spans_[bucket];
    const std::size_t n = word.size();
    if (n == 0) return span.to > span.from;
    const unsigned char last = static_cast<unsigned char>(word.back());
    const auto first = blanks_.begin() + span.from;
    const auto stop = blanks_.begin() + span.to;
    auto i = std::lower_bound(first, stop, last, [](const Blank& b, unsigned char c) { return b.before < c; });
    for (; i != stop && i->before == last; ++i) {
      const std::size_t p = i->at + 1;  // in the holder, after its "\n"
      if (p >= n && p < holder.size() && holder.compare(p - n, n, word) == 0) return true;
    }
    return false;
  }
  // Notes the line that begins at `offset` of bucket `bucket`'s lines
  // (`lines`, at least as far as that line), whose first ";" stands at `semi` of
  // the line (npos: none), unless an earlier line of the bucket has the same
  // headword.
  void Note(std::uint32_t bucket, const std::string& lines, std::size_t offset, std::size_t semi) {
    if (semi == std::string_view::npos || semi >= kFree || offset + 2 + semi >= 0xFFFFFFF0u) return;
    const std::string_view headword(lines.data() + offset + 2, semi);
    const std::uint32_t hash = HashOf(bucket, headword);
    const std::uint32_t at = static_cast<std::uint32_t>(offset + 2);
    for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
      Slot& slot = slots_[i];
      if (slot.length == kFree) {
        slot = Slot{hash, at, static_cast<std::uint16_t>(bucket), static_cast<std::uint16_t>(semi)};
        break;
      }
      if (slot.hash == hash && slot.bucket == bucket && slot.length == semi &&
          std::memcmp(lines.data() + slot.at, headword.data(), semi) == 0) {
        return;  // the first line of the headword is the one found
      }
    }
    if (++used_ * 2 > slots_.size()) Grow();
  }
  // Marks the bucket's lines as read (their tag), once they are in place.
  void Loaded(std::size_t bucket, const Text& lines) {
    if (lines.tag() == 0) lines.set_tag(NewTextTag());
    load_tags_[bucket] = lines.tag();
  }
  bool Answers(std::size_t bucket, const Text& lines) const {
    return bucket < load_tags_.size() && load_tags_[bucket] != 0 && lines.tag() == load_tags_[bucket];
  }
  // InStr(holder, "\n" + form + ";"), where the holder is made of the lines
  // of `bucket` as they were read; -1 (not answered) for a form that holds
  // "\n" or ";".
  long long Find(std::uint32_t bucket, std::string_view holder, std::string_view form) const {
    const std::uint32_t hash = HashOf(bucket, form);
    for (std::size_t i = hash & Mask(); !slots_.empty(); i = (i + 1) & Mask()) {
      const Slot& slot = slots_[i];
      if (slot.length == kFree) break;
      if (slot.hash == hash && slot.bucket == bucket && slot.length == form.size() &&
          slot.at + 1 + form.size() < holder.size() &&
          std::memcmp(holder.data() + slot.at + 1, form.data(), form.size()) == 0) {
        return slot.at + 1;  // a headword holds neither "\n" nor ";"
      }
    }
    // No headword is the form; only a form with such a mark can be found
    // elsewhere.
    return core::HoldsEither(form, '\n', ';') ? -1 : 0;
  }

 private:
  // A free slot's length; a longer headword is not noted (no bucket holds one).
  static constexpr std::uint16_t kFree = 0xFFFF;
  static_assert(kMaxBuckets <= 0xFFFF);
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t at = 0;  // where the headword begins in the bucket's lines (from 0)
    std::uint16_t bucket = 0;
    std::uint16_t length = kFree;
  };
  std::size_t Mask() const { return slots_.size() - 1; }
  static std::uint32_t HashOf(std::uint32_t bucket, std::string_view key) {
    return static_cast<std::uint32_t>(lexicon::ShortKeyHash(key, bucket));
  }
  void Grow() {
    std::vector<Slot> old(2 * slots_.size(), Slot{});
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.length == kFree) continue;
      std::size_t i = slot.hash & Mask();
      while (slots_[i].length != kFree) i = (i + 1) & Mask();
      slots_[i] = slot;
    }
  }
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  std::vector<std::uint32_t> load_tags_;  // by bucket: the tag of its lines as read
  // By bucket: where its blanks stand in its lines, a stretch of blanks_.
  struct BlankSpan {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    bool noted = false;
  };
  std::vector<BlankSpan> blank_spans_;
  // A blank of a bucket's lines: where it stands and the byte before it.
  struct Blank {
    unsigned char before;
    std::uint32_t at;
  };
  std::vector<Blank> blanks_;
};

HeadwordTable g_finnish_headwords;
HeadwordTable g_english_headwords;

// What the last load found wrong with each dictionary.
lexicon::DictionaryCheck g_finnish_check;
lexicon::DictionaryCheck g_english_check;

// The headwords of the buckets that come into the holder: a word's look-up
// searches its bucket for several forms, and the same buckets come back word
// after word. Room for the index of every bucket of both dictionaries; a
// bucket's index is made the first time a word meets it, so that start-up
// does not pay for buckets no translation reaches.
KeyIndexes g_held_buckets('\n', ';', 2 * static_cast<std::size_t>(kMaxBuckets));

// The holder texts ("\n" + bucket + "\r") of the buckets that came into
// the holder before, each with its index made and tagged once: the searches
// of a bucket that comes back go straight to its index. A kept text serves
// only while its bucket holds the same lines: the lines are compared once and
// then tagged, and while they keep the tag they are not compared again.
//
// The held bucket's text is lent to the holder rather than copied, and given
// back when another bucket comes, unless the holder was changed meanwhile
// (its tag tells): then the kept text is made anew from the lines.
struct KeptHolder {
  Text text;
  std::uint32_t lines_tag = 0;  // the tag of the lines the text was made of
  // The text is made of the bucket's lines as they were read: its headwords
  // are found through the dictionary's HeadwordTable.
  bool as_read = false;
  bool finnish = false;
  std::uint32_t bucket = 0;
};
// By bucket number, made at the first bucket that comes into the holder.
std::vector<KeptHolder> g_finnish_holders;
std::vector<KeptHolder> g_english_holders;
KeptHolder* g_lent = nullptr;  // the kept holder whose text is in the holder
std::uint32_t g_lent_tag = 0;  // the tag the text had when it was lent

Text& HeldText() { return BucketHolder.items()[1]; }

// Gives the lent text back to its kept place, when the holder still holds it.
void TakeBackLentText() {
  if (!g_lent) return;
  if (BucketHolder.items().size() > 1 && g_lent_tag != 0 && HeldText().tag() == g_lent_tag) {
    g_lent->text = std::move(HeldText());
  }
  g_lent = nullptr;
}

KeptHolder& KeptHolderOf(bool finnish, long long bucket, const Text& lines) {
  std::vector<KeptHolder>& holders = finnish ? g_finnish_holders : g_english_holders;
  // Room for the dictionary's buckets, made when the first comes; a bucket
  // past them (a key index changed since the load) makes more. No kept
  // holder is lent meanwhile: HoldBucket took the lent text back.
  if (static_cast<std::size_t>(bucket) >= holders.size()) {
    const Text& keys = finnish ? FinnishKeyIndex : EnglishKeyIndex;
    holders.resize(std::max(static_cast<std::size_t>(bucket), keys.size() / 4) + 1);
  }
  KeptHolder& kept = holders[static_cast<std::size_t>(bucket)];
  if (kept.lines_tag != 0 && lines.tag() == kept.lines_tag && kept.text.tag() != 0) return kept;
  kept.finnish = finnish;
  kept.bucket = static_cast<std::uint32_t>(bucket);
  const std::string& have = kept.text.str();
  const std::string& want = lines.str();
  if (have.size() != want.size() + 2 || std::memcmp(have.data() + 1, want.data(), want.size()) != 0) {
    std::string holder;
    holder.reserve(want.size() + 2);
    holder += '\n';
    holder += want;
    holder += '\r';
    kept.text = Text(std::move(holder));
    kept.as_read = false;
  }
  // The lines as read: their headwords were noted at the load, and the text
  // needs only its tag. Other lines: indexed and tagged (at once when the
  // index is there already).
  const HeadwordTable& headwords = finnish ? g_finnish_headwords : g_english_headwords;
  if (kept.text.tag() == 0 && headwords.Answers(kept.bucket, lines)) {
    kept.text.set_tag(NewTextTag());
    kept.as_read = kept.text.tag() != 0;
  }
  if (kept.text.tag() == 0) g_held_buckets.Adopt(kept.text);
  if (lines.tag() == 0) lines.set_tag(NewTextTag());
  kept.lines_tag = lines.tag();
  return kept;
}

// New keys of Finnish.db between two yields to the event loop while loading.
constexpr int kKeysPerYield = 64;

void ResetLexiconState() {
  FinnishBuckets.Allocate(kMaxBuckets);
  EnglishBuckets.Allocate(kMaxBuckets);
  FinnishKeyIndex = "";
  EnglishKeyIndex = "";
  BucketHolder.Allocate(1);
  LastBucketKey = "";
  LastBucketSource = "";
  FinnishNounParadigms.Allocate(kNounParadigmRows);
  FinnishVerbParadigms.Allocate(2);
  ParadigmEndings = "";
  LongParadigmEndings = "";
  NounStemRules.Allocate(10);
  VerbStemRules.Allocate(10);
  g_finnish_keys = KeyIndexAccelerator();
  g_english_keys = KeyIndexAccelerator();
  g_finnish_headwords = HeadwordTable();
  g_english_headwords = HeadwordTable();
  g_held_buckets.Clear();
  std::vector<KeptHolder>().swap(g_finnish_holders);
  std::vector<KeptHolder>().swap(g_english_holders);
  g_lent = nullptr;
  g_lent_tag = 0;
}

const ResetHook reset_lexicon(ResetLexiconState, ResetKind::kLoadedData);

// Reads one dictionary file into its buckets and key index, and checks
// each line on the way against the size of its target-word file `wds`.
// `published_index` takes the key index built so far whenever the load
// yields.
void LoadDictionaryFile(const char* name, const char* wds, TextArray& buckets, std::string& index,
                        bool yield_per_key, Text& published_index, lexicon::DictionaryCheck& check,
                        HeadwordTable& headwords) {
  std::optional<std::string> content = files::ReadWholeFile(name);
  // A dictionary line takes some twenty characters.
  const std::size_t expected_lines = content ? content->size() / 20 : 0;
  headwords.Clear(expected_lines);
  check = lexicon::DictionaryCheck();
  check.loaded = true;
  // The lines of the buckets in file order (a bucket's lines follow one
  // another), each with the place of its first ";"; each bucket's first line.
  struct BucketLine {
    std::string_view line;
    std::size_t semi;
  };
  std::vector<BucketLine> lines;
  lines.reserve(expected_lines);
  std::vector<std::size_t> first_line;
  first_line.reserve(static_cast<std::size_t>(kMaxBuckets) + 2);
  first_line.push_back(0);  // no bucket 0
  if (content) {
    check.readable = true;
    check.empty = content->empty();
    check.cut_short = lexicon::CutShort(*content);
    const std::optional<files::FileEnd> target = files::ReadFileEnd(wds, 0);
    const std::size_t target_size = target ? static_cast<std::size_t>(target->size) : 0;
    std::size_t line_number = 0;
    const std::string_view all(*content);
    char last_key[3] = {0, 0, 0};
    char key[3];
    long long bucket = 0;
    int keys_since_yield = 0;
    std::size_t at = 0;
    while (at < all.size()) {
      const std::string_view line = lexicon::NextLine(all, at);
      const std::size_t semi = line.find(';');
      check.CheckLine(++line_number, line, semi, target_size);

      // The key of a line whose first three characters are neither ";" nor
      // a blank at either end (nearly every line) is those characters.
      if (line.size() >= 3 && line[0] != ' ' && line[2] != ' ' && (semi == std::string_view::npos || semi > 2)) {
        std::memcpy(key, line.data(), 3);
      } else if (!lexicon::LineKeyOf(line, key)) {
        continue;  // an empty or keyless line belongs to no bucket
      }
      if (bucket == 0 || std::memcmp(key, last_key, 3) != 0) {
        ++bucket;
        if (bucket <= kMaxBuckets) first_line.push_back(lines.size());
        std::memcpy(last_key, key, 3);
        index.append(key, 3);
        index += '*';
        if (yield_per_key && ++keys_since_yield >= kKeysPerYield) {
          keys_since_yield = 0;
          published_index = Text(index);
          Window().Yield();
        }
      }
      if (bucket <= kMaxBuckets) lines.push_back({line, semi});
    }
  }
  first_line.push_back(lines.size());

  // Each bucket's text: "\r\n" + line for each of its lines, one after
  // another; where the file separates them by CR LF and by nothing else, the
  // stretch of the file from its first line to its last.
  auto& items = buckets.items();
  for (std::size_t k = 1; k + 1 < first_line.size(); ++k) {
    const std::size_t first = first_line[k];
    const std::size_t end = first_line[k + 1];
    std::size_t size = 0;
    bool stretch = true;
    for (std::size_t i = first; i < end; ++i) {
      size += 2 + lines[i].line.size();
      if (i > first) {
        const std::string_view before = lines[i - 1].line;
        const char* gap = before.data() + before.size();
        stretch = stretch && lines[i].line.data() == gap + 2 && gap[0] == '\r' && gap[1] == '\n';
      }
    }
    std::string text;
    text.reserve(size);
    if (stretch) {
      text += "\r\n";
      text.append(lines[first].line.data(), size - 2);
    } else {
      for (std::size_t i = first; i < end; ++i) {
        text += "\r\n";
        text += lines[i].line;
      }
    }
    std::size_t offset = 0;
    for (std::size_t i = first; i < end; ++i) {
      headwords.Note(static_cast<std::uint32_t>(k), text, offset, lines[i].semi);
      offset += 2 + lines[i].line.size();
    }
    headwords.NoteBlanks(k, text);
    items[k] = Text(std::move(text));
    headwords.Loaded(k, items[k]);
  }
}

// Allocate(kMaxBuckets) without the 50,001 texts made anew where the array
// has its size already (the usual case: it was made at start-up): only a
// slot that holds something is emptied.
void EmptyBuckets(TextArray& buckets) {
  auto& items = buckets.items();
  if (items.size() != static_cast<std::size_t>(kMaxBuckets) + 1) {
    buckets.Allocate(kMaxBuckets);
    return;
  }
  for (Text& item : items) {
    if (item.size() != 0 || item.bad() || item.tag() != 0) item = Text();
  }
}

// The mode spelt otherwise than the program writes it.
[[gnu::noinline]] bool FinnishDictionaryOfOtherSpelling() {
  if (!ModeString.bad()) {
    const std::string& mode = ModeString.str();
    // ModeIs compares the mode's capitals: a mode of another length, or
    // whose eighth letter is no "s" or "S" (English source, "Kalvio_ES"),
    // is not the Finnish one.
    if (mode.size() != 9 || (mode[7] | 0x20) != 's') return false;
  }
  return ModeIs("KALVIO_SE");
}

// Asked at every bucket selection: the mode as the program writes it is
// compared here, without a letter folded; any other spelling goes through
// ModeIs.
inline bool FinnishDictionarySelected() {
  if (!ModeString.bad()) {
    const std::string& mode = ModeString.str();
    // The first eight bytes read as one number, the ninth alone.
    if (mode.size() == 9 && mode[8] == 'E') {
      std::uint64_t head;
      std::memcpy(&head, mode.data(), 8);
      std::uint64_t mixed, upper;
      std::memcpy(&mixed, "Kalvio_S", 8);
      std::memcpy(&upper, "KALVIO_S", 8);
      if (head == mixed || head == upper) return true;
    }
  }
  return FinnishDictionaryOfOtherSpelling();
}

// Whether a text holds these bytes (a key of at most three letters), made
// without a call.
inline bool SameKey(const Text& text, std::string_view key) {
  const std::string& t = text.str();
  if (t.size() != key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (t[i] != key[i]) return false;
  }
  return true;
}

// The bucket key of a word's first three characters, without a text made:
// «on» gives «on;», «a» «a;» (the blank after the ";" trimmed), « ab» «ab».
std::string_view BucketKeyOf(std::string_view first_three, char (&buffer)[4]) {
  std::size_t n = first_three.size();
  std::memcpy(buffer, first_three.data(), n);
  if (n == 2) buffer[n++] = ';';
  if (n == 1) {
    buffer[n++] = ';';
    buffer[n++] = ' ';
  }
  std::string_view key(buffer, n);
  const std::size_t b = key.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return key.substr(b, key.find_last_not_of(' ') - b + 1);
}

}  // namespace

namespace lexicon {

bool LineKeyOf(std::string_view line, char key[3]) {
  // The first three characters, cut after a ";" among them.
  std::string_view head = line.substr(0, 3);
  const std::size_t semi = head.find(';');
  if (semi != std::string_view::npos) head = head.substr(0, semi + 1);
  const std::size_t first = head.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  head = head.substr(first, head.find_last_not_of(' ') - first + 1);
  key[0] = key[1] = key[2] = ' ';
  std::memcpy(key, head.data(), head.size());
  return true;
}

std::string LineKey(const std::string& line) {
  char key[3];
  return LineKeyOf(line, key) ? std::string(key, 3) : std::string();
}

}  // namespace lexicon

void LoadDictionaries() {
  files::CloseAll();
  Window().Yield();

  FinnishKeyIndex = "*";
  EnglishKeyIndex = "*";
  EmptyBuckets(FinnishBuckets);
  EmptyBuckets(EnglishBuckets);

  // Finnish.db: the key index grows as the file is read, and the load yields
  // to the window now and then.
  std::string finnish_index = "*";
  LoadDictionaryFile("Finnish.db", "English.wds", FinnishBuckets, finnish_index, true, FinnishKeyIndex,
                     g_finnish_check, g_finnish_headwords);
  FinnishKeyIndex = Text(finnish_index);
  g_finnish_keys.Build(finnish_index);
  Window().Yield();

  // English.db: its key index is stored only once the whole file is read.
  std::string english_index = "*";
  Text unused;
  LoadDictionaryFile("English.db", "finnish.wds", EnglishBuckets, english_index, false, unused, g_english_check,
                     g_english_headwords);
  EnglishKeyIndex = Text(english_index);
  g_english_keys.Build(english_index);

  files::CloseAll();
  Window().Yield();
  Window().HideBanner();
}

const lexicon::DictionaryCheck& lexicon::LastDictionaryCheck(const std::string& name) {
  return name == "English.db" ? g_english_check : g_finnish_check;
}

namespace {

// FindHeadwordInHeldBucket for a readable form, answered without its text
// where the holder allows; `text` makes the form's text for the rest.
template <class MakeText>
Num FindReadableHeadword(std::string_view form, MakeText text) {
  if (BucketHolder.items().size() > 1 && !HeldText().bad()) {
    // The held text is a bucket's lines as read (its tag as lent): the
    // headwords noted at the load answer, for a form that holds neither
    // "\n" nor ";".
    if (g_lent && g_lent->as_read && g_lent_tag != 0 && HeldText().tag() == g_lent_tag) {
      const HeadwordTable& headwords = g_lent->finnish ? g_finnish_headwords : g_english_headwords;
      const long long at = headwords.Find(g_lent->bucket, HeldText().str(), form);
      if (at >= 0) return Num(at);
    }
    // A holder shorter than "\n" + form + ";" ("xxx": no bucket) holds none.
    if (HeldText().size() < form.size() + 2) return Num(0);
  }
  return g_held_buckets.Find(BucketHolder(1).get(), text());
}

}  // namespace

bool lexicon::HeldBucketHoldsWordAndBlank(std::string_view word, bool& answered) {
  answered = false;
  // The held text is a bucket's lines as read (its tag as lent): the blanks
  // noted at the load answer.
  if (BucketHolder.items().size() > 1 && !HeldText().bad() && g_lent && g_lent->as_read && g_lent_tag != 0 &&
      HeldText().tag() == g_lent_tag) {
    const HeadwordTable& headwords = g_lent->finnish ? g_finnish_headwords : g_english_headwords;
    return headwords.HoldsWordAndBlank(g_lent->bucket, HeldText().str(), word, answered);
  }
  return false;
}

Num FindHeadwordInHeldBucket(const Text& form) {
  if (form.bad()) return g_held_buckets.Find(BucketHolder(1).get(), form);
  return FindReadableHeadword(form.str(), [&form]() -> const Text& { return form; });
}

namespace {

// Puts the bucket `found` (the position of its key in the key index, 0 for
// none) into the holder.
void HoldBucket(bool finnish, const Num& found) {
  if (found > 0) {
    Num bucket;
    bucket = (found + 3) / 4;
    // A key past the last bucket has no lines: the holder keeps what it has.
    const SlotRef<Text> lines = finnish ? FinnishBuckets(bucket) : EnglishBuckets(bucket);
    if (lines.ok() && !lines.get().bad() && BucketHolder.items().size() > 1) {
      TakeBackLentText();
      KeptHolder& kept = KeptHolderOf(finnish, bucket.Int(), lines.get());
      if (kept.text.tag() != 0) {
        HeldText() = std::move(kept.text);
        g_lent = &kept;
        g_lent_tag = HeldText().tag();
      } else {
        BucketHolder(1) = kept.text;
      }
    } else {
      BucketHolder(1) = "\n" + lines + "\r";
    }
  } else {
    TakeBackLentText();
    BucketHolder(1) = "xxx";
  }
}

// The selection written with texts, for a word or a state value that is bad.
void SelectBucketOfBadValues(Text& word) {
  Text first_three;
  first_three = Left(word, 3);
  Text key;
  key = first_three;
  if (Len(first_three) == 2) key = key + ";";
  if (Len(first_three) == 1) key = key + "; ";
  key = Trim(key);

  if (WindowLookupMode > 0) LastBucketKey = "xxx";

  const bool finnish = FinnishDictionarySelected();
  const Text source = finnish ? "S" : "E";
  if ((first_three == LastBucketKey && source == LastBucketSource) || key == "") return;

  Num found;
  found = finnish ? g_finnish_keys.Find(FinnishKeyIndex, key) : g_english_keys.Find(EnglishKeyIndex, key);
  HoldBucket(finnish, found);
  Window().Yield();
  LastBucketKey = first_three;
  LastBucketSource = source;
}

bool SourceLetterIs(const Text& source, char letter) {
  return source.size() == 1 && source.str()[0] == letter;
}

// SelectDictionaryBucket for a readable word, given as bytes.
void SelectBucketOfReadable(std::string_view word) {
  Window().Yield();
  if (WindowLookupMode.bad() || LastBucketKey.bad() || LastBucketSource.bad()) {
    Text copy(word);
    SelectBucketOfBadValues(copy);
    return;
  }
  // The usual case, decided without a text made: the bucket in hand already
  // belongs to the word's first three characters, in this direction (the
  // forms of one word are looked up one after another).
  const std::string_view first_three = word.substr(0, 3);
  const bool window_search = WindowLookupMode.value() > 0;
  if (!window_search && SameKey(LastBucketKey, first_three) &&
      SourceLetterIs(LastBucketSource, FinnishDictionarySelected() ? 'S' : 'E')) {
    return;
  }
  char buffer[4];
  const std::string_view key = BucketKeyOf(first_three, buffer);

  if (window_search) LastBucketKey = "xxx";

  const bool finnish = FinnishDictionarySelected();
  const char source = finnish ? 'S' : 'E';
  // The bucket in hand already belongs to these three characters, in this
  // direction.
  if ((first_three == LastBucketKey.str() && SourceLetterIs(LastBucketSource, source)) || key.empty()) return;

  HoldBucket(finnish, finnish ? g_finnish_keys.Find(FinnishKeyIndex, key) : g_english_keys.Find(EnglishKeyIndex, key));
  Window().Yield();
  LastBucketKey = Text(first_three);
  // The source letter, unless it is the letter already.
  if (!SourceLetterIs(LastBucketSource, source) || LastBucketSource.tag() != 0) LastBucketSource = finnish ? "S" : "E";
}

}  // namespace

// "talossa" selects the bucket of «tal»; "on" the bucket of «on;»; "a" the
// bucket of «a; »; the phrase "on the" the first key that begins with «on».
void SelectDictionaryBucket(Text& word) {
  if (word.bad()) {
    Window().Yield();
    SelectBucketOfBadValues(word);
    return;
  }
  SelectBucketOfReadable(word.str());
}

bool lexicon::FormPresent(std::string_view form) {
  SelectBucketOfReadable(form);
  // No words of the user's (the usual case): the form is not among them.
  const SlotRef<Text> user_words = SentenceBuffer(2);
  if (!(user_words.ok() && !user_words.get().bad() && user_words.get().size() == 0)) {
    if (lexicon::UserLinePosition(SentenceBuffer(2), Text(form)) > 0) return true;
  }
  Text made;
  auto text = [&]() -> const Text& {
    made = Text(form);
    return made;
  };
  return (FindReadableHeadword(form, text) > 0).is_true();
}

bool lexicon::FormHasClass(std::string_view form, char word_class) {
  // (The scans below are plain loops: find_first_of with a set searched
  // the set once for every byte of the line.)
  if (form.empty() || std::any_of(form.begin(), form.end(), [](char c) { return c == '\n' || c == ';'; })) return false;
  SelectBucketOfReadable(form);
  Text made;
  auto text = [&]() -> const Text& {
    made = Text(form);
    return made;
  };
  const Num at = FindReadableHeadword(form, text);
  if (!(at > 0).is_true() || BucketHolder.items().size() < 2 || HeldText().bad()) return false;
  const std::string& held = HeldText().str();
  std::size_t from = static_cast<std::size_t>(at.Int() - 1);
  if (from >= held.size()) return false;
  if (held[from] == '\n') ++from;
  std::size_t end = from;
  while (end < held.size() && held[end] != '\r' && held[end] != '\n') ++end;
  const std::string_view line(held.data() + from, end - from);
  if (line.substr(0, form.size()) != form || line.size() <= form.size() || line[form.size()] != ';') return false;
  for (std::size_t k = 0; k + 1 < line.size(); ++k) {
    if (line[k] == ':' && line[k + 1] == word_class) return true;
  }
  return false;
}

}  // namespace parlento
