#include "app/prompter.h"

#include <QMessageBox>

namespace parlento::gui {
namespace {

class MessageBoxes : public Prompter {
 public:
  void Inform(QWidget* parent, const QString& text) override {
    QMessageBox::information(parent, QStringLiteral("Parlento"), text, QMessageBox::Ok);
  }
  bool Ask(QWidget* parent, const QString& text) override {
    return QMessageBox::question(parent, QStringLiteral("Parlento"), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
  }
};

Prompter* g_prompter = nullptr;

}  // namespace

Prompter& Prompts() {
  static MessageBoxes boxes;
  return g_prompter ? *g_prompter : boxes;
}

void SetPrompter(Prompter* prompter) { g_prompter = prompter; }

}  // namespace parlento::gui
