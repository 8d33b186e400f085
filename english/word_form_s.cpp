// MakeSForm: the English word in the current target slot takes its -s
// form in place: the plural of a noun or name ("box" gives "boxes", "city"
// "cities", "wolf" "wolves") or the third person singular of a verb ("look
// at" gives "looks at"). A long ordered list of word rules keeps what must
// stay (names, Finnish dictionary forms and partitives, uncountables,
// auxiliaries), writes irregular forms and adjusts auxiliaries for number;
// the regular endings close the list. This file holds the procedure and the
// first three blocks of its list.
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/rules.h"
#include "core/state.h"
#include "core/window.h"
#include "engine/procedures.h"
#include "english/word_form_rules.h"
#include "finnish/paradigm.h"
#include "finnish/verb_forms.h"
#include "rules_fi_en/aspect.h"

#define PARLENTO_RULE_GROUP "forms.s.A"

namespace parlento {

void MakeThirdPersonSForm() {
  forms::g_third_person_known = true;
  MakeSForm();
  forms::g_third_person_known = false;
}

void MakeSForm() {
  core::Tolerant tolerant;
  // What rule 2a learns of the verb holds for this call only.
  struct KeepKnown {
    bool was = forms::g_third_person_known;
    ~KeepKnown() { forms::g_third_person_known = was; }
  } keep_known;
  forms::SFormCall call;
  if (forms::SFormEntry(call)) return;
  // 14: a hyphenated source word ("Pohjois-Suomi") skips the middle of the
  // list and comes back at the modal list.
  if (RULE("14", Contains(CasedSourceWord, "-"))) {
    if (forms::SFormHyphenLanding()) return;
  } else {
    if (forms::SFormGateAndNouns(call)) return;
    if (forms::SFormMiddle(call)) return;
    if (forms::SFormLateExits()) return;
    if (forms::SFormHyphenLanding()) return;
  }
  if (forms::SFormFixedPlurals()) return;
  if (forms::SFormKeptNouns()) return;
  if (forms::SFormCalendarAndQuantities()) return;
  if (forms::SFormVerbContexts()) return;
  if (forms::SFormEarlyExceptions()) return;
  if (forms::SFormIrregulars()) return;
  forms::SFormEnding();
}

namespace forms {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// Whether `word == base + e` for one of the endings `e`, in lower case
// (LCase(word) == LCase(base) + e) where `folded`, without the joined
// texts. A bad text fails, as the joined test does.
Tri IsBasePlus(const Text& word, const Text& base, std::initializer_list<std::string_view> endings,
               bool folded = false) {
  if (word.bad() || base.bad()) return Tri::Fail();
  const std::string& w = word.str();
  const std::string& b = base.str();
  const auto same = [folded](char x, char y) {
    return folded ? cp1252::Lower(static_cast<unsigned char>(x)) == cp1252::Lower(static_cast<unsigned char>(y))
                  : x == y;
  };
  const auto lowered = [folded](char x) {
    return folded ? static_cast<char>(cp1252::Lower(static_cast<unsigned char>(x))) : x;
  };
  if (w.size() <= b.size()) return false;
  for (std::size_t i = 0; i < b.size(); ++i)
    if (!same(w[i], b[i])) return false;
  for (std::string_view e : endings) {
    if (w.size() != b.size() + e.size()) continue;
    bool all = true;
    for (std::size_t j = 0; j < e.size() && all; ++j) all = lowered(w[b.size() + j]) == e[j];
    if (all) return true;
  }
  return false;
}

// UCase(Right(text, 1)) == the capital `letter`, without the copies.
Tri LastLetterIs(const Text& text, char letter) {
  if (text.bad()) return Tri::Fail();
  const std::string& t = text.str();
  return !t.empty() && cp1252::Upper(static_cast<unsigned char>(t.back())) == static_cast<unsigned char>(letter);
}

}  // namespace

// Entry guards, Finnish words in their dictionary form or a singular
// partitive, "person", and the quantifier two slots back.
bool SFormEntry(SFormCall& call) {
  // 1: a name whose -s form stage 1 suppressed is remembered and kept.
  //    (Not a word a later stage made a verb of the third person: "oppilas
  //    tuo" -- "the pupil brings", first glossed "that".)
  if (!(g_third_person_known && WordClass == 3).is_true() && RULE("1", SFormSuppress > 0)) {
    SFormSkipWord = T(TI);
    return true;
  }
  // 2: that name again, in any later word, stays as it is.
  // 2t: not a verb: an adjective kept from its -s form is remembered too,
  //     and the verb of the same English in a later sentence lost its -s
  //     ("Apteekki on auki sunnuntaisin." then "Kauppa aukeaa yhdeks\xE4lt\xE4."
  //     gave "The shop open at nine").
  if (!(WordClass == 3).is_true() && RULE("2", T(TI) == SFormSkipWord)) return true;
  // 3: " cats " is worked on as "cats".
  STEP("3");
  T(TI) = Trim(T(TI));
  // 4: "and" stays.
  if (RULE("4", T(TI) == "and")) return true;
  // 5: a verb that opens the sentence keeps its form.
  if (RULE("5", WordClass == 3 && TI == 1)) return true;
  // 6: the slot of the last noun or name.
  if (RULE("6", WordClass < 3)) PluralNounIndex = TI;
  // 7: "makaamaata" (the dictionary form plus "maata") stays.
  if (RULE("7", IsBasePlus(CasedSourceWord, LookedUpForm, {"maata"}))) return true;
  // 8: "talo" as typed is the dictionary form of a noun: singular.
  // 8a: not a partitive in -ta/-tä or -aa/-ää the dictionary holds whole
  // after a numeral above one: "kolme lasta" ("child") is counted, "three children", and so are
  // "kolme päivää" ("three days", not "three day") and "kaksi palaa"
  // (once: "days" made already stays).
  // 8b: so after "monta": "Soitin monta kertaa." -- "many times" (was "many
  // time").
  if (RULE("8", CasedSourceWord == LookedUpForm && WordClass < 3)) {
    const bool many = (SI > 2).is_true() && LCaseIs(S(SI - 2), "monta").is_true() && RULE("8b", Tri(true));
    if (!((Tri(many) || (TI > 2 && CodesEndWith("05") && tag(TI - 2) == "Nu")) &&
          InList(Right(CasedSourceWord, 2), " ta t\xE4 aa \xE4\xE4 ") && !LCaseIs(T(TI - 2), "one") &&
          (InList(Right(CasedSourceWord, 2), " ta t\xE4 ") || !EndsWith(T(TI), "s")))
             .is_true()) {
      return true;
    }
  }
  // 9: the dictionary gave a name.
  if (RULE("9", SavedWordClass == 2)) return true;
  // 10: "taloa", "metsää", "huonetta": a singular partitive (not after an
  // adjective, which the middle list decides).
  if (!CodesEndWith("05")) {
    if (RULE("10", IsBasePlus(CasedSourceWord, LookedUpForm, {"ta", "t\xE4", "tta", "tt\xE4"}))) {
      return true;
    }
  }
  // 11: "salesperson" gives "salespersons".
  GATE(WordMayMatch<"", "n">()) {
    // 11a: "person" alone gives "people" ("Kaupassa oli paljon ihmisiä.": "... a lot of people ...").
    if (RULE("11a", T(TI) == "person")) {
      T(TI) = "people";
      return true;
    }
    if (RULE("11", EndsWith(T(TI), "person"))) {
      T(TI) = Replace(T(TI), "person", "persons");
      return true;
    }
  }
  // 12: "many" two slots back (or "how many", of "montako").
  STEP("12");
  call.quantifier_before = 0;
  if (TI > 2) {
    if (TextMayBe<"bmfs", "hywl", true>(T(TI - 2).get())) {
      if (LCaseIn(T(TI - 2), " both many few several how many ")) call.quantifier_before = 1;
    }
  }
  // 13: "Talon" ... "taloa", "kissaa": the dictionary form plus "a" or "ta"
  // stays singular ("-via" and "-viä" words excepted).
  // (13a: not where the form is the noun's partitive plural by its
  // paradigm: "lapsia", "kieliä", "nimiä" are plural, their singulars
  // "lasta", "kieltä", "nimeä"; "pankkia", "kahvia" stay singular.)
  if (!CodesEndWith("05") && !FirstIsDigit(T(TI)) &&
      !InList(Right(CasedSourceWord, 3), " via vi\xE4 ")) {
    if (RULE("13", IsBasePlus(CasedSourceWord, LookedUpForm, {"a", "\xE4", "ta", "t\xE4"}, true)) &&
        !(EndsWith(LookedUpForm, "i").is_true() && (PluralFlag > 0).is_true() &&
          RULE("13a", Tri(IsPartitivePluralByRow(CasedSourceWord, LookedUpForm))))) {
      return true;
    }
  }
  // 14 (the hyphen jump) is taken by MakeSForm itself.
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.s.B"

// The typed source word is the present of the third person of a common
// verb whose stem is one syllable ("syö", "juo", "vie"): no double vowel
// shows it, as in "tekee". A modal ("voi": can) takes no -s.
// The typed source word, or of a verb phrase looked up whole its verb
// ("pitää huolta": "pitää"), whose ending the verb gates read.
// Rule 2c gave the verb after "no longer" its person (this call only).
static bool g_after_no_longer = false;

static Text TypedVerbOfPhrase() {
  const Num blank = InStr(TypedSourceWord, " ");
  return (blank > 0).is_true() ? Left(TypedSourceWord, blank - 1) : Text(TypedSourceWord);
}

bool ThirdPersonOfShortStem() {
  if (TypedSourceWord.bad()) return false;
  const std::string& word = TypedSourceWord.str();
  if (word.size() < 2 || word.size() > 3) return false;
  const std::string lower = LCase(TypedSourceWord).str();
  const verb_forms::Reading* reading = verb_forms::Find(lower);
  // "Puhelin soi." -- "The phone rings.": a form left to the ending rules,
  // read as the verb (the caller asks of verbs only).
  if (reading == nullptr) reading = verb_forms::FindLeftToTheRules(lower);
  return reading != nullptr && reading->kind == verb_forms::Kind::kPresentThird &&
         !verb_forms::IsModal(reading->headword);
}

// The verb gate, the direction, names, articles and common nouns, "to"
// between two verbs, and the once-per-word guard for words other than verbs.
bool SFormGateAndNouns(SFormCall&) {
  g_after_no_longer = false;
  // 1: "spare time" gives "spare times". 1a: not a verb ("ehtiä", "have
  // time"): "En ehdi tänään." -- "I do not have time today".
  GATE(WordMayMatch<"", "">()) {
    if (RULE("1", EndsWith(T(TI), " time")) && !RULE("1a", WordClass == 3)) {
      T(TI) = T(TI) + "s";
      return true;
    }
  }
  // 2a: "Hän syö." -- "He eats.", "Hän juo kahvia." -- "He drinks
  //     coffee.": a present of the third person whose stem is one syllable
  //     goes on, as "tekee" does; first in its sentence it is the
  //     imperative ("Syö!": "Eat!") and keeps the base form. So does a verb
  //     the caller knows to be of the third person (MakeThirdPersonSForm).
  bool goes_on = (WordClass == 3 && SI > 1).is_true() && (g_third_person_known || ThirdPersonOfShortStem()) &&
                 RULE("2a", Tri(true));
  // 2c: "Hän ei asu enää täällä." -- "He no longer lives here.": after "no
  //     longer" the English verb has no "does" to carry the person, so it
  //     takes the -s that "ei" (the third person singular) gives it.
  if ((WordClass == 3 && SI > 2 && TI > 2).is_true() && EndsWith(T(TI - 2), "no longer").is_true()) {
    // ("ei" before it, joined to "enää" or with "enää" moved between.)
    const bool moved = (SI > 4).is_true() && LCaseIs(S(SI - 2), "en\xE4\xE4").is_true();
    if (RULE("2c", LCaseIs(S(SI - 2), "ei") || BeginsWith(LCase(S(SI - 2)), "ei ") ||
                       Tri(moved && LCaseIs(S(SI - 4), "ei").is_true()))) {
      goes_on = true;
      g_third_person_known = true;
      g_after_no_longer = true;
    }
  }
  // Of a habit or a state it is the simple present ("Poika juo kahvia.":
  // "The boy drinks coffee."), not the progressive of rule F5.
  if (goes_on && !g_third_person_known && fi_en::SimplePresentWanted()) g_third_person_known = true;
  // 2: verb gate: "tekee" (he does) goes on; "tekevät" and "syö" keep
  // the base form; in a "when" clause every verb goes on.
  // (A verb phrase looked up whole is read by its verb: "pitää huolta" --
  // "He takes care", as "pitää" alone.)
  // 2d: "-yy" goes on as "-uu" does: "Lapsi v\xE4syy." -- "The child
  //     tires", "Bussi pys\xE4htyy." -- "The bus stops" (2 as written gave
  //     "The bus stop"); after a spoken "pit\xE4is" it is the infinitive
  //     ("pit\xE4is pys\xE4htyy" -- "should stop").
  const bool after_modal = (SI > 2).is_true() && LCaseIn(S(SI - 2), " pit\xE4is pit\xE4isi t\xE4ytyy ").is_true();
  if (!goes_on && RULE("2", PendingWord != "when" && WordClass == 3 &&
                    !InList(Right(TypedVerbOfPhrase(), 2), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 ")) &&
      !RULE("2d", Right(TypedVerbOfPhrase(), 2) == "yy" && Tri(!after_modal))) {
    return true;
  }
  // 3: the subject is now known to be plural-capable.
  STEP("3");
  PluralSubjectMark = 1;
  // 4: Finnish output has no English -s.
  if (RULE("4", LastLetterIs(ModeString, 'S'))) return true;
  // 5: a noun modifier stays.
  if (RULE("5", SavedWordClass == 4)) return true;
  // 6: "Virtanen" in mid-sentence is a name; after "3" it may be a noun.
  if (BeginsWithCapital(CasedSourceWord) && TI > 2) {
    if (RULE("6", !FirstIsDigit(S(SI - 2)))) return true;
  }
  // 7: "the cat" gives "cat".
  GATE(WordMayMatch<"", "">()) {
    if (RULE("7", BeginsWith(T(TI), "the "))) T(TI) = Replace(T(TI), "the ", "");
  }
  GATE(core::SourceMisses(0) || WordMayMatch<"", "hdyt">()) {
    // 8: "which", "10-year-old", "cats and" and "tea or" stay.
    if (RULE("8", EndsWith(T(TI), "which") || EndsWith(T(TI), "-old") ||
                      EndsWith(T(TI), " and") || EndsWith(T(TI), " or"))) {
      return true;
    }
    // 9: "ally" gives "allies", "close ally" "close allies", "rally" "rallies".
    if (RULE("9a", T(TI) == "ally")) {
      T(TI) = "allies";
      return true;
    }
    if (RULE("9b", EndsWith(T(TI), "ally"))) {
      T(TI) = Replace(T(TI), "ally", "allies");
      return true;
    }
    // 10: "right" gives "rights".
    if (RULE("10", T(TI) == "right")) {
      T(TI) = "rights";
      return true;
    }
    // 11: "lapsi" stays "child"; "lapset" gives "children".
    if (RULE("11a", T(TI) == "child" && S(SI) == "lapsi")) return true;
    if (RULE("11b", T(TI) == "child")) {
      T(TI) = "children";
      return true;
    }
  }
  // 12: a verbal noun in -minen ("juokseminen") stays.
  if (RULE("12", EndsWith(LookedUpForm, "minen") && WordClass < 3)) return true;
  // 13: "3" two slots back is a numeral.
  if (TI > 2) {
    if (RULE("13", FirstIsDigit(T(TI - 2)))) SetTag(TI - 2, "Nu");
  }
  // 14: "päivät" gives "days".
  GATE(TypedSourceWord.bad() || WordMayBe<"d", "y">()) {
    if (RULE("14", T(TI) == "day" && TypedSourceWord == "p\xE4iv\xE4t")) {
      T(TI) = "days";
      return true;
    }
  }
  // 15: "man" gives "men", "woman" "women", "troop" "troops"; a name stays,
  // except "Vote" taken as a noun; "people" stays.
  if (WordClass < 3) {
    GATE(WordMayBe<"mwtv", "npe">()) {
      if (RULE("15a", T(TI) == "man")) {
        T(TI) = "men";
        return true;
      }
      if (RULE("15b", T(TI) == "woman")) {
        T(TI) = "women";
        return true;
      }
      if (RULE("15c", T(TI) == "troop")) {
        T(TI) = "troops";
        return true;
      }
      if (RULE("15d", T(TI) == "vote" && WordClass == 2)) WordClass = 1;
    }
    if (RULE("15e", WordClass == 2)) return true;
    GATE(WordMayMatch<"", "e">()) {
      if (RULE("15f", EndsWith(T(TI), "people"))) return true;
    }
  }
  // 16: "Ice cream" opening the sentence gives "ice cream".
  GATE(WordMayMatch<"", "">()) {
    if (RULE("16", Contains(T(TI), " ") && TI == 1)) T(TI) = LCase(T(TI));
  }
  // 17: a verb after a verb: "wants" + "go" gives "to go".
  if (CodesEndWith("03") && WordClass == 3) {
    if (RULE("17", T(TI - 1) == " ")) {
      T(TI) = "to " + T(TI);
      return true;
    }
  }
  // 18: once per source word for words other than verbs.
  if (RULE("18", WordClass != 3 && SFormNounIndex == SI)) return true;
  if (WordClass != 3) SFormNounIndex = SI;
  // 19: "tekevät" (a Finnish plural verb) stays.
  if (RULE("19", InList(Right(S(SI), 3), " vat v\xE4t ") && WordClass == 3)) return true;
  // 20: "cities" is already plural.
  GATE(WordMayMatch<"", "s">()) {
    if (RULE("20", EndsWith(T(TI), "ies"))) return true;
  }
  return false;
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "forms.s.C"

// Context rules of the middle list: modals, the second verb gate, adjective
// plus singular partitive, "does not" before a negated verb, "to" after a
// noun with a preposition.
bool SFormMiddle(SFormCall& call) {
  Num p;
  Text aux;
  Text slot;

  // 1: "impact on" is worked on as "impact".
  GATE(WordMayMatch<"", "">()) {
    if (RULE("1", EndsWith(T(TI), " on"))) T(TI) = Replace(T(TI), " on", "");
  }
  // 2: let the window breathe.
  STEP("2");
  Window().Yield();
  GATE(WordMayMatch<"", "yYfr">()) {
    // 3: "home country" gives "home countries".
    if (RULE("3", LCaseIs(Right(T(TI), 7), "country"))) {
      T(TI) = Replace(LCase(T(TI)), "country", "countries");
      return true;
    }
    // 4: "sales person" gives "sales persons".
    if (RULE("4", EndsWith(T(TI), " person"))) {
      T(TI) = T(TI) + "s";
      return true;
    }
    // 5: "minigolf" gives "minigolfs".
    if (RULE("5", EndsWith(T(TI), "golf"))) {
      T(TI) = T(TI) + "s";
      return true;
    }
    // 6: "find out" and "hair" stay.
    if (RULE("6a", EndsWith(T(TI), " out"))) return true;
    if (RULE("6b", T(TI) == "hair")) return true;
  }
  // 7: "can" + "go" keeps "go" ("Can", opening a question, does not).
  if (TI > 2 && WordClass == 3) {
    if (RULE("7", InList(T(TI - 2), " can could would should must "))) return true;
  }
  // 8: "to can" + verb keeps the verb.
  if (TI > 2) {
    if (RULE("8", T(TI - 2) == "to can")) return true;
  }
  // 9: second verb gate: a one-word verb whose Finnish form does not end in
  // a doubled vowel ("tekevät") keeps its base form.
  // (Not the third person of a one-syllable stem, which 2a let on: "syö".)
  if (TI > 2 && !(WordClass == 3 && (g_third_person_known || ThirdPersonOfShortStem()))) {
    // (A verb phrase looked up whole is read by its verb: "ottaa kiinni" --
    // "He catches".)
    const Text typed_verb = TypedVerbOfPhrase();
    const Text source_verb = (InStr(TypedSourceWord, " ") > 0).is_true() ? typed_verb : Text(S(SI));
    if (RULE("9", gen(TI - 2) == 0 && WordClass == 3 && !Contains(T(TI), " ") &&
                      !InList(Right(typed_verb, 2), " aa ee ii oo uu yy \xF6\xF6 ") &&
                      !InList(Right(source_verb, 2), " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 "))) {
      return true;
    }
  }
  // 10: "3" or a word tagged "Nu" two slots back.
  if (TI > 2) {
    STEP("10");
    call.numeral_before = 0;
    if (tag(TI - 2) == "Nu") call.numeral_before = 1;
    if (Val(T(TI - 2)) > 0) call.numeral_before = 1;
  }
  // 11: "iso taloa" ("big" + "house" in the partitive) stays singular.
  if (CodesEndWith("05") && call.quantifier_before == 0 && call.numeral_before == 0 &&
      WordClass < 3) {
    if (RULE("11a", tag(TI - 2) != "Nu" && S(SI) == LookedUpForm + "a")) {
      PluralFlag = 0;
      return true;
    }
    if (RULE("11b", tag(TI - 2) != "Nu" && S(SI) == LookedUpForm + "\xE4")) {
      PluralFlag = 0;
      return true;
    }
  }
  GATE(WordMayMatch<"", "d">()) {
    // 12: "it expert" gives "it experts".
    if (RULE("12", T(TI) == "it expert")) {
      T(TI) = "it experts";
      return true;
    }
    // 13: "child on" (now "child") gives "children".
    if (RULE("13", T(TI) == "child")) {
      T(TI) = "children";
      return true;
    }
    // 14: "do not" stays.
    if (RULE("14", EndsWith(T(TI), " not"))) return true;
  }
  // 15: "no longer" + verb keeps the verb (but not where rule 2c gave it
  //     the third person: "He no longer lives here.").
  if (TI > 2 && !g_after_no_longer) {
    if (RULE("15", WordClass == 3 && EndsWith(T(TI - 2), "longer"))) return true;
  }
  // 16: "ei tiedä": "not" + "know" gives "does not know" ("do not know"
  // for a plural subject); the negation word is absorbed.
  if (RULE("16", S(SI) == LookedUpForm && WholeNegationPosition() > 0 && WordClass == 3)) {
    p = WholeNegationPosition();
    aux = "does not ";
    if (PluralSubject > 0) aux = "do not ";
    T(p) = "";
    SetCode(p, "88");
    T(TI) = aux + T(TI);
    return true;
  }
  // 17: "EU-maa" as "EU country" ... a capitalised hyphen word takes "s".
  if (RULE("17", Contains(S(SI), "-") && BeginsWithCapital(T(TI)))) {
    T(TI) = T(TI) + "s";
    return true;
  }
  // 18: "oligarch" gives "oligarchs".
  GATE(TextMayBe<"o", "h", true>(T(TI).get())) {
    if (RULE("18", LCaseIs(T(TI), "oligarch"))) {
      T(TI) = "oligarchs";
      return true;
    }
  }
  // 19: "5 year old" + noun keeps the noun.
  if (TI > 2) {
    if (RULE("19", LCaseIs(Right(T(TI - 2), 8), "year old"))) return true;
  }
  // 20: "Nato Country" gives "Nato country".
  GATE(WordMayMatch<"", "">()) {
    if (RULE("20", BeginsWith(T(TI), "Nato "))) {
      slot = T(TI);
      MidSet(slot, 6, 1, LCase(Mid(slot, 6, 1)));
      T(TI) = slot;
    }
  }
  // 21: let the window breathe.
  STEP("21");
  Window().Yield();
  // 22: "plans for" (tagged "pr") + "build" gives "to build"; the noun's
  // code becomes "08".
  if (CodesEndWith("01") && S(SI) == LookedUpForm && WordClass == 3 && PluralSubject > 0) {
    if (RULE("22", tag(TI - 2) == "pr" && T(TI - 1) == " ")) {
      T(TI) = "to " + T(TI);
      SetCode(TI - 2, "08");
      return true;
    }
  }
  return false;
}

#undef PARLENTO_RULE_GROUP

}  // namespace forms
}  // namespace parlento
