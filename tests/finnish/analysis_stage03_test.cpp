// Stage 3 of the Finnish word analysis against a fixture dictionary: what
// each block's rules leave for the English chain (the English word, the
// pending words, tense, class, plural and genitive flags), the rules that
// read the sentence around the word, and the hand-over to stage 4.
#include "tests/finnish/analysis_fixture.h"

namespace parlento::testing_analysis {
namespace {

struct Case {
  const char* rule;  // the rule that must recognise the word
  const char* word;
  const char* target;
  const char* pending;
  int tense;
  int word_class;
  int plural;
  int genitive;
};

class Stage03Test : public AnalysisFixture {
 protected:
  void SetUp() override {
    AnalysisFixture::SetUp();
    Lexicon();
  }
  static void Lexicon() {
    g_lexicon = {
        {"tuoli", {"chair", 1}},       {"kirja", {"book", 1}},        {"kaksi", {"two", 5}},
        {"ilo", {"joy", 1}},           {"is\xE4", {"father", 1}},     {"tulee", {"come", 3}},
        {"oppia", {"learn", 3}},       {"talo", {"house", 1}},        {"katu", {"street", 1}},
        {"menn\xE4", {"go", 3}},       {"sy\xF6" "d\xE4", {"eat", 3}}, {"kaataa", {"knock over", 3}},
        {"ostaa", {"buy", 3}},         {"ihminen", {"person", 1}},    {"sanova", {"saying", 5}},
        {"kadoa", {"disappear", 3}},   {"sanoa", {"say", 3}},         {"pelaa", {"play", 3}},
        {"pelata", {"play", 3}},       {"puhua", {"speak", 3}},       {"kokous", {"meeting", 1}},
        {"maalata", {"paint", 3}},     {"rakentaa", {"build", 3}},    {"eu", {"EU", 2}},
        {"teke\xE4", {"make", 3}},     {"matto", {"carpet", 1}},          {"parempi", {"more good", 5}},
        {"suuri", {"big", 5}},         {"teh" "d\xE4", {"do", 3}},     {"tulla", {"come", 3}},
        {"kaunis", {"beautiful", 5}},  {"juosta", {"run", 3}},      {"luottaa", {"trust", 3}},     {"saada", {"get", 3}},
    };
  }
  void Analyse(const std::string& word, int target_index = 0) {
    Prepare(word, target_index);
    Trace();
    AnalyseFinnishSuffixesStage03();
  }
  bool FiredRule(const std::string& rule) { return (" " + Fired()).find(" " + rule + " ") != std::string::npos; }
  // The last rule that fired (the one that ended the stage).
  static std::string LastFired() {
    if (core::g_trace.fired.empty()) return "";
    return core::g_trace.fired.back()->name;
  }
};

TEST_F(Stage03Test, InflectedWordsOfEachBlock) {
  const Case cases[] = {
      {"A1", "tuolia", "chair", "", 0, 1, 1, 0},
      {"A2", "kirjoihin", "book", "to", 0, 1, 1, 0},
      {"A3", "kahden", "two", "", 0, 5, 0, 1},
      {"A10", "ilokseni", "joy", "for my", 0, 1, 0, 0},
      {"A14a", "is\xE4lleen", "father", "to his", 0, 1, 0, 0},
      {"A18", "tuleekohan", "does one come", "", 0, 8, 0, 0},
      {"A22", "oppiessaan", "learn", "when", 0, 3, 0, 0},
      {"A32", "kadut", "street", "", 0, 1, 1, 0},
      {"A33", "talossaan", "house", "in", 0, 1, 0, 0},
      // B0 cuts "kin" for the participles: no "also".
      {"B1", "mennytkin", "go", "", 2, 3, 0, 0},
      {"B2", "sy\xF6nyt", "eat", "", 2, 3, 0, 0},
      {"B7", "kaaduttua", "after has fall+pp", "", 0, 9, 0, 0},
      {"B8", "luotamme", "trust", "we", 0, 3, 0, 0},
      {"B13", "ihmisest\xE4", "person", "from", 0, 1, 0, 0},
      {"C15", "saaneiden", "get+pp", "", 0, 5, 0, 1},
      {"C25", "5-vuotiaan", "5-year-old", "", 0, 5, 0, 1},
      {"D6", "ostaisitkin", "buy", "you would also", 0, 3, 0, 0},
      {"D20", "sanoen", "by say+ing", "", 0, 3, 0, 0},
      {"D27", "pelasi", "play", "", 1, 3, 0, 0},
      {"D28", "pelaisi", "play", "would", 0, 3, 0, 0},
      {"E6", "sanoi", "say", "", 1, 3, 0, 0},
      {"E18", "puhuuko", "does", "", 0, 3, 0, 0},
      {"E19", "sanoiko", "did", "", 0, 3, 0, 0},
      {"E25", "ostaisivat", "buy", "would", 0, 3, 0, 0},
      {"F1", "satuta", "hurt", "is", 2, 3, 0, 0},
      {"F2", "lait", "law", "", 0, 1, 1, 0},
      {"F13", "sy\xF6ty\xE4\xE4n", "after eat+ing", "", 0, 81, 0, 0},
      {"G9", "rakentamansa", "build", "its", 2, 3, 0, 0},
      {"H2", "sanotaan", "say", "is", 2, 3, 0, 0},
      {"H6", "eu:n", "EU", "", 0, 2, 0, 1},
      {"H7", "tekem\xE4ll\xE4", "by make+ing", "", 0, 9, 0, 0},
      {"I3", "osta", "buy", "", 0, 3, 0, 0},
      {"I24", "menev\xE4tk\xF6", "do", "", 0, 8, 0, 0},
      {"J14", "kirjat", "book", "", 0, 1, 1, 0},
      {"J33", "paremmatkin", "even the most good", "", 0, 5, 0, 0},
      {"K1", "kokoukseen", "meeting", "to", 0, 1, 0, 0},
      {"L4", "talonne", "house", "your", 0, 1, 0, 0},
      {"L13", "talossa", "house", "in", 0, 1, 0, 0},
      {"L14", "talolle", "house", "to", 0, 1, 0, 0},
      {"L25", "suurimman", "most big", "", 0, 5, 0, 1},
      {"M11", "teh" "d\xE4\xE4n", "do", "is", 2, 3, 0, 0},
      {"N2", "ostaneeni", "to have buy+pp", "", 0, 8, 0, 0},
      {"N16", "kokoukset", "meeting", "", 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    ResetAllState();
    Lexicon();
    g_stages_reached.clear();
    Analyse(c.word);
    SCOPED_TRACE(std::string(c.rule) + " " + c.word + ": " + Fired());
    EXPECT_EQ(LastFired(), c.rule);
    ExpectRecognised({c.word, c.target, c.pending, c.tense, c.word_class, c.plural, c.genitive}, 1);
    EXPECT_TRUE(g_stages_reached.empty());
  }
}

TEST_F(Stage03Test, QuestionsDeferTheVerb) {
  // E18/E19: the verb waits in DeferredWord behind "does"/"did".
  Analyse("puhuuko");
  EXPECT_EQ(DeferredWord.str(), "speak");
  ResetAllState();
  Lexicon();
  Analyse("sanoiko");
  EXPECT_EQ(DeferredWord.str(), "say");
  // I24: "menevätkö" -- "do" ... "go".
  ResetAllState();
  Lexicon();
  Analyse("menev\xE4tk\xF6");
  EXPECT_EQ(DeferredWord.str(), "go");
}

TEST_F(Stage03Test, PossessivesFollowTheSubject) {
  // B25: "sanovansa" after "her" -- "she is"; after "" the pending word stays.
  SubjectPossessive = "her";
  Analyse("sanovansa");
  EXPECT_EQ(LastFired(), "B25");
  EXPECT_EQ(PendingWord.str(), "she is");
  ResetAllState();
  Lexicon();
  SubjectPossessive = "";
  PendingWord = "kept";
  Analyse("sanovansa");
  EXPECT_EQ(PendingWord.str(), "kept");
  // G9 copies the subject's possessive as it stands.
  ResetAllState();
  Lexicon();
  SubjectPossessive = "their";
  Analyse("rakentamansa");
  EXPECT_EQ(PendingWord.str(), "their");
}

TEST_F(Stage03Test, RulesThatReadTheSentence) {
  // B16: "he tulevat" -- "come" after "he".
  SourceIndex = 3;
  SourceTokens.items()[1] = "he";
  Analyse("tulevat", 2);
  EXPECT_EQ(LastFired(), "B16");
  EXPECT_EQ(Target(), "come");

  // C26: "Toivon" typed with a capital is the name; in lower case it is not.
  ResetAllState();
  Lexicon();
  SourceIndex = 3;
  SourceTokens.items()[3] = "Toivon";
  Analyse("toivon", 2);
  EXPECT_EQ(LastFired(), "C26");
  EXPECT_EQ(Target(), "Toivo");
  EXPECT_EQ(WordClass.value(), 2);
  EXPECT_EQ(Num(GenitiveFlags(3)).value(), 1);
  ResetAllState();
  Lexicon();
  SourceIndex = 3;
  SourceTokens.items()[3] = "toivon";
  Analyse("toivon", 2);
  EXPECT_FALSE(FiredRule("C26"));

  // D3: "Mäen" -- the surname "Mäki", no genitive flag.
  ResetAllState();
  Lexicon();
  SourceIndex = 1;
  SourceTokens.items()[1] = "M\xE4" "en";
  Analyse("m\xE4" "en");
  EXPECT_EQ(LastFired(), "D3");
  EXPECT_EQ(Target(), "M\xE4ki");
  EXPECT_EQ(Num(GenitiveFlags(1)).value(), 0);

  // G4: "maalattua enemmän" -- "more than painted", the comparative taken.
  ResetAllState();
  Lexicon();
  SourceIndex = 1;
  SourceTokens.items()[1] = "maalattua";
  SourceTokens.items()[3] = "enemm\xE4n";
  Analyse("maalattua");
  EXPECT_EQ(LastFired(), "G4");
  EXPECT_EQ(Target(), "more than paint+pp");
  EXPECT_EQ(WordClass.value(), 8);
  EXPECT_EQ(SourceIndex.value(), 3);
  ResetAllState();
  Lexicon();
  SourceIndex = 1;
  SourceTokens.items()[1] = "maalattua";
  SourceTokens.items()[3] = "talo";
  Analyse("maalattua");
  EXPECT_EQ(Target(), "paint+pp");
  EXPECT_EQ(WordClass.value(), 5);
  EXPECT_EQ(SourceIndex.value(), 1);

  // I4a: "matolla on" -- "carpet has" (one carpet), "on" taken with the
  // word.
  ResetAllState();
  Lexicon();
  SourceIndex = 1;
  SourceTokens.items()[3] = "on";
  Analyse("matolla");
  EXPECT_EQ(LastFired(), "I4a");
  EXPECT_EQ(Target(), "carpet has");
  EXPECT_EQ(SourceIndex.value(), 3);
}

TEST_F(Stage03Test, OrdinalBeforePartitive) {
  // G5: "fourth kertaa" -- "time"; after "fifth" ("fif" is no number) not.
  for (const char* previous : {"fourth", "fifth"}) {
    ResetAllState();
    g_lexicon = {{"kerta", {"time", 1}}};
    NumberWords = " one two three four five six ";
    SourceIndex = 3;
    SourceTokens.items()[3] = "kertaa";
    PreviousWordClass = 5;
    T(1) = previous;
    Analyse("kertaa", 2);
    EXPECT_EQ(LastFired() == "G5", std::string(previous) == "fourth") << previous << ": " << Fired();
  }
}

TEST_F(Stage03Test, NegationTwoWordsBackIsEmptied) {
  // M10: "ei sitä osata" kind -- the negation two words back loses its text
  // and becomes a ready phrase; the word between keeps its own.
  g_lexicon = {{"osaa", {"know", 3}}};
  ClassHistory = "017801";
  T(3) = "not";
  T(5) = "it";
  Analyse("osata", 6);
  EXPECT_EQ(LastFired(), "M10");
  EXPECT_EQ(Text(T(3)).str(), "");
  EXPECT_EQ(Text(T(5)).str(), "it");
  EXPECT_EQ(ClassHistory.str(), "010801");
  EXPECT_EQ(PendingWord.str(), "is not");
  EXPECT_EQ(Tense.value(), 2);
}

TEST_F(Stage03Test, TheyReplacesThem) {
  // K13: "heitä pelottavat" -- "they" in the previous word's slot.
  g_lexicon = {{"pelottaa", {"frighten", 3}}};
  SourceIndex = 5;
  SourceTokens.items()[1] = "Heit\xE4";
  T(3) = "them";
  Analyse("pelottavat", 4);
  EXPECT_EQ(LastFired(), "K13");
  EXPECT_EQ(Target(), "frighten");
  EXPECT_EQ(Text(T(3)).str(), "they");
}

TEST_F(Stage03Test, LocalCaseWithPossessiveThroughTheCaseAnalyser) {
  // J1: "talostaan" -- the case analyser reads "talosta"; the preposition
  // of the ending's column replaces the analyser's own pending word.
  g_analysis_calls.analyse_case_form = [](Num&, Text&) {
    Num cut = 3;
    Text ending;
    FakeLookUp(cut, ending);
    PendingWord = "out of";
  };
  Analyse("talostaan");
  EXPECT_EQ(LastFired(), "J1");
  EXPECT_EQ(Target(), "house");
  EXPECT_EQ(PendingWord.str(), "from his");
  ResetAllState();
  Lexicon();
  Analyse("talollaan");
  EXPECT_EQ(PendingWord.str(), "with his");
}

TEST_F(Stage03Test, TakeBackAndHandOver) {
  // A1: an adjective found for "-ia" is given back even though a later
  // candidate would find a noun; with nothing else found the word goes on
  // to stage 4 with TI where it was.
  g_lexicon = {{"kauni", {"nice", 5}}, {"kaunen", {"beauty", 1}}};
  Analyse("kaunia", 4);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 4);
  EXPECT_EQ(Text(T(5)).str(), "nice");  // the rejected word's text stays
  ASSERT_EQ(g_stages_reached, std::vector<int>{4});
  EXPECT_EQ(AnalysisWordBackup.str(), "kaunia");
}

TEST_F(Stage03Test, HyphenDroppedForTheLaterRules) {
  // C24: "-talo" after another word is "house"; "-vuotiaan" alone loses its
  // hyphen and then no longer passes the age rule.
  g_lexicon = {{"talo", {"house", 1}}};
  Analyse("-talo", 2);
  EXPECT_EQ(LastFired(), "C24");
  EXPECT_EQ(Target(), "house");
  ResetAllState();
  g_lexicon.clear();
  Analyse("-vuotiaan", 2);
  EXPECT_FALSE(FiredRule("C25"));
  EXPECT_EQ(AnalysisWordBackup.str(), "vuotiaan");
}

TEST_F(Stage03Test, CandidatesAndWhatTheyLeave) {
  // A7: after "cats and dogs", a noun found for "-oivat" stays, "their".
  g_lexicon = {{"toida", {"bringing", 1}}};
  T(1) = "cats and dogs";
  Analyse("toivat", 2);
  EXPECT_EQ(LastFired(), "A7");
  EXPECT_EQ(SubjectPossessive.str(), "their");
  EXPECT_EQ(Tense.value(), 0);

  // A8: the four-letter cut found -- "also" waits; only the five-letter cut
  // found -- "also " joined in front. Both are genitives.
  for (const bool four : {true, false}) {
    ResetAllState();
    g_lexicon = {{four ? "talo" : "tal", {"house", 1}}};
    Analyse("talonkin");
    EXPECT_EQ(Target(), four ? "house" : "also house");
    EXPECT_EQ(PendingWord.str(), four ? "also" : "");
    EXPECT_EQ(Num(GenitiveFlags(1)).value(), 1);
  }

  // C15: a verb "be ..." loses every "be " and is no past participle.
  ResetAllState();
  g_lexicon = {{"saada", {"be given be ", 3}}};
  Analyse("saaneiden");
  EXPECT_EQ(LastFired(), "C15");
  EXPECT_EQ(Target(), "given ");
  EXPECT_EQ(WordClass.value(), 5);

  // E1: "-tkin" of a noun -- "also", plural, the second candidate untried.
  ResetAllState();
  g_lexicon = {{"talo", {"house", 1}}, {"taloa", {"a house", 1}}};
  Analyse("talotkin");
  EXPECT_EQ(LastFired(), "E1");
  EXPECT_EQ(Target(), "a house");
  EXPECT_EQ(PendingWord.str(), "also");
  EXPECT_EQ(PluralFlag.value(), 1);
}

TEST_F(Stage03Test, IllativeOrPassiveInSteps) {
  // H2: a verb found by the first step is given back and the passive step
  // reads "is" + the participle; a word in "-tetaan" is left alone.
  g_lexicon = {{"sanota", {"say not", 3}}, {"sanoa", {"say", 3}}};
  Analyse("sanotaan");
  EXPECT_EQ(LastFired(), "H2");
  EXPECT_EQ(Target(), "say");
  EXPECT_EQ(PendingWord.str(), "is");
  EXPECT_EQ(TargetIndex.value(), 1);
  ResetAllState();
  g_lexicon = {{"ostetaan", {"x", 1}}, {"oste", {"bought", 1}}};
  Analyse("ostetaan");
  EXPECT_FALSE(FiredRule("H2"));
}

TEST_F(Stage03Test, AgentPhraseAfterAGenitiveNoun) {
  // H7: after a noun tagged as a genitive and before a noun in its case
  // ("isän rakentamalla tavalla") -- "on" + the participle.
  g_lexicon = {{"rakentaa", {"build", 3}}};
  ClassHistory = "01";
  TargetTags = "g1";
  SourceIndex = 3;
  SourceTokens.items()[3] = "rakentamalla";
  SourceTokens.items()[5] = "tavalla";
  Analyse("rakentamalla", 2);
  EXPECT_EQ(LastFired(), "H7");
  EXPECT_EQ(Target(), "build+pp");
  EXPECT_EQ(PendingWord.str(), "on");
  EXPECT_EQ(WordClass.value(), 5);
  // With no such noun the genitive is the object of the doing ("talon
  // rakentamalla"): "by" + the -ing form.
  ResetAllState();
  g_lexicon = {{"rakentaa", {"build", 3}}};
  ClassHistory = "01";
  TargetTags = "g1";
  SourceIndex = 3;
  SourceTokens.items()[3] = "rakentamalla";
  Analyse("rakentamalla", 2);
  EXPECT_EQ(LastFired(), "H7");
  EXPECT_NE(PendingWord.str(), "on");
  EXPECT_EQ(WordClass.value(), 9);
}

TEST_F(Stage03Test, SentenceStartAndNumbers) {
  // D26: "2 litraa" -- plural after a number; after "kaksi" not.
  for (const char* number : {"2", "kaksi"}) {
    ResetAllState();
    g_lexicon = {{"litra", {"litre", 1}}};
    SourceIndex = 3;
    SourceTokens.items()[1] = number;
    SourceTokens.items()[3] = "litraa";
    Analyse("litraa", 2);
    EXPECT_EQ(LastFired() == "D26", std::string(number) == "2") << number << ": " << Fired();
  }
  // L11: "-massa" only as the first word.
  for (const int si : {1, 5}) {
    ResetAllState();
    g_lexicon = {{"kotimas", {"home", 1}}, {"kotima", {"homeland", 1}}};
    SourceIndex = si;
    SourceTokens.items()[si] = "kotimassa";
    Analyse("kotimassa", si - 1);
    EXPECT_EQ(LastFired(), si == 1 ? "L11" : "L13") << Fired();
  }
}

TEST_F(Stage03Test, TheyMakesThePluralSubjectEvenWithoutAHit) {
  // M6: "they" before "-levat" sets the plural subject whatever is found.
  ClassHistory = "29";
  T(1) = "they";
  Analyse("xyzlevat", 2);
  EXPECT_EQ(PluralSubject.value(), 1);
  EXPECT_EQ(WordHandled.value(), 0);
}

TEST_F(Stage03Test, ReportedPerfectPutsTheWordBack) {
  // N2: "-eeni" is tried as "-een"; when nothing is found the word is put
  // back for the later rules and for stage 4.
  Analyse("xyzeeni");
  EXPECT_EQ(WordHandled.value(), 0);
  ASSERT_EQ(g_stages_reached, std::vector<int>{4});
  EXPECT_EQ(CurrentWord.str(), "xyzeeni");
}

}  // namespace
}  // namespace parlento::testing_analysis
