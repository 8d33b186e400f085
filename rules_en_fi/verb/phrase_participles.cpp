// BuildFinnishVerbPhrase, after the subject rule: participles after
// "ollut", after a participle and after an article; agreement with a plural
// noun subject; an untranslated be-form before an -ing verb; the third
// person past; the personal passive with its subject as a partitive object;
// the perfect made from a possession phrase; a coordinated noun subject.
#include "core/word_marks.h"
#include "rules_en_fi/question_shape.h"
#include "rules_en_fi/verb/verb.h"
#include "rules_en_fi/verb_group.h"
#include "rules_en_fi/number_words.h"

#define PARLENTO_RULE_GROUP "en-fi.verb.phrase.B"

namespace parlento {

using namespace phrases;

namespace {

struct ObjectRow {
  const char* list;
  const char* partitive;
};

// B6, B7: the subject pronoun as a partitive object; each list is tested
// against the slot as the lists before it left it, so "he" gives "heitä".
constexpr ObjectRow kObjectForms[] = {
    {" i minä "_w, "minua"},       {" you sinä "_w, "sinua"},  {" we me ", "meitä"_w},
    {" they he ", "heitä"_w},      {" he hän "_w, "häntä"_w},  {" she hän "_w, "häntä"_w},
    {" it se ", "sitä"_w},
};

void MakeObjectForm(const Num& slot) {
  for (const ObjectRow& row : kObjectForms) {
    if (LCaseIn(T(slot), row.list)) T(slot) = row.partitive;
  }
}

struct PossessionRow {
  core::RuleSite site;
  const char* phrase;
  const char* be_form;
  int form;
};

// B8: possession phrases, the be-form that replaces them, the participle.
PossessionRow kPossession[] = {
    {{PARLENTO_RULE_GROUP, "8.minulla on", __LINE__}, "minulla on", "olen", 4},
    {{PARLENTO_RULE_GROUP, "8.sinulla on", __LINE__}, "sinulla on", "olet", 4},
    {{PARLENTO_RULE_GROUP, "8.meilla on", __LINE__}, "meillä on"_w, "olemme", 5},
    {{PARLENTO_RULE_GROUP, "8.heilla on", __LINE__}, "heillä on"_w, "he ovat", 5},
    {{PARLENTO_RULE_GROUP, "8.hanella on", __LINE__}, "hänellä on"_w, "hän on"_w, 4},
    {{PARLENTO_RULE_GROUP, "8.silla on", __LINE__}, "sillä on"_w, "se on", 4},
    {{PARLENTO_RULE_GROUP, "8.minulla oli", __LINE__}, "minulla oli", "olin", 4},
    {{PARLENTO_RULE_GROUP, "8.sinulla oli", __LINE__}, "sinulla oli", "olit", 4},
    {{PARLENTO_RULE_GROUP, "8.meilla oli", __LINE__}, "meillä oli"_w, "olimme", 5},
    {{PARLENTO_RULE_GROUP, "8.heilla oli", __LINE__}, "heillä oli"_w, "he olivat", 5},
    {{PARLENTO_RULE_GROUP, "8.hanella oli", __LINE__}, "hänellä oli"_w, "hän oli"_w, 4},
    {{PARLENTO_RULE_GROUP, "8.silla oli", __LINE__}, "sillä oli"_w, "se oli", 4},
};

// The be-forms of the perfect, negated: "olen" "en ole".
constexpr const char* kNegatedPerfects[][2] = {
    {"olen", "en ole"},          {"olet", "et ole"},           {"olemme", "emme ole"},
    {"he ovat", "he eiv\xE4t ole"}, {"h\xE4n on", "h\xE4n ei ole"}, {"se on", "se ei ole"},
    {"olin", "en ollut"},        {"olit", "et ollut"},         {"olimme", "emme olleet"},
    {"he olivat", "he eiv\xE4t olleet"}, {"h\xE4n oli", "h\xE4n ei ollut"}, {"se oli", "se ei ollut"},
};

// The verb in the plural of its tense ("haukkuivat", "asuvat"); the word
// done.
bool PluralVerb(VerbPhrase& v) {
  Text verb;
  verb = T(TargetIndex);
  // 2p: a verb whose base is also its past participle ("run", "come",
  //     "become"), typed as its base with no auxiliary before it, is the
  //     present: "The children run in the park." gives "Lapset juoksevat
  //     puistossa.", "The buses come every ten minutes." "Bussit tulevat"
  //     (the past participle read as the past gave "juoksivat", "tulivat").
  if ((Tense == 2).is_true() && RULE("2p", LCase(S(SourceIndex)) == LookedUpForm)) {
    Tense = 0;
  } else if (Tense > 0) {
    Tense = 1;
  }
  // 2nt: "will not" ("ei tule") before the verb it negates keeps only the
  //      negation, which the verb follows: "The children will not come."
  //      gives "Lapset eiv\xE4t tule." (was "eiv\xE4t tule tule").
  if ((verb == "ei" && v.rest == " tule").is_true() && (SourceIndex + 2 <= SourceTokenCount).is_true() &&
      RULE("2nt", S(SourceIndex + 1) == " " && BeginsWithSmall(S(SourceIndex + 2)))) {
    v.rest = "";
  }
  VerbForms();
  T(TargetIndex) = PluralForm(verb);
  return v.Done("03");
}

// The verb written as the perfect's participle of the given form after the
// copula a rule put before it: the slot is finished, tagged "pp".
bool FinishPerfect(VerbPhrase& v, const Num& form) {
  VerbForms();
  T(TI) = Form(form) + v.rest;
  AppendCode("03");
  SetTag(TI, "pp");
  WordDoneFlag = 1;
  return true;
}

}  // namespace

bool phrases::RunVerbParticipleRules(VerbPhrase& v) {
  // 1: participles after a participle or an article.
  if (TI > 2 && Tense > 0) {
    // 1.1: "on ollut" + "nähdä": "nähty".
    if (RULE("1.1", Right(T(TI - 2), 6) == " ollut" || T(TI - 2) == "ollut")) {
      VerbForms();
      return v.Finish(3, "03");
    }
    // 1.2: a verb after a participle: the participle.
    if (RULE("1.2", CodesEndWith("03") && PreviousTense == 3)) {
      VerbForms();
      return v.Finish(3, "03");
    }
    // 1.3: "the broken and ...": "rikottu ja", the "and" taken in.
    // (Not where the article is inside the words of a phrase the verb took:
    // "The man went for a walk." gives "Mies meni k\xE4velylle.", "The police
    // stopped the car." "Poliisi pys\xE4ytti auton." (the rows "go for # walk",
    // "stop # car"; 1.3 read the phrase's article as one before the verb:
    // "Mies menty k\xE4velylle").)
    if (!Contains(DictionaryHeadword, " # ").is_true() && RULE("1.3", InList(S(SI - 2), " a an the "))) {
      VerbForms();
      T(TI) = Form(3) + v.rest;
      if (RULE("1.3a", S(SI + 2) == "and")) {
        T(TI) = T(TI) + " ja";
        SI = SI + 2;
      }
      if (RULE("1.3b", S(SI + 2) == "or")) {
        T(TI) = T(TI) + " tai";
        SI = SI + 2;
      }
      AppendCode("03");
      WordDoneFlag = 1;
      Tense = 3;
      return true;
    }
  }
  // 2b: "My friends lived here." gives "Yst\xE4v\xE4ni asuivat t\xE4\xE4ll\xE4.": a plural
  //     subject with its possessive suffix, which the clause took in.
  //     (Not an object after a verb: "keep your hands clean"; nor a noun
  //     that closes an opening clause, before an order: "If you find my
  //     keys, call me." gives "Jos l\xF6yd\xE4t avaimeni, soita minulle.", 2b gave
  //     "soittavat", as 2c below for a noun without its suffix.)
  if (CodesEndWith("8988") && WordClass == 3 && PluralSubject > 0 && SI > 2 && !enfi::OrderAfterOpeningClause()) {
    const std::string& codes = ClassHistory.str();
    bool verb_before = false;
    for (std::size_t at = 0; at + 4 < codes.size(); at += 2) verb_before = verb_before || codes.compare(at, 2, "03") == 0;
    if (RULE("2b", !verb_before && !LCaseIn(S(SI - 2), " i you he she it we they ") &&
                       !InList(T(TI - 2), " ei en et emme ette eiv\xE4t "))) {
      return PluralVerb(v);
    }
  }
  // 2c: "If you have questions, call me." gives "Jos sinulla on kysymyksi\xE4,
  //     soita minulle.": after the comma that closes an opening clause the
  //     noun before it is no subject of the verb's base form, an order (2
  //     gave "soittavat").
  if (CodesEndWith("01") && WordClass == 3 && RULE("2c", enfi::OrderAfterOpeningClause())) {
    Conjugate(TI, 1, "");
    return v.Done("03");
  }
  // 2: "the dogs barked": a plural noun subject, "haukkuivat".
  if (CodesEndWith("01") && WordClass == 3) {
    // 2d: a subject counted by a number is a partitive, whose verb is
    //     singular: "Two people came." gives "Kaksi ihmist\xE4 tuli.", "Three
    //     children live here." "Kolme lasta asuu t\xE4\xE4ll\xE4." (rule 2 gave
    //     "tulivat").
    //     (All of a number are many: "All three men smiled." gives "Kaikki
    //     kolme miest\xE4 hymyiliv\xE4t.")
    const bool counted = (SI > 4).is_true() && CodesEndWith("0501").is_true() && !LCaseIs(S(SI - 4), "one").is_true() &&
                         !((SI > 6).is_true() && LCaseIs(S(SI - 6), "all").is_true()) &&
                         (LCaseIn(S(SI - 4), NumberWords).is_true() ||
                          (!S(SI - 4).get().bad() && enfi::SpelledNumberOfOurOwn(LCase(S(SI - 4)).str())) ||
                          (LCaseIn(S(SI - 4), " many several ") && LCaseIs(T(TI - 4), "monta")).is_true());
    //     (The past is the singular noun's rule 5's.)
    if (counted && (Tense == 0).is_true() && RULE("2d", tag(TI - 2) == "pl" || PluralSubject > 0)) {
      Text verb;
      verb = T(TI);
      Conjugate(TI, 1, "");
      T(TI) = ThirdPersonPresent(verb, T(TI));
      return v.Done("03");
    }
    if (!counted && RULE("2", tag(TI - 2) == "pl" || PluralSubject > 0)) {
      return PluralVerb(v);
    }
    // 2a: "the dog will sleep": after a singular noun subject and "will",
    //     the third person singular present, "nukkuu" (the clause's own
    //     rule gave the bare stem of the imperative, "Koira nuku.").
    if (RULE("2a", SI > 2 && Tense == 0 && S(SI - 2) == "will")) {
      Text verb;
      verb = T(TI);
      Conjugate(TI, 1, "");
      T(TI) = ThirdPersonPresent(verb, T(TI));
      return v.Done("03");
    }
  }
  // 3: "is" left before "running": dropped; the verb keeps its form.
  if (CodesEndWith("95") && Tense == 0 && EndsWith(CasedSourceWord, "ing")) {
    if (RULE("3", InList(T(TI - 2), " is are am "))) {
      // 3a: "the dog is sleeping" -- "koira nukkuu", "the children are
      //     playing" -- "lapset leikkivät": after a noun subject the verb
      //     takes its person, never the bare "nukkua".
      // 3b: so after a noun with its owner's suffix ("my sister is
      //     working" -- "sisareni työskentelee", was "työskennellä"): the
      //     owner's word ("my", its code 89) before the noun's slot.
      const bool owned = (TI > 6).is_true() && (Mid(ClassHistory, TI - 4, 2) == "88").is_true() &&
                         (Mid(ClassHistory, TI - 6, 2) == "89").is_true() && !(T(TI - 4) == "").is_true();
      // 3w: so after the relative word: "the girl who is singing" -- "tytt\xF6,
      //     joka laulaa", "the boys who are playing" -- "pojat, jotka
      //     leikkiv\xE4t" (were "kuka laulaa", "kuka leikki\xE4").
      const bool relative = (TI > 4).is_true() && InList(T(TI - 4), " kuka joka jotka ").is_true() &&
                            (T(TI - 5) == ", ").is_true() && InList(T(TI - 2), " is are ").is_true();
      if (relative && RULE("3w", Tri(true))) T(TI - 4) = T(TI - 2) == "are" ? "jotka" : "joka";
      if (RULE("3a", Mid(ClassHistory, TI - 4, 2) == "01" && InList(T(TI - 2), " is are ")) ||
          (owned && RULE("3b", InList(T(TI - 2), " is are "))) || relative) {
        Text verb;
        verb = T(TI);
        if (T(TI - 2) == "are") {
          VerbForms();
          T(TI) = PluralForm(verb);
        } else {
          Conjugate(TI, 1, "");
          T(TI) = ThirdPersonPresent(verb, T(TI));
        }
      }
      T(TI - 2) = "";
      Absorb(2);
      return v.Done("03");
    }
  }
  // 4a: "I haven't eaten." gives "En ole sy\xF6nyt.", "She hasn't called
  //     yet." "H\xE4n ei ole soittanut viel\xE4.": "not" between "have" (its
  //     possession phrase, "minulla on") and a past verb negates the
  //     perfect: the negation verb of the person, "ole" and the participle
  //     (read as they stood they gave "Olen ei sy\xF6nyt", "H\xE4nell\xE4 ei ole
  //     soitti").
  // (The "not" stands before the verb's first word where the verb is a
  // group: "has not come home".)
  if (TI > 4 && Tense > 0 && WordClass == 3 && T(TI - 2) == "ei" && S(enfi::VerbGroupStart() - 2) == "not") {
    for (const PossessionRow& row : kPossession) {
      if (!(T(TI - 4) == row.phrase).is_true()) continue;
      Text negated;
      for (const auto& copula : kNegatedPerfects) {
        if ((Text(row.be_form) == copula[0]).is_true()) negated = copula[1];
      }
      if (RULE("4a", negated != "")) {
        T(TI - 4) = negated;
        T(TI - 2) = "";
        return FinishPerfect(v, row.form);
      }
      break;
    }
  }
  // 4d: "We have already booked the tickets." gives "Olemme jo varanneet
  //     liput.", "She has already packed." "H\xE4n on jo pakannut.": an adverb
  //     of time between "have" (its possession phrase, "meill\xE4 on") and a
  //     past verb in -ed keeps the perfect: the phrase's copula, the adverb
  //     and the participle (read as they stood they gave "Meill\xE4 on jo
  //     varasi", "H\xE4nell\xE4 on jo pakkasi").
  if (TI > 4 && Tense == 1 && WordClass == 3 && InList(T(TI - 2), kPerfectAdverbs)) {
    for (const PossessionRow& row : kPossession) {
      if (!(T(TI - 4) == row.phrase).is_true() || !RULE("4d", true)) continue;
      T(TI - 4) = row.be_form;
      return FinishPerfect(v, row.form);
    }
  }
  // 4b: "everybody" is the plural "kaikki" (the transfer's rule 1a marked
  //     the subject plural): "Everybody went home." gives "Kaikki meniv\xE4t
  //     kotiin." (rule 4 gave "meni", the participle rule after it "menty").
  if (CodesEndWith("88") && PluralSubject > 0 && WordClass == 3 && RULE("4b", LCaseIs(T(TI - 2), "kaikki"))) {
    return PluralVerb(v);
  }
  // 4c: "The dogs\tplayed." gives "Koirat\tleikkiv\xE4t.": a past verb opening
  //     a table's cell after a plural subject in the cell before agrees with
  //     it, as the present does (of-phrases 12h); the tab's slot stands
  //     between them (rule 10 gave the passive participle "leikitty").
  //     (Not after a negation verb before the tab.)
  if ((CodesEndWith("88") && PluralSubject > 0 && WordClass == 3 && Tense > 0 && TI > 4).is_true() &&
      RULE("4c", Tri(TabsOnly(T(TI - 2))) && !InList(T(TI - 4), " ei en et emme ette eiv\xE4t "))) {
    return PluralVerb(v);
  }
  // 4w: so after the plural "jotka", the past plural: "the letters that
  //     came today" -- "kirjeet, jotka tulivat t\xE4n\xE4\xE4n" (rule 4 gave
  //     the singular "tuli").
  if (CodesEndWith("88") && ClauseClassSum == 0 && Tense == 1 && TI > 2) {
    if (RULE("4w", T(TI - 2) == "jotka")) return PluralVerb(v);
  }
  // 4: a past verb after an absorbed word: the past stem ("puhui").
  if (CodesEndWith("88") && ClauseClassSum == 0 && Tense == 1 && PluralSubject == 0) {
    if (RULE("4", !Contains(T(TI - 2), " "))) {
      VerbForms();
      return v.Finish(2, "03");
    }
  }
  // 5: "the man spoke": the past stem.
  if (RULE("5", CodesEndWith("01") && ClauseClassSum == 0 && Tense > 0 && PluralSubject == 0)) {
    VerbForms();
    return v.Finish(2, "03");
  }
  // 6: "i was ... seen": "minua nähtiin"; the auxiliary emptied.
  if (Right(ClassHistory, 6) == "299588" && Tense > 0) {
    if (RULE("6", InList(T(TI - 4), " was were oli olivat "))) {
      Conjugate(TI, 6, "");
      T(TI) = T(TI) + v.rest;
      MakeObjectForm(TI - 6);
      T(TI - 4) = "";
      MidSet(ClassHistory, TI - 6, 6, "888888");
      AppendCode("03");
      WordDoneFlag = 1;
      return true;
    }
  }
  // 7: "they were seen": "heitä nähtiin", the verb in the slot of "were".
  if (Right(ClassHistory, 4) == "2995" && Tense > 0) {
    if (RULE("7", InList(T(TI - 2), " was were oli olivat "))) {
      Conjugate(TI, 6, "");
      T(TI - 2) = T(TI) + v.rest;
      MakeObjectForm(TI - 4);
      TI = TI - 2;
      SetCode(TI, "03");
      WordDoneFlag = 1;
      return true;
    }
  }
  // 8: "minulla on" + a past verb: "olen nähnyt"; a phrase four slots back
  //    wins over one two back.
  {
    Text be_form;
    Num form;
    Num k;
    PossessionRow* found = nullptr;
    for (int kk = 2; kk <= 4; kk += 2) {
      if ((TI - kk >= 1).is_true()) {
        for (PossessionRow& row : kPossession) {
          if (T(TI - kk) == row.phrase) {
            be_form = row.be_form;
            form = row.form;
            k = kk;
            found = &row;
          }
        }
      }
    }
    if (found != nullptr && WordClass == 3 && TI > 2 && Tense > 0) {
      core::Record(found->site);
      T(TI - k) = be_form;
      return FinishPerfect(v, form);
    }
  }
  // 9: "have" + "saada" four back: "on", an auxiliary.
  if (WordClass == 3 && TI > 6 && Tense > 0) {
    if (RULE("9", T(TI - 4) == "saada" && S(SI - 4) == "have")) {
      T(TI - 4) = "on";
      SetCode(TI - 4, "95");
    }
  }
  // 10: "koira ja kissa" + a present verb: the dictionary form stays.
  if (CodesEndWith("01") && IngFormFlag == 0 && PluralFlag == 0 && Tense == 0) {
    if (RULE("10", Contains(T(TI - 2), " ja ") || Contains(T(TI - 2), " tai "))) return v.Done("03");
  }
  return false;
}

}  // namespace parlento
