// Whether a third person's owner word names the sentence's subject, and
// whether the noun that opens it has something.
#include "rules_en_fi/owner_subject.h"

#include "core/state.h"
#include "lexicon/lexicon.h"
#include "rules_en_fi/stage01/stage01.h"

namespace parlento::enfi {

namespace {

// Words that begin a phrase of the noun before them, not its verb.
const Text kNoVerb = " with without through to from in on at by for of about into onto under over and or ";
// Words of age and size that stand between the owner and the noun of the
// subject: "My older brother", "The little girl".
const Text kBeforeNoun = " old older oldest young younger youngest elder eldest little big small best new ";
// Words that open a clause of their own, and a comma.
const Text kClauseWords = " and but or while when because if that which who where although though ";

// A noun of one who owns things: a person, or an animal.
bool SubjectOfAPerson(const Text& noun) {
  if (enfi01::PersonNounOrPlural(noun)) return true;
  static constexpr const char* kMore =
      " baby nurse driver waiter waitress singer actor actress artist writer author king queen prince princess"
      " farmer police policeman officer soldier pilot captain manager owner president chef cook player coach"
      " lawyer judge priest dentist shopkeeper cashier postman mechanic plumber hero dog cat horse bird animal"
      " girlfriend boyfriend bride groom wife husband ";
  return InList(LCase(noun), kMore).is_true();
}

}  // namespace

const Text kPossessedStarts =
    " a an the one two three four five six seven eight nine ten my your his her its our their some many no"
    " this that these those any much ";

Possession PossessionAfter(const Num& noun_at) {
  if (LCaseIn(S(noun_at + 2), " has have had ").is_true() && LCaseIn(S(noun_at + 4), kPossessedStarts).is_true())
    return Possession::kHas;
  if (LCaseIn(S(noun_at + 2), " do does did ").is_true() && LCaseIs(S(noun_at + 4), "not").is_true() &&
      LCaseIs(S(noun_at + 6), "have").is_true() && !LCaseIs(S(noun_at + 8), "to").is_true())
    return Possession::kHasNot;
  return Possession::kNone;
}

bool OwnerIsOpeningNounSubject(const Num& owner_at) {
  if (!LCaseIn(S(1), " my your our the ").is_true()) return false;
  Num noun_at = 3;
  if (LCaseIn(S(3), kBeforeNoun).is_true()) noun_at = 5;
  const Num verb_at = noun_at + 2;
  if (!(verb_at < owner_at).is_true()) return false;
  const Text noun = LCase(S(noun_at));
  if (noun.bad() || EndsWith(noun, "'s").is_true() || InList(noun, " one ones ").is_true()) return false;
  if (LCaseIn(S(verb_at), kNoVerb).is_true()) return false;
  for (Num i = 2; (i < owner_at).is_true(); i = i + 1) {
    // ("and" or "but" before a past verb goes on with the same subject: "My
    // sister fell and broke her wrist." gives "... ja mursi ranteensa".)
    if (LCaseIn(S(i), " and but ").is_true() && (i + 2 < owner_at).is_true() && (S(i + 1) == " ").is_true()) {
      const Text next = LCase(S(i + 2));
      if (!next.bad() && !lexicon::EnglishBaseOfPast(next.str()).empty()) continue;
    }
    if (Contains(S(i), ",").is_true() || LCaseIn(S(i), kClauseWords).is_true()) return false;
  }
  const Text owner = LCase(S(owner_at));
  // ("his" and "her" after a thing that is no one's subject name a person
  // of their own: "The bullet went through his body." gives "Luoti meni
  // h\xE4nen kehonsa l\xE4pi" (the suffix alone, "kehonsa", made the body the
  // bullet's). After "the", the subject is a person or an animal.)
  if (LCaseIs(S(1), "the").is_true() && InList(owner, " his her ").is_true() && !SubjectOfAPerson(noun)) return false;
  const bool plural = (EndsWith(noun, "s") || InList(noun, " children people men women ")).is_true();
  return ((owner == "his" || owner == "her").is_true() && !plural) || (owner == "their" && plural).is_true();
}

}  // namespace parlento::enfi
