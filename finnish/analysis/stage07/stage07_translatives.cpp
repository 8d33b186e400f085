// Stage 7, blocks C and D: translatives of participles, conditionals in
// -isi, passive participles, verbal nouns in -minen (one rule cuts "kin"
// and goes on with "also"); then elatives with and without a possessive
// suffix, plural stems, partitives after numbers, comparatives in -mpaa and
// surnames. Block D ends by emptying the pending word and putting the whole
// word back.
#include "finnish/analysis/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage07"

namespace parlento::analysis::stage07 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// C19: "lukemasta" after a verb -- no pending word after a verb code,
// "from" otherwise.
Outcome VerbalNounElative() {
  if (CodesEndWith("03") || PreviousWordClass == 3) {
    Look(4, "inen");
    if (CodesEndWith("03") && Found()) return kEnd;
    if (Found()) {
      PendingWord = "from";
      return kEnd;
    }
  }
  return kGoOn;
}

// C20: "isän lukemista" -- the verbal noun, or "from" the plural.
Outcome VerbalNounPartitive() {
  if (Look(3, "nen")) return kEnd;
  if (Look(4, "a")) {
    PluralFlag = 1;
    PendingWord = "from";
    return kEnd;
  }
  return kGoOn;
}

// C21: "ostaisi" -- the past through "-sta", else "would".
Outcome ConditionalAgain() {
  if (Look(2, "sta")) {
    Tense = 1;
    return kEnd;
  }
  Verb(3, 0);
  if (More(5, "ata")) {
    PendingWord = "would";
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRowsC[] = {
    // C1: "valmistuneeksi" kind "-eeksi" -- "to be" + the past participle.
    {RULE_ROW("C1"), .test = Last(5, " eeksi "), .tries = {V(5, 3, "t")},
     .then = {Past(3), SetClass(5), Pending("to be")}},
    // C2: "sävelet" kind "-let" -- plural.
    {RULE_ROW("C2"), .test = Last(3, " let "), .tries = {L(2, "i")}, .then = {Plural()}},
    // C3: "tekemiä" -- plural.
    {RULE_ROW("C3"), .test = Last(3, " mia miä "_w), .tries = {L(1)}, .then = {Plural()}},
    // C4: "kiinsä" kind "-iinsa" -- plural.
    {RULE_ROW("C4"), .test = Last(5, " iinsa iinsä "_w), .tries = {N(8, 2)}, .then = {Plural()}},
    // C5: "pukematon"-like "-katon" -- genitive.
    {RULE_ROW("C5"), .test = Last(5, " katon kätön "_w), .tries = {L(2, "to")}, .then = {Genitive()}},
    // C6: "työtani"-like "-oani" -- "my".
    {RULE_ROW("C6"), .test = Last(4, " oani "), .tries = {L(3)}, .then = {Pending("my")}},
    // C7: "parempaan" -- "to" the better.
    {RULE_ROW("C7"), .test = Last(5, " mpaan mpään "_w), .tries = {L(3, "i")}, .then = {Pending("to")}},
    // C8: "kirjoitettu"-like "-ittu" -- the participle.
    {RULE_ROW("C8"), .test = Last(4, " ittu itty "), .tries = {L(2, "a")}, .then = {SetTense(3)}},
    // C9: "lapsikin"-like "-kina" -- "as".
    {RULE_ROW("C9"), .test = Last(4, " kina kinä "_w), .tries = {L(2)}, .then = {Pending("as")}},
    // C10: "pelotin"-like "-oitin" -- "i", the past.
    {RULE_ROW("C10"), .test = Last(5, " oitin öitin "_w), .tries = {L(2, "taa")}, .then = {Pending("i"), SetTense(1)}},
    // C11: "ostaisi" -- "would buy".
    {RULE_ROW("C11"), .test = Last(4, " aisi äisi "_w), .tries = {L(3, "ta")}, .then = {Pending("would")}},
    // C12: "kuuntelisi" -- "would listen".
    {RULE_ROW("C12"), .test = Last(6, " telisi "), .tries = {L(6, "ella")}, .then = {Pending("would")}},
    // C13: "kadotettu"-like "-dettu" -- the participle of a verb.
    {RULE_ROW("C13"), .test = Last(5, " dettu detty "), .tries = {L(5, "taa")}, .accept = ClassIs(3),
     .then = {SetTense(3)}, .otherwise = kTakeBack},
    // C14: "pelastettu" -- the participle of a verb.
    {RULE_ROW("C14"), .test = Last(4, " ettu etty "), .tries = {L(4, "taa"), L(4, "aa")}, .accept = ClassIs(3),
     .then = {SetTense(3)}, .otherwise = kTakeBack},
    // C15: "tulleitakin" -- "also", the clitic cut off for the rules after.
    {RULE_ROW("C15"), .test = Last(8, " neitakin neitäkin "_w), .accept = Anyway(),
     .then = {CutWord(3), Pending("also")}, .ends = false},
    // C16: "eivät tulleetkaan" -- the perfect stems.
    {RULE_ROW("C16"), .test = Last(7, " eetkaan eetkään "_w), .tries = {V(5, 4)}},
    // C17: "vaaleaa"-like "-eaa" -- plural.
    {RULE_ROW("C17"), .test = Last(3, " eaa "), .tries = {L(1)}, .then = {Plural()}},
    // C18: "lukemisen" -- genitive of the verbal noun.
    {RULE_ROW("C18"), .test = Last(5, " misen "), .tries = {L(3, "nen")}, .then = {Genitive()}},
    // C19: "lakkasi puhumasta" -- the verbal noun after a verb.
    {RULE_ROW("C19"), .test = Last(5, " masta mästä "_w),
     .sure = [] { return CurrentWord != "omasta" && TI > 1; }, .body = VerbalNounElative},
    // C20: "isän lukemista" -- after a genitive or a prepositional phrase.
    {RULE_ROW("C20"), .test = Last(5, " mista mistä "_w), .codes = "01",
     .inner = [] { return gen(TI - 1) > 0 || tag(TI - 1) == "pr" || BeginsWith(T(TI - 1), "to "); },
     .body = VerbalNounPartitive},
    // C21: "ostaisi" -- second try.
    {RULE_ROW("C21"), .test = Last(4, " aisi äisi "_w), .body = ConditionalAgain},
    // C22: "tehtaan" -- the noun stems.
    {RULE_ROW("C22"), .test = Word("tehtaan"), .tries = {N(1, 0)}},
    // C23: "kokein"-like "-kein" -- plural genitive.
    {RULE_ROW("C23"), .test = Is(4, "kein"), .tries = {L(4, "e")}, .then = {Plural(), Genitive()}},
    // C24: "miehen" -- the genitive of "mies".
    {RULE_ROW("C24"), .test = Is(6, "miehen"), .tries = {L(3, "s")}, .then = {Genitive()}},
};

// D3: "maistaan" -- "country" reads "land" here.
void CountryIsLand() {
  if (T(TI) == "country") T(TI) = "land";
}

// D9: "-sta" in context: after "ei" two words back, after a genitive,
// "osa", a code "09" or at the end of the sentence, after an -inen adjective.
Outcome ElativeInContext() {
  if (SI > 4 && PreviousWordClass != 3) {
    if (S(SI - 4) == "ei" || S(SI - 4) == "miksei") {
      if (Look(0, "a")) return kEnd;
    }
  }
  if (gen(TI - 1) > 0 || S(SI - 2) == "osa" || CodesEndWith("09") || SI + 2 >= SourceTokenCount) {
    if (CaseForm()) return kEnd;
  }
  if (CodesEndWith("05") && InList(Right(PreviousLookedUpForm, 5), " einen ainen äinen linen "_w)) {
    if (Look(2)) return kEnd;
  }
  return kGoOn;
}

// D15: "-aa" after a noun: a verb is plural; any other find stays.
void PluralIfVerb() {
  if (WordClass == 3) PluralFlag = 1;
}

// D24: "suurempaa" -- "more", unless the -mpi adjective is in the dictionary.
Outcome ComparativeMpaa() {
  if (Look(2, "i")) return kEnd;
  Look(4);
  MoreNoun(5, 4);
  if (!Found()) {
    if (Look(5, "taa")) Tense = 3;
  }
  if (Found()) {
    PendingWord = "more";
    return kEnd;
  }
  return kGoOn;
}

// D25: "suurella talollaan" -- the first word of the previous English word.
Outcome AdessivePossessive() {
  Look(5);
  MoreNoun(6, 5);
  if (Found()) {
    Num p;
    p = InStr(T(TI - 2), " ");
    PendingWord = Left(T(TI - 2), p);
    return kEnd;
  }
  return kGoOn;
}

// D27: "Matti Virtanen" -- the surname as a name.
void Surname() {
  WordHandled = 1;
  WordClass = 2;
  TI = TI + 1;
  T(TI) = CurrentWord;
}

constexpr Row kRowsD[] = {
    // D1: "talostaan" -- "from" with the subject's possessive.
    {RULE_ROW("D1"), .test = Last(5, " staan stään "_w), .tries = {L(4), L(5, "psi")}, .then = {PendingPossessive()}},
    // D2: "kokeistään" -- "from", plural.
    {RULE_ROW("D2"), .test = Last(7, " eistään eistaan "_w), .tries = {L(7, "ki")},
     .then = {Pending("from"), Plural()}},
    // D3: "maistaan" -- "from" their lands.
    {RULE_ROW("D3"), .test = Last(7, " aistaan eistaan eistään oistaan öistään "_w),
     .tries = {L(7, "a"), L(7, "ka"), L(6), L(6, "a")}, .then = {Do(CountryIsLand), Pending("from"), Plural()}},
    // D4: "kaisin"-like "-isin" -- genitive.
    {RULE_ROW("D4"), .test = Is(4, "isin"), .tries = {L(1)}, .then = {Genitive()}},
    // D5: "vanhenneet"-like "-eneet" -- the perfect of a verb.
    {RULE_ROW("D5"), .test = Is(5, "eneet"), .tries = {L(4, "a"), L(5, "aa")}, .accept = ClassIs(3),
     .then = {SetTense(2)}, .otherwise = kTakeBack},
    // D6: "-tena" -- "as".
    {RULE_ROW("D6"), .test = Is(4, "tena"), .tries = {L(4)}, .then = {Pending("as")}},
    // D7: a part of an unrecognised word in -sta -- the case analyser.
    {RULE_ROW("D7"), .test = Last(3, " sta stä "_w), .sure = [] { return UnknownWordPrefixSplit > 0; },
     .tries = {Case()}},
    // D8: "EU-maasta" -- the case analyser.
    {RULE_ROW("D8"), .test = Last(3, " sta stä "_w),
     .sure = [] { return Contains(S(SI), "-") && !CodesEndWith("95"); }, .reads = {SourceAt(0)}, .tries = {Case()}},
    // D9: "osa talosta" -- in context.
    {RULE_ROW("D9"), .test = Last(3, " sta stä "_w), .sure = [] { return CurrentWord != "osta" && TI > 1; },
     .body = ElativeInContext},
    // D10: "tuli talosta" -- after a verb.
    {RULE_ROW("D10"), .test = Last(3, " sta stä "_w), .sure = [] { return PreviousWordClass == 3; }, .tries = {Case()}},
    // D11: "tehtyistä" kind "-tuista" -- the case analyser.
    {RULE_ROW("D11"), .test = Last(6, " tuista tyistä "_w), .tries = {Case()}},
    // D12: "taloihin" kind "-oihin" -- "to", plural.
    {RULE_ROW("D12"), .test = Is(5, "oihin"), .tries = {L(5, "a")}, .then = {Pending("to"), Plural()}},
    // D13: "lapsimien"-like "-mien" -- plural genitive.
    {RULE_ROW("D13"), .test = Is(4, "mien"), .tries = {L(3, "et")}, .then = {Genitive(), Plural()}},
    // D14: "3 taloa" -- the noun stems after a number.
    {RULE_ROW("D14"), .sure = [] { return SI > 2; }, .inner = [] { return Val(S(SI - 2)) > 0; }, .tries = {N(7, 0)}},
    // D15: "lapset kasvaa" -- a plural verb after a noun.
    {RULE_ROW("D15"), .test = Last(2, " aa ää "_w), .codes = "01", .tries = {L(1)}, .then = {Do(PluralIfVerb)}},
    // D16: "nukkui" kind "-kki": "hakki" -- the past.
    {RULE_ROW("D16"), .test = Is(3, "kki"), .tries = {L(0, "a")}, .then = {SetTense(1)}},
    // D17: "vuodet" -- plural of "vuosi".
    {RULE_ROW("D17"), .test = Is(6, "vuodet"), .tries = {L(3, "si")}, .then = {Plural()}},
    // D18: "rakkaita"-like "-kaita" -- plural.
    {RULE_ROW("D18"), .test = Is(5, "kaita"), .tries = {L(5, "as")}, .then = {Plural()}},
    // D19: "lasten" kind "-jen": "maiden" -- genitive.
    {RULE_ROW("D19"), .test = Is(3, "jen"), .tries = {L(3, "i")}, .then = {Genitive()}},
    // D20: "sanoin" -- "I said".
    {RULE_ROW("D20"), .test = Last(3, " oin "), .tries = {L(2, "a")}, .then = {Pending("I"), SetTense(1)}},
    // D21: "taloin" -- genitive.
    {RULE_ROW("D21"), .test = Is(3, "oin"), .tries = {L(3, "a")}, .then = {Genitive()}},
    // D22: "-eisiin" -- the noun stems.
    {RULE_ROW("D22"), .test = Is(6, "eisiin"), .tries = {N(9, 0)}},
    // D23: "-enen" -- the noun stems.
    {RULE_ROW("D23"), .test = Is(4, "enen"), .tries = {N(1, 0)}},
    // D24: "suurempaa" -- "more".
    {RULE_ROW("D24"), .test = Last(4, " mpaa mpää "_w), .body = ComparativeMpaa},
    // D25: "suurella talollaan" -- after an adessive adjective.
    {RULE_ROW("D25"), .test = Last(5, " llaan llään "_w), .sure = [] { return SI > 2 && TI > 1; },
     .inner = [] {
       return InList(Right(S(SI - 2), 3), " lla llä "_w) && PreviousWordClass == 5 && PreviousPendingWord != "";
     },
     .body = AdessivePossessive},
    // D26: "-laan" -- the noun stems.
    {RULE_ROW("D26"), .test = Last(4, " laan lään "_w), .tries = {N(1, 0)}},
    // D27: "Matti Virtanen" -- a surname.
    {RULE_ROW("D27"), .also = [] { return BeginsWithCapital(S(SI)) && !Contains(CurrentWord, " ") && TI > 1; },
     .inner = [] { return BeginsWithCapital(S(SI - 2)) && EndsWith(CurrentWord, "nen"); }, .accept = Anyway(),
     .then = {Do(Surname)}},
    // D28: "isän palkkaa" -- "salary".
    {RULE_ROW("D28"), .test = Word("palkkaa"), .sure = [] { return TI > 1; }, .inner = [] { return gen(TI - 1) > 0; },
     .accept = Anyway(), .then = {NewWord("salary"), SetClass(1)}},
    // D28a: the end of the block: the whole word again, nothing pending.
    {RULE_ROW("D28a"), .accept = Anyway(), .then = {Pending(""), RestoreWord()}, .ends = false},
};

}  // namespace

const RuleTable kBlockC(PARLENTO_RULE_GROUP, kRowsC);
const RuleTable kBlockD(PARLENTO_RULE_GROUP, kRowsD);

}  // namespace parlento::analysis::stage07
