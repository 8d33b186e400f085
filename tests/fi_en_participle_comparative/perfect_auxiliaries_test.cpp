// Infinitives, perfect auxiliaries, possessive merges and capitalised words.
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Checks PerfectAuxiliariesCapitalised, which settles infinitives and auxiliaries from the words
// around them. Rule 17 changes two slots together: "are here" becomes "have here" and "open"
// becomes "opened", with codes 0103; after a verb the auxiliary must stay as it is. Rule 10 works
// ahead of the current word, rewriting source piece 3 to "jälkeen" so that its own turn starts
// from the new word. Rule 20 puts the pending "my" before modifier and noun in slot 1. Rule 25
// joins a name there too, but empties the history and does not leave, so the joined name, now
// class 1, has no code yet.
TEST(SubStagePerfectAuxiliaries, Rules) {
  CheckAll(
      {
          {.name = "1: named by is a finished participle", .source = {"nimetty"}, .target = {"named by"},
           .word_class = 3, .leaves = true, .codes = "03", .tag_at = 1, .tag_text = "pp"},
          {.name = "4: also ... is no prepositional noun", .source = {"x", " ", "y"}, .target = {"also here", " ", "y"},
           .tags = "pr", .tag_at = 1, .tag_text = "  "},
          {.name = "6: a plain verb after a verb takes to", .source = {"haluaa", " ", "menn\xE4"},
           .target = {"wants", " ", "go"}, .history = "03", .word_class = 3, .leaves = true, .slot = "to go",
           .codes = "0303"},
          {.name = "7: the same after like", .source = {"x", " ", "menn\xE4"}, .target = {"would like", " ", "go"},
           .history = "01", .word_class = 3, .leaves = true, .slot = "to go"},
          {.name = "10: p\xE4\xE4st\xE4 after a time unit is j\xE4lkeen", .source = {"tunnin", " ", "p\xE4\xE4st\xE4"},
           .target = {"hour"}, .si = 1, .source_at = 3, .source_text = "j\xE4lkeen"},
          {.name = "15: tulla toimeen: manage", .source = {"tulla", " ", "toimeen"}, .target = {"Come", " ", "working"},
           .leaves = true, .ti = 1, .at = 1, .at_text = "manage"},
          {.name = "17: are before a perfect is have, finished", .source = {"x", " ", "y"},
           .target = {"are here", " ", "open"}, .history = "01", .word_class = 3, .tense = 2, .leaves = true,
           .slot = "opened", .codes = "0103", .at = 1, .at_text = "have here"},
          {.name = "17: not after a verb", .source = {"x", " ", "y"}, .target = {"is here", " ", "do"},
           .history = "01", .word_class = 3, .tense = 2, .previous_class = 3, .at = 1, .at_text = "is here"},
          {.name = "20: my over a genitive modifier and its noun", .source = {"x", " ", "y"},
           .target = {"big", " ", "house"}, .history = "05", .genitive_before = 1, .pending = "my", .leaves = true,
           .slot = "my big house", .ti = 1, .codes = "88"},
          {.name = "24: Ollut at the start is an adjective", .source = {"Ollut"}, .target = {"be ready"},
           .word_class = 3, .tense = 2, .slot = "ready", .class_after = 5},
          {.name = "25: two untranslated capitalised words: one name", .source = {"Matti", " ", "Meik\xE4l\xE4inen"},
           .target = {"Matti", " ", "Meik\xE4l\xE4inen"}, .history = "01", .slot = "Matti Meik\xE4l\xE4inen", .ti = 1,
           .codes = "", .class_after = 1},
      },
      PerfectAuxiliariesCapitalised);
}

}  // namespace
}  // namespace parlento::test
