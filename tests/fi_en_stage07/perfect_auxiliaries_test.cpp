// The perfect-auxiliary table of the seventh stage: "has already" for "on
// ... jo", "would have", "will", and the "97" that is not a whole code.
#include "rules_fi_en/stage07/stage07.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage07;

// The rows on "would be" build on each other. The first closes it with the code 97, and a later
// one starts from history 97 and expects "would have" in slot 1 once a class 3 word of tense 2
// follows. In the "has already" row the auxiliary's 95 becomes 88, and "jo" is blanked at source 7
// so that it is not translated a second time.
TEST(Stage07Perfects, AuxiliariesFutureWords) {
  // With two digits for each word and a separator between words, the position of a code's first
  // digit is also the number of its slot: in 0195 the 95 starts at 3, and slot 3 holds "is". In
  // 0978 the digits 97 start at 2, across two codes, and would point to the separator in slot 2.
  // That row therefore expects slot 2 to be a single space still.
  CheckAll(
      {
          {.name = "7: would be is finished with 97",
           .source = {"olisi"},
           .target = {"would be"},
           .word_class = 95,
           .leaves = true,
           .codes = "97"},
          {.name = "17: on lahtenyt jo: has already arrived",
           .source = {"juna", " ", "on", " ", "l\xE4htenyt", " ", "jo", "."},
           .target = {"train", " ", "is", " ", "arrive"},
           .history = "0195",
           .word_class = 3,
           .tense = 2,
           .looked_up = "l\xE4hte\xE4",
           .leaves = true,
           .slot = "arrived",
           .codes = "018803",
           .at = 3,
           .at_text = "has already",
           .tag_at = 5,
           .tag_text = "pp",
           .source_at = 7,
           .source_text = ""},
          {.name = "18: would be before a perfect: would have",
           .source = {"olisi", " ", "tehnyt"},
           .target = {"would be", " ", "do"},
           .history = "97",
           .word_class = 3,
           .tense = 2,
           .looked_up = "tehd\xE4",
           .at = 1,
           .at_text = "would have"},
          {.name = "18: 09 and 78 hold no 97",
           .source = {"hyvin", " ", "ei", " ", "tehnyt"},
           .target = {"well", " ", "not", " ", "do"},
           .history = "0978",
           .word_class = 3,
           .tense = 2,
           .looked_up = "tehd\xE4",
           .at = 2,
           .at_text = " ",
           .check = [] { EXPECT_EQ(Left(ClassHistory, 4).str(), "0978"); }},
          {.name = "30: will before a plural verb after the first noun",
           .source = {"he", " ", "tulevat"},
           .target = {"they", " ", "come"},
           .history = "01",
           .word_class = 3,
           .looked_up = "tulla",
           .leaves = true,
           .slot = "will come",
           .codes = "0188"},
          {.name = "42: 3 lasta: 3 children",
           .source = {"3", " ", "lasta"},
           .target = {"3"},
           .si = 1,
           .word_class = 5,
           .slot = "3 children",
           .si_after = 3},
      },
      PerfectAuxiliariesWordFixes);
}

}  // namespace
}  // namespace parlento::test
