#pragma once
// What the engine needs of the window while it translates. The desktop
// program implements it with its widgets; the runner and the tests use
// HeadlessWindow. Text crosses this interface as Windows-1252 bytes.
#include <string>
#include <vector>

namespace parlento {

class WindowPort {
 public:
  virtual ~WindowPort() = default;
  // Lets the window handle pending events (repaint, keys, Esc) during a run.
  virtual void Yield() {}
  // Focuses text box `box` (0 or 1) and puts its caret at the 1-based
  // character position, selecting nothing. Failures are ignored.
  virtual void MoveCaret(int box, long position) {}
  // The list of unrecognised words in the main window.
  virtual void ClearUnknownWords() {}
  virtual void AddUnknownWord(const std::string& word) {}
  virtual std::vector<std::string> UnknownWords() const { return {}; }
  // Selects the first entry of that list (at the end of a translation).
  virtual void SelectFirstUnknownWord() {}
  // Empties the user-databases window's own word list (at the start of a run).
  virtual void ClearUserDatabaseWords() {}
  // The loading banner shown while the dictionaries load.
  virtual void ShowBanner(const std::string& text) {}
  virtual void HideBanner() {}
  // Whether the dictionary window is shown (the look-up's sense choice
  // depends on it).
  virtual bool DictionaryWindowVisible() const { return false; }
  // The text of main-window text box `box` (0 or 1).
  virtual std::string BoxText(int box) const { return {}; }
  virtual void SetBoxText(int box, const std::string& text) {}
};

// A window with no screen: records what the engine shows.
class HeadlessWindow : public WindowPort {
 public:
  void MoveCaret(int box, long position) override;
  void ClearUnknownWords() override { unknown_.clear(); }
  void AddUnknownWord(const std::string& word) override { unknown_.push_back(word); }
  std::vector<std::string> UnknownWords() const override { return unknown_; }
  void ShowBanner(const std::string& text) override { banner_ = text; }
  void HideBanner() override { banner_.clear(); }
  bool DictionaryWindowVisible() const override { return dictionary_visible_; }
  std::string BoxText(int box) const override;
  void SetBoxText(int box, const std::string& text) override;

  void set_dictionary_visible(bool v) { dictionary_visible_ = v; }
  const std::string& banner() const { return banner_; }
  int caret_box() const { return caret_box_; }
  long caret_position() const { return caret_position_; }

 private:
  std::vector<std::string> unknown_;
  std::string banner_;
  std::string boxes_[2];
  bool dictionary_visible_ = false;
  int caret_box_ = -1;
  long caret_position_ = 0;
};

namespace window_detail {
// The window set, or the headless one (null until the first is asked for).
extern WindowPort* g_current;
WindowPort& Current();
}  // namespace window_detail

// The window the engine talks to; a HeadlessWindow until one is set.
// (Inline: the rules ask for it tens of thousands of times a text.)
inline WindowPort& Window() {
  WindowPort* const w = window_detail::g_current;
  return w ? *w : window_detail::Current();
}
// Sets the window (nullptr: back to the built-in headless one). The caller
// keeps ownership.
void SetWindow(WindowPort* window);

}  // namespace parlento
