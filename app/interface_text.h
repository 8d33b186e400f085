#pragma once
// The captions and messages of the windows, from the message table of the
// interface language. Where the table has no text for a slot (Kalvio.mph is
// missing or cut short) a short text of the program's own stands in, so that
// no menu is blank and no question is asked without words.
#include <QMenu>
#include <QString>
#include <QWidget>
#include <memory>

namespace parlento::gui {

// Which language the message table was last loaded in (the main window
// tells, whenever it loads the table).
void NoteInterfaceLanguage(bool english);

// The text of slot k, or its stand-in.
QString InterfaceText(int slot);
// The same in capitals.
QString UpperInterfaceText(int slot);

// The language the interface was last set to.
bool InterfaceIsEnglish();

// Texts of the program's own in the interface language: every text a user
// sees is in that language, the window titles and the buttons of the
// questions included.
enum class WindowName { kMain, kDictionary, kHelp, kMyWords, kFind };
QString WindowTitle(WindowName window, bool english);
QString NotFoundText(bool english);
QString VersionText(bool english);
QString YesText(bool english);
QString NoText(bool english);
// The items of a text box's own context menu (undo, cut, paste ...), named
// in the interface language.
void NameContextMenuItems(QMenu* menu, bool english);

// Gives a text box (QPlainTextEdit, QLineEdit) its own context menu with
// the items named in the interface language of the moment.
template <class Edit>
void UseNamedContextMenu(Edit* edit) {
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit](const QPoint& at) {
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    NameContextMenuItems(menu.get(), InterfaceIsEnglish());
    menu->exec(edit->mapToGlobal(at));
  });
}

}  // namespace parlento::gui
