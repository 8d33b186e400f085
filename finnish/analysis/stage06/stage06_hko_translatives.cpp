// Stage 6, block G: genitives and plurals, past verbs with their subject
// (-duin "i", -duit "you"), adjectives in -hko ("little", "-ish"), words
// settled by the words before them ("tuli", "sivusi", "kaupungista"),
// -miseksi ("for"), perfect participles, translatives and infinitives with
// possessives, agent elatives (" by"), adverbs in -ttain, partitives in -kaa
// ("please" at the start), elatives by their context and -ksemme ("in order
// for us to").
#include "finnish/analysis/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento::analysis::stage06 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// G1: "talon" -- a genitive; "menen" -- "i" go.
Outcome GenitiveOrFirstPerson() {
  // (At the first word there is no word before to read.)
  if (TI > 1) {
    if (gen(TI - 1) > 0 || PreviousWordClass == 3) {
      if (Try({L(1)})) {
        gen(TI) = 1;
        return kEnd;
      }
    }
  }
  LookUp(1, "a");
  if (Found()) {
    if (WordClass == 3) {
      PendingWord = "i";
      return kEnd;
    }
    TakeBack();
  }
  if (Try({L(1)})) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// G14: "pienehkö" -- "little small"; "-y" words get "-ish": "greenish".
void LittleOrIsh() {
  if (EndsWith(T(TI), "y")) {
    T(TI) = Left(T(TI), Len(T(TI)) - 1) + "ish";
  } else {
    T(TI) = "little " + T(TI);
  }
}

// G18: "lukemiseksi" at the end -- "for reading"; the word before is marked.
void ForVerbalNoun() {
  T(TI) = "for " + T(TI);
  WordClass = 81;
  SetTag(TI - 2, "g1");
}

// G30: "kolme kirjaa"... "-kaa": plural after a number; "Tulkaa" -- "please
// come".
Outcome PartitiveKaa() {
  LookUp(1);
  if (Found() && TI > 2) {
    if (Val(T(TI - 2)) > 0 || Val(S(SI - 2)) > 0 || tag(TI - 2) == "Nu") {
      PluralFlag = 1;
      return kEnd;
    }
  }
  if (Found()) return kEnd;
  Try({L(3, "ata"), L(3, "a")});
  if (Found() && TI == 1 && WordClass == 3) {
    T(TI) = "please " + T(TI);
    WordClass = 9;
    return kEnd;
  }
  if (Found()) return kEnd;
  return kGoOn;
}

constexpr Row kRows[] = {
    // G1: "talon" -- a genitive.
    {RULE_ROW("G1"), .test = Last(1, " n "), .body = GenitiveOrFirstPerson},
    // G2: "lasien"... "-ien": plural genitive.
    {RULE_ROW("G2"), .test = Is(3, "ien"), .tries = {L(2), L(3, "a")}, .then = {Genitive(), Plural()}},
    // G3: "-min": plural of a comparative.
    {RULE_ROW("G3"), .test = Is(3, "min"), .tries = {L(2, "pi")}, .then = {Plural()}},
    // G4: "-man": the comparative.
    {RULE_ROW("G4"), .test = Last(3, " man män "_w), .tries = {L(2, "pi")}},
    // G5: "-piaan": a genitive.
    {RULE_ROW("G5"), .test = Last(5, " piaan piään "_w), .tries = {L(2, "s")}, .then = {Genitive()}},
    // G6: "suuttuduin"... "-duin": "i" + the past.
    {RULE_ROW("G6"), .test = Last(4, " duin dyin "), .tries = {L(4, "tua")}, .then = {Pending("i"), SetTense(1)}},
    // G7: "-duit": "you" + the past.
    {RULE_ROW("G7"), .test = Last(4, " duit dyit "), .tries = {L(4, "tua")}, .then = {Pending("you"), SetTense(1)}},
    // G8: "-ksia": the word in -s.
    {RULE_ROW("G8"), .test = Last(4, " ksia ksiä "_w), .tries = {L(4, "s")}},
    // G9: "puista" -- "from" the trees.
    {RULE_ROW("G9"), .test = Last(5, " uista yistä "_w), .tries = {L(4)}, .then = {Plural(), Pending("from")}},
    // G10: "isän kotimasta"... "-masta" after a genitive: "from".
    {RULE_ROW("G10"), .test = Last(5, " masta mästä "_w), .codes = "01",
     .sure = []() -> Tri { return CurrentWord != "omasta"; }, .inner = []() -> Tri { return gen(TI - 1) > 0; },
     .tries = {L(3)}, .then = {Pending("from")}},
    // G11: "poika tuli" -- "came".
    {RULE_ROW("G11"), .test = Word("tuli"), .codes = "01", .tries = {L(1, "la")}, .then = {SetTense(1)}},
    // G12: "from ... kaupungista" -- "from" the town.
    {RULE_ROW("G12"), .test = Word("kaupungista"), .sure = []() -> Tri { return PreviousPendingWord == "from"; },
     .tries = {L(5, "ki")}, .then = {Pending("from")}},
    // G13: "poika sivusi" -- "sidestepped".
    {RULE_ROW("G13"), .test = Word("sivusi"), .codes = "01", .inner = []() -> Tri { return gen(TI - 1) == 0; },
     .tries = {L(2, "ttaa")}, .then = {SetTense(1)}},
    // G14: "pienehkö" -- "little small"; "vihreähkö" -- "greenish".
    {RULE_ROW("G14"), .test = Last(3, " hko hkö "_w), .tries = {L(3), L(4, "ka")}, .accept = ClassIs(5),
     .then = {Do(LittleOrIsh)}, .otherwise = kTakeBack},
    // G15: "in ... -aa" after a preposition or an adjective.
    {RULE_ROW("G15"), .test = Last(2, " aa ää "_w), .sure = []() -> Tri { return TI > 1; },
     .inner = []() -> Tri { return tag(TI - 1) == "pp" || PreviousWordClass == 5; }, .tries = {L(1)}},
    // G16: "isän taloa" -- after a genitive noun.
    {RULE_ROW("G16"), .test = Last(2, " aa ää "_w), .codes = "01", .inner = []() -> Tri { return gen(TI - 1) > 0; },
     .tries = {L(1)}},
    // G17: "-vista": the word.
    {RULE_ROW("G17"), .test = Last(5, " vista vistä "_w), .tries = {L(2)}},
    // G18: "lukemiseksi" at the end -- "for reading".
    {RULE_ROW("G18"), .test = Last(7, " miseksi "),
     .sure = []() -> Tri { return PreviousWordClass < 3 && SI + 2 >= SourceTokenCount; }, .tries = {L(5, "nen")},
     .then = {Do(ForVerbalNoun)}},
    // G19: "tullut" -- the perfect.
    {RULE_ROW("G19"), .test = Last(4, " llut llyt anut änyt nnut nnyt "_w), .tries = {L(2, "a")},
     .then = {SetTense(2)}},
    // G20: "-ksensa": the subject's possessive.
    {RULE_ROW("G20"), .test = Last(6, " ksensa ksensä "_w), .tries = {L(6, "s")}, .then = {PendingPossessive()}},
    // G21: "tulleensa" -- "to have come".
    {RULE_ROW("G21"), .test = Last(7, " lleensa lleensä "_w), .tries = {L(5, "a")},
     .then = {Past(2), SetClass(8), Prefix("to have ")}},
    // G22: "tulisikin" -- "would have also".
    {RULE_ROW("G22"), .test = Is(7, "sisikin"), .tries = {L(7, "a")},
     .then = {Pending("would have also"), SetTense(2)}},
    // G23: "-seksi": "to be".
    {RULE_ROW("G23"), .test = Is(5, "seksi"), .tries = {L(5, "nen")}, .then = {Pending("to be")}},
    // G24: "-lleen": "to".
    {RULE_ROW("G24"), .test = Is(5, "lleen"), .tries = {L(5)}, .then = {Pending("to")}},
    // G25: "tekemästä" before an elative -- "made by".
    {RULE_ROW("G25"), .test = Last(7, " kemasta kemästä "_w),
     .sure = []() -> Tri { return InList(Right(S(SI + 2), 3), " sta stä "_w); }, .reads = {SourceAt(2)}, .tries = {L(7, "hda")},
     .then = {Suffix(" by"), SetTense(2)}},
    // G26: "-ten": a genitive of a word in -n.
    {RULE_ROW("G26"), .test = Last(3, " ten "), .tries = {L(3, "n")}, .then = {Genitive()}},
    // G27: "-iaan": "to".
    {RULE_ROW("G27"), .test = Last(4, " iaan iään "_w), .tries = {L(2)}, .then = {Pending("to")}},
    // G28: "suomalaisittain" -- "is by Finnish standards".
    {RULE_ROW("G28"), .test = Last(7, " sittain sittäin "_w), .tries = {L(7, "nen")},
     .then = {Prefix("is by "), Suffix(" standards")}},
    // G29: "maittain" -- "country-wise".
    {RULE_ROW("G29"), .test = Last(5, " ttain ttäin "_w), .tries = {L(5), N(5, 5), N(6, 5)}, .then = {Suffix("-wise")}},
    // G30: "Tulkaa" -- "please come".
    {RULE_ROW("G30"), .test = Last(3, " kaa kää "_w), .sure = []() -> Tri { return !EndIn(5, " lkkaa lkkää "_w); },
     .body = PartitiveKaa},
    // G31: "talosta tullut" -- "from".
    {RULE_ROW("G31"), .test = Last(3, " sta stä "_w),
     .sure = []() -> Tri { return InList(Right(S(SI + 2), 3), " nut nyt lut lyt "); }, .reads = {SourceAt(2)}, .tries = {L(3)},
     .then = {Pending("from")}},
    // G32: "en pesta"... after a negation verb: the verb.
    {RULE_ROW("G32"), .test = Last(3, " sta stä "_w),
     .sure = []() -> Tri { return PreviousWordClass != 3 && SI > 2; },
     .inner = []() -> Tri { return LCaseIn(S(SI - 2), " en et ette emme "); }, .tries = {L(0, "a")}},
    // G33: "poika ostivat"... -- the past.
    {RULE_ROW("G33"), .test = Last(6, " stivat stivät "_w), .codes = "01",
     .sure = []() -> Tri { return PluralSubject == 0; }, .tries = {L(4, "aa")}, .then = {SetTense(1)}},
    // G34: "-nevat" after a noun.
    {RULE_ROW("G34"), .test = Last(5, " nevat nevät "_w), .codes = "01", .tries = {L(4, "taa")}},
    // G35: "oppiaksemme" -- "to learn" ("Tulimme auttaaksemme.": "We came
    //      to help."; the list's "in order for us to" says the subject
    //      again, as English does not).
    {RULE_ROW("G35"), .test = Last(6, " ksemme "), .tries = {L(6)}, .accept = ClassIs(3),
     .then = {Pending("to")}, .otherwise = kTakeBack},
    // G36: "kolme suurista"... after a numeral: plural.
    {RULE_ROW("G36"), .test = Last(5, " aista äistä "_w), .sure = []() -> Tri { return TI > 1; },
     .inner = []() -> Tri { return tag(TI - 1) == "Nu"; }, .tries = {L(3, "nen")}, .then = {Plural()}},
};

}  // namespace

const RuleTable kBlockG(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage06
