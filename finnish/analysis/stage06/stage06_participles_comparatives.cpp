// Stage 6, block D: past and present participles through their verb stems,
// comparatives and superlatives ("more"), passives ("let's", "is", "was"),
// possessive suffixes ("we", "to", "on our", "when you", "when i"),
// questions in -ko ("does"), reported speech in -vansa ("he is", "they
// are"), genitives and plural elatives. The first step gives back the saved
// word with nothing pending.
#include "finnish/analysis/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento::analysis::stage06 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// D13: "kadonnutta" -- the participle, as an adjective unless a noun with a
// pending word came before.
void PastParticiple() {
  Tense = 2;
  if (CodesEndWith("01") && PreviousPendingWord != "") return;
  g_analysis_calls.make_past_form();
  WordClass = 5;
  Tense = 0;
}

// D17: "toivotaan" -- "is hoped"; at the start, "let's hope".
void HopedOrLets() {
  if (TI == 1) {
    PendingWord = "let's";
  } else {
    PendingWord = "is";
    Tense = 2;
  }
}

// D19: "syötyäni" -- "when i" ate; "-si" "when you".
void WhenIOrYou() {
  if (Right(S(SI), 2) == "si") {
    T(TI) = "when you " + T(TI);
  } else {
    T(TI) = "when i " + T(TI);
  }
}

// D20: "pr" + "-tuja" -- "be" + the participle.
void BeParticiple() {
  Tense = 2;
  if (Contains(T(TI), " ")) return;
  g_analysis_calls.make_past_form();
  T(TI) = "be " + T(TI);
}

// D30: "sanoi tekevänsä" -- "he is doing"; "they are" with "their".
void PersonIsDoing() {
  if (SubjectPossessive == "their") {
    T(TI) = "they are " + T(TI);
  } else {
    T(TI) = "he is " + T(TI);
  }
}

// D31: "suomalaista kirjasta"... the next word read first: the adjective.
Outcome AdjectiveBeforeElative() {
  CurrentWord = LCase(S(SI + 2));
  LookUp(2);
  bool next_found = Found();
  CurrentWord = StageWord;
  if (next_found) {
    TI = TI - 1;
    WordHandled = 0;
    if (Try({L(3, "nen")})) return kEnd;
  }
  return kGoOn;
}

// D37: "suurempi" -- "more" big; a verb stem in -et: "more" + the participle.
Outcome ComparativeMpi() {
  Try({L(5, "nen"), L(6, "nen")});
  if (!Found()) {
    if (Try({V(5, 5, "et")})) {
      Tense = 2;
      g_analysis_calls.make_past_form();
      Tense = 0;
      WordClass = 5;
    }
  }
  if (!Found()) return kGoOn;
  T(TI) = "more " + T(TI);
  return kEnd;
}

// D38: "taloihin"... "-miin": "to".
Outcome IllativeMiin() {
  if (Try({L(3, "a")})) {
    PluralFlag = 1;
    PendingWord = "to";
    return kEnd;
  }
  LookUp(4, "a");
  if (Found() && WordClass == 3) {
    Tense = 2;
    g_analysis_calls.make_past_form();
    Tense = 0;
    WordClass = 5;
  }
  if (!Found()) LookUp(2);
  if (!Found()) return kGoOn;
  PendingWord = "to";
  return kEnd;
}

// D41: "taloista" -- "from" the houses; an adjective in -nen.
Outcome FromPlural() {
  if (Try({L(4), L(5, "ka"), L(5, "a")})) {
    PendingWord = "from";
    PluralFlag = 1;
    return kEnd;
  }
  if (Try({L(3, "nen")})) return kEnd;
  return kGoOn;
}

constexpr Row kRows[] = {
    // D0: the rows after this one start from the saved word.
    {RULE_ROW("D0"), .accept = Anyway(), .then = {Do(ClearPendingAndRestore)}, .ends = false},
    // D1: "sanottua" -- the participle through the verb stems.
    {RULE_ROW("D1"), .test = Last(3, " tua tyä tuu tyy tui tyi "_w), .tries = {Stem(1)}},
    // D2: "sanotuin" -- the participle, a genitive.
    {RULE_ROW("D2"), .test = Last(4, " tuin tyin "), .tries = {Stem(2)}, .then = {Genitive()}},
    // D3: "suuremman" -- "more" big.
    {RULE_ROW("D3"), .test = Last(4, " mman mmän mmat mmät mmin "_w), .tries = {Compare()}, .then = {Pending("")}},
    // D4: "suurempia" -- the comparative.
    {RULE_ROW("D4"), .test = Last(4, " mpia mpiä "_w), .tries = {L(1)}},
    // D5: "-ti": the word in -tia.
    {RULE_ROW("D5"), .test = Last(2, " ti "), .tries = {L(1, "tia")}},
    // D6: "-oli": the past of a -la verb.
    {RULE_ROW("D6"), .test = Last(3, " oli "), .tries = {L(1, "la")}, .then = {SetTense(1)}},
    // D7: "sanottujen" -- the participle, a genitive.
    {RULE_ROW("D7"), .test = Last(5, " tujen tyjen "), .tries = {L(3, "a"), L(4, "aa"), L(4, "a")},
     .accept = ClassIs(3), .then = {SetTense(3), Genitive()}, .otherwise = kTakeBack},
    // D8: "pystymme"... "-stamme": "we".
    {RULE_ROW("D8"), .test = Last(6, " stamme stämme "_w), .tries = {L(3, "a")}, .then = {Pending("we")}},
    // D9: "-aseen": "to".
    {RULE_ROW("D9"), .test = Last(6, " aaseen ääseen "_w), .tries = {L(5)}, .then = {Pending("to")}},
    // D10: "rakennettuun" -- "to" the built.
    {RULE_ROW("D10"), .test = Last(7, " tettuun tettyyn "), .tries = {L(6, "aa"), L(6, "a")},
     .then = {PastKeep(3), SetClass(5), Pending("to")}},
    // D11: "tekisi"... "-ttaisi": "would".
    {RULE_ROW("D11"), .test = Last(6, " ttaisi ttäisi "_w), .tries = {L(3, "a")}, .then = {Pending("would")}},
    // D12: "-timen": a genitive.
    {RULE_ROW("D12"), .test = Last(5, " timen "), .tries = {L(1, "t")}, .then = {Genitive()}},
    // D13: "kadonnutta" -- the participle; a word of another class stays.
    {RULE_ROW("D13"), .test = Last(6, " unutta ynyttä "_w), .tries = {L(5, "a")}, .accept = ClassIs(3),
     .then = {Do(PastParticiple)}},
    // D14: "-amat": the participle as an adjective.
    {RULE_ROW("D14"), .test = Last(4, " amat ämät "_w), .tries = {L(3, "da")}, .then = {Past(2), SetClass(5)}},
    // D15: "-tiaan": a genitive.
    {RULE_ROW("D15"), .test = Last(5, " tiaan tiään "_w), .tries = {L(2, "s")}, .then = {Genitive()}},
    // D16: "-oonsa": "to".
    {RULE_ROW("D16"), .test = Last(5, " oonsa öönsä "_w), .tries = {L(4)}, .then = {Pending("to")}},
    // D17: "toivotaan" -- "is hoped"; found or not, the analysis ends.
    {RULE_ROW("D17"), .test = Word("toivotaan"), .tries = {L(4, "a")}, .accept = Anyway(), .then = {Do(HopedOrLets)}},
    // D18: "-dellut": the perfect.
    {RULE_ROW("D18"), .test = Last(6, " dellut dellyt "), .tries = {L(6, "taa")}, .then = {SetTense(2)}},
    // D19: "syötyäni" -- "when i ate".
    {RULE_ROW("D19"), .test = Last(6, " ttuani ttyäni ttuasi ttyäsi "_w), .tries = {L(7, "taa"), L(7, "a")},
     .accept = ClassIs(3), .then = {Past(1), Do(WhenIOrYou), SetClass(81)}},
    // D20: a preposition, a noun and "-tuja": "be" + the participle.
    // (The word before is read only when there is one.)
    {RULE_ROW("D20"), .test = Last(4, " tuja tyjä "_w), .codes = "01",
     .inner = []() -> Tri { return tag(TI - 1) == "pr"; },
     .tries = {L(4, "a"), TakeBackUnless(Eq(3)), L(3, "aa"), L(4, "da")}, .then = {Do(BeParticiple)}},
    // D21: "-dittiin": "was".
    {RULE_ROW("D21"), .test = Last(7, " dittiin "), .tries = {L(3, "aa")}, .then = {Pending("was"), SetTense(2)}},
    // D22: "-netut": the participle.
    {RULE_ROW("D22"), .test = Last(5, " netut netyt "), .tries = {L(2, "taa")}, .then = {SetTense(3)}},
    // D23: "-nneet": the perfect.
    {RULE_ROW("D23"), .test = Last(5, " nneet "), .tries = {L(5, "ta")}, .then = {SetTense(2)}},
    // D24: "-nneista": "from" the plural.
    {RULE_ROW("D24"), .test = Last(7, " nneista nneistä "_w), .tries = {L(6, "ti")},
     .then = {Plural(), Pending("from")}},
    // D25: "rikkaan" -- a genitive of "rikas".
    {RULE_ROW("D25"), .test = Last(5, " kkaan kkään "_w), .tries = {L(4, "as")}, .then = {Genitive()}},
    // D26: "saako" -- "does" ... "get".
    {RULE_ROW("D26"), .test = Last(4, " aako ääkö "_w), .tries = {L(2)}, .then = {DeferVerbTarget(), Target("does")}},
    // D27: "-eista" after a noun: "from" the plural.
    {RULE_ROW("D27"), .test = Last(5, " eista eistä "_w), .codes = "01", .tries = {L(4)},
     .then = {Plural(), Pending("from")}},
    // D28: "kiloa perunaa" -- plural.
    // (The word before is read only when there is one.)
    {RULE_ROW("D28"), .test = Last(2, " aa ää "_w), .codes = "01", .inner = []() -> Tri { return S(SI - 2) == "kiloa"; },
     .tries = {L(1)}, .then = {Plural()}},
    // D29: "-kon": a genitive.
    {RULE_ROW("D29"), .test = Last(3, " kon kön "_w), .tries = {L(2, "ko")}, .then = {Genitive()}},
    // D30: "sanoi tekevänsä" -- "he is doing".
    {RULE_ROW("D30"), .test = Last(6, " avansa ävänsä "_w), .tries = {L(5, "a")},
     .then = {Ing(), SetClass(9), Do(PersonIsDoing)}},
    // D31: "suomalaista kirjasta" -- the adjective.
    {RULE_ROW("D31"), .test = Last(5, " aista äistä "_w),
     .sure = []() -> Tri { return InList(Right(LCase(S(SI + 2)), 3), " sta stä "_w); }, .reads = {SourceAt(2)}, .body = AdjectiveBeforeElative},
    // D32: "-oitu": the participle.
    {RULE_ROW("D32"), .test = Last(4, " oitu öity "_w), .tries = {L(2, "da")}, .then = {SetTense(3)}},
    // D33: "pöydällämme" -- "on our" table.
    {RULE_ROW("D33"), .test = Last(6, " llamme llämme "_w), .tries = {L(6), L(8, "ta")}, .then = {Pending("on our")}},
    // D34: "-timia": plural.
    {RULE_ROW("D34"), .test = Last(5, " timia timiä "_w), .tries = {L(2, "et")}, .then = {Plural()}},
    // D35: "-oista": "from".
    {RULE_ROW("D35"), .test = Last(5, " oista öistä "_w), .tries = {L(5, "a")}, .then = {Pending("from")}},
    // D36: "-mpia": "more".
    {RULE_ROW("D36"), .test = Last(4, " mpia mpiä "_w), .tries = {L(4)}, .then = {Pending("more")}},
    // D37: "suurempi" -- "more" big.
    {RULE_ROW("D37"), .test = Last(3, " mpi "), .body = ComparativeMpi},
    // D38: "-miin": "to".
    {RULE_ROW("D38"), .test = Last(4, " miin "), .body = IllativeMiin},
    // D39: "-kimaan": "to".
    {RULE_ROW("D39"), .test = Last(6, " kimaan kimään "_w), .tries = {L(5, "kia")}, .then = {Pending("to")}},
    // D40: "-misen": a genitive.
    {RULE_ROW("D40"), .test = Last(5, " misen kisen "), .tries = {L(3, "nen")}, .then = {Genitive()}},
    // D41: "taloista" -- "from" the houses.
    {RULE_ROW("D41"), .test = Last(5, " oista \xF6ista "), .body = FromPlural},
    // D42: "on suurista"... after "on": the adjective.
    {RULE_ROW("D42"), .test = Last(5, " aista äistä "_w), .codes = "95",
     .inner = []() -> Tri { return S(SI - 2) == "on"; }, .tries = {L(3, "nen")}},
    // D43: "-maisista": "from" the plural.
    {RULE_ROW("D43"), .test = Last(8, " maisista mäisistä "_w), .tries = {L(5, "nen")},
     .then = {Pending("from"), Plural()}},
    // D44: "-taret": plural.
    {RULE_ROW("D44"), .test = Last(5, " taret täret "_w), .tries = {L(2)}, .then = {Plural()}},
    // D45: "taloonkin"... "-aankin": "also to".
    {RULE_ROW("D45"), .test = Last(6, " aankin äänkin "_w), .tries = {L(5)}, .accept = ClassBelow(3),
     .then = {Pending("also to")}, .otherwise = kTakeBack},
    // D46: "-nut": plural of a noun in -tu.
    {RULE_ROW("D46"), .test = Last(3, " nut nyt "), .tries = {L(3, "tu")}, .accept = ClassBelow(3),
     .then = {Plural()}, .otherwise = kTakeBack},
    // D47: "-revat": the verb in -ra.
    {RULE_ROW("D47"), .test = Last(5, " revat revät "_w), .tries = {L(4, "ra")}},
};

}  // namespace

const RuleTable kBlockD(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage06
