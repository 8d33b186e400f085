// Stage 3, block I: -vat/-vät verbs after a plural subject or an adverb,
// past plurals, the imperative "osta", perfect participles, participles in
// -tettuna and -neista, plural partitives and illatives, genitives, the
// clitic -kin ("also"), the question -nevatko ("do") and possession with the
// adessive before "on" ("have").
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& SI = SourceIndex;

// I4: "isällä on" -- "father have": "on" is taken with the word.
void TakeOn() { SI = SI + 2; }

// I25: "-lut": the word without its "t" is a plural noun; else "-lut" of a verb -- the
// perfect ("ollut" kind).
Outcome PluralOrParticiple() {
  LookUp(1);
  if (Found()) {
    PluralFlag = 1;
    return kEnd;
  }
  LookUp(2, "a");
  if (Found()) {
    Tense = 2;
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // I1: "lapset haluavat" -- "want" after a plural noun.
    {RULE_ROW("I1"), .test = Last(3, " vat vät "_w), .codes = "01",
     .inner = [] { return Right(S(SI - 2), 1) == "t"; }, .tries = {L(3, "ta"), L(4, "ta")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // I2: "nopeasti juoksevat" -- the verb in its -ing form after an adverb.
    {RULE_ROW("I2"), .test = Last(3, " vat vät "_w), .codes = "05",
     .inner = [] { return Right(S(SI - 2), 3) == "sti"; }, .tries = {L(3, "a")}, .accept = ClassIs(3),
     .then = {IngFlag(1)}, .otherwise = kTakeBack},
    // I3: "osta" -- "buy".
    {RULE_ROW("I3"), .test = Word("osta"), .accept = Anyway(), .then = {NewWord("buy"), SetClass(3)}},
    // I4a: the word of "-tolla"/"-töllä" is singular (its plural is
    //      "-toilla"): "Tytöllä on punainen mekko." -- "The girl has a red
    //      dress" (I4 as written gives "girl have").
    {RULE_ROW("I4a"), .test = Last(5, " tolla töllä "_w), .sure = [] { return S(SI + 2) == "on"; }, .reads = {SourceAt(2)},
     .tries = {L(4, "to")}, .then = {Suffix(" has"), SetClass(8), Do(TakeOn)}},
    // I4: "isällä on" -- "father have".
    {RULE_ROW("I4"), .test = Last(5, " tolla töllä "_w), .sure = [] { return S(SI + 2) == "on"; }, .reads = {SourceAt(2)},
     .tries = {L(4, "to")}, .then = {Suffix(" have"), SetClass(8), Do(TakeOn)}},
    // I5: "-lutkin": the perfect.
    {RULE_ROW("I5"), .test = Last(6, " lutkin lytkin "), .tries = {L(5, "a")}, .accept = ClassIs(3),
     .then = {SetTense(2)}, .otherwise = kTakeBack},
    // I6: "nousivat" -- "rose".
    {RULE_ROW("I6"), .test = Last(5, " sivat sivät "_w), .tries = {L(5, "ta")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // I7: "-paan" read through "-pi" -- a genitive.
    {RULE_ROW("I7"), .test = Last(4, " paan pään "_w), .tries = {L(3, "i")}, .then = {Genitive()}},
    // I8: "taloaan" -- the subject's possessive + "house".
    {RULE_ROW("I8"), .test = Last(3, " aan ään "_w), .tries = {L(3)}, .then = {PendingPossessive()}},
    // I9: "-nevat" of a "-ta" verb.
    {RULE_ROW("I9"), .test = Last(5, " nevat nevät "_w), .tries = {L(4, "taa")}},
    // I10: "-nevat" after a plural subject, read through "-na".
    {RULE_ROW("I10"), .test = Last(5, " nevat nevät "_w), .sure = [] { return PluralSubject > 0; },
     .tries = {L(4, "na")}},
    // I11: "kokouksiin" -- "to" + "meetings".
    {RULE_ROW("I11"), .test = Last(5, " ksiin "), .tries = {L(5, "s")}, .then = {Plural(), Pending("to")}},
    // I12: "radioita" -- "radios".
    {RULE_ROW("I12"), .test = Last(5, " ioita iöitä "_w), .tries = {L(3)}, .then = {Plural()}},
    // I13: "-tettuna": "as" + the participle.
    {RULE_ROW("I13"), .test = Last(7, " tettuna tettynä "_w), .tries = {L(6, "taa")},
     .then = {SetTense(3), Pending("as")}},
    // I14: "mennyt" -- "gone", the perfect.
    {RULE_ROW("I14"), .test = Last(4, " nnut nnyt "), .tries = {L(4, "da"), L(4, "ta"), L(4, "a")},
     .then = {SetTense(2)}},
    // I15: "kadonneista" -- "from" + "disappeared".
    {RULE_ROW("I15"), .test = Last(6, " neista neistä "_w), .tries = {L(6, "da"), L(7, "ta")}, .accept = ClassIs(3),
     .then = {Past(3), SetClass(5), Pending("from")}, .otherwise = kTakeBack},
    // I16: "-paakin" -- "also".
    {RULE_ROW("I16"), .test = Last(6, " paakin pääkin "_w), .tries = {L(5, "i")}, .then = {Pending("also")}},
    // I17: "lapset toivat" after a plural subject -- "brought".
    {RULE_ROW("I17"), .test = Last(5, " oivat öivät "_w), .sure = [] { return PluralSubject > 0; },
     .tries = {L(5, "ata"), L(3, "da")}, .then = {SetTense(1)}},
    // I18: "-kesi": the past.
    {RULE_ROW("I18"), .test = Last(4, " kesi "), .tries = {L(2, "a")}, .then = {SetTense(1)}},
    // I19: "-matta" read through "-on".
    {RULE_ROW("I19"), .test = Last(5, " matta mättä "_w), .tries = {L(2, "on")}},
    // I20: "lähettivät" -- "sent".
    {RULE_ROW("I20"), .test = Last(6, " ttivat ttivät "_w), .tries = {L(4, "aa")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // I21: "-oita": plural.
    {RULE_ROW("I21"), .test = Last(4, " oita öitä "_w), .tries = {L(4, "a")}, .then = {Plural()}},
    // I22: "nousivatkin" -- "also" + "rose".
    {RULE_ROW("I22"), .test = Last(8, " sivatkin sivätkin "_w), .tries = {L(8, "ta")},
     .then = {SetTense(1), Pending("also")}},
    // I23: "-ksien" -- a plural genitive.
    {RULE_ROW("I23"), .test = Last(5, " ksien "), .tries = {L(5, "s")}, .then = {Plural(), Genitive()}},
    // I24: "menevätkö" -- "do" ... "go".
    {RULE_ROW("I24"), .test = Last(7, " nevatko nevätkö "_w), .tries = {L(6, "na")},
     .then = {DeferTarget(), Target("do"), SetClass(8)}},
    // I25: "-lut"/"-lyt".
    {RULE_ROW("I25"), .test = Last(3, " lyt lut "), .body = PluralOrParticiple},
    // I26: "-koneen" -- a genitive.
    {RULE_ROW("I26"), .test = Last(6, " koneen köneen "_w), .tries = {L(2)}, .then = {Genitive()}},
    // I27: "kodittomien" -- "homeless", plural genitive.
    {RULE_ROW("I27"), .test = Last(6, " tomien tömien "_w), .tries = {L(6, "on")}, .then = {Plural(), Genitive()}},
    // I28: "-pon" read through "-po" -- a genitive.
    {RULE_ROW("I28"), .test = Last(3, " pon pön "_w), .tries = {L(2, "po")}, .then = {Genitive()}},
};

}  // namespace

const RuleTable kBlockI(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
