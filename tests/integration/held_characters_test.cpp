// What the engine holds aside (control characters, characters of another
// script, codes) comes out in its place and once, in both directions: the
// inputs where the translation fuzzer found it lost or doubled, cut down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace std::string_literals;
using HeldCharacters = test_support::WithRealData;
using test_support::TranslateUtf8;

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

TEST_F(HeldCharacters, ComeOutInPlaceAndOnce) {
  struct Case {
    std::string text;                 // UTF-8
    std::vector<std::string> keeps;   // pieces the output holds as often as the text
  };
  const Case cases[] = {
      // A NUL or another control character is held like a character of
      // another script ("Talo\0on" came out "Talo\0o's"); between two words
      // it separates them.
      {"Talo\0on iso."s, {"\0"s}},
      {"The\0house is big."s, {"\0"s}},
      {"ab\x01n"s, {"\x01n"s}},
      {"Talo on\a iso.\x7f"s, {"\a", "\x7f"}},
      {"Talo \x01\x02\x03 on iso."s, {"\x01\x02\x03"}},
      // A text opening with a full stop kept nothing of its first sentence.
      {".\xC3\xA4\xC3\xA4/\xC3\xBF", {"\xC3\xBF"}},
      // A character of another script inside an address was held twice
      // over and lost.
      {"WWW.\xDF\xA3", {"\xDF\xA3"}},
      {"Go to www.example.com\xF0\x9F\x98\x80 today.", {"www.example.com\xF0\x9F\x98\x80"}},
  };
  for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
    for (const Case& c : cases) {
      const std::string out = TranslateUtf8(c.text, direction);
      for (const std::string& piece : c.keeps) {
        EXPECT_EQ(Count(out, piece), Count(c.text, piece))
            << "\"" << piece << "\" in \"" << c.text << "\" gives \"" << out << "\" ("
            << (direction == Direction::kFinnishToEnglish ? "fi-en" : "en-fi") << ")";
      }
    }
  }
}

}  // namespace
}  // namespace parlento
