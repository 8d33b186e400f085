// Stage 8, blocks E and F: the third infinitive (-massa "in doing",
// -masta "from doing", -malla "by doing", an agent "by") and comparatives
// in the same cases, case endings behind -kaan; then connegatives in -ta,
// essives with a possessive ("as his", "during his"), -nein forms, essives,
// third-person possessives, pasts in -i, superlatives ("most"), plural
// participles ("were" becomes "had"), past participles and passive
// participles.
#include "finnish/analysis/stage08/stage08.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage08"

namespace parlento::analysis::stage08 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

void CutOff(int n) { CurrentWord = Left(CurrentWord, Len(CurrentWord) - n); }
// The letter before the last of W.
Text LetterBeforeLast() { return Mid(CurrentWord, Len(CurrentWord) - 1, 1); }

// E1: "on juoksemassa" -- the -ing flag; "juoksemassa talossa" -- " by".
Outcome InessiveInContext() {
  if (CodesEndWith("95")) {
    Look(5, "a");
    if (FoundVerb()) {
      IngFormFlag = 1;
      return kEnd;
    }
    if (Found()) TakeBack();
  }
  if (EndingIn(S(SI + 2), 3, " ssa ssä "_w)) {
    Look(5, "a");
    if (FoundVerb()) {
      Tense = 2;
      T(TI) = T(TI) + " by";
      return kEnd;
    }
  }
  if (Found()) TakeBack();
  if (Left(T(TI - 1), 3) == "in ") {
    if (Look(3)) {
      PendingWord = "in";
      return kEnd;
    }
  }
  if (InList(T(TI - 1), " was were ")) {
    Look(5, "d\xE4");
    if (!Found()) Verb(1, 5);
    if (Found()) {
      IngFormFlag = 1;
      return kEnd;
    }
  }
  return kGoOn;
}

// E2: "juoksemassa" -- the -ing flag.
Outcome Inessive() {
  Look(5, "a");
  if (!Found()) Verb(1, 5);
  if (FoundVerb()) {
    IngFormFlag = 1;
    return kEnd;
  }
  if (Found()) TakeBack();
  return kGoOn;
}

// E3: "isän tekemästä" -- "from", or the participle " by".
Outcome Elative() {
  if (TI > 1) {
    if (gen(TI - 1) > 0) {
      if (Look(4, "inen")) {
        PendingWord = "from";
        return kEnd;
      }
      Verb(1, 5);
      if (!Found()) Look(7, "hd\xE4");
      if (Found()) {
        Tense = 2;
        PastForm();
        WordClass = 87;
        T(TI) = T(TI) + " by";
        return kEnd;
      }
    }
  }
  if (EndingIn(S(SI + 2), 3, " sta stä "_w) || CodesEndWith("03")) {
    if (Look(4, "inen")) {
      PendingWord = "from";
      return kEnd;
    }
  }
  if (!Look(3)) Look(5, "pi");
  return kGoOn;
}

// E4: "-massa" -- "in"; "-masta" -- "from", a verb " by".
Outcome InessiveElative() {
  More(3);
  More(5, "pi");
  MoreVerb(1, 5);
  More(5, "a");
  if (Found() && LetterBeforeLast() == "s") PendingWord = "in";
  if (Found() && LetterBeforeLast() == "t") PendingWord = "from";
  if (LetterBeforeLast() == "t" && WordClass == 3 && Found()) {
    Tense = 2;
    PastForm();
    Tense = 0;
    WordClass = 87;
    T(TI) = T(TI) + " by";
  }
  if (Found()) return kEnd;
  return kGoOn;
}

// E5: "-malta" -- "from".
Outcome Ablative() {
  if (Look(5, "pi")) {
    PendingWord = "from";
    return kEnd;
  }
  if (Verb(1, 5)) {
    Tense = 3;
    PendingWord = "from";
    return kEnd;
  }
  return kGoOn;
}

// E6.5: the preposition of the case.
Outcome CasePreposition() {
  if (LetterBeforeLast() == "l") PendingWord = "on";
  if (LetterBeforeLast() == "s") PendingWord = "in";
  if (LetterBeforeLast() == "t") PendingWord = "from";
  return kEnd;
}

// E6: "juoksemalla" -- "by running"; an agent after a genitive " by". The
// agent test reads the letters before the last of the next word: a next
// word of two letters ends the stage.
Outcome ThirdInfinitive() {
  if (Look(3)) return CasePreposition();
  if (TI > 1 && SI + 2 < SourceTokenCount) {
    if (Mid(S(SI + 2), Len(S(SI + 2)) - 2, 2) == Mid(CurrentWord, Len(CurrentWord) - 2, 2) && gen(TI - 1) > 0) {
      if (Look(5, "a")) {
        T(TI) = T(TI) + " by";
        Tense = 2;
        return kEnd;
      }
    }
  }
  if (TI > 1 && PreviousWordClass == 3) {
    if (Look(5, "pi")) return CasePreposition();
  }
  Look(5, "a");
  if (CodesEndWith("03") && !Found()) {
    if (Look(4, "inen")) {
      Text two;
      two = Mid(StageWord, Len(StageWord) - 2, 2);
      if (two == "st") PendingWord = "from";
      if (two == "ss") PendingWord = "in";
      if (two == "ll") PendingWord = "on";
      if (two == "lt") PendingWord = "from";
      return kEnd;
    }
  }
  CutOff(5);
  if (EndIn(5, " matto mättö "_w) && !Found()) Look(2, (Right(CurrentWord, 1) + "n").str().c_str());
  More(1, "a");
  MoreVerb(1, 0);
  More(0, "da");
  More(0, "ta");
  More(1, "ta");
  More(1, "ntaa");
  More(0, "ttaa");
  More(1);
  if (EndIs("kaise")) More(5, "gaista");
  if (!Found()) {
    CurrentWord = StageWord;
    return kGoOn;
  }
  Text agent;
  agent = "";
  if (Mid(StageWord, Len(StageWord) - 1, 1) == "l") agent = "by";
  if (Mid(StageWord, Len(StageWord) - 1, 1) == "t") agent = "from";
  if (WordClass == 3) {
    IngForm();
    WordClass = 81;
    T(TI) = Trim(agent + " " + T(TI));
  } else {
    PendingWord = agent;
  }
  return kEnd;
}

// E7: "talossakaan" -- the case analyser without the clitic.
Outcome CaseAfterKaan() {
  CutOff(4);
  if (CaseEndingOfWord() || EndIn(2, " na nä "_w)) {
    if (CaseForm()) return kEnd;
  }
  return kGoOn;
}

constexpr Row kRowsE[] = {
    // E1: "on juoksemassa" -- in context.
    {RULE_ROW("E1"), .test = Last(5, " massa mässä "_w), .sure = [] { return TI > 1; }, .body = InessiveInContext},
    // E2: "juoksemassa" -- the -ing flag.
    {RULE_ROW("E2"), .test = Last(5, " massa mässä "_w), .body = Inessive},
    // E3: "tekemästä" -- "from".
    {RULE_ROW("E3"), .test = Last(5, " masta mästä "_w), .body = Elative},
    // E4: "-massa", "-masta" -- "in", "from".
    {RULE_ROW("E4"), .test = Last(5, " massa mässä masta mästä "_w), .body = InessiveElative},
    // E5: "-malta" -- "from".
    {RULE_ROW("E5"), .test = Last(5, " malta mältä "_w), .body = Ablative},
    // E6: "juoksemalla" -- "by running".
    {RULE_ROW("E6"), .test = Last(5, " masta mästä malla mällä massa mässä malta mältä "_w), .body = ThirdInfinitive},
    // E7: "talossakaan" -- the case analyser.
    {RULE_ROW("E7"), .test = Last(4, " kaan kään "_w), .body = CaseAfterKaan},
    // E7a: the whole word again.
    {RULE_ROW("E7a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
};

const RuleTable kBlockE(PARLENTO_RULE_GROUP, kRowsE);

// F3: "lapsenaan" -- "as his"; "during his".
Outcome EssivePossessive() {
  Look(4);
  if (EndIn(6, " oinaan öinään "_w) && !Found()) {
    if (Look(6, "a")) PluralFlag = 1;
  }
  if (Found()) {
    PendingWord = "as " + SubjectPossessive;
    return kEnd;
  }
  if (CaseForm(2)) {
    PendingWord = "during " + SubjectPossessive;
    return kEnd;
  }
  CurrentWord = StageWord;
  return kGoOn;
}

// F4: "tulleinein"-like "-nein": the participle, genitive.
Outcome NeinForms() {
  Look(4, "a");
  if (FoundVerb()) {
    Tense = 3;
    gen(TI) = 1;
    return kEnd;
  }
  if (Found()) TakeBack();
  if (Look(4, "ti")) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// F5: "opettajana" -- the case analyser.
Outcome Essive() {
  if (CaseForm()) return kEnd;
  CurrentWord = StageWord;
  return kGoOn;
}

// F6: "talonsa" -- the possessive; the illative stems "to".
Outcome ThirdPersonPossessive() {
  Look(3);
  MoreNoun(5, 3);
  MoreNoun(6, 3);
  if (Found()) {
    PendingWord = SubjectPossessive;
    return kEnd;
  }
  MoreNoun(8, 2);
  MoreNoun(9, 2);
  MoreVerb(4, 5, "ut");
  MoreVerb(4, 5, "yt");
  if (Found()) {
    PendingWord = "to";
    return kEnd;
  }
  return kGoOn;
}

// F9: "olivat tulleet" -- "had come".
Outcome PluralParticiple() {
  Verb(4, 3, "ut");
  if (!Found()) Verb(4, 3, "yt");
  if (!Found()) return kGoOn;
  if (TI > 2) {
    if (T(TI - 2) == "were") T(TI - 2) = "had";
    if (LCaseIs(T(TI - 2), "are not")) T(TI - 2) = "have not";
  }
  return kEnd;
}

constexpr Row kRowsF[] = {
    // F1: "-ta" -- the -taa verb.
    {RULE_ROW("F1"), .test = Last(2, " ta tä "_w), .tries = {L(1, "taa"), L(1, "tää"_w)}},
    // F2: "-anjoita" -- plural.
    {RULE_ROW("F2"), .test = Last(7, " anjoita änjöitä "_w), .tries = {L(7, "pan")}, .then = {Plural()}},
    // F3: "lapsenaan" -- "as his".
    {RULE_ROW("F3"), .test = Last(4, " naan nään "_w), .body = EssivePossessive},
    // F4: "-nein" -- genitive.
    {RULE_ROW("F4"), .test = Last(4, " nein "), .body = NeinForms},
    // F5: "opettajana" -- the case analyser.
    {RULE_ROW("F5"), .test = Last(2, " na nä "_w), .body = Essive},
    // F6: "talonsa" -- the possessive.
    {RULE_ROW("F6"), .test = Last(3, " nsa nsä  "_w), .body = ThirdPersonPossessive},
    // F7: "-i" -- the past.
    {RULE_ROW("F7"), .test = Last(1, " i "), .tries = {L(1, "aa"), V(2, 0)}, .then = {SetTense(1)}},
    // F8: "-kain" -- "most".
    {RULE_ROW("F8"), .test = Last(4, " kain käin "_w), .tries = {L(4, "as")}, .then = {Pending("most")}},
    // F9: "olivat tulleet" -- "had come".
    {RULE_ROW("F9"), .test = Last(3, " eet een "), .body = PluralParticiple},
    // F10: "-tomin" -- "most".
    {RULE_ROW("F10"), .test = Last(5, " tomin tömin "_w), .tries = {L(5, "on")}, .then = {Pending("most")}},
    // F11: "-tomaan" -- "to".
    {RULE_ROW("F11"), .test = Last(6, " tomaan tömään "_w), .tries = {L(6, "on")}, .then = {Pending("to")}},
    // F11a: the whole word again.
    {RULE_ROW("F11a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // F12: "-semmilta" -- "from".
    {RULE_ROW("F12"), .test = Last(8, " semmilta semmiltä "_w), .tries = {L(8, "nen")}, .then = {Pending("from")}},
    // F13: "nähnyt" -- the participle stem and its perfect.
    {RULE_ROW("F13"), .test = Last(2, " ut yt "), .tries = {Stem(1)}},
    // F14: "-tuu" -- the participle.
    {RULE_ROW("F14"), .test = Last(3, " tuu tyy "), .tries = {V(6, 2, "iin"), V(6, 2, "tiin"), V(6, 3, "ettiin")},
     .then = {Pending(""), SetTense(3)}},
    // F15: "syöty" -- the participle.
    {RULE_ROW("F15"), .test = Last(2, " tu ty "), .tries = {L(1, "a"), V(6, 1, "iin"), V(6, 1, "tiin")},
     .then = {Pending(""), SetTense(3)}},
};

const RuleTable kBlockF(PARLENTO_RULE_GROUP, kRowsF);

}  // namespace

Outcome RunBlockE() { return RunRows(kBlockE); }
Outcome RunBlockF() { return RunRows(kBlockF); }

}  // namespace parlento::analysis::stage08
