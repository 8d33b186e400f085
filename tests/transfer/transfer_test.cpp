// The English-to-Finnish word transfer on a small dictionary: English words
// in context with the class and Finnish base word chosen, the -ing, -s and
// past forms, possessives, modals, the article skipped in front of a noun,
// and what the word hands over to the rule chain.
#include <string>
#include <vector>

#include "core/text_sentence.h"
#include "engine/per_word_calls.h"
#include "lexicon/lexicon_state.h"
#include "rules_en_fi/transfer/transfer.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace parlento::testing {
namespace {

// A word before the current one: its Finnish target and its class code.
struct Before {
  const char* finnish;
  const char* code;
};

// What the transfer left for the rule chain.
struct Outcome {
  std::string target;  // UTF-8
  int word_class = 0;
  int tense = 0;
  int plural = 0;
  int done = 0;
  int handled = 0;
  int source_index = 0;
  int target_index = 0;
};

class TransferTest : public LexiconTest {
 protected:
  void SetUp() override {
    LexiconTest::SetUp();
    ModeString = "KALVIO_ES";
    SetUpWordLists();
    IrregularVerbTable = "*go#went,gone%*see#saw,seen%*buy#bought,bought%*run#ran,run%";
    FinnishVerbParadigms.Allocate(2);
    FinnishVerbParadigms.items()[2] = Text(W(
        "/laulaa#laula#lauloi#laulaisi#laulanut#laulaneet#laulettiin#"
        "/uida#ui#ui#uisi#uinut#uineet#uitiin#"
        "/juosta#juokse#juoksi#juoksisi#juossut#juosseet#juostiin#"
        "/ottaa#ota#otti#ottaisi#ottanut#ottaneet#otettiin#"));
    EnglishDictionary({{"big", "iso:5"},
                       {"book", "kirja:1|varata:3"},
                       {"can", "voida:3|tölkki:1"},
                       {"cat", "kissa:1"},
                       {"dog", "koira:1"},
                       {"go", "mennä:3"},
                       {"house", "talo:1"},
                       {"in", "in:4"},
                       {"play", "pelata:3|näytelmä:1"},
                       {"rain", "sataa:3|sade:1"},
                       {"run", "juosta:3|juoksu:1"},
                       {"saw", "saha:1"},
                       {"see", "nähdä:3"},
                       {"sing", "laulaa:3"},
                       {"swim", "uida:3"},
                       {"take", "ottaa:3"},
                       {"walk", "kävellä:3|kävely:1"},
                       {"woman", "nainen:1"}});
  }

  // The sentence's words at odd slots with blanks between them and the
  // last token after the last word; the words before the current one
  // stand in the target slots with their codes, TargetIndex on the slot
  // after them.
  Outcome Run(const std::vector<std::string>& words, const std::string& end, int word,
              const std::vector<Before>& before) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < words.size(); ++i) {
      tokens.push_back(words[i]);
      tokens.push_back(i + 1 < words.size() ? " " : end);
    }
    Sentence(tokens, 2 * word - 1);
    ClassHistory = "";
    TargetTags = Text(std::string(2000, ' '));
    for (std::size_t k = 0; k < before.size(); ++k) {
      T(static_cast<int>(2 * k + 1)) = Text(W(before[k].finnish));
      T(static_cast<int>(2 * k + 2)) = " ";
      ClassHistory = ClassHistory + before[k].code;
    }
    TargetIndex = Len(ClassHistory);
    ResetWordState();
    CurrentWord = LCase(S(SourceIndex));
    WordDoneFlag = 0;
    TranslateEnglishWord(WordDoneFlag);
    Outcome o;
    o.target = Target(static_cast<int>(TargetIndex.value()));
    o.word_class = static_cast<int>(WordClass.value());
    o.tense = static_cast<int>(Tense.value());
    o.plural = static_cast<int>(PluralFlag.value());
    o.done = static_cast<int>(WordDoneFlag.value());
    o.handled = WordHandled > 0 ? 1 : 0;
    o.source_index = static_cast<int>(SourceIndex.value());
    o.target_index = static_cast<int>(TargetIndex.value());
    return o;
  }
};

// Words in context: the class the context asks for, the Finnish base word
// found through the lemma, and the flags of the form met.
TEST_F(TransferTest, WordsInContextTakeTheClassTheirNeighboursAskFor) {
  struct Case {
    const char* shows;
    std::vector<std::string> words;
    int word;
    std::vector<Before> before;
    const char* target;
    int word_class, tense, plural;
  } cases[] = {
      {"run after a subject pronoun: the verb", {"They", "run", "home"}, 2, {{"they", "29"}}, "juosta", 3, 0, 0},
      {"run after an article, before a verb: the noun", {"The", "run", "was", "long"}, 1, {}, "juoksu", 1, 0, 0},
      {"plays after he: the verb, third person", {"He", "plays", "well"}, 2, {{"he", "29"}}, "pelata", 3, 0, 1},
      {"plays after an article: the plural noun", {"The", "plays", "were", "good"}, 1, {}, "näytelmä", 1, 0, 1},
      {"saw after I: the past of see", {"I", "saw", "a", "dog"}, 2, {{"i", "29"}}, "nähdä", 3, 1, 0},
      {"saw after an article: the noun", {"The", "saw", "is", "sharp"}, 1, {}, "saha", 1, 0, 0},
      {"went: the past of go", {"He", "went", "home"}, 2, {{"he", "29"}}, "mennä", 3, 1, 0},
      {"walked after a noun: a regular past", {"The", "dog", "walked", "home"}, 3, {{"koira", "01"}}, "kävellä",
       3, 1, 0},
      {"playing after were: the verb", {"The", "children", "were", "playing"}, 4,
       {{"lapset", "01"}, {"were", "95"}}, "pelata", 3, 0, 0},
      {"women: through woman, plural", {"The", "women", "sing"}, 1, {}, "nainen", 1, 0, 1},
      {"a modal before a two-sense verb: the verb", {"I", "can", "walk"}, 3, {{"i", "29"}, {"voida", "95"}},
       "kävellä", 3, 0, 0},
      {"the noun after a possessive", {"My", "book", "is", "here"}, 2, {{"my", "98"}}, "kirja", 1, 0, 0},
  };
  for (const auto& c : cases) {
    Outcome o = Run(c.words, ".", c.word, c.before);
    EXPECT_EQ(o.target, c.target) << c.shows;
    EXPECT_EQ(o.word_class, c.word_class) << c.shows;
    EXPECT_EQ(o.tense, c.tense) << c.shows;
    EXPECT_EQ(o.plural, c.plural) << c.shows;
  }
}

// "is running": the copula and the -ing word are one verb; the -ing word is
// taken in, so the driver goes on after it.
TEST_F(TransferTest, CopulaWithAnIngVerbIsOneVerb) {
  Outcome o = Run({"The", "dog", "is", "running"}, ".", 3, {{"koira", "01"}});
  EXPECT_EQ(o.target, "juosta");
  EXPECT_EQ(o.word_class, 3);
  EXPECT_EQ(o.source_index, 7);
}

// "will rain": "will" gets no word; the verb takes its place.
TEST_F(TransferTest, WillIsSkippedAndTheVerbTakesItsPlace) {
  Outcome o = Run({"It", "will", "rain"}, ".", 2, {{"it", "29"}});
  EXPECT_EQ(o.target, "sataa");
  EXPECT_EQ(o.source_index, 5);
  EXPECT_EQ(o.target_index, 3);
}

// Genitives: "cat's" and "dogs'" are looked up as nouns with the genitive
// flag of their slot; the article before them gets no word.
TEST_F(TransferTest, PossessivesAreNounsWithTheGenitiveFlag) {
  Outcome o = Run({"The", "cat's", "toy"}, ".", 1, {});
  EXPECT_EQ(o.target, "kissa");
  EXPECT_EQ(GenitiveFlags(o.target_index).get().value(), 1);
  EXPECT_EQ(o.source_index, 3);

  o = Run({"The", "dogs'", "house"}, ".", 1, {});
  EXPECT_EQ(o.target, "koira");
  EXPECT_EQ(GenitiveFlags(o.target_index).get().value(), 1);
  EXPECT_EQ(o.plural, 1);
}

// Finnish forms built from the verb: "laulamassa" for an -ing word opening a
// sentence, "uiminen" after a preposition.
TEST_F(TransferTest, IngFormsBecomeFinnishVerbForms) {
  Outcome o = Run({"Singing", "loudly"}, ".", 1, {});
  EXPECT_EQ(o.target, "laulamassa");
  EXPECT_EQ(o.word_class, 8);

  o = Run({"She", "rests", "after", "swimming"}, ".", 4, {{"hän", "29"}, {"lepää", "03"}, {"after", "90"}});
  EXPECT_EQ(o.target, "uiminen");
  EXPECT_EQ(o.word_class, 1);

  // On the strong grade of the verb, not on the "ota" of "otan".
  o = Run({"Taking", "photos"}, ".", 1, {});
  EXPECT_EQ(o.target, "ottamassa");
  o = Run({"She", "rests", "after", "taking"}, ".", 4, {{"hän", "29"}, {"lepää", "03"}, {"after", "90"}});
  EXPECT_EQ(o.target, "ottaminen");
}

// Function words stay English with the class the chain reads; "so" is
// "niin" at once.
TEST_F(TransferTest, FunctionWordsStayEnglishWithTheirClasses) {
  struct Case {
    std::vector<std::string> words;
    int word;
    std::vector<Before> before;
    const char* target;
    int word_class;
  } cases[] = {
      {{"They", "sleep"}, 1, {}, "they", 29},
      {{"It", "is", "their", "house"}, 3, {{"se", "29"}, {"is", "95"}}, "their", 98},
      {{"It", "is", "so", "big"}, 3, {{"se", "29"}, {"is", "95"}}, "niin", 8},
      {{"The", "dog", "is", "big"}, 3, {{"koira", "01"}}, "is", 95},
  };
  for (const auto& c : cases) {
    Outcome o = Run(c.words, ".", c.word, c.before);
    EXPECT_EQ(o.target, c.target) << c.words[c.word - 1];
    EXPECT_EQ(o.word_class, c.word_class) << c.words[c.word - 1];
  }
}

// A word no rule of the transfer takes goes to the verb-phrase transfer: a
// capitalised word unknown to the dictionary passes through as a noun; an
// unknown word in lower case comes back unhandled, nothing written.
TEST_F(TransferTest, WordsNoRuleTakesGoToTheVerbPhraseTransfer) {
  Outcome o = Run({"We", "like", "Helsinki"}, ".", 3, {{"me", "29"}, {"pitää", "03"}});
  EXPECT_EQ(o.target, "Helsinki");
  EXPECT_EQ(o.word_class, 1);
  EXPECT_EQ(o.handled, 1);

  o = Run({"We", "like", "blorfs"}, ".", 3, {{"me", "29"}, {"pitää", "03"}});
  EXPECT_EQ(o.handled, 0);
  EXPECT_EQ(o.target_index, 4);
}

// A regular form that no rule reaches in its context is still taken
// through its lemma at the end: "sings" after a verb, where the context
// rules ask only for a noun, is the verb "laulaa" in the third person.
TEST_F(TransferTest, ARegularFormNoContextRuleTakesIsFoundThroughItsLemma) {
  Outcome o = Run({"We", "like", "sings"}, ".", 3, {{"me", "29"}, {"pitää", "03"}});
  EXPECT_EQ(o.target, "laulaa");
  EXPECT_EQ(o.word_class, 3);
  EXPECT_EQ(o.plural, 1);
  EXPECT_EQ(o.handled, 1);
}

// The per-word step hands the transfer's word to the rule chain: the
// Finnish word in its slot, its class and the tense of the form met.
TEST_F(TransferTest, ThePerWordStepHandsTheWordToTheChain) {
  Sentence({"He", " ", "went", " ", "home", "."}, 3);
  ClassHistory = "29";
  TargetTags = Text(std::string(2000, ' '));
  T(1) = "he";
  TargetIndex = 2;
  ResetWordState();
  CurrentWord = "went";
  TranslateSourceWord();
  EXPECT_GT(WordHandled.value(), 0);
  EXPECT_EQ(Target(3), "mennä");
  EXPECT_EQ(WordClass.value(), 3);
  EXPECT_EQ(Tense.value(), 1);
  EXPECT_EQ(TargetIndex.value(), 3);
}

// The gate of a row that asks for the word two back: it opens for every
// word the row's list may hold, whatever its case, and for a word of two
// parts, which may stand across two of the list's words.
TEST(TransferRowGates, ListShapesOpenForEveryWordTheListMayHold) {
  const char* const list = " a an the ";
  const transfer::ListShapes articles(list);
  const struct {
    const char* word;
    bool may;
  } cases[] = {
      {"the", true}, {"The", true}, {"AN", true}, {"a", true}, {"a an", true},
      {"them", false}, {"to", false}, {"bee", false}, {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(articles.MayHold(c.word), c.may) << c.word;
    if (LCaseIn(Text(c.word), list).is_true()) EXPECT_TRUE(articles.MayHold(c.word)) << c.word;
  }
  // A double blank holds the empty word; a word of 31 letters or more is
  // told by its first letter alone.
  EXPECT_TRUE(transfer::ListShapes(" a  b ").MayHold(""));
  const std::string longest(40, 'x');
  EXPECT_TRUE(transfer::ListShapes(" " + longest + " ").MayHold(std::string(35, 'x')));
}

}  // namespace
}  // namespace parlento::testing
