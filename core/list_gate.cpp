#include "core/list_gate.h"

#include "core/word_bytes.h"

namespace parlento::core {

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
    tag_ = 0;
  }
  return HoldsWord(*t);
}

void ListGate::Take(const Text& list) {
  if (list.tag() != 0 && list.tag() == tag_) return;
  if (literal_ || list.str() != text_) Build(list);
  literal_ = nullptr;
  // An untagged list (one never searched twice, as a list whose rules stand
  // behind this gate) is tagged here, so that the next word knows it
  // without comparing its bytes again.
  if (list.tag() == 0) list.set_tag(NewTextTag());
  tag_ = list.tag();
}

bool ListGate::HoldsWord(std::string_view w) {
  if (!shapes_.MayBeAsTyped(w)) return false;
  if (open_) return true;
  if (!indexed_) Index();
  return words_.Position(w) > 0;
}

void ListGate::Index() {
  std::string framed;
  framed.reserve(text_.size() + 2);
  framed += ' ';
  framed += text_;
  framed += ' ';
  words_.Build(framed);
  indexed_ = true;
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
