// Stage 3, block H: plurals of adjectives in -ton, illatives and passives in
// -taan ("to", "is", the subject's possessive), perfect participles in
// -nneet, essives ("as"), genitives of abbreviations and of -ksen and -mmin,
// agent phrases in -malla ("by", "on"), "also your", "to have", partitives
// at the end of a sentence or before "ja", "-misemme" ("... us") and
// conditional plurals after a plural noun ("would").
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// H2: "-taan": a noun -- "to"; a verb -- "is" + the
// participle ("tehdään" -- "is done"); a noun with "his" -- the possessive.
Outcome IllativeOrPassive() {
  LookUp(2);
  if (Found()) {
    if (WordClass < 3) {
      PendingWord = "to";
      return kEnd;
    }
    TakeBack();
  }
  LookUp(4, "a");
  if (Found()) {
    if (WordClass == 3) {
      PendingWord = "is";
      Tense = 2;
      return kEnd;
    }
    TakeBack();
  }
  LookUp(4);
  if (Found()) {
    if (WordClass < 3) {
      PendingWord = SubjectPossessive;
      return kEnd;
    }
    TakeBack();
  }
  return kGoOn;
}

// H7: "isän rakentamalla" after a genitive noun -- "on" + "built";
// otherwise "by" + "building".
Outcome AgentPhrase() {
  LookUp(5, "a");
  if (!Found()) return kGoOn;
  if (WordClass != 3) {
    TakeBack();
    return kGoOn;
  }
  // The tag is read only after a noun: at the first word of a sentence the
  // slot before it does not exist, and the failed read would choose "on".
  // (The agent's participle goes with a noun in its case after it: "Pekan
  // tekemällä tavalla". Without one the genitive is the object of the
  // doing: "Opin kielen lukemalla kirjoja." -- "I learned the language by
  // reading books", was "on the language read".)
  const bool noun_after = (EndsWith(LCase(S(SI + 2)), "lla") || EndsWith(LCase(S(SI + 2)), "ll\xE4")).is_true();
  if (CodesEndWith("01") && noun_after) {
    if (tag(TI - 2) == "g1") {
      Tense = 2;
      g_analysis_calls.make_past_form();
      Tense = 0;
      WordClass = 5;
      PendingWord = "on";
      return kEnd;
    }
  }
  IngFormFlag = 1;
  g_analysis_calls.make_ing_form();
  IngFormFlag = 0;
  T(TI) = "by " + T(TI);
  WordClass = 9;
  return kEnd;
}

constexpr Row kRows[] = {
    // H1: "kodittomat" -- "homeless", plural.
    {RULE_ROW("H1"), .test = Last(5, " tomat tömät tomin tomia tömiä "_w), .tries = {L(5, "on")},
     .then = {Plural()}},
    // H2: "tehdään" -- "is done".
    {RULE_ROW("H2"), .test = Last(4, " taan tään daan dään "_w),
     .sure = [] {
       return !InList(Right(CurrentWord, 6),
                      " lataan lätään kataan kätään hataan hätään vataan vätään rataan rätään detaan detään tetaan tetään "_w);
     },
     .body = IllativeOrPassive},
    // H3: "-nneet" of a verb -- the perfect.
    {RULE_ROW("H3"), .test = Last(5, " nneet "), .tries = {L(5, "da"), L(5, "ta"), L(5, "a")},
     .then = {SetTense(2)}},
    // H4: "kirjojensa" -- "his" + "books".
    {RULE_ROW("H4"), .test = Last(6, " ojensa öjensä "_w), .tries = {L(6, "a")},
     .then = {Plural(), PendingPossessive()}},
    // H5: "-tena" essive -- "as".
    {RULE_ROW("H5"), .test = Last(4, " tena tenä "_w), .tries = {L(4, "s")}, .then = {Pending("as")}},
    // H6: "EU:n" -- "EU", a genitive.
    {RULE_ROW("H6"), .test = Is(2, ":n"), .tries = {L(2)}, .then = {Genitive()}},
    // H7: "tekemällä" -- "by doing".
    {RULE_ROW("H7"), .test = Last(5, " malla mällä "_w), .body = AgentPhrase},
    // H8: "-malla" read through "-inen" -- "by".
    {RULE_ROW("H8"), .test = Last(5, " malla mällä "_w), .tries = {L(4, "inen")},
     .then = {Prefix("by "), SetClass(8)}},
    // H9: "-viamaan" -- "to" + the verb.
    {RULE_ROW("H9"), .test = Last(7, " viamaan viämään "_w), .tries = {L(5, "ta")}, .accept = ClassIs(3),
     .then = {Pending("to")}, .otherwise = kTakeBack},
    // H10: "-tkin" -- "also your".
    {RULE_ROW("H10"), .test = Is(4, "tkin"), .tries = {L(4)}, .then = {Pending("also your")}},
    // H11: "tekemillä" -- "made by".
    {RULE_ROW("H11"), .test = Last(5, " milla millä malla mällä "_w), .tries = {L(5, "a"), L(6, "ata")},
     .accept = ClassIs(3), .then = {PastKeep(2), Suffix(" by"), SetTense(0), SetClass(9)},
     .otherwise = kTakeBack},
    // H12: "tehneensä" -- "to have" + "done".
    {RULE_ROW("H12"), .test = Last(6, " neensa neensä "_w), .tries = {L(6, "a")}, .accept = ClassIs(3),
     .then = {SetTense(2), Pending("to have")}, .otherwise = kTakeBack},
    // H13: "kokouksen" -- "meeting", a genitive.
    {RULE_ROW("H13"), .test = Is(4, "ksen"), .tries = {L(4, "s")}, .then = {Genitive()}},
    // H14: "-mmin" read through "-n" -- a genitive.
    {RULE_ROW("H14"), .test = Is(4, "mmin"), .tries = {L(4, "n")}, .then = {Genitive()}},
    // H15: a partitive as the last word of the sentence.
    {RULE_ROW("H15"), .test = Within(2, "aaää"_w), .sure = [] { return SI + 2 >= SourceTokenCount; },
     .tries = {L(1)}},
    // H16: a partitive before "ja".
    {RULE_ROW("H16"), .test = Within(2, "aaää"_w), .sure = [] { return S(SI + 2) == "ja"; }, .reads = {SourceAt(2)}, .tries = {L(1)}},
    // H17: "-misemme" -- the verbal noun + " us".
    {RULE_ROW("H17"), .test = Last(7, " misemme "), .tries = {L(5, "nen")}, .then = {SetClass(8), Suffix(" us")}},
    // H18: "-nneet" with "a" -- the perfect.
    {RULE_ROW("H18"), .test = Last(5, " nneet "), .tries = {L(3, "a"), L(5, "ta")}, .then = {SetTense(2)}},
    // H19: "lapset tekisivät" -- "would" + "make" after a plural noun.
    {RULE_ROW("H19"), .test = Last(6, " isivat isivät "_w), .sure = [] { return TI > 1; },
     .inner = [] { return Right(S(SI - 2), 1) == "t" && PreviousWordClass < 3; },
     .tries = {L(6, "ada"), L(6, "a")}, .accept = ClassIs(3), .then = {Pending("would")}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockH(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
