/*
 * Gives the program one replaceable place for its messages and questions: Prompts() returns the
 * prompter last set, or the built-in Qt message boxes when none is.
 */
#include "app/prompter.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "app/interface_text.h"

namespace parlento::gui {
namespace {

class MessageBoxes : public Prompter {
 public:
  void Inform(QWidget* parent, const QString& text) override {
    QMessageBox::information(parent, QStringLiteral("Parlento"), text, QMessageBox::Ok);
  }
  // Yes and No in the interface language.
  bool Ask(QWidget* parent, const QString& text) override {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Parlento"), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Pressing Enter straight away answers No.
    box.setDefaultButton(QMessageBox::No);
    // Read at every question, so a language switch shows in the next box.
    const bool english = InterfaceIsEnglish();
    box.button(QMessageBox::Yes)->setText(YesText(english));
    box.button(QMessageBox::No)->setText(NoText(english));
    return box.exec() == QMessageBox::Yes;
  }
};

Prompter* g_prompter = nullptr;

}  // namespace

Prompter& Prompts() {
  static MessageBoxes boxes;
  return g_prompter ? *g_prompter : boxes;
}

// Only the pointer is kept: the prompter must outlive its use here.
void SetPrompter(Prompter* prompter) { g_prompter = prompter; }

}  // namespace parlento::gui
