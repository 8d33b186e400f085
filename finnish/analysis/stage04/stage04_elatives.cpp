// Stage 4, block L: words in -sta/-stä by their context, a sentence-initial
// verb, a leading hyphen, illatives and -ksemaan, person and possessive
// suffixes, partitives, passives, -taan forms, -vat verbs, -nnista and the
// instructive -llen. Rows run in this order; the frame then hands the word
// to stage 5.
#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

Tri AfterFrom() { return BeginsWith(LCase(T(TI - 1)), "from "); }
Tri AfterDoNot() { return LCase(T(TI - 1)) == "do not"; }
Tri BeforeTta() { return InList(Right(S(SI + 2), 3), " tta tt\xE4 "); }
Tri AfterGenitive() { return gen(TI - 1) > 0 || EndsWith(S(SI - 2), "n"); }
// L9: "-5" stays a number; "-sana" loses its hyphen, in the source too,
// where the token is the word read: a part of a hyphenated word ("-\x96.y"
// of "\x00n--\x96.y") leaves the whole word's token as typed, as entry B1
// does (written over, the first part "\x00n", read as a name's genitive
// from the token, came out as "\x96." and the dash twice).
void DropLeadingHyphen() {
  const bool whole_token = (LCase(S(SI)) == CurrentWord).is_true();
  CurrentWord = Mid(CurrentWord, 2);
  if (whole_token) S(SI) = CurrentWord;
}
// L14: "our" for a noun, "we" for a verb.
void OurOrWe() {
  if (WordClass != 3) {
    PendingWord = "our";
  } else {
    PendingWord = "we";
  }
}
// L18: after "on", a number word, or an adjective that is no genitive.
Tri ElativeContext() {
  return S(SI - 2) == "on" || LCaseIn(T(TI - 1), NumberWords) ||
         (PreviousWordClass == 5 && gen(TI - 2) == 0 && PreviousPendingWord == "");
}

constexpr Row kRows[] = {
    // L1: "from" before, then "-sta" -- the case analyser.
    {RULE_ROW("L1"), .test = Last(3, " sta stä "_w), .sure = [] { return TI > 1; },
     .tries = {Case().When(AfterFrom)}, .otherwise = kRestoreW},
    // L2: "ei" before "-sta" -- the -a verb.
    {RULE_ROW("L2"), .test = Last(3, " sta stä "_w),
     .sure = [] { return SI > 4; },
     .inner = [] { return InList(S(SI - 2), " ei eiv\xE4t ") || InList(S(SI - 4), " ei eiv\xE4t "); },
     .tries = {L(0, "a")}},
    // L3: "-sta" after a word that left nothing pending.
    {RULE_ROW("L3"), .test = Last(3, " sta stä "_w), .sure = [] { return PreviousPendingWord == "" && TI > 1; },
     .tries = {L(0, "a").When(AfterDoNot), L(2), L(3, "nen").When(BeforeTta)}},
    // L4: a number, then "-sta" -- the -nen word.
    {RULE_ROW("L4"), .test = Last(3, " sta stä "_w), .sure = [] { return SI > 2; },
     .inner = [] { return Val(S(SI - 2)) > 0; },
     .tries = {L(3, "nen")}},
    // L5: a noun, then "-sta" -- the stem, or the case analyser after a genitive.
    {RULE_ROW("L5"), .test = Last(3, " sta stä "_w), .codes = "01", .tries = {L(2), Case().When(AfterGenitive)}},
    // L6: the rows after this one see the word as the stage began.
    {RULE_ROW("L6"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // L7: "-sta" -- the -a verb.
    {RULE_ROW("L7"), .test = Last(3, " sta stä "_w), .tries = {L(0, "a")}},
    // L8: "Rakastaa" kind "-aa" opening a sentence -- the -ta verb.
    {RULE_ROW("L8"), .test = Within(2, "aa\xE4\xE4"), .sure = [] { return TI < 2; }, .tries = {L(1, "ta")}},
    // L9: "-sana" -- without the hyphen.
    {RULE_ROW("L9"), .sure = [] { return BeginsWith(CurrentWord, "-") && Val(CurrentWord) == 0 && TI > 1; },
     .accept = Anyway(), .then = {Do(DropLeadingHyphen)}, .ends = false},
    // L10: "oppiakseen"-like "-ksemaan" -- "to".
    {RULE_ROW("L10"), .test = Last(7, " ksemaan ksemään "_w), .tries = {L(7, "sta")}, .accept = ClassIs(3),
     .then = {Pending("to")}, .otherwise = kTakeBack},
    // L11: "taloon" -- "to".
    {RULE_ROW("L11"), .test = Last(3, " aan ään een oon iin uun yyn öön "_w),
     .sure = [] { return Tri(!EndIn(4, " maan m\xE4\xE4n ")); }, .tries = {L(2)}, .accept = ClassBelow(3),
     .then = {Pending("to")}, .otherwise = kTakeBack},
    // L12: after an adjective with "to" -- "to".
    {RULE_ROW("L12"), .test = After(), .codes = "05", .sure = [] { return PreviousPendingWord == "to"; },
     .tries = {L(2)}, .then = {Pending("to")}},
    // L13: "-imme" -- "we" + the past.
    {RULE_ROW("L13"), .test = Last(4, " imme "), .tries = {L(4, "aa")}, .then = {Pending("we"), SetTense(1)}},
    // L14: "talomme" -- "our"; "puhumme" -- "we".
    {RULE_ROW("L14"), .test = Last(3, " mme "), .tries = {L(3), L(3, "a"), L(3, "da"), L(4, "ta")},
     .then = {Do(OurOrWe)}},
    // L15: the same -- "we" + the past.
    {RULE_ROW("L15"), .test = After(), .tries = {L(4, "a")}, .then = {Pending("we"), SetTense(1)}},
    // L16: "talonne" -- "your".
    {RULE_ROW("L16"), .test = Last(3, " nne "), .tries = {L(3)}, .then = {Pending("your")}},
    // L17: "-aa" -- the word found.
    {RULE_ROW("L17"), .test = Last(2, " aa ää "_w), .tries = {L(1)}},
    // L18: "on", a number word or an adjective, then "-sta".
    {RULE_ROW("L18"), .test = Last(3, " sta stä "_w), .sure = [] { return TI > 1; }, .inner = ElativeContext,
     .tries = {L(2)}},
    // L19: "-votaan" -- "is" + the participle.
    {RULE_ROW("L19"), .test = Last(6, " votaan vötään "_w), .tries = {L(6, "poa")},
     .then = {SetTense(2), Pending("is")}},
    // L20: "-taan" -- a genitive.
    {RULE_ROW("L20"), .test = Last(4, " taan tään "_w),
     .sure =
         [] {
           return Tri(!EndIn(6, " lataan l\xE4t\xE4\xE4n kataan k\xE4t\xE4\xE4n hataan h\xE4t\xE4\xE4n vataan "
                                "v\xE4t\xE4\xE4n rataan r\xE4t\xE4\xE4n detaan det\xE4\xE4n tetaan tet\xE4\xE4n "));
         },
     .tries = {L(1)}, .then = {Genitive()}},
    // L21: the same -- the subject's possessive.
    {RULE_ROW("L21"), .test = After(), .tries = {L(4)}, .accept = ClassBelow(3), .then = {PendingPossessive()},
     .otherwise = kTakeBack},
    // L22: "-aistakaan" -- the -nen word.
    {RULE_ROW("L22"), .test = Last(9, " aistakaan äistäkään "_w), .tries = {L(7, "nen")}},
    // L23: "kaikki" + "-vat" -- plural.
    {RULE_ROW("L23"), .test = Last(3, " vat vät "_w), .codes = "05",
     .sure = [] { return PreviousLookedUpForm == "kaikki"; }, .tries = {L(1)}, .then = {Plural()}},
    // L24: "-vat" opening a sentence -- plural.
    {RULE_ROW("L24"), .test = Last(3, " vat vät "_w), .sure = [] { return SI == 1; }, .tries = {L(1)},
     .then = {Plural()}},
    // L25: a verb and a plural subject, then "-vat" -- the verb.
    {RULE_ROW("L25"), .test = Last(3, " vat vät "_w), .codes = "03",
     .sure = [] { return PluralSubject == 0; },
     .inner = [] { return EndsWith(S(SI - 2), "t") || PreviousLookedUpForm == "kaikki"; },
     .tries = {L(3, "a"), L(3, "da")}},
    // L26: the same -- the past.
    {RULE_ROW("L26"), .test = After(), .tries = {L(4, "ea"), L(4, "a")}, .then = {SetTense(1)}},
    // L27: "-nnista" -- "from", plural.
    {RULE_ROW("L27"), .test = Last(6, " nnista nnistä "_w), .tries = {L(5, "ta")},
     .then = {Plural(), Pending("from")}},
    // L28: a noun, then "-llen" -- "when" + the -ing form.
    {RULE_ROW("L28"), .test = Last(4, " llen "), .codes = "01", .tries = {L(2, "a")},
     .then = {IngKeep(), Prefix("when "), SetClass(81)}},
};

}  // namespace

const RuleTable kBlockL(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
