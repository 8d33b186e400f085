#pragma once
// The captions and messages of the windows, from the message table of the
// interface language. Where the table has no text for a slot (Kalvio.mph is
// missing or cut short) a short text of the program's own stands in, so that
// no menu is blank and no question is asked without words.
#include <QString>

namespace parlento::gui {

// Which language the message table was last loaded in (the main window
// tells, whenever it loads the table).
void NoteInterfaceLanguage(bool english);

// The text of slot k, or its stand-in.
QString InterfaceText(int slot);
// The same in capitals.
QString UpperInterfaceText(int slot);

}  // namespace parlento::gui
