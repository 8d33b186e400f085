// First stage, names, subjects and verb forms: capitalised names kept in one
// slot, the object noun after a verb and an article, verbs after a subject
// pronoun handed to the verb phrase, pronoun classes and order, the target
// index realigned with the codes, question words in statements, and the
// first noun forms after a preposition, adjective or possessive.
#include "rules_en_fi/stage01/stage01.h"

#define PARLENTO_RULE_GROUP "en-fi.stage01.subjects"

namespace parlento::enfi01 {

namespace {

// Subject pronouns the verb phrase leaves before their verb.
const Text kObjectSubjects = " min\xE4 sin\xE4 h\xE4n me te he se ";
// Verbs whose object takes the elative ("pitää jostakin") or the illative
// ("vastata johonkin"), by the English verb's forms.
struct GovernedVerb {
  core::RuleSite& site;
  const char* forms;
  bool illative;
};
GovernedVerb kGovernedVerbs[] = {
    {PARLENTO_SITE("2g.like"), " like likes liked ", false},
    {PARLENTO_SITE("2g.answer"), " answer answers answered ", true},
};

// Verbs whose language object is partitive ("puhua suomea", "osata
// ranskaa", "opiskella englantia"), by the English verb's forms.
const Text kLanguageVerbs =
    " speak speaks spoke speaking know knows knew learn learns learned learnt learning study studies"
    " studied studying understand understands understood teach teaches taught teaching ";
// Nouns a language word stands before as their attribute ("learn French
// grammar"): the language is then no object.
const Text kLanguageAttributeNouns =
    " grammar language word words class classes lesson lessons teacher book books text literature course culture ";
// The negation verb in its persons.
const Text kNegations = " en et ei emme ette eiv\xE4t ";
// Words before a noun that make it no bare mass word.
const Text kDeterminers =
    " a an the this that these those my your his her its our their some any every no each one two three ";
// Forms of "olla": what follows them is no object.
const Text kOllaForms = " on ole olen olet olemme olette ovat oli olin olit olimme olitte olivat ollut olleet ";

}  // namespace

bool RunSubjectRules() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 2l: "speaks Finnish", "can speak French": a language after a verb of
  //     speaking or knowing is partitive and in lower case, "suomea",
  //     "ranskaa".
  if (TI > 2 && SI > 2 && PluralFlag == 0 && LanguageNoun()) {
    if (RULE("2l", InList(LCase(Sr(-2)), kLanguageVerbs) && !InList(LCase(Sr(2)), kLanguageAttributeNouns))) {
      Tr(0) = LCase(Tr(0));
      Inflect(TI, 1, 7);
      return AppendAndLeave("01");
    }
  }

  // 1: "New York Times" keeps its three words in one slot.
  if (RULE("1", ClauseClassSum == 0 && TI > 2 && WordClass < 3 && BeginsWithCapital(Sr(0)))) {
    CapitaliseR(0);
    for (int n = 0; n < 2; ++n) {
      if (RULE("1a", NextWordCapitalised())) {
        Tr(0) = Tr(0) + " " + Sr(2);
        SI = SI + 2;
      }
    }
  }
  // 2n: the object of a negated verb is partitive: "et tarvitse" + "a
  //     car" gives "autoa", "en nähnyt" + "the film" "filmiä".
  if (WordClass < 3 && SI > 2 && TI > 4 && (Tail("03") || Tail("8888"))) {
    bool negated = false;
    for (int k = 2; k <= 6; k += 2) {
      if (TI > k) {
        negated = negated || InList(Tr(-k), kNegations).is_true() ||
                  InList(FirstWordOf(Tr(-k)), kNegations).is_true();
      }
    }
    if (RULE("2n", negated && InList(LCase(Sr(-2)), " a an the "))) {
      Inflect(TI, 1, PluralFlag > 0 ? 4 : 7);
      return AppendAndLeave("01");
    }
  }
  // 2g: verbs whose object takes a case of its own: "pidän" + "tea" gives
  //     the elative "teestä", "vastasi" + "the question" the illative
  //     "kysymykseen". The verb's source word stands before the noun, or
  //     before its article.
  if (WordClass < 3 && PluralFlag == 0 && SI > 4 && TI > 2 && (Tail("03") || Tail("8888"))) {
    Text verb;
    verb = LCase(Sr(-2));
    if (InList(verb, " a an the ").is_true()) verb = LCase(Sr(-4));
    for (const GovernedVerb& row : kGovernedVerbs) {
      if (core::Fire(row.site, InList(verb, row.forms) && !BeginsWithCapital(CasedSourceWord))) {
        Paradigm(1, TI);
        if (row.illative) {
          Tr(0) = Stem(TI) + FormTable(8);
        } else {
          Tr(0) = Stem(TI) + FormTable(5) + ((Right(FormTable(4), 1) == "\xE4").is_true() ? Text("st\xE4") : Text("sta"));
        }
        return AppendAndLeave("01");
      }
    }
  }
  // 2q: "am reading" + "a book": the object of a verb in progress is
  //     partitive, "luen kirjaa", "hän juo kahvia" (a singular noun, with or
  //     without its article).
  if (WordClass < 3 && PluralFlag == 0 && (SI > 6).is_true() && (Tail("03") || Tail("8888")).is_true()) {
    const int verb = InList(LCase(Sr(-2)), " a an the ").is_true() ? -4 : -2;
    if (RULE("2q", EndsWith(LCase(Sr(verb)), "ing") && InList(LCase(Sr(verb - 2)), " am is are was were ") &&
                       Tr(-1) == " " && !BeginsWithCapital(CasedSourceWord))) {
      Inflect(TI, 1, 7);
      return AppendAndLeave("01");
    }
  }
  // 2p: "juo" + "coffee", "juon" + "water": a singular noun right after
  //     its verb, with no article or determiner, is a mass word, and the
  //     object of a mass word is partitive: "kahvia", "vettä". After a
  //     noun's verb ("03") or a subject pronoun's ("8888"); a name or
  //     "home" is none, nor a word before an article ("lives outside the
  //     city").
  bool before_article = false;
  if (SI + 2 <= SourceTokenCount) before_article = InList(LCase(Sr(2)), " a an the ").is_true();
  if (WordClass < 3 && PluralFlag == 0 && SI > 2 && TI > 2 && !before_article && (Tail("03") || Tail("8888"))) {
    if (RULE("2p", !InList(LCase(Sr(-2)), kDeterminers) && !BeginsWithCapital(CasedSourceWord) &&
                       Tr(0) != "koti" && !Contains(Tr(-2), " ") && !InList(Tr(-2), kOllaForms) &&
                       (Tail("03") || InList(LCase(Sr(-4)), " i you he she it we they ")))) {
      Inflect(TI, 1, 7);
      return AppendAndLeave("01");
    }
  }
  // 2: "saw the cat": the object takes the genitive, "kissan".
  // The article is read only after a verb: the first word has no word before.
  if (RULE("2", Tail("03") && WordClass < 3)) {
    // 2i: the verb opens the sentence, an imperative: its total object
    //     is the nominative, "Sulje ikkuna", "Ota kirja".
    if (RULE("2i", TI == 3 && Tr(-1) == " ")) return AppendAndLeave("01");
    if (RULE("2a", InList(Sr(-2), " a an the "))) {
      Inflect(TI, 1, PluralFlag + 1);
      return AppendAndLeave("01");
    }
  }
  // 2b: "hän avasi" + "the door": the object after a subject pronoun and
  //     its verb, which the verb phrase absorbed ("8888"), takes the
  //     genitive too, "oven"; its adjective first, "ison". Not after a form
  //     of "olla" ("hän on opettaja"), a preposition ("menemme to the
  //     mökki") or in the plural.
  if (Tail("8888") && TI > 4 && PluralFlag == 0 && (WordClass < 3 || WordClass == 5)) {
    if (RULE("2b", InList(LCase(Sr(-2)), " a an the ") && !InList(LCase(Sr(-4)), PrepositionList) &&
                       InList(Tr(-4), kObjectSubjects) &&
                       !Contains(Tr(-2), " ") && !InList(Tr(-2), kOllaForms) &&
                       !(WordClass == 5 && EndsWith(Tr(0), "n")))) {
      Inflect(TI, 1, 1);
      return AppendAndLeave("01");
    }
  }
  // 2c: "näin ison" + "dog": the noun after an object adjective in the
  //     genitive takes it too and joins it, "ison koiran"; "hänellä on
  //     punainen" + "car" is no object.
  if (Tail("01") && TI > 4 && PluralFlag == 0 && WordClass < 3) {
    if (RULE("2c", InList(codeR(-4), " 03 88 ") && Tr(-1) == " " && EndsWith(Tr(-2), "n") &&
                       !EndsWith(Tr(-2), "nen") && InList(LCase(Sr(-4)), " a an the ") &&
                       !InList(Tr(-4), kOllaForms) && !Contains(Tr(-4), " ") && !Contains(Tr(-2), " "))) {
      Paradigm(1, TI);
      Tr(-2) = Tr(-2) + " " + Stem(TI) + FormTable(1);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 3: "they went": the verb phrase takes the verb after its pronoun.
  if (RULE("3", Tail("29") && WordClass == 3)) {
    if (Tense > 0) Tense = 1;
    BuildFinnishVerbPhrase();
    if (WordDoneFlag > 0) return kLeave;
  }
  // 4, 5: "tarina about" / "huhu of": the next word reads "from".
  if (RULE("4", InList(Tr(0), " tarina kertomus stories puhe puhua valitus valittaa tarina kirjoitus kahina huhu ") &&
                    Sr(2) == "about")) {
    Sr(2) = "from";
  }
  if (RULE("5", InList(Tr(0), " puhe puhua valitus valittaa tarina kirjoitus kahina huhu ") && Sr(2) == "of")) {
    Sr(2) = "from";
  }
  // 6, 7: "hän", "we" are subject pronouns.
  if (RULE("6", InList(Tr(0), " min\xE4 sin\xE4 me he h\xE4n se "))) WordClass = 29;
  if (RULE("7", InList(Tr(0), " i you we they he she it "))) WordClass = 29;
  // 8: "they" stays English for the verb phrase ("he" is also English).
  if (RULE("8", Sr(0) == "they")) Tr(0) = "they";
  // 9: "he iso ovat" -- pronoun, adjective, verb becomes adjective, pronoun, verb.
  if (RULE("9", Tail("2905") && WordClass == 3)) {
    Text before;
    before = Tr(-2);
    Tr(-2) = Tr(-4);
    Tr(-4) = before;
    SetCodesR(-4, "0529");
  }
  // 10: "they all": "kaikki" takes the pronoun's slot, the pronoun comes next.
  if (RULE("10", Tail("29"))) {
    Tr(-2) = LCase(Tr(-2));
    if (RULE("10a", WordClass == 5)) {
      TI = TI - 2;
      Tr(0) = Tr(2);
      Sr(0) = LCase(Sr(-2));
      SI = SI - 2;
      SetCodesR(0, "05");
      return kLeave;
    }
  }
  // 11: "12" is a numeral.
  if (RULE("11", Val(Tr(0)) > 0)) WordClass = 5;
  // 12: the word stands in the slot after the last code.
  STEP("12");
  {
    Text w;
    w = Tr(0);
    TI = Len(ClassHistory) + 1;
    Tr(0) = w;
  }
  // 13: "No 5": "Nu".
  if (RULE("13", Tr(0) == "ei" && CasedSourceWord == "No" && Val(Sr(2)) > 0)) Tr(0) = "Nu";
  // 14: "of".
  if (RULE("14", Tr(0) == "of")) WordClass = 91;
  // 15: "ajoissa" (in time) stands after its noun.
  if (RULE("15", Tr(0) == "ajoissa")) WordClass = 61;
  // 16: "onko" in a statement is "on".
  if (RULE("16", S(SourceTokenCount) != "?" && TI > 2 && Tr(-2) == "onko")) Tr(-2) = "on";
  // 17: "olisi X verb" becomes "X olisi verb". Only with two words before.
  if (RULE("17", TI > 4 && WordClass == 3)) {
    if (RULE("17a", Tr(-4) == "olisi")) {
      Tr(-4) = Tr(-2);
      Tr(-2) = "olisi";
      SetCodesR(-4, "8888");
    }
  }
  // 18: "yli" after a verb stands after its noun.
  if (RULE("18", Tail("03") && Tr(0) == "yli")) WordClass = 61;
  // 19: "as" after a noun is "kun".
  if (RULE("19", Tail("01") && Tr(0) == "as")) {
    Tr(0) = "kun";
    WordClass = 8;
  }
  // 20: "in house went": the preposition before the noun goes.
  if (RULE("20", Tail("9001") && WordClass > 2 && Val(Tr(0)) == 0)) {
    Tr(-4) = "";
    SetCodesR(-4, "88");
  }
  // 21: "iso talo kaatui," -- a past verb at a clause end takes the past stem.
  if (RULE("21", Tail("05") && WordClass == 3 && Tense > 0 && Sr(1) != " ")) {
    Text rest;
    rest = SplitRest();
    Inflect(TI, 2, 2);
    Tr(0) = Tr(0) + rest;
    return AppendAndLeave("03");
  }
  // 22: "in house 12": the numeral goes to the noun phrase.
  if (RULE("22", Tail("9001") && WordClass == 5 && Val(Tr(0)) > 0)) {
    InflectFinnishNounPhrase();
    if (WordDoneFlag > 0) return kLeave;
  }
  // 23: "stopped the smoking good" -- "misen" back to "minen", after its noun.
  // The words before are read only after a verb and a noun.
  if (RULE("23", Tail("0301") && WordClass == 5)) {
    if (RULE("23a", InList(Sr(-2), " a an the ") && Right(Tr(-2), 5) == "misen" && Right(Sr(-4), 3) == "ing")) {
      Tr(-2) = Replace(Tr(-2), "misen", "minen");
      SetCodesR(-2, "61");
    }
  }
  // 24: "Paris": a capitalised word of one word keeps its capital.
  if (RULE("24", !Contains(Tr(0), " ") && BeginsWithCapital(Sr(0)) && TI > 2)) CapitaliseR(0);
  // 25: "milloin" in a statement is "kun".
  if (RULE("25", S(SourceTokenCount) != "?" && Tr(0) == "milloin" && TI > 2)) Tr(0) = "kun";
  // 26: a conjunction after an absorbed word is absorbed.
  if (RULE("26", Tail("88") && WordClass == 8)) return AppendAndLeave("88");
  // 27: "... of talo": "of" after an absorbed word is "from".
  if (RULE("27", Tail("8891") && WordClass < 3)) {
    SetCodesR(-2, "90");
    Tr(-2) = "from";
  }
  // 28: "in swimming": the verbal noun takes the case and the slot of "in".
  if (RULE("28", Tail("90") && Right(Tr(0), 5) == "minen" && Right(CasedSourceWord, 3) == "ing")) {
    InflectFinnishNounPhrase();
    Tr(-2) = Tr(0);
    TI = TI - 2;
    SetCodesR(0, "61");
    return kLeave;
  }
  // 29: "in big red": the adjective in the genitive joins the one before.
  if (RULE("29", Tail("9005") && WordClass == 5)) {
    Inflect(TI, 1, PluralFlag + 1);
    MergeBlank();
    WordDoneFlag = 1;
    return kLeave;
  }
  // 30: "uiminen talo": the verbal noun stands after its noun.
  if (RULE("30", Tail("01") && ClauseClassSum == 0 && WordClass < 3 && Right(Tr(-2), 5) == "minen")) {
    SetCodesR(-2, "61");
  }
  // 31: "my father's house": the noun of "'s" takes the genitive, "isän".
  if (RULE("31", Tail("98") && WordClass < 3 && Right(CasedSourceWord, 2) == "'s")) {
    Inflect(TI, 1, 1);
    SetTagR(0, "g1");
    return AppendAndLeave("01");
  }
  return kGoOn;
}

}  // namespace parlento::enfi01
