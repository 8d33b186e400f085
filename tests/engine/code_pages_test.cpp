#include "engine/code_pages.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/translate_api.h"

namespace parlento {
namespace {

// The code moved at start-up is a whole number of 2 MB pages, moved once;
// the program runs on from the moved code: a translation after it is the
// translation.
TEST(CodePages, CodeMovedOnceAndRunsOn) {
  const CodePages first = MoveCodeOntoLargePages();
  EXPECT_EQ(first.moved_bytes % (std::size_t{2} << 20), 0u);
  EXPECT_EQ(MoveCodeOntoLargePages().moved_bytes, first.moved_bytes);
  ASSERT_EQ(LoadTranslationData(PARLENTO_DATA_DIR), "");
  EXPECT_EQ(TranslateDocument("The cat sleeps.", Direction::kEnglishToFinnish).text, "Kissa nukkuu.");
}

}  // namespace
}  // namespace parlento
