// The English article of the previous target word, decided once the word
// after it is known: "näin talon" gives "saw a house", and the same base form
// met again in the translation gives "the house". SeenWords remembers the
// base forms introduced with "a" or "an" for the whole translation.
#include "core/rules.h"
#include "lexicon/lexicon.h"
#include "english/article_words.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/time_slots.h"
#include "rules_fi_en/fixed/government.h"
#include "rules_fi_en/chain_end/chain_end.h"
#include "rules_fi_en/partitive_amount.h"

#define PARLENTO_RULE_GROUP "fi-en.article-before-previous"

namespace parlento {
namespace {

Tri IsPartitive(const Text& source) { return fi_en::PartitivePluralForm(source); }

// The English forms of the verbs that handle a thing one already has (wash
// it, mend it, sign it, pay it): their whole object is a known one. A verb
// that makes or gets the thing ("buy", "order", "write") is not here, nor
// one whose object is as often new ("open an account", "send a letter").
constexpr const char* kHandlingVerbs =
    " wash washes washed washing fix fixes fixed fixing repair repairs repaired repairing sign signs signed "
    "signing print prints printed printing clean cleans cleaned cleaning pay pays paid paying park parks parked "
    "parking lock locks locked locking move moves moved moving cancel cancels cancelled canceled cancelling "
    "carry carries carried carrying return returns returned returning throw throws threw thrown throwing "
    "tighten tightens tightened tightening lift lifts lifted lifting refuel refuels refuelled refueled refuelling "
    "iron irons ironed ironing fold folds folded folding heat heats heated heating ";

// The word before was the whole object of a verb that handles a known thing:
// its English verb (the last word of `verb`) is one of those, and the source
// word is no word in a local case ("korjaamoon").
bool ObjectOfHandlingVerb(const Text& verb, const Text& source, const Text& headword) {
  const Text last = Mid(verb, InStrRev(verb, " ") + 1);
  if (!InList(last, kHandlingVerbs).is_true()) return false;
  const Text lower = LCase(source);
  const Text base = LCase(headword);
  if (lower.bad() || base.bad()) return false;
  const std::string finnish_case = fixed::CaseOfForm(lower.str(), base.str());
  return finnish_case.empty() || finnish_case == "par";
}

}  // namespace

void InsertEnglishArticle() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text article;
  Tri seen = false;
  bool degree_after_be = false;
  bool after_numeral_pair = false;
  Text before;

  // 2: names, numbers and signs take no article.
  if (RULE("2", BeginsWithCapital(T(TI - 2)))) return;
  before = fi_en::SourceBeforeWord();
  // 2a: "two", "many", "my": a number or a determiner is the article's place.
  if (RULE("2a", (InList(T(TI - 2), NumberWords) || IsDeterminer(T(TI - 2))).is_true())) return;
  // 2b: a personal pronoun takes none: "Haluaako hän kahvia?" gave "Does a
  //     he coffee want?" (the question's verb held back leaves "he" before
  //     the object).
  if (RULE("2b", InList(T(TI - 2), " I you he she it we they me him us them "))) return;
  // 3: an adjective followed by a word that is no noun.
  if (RULE("3", WordClass > 2 && CodesEndWith("05"))) return;
  // 3a: an adjective that governs the case of the word after it is no
  //     modifier of it: "olin huolissani Tomista" -- "I was worried about
  //     Tom", not "a worried".
  if (RULE("3a", CodesEndWith("05") && Tri(fixed::GovernedByWordBefore()))) return;
  // 3b: nor one followed by a noun with its preposition: "Kaupunki on kaunis
  // keväällä." gives "is beautiful in spring", no "a beautiful".
  if (RULE("3b", CodesEndWith("05") && PendingWord != "")) return;
  // 4: after an absorbed slot only a be/have/modal form before it lets the article in.
  if (CodesEndWith("8801") || CodesEndWith("8805")) {
    // 4a: a word of time between a verb and its object lets the article in:
    //     "Ostin eilen uuden auton." gives "I bought a new car yesterday"
    //     (the time word goes last later), not "bought new car"; and "Ostin
    //     t\xE4n\xE4 kes\xE4n\xE4 uuden py\xF6r\xE4n." "I bought a new bike this summer".
    const bool time_after_verb = (code(TI - 6) == "03").is_true() && fi_en::TimeSlotAfterVerb(T(TI - 4)) && RULE("4a", Tri(true));
    // 4b: so does a word of degree after "be": "Se on todella hyvä kirja."
    //     gives "It is a really good book" (was "really good book"); the
    //     article goes before the word of degree (12 below).
    degree_after_be = !time_after_verb && CodesEndWith("8805").is_true() && (TI > 6).is_true() &&
                      InList(T(TI - 4), " really very quite pretty ").is_true() &&
                      InList(T(TI - 6), " is was ").is_true() && (WordClass < 3 && PluralFlag == 0).is_true() &&
                      RULE("4b", Tri(true));
    // 4c: so does a receiver with an owner's suffix between a verb of giving
    //     and its object: "Ostin siskolleni kaulakorun jouluksi." gives
    //     "bought my sister a necklace", not "my sister necklace".
    const bool receiver_between = !time_after_verb && !degree_after_be && CodesEndWith("8801").is_true() &&
                                  fixed::NounReceiverAt(-4) && RULE("4c", Tri(true));
    // 4d: so does an adverb of the whole clause after "be": "Se on kyll\xE4
    //     hyv\xE4 kysymys." gives "It is certainly a good question", "Se on
    //     varmasti hyv\xE4 idea." "It is surely a good idea" (was "surely
    //     good idea"); the article goes after the adverb, before the word.
    const bool clause_adverb_after_be = !time_after_verb && !degree_after_be && !receiver_between &&
                                        CodesEndWith("8805").is_true() && (TI > 6).is_true() &&
                                        InList(T(TI - 4), " certainly surely probably also always still ").is_true() &&
                                        InList(T(TI - 6), " is was ").is_true() && (WordClass < 3 && PluralFlag == 0).is_true() &&
                                        RULE("4d", Tri(true));
    // 4e: so does a second thing after "and" where the first, a noun as the
    //     dictionary holds it, took "a": "Parvekkeella on p\xF6yt\xE4 ja vanha
    //     tuoli." gives "a table and an old chair" (was "a table and old
    //     chair"); two adjectives of one thing keep one: "iso ja vanha talo",
    //     "a big and old house".
    const bool second_of_pair = !time_after_verb && !degree_after_be && !receiver_between && !clause_adverb_after_be &&
                                CodesEndWith("8805").is_true() && (TI > 4).is_true() && (SI > 6).is_true() &&
                                (WordClass < 3 && PluralFlag == 0).is_true() &&
                                (BeginsWith(T(TI - 4), "a ") || BeginsWith(T(TI - 4), "an ")).is_true() &&
                                (EndsWith(T(TI - 4), " and") || EndsWith(T(TI - 4), " or")).is_true() &&
                                LCaseIn(S(SI - 4), " ja tai ").is_true() && !LCase(S(SI - 6)).bad() &&
                                lexicon::FormHasClass(LCase(S(SI - 6)).str(), '1') &&
                                !lexicon::FormHasClass(LCase(S(SI - 6)).str(), '5') && RULE("4e", Tri(true));
    // 4f: so does a ready phrase that ends in "is" or "was": "Minusta t\xE4m\xE4
    //     on hyv\xE4 idea." gives "I think this is a good idea" (was "good
    //     idea").
    const bool phrase_ends_in_be = !time_after_verb && !degree_after_be && !receiver_between &&
                                   !clause_adverb_after_be && !second_of_pair && CodesEndWith("8805").is_true() &&
                                   (WordClass < 3 && PluralFlag == 0).is_true() &&
                                   (EndsWith(T(TI - 4), " is") || EndsWith(T(TI - 4), " was")).is_true() &&
                                   RULE("4f", Tri(true));
    // 4w: so does a single thing after "and" where the first was a number
    //     of things: "H\xE4nell\xE4 on kaksi velje\xE4 ja pieni sisko." gives "two
    //     brothers and a little sister", "Ostin kaksi lippua ja ohjelman
    //     eilen." "two tickets and a programme" (was "and small sister",
    //     "and programme").
    after_numeral_pair = !time_after_verb && !degree_after_be && !receiver_between && !clause_adverb_after_be &&
                         !second_of_pair && !phrase_ends_in_be && (TI > 4).is_true() && (SI > 6).is_true() &&
                         InList(FirstWordOf(T(TI - 4)), NumberWords).is_true() &&
                         (EndsWith(T(TI - 4), " and") || EndsWith(T(TI - 4), " or")).is_true() &&
                         LCaseIn(S(SI - 4), " ja tai ").is_true() && !Contains(T(TI - 2), " ").is_true() &&
                         (CodesEndWith("8805").is_true()
                              ? (WordClass < 3 && PluralFlag == 0).is_true()
                              : (!EndsWith(T(TI - 2), "s") && !EndsWith(LCase(S(SI - 2)), "t") &&
                                 !fi_en::PartitivePluralForm(S(SI - 2)) && !IsMassNoun(T(TI - 2)))
                                    .is_true()) &&
                         RULE("4w", Tri(true));
    if (!time_after_verb && !degree_after_be && !receiver_between && !clause_adverb_after_be && !second_of_pair &&
        !phrase_ends_in_be && !after_numeral_pair && RULE("4", !InList(T(TI - 4), " am is are was were be been has have had can could would should "))) {
      return;
    }
  }
  // 3c: nor an adjective before a mass noun: "Pidän kylmästä säästä." gives
  //     "I like cold weather", "Juon kuumaa kahvia." "hot coffee", not "a
  //     cold weather" (rule 9 below still gives "the" where it is known).
  //     An ordinal or a superlative still picks one out (10b: "the first
  //     time").
  if (RULE("3c", WordClass < 3 && PluralFlag == 0 && CodesEndWith("05") && IsMassNoun(T(TI)) &&
                     !InList(PreviousLookedUpForm, " " + SeenWords) && !IsOrdinalWord(T(TI - 2)))) {
    return;
  }
  // 5, 6: the previous word is an adjective, or follows an auxiliary, and a verb follows.
  if (RULE("5", WordClass > 2 && code(TI - 2) == "05")) return;
  if (RULE("6", WordClass > 2 && code(TI - 4) == "95")) return;
  // 7, 8: plurals and forms already introduced get "the".
  seen = InList(PreviousLookedUpForm, " " + SeenWords);
  // 8a: a partitive plural is an amount, no "the": "näin isoja taloja" gives
  // "saw big houses", "ostin omenoita" "bought apples".
  if (PluralFlag > 0 && WordClass < 3) {
    if (!RULE("8a", IsPartitive(S(SI)).is_true())) article = "the";
  }
  // (The plural subject is the pair's, not this thing's: 4w.)
  if (PluralSubject > 0 && !after_numeral_pair) {
    if (!RULE("8b", IsPartitive(before).is_true())) article = "the";
  }
  // 8c: an adjective met before is no known thing: what is known is the
  // noun after it ("hyvä pomo" a second time is still "a good boss").
  if (seen && !RULE("8c", code(TI - 2) == "05" && PluralFlag == 0 && PluralSubject == 0)) article = "the";
  // 8d: after "on", a genitive before a noun in a local case names the
  //     place as a known one: "Kissa on keittiön pöydällä." gives "on the
  //     kitchen table", not "on a kitchen table" (an owner's "'s" keeps its
  //     own way; after another verb the later stages place the article).
  if (WordClass < 3 && gen(TI - 2) > 0 && PendingWord != "" && code(TI - 4) == "95" &&
      RULE("8d", InList(PendingWord, " in on at to from into ") && !Contains(T(TI - 2), "'"))) {
    article = "the";
  }
  // 8e: "new" before a plural thing one gets is new to the text: "Ostin
  //     uudet kengät." gives "I bought new shoes", not "the new shoes" (a
  //     subject keeps it: "Uudet kengät ovat kaapissa.", and what is eaten
  //     or used is known: "Lapset söivät uudet omenat.").
  if (article == "the" && PluralFlag > 0 && WordClass < 3 &&
      RULE("8e", Tri((code(TI - 2) == "05" && T(TI - 2) == "new" && code(TI - 4) == "03" &&
                      InList(Mid(T(TI - 4), InStrRev(T(TI - 4), " ") + 1), " bought buy buys got get gets need needs needed want wants wanted ordered "
                                        "order received "))
                         .is_true()))) {
    article = "";
  }
  // 9: "the house".
  if (RULE("9", article == "the")) {
    if (degree_after_be) return;
    T(TI - 2) = "the " + T(TI - 2);
    return;
  }
  // 10a: "vettä", a mass noun, is never "a water".
  //      10i: an adjective of the same letters before a noun one counts is
  //      no mass: "Se oli hauska elokuva." -- "It was a fun movie" (was "fun
  //      movie").
  const bool adjective_before_noun = (code(TI - 2) == "05" && WordClass < 3 && PluralFlag == 0).is_true() &&
                                     !IsMassNoun(T(TI)).is_true() && RULE("10i", Tri(true));
  if (!adjective_before_noun && IsMassNoun(T(TI - 2)).is_true()) {
    // 10e: a mass noun of a thing as the total object of the verb before it
    //      is a known amount: "Laitoin maidon j\xE4\xE4kaappiin." gives "I put
    //      the milk in the fridge" (a genitive after another word, "el\xE4m\xE4n
    //      tarkoitus", and a mass said in general, "life", keep none).
    const Text& noun = T(TI - 2);
    if (RULE("10e", Tri((code(TI - 4) == "03" && EndsWith(before, "n") && !EndsWith(before, "nen")).is_true() &&
                        fi_en::IsMassOfOnePortion(noun)))) {
      T(TI - 2) = "the " + T(TI - 2);
      return;
    }
    STEP("10a");
    return;
  }
  // 10b: an ordinal or a superlative before its noun picks one out:
  // "Tämä on ensimmäinen kerta." gives "This is the first time".
  if (RULE("10b", code(TI - 2) == "05" && IsOrdinalWord(T(TI - 2)))) {
    T(TI - 2) = "the " + T(TI - 2);
    return;
  }
  // 10c: a partitive plural before a word in a case is an amount too:
  //      "Lapset lukevat kirjoja koulussa." gives "read books at school",
  //      not "a books".
  //      (Asked only where the source word before can be read.)
  if (IsPartitive(before).is_true() && EndsWith(T(TI - 2), "s").is_true() && !EndsWith(T(TI - 2), "ss").is_true() &&
      RULE("10c", Tri(true))) {
    return;
  }
  // 10t: an adjective in the partitive plural after "be" is said of the
  //      subject, no thing of its own: "Olimme v\xE4syneit\xE4 matkan j\xE4lkeen."
  //      gives "We were tired after the trip" (was "a tired").
  if (RULE("10t", Tri((code(TI - 2) == "05" && IsPartitive(before)).is_true() &&
                      (InList(Right(LCase(before), 2), " ia i\xE4 ja j\xE4 ") || InList(Right(LCase(before), 3), " ita it\xE4 ")).is_true() &&
                      InList(Mid(T(TI - 4), InStrRev(T(TI - 4), " ") + 1), " am are were been ").is_true()))) {
    return;
  }
  // 10d: an English plural without "-s" is never "a": "Kun ilta tuli,
  //      lapset menivät nukkumaan." gives "the children went", was "a
  //      children" ("lapsia", a partitive plural, takes none: "saw
  //      children").
  if (RULE("10d", Tri((InList(T(TI - 2), " children men women feet teeth mice geese ") && !IsPartitive(before)).is_true()))) {
    T(TI - 2) = "the " + T(TI - 2);
    return;
  }
  // 10g: the whole object of a verb that handles a known thing is that
  //      thing: "Allekirjoitin sopimuksen." gives "I signed the contract",
  //      "Pese auto." "Wash the car" (was "a contract", "car"); "Ostin
  //      auton." keeps "a car".
  if (RULE("10g", Tri((code(TI - 4) == "03").is_true() && !SourceIndex.bad() &&
                      ObjectOfHandlingVerb(T(TI - 4), before, PreviousLookedUpForm)))) {
    T(TI - 2) = "the " + T(TI - 2);
    return;
  }
  // 10h: a food or a drink in the partitive after a verb of eating and a
  //      word of time is some of it: "Syömme tänään kalaa." gives "We eat
  //      fish today" (4a let the article in: was "a fish").
  if (RULE("10h", Tri((PluralFlag == 0 && code(TI - 6) == "03").is_true() &&
                      InList(Right(before, 1), " a \xE4 ").is_true() &&
                      (LCase(before) != PreviousLookedUpForm).is_true() && EndsInEatingVerb(T(TI - 6))))) {
    return;
  }
  // 10f: a verb-and-noun pair wrote the noun's words whole: "He katsovat
  //      televisiota illalla." gives "They watch television in the
  //      evening" (10 gave "a television").
  if (RULE("10f", Tri(!SourceIndex.bad() && fixed::CollocationNounAt(SourceIndex.Int() - 2)))) return;
  // 10u: a Finnish plural in "-t" the dictionary holds as written is an
  //      English plural, never "a": "Poika antoi kukat opettajalle." gives
  //      "gave the flowers" (was "a flowers").
  if (RULE("10u", Tri((EndsWith(LCase(before), "t") && EndsWith(T(TI - 2), "s") && !Contains(T(TI - 2), " ")).is_true() &&
                      (LCase(before) == PreviousLookedUpForm).is_true()))) {
    T(TI - 2) = "the " + T(TI - 2);
    return;
  }
  // 10w: a verbal noun in -minen read as an English noun in -ing is the
  //      doing in general: "Lopetin juoksemisen viime syksyn\xE4." gives "I
  //      stopped running last autumn" (was "a running").
  if (RULE("10w", Tri((EndsWith(PreviousLookedUpForm, "minen") && EndsWith(T(TI - 2), "ing") &&
                       !Contains(T(TI - 2), " ") &&
                       !InList(T(TI - 2), " meeting feeling drawing painting building opening ending beginning "))
                          .is_true()))) {
    return;
  }
  // 10: the word is introduced: remember its base form.
  STEP("10");
  SeenWords = SeenWords + PreviousLookedUpForm + " ";
  // 11: "a" or "an" by the first letter, with the usual exceptions.
  if (CharIn(Left(T(TI - 2), 1), "aeiou")) {
    article = "an";
  } else {
    article = "a";
  }
  if (InList(T(TI - 2), " hour honest ")) article = "an";
  if (InList(T(TI - 2), " union university universe universal ")) article = "a";
  if (BeginsWith(T(TI - 2), "eu")) article = "a";
  // 11a: more words whose vowel letter sounds a consonant: "ostin käytetyn
  // auton" gives "a used car".
  if (RULE("11a", TakesAForVowelLetter(T(TI - 2)))) article = "a";
  // 12.
  if (degree_after_be) {
    T(TI - 4) = Text(CharIn(Left(T(TI - 4), 1), "aeiou").is_true() ? "an " : "a ") + T(TI - 4);
    return;
  }
  T(TI - 2) = article + " " + T(TI - 2);
}

}  // namespace parlento
