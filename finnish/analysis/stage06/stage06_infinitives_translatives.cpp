// Stage 6, block C: infinitives after an indefinite pronoun or "ei ole"
// ("to", "anything to"), translatives ("for", "to be"), possessive suffixes
// ("to", "my", "our"), genitives, plural elatives ("from"), conditionals
// ("would"), first-person forms ("i"), past and participle forms, and
// "sopivat" ("agree").
#include "finnish/analysis/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento::analysis::stage06 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// C5: "opettajaksi" -- "to be" a teacher; "lukemiseksi" -- "for" reading.
Outcome Translative() {
  if (Try({L(3)})) {
    PendingWord = "for";
    return kEnd;
  }
  Try({L(5, "pi"), L(6, "n"), L(7, "on"), L(7, "\xF6n")});
  if (Found() && !(WordClass < 3 || WordClass == 5)) TakeBack();
  if (!Found()) Try({L(4, "inen"), L(5, "nen")});
  if (!Found()) return kGoOn;
  PendingWord = "to be";
  if (Right(LookedUpForm, 5) == "minen") PendingWord = "for";
  // (At the first word there is no word before to read.)
  if (TI > 2) {
    if (InList(Right(S(SI - 2), 5), " vasti västi "_w) && PreviousWordClass == 5) {
      T(TI - 2) = "to be " + T(TI - 2);
      PendingWord = "";
    }
    if (Right(CurrentWord, 5) == "seksi" && gen(TI - 2) != 0) PendingWord = "for";
  }
  return kEnd;
}

constexpr Row kRows[] = {
    // C1: "mitään tekevää" -- "anything to do".
    {RULE_ROW("C1"), .test = Last(4, " avaa ävää "_w), .sure = []() -> Tri { return SI > 2; },
     .inner = []() -> Tri { return InList(S(SI - 2), " mitään jotain "_w); }, .tries = {L(3, "a")},
     .accept = ClassIs(3), .then = {Prefix("to "), SetClass(9)}, .otherwise = kTakeBack},
    // C2: "radioista" -- "from" the radios.
    {RULE_ROW("C2"), .test = Last(6, " ioista iöistä "_w), .tries = {L(4)}, .then = {Plural(), Pending("from")}},
    // C3: "-nnut": the perfect of a -ta verb.
    {RULE_ROW("C3"), .test = Last(4, " nnut nnyt "), .tries = {L(4, "ta")}, .then = {SetTense(2)}},
    // C4: "-meni": the past of a -mentaa verb.
    {RULE_ROW("C4"), .test = Last(4, " meni "), .tries = {L(1, "taa")}, .accept = ClassIs(3), .then = {SetTense(1)},
     .otherwise = kTakeBack},
    // C5: "opettajaksi" -- "to be".
    {RULE_ROW("C5"), .test = Last(5, " maksi mäksi miksi seksi "_w), .body = Translative},
    // C6: "ihmisen" -- a genitive.
    {RULE_ROW("C6"), .test = Last(3, " sen "), .tries = {L(3, "nen")}, .accept = ClassBelow(3), .then = {Genitive()},
     .otherwise = kTakeBack},
    // C7: "-tin": a genitive.
    {RULE_ROW("C7"), .test = Last(3, " tin "), .tries = {L(2, "ti")}, .accept = ClassBelow(3), .then = {Genitive()},
     .otherwise = kTakeBack},
    // C8: "-niin": "to".
    {RULE_ROW("C8"), .test = Last(4, " niin "), .tries = {L(2)}, .accept = ClassBelow(3), .then = {Pending("to")},
     .otherwise = kTakeBack},
    // C9: "saisi" -- "would get".
    {RULE_ROW("C9"), .test = Last(5, " saisi säisi taisi täisi "_w), .tries = {L(3, "a"), L(5, "da")},
     .accept = ClassIs(3), .then = {Pending("would")}, .otherwise = kTakeBack},
    // C10: "Haluan" opening a sentence -- "i want".
    {RULE_ROW("C10"), .test = Last(3, " aan ään "_w), .sure = []() -> Tri { return TI == 0; }, .tries = {L(2, "ta")},
     .accept = ClassIs(3), .then = {Pending("i")}, .otherwise = kTakeBack},
    // C11: "-ampia": plural.
    {RULE_ROW("C11"), .test = Last(5, " ampia ämpiä "_w), .tries = {L(1)}, .then = {Plural()}},
    // C12: "-stan": "i".
    {RULE_ROW("C12"), .test = Last(4, " stan stän "_w), .tries = {L(1)}, .accept = ClassIs(3), .then = {Pending("i")},
     .otherwise = kTakeBack},
    // C13: "-iinsa": "to".
    {RULE_ROW("C13"), .test = Last(5, " iinsa iinsä "_w), .tries = {L(4)}, .then = {Pending("to")}},
    // C14: "-let": plural.
    {RULE_ROW("C14"), .test = Last(3, " let "), .tries = {L(2, "i")}, .then = {Plural()}},
    // C15: "he sopivat" -- "agreed".
    {RULE_ROW("C15"), .test = Word("sopivat"), .sure = []() -> Tri { return TI > 2; },
     .inner = []() -> Tri { return Right(S(SI - 2), 1) == "t" && PreviousWordClass < 3; }, .accept = Anyway(),
     .then = {NewWord("agree"), SetTense(1), SetClass(3)}},
    // C16: "-aseen": "to".
    {RULE_ROW("C16"), .test = Last(5, " aseen äseen "_w), .tries = {L(5, "ka")}, .then = {Pending("to")}},
    // C17: "-oni": "my".
    {RULE_ROW("C17"), .test = Last(3, " oni öni "_w), .tries = {L(2)}, .accept = ClassBelow(3),
     .then = {Pending("my")}, .otherwise = kTakeBack},
    // C18: "-pyn": a genitive.
    {RULE_ROW("C18"), .test = Last(3, " pyn "), .tries = {L(2, "ppy")}, .then = {Genitive()}},
    // C19: "-oistaan": "from" the plural.
    {RULE_ROW("C19"), .test = Last(7, " oistaan öistään "_w), .tries = {L(7, "ko")},
     .then = {Plural(), Pending("from")}},
    // C20: "ei ole tekevää" -- "anything to do"; a word of another class stays.
    {RULE_ROW("C20"), .test = Last(4, " avaa ävää "_w), .sure = []() -> Tri { return SI > 4; },
     .inner = []() -> Tri { return S(SI - 4) == "ei" && S(SI - 2) == "ole"; }, .tries = {L(3, "a")},
     .accept = ClassIs(3), .then = {Prefix("anything to "), SetClass(9)}},
    // C21: "-hansa": "to".
    {RULE_ROW("C21"), .test = Last(5, " hansa hänsä "_w), .tries = {L(5)}, .then = {Pending("to")}},
    // C22: "-jamme": "our".
    {RULE_ROW("C22"), .test = Last(5, " jamme jämme "_w), .tries = {L(5)}, .then = {Pending("our"), Plural()}},
    // C23: "tultuaan"... "-llessa" after a noun: "when".
    {RULE_ROW("C23"), .test = Last(6, " llessa llessä "_w), .codes = "01", .tries = {L(4, "a")},
     .then = {SetTense(2), Pending("when")}},
    // C24: "-hty": the participle of a -da verb.
    {RULE_ROW("C24"), .test = Last(3, " hty htu "), .tries = {L(2, "da")}, .accept = ClassIs(3), .then = {SetTense(3)},
     .otherwise = kTakeBack},
    // C25: "tiellä" -- "on" the road.
    {RULE_ROW("C25"), .test = Last(6, " tiellä "_w), .tries = {L(3)}, .then = {Pending("on")}},
    // C26: "-lan": a genitive.
    {RULE_ROW("C26"), .test = Last(3, " lan län "_w), .tries = {L(1)}, .then = {Genitive()}},
    // C27: "-doista": "from" the plural.
    {RULE_ROW("C27"), .test = Last(6, " doista döistä "_w), .tries = {L(6, "to")}, .then = {Plural(), Pending("from")}},
    // C28: "-listen": plural genitive.
    {RULE_ROW("C28"), .test = Last(6, " listen "), .tries = {L(4, "nen")}, .then = {Plural(), Genitive()}},
};

}  // namespace

const RuleTable kBlockC(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage06
