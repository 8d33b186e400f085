// The fourth block of the eighth stage: verb agreement, infinitives,
// perfects, phrase merges and word pairs.
#include "rules_fi_en/stage08/stage08.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage08::VerbAgreementPhraseMerges;

// Each row gives the block one verb together with the state that decides its form. The same
// "palaa" before a comma becomes "burns" after a singular noun, but "to burn" when the previous
// class is 3, and a plural subject keeps it as "burn". A word that leaves gets its own code at the
// end of the history, such as 01 to 0103; one that stays does not.
TEST(StageEightAgreement, VerbForms) {
  // Some rules change an earlier slot instead of the current one. In row 13 the 95 starts at the
  // third digit of 0195, so slot 3 is the auxiliary: "is" becomes "has" there and its code becomes
  // 88. Row 63 has two words "of" in one slot and expects "a lot of offers", so the removal must
  // be tied to the end of the slot; replacing each "of" would also break "a lot of".
  CheckAll({
      {.name = "2: before a comma after a singular noun: -s", .source = {"talo", " ", "palaa", ", ", "x"},
       .target = {"house", " ", "burn"}, .history = "01", .word_class = 3, .leaves = true, .slot = "burns",
       .codes = "0103"},
      {.name = "2: elsewhere: to", .source = {"talo", " ", "palaa", ", ", "x"}, .target = {"house", " ", "burn"},
       .history = "01", .word_class = 3, .previous_class = 3, .leaves = true, .slot = "to burn"},
      {.name = "13: the first auxiliary takes the perfect", .source = {"x", " ", "on", " ", "tehty"},
       .target = {"x", " ", "is", " ", "done"}, .history = "0195", .word_class = 3, .tense = 2, .codes = "0188",
       .at = 3, .at_text = "has"},
      {.name = "20: after a plural subject no -s", .source = {"talot", " ", "palaa"},
       .target = {"houses", " ", "burn"}, .history = "01", .word_class = 3, .plural_subject = 1, .leaves = true,
       .slot = "burn", .codes = "0103"},
      {.name = "23: be: is", .source = {"x", " ", "valmis"}, .target = {"x", " ", "be ready"}, .history = "29",
       .word_class = 3, .slot = "is ready"},
      {.name = "23: be: are", .source = {"x", " ", "valmis"}, .target = {"x", " ", "be ready"}, .history = "29",
       .word_class = 3, .plural_subject = 1, .slot = "are ready"},
      {.name = "24: he is before a participle: he has", .source = {"x", " ", "mennyt"},
       .target = {"he is", " ", "go"}, .history = "29", .word_class = 3, .tense = 2, .looked_up = "mennä"_cp,
       .at = 1, .at_text = "he has"},
      {.name = "38: could be + base form: participle", .source = {"x", " ", "tehdä"_cp},
       .target = {"could be", " ", "paint"}, .history = "01", .word_class = 3, .leaves = true, .slot = "painted",
       .codes = "0103", .tag_at = 3, .tag_text = "pp"},
      {.name = "39: the -ing form wanted", .source = {"x", " ", "juosta"}, .target = {"x", " ", "run"},
       .history = "01", .word_class = 3, .ing = 1, .leaves = true, .slot = "running", .codes = "0103"},
      {.name = "46: a verb after a verb: to", .source = {"haluan", " ", "syödä"_cp}, .target = {"want", " ", "eat"},
       .history = "03", .word_class = 3, .leaves = true, .slot = "to eat", .codes = "0303"},
      {.name = "59: would pending", .source = {"x", " ", "menisi"}, .target = {"x", " ", "go"}, .history = "29",
       .word_class = 3, .pending = "would", .leaves = true, .slot = "would go", .codes = "2903"},
      {.name = "63: a trailing of before a verb goes, only at the end", .source = {"x", " ", "tulee"}, .target = {"a lot of offers of", " ", "come"}, .history = "01", .word_class = 3, .pending = "x", .looked_up = "tulla", .at = 1, .at_text = "a lot of offers"},
  }, VerbAgreementPhraseMerges);
}

// Most of these rules join the current word to the slot before it, which moves the slot index from
// 3 to 1 and replaces the earlier code, as when 98 becomes 88 for "to my house". Row 32 goes the
// other way: "it is" is split into slots 3 and 5, so the index rises to 5 and two codes, 29 and
// 95, are added after 01.
TEST(StageEightAgreement, PhraseMerges) {
  // Row 37 ends with no codes at all. The noun and the "and" lose theirs, 01 and 88, when they
  // join the current word in slot 1, and that word has not left, so its code is still to come.
  // Where the joined word does leave, as in "5 tickets", the old 05 is replaced by 01. Row 5 drops
  // "both" and rewrites the later source token at 7 to "ja", so the second half of the pair is
  // read as a plain "and".
  CheckAll({
      {.name = "3: preposition, possessive, noun", .source = {"minun", " ", "talooni"}, .target = {"my", " ", "house"},
       .history = "98", .pending = "to", .leaves = true, .slot = "to my house", .ti = 1, .codes = "88"},
      {.name = "5: both goes, että reads ja"_cp, .source = {"x", " ", "sekä"_cp, " ", "a", " ", "että"_cp},
       .target = {"x", " ", "both"}, .history = "01", .word_class = 8, .leaves = true, .ti = 1, .source_at = 7,
       .source_text = "ja"},
      {.name = "7: a plural noun after an absorbed word", .source = {"x", " ", "talot"}, .target = {"x", " ", "house"},
       .history = "88", .plural = 1, .looked_up = "talo", .leaves = true, .slot = "houses", .codes = "8801"},
      {.name = "9: a prepositional phrase after a comma", .source = {"x", ", ", "y"}, .target = {"x", ", ", "in front"},
       .history = "01", .word_class = 81, .leaves = true, .codes = "0188"},
      {.name = "14: a possessive", .source = {"x", " ", "minun"}, .target = {"x", " ", "my"}, .history = "01",
       .word_class = 5, .leaves = true, .codes = "0198"},
      {.name = "15: a number and flag: tickets", .source = {"5", " ", "lippua"}, .target = {"5", " ", "flag"},
       .history = "05", .leaves = true, .slot = "5 tickets", .ti = 1, .codes = "01"},
      {.name = "19: a second adjective joins", .source = {"iso", " ", "vanha"}, .target = {"big", " ", "old"},
       .history = "05", .word_class = 5, .leaves = true, .slot = "big old", .ti = 1, .codes = "05"},
      {.name = "32: it is in two slots", .source = {"x", " ", "se on"}, .target = {"x", " ", "it is"}, .history = "01",
       .word_class = 8, .leaves = true, .slot = "is", .ti = 5, .codes = "012995", .at = 3, .at_text = "it"},
      {.name = "37: two nouns with and", .source = {"talo", " ", "ja", " ", "auto"},
       .target = {"house", " ", "and", " ", "car"}, .history = "0188", .slot = "house and car", .ti = 1,
       .codes = ""},
      {.name = "48: a number and year", .source = {"2000", " ", "vuoden"}, .target = {"2000", " ", "year"},
       .history = "05", .genitive = 1, .leaves = true, .slot = "2000 year", .ti = 1, .codes = "01"},
      {.name = "49: Seuraa glossed company: follow", .source = {"Seuraa", " ", "x"}, .target = {"company", " ", "x"},
       .history = "01", .codes = "03", .at = 1, .at_text = "follow"},
      {.name = "52: the waiting possessive in front", .source = {"Matin", " ", "talonsa"},
       .target = {"Matti", " ", "house"}, .history = "01", .tags = "g1", .pending = "his", .leaves = true,
       .slot = "his Matti house", .ti = 1, .codes = "88"},
  }, VerbAgreementPhraseMerges);
}

// These rules depend on the spelling of the source, on the words that follow or on the class.
// Capitals are copied from the source for "Helsinki" but not in the first slot, where a capital
// comes from opening the sentence and says nothing about a name.
TEST(StageEightAgreement, WordsAndNames) {
  // The row has no field for this value, so the extra hook sets it. Rule 59 reads it to turn "saw
  // him" into "saw her"; the source verb "näki" does not show which is meant.
  const auto her = [] { SubjectPossessive = "her"; };
  // Rows 42 and 44 read ahead, so the source index must pass the words they use. "lopulta" moves
  // it from 1 to 3 and leaves "from" pending, while "lopulle saakka" moves it to 5 and puts the
  // whole phrase in the slot. In rows 53 and 57 the text needs no change but the class does, 2 to
  // 1 and 5 to 98, and later rules then see the new class.
  CheckAll({
      {.name = "11: a capitalised source word", .source = {"x", " ", "Helsinki", " ", "on"},
       .target = {"x", " ", "helsinki"}, .history = "01", .slot = "Helsinki"},
      {.name = "11: never the first slot", .source = {"Talo", " ", "on"}, .target = {"house"}, .slot = "house"},
      {.name = "40: they after a verb: them", .source = {"näki"_cp, " ", "he"}, .target = {"saw", " ", "they"},
       .history = "03", .word_class = 5, .slot = "them"},
      {.name = "42: the month's end: from", .source = {"toukokuun", " ", "lopulta", " ", "x"}, .target = {"may"},
       .pending_after = "from", .si_after = 3},
      {.name = "44: until the end of", .source = {"toukokuun", " ", "lopulle", " ", "saakka"}, .target = {"may"},
       .slot = "until the end of may", .class_after = 8, .si_after = 5},
      {.name = "53: a name counts as a noun", .source = {"Matti"}, .target = {"Matti"}, .word_class = 2,
       .class_after = 1},
      {.name = "54: to years for vuoteen", .source = {"x", " ", "vuoteen"}, .target = {"x", " ", "to years"},
       .history = "01", .word_class = 8, .slot = "for years"},
      {.name = "57: niiden with a genitive mark", .source = {"niiden"}, .target = {"their"}, .word_class = 5,
       .genitive = 1, .class_after = 98},
      {.name = "59: him after a woman: her", .source = {"x", " ", "näki"_cp}, .target = {"x", " ", "saw him"},
       .history = "01", .word_class = 8, .slot = "saw her", .extra = her},
      {.name = "61: until after a comma", .source = {"x", ", ", "kunnes"}, .target = {"x", ", ", "until"},
       .history = "01", .word_class = 9, .leaves = true, .codes = "0181"},
  }, VerbAgreementPhraseMerges);
}

}  // namespace
}  // namespace parlento::test
