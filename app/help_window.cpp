/*
 * Shows the program's help text, read-only, under a banner. The constructor builds the layout and
 * leaves the text box empty; Activate fills it, so the window has to be activated before there is
 * anything to read.
 */
#include "app/help_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include "app/interface_text.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/qt_window_port.h"
#include "engine/interface_texts.h"

namespace parlento::gui {

HelpWindow::HelpWindow(MainWindow& main)
    : SecondaryWindow(nullptr), main_(main) {
  SetUpFrame(QStringLiteral("Form3"), WindowTitle(WindowName::kHelp, false), Px(9840), Px(8175), Qt::white);

  auto* banner = new QLabel(this);
  banner->setObjectName(QStringLiteral("Image8"));
  banner->setGeometry(0, 0, Px(9840), Px(1860));
  banner->setScaledContents(true);
  banner->setPixmap(BannerPicture(Px(9840), Px(1860)));
  // Created after the banner, so the name is drawn on top of it.
  auto* name = new QLabel(QStringLiteral("Parlento"), this);
  QFont title(QStringLiteral("Times New Roman"));
  title.setPointSize(18);
  name->setFont(title);
  name->setGeometry(0, Px(300), Px(9840), Px(600));
  name->setAlignment(Qt::AlignCenter);

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  // The left margin is 360 and the width 9360, which leaves 120 free at the right edge.
  text_->setGeometry(Px(360), Px(2040), Px(9840 - 480), Px(5535));
  text_->setFrameStyle(QFrame::NoFrame);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(9.75);
  text_->setFont(arial);
  text_->setReadOnly(true);
  UseNamedContextMenu(text_);

  // Centred on the screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The available area leaves out task bars and the like. move() sets the top left corner, hence
    // half the window's size is taken off the centre; the size must already be set by SetUpFrame.
    QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

// Escape arrives here when the child with the focus leaves it unhandled, as a read-only text box
// does.
void HelpWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  SecondaryWindow::keyPressEvent(e);
}

void HelpWindow::Activate() {
  // The whole text is set anew each time, so a change of the interface language shows at the next
  // activation.
  text_->setPlainText(ToQt(main_.EnglishInterface() ? EnglishHelpText.str() : FinnishHelpText.str()));
}

}  // namespace parlento::gui
