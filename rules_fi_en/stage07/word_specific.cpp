// The word-specific fixes of the seventh stage, run once per word among its
// opening rules: "piti" before a verb becomes "should", passive participles
// a perfect ("nähty": "has been seen"), plural verb forms a verb, words that
// are also names stay names ("Kiuru"), a noun after a number in digits
// becomes plural, hyphenated halves join, a participle attribute becomes a
// "which is" clause, possessives agree with the subject, and a few glosses
// are replaced outright. A rule that finishes the word sets the done flag.
#include "rules_fi_en/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.word-fixes"

namespace parlento {

using namespace stage07;

namespace {

// The words that fill the rules' roles of names that are also common words.
constexpr const char* kLarkSurname = "Kiuru";       // "kiuru": lark
constexpr const char* kLastedSurname = "Kesti";     // "kesti": lasted
constexpr const char* kWhitherGivenName = "Minne";  // "minne": whither
constexpr const char* kStonySurname = "Kivinen";    // "kivinen": stony
constexpr const char* kFlameName = "Liekki";        // "liekki": flame
constexpr const char* kMalePublicFigure = " urho kekkonen ";

// The word ends the stage: the done flag set, the sub-stage left.
bool Done(Num& done) {
  done = 1;
  return kLeave;
}

// Rules 1 to 12: the modal "piti", passive participles, words that are also
// names, verbs read as nouns.
bool ModalsParticiplesNames(Num& done) {
  const SlotBounds slots;
  // 1: "piti mennä": "should go".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 0) && CodesEnd("03"), "1", CodesEndWith("03") && WordClass == 3 && Tense == 0)) {
    if (Sr(-2) == "piti") Tr(-2) = "should";
    if (Tr(-2) == "to hold") Tr(-2) = "should";
    if (Tr(-2) == "hold") Tr(-2) = "should";
    if (Tr(-2) == "holds") Tr(-2) = "should";
    if (Tr(-2) == "should") {
      AppendCode("03");
      return Done(done);
    }
  }
  // 2: "nähty": "has been seen".
  if (GATED(TextIs(LookedUpForm, "n\xE4hty"), "2", LookedUpForm == "n\xE4hty")) {
    Tr(0) = "see";
    WordClass = 3;
    Tense = 2;
    PendingWord = "has been";
  }
  // 3: "koettu": "experienced".
  if (GATED(TextIs(LookedUpForm, "koettu"), "3", LookedUpForm == "koettu")) {
    Tr(0) = "experience";
    WordClass = 3;
    Tense = 2;
  }
  // 4: "Kiurun" glossed "lark": the surname.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("lark"), "4", Tr(0) == "lark" && BeginsWith(Sr(0), "K"))) {
    Tr(0) = kLarkSurname;
    WordClass = 2;
    Tense = 0;
  }
  // 5: "Kesti" glossed "last": the surname.
  if (GATED(slots.WordIs("last"), "5", Tr(0) == "last" && TypedSourceWord == kLastedSurname)) {
    Tr(0) = TypedSourceWord;
    WordClass = 2;
    Tense = 0;
  }
  // 6: "kestävät" glossed "last": a present verb.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("last"), "6", Tr(0) == "last" && Sr(0) == "kest\xE4v\xE4t")) {
    WordClass = 3;
    Tense = 0;
  }
  // 7: "palasivat" glossed "pieces": "returned".
  if (GATED(slots.WordIs("pieces") && (slots.Misses(0) || TextIs(TypedSourceWord, "palasivat")), "7", Tr(0) == "pieces" && TypedSourceWord == "palasivat")) {
    Tr(0) = "return";
    WordClass = 3;
    Tense = 1;
  }
  // 8: "olivat": "were".
  if (GATED(slots.WordIs("be") && (slots.Misses(0) || TextIs(TypedSourceWord, "olivat")), "8", Tr(0) == "be" && TypedSourceWord == "olivat")) {
    WordClass = 95;
    Tr(0) = "were";
  }
  // 9: "alle" glossed "under", not after a genitive: an adjective.
  GATE(slots.Misses(0) || (TextIs(TypedSourceWord, "alle") && slots.WordIs("under")))
  if (Holds(Tr(0) == "under" && TypedSourceWord == "alle") && RULE("9", G(-2) == 0)) {
    AppendCode("05");
    return Done(done);
  }
  // 10: "tuovat": a verb.
  if (GATED(slots.WordIs("bring") && (slots.Misses(0) || TextIs(TypedSourceWord, "tuovat")), "10", Tr(0) == "bring" && TypedSourceWord == "tuovat")) WordClass = 3;
  // 11: "Minne" glossed "which": the given name.
  if (GATED(slots.WordIs("which"), "11", Tr(0) == "which" && TypedSourceWord == kWhitherGivenName)) {
    WordClass = 2;
    Tr(0) = TypedSourceWord;
  }
  // 12: "menee" glossed "goes": "is going".
  if (GATED(slots.WordIs("goes"), "12", Tr(0) == "goes")) {
    Tr(0) = "is going";
    WordClass = 3;
    PluralFlag = 1;
    AppendCode("03");
    return Done(done);
  }
  return kGoOn;
}

// Rules 13 to 22: a dangling "for", plural agreement, participles in -va
// and -vä, genitive groups, numerals, hyphenated words before "ja".
bool AgreementNumeralsHyphens(Num& done) {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // 13: "waiting for" before a comma: "waiting".
  // (Not where the question asks for the thing: "Mit\xE4 etsit?".)
  if (GATED(slots.SourceMisses(1) || slots.WordEnds(" for"), "13",
            EndsWith(Tr(0), " for") && Sr(1) != " " && !AsksForTheThingHere())) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 4);
  }
  // 14: "is ..." after a plural noun: "are ...".
  if (GATED(slots.Misses(0) || (NumAbove(PluralSubject, 0) && CodesEnd("01") && slots.WordBegins("is ")), "14", CodesEndWith("01") && BeginsWith(Tr(0), "is ") && PluralSubject > 0)) {
    Tr(0) = "are " + Mid(Tr(0), 4);
    AppendCode("88");
    return Done(done);
  }
  // 15: "juokseva" glossed "running" after a noun: a participle.
  GATE(ClassIs(5) && (slots.Misses(0) || (PendingIs("") && TextIs(PreviousPendingWord, "") && CodesEnd("01"))))
  if (Is(WordClass, 5) &&
      Holds(CodesEndWith("01") && WordClass == 5 && PendingWord == "" && G(0) == 0 && PreviousPendingWord == "") &&
      GATED(slots.Misses(-2) || slots.WordEnds("ing"), "15", G(-2) == 0 && InList(Right(LookedUpForm, 2), " va v\xE4 ") && EndsWith(Tr(0), "ing"))) {
    SetTagR(0, "va");
    AppendCode("05");
    return Done(done);
  }
  if (Below(WordClass, 3)) {
    // 16: "viime viikon": the word before a genitive is a genitive noun.
    GATE(slots.Misses(0) || (ClassBelow(3) && !NumIs(PreviousWordClass, 3)))
    if (Holds(TI > 2 && WordClass < 3 && G(0) > 0 && !CodesEndWith("88") && PreviousWordClass != 3) &&
        RULE("16", LCaseIn(Sr(-2),
                          " viime koko melkein l\xE4hes yli eri ensi jo yh\xE4 my\xF6s taas nyt j\xE4lleen "))) {
      SetTagR(-2, "g1");
      SetCodeR(-2, "01");
      G(-2) = 1;
    }
  }
  // 17: "Nokia lisää" glossed "increase" after a name: "add".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("increase")))
  if (Holds(CodesEndWith("01") && Tr(0) == "increase") && RULE("17", BeginsWithCapital(Sr(-2)))) Tr(0) = "add";
  // 18: "aika hyvä": "quite good". The reads of the word before are
  // nested under the test that there is one: a first word split into
  // several slots ("he eivät": "they are not") has no source word before
  // it, and "they" must not become "quite".
  GATE(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass == 5 && PendingWord == "" && G(0) == 0) &&
      GATED(SourceMisses(-2) || enfi::SlotIs(-2, "time"), "18", Tr(-2) == "time" && Sr(-2) == "aika")) {
    Tr(-2) = "quite";
    SetCodeR(0, "05");
  }
  if (Below(WordClass, 3)) {
    // 19: "3 kissaa ja": a noun after a number in digits is plural. The
    // first word of a sentence has no number before it.
    GATE(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("")))
    if (Holds(WordClass < 3 && G(0) == 0 && PendingWord == "" && InList(Sr(2), " ja tai ")) && SI > 2 &&
        RULE("19", Val(Sr(-2)) > 0)) {
      PluralFlag = 1;
    }
    // 20: "5 pientä kissaa": plural after a numeral and an adjective.
    GATE(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass < 3 && G(0) == 0 && PendingWord == "" && PluralFlag == 0) &&
        RULE("20", Val(Sr(-2)) > 0)) {
      PluralFlag = 1;
    }
    // 21: "pien- ja keskisuuret": "small and" in the slot before.
    if (GATED(slots.Misses(0) || slots.SourceMisses(1) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")), "21", CodesEndWith("05") && WordClass < 3 && G(0) == 0 && PendingWord == "" && Sr(1) == "- " && Sr(2) == "ja")) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " and";
      TI = TI - 2;
      SI = SI + 2;
      return Done(done);
    }
    // 22: "EU -maiden": the genitive joins the word before.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && GATED(enfi::SourceSlotIs(-1, " -"), "22", Sr(-1) == " -")) {
      ApplySourceCapitalisation();
      MergeIntoPrevious();
      SetTagR(0, "g1");
      G(0) = 1;
      return Done(done);
    }
  }
  return kGoOn;
}

// Rules 23 to 30: base-form verbs, participle attributes, capitalised words
// after a genitive, possessives, "by" for "with", "must not".
bool AttributesPossessives(Num& done) {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 23: "alkaa sataa": the word before, its own form plus "a", is absorbed.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && CodesEnd("01"), "23", CodesEndWith("01") && WordClass == 3 && TypedSourceWord == LookedUpForm)) {
    if (Sr(-2) == PreviousLookedUpForm + "a") SetCodeR(-2, "88");
    if (Sr(-2) == PreviousLookedUpForm + "\xE4") SetCodeR(-2, "88");
  }
  // 24: "talossa olevat ihmiset": "people which are in the house".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("0188")), "24", CodesEndWith("0188") && WordClass < 3 && G(0) == 0)) {
    if (InList(PendingWord, " my your our their his her its ")) {
      Tr(0) = PendingWord + " " + Tr(0);
      PendingWord = "";
    }
    if (PendingWord == "" && tagR(-4) == "pr" && Tr(-2) == "being") {
      Text phrase;
      if (PluralFlag > 0) {
        phrase = "which are";
      } else {
        phrase = "which is";
      }
      ApplySourceCapitalisation();
      Tr(-4) = Tr(0) + " " + phrase + " " + Tr(-4);
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      TI = TI - 4;
      SetTagR(0, "  ");
      return Done(done);
    }
  }
  // 25: "talon Helsinki": the genitive before a capitalised word is absorbed.
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && BeginsWithCapital(Sr(0)) && PendingWord == "" && G(0) == 0) &&
      RULE("25", tagR(-2) == "g1")) {
    SetCodeR(-2, "88");
  }
  // 26: "his ..." when the subject is plural: "their ...".
  if (GATED(slots.WordBegins("his ") && (slots.Misses(0) || TextIs(SubjectPossessive, "their")), "26", BeginsWith(Tr(0), "his ") && SubjectPossessive == "their")) {
    Tr(0) = "their " + Mid(Tr(0), 5);
    AppendCode("88");
    return Done(done);
  }
  // 27: after a possessive, a gloss holding its own possessive empties it.
  if (GATED(CodesEnd("98"), "27", CodesEndWith("98"))) {
    if (Contains(Tr(0), " his ")) Tr(-2) = "";
    if (Contains(Tr(0), " their ")) Tr(-2) = "";
    if (Contains(Tr(0), " its ")) Tr(-2) = "";
  }
  // 28: "people": the subject possessive is "their".
  if (GATED(slots.WordIs("people"), "28", Tr(0) == "people")) SubjectPossessive = "their";
  // 29: "with ..." before "by ...": "by ...".
  GATE(ClassIs(9) && (slots.Misses(0) || slots.WordBegins("by ")))
  if (Is(WordClass, 9) && Holds(BeginsWith(Tr(0), "by ") && TI > 2 && WordClass == 9) &&
      RULE("29", BeginsWith(Tr(-2), "with "))) {
    Tr(-2) = "by " + Mid(Tr(-2), 6);
  }
  // 30: "must not" before a word that is no verb: "does not get".
  GATE(!ClassIs(3))
  if (Holds(TI > 2 && WordClass != 3) && GATED(enfi::SlotIs(-2, "must not"), "30", Tr(-2) == "must not")) {
    Tr(-2) = " does not get";
    SetCodeR(-2, "88");
  }
  return kGoOn;
}

// Rules 31 to 44: glosses of single words, classes of genitives, the first
// word of a sentence.
bool SingleWordsFirstWord(Num& done) {
  const SlotBounds slots;
  // 31: "helmi-" glossed "bead": "February".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("bead"), "31", Tr(0) == "bead" && Sr(1) == "- ")) Tr(0) = "February";
  // 32: "his" when the subject is a woman: "her".
  if (GATED(slots.WordIs("his") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "32", Tr(0) == "his" && SubjectPossessive == "her")) Tr(0) = "her";
  // 33: "were": an auxiliary.
  if (GATED(slots.WordIs("were"), "33", Tr(0) == "were")) WordClass = 95;
  // 34: "Johdin" glossed "conductor": "I led".
  if (GATED(slots.WordIs("conductor") && (slots.Misses(0) || TextIs(TypedSourceWord, "Johdin")), "34", Tr(0) == "conductor" && TypedSourceWord == "Johdin")) {
    Tr(0) = "I led";
    WordClass = 8;
  }
  // 35: "... more" as a noun: "... addition".
  if (Below(WordClass, 3) && GATED(slots.WordEnds(" more") && (slots.Misses(0) || ClassBelow(3)), "35", EndsWith(Tr(0), " more") && WordClass < 3)) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 5) + " addition";
  }
  // 36: "jää" glossed "ice" after a noun: "leave".
  if (GATED(slots.WordIs("ice") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && TextIs(TypedSourceWord, "j\xE4\xE4"))), "36", Tr(0) == "ice" && TypedSourceWord == "j\xE4\xE4" && PreviousWordClass < 3)) {
    WordClass = 3;
    Tr(0) = "leave";
    PluralFlag = 1;
  }
  // 37: "olivat": "were", finished (rule 8 has already made it "were").
  if (GATED(slots.WordIs("be") && (slots.Misses(0) || TextIs(TypedSourceWord, "olivat")), "37", Tr(0) == "be" && TypedSourceWord == "olivat")) {
    WordClass = 95;
    Tr(0) = "were";
    AppendCode("95");
    return Done(done);
  }
  // 38: "täyttää 50 vuotta": "become".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || slots.WordIs("fill"), "38", Tr(0) == "fill" && Val(Sr(2)) > 0 && Sr(4) == "vuotta")) Tr(0) = "become";
  // 39: "Kivisen" glossed "stony": the surname.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("stony"), "39", Tr(0) == "stony" && BeginsWith(Sr(0), "K"))) {
    WordClass = 1;
    Tr(0) = kStonySurname;
  }
  // 40: a genitive is a noun.
  if (GATED(NumAbove(G(0).get(), 0), "40", G(0) > 0)) {
    WordClass = 1;
    G(0) = 1;
  }
  // 41: the first word of a sentence: a small first letter.
  if (GATED(NumIs(TargetIndex, 1), "41", TargetIndex == 1)) LowerCharAt(1);
  // 42: "to be ..." as an adjective: a complete word.
  if (Is(WordClass, 5) && GATED(slots.WordBegins("to be ") && (slots.Misses(0) || ClassIs(5)), "42", BeginsWith(Tr(0), "to be ") && WordClass == 5)) WordClass = 9;
  // 43: "loukata ilmatilaa" glossed "hurt": "infringe".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("hurt"), "43", Tr(0) == "hurt" && BeginsWith(Sr(4), "ilma"))) Tr(0) = "infringe";
  // 44: "Jumalan uskoa" after a genitive: "belief".
  GATE(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass == 3 && Sr(0) == "uskoa") && RULE("44", G(-2) > 0)) {
    Tr(0) = "belief";
    WordClass = 2;
  }
  return kGoOn;
}

// Rules 45 to 57: deferred verbs, plural flags of verbs, "sekä",
// possessives, and the last single-word fixes.
bool DeferredVerbsLastFixes(Num& done) {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 45: "did" before a held-back "be ...": "was".
  if (GATED(slots.WordIs("did") && (slots.Misses(0) || TextBegins(DeferredVerb, "be ")), "45", Tr(0) == "did" && BeginsWith(DeferredVerb, "be "))) {
    Tr(0) = "was";
    DeferredVerb = Mid(DeferredVerb, 4);
    AppendCode("88");
    return Done(done);
  }
  // 46: a held-back verb goes behind the word before a pending word.
  if (Holds(TI > 2) && RULE("46", DeferredVerb != "" && PendingWord != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
    DeferredWord = "";
  }
  // 47: a verb found under a form in -aa or -ää: plural.
  if (Is(WordClass, 3) && GATED(ClassIs(3), "47", InList(Right(LookedUpForm, 2), " aa \xE4\xE4 ") && WordClass == 3)) {
    // 47a: not after "I", "you", "we" or "they" ("Me pidämme tästä." We like this).
    if (!(PersonalSubjectBefore() && RULE("47a", Tri(true)))) PluralFlag = 1;
  }
  // 48: "sekä" after a noun is read as "ja".
  if (Below(WordClass, 3) && GATED(slots.SourceMisses(2) || ClassBelow(3), "48", Sr(2) == "sek\xE4" && WordClass < 3)) Sr(2) = "ja";
  // 49: an inflected verb in a doubled vowel ("tulee"): plural.
  if (Is(WordClass, 3) && GATED(ClassIs(3), "49", InList(Right(TypedSourceWord, 2), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ") &&
                                         TypedSourceWord != LookedUpForm && WordClass == 3)) {
    PluralFlag = 1;
  }
  // 50: "... his ..." when the subject is a woman: "... her ...".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "her"), "50", Contains(Tr(0), " his ") && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " his ", " her ");
  // 51: a man's name: the subject possessive is "his".
  if (GATED(core::CurrentTargetOr([](const std::string& t) {
              return LowerEquals(t, "urho") || LowerEquals(t, "kekkonen") || LowerEquals(t, "urho kekkonen");
            }),
            "51", LCaseIn(Tr(0), kMalePublicFigure))) SubjectPossessive = "his";
  // 52: "kauppa-" glossed "shop": "business".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("shop"), "52", Tr(0) == "shop" && Sr(1) == "- ")) Tr(0) = "business";
  // 53: "killed": the simple past of "kill".
  if (GATED(slots.WordIs("killed"), "53", Tr(0) == "killed")) {
    Tr(0) = "kill";
    WordClass = 3;
    Tense = 1;
  }
  // 54: "threatens": "threaten", plural.
  if (GATED(slots.WordIs("threatens"), "54", Tr(0) == "threatens")) {
    Tr(0) = "threaten";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 55: "Liekki" glossed "flame": the name.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("flame"), "55", Tr(0) == "flame" && Sr(0) == kFlameName)) Tr(0) = Sr(0);
  // 56: "kello 8 alkaen": "starting at 8". At the first word there is no
  // slot before to join.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("while starting"), "56", Tr(0) == "while starting" && Sr(0) == "alkaen")) {
    Tr(0) = "starting";
    PendingWord = "";
    WordClass = 81;
    if (Holds(TI > 2) && Holds(BeginsWith(LCase(Tr(-2)), "at "))) {
      Tr(-2) = "starting " + Tr(-2);
      TI = TI - 2;
      return Done(done);
    }
  }
  // 57: "olisi voinut päästä": "could have got", "päästä" used up. The
  // sentence keeps its last tokens (its closing mark among them).
  if (GATED(slots.SourceMisses(4) || slots.WordIs("could have"), "57", Tr(0) == "could have" && Sr(4) == "p\xE4\xE4st\xE4")) {
    Tr(0) = "could have got";
    Sr(4) = "";
  }
  return kGoOn;
}

}  // namespace

void ApplyWordSpecificRulesFiEn(Num& done) {
  core::Tolerant tolerant;
  static constexpr bool (*kBlocks[])(Num&) = {
      ModalsParticiplesNames, AgreementNumeralsHyphens, AttributesPossessives,
      SingleWordsFirstWord,   DeferredVerbsLastFixes,
  };
  for (auto block : kBlocks) {
    if (block(done)) return;
  }
}

}  // namespace parlento
