// Word transfer, word class by context, first series: with the article
// skipped and the genitive ending cut off, the bare word is looked up as a
// noun, a verb or an adjective by what stands around it ("two cats": a
// plural noun; "it will": a noun before "will"; "see them": a verb before
// an object pronoun) and taken only in that class.
#include "rules_en_fi/government.h"
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.class1"

namespace parlento::transfer {
namespace {

const char* const kPossessives = " my your our their his her its ";

// Words after which a word that "and" joins to a clause is its second verb
// ("and works in a bank", "and comes home every weekend").
const char* const kAfterSecondVerb =
    " in at on to for with from every the a an my his her their our your home here there hard late early like ";
// Words before which a word is no verb of a subject.
const char* const kNotASubjectsWord =
    " the a an my your his her our their its this that these those of in on at to for with from by and or but ";

// The English verb a word in -s is a form of ("lives", "studies",
// "watches"), or "".
std::string VerbOfThirdPerson(const std::string& word) {
  if (word.size() < 3 || word.back() != 's') return "";
  if (word.ends_with("ies") && lexicon::FormHasClass(word.substr(0, word.size() - 3) + "y", '3'))
    return word.substr(0, word.size() - 3) + "y";
  if (lexicon::FormHasClass(word.substr(0, word.size() - 1), '3')) return word.substr(0, word.size() - 1);
  if (word.ends_with("es") && lexicon::FormHasClass(word.substr(0, word.size() - 2), '3'))
    return word.substr(0, word.size() - 2);
  return "";
}

}  // namespace

// 23a: "She lives in Turku and works in a shop." gives "... ja tekee t\xF6it\xE4
//     kaupassa", "They live in Oulu and work in a bank." "... ja tekev\xE4t
//     t\xF6it\xE4": after "and", a word before a preposition, an article or a
//     word of place is the clause's second verb where the words before
//     "and" hold its subject's verb in the same form, a word in -s after a
//     subject for a word in -s, a base form after "I", "you", "we", "they"
//     or a plural noun for a base form (row 23 took "works" for the plural noun "t\xF6it\xE4").
Tri SecondVerbAfterAnd() {
  if (!(SI > 4).is_true() || !(S(SI - 2) == "and").is_true() || !InList(S(SI + 2), kAfterSecondVerb).is_true())
    return Tri(false);
  const bool third = WordEnds("s").is_true();
  if (!lexicon::FormHasClass(third ? VerbOfThirdPerson(LCase(CurrentWord).str()) : LCase(CurrentWord).str(), '3'))
    return Tri(false);
  for (int k = 4; (SI - k > 2).is_true(); k += 2) {
    const std::string word = LCase(S(SI - k)).str();
    const Text before = LCase(S(SI - k - 2));
    if (InList(before, kNotASubjectsWord).is_true()) continue;
    if (third ? !VerbOfThirdPerson(word).empty() && !InList(before, " i you we they ").is_true()
              : (InList(before, " i you we they ").is_true() || EndsWith(before, "s").is_true()) &&
                    lexicon::FormHasClass(word, '3'))
      return Tri(true);
  }
  return Tri(false);
}

namespace {

// The words a subject's noun phrase may open with, the words that open the
// clause before it, and the plurals without "s" (VerbOfNounSubject).
const char* const kSubjectOpeners =
    " the a an my your his her our their its this that these those every each some all both no one two three four"
    " five six seven eight nine ten many few several ";
const char* const kClauseOpeners =
    " and but or so when if because while where that after before until since once unless although though as ";
const char* const kPluralsWithoutS = " children people men women police ";
const char* const kThirdPersonPronouns =
    " who somebody someone everybody everyone nobody anybody anyone something everything nothing ";
// After these the word goes on the noun phrase ("The bus stops are near.",
// "The kitchen lights don't work.").
const char* const kVerbsOfTheirOwn =
    " is are am was were isn't aren't wasn't weren't do does did don't doesn't didn't have has had haven't hasn't"
    " can can't could couldn't will won't would wouldn't should shouldn't must may might ";

// "dogs" is a plural noun: "s", "es" or "ies" on a noun ("bus", "class" are
// singular nouns).
bool PluralNoun(const std::string& w) {
  if (InList(Text(w), kPluralsWithoutS).is_true()) return true;
  if (w.size() < 3 || w.back() != 's' || w.ends_with("ss") || w.ends_with("us") || w.ends_with("'s")) return false;
  if (w.ends_with("ies") && lexicon::FormHasClass(w.substr(0, w.size() - 3) + "y", '1')) return true;
  if (lexicon::FormHasClass(w.substr(0, w.size() - 1), '1')) return true;
  return w.ends_with("es") && lexicon::FormHasClass(w.substr(0, w.size() - 2), '1');
}

// The noun phrase that ends at source slot `head` opens its clause: before
// it stand only determiners, adjectives and nouns, back to the sentence's
// start, a comma or a joining word.
bool NounPhraseOpensClause(const Num& head) {
  for (int back = 2; back <= 12; back += 2) {
    if (!(head - back >= 1).is_true()) return true;
    const Text separator = S(head - back + 1);
    if (separator.bad()) return false;
    if (Contains(separator, ",").is_true() || Contains(separator, ";").is_true()) return true;
    if (!(separator == " ").is_true()) return false;
    const Text w = LCase(S(head - back));
    if (w.bad()) return false;
    if (InList(w, kClauseOpeners).is_true()) return true;
    // ("This sort of work calls for patience.": "of" and its noun go on
    // the phrase.)
    if (InList(w, kSubjectOpeners).is_true() || EndsWith(w, "'s").is_true() || (w == "of").is_true()) continue;
    if (lexicon::FormHasClass(w.str(), '1') || lexicon::FormHasClass(w.str(), '5')) continue;
    return false;
  }
  return false;
}

// "The girl who lives upstairs plays": the word in "s" follows a relative
// clause of "who", "which" or "that" with its own verb in "s", right after
// a singular noun.
bool AfterRelativeClauseOfSingular() {
  for (int back = 4; back <= 10; back += 2) {
    if (!(SI - back > 2).is_true()) return false;
    if (!(S(SI - back + 1) == " ").is_true()) return false;
    const Text w = LCase(S(SI - back));
    if (w.bad()) return false;
    if (!InList(w, " who which that ").is_true()) continue;
    const Num relative = SI - back;
    const Text noun = LCase(S(relative - 2));
    const Text verb = LCase(S(relative + 2));
    if (noun.bad() || verb.bad() || !(S(relative - 1) == " ").is_true()) return false;
    if (PluralNoun(noun.str()) || !lexicon::FormHasClass(noun.str(), '1') || VerbOfThirdPerson(verb.str()).empty())
      return false;
    return NounPhraseOpensClause(relative - 2);
  }
  return false;
}

}  // namespace

// 28t: "The children play outside.", "Our neighbour's dog barks every
// night.", "When the baby sleeps, ...": right after the noun that ends the
// subject of its clause (the clause opens at the sentence's start, a comma
// or a joining word, then determiners, adjectives and nouns), a word with a
// verb sense in the form that agrees with the noun ("s" after a singular,
// the base after a plural) is that verb, not a noun of the same spelling;
// not before a verb of its own, where it goes on the noun phrase ("The bus
// stops are near."); so after a relative clause of its own ("The girl who
// lives upstairs plays the violin.").
Tri VerbOfNounSubject() {
  if (!(SI > 2).is_true() || !(S(SI - 1) == " ").is_true() || CurrentWord.bad()) return Tri(false);
  const std::string word = LCase(CurrentWord).str();
  if (word.size() < 2 || InList(Text(word), kVerbsOfTheirOwn).is_true()) return Tri(false);
  if ((S(SI + 1) == " ").is_true() && LCaseIn(S(SI + 2), kVerbsOfTheirOwn).is_true()) return Tri(false);
  const bool third = word.back() == 's';
  if (third ? VerbOfThirdPerson(word).empty() : !lexicon::FormHasClass(word, '3')) return Tri(false);
  const Text head_text = LCase(S(SI - 2));
  if (head_text.bad()) return Tri(false);
  const std::string head = head_text.str();
  // ("Who calls?", "The man who calls": a pronoun of a third person is a
  // subject of its own.)
  const bool pronoun = InList(head_text, kThirdPersonPronouns).is_true();
  const bool plural = !pronoun && PluralNoun(head);
  const bool singular = pronoun || (!plural && lexicon::FormHasClass(head, '1'));
  if ((third ? singular : plural) && NounPhraseOpensClause(SI - 2)) return Tri(true);
  return Tri(third && AfterRelativeClauseOfSingular());
}

namespace {

LookUpRow kFirstRows[] = {
    // 1: "ate apples": after a verb, a noun.
    //    (Guarded: not a word with an adjective sense before its noun, left
    //    to rule 12: "I do not like cold weather." gives "En pid\xE4
    //    kylm\xE4st\xE4 s\xE4\xE4st\xE4.", was the noun "kylm\xE4" joined as "kylm\xE4st\xE4n
    //    s\xE4\xE4".)
    {TRANSFER_ROW("1"), [] { return Last("03") && !AdjectiveBeforeItsNoun(); }, ":1", Accept::kBelow3},
    // 1b: "She bought a blue dress and white shoes.": after "and", a word
    //     with an adjective sense before its noun is the adjective (the
    //     noun "valkoinen" was taken: "valkoisen keng\xE4t").
    {TRANSFER_ROW("1b"), [] { return THEN(LCaseIs(S(SI - 2), "and"), AdjectiveBeforeItsNoun()); }, ":5",
     Accept::kAs5},
    // 2: "the man's cars": a plural noun after a genitive noun.
    {TRANSFER_ROW("2"), [] { return THEN(Last("01"), WordEnds("s") && EndsWith(S(SI - 2), "'s")); }, ":1",
     Accept::kBelow3, kPlural},
    // 3: "of the cars" after "of" and a noun: a plural noun.
    {TRANSFER_ROW("3"), [] { return Last("9101") && WordEnds("s"); }, ":1", Accept::kBelow3, kPlural},
    // 4a: "He always smokes.": after a third-person pronoun and an adverb
    //     of frequency, a verb in "s" ("polttaa", not "savuja").
    {TRANSFER_ROW("4a"),
     [] {
       return THEN(WordEnds("s") && SI > 4, LCaseIn(S(SI - 2), enfi::kFrequencyAdverbs) &&
                                                 LCaseIn(S(SI - 4), " he she it "));
     },
     ":3", Accept::kAs3, kDone2 | kPlural},
    // 4d: "She still works here.": an adverb of time or degree between a
    //     third-person pronoun and a word in "s" leaves the word the verb, as
    //     4a's adverbs of frequency do ("H\xE4n tekee viel\xE4 t\xF6it\xE4", was the noun
    //     "H\xE4n viel\xE4 t\xF6it\xE4"; "He still walks every day." "k\xE4velee", not the
    //     plural noun).
    {TRANSFER_ROW("4d"),
     [] {
       return THEN(WordEnds("s") && SI > 4, LCaseIn(S(SI - 2), " still also just really only already even ") &&
                                                 LCaseIn(S(SI - 4), " he she it "));
     },
     ":3", Accept::kAs3, kDone2 | kPlural},
    // 4e: "Our dog always barks at the postman.": so between a noun subject
    //     that opens the sentence after its determiner and a word in "s"
    //     ("haukkuu", was the plural noun "kaarnoja").
    {TRANSFER_ROW("4e"),
     [] {
       return THEN(WordEnds("s") && SI == 7,
                   (LCaseIn(S(SI - 2), enfi::kFrequencyAdverbs) ||
                    LCaseIn(S(SI - 2), " still also just really only already even ")) &&
                       LCaseIn(S(1), " the my your his her our their its this that ") && !EndsWith(S(SI - 4), "s"));
     },
     ":3", Accept::kAs3, kDone2 | kPlural},
    // 4b: "My sister works here.": right after a possessive and its noun
    //     opening the sentence ("8988"), a word in "s" is the verb
    //     ("tekee t\xF6it\xE4", not the noun "t\xF6it\xE4"; row 4 took it as a
    //     plural noun); not before a verb of its own ("My car keys are").
    {TRANSFER_ROW("4b"),
     [] {
       return THEN(WordEnds("s") && SI > 4 && ClassHistory == "8988",
                   LCaseIn(S(SI - 4), " my your his her our their its ") &&
                       !LCaseIn(S(SI + 2), " are were have do did can will would could should must "));
     },
     ":3", Accept::kAs3, kDone2 | kPlural},
    // 4c: "a brother who works in a bank": after the relative word of a
    //     clause after a noun, a word in "s" is its verb ("joka tekee
    //     t\xF6it\xE4", not the noun "kuka t\xF6it\xE4" row 4 took).
    {TRANSFER_ROW("4c"),
     [] { return THEN(Last("88") && WordEnds("s") && TI > 2, T(TI - 1) == "kuka" && T(TI - 2) == ", "); }, ":3",
     Accept::kAs3, kDone2 | kPlural},
    // 4: after an absorbed word, a plural noun.
    {TRANSFER_ROW("4"), [] { return Last("88") && WordEnds("s"); }, ":1", Accept::kBelow3, kPlural},
    // 5: "two cats": a plural noun after a number.
    {TRANSFER_ROW("5"), [] { return WordEnds("s") && TI > 1 && Val(S(SI - 2)) > 0; }, ":1", Accept::kBelow3,
     kPlural},
    // 6: "the weather will": a noun before "will".
    {TRANSFER_ROW("6"), [] { return S(SI + 2) == "will"; }, ":1", Accept::kBelow3},
    // 7: "Smith" inside a sentence: a noun.
    {TRANSFER_ROW("7"), [] { return SI > 2 && Capitalised(CasedSourceWord); }, ":1", Accept::kBelow3},
    // 8: "my work": a noun after a possessive.
    // (In any case: "My head hurts." gave the verb "suunnata".)
    {TRANSFER_ROW("8"), [] { return SI > 2 && LCaseIn(S(SI - 2), kPossessives); }, ":1", Accept::kBelow3},
    // 9: "see them": a verb before an object pronoun.
    {TRANSFER_ROW("9"), [] { return InList(S(SI + 2), " me you us them him her it "); }, ":3", Accept::kAs3},
    // 10: "the work is": a noun before a verb of its own.
    {TRANSFER_ROW("10"),
     [] { return InList(S(SI + 2), " is are am was were must could would should has have had ") && !WordEnds("d"); },
     ":1", Accept::kBelow3},
    // 11: "must work": a verb two words after a modal. (Read only when the
    //     word stands that far in: else "My mother" gave the verb "mother".)
    {TRANSFER_ROW("11"), [] { return SI > 4 ? InList(S(SI - 4), " must can could would should ") : Tri(false); },
     ":3", Accept::kAs3},
};

LookUpRow kSecondRows[] = {
    // 13: "want to go": after "to", a verb.
    {TRANSFER_ROW("13"), [] { return THEN(Last("0390"), S(SI - 2) == "to"); }, ":3", Accept::kFound},
    // 14a: "two black hats", "a big red car": after a number or an
    //      adjective, a word with an adjective sense of its own before a
    //      word of the noun phrase is that adjective ("kaksi mustaa
    //      hattua", "iso punainen auto"; row 14 took "black" and "red" as
    //      nouns, joined to the number).
    {TRANSFER_ROW("14a"), [] { return Last("05") && AdjectiveBeforeItsNoun(); }, ":5", Accept::kAs5},
    // 14: "a big house": after an adjective, a noun.
    {TRANSFER_ROW("14"), [] { return Last("05"); }, ":1", Accept::kBelow3},
    // 15: "is happy": after an auxiliary, an adjective.
    {TRANSFER_ROW("15"), [] { return Last("95") || Last("9588"); }, ":5", Accept::kAs5},
    // 15a: "is not open": after a form of "be" and "not", an adjective too
    //      ("Kauppa ei ole auki.", was "ei ole avautua"; "does not open"
    //      keeps the verb).
    {TRANSFER_ROW("15a"),
     [] { return Then(Last("9578"), SI > 4 ? LCaseIn(S(SI - 4), " is are am was were ") : Tri(false)); }, ":5",
     Accept::kAs5},
    // 15b: "was cold and clean": after an adjective and "and" or "or", a
    //      word with an adjective sense that ends its clause is that
    //      adjective ("Vesi oli kylm\xE4\xE4 ja puhdasta.", was "ja siivoaa").
    {TRANSFER_ROW("15b"), [] { return EndsAdjectiveList(); }, ":5", Accept::kAs5},
    // 16: "cities": a plural noun.
    {TRANSFER_ROW("16"), [] { return WordEnds("ies"); }, ":1", Accept::kBelow3, kPlural},
    // 17: "in London live": after a name under a preposition, a verb.
    {TRANSFER_ROW("17"),
     [] { return THEN(Last("9001"), SmallFirst(CasedSourceWord) && Capitalised(S(SI - 2))); }, ":3", Accept::kAs3},
    // 18: after a postposition and a noun, an -ing verb.
    {TRANSFER_ROW("18"), [] { return Last("6101") && WordEnds("ing"); }, ":3", Accept::kAs3, kIngForm},
    // 19: "happy to help": after an adjective and "to", a verb.
    {TRANSFER_ROW("19"), [] { return THEN(Last("0590"), T(TI - 1) == "to"); }, ":3", Accept::kAs3},
    // 20: "that ... saw the": a verb before an article.
    {TRANSFER_ROW("20"), [] { return THEN(Last("88"), InList(S(SI + 2), " a an the ") && S(SI - 2) == "that"); }, ":3",
     Accept::kAs3},
    // 21: "after swimming": a noun in -ing after a preposition.
    {TRANSFER_ROW("21"), [] { return Last("90") && WordEnds("ing"); }, ":1", Accept::kBelow3},
    // 22: after a genitive noun, a noun.
    {TRANSFER_ROW("22"), [] { return THEN(Last("01"), tag(TI - 1) == "g1"); }, ":1", Accept::kBelow3},
    {TRANSFER_ROW("23a"), [] { return THEN(Last("01"), SecondVerbAfterAnd()); }, ":3", Accept::kAs3, kDone2 | kPlural},
    // 23: "cats and dogs": a noun after "and".
    {TRANSFER_ROW("23"), [] { return THEN(Last("01"), !WordEnds("d") && S(SI - 2) == "and"); }, ":1",
     Accept::kBelow3},
    // 24: "walked": a past.
    //     (A regular past ends in "ed"; the irregular ones were read
    //     before: "What does that word mean?" took "word" for the past
    //     "puhui".)
    {TRANSFER_ROW("24"), [] { return WordEnds("ed"); }, ":3", Accept::kAs3, kTense1},
    // 25: "apple tree": a noun after a noun in its dictionary form.
    {TRANSFER_ROW("25"),
     [] {
       return THEN(Last("01"),
                   !WordEnds("s") && !WordEnds("d") && PluralSubject == 0 && S(SI - 2) == PreviousLookedUpForm);
     },
     ":1", Accept::kBelow3},
    // 26: after an absorbed adjective, a plural noun.
    {TRANSFER_ROW("26"), [] { return Last("88") && WordEnds("s") && PreviousWordClass == 5; }, ":1",
     Accept::kBelow3, kPlural},
    // 27: "to ... quickly run": a verb after an adverb.
    {TRANSFER_ROW("27"), [] { return THEN(Last("9001"), T(TI - 3) == "to" && EndsWith(S(SI - 2), "ly")); }, ":3",
     Accept::kAs3},
    // 28: "will quickly run": a verb after "will" and an adverb (read only
    //     when the word stands that far in).
    {TRANSFER_ROW("28"), [] { return SI > 4 ? S(SI - 4) == "will" && EndsWith(S(SI - 2), "ly") : Tri(false); },
     ":3", Accept::kAs3},
    // 29: after a plural subject noun, a verb.
    {TRANSFER_ROW("29"), [] { return Last("01") && PluralSubject > 0; }, ":3", Accept::kAs3},
};

LookUpRow kThirdRows[] = {
    // 31: after a genitive noun, a plural noun.
    {TRANSFER_ROW("31"), [] { return THEN(Last("01"), WordEnds("s") && tag(TI - 1) == "g1"); }, ":1",
     Accept::kBelow3, kPlural},
    // 32: after a noun following an adjective, a noun in "s".
    {TRANSFER_ROW("32"), [] { return Last("01") && WordEnds("s") && PreviousWordClass == 5; }, ":1",
     Accept::kBelow3},
    // 33: after an auxiliary, a plural noun.
    {TRANSFER_ROW("33"), [] { return Last("95") && WordEnds("s"); }, ":1", Accept::kBelow3, kPlural},
    // 34: the first word: an adjective, else a noun.
    {TRANSFER_ROW("34"), [] { return TI == 0; }, ":5", Accept::kAs5, kReturn, ":1", Accept::kBelow3},
    // 35: "singing, laulamassa ...": after a -mAssA form, an adjective, else a noun.
    {TRANSFER_ROW("35"),
     [] { return THEN(Last("08"), EndsWith(S(SI - 2), "ing") && EndsWith(T(TI - 1), "massa")); }, ":5",
     Accept::kAs5, kReturn, ":1", Accept::kBelow3},
    // 36: "the building of": an -ing noun before "of".
    {TRANSFER_ROW("36"), [] { return S(SI + 2) == "of" && WordEnds("ing"); }, ":1", Accept::kBelow3},
    // 37: "opening the door": an -ing verb before a determiner.
    {TRANSFER_ROW("37"),
     [] { return WordEnds("ing") && InList(S(SI + 2), " a an the my your our their his her its "); }, ":3",
     Accept::kAs3, kIngForm},
    // 38: after a genitive noun, an adjective, else a noun.
    {TRANSFER_ROW("38"), [] { return THEN(Last("01"), EndsWith(S(SI - 2), "'s")); }, ":5", Accept::kAs5, kReturn,
     ":1", Accept::kBelow3},
};

}  // namespace

// Words that do not go on a noun phrase after an adjective: a verb of its
// own, a joining word, a preposition, an article or a pronoun.
static const char* const kNotInNounPhrase =
    " and or but nor so than then as if when because while that which who is are am was were be been has have had "
    "do does did will would can could shall should must may might to of in on at for with from by into about over "
    "under after before a an the this these those it its me you him her us them one ones ";

// "two black hats": a word with an adjective sense of its own (the
// dictionary entry holds a class-5 group) before a lower-case word that
// goes on the noun phrase, a blank between them (after the sentence's last
// word the next slot holds an earlier sentence's word).
Tri AdjectiveBeforeItsNoun() {
  const Text& next = S(SI + 2);
  return Tri(Contains(DictionaryEntry, ":5").is_true() && (S(SI + 1) == " ").is_true() && SmallFirst(next).is_true() &&
             !InList(next, kNotInNounPhrase).is_true());
}

bool RunClassByContextFirst(WordCall& c) {
  if (RunRows(c, kFirstRows)) return kEnd;
  // 12: after a verb: a participle in "d", then an adjective, then a noun.
  if (RULE("12", Last("03"))) {
    if (RULE("12a", WordEnds("d"))) {
      LE(":3");
      if (FoundAs(3).is_true()) {
        Tense = 3;
        return kEnd;
      }
    }
    LE(":5");
    if (FoundAs(5).is_true()) return kEnd;
    LE(":1");
    if (FoundBelow3().is_true()) return kEnd;
  }
  if (RunRows(c, kSecondRows)) return kEnd;
  // 30: "to runs" after a preposition and a sign: a verb, plural.
  if (RULE("30", Last("90") && WordEnds("s"))) {
    if (RULE("30a", S(SI - 1) != " ")) LE(":3");
    if (FoundAs(3).is_true()) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  if (RunRows(c, kThirdRows)) return kEnd;
  // 39: "to buy a car": after "to" and before an article, a verb.
  if (RULE("39", Last("90") && InList(S(SI + 2), " a an the "))) {
    if (RULE("39a", T(TI - 1) == "to")) LE(":3");
    if (FoundAs(3).is_true()) return kEnd;
  }
  // 40: "John runs" while the sentence is one noun: a verb, plural.
  if (RULE("40", ClassHistory == "01" && WordEnds("s") && PluralSubject == 0)) {
    LE(":3");
    if (FoundAs(3).is_true()) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  return kGoOn;
}

}  // namespace parlento::transfer
