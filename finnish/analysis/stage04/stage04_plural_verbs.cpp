// Stage 4, block C: third-person plural verbs in -vat/-vät chosen by what
// stands before them, past person endings, the elative of the third
// infinitive, clitic forms and past participles. Rows run in this order.
#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// What the words before the current one say about its subject: 1 a noun,
// name or adjective, 2 the plural pronoun; and whether the subject is
// plural (one run of the stage).
Num SubjectKind;
Num PluralContext;

void SetSubjectKind() {
  SubjectKind = 0;
  if (PreviousWordClass < 3 || PreviousWordClass == 5) SubjectKind = 1;
}
void PluralSubjectFound() { PluralSubject = 1; }
void PluralPronoun() { SubjectKind = 2; }
void SetPluralContext() {
  PluralContext = 0;
  if (PluralSubject > 0 || LCaseIs(S(SI - 2), "he") || S(SI + 2) == "he" || LCaseIs(T(TI - 1), "they") ||
      Contains(LCase(T(TI - 1)), " and ") || PluralSubjectMark == TI - 1 || LCaseIs(S(SI - 2), "jotka")) {
    PluralContext = 1;
  }
}
// C9: the past of the -livat, -sivat and -nivat forms.
void PastOfLivat() {
  if (Found() && EndWithin(5, " livat liv\xE4t sivat siv\xE4t nivat niv\xE4t ")) Tense = 1;
}
// C12: "tekemästä" -- "from" + the -ing form, or before an elative "made by".
Outcome InfinitiveElative() {
  LookUp(3, "n");
  if (!Found()) LookUp(5, "a");
  if (!Found()) LookUp(5, "da");
  if (!Found()) LookUp(6, "la");
  if (Found() && WordClass == 3 && (EndsWith(S(SI + 2), "sta") || EndsWith(S(SI + 2), "st\xE4"))) {
    Tense = 2;
    T(TI) = T(TI) + " by";
    return kEnd;
  }
  if (!Found()) return kGoOn;
  PendingWord = "from";
  if (WordClass == 3) IngFormFlag = 1;
  return kEnd;
}

constexpr Row kRows[] = {
    // C1: a -vat word after a word (the group of C2 to C10): its subject.
    {RULE_ROW("C1"), .test = Within(3, " vat vät "_w), .sure = [] { return TI > 1; }, .group = 9,
     .then = {Do(SetSubjectKind)}},
    // C2: "lapset" before -- the subject is plural.
    {RULE_ROW("C2"), .also = [] { return EndsWith(S(SI - 2), "t") && PreviousWordClass < 3; }, .accept = Anyway(),
     .then = {Do(PluralSubjectFound)}, .ends = false},
    // C3: the pronoun "he".
    {RULE_ROW("C3"), .codes = "29", .also = [] { return LCase(S(SI - 2)) == "he"; }, .accept = Anyway(),
     .then = {Do(PluralPronoun)}, .ends = false},
    // C4: "talo seisoo"-like: a singular noun and a -vat verb -- the plural flag.
    {RULE_ROW("C4"),
     .also =
         [] {
           return PreviousPendingWord == "" && !EndsWith(S(SI + 2), "t") && PluralSubject == 0 && SubjectKind == 1;
         },
     .tries = {L(1)}, .accept = ClassIs(3), .then = {Plural()}, .otherwise = kTakeBack},
    // C5: "they" before.
    {RULE_ROW("C5"), .also = [] { return LCase(T(TI - 1)) == "they"; }, .accept = Anyway(),
     .then = {Do(PluralPronoun)}, .ends = false},
    // C6: "he puhuvat" -- the verb.
    {RULE_ROW("C6"),
     .also = [] { return (EndsWith(S(SI - 2), "t") && PluralSubject > 0 && PreviousWordClass < 3) || SubjectKind == 2; },
     .tries = {L(3, "a"), L(3), TakeBackUnless(Eq(3)), L(3, "a"), L(4, "ta"), L(3), L(7, "ella")},
     .accept = ClassIs(3), .otherwise = kTakeBack},
    // C7: the clues of a plural subject.
    {RULE_ROW("C7"), .accept = Anyway(), .then = {Do(SetPluralContext)}, .ends = false},
    // C8: "he tulivat" -- the past.
    {RULE_ROW("C8"), .test = Within(4, " ivat ivät "_w), .sure = [] { return PluralContext > 0; },
     .tries = {L(4, "ea"), L(5, "taa"), L(4, "a"), L(5, "a"), L(5, "ta"), TakeBackUnless(Eq(3)), L(4, "aa"),
               L(4, "ata"), L(4, "na")},
     .accept = ClassIs(3), .then = {SetTense(1)}, .otherwise = kTakeBack},
    // C9: a plural subject and a -vat verb.
    {RULE_ROW("C9"), .sure = [] { return PluralContext > 0; },
     .tries = {L(3, "a"), L(3, "da"), L(4, "ra"), L(4, "na"), L(5, "hda"), L(3), L(4, "ta"), L(4, "la"),
               L(6, "ata"), L(5, "a"), Call(PastOfLivat)},
     .accept = ClassIs(3), .otherwise = kTakeBack},
    // C10: "kauniit" kind -- an adjective.
    {RULE_ROW("C10"), .tries = {L(1)}, .accept = ClassIs(5), .otherwise = kTakeBack},
    // C11: "-visi" -- the past.
    {RULE_ROW("C11"), .test = Within(4, " visi "), .tries = {L(2, "ta")}, .then = {SetTense(1)}},
    // C12: "tekemästä" -- "from" + the -ing form.
    {RULE_ROW("C12"), .test = Last(5, " masta mästä "_w), .codes = "01", .body = InfinitiveElative},
    // C13: "-isin" -- "i" + the past.
    {RULE_ROW("C13"), .test = Within(4, " isin "), .tries = {L(3, "ta")}, .then = {SetTense(1), Pending("i")}},
    // C14: "-isit" -- "you" + the past.
    {RULE_ROW("C14"), .test = Within(4, " isit "), .tries = {L(3, "ta")}, .then = {SetTense(1), Pending("you")}},
    // C15: "-datkin" -- "also", plural.
    {RULE_ROW("C15"), .test = Within(6, " datkin dätkin "_w), .tries = {L(6, "ta")},
     .then = {Pending("also"), Plural()}},
    // C16: "-aakin" -- "also".
    {RULE_ROW("C16"), .test = Within(5, " aakin ääkin "_w), .tries = {L(4, "ta")}, .then = {Pending("also")}},
    // C17: "-sut" of a noun -- plural.
    {RULE_ROW("C17"), .test = Within(3, " sut syt "), .tries = {L(1)}, .accept = ClassBelow(3), .then = {Plural()},
     .otherwise = kTakeBack},
    // C18: "-sut" of a verb -- "you".
    {RULE_ROW("C18"), .test = Within(3, " sut syt "), .tries = {L(1, "a")}, .accept = ClassIs(3),
     .then = {Pending("you")}, .otherwise = kTakeBack},
    // C19: "-isimme" -- "we" + the past.
    {RULE_ROW("C19"), .test = Within(6, " isimme "), .tries = {L(5, "ta")}, .then = {SetTense(1), Pending("we")}},
    // C20: "-lutkaan" -- the perfect.
    {RULE_ROW("C20"), .test = Within(7, " lutkaan lytkään "_w), .tries = {L(6, "a")}, .then = {SetTense(2)}},
    // C21: "tullut"-like "-lut" -- the perfect.
    {RULE_ROW("C21"), .test = Within(3, " lut lyt "), .tries = {L(2, "a")}, .then = {SetTense(2)}},
    // C22: "ja" two words back, then "-vat" -- the verb.
    // (The words before are read only after the guard: at the first word a
    // failed read would take any word for a -vat verb.)
    {RULE_ROW("C22"), .test = Within(3, " vat vät "_w), .sure = [] { return SI > 4; },
     .inner = [] { return S(SI - 4) == "ja"; },
     .tries = {L(3), L(3, "a")}, .accept = ClassIs(3), .otherwise = kTakeBack},
    // C23: "ja" or a marked plural subject before "-vat" -- plural.
    {RULE_ROW("C23"), .test = Within(3, " vat vät "_w),
     .sure = [] { return SI > 2; }, .inner = [] { return S(SI - 2) == "ja" || PluralSubjectMark == TI - 1; },
     .tries = {L(3, "a"), L(1)}, .then = {Plural()}},
    // C24: a noun, then "-sivat" -- the past.
    {RULE_ROW("C24"), .test = Within(5, " sivat sivät "_w), .codes = "01", .tries = {L(4, "ta"), L(5, "ta")},
     .then = {SetTense(1)}},
    // C25: a plural noun, then "-vat" -- the verb.
    {RULE_ROW("C25"), .test = Within(3, " vat vät "_w), .codes = "01",
     .inner = [] { return EndsWith(S(SI - 2), "t") && PluralSubject > 0; }, .tries = {L(3, "a"), L(4, "na")}},
    // C26: "tiedot" before -- the subject is plural (a read before the
    // sentence's first word would make every first word's subject plural).
    {RULE_ROW("C26"), .sure = [] { return SI > 2; }, .inner = [] { return S(SI - 2) == "tiedot"; },
     .accept = Anyway(), .then = {Do(PluralSubjectFound)}, .ends = false},
};

}  // namespace

const RuleTable kBlockC(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
