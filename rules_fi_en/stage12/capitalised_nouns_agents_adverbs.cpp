// Twelfth stage, fourth block: a capitalised noun takes its waiting
// function word and its capitals, an agent participle becomes a past
// participle with "by" ("Matin kirjoittamaan kirjaan": "written by"),
// quantity nouns take " of" ("litres of"), a degree adverb joins the word
// after it ("really good"), he/his agree with a female subject, and some
// single words are put right ("lasta", "naista", "asti", "ollutta").
#include "rules_fi_en/stage12/stage12.h"

#include "core/text_head.h"

#define PARLENTO_RULE_GROUP "fi-en.stage12.capitalised-nouns"

namespace parlento::stage12 {
namespace {

// 37 to 41: single source words.
struct SourceWordRow {
  core::RuleSite site;
  const char* source;
  bool before_punctuation;  // only when punctuation follows the word
  const char* gloss;        // only when the target is this (null: any)
  const char* becomes;      // the target (null: stays)
  int word_class;           // -1: stays
  int plural;               // -1: stays
  const char* possessive;   // the subject's possessive (null: stays)
};
SourceWordRow kSourceWords[] = {
    {RULE_ROW("37"), "vastaa", true, nullptr, "respond", 3, 1, nullptr},
    {RULE_ROW("38"), "Tilaa", false, nullptr, "order", 3, -1, nullptr},
    {RULE_ROW("39"), "Veli", false, nullptr, "Veli", 2, -1, nullptr},
    {RULE_ROW("40"), "ovat", false, nullptr, nullptr, -1, -1, "their"},
    {RULE_ROW("41"), "naista", false, "woman", "women", 2, 1, nullptr},
};

// 9 and 10: the agent participle in the illative or the allative.
struct AgentRow {
  core::RuleSite site;
  const char* own_endings;   // the participle's own case
  const char* next_endings;  // the case of the noun after it
};
AgentRow kAgents[] = {
    {RULE_ROW("9"), " aan \xE4\xE4n ", " aan \xE4\xE4n een iin oon uun "},
    {RULE_ROW("10"), " lle ", " lle "},
};

constexpr const char* kDegreeAdverbs = " badly much really extremely ";

}  // namespace

PARLENTO_BLOCK_TWICE
bool CapitalisedNounsAgentsAdverbsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num n;

  // 1: "talossa Helsingissä": the capitalised noun with the same waiting word.
  if (GATED(ClassBelow(3) && CodesEnd("01") && !PendingIs(""), "1",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "" && BeginsWithCapital(Sr(0)))) {
    if (Holds(BeginsWithSmall(Sr(-2)) && PendingWord == PreviousPendingWord)) {
      CapitaliseSlotAt(TI, 1);
      Tr(0) = PendingWord + " " + Tr(0);
      return AppendAndLeave("88");
    }
  }
  // 2: "Uusi Seelanti" in the middle: "New Zealand", the second word capitalised.
  if (GATED(ClassBelow(3), "2",
            TI > 2 && WordClass < 3 && BeginsWithCapital(TypedSourceWord) && Contains(Tr(0), " "))) {
    n = slots.WordBlank();
    CapitaliseSlotAt(TI, n + 1);
  }
  // 3: "nopeasti kasvava" before a noun: the -ly adverb is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("05"), "3", CodesEndWith("05") && WordClass < 3)) {
    if (Holds(Right(Sr(-2), 3) == "sti" && Right(Tr(-2), 2) == "ly")) SetCodeR(-2, "88");
  }
  // 4: a genitive whose target has no small letter ("EU") is tagged.
  if (GATED(ClassBelow(3) && PendingIs(""), "4", WordClass < 3 && PendingWord == "" && G(0) > 0 && UCase(Tr(0)) == Tr(0))) {
    SetTagR(0, "g1");
  }
  // 5: "10 leukaa": "chinup".
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("chin")), "5", CodesEndWith("05") && Tr(0) == "chin")) {
    if (Holds(Val(Tr(-2)) > 0)) Tr(0) = "chinup";
  }
  // 6: "5 litraa vettä": "5 litres of water".
  if (GATED(ClassBelow(3) && PendingIs(""), "6", TI > 2 && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(Tr(-2) == "litres")) Tr(-2) = Tr(-2) + " of";
    if (Holds(Right(Tr(-2), 7) == " litres")) Tr(-2) = Tr(-2) + " of";
  }
  // 7: "ei kannata ...": "is not worth".
  if (GATED(ClassBelow(3) && !PendingIs(""), "7", TI > 2 && WordClass < 3 && PendingWord != "")) {
    if (Holds(Tr(-2) == "do not support")) Tr(-2) = "are not worth";
    if (Holds(Tr(-2) == "does not support")) Tr(-2) = "is not worth";
  }
  // 8: "Itä - Suomessa": a word split by a hyphen joins again, the slot in hand.
  if (GATED(ClassBelow(3) && CodesEnd("01") && !PendingIs(""), "8",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
    if (Holds(Trim(Sr(-1)) == "-")) {
      JoinBack();
      ClassHistory = Left(ClassHistory, TI - 1);
    }
  }
  // 9 and 10: "Matin kirjoittamaan kirjaan": "written by".
  GATE(ClassIs(3) && CodesEnd("01") && PendingIs("to")) {
    for (AgentRow& r : kAgents) {
      if (core::Fire(r.site, CodesEndWith("01") && WordClass == 3 && PendingWord == "to" &&
                                 InList(Right(TypedSourceWord, 3), r.own_endings))) {
        if (Holds(G(-2) > 0 && InList(Right(Sr(2), 3), r.next_endings))) {
          Tense = 2;
          MakePastForm();
          Tr(0) = Tr(0) + " by";
          return FinishTagged("03", "pp");
        }
      }
    }
  }
  // 11: a noun with a waiting word: the word before is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("01") && !PendingIs(""), "11",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
    if (Holds(G(-2) > 0 && BeginsWithSmall(Sr(-2)))) {
      if (Holds(BeginsWithCapital(Sr(0)))) SetCodeR(-2, "88");
    }
    GATE(slots.Misses(-2) || TextIs(PreviousPendingWord, ""))
    if (Holds(PreviousPendingWord == "" && G(-2) == 0)) SetCodeR(-2, "88");
  }
  // 12: "he ..." for a female subject: "she ...".
  if (GATED(slots.WordBegins("he "), "12", Left(Tr(0), 3) == "he " && SubjectPossessive == "her")) {
    Tr(0) = ReplaceWords(Tr(0), "he ", "she ");
  }
  // 13: a verb after "which" takes its -s form.
  if (GATED(ClassIs(3), "13", TI > 2 && WordClass == 3 && Sr(0) == LookedUpForm)) {
    if (Holds(LowerIs(Tr(-2), "which"))) PluralFlag = 1;
  }
  // 14: "his ..." for a female subject: "her ...".
  if (GATED(slots.WordBegins("his "), "14", Left(Tr(0), 4) == "his " && SubjectPossessive == "her")) {
    Tr(0) = ReplaceWords(Tr(0), "his ", "her ");
  }
  // 15: "lasta": "child" in the plural.
  if (GATED(slots.WordIs("child"), "15", Tr(0) == "child" && Sr(0) == "lasta")) {
    WordClass = 1;
    PluralFlag = 1;
  }
  // 16: "ollutta": no word of its own.
  if (GATED(slots.WordIs("been"), "16", Tr(0) == "been" && TI > 2 && Sr(0) == "ollutta")) {
    TI = TI - 2;
    return kLeave;
  }
  // 17 and 18: "jopa 5 000": "even 5000"; "jopa 5": "as much as 5".
  if (GATED(slots.WordIs("even"), "17", Tr(0) == "even" && Val(Sr(2)) > 0 && Sr(4) == "000")) {
    Tr(0) = Tr(0) + " " + Sr(2) + "000";
    SI = SI + 4;
  }
  if (GATED(slots.WordIs("even"), "18", Tr(0) == "even" && EndsInDigit(Sr(2)))) {
    Tr(0) = "as much as " + Sr(2);
    SI = SI + 2;
    WordClass = 5;
  }
  // 19: "nopeasti kasvava talo": the noun after an -ly adverb and a modifier.
  if (GATED(ClassBelow(3) && CodesEnd("05") && PendingIs(""), "19",
            CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(Right(Tr(-2), 2) == "ly" && Right(Sr(-2), 3) == "sti")) return CapitaliseAndFinish("01");
  }
  // 20: "Matin isän talossa": "in the father's house" with its waiting word.
  if (GATED(ClassBelow(3) && CodesEnd("0101") && !PendingIs(""), "20",
            CodesEndWith("0101") && WordClass < 3 && PendingWord != "")) {
    if (Holds(TagsFrom(-4, "  g1"))) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " the " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "88");
      SetTagR(0, "  ");
      G(0) = 0;
      return kLeave;
    }
  }
  // 21: "tekemään": "to do".
  if (GATED(ClassIs(3) && PendingIs("to"), "21",
            WordClass == 3 && PendingWord == "to" && DeferredWord == "" && InList(Right(Sr(0), 4), " maan m\xE4\xE4n "))) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 22: "load" before a noun: "load of".
  if (GATED(ClassBelow(3) && PendingIs(""), "22",
            TI > 2 && PreviousWordClass != 3 && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(Right(Tr(-2), 4) == "load")) Tr(-2) = Tr(-2) + " of";
    if (Holds(Right(Tr(-2), 5) == "loads")) Tr(-2) = Tr(-2) + " of";
  }
  // 23: a degree adverb before a modifier with a waiting preposition is marked.
  if (GATED(CodesEnd("05") && !PendingIs(""), "23",
            CodesEndWith("05") && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    if (Holds(InList(Tr(-2), kDegreeAdverbs))) {
      G(-2) = 1;
      SetTagR(-2, "g1");
    }
  }
  // 24: "really done": the adverb and the participle in one slot, in hand.
  if (GATED(ClassIs(3) && CodesEnd("05") && NumIs(Tense, 2) && !PendingIs(""), "24",
            CodesEndWith("05") && WordClass == 3 && Tense == 2 && PendingWord != "" &&
                InSharedList(preposition_list, PendingWord, PrepositionList))) {
    if (Holds(InList(Tr(-2), kDegreeAdverbs))) {
      MakePastForm();
      WordClass = 5;
      Tense = 0;
      G(-2) = 1;
      SetTagR(-2, "g1");
    }
    GATE(NumIs(Tense, 0))
    if (Holds(Tense == 0)) {
      JoinBack();
      DropCodes();
      // The joined slot ends untagged, as it ends without its genitive flag.
      SetTagR(0, "  ");
      G(0) = 0;
    }
  }
  // 25: "really good" of a genitive: one slot, tagged.
  if (GATED(ClassIs(5) && CodesEnd("05"), "25", CodesEndWith("05") && WordClass == 5 && G(0) > 0)) {
    if (Holds(InList(Tr(-2), kDegreeAdverbs))) {
      JoinBack();
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 26: "hopes for," : "hope".
  if (GATED(slots.WordIs("hopes for"), "26", Tr(0) == "hopes for" && Sr(1) != " ")) {
    Tr(0) = "hope";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 27: "tulevat": the subject's possessive is "their".
  if (GATED(ClassIs(3), "27", WordClass == 3 && InList(Right(TypedSourceWord, 3), " vat v\xE4t "))) {
    SubjectPossessive = "their";
  }
  // 28: "... asti" after "from": no word of its own.
  if (GATED(slots.SourceMisses(0) || TextIs(PreviousPendingWord, "from"), "28", Sr(0) == "asti" && PreviousPendingWord == "from")) {
    TI = TI - 2;
    return kLeave;
  }
  // 29: "lasta": "children".
  if (GATED(slots.WordIs("child"), "29", Sr(0) == "lasta" && Tr(0) == "child")) {
    Tr(0) = "children";
    WordClass = 2;
    PluralFlag = 1;
    SubjectPossessive = "their";
  }
  // 30: "tehtyä": "be made".
  if (GATED(slots.WordIs("made"), "30", Sr(0) == "tehty\xE4" && Tr(0) == "made")) {
    Tr(0) = "be made";
    WordClass = 3;
    Tense = 3;
  }
  // 31: a noun before "3503" codes is a noun again.
  if (GATED(CodesEnd("3503"), "31", CodesEndWith("3503"))) SetCodeR(-4, "01");
  // 32: "from him": complete.
  if (GATED(slots.WordIs("from him"), "32", Tr(0) == "from him")) WordClass = 9;
  // 33: the target already begins with its waiting word: it is not placed again.
  if (GATED(ClassIs(9) && !PendingIs(""), "33", WordClass == 9 && PendingWord != "")) {
    n = Len(PendingWord);
    if (Holds(Left(Tr(0), n) == PendingWord)) PendingWord = "";
  }
  // 34: "vastaa talo": "the house is responsible".
  if (GATED(ClassBelow(3), "34", TI > 2 && WordClass < 3 && Sr(0) == LookedUpForm)) {
    if (Holds(Sr(-2) == "vastaa")) {
      Tr(-2) = Tr(0) + " is responsible";
      TI = TI - 2;
      return MarkAndLeave("88");
    }
  }
  // 35: "talonsa Helsingissä": a capitalised noun after a possessive suffix.
  if (GATED(ClassBelow(3) && CodesEnd("01") && !PendingIs(""), "35",
            WordClass < 3 && CodesEndWith("01") && BeginsWithCapital(Sr(0)) && PendingWord != "")) {
    if (Holds(InList(Right(Sr(-2), 3), " nsa ns\xE4 ") && BeginsWithSmall(Sr(-2)))) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " " + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  // 36: "in order to ..." after a possessive suffix: complete.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("in order to ")), "36",
            CodesEndWith("01") && Left(Tr(0), 12) == "in order to ")) {
    if (Holds(InList(Right(Sr(-2), 3), " nsa ns\xE4 "))) return AppendAndLeave("88");
  }
  // 37 to 41: single source words.
  for (SourceWordRow& r : kSourceWords) {
    if (core::Fire(r.site, Sr(0) == r.source && (!r.before_punctuation || Sr(1) != " ") &&
                               (r.gloss ? Tr(0) == r.gloss : Tri(true)))) {
      if (r.becomes) Tr(0) = r.becomes;
      if (r.word_class >= 0) WordClass = r.word_class;
      if (r.plural >= 0) PluralFlag = r.plural;
      if (r.possessive) SubjectPossessive = r.possessive;
    }
  }
  return kGoOn;
}
bool CapitalisedNounsAgentsAdverbs() { return PARLENTO_RUN_BLOCK(CapitalisedNounsAgentsAdverbsBody); }

}  // namespace parlento::stage12
