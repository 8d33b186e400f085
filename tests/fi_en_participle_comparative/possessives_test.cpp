// Possessives, given names and the last infinitives (rules 76 to 98).
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Checks the rules that decide whose possessive the sentence uses, and the last infinitive and
// word fixes. SubjectPossessive is shared state: "old man" or a female name sets it, and later
// words read it to choose between "his" and "her". The returned check runs only when its case is
// evaluated and holds just the pointer, so the text passed in must outlive the table, as a string
// literal does.
std::function<void()> PossessiveIs(const char* p) {
  return [p] { EXPECT_EQ(SubjectPossessive.str(), p); };
}

// Case 76 ends with "his" and case 77 expects "its", so state must not carry over from one case to
// the next. Number is kept apart from the text: "women" becomes "woman" with the plural set to 1,
// and "young women" also becomes a noun, class 1. Rule 87 finds "Liisa" in a list that holds names
// in lower case between blanks. Rule 91 depends on a word further on, since the second "toinen",
// at piece 5, turns "second" into "one". Rule 98 adds "to" with nothing pending, because a plural
// subject's verb, 03, comes just before.
TEST(SubStagePossessives, PossessivesAndWordFixes) {
  CheckAll(
      {
          {.name = "76: an old man is his", .source = {"x"}, .target = {"old man"}, .check = PossessiveIs("his")},
          {.name = "77: woman alone sets nothing", .source = {"x"}, .target = {"woman"}, .check = PossessiveIs("its")},
          {.name = "78: the held-back verb moves on", .source = {"x"}, .target = {"x"}, .deferred_verb = "come",
           .check = [] {
             // The verb passes from DeferredVerb to DeferredWord, the same place where rule 64
             // puts the "keep" it holds back.
             EXPECT_EQ(DeferredWord.str(), "come");
             // The hand-over must empty its source: a "come" left here would still be waiting at
             // the next word and could be moved on a second time.
             EXPECT_EQ(DeferredVerb.str(), "");
           }},
          {.name = "79: a dictionary form in -da makes a simple past", .source = {"teki"}, .target = {"did"},
           .word_class = 3, .looked_up = "tekida", .tense_after = 1},
          {.name = "83: women is woman, plural", .source = {"naiset"}, .target = {"women"}, .slot = "woman",
           .plural_after = 1},
          {.name = "85: young women likewise, a noun", .source = {"nuoret naiset"}, .target = {"young women"},
           .word_class = 5, .slot = "young woman", .class_after = 1, .plural_after = 1},
          {.name = "87: a female given name sets her", .source = {"Liisa", ", ", "x"}, .target = {"Liisa"},
           .extra = [] { FinnishFemaleNames = " liisa "; }, .check = PossessiveIs("her")},
          {.name = "90: his for a woman: her pending", .source = {"h\xE4nen", " ", "x", " ", "y"},
           .target = {"his", " ", "x", " ", "his book"}, .history = "9801", .pending_after = "",
           .extra = [] { SubjectPossessive = "her"; T(1) = "her"; },
           .check = [] { EXPECT_EQ(Slot(5), "book"); }},
          {.name = "91: toinen ... toinen: one", .source = {"toinen", " ", "x", " ", "toinen"}, .target = {"second"},
           .si = 1, .slot = "one"},
          {.name = "94: i can before a noun is butter", .source = {"voi", " ", "x"}, .target = {"i can", " ", "x"},
           .at = 1, .at_text = "butter", .tag_at = 1, .tag_text = "g1"},
          {.name = "96: amount before a plural noun: amount of", .source = {"x", " ", "y"},
           .target = {"large amount", " ", "y"}, .plural = 1, .at = 1, .at_text = "large amount of"},
          {.name = "97: are before a perfect is have", .source = {"x", " ", "y"}, .target = {"they are", " ", "y"},
           .word_class = 3, .tense = 2, .at = 1, .at_text = "they have"},
          {.name = "98: a plain verb after a plural subject's verb takes to", .source = {"he", " ", "haluavat", " ", "tehd\xE4"},
           .target = {"they", " ", "want", " ", "do"}, .history = "2903", .word_class = 3, .plural_subject = 1,
           .leaves = true, .slot = "to do", .codes = "290303"},
      },
      PossessivesGivenNamesInfinitives);
}

}  // namespace
}  // namespace parlento::test
