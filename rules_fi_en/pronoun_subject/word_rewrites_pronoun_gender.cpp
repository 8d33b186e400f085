// Side block, last rules: single glosses corrected by the Finnish word they
// came from, the gender and number of pronouns ("he" for the Finnish plural
// "he" is "they"; "he" under "her" is "she"), names the dictionary glossed
// as common words kept as typed, word pairs across the sentence ("ottaa
// ... vastaan": "accept"; "ottaa huomioon": "take into account"), and, last,
// a leading possessive of a complete phrase moved into the pending word.
#include "rules_fi_en/pronoun_subject/pronoun_subject.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.side.words"

namespace parlento::pronoun_subject {
namespace {

// Names the dictionary glosses as common words.
constexpr const char* kDriveName = "Aja";          // 13: a form of "ajaa", drive
constexpr const char* kCollisionPlace = "Kolari";  // 15: "kolari", a collision
constexpr const char* kStrikeFirm = "Lakko";       // 16: "lakko", a strike
constexpr const char* kLarkName = "Leivo";         // 17: "leivo", a lark
constexpr const char* kPublicMen = " kekkonen koivisto ahtisaari ";  // 20
core::ListGate public_men_gate;
constexpr const char* kHopeName = "Toivo";         // 22: "toivo", hope
constexpr const char* kTradeName = "Kaupo";        // 29
constexpr const char* kParkName = "Puisto";        // 35: "puisto", a park
constexpr const char* kFieldName = "Pelto";        // 47: "pelto", a field
constexpr const char* kPondweedName = "Vita";      // 48: "vita", pondweed

// 8 to 11: pronoun gender.
PARLENTO_BLOCK_TWICE
bool PronounGenderBody() {
  const SlotBounds slots;
  // 8: Finnish "he" (they) glossed "he": "they".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("he"), "8", Tr(0) == "he" && Sr(0) == "he")) Tr(0) = "they";
  // 9: "he" under "her": "she".
  if (GATED(slots.WordIs("he") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "9", Tr(0) == "he" && SubjectPossessive == "her")) Tr(0) = "she";
  // 10: " his " under "her": " her ".
  if (GATED(slots.WordHolds(" his "), "10", InText(Tr(0), " his ") > 0 && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " his ", " her ");
  // 11: "she" under "his": "he".
  if (GATED(slots.WordIs("she") && (slots.Misses(0) || TextIs(SubjectPossessive, "his")), "11", Tr(0) == "she" && SubjectPossessive == "his")) Tr(0) = "he";
  return kGoOn;
}
bool PronounGender() { return PARLENTO_RUN_BLOCK(PronounGenderBody); }

PARLENTO_BLOCK_TWICE
bool RulesOneToTwentyOneBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "liian" glossed "too": a modifier.
  if (GATED(slots.SourceMisses(0) || WordFoldedIs("too"), "1", LowerIs(Tr(0), "too") && Sr(0) == "liian")) WordClass = 5;
  // 2: "hae" glossed "get": "gets", a ready phrase.
  // 2a: not the order opening a clause after its comma: "Kun tulet, hae
  //     lapset." gives "When you come, get the children." (its object kept
  //     its article; the ready phrase lost it, "get children").
  if (GATED(slots.SourceMisses(0) || WordFoldedIs("get"), "2", LowerIs(Tr(0), "get") && Sr(0) == "hae") &&
      !RULE("2a", Tri((TargetIndex > 2).is_true() && (Tr(-1) == ", ").is_true()))) {
    PluralFlag = 1;
    MakeSForm();
    WordClass = 8;
  }
  // 3: "Kilpailevat" glossed "compete": "competing".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("compete"), "3", Tr(0) == "compete" && Sr(0) == "Kilpailevat")) {
    Tr(0) = "competing";
    WordClass = 5;
  }
  // 4: "Oikeus" opening the sentence: "court".
  if (GATED(slots.WordIs("right"), "4", Tr(0) == "right" && TI == 1)) {
    Tr(0) = "court";
    WordClass = 1;
  }
  // 5: "tell" as a ready phrase is a verb.
  if (GATED(slots.WordIs("tell") && (slots.Misses(0) || ClassIs(8)), "5", Tr(0) == "tell" && WordClass == 8)) WordClass = 3;
  // 6: "to all": a modifier tagged "pr"; the side block ends. (It takes the
  // class 5 and its code comes when the word is finished.)
  if (GATED(slots.WordIs("to all"), "6", Tr(0) == "to all")) {
    WordClass = 5;
    SetTagR(0, "pr");
    return kLeave;
  }
  // 7: "lasta" glossed "child": a plural noun.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("child"), "7", Tr(0) == "child" && Sr(0) == "lasta")) {
    WordClass = 1;
    PluralFlag = 1;
  }
  PronounGender();
  // 12: "... needle": "... spike".
  if (GATED(slots.WordEnds(" needle"), "12", EndsWith(Tr(0), " needle"))) Tr(0) = Replace(Tr(0), " needle", " spike");
  // 13: "Aja" glossed "drive": the name.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("drive"), "13", Tr(0) == "drive" && Sr(0) == kDriveName && TI > 2)) {
    Tr(0) = Sr(0);
    WordClass = 2;
  }
  // 14: "huolia" glossed "concern" after an adjective: a plural noun.
  if (GATED(slots.SourceMisses(0) || (slots.WordIs("concern") && (slots.Misses(0) || NumIs(PreviousWordClass, 5))), "14", Tr(0) == "concern" && Sr(0) == "huolia" && PreviousWordClass == 5)) {
    WordClass = 1;
    PluralFlag = 1;
  }
  // 15: "Kolarissa" glossed "in the traffic accident": "in Kolari".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || slots.WordIs("in the traffic accident"), "15", Tr(0) == "in the traffic accident" && Left(Sr(0), 1) == Left(Text(kCollisionPlace), 1))) {
    Tr(0) = kCollisionPlace;
    PendingWord = "in";
    WordClass = 2;
  }
  // 16: "Lakko" glossed "Strike": the firm.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || slots.WordIs("Strike"), "16", Tr(0) == "Strike" && Left(Sr(0), 1) == Left(Text(kStrikeFirm), 1) && TI > 2)) Tr(0) = kStrikeFirm;
  // 17: "Leivo" glossed "lark": the family name.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || slots.WordIs("lark"), "17", Tr(0) == "lark" && Capitalised(Sr(0)))) Tr(0) = kLarkName;
  // 18: a subject pronoun takes its class.
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"i", "you", "we", "they", "he", "she", "it"})), "18", InList(Tr(0), " i you we they he she it "))) WordClass = 29;
  // 19: "belongs": "involve", plural.
  if (GATED(slots.WordIs("belongs"), "19", Tr(0) == "belongs")) {
    Tr(0) = "involve";
    PluralFlag = 1;
    WordClass = 3;
  }
  // 20: men in public life: "his".
  if (GATED(public_men_gate.MayHoldWord(kPublicMen), "20", InList(Tr(0), kPublicMen))) SubjectPossessive = "his";
  // 21: "we" with a waiting word: "we come".
  if (Is(WordClass, 29) && GATED(ClassIs(29) && TextIsNot(DeferredWord, ""), "21", WordClass == 29 && DeferredWord != "")) {
    Tr(0) = Tr(0) + " " + DeferredWord;
    DeferredWord = "";
    DeferredVerb = "";
    WordClass = 8;
  }
  return kGoOn;
}
bool RulesOneToTwentyOne() { return PARLENTO_RUN_BLOCK(RulesOneToTwentyOneBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentyTwoToThirtyNineBody() {
  const SlotBounds slots;

  // 22: "Toivo" glossed "hope" before a capitalised word: the name.
  GATE(slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && Capitalised(Sr(0))) &&
      RULE("22", Sr(-2) == kHopeName)) {
    Tr(-2) = Sr(-2);
  }
  // 23: "... residents" before a plural noun: the word alone.
  GATE(ClassBelow(3) && (slots.Misses(0) || (NumAbove(PluralFlag, 0) && PendingIs("") && CodesEnd("01"))))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass < 3 && PluralFlag > 0 && PendingWord == "" && G(0) == 0) &&
      RULE("23", EndsWith(Tr(-2), " residents"))) {
    Tr(-2) = Replace(Tr(-2), " residents", "");
  }
  // 24: "sinkoa" after a noun with a pending word: "rocket propelled gun".
  if (GATED(slots.SourceMisses(0) || (NumBelow(PreviousWordClass, 3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")), "24", CodesEndWith("01") && Sr(0) == "sinkoa" && PreviousWordClass < 3 && PreviousPendingWord != "")) {
    Tr(0) = "rocket propelled gun";
    WordClass = 1;
  }
  // 25: "jätti": "left", past.
  if (GATED(TextIs(Sr(0).get(), "j\xE4tti"), "25", Sr(0) == "j\xE4tti")) {
    Tr(0) = "leave";
    Tense = 1;
    WordClass = 3;
  }
  // 26: a pending " his" under "their": " their".
  if (GATED(TextEnds(PendingWord, " his") && TextIs(SubjectPossessive, "their"), "26", EndsWith(PendingWord, " his") && SubjectPossessive == "their")) {
    PendingWord = Replace(PendingWord, " his", " their");
  }
  // 27: "were ..." in the slot: the possessive "their".
  if (GATED(slots.WordBegins("were "), "27", BeginsWith(Tr(0), "were "))) SubjectPossessive = "their";
  // 28: "se ... oli." -- "it" with "oli" ending the sentence: "it was".
  if (GATED(slots.WordIs("it") || TextIs(S(SourceTokenCount - 1).get(), "oli"), "28",
            Tr(0) == "it" && S(SourceTokenCount - 1) == "oli")) {
    Tr(0) = "it was";
    WordClass = 8;
    S(SourceTokenCount - 1) = "";
  }
  // 29: "Kaupo" glossed "trade" before a capitalised word: the name.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || slots.SourceMisses(2) || slots.WordIs("trade"), "29", Tr(0) == "trade" && Sr(0) == kTradeName && Capitalised(Sr(2)))) {
    Tr(0) = Sr(0);
    G(0) = 0;
  }
  // 30: "hengen" glossed "person": a genitive name.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("person"), "30", Tr(0) == "person" && Sr(0) == "hengen")) {
    WordClass = 2;
    G(0) = 1;
  }
  // 31: "plunged": "plunge", past.
  if (GATED(slots.WordIs("plunged"), "31", Tr(0) == "plunged")) {
    Tr(0) = "plunge";
    WordClass = 3;
    Tense = 1;
  }
  // 32: "palojen" glossed "fires": "fire", a plural genitive.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("fires"), "32", Tr(0) == "fires" && Sr(0) == "palojen")) {
    Tr(0) = "fire";
    WordClass = 1;
    PluralFlag = 1;
    G(0) = 1;
  }
  // 33: "for long": "long" with "for" pending.
  if (GATED(slots.WordIs("for long"), "33", Tr(0) == "for long")) {
    Tr(0) = "long";
    WordClass = 5;
    PendingWord = "for";
  }
  // 34: "Otan tarjouksen vastaan" -- "take" with "vastaan" ending the
  // sentence: "accept"; the particle is never reached.
  if (GATED(slots.WordIs("take") || TextIs(S(SourceTokenCount - 1).get(), "vastaan"), "34",
            Tr(0) == "take" && S(SourceTokenCount - 1) == "vastaan")) {
    Tr(0) = "accept";
    SourceTokenCount = SourceTokenCount - 2;
    if (Holds(IsBlank(S(SourceTokenCount)))) SourceTokenCount = SourceTokenCount - 1;
  }
  // 35: "Puisto" glossed "park": the family name. (Only the word
  // "Puisto" itself: "Pysäköin auton." opens with the verb "park", not the
  // name.)
  if (GATED(slots.SourceMisses(0) || slots.WordIs("park"), "35",
            Tr(0) == "park" && Left(Sr(0), 1) == "P" && BeginsWith(LCase(Sr(0)), "puisto"))) {
    Tr(0) = kParkName;
  }
  // 36: "valtaako": "does", "overpower" waiting.
  if (GATED(slots.WordIs("valtaako"), "36", Tr(0) == "valtaako")) {
    Tr(0) = "does";
    DeferredWord = "overpower";
    WordClass = 8;
  }
  // 37: "henkilö- ja pakettiauto": "private car and van".
  if (GATED(slots.WordIs("person and van"), "37", Tr(0) == "person and van")) Tr(0) = "private car and van";
  // 38: "ottaa ... huomioon" two words on: "take notice of".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("take"), "38", Tr(0) == "take" && Sr(4) == "huomioon")) {
    Sr(4) = "";
    Tr(0) = "take notice of";
  }
  // 39: "ottaa ... huomioon" ending the sentence: "take into account".
  if (GATED(slots.WordIs("take") || TextIs(S(SourceTokenCount - 1).get(), "huomioon"), "39",
            Tr(0) == "take" && S(SourceTokenCount - 1) == "huomioon")) {
    S(SourceTokenCount - 1) = "";
    Tr(0) = "take into account";
  }
  return kGoOn;
}
bool RulesTwentyTwoToThirtyNine() { return PARLENTO_RUN_BLOCK(RulesTwentyTwoToThirtyNineBody); }

PARLENTO_BLOCK_TWICE
bool RulesFortyToFiftyBody() {
  const SlotBounds slots;
  // 40: "is ..." as a ready phrase after a plural noun: "are ...".
  if (GATED(slots.Misses(0) || (ClassIs(8) && NumAbove(PluralSubject, 0) && CodesEnd("01") && slots.WordBegins("is ")), "40", CodesEndWith("01") && WordClass == 8 && BeginsWith(Tr(0), "is ") && PluralSubject > 0)) {
    Tr(0) = Replace(Tr(0), "is ", "are ");
  }
  // 41: a genitive flag above 1: a genitive name.
  if (GATED(NumAbove(G(0).get(), 1), "41", G(0) > 1)) {
    G(0) = 1;
    WordClass = 2;
  }
  // 42: "-koneen" with "to" pending: a genitive, "to" dropped.
  if (GATED(slots.SourceMisses(0) || PendingIs("to"), "42", EndsWith(Sr(0), "koneen") && PendingWord == "to")) {
    PendingWord = "";
    G(0) = 1;
  }
  // 43: "katua" glossed "regret" after a verb: "street", plural.
  if (GATED(slots.SourceMisses(0) || (slots.WordIs("regret") && (slots.Misses(0) || NumIs(PreviousWordClass, 3))), "43", Tr(0) == "regret" && Sr(0) == "katua" && PreviousWordClass == 3)) {
    Tr(0) = "street";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 44: "tukea" glossed "support" after an adjective: a name.
  if (GATED(slots.SourceMisses(0) || (slots.WordIs("support") && (slots.Misses(0) || NumIs(PreviousWordClass, 5))), "44", Tr(0) == "support" && Sr(0) == "tukea" && PreviousWordClass == 5)) WordClass = 2;
  // 45: "Yhdysvaltain" glossed "american": a genitive.
  if (GATED(slots.WordIs("american"), "45", Tr(0) == "american" && LowerIs(TypedSourceWord, "yhdysvaltain"))) G(0) = 1;
  // 46: "sitä, että" -- "it" before "että" is dropped. The slot is emptied
  // and the word goes on in it; as first written the rule stepped back to
  // the slot before, and the seventh stage then went on with the word
  // before as the current one.
  if (GATED(slots.SourceMisses(0) || slots.SourceMisses(2) || slots.WordIs("it"), "46", Tr(0) == "it" && Sr(0) == "sit\xE4" && Sr(2) == "ett\xE4")) {
    Tr(0) = "";
    WordClass = 9;
    return kLeave;
  }
  // 47, 48: "Pelto", "Vita" glossed as common words: the names as typed.
  if (GATED(slots.WordIs("field"), "47", Tr(0) == "field" && TypedSourceWord == kFieldName)) Tr(0) = TypedSourceWord;
  if (GATED(slots.WordIs("pondweed"), "48", Tr(0) == "pondweed" && TypedSourceWord == kPondweedName)) Tr(0) = TypedSourceWord;
  // 49: "... him" under "her": "... her".
  if (GATED(slots.WordEnds(" him") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "49", EndsWith(Tr(0), " him") && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " him", " her");
  // 50: "his house" as a complete word: "his" pending, "house" a noun.
  Pos = InText(Tr(0), " ");
  if (Is(WordClass, 9) && Holds(WordClass == 9 && Pos > 0) && RULE("50", IsPossessive(Left(Tr(0), Pos - 1)))) {
    PendingWord = Left(Tr(0), Pos - 1);
    Tr(0) = Right(Tr(0), Len(Tr(0)) - Pos);
    WordClass = 1;
  }
  return kGoOn;
}
bool RulesFortyToFifty() { return PARLENTO_RUN_BLOCK(RulesFortyToFiftyBody); }

}  // namespace

bool WordRewritesPronounGender() {
  return RulesOneToTwentyOne() || RulesTwentyTwoToThirtyNine() || RulesFortyToFifty();
}

}  // namespace parlento::pronoun_subject
