// First stage, auxiliaries: the English "do", "does", "did" with "not"
// before a verb, and the modals before a verb.
//
// Finnish negates with the negation verb, which takes the person of the
// subject, and the main verb stands in its connegative form: "he does not
// understand" gives "hän ei ymmärrä", "they did not come" "he eivät
// tulleet", "don't go" "älä mene". The transfer has by then written the
// person form of "tehdä" for "do" and "ei" for "not"; the rules turn the
// first into the negation verb, empty the second and write the verb.
//
// After a modal the verb keeps its first infinitive ("me voimme mennä"),
// and "must" and "should" take the subject in the genitive ("meidän täytyy
// lähteä").
#include "lexicon/lexicon.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/necessive.h"
#include "rules_en_fi/stage01/stage01.h"
#include "rules_en_fi/stage02/stage02.h"
#include "rules_en_fi/verb/verb.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.auxiliaries"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

struct NegationRow {
  const char* tehda_ending;  // the person ending of "tehdä" the subject gave
  const char* negation;      // the negation verb of that person
  bool plural;
};

// "teen" gives "en", "tekivät" "eivät"; the third person singular ("tekee",
// "teki") has no ending of its own and is the last row.
constexpr NegationRow kNegationVerbs[] = {
    {"v\xE4t", "eiv\xE4t", true}, {"mme", "emme", true}, {"tte", "ette", true},
    {"n", "en", false},           {"t", "et", false},     {"", "ei", false},
};

const NegationRow& NegationOf(const Text& tehda) {
  for (const NegationRow& row : kNegationVerbs) {
    if (EndsWith(tehda, row.tehda_ending).is_true()) return row;
  }
  return kNegationVerbs[std::size(kNegationVerbs) - 1];
}


// The subject pronouns of the necessive ("meidän täytyy lähteä") in the
// genitive.
struct GenitiveRow {
  const char* pronoun;
  const char* genitive;
};
constexpr GenitiveRow kGenitivePronouns[] = {
    {"min\xE4", "minun"}, {"sin\xE4", "sinun"},        {"h\xE4n", "h\xE4nen"},
    {"me", "meid\xE4n"},  {"te", "teid\xE4n"},         {"he", "heid\xE4n"}, {"se", "sen"},
};

// "must" and "should" take the subject in the genitive and stand in the
// third person: "täytyy", "pitäisi".
struct NecessityRow {
  const char* modal;
  const char* finnish_begins;  // the person form the transfer wrote
  const char* third_person;
};
constexpr NecessityRow kNecessityModals[] = {
    {"must", "t\xE4yty", "t\xE4ytyy"},
    {"should", "pit\xE4is", "pit\xE4isi"},
};

// wt: the first sense of "work", which a thing does not do.
const Text kWorkAsDoing = "teh" "d\xE4 t\xF6it\xE4";

const char* const kModals = " can could may might must should cannot ";

// m1: a modal's Finnish forms made those of another verb, by the verb after
// it (and the subject two words before the modal, when one is given).
const char* const kCanToKnowHow[] = {"voin", "osaan", "voit", "osaat", "voi", "osaa", "voimme", "osaamme",
                                     "voitte", "osaatte", "voivat", "osaavat", "voitko", "osaatko",
                                     "voiko", "osaako", nullptr};
const char* const kMayToAllowed[] = {"saatan", "saan", "saatat", "saat", "saattaa", "saa", "saatamme", "saamme",
                                     "saatatte", "saatte", "saattavat", "saavat", nullptr};
struct ModalSwap {
  core::RuleSite& site;
  const char* verbs;    // the verbs after the modal
  const char* subject;  // the subject before the modal, "" for any
  const char* const* pairs;
};
ModalSwap kModalSwaps[] = {
    {PARLENTO_SITE("m1.osata"),
     " swim speak read write drive cook dance sing ski skate ride type play knit sew draw paint ", "", kCanToKnowHow},
    {PARLENTO_SITE("m1.saada"), " go come stay leave sit use take have eat ", "you", kMayToAllowed},
};


// m: a verb after a modal keeps its first infinitive: "we can go" gives
//    "me voimme mennä", "he cannot come" "hän ei voi tulla". The necessity
//    modals put a pronoun subject into the genitive: "we must leave" gives
//    "meidän täytyy lähteä".
bool VerbAfterModal() {
  if (!RULE("m", LCaseIn(Sr(-2), kModals) && Sr(0) != "have" &&
                     InList(Right(Tr(0), 1), " a \xE4 "))) {
    return kGoOn;
  }
  // m1: "I cannot swim." -- "Minä en osaa uida.": "can" before a skill
  //     is "osata"; "You may go." -- "Sinä saat mennä.": "may" after "you"
  //     gives leave, "saada".
  for (ModalSwap& row : kModalSwaps) {
    if (!(LCaseIn(Sr(0), row.verbs) && (row.subject[0] == '\0' || LCaseIs(Sr(-4), row.subject))).is_true())
      continue;
    const Text last = Mid(Tr(-2), InStrRev(Tr(-2), " ") + 1);
    for (const char* const* p = row.pairs; *p != nullptr; p += 2) {
      if (!(last == p[0]).is_true() || !core::Fire(row.site, true)) continue;
      Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - Len(last)) + p[1];
      break;
    }
  }
  // m2: "I can't find my keys." gives "Min\xE4 en l\xF6yd\xE4 avaimiani.", "I
  //     cannot hear you." "Min\xE4 en kuule sinua.": what one cannot find,
  //     see, hear, remember or understand Finnish says with the verb
  //     alone, negated ("en voi l\xF6yt\xE4\xE4" is "I am not able to").
  //     (Not "could not", read as "cannot": "I couldn't find my keys." keeps
  //     "En voinut l\xF6yt\xE4\xE4", put in the past by the Finnish post-edit.)
  const std::string& typed = SourceSentences(SentenceIndex).get().str();
  const bool could = typed.find("ould not") != std::string::npos || typed.find("ouldn't") != std::string::npos;
  if ((LCaseIs(Sr(-2), "cannot") && LCaseIn(Sr(0), " find see hear remember understand ")).is_true() && !could &&
      RULE("m2", EndsWith(Tr(-2), " voi") && !Contains(Tr(0), " "))) {
    Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 4);
    WriteConnegative(false, false);
  }
  NecessiveSubjectOfModal(Sr(-2));
  return AppendAndLeave("03");
}

// The question's subject: a personal pronoun right after "do", "does" or
// "did" (SI - 2 is the subject, SI - 4 the auxiliary), in a sentence that
// ends with a question mark.
// ("Will" too, opening the question: "Will you come?" gives "Tuletko
// sinä?", the present for the future; after a question word "will" has no
// slot of its own.)
// (A verb phrase looked up whole, "get here", stands that many source
// slots further on: its first word is the word's own, its others follow.
// Read when the word comes to the stage, before its rules write the
// word's own slot over the phrase's last word; kept for the word.)
int phrase_offset = 0;
int PhraseOffset() { return phrase_offset; }
void ReadPhraseOffset() {
  phrase_offset = 0;
  if (!(WordClass == 3).is_true() || (LCase(Sr(0)) == LCase(CasedSourceWord)).is_true()) return;
  for (int extra = 1; extra <= 2; ++extra) {
    if ((SourceIndex > 2 + 2 * extra && LCase(Sr(-2 * extra)) == LCase(CasedSourceWord)).is_true()) {
      phrase_offset = 2 * extra;
      return;
    }
  }
}

// Adverbs that stand between the pronoun and the verb of a question opened
// by "do": "Do you still live here?".
const char* const kAdverbsInQuestions =
    " always often sometimes usually still really ever already also just ";

// The question clitic of a verb by its vowels: "puhuuko", "n\xE4etk\xF6".
Text QuestionClitic(const Text& verb) {
  if (CharIn(Left(verb, 1), "aouAOU").is_true() || InStr(verb, "a") > 0 || InStr(verb, "o") > 0 ||
      InStr(verb, "u") > 0) {
    return "ko";
  }
  return "k\xF6";
}

// 2 where an adverb of that list stands between the pronoun and the verb of
// a question opened by "do" ("Did you already pay?"), else 0: the words
// before the verb lie two slots further back.
int QuestionAdverbOffset() {
  const int o = PhraseOffset();
  // (Only a question the "do" form opens: "Do you still live here?")
  if (!(SourceIndex == 7 + o).is_true()) return 0;
  return (LCaseIn(Sr(-2 - o), kAdverbsInQuestions) && LCaseIn(Sr(-4 - o), " i you we they he she ") &&
          LCaseIn(Sr(-6 - o), " do does did "))
                 .is_true()
             ? 2
             : 0;
}

Tri DoQuestionBeforeVerb() {
  const int o = PhraseOffset() + QuestionAdverbOffset();
  // (The auxiliary's slot must be read, or the joined test below passes.)
  if (!(SourceIndex > 4 + o).is_true()) return false;
  const Tri question = S(SourceTokenCount) == "?";
  // (Past a sentence that asks nothing the test is false where its two
  // words can be read: their lists are searched only in a question.)
  if (question.value() == Tri::kFalse) {
    const SlotRef<Text> auxiliary = Sr(-4 - o);
    const SlotRef<Text> subject = Sr(-2 - o);
    if (auxiliary.ok() && !auxiliary.get().bad() && subject.ok() && !subject.get().bad()) return false;
  }
  const bool will = (SourceIndex == 5 + o && LCaseIs(Sr(-4 - o), "will")).is_true();
  return question && (LCaseIn(Sr(-4 - o), " do does did ") || will) &&
         LCaseIn(Sr(-2 - o), " i you we they he she ");
}

const char* const kQuestionWords = " where when what why how who which ";

// m: a modal opening a question, by its subject pronoun: the Finnish verb
// with -ko/-kö, and the subject where Finnish keeps it ("Voiko hän",
// "Pitäisikö minun", but "Voinko").
struct ModalQuestionRow {
  const char* modal;
  const char* pronoun;
  const char* opener;
};
constexpr ModalQuestionRow kModalQuestions[] = {
    {"can", "i", "Voinko"},
    {"can", "you", "Voitko"},
    {"can", "he", "Voiko h\xE4n"},
    {"can", "she", "Voiko h\xE4n"},
    {"can", "it", "Voiko se"},
    {"can", "we", "Voimmeko"},
    {"can", "they", "Voivatko he"},
    {"could", "i", "Voisinko"},
    {"could", "you", "Voisitko"},
    {"could", "he", "Voisiko h\xE4n"},
    {"could", "she", "Voisiko h\xE4n"},
    {"could", "it", "Voisiko se"},
    {"could", "we", "Voisimmeko"},
    {"could", "they", "Voisivatko he"},
    {"should", "i", "Pit\xE4isik\xF6 minun"},
    {"should", "you", "Pit\xE4isik\xF6 sinun"},
    {"should", "he", "Pit\xE4isik\xF6 h\xE4nen"},
    {"should", "she", "Pit\xE4isik\xF6 h\xE4nen"},
    {"should", "we", "Pit\xE4isik\xF6 meid\xE4n"},
    {"should", "they", "Pit\xE4isik\xF6 heid\xE4n"},
    {"must", "i", "T\xE4ytyyk\xF6 minun"},
    {"must", "you", "T\xE4ytyyk\xF6 sinun"},
    {"must", "he", "T\xE4ytyyk\xF6 h\xE4nen"},
    {"must", "she", "T\xE4ytyyk\xF6 h\xE4nen"},
    {"must", "we", "T\xE4ytyyk\xF6 meid\xE4n"},
    {"must", "they", "T\xE4ytyyk\xF6 heid\xE4n"},
};

// The forms of "tehdä" that "do", "does" or "did" opening a question became.
const char* const kDoForms = " tee tehty tekee teki teet tehd\xE4 ";
// Words before a noun that make it the subject of a question opened by "do".
const char* const kSubjectDeterminers = " the my your his her our their this that these those ";

// A question with "do", "does" or "did" whose subject is a noun, a name or
// "it", and this verb its first: "Does your brother play ...?" (the noun at
// SI - 2, its determiner at SI - 4), "Do children sleep?", "Where does
// your sister work?". The source slot of the "do" (1, or 3 after a
// question word), or 0.
// The target slot of the "do" form whose source slot is `at`: the same,
// or the one before it where a question phrase of two words took one
// slot ("How long does it take?"); 0 when neither holds a "do" form.
int DoFormSlot(int at) {
  if (LCaseIn(T(at), kDoForms).is_true()) return at;
  if (at == 5 && LCaseIn(T(3), kDoForms).is_true() && Contains(T(1), " ").is_true()) return 3;
  return 0;
}

int NounDoQuestion(const Num& word_class) {
  if (!(word_class == 3).is_true() || !(S(SourceTokenCount) == "?").is_true() || !(Sr(-1) == " ").is_true()) return 0;
  int at = 1;
  if (LCaseIn(S(1), kQuestionWords).is_true()) at = 3;
  // A question phrase of two words: "What time does the train leave?",
  // "How much does this bag cost?".
  if (at == 3 && !LCaseIn(S(3), " do does did ").is_true() && (S(4) == " ").is_true()) at = 5;
  if (!LCaseIn(S(at), " do does did ").is_true()) return 0;
  // (An adjective may stand between the determiner and the noun: "When
  // does the next train leave?")
  const bool adjective = (SourceIndex == at + 8 && S(at + 5) == " " && S(at + 7) == " ").is_true() &&
                         LCaseIn(S(at + 2), kSubjectDeterminers).is_true() && AdjectiveOfSubject(S(at + 4));
  if (!(SourceIndex == at + 4 || SourceIndex == at + 6).is_true() && !adjective) return 0;
  if (LCaseIn(Sr(-2), " i you we they he she not n't ").is_true()) return 0;
  if ((SourceIndex == at + 6).is_true() && !LCaseIn(S(at + 2), kSubjectDeterminers).is_true()) return 0;
  if ((SourceIndex == at + 6).is_true() && AdjectiveOfSubject(S(at + 4))) return 0;
  // After a question word the "do" form has a slot of its own (one
  // slot nearer when the question phrase was found whole: "how long").
  if (at >= 3 && DoFormSlot(at) == 0) return 0;
  return (at >= 3 || LCaseIn(LeadingWord(T(at)), kDoForms).is_true()) ? at : 0;
}

// "be going to" with a pronoun subject: "aikoa" in the subject's person.
struct GoingToRow {
  const char* pronoun;
  const char* finnish;
  const char* present;
  const char* past;
};
constexpr GoingToRow kGoingTo[] = {
    {"i", "min\xE4", "aion", "aioin"},        {"you", "sin\xE4", "aiot", "aioit"},
    {"he", "h\xE4n", "aikoo", "aikoi"},       {"she", "h\xE4n", "aikoo", "aikoi"},
    {"we", "me", "aiomme", "aioimme"},         {"they", "he", "aikovat", "aikoivat"},
};

// The copula of a subject phrase ("minä olen") negated: the negation verb
// of its person and the connegative "ole", in the past the participle.
struct NegatedCopulaRow {
  const char* copula;
  const char* negated;
};
constexpr NegatedCopulaRow kNegatedCopulas[] = {
    {"olen", "en ole"},         {"olet", "et ole"},         {"on", "ei ole"},
    {"olemme", "emme ole"},     {"olette", "ette ole"},     {"ovat", "eiv\xE4t ole"},
    {"olin", "en ollut"},       {"olit", "et ollut"},       {"oli", "ei ollut"},
    {"olimme", "emme olleet"},  {"olitte", "ette olleet"},  {"olivat", "eiv\xE4t olleet"},
};

// c: "i am not tired": the subject and its copula found as one phrase
//    ("minä olen") take the negation: "minä en ole väsynyt", "we were not"
//    "me emme olleet"; the slot of "not" is emptied.
bool NegatedCopulaPhrase() {
  if (!(SourceIndex > 4 && TargetIndex > 2 && Sr(0) == "not").is_true()) return kGoOn;
  if (!(LCaseIn(Sr(-2), " am is are was were ") && InStr(Tr(-2), " ") > 0).is_true()) return kGoOn;
  Num blank;
  blank = InStrRev(Tr(-2), " ");
  for (const NegatedCopulaRow& row : kNegatedCopulas) {
    if (RULE("c", Mid(Tr(-2), blank + 1) == row.copula)) {
      Tr(-2) = Left(Tr(-2), blank) + row.negated;
      Tr(0) = "";
      return AppendAndLeave("88");
    }
  }
  return kGoOn;
}

// Weather verbs have no subject in Finnish: "it rained" gives "satoi".
struct WeatherRow {
  const char* english;
  const char* present;
  const char* past;
};
constexpr WeatherRow kWeatherVerbs[] = {
    {"raining", "sataa", "satoi"},      {"rains", "sataa", "sataa"},
    {"rained", "satoi", "satoi"},       {"snowing", "sataa lunta", "satoi lunta"},
    {"snows", "sataa lunta", "sataa lunta"}, {"snowed", "satoi lunta", "satoi lunta"},
    {"rain", "sataa", "satoi"},         {"snow", "sataa lunta", "satoi lunta"},
};

// w: "it is snowing" (the transfer has emptied "se on"), "it rained": the
//    verb alone, "it" emptied: "sataa lunta", "satoi".
bool WeatherVerb() {
  if (!(SourceIndex > 2 && TargetIndex > 2).is_true()) return kGoOn;
  // wq: "Is it raining?" gives "Sataako?", "Will it rain tomorrow?"
  //     "Sataako huomenna?": the question's verb opens it with -ko, the
  //     words before it emptied.
  if ((SourceIndex == 5).is_true() && (LCaseIs(S(3), "it")).is_true() &&
      LCaseIn(S(1), " is was will does did ").is_true() && (S(SourceTokenCount) == "?").is_true()) {
    for (const WeatherRow& row : kWeatherVerbs) {
      if (!RULE("wq", LCaseIs(CasedSourceWord, row.english))) continue;
      const Text verb = LCaseIn(S(1), " was did ").is_true() ? Text(row.past) : Text(row.present);
      const Num space = InStr(verb, " ");
      Tr(0) = (space > 0).is_true() ? Left(verb, space - 1) + "ko" + Mid(verb, space) : verb + "ko";
      CapitaliseR(0);
      Text codes;
      for (Num k = 1; (k < TargetIndex).is_true(); k = k + 2) {
        T(k) = "";
        codes = codes + "88";
      }
      ClassHistory = codes;
      return AppendAndLeave("03");
    }
  }
  // wn: "It does not rain." gives "Ei sada.", "It didn't snow." "Ei
  //     satanut lunta.", "It isn't raining now." (read as "It does not
  //     rain now.") "Ei sada nyt.": the negated weather verb has no subject
  //     either (was "Se ei sada."). The words before it are emptied.
  if ((SourceIndex == 7).is_true() && (Sr(-2) == "not").is_true() && LCaseIs(S(1), "it").is_true() &&
      LCaseIn(S(3), " does did will ").is_true()) {
    for (const WeatherRow& row : kWeatherVerbs) {
      if (!RULE("wn", LCaseIs(CasedSourceWord, row.english))) continue;
      const bool lunta = (InStr(row.present, " ") > 0).is_true();
      Tr(0) = Text(LCaseIs(S(3), "did").is_true() ? "ei satanut" : "ei sada") + (lunta ? Text(" lunta") : Text(""));
      Text codes;
      for (Num k = 1; (k < TargetIndex).is_true(); k = k + 2) {
        T(k) = "";
        codes = codes + "88";
      }
      ClassHistory = codes;
      CapitaliseR(0);
      return AppendAndLeave("03");
    }
  }
  // (The empty slot and the pronoun first: most words stop there.)
  const bool progressive =
      (Tr(-2) == "").is_true() && (InList(Sr(-2), " is was ") && LCaseIs(Sr(-4), "it")).is_true();
  // ("it will rain": "will" has no slot of its own.)
  const bool plain = ((LCaseIs(Sr(-2), "it")).is_true() ||
                      ((SourceIndex > 4).is_true() && (LCaseIs(Sr(-2), "will") && LCaseIs(Sr(-4), "it")).is_true())) &&
                     LCaseIn(Tr(-2), " it se ").is_true();
  if (!progressive && !plain) return kGoOn;
  for (const WeatherRow& row : kWeatherVerbs) {
    if (RULE("w", LCaseIs(CasedSourceWord, row.english))) {
      Tr(0) = row.present;
      if (progressive && (Sr(-2) == "was").is_true()) Tr(0) = row.past;
      Tr(-2) = "";
      SetCodesR(-2, "88");
      return AppendAndLeave("03");
    }
  }
  return kGoOn;
}

// g: "we are going to eat": the subject and its copula found as one phrase
//    ("me olemme"), "going" read as "aikoa", "to" absorbed; the pronoun
//    alone, "aikoa" in its person, the verb in its first infinitive: "me
//    aiomme syödä", "she was going to call" "hän aikoi soittaa".
bool GoingToFuture() {
  if (!(SourceIndex > 8 && TargetIndex > 4).is_true()) return kGoOn;
  if (!(Sr(-2) == "to" && Sr(-4) == "going" && LCaseIn(Sr(-6), " am is are was were ") &&
        InStr(Tr(-4), " ") > 0 && BeginsWith(Tr(-2), "aiko"))
           .is_true()) {
    return kGoOn;
  }
  for (const GoingToRow& row : kGoingTo) {
    if (RULE("g", LCaseIs(Sr(-8), row.pronoun))) {
      Tr(-4) = row.finnish;
      Tr(-2) = row.present;
      if (LCaseIn(Sr(-6), " was were ").is_true()) Tr(-2) = row.past;
      SetCodesR(-4, "2903");
      return AppendAndLeave("03");
    }
  }
  return kGoOn;
}

// The subject pronouns with their Finnish form and negation verb.
struct SubjectNegationRow {
  const char* english;
  const char* finnish;
  const char* negation;
};
constexpr SubjectNegationRow kSubjectNegations[] = {
    {"i", "min\xE4", "en"},   {"you", "sin\xE4", "et"}, {"he", "h\xE4n", "ei"},
    {"she", "h\xE4n", "ei"},  {"it", "se", "ei"},          {"we", "me", "emme"},
    {"they", "he", "eiv\xE4t"},
};

// The subject slot before "will not": the pronoun in English or Finnish.
const char* const kSubjectSlots = " i you we they he she it min\xE4 sin\xE4 me h\xE4n se ";

// v: "they will not come": "will" has no slot of its own; the negation verb
//    takes the subject's person, the verb its connegative: "he eivät tule".
bool WillNot() {
  if (!(SourceIndex > 6 && TargetIndex > 4).is_true()) return kGoOn;
  if (!(Sr(-2) == "not" && LCaseIs(Sr(-4), "will") && Tr(-2) == "ei").is_true()) return kGoOn;
  for (const SubjectNegationRow& row : kSubjectNegations) {
    if (RULE("v", LCaseIs(Sr(-6), row.english) && LCaseIn(Tr(-4), kSubjectSlots))) {
      WriteConnegative(false, false);
      Tr(-4) = row.finnish;
      Tr(-2) = row.negation;
      return AppendAndLeave("03");
    }
  }
  return kGoOn;
}

// nq: "Don't you know?" gives "Etkö sinä tiedä?", "Didn't she come?"
//     "Eikö hän tullut?": "do" and "not" before a subject pronoun opening a
//     question are the negation verb in the pronoun's person with -kö, the
//     pronoun follows it and the verb is the connegative.
bool NegativeQuestion() {
  // nw: "Why didn't you call me?" gives "Miksi sin\xE4 et soittanut
  //     minulle?": after a question word the "do" form goes, the pronoun
  //     stays and the negation verb of its person follows it (was "Miksi
  //     teki ei sin\xE4 soitat minulle?").
  if ((SourceIndex == 9 && S(SourceTokenCount) == "?").is_true() && LCaseIn(S(1), kQuestionWords).is_true() &&
      (Sr(-4) == "not" && LCaseIn(Sr(-6), " do does did ") && Tr(-4) == "ei").is_true()) {
    for (const SubjectNegationRow& row : kSubjectNegations) {
      if (!(LCaseIs(Sr(-2), row.english)).is_true()) continue;
      if (RULE("nw", Tr(-5) == " " && Tr(-3) == " " && Tr(-1) == " " && Sr(0) != "have")) {
        Text negation;
        bool plural = false;
        NegationOfPronoun(Text(row.finnish), negation, plural);
        WriteConnegative((LCaseIs(Sr(-6), "did")).is_true(), plural);
        Tr(-6) = "";
        Tr(-4) = row.finnish;
        Tr(-2) = negation;
        SetCodesR(-6, "882903");
        return AppendAndLeave("03");
      }
      return kGoOn;
    }
  }
  if (!(SourceIndex == 7 && S(SourceTokenCount) == "?").is_true()) return kGoOn;
  if (!(Sr(-4) == "not" && LCaseIn(Sr(-6), " do does did ") && Tr(-4) == "ei").is_true()) return kGoOn;
  for (const SubjectNegationRow& row : kSubjectNegations) {
    if (!(LCaseIs(Sr(-2), row.english)).is_true()) continue;
    if (RULE("nq", Tr(-5) == " " && Tr(-3) == " " && Tr(-1) == " " && Sr(0) != "have")) {
      Text negation;
      bool plural = false;
      NegationOfPronoun(Text(row.finnish), negation, plural);
      WriteConnegative((LCaseIs(Sr(-6), "did")).is_true(), plural);
      Tr(-6) = negation + "k\xF6";
      CapitaliseR(-6);
      Tr(-4) = row.finnish;
      Tr(-2) = "";
      SetCodesR(-6, "032988");
      return AppendAndLeave("03");
    }
    return kGoOn;
  }
  return kGoOn;
}

}  // namespace

// n: "must" and "should" put a pronoun subject two slots before the verb
//    into the genitive and stand in the third person: "we must leave" gives
//    "meid\xE4n t\xE4ytyy l\xE4hte\xE4".
void NecessiveSubjectOfModal(const Text& modal) {
  for (const NecessityRow& row : kNecessityModals) {
    if (!(LCaseIs(modal, row.modal) && BeginsWith(Tr(-2), row.finnish_begins)).is_true()) continue;
    if (TargetIndex <= 4) break;
    for (const GenitiveRow& subject : kGenitivePronouns) {
      if (RULE("n", Tr(-4) == subject.pronoun)) {
        Tr(-4) = subject.genitive;
        Tr(-2) = row.third_person;
      }
    }
  }
}

// cn: the whole person pronouns a phrase brings after its verb ("pick me
// up": "hakea minut") and their partitives.
constexpr const char* kNegatedPhraseObjects[][2] = {
    {" minut", " minua"}, {" sinut", " sinua"}, {" h\xE4net", " h\xE4nt\xE4"},
    {" meid\xE4t", " meit\xE4"}, {" teid\xE4t", " teit\xE4"}, {" heid\xE4t", " heit\xE4"},
};

void WriteConnegative(bool past, bool plural) {
  Text rest;
  rest = SplitRest();
  // cn: "She didn't pick me up." gives "H\xE4n ei hakenut minua.": the person
  //     a phrase brought after its verb is partitive under the negation, as
  //     any object is (was "ei hakenut minut").
  for (const auto& row : kNegatedPhraseObjects) {
    const Text whole(row[0]);
    if (!(Left(rest, Len(whole)) == whole && (Len(rest) == Len(whole) || Mid(rest, Len(whole) + 1, 1) == " "))
             .is_true()) {
      continue;
    }
    if (RULE("cn", true)) rest = Text(row[1]) + Mid(rest, Len(whole) + 1);
    break;
  }
  Paradigm(2, TargetIndex);
  if (!past) Tr(0) = Stem(TargetIndex) + FormTable(1) + rest;
  if (past && !plural) Tr(0) = Stem(TargetIndex) + FormTable(4) + rest;
  if (past && plural) Tr(0) = Stem(TargetIndex) + FormTable(5) + rest;
}

bool NegationOfPronoun(const Text& pronoun, Text& negation, bool& plural) {
  for (const SubjectNegationRow& row : kSubjectNegations) {
    if (!(LCaseIs(pronoun, row.finnish)).is_true()) continue;
    negation = row.negation;
    plural = false;
    for (const NegationRow& verb : kNegationVerbs) {
      if ((negation == verb.negation).is_true()) plural = verb.plural;
    }
    return true;
  }
  return false;
}

void FinishNeverPerfect() {
  // n2: "i have never been": the possession phrase became the perfect
  //     auxiliary ("olen") before "ei koskaan"; the auxiliary takes the
  //     negation: "en ole koskaan ollut".
  if (!(TargetIndex > 4 && Tr(-2) == "ei koskaan").is_true()) return;
  for (const NegatedCopulaRow& row : kNegatedCopulas) {
    if (Tr(-4) == row.copula && InStr(row.negated, "ole") > 0 && InStr(row.negated, "olle") == 0) {
      if (RULE("n2", Right(row.negated, 4) == " ole")) {
        Tr(-4) = Left(row.negated, Len(row.negated) - 4);
        Tr(-2) = "ole koskaan";
      }
      return;
    }
  }
}

void PrepareDoQuestion() {
  ReadPhraseOffset();
  // q: "did you go?": the verb in the past, as "did" asks.
  if (!(WordClass == 3 && SourceIndex > 4).is_true()) return;
  const int o = PhraseOffset() + QuestionAdverbOffset();
  if ((SourceIndex > 4 + o).is_true() && RULE("q", DoQuestionBeforeVerb() && LCaseIs(Sr(-4 - o), "did"))) Tense = 1;
  // qa: "Did the train leave?": the same with a noun subject.
  const int at = NounDoQuestion(WordClass);
  if (RULE("qa", at > 0 && LCaseIs(S(at), "did"))) Tense = 1;
}

void FinishDoQuestion(const Num& slot, const Num& word_class, const Text& as_found) {
  // r: "does she speak?": the verb with -ko/-kö in the slot of "does", the
  //    subject after it: "puhuuko hän"; the words the verb brought stay
  //    behind ("teetkö sinä töitä"). "where do you work?": the slot of "do"
  //    emptied: "missä sinä teet töitä".
  Num& SI = SourceIndex;
  Num& TI = TargetIndex;
  // (slot and word_class: the word as it came to the stage.)
  // m: "Can I pay by card?" gives "Voinko maksaa kortilla?": a modal and a
  //    subject pronoun opening a question become the modal with -ko/-kö
  //    in the pronoun's person; the verb after them is the first
  //    infinitive, the dictionary form the verb was found as. (By
  //    absolute slots: the verb's rules may have closed the word.)
  if ((slot == 5).is_true() && (word_class == 3).is_true() && (SI == 5 || SI == 6).is_true() &&
      (S(SourceTokenCount) == "?").is_true() && LCaseIn(S(1), " can could should must ").is_true() &&
      !Contains(as_found, " ").is_true() && (Len(as_found) > 2).is_true()) {
    for (const ModalQuestionRow& row : kModalQuestions) {
      if (!(LCaseIs(S(1), row.modal) && LCaseIs(S(3), row.pronoun)).is_true()) continue;
      if (RULE("m", !Contains(T(5), ",") && InList(Right(as_found, 1), " a \xE4 "))) {
        Text rest;
        rest = "";
        if (Contains(T(5), " ").is_true()) rest = Mid(T(5), InStr(T(5), " "));
        T(1) = row.opener;
        T(3) = "";
        T(5) = as_found + rest;
        // (The infinitive is the verb an object after it belongs to: "Can
        // you carry this bag?" gives "Voitko kantaa t\xE4m\xE4n laukun?".)
        if ((code(5) == "88").is_true()) SetCode(5, "03");
      }
      return;
    }
  }
  // mq: "Where can I buy tickets?" gives "Mist\xE4 voin ostaa lippuja?",
  //     "What should we do?" "Mit\xE4 meid\xE4n pit\xE4isi tehd\xE4?": after a
  //     question word the modal takes the pronoun's person as in m, with
  //     no -ko/-k\xF6, the pronoun before it where Finnish keeps one.
  if ((slot == 7).is_true() && (word_class == 3).is_true() && (SI == 7 || SI == 8).is_true() &&
      (S(SourceTokenCount) == "?").is_true() && LCaseIn(S(1), kQuestionWords).is_true() &&
      LCaseIn(S(3), " can could should must ").is_true() && !Contains(as_found, " ").is_true() &&
      (Len(as_found) > 2).is_true()) {
    for (const ModalQuestionRow& row : kModalQuestions) {
      if (!(LCaseIs(S(3), row.modal) && LCaseIs(S(5), row.pronoun)).is_true()) continue;
      if (RULE("mq", !Contains(T(7), ",") && InList(Right(as_found, 1), " a \xE4 "))) {
        Text rest, opener, verb, pronoun;
        rest = "";
        if (Contains(T(7), " ").is_true()) rest = Mid(T(7), InStr(T(7), " "));
        opener = LCase(Text(row.opener));
        verb = opener;
        pronoun = "";
        if (InStr(opener, " ") > 0) {
          verb = Left(opener, InStr(opener, " ") - 1);
          pronoun = Mid(opener, InStr(opener, " ") + 1) + " ";
        }
        verb = Left(verb, Len(verb) - 2);
        T(3) = pronoun + verb;
        T(5) = "";
        T(7) = as_found + rest;
        if ((LCaseIs(S(1), "what") && LCaseIs(T(1), "mik\xE4")).is_true()) {
          T(1) = BeginsWithCapital(T(1)).is_true() ? "Mit\xE4" : "mit\xE4";
        }
      }
      return;
    }
  }
  // mw: "Would you like some tea?" gives "Haluaisitko sin\xE4 teet\xE4?",
  //     "Would you help me?" "Auttaisitko sin\xE4 minua?": "would" and a
  //     subject pronoun opening a question are the verb's conditional with
  //     -ko/-k\xF6 in the pronoun's person, the pronoun after it; "like"
  //     after "would" is wanting.
  if ((slot == 5).is_true() && (word_class == 3).is_true() && (SI == 5 || SI == 6).is_true() &&
      (S(SourceTokenCount) == "?").is_true() && LCaseIs(S(1), "would").is_true() &&
      !Contains(as_found, " ").is_true() && (Len(as_found) > 2).is_true() &&
      InList(Right(as_found, 1), " a \xE4 ").is_true()) {
    static constexpr const char* kPersons[][3] = {
        {"i", "min\xE4", "n"}, {"you", "sin\xE4", "t"}, {"he", "h\xE4n", ""},   {"she", "h\xE4n", ""},
        {"it", "se", ""},       {"we", "me", "mme"},      {"they", "he", "vat"}};
    for (const auto& person : kPersons) {
      if (!LCaseIs(S(3), person[0]).is_true()) continue;
      if (RULE("mw", !Contains(T(5), ","))) {
        Text rest, dictionary, conditional, clitic;
        rest = "";
        if (Contains(T(5), " ").is_true()) rest = Mid(T(5), InStr(T(5), " "));
        dictionary = LCaseIs(S(5), "like").is_true() ? Text("haluta") : as_found;
        T(5) = dictionary;
        Paradigm(2, 5);
        conditional = Stem(5) + FormTable(7) + person[2];
        clitic = (InStr(conditional, "a") > 0 || InStr(conditional, "o") > 0 || InStr(conditional, "u") > 0)
                     ? Text("ko") : Text("k\xF6");
        T(1) = conditional + clitic;
        CapitaliseSlotAt(1, 1);
        T(3) = person[1];
        T(5) = Mid(rest, 2);
      }
      return;
    }
  }
  if (!(SI > 4 && TI == slot && TI > 2).is_true()) return;
  // ra: "Does your brother play the guitar?" gives "Soittaako veljesi
  //     kitaraa?": with a noun subject the verb with -ko/-kö takes the
  //     place of the "do" form that opens the question, the subject stays
  //     after it ("Lähtikö juna?").
  const int at = (Len(Tr(0)) > 0).is_true() ? NounDoQuestion(word_class) : 0;
  if (at > 0) {
    if (RULE("ra", !Contains(Tr(0), ",") && Tr(0) != "?")) {
      Text verb, rest, after_do;
      rest = SplitRest();
      // rb: the verb in the person "does" and "did" ask for, from its
      //     dictionary form: the phrase left it in its base form ("asu")
      //     or read it as a participle ("soitettu oli"): "Asuuko Tom
      //     täällä?", "Soittiko äitisi?".
      //     The words the verb brought stay after it ("tehdä töitä").
      Text dictionary;
      dictionary = LeadingWord(as_found);
      if (RULE("rb", LCaseIn(S(at), " does did do ") && Len(dictionary) > 2 &&
                         (EndsWith(dictionary, "a") || EndsWith(dictionary, "\xE4")))) {
        Text stem;
        rest = Contains(as_found, " ").is_true() ? Mid(as_found, InStr(as_found, " ")) : Text();
        Tr(0) = dictionary;
        if ((LCaseIs(S(at), "does")).is_true()) {
          Conjugate(1);
          stem = Tr(0);
          Tr(0) = ThirdPersonOfStem(dictionary, stem);
        } else if ((LCaseIs(S(at), "do")).is_true()) {
          // rc: "Where do your parents live?" gives "Miss\xE4 vanhempasi
          //     asuvat?": "do" asks of a plural noun, the third person
          //     plural (was "asuu").
          if (RULE("rc", PluralSubject > 0 || EndsWith(LCase(S(at + 4)), "s") || EndsWith(LCase(S(at + 2)), "s"))) {
            Conjugate(1);
            stem = phrases::StrongStem(dictionary, Tr(0));
            Tr(0) = stem + (EndsWith(dictionary, "a").is_true() ? Text("vat") : Text("v\xE4t"));
          }
        } else {
          Conjugate(2);
          // "Did the children come?" gives "Tulivatko lapset?": a plural
          // subject takes the plural past.
          if ((PluralSubject > 0 && Tr(0) != "").is_true()) {
            Tr(0) = Tr(0) + (EndsWith(dictionary, "a").is_true() ? Text("vat") : Text("v\xE4t"));
          }
        }
      }
      verb = Tr(0);
      // rq: "Where does your sister work?" gives "Missä sisaresi tekee
      //     töitä?": after a question word the "do" form goes, the verb
      //     keeps its place, with no -ko/-kö.
      if (RULE("rq", at >= 3)) {
        T(DoFormSlot(at)) = "";
        if ((at == 3 && LCaseIs(S(1), "what") && LCaseIs(T(1), "mik\xE4")).is_true()) {
          T(1) = BeginsWithCapital(T(1)).is_true() ? "Mit\xE4" : "mit\xE4";
        }
        Tr(0) = verb + rest;
        return;
      }
      after_do = "";
      if (Contains(T(1), " ").is_true()) after_do = Mid(T(1), InStr(T(1), " "));
      Text clitic;
      clitic = "k\xF6";
      if (InStr(verb, "a") > 0 || InStr(verb, "o") > 0 || InStr(verb, "u") > 0) clitic = "ko";
      // The subject moves into the verb's slot when nothing follows the
      // verb, so that no empty slot stands before the mark.
      const bool verb_last = (SourceTokenCount == SI + 1).is_true();
      if ((rest == "").is_true() && verb_last && (after_do != "").is_true()) {
        T(1) = verb + clitic;
        Tr(0) = Mid(after_do, 2);
      } else if (verb_last && (rest == "" && TI > 4 && Tr(-2) != "").is_true()) {
        T(1) = verb + clitic + after_do;
        Tr(0) = Tr(-2);
        Tr(-2) = "";
      } else {
        T(1) = verb + clitic + after_do;
        Tr(0) = Mid(rest, 2);
      }
      CapitaliseSlotAt(1, 1);
    }
    return;
  }
  // pb: "Does the room have a shower?" gives "Onko huoneessa suihku?",
  //     "Does your brother have a car?" "Onko veljell\xE4si auto?": a noun
  //     that "does" or "did" asks to have something takes the adessive, a
  //     place the inessive (as a noun opening a sentence that has
  //     something); the slot of "does" "onko" ("oliko" after "did"), "have"
  //     goes (were "Tehty huone on suihku?").
  //     (The noun stands in a slot of its own, or in the slot of "does"
  //     after its participle: "tehty huone".)
  if ((word_class == 95 && Sr(0) == "have" && S(SourceTokenCount) == "?" && Sr(-1) == " ").is_true() &&
      LCaseIn(S(1), " does did ").is_true() &&
      ((SI == 5).is_true() || (SI == 7 && LCaseIn(S(3), kSubjectDeterminers)).is_true()) &&
      !LCaseIn(Sr(-2), " i you we they he she it ").is_true() && LCaseIn(LeadingWord(T(1)), kDoForms).is_true()) {
    // (A noun phrase of more words, "this room" ("t\xE4m\xE4 huone"), stays as it was.)
    const bool merged = (TI == 3).is_true() && Contains(T(1), " ").is_true() &&
                        !Contains(Mid(T(1), InStr(T(1), " ") + 1), " ").is_true();
    const bool own_slot = (TI > 4 && LCaseIn(T(1), kDoForms) && !Contains(Tr(-2), " ") &&
                           (TI == 5 || Trim(T(TI - 4)) == ""))
                              .is_true();
    if (RULE("pb", Tri(merged || own_slot))) {
      if (merged) T(1) = Mid(T(1), InStr(T(1), " ") + 1);
      enfi02::NounPossession();
      const Text copula = LCaseIs(S(1), "did").is_true() ? Text("Oliko") : Text("Onko");
      if (merged) {
        T(1) = copula + " " + T(1);
      } else {
        T(1) = copula;
      }
      Tr(0) = "";
      return;
    }
  }
  if (!DoQuestionBeforeVerb().is_true() || !(Len(Tr(0)) > 0).is_true()) return;
  // p: "do they have children?": the possession phrase "heillä on" found
  //    in one slot; "on" goes to the front with -ko: "onko heillä lapset";
  //    after "did" "oliko".
  if (SI == 5 && Sr(0) == "have") {
    if (RULE("p", EndsWith(Tr(0), " on") || EndsWith(Tr(0), " oli"))) {
      Text copula;
      copula = Mid(Tr(0), InStr(Tr(0), " ") + 1);
      if (LCaseIs(Sr(-4), "did")) copula = "oli";
      Tr(0) = Left(Tr(0), InStr(Tr(0), " ") - 1);
      Tr(-2) = copula + "ko";
      CapitaliseR(-2);
      return;
    }
    // pa: "Does he have a car?" gives "Onko h\xE4nell\xE4 auto?": "he have"
    //     is no possession phrase, so the pronoun stands in its own slot
    //     and "have" in the next; the pronoun takes the adessive, the slot
    //     of "does" "onko" ("oliko" after "did"), "have" goes (were "Tehty
    //     h\xE4n on auto?").
    if (TI > 4 && RULE("pa", LCaseIn(Sr(-4), " does did ") && LCaseIn(Sr(-2), " he she ") &&
                                 InList(LCase(Tr(-2)), " h\xE4n he she "))) {
      Tr(-4) = LCaseIs(Sr(-4), "did").is_true() ? "Oliko" : "Onko";
      Tr(-2) = "h\xE4nell\xE4";
      Tr(0) = "";
      SetCodesR(-4, "888888");
    }
    return;
  }
  // pq: "How many children do you have?" gives "Montako lasta sinulla on?":
  //     after a question word or phrase the possession phrase stands as it
  //     is ("oli" after "did") and the "do" before it goes (was "Montako
  //     lapset tekev\xE4t sinulla on?").
  if ((SI > 5 && TI > 2).is_true() && (Sr(0) == "have").is_true() && LCaseIn(S(1), kQuestionWords).is_true() &&
      RULE("pq", (EndsWith(Tr(0), " on") || EndsWith(Tr(0), " oli")) &&
                  (LCaseIn(Tr(-2), kDoForms) || LCaseIn(Tr(-2), " tekev\xE4t tekiv\xE4t ")))) {
    if (LCaseIs(Sr(-4), "did").is_true() && EndsWith(Tr(0), " on").is_true()) Tr(0) = Left(Tr(0), Len(Tr(0)) - 2) + "oli";
    Tr(-2) = "";
    return;
  }
  if (!(TI > 4 && word_class == 3).is_true()) return;
  if (RULE("r", SI == 5 + PhraseOffset())) {
    Text verb, rest, subject;
    rest = SplitRest();
    verb = Tr(0);
    subject = Tr(-2);
    Text clitic;
    clitic = QuestionClitic(verb);
    // rd: "Does he have to leave?" gives "T\xE4ytyyk\xF6 h\xE4nen l\xE4hte\xE4?": "have
    //     to", found whole as "pit\xE4\xE4", is the necessive, the subject in the
    //     genitive (was "Pit\xE4\xE4k\xF6 h\xE4n l\xE4htee?").
    if ((LCaseIs(LookedUpForm, "have to") && LCaseIn(S(1), " do does did ")).is_true()) {
      static constexpr const char* kGenitives[][2] = {
          {"min\xE4", "minun"}, {"sin\xE4", "sinun"}, {"h\xE4n", "h\xE4nen"},
          {"me", "meid\xE4n"},  {"te", "teid\xE4n"},  {"he", "heid\xE4n"}};
      for (const auto& pronoun : kGenitives) {
        if (!(LCase(subject) == pronoun[0]).is_true() || !RULE("rd", true)) continue;
        verb = LCaseIs(S(1), "did").is_true() ? Text("t\xE4ytyi") : Text("t\xE4ytyy");
        clitic = "k\xF6";
        subject = pronoun[1];
        break;
      }
    }
    Tr(-4) = verb + clitic;
    CapitaliseR(-4);
    Tr(-2) = "";
    Tr(0) = subject + rest;
    SetCodesR(-4, "0388");
    return;
  }
  // rf: so with an adverb between the pronoun and its verb, which the
  //     entry's rule 25 put before the pronoun: "Do you still believe it?"
  //     gives "Uskotko viel\xE4 sit\xE4?", "Does he often work late?" "Tekeek\xF6
  //     h\xE4n usein t\xF6it\xE4 my\xF6h\xE4\xE4n?" (were "Tee sin\xE4 uskot viel\xE4").
  if ((SI == 7 + PhraseOffset() && TI > 6).is_true() && LCaseIn(S(1), " do does did ").is_true() &&
      LCaseIn(S(3), " i you he she it we they ").is_true() &&
      RULE("rf", LCaseIn(S(5), kAdverbsInQuestions) && LCaseIn(Tr(-6), kDoForms) && Tr(0) != "" &&
                     !LCaseIn(LeadingWord(Tr(-4)), " ei "))) {
    Text verb, rest, subject, adverb;
    rest = SplitRest();
    verb = Tr(0);
    adverb = Tr(-4);
    subject = Tr(-2);
    Text clitic;
    clitic = QuestionClitic(verb);
    Tr(-6) = verb + clitic;
    CapitaliseR(-6);
    Tr(-4) = subject;
    Tr(-2) = "";
    Tr(0) = adverb + rest;
    SetCodesR(-6, "038888");
    return;
  }
  // sb: "How often do you swim?" gives "Kuinka usein sin\xE4 uit?": after
  //     a question word and the word it asks with ("how often", "what
  //     time", "which bus") the "do" form goes as after the question word
  //     alone.
  if ((SI > 7).is_true()) {
    if (RULE("sb", LCaseIn(S(1), kQuestionWords) && LCaseIn(Tr(-4), kDoForms))) {
      Tr(-4) = "";
      SetCodesR(-4, "88");
    }
    // sc: "How long did you wait?" gives "Kuinka kauan sin\xE4 odotit?": a
    //     question phrase found whole ("how long") took the "do" form into
    //     its own slot ("kuinka pitk\xE4 tehty"); there it goes too.
    if ((SI == 9 && LCaseIn(S(5), " do does did ") && LCaseIn(S(1), kQuestionWords)).is_true()) {
      Num blank;
      blank = InStrRev(T(1), " ");
      if (RULE("sc", blank > 1 && LCaseIn(Mid(T(1), blank + 1), kDoForms))) T(1) = Left(T(1), blank - 1);
    }
  }
  if (SI == 7) {
    if (RULE("s", LCaseIn(Sr(-6), kQuestionWords))) {
      Tr(-4) = "";
      SetCodesR(-4, "88");
      // sa: "What does she want?" gives "Mitä hän haluaa?": "what" before
      //     the do-support is the verb's object, in the partitive.
      if (RULE("sa", LCaseIs(Sr(-6), "what") && LCaseIs(Tr(-6), "mik\xE4"))) {
        Tr(-6) = BeginsWithCapital(Tr(-6)).is_true() ? "Mit\xE4" : "mit\xE4";
      }
    }
  }
}

namespace {

// The verbs of how a thing seems, as the transfer found them, and the verb
// they are before an adjective: "look" is "katsoa", "looks tired"
// "n\xE4ytt\xE4\xE4 v\xE4syneelt\xE4".
struct LinkingVerb {
  const char* found;
  const char* linking;
};
constexpr LinkingVerb kLinkingVerbs[] = {
    {"katsoa", "n\xE4ytt\xE4\xE4"}, {"n\xE4ytt\xE4\xE4", "n\xE4ytt\xE4\xE4"}, {"maistaa", "maistua"},
    {"maistua", "maistua"},       {"haistaa", "tuoksua"},       {"haista", "tuoksua"},
    {"tuoksua", "tuoksua"},       {"vaikuttaa", "vaikuttaa"},   {"tuntua", "tuntua"},
    {"kuulostaa", "kuulostaa"},
};
// Words after such a verb that are no adjective of it: "look at", "looks
// like rain", "smell the roses", "seems to", "look here".
const Text kNotLinkedAfter =
    " at like for after into out up down around about over through forward back away here there now again the a an"
    " this that these those my your his her our their its me you him us them it to of in on and or but so very"
    " really too quite ";

}  // namespace

// lk: "You look tired." gives "N\xE4yt\xE4t v\xE4syneelt\xE4.", "It tastes
//     good." "Se maistuu hyv\xE4lt\xE4.": a verb of how a thing seems, before
//     a word that ends the clause or a word of no other use, takes its
//     linking sense; the adjective after it takes the ablative (suffixes
//     2e). "Look at me." and "She looks like her mother." keep "katsoa".
void LinkingVerbSense() {
  if (!(WordClass == 3 && SourceIndex > 2).is_true()) return;
  if (!LCaseIn(Sr(0), enfi::kLinkingVerbForms).is_true()) return;
  if (!(Sr(1) == " ").is_true()) return;
  const Text next = LCase(Sr(2));
  if (next.bad() || next == "" || InList(next, kNotLinkedAfter).is_true() || EndsWith(next, "ly").is_true()) return;
  // The word after it ends the clause ("looks tired.", "tastes good,") or
  // a word of time follows it.
  if ((Sr(3) == " ").is_true()) {
    const Text after = LCase(Sr(4));
    if (!InList(after, " today now again and but too tonight here there yesterday tomorrow ").is_true()) return;
  }
  // The word is an adjective ("looked everywhere" looks).
  if (!lexicon::FormHasClass(next.str(), '5')) return;
  for (const LinkingVerb& verb : kLinkingVerbs) {
    if (Tr(0) == verb.found) {
      if (RULE("lk", true)) Tr(0) = verb.linking;
      return;
    }
  }
}

// wu: the noun after the determiner that opens the sentence, or the one
// after it, is a machine, and no other subject or clause stands between it
// and the verb.
bool MachineOpensTheSentence(const char* machines) {
  const Num& SI = SourceIndex;
  if (!(SI > 6).is_true() || !LCaseIn(S(1), " the my your his her our their this that ").is_true()) return false;
  // (The first word of a machine the dictionary holds whole, "washing
  // machine": the group's slot gets its first word again.)
  const char* const first_of_machine = " washing coffee sewing vending ticket ";
  if (!(LCaseIn(S(3), machines).is_true() || (LCaseIn(S(5), machines).is_true() && (SI > 8).is_true()) ||
        (LCaseIn(S(3), first_of_machine).is_true() && (SI > 8).is_true())))
    return false;
  for (Num i = 2; (i < SI).is_true(); i = i + 1) {
    if (Contains(S(i), ",").is_true() ||
        LCaseIn(S(i), " i you he she we they it and but or that who which when because if ").is_true()) {
      return false;
    }
  }
  return true;
}

void ChooseVerbSenseBySubject() {
  LinkingVerbSense();
  // st: "When does the film start?" gives "Milloin elokuva alkaa?", "The
  //     film starts at eight." "Elokuva alkaa kahdeksalta.": "start" with
  //     no object after it (the clause ends, or a preposition or a word of
  //     time follows) is "alkaa"; "I start work." keeps "aloittaa".
  //     st1: the same of "open" and "close": "The shop opens at nine."
  //     gives "Kauppa avautuu yhdeks\xE4lt\xE4.", "The door closed." "Ovi
  //     sulkeutui."; "She opened the door." keeps "avata". So of
  //     "change": "Everything changed." gives "Kaikki muuttui." (was
  //     "vaihtoi"); "Change the bulb." keeps "vaihtaa". So of "break":
  //     "The old kettle broke yesterday." gives "Vanha vedenkeitin hajosi
  //     eilen." (was "rikkoi"); "He broke the window." keeps "rikkoa".
  static constexpr const char* kDoneToItself[][2] = {
      {"aloittaa", "alkaa"}, {"avata", "avautua"}, {"sulkea", "sulkeutua"}, {"vaihtaa", "muuttua"},
      {"rikkoa", "hajota"}};
  if (WordClass == 3 && (SourceIndex > 2).is_true()) {
    for (const auto& row : kDoneToItself) {
      if (!(Tr(0) == row[0]).is_true()) continue;
      const bool no_object = !(Sr(1) == " ").is_true() ||
                             LCaseIn(Sr(2), " at in on into tomorrow today yesterday last soon now again later early late ").is_true() ||
                             EndsWith(LCase(Sr(2)), "ly").is_true();
      const bool st = &row == &kDoneToItself[0];
      // (A passive stays: "The door was opened." -- "Ovi avattiin.")
      if (!st && LCaseIn(Sr(-2), " is are was were be been being am ").is_true()) break;
      if (no_object && !LCaseIn(Sr(-2), " i you we they ").is_true() && (st ? RULE("st", true) : RULE("st1", true))) {
        Tr(0) = row[1];
      }
      break;
    }
  }
  // br: "He broke his arm." gives "Hän mursi kätensä." (was "rikkoi"): a
  //     bone one breaks is "murtaa"; "He broke the window." keeps "rikkoa".
  //     fo: "The boy fell from a tree." gives "Poika putosi puusta." (was
  //     "kaatui"): falling from a thing is "pudota"; "She fell and hurt her
  //     knee." keeps "kaatua".
  if (WordClass == 3 && (SourceIndex > 2).is_true() && (Sr(1) == " ").is_true()) {
    if ((Tr(0) == "rikkoa").is_true() && LCaseIn(Sr(2), " his her my your our their the a an ").is_true() &&
        (Sr(3) == " ").is_true()) {
      if (RULE("br", LCaseIn(Sr(4), " arm arms leg legs ankle wrist finger toe nose hip rib collarbone bone "))) {
        Tr(0) = "murtaa";
      }
    } else if ((Tr(0) == "kaatua").is_true() && RULE("fo", LCaseIn(Sr(2), " from off "))) {
      Tr(0) = "pudota";
    } else if ((Tr(0) == "sattua").is_true() &&
               RULE("hu", LCaseIn(Sr(2), " my your his her our their the myself yourself himself herself "))) {
      // hu: "I hurt my knee." gives "Satutin polveni." (was "Satun"): what
      //     one hurts is the object of "satuttaa"; "My knee hurts." keeps
      //     the ache.
      Tr(0) = "satuttaa";
    }
  }
  // ru: "The bus runs every ten minutes." gives "Bussi kulkee ...", "How
  //     often does the train run?" "Kuinka usein juna kulkee?" (was
  //     "juoksee"): a vehicle runs on its route; "The dog runs." keeps
  //     "juosta".
  if (WordClass == 3 && (SourceIndex > 2).is_true() && (Tr(0) == "juosta").is_true() &&
      RULE("ru", LCaseIn(Sr(-2), " bus buses train trains tram trams ferry ferries metro subway boat boats "))) {
    Tr(0) = "kulkea";
  }
  // pl: "The children are playing in the park." gives "Lapset leikkivät
  //     puistossa.": "play" with no game after it is "leikkiä" (the clause
  //     ends, or a place, a companion or a time follows); pl1: before an
  //     instrument it is "soittaa" ("She plays the piano." -- "soittaa
  //     pianoa"); "We play football." keeps "pelata".
  if (WordClass == 3 && (SourceIndex > 2).is_true() && (Tr(0) == "pelata").is_true()) {
    const Text next = LCase(Sr(2));
    const Text after = LCase(Sr(4));
    if (RULE("pl1", (Sr(1) == " ").is_true() && InList(next, " the a ").is_true() &&
                        InList(after, " piano guitar violin drums flute cello trumpet saxophone organ harp clarinet ").is_true())) {
      Tr(0) = "soittaa";
    } else if (RULE("pl", !(Sr(1) == " ").is_true() ||
                              InList(next, " in at on outside inside together with there here alone all every "
                                           "today tomorrow now again later ").is_true())) {
      Tr(0) = "leikki\xE4";
    }
  }
  // ph: "Take off your shoes." gives "Riisu keng\xE4si.", "Put on your coat."
  //     "Pue takkisi.": a phrasal verb with a thing after it that one
  //     wears takes its sense of clothes ("take off" alone is the plane's
  //     "nousta", "put on" alone "teeskennell\xE4").
  static constexpr const char* kPhrasalOfClothes[][4] = {
      {" take takes took taking taken ", "off", "nousta", "riisua"},
      {" put puts putting ", "on", "teeskennell\xE4", "pukea"},
  };
  if (WordClass == 3) {
    for (const auto& row : kPhrasalOfClothes) {
      if (!(Tr(0) == row[2]).is_true()) continue;
      if (RULE("ph", LCaseIs(Sr(0), row[1]) && LCaseIn(CasedSourceWord, row[0]) && Sr(1) == " " &&
                         LCaseIn(Sr(2), " the my your his her our their this these those a an "))) {
        Tr(0) = row[3];
      }
      break;
    }
  }
  // pn: "They plan to stay a week." gives "He aikovat viipy\xE4 viikon.": a plan
  //     to do a thing is an intention, "aikoa" with the dictionary form
  //     ("suunnitella" is drawing up a plan: "We planned the trip.").
  if (WordClass == 3 && (Tr(0) == "suunnitella" && Sr(1) == " ").is_true() &&
      RULE("pn", LCaseIs(Sr(2), "to") && LCaseIn(CasedSourceWord, " plan plans planned planning "))) {
    Tr(0) = "aikoa";
  }
  // ps: "Pass the salt, please." gives "Ojenna suola, kiitos.": passing a
  //     thing at the table is handing it ("ohittaa" is going past it).
  if (WordClass == 3 && (Tr(0) == "ohittaa").is_true() && (Sr(1) == " ").is_true()) {
    const char* const handed =
        " salt pepper sugar bread butter milk water cheese jam ketchup mustard sauce cream plate cup bowl dish"
        " potatoes salad juice wine ";
    const Tri next_is_handed = LCaseIn(Sr(2), " the ").is_true() && (Sr(3) == " ").is_true()
                                   ? LCaseIn(Sr(4), handed)
                                   : Tri(false);
    if (RULE("ps", next_is_handed)) Tr(0) = "ojentaa";
  }
  // sp: "Does the train stop in Tampere?" gives "Pys\xE4htyyk\xF6 juna
  //     Tampereella?", "The bus stops here." "Bussi pys\xE4htyy t\xE4h\xE4n.": a
  //     vehicle that stops comes to a halt, "pys\xE4hty\xE4" ("lopettaa" is
  //     to stop doing). Only with no object after it.
  if (WordClass == 3 && (SourceIndex > 2).is_true() && (Tr(0) == "lopettaa").is_true()) {
    const char* const vehicles = " bus train car tram taxi boat ship ferry plane lift elevator metro coach truck ";
    const bool no_object = !(Sr(1) == " ").is_true() ||
                           LCaseIn(Sr(2), " at in on here there now suddenly outside again for ").is_true();
    if (RULE("sp", no_object && LCaseIn(Sr(-2), vehicles))) Tr(0) = "pys\xE4hty\xE4";
  }
  // tk: "It takes an hour." gives "Se kest\xE4\xE4 tunnin.", "The trip takes
  //     two days." "Matka kest\xE4\xE4 kaksi p\xE4iv\xE4\xE4.", "How long does it
  //     take?" "Kuinka kauan se kest\xE4\xE4?": "take" before a length of time,
  //     or asked by "how long", lasts ("ottaa" took the time as its object).
  //     Not with a person as its subject ("I took a day off").
  if (WordClass == 3 && (SourceIndex > 2).is_true() && (Tr(0) == "ottaa").is_true() &&
      !LCaseIn(Sr(-2), " i you we they he she ").is_true()) {
    const char* const amounts = " a an one two three four five six seven eight nine ten fifteen twenty thirty forty"
                                " fifty few couple several many about only ";
    const char* const units = " minute minutes hour hours day days week weeks month months year years second seconds"
                              " moment while long ages time ";
    const bool length = (Sr(1) == " " && LCaseIn(Sr(2), amounts) &&
                         (LCaseIn(Sr(4), units) || (Sr(3) == " " && LCaseIn(Sr(6), units))))
                            .is_true() ||
                        (Sr(1) == " " && LCaseIn(Sr(2), " long ages ")).is_true();
    const bool asked = (Sr(1) != " " && LCaseIs(S(1), "how") && LCaseIs(S(3), "long")).is_true();
    if (RULE("tk", length || asked)) Tr(0) = "kest\xE4\xE4";
  }
  // wt: "It works." gives "Se toimii.", "Does it work?" "Toimiiko se?",
  //     "It does not work." "Se ei toimi.": a thing that works functions,
  //     "toimia", not "tehdä töitä" (the verb's first sense).
  if (WordClass == 3 && (SourceIndex > 2).is_true() && (Tr(0) == kWorkAsDoing).is_true()) {
    // (So does a machine: "My phone doesn't work." gives "Puhelimeni ei
    // toimi.", "The lift works." "Hissi toimii.")
    const char* const machines =
        " phone car computer laptop lift elevator machine printer radio television tv heating heater light lights"
        " lamp internet wifi camera fridge freezer shower toilet tap lock key card clock watch engine brakes battery"
        " oven cooker dishwasher bike app website screen keyboard remote charger plug socket ";
    // (And with a modal between: "The phone cannot work." gives "Puhelin
    // ei voi toimia.", "The car will not work." "Auto ei toimi".)
    const char* const modals = " cannot can could will would ";
    const bool machine_subject =
        (LCaseIn(Sr(-2), machines)).is_true() ||
        ((SourceIndex > 6).is_true() && (Sr(-2) == "not" && LCaseIn(Sr(-6), machines)).is_true()) ||
        ((SourceIndex > 4).is_true() && (LCaseIn(Sr(-2), modals) && LCaseIn(Sr(-4), machines)).is_true()) ||
        ((SourceIndex > 6).is_true() &&
         (Sr(-2) == "not" && LCaseIn(Sr(-4), modals) && LCaseIn(Sr(-6), machines)).is_true());
    const bool it_subject = machine_subject || (LCaseIs(Sr(-2), "it")).is_true() ||
                            ((SourceIndex > 6).is_true() && (Sr(-2) == "not" && LCaseIs(Sr(-6), "it")).is_true()) ||
                            ((SourceIndex > 4).is_true() && (LCaseIs(Sr(-2), "never") && LCaseIs(Sr(-4), "it")).is_true());
    if (RULE("wt", it_subject)) {
      Tr(0) = "toimia";
      // (In a question the pronoun waits in English for the question
      // rules, which take it as a noun subject: "se".)
      if ((SourceIndex > 4 && S(SourceTokenCount) == "?" && Tr(-2) == "it").is_true() &&
          LCaseIn(Sr(-4), " does did ").is_true()) {
        Tr(-2) = "se";
      }
    } else if (RULE("wu", Tri(MachineOpensTheSentence(machines)))) {
      // wu: so where the machine opens the sentence further back, a second
      //     noun or a place of its own between: "The washing machine
      //     doesn't work." gives "Pesukone ei toimi.", "The light in the
      //     bathroom doesn't work." "Valo kylpyhuoneessa ei toimi." (were
      //     "ei tee t\xF6it\xE4").
      Tr(0) = "toimia";
    }
  }
}

PARLENTO_BLOCK_TWICE
bool RunAuxiliaryRulesBody() {
  Num& SI = SourceIndex;
  if ((WordClass == 3).is_true() && GoingToFuture()) return kLeave;
  if (NegatedCopulaPhrase()) return kLeave;
  if (WeatherVerb()) return kLeave;
  if ((WordClass == 3 && SI > 2).is_true() && !(Sr(-2) == "not").is_true()) {
    if (VerbAfterModal()) return kLeave;
  }
  if (!(WordClass == 3 && SI > 4).is_true()) return kGoOn;
  if (WillNot()) return kLeave;
  if (NegativeQuestion()) return kLeave;
  // a1: "He does not often eat meat." gives "Hän ei usein syö lihaa.": an
  //     adverb of frequency between "not" and the verb stays where it
  //     stands; "does" becomes the negation verb, "not" goes.
  if ((SI > 8).is_true() && LCaseIn(Sr(-2), enfi::kFrequencyAdverbs).is_true()) {
    if (RULE("a1", Sr(-4) == "not" && LCaseIn(Sr(-6), " do does did ") && Tr(-4) == "ei" &&
                       Tr(-3) == " " && Tr(-1) == " " && Sr(0) != "have")) {
      const NegationRow& row = NegationOf(Tr(-6));
      WriteConnegative((Sr(-6) == "did").is_true(), row.plural);
      Tr(-6) = row.negation;
      Tr(-4) = "";
      SetCodesR(-4, "88");
      return AppendAndLeave("03");
    }
  }
  // (A verb phrase looked up whole, "give up", "need help", left its
  // first word in the word's own source slot and its other words before
  // it: "not" stands that many slots further back. "I don't give up."
  // gives "Min\xE4 en luovuta.", was "Min\xE4 teen ei luovuta.")
  int o = (Sr(-2) == "not").is_true() ? 0 : PhraseOffset();
  if (!(SI > 4 + o).is_true()) o = 0;
  if (!(Sr(-2 - o) == "not" && LCaseIn(Sr(-4 - o), " do does did ") && Tr(-2) == "ei").is_true()) return kGoOn;
  // "have" after "do not" is possession ("I don't have time"): not here.
  if (RULE("a0", Sr(0) == "have")) return kGoOn;
  // b: "Don't go." -- a "do" that opens a sentence without a question mark
  //    is the imperative: "Älä mene."
  if (SI == 5 + o) {
    if (RULE("b", S(SourceTokenCount) != "?" && LCaseIs(Sr(-4 - o), "do"))) {
      WriteConnegative(false, false);
      Tr(-4) = "\xC4l\xE4";
      Tr(-2) = "";
      SetCodesR(-2, "88");
      return AppendAndLeave("03");
    }
    return kGoOn;
  }
  // a2: "We didn't have to pay." -- "Meid\xE4n ei tarvinnut maksaa.", "You
  //     don't have to wait." "Sinun ei tarvitse odottaa.": a negated "have
  //     to" is no need, "tarvita" in the third person after "ei", its
  //     subject in the genitive (rule a gave "Emme pit\xE4neet maksa"); the
  //     verb after it keeps its dictionary form (possession 3f of the last
  //     stage).
  if ((SI > 6 + o).is_true() && LCaseIs(LookedUpForm, "have to").is_true()) {
    const NegationRow& row = NegationOf(Tr(-4));
    bool keep = false;
    const Text genitive = enfi::NecessiveSubject(Text(row.negation), Tr(-6), keep);
    if (RULE("a2", Tri(keep || (!genitive.bad() && (genitive != "").is_true())))) {
      if (!keep) Tr(-6) = genitive;
      Tr(-4) = "ei";
      Tr(-2) = "";
      SetCodesR(-2, "88");
      Tr(0) = enfi::NotNeeded((Sr(-4 - o) == "did").is_true());
      return AppendAndLeave("03");
    }
  }
  // a: "he does not understand" -- "tekee ei ymmärtää" gives "ei ymmärrä";
  //    "we did not go" gives "emme menneet".
  if (RULE("a", SI > 6 + o)) {
    const NegationRow& row = NegationOf(Tr(-4));
    WriteConnegative((Sr(-4 - o) == "did").is_true(), row.plural);
    Tr(-4) = row.negation;
    Tr(-2) = "";
    SetCodesR(-2, "88");
    return AppendAndLeave("03");
  }
  return kGoOn;
}
bool RunAuxiliaryRules() { return PARLENTO_RUN_BLOCK(RunAuxiliaryRulesBody); }

}  // namespace parlento::enfi01
