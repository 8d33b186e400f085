#pragma once
// The interface texts: the message table and the two help texts, read from
// the text blocks at the end of Kalvio.mph. The window sets its captions
// from the table; every message box takes its text from a slot.
#include "core/state.h"

namespace parlento {

// The help texts, every line followed by CR LF. Both are rebuilt at every
// load, whatever the interface language.
inline Text EnglishHelpText;
inline Text FinnishHelpText;

// The lines that open and close the text blocks (first five characters).
inline constexpr const char* kTextBlocksMark = "zzzzz";
inline constexpr const char* kBlockEndMark = "xxxxx";

// Empties MessageTable and refills it from the message block of the
// interface language (line k of the block in slot k; the block's end line
// stands in the slot after its last text), and rebuilds both help texts.
// Reads from the first line of Kalvio.mph, skipping everything up to and
// including the first line that begins "zzzzz". A missing file leaves the
// table and the help texts empty; a missing marker ends the reading at the
// end of the file. Lines past slot 1500 are read and dropped.
void LoadInterfaceTexts(bool english_interface);

}  // namespace parlento
