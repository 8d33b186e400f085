// First stage, block C: prepositional phrases of class 81, years and clock
// times, noun-phrase merges, perfect auxiliaries, names handed to the name
// gatherer, participle clauses after "and", adessive possession with
// "have", class codes of pronouns, possessives and copulas.
#include "english/place_nouns.h"
#include "core/word_list.h"
#include "core/word_marks.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/stage01/stage01.h"

#define PARLENTO_RULE_GROUP "fi-en.stage01.C"

namespace parlento::stage01 {
namespace {
// Words after "ne" as an object (rule 72a): of time and direction.
const Text kAfterObjectPronoun(
    " eilen t\xE4n\xE4\xE4n huomenna nyt heti sitten my\xF6hemmin aina kotiin pois ulos "
    "sis\xE4\xE4n takaisin taas ");

// Words in -a or -ä after "sitä" that are no noun it points at (rule 73t):
// of degree, time and manner, particles, conjunctions and "mieltä" of
// "olla sitä mieltä".
const Text kNotNounAfterSita(
    " todella aina viel\xE4 yh\xE4 ehk\xE4 kyll\xE4 mutta sek\xE4 koska jotta ett\xE4 kanssa liikaa lis\xE4\xE4 "
    "en\xE4\xE4 kovaa hiljaa aivan ihan joka jota mit\xE4 eik\xE4 mielt\xE4 varsinkaan tarkkaan sit\xE4 ");

// "sitä" before a noun in the partitive points at it (rule 73t): "Hän ei
// halua sitä työtä." -- "He does not want that job"; its gloss "it" is no
// subject there. The next word is read by its shape: in -a or -ä, and
// none of the endings of a local case, the essive or an infinitive.
bool SitaBeforePartitiveNoun() {
  // (Not at the sentence's first word, where "that" opens a clause.)
  if (!(TargetIndex > 1).is_true() || !(Tr(0) == "it").is_true() || !LCaseIs(CasedSourceWord, "sit\xE4").is_true() ||
      !(Sr(1) == " ").is_true())
    return false;
  const Text next = LCase(Sr(2));
  if (next.bad() || next.str().size() < 4 || !BeginsWithSmall(Sr(2)).is_true()) return false;
  const std::string& w = next.str();
  const char last = w.back();
  if (last != 'a' && last != '\xE4') return false;
  const std::string two = w.substr(w.size() - 3, 2);
  if (two == "ll" || two == "ss" || two == "st" || two == "lt" || two == "nn" || two == "rr" || w[w.size() - 2] == 'd' ||
      w[w.size() - 2] == 'n')
    return false;
  return !InList(next, kNotNounAfterSita).is_true();
}

// The owners in the adessive that rule 72k reads with -kin: a personal
// pronoun ("meillä") is the subject it names and the verb's person.
struct AdessiveOwnerRow {
  const char* adessive;  // Windows-1252
  const char* subject;
  const char* have;
};
constexpr AdessiveOwnerRow kAdessiveOwners[] = {
    {"minulla", "I", "have"},   {"sinulla", "you", "have"}, {"h\xE4nell\xE4", "he", "has"},
    {"meill\xE4", "we", "have"}, {"teill\xE4", "you", "have"}, {"heill\xE4", "they", "have"},
};

// 72k: the current word is an owner in the adessive with -kin ("also on"
// pending, "also on my" with a possessive suffix) before "on" or "oli".
Text PronounOwnerHas();
bool AlsoOwnerBeforeOlla() {
  if (PendingWord.bad() || !BeginsWith(PendingWord, "also").is_true()) return false;
  const Text word = LCase(CasedSourceWord);
  const Text verb = LCase(Sr(2));
  if (word.bad() || verb.bad() || !(Sr(1) == " ").is_true() || !EndsWith(word, "kin").is_true()) return false;
  if (verb.str() != "on" && verb.str() != "oli") return false;
  // (A pronoun's "on" may be gone: "Teill\xE4kin" leaves "also".)
  return BeginsWith(PendingWord, "also on").is_true() || !PronounOwnerHas().str().empty();
}

// The English of a personal pronoun in the adessive with -kin and the verb
// after it ("meilläkin on": "we have"), or "".
Text PronounOwnerHas() {
  const Text word = LCase(CasedSourceWord);
  if (word.bad() || word.str().size() < 4) return "";
  const std::string owner = word.str().substr(0, word.str().size() - 3);
  const bool past = LCaseIs(Sr(2), "oli").is_true();
  for (const AdessiveOwnerRow& row : kAdessiveOwners) {
    if (owner == row.adessive) return Text(std::string(row.subject) + " " + (past ? "had" : row.have));
  }
  return "";
}

// The owner's word a pending "in your" holds after the preposition "in"
// ("its" of "-nsa" waits for the subject, which later rules read).
bool OwnerAfterPreposition(const Text& pending, const Text& preposition) {
  if (pending.bad() || preposition.bad()) return false;
  const std::string& p = pending.str();
  const std::size_t n = preposition.str().size() + 1;
  if (p.size() <= n) return false;
  static constexpr std::string_view kOwners[] = {"my", "your", "our"};
  const std::string_view owner = std::string_view(p).substr(n);
  for (std::string_view o : kOwners)
    if (owner == o) return true;
  return false;
}

// So "in his", "in her", "in its" or "in their" (rule 19w, before "own").
bool ThirdOwnerAfterPreposition(const Text& pending, const Text& preposition) {
  if (pending.bad() || preposition.bad()) return false;
  const std::string& p = pending.str();
  const std::size_t n = preposition.str().size() + 1;
  if (p.size() <= n) return false;
  const std::string owner = p.substr(n);
  return owner == "his" || owner == "her" || owner == "its" || owner == "their";
}

// "in the new" with the owner of "in your": "in your new".
std::string WithOwnerAfterPreposition(const std::string& slot, const std::string& preposition, const std::string& pending) {
  std::string rest = slot.substr(preposition.size() + 1);
  for (std::string_view article : WORDS("the ", "a ", "an ")) {
    if (rest.compare(0, article.size(), article) == 0) {
      rest = rest.substr(article.size());
      break;
    }
  }
  return preposition + " " + pending.substr(preposition.size() + 1) + " " + rest;
}


// The numbers up to twelve in the illative, with their English (rule 67b).
constexpr const char* kNumberIllatives[][2] = {
    {"yhteen", "one"},        {"kahteen", "two"},          {"kolmeen", "three"},          {"nelj\xE4\xE4n", "four"},
    {"viiteen", "five"},      {"kuuteen", "six"},          {"seitsem\xE4\xE4n", "seven"}, {"kahdeksaan", "eight"},
    {"yhdeks\xE4\xE4n", "nine"}, {"kymmeneen", "ten"},    {"yhteentoista", "eleven"},    {"kahteentoista", "twelve"},
};
// The English of a number in the illative ("viiteen" five); nullptr for
// any other word.
const char* NumberOfIllative(const Text& word) {
  if (word.bad()) return nullptr;
  const std::string lower = LCase(word).str();
  for (const auto& row : kNumberIllatives) {
    if (lower == row[0]) return row[1];
  }
  return nullptr;
}

// C81: "and not" and "that not" split into two slots, "not" coded "78".
struct SplitRow {
  core::RuleSite site;
  const char* gloss;
  const char* keeps;
};
SplitRow kNegationSplits[] = {
    {RULE_ROW("81a"), "and not", "and"},
    {RULE_ROW("81b"), "that not", "that"},
};

const Text kSubjectPronouns = " i you we they he she it ";
const char* const kCopulas = " is are am was were ";
core::ListGate subject_pronouns_gate;
core::ListGate possessives_gate;
core::ListGate copulas_gate;
// The shapes of every word of the three lists of rules 73 to 75: a word
// without a blank and of none of these shapes is in none of the lists.
constexpr core::WordShape kPronounAndCopulaShapes = core::WordShape::Of(
    {"i", "you", "we", "they", "he", "she", "it", "my", "your", "our", "their", "his", "her", "its", "is", "are", "am",
     "was", "were"});

// Rules 73 to 75 can fire: the current word is one of their lists' words,
// is empty, holds a blank, is bad or cannot be read (where each list's own
// gate opens).
bool MayBePronounOrCopula() {
  const SlotRef<Text> word = Tr(0);
  if (!word.ok() || word.get().bad()) return true;
  const std::string& t = word.get().str();
  return t.empty() || kPronounAndCopulaShapes.MayBe(t) || t.find(' ') != std::string::npos;
}

}  // namespace

template <bool CheckGates>
bool RunBlockC() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num p;
  Num q;

  // 1: "alussa": "in the beginning of".
  if (GATED(slots.WordIs("in the beginning"), "1", Tr(0) == "in the beginning")) {
    Tr(0) = "in the beginning of";
    WordClass = 81;
  }
  // 2: "sijaitsee": "is located", a verb.
  if (GATED(slots.WordIs("is located"), "2", Tr(0) == "is located")) {
    AppendCode("03");
    SetTagR(0, "pp");
    return kLeave;
  }
  // 3: "välillä": "between".
  if (GATED(TextIs(LookedUpForm, "välillä"_cp), "3", LookedUpForm == "välillä"_cp)) {
    Tr(0) = "between";
    WordClass = 81;
  }
  // 4: "Lisäksi" first in the sentence: "in addition".
  if (GATED(slots.WordIs("in addition to"), "4", Tr(0) == "in addition to" && TI == 1)) {
    Tr(0) = "in addition";
    ClassHistory = "88";
    return kLeave;
  }
  // 5: "vuonna 1999": "year 1999" in one slot.
  if (GATED(slots.SourceMisses(2) || slots.WordEnds("year"), "5", EndsWith(Tr(0), "year") && CharIn(Right(Sr(2), 1), "0123456789"))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 6: a copula before punctuation is absorbed.
  if (GATED(slots.Misses(-1) || std::string_view(ClassHistory.str()).find("95") != std::string_view::npos, "6",
            Contains(ClassHistory, "95") && Tr(-1) != " ")) {
    SetCode(InText(ClassHistory, "95"), "88");
  }
  // 7: "2 luokka": "class 2".
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("class")), "7", CodesEndWith("05") && Tr(0) == "class")) {
    if (RULE("7a", tagR(-2) == "Nu")) {
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 8: "talon yli" after a genitive: "over" is a prepositional phrase.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("over")), "8", CodesEndWith("01") && Tr(0) == "over")) {
    if (RULE("8a", tagR(-2) == "g1")) WordClass = 81;
  }
  // 9: "talo," in its dictionary form after a genitive: the genitive absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "9", CodesEndWith("01") && WordClass < 3 && LookedUpForm == CasedSourceWord)) {
    if (RULE("9a", tagR(-2) == "g1" && Sr(1) == ", ")) {
      AppendCode("01");
      SetCodeR(-2, "88");
      return kLeave;
    }
  }
  // 10: "espoolaisen talon": the -lainen genitive is an adjective.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "10", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("10a", InList(Right(Sr(-2), 6), " laisen läisen "_cp))) SetCodeR(-2, "05");
  }
  // 11: "tien reunalla": "on the edge of".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("on the edge")), "11", CodesEndWith("01") && Tr(0) == "on the edge")) {
    if (RULE("11a", tagR(-2) == "g1")) {
      Tr(0) = "on the edge of";
      WordClass = 81;
    }
  }
  // 12: "kello 5": "at 05:00"; "kello 12": "at 12:00".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("clock"), "12", Tr(0) == "clock" && Val(Sr(2)) > 0)) {
    if (RULE("12a", Len(Sr(2)) == 1)) {
      Tr(0) = "at 0" + Trim(Sr(2)) + ":00";
      SI = SI + 2;
    } else if (RULE("12b", Len(Sr(2)) == 2)) {
      Tr(0) = "at " + Trim(Sr(2)) + ":00";
      SI = SI + 2;
    }
  }
  // 13: "Matin ja Liisan": two genitives joined by "and".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "13", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("13a", EndsWith(Tr(-2), " and") && tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      MergeIntoPrevious();
      return kLeave;
    }
  }
  // 14: a participle under a preposition is an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && !PendingIs(""), "14", PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList) && WordClass == 3 && Tense == 2)) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 15: "he does" before a perfect: "he has".
  if (GATED(ClassIs(3), "15", TI > 2 && WordClass == 3 && Tense > 1)) {
    Tr(-2) = Replace(Tr(-2), " do ", " have ");
    Tr(-2) = Replace(Tr(-2), " does ", " has ");
  }
  // 16: "vastaan": "against", a prepositional phrase.
  if (GATED(slots.Misses(0) || (slots.WordIs("against") && SourceIs("vastaan")), "16", Tr(0) == "against" && CasedSourceWord == "vastaan")) WordClass = 81;
  // 17: "don't" before a noun: "not", a negation.
  if (GATED(!ClassIs(3), "17", TI > 2 && WordClass != 3)) {
    if (GATED(enfi::SlotIs(-2, "don't"), "17a", Tr(-2) == "don't")) {
      Tr(-2) = "not";
      SetCodeR(-2, "78");
    }
  }
  // 18: "tämän" as a modifier: a determiner in the genitive.
  if (GATED(slots.SourceMisses(0) || ClassIs(4), "18", Sr(0) == "tämän"_cp && WordClass == 4)) {
    WordClass = 5;
    G(0) = 1;
  }
  // 19: "in my" pending after "in": "in".
  if (GATED(!PendingIs(""), "19", PendingWord != "" && PreviousPendingWord != "")) {
    // 19b: the owner of the noun goes into the slot of the word before it,
    //      after the preposition both share: "Istuin uudessa autossasi." --
    //      "I sat in your new car" (19a alone lost "your"); an article the
    //      adjective took gives way to it.
    if (RULE("19b", BeginsWith(PendingWord, PreviousPendingWord + " ") && BeginsWith(Tr(-2), PreviousPendingWord + " ") &&
                        Tri(OwnerAfterPreposition(PendingWord, PreviousPendingWord)))) {
      const Text slot = Tr(-2);
      if (!slot.bad()) Tr(-2) = Text(WithOwnerAfterPreposition(slot.str(), PreviousPendingWord.str(), PendingWord.str()));
    }
    // 19w: so does a third person's owner before "own", which English
    //      never says without one: "Lapsi nukkuu omassa huoneessaan." --
    //      "in his own room" (19a alone gave "in the own room").
    if (RULE("19w", BeginsWith(PendingWord, PreviousPendingWord + " ") && BeginsWith(Tr(-2), PreviousPendingWord + " ") &&
                        EndsWith(Tr(-2), " own") && Tri(ThirdOwnerAfterPreposition(PendingWord, PreviousPendingWord)))) {
      const Text slot = Tr(-2);
      if (!slot.bad()) Tr(-2) = Text(WithOwnerAfterPreposition(slot.str(), PreviousPendingWord.str(), PendingWord.str()));
    }
    // 19x: so does a third person's owner the rules already know: "Hän
    //      puhui uudesta autostaan." -- "about his new car" (19a alone gave
    //      "about new car"); "its" stays to 19a, whose thing is not known.
    if (RULE("19x", BeginsWith(PendingWord, PreviousPendingWord + " ") && BeginsWith(Tr(-2), PreviousPendingWord + " ") &&
                        !EndsWith(Tr(-2), " own") && !EndsWith(PendingWord, " its") &&
                        Tri(ThirdOwnerAfterPreposition(PendingWord, PreviousPendingWord)))) {
      const Text slot = Tr(-2);
      if (!slot.bad()) Tr(-2) = Text(WithOwnerAfterPreposition(slot.str(), PreviousPendingWord.str(), PendingWord.str()));
    }
    if (RULE("19a", BeginsWith(PendingWord, PreviousPendingWord + " "))) PendingWord = PreviousPendingWord;
  }
  // 20: A lower-case genitive before a capitalised word is absorbed.
  if (GATED(slots.SourceMisses(0) || CodesEnd("01"), "20", CodesEndWith("01") && BeginsWithCapital(Sr(0)))) {
    if (RULE("20a", !Contains(Tr(-2), " ") && BeginsWithSmall(Sr(-2)) && tagR(-2) == "g1")) SetCodeR(-2, "88");
  }
  // 21: "Matti Virtanen" after a noun: gathered into one slot.
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && CodesEnd("01")), "21", CodesEndWith("01") && Tr(0) == CasedSourceWord && Sr(1) == " " && WordClass < 3)) {
    if (RULE("21a", BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  }
  // 22: "and" after a noun, a verb and a noun: a participle clause.
  if (GATED(slots.Misses(0) || (CodesEnd("010301") && slots.WordIs("and")), "22", CodesEndWith("010301") && Tr(0) == "and")) {
    BuildParticipleClause(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 23: "talo ja": "house and" in one slot. A mark between them stays, as
  //     at 48 ("Talo, ja kissa." gives "House, and cat.").
  //     (Not where "ja" opens a clause of its own: "Söimme ravintolassa, ja
  //     ruoka oli hyvää." -- "and the food was good", not "in the
  //     restaurant and food".)
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("and")), "23", CodesEndWith("01") && Tr(0) == "and" && !CodesEndWith("0103") &&
                                                                          !Tri(fi_en::AndOpensClause()))) {
    Tr(-2) = Tr(-2) + SeparatorOrBlank() + "and";
    TI = TI - 2;
    return kLeave;
  }
  // 24: "Matti Virtanen": gathered into one slot.
  if (GATED(SourceCapital(0), "24", BeginsWithCapital(Sr(0)) && TI > 1)) {
    if (RULE("24a", BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  }
  // 25: "näki hän" after a verb: "saw him". Not across a comma or a
  //     quote, where "hän" opens a clause of its own ("«Tule», hän sanoi").
  if (GATED(slots.Misses(0) || (CodesEnd("03") && slots.WordIs("he")), "25",
            CodesEndWith("03") && Tr(0) == "he" && Trim(Tr(-1)) == "")) {
    Tr(0) = "him";
  }
  // 26 to 28: after a subject pronoun, "is" is the future "will be".
  // (26a: not the negated "ei ole", "is not": "Se ei ole totta." is "It is
  // not true.", never "It will be not true."; nor "ei ole enää", "is no
  // longer": "Hän ei ole enää täällä." is "He is no longer here.")
  if (GATED(slots.Misses(0) || CodesEnd("29"), "26", CodesEndWith("29") && BeginsWith(Tr(0), "is ") && !BeginsWith(Tr(0), "is not") && !BeginsWith(Tr(0), "is no "))) Tr(0) = Replace(Tr(0), "is ", "will be ");
  // 27: "he is" pending after "he": "he will be".
  if (GATED(ClassIs(3) && PendingIs("is") && CodesEnd("29"), "27", CodesEndWith("29") && PendingWord == "is" && WordClass == 3)) PendingWord = "will be";
  // 28: "is being" pending after a pronoun: "will be".
  if (GATED(ClassIs(3) && PendingIs("is being") && CodesEnd("29"), "28", CodesEndWith("29") && PendingWord == "is being" && WordClass == 3)) PendingWord = "will be";
  // 29: "I am" two slots back before a perfect: "I have".
  if (GATED(ClassIs(3), "29", TI > 4 && WordClass == 3 && Tense > 1)) {
    if (RULE("29a", EndsWith(Tr(-4), " am"))) Tr(-4) = Replace(Tr(-4), " am", " have");
  }
  // 30: "to be ..." from a word in -ni before a noun: absorbed.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "30", PendingWord == "" && TI > 2 && WordClass < 3 && G(0) == 0)) {
    if (RULE("30a", BeginsWith(Tr(-2), "to be ") && EndsWith(Sr(-2), "ni"))) SetCodeR(-2, "88");
  }
  // 31: "piti" glossed "held" before a verb: "had to".
  if (GATED(ClassIs(3) && PendingIs(""), "31", PendingWord == "" && TI > 2 && WordClass == 3)) {
    if (RULE("31a", Tr(-2) == "held" && Sr(-2) == "piti")) Tr(-2) = "had to";
  }
  // 32: "it is done" before a perfect: "it has done".
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "32", PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 2)) {
    Tr(-2) = Replace(Tr(-2), " is ", " has ");
  }
  // 33: "Menikö" first: "did", the verb held back; 33a: not where the verb's
  //     ending gave the subject ("Ymmärsitkö?" Did you understand?).
  if (GATED(slots.Misses(0) || slots.WordBegins("did "), "33", BeginsWith(Tr(0), "did ") && TI == 1)) {
    if (RULE("33a", BeginsWith(Tr(0), "did you ") || BeginsWith(Tr(0), "did I ") || BeginsWith(Tr(0), "did i ") ||
                        BeginsWith(Tr(0), "did we ") || BeginsWith(Tr(0), "did they "))) {
      return kGoOn;
    }
    DeferredWord = Mid(Tr(0), 5);
    Tr(0) = "did";
    ClassHistory = "88";
    return kLeave;
  }
  // 34: "tehty talo": a participle that agrees with its noun is an adjective.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("03")), "34", CodesEndWith("03") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("34a", tagR(-2) == "pp" && Right(Sr(0), 1) == Right(Sr(-2), 1))) SetCodeR(-2, "05");
  }
  // 35: "do not" before a perfect: "have not".
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "35", TI > 2 && WordClass == 3 && Tense == 2)) Tr(-2) = Replace(Tr(-2), "do not", "have not");
  // 36: "20" then "million": "20 million".
  if (GATED(slots.Misses(0) || CodesEnd("05"), "36", CodesEndWith("05") && InList(Tr(0), NumberWords))) {
    if (RULE("36a", tagR(-2) == "Nu")) {
      if (RULE("36b", G(0) > 0)) SetTagR(-2, "g1");
      MergeIntoPrevious();
      return kLeave;
    }
  }
  // 37: "Kalevala-seura ry".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("ry")), "37", CodesEndWith("01") && Tr(0) == "ry")) {
    Tr(-2) = Tr(-2) + " ry";
    TI = TI - 2;
    return kLeave;
  }
  // 38: "Suomen suurin": "Finland's biggest".
  if (GATED(slots.Misses(0) || (ClassIs(5) && CodesEnd("01")), "38", CodesEndWith("01") && !CodesEndWith("0301") && WordClass == 5 && G(0) > 0)) {
    if (RULE("38a", tagR(-2) == "g1")) {
      if (GATED(NumAbove(PluralSubject, 0), "38b", PluralSubject > 0)) {
        Tr(-2) = Tr(-2) + "'";
      } else {
        Tr(-2) = Tr(-2) + "'s";
      }
      ApplySourceCapitalisation();
      MergeIntoPrevious();
      SetCodeR(0, "05");
      return kLeave;
    }
  }
  // 39: "tavallisen hyvä": "typically good".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("05")), "39", CodesEndWith("05") && WordClass == 5 && G(0) == 0 && PendingWord == "" && !EndsWith(Sr(0), "sti"))) {
    if (RULE("39a", EndsWith(Sr(-2), "isen") && !EndsWith(Tr(-2), "y"))) {
      if (RULE("39b", EndsWith(Tr(-2), "ic"))) Tr(-2) = Tr(-2) + "al";
      Tr(-2) = Tr(-2) + "ly";
    }
  }
  // 40: "ei ole tehnyt": "has not".
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "40", Contains(ClassHistory, "95") && WordClass == 3 && Tense == 2)) {
    p = InText(ClassHistory, "95");
    if (RULE("40a", T(p) == "is not")) {
      T(p) = "has not";
      SetCode(p, "88");
    }
  }
  // 41: "EU", "A4": the gloss in capitals; a character held aside at the
  // end is no capital ("Taloж" stays "Taloж").
  // (The blank is looked for only where rule 41 or 42 can fire; q serves
  // them alone.)
  if (SourceEndsCapital() || ClassIs(9)) q = slots.WordBlank();
  if (GATED(q.bad() || SourceEndsCapital(), "41", q == 0 && EndsInOwnCapital(CasedSourceWord))) Tr(0) = UCase(Tr(0));
  // 42: "Talossa" first in the sentence: a prepositional noun.
  if (GATED(ClassIs(9), "42", q > 0 && TI == 1 && WordClass == 9)) {
    if (RULE("42a", InStr(PrepositionList, " " + Left(Tr(0), q)) > 0 || BeginsWith(Tr(0), "with "))) {
      AppendCode("01");
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 43: "he he" as a pending subject: the pending word goes.
  if (GATED(ClassIs(3) && !PendingIs("") && CodesEnd("29"), "43", CodesEndWith("29") && WordClass == 3 && PendingWord != "")) {
    if (RULE("43a", LCaseIs(Tr(-2), PendingWord))) PendingWord = "";
  }
  // 44: "older" glossed before a verb: "parent".
  if (GATED(ClassIs(3) && CodesEnd("05"), "44", CodesEndWith("05") && WordClass == 3)) {
    if (RULE("44a", Tr(-2) == "older")) Tr(-2) = "parent";
  }
  // 45: "the side of the road" then "on": "on the side of the road".
  if (GATED(ClassIs(81), "45", TI > 2 && WordClass == 81)) {
    if (RULE("45a", Contains(Tr(-2), " of "))) {
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 46: A noun absorbed before a present verb gets its code back: "01".
  if (GATED(ClassIs(3) && NumIs(PluralFlag, 0) && NumIs(Tense, 0) && NumIs(PluralSubject, 0) && PendingIs("") && CodesEnd("88"), "46", CodesEndWith("88") && WordClass == 3 && PluralFlag == 0 && Tense == 0 && PendingWord == "" &&
                     PreviousWordClass < 3 && PluralSubject == 0)) {
    SetCodeR(-2, "01");
  }
  // 47: "with" twice: "with the car with the boat" keeps one.
  if (GATED(slots.Misses(0) || slots.WordBegins("with "), "47", BeginsWith(Tr(0), "with ") && TI > 2)) {
    if (RULE("47a", BeginsWith(Tr(-2), "with "))) Tr(0) = Replace(Tr(0), "with ", "");
  }
  // 48: "talo ja": "house and". A mark between them stays ("ja/tai":
  //     "and / or", "talo, ja": "house, and"), and a "ja" opening a clause
  //     of its own stays apart, as at 23.
  if (GATED(slots.Misses(0) || CodesEnd("01"), "48", CodesEndWith("01") && InList(Tr(0), " and or ") && !Tri(fi_en::AndOpensClause()))) {
    Tr(-2) = Tr(-2) + SeparatorOrBlank() + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 49: "Nokia kehittäminen": one slot.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "49", CodesEndWith("01") && TI > 3 && WordClass < 3 && EndsWith(CasedSourceWord, "minen"))) {
    if (RULE("49a", BeginsWithCapital(Sr(-2)))) {
      Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " ";
      TI = TI - 2;
      return kLeave;
    }
  }
  // 50: "with ..." after a verb: a prepositional noun.
  if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("03")), "50", CodesEndWith("03") && WordClass == 9 && BeginsWith(Tr(0), "with "))) {
    AppendCode("01");
    SetTagR(0, "pr");
    return kLeave;
  }
  // 51: A genitive before a plural adjective under a preposition: absorbed.
  if (GATED(ClassIs(5) && !PendingIs("") && CodesEnd("01"), "51", CodesEndWith("01") && WordClass == 5 && PendingWord != "" && PluralFlag > 0)) {
    if (GATED(slots.Misses(-2) || NumIs(PluralSubject, 0), "51a", tagR(-2) == "g1" && PluralSubject == 0)) SetCodeR(-2, "88");
  }
  // 52: a genitive adjective: "05" tagged "g1".
  if (GATED(slots.Misses(0) || ClassIs(5), "52", !CodesEndWith("05") && WordClass == 5 && G(0) > 0)) {
    AppendCode("05");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 53: "luvuissa" after a prepositional noun: "is promising".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("in the figures")), "53", CodesEndWith("01") && Tr(0) == "in the figures")) {
    if (RULE("53a", tagR(-2) == "pr")) {
      Tr(0) = "is promising";
      WordClass = 8;
    }
  }
  // 54: "talon rakentamisen ... -seksi": the two genitives join.
  if (GATED(slots.SourceMisses(2) || CodesEnd("01"), "54", CodesEndWith("01") && EndsWith(CasedSourceWord, "misen") && EndsWith(Sr(2), "seksi"))) {
    if (RULE("54a", tagR(-2) == "g1")) {
      MergeIntoPrevious();
      return kLeave;
    }
  }
  // 55: "as ..." before a noun: its tag is cleared.
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("01"), "55", CodesEndWith("01") && WordClass < 3 && PendingWord == "")) {
    if (RULE("55a", tagR(-2) == "pr" && BeginsWith(Tr(-2), "as "))) SetTagR(-2, "  ");
  }
  // 56: "liitto (EU)": "union (EU)" in one slot. Only a word typed in
  //     capitals is written in capitals ("päärynät (vihreät)" gave "pears
  //     (GREEN)").
  if (GATED(ClassBelow(3) && CodesEnd("01"), "56", CodesEndWith("01") && WordClass < 3)) {
    if (RULE("56a", Trim(Sr(-1)) == "(" && Trim(Sr(1)) == ")")) {
      Tr(-2) = Tr(-2) + " (" + (UCase(CasedSourceWord) == CasedSourceWord ? UCase(Tr(0)) : Tr(0).get()) + ")";
      TI = TI - 2;
      Sr(1) = " ";
      return kLeave;
    }
  }
  // 57: "rakentamiseksi": "for building", a prepositional phrase.
  if (GATED(slots.Misses(0) || CodesEnd("01"), "57", CodesEndWith("01") && BeginsWith(Tr(0), "for ") && EndsWith(CasedSourceWord, "miseksi"))) WordClass = 81;
  // 58, 59: "Lasketaan" first: "let's calculate".
  if (GATED(ClassIs(3) && PendingIs("is"), "58", BeginsWithCapital(CasedSourceWord) && TI == 1 && PendingWord == "is" && WordClass == 3)) {
    PendingWord = "let's";
    Tense = 0;
  }
  // 59: "Lasketaan" first: "let's calculate".
  if (GATED(slots.Misses(0) || (slots.WordIs("lower") && SourceIs("Lasketaan")), "59", Tr(0) == "lower" && CasedSourceWord == "Lasketaan" && TI == 1)) {
    Tr(0) = "let's calculate";
    Tense = 0;
    WordClass = 8;
    PendingWord = "";
  }
  // 60: "Kelan": a genitive.
  if (GATED(SourceIs("Kelan"), "60", CasedSourceWord == "Kelan")) G(0) = 1;
  // 61: "talon keskellä": "in the middle of the house".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("in the middle")), "61", CodesEndWith("01") && Tr(0) == "in the middle")) {
    Tr(-2) = "in the middle of the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 62: "able" is a verb.
  if (GATED(slots.WordIs("able"), "62", Tr(0) == "able")) WordClass = 3;
  // 63: "verrattuna": "as compared to", a prepositional phrase.
  if (GATED(slots.WordIs("as compared to"), "63", Tr(0) == "as compared to")) WordClass = 81;
  // 64: "avulla": "with the help of", a prepositional phrase.
  if (GATED(slots.WordIs("with the help of"), "64", Tr(0) == "with the help of")) WordClass = 81;
  // 65: "kovin" before punctuation: "hardest".
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (slots.WordIs("very") && SourceIs("kovin")), "65", Tr(0) == "very" && CasedSourceWord == "kovin" && Sr(1) != " ")) {
    Tr(0) = "hardest";
    WordClass = 5;
  }
  // 66: "Matti's" before a function word loses its "'s".
  //     (Guarded: "let's" is no genitive -- "Mennään kotiin.": "Let's go home.";
  //     nor is a genitive joined with its noun -- "Koiran nimi on Musti.":
  //     "The dog's name is Musti.")
  //     Nor is an "'s" inside a slot holding held characters: only the
  //     genitive ending at its end goes ("x\x01's\x00" lost it from between
  //     the two held characters, which joined).
  if (GATED(ClassAbove(5), "66", TI > 2 && WordClass > 5)) {
    if (!static_cast<bool>(BeginsWith(LCase(Tr(-2)), "let's ")) && !(InStr(Tr(-2).get(), "'s ") > 0).is_true() &&
        !(InStr(Tr(-2).get(), "s' ") > 0).is_true()) {
      if (!Contains(Tr(-2), std::string(1, cp1252::kHeldOpen)).is_true()) {
        Tr(-2) = Replace(Tr(-2), "'s", "");
      } else if (EndsWith(Tr(-2), "'s")) {
        Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 2);
      }
    }
  }
  // 67: a postposition ("jälkeen") is a prepositional phrase.
  //     67a: a verb form whose base form is a postposition stays the verb:
  //     "Hän pääsi kouluun." (päästä) He got into school.
  if (GATED(PartsMayHold(postpositions_gate, LookedUpForm, PostpositionList), "67",
            Trim(LookedUpForm) != "" && InList(LookedUpForm, PostpositionList))) {
    // (Guarded: "ilman, että ..." opens a clause, with no postposition's
    // genitive before it: "Isä korjasi pyörän ilman, että kukaan auttoi."
    // gives "Father fixed the bike without anyone helping", not "without
    // the bike".)
    if (!(RULE("67a", WordClass == 3 && !LCaseIs(CasedSourceWord, LookedUpForm))) && !IlmanOpensClause()) WordClass = 81;
  }
  // 67b: "asti" after a number in the illative is "until" the number:
  //      "yhdeksään asti" -- "until nine", "kymmeneen asti" -- "until ten"
  //      (the analysis reads some of them as other words: "viiteen" as
  //      "viite"). A noun's "iltaan asti" is mended later ("until the
  //      evening").
  if (Is(WordClass, 81) && GATED(slots.Misses(-2) || slots.SourceMisses(-2) || SourceIs("asti"), "67b",
                                 TI > 2 && CasedSourceWord == "asti" && Tri(NumberOfIllative(Sr(-2)) != nullptr))) {
    Tr(-2) = Text("until ") + NumberOfIllative(Sr(-2));
    TI = TI - 2;
    return kLeave;
  }
  // 68: A prepositional phrase first in the sentence: "88".
  if (GATED(ClassIs(81), "68", TI == 1 && WordClass == 81)) {
    ClassHistory = "88";
    return kLeave;
  }
  // 69: "was coming" after a plural subject: "were coming".
  if (GATED(slots.WordBegins("was "), "69", BeginsWith(Tr(0), "was ") && PluralSubject > 0 && PreviousWordClass < 3)) {
    Tr(0) = Replace(Tr(0), "was ", "were ");
  }
  // 70: "pojalla on": "the boy has".
  // (The blank is looked for only where rule 70 or 71 can fire; p serves
  // them alone.)
  if (ClassIs(9)) p = slots.WordBlank();
  if (GATED(ClassIs(9), "70", p > 0 && WordClass == 9 && InList(Right(CasedSourceWord, 3), " lla llä "_cp))) {
    if (RULE("70a", InStr(" at on with ", " " + Left(Tr(0), p)) > 0)) {
      RewriteAdessiveClauseAsHave(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 71: "in the house" after an absorbed word: a prepositional noun.
  if (GATED(ClassIs(9) && CodesEnd("88"), "71", p > 0 && WordClass == 9 && CodesEndWith("88"))) {
    if (RULE("71a", InStr(PrepositionList, " " + Left(Tr(0), p)) > 0)) {
      AppendCode("01");
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 72k: an owner in the adessive with -kin before "on" or "oli" has the
  //      thing as without it ("also" goes to the sentence's end):
  //      "Pojallakin on koira." -- "The boy has a dog too", "Meill\xE4kin on
  //      koira." -- "We have a dog too" (72 reads no -kin: "Also on boy is a
  //      dog", "We is a dog").
  if (GATED(!PendingIs(""), "72k", Tri(AlsoOwnerBeforeOlla()))) {
    PendingWord = Mid(PendingWord, 6);
    const Text pronoun = PronounOwnerHas();
    // (An owner's word of a possessive suffix goes before the noun:
    // "Veljell\xE4nikin" -- "my brother".)
    if (pronoun.str().empty() && (Len(PendingWord) > 3).is_true()) {
      Tr(0) = Mid(PendingWord, 4) + " " + Tr(0);
      PendingWord = "on";
    }
    if (!pronoun.str().empty() || (LCaseIs(Sr(2), "oli").is_true() && !PlaceNotOwner(Tr(0).get()))) {
      Tr(0) = pronoun.str().empty() ? Tr(0) + " had" : pronoun;
      SI = SI + 2;
      PendingWord = "";
      AppendCode("88");
      WordDoneFlag = 1;
      return kLeave;
    }
    if (LCaseIs(Sr(2), "on").is_true()) {
      RewriteAdessiveClauseAsHave(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 72: "pojalla" with "on" pending: "the boy has".
  if (GATED(ClassBelow(3) && !PendingIs(""), "72", PendingWord != "" && InList(Right(CasedSourceWord, 3), " lla llä "_cp) &&
                     InList(PendingWord, " on at with ") && WordClass < 3)) {
    RewriteAdessiveClauseAsHave(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 72a: "ne" right after a verb is its object: "L\xF6ysin ne." -- "I found
  //      them", "Ostin ne eilen." "I bought them yesterday" (was "they"); not
  //      after a verb asked with "-ko", whose subject it is ("Ovatko ne
  //      valmiita?"), nor before a noun it points at ("ne kirjat" -- "those
  //      books"): only at the clause's end or before a word of time or
  //      direction.
  if (GATED(slots.WordIs("they") && CodesEnd("03"), "72a",
            Tri((SourceIndex > 2 && Tr(0) == "they" && LCaseIs(CasedSourceWord, "ne") && Sr(-1) == " " &&
                 !EndsWith(LCase(Sr(-2)), "ko") && !EndsWith(LCase(Sr(-2)), "k\xF6") &&
                 (Sr(1) != " " || LCaseIn(Sr(2), kAfterObjectPronoun)))
                    .is_true()))) {
    Tr(0) = "them";
  }
  // 73t: "sitä" before a noun in the partitive is "that": "Hän ei halua
  //      sitä työtä." -- "He does not want that job" (73 made "it" the
  //      subject and the noun a verb: "it work", "En ole nähnyt sitä
  //      elokuvaa." "I have not seen it films").
  if (GATED(slots.WordIs("it"), "73t", Tri(SitaBeforePartitiveNoun()))) Tr(0) = "that";
  // 73 to 75: pronouns 29, possessives 98, copulas 95.
  GATE(MayBePronounOrCopula()) {
    if (GATED(subject_pronouns_gate.MayHoldWord(kSubjectPronouns), "73", InList(Tr(0), kSubjectPronouns))) WordClass = 29;
    // 74: "his", "my": possessives, code 98.
    if (GATED(possessives_gate.MayHoldWord(kPossessives), "74", InList(Tr(0), kPossessives))) WordClass = 98;
    // 75: "is", "was": copulas, code 95.
    if (GATED(copulas_gate.MayHoldWord(kCopulas), "75", InList(Tr(0), kCopulas))) WordClass = 95;
  }
  // 76: "saw him" for a female subject: "saw her".
  if (GATED(slots.WordEnds(" him"), "76", EndsWith(Tr(0), " him") && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " him", " her");
  // 77: "Virtasenin" copied as a name: the genitive mark.
  if (GATED(slots.Misses(0) || ClassIs(2), "77", BeginsWithCapital(CasedSourceWord) && EndsWith(Tr(0), "nin") && WordClass == 2)) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 2);
    G(0) = 1;
  }
  // 78: A name goes on as a noun; a name in the genitive keeps its slot, so
  //     that the genitive phrase can tell "Matti's car" from "the car door".
  if (GATED(ClassIs(2), "78", WordClass == 2)) {
    WordClass = 1;
    if (G(0) > 0) NameGenitiveSlot = TI;
  }
  // 79: A noun modifier goes on as a noun in the genitive.
  if (GATED(ClassIs(4), "79", WordClass == 4)) {
    WordClass = 1;
    G(0) = 1;
  }
  // 80: "välinen" after "between": dropped.
  if (GATED(slots.Misses(0) || (slots.WordIs("between") && SourceIs("välinen"_cp)), "80", Tr(0) == "between" && CasedSourceWord == "välinen"_cp)) {
    TI = TI - 2;
    return kLeave;
  }
  // 81: "eikä": "and" then "not".
  for (SplitRow& r : kNegationSplits) {
    if (FireGatedIf(CheckGates, r.site, slots.WordIs(r.gloss), [&] { return Tr(0) == r.gloss; })) {
      Tr(0) = r.keeps;
      TI = TI + 1;
      Tr(0) = " ";
      TI = TI + 1;
      Tr(0) = "not";
      return AppendAndLeave("8878");
    }
  }
  // 82: "jälkeen" found as a postposition: class 81.
  if (GATED(PartsMayHold(postpositions_gate, LookedUpForm, PostpositionList), "82",
            LookedUpForm != "" && InList(LookedUpForm, PostpositionList))) {
    // 82a: as 67a, a verb form stays the verb.
    // (Guarded as 67: "ilman, että ..." opens a clause.)
    if (!RULE("82a", WordClass == 3 && !LCaseIs(CasedSourceWord, LookedUpForm)) && !IlmanOpensClause()) WordClass = 81;
  }
  // 83: "lost" as an adjective: finished.
  if (GATED(slots.Misses(0) || (ClassIs(5) && slots.WordIs("lost")), "83", Tr(0) == "lost" && WordClass == 5)) {
    AppendCode("05");
    SetTagR(0, "  ");
    return kLeave;
  }
  // 84: "noin viisi": "about five", the stage goes on.
  if (GATED(slots.Misses(0) || CodesEnd("05"), "84", CodesEndWith("05") && InList(Tr(0), NumberWords) && G(0) == 0)) {
    if (RULE("84a", Tr(-2) == "about")) {
      Tr(-2) = "about " + Tr(0);
      TI = TI - 2;
      DropCodes();
    }
  }
  // 85: "Onko se ...?": "is it".
  if (GATED(LastSourceMisses() || slots.WordIs("it is"), "85", Tr(0) == "it is" && S(SourceTokenCount) == "?")) Tr(0) = "is it";
  // 86: "nopeasti": an adverb, finished.
  if (GATED(ClassIs(5), "86", EndsWith(CasedSourceWord, "sti") && WordClass == 5)) return AppendAndLeave("05");
  // 87: "joka tapauksessa": "in any case," with a comma after it.
  if (GATED(slots.WordIs("in any case"), "87", Tr(0) == "in any case")) Sr(1) = ", ";
  // 88: "jottei": "so that" then "no".
  if (GATED(slots.Misses(0) || (slots.WordIs("so that") && SourceIs("jottei")), "88", Tr(0) == "so that" && CasedSourceWord == "jottei")) {
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "no";
    return AppendAndLeave("8878");
  }
  // 89: "do not support": "are not worth".
  if (GATED(ClassIs(3), "89", TI > 2 && WordClass == 3)) {
    if (GATED(slots.Misses(-2) || TextIsNot(PreviousPendingWord, ""), "89a", Tr(-2) == "do not support" && PreviousPendingWord != "")) Tr(-2) = "are not worth";
    if (GATED(slots.Misses(-2) || TextIsNot(PreviousPendingWord, ""), "89b", Tr(-2) == "does not support" && PreviousPendingWord != "")) Tr(-2) = "is not worth";
    if (RULE("89c", Tr(-2) == "would support")) Tr(-2) = "would be worth";
  }
  // 90: "must not" before a noun: "do not get".
  if (GATED(ClassBelow(3), "90", TI > 2 && WordClass < 3)) {
    if (RULE("90a", Tr(-2) == "must not")) Tr(-2) = "do not get";
  }
  // 91: a verb in its dictionary form after a comma; the negation verb
  //     ("no") is left to its own rule ("Jos sataa, en tule.": "I will
  //     not come").
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("")), "91", HistoryLacksNegation() && TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "" &&
                     Sr(0) == LookedUpForm)) {
    if (RULE("91a", Tr(-1) == ", " && Tr(0) != "no")) return AppendAndLeave("03");
    // 91b: so after ", joten", whose clause the imperative opens: "Sataa,
    //      joten ota takki." gives "so take the jacket" (was "so takes").
    //      So a denied imperative: "joten älä soita" "so don't call" (was
    //      "so does not call"). (The negation verb of a statement is left to
    //      its own rule: "joten en mene".)
    if (RULE("91b", Tr(-1) == " " && Tr(-2) == "so" && Tr(-3) == ", " && LCase(Sr(-2)) == "joten" &&
                        !LCaseIn(Sr(0), " en et ei emme ette eiv\xE4t "))) {
      return AppendAndLeave("03");
    }
  }
  return kGoOn;
}

template bool RunBlockC<false>();
template bool RunBlockC<true>();

}  // namespace parlento::stage01
