// Token rules, fourth run: the last joins and moves of Finnish word order
// ("ei ... näe" is "ei näe", "ovat ... kesken" comes forward as "ovat
// kesken", "ei ehkä" is "ehkä ei"), English contractions split ("it's" is
// "it", "is"), closing marks taken off the end of a word into the separator
// after it (and handed to the driver in front of SentenceBuffer(1)),
// opening marks off its start into the separator before it, a word split at
// a slash. The two idiom rules stand among them.
#include <cstring>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/text_sentence.h"
#include "core/window.h"
#include "engine/driver.h"
#include "engine/stop_abbreviations.h"
#include "engine/sentence_rule_tables.h"
#include "engine/fixed_expressions.h"

#define PARLENTO_RULE_GROUP "sentence.tokens4"

namespace parlento::sentence {
namespace {

const Text kQuote = "\"";

// The lists of rules 5, 15 and 37.
constexpr ListShape kPaaseShape(" pääse päästä "_cp);
constexpr ListShape kModalShape(" can should could must ");
constexpr ListShape kNegationShape(" ei en et emme ");

// The words rules 1 to 4 compare the current word with.
constexpr WordSet kWords1("se|näe|edes|ei"_cp);
// The words of rules 6 to 14.
constexpr WordSet kWords6("mukaan|lainkaan|miksei|it's|here's|there's|ovat|kesken|ole"_cp);
// The words of rules 16 to 20.
constexpr WordSet kWords16("saatu|ehkä|ei|hänet|että"_cp);
// The words of rules 22 to 25.
constexpr WordSet kWords22("oli|esimerkiksi|be|being"_cp);
// The words of rules 32 to 36.
constexpr WordSet kWords32("he|se|on|ei|ikävää"_cp);
// The words of rules 38 and 39.
constexpr WordSet kWords38("ole|ollut"_cp);
// The words of rules 43 to 45.
constexpr WordSet kWords43("että|olisi|uus"_cp);
// The run asks for many marks (closing and opening marks, "%", "/", "\\"):
// any character that is not a letter opens its gate.
constexpr CharSet kRun4Marks = CharSet::NonLetters();

// Whether every part of a word cut at its slashes is a number ("12/24/2023",
// "1/2") or every part a unit ("km/h", "m/s").
bool NumbersOrUnitsAroundSlash(const Text& word) {
  static const char* const kUnits = " km m cm mm s h min kg g l kwh mph ";
  bool numbers = true;
  bool units = true;
  for (const Text& part : Split(word, "/")) {
    numbers = numbers && (Len(part) > 0 && LastIsDigit(part) && FirstIsDigit(part)).is_true();
    units = units && LCaseIn(part, kUnits).is_true();
  }
  return numbers || units;
}

// A contraction split in two: the current word (lower-cased) becomes
// `first`, then `second` follows.
struct SplitRow {
  core::RuleSite site;
  Text word;
  Text first;
  Text second;
};

SplitRow kSplits8[] = {
    {ROW("8"), "miksei", "miksi", "ei"},
    {ROW("9"), "it's", "it", "is"},
    {ROW("10"), "here's", "here", "is"},
    {ROW("11"), "there's", "there", "has"},
};

RecordRow kRecords41[] = {
    {ROW("41"), " saada ", kLower, &TokenIndexSaada},
    {ROW("42"), " sekä "_cp, kLower, &TokenIndexSeka},
};

JoinRow kJoins49[] = {
    {ROW("49"), "eteenpäin"_cp, kExact, &TokenIndexPaastiin, "päästiin eteenpäin"_cp, kPhrase},
    {ROW("50"), "kiinni", kExact, &TokenIndexSaada, "saada kiinni", kPhrase},
};

RewriteRow kRewrites56[] = {
    {ROW("56"), "miun", kLower, "minun"},
    {ROW("57"), "siun", kLower, "sinun"},
    {ROW("58"), "meijän"_cp, kLower, "meidän"_cp},
};

// Every word the run compares the current word with, in its rule groups,
// lists and tables, and those of rules 30 and 48 (the idiom table's verbs
// and particles open its gate apart; its marks, the direction's
// punctuation and the closing marks, are never letters).
const RunWords kRun4Words =
    RunWordsOf(kWords1, kPaaseShape, kWords6, kModalShape, kWords16, kWords22, kWords32, kNegationShape, kWords38,
               kRecords41, kWords43, kJoins49, kRewrites56, "do|hyökänneen"_cp);

// "eikä ... lainkaan": the slot of "eikä" becomes "ja" and the word the
// negated phrase.
void EikaForward(const Text& phrase) {
  S(TokenIndexEika) = "ja";
  Cur() = phrase;
  TokenIndexEika = 0;
}

Text CutEnd(const Text& word, int n) { return Left(word, Len(word) - n); }

bool EnglishSource() { return Mid(ModeString, 8, 1) == "E" ? true : false; }

// The word is an English "'s" standing apart from its noun ("the cat 's"),
// which rule 53 glues to the word before it.
Tri DetachedGenitive() { return Tri(EnglishSource() && CntAbove(2)) && Cur() == "'s"; }

// How many words the longest fixed expression has that ends with the
// current word, its words separated by single blanks (0 for none).
int FixedExpressionWords() {
  const Text& cur = CurLower();
  if (cur.bad() || cur.str().empty()) return 0;
  std::string phrase = cur.str();
  int found = 0;
  for (int words = 2; words <= fixed::kMaxExpressionWords; ++words) {
    const int back = 2 * (words - 1);
    if (!CntAbove(back) || Back(back - 1).get().bad()) break;
    // The comma before "kun" belongs to the expression that "kun" ends, and
    // is read as a blank: "sen j\xE4lkeen, kun" -- "after", "siit\xE4 asti,
    // kun" -- "since".
    const bool comma = words == 2 && Back(back - 1).get().str() == ", " && phrase == "kun";
    if (Back(back - 1).get().str() != " " && !comma) break;
    const Text& word = Back(back).get();
    if (word.bad() || word.str().empty()) break;
    phrase = LCase(word).str() + " " + phrase;
    // The whole sentence: the first word is the sentence's and no word follows.
    bool whole = (SourceTokenCount - back == 1).is_true() && WordPos.Int() + 1 == static_cast<long long>(SentenceWords.size());
    // After an opening answer word and its comma the rest counts as the
    // whole sentence: "Kiitos, voin hyvin." -- "Thank you, I am fine".
    if (!whole && (SourceTokenCount - back == 3).is_true() && WordPos.Int() + 1 == static_cast<long long>(SentenceWords.size())) {
      whole = Back(back + 1).get().str() == ", " && fixed::OpensAnswer(LCase(Back(back + 2)).str());
    }
    if (fixed::FindFixedExpression(phrase, whole) != nullptr) found = words;
  }
  return found;
}

// The expression of `words` words becomes the first word's token; the
// recorded slots of the words it takes in are cleared.
void JoinFixedExpression(int words) {
  const int back = 2 * (words - 1);
  Text joined;
  joined = Back(back);
  for (int k = back - 2; k >= 0; k -= 2) joined = joined + " " + Back(k);
  const Num first = SourceTokenCount - back;
#define PARLENTO_CLEAR_TAKEN(name) \
  if ((name >= first).is_true()) name = 0;
  PARLENTO_RECORDED_SLOTS(PARLENTO_CLEAR_TAKEN)
#undef PARLENTO_CLEAR_TAKEN
  if ((IdiomVerbIndex >= first).is_true()) IdiomVerbIndex = 0;
  MergeBack(back, joined);
}

// The current word is a place name in the illative ("Turkuun", "Lontooseen")
// right after an infinitive in -maan, which itself follows a form of a verb
// of going ("l\xE4hti", "menimme", "muutti"), and the infinitive is of no verb
// that takes the illative as its own ("osallistumaan kilpailuun").
bool GoalAfterGoingInfinitive() {
  // (An idiom verb waiting for its particle keeps its slot.)
  if (!CntAbove(4) || (IdiomVerbIndex == SourceTokenCount).is_true() || (IdiomVerbIndex == SourceTokenCount - 2).is_true()) {
    return false;
  }
  const Text& goal = Cur().get();
  const Text& infinitive = Back(2).get();
  const Text& verb = Back(4).get();
  if (goal.bad() || infinitive.bad() || verb.bad() || Back(1).get().bad() || Back(3).get().bad() || Back(1).get().str() != " " || Back(3).get().str() != " ") return false;
  const std::string g = goal.str();
  if (g.size() < 5 || !BeginsWithCapital(goal).is_true()) return false;
  const std::size_t n = g.size();
  const auto vowel = [](char c) { return std::strchr("aeiouy\xE4\xF6", c) != nullptr && c != '\0'; };
  const bool illative = g[n - 1] == 'n' && vowel(g[n - 2]) &&
                        (g[n - 3] == g[n - 2] || (g[n - 3] == 'h' && g[n - 4] == g[n - 2]) ||
                         EndsWith(goal, "seen").is_true() || EndsWith(goal, "siin").is_true());
  // A town in the allative ("Tampereelle") is a goal too, where the
  // infinitive is no verb of telling or giving ("kertomaan Pekalle").
  const bool allative = EndsWith(goal, "lle").is_true();
  if (!illative && !allative) return false;
  const std::string inf = LCase(infinitive).str();
  if (inf.size() < 7 || !(inf.ends_with("maan") || inf.ends_with("m\xE4\xE4n"))) return false;
  static constexpr std::string_view kOwnAllative[] = {"soitta", "kerto", "puhu", "sano", "anta", "n\xE4ytt\xE4", "kirjoitta",
                                                      "ilmoitta", "selitt\xE4", "vastaa", "naura", "opetta", "myy",
                                                      "l\xE4hett\xE4", "vie", "tuo", "esitt\xE4", "valitta", "huuta"};
  if (allative) {
    for (std::string_view stem : kOwnAllative)
      if (inf.starts_with(stem)) return false;
  }
  static constexpr std::string_view kOwnIllative[] = {"tutustu", "osallistu", "liitty", "vastaa", "luotta", "usko",
                                                      "tarttu", "puuttu", "koske", "vaikutta", "ihastu", "rakastu",
                                                      "keskitty", "totu", "sijoitta", "panosta"};
  for (std::string_view stem : kOwnIllative)
    if (inf.starts_with(stem)) return false;
  const std::string v = LCase(verb).str();
  static constexpr std::string_view kGoing[] = {"l\xE4h", "men", "tul", "muut", "matkust", "len", "pala", "saapu"};
  for (std::string_view stem : kGoing)
    if (v.starts_with(stem)) return true;
  return false;
}

}  // namespace

PassFlow ApplyTokenRulesRun4() {
  // A plain word that none of the run's words can be passes the run over.
  GATE(CurMayMatter(kRun4Words, kRun4Marks) || IdiomMayTouchCur()) {
    GATE(CurMayBe(kWords1)) {
      // 1: "ei se toimi" is "se ei toimi".
      if (GATED(CurIs("se"), "1", Cur() == "se" && TokenIndexEi == SourceTokenCount - 2)) {
        S(TokenIndexEi) = "se";
        Cur() = "ei";
        TokenIndexEi = 0;
      }
      // 2: "Hän ei koskaan näe sitä": "ei näe", "koskaan", "sitä".
      if (GATED(CurIs("näe"_cp), "2", Cur() == "näe"_cp && TokenIndexEi > 0)) Join(TokenIndexEi, "ei näe"_cp);
      LEAVE_IF_EMPTIED();
      // 3, 4: "edes hän ei tiedä": "ei edes", "hän", "tiedä".
      if (GATED(CurIs("edes"), "3", Cur() == "edes")) Record(TokenIndexEdes);
      if (GATED(CurIs("ei"), "4", Cur() == "ei" && TokenIndexEdes > 0)) Join(TokenIndexEdes, "ei edes");
    }
    LEAVE_IF_EMPTIED();
    // 5, 6: "pääse ... Mukaan" joins into the verb.
    if (GATED(kPaaseShape.Admits(Cur(), kLower), "5", InList(CurLower(), " pääse päästä "_cp))) Record(TokenIndexPaasta);
    GATE(CurMayBe(kWords6)) {
      if (GATED(CurLowerIs("mukaan"), "6", CurLower() == "mukaan" && TokenIndexPaasta > 0)) JoinAppend(TokenIndexPaasta, " mukaan");
      LEAVE_IF_EMPTIED();
      // 7: "eikä ... lainkaan": "ja ... ei lainkaan".
      if (GATED(CurLowerIs("lainkaan"), "7", CurLower() == "lainkaan" && TokenIndexEika > 0)) EikaForward("ei lainkaan");

      // 8 to 11: "Miksei" is "miksi", "ei"; "It's" is "it", "is".
      for (SplitRow& r : kSplits8) {
        if (core::Fire(r.site, CurLower() == r.word)) SplitWord(r.first, " ", r.second);
      }

      // 12, 13: "työt ovat vielä kesken": an empty word, then "ovat kesken".
      if (GATED(CurIs("ovat"), "12", Cur() == "ovat")) Record(TokenIndexOvat);
      if (GATED(CurLowerIs("kesken"), "13", CurLower() == "kesken" && TokenIndexOvat > 0)) NegationForward(TokenIndexOvat, "ovat kesken");
      // 14: "eikä ... Ole": "ja ... ei ole".
      if (GATED(CurLowerIs("ole"), "14", CurLower() == "ole" && TokenIndexEika > 0)) EikaForward("ei ole");
    }
    LEAVE_IF_EMPTIED();
    // 15: where a modal stands.
    if (GATED(kModalShape.Admits(Cur(), kExact), "15", InList(Cur(), " can should could must "))) Record(TokenIndexCan);
    GATE(CurMayBe(kWords16)) {
      // 16: "on ... saatu": an empty word, then "on saatu".
      if (GATED(CurLowerIs("saatu"), "16", CurLower() == "saatu" && TokenIndexOn > 0)) NegationForward(TokenIndexOn, "on saatu");

      if (CntAbove(2)) {
        // 17: "ei ehkä" is "ehkä ei", and the "ei" is remembered.
        if (GATED(CurLowerIs("ehkä"_cp), "17", CurLower() == "ehkä"_cp && Back(2) == "ei")) {
          Cur() = "ei";
          Back(2) = "ehkä"_cp;
          Record(TokenIndexEi);
        }
      }
      if (CntAbove(2)) {
        // 18: "tuli ei" is a fire, "tulipalo ei".
        if (GATED(CurIs("ei"), "18", Cur() == "ei" && Back(2) == "tuli")) Back(2) = "tulipalo";
      }
      if (CntAbove(2)) {
        // 19: "on hänet" is "hän on".
        if (GATED(CurLowerIs("hänet"_cp), "19", CurLower() == "hänet"_cp && Back(2) == "on")) {
          Cur() = "on";
          Back(2) = "hän"_cp;
        }
      }
      // 20: "sekä ... Että": "molempi ... ja".
      if (GATED(CurLowerIs("että"_cp), "20", CurLower() == "että"_cp && TokenIndexSeka > 0)) {
        S(TokenIndexSeka) = "molempi";
        Cur() = "ja";
        TokenIndexSeka = 0;
      }
    }

    // 21: a bare particle joins its pending verb.
    JoinIdiomParticle();
    LEAVE_IF_EMPTIED();

    GATE(CurMayBe(kWords22)) {
      // 22: where "oli" stands.
      if (GATED(CurIs("oli"), "22", Cur() == "oli")) Record(TokenIndexOli);

      if (CntAbove(2)) {
        // 23: "ei esimerkiksi" is "esimerkiksi ei".
        if (GATED(CurIs("esimerkiksi"), "23", Cur() == "esimerkiksi" && Back(2) == "ei")) {
          Record(TokenIndexEi);
          Cur() = "ei";
          Back(2) = "esimerkiksi";
        }
      }
      if (CntAbove(6)) {
        // 24: "I will not be there": "I not will be there".
        if (GATED(CurIs("be"), "24", Cur() == "be" && Back(4) == "will" && Back(2) == "not")) {
          Back(4) = "not";
          Back(2) = "will";
        }
      }
      if (CntAbove(6)) {
        // 25: "he is not being honest": "he not will be honest".
        if (GATED(CurIs("being"), "25", Cur() == "being" && InList(Back(4), " is are am ") && Back(2) == "not")) {
          Back(4) = "not";
          Back(2) = "will";
          Cur() = "be";
        }
      }
    }

    // 26, 27: "I've" is "I", "have"; "he'd" is "he", "had".
    if (GATED(CurEnds("'ve"), "26", EndsWith(Cur(), "'ve"))) SplitWord(CutEnd(Cur(), 3), " ", "have");
    if (GATED(CurEnds("'d"), "27", EndsWith(Cur(), "'d"))) SplitWord(CutEnd(Cur(), 2), " ", "had");

    // 28: a question mark with a closing quote: the separator is "?".
    if (GATED(CurEnds("?\""), "28", EndsWith(Cur(), "?\""))) {
      NextSeparator = "?";
      Cur() = CutEnd(Cur(), 2);
    }
    // 29: "kissa," gives "kissa" and the separator ", "; the mark is put in
    // front of SentenceBuffer(1) for the driver. An empty word only sets the
    // separator to a blank.
    // An abbreviation inside the sentence keeps its stop ("at 5 p.m. on
    // Monday", "esim. talo"), here and at rule 46: the stop is part of the
    // word, which the special-token pass copies as it stands.
    const bool own_stop = WordPos.Int() + 1 < static_cast<long long>(SentenceWords.size()) && KeepsAbbreviationStop(Cur());
    {
      // The mark is taken only where the rule can use it.
      const bool may_close = ClosingMarks.bad() || CurLastIn(ClosingMarks.str());
      Text mark;
      if (may_close || core::g_check_gates) mark = Right(Cur(), 1);
      if (GATED(may_close, "29", CharIn(mark, ClosingMarks) && !own_stop)) {
        // 29a: before a closing quote rule 39 wrote ahead, the mark stays in
        // front of it ("iso,\"" gives ",\" ").
        if (RULE("29a", SeparatorWrittenAhead == SourceTokenCount + 1 && mark != kQuote)) {
          S(SourceTokenCount + 1) = mark + S(SourceTokenCount + 1);
        } else {
          NextSeparator = mark + " ";
        }
        CompactClosingMarkStore();
        SentenceBuffer(1) = mark + SentenceBuffer(1);
        Cur() = CutEnd(Cur(), 1);
        // 29b: "kissa))", "koira}]": the closing brackets before the one
        //      taken go into the separator with it, so that the word is
        //      read alone ("kissa)" was copied as it stood).
        while (!Cur().get().bad() && Len(Cur()) > 1 && CurLastIn(")]}") &&
               RULE("29b", CharIn(mark, ")]}") && CharIn(Right(Cur(), 1), ")]}"))) {
          mark = Right(Cur(), 1);
          if (SeparatorWrittenAhead == SourceTokenCount + 1 && mark != kQuote) {
            S(SourceTokenCount + 1) = mark + S(SourceTokenCount + 1);
          } else {
            NextSeparator = mark + NextSeparator;
          }
          SentenceBuffer(1) = mark + SentenceBuffer(1);
          Cur() = CutEnd(Cur(), 1);
        }
      }
    }
    // 30: "can ... do" is "can do", in the place of "do".
    if (GATED(CurIs("do"), "30", Cur() == "do" && TokenIndexCan > 0)) {
      Text phrase;
      phrase = S(TokenIndexCan) + " " + Cur();
      NegationForward(TokenIndexCan, phrase);
    }
    if (CntAbove(1)) {
      // 31: "(kissa" after a blank: the separator " (" and the word "kissa".
      // A detached English "'s" keeps its apostrophe for rule 53.
      const bool may_open = CurFirstIn(".,:;?!({['");
      Text mark;
      if (may_open || core::g_check_gates) mark = Left(Cur(), 1);
      if (GATED(may_open, "31", CharIn(mark, ".,:;?!({['") && !DetachedGenitive())) {
        // The separator's own marks stay in front ("kissa, (iso)").
        Back(1) = RTrim(Back(1)) + " " + mark;
        Cur() = Mid(Cur(), 2);
        // 31b: "((iso", "[{koira": the opening brackets after the one taken
        //      go into the separator with it ("((iso" lost one).
        while (!Cur().get().bad() && Len(Cur()) > 1 && CurFirstIn("([{") &&
               RULE("31b", CharIn(mark, "([{") && CharIn(Left(Cur(), 1), "([{"))) {
          mark = Left(Cur(), 1);
          Back(1) = Back(1) + mark;
          Cur() = Mid(Cur(), 2);
        }
      }
    }

    GATE(CurMayBe(kWords32)) {
      // 32, 33: the subject's possessive: "he" their, "se" its.
      if (GATED(CurIs("he"), "32", Cur() == "he")) SubjectPossessive = "their";
      if (GATED(CurIs("se"), "33", Cur() == "se")) SubjectPossessive = "its";

      // 34, 35: where "on" and "ei" stand.
      if (GATED(CurIs("on"), "34", Cur() == "on")) Record(TokenIndexOn);
      if (GATED(CurLowerIs("ei"), "35", CurLower() == "ei")) Record(TokenIndexEi);
      // 36: "se on ikävää kuulla": "on ikävää", "kuulla".
      if (GATED(CurIs("ikävää"_cp), "36", Cur() == "ikävää"_cp && TokenIndexOn > 0)) JoinAppend(TokenIndexOn, " ikävää"_cp);
    }
    LEAVE_IF_EMPTIED();
    // 37: where a negation verb stands.
    if (GATED(kNegationShape.Admits(Cur(), kExact), "37", InList(Cur(), " ei en et emme "))) Record(TokenIndexEiEn);
    GATE(CurMayBe(kWords38)) {
      // 38: "en ole" collects "ole" into the negation's slot (which stays
      // remembered, so an "ollut" can follow).
      if (GATED(CurIs("ole"), "38", InList(Cur(), " ole ") && TokenIndexEiEn > 0 && TokenIndexEiOle == 0)) {
        if (!EndsWith(S(TokenIndexEiEn), " ole")) {
          S(TokenIndexEiEn) = S(TokenIndexEiEn) + " ole";
          Drop();
        }
      }
      LEAVE_IF_EMPTIED();
      // 39: "en ole ollut täällä": "en ole ollut", "täällä".
      if (GATED(CurIs("ollut"), "39", InList(Cur(), " ollut ") && TokenIndexEiEn > 0 && TokenIndexEiOle == 0)) {
        JoinAppend(TokenIndexEiEn, " ollut");
      }
    }
    LEAVE_IF_EMPTIED();

    // 40: from English, "what's" is "what", "is".
    if (GATED(CurMisses() || ModeString.bad() || ModeString.str().ends_with('S'), "40", InList(CurLower(), " how's who's what's when's why's that's there's where's ") &&
                       Right(ModeString, 1) == "S")) {
      SplitWord(CutEnd(Cur(), 2), " ", "is");
    }

    RunRecords<kRecords41>();

    if (CntAbove(2)) {
    GATE(CurMayBe(kWords43)) {
        // 43: "siitä että" is "että", in the slot of "siitä".
        if (GATED(CurLowerIs("että"_cp), "43", CurLower() == "että"_cp && Back(2) == "siitä"_cp)) {
          Drop();
          Cur() = "että"_cp;
        }
      }
      // 44: "eikä ... olisi": "ja ... ei olisi".
      if (GATED(CurLowerIs("olisi"), "44", CurLower() == "olisi" && TokenIndexEika > 0)) EikaForward("ei olisi");
      // 45: colloquial "uus" is "uusi".
      if (GATED(CurIs("uus"), "45", Cur() == "uus")) Cur() = "uusi";
    }
    // 46: one more closing mark is taken off and discarded; a closing quote
    // goes into the separator in front of the mark rule 29 put there ("iso\","
    // gives "iso" and "\", "), and so does a mark before a closing bracket
    // ("kissa.)" gives "kissa" and ".) "), a colon into an empty one: they are
    // the user's own.
    if (Len(Cur()) > 0 && !own_stop) {
      if (GATED(CurLastIn(".,:;?!\""), "46", CharIn(Right(Cur(), 1), ".,:;?!\""))) {
        if ((Right(Cur(), 1) == kQuote || Left(NextSeparator, 1) == ")").is_true() && NextSeparator != " ") {
          NextSeparator = Right(Cur(), 1) + NextSeparator;
        // 46c: so does a mark that is all the word has left before a quote:
        //      a word of marks alone (",\x93 s" lost its comma, and the text
        //      opened with the quote and the blank after it) is the user's as
        //      typed. (Only before a quote typed glued to it: before the
        //      comma the reading puts before a quote, "; \"b\"" gave ";;
        //      \"b\"".)
        } else if (RULE("46c", Len(Cur()) == 1 && Left(NextSeparator, 1) == kQuote)) {
          NextSeparator = Cur() + NextSeparator;
        }
        // A colon, which rule 29 leaves, is the separator ("sanoi:" at the
        // end of "Hän sanoi:").
        if (Right(Cur(), 1) == ":" && NextSeparator == " ") NextSeparator = ": ";
        Cur() = CutEnd(Cur(), 1);
      }
    }
    // 46a: a closing bracket or single quote before the mark rule 29 took
    // goes into the separator in front of it ("iso)." gives "iso" and ").",
    // "'ei'." gives "ei" and "'."), as rule 29 does with one alone.
    if (Len(Cur()) > 1 && NextSeparator != " ") {
      if (GATED(CurLastIn(")]}'"), "46a", CharIn(Right(Cur(), 1), ")]}'"))) {
        NextSeparator = Right(Cur(), 1) + NextSeparator;
        Cur() = CutEnd(Cur(), 1);
        // 46b: the closing brackets before it go with it ("(iso
        //      (kissa))." kept "kissa)" a word, copied as typed).
        while (!Cur().get().bad() && Len(Cur()) > 1 && CurLastIn(")]}") &&
               RULE("46b", CharIn(Left(NextSeparator, 1), ")]}") && CharIn(Right(Cur(), 1), ")]}"))) {
          NextSeparator = Right(Cur(), 1) + NextSeparator;
          Cur() = CutEnd(Cur(), 1);
        }
      }
    }
    // 46d: the rest of a run of closing quotes and brackets after the word
    //      goes into the separator in front of the marks taken, in its order
    //      ("x)))\"\"\"" gives "x" and ")))\"\"\" "): the rules above take
    //      a mark or a kind of mark each, and a word left ending in marks was
    //      read as a word of its own, its case ending written after the
    //      brackets ("on x)))\x93\x93\x93" gave "X)))illa\x93\x93\x93").
    //      (Hyphens among them go with them, "x)\x93-\x93" giving "x" and
    //      ")\x93-\x93": the word, left ending in a hyphen, was read as the
    //      first part of a compound and the bracket written twice around
    //      its ending. A hyphen glued to the word's letters stays its own.)
    //      (A single quote among them goes with them too: rule 46a, before
    //      them, takes one only where it ends the word, and "x'\"\" te" lost
    //      it, read with the word.)
    if (Len(Cur()) > 1 && CurLastIn(")]}\"-")) {
      const std::string& word = Cur().get().str();
      std::size_t tail = word.size();
      while (tail > 0 && std::strchr(")]}\"-'", word[tail - 1]) != nullptr) --tail;
      while (tail < word.size() && word[tail] == '-') ++tail;
      bool letter_before = false;
      for (std::size_t k = 0; k < tail && !letter_before; ++k) {
        letter_before = cp1252::IsWordByte(static_cast<unsigned char>(word[k]));
      }
      if (RULE("46d", Tri(letter_before && tail < word.size() && (NextSeparator != " " || SeparatorWrittenAhead == SourceTokenCount + 1).is_true()))) {
        // (Before a quote rule 39 wrote ahead, the loop puts them and the
        // marks taken after them in front of it.)
        NextSeparator = Text(word.substr(tail)) + NextSeparator;
        Cur() = Left(Cur(), static_cast<long long>(tail));
      }
    }

    // 47: a verb of the idiom table becomes pending, or a particle with a
    // closing mark moves next to its verb.
    RecordOrMoveIdiomVerb();

    // 48: where "hyökänneen" stands.
    if (GATED(CurIs("hyökänneen"_cp), "48", Cur() == "hyökänneen"_cp)) Record(TokenIndexHyoka);
    RunJoins<kJoins49>();
    LEAVE_IF_EMPTIED();
  }

  // 51: the window handles its events once per word.
  STEP("51");
  Window().Yield();

  GATE(CurMayMatter(kRun4Words, kRun4Marks)) {
    // 52: from English, "50%" stays as typed: a Finnish reader reads the
    // sign, and the noun rules give it an ending after a colon ("10%:sta");
    // written out it came as "10 prosentti".
    if (CntAbove(2)) {
      // 53: from English, "the cat 's" is "the cat's".
      if (GATED(CurIs("'s"), "53", Cur() == "'s" && EnglishSource())) {
        Drop();
        Cur() = Cur() + "'s";
      }
    }

    // 54: "ja/tai" is "ja", the separator "/", "tai" (no blanks the user
    // did not type: "30/month" gave "30 / kuukausi"). A date or a fraction
    // ("12/24/2023", "1/2") and a unit ("km/h") stay one word. Slashes
    // that end a word ("rakastaa,// se") go whole in front of its separator
    // with a mark before them (the second slash made a word of its own, and
    // the blank after them was lost).
    {
      Num slash;
      if (CurHolds("/") || core::g_check_gates) slash = InStr(Cur(), "/");
      if (GATED(CurMisses() || (slash > 1).is_true(), "54",
                slash > 1 && slash < Len(Cur()) && !NumbersOrUnitsAroundSlash(Cur()))) {
        Text word;
        word = Cur();
        if (!word.bad() && word.str().find_first_not_of('/', static_cast<std::size_t>(slash.Int() - 1)) == std::string::npos) {
          Cur() = Left(word, slash - 1);
          NextSeparator = Mid(word, slash) + NextSeparator;
          // The mark before them goes with them ("iso.// Se").
          if (CharIn(Right(Cur(), 1), ".,;:?!").is_true() && (Len(Cur()) > 1).is_true()) {
            NextSeparator = Right(Cur(), 1) + NextSeparator;
            Cur() = CutEnd(Cur(), 1);
          }
        } else {
          SplitWord(Left(word, slash - 1), "/", Mid(word, slash + 1));
        }
      }
    }

    if (CntAbove(1)) {
      // 55: "katso \ohje tästä": the word "\ohje" goes into the separator slot
      // before it, after a blank; the word's own separator follows it there.
      if (GATED(CurBegins("\\"), "55", BeginsWith(Cur(), "\\") && Back(1) == " ")) {
        Text word;
        word = Cur();
        SourceTokenCount = SourceTokenCount - 1;
        Cur() = " " + word;
        FormCut = 1;
      }
    }

    // 56 to 58: colloquial pronouns: "miun" is "minun".
    RunRewrites<kRewrites56>();

    if (CntAbove(1)) {
      // 59: an opening mark of the direction's punctuation joins the separator.
      const bool may_open = PunctuationChars.bad() || CurFirstIn(PunctuationChars.str());
      Text mark;
      if (may_open || core::g_check_gates) mark = Left(Cur(), 1);
      if (GATED(may_open, "59", CharIn(mark, PunctuationChars))) {
        Back(1) = Back(1) + mark;
        Cur() = Mid(Cur(), 2);
      }
    }
  }

  // 59a: a fixed expression ("Olemme samaa mieltä", "Ei kestä") becomes one
  //      token, which the per-word step translates whole.
  {
    int words = 0;
    // (English has no such expressions: its words are not looked for.)
    const bool english = EnglishSource();
    const bool may_end = CurMisses() || (!english && fixed::MayEndFixedExpression(CurLower().str()));
    if (may_end && !english) words = FixedExpressionWords();
    if (GATED(may_end, "59a", Tri(words > 1))) JoinFixedExpression(words);
  }

  // 59u: a place name in the illative after an infinitive in -maan that
  //      follows a verb of going is where one goes, and comes before the
  //      infinitive: "H\xE4n l\xE4hti opiskelemaan Turkuun." is read as "H\xE4n
  //      l\xE4hti Turkuun opiskelemaan." ("He went to Turku to study", was
  //      "went to study for Turku").
  if (GATED(CurMisses() || (CntAbove(4) && !EnglishSource() && BeginsWithCapital(Cur()).is_true()), "59u",
            Tri(CntAbove(4)) && Tri(GoalAfterGoingInfinitive()))) {
    Text goal;
    goal = Cur();
    Cur() = Back(2);
    Back(2) = goal;
  }

  return PassFlow::kGoOn;
}

}  // namespace parlento::sentence
