// Ending rules of the analysis entry, block P, run before all others: a
// verb whose stem before a person ending is unlike its base form, in the
// past ("söin" -- "I ate", "joimme" -- "we drank", "luimme" -- "we read") or
// the present ("tulen" -- "I come", "menen" -- "I go", "asut" -- "you
// live"). Without it the endings read these words as other words' forms:
// "luimme" as "our bones", "söin" as a form of "sata", "tulen" as "fire's".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rules.h"
#include "finnish/analysis/entry/entry.h"
#include "finnish/verb_forms.h"
#include "finnish/clause_openings.h"
#include "lexicon/lexicon.h"

#define PARLENTO_RULE_GROUP "fi.analysis.entry"

namespace parlento::entry {
namespace {

// The past stem before a person ending, and the verb's base form
// (Windows-1252).
struct ShortPast {
  std::string_view stem;
  const char* verb;
};
constexpr ShortPast kShortPasts[] = {
    {"s\xF6i", "sy\xF6\x64\xE4"}, {"joi", "juoda"},        {"l\xF6i", "ly\xF6\x64\xE4"},
    {"toi", "tuoda"},             {"vei", "vied\xE4"},     {"sai", "saada"},
    {"j\xE4i", "j\xE4\xE4\x64\xE4"}, {"k\xE4vi", "k\xE4yd\xE4"}, {"n\xE4i", "n\xE4hd\xE4"},
    {"tei", "tehd\xE4"},          {"lui", "lukea"},
};

// The present stem before a person ending, the third person plural ("" where
// the participle of the same shape is as common: "tulevat vuodet", the coming
// years), and the verb's base form (Windows-1252).
struct Present {
  std::string_view stem;
  std::string_view plural;
  const char* verb;
};
constexpr Present kPresents[] = {
    {"tule", "", "tulla"},
    {"mene", "menev\xE4t", "menn\xE4"},
    {"tee", "tekev\xE4t", "tehd\xE4"},
    {"n\xE4\x65", "n\xE4kev\xE4t", "n\xE4hd\xE4"},
    {"luule", "luulevat", "luulla"},
    {"tied\xE4", "tiet\xE4v\xE4t", "tiet\xE4\xE4"},
    {"tykk\xE4\xE4", "tykk\xE4\xE4v\xE4t", "tyk\xE4t\xE4"},
    {"halua", "haluavat", "haluta"},
    {"asu", "asuvat", "asua"},
    {"juokse", "juoksevat", "juosta"},
    {"lue", "lukevat", "lukea"},
    {"ymm\xE4rr\xE4", "ymm\xE4rt\xE4v\xE4t", "ymm\xE4rt\xE4\xE4"},
};

// The person endings and the subject each leaves pending.
struct PersonEnding {
  std::string_view ending;
  const char* subject;
};
constexpr PersonEnding kPersons[] = {{"n", "i"}, {"t", "you"}, {"mme", "we"}, {"tte", "you"}};

// English modals and their conditional.
constexpr std::pair<std::string_view, const char*> kModalConditionals[] = {
    {"can", "could"}, {"may", "might"}, {"will", "would"}, {"shall", "should"}};

// English verbs whose conditional says another verb: "haluaisin" -- "I
// would like", not "I would want".
constexpr std::pair<std::string_view, const char*> kConditionalSenses[] = {{"want", "like"}};

const char* ConditionalSense(const Text& english) {
  if (english.bad()) return nullptr;
  for (const auto& [verb, sense] : kConditionalSenses) {
    if (english.str() == verb) return sense;
  }
  return nullptr;
}

// Verbs of saying and thinking whose present passive before "että" is
// English's impersonal passive: "Sanotaan, että ..." -- "It is said that".
constexpr std::pair<std::string_view, const char*> kReportingPassives[] = {
    {"sanoa", "it is said"}, {"kertoa", "it is said"}, {"uskoa", "it is believed"},
    {"arvella", "it is thought"}, {"tiet\xE4\xE4", "it is known"}, {"v\xE4itt\xE4\xE4", "it is claimed"},
    {"arvioida", "it is estimated"}, {"odottaa", "it is expected"}};

const char* ReportingPassive(const std::string& verb) {
  for (const auto& [finnish, english] : kReportingPassives) {
    if (verb == finnish) return english;
  }
  return nullptr;
}

// The conditional of the English modal `english`, or null.
const char* ConditionalOfModal(const Text& english) {
  if (english.bad()) return nullptr;
  for (const auto& [modal, conditional] : kModalConditionals) {
    if (english.str() == modal) return conditional;
  }
  return nullptr;
}

// The word follows the comma that closes a clause of "joka" after the
// sentence's first word, its subject: "Pekka, joka asuu naapurissa,
// lupasi auttaa." -- "Pekka ... promised" (was "your permit").
bool AfterClauseOfItsSubject() {
  if (SourceIndex.bad() || SourceIndex.Int() < 7 || !(S(SourceIndex - 1) == ", ").is_true()) return false;
  if (!(S(Num(2)) == ", ").is_true()) return false;
  const Text relative = LCase(S(Num(3)));
  if (!InList(relative, " joka jotka ").is_true()) return false;
  for (long long at = 4; at < SourceIndex.Int() - 1; ++at) {
    if (Contains(S(Num(at)), ",").is_true()) return false;
  }
  return true;
}

// The source word at `at` asks, after a comma and a question word, of what
// one remembers or forgets: "Muistatko, mihin pys\xE4k\xF6in auton?"
bool InQuestionOfWhatIsRemembered(long long at) {
  if (at < 5) return false;
  const long long q = at - 2;
  if (!LCaseIn(S(Num(static_cast<double>(q))), " mihin miss\xE4 mist\xE4 minne mit\xE4 miten milloin kenelle kenet kuka ").is_true())
    return false;
  if (!Contains(S(Num(static_cast<double>(q - 1))), ",").is_true()) return false;
  for (long long i = q - 2; i >= 1; --i) {
    const Text& w = S(Num(static_cast<double>(i))).get();
    if (w.bad() || Contains(w, ",").is_true()) return false;
    if (LCaseIn(w, " muistatko muistan muistin muistatteko muistatte muistaa muista muistitko unohdin unohdit unohditko ").is_true())
      return true;
  }
  return false;
}

// A noun or a pronoun other than an owner's stands right before the word:
// the subject a verb of the third person has ("Hän matkasi"), where
// "sinun matkasi" is an owner's. So "kuka" and "joku": "Kuka varasi
// p\xF6yd\xE4n?" -- "Who booked the table?" (was "Your who backlog").
bool SubjectStandsBefore() {
  return ((SourceIndex > 2).is_true() && (PreviousWordClass < 3 || PreviousWordClass == 29).is_true() &&
          !LCaseIn(S(SourceIndex - 2), " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n ").is_true()) ||
         ((SourceIndex > 2).is_true() && LCaseIn(S(SourceIndex - 2), " kuka joku ").is_true()) ||
         AfterClauseOfItsSubject();
}

// A verb's past stem before "-si-" in the weak grade of its base form:
// "pakka" (pakkasin) gives "paka" (pakata), "tapa" "tava" (tavata),
// "hyppä" "hypä" (hypätä), "kampa" "kamma" (kammata), "maka" "maa"
// (maata); "" where the consonant before the last vowel has no weak grade.
std::string WeakGrade(const std::string& stem) {
  if (stem.size() < 3) return std::string();
  std::string weak = stem.substr(0, stem.size() - 2);
  const char c = stem[stem.size() - 2];
  const char v = stem.back();
  const char b = weak.back();
  if (b == c) {
    weak.pop_back();
    weak += c;
  } else if ((b == 'm' && c == 'p') || (b == 'n' && c == 't') || (b == 'l' && c == 't') || (b == 'r' && c == 't')) {
    weak += b;
  } else if (b == 'n' && c == 'k') {
    weak += 'g';
  } else if (c == 'p') {
    weak += 'v';
  } else if (c == 't') {
    weak += 'd';
  } else if (c != 'k') {
    return std::string();
  }
  weak += v;
  return weak;
}

// The verb in -ta/-t\xE4 whose past with "-si-" has the stem `stem`, as the
// dictionary holds it, or "": the stem as it is ("vara" of "varasin":
// varata, "siivo": siivota), in its weak grade ("pakka": pakata, "tapa":
// tavata), before "-taa" ("huu": huutaa, "raken": rakentaa) and in "-it"
// before "-ita" ("tarvit": tarvita).
std::string VerbOfPastStemInS(const std::string& stem) {
  if (stem.size() < 2) return std::string();
  const auto vowel = [](char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y' || c == '\xE4' || c == '\xF6';
  };
  const char last = stem.back();
  std::vector<std::string> candidates;
  if (vowel(last)) {
    candidates = {stem + "ta", stem + "t\xE4"};
    const std::string weak = WeakGrade(stem);
    if (!weak.empty()) {
      candidates.push_back(weak + "ta");
      candidates.push_back(weak + "t\xE4");
    }
  }
  if (vowel(last) || last == 'l' || last == 'r' || last == 'n') {
    candidates.push_back(stem + "taa");
    candidates.push_back(stem + "t\xE4\xE4");
  }
  if (stem.size() > 3 && last == 't' && stem[stem.size() - 2] == 'i') {
    const std::string bare = stem.substr(0, stem.size() - 1);
    candidates.push_back(bare + "ta");
    candidates.push_back(bare + "t\xE4");
  }
  for (const std::string& verb : candidates) {
    if (lexicon::FormHasClass(verb, '3')) return verb;
  }
  return std::string();
}

// The word without its "-si" as a noun, "your" pending: "äitisi" --
// "your" mother.
bool NounWithYour() {
  if (!Try(2)) return false;
  if (!FoundClass(1)) {
    TakeBack();
    return false;
  }
  PendingWord = "your";
  return true;
}

}  // namespace

namespace {

// The sentence opens with a word of when or where, no subject: a place or
// a time in the inessive or the adessive ("kaupassa", "kesällä"), a habit
// in "-isin" ("lauantaisin"), a day or feast in the essive ("jouluna",
// "lauantaina"). The pronouns' "täällä", "meillä" ... are left out, and so
// is a name of a place, whose English has a capital ("Suomessa": "people").
bool OpensWithWhenOrWhere() {
  const Text& typed = S(Num(1)).get();
  const Text& english = T(Num(1)).get();
  if (typed.bad() || english.bad() || typed.str().size() < 5) return false;
  // (Days and feasts have capitals of their own: "on Sundays", "at
  // Christmas".)
  const std::string& en = english.str();
  const std::size_t blank = en.rfind(' ');
  const std::string last = blank == std::string::npos ? en : en.substr(blank + 1);
  static constexpr std::string_view kCapitalTimes =
      " Monday Tuesday Wednesday Thursday Friday Saturday Sunday Mondays Tuesdays Wednesdays Thursdays Fridays "
      "Saturdays Sundays Christmas Easter Midsummer ";
  const bool capital_time = !last.empty() && kCapitalTimes.find(" " + last + " ") != std::string_view::npos;
  for (std::size_t i = 1; i < en.size() && !capital_time; ++i) {
    const auto c = static_cast<unsigned char>(en[i]);
    if (cp1252::Lower(c) != c) return false;
  }
  const std::string first = LCase(typed).str();
  for (const char* pronoun : {"t\xE4\xE4ll\xE4", "siell\xE4", "meill\xE4", "teill\xE4", "heill\xE4", "sinulla",
                              "minulla", "h\xE4nell\xE4"}) {
    if (first == pronoun) return false;
  }
  if (first.ends_with("isin") || capital_time) return true;
  // P1w: what is done with a thing at a place is said of the thing:
  //      "Kentällä pelataan jalkapalloa." -- "Football is played on the
  //      field", not "On the field we play football"; "Kaupassa myydään
  //      leipää." -- "Bread is sold in the shop". A season or a part of the
  //      day stays ("Kesällä uidaan."), and so does a place with no thing
  //      in the partitive after the verb ("Koulussa opitaan paljon.").
  static constexpr std::string_view kTimes =
      " summer winter spring autumn fall morning mornings afternoon evening evenings night weekend weekends "
      "holiday holidays vacation week month year day ";
  const Text& after = S(SourceIndex + 2).get();
  const std::string thing = after.bad() ? std::string() : LCase(after).str();
  const bool partitive_thing = thing.size() > 3 && (thing.ends_with("a") || thing.ends_with("\xE4")) &&
                               !lexicon::FormHasClass(thing, '8') && !lexicon::FormHasClass(thing, '9') &&
                               !lexicon::FormHasClass(thing, '3');
  if (!last.empty() && kTimes.find(" " + last + " ") == std::string_view::npos && partitive_thing) {
    RULE("P1w", Tri(true));
    return false;
  }
  for (const char* ending : {"ssa", "ss\xE4", "lla", "ll\xE4", "una", "ona", "ina"}) {
    if (first.ends_with(ending)) return true;
  }
  return false;
}

}  // namespace

bool RunBlockP() {
  // P1: a short past stem and a person ending: the verb, the past, the
  // person's subject pending. "näin" is the adverb "like this" far more
  // often than "I saw": it is left to its own entry.
  const std::string& word = CurrentWord.bad() ? std::string() : CurrentWord.str();
  if (word.size() < 3 || word.size() > 16) return false;
  // The stem and the ending, the word in two parts.
  auto is = [&word](std::string_view stem, std::string_view ending) {
    return word.size() == stem.size() + ending.size() && word.compare(0, stem.size(), stem) == 0 &&
           word.compare(stem.size(), ending.size(), ending) == 0;
  };
  // "näin" meets no past stem.
  const bool like_this = word == std::string_view("n\xE4in");
  // P1a: a form of one of the commonest verbs as the paradigm builder makes
  // it: "jäi" -- "stayed", "juoksimme" -- "we ran", "lähtee" -- "leaves",
  // "voisit" -- "you could": the verb, its tense, the person's subject
  // pending.
  // After a negative verb the present stem is its own form ("en juo": "I do
  // not drink"), which the negation rules make.
  // ("näin" reaches here only where the per-word step asked for its verb:
  // the dictionary holds it whole as "like this".)
  // P1e: after "älkää" a form in -ko/-kö is the negative imperative, no
  //      question: "Älkää puhuko." -- "Don't speak.".
  if (word.back() == 'o' || word.back() == '\xF6') {
    const std::string* verb = verb_forms::NegativeImperativeOf(word);
    if (verb != nullptr && (SourceIndex > 2).is_true() && RULE("P1e", LCaseIs(S(SourceIndex - 2), "\xE4lk\xE4\xE4"))) {
      return Try(static_cast<int>(word.size()), verb->c_str()) && KeepVerb();
    }
    // P1r: so for a verb outside the commonest, its base form built from
    //      the stem before -ko/-k\xF6: "\xC4lk\xE4\xE4 pys\xE4k\xF6ik\xF6 t\xE4h\xE4n." --
    //      "Don't park here." (was "Don't did park": "pys\xE4k\xF6i" read as a
    //      past asked), "h\xE4iritk\xF6" "h\xE4irit\xE4", "odottako" "odottaa",
    //      "pesk\xF6" "pest\xE4".
    if (verb == nullptr && word.size() > 4 && (SourceIndex > 2).is_true() && (word[word.size() - 2] == 'k') &&
        RULE("P1r", LCaseIs(S(SourceIndex - 2), "\xE4lk\xE4\xE4"))) {
      const bool back = word.back() == 'o';
      const char last = word[word.size() - 3];
      const bool vowel = std::string_view("aeiouy\xE4\xF6").find(last) != std::string_view::npos;
      // The endings of the base form after the stem's last letter.
      struct Ending {
        char after;  // the stem's last letter, 'V' for a vowel
        const char* back;
        const char* front;
      };
      static constexpr Ending kEndings[] = {{'V', "a", "\xE4"}, {'V', "da", "d\xE4"}, {'t', "a", "\xE4"},
                                            {'l', "la", "l\xE4"}, {'n', "na", "n\xE4"}, {'r', "ra", "r\xE4"},
                                            {'s', "ta", "t\xE4"}};
      for (const Ending& ending : kEndings) {
        if (ending.after != (vowel ? 'V' : last)) continue;
        if (Try(2, back ? ending.back : ending.front) && KeepVerb()) return true;
      }
    }
  }
  // P1h: the second infinitive with a possessive ending: "lukiessani" --
  //      "when I am reading", "puhuessaan" -- "when speaking"; the
  //      clause rules of the English weigh it against the main verb.
  if (word.size() > 8 && word.find("ess") != std::string::npos) {
    const verb_forms::SecondInfinitive* second = verb_forms::SecondInfinitiveOf(word);
    if (second != nullptr && RULE("P1h", Tri(true))) {
      if (!Try(static_cast<int>(word.size()), second->headword.c_str())) return false;
      if (!KeepVerb()) return false;
      IngFormFlag = 1;
      g_analysis_calls.make_ing_form();
      IngFormFlag = 0;
      const std::string possessor = second->possessor;
      const char* subject = possessor == "i" ? "I am " : possessor == "you" ? "you are " : possessor == "we" ? "we are " : "";
      T(TargetIndex) = "when " + Text(subject) + T(TargetIndex);
      WordClass = *subject ? 81 : 8;
      return true;
    }
  }
  const verb_forms::Reading* reading = verb_forms::Find(word);
  // P1j: "Osaan uida." -- "I can swim.": a person form left to the ending
  //      rules ("osaan" is as often "into the part") is the verb before the
  //      infinitive of a common verb.
  if (reading == nullptr && (word.back() == 'n' || word.back() == 't')) {
    const verb_forms::Reading* left = verb_forms::FindLeftToTheRules(word);
    if (left != nullptr && (left->kind == verb_forms::Kind::kPresentPerson || left->kind == verb_forms::Kind::kPastPerson) &&
        RULE("P1j", S(SourceIndex + 1) == " " && Tri(verb_forms::IsCommonVerb(LCase(S(SourceIndex + 2)).str())))) {
      reading = left;
    }
  }
  if (reading != nullptr && LCaseIn(S(SourceIndex - 2), " ei en et emme ette eiv\xE4t \xE4l\xE4 ").is_true()) reading = nullptr;
  // P1s: "Sain hyv\xE4n neuvon." -- "I got good advice": a form in -n right
  //      after an adjective in the genitive is that adjective's noun, where
  //      the dictionary holds the noun of the stem ("neuvo"), not the verb's
  //      first person ("neuvon", I advise).
  if (reading != nullptr && reading->kind == verb_forms::Kind::kPresentPerson && word.size() >= 5 && word.back() == 'n' &&
      (SourceIndex > 2).is_true() && (SavedWordClass == 5).is_true() && EndsWith(S(SourceIndex - 2), "n").is_true() &&
      S(SourceIndex - 1) == " " && lexicon::FormHasClass(word.substr(0, word.size() - 1), '1') && RULE("P1s", Tri(true))) {
    reading = nullptr;
  }
  // P1ya: "Tiet ovat liukkaita j\xE4\xE4n takia." -- "because of the ice", not
  //       "I stay": a form in -n right before a postposition that takes a
  //       genitive is that genitive, where the dictionary holds the noun of
  //       the stem ("j\xE4\xE4"), not the verb's first person.
  if (reading != nullptr && reading->kind == verb_forms::Kind::kPresentPerson && word.size() >= 4 && word.back() == 'n' &&
      S(SourceIndex + 1) == " " && lexicon::FormHasClass(word.substr(0, word.size() - 1), '1') &&
      RULE("P1ya", LCaseIn(S(SourceIndex + 2), " takia vuoksi j\xE4lkeen alla alle p\xE4\xE4ll\xE4 p\xE4\xE4lle vieress\xE4 "
                                                "viereen takana taakse edess\xE4 eteen l\xE4hell\xE4 ymp\xE4rill\xE4 "
                                                "aikana ansiosta "))) {
    reading = nullptr;
  }
  // P1yb: "Varasin ajan l\xE4\xE4k\xE4rille." -- "I booked an appointment", not
  //       "I drive": a first person's present in -n right after a verb of
  //       the first person is no second verb of the clause ("en", "ja" or a
  //       comma would stand between) but that verb's object, the genitive
  //       of a noun ("aika"), which the ending rules find.
  if (reading != nullptr && reading->kind == verb_forms::Kind::kPresentPerson && word.size() >= 4 && word.back() == 'n' &&
      (SourceIndex > 2).is_true() && S(SourceIndex - 1) == " ") {
    const Text& before = S(SourceIndex - 2).get();
    const bool person_before = !before.bad() && (SavedWordClass == 3).is_true() && LCase(before).str().ends_with("in");
    if (person_before && RULE("P1yb", Tri(true))) reading = nullptr;
  }
  // P1n: "Pese kätesi." -- "your" hands, "Mikä on nimesi?" -- "your" name,
  //      "avaimeni" -- "my" keys: "-si" or "-ni" on a noun's vowel stem in
  //      -e ("käte" of "käsi", "nime" of "nimi", "avaime" of "avain",
  //      "huonee" of "huone"), which the ending rules read as a past
  //      ("nimesi" -- named) or as nothing. Where such a past exists, the
  //      noun is read only where no subject stands before it: "Hän nimesi
  //      koiran." stays the verb.
  // P1o: the same for a noun's own stem and "-si" read as the past of a
  //      verb of its letters: "Miten matkasi meni?" -- "How did your trip
  //      go?", "Missä on harjasi?" -- "your brush"; the past of the third
  //      person has its subject before it ("Hän matkasi Roomaan.").
  if (word.size() >= 6 && word.ends_with("si") && !word.ends_with("ksi") && reading != nullptr &&
      reading->kind == verb_forms::Kind::kPastThird) {
    const std::string stem = word.substr(0, word.size() - 2);
    const bool subject_before = SubjectStandsBefore();
    if (!subject_before && lexicon::FormHasClass(stem, '1') && !lexicon::FormHasClass(stem, '3') &&
        RULE("P1o", Tri(true))) {
      return NounWithYour();
    }
  }
  // P1q: "lasteni", "lastesi": "my" children, the plural genitive of "lapsi"
  //      with an owner's suffix (P1n would read the noun "lasti", cargo).
  if (word.size() >= 7 && (word.ends_with("lasteni") || word.ends_with("lastesi"))) {
    const std::string noun = word.substr(0, word.size() - 7) + "lapsi";
    if (lexicon::FormHasClass(noun, '1') && RULE("P1q", Tri(true))) {
      if (!Try(static_cast<int>(word.size()), noun.c_str())) return false;
      PluralFlag = 1;
      PendingWord = word.ends_with("ni") ? "my" : "your";
      return true;
    }
  }
  if (word.size() >= 6 && word[word.size() - 3] == 'e' && (word.ends_with("si") || word.ends_with("ni"))) {
    const std::string stem = word.substr(0, word.size() - 2);
    const std::string base = stem.substr(0, stem.size() - 1);
    std::string noun;
    for (const std::string& candidate :
         {base + "i", base.ends_with("t") ? base.substr(0, base.size() - 1) + "si" : std::string(),
          base.ends_with("m") ? base.substr(0, base.size() - 1) + "n" : std::string(),
          base.ends_with("e") ? base : std::string()}) {
      if (!candidate.empty() && lexicon::FormHasClass(candidate, '1') && !lexicon::FormHasClass(candidate, '3')) {
        noun = candidate;
        break;
      }
    }
    const bool subject_before = SubjectStandsBefore();
    if (!noun.empty() && (reading == nullptr || !subject_before) &&
        RULE("P1n", Tri(true))) {
      if (!Try(static_cast<int>(word.size()), noun.c_str())) return false;
      if (!FoundClass(1)) {
        TakeBack();
        return false;
      }
      PendingWord = word.ends_with("ni") ? "my" : "your";
      return true;
    }
  }
  // P1m: "Keskity työhösi." -- "Concentrate on your work.", "Rauhoitu!" --
  //      "Calm down!": the first word of a sentence in "-ty", "-tu", "-dy",
  //      "-du" is the imperative of a verb in "-ttyä", "-ttua", "-tyä",
  //      "-tua" the dictionary holds (the ending rules read "keskity" as a
  //      perfect of "keskittää").
  if (reading == nullptr && SourceIndex == 1 && word.size() >= 5) {
    const std::string tail = word.substr(word.size() - 2);
    const char* strong = tail == "ty" ? "tty\xE4" : tail == "tu" ? "ttua" : tail == "dy" ? "ty\xE4" : tail == "du" ? "tua" : nullptr;
    if (strong != nullptr) {
      const std::string verb = word.substr(0, word.size() - 2) + strong;
      if (lexicon::FormHasClass(verb, '3') && RULE("P1m", Tri(true))) {
        return Try(static_cast<int>(word.size()), verb.c_str()) && KeepVerb();
      }
    }
  }
  // P1k: "äitisi" -- "your" mother, "takkisi" -- "your" coat: a noun the
  //      dictionary holds and "-si", where no verb of that stem makes a past
  //      or a conditional of it (the ending rules read "äitisi" as "älä"
  //      and "takkisi" as "would" fireplace). After "sinun" the noun is
  //      sure: "sinun kirjasi" -- "your book", not "logged".
  if (reading == nullptr && word.size() >= 5 && word.ends_with("si") && !word.ends_with("ksi") &&
      verb_forms::Find(word) == nullptr) {
    const std::string stem = word.substr(0, word.size() - 2);
    const bool after_yours = (LCaseIs(S(SourceIndex - 2), "sinun")).is_true();
    auto verb_of_stem = [&stem] {
      for (const char* ending : {"ta", "t\xE4", "a", "\xE4", "da", "d\xE4", "taa", "t\xE4\xE4", "st\xE4", "sta"}) {
        if (lexicon::FormHasClass(stem + ending, '3')) return true;
      }
      if (lexicon::FormHasClass(stem.substr(0, stem.size() - 1) + "a", '3') ||
          lexicon::FormHasClass(stem.substr(0, stem.size() - 1) + "\xE4", '3')) {
        return true;
      }
      // The verb's own stem in the weak grade: "lupasi" of "luvata", "tapasi" of "tavata".
      const std::string weak = WeakGrade(stem);
      return !weak.empty() && (lexicon::FormHasClass(weak + "ta", '3') || lexicon::FormHasClass(weak + "t\xE4", '3'));
    };
    // (P1p: a verb of the stem makes its third person's past only after its
    // subject: "Miten matkasi meni?" -- "your trip".)
    const bool subject_before = SubjectStandsBefore();
    if (lexicon::FormHasClass(stem, '1') && !lexicon::FormHasClass(stem, '3') &&
        (after_yours || !verb_of_stem() || (!subject_before && RULE("P1p", Tri(true)))) && RULE("P1k", Tri(true))) {
      return NounWithYour();
    }
  }
  // A present passive is read here only first in its sentence ("Mennään
  // kotiin." -- "Let's go home."); elsewhere the passive rules weigh it.
  // P1h: "No niin, mennään." -- "Well then, let's go.": after one opening
  //      word or expression and a comma, it opens its own clause.
  // P1i: so it does first in the main clause after a clause that opens the
  //      sentence: "Kun tulet kotiin, syödään yhdessä." -- "let's eat
  //      together" (was "is eaten together").
  const bool first = (SourceIndex == 1).is_true() ||
                     (reading != nullptr && reading->kind == verb_forms::Kind::kPassivePresent &&
                      RULE("P1h", SourceIndex == 3 && Left(S(2), 1) == ",")) ||
                     (reading != nullptr && reading->kind == verb_forms::Kind::kPassivePresent &&
                      (SourceIndex > 4).is_true() && verb_forms::OpensMainClauseAfterOpeningClause(SourceIndex.Int()) &&
                      RULE("P1i", Tri(true)));
  // P1e: "Me mennään kauppaan." -- "We go to the shop.": after "me" the
  //      spoken present passive is the first person plural.
  const bool after_me = reading != nullptr && reading->kind == verb_forms::Kind::kPassivePresent && !first &&
                        (LCaseIs(S(SourceIndex - 2), "me")).is_true();
  // P1k: "Kesällä uidaan järvessä." -- "In summer we swim in the lake": the
  //      present passive right after a word of when or where that opens the
  //      sentence ("kesällä", "kaupassa", "lauantaisin", "jouluna") tells
  //      what we do then or there. ("Täällä puhutaan englantia." keeps
  //      "English is spoken here", and a name of a place "people".)
  const bool habit_after_adverb = reading != nullptr && reading->kind == verb_forms::Kind::kPassivePresent && !first &&
                                  !after_me && (SourceIndex == 3).is_true() && OpensWithWhenOrWhere() &&
                                  RULE("P1k", Tri(true));
  // P1v: "Mennään kotiin ja syödään." -- "Let's go home and eat.": a present
  //      passive after "ja" in a sentence that opens with the suggestion
  //      shares it, the verb alone (was "and to an eaten").
  auto opens_with_suggestion = []() {
    const Text& opening = S(1).get();
    if (opening.bad()) return false;
    const verb_forms::Reading* r = verb_forms::Find(LCase(opening).str());
    return r != nullptr && r->kind == verb_forms::Kind::kPassivePresent;
  };
  const bool shared_suggestion = reading != nullptr && reading->kind == verb_forms::Kind::kPassivePresent && !first &&
                                 !after_me && !habit_after_adverb && (SourceIndex > 4).is_true() &&
                                 LCaseIs(S(SourceIndex - 2), "ja").is_true() && opens_with_suggestion() &&
                                 RULE("P1v", Tri(true));
  if (reading != nullptr && reading->kind == verb_forms::Kind::kPassivePresent && !first && !after_me &&
      !habit_after_adverb && !shared_suggestion) {
    reading = nullptr;
  }
  if (reading != nullptr) {
    if (!RULE("P1a", Tri(true))) return false;
    if (!Try(static_cast<int>(word.size()), reading->headword.c_str())) return false;
    if (!KeepVerb()) return false;
    using verb_forms::Kind;
    // P1b: a present said of the future: "Soitan huomenna." -- "I will call
    //      tomorrow."
    //      So is a present of a person ("I", "you", "we") before a span of
    //      time and "päästä": "Soitan takaisin viiden minuutin päästä." --
    //      "I will call back in five minutes" (a timetable's third person
    //      stays: "The bus leaves in ten minutes.").
    const long long at = SourceIndex.bad() ? 0 : SourceIndex.Int();
    //     (Not in a clause of "kun", "jos", "kunnes" or "ennen kuin", where
    //     English keeps the present: "Kun tulet huomenna, soita minulle." --
    //     "When you come tomorrow", was "When you will come".)
    //      P1t: so is one act of "I" or "we" said with a part of the day:
    //      "Soitan sinulle illalla." -- "I will call you in the evening"
    //      (a habit says "iltaisin" or "aina": "Soitan hänelle aina illalla.").
    const bool first_person = reading->kind == Kind::kPresentPerson &&
                              (std::string_view(reading->subject) == std::string_view("i") ||
                               std::string_view(reading->subject) == std::string_view("we"));
    const bool future = (reading->kind == Kind::kPresentPerson || reading->kind == Kind::kPresentThird) &&
                        !verb_forms::IsModal(reading->headword) && !verb_forms::InClauseOfTimeOrCondition(at) &&
                        (verb_forms::ClauseHasFutureTimeWord(at) ||
                         (reading->kind == Kind::kPresentPerson && verb_forms::ClauseHasSpanOfTimeToCome(at)) ||
                         (first_person && verb_forms::IsActOfOnce(reading->headword) &&
                          verb_forms::ClauseHasPlannedPartOfDay(at) && RULE("P1t", Tri(true))));
    if (future && RULE("P1b", Tri(true))) {
      PendingWord = std::string(reading->subject) + (*reading->subject ? " will" : "will");
      return true;
    }
    // P1c: the conditional of an English modal is a word of its own:
    //      "voisit" -- "you could", not "you would can".
    if ((reading->kind == Kind::kConditionalPerson || reading->kind == Kind::kConditionalThird) &&
        RULE("P1c", Tri(ConditionalOfModal(T(TargetIndex).get()) != nullptr))) {
      T(TargetIndex) = ConditionalOfModal(T(TargetIndex).get());
      std::string subject = reading->subject;
      if (subject.ends_with(" would")) subject.resize(subject.size() - 6);
      if (!subject.empty()) PendingWord = subject;
      return true;
    }
    // P1f: "Haluaisin kahvia." -- "I would like coffee."
    if ((reading->kind == Kind::kConditionalPerson || reading->kind == Kind::kConditionalThird) &&
        RULE("P1f", Tri(ConditionalSense(T(TargetIndex).get()) != nullptr))) {
      T(TargetIndex) = ConditionalSense(T(TargetIndex).get());
    }
    switch (reading->kind) {
      case Kind::kPresentPerson:
      case Kind::kPastPerson:
      case Kind::kConditionalPerson:
        PendingWord = reading->subject;
        break;
      case Kind::kPresentThird:
        PluralFlag = 1;
        break;
      case Kind::kConditionalThird:
        PendingWord = "would";
        break;
      case Kind::kPassivePast:
        // P1i: "Kokous pidettiin eilen." -- "The meeting was held
        //      yesterday.": the past passive, found by its form where the
        //      consonant grade hides the verb.
        if (RULE("P1i", Tri(true))) {
          Tense = 2;
          PendingWord = "was";
        }
        return true;
      case Kind::kImperativeThird:
      case Kind::kImperativeWe:
        PendingWord = reading->subject;
        break;
      case Kind::kPassivePresent:
        if (shared_suggestion) break;
        if (after_me) {
          if (RULE("P1e", Tri(true))) PluralSubject = 1;
          break;
        }
        if (habit_after_adverb) {
          PendingWord = "we";
          PluralSubject = 1;
          break;
        }
        // P1g: "Sanotaan, että hän on rikas." -- "It is said that he is
        //      rich.": a verb of saying before "että" is no "let's".
        if (ReportingPassive(reading->headword) != nullptr &&
            RULE("P1g", S(SourceIndex + 1) == ", " && LCaseIs(S(SourceIndex + 2), "ett\xE4"))) {
          T(TargetIndex) = ReportingPassive(reading->headword);
          break;
        }
        // P1d: "Mennään kotiin." -- "Let's go home."
        if (RULE("P1d", Tri(true))) T(TargetIndex) = "let's " + T(TargetIndex);
        break;
      default:
        break;
    }
    if (reading->kind == Kind::kPastPerson || reading->kind == Kind::kPastThird || reading->kind == Kind::kPastPlural) {
      Tense = 1;
    }
    // P1u: a person form that is the present and the past at once is the
    //      past beside a word of time gone: "Opin ajamaan viime kes\xE4n\xE4."
    //      -- "I learned to drive last summer" (was "I learn").
    if (reading->kind == Kind::kPresentPerson && verb_forms::ClauseHasPastTimeWord(at) &&
        verb_forms::IsAlsoPastPerson(word, reading->headword) && RULE("P1u", Tri(true))) {
      Tense = 1;
    }
    // P1ut: so in a question of what one remembers: "Muistatko, mihin
    //       pys\xE4k\xF6in auton?" -- "Do you remember where I parked the car?"
    //       (was "where I park").
    //       (Not a modal: "..., mihin voin jättää laukun?" where I can.)
    if (reading->kind == Kind::kPresentPerson && !verb_forms::IsModal(reading->headword) && InQuestionOfWhatIsRemembered(at) &&
        verb_forms::IsAlsoPastPerson(word, reading->headword) && RULE("P1ut", Tri(true))) {
      Tense = 1;
    }
    return true;
  }
  // P3: "Pakkasin laukut." -- "I packed the bags", "Varasin p\xF6yd\xE4n." -- "I
  //     booked a table": the past of a verb in -ta/-t\xE4 with "-si-" and a
  //     person ending, of a verb the dictionary holds (the ending rules
  //     read "pakkasin" as a genitive of "pakkanen" and "varasin" of
  //     "varas"). A noun's genitive in "-sin" stays: "taksin", "lasin".
  if (reading == nullptr && word.size() >= 6 && word.find("si") != std::string::npos) {
    static constexpr PersonEnding kPastPersons[] = {
        {"sin", "i"}, {"sit", "you"}, {"simme", "we"}, {"sitte", "you"}, {"sivat", ""}};
    for (const PersonEnding& person : kPastPersons) {
      if (!word.ends_with(person.ending)) continue;
      const std::string stem = word.substr(0, word.size() - person.ending.size());
      if (lexicon::FormHasClass(stem + "si", '1')) break;
      const std::string verb = VerbOfPastStemInS(stem);
      if (verb.empty() || !RULE("P3", Tri(true))) break;
      if (!Try(static_cast<int>(word.size()), verb.c_str())) return false;
      if (!KeepVerb()) return false;
      if (*person.subject != '\0') PendingWord = person.subject;
      Tense = 1;
      return true;
    }
  }
  if (word.size() < 4 || word.size() > 12) return false;
  for (const ShortPast& past : kShortPasts) {
    if (like_this) break;
    // The first letter first: most words begin with none of the stems.
    if (word[0] != past.stem[0] || word.compare(0, past.stem.size(), past.stem) != 0) continue;
    for (const PersonEnding& person : kPersons) {
      if (!is(past.stem, person.ending)) continue;
      if (!RULE("P1", Tri(true))) return false;
      if (!Try(static_cast<int>(word.size()), past.verb)) return false;
      if (!KeepVerb()) return false;
      PendingWord = person.subject;
      Tense = 1;
      return true;
    }
  }
  // P2: a present stem and a person ending: the verb, the person's subject
  // pending; the third person plural is the verb alone (its subject is a
  // word of the sentence: "koirat juoksevat").
  for (const Present& present : kPresents) {
    const char* subject = nullptr;
    if (!present.plural.empty() && word == present.plural) {
      subject = "";
    } else if (word[0] == present.stem[0] && word.compare(0, present.stem.size(), present.stem) == 0) {
      for (const PersonEnding& person : kPersons) {
        if (is(present.stem, person.ending)) subject = person.subject;
      }
    }
    if (subject == nullptr) continue;
    if (!RULE("P2", Tri(true))) return false;
    if (!Try(static_cast<int>(word.size()), present.verb)) return false;
    if (!KeepVerb()) return false;
    if (*subject != '\0') PendingWord = subject;
    return true;
  }
  return false;
}

}  // namespace parlento::entry
