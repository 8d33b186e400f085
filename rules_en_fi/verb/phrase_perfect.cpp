// BuildFinnishVerbPhrase, last portion before the closing step: "myös" and
// "olla" with a participle; a verb with the plural flag; "to" with a
// tense; the conditional after "olisi"; "been"; the perfect after an
// auxiliary by the subject's number; " ole" with a participle; the
// progressive with a subject pronoun before the auxiliary; a copula
// before the verb; a previous word found as a form ending in " been".
#include "rules_en_fi/verb/verb.h"

#include "core/gate_words.h"

#define PARLENTO_RULE_GROUP "en-fi.verb.phrase.E"

namespace parlento {

using namespace phrases;

namespace {

struct ProgressiveRow {
  core::RuleSite site;
  const char* subject;
  const char* ending;  // "keep": the ending stays; "pl": "vat" or "vät"
  const char* prefix;
};

// E10: the subject four slots back: its ending and the Finnish pronoun.
ProgressiveRow kProgressive[] = {
    {{PARLENTO_RULE_GROUP, "10.i", __LINE__}, "i", "n", ""},
    {{PARLENTO_RULE_GROUP, "10.you", __LINE__}, "you", "t", ""},
    {{PARLENTO_RULE_GROUP, "10.we", __LINE__}, "we", "mme", ""},
    {{PARLENTO_RULE_GROUP, "10.they", __LINE__}, "they", "pl", "he "},
    {{PARLENTO_RULE_GROUP, "10.han", __LINE__}, "hän"_w, "keep", "hän "_w},
    {{PARLENTO_RULE_GROUP, "10.she", __LINE__}, "she", "keep", "hän "_w},
    {{PARLENTO_RULE_GROUP, "10.it", __LINE__}, "it", "keep", "se "},
};

struct ConditionalRow {
  core::RuleSite site;
  const char* auxiliary;
  const char* ending;
};

// E5a: "would" agreed with its subject ("minä olisin") before a verb: the
// verb takes the conditional and that person's ending ("menisin").
ConditionalRow kConditionalPersons[] = {
    {{PARLENTO_RULE_GROUP, "5a.olisin", __LINE__}, "olisin", "n"},
    {{PARLENTO_RULE_GROUP, "5a.olisit", __LINE__}, "olisit", "t"},
    {{PARLENTO_RULE_GROUP, "5a.olisimme", __LINE__}, "olisimme", "mme"},
    {{PARLENTO_RULE_GROUP, "5a.olisitte", __LINE__}, "olisitte", "tte"},
    {{PARLENTO_RULE_GROUP, "5a.olisivat", __LINE__}, "olisivat", "vat"},
};

}  // namespace

bool phrases::RunVerbPerfectRules(VerbPhrase& v) {
  // 1: "myös" + a past verb: the past stem.
  if (TI > 2 && Tense > 0) {
    if (RULE("1", InStarList(T(TI - 2), "*myös*"_w))) {
      Conjugate(TI, 2, "");
      return v.Done("03");
    }
  }
  // 2: "olla" + a participle: the passive participle.
  if (TI > 2 && Tense == 3) {
    if (RULE("2", InStarList(T(TI - 2), "*olla*"))) {
      Conjugate(TI, 3, "");
      return v.Done("03");
    }
  }
  // 3: a verb with the plural flag: the third person singular present.
  if (RULE("3", WordClass == 3 && PluralFlag > 0)) {
    Text verb;
    verb = T(TI);
    Conjugate(TI, 1, "");
    T(TI) = ThirdPersonPresent(verb, T(TI));
    return v.Done("03");
  }
  // 4: "to" + a verb with a tense: "lukemaan"; "to" stays, coded "88".
  if (CodesEndWith("90") && WordClass == 3) {
    if (RULE("4", T(TI - 2) == "to")) {
      Text verb;
      Text last;
      verb = T(TI);
      last = Right(T(TI), 1);
      VerbForms();
      T(TI) = StrongStem(verb, Form(1)) + "m" + last + last + "n";
      Absorb(2);
      return v.Done("03");
    }
  }
  // 5: "olisi" + a verb: "puhuisi"; "olisi" emptied.
  if (TI > 2) {
    if (RULE("5", T(TI - 2) == "olisi")) {
      Conjugate(TI, 7, "");
      T(TI - 2) = "";
      Absorb(2);
      return v.Done("03");
    }
  }
  // 5a: "minä olisin" + a verb: "minä menisin"; "olisin" emptied. (Gated
  //     on the auxiliary's first letters: most words are no "olis...".)
  if (TI > 2) {
    if (core::TextBegins(T(TI - 2), "olis")) {
      for (ConditionalRow& row : kConditionalPersons) {
        if (core::Fire(row.site, T(TI - 2) == row.auxiliary)) {
          Conjugate(TI, 7, row.ending);
          T(TI - 2) = "";
          Absorb(2);
          return v.Done("03");
        }
      }
    }
  }
  // 6: "minä olisi" + a verb: the conditional; " olisi" dropped.
  if (TI > 2) {
    if (RULE("6", Right(T(TI - 2), 6) == " olisi")) {
      Conjugate(TI, 7, "");
      T(TI - 2) = Replace(T(TI - 2), " olisi", "");
      Absorb(2);
      WordClass = 3;
      return v.Done("03");
    }
  }
  // 7: "been" + a verb: the passive participle.
  if (TI > 2) {
    if (RULE("7", S(SI - 2) == "been")) {
      Conjugate(TI, 3, "");
      Absorb(2);
      return v.Done("03");
    }
  }
  // 8: an auxiliary + a perfect: "nähnyt", "nähneet" for a plural subject.
  if (RULE("8", CodesEndWith("95") && WordClass == 3 && Tense == 2)) {
    if (PluralSubject > 0) {
      Conjugate(TI, 5, "");
    } else {
      Conjugate(TI, 4, "");
    }
    Absorb(2);
    return v.Done("03");
  }
  // 9: "ei ole" + a verb: the active participle; no code yet.
  if (TI > 2) {
    if (RULE("9", Right(T(TI - 2), 4) == " ole" || Contains(T(TI - 2), " ole "))) {
      Conjugate(TI, 4, "");
      T(TI) = T(TI) + v.rest;
      Absorb(2);
      WordClass = 3;
      return true;
    }
  }
  // 10: "i was reading": "luin"; the pronoun and "was" emptied; the driver
  //     appends the verb's code.
  if (RULE("10", Right(ClassHistory, 4) == "2995" && WordClass == 3 && EndsWith(CasedSourceWord, "ing"))) {
    Text verb;
    Text ending;
    Text prefix;
    Text subject;
    verb = T(TI);
    Tense = 0;
    if (InList(T(TI - 2), " was were oli olivat ")) Tense = 1;
    VerbForms();
    ending = "3sg";
    if (Tense > 0) ending = "";
    subject = LCase(T(TI - 4));
    for (ProgressiveRow& row : kProgressive) {
      if (core::Fire(row.site, subject == row.subject)) {
        const Text e = row.ending;
        if (e == "pl") {
          ending = "pl";
        } else if (e != "keep") {
          ending = e;
        }
        prefix = row.prefix;
      }
    }
    if (ending == "3sg") {
      T(TI) = prefix + ThirdPersonPresent(verb, Form(1)) + v.rest;
    } else if (ending == "pl") {
      T(TI) = prefix + PluralForm(verb) + v.rest;
    } else {
      T(TI) = prefix + Form(Tense + 1) + ending + v.rest;
    }
    T(TI - 4) = "";
    T(TI - 2) = "";
    MidSet(ClassHistory, TI - 4, 4, "8888");
    Tense = 0;
    WordClass = 3;
    WordDoneFlag = 1;
    return true;
  }
  // 11: "was" + a verb: the past, the be-form emptied; "vat" after a
  //     plural subject.
  if (WordClass == 3 && CodesEndWith("95") && TI > 4) {
    if (RULE("11", !InList(T(TI - 2), " has have had "))) {
      Text verb;
      Text ending;
      verb = T(TI);
      VerbForms();
      Tense = 0;
      if (InList(T(TI - 2), " was were oli olivat ")) Tense = 1;
      if (tag(TI - 4) == "pl") {
        T(TI) = PluralForm(verb);
      } else if (Tense == 0) {
        // "puhuu": the third person singular present.
        T(TI) = ThirdPersonPresent(verb, Form(1));
      } else {
        T(TI) = Form(2);
      }
      T(TI - 2) = "";
      Absorb(2);
      return v.Done("03");
    }
  }
  // 12: a word found as "... been" before the verb: "on" and the
  //     active participle.
  if (TI > 2) {
    if (RULE("12", Right(PreviousLookedUpForm, 5) == " been")) {
      VerbForms();
      T(TI) = Form(4);
      T(TI - 2) = "on";
      Absorb(2);
      return v.Done("03");
    }
  }
  return false;
}

}  // namespace parlento
