// Fifth stage, sixth block: the first noun of a sentence finished, the
// previous slot trimmed, "kiinni" after "left", "do not" and "does not"
// before punctuation, the noun after a number word made plural, genitive
// chains settled ("by" phrases, possessives, "as"), perfect passives after
// "is" and "are", simple pasts, "its" before a verb as "it" after it, and
// a prepositional phrase after a genitive.
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#include "core/cp1252.h"
#include "finnish/verb_forms.h"
#include "rules_fi_en/time_slots.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.first-words"

namespace {

// The word after the sentence's first is no verb, finite or denied, and no
// word of a clause: a noun that may be the subject ("Kesällä järvi ...").
bool NounAfterOpeningTime() {
  const parlento::Text next = parlento::LCase(parlento::S(parlento::SourceIndex + 2).get());
  if (next.bad() || next.str().empty()) return false;
  // (A denied verb comes held as one token: "en ollut".)
  const std::string& whole = next.str();
  const std::string first = whole.substr(0, whole.find(' '));
  if (first.empty() || parlento::verb_forms::IsFinite(first) || parlento::verb_forms::IsFinite(whole)) return false;
  if (parlento::InList(parlento::Text(first), " en et ei emme ette eiv\xE4t on ovat oli olivat ").is_true()) return false;
  return parlento::cp1252::IsWordByte(static_cast<unsigned char>(first[0]));
}

}  // namespace

namespace parlento::stage05 {
namespace {

// The place table's phrase for the current noun with the owner of its
// suffix in place of "the": "on our" before "cottage", or "on" before
// "your cottage", gives "at our cottage", "at your cottage"; "" where there
// is no preposition and owner or the phrase holds no "the".
std::string OwnedPlacePhrase() {
  const Text& pending = PendingWord;
  const Text slot = Tr(0).get();
  if (pending.bad() || slot.bad()) return "";
  std::string preposition = pending.str();
  std::string noun = slot.str();
  std::string owner;
  if (const std::size_t blank = preposition.find(' '); blank != std::string::npos) {
    owner = preposition.substr(blank + 1);
    preposition.erase(blank);
  } else if (const std::size_t space = noun.find(' '); space != std::string::npos) {
    owner = noun.substr(0, space);
    noun.erase(0, space + 1);
  }
  if (owner.empty() || !InList(Text(owner), " my your his her its our their ").is_true()) return "";
  const char* phrase = PlacePhraseFor(Text(preposition), Text(noun));
  if (phrase == nullptr) return "";
  std::string owned = phrase;
  const std::size_t the = owned.find(" the ");
  if (the == std::string::npos) return "";
  owned.replace(the, 5, " " + owner + " ");
  return owned;
}

// 6, 7: "do not ..." and "does not ..." before punctuation: complete.
struct ReadyNegationRow {
  core::RuleSite site;
  const char* lead;
};
ReadyNegationRow kReadyNegations[] = {
    {RULE_ROW("6"), "do not "},
    {RULE_ROW("7"), "does not "},
};

// 20a, 20b: "is" and "are" before a participle: the perfect passive.
struct PerfectPassiveRow {
  core::RuleSite site;
  const char* auxiliary;
  const char* perfect;
};
PerfectPassiveRow kPerfectPassives[] = {
    {RULE_ROW("20a"), " is", " has been"},
    {RULE_ROW("20b"), " are", " have been"},
};

PARLENTO_BLOCK_TWICE
bool FirstWordOfSentenceBody() {
  const SlotBounds slots;
  if (!Below(WordClass, 3)) return kGoOn;
  // 1a: "Talossa": "in the house".
  if (GATED(ClassBelow(3) && !PendingIs(""), "1a", WordClass < 3 && PendingWord != "")) {
    if (PluralFlag > 0) MakeSForm();
    JoinText = InSharedList(preposition_list, PendingWord, PrepositionList) ? Text(" the ") : Text(" ");
    // 1e: a plural where it is names no known place: "Kaupoissa" -- "In shops".
    if (RULE("1e", PluralFlag > 0 && InList(PendingWord, " in on at "))) JoinText = " ";
    // 1f: a name takes none and keeps its capital: "Tomille" -- "To Tom",
    //     "Tampereelta" -- "From Tampere".
    if (GATED(NumIs(PriorSavedWordClass, 2), "1f", PriorSavedWordClass == 2 && Contains(LookUpResultLine, "{2}"))) {
      JoinText = " ";
      Tr(0) = UCase(Left(Tr(0), 1)) + Mid(Tr(0), 2);
    }
    // 1g: nor does a noun whose gloss is a name: "Euroopassa" -- "In
    //     Europe" (an abbreviation in capitals keeps it: "the BBC").
    if (RULE("1g", NameAsTheDictionaryWritesIt())) JoinText = " ";
    // 1d: a noun of the place table takes its phrase: "Aamulla" -- "In the
    //     morning", "Perjantaina" -- "On Friday".
    // 1j: so does one with an owner's suffix, the owner for its "the":
    //     "M\xF6kill\xE4mme on sauna." -- "There is a sauna at our cottage" (was
    //     "on our cottage").
    const char* place = PlacePhraseHere();
    const std::string owned = place == nullptr ? OwnedPlacePhrase() : std::string();
    if (RULE("1d", place != nullptr)) {
      Tr(0) = place;
    } else if (RULE("1j", Tri(!owned.empty()))) {
      Tr(0) = Text(owned);
    } else {
      Tr(0) = PendingWord + JoinText + Tr(0);
    }
    ClassHistory = "01";
    // 1h: an owner's word alone ("my" of "Ystävälläni on") is no
    //     preposition: the slot is a noun, no place the rules that open a
    //     sentence with a place may move ("Ystävälläni on uusi auto." gives
    //     "My friend has a new car", not "New car my friend").
    if (RULE("1h", InList(PendingWord, " my your his her its our their "))) return kLeave;
    // 1i: a time opening the sentence is a word of time, as "Eilen" is, no
    //     place a noun after it stands in: "Kesällä järvi on lämmin." gives
    //     "In summer the lake is warm" (the rules that put a noun before
    //     its place gave "Lake in summer is warm"). Only before a noun: a
    //     verb after the time keeps the place's reading ("Aamulla en ollut
    //     kotona.", "Aamulla menen töihin.").
    if (RULE("1i", TargetIndex == 1 && Tri(fi_en::OpensWithTimeSlot(Tr(0).get())) && Tri(NounAfterOpeningTime()))) {
      ClassHistory = "88";
      return kLeave;
    }
    SetTagR(0, "pr");
    return kLeave;
  }
  // 1b: "Talo": a noun.
  if (GATED(slots.Misses(0) || ClassBelow(3), "1b", WordClass < 3 && G(0) == 0)) {
    ApplySourceCapitalisation();
    ClassHistory = "01";
    return kLeave;
  }
  // 1c: "Talon": a genitive.
  if (GATED(slots.Misses(0) || ClassBelow(3), "1c", WordClass < 3 && G(0) > 0)) {
    ApplySourceCapitalisation();
    ClassHistory = "01";
    SetTagR(0, "g1");
    return kLeave;
  }
  return kGoOn;
}
bool FirstWordOfSentence() { return PARLENTO_RUN_BLOCK(FirstWordOfSentenceBody); }

PARLENTO_BLOCK_TWICE
bool RulesOneToThirteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: the first word of the sentence.
  if (Holds(TI == 1) && FirstWordOfSentence()) return kLeave;
  // 2: the previous slot without blanks at its ends.
  if (RULE("2", TI > 2)) TrimInPlace(Tr(-2));
  // 3: a held-back verb is dropped before a noun with a pending word.
  if (GATED(ClassBelow(3) && TextIsNot(DeferredVerb, "") && !PendingIs(""), "3", DeferredVerb != "" && WordClass < 3 && PendingWord != "")) DeferredVerb = "";
  // 4: "jäi ... kiinni": "is caught".
  if (GATED(slots.WordEnds(" left") || TextIs(S(SourceTokenCount - 1).get(), "kiinni"), "4",
            EndsWith(Tr(0), " left") && S(SourceTokenCount - 1) == "kiinni")) {
    Tr(0) = "is caught";
    S(SourceTokenCount - 1) = "";
  }
  // 5: "Opettajaksi ...": "for teacher".
  if (GATED(slots.WordBegins("to be ") && (slots.Misses(0) || TextEnds(TypedSourceWord, "ksi")), "5", TI == 1 && BeginsWith(Tr(0), "to be ") && EndsWith(TypedSourceWord, "ksi"))) {
    Tr(0) = Replace(Tr(0), "to be ", "for ");
    WordClass = 9;
  }
  // 6, 7: "do not go." and "does not go.": complete.
  for (ReadyNegationRow& row : kReadyNegations) {
    if (core::FireGated(row.site, slots.SourceMisses(1) || slots.WordBegins(row.lead), [&]() -> Tri { return BeginsWith(Tr(0), row.lead) && Sr(1) != " "; })) return Finish("88");
  }
  // 8: a noun right after a number word: plural.
  if (Below(WordClass, 3) && GATED(ClassBelow(3), "8", WordClass < 3 && NumeralIndex == TI - 2)) PluralFlag = 1;
  // 9: the slot of the latest number word.
  STEP("9");
  NumeralIndex = InSharedList(number_words_list, Tr(0), NumberWords) ? TI : Num(0);
  // 10: "last" then a noun: one slot.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && PendingWord != "") &&
      RULE("10", InList(Tr(-2), " last different "))) {
    MergeIntoPrevious();
    DropCodes();
  }
  // 11: a genitive after an untagged noun.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("11", tagR(-2) == "  ")) {
    return CapitaliseFinishTagged("01", "g1");
  }
  // 12: the first blank of the word.
  STEP("12");
  BlankPosition = FirstBlank(Tr(0));
  // 13: "in the centre" after a genitive: to the article stripper.
  if (Is(WordClass, 9) &&
      Holds(WordClass == 9 && CodesEndWith("01") && BlankPosition > 0 && PendingWord == "" && G(0) == 0) &&
      RULE("13", tagR(-2) == "g1" && Contains(PrepositionList, " " + Left(Tr(0), BlankPosition)))) {
    StripArticleAndToBe();
  }
  return kGoOn;
}
bool RulesOneToThirteen() { return PARLENTO_RUN_BLOCK(RulesOneToThirteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFourteenToTwentyOneBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 14: "kaupungin" then "rakentama by": "built by the city".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordEnds(" by")))
  if (Holds(CodesEndWith("01") && EndsWith(Tr(0), " by")) && RULE("14", tagR(-2) == "g1")) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 15: a possessive pending after a genitive: dropped.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" &&
              InList(PendingWord, " their his her its ")) &&
        RULE("15", tagR(-2) == "g1")) {
      PendingWord = "";
      G(0) = 1;
    }
    // 16: "kaupungin ... as": "as" in front of the genitive.
    GATE(ClassBelow(3) && PendingIs("as") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "as") && RULE("16", tagR(-2) == "g1")) {
      Tr(-2) = "as " + Tr(-2);
      ApplySourceCapitalisation();
      return Finish("88");
    }
    // 17: "three houses": the number word a modifier.
    GATE(ClassBelow(3) && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3) && RULE("17", InSharedList(number_words_list, Tr(-2), NumberWords))) SetCodeR(-2, "05");
  }
  // 18: "had" and a past verb: the verb absorbed.
  GATE(NumAbove(PreviousTense, 0) && CodesEnd("9503"))
  if (Holds(CodesEndWith("9503") && PreviousTense > 0) && GATED(enfi::SlotIs(-4, "had"), "18", Tr(-4) == "had")) SetCodeR(-2, "88");
  if (Is(WordClass, 3)) {
    // 19: "talo maksoi": "cost".
    GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 1) && PendingIs("") && CodesEnd("01") && slots.WordIs("pay")))
    if (Holds(CodesEndWith("01") && WordClass == 3 && PendingWord == "" && Tense == 1 && Tr(0) == "pay") &&
        RULE("19", BeginsWithSmall(Sr(-2)))) {
      Tr(0) = "cost";
    }
    // 20: "it is" then a participle: "it has been built".
    GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && PendingIs("")))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 3 && PendingWord == "" && G(0) == 0)) {
      for (PerfectPassiveRow& row : kPerfectPassives) {
        if (core::Fire(row.site, EndsWith(Tr(-2), row.auxiliary))) Tr(-2) = Replace(Tr(-2), row.auxiliary, row.perfect);
      }
      // 20c: the participle after "he has been", and after any perfect
      // passive that 20a or 20b made ("it has been" built, not "build").
      if (RULE("20c", BeginsWith(Tr(-2), "h") || EndsWith(Tr(-2), " been"))) {
        MakePastForm();
        SetTagR(0, "pp");
        if (Tr(0) == "break") Tr(0) = "broken";
        return Finish("03");
      }
    }
    // 21: a simple past: its past form.
    if (GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs("") && TextIs(DeferredVerb, "") && TextIs(DeferredWord, ""), "21", WordClass == 3 && Tense == 1 && PendingWord == "" && DeferredVerb == "" && DeferredWord == "")) {
      MakePastForm();
      return FinishTagged("03", "pt");
    }
    // 22: "sen näkee": "sees it".
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("98"))
    if (Holds(CodesEndWith("98") && WordClass == 3 && Tense == 0 && PendingWord == "") && GATED(enfi::SlotIs(-2, "its"), "22", Tr(-2) == "its")) {
      Tr(-2) = "";
      Tr(0) = Tr(0) + " it";
    }
  }
  return kGoOn;
}
bool RulesFourteenToTwentyOne() { return PARLENTO_RUN_BLOCK(RulesFourteenToTwentyOneBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentyTwoToTwentySixBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 23: "wanted" then "to have seen": one slot.
  if (GATED(slots.Misses(0) || (CodesEnd("03") && slots.WordBegins("to have ")), "23", CodesEndWith("03") && BeginsWith(Tr(0), "to have "))) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 24: a singular genitive before a plural genitive: absorbed.
  GATE(ClassBelow(3) && (slots.Misses(0) || (NumAbove(PluralFlag, 0) && CodesEnd("01"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PluralFlag > 0) &&
      RULE("24", tagR(-2) == "g1" && PluralSubject == 0)) {
    SetCodeR(-2, "88");
  }
  // 25: "talon tilaa": "condition".
  GATE(slots.Misses(0) || (TextIs(TypedSourceWord, "tilaa") && CodesEnd("01") && slots.WordIs("space")))
  if (Holds(CodesEndWith("01") && Tr(0) == "space" && TypedSourceWord == "tilaa") && RULE("25", tagR(-2) == "g1")) {
    Tr(0) = "condition";
  }
  // 26: "Matin" then "luona": "at the Matti, ...".
  GATE(ClassIs(81) && CodesEnd("01"))
  // (Guarded: "ilman" before a word or a clause is the preposition, the
  // genitive before it an object: "Ostin auton ilman renkaita." gives "I
  // bought the car without tyres", not "without the car, tyres".)
  if (Is(WordClass, 81) && !((Sr(0) == "ilman").is_true() && (Sr(1) == " " || Sr(1) == ", ").is_true()) &&
      Holds(CodesEndWith("01") && WordClass == 81) && RULE("26", tagR(-2) == "g1")) {
    // 26a: a name keeps its capital.
    if (RULE("26a", EqualsIgnoringCase(Tr(-2), PreviousLookedUpForm))) {
      Tr(-2) = UCase(Left(Tr(-2), 1)) + Mid(Tr(-2), 2);
    }
    STEP("26b");
    Tr(-2) = Tr(0) + " the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    SetTagR(0, "  ");
    CommaAfterWord();
    G(0) = 0;
    return kLeave;
  }
  return kGoOn;
}
bool RulesTwentyTwoToTwentySix() { return PARLENTO_RUN_BLOCK(RulesTwentyTwoToTwentySixBody); }

}  // namespace

bool FirstWordsNumeralsPastForms() {
  if (RulesOneToThirteen()) return kLeave;
  if (RulesFourteenToTwentyOne()) return kLeave;
  return RulesTwentyTwoToTwentySix();
}

}  // namespace parlento::stage05
