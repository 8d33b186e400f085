// Adessive possession clauses: an adessive word followed by a past,
// perfect, negated or modal form of olla becomes one English clause with
// "have" ("talolla oli ollut" -- "house had been"); other adessive words get
// their preposition ("on", "by", "with", "in", "at").
#include "core/rule_rows.h"
#include "english/genitive_phrases.h"
#include "english/place_nouns.h"
#include "finnish/case/case_analyser.h"

#define PARLENTO_RULE_GROUP "fi.case.possession"

namespace parlento {

using namespace fi_case;

namespace {

// The source token k slots after the word is `word` (a slot outside the
// arrays is no match).
bool Next(int k, const char* word) { return (S(SourceIndex + k) == word).is_true(); }
bool Adessive(const Text& word) { return LastOf(word, 3, " lla llä "_w); }

// The token after the word is a form of olla the possession rows read.
bool OllaNext() {
  static constexpr const char* kForms[] = {"on", "oli", "ei", "ole", "ei ole", "ei ollut", "oli ollut", "on ollut",
                                           "ei ole ollut"};
  for (const char* form : kForms) {
    if (Next(2, form)) return true;
  }
  return false;
}

// How a possession rule moves over the verb tokens.
enum class Skip { kAdvance2, kAdvance4, kEmpty2, kEmpty6 };

// A possession rule finishes the word: the phrase appended, class 8, no
// pending word, the verb tokens passed over.
void FinishClause(const Text& singular, const Text& plural, bool s_form, Skip skip) {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text phrase;
  phrase = singular;
  // A common noun opening the sentence as the one who has is a known one:
  // "Talolla ei ole kattoa." -- "The house does not have a roof" (was
  // "House"); a name and a family word English says bare keep none
  // ("Matti", "Father").
  const Text who = T(TI).get();
  if ((TI == 1 && SavedWordClass == 1).is_true() && !who.bad() && !who.str().empty() &&
      who.str().find(' ') == std::string::npos &&
      cp1252::Lower(static_cast<unsigned char>(who.str()[0])) == static_cast<unsigned char>(who.str()[0])) {
    bool bare = false;
    for (const PossessorRow& row : kPossessorNouns) bare = bare || (!row.article && who.str() == row.singular);
    if (!bare && RULE("A1a", Tri(true))) T(TI) = "the " + who;
  }
  if (s_form && (PluralFlag > 0).is_true()) {
    SForm();
    PluralFlag = 0;
    phrase = plural;
  }
  T(TI) = T(TI) + phrase;
  WordClass = 8;
  PendingWord = "";
  switch (skip) {
    case Skip::kAdvance2: SI = SI + 2; break;
    case Skip::kAdvance4: SI = SI + 4; break;
    case Skip::kEmpty2: S(SI + 2) = ""; break;
    case Skip::kEmpty6: S(SI + 6) = ""; break;
  }
}

// One possession row: the tokens after the word, the phrases, whether the
// plural goes through MakeSForm, and how the tokens are passed over.
struct ClauseRow {
  const char* name;
  const char* next2;   // the token at +2 (nullptr: not tested)
  const char* next4;   // the token at +4 (nullptr: not tested)
  const char* next6;   // the token at +6 (nullptr: not tested)
  const char* singular;
  const char* plural;  // nullptr: the same phrase
  bool s_form;
  Skip skip;
  const char* not_next4 = nullptr;  // the token at +4 is none of these (blank-framed)
};

bool RowHolds(const ClauseRow& r) {
  return (r.next2 == nullptr || Next(2, r.next2)) && (r.next4 == nullptr || Next(4, r.next4)) &&
         (r.next6 == nullptr || Next(6, r.next6)) &&
         (r.not_next4 == nullptr || !InList(LCase(S(SourceIndex + 4)), r.not_next4).is_true());
}

void RunRow(const ClauseRow& r) {
  FinishClause(r.singular, r.plural != nullptr ? r.plural : r.singular, r.s_form, r.skip);
}

// A2, A3: on the lower-cased word.
constexpr ClauseRow kLowerRows[] = {
    // A2: "talolla oli ollut" -- "house had been".
    {"A2", "oli ollut", nullptr, nullptr, " had been", nullptr, true, Skip::kAdvance2},
    // A3: "talolla ei ollut" -- "house did not have".
    {"A3", "ei ollut", nullptr, nullptr, " did not have", nullptr, true, Skip::kAdvance2},
};
// B3 to B9: on the word as typed.
constexpr ClauseRow kTypedRows[] = {
    // B3a: what one has had is had: "Matilla on ollut kuumetta." -- "Matti
    //      has had a fever" (was "Matti has been fever"); a state keeps B3.
    {"B3a", "on ollut", nullptr, nullptr, " has had", " have had", true, Skip::kEmpty2,
     " kiire nälkä jano kylmä kuuma tylsää "_w},
    // B3: "Matilla on ollut" -- "Matti has been".
    {"B3", "on ollut", nullptr, nullptr, " has been", " have been", true, Skip::kEmpty2},
    {"B4", "ei ole ollut", nullptr, nullptr, " has not been", " have not been", true, Skip::kEmpty2},
    // B5: "Matilla ei ole enää" -- "Matti no longer has".
    {"B5", "ei ole enää"_w, nullptr, nullptr, " no longer has", " no longer have", true, Skip::kEmpty2},
    {"B6", nullptr, nullptr, "ei ole", " does not have", " do not have", true, Skip::kEmpty6},
    // B7: "Matilla ei ole varaa" -- "Matti cannot afford".
    {"B7", "ei ole", "varaa", nullptr, " cannot afford", nullptr, true, Skip::kAdvance4},
    // B8: "Matilla ei ole autoa" -- "Matti does not have" (as written,
    //     " hasn't", which gave "Matti hasn't car").
    {"B8", "ei ole", nullptr, nullptr, " does not have", " do not have", true, Skip::kAdvance2},
    {"B9", "ei", "ollut", nullptr, " has not been", nullptr, false, Skip::kAdvance4},
};
// B10 to B12: after the context steps.
constexpr ClauseRow kLateRows[] = {
    {"B10", "ole", nullptr, nullptr, " has", nullptr, true, Skip::kAdvance2},
    // B11: "Matilla on voitu" -- "Matti had".
    {"B11", "on", "voitu", nullptr, " had", nullptr, true, Skip::kAdvance4},
};

const core::RowSites kLowerSites(PARLENTO_RULE_GROUP, kLowerRows);
const core::RowSites kTypedSites(PARLENTO_RULE_GROUP, kTypedRows);
const core::RowSites kLateSites(PARLENTO_RULE_GROUP, kLateRows);

template <std::size_t N>
bool RunRows(const ClauseRow (&rows)[N], const core::RowSites& sites) {
  for (std::size_t i = 0; i < N; ++i) {
    const ClauseRow& r = rows[i];
    if (sites.Fire(i, RowHolds(r))) {
      RunRow(r);
      return true;
    }
  }
  return false;
}

// The adjective merge: "pienellä talolla" after an adjective that took "on"
// -- both English words in the adjective's slot.
void MergeAdjective() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  if (!(CodesEndWith("05") && PreviousPendingWord == "on").is_true()) return;
  if (!(TI > 1).is_true()) return;
  if (!(IsBlank(T(TI - 1)).is_true() && Adessive(S(SI - 2)))) return;
  STEP("merge");
  Text previous;
  previous = Mid(T(TI - 2), 4);
  if (BeginsWith(previous, "the ").is_true()) previous = Mid(previous, 5);
  T(TI - 2) = previous + " " + T(TI);
  TI = TI - 2;
  DropCodes(1);
}

// C1 to C12: the preposition of the word.
void PrepositionRules() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  const bool adessive = Adessive(S(SI));
  // C1: "autolla" -- "by" car.
  if (RULE("C1", adessive && InList(LookedUpForm, " auto juna lentokone laiva helikopteri "))) {
    PendingWord = "by";
  }
  // C2: "talolla on" -- "on"; "on ikävä" takes none.
  if (RULE("C2", adessive && InList(S(SI + 2), " ei on ").is_true())) {
    PendingWord = "on";
    if (Next(4, "ikävä"_w)) {
      PendingWord = "";
      return;
    }
    if (Is("kivillä"_w)) {
      PendingWord = "with";
      return;
    }
  }
  // C3: "toivottomalla" -- an adjective in -less takes "with".
  if (RULE("C3", adessive && TI > 2 && EndsWith(T(TI), "less") && WordClass == 5)) {
    PendingWord = "with";
    return;
  }
  if (RULE("C4", adessive && Ends("murhalla"))) {
    PendingWord = "with";
    return;
  }
  // C5: two adessives in a row share the first one's preposition.
  if (adessive && (TI > 2).is_true() && Adessive(S(SI - 2))) {
    static const char* const kPrepositions[] = {"by", "in", "on", "with"};
    for (const char* p : kPrepositions) {
      if (BeginsWith(T(TI - 2), Text(p) + " ").is_true()) {
        STEP("C5");
        PendingWord = p;
        return;
      }
    }
  }
  // C6: "tavallisimmilla" with -milla: "in".
  if (RULE("C6", Last(5, " milla millä "_w))) PendingWord = "in";
  if (RULE("C7", PendingWord == "on")) {
    // C7: "Matilla ... ei ole ollut" -- "Matti has not had".
    if (IsBlank(S(SI + 2)).is_true() && Next(4, "ei ole ollut")) {
      Text phrase;
      phrase = "has not had";
      if ((PluralFlag > 0).is_true()) {
        SForm();
        phrase = "have not had";
      }
      PluralFlag = 0;
      T(TI) = T(TI) + " " + phrase;
      WordClass = 9;
      PendingWord = "";
      SI = SI + 4;
      return;
    }
    if ((LookedUpForm == "saari").is_true()) return;
    Num cut = 0;
    Text ending;
    ChooseAdessivePreposition(cut, ending);
    if (InList(T(TI), NumberWords).is_true()) PendingWord = "by";
  }
  PendingWord = Trim(PendingWord);
  // C9: "tiskillä" -- "at" the counter.
  if (RULE("C9", Is("tiskillä"_w))) PendingWord = "at";
  // C10: "pöydässä" -- "at" the table.
  if (RULE("C10", PendingWord == "in" && (T(TI) == "table" || EndsWith(T(TI), " table")))) {
    PendingWord = "at";
  }
  // C11: "kaasulla" -- "with" gas.
  if (RULE("C11", PendingWord == "on" && Last(8, " kaasulla putkella raudalla eitsellä "_w))) {
    PendingWord = "with";
  }
  if (RULE("C12", PendingWord == "on" &&
                      InList(CurrentWord, " alennuksilla nyrkillä vaijerilla haulikolla "_w))) {
    PendingWord = "with";
  }
}

}  // namespace

void TranslateFinnishPossessionClause() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // 1: "Ei" two slots on is read in lower case.
  if (Next(2, "Ei")) S(SI + 2) = "ei";
  if (!Found()) return;
  CurrentWord = LCase(S(SI));
  // P1: a place or a time before a form of olla owns nothing; it takes its
  //     preposition only ("Pöydällä ei ole mitään." There is nothing on the
  //     table).
  if (OllaNext() && RULE("P1", Tri(PlaceNotOwner(T(TI).get())))) {
    PendingWord = "on";
    PrepositionRules();
    return;
  }
  const bool lower_adessive = Adessive(CurrentWord);
  // A1, A4: "talolla on suuri ... -vaa" -- "with".
  if (RULE("A1", lower_adessive && Next(2, "on") &&
                     (EndsWith(S(SI + 4), "vaa") || EndsWith(S(SI + 4), "vää"_w)).is_true())) {
    PendingWord = "with";
    return;
  }
  if (lower_adessive && RunRows(kLowerRows, kLowerSites)) return;
  if (RULE("A4", lower_adessive && Next(2, "on") &&
                     (EndsWith(S(SI + 4), "ava") || EndsWith(S(SI + 4), "ävä"_w)).is_true())) {
    PendingWord = "with";
    return;
  }
  if (Adessive(S(SI))) {
    // B1: "Matilla ei ole" as two tokens -- "Matti does not have".
    if (RULE("B1", Next(2, "ei") && Next(4, "ole"))) {
      g_case_calls.apply_source_capitalisation();
      T(TI) = T(TI) + " " + ((PluralFlag != 0).is_true() ? "do not have" : "does not have");
      WordClass = 8;
      PendingWord = "";
      SI = SI + 2;
      return;
    }
    // B2: "talolla on oltava" -- "a house must have".
    if (RULE("B2", Next(2, "on") && Next(4, "oltava"))) {
      Text article;
      article = CharIn(Left(T(TI), 1), "aeiou").is_true() && Len(T(TI)) > 0 ? "an " : "a ";
      if ((PluralFlag > 0).is_true()) {
        SForm();
        PluralFlag = 0;
        article = "the ";
      }
      T(TI) = article + T(TI) + " must have";
      WordClass = 8;
      PendingWord = "";
      SI = SI + 4;
      return;
    }
    if (RunRows(kTypedRows, kTypedSites)) return;
    MergeAdjective();
    // The context: "olevan" read as "on"; a comma or the sentence end keeps "on".
    if ((Trim(S(SI + 2)) == "olevan").is_true()) S(SI + 2) = "on";
    PendingWord = "on";
    if (RULE("end", !IsBlank(S(SI + 1)) || SI + 2 >= SourceTokenCount)) return;
    if (RunRows(kLateRows, kLateSites)) return;
    // B12: "talolla oltava" -- "house should have"; a plural stays plural.
    if (RULE("B12", Next(2, "oltava"))) {
      if ((PluralFlag > 0).is_true()) {
        SForm();
        PluralFlag = 1;
      }
      T(TI) = T(TI) + " should have";
      WordClass = 8;
      PendingWord = "";
      SI = SI + 2;
      return;
    }
  }
  PrepositionRules();
}

}  // namespace parlento
