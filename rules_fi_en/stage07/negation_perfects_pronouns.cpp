// Seventh stage, the negation table: a negation earlier in the sentence
// drawn into the verb ("ei voinut": "could not"), present forms of "be"
// before a participle made perfect ("on tehty": "has been done"), the
// classes of auxiliaries, pronouns and possessives by their gloss, the
// subject possessive kept in step, fixed phrases finished, present
// participles marked and put behind their noun ("talossa asuva mies":
// "man which is living in the house"), and joins after "melkein", "ja" and
// a pending preposition.
#include "rules_fi_en/stage07/stage07.h"

#include <array>
#include <iterator>
#include <string>

#define PARLENTO_RULE_GROUP "fi-en.stage07.negation"

namespace parlento::stage07 {
namespace {

// 13 and 14: phrases finished as absorbed words.
struct FinishedPhraseRow {
  core::RuleSite site;
  const char* gloss;
  const char* tag;  // null: untagged
  const char* code;
};
FinishedPhraseRow kNearPhrases[] = {
    {RULE_ROW("13"), "close to", nullptr, "88"},
    {RULE_ROW("14"), "near", nullptr, "88"},
};
// 32, 33, 34 and 36: fixed phrases finished, participles tagged.
FinishedPhraseRow kFinishedPhrases[] = {
    {RULE_ROW("32"), "made by", "pp", "03"},
    {RULE_ROW("33"), "at all", nullptr, "88"},
    {RULE_ROW("34"), "is searched for", "pp", "03"},
    {RULE_ROW("36"), "has been made", "pp", "03"},
};

template <std::size_t N>
bool FinishPhrase(FinishedPhraseRow (&rows)[N]) {
  for (FinishedPhraseRow& r : rows) {
    if (!core::FireGated(r.site, WordIs(r.gloss), [&]() -> Tri { return Tr(0) == r.gloss; })) continue;
    if (r.tag) SetTagR(0, r.tag);
    return FinishWith(r.code);
  }
  return kGoOn;
}

// 35, 37 and 43: a gloss put right and made plural ("puut" glossed
// "trees": "tree", plural). None of them is a gloss another rule between
// them tests, so they run together.
struct PluralGlossRow {
  core::RuleSite site;
  const char* gloss;
  const char* becomes;
  int word_class;
};
PluralGlossRow kPluralGlosses[] = {
    {RULE_ROW("35"), "threatens", "threaten", 3},
    {RULE_ROW("37"), "trees", "tree", 1},
    {RULE_ROW("43"), "gets", "get", 3},
};

// 39: "kiinnittää huomiota": "take note of".
LaterWordRow kTakeNote = {RULE_ROW("39"), "attach", 4, "huomiota", "take note of"};

// 20 to 22: the class a gloss gives ("he": a subject pronoun).
struct GlossClassRow {
  core::RuleSite site;
  const char* words;
  int word_class;
};
GlossClassRow kGlossClasses[] = {
    {RULE_ROW("20"), " is are am was were ", 95},
    {RULE_ROW("21"), " i you we they he she it ", 29},
    {RULE_ROW("22"), " my your our their his her its ", 98},
};

// The perfect of a form of "be": "is" gives "has been" ("" for others).
Text BeenPerfectOf(const Text& be) {
  Text a;
  if (be == "is") a = "has been";
  if (be == "are") a = "have been";
  if (be == "am") a = "have been";
  if (be == "was") a = "had been";
  return a;
}

// Rules 1 to 11: the subject possessive's number, negation drawn into the
// verb, the perfect of "be".
PARLENTO_BLOCK_TWICE
bool NegationBePerfectsBody() {
  const SlotBounds slots;
  // 1: "its" before a plural noun: "their".
  if (GATED(ClassBelow(3) && NumAbove(PluralFlag, 0) && TextIs(SubjectPossessive, "its"), "1", SubjectPossessive == "its" && WordClass < 3 && PluralFlag > 0)) SubjectPossessive = "their";
  Num p;
  p = NegationSlot();
  if (Above(p, 0)) {
    // 2: "ei voinut": "could not".
    if (GATED(slots.WordIs("could"), "2", p > 0 && Tr(0) == "could")) {
      Tr(0) = "could not";
      AbsorbNegation(p);
      WordClass = 8;
    }
    // 3: "ei ole": "is not", "are not".
    if (GATED(slots.WordIs("be"), "3", p > 0 && Tr(0) == "be")) {
      if (PluralSubject > 0) {
        Tr(0) = "are not";
      } else {
        Tr(0) = "is not";
      }
      AbsorbNegation(p);
      return FinishWith("95");
    }
    // 4: "ei ole tehnyt": "has not done".
    if (GATED(NumIs(Tense, 2) && PendingIs("") && CodesEnd("01"), "4", p > 0 && CodesEndWith("01") && Tense == 2 && PendingWord == "")) {
      Text a;
      if (PluralSubject > 0) {
        a = "have not ";
      } else {
        a = "has not ";
      }
      MakePastForm();
      Tr(0) = a + Tr(0);
      AbsorbNegation(p);
      SetTagR(0, "pp");
      return FinishWith("03");
    }
  }
  // 5: "on tehty": "has been done".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && (slots.Misses(0) || (NumIs(Tense, 3) && PendingIs("") && CodesEnd("95"))), "5", CodesEndWith("95") && WordClass == 3 && Tense == 3 && G(0) == 0 &&
                                        PendingWord == "" && !BeginsWith(Tr(0), "be "))) {
    MakePastForm();
    if (Tr(-2) == "is not") Tr(-2) = "has not been";
    if (Tr(-2) == "are not") Tr(-2) = "have not been";
    if (Tr(-2) == "is") Tr(-2) = "has been";
    if (Tr(-2) == "are") Tr(-2) = "have been";
    return FinishWith("03");
  }
  // 6: "on ollut iloinen" glossed "be happy": "has been happy".
  if (Is(WordClass, 3) &&
      RULE("6", NoNegation() && CodesEndWith("95") && BeginsWith(Tr(0), "be ") && WordClass == 3 && Tense == 2)) {
    if (Tr(-2) == "is") Tr(-2) = "has";
    if (Tr(-2) == "are") Tr(-2) = "have";
    if (Tr(-2) == "am") Tr(-2) = "have";
    if (Tr(-2) == "was") Tr(-2) = "had";
    Tr(0) = "been " + Mid(Tr(0), 4);
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2) + "8888";
    return kLeave;
  }
  // 7: a source token of two words, the second capitalised: so is the gloss.
  p = InText(Sr(0), " ");
  if (Holds(p > 0 && Contains(Tr(0), " ")) && RULE("7", BeginsWithCapital(Mid(Sr(0), p + 1, 1)))) {
    UpperCharAt(1);
    UpperCharAt(p + 1);
  }
  // 8: "oli tehty": "had been done", the auxiliary's slot emptied.
  p = FirstCodePosition("95");
  if (Is(WordClass, 3) &&
      RULE("8", NoNegation() && p > 0 && !BeginsWith(Tr(0), "be ") && WordClass == 3 && Tense == 3)) {
    Text a;
    a = BeenPerfectOf(T(p));
    if (a != "") {
      T(p) = "";
      SetCode(p, "88");
      MakePastForm();
      Tr(0) = a + " " + Tr(0);
      SetTagR(0, "pp");
      return FinishWith("03");
    }
  }
  // 9: a complete phrase begins with a small letter.
  p = slots.WordBlank();
  if (Is(WordClass, 9) && GATED(ClassIs(9), "9", p > 0 && WordClass == 9)) LowerCharAt(1);
  // 10: a word that is no verb before a comma: the auxiliary is absorbed.
  p = FirstCodePosition("95");
  if (GATED(slots.SourceMisses(1) || !ClassIs(3), "10", p > 0 && WordClass != 3 && Sr(1) != " ")) SetCode(p, "88");
  // 11: "kaksi talon": the numeral and the genitive in one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("05")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) && RULE("11", tagR(-2) == "Nu")) {
    PluralFlag = 1;
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    SetTagR(0, "g1");
    return kLeave;
  }
  return kGoOn;
}
bool NegationBePerfects() { return PARLENTO_RUN_BLOCK(NegationBePerfectsBody); }

// Rules 12 to 30: single words and phrases, the classes of function words,
// the subject possessive.
PARLENTO_BLOCK_TWICE
bool WordsClassesPossessivesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 12: "lasta" glossed "child": a plural noun.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("child"), "12", Tr(0) == "child" && Sr(0) == "lasta")) {
    WordClass = 1;
    PluralFlag = 1;
  }
  // 13 and 14: "close to", "near" finished.
  if (FinishPhrase(kNearPhrases)) return kLeave;
  // 15: "käydä kimppuun": "attack".
  if (GATED(slots.SourceMisses(4) || (slots.WordIs("go") && (slots.Misses(0) || TextIs(LookedUpForm, "k\xE4yd\xE4"))), "15", Tr(0) == "go" && LookedUpForm == "k\xE4yd\xE4" && Sr(4) == "kimppuun")) {
    Tr(0) = "attack";
    Sr(4) = "";
  }
  // 16: "is expected" with no negation: a participle.
  if (GATED(slots.WordIs("is expected"), "16", Tr(0) == "is expected" && NoNegation())) {
    SetTagR(0, "pp");
    return FinishWith("03");
  }
  // 17: "ettei" glossed "that not": "that", a blank and "not" in three slots.
  if (GATED(slots.WordIs("that not"), "17", Tr(0) == "that not")) {
    Tr(0) = "that";
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "not";
    AppendCode("8878");
    return kLeave;
  }
  // 18: "is" after a plural possessive subject: "his".
  if (GATED(slots.WordIs("is") && (slots.Misses(0) || TextIs(SubjectPossessive, "their")), "18", Tr(0) == "is" && SubjectPossessive == "their")) SubjectPossessive = "his";
  // 19: "ent.": "former".
  if (GATED(TextIs(TypedSourceWord, "ent"), "19", TypedSourceWord == "ent")) {
    Tr(0) = "former";
    WordClass = 5;
  }
  // 20 to 22: the class of "is", "he", "his" ...
  // The words of each row by their shapes in lower case: a word of none of
  // them (and of no blank, which could join two) is in no row's list.
  static const auto shapes = [] {
    std::array<core::WordShape, std::size(kGlossClasses)> s;
    for (std::size_t i = 0; i < s.size(); ++i) {
      s[i] = core::WordShape(core::LetterCase::kFolded);
      s[i].AddFramed(kGlossClasses[i].words);
    }
    return s;
  }();
  for (std::size_t i = 0; i < std::size(kGlossClasses); ++i) {
    GlossClassRow& r = kGlossClasses[i];
    const bool open = core::CurrentTargetOr(
        [&](const std::string& t) { return t.find(' ') != std::string::npos || shapes[i].MayBe(t); });
    if (core::FireGated(r.site, open, [&] { return LCaseIn(Tr(0), r.words); })) WordClass = r.word_class;
  }
  // 23 to 25: "he" of a woman is "she"; else a man's possessive is "his".
  if (GATED(slots.WordIs("he") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "23", Tr(0) == "he" && SubjectPossessive == "her")) Tr(0) = "she";
  if (GATED(slots.WordIs("his") && (slots.Misses(0) || TextIsNot(SubjectPossessive, "her")), "24", Tr(0) == "his" && SubjectPossessive != "her")) SubjectPossessive = "his";
  if (GATED(slots.WordIs("he"), "25", Tr(0) == "he")) SubjectPossessive = "his";
  // 26: a capitalised word after the first: "its" becomes "his".
  if (GATED(slots.SourceMisses(0) || TextIs(SubjectPossessive, "its"), "26", TI > 2 && BeginsWithCapital(Sr(0)) && SubjectPossessive == "its")) SubjectPossessive = "his";
  // 27: "... its ..." of a man: "... his ...".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "his"), "27", Contains(Tr(0), " its ") && SubjectPossessive == "his")) Tr(0) = Replace(Tr(0), " its ", " his ");
  // 28: "yhtä lämmin" glossed "as warm": "warm", "as" pending.
  if (GATED(slots.WordIs("as warm"), "28", Tr(0) == "as warm")) {
    Tr(0) = "warm";
    WordClass = 5;
    PendingWord = "as";
  }
  // 29: a one-word complete gloss is a ready word.
  if (Is(WordClass, 9) && GATED(slots.Misses(0) || ClassIs(9), "29", WordClass == 9 && !Contains(Tr(0), " "))) WordClass = 8;
  // 30: a postposition: a prepositional phrase.
  if (RULE("30", !Contains(TypedSourceWord, " ") && InSharedList(postpositions_list, Sr(0), PostpositionList))) WordClass = 81;
  return kGoOn;
}
bool WordsClassesPossessives() { return PARLENTO_RUN_BLOCK(WordsClassesPossessivesBody); }

// Rules 31 to 47: fixed phrases, glosses of particular words, the codes of
// the previous slot.
PARLENTO_BLOCK_TWICE
bool PhrasesGlossesCodesBody() {
  const SlotBounds slots;
  // 31: "is belonging": a ready phrase.
  if (GATED(slots.WordIs("is belonging"), "31", Tr(0) == "is belonging")) WordClass = 8;
  // 32 to 34 and 36: "made by", "at all" ... finished.
  if (FinishPhrase(kFinishedPhrases)) return kLeave;
  // 35, 37 and 43: "threatens", "trees", "gets" put right.
  for (PluralGlossRow& r : kPluralGlosses) {
    if (!core::FireGated(r.site, slots.WordIs(r.gloss), [&]() -> Tri { return Tr(0) == r.gloss; })) continue;
    Tr(0) = r.becomes;
    WordClass = r.word_class;
    PluralFlag = 1;
  }
  // 38: "mitä tekee" glossed "what does": "do" held back.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("what does"), "38", Tr(0) == "what does" && Sr(0) == "tekee")) {
    DeferredVerb = "do";
    return FinishWith("88");
  }
  RunLaterWordRow(kTakeNote);
  // 40: "amount" as a noun: "amount of".
  if (Below(WordClass, 3) && GATED(slots.WordEnds("amount") && (slots.Misses(0) || ClassBelow(3)), "40", Right(Tr(0), 6) == "amount" && WordClass < 3)) Tr(0) = Tr(0) + " of";
  // 41: a pending "was" after a plural noun: "were".
  if (GATED(NumAbove(PluralSubject, 0) && NumBelow(PreviousWordClass, 3) && PendingIs("was"), "41", PendingWord == "was" && PluralSubject > 0 && PreviousWordClass < 3)) PendingWord = "were";
  // 42: "don't": a negation.
  if (GATED(slots.WordIs("don't"), "42", Tr(0) == "don't")) WordClass = 78;
  // 44: "esim." glossed "for instance": a ready phrase, the abbreviation's
  // full stop dropped.
  if (GATED(slots.WordIs("for instance"), "44", Tr(0) == "for instance")) {
    WordClass = 8;
    if (Trim(Sr(1)) == ".") Sr(1) = " ";
  }
  // 45: "ulkomailta": "from abroad", complete.
  if (GATED(slots.WordIs("from abroad"), "45", Tr(0) == "from abroad")) WordClass = 9;
  // 46: "Matille" glossed "Matti:lle": "Matti", "to" pending.
  if (GATED(slots.WordEnds(":lle"), "46", EndsWith(Tr(0), ":lle"))) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 4);
    if (PendingWord == "") PendingWord = "to";
  }
  // 47: a name before the word is a noun.
  if (GATED(CodesEnd("02"), "47", CodesEndWith("02"))) SetCodeR(-2, "01");
  return kGoOn;
}
bool PhrasesGlossesCodes() { return PARLENTO_RUN_BLOCK(PhrasesGlossesCodesBody); }

// Rules 48 to 60: the perfect of "be" with a participle, present
// participles, "to be" after a hyphenated word, joins with the previous slot.
PARLENTO_BLOCK_TWICE
bool ParticiplesJoinsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 48: "on ollut" + "be ...": "have been ..."; "-tta" forms an adjective.
  if (Is(WordClass, 3) && RULE("48", NoNegation() && BeginsWith(Tr(0), "be ") && WordClass == 3 && Tense == 2 &&
                                         G(0) == 0 && PendingWord == "")) {
    if (InList(Right(TypedSourceWord, 3), " tta tt\xE4 ")) {
      Tr(0) = Mid(Tr(0), 4);
      WordClass = 5;
      Tense = 0;
    }
    if (WordClass == 3) {
      Tr(0) = "have been " + Mid(Tr(0), 4);
      SetTagR(0, "pp");
      return FinishWith("03");
    }
  }
  if (Is(WordClass, 5)) {
    // 49 and 50: "talossa asuva", "talossa asuvia": present participles.
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassIs(5) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")), "49", G(0) == 0 && Len(Sr(0)) > 8 && CodesEndWith("01") && WordClass == 5 && PreviousPendingWord != "" &&
                       InList(Right(Sr(0), 2), " va v\xE4 "))) {
      SetTagR(0, "va");
    }
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassIs(5) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")), "50", G(0) == 0 && Len(Sr(0)) > 8 && CodesEndWith("01") && WordClass == 5 && PreviousPendingWord != "" &&
                       InList(Right(Sr(0), 3), " via vi\xE4 "))) {
      SetTagR(0, "va");
    }
  }
  if (Below(WordClass, 3)) {
    // 51: "talossa asuva mies": "man which is living in the house".
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("51", (TagsFrom(-4, "prva") && Tr(-1) == " ") || TagsFrom(-4, "g1va"))) {
      ApplySourceCapitalisation();
      Text a;
      if (EndsWith(Tr(-2), "ing") && PluralFlag == 0) {
        a = "which is";
      } else {
        a = "";
      }
      Tr(-4) = Tr(0) + " " + a + " " + Tr(-2) + JoiningBlank(Tr(-3)) + Tr(-4);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      CommaAfterWord(CommaOver::kBlanks);
      return kLeave;
    }
  }
  // 52: "koti- " + "to be a house": "to be a home house".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to be ")))
  if (Holds(CodesEndWith("01") && BeginsWith(Tr(0), "to be ")) && GATED(enfi::SourceSlotIs(-1, "- "), "52", Sr(-1) == "- ")) {
    Tr(0) = Mid(Tr(0), 7);
    Text a;
    a = " ";
    if (BeginsWith(Tr(0), "a ")) {
      a = "a";
      Tr(0) = Mid(Tr(0), 3);
    }
    if (BeginsWith(Tr(0), "an ")) {
      a = "an";
      Tr(0) = Mid(Tr(0), 4);
    }
    if (BeginsWith(Tr(0), "the ")) {
      a = "the";
      Tr(0) = Mid(Tr(0), 5);
    }
    Tr(-2) = "to be " + a + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 53: "isossa talossa": the adjective and the noun with the same
    // preposition in one slot, coded as a noun.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("05"), "53", CodesEndWith("05") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
      ApplySourceCapitalisation();
      MergeIntoPrevious();
      SetCodeR(0, "01");
      return kLeave;
    }
    // 54: a noun, an adjective and a noun with a preposition: the first absorbed.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("0105"), "54", CodesEndWith("0105") && WordClass < 3 && PendingWord != "")) SetCodeR(-4, "88");
    // 55: "Matin kanssa talolla" glossed "with ... at": "at ...".
    if (GATED(ClassBelow(3) && TextIs(PreviousPendingWord, "with") && PendingIs("at") && CodesEnd("01"), "55", CodesEndWith("01") && PreviousPendingWord == "with" && WordClass < 3 && PendingWord == "at")) {
      ApplySourceCapitalisation();
      Tr(-2) = Replace(Tr(-2), "with ", "at ");
      MergeIntoPrevious();
      return kLeave;
    }
    // 56: a number word with a pending preposition: a numeral.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && !PendingIs("")), "56", WordClass < 3 && PendingWord != "" && InSharedList(number_words_list, Tr(0), NumberWords))) WordClass = 5;
    // 57: "koti- ": a noun before a hyphen, finished.
    if (GATED(slots.SourceMisses(1) || ClassBelow(3), "57", WordClass < 3 && Sr(1) == "- ")) return FinishWith("01");
    // 58: "koti- ja ulkomailla": the noun joins the "and" before.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "58", SourceIndex > 4 && CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
      if (Sr(-3) == "- " && Sr(-2) == "ja") {
        MergeIntoPrevious();
        DropCodes();
      }
      if (Sr(-3) == "- " && Sr(-2) == "tai") {
        MergeIntoPrevious();
        DropCodes();
      }
    }
  }
  if (Is(WordClass, 5)) {
    // 59: "lähes kaikissa": the adjective joins "almost".
    GATE(ClassIs(5) && !PendingIs(""))
    if (Holds(TI > 2 && WordClass == 5 && PendingWord != "") &&
        RULE("59", LCaseIn(Sr(-2), " melkein l\xE4hes yli  "))) {
      MergeIntoPrevious();
      DropCodes();
    }
    // 60: "kahdessa suuressa" after a numeral: "in two big".
    GATE(ClassIs(5) && !PendingIs("") && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass == 5 && PendingWord != "" && PendingWord != PreviousPendingWord) &&
        RULE("60", tagR(-2) == "Nu")) {
      Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  return kGoOn;
}
bool ParticiplesJoins() { return PARLENTO_RUN_BLOCK(ParticiplesJoinsBody); }

}  // namespace

bool NegationPerfectsPronouns() {
  static constexpr bool (*kParts[])() = {NegationBePerfects, WordsClassesPossessives, PhrasesGlossesCodes,
                                         ParticiplesJoins};
  for (auto part : kParts) {
    if (part()) return kLeave;
  }
  return kGoOn;
}

}  // namespace parlento::stage07
