// The shapes of a set of words (core/word_shape.h): a word of the set, or
// in folded shapes a word whose lower case is one, always may be one; a
// word of another length, first or last letter is turned away.
#include <gtest/gtest.h>

#include <string>

#include "core/word_shape.h"

namespace parlento::core {
namespace {

struct ShapeCase {
  const char* name;
  const char* word;
  bool may_be;
};

TEST(WordShape, AWordMayBeInTheSetExactlyWhereItsShapeIs) {
  // " can  must " holds the empty word between its double blank.
  WordShape exact;
  exact.AddFramed(" can  must ");
  exact.Add("\xE4iti");
  WordShape folded(LetterCase::kFolded);
  folded.AddFramed(" can  must ");
  folded.Add("\xE4iti");
  const ShapeCase exact_cases[] = {
      {"a word of the set", "can", true},
      {"another word of the set", "must", true},
      {"a word with a high first byte", "\xE4iti", true},
      {"the empty word of the double blank", "", true},
      {"another length", "cans", false},
      {"another first letter", "man", false},
      {"another last letter", "cat", false},
      {"a capital first letter", "Can", false},
      {"a capital high byte", "\xC4iti", false},
  };
  for (const ShapeCase& c : exact_cases) EXPECT_EQ(exact.MayBe(c.word), c.may_be) << c.name;
  const ShapeCase folded_cases[] = {
      {"a word of the set", "can", true},
      {"in capitals", "CAN", true},
      {"a capital high byte", "\xC4iti", true},
      {"another length", "cans", false},
      {"another last letter", "CAT", false},
  };
  for (const ShapeCase& c : folded_cases) EXPECT_EQ(folded.MayBe(c.word), c.may_be) << c.name;
  // A list without blanks at its ends holds only its framed words.
  WordShape unframed;
  unframed.AddFramed("can must ");
  EXPECT_FALSE(unframed.MayBe("can"));
  EXPECT_TRUE(unframed.MayBe("must"));
  unframed.Clear();
  EXPECT_FALSE(unframed.MayBe("must"));
}

// However many words the set holds and however long they are, none of its
// words is ever turned away.
TEST(WordShape, NoWordOfTheSetIsTurnedAway) {
  ShapeTable<8192> names;
  std::string list = " ";
  for (int i = 0; i < 3000; ++i) {
    std::string w(static_cast<std::size_t>(1 + i % 80), static_cast<char>('a' + i % 26));
    w.back() = static_cast<char>(0xC0 + i % 64);
    list += w + " ";
  }
  names.AddFramed(list);
  for (std::size_t open = 0, close; (close = list.find(' ', open + 1)) != std::string::npos; open = close)
    ASSERT_TRUE(names.MayBe(std::string_view(list).substr(open + 1, close - open - 1))) << open;
  constexpr WordShape kModals = WordShape::Of({"can", "could", "must"});
  static_assert(kModals.MayBe("could") && !kModals.MayBe("would"));
}

}  // namespace
}  // namespace parlento::core
