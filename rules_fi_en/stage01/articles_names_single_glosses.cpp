// First stage, block A: articles after verbs, capitalised names, "does
// not", the agreement of a sentence's second word, single glosses put
// right by their source word, year phrases, waiting verbs and
// prepositional nouns.
#include "core/word_marks.h"
#include "english/article_words.h"
#include "english/place_nouns.h"
#include "finnish/paradigm.h"
#include "finnish/verb_forms.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/fixed/government.h"
#include "rules_fi_en/time_slots.h"
#include "rules_fi_en/stage01/stage01.h"
#include "rules_fi_en/owned_noun.h"

#define PARLENTO_RULE_GROUP "fi-en.stage01.A"

namespace parlento::stage01 {
namespace {

// (51) A comma stands in a slot after `p` and before the current word: the
// negation at `p` closed a clause of its own.
bool CommaAfterSlot(const Num& p) {
  if (p.bad() || TargetIndex.bad()) return false;
  for (long long k = p.Int() + 1; k < TargetIndex.Int(); ++k) {
    const Text& t = T(Num(static_cast<double>(k))).get();
    if (!t.bad() && t.str().find(',') != std::string::npos) return true;
  }
  return false;
}

// (51t) A held tab stands in a slot after `p` and before the current word:
// the negation at `p` ends a table's cell, and no word crosses a cell's
// edge ("en\tio oon" gave "\tIo do not am", the tab opening the line).
bool TabAfterSlot(const Num& p) {
  if (p.bad() || TargetIndex.bad()) return false;
  for (long long k = p.Int() + 1; k < TargetIndex.Int(); ++k) {
    if (OpensWithTab(T(Num(static_cast<double>(k))).get())) return true;
  }
  return false;
}

// (44f) The sentence opens with one ready word or phrase of comment, and the
// current word comes right after it: "Onneksi auto ...", "Minun mielest\xE4ni
// ruoka ...".
bool OpensWithComment() {
  if (!(TargetIndex == 3).is_true()) return false;
  const Text& blank = T(Num(2)).get();
  const Text& first = T(Num(1)).get();
  if (blank.bad() || blank.str() != " " || first.bad() || !(code(Num(1)) == "88").is_true()) return false;
  return InList(LCase(first), " luckily fortunately unfortunately of course maybe perhaps probably surely actually "
                              "in my opinion in your opinion in his opinion in her opinion in our opinion "
                              "in their opinion ")
      .is_true();
}

// (44f) A word of time stands between a word that opens a clause and the
// current word: "..., että huomenna bussi ...", "..., mutta eilen kauppa".
bool TimeAfterClauseWord() {
  if (!(SourceIndex > 4 && TargetIndex > 2).is_true()) return false;
  const Text& blank = Tr(-1).get();
  if (blank.bad() || blank.str() != " ") return false;
  const Text conj = LCase(Sr(-4));
  return !conj.bad() && InList(conj, " mutta koska kun jos ett\xE4 joten vaikka kunnes ").is_true() &&
         fi_en::OpensWithTimeSlot(Tr(-2).get());
}

// The word before is a clause word the chain looked up whole, "sen jälkeen
// kun" or "ennen kuin", or it is "jotta".
bool MergedClauseWordBefore() {
  if (!(SourceIndex > 2).is_true()) return false;
  const Text before = LCase(PreviousLookedUpForm);
  if (!before.bad() && (before.str() == "sen j\xE4lkeen kun" || before.str() == "ennen kuin")) return true;
  return LCaseIs(Sr(-2), "jotta").is_true();
}

// The source word is a form of a verb that takes a thing along with its
// object and "mukaan" (rule 8e): "otan", "otti", "vie", "tuon".
bool TakingVerbBefore(const Text& word) {
  if (word.bad()) return false;
  const verb_forms::Reading* reading = verb_forms::Find(LCase(word).str());
  return reading != nullptr && InList(Text(reading->headword), " ottaa vied\xE4 tuoda pakata ").is_true();
}

// The word before the current one is a verb asked with -ko whose gloss is
// the asking phrase: "avaatko" -- "do you open", "avaisitko" -- "would you
// open" (rule 44h).
bool AskedVerbBefore() {
  const SlotRef<Text> source_slot = Sr(-2);
  const SlotRef<Text> gloss_slot = Tr(-2);
  if (!source_slot.ok() || !gloss_slot.ok()) return false;
  const Text source = LCase(source_slot.get());
  const Text& gloss = gloss_slot.get();
  if (source.bad() || gloss.bad()) return false;
  const std::string& s = source.str();
  if (!s.ends_with("ko") && !s.ends_with("k\xF6")) return false;
  const std::string& g = gloss.str();
  const std::size_t blank = g.find(' ');
  if (blank == std::string::npos || g.find(' ', blank + 1) == std::string::npos) return false;
  return InList(Text(g.substr(0, blank)), " do does did would could can will shall should ").is_true();
}

// "toisella puolella", "toiselle puolelle": one token each (rule 26a).
const Text kOtherSide = " toisella puolella toiselle puolelle ";
// The slot before the current word is a genitive noun ("kadun" of "kadun
// toisella puolella"); false at the sentence's first word.
bool AfterGenitive() { return (TargetIndex > 2).is_true() && (tag(TargetIndex - 2) == "g1").is_true(); }

// Spans of time before "sitten" (rule 54a): the unit, its plural, and one
// of it.
struct TimeSpanRow {
  std::string_view singular;
  std::string_view plural;
  std::string_view one;
};
constexpr TimeSpanRow kTimeSpans[] = {
    {"second", "seconds", "a second"}, {"minute", "minutes", "a minute"}, {"hour", "hours", "an hour"},
    {"day", "days", "a day"},          {"week", "weeks", "a week"},       {"month", "months", "a month"},
    {"year", "years", "a year"},       {"moment", "moments", "a moment"}, {"while", "whiles", "a while"},
};

// The English words before end in a modal: "can", "he can", "you must",
// "could not".
Tri EndsInEnglishModal(const Text& words) {
  static constexpr const char* kModals[] = {"must", "can", "cannot", "may", "might", "could", "should", "would", "will", "shall"};
  Tri any = false;
  Text bare;
  bare = words;
  if (EndsWith(bare, " not").is_true()) bare = Left(bare, Len(bare) - 4);
  for (const char* m : kModals) any = any || bare == m || EndsWith(bare, std::string(" ") + m);
  return any;
}

// The words end in a modal's perfect ("could have", "i would have").
bool EndsInModalPerfect(const Text& words) {
  if (words.bad()) return false;
  std::string w = words.str();
  for (char& c : w) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  for (std::string_view m : {"could have", "would have", "should have", "might have", "must have"}) {
    if (w.size() >= m.size() && w.compare(w.size() - m.size(), m.size(), m) == 0 &&
        (w.size() == m.size() || w[w.size() - m.size() - 1] == ' ')) {
      return true;
    }
  }
  return false;
}

// A1: an article before the noun after a verb, an auxiliary or an absorbed
// word ("ostaa talo" gives "buy a house").
struct ArticleRow {
  core::RuleSite site;
  const char* tail1;
  const char* tail2;
};
ArticleRow kArticleRows[] = {
    {RULE_ROW("1a"), "0301", "0305"},
    {RULE_ROW("1b"), "9501", "9505"},
    {RULE_ROW("1c"), "8801", "8805"},
};

// A8: word pairs: a gloss put right by its source word.
struct PairRow {
  core::RuleSite site;
  const char* gloss;
  Text source;
  const char* becomes;
  int word_class;
};
PairRow kPairRows[] = {
    {RULE_ROW("8a"), "be", "olivat", "were", 95},
    {RULE_ROW("8b"), "is", "päällä"_cp, "on", 81},
    {RULE_ROW("8c"), "with", "mukaan", "according to", 81},
};

// A59: year phrases: "vuosiin 1990 verrattuna" gives "compared to the year 1990".
struct YearRow {
  core::RuleSite site;
  const char* gloss;
  Text postposition;
  const char* becomes;
};

// Rule 43's gate: the sentence closes with "?", or a slot its test reads
// cannot be read.
bool ClosesWithQuestionMark() {
  const SlotRef<Text> last = S(SourceTokenCount);
  return !last.ok() || !T(1).ok() || last.get().str() == "?";
}

// Rule 69q's gate: the source word is the looked-up form and "ta" or "tä"
// (or one of them is bad, and the test fails).
bool FormAndTa() {
  if (CasedSourceWord.bad() || LookedUpForm.bad()) return true;
  const std::string_view source(CasedSourceWord.str());
  const std::string_view form(LookedUpForm.str());
  return source.size() == form.size() + 2 && source.starts_with(form) &&
         (source.ends_with("ta") || source.ends_with("t\xE4"));
}

YearRow kYearRows[] = {
    {RULE_ROW("59a"), "for years", "verrattuna", "compared to the year "},
    {RULE_ROW("59b"), "from year", "alkaen", "starting from the year "},
    {RULE_ROW("59c"), "from year", "saakka", "starting from the year "},
    {RULE_ROW("59d"), "from year", "lähtien"_cp, "as from the year "},
};

// The literal words of the runs of rules 5-13 and 57-65 (the glosses of
// the pair and year rows among them): a word that is none of them, where no
// slot the rules read can be missing, passes each run with one test. A rule
// added to a run adds its word here.
const WordsGate kRun5Words{"Bay", "in the middle", "one", "be", "is", "with", "in accordance with",
                           "he", "him", "wants", "calculates"};
const WordsGate kRun57Words{"lakkoilla", "lakkoili", "for years", "from year", "bonfire", "broken",
                            "since", "over a million", "fair", "see"};

// The nearest Finnish negation verb before the current source word is that
// of "I", "you", "we" or "they" ("en", "et", "emme", "ette", "eivät"),
// whose English is "do not".
bool PersonalNegationBefore() {
  for (int k = SourceIndex.Int() - 2; k >= 1 && k < kTokenSlots; k -= 2) {
    const Text w = LCase(S(k));
    if (InList(w, " en et emme ette eivät "_cp).is_true()) return true;
    if (InList(w, " ei älä älkää "_cp).is_true()) return false;
  }
  return false;
}

// 1h: a word of degree and the adjective it took into its slot ("tosi
// mukava" gives "really nice"): the two are one modifier, and the article
// goes before them: "H\xE4n on tosi mukava ihminen." gives "He is a really nice
// person" (was "really nice person").
bool DegreeAndAdjective(const Text& slot) {
  if (slot.bad()) return false;
  const std::string& words = slot.str();
  const std::size_t blank = words.find(' ');
  if (blank == std::string::npos || words.find(' ', blank + 1) != std::string::npos) return false;
  return InList(Text(words.substr(0, blank)), " really very quite pretty rather ").is_true();
}

// 1i: two or three adjectives that rule 6 of the numerals' block joined in
// one slot ("iso punainen" gives "big red"), no number among them: the
// article goes before them: "Pihalla on iso punainen kyltti." gives "There
// is a big red sign in the yard" (was "big red sign").
bool JoinedAdjectives(const Text& slot) {
  if (slot.bad() || (tagR(-2) == "Nu").is_true()) return false;
  const std::string& words = slot.str();
  std::size_t start = 0;
  int count = 0;
  while (start <= words.size()) {
    std::size_t blank = words.find(' ', start);
    if (blank == std::string::npos) blank = words.size();
    const Text word(words.substr(start, blank - start));
    if (word.str().empty() || word.str().find('\'') != std::string::npos || !BeginsWithSmall(word).is_true() ||
        InList(word, NumberWords).is_true() || IsDeterminer(word).is_true() ||
        InList(word, " a an the most more less least very really quite pretty rather so too and or not no own "
               "of in on at to for with from by about than as like ").is_true()) {
      return false;
    }
    ++count;
    start = blank + 1;
  }
  return count >= 2 && count <= 3;
}

// 38a: a slot of a pronoun owner and its "have": "We have", "he has".
bool OwnerAndHave(const Text& slot) {
  if (slot.bad()) return false;
  const std::string& words = slot.str();
  const std::size_t blank = words.find(' ');
  if (blank == std::string::npos || words.find(' ', blank + 1) != std::string::npos) return false;
  return LCaseIn(Text(words.substr(0, blank)), " i you he she it we they ").is_true() &&
         InList(Text(words.substr(blank + 1)), " have has had ").is_true();
}

}  // namespace

// The word has an owner pending ("veljesi": "your") right after the
// auxiliary of a question ("does", "did").
bool QuestionSubjectOwned() {
  return InList(PendingWord, " my your his her our their ").is_true() && TargetIndex.Int() > 2 &&
         LCaseIn(Tr(-2), " does did do ").is_true();
}

template <bool CheckGates>
bool RunBlockA() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num p;
  Num q;
  Num b;
  Num dn;

  // 1: "ostaa talo": "buy a house".
  // (Every row's codes end in "01" or "05": the codes of other words pass the
  // rows at once.)
  // 1g: the noun a thing is given to, before the thing, is a known one:
  //     "\xC4iti antoi lapselle omenan." gives "Mother gave the child an apple"
  //     (the rows gave "a child").
  bool known_receiver = false;
  if (GATED(slots.Misses(0) || CodesEnd("0301"), "1g",
            Tri((CodesEndWith("0301") && !Contains(Tr(-2), " ") && !BeginsWithCapital(Tr(-2))).is_true() &&
                fixed::NounReceiverAt(-2)))) {
    Tr(-2) = "the " + Tr(-2);
    known_receiver = true;
  }
  if (!known_receiver && (CodesEnd("01") || CodesEnd("05")))
  for (ArticleRow& r : kArticleRows) {
    // (The slot two back is read only when the codes show a word there.)
    // (1e: a superlative of two words is one word here: "kaunein talo" --
    // "the most beautiful house".)
    if ((CodesEndWith(r.tail1) || CodesEndWith(r.tail2)).is_true() &&
        core::Fire(r.site, !Contains(Tr(-2), " ") ||
                               Tri(RULE("1e", BeginsWith(Tr(-2), "most ")) && IsOrdinalWord(Tr(-2))) ||
                               Tri(RULE("1h", DegreeAndAdjective(Tr(-2)))) ||
                               Tri(RULE("1i", CodesEndWith("05").is_true() && JoinedAdjectives(Tr(-2)))) ||
                               // 1w: so is a comparative of two words: "Ostin kalliimman
                               //     auton." -- "I bought a more expensive car" (was
                               //     "bought more expensive car").
                               Tri(RULE("1w", CodesEndWith("05").is_true() && IsComparativeOfTwoWords(Tr(-2)))))) {
      InsertEnglishArticle();
    }
  }
  // 1d: the thing given or sent after the one it goes to, a word after
  //     it: "Annoin h\xE4nelle lahjan eilen." gives "I gave him a gift
  //     yesterday" ("my" is no one it goes to: "cut my hair"); "sinulle"
  //     keeps a code of its own: "Lähetin sinulle viestin." -- "a message".
  if (GATED(CodesEnd("01") || CodesEnd("05"), "1d", Tri(((CodesEndWith("039801") || CodesEndWith("039805") ||
                                                          CodesEndWith("032901") || CodesEndWith("032905")) &&
                                                         IsObjectPronoun(Tr(-4)) && !Contains(Tr(-2), " ")).is_true()))) {
    InsertEnglishArticle();
  }
  // 1f: so does the thing given after a noun it goes to: "Annoin
  //     naapurille kauniin kortin." gives "I gave the neighbour a beautiful
  //     card" (was "beautiful card").
  if (GATED(slots.Misses(0) || CodesEnd("030101") || CodesEnd("030105") || CodesEnd("038801") || CodesEnd("038805"), "1f",
            Tri(((CodesEndWith("030101") || CodesEndWith("030105") || CodesEndWith("038801") || CodesEndWith("038805")) &&
                 !Contains(Tr(-2), " ")).is_true() &&
                fixed::NounReceiverAt(-4)))) {
    InsertEnglishArticle();
  }
  // 2: "New York" typed with capitals: "New York".
  //    (2a: not after marks alone: "\u65E5Kissa", "[ ] Talo" open their
  //    sentence with the word.)
  if (GATED(slots.SourceMisses(0) || ClassBelow(3), "2", BeginsWithCapital(Sr(0)) && TI > 1 && WordClass < 3) &&
      !RULE("2a", Tri(OnlyMarksBefore()))) {
    CapitaliseSlotAt(TI, 1);
    p = 1;
    for (int n = 0; n < 3; ++n) {
      q = InStr(p, Tr(0), " ");
      if (q.bad() || q.value() <= 0) break;
      CapitaliseSlotAt(TI, q + 1);
      p = q + 1;
    }
  }
  // 3: "ei" then a present verb: "does not".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && CodesEnd("78"), "3", CodesEndWith("78") && WordClass == 3 && Tense == 0)) {
    Tr(-2) = "does not";
    SetCodeR(-2, "88");
    // 3a: the negation verb of "I", "you", "we" and "they": "do not" ("Me
    //     emme ymmärrä." We do not understand).
    if (RULE("3a", LCaseIn(Sr(-2), " en et emme ette eivät "_cp))) Tr(-2) = "do not";
    // 3b: finding, hearing and seeing denied in the present is what one
    //     cannot do: "En löydä avaimiani." -- "I cannot find my keys", "En
    //     kuule sinua." -- "I cannot hear you" (were "do not find", "do not
    //     listen you").
    if (RULE("3b", LCaseIn(LookedUpForm, " löytää kuulla kuule nähdä "_cp))) {
      Tr(-2) = "cannot";
      if (LCaseIn(LookedUpForm, " kuulla kuule ").is_true()) Tr(0) = "hear";
    }
  }
  // 4: "lukemassa": "reading".
  // 4a: what one went somewhere to do keeps its "to" (the analysis set it
  //     after "käydä"): "Kävin kaupassa ostamassa maitoa." -- "I went to
  //     the shop to buy milk" (was "buying milk").
  if (GATED(ClassIs(3), "4", InList(Right(CasedSourceWord, 5), " massa mässä "_cp) && WordClass == 3) &&
      !RULE("4a", Tri((PendingWord == "to").is_true()))) {
    IngFormFlag = 1;
    MakeIngForm();
    return AppendAndLeave("03");
  }
  GATE(slots.Misses(0) || slots.SourceMisses(1) || kRun5Words.MayHoldWord()) {
  // 5: "Lahdessa" glossed "Bay": the city "Lahti".
  if (GATED(slots.WordIs("Bay"), "5", Tr(0) == "Bay" && TI > 2)) Tr(0) = "Lahti";
  // 6: "keskellä": "in the middle of".
  if (GATED(slots.WordIs("in the middle"), "6", Tr(0) == "in the middle" && TI > 2)) {
    Tr(0) = "in the middle of";
    WordClass = 81;
  }
  // 7: "yksi" as a modifier: a numeral in the genitive.
  if (GATED(slots.Misses(0) || (ClassIs(4) && slots.WordIs("one")), "7", Tr(0) == "one" && WordClass == 4)) {
    G(0) = 1;
    WordClass = 5;
  }
  // 8d: "mukaan" after no genitive goes along: "Tuletko mukaan?" -- "Are you
  //     coming along?", "Ota sateenvarjo mukaan." -- "Take the umbrella
  //     along." ("Poliisin mukaan" stays "according to the police", below.)
  if (Holds(TI > 2) && GATED(slots.WordIs("with"), "8d", Tr(0) == "with" && CasedSourceWord == "mukaan" && G(-2) == 0 &&
                                                            PreviousWordClass != 98 && PreviousWordClass != 6)) {
    Tr(0) = "along";
    WordClass = 8;
  }
  // 8e: so does "mukaan" after the whole object of a verb of taking:
  //     "Otan sateenvarjon mukaan." -- "I take an umbrella along" (the
  //     object's genitive form is no owner there: "according to" was wrong).
  if (Holds(TI > 4) && GATED(slots.WordIs("with"), "8e", Tr(0) == "with" && CasedSourceWord == "mukaan" && G(-2) > 0 &&
                                                            Tri(TakingVerbBefore(Sr(-4))))) {
    Tr(0) = "along";
    WordClass = 8;
  }
  // 8: "olivat" glossed "be": "were"; "päällä": "on"; "mukaan": "according to".
  for (PairRow& r : kPairRows) {
    if (FireGatedIf(CheckGates, r.site, slots.WordIs(r.gloss), [&] { return Tr(0) == r.gloss && CasedSourceWord == r.source; })) {
      Tr(0) = r.becomes;
      WordClass = r.word_class;
    }
  }
  // 9: "in accordance with" is a prepositional phrase.
  if (GATED(slots.WordIs("in accordance with"), "9", Tr(0) == "in accordance with")) WordClass = 81;
  // 10: "hänet": "him".
  if (GATED(slots.Misses(0) || (slots.WordIs("he") && SourceIs("hänet"_cp)), "10", Tr(0) == "he" && CasedSourceWord == "hänet"_cp)) {
    Tr(0) = "him";
    WordClass = 98;
  }
  // 11: "him" for a female subject: "her".
  if (GATED(slots.WordIs("him"), "11", Tr(0) == "him" && SubjectPossessive == "her")) {
    Tr(0) = "her";
    WordClass = 98;
  }
  // 12: "would wants": "would want".
  if (GATED(slots.Misses(0) || (PendingIs("would") && slots.WordIs("wants")), "12", Tr(0) == "wants" && PendingWord == "would")) Tr(0) = "want";
  // 13: "laskee" before punctuation: "lowers".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("calculates"), "13", Tr(0) == "calculates" && Sr(1) != " ")) Tr(0) = "lowers";
  }
  // 14: names and adjectives never take an -s form.
  if (RULE("14", WordClass == 2 || WordClass == 5)) {
    SFormSuppress = 1;
    SFormSkipWord = Tr(0);
  }
  // 15: "is being" pending: "will be".
  if (GATED(PendingIs("is being"), "15", PendingWord == "is being")) PendingWord = "will be";
  // 16: "Matti" makes the subject "his", "Liisa" "her".
  if (GATED(PartsMayHold(male_names_gate, CurrentWord, FinnishMaleNames), "16", InList(CurrentWord, FinnishMaleNames))) {
    SubjectPossessive = "his";
  }
  if (GATED(PartsMayHold(female_names_gate, CurrentWord, FinnishFemaleNames), "16b",
            InList(CurrentWord, FinnishFemaleNames))) {
    SubjectPossessive = "her";
  }
  // 17: "EU" ends in a capital: "EU" ("Taloж" does not).
  if (GATED(SourceEndsCapital(), "17", EndsInOwnCapital(CasedSourceWord))) Tr(0) = UCase(Tr(0));
  // 18: "he" (they) glossed "he": "they".
  if (GATED(slots.WordIs("he"), "18", Tr(0) == "he" && LCaseIs(CasedSourceWord, "he"))) {
    Tr(0) = "they";
    WordClass = 29;
  }
  // 19: "Kai" typed with a capital is the given name, not "probably".
  if (GATED(slots.Misses(0) || (slots.WordIs("probably") && SourceIs("Kai")), "19", Tr(0) == "probably" && CasedSourceWord == "Kai")) {
    Tr(0) = CasedSourceWord;
    WordClass = 2;
  }
  // 20: a postposition is a prepositional phrase.
  if (GATED(ClassIs(61), "20", WordClass == 61)) WordClass = 81;
  // 21: a genitive adjective: "05" tagged "g1".
  if (GATED(ClassIs(6), "21", WordClass == 6)) {
    AppendCode("05");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 22: "reunalla": "at the edge of".
  if (GATED(slots.WordIs("at the edge"), "22", Tr(0) == "at the edge")) {
    Tr(0) = "at the edge of";
    WordClass = 81;
  }
  // 23: "sanovat": "say", plural.
  if (GATED(slots.WordIs("says"), "23", Tr(0) == "says")) {
    Tr(0) = "say";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 24: a one-word sentence gets ":" after its word, unless the user ended it
  // with a mark of their own: "Hei!" stays "Hi!", "Mitä?" "What?".
  if (GATED(NumIs(SourceTokenCount, 2), "24", SourceTokenCount == 2)) {
    if (Trim(S(SourceTokenCount)) == "") S(SourceTokenCount) = ":";
    SourceTokenCount = 3;
  }
  // 25: "1990" as a complete word: a numeral.
  if (GATED(slots.Misses(0) || ClassIs(9), "25", CharIn(Right(Tr(0), 1), "0123456789") && !Contains(Tr(0), " ") && WordClass == 9)) {
    WordClass = 5;
  }
  // 26a: "toisella puolella" is "across" only after a genitive ("kadun
  //      toisella puolella" -- "across the street"); alone it is the other
  //      side itself: "Toisella puolella on metsä." -- "On the other side
  //      is a forest" (a ready phrase).
  if (Is(WordClass, 9) && GATED(slots.WordIs("across"), "26a", Tr(0) == "across" && LCaseIn(CasedSourceWord, kOtherSide))) {
    if (AfterGenitive()) {
      WordClass = 81;  // a postposition, as "vieressä" after its genitive
    } else {
      Tr(0) = LCaseIs(CasedSourceWord, "toiselle puolelle").is_true() ? "to the other side" : "on the other side";
      WordClass = 8;
    }
  }
  // 26b: so "eteen", glossed "in front of", after its genitive: "Pysäköin
  //      auton talon eteen." -- "I parked the car in front of the house"
  //      (was "in the house front"); and the end and the beginning of a
  //      thing, with "of": "kuun lopussa" -- "at the end of the
  //      month" (was "at the month end"), "kesän alussa" -- "at the
  //      beginning of the summer"; "luo", glossed "place" for the verb
  //      "luoda", is movement to the thing: "Juoksin talon luo." -- "I ran
  //      to the house"; "Tytt\xF6 juoksi \xE4itins\xE4 luo." -- "The girl ran to her
  //      mother" (the noun with an owner's suffix is its genitive too).
  static constexpr const char* kPartOfThing[][3] = {
      {"eteen", "in front of", "in front of"},
      {"lopussa", "at the end", "at the end of"},
      {"alussa", "in the beginning", "at the beginning of"},
      {"luo", "place", "to"},
  };
  if (Is(WordClass, 9) && GATED(slots.WordIn({"in front of", "at the end", "in the beginning", "place"}), "26b",
                                Tri(AfterGenitive() || fi_en::AfterOwnedNoun()) && Tri([&] {
                                  for (const auto& row : kPartOfThing) {
                                    if ((Tr(0) == row[1] && LCaseIs(CasedSourceWord, row[0])).is_true()) return true;
                                  }
                                  return false;
                                }()))) {
    for (const auto& row : kPartOfThing) {
      if ((Tr(0) == row[1]).is_true()) Tr(0) = row[2];
    }
    WordClass = 81;
  }
  // 26: a one-word complete word: a ready phrase.
  //     (Not a place of the house opening the sentence: rule 74b finishes it.)
  if (GATED(slots.Misses(0) || ClassIs(9), "26",
            !Contains(Tr(0), " ") && WordClass == 9 && !(SourceIndex == 1 && IsHousePlace(Tr(0)))))
    WordClass = 8;
  // 27: a singular noun: no plural subject pending.
  if (GATED(ClassBelow(3) && NumIs(PluralFlag, 0), "27", WordClass < 3 && PluralFlag == 0)) PluralSubjectMark = 0;
  // 28, 29: a waiting verb goes after the slot before.
  //    (Not after the auxiliary of a question before a subject with "your":
  //    "Asuuko veljesi täällä?" -- "Does your brother live here?", was "Does
  //    live your brother"; the verb goes after the noun, by 29.)
  if (GATED(!PendingIs(""), "28", PendingWord != "" && DeferredVerb != "" && !QuestionSubjectOwned())) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
  }
  // 29: "talo" with a verb held back: the verb follows "house".
  if (GATED(CodesEnd("01"), "29", CodesEndWith("01") && DeferredVerb != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
  }
  // 29a: the verb of a question held back follows a subject pronoun too:
  //      "Puhuuko hän englantia?" -- "Does he speak English?" (was "Does he
  //      English?").
  //      (Nested under its guard: at the sentence's first word the slot two
  //      back lies below the arrays, and the joined test would hold.)
  if ((TI > 2 && !DeferredVerb.str().empty() && CodesEndWith("05")).is_true()) {
    if (GATED(CodesEnd("05"), "29a", CodesEndWith("05") && DeferredVerb != "" && LCaseIn(Tr(-2), " he she it "))) {
      Tr(-2) = Tr(-2) + " " + DeferredVerb;
      DeferredVerb = "";
    }
  }
  // 29b: and the subject that ends the question: "Nukkuuko vauva?" --
  //      "Is the baby sleeping?", "Tuleeko hän?" -- "Is he coming?" (the
  //      verb was lost).
  //      (A word held back after a pronoun is the verb too; "onko" holds
  //      its "is" for the rules of "olla".)
  //      (Only where the question's auxiliary stands alone first, and not a
  //      modal the rules of the modals place: "Täytyykö minun vaihtaa
  //      junaa?" is "Do I have to change trains?".)
  if ((TI > 2 && SI + 1 <= SourceTokenCount && (DeferredVerb != "" || DeferredWord != "")).is_true() &&
      LCaseIn(T(1), " does did do ").is_true() && !InList(DeferredVerb, " must should can could may might will would hold need ").is_true()) {
    if (GATED(PendingIs("") || QuestionSubjectOwned(), "29b",
              (DeferredVerb != "" || (DeferredWord != "" && LCaseIn(Tr(0), " he she it ") && !InList(DeferredWord, " is are was were be have has "))) &&
                  (PendingWord == "" || QuestionSubjectOwned()) && BeginsWith(Sr(1), "?") && (WordClass < 3 || LCaseIn(Tr(0), " he she it ")))) {
      Tr(0) = Tr(0) + " " + (DeferredVerb != "" ? DeferredVerb : DeferredWord);
      DeferredVerb = "";
      DeferredWord = "";
    }
  }
  // 29c: so does the question's subject that ends a clause inside the
  //      sentence: "En tiedä, tuleeko hän." -- "... does he come" (the
  //      question post-edit makes it "if he comes"; the verb was lost at the
  //      sentence's end). Right after the question's auxiliary only.
  if ((TI > 2 && SI + 1 <= SourceTokenCount && (DeferredVerb != "" || DeferredWord != "")).is_true() &&
      LCaseIn(Tr(-2), " does did do ").is_true() &&
      !InList(DeferredVerb, " must should can could may might will would hold need ").is_true() &&
      !InList(DeferredWord, " is are was were be have has must should can could may might will would ").is_true()) {
    if (GATED(PendingIs(""), "29c",
              PendingWord == "" && (BeginsWith(Sr(1), ".") || BeginsWith(Sr(1), ",") || BeginsWith(Sr(1), "?")) &&
                  (WordClass < 3 || LCaseIn(Tr(0), " he she it ")))) {
      Tr(0) = Tr(0) + " " + (DeferredVerb != "" ? DeferredVerb : DeferredWord);
      DeferredVerb = "";
      DeferredWord = "";
    }
  }
  // 30: "lisää" before a plural noun after a verb: "more".
  if (GATED(ClassBelow(3) && CodesEnd("03"), "30", CodesEndWith("03") && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("30a", LCaseIs(Sr(-2), "lisää"_cp))) {
      Tr(-2) = "more";
      SetCodeR(-2, "05");
    }
  }
  // 31: "is" before a bare participle after a noun: "has been".
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && CodesEnd("0195"), "31", CodesEndWith("0195") && WordClass == 3 && Tense == 3)) {
    if (RULE("31a", Tr(-2) == "is")) Tr(-2) = "has been";
  }
  // 32: a preposition and a noun before a verb are absorbed.
  if (GATED(ClassAbove(2) && CodesEnd("9001"), "32", CodesEndWith("9001") && WordClass > 2 && WordClass != 5)) {
    MidSet(ClassHistory, TI - 4, 4, "8888");
  }
  // 33: "he is been" in a perfect: "he has".
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "33", TI > 4 && WordClass == 3 && Tense == 2)) {
    Tr(-4) = Replace(Tr(-4), " am ", " have ");
    Tr(-4) = Replace(Tr(-4), " are ", " have ");
    Tr(-4) = Replace(Tr(-4), " is ", " has ");
  }
  // 34: "lippu" after an adjective or a capital: "flag".
  if (GATED(slots.WordIs("ticket"), "34", Tr(0) == "ticket" && TI > 2)) {
    // (A number is no adjective of it: "Tarvitsen kaksi lippua." is "I need
    // two tickets".)
    // ("one" is no adjective of it either: "Yksi lippu Helsinkiin, kiitos." is "One ticket to Helsinki".)
    if (GATED(CodesEnd("05"), "34a", CodesEndWith("05") && !InList(Tr(-2), NumberWords) && Tr(-2) != "one")) Tr(0) = "flag";
    // Not after a verb, capitalised as the sentence's first word: "Ostin lipun." is "I bought a ticket";
    // nor after a number opening the sentence: "Kaksi lippua, kiitos." is "Two tickets, please".
    // The capital is a country's or a town's genitive ("Suomen lippu", the flag of Finland); a question
    // word or a place before it leaves the ticket: "Paljonko lippu maksaa?", "Ostin Helsingissä lipun.".
    if (RULE("34b", BeginsWithCapital(Sr(-2)) && Tri(!static_cast<bool>(CodesEndWith("03"))) && !InList(Tr(-2), NumberWords) &&
                        EndsWith(Sr(-2), "n")))
      Tr(0) = "flag";
  }
  // 35: a modifier after a prepositional noun: a genitive noun.
  if (GATED(ClassIs(4) && CodesEnd("01"), "35", CodesEndWith("01") && PreviousPendingWord != "" && WordClass == 4)) {
    AppendCode("01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 36: a verb in its dictionary form after an adjective.
  //     (Not the negative verb glossed "no", whose rule E1 marks it: "Minä
  //     en tule." keeps its negation: "I do not come.")
  //     36a: not after "tämä" or "tuo" standing as the subject, where a verb
  //     in -aa is its third person: "Tämä kuulostaa hyvältä." This sounds good.
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("05")), "36", CodesEndWith("05") && Sr(0) == LookedUpForm && WordClass == 3 &&
                                                                           Tr(0) != "no")) {
    if (Holds(TI == 3) && RULE("36a", LCaseIn(Sr(-2), " t\xE4m\xE4 tuo "))) MakeThirdPersonSForm();
    return AppendAndLeave("03");
  }
  // 37: "opettajanaan" after a noun: "as the teacher's".
  if (GATED(ClassBelow(3) && PendingIs("as") && CodesEnd("01"), "37", CodesEndWith("01") && PendingWord == "as" && WordClass < 3)) {
    if (RULE("37a", InList(Right(Sr(-2), 3), " nsa nsä "_cp))) {
      Tr(-2) = "as " + Tr(-2) + "'s";
      PendingWord = "";
    }
  }
  // 38: "still" after a verb goes before it.
  if (GATED(slots.Misses(0) || (CodesEnd("03") && slots.WordIs("still")), "38", CodesEndWith("03") && Tr(0) == "still")) {
    // 38a: an owner and "have" in one slot take it between them: "Meill\xE4
    //      on viel\xE4 tunti aikaa." gives "We still have an hour" (was
    //      "Still We have").
    if (RULE("38a", Tri(OwnerAndHave(Tr(-2))))) {
      Tr(-2) = Replace(Tr(-2), " ha", " still ha");
      TI = TI - 2;
      return kLeave;
    }
    // 38b: where the verb's slot holds its subject, between them: "Unohdin
    //      silti sateenvarjon." -- "I still forgot the umbrella" (was "Still
    //      I forgot").
    if (RULE("38b", InList(FirstWordOf(Tr(-2)), " i you we he she they it ") && Contains(Tr(-2), " "))) {
      Tr(-2) = FirstWordOf(Tr(-2)) + " still" + Mid(Tr(-2), Len(FirstWordOf(Tr(-2))) + 1);
    } else {
      Tr(-2) = "still " + Tr(-2);
    }
    TI = TI - 2;
    return kLeave;
  }
  // 39, 40: "keväästä saakka": "since spring".
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || PendingIs("from"), "39", InList(Tr(0), " spring summer autumn winter ") && PendingWord == "from" && Sr(2) == "saakka")) {
    SI = SI + 2;
    PendingWord = "since";
  }
  // 40: "toukokuusta saakka": "since may".
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || PendingIs("from"), "40", InList(Tr(0), CalendarWords) && PendingWord == "from" && Sr(2) == "saakka")) {
    SI = SI + 2;
    PendingWord = "since";
  }
  // 41: "Are" before a perfect: "have".
  if (GATED(ClassIs(3), "41", TI > 2 && WordClass == 3 && Tense > 1)) {
    Tr(-2) = Replace(Tr(-2), "Are ", "have ");
    Tr(-2) = Replace(Tr(-2), "Am ", "have ");
  }
  // 42: "hän ... juoksee": "runs".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "42", PendingWord == "" && TI > 4 && WordClass == 3 && Tense == 0)) {
    // 42t: after a modal's perfect the base form is the past participle:
    //      "Hän olisi voinut tulla." gives "He could have come" (42b gave
    //      "could have to come", 42a "could have comes").
    if (Holds(EndsInModalPerfect(Tr(-2))) &&
        GATED(slots.Misses(-2) || CodesEnd("03"), "42t",
              CodesEndWith("03") && CasedSourceWord == LookedUpForm && Tri(!CommaBefore()))) {
      Tense = 2;
      MakePastForm();
      return AppendAndLeave("03");
    }
    // 42b: "Hän haluaa lukea." -- "He wants to read.": a verb in its base
    //      form after a verb is its infinitive, with "to" where the verb
    //      before is no English modal ("Hän voi tulla.": "He can come.").
    //      Not after a comma, where the verb opens a clause of its own.
    if (GATED(slots.Misses(-2) || CodesEnd("03"), "42b",
              CodesEndWith("03") && CasedSourceWord == LookedUpForm && !EndsInEnglishModal(Tr(-2)) && Tri(!CommaBefore()) &&
                      Tri(PreviousLookedUpForm.bad() || !verb_forms::TakesBareInfinitive(PreviousLookedUpForm.str())))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
    if (RULE("42a", LCaseIn(Tr(-4), " he she it "))) {
      PluralFlag = 1;
      MakeSForm();
      return AppendAndLeave("03");
    }
  }
  // 43: "What ... ?" with a plural verb: "What is ... -ing".
  if (GATED(ClosesWithQuestionMark(), "43", LCaseIn(T(1), " what where when why how ") && S(SourceTokenCount) == "?")) {
    if (GATED(ClassIs(3), "43a", WordClass == 3 && PluralFlag > 0)) {
      T(1) = T(1) + " is";
      PluralFlag = 0;
      IngFormFlag = 1;
    }
  }
  // 44: a noun after an absorbed word.
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("88"), "44", CodesEndWith("88") && PendingWord == "" && WordClass < 3)) {
    if (RULE("44a", G(0) > 0)) SetTagR(0, "g1");
    // 44h: the whole object of a verb asked with -ko, the clause's last
    //      word, takes the article it takes after the verb in a statement
    //      (rule 19 of the coordination block): "Avaisitko oven?" -- "Would
    //      you open the door?" (was "open door"), "Näitkö linnun?" -- "Did
    //      you see a bird?", "Ostitko leivän?" -- "Did you buy the bread?"; a mass
    //      noun of no portion and a name take none. A compound the dictionary
    //      glosses in two words is one noun: "kysyi, haluanko muovipussin" --
    //      "asked if I wanted a plastic bag".
    if (GATED(slots.Misses(0) || slots.SourceMisses(1) || NumIs(PluralFlag, 0), "44h",
              G(0) > 0 && PluralFlag == 0 && SavedWordClass != 2 && Sr(1) != " " && !BeginsWithCapital(CasedSourceWord) &&
                  (!Contains(Tr(0), " ") || Tri(fi_en::IsCompoundNounGloss(Tr(0)))) && Tri(AskedVerbBefore()) &&
                  !Tri(fi_en::TakesNoArticle(Tr(0))) && (Tri(fi_en::IsMassOfOnePortion(Tr(0))) || !IsMassNoun(Tr(0))))) {
      Tr(0) = (fi_en::IsMassOfOnePortion(Tr(0)) ? Text("the") : fi_en::ObjectArticle(Tr(0))) + " " + Tr(0);
      return FinishWith("01");
    }
    // 44o: so does a plural object in the nominative, the known ones:
    //      "Sammutitko valot?" -- "Did you turn off the lights?", "S\xF6itk\xF6
    //      omenat?" -- "Did you eat the apples?" (were "turn off lights").
    if (GATED(slots.Misses(0) || slots.SourceMisses(1) || TextEnds(CasedSourceWord, "t"), "44o",
              G(0) == 0 && PluralFlag > 0 && SavedWordClass != 2 && Sr(1) != " " && EndsWith(CasedSourceWord, "t") &&
                  !BeginsWithCapital(CasedSourceWord) && !Contains(Tr(0), " ") && Tri(AskedVerbBefore()) &&
                  !Tri(fi_en::TakesNoArticle(Tr(0))))) {
      ApplySourceCapitalisation();
      Tr(0) = "the " + Tr(0);
      AppendCode("01");
      return kLeave;
    }
    // 44d: the whole object after a verb and a word of time takes the
    //      article it takes right after the verb: "Näin eilen koiran." --
    //      "I saw a dog yesterday" (the time word goes last later).
    if (GATED(slots.Misses(0) || CodesEnd("0388"), "44d",
              TI > 4 && G(0) > 0 && PluralFlag == 0 && SavedWordClass != 2 && CodesEndWith("0388") &&
                        Tri(fi_en::TimeSlotAfterVerb(Tr(-2))) && !Tri(fi_en::TakesNoArticle(Tr(0))) &&
                        !BeginsWithCapital(CasedSourceWord) && !Contains(Tr(0), " "))) {
      Tr(0) = fi_en::ObjectArticleAfterVerb(Tr(0), Sr(-4)) + " " + Tr(0);
      return FinishWith("01");
    }
    // 44e: so does a count noun in the partitive, a thing one is busy with:
    //      "Luen illalla kirjaa." -- "I read a book in the evening" (as
    //      "Luen kirjaa." gives "a book"); a mass noun keeps none ("Juon
    //      aina kahvia."), and so does a food or a drink ("Söimme eilen
    //      kalaa." -- "We ate fish yesterday").
    if (GATED(slots.Misses(0) || CodesEnd("0388"), "44e",
              TI > 4 && G(0) == 0 && PluralFlag == 0 && SavedWordClass != 2 && CodesEndWith("0388") &&
                        Tri(fi_en::TimeSlotAfterVerb(Tr(-2))) && Tri(TakesPlaceArticle(Tr(0))) &&
                        LCase(CasedSourceWord) != LookedUpForm && InList(Right(CasedSourceWord, 1), " a \xE4 ") &&
                        !Contains(Tr(0), " ") && !Tri(EndsInEatingVerb(Tr(-4))))) {
      Tr(0) = IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
      return FinishWith("01");
    }
    // 44m: and after two such words: "Luen illalla joskus kirjaa." -- "I
    //      sometimes read a book in the evening" (was "read book").
    if (GATED(slots.Misses(0) || CodesEnd("038888"), "44m",
              TI > 6 && G(0) == 0 && PluralFlag == 0 && SavedWordClass != 2 && CodesEndWith("038888") &&
                        Tri(fi_en::TimeSlotAfterVerb(Tr(-2))) && Tri(fi_en::TimeSlotAfterVerb(Tr(-4))) &&
                        Tri(TakesPlaceArticle(Tr(0))) && LCase(CasedSourceWord) != LookedUpForm &&
                        InList(Right(CasedSourceWord, 1), " a \xE4 ") && !Contains(Tr(0), " ") &&
                        !Tri(EndsInEatingVerb(Tr(-6))))) {
      Tr(0) = IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
      return FinishWith("01");
    }
    // 44n: so does a receiver whose "to" the verb took: "Kerroin eilen
    //      pomolle." -- "I told the boss yesterday" (as "Kerroin pomolle."
    //      gives "the boss"; was "told boss").
    if (GATED(slots.Misses(0) || CodesEnd("0388"), "44n",
              TI > 4 && PluralFlag == 0 && SavedWordClass != 2 && CodesEndWith("0388") &&
                        Tri(fi_en::TimeSlotAfterVerb(Tr(-2))) && Tri(fixed::PrepositionGovernedHere()) &&
                        Tri(TakesPlaceArticle(Tr(0))) && !BeginsWithCapital(CasedSourceWord) && !Contains(Tr(0), " "))) {
      Tr(0) = "the " + Tr(0);
      return FinishWith("01");
    }
    // 44g: a count noun in the partitive after a preposition names the one
    //      place or thing: "lähellä asemaa" -- "near the station", "kohti
    //      kaupunkia" -- "towards the city"; after "ilman" any one: "ilman
    //      takkia" -- "without a coat". A mass noun ("ilman sokeria") and a
    //      plural keep none; a partitive plural the analysis read as the
    //      singular ("ilman lapsia") is made plural: "without children".
    if (RULE("44g", TI > 2 && G(0) == 0 && PluralFlag == 0 && SavedWordClass != 2 &&
                        Tri(fi_en::ArticleAfterPartitivePreposition(Sr(-2), Tr(0)) != "") &&
                        LCase(CasedSourceWord) != LookedUpForm && InList(Right(CasedSourceWord, 1), " a \xE4 ") &&
                        Tri(TakesPlaceArticle(Tr(0))))) {
      if (EndsWith(LookedUpForm, "i").is_true() && IsPartitivePluralByRow(LCase(CasedSourceWord), LookedUpForm)) {
        PluralFlag = 1;
        MakeSForm();
      } else {
        Tr(0) = fi_en::ArticleAfterPartitivePreposition(Sr(-2), Tr(0)) + " " + Tr(0);
      }
      return FinishWith("01");
    }
    // 44i: a count noun in the partitive after a have-clause's "not have"
    //      is any one: "Matilla ei ole autoa." -- "Matti does not have a
    //      car" (was "have car"); a mass noun keeps none ("does not have
    //      time", "electricity").
    if (GATED(slots.Misses(0) || slots.Misses(-2) || NumIs(PluralFlag, 0), "44i",
              TI > 2 && G(0) == 0 && PluralFlag == 0 && SavedWordClass != 2 && EndsWith(Tr(-2), " not have") &&
                  Tri(TakesPlaceArticle(Tr(0))) && !IsMassNoun(Tr(0)) && LCase(CasedSourceWord) != LookedUpForm &&
                  InList(Right(CasedSourceWord, 1), " a \xE4 ") && !Contains(Tr(0), " "))) {
      Tr(0) = IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
      return FinishWith("01");
    }
    // 44f: the subject opening a second clause is a known one, as the
    //      sentence's first noun is: "Menin kauppaan, mutta leipä oli
    //      loppunut." -- "but the bread had run out", "koska bussi oli
    //      myöhässä" -- "because the bus was late". (The plural is made
    //      first: making it takes an article off.)
    //      So is the subject after one opening word of time: "Eilen kauppa
    //      oli kiinni." -- "Yesterday the shop was closed"; and after a word
    //      of time opening a second clause: "Luulen, että huomenna bussi on
    //      myöhässä." -- "that the bus" (was "that bus").
    // 44l: not school or work beginning or ending, what goes on there, which
    //      English says bare: "Kun koulu loppui, ..." -- "When school ended"
    //      (was "When the school"); "koska koulu oli kiinni" keeps "the
    //      school".
    bool bare_activity = LCaseIn(Tr(0), " school work church college ").is_true() &&
                         (LookedUpForm == LCase(CasedSourceWord)).is_true();
    if (bare_activity) {
      const Text next = LCase(Sr(2));
      const verb_forms::Reading* ends = next.bad() ? nullptr : verb_forms::Find(next.str());
      bare_activity = ends != nullptr && InList(Text(ends->headword), " loppua alkaa p\xE4\xE4tty\xE4 ").is_true();
    }
    //      So is the subject after one opening word of comment: "Minun
    //      mielest\xE4ni ruoka oli hyv\xE4\xE4." -- "In my opinion the food was
    //      good", "Onneksi auto oli kunnossa." -- "Luckily the car".
    if (RULE("44f", TI > 2 &&
                        Tri(fi_en::ClauseOpensBefore() || fi_en::OpensWithTime() || TimeAfterClauseWord() ||
                            OpensWithComment()) &&
                        Tri(fi_en::SubjectOfClauseTakesThe(Tr(0)))) &&
        !RULE("44l", Tri(bare_activity))) {
      ApplySourceCapitalisation();
      Tr(0) = "the " + Tr(0);
      return AppendAndLeave("01");
    }
    // 44j: so after a clause word held as one token: "Sen jälkeen kun laiva
    //      lähti satamasta, ..." -- "After the ship left the harbor" (was
    //      "After ship left").
    // 44k: and the rain or the snow as the subject of a clause, the one
    //      falling now: "Pysy sisällä, kunnes sade loppuu." -- "until the
    //      rain stops" (was "until rain").
    if (RULE("44j", TI > 2 && Tri(MergedClauseWordBefore() && !bare_activity) &&
                        Tri(fi_en::SubjectOfClauseTakesThe(Tr(0)))) ||
        RULE("44k", TI > 2 && Tri(fi_en::ClauseOpensBefore() || MergedClauseWordBefore()) && G(0) == 0 &&
                        PluralFlag == 0 && LCaseIn(Tr(0), " rain snow wind storm fog ") &&
                        LookedUpForm == LCase(CasedSourceWord) &&
                        Tri(verb_forms::IsFinite(LCase(Sr(2)).str())))) {
      ApplySourceCapitalisation();
      Tr(0) = "the " + Tr(0);
      return AppendAndLeave("01");
    }
    // 44g: so is the subject right after an indirect question's word, where
    //      its verb ends the clause: "Tiedätkö, milloin kauppa aukeaa?" --
    //      "when the shop opens" (was "when shop opens").
    //      (Read only past a comma and the question's word.)
    if ((SI > 4 && TI > 2 && WordClass < 3 && G(0) == 0).is_true() && Contains(Sr(-3), ",").is_true() &&
        LCaseIn(Sr(-2), " milloin miss\xE4 mihin mist\xE4 paljonko miksi miten kuinka ").is_true() &&
        RULE("44g", IsBareCountNoun(Tr(0)) && LookedUpForm == LCase(CasedSourceWord) && BeginsWithSmall(CasedSourceWord) &&
                        (BeginsWith(Sr(3), "?") || BeginsWith(Sr(3), ".") || BeginsWith(Sr(3), ",")))) {
      ApplySourceCapitalisation();
      Tr(0) = "the " + Tr(0);
      return AppendAndLeave("01");
    }
    // 44b: after "than" a singular count noun takes "the": "nopeampi kuin
    //      bussi" -- "faster than the bus"; after "like" it takes "a":
    //      "puhui kuin opettaja" -- "talked like a teacher". A season is
    //      meant in general: "lämpimämpi kuin talvi" -- "warmer than winter".
    //      (Read only past the first slot.)
    if (RULE("44b", TI > 2 && (Tr(-2) == "than" || Tr(-2) == "like").is_true() && IsBareCountNoun(Tr(0)) &&
                        !LCaseIn(Tr(0), " summer winter spring autumn ").is_true())) {
      // ("like the wind": the one of its kind.)
      const bool one_of_its_kind = LCaseIn(Tr(0), " wind sun moon sea sky world ").is_true();
      Tr(0) = (Tr(-2) == "than" || one_of_its_kind ? Text("the") : IndefiniteArticleFor(Tr(0))) + " " + Tr(0);
    // 44c: after "you are", "I am", "are you" a singular count noun is a
    //      predicate noun: "Olet opettaja." -- "You are a teacher.", "Olin
    //      silloin lapsi." -- "I was a child then"; an adjective's first
    //      sense ("Olen kylmä"), a name and a mass noun take none.
    } else if (RULE("44c", TI > 2 && Tri(IsCopulaSlot(Tr(-2).get())) && IsBareCountNoun(Tr(0)) &&
                               !Tri(FirstSenseIsAdjective()))) {
      Tr(0) = IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
    }
    return FinishWith("01");
  }
  // 45: "hänen uusi talonsa": "his new house" in one slot.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("9805"), "45", CodesEndWith("9805") && PendingWord != "" && InList(PendingWord, kPossessives) && WordClass < 3)) {
    if (RULE("45a", tagR(-2) == "g1")) {
      if (GATED(NumAbove(PluralFlag, 0), "45b", PluralFlag > 0)) MakeSForm();
      Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "01";
      return kLeave;
    }
  }
  // 46: "they" before an -ing form: "they are".
  if (GATED(slots.Misses(0) || CodesEnd("29"), "46", CodesEndWith("29") && Right(Tr(0), 3) == "ing")) {
    if (RULE("46a", LCaseIs(Tr(-2), "they"))) Tr(-2) = Tr(-2) + " are";
  }
  // 47: a pending "i" before a verb not in -n goes.
  if (GATED(ClassIs(3) && PendingIs("i"), "47", PendingWord == "i" && Right(CasedSourceWord, 1) != "n" && WordClass == 3)) PendingWord = "";
  // 48, 49: connegatives: "vaikuta" "affect", "muuta" "change".
  if (GATED(SourceIs("vaikuta"), "48", CasedSourceWord == "vaikuta" && HistoryHasNegation())) {
    Tr(0) = "affect";
    WordClass = 3;
  }
  if (GATED(SourceIs("muuta"), "49", CasedSourceWord == "muuta" && HistoryHasNegation())) {
    Tr(0) = "change";
    WordClass = 3;
  }
  // 50: "ei kovin ... pidä": "does not".
  // (The codes are searched only where the rule can fire; p serves it alone.)
  if (GATED(ClassIs(3) && NumIs(Tense, 0), "50", (p = InText(ClassHistory, "7805"), p > 0) && WordClass == 3 && Tense == 0)) {
    T(p) = "do not ";
    if (GATED(NumIs(PluralSubject, 0), "50a", PluralSubject == 0)) T(p) = "does not";
    SetCode(p, "88");
    return AppendAndLeave("03");
  }
  // 51: "hän ei ... asu": "does not live". Not a negation of the clause
  //     before a comma: "Jos en ole kotona, soita minulle." gave "If I am at
  //     home, does not call me".
  // (The codes are searched only where the rule can fire; p serves it alone.)
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "51",
            (p = WholeNegationPosition(), p > 0) && WordClass == 3 && Tense == 0 && PendingWord == "" &&
                Tri(!CommaAfterSlot(WholeNegationPosition())))) {
    // 51b: the negation verb of "I", "you", "we" or "they": "do not" ("En
    //     koskaan syö lihaa." I never eat meat).
    const Text negation =
        GATED(NumIs(PluralSubject, 0), "51a", PluralSubject == 0) && !(PersonalNegationBefore() && RULE("51b", Tri(true)))
            ? Text("does not")
            : Text("do not");
    // 51t: across a tab, a table's cell edge, the negation stays in its own
    //     cell: no word crosses it ("en\tio oon" gave "\tIo do not am", the
    //     tab opening the line).
    if (RULE("51t", Tri(TabAfterSlot(p)))) {
      T(p) = negation;
    } else {
      Tr(0) = negation + " " + Tr(0);
      T(p) = "";
    }
    SetCode(p, "88");
    return AppendAndLeave("03");
  }
  // 52: "is" before punctuation: protected as "xs".
  if (RULE("52", Sr(1) != " ")) PunctuationTokenIndex = SI + 1;
  // (The codes are searched only past the tense test: where it is shut, the
  // rule's test is false whatever p holds, and p serves this rule alone.)
  if (GATED(!NumIs(Tense, 2) && (p = InText(ClassHistory, "95"), NumAbove(p, 0)), "52b",
            p > 0 && PunctuationTokenIndex == SI + 1 && Tense != 2)) {
    if (RULE("52c", T(p) == "is")) {
      SetCode(p, "88");
      T(p) = "xs";
    }
  }
  // 53: "Espoo resident" before a noun: "Espoo".
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("01"), "53", CodesEndWith("01") && PendingWord == "" && WordClass < 3)) {
    if (RULE("53a", EndsWith(Tr(-2), " resident"))) Tr(-2) = Replace(Tr(-2), " resident", "");
    if (RULE("53b", EndsWith(Tr(-2), " residents"))) Tr(-2) = Replace(Tr(-2), " residents", "");
    if (RULE("53c", EndsWith(Tr(-2), " person"))) Tr(-2) = Replace(Tr(-2), " person", "");
    if (RULE("53d", EndsWith(Tr(-2), " persons"))) Tr(-2) = Replace(Tr(-2), " persons", "");
  }
  // 54: A ready phrase ends a plural subject.
  if (GATED(ClassIs(8), "54", WordClass == 8 && PluralSubjectMark > 0)) PluralSubjectMark = 0;
  // 54a: "kaksi vuotta sitten": "sitten" after a span of time is "ago" ("two
  //      years ago"); a single unit counts one ("tunti sitten": "an hour ago").
  if (GATED(slots.Misses(-2) || (ClassIs(8) && slots.WordIs("then") && SourceIs("sitten")), "54a",
            Tr(0) == "then" && CasedSourceWord == "sitten" && WordClass == 8)) {
    const Text before = Tr(-2).get();
    const std::string_view span = before.bad() ? std::string_view() : std::string_view(before.str());
    const std::size_t blank = span.rfind(' ');
    const std::string_view unit = blank == std::string_view::npos ? span : span.substr(blank + 1);
    for (const TimeSpanRow& row : kTimeSpans) {
      if (unit != row.singular && unit != row.plural) continue;
      Tr(0) = "ago";
      if (unit == row.singular && (span == unit || span.substr(0, blank) == std::string_view("the"))) Tr(-2) = Text(std::string(row.one));
      break;
    }
  }
  // 55: "talo" in its dictionary form is singular.
  if (GATED(ClassBelow(3) && LookedUpForm.str().size() == CasedSourceWord.str().size(), "55",
            LookedUpForm == LCase(CasedSourceWord) && WordClass < 3)) PluralFlag = 0;
  // 55a: "toisen" between a verb and the noun of its whole object is one
  //      more of the thing: "Otin toisen omenan." gives "I took another
  //      apple", "Ottaisitko toisen kupin kahvia?" "another cup" (was "the
  //      second apple", "second cup").
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || (slots.WordIs("second") && CodesEnd("03")), "55a",
            Tri((Tr(0) == "second" && CodesEndWith("03") && LCase(CasedSourceWord) == "toisen" && PendingWord == "" &&
                 Sr(1) == " " && EndsWith(Sr(2), "n") && !EndsWith(Sr(2), "nen")).is_true() &&
                !LCaseIn(Sr(2), " kerran kerroksen luokan vuoden palkinnon sijan ").is_true()))) {
    Tr(0) = "another";
  }
  // 56: an adjective with a pending preposition is a noun.
  if (GATED(ClassIs(5) && !PendingIs(""), "56", PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList) && WordClass == 5)) WordClass = 1;
  GATE(slots.Misses(0) || slots.SourceMissesFrom(0, 4) || kRun57Words.MayHoldWord()) {
  // 57, 58: "lakkoilla" ... "in": "iskeä".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("lakkoilla"), "57", Tr(0) == "lakkoilla" && Sr(4) == "in")) Tr(0) = "iskeä"_cp;
  // 58: "lakkoili ... in": "iskeä", a past verb.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("lakkoili"), "58", Tr(0) == "lakkoili" && Sr(2) == "in")) {
    Tr(0) = "iskeä"_cp;
    WordClass = 3;
    Tense = 1;
  }
  // 59: "vuodesta 1990 alkaen": "starting from the year 1990".
  for (YearRow& r : kYearRows) {
    if (FireGatedIf(CheckGates, r.site, slots.SourceMisses(4) || slots.WordIs(r.gloss), [&] { return Tr(0) == r.gloss && Sr(4) == r.postposition; })) {
      Tr(0) = r.becomes + Sr(2);
      SI = SI + 4;
      WordClass = 8;
    }
  }
  // 60: "Kokko" typed with a capital is the family name.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("bonfire"), "60", Tr(0) == "bonfire" && Sr(0) == "Kokko")) Tr(0) = Sr(0);
  // 61: "rikki": "break", a participle. 61a: after a past of "olla" it
  // stays a state, which the rules of "oli" + participle would make a
  // pluperfect: "Pyörä oli rikki." -- "The bike was broken". So does it
  // after a present of "olla": "Kengät ovat rikki." -- "The shoes are
  // broken" (was "have been broken").
  if (GATED(slots.WordIs("broken"), "61", Tr(0) == "broken") &&
      !RULE("61a", SourceIs("rikki") && InList(LCase(Sr(-2)), " oli olivat olin olit olimme olitte on ovat olen olet olemme olette ole ") ||
                                 LCaseIs(Sr(-2), "ei ole"))) {
    Tr(0) = "break";
    WordClass = 3;
    Tense = 3;
  }
  // 62: "siten" before punctuation is dropped.
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (slots.WordIs("since") && SourceIs("siten")), "62", Tr(0) == "since" && CasedSourceWord == "siten" && Sr(1) != " ")) {
    TI = TI - 2;
    return kLeave;
  }
  // 63: "yli miljoona": a numeral.
  if (GATED(slots.WordIs("over a million"), "63", Tr(0) == "over a million")) {
    WordClass = 5;
    SetTagR(0, "Nu");
  }
  // 64: "reilu 5": "over 5".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("fair"), "64", Val(Sr(2)) > 0 && Tr(0) == "fair")) Tr(0) = "over";
  // 65: "see" is always a verb.
  if (GATED(slots.WordIs("see"), "65", Tr(0) == "see")) WordClass = 3;
  }
  // 66: "tehtyä" in -tta/-ttä: a participle adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "66", InList(Right(CasedSourceWord, 3), " tta ttä "_cp) && WordClass == 3 && Tense == 2)) {
    Tense = 3;
    MakePastForm();
    Tense = 0;
    WordClass = 5;
  }
  // 67: "viimeiset 5 vuoden": "last 5 years".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || slots.WordIs("last"), "67", Val(Sr(2)) > 0 && Tr(0) == "last" && Sr(4) == "vuoden")) {
    Tr(0) = Tr(0) + " " + Sr(2) + " years";
    SI = SI + 4;
    AppendCode("01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 68: "Ihmiset juoksevat": "People are running"; "Kissa juoksee": "runs".
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("")), "68", TI == 3 && PreviousWordClass < 3 && WordClass == 3 && G(0) == 0 && PendingWord == "" &&
                     DeferredWord == "" && Tense == 0)) {
    if (GATED(TextIsNot(SubjectPossessive, "her"), "68a", SubjectPossessive != "her")) SubjectPossessive = "his";
    // The negation verb ("eivät" ends as a plural verb does) is left to its
    // own rule, which gives the verb after it "do not": "Lapset eivät nuku."
    // gives "The children do not sleep." (was "not to sleep").
    if (Tr(0) != "no") {
      if (RULE("68b", LCaseIs(Tr(-2), "people"))) PluralSubject = 1;
      if (RULE("68c", InStr("aaää"_cp, Right(Sr(0), 2)) > 0)) PluralFlag = 1;
      if (RULE("68d", InList(Right(TypedSourceWord, 3), " vat vät "_cp))) PluralFlag = 1;
      if (GATED(NumAbove(PluralSubject, 0), "68e", PluralSubject > 0)) {
        // 68g: "Ihmiset asuvat täällä." -- "People live here.": the
        //      progressive only where English uses it (aspect.h).
        if (RULE("68g", Tri(SimplePresentWanted()))) return AppendAndLeave("03");
        IngFormFlag = 1;
        MakeIngForm();
        Tr(0) = "are " + Tr(0);
        return AppendAndLeave("03");
      }
      if (GATED(NumAbove(PluralFlag, 0), "68f", PluralFlag > 0)) {
        // 68h: "Aurinko paistaa t\xE4n\xE4\xE4n." -- "The sun is shining
        //      today": the weather and a word of the moment take the
        //      progressive of a singular subject (aspect.h).
        if (RULE("68h", Tri(SingularProgressiveWanted()))) {
          IngFormFlag = 1;
          MakeIngForm();
          Tr(0) = "is " + Tr(0);
          return AppendAndLeave("03");
        }
        MakeSForm();
        return AppendAndLeave("03");
      }
    }
  }
  // 69: "ostaa omenaa": "buy an apple".
  dn = 0;
  if (GATED(FormAndTa(), "69q", LookedUpForm + "ta" == CasedSourceWord || LookedUpForm + "tä"_cp == CasedSourceWord)) dn = 1;
  if (GATED(ClassBelow(3) && CodesEnd("03"), "69", dn > 0 && CodesEndWith("03") && WordClass < 3)) {
    // 69c: a preposition the verb asks for is pending: the partitive is its
    //      noun, no amount ("Kuuntelin radiota." -- "I listened to the
    //      radio", was "listened a radio"; "odottaa", "katsoa" the same).
    if (!GATED(!PendingIs(""), "69c", InList(PendingWord, " to for at "))) {
      // 69b: "juoda teetä": a mass noun is an amount, "drink tea".
      if (RULE("69b", IsMassNoun(Tr(0)).is_true())) return AppendAndLeave("01");
      // 69d: a verb-and-noun pair wrote the noun's words whole: "Katsoin
      //      televisiota." -- "I watched television" (69 gave "a television").
      if (RULE("69d", Tri(fixed::CollocationNounHere()))) return AppendAndLeave("01");
      if (RULE("69a", CharIn(Left(Tr(0), 1), "aeiou"))) {
        Tr(0) = "an " + Tr(0);
      } else {
        Tr(0) = "a " + Tr(0);
      }
      return AppendAndLeave("01");
    }
  }
  // 70: "vetää ... pois": "pull out of".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("pull"), "70", Tr(0) == "pull" && Sr(4) == "pois")) {
    Tr(0) = Tr(0) + " out of";
    Sr(4) = "";
  }
  // 71: "do" with a held-back verb: "does".
  if (GATED(slots.WordIs("do"), "71", Tr(0) == "do" && DeferredVerb != "")) {
    Tr(0) = "does";
    return AppendAndLeave("88");
  }
  // 72: An adjective while a verb is held back: finished as "05".
  if (GATED(ClassIs(5) && PendingIs(""), "72", PendingWord == "" && DeferredVerb != "" && WordClass == 5)) return AppendAndLeave("05");
  // 73: A verb held back goes after the slot before a pending word.
  //     (Not before an owned subject of a question: 29 places it.)
  if (GATED(!PendingIs(""), "73", PendingWord != "" && DeferredVerb != "" && !QuestionSubjectOwned())) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
  }
  // 74: "in the house" as a complete word: a prepositional noun.
  // (The blank is looked for only where the rule can fire; b serves no other.)
  if (GATED(ClassIs(9), "74", (b = slots.WordBlank(), b > 0) && WordClass == 9)) {
    if (RULE("74a", InStr(PrepositionList, " " + Left(Tr(0), b)) > 0 || BeginsWith(Tr(0), "as ") ||
                        BeginsWith(Tr(0), "with "))) {
      FinishPrepositionalNoun(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 74b: a place of the house as a complete word opening the sentence
  //      ("naapurissa" gives "next door", "yläkerrassa" "upstairs"): finished
  //      as a prepositional noun too, so that "Naapurissa asuu vanha mies."
  //      gives "An old man lives next door.", as "Talossa asuu ..." gives
  //      "... lives in the house". (Later in the sentence it stands as a
  //      ready phrase: "Lapset leikkivät yläkerrassa.")
  if (GATED(ClassIs(9) && (slots.Misses(0) || slots.WordIn({"next door", "upstairs", "downstairs"})), "74b",
            WordClass == 9 && SourceIndex == 1 && IsHousePlace(Tr(0)))) {
    FinishPrepositionalNoun(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 75: "oli tehty": "had been done".
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && CodesEnd("95"), "75", CodesEndWith("95") && InList(Right(CasedSourceWord, 2), " tu ty ") && WordClass == 3 && Tense == 3)) {
    if (RULE("75a", InList(Tr(-2), " was were "))) Tr(-2) = "had been";
    SetCodeR(-2, "88");
  }
  // 76: "hyvin kaunis": "really beautiful"; "yhtä kaunis": "just as".
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("05")), "76", CodesEndWith("05") && G(0) == 0 && PendingWord == "" && WordClass == 5)) {
    if (RULE("76a", Tr(-2) == "well")) Tr(-2) = "really";
    if (RULE("76b", Tr(-2) == "one" && Sr(-2) == "yhtä"_cp)) Tr(-2) = "just as";
  }
  // 77: A genitive after a verb and a comma is absorbed.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0301")), "77", CodesEndWith("0301") && WordClass < 3 && G(0) > 0)) {
    if (RULE("77a", tagR(-2) == "  " && Sr(-1) == ", ")) SetCodeR(-2, "88");
  }
  // 78: "valtion tuki": "support of the state".
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("01") && slots.WordIs("support")), "78", CodesEndWith("01") && Tr(0) == "support" && WordClass == 3)) {
    if (RULE("78a", tagR(-2) == "g1")) {
      WordClass = 1;
      Tr(-2) = Tr(0) + " of the " + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 79: "without" pending only before an adjective.
  // 79a: a noun in the abessive keeps it: "Hän lähti rahatta." -- "He left
  //      without money", not "He went money". The abessive is the
  //      dictionary form and "-tta" where that form ends in a vowel other
  //      than "e"; "huonetta", "kevättä" are partitives.
  if (GATED(PendingIs("without"), "79", PendingWord == "without" && WordClass != 5) &&
      !RULE("79a", WordClass < 3 && InList(Right(LCase(CasedSourceWord), 3), " tta tt\xE4 ") &&
                       Left(LCase(CasedSourceWord), Len(CasedSourceWord) - 3) == LookedUpForm &&
                       CharIn(Right(LookedUpForm, 1), "a\xE4o\xF6uyi"))) {
    PendingWord = "";
  }
  // 80: "talo and" before a verb: absorbed.
  if (GATED(ClassIs(3), "80", TI > 2 && WordClass == 3)) {
    if (RULE("80a", Right(Tr(-2), 4) == " and")) SetCodeR(-2, "88");
  }
  // 81: "puolisonsa Liisa": "his spouse Liisa".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("his spouse"), "81", Tr(0) == "his spouse" && Sr(1) == " ")) {
    if (RULE("81a", BeginsWithCapital(Sr(2)))) {
      WordClass = 1;
      AssembleProperNamePhrase();
    }
  }
  return kGoOn;
}

template bool RunBlockA<false>();
template bool RunBlockA<true>();

}  // namespace parlento::stage01
