#pragma once
// Message boxes go through a prompter, so that the tests can answer them.
#include <QString>

class QWidget;

namespace parlento::gui {

class Prompter {
 public:
  virtual ~Prompter() = default;
  // An information message with an OK button.
  virtual void Inform(QWidget* parent, const QString& text) = 0;
  // A question with Yes and No; true for Yes. A box that cannot be shown
  // counts as No.
  virtual bool Ask(QWidget* parent, const QString& text) = 0;
};

// The prompter in use: message boxes titled "Parlento" unless one is set.
Prompter& Prompts();
// nullptr: back to the message boxes. The caller keeps ownership.
void SetPrompter(Prompter* prompter);

}  // namespace parlento::gui
