#include "core/window.h"

namespace parlento {
namespace {

HeadlessWindow& Headless() {
  static HeadlessWindow w;
  return w;
}

WindowPort* g_window = nullptr;

}  // namespace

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

WindowPort& Window() { return g_window ? *g_window : Headless(); }

void SetWindow(WindowPort* window) { g_window = window; }

}  // namespace parlento
