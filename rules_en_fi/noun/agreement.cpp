// An adjective agrees with the plural noun after it. The chain reaches the
// adjective before it knows the noun is plural, so the adjective is left in
// the singular ("Pieni lapset nukkuvat.", "isossa taloissa", "ison koirat");
// once the noun has its plural form, the adjective takes the same case in
// the plural: "Pienet lapset nukkuvat.", "isoissa taloissa", "isot koirat".
#include <array>
#include <string>

#include "engine/procedures.h"
#include "rules_en_fi/noun/noun.h"
#include "rules_en_fi/number_words.h"

namespace parlento {

#define PARLENTO_RULE_GROUP "en-fi.noun.agreement"

namespace {

// Words before a plural noun that are no adjective of its: they keep their
// form ("monta", "kaikki").
const Text kNoAgreement = " many much few little several all both no every each other own some any enough more most less ";

// The local cases, the essive and the translative, back and front forms.
constexpr std::array<const char*, 12> kCaseEndings = {"ssa", "ss\xE4", "sta", "st\xE4", "lla", "ll\xE4",
                                                      "lta", "lt\xE4", "lle", "na",    "n\xE4",  "ksi"};

// The form table of a word's paradigm: its stem (the word without the
// letters every ending replaces) and slots 1 to 9.
struct Forms {
  Text stem;
  std::array<Text, 10> slot;
  bool ok = false;
};

Forms FormsOf(const Text& base) {
  Forms f;
  Num mode;
  mode = 1;
  Text word = base;
  BuildFinnishParadigm(mode, word);
  if (FormTable(1) == "" || FormCut.bad()) return f;
  f.stem = Left(base, Len(base) - FormCut);
  for (int k = 1; k <= 9; ++k) f.slot[k] = FormTable(k);
  f.ok = !f.stem.bad();
  return f;
}

// The form tables of the noun and of the adjective before it
// (AdjectiveBaseForm), the current form table left as it was; false where
// either has none.
bool NounAndAdjectiveForms(const Text& noun_base, Forms& noun, Forms& adjective) {
  const Num saved_cut = FormCut;
  std::array<Text, 10> saved_table;
  for (int k = 1; k <= 9; ++k) saved_table[k] = FormTable(k);
  noun = FormsOf(noun_base);
  adjective = FormsOf(AdjectiveBaseForm);
  FormCut = saved_cut;
  for (int k = 1; k <= 9; ++k) FormTable(k) = saved_table[k];
  return noun.ok && adjective.ok;
}

// The ending with the word's own vowel harmony: "ssa" on "iso", "ssä" on
// "pieni" after "kengissä".
Text InHarmony(const char* ending, bool front) {
  std::string e = ending;
  for (char& c : e) {
    if (front && c == 'a') c = '\xE4';
    if (!front && c == '\xE4') c = 'a';
  }
  return Text(e);
}

// What the plural noun form is, as a way to build the adjective's: a slot
// of the table (3 nominative, 4 partitive, 2 genitive, 9 illative) or the
// plural stem (slot 6) with a case ending. 0: not a plural form of the noun.
int PluralFormOf(const Text& word, const Forms& noun, Text& ending) {
  const Text w = LCase(word);
  for (int k : {3, 4, 9, 2}) {
    if ((w == noun.stem + noun.slot[k]).is_true()) return k;
  }
  for (const char* e : kCaseEndings) {
    if ((w == noun.stem + noun.slot[6] + e).is_true() && !(w == noun.stem + noun.slot[5] + e).is_true()) {
      ending = e;
      return 6;
    }
  }
  return 0;
}

// The word is a singular form of the adjective: as looked up, its genitive,
// partitive or illative, or its stem with a case ending.
bool SingularFormOf(const Text& word, const Text& base, const Forms& adjective) {
  const Text w = LCase(word);
  if ((w == LCase(base)).is_true()) return true;
  for (int k : {1, 7, 8}) {
    if ((w == adjective.stem + adjective.slot[k]).is_true()) return true;
  }
  for (const char* e : kCaseEndings) {
    if ((w == adjective.stem + adjective.slot[5] + InHarmony(e, false)).is_true() ||
        (w == adjective.stem + adjective.slot[5] + InHarmony(e, true)).is_true())
      return true;
  }
  return false;
}

// The last word of a slot's text, and where it begins (0: the whole text).
Num LastBlank(const Text& t) {
  Num at;
  at = 0;
  for (Num p = InStr(t, " "); (p > 0).is_true(); p = InStr(p + 1, t, " ")) at = p;
  return at;
}

// The adjectives Finnish does not inflect before a noun: "koko talon",
// "ensi viikolla" (the paradigm of "koko", size, gave "koon talon").
const Text kIndeclinable = " koko ensi ";

// 2: "I cleaned the whole house." gives "Siivosin koko talon.": an
//    indeclinable adjective a rule inflected with its noun goes back to its
//    own form.
void KeepIndeclinable(const Num& noun_slot) {
  const Forms adjective = FormsOf(AdjectiveBaseForm);
  if (!adjective.ok) return;
  for (Num k = TargetIndex; (k >= noun_slot - 2 && k >= 1).is_true(); k = k - 1) {
    const Text slot = T(k);
    Num from;
    from = 1;
    for (Num p = InStr(slot, " "); (from > 0).is_true(); from = p > 0 ? p + 1 : Num(0), p = InStr(from, slot, " ")) {
      const Text word = p > 0 ? Mid(slot, from, p - from) : Mid(slot, from);
      if (!(LCase(word) == AdjectiveBaseForm).is_true() && SingularFormOf(word, AdjectiveBaseForm, adjective) &&
          RULE("2", Tri(true))) {
        T(k) = Left(slot, from - 1) + AdjectiveBaseForm + (p > 0 ? Mid(slot, p) : Text(""));
        return;
      }
      if (!(p > 0).is_true()) break;
    }
  }
}

// The singular case of `word` on the stem of `forms`: "gen", "part" or
// "ill" for slots 1, 7 and 8, a case ending on the stem of slot 5 ("ssa",
// "na", "ksi"; either harmony), "base" for the word as looked up, or "" for
// none.
Text SingularCaseOf(const Text& word, const Text& base, const Forms& forms) {
  const Text w = LCase(word);
  if ((w == LCase(base)).is_true()) return "base";
  if ((w == forms.stem + forms.slot[1]).is_true()) return "gen";
  if ((w == forms.stem + forms.slot[7]).is_true()) return "part";
  if ((w == forms.stem + forms.slot[8]).is_true()) return "ill";
  for (const char* e : kCaseEndings) {
    if ((w == forms.stem + forms.slot[5] + InHarmony(e, false)).is_true() ||
        (w == forms.stem + forms.slot[5] + InHarmony(e, true)).is_true())
      return InHarmony(e, false);
  }
  return "";
}

// The adjective before the noun in slot `k` (the noun after `blank`): the
// word before it in its slot, or the last word of the slot before across a
// blank; `at` is the adjective's slot, `head` what stands before it there.
bool AdjectiveSlotBeforeNoun(const Num& k, const Text& slot, const Num& blank, Num& at, Text& head, Text& word) {
  if ((blank > 0).is_true()) {
    const Text before = Left(slot, blank - 1);
    const Num b = LastBlank(before);
    at = k;
    head = Left(slot, b);
    word = Mid(before, b + 1);
    return true;
  }
  if ((k >= 3 && T(k - 1) == " ").is_true()) {
    const Text before = T(k - 2);
    const Num b = LastBlank(before);
    at = k - 2;
    head = Left(before, b);
    word = Mid(before, b + 1);
    return true;
  }
  return false;
}

// 3: "We ate at a small caf\xE9." gives "S\xF6imme pieness\xE4 kahvilassa.", "I
//    don't have a new car." "Minulla ei ole uutta autoa.": the noun took its
//    case (the local cases of its own family, "kahvilassa", "torilla",
//    "kirjastoon"; the partitive of a negation), the adjective before it
//    kept another ("pienell\xE4", "uusi"): the adjective takes the noun's
//    case. A noun left as looked up leaves the adjective as it is.
void AgreeSingularCase(const Num& noun_slot, const Text& noun_base) {
  Forms noun;
  Forms adjective;
  if (!NounAndAdjectiveForms(noun_base, noun, adjective)) return;
  for (Num k = TargetIndex; (k >= noun_slot - 2 && k >= 1).is_true(); k = k - 1) {
    const Text slot = T(k);
    const Num blank = LastBlank(slot);
    const Text noun_case = SingularCaseOf(Mid(slot, blank + 1), noun_base, noun);
    if (noun_case == "") continue;
    Num at;
    Text head;
    Text word;
    if (!AdjectiveSlotBeforeNoun(k, slot, blank, at, head, word)) return;
    const Text adjective_case = SingularCaseOf(word, AdjectiveBaseForm, adjective);
    // 3a: "The house has no big garden." gives "Talossa ei ole isoa
    //     puutarhaa.": a noun left as looked up after its adjective in the
    //     partitive takes the partitive too (was "isoa puutarha").
    if (noun_case == "base") {
      const Text noun_word = Mid(slot, blank + 1);
      Text partitive = noun.stem + noun.slot[7];
      if (BeginsWithCapital(noun_word).is_true()) partitive = UCase(Left(partitive, 1)) + Mid(partitive, 2);
      if (adjective_case == "part" && !partitive.bad() && RULE("3a", partitive != noun_word))
        T(k) = Left(slot, blank) + partitive;
      return;
    }
    if (adjective_case == "" || adjective_case == noun_case) return;
    const bool front = (Right(adjective.slot[4], 1) == "\xE4").is_true();
    Text agreed = noun_case == "gen"    ? adjective.stem + adjective.slot[1]
                  : noun_case == "part" ? adjective.stem + adjective.slot[7]
                  : noun_case == "ill"  ? adjective.stem + adjective.slot[8]
                                        : adjective.stem + adjective.slot[5] + InHarmony(noun_case.str().c_str(), front);
    if (agreed.bad() || (Len(agreed) < 2).is_true()) return;
    if (BeginsWithCapital(word).is_true()) agreed = UCase(Left(agreed, 1)) + Mid(agreed, 2);
    const Text tail = at == k ? Mid(slot, blank) : Text("");
    if (RULE("3", agreed != word)) T(at) = head + agreed + tail;
    return;
  }
}

// 1d: "I didn't carry these heavy bags." gives "En kantanut n\xE4it\xE4
//     painavia laukkuja", "I like these old songs." "Pid\xE4n n\xE4ist\xE4
//     vanhoista lauluista": "n\xE4m\xE4" and "nuo" before the adjective take
//     the noun's plural case too (was "n\xE4m\xE4 painavia laukkuja"). `head`
//     is what stands before the adjective in its slot `at` (the
//     demonstrative ends it), or nothing, the demonstrative in the slot
//     before; it is rewritten with the new form.
void AgreeDemonstrative(const Num& at, Text& head, int form, const Text& ending) {
  if (form == 3) return;
  const Text trimmed = Trim(head);
  Num slot;
  Text word;
  if (trimmed == "") {
    if (!(at >= 3 && T(at - 1) == " ").is_true()) return;
    slot = at - 2;
    word = T(slot);
  } else {
    slot = 0;
    word = Mid(trimmed, LastBlank(trimmed) + 1);
  }
  if (word.bad() || !LCaseIn(word, " n\xE4m\xE4 nuo ").is_true()) return;
  const Num saved_cut = FormCut;
  std::array<Text, 10> saved_table;
  for (int k = 1; k <= 9; ++k) saved_table[k] = FormTable(k);
  const Forms shown = FormsOf(LCase(word));
  FormCut = saved_cut;
  for (int k = 1; k <= 9; ++k) FormTable(k) = saved_table[k];
  if (!shown.ok) return;
  const bool front = (LCase(word) == "n\xE4m\xE4").is_true();
  Text agreed = form == 6 ? shown.stem + shown.slot[6] + InHarmony(ending.str().c_str(), front) : shown.stem + shown.slot[form];
  if (agreed.bad() || (Len(agreed) < 2).is_true() || !RULE("1d", agreed != LCase(word))) return;
  if (BeginsWithCapital(word).is_true()) agreed = UCase(Left(agreed, 1)) + Mid(agreed, 2);
  if ((slot > 0).is_true()) {
    T(slot) = agreed;
    return;
  }
  // (The blank after the demonstrative stays: the head ends with it.)
  const Num cut = LastBlank(trimmed);
  head = Left(trimmed, cut) + agreed + Mid(head, Len(trimmed) + 1);
}

}  // namespace

bool IsPartitiveOfAdjective(const Text& phrase) {
  core::Tolerant tolerant;
  if (AdjectiveBaseForm.bad() || AdjectiveBaseForm.str().empty() || phrase.bad() ||
      AdjectiveBaseForm.str().find(' ') != std::string::npos)
    return false;
  const Num saved_cut = FormCut;
  std::array<Text, 10> saved_table;
  for (int k = 1; k <= 9; ++k) saved_table[k] = FormTable(k);
  const Forms adjective = FormsOf(AdjectiveBaseForm);
  FormCut = saved_cut;
  for (int k = 1; k <= 9; ++k) FormTable(k) = saved_table[k];
  if (!adjective.ok) return false;
  return (SingularCaseOf(Mid(phrase, LastBlank(phrase) + 1), AdjectiveBaseForm, adjective) == "part").is_true();
}

void AgreeAdjectiveWithNoun(const Num& noun_slot, const Text& noun_base, const Num& noun_si, bool plural) {
  core::Tolerant tolerant;
  if (InList(AdjectiveBaseForm, kIndeclinable).is_true()) {
    const Num saved_cut = FormCut;
    std::array<Text, 10> saved_table;
    for (int k = 1; k <= 9; ++k) saved_table[k] = FormTable(k);
    KeepIndeclinable(noun_slot);
    FormCut = saved_cut;
    for (int k = 1; k <= 9; ++k) FormTable(k) = saved_table[k];
    return;
  }
  // A number before the adjective asks for the partitive singular of both
  // ("kaksi isoa koiraa"), which the number's own rule writes; a number or
  // a word of quantity is no adjective ("kaksi ihmist\xE4", "enemm\xE4n suolaa").
  if (AdjectiveBaseForm.bad() || noun_base.bad() || AdjectiveBaseForm.str().empty() ||
      AdjectiveBaseForm.str().find(' ') != std::string::npos || noun_base.str().find(' ') != std::string::npos ||
      !(noun_si > 2).is_true() || LCaseIn(S(noun_si - 2), kNoAgreement).is_true() ||
      LCaseIn(S(noun_si - 2), NumberWords).is_true() || HoldsDigit(S(noun_si - 2)).is_true() ||
      (!S(noun_si - 2).get().bad() && enfi::SpelledNumberOfOurOwn(LCase(S(noun_si - 2)).str())))
    return;
  if ((noun_si > 4).is_true() && (LCaseIn(S(noun_si - 4), NumberWords) || LCaseIs(S(noun_si - 4), "many")).is_true())
    return;
  if (!plural) {
    AgreeSingularCase(noun_slot, noun_base);
    return;
  }
  if (!RULE("1", Tri(true))) return;
  // The noun: the last word of its slot, or of one of the two slots before
  // where a rule moved on past it.
  Forms noun;
  Forms adjective;
  if (!NounAndAdjectiveForms(noun_base, noun, adjective)) return;
  for (Num k = TargetIndex; (k >= noun_slot - 2 && k >= 1).is_true(); k = k - 1) {
    const Text slot = T(k);
    const Num blank = LastBlank(slot);
    Text ending;
    const int form = PluralFormOf(Mid(slot, blank + 1), noun, ending);
    if (form == 0) continue;
    // The adjective: the word before the noun in its slot, or the last word
    // of the slot before across a blank.
    Num at;
    Text head;
    Text word;
    if (!AdjectiveSlotBeforeNoun(k, slot, blank, at, head, word)) return;
    const Text head_before = head;
    AgreeDemonstrative(at, head, form, ending);
    if (!SingularFormOf(word, AdjectiveBaseForm, adjective)) {
      if ((head != head_before).is_true()) T(at) = head + word + (at == k ? Mid(slot, blank) : Text(""));
      return;
    }
    const bool front = (Right(adjective.slot[4], 1) == "\xE4").is_true();
    Text plural = form == 6 ? adjective.stem + adjective.slot[6] + InHarmony(ending.str().c_str(), front)
                            : adjective.stem + adjective.slot[form];
    if (plural.bad() || (Len(plural) < 2).is_true()) return;
    if (BeginsWithCapital(word).is_true()) plural = UCase(Left(plural, 1)) + Mid(plural, 2);
    const Text tail = at == k ? Mid(slot, blank) : Text("");
    if (RULE("1a", plural != word)) T(at) = head + plural + tail;
    return;
  }
}

}  // namespace parlento
