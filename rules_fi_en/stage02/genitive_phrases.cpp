// Second stage: a plural genitive noun after a numeral, a bare noun after
// a verb, prepositional phrases that absorb earlier words, "about" after
// verbs of talking and worrying, verbs of appearance with an ablative, a
// noun after a capitalised name, "him" as a subject, "'s" genitives before
// an adjective, "to" infinitives after "right", "possibility" and nouns in
// -bility, and "to be" phrases after a genitive.
#include "engine/fixed_countries.h"
#include "english/genitive_phrases.h"
#include "rules_fi_en/stage02/stage02.h"
#include "engine/fixed_weekdays.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.genitives"

namespace parlento::stage02 {
namespace {

// Source words that open a clause after a comma.
constexpr const char* kClauseOpeners = " että joka jota jonka mikä mitä mutta koska kun jos vaikka kuin "_cp;

// The source word k slots on is a word of time that "joka" before it makes
// "every": "tunti", "kesä", a day with its part ("lauantai-ilta").
bool EveryTimeWordAt(int k) {
  const Text word = LCase(Sr(k));
  if (word.bad()) return false;
  fixed::WeekdayForm day;
  return fixed::EveryTimeWord(word.str()) != nullptr || (fixed::FindWeekdayForm(word.str(), day) && !day.essive);
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunGenitivePhrasesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "viiden talon": "five houses" in one slot, a genitive noun.
  GATE(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && CodesEnd("05")))
  if (Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0 && PluralFlag > 0) && RULE("1", tagR(-2) == "Nu")) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 2: a bare noun after a verb: a noun, a comma after it.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("03")), "2", CodesEndWith("03") && WordClass < 3 && G(0) == 0 && PluralFlag == 0 &&
                    Right(CasedSourceWord, 1) != "n" && PendingWord == "")) {
    AppendCode("01");
    // 2a: the comma only before a clause word ("näki talon, joka");
    // "keittää kahvia keittiössä" stays "cooks coffee in the kitchen".
    //     (Not "joka" before a word of time, "every": "pelaa j\xE4\xE4kiekkoa joka
    //     lauantai" -- "plays ice hockey every Saturday", was "ice hockey,
    //     every Saturday".)
    //     (Nor before any word of time "joka" makes "every": "k\xE4y saunassa
    //     joka lauantai-ilta" -- "goes to the sauna every Saturday evening".)
    if (RULE("2a", InList(Sr(2), kClauseOpeners) &&
                       !(LCaseIs(Sr(2), "joka") &&
                         LCaseIn(Sr(4), " p\xE4iv\xE4 aamu ilta y\xF6 viikko kuukausi vuosi kerta kes\xE4 talvi kev\xE4t syksy "
                                        "viikonloppu maanantai tiistai keskiviikko torstai perjantai lauantai sunnuntai "))) &&
        !(LCaseIs(Sr(2), "joka") && Tri(EveryTimeWordAt(4))).is_true())
      Sr(1) = ", ";
    return kLeave;
  }
  // 3: a prepositional phrase after two nouns: the prepositional noun absorbed.
  GATE(ClassIs(81) && CodesEnd("0101"))
  if (Holds(CodesEndWith("0101") && WordClass == 81) && RULE("3", tagR(-4) == "pr")) SetCodeR(-4, "88");
  // 4: "talonsa takana": the possessed word a noun.
  GATE(ClassIs(81) && CodesEnd("09"))
  if (Holds(CodesEndWith("09") && WordClass == 81) && RULE("4", EndsInOneOf(Sr(-2), " nsa nsä "_cp, 3))) {
    SetCodeR(-2, "01");
  }
  // 5: "when going" after a verb: complete.
  if (GATED(slots.Misses(0) || (ClassIs(8) && CodesEnd("03")), "5", CodesEndWith("03") && WordClass == 8 && BeginsWith(Tr(0), "when ") && Right(Tr(0), 3) == "ing")) {
    return Finish("88");
  }
  // 6: "puhua asiasta": "talk about".
  GATE(PendingIs("from"))
  if (Holds(PendingWord == "from" && !EndsInOneOf(CasedSourceWord, " lta ltä "_cp, 3) && TI > 2) &&
      RULE("6", InList(Tr(-2), " concern concerned worry worried talk speak "))) {
    PendingWord = "about";
  }
  // 7: "näyttää hyvältä": the verbs of appearance.
  if (GATED(PendingIs("from") && CodesEnd("03"), "7", CodesEndWith("03") && PendingWord == "from" && EndsInOneOf(CasedSourceWord, " lta ltä "_cp, 3))) {
    TranslateAppearanceVerbs();
  }
  // 8a: a name's genitive before a noun with a preposition takes "'s", a
  //     country "of": "Tomin huoneesta" -- "from Tom's room", "Japanin
  //     historiasta" -- "about the history of Japan"; a town's centre,
  //     station or office keeps 8 ("to the Helsinki centre").
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3) &&
      RULE("8a", BeginsWithCapital(Tr(-2)) && TI > 3 && !Contains(Tr(-2), " ") &&
                     !Tri(NameTakesCompound(Tr(0).get().str())))) {
    const Text owner = Tr(-2).get();
    const Text head = Tr(0).get();
    if (!owner.bad() && !head.bad()) {
      ApplySourceCapitalisation();
      const std::string phrase =
          GenitivePhraseFor(owner.str(), true, fixed::IsCountryWord(owner), Tr(0).get().str());
      Tr(-2) = PendingWord + " " + Text(phrase);
      TI = TI - 2;
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 8: "Helsingin keskustaan": "to the Helsinki centre".
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3) &&
      RULE("8", BeginsWithCapital(Tr(-2)) && TI > 3)) {
    ApplySourceCapitalisation();
    Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    return kLeave;
  }
  // 9: "him" as a subject after a verb: "he".
  GATE(CodesEnd("0329"))
  if (Holds(CodesEndWith("0329")) && RULE("9", Tr(-2) == "him")) Tr(-2) = "he";
  // 10: a verb after an object pronoun: the pronoun absorbed.
  if (GATED(ClassIs(3) && CodesEnd("0398"), "10", CodesEndWith("0398") && WordClass == 3)) SetCodeR(-2, "88");
  // 11: a lower-case genitive before a capitalised one: absorbed.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0301")))
  if (Holds(CodesEndWith("0301") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(CasedSourceWord)) &&
      RULE("11", tagR(-2) == "g1" && BeginsWithSmall(Tr(-2)))) {
    SetCodeR(-2, "88");
  }
  // 12: "talon uudessa": "in the house's new".
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass == 5) && RULE("12", tagR(-2) == "g1")) {
    Tr(-2) = PendingWord + " " + Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "05");
    SetTagR(0, "pr");
    return kLeave;
  }
  // 13: "oikeus tehdä": "right to do"; also after "possibility", "-bility".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "13", HistoryLacksNegation() && TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "")) {
    if (Tr(-1) == " " && InList(Tr(-2), " right possibility opportunity ")) {
      Tr(0) = "to " + Tr(0);
      return Finish("03");
    }
    if (Tr(-1) == " " && Right(Tr(-2), 6) == "bility") {
      Tr(0) = "to " + Tr(0);
      return Finish("03");
    }
  }
  // 14: a "to be" phrase after a verb and a genitive: complete.
  GATE(slots.Misses(0) || (ClassIs(8) && CodesEnd("0301") && slots.WordBegins("to be ")))
  if (Holds(CodesEndWith("0301") && WordClass == 8 && BeginsWith(Tr(0), "to be ")) && RULE("14", tagR(-2) == "g1")) {
    return Finish("88");
  }
  return kGoOn;
}
bool RunGenitivePhrases() { return PARLENTO_RUN_BLOCK(RunGenitivePhrasesBody); }

}  // namespace parlento::stage02
