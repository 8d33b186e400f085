#include <QApplication>
#include <gtest/gtest.h>

#include "app/main_window.h"

namespace {

int argc = 1;
char arg0[] = "test_app";
char* argv[] = {arg0, nullptr};

TEST(MainWindow, OpensWithTitleAndClosesCleanly) {
  QApplication app(argc, argv);
  parlento::gui::MainWindow window;
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Parlento"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.close());
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
