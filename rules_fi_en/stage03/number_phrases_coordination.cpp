// Third stage, fourth block: numbers taken in after "year", "over" and
// "reilu" ("reilut 20": "well over 20"), decimal commas, number words
// tagged, nouns joined around "and" and "or", pending prepositions put in
// front of their noun, verb forms after "have" and modals, homographs,
// and the codes of a sentence's first words.
#include <cstring>

#include "engine/fixed_countries.h"
#include "english/genitive_phrases.h"
#include "rules_fi_en/time_slots.h"
#include "rules_fi_en/asked_verb.h"
#include "rules_fi_en/stage03/stage03.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage03.numbers"

namespace parlento::stage03 {
namespace {

// The illative of the table is where to after a verb of bringing, carrying
// or coming in its clause: "Ruoka tuotiin p\xF6yt\xE4\xE4n." -- "The food was
// brought to the table", "Tulkaa p\xF6yt\xE4\xE4n!" -- "Come to the table!";
// where one sits down after a verb of sitting ("Istuimme p\xF6yt\xE4\xE4n." --
// "We sat down at the table"); a thing put there is on it ("Laitoin kirjan
// p\xF6yt\xE4\xE4n." -- "on the table"). The verb stands at most three words
// before; null where none of these verbs does.
struct TableVerbRow {
  const char* verb;
  const char* phrase;
};
constexpr TableVerbRow kTableVerbs[] = {
    {"tuoda", "to the table"},   {"kantaa", "to the table"}, {"vied\xE4", "to the table"},
    {"tulla", "to the table"},   {"istua", "at the table"},  {"istuutua", "at the table"},
    {"laittaa", "on the table"}, {"panna", "on the table"},  {"asettaa", "on the table"},
    {"nostaa", "on the table"},
};
const char* TablePhraseAfterVerb() {
  // (A verb of putting asks "in" of its illative: "laittaa jääkaappiin".)
  if (PendingWord.bad() || (PendingWord.str() != "to" && PendingWord.str() != "in") ||
      LCase(CasedSourceWord) != "p\xF6yt\xE4\xE4n") {
    return nullptr;
  }
  if (SourceIndex.bad()) return nullptr;
  const long long si = SourceIndex.Int();
  for (long long k = si - 2; k >= 1 && k >= si - 6; k -= 2) {
    const Text& separator = S(Num(static_cast<double>(k + 1))).get();
    if (separator.bad() || Trim(separator) != "") return nullptr;
    const Text& word = S(Num(static_cast<double>(k))).get();
    if (word.bad()) return nullptr;
    const std::string typed = LCase(word).str();
    const verb_forms::Reading* reading = verb_forms::Find(typed);
    const std::string* stem_verb = reading == nullptr ? verb_forms::VerbOfPresentStem(typed) : nullptr;
    const std::string* verb = reading != nullptr ? &reading->headword : stem_verb;
    if (verb == nullptr) continue;
    for (const TableVerbRow& row : kTableVerbs) {
      if (*verb == row.verb) return row.phrase;
    }
    return nullptr;
  }
  return nullptr;
}

// After a verb of getting or seeking a thing and its object, the illative
// names what the thing is for: "Ostimme uuden maton makuuhuoneeseen." --
// "We bought a new rug for the bedroom", "Etsin p\xF6yt\xE4\xE4 keitti\xF6\xF6n." --
// "I am looking for a table for the kitchen".
bool PlaceThingIsFor() {
  if (PendingWord.bad() || PendingWord.str() != "to" || EndsWith(LCase(CasedSourceWord), "lle").is_true()) return false;
  if (!(CodesEndWith("0301") || CodesEndWith("0388")).is_true() || !NoObjectAfterPlace()) return false;
  const Text verb = VerbBeforeObject();
  if (verb.bad() || verb.str().empty()) return false;
  const verb_forms::Reading* reading = verb_forms::Find(LCase(verb).str());
  return reading != nullptr &&
         InList(Text(reading->headword), " ostaa hankkia tilata tarvita etsi\xE4 valita vuokrata ").is_true();
}

// The goal or the source stands after a verb asked with "-ko" that opens
// the sentence and the verb's object: "Tuotko maitoa kaupasta?", the verb
// one that takes an object and a place.
bool AfterAskedVerbAndObject() {
  if (!(TargetIndex == 5).is_true() || !CodesEndWith("8888").is_true()) return false;
  const Text typed = LCase(Sr(-4));
  if (typed.bad()) return false;
  const std::string& w = typed.str();
  if (w.size() <= 4 || !(w.ends_with("ko") || w.ends_with("k\xF6"))) return false;
  const verb_forms::Reading* reading = verb_forms::Find(w.substr(0, w.size() - 2));
  return reading != nullptr && InList(Text(reading->headword), kVerbsTakingObjectAndPlace).is_true();
}

// The phrase before is a verb and its object pronoun the preparation joined
// ("hae minut" -- "pick me up", "vie hänet"): a place after it is one as
// after the verb and its object.
bool AfterVerbPhraseWithObject() {
  if (!CodesEndWith("88").is_true()) return false;
  const Text typed = LCase(Sr(-2));
  if (typed.bad()) return false;
  const std::string& w = typed.str();
  const std::size_t blank = w.rfind(' ');
  return blank != std::string::npos && blank > 1 &&
         InList(Text(w.substr(blank + 1)), " minut sinut h\xE4net meid\xE4t teid\xE4t heid\xE4t ").is_true();
}

// The slot before is a word or phrase of time right after the verb:
// "huomenna" ("tomorrow"), "kesällä" ("in summer"), "illalla" ("in the
// evening").
bool TimeBetweenVerbAndPlace() {
  return (TargetIndex > 4).is_true() && CodesEndWith("0388").is_true() && fi_en::TimeSlotAfterVerb(Tr(-2));
}

// The word before is "menossa" or "tulossa" of "olla menossa": a goal after
// it is one as after the verb ("Olemme menossa kauppaan." -- "We are going
// to the shop", was "going to shop").
bool GoalAfterGoing() {
  return CodesEndWith("88").is_true() && InList(PreviousLookedUpForm, " menossa tulossa ").is_true();
}

// 48, 49: "two hundred", "million", "thousand" after a numeral.
struct HundredsRow {
  core::RuleSite site;
  int letters;
  const char* list;
};
HundredsRow kHundreds[] = {
    {RULE_ROW("48"), 8, " hundred million "},
    {RULE_ROW("49"), 9, " thousand "},
};

// 38: the code of a sentence's first word.
struct FirstWordRow {
  core::RuleSite site;
  int word_class;  // 1: any class below 3
  const char* code;
};
FirstWordRow kFirstWord[] = {
    {RULE_ROW("38"), 1, "01"},
    {RULE_ROW("38"), 5, "05"},
    {RULE_ROW("38"), 3, "03"},
};

// 17, 18: "Matin ja Liisan" as one genitive slot; `capital` chooses
// between a capitalised word (17) and a lower-case one (18).
bool TwoGenitivesWithAnd(core::RuleSite& site, bool capital) {
  auto cased = [capital](const Text& x) { return capital ? BeginsWithCapital(x) : BeginsWithSmall(x); };
  if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0 && cased(CasedSourceWord)) &&
      core::Fire(site, Tr(-2) == "and" && cased(Tr(-4)) && tagR(-4) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " and " + Tr(0);
    TargetIndex = TargetIndex - 4;
    DropCodes();
    return kLeave;
  }
  return kGoOn;
}

// 15u: a place or a thing the case itself says "to" or "from" of is a
//      known one wherever it stands: "Kuinka kauan matka kestää bussilla
//      keskustasta lentokentälle?" gives "from the centre to the airport",
//      "Kanna nämä laatikot autoon." "to the car", "antoi vettä kupista"
//      "from the cup" (15f to 15l gave "to car" where no object or verb of
//      their kinds stood before). The Finnish word is in a case of place.
bool LocalCaseOfPlace() {
  const Text word = LCase(CasedSourceWord);
  if (word.bad() || !InList(PendingWord, " to from ").is_true()) return false;
  // (A parent or grandparent goes as a name: "Soitin äidille." -- "called
  // Mother".)
  if (InList(LCase(Tr(0)), " mother father mum mom dad grandmother grandfather grandma grandpa granny ").is_true()) return false;
  // (Nor does a school of any kind, or a doing: "päiväkotiin" -- "to
  // nursery school", "kierrätykseen" -- "to recycling"; a meeting or a
  // building is a thing: "to the meeting".)
  const Text gloss = LCase(Tr(0));
  if (gloss.bad()) return false;
  const std::string& g = gloss.str();
  const std::string last = g.substr(g.rfind(' ') == std::string::npos ? 0 : g.rfind(' ') + 1);
  if (last == "school" || (last.ends_with("ing") &&
                           !InList(Text(last), " meeting building wedding painting crossing evening morning ceiling ").is_true())) {
    return false;
  }
  const std::string& w = word.str();
  const auto ends = [&w](std::string_view tail) { return w.size() > tail.size() + 2 && w.ends_with(tail); };
  if (ends("lle") || ends("lta") || ends("lt\xE4") || ends("sta") || ends("st\xE4")) return true;
  // The illative: a long vowel and "n" ("autoon", "kouluun"), "-seen",
  // "-hin"-like ("maahan", "työhön").
  if (w.size() < 5 || w.back() != 'n') return false;
  const char a = w[w.size() - 3];
  const char b = w[w.size() - 2];
  return (a == b && std::string_view("aeiouy\xE4\xF6").find(a) != std::string_view::npos) || ends("seen") ||
         (w[w.size() - 3] == 'h' && w[w.size() - 2] == w[w.size() - 4]);
}

PARLENTO_BLOCK_TWICE
bool RulesOneToSixteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "vuonna 2005": "year 2005" in one slot. (Here and at 2 and 5 a
  //    backslash word typed before the number stays between: "over\\0 0"
  //    lost "\\0".)
  if (GATED(slots.SourceMisses(2) || slots.WordIs("year"), "1", Tr(0) == "year" && EndsInDigit(Sr(2)))) {
    Tr(0) = "year" + JoiningBlank(Sr(1)) + Sr(2);
    SI = SI + 2;
  }
  // 2: "yli 20": "over 20", a numeral.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("over"), "2", Tr(0) == "over" && EndsInDigit(Sr(2)))) {
    Tr(0) = "over" + JoiningBlank(Sr(1)) + Sr(2);
    SI = SI + 2;
    return FinishTagged("05", "Nu");
  }
  // 3: "ottaa kiinni": "detain", "kiinni" dropped.
  if (GATED(slots.WordIs("take"), "3", Tr(0) == "take" && TokenIndexKiinni > 0)) {
    Tr(0) = "detain";
    S(TokenIndexKiinni) = "";
  }
  // 4: "... person" read as an adjective is a noun.
  if (GATED(slots.Misses(0) || ClassIs(5), "4", EndsWith(Tr(0), "person") && WordClass == 5)) WordClass = 1;
  // 5: "reilut 20": "well over 20".
  if (Tr(0).get().str().size() == 4 && Holds(LCaseIs(Tr(0), "fair") && BeginsWith(LCase(CasedSourceWord), "reilu") && Val(Sr(2)) > 0) &&
      RULE("5", EndsInDigit(Sr(2)))) {
    Tr(0) = "well over" + JoiningBlank(Sr(1)) + Sr(2);
    SI = SI + 2;
    return FinishTagged("05", "Nu");
  }
  // 6: "cats and" then "dogs": "cats and dogs" in one slot. A mark after
  //    "and" stays ("and\or cat").
  //    (Not after ", and" before a place: the comma opens a clause of its
  //    own, "Olen kotona, ja jääkaapissa on ruokaa." "and there is food in
  //    the fridge", whose place keeps its "in".)
  GATE(slots.Misses(0) || ClassBelow(3))
  if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3 && G(0) == 0) &&
      !((PendingWord != "").is_true() && EndsWith(Tr(-2), ", and").is_true()) && RULE("6", EndsWith(Tr(-2), " and"))) {
    ApplySourceCapitalisation();
    PluralFlag = 0;
    // 6a: one thing after a counted one takes "a": "Huoneessa on kaksi
    //     sänkyä ja pöytä." gives "two beds and a table", "Kaksi kahvia ja
    //     pulla, kiitos." "two coffees and a bun" (6 as written gives "and
    //     table").
    if (RULE("6a", PendingWord == "" && LCase(CasedSourceWord) == LookedUpForm &&
                       InList(FirstWordOf(LCase(Tr(-2))), NumberWords) && Tri(IsBareCountNoun(Tr(0))))) {
      Tr(0) = IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
    }
    // 6c: a place of another preposition after "in the house and" takes
    //     its own: "Olimme talossa ja pihalla." gives "We were in the house
    //     and in the yard" (was "on In the house and yard": the pending
    //     preposition was put before the joined slot).
    if (RULE("6c", PendingWord != "" && PendingWord != PreviousPendingWord && PreviousPendingWord != "" &&
                       BeginsWith(Tr(-2), PreviousPendingWord + " "))) {
      const char* place = PlacePhraseHere();
      Tr(0) = place != nullptr ? Text(place) : PendingWord + " the " + Tr(0);
      // (The joined slot opens with the first place's preposition, which
      // the finishing step takes as the one pending.)
      PendingWord = PreviousPendingWord;
    }
    Tr(-2) = Tr(-2) + SeparatorOrBlank() + Tr(0);
    TI = TI - 2;
    DropCodes();
  }
  // 7: "... have" then a verb: "have done".
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "") &&
      RULE("7", EndsWith(Tr(-2), " have"))) {
    Tense = 2;
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  // 8: a phrase found whole and read as a prepositional phrase: a ready phrase.
  if (Is(WordClass, 81) && GATED(ClassIs(81), "8", WordClass == 81 && Contains(LookedUpForm, " "))) WordClass = 8;
  // 9: "jotain uutta": "some new", not "something new".
  GATE(slots.Misses(0) || (ClassIs(5) && PendingIs("")))
  if (Is(WordClass, 5) && Holds(TI > 2 && WordClass == 5 && PendingWord == "" && G(0) == 0) &&
      RULE("9", LCaseIn(Tr(-2), " anything something nothing "))) {
    Tr(-2) = Replace(Tr(-2), "thing", "");
  }
  if (Is(WordClass, 3)) {
    // 10: "talossa asua": "to live" after a prepositional noun.
    GATE(ClassIs(3) && CodesEnd("01"))
    if (Holds(HistoryLacksNegation() && CodesEndWith("01") && WordClass == 3 && WordUninflected()) &&
        RULE("10", Tr(-1) == " " && tagR(-2) == "pr")) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  if (Below(WordClass, 3)) {
    // 11: "Matin talon": a genitive joins the genitive before it.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("11", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      // 11a: a person's or a name's genitive before another owns it:
      //      "Naapurin pojan koira" gives "the neighbour's boy's dog",
      //      "Matin isän auto" "Matti's father's car" (11 alone gave
      //      "Neighbour boy's dog"); "talon katon" stays one slot.
      const Text owner = Tr(-2).get();
      const Text owned = Tr(0).get();
      const bool person = !owner.bad() && OwnerTakesS(owner.str());
      const bool name = !person && BeginsWithCapital(owner).is_true() && (NameGenitiveSlot == TI - 2 || TI > 3).is_true();
      if (RULE("11a", !owner.bad() && !owned.bad() && (person || name))) {
        const std::string phrase = GenitivePhraseFor(owner.str(), name, name && fixed::IsCountryWord(owner), owned.str());
        if (!phrase.empty()) {
          Tr(-2) = Text(phrase);
          TI = TI - 2;
          return kLeave;
        }
      }
      JoinBack();
      return kLeave;
    }
  }
  // 12: a modifier after a verb and a capitalised noun: that noun's tag goes.
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("0301"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("0301") && WordClass == 5 && PendingWord != "") &&
      RULE("12", BeginsWithCapital(Tr(-2)))) {
    SetTagR(-2, "  ");
  }
  // 13: "over" after a verb and a noun: a modifier.
  if (GATED(slots.Misses(0) || (CodesEnd("0301") && slots.WordIs("over")), "13", CodesEndWith("0301") && Tr(0) == "over")) return AppendAndLeave("05");
  if (Below(WordClass, 3)) {
    // 14: an absorbed genitive before a prepositional noun counts as a noun again.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0188"))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord != "") && RULE("14", TagsFrom(-4, "  g1"))) {
      SetCodeR(-2, "01");
    }
    // 15: a noun after an absorbed word: its preposition in front.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("88"), "15", CodesEndWith("88") && WordClass < 3 && PendingWord != "")) {
      ApplySourceCapitalisation();
      // 15a: "keittiössä" after the absorbed word: "in the kitchen".
      // A preposition of place only: "from", "to" and "about" are as often
      // asked by the verb ("puhua asioista", "talk about things").
      // 15b: a noun of the place table takes its phrase: "lapset ovat
      //      koulussa" -- "are at school".
      // 15e: after a demonstrative in the same case the preposition goes
      //      before it: "tällä kadulla" -- "on this street", "tässä
      //      talossa" -- "in this house".
      //      The look-up gave "tässä" alone as "here": before its noun in
      //      its case it is "this" ("tässä huoneessa" -- "in this room").
      // 15g: after "jättää"/"unohtaa" and the object the illative is where
      //      the thing stays: "forgot my phone in the car", "left my bag on
      //      the bus" (the place's own phrase of the inessive).
      if (RULE("15g", !EndsWith(LCase(CasedSourceWord), "lle") && LeftBehindAt())) {
        if (const char* stays = PlacePhraseFor(Text("in"), Tr(0))) {
          Tr(0) = stays;
          return FinishTagged("01", "pr");
        }
        PendingWord = "in";
      }
      // 15w: after a verb of getting or seeking and its object the illative
      //      is what the thing is for: "Ostin lampun keitti\xF6\xF6n." -- "I
      //      bought a lamp for the kitchen" (was "to the kitchen").
      if (RULE("15w", Tri(PlaceThingIsFor()))) PendingWord = "for";
      const Text case_demonstrative =
          LCaseIn(Trim(Tr(-2)), " here there ").is_true() ? DemonstrativeBeforeNoun(Sr(-2), CasedSourceWord) : Text("");
      // (Not the conjunction "että" read as "that": "sanoi, että isäni on
      // terve" -- "said that my father is healthy", not "my that father".)
      if (RULE("15e", (LCaseIn(Trim(Tr(-2)), " this that these those ") && LCase(Sr(-2)) != "ett\xE4") ||
                          case_demonstrative != "")) {
        const char* here = PlacePhraseHere();
        const Text noun = Tr(0).get();
        Text demonstrative = case_demonstrative != "" ? case_demonstrative : Trim(Tr(-2).get());
        if (case_demonstrative != "" && PluralFlag > 0) demonstrative = demonstrative == "this" ? Text("these") : Text("those");
        std::string phrase = here != nullptr ? std::string(here) : PendingWord.str() + " the " + noun.str();
        const std::size_t the = phrase.find(" the ");
        if (!noun.bad() && !demonstrative.bad() && the != std::string::npos && phrase.size() > noun.str().size() &&
            phrase.compare(phrase.size() - noun.str().size(), std::string::npos, noun.str()) == 0) {
          phrase.replace(the, 5, " " + demonstrative.str() + " ");
          Tr(-2) = Text(phrase.substr(0, phrase.size() - noun.str().size() - 1));
          return FinishTagged("01", "pr");
        }
      }
      // 15ty: "p\xF6yt\xE4\xE4n" after bringing, sitting or putting:
      //       "brought the food to the table" (the place row gave "on the
      //       table"), "sat down at the table", "put the book on the table".
      if (const char* table = TablePhraseAfterVerb(); RULE("15ty", table != nullptr)) {
        Tr(0) = table;
        return FinishTagged("01", "pr");
      }
      if (const char* place = PlacePhraseHere(); RULE("15b", place != nullptr)) {
        Tr(0) = place;
        return FinishTagged("01", "pr");
      }
      // 15f: after the verb's object, a receiver or a goal takes "the"
      //      ("Otimme taksin hotellille." -- "took a taxi to the hotel"), and
      //      a place a thing is bought for ("Ostin lampun keitti\xF6\xF6n." --
      //      "for the kitchen"), also over a word of time ("Sain eilen
      //      kirjeen yst\xE4v\xE4lt\xE4." -- "from the friend yesterday").
      // 15h: so does a goal or a source after the verb and a word of time
      //      between them: "Menen huomenna kauppaan." -- "I will go to the
      //      shop tomorrow", "Menemme kesällä mökille." -- "to the cottage"
      //      (as "meni kauppaan" takes it at rule 34).
      // 15i: so does a goal after "menossa" or "tulossa": "Olemme menossa
      //      kauppaan." -- "We are going to the shop".
      // 15j: so does a goal after a verb asked with "-ko": "Menetkö
      //      kauppaan?" -- "Are you going to the shop?".
      // 15k: so does one after such a verb and its object: "Tuotko maitoa
      //      kaupasta?" -- "Will you bring milk from the shop?".
      // 15l: so does one after a verb and its object pronoun joined into
      //      one phrase: "Hae minut asemalta." -- "Pick me up from the
      //      station" (was "from station").
      // 15c: a plural names no known place: "kouluissa" -- "in schools".
      // 15d: after "ulos" the source is a place too: "tuli ulos talosta" --
      //      "came out of the house".
      if ((RULE("15a", InList(PendingWord, " in on at into onto ").is_true() && TakesPlaceArticle(Tr(0))) ||
           RULE("15d", PendingWord == "from" && LCaseIs(Tr(-2), "out") && TakesPlaceArticle(Tr(0))) ||
           (PluralFlag == 0 && InList(PendingWord, " to from for ").is_true() && TakesPlaceArticle(Tr(0)) &&
            (RULE("15f", ObjectBeforePlace() || fi_en::ObjectAfterTimeBeforePlace()) || RULE("15h", TimeBetweenVerbAndPlace()) ||
             RULE("15i", GoalAfterGoing()) || RULE("15j", fi_en::AfterAskedVerb()) ||
             RULE("15k", AfterAskedVerbAndObject()) || RULE("15l", AfterVerbPhraseWithObject()) ||
             RULE("15u", Tri(LocalCaseOfPlace())))) ) &&
          !RULE("15c", PluralFlag > 0 && InList(PendingWord, " in on at "))) {
        Tr(0) = "the " + Tr(0);
      } else if (RULE("15m", PluralFlag == 0 && PendingWord == "as" &&
                                 (EndsWith(LCase(Sr(0)), "na") || EndsWith(LCase(Sr(0)), "n\xE4")) &&
                                 TakesPlaceArticle(Tr(0)) && !IsOrdinalWord(Tr(0)) && !Tri(FirstSenseIsAdjective()))) {
        // 15m: a role said in the essive is one of its kind (as 34h):
        //      "Siskoni ty\xF6skentelee sairaanhoitajana." -- "works as a nurse".
        Tr(0) = IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
      }
      Tr(0) = PendingWord + " " + Tr(0);
      return FinishTagged("01", "pr");
    }
    // 16: a lower-case genitive before a capitalised word with a preposition: absorbed.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && BeginsWithCapital(CasedSourceWord)) &&
        RULE("16", BeginsWithSmall(Tr(-2)) && tagR(-2) == "g1")) {
      SetCodeR(-2, "88");
    }
  }
  return kGoOn;
}
bool RulesOneToSixteen() { return PARLENTO_RUN_BLOCK(RulesOneToSixteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesSeventeenToThirtyTwoBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num p;

  if (Below(WordClass, 3)) {
    // 17: "Matin ja Liisan": the second genitive capitalised.
    if (TwoGenitivesWithAnd(PARLENTO_SITE("17"), true)) return kLeave;
    // 18: "isän ja äidin": the second genitive in lower case.
    if (TwoGenitivesWithAnd(PARLENTO_SITE("18"), false)) return kLeave;
  }
  // 19: "is not" before a verb: "does not".
  GATE(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense == 0 && PluralFlag == 0 && PendingWord == "") &&
      RULE("19", EndsWith(Tr(-2), "is not"))) {
    Tr(-2) = Replace(Tr(-2), "is not", "does not");
  }
  // 20: "Matin talon": a lower-case genitive after a capitalised one.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithSmall(CasedSourceWord)) &&
      RULE("20", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
    ApplySourceCapitalisation();
    SetTagR(0, "g1");
    return AppendAndLeave("01");
  }
  // 21: "talossa tehdä" with "to" waiting: "to do".
  GATE(ClassIs(3) && PendingIs("to") && TextIs(DeferredWord, "") && CodesEnd("01"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("01") && WordClass == 3 && PendingWord == "to" && DeferredWord == "") &&
      RULE("21", tagR(-2) == "pr")) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 22: a genitive before a genitive modifier: absorbed.
  GATE(slots.Misses(0) || (ClassIs(5) && CodesEnd("01")))
  if (Is(WordClass, 5) && Holds(CodesEndWith("01") && WordClass == 5 && G(0) > 0) && RULE("22", tagR(-2) == "g1")) {
    SetCodeR(-2, "88");
  }
  // 23: "3,5": "3.5".
  if (GATED(enfi::WordHoldsDigit(), "23", Val(Tr(0)) > 0)) Tr(0) = Replace(Tr(0), ",", ".");
  // 24: "haittaavat": "hamper", the verb.
  if (GATED(slots.Misses(0) || (slots.WordIs("detrimental") && SourceIs("haittaavat")), "24", Tr(0) == "detrimental" && CasedSourceWord == "haittaavat")) {
    Tr(0) = "hamper";
    WordClass = 3;
  }
  // 25: "eikä": "and", then "not" in a slot of its own.
  if (GATED(slots.WordIs("and not"), "25", Tr(0) == "and not")) {
    Tr(0) = "and";
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "not";
    return AppendAndLeave("8878");
  }
  // 26: "in the house" then "in the garden": one phrase.
  p = slots.WordBlank();
  GATE(!ClassIs(8))
  if (Holds(TI > 2 && p > 0 && WordClass != 8 && !CodesEndWith("88")) && RULE("26", Left(Tr(-2), p) == Left(Tr(0), p))) {
    StripArticleAndToBe();
    MergeIntoPrevious();
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 27: a genitive after an untagged noun: a genitive of its own.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("27", tagR(-2) == "  ")) {
      ApplySourceCapitalisation();
      AppendCode("01");
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 28: "suuren ja kauniin": two modifiers and the conjunction in one slot.
  GATE(slots.Misses(0) || (ClassIs(5) && CodesEnd("0588")))
  if (Is(WordClass, 5) && Holds(CodesEndWith("0588") && WordClass == 5 && G(0) > 0) &&
      RULE("28", tagR(-4) == "g1" && InList(Tr(-2), " and or "))) {
    Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  // 29: "erittäin" then "to be big": "to be extremely big".
  GATE(slots.Misses(0) || (CodesEnd("05") && slots.WordBegins("to be ")))
  if (Holds(CodesEndWith("05") && BeginsWith(Tr(0), "to be ")) && RULE("29", InList(Tr(-2), " extremely almost "))) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    Tr(-2) = "to be " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 30: a numeral before "was": "were".
  GATE(PendingIs("was") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PendingWord == "was") && RULE("30", tagR(-2) == "Nu")) PendingWord = "were";
  // 31: "tapahtumaan": "to the event", not "take place".
  GATE(slots.Misses(0) || (NumIs(Tense, 0) && slots.WordIs("take place")))
  if (Holds(TI > 2 && Tr(0) == "take place" && !WordUninflected() && Tense == 0)) {
    if (GATED(slots.Misses(-2) || CodesEnd("01"), "31", CodesEndWith("01") && G(-2) > 0)) {
      Tr(0) = "to the event";
      WordClass = 9;
      PendingWord = "";
    }
    if (RULE("31", BeginsWith(Tr(-2), "to "))) {
      Tr(0) = "to the event";
      WordClass = 9;
      PendingWord = "";
    }
    if (GATED(CodesEnd("03"), "31", CodesEndWith("03"))) {
      Tr(0) = "to the event";
      WordClass = 9;
      PendingWord = "";
    }
  }
  // 32: "in the house" then a noun with "in": one phrase.
  GATE(!NumIs(PreviousWordClass, 3) && !PendingIs(""))
  if (Holds(TI > 2 && !CodesEndWith("03") && PendingWord != "" &&
            InSharedList(preposition_list, PendingWord, PrepositionList) && PreviousWordClass != 3) &&
      RULE("32", !BeginsWith(Tr(-2), "to be ") && BeginsWith(Tr(-2), PendingWord + " "))) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  return kGoOn;
}
bool RulesSeventeenToThirtyTwo() { return PARLENTO_RUN_BLOCK(RulesSeventeenToThirtyTwoBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirtyThreeOnBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text c;

  if (Below(WordClass, 3)) {
    // 33: a noun before a hyphen, after a noun and a verb: finished.
    if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("") && CodesEnd("0103")), "33", CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) == "- ")) {
      return CapitaliseAndFinish("01");
    }
    // 34: "meni kauppaan": "to the shop" after the verb.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("03"), "34", CodesEndWith("03") && WordClass < 3 && PendingWord != "")) {
      ApplySourceCapitalisation();
      // 34a: a name or a language takes no article: "meni Ranskaan" -- "went
      //      to France", "sano se englanniksi" -- "say it in English". An
      //      abbreviation in capitals keeps it ("puhui BBC:lle" -- "to the BBC").
      // 34b: nor does a pronoun or a mass noun ("annoin sen hänelle" -- "to
      //      him"), or a word after "about" or "of", which the verb asks for
      //      ("puhui asioista" -- "talked about things").
      // 34c: a noun of the place table takes its phrase: "menen kouluun" --
      //      "go to school", "tulen maanantaina" -- "come on Monday".
      // 34f: so a vehicle the case analysis gave "by": "Matkustamme junalla
      //      Tampereelle." -- "by train to Tampere" (was "by the train").
      const char* place = PlacePhraseHere();
      if (place == nullptr && PendingWord == "by") {
        const char* means = PlacePhraseFor(Text("on"), Tr(0));
        if (RULE("34f", means != nullptr && std::strncmp(means, "by ", 3) == 0)) place = means;
      }
      // 34ty: "p\xF6yt\xE4\xE4n" right after bringing, sitting or putting:
      //       "Ruoka tuotiin p\xF6yt\xE4\xE4n." -- "brought to the table" (the
      //       place row gave "on the table").
      if (const char* table = TablePhraseAfterVerb(); RULE("34ty", table != nullptr)) place = table;
      if (RULE("34c", place != nullptr)) {
        Tr(0) = place;
      // (A name English gives "the" keeps it: "Yhdysvalloista" -- "from the
      // United States".)
      } else if (RULE("34a", ((BeginsWithCapital(Sr(0)) && Sr(0) != UCase(Sr(0))) || Tri(fixed::IsCountryWord(Tr(0).get()))) &&
                                 !InList(FirstWordOf(Tr(0)), kNamesWithThe))) {
        Tr(0) = PendingWord + " " + Tr(0);
      // 34d: nor does a plural where it is: "leikkivät puistoissa" -- "play
      //      in parks" (a goal keeps it: "menimme taloihin" -- "to the houses").
      // 34g: nor does a doing named by its verbal noun: "pyysi anteeksi
      //      my\xF6h\xE4stymist\xE4\xE4n" -- "apologised for being late" (was "for
      //      the being late").
      // 34w: a comparative of two words is one adjective, no word without
      //      one: "Menimme kauniimpaan paikkaan." -- "to a more beautiful
      //      place" (34b gave "to more beautiful place").
      // 34z: the weather one is out in is a place too: "K\xE4velin sateessa." --
      //      "I walked in the rain", "leikkiv\xE4t lumessa" -- "in the snow" (34b
      //      gave "in rain": a mass noun takes none).
      } else if (RULE("34b", (!TakesPlaceArticle(Tr(0)) && !RULE("34w", Tri(IsComparativeOfTwoWords(Tr(0)))) &&
                              !(InList(PendingWord, " in into ").is_true() &&
                                RULE("34z", InList(Tr(0), " rain snow wind fog sunshine sun cold heat dark darkness ")))) ||
                                 InList(PendingWord, " about of ").is_true()) ||
                 RULE("34d", PluralFlag > 0 && InList(PendingWord, " in on at ")) ||
                 RULE("34g", Contains(LCase(Sr(0)), "mis") && EndsWith(FirstWordOf(Tr(0)), "ing"))) {
        Tr(0) = PendingWord + " " + Tr(0);
      // 34e: an adjective before the place where one lives, works, studies
      //      or was born describes a place new to the text: "He asuvat
      //      isossa talossa." -- "They live in a big house", "syntyi
      //      pienessä kylässä" -- "was born in a small village".
      } else if (RULE("34e", PluralFlag == 0 && InList(PendingWord, " in on at ") &&
                                 InList(PreviousLookedUpForm, " asua työskennellä opiskella syntyä "_cp) &&
                                 Tri(FirstSenseIsAdjective()) && !IsOrdinalWord(Tr(0)))) {
        Tr(0) = PendingWord + " " + IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
      // 34h: a role said in the essive after the verb is one of its kind:
      //      "H\xE4n ty\xF6skenteli opettajana." -- "He worked as a teacher" (was
      //      "as the teacher"); an ordinal keeps "the" ("as the first").
      } else if (RULE("34h", PluralFlag == 0 && PendingWord == "as" && (EndsWith(LCase(Sr(0)), "na") || EndsWith(LCase(Sr(0)), "n\xE4")) &&
                                 !IsOrdinalWord(Tr(0)) && !Contains(Tr(0), " ") && !Tri(FirstSenseIsAdjective()))) {
        Tr(0) = PendingWord + " " + IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
      } else {
        Tr(0) = PendingWord + " the " + Tr(0);
      }
      return FinishTagged("01", "pr");
    }
  }
  // 35: "voisi tulla": the verb after a modal as it is.
  GATE(ClassIs(3) && NumIs(Tense, 0) && CodesEnd("03"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("03") && WordClass == 3 && Tense == 0) &&
      RULE("35", InList(Tr(-2), " can could would should "))) {
    return AppendAndLeave("03");
  }
  // 36: "viisi talon": a numeral before a genitive noun is absorbed.
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0305")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0305") && WordClass < 3 && PendingWord == "" && G(0) > 0) &&
      RULE("36", tagR(-2) == "Nu" && !EndsWith(Sr(-2), "n"))) {
    SetCodeR(-2, "88");
  }
  // 37: a participle between a prepositional noun and a genitive: absorbed.
  GATE(CodesEnd("010301"))
  if (Holds(CodesEndWith("010301")) && RULE("37", TagsFrom(-6, "prppg1"))) SetCodeR(-4, "88");
  // 38: the first word of a sentence takes its code here.
  c = "";
  if (Is(TI, 1)) {
    for (auto& row : kFirstWord) {
      Tri of_class = row.word_class == 1 ? WordClass < 3 : WordClass == row.word_class;
      Tri rest = row.word_class == 3 ? Tense == 0 : G(0) == 0;
      if (core::Fire(row.site, TI == 1 && of_class && PendingWord == "" && rest)) c = row.code;
    }
  }
  if (Holds(c != "" && PluralFlag == 0)) {
    ApplySourceCapitalisation();
    ClassHistory = c;
    return kLeave;
  }
  // 39: "hänen ja Matin": the possessive, "and" and the genitive in one slot.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("9888")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("9888") && WordClass < 3 && G(0) > 0) && RULE("39", Tr(-2) == "and")) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " and " + Tr(0);
    TI = TI - 4;
    ClassHistory = Replace(ClassHistory, "9888", "01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 40: "mitään taloa": "any house".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && PendingIs(""), "40", TI > 2 && WordClass < 3 && PendingWord == "")) {
    if (Holds(LCaseIs(Tr(-2), "anything"))) Tr(-2) = "any";
    if (Holds(Tr(-2) == "the anything")) Tr(-2) = "any";
  }
  // 41: "Matti erosi": "has resigned", not "has separated".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("has separated")))
  if (Holds(CodesEndWith("01") && Tr(0) == "has separated") && RULE("41", BeginsWithCapital(Tr(-2)))) {
    Tr(0) = "has resigned";
  }
  // 42: "viisi": tagged a numeral.
  if (Is(WordClass, 5) && GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("")), "42", WordClass == 5 && PendingWord == "" && G(0) == 0 && InList(Tr(0), NumberWords))) {
    SetTagR(0, "Nu");
  }
  // 43: a genitive after a word that had a pending word: that word is absorbed.
  if (GATED(slots.Misses(0) || CodesEnd("01"), "43", CodesEndWith("01") && G(0) > 0 && PreviousPendingWord != "")) SetCodeR(-2, "88");
  // 44: "Matin ero": "resignation", not "difference".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("difference")))
  if (Holds(CodesEndWith("01") && Tr(0) == "difference") && RULE("44", BeginsWithCapital(Tr(-2)))) {
    Tr(0) = "resignation";
  }
  // 45: "antoi": the simple past.
  // (Not the negated "voi" looked up whole: "ei voi", "en voi" are the
  // present, "Se ei voi olla totta." It cannot be true; was "cannoted".)
  // (Nor a form that is the present as well, "soi", where the sentence does
  // not tell of time gone: "Kun kello soi, oppilaat menevät ulos." -- "When
  // the bell rings", was "rang".)
  if (Is(WordClass, 3) && GATED(ClassIs(3), "45", WordClass == 3 && InStarList(Right(CasedSourceWord, 2), "*oi*öi*"_cp) &&
                                                      Tri(!NegatedVoi() && !PresentToo()))) Tense = 1;
  // 46: "Talo suuri": a modifier after the first noun, finished.
  if (Is(WordClass, 5) && GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("")), "46", ClassHistory == "01" && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    return AppendAndLeave("05");
  }
  // 47: "Talossa suuri koira,": "big dog in the house".
  //     (Not after an owner who has: "Ystävälläni on uusi auto." gives "My
  //     friend has a new car", not "New car my friend".)
  GATE(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && TextIs(ClassHistory, "0105") && PendingIs("")))
  if (Below(WordClass, 3) &&
      Holds(ClassHistory == "0105" && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) != " ") &&
      RULE("47", TagsFrom(-4, "pr  ")) && !(EndsWith(T(1), " has") || EndsWith(T(1), " have")).is_true()) {
    ApplySourceCapitalisation();
    T(1) = T(3) + " " + T(5) + " " + T(1);
    TI = 1;
    ClassHistory = "88";
    return kLeave;
  }
  // 48, 49: "kaksi sataa": "two hundred" after a numeral.
  if (CodesEndWith("05").is_true()) {
    for (auto& row : kHundreds) {
      if (Holds(Contains(row.list, Right(Tr(0), row.letters) + " ")) && core::Fire(row.site, tagR(0) == "Nu")) {
        FinishPrepositionalNoun(WordDoneFlag);
        GATE(NumAbove(WordDoneFlag, 0))
        if (Holds(WordDoneFlag > 0)) return kLeave;
      }
    }
  }
  // 50: a genitive before a name after a verb: absorbed.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0301")))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("0301") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(CasedSourceWord)) &&
      RULE("50", tagR(-2) == "g1" && BeginsWithSmall(Sr(0)))) {
    SetCodeR(-2, "88");
    G(-2) = 0;
  }
  return kGoOn;
}
bool RulesThirtyThreeOn() { return PARLENTO_RUN_BLOCK(RulesThirtyThreeOnBody); }

}  // namespace

bool NumberPhrasesCoordination() {
  if (RulesOneToSixteen()) return kLeave;
  if (RulesSeventeenToThirtyTwo()) return kLeave;
  return RulesThirtyThreeOn();
}

}  // namespace parlento::stage03
