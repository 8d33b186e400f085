// The participle clause builder on runs of slots laid out as the rule
// stages leave them: the words before the current one with their class
// codes and tags, single blanks between them, and the current word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english/participle_clause.h"
#include "tests/support/fake_lexicon.h"

namespace parlento::test {
namespace {

using testing_support::FakeLexicon;
using testing_support::U;
using testing_support::W;

// Runs BuildParticipleClause on sentences laid by hand into the global slots and compares the
// merged English text, the slot indexes, the class history and the separators. SetUp resets the
// state and points the builder's calls for look-up, capitalisation and articles at simple test
// functions, so the results depend on the laid words alone. Lay then fills the slots from a list
// of Word entries, and flags such as PluralSubject or gen are set last, before the builder runs.
struct Word {
  const char* target;
  // Lay joins the codes into ClassHistory without separators, so a code of another width would
  // shift the ones after it.
  const char* code;  // two digits
  // Lay writes the tag over exactly two blanks of the tag string; a longer tag would push the
  // later tags out of place.
  const char* tag;   // two characters
  const char* source;
};

// Counts the capitalisation calls of one run; SetUp sets it back to 0.
int g_capitalised = 0;
void CountCapitalisation() { ++g_capitalised; }
void TheArticle(Num&, Text& article) { article = "the"; }
// Gives "a" in spite of its name. TheArticle gives "the", so the two article calls can be told
// apart in the output.
void NoArticle(Text&, Text& article) { article = "a"; }

class ParticipleClause : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    ModeString = "KALVIO_SE";
    saved_ = ParticipleCalls();
    ParticipleCalls().look_up_word = &FakeLexicon::LookUp;
    ParticipleCalls().apply_source_capitalisation = &CountCapitalisation;
    ParticipleCalls().choose_article_for_slot = &TheArticle;
    ParticipleCalls().choose_article_for_word = &NoArticle;
    // The look-up starts with no words; a test that needs one calls Reset again after SetUp.
    FakeLexicon::Reset({});
    g_capitalised = 0;
  }
  void TearDown() override { ParticipleCalls() = saved_; }

  // The finished words, then the current word; `after` are source words
  // after the current one.
  void Lay(std::vector<Word> before, Word current, std::vector<const char*> after = {}) {
    std::string codes;
    std::string tags(2000, ' ');
    int slot = 1;
    for (const Word& w : before) {
      T(slot) = Text(w.target);
      T(slot + 1) = " ";
      S(slot) = Text(W(w.source));
      S(slot + 1) = " ";
      codes += w.code;
      // Slots count from 1 and the string from 0. A tag covers the characters of its word and of
      // the blank behind it: slot 3 has characters 3 and 4.
      tags.replace(static_cast<std::size_t>(slot - 1), 2, w.tag);
      slot += 2;
    }
    T(slot) = Text(current.target);
    S(slot) = Text(W(current.source));
    S(slot + 1) = " ";
    tags.replace(static_cast<std::size_t>(slot - 1), 2, current.tag);
    int s = slot + 2;
    for (const char* a : after) {
      // Following words get a source slot only, as they have no translation yet.
      S(s) = Text(W(a));
      S(s + 1) = " ";
      s += 2;
    }
    // The full stop replaces the last blank, also when no word follows. With the current word in
    // slot 5 and one word after it, s is 9, so the stop goes into slot 8 and the token count is 8.
    S(s - 1) = ". ";
    SourceTokenCount = s - 1;
    TargetIndex = slot;
    SourceIndex = slot;
    // The history holds the finished words only; the current word has its class in WordClass.
    ClassHistory = Text(codes);
    TargetTags = Text(tags);
    CasedSourceWord = S(slot);
    CurrentWord = LCase(CasedSourceWord);
    LookedUpForm = CurrentWord;
    WordClass = 1;
  }
  static std::string Slot(int i) { return U(T(i)); }

  // Set by the builder: 1 when the current word was merged into a clause. A 0 does not mean that
  // nothing changed, as the last test shows.
  Num done = 0;

 private:
  ParticipleClauseCalls saved_;
};

TEST_F(ParticipleClause, NounParticipleNounBecomesRelativeClause) {
  // "Taloa korjannut mies": "man which repaired house," from the start.
  Lay({{"house", "01", "  ", "Taloa"}, {"repaired", "03", "pp", "korjannut"}}, {"man", "01", "  ", "mies"}, {"lähti"});
  BuildParticipleClause(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Slot(1), "man which repaired house");
  EXPECT_EQ(TargetIndex.value(), 1);
  // The codes 01 and 03 of the two finished words give way to a single 88 for the merged clause.
  EXPECT_EQ(U(ClassHistory), "88");
  // The comma goes into the source separator behind the current word, which was laid in slot 5.
  EXPECT_EQ(U(S(6)), ", ");
  EXPECT_EQ(g_capitalised, 1);
}

TEST_F(ParticipleClause, GenitiveAgentWithBy) {
  // "miehen kirjoittama kirja": "book written by the man,".
  Lay({{"saw", "03", "  ", "näin"}, {"man", "01", "g1", "miehen"}, {"written by", "03", "pp", "kirjoittaman"}},
      {"book", "01", "  ", "kirjan"});
  BuildParticipleClause(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Slot(3), "book written by the man");
  EXPECT_EQ(TargetIndex.value(), 3);
  // The verb in slot 1 stays outside the clause, so its 03 is kept before the 88.
  EXPECT_EQ(U(ClassHistory), "0388");
  // Characters 3 to 6 held the tags "g1" and "pp" of slots 3 and 5; the merge must blank both.
  EXPECT_EQ(U(Mid(TargetTags, 3, 4)), "    ");
}

TEST_F(ParticipleClause, ToHaveWithAgreementCopiesTheCurrentWord) {
  Lay({{"to the city", "01", "pr", "kaupunkiin"},
       {"to have built", "03", "pp", "rakentaneen"},
       {"man", "01", "g1", "miehen"}},
      {"house", "01", "  ", "talo"});
  BuildParticipleClause(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Slot(1), "man house which has built to the city");
  EXPECT_EQ(TargetIndex.value(), 3);
  // The current word stands in the merged text of slot 1 and once more in slot 3, where
  // TargetIndex now points.
  EXPECT_EQ(Slot(3), "house");
  EXPECT_EQ(U(ClassHistory), "88");
  // A plural subject: "which have".
  SetUp();
  Lay({{"to the city", "01", "pr", "kaupunkiin"},
       {"to have built", "03", "pp", "rakentaneiden"},
       {"men", "01", "g1", "miesten"}},
      {"house", "01", "  ", "talo"});
  PluralSubject = 1;
  BuildParticipleClause(done);
  EXPECT_EQ(Slot(1), "men house which have built to the city");
}

TEST_F(ParticipleClause, AuxiliaryAndParticipleBeforeANounAgree) {
  // The auxiliary is laid in the wrong number, "have" before "house", so merely copying it would
  // fail; the second run does the reverse.
  Lay({{"in the city", "01", "pr", "kaupungissa"}, {"have", "95", "  ", "on"}, {"built", "03", "pp", "rakennettu"}},
      {"house", "01", "  ", "talo"});
  BuildParticipleClause(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Slot(1), "house has built the in the city");
  EXPECT_EQ(U(S(8)), ", ");
  SetUp();
  Lay({{"in the city", "01", "pr", "kaupungissa"}, {"has", "95", "  ", "on"}, {"built", "03", "pp", "rakennettu"}},
      {"houses", "01", "  ", "talot"});
  PluralFlag = 1;
  BuildParticipleClause(done);
  EXPECT_EQ(Slot(1), "houses have built the in the city");
}

TEST_F(ParticipleClause, GuardsLeaveEverythingAsItWas) {
  struct Case {
    const char* name;
    std::vector<Word> before;
    Word current;
    std::vector<const char*> after;
  };
  // The coordinator case is nearly the run of the first test, with "ja" in place of "lähti" after
  // the noun; that alone must stop the merge.
  const std::vector<Case> cases = {
      {"the first word of a sentence", {}, {"house", "01", "  ", "talo"}, {}},
      {"a year as the current word", {{"house", "01", "  ", "talo"}, {"built", "03", "pp", "rakennettu"}},
       {"1990", "05", "  ", "1990"}, {}},
      {"a progressive verb slot", {{"house", "01", "  ", "talo"}, {"is building", "03", "  ", "rakentaa"}},
       {"man", "01", "  ", "mies"}, {}},
      {"a coordinator after the word", {{"house", "01", "  ", "talo"}, {"repaired", "03", "pp", "korjannut"}},
       {"man", "01", "  ", "mies"}, {"ja"}},
      {"a negated verb slot", {{"house", "01", "  ", "talo"}, {"is not built", "03", "pp", "rakentamaton"}},
       {"man", "01", "  ", "mies"}, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    Lay(c.before, c.current, c.after);
    const std::string codes = U(ClassHistory);
    const int ti = static_cast<int>(TargetIndex.value());
    BuildParticipleClause(done);
    EXPECT_EQ(done.value(), 0) << c.name;
    EXPECT_EQ(TargetIndex.value(), ti) << c.name;
    EXPECT_EQ(U(ClassHistory), codes) << c.name;
    EXPECT_EQ(Slot(ti), c.current.target) << c.name;
  }
}

TEST_F(ParticipleClause, GenitiveNounTakesAFollowingPostposition) {
  FakeLexicon::Reset({{"takana", {"behind", 81, ""}}});
  // The blanks on both sides let the word be matched as a whole list entry.
  PostpositionList = " takana ";
  Lay({{"stood", "03", "  ", "seisoi"}}, {"house", "01", "g1", "talon"}, {"takana"});
  gen(3) = 1;
  BuildParticipleClause(done);
  EXPECT_EQ(Slot(3), "behind the house");
  EXPECT_EQ(TargetIndex.value(), 3);
  // The postposition in source slot 5 has been used up, so the source index moves from 3 to 5
  // while the target stays in slot 3.
  EXPECT_EQ(SourceIndex.value(), 5);
  EXPECT_EQ(gen(3).get().value(), 0);
  EXPECT_EQ(done.value(), 0);
}

TEST_F(ParticipleClause, SimplePastBetweenTwoNounsAsksForAnArticle) {
  Lay({{"saw", "03", "  ", "näki"}, {"to the village", "01", "pr", "kylään"}, {"arrived", "03", "pt", "saapui"}},
      {"man", "01", "  ", "mies"});
  BuildParticipleClause(done);
  EXPECT_EQ(done.value(), 1);
  // The verb has the tag "pt" here, not "pp", and the clause is joined without "which".
  EXPECT_EQ(Slot(3), "man arrived to the village");
  EXPECT_EQ(U(ClassHistory), "0388");
}

TEST_F(ParticipleClause, RunMergedAndCurrentWordMovedBehindIt) {
  // Rule of the run "noun, participle, noun" with the current word after.
  Lay({{"saw", "03", "  ", "näki"}, {"into the house", "01", "pr", "taloon"}, {"went", "03", "pt", "meni"},
       {"man", "01", "  ", "mies"}},
      {"today", "01", "  ", "tänään"});
  BuildParticipleClause(done);
  EXPECT_EQ(done.value(), 0);
  EXPECT_EQ(Slot(3), "man went into the house");
  // The current word was laid in slot 9. Slots 3, 5 and 7 shrink into slot 3, so it moves up to
  // slot 5, with a comma in slot 4.
  EXPECT_EQ(TargetIndex.value(), 5);
  EXPECT_EQ(Slot(5), "today");
  EXPECT_EQ(Slot(4), ", ");
  // The three codes 01, 03 and 01 of the run become one 88 behind the 03 of slot 1.
  EXPECT_EQ(U(ClassHistory), "0388");
}

}  // namespace
}  // namespace parlento::test
