// Output placement: every translated sentence takes the place of its source
// sentence in the text with its layout, so that line breaks and paragraphs
// stay, and the result goes into the empty text box.
//
// The split recorded where each sentence stands in the layout copy, so the
// text is walked once from start to end: the layout between two sentences
// is copied as it is, and within each sentence's stretch the source
// sentence is replaced by its translation.
#include <string>

#include "core/window.h"
#include "engine/driver.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

constexpr const char* kSoftHyphen = "\255";
constexpr const char* kEnDash = "\226";

// The layout's own clean-up, on each stretch of it: double blanks and soft
// hyphens.
std::string CleanLayout(const std::string& stretch) {
  Text text(stretch);
  text = Replace(text, "  ", " ");
  text = Replace(text, kSoftHyphen, "-");
  text = Replace(text, "\na@@", "\n@@");
  text = Replace(text, kSoftHyphen, "-");
  text = Replace(text, "  ", " ");
  return text.str();
}

// The trimmed part of a stretch: [first, last) without blanks at its ends.
void TrimmedPart(const std::string& s, std::size_t& first, std::size_t& last) {
  first = 0;
  last = s.size();
  while (first < last && s[first] == ' ') ++first;
  while (last > first && s[last - 1] == ' ') --last;
}

// Puts `target` in place of `source` in one sentence's stretch of the
// layout. When the preparation rewrote the sentence so that it no longer
// stands there as it was, the translation takes the place of the whole
// stretch, blanks at its ends kept.
std::string PlaceInStretch(const std::string& stretch, const std::string& source, const std::string& target) {
  const std::size_t at = stretch.find(source);
  if (at != std::string::npos) return stretch.substr(0, at) + target + stretch.substr(at + source.size());
  std::size_t first = 0, last = 0;
  TrimmedPart(stretch, first, last);
  return stretch.substr(0, first) + target + stretch.substr(last);
}

// Without recorded places (a layout copy given by hand): the first
// occurrence of `source` from `from` on that is followed by a line break,
// else by a blank, else any, is replaced by `target`. Returns where the
// search goes on, or `from` when the source is not there.
std::size_t PlaceBySearch(std::string& text, std::size_t from, const std::string& source, const std::string& target) {
  std::size_t first = std::string::npos, first_blank = std::string::npos, first_cr = std::string::npos;
  for (std::size_t at = text.find(source, from); at != std::string::npos; at = text.find(source, at + 1)) {
    if (first == std::string::npos) first = at;
    std::size_t next = at + source.size();
    if (next < text.size()) {
      if (text[next] == ' ' && first_blank == std::string::npos) first_blank = at;
      if (text[next] == '\r' && first_cr == std::string::npos) first_cr = at;
    }
    if (first_cr != std::string::npos) break;
  }
  std::size_t at = first_cr != std::string::npos ? first_cr : first_blank != std::string::npos ? first_blank : first;
  if (at == std::string::npos) return from;
  text.replace(at, source.size(), target);
  return at + target.size();
}

}  // namespace

void WriteTranslation() {
  WindowPort& window = Window();
  NumeralSourceIndex = 0;
  if (window.BoxText(0).empty()) {
    TargetBox = 0;
    SourceBox = 1;
  }
  if (window.BoxText(1).empty()) {
    TargetBox = 1;
    SourceBox = 0;
  }
  // Both keep the length of the layout copy, so the recorded places stay.
  SentenceBuffer(4) = Replace(SentenceBuffer(4), kEnDash, "-");
  SentenceBuffer(4) = Replace(SentenceBuffer(4), kSoftHyphen, "-");
  const bool recorded = SplitLayoutIsCurrent();
  const std::string layout = SentenceBuffer(4).get().str();

  std::string placed;
  std::size_t cursor = 0;
  if (!recorded) placed = CleanLayout(layout);
  for (long long i = 0; i <= SentenceCount.Int(); ++i) {
    SlotRef<Text> source = SourceSentences(i);
    SlotRef<Text> target = TargetSentences(i);
    // A one-word translation loses its full stop ("3.14159." keeps the
    // stop inside the number).
    if (!Contains(target, " ") && EndsWith(target, ".")) {
      if (KeepsInnerStops(target.get())) {
        target = Left(target, Len(target) - 1);
      } else {
        target = Replace(target, ".", "");
      }
    }
    source = Replace(source, "  ", " ");
    source = Replace(source, kSoftHyphen, "-");
    // An empty source sentence (the piece after the last sentence mark) has
    // no place in the text.
    if (source == "") continue;
    if (source.get().bad() || target.get().bad()) continue;
    if (!recorded) {
      cursor = PlaceBySearch(placed, cursor, source.get().str(), target.get().str());
      continue;
    }
    const SentenceSpan& span = SplitLayout().spans[static_cast<std::size_t>(i)];
    if (!span.placed || span.begin < cursor) continue;
    placed += CleanLayout(layout.substr(cursor, span.begin - cursor));
    placed += PlaceInStretch(CleanLayout(layout.substr(span.begin, span.end - span.begin)), source.get().str(),
                             target.get().str());
    cursor = span.end;
  }
  if (recorded) placed += CleanLayout(layout.substr(cursor));

  Text text(placed);
  text = Replace(text, "@@", "");
  text = Replace(text, "..", ".");
  text = Replace(text, "..", ".");
  text = Replace(text, ".:", ":");
  // "From the new" inside a sentence is a leftover of an article.
  Num p;
  p = InStr(text, "From the new");
  if (p > 1 && InStr("abcdefghijklmnopqrstuvwxyz", LCase(Mid(text, p - 1, 1))) > 0) {
    text = Replace(text, "From the new", "a");
  }
  window.SetBoxText(static_cast<int>(TargetBox.Int()), ReleaseEngineMarks(text.str()));
  window.Yield();
  window.MoveCaret(0, 0);
  window.MoveCaret(1, 0);
}

}  // namespace parlento
