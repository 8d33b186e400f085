// Third stage, second block: genitive phrases joined with "'s", a
// postposition after a genitive made a prepositional phrase in front of
// its noun ("talon edessä": "in front of the house"), modals before a verb
// in its base form, the have-clause of an adessive word before "on" or
// "oli" ("talolla on": "the house has"), multi-word names, and single
// glosses chosen for the wrong reading.
#include "rules_fi_en/bare_after_before.h"
#include "english/place_nouns.h"
#include "rules_fi_en/stage03/stage03.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage03.genitives"

namespace parlento::stage03 {
namespace {

// 32, 33: "accompany" two or four slots before a verb: "could".
struct AccompanyRow {
  const char* word;
  bool four_back;  // also tested four slots back
};
constexpr AccompanyRow kAccompany[] = {
    {"will accompany", true}, {"is accompanying", true}, {"accompanies", true},
    {"accompany", false},     {"to accompany", true},
};

// The last two letters of the typed word are those of a past participle.
Tri PastParticipleEnding() { return InList(Right(CasedSourceWord, 2), " ut yt "); }
// The adessive word before "on" or "oli".
// (Guard of 14 to 16: a place or a time owns nothing, "Kadulla on auto." is
// "There is a car in the street.", not "Street has a car.".)
// (Nor a postposition after its genitive: "Huoneen keskell\xE4 on p\xF6yt\xE4." is
// "There is a table in the middle of the room.", was "Room middle of has
// table".)
Tri AdessiveBefore(const char* verb) {
  const Tri adessive = Sr(2) == verb && InList(Right(Sr(0), 3), " lla llä "_cp);
  if (!adessive.is_true()) return adessive;
  if ((TargetIndex > 2).is_true() && (tagR(-2) == "g1" && InList(Sr(0), PostpositionList)).is_true()) return Tri(false);
  return Tri(!PlaceNotOwner(Tr(0).get()));
}

PARLENTO_BLOCK_TWICE
bool RulesOneToElevenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num digit;
  Num noted;

  // 1: "Seuraa ..." at the start: "follow", not "company".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("company"), "1", TI == 1 && Tr(0) == "company" && Sr(0) == "Seuraa")) {
    Tr(0) = "follow";
    WordClass = 3;
  }
  // 2: "voisi hyvin tehdä": "could well do", the verb in its base form.
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
  if (Is(WordClass, 3) &&
      Holds(HistoryLacksNegation() && TI > 4 && WordClass == 3 && PendingWord == "" && Tense == 0) &&
      RULE("2", InList(Tr(-4), " can could would should "))) {
    return AppendAndLeave("03");
  }
  // 3: "nopeasti olla valmis": "to be quickly ready" in one slot.
  GATE(slots.Misses(0) || (ClassIs(9) && slots.WordBegins("to be ")))
  if (Holds(TI > 2 && WordClass == 9 && BeginsWith(Tr(0), "to be ")) && RULE("3", EndsWith(Sr(-2), "sti"))) {
    StripArticleAndToBe();
    Tr(-2) = "to be " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    PendingWord = "";
    return kLeave;
  }
  // 4: "antoi Matin talolle": "to the Matti's house" in one slot.
  GATE(ClassBelow(3) && PendingIs("to") && CodesEnd("0301"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0301") && WordClass < 3 && PendingWord == "to") &&
      RULE("4", tagR(-2) == "g1" && EndsWith(CasedSourceWord, "n"))) {
    if (Holds(PluralSubject > 0)) {
      Tr(-2) = Tr(-2) + "'";
    } else {
      Tr(-2) = Tr(-2) + "'s";
    }
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) MakeSForm();
    Tr(-2) = "to the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    return kLeave;
  }
  // 5: an untranslated word after a genitive: the genitive is absorbed.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && LCase(Tr(0)) == LCase(CasedSourceWord)) &&
      RULE("5", tagR(-2) == "g1")) {
    SetCodeR(-2, "88");
  }
  if (Is(WordClass, 3)) {
    // 6: "hintojen nousua": a noun, "rise".
    GATE(ClassIs(3) && SourceIs("nousua") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass == 3 && CasedSourceWord == "nousua") && RULE("6", tagR(-2) == "g1")) {
      WordClass = 1;
    }
  }
  if (Is(WordClass, 3)) {
    // 7: "Matin lukiessa": "while Matti reading".
    GATE(slots.Misses(0) || (ClassIs(3) && CodesEnd("01") && slots.WordEnds("ing")))
    if (Holds(CodesEndWith("01") && WordClass == 3 && InList(PendingWord, " while when ") &&
              EndsWith(Tr(0), "ing")) &&
        RULE("7", tagR(-2) == "g1")) {
      Tr(-2) = PendingWord + " " + Tr(-2);
      return AppendAndLeave("03");
    }
    // 8: "lukiessa": "while reading".
    if (GATED(slots.Misses(0) || ClassIs(3), "8", !CodesEndWith("01") && WordClass == 3 && InList(PendingWord, " while when ") &&
                      EndsWith(Tr(0), "ing"))) {
      Tr(0) = PendingWord + " " + Tr(0);
      return AppendAndLeave("03");
    }
    // 9: the -ing form wanted after "while" or "when".
    if (GATED(ClassIs(3) && NumIs(IngFormFlag, 1) && !PendingIs(""), "9", WordClass == 3 && IngFormFlag == 1 && PendingWord != "" && InList(PendingWord, " while when "))) {
      MakeIngForm();
      Tr(0) = PendingWord + " " + Tr(0);
      return AppendAndLeave("03");
    }
    // 10: "joka tulee": "which will come".
    GATE(ClassIs(3) && NumIs(Tense, 0) && NumIs(IngFormFlag, 0) && PendingIs("") && TextIs(DeferredVerb, "") && TextIs(DeferredWord, "") && CodesEnd("88"))
    if (Holds(CodesEndWith("88") && WordClass == 3 && PendingWord == "" && DeferredVerb == "" &&
              DeferredWord == "" && Tense == 0 && IngFormFlag == 0) &&
        RULE("10", LCaseIs(Tr(-2), "which"))) {
      Tr(0) = "will " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 11: "Matti Meikäläinen asuu": the capitalised words after the word make one name.
  digit = 0;
  if (Holds(SI > 2)) digit = InStr(1, "0123456789", Left(Sr(-2), 1));
  if (Below(WordClass, 3) && GATED(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("")), "11", digit == 0 && WordClass < 3 && PendingWord == "" && G(0) == 0 &&
                                            BeginsWithCapital(Sr(2)))) {
    noted = SI;
    AssembleProperNamePhrase();
    if (Holds(SI > noted && Sr(1) != " ")) return AppendAndLeave("01");
  }
  return kGoOn;
}
bool RulesOneToEleven() { return PARLENTO_RUN_BLOCK(RulesOneToElevenBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwelveToTwentyFiveBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num p;
  Num flag;
  Text verb;
  Text noun;

  if (Below(WordClass, 3)) {
    // 12: "talossa, puutarhassa": "in the house, garden" in one slot.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "") &&
        RULE("12", PendingWord == PreviousPendingWord && Tr(-1) == ", ")) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
    // 13: "isossa talossa": "in the big house" in one slot.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass < 3 && PendingWord != "") &&
        RULE("13", PendingWord == PreviousPendingWord)) {
      ApplySourceCapitalisation();
      JoinBack();
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 14: "talolla on" glossed "at the house": "the house has".
  p = slots.WordBlank();
  if (Holds(p > 0)) {
    flag = 0;
    if (Holds(Contains(" in on with at ", " " + Left(Tr(0), p)) && AdessiveBefore("on"))) flag = 1;
    if (RULE("14", flag > 0)) {
      StripArticleAndToBe();
      PendingWord = "";
      Tr(0) = Tr(0) + " has";
      SI = SI + 2;
      return AppendAndLeave("88");
    }
  }
  if (Below(WordClass, 3)) {
    // 15: "talolla on": "house has"; "taloilla on": "houses have".
    if (GATED(slots.SourceMisses(0) || enfi::SourceSlotIs(2, "on"), "15",
              WordClass < 3 && InList(PendingWord, " in on with ") && AdessiveBefore("on"))) {
      if (Holds(PluralFlag == 0)) {
        verb = " has";
      } else {
        verb = " have";
      }
      ApplySourceCapitalisation();
      Tr(0) = Tr(0) + verb;
      SI = SI + 2;
      return AppendAndLeave("88");
    }
    // 16: "talolla oli": "house had".
    if (GATED(slots.SourceMisses(0) || enfi::SourceSlotIs(2, "oli"), "16",
              WordClass < 3 && InList(PendingWord, " in on with ") && AdessiveBefore("oli"))) {
      // 16a: a plural owner keeps its plural: "Lapsilla oli koira." gives
      //      "The children had a dog" (was "The child had").
      if (RULE("16a", PluralFlag > 0)) MakeSForm();
      Tr(0) = Tr(0) + " had";
      SI = SI + 2;
      return AppendAndLeave("88");
    }
    // 17: "suuren talon": the genitive noun joins its genitive adjective.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) && RULE("17", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      JoinBack();
      SetCodeR(0, "01");
      return kLeave;
    }
    // 18: "talon Matin": the lower-case genitive before a capitalised one is absorbed.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(CasedSourceWord)) &&
        RULE("18", tagR(-2) == "g1" && BeginsWithSmall(Sr(-2)))) {
      SetCodeR(-2, "88");
    }
    // 19: the same before a capitalised word with a pending preposition.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && BeginsWithCapital(CasedSourceWord)) &&
        RULE("19", tagR(-2) == "g1" && BeginsWithSmall(Sr(-2)))) {
      SetCodeR(-2, "88");
    }
  }
  // 20: "maiden välisessä sodassa": "in the war between" the countries.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("in the war between")), "20", CodesEndWith("01") && Tr(0) == "in the war between")) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  if (Is(WordClass, 3)) {
    // 21: "Matin kirjoittama": "written by" after a genitive.
    GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && CodesEnd("01") && slots.WordEnds(" by")))
    if (Holds(CodesEndWith("01") && WordClass == 3 && Tense == 2 && EndsWith(Tr(0), " by")) &&
        RULE("21", tagR(-2) == "g1")) {
      MakePastForm();
      SetTagR(0, "pp");
      return AppendAndLeave("03");
    }
    // 22: a plural verb right after a comma: its plural form.
    GATE(ClassIs(3) && NumAbove(PluralFlag, 0) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 3 && PluralFlag > 0 && PendingWord == "") && RULE("22", Tr(-1) == ", ")) {
      MakeSForm();
      return AppendAndLeave("03");
    }
  }
  // 23: "yli sata": "over hundred" in one slot.
  if ((PendingWord == "").is_true() && Above(TI, 2) && Holds(TI > 2 && InSharedList(number_words_list, Tr(0), NumberWords) && PendingWord == "") &&
      RULE("23", InList(Tr(-2), " over under almost nearly "))) {
    MergeIntoPrevious();
    DropCodes();
    AppendCode("05");
    if (Holds(G(2) != 0)) SetTagR(0, "g1");
    return kLeave;
  }
  // 24: "kun talo on rakennettu": "when the house".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs("when") && CodesEnd("01"), "24", CodesEndWith("01") && PendingWord == "when" && WordClass == 3 && Tense == 2)) {
    Tr(-2) = "when " + Tr(-2);
    PendingWord = "";
    MakePastForm();
    WordClass = 8;
  }
  // 25u: a postposition after a number in the genitive goes before it, and
  //      after two numbers joined by "ja" before both: "viiden ja kuuden
  //      välillä" gives "between five and six" (was "five and six
  //      between"), "kahden jälkeen" "after two".
  if (Is(WordClass, 81) && GATED(ClassIs(81) && CodesEnd("05"), "25u",
                                 WordClass == 81 && CodesEndWith("05") && EndsWith(Sr(-2), "n") &&
                                     InSharedList(number_words_list, Tr(-2), NumberWords))) {
    // 25v: the two numbers joined by "and".
    if (Holds(TI > 6) && RULE("25v", Tri((CodesEndWith("058805") && Tr(-4) == "and" && EndsWith(Sr(-6), "n") &&
                                          InSharedList(number_words_list, Tr(-6), NumberWords))
                                             .is_true()))) {
      Tr(-6) = Tr(0) + " " + Tr(-6) + " and " + Tr(-2);
      TI = TI - 6;
      DropCodes();
      DropCodes();
    } else {
      Tr(-2) = Tr(0) + " " + Tr(-2);
      TI = TI - 2;
    }
    // 25w: "kello" before the number is not said: "kello viiden jälkeen"
    //      gives "after five" (was "clock after five").
    if (Holds(TI > 2) && RULE("25w", Tri((LCase(Tr(-2)) == "clock").is_true()))) {
      Tr(-2) = Tr(0);
      TI = TI - 2;
      DropCodes();
    }
    SetCodeR(0, "88");
    SetTagR(0, "  ");
    // (Opening the sentence, the phrase takes a comma after it: "Viiden
    // jälkeen kauppa on kiinni." gives "After five, the shop is closed".)
    if (Holds(TI == 1 && SI + 1 < SourceTokenCount)) Sr(1) = ", ";
    return kLeave;
  }
  // 25: "talon edessä": "in front of the house", a comma after it.
  if (!Is(WordClass, 3) && CodesEndWith("01").is_true()) {
    if (Holds(!Contains(LookedUpForm, " "))) TranslatePostpositionPhrases();
    GATE(slots.Misses(-2) || slots.SourceMisses(-2) || ClassIs(81))
    if (Holds(WordClass == 81 && Tr(-2) == Sr(-2) && BeginsWithCapital(Tr(-2)) && EndsWith(Tr(-2), "n"))) {
      SetTagR(-2, "g1");
    }
    // (Guarded: "ilman" before a word or a clause is the preposition, and
    // the genitive before it an object: "Hän joi kahvin ilman sokeria."
    // gives "He drank the coffee without sugar", not "without the coffee
    // sugar"; "..., huoneensa ilman, että ..." "her room without".)
    const bool ilman_leads = (Sr(0) == "ilman").is_true() && (Sr(1) == " " || Sr(1) == ", ").is_true();
    if (Is(WordClass, 81) && !ilman_leads && GATED(slots.Misses(-2) || ClassIs(81), "25", WordClass == 81 && tagR(-2) == "g1")) {
      noun = Tr(-2);
      GATE(NumIs(SentenceStartsWithName, 0))
      if (Holds(SentenceStartsWithName == 0 && TI == 3)) noun = LCase(T(1));
      // 25b: a name opening the sentence keeps its capital and takes none:
      //      "Tomin kanssa" -- "With Tom".
      const bool name = GATED(NumIs(NameGenitiveSlot, 1), "25b", TI == 3 && NameGenitiveSlot == 1 && BeginsWithCapital(T(1)));
      if (name) noun = T(1);
      // 25a: a mass noun or a pronoun takes none: "lounaan jälkeen" --
      // "after lunch".
      // 25d: so do a place or a meal after "after" and "before": "Menen
      //      kotiin koulun jälkeen." gives "after school".
      // 25n: so does a name inside the sentence: "Puhuin Tomin kanssa
      //      tunnin." gives "with Tom" (was "with the Tom").
      //      (Not the rain or the snow a thing happens because of: "Emme
      //      voineet menn\xE4 ulos sateen takia." -- "because of the rain",
      //      was "because of rain"; "after rain" may be said in general.)
      const bool weather_of_one_time =
          (InList(LCase(noun), " rain snow ") && InList(Tr(0), " because of during ")).is_true();
      const bool bare = name || RULE("25a", TakesNoArticle(noun) && !weather_of_one_time) || RULE("25d", Tri(fi_en::BareAfterBefore(Tr(0), noun))) ||
                        RULE("25n", Tri((TI > 3).is_true() && BeginsWithCapital(noun).is_true()));
      // 25e: a demonstrative in the genitive before the owner goes into the
      //      phrase in place of "the": "Tarvitsen apua n\xE4iden laatikoiden
      //      kanssa." gives "help with these boxes" (was "help these with the
      //      boxes"), "tuon talon edess\xE4" "in front of that house".
      if (!name && Holds(TI > 4)) {
        Text demonstrative;
        demonstrative = Trim(Tr(-4));
        if (RULE("25e", Tri((InList(demonstrative, " this that these those ") &&
                             LCaseIn(Sr(-4), " t\xE4m\xE4n tuon n\xE4iden noiden ")).is_true()))) {
          Tr(-4) = Tr(0) + " " + demonstrative + " " + Tr(-2);
          TI = TI - 4;
          DropCodes();
          SetCodeR(0, "88");
          SetTagR(0, "  ");
          SetTagR(2, "  ");
          if (Holds(SI + 1 < SourceTokenCount)) Sr(1) = ", ";
          return kLeave;
        }
      }
      // 25c: two owners joined by "and" each take their "the": "postin ja
      //      apteekin välissä" gives "between the post office and the
      //      pharmacy" (was "and pharmacy").
      if (!bare && !noun.bad()) {
        const std::string& joined = noun.str();
        const std::size_t at = joined.find(" and ");
        const std::string second = at == std::string::npos ? std::string() : joined.substr(at + 5);
        const std::string first_word = second.substr(0, second.find(' '));
        if (!second.empty() && !BeginsWithCapital(Text(second)).is_true() && !InList(Text(first_word), " the a an my your his her its our their this that these those ").is_true() &&
            !TakesNoArticle(Text(second)) && RULE("25c", Tri(true))) {
          noun = Text(joined.substr(0, at + 5) + "the " + second);
        }
      }
      // 25f: "aivan" or "ihan" before the phrase is "right": "Pys\xE4kki on
      //      aivan talon edess\xE4." gives "right in front of the house" (was
      //      "quite in front of").
      if (Holds(TI > 4) && RULE("25f", Tri((Tr(-4) == "quite" && LCaseIn(Sr(-4), " aivan ihan ")).is_true()))) {
        Tr(-4) = "right";
      }
      Tr(-2) = Tr(0) + (bare ? " " : " the ") + noun;
      TI = TI - 2;
      SetCodeR(0, "88");
      SetTagR(0, "  ");
      // The comma goes between the phrase and the next word; the mark that
      // closes the sentence stays.
      // (Only after a phrase that opens the sentence: "Istuin talon edessä
      // koko päivän." gives "I sat in front of the house all day", was "in
      // front of the house, all day".)
      if (Holds(TI == 1 && SI + 1 < SourceTokenCount)) Sr(1) = ", ";
      SetTagR(-2, "  ");
      return kLeave;
    }
  }
  return kGoOn;
}
bool RulesTwelveToTwentyFive() { return PARLENTO_RUN_BLOCK(RulesTwelveToTwentyFiveBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentySixOnBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 26: "jäi jäljelle": "was left", complete.
  if (GATED(slots.WordHolds("was left"), "26", Contains(Tr(0), "was left"))) return AppendAndLeave("88");
  // 27: "pitää tehdä": "should do", not "hold do".
  if (Is(WordClass, 3) && GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("03")), "27", CodesEndWith("03") && WordClass == 3 && G(0) == 0 && PendingWord == "" &&
                                         Tense == 0)) {
    if (Holds(Contains("*hold*holds*to hold*", "*" + Tr(-2) + "*"))) Tr(-2) = "should";
    if (Holds(EndsWith(Tr(-2), "holding"))) Tr(-2) = "should";
  }
  // 28: a word written into a separator slot moves back to the word slot.
  // Only into an empty one: a finished word there ("Dear" of a greeting, a
  // quotation mark) is never overwritten.
  if (GATED(slots.Misses(-1) || IndexEven(), "28", !IsOdd(TI) && TI > 1 && Trim(Tr(-1)) == "")) {
    Tr(-1) = Tr(0);
    Tr(0) = "";
    TI = TI - 1;
  }
  // 29: "kello 5": the gloss "clock" before a number is dropped.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("clock"), "29", Tr(0) == "clock" && Val(Sr(2)) > 0)) {
    TI = TI - 2;
    return kLeave;
  }
  // 30: "olevat" glossed "being" is dropped.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("being"), "30", Tr(0) == "being" && Sr(0) == "olevat")) {
    TI = TI - 2;
    return kLeave;
  }
  // 31: "maata": "country", not "earth".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("earth"), "31", Tr(0) == "earth" && Sr(0) == "maata")) Tr(0) = "country";
  if (Is(WordClass, 3)) {
    // 32: "saattaa tulla": "could come", not "accompany come".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "32", TI > 2 && WordClass == 3 && PendingWord == "" && Tense == 0)) {
      for (const AccompanyRow& row : kAccompany) {
        if (Holds(Tr(-2) == row.word)) Tr(-2) = "could";
      }
    }
    // 33: the same four slots back.
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "33", TI > 4 && WordClass == 3 && PendingWord == "" && Tense == 0)) {
      for (const AccompanyRow& row : kAccompany) {
        if (row.four_back && Holds(Tr(-4) == row.word)) Tr(-4) = "could";
      }
    }
    // 34: "voisi tulla": "could come", the verb as it is.
    GATE(slots.SourceMisses(0) || ClassIs(3))
    if (Holds(TI > 2 && WordClass == 3 && TokenUninflected()) &&
        RULE("34", LCaseIn(Tr(-2), " could would should "))) {
      return AppendAndLeave("03");
    }
    // 35: the same with a word between.
    GATE(slots.SourceMisses(0) || ClassIs(3))
    if (Holds(TI > 4 && WordClass == 3 && TokenUninflected()) &&
        RULE("35", LCaseIn(Tr(-4), " could would should "))) {
      return AppendAndLeave("03");
    }
    // 36: "oli lukenut": "had read", not "was read".
    if (Holds(CodesEndWith("95") && WordClass == 3 && Tense == 2 && PendingWord == "" && PastParticipleEnding()) &&
        RULE("36", Tr(-2) == "was")) {
      Tr(-2) = "had";
    }
    // 37t: "ei" alone before a passive participle denies the past, no
    //      perfect: "Kirjett\xE4 ei l\xE4hetetty." gives "The letter was not
    //      sent" (37 gave "has not been sent"; "ei ole" comes as one word).
    if (Holds(LCaseIs(Sr(-2), "ei")) &&
        GATED(ClassIs(3) && NumIs(Tense, 3) && PendingIs("") && CodesEnd("78"), "37t", CodesEndWith("78") && WordClass == 3 && PendingWord == "" && Tense == 3)) {
      Tr(-2) = "was not";
      MakePastForm();
      SetCodeR(-2, "88");
      return AppendAndLeave("03");
    }
    // 37: "ei ole luettu": "has not been read".
    if (GATED(ClassIs(3) && NumIs(Tense, 3) && PendingIs("") && CodesEnd("78"), "37", CodesEndWith("78") && WordClass == 3 && PendingWord == "" && Tense == 3)) {
      Tr(-2) = "has not been";
      MakePastForm();
      SetCodeR(-2, "88");
      return AppendAndLeave("03");
    }
    // 38: "ei ole lukenut": "has not read".
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("78"), "38", CodesEndWith("78") && WordClass == 3 && PendingWord == "" && Tense == 2)) {
      Tr(-2) = "has not";
      MakePastForm();
      SetCodeR(-2, "88");
      return AppendAndLeave("03");
    }
  }
  // 39: "100 puuta": "trees", not "wood".
  GATE(slots.Misses(0) || slots.WordIs("wood"))
  if (Holds(TI > 2 && Tr(0) == "wood") && RULE("39", Val(Tr(-2)) > 0)) {
    Tr(0) = "trees";
    WordClass = 2;
  }
  // 40: a genitive before a noun with a preposition, not after a blank: absorbed.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "") &&
      RULE("40", tagR(-2) == "g1" && Tr(-1) != " ")) {
    SetCodeR(-2, "88");
  }
  // 41: a noun before a verb, not after a blank: absorbed.
  GATE(ClassIs(3) && CodesEnd("01"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("01") && WordClass == 3) && RULE("41", Tr(-1) != " ")) {
    SetCodeR(-2, "88");
  }
  // 42: "entinen suuri": "even bigger" -- "even " and the adjective in one slot.
  GATE(ClassIs(5) && CodesEnd("05"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("05") && WordClass == 5) && RULE("42", Tr(-2) == "former")) {
    Tr(-2) = "even " + Tr(0);
    TI = TI - 2;
    DropCodes();
    G(0) = G(2);
  }
  // 43: "Matin ja Liisan": two genitives and the conjunction in one slot.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) &&
      RULE("43", InList(Tr(-2), " and or ") && tagR(-4) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  if (Is(WordClass, 3)) {
    // 44: "kun Matin ... oli lähtenyt": "when the Matti's ... left".
    GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs("when") && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass == 3 && PendingWord == "when" && Tense == 2) &&
        RULE("44", tagR(-2) == "g1")) {
      MakePastForm();
      Tr(-2) = "when the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
    // 45: "Matti's" before a verb loses its genitive tag.
    GATE(ClassIs(3) && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass == 3) && RULE("45", Contains(Tr(-2), "'s"))) SetTagR(-2, "  ");
    // 46: "sinut on nähty": the object pronoun stands as a noun.
    GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("88"))
    if (Holds(CodesEndWith("88") && WordClass == 3 && PendingWord == "" && Tense == 2) &&
        RULE("46", InList(Tr(-2), " me you us them him "))) {
      SetCodeR(-2, "01");
    }
  }
  return kGoOn;
}
bool RulesTwentySixOn() { return PARLENTO_RUN_BLOCK(RulesTwentySixOnBody); }

}  // namespace

bool GenitivesPostpositionsModalsHave() {
  if (RulesOneToEleven()) return kLeave;
  if (RulesTwelveToTwentyFive()) return kLeave;
  return RulesTwentySixOn();
}

}  // namespace parlento::stage03
