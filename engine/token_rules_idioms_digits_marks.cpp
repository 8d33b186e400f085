// Token rules, second run: Finnish idioms and negations joined into the
// verb's slot ("kävivät ... kimppuun", "ei ... ollut", "eikä ... ole"),
// English word pairs ("will be", "no longer") and prepositions ("lie
// about" is "lie from"), digit groups ("10 000" is one word), quotes,
// hyphens and brackets moved off the words into the separators, and the
// places of words that later runs join. A comma separator ends a clause and
// clears what was recorded in it.
#include <algorithm>
#include <cstring>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/text_sentence.h"
#include "core/word_marks.h"
#include "engine/sentence_rule_tables.h"
#include "finnish/verb_forms.h"
#include "lexicon/lexicon.h"

#define PARLENTO_RULE_GROUP "sentence.tokens2"

namespace parlento::sentence {
namespace {

// How often the bracket `c` stands in the word (0 for a bad one).
std::size_t BracketsIn(const Text& word, char c) {
  if (word.bad()) return 0;
  return static_cast<std::size_t>(std::count(word.str().begin(), word.str().end(), c));
}

// Only the digits 0 to 9 (the empty text too).
bool OnlyDigits(const std::string& s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Digits, perhaps a number whose groups were joined already with the
// blanks typed between them ("1 000": a word holds a blank only so).
bool GroupedDigits(const std::string& s) {
  for (const char c : s) {
    if (c != ' ' && (c < '0' || c > '9')) return false;
  }
  return s.empty() || s[0] != ' ';
}

// "0001": a digit right after the first three.
bool DigitAfterGroup(const Text& word) {
  const std::string& s = word.str();
  return s.size() > 3 && s[3] >= '0' && s[3] <= '9';
}

// The word k slots back is a group of digits, a blank alone stands between
// it and the current word, and `group` (the current word or its start) is
// digits only: "10 000", not "1999, 2000" or "B10 B11".
// A telephone number's groups stay apart too: a group opening with a zero
// ("040 123 4567") or one after "+358" ("+358 40 123 4567").
bool DigitGroupsApart(int k, const Text& group) {
  const Text& before = Back(k).get();
  const Text& between = Back(1).get();
  if (before.bad() || between.bad() || group.bad()) return false;
  if (!(between.str() == " " && !before.str().empty() && GroupedDigits(before.str()) && OnlyDigits(group.str()))) return false;
  if (before.str().size() > 1 && before.str()[0] == '0') return false;
  if (CntAbove(k + 2)) {
    const Text& code = Back(k + 2).get();
    if (!code.bad() && code.str().starts_with('+')) return false;
  }
  return true;
}

// The current group joins the number before it with the blank the user
// typed between them: "1 000 000" comes out as written, one word to the
// rules (Val reads it whole). An empty word only vanishes.
void JoinDigitGroup() {
  if (Cur() == "") {
    MergeBack(2, Back(2));
  } else {
    MergeBack(2, Back(2) + Back(1) + Cur());
  }
}

const Text kQuote = "\"";

// The separator before a word that opens a quotation: a blank and the
// quote, behind the marks the user typed before them. The working copy
// wrote a comma before every quote after a blank ("sanoi \"ei\"" reads
// "sanoi, \"ei\""), which the word before gave its separator; a mark the
// user typed before that comma was dropped from the word there, or moved
// into the separator with a bracket. So the separator keeps its marks but
// that comma, and takes back the user's mark ("sanoi, \"ei\"" reads
// "sanoi,, \"ei\"" and keeps ", \"", "(istuu), \"ei\"" keeps "), \"").
// A backslash word that went into the separator before ("t \\1 \"W") stays
// in it, before the quote.
Text OpeningQuoteSeparator() {
  const long long before = WordPos.Int() - 1;
  if (before < 0 || static_cast<std::size_t>(before) >= SentenceWords.size()) return " " + kQuote;
  const std::string& word = SentenceWords[static_cast<std::size_t>(before)].str();
  const Text marks = RTrim(Back(1));
  const bool backslash_word = !marks.bad() && marks.str().find('\\') != std::string::npos;
  // A separator that opens the quotation already (rule 17 wrote it, or
  // rule 55 kept it behind a bracket) stays as it is.
  if (!marks.bad() && marks.str().ends_with('"') && marks.str().find_first_not_of(")]} \"") == std::string::npos) {
    return Back(1);
  }
  // So does one an earlier quote of a run wrote with the user's mark
  // before it: the next quote of the run took the mark away ("x, \x93\x93\x93
  // a" gave "X \x93\x93\x93 a", its comma lost).
  if (!marks.bad() && marks.str().ends_with(" \"")) {
    const std::size_t mark = marks.str().find_last_not_of(" \"");
    if (mark != std::string::npos && std::strchr(".,;:!?", marks.str()[mark]) != nullptr) return Back(1);
  }
  if (word.empty() || word.back() != ',' || marks.bad() || !marks.str().ends_with(',')) {
    // An opening bracket the quote stands in stays before it: "The book
    // (\"House\") is new." lost its "(" and gave "Kirja Talo) (\"on\" uusi.".
    if (!marks.bad() && !marks.str().empty() && std::strchr("([{", marks.str().back()) != nullptr) return marks + kQuote;
    // So does a hyphen glued to the quote, which rule 36 put in the
    // separator: "Talo -\"iso\" on." lost its "-".
    if (!Back(1).get().bad() && Back(1).get().str().ends_with('-')) return Back(1).get() + kQuote;
    return backslash_word ? marks + " " + kQuote : " " + kQuote;
  }
  std::string kept = marks.str();
  kept.pop_back();
  const char typed = word.size() >= 2 ? word[word.size() - 2] : ' ';
  // A word that was the mark alone (" ; \"b\"" reads ";, \"b\"") gave it
  // to the separator before it (rule 31), and its slot stands empty: the
  // mark is there already (taken back here too, it came twice, ";;").
  const bool given_before = word.size() == 2 && CntAbove(3) && (Back(2) == "").is_true() &&
                            !Back(3).get().bad() && RTrim(Back(3)).str().ends_with(typed);
  if (std::strchr(".,;:!?", typed) != nullptr && !given_before) kept += typed;
  return Text(kept) + " " + kQuote;
}

JoinRow kJoins8[] = {
    {ROW("8"), "kimppuun", kExact, &TokenIndexKavivat, "kävivät kimppuun"_cp, kPhrase},
    {ROW("9"), "ollut", kExact, &TokenIndexEi, "ei ollut", kPhrase},
    {ROW("10"), "ollut", kExact, &TokenIndexOnExact, "on ollut", kPhrase},
};

RewriteRow kRewrites15[] = {
    {ROW("15"), "He's", kExact, "He is"},
    {ROW("16"), "he's", kExact, "he is"},
};

JoinRow kJoins20[] = {
    {ROW("20"), "liity", kExact, &TokenIndexEi, "ei liity", kPhrase},
    {ROW("21"), "puheen", kExact, &TokenIndexPiti, "piti puheen", kPhrase},
    {ROW("22"), "puheen", kExact, &TokenIndexPitaaWord, "pitää puheen"_cp, kPhrase},
};

RecordRow kRecords26[] = {
    {ROW("26"), " vetää "_cp, kExact, &TokenIndexVetaa},
    {ROW("27"), " pitää "_cp, kExact, &TokenIndexPitaa},
    {ROW("28"), " kaataa ", kExact, &TokenIndexKaataa},
};

JoinRow kJoins29[] = {
    {ROW("29"), "vettä"_cp, kExact, &TokenIndexKaataa, "kaataa vettä"_cp, kPhrase},
    {ROW("30"), "mukaan", kExact, &TokenIndexVetaa, "vetää mukaan"_cp, kPhrase},
    {ROW("31"), "olla", kExact, &TokenIndexPitaa, "pitää olla"_cp, kPhrase},
};

RecordRow kRecords41[] = {
    {ROW("41"), " jättää "_cp, kExact, &TokenIndexJattaaValiin},
    {ROW("42"), " päässeet "_cp, kExact, &TokenIndexPaastaEroon},
    {ROW("43"), " tekee tehdä "_cp, kExact, &TokenIndexTekee},
};

JoinRow kJoins48[] = {
    {ROW("48"), "pitäisi"_cp, kExact, &TokenIndexEi, " pitäisi"_cp, kAppend},
    {ROW("49"), "välistä"_cp, kExact, &TokenIndexJattaaValiin, " välistä"_cp, kAppend},
    {ROW("50"), "pakoon", kExact, &TokenIndexPaastaEroon, " pakoon", kAppend},
};

RecordRow kRecords67[] = {
    {ROW("67"), " päästiin "_cp, kLower, &TokenIndexPaastiin},
    {ROW("68"), " is ", kLower, &TokenIndexIs},
    {ROW("69"), " olen olet olemme ", kLower, &TokenIndexOlen},
};

RewriteRow kRewrites71[] = {
    {ROW("71"), "Ei", kExact, "ei"},
    {ROW("72"), "En", kExact, "en"},
    {ROW("73"), "Et", kExact, "et"},
};

// The words of rules 1 to 4.
constexpr WordSet kWords1("ole|be|on"_cp);
// The words of rules 7 to 13.
constexpr WordSet kWords7("longer|kimppuun|ollut|voinut|päästä|ole"_cp);
// The words of rules 18 to 24.
constexpr WordSet kWords18("lähteä|about|liity|puheen|nuku|on"_cp);
// The words of rules 29 to 35.
constexpr WordSet kWords29("vettä|mukaan|olla|mitä|won't|käy|selvityksen"_cp);
// The words of rules 37 and 38.
constexpr WordSet kWords37("for|ja"_cp);
// The words of rules 46 to 52.
constexpr WordSet kWords46("töitä|päästä|pitäisi|välistä|pakoon|of|väliin"_cp);
// The words of rules 56 and 57.
constexpr WordSet kWords56("ellei|ole"_cp);
// The question words of rule 53.
constexpr ListShape kQuestionWords(" mitä mikä missä miksi milloin kuinka "_cp);
// The characters the run's rules ask for: digits (the digit groups, a
// number's "?"), apostrophes, quotes, hyphens and brackets.
constexpr CharSet kRun2Marks("0123456789'\"-()");

// The slots a clause holds: a comma before the current word clears them.
Num* const kClauseSlots[] = {
    &IdiomVerbIndex,   &TokenIndexEi,   &TokenIndexEiEn,  &TokenIndexHyoka,       &TokenIndexEiOle,
    &TokenIndexPaasta, &TokenIndexAina, &TokenIndexEiVoi, &TokenIndexEika,        &TokenIndexEiko,
    &TokenIndexSeka,   &TokenIndexSaada, &TokenIndexEivat, &TokenIndexOn,         &TokenIndexOli,
    &TokenIndexCan,    &TokenIndexOvat, &TokenIndexEdes,  &TokenIndexEivatJoudu, &TokenIndexPitaisi,
    &TokenIndexEivatVoi,
};

// The word with its last n characters cut off.
Text CutEnd(const Text& word, int n) { return Left(word, Len(word) - n); }

// Every word the run compares the current word with, in its rule groups,
// lists and tables, and those of rules 44, 61 and 64 (the earlier slots of
// rules 25, 55 and 59 and the beginnings of rules 62 to 70 open its gate
// apart).
// The subject pronouns of rule 1a.
const Text kSubjectPronouns1a(" hän se he ne minä sinä me te "_cp);

// A noun the dictionary holds as typed ("bussi", "juna") or a name and, after it, the
// present stem of a common verb ("mene", "pysähdy"): a subject and its
// denied verb.
bool NounThenPresentStem(const Text& noun, const Text& verb) {
  if (noun.bad() || verb.bad() || noun.str().size() < 3) return false;
  const std::string n = LCase(noun).str();
  std::string v = LCase(verb).str();
  // (The sentence's closing mark may still stand on the last word: "mene.")
  while (!v.empty() && !cp1252::IsWordByte(static_cast<unsigned char>(v.back()))) v.pop_back();
  // (A name, written with its capital inside the sentence, is one too:
  // "ettei Pekka tule".)
  const unsigned char first = static_cast<unsigned char>(noun.str()[0]);
  const bool name = cp1252::Lower(first) != first;
  return (name || (lexicon::FormHasClass(n, '1') && !lexicon::FormHasClass(n, '3') && !lexicon::FormHasClass(n, '5'))) &&
         verb_forms::VerbOfPresentStem(v) != nullptr;
}

const RunWords kRun2Words =
    RunWordsOf(kWords1, kWords7, kJoins8, kRewrites15, kWords18, kJoins20, kRecords26, kWords29, kJoins29, kWords37,
               kRecords41, kWords46, kJoins48, kQuestionWords, kWords56, kRecords67, kRewrites71, "pysty|US|enää"_cp);

}  // namespace

PassFlow ApplyTokenRulesRun2() {
  // A plain word that none of the run's words can be passes the run over.
  GATE(CurMayMatter(kRun2Words, kRun2Marks) || TokenIndexEttei.Int() > 0 || (CntAbove(3) && BackIs(2, "der")) ||
       (CntAbove(2) && (BackHolds(2, ")") || BackHolds(1, ","))) || CurBegins("kutsu") || CurBegins("hyökä"_cp) ||
       CurBegins("kirjata")) {
    GATE(CurMayBe(kWords1)) {
      // 1: "ettei hän ole": "että hän ei ole" (not when "ole" follows at once).
      if (GATED(CurIs("ole"), "1", Cur() == "ole" && TokenIndexEttei > 0 && SourceTokenCount != TokenIndexEttei + 2)) {
        NegationForward(TokenIndexEttei, "ei ole", "että"_cp);
      }

      if (CntAbove(2)) {
        // 2, 3: "will be" and "to be" are one word each.
        if (GATED(CurIs("be"), "2", Cur() == "be" && Back(2) == "will")) MergeBack(2, "will be");
      }
      if (CntAbove(2)) {
        if (GATED(CurIs("be"), "3", Cur() == "be" && Back(2) == "to")) MergeBack(2, "to be");
      }
      if (CntAbove(2)) {
        // 4: "focus on" is a focus "to".
        if (GATED(CurIs("on"), "4", Cur() == "on" && Back(2) == "focus")) Cur() = "to";
      }
    }
    // 1a: "ettei hän tule": "että hän ei tule": after a subject pronoun the
    // denial goes to the word that follows it, as rule 1 does for "ole"
    // (rule 1 takes "ole", run 1's rule 7 "enää").
    // Every part must hold: a slot that cannot be read leaves the words as
    // they are.
    if (GATED(TokenIndexEttei.Int() > 0 && SourceTokenCount.Int() == TokenIndexEttei.Int() + 4, "1a",
              Tri((TokenIndexEttei > 0).is_true() && (SourceTokenCount == TokenIndexEttei + 4).is_true() &&
                  (Cur() != "ole").is_true() && (Cur() != "").is_true() && (Back(1) == " ").is_true() &&
                  (Back(3) == " ").is_true() && InList(Back(2), kSubjectPronouns1a).is_true()))) {
      const Text verb = Cur();
      S(TokenIndexEttei) = "että"_cp;
      TokenIndexEttei = 0;
      // (The perfect's "ollut" joins its denial in one word, as a typed "ei
      // ollut" is joined: "Tiesin, ettei hän ollut syönyt." -- "that he had
      // not eaten", was "that he was did not eat".)
      if (InList(verb, " ollut olleet ").is_true()) {
        Cur() = "ei " + verb;
      } else {
        SplitWord("ei", " ", verb);
      }
    }
    // 1b: so after a noun subject: "Kuljettaja sanoi, ettei bussi mene
    // keskustaan." -- "että bussi ei mene", "that the bus did not go" (was
    // "said, not the bus go"). The noun is a headword as typed, the word
    // after it the present stem of a common verb.
    if (GATED(TokenIndexEttei.Int() > 0 && SourceTokenCount.Int() == TokenIndexEttei.Int() + 4, "1b",
              Tri((TokenIndexEttei > 0).is_true() && (SourceTokenCount == TokenIndexEttei + 4).is_true() &&
                  (Back(1) == " ").is_true() && (Back(3) == " ").is_true() && NounThenPresentStem(Back(2), Cur())))) {
      const Text verb = Cur();
      S(TokenIndexEttei) = "että"_cp;
      TokenIndexEttei = 0;
      SplitWord("ei", " ", verb);
    }
    if (CntAbove(2)) {
      // 5: digits written apart join: "10" and "500" give "10 500"; an empty
      // word after a number counts as a digit and vanishes. Only plain digit
      // groups apart by a blank, and only a group of three digits after
      // them: "1999, 2000", "4, 5", the codes "B10 B11" and the telephone
      // number "+44 20 7946 0958" stay apart.
      if (GATED(CurLastIn("0123456789"), "5", LastIsDigit(Cur()) && LastIsDigit(Back(2)) && DigitGroupsApart(2, Cur()) &&
                                                  (Len(Cur()) == 3 || Cur() == ""))) {
        JoinDigitGroup();
      }
    }

    // 6: "you'll" loses its "'ll".
    if (GATED(CurEnds("'ll"), "6", EndsWith(Cur(), "'ll"))) Cur() = CutEnd(Cur(), 3);

    GATE(CurMayBe(kWords7)) {
      if (CntAbove(2)) {
        // 7: "no longer" is one word.
        if (GATED(CurIs("longer"), "7", Cur() == "longer" && Back(2) == "no")) MergeBack(2, "no longer");
      }

      RunJoins<kJoins8>();
      LEAVE_IF_EMPTIED();

      // 11: "olisi ... voinut": the verb's slot becomes "olisi voinut" and is
      // remembered for a "päästä" to come.
      if (GATED(CurIs("voinut"), "11", Cur() == "voinut" && TokenIndexOlisi > 0)) {
        Num phrase_slot;
        phrase_slot = TokenIndexOlisi;
        Join(TokenIndexOlisi, "olisi voinut");
        TokenIndexOlisiVoinut = phrase_slot;
      }
      LEAVE_IF_EMPTIED();
      // 12: "olisi voinut päästä" is one word.
      if (GATED(CurIs("päästä"_cp), "12", Cur() == "päästä"_cp && TokenIndexOlisiVoinut > 0)) {
        Join(TokenIndexOlisiVoinut, "olisi voinut päästä"_cp);
      }
      LEAVE_IF_EMPTIED();

      // 13: "eikä hän ole": "ja hän ei ole".
      if (GATED(CurIs("ole"), "13", Cur() == "ole" && TokenIndexEika > 0)) NegationForward(TokenIndexEika, "ei ole", "ja");
    }
    LEAVE_IF_EMPTIED();

    if (CntAbove(2)) {
      // 14: "10 000" is one number (a group of three digits after a number and a
      // blank; "1999, 2000" and "1999 2000" stay apart).
      if (GATED(CurEnds("00"), "14", EndsWith(Cur(), "00") && Val(Back(2)) > 0 && Len(Cur()) == 3 && DigitGroupsApart(2, Cur()))) {
        JoinDigitGroup();
      }
    }

    RunRewrites<kRewrites15>();

    if (CntAbove(2)) {
      // 17: an opening quote goes into the separator before the word.
      if (GATED(CurBegins("\""), "17", BeginsWith(Cur(), kQuote))) {
        Back(1) = OpeningQuoteSeparator();
        Cur() = Mid(Cur(), 2);
      }
    }

    GATE(CurMayBe(kWords18)) {
      if (CntAbove(4)) {
        // 18: "ei kannata sinun lähteä": "ei kannata lähteä", "sinun".
        if (GATED(CurIs("lähteä"_cp), "18", Cur() == "lähteä"_cp && Back(4) == "ei kannata")) {
          Back(4) = Back(4) + " lähteä"_cp;
          Drop();
        }
      }

      if (CntAbove(2)) {
        // 19: "lie about" is "lie from".
        if (GATED(CurIs("about"), "19", Cur() == "about" && InList(Back(2), " lie lied lying "))) Cur() = "from";
      }

      RunJoins<kJoins20>();
      LEAVE_IF_EMPTIED();

      // 23: "ei hän nuku": an empty word where "ei" stood, then "ei nuku".
      if (GATED(CurIs("nuku"), "23", Cur() == "nuku" && TokenIndexEi > 0)) NegationForward(TokenIndexEi, "ei nuku");

      if (CntAbove(2)) {
        // 24: into English, "comments on" are comments "from".
        if (GATED(CurIs("on"), "24", Cur() == "on" && Right(ModeString, 1) == "E" && LCaseIs(Back(2), "comments"))) {
          Cur() = "from";
        }
      }
    }
    LEAVE_IF_EMPTIED();

    if (CntAbove(3)) {
      // 25: "von der Leyen" is one name beginning "Von der ".
      if (GATED(BackIs(2, "der"), "25", BeginsWithCapital(Cur()) && Back(4) == "von" && Back(2) == "der")) {
        MergeBack(4, "Von der " + Cur());
      }
    }

    RunRecords<kRecords26>();
    GATE(CurMayBe(kWords29)) {
      RunJoins<kJoins29>();
      LEAVE_IF_EMPTIED();

      // 32: where "mitä" stands.
      if (GATED(CurLowerIs("mitä"_cp), "32", CurLower() == "mitä"_cp)) Record(TokenIndexMita);
      // 33: "won't", however written, is "will not".
      if (GATED(CurLowerIs("won't"), "33", CurLower() == "won't")) Cur() = "will not";
      // 34: "mitä ... käy" is one phrase.
      if (GATED(CurIs("käy"_cp), "34", Cur() == "käy"_cp && TokenIndexMita > 0)) Join(TokenIndexMita, "mitä käy"_cp);
      LEAVE_IF_EMPTIED();

      if (CntAbove(4)) {
        // 35: "pyytää häneltä selvityksen": "pyytää selvityksen häneltä".
        if (GATED(CurIs("selvityksen"), "35", Cur() == "selvityksen" && Back(4) == "pyytää"_cp)) {
          Cur() = Back(2);
          Back(2) = "selvityksen";
        }
      }
    }
    LEAVE_IF_EMPTIED();

    if (CntAbove(2)) {
      // 36: "-sana-kirja" becomes "sanakirja" after the separator " -".
      //     (Guarded: a word holding a character the engine held aside
      //     keeps the hyphens inside it, only its first goes:
      //     "-\u00ff\u00ff-\u00ff" joined two held runs into one; and the
      //     separator's own marks stay before the hyphen: "talo) -" and
      //     "talo (-x" lost their brackets.)
      if (GATED(CurBegins("-"), "36", BeginsWith(Cur(), "-"))) {
        const bool holds = Contains(Cur(), std::string(1, cp1252::kHeldOpen)).is_true();
        Cur() = holds ? Mid(Cur(), 2) : Replace(Cur(), "-", "");
        Back(1) = HyphenAfterSeparator(Back(1));
      }
    }
    GATE(CurMayBe(kWords37)) {
      if (CntAbove(2)) {
        // 37: "support for" is support "to".
        if (GATED(CurIs("for"), "37", Cur() == "for" && Back(2) == "support")) Cur() = "to";
      }
      if (CntAbove(2)) {
        // 38: "alku- ja loppupää": the hyphen goes into the separator "- ".
        if (GATED(CurIs("ja"), "38", Cur() == "ja" && EndsWith(Back(2), "-"))) {
          Back(1) = "- ";
          Back(2) = CutEnd(Back(2), 1);
        }
        // 38a: "heinä- ja elokuussa": the cut month name is completed.
        if (GATED(CurIs("ja"), "38a", Cur() == "ja" && Back(2) == "heinä"_cp && Back(1) == "- ")) Back(2) = "heinäkuu"_cp;
      }
    }

    if (CntAbove(2)) {
      // 39: a closing quote goes into the separator after the word, written
      // ahead; the loop keeps it.
      if (GATED(CurEnds("\""), "39", EndsWith(Cur(), kQuote))) {
        S(SourceTokenCount + 1) = kQuote + " ";
        SeparatorWrittenAhead = SourceTokenCount + 1;
        Cur() = CutEnd(Cur(), 1);
      }
    } else if (GATED(CurEnds("\""), "39a", EndsWith(Cur(), "." + kQuote) && SourceTokenCount == 1)) {
      // 39a: so on the first word where a stop stands before the quote: the
      // stop goes in front of it (rule 29a), not lost with the word's own
      // marks ("Hei.\" talo" gave "Hi\" house").
      S(SourceTokenCount + 1) = kQuote + " ";
      SeparatorWrittenAhead = SourceTokenCount + 1;
      Cur() = CutEnd(Cur(), 1);
    }

    // 40: the first word simply loses its quotes (but for one between two
    //     held characters, which keeps their runs apart).
    if (GATED(CurBegins("\""), "40", BeginsWith(Cur(), kQuote) && SourceTokenCount == 1)) {
      Cur() = WithoutMarksApartFromHeld(Cur(), '"');
    }

    RunRecords<kRecords41>();

    // 44: "eikä hän pysty": "ja hän ei pysty".
    if (GATED(CurIs("pysty"), "44", Cur() == "pysty" && TokenIndexEika > 0)) NegationForward(TokenIndexEika, "ei pysty", "ja");

    if (CntAbove(2)) {
      // 45: "10 000," joins into one word.
      if (GATED(CurBegins("000"), "45", BeginsWith(Cur(), "000") && Val(Back(2)) > 0 && DigitGroupsApart(2, Left(Cur(), 3)) &&
                         !DigitAfterGroup(Cur()))) {
        JoinDigitGroup();
      }
    }

    GATE(CurMayBe(kWords46)) {
      // 46: "tekee ... töitä" joins into the verb.
      if (GATED(CurIs("töitä"_cp), "46", Cur() == "töitä"_cp && TokenIndexTekee > 0)) JoinAppend(TokenIndexTekee, " töitä"_cp);
      LEAVE_IF_EMPTIED();

      // 47: where "päästä" stands.
      if (GATED(CurIs("päästä"_cp), "47", Cur() == "päästä"_cp)) Record(TokenIndexPaastaEroon);

      RunJoins<kJoins48>();
      LEAVE_IF_EMPTIED();

      if (CntAbove(2)) {
        // 51: "part of" is part "from".
        if (GATED(CurIs("of"), "51", Cur() == "of" && InList(Back(2), " part some any "))) Cur() = "from";
      }

      // 52: "jättää ... väliin" joins into the verb.
      if (GATED(CurIs("väliin"_cp), "52", Cur() == "väliin"_cp && TokenIndexJattaaValiin > 0)) JoinAppend(TokenIndexJattaaValiin, " väliin"_cp);
    }
    LEAVE_IF_EMPTIED();

    // 53: "Mikä tämä on?" goes on as "Mikä", "on", "tämä", "?".
    if (GATED(CurMisses() || core::NumIs(SourceTokenCount, 1), "53", InList(CurLower(), Text(kQuestionWords.list)) && SourceTokenCount == 1 &&
                       Tri(!SentenceWords.empty() && SentenceWords.back().str() == "on?"))) {
      SentenceWords.back() = "?";
      SplitWord(Cur(), " ", "on");
    }

    if (CntAbove(2)) {
      // 54: "sana (lisä)": the separator becomes " (" and the word "lisä)";
      //     the separator's own marks stay in front ("kissa, (iso)").
      if (GATED(CurBegins("("), "54", BeginsWith(Cur(), "("))) {
        // 54a: every bracket the word loses goes into the separator ("((iso"
        //      kept one of two).
        const std::size_t n = BracketsIn(Cur().get(), '(');
        // 54b: a bracket inside the word after those opening it stays there
        //      ("(ab(cd" gave "((abcd"): only the opening ones go.
        const std::string& word = Cur().get().str();
        const std::size_t lead = std::min(word.find_first_not_of('('), word.size());
        if (RULE("54b", Tri(lead < n))) {
          Back(1) = RTrim(Back(1)) + " " + std::string(lead, '(');
          Cur() = Mid(Cur(), static_cast<long long>(lead) + 1);
        } else {
          Back(1) = RTrim(Back(1)) + (RULE("54a", Tri(n > 1)) ? " " + std::string(n, '(') : std::string(" ("));
          Cur() = Replace(Cur(), "(", "");
        }
      }
    }
    if (CntAbove(2)) {
      // 55: a closing bracket ending the previous word goes into the separator.
      if (GATED(BackHolds(2, ")"), "55", EndsWith(Back(2), ")"))) {
        // 55a: every bracket the word loses ("kissa))" kept one of two).
        const std::size_t n = BracketsIn(Back(2).get(), ')');
        // (An opening quote rule 17 gave the separator stays after them
        // where a word follows it: ") \"\"talo" lost it, and the quotes went
        // after the word. Before other marks, ") \"\"\".talo", the separator
        // takes the marks after the quote and reads as closing a quotation.)
        const std::string& after = Cur().get().str();
        const std::size_t letter = after.find_first_not_of('"');
        const bool quote = EndsWith(Back(1), kQuote).is_true() && letter != std::string::npos &&
                           cp1252::IsWordByte(static_cast<unsigned char>(after[letter]));
        Back(1) = RULE("55a", Tri(n > 1)) ? std::string(n, ')') + " " : std::string(") ");
        if (quote) Back(1) = Back(1) + kQuote;
        Back(2) = Replace(Back(2), ")", "");
      }
    }

    GATE(CurMayBe(kWords56)) {
      // 56: "ellei" begins a new clause.
      if (GATED(CurIs("ellei"), "56", Cur() == "ellei")) {
        TokenIndexEi = 0;
        IdiomVerbIndex = 0;
        TokenIndexEiEn = 0;
      }

      // 57: as 13, for an "ole" that 13 left.
      if (GATED(CurIs("ole"), "57", Cur() == "ole" && TokenIndexEika > 0)) NegationForward(TokenIndexEika, "ei ole", "ja");
    }

    // 58: "3?5" is "3,5".
    if ((Val(Cur()) > 0).is_true()) {
      Num mark;
      mark = InStr(Cur(), "?");
      if (RULE("58", mark > 0 && mark < Len(Cur()))) {
        Text word;
        word = Cur();
        MidSet(word, mark, 1, ",");
        Cur() = word;
      }
    }

    if (CntAbove(2)) {
      // 59: a comma before the word ends the clause.
      if (GATED(BackHolds(1, ","), "59", Trim(Back(1)) == ",")) {
        for (Num* slot : kClauseSlots) *slot = 0;
      }
    }

    // 60: "1)5" gives "1", the separator ") " and "5".
    {
      Num bracket;
      bracket = InStr(Cur(), ")");
      if ((bracket > 0).is_true() && (bracket < Len(Cur())).is_true()) {
        if (RULE("60", CharIn(Mid(Cur(), bracket + 1, 1), "0123456789"))) {
          Text word;
          word = Cur();
          SplitWord(Left(word, bracket - 1), ") ", Mid(word, bracket + 1));
        }
      }
    }

    // 61: "US" is "United States"; "us" stays.
    if (GATED(CurIs("US"), "61", Cur() == "US")) Cur() = "United States";

    // 62: where a word beginning "kutsu" stands.
    if (GATED(CurBegins("kutsu"), "62", BeginsWith(Cur(), "kutsu"))) Record(TokenIndexKutsu);

    if (CntAbove(1)) {
      // 63: a word still beginning with a quote gives it to the separator
      //     (one between two held characters stays, as in rule 40).
      if (GATED(CurBegins("\""), "63", BeginsWith(Cur(), kQuote))) {
        // 63a: a closing quote before the word's closing marks stays for
        //      the closing rules ("(\"no\")" lost it, and "The book
        //      (\"House\") is new." quoted the word after it).
        const std::string& word = Cur().get().str();
        std::size_t tail = word.size();
        while (tail > 1 && std::strchr(")]}.,;:!?", word[tail - 1]) != nullptr) --tail;
        const bool closing = tail > 1 && tail < word.size() && word[tail - 1] == '"';
        if (closing) STEP("63a");
        const std::string kept = closing ? word.substr(tail - 1) : std::string();
        Cur() = WithoutMarksApartFromHeld(closing ? Text(word.substr(0, tail - 1)) : Cur().get(), '"') + kept;
        Back(1) = OpeningQuoteSeparator();
      }
    }

    // 64: "ei ole ... enää" is one phrase.
    if (GATED(CurIs("enää"_cp), "64", Cur() == "enää"_cp && TokenIndexEiOle > 0)) {
      Join(TokenIndexEiOle, "ei ole enää"_cp);
      TokenIndexEi = 0;
    }
    LEAVE_IF_EMPTIED();

    // 65, 66: where "kutsu..." and "hyökä..." stand.
    if (GATED(CurBegins("kutsu"), "65", BeginsWith(Cur(), "kutsu"))) Record(TokenIndexKutsu);
    if (GATED(CurBegins("hyökä"_cp), "66", BeginsWith(Cur(), "hyökä"_cp))) Record(TokenIndexHyoka);

    RunRecords<kRecords67>();

    // 70: where a word beginning "kirjata" stands.
    if (GATED(CurBegins("kirjata"), "70", BeginsWith(Cur(), "kirjata"))) Record(TokenIndexKirjata);

    // 71 to 73: the negation verbs in lower case for the later runs.
    RunRewrites<kRewrites71>();
  }
  return PassFlow::kGoOn;
}

}  // namespace parlento::sentence
