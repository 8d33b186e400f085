/*
 * Fills the message table and both help texts in one forward pass over Kalvio.mph. Each helper
 * consumes one block through its end line, leaving the shared reader at the next. Call order alone
 * therefore decides what is read: English messages, Finnish messages, English help, Finnish help.
 */
#include "engine/interface_texts.h"

#include <string>

#include "core/files.h"

namespace parlento {
namespace {

bool StartsWith(const std::string& line, const char* mark) {
  // The 5 cuts only the line, so `mark` must be exactly five characters long to match.
  return line.compare(0, 5, mark) == 0 && line.size() >= 5;
}

// Reads the lines of one message block into the table, slot 1 onwards; the
// end line is stored too and ends the block.
void ReadMessageBlock(files::LineReader& in) {
  std::string line;
  int slot = 1;
  while (in.ReadLine(line)) {
    // Surplus lines are still consumed, or the next block's reader would start inside this one.
    if (slot <= kMessageSlots) MessageTable(slot) = Text(line);
    ++slot;
    if (StartsWith(line, kBlockEndMark)) return;
  }
}

void SkipBlock(files::LineReader& in) {
  std::string line;
  while (in.ReadLine(line)) {
    if (StartsWith(line, kBlockEndMark)) return;
  }
}

Text ReadHelpBlock(files::LineReader& in) {
  std::string text;
  std::string line;
  while (in.ReadLine(line)) {
    // Tested before appending, so the end line stays out of the help text.
    if (StartsWith(line, kBlockEndMark)) break;
    text += line;
    text += "\r\n";
  }
  return Text(text);
}

}  // namespace

void LoadInterfaceTexts(bool english_interface) {
  MessageTable.Allocate(kMessageSlots);
  EnglishHelpText = "";
  FinnishHelpText = "";
  files::LineReader in;
  if (!in.Open("Kalvio.mph")) return;

  std::string line;
  while (in.ReadLine(line)) {
    if (StartsWith(line, kTextBlocksMark)) break;
  }
  if (english_interface) {
    ReadMessageBlock(in);
    SkipBlock(in);
  } else {
    SkipBlock(in);
    ReadMessageBlock(in);
  }
  EnglishHelpText = ReadHelpBlock(in);
  FinnishHelpText = ReadHelpBlock(in);
  in.Close();
}

}  // namespace parlento
