#include "core/text_index.h"

#include <cstring>
#include <functional>

namespace parlento {

std::uint32_t KeyIndex::HashOf(std::string_view key) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : key) h = (h ^ c) * 16777619u;
  return h;
}

bool KeyIndex::Answers(const std::string& key) const {
  // One pass over the key (a headword, a word of a list: a few letters).
  for (char c : key) {
    if (c == open_ || c == close_) return false;
  }
  return true;
}

void KeyIndex::Build(const std::string& text) {
  text_ = text;
  built_ = true;
  ++builds_;
  slots_.clear();
  found_.clear();
  const char* d = text_.data();
  const std::size_t n = text_.size();
  if (n >= 0xFFFFFFF0u) return;  // no positions to keep: the plain search answers
  // The keys in text order.
  const void* first = std::memchr(d, open_, n);
  std::size_t at = first ? static_cast<std::size_t>(static_cast<const char*>(first) - d) : n;
  while (at < n) {
    std::size_t end = at + 1;
    while (end < n && d[end] != open_ && d[end] != close_) ++end;
    if (end >= n) break;
    if (d[end] == close_) {
      const std::string_view key(d + at + 1, end - at - 1);
      found_.push_back({static_cast<std::uint32_t>(at + 1), static_cast<std::uint32_t>(key.size()), HashOf(key)});
    }
    if (d[end] == open_) {
      at = end;  // it opens the next key (also when it closed this one)
    } else {
      const void* next = std::memchr(d + end + 1, open_, n - end - 1);
      at = next ? static_cast<std::size_t>(static_cast<const char*>(next) - d) : n;
    }
  }
  // The table: at least twice as many slots as keys; the first position of
  // a key wins.
  std::size_t size = 8;
  while (size < 2 * found_.size()) size *= 2;
  slots_.assign(size, Slot{});
  const std::size_t mask = size - 1;
  for (const Slot& key : found_) {
    for (std::size_t i = key.hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.at == 0) {
        slot = key;
        break;
      }
      if (slot.hash == key.hash && slot.length == key.length &&
          std::memcmp(d + slot.at, d + key.at, key.length) == 0) {
        break;
      }
    }
  }
  found_.clear();
}

long long KeyIndex::Position(std::string_view key) const {
  if (slots_.empty()) return 0;
  const std::uint32_t hash = HashOf(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.at == 0) return 0;
    if (slot.hash == hash && slot.length == key.size() &&
        std::memcmp(text_.data() + slot.at, key.data(), key.size()) == 0) {
      return slot.at;
    }
  }
}

Num KeyIndex::Find(const Text& text, const Text& key) {
  if (text.bad() || key.bad() || !Answers(key.str()) || text.size() >= 0xFFFFFFF0u) {
    return InStr(text, Text(std::string(1, open_)) + key + Text(std::string(1, close_)));
  }
  if (!Holds(text.str())) Build(text.str());
  return Num(Position(key.str()));
}

namespace {

// Tells texts apart cheaply: the length and the first and last characters.
// Texts that share it are still told apart by their whole content.
std::uint64_t Fingerprint(const std::string& t) {
  const std::size_t part = t.size() < 64 ? t.size() : 64;
  const std::hash<std::string_view> hash;
  std::uint64_t h = hash(std::string_view(t.data(), part));
  h ^= (hash(std::string_view(t.data() + t.size() - part, part)) << 1);
  return h ^ (static_cast<std::uint64_t>(t.size()) * 0x9E3779B97F4A7C15ULL);
}

}  // namespace

Num KeyIndexes::Find(const Text& text, const Text& key) {
  if (text.bad() || key.bad() || text.size() >= 0xFFFFFFF0u) {
    return InStr(text, Text(std::string(1, open_)) + key + Text(std::string(1, close_)));
  }
  if (text.tag() != 0) {
    auto tagged = tagged_.find(text.tag());
    if (tagged != tagged_.end() && tagged->second.index->builds() == tagged->second.builds &&
        tagged->second.index->Answers(key.str())) {
      return Num(tagged->second.index->Position(key.str()));
    }
  }
  KeyIndex* found = IndexOf(text, false);
  if (!found || !found->Answers(key.str())) {
    return InStr(text, Text(std::string(1, open_)) + key + Text(std::string(1, close_)));
  }
  return Num(found->Position(key.str()));
}

void KeyIndexes::Adopt(const Text& text) {
  if (text.bad() || text.size() >= 0xFFFFFFF0u) return;
  IndexOf(text, true);
}

KeyIndex* KeyIndexes::IndexOf(const Text& text, bool now) {
  const std::uint64_t print = Fingerprint(text.str());
  auto it = indexes_.find(print);
  if (it == indexes_.end()) {
    if (seen_.size() >= 4 * kMaxTexts) seen_.clear();
    if (++seen_[print] < 2 && !now) return nullptr;
    if (indexes_.size() >= kMaxTexts) {
      indexes_.clear();
      tagged_.clear();
    }
    it = indexes_.emplace(print, std::make_unique<KeyIndex>(open_, close_)).first;
  }
  KeyIndex& index = *it->second;
  if (!index.Holds(text.str())) index.Build(text.str());
  // The text holds the index's content now: tag it.
  if (text.tag() == 0) text.set_tag(NewTextTag());
  if (text.tag() != 0) {
    if (tagged_.size() >= 16 * kMaxTexts) tagged_.clear();
    tagged_[text.tag()] = Tagged{&index, index.builds()};
  }
  return &index;
}

std::uint32_t NewTextTag() {
  static std::uint32_t last_tag = 0;
  return last_tag < UINT32_MAX ? ++last_tag : 0;
}

void KeyIndexes::Clear() {
  indexes_.clear();
  seen_.clear();
  tagged_.clear();
}

namespace core {

namespace {

// " word " stands in the list: with blanks opening and closing the keys,
// the words of the list are its keys and a double blank holds the empty
// word; a word with a blank gets the plain search.
KeyIndexes& LongLists() {
  static KeyIndexes lists(' ', ' ');
  return lists;
}

}  // namespace

Tri InLongList(const Text& word, const Text& list) { return LongLists().Find(list, word) > 0; }

void AdoptLongList(const Text& list) { LongLists().Adopt(list); }

}  // namespace core
}  // namespace parlento
