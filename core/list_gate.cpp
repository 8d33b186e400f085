#include "core/list_gate.h"

#include <memory>
#include <unordered_map>

#include "core/word_bytes.h"

namespace parlento::core {
namespace {

// The gate that holds each tagged list (the first that took it and still
// holds it): another gate taking the same list copies its words from it.
// Made once and never destroyed, so that a gate destroyed at exit can
// still leave it.
std::unordered_map<std::uint32_t, ListGate*>& Holders() {
  static auto* holders = new std::unordered_map<std::uint32_t, ListGate*>();
  return *holders;
}

}  // namespace

ListGate::~ListGate() { SetTag(0); }

void ListGate::SetTag(std::uint32_t tag) {
  if (tag == tag_) return;
  auto& holders = Holders();
  if (tag_ != 0) {
    const auto it = holders.find(tag_);
    if (it != holders.end() && it->second == this) holders.erase(it);
  }
  tag_ = tag;
  if (tag != 0) holders.try_emplace(tag, this);
}

ListGate* ListGate::HolderOf(std::uint32_t tag) {
  if (tag == 0) return nullptr;
  const auto& holders = Holders();
  const auto it = holders.find(tag);
  return it == holders.end() ? nullptr : it->second;
}

bool ListGate::MayHoldTaking(const std::string& w, const Text& list) {
  if (HoldsByte(w, ' ')) return true;
  Take(list);
  return HoldsWord(w);
}

bool ListGate::MayHoldParts(const Text& word, const Text& list) {
  if (word.bad() || list.bad()) return true;
  const std::string_view w(word.str());
  if (w.empty()) return true;
  Take(list);
  if (!HoldsByte(w, ' ')) return HoldsWord(w);
  for (std::size_t at = 0;;) {
    const std::size_t end = w.find(' ', at);
    const std::string_view part = w.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (part.empty()) return true;
    if (!HoldsWord(part)) return false;
    if (end == std::string_view::npos) return true;
    at = end + 1;
  }
}

Tri ListGate::HoldsTaking(const Text& word, const Text& list) {
  const std::string_view w(word.str());
  if (w.empty()) return InList(word, list);
  Take(list);
  if (open_) return InList(word, list);
  if (!HoldsByte(w, ' ')) {
    if (!HoldsWord(w)) return Tri(false);
    if (exact_) return Tri(true);
    return InList(word, list);
  }
  // Every part between the word's blanks stands between two blanks of the
  // list, where the whole word stands framed in it; an empty part (a blank
  // first or last, a double blank) is left to the search.
  for (std::size_t at = 0;;) {
    const std::size_t end = w.find(' ', at);
    const std::string_view part = w.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (part.empty()) break;
    if (!HoldsWord(part)) return Tri(false);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return InList(word, list);
}

bool ListGate::MayHoldWord(const char* list) {
  const std::string* t = CurrentTarget();
  if (!t || t->empty() || HoldsByte(*t, ' ')) return true;
  if (list != literal_) {
    Build(Text(list));
    literal_ = list;
    SetTag(0);
  }
  return HoldsWord(*t);
}

void ListGate::Take(const Text& list) {
  if (list.tag() != 0 && list.tag() == tag_) return;
  if (literal_ || list.str() != text_) {
    // A gate holding this list (its tag: the same bytes) has its words.
    const ListGate* holder = HolderOf(list.tag());
    if (holder && holder != this) {
      CopyWords(*holder);
    } else {
      Build(list);
    }
  }
  literal_ = nullptr;
  // An untagged list (one never searched twice, as a list whose rules stand
  // behind this gate) is tagged here, so that the next word knows it
  // without comparing its bytes again.
  if (list.tag() == 0) list.set_tag(NewTextTag());
  SetTag(list.tag());
}

void ListGate::CopyWords(const ListGate& other) {
  text_ = other.text_;
  shapes_ = other.shapes_;
  open_ = other.open_;
  exact_ = other.exact_;
  words_ = other.words_;
  indexed_ = other.indexed_;
}

bool ListGate::HoldsWord(std::string_view w) {
  if (!shapes_.MayBeAsTyped(w)) return false;
  if (open_) return true;
  if (!indexed_) Index();
  return words_->Position(w) > 0;
}

void ListGate::Index() {
  // The gate holding the same list (tag_ is 0 for a literal) shares its
  // index, or takes this one.
  ListGate* holder = literal_ ? nullptr : HolderOf(tag_);
  if (holder == this) holder = nullptr;
  if (holder && holder->indexed_) {
    words_ = holder->words_;
    indexed_ = true;
    return;
  }
  std::string framed;
  framed.reserve(text_.size() + 2);
  framed += ' ';
  framed += text_;
  framed += ' ';
  auto words = std::make_shared<KeyIndex>(' ', ' ');
  words->Build(framed);
  words_ = std::move(words);
  indexed_ = true;
  if (holder) {
    holder->words_ = words_;
    holder->indexed_ = true;
  }
}

void ListGate::Build(const Text& list) {
  text_ = list.str();
  shapes_.Clear();
  indexed_ = false;
  open_ = text_.size() + 2 >= 0xFFFFFFF0u;  // too long for the index: every word may be in it
  // With a blank first and last the framing blanks stand beside blanks, so
  // a word without a blank stands framed in the list where it stands
  // framed in the index's text.
  exact_ = text_.size() >= 2 && text_.front() == ' ' && text_.back() == ' ';
  std::size_t at = 0;
  while (at < text_.size()) {
    const std::size_t end = text_.find(' ', at);
    const std::size_t stop = end == std::string::npos ? text_.size() : end;
    if (stop > at) shapes_.Add(std::string_view(text_).substr(at, stop - at));
    at = stop + 1;
  }
}

}  // namespace parlento::core
