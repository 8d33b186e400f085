// Output placement: every translated sentence takes the place of its source
// sentence in the text with its layout, so that line breaks and paragraphs
// stay, and the result goes into the empty text box.
#include <string>

#include "core/window.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

// While sentences are placed, the blanks of a placed translation are held
// as this character, so that no later source sentence is found inside it.
constexpr const char* kBlankGuard = "\377";
constexpr const char* kSoftHyphen = "\255";
constexpr const char* kEnDash = "\226";

// Puts `target` in place of the first `source` in `text` that is followed by
// the separator: a line break (CR) when some occurrence of `source` in the
// text is followed by one, else a blank when some occurrence is, else
// nothing. The separator stays after the target. One scan of the text.
void PlaceSentence(std::string& text, const std::string& source, const std::string& target) {
  std::size_t first = std::string::npos, first_blank = std::string::npos, first_cr = std::string::npos;
  for (std::size_t at = text.find(source); at != std::string::npos; at = text.find(source, at + 1)) {
    if (first == std::string::npos) first = at;
    std::size_t next = at + source.size();
    if (next < text.size()) {
      if (text[next] == ' ' && first_blank == std::string::npos) first_blank = at;
      if (text[next] == '\r' && first_cr == std::string::npos) first_cr = at;
    }
  }
  std::size_t at = first_cr != std::string::npos ? first_cr : first_blank != std::string::npos ? first_blank : first;
  if (at != std::string::npos) text.replace(at, source.size(), target);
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
  SentenceBuffer(4) = Replace(SentenceBuffer(4), kEnDash, "-");
  SentenceBuffer(4) = Replace(SentenceBuffer(4), kSoftHyphen, "-");
  Text text;
  text = SentenceBuffer(4);
  text = Replace(text, "  ", " ");
  text = Replace(text, kSoftHyphen, "-");
  text = Replace(text, "\na@@", "\n@@");
  text = Replace(text, kSoftHyphen, "-");
  text = Replace(text, "  ", " ");
  std::string placed = text.str();
  for (long long i = 0; i <= SentenceCount.Int(); ++i) {
    SlotRef<Text> source = SourceSentences(i);
    SlotRef<Text> target = TargetSentences(i);
    // A one-word translation loses its full stop.
    if (!Contains(target, " ") && EndsWith(target, ".")) target = Replace(target, ".", "");
    source = Replace(source, "  ", " ");
    target = Replace(target, " ", kBlankGuard);
    source = Replace(source, kSoftHyphen, "-");
    // An empty source sentence (the piece after the last sentence mark) has
    // no place in the text: placing it would put its translation at the
    // first blank or line break.
    if (source == "") continue;
    if (source.get().bad() || target.get().bad()) continue;
    PlaceSentence(placed, source.get().str(), target.get().str());
  }
  text = Text(placed);
  text = Replace(text, kBlankGuard, " ");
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
  window.SetBoxText(static_cast<int>(TargetBox.Int()), text.str());
  window.Yield();
  window.MoveCaret(0, 0);
  window.MoveCaret(1, 0);
}

}  // namespace parlento
