// Stage 5, block C: plural partitives and genitives, passive and agent
// participles, illatives ("to"), the clitic -kin ("also"), third-person
// possessives, the essive ("as"), "nimesi" after a noun, the -malla form
// ("by"), compounds in -henkinen, and elatives with a possessive suffix
// ("from your", "from my", "from our"). Two rows cut a participle's plural
// ending for the rows after them; the last step empties the pending word
// and gives back the saved word.
#include "finnish/analysis/stage05/stage05.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage05"

namespace parlento::analysis::stage05 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// C27: "kirjojasi" -- "your" books; "-ni" "my"; plural after -i-.
void PossessivePartitive() {
  PendingWord = Right(CurrentWord, 2) == "si" ? "your" : "my";
  if (Mid(CurrentWord, Len(CurrentWord) - 3, 1) == "i") PluralFlag = 1;
}

// C32: "rakennettujen" is read as "rakennettu" from here on, its slot a
// genitive.
void GenitiveParticiple() {
  gen(TI + 1) = 1;
  CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
  KeepWordAsSaved();
}

// C37: "talostasi" -- "from your" house.
Tri PossessiveElative() {
  return EndIn(7, " sestasi sestäsi sestani sestäni "_w) ||
         EndIn(8, " sestanne sestänne eistanne eistänne sestamme sestämme "_w);
}
Outcome FromPossessive() {
  HeldPhrase = "";
  if (EndIn(7, " sestasi sestäsi "_w)) HeldPhrase = "from your";
  if (EndIn(7, " sestani sestäni "_w)) HeldPhrase = "from my";
  if (EndIn(8, " sestanne sestänne "_w)) HeldPhrase = "from your";
  if (EndIn(8, " eistanne eistänne "_w)) HeldPhrase = "from your";
  if (EndIn(8, " sestamme sestämme "_w)) HeldPhrase = "from our";
  if (HeldPhrase != "") {
    if (Try({L(7, "nen"), L(8, "nen"), L(7)})) {
      PendingWord = HeldPhrase;
      return kEnd;
    }
  }
  return kGoOn;
}

void ClearPendingAndRestore() {
  PendingWord = "";
  CurrentWord = StageWord;
}

constexpr Row kRows[] = {
    // C1: "radioita"-like "-tioita" -- plural.
    {RULE_ROW("C1"), .test = Last(6, " tioita tiöitä "_w), .tries = {L(3)}, .then = {Plural()}},
    // C2: "hevoskeiden"... "-keiden": plural genitive.
    {RULE_ROW("C2"), .test = Last(6, " keiden "), .tries = {L(6, "e")}, .then = {Genitive(), Plural()}},
    // C3: "-teiden": "vuorteiden" -- plural genitive of "vuore".
    {RULE_ROW("C3"), .test = Last(6, " teiden "), .tries = {L(6, "re")}, .then = {Genitive(), Plural()}},
    // C4: "pestetä"... "-steta": "is" + the participle.
    {RULE_ROW("C4"), .test = Last(5, " steta stetä "_w), .tries = {L(3, "aa")}, .then = {SetTense(2), Pending("is")}},
    // C5: "rakastamansa" -- the participle as an adjective.
    {RULE_ROW("C5"), .test = Last(7, " aamansa äämänsä "_w), .tries = {L(6, "ta")},
     .then = {PastKeep(3), SetClass(8)}},
    // C6: "rantiin"... "-ntiin": "to".
    {RULE_ROW("C6"), .test = Last(5, " ntiin "), .tries = {L(3, "ti")}, .then = {Pending("to")}},
    // C7: "vietiin"... "-htiin": "lähtiin" -- "to".
    {RULE_ROW("C7"), .test = Last(5, " htiin "), .tries = {L(2)}, .then = {Pending("to"), SetTense(2)}},
    // C8: "poikinkin"... "-inkin": a genitive.
    {RULE_ROW("C8"), .test = Last(5, " inkin "), .tries = {L(5)}, .then = {Genitive()}},
    // C9: "tehneen" -- "to have done".
    {RULE_ROW("C9"), .test = Last(5, " nneen "), .tries = {L(5, "ta"), L(5, "da")},
     .then = {Past(2), Prefix("to have "), SetClass(8)}},
    // C10: "rakennetun" -- "built" as an adjective, a genitive.
    {RULE_ROW("C10"), .test = Last(3, " tun tyn "), .tries = {L(2, "a"), L(3, "a"), L(2, "taa"), L(5, "taa")},
     .then = {Past(2), Genitive(), SetClass(5)}},
    // C11: "ohjelmiakin" -- "also" the plural.
    {RULE_ROW("C11"), .test = Last(6, " miakin miäkin "_w), .tries = {L(5, "a")},
     .then = {Plural(), Pending("also")}},
    // C12: "pystyi"... "-stasi": "vastasi" -- the past.
    {RULE_ROW("C12"), .test = Last(5, " stasi stäsi "_w), .tries = {L(2, "ta")}, .then = {SetTense(1)}},
    // C13: "naisille" -- "to" the women.
    {RULE_ROW("C13"), .test = Last(5, " sille "), .tries = {L(5, "nen")}, .then = {Plural(), Pending("to")}},
    // C14: "taloakin" -- "also".
    {RULE_ROW("C14"), .test = Last(5, " aakin ääkin "_w), .tries = {L(4)}, .then = {Pending("also")}},
    // C15: "naistenkin" -- "also", a genitive.
    {RULE_ROW("C15"), .test = Last(7, " stenkin "), .tries = {L(7, "nen")}, .then = {Prefix("also "), Genitive()}},
    // C16: "merkistä" -- "from" the mark.
    {RULE_ROW("C16"), .test = Last(6, " rkista rkistä "_w), .tries = {L(4, "ki")}, .then = {Pending("from")}},
    // C17: "odotta"... "-ta": the verb in -taa.
    {RULE_ROW("C17"), .test = Last(2, " ta tä "_w), .tries = {L(1, "taa")}},
    // C18: "kirjansakaan" -- the subject's possessive.
    {RULE_ROW("C18"), .test = Last(7, " nsakaan nsäkään "_w), .tries = {L(7)}, .then = {PendingPossessive()}},
    // C19: "nuorina"... "-eina": "as".
    {RULE_ROW("C19"), .test = Last(4, " eina einä "_w), .tries = {L(3, "a")}, .then = {Pending("as")}},
    // C20: "lähti tavallisesta"... "-masta" after a verb: the adjective in -inen.
    {RULE_ROW("C20"), .test = Last(5, " masta mästä "_w), .codes = "03", .tries = {L(4, "inen")}},
    // C21: "taa" after its own base: "kirja kirjataa"... a verb in -nata.
    {RULE_ROW("C21"), .test = Last(3, " taa tää "_w), .codes = "01",
     .inner = []() -> Tri { return S(SI - 2) == PreviousLookedUpForm; }, .tries = {L(3, "nata")}},
    // C22: "-vaa" after a verb and its own base.
    {RULE_ROW("C22"), .test = Last(3, " vaa vää "_w), .codes = "03",
     .inner = []() -> Tri { return S(SI - 2) == PreviousLookedUpForm; }, .tries = {L(1)}},
    // C23: "pehmohkaa"... "-hkaa".
    {RULE_ROW("C23"), .test = Last(4, " hkaa hkää "_w), .tries = {L(1)}},
    // C24: "kuolleita"... "-uineita": "uineita" -- plural participle.
    {RULE_ROW("C24"), .test = Last(7, " uineita yineitä "_w), .tries = {L(6, "a")},
     .then = {SetTense(3), Plural()}},
    // C25: "tulemaan" kind "-emaan": "to".
    {RULE_ROW("C25"), .test = Last(5, " emaan emään "_w), .tries = {L(4, "a")}, .then = {Pending("to")}},
    // C26: "kirkaa"... "-rkaa".
    {RULE_ROW("C26"), .test = Last(4, " rkaa rkää "_w), .tries = {L(1)}},
    // C27: "kirjojasi" -- "your" books.
    {RULE_ROW("C27"), .test = Last(4, " iasi iäsi iani iäni aasi ääsi aani ääni "_w), .tries = {L(3), L(4, "a")},
     .then = {Do(PossessivePartitive)}},
    // C28: "poika nimesi" -- "named".
    {RULE_ROW("C28"), .test = Word("nimesi"), .codes = "01", .inner = []() -> Tri { return gen(TI - 1) == 0; },
     .accept = Anyway(), .then = {NewWord("name"), SetClass(3), SetTense(1)}},
    // C29: "kiellettyjä"... "-ltuja": "suljettuja" -- the participle.
    {RULE_ROW("C29"), .test = Last(5, " ltuja ltyjä "_w), .tries = {L(4, "la")}, .then = {SetTense(3)}},
    // C30: "kerrotaan"... "kirjoittamalla"-like "-rumalla": "by" + -ing.
    {RULE_ROW("C30"), .test = Last(7, " rumalla rymällä pamalla pämällä "_w), .tries = {L(7, "ata"), L(5, "a")},
     .then = {IngFlag(1), Pending("by")}},
    // C31: "rakennettuihin" -- "to", read as "rakennettu" by the rows after.
    {RULE_ROW("C31"), .test = Last(7, " ttuihin ttyihin "), .accept = Anyway(), .then = {CutWord(4), Pending("to")},
     .ends = false},
    // C32: "rakennettujen" -- read as "rakennettu" for the rest of the stage.
    {RULE_ROW("C32"), .test = Last(6, " ttujen ttyjen "), .accept = Anyway(), .then = {Do(GenitiveParticiple)},
     .ends = false},
    // C33: "pelättyä"... "-tettua": the participle.
    {RULE_ROW("C33"), .test = Last(6, " tettua tettyä "_w), .tries = {L(5, "aa")}, .then = {SetTense(3)}},
    // C34: "kerrottu"... "-rettu": the participle.
    {RULE_ROW("C34"), .test = Last(5, " rettu retty "), .tries = {L(5, "taa")}, .then = {SetTense(3)}},
    // C35: "nuorekashenkinen" -- "... person".
    {RULE_ROW("C35"), .test = Is(8, "henkinen"), .tries = {L(8)}, .then = {Suffix(" person")}},
    // C36: "kirja kirjoittaa"... a verb after its own base, plural.
    {RULE_ROW("C36"), .test = Last(4, " ttaa ttää "_w), .codes = "01",
     .inner = []() -> Tri { return PreviousLookedUpForm == S(SI - 2); }, .tries = {L(3, "ata")}, .accept = ClassIs(3),
     .then = {Plural()}, .otherwise = kTakeBack},
    // C37: "talostasi" -- "from your" house.
    {RULE_ROW("C37"), .sure = PossessiveElative, .body = FromPossessive},
    // C37a: the rows after this one start with nothing pending, from the
    // saved word.
    {RULE_ROW("C37a"), .accept = Anyway(), .then = {Do(ClearPendingAndRestore)}, .ends = false},
};

}  // namespace

const RuleTable kBlockC(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage05
