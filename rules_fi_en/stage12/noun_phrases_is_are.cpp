// Twelfth stage, sixth block: a noun after another joins it with "the ...
// of", its preposition or " of the " ("hänen talonsa": "the house of his",
// "talon ovi": "door of the house"), a count of years, "hieman" and street
// names join the same way, "is"/"are" and "was"/"were" agree with the word
// before, possessives get their codes, and some glosses are put right.
#include "rules_fi_en/stage12/stage12.h"

#include <cstddef>
#include <string_view>

#define PARLENTO_RULE_GROUP "fi-en.stage12.is-are"

namespace parlento::stage12 {
namespace {

// 22: "Mannerheimintiellä": "on Mannerheimintie street".
struct StreetRow {
  const char* gloss;
  const char* noun;
};
constexpr StreetRow kStreets[] = {{"on the street", " street"}, {"on the road", " road"}};

// 23 to 26: is/are after the word before.
struct AgreementRow {
  core::RuleSite site;
  int plural;         // PluralSubject > 0 (1) or = 0 (0)
  bool pending;       // tests PendingWord, else the start of the word
  const char* word;   // "is " / "are " at the word's start, or the pending word
  const char* becomes;
};
AgreementRow kAgreement[] = {
    {RULE_ROW("23"), 1, false, "is ", "are "},
    {RULE_ROW("24"), 0, false, "are ", "is "},
    {RULE_ROW("25"), 1, true, "is", "are"},
    {RULE_ROW("26"), 0, true, "are", "is"},
};

// InStr(TargetTags, tag). The tags are some two thousand blanks with a few
// tags among them, run for every word: the search goes by the tag's first
// letter (memchr) instead of place by place. A bad text is searched as
// written, so it fails as it did.
Num FindInTags(std::string_view tag) {
  if (TargetTags.bad()) return InStr(TargetTags, Text(tag));
  const std::size_t at = std::string_view(TargetTags.str()).find(tag);
  return at == std::string_view::npos ? Num(0) : Num(static_cast<long long>(at + 1));
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool NounPhrasesIsAreBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text join;
  Num f;
  Num p;

  // 1: a genitive between a verb and "to have ..." is absorbed.
  if (GATED(slots.Misses(0) || (CodesEnd("0301") && slots.WordBegins("to have ")), "1",
            CodesEndWith("0301") && Left(Tr(0), 8) == "to have ")) {
    if (Holds(G(-2) > 0)) {
      SetCodeR(-2, "88");
      G(-2) = 0;
    }
  }
  // 2 to 4: a noun after a possessive, a prepositional noun or a genitive.
  GATE(ClassBelow(3) && CodesEnd("01") && PendingIs("")) {
    // 2: "hänen talonsa": "the house of his".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")), "2", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PreviousPendingWord != "")) {
      if (Holds(InList(PreviousPendingWord, " my your our their his her its "))) {
        ApplySourceCapitalisation();
        Tr(-2) = "the " + Tr(0) + " of " + Tr(-2);
        TI = TI - 2;
        CommaAfterWord(CommaOver::kBlanks);
        return kLeave;
      }
    }
    // 3: "in the house garden": the noun before the prepositional noun.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")), "3", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PreviousPendingWord != "")) {
      if (Holds(InSharedList(preposition_list, PreviousPendingWord, PrepositionList) && tagR(-2) == "pr")) {
        ApplySourceCapitalisation();
        Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
        TI = TI - 2;
        CommaAfterWord(CommaOver::kBlanks);
        return kLeave;
      }
    }
    // 4: "talon ovi": "door of the house"; "Matin talo": "house of Matti".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && TextIs(PreviousPendingWord, "") && CodesEnd("01")), "4", TI > 3 && CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 &&
                      PreviousPendingWord == "")) {
      if (Holds(BeginsWithCapital(Sr(-2)) || BeginsWithCapital(Sr(0))))
        join = " of ";
      else
        join = " of the ";
      if (Holds(tagR(-2) == "g1")) {
        ApplySourceCapitalisation();
        Tr(-2) = Tr(0) + join + Tr(-2);
        TI = TI - 2;
        CommaAfterWord(CommaOver::kBlanks);
        G(0) = 0;
        SetTagR(0, "  ");
        return kLeave;
      }
    }
  }
  // 5: "does not consider" before a verb: "should not".
  if (GATED(ClassIs(3) && CodesEnd("88") && NumIs(Tense, 0) && PendingIs(""), "5",
            CodesEndWith("88") && WordClass == 3 && Tense == 0 && PendingWord == "")) {
    if (Holds(Tr(-2) == "does not consider")) {
      Tr(-2) = "should not";
      return AppendAndLeave("03");
    }
  }
  // 6: "se" before an adjective: "the".
  if (GATED(ClassIs(5) && CodesEnd("29") && PendingIs(""), "6",
            CodesEndWith("29") && WordClass == 5 && PendingWord == "")) {
    if (Holds(Sr(-2) == "se")) {
      Tr(-2) = "the";
      SetCodeR(-2, "88");
    }
  }
  // 7: a noun after "noun, auxiliary, verb": the participle clause.
  if (GATED(ClassBelow(3) && CodesEnd("019503") && PendingIs(""),
            "7", ClassHistory == "019503" && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 8: "päästä" after a noun: "allow".
  if (GATED(CodesEnd("01"), "8", CodesEndWith("01") && Sr(0) == "p\xE4\xE4st\xE4")) {
    if (Holds(G(-2) == 0)) {
      Tr(0) = "allow";
      WordClass = 3;
    }
  }
  // 9: a noun after "to be ...": the phrase is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "9", CodesEndWith("01") && WordClass < 3)) {
    if (Holds(Left(Tr(-2), 6) == "to be ")) SetCodeR(-2, "88");
  }
  // 10: "Presidentti Niinistö": the title and the name.
  if (GATED(SourceMisses(0) || enfi::SourceSlotIs(1, " "), "10", InSharedList(title_list, LCase(Sr(0)), TitleList) && Sr(1) == " " && BeginsWithCapital(Sr(0)))) {
    AssembleProperNamePhrase();
  }
  // 11: "keksi" after a noun: "invented".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("biscuit")), "11",
            CodesEndWith("01") && Tr(0) == "biscuit" && Sr(0) == "keksi")) {
    Tr(0) = "invent";
    WordClass = 3;
    Tense = 1;
  }
  // 12: a phrase with " of " or " and " before a postposition is a genitive noun again.
  if (GATED(ClassIs(81) && CodesEnd("88"), "12", CodesEndWith("88") && WordClass == 81 && PreviousWordClass < 3)) {
    for (const char* part : {" of ", " and "}) {
      if (Holds(Contains(Tr(-2), part))) {
        SetCodeR(-2, "01");
        SetTagR(-2, "g1");
        G(-2) = 1;
      }
    }
  }
  // 13: "5 vuotta": "for 5 years".
  if (GATED(slots.Misses(0) || (CodesEnd("0505") && slots.WordIs("to years")), "13",
            CodesEndWith("0505") && Tr(0) == "to years")) {
    if (Holds(TagsFrom(-4, "  Nu"))) {
      Tr(-4) = "for " + Tr(-4) + " " + Tr(-2) + " years";
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      TI = TI - 4;
      return kLeave;
    }
  }
  // 14: "hieman ...": the degree word joins the word after it, in hand.
  if (GATED(CodesEnd("05") && !PendingIs("") && (ClassBelow(3) || ClassIs(5)), "14",
            CodesEndWith("05") && PendingWord != "" && (WordClass < 3 || WordClass == 5))) {
    if (Holds(InList(Sr(-2), " hieman "))) {
      JoinBack();
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
    }
  }
  // 15: "olivat tehneet" after a plural noun: "were done".
  if (GATED(ClassIs(3) && CodesEnd("01") && PendingIs("was") && NumIs(Tense, 2), "15",
            CodesEndWith("01") && PluralSubject > 0 && PendingWord == "was" && WordClass == 3 && Tense == 2)) {
    MakePastForm();
    SetTagR(0, "pp");
    Tr(0) = "were " + Tr(0);
    return AppendAndLeave("03");
  }
  // 16: "be ..." after a plural noun: "were ...".
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("01") && slots.WordBegins("be ")), "16",
            CodesEndWith("01") && PluralSubject > 0 && Left(Tr(0), 3) == "be " && WordClass == 3 && Tense > 0)) {
    MakePastForm();
    Tr(0) = ReplaceWords(Tr(0), "be ", "were ");
    return AppendAndLeave("03");
  }
  // 17: class 7: a plural genitive noun.
  if (GATED(ClassIs(7), "17", WordClass == 7)) {
    G(0) = 1;
    PluralFlag = 1;
    WordClass = 1;
  }
  // 18: "uberi": "Uber".
  if (GATED(slots.WordIs("uberi"), "18", Tr(0) == "uberi")) {
    Tr(0) = "Uber";
    WordClass = 2;
  }
  // 19: "no" is a negation.
  if (GATED(slots.WordIs("no"), "19", Tr(0) == "no")) WordClass = 78;
  // 20: a held word goes after the noun before.
  if (GATED(NumBelow(PreviousWordClass, 3) && TextIsNot(DeferredWord, ""), "20", TI > 2 && PreviousWordClass < 3 && DeferredWord != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredWord;
    DeferredWord = "";
    DeferredVerb = "";
    SetCodeR(-2, "88");
  }
  // 21: "nukkumassa": "is sleeping", "are sleeping" after "... and ...".
  if (GATED(ClassIs(3) && PendingIs("") && !CodesEnd("95"), "21",
            !CodesEndWith("95") && PendingWord == "" && WordClass == 3 &&
                InList(Right(TypedSourceWord, 5), " massa m\xE4ss\xE4 "))) {
    IngFormFlag = 1;
    MakeIngForm();
    // At the first word there is no noun before: the subject stays singular.
    if (Holds(TI > 2)) {
      GATE(slots.Misses(-2) || CodesEnd("01"))
      if (Holds(CodesEndWith("01") && Contains(Tr(-2), " and "))) PluralSubject = 1;
    }
    if (Holds(PluralSubject == 0))
      Tr(0) = "is " + Tr(0);
    else
      Tr(0) = "are " + Tr(0);
    return AppendAndLeave("88");
  }
  // 22: "Mannerheimintiellä": "on Mannerheimintie street".
  if (RULE("22", TI > 2)) {
    for (const StreetRow& r : kStreets) {
      if (Holds(Tr(0) == r.gloss && BeginsWithCapital(Tr(-2)))) {
        Tr(-2) = "on " + Tr(-2) + r.noun;
        TI = TI - 2;
        SetTagR(0, "pr");
        return kLeave;
      }
    }
  }
  // 23 to 26: is/are agree with the word before.
  for (AgreementRow& r : kAgreement) {
    const bool open = r.pending ? PendingIs(r.word) : slots.WordBegins(r.word);
    if (core::FireGated(r.site, open, [&] {
          return PreviousWordClass < 3 && (r.plural ? PluralSubject > 0 : PluralSubject == 0) &&
                 (r.pending ? PendingWord == r.word : Left(Tr(0), Len(Text(r.word))) == r.word);
        })) {
      if (r.pending)
        PendingWord = r.becomes;
      else
        Tr(0) = ReplaceWords(Tr(0), r.word, r.becomes);
    }
  }
  // 27: "Lännen ...": "Western ..." joined with the noun's preposition.
  if (GATED(ClassBelow(3) && !PendingIs(""), "27",
            TI > 2 && BeginsWithCapital(Sr(0)) && PendingWord != "" && WordClass < 3)) {
    if (Holds(Sr(-2) == "L\xE4nnen")) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + " " + PendingWord + " " + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "01");
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 28: a noun after a partitive or a capitalised word: the subject is singular.
  if (GATED(CodesEnd("01"), "28", CodesEndWith("01"))) {
    if (Holds(Sr(-2) == PreviousLookedUpForm + "a")) PluralSubject = 0;
    if (Holds(Sr(-2) == PreviousLookedUpForm + "\xE4")) PluralSubject = 0;
    if (Holds(BeginsWithCapital(Sr(-2)))) PluralSubject = 0;
  }
  // 29: "Matti's": a name in the genitive.
  if (GATED(slots.WordEnds("'s"), "29", Right(Tr(0), 2) == "'s")) {
    Tr(0) = RemoveWords(Tr(0), "'s");
    G(0) = 1;
    WordClass = 2;
  }
  // 30: a numeral tag one place off ("Nuu") is put back.
  p = FindInTags("Nuu");
  if (RULE("30", p > 0)) MidSet(TargetTags, p, 3, " Nu");
  // 31: "takaa ...lle": "guarantees".
  if (GATED(SourceMisses(2) || enfi::SourceSlotIs(0, "takaa"), "31", Sr(0) == "takaa" && Right(Sr(2), 3) == "lle")) {
    Tr(0) = "guarantees";
    WordClass = 3;
    PluralFlag = 1;
    return AppendAndLeave("03");
  }
  // 32: "ylensi": "promoted".
  if (GATED(enfi::SourceSlotIs(0, "ylensi"), "32", Sr(0) == "ylensi")) {
    Tr(0) = "promote";
    WordClass = 3;
    Tense = 1;
  }
  // 33: a partitive noun after a modifier: the modifier takes "the".
  if (GATED(CodesEnd("05"), "33", CodesEndWith("05"))) {
    GATE(slots.Misses(-2) || slots.SourceMisses(0) || ClassIs(1))
    if (Holds(WordClass == 1 && Sr(0) == LookedUpForm + "a" && !Contains(Tr(-2), " "))) Tr(-2) = "the " + Tr(-2);
    GATE(slots.Misses(-2) || slots.SourceMisses(0) || ClassIs(1))
    if (Holds(WordClass == 1 && Sr(0) == LookedUpForm + "\xE4" && !Contains(Tr(-2), " "))) Tr(-2) = "the " + Tr(-2);
  }
  // 34: the possessive already placed is not waiting any more.
  if (GATED(CodesEnd("9801"), "34", CodesEndWith("9801"))) {
    if (Holds(PendingWord == Tr(-4))) PendingWord = "";
  }
  // 35: "his" of a female subject: "her".
  if (GATED(slots.WordIs("his"), "35", Tr(0) == "his" && SubjectPossessive == "her")) {
    Tr(0) = "her";
    return AppendAndLeave("98");
  }
  // 36: "its": the subject's possessive.
  if (GATED(slots.WordIs("its"), "36", Tr(0) == "its")) {
    SubjectPossessive = "its";
    return AppendAndLeave("98");
  }
  // 37: "get ... jäseneksi": "apply".
  if (GATED(slots.WordIs("get"), "37", Tr(0) == "get" && Left(Sr(4), 5) == "j\xE4sen")) Tr(0) = "apply";
  // 38: a participle with a waiting preposition: a modifier.
  if (GATED(ClassIs(3) && !PendingIs(""), "38",
            WordClass == 3 && Tense > 1 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 39: a genitive before a title: a name, the title capitalised.
  if (RULE("39", G(0) > 0 && InSharedList(title_list, Sr(2), TitleList))) {
    WordClass = 2;
    G(0) = 1;
    Sr(2) = UCase(Left(Sr(2), 1)) + Mid(Sr(2), 2);
  }
  // 40: "would there come": "would", "come" held back.
  if (GATED(slots.WordIs("would there come"), "40", Tr(0) == "would there come")) {
    Tr(0) = "would";
    DeferredWord = "come";
  }
  // 41: a number as a modifier.
  if (GATED(ClassIs(5) && PendingIs(""), "41", EndsInDigit(Tr(0)) && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    return FinishTagged("05", "Nu");
  }
  // 42 and 43: "pöydällä on": "on the table", not "in".
  if (GATED(ClassBelow(3) && PendingIs("in"), "42",
            WordClass < 3 && PendingWord == "in" && InList(Right(Sr(0), 3), " lla ll\xE4 ") && Sr(2) == "on")) {
    PendingWord = "on";
  }
  if (GATED(ClassBelow(3) && PendingIs("in"), "43",
            WordClass < 3 && PendingWord == "in" && InList(Right(Sr(0), 3), " lla ll\xE4 ") && Sr(2) == "oli")) {
    PendingWord = "on";
  }
  // 44: "to be ... to the house": a prepositional noun.
  if (GATED(ClassBelow(3) && PendingIs("to"), "44", TI > 2 && WordClass < 3 && PendingWord == "to")) {
    if (Holds(Left(Tr(-2), 6) == "to be ")) {
      ApplySourceCapitalisation();
      Tr(0) = "to " + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  // 45: a possessive with a held word: "do" agrees with "his/her/its".
  if (GATED(slots.Misses(0) || (TextIsNot(DeferredWord, "") && TextIsNot(DeferredWord, "not")), "45", LCaseIn(Tr(0), " my your our their his her its ") && DeferredWord != "" &&
                     DeferredWord != "not")) {
    GATE(slots.Misses(-2) || slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"his", "her", "its"})))
    if (Holds(TI > 2 && InList(Tr(0), " his her its ") && LowerIs(Tr(-2), "do"))) Tr(-2) = "does";
    return AppendAndLeave("98");
  }
  return kGoOn;
}
bool NounPhrasesIsAre() { return PARLENTO_RUN_BLOCK(NounPhrasesIsAreBody); }

}  // namespace parlento::stage12
