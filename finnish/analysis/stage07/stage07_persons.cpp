// Stage 7, blocks A and B: present participles in -van, genitives in -den
// and -n, plural imperatives, the clitic -kin (cut off W for the rules
// after it), past forms in -si, person and possessive endings; then -han,
// local cases, past persons, partitives after numbers and plurals. Block B
// ends by emptying the pending word and putting the whole word back.
#include "finnish/analysis/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage07"

namespace parlento::analysis::stage07 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// A1: "kulkevan" -- a word the dictionary holds without its "n" is a
// genitive; after "his" or a genitive, "-van" with "a" for "n" is "will".
Outcome PresentParticiple() {
  if (Look(1)) {
    gen(TI) = 1;
    return kEnd;
  }
  if (TI > 1) {
    if (InList(PreviousPendingWord, " his their its ") || gen(TI - 1) > 0) {
      Look(3, "a");
      if (FoundVerb()) {
        PendingWord = "will";
        return kEnd;
      }
      if (Found()) TakeBack();
    }
  }
  return kGoOn;
}

// A5: "tulkaa" -- "come", the plural imperative (also "tulkaapa").
Outcome PluralImperative() {
  int cut = 0;
  if (EndIn(3, " kaa kää "_w)) cut = 3;
  if (EndIn(5, " kaapa kääpä "_w)) cut = 5;
  if (cut > 0) {
    Look(cut, "la");
    if (More(cut, "a")) return kEnd;
  }
  return kGoOn;
}

// A6: "kauniskin" -- "also beautiful"; "tulinkin" -- "i came"; any other
// word in -kin goes on without it, "also" kept for the rules after.
Outcome CliticKin() {
  CliticWord = "";
  if (EndIs("kin")) {
    Look(3);
    if (Found() && (WordClass == 5).is_true()) {
      PendingWord = "also";
      return kEnd;
    }
    if (Found()) TakeBack();
    Look(1, "a");
    if (FoundVerb()) {
      PendingWord = "i";
      return kEnd;
    }
    if (Found()) TakeBack();
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
    CliticWord = "also";
  }
  return kGoOn;
}

// A8: "puhumme" -- "we speak"; "taloni" -- the possessive reading.
Outcome PersonEnding() {
  bool mark = EndIn(3, " nne mme nsa nsä "_w) || (EndIn(2, " ni si ") && !EndIs("ksi"));
  if (!mark) return kGoOn;
  if (EndIs("mme")) {
    Look(3, "a");
    More(3, "da");
    More(4);
    MoreVerb(1, 3);
    MoreVerb(2, 3);
    if (FoundVerb()) {
      PendingWord = "we";
      return kEnd;
    }
    if (Found()) TakeBack();
  }
  Make(PossessiveForm());
  if (Found()) {
    if (CliticWord != "") PendingWord = "also " + PendingWord;
    return kEnd;
  }
  return kGoOn;
}

// A9: "luen" -- "i read"; "luet" -- "you read". Not after a long vowel
// ("saan"); a verb right after a possessive is given back.
Outcome FirstSecondPerson() {
  bool mark = EndIn(1, " n t ");
  // Two letters before the last; a word of one or two letters fails the
  // read, and the failed test clears the mark.
  if (InList(Mid(CurrentWord, Len(CurrentWord) - 2, 2), " aa ää ii ee oo uu "_w)) mark = false;
  if (!mark) return kGoOn;
  const char* pronoun = EndIs("n") ? "i" : "you";
  Look(1);
  More(1, "da");
  MoreVerb(1, 1);
  MoreVerb(2, 1);
  if (Found() && WordClass == 3 && !CodesEndWith("98")) {
    PendingWord = pronoun;
    return kEnd;
  }
  if (Found()) TakeBack();
  return kGoOn;
}

void PendingClitic() { PendingWord = CliticWord; }

constexpr Row kRowsA[] = {
    // A1: "kulkevan" -- a genitive, or "will" after "his".
    {RULE_ROW("A1"), .test = Last(3, " van vän "_w), .sure = [] { return Len(CurrentWord) > 7; },
     .body = PresentParticiple},
    // A2: "vuoden" -- the genitive of "vuosi".
    {RULE_ROW("A2"), .test = Last(3, " den "), .tries = {L(3, "si")}, .accept = ClassNot(3), .then = {Genitive()},
     .otherwise = kTakeBack},
    // A3: "talon" -- the genitive of "talo"; a verb is given back.
    {RULE_ROW("A3"), .test = Last(1, " n "), .tries = {L(1)}, .accept = ClassNot(3), .then = {Genitive()},
     .otherwise = kTakeBack},
    // A4: "taiteellista" -- the adjective "taiteellinen".
    {RULE_ROW("A4"), .test = Last(6, " llista llistä "_w), .tries = {L(3, "nen")}, .accept = ClassIs(5),
     .otherwise = kTakeBack},
    // A5: "tulkaa" -- "come".
    {RULE_ROW("A5"), .body = PluralImperative},
    // A6: "kauniskin" -- "also beautiful".
    {RULE_ROW("A6"), .body = CliticKin},
    // A7: "sanoi" kind "-si": "luki(kin)si" -- the past, with "also" after -kin.
    {RULE_ROW("A7"), .test = Is(2, "si"), .tries = {L(0, "a")}, .accept = ClassIs(3),
     .then = {SetTense(1), Do(PendingClitic)}, .otherwise = kTakeBack},
    // A8: "puhumme" -- "we speak".
    {RULE_ROW("A8"), .body = PersonEnding},
    // A9: "luen" -- "i read".
    {RULE_ROW("A9"), .body = FirstSecondPerson},
};

// B4: "kadotin" kind "-din" -- "i"; "-dit" -- "you".
void IOrYou() { PendingWord = EndIs("n") ? "i" : "you"; }

// B13: "3 kirjaa"-like "-ta" after a number -- plural; else the -taa verb.
Outcome PartitiveAfterNumber() {
  if (Val(S(SI - 2)) != 0) Look(2);
  if (CodesEndWith("05") && WordHandled == 0 && PluralSubject > 0) Look(2);
  if (tag(TI - 1) == "Nu" && WordHandled == 0) Look(2);
  if (Found()) {
    PluralFlag = 1;
    return kEnd;
  }
  if (S(SI - 2) != "ei") Look(1, "taa");
  if (Found()) return kEnd;
  return kGoOn;
}

// B18: "kokeita"-like "-keita" -- plural.
Outcome PluralKeita() {
  if (Look(3, "a")) {
    PluralFlag = 1;
    return kEnd;
  }
  if (Noun(4, 0)) {
    PluralFlag = 1;
    return kEnd;
  }
  return kGoOn;
}

constexpr Row kRowsB[] = {
    // B1: "lepon" -- genitive.
    {RULE_ROW("B1"), .test = Last(3, " pon pön "_w), .tries = {L(2, "po")}, .then = {Genitive()}},
    // B2: "talohan" -- "house" without the clitic.
    {RULE_ROW("B2"), .test = Last(3, " han hän "_w), .tries = {L(3), N(4, 3)}},
    // B3: "yhteen" -- the noun stems.
    {RULE_ROW("B3"), .test = Last(5, " hteen "), .tries = {N(1, 0)}},
    // B4: "kadotin" -- "i lost".
    {RULE_ROW("B4"), .test = Last(3, " din dit "), .tries = {L(3, "taa")}, .then = {Do(IOrYou), SetTense(1)}},
    // B5: "tulkaa" cut by one letter.
    {RULE_ROW("B5"), .test = Last(3, " kaa kää "_w), .tries = {L(1)}},
    // B6: "pelataa" kind "-ataa".
    {RULE_ROW("B6"), .test = Last(4, " ataa ätää "_w), .tries = {L(3, "data")}},
    // B7: "kaatuu" kind "-tuu" -- plural.
    {RULE_ROW("B7"), .test = Last(3, " tuu tyy "), .tries = {L(1, "a")}, .then = {Plural()}},
    // B8: "ajoin"-like "-ain" -- "i", the past.
    {RULE_ROW("B8"), .test = Last(3, " ain "), .tries = {L(2, "ada")}, .then = {SetTense(1), Pending("i")}},
    // B9: "voimaan" -- "to" force.
    {RULE_ROW("B9"), .test = Word("voimaan"), .tries = {L(2)}, .then = {Pending("to")}},
    // B10: "teemmekin" (the clitic twice) -- "we also".
    {RULE_ROW("B10"), .test = Is(6, "mmekin"), .tries = {L(7, "ta"), V(1, 6), V(2, 6)},
     .then = {Pending("we also")}},
    // B11: "taloihin" -- the noun stems.
    {RULE_ROW("B11"), .test = Last(3, " hin "), .tries = {N(9, 0)}},
    // B12: "teettekin" -- "you also".
    {RULE_ROW("B12"), .test = Last(6, " ttekin "), .tries = {V(1, 6), V(2, 6)}, .then = {Pending("you also")}},
    // B13: "3 kirjaa" -- plural.
    {RULE_ROW("B13"), .test = Last(2, " ta tä "_w), .sure = [] { return TI > 1; }, .body = PartitiveAfterNumber},
    // B14: "sanotut" -- the participle.
    {RULE_ROW("B14"), .test = Last(3, " tut tyt  "), .tries = {V(6, 2, "iin"), V(6, 2, "tiin")},
     .then = {Pending(""), SetTense(3)}},
    // B15: "myöhäistä" kind "-oita" opening a sentence -- the verb stems.
    {RULE_ROW("B15"), .test = Last(4, " oita öitä "_w), .sure = [] { return TI < 2; }, .tries = {V(1, 0)}},
    // B16: "-aa" opening a sentence -- the verb stems.
    {RULE_ROW("B16"), .test = Last(2, " aa ää "_w), .sure = [] { return TI < 2; }, .tries = {V(1, 0)}},
    // B17: "kasvaa"-like "-uu": "kasvuu" -- a plural verb.
    {RULE_ROW("B17"), .test = Last(2, " uu yy "), .tries = {L(1, "a")}, .accept = ClassIs(3), .then = {Plural()},
     .otherwise = kTakeBack},
    // B18: "kokeita" -- plural.
    {RULE_ROW("B18"), .test = Last(5, " keita keitä "_w), .body = PluralKeita},
    // B18a: the end of the block: the whole word again, nothing pending.
    {RULE_ROW("B18a"), .accept = Anyway(), .then = {Pending(""), RestoreWord()}, .ends = false},
};

}  // namespace

const RuleTable kBlockA(PARLENTO_RULE_GROUP, kRowsA);
const RuleTable kBlockB(PARLENTO_RULE_GROUP, kRowsB);

}  // namespace parlento::analysis::stage07
