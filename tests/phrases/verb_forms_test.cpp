// Finnish verb forms in a target slot on real verbs: the forms of the
// paradigm, person endings, the perfect from a possession phrase, the
// conditional after "olisi" and the passive with a partitive pronoun.
#include "tests/phrases/fixture.h"

namespace parlento::testing_phrases {
namespace {

using VerbForms = PhrasesTest;

// One call on a single slot: the verb as it stands there, the form number, an ending to add, and
// the slot's text afterwards.
struct FormCase {
  const char* slot;
  int form;
  const char* ending;
  const char* expected;
};

// Forms 1 to 7: present stem, past stem, passive participle, active
// participles, passive past, conditional stem.
TEST_F(VerbForms, ConjugationTable) {
  const FormCase cases[] = {
      {"puhua", 1, "", "puhu"},          {"puhua", 2, "", "puhui"},
      {"puhua", 3, "", "puhuttu"},       {"puhua", 4, "", "puhunut"},
      {"puhua", 5, "", "puhuneet"},      {"puhua", 6, "", "puhuttiin"},
      {"puhua", 7, "", "puhuisi"},       {"ottaa", 1, "", "ota"},
      {"ottaa", 2, "", "otti"},          {"ottaa", 3, "", "otettu"},
      {"tehdä", 4, "", "tehnyt"},        {"nähdä", 3, "", "nähty"},
      {"olla", 4, "", "ollut"},          {"tulla", 1, "", "tule"},
      {"syödä", 2, "", "söi"},           {"haluta", 1, "", "halua"},
      {"kirjoittaa", 3, "", "kirjoitettu"}, {"juosta", 1, "", "juokse"},
      {"asua", 6, "", "asuttiin"},       {"lukea", 7, "", "lukisi"},
      // "vat" turns "vät" after a verb in "ä"; the words after the verb stay.
      {"kestää", 1, "vat", "kestävät"},  {"asua", 2, "vat", "asuivat"},
      {"pitää huolta", 2, "", "piti huolta"},
      {"ottaa osaa asiaan", 4, "", "ottanut osaa asiaan"},
  };
  for (const FormCase& c : cases) {
    Target({c.slot});
    // The arguments are copied into variables because the procedure can write to them, as it does
    // with the ending; the rows are const.
    Num index = TargetIndex;
    Num form = c.form;
    Text ending = W(c.ending);
    ConjugateFinnishVerb(index, form, ending);
    EXPECT_EQ(Tg(1), c.expected) << c.slot << " form " << c.form;
  }
}

// The ending is an output as well as an input. The caller's "vat" is changed to "vät" to match the
// vowels of "kestää", so a caller that loops must set it afresh before each verb.
TEST_F(VerbForms, EndingComesBackInFrontVowels) {
  Target({"kestää"});
  Num index = 1;
  Num form = 2;
  Text ending = "vat";
  ConjugateFinnishVerb(index, form, ending);
  EXPECT_EQ(U(ending), "vät");
  EXPECT_EQ(Tg(1), "kestivät");
}

// The slot is not trimmed first: with a leading blank everything goes, the verb included. Callers
// have to pass a slot that begins with the verb.
TEST_F(VerbForms, SlotBeginningWithABlankIsLeftEmpty) {
  Target({" puhua"});
  Num index = 1;
  Num form = 1;
  Text ending;
  ConjugateFinnishVerb(index, form, ending);
  EXPECT_EQ(Tg(1), "");
}

struct PersonCase {
  const char* pronoun;
  const char* verb;
  int tense;
  const char* finnish_pronoun;
  const char* verb_form;
};

// The third person singular of the present lengthens the last vowel of the stem, "puhu" to "puhuu"
// and "tule" to "tulee", but leaves "saa", which is long already. The past "puhui" takes no
// ending.
TEST_F(VerbForms, PersonEndingAfterSubjectPronoun) {
  const PersonCase cases[] = {
      {"i", "puhua", 0, "minä", "puhun"},        {"I", "puhua", 0, "minä", "puhun"},
      {"you", "asua", 0, "sinä", "asut"},        {"we", "puhua", 1, "me", "puhuimme"},
      {"they", "kestää", 0, "he", "kestävät"},   {"he", "puhua", 0, "hän", "puhuu"},
      {"she", "ottaa", 0, "hän", "ottaa"},       {"it", "puhua", 1, "se", "puhui"},
      {"he", "saada", 0, "hän", "saa"},          {"she", "tulla", 0, "hän", "tulee"},
      {"they", "tehdä", 1, "he", "tekivät"},     {"we", "asua", 2, "me", "asuimme"},
      {"koira", "haukkua", 0, "koira", "hauku"},
  };
  for (const PersonCase& c : cases) {
    Target({c.pronoun, c.verb}, "29");
    // Has to be set in each row, since the call turns tense 2 into 1.
    Tense = c.tense;
    AddPersonEnding();
    EXPECT_EQ(Tg(1), c.finnish_pronoun) << c.pronoun << " " << c.verb;
    EXPECT_EQ(Tg(3), c.verb_form) << c.pronoun << " " << c.verb;
    EXPECT_EQ(Codes(), "8803");
    if (c.tense == 2) EXPECT_EQ(Tense.value(), 1);  // a perfect is conjugated as the past
  }
}

TEST_F(VerbForms, PossessionPhraseBeforePastVerbBecomesPerfect) {
  Target({"koira", "minulla on", "nähdä"}, "0195");
  Tense = 1;
  Num done = 0;
  // The person hidden in the possession phrase moves to the verb "to be": "minulla on" becomes
  // "olen", and the main verb becomes the active participle. The pair 95 turns into 88, 03 is
  // added for the verb, and the tense goes from 1 to 2.
  ConvertHaveAfterBe(done);
  EXPECT_EQ(Tg(3), "olen");
  EXPECT_EQ(Tg(5), "nähnyt");
  EXPECT_EQ(Codes(), "018803");
  EXPECT_EQ(Tense.value(), 2);
  EXPECT_EQ(done.value(), 1);

  // An auxiliary that is no possession phrase keeps its text.
  Target({"se", "on", "nähdä"}, "2995");
  // Tense is 2 by now, left by the first call, and the verb still becomes a participle.
  ConvertHaveAfterBe(done);
  EXPECT_EQ(Tg(3), "on");
  EXPECT_EQ(Tg(5), "nähnyt");
  EXPECT_EQ(Codes(), "298803");

  // The word before the verb has the pair 01, not 95, so nothing is converted. The test does not
  // reset "done", so the 0 has to come from the procedure.
  Target({"koira", "kissa", "nähdä"}, "0101");
  ConvertHaveAfterBe(done);
  EXPECT_EQ(done.value(), 0);
  EXPECT_EQ(Tg(5), "nähdä");
}

// The person ending goes on the conditional stem: "puhuisi" + "n", "asuisi" + "mme". "I" and "we"
// are then emptied, as the ending already says the person, while "they" and "he" stay in slot 1 as
// they came.
TEST_F(VerbForms, ConditionalAfterOlisi) {
  struct Case {
    const char* subject;
    const char* verb;
    const char* first;
    const char* verb_form;
  } cases[] = {
      {"I", "puhua", "", "puhuisin"},
      {"we", "asua", "", "asuisimme"},
      {"they", "kestää", "they", "kestäisivät"},
      {"he", "puhua", "he", "puhuisi"},
      {"i", "puhua", "i", "puhuisi"},  // the comparison is exact
      {"I", "pitää huolta", "", "pitäisin huolta"},
  };
  for (const Case& c : cases) {
    Target({c.subject, "olisi", c.verb}, "2984");
    Source({c.subject, "would", c.verb}, 3);
    // The call changes WordClass from 3 to 8, so every row sets it again.
    WordClass = 3;
    Tense = 0;
    BuildConditionalOlisi();
    EXPECT_EQ(Tg(1), c.first) << c.subject;
    EXPECT_EQ(Tg(3), "");
    EXPECT_EQ(Tg(5), c.verb_form) << c.subject << " " << c.verb;
    EXPECT_EQ(Codes(), "2988");
    EXPECT_EQ(WordClass.value(), 8);
  }
}

TEST_F(VerbForms, ConditionalBeforeAndKeepsOlisiForThePerson) {
  Target({"I", "olisi", "mennä"}, "2984");
  Source({"I", "would", "go", "and", "see"}, 3);
  WordClass = 3;
  // The procedure also uses up the "and" after the verb, so SourceIndex moves from 5 to 7. The
  // first verb stays without a person in slot 3 together with "ja", and "olisin" in slot 5 carries
  // the person for the verb to come.
  BuildConditionalOlisi();
  EXPECT_EQ(Tg(3), "menisi ja");
  EXPECT_EQ(Tg(5), "olisin");
  EXPECT_EQ(SourceIndex.value(), 7);
}

TEST_F(VerbForms, PassiveWithPartitivePronoun) {
  Target({"i", "was", "nähdä"}, "2995");
  Tense = 1;
  // The English subject becomes a partitive object, "was" is emptied, and the verb takes the
  // passive past because Tense is 1. Both old pairs become 88 and 03 is appended.
  MakePartitiveObjectPronoun();
  EXPECT_EQ(Tg(1), "minua");
  EXPECT_EQ(Tg(3), "");
  EXPECT_EQ(Tg(5), "nähtiin");
  EXPECT_EQ(Codes(), "888803");

  Target({"me", "were", "kutsua"}, "2995");
  MakePartitiveObjectPronoun();
  EXPECT_EQ(Tg(1), "meitä");
  EXPECT_EQ(Tg(5), "kutsuttiin");

  Target({"koira", "he ovat", "ottaa"}, "0195");
  // Here the person is read from slot 3, where pronoun and verb stand together, and the partitive
  // replaces both.
  BuildPersonalPassive();
  EXPECT_EQ(Tg(3), "heitä");
  EXPECT_EQ(Tg(5), "otetaan");
  // Slot 3 may hold a verb without a pronoun; its form then tells the person: "olen" gives
  // "minua", "olemme" gives "meitä".
  const char* present[][3] = {
      {"olen", "nähdä", "minua nähdään"}, {"hän on", "kutsua", "häntä kutsutaan"},
      {"se on", "tehdä", "sitä tehdään"}, {"olemme", "viedä", "meitä viedään"},
      {"olet", "tuntea", "sinua tunnetaan"}, {"olen", "pestä", "minua pestään"},
      {"he ovat", "kuulla", "heitä kuullaan"},
  };
  for (const auto& p : present) {
    Target({"koira", p[0], p[1]}, "0195");
    BuildPersonalPassive();
    EXPECT_EQ(Tg(3) + " " + Tg(5), p[2]);
    // The pair 95 is kept and 03 is added, whereas the "was" and "were" procedure turns it into
    // 88.
    EXPECT_EQ(Codes(), "019503");
  }
}

}  // namespace
}  // namespace parlento::testing_phrases
