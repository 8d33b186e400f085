// Stem restoration of the case-ending analyser: the stem left after the
// case ending was cut is restored to its dictionary form -- consonant
// gradation undone, the plural -i- and the stems of -nen, -s, comparatives
// and participles rebuilt -- and looked up. Rows of one shape are tables
// read by one interpreter; the steps between them are code.
#include <bitset>
#include <iterator>
#include <string_view>

#include "core/rule_rows.h"
#include "finnish/case/case_analyser.h"

#define PARLENTO_RULE_GROUP "fi.case.stems"

namespace parlento {

using namespace fi_case;

namespace {

enum class Via { kNone, kLookUp, kVerb, kNoun, kParticiple };

// One candidate: a look-up (cut, ending), a verb rebuild (rule set, cut,
// ending), a noun rebuild (case code, cut, ending) or the participle look-up.
struct Candidate {
  Via via;
  int a;  // the cut; the rule set or case code of a rebuild
  int b;  // the cut of a rebuild
  const char* ending;
};
constexpr Candidate L(int cut, const char* ending = "") { return {Via::kLookUp, cut, 0, ending}; }
constexpr Candidate V(int set, int cut, const char* ending = "") { return {Via::kVerb, set, cut, ending}; }
constexpr Candidate P(int cut, const char* ending = "") { return {Via::kParticiple, cut, 0, ending}; }
constexpr Candidate kNoMore = {Via::kNone, 0, 0, ""};

// What a row does on a hit.
enum class Effect {
  kNothing,
  kPlural,
  kPluralHitOrNot,      // PluralFlag 1 whenever the row applies
  kPluralIfLastI,       // C39
  kPluralOnFirst,       // PluralFlag 1 for a hit of the first candidate only
  kPluralUnlessFirst,   // PluralFlag 1 for a hit of a later candidate
  kToStop,              // C4
  kPerfectVerbElseDiscard,  // C5
  kTense3,
  kSomewhat,            // C34
  kCaseOfEntryParticiple,   // C36
  kCaseOfEntryStop,     // C37
  kPastParticiple,      // C42
  kTheirPlural,         // C51
  kOrientated,          // C66
  kRoad,                // C72
  kFixed,               // a fixed word, no look-up
  kFixedPlural,
  kResident,            // C75
  kPastAdjective,       // Tense 2, MakePastForm, Tense 0, class 5
  kIngAdjectivePresent, // C111
  kIngAdjective,        // C131
  kIngNoun,             // C133
  kMoreUnlessFirst,     // C112
  kMore,                // C121
  kClearPendingStop,    // C115
};

// The row's test: the last n letters in a blank-framed list, or (n 0) the
// whole word equal to `list`.
struct StemRow {
  const char* name;
  int n;
  const char* list;
  Candidate c[4];
  Effect effect;
  const char* english = nullptr;  // a fixed word
  int word_class = 0;
  bool after_noun = false;         // also needs the class codes to end in "01"
};

#define W(s) s##_w

constexpr StemRow kRowsC1[] = {
    // C1: "kokouksi" -- "kokous".
    {"C1", 3, " ksi ", {L(3, "s")}, Effect::kNothing},
    // C2: "taloi" with -ei: "kivei" -- "kivi", plural.
    {"C2", 2, " ei ", {L(2, "i")}, Effect::kPlural},
    {"C3", 3, W(" iaa iää "), {L(1, "s")}, Effect::kNothing},
    // C4: "talolle" left uncut -- "to".
    {"C4", 3, " lle ", {L(3)}, Effect::kToStop},
    // C5: "tulee" -- a participle stem.
    {"C5", 2, " ee ", {L(2, "a")}, Effect::kPerfectVerbElseDiscard},
    {"C6", 3, " pui ", {L(2, "pu")}, Effect::kPlural},
    {"C7", 3, " kei ", {L(3, "e")}, Effect::kPlural},
    {"C8", 2, W(" aa ää "), {L(1, "s")}, Effect::kNothing},
    {"C9", 2, " ji ", {L(1, "a")}, Effect::kPlural},
    // C10: "pöyda" with -da: "kadu" ... "pöytä".
    {"C10", 2, W(" da dä "), {L(2, "ta")}, Effect::kNothing},
    {"C11", 4, W(" aude äyde "), {L(2, "si")}, Effect::kNothing},
    {"C12", 2, " me ", {L(0, "n")}, Effect::kNothing},
    {"C13", 2, " ti ", {L(1, "ti")}, Effect::kNothing},
    {"C14", 2, " ki ", {L(1, "ki")}, Effect::kNothing},
    {"C15", 2, " de ", {L(3, "ksi"), L(2, "si"), L(2, "s")}, Effect::kNothing},
    {"C16", 2, " du ", {L(2, "tu")}, Effect::kNothing},
    {"C17", 3, " dei ", {L(3, "ti")}, Effect::kPlural},
};

constexpr StemRow kRowsC18[] = {
    {"C18", 3, " tee ", {L(3, "de")}, Effect::kNothing},
    {"C19", 2, W(" aa ää "), {L(1, "s")}, Effect::kNothing},
    {"C20", 3, " kei ", {L(3, "e")}, Effect::kNothing},
    {"C21", 4, W(" lloi llöi "), {L(1)}, Effect::kPlural},
    // C22: "rakennetui" -- the passive participle, plural.
    {"C22", 5, " tetui tetyi ", {L(4, "aa"), L(4, "ua")}, Effect::kTense3},
    {"C23", 5, W(" laise läise "), {L(2, "nen"), L(5)}, Effect::kNothing},
    {"C24", 3, " oji ", {L(1, "a")}, Effect::kPlural},
    {"C25", 2, " ei ", {L(1)}, Effect::kPlural},
    {"C26", 2, " ee ", {L(1)}, Effect::kNothing},
    {"C27", 3, " rki ", {L(1, "ki")}, Effect::kNothing},
    {"C28", 3, " tei ", {L(2, "i")}, Effect::kPlural},
    {"C29", 3, " nei ", {L(3, "ta")}, Effect::kPlural},
    // C30: "suomalaisi" -- "suomalainen", plural.
    {"C30", 5, W(" maisi mäisi laisi läisi "), {L(2, "nen")}, Effect::kPlural},
    {"C31", 5, W(" nkai nkäi "), {L(3, "gas")}, Effect::kPlural},
    {"C32", 4, " nnei nnei ", {L(3, "ti")}, Effect::kPlural},
    {"C33", 3, W(" doi döi "), {L(3, "to")}, Effect::kPlural},
    // C34: "punertavahko" -- "somewhat red", "reddish".
    {"C34", 3, W(" hko hkö "), {L(3)}, Effect::kSomewhat},
    {"C35", 3, " uei ", {L(1)}, Effect::kPlural},
};

constexpr StemRow kRowsC36[] = {
    // C36: "tulleessa" -- the past participle, the case's preposition.
    {"C36", 3, " nee nei ", {L(2, "a"), V(4, 3, "ut"), V(4, 3, "yt")}, Effect::kCaseOfEntryParticiple},
    {"C37", 2, " ee ", {L(0, "t")}, Effect::kCaseOfEntryStop},
    {"C38", 2, " ei ", {L(1)}, Effect::kPlural},
    {"C39", 5, " lukse luksi ", {L(3, "s")}, Effect::kPluralIfLastI},
    {"C40", 4, W(" lloi llöi "), {L(3, "to")}, Effect::kPlural},
    {"C41", 4, W(" aisi äisi "), {L(2, "nen")}, Effect::kNothing},
    // C42: "tulleet" -- "come" as an adjective.
    {"C42", 2, " ee ei ", {L(1), V(4, 2, "ut"), V(4, 2, "yt")}, Effect::kPastParticiple},
    {"C43", 3, " mmi ", {L(2, "pi"), L(4, "empi")}, Effect::kPlural},
};

constexpr StemRow kRowsC44[] = {
    {"C44", 4, W(" rroi rröi "), {L(3, "ta")}, Effect::kPlural},
};

constexpr StemRow kRowsC45[] = {
    {"C45", 0, "sada", {L(2, "ta")}, Effect::kNothing},
    {"C46", 0, "puvu", {L(2, "ku")}, Effect::kNothing},
    {"C47", 3, " uvi ", {L(2, "pa")}, Effect::kPlural},
    {"C48", 5, " rajoi ", {L(2, "a")}, Effect::kPlural},
    {"C49", 0, "leivi", {L(2, W("pä"))}, Effect::kPluralHitOrNot},
    {"C50", 3, " ngi ", {L(2, "ki")}, Effect::kNothing},
    {"C51", 3, W(" doi döi "), {L(3, "to"), L(3, "ta")}, Effect::kTheirPlural},
    {"C52", 0, "orvoi", {L(3, "po")}, Effect::kPlural},
    {"C53", 4, W(" nnoi nnöi "), {L(3, "to")}, Effect::kPlural},
    {"C54", 3, W(" koi köi "), {L(2, "ko"), L(2, "ka")}, Effect::kPlural},
    {"C55", 2, W(" ko kö "), {L(1, "ko"), L(1, "ka")}, Effect::kNothing},
    {"C56", 0, "hampai", {L(3, "mas")}, Effect::kPluralHitOrNot},
    {"C57", 3, " tui ", {L(2, "tu")}, Effect::kPluralHitOrNot},
    {"C58", 3, " tei ", {L(2, "ie")}, Effect::kPlural},
    {"C59", 3, " kse ", {L(3, "s")}, Effect::kNothing},
    {"C60", 4, " htei ", {L(3, "de")}, Effect::kPlural},
    {"C61", 0, "hauda", {L(2, "ta")}, Effect::kNothing},
    {"C62", 0, "rei", {L(2, "i")}, Effect::kPlural},
    {"C63", 0, "mati", {L(1, "ti")}, Effect::kNothing},
    {"C64", 0, "haui", {L(2, "ku")}, Effect::kPluralHitOrNot},
    {"C65", 0, "isoi", {L(1)}, Effect::kPluralHitOrNot},
    // C66: "tavoitekohtaise" -- "goal-orientated".
    {"C66", 8, " kohtaise ", {L(2, "nen"), L(8)}, Effect::kOrientated},
    {"C67", 2, " gi ", {L(2, W("kä"))}, Effect::kPlural},
    {"C68", 3, " poi ", {L(2, "po")}, Effect::kPlural},
    {"C69", 4, W(" nnoi nnöi "), {L(3, "ta")}, Effect::kPlural},
    {"C70", 0, "teoi", {L(2, "ko")}, Effect::kPlural},
    {"C71", 3, " nti ", {L(1, "ti")}, Effect::kNothing},
    // C72: "Mannerheimintie" -- "... road".
    {"C72", 4, " ntie ", {L(4)}, Effect::kRoad},
    {"C73", 0, "kirjoi", {kNoMore}, Effect::kFixedPlural, "book", 1},
    {"C74", 3, W(" mma mmä "), {L(2, "pi")}, Effect::kNothing},
    // C75: "oululaisi" -- "Oulu resident", plural.
    {"C75", 5, W(" laisi läisi "), {L(5), L(6, "i")}, Effect::kResident},
    {"C76", 5, W(" veloi velöi "), {L(2, "ka")}, Effect::kPlural},
    {"C77", 3, W(" noi nöi "), {L(1)}, Effect::kPlural},
    {"C78", 3, " ksi ", {L(1, "et")}, Effect::kNothing},
    {"C79", 4, W(" lloi llöi "), {L(3, "ta")}, Effect::kPlural},
    {"C80", 3, " lui lyi ", {L(2, "ku"), L(2, "ky")}, Effect::kPlural},
    {"C81", 4, " mene ", {L(0, "n")}, Effect::kNothing},
    {"C82", 0, "joe", {L(1, "ki")}, Effect::kNothing},
    {"C83", 0, "ove", {L(1, "i")}, Effect::kNothing},
    {"C84", 1, " a ", {L(1)}, Effect::kNothing},
    {"C85", 3, " tei ", {L(2, "ti")}, Effect::kPlural},
    {"C86", 0, "koo", {kNoMore}, Effect::kFixed, "size", 1},
    {"C87", 3, " tei ", {L(3, "de")}, Effect::kPlural},
    {"C88", 0, "vuode", {kNoMore}, Effect::kFixed, "year", 1},
    {"C89", 1, " e ", {L(1)}, Effect::kNothing},
    {"C90", 3, " mai ", {L(1, "a")}, Effect::kPlural},
};

constexpr StemRow kRowsC91[] = {
    {"C91", 2, " ui ", {L(1), L(1, "u")}, Effect::kPluralOnFirst},
    {"C92", 2, " vi ", {L(1, "a")}, Effect::kPlural},
    {"C93", 2, W(" ai äi "), {L(1, "s")}, Effect::kPlural},
    {"C94", 3, W(" joi jöi "), {L(3, "ika")}, Effect::kPlural},
    {"C95", 2, W(" oi öi "), {L(1), L(2, "to"), L(2, "a")}, Effect::kPlural},
    {"C96", 4, W(" poji pöji "), {L(2, "ika")}, Effect::kPlural},
    {"C97", 2, " ii ", {L(1, "s")}, Effect::kNothing},
    {"C98", 3, " ise ", {L(2, "nen")}, Effect::kNothing},
    {"C99", 3, " isi ", {L(2, "nen")}, Effect::kPlural},
    {"C100", 0, "kohda", {kNoMore}, Effect::kFixed, "position", 1},
    {"C101", 0, "yhde", {kNoMore}, Effect::kFixed, "one", 1},
    {"C102", 0, "malti", {kNoMore}, Effect::kFixed, "patience", 1},
    {"C103", 0, "poji", {kNoMore}, Effect::kFixedPlural, "boy", 1},
    // "kuki-" is the singular stem of "kukki" but the plural one of "kukka":
    // "kukista" -- "from the flowers".
    {"C104", 2, " ki ", {L(1, "ki"), L(1, W("kä"))}, Effect::kPluralUnlessFirst},
    {"C105", 3, W(" hoi höi "), {L(2, "a")}, Effect::kPlural},
    {"C106", 2, " pi ", {L(1, "pi")}, Effect::kNothing},
    {"C107", 4, W(" tomi tömi "), {L(4, "on"), L(4, W("ön"))}, Effect::kNothing},
    {"C108", 1, " e ", {L(1, "i")}, Effect::kNothing},
    {"C109", 2, " ei ", {L(2, "i"), L(1, "et"), L(1)}, Effect::kPlural},
    {"C110", 3, " nei ", {V(5, 1, "et")}, Effect::kPastAdjective},
    {"C111", 2, " vi ", {V(6, 3, "iin")}, Effect::kIngAdjectivePresent},
    // C112: "suurempa" -- "bigger"; found only as "suuri": "more big".
    {"C112", 3, W(" mpa mpä "), {L(1, "i"), L(3), L(5, "nen")}, Effect::kMoreUnlessFirst},
    {"C113", 3, " mmi ", {L(2, "pi"), L(4, "mpi")}, Effect::kNothing},
    {"C114", 3, " mmi ", {L(4, "a")}, Effect::kNothing},
    {"C115", 2, W(" va vä "), {V(6, 3, "iin"), V(6, 3, "tiin")}, Effect::kClearPendingStop, nullptr, 0,
     true},
};

constexpr StemRow kRowsC116[] = {
    {"C116", 2, " oi ui yi ", {L(1)}, Effect::kPlural},
    // C117 sets no plural: "tunni" is the singular stem of "tunti" ("tunnissa"
    // in an hour, "tunnilla" in the lesson); the plural "tunnit" is read from
    // its "-t", and the plural case stem is "tunnei".
    {"C117", 2, " ni ", {L(2, "ti"), L(1)}, Effect::kNothing},
};

constexpr StemRow kRowsC118[] = {
    {"C118", 2, W(" na nä "), {L(2, "ta")}, Effect::kNothing},
    {"C119", 2, " li mi ", {L(1, "a"), L(0, "nen")}, Effect::kPluralOnFirst},
};

constexpr StemRow kRowsC120[] = {
    {"C120", 2, W(" ai äi "), {L(1, W("ä")), L(0, "nen")}, Effect::kPluralOnFirst},
    // C121: "suurempia" with -empia -- "more ...".
    {"C121", 5, W(" simpi sempi empia empiä "), {L(5, "nen")}, Effect::kMore},
    {"C122", 0, "luvi", {L(2, "pa")}, Effect::kPlural},
    {"C123", 2, " vu vy ", {L(2, "pa"), L(2, "pu"), L(2, "ku"), L(2, "ky")}, Effect::kNothing},
    {"C124", 2, W(" oi öi "), {L(2, "a")}, Effect::kPlural},
};

constexpr StemRow kRowsC125[] = {
    {"C125", 1, " i ", {L(1, "a")}, Effect::kPlural},
};

constexpr StemRow kRowsC126[] = {
    // C126: "tehty" -- the participle's verb and its perfect.
    {"C126", 2, " lu su ly sy du dy tu ty ", {P(0)}, Effect::kNothing},
    {"C127", 3, " dui dyi tui tyi lui lyi ", {L(3, "tu"), P(1)}, Effect::kPluralOnFirst},
    {"C128", 2, W(" mi ma mä "), {L(2, "a")}, Effect::kPastAdjective},
    {"C129", 5, " eimmi ", {V(4, 5, "ut"), V(4, 5, "yt")}, Effect::kPastAdjective},
    {"C130", 2, " ee ei ", {V(4, 2, "ut"), V(4, 2, "yt")}, Effect::kTense3},
    {"C131", 3, W(" ava ävä avi ävi "), {L(2, "a")}, Effect::kIngAdjective},
    {"C132", 2, W(" ma mä "), {V(1, 2)}, Effect::kTense3},
    // C133: "asumise" -- "living", a noun.
    {"C133", 4, " mise ", {L(4, "a"), V(1, 4)}, Effect::kIngNoun},
};

#undef W

// The last letters a word can end in to pass each row's test: the last
// letter of every entry of its list, or of its whole word. A row's test
// cannot fail, so a word ending otherwise passes the row by unchecked.
template <std::size_t N>
struct RowLetters {
  std::bitset<256> last[N];
  explicit RowLetters(const StemRow (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      const std::string_view list(rows[i].list);
      for (std::size_t k = 0; k < list.size(); ++k) {
        if (list[k] != ' ' && (k + 1 == list.size() || list[k + 1] == ' ')) {
          last[i].set(static_cast<unsigned char>(list[k]));
        }
      }
    }
  }
};

#define PARLENTO_SITES(rows)                                          \
  const core::RowSites rows##Sites(PARLENTO_RULE_GROUP, rows); \
  const RowLetters<std::size(rows)> rows##Letters(rows)
PARLENTO_SITES(kRowsC1);
PARLENTO_SITES(kRowsC18);
PARLENTO_SITES(kRowsC36);
PARLENTO_SITES(kRowsC44);
PARLENTO_SITES(kRowsC45);
PARLENTO_SITES(kRowsC91);
PARLENTO_SITES(kRowsC116);
PARLENTO_SITES(kRowsC118);
PARLENTO_SITES(kRowsC120);
PARLENTO_SITES(kRowsC125);
PARLENTO_SITES(kRowsC126);
#undef PARLENTO_SITES

// Values of one run of the stem rules.
struct StemRun {
  Text entry_word;
  Num ending_position;
};

bool TestHolds(const StemRow& row) {
  if (row.n == 0) return (CurrentWord == row.list).is_true();
  if (row.after_noun && !CodesEndWith("01").is_true()) return false;
  return Last(row.n, row.list);
}

// The candidates in order while nothing is found; the index of the one that
// found the word, or -1.
int TryCandidates(const StemRow& row) {
  for (int k = 0; k < 4; ++k) {
    const Candidate& c = row.c[k];
    if (c.via == Via::kNone) break;
    bool hit = false;
    switch (c.via) {
      case Via::kLookUp: hit = Try(c.a, c.ending); break;
      case Via::kVerb: hit = TryVerb(c.a, c.b, c.ending); break;
      case Via::kNoun: hit = TryNoun(c.a, c.b, c.ending); break;
      case Via::kParticiple: hit = TryParticiple(c.a, c.ending); break;
      case Via::kNone: break;
    }
    if (hit) return k;
  }
  return -1;
}

// C42: a past participle in -nee-/-lee- found as a verb.
bool PastParticipleAgreement() {
  Num& SI = SourceIndex;
  Tense = 2;
  static const char* const kLists[] = {" sta stä "_w, " ssa ssä "_w, " lle "};
  bool a = false, b = false;
  for (const char* list : kLists) {
    a = LastOf(S(SI), 3, list);
    b = LastOf(S(SI + 2), 3, list);
    if (a && b) break;
  }
  if (CodesEndWith("01").is_true() && PreviousPendingWord != "" && a && b) {
    PendingWord = "";
    Tense = 3;
    return true;
  }
  Past();
  Tense = 0;
  WordClass = 5;
  return false;
}

// The row's effect after a hit of candidate `k` (-1: no hit). True when
// the row ends the case analyser.
bool ApplyEffect(const StemRow& row, int k, const StemRun& run) {
  Num& TI = TargetIndex;
  const bool hit = k >= 0;
  switch (row.effect) {
    case Effect::kPluralHitOrNot:
      PluralFlag = 1;
      return false;
    case Effect::kFixed:
    case Effect::kFixedPlural:
      FixedWord(row.english, row.word_class);
      if (row.effect == Effect::kFixedPlural) PluralFlag = 1;
      return false;
    default:
      break;
  }
  if (!hit) return false;
  switch (row.effect) {
    case Effect::kNothing:
      return false;
    case Effect::kPlural:
      PluralFlag = 1;
      return false;
    case Effect::kPluralIfLastI:
      if (Ends("i")) PluralFlag = 1;
      return false;
    case Effect::kPluralOnFirst:
      if (k == 0) PluralFlag = 1;
      return false;
    case Effect::kPluralUnlessFirst:
      if (k > 0) PluralFlag = 1;
      return false;
    case Effect::kToStop:
      PendingWord = "to";
      return true;
    case Effect::kPerfectVerbElseDiscard:
      if ((WordClass == 3).is_true()) {
        Tense = 2;
      } else {
        Discard();
      }
      return false;
    case Effect::kTense3:
      Tense = 3;
      return false;
    case Effect::kSomewhat:
      if ((WordClass == 5).is_true()) {
        if (EndsWith(T(TI), "y").is_true()) {
          T(TI) = Left(T(TI), Len(T(TI)) - 1) + "ish";
        } else {
          T(TI) = "somewhat " + T(TI);
        }
      } else {
        Discard();
      }
      return false;
    case Effect::kCaseOfEntryParticiple:
      PendingWord = AlignedPreposition(run.ending_position);
      if (LastOf(S(SourceIndex), 2, " na n\xE4 ")) PendingWord = "as";
      Tense = 2;
      return true;
    case Effect::kCaseOfEntryStop:
      PendingWord = AlignedPreposition(run.ending_position);
      return true;
    case Effect::kPastParticiple:
      if ((WordClass == 3).is_true()) return PastParticipleAgreement();
      return false;
    case Effect::kTheirPlural:
      PluralFlag = 1;
      SubjectPossessive = "their";
      PluralVerbFlag = 1;
      return false;
    case Effect::kOrientated:
      if (k == 1) T(TI) = T(TI) + "-orientated";
      return false;
    case Effect::kRoad:
      T(TI) = T(TI) + " road";
      return false;
    case Effect::kResident:
      WordClass = 1;
      T(TI) = T(TI) + " resident";
      PluralFlag = 1;
      return false;
    case Effect::kPastAdjective:
      PastAdjective();
      return false;
    case Effect::kIngAdjectivePresent:
      Tense = 0;
      IngForm();
      WordClass = 5;
      return false;
    case Effect::kIngAdjective:
      IngForm();
      WordClass = 5;
      return false;
    case Effect::kIngNoun:
      IngForm();
      WordClass = 1;
      return false;
    case Effect::kMoreUnlessFirst:
      if (k > 0) T(TI) = "more " + T(TI);
      return false;
    case Effect::kMore:
      T(TI) = "more " + T(TI);
      return false;
    case Effect::kClearPendingStop:
      PendingWord = "";
      return true;
    default:
      return false;
  }
}

template <std::size_t N>
bool RunRows(const StemRow (&rows)[N], const core::RowSites& sites, const RowLetters<N>& letters,
             const StemRun& run) {
  for (std::size_t i = 0; i < N; ++i) {
    if (Found()) continue;
    // A word of some letters (the test of a row reads the word as it is now)
    // that no entry of the row ends like.
    const std::string& w = CurrentWord.str();
    if (!w.empty() && !letters.last[i][static_cast<unsigned char>(w.back())]) continue;
    if (!sites.Fire(i, TestHolds(rows[i]))) continue;
    if (ApplyEffect(rows[i], TryCandidates(rows[i]), run)) return true;
  }
  return false;
}

// A find of class above 5 (a ready phrase, a complete word) is taken back.
void DiscardAbove5() {
  if (Found() && (WordClass > 5).is_true()) Discard();
}

}  // namespace

namespace fi_case {

bool RestoreStem(const Text& entry_word, const Num& ending_position) {
  Num& TI = TargetIndex;
  StemRun run{entry_word, ending_position};
  if (RunRows(kRowsC1, kRowsC1Sites, kRowsC1Letters, run)) return true;
  // F1: the stem itself; a find above class 5 is taken back.
  STEP("F1");
  if (!Found()) LookUp(0);
  DiscardAbove5();
  // D: "kadu" -- the weak grade d read as t: "katu".
  if (!Found() && Contains(CurrentWord, "d").is_true()) {
    STEP("D");
    Text kept;
    kept = CurrentWord;
    Num p;
    p = InStr(CurrentWord, "d");
    MidSet(CurrentWord, p, 1, "t");
    LookUp(0);
    CurrentWord = kept;
  }
  if (RunRows(kRowsC18, kRowsC18Sites, kRowsC18Letters, run)) return true;
  // E: "miehistä" after a plural verb -- "from" the men.
  if (!Found() && Last(5, " eista eistä "_w) && (PluralVerbFlag > 0).is_true()) {
    STEP("E");
    if (TryNoun(6, 3)) {
      if ((WordClass == 5).is_true() && CodesEndWith("01").is_true()) Discard();
    }
    if (Found()) {
      PendingWord = "from";
      PluralFlag = 1;
      return true;
    }
  }
  if (RunRows(kRowsC36, kRowsC36Sites, kRowsC36Letters, run)) return true;
  // F2: the stem itself once more.
  STEP("F2");
  if (!Found()) {
    LookUp(0);
    DiscardAbove5();
  }
  if (RunRows(kRowsC44, kRowsC44Sites, kRowsC44Letters, run)) return true;
  // M: "metrillä" -- "by" the metre.
  if (LastOf(entry_word, 3, " lla llä "_w) && Found() && Right(T(TI), 5) == "metre") {
    STEP("M");
    PendingWord = "by";
    return true;
  }
  if (RunRows(kRowsC45, kRowsC45Sites, kRowsC45Letters, run)) return true;
  // K: "käsi" is a plural here, found or not.
  if (Is("käsi"_w)) {
    STEP("K");
    PluralFlag = 1;
  }
  if (RunRows(kRowsC91, kRowsC91Sites, kRowsC91Letters, run)) return true;
  STEP("F3");
  if (!Found()) LookUp(0);
  DiscardAbove5();
  if (RunRows(kRowsC116, kRowsC116Sites, kRowsC116Letters, run)) return true;
  STEP("F4");
  DiscardAbove5();
  if (RunRows(kRowsC118, kRowsC118Sites, kRowsC118Letters, run)) return true;
  // N: "iloisesta" -- the base form in -nen, kept for an elative only.
  if (!Found()) {
    STEP("N");
    if ((PreviousWordClass != 5).is_true()) LookUp(0, "nen");
    if (Found()) {
      if (LastOf(entry_word, 3, " sta stä "_w)) return true;
      Discard();
    }
  }
  if (RunRows(kRowsC120, kRowsC120Sites, kRowsC120Letters, run)) return true;
  // F5: the noun stem rules of rows 6 and 5.
  STEP("F5");
  if (!Found()) {
    if (!TryNoun(6, 0)) TryNoun(5, 0);
  }
  DiscardAbove5();
  if (RunRows(kRowsC125, kRowsC125Sites, kRowsC125Letters, run)) return true;
  STEP("F6");
  DiscardAbove5();
  return RunRows(kRowsC126, kRowsC126Sites, kRowsC126Letters, run);
}

}  // namespace fi_case
}  // namespace parlento
