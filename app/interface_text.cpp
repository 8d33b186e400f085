/*
 * Supplies the words of the user interface in English or Finnish. Numbered texts come from the
 * engine's message table, and the built-in list steps in where a slot is bad or empty. That list
 * follows the language last given to NoteInterfaceLanguage, so the note has to be kept in step
 * with the table. Titles, answers and context menu items take the language as an argument instead.
 */
#include "app/interface_text.h"

#include <QAction>
#include <QMenu>

#include "app/qt_window_port.h"
#include "core/state.h"

namespace parlento::gui {
namespace {

// Finnish until NoteInterfaceLanguage says otherwise.
bool g_english = false;

struct StandIn {
  // The same number that indexes MessageTable.
  int slot;
  const char* english;
  const char* finnish;  // UTF-8
};

// Finnish letters are written as UTF-8 bytes. A hex escape swallows every hex digit after it, so a
// text where a digit or one of the letters a to f follows such a byte must be split into two
// literals.
const StandIn kStandIns[] = {
    {1, "File", "Tiedosto"},
    {2, "Edit", "Muokkaa"},
    {12, "Exit", "Lopeta"},
    {17, "Cut", "Leikkaa"},
    {18, "Copy", "Kopioi"},
    {19, "Paste", "Liit\xC3\xA4"},
    {21, "Select all", "Valitse kaikki"},
    {24, "Direction", "K\xC3\xA4\xC3\xA4nn\xC3\xB6ssuunta"},
    {70, "Exit the program?", "Lopetetaanko ohjelma?"},
    {71, "Empty one of the two boxes before translating.", "Tyhjenn\xC3\xA4 toinen ruutu ennen k\xC3\xA4\xC3\xA4nt\xC3\xA4mist\xC3\xA4."},
    {77, "Noun", "Substantiivi"},
    {78, "Verb", "Verbi"},
    {79, "Adjective", "Adjektiivi"},
    {80, "Other word", "Muu sana"},
    {82, "Interrupt the translation?", "Keskeytet\xC3\xA4\xC3\xA4nk\xC3\xB6 k\xC3\xA4\xC3\xA4nn\xC3\xB6s?"},
    {123, "Find next", "Etsi seuraava"},
    {124, "Replace", "Korvaa"},
    {125, "Replace all", "Korvaa kaikki"},
    {195, "Words not recognised", "Tunnistamattomat sanat"},
    {410, "FINNISH", "SUOMI"},
    {414, "ENGLISH", "ENGLANTI"},
    {435, "Clear", "Tyhjenn\xC3\xA4"},
    {436, "Print", "Tulosta"},
    {437, "Find", "Etsi"},
    {438, "Help", "Ohje"},
    {439, "Translate", "K\xC3\xA4\xC3\xA4nn\xC3\xA4"},
    {440, "Dictionary", "Sanakirja"},
    {441, "My words", "Omat sanat"},
    {442, "Print", "Tulosta"},
    {443, "Clear", "Tyhjenn\xC3\xA4"},
};

QString StandInText(int slot) {
  for (const StandIn& s : kStandIns) {
    if (s.slot == slot) return QString::fromUtf8(g_english ? s.english : s.finnish);
  }
  // A slot that is not in the list gives a null string, which shows as blank.
  return QString();
}

// The context menu items of the text boxes, by the names Qt gives them.
struct MenuItem {
  // Compared with the action's object name, not with its caption, so it works whatever language
  // Qt's own captions are in.
  const char* name;
  const char* english;
  const char* finnish;  // UTF-8
};
const MenuItem kMenuItems[] = {
    {"edit-undo", "&Undo", "&Kumoa"},
    {"edit-redo", "&Redo", "&Tee uudelleen"},
    {"edit-cut", "Cu&t", "&Leikkaa"},
    {"edit-copy", "&Copy", "K&opioi"},
    {"edit-paste", "&Paste", "L&iit\xC3\xA4"},
    {"edit-delete", "Delete", "Poista"},
    {"select-all", "Select All", "Valitse kaikki"},
    {"link-copy", "Copy &Link Location", "Kopioi linkin osoite"},
};

QString Pick(bool english, const char* en, const char* fi) { return QString::fromUtf8(english ? en : fi); }

}  // namespace

bool InterfaceIsEnglish() { return g_english; }

QString WindowTitle(WindowName window, bool english) {
  switch (window) {
    // The main title carries both languages and ignores `english`.
    case WindowName::kMain: return QStringLiteral("Parlento - suomi <> englanti - Finnish <> English");
    case WindowName::kDictionary: return Pick(english, "Parlento - Dictionary", "Parlento - Sanakirja");
    case WindowName::kHelp: return Pick(english, "Parlento - Help", "Parlento - Ohje");
    case WindowName::kMyWords: return Pick(english, "Parlento - My words", "Parlento - Omat sanat");
    case WindowName::kFind: return Pick(english, "Parlento - Find and replace", "Parlento - Etsi ja korvaa");
  }
  // Reached only by a value outside the enumeration.
  return QStringLiteral("Parlento");
}

QString NotFoundText(bool english) { return Pick(english, "Not found", "Ei l\xC3\xB6ydy"); }
QString VersionText(bool english) {
  return Pick(english, "Version release January 2025", "Versio: tammikuu 2025");
}
QString YesText(bool english) { return Pick(english, "&Yes", "&Kyll\xC3\xA4"); }
QString NoText(bool english) { return Pick(english, "&No", "&Ei"); }

// Renames the actions it knows and leaves the others as Qt made them. In Finnish "&Undo", a tab
// and "Ctrl+Z" become "&Kumoa" with the same tab and shortcut.
void NameContextMenuItems(QMenu* menu, bool english) {
  for (QAction* action : menu->actions()) {
    for (const MenuItem& item : kMenuItems) {
      if (action->objectName() != QLatin1String(item.name)) continue;
      // The shortcut Qt shows after a tab stays.
      const QString text = action->text();
      const auto tab = text.indexOf(QChar('\t'));
      action->setText(Pick(english, item.english, item.finnish) + (tab >= 0 ? text.mid(tab) : QString()));
    }
  }
}

// Changes the flag only; captions already set stay as they are until their windows ask again.
void NoteInterfaceLanguage(bool english) { g_english = english; }

QString InterfaceText(int slot) {
  const Text& text = MessageTable(slot).get();
  if (!text.bad() && !text.str().empty()) return ToQt(text.str());
  return StandInText(slot);
}

QString UpperInterfaceText(int slot) {
  const Text& text = MessageTable(slot).get();
  if (!text.bad() && !text.str().empty()) return ToQt(UCase(text).str());
  return StandInText(slot).toUpper();
}

}  // namespace parlento::gui
