// What a list of endings can end a word in: the quick test gives the
// search's answer for every word, a tail shorter or longer than the
// entries, blanks in the word and in the list among them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/list_ends.h"
#include "core/text_finnish.h"

namespace parlento {
namespace {

TEST(ListEnds, TailInListAnswersAsTheSearch) {
  const char* const lists[] = {" sta stä "_w, " a n ", " tiin siin ", " ksi ", " on ta ", "  ", " x ", ""};
  const char* const words[] = {"",       "a",      "n",      "ta",       "sta",   "talosta", "talostä"_w, "kotiin",
                               "piin",   "iin",    "siin",   "a iin",    "x tiin", "on ta",  "on",         " ",
                               "ksi",    "kuksi",  "ksi ",   "enkymppiin", "xx",  "x",       "stax",       "ton ta"};
  for (const char* list : lists) {
    const ListEnds ends = LearnListEnds(list);
    for (const char* word : words) {
      for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(std::string(word) + "|" + list + "|" + std::to_string(n));
        EXPECT_EQ(TailInList(word, n, ends), EndingIn(std::string_view(word), n, std::string_view(list)));
      }
    }
  }
}

TEST(ListEnds, ALiteralKeepsItsEndsByItsAddress) {
  const char* list = " ssa ssä "_w;
  const ListEnds& first = EndsOfList(list);
  EXPECT_EQ(&EndsOfList(list), &first);
  EXPECT_TRUE(TailInList("talossa", 3, first));
  EXPECT_FALSE(TailInList("talosta", 3, first));
}

}  // namespace
}  // namespace parlento
