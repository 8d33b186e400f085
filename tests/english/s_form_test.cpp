// MakeSForm: plurals and third persons of the word in the current slot,
// irregular and uncountable nouns, the once-per-word and once-per-slot
// guards, and the words before it that follow the number.
#include <gtest/gtest.h>

#include "core/rules.h"
#include "engine/procedures.h"
#include "tests/english/forms_fixture.h"

namespace parlento {
namespace {

using test::FreshSentence;
using test::PutWord;
using test::Slot;

// "saw" (a verb) + plural noun at slot 3, from the Finnish plural "talot".
void PrepareNoun(const std::string& noun) {
  FreshSentence();
  PutWord(3, noun, "talot");
  TargetTokens(1) = "saw";
  ClassHistory = "03";
  PreviousWordClass = 3;
  WordClass = 1;
  SavedWordClass = 1;
  LookedUpForm = "talo";
  PluralFlag = 1;
}

// "he" + verb at slot 3, from a Finnish third person singular "leikkii".
void PrepareVerb(const std::string& verb) {
  FreshSentence();
  PutWord(3, verb, "leikkii");
  TargetTokens(1) = "he";
  ClassHistory = "29";
  PreviousWordClass = 29;
  WordClass = 3;
  SavedWordClass = 3;
  LookedUpForm = "leikki\xE4";
}

// MakeSForm as the program runs it, or with every gate checked: then no
// rule may have fired behind a shut gate.
void RunSForm(bool checked, const char* word) {
  core::g_gate_faults.clear();
  core::g_check_gates = checked;
  MakeSForm();
  core::g_check_gates = false;
  for (const core::RuleSite* site : core::g_gate_faults)
    ADD_FAILURE() << word << ": rule " << site->group << " " << site->name << " fired behind a shut gate";
  core::g_gate_faults.clear();
}

struct SCase {
  const char* word;
  const char* expected;
};

TEST(SForm, PluralsOfNouns) {
  const SCase cases[] = {
      // Regular endings.
      {"car", "cars"},            {"traffic light", "traffic lights"}, {"box", "boxes"},
      {"church", "churches"},     {"dish", "dishes"},     {"class", "classes"},
      {"virus", "viruses"},       {"city", "cities"},     {"key", "keys"},
      {"wolf", "wolves"},         {"shelf", "shelves"},   {"half", "halves"},
      {"gulf", "gulfs"},
      {"wife", "wives"},          {"knife", "knives"},    {"foot", "feet"},
      {"fireman", "firemen"},     {"ally", "allies"},     {"close ally", "close allies"},
      {"salesperson", "salespersons"},                    {"family life", "family lives"},
      {"home country", "home countries"},
      // Irregular plurals.
      {"man", "men"},             {"woman", "women"},     {"old man", "old men"},
      {"policewoman", "policewomen"}, {"child", "children"}, {"foster child", "foster children"},
      {"grandchild", "grandchildren"}, {"tooth", "teeth"}, {"front tooth", "front teeth"},
      {"goose", "geese"},         {"wild goose", "wild geese"}, {"mouse", "mice"},
      {"computer mouse", "computer mice"},                {"thief", "thieves"},
      {"belief", "beliefs"},      {"chief", "chiefs"},    {"passer-by", "passers-by"},
      {"the cat", "cats"},
      // Plain "s" where "man" or "foot" is no compound part, and for "grief".
      {"human", "humans"},        {"barefoot", "barefoots"}, {"grief", "griefs"},
      {"clubfoot", "clubfeet"},
      // Words some rule asks for by name.
      {"oligarch", "oligarchs"},  {"decade", "decades"},  {"parent", "parents"},
      {"brief", "briefs"},        {"troop", "troops"},    {"right", "rights"},
  };
  for (const SCase& c : cases) {
    for (const bool checked : {false, true}) {
      PrepareNoun(c.word);
      RunSForm(checked, c.word);
      EXPECT_EQ(Slot(3), c.expected) << c.word;
    }
  }
}

TEST(SForm, UncountableAndPluralNounsKeepTheirForm) {
  const char* kept[] = {"rice",   "snow",    "information", "sheep",  "fish",
                        "equipment", "police", "people",    "goods",  "big money",
                        "three dollars", "children", "1990s", "july", "black", "Lapland"};
  for (const char* word : kept) {
    for (const bool checked : {false, true}) {
      PrepareNoun(word);
      RunSForm(checked, word);
      EXPECT_EQ(Slot(3), word);
    }
  }
}

TEST(SForm, NounInItsDictionaryFormOrAPartitiveStaysSingular) {
  // The dictionary form "talo", as typed or followed by a partitive ending
  // (in any case for "a" and "ta"), or by "maata"; a longer or another
  // ending goes on to the plural.
  const SCase cases[] = {
      {"talo", "house"},    {"taloa", "house"},      {"talota", "house"},   {"Taloa", "house"},
      {"TALOTA", "house"},  {"talotta", "house"},    {"talomaata", "house"}, {"talot", "houses"},
      {"talotaa", "houses"}, {"Talottaa", "houses"},
  };
  for (const SCase& c : cases) {
    PrepareNoun("house");
    CasedSourceWord = c.word;
    MakeSForm();
    EXPECT_EQ(Slot(3), c.expected) << c.word;
  }
}

TEST(SForm, ThirdPersonOfVerbs) {
  const SCase cases[] = {
      {"play", "plays"},          {"look at", "looks at"},  {"give up", "gives up"},
      {"hurry up", "hurries up"}, {"fix", "fixes"},         {"watch", "watches"},
      {"go", "goes"},             {"do", "does"},           {"do it", "does it"},
      {"go home", "goes home"},   {"have to", "has to"},    {"be late", "is late"},
      // Left alone.
      {"can go", "can go"},       {"must be", "must be"},   {"can't", "can't"},
      {"might", "might"},
  };
  for (const SCase& c : cases) {
    for (const bool checked : {false, true}) {
      PrepareVerb(c.word);
      RunSForm(checked, c.word);
      EXPECT_EQ(Slot(3), c.expected) << c.word;
    }
  }
}

TEST(SForm, VerbGateKeepsFinnishPluralsAndNonThirdPersons) {
  for (const char* source : {"tekev\xE4t", "sy\xF6", "tehd\xE4\xE4n"}) {
    PrepareVerb("do");
    TypedSourceWord = source;
    SourceTokens(3) = source;
    MakeSForm();
    EXPECT_EQ(Slot(3), "do") << source;
  }
  // In a "when" clause the verb passes the gate.
  PrepareVerb("play");
  TypedSourceWord = "leikki";
  PendingWord = "when";
  MakeSForm();
  EXPECT_EQ(Slot(3), "plays");
  EXPECT_EQ(PluralSubjectMark.value(), 1);
}

TEST(SForm, SecondCallWithinOneWordAddsNothing) {
  // A noun is held by the once-per-word guard.
  PrepareNoun("cat");
  MakeSForm();
  MakeSForm();
  EXPECT_EQ(Slot(3), "cats");
  EXPECT_EQ(SFormNounIndex.value(), 3);

  // A verb is held by the once-per-slot guard.
  PrepareVerb("play");
  MakeSForm();
  MakeSForm();
  EXPECT_EQ(Slot(3), "plays");
  EXPECT_EQ(SavedTargetIndex.value(), 3);

  // A hyphenated source word passes both; the list of done words holds it.
  PrepareNoun("belief");
  CasedSourceWord = "usko-asiat";
  SourceTokens(3) = "usko-asiat";
  MakeSForm();
  MakeSForm();
  EXPECT_EQ(Slot(3), "beliefs");
  EXPECT_EQ(SFormDoneList.str(), "*3*");
}

TEST(SForm, NegatedVerbTakesDoesNotAndAbsorbsTheNegation) {
  for (int plural : {0, 1}) {
    FreshSentence();
    PutWord(5, "know", "tiet\xE4\xE4");
    TargetTokens(1) = "the man";
    TargetTokens(3) = "not";
    ClassHistory = "0178";
    LookedUpForm = "tiet\xE4\xE4";
    WordClass = 3;
    SavedWordClass = 3;
    PreviousWordClass = 78;
    PluralSubject = plural;
    MakeSForm();
    EXPECT_EQ(Slot(3), "");
    EXPECT_EQ(ClassHistory.str(), "0188");
    EXPECT_EQ(Slot(5), plural ? "do not know" : "does not know");
  }
}

TEST(SForm, VerbAfterANounBecomesAProgressive) {
  auto prepare = [](const char* history) {
    FreshSentence();
    PutWord(5, "sleep", "nukkui");
    TypedSourceWord = "nukkuu";
    TargetTokens(1) = "not";
    TargetTokens(3) = "the cat";
    ClassHistory = history;
    LookedUpForm = "nukkua";
    WordClass = 3;
    SavedWordClass = 3;
    PreviousWordClass = 1;
  };
  prepare("7801");
  MakeSForm();
  EXPECT_EQ(Slot(5), "is not sleeping");
  EXPECT_EQ(Slot(1), "");

  prepare("0101");
  SubjectPossessive = "their";
  MakeSForm();
  EXPECT_EQ(Slot(5), "are sleeping");
  EXPECT_EQ(Slot(1), "not");
}

TEST(SForm, WordsBeforeTheNounFollowItsNumber) {
  struct Case {
    const char* previous;
    const char* history;
    const char* tag;
    const char* previous_after;
  } cases[] = {
      {"much", "03", "  ", "many"},
      {"is big", "03", "22", "are big"},
      {"a big", "05", "  ", "big"},
      {"an old", "05", "  ", "old"},
      {"the others", "03", "  ", "the other"},
  };
  for (const Case& c : cases) {
    PrepareNoun("car");
    TargetTokens(1) = c.previous;
    ClassHistory = c.history;
    SetTag(1, c.tag);
    MakeSForm();
    EXPECT_EQ(Slot(3), "cars") << c.previous;
    EXPECT_EQ(Slot(1), c.previous_after) << c.previous;
    EXPECT_EQ(PluralVerbFlag.value(), 1) << c.previous;
  }
}

TEST(SForm, VerbAfterAVerbOrAModalKeepsItsBaseForm) {
  PrepareVerb("go");
  TargetTokens(1) = "want";
  ClassHistory = "03";
  MakeSForm();
  EXPECT_EQ(Slot(3), "to go");

  PrepareVerb("go");
  TargetTokens(1) = "want";
  TargetTokens(2) = ", ";
  ClassHistory = "03";
  MakeSForm();
  EXPECT_EQ(Slot(3), "goes");

  PrepareVerb("go");
  TargetTokens(1) = "can";
  MakeSForm();
  EXPECT_EQ(Slot(3), "go");

  // A singular verb in a sentence whose subject made verbs plural.
  PrepareVerb("play");
  PluralVerbFlag = 1;
  PreviousWordClass = 29;
  MakeSForm();
  EXPECT_EQ(Slot(3), "play");
}

TEST(SForm, FirstWordOfTheSentence) {
  // No previous words to read: the noun takes its plural, the first phrase
  // is lower-cased, and a verb keeps its form.
  const SCase cases[] = {{"cat", "cats"}, {"Ice cream", "ice creams"}};
  for (const SCase& c : cases) {
    FreshSentence();
    PutWord(1, c.word, "kissat");
    WordClass = 1;
    SavedWordClass = 1;
    LookedUpForm = "kissa";
    MakeSForm();
    EXPECT_EQ(Slot(1), c.expected) << c.word;
  }
  FreshSentence();
  PutWord(1, "play", "leikkii");
  WordClass = 3;
  MakeSForm();
  EXPECT_EQ(Slot(1), "play");
}

TEST(SForm, SuppressedNameStaysUnchangedInLaterWords) {
  PrepareNoun("nokia");
  SFormSuppress = 1;
  MakeSForm();
  EXPECT_EQ(Slot(3), "nokia");
  EXPECT_EQ(SFormSkipWord.str(), "nokia");
  // A fresh sentence: only the remembered word holds it.
  PrepareNoun("nokia");
  SFormSkipWord = "nokia";
  MakeSForm();
  EXPECT_EQ(Slot(3), "nokia");
  PrepareNoun("nokia");
  MakeSForm();
  EXPECT_EQ(Slot(3), "nokias");
}

}  // namespace
}  // namespace parlento
