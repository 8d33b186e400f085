// Stage 5, block G: the clitics -kin and -kaan cut from passives (for the
// rest of the stage), the present passive, genitives, illatives and
// participles of nouns with stem changes, the purpose form -kseen ("in
// order to", "for", "to"), the inessive -issa ("in"), verbs in -li, -lee
// and -tsee, the adessive plural -aisilla, and plurals.
#include "finnish/analysis/stage05/stage05.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage05"

namespace parlento::analysis::stage05 {
namespace {

Num& TI = TargetIndex;

// G3: "tehdäkään" -- read as "tehdään" from here on.
void DoubleLastVowel() { CurrentWord = CurrentWord + Right(CurrentWord, 1) + "n"; }

// G4: "juodaan" -- "be" drunk; "taloontaan"... "to"; after a noun, the
// subject's possessive.
Outcome PassiveTaan() {
  Try({L(2)});
  if (Found()) {
    if (WordClass == 3) {
      Tense = 2;
      PendingWord = "be";
      return kEnd;
    }
    if (WordClass < 3) {
      PendingWord = "to";
      return kEnd;
    }
    TakeBack();
  }
  if (CodesEndWith("29")) {
    Try({L(4, "a")});
    if (Found() && WordClass == 3) {
      PendingWord = "is";
      Tense = 2;
      return kEnd;
    }
  }
  if (CodesEndWith("01")) {
    Try({L(4)});
    if (Found() && WordClass < 3) {
      PendingWord = SubjectPossessive;
      return kEnd;
    }
  }
  if (Found()) TakeBack();
  return kGoOn;
}

// G17: "oppiakseen" -- "in order to learn"; "tehtäväkseen" -- "for".
Outcome PurposeKseen() {
  Try({L(5, "s")});
  if (Found()) {
    if (WordClass < 3) {
      PendingWord = "to";
      return kEnd;
    }
    TakeBack();
  }
  if (Try({N(8, 0)})) return kEnd;
  Try({L(5), L(5, "a"), V(1, 5)});
  if (!Found() && InList(Right(CurrentWord, 7), " vakseen väkseen "_w)) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 5);
    Try({Compare()});
    CurrentWord = StageWord;
  }
  if (Found()) {
    if (WordClass == 3) {
      T(TI) = "in order to " + T(TI);
      WordClass = 8;
    } else {
      PendingWord = "for";
    }
    return kEnd;
  }
  Try({L(6, "s"), N(5, 5)});
  if (!Found()) {
    if (Try({N(6, 5)})) PluralFlag = 1;
  }
  if (Found()) {
    PendingWord = "for";
    return kEnd;
  }
  return kGoOn;
}

// G29: "talossa" after... "kaupungissa" -- "in"; "-issa" of a plural.
Outcome InessiveIssa() {
  Try({L(3)});
  if (Found()) {
    if (WordClass < 3) {
      PendingWord = "in";
      return kEnd;
    }
    TakeBack();
  }
  Try({L(4)});
  if (Found()) {
    if (WordClass < 3) {
      PendingWord = "in";
      PluralFlag = 1;
      return kEnd;
    }
    TakeBack();
  }
  return kGoOn;
}

// G35: "suomalaisilla" -- the case form, else "with".
Outcome AdessivePlural() {
  if (Try({Case()})) return kEnd;
  if (Try({L(5, "nen")})) {
    PendingWord = "with";
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // G1: "tehdäänkin" -- read as "tehdään" for the rest of the stage.
    {RULE_ROW("G1"), .test = Last(9, " tetaankin tetäänkin detaankin detäänkin netaankin netäänkin "_w),
     .accept = Anyway(), .then = {CutWord(3), Do(KeepWordAsSaved)}, .ends = false},
    // G2: "tehdäänkään" -- read as "tehdään" for the rest of the stage.
    {RULE_ROW("G2"), .test = Last(10, " tetaankaan tetäänkään detaankaan detäänkään netaankaan netäänkään "_w),
     .accept = Anyway(), .then = {CutWord(4), Do(KeepWordAsSaved)}, .ends = false},
    // G3: "tehdäkään" -- read as "tehdään" for the rest of the stage.
    {RULE_ROW("G3"), .test = Last(8, " tetakaan tetäkään detakaan detäkään netakaan netäkään "_w),
     .accept = Anyway(), .then = {CutWord(4), Do(DoubleLastVowel), Do(KeepWordAsSaved)}, .ends = false},
    // G4: "juodaan" -- "be" drunk.
    {RULE_ROW("G4"), .test = Last(4, " taan tään "_w), .body = PassiveTaan},
    // G5: "kahden" -- a genitive of "kaksi".
    {RULE_ROW("G5"), .test = Last(4, " hden "), .tries = {L(4, "ksi")}, .then = {Genitive()}},
    // G6: "suun" -- "to" the mouth.
    {RULE_ROW("G6"), .test = Last(4, " suun syyn "), .tries = {L(2)}, .then = {Pending("to")}},
    // G7: "-teita": plural.
    {RULE_ROW("G7"), .test = Last(5, " teita teitä "_w), .tries = {L(3)}, .then = {Plural()}},
    // G8: "tekemiinsä"... "-miinsa": the subject's possessive, plural.
    {RULE_ROW("G8"), .test = Last(6, " miinsa miinsä "_w), .tries = {L(5, "a")},
     .then = {Plural(), PendingPossessive()}},
    // G9: "rakennetuiden" -- a genitive participle.
    {RULE_ROW("G9"), .test = Last(8, " tetuiden tetyiden "), .tries = {L(7, "taa")},
     .then = {Genitive(), SetTense(3)}},
    // G10: "kulun"... "-lun": a genitive of a word in -ku.
    {RULE_ROW("G10"), .test = Last(3, " lun lyn "), .tries = {L(2, "ku"), L(2, "ky")}, .then = {Genitive()}},
    // G11: "rakennettua" -- the participle.
    {RULE_ROW("G11"), .test = Last(6, " tettua tettyä "_w), .tries = {L(5, "taa")}, .then = {SetTense(3)}},
    // G12: "-tut": the participle; a noun found first is given back.
    {RULE_ROW("G12"), .test = Last(3, " tut tyt "), .tries = {L(2, "a"), L(3, "a"), TakeBackUnless(Eq(3)), L(2, "taa")},
     .then = {SetTense(3)}},
    // G13: "-teen": "to" ("tiedeteen"...).
    {RULE_ROW("G13"), .test = Last(4, " teen "), .tries = {L(4, "de")}, .then = {Pending("to")}},
    // G14: "ihmisen"... "-nnen": a genitive of a word in -s.
    {RULE_ROW("G14"), .test = Last(4, " nnen "), .tries = {L(4, "s")}, .then = {Genitive()}},
    // G15: "-viseen": "to".
    {RULE_ROW("G15"), .test = Last(6, " viseen "), .tries = {L(4, "nen")}, .then = {Pending("to")}},
    // G16: "-hdin": plural genitive.
    {RULE_ROW("G16"), .test = Last(4, " hdin "), .tries = {L(3, "ta")}, .then = {Plural(), Genitive()}},
    // G17: "oppiakseen" -- "in order to learn".
    {RULE_ROW("G17"), .test = Last(5, " kseen "), .body = PurposeKseen},
    // G18: "-a": the word without it.
    {RULE_ROW("G18"), .test = Last(1, " a ä "_w), .tries = {L(1)}},
    // G19: "-in": a genitive.
    {RULE_ROW("G19"), .test = Last(2, " in "), .tries = {L(2)}, .then = {Genitive()}},
    // G20: "-keita": plural.
    {RULE_ROW("G20"), .test = Last(5, " keita keitä "_w), .tries = {L(3, "a"), L(4, "ki")}, .then = {Plural()}},
    // G21: "-den": a genitive of a word in -s.
    {RULE_ROW("G21"), .test = Last(3, " den "), .tries = {L(3, "s")}, .then = {Genitive()}},
    // G22: "ajan" -- a genitive of "aika".
    {RULE_ROW("G22"), .test = Last(4, " ajan äjän "_w), .tries = {L(3, "ika")}, .then = {Genitive()}},
    // G23: "-isen": a genitive of a word in -nen.
    {RULE_ROW("G23"), .test = Last(4, " isen "), .tries = {L(3, "nen")}, .then = {Genitive()}},
    // G24: "-kon": a genitive of a word in -ko.
    {RULE_ROW("G24"), .test = Last(3, " kon kön "_w), .tries = {L(2, "ko")}, .then = {Genitive()}},
    // G25: "-levat": a verb in -la.
    {RULE_ROW("G25"), .test = Last(5, " levat levät "_w), .tries = {L(4, "la")}},
    // G26: "-nan": a genitive.
    {RULE_ROW("G26"), .test = Last(3, " nan nän nin "_w), .tries = {L(3, "ta"), L(3, "ti")}, .then = {Genitive()}},
    // G27: "-miseksi": "for".
    {RULE_ROW("G27"), .test = Last(7, " miseksi "), .tries = {L(5, "nen")}, .then = {Pending("for")}},
    // G28: "-aisena": "as".
    {RULE_ROW("G28"), .test = Last(6, " aisena äisenä "_w), .tries = {L(4, "nen")}, .then = {Pending("as")}},
    // G29: "-issa": "in".
    {RULE_ROW("G29"), .test = Last(4, " issa issä "_w), .body = InessiveIssa},
    // G30: "-li": the past.
    {RULE_ROW("G30"), .test = Last(2, " li "), .tries = {L(1, "la")}, .then = {SetTense(1)}},
    // G31: "-telee": plural.
    {RULE_ROW("G31"), .test = Last(5, " telee "), .tries = {L(5, "ella")}, .then = {Plural()}},
    // G32: "-tsee": plural.
    {RULE_ROW("G32"), .test = Last(4, " tsee "), .tries = {L(3, "a")}, .then = {Plural()}},
    // G33: "-teli": the past.
    {RULE_ROW("G33"), .test = Last(4, " teli "), .tries = {L(4, "ella")}, .then = {SetTense(1)}},
    // G34: "-tele": the verb in -tella.
    {RULE_ROW("G34"), .test = Last(4, " tele "), .tries = {L(4, "ella")}},
    // G35: "suomalaisilla" -- "with".
    {RULE_ROW("G35"), .test = Last(7, " aisilla äisillä "_w), .body = AdessivePlural},
    // G36: "-ia": plural.
    {RULE_ROW("G36"), .test = Last(2, " ia iä "_w), .tries = {L(2, "a")}, .then = {Plural()}},
    // G37: "suomalaiset" -- plural.
    {RULE_ROW("G37"), .test = Last(5, " aiset äiset "_w), .tries = {L(3, "nen")}, .then = {Plural()}},
    // G38: "-tonta": the word.
    {RULE_ROW("G38"), .test = Last(5, " tonta töntä "_w), .tries = {L(2)}},
    // G39: "-tamme": "we".
    {RULE_ROW("G39"), .test = Last(5, " tamme tämme "_w), .tries = {L(4, "taa")}, .then = {Pending("we")}},
    // G40: "-oo": plural.
    {RULE_ROW("G40"), .test = Last(2, " oo ee ii uu yy "), .tries = {L(1, "a"), L(2, "la")}, .then = {Plural()}},
};

}  // namespace

const RuleTable kBlockG(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage05
