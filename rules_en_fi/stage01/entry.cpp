// First stage, entry repairs: doubled subjects and copula forms, homographs
// the transfer cannot tell apart, names and modifiers read as nouns, a
// conjunction finished while the clause has no preposition or auxiliary
// yet, and the values the later rules of the call share.
#include "rules_en_fi/stage01/stage01.h"
#include "rules_en_fi/owner_subject.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/verb/verb.h"
#include "rules_en_fi/verb_group.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "lexicon/lexicon.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.entry"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

struct Rewrite {
  core::RuleSite& site;
  const char* from;
  const char* to;
};

// 4-9: a copula form the transfer joined with "se" loses the "se".
Rewrite kDoubledSubjects[] = {
    {PARLENTO_SITE("4"), "olen se", "olen"},
    {PARLENTO_SITE("5"), "olet se", "olet"},
    {PARLENTO_SITE("6"), "olemme se", "olemme"},
    {PARLENTO_SITE("7"), "he ovat se", "he ovat"},
    {PARLENTO_SITE("8"), "h\xE4n on se", "h\xE4n on"},
    {PARLENTO_SITE("9"), "se on se", "se on"},
};

// 22a: things that are about something, by their English headword.
const char* const kAboutThings =
    " book books article articles film films movie movies story stories programme programmes program programs"
    " question questions news song songs poem poems picture pictures documentary series report information ";
const char* const kSpeechWords =
    "*ask*information*inform*notify*warn*disagreement*press conference*thought*thoughts*argue*dream*explain*"
    "ponder*complain*complaint*shock*remind*conversation*publicity*negotiation*negotiate*talk*speak*shout*"
    "whisper*tell*told*worry*know*hear*heard*learn*read*write*care*joke*sing*";
// 22b: verbs of telling and asking, with the person told between them and
// "about".
const char* const kToldAbout = " tell told ask asked remind reminded warn warned teach taught ";

// 1a: an object pronoun after a verb, in the case the verb asks for.
struct ObjectPronoun {
  core::RuleSite& site;
  const char* english;
  const char* partitive;
  const char* allative;
  const char* accusative;
  const char* elative;
  const char* illative;
  const char* ablative;
  bool person;
};
ObjectPronoun kObjectPronouns[] = {
    {PARLENTO_SITE("1a.me"), "me", "minua", "minulle", "minut", "minusta", "minuun", "minulta", true},
    {PARLENTO_SITE("1a.you"), "you", "sinua", "sinulle", "sinut", "sinusta", "sinuun", "sinulta", true},
    {PARLENTO_SITE("1a.us"), "us", "meit\xE4", "meille", "meid\xE4t", "meist\xE4", "meihin", "meilt\xE4", true},
    {PARLENTO_SITE("1a.them"), "them", "heit\xE4", "heille", "heid\xE4t", "heist\xE4", "heihin", "heilt\xE4", true},
    {PARLENTO_SITE("1a.him"), "him", "h\xE4nt\xE4", "h\xE4nelle", "h\xE4net", "h\xE4nest\xE4", "h\xE4neen", "h\xE4nelt\xE4", true},
    {PARLENTO_SITE("1a.her"), "her", "h\xE4nt\xE4", "h\xE4nelle", "h\xE4net", "h\xE4nest\xE4", "h\xE4neen", "h\xE4nelt\xE4", true},
    // "I found it." gives "Löysin sen."; a thing is never the person a verb
    // of giving or telling addresses: "Give it to her." "Anna se hänelle."
    {PARLENTO_SITE("1a.it"), "it", "sit\xE4", "sille", "sen", "siit\xE4", "siihen", "silt\xE4", false},
    // 1t: "them" of things named before it, where no person is: "I bought
    // apples and ate them." gives "... ja s\xF6in ne." (the person's row gave
    // "s\xF6in heid\xE4t"); only where ThemAreThings().
    {PARLENTO_SITE("1t"), "them", "niit\xE4", "niille", "ne", "niist\xE4", "niihin", "niilt\xE4", false},
};

// The sentence's words before "them" name things in the plural and no
// person: a plural noun ("apples", "the keys") that does not follow a
// subject (in "She waits for them" "waits" is a verb), and no plural of a
// person or people anywhere before ("I met my friends and thanked them").
// The verb right before "them" is not read.
bool ThemAreThings() {
  bool things = false;
  for (Num k = 4; (SourceIndex - k > 0).is_true(); k = k + 2) {
    const Text word = LCase(S(SourceIndex - k));
    if (word.bad()) return false;
    // (a person alone is no "them": "my sister found them")
    if (enfi01::PersonNounOrPlural(word) &&
        (EndsWith(word, "s") || InList(word, " children grandchildren people men women ")).is_true()) {
      return false;
    }
    const bool after_subject =
        (SourceIndex - k - 2 > 0).is_true() && LCaseIn(S(SourceIndex - k - 2), " i you we they he she it ").is_true();
    if (!after_subject && !InList(word, " people men women children ").is_true() && phrases::EnglishPluralNoun(word)) {
      things = true;
    }
  }
  return things;
}
// After these a pronoun is not an object of theirs ("Can you", "let me").
const char* const kNotObjectVerbs =
    " is are am was were be been have has had do does did can could will would shall should may might must let"
    " can't don't doesn't didn't won't isn't aren't wasn't weren't haven't hasn't shouldn't wouldn't couldn't n't ";
// "you" and "her" are objects only before these or at the clause's end:
// "I think you are right", "her book".
const char* const kAfterObject =
    " a an the my your his her our their this that some to for with in on at about from when if here there now"
    " today tomorrow again very so too back out up down first later yesterday tonight soon every next last"
    // (and a word that opens the next clause: "I will call you as soon as I
    // get home." gives "Soitan sinulle heti, kun ...", was "sin\xE4")
    " as because before after until while unless since but"
    // (and a word of place that ends the clause: "I can't find it
    // anywhere." gives "En l\xF6yd\xE4 sit\xE4 miss\xE4\xE4n.", was "se")
    " anywhere everywhere somewhere ";

// 1b: verbs of going somewhere and of taking a spot, every form, and what
// "here" and "there" become after them.
struct PlaceVerbs {
  core::RuleSite& site;
  const char* verbs;
  const char* here;
  const char* there;
};
PlaceVerbs kPlaceVerbs[] = {
    {PARLENTO_SITE("1b.going"),
     " come comes came coming go goes went going move moves moved moving run runs ran running walk walks walked"
     " walking bring brings brought bringing ",
     "t\xE4nne", "sinne"},
    {PARLENTO_SITE("1b.spot"), " sit sits sat sitting stand stands stood standing ", "t\xE4ss\xE4", "siin\xE4"},
};
// 1b.floor: the floors of a house, where one is and where one goes:
// "She lives upstairs." gives "H\xE4n asuu yl\xE4kerrassa.", "Go upstairs."
// "Mene yl\xE4kertaan.".
struct FloorWord {
  const char* english;
  const char* to;
};
constexpr FloorWord kFloorWords[] = {{"upstairs", "yl\xE4kertaan"}, {"downstairs", "alakertaan"}};

// 1d: the subjects of a relative clause whose relative word is its object.
const char* const kRelativeSubjects = " i you we they he she ";
// ... and the nouns (and names, "told Tom that") after which "that" opens
// what is said or known: "the feeling that", "tunne, että".
const char* const kThatClauseNouns =
    " feeling news reason fact idea hope belief chance sign proof thought impression opinion truth rumor rumour"
    " way time day point sense claim doubt fear suggestion promise ";

// 1d.contact: the determiners of a sentence's subject noun.
const char* const kSubjectDeterminers = " the this that my your his her our their ";

// 1e: a relative clause opened by rule 1d ("kirja, joka" / ", jonka") runs
// to this word: after its relative word at least a verb and a word more
// (after a subject's "joka" a verb), with no comma and no copula between.
// (The clause's words are read back to the comma by their separators
// alone, and searched for a copula only where a relative word follows the
// comma: a copula is never a relative word, so the answer is the same.)
bool RelativeClauseOpen() {
  Num k = 2;
  for (; (k + 1 < TargetIndex).is_true(); k = k + 2) {
    const int w = -static_cast<int>(k.Int());
    if ((Tr(w - 1) == ", ").is_true()) break;
    if (!(Tr(w - 1) == " ").is_true()) return false;
  }
  if (!(k + 1 < TargetIndex).is_true()) return false;
  const int at = -static_cast<int>(k.Int());
  // (A subject's "joka" and its verb are a clause: "Nainen, joka soitti, on";
  // "jolla", "jossa": one who has, a thing that holds: "Nainen, jolla on
  // koira, asuu t\xE4\xE4ll\xE4.")
  if (!(InList(Tr(at), " kuka joka jotka jonka jolla jossa joilla joissa ") && (k > 4 || (InList(Tr(at), " joka jotka ") && k > 2))).is_true())
    return false;
  for (Num j = 2; (j <= k).is_true(); j = j + 2) {
    // (The clause's own copula right after its relative word: "Mies, joka
    // on t\xE4\xE4ll\xE4, on is\xE4ni.")
    if ((j == k - 2 && k > 4).is_true() && InList(Tr(at), " joka jotka ").is_true()) continue;
    if (LCaseIn(Tr(-static_cast<int>(j.Int())), " on ovat oli olivat is are was were ").is_true()) return false;
  }
  return true;
}

// 1db: a finite English verb of a clause's subject: a form in -s of a
// verb ("lives", "goes"), a past ("came", "called") or an auxiliary; no
// noun's plural that is no verb's form, no base form ("that book").
bool FiniteEnglishVerb(const std::string& word) {
  static constexpr std::string_view kAuxiliaries =
      " is was are were has had have can could will would should must does did ";
  if (core::FramedIn(kAuxiliaries, ' ', word, ' ')) return true;
  if (word.size() < 3 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
  if (!lexicon::EnglishBaseOfPast(word).empty()) return true;
  if (word.back() != 's' || word.ends_with("ss")) return false;
  const std::string stem = word.substr(0, word.size() - 1);
  const std::string es = word.ends_with("es") ? word.substr(0, word.size() - 2) : std::string();
  const std::string ies = word.ends_with("ies") ? word.substr(0, word.size() - 3) + "y" : std::string();
  return lexicon::FormHasClass(stem, '3') || (!es.empty() && lexicon::FormHasClass(es, '3')) ||
         (!ies.empty() && lexicon::FormHasClass(ies, '3'));
}

// 1dc: "that"/"which" after a noun, before a determiner, a noun and a
// finite verb: "the cake that my mother baked"; not where a verb of saying
// or showing addresses the noun before it.
bool RelativeBeforeSubjectNoun() {
  if (!(SourceIndex > 4).is_true() || !(Sr(1) == " ").is_true() || !(Sr(3) == " ").is_true() || !(Sr(5) == " ").is_true())
    return false;
  if (!LCaseIn(Sr(2), " the my your his her our their this that ").is_true()) return false;
  if (LCaseIn(Sr(-2), kThatClauseNouns).is_true() || BeginsWithCapital(Sr(-2)).is_true()) return false;
  const char* const kAddressing =
      " tell tells told say says said promise promises promised remind reminds reminded warn warns warned show shows"
      " showed shown write writes wrote teach teaches taught ask asks asked assure assured convince convinced inform"
      " informed ";
  if (LCaseIn(Sr(-4), kAddressing).is_true() || ((SourceIndex > 6).is_true() && LCaseIn(Sr(-6), kAddressing).is_true()))
    return false;
  // (After a plural noun its verb's base form: "a dog that the neighbours love".)
  const std::string verb = LCase(Sr(6)).str();
  return FiniteEnglishVerb(verb) ||
         (EndsWith(Sr(4), "s").is_true() && !EndsWith(Sr(4), "ss").is_true() && lexicon::FormHasClass(verb, '3'));
}

// 1g: "with" and a personal pronoun.
struct WithPronoun {
  const char* english;
  const char* genitive;
  const char* kanssa;
};
constexpr WithPronoun kWithPronouns[] = {
    {"me", "minun", "kanssani"},    {"you", "sinun", "kanssasi"},   {"him", "h\xE4nen", "kanssaan"},
    {"her", "h\xE4nen", "kanssaan"}, {"us", "meid\xE4n", "kanssamme"}, {"them", "heid\xE4n", "kanssaan"},
};

// 28a: a pronoun after "than" and its nominative.
struct ThanPronoun {
  const char* english;
  const char* nominative;
};
constexpr ThanPronoun kThanPronouns[] = {
    {"me", "min\xE4"}, {"you", "sin\xE4"}, {"him", "h\xE4n"}, {"her", "h\xE4n"}, {"us", "me"}, {"them", "he"},
};

// 1ga: a pronoun before a postposition: its genitive and the suffix the
// postposition takes ("n": its last vowel doubled and "n", "takanaan").
struct PostpositionPronoun {
  const char* english;
  const char* genitive;
  const char* suffix;
};
constexpr PostpositionPronoun kPostpositionPronouns[] = {
    {"me", "minun", "ni"}, {"you", "sinun", "si"},  {"him", "h\xE4nen", "n"}, {"her", "h\xE4nen", "n"},
    {"us", "meid\xE4n", "mme"}, {"them", "heid\xE4n", "n"}, {"it", "sen", ""},
};

// 1h: the perfect question's pronoun, its Finnish, the opener and the
// number of the participle.
struct PerfectQuestion {
  const char* english;
  const char* finnish;
  const char* opener;
  bool plural;
};
constexpr PerfectQuestion kPerfectQuestions[] = {
    {"i", "min\xE4", "Olenko", false}, {"you", "sin\xE4", "Oletko", false}, {"he", "h\xE4n", "Onko", false},
    {"she", "h\xE4n", "Onko", false},  {"we", "me", "Olemmeko", true},       {"they", "he", "Ovatko", true},
};

// 1i: "May" and its pronoun asking leave: the opener and the subject kept
// (the first persons are in the ending alone).
struct LeaveQuestion {
  const char* english;
  const char* opener;
  const char* subject;
};
constexpr LeaveQuestion kLeaveQuestions[] = {
    {"i", "Saanko", ""}, {"we", "Saammeko", ""}, {"he", "Saako", "h\xE4n"}, {"she", "Saako", "h\xE4n"},
};

// 1j: a subject pronoun and its negation verb.
struct Forbidding {
  const char* english;
  const char* negation;
};
constexpr Forbidding kForbiddings[] = {
    {"i", "en"}, {"you", "et"}, {"he", "ei"}, {"she", "ei"}, {"we", "emme"}, {"they", "eiv\xE4t"},
};

// 1f: a subject pronoun and its adessive, the possessor.
struct Possessor {
  const char* subject;
  const char* adessive;
};
constexpr Possessor kPossessors[] = {
    {"min\xE4", "minulla"}, {"sin\xE4", "sinulla"}, {"h\xE4n", "h\xE4nell\xE4"}, {"me", "meill\xE4"},
    {"te", "teill\xE4"},    {"he", "heill\xE4"},     {"se", "sill\xE4"},
};

const char* const kNegations = " not never don't doesn't didn't won't can't cannot isn't aren't wasn't weren't ";

// A negation stands among the source words before this one ("did not see
// him"): the code history no longer shows it once the verb absorbed it.
bool NegatedSoFar() {
  for (Num i = 1; (i < SourceIndex).is_true(); i = i + 2) {
    if (LCaseIn(S(i), kNegations).is_true()) return true;
  }
  return false;
}

// Rule 20's codes with digits joined as a name: a digit before the slot's
// first blank and after it ("A1 A1", "X1 X1-Y2"), read without a copy.
bool DigitsOnBothSidesOfABlank(const Text& slot) {
  if (slot.bad()) return false;
  const std::string_view s = slot.str();
  const std::size_t blank = s.find(' ');
  if (blank == std::string_view::npos) return false;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return std::any_of(s.begin(), s.begin() + static_cast<long>(blank), digit) &&
         std::any_of(s.begin() + static_cast<long>(blank) + 1, s.end(), digit);
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunEntryRepairsBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 0a: "Two people came." gives "Kaksi ihmistä tuli.": "people" is the
  //     plural of "ihminen", though the look-up finds it as a word of its
  //     own ("kaksi ihminen", "monta ihminen").
  if (GATED(Misses(0) || WordIs("ihminen"), "0a", WordClass == 1 && PluralFlag == 0 && LCaseIs(Sr(0), "people"))) {
    PluralFlag = 1;
    EnglishPluralFound = 1;
  }
  // 1: "saw it" -- "it" after a verb is the object "sen".
  if (GATED(Misses(0) || (CodesEnd("03") && WordIs("it")), "1", Tail("03") && Tr(0) == "it")) Tr(0) = "sen";
  // 1g: "with me" -- "minun kanssani": a personal pronoun after "with"
  //     stands in the genitive before "kanssa", which takes its suffix
  //     ("with her parents" is a possessive).
  //     (Only a test that holds counts: the slot is read before the
  //     lower case is made.)
  //     (Not after a word joined to its object by "with", rule 1i:
  //     "vihainen minulle".)
  if ((SourceIndex > 2).is_true() && (Tr(-2) == "kanssa").is_true() &&
      (LCaseIs(Sr(-2), "with") && Tr(-1) == " ").is_true() &&
      ((SourceIndex < 5).is_true() || enfi::GovernmentBefore("with", LCase(Sr(-4))) == nullptr)) {
    for (const WithPronoun& row : kWithPronouns) {
      if (RULE("1g", LCaseIs(Sr(0), row.english) &&
                         (!LCaseIs(Sr(0), "her") || Sr(1) != " " || LCaseIn(Sr(2), kAfterObject)))) {
        Tr(-2) = row.genitive;
        Tr(0) = row.kanssa;
        WordClass = 8;
        return AppendAndLeave("88");
      }
    }
  }
  // 1ga: "I sat next to him." gives "Minä istuin hänen vieressään.": the
  //      same after any postposition in -a/-ä ("minun takanani", "sen
  //      alla"), which takes the pronoun's suffix.
  // (The long list is searched only where the slots around ask for it.)
  if (Tail("61").is_true() && ((SourceIndex > 2 && TargetIndex > 2).is_true() && (Tr(-1) == " ").is_true() &&
                     (EndsWith(Tr(-2), "a") || EndsWith(Tr(-2), "\xE4")).is_true() && (Tr(-2) != "kanssa").is_true() &&
                     InList(Tr(-2), PostpositionList).is_true())) {
    for (const PostpositionPronoun& row : kPostpositionPronouns) {
      if (RULE("1ga", LCaseIs(Sr(0), row.english) && !Contains(Tr(0), " ") &&
                          (!LCaseIs(Sr(0), "her") || Sr(1) != " " || LCaseIn(Sr(2), kAfterObject)))) {
        Text suffix;
        suffix = row.suffix;
        if ((suffix == "n").is_true()) suffix = Right(Tr(-2), 1) + "n";
        Tr(0) = Tr(-2) + suffix;
        Tr(-2) = row.genitive;
        WordClass = 8;
        return AppendAndLeave("88");
      }
    }
  }
  // 1i: "Give it to her." gives "Anna se hänelle.": a person pronoun after
  //     "to" is the allative and takes the slot of "to"; after a verb
  //     joined to its object by "to" the verb's case: "Kuuntele minua.".
  //     So after any word joined to its object by its preposition: "I am
  //     proud of you." gives "Olen ylpeä sinusta.", "vihainen minulle".
  //     ("to her house" is a possessive.)
  // ("about", looked up as "koskee", comes as a word of its own.)
  if ((SourceIndex > 4).is_true() &&
      (Tail("90") || Tail("91") || Tail("61") || (Tail("88") && LCaseIs(Sr(-2), "about"))).is_true() &&
      (Tr(-1) == " " && Sr(-1) == " ").is_true() &&
      (Tr(-2) == LCase(Sr(-2)) || Tr(-2) == "kanssa" || (Tr(-2) == "koskee" && LCaseIs(Sr(-2), "about"))).is_true() &&
      LCaseIn(Sr(-2), " to of in with at about for from ").is_true()) {
    const enfi::Government* joined = enfi::GovernmentBefore(LCase(Sr(-2)), LCase(Sr(-4)));
    if (joined != nullptr && joined->particle == nullptr) joined = nullptr;
    // 1j: a person pronoun after "for", "from" or "about" that no word
    //     before governs takes the case of the preposition: "This is for
    //     you." gives "Tämä on sinulle.", "a letter from her" "kirje
    //     häneltä", "We talked about you." "Me puhuimme sinusta." (left
    //     to the later rules, the pronoun was an object: "sinua").
    const bool own_case = joined == nullptr && LCaseIn(Sr(-2), " for from about ").is_true();
    // (The sentence's preparation wrote "about" after a verb of speaking
    // or knowing as "from": "talked about you" is "puhuimme sinusta"; so
    // after the person told: "What did you tell her about me?" "minusta",
    // rule 22b.)
    const bool told_about =
        own_case && LCaseIs(Sr(-2), "from").is_true() &&
        (LCaseIn(Sr(-4), " know knew known tell tells told telling talk talked talks talking speak speaks spoke spoken"
                         " inform informs informed informing apologise apologised worry worries worried worrying care"
                         " cares cared caring ")
             .is_true() ||
         (LCaseIn(Sr(-4), " me you him her us them ").is_true() && LCaseIn(Sr(-6), kToldAbout).is_true()));
    for (ObjectPronoun& row : kObjectPronouns) {
      // (A thing is what is talked about too: "No one complained about it."
      // "Kukaan ei valittanut siit\xE4.")
      const bool about_it = (own_case && LCaseIs(Sr(-2), "about").is_true()) || told_about;
      if ((!row.person && !about_it) || !(LCaseIs(Sr(0), row.english) && !Contains(Tr(0), " ")).is_true()) continue;
      if (joined == nullptr && !own_case && !(LCaseIs(Sr(-2), "to")).is_true()) break;
      if (own_case) {
        if (!RULE("1j", !LCaseIs(Sr(0), "her") || Sr(1) != " " || LCaseIn(Sr(2), kAfterObject))) continue;
      } else if (!RULE("1i", !LCaseIs(Sr(0), "her") || Sr(1) != " " || LCaseIn(Sr(2), kAfterObject))) {
        continue;
      }
      enfi::Governed governed = enfi::ObjectCase(joined);
      if (own_case && LCaseIs(Sr(-2), "from").is_true()) {
        governed = told_about ? enfi::Governed::kElative : enfi::Governed::kAblative;
      }
      if (own_case && LCaseIs(Sr(-2), "about").is_true()) governed = enfi::Governed::kElative;
      Tr(-2) = governed == enfi::Governed::kPartitive ? row.partitive
               : governed == enfi::Governed::kElative ? row.elative
               : governed == enfi::Governed::kIllative ? row.illative
               : governed == enfi::Governed::kAblative ? row.ablative
                                                        : row.allative;
      Tr(0) = "";
      TargetIndex = TargetIndex - 2;
      DropCodes();
      WordClass = 8;
      return AppendAndLeave("88");
    }
  }
  if (KnownPerson()) return kLeave;
  // 1a: "Help me." -- "Auta minua."; "call you" -- "soittaa sinulle"; "will
  //     help you" -- "auttaa sinua", never "you" left in English.
  // (Nested: at the first word the verb two slots back is read below the
  // sentence and PreviousWordClass is the last sentence's.)
  if ((SourceIndex > 2).is_true() && (PreviousWordClass == 3 && Sr(-1) == " ").is_true() &&
      (!LCaseIn(Sr(-2), kNotObjectVerbs)).is_true()) {
    const Text verb = LCase(Sr(-2));
    const bool ambiguous = (Sr(0) == "you" || Sr(0) == "her" || LCaseIs(Sr(0), "it")).is_true();
    // ("you" and "her" before "is", "was", "has" are no subject of theirs:
    // "The man who called you is my father." gives "... soitti sinulle,
    // on ...", was "sinua"; "it" may be: "I think it is good.")
    if (!ambiguous || (Sr(1) != " " || InList(Sr(2), kAfterObject)).is_true() ||
        (!LCaseIs(Sr(0), "it") && LCaseIn(Sr(2), " is was has ")).is_true()) {
      // (The person's "them" and the things' "them", by ThemAreThings, read
      // once for both rows.)
      int things = -1;
      for (ObjectPronoun& row : kObjectPronouns) {
        if (!(LCaseIs(Sr(0), row.english) && !Contains(Tr(0), " ")).is_true()) continue;
        if (row.english[0] == 't') {
          if (things < 0) things = ThemAreThings() ? 1 : 0;
          if (row.person == (things == 1)) continue;
        }
        // "it" after a verb phrase that ends in its preposition ("gave up
        // on it") is left to the later rules.
        if (row.english[0] == 'i' && row.english[1] == 't' && InList(verb, PrepositionList).is_true()) continue;
        if (!core::Fire(row.site, true)) continue;
        // The case the verb governs (enfi::GovernmentOf), a person's where
        // it differs from a thing's; "look at me": the verb before its
        // preposition governs.
        const enfi::Government* governs =
            enfi::GovernmentBefore(verb, (SourceIndex > 4).is_true() ? LCase(Sr(-4)) : Text());
        enfi::Governed governed = row.person ? enfi::PersonCase(governs) : enfi::ObjectCase(governs);
        // 1a.for: a person before the thing one gets or makes for them is
        //      the receiver: "He bought me some flowers." -- "Hän osti
        //      minulle kukkia" (was "minut"), "She made us a cake." -- "teki
        //      meille kakun".
        if (row.person && (Sr(1) == " ").is_true() &&
            LCaseIn(Sr(2), " a an some the my your his her our their this that these those two three new ").is_true() &&
            RULE("1a.for", InList(verb, " buy buys bought make makes made cook cooks cooked bake bakes baked get gets got "
                                        "find finds found bring brings brought fetch fetched order ordered pour poured "
                                        "buying making cooking baking bringing "))) {
          governed = enfi::Governed::kAllative;
        }
        if (governed == enfi::Governed::kElative) {
          Tr(0) = row.elative;
        } else if (governed == enfi::Governed::kAllative) {
          Tr(0) = row.allative;
        } else if (governed == enfi::Governed::kIllative) {
          Tr(0) = row.illative;
        } else if (governed == enfi::Governed::kAblative) {
          Tr(0) = row.ablative;
        } else if (governed == enfi::Governed::kPartitive || NegatedSoFar()) {
          Tr(0) = row.partitive;
        } else {
          Tr(0) = row.accusative;
          // 1a.se: after a verb that opens the sentence, the
          // imperative, a thing as the object is "se": "Take it." "Ota se."
          if (RULE("1a.se", SourceIndex == 3 && LCaseIs(Sr(0), "it"))) Tr(0) = "se";
        }
        WordClass = 8;
        return AppendAndLeave("88");
      }
    }
  }
  // 1b: "Come here." -- "Tule tänne."; "go there" -- "mene sinne": after a
  //     verb of going, the place is where one goes.
  //     "You can sit here." -- "istua tässä": after a verb of taking a
  //     spot, the spot itself.
  if ((SourceIndex > 2).is_true() && (PreviousWordClass == 3).is_true() &&
      LCaseIn(Sr(0), " here there ").is_true()) {
    for (PlaceVerbs& row : kPlaceVerbs) {
      if (core::Fire(row.site, LCaseIn(Sr(-2), row.verbs))) {
        Tr(0) = (LCaseIs(Sr(0), "here")).is_true() ? row.here : row.there;
      }
    }
  }
  // 1b.somewhere: an indefinite place after a verb of going is where one
  //     goes too: "We did not go anywhere." gives "Emme menneet
  //     mihink\xE4\xE4n", "Let's go somewhere." "Menn\xE4\xE4n jonnekin" (the
  //     words gave "miss\xE4\xE4n", "jossakin"); "anywhere" one may go is
  //     "minne tahansa".
  // (So after "let's" and its verb: "Let's go somewhere." "Menn\xE4\xE4n jonnekin".)
  if ((SourceIndex > 2).is_true() &&
      ((PreviousWordClass == 3).is_true() || ((SourceIndex > 4).is_true() && LCaseIs(Sr(-4), "let's").is_true())) &&
      LCaseIn(Sr(0), " somewhere anywhere everywhere ").is_true()) {
    if (RULE("1b.somewhere", LCaseIn(Sr(-2), kPlaceVerbs[0].verbs))) {
      if (LCaseIs(Sr(0), "somewhere").is_true()) Tr(0) = "jonnekin";
      else if (LCaseIs(Sr(0), "everywhere").is_true()) Tr(0) = "kaikkialle";
      else if (LCaseIn(Sr(-4), " can could may might ").is_true()) Tr(0) = "minne tahansa";
      else Tr(0) = "mihink\xE4\xE4n";
    }
  }
  if ((SourceIndex > 2).is_true() && (PreviousWordClass == 3).is_true() &&
      LCaseIn(Sr(0), " upstairs downstairs ").is_true()) {
    for (const FloorWord& floor : kFloorWords) {
      if (RULE("1b.floor", LCaseIs(Sr(0), floor.english) && LCaseIn(Sr(-2), kPlaceVerbs[0].verbs))) {
        Tr(0) = floor.to;
      }
    }
  }
  // 1d: "the book that I bought" -- "kirja, jonka minä ostin": a relative
  //     word after a noun opens a clause after a comma; before a subject
  //     pronoun it is the clause's object, "jonka" ("who lives" gives "joka"
  //     in the verb phrase).
  if ((SourceIndex > 2).is_true() && (Tail("01") && Sr(-1) == " " && Tr(-1) == " ").is_true() &&
      LCaseIn(Sr(0), " that which who ").is_true()) {
    // (Guarded: not after the person a verb of telling addresses, where
    // "that" says what is told: "Tell the teacher that I am ill." gives
    // "Kerro opettajalle, ett\xE4 olen sairas.", was ", jonka".)
    const bool told = (SourceIndex > 4).is_true() && (LCaseIn(Sr(-4), " tell tells told ").is_true() ||
                                                       ((SourceIndex > 6).is_true() &&
                                                        LCaseIn(Sr(-6), " tell tells told ").is_true() &&
                                                        LCaseIn(Sr(-4), " the my your his her our their ").is_true()));
    if (!told && RULE("1d", LCaseIn(Sr(2), kRelativeSubjects) && Sr(1) == " " &&
                                !LCaseIn(Sr(-2), kThatClauseNouns) && !BeginsWithCapital(Sr(-2)))) {
      Tr(-1) = ", ";
      Tr(0) = "jonka";
      WordClass = 8;
      return AppendAndLeave("88");
    }
    // 1dc: so before a subject noun with its determiner and its verb: "We
    //      ate the cake that my mother baked." gives "S\xF6imme kakun, jonka
    //      \xE4itini leipoi" (was "ett\xE4"); not after the person a verb of
    //      saying, promising or showing addresses ("I promised my mother
    //      that the car ...").
    if (!told && RULE("1dc", Tri(RelativeBeforeSubjectNoun()))) {
      Tr(-1) = ", ";
      Tr(0) = "jonka";
      WordClass = 8;
      return AppendAndLeave("88");
    }
    // 1db: "the letter that came today" -- "kirje, joka tuli t\xE4n\xE4\xE4n":
    //      before a finite verb "that" and "which" are the clause's subject,
    //      read as "who" is ("kuka", which the verb phrase makes "joka";
    //      "that" gave "ett\xE4", "which" "mik\xE4").
    if (RULE("1db", Sr(1) == " " && LCaseIn(Sr(0), " that which ") && !LCaseIn(Sr(-2), kThatClauseNouns) &&
                        !BeginsWithCapital(Sr(-2))) &&
        FiniteEnglishVerb(LCase(Sr(2)).str())) {
      Tr(-1) = ", ";
      Tr(0) = "kuka";
    }
    if (RULE("1d.who", !LCaseIs(Sr(0), "that"))) Tr(-1) = ", ";
    // 1dw: before a form of "be" the relative word is the clause's subject:
    //      "The man who is here is my father." gives "Mies, joka on t\xE4\xE4ll\xE4,
    //      on is\xE4ni.", "the books that are on the table" "kirjat, jotka
    //      ovat p\xF6yd\xE4ll\xE4" (were "kuka on", "kuka ovat").
    if (RULE("1dw", Tr(-1) == ", " && Tr(0) == "kuka" && Sr(1) == " " && LCaseIn(Sr(2), " is are was were ")))
      Tr(0) = LCaseIn(Sr(2), " are were ").is_true() ? "jotka" : "joka";
  }
  // 1d.contact: "The man I met was kind." gives "Mies, jonka tapasin, oli
  //     ...": a subject pronoun right after the sentence's subject noun,
  //     with its verb and the main clause's copula after it, opens a
  //     relative clause without its relative word; "jonka" is put in a
  //     slot of its own before the pronoun, which goes on as the clause's
  //     subject.
  if ((SourceIndex == 5).is_true() && (Tail("01") && Sr(-1) == " " && Tr(-1) == " ").is_true() &&
      LCaseIn(Sr(0), kRelativeSubjects).is_true() && LCaseIn(S(1), kSubjectDeterminers).is_true() &&
      (S(SourceTokenCount) != "?").is_true() && !LCaseIn(Sr(2), " am is are was were ").is_true()) {
    bool copula_after = false;
    for (int k = 4; k <= 8 && (SourceIndex + k <= SourceTokenCount).is_true(); k += 2) {
      copula_after = copula_after || LCaseIn(Sr(k), " is are was were ").is_true();
    }
    if (RULE("1d.contact", copula_after)) {
      const Text pronoun = Tr(0);
      Tr(-1) = ", ";
      Tr(0) = "jonka";
      AppendCode("88");
      TargetIndex = TargetIndex + 1;
      Tr(0) = " ";
      TargetIndex = TargetIndex + 1;
      Tr(0) = pronoun;
    }
  }
  // 1e: "Mies, joka asuu täällä, on ystäväni.": the copula of the main
  //     clause after a relative clause is set off by a comma.
  if ((SourceIndex > 6).is_true() && (Tr(-1) == " ").is_true() &&
      LCaseIn(Sr(0), " is are was were ").is_true()) {
    if (RULE("1e", RelativeClauseOpen())) Tr(-1) = ", ";
  }
  // 1ea: so the main clause's own verb: "The boy who broke the window ran
  //      away." gives "Poika, joka rikkoi ikkunan, juoksi pakoon." A finite
  //      verb after a word that is none, no adjective and no determiner
  //      (the clause's object may follow its verb: "who sells flowers").
  //      Not after an adverb of the relative clause's own verb: "Paita,
  //      jonka olen juuri ostanut, on ..." ("have just bought").
  //      (A verb looked up with the words after it, "ran away", stands at
  //      the phrase's first word, o source slots back.)
  int o = 0;
  if ((WordClass == 3 && SourceIndex > 10).is_true() && !(LCase(Sr(0)) == LCase(CasedSourceWord)).is_true()) {
    for (int k = 2; k <= 4 && o == 0; k += 2) {
      if ((LCase(Sr(-k)) == LCase(CasedSourceWord)).is_true()) o = k;
    }
  }
  // (The word lists and the open clause, which read only the slots, are
  // asked before the dictionary: a word after which no relative clause is
  // open needs no look-up, and its rule holds nowhere else.)
  if ((SourceIndex > 6 + o).is_true() && (Tr(-1) == " " && Sr(-1 - o) == " ").is_true() &&
      !LCaseIn(Sr(-2 - o), kSubjectDeterminers).is_true() &&
      !LCaseIn(Sr(-2 - o), " just already never ever always often also still recently really only usually sometimes not ").is_true() &&
      // (nor the relative clause's own verb after its subject noun, rule 1dc:
      // "the cake that my mother baked")
      !(LCaseIn(Sr(-4 - o), kSubjectDeterminers) && LCaseIn(Sr(-6 - o), " that which ")).is_true() && RelativeClauseOpen() &&
      FiniteEnglishVerb(LCase(Sr(-o)).str()) && !FiniteEnglishVerb(LCase(Sr(-2 - o)).str()) &&
      !lexicon::FormHasClass(LCase(Sr(-2 - o)).str(), '5')) {
    if (RULE("1ea", RelativeClauseOpen())) Tr(-1) = ", ";
  }
  // 1f: "I don't have time." -- "Minulla ei ole aikaa.": a negated "have"
  //     after a subject pronoun is the possession, the subject in the
  //     adessive, "do" gone; its object is partitive (rule 2n).
  if ((SourceIndex > 6).is_true() && (LCaseIs(Sr(0), "have") && LCaseIs(Sr(-2), "not")).is_true() &&
      LCaseIn(Sr(-4), " do does did ").is_true()) {
    for (const Possessor& row : kPossessors) {
      if (RULE("1f", Tr(-6) == row.subject && Tr(-2) == "ei")) {
        Tr(-6) = row.adessive;
        Tr(-4) = "";
        Tr(0) = (LCaseIs(Sr(-4), "did")).is_true() ? "ollut" : "ole";
        WordClass = 8;
        return AppendAndLeave("88");
      }
    }
    // 1fa: so after a noun with its owner that opens the sentence, which
    //      took the adessive with its suffix (suffixes 13r): "My brother
    //      doesn't have a car." -- "Veljell\xE4ni ei ole autoa." (was
    //      "Veljeni tekee ei ole auto").
    if ((SourceIndex == 9).is_true() && LCaseIn(S(1), " my your our his her their ").is_true() &&
        enfi::PossessionAfter(3) == enfi::Possession::kHasNot &&
        RULE("1fa", Tr(-2) == "ei" && (Contains(Tr(-6), "lla") || Contains(Tr(-6), "ll\xE4")))) {
      Tr(-4) = "";
      Tr(0) = (LCaseIs(Sr(-4), "did")).is_true() ? "ollut" : "ole";
      WordClass = 8;
      return AppendAndLeave("88");
    }
  }
  // 1h: "Have you seen ...?" -- "Oletko sinä nähnyt ...?": a perfect
  //     question, "olla" with -ko in its subject's person, the pronoun, the
  //     past participle.
  // (The verb may be a group looked up whole: "Has he come home?" gives
  // "Onko h\xE4n tullut kotiin?")
  if ((WordClass == 3 && S(SourceTokenCount) == "?").is_true() && LCaseIn(S(1), " have has ").is_true() &&
      (SourceIndex == 5 || enfi::VerbGroupStart() == 5).is_true()) {
    for (const PerfectQuestion& row : kPerfectQuestions) {
      if (RULE("1h", LCaseIs(S(3), row.english) && Tr(-1) == " " && Tr(-3) == " ")) {
        // (A group's words after its verb stay after the participle.)
        const Num blank = InStr(Tr(0), " ");
        const Text rest = (blank > 0).is_true() ? Mid(Tr(0), blank) : Text();
        if ((blank > 0).is_true()) Tr(0) = Left(Tr(0), blank - 1);
        Inflect(TargetIndex, 2, row.plural ? 5 : 4);
        Tr(0) = Tr(0) + rest;
        Tr(-4) = row.opener;
        Tr(-2) = row.finnish;
        return AppendAndLeave("03");
      }
    }
  }
  // 1i: "May I come in?" -- "Saanko tulla sisään?": asking leave, "saada"
  //     with -ko in the subject's person and the verb's infinitive.
  // (The verb stands in the third slot; "come in" is one word of its own.)
  if ((TargetIndex == 5 && WordClass == 3 && S(SourceTokenCount) == "?").is_true() &&
      (LCaseIs(S(1), "may")).is_true()) {
    for (const LeaveQuestion& row : kLeaveQuestions) {
      if (RULE("1i", LCaseIs(S(3), row.english) && Tr(-1) == " " && Tr(-3) == " ")) {
        Tr(-4) = row.opener;
        Tr(-2) = row.subject;
        return AppendAndLeave("03");
      }
    }
  }
  // 1j: "You must not smoke here." -- "Sinä et saa polttaa täällä.": "must
  //     not" forbids, the negation verb of the subject's person and "saa".
  // (A verb of two words, "be late", stands two slots further: "We must not
  // be late." gives "Me emme saa olla my\xF6h\xE4ss\xE4.", was "Me t\xE4ytymme ei".)
  for (int k = 0; k <= 2; k += 2) {
    if (!((SourceIndex > 6 + k && WordClass == 3).is_true() &&
          (LCaseIs(Sr(-2 - k), "not") && LCaseIs(Sr(-4 - k), "must")).is_true()))
      continue;
    for (const Forbidding& row : kForbiddings) {
      if (RULE("1j", LCaseIs(Sr(-6 - k), row.english) && Tr(-2) == "ei" && BeginsWith(Tr(-4), "t\xE4yty"))) {
        Tr(-4) = row.negation;
        Tr(-2) = "saa";
        return AppendAndLeave("03");
      }
    }
    // 1j.noun: "Children must not play here." gives "Lapset eiv\xE4t saa leikki\xE4
    //      t\xE4\xE4ll\xE4.": after a noun, the third person, plural after a plural
    //      noun (1j knew the pronouns only: "Lapset t\xE4ytyv\xE4t ei leiki").
    if (RULE("1j.noun", Tr(-2) == "ei" && BeginsWith(Tr(-4), "t\xE4yty") && !LCaseIn(Sr(-6 - k), " i you we ").is_true())) {
      Tr(-4) = BeginsWith(Tr(-4), "t\xE4ytyv").is_true() ? "eiv\xE4t" : "ei";
      Tr(-2) = "saa";
      return AppendAndLeave("03");
    }
  }
  // 2: "heard of" -- "of" after a verb is "from", a preposition.
  if (GATED(Misses(0) || (CodesEnd("03") && WordIs("of")), "2", Tail("03") && Tr(0) == "of")) {
    Tr(0) = "from";
    WordClass = 90;
  }
  // 3: an auxiliary the final stage marked for this word reads "95".
  STEP("3");
  ReplaceCodes("av", "95");
  // 4-9: "olen se" gives "olen".
  for (Rewrite& row : kDoubledSubjects) {
    if (core::FireGated(row.site, WordIs(row.from), [&] { return Tr(0) == row.from; })) Tr(0) = row.to;
  }
  // 10: "voisi" is the auxiliary "voi".
  if (GATED(WordIs("voisi"), "10", Tr(0) == "voisi")) {
    Tr(0) = "voi";
    WordClass = 95;
  }
  // 11: "mukaan" stands after its noun.
  if (GATED(WordIs("mukaan"), "11", Tr(0) == "mukaan")) WordClass = 61;
  // 12: "as a result of" gives "seurauksena", after its noun.
  if (GATED(LookedUpForm.str() == "as # result of", "12", LookedUpForm == "as # result of")) {
    Tr(0) = "seurauksena";
    WordClass = 61;
  }
  // 13: "ala" after a verb is "kaupankäynti" (trade).
  if (GATED(Misses(0) || (CodesEnd("03") && WordIs("ala")), "13", Tail("03") && Tr(0) == "ala")) {
    Tr(0) = "kaupank\xE4ynti";
    WordClass = 8;
  }
  // 14: "olen", "olet", "olemme" are the copula.
  if (GATED(WordInList({"olen", "olet", "olemme"}), "14", InList(Tr(0), " olen olet olemme "))) WordClass = 95;
  // 15: "my", "their" ... are possessives.
  if (GATED(WordInList({"my", "your", "our", "their", "his", "her", "its"}), "15",
            InList(Tr(0), " my your our their his her its "))) WordClass = 98;
  // 16, 17: a name or a modifier counts as a noun.
  if (GATED(ClassIs(2), "16", WordClass == 2)) WordClass = 1;
  if (GATED(ClassIs(4), "17", WordClass == 4)) WordClass = 1;
  // 18: a past participle ("broken") goes to the verb phrase; the stage ends.
  if (GATED(ClassIs(7), "18", WordClass == 7)) {
    BuildFinnishVerbPhrase();
    return kLeave;
  }
  // 19: "yli" then "my": "from".
  if (GATED(Misses(-2) || (CodesEnd("61") && ClassIs(98)), "19", Tail("61") && WordClass == 98 && Tr(-2) == "yli")) {
    Tr(-2) = "from";
    SetCodesR(-2, "90");
  }
  // 20: the previous word is lower-cased unless it is a noun, a word the
  //     special-token pass copied as typed ("Jan." in "on Jan. 3"), or a
  //     number with its unit ("5 °C"), nor codes with digits joined as a
  //     name, as typed ("A1 A1 x" gave "A1 a1 x", "X1 X1-Y2" "X1 x1-y2").
  if (GATED(!CodesEnd("01") && !CodesEnd("09"), "20",
            !Tail("01") && !Tail("09") && !FirstIsDigit(Tr(-2)) &&
                !Tri(DigitsOnBothSidesOfABlank(Tr(-2))))) {
    LowerSlot(Tr(-2));
  }
  // 21: "kirja of ja" -- "ja" joins the noun of an "of" phrase.
  if (GATED(Misses(0) || (CodesEnd("9101") && WordInList({"ja", "tai"})), "21", Tail("9101") && InList(Tr(0), " ja tai "))) {
    MergeBlank();
    return kLeave;
  }
  // 22: "talk about" -- "about" reads "from".
  if (GATED(SourceSlotIs(2, "about"), "22", InStarList(LookedUpForm, kSpeechWords) && Sr(2) == "about")) Sr(2) = "from";
  // 22a: so after a thing that tells, shows or asks: "a book about dogs"
  //      gives "kirja koirista", "an article about our school" "artikkeli
  //      koulustamme" (was "koskee").
  if (GATED(SourceSlotIs(2, "about"), "22a", InList(LookedUpForm, kAboutThings) && Sr(2) == "about")) Sr(2) = "from";
  // 22b: so after a verb of telling or asking and the person told: "Tell me
  //      about your trip." gives "Kerro minulle matkastasi", "He told us
  //      about his family." "kertoi meille perheest\xE4\xE4n" (was "koskee").
  if (GATED(SourceSlotIs(4, "about"), "22b",
            InList(LookedUpForm, kToldAbout) && LCaseIn(Sr(2), " me you him her us them ") && Sr(4) == "about"))
    Sr(4) = "from";
  // 23: a verbal noun after a comma: "uiminen" gives "uimassa", absorbed.
  if (GATED(Misses(0) || SourceMisses(-1) || (WordEnds("minen") && TI.value() > 2), "23",
            Right(Tr(0), 5) == "minen" && TI > 2 && Sr(-1) != " ")) {
    Tr(0) = Replace(Tr(0), "minen", "massa");
    return AppendAndLeave("88");
  }
  // 24: the clause sum and the first preposition and auxiliary.
  STEP("24");
  {
    const ClauseCodes codes = FirstClauseCodes();
    ClauseClassSum = codes.c61 + codes.c90 + codes.c91 + codes.c95;
    g_call.first_preposition = codes.c90;
    g_call.first_auxiliary = codes.c95;
  }
  // 25: "he myös tulevat" -- the subject pronoun moves next to the verb;
  //     not across a comma, which ends the pronoun's clause ("I saw it, and
  //     left" gave "näin ja, se lähti").
  //     A table's cell edge between them (a tab) stays where it was typed,
  //     after the pronoun: the pronoun goes next to the verb and the tab
  //     into the blank between them ("We will\tgo." gave "\tMe menemme.").
  if (GATED(Misses(-3) || (CodesEnd("2988") && ClassIs(3)), "25a",
            Tail("2988") && WordClass == 3 && Tr(-3) == " " && Tri(TabsOnly(Tr(-2))))) {
    const Text tab = Tr(-2);
    Tr(-2) = LCase(Tr(-4));
    Tr(-4) = "";
    Tr(-3) = "";
    Tr(-1) = tab;
    SetCodesR(-4, "8829");
  } else if (GATED(Misses(-3) || (CodesEnd("2988") && ClassIs(3)), "25", Tail("2988") && WordClass == 3 && Tr(-3) == " ")) {
    Text before;
    before = Tr(-2);
    Tr(-2) = LCase(Tr(-4));
    Tr(-4) = before;
    SetCodesR(-4, "8829");
  }
  // 26, 27: "might" after a noun or a pronoun is "ehkä", not "voima".
  if (GATED(Misses(0) || SourceMisses(0) || (CodesEnd("01") && WordIs("voima")), "26",
            Tail("01") && Tr(0) == "voima" && Sr(0) == "might")) {
    Tr(0) = "ehk\xE4";
    WordClass = 8;
  }
  if (GATED(Misses(0) || SourceMisses(0) || (CodesEnd("29") && WordIs("voima")), "27",
            Tail("29") && Tr(0) == "voima" && Sr(0) == "might")) {
    Tr(0) = "ehk\xE4";
    WordClass = 8;
  }
  // 28a: a pronoun after "than" is the subject of what is compared, in
  //      the nominative: "He is taller than me." gives "H\xE4n on pidempi
  //      kuin min\xE4." (the object form gave "kuin minut").
  if (GATED(SourceSlotIs(-2, "than"), "28a", LCaseIs(Sr(-2), "than"))) {
    for (const ThanPronoun& row : kThanPronouns) {
      if ((LCaseIs(Sr(0), row.english) && Sr(1) != " ").is_true()) Tr(0) = row.nominative;
    }
  }
  // 28: a conjunction before any clause word is finished as absorbed.
  //     (Not a postposition before its noun: "The cat sleeps behind the
  //     door." gives "Kissa nukkuu oven takana.", not "takana ovi".)
  if (GATED(ClassIs(8) && NumIs(ClauseClassSum, 0), "28", ClauseClassSum == 0 && WordClass == 8) &&
      !PostpositionBeforeItsNoun())
    return AppendAndLeave("88");
  // 29: "nopeimmin" style adverb in "stin" after an adjective: "sti".
  if (GATED(Misses(-2) || (NumIs(PreviousWordClass, 5) && TI.value() > 2), "29",
            TI > 2 && PreviousWordClass == 5 && Right(Tr(-2), 4) == "stin")) {
    Tr(-2) = Replace(Tr(-2), "stin", "sti");
  }
  // 30: "5 of" -- "of" after a number is "from". Not at the sentence start.
  if (GATED(WordIs("of"), "30", Tr(0) == "of" && TI > 2)) {
    if (RULE("30a", Val(Sr(-2)) > 0)) {
      Tr(0) = "from";
      WordClass = 90;
    }
  }
  // 31: a singular noun in "s" after a word in "ista" takes the mark "ta:".
  // Not on the first word, which has no word before it.
  if (GATED(Misses(0) || (WordEnds("s") && ClassBelow(3) && NumIs(PluralFlag, 0)), "31",
            Right(Tr(0), 1) == "s" && WordClass < 3 && PluralFlag == 0 && TI > 2)) {
    if (RULE("31a", InList(Right(Tr(-2), 4), " ista ista ista ist\xE4 "))) Tr(0) = Tr(0) + "ta:";
  }
  // 32: "will go": "tulla" goes; a verb after "voi" is finished.
  if (GATED(ClassIs(3) && TI.value() > 2, "32", TI > 2 && WordClass == 3)) {
    if (RULE("32a", Sr(-2) == "will" && Tr(-2) == "tulla")) {
      Tr(-2) = "";
      SetCodesR(-2, "88");
    }
    if (RULE("32b", InList(Tr(-2), " voi voisi pit\xE4isi "))) return AppendAndLeave("03");
  }
  // 33: "12" is a numeral.
  if (GATED(Misses(0) || ClassBelow(3), "33", Val(Tr(0)) > 0 && WordClass < 3)) WordClass = 5;
  (void)SI;
  return kGoOn;
}
bool RunEntryRepairs() { return PARLENTO_RUN_BLOCK(RunEntryRepairsBody); }

}  // namespace parlento::enfi01
