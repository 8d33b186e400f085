// Third stage, sixth block: a verb after the Finnish negative verb takes
// "has not" or "does not", possessive phrases and genitives join into one
// slot with "'s", nouns coordinated with "and" and "or" are handed on, and
// glosses chosen for the wrong reading are put right.
#include "rules_fi_en/stage03/stage03.h"

#include "finnish/verb_forms.h"
#include "rules_fi_en/list_parts.h"

#define PARLENTO_RULE_GROUP "fi-en.stage03.negation"

namespace parlento::stage03 {
namespace {

// 13 to 27: single glosses put right. Each returns kLeave when it
// finished the word.
PARLENTO_BLOCK_TWICE
bool FixGlossRulesBody() {
  const SlotBounds slots;
  Num& SI = SourceIndex;
  const std::string& gloss = Tr(0).get().str();
  if (gloss.empty()) return kGoOn;
  // 13: "kuuluu 5": "is including".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("is belonging"), "13", Tr(0) == "is belonging" && Val(Sr(2)) > 0)) {
    Tr(0) = "is including";
    return AppendAndLeave("88");
  }
  // 14: "tämän": a modifier in the genitive.
  if (GATED(slots.WordIs("this"), "14", Tr(0) == "this" && G(0) > 0)) {
    WordClass = 5;
    G(0) = 1;
  }
  // 15 and 16: "se" and "me" left as they are: "it", "we".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("se"), "15", Tr(0) == "se" && Sr(0) == "se")) {
    Tr(0) = "it";
    WordClass = 29;
  }
  if (GATED(slots.SourceMisses(0) || slots.WordIs("me"), "16", Tr(0) == "me" && Sr(0) == "me")) {
    Tr(0) = "we";
    WordClass = 29;
  }
  // 17: "saa" glossed "gets": "get".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("gets"), "17", Tr(0) == "gets" && Sr(0) == "saa")) {
    WordClass = 3;
    Tr(0) = "get";
  }
  // 18: "teillä" glossed "you": "on roads".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("you"), "18", Tr(0) == "you" && Sr(0) == "teill\xE4")) {
    Tr(0) = "on roads";
    WordClass = 9;
  }
  // 19: "do" for one: "does".
  //     (Guarded: not in the past, nor after a pending "i", "you" or "we":
  //     "Teen sen huomenna.": "I will do it tomorrow.")
  if (GATED(slots.Misses(0) || (NumIs(PluralFlag, 0) && slots.WordIs("do")), "19", Tr(0) == "do" && PluralFlag == 0)) {
    const Tri person = InList(PendingWord, " i you we ") || BeginsWith(PendingWord, "i ") ||
                       BeginsWith(PendingWord, "you ") || BeginsWith(PendingWord, "we ");
    // Nor where the Finnish ending names another person: "Me teemme sen.".
    const verb_forms::Reading* form = Sr(0).get().bad() ? nullptr : verb_forms::Find(LCase(Sr(0).get()).str());
    const bool other_person = form != nullptr && *form->subject != '\0';
    if (!Holds(Tense > 0 || person) && !other_person) Tr(0) = "does";
  }
  // 20: "tuli" glossed "came": "come" in the past.
  if (GATED(slots.WordIs("came"), "20", Tr(0) == "came")) {
    Tr(0) = "come";
    WordClass = 3;
    Tense = 1;
  }
  // 21: "minkä jälkeen": "after which" is complete.
  if (GATED(slots.WordIs("after which"), "21", Tr(0) == "after which")) return AppendAndLeave("88");
  // 22: "ulko- ja": "foreign".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("outside"), "22", Tr(0) == "outside" && Sr(1) == "- ")) Tr(0) = "foreign";
  // 23: "yli": "over", a modifier.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("over"), "23", Tr(0) == "over" && Sr(0) == "yli")) return AppendAndLeave("05");
  // 24: "have made" is a finished perfect.
  if (GATED(slots.WordIs("have made"), "24", Tr(0) == "have made")) return FinishTagged("03", "pp");
  // 25: "vuodesta 1990 lähtien": "as from the year 1990".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || slots.WordIs("from year"), "25", Tr(0) == "from year" && Val(Sr(2)) > 0 && Sr(4) == "l\xE4htien")) {
    Tr(0) = "as from the year " + Sr(2);
    SI = SI + 4;
    WordClass = 8;
  }
  // 26: "more" before a comma is a modifier.
  if (GATED(slots.SourceMisses(1) || slots.WordIs("more"), "26", Tr(0) == "more" && Sr(1) != " ")) return AppendAndLeave("05");
  // 27: "ottaa ... kunnian": "take the credit".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("take"), "27", Tr(0) == "take" && Sr(4) == "kunnian")) {
    Tr(0) = "take the credit";
    Sr(4) = "";
  }
  return kGoOn;
}
bool FixGlossRules() { return PARLENTO_RUN_BLOCK(FixGlossRulesBody); }

// The glosses rules 13 to 27 ask for.
const WordsGate kGlossWords{"is belonging", "this",     "se",        "me",   "gets",      "you",  "do",  "came",
                            "after which",  "outside",  "over",      "have made", "from year", "more", "take"};

// Rules 13 to 27, reached only where the word is one of their glosses or a
// slot one of them reads cannot be read.
PARLENTO_BLOCK_TWICE
bool FixGlossesBody() {
  GATE(Misses(0) || SourceMisses(0) || SourceMisses(4) || kGlossWords.MayHoldWord()) return FixGlossRules();
  return kGoOn;
}
bool FixGlosses() { return PARLENTO_RUN_BLOCK(FixGlossesBody); }

// 41 and 42: "is" and "are" before a perfect or a participle.
struct AuxiliaryRow {
  core::RuleSite site;
  const char* codes;  // the history ends with these
  int tense;
  int slot;           // the auxiliary's slot, from TI
  const char* is_becomes;
  const char* are_becomes;
};
AuxiliaryRow kAuxiliaryRows[] = {
    {RULE_ROW("41"), "9588", 2, -4, "has", "have"},
    {RULE_ROW("42"), "95", 3, -2, "has been", "have been"},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool NegatedVerbsPossessiveJoinsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: where the negative verb stands (searched for a verb with no word
  // pending only: nothing else reads it before the search at 30).
  if (Is(WordClass, 3) && PendingWord.str().empty()) NegationPosition = WholeNegationPosition();
  if (Above(NegationPosition, 0) && Is(WordClass, 3) && PendingWord.str().empty()) {
    const Num& NP = NegationPosition;
    // 2: "ei ole tehnyt": "has not done".
    if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("")), "2", NP > 0 && WordClass == 3 && PendingWord == "" && G(0) == 0 && Tense == 2)) {
      if (PluralSubject > 0) {
        T(NP) = "have not ";
      } else {
        T(NP) = "has not ";
      }
      MakePastForm();
      SetCode(NP, "88");
      return AppendAndLeave("03");
    }
    // 3: "ei tee": "does not  do", the negative verb's slot emptied.
    if (GATED(slots.Misses(0) || (ClassIs(3) && PendingIs("")), "3", NP > 0 && WordClass == 3 && PendingWord == "" && G(0) == 0 && Tense != 2)) {
      Text words;
      if (PluralSubject > 0) {
        words = "do not ";
      } else {
        words = "does not ";
      }
      Tr(0) = words + " " + Tr(0);
      T(NP) = "";
      SetCode(NP, "88");
      return AppendAndLeave("03");
    }
  }
  if (Is(WordClass, 3)) {
    // 4: "Matin talo" before a verb is a noun.
    if (GATED(ClassIs(3) && CodesEnd("88"), "4", CodesEndWith("88") && PreviousWordClass < 3 && WordClass == 3 && WordUninflected())) {
      if (RULE("4a", Contains(Tr(-2), "'s "))) SetCodeR(-2, "01");
    }
    // 5: "olla tehty" glossed "be" + "do": "be done".
    if (GATED(ClassIs(3), "5", TI > 2 && WordClass == 3 && WordUninflected())) {
      if (RULE("5a", EndsWith(Tr(-2), " be"))) {
        Tense = 2;
        MakePastForm();
        return AppendAndLeave("03");
      }
    }
    // 6: "accompanying" two words back: "could".
    if (GATED(ClassIs(3), "6", TI > 4 && WordClass == 3 && WordUninflected())) {
      if (RULE("6a", EndsWith(Tr(-4), "accompanying"))) Tr(-4) = "could";
    }
  }
  // 7: "Matti Virtanen": the name takes in the capitalised words after it.
  if (Below(WordClass, 3) && GATED(ClassBelow(3), "7", TI > 2 && WordClass < 3 && BeginsWithCapital(CasedSourceWord))) {
    if (RULE("7a", Val(Sr(0)) == 0 && BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  }
  // 8: "may", "march": month and weekday names take a capital.
  if (GATED(PartsMayHoldWord(calendar_words_gate, CalendarWords), "8", InList(Tr(0), CalendarWords))) CapitaliseSlotAt(TI, 1);
  // 9: "talo tai" + "auto": the coordination procedure.
  if (Below(WordClass, 3) && GATED(ClassBelow(3), "9", TI > 2 && WordClass < 3)) {
    if (RULE("9a", EndsWith(Tr(-2), " or"))) {
      AppendConjunctionToNoun();
      if (WordDoneFlag > 0) return kLeave;
    }
    if (RULE("9b", EndsWith(Tr(-2), " and"))) {
      AppendConjunctionToNoun();
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 10: a finished phrase after a noun and "and".
  if (GATED(ClassIs(9) && CodesEnd("0188"), "10", CodesEndWith("0188") && WordClass == 9)) {
    AppendConjunctionToNoun();
    if (WordDoneFlag > 0) return kLeave;
  }
  // 11: a modifier after an absorbed word.
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("88")), "11", CodesEndWith("88") && WordClass == 5 && PendingWord == "" && G(0) == 0)) return AppendAndLeave("05");
  // 12: "ettei" glossed "that not": "that" and "not" in two slots.
  if (GATED(slots.WordIs("that not"), "12", Tr(0) == "that not")) {
    Tr(0) = "that";
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "not";
    AppendCode("8878");
    WordDoneFlag = 1;
    return kLeave;
  }
  // 13 to 27.
  if (FixGlosses()) return kLeave;
  if (Is(WordClass, 3)) {
    // 28: "ja tehdä" after an absorbed word: the verb as it is.
    if (GATED(ClassIs(3) && CodesEnd("88"), "28", TI > 2 && WordClass == 3 && CodesEndWith("88") && WordUninflected())) {
      if (RULE("28a", InList(Sr(-2), " ja tai "))) return AppendAndLeave("03");
    }
    // 29: "minua auttamaan": "to help me".
    if (GATED(ClassIs(3) && PendingIs("to"), "29", TI > 2 && WordClass == 3 && PendingWord == "to" && !CodesEndWith("0388"))) {
      if (RULE("29a", LCaseIn(Sr(-2), " minua sinua meit\xE4 heit\xE4 h\xE4nt\xE4 sit\xE4 "))) {
        Tr(-2) = "to " + Tr(0) + " " + LCase(Tr(-2));
        TI = TI - 2;
        SetCodeR(0, "88");
        return kLeave;
      }
    }
  }
  // 30: the negative verb again.
  NegationPosition = WholeNegationPosition();
  // 31: a pending "would": "would go".
  if (GATED(PendingIs("would"), "31", NegationPosition == 0 && PendingWord == "would")) {
    Tr(0) = "would " + Tr(0);
    return AppendAndLeave("03");
  }
  if (Below(WordClass, 3) && CodesEndWith("01").is_true()) {
    // 32: a plural genitive after a singular genitive: the tag goes.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "32", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PluralFlag > 0)) {
      if (GATED(slots.Misses(-2) || NumIs(PluralSubject, 0), "32a", tagR(-2) == "g1" && PluralSubject == 0)) SetTagR(-2, "  ");
    }
    // 33: "Suomen Pankin": one capitalised genitive.
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")), "33", TI > 3 && CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithSmall(Sr(0)))) {
      if (RULE("33a", G(-2) > 0 && !Contains(Tr(-2), "'s") && BeginsWithCapital(Tr(-2)))) {
        JoinBack();
        DropCodes();
      }
    }
  }
  if (Below(WordClass, 3) && CodesEndWith("01").is_true()) {
    // 34: "pojan lelu": "boy's toy", "poikien lelut": "boys' toys".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "34", CodesEndWith("01") && WordClass < 3 && G(0) == 0 && BeginsWithSmall(CasedSourceWord) &&
                       PendingWord == "" && WordUninflected())) {
      Text apostrophe;
      if (PluralSubject > 0) {
        apostrophe = "' ";
      } else {
        apostrophe = "'s ";
      }
      if (RULE("34a", tagR(-2) == "g1")) {
        ApplySourceCapitalisation();
        // (A backslash word the split left between them stays: "ep\\ \" \"
        // 0in\\n2 /" lost "\\n2".)
        Tr(-2) = Tr(-2) + RTrim(apostrophe) + JoiningBlank(Tr(-1)) + Tr(0);
        TI = TI - 2;
        SetCodeR(0, "01");
        SetTagR(0, "  ");
        return kLeave;
      }
    }
    // 35: "Matin talossa": "Matti's house".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "35", CodesEndWith("01") && WordClass < 3 && G(0) == 0 && BeginsWithSmall(CasedSourceWord) &&
                       PendingWord == "")) {
      if (RULE("35a", tagR(-2) == "g1" && !Contains(Tr(-2), "'s") && BeginsWithCapital(Tr(-2)))) {
        ApplySourceCapitalisation();
        Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
        TI = TI - 2;
        SetTagR(0, "  ");
        return kLeave;
      }
    }
  }
  // 36: "haluaa mennä": "to go"; not after the negation verb and "voi",
  //     "cannot" ("Emme voi tulla." gave "We cannot to come.").
  if (Is(WordClass, 3) && !EndsWith(PreviousLookedUpForm, " voi").is_true() && GATED(ClassIs(3) && CodesEnd("03"), "36", CodesEndWith("03") && WordClass == 3 && WordUninflected())) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  if (CodesEndWith("01").is_true()) {
    // 37: "EU -maiden": the genitive joins the word before.
    if (GATED(slots.Misses(0) || CodesEnd("01"), "37", CodesEndWith("01") && G(0) > 0)) {
      if (RULE("37a", Sr(-1) == " -")) {
        MergeIntoPrevious();
        DropCodes();
      }
    }
    // 38: "Suomen kaupunkien": the first two nouns of the sentence joined.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "38", ClassHistory == "01" && WordClass < 3 && G(0) > 0 && PluralFlag > 0 && PendingWord == "")) {
      if (RULE("38a", gen(1) > 0 && PluralSubject == 0)) {
        Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
        TI = TI - 2;
        ClassHistory = "";
      }
    }
  }
  // 39: "talon" + "päällä" glossed "on top of": "on top of the house".
  if (GATED(ClassIs(81) && CodesEnd("010301"), "39", CodesEndWith("010301") && WordClass == 81)) {
    if (RULE("39a", tagR(-2) == "g1")) {
      Tr(-2) = Tr(0) + " the " + Tr(-2);
      TI = TI - 2;
      SetCodeR(-4, "88");
      return kLeave;
    }
  }
  // 40: "Matin uusi" with a pending word: "Matti's", a noun.
  if (GATED(ClassIs(5) && !PendingIs("") && CodesEnd("01"), "40", CodesEndWith("01") && WordClass == 5 && PendingWord != "")) {
    if (RULE("40a", tagR(-2) == "g1")) {
      Tr(-2) = Tr(-2) + "'s";
      WordClass = 1;
    }
  }
  // 41 and 42: "is" before a perfect: "has"; before a participle "has been".
  if (Is(WordClass, 3)) {
    for (AuxiliaryRow& r : kAuxiliaryRows) {
      if (!core::Fire(r.site, CodesEndWith(r.codes) && WordClass == 3 && Tense == r.tense)) continue;
      if (Tr(r.slot) == "is") Tr(r.slot) = r.is_becomes;
      if (Tr(r.slot) == "are") Tr(r.slot) = r.are_becomes;
    }
  }
  // 43: "them" before a noun: "their".
  if (Below(WordClass, 3) && GATED(slots.SourceMisses(0) || ClassBelow(3), "43", TI > 2 && WordClass < 3 && TokenUninflected())) {
    if (RULE("43a", Tr(-2) == "them")) Tr(-2) = "their";
  }
  // 44: "to be" before a genitive goes.
  if (RULE("44", TI > 2 && G(0) > 0)) {
    if (RULE("44a", Tr(-2) == "to be")) Tr(-2) = "";
  }
  // 45: "tapaa" glossed "way" after a comma: "meet".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("way"), "45", TI > 2 && Tr(0) == "way" && Sr(0) == "tapaa")) {
    if (RULE("45a", Tr(-1) != " ")) {
      Tr(0) = "meet";
      WordClass = 3;
      PluralFlag = 1;
    }
  }
  // 46: "helsinkiläinen talo": "Helsinki house", the first word a modifier.
  if (Below(WordClass, 3) && GATED(ClassBelow(3), "46", TI > 2 && WordClass < 3)) {
    Num prefix;
    const Tri begins = InList(Left(Sr(-2), 3), " ihm hen asu ");
    if (!begins.failed()) prefix = begins.is_true() ? 1 : 0;
    if (RULE("46b", prefix == 0 && EndsWith(Tr(-2), " resident"))) Tr(-2) = Replace(Tr(-2), " resident", "");
    if (RULE("46c", prefix == 0 && EndsWith(Tr(-2), " residents"))) Tr(-2) = Replace(Tr(-2), " residents", "");
    if (RULE("46d", prefix == 0 && EndsWith(Tr(-2), " people"))) Tr(-2) = Replace(Tr(-2), " people", "");
    if (RULE("46e", EndsWith(Sr(-2), "lainen"))) SetCodeR(-2, "05");
  }
  // 47: "is expected" is a finished passive.
  if (GATED(slots.WordIs("is expected"), "47", Tr(0) == "is expected")) return FinishTagged("03", "pp");
  // 48: "vuodesta 1990": "from year 1990".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("from year"), "48", Tr(0) == "from year" && Val(Sr(2)) > 0)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 49: "he" for a woman: "she".
  if (GATED(slots.Misses(0) || (TextIs(SubjectPossessive, "her") && slots.WordBegins("he ")), "49", BeginsWith(Tr(0), "he ") && SubjectPossessive == "her")) Tr(0) = SheForHe(Tr(0));
  if (Holds(G(0) > 0)) {
    // 50: "satojen": "hundreds of", a modifier.
    if (GATED(slots.WordIs("hundreds of"), "50", G(0) > 0 && Tr(0) == "hundreds of")) {
      WordClass = 5;
      G(0) = 1;
    }
    // 51: a modifier in the genitive.
    if (GATED(slots.Misses(0) || ClassIs(5), "51", TI > 2 && WordClass == 5 && G(0) > 0)) return FinishTagged("05", "g1");
    // 52: "almost" and "way" before a genitive.
    if (RULE("52", TI > 2 && G(0) > 0)) {
      if (RULE("52a", Tr(-2) == "almost")) SetTagR(-2, "g1");
      if (RULE("52b", Tr(-2) == "way")) Tr(-2) = "meets";
    }
  }
  return kGoOn;
}
bool NegatedVerbsPossessiveJoins() { return PARLENTO_RUN_BLOCK(NegatedVerbsPossessiveJoinsBody); }

}  // namespace parlento::stage03
