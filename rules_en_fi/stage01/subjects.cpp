// First stage, names, subjects and verb forms: capitalised names kept in one
// slot, the object noun after a verb and an article, verbs after a subject
// pronoun handed to the verb phrase, pronoun classes and order, the target
// index realigned with the codes, question words in statements, and the
// first noun forms after a preposition, adjective or possessive.
#include <cstring>
#include <string_view>

#include "core/word_list.h"
#include "rules_en_fi/stage01/stage01.h"
#include "rules_en_fi/question_shape.h"
#include "rules_en_fi/government.h"
#include "lexicon/lexicon.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.subjects"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

using enfi::Governed;
using enfi::GovernmentBefore;
using enfi::ObjectCase;
using enfi::PersonCase;

// Subject pronouns the verb phrase leaves before their verb.
// Source words before a name that make it no object of rule 2j.
const char* const kNotObjectWords =
    " is are am was were be been being has have had do does did can could will would shall should may might must"
    " let to of and or but than as like ";
// Words between a pronoun and its verb that are no adverb of rule 3a (the
// forms of "be" and "have" too: "Tell her that I am waiting." gives "...,
// ett\xE4 odotan.", 3a took "ett\xE4" for the adverb: "min\xE4 odotan ett\xE4").
const char* const kNotAdverbs =
    " will would shall should can could may might must do does did not never am is are was were have has had ";
// The word two before the current one is an adverb of frequency after a
// subject pronoun: "she often drinks" + "milk".
bool AfterPronounAndAdverb() {
  return (SourceIndex > 6).is_true() && LCaseIn(Sr(-4), enfi::kFrequencyAdverbs).is_true() &&
         LCaseIn(Sr(-6), " i you he she it we they ").is_true();
}
// 3c: the Finnish adverbs of frequency and "still", "also" that go after
// the verb of a noun subject.
const Text kAdverbsAfterVerb = " aina usein joskus yleens\xE4 harvoin viel\xE4 my\xF6s ";
// 3c: the word is the verb of "The dog always barks", "My father also
// works": the determiner opens the sentence, a noun and one of the adverbs
// stand between (its Finnish in the slot before the verb's), and the verb's
// slot holds one word.
// The source index of the verb's first word: the word's own, or the first
// word of a verb the phrase step read whole ("wakes up" read as "wake up":
// the index of "wakes").
Num VerbFirstSourceIndex() {
  const Num blanks = Len(LookedUpForm) - Len(Replace(LookedUpForm, " ", ""));
  if (!(blanks > 0 && SourceIndex > 2 * blanks + 4).is_true()) return SourceIndex;
  const Num start = SourceIndex - 2 * blanks;
  return (Left(LCase(S(start)), 2) == Left(LookedUpForm, 2)).is_true() ? start : SourceIndex;
}

bool AdverbBetweenNounSubjectAndVerb() {
  if (!(SourceTokenCount > 7 && TargetIndex > 2).is_true()) return false;
  if (!(LCase(S(7)) == LCase(CasedSourceWord)).is_true() || !Tail("88").is_true()) return false;
  if (!LCaseIn(S(1), " the my your his her our their this that these those ").is_true()) return false;
  if (!(LCaseIn(S(5), enfi::kFrequencyAdverbs) || LCaseIn(S(5), " still also ")).is_true()) return false;
  return (Tr(-1) == " " && InList(Tr(-2), kAdverbsAfterVerb) && Tr(0) != "" && !Contains(Tr(0), " ")).is_true();
}
// 2p: a modal or "will" between a subject pronoun and its verb: "we will
// buy" + "bread" gives "leipää", "I can drink" + "milk" "maitoa".
bool AfterPronounAndModal() {
  return (SourceIndex > 6).is_true() && LCaseIn(Sr(-4), " will would can could must should ").is_true() &&
         LCaseIn(Sr(-6), " i you he she it we they ").is_true();
}
// The slot of the adjective 2uw put in the object's case after a receiver
// (its noun, next, takes the case too: 2cw), with the sentence it stood in.
long long g_adjective_after_receiver = -1;
std::uint64_t g_adjective_sentence = 0;
std::uint64_t SentenceKey() {
  return TranslationCount() * 1000003u + static_cast<std::uint64_t>(SentenceIndex.bad() ? 0 : SentenceIndex.Int() + 1);
}
const Text kObjectSubjects = " min\xE4 sin\xE4 h\xE4n me te he se ";
// 2g: the sites of the cases a verb's object takes (enfi::GovernmentOf).
core::RuleSite& k2gElative = PARLENTO_SITE("2g.elative");
core::RuleSite& k2gIllative = PARLENTO_SITE("2g.illative");
core::RuleSite& k2gPartitive = PARLENTO_SITE("2g.partitive");
core::RuleSite& k2gAllative = PARLENTO_SITE("2g.allative");
core::RuleSite& k2gAblative = PARLENTO_SITE("2g.ablative");
// Verbs after which "that" opens what is said or known.
const Text kSayingVerbs =
    " know knows knew think thinks thought say says said believe believes believed hope hopes hoped feel feels"
    " felt see sees saw hear hears heard tell tells told mean means meant realize realise realized realised"
    " understand understands understood sure glad afraid so such ";
// A demonstrative before the object in its slot of its own takes the
// object's case: "pid\xE4n t\xE4st\xE4 laulusta", "rakastaa t\xE4t\xE4 koiraa".
struct DemonstrativeRow {
  const char* word;
  const char* elative;
  const char* illative;
  const char* partitive;
};
constexpr DemonstrativeRow kDemonstratives[] = {
    {"t\xE4m\xE4", "t\xE4st\xE4", "t\xE4h\xE4n", "t\xE4t\xE4"},
    {"tuo", "tuosta", "tuohon", "tuota"},
    {"ett\xE4", "tuosta", "tuohon", "tuota"},  // "that" read as the conjunction
    {"n\xE4m\xE4", "n\xE4ist\xE4", "n\xE4ihin", "n\xE4it\xE4"},
    {"nuo", "noista", "noihin", "noita"},
};

// 2ba: a demonstrative before a whole object, in the genitive ("tuon
// kirjan"); "that" the transfer read as the conjunction is the same word.
struct DemonstrativeGenitive {
  const char* english;
  const char* finnish;
  const char* genitive;
};
constexpr DemonstrativeGenitive kDemonstrativeGenitives[] = {
    {"that", "tuo", "tuon"},
    {"that", "ett\xE4", "tuon"},
    {"this", "t\xE4m\xE4", "t\xE4m\xE4n"},
};

// Verbs whose language object is partitive ("puhua suomea", "osata
// ranskaa", "opiskella englantia"), by the English verb's forms.
// Rule 2rw: verbs that give their object a colour or a state, and the
// words that may stand between them and the object's noun.
const Text kResultVerbs =
    " paint paints painted painting dye dyes dyed dyeing colour colours coloured color colors colored"
    " make makes made making turn turns turned drive drives drove driven ";
const Text kBeforeObjectNoun = " the a an my your his her its our their this that these those ";
// (The list of the rule's gate, as the transfer writes the words.)
const Text kResultAdjectives =
    " valkoinen musta punainen sininen vihre\xE4 keltainen ruskea harmaa vaaleanpunainen oranssi violetti iloinen"
    " onnellinen surullinen v\xE4synyt vihainen hermostunut sairas hullu puhdas likainen m\xE4rk\xE4 kuiva"
    " n\xE4lk\xE4inen janoinen uninen kateellinen ylpe\xE4 ";
const Text kPluralNounsWithoutS = " children people men women teeth feet us them ";

// The English word ends as a plural noun does ("walls", "children").
bool EnglishPluralNoun(const Text& word) {
  const Text w = LCase(word);
  return ((EndsWith(w, "s") && !EndsWith(w, "ss")) || InList(w, kPluralNounsWithoutS)).is_true();
}

// 2rw: the source slot of the object's noun before this adjective of a
// result ("painted the old fence white", "made my mother very happy",
// "painted the doors of the sauna blue": "doors"), or 0: a noun or a
// pronoun right before the adjective (or "very"), a verb of kResultVerbs
// before it with only owners, articles, an "of" and a few words of the
// noun phrase between, all apart by blanks.
Num ResultObjectNoun() {
  const Num& SI = SourceIndex;
  Num noun;
  noun = SI - 2;
  if ((noun > 0).is_true() && LCaseIn(S(noun), " very really so too ").is_true()) noun = noun - 2;
  if (!(noun > 2).is_true() || LCaseIn(S(noun), kBeforeObjectNoun).is_true() || LCaseIn(S(noun), kResultVerbs).is_true())
    return 0;
  for (Num k = noun - 2; (k >= 1 && k >= noun - 12).is_true(); k = k - 2) {
    if (!(S(k + 1) == " ").is_true()) return 0;
    if (LCaseIn(S(k), kResultVerbs).is_true()) return noun;
    // (The noun before "of" is the object: "the doors of the sauna".)
    if (LCaseIs(S(k), "of").is_true() && (k > 2).is_true() && !LCaseIn(S(k - 2), kBeforeObjectNoun).is_true()) {
      noun = k - 2;
      continue;
    }
    if (LCaseIn(S(k), " in on at to from with for of by and or but not if when me you him it us them ").is_true())
      return 0;
  }
  return 0;
}

const Text kLanguageVerbs =
    " speak speaks spoke speaking know knows knew learn learns learned learnt learning study studies"
    " studied studying understand understands understood teach teaches taught teaching ";
// Nouns a language word stands before as their attribute ("learn French
// grammar"): the language is then no object.
const Text kLanguageAttributeNouns =
    " grammar language word words class classes lesson lessons teacher book books text literature course culture ";
// Words of number and quantity before a noun: no adjective of it ("kolme
// tuntia", "enemm\xE4n rahaa" keep their own rules).
const Text kQuantityWords =
    " more most much many few little less enough several lot bit couple some any no every each all both half ";
// Verbs of asking for, getting and giving a thing, by the English verb's
// forms: "more" of their object is "lis\xE4\xE4" ("need more bread").
const Text kVerbsOfGetting =
    " need needs needed want wants wanted like get gets got buy buys bought bring brings brought give gives gave"
    " order orders ordered have add adds added send sends sent take took pour fetch ";
// Places one leaves ("left the house": "l\xE4hti talosta"), as the post-edit
// that tells a thing left from a place leaving reads them.
const Text kPlacesLeft =
    " home house flat office room school city country town hotel party work station airport shop building"
    " village island meeting ";
// "a little" before the noun: "I drink a little water." gives "Juon v\xE4h\xE4n
// vett\xE4." (was "vesi"). Each read nested under the one before it, so
// that none fails at the sentence's first words.
// (So "a bit of": "I have a bit of time." gives "Minulla on v\xE4h\xE4n aikaa.")
bool ALittleBefore() {
  return (SourceIndex > 4).is_true() && (TargetIndex > 2).is_true() && (Tr(-2) == "v\xE4h\xE4n").is_true() &&
         ((LCaseIs(Sr(-2), "little") && LCaseIs(Sr(-4), "a")) || (LCaseIs(Sr(-2), "of") && LCaseIs(Sr(-4), "bit")))
             .is_true();
}
// "like" two slots back is the verb its subject pronoun took in, a form of
// "pit\xE4\xE4" ("I like Anna." gives "Pid\xE4n Annasta.", was "Pid\xE4n Anna"), not
// the "like" of likeness ("He looks like Tom.").
bool LikedByItsSubject() {
  return (SourceIndex > 2).is_true() && LCaseIs(Sr(-2), "like").is_true() &&
         (BeginsWith(LCase(Tr(-2)), "pid") || BeginsWith(LCase(Tr(-2)), "pit")).is_true();
}
// "to" and a verb follow the word: "told the children to sit", not "told
// the story to the children".
bool ToDoFollows() {
  return (S(SourceIndex + 1) == " " && LCaseIs(S(SourceIndex + 2), "to") && S(SourceIndex + 3) == " ").is_true() &&
         !LCaseIn(S(SourceIndex + 4), " the a an my your his her our their this that these those me you him us them ")
              .is_true() &&
         !BeginsWithCapital(S(SourceIndex + 4)).is_true();
}
// A number or a word of quantity.
bool QuantityWord(const Text& english) {
  return InList(english, kQuantityWords).is_true() || InList(english, NumberWords).is_true() ||
         (Val(english) > 0).is_true();
}
// Nouns of time: "this week", "that summer" after a verb say when, and are
// no object.
const Text kTimeNouns = " morning evening afternoon night day week weekend month year summer winter spring autumn time ";
// The negation verb in its persons.
const Text kNegations = " en et ei emme ette eiv\xE4t ";
// A negation verb leads one of the three slots of words before the
// receiver: "En antanut h\xE4nelle kirjaa." (2u and its kin).
bool NegatedBefore() {
  for (int k = 4; k <= 8; k += 2) {
    if (!(TargetIndex > k).is_true()) break;
    if (InList(LeadingWord(Tr(-k)), kNegations).is_true()) return true;
  }
  return false;
}
// Words before a noun that make it no bare mass word.
const Text kDeterminers =
    " a an the this that these those my your his her its our their some any every no each one two three ";
// 2b: "Voitko" + "avata" + "the window": a question's opener took the
// subject pronoun into its person, and its slot stands empty.
bool SubjectInOpener() {
  if (!(TargetIndex == 7 && Tr(-4) == "").is_true()) return false;
  const Text opener = LCase(LeadingWord(T(1)));
  return (EndsWith(opener, "ko") || EndsWith(opener, "k\xF6")).is_true();
}

// 2b: the source slots a noun found as a group of words reaches back
// over: "winter coat" ("talvitakki") is one word in the target and two in
// the source, so its article stands two slots further back. 0 for a word
// found alone.
int GroupReach() {
  if (!Contains(LookedUpForm, " ").is_true()) return 0;
  const Num blank = InStrRev(LookedUpForm, " ");
  if (!(LCase(Sr(0)) == Mid(LookedUpForm, blank + 1)).is_true()) return 0;
  int blanks = 0;
  for (const char c : std::string_view(LookedUpForm.str())) blanks += c == ' ' ? 1 : 0;
  return 2 * blanks;
}

// 2pa: a possession phrase, "minulla on", "Meillä oli": its first word is
// in the adessive.
bool EndsWithPossessor(const Text& phrase) {
  const Num blank = InStrRev(phrase, " ");
  if (!(blank > 3).is_true()) return false;
  const Text owner = Left(phrase, blank - 1);
  return (EndsWith(owner, "lla") || EndsWith(owner, "ll\xE4")).is_true();
}

// 2n.has: a noun that has, in the adessive or the inessive, with or
// without its owner's suffix ("is\xE4ll\xE4ni", "talossa", "kaupassamme").
bool OwnerWhoHas(const Text& word) {
  std::string w = word.str();
  for (std::string_view suffix : WORDS("ni", "si", "mme", "nne", "nsa", "ns\xE4")) {
    if (w.size() > suffix.size() + 4 && w.ends_with(suffix)) {
      w.resize(w.size() - suffix.size());
      break;
    }
  }
  for (std::string_view ending : WORDS("lla", "ll\xE4", "ssa", "ss\xE4")) {
    if (w.size() > 4 && w.ends_with(ending)) return true;
  }
  return false;
}

// The whole object written last (2a, 2b, 2c).
void NoteWholeObject() {
  LastWholeObject().translation = TranslationCount();
  LastWholeObject().sentence = SentenceIndex;
  LastWholeObject().source = SourceIndex;
  LastWholeObject().plural = false;
}

// Forms of "olla": what follows them is no object.
const Text kOllaForms = " on ole olen olet olemme olette ovat oli olin olit olimme olitte olivat ollut olleet ";

// 2k: the forms of "tietää" and those of "tuntea" in their person, and the
// nouns of people one knows rather than knows of.
struct KnowForm {
  const char* tietaa;
  const char* tuntea;
  const char* capital;
};
constexpr KnowForm kKnowForms[] = {
    {"tied\xE4n", "tunnen", "Tunnen"},         {"tied\xE4t", "tunnet", "Tunnet"},
    {"tiet\xE4\xE4", "tuntee", "Tuntee"},       {"tied\xE4mme", "tunnemme", "Tunnemme"},
    {"tied\xE4tte", "tunnette", "Tunnette"},   {"tiet\xE4v\xE4t", "tuntevat", "Tuntevat"},
    {"tiesin", "tunsin", "Tunsin"},           {"tiesi", "tunsi", "Tunsi"},
    {"tiesit", "tunsit", "Tunsit"},           {"tiesimme", "tunsimme", "Tunsimme"},
    {"tiesitte", "tunsitte", "Tunsitte"},     {"tiesiv\xE4t", "tunsivat", "Tunsivat"},
    {"tied\xE4tk\xF6", "tunnetko", "Tunnetko"}, {"tiet\xE4\xE4k\xF6", "tunteeko", "Tunteeko"},
    // (the perfect's participle: "I have known her." gives "Olen tuntenut h\xE4net.")
    {"tiennyt", "tuntenut", "Tuntenut"},     {"tienneet", "tunteneet", "Tunteneet"},
};
// 2k.person: the person pronouns a clause can end with, whole.
struct PersonObject {
  const char* english;
  const char* accusative;
};
constexpr PersonObject kPersonObjects[] = {
    {"her", "h\xE4net"}, {"him", "h\xE4net"}, {"me", "minut"}, {"us", "meid\xE4t"}, {"them", "heid\xE4t"},
};
// 2g.person: the words that open a second object after the person given
// it ("gave the boy his book", "give the child a glass of water").
const char* const kSecondObjectOpenings =
    " a an the some my your his her our their this that these those two three four five ";

// 9a: the subject pronouns of a copula question.
struct QuestionSubject {
  const char* english;
  const char* finnish;
  const char* olla;  // the present of "olla" in its person
};
constexpr QuestionSubject kQuestionSubjects[] = {
    {"i", "min\xE4", "olen"}, {"you", "sin\xE4", "olet"}, {"we", "me", "olemme"}, {"they", "he", "ovat"},
    {"he", "h\xE4n", "on"},   {"she", "h\xE4n", "on"},    {"it", "se", "on"},
};

// 17b: "would" agreed with its subject, then "not": the negation verb in
// that person ("minä olisin ei" + "mennä" gives "minä en menisi").
struct ConditionalNegation {
  const char* auxiliary;
  const char* negation;
};
constexpr ConditionalNegation kConditionalNegations[] = {
    {"olisin", "en"}, {"olisit", "et"}, {"olisimme", "emme"}, {"olisitte", "ette"}, {"olisivat", "eiv\xE4t"},
};

}  // namespace

bool KnowAsTuntea(int k) {
  for (const KnowForm& row : kKnowForms) {
    if (!(LCaseIs(Tr(k), row.tietaa)).is_true()) continue;
    Tr(k) = BeginsWithCapital(Tr(k)).is_true() ? Text(row.capital) : Text(row.tuntea);
    return true;
  }
  return false;
}

// 2ia: the clause so far is an imperative or a passive ("let's") and the
// verbs it governs, with no subject: every code a verb's or an absorbed
// word's, the first a verb's, and no "älä" (a negation's object is
// partitive).
bool ImperativeChain() {
  const std::string& codes = ClassHistory.str();
  if (codes.size() < 4) return false;
  // ("let's" leaves its slot empty, absorbed: "8803")
  if (codes.compare(0, 2, "03") != 0 && !(codes.compare(0, 2, "88") == 0 && LCaseIs(S(1), "let's")).is_true()) {
    return false;
  }
  for (std::size_t i = 0; i + 1 < codes.size(); i += 2) {
    if (codes.compare(i, 2, "03") != 0 && codes.compare(i, 2, "88") != 0) return false;
  }
  if ((S(SourceTokenCount) == "?").is_true()) return false;
  return !LCaseIn(LeadingWord(T(1)), " \xE4l\xE4 \xE4lk\xE4\xE4 ").is_true();
}

bool KnownPerson() {
  // 2k.person: "I know her." gives "Tunnen hänet.": a person pronoun that
  //     ends its clause after a form of "tietää" (a phrase's, "i know") is
  //     known as a person, "tuntea", and stands whole; "her" there is no
  //     possessive.
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  if (enfi::SourceSlotIs(1, " ") || !(TI > 2 && SI > 2).is_true()) return false;
  // (Only a word of two to four letters can be one of them.)
  const std::size_t length = Sr(0).get().size();
  if (length < 2 || length > 4) return false;
  // 2k.his: "It is his." gives "Se on hänen.": "his" that ends its clause
  //     is the owner itself.
  if ((Tr(0) == "his").is_true() && RULE("2k.his", LCaseIs(Sr(0), "his") && Tr(-1) == " ")) {
    Tr(0) = "h\xE4nen";
    WordClass = 8;
    AppendCode("88");
    return true;
  }
  if ((Tr(-1) == " ").is_true() && LCaseIn(Sr(0), " her him me us them ").is_true()) {
    for (const KnowForm& row : kKnowForms) {
      if (!(LCaseIs(Tr(-2), row.tietaa)).is_true()) continue;
      for (const PersonObject& person : kPersonObjects) {
        if (!RULE("2k.person", LCaseIs(Sr(0), person.english))) continue;
        Tr(-2) = BeginsWithCapital(Tr(-2)).is_true() ? Text(row.capital) : Text(row.tuntea);
        Tr(0) = person.accusative;
        WordClass = 8;
        AppendCode("88");
        return true;
      }
      break;
    }
    // 2k.her: "her" that ends its clause is no possessive: "hänet".
    //     (After a verb the object pronoun rules decide: "Kysy häneltä.")
    if (RULE("2k.her", Tr(0) == "her" && PreviousWordClass != 3)) {
      // (After "than" the nominative: "taller than her" gives "pidempi
      // kuin h\xE4n", as entry 28a gives the other pronouns.)
      Tr(0) = (LCaseIs(Sr(-2), "than")).is_true() ? "h\xE4n" : "h\xE4net";
      WordClass = 8;
      AppendCode("88");
      return true;
    }
  }
  return false;
}

WholeObject& LastWholeObject() {
  static WholeObject last;
  static const ResetHook reset([] { last = WholeObject{}; });
  return last;
}

bool AfterWholeObjectAndAnd(int& at) {
  const WholeObject& last = LastWholeObject();
  if (last.translation != TranslationCount() || !(last.sentence == SentenceIndex && last.source > 0).is_true())
    return false;
  at = LCaseIn(Sr(-2), " a an the ").is_true() ? -4 : -2;
  if (!((last.source - at + 2 == SourceIndex).is_true() && LCaseIn(Sr(at), " and or ").is_true() &&
        !BeginsWithCapital(CasedSourceWord).is_true()))
    return false;
  // (Not the subject of a clause of its own: "I bought a car and a man
  // sold it." The noun's verb follows it.)
  const int next_at = WordClass == 5 ? 4 : 2;
  if (!(SourceIndex + next_at <= SourceTokenCount && Sr(1) == " ").is_true()) return true;
  const std::string next = LCase(Sr(next_at)).str();
  return !(lexicon::FormHasClass(next, '3') || !lexicon::EnglishBaseOfPast(next).empty());
}

// An adjective before its noun ("fresh" of "no fresh bread"): the rules of
// what one has none of inflect it as they would the noun, and the noun
// joins it in its case (names 33e).
bool AdjectiveBeforeNoun() {
  return (WordClass == 5 && Sr(1) == " ").is_true() && BeginsWithSmall(Sr(2)).is_true() &&
         !LCaseIn(Sr(2), " and or but is are was were in on at of for to with from ").is_true();
}

// Rules 2l to 2c: the case of a noun (or of the adjective before it) as an
// object, a mass word or a name. Each asks for a word of a class below 3 or
// an adjective (5), so RunSubjectRules reaches them behind one gate.
PARLENTO_BLOCK_TWICE
static bool RunNounCaseRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;


  // 2l: "speaks Finnish", "can speak French": a language after a verb of
  //     speaking or knowing is partitive and in lower case, "suomea",
  //     "ranskaa".
  // (The language is asked for only where the slots and the number hold.)
  if ((TI > 2 && SI > 2 && PluralFlag == 0).is_true() && LanguageNoun()) {
    if (RULE("2l", LCaseIn(Sr(-2), kLanguageVerbs).is_true() &&
                       !LCaseIn(Sr(2), kLanguageAttributeNouns).is_true())) {
      Tr(0) = LCase(Tr(0));
      Inflect(TI, 1, 7);
      return AppendAndLeave("01");
    }
  }

  // 2rw: "We painted the kitchen walls yellow." gives "Maalasimme keitti\xF6n
  //      sein\xE4t keltaisiksi.", "The long walk made the children tired."
  //      "Pitk\xE4 k\xE4vely teki lapset v\xE4syneiksi.": a colour or a state
  //      the object is given is the translative, in the plural after a
  //      plural object (the adjective was read as a noun joined to the
  //      object, "sein\xE4t keltainen", "aidan valkoisen").
  if (GATED(WordInList({"valkoinen", "musta", "punainen", "sininen", "vihre\xE4", "keltainen", "ruskea", "harmaa",
                        "vaaleanpunainen", "oranssi", "violetti", "iloinen", "onnellinen", "surullinen", "v\xE4synyt",
                        "vihainen", "hermostunut", "sairas", "hullu", "puhdas", "likainen", "m\xE4rk\xE4", "kuiva",
                        "n\xE4lk\xE4inen", "janoinen", "uninen", "kateellinen", "ylpe\xE4"}),
            "2rw", Tri((TI > 2 && SI > 6).is_true() &&
                       InList(Mid(Tr(0), InStrRev(Tr(0), " ") + 1), kResultAdjectives).is_true() &&
                       (ResultObjectNoun() > 0).is_true()))) {
    const Num noun = ResultObjectNoun();
    const bool plural = EnglishPluralNoun(S(noun));
    Paradigm(1, TI);
    const Text translative = FormOf(TI, plural ? 6 : 5) + "ksi";
    if (!translative.bad()) Tr(0) = translative;
    return AppendAndLeave("05");
  }

  // 1: "New York Times" keeps its three words in one slot. Only words apart
  //    by a blank, or by a title's stop ("Mrs. Jones": "Rouva Jones"),
  //    join: the blank put in place of other marks lost them ("£20 (≈ 25)"
  //    gave "£20 ≈ 25)": a sign and a character of another script count as
  //    capitals).
  if (GATED(SourceMisses(0) || (ClassBelow(3) && NumIs(ClauseClassSum, 0) && SourceCapital(0)), "1",
            ClauseClassSum == 0 && TI > 2 && WordClass < 3 && BeginsWithCapital(Sr(0)))) {
    CapitaliseR(0);
    for (int n = 0; n < 2; ++n) {
      if (RULE("1a", NextWordCapitalised() && (Sr(1) == " " || Sr(1) == ". "))) {
        // 1b: a title left as typed keeps its stop ("Dr. Jones" gave "Dr
        //     Jones"); a translated one has none ("Rouva Jones").
        if (RULE("1b", Sr(1) == ". " && IsTitleAsTyped(Tr(0)))) Tr(0) = Tr(0) + ".";
        Tr(0) = Tr(0) + " " + Sr(2);
        SI = SI + 2;
      }
    }
  }
  // 2n.some: "I need some water." gives "Tarvitsen vett\xE4.", "She bought
  //         some apples." "H\xE4n osti omenoita": after a verb "some" is the
  //         partitive of its noun, and no word of its own ("jokin vesi").
  if ((WordClass < 3 && TI > 4 && SI > 4).is_true() && (Tr(-2) == "jokin").is_true() &&
      RULE("2n.some", Tr(-2) == "jokin" && LCaseIs(Sr(-2), "some") && Tr(-1) == " " &&
                           InList(codeR(-4), " 03 88 ") && !Contains(Tr(0), " ") &&
                          !BeginsWithCapital(CasedSourceWord))) {
    Paradigm(1, TI);
    Tr(-2) = FormOf(TI, PluralFlag > 0 ? 4 : 7);
    TI = TI - 2;
    // (A partitive object, as 2p's, and a noun's slot: the noun after "and"
    // takes it too, "We bought some meat and fish." "Ostimme lihaa ja
    // kalaa", was "ja kala".)
    PartitiveMassIndex = SI;
    SetCodesR(0, "01");
    return kLeave;
  }
  // 2n.more: "I need more money." gives "Tarvitsen enemm\xE4n rahaa.": after a
  //          word of quantity ("a lot of": "paljon") the partitive,
  //          "enemm\xE4n kirjoja" in the plural.
  if ((WordClass < 3 && TI > 2 && SI > 2).is_true() && (Tr(-1) == " ").is_true() &&
      RULE("2n.more", (LCaseIn(Sr(-2), " more much less enough ") || Tr(-2) == "paljon" || Tri(ALittleBefore())) &&
                          !Contains(Tr(0), " ") &&
                          !BeginsWithCapital(CasedSourceWord))) {
    Inflect(TI, 1, PluralFlag > 0 || LCaseIs(CasedSourceWord, "people") ? 4 : 7);
    // 2n.more-add: "We need more chairs." gives "Tarvitsemme lis\xE4\xE4
    //              tuoleja.", "Would you like more tea?" "lis\xE4\xE4 teet\xE4":
    //              more of a thing one asks for, gets or gives is "lis\xE4\xE4";
    //              a comparison ("more money than ...") and a habit ("eat
    //              more vegetables") keep "enemm\xE4n".
    if ((SI > 4).is_true() && (Tr(-2) == "enemm\xE4n").is_true() &&
        RULE("2n.more-add", LCaseIs(Sr(-2), "more") && LCaseIn(Sr(-4), kVerbsOfGetting) &&
                                !(Sr(1) == " " && LCaseIs(Sr(2), "than")))) {
      Tr(-2) = "lis\xE4\xE4";
    }
    return AppendAndLeave("01");
  }
  // 2n.some-subject: "Some people like it." gives "Jotkut ihmiset pit\xE4v\xE4t
  //                 siit\xE4.": "some" before a plural that no verb stands
  //                 before is "jotkut", the noun in the plural.
  if ((WordClass < 3 && TI > 2 && SI > 2).is_true() && (LCaseIs(Tr(-2), "jokin")).is_true() &&
      RULE("2n.some-subject", LCaseIs(Sr(-2), "some") && Tr(-1) == " " &&
                                  (PluralFlag > 0 || LCaseIs(CasedSourceWord, "people")) &&
                                  (TI == 3 || !InList(codeR(-4), " 03 88 ")) && !Contains(Tr(0), " "))) {
    Paradigm(1, TI);
    Tr(-2) = BeginsWithCapital(Tr(-2)).is_true() ? Text("Jotkut") : Text("jotkut");
    Tr(0) = FormOf(TI, 3);
    MergeBlank();
    SetCodesR(0, "01");
    return kLeave;
  }
  // 2n: the object of a negated verb is partitive: "et tarvitse" + "a
  //     car" gives "autoa", "en nähnyt" + "the film" "filmiä".
  if (WordClass < 3 && SI > 2 && TI > 4 && (Tail("03") || Tail("8888"))) {
    // (And after the imperative's: "\xC4l\xE4 sy\xF6" + "the cake" gives "kakkua".)
    // (So with a duration after it: "I have painted the fence for three
    // hours." gives "aitaa", was "aidan".)
    const bool negated = PartialObjectBefore(2, 6);
    // (A verb whose object takes a case of its own keeps it under the
    // negation, rule 2g: "H\xE4n ei vastannut kysymykseen.", not "kysymystä".)
    const Governed own = negated && (SI > 4).is_true()
                             ? ObjectCase(GovernmentBefore(LCase(Sr(-4)), (SI > 6).is_true() ? LCase(Sr(-6)) : Text()))
                             : Governed::kNone;
    const bool own_case = own != Governed::kNone && own != Governed::kPartitive;
    if (RULE("2n", negated && !own_case && LCaseIn(Sr(-2), " a an the "))) {
      Inflect(TI, 1, PluralFlag > 0 ? 4 : 7);
      return AppendAndLeave("01");
    }
  }
  // 2n.this: "I haven't read that book." gives "En ole lukenut tuota
  //          kirjaa.": a demonstrative before the object of a negated verb
  //          takes the partitive too (2n knew the articles only: "tuo
  //          kirja"); the "that" read as the conjunction only before a noun
  //          that ends its clause ("I didn't see that film.").
  if ((WordClass < 3 && SI > 4 && TI > 4).is_true() && (Tr(-1) == " ").is_true() &&
      LCaseIn(Sr(-2), " this that these those ").is_true() && PartialObjectBefore(4, 8)) {
    const Governed own = ObjectCase(GovernmentBefore(LCase(Sr(-4)), (SI > 6).is_true() ? LCase(Sr(-6)) : Text()));
    for (const DemonstrativeRow& row : kDemonstratives) {
      if (!(Tr(-2) == row.word).is_true()) continue;
      if (RULE("2n.this", Tri((own == Governed::kNone || own == Governed::kPartitive) &&
                              (std::strcmp(row.word, "ett\xE4") != 0 || !(Sr(1) == " ").is_true())))) {
        Tr(-2) = row.partitive;
        Inflect(TI, 1, PluralFlag > 0 ? 4 : 7);
        return AppendAndLeave("01");
      }
      break;
    }
  }
  // 2t: "that man" -- "tuo mies": "that" before a noun is the
  //     demonstrative, not the conjunction "ett\xE4", unless a verb of
  //     saying or knowing stands before it ("I think that men ...").
  if (WordClass < 3 && SI > 2 && TI > 2) {
    // (The verb of saying is looked for only before "that".)
    const bool that = (Tr(-2) == "ett\xE4" && LCaseIs(Sr(-2), "that") && Sr(-1) == " " && Tr(-1) == " " &&
                       !BeginsWithCapital(CasedSourceWord))
                          .is_true();
    // (A noun that ends its clause has no verb of a clause of its own:
    // "Do you know that man?" gives "Tunnetko tuon miehen?", "I didn't see
    // that film." "En n\xE4hnyt tuota elokuvaa." (were "Tied\xE4tk\xF6, ett\xE4 mies",
    // "En n\xE4hnyt, ett\xE4 elokuva").)
    const bool ends_clause = that && !(Sr(1) == " ").is_true();
    const bool after_saying = that && !ends_clause && (SI > 4).is_true() && LCaseIn(Sr(-4), kSayingVerbs).is_true();
    if (RULE("2t", !after_saying && that)) {
      Tr(-2) = "tuo";
      // 2tz: after "of" it is the owner's demonstrative, a determiner as
      //      "this" is, in the genitive of its noun, so that the "of" phrase
      //      takes it in: "The roof of that house is red." gives "Tuon talon
      //      katto on punainen." (was "Katto tuo talo", the slot left
      //      absorbed). Not at the sentence's end, where the phrase's
      //      rules leave the mark apart.
      if ((SI > 4).is_true() && LCaseIs(Sr(-4), "of").is_true() &&
          RULE("2tz", Right(ClassHistory, 4) == "9188" && Tr(-3) == " " && Sr(1) == " ")) {
        MidSet(ClassHistory, Len(ClassHistory) - 1, 2, "05");
        Tr(-2) = PluralFlag > 0 ? Text("noiden") : Text("tuon");
      }
    }
  }
  // 2g: verbs whose object takes a case of its own: "pid\xE4n" + "tea" gives
  //     the elative "teest\xE4", "vastasi" + "the question" the illative
  //     "kysymykseen", "odotamme" + "for the bus" the partitive "bussia".
  //     The verb's source word stands before the noun, or before its
  //     article or demonstrative ("this song": "t\xE4st\xE4 laulusta"), and
  //     "wait" before its "for".
  if (WordClass < 3 && SI > 4 && TI > 2 && (Tail("03") || Tail("8888") || Tail("05") || Tail("88"))) {
    const bool after_word = (Tail("03") || Tail("8888") || Tail("05")).is_true();
    int k;
    k = -2;
    const DemonstrativeRow* demonstrative = nullptr;
    // (An adjective between them takes the case too: "pid\xE4n" + "the red"
    // + "car" gives "punaisesta autosta".)
    const bool adjective = (codeR(-2) == "05" && Tr(-1) == " ").is_true() &&
                           !LCaseIn(Sr(-2), " a an the this that these those ").is_true() &&
                           !Contains(Tr(-2), " ").is_true() && (SI > 6).is_true() && !QuantityWord(LCase(Sr(-2)));
    if (adjective) k = k - 2;
    // (A noun of two words found whole, "ice cream" "j\xE4\xE4tel\xF6", took
    // the source slot of its first word too: "I like ice cream." gives
    // "Pid\xE4n j\xE4\xE4tel\xF6st\xE4.", was "j\xE4\xE4tel\xF6".)
    if (!adjective && Contains(LookedUpForm, " ").is_true() && !Contains(Tr(0), " ").is_true() && !Contains(Mid(LookedUpForm, InStr(LookedUpForm, " ") + 1), " ").is_true() &&
        (SI > 6).is_true() && (LCase(Sr(-2)) == FirstWordOf(LookedUpForm)).is_true()) {
      k = k - 2;
    }
    if (LCaseIn(Sr(k), " a an the ").is_true()) k = k - 2;
    if (LCaseIn(Sr(k), " this that these those ").is_true()) {
      for (const DemonstrativeRow& row : kDemonstratives) {
        if ((Tr(-2) == row.word).is_true()) demonstrative = &row;
      }
      k = k - 2;
    }
    Text verb, before;
    verb = LCase(Sr(k));
    if ((SI + k > 2).is_true()) before = LCase(Sr(k - 2));
    // "Wait a moment": a length of time is no object ("Odota hetki").
    // So is "an hour" after "wait for" ("Odotimme tunnin.", not "tuntia").
    const bool duration = LCaseIn(Sr(0), " moment minute minutes second seconds while ").is_true() ||
                          (LCaseIn(Sr(0), " hour day week month year ").is_true() &&
                           LCaseIn(Sr(-2), " a an ").is_true());
    const enfi::Government* government = GovernmentBefore(verb, before);
    // (A phrase that holds the verb and its preposition in one slot, "she is
    // afraid of" "hän pelkää", is the verb: "Hän pelkää pimeää.")
    const bool joined_in_phrase = enfi::JoinedBy(government, verb.str()) && Tail("88").is_true();
    const bool after_verb =
        !duration && (demonstrative || adjective
                          ? after_word && (Tail("05") || Tail("88")).is_true() && (k == -4 || k == -6)
                          : (Tail("03") || Tail("8888")).is_true() || joined_in_phrase);
    Governed governs = ObjectCase(government);
    // 2g.person: "Please tell the teacher that I am ill." gives "Kerro
    //            opettajalle, ett\xE4 ...": a person right after a verb that
    //            addresses one takes the verb's case of a person, the
    //            allative (was "Kerro opettaja").
    //            So a person given, shown or sent a thing, where the thing
    //            follows ("I gave the boy his book." gives "Annoin pojalle
    //            h\xE4nen kirjansa.", was "pojan"), and a person asked, in the
    //            ablative ("Ask the teacher." gives "Kysy opettajalta.", was
    //            "opettaja").
    // (So the plural of one: "I gave the children a book." gives "Annoin
    // lapsille kirjan", was "lapsen kirja"; "showed the guests the house".)
    const bool person_noun = PersonNounOrPlural(Sr(0));
    const bool thing_follows =
        (S(SI + 1) == " ").is_true() && LCaseIn(S(SI + 2), kSecondObjectOpenings).is_true();
    const Governed person_case = PersonCase(government);
    if (governs == Governed::kNone && !demonstrative && person_noun &&
        (LCaseIn(verb, " tell tells told ").is_true() || thing_follows ||
         person_case == Governed::kAblative) &&
        (person_case == Governed::kAllative || person_case == Governed::kAblative) &&
        RULE("2g.person", after_verb)) {
      governs = person_case;
    }
    // 2g.told: one told or asked to do a thing is ordered or asked to, in
    //          the partitive: "The teacher told the children to sit down."
    //          gives "Opettaja k\xE4ski lapsia istumaan.", "I asked the driver
    //          to stop." "Pyysin kuljettajaa pys\xE4htym\xE4\xE4n." (were "kertoi
    //          lapsille", "Kysyin kuljettajan"; the verb becomes "k\xE4ske\xE4" or
    //          "pyyt\xE4\xE4" after the rules, as for "me"). Not a thing told to
    //          someone: "He told the story to the children."
    if ((governs == Governed::kNone || governs == Governed::kAllative || governs == Governed::kAblative) &&
        !demonstrative && LCaseIn(verb, " tell tells told ask asks asked ").is_true() &&
        RULE("2g.told", after_verb && ToDoFollows())) {
      governs = Governed::kPartitive;
    }
    // 2g.leave: "We left the hotel in the morning." gives "L\xE4hdimme
    //           hotellista aamulla.": a place one leaves is left from, the
    //           elative (was "hotellin"); a thing left stays whole ("I left
    //           my keys": "J\xE4tin avaimeni").
    if (governs == Governed::kNone && LCaseIn(verb, " leave leaves left leaving ").is_true() &&
        RULE("2g.leave", LCaseIn(Sr(0), kPlacesLeft) && after_verb)) {
      governs = Governed::kElative;
      // (Home is left from "kotoa": "I leave home at eight.")
      if (LCaseIs(Sr(0), "home").is_true()) {
        Tr(0) = "kotoa";
        return AppendAndLeave("01");
      }
    }
    // 2gd: "We waited for an hour." gives "Odotimme tunnin.": a length of
    //      time after a verb whose object is partitive ("odottaa") is how
    //      long, the accusative; an order keeps the nominative ("Odota
    //      hetki.": the verb opens the sentence or follows "please").
    if (duration && governs == Governed::kPartitive && !demonstrative && !adjective) {
      const int verb_at = LCaseIs(Sr(k), "for").is_true() ? k - 2 : k;
      const bool order = BeginsWithCapital(Sr(verb_at)).is_true() || LCaseIs(Sr(verb_at - 2), "please").is_true();
      if (LCaseIn(Sr(-2), " a an ").is_true() && !order && (PluralFlag == 0).is_true()) {
        if (RULE("2gd", (Tail("03") || Tail("8888")).is_true() || joined_in_phrase)) {
          Paradigm(1, TI);
          Tr(0) = FormOf(TI, 1);
          return AppendAndLeave("01");
        }
      }
    }
    core::RuleSite* site = governs == Governed::kElative    ? &k2gElative
                           : governs == Governed::kIllative  ? &k2gIllative
                           : governs == Governed::kPartitive ? &k2gPartitive
                           // (The allative of "call": "Soitin l\xE4\xE4k\xE4rille."; a
                           // demonstrative or a number called is left: "Soita
                           // t\xE4h\xE4n numeroon.")
                           : governs == Governed::kAllative && !demonstrative &&
                                   !LCaseIn(Sr(0), " number numbers ").is_true()
                               ? &k2gAllative
                           : governs == Governed::kAblative ? &k2gAblative
                                                            : nullptr;
    if (site != nullptr &&
        core::Fire(*site, after_verb && !BeginsWithCapital(CasedSourceWord).is_true())) {
      // (The plural on the plural stems: "pid\xE4n n\xE4ist\xE4 kengist\xE4".)
      const bool plural = (PluralFlag > 0).is_true();
      const auto governed_form = [&](const Num& at) -> Text {
        Paradigm(1, at);
        if (governs == Governed::kIllative) return Stem(at) + FormTable(plural ? 9 : 8);
        if (governs == Governed::kAllative) return Stem(at) + FormTable(plural ? 6 : 5) + "lle";
        if (governs == Governed::kAblative) {
          return Stem(at) + FormTable(plural ? 6 : 5) +
                 ((Right(FormTable(4), 1) == "\xE4").is_true() ? Text("lt\xE4") : Text("lta"));
        }
        if (governs == Governed::kElative) {
          return Stem(at) + FormTable(plural ? 6 : 5) +
                 ((Right(FormTable(4), 1) == "\xE4").is_true() ? Text("st\xE4") : Text("sta"));
        }
        return Stem(at) + FormTable(plural ? 4 : 7);
      };
      if (adjective) {
        // (From the adjective's own base where a rule before inflected it
        // after its preposition: "laughed at his pink coat" gives
        // "vaaleanpunaiselle takilleen", was "vaaleanpunaisenelle".)
        if ((AdjectiveBaseIndex + 2 == SI).is_true() && (AdjectiveBaseForm != "").is_true()) {
          Tr(-2) = AdjectiveBaseForm;
        }
        const Text adjective_form = governed_form(TI - 2);
        Tr(-2) = adjective_form;
      }
      Tr(0) = governed_form(TI);
      if (adjective) {
        MergeBlank();
        DropCodes();
      }
      if (demonstrative) {
        Tr(-2) = governs == Governed::kIllative  ? demonstrative->illative
                 : governs == Governed::kElative ? demonstrative->elative
                                                 : demonstrative->partitive;
        MergeBlank();
        DropCodes();
      }
      return AppendAndLeave("01");
    }
  }
  // 2u: "I gave her a book." gives "Annoin hänelle kirjan.": a noun after
  //     the person a verb addresses (the allative or ablative pronoun) and
  //     an article is the verb's whole object, the genitive; under a
  //     negation the partitive. (An imperative's object stays whole in the
  //     nominative: "Anna hänelle kirja.")
  if ((WordClass < 3 && PluralFlag == 0).is_true() && (TI > 4 && SI > 4).is_true() && Tail("88").is_true() &&
      (Tr(-1) == " ").is_true() && LCaseIn(Sr(-2), " a an the ").is_true() &&
      LCaseIn(Sr(-4), " me you him her us them ").is_true()) {
    // (Guarded: a plural the dictionary gave whole, "papers" "paperit", is
    // the whole object already: "I will send you the papers." gives
    // "L\xE4het\xE4n sinulle paperit.", was "paperin".)
    if (RULE("2u", (EndsWith(Tr(-2), "lle") || EndsWith(Tr(-2), "lta") || EndsWith(Tr(-2), "lt\xE4")) &&
                       !Contains(Tr(0), " ") && !BeginsWithCapital(CasedSourceWord) && SI != 7 &&
                       !(EndsWith(Tr(0), "t") && EndsWith(LCase(Sr(0)), "s")))) {
      const bool negated = NegatedBefore();
      Inflect(TI, 1, negated ? 7 : 1);
      return AppendAndLeave("01");
    }
  }
  // 2uw: so the adjective before it, in the genitive, which 2c then gives
  //      its noun too: "I gave him a big book." gives "Annoin h\xE4nelle ison
  //      kirjan." (was "iso kirja"), "She bought me a new phone." "uuden
  //      puhelimen". (An adjective whose base ends in -n, "l\xE4mmin", waits
  //      as 2b's does.)
  if ((WordClass == 5 && PluralFlag == 0).is_true() && (TI > 4 && SI > 4).is_true() && Tail("88").is_true() &&
      (Tr(-1) == " ").is_true() && LCaseIn(Sr(-2), " a an the ").is_true() &&
      LCaseIn(Sr(-4), " me you him her us them ").is_true() && !Contains(Tr(0), " ").is_true() &&
      !(EndsWith(Tr(0), "n") && !EndsWith(Tr(0), "nen")).is_true() && !QuantityWord(LCase(Sr(0)))) {
    if (RULE("2uw", (EndsWith(Tr(-2), "lle") || EndsWith(Tr(-2), "lta") || EndsWith(Tr(-2), "lt\xE4")) && SI != 7)) {
      const bool negated = NegatedBefore();
      // (Under a negation the partitive, as 2c.n gives its noun: "En antanut
      // h\xE4nelle isoa kirjaa.")
      Inflect(TI, 1, negated ? 7 : 1);
      g_adjective_after_receiver = TI.Int();
      g_adjective_sentence = SentenceKey();
      return AppendAndLeave("01");
    }
  }
  // 2u.noun: "I gave my sister a present." gives "Annoin sisarelleni
  //          lahjan." (was "lahja"): the same after a person noun given or
  //          asked ("the boy", "my sister"), whose verb stands before its
  //          article or owner; an order's object stays whole ("Anna
  //          pojalle kirja.": the verb opens the sentence).
  if ((WordClass < 3 && PluralFlag == 0).is_true() && (TI > 4 && SI > 9).is_true() &&
      (Tail("01") || Tail("88")).is_true() && (Tr(-1) == " ").is_true() && LCaseIn(Sr(-2), " a an the ").is_true() &&
      PersonNounOrPlural(Sr(-4)) &&
      LCaseIn(Sr(-6), " the a an my your his her our their ").is_true() && !BeginsWithCapital(Sr(-8)).is_true() &&
      !LCaseIs(Sr(-10), "please").is_true()) {
    // (So a person asked, in the ablative: "The teacher asked the children a
    // question." gives "kysyi lapsilta kysymyksen", was "kysymys".)
    if (RULE("2u.noun", (EndsWith(Tr(-2), "lle") || EndsWith(Tr(-2), "lleni") || EndsWith(Tr(-2), "llesi") ||
                         EndsWith(Tr(-2), "lleen") || EndsWith(Tr(-2), "llemme") || EndsWith(Tr(-2), "lta") ||
                         EndsWith(Tr(-2), "lt\xE4")) &&
                            !Contains(Tr(0), " ") && !(EndsWith(Tr(0), "t") && EndsWith(LCase(Sr(0)), "s")))) {
      bool negated = false;
      for (int k = 4; k <= 8; k += 2) {
        if (TI > k) negated = negated || InList(LeadingWord(Tr(-k)), kNegations).is_true();
      }
      Inflect(TI, 1, negated ? 7 : 1);
      return AppendAndLeave("01");
    }
  }
  // 2u.name: so after a name given or asked a thing: "I gave Tom the book
  //          yesterday." gives "Annoin Tomille kirjan eilen." (was "kirja");
  //          an order's object stays whole ("Give Tom the book." "Anna
  //          Tomille kirja.": the verb opens the sentence).
  if ((WordClass < 3 && PluralFlag == 0).is_true() && (TI > 4 && SI > 7).is_true() &&
      (Tail("01") || Tail("88")).is_true() && (Tr(-1) == " ").is_true() && LCaseIn(Sr(-2), " a an the ").is_true() &&
      BeginsWithCapitalLetter(Sr(-4)).is_true() && !BeginsWithCapital(Sr(-6)).is_true() &&
      !LCaseIs(Sr(-8), "please").is_true()) {
    if (RULE("2u.name", (EndsWith(Tr(-2), "lle") || EndsWith(Tr(-2), "lta") || EndsWith(Tr(-2), "lt\xE4")) &&
                            !Contains(Tr(0), " ") && !(EndsWith(Tr(0), "t") && EndsWith(LCase(Sr(0)), "s")))) {
      const bool negated = NegatedBefore();
      Inflect(TI, 1, negated ? 7 : 1);
      return AppendAndLeave("01");
    }
  }
  // 2uw.noun: so the adjective before it: "I gave my sister a big book."
  //           gives "Annoin sisarelleni ison kirjan." (was "iso kirja").
  if ((WordClass == 5 && PluralFlag == 0).is_true() && (TI > 4 && SI > 9).is_true() &&
      (Tail("01") || Tail("88")).is_true() && (Tr(-1) == " ").is_true() && LCaseIn(Sr(-2), " a an the ").is_true() &&
      PersonNounOrPlural(Sr(-4)) &&
      LCaseIn(Sr(-6), " the a an my your his her our their ").is_true() && !BeginsWithCapital(Sr(-8)).is_true() &&
      !LCaseIs(Sr(-10), "please").is_true() && !Contains(Tr(0), " ").is_true() &&
      !(EndsWith(Tr(0), "n") && !EndsWith(Tr(0), "nen")).is_true() && !QuantityWord(LCase(Sr(0)))) {
    if (RULE("2uw.noun", EndsWith(Tr(-2), "lle") || EndsWith(Tr(-2), "lleni") || EndsWith(Tr(-2), "llesi") ||
                             EndsWith(Tr(-2), "lleen") || EndsWith(Tr(-2), "llemme"))) {
      const bool negated = NegatedBefore();
      Inflect(TI, 1, negated ? 7 : 1);
      g_adjective_after_receiver = TI.Int();
      g_adjective_sentence = SentenceKey();
      return AppendAndLeave("01");
    }
  }
  // 2n.no: "She has no money." gives "Hänellä ei ole rahaa.": what a
  //     possession phrase has "no" of is partitive, and the phrase is
  //     negated here ("Heillä ei ollut lapsia.").
  // (The adjective of such a noun too: "There was no fresh bread." gives
  // "Tuoretta leip\xE4\xE4 ei ollut.", "She has no warm coat." "H\xE4nell\xE4 ei ole
  // l\xE4mmint\xE4 takkia.", were "tuore leip\xE4".)
  if ((WordClass < 3 || AdjectiveBeforeNoun()) && (TI > 4 && SI > 4).is_true() &&
      (Tr(-2) == "ei" && Tr(-1) == " ").is_true() && (LCaseIs(Sr(-2), "no")).is_true()) {
    const Text possession = Tr(-4);
    if (RULE("2n.no", (EndsWith(possession, " on") || EndsWith(possession, " oli")) &&
                          (EndsWith(FirstWordOf(possession), "lla") || EndsWith(FirstWordOf(possession), "ll\xE4")) &&
                          !Contains(Tr(0), " ") && !BeginsWithCapital(CasedSourceWord))) {
      Inflect(TI, 1, PluralFlag > 0 ? 4 : 7);
      Tr(-2) = EndsWith(possession, " oli").is_true() ? "ei ollut" : "ei ole";
      Tr(-4) = FirstWordOf(possession);
      return AppendAndLeave("01");
    }
    // 2n.there: "There is no milk." gives "Maitoa ei ole.": what there is
    //     none of is partitive too ("Huoneessa ei ole pöytää.", "Aikaa ei
    //     ollut."; the post-edit NoneThere puts it before "ei ole").
    if (RULE("2n.there", InList(possession, " on oli ") && LCaseIn(Sr(-4), " is are was were ") &&
                             LCaseIs(Sr(-6), "there") && !Contains(Tr(0), " ") &&
                             !BeginsWithCapital(CasedSourceWord))) {
      Inflect(TI, 1, PluralFlag > 0 ? 4 : 7);
      return AppendAndLeave("01");
    }
    // 2n.has: "The house has no garden." gives "Talossa ei ole
    //     puutarhaa.": so after a noun that has, whose "has" the last stage
    //     makes "ole" ("Kaupassa ei ollut maitoa.").
    if (RULE("2n.has", InList(possession, " has have had ") && LCaseIn(Sr(-4), " has have had ") && TI > 6 &&
                           OwnerWhoHas(Tr(-6)) &&
                           !Contains(Tr(0), " ") && !BeginsWithCapital(CasedSourceWord))) {
      Inflect(TI, 1, PluralFlag > 0 ? 4 : 7);
      return AppendAndLeave("01");
    }
  }
  // 2p.there: "There is milk in the fridge." gives "J\xE4\xE4kaapissa on maitoa.":
  //     a singular noun with no article right after "there is" is a mass
  //     word, partitive ("vett\xE4", was "maito", "vesi").
  if ((WordClass < 3 && PluralFlag == 0).is_true() && (TI > 2 && SI > 4).is_true() && (Tr(-1) == " ").is_true() &&
      LCaseIn(Sr(-2), " is was ").is_true() && LCaseIs(Sr(-4), "there").is_true()) {
    if (RULE("2p.there", InList(Tr(-2), " on oli ") && !Contains(Tr(0), " ") && !BeginsWithCapital(CasedSourceWord))) {
      Inflect(TI, 1, 7);
      return AppendAndLeave("01");
    }
  }
  // 2n: "minulla ei ole" + "time": what one has not is partitive, "aikaa"
  //     (the slot of "do" between them is empty); a word before its noun
  //     ("an English keyboard") is left to the noun.
  // (And the adjective before such a noun: "I don't have a new car." gives
  // "Minulla ei ole uutta autoa.", was "uusi auto".)
  const bool adjective = AdjectiveBeforeNoun() && (SI + 2 <= SourceTokenCount).is_true();
  if ((WordClass < 3 || adjective) && PluralFlag == 0 && (TI > 8).is_true() && (Tr(-1) == " ").is_true()) {
    Text possessor;
    possessor = Trim(Tr(-6));
    if ((possessor == "").is_true()) possessor = Trim(Tr(-8));
    const int n = adjective ? 2 : 0;
    // (A noun owner has its suffix after the adessive: "Sisarellani ei ole
    // aikaa", rule 13r of the suffixes.)
    for (const char* owner_suffix : {"ni", "si", "mme", "nne", "nsa", "ns\xE4"}) {
      if (EndsWith(possessor, Text("lla") + owner_suffix).is_true() ||
          EndsWith(possessor, Text("ll\xE4") + owner_suffix).is_true())
        possessor = Left(possessor, Len(possessor) - Num(static_cast<double>(std::string_view(owner_suffix).size())));
    }
    // 2nt: so before a word of time or place, or "left": "We don't have
    //      bread today." gives "Meill\xE4 ei ole lei\xE4\xE4 t\xE4n\xE4\xE4n" (was
    //      "leip\xE4 t\xE4n\xE4\xE4n"), "any bread left" "lei\xE4\xE4 j\xE4ljell\xE4".
    const bool had = InList(Tr(-2), " ole ollut ").is_true() && (Tr(-4) == "ei").is_true() &&
                     !Contains(Tr(0), " ").is_true() &&
                     (EndsWith(possessor, "lla") || EndsWith(possessor, "ll\xE4")).is_true();
    if (RULE("2n", Tri(had) && (Sr(1 + n) != " " || LCaseIn(Sr(2 + n), " to for in at on with "))) ||
        RULE("2nt", Tri(had) && LCaseIn(Sr(2 + n), " today tonight tomorrow now here there left anymore yet either again "))) {
      Inflect(TI, 1, 7);
      return AppendAndLeave("01");
    }
  }
  // 2q: "am reading" + "a book": the object of a verb in progress is
  //     partitive, "luen kirjaa", "hän juo kahvia" (a singular noun, with or
  //     without its article).
  if (WordClass < 3 && PluralFlag == 0 && (SI > 6).is_true() && (Tail("03") || Tail("8888")).is_true()) {
    const int verb = LCaseIn(Sr(-2), " a an the ").is_true() ? -4 : -2;
    if (RULE("2q", EndsWith(LCase(Sr(verb)), "ing") && LCaseIn(Sr(verb - 2), " am is are was were ") &&
                       Tr(-1) == " " && !BeginsWithCapital(CasedSourceWord))) {
      Inflect(TI, 1, 7);
      return AppendAndLeave("01");
    }
  }
  // 2p: "juo" + "coffee", "juon" + "water": a singular noun right after
  //     its verb, with no article or determiner, is a mass word, and the
  //     object of a mass word is partitive: "kahvia", "vettä". After a
  //     noun's verb ("03") or a subject pronoun's ("8888"); a name or
  //     "home" is none, nor a word before an article ("lives outside the
  //     city").
  // (2p also after a pronoun and an adverb of frequency: "I never drink
  // milk.", "She often drinks coffee.")
  bool before_article = false;
  if (SI + 2 <= SourceTokenCount) before_article = LCaseIn(Sr(2), " a an the ").is_true();
  if (WordClass < 3 && PluralFlag == 0 && SI > 2 && TI > 2 && !before_article && (Tail("03") || Tail("8888"))) {
    if (RULE("2p", !LCaseIn(Sr(-2), kDeterminers) && !BeginsWithCapital(CasedSourceWord) &&
                       Tr(0) != "koti" && !Contains(Tr(-2), " ") && !InList(Tr(-2), kOllaForms) &&
                       (Tail("03") || LCaseIn(Sr(-4), " i you he she it we they ") ||
                        AfterPronounAndAdverb() || AfterPronounAndModal()))) {
      Inflect(TI, 1, 7);
      PartitiveMassIndex = SI;
      return AppendAndLeave("01");
    }
  }
  // 2pa: "We have time." gives "Meillä on aikaa.": a singular noun with no
  //      article or determiner after "minulla on" and the like is a mass
  //      word had, partitive ("rahaa", "maitoa"; was "aika", "maito").
  if (WordClass < 3 && PluralFlag == 0 && SI > 4 && TI > 2 && !before_article && Tail("88")) {
    if (RULE("2pa", LCaseIn(Sr(-2), " have has had ") && (EndsWith(Tr(-2), " on") || EndsWith(Tr(-2), " oli")) &&
                        EndsWithPossessor(Tr(-2)) && !BeginsWithCapital(CasedSourceWord) && Tr(0) != "koti" &&
                        Tr(-1) == " ")) {
      Inflect(TI, 1, 7);
      PartitiveMassIndex = SI;
      return AppendAndLeave("01");
    }
  }
  // 2pb: "I bought bread, milk and cheese." gives "Ostin leipää, maitoa ja
  //      juustoa.": a bare noun after a comma and a mass object in the
  //      partitive is the next of a list, partitive too (28b in
  //      possessives takes the one after "and").
  if (WordClass < 3 && PluralFlag == 0 && (PartitiveMassIndex > 0 && PartitiveMassIndex + 2 == SI).is_true()) {
    if (RULE("2pb", Sr(-1) == ", " && !BeginsWithCapital(CasedSourceWord) && !Contains(Tr(0), " "))) {
      Inflect(TI, 1, 7);
      PartitiveMassIndex = SI;
      return AppendAndLeave("01");
    }
  }
  // 2p.adj: "She drinks cold water." gives "H\xE4n juo kylm\xE4\xE4 vett\xE4.": the same
  //         mass word after its adjective, both partitive.
  if (WordClass < 3 && PluralFlag == 0 && SI > 6 && TI > 4 && !before_article && Tail("05")) {
    if (RULE("2p.adj", Tr(-1) == " " && !Contains(Tr(-2), " ") && !LCaseIn(Sr(-2), kDeterminers) &&
                           !QuantityWord(LCase(Sr(-2))) &&
                           !LCaseIn(Sr(-4), kDeterminers) && InList(codeR(-4), " 03 88 ") &&
                           !InList(Tr(-4), kOllaForms) && !Contains(Tr(-4), " ") &&
                           !BeginsWithCapital(CasedSourceWord) && Tr(0) != "koti" &&
                           (codeR(-4) == "03" || LCaseIn(Sr(-6), " i you he she it we they ")))) {
      Inflect(TI - 2, 1, 7);
      Inflect(TI, 1, 7);
      PartitiveMassIndex = SI;
      MergeBlank();
      DropCodes();
      return AppendAndLeave("01");
    }
  }
  // 2: "saw the cat": the object takes the genitive, "kissan".
  // The article is read only after a verb: the first word has no word before.
  if (GATED(ClassBelow(3) && CodesEnd("03"), "2", Tail("03") && WordClass < 3)) {
    // 2ib: "Do the children sleep?" gives "Nukkuvatko lapset?": after the
    //      "do" that opens a question the noun is the subject, in the
    //      nominative, plural where it is (not the imperative's object).
    if (TI == 3 && (S(SourceTokenCount) == "?").is_true() && LCaseIn(S(1), " do does did ").is_true()) {
      if (RULE("2ib", Tr(-1) == " " && PluralFlag > 0)) Inflect(TI, 1, 3);
      return AppendAndLeave("01");
    }
    // 2i: the verb opens the sentence, an imperative: its total object
    //     is the nominative, "Sulje ikkuna", "Ota kirja".
    if (RULE("2i", TI == 3 && Tr(-1) == " ")) {
      // 2ic: in the plural the known set is the nominative plural, a set
      //      not named the partitive: "Close the doors." gives "Sulje
      //      ovet." (2i kept the singular "ovi"), "Buy apples." "Osta
      //      omenoita."
      if (RULE("2ic", PluralFlag > 0)) {
        Inflect(TI, 1, LCaseIn(Sr(-2), " the these those ").is_true() ? 3 : 4);
      }
      return AppendAndLeave("01");
    }
    // 2ia: so does the object of the verbs the imperative or the passive
    //      governs: "Muista sulkea ovi.", "Ostetaan auto."
    if (RULE("2ia", Tr(-1) == " " && ImperativeChain())) return AppendAndLeave("01");
    // 2iw: so does the object of an order joined to an order by "and": "Open
    //      the window and close the door." gives "Avaa ikkuna ja sulje ovi."
    //      (was "oven").
    if ((TI > 6).is_true() && (Tr(-4) == "ja").is_true() &&
        RULE("2iw", Tr(-1) == " " && Tr(-3) == " " && Tail("03") && Tri(enfi::ClauseOfAnOrder()))) {
      return AppendAndLeave("01");
    }
    // 2e: "When we arrived, the train had already left." gives "Kun
    //     saavuimme, juna oli jo l\xE4htenyt.": after a comma the noun opens
    //     a clause of its own, as its subject, not the verb's object (2a gave
    //     "junan").
    if (SI > 4 && InList(Sr(-2), " a an the ").is_true() &&
        RULE("2e", Contains(Sr(-3), ",") || Contains(Tr(-1), ","))) {
      if (PluralFlag > 0) Inflect(TI, 1, 3);
      return AppendAndLeave("01");
    }
    // 2f: "Before you leave, close the window." gives "..., sulje ikkuna.": the
    //     total object of an order after an opening clause is the
    //     nominative, as the imperative's opening the sentence (2i).
    //     So after a verb of two words: "If you are cold, put on a
    //     sweater." gives "..., pue villapaita." (was "villapaidan").
    const bool phrasal_order = (SI > 8).is_true() && Contains(Sr(-7), ",").is_true() &&
                               // (the phrase's last slot holds its first word again)
                               (LCase(Sr(-4)) == LCase(Sr(-6))).is_true() &&
                               !EndsWith(LCase(Sr(-6)), "s").is_true() &&
                               LCaseIn(S(1), " if when before after once while until whenever ").is_true();
    if (SI > 6 && InList(Sr(-2), " a an the ").is_true() &&
        RULE("2f", (((Contains(Sr(-5), ",") && LCaseIn(S(1), " if when before after once while until whenever ")) ||
                     (SI > 8 && LCaseIs(Sr(-6), "so") && Contains(Sr(-7), ","))) &&
                        !EndsWith(LCase(Sr(-4)), "s") && Tr(-1) == " " && !Contains(Tr(-2), " ")) ||
                       Tri(phrasal_order && (Tr(-1) == " ").is_true()))) {
      if (PluralFlag > 0) Inflect(TI, 1, LCaseIs(Sr(-2), "the").is_true() ? 3 : 4);
      return AppendAndLeave("01");
    }
    // 2d: "I must buy a car." gives "Minun t\xE4ytyy ostaa auto.": the total
    //     object of an infinitive after a necessive verb and its owner in the
    //     genitive is the nominative, as an imperative's ("Pit\xE4isik\xF6 minun
    //     soittaa l\xE4\xE4k\xE4ri?"; 2a gave "ostaa auton").
    //     (The owner and the verb stand in two slots or, after "have to", in one.)
    if (TI > 6 && InList(Sr(-2), " a an the ").is_true() && Tr(-1) == " " && Tr(-3) == " " && Tr(-5) == " ") {
      if (RULE("2d", NecessiveBefore())) {
        if (PluralFlag > 0) Inflect(TI, 1, 3);
        return AppendAndLeave("01");
      }
    }
    // 2ab: "I want to be a doctor." gives "Haluan olla l\xE4\xE4k\xE4ri.": what one
    //      is after "olla" itself is no object, the nominative; a plural
    //      the partitive ("haluamme olla yst\xE4vi\xE4"; 2a gave "l\xE4\xE4k\xE4rin").
    if ((SI > 4 && TI > 2).is_true() && InList(Sr(-2), " a an the ").is_true() && (Tr(-1) == " ").is_true() &&
        RULE("2ab", (Tr(-2) == "olla").is_true() && LCaseIs(Sr(-4), "to be").is_true())) {
      if (PluralFlag > 0) Inflect(TI, 1, 4);
      return AppendAndLeave("01");
    }
    // 2ac: so is a noun after "been": "He has been a teacher." gives "H\xE4n
    //      on ollut opettaja." (2a gave "opettajan").
    if ((SI > 4 && TI > 2).is_true() && InList(Sr(-2), " a an the ").is_true() && (Tr(-1) == " ").is_true() &&
        RULE("2ac", enfi::ComplementOfBeen())) {
      if (PluralFlag > 0) Inflect(TI, 1, 4);
      return AppendAndLeave("01");
    }
    // 2m: "I didn't want to buy a car." gives "En halunnut ostaa autoa.",
    //     "Don't forget to buy a ticket." "\xC4l\xE4 unohda ostaa lippua.": the
    //     object of an infinitive after a negated verb is partitive, as the
    //     negated verb's own (2a gave "auton", "lipun"). "to" and the
    //     infinitive stand right before the article, the negation verb a few
    //     slots before, no mark between.
    if ((SI > 8 && TI > 4).is_true() && InList(Sr(-2), " a an the ").is_true() && LCaseIs(Sr(-6), "to").is_true() &&
        (Sr(-1) == " " && Sr(-3) == " " && Sr(-5) == " " && Tr(-1) == " ").is_true() &&
        (EndsWith(Tr(-2), "a") || EndsWith(Tr(-2), "\xE4")).is_true() && !Contains(Tr(-2), " ").is_true() &&
        RULE("2m", Tri(NegationBefore(4, 10)))) {
      Inflect(TI, 1, PluralFlag > 0 ? 4 : 7);
      return AppendAndLeave("01");
    }
    // (Not the subject after a question's "do": "Milloin elokuva alkaa?")
    // (The question's subject is asked for only after an article: the
    // article's test alone decides where it is false or fails.)
    const Tri article = InList(Sr(-2), " a an the ");
    if (RULE("2a", article.is_true() ? Tri(!enfi::SubjectOfQuestionDo()) : article)) {
      // (Guarded: a plural object takes no genitive, as passives 11a: after
      // "the" the whole set, the nominative plural, else the partitive
      // plural; "The boy fed the birds." gives "Poika ruokki linnut.", was
      // "lintujen".)
      Inflect(TI, 1, PluralFlag > 0 ? (KnownWholeSet(2) ? 3 : 4) : 1);
      if (PluralFlag == 0) NoteWholeObject();
      return AppendAndLeave("01");
    }
  }
  // 2l: "Where can I buy a ticket?" gives "Mistä voin ostaa lipun?": in a
  //     question of a question word, a modal and its subject, the object of
  //     the infinitive is whole, as in "Voin ostaa lipun." (the slot of the
  //     infinitive is no verb's code there, and the noun kept its
  //     nominative).
  // (Every part is a verdict that cannot fail: they are joined as plain
  // tests, each made only where those before it hold.)
  if ((WordClass < 3 && PluralFlag == 0).is_true() && (SI > 8).is_true() && Tail("88").is_true() && (Tr(-1) == " ").is_true() &&
      LCaseIn(Sr(-2), " a an the ").is_true() && (S(SourceTokenCount) == "?").is_true() &&
      LCaseIn(Sr(-8), " can could may might should would ").is_true() &&
      LCaseIn(Sr(-6), " i you we they he she ").is_true() &&
      (EndsWith(Tr(-2), "a") || EndsWith(Tr(-2), "\xE4")).is_true()) {
    if (RULE("2l", Tri(true))) {
      Inflect(TI, 1, 1);
      return AppendAndLeave("01");
    }
  }
  // 2k: "Tiedän" + "the answer": the object of "know" is whole, "vastauksen";
  //     a person is known with "tuntea", "Tunnen naisen".
  // (Joined as plain tests, as 2l above.)
  if ((WordClass < 3 && PluralFlag == 0).is_true() && (SI > 4).is_true() && (Tr(-1) == " ").is_true() &&
      LCaseIn(Sr(-2), " a an the ").is_true() && LCaseIn(Sr(-4), " know knows knew ").is_true()) {
    for (const KnowForm& row : kKnowForms) {
      if (RULE("2k", LCaseIs(Tr(-2), row.tietaa) && !BeginsWithCapital(CasedSourceWord))) {
        if (LCaseIn(Sr(0), kPersonNouns).is_true()) {
          Tr(-2) = BeginsWithCapital(Tr(-2)).is_true() ? Text(row.capital) : Text(row.tuntea);
        }
        Inflect(TI, 1, 1);
        return AppendAndLeave("01");
      }
    }
  }
  // 2k.this: "Do you know that man?" gives "Tunnetko tuon miehen?": so
  //     after a demonstrative ("tuo", "t\xE4m\xE4"), which takes the genitive
  //     with its noun, where the noun ends its clause (was "Tied\xE4tk\xF6 tuo
  //     mies?").
  if ((WordClass < 3 && PluralFlag == 0).is_true() && (SI > 4).is_true() && (Tr(-1) == " ").is_true() &&
      (Tr(-3) == " ").is_true() && !(Sr(1) == " ").is_true() && LCaseIn(Sr(-4), " know knows knew ").is_true()) {
    for (const DemonstrativeGenitive& demonstrative : kDemonstrativeGenitives) {
      if (!(LCaseIs(Sr(-2), demonstrative.english) && Tr(-2) == demonstrative.finnish).is_true()) continue;
      for (const KnowForm& row : kKnowForms) {
        if (!RULE("2k.this", LCaseIs(Tr(-4), row.tietaa) && !BeginsWithCapital(CasedSourceWord))) continue;
        if (LCaseIn(Sr(0), kPersonNouns).is_true()) {
          Tr(-4) = BeginsWithCapital(Tr(-4)).is_true() ? Text(row.capital) : Text(row.tuntea);
        }
        Tr(-2) = demonstrative.genitive;
        Inflect(TI, 1, 1);
        return AppendAndLeave("01");
      }
      break;
    }
  }
  // 2j: "I met Tom." gives "Minä tapasin Tomin.": a name right after its
  //     verb (a subject pronoun's, "8888", or a noun's, "03") is its object,
  //     in the case the verb governs ("Pidän Tomista", "Rakastan Annaa"),
  //     else whole, the genitive. Not after a form of "olla" ("Tämä on Tom").
  //     A sign is no name ("I give — the book." gave "annan —lle").
  // (Joined as plain tests, as 2l above, the capital first.)
  if ((WordClass < 3 && PluralFlag == 0).is_true() && BeginsWithCapitalLetter(CasedSourceWord).is_true() &&
      (SI > 4 && TI > 2).is_true() && (Tr(-1) == " ").is_true() &&
      (Tail("03") || (Tail("8888") && InList(Tr(-4), kObjectSubjects))).is_true() && (Sr(-1) == " ").is_true() &&
      !(Sr(1) == " " && BeginsWithCapital(Sr(2))).is_true() && !Contains(Tr(0), " ").is_true() &&  // "New York City"
      !InList(Tr(-2), kOllaForms).is_true() && !Contains(Tr(-2), " ").is_true() &&
      (!LCaseIn(Sr(-2), kNotObjectWords).is_true() || LikedByItsSubject()) && !enfi::SubjectOfQuestionDo()) {
    // A name is a person: "Soitin Tomille", "Pidän Tomista".
    const Governed governs = PersonCase(GovernmentBefore(LCase(Sr(-2)), LCase(Sr(-4))));
    if (RULE("2j", true)) {
      Paradigm(1, TI);
      if (governs == Governed::kNone) {
        Tr(0) = FormOf(TI, 1);
      } else if (governs == Governed::kAllative) {
        Tr(0) = FormOf(TI, 5) + "lle";
      } else if (governs == Governed::kAblative) {
        Tr(0) = FormOf(TI, 5) + ((Right(FormTable(4), 1) == "\xE4").is_true() ? Text("lt\xE4") : Text("lta"));
      } else if (governs == Governed::kIllative) {
        Tr(0) = FormOf(TI, 8);
      } else if (governs == Governed::kElative) {
        Tr(0) = FormOf(TI, 5) + ((Right(FormTable(4), 1) == "\xE4").is_true() ? Text("st\xE4") : Text("sta"));
      } else {
        Tr(0) = FormOf(TI, 7);
      }
      CapitaliseR(0);
      return AppendAndLeave("01");
    }
  }
  // 2b.and: "She bought a red dress and a black hat." gives "H\xE4n osti
  //     punaisen mekon ja mustan hatun.": an adjective after "and" and a
  //     whole object opens the next whole object, in the genitive (2c then
  //     gives its noun the genitive too; was "ja musta hattu").
  if (WordClass == 5 && PluralFlag == 0 && TI > 4) {
    int at = 0;
    if (AfterWholeObjectAndAnd(at) &&
        RULE("2b.and", InList(Tr(-2), " ja tai ") && Tr(-1) == " " && !Contains(Tr(0), " ") &&
                           !(EndsWith(Tr(0), "n") && !EndsWith(Tr(0), "nen")) && !QuantityWord(LCase(Sr(0))))) {
      Inflect(TI, 1, 1);
      return AppendAndLeave("01");
    }
  }
  // 2b: "hän avasi" + "the door": the object after a subject pronoun and
  //     its verb, which the verb phrase absorbed ("8888"), takes the
  //     genitive too, "oven"; its adjective first, "ison". Not after a form
  //     of "olla" ("hän on opettaja"), a preposition ("menemme to the
  //     mökki") or in the plural.
  if (Tail("8888") && TI > 4 && PluralFlag == 0 && (WordClass < 3 || WordClass == 5)) {
    // (Not where the verb's object takes a case of its own: "h\xE4n pit\xE4\xE4" +
    // "the new" waits for its noun, "uudesta talosta".)
    // (A noun found as a group reaches back over its words: "I need a
    // winter coat." gives "Tarvitsen talvitakin.", was "talvitakki".)
    const int g = GroupReach();
    const bool governed = (SI > 6 + g).is_true() &&
                          ObjectCase(GovernmentBefore(LCase(Sr(-4 - g)), LCase(Sr(-6 - g)))) != Governed::kNone;
    // (Guarded: not after a comma, where the noun opens a clause of its own
    // as its subject: "When we arrived, the shop was closed." gives "Kun
    // saavuimme, kauppa oli kiinni.", was "kaupan".)
    if (RULE("2b", LCaseIn(Sr(-2 - g), " a an the ") && !LCaseIn(Sr(-4 - g), PrepositionList) && !governed &&
                       !Contains(Sr(-3 - g), ",") &&
                       (InList(Tr(-4), kObjectSubjects) || SubjectInOpener()) &&
                       !Contains(Tr(-2), " ") && !InList(Tr(-2), kOllaForms) &&
                       // (An adjective whose own base ends in -n, "l\xE4mmin", is
                       // one too: "I bought a warm jacket." gives "Ostin
                       // l\xE4mpim\xE4n takin.", was "l\xE4mmin takki".)
                       !(WordClass == 5 && EndsWith(Tr(0), "n") && !EndsWith(Tr(0), "nen") &&
                         (Tr(0) != AdjectiveBaseForm || Tri(QuantityWord(LCase(Sr(0)))))) &&
                       // (Guarded: a number is no object's adjective: "It
                       // costs a hundred euros." gives "sata euroa", was
                       // "sadan euroa".)
                       !(WordClass == 5 && InList(LCase(Sr(0)), " hundred thousand million ")))) {
      // (An adjective in -nen is no genitive yet: "I bought a red car."
      // gives "Ostin punaisen auton.", was "punainen auto".)
      Inflect(TI, 1, 1);
      if (WordClass < 3) NoteWholeObject();
      return AppendAndLeave("01");
    }
  }
  // 2ba: "I want that book." gives "Minä haluan tuon kirjan.": a
  //      demonstrative between the verb and its object ("that" read as
  //      "tuo" or as the conjunction "että") takes the genitive with it,
  //      its adjective too ("näin tuon ison koiran").
  if ((Tail("8888") || Tail("8805")) && TI > 6 && PluralFlag == 0 && (WordClass < 3 || WordClass == 5)) {
    for (const DemonstrativeGenitive& row : kDemonstrativeGenitives) {
      if (!(LCaseIs(Sr(-2), row.english) && Tr(-2) == row.finnish).is_true()) continue;
      // (Not a time: "this week" after a verb says when.)
      // (Or after a question's verb and its subject: "N\xE4itk\xF6 sin\xE4 t\xE4m\xE4n elokuvan?")
      const Text opener = LCase(LeadingWord(T(1)));
      const bool question_subject = InList(Tr(-4), kObjectSubjects).is_true() &&
                                    (EndsWith(opener, "ko") || EndsWith(opener, "k\xF6")).is_true();
      if (RULE("2ba", Tr(-1) == " " && Tr(-3) == " " && (InList(Tr(-6), kObjectSubjects) || question_subject) &&
                          !LCaseIn(Sr(0), kTimeNouns) &&
                          !Contains(Tr(-4), " ") && !InList(Tr(-4), kOllaForms) &&
                          !(WordClass == 5 && EndsWith(Tr(0), "n")))) {
        Tr(-2) = row.genitive;
        Inflect(TI, 1, 1);
        return AppendAndLeave("01");
      }
      break;
    }
  }
  // 2d: "Did you see" + "the dog": the object of a question with "do",
  //     "does" or "did" takes the genitive, "Näitkö sinä koiran?"; what
  //     one has stays as it is, "Onko sinulla kynä?".
  if ((SI == 9).is_true() && (WordClass < 3 && PluralFlag == 0).is_true() &&
      LCaseIn(S(1), " do does did ").is_true()) {
    if (RULE("2d", LCaseIn(S(3), " i you we they he she ") && !LCaseIn(S(5), " have has ") &&
                       LCaseIn(Sr(-2), " a an the ") &&
                       Tr(-1) == " " && !BeginsWithCapital(CasedSourceWord))) {
      Inflect(TI, 1, 1);
      return AppendAndLeave("01");
    }
  }
  // 2cw: the noun after 2uw's adjective takes its case too and joins it,
  //      also where the verb took its receiver into its own slot ("gave me"
  //      read as "antoi minulle"): "He gave me a big book." gives "H\xE4n
  //      antoi minulle ison kirjan." (was "ison kirja").
  if (Tail("01") && TI > 4 && PluralFlag == 0 && WordClass < 3 && g_adjective_after_receiver == TI.Int() - 2 && g_adjective_sentence == SentenceKey() &&
      (Tr(-1) == " ").is_true() && !Contains(Tr(0), " ").is_true()) {
    g_adjective_after_receiver = -1;
    const bool partitive = (EndsWith(Tr(-2), "a") || EndsWith(Tr(-2), "\xE4")).is_true();
    if (RULE("2cw", EndsWith(Tr(-2), "n") || Tri(partitive))) {
      Paradigm(1, TI);
      Tr(-2) = Tr(-2) + " " + FormOf(TI, partitive ? 7 : 1);
      TI = TI - 2;
      if (!partitive) NoteWholeObject();
      return kLeave;
    }
  }
  // 2c: "näin ison" + "dog": the noun after an object adjective in the
  //     genitive takes it too and joins it, "ison koiran"; "hänellä on
  //     punainen" + "car" is no object.
  if (Tail("01") && TI > 4 && PluralFlag == 0 && WordClass < 3) {
    // (A noun found as a group reaches back over its words: "a new winter
    // coat" gives "uuden talvitakin".)
    const int g = GroupReach();
    // 2c.n: after a negated verb both are partitive: "en n\xE4hnyt isoa" +
    //       "dog" gives "isoa koiraa", "en ostanut t\xE4t\xE4" + "book"
    //       "t\xE4t\xE4 kirjaa".
    if (RULE("2c.n", InList(codeR(-4), " 03 88 ") && Tr(-1) == " " &&
                         (EndsWith(Tr(-2), "a") || EndsWith(Tr(-2), "\xE4")) &&
                         (LCaseIn(Sr(-4 - g), " a an the ") || LCaseIn(Sr(-2 - g), " this that ")) &&
                         !Contains(Tr(-4), " ") && !Contains(Tr(-2), " ") && !EndsWith(CasedSourceWord, "'s") &&
                         !LCaseIn(Sr(0), kTimeNouns) && PartialObjectBefore(4, 8))) {
      Paradigm(1, TI);
      Tr(-2) = Tr(-2) + " " + FormOf(TI, 7);
      TI = TI - 2;
      return kLeave;
    }
    // (The -nen of "punainen" is a nominative; the genitive "pienen" of
    // "pieni" is none: "I bought a small house." gives "Ostin pienen
    // talon.", was "pienen talo".)
    const bool inflected_nen = (AdjectiveBaseIndex + 2 + g == SI && Tr(-2) != AdjectiveBaseForm).is_true();
    if (RULE("2c", InList(codeR(-4), " 03 88 ") && Tr(-1) == " " && EndsWith(Tr(-2), "n") &&
                       (!EndsWith(Tr(-2), "nen") || Tri(inflected_nen)) &&
                       (LCaseIn(Sr(-4 - g), " a an the that this ") ||
                        (LCaseIn(Sr(-2 - g), " this that ") && !LCaseIn(Sr(0), kTimeNouns))) &&
                       !InList(Tr(-4), kOllaForms) && !Contains(Tr(-4), " ") && !Contains(Tr(-2), " ") &&
                       !NecessiveBefore(2))) {
      // (Guarded: after a necessive the whole object is the nominative, as
      // 2d: "I must find a new job." gives "Minun t\xE4ytyy l\xF6yt\xE4\xE4 uusi
      // ty\xF6.", was "uuden ty\xF6n".)
      Paradigm(1, TI);
      Tr(-2) = Tr(-2) + " " + FormOf(TI, 1);
      TI = TI - 2;
      NoteWholeObject();
      return kLeave;
    }
  }
  return kGoOn;
}

static bool RunNounCaseRules() { return PARLENTO_RUN_BLOCK(RunNounCaseRulesBody); }

PARLENTO_BLOCK_TWICE
bool RunSubjectRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // (Rule 1 is reached where the source word cannot be read, too: its test
  // fails there, and its block runs.)
  GATE(ClassBelow(3) || ClassIs(5) || SourceMisses(0)) {
    if (RunNounCaseRules()) return kLeave;
  }
  // 3: "they went": the verb phrase takes the verb after its pronoun.
  if (GATED(ClassIs(3) && CodesEnd("29"), "3", Tail("29") && WordClass == 3)) {
    if (Tense > 0) Tense = 1;
    // 3a: an adverb that stood between the pronoun and its verb, put
    //     before the pronoun by the entry's rule 25, goes after the verb:
    //     "I really liked the film." gives "Minä pidin todella
    //     elokuvasta.", not "Todella minä pidin elokuvasta."; a negative
    //     adverb ("ei koskaan") stays in front.
    //     The move is made when the sentence is done (PlaceAdverbAfterVerb),
    //     so that the object's rules still find the verb alone in its slot.
    // (The pronoun and the adverb stand before the verb's first word: "He
    // always wakes up early." gives "H\xE4n her\xE4\xE4 aina aikaisin.", was "Aina
    // h\xE4n her\xE4\xE4".)
    const Num verb_at = VerbFirstSourceIndex();
    const bool adverb_before = (SourceIndex > 4 && TI > 4).is_true() &&
                               (LCaseIn(S(verb_at - 4), " i you he she it we they ") && codeR(-4) == "88" &&
                                !LCaseIn(S(verb_at - 2), kNotAdverbs) &&
                                Tr(-3) == " " && Tr(-4) != "" && !BeginsWith(Tr(-4), "ei ") &&
                                !Contains(Tr(-4), " ") &&
                                // (A word that joins clauses is no adverb: "since we got
                                // married" gives "siit\xE4 asti, kun me avioiduimme", was
                                // "me avioiduimme kun"; "so" after a comma, "It rained,
                                // so we went back home." was "palasimme niin kotiin".)
                                !LCaseIn(Tr(-4), " kun ett\xE4 jos koska mutta ja tai joten niin vaikka jotta kunnes ennen "))
                                   .is_true();
    Text adverb, dictionary;
    adverb = Tr(-4);
    dictionary = Tr(0);
    const bool past = (Tense > 0).is_true();
    BuildFinnishVerbPhrase();
    // 3b: "I never smoke." gives "Minä en koskaan polta.", not "Ei koskaan
    //     minä poltan.": a negative adverb ("ei koskaan") that the entry's
    //     rule 25 put before the pronoun goes after it, its "ei" in the
    //     pronoun's person, and the verb is the connegative ("he eivät
    //     koskaan tulleet" in the past).
    Text negation;
    bool plural = false;
    if (WordDoneFlag > 0 && (SourceIndex > 4 && TI > 4).is_true() &&
        RULE("3b", BeginsWith(adverb, "ei ") && LCaseIn(S(verb_at - 4), " i you he she it we they ") &&
                       Tr(-3) == " " && Tr(-1) == " " && !Contains(dictionary, ",") &&
                       (EndsWith(LeadingWord(dictionary), "a") || EndsWith(LeadingWord(dictionary), "\xE4")) &&
                       NegationOfPronoun(Tr(-2), negation, plural))) {
      Tr(0) = dictionary;
      WriteConnegative(past, plural);
      Tr(-4) = Tr(-2);
      Tr(-2) = negation + Mid(adverb, 3);
      return kLeave;
    }
    if (adverb_before && WordDoneFlag > 0 &&
        RULE("3a", Tr(-4) == adverb && Tr(-3) == " " && Tr(-1) == " " && Tr(0) != "" &&
                       (!Contains(Tr(0), " ") || Tri(verb_at != SourceIndex)))) {
      // (A verb read with its word of place takes the adverb after its
      // first word: "They always come home late." gives "He tulevat aina
      // kotiin my\xF6h\xE4\xE4n.")
      MovedAdverbSlot = TI - 4;
      MovedAdverbVerbSlot = TI;
      MovedAdverb = adverb;
      MovedAdverbVerb = LeadingWord(Tr(0));
    }
    if (WordDoneFlag > 0) return kLeave;
  }
  // 3c: so after a noun subject that opens the sentence after its
  //     determiner: "Our dog always barks at the postman." gives "Koiramme
  //     haukkuu aina postinkantajaa.", not "Koiramme aina haukkuu ..."
  //     (moved when the sentence is done, as 3a's adverb).
  if (GATED(ClassIs(3), "3c", WordClass == 3 && Tri(AdverbBetweenNounSubjectAndVerb()))) {
    MovedAdverbSlot = TI - 2;
    MovedAdverbVerbSlot = TI;
    MovedAdverb = Tr(-2);
    MovedAdverbVerb = "";
  }
  // 4, 5: "tarina about" / "huhu of": the next word reads "from".
  if (GATED(Misses(0) || SourceMisses(2) ||
                (SourceSlotIs(2, "about") && WordInList({"tarina", "kertomus", "stories", "puhe", "puhua", "valitus",
                                                         "valittaa", "kirjoitus", "kahina", "huhu"})),
            "4",
            InList(Tr(0), " tarina kertomus stories puhe puhua valitus valittaa tarina kirjoitus kahina huhu ") &&
                Sr(2) == "about")) {
    Sr(2) = "from";
  }
  if (GATED(Misses(0) || SourceMisses(2) ||
                (SourceSlotIs(2, "of") &&
                 WordInList({"puhe", "puhua", "valitus", "valittaa", "tarina", "kirjoitus", "kahina", "huhu"})),
            "5", InList(Tr(0), " puhe puhua valitus valittaa tarina kirjoitus kahina huhu ") && Sr(2) == "of")) {
    Sr(2) = "from";
  }
  // 6, 7: "hän", "we" are subject pronouns.
  if (GATED(WordInList({"min\xE4", "sin\xE4", "me", "he", "h\xE4n", "se"}), "6", InList(Tr(0), " min\xE4 sin\xE4 me he h\xE4n se "))) WordClass = 29;
  if (GATED(WordInList({"i", "you", "we", "they", "he", "she", "it"}), "7", InList(Tr(0), " i you we they he she it "))) WordClass = 29;
  // 8: "they" stays English for the verb phrase ("he" is also English).
  if (GATED(SourceSlotIs(0, "they"), "8", Sr(0) == "they")) Tr(0) = "they";
  // 9: "he iso ovat" -- pronoun, adjective, verb becomes adjective, pronoun, verb.
  if (GATED(ClassIs(3) && CodesEnd("2905"), "9", Tail("2905") && WordClass == 3)) {
    Text before;
    before = Tr(-2);
    Tr(-2) = Tr(-4);
    Tr(-4) = before;
    SetCodesR(-4, "0529");
  }
  // 9a: "Are you tired?": in a question opened by the copula, the pronoun
  //     stays before its adjective, "Oletko sinä väsynyt?" (rule 10 would
  //     put the adjective first and leave "you" in English); after a
  //     question word the copula takes the pronoun's person, "Miksi sinä
  //     olet surullinen?".
  if ((Tail("29") && WordClass == 5).is_true() && ((SI == 5).is_true() || (SI == 7).is_true())) {
    const bool opened = (SI == 5).is_true();
    if ((opened && LCaseIn(S(1), " are am is was were ").is_true()) ||
        (!opened && LCaseIn(S(3), " are am is ").is_true() &&
         LCaseIn(S(1), " why where when how ").is_true())) {
      for (const QuestionSubject& row : kQuestionSubjects) {
        if (RULE("9a", LCaseIs(Sr(-2), row.english))) {
          Tr(-2) = row.finnish;
          if (!opened) {
            Tr(-4) = row.finnish;
            Tr(-2) = row.olla;
          }
          return AppendAndLeave("05");
        }
      }
    }
  }
  // 10: "they all": "kaikki" takes the pronoun's slot, the pronoun comes next.
  if (GATED(CodesEnd("29"), "10", Tail("29"))) {
    Tr(-2) = LCase(Tr(-2));
    if (RULE("10a", WordClass == 5)) {
      TI = TI - 2;
      Tr(0) = Tr(2);
      Sr(0) = LCase(Sr(-2));
      SI = SI - 2;
      SetCodesR(0, "05");
      return kLeave;
    }
  }
  // 11: "12" is a numeral.
  if (GATED(WordHoldsDigit(), "11", Val(Tr(0)) > 0)) WordClass = 5;
  // 12: the word stands in the slot after the last code. Moved on past
  //     slots the phrase before it took no word for ("from x of y"), it
  //     leaves none of it behind: the copy left was taken for a doubled
  //     word and dropped, but not where the word holds a held character,
  //     which came out twice ("from x of f\x0E\x13a+").
  STEP("12");
  {
    Text w;
    w = Tr(0);
    const Num left = TI;
    TI = Len(ClassHistory) + 1;
    if ((TI > left).is_true() && (T(left) == w).is_true()) T(left) = "";
    Tr(0) = w;
  }
  // 13: "No 5": "Nu".
  if (GATED(SourceMisses(2) || WordIs("ei"), "13", Tr(0) == "ei" && CasedSourceWord == "No" && Val(Sr(2)) > 0)) Tr(0) = "Nu";
  // 14: "of".
  if (GATED(WordIs("of"), "14", Tr(0) == "of")) WordClass = 91;
  // 15: "ajoissa" (in time) stands after its noun.
  if (GATED(WordIs("ajoissa"), "15", Tr(0) == "ajoissa")) WordClass = 61;
  // 16: "onko" in a statement is "on".
  if (GATED(LastSourceMisses() || SlotIs(-2, "onko"), "16", S(SourceTokenCount) != "?" && TI > 2 && Tr(-2) == "onko")) Tr(-2) = "on";
  // 17: "olisi X verb" becomes "X olisi verb". Only with two words before.
  if (GATED(ClassIs(3) && TI.value() > 4, "17", TI > 4 && WordClass == 3)) {
    // 17t: not before "have" of a past ("She would have helped us." is
    //      "H\xE4n olisi auttanut meit\xE4", was "H\xE4n on olisi auttoi").
    if (RULE("17a", Tr(-4) == "olisi") && !RULE("17t", Tr(-2) == "have")) {
      Tr(-4) = Tr(-2);
      Tr(-2) = "olisi";
      SetCodesR(-4, "8888");
    }
    if (Tr(-2) == "ei") {
      for (const ConditionalNegation& row : kConditionalNegations) {
        if (!(Tr(-4) == row.auxiliary).is_true() || !RULE("17b", true)) continue;
        Tr(-4) = row.negation;
        Tr(-2) = "olisi";
        SetCodesR(-4, "8888");
        break;
      }
    }
  }
  // 18: "yli" after a verb stands after its noun.
  if (GATED(Misses(0) || (CodesEnd("03") && WordIs("yli")), "18", Tail("03") && Tr(0) == "yli")) WordClass = 61;
  // 19: "as" after a noun is "kun".
  if (GATED(Misses(0) || (CodesEnd("01") && WordIs("as")), "19", Tail("01") && Tr(0) == "as")) {
    Tr(0) = "kun";
    WordClass = 8;
  }
  // 20: "in house went": the preposition before the noun goes.
  if (GATED(Misses(0) || (ClassAbove(2) && CodesEnd("9001")), "20", Tail("9001") && WordClass > 2 && Val(Tr(0)) == 0)) {
    Tr(-4) = "";
    SetCodesR(-4, "88");
  }
  // 21: "iso talo kaatui," -- a past verb at a clause end takes the past stem.
  if (GATED(SourceMisses(1) || (ClassIs(3) && CodesEnd("05")), "21", Tail("05") && WordClass == 3 && Tense > 0 && Sr(1) != " ")) {
    Text rest;
    rest = SplitRest();
    Inflect(TI, 2, 2);
    Tr(0) = Tr(0) + rest;
    return AppendAndLeave("03");
  }
  // 22: "in house 12": the numeral goes to the noun phrase.
  if (GATED(Misses(0) || (ClassIs(5) && CodesEnd("9001")), "22", Tail("9001") && WordClass == 5 && Val(Tr(0)) > 0)) {
    InflectFinnishNounPhrase();
    if (WordDoneFlag > 0) return kLeave;
  }
  // 23: "stopped the smoking good" -- "misen" back to "minen", after its noun.
  // The words before are read only after a verb and a noun.
  if (GATED(ClassIs(5) && CodesEnd("0301"), "23", Tail("0301") && WordClass == 5)) {
    if (RULE("23a", InList(Sr(-2), " a an the ") && Right(Tr(-2), 5) == "misen" && Right(Sr(-4), 3) == "ing")) {
      Tr(-2) = Replace(Tr(-2), "misen", "minen");
      SetCodesR(-2, "61");
    }
  }
  // 24: "Paris": a capitalised word of one word keeps its capital.
  //     (Guarded: not a language looked up with its "in", "Kirje on
  //     ruotsiksi.", was "Ruotsiksi".)
  if (GATED(Misses(0) || SourceCapital(0), "24", !Contains(Tr(0), " ") && BeginsWithCapital(Sr(0)) && TI > 2) &&
      !LanguageWithIn())
    CapitaliseR(0);
  // 25: "milloin" in a statement is "kun".
  if (GATED(LastSourceMisses() || WordIs("milloin"), "25", S(SourceTokenCount) != "?" && Tr(0) == "milloin" && TI > 2)) Tr(0) = "kun";
  // 26: a conjunction after an absorbed word is absorbed (not a
  //     postposition before its noun: "Hän istui minun vieressäni.").
  if (GATED(ClassIs(8) && CodesEnd("88"), "26", Tail("88") && WordClass == 8) && !PostpositionBeforeItsNoun())
    return AppendAndLeave("88");
  // 27: "... of talo": "of" after an absorbed word is "from".
  //     So before an adjective or a number, which take the case of "from"
  //     with their noun: joined into the slot of "of", they went with it
  //     ("The roof of the house of 2 rooms" lost its "2", "of big rooms"
  //     its "big").
  if (GATED((ClassBelow(3) || ClassIs(5)) && CodesEnd("8891"), "27", Tail("8891") && (WordClass < 3 || WordClass == 5))) {
    SetCodesR(-2, "90");
    Tr(-2) = "from";
  }
  // 28: "in swimming": the verbal noun takes the case and the slot of "in".
  if (GATED(Misses(0) || (CodesEnd("90") && WordEnds("minen")), "28",
            Tail("90") && Right(Tr(0), 5) == "minen" && Right(CasedSourceWord, 3) == "ing")) {
    InflectFinnishNounPhrase();
    Tr(-2) = Tr(0);
    TI = TI - 2;
    SetCodesR(0, "61");
    return kLeave;
  }
  // 29: "in big red": the adjective in the genitive joins the one before.
  if (GATED(ClassIs(5) && CodesEnd("9005"), "29", Tail("9005") && WordClass == 5)) {
    Inflect(TI, 1, PluralFlag + 1);
    MergeBlank();
    WordDoneFlag = 1;
    return kLeave;
  }
  // 30: "uiminen talo": the verbal noun stands after its noun.
  if (GATED(Misses(-2) || (ClassBelow(3) && CodesEnd("01") && NumIs(ClauseClassSum, 0)), "30",
            Tail("01") && ClauseClassSum == 0 && WordClass < 3 && Right(Tr(-2), 5) == "minen")) {
    SetCodesR(-2, "61");
  }
  // 31: "my father's house": the noun of "'s" takes the genitive, "isän".
  if (GATED(ClassBelow(3) && CodesEnd("98"), "31", Tail("98") && WordClass < 3 && Right(CasedSourceWord, 2) == "'s")) {
    // (The word before its genitive is kept for the owner's suffix, which
    // takes the strong grade: rule 13k gives "poikansa" of "poika".)
    OwnerBaseForm = Tr(0);
    Inflect(TI, 1, 1);
    OwnerGenitive = Tr(0);
    SetTagR(0, "g1");
    return AppendAndLeave("01");
  }
  return kGoOn;
}
bool RunSubjectRules() { return PARLENTO_RUN_BLOCK(RunSubjectRulesBody); }

}  // namespace parlento::enfi01

namespace parlento {

// 3a, at the sentence's end: the adverb after its verb, when both slots
// still hold what rule 3a saw ("myös" before "he ostivat auton": "he
// ostivat myös auton"); a verb slot that later rules rewrote keeps the
// order rule 25 gave.
void PlaceAdverbAfterVerb() {
  core::Tolerant tolerant;
  if (!(MovedAdverbSlot > 0).is_true()) return;
  const Num adverb_slot = MovedAdverbSlot;
  const Num verb_slot = MovedAdverbVerbSlot;
  MovedAdverbSlot = 0;
  if (!(LCaseIs(T(adverb_slot), MovedAdverb)).is_true()) return;
  const Text verb = T(verb_slot);
  // (Rule 3c saw the verb before its person was written: it names none,
  // and the slot must hold one word, the verb as it came out.)
  if (MovedAdverbVerb == "") {
    if (!(Len(verb) > 0).is_true() || Contains(verb, " ").is_true()) return;
    MovedAdverbVerb = verb;
  }
  if (!(LCaseIs(verb, MovedAdverbVerb) || BeginsWith(LCase(verb), MovedAdverbVerb + " ")).is_true()) return;
  T(verb_slot) = Left(verb, Len(MovedAdverbVerb)) + " " + MovedAdverb + Mid(verb, Len(MovedAdverbVerb) + 1);
  T(adverb_slot) = "";
}

}  // namespace parlento
