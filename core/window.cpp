/*
 * Holds the one window pointer the engine goes through, with a shared headless window standing in
 * until another is set.
 */
#include "core/window.h"

namespace parlento {
namespace {

HeadlessWindow& Headless() {
  static HeadlessWindow w;
  return w;
}

}  // namespace

namespace window_detail {
WindowPort* g_current = nullptr;
WindowPort& Current() {
  if (!g_current) g_current = &Headless();
  return *g_current;
}
}  // namespace window_detail

void HeadlessWindow::MoveCaret(int box, long position) {
  caret_box_ = box;
  caret_position_ = position;
}

std::string HeadlessWindow::BoxText(int box) const {
  return (box == 0 || box == 1) ? boxes_[box] : std::string();
}

void HeadlessWindow::SetBoxText(int box, const std::string& text) {
  if (box == 0 || box == 1) boxes_[box] = text;
}

// Going back to the headless window brings back what it recorded earlier, since it is one static
// object.
void SetWindow(WindowPort* window) { window_detail::g_current = window ? window : &Headless(); }

}  // namespace parlento
