// English look-up through lemmas, irregular verb forms, multi-word phrases.
#include <string>

#include "lexicon_fixture.h"

namespace parlento::testing {
namespace {

// Drives LookUpEnglishWord one word at a time and reads the outcome from the engine's global
// state: WordHandled, LookedUpForm, the target slots and the form flags.
class EnglishTest : public LexiconTest {
 protected:
  // `marker` is a colon and the wanted class digit, such as ":3" for a verb. TargetIndex survives
  // the reset, so a second hit in the same test lands in Target(2) unless the caller sets the
  // index back to 0.
  void Find(const std::string& word, const char* marker) {
    ResetWordState();
    CurrentWord = Text(W(word));
    Text m = marker;
    Num cut = 0;
    Text ending = "";
    LookUpEnglishWord(m, cut, ending);
  }
};

TEST_F(EnglishTest, InflectedFormsReduceToTheirLemmas) {
  // Must come before EnglishDictionary: loading the tables closes every open file, and with it the
  // target-word file the dictionary helper has just opened.
  SetUpWordLists();
  EnglishDictionary({{"box", "laatikko:1"},
                     {"carry", "kantaa:3"},
                     {"cat", "kissa:1"},
                     {"city", "kaupunki:1"},
                     {"fly", "lentää:3|kärpänen:1"},
                     {"hit", "lyödä:3"},
                     {"knife", "veitsi:1"},
                     {"love", "rakastaa:3|rakkaus:1"},
                     {"make", "tehdä:3"},
                     {"stop", "pysähtyä:3"},
                     {"walk", "kävellä:3|kävely:1"}});
  // An empty lemma marks an expected miss. The plural column follows the -s ending rather than the
  // noun class, so «walks» asked for as a verb expects 1 as well.
  struct Case {
    const char* word;
    const char* marker;
    const char* lemma;  // "" for not found
    const char* target;
    int ing, plural, tense;
  } cases[] = {
      {"walking", ":3", "walk", "kävellä", 1, 0, 0},
      {"making", ":3", "make", "tehdä", 1, 0, 0},
      {"hitting", ":3", "hit", "lyödä", 1, 0, 0},
      {"walking", ":1", "", "", 0, 0, 0},  // -ing only for verbs
      {"cats", ":1", "cat", "kissa", 0, 1, 0},
      {"cat's", ":1", "cat", "kissa", 0, 0, 0},  // a genitive, no plural
      {"boxes", ":1", "box", "laatikko", 0, 1, 0},
      {"cities", ":1", "city", "kaupunki", 0, 1, 0},
      {"knives", ":1", "knife", "veitsi", 0, 1, 0},
      {"flies", ":1", "", "", 0, 0, 0},  // only the word's own bucket is searched
      {"walks", ":3", "walk", "kävellä", 0, 1, 0},
      {"loved", ":3", "love", "rakastaa", 0, 0, 1},
      {"walked", ":3", "walk", "kävellä", 0, 0, 1},
      {"carried", ":3", "carry", "kantaa", 0, 0, 1},
      {"stopped", ":3", "stop", "pysähtyä", 0, 0, 1},
      {"loved", ":1", "", "", 0, 0, 0},  // -d only for verbs
      {"walk", ":1", "walk", "kävely", 0, 0, 0},
      {"", ":1", "", "", 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Puts each hit in slot 1 and lets a miss be seen as an index still at 0.
    TargetIndex = 0;
    Find(c.word, c.marker);
    if (*c.lemma) {
      EXPECT_GT(WordHandled.value(), 0) << c.word;
      EXPECT_EQ(cp1252::ToUtf8(LookedUpForm.str()), c.lemma) << c.word;
      EXPECT_EQ(EnglishHeadword.str(), c.lemma) << c.word;
      EXPECT_EQ(Target(1), c.target) << c.word;
      EXPECT_EQ(TargetIndex.value(), 1) << c.word;
    } else {
      // LookedUpForm is not checked on a miss, because it can still hold the last candidate tried,
      // as the next test shows with «runny».
      EXPECT_EQ(WordHandled.value(), 0) << c.word;
      EXPECT_EQ(TargetIndex.value(), 0) << c.word;
    }
    // Checked on misses too: a reduction that was tried and dropped must leave no flag behind.
    EXPECT_EQ(IngFormFlag.value(), c.ing) << c.word;
    EXPECT_EQ(PluralFlag.value(), c.plural) << c.word;
    EXPECT_EQ(EnglishPluralFound.value(), c.plural) << c.word;
    // Cleared by hand so that a plural found here cannot be counted for the next word.
    EnglishPluralFound = 0;
    EXPECT_EQ(Tense.value(), c.tense) << c.word;
  }
}

TEST_F(EnglishTest, FirstCandidateFoundEndsTheReduction) {
  EnglishDictionary({{"run", "juosta:3"}, {"runny", "vetinen:5"}});
  Find("running", ":3");  // «runny» before «run»: no verb group, not found
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 0);
  EXPECT_EQ(LookedUpForm.str(), "runny");
}

TEST_F(EnglishTest, DirectHitNeedsTheWantedClass) {
  // «borer» carries the ":3" that makes the look-up give up «bore», although it is another
  // headword. The second dictionary differs only in lacking that entry.
  EnglishDictionary({{"bore", "porasi:6"}, {"bored", "kyllästynyt:5"}, {"borer", "porata:3"}});
  Find("bore", ":3");  // «:3» further on in the bucket: the hit is dropped
  EXPECT_EQ(WordHandled.value(), 0);

  ResetAllState();
  EnglishDictionary({{"bore", "porasi:6"}, {"bored", "kyllästynyt:5"}});
  Find("bore", ":3");  // no «:3» anywhere after it: kept, as a verb in the past
  EXPECT_EQ(Target(1), "porasi");
  EXPECT_EQ(WordClass.value(), 3);
  EXPECT_EQ(Tense.value(), 1);
}

// A word whose own line has no sense of the wanted class is reduced to its
// lemma even when that class occurs nowhere after it in the bucket.
TEST_F(EnglishTest, LineWithoutTheWantedSenseGoesToItsLemma) {
  // «running» has groups 5 and 1 only, so asking for ":3" passes over its own line and reaches
  // «run», whose verb group gives «juosta».
  EnglishDictionary({{"run", "juosta:3|juoksu:1"}, {"running", "jatkuva:5|juokseminen:1"}});
  Find("running", ":3");
  EXPECT_EQ(Target(1), "juosta");
  EXPECT_EQ(WordClass.value(), 3);
  EXPECT_EQ(IngFormFlag.value(), 1);
  Find("running", ":5");  // its own sense, as before
  EXPECT_EQ(Target(2), "jatkuva");
}

TEST_F(EnglishTest, GroupOfClassEightComesFirst) {
  // Asked for ":3", «own» still yields its class 8 group, and WordClass reports 8, not the class
  // asked for.
  EnglishDictionary({{"own", "oma:8|omistaa:3"}, {"owner", "omistaja:2"}});
  Find("own", ":3");
  EXPECT_EQ(Target(1), "oma");
  EXPECT_EQ(WordClass.value(), 8);
  Find("owner", ":1");  // a name reads as a noun
  EXPECT_EQ(Target(2), "omistaja");
  EXPECT_EQ(WordClass.value(), 1);
}

TEST_F(EnglishTest, IrregularForms) {
  SetUpWordLists();
  // Tense 1 is the past and 2 the participle. A verb whose past equals its base, such as «fit»,
  // counts as found, while the plain base «smite» is not found and stays unchanged.
  struct Case {
    const char* word;
    int found;
    const char* base;
    int tense;
  } cases[] = {
      {"smote", 1, "smite", 1}, {"smitten", 1, "smite", 2}, {"fit", 1, "fit", 1},   {"quit", 1, "quit", 1},
      {"mown", 1, "mow", 2},    {"mowed", 1, "mow", 1},     {"smite", 0, "smite", 0}, {"abode", 1, "abide", 1},
      {"wet", 1, "wet", 1},
  };
  for (const auto& c : cases) {
    ResetWordState();
    CurrentWord = c.word;
    Num found = 0;
    ReadIrregularVerbForms(found);
    EXPECT_EQ(found.value(), c.found) << c.word;
    EXPECT_EQ(CurrentWord.str(), c.base) << c.word;
    EXPECT_EQ(Tense.value(), c.tense) << c.word;
    EXPECT_EQ(IrregularFormCode.value(), c.tense) << c.word;
  }
}

TEST_F(EnglishTest, PastOfOneVerbBeatsParticipleOfAnother) {
  // Each entry reads *base#past,participle%. «laid» fills both places of «lay», and the past is
  // taken: Tense is 1, not 2.
  IrregularVerbTable = "*lie#lay,lain%*lay#laid,laid%";
  CurrentWord = "laid";
  Num found = 0;
  ReadIrregularVerbForms(found);
  EXPECT_EQ(CurrentWord.str(), "lay");
  EXPECT_EQ(Tense.value(), 1);
}

class PhraseTest : public LexiconTest {
 protected:
  void Phrase(const std::vector<std::string>& tokens) {
    Sentence(tokens, 1);
    CurrentWord = LCase(S(1));
    // A value the look-up does not give in these tests, so that a 0 afterwards proves it was
    // written by the call.
    done_ = 9;
    LookUpMultiWordPhrase(done_);
  }
  Num done_;
};

TEST_F(PhraseTest, LongestPhraseFirst) {
  FinnishDictionary({{"ei kukaan", "nobody:4"}, {"ei kukaan muu kuin minä", "nobody but me:4"}});
  Phrase({"Ei", " ", "kukaan", " ", "muu", " ", "kuin", " ", "minä", "."});
  EXPECT_EQ(done_.value(), 2);
  // The phrase covers slots 1 to 9, and the index stops on its last word, leaving the full stop in
  // slot 10 unread.
  EXPECT_EQ(SourceIndex.value(), 9);
  EXPECT_EQ(Target(1), "nobody but me");
  EXPECT_EQ(TargetIndex.value(), 1);
}

TEST_F(PhraseTest, SeparatorBeforeTheLastWordMustBeABlank) {
  FinnishDictionary({{"a b", "ab:4"}, {"a b c", "abc:4"}});
  // Only the blank in slot 4, before «c», is tested for the long phrase; the comma in slot 2 does
  // not stop it. For «a b» that comma is the last separator, so the phrase is refused.
  Phrase({"a", ", ", "b", " ", "c"});  // «a b c» is tried, «a b» is not
  EXPECT_EQ(Target(1), "abc");
  EXPECT_EQ(SourceIndex.value(), 5);

  ResetAllState();
  FinnishDictionary({{"a b", "ab:4"}});
  Phrase({"a", ", ", "b", " ", "c"});
  // A miss must leave the index, the targets and CurrentWord as they were, so that the word can
  // still be looked up by itself.
  EXPECT_EQ(done_.value(), 0);
  EXPECT_EQ(SourceIndex.value(), 1);
  EXPECT_EQ(TargetIndex.value(), 0);
  EXPECT_EQ(CurrentWord.str(), "a");
}

TEST_F(PhraseTest, NoTryReachesPastTheLastSlot) {
  FinnishDictionary({{"talo", "house:1"}});
  // The tokens are set directly because Sentence fills from slot 1. A two-word try ends exactly on
  // the last slot; a third word would need slot kTokenSlots + 2.
  S(kTokenSlots - 2) = "Talo";
  S(kTokenSlots - 1) = " ";
  S(kTokenSlots) = "on";
  SourceIndex = kTokenSlots - 2;
  CurrentWord = "talo";
  done_ = 9;
  LookUpMultiWordPhrase(done_);
  EXPECT_EQ(done_.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 0);  // «talo» alone was never looked up
  EXPECT_EQ(SourceIndex.value(), kTokenSlots - 2);
}

}  // namespace
}  // namespace parlento::testing
