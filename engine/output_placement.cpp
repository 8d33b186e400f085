// Output placement: every translated sentence takes the place of its source
// sentence in the text with its layout, so that line breaks and paragraphs
// stay, and the result goes into the empty text box.
#include "core/text_driver.h"
#include "core/window.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

// While sentences are placed, the blanks of a placed translation are held
// as this character, so that no later source sentence is found inside it.
constexpr const char* kBlankGuard = "\377";
constexpr const char* kSoftHyphen = "\255";
constexpr const char* kEnDash = "\226";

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
    Text separator;
    separator = "";
    if (Contains(text, source + " ")) separator = " ";
    if (Contains(text, source + "\r")) separator = "\r";
    text = ReplaceFirst(text, source + separator, target + separator);
  }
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
