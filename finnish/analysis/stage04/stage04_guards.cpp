// Stage 4, block H: word guards, five whole words, questions in -seeko and
// -kiko, perfect forms, the past passive, partitives after a noun or a
// quantity word, illatives, genitives, plurals and possessive elatives.
// Rows run in this order.
#include "core/window.h"
#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

void NothingFound() { WordHandled = 0; }
void YieldToWindow() { Window().Yield(); }
void QuestionMarksAreA() { CurrentWord = Replace(CurrentWord, "?", "\xE4"); }
// H34: "talostani" -- "from my", "talostasi" -- "from your".
void FromMyOrYour() {
  if (EndIs("ni")) {
    PendingWord = "from my";
  } else {
    PendingWord = "from your";
  }
}

constexpr Row kRows[] = {
    // H1: a complete phrase ends the analysis.
    {RULE_ROW("H1"), .sure = [] { return Contains(CurrentWord, " ") && WordClass == 9; }, .accept = Anyway()},
    // H2: nothing found yet.
    {RULE_ROW("H2"), .accept = Anyway(), .then = {Do(NothingFound)}, .ends = false},
    // H3: a word whose first blank has two letters after it, or a word of two letters.
    {RULE_ROW("H3"), .sure = [] { return InStr(CurrentWord, " ") == Len(CurrentWord) - 2; }, .accept = Anyway()},
    // H4: the window gets its turn.
    {RULE_ROW("H4"), .accept = Anyway(), .then = {Do(YieldToWindow)}, .ends = false},
    // H5: "uusinut" -- "renewed".
    {RULE_ROW("H5"), .test = Word("uusinut"), .accept = Anyway(),
     .then = {NewWord("renew"), SetClass(3), SetTense(2)}},
    // H6: "kuuden" -- "six", a genitive.
    {RULE_ROW("H6"), .test = Word("kuuden"), .accept = Anyway(),
     .then = {NewWord("six"), SetClass(1), Genitive()}},
    // H7: "tapahtumien" -- plural genitive, found or not.
    {RULE_ROW("H7"), .test = Word("tapahtumien"), .tries = {L(3, "a")}, .accept = Anyway(),
     .then = {Genitive(), Plural()}},
    // H8: "kiitosta" -- "thanks".
    {RULE_ROW("H8"), .test = Word("kiitosta"), .accept = Anyway(), .then = {NewWord("thanks"), SetClass(2)}},
    // H9: "etsimä" -- "search by".
    {RULE_ROW("H9"), .test = Word("etsimä"_w), .accept = Anyway(),
     .then = {NewWord("search by"), SetClass(3), SetTense(2)}},
    // H10..H12: a comma or a full stop inside the word, or a word under two letters.
    {RULE_ROW("H10"), .sure = [] { return Contains(CurrentWord, ", "); }, .accept = Anyway()},
    {RULE_ROW("H11"), .sure = [] { return Contains(CurrentWord, " ."); }, .accept = Anyway()},
    {RULE_ROW("H12"), .sure = [] { return Len(CurrentWord) < 2; }, .accept = Anyway()},
    // H13: "?" stands for "ä" in a word typed without it.
    {RULE_ROW("H13"), .sure = [] { return Contains(CurrentWord, "?"); }, .accept = Anyway(),
     .then = {Do(QuestionMarksAreA)}, .ends = false},
    // H14: "tarvitseeko"-like "-seeko" -- "does" ... the verb.
    {RULE_ROW("H14"), .test = Last(5, " seeko "), .tries = {L(5, "a")},
     .then = {DeferVerbTarget(), Target("does")}},
    // H15: "näkikö" -- "did" ... "see".
    {RULE_ROW("H15"), .test = Last(4, " kiko kikö "_w), .tries = {L(4, "hda")},
     .then = {DeferVerbTarget(), Target("did")}},
    // H16: "-unut" -- the perfect.
    {RULE_ROW("H16"), .test = Last(4, " unut ynyt "), .tries = {L(3, "a")}, .then = {SetTense(2)}},
    // H17: "sanottiin"-like "-tiin" -- "was" + the participle.
    {RULE_ROW("H17"), .test = Last(4, " tiin "), .tries = {L(4, "a"), L(4, "da"), L(6, "aa")}, .accept = ClassIs(3),
     .then = {SetTense(2), Pending("was")}, .otherwise = kTakeBack},
    // H18: "-stikin" -- "also".
    {RULE_ROW("H18"), .test = Is(6, "stikin"), .tries = {L(3)}, .then = {Pending("also")}},
    // H19: "nuorena" -- "as".
    {RULE_ROW("H19"), .test = Last(2, " na nä "_w), .tries = {L(2)}, .accept = ClassIs(5), .then = {Pending("as")},
     .otherwise = kTakeBack},
    // H20: "-ttaan" -- the subject's possessive.
    {RULE_ROW("H20"), .test = Last(5, " ttaan ttään "_w), .tries = {L(5, "s"), L(5)}, .then = {PendingPossessive()}},
    // H21: "-nineet" -- the perfect.
    {RULE_ROW("H21"), .test = Last(6, " nineet "), .tries = {L(5, "ata")}, .then = {SetTense(2)}},
    // H22: "-ninut" -- the perfect.
    {RULE_ROW("H22"), .test = Last(5, " ninut ninyt "), .tries = {L(4, "ata")}, .then = {SetTense(2)}},
    // H23: a noun as typed, then "-aa" before another word -- the -ta verb.
    {RULE_ROW("H23"), .test = Within(2, "aa\xE4\xE4"), .codes = "01",
     .inner =
         [] {
           return !EndsWith(PreviousLookedUpForm, "inen") && LCaseIs(S(SI - 2), PreviousLookedUpForm) &&
                  S(SI + 2) != "";
         },
     .tries = {L(1, "ta")}},
    // H24: "many" + "-a" -- plural.
    {RULE_ROW("H24"), .test = Within(1, "a\xE4"), .codes = "01",
     .inner = [] { return LCaseIn(T(TI - 1), " many several few "); }, .tries = {L(1)}, .then = {Plural()}},
    // H25: "-aa" after the first word -- plural.
    {RULE_ROW("H25"), .test = Within(2, "aa\xE4\xE4"), .sure = [] { return SI > 2; }, .tries = {L(1)},
     .then = {Plural()}},
    // H26: "-piin" -- "to".
    {RULE_ROW("H26"), .test = Last(4, " piin "), .tries = {L(2)}, .then = {Pending("to")}},
    // H27: "-ui" -- the past.
    {RULE_ROW("H27"), .test = Last(2, " ui yi "), .tries = {L(1, "a")}, .accept = ClassIs(3), .then = {SetTense(1)},
     .otherwise = kTakeBack},
    // H28: "-viin" -- "to", plural.
    {RULE_ROW("H28"), .test = Last(4, " viin "), .tries = {L(3, "a")}, .then = {Pending("to"), Plural()}},
    // H29: "-don" -- a genitive.
    {RULE_ROW("H29"), .test = Last(3, " don dön "_w), .tries = {L(3, "to")}, .then = {Genitive()}},
    // H30: "-ltu" -- the perfect.
    {RULE_ROW("H30"), .test = Last(3, " ltu lty "), .tries = {L(2, "la")}, .then = {SetTense(2)}},
    // H31: "-ret" -- plural.
    {RULE_ROW("H31"), .test = Last(3, " ret "), .tries = {L(2, "i")}, .then = {Plural()}},
    // H32: "-kit" -- plural.
    {RULE_ROW("H32"), .test = Last(3, " kit "), .tries = {L(2, "ki")}, .then = {Plural()}},
    // H33: "-stani" of a verb -- the past.
    {RULE_ROW("H33"), .test = Last(5, " stani stäni stasi stäsi "_w), .tries = {L(2, "ta")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // H34: "talostani" -- "from my".
    {RULE_ROW("H34"), .test = After(), .tries = {L(5)}, .then = {Do(FromMyOrYour)}},
    // H35: the same -- the past.
    {RULE_ROW("H35"), .test = After(), .tries = {L(2, "a")}, .then = {SetTense(1)}},
    // H36: "-han" -- a genitive.
    {RULE_ROW("H36"), .test = Last(3, " han hän "_w), .tries = {L(1)}, .then = {Genitive()}},
    // H37: the same -- the word found.
    {RULE_ROW("H37"), .test = After(), .tries = {L(3)}},
};

}  // namespace

const RuleTable kBlockH(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
