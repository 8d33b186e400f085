// A list of words made once (core/word_list.h): it holds exactly its own
// words, whatever the length or first byte that lets it pass a word by.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/word_list.h"

namespace parlento::core {
namespace {

struct HoldsCase {
  const char* name;
  // Held as a std::string, so the word looked up never shares storage with the list's literal and
  // must match by content.
  std::string word;
  bool holds;
};

// The reference outlives this call, so what WORDS yields must not be a local of this function.
const WordList& Sample() {
  // The "i" after \xE4 ends the escape; a hex digit there would be read into it.
  return WORDS("is", "are", "\xE4iti", "", "Zebra", "a-very-long-word-of-sixty-four-letters-or-more-passes-the-length-bit");
}

TEST(WordList, HoldsItsOwnWordsAndNoOther) {
  const HoldsCase cases[] = {
      {"a word of the list", "is", true},
      {"another word of the list", "are", true},
      {"a word beginning with a high byte", "\xE4iti", true},
      {"the empty word the list holds", "", true},
      {"a capital first letter of the list", "Zebra", true},
      {"the same letters in another case", "zebra", false},
      {"a word of a length the list has", "on", false},
      {"a word of a first letter the list has", "am", false},
      {"a prefix of a word of the list", "ar", false},
      {"a word of the list and more", "area", false},
      {"a high first byte the list lacks", "\xF6iti", false},
      {"a long word of the list", "a-very-long-word-of-sixty-four-letters-or-more-passes-the-length-bit", true},
      {"another long word of the same first letter",
       "a-very-long-word-of-sixty-four-letters-or-more-passes-the-length-bat", false},
  };
  // "am" shares its length with "is" and its first letter with "are", so only comparing whole
  // words turns it away; likewise the 68-character word ending in "bat".
  for (const HoldsCase& c : cases) EXPECT_EQ(Sample().Holds(c.word), c.holds) << c.name;
}

TEST(WordList, WithoutTheEmptyWordPassesItBy) {
  // Needs its own list, since Sample() holds the empty word.
  EXPECT_FALSE(WORDS("is", "are").Holds(""));
}

TEST(WordList, RunsOverItsWordsInTheirOrder) {
  std::vector<std::string_view> seen;
  // Neither sorted nor grouped by length, so a reordered list would fail.
  for (std::string_view w : WORDS("ssa", "ss\xE4", "lla")) seen.push_back(w);
  EXPECT_EQ(seen, (std::vector<std::string_view>{"ssa", "ss\xE4", "lla"}));
}

}  // namespace
}  // namespace parlento::core
