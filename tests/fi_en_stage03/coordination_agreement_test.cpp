// Nouns coordinated with "ja" and "tai", and the block of modals,
// agreement, infinitives and first-mention articles.
#include "rules_fi_en/stage03/stage03.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage03;

// The coordination procedure as a block: true when it finished the word.
bool Coordinate() {
  // The procedure reports through the shared flag and not through a return value, so it has to run
  // before the flag is read.
  AppendConjunctionToNoun();
  // The comparison yields a wrapped value, which is_true() turns into a plain bool. A flag of zero
  // means the word still goes on.
  return (WordDoneFlag > 0).is_true();
}

// The two halves of a pair are handled at different times. The first noun looks ahead, takes "and"
// or "or" and moves the source index from 1 to 3, onto the conjunction. The second noun then finds
// "house or" before it and joins at slot 1, which is why its source index, 5, runs ahead of its
// target slot, 3.
TEST(CoordinatedNouns, NounsAndPhrases) {
  // A slot counts as open for joining when the conjunction is a word of its own, so "band" does
  // not qualify although it ends in the same letters. After a join the genitive mark moves with
  // the noun, from 3 to 1. "in" stays pending after "in house and", where the second noun can
  // still find it.
  CheckAll({
      {.name = "noun before ja takes and and its pending word", .source = {"talossa", " ", "ja", " ", "autossa"},
       .target = {"house"}, .history = "", .pending = "in", .leaves = true, .slot = "in house and", .codes = "01",
       .pending_after = "in", .si_after = 3},
      {.name = "noun before tai takes or", .source = {"talo", " ", "tai", " ", "auto"}, .target = {"house"},
       .genitive = 1, .leaves = true, .slot = "house or", .codes = "01", .tag_at = 1, .tag_text = "g1", .si_after = 3},
      {.name = "a capital Ja is no conjunction", .source = {"talo", " ", "Ja", " ", "auto"}, .target = {"house"},
       .slot = "house", .si_after = 1},
      {.name = "second noun joins after or", .source = {"talo", " ", "tai", " ", "auto"},
       .target = {"house or", " ", "car"}, .si = 5, .history = "01", .genitive = 1, .slot = "house or car", .ti = 1,
       .codes = "", .check = [] { EXPECT_EQ(gen(1).get().value(), 1); EXPECT_EQ(gen(3).get().value(), 0); }},
      {.name = "second noun joins after and", .source = {"talo", " ", "ja", " ", "auto"},
       .target = {"house and", " ", "car"}, .si = 5, .history = "01", .slot = "house and car", .ti = 1, .codes = ""},
      {.name = "band is no conjunction", .source = {"bändi", " ", "auto"}, .target = {"band", " ", "car"},
       .history = "01", .slot = "car", .ti = 3, .codes = "01"},
      {.name = "phrases with different prepositions", .source = {"talossa", " ", "ja", " ", "katolla"},
       .target = {"in the house", " ", "and", " ", "on the roof"}, .history = "0188", .word_class = 9,
       .slot = "on the roof", .ti = 3, .codes = "01", .at = 1, .at_text = "in the house and"},
      {.name = "phrase without a blank is left alone", .source = {"talossa", " ", "ja", " ", "kotona"},
       .target = {"in the house", " ", "and", " ", "home"}, .history = "0188", .word_class = 9, .slot = "home",
       .ti = 5, .codes = "0188"},
  }, Coordinate);
}

// When both phrases begin with the same preposition, everything ends up in slot 1. With different
// ones, as in the table above, "and" moves to slot 1 but the second phrase keeps a slot of its
// own.
TEST(CoordinatedNouns, PhrasesWithOnePrepositionMerge) {
  Check({.name = "in the house and in the car", .source = {"talossa", " ", "ja", " ", "autossa"},
         .target = {"in the house", " ", "and", " ", "in the car"}, .history = "0188", .word_class = 9,
         .leaves = true, .ti = 1},
        Coordinate);
  // The start and the end are checked separately, so the wording between "and" and "car" is left
  // open. The slot's text is printed if the check fails.
  EXPECT_TRUE(BeginsWith(T(1), "in the house and ").is_true()) << Slot(1);
  // The second noun has to be in slot 1 too; the first check alone would also pass if it had been
  // lost.
  EXPECT_TRUE(EndsWith(T(1), "car").is_true()) << Slot(1);
}

// The source and target positions differ by one word here: "asuntojen" is token 3 while "flat"
// stands at 5. Making the plural also clears the plural flag, so a later step that tests the flag
// does not add a second ending. After the small "kaupungin" both the word and the flag stay as
// they were.
TEST(CoordinatedNouns, PluralAfterCapitalisedWord) {
  CheckAll({
      {.name = "after a capital the plural is made once", .source = {"Helsingin", " ", "asuntojen"},
       .target = {"x", " ", "Helsinki", " ", "flat"}, .si = 3, .history = "0101", .plural = 1, .genitive = 1,
       .looked_up = "asunto", .slot = "flats", .plural_after = 0},
      {.name = "after a small letter nothing happens", .source = {"kaupungin", " ", "asuntojen"},
       .target = {"x", " ", "city", " ", "flat"}, .si = 3, .history = "0101", .plural = 1, .genitive = 1,
       .looked_up = "asunto", .slot = "flat", .plural_after = 1},
  }, Coordinate);
}

}  // namespace
}  // namespace parlento::test

namespace parlento::test {
namespace {

using namespace stage03;

// Several rules reach back and rewrite earlier slots once the current word shows what they meant.
// "force" turns into "must" when a verb follows, and "the book" moves in front of "on the table".
// That move empties slot 3 instead of removing it, so the verb stays at 5 and the positions still
// match.
TEST(AgreementBlock, NounPhrasesAndModals) {
  // Blanks matter in these matches. "is ready" becomes "are ready" but a bare "is" stays, and "
  // its " is replaced inside a phrase but not at its start. "almost" looks one token ahead and
  // takes it if it is a number, moving the source index from 1 to 3. Past the end it takes the
  // empty token as well, which leaves "almost " with a blank.
  CheckAll({
      {.name = "noun moves in front of a prepositional noun", .source = {"pöydällä"_cp, " ", "kirja", " ", "on"},
       .target = {"on the table", " ", "the book", " ", "lies"}, .history = "0101", .tags = "pr  ", .word_class = 3,
       .slot = "lies", .ti = 5, .codes = "0188", .at = 1, .at_text = "the book on the table",
       .check = [] { EXPECT_EQ(Slot(3), ""); }},
      {.name = "its between blanks becomes the", .source = {"paikallaan"}, .target = {"in its place"},
       .history = "03", .slot = "in the place"},
      {.name = "its at the start stays", .source = {"paikkansa"}, .target = {"its place"}, .history = "03",
       .slot = "its place"},
      {.name = "pakko before a verb is must", .source = {"on", " ", "pakko", " ", "mennä"_cp},
       .target = {"is", " ", "force", " ", "go"}, .history = "9588", .word_class = 3, .leaves = true,
       .codes = "958803", .at = 3, .at_text = "must"},
      {.name = "pakko glossed with a blank stays", .source = {"on", " ", "pakko", " ", "mennä"_cp},
       .target = {"is", " ", "a must", " ", "go"}, .history = "9588", .word_class = 3, .slot = "go",
       .at = 3, .at_text = "a must"},
      {.name = "necessity is must", .source = {"välttämättömyys"_cp, " ", "tehdä"_cp},
       .target = {"necessity", " ", "do"}, .history = "88", .word_class = 3, .leaves = true, .at = 1,
       .at_text = "must"},
      {.name = "accompany is could", .source = {"saattaa", " ", "tulla"}, .target = {"to accompany", " ", "come"},
       .history = "03", .word_class = 3, .leaves = true, .codes = "0303", .at = 1, .at_text = "could"},
      {.name = "after can the verb is finished", .source = {"me", " ", "voimme", " ", "tulla"},
       .target = {"we", " ", "we can", " ", "come"}, .history = "2988", .word_class = 3, .leaves = true,
       .slot = "come", .codes = "298803"},
      {.name = "almost takes the number", .source = {"lähes"_cp, " ", "50", " ", "taloa"}, .target = {"almost"},
       .word_class = 5, .slot = "almost 50", .si_after = 3},
      {.name = "almost before a word stays", .source = {"lähes"_cp, " ", "puolet"}, .target = {"almost"},
       .word_class = 5, .slot = "almost", .si_after = 1},
      {.name = "almost at the end takes the empty token", .source = {"lähes"_cp}, .target = {"almost"},
       .word_class = 5, .slot = "almost ", .si_after = 3},
      {.name = "thought as", .source = {"ajateltu"}, .target = {"thought as"}, .word_class = 3, .leaves = true,
       .slot = "thought", .codes = "03", .tag_at = 1, .tag_text = "pp"},
      {.name = "modifier joins a possessive with its preposition", .source = {"hänen", " ", "uudessa"},
       .target = {"his", " ", "new"}, .history = "98", .word_class = 5, .pending = "in", .leaves = true,
       .slot = "in his new", .ti = 1, .codes = "05", .tag_at = 1, .tag_text = "pr"},
      {.name = "over after a genitive", .source = {"talon", " ", "yli"}, .target = {"house", " ", "over"},
       .history = "01", .tags = "g1", .leaves = true, .slot = "over the house", .ti = 1, .codes = "88"},
      {.name = "is becomes are after a plural subject", .source = {"talot", " ", "ovat"},
       .target = {"houses", " ", "is ready"}, .history = "01", .plural_subject = 1, .slot = "are ready"},
      {.name = "a bare is stays", .source = {"talot", " ", "ovat"}, .target = {"houses", " ", "is"}, .history = "01",
       .plural_subject = 1, .slot = "is"},
      {.name = "were becomes was after a singular subject", .source = {"talo", " ", "olivat"},
       .target = {"house", " ", "were ready"}, .history = "01", .slot = "was ready"},
      {.name = "are not with be done", .source = {"he", " ", "eivät", " ", "tehty"},
       .target = {"they", " ", "are not", " ", "be done"}, .history = "2988", .word_class = 3, .tense = 2,
       .leaves = true, .slot = "been done", .codes = "298803", .at = 3, .at_text = "have not"},
  }, ModalsAgreementArticles);
}

// Whether an infinitive gets "to" depends on what stands before it: a genitive noun, a modifier, a
// past verb, or a verb with a plural subject. A negation earlier in the history cancels it, so
// "05" gives "to leave" and "7805" plain "leave". A verb that opens the sentence has nothing
// before it and stays "Go".
TEST(AgreementBlock, InfinitivesAndVerbForms) {
  // A verb and its distant particle are translated together: "ottaa" with "kiinni" at token 5
  // gives "arrest", and "ampua" with "alas" at token 7 gives "shoot down". The particle's token is
  // then emptied, since it would otherwise be translated a second time when its turn came.
  CheckAll({
      {.name = "present verb after a singular noun as typed", .source = {"talo", " ", "tulee"},
       .target = {"house", " ", "come"}, .history = "01", .word_class = 3, .looked_up = "tulla", .leaves = true,
       .slot = "comes", .codes = "0103", .extra = [] { PreviousLookedUpForm = "talo"; }},
      {.name = "to after a genitive noun", .source = {"Matin", " ", "mennä"_cp}, .target = {"Matti", " ", "go"},
       .history = "01", .word_class = 3, .leaves = true, .slot = "to go", .codes = "0103",
       .extra = [] { gen(1) = 1; }},
      {.name = "to after a modifier", .source = {"valmis", " ", "lähteä"_cp}, .target = {"ready", " ", "leave"},
       .history = "05", .word_class = 3, .leaves = true, .slot = "to leave"},
      {.name = "no to after a modifier once negated", .source = {"ei", " ", "valmis", " ", "lähteä"_cp},
       .target = {"not", " ", "ready", " ", "leave"}, .history = "7805", .word_class = 3, .slot = "leave"},
      {.name = "to after a verb with a plural subject", .source = {"haluavat", " ", "mennä"_cp},
       .target = {"want", " ", "go"}, .history = "03", .word_class = 3, .plural_subject = 1, .leaves = true,
       .slot = "to go"},
      {.name = "verb opening the sentence", .source = {"Mene"}, .target = {"Go"}, .word_class = 3, .leaves = true,
       .slot = "Go", .codes = "03"},
      {.name = "to after a past verb", .source = {"halusi", " ", "mennä"_cp}, .target = {"wanted", " ", "go"},
       .history = "03", .word_class = 3, .leaves = true, .slot = "to go", .extra = [] { PreviousTense = 1; }},
      {.name = "negated passive after not", .source = {"talo", " ", "ei", " ", "maalata"},
       .target = {"house", " ", "not", " ", "paint"}, .history = "0178", .word_class = 3, .tense = 2,
       .leaves = true, .slot = "painted", .codes = "017888", .at = 3, .at_text = "will not be"},
      {.name = "take with kiinni four words on", .source = {"ottaa", " ", "varas", " ", "kiinni"},
       .target = {"take"}, .word_class = 3, .leaves = true, .slot = "arrest",
       .check = [] { EXPECT_EQ(S(5).get().str(), ""); }},
      {.name = "shoot with alas six words on", .source = {"ampua", " ", "se", " ", "heti", " ", "alas"},
       .target = {"shoot"}, .word_class = 1, .slot = "shoot down",
       .check = [] { EXPECT_EQ(S(7).get().str(), ""); }},
      {.name = "was taken with kiinni", .source = {"otettiin", " ", "eilen", " ", "heti", " ", "kiinni"},
       .target = {"was taken"}, .word_class = 8, .slot = "was detained"},
      {.name = "no is a negation", .source = {"ei"}, .target = {"no"}, .word_class = 8, .leaves = true,
       .codes = "78"},
      {.name = "a one-word sentence gets its full stop", .source = {"Kiitos", ""}, .target = {"thanks"},
       .word_class = 9, .check = [] {
         // Token 2 was supplied empty, so the full stop fills the separator behind the single
         // word.
         EXPECT_EQ(S(2).get().str(), ".");
         // The count has to grow along with the token, or a loop bounded by it could miss the new
         // full stop.
         EXPECT_EQ(SourceTokenCount.value(), 3);
       }},
  }, ModalsAgreementArticles);
}

// MentionedNouns is one string with a star on both sides of each word, so a noun can be matched
// whole: "*house*" is found in "*car*house*". The match ignores capitals, as "House" counts as
// mentioned. A new noun is added and gets its article, while a known one goes on unchanged with
// FirstMention at 0.
TEST(AgreementBlock, FirstMentionArticles) {
  // The article depends on the noun and on the word before it. After "is" it is "a" or "an", and
  // "university" takes "a" in spite of its vowel. "cash" gets an empty article but keeps the blank
  // that follows one, hence " cash". After a question word it is "the".
  CheckAll({
      {.name = "teacher after is", .source = {"hän", " ", "on", " ", "opettaja"},
       .target = {"he", " ", "is", " ", "teacher"}, .history = "2995", .leaves = true, .slot = "a teacher",
       .codes = "299501", .check = [] { EXPECT_EQ(MentionedNouns.str(), "*teacher*"); }},
      {.name = "apple takes an", .source = {"se", " ", "on", " ", "omena"}, .target = {"it", " ", "is", " ", "apple"},
       .history = "2995", .leaves = true, .slot = "an apple"},
      {.name = "university takes a", .source = {"se", " ", "on", " ", "yliopisto"},
       .target = {"it", " ", "is", " ", "university"}, .history = "2995", .leaves = true, .slot = "a university"},
      {.name = "cash takes no article", .source = {"se", " ", "on", " ", "käteinen"_cp},
       .target = {"it", " ", "is", " ", "cash"}, .history = "2995", .leaves = true, .slot = " cash"},
      {.name = "a noun already mentioned", .source = {"se", " ", "on", " ", "talo"},
       .target = {"it", " ", "is", " ", "House"}, .history = "2995", .slot = "House",
       .extra = [] { MentionedNouns = "*car*house*"; },
       .check = [] { EXPECT_EQ(FirstMention.value(), 0); }},
      {.name = "a number is never recorded", .source = {"2."}, .target = {"2nd"}, .word_class = 5,
       .check = [] { EXPECT_EQ(MentionedNouns.str(), "*"); }},
      {.name = "a modifier is recorded", .source = {"iso"}, .target = {"big"}, .word_class = 5,
       .check = [] {
         // A modifier enters the same list as the nouns, between the same stars, whereas numbers
         // and plurals leave the list at its bare "*".
         EXPECT_EQ(MentionedNouns.str(), "*big*");
         // The flag is 1 when the word has just been added, the opposite of the row for a noun
         // already mentioned.
         EXPECT_EQ(FirstMention.value(), 1);
       }},
      {.name = "a plural is not recorded", .source = {"talot"}, .target = {"houses"}, .plural = 1,
       .check = [] { EXPECT_EQ(MentionedNouns.str(), "*"); }},
      {.name = "the for a plural after a noun", .source = {"talo", " ", "talot"},
       .target = {"house", " ", "houses of a town"}, .history = "01", .plural = 1,
       .slot = "houses of the town"},
      {.name = "the after a question word", .source = {"missä"_cp, " ", "talo"}, .target = {"Where", " ", "house"},
       .history = "88", .leaves = true, .slot = "the house"},
      {.name = "about with a genitive", .source = {"talon", " ", "talon"}, .target = {"about", " ", "house"},
       .history = "88", .genitive = 1, .leaves = true, .slot = "about house", .ti = 1, .codes = "01", .tag_at = 1,
       .tag_text = "g1"},
  }, ModalsAgreementArticles);
}

// The list of mentioned nouns has to outlive a single word, so this test drives the block by hand
// after the first case, setting the shared state that a new word needs.
TEST(AgreementBlock, MentionsLastAcrossWords) {
  Case first{.name = "first", .source = {"se", " ", "on", " ", "omena"}, .target = {"it", " ", "is", " ", "apple"},
             .history = "2995", .leaves = true, .slot = "an apple"};
  // This call puts "apple" on the list, and the steps below rely on that.
  Check(first, ModalsAgreementArticles);
  // The next word of the same translation: no reset between them.
  T(7) = "apple";
  // The first case ended at 5 and words take odd slots, so the next one goes to 7, in source and
  // target alike.
  TargetIndex = 7;
  SourceIndex = 7;
  S(7) = "omena";
  // The source word is held in three places, as the token, as typed and as looked up, and all
  // three must agree or the rules would see a mixture of two words.
  CasedSourceWord = "omena";
  LookedUpForm = "omena";
  WordClass = 1;
  // The last code is 95, so the noun again follows a form of "be", the position in which "apple"
  // got its article before. Without it a missing article would prove nothing about the list.
  ClassHistory = "299595";
  // A noun already on the list does not finish the word, so the block hands it on to later rules.
  EXPECT_EQ(ModalsAgreementArticles(), kGoOn);
  EXPECT_EQ(Slot(7), "apple");
  EXPECT_EQ(FirstMention.value(), 0);
  // A fresh translation forgets them.
  MentionedNouns = "*";
  // The list is the one thing the test changes between the two calls. Getting the article now
  // shows that the list held it back before, and not the slot or the history.
  EXPECT_EQ(ModalsAgreementArticles(), kLeave);
  // The article is put in front of the text already in slot 7, which the first call had left as
  // plain "apple".
  EXPECT_EQ(Slot(7), "an apple");
}

// These rules correct the class or the spelling that a word came in with. The new class matters to
// later words: "was" arrives as 8 and leaves as 95, the code by which the perfect and article
// rules recognise a form of "be".
TEST(AgreementBlock, ClassesAndCapitals) {
  // "heinä" alone is a kind of grass, but before "- " it is the first half of a month name whose
  // second half comes later, so it becomes "july". The capital in the Helsinki row is restored in
  // the source token, not in the translation. A translation equal to its source apart from
  // capitals loses its pending preposition, as "at" shows in the last row.
  CheckAll({
      {.name = "päällä glossed is", .source = {"pöydän"_cp, " ", "päällä"_cp}, .target = {"table", " ", "is"},
       .history = "01", .word_class = 9, .slot = "on", .class_after = 90},
      {.name = "straw before a hyphen", .source = {"heinä"_cp, "- ", "ja"}, .target = {"straw"}, .slot = "july"},
      {.name = "forms of be are auxiliaries", .source = {"oli"}, .target = {"was"}, .word_class = 8,
       .class_after = 95},
      {.name = "a name opening the sentence is a noun written small", .source = {"Matti", " ", "tuli"},
       .target = {"Matti"}, .word_class = 2, .slot = "matti", .class_after = 1},
      {.name = "verbs are written small", .source = {"talo", " ", "TULEE"}, .target = {"house", " ", "COMES"},
       .history = "01", .word_class = 3, .tense = 1, .slot = "comes"},
      {.name = "supposed is complete", .source = {"pitäisi"_cp}, .target = {"is supposed to"}, .word_class = 8,
       .leaves = true, .codes = "88"},
      {.name = "source token regains its capital", .source = {"talo", " ", "helsinki"},
       .target = {"house", " ", "helsinki"}, .history = "01", .word_class = 9,
       .extra = [] { CapitalisedInSentence = 1; }, .check = [] { EXPECT_EQ(S(3).get().str(), "Helsinki"); }},
      {.name = "a word copied as it stands drops its pending word", .source = {"Nokialla"}, .target = {"nokialla"},
       .word_class = 9, .pending = "at", .pending_after = ""},
  }, ModalsAgreementArticles);
}

}  // namespace
}  // namespace parlento::test
