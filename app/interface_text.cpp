#include "app/interface_text.h"

#include "app/qt_window_port.h"
#include "core/state.h"

namespace parlento::gui {
namespace {

bool g_english = false;

struct StandIn {
  int slot;
  const char* english;
  const char* finnish;  // UTF-8
};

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
  return QString();
}

}  // namespace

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
