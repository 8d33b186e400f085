// Stage 7, blocks G and H: past participles in -leen/-neen/-seen ("to have"
// and the English past participle), -vat verbs, elatives in -mista, -lista
// and -ista, comparatives; then the clitics -han and -kaan cut off W,
// -staan, when-clauses in -iessaan, the verb after "ei", genitive, illative
// and elative endings, short verb forms, participles in -tun and -tu, and the
// third infinitive in -maan. Block H ends by putting the whole word back.
#include "finnish/analysis/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage07"

namespace parlento::analysis::stage07 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// G5: "tullut" kind "tulleen" -- "to have come"; after an adverb in -sti,
// or at the sentence's start, the participle alone.
Outcome PastParticiple() {
  Look(4, "a");
  MoreVerb(5, 1, "t");
  MoreVerb(4, 3, "yt");
  MoreVerb(6, 5, "iin");
  if (!Found()) return kGoOn;
  Tense = 2;
  if (CodesEndWith("01") && PreviousPendingWord != "") return kEnd;
  PastForm();
  Tense = 0;
  WordClass = 9;
  if (TI > 2) {
    if (Right(S(SI - 2), 3) != "sti") {
      T(TI) = "to have " + T(TI);
      WordClass = 8;
    }
  }
  return kEnd;
}

// G7: "he tulevat" -- a plural verb; "-va" for a singular subject.
Outcome ThirdPersonPlural() {
  if (SI > 2) {
    if (S(SI - 2) == "kaikki") PluralVerbFlag = 1;
    if (EndingIn(S(SI - 2), 4, " neet leet ")) PluralVerbFlag = 1;
  }
  if (PluralSubject == 0 && PluralVerbFlag == 0 && SubjectPossessive != "their" && TI > 1) {
    if (!LCaseIs(T(TI - 1), "they")) {
      if (Look(1)) {
        PluralFlag = 1;
        return kEnd;
      }
    }
  }
  if (TI > 2) {
    if (S(SI - 2) == "useimmat") {
      if (Look(3, "a")) return kEnd;
    }
  }
  return kGoOn;
}

// G9: "kouluista" kind "-lista": at the sentence's start "from"; else the
// -nen word or the verb's -ing form.
Outcome ListaElative() {
  if (TI < 2 && PreviousWordClass < 3) {
    Look(4, "a");
    if (Found() && (WordClass != 3).is_true()) {
      PendingWord = "from";
      PluralFlag = 1;
      return kEnd;
    }
    if (Found()) TakeBack();
    Look(3);
    if (Found() && (WordClass != 3).is_true()) {
      PendingWord = "from";
      return kEnd;
    }
    if (Found()) TakeBack();
  }
  if (Look(3, "nen")) return kEnd;
  if (Verb(1, 5)) {
    IngForm();
    WordClass = 2;
    return kEnd;
  }
  return kGoOn;
}

// G10: "kirjoista"-like "-ista" -- "from"; plural unless the base ends in -i.
Outcome IstaElative() {
  if (Look(2)) return kEnd;
  Look(3);
  More(5, "i");
  More(4, "a");
  if (Found() && WordClass > 2) TakeBack();
  if (Found() && Right(LookedUpForm, 1) != "i") PluralFlag = 1;
  if (Found()) {
    PendingWord = "from";
    return kEnd;
  }
  return kGoOn;
}

// G15: "kirjoihin"-like "-ksiin" -- the noun stems, or "to".
Outcome KsiinIllative() {
  if (!Noun(8, 0)) {
    if (Look(6)) PendingWord = "to";
  }
  if (Found()) return kEnd;
  return kGoOn;
}

// G16: "alkoi lukemaan"-like "-taan" after a verb -- "to", or the possessive.
Outcome AanAfterVerb() {
  Look(2);
  if (Found() && (WordClass != 3).is_true()) {
    PendingWord = "to";
    return kEnd;
  }
  if (Found()) TakeBack();
  if (Look(4)) {
    PendingWord = SubjectPossessive;
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRowsG[] = {
    // G1: "tulleen" not after a verb -- "to have" + the verb.
    {RULE_ROW("G1"), .test = Last(4, " leen "), .sure = [] { return PreviousWordClass != 3; }, .tries = {L(3, "a")},
     .then = {Prefix("to have "), SetClass(8)}},
    // G2: "-dit" -- plural.
    {RULE_ROW("G2"), .test = Last(3, " dit "), .tries = {L(3, "ti")}, .then = {Plural()}},
    // G3: "-eeseen" -- the noun stems.
    {RULE_ROW("G3"), .test = Is(6, "eeseen"), .tries = {N(8, 0)}},
    // G4: "taloseen"-like "-seen" -- genitive.
    {RULE_ROW("G4"), .test = Last(4, " seen "), .sure = [] { return !EndsWith(CurrentWord, "kseen"); },
     .tries = {L(1)}, .then = {Genitive()}},
    // G5: "tulleen" -- "to have come".
    {RULE_ROW("G5"), .test = Last(4, " leen neen seen "), .sure = [] { return !EndsWith(CurrentWord, "kseen"); },
     .body = PastParticiple},
    // G6: "-eempaa" -- "more".
    {RULE_ROW("G6"), .test = Last(6, " eempaa eempää "_w), .tries = {V(4, 6, "ut"), V(4, 6, "yt")},
     .then = {Pending("more")}},
    // G7: "he tulevat" -- a plural verb.
    {RULE_ROW("G7"), .test = Last(3, " vat vät "_w), .sure = [] { return !CodesEndWith("01"); },
     .body = ThirdPersonPlural},
    // G8: "lukemista" -- "from".
    {RULE_ROW("G8"), .test = Last(5, " mista mistä "_w), .tries = {L(3)}, .then = {Pending("from")}},
    // G9: "-lista" -- "from".
    {RULE_ROW("G9"), .test = Last(5, " lista listä mista mistä "_w), .body = ListaElative},
    // G10: "kirjoista" -- "from".
    {RULE_ROW("G10"), .test = Last(4, " ista istä "_w), .body = IstaElative},
    // G11: "juoksevassa" -- "in".
    {RULE_ROW("G11"), .test = Last(5, " vassa vässä "_w), .tries = {L(3)}, .then = {Pending("in")}},
    // G12: "taloansa" -- the subject's possessive.
    {RULE_ROW("G12"), .test = Last(5, " aansa äänsä "_w), .tries = {L(4)}, .then = {PendingPossessive()}},
    // G13: "-mat" -- plural.
    {RULE_ROW("G13"), .test = Last(3, " mat mät "_w), .tries = {L(1), L(3, "n")}, .then = {Plural()}},
    // G14: "kauniimman" -- the comparison analyser.
    {RULE_ROW("G14"), .test = Last(4, " mman mmän mmat mmät mmin "_w), .tries = {Compare()}},
    // G15: "-ksiin" -- "to".
    {RULE_ROW("G15"), .test = Last(5, " ksiin "), .body = KsiinIllative},
    // G16: "-taan" after a verb -- "to".
    {RULE_ROW("G16"), .test = Last(4, " taan tään dään daan laan lään "_w),
     .sure = [] { return !EndIn(6, " tetaan tetään "_w) && CurrentWord != "otetaan" && CodesEndWith("03"); },
     .body = AanAfterVerb},
};

// H3: "kodistaan" -- "to", "from".
Outcome StaanElative() {
  if (Look(4)) {
    PendingWord = "to";
    return kEnd;
  }
  if (Look(5)) {
    if (T(TI) == "just") T(TI) = "root";
    PendingWord = "from";
    return kEnd;
  }
  if (Look(5, "nen")) {
    PendingWord = "from";
    return kEnd;
  }
  return kGoOn;
}

// H4: "tullessaan" kind "tehdessään" -- "when he was doing".
Outcome WhenClause() {
  if (!Look(7, "ea")) return kGoOn;
  IngForm();
  Text subject;
  if (SubjectPossessive == "their") subject = "they were";
  if (SubjectPossessive == "his") subject = "he was";
  if (SubjectPossessive == "her") subject = "she was";
  if (SubjectPossessive == "its") subject = "it was";
  T(TI) = "when " + subject + " " + T(TI);
  WordClass = 81;
  return kEnd;
}

// H11: "lapsenaan" -- "as his", or "to".
Outcome NaanEssive() {
  if (TI > 1) {
    if (gen(TI - 1) == 0) Look(4);
  }
  if (!Found()) {
    if (Look(2)) {
      PendingWord = "to";
      return kEnd;
    }
  }
  if (!Found()) Noun(5, 4);
  if (Found()) {
    PendingWord = "as " + SubjectPossessive;
    return kEnd;
  }
  return kGoOn;
}

// H15: "-peli" -- the past.
Outcome PeliPast() {
  if (Verb(2, 0)) return kEnd;
  if (Look(4, "ella")) {
    Tense = 1;
    return kEnd;
  }
  return kGoOn;
}

// H17: "taloseen" -- "to"; the perfect stems: genitive.
Outcome SeenIllative() {
  if (Look(4, "nen")) {
    PendingWord = "to";
    return kEnd;
  }
  if (Verb(5, 1, "t")) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// H18: "luokseen" kind "-lleen" -- the allative with a possessive suffix.
Outcome AllativePossessive() {
  if (CaseForm(2)) return kEnd;
  CurrentWord = StageWord;
  return kGoOn;
}

// H19: "parempia" -- the -mpi adjective, or "more".
Outcome ComparativePlural() {
  Look(1);
  if (More(5, "empi")) return kEnd;
  if (Look(6, "nen")) {
    PendingWord = "more";
    return kEnd;
  }
  return kGoOn;
}

// H20: "tehdyn" -- the past participle of the verb, genitive.
Outcome ParticipleGenitive() {
  Look(3, "tu");
  More(1);
  More(2, "a");
  MoreParticipleStem(1);
  KeepOnlyVerb();
  if (!Found()) {
    Look(4, "taa");
    More(4, "aa");
  }
  if (FoundVerb()) {
    Tense = 2;
    PastForm();
    Tense = 0;
    WordClass = 5;
    gen(TI) = 1;
    return kEnd;
  }
  if (Found()) TakeBack();
  return kGoOn;
}

// H23: "menemään" -- "to go".
Outcome ThirdInfinitive() {
  if (UnknownWordPrefixSplit > 0) {
    if (Look(2)) {
      PendingWord = "to";
      return kEnd;
    }
  }
  if (Look(1)) {
    gen(TI) = 1;
    return kEnd;
  }
  if (PreviousWordClass == 3 || TI < 2) {
    Look(4, "a");
    if (More(2)) {
      PendingWord = "to";
      return kEnd;
    }
  }
  if (CodesEndWith("05") && EndingIn(S(SI - 2), 2, " tu ty du dy ")) {
    if (Look(2)) {
      PendingWord = "to";
      return kEnd;
    }
  }
  Look(4, "a");
  More(4, "ta");
  More(5, "ta");
  More(7, "data");
  if (FoundVerb()) {
    PendingWord = "to";
    return kEnd;
  }
  if (Found()) TakeBack();
  Look(2);
  if (Found() && (WordClass == 5).is_true()) {
    PendingWord = "to";
    return kEnd;
  }
  if (Found()) TakeBack();
  Look(4, "a");
  if (More(4, "da")) {
    PendingWord = "to";
    return kEnd;
  }
  if (Noun(8, 0)) return kEnd;
  More(4);
  More(4, "ata");
  MoreVerb(1, 4);
  More(8, "della");
  if (EndIn(9, " kaisemaan kaisemään "_w)) More(9, "gaista");
  if (Found()) {
    PendingWord = "to";
    return kEnd;
  }
  return kGoOn;
}

// The word without "-maan", "-mään" is a stem of one long syllable:
// "käy", "jää", "saa", "myy", "juo", "syö".
Tri StemOfOneSyllable() {
  if (CurrentWord.bad()) return Tri(false);
  const std::string& w = CurrentWord.str();
  // ("voimaan" is the noun's illative: "tuli voimaan", came into force.)
  if (w.size() != 7 || w == "voimaan") return Tri(false);
  const auto vowel = [](char c) { return std::string_view("aeiouy\xE4\xF6").find(c) != std::string_view::npos; };
  return Tri(!vowel(w[0]) && vowel(w[1]) && vowel(w[2]));
}

constexpr Row kRowsH[] = {
    // H1: "talohan" -- the clitic cut off for the rules after.
    {RULE_ROW("H1"), .test = Last(3, " han hän "_w), .accept = Anyway(), .then = {CutWord(3)}, .ends = false},
    // H2: "talokaan" -- the clitic cut off for the rules after.
    {RULE_ROW("H2"), .test = Last(4, " kaan kään "_w), .accept = Anyway(), .then = {CutWord(4)}, .ends = false},
    // H3: "kodistaan" -- "to" or "from".
    {RULE_ROW("H3"), .test = Last(5, " staan stään "_w), .body = StaanElative},
    // H4: "tehdessään" -- "when he was doing".
    {RULE_ROW("H4"), .sure = [] { return Tri(EndingIn(StageWord, 7, " iessaan iessään "_w)); }, .body = WhenClause},
    // H5: "ei tule" -- the verb after "ei".
    {RULE_ROW("H5"), .sure = [] { return SI > 2; }, .inner = [] { return S(SI - 2) == "ei"; }, .tries = {L(0, "a")}},
    // H6: "-avia" -- plural.
    {RULE_ROW("H6"), .test = Last(4, " avia äviä "_w), .tries = {L(2, "a")}, .then = {Plural()}},
    // H7: "-paiden" -- plural genitive.
    {RULE_ROW("H7"), .test = Last(6, " paiden päiden "_w), .tries = {L(6, "mas")}, .then = {Plural(), Genitive()}},
    // H8: "suomalaisen"-like "-aisen" -- genitive.
    {RULE_ROW("H8"), .test = Last(5, " aisen äisen "_w), .tries = {L(3, "nen")}, .then = {Genitive()}},
    // H9: "veneeseen"-like "-leen": "kielleen" -- "to".
    {RULE_ROW("H9"), .test = Last(4, " leen "), .tries = {L(3, "i")}, .then = {Pending("to")}},
    // H10: "suomalaisesta" -- "from".
    {RULE_ROW("H10"), .test = Last(7, " aisesta äisestä "_w), .tries = {L(5, "nen")}, .then = {Pending("from")}},
    // H11: "lapsenaan" -- "as his".
    {RULE_ROW("H11"), .test = Last(4, " naan nään "_w), .body = NaanEssive},
    // H12: "-tomien" -- genitive.
    {RULE_ROW("H12"), .test = Last(6, " tomien tömien "_w), .tries = {L(6, "on"), L(6, "ön"_w)}, .then = {Genitive()}},
    // H13: "teiden" -- genitive plural of "tie".
    {RULE_ROW("H13"), .test = Last(6, " teiden "), .tries = {L(6, "de")}, .then = {Genitive(), Plural()}},
    // H14: a short word -- the verb stems.
    {RULE_ROW("H14"), .sure = [] { return Len(CurrentWord) < 4; }, .tries = {V(1, 0), V(2, 0)}},
    // H15: "-peli" -- the past.
    {RULE_ROW("H15"), .test = Last(4, " peli teli "), .body = PeliPast},
    // H16: "-eja" -- plural.
    {RULE_ROW("H16"), .test = Last(3, " eja ejä "_w), .tries = {L(3, "i")}, .then = {Plural()}},
    // H17: "-seen" -- "to".
    {RULE_ROW("H17"), .test = Last(4, " seen "), .body = SeenIllative},
    // H18: "-lleen" -- the case analyser.
    {RULE_ROW("H18"), .test = Last(5, " lleen "), .body = AllativePossessive},
    // H19: "parempia" -- "more".
    {RULE_ROW("H19"), .test = Last(3, " pia piä "_w), .body = ComparativePlural},
    // H20: "tehdyn" -- the past participle, genitive.
    {RULE_ROW("H20"), .test = Last(3, " dun dyn tun tyn lun "), .body = ParticipleGenitive},
    // H21: "tehty" -- the participle stem.
    {RULE_ROW("H21"), .test = Last(2, " tu ty du dy "), .tries = {L(1, "a"), Stem(0)}},
    // H22: "-aa" -- not a verb.
    {RULE_ROW("H22"), .test = Last(2, " aa ää "_w), .tries = {L(1, "ta")}, .accept = ClassNot(3),
     .otherwise = kTakeBack},
    // H23z: "käymään", "jäämään" -- "to visit", "to stay": a verb of one
    //       syllable before "-maan" is one in "-da" (the tries of H23 found
    //       "käytä", use, and "jäämä", remnant, first).
    {RULE_ROW("H23z"), .test = Last(4, " maan mään "_w), .sure = &StemOfOneSyllable, .tries = {L(4, "da"), L(4, "dä"_w)},
     .accept = ClassIs(3), .then = {Pending("to")}, .otherwise = kTakeBack},
    // H23: "menemään" -- "to go".
    {RULE_ROW("H23"), .test = Last(4, " maan mään "_w), .body = ThirdInfinitive},
    // H24: the whole word again.
    {RULE_ROW("H24"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
};

}  // namespace

const RuleTable kBlockG(PARLENTO_RULE_GROUP, kRowsG);
const RuleTable kBlockH(PARLENTO_RULE_GROUP, kRowsH);

}  // namespace parlento::analysis::stage07
