// Word transfer, first look-ups by context: the verb after "will", a
// pronoun or a Finnish modal, the noun after an article or a verb, -ing
// words as "laulamassa" or "laulaminen", a Finnish auxiliary before an -ing
// verb absorbed into it, irregular pasts through their base form, and
// genitives in "'s".
#include "core/dispatch.h"
#include "core/word_marks.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/question_shape.h"
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.context"

namespace parlento::transfer {
namespace {

// The words after which a verb is in its base form: the modals, "do" and
// the infinitive's "to".
constexpr const char* kBaseAfter =
    " would will can could must should might may shall wouldn't won't can't couldn't mustn't shouldn't"
    " do does did don't doesn't didn't to ";

// The one place name and the one city name that are also ordinary words:
// "in Reading" stays "Reading", "Bath" stays "Bath".
const Text kPlaceName = "Reading";
const Text kCityName = "Bath";

// 12a: the words after which a sentence's first word is an imperative verb
// ("Help me.", "Open the door.", "Come here."), and the first words that
// open a question or a wish instead ("Do you ...", "Let me ...").
const char* const kAfterImperative = " me him her us them the a an my your his our their here there with ";
const char* const kNeverImperative = " is are am was were be do does did have has had can could will would shall should may might must let like ";

// The word follows "has", "have" or "had", directly or after an adverb
// ("has already").
bool AfterHave() {
  const char* const have = " has have had ";
  if (LCaseIn(S(SI - 2), have).is_true()) return true;
  return (LCaseIn(S(SI - 2), " already just never ever also still recently ") &&
          LCaseIn(S(SI - 4), have)).is_true();
}

// 8: the word has an adjective sense and a noun of small letters follows
// it across a blank: "cold weather", "hot coffee" (the dictionary entry is
// not read yet here: the look-ups answer).
Tri AdjectiveOfNounAfter() {
  if (!(S(SI + 1) == " ").is_true() || !(SI + 2 <= SourceTokenCount).is_true()) return false;
  const Text next = S(SI + 2);
  if (!BeginsWithSmall(next).is_true()) return false;
  return lexicon::FormHasClass(CurrentWord.str(), '5') && lexicon::FormHasClass(next.str(), '1') &&
         !lexicon::FormHasClass(next.str(), '5');
}

// Auxiliaries and modals: the verb after them is no object of theirs.
const char* const kAuxiliaries =
    " is are am was were be been have has had do does did can could will would shall should may might must ";

// Verbs whose past is their base form.
const char* const kSameInThePast = " read put cut set hit let shut hurt cost quit spread ";

// The word stands after "Are you" opening a question, or after "Why are
// you" (a question word, the copula and the pronoun).
Tri AfterCopulaQuestionSubject() {
  const char* const copulas = " are am is was were ";
  if (!LCaseIn(S(SI - 2), " i you we they he she it ").is_true()) return false;
  if ((SI == 5).is_true()) return LCaseIn(S(1), copulas);
  if ((SI == 7).is_true()) return LCaseIn(S(3), copulas) && LCaseIn(S(1), " why where when how ");
  return false;
}

// The sentence names a time gone by after the word: "yesterday", "last
// week", "two days ago".
bool PastTimeAfter() {
  for (Num k = SI + 2; (k <= SourceTokenCount).is_true(); k = k + 2) {
    const Text word = LCase(S(k));
    if (word.bad()) return false;
    if (InList(word, " yesterday ago last ").is_true()) return true;
  }
  return false;
}

// The word is the third-person plural verb of a plural noun that opens the
// sentence ("Kids love", "The girls love", "These boys play"): without an
// "s", right after the noun, the noun alone or after "the", "these" or
// "those".
Tri PluralSubjectOpensSentence() {
  const Tri no_s = WordEnds("s");
  // (So after a plural without "s": "The children walk to school." gives
  // "Lapset k\xE4velev\xE4t kouluun.", was the noun "k\xE4vely".)
  if (no_s.failed() || no_s.is_true() || !(S(SI - 1) == " ").is_true() ||
      !(EndsWith(LCase(S(SI - 2)), "s") || LCaseIn(S(SI - 2), " children people men women ")).is_true())
    return Tri(false);
  if ((SI == 3).is_true()) return Tri(true);
  return Tri((SI == 5).is_true() && (S(2) == " ").is_true() && LCaseIn(S(1), " the these those ").is_true());
}

// 28w: the word follows the comma that closes an opening clause ("If you
// are tired, stop ...") and comes before an -ing word.
Tri OrderBeforeIngAfterOpeningClause() {
  if (!(SI > 6).is_true() || !(S(SI - 1) == ", ").is_true() || !(S(SI + 1) == " ").is_true()) return Tri(false);
  if (BeginsWithCapital(CasedSourceWord).is_true() || WordEnds("s").is_true()) return Tri(false);
  return Tri(LCaseIn(S(1), " when if before after once while until unless ").is_true() &&
             EndsWith(LCase(S(SI + 2)), "ing").is_true());
}

// 2c: verbs of the dictionary whose noun follows an article, and that
// noun.
constexpr const char* kVerbNouns[][2] = {
    {"play", "n\xE4ytelm\xE4"}, {"drink", "juoma"}, {"call", "puhelu"}, {"talk", "keskustelu"},
};

// 2e: the units of time of "a day", "a week", and their inessive.
constexpr const char* kHowOftenUnits[][2] = {
    {"day", "p\xE4iv\xE4ss\xE4"}, {"week", "viikossa"}, {"month", "kuukaudessa"}, {"year", "vuodessa"}, {"hour", "tunnissa"},
};
// The clause ends after the word: a mark, or the sentence's end, follows it.
bool ClauseEndsAfter() {
  if ((SI + 1 > SourceTokenCount).is_true()) return true;
  const Text after = S(SI + 1);
  return !after.bad() && after.str().find_first_of(".,!?;") != std::string::npos;
}

// 2d: containers before "of", and the container they are then.
constexpr const char* kContainersOf[][2] = {{"bag", "pussi"}, {"can", "t\xF6lkki"}};

// The word after "that" (two slots on) is a word of its noun phrase: no
// pronoun or verb of a clause that "that" would open, and no mark.
Tri ThatBeforeItsNoun() {
  const Text next = LCase(S(SI + 2));
  if (next.bad() || next == "") return Tri(false);
  if (!BeginsWithCapitalLetter(UCase(next)).is_true()) return Tri(false);
  return Tri(!InList(next, " i you he she we they it is are was were will would can could has have had do does did "
                           "not there ").is_true());
}

// Rules for a word that is not the first of its sentence.
// The lists of the rows that ask for the word two back, and their gates:
// a word two back of no shape of the list passes the row over.
constexpr const char* kArticles = " a an the ";
constexpr const char* kSubjectPronouns = " i you we they he she it ";
constexpr const char* kPersonsOfSamePast = " i you we they ";
constexpr const char* kDegreeAdverbs = " very too so quite really rather pretty extremely ";
const ListShapes kArticleShapes(kArticles);
const ListShapes kSubjectPronounShapes(kSubjectPronouns);
const ListShapes kPersonOfSamePastShapes(kPersonsOfSamePast);
const ListShapes kDegreeAdverbShapes(kDegreeAdverbs);
const ListShapes kLinkingVerbShapes(enfi::kLinkingVerbForms);
bool ArticleTwoBack() { return SourceTwoBackMayBeIn(kArticleShapes); }
bool SubjectPronounTwoBack() { return SourceTwoBackMayBeIn(kSubjectPronounShapes); }
bool PersonOfSamePastTwoBack() { return SourceTwoBackMayBeIn(kPersonOfSamePastShapes); }
bool DegreeAdverbTwoBack() { return SourceTwoBackMayBeIn(kDegreeAdverbShapes); }
bool LinkingVerbTwoBack() { return SourceTwoBackMayBeIn(kLinkingVerbShapes); }

LookUpRow kAfterFirstRows[] = {
    // 3: "will go" read after "will": "mennä". (So across a table's cell
    //    edge: "They will\tcome." gave "He\ttulivat", "come" read as a
    //    past.)
    {TRANSFER_ROW("3"),
     [] {
       const Tri will = LCaseIn(S(SI - 2), " will ");
       if (will.is_true() || (SI <= 4).is_true() || !TabsOnly(S(SI - 2).get())) return will;
       return LCaseIn(S(SI - 4), " will ");
     },
     ":3", Accept::kFound},
    // 4a: "the red car", "the best teacher": before another word of its
    //     phrase, the adjective where the word has one.
    {TRANSFER_ROW("4a"),
     [] {
       // (NounPhraseGoesOn never fails: it is asked only after an article.)
       const Tri article = LCaseIn(S(SI - 2), kArticles);
       return article.is_true() ? NounPhraseGoesOn() : article;
     },
     ":5", Accept::kAs5, kReturn, nullptr, Accept::kFound, ArticleTwoBack},
    // 4: "the house": "talo".
    {TRANSFER_ROW("4"), [] { return LCaseIn(S(SI - 2), kArticles); }, ":1", Accept::kFound, kReturn, nullptr,
     Accept::kFound, ArticleTwoBack},
    // 5a: "Are you tired?", "Why are you sad?": after a copula that opens a
    //     question (or follows its question word) and its pronoun, an
    //     adjective, "väsynyt" (rule 5 took "tire").
    {TRANSFER_ROW("5a"), [] { return !WordEnds("ing") && AfterCopulaQuestionSubject(); }, ":5", Accept::kAs5},
    // 5b: "she read": a verb whose past is its base form, after "he", "she"
    //     or "it" without the -s of the present, is the past, "luki".
    {TRANSFER_ROW("5b"),
     [] {
       // (A readable word before cannot fail the second test: past a word
       // not in the list it is not made.)
       const Tri same = InList(CurrentWord, kSameInThePast);
       const SlotRef<Text> before = S(SI - 2);
       if (!same.is_true() && !same.failed() && before.ok() && !before.get().bad()) return Tri(false);
       return same && LCaseIn(before, " he she it ");
     },
     ":3", Accept::kAs3, kTense1},
    // 5c: "I read a book yesterday.": the same after "I", "you", "we" or
    //     "they" where the sentence names a time gone by ("luin", not "luen").
    {TRANSFER_ROW("5c"),
     [] {
       return Tri(InList(CurrentWord, kSameInThePast).is_true() && LCaseIn(S(SI - 2), kPersonsOfSamePast).is_true() &&
                  PastTimeAfter());
     },
     ":3", Accept::kAs3, kTense1, nullptr, Accept::kFound, PersonOfSamePastTwoBack},
    // 5: "they run": the verb "juosta".
    {TRANSFER_ROW("5"), [] { return LCaseIn(S(SI - 2), kSubjectPronouns); }, ":3", Accept::kFound, kReturn, nullptr,
     Accept::kFound, SubjectPronounTwoBack},
    // 6: "Smith" inside a sentence: a noun.
    {TRANSFER_ROW("6"), [] { return Capitalised(CasedSourceWord); }, ":1", Accept::kFound},
};

// Rules for every word, before the -ing words.
// Words with an adjective group that after "very", "too" or "so" are
// mostly adverbs.
const Text kAlsoAdverbs = " well much many often fast hard long late early soon far little few more less high low ";

LookUpRow kEveryWordRows[] = {
    // 6a: "very kind", "too dark": after an adverb of degree, a word with
    //     an adjective group is the adjective ("hyvin kiltti"; the noun
    //     "laji" was taken back and "kind" was cut to "kin"); not a word
    //     that is also an adverb of manner or time ("very well", "too
    //     fast", "so much").
    {TRANSFER_ROW("6a"),
     [] {
       // (Nested: a failed read of the word before must not make the row hold.)
       if (!(SI > 2).is_true()) return Tri(false);
       return Tri(LCaseIn(S(SI - 2), kDegreeAdverbs).is_true() && (!InList(CurrentWord, kAlsoAdverbs)).is_true());
     },
     ":5", Accept::kAs5, kReturn, nullptr, Accept::kFound, DegreeAdverbTwoBack},
    // 7: "koira ja kissa juoksevat": after a noun pair, the verb.
    {TRANSFER_ROW("7"),
     [] { return THEN(Last("01"), (Contains(T(TI - 1), " ja ") || Contains(T(TI - 1), " tai "))); }, ":3",
     Accept::kAs3, kDone2},
    // 7a: "It tastes good.": after a verb of how a thing seems, the
    //     adjective where the word has one (row 8 took the noun "hyv\xE4" as
    //     an object: "maistuu hyv\xE4n").
    {TRANSFER_ROW("7a"),
     [] {
       if (!(SI > 2).is_true()) return Tri(false);
       return Tri(LCaseIn(S(SI - 2), enfi::kLinkingVerbForms).is_true());
     },
     ":5", Accept::kAs5, kReturn, nullptr, Accept::kFound, LinkingVerbTwoBack},
    // 8e: "Let's answer.": after "let's" or "let us", the verb ("Vastataan.";
    //     a word with a noun sense too took the noun: "Teh vastausta").
    {TRANSFER_ROW("8e"),
     [] {
       if (!(SI > 2).is_true()) return Tri(false);
       if (LCaseIs(S(SI - 2), "let's").is_true()) return Tri(true);
       return Tri((SI > 4).is_true() && LCaseIs(S(SI - 2), "us").is_true() && LCaseIs(S(SI - 4), "let").is_true());
     },
     ":3", Accept::kFound},
    // 8f: "Watch this.", "Talk to me.", "Drink water.", "Stop!": the
    //     sentence's first word before an object, a preposition, an adverb
    //     or another word of small letters that is no verb of a subject
    //     ("Sleep is important.", "Work starts at eight." keep the noun), or
    //     alone before "!", is the order's verb (a word with a noun sense too
    //     took the noun: "Kello t\xE4m\xE4", "Pys\xE4kki!").
    {TRANSFER_ROW("8f"),
     [] {
       if (!(SI == 1).is_true() || !(SI + 1 <= SourceTokenCount).is_true()) return Tri(false);
       if (!BeginsWithCapital(CasedSourceWord).is_true() || WordEnds("s").is_true() || WordEnds("ing").is_true() ||
           WordEnds("ed").is_true())
         return Tri(false);
       // (Only a word with a noun sense, and no word that opens a sentence as
       // another: "Each employee ...", "Like a house of cards, ...", "Welcome
       // to Mars!".)
       if (LCaseIn(CurrentWord, " each every like welcome please thank thanks as ").is_true() ||
           !lexicon::FormHasClass(CurrentWord.str(), '1'))
         return Tri(false);
       const Text after = S(SI + 1);
       if ((after == "!").is_true() || BeginsWith(after, "!").is_true()) return Tri(true);
       if (!(after == " ").is_true() || !(SI + 2 <= SourceTokenCount).is_true()) return Tri(false);
       const Text next = LCase(S(SI + 2));
       if (LCaseIn(next, " the a an my your his her our their this that these those me him us them it"
                         " to with at for up down out in on off again now here there carefully slowly"
                         " well faster please tv television ")
               .is_true())
         return Tri(true);
       return Tri(BeginsWithSmall(S(SI + 2)).is_true() && !EndsWith(next, "s").is_true() &&
                  !EndsWith(next, "ed").is_true() && !EndsWith(next, "'s").is_true() &&
                  !LCaseIn(next, " is are was were be been am has have had will would can could shall should may might"
                                 " must do does did and or of nor but than fell came went ran began grew flew broke"
                                 " rose sat stood took gave made got left felt kept fought hit stopped ")
                       .is_true());
     },
     ":3", Accept::kFound},
    // 8c: "The phone cannot work.": after "ei voi" of "cannot", the verb
    //     ("toimia"; row 8 took the noun "ty\xF6"), as row 10 after "voi".
    {TRANSFER_ROW("8c"), [] { return TI > 1 ? EndsWith(T(TI - 1), " voi") : Tri(false); }, ":3", Accept::kFound},
    // 8d: "I don't have to work.": after "have to", the verb ("Minun ei
    //     tarvitse tehd\xE4 t\xF6it\xE4"; row 8 took the noun "ty\xF6" after the
    //     negated need).
    {TRANSFER_ROW("8d"),
     [] { return SI > 4 ? Tri(LCaseIs(S(SI - 2), "to") && LCaseIs(S(SI - 4), "have")) : Tri(false); }, ":3",
     Accept::kFound},
    // 8w: "The workers must paint the fence.": after "must" or "should"
    //     (or "have to", "t\xE4ytyy" in the slot before),
    //     which a noun's need wrote as a finished verb ("T\xF6ntekij\xF6iden
    //     t\xE4ytyy maalata aita"), the verb (row 8 took the noun "maali").
    {TRANSFER_ROW("8w"),
     [] {
       return SI > 4 && TI > 1 ? Tri(LCaseIn(S(SI - 2), " must should ").is_true() ||
                                     InList(LCase(T(TI - 1)), " t\xE4ytyy t\xE4ytyi ").is_true() ||
                                     (LCaseIs(S(SI - 2), "to") && LCaseIn(S(SI - 4), " has had ")).is_true())
                               : Tri(false);
     },
     ":3",
     Accept::kFound},
    // 8: "ate apples": after a verb, a noun.
    //    (Guarded as class1 1: not a word with an adjective sense before a
    //    noun, "I do not like cold weather.")
    //    (The dictionary is asked only after a verb: elsewhere the test is
    //    false, or failed, whatever the word after.)
    {TRANSFER_ROW("8"),
     [] {
       const Tri verb_before = Last("03");
       if (!verb_before.is_true()) return verb_before;
       return verb_before && !AdjectiveOfNounAfter();
     },
     ":1", Accept::kBelow3, kDone2},
    // 8a: "I need help.": after a subject pronoun and its verb, which the
    //     verb phrase absorbed ("8888"), a word that ends the clause is a
    //     noun, "apua" (not the verb "auttaa"); "home" is where one goes.
    {TRANSFER_ROW("8a"),
     [] {
       return THEN(SI > 4 && Last("8888"), LCaseIn(S(SI - 4), " i you we they he she ") &&
                                               !LCaseIn(S(SI - 2), kAuxiliaries) && S(SI + 1) != " " &&
                                               CurrentWord != "home");
     },
     ":1", Accept::kBelow3, kDone2},
    // 8b: "She often drinks milk.": the same with an adverb of frequency
    //     between the pronoun and its verb ("maitoa", not "lypsää").
    {TRANSFER_ROW("8b"),
     [] {
       return THEN(SI > 6 && Last("8888"), LCaseIn(S(SI - 4), enfi::kFrequencyAdverbs) &&
                                               LCaseIn(S(SI - 6), " i you we they he she ") &&
                                               S(SI + 1) != " " && CurrentWord != "home");
     },
     ":1", Accept::kBelow3, kDone2},
    // 9: after a postposition, a noun.
    {TRANSFER_ROW("9"), [] { return Last("61"); }, ":1", Accept::kBelow3, kDone2},
    // 9a: "a lot of work": after "paljon", a noun ("paljon ty\xF6t\xE4", not "tekee");
    //     so after "v\xE4h\xE4n" of "a bit of" ("v\xE4h\xE4n maitoa", not "lyps\xE4\xE4"; "a
    //     little fat" keeps its adjective).
    {TRANSFER_ROW("9a"),
     [] {
       if (!(TI > 1 && SI > 2).is_true()) return Tri(false);
       return Tri(T(TI - 1) == "paljon" || (T(TI - 1) == "v\xE4h\xE4n" && LCaseIs(S(SI - 2), "of")));
     },
     ":1", Accept::kBelow3, kDone2},
    // 10: "voi juosta": after a Finnish modal, the verb. (The slot before is
    //     read only when there is one: else every first word was a verb.)
    {TRANSFER_ROW("10"), [] { return TI > 1 ? InList(T(TI - 1), " voi voisi pitäisi "_cp) : Tri(false); }, ":3",
     Accept::kFound},
};

// Rules for every word, after the -ing words.
LookUpRow kLaterRows[] = {
    // 25a: "She is kind.", "This is fine.": right after "... on" (no
    //      article between), a word with an adjective group is the
    //      adjective ("kiltti", "hieno"; rule 25 gave "laji", "sakko").
    //      ("That's right." keeps "oikein").
    {TRANSFER_ROW("25a"),
     [] {
       if (!(TI > 1 && SI > 2).is_true()) return Tri(false);
       // (Not after "minulla on" and the like, which has a thing, where the
       // word ends its phrase: "We have coffee." gives "Meillä on kahvia.",
       // not the colour "kahvi"; "He has blue eyes." keeps the adjective.)
       if (LCaseIn(S(SI - 2), " have has had ").is_true() &&
           (S(SI + 1) != " " || LCaseIn(S(SI + 2), " and or ")).is_true())
         return Tri(false);
       return Tri(EndsWith(T(TI - 1), " on").is_true() && (!LCaseIn(S(SI - 2), " a an the ")).is_true() &&
                  (!InList(CurrentWord, " right wrong ")).is_true());
     },
     ":5", Accept::kAs5},
    // 25: after "... on", a noun.
    {TRANSFER_ROW("25"), [] { return TI > 1 && EndsWith(T(TI - 1), " on"); }, ":1", Accept::kFound},
};

LookUpRow kAfterIrregularRows[] = {
    // 28t: "The children play outside.", "Our neighbour's dog barks every
    //      night.": the verb of the noun subject before it (VerbOfNounSubject;
    //      28 took "play" for the noun "n\xE4ytelm\xE4", the class rows "barks"
    //      for the plural "kaarnoja").
    //      (28t the form in "s", 28u the base of a plural subject.)
    {TRANSFER_ROW("28t"), [] { return THEN(WordEnds("s"), VerbOfNounSubject()); }, ":3", Accept::kAs3, kPlural},
    {TRANSFER_ROW("28u"), [] { return THEN(!WordEnds("s"), VerbOfNounSubject()); }, ":3", Accept::kAs3},
    // 28a: "Where does the girl work?": after the noun subject of a
    //      question's "do", the verb ("tekee", not the noun "ty\xF6").
    {TRANSFER_ROW("28a"), [] { return THEN(Last("01"), Tri(enfi::VerbAfterSubjectOfQuestionDo())); }, ":3",
     Accept::kAs3},
    // 28b: "They live in Oulu and work in a bank.": a base form that "and"
    //      joins to a clause of "they" is its second verb (SecondVerbAfterAnd,
    //      row 23a of the word classes; 28 took "work" for the noun "ty\xF6").
    {TRANSFER_ROW("28b"), [] { return THEN(Last("01"), SecondVerbAfterAnd()); }, ":3", Accept::kAs3},
    // 28c: "The kids love ice cream.": right after the plural noun that
    //      opens the sentence ("Kids", "The girls"), a word without "s" is
    //      its verb where it has one ("rakastavat"; 28 took the noun
    //      "rakkaus").
    {TRANSFER_ROW("28c"), [] { return THEN(Last("01") && PluralSubject > 0, PluralSubjectOpensSentence()); },
     ":3", Accept::kAs3},
    // 28w: "If you are tired, stop working." gives "..., lopeta
    //      ty\xF6skentely": after the comma that closes an opening clause of
    //      time or condition, a word before an -ing word is the order's verb
    //      (28 took "stop" after the noun "kolossa" for the noun "pys\xE4kki").
    {TRANSFER_ROW("28w"), [] { return OrderBeforeIngAfterOpeningClause(); }, ":3", Accept::kAs3},
    // 28x: "He smokes like a chimney and drinks like a fish.": after "and",
    //      the second verb of the clause before it (SecondVerbAfterAnd; the
    //      class rows took "drinks" after the joining word for the plural
    //      noun "juomia").
    {TRANSFER_ROW("28x"), [] { return THEN(Last("88") && WordEnds("s"), SecondVerbAfterAnd()); }, ":3", Accept::kAs3,
     kDone2 | kPlural},
    // 28: "the dog barked" -- after a noun, a word without "s" as a noun.
    {TRANSFER_ROW("28"), [] { return Last("01") && !WordEnds("s"); }, ":1", Accept::kBelow3},
    // 29: after a noun, an -ing word as a verb.
    {TRANSFER_ROW("29"), [] { return Last("01") && WordEnds("ing"); }, ":3", Accept::kAs3},
    // 30: after a conjunction, an -ing word as a verb.
    {TRANSFER_ROW("30"), [] { return Last("08") && WordEnds("ing"); }, ":3", Accept::kAs3},
};

// "oli jo", "are always": the word before is an adverb of time or "also",
// and the slot before it ends in a form of "be".
Tri AfterCopulaAndAdverbOfTime() {
  if (!(TI > 3).is_true() || !InList(T(TI - 1), " jo yh\xE4 aina my\xF6s usein taas ").is_true()) return Tri(false);
  const Text copula = T(TI - 3);
  if (copula.bad() || !(Len(copula) > 0).is_true()) return Tri(false);
  const Text last = Mid(copula, InStrRev(copula, " ") + 1);
  if (last.bad()) return Tri(false);
  return LCaseIn(last, " is are am was were on ovat oli olivat olen olet olemme olette olin olit olimme olitte ");
}

LookUpRow kLastRows[] = {
    // 33: "vielä parempi": after "vielä", an adjective.
    {TRANSFER_ROW("33"), [] { return TI > 1 && InList(T(TI - 1), " vielä "_cp); }, ":5", Accept::kAs5},
    // 33a: "was already open": after a form of "be" and an adverb of time
    //      or "also", an adjective ("Ovi oli jo auki.", was "jo avautuu").
    {TRANSFER_ROW("33a"), [] { return AfterCopulaAndAdverbOfTime(); }, ":5", Accept::kAs5},
    // 34: "the dog will bark": after a noun and "will", the verb.
    {TRANSFER_ROW("34"), [] { return THEN(Last("01"), InList(S(SI - 2), " will ")); }, ":3", Accept::kAs3},
    // 35: "joka juoksee": after a relative pronoun, the verb.
    {TRANSFER_ROW("35"), [] { return THEN(Last("0188"), InList(T(TI - 1), " joka jotka ")); }, ":3", Accept::kAs3},
    // 36: "in the cars": a word in "s" after a preposition and a noun.
    {TRANSFER_ROW("36"), [] { return THEN(Last("9001"), S(SI - 1) == " " && WordEnds("s")); }, ":1",
     Accept::kFound},
    // 37: "the cat's": a noun in the genitive.
    {TRANSFER_ROW("37"), [] { return WordEnds("'s"); }, ":1", Accept::kFound, kGenitive},
    // 38: "the cats'": a plural noun in the genitive.
    {TRANSFER_ROW("38"), [] { return WordEnds("s'"); }, ":1", Accept::kFound, kGenitive | kPlural},
};

// An -ing verb found as a verb made "laulamassa" (class 8).
void MakeMassaForm() {
  Text ending;
  ending = MassaEnding();
  VerbStemWith(ending);
  WordClass = 8;
}

// An -ing verb found as a verb made the verbal noun "laulaminen" (class 1).
void MakeVerbalNoun() {
  VerbStemWith("minen");
  WordClass = 1;
}

// 16b: the -ing words that after a form of be describe their subject (the
// film is boring) rather than say what it does.
const char* const kDescribingIngWords =
    " boring interesting exciting amazing surprising tiring annoying confusing disappointing frightening"
    " shocking relaxing charming embarrassing depressing fascinating terrifying worrying amusing ";

// The -ing rules of a word after the second word of its sentence.
bool RunIngRules(WordCall& c) {
  // 16b: "The film was boring.": after a form of be, a describing -ing word
  //      is the adjective, "Elokuva oli tylsä." (rule 16 read the verb
  //      "bore" and gave the passive "tylsistytettiin").
  if (RULE("16b", InList(CurrentWord, kDescribingIngWords) && LCaseIn(S(SI - 2), " is are am was were be been "))) {
    LE(":5");
    if (FoundAs(5).is_true()) return kEnd;
    if (Found().is_true()) Undo();
  }
  // 16: "is singing" after an auxiliary: the verb.
  if (RULE("16", Last("95"))) {
    LE(":3");
    if (FoundAs(3).is_true()) return kEnd;
  }
  // 16a: "are running": an -ing word the dictionary holds whole in another
  //      class ("running", "peräkkäin") is the verb through its base form
  //      after a form of be, "juosta".
  if (InList(S(SI - 2), " is are am was were ").is_true() && FoundNotAs(3).is_true()) {
    if (RULE("16a", true)) {
      Undo();
      LookUpIngVerb();
      if (FoundAs(3).is_true()) return kEnd;
      if (Found().is_true()) Undo();
    }
  }
  // 17: "before singing": the verbal noun "laulaminen".
  if (RULE("17", Last("90"))) {
    LE(":3");
    if (FoundAs(3).is_true()) {
      MakeVerbalNoun();
      return kEnd;
    }
  }
  // 18: an -ing word after an adjective: the verbal noun.
  if (RULE("18", PreviousWordClass == 5)) {
    LE(":3");
    if (FoundAs(3).is_true()) {
      MakeVerbalNoun();
      return kEnd;
    }
  }
  // 19: "oli ollut" before an -ing verb: the verb alone, in the past.
  if (RULE("19", EndsWith(T(TI - 1), "oli ollut"))) LE(":3");
  if (RULE("19a", FoundAs(3))) {
    Tense = 1;
    T(TI - 2) = Replace(T(TI - 2), "oli ollut", "");
    CodeAt(TI - 2, "88");
    return kEnd;
  }
  if (Found().is_true()) Undo();
  // 20: "eivät ole" before an -ing verb: "eivät" and the verb.
  if (RULE("20", EndsWith(T(TI - 1), "eivät ole"_cp))) {
    LE(":3");
    if (FoundAs(3).is_true()) {
      T(TI - 2) = "eivät"_cp;
      Tense = 2;
      CodeAt(TI - 2, "95");
      return kEnd;
    }
  }
  // 21: "se on" before an -ing verb: the subject "it" and the verb.
  if (RULE("21", T(TI - 1) == "se on")) LE(":3");
  if (RULE("21a", FoundAs(3))) {
    T(TI - 2) = "it";
    CodeAt(TI - 2, "29");
    return kEnd;
  }
  // 22: "was singing": after a form of be, the verb.
  if (RULE("22", InList(S(SI - 2), " is are am was were be been "))) {
    LE(":3");
    if (Found().is_true()) return kEnd;
  }
  // 23: after an -inen adjective, the verb.
  if (RULE("23", EndsWith(T(TI - 1), "inen") && SavedWordClass == 5)) {
    LE(":3");
    if (FoundAs(3).is_true()) return kEnd;
  }
  (void)c;
  return kGoOn;
}

}  // namespace

bool RunContextLookUps(WordCall& c) {
  if (SI > 2) {
    // 1: after "people" the subject is plural.
    if (RULE("1", S(SI - 2) == "people")) PluralSubject = 1;
    // 1a: so after "everybody", which is "kaikki": "Everybody went home."
    //     gives "Kaikki meniv\xE4t kotiin." (was "Kaikki meni").
    if (RULE("1a", LCaseIs(S(SI - 2), "everybody"))) PluralSubject = 1;
    // 2: "Reading" inside a sentence is the town.
    if (RULE("2", S(SI) == kPlaceName)) {
      Write(S(SI), 1);
      return kEnd;
    }
    // 2c: "I saw a play." gives "N\xE4in n\xE4ytelm\xE4n.": after an article,
    //     a verb the dictionary holds only as a verb is its noun, by
    //     kVerbNouns (a noun sense in the dictionary would make it a noun
    //     after every noun: "The children play outside." "Lapset n\xE4ytelm\xE4").
    if (LCaseIn(S(SI - 2), " a an the ").is_true()) {
      for (const auto& row : kVerbNouns) {
        if (RULE("2c", CurrentWord == row[0])) {
          Write(row[1], 1);
          return kEnd;
        }
      }
    }
    // 2e: "I drink two cups of coffee a day." gives "Juon kaksi kuppia
    //     kahvia p\xE4iv\xE4ss\xE4.": "a" and a unit of time that ends the clause
    //     after a noun of how much is how often, the inessive of the unit
    //     (as "once a day" is "kerran p\xE4iv\xE4ss\xE4"; was "kahvian p\xE4iv\xE4").
    if (LCaseIs(S(SI - 2), "a").is_true() && Last("01").is_true() && ClauseEndsAfter()) {
      for (const auto& row : kHowOftenUnits) {
        if (RULE("2e", CurrentWord == row[0])) {
          Write(row[1], 8);
          return kEnd;
        }
      }
    }
    // 2f: "She is the best." gives "H\xE4n on paras.": "the best" that ends
    //     its clause is the best one, the adjective (row 4's noun look-up
    //     found the adverb "parhaiten").
    if (RULE("2f", CurrentWord == "best" && LCaseIs(S(SI - 2), "the") && Tri(ClauseEndsAfter()))) {
      Write("paras", 5);
      return kEnd;
    }
    // 2d: "She bought two bags of flour." gives "H\xE4n osti kaksi pussia
    //     jauhoja.": a container before "of" and what it holds is the one
    //     the shop fills, by kContainersOf ("laukku", the handbag, was the
    //     first sense; "a can of beer" "t\xF6lkki", was "kastelukannu").
    if ((S(SI + 1) == " ").is_true() && LCaseIs(S(SI + 2), "of").is_true()) {
      for (const auto& row : kContainersOf) {
        const bool plural = (CurrentWord == Text(row[0]) + "s").is_true();
        if (RULE("2d", Tri(plural || (CurrentWord == row[0]).is_true()))) {
          Write(row[1], 1);
          if (plural) PluralFlag = 1;
          return kEnd;
        }
      }
    }
    // 2b: "I live in that house." gives "Asun tuossa talossa.": "that"
    //     right after a preposition and before a word of its noun phrase is
    //     the demonstrative "tuo", an adjective as "this" is, so that it
    //     takes the case of its noun (the conjunction "ett\xE4" dropped the
    //     preposition: "Asun tuo talo").
    //     (So after a postposition: "He lives near that shop." gives "tuon
    //     kaupan l\xE4hell\xE4", was "l\xE4hell\xE4 tuo kauppa".)
    if (RULE("2b", Tri(CurrentWord == "that" && (Last("90") || Last("61")) && S(SI + 1) == " ") &&
                       ThatBeforeItsNoun())) {
      Write("tuo", 5);
      return kEnd;
    }
    if (RunRows(c, kAfterFirstRows)) return kEnd;
  }
  if (RunRows(c, kEveryWordRows)) return kEnd;
  // 11: "Singing, she ..." first in the sentence: "laulamassa".
  //     11a: a verb whose own base form ends in -ing is no -ing form:
  //     "Bring me some water." gives "Tuo minulle vett\xE4." (was
  //     "Tuomassa").
  if (RULE("11", WordEnds("ing") && TI == 0) &&
      !RULE("11a", InList(LCase(CurrentWord), " bring sing ring sting swing spring cling fling wring sling string "))) {
    LE(":3");
    if (FoundAs(3).is_true()) {
      MakeMassaForm();
      return kEnd;
    }
  }
  // 12: "knives", "lives": an adjective, else a noun.
  //     (Not right after a noun, where the word is its verb: "My uncle
  //     drives a taxi." gave "ajojan", "My father loves music."
  //     "rakkauksian".)
  if (RULE("12", WordEnds("ves") && !(Last("01") || Last("8988")))) {
    LE(":5");
    if (WordHandled == 0) LE(":1");
    if (Found().is_true()) return kEnd;
  }
  // 12a: "Help me." first in the sentence, before an object or a place
  //      word: the verb, which the chain gives as an imperative ("Auta
  //      minua."). Rules 13, 25 and 26 would read before the first word and
  //      take "apu", "vastaus" or the participle "tultu".
  // (Tested whole only at the first word, or where a part can fail: past
  // the first word the test is false.)
  // (And first after the comma of an opening clause: "Before you go to
  // bed, brush your teeth." gives "..., harjaa hampaasi", was "harja".)
  const auto after_opening_clause = [] {
    return (SI > 6).is_true() && (S(SI - 1) == ", ").is_true() &&
           LCaseIn(S(1), " when if before after once while until unless ").is_true() && !CurrentWord.bad() &&
           !BeginsWithCapital(CasedSourceWord).is_true();
  };
  const bool opening = (TI == 0).is_true() || after_opening_clause();
  if ((opening || core::SourceMisses(1) || core::SourceMisses(2) || CurrentWord.bad()) &&
      static_cast<bool>(Tri(opening) && S(SI + 1) == " " && InList(S(SI + 2), kAfterImperative) &&
                        !InList(CurrentWord, kNeverImperative))) {
    if (RULE("12a", true)) {
      VerbHint();
      LE(":3");
      if (FoundAs(3).is_true()) return kEnd;
      if (Found().is_true()) Undo();
    }
  }
  // 12b: "When" opening a question asks the time, "milloin" (rule 13 would
  //      read before the first word and take the conjunction "kun").
  if (TI == 0 && CurrentWord == "when" && S(SourceTokenCount) == "?") {
    if (RULE("12b", true)) {
      Write("milloin", 8);
      return kEnd;
    }
  }
  // 13: "the running water": an adjective, else a noun.
  // (Where the word before can be read the list cannot fail: a word not
  // in -ing needs no search.)
  const Tri ing = WordEnds("ing");
  const SlotRef<Text> before = S(SI - 2);
  if (RULE("13", before.ok() && !before.get().bad() && !ing.failed() && !ing.is_true()
                     ? Tri(false)
                     : ing && SI > 2 && InList(before, " a an the "))) {
    LE(":5");
    if (WordHandled == 0) LE(":1");
    if (Found().is_true()) return kEnd;
  }
  // 14: "likes swimming": after a verb, an -ing noun.
  if (RULE("14", Last("03") && WordEnds("ing"))) {
    LE(":1");
    if (Found().is_true()) return kEnd;
  }
  // 15: "people singing": with a plural subject, "laulamassa".
  if (RULE("15", WordEnds("ing") && PluralSubject > 0)) {
    LE(":3");
    if (FoundAs(3).is_true()) {
      MakeMassaForm();
      return kEnd;
    }
  }
  if (EndsWith(CurrentWord, "ing").is_true() && (TI > 2).is_true()) {
    if (RunIngRules(c)) return kEnd;
  }
  // 24: "Bath" typed with its capital is the city.
  if (RULE("24", CasedSourceWord == kCityName)) {
    Write(CasedSourceWord, 1);
    return kEnd;
  }
  // 24a: "has left", "has already left": after a form of "have" (and an
  //      adverb), an irregular past is the participle, "lähtenyt"; rule 25
  //      took the noun "vasen", rule 26 the past "lähti".
  if ((SI > 4).is_true() && CurrentWord != "got" && AfterHave()) {
    ReadIrregularVerbForms(c.irregular_found);
    if (RULE("24a", c.irregular_found > 0)) {
      LE(":3");
      if (FoundAs(3).is_true()) {
        Tense = 2;
        IrregularFormCode = 2;
        return kEnd;
      }
    }
  }
  if (RunRows(c, kLaterRows)) return kEnd;
  // 26: "went": through "go", as a verb.
  ReadIrregularVerbForms(c.irregular_found);
  if (RULE("26", c.irregular_found > 0)) {
    LE(":3");
    // 26a: "would come", "would not put": after a modal or a form of "do"
    //      (and "not") a form that is also the base is the base ("tulisi",
    //      never "tultu"; "panisi", never "pani").
    if ((Tense > 0 && SI > 2).is_true()) {
      Text before;
      before = LCase(S(SI - 2));
      if ((before == "not" && SI > 4).is_true()) before = LCase(S(SI - 4));
      if (RULE("26a", InList(before, kBaseAfter))) {
        Tense = 0;
        IrregularFormCode = 0;
      }
      // 26b: "They sometimes come here." gives "He tulevat joskus
      //      tänne.": after a subject pronoun that takes the base and an
      //      adverb of frequency, the base ("tulla", not "tulivat").
      if ((SI > 4).is_true() && InList(before, enfi::kFrequencyAdverbs).is_true() &&
          RULE("26b", LCaseIn(S(SI - 4), " i you we they ") && LCaseIs(S(SI), LookedUpForm))) {
        Tense = 0;
        IrregularFormCode = 0;
      }
      // 26c: "When you are ready, come here." gives "Kun olet valmis, tule
      //      t\xE4nne.": right after the comma that closes an opening clause
      //      of time or condition, a form that is also the base is the base,
      //      an order ("tultu" was read as the participle).
      if ((SI > 4).is_true() && Contains(S(SI - 1), ",").is_true() &&
          RULE("26c", LCaseIn(S(1), " if when before after once while until whenever unless ") &&
                          LCaseIs(S(SI), LookedUpForm))) {
        Tense = 0;
        IrregularFormCode = 0;
      }
    }
    if (FoundAs(3).is_true()) return kEnd;
  }
  STEP("27");
  CurrentWord = LCase(S(SI));
  if (RunRows(c, kAfterIrregularRows)) return kEnd;
  // 31: "quickly finished" after "of" and a noun: a participle.
  if (RULE("31", Last("9101") && WordEnds("d"))) {
    if (RULE("31a", EndsWith(S(SI - 2), "ly") && EndsWith(T(TI - 1), "sti"))) LE(":3");
    if (FoundAs(3).is_true()) {
      Tense = 3;
      return kEnd;
    }
  }
  // 32: "really good" after an adverb: an adjective; a word an earlier
  //     rule left found is taken as it stands.
  if (RULE("32", TI > 1)) {
    if (RULE("32a", EndsWith(S(SI - 2), "ly") && EndsWith(T(TI - 1), "sti"))) LE(":5");
    if (Found().is_true()) return kEnd;
  }
  return RunRows(c, kLastRows);
}

}  // namespace parlento::transfer
