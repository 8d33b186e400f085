// Token rules, first run: joins a Finnish verb and its particle or its
// negation ("kaivoi ... ulos", "ei ... saa", "ei ... enää"), a few fixed
// phrases ("jolla on", "on ... pakko", "oli ... ollut"), English prepositions
// after "attack", "discussion" and verbs of telling, and records where
// trigger words stand for the later runs.
//
// Every rule runs on every appended word, in order, each on the current
// word as the rules before it left it (none stops the others).
#include "core/dispatch.h"
#include "core/text_finnish.h"
#include "core/text_sentence.h"
#include "engine/sentence_rule_tables.h"

#define PARLENTO_RULE_GROUP "sentence.tokens1"

namespace parlento::sentence {
namespace {

// Verbs after which "about" and "for" mean "from" ("hear from"). The second
// list has no "hear" and "heard" and holds the empty word (double blank).
const Text kAboutVerbs =
    " hear heard know knew known apologise apologised tell tells told telling talk talked talks "
    "talking speak speaks spoke spoken seaking inform informs informed informing ";
const Text kForVerbs =
    " know knew known apologise apologised  tell tells told telling talk talked talks talking "
    "speak speaks spoke spoken seaking inform informs informed informing ";

// Guard on rule 35: "for" before a length of time ("for an hour", "for two
// days", "for hours") is how long; "We talked for an hour." gives
// "Puhuimme tunnin.", not "tunnista".
const Text kLengthsOfTime = " minute minutes hour hours day days week weeks month months year years moment while ";
const Text kCountsOfTime = " a an two three four five six seven eight nine ten few several many some ";
// The sentence's word `ahead` words after the current one, in small letters
// and without the mark at its end ("hour." gives "hour").
Text WordAhead(int ahead) {
  const long long at = WordPos.Int() + ahead;
  if (at < 0 || static_cast<std::size_t>(at) >= SentenceWords.size()) return Text();
  Text word;
  word = LCase(Trim(SentenceWords[static_cast<std::size_t>(at)]));
  if (InList(Right(word, 1), " . , ? ! ").is_true()) word = Left(word, Len(word) - 1);
  return word;
}
bool LengthOfTimeAhead() {
  if (InList(WordAhead(1), kLengthsOfTime).is_true()) return true;
  return InList(WordAhead(1), kCountsOfTime).is_true() && InList(WordAhead(2), kLengthsOfTime).is_true();
}

// The words of rules 1 to 11.
constexpr WordSet kWords1("YH|enää|on|kuitenkin|mukaan|500|olevasta|olleella|hän|se|he|ne|minä|sinä|me|te|hänkään|sekään|hekään|nekään|minäkään|sinäkään|mekään|tekään"_cp);
// Words after "eikä" that take the negation themselves ("eikä kukaan
// nukkunut": nobody slept), which rule 1u leaves alone.
const Text kEikaOwnNegation = " kukaan kenenkään ketään mikään minkään mitään koskaan enää lainkaan "_cp;
// A past participle of the active ("tullut", "menneet"), with its mark
// ("tullut."): what follows a negation in the past.
bool ParticipleWithItsMark(const Text& word) {
  if (word.bad()) return false;
  std::string_view w(word.str());
  if (!w.empty() && (w.back() == '.' || w.back() == ',' || w.back() == '?' || w.back() == '!')) w.remove_suffix(1);
  return PastParticipleShape(w);
}
// The subject pronouns that can follow "eikä" (rule 1t).
const Text kEikaSubjects = " hän se he ne minä sinä me te hänkään sekään hekään nekään minäkään sinäkään mekään tekään "_cp;
// The words of rules 26 to 36.
constexpr WordSet kWords26("ulos|ottivat|ottanut|kiinni|välistä|hyvin|saa|on|about|for|reckon"_cp);
// The words of rules 44 to 52.
constexpr WordSet kWords44("on|takaisin|tuleen|tuleen,|pakko|ollut|kiinni|voimaan"_cp);
// No rule of the run asks for a character of the word.
constexpr CharSet kRun1Marks("");

// Rules 12 to 21: where trigger words stand.
RecordRow kRecords12[] = {
    {ROW("12"), " sytyttäneet "_cp, kExact, &TokenIndexSytyttaa},
    {ROW("13"), " peri perittiin periä "_cp, kLower, &TokenIndexPeria},
    {ROW("14"), " kiinni ", kLower, &TokenIndexKiinni},
    {ROW("15"), " kävivät "_cp, kLower, &TokenIndexKavivat},
    {ROW("16"), " jättää "_cp, kLower, &TokenIndexJattaa},
    {ROW("17"), " laittaa ", kLower, &TokenIndexLaittaa},
    {ROW("18"), " laittoi ", kLower, &TokenIndexLaittaa},
    {ROW("19"), " on ", kLower, &TokenIndexOn},
    {ROW("20"), " astuu ", kLower, &TokenIndexAstuu},
    {ROW("21"), " ei ", kLower, &TokenIndexEi},
};

RecordRow kRecords23[] = {
    {ROW("23"), " voi ", kLower, &TokenIndexVoi},
    {ROW("24"), " kaivata ", kLower, &TokenIndexKaivaa},
    {ROW("25"), " kaivoi ", kLower, &TokenIndexKaivaa},
};

RecordRow kRecords27[] = {
    {ROW("27"), " ottivat ", kLower, &TokenIndexOttaa},
    {ROW("28"), " ottanut ", kLower, &TokenIndexOttaa},
};

JoinRow kJoins30[] = {
    {ROW("30"), "välistä"_cp, kLower, &TokenIndexJattaa, " välistä"_cp, kAppend},
    {ROW("31"), "hyvin", kLower, &TokenIndexVoi, " hyvin", kAppend},
};

RecordRow kRecords37[] = {
    {ROW("37"), " piti ", kLower, &TokenIndexPiti},
    {ROW("38"), " pitää "_cp, kLower, &TokenIndexPitaaWord},
    {ROW("39"), " ota ", kLower, &TokenIndexOta},
    {ROW("40"), " olisi ", kLower, &TokenIndexOlisi},
    {ROW("41"), " ettei ", kLower, &TokenIndexEttei},
    {ROW("42"), " sytyttivät "_cp, kLower, &TokenIndexSytyttaa},
};

JoinRow kJoins49[] = {
    {ROW("49"), "ollut", kExact, &TokenIndexOli, "oli ollut", kPhrase},
    {ROW("50"), "kiinni", kExact, &TokenIndexLaittaa, "laittaa kiinni", kPhrase},
    {ROW("51"), "voimaan", kExact, &TokenIndexAstuu, "astuu voimaan", kPhrase},
};

// Every word the run compares the current word with, in its rule groups
// and tables (rule 43's endings and rule 22's separator open its gate
// apart).
const RunWords kRun1Words = RunWordsOf(kWords1, kRecords12, kRecords23, kWords26, kRecords27, kJoins30, kRecords37,
                                       kWords44, kJoins49);

}  // namespace

PassFlow ApplyTokenRulesRun1() {
  // A plain word that none of the run's words can be passes the run over.
  GATE(CurMayMatter(kRun1Words, kRun1Marks) || (TokenIndexEika > 0).is_true() || (CntAbove(2) && BackIs(1, ", ")) || CurEnds("lta") || CurEnds("ltä"_cp)) {
    GATE(CurMayBe(kWords1) || (TokenIndexEika > 0).is_true()) {
      // 1: the abbreviation "YH" is a one-room flat, "yksiö".
      if (GATED(CurIs("YH"), "1", Cur() == "YH")) Cur() = "yksiö"_cp;

      // 1t: "eikä hän tullut" is "ja hän ei tullut": the negation then
      // joins its verb as a plain "ei" does (the verb had read "Not him
      // come." with no negation of its own).
      if (CntAbove(2)) {
        if (GATED(InList(Cur(), kEikaSubjects).is_true(), "1t", InList(Cur(), kEikaSubjects) && LCase(Back(2)) == "eikä"_cp &&
                                                            Back(1) == " ")) {
          const bool opens = (Left(Back(2), 1) == "E").is_true();
          Back(2) = opens ? Text("Ja") : Text("ja");
          TokenIndexEika = 0;
          const Text subject = Cur();
          SplitWord(subject, " ", "ei");
        }
      }
      // 1u: "eikä bussi tullut", "ei syönyt eikä juonut": "ja bussi ei
      // tullut", "ja ei juonut" (the reading had "not the bus come").
      if (CntAbove(2)) {
        if (GATED((TokenIndexEika > 0).is_true() && ParticipleWithItsMark(Cur()), "1u",
                  TokenIndexEika > 0 && ParticipleWithItsMark(Cur()) && LCase(S(TokenIndexEika)) == "eikä"_cp &&
                      (TokenIndexEika == SourceTokenCount - 2 ||
                       (TokenIndexEika == SourceTokenCount - 4 && Back(1) == " " && Back(3) == " " &&
                        !InList(LCase(Back(2)), kEikaOwnNegation))))) {
          const bool opens = (Left(S(TokenIndexEika), 1) == "E").is_true();
          S(TokenIndexEika) = opens ? Text("Ja") : Text("ja");
          TokenIndexEika = 0;
          const Text verb = Cur();
          SplitWord("ei", " ", verb);
        }
      }

      // 2: "Hän ei enää tule": the "ei" slot becomes "ei enää"; the word's pass
      // ends at once and writes no separator, so "tule" takes the slot of "enää".
      if (GATED(CurIs("enää"_cp), "2", Cur() == "enää"_cp && TokenIndexEi > 0)) {
        S(TokenIndexEi) = "ei enää"_cp;
        SourceTokenCount = SourceTokenCount - 1;
        TokenIndexEi = 0;
        return PassFlow::kEndWord;
      }

      if (CntAbove(2)) {
        // 3, 4: "attack on" is an attack "to".
        if (GATED(CurIs("on"), "3", Cur() == "on" && Back(2) == "attack")) Cur() = "to";
        if (GATED(CurIs("on"), "4", Cur() == "on" && Back(2) == "attacks")) Cur() = "to";
        // 5: "Se on kuitenkin hyvä" becomes "Se kuitenkin on hyvä".
        if (GATED(CurIs("kuitenkin"), "5", Cur() == "kuitenkin" && Back(2) == "on")) {
          Cur() = "on";
          Back(2) = "kuitenkin";
          TokenIndexOnExact = 0;
        }
      }

      // 6: "pääse ... mukaan": the verb's slot becomes "päästä mukaan".
      if (GATED(CurIs("mukaan"), "6", Cur() == "mukaan" && TokenIndexPaasta > 0)) Join(TokenIndexPaasta, "päästä mukaan"_cp);
      LEAVE_IF_EMPTIED();

      // 7: "ettei ... enää": "että", then "ei enää" in the place of "enää".
      if (GATED(CurIs("enää"_cp), "7", Cur() == "enää"_cp && TokenIndexEttei > 0)) {
        S(TokenIndexEttei) = "että"_cp;
        Cur() = "ei enää"_cp;
        TokenIndexEttei = 0;
      }

      if (CntAbove(2)) {
        // 8: "jolla on" is one phrase.
        if (GATED(CurIs("on"), "8", Cur() == "on" && Back(2) == "jolla")) MergeBack(2, "jolla on");
      }
      if (CntAbove(2)) {
        // 9: the index "S&P 500" is one word.
        if (GATED(CurIs("500"), "9", Cur() == "500" && Back(2) == "S&P")) MergeBack(2, "S&P 500");
      }

      // 10, 11: the participles "olevasta" and "olleella" leave the sentence.
      if (GATED(CurIs("olevasta"), "10", Cur() == "olevasta")) Drop();
      LEAVE_IF_EMPTIED();
      if (GATED(CurIs("olleella"), "11", Cur() == "olleella")) Drop();
    }
    LEAVE_IF_EMPTIED();

    RunRecords<kRecords12>();

    // 22: an "ei" or "on" right after a comma is not kept.
    if (CntAbove(2)) {
      if (GATED(BackIs(1, ", "), "22", Back(1) == ", ")) {
        TokenIndexOn = 0;
        TokenIndexEi = 0;
        TokenIndexOnExact = 0;
      }
    }

    RunRecords<kRecords23>();

    GATE(CurMayBe(kWords26)) {
      // 26: "Hän kaivoi aarteen ulos eilen": "kaivoi ulos", "aarteen", "eilen".
      if (GATED(CurLowerIs("ulos"), "26", CurLower() == "ulos" && TokenIndexKaivaa > 0)) JoinAppend(TokenIndexKaivaa, " ulos");
      LEAVE_IF_EMPTIED();

      RunRecords<kRecords27>();

      // 29: "He ottivat hänet kiinni eilen": "kiinni" (with a leading blank)
      // moves next to the verb two words back; "hänet" goes to the end.
      if (GATED(CurLowerIs("kiinni"), "29", CurLower() == "kiinni" && SourceTokenCount - 4 == TokenIndexOttaa)) {
        Cur() = Back(2);
        Back(2) = " kiinni";
        TokenIndexOttaa = 0;
      }

      RunJoins<kJoins30>();
      LEAVE_IF_EMPTIED();

      // 32: "Sinun ei saa mennä": "ei saa", "mennä".
      if (GATED(CurLowerIs("saa"), "32", CurLower() == "saa" && TokenIndexEi > 0)) {
        S(TokenIndexEi) = "ei saa";
        if ((SourceTokenCount > TokenIndexEi).is_true()) Drop();
        TokenIndexEi = 0;
      }
      LEAVE_IF_EMPTIED();

      if (CntAbove(2)) {
        // 33: "discussion on" is a discussion "from".
        if (GATED(CurLowerIs("on"), "33", CurLower() == "on" && LCaseIs(Back(2), "discussion"))) Cur() = "from";
        // 34, 35: "hear about", "know for": "from".
        if (GATED(CurIs("about"), "34", Cur() == "about" && InList(Back(2), kAboutVerbs))) Cur() = "from";
        if (GATED(CurIs("for"), "35", Cur() == "for" && InList(Back(2), kForVerbs))) {
          if (!LengthOfTimeAhead()) Cur() = "from";
        }
      }

      // 36: "I reckon" is "I believe".
      if (GATED(CurLowerIs("reckon"), "36", CurLower() == "reckon")) Cur() = "believe";
    }
    LEAVE_IF_EMPTIED();

    RunRecords<kRecords37>();

    // 43: "näytti häneltä": a word in -lta/-ltä two words after "näyt..."
    // changes places with the word before it.
    if (CntAbove(4)) {
      if (GATED(CurEnds("lta") || CurEnds("ltä"_cp), "43", InList(Right(Cur(), 3), " lta ltä "_cp) && BeginsWith(Back(4), "näyt"_cp))) {
        Text word;
        word = Cur();
        Cur() = Back(2);
        Back(2) = word;
      }
    }

    GATE(CurMayBe(kWords44)) {
      // 44: where "on" stands, exactly.
      if (GATED(CurIs("on"), "44", Cur() == "on")) Record(TokenIndexOnExact);

      // 45: "peri ... takaisin" joins into the verb.
      if (GATED(CurIs("takaisin"), "45", Cur() == "takaisin" && TokenIndexPeria > 0)) JoinAppend(TokenIndexPeria, " takaisin");
      LEAVE_IF_EMPTIED();

      // 46, 47: after "sytyttäneet" or "sytyttivät" every "tuleen" leaves (the
      // slot stays set); the comma of "tuleen," is the user's and becomes
      // the separator after the word before ("talon tuleen, ja" gives
      // "talon", ", ", "ja").
      if (GATED(CurIs("tuleen"), "46", Cur() == "tuleen" && TokenIndexSytyttaa > 0)) Drop();
      if (GATED(CurIs("tuleen,"), "47", Cur() == "tuleen," && TokenIndexSytyttaa > 0)) {
        Drop();
        NextSeparator = ", ";
      }
      LEAVE_IF_EMPTIED();

      // 48: "on ... pakko": "pakko" becomes "on pakko", the "on" slot empty.
      if (GATED(CurIs("pakko"), "48", Cur() == "pakko" && TokenIndexOnExact > 0)) {
        Cur() = "on pakko";
        S(TokenIndexOnExact) = "";
        TokenIndexOnExact = 0;
      }

      RunJoins<kJoins49>();
      LEAVE_IF_EMPTIED();

      // 52: an "on" ends what "ei" began.
      if (GATED(CurIs("on"), "52", Cur() == "on" && TokenIndexEi > 0)) TokenIndexEi = 0;
    }
    LEAVE_IF_EMPTIED();
  }
  return PassFlow::kGoOn;
}

}  // namespace parlento::sentence
