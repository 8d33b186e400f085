// The side block's last rules: hyphen-joined pairs, negated perfects,
// genitive merges, word-specific rewrites and pronoun gender.
#include "rules_fi_en/pronoun_subject/pronoun_subject.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using pronoun_subject::HyphenPairsGenitiveMerges;
using pronoun_subject::WordRewritesPronounGender;

// Exercises the last two groups of the block, HyphenPairsGenitiveMerges and then
// WordRewritesPronounGender, one prepared sentence to a row. The first group joins neighbouring
// slots and mends auxiliaries; the second replaces single glosses and fits pronouns to the
// subject's possessive. Where a Finnish word ahead is part of the phrase, it must be emptied or
// cut off from the sentence so that it is not translated again. The final test compares a quick
// gate on the current word with the full test it stands in for.
TEST(SideBlockMerges, MergesAndNegation) {
  // Row 6 puts the auxiliary into the negation's slot: "not" in slot 1 becomes "has not" and its
  // code 78 becomes 88, while the verb stays in slot 3. Row 9 needs "had" because "tullut" is an
  // active participle, and "was come" would read as a passive. Row 18 folds three slots, drops the
  // "by" of "made by" and blanks the g1 tag, so the joined phrase no longer counts as a genitive.
  // Row 10 clears the genitive flag of slot 1 for the same reason.
  CheckAll({
      {.name = "3: affect before a -van form: seem", .source = {"vaikuttaa", " ", "olevan"}, .target = {"affect"},
       .word_class = 3, .slot = "seem", .class_after = 8},
      {.name = "5: a bare possessive", .source = {"hänen"_cp}, .target = {"his"}, .word_class = 5, .class_after = 98},
      {.name = "6: a perfect after ei: has not", .source = {"ei", " ", "tehnyt"}, .target = {"not", " ", "do"},
       .history = "78", .word_class = 3, .tense = 2, .looked_up = "tehdä"_cp, .codes = "88", .at = 1,
       .at_text = "has not"},
      {.name = "9: was before a perfect in -ut: had", .source = {"oli", " ", "tullut"}, .target = {"was", " ", "come"},
       .history = "95", .word_class = 3, .tense = 2, .looked_up = "tulla", .at = 1, .at_text = "had"},
      {.name = "10: a genitive adjective in -aisen joins the noun", .source = {"suomalaisen", " ", "ystävänsä"_cp},
       .target = {"Finnish", " ", "friend"}, .history = "01", .genitive = 1, .pending = "his",
       .slot = "Finnish friend", .ti = 1, .codes = "", .check = [] { EXPECT_EQ(gen(1).get().value(), 0); }},
      {.name = "13: eli after a capitalised word: lived", .source = {"x", " ", "Matti", " ", "eli"},
       .target = {"x", " ", "Matti", " ", "or"}, .history = "0101", .word_class = 8, .slot = "live",
       .class_after = 3, .tense_after = 1},
      {.name = "14: the bird's name written with a capital", .source = {"Kaakkuri"},
       .target = {"red-throated diver"}, .slot = "Kaakkuri"},
      {.name = "17: an adjective in -aista joins the noun", .source = {"suomalaista", " ", "ruokaa"},
       .target = {"Finnish", " ", "food"}, .history = "05", .pending = "x", .leaves = true, .slot = "Finnish food",
       .ti = 1, .codes = ""},
      {.name = "18: genitive, participle, noun", .source = {"Matin", " ", "tekemä"_cp, " ", "talo"},
       .target = {"Matti", " ", "made by", " ", "house"}, .history = "0103", .tags = "g1pp", .genitive = 1,
       .leaves = true, .slot = "Matti made house", .ti = 1, .codes = "", .tag_at = 1, .tag_text = "  "},
      {.name = "19: a complete word with a pending word", .source = {"x"}, .target = {"x"}, .word_class = 9,
       .pending = "in", .class_after = 1},
  }, HyphenPairsGenitiveMerges);
}

// The same English gloss can need different corrections, so these rules look at the Finnish token
// as well as at the slot.
TEST(SideBlockWords, GlossesAndGender) {
  // Stands for a sentence whose subject was found to be female earlier; rows without it keep the
  // masculine forms.
  const auto her = [] { SubjectPossessive = "her"; };
  // Rows 8 and 9 both start from the English "he": Finnish "he" means "they", while "hän" has no
  // gender and becomes "she" under the possessive "her". Row 21 is the other end of the deferred
  // word: the subject "we" takes the waiting "come", and DeferredWord must be empty afterwards or
  // the next subject would take it again. In rows 28 and 38 the word at token 5 is already part of
  // "it was" or "take notice of", so that token is emptied.
  CheckAll({
      {.name = "1: liian: a modifier", .source = {"liian"}, .target = {"too"}, .word_class = 8, .class_after = 5},
      {.name = "4: right opening the sentence: court", .source = {"Oikeus"}, .target = {"right"}, .slot = "court"},
      {.name = "8: Finnish he: they", .source = {"he"}, .target = {"he"}, .word_class = 5, .slot = "they"},
      {.name = "9: he under her: she", .source = {"hän"_cp}, .target = {"he"}, .word_class = 5, .slot = "she",
       .extra = her},
      {.name = "21: a subject pronoun takes the waiting word", .source = {"me"}, .target = {"we"},
       .word_class = 5, .slot = "we come", .class_after = 8,
       .extra = [] { DeferredWord = "come"; }, .check = [] { EXPECT_EQ(DeferredWord.str(), ""); }},
      {.name = "25: jätti: leave, past"_cp, .source = {"jätti"_cp}, .target = {"left"}, .word_class = 3, .slot = "leave",
       .tense_after = 1},
      {.name = "28: it with oli at the end: it was", .source = {"se", " ", "x", " ", "oli", "."}, .target = {"it"},
       .word_class = 5, .slot = "it was", .class_after = 8, .source_at = 5, .source_text = ""},
      {.name = "38: take with huomioon two on", .source = {"ottaa", " ", "se", " ", "huomioon"}, .target = {"take"},
       .word_class = 3, .slot = "take notice of", .source_at = 5, .source_text = ""},
      {.name = "49: him at the end under her", .source = {"x"}, .target = {"saw him"}, .word_class = 8,
       .slot = "saw her", .extra = her},
      {.name = "50: a leading possessive of a complete phrase", .source = {"talossaan"}, .target = {"his house"},
       .word_class = 9, .slot = "house", .pending_after = "his", .class_after = 1},
  }, WordRewritesPronounGender);
}

// The sentence has six tokens and the count ends at 3, on "tarjouksen", so the loop's end now lies
// before "vastaan" at token 5. The token itself is not blanked, unlike "huomioon" in the table
// above.
TEST(SideBlockWords, ParticleAtTheEndIsNeverReached) {
  // 34: "ottaa ... vastaan": "accept"; the count drops past the particle.
  Check({.name = "Otan tarjouksen vastaan.", .source = {"Otan", " ", "tarjouksen", " ", "vastaan", "."},
         .target = {"take"}, .word_class = 3, .slot = "accept",
         .check = [] { EXPECT_EQ(SourceTokenCount.value(), 3); }},
        WordRewritesPronounGender);
}

// Both rows leave the block early, which makes it easy to add a code by mistake; the history must
// still be the 01 of slot 1, and the current slot still 3.
TEST(SideBlockWords, BlockEndsWithoutCodes) {
  // 6: "to all" takes the class 5 and the tag "pr"; 46: "sitä, että"_cp drops
  // "it" from its own slot. Neither appends a code or moves the slot, so the
  // word, finished later, has one code at its own slot.
  CheckAll({
      {.name = "to all", .source = {"x", " ", "kaikille"}, .target = {"x", " ", "to all"}, .history = "01",
       .word_class = 8, .leaves = true, .slot = "to all", .ti = 3, .codes = "01", .class_after = 5, .tag_at = 3,
       .tag_text = "pr"},
      {.name = "sitä että"_cp, .source = {"x", " ", "sitä"_cp, ", ", "että"_cp}, .target = {"x", " ", "it"}, .history = "01",
       .word_class = 5, .leaves = true, .slot = "", .ti = 3, .codes = "01"},
  }, WordRewritesPronounGender);
}

// The gate of a test on the current word in lower case: shut only where
// the test is false, open where the word cannot be read (the test fails).
TEST(SideBlockGates, FoldedWordShutsOnlyWhereTheTestIsFalse) {
  // No expected result is listed, since the full test computes it; a new row needs just a word, a
  // literal and a slot.
  const struct {
    const char* name;
    const char* word;
    const char* lit;
    // The slot made current for the gate. The word is always written to slot 3, so 3 reads it,
    // while 2500 lies outside what can be read and gives neither true nor false.
    int ti;
  } cases[] = {
      {"the word", "too", "too", 3},
      {"the word with a capital", "Too", "too", 3},
      {"the word in capitals", "TOO", "too", 3},
      {"a longer word", "tool", "too", 3},
      {"a word of its length", "tee", "too", 3},
      {"the empty word", "", "too", 3},
      {"a letter of the code page in capitals", "\xC4iti", "\xE4iti", 3},
      {"the word cannot be read", "too", "too", 2500},
  };
  for (const auto& c : cases) {
    // Starts every case from a clean state, so a word or index from the case before cannot decide
    // the result.
    ResetForFinnishSource();
    T(3) = c.word;
    TargetIndex = c.ti;
    // The result has three values, true, false and one for a word that cannot be read, which is
    // why it is kept as a Tri and not as a bool.
    const Tri test = fi_en::LowerIs(fi_en::Tr(0), c.lit);
    // Comparing with kFalse, and not with true, lets the unreadable word through: the gate has to
    // open so that the full test behind it runs and fails in its own way. For "tool" against "too"
    // the test is false and the gate must be shut; for "TOO" it is open. The case name is printed,
    // since all the cases share this one check.
    EXPECT_EQ(pronoun_subject::WordFoldedIs(c.lit), test.value() != Tri::kFalse) << c.name;
  }
}

}  // namespace
}  // namespace parlento::test
