// First stage, block B: present and perfect verb forms, merges with
// possessives and names, "of" after quantity words, subject gender, and
// single glosses put right by their context.
#include <algorithm>

#include "english/genitive_phrases.h"
#include "english/place_nouns.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/stage01/stage01.h"
#include "finnish/clause_openings.h"

#define PARLENTO_RULE_GROUP "fi-en.stage01.B"

namespace parlento::stage01 {

using namespace std::string_view_literals;

namespace {

// The current word is the present stem of a common verb ("tuo", "laita")
// opening the main clause after a clause that opens the sentence ("Kun
// tulet, tuo minulle se kirja."): the imperative, as first in a sentence.
bool ImperativeOpensMainClause() {
  if (!(SourceIndex > 4).is_true() || !verb_forms::OpensMainClauseAfterOpeningClause(SourceIndex.Int())) return false;
  const Text word = LCase(CasedSourceWord);
  return !word.bad() && verb_forms::VerbOfPresentStem(word.str()) != nullptr;
}

// The current word is an order to several ("istukaa", "tulkaa"), which
// takes no -s after "ja" (rule 3t).
bool ImperativePluralWord() {
  const Text word = LCase(CasedSourceWord);
  if (word.bad()) return false;
  const verb_forms::Reading* reading = verb_forms::Find(word.str());
  return reading != nullptr && reading->kind == verb_forms::Kind::kImperativePlural;
}

// The slot holds a tens word and a unit word: "twenty five", "thirty two"
// (rule 36a).
bool IsTensAndUnits(const Text& slot) {
  if (slot.bad()) return false;
  const std::string& s = slot.str();
  const std::size_t blank = s.find(' ');
  if (blank == std::string::npos || s.find(' ', blank + 1) != std::string::npos) return false;
  return InList(Text(s.substr(0, blank)), " twenty thirty forty fifty sixty seventy eighty ninety ").is_true() &&
         InList(Text(s.substr(blank + 1)), " one two three four five six seven eight nine ").is_true();
}

// The slot holds a unit word and "hundred" or "thousand": "five hundred",
// "two thousand" (rule 36b).
bool IsHundredsOrThousands(const Text& slot) {
  if (slot.bad()) return false;
  const std::string& s = slot.str();
  const std::size_t blank = s.find(' ');
  if (blank == std::string::npos || s.find(' ', blank + 1) != std::string::npos) return false;
  return InList(Text(s.substr(0, blank)), " two three four five six seven eight nine ").is_true() &&
         InList(Text(s.substr(blank + 1)), " hundred thousand ").is_true();
}
}  // namespace

template <bool CheckGates>
bool RunBlockB() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "are to have": "have".
  if (GATED(slots.WordBegins("to have "), "1", BeginsWith(Tr(0), "to have ") && TI > 2)) {
    if (RULE("1a", Tr(-2) == "are")) {
      Tr(0) = Replace(Tr(0), "to have ", "");
      Tr(-2) = "have";
    }
  }
  // 2: "by ..." after a prepositional noun: the noun is absorbed.
  if (GATED(slots.WordBegins("by "), "2", BeginsWith(Tr(0), "by ") && PreviousPendingWord != "" && TI > 2)) SetCodeR(-2, "88");
  // 2a: the "he" opening a phrase the dictionary glosses whole is "she"
  //     under the possessive "her", as the pronoun alone is: "Liisa on
  //     iloinen, koska hänellä on uusi koira." -- "because she has a new
  //     dog" ("hänellä on" is "he has"). Not the Finnish "he" (they).
  if (GATED(slots.WordBegins("he ") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "2a",
            Left(Tr(0), 3) == "he " && SubjectPossessive == "her" && LCase(Left(Sr(0), 3)) != "he ")) {
    Tr(0) = "she" + Mid(Tr(0), 3);
  }
  // 3: "iso talo kasvaa": "grows".
  //    (Not the imperative opening the main clause after a clause that
  //    opens the sentence: "Kun tulet, tuo minulle se kirja." -- "bring me",
  //    was "brings me"; a third person there would have its subject.)
  // 3t: an order to several after "ja" keeps its base form, with no "to"
  //     before it: "Tulkaa sisään ja istukaa alas." -- "Come in and sit
  //     down" (rule 3 gave "sits down").
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("")), "3t", CodesEndWith("88") && PendingWord == "" && Sr(0) != LookedUpForm &&
                    WordClass == 3 && Tense == 0 && Tri(ImperativePluralWord()))) {
    return AppendAndLeave("03");
  }
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("")), "3", (CodesEndWith("88") || CodesEndWith("05")) && PendingWord == "" && Sr(0) != LookedUpForm &&
                    WordClass == 3 && Tense == 0 && !Tri(ImperativeOpensMainClause()))) {
    PluralFlag = 1;
    MakeSForm();
    return AppendAndLeave("03");
  }
  // 4: "on tehnyt": "has done".
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("95"), "4", CodesEndWith("95") && WordClass == 3 && Tense == 2)) {
    if (RULE("4a", Tr(-2) == "is")) {
      Tr(-2) = "has";
      MakePastForm();
      AppendCode("03");
      SetTagR(0, "pp");
      return kLeave;
    }
  }
  // 5: "rinnalla" after a noun: a prepositional phrase.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("alongside")), "5", Tr(0) == "alongside" && CodesEndWith("01"))) WordClass = 81;
  // (A receiver in the allative is no owner of the thing after it: "Ostin
  // \xE4idilleni kukkia." -- "I bought my mother flowers", not "my mother's
  // flowers".)
  const bool receiver_before = Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "") &&
                               InList(Right(LCase(Sr(-2)), 5), " lleni llesi lleen llemme llenne ").is_true();
  // 6a: "Äitini talo": "my mother's house"; an owner who is a person or an
  //     animal takes "'s" (rule 6 as written gives "my mother house").
  if (!receiver_before && GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "6a", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 &&
                    PreviousPendingWord != "" && InList(PreviousPendingWord, kPossessives))) {
    const Text owner = Tr(-2).get();
    // 6b: a plural head takes its plural before the owner joins it: "Äitini
    //     kengät ovat eteisessä." gives "My mother's shoes are in the hall"
    //     (the joined slot is past the plural's reach: "My mother's shoe").
    if (RULE("6b", PluralFlag > 0 && !owner.bad() && Tri(OwnerTakesS(owner.str())) && !EndsWith(Tr(0), "s"))) {
      MakeSForm();
    }
    const Text head = Tr(0).get();
    if (!owner.bad() && !head.bad() && OwnerTakesS(owner.str())) {
      const std::string phrase = GenitivePhraseFor(owner.str(), false, false, head.str());
      if (!phrase.empty()) {
        ApplySourceCapitalisation();
        Tr(-2) = Text(phrase);
        TI = TI - 2;
        SetCodeR(0, "88");
        return kLeave;
      }
    }
  }
  // 6: "hänen talonsa katto": "his house roof" in one slot.
  if (!receiver_before && GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "6", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 &&
                    PreviousPendingWord != "" && InList(PreviousPendingWord, kPossessives))) {
    ApplySourceCapitalisation();
    // 6t: an owner before a compound of two words takes "'s", which the
    //     compound's own words would otherwise read as one with it:
    //     "Pyöräni takarengas on tyhjä." -- "My bike's back tyre" (was "My
    //     bike back tyre").
    if (RULE("6t", Tri(!Tr(-2).get().bad() && !Tr(0).get().bad() && (Tr(-1) == " ").is_true() &&
                       std::count(Tr(-2).get().str().begin(), Tr(-2).get().str().end(), ' ') == 1 &&
                       Tr(-2).get().str().find('\'') == std::string::npos &&
                       std::count(Tr(0).get().str().begin(), Tr(0).get().str().end(), ' ') == 1)))
      Tr(-2) = Tr(-2) + (EndsWith(Tr(-2), "s").is_true() ? "'" : "'s");
    fi_en::MergeIntoPrevious();
    SetCodeR(0, "88");
    return kLeave;
  }
  // 7: A modifier after a verb and an untagged noun: the noun is absorbed.
  if (GATED(ClassIs(4) && CodesEnd("0301"), "7", CodesEndWith("0301") && WordClass == 4)) {
    if (RULE("7a", tagR(-2) == "  ")) SetCodeR(-2, "88");
  }
  // 8: A capitalised modifier after a noun of a plural subject: absorbed.
  if (GATED(ClassIs(4) && CodesEnd("01"), "8", CodesEndWith("01") && WordClass == 4 && BeginsWithCapital(CasedSourceWord) && PluralSubject > 0)) {
    SetCodeR(-2, "88");
  }
  // 9: "hyväksi" after a noun: "accepted".
  if (GATED(CodesEnd("01") && SourceIs("hyväksi"_cp), "9", CodesEndWith("01") && CasedSourceWord == "hyväksi"_cp)) {
    if (RULE("9a", tagR(-2) != "g1")) {
      Tr(0) = "accepted";
      return AppendAndLeave("88");
    }
  }
  // 10: "toimia" after a modifier: "action", plural.
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("01")), "10", CodesEndWith("01") && Sr(0) == "toimia" && WordClass == 3)) {
    if (GATED(NumIs(PreviousWordClass, 4), "10a", PreviousWordClass == 4)) {
      Tr(0) = "action";
      WordClass = 1;
      PluralFlag = 1;
    }
  }
  // 11: a noun under a preposition after a genitive and a plural verb.
  // 11t: not a noun in a place case, whose preposition the merge would lose:
  //      "Lapset leikkivät naapurin pihalla." -- "in the neighbour's yard"
  //      (was "play a neighbour yard"), "Muuttomiehet kantoivat pianon
  //      kolmanteen kerrokseen." -- "to the third floor".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && !PendingIs("") && CodesEnd("0301")), "11", CodesEndWith("0301") && WordClass < 3 && PluralFlag == 0 && G(0) == 0 && PendingWord != "")) {
    if (GATED(slots.Misses(-2) || slots.SourceMisses(-4) || NumIs(PluralSubject, 0), "11a", tagR(-2) == "g1" && PluralSubject == 0 && InList(Right(Sr(-4), 3), " vat vät "_cp)) &&
        !RULE("11t", InList(PendingWord, " to in on at from into onto off for with by "))) {
      fi_en::MergeIntoPrevious();
      DropCodes();
      SetTagR(0, "  ");
    }
  }
  // 12: a capitalised word under a preposition as the second word.
  if (GATED(ClassBelow(3) && !PendingIs(""), "12", ClassHistory == "01" && WordClass < 3 && PendingWord != "" && BeginsWithCapital(CasedSourceWord))) {
    if (GATED(TextBegins(TargetTags, "  "), "12a", Left(TargetTags, 2) == "  ")) MidSet(ClassHistory, 1, 2, "88");
  }
  // 13: "talossa ei ole": "the house does not have".
  if (GATED(slots.SourceMisses(2) || slots.WordBegins("in "), "13", BeginsWith(Tr(0), "in ") && Sr(2) == "ei ole")) {
    Tr(0) = Replace(Tr(0), "in ", "");
    Tr(0) = Tr(0) + " does not have";
    SI = SI + 2;
    WordClass = 8;
  }
  // 14: "they are not": "they" and "are not" in slots of their own.
  if (GATED(slots.Misses(0) || slots.WordEnds(" are not"), "14", EndsWith(Tr(0), " are not"))) {
    Tr(0) = Replace(Tr(0), " are not", "");
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "are not";
    WordClass = 95;
    AppendCode("88");
  }
  // 15: "Nokian Oyj:n": a capitalised genitive after a capitalised word.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")), "15", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
    if (RULE("15a", BeginsWithCapital(Sr(-2)))) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 16: "maanantaina": "on monday".
  if (GATED(slots.Misses(0) || (!PendingIs("") && CodesEnd("01")), "16", CodesEndWith("01") && InList(Tr(0), CalendarWords) && PendingWord != "")) {
    // 16a: "may" and "march" take their capital here, which the English
    //      corrections give the other months and the days but not these
    //      two, a modal and a verb too: "toukokuussa" -- "in May" (was "in
    //      may").
    if (RULE("16a", InList(Tr(0), " may march "))) Tr(0) = UCase(Left(Tr(0), 1)) + Mid(Tr(0), 2);
    Tr(0) = PendingWord + " " + Tr(0);
    WordClass = 8;
    PendingWord = "";
  }
  // 17: after a modal the verb stays plain.
  if (GATED(ClassIs(3), "17", TI > 2 && WordClass == 3 && PluralFlag > 0)) {
    if (RULE("17a", InList(Tr(-2), " could would should must can "))) PluralFlag = 0;
  }
  // 18: "talous" after a numeral: "households".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && slots.WordIs("economy")), "18", Tr(0) == "economy" && TI > 2 && WordClass < 3)) {
    if (RULE("18a", tagR(-2) == "Nu")) {
      Tr(0) = "households";
      WordClass = 2;
    }
  }
  // 19: "about" takes the noun: "about the house".
  if (GATED(ClassBelow(3) && !PendingIs(""), "19", PendingWord != "" && TI > 2 && WordClass < 3)) {
    if (RULE("19a", Tr(-2) == "about")) {
      Tr(-2) = "about " + Tr(0);
      TI = TI - 2;
      DropCodes();
    }
  }
  // 20: "osa ihmisistä": "part of".
  if (GATED(ClassBelow(3), "20", TI > 2 && WordClass < 3 && PluralFlag > 0)) {
    // (20c: the number "sata" or "tuhat" itself counts, no "of": "sata euroa"
    // -- "a hundred euros"; "satoja" -- "hundreds of".)
    if (RULE("20a", LCaseIn(Tr(-2), " list both hundred thousand amount rest remainder part majority much piece group ")) &&
        !RULE("20c", InList(LCase(Sr(-2)), " sata tuhat "))) {
      Tr(-2) = Tr(-2) + " of";
    }
    if (RULE("20b", Tr(-2) == "in parts")) PendingWord = "of";
  }
  // 21 to 24: "old man" makes the subject "his"; " her" follows it.
  if (GATED(slots.Misses(0) || slots.WordEnds(" man"), "21", EndsWith(Tr(0), " man"))) SubjectPossessive = "his";
  // 22: "old woman" makes the subject "her".
  if (GATED(slots.Misses(0) || slots.WordEnds(" woman"), "22", EndsWith(Tr(0), " woman"))) SubjectPossessive = "her";
  // 23: "told her" after a male subject: "told him".
  if (GATED(slots.Misses(0) || (TextIs(SubjectPossessive, "his") && slots.WordEnds(" her")), "23", EndsWith(Tr(0), " her") && SubjectPossessive == "his")) Tr(0) = Replace(Tr(0), " her", " him");
  // 24: "told him" after a female subject: "told her".
  if (GATED(slots.Misses(0) || (TextIs(SubjectPossessive, "her") && slots.WordEnds(" him")), "24", EndsWith(Tr(0), " him") && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " him", " her");
  // 25: "ottaa ... vastaan": "accept".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("take"), "25", Tr(0) == "take" && Sr(4) == "vastaan")) {
    Sr(4) = "";
    Tr(0) = "accept";
  }
  // 26: "ei oikein korjaisi": "would not really correct".
  if (GATED(ClassIs(3) && PendingIs("would") && CodesEnd("7805"), "26", CodesEndWith("7805") && WordClass == 3 && PendingWord == "would")) {
    if (RULE("26a", Tr(-2) == "correct")) {
      Tr(-4) = "would not really " + Tr(0);
      Tr(-2) = "";
      PendingWord = "";
      SetCodeR(-4, "88");
      SetCodeR(-2, "88");
      TI = TI - 2;
      return kLeave;
    }
  }
  // 27: "as" pending after a noun and a verb: the verb is absorbed.
  if (GATED(PendingIs("as") && CodesEnd("0103"), "27", CodesEndWith("0103") && PendingWord == "as")) {
    SetCodeR(-2, "88");
    SetTagR(-2, "  ");
  }
  // 28: "on mennyt kotiin" glossed "to be ...": an adjective.
  if (GATED(slots.Misses(0) || CodesEnd("03"), "28", CodesEndWith("03") && BeginsWith(Tr(0), "to be "))) {
    if (RULE("28a", EndsWith(Sr(-2), "iin"))) return AppendAndLeave("05");
  }
  // 29: "toimia" found as a noun after a genitive: "action".
  if (GATED(CodesEnd("01"), "29", CodesEndWith("01") && LookedUpForm == "toimia")) {
    if (RULE("29a", tagR(-2) == "g1")) {
      Tr(0) = "action";
      WordClass = 1;
      PluralFlag = 1;
    }
  }
  // 30: A genitive after a prepositional noun: that noun is absorbed.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "30", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("30a", tagR(-2) == "pr")) SetCodeR(-2, "88");
  }
  // 31: "he is" two slots back before a perfect: "he has".
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "31", TI > 4 && WordClass == 3 && Tense == 2)) {
    if (RULE("31a", Tr(-1) == " " && Tr(-3) == " " && EndsWith(Tr(-4), " is"))) Tr(-4) = Replace(Tr(-4), " is", " has");
  }
  // 32: "has not been done": "has not done".
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("")), "32", PendingWord == "" && G(0) == 0 && TI > 2 && WordClass == 3 && Tense == 2)) {
    Tr(-2) = Replace(Tr(-2), " not been", " not");
  }
  // 33: "to be ..." then "to ...": a prepositional noun.
  if (GATED(slots.Misses(0) || ClassIs(9), "33", BeginsWith(Tr(0), "to ") && TI > 2 && WordClass == 9)) {
    if (RULE("33a", BeginsWith(Tr(-2), "to be "))) {
      AppendCode("01");
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 34: "talolle ... ystävälle": "for".
  if (GATED(ClassBelow(3) && PendingIs("to"), "34", PendingWord == "to" && EndsWith(CasedSourceWord, "lle") && TI > 2 && WordClass < 3)) {
    if (RULE("34a", BeginsWith(Tr(-2), "for ") && EndsWith(Sr(-2), "lle"))) PendingWord = "for";
  }
  // 35: "to have seen" first in the sentence: "seen", an adjective.
  if (GATED(slots.WordBegins("to have "), "35", BeginsWith(Tr(0), "to have ") && TI == 1)) {
    Tr(0) = Replace(Tr(0), "to have ", "");
    WordClass = 5;
  }
  // 36: "viisi" in its dictionary form: tagged as a numeral.
  if (GATED(PartsMayHoldWord(number_words_gate, NumberWords), "36", InList(Tr(0), NumberWords) && LookedUpForm == LCase(CasedSourceWord))) {
    SetTagR(0, "Nu");
  }
  // 36a: a number of tens and units the word analysis built of two parts
  //      ("kaksikymmentäviisi" gives "twenty five") is a numeral too, tagged
  //      as 36 tags "viisi": "kaksikymmentäviisi oppilasta" gives "twenty-five
  //      pupils" (the English post-edit puts in the hyphen).
  if (GATED(ClassIs(5) && slots.WordHolds("ty "), "36a", WordClass == 5 && Tri(IsTensAndUnits(Tr(0))))) {
    SetTagR(0, "Nu");
  }
  // 36b: so is a number of hundreds or thousands the word analysis built
  //      of two parts: "Vuokra on kahdeksansataa euroa." gives "eight
  //      hundred euros".
  if (GATED(ClassIs(5) && (slots.WordHolds(" hundred") || slots.WordHolds(" thousand")), "36b",
            WordClass == 5 && Tri(IsHundredsOrThousands(Tr(0))))) {
    SetTagR(0, "Nu");
  }
  // 37: After a numeral tagged "Nu" the noun is plural: "two houses".
  if (GATED(slots.Misses(0) || (PendingIs("") && CodesEnd("05")), "37", CodesEndWith("05") && PendingWord == "" && G(0) == 0)) {
    if (RULE("37a", tagR(-2) == "Nu")) PluralFlag = 1;
    // 37b: so after "monta", "useita", "muutama", a number of its own:
    //      "Kaupungissa on monta hyv\xE4\xE4 ravintolaa." -- "many good
    //      restaurants" (was "many goods restaurant").
    if (RULE("37b", LCaseIn(Sr(-2), " monta montaa useita useampia muutama muutaman ") && tagR(-2) != "Nu")) PluralFlag = 1;
  }
  // 38: "de Gaulle": one slot.
  if (GATED(SourceCapital(0), "38", BeginsWithCapital(Sr(0)) && TI > 2)) {
    if (RULE("38a", Tr(-2) == "de")) {
      Tr(-2) = "de " + Tr(0);
      TI = TI - 2;
      DropCodes();
    }
  }
  // 39: "something new thing": "some thing"; "everyone": "every".
  if (GATED(slots.SourceMisses(1) || ClassBelow(3), "39", Sr(1) == " " && TI > 2 && WordClass < 3)) {
    if (RULE("39a", EndsWith(Tr(-2), "anything") || EndsWith(Tr(-2), "something") || EndsWith(Tr(-2), "nothing"))) {
      Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 5);
    }
    if (RULE("39b", EndsWith(Tr(-2), "someone") || EndsWith(Tr(-2), "anyone") || EndsWith(Tr(-2), "everyone"))) {
      Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 3);
    }
  }
  // 40: "5. toukokuuta saakka": "up to the 5. may".
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || CodesEnd("05"), "40", CodesEndWith("05") && InList(Tr(0), CalendarWords) && Sr(2) == "saakka")) {
    if (RULE("40a", Val(Tr(-2)) > 0)) {
      Tr(-2) = "up to the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      SI = SI + 2;
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 41: "meni taloon": "to house".
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("03"), "41", CodesEndWith("03") && WordClass < 3 && PendingWord == "" && EndsWith(CasedSourceWord, "iin"))) {
    PendingWord = "to";
    ApplySourceCapitalisation();
    Tr(0) = "to " + Tr(0);
    AppendCode("01");
    SetTagR(0, "pr");
    return kLeave;
  }
  // 42: "it big" before an adjective: "the big".
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("")), "42", PendingWord == "" && TI > 2 && WordClass == 5 && G(0) == 0)) {
    if (RULE("42a", Tr(-2) == "it")) Tr(-2) = "the";
  }
  // 43: "is" two slots back before a perfect: "has".
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "43", TI > 4 && WordClass == 3 && Tense == 2)) {
    if (RULE("43a", Tr(-4) == "is")) Tr(-4) = "has";
  }
  // 44: "to be increase": "more".
  if (GATED(slots.WordIs("increase"), "44", Tr(0) == "increase" && TI > 4)) {
    if (RULE("44a", BeginsWith(Tr(-2), "to be "))) {
      Tr(0) = "more";
      WordClass = 5;
      return AppendAndLeave("05");
    }
  }
  // 45: "Nokia increase" in the past: "added".
  if (GATED(slots.Misses(0) || (NumIs(Tense, 1) && slots.WordIs("increase")), "45", Tr(0) == "increase" && TI > 2 && Tense == 1)) {
    if (RULE("45a", BeginsWithCapital(Tr(-2)))) {
      Tr(0) = "added";
      return AppendAndLeave("88");
    }
  }
  // 46: "EU-like": "pro-EU".
  if (GATED(slots.Misses(0) || slots.WordEnds("-like"), "46", EndsWith(Tr(0), "-like"))) {
    Tr(0) = Replace(Tr(0), "-like", "");
    Tr(0) = "pro-" + Tr(0);
  }
  // 47: "yhtä kaunis" glossed "one beautiful": "just as beautiful".
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("")), "47", PendingWord == "" && TI > 2 && WordClass == 5 && G(0) == 0)) {
    if (RULE("47a", Sr(-2) == "yhtä"_cp && Tr(-2) == "one")) Tr(-2) = "just as";
  }
  // 48: "in his house" inside a gloss: "in the house".
  STEP("48");
  // (Each needs a blank in the word, and none takes one away.)
  // (A ready phrase keeps its owner's word: "Hänen mielestään ruoka oli
  // hyvää." -- "In his opinion the food was good", not "In the opinion".)
  if (slots.WordHolds(" ") && !(WordClass == 8).is_true()) {
    ReplaceInWord(" its ", " the ");
    ReplaceInWord(" his ", " the ");
    ReplaceInWord(" her ", " the ");
  }
  // 49: "panna ... kokoon": "assemble".
  if (GATED(slots.SourceMisses(6) || slots.WordIs("put"), "49", Tr(0) == "put" && Sr(6) == "kokoon")) {
    Tr(0) = "assemble";
    Sr(6) = "";
  }
  // 50: "hyvin hyvä" glossed "well good": "really good".
  if (GATED(ClassIs(5), "50", TI > 2 && WordClass == 5)) {
    if (GATED(slots.SourceMisses(-2) || SlotInFoldedList(-2, {"good"sv, "well"sv}), "50a",
              LCaseIn(Tr(-2), " good well ") && LCaseIs(Sr(-2), "hyvin"))) Tr(-2) = "really";
    // 50b: so "tosi" glossed "true": "Olen tosi v\xE4synyt." -- "I am really
    //      tired" ("Se on tosi." keeps "true").
    if (GATED(slots.SourceMisses(-2) || SlotInFoldedList(-2, {"true"sv}), "50b",
              Tr(-2) == "true" && LCaseIs(Sr(-2), "tosi"))) Tr(-2) = "really";
    // 50c: so with the article an object took first: "Ostin tosi hienon
    //      auton." -- "I bought a really great car" (was "a true great").
    if (GATED(slots.SourceMisses(-2) || SlotInFoldedList(-2, {"a true"sv, "the true"sv}), "50c",
              (Tr(-2) == "a true" || Tr(-2) == "the true") && LCaseIs(Sr(-2), "tosi"))) {
      Tr(-2) = Replace(Tr(-2), " true", " really");
    }
  }
  // 50d: so before an adverb of manner, time or amount: "Se meni tosi
  //      hyvin." -- "It went really well", "Puhut tosi nopeasti." "You speak
  //      really fast" (was "a true well"). (Asked only of such an adverb.)
  if (GATED(ClassIs(8), "50d", TI > 2 && WordClass == 8 &&
                                   (LCaseIn(Sr(0), " hyvin huonosti paljon v\xE4h\xE4n kauan usein pian my\xF6h\xE4\xE4n aikaisin kovaa ") ||
                                    EndsWith(LCase(Sr(0)), "sti")))) {
    if (GATED(slots.SourceMisses(-2) || SlotInFoldedList(-2, {"true"sv, "a true"sv, "the true"sv}), "50e",
              LCaseIn(Tr(-2), " true a true the true ") && LCaseIs(Sr(-2), "tosi"))) {
      Tr(-2) = "really";
      SetCodeR(-2, "05");
    }
  }
  // 51: "from Helsinki for Turku": "from Helsinki to Turku".
  if (GATED(slots.Misses(0) || slots.WordBegins("for "), "51", BeginsWith(Tr(0), "for ") && TI > 2)) {
    if (RULE("51a", BeginsWith(Tr(-2), "from "))) Tr(0) = Replace(Tr(0), "for ", "to ");
  }
  // 52: "rise" after a genitive is a noun: "the price rise".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("rise")), "52", Tr(0) == "rise" && CodesEndWith("01"))) {
    if (RULE("52a", tagR(-2) == "g1")) WordClass = 1;
  }
  // 53: "puhu" found as "puhua": a verb stem, finished.
  if (GATED(ClassIs(3) && NumIs(Tense, 0), "53", LookedUpForm == CasedSourceWord + "a" && WordClass == 3 && Tense == 0)) return AppendAndLeave("03");
  // 53b: "mene" found as "mennä": a verb stem, finished.
  if (GATED(ClassIs(3) && NumIs(Tense, 0), "53b", LookedUpForm == CasedSourceWord + "ä"_cp && WordClass == 3 && Tense == 0)) return AppendAndLeave("03");
  // 54: "function" after an adjective: "action".
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("05") && slots.WordIs("function")), "54", CodesEndWith("05") && WordClass == 3 && Tr(0) == "function")) {
    Tr(0) = "action";
    WordClass = 2;
  }
  // 54a: the same with the first sense "work": "uusia toimia" -- "new
  //      action", the plural partitive of "toimi" (the verb "toimia" is
  //      "work": "se ei toimi" -- "it does not work").
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("05") && slots.WordIs("work")), "54a", CodesEndWith("05") && WordClass == 3 && Tr(0) == "work" && LookedUpForm == "toimia")) {
    Tr(0) = "action";
    WordClass = 2;
  }
  // 55: "talossa ja pihalla": one slot under one preposition.
  // 55b: not a name right after a place, the town that holds it: "Sisko
  //      asuu talossa Turussa." gives "in the house in Turku" (was "in the
  //      house Turku").
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "55", CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord) &&
      !RULE("55b", Tr(-1) == " " && WordClass == 2)) {
    ApplySourceCapitalisation();
    // 55a: the place table's preposition for the noun, the words before it
    //      kept: "kolmannessa kerroksessa" gives "on the third floor", not
    //      "in the third floor".
    const char* place = Tr(0).get().bad() ? nullptr : PlacePhraseFor(PendingWord, Tr(0).get());
    const std::string phrase = place == nullptr ? std::string() : std::string(place);
    const std::size_t the = phrase.find(" the ");
    const std::string lead = PendingWord.str() + " the ";
    if (RULE("55a", Tri(the != std::string::npos && phrase.substr(the + 5) == LCase(Tr(0).get()).str() &&
                        !Tr(-2).get().bad() && Tr(-2).get().str().starts_with(lead) &&
                        Tr(-2).get().str().find(' ', lead.size()) == std::string::npos))) {
      Tr(-2) = Text(phrase.substr(0, the) + Tr(-2).get().str().substr(PendingWord.str().size()));
    }
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 56: "hän ei kirjaa lue": "he does not read  the book".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("297801"), "56", CodesEndWith("297801") && WordClass == 3 && Tense == 0 && PendingWord == "")) {
    if (RULE("56a", InList(Tr(-6), " he she it "))) {
      Tr(-4) = "does not ";
      Tr(-2) = Tr(0) + " " + " the " + Tr(-2);
      TI = TI - 2;
      SetCodeR(-4, "88");
      SetCodeR(-2, "88");
      return kLeave;
    }
  }
  // 57: "kartta ... kaupungista": "map of the city".
  if (GATED(ClassBelow(3) && PendingIs("from") && CodesEnd("01"), "57", CodesEndWith("01") && WordClass < 3 && PendingWord == "from")) {
    if (RULE("57a", LCaseIs(Tr(-2), "map"))) {
      ApplySourceCapitalisation();
      Tr(-2) = "map of " + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "88");
      WordDoneFlag = 1;
      return kLeave;
    }
  }
  // 58: "talon rakentamiseen": "for building house".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || CodesEnd("01"), "58", CodesEndWith("01") && EndsWith(Sr(0), "miseen") && EndsWith(Tr(0), "ing"))) {
    if (RULE("58a", tagR(-2) == "g1")) {
      Tr(-2) = "for " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      WordDoneFlag = 1;
      return kLeave;
    }
  }
  // 59: "is opened" before: a verb.
  if (RULE("59", TI > 2)) {
    if (GATED(SlotBeginsEnds(-2, "is ", "ed"), "59a", BeginsWith(Tr(-2), "is ") && EndsWith(Tr(-2), "ed"))) SetCodeR(-2, "03");
  }
  // 60: "koulu - ja": nouns joined by a hyphen.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "60", CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
    if (RULE("60a", Sr(-1) == " -")) {
      fi_en::MergeIntoPrevious();
      DropCodes();
    }
  }
  // 61: "otti talostansa" ...: "from the house".
  if (GATED(ClassBelow(3) && PendingIs("from") && CodesEnd("0301"), "61", CodesEndWith("0301") && WordClass < 3 && PendingWord == "from")) {
    if (RULE("61a", InList(Right(Sr(-2), 3), " nsa nsä "_cp))) {
      Tr(-2) = "from the " + Tr(-2);
      PendingWord = "";
    }
  }
  // 62: A genitive after a prepositional noun: that noun is absorbed.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "62", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PreviousPendingWord != "")) SetCodeR(-2, "88");
  // 63: "on tehtyjen": "the done".
  if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("03")), "63", CodesEndWith("03") && WordClass == 9 && BeginsWith(Tr(0), "to be ") && EndsWith(CasedSourceWord, "n"))) {
    if (RULE("63a", !Contains(Tr(-2), " "))) {
      Tr(0) = Replace(Tr(0), "to be ", "");
      WordClass = 5;
      G(0) = 1;
      Tr(0) = "the " + Tr(0);
    }
  }
  // 64: "when" after "ja" or a non-noun: dropped.
  if (GATED(PendingIs("when"), "64", PendingWord == "when" && TI > 2)) {
    if (RULE("64a", InList(Sr(-2), " ja tai "))) PendingWord = "";
    if (RULE("64b", !CodesEndWith("01"))) PendingWord = "";
  }
  // 65, 66: "talot oli": "were"; "talot is": "are".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("was")), "65", CodesEndWith("01") && Tr(0) == "was" && PluralSubject > 0)) Tr(0) = "were";
  // 66: "talot is": "houses are".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("is")), "66", CodesEndWith("01") && Tr(0) == "is" && PluralSubject > 0)) Tr(0) = "are";
  // 67: "in the house already" ...: "already" joins the prepositional noun.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0188")), "67", CodesEndWith("0188") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("67a", tagR(-4) == "pr" && InList(Tr(-2), " already "))) {
      Text t;
      t = Tr(-4);
      MidSet(t, 1, 1, LCase(Left(t, 1)));
      Tr(-4) = t;
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " " + Tr(-4);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      return kLeave;
    }
  }
  // 68: a noun in its base form before a modifier: one slot.
  if (GATED(ClassIs(4) && CodesEnd("01"), "68", CodesEndWith("01") && WordClass == 4)) {
    if (RULE("68a", Sr(-2) == PreviousLookedUpForm)) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 69: "Suomen Pankin": a capitalised genitive joins the word before.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")), "69", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
    if (RULE("69a", Sr(-2) == PreviousLookedUpForm)) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 70: A noun after "to be ...": the tag of that slot is cleared.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "70", CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    if (RULE("70a", BeginsWith(Tr(-2), "to be "))) SetTagR(-2, "  ");
  }
  // 71: A verb phrase after a genitive: the genitive is absorbed.
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("01")), "71", CodesEndWith("01") && WordClass == 3 && Tense > 1 && Contains(Tr(0), " "))) {
    if (RULE("71a", tagR(-2) == "g1")) SetCodeR(-2, "88");
  }
  // 72: "talonsa ... katon": the genitive mark of the word before goes.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "72", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("72a", InList(Right(Sr(-2), 3), " nsa nsä "_cp))) SetTagR(-2, "  ");
  }
  // 73: "kaikkien talojen": "all houses" in one slot.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("05")), "73", CodesEndWith("05") && WordClass < 3 && G(0) > 0)) {
    if (RULE("73a", Tr(-2) == "all")) {
      Tr(-2) = "all " + Tr(0);
      TI = TI - 2;
      DropCodes();
      G(0) = 1;
    }
  }
  // 74: "talossa on asunut": "has lived in the house".
  if (GATED(slots.SourceMisses(1) || (ClassIs(3) && NumIs(Tense, 2) && CodesEnd("0195")), "74", CodesEndWith("0195") && WordClass == 3 && Tense == 2 && Sr(1) != " ")) {
    if (RULE("74a", Tr(-2) == "is" && tagR(-4) == "pr")) {
      MakePastForm();
      Tr(-4) = "has " + Tr(0) + " " + Tr(-4);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      return kLeave;
    }
  }
  // 75: "washed himself" for a female subject: "herself".
  if (GATED(slots.WordHolds("himself"), "75", SubjectPossessive == "her" && Contains(Tr(0), "himself"))) {
    Tr(0) = Replace(Tr(0), "himself", "herself");
  }
  // 76 to 80: single glosses put right.
  if (GATED(slots.Misses(0) || (slots.WordIs("grip") && SourceIs("oteta")), "76", Tr(0) == "grip" && CasedSourceWord == "oteta")) {
    Tr(0) = "take";
    WordClass = 3;
    Tense = 2;
  }
  // 77: "one" is a numeral.
  if (GATED(slots.WordIs("one"), "77", Tr(0) == "one")) WordClass = 5;
  // 78: "täyttää 50 vuotta": "becomes 50 years".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("fill"), "78", Tr(0) == "fill" && Sr(4) == "vuotta")) {
    Tr(0) = "becomes";
    WordClass = 8;
  }
  // 79: "tuli ilmi": "became apparent".
  if (GATED(slots.WordIs("ilmi"), "79", Tr(0) == "ilmi")) Tr(0) = "apparent";
  // 80: "ilma" left untranslated: "weather".
  if (GATED(slots.WordIs("ilma"), "80", Tr(0) == "ilma")) {
    Tr(0) = "weather";
    WordClass = 1;
  }
  return kGoOn;
}

template bool RunBlockB<false>();
template bool RunBlockB<true>();

}  // namespace parlento::stage01
