// Finnish verb forms in a target slot: one form of the paradigm with an
// ending (ConjugateFinnishVerb), the person ending after a subject pronoun
// (AddPersonEnding), the perfect made from a possession phrase
// (ConvertHaveAfterBe), the conditional after "olisi"
// (BuildConditionalOlisi) and the passive with the subject as a partitive
// pronoun (MakePartitiveObjectPronoun, BuildPersonalPassive).
#include "rules_en_fi/verb/verb.h"

#include <cstdint>
#include <string>
#include <vector>

#include "rules_en_fi/made_infinitives.h"

#define PARLENTO_RULE_GROUP "en-fi.verb.forms"

namespace parlento {

using namespace phrases;

namespace {

// Splits T(i) at its first blank: T(i) keeps the first word, the rest comes
// back with its blank in front ("" when the slot holds one word).
Text SplitOffLaterWords(const Num& i) {
  Text later;
  Num p;
  p = InStr(T(i), " ");
  if (p > 0) {
    later = " " + Mid(T(i), p + 1);
    T(i) = Left(T(i), p - 1);
  }
  return later;
}

// A pronoun row: the word compared, and what it gives.
struct PronounRow {
  core::RuleSite site;
  const char* word;
  const char* ending;   // "3sg": the third person; "pl": "vat" or "vät"
  const char* finnish;
};

// AddPersonEnding 6: the pronoun before the verb, lower-cased.
PronounRow kPersonRows[] = {
    {{PARLENTO_RULE_GROUP, "person.i", __LINE__}, "i", "n", "minä"_w},
    {{PARLENTO_RULE_GROUP, "person.you", __LINE__}, "you", "t", "sinä"_w},
    {{PARLENTO_RULE_GROUP, "person.we", __LINE__}, "we", "mme", "me"},
    {{PARLENTO_RULE_GROUP, "person.they", __LINE__}, "they", "pl", "he"},
    {{PARLENTO_RULE_GROUP, "person.he", __LINE__}, "he", "3sg", "hän"_w},
    {{PARLENTO_RULE_GROUP, "person.she", __LINE__}, "she", "3sg", "hän"_w},
    {{PARLENTO_RULE_GROUP, "person.it", __LINE__}, "it", "3sg", "se"},
    {{PARLENTO_RULE_GROUP, "person.mina", __LINE__}, "minä"_w, "n", "minä"_w},
    {{PARLENTO_RULE_GROUP, "person.sina", __LINE__}, "sinä"_w, "t", "sinä"_w},
    {{PARLENTO_RULE_GROUP, "person.me", __LINE__}, "me", "mme", "me"},
    {{PARLENTO_RULE_GROUP, "person.han", __LINE__}, "hän"_w, "3sg", "hän"_w},
    {{PARLENTO_RULE_GROUP, "person.se", __LINE__}, "se", "3sg", "se"},
};

// A phrase row: the slot's text and what replaces it.
struct PhraseRow {
  core::RuleSite site;
  const char* phrase;
  const char* becomes;
};

// ConvertHaveAfterBe 5: possession phrases into forms of "olla".
PhraseRow kHaveRows[] = {
    {{PARLENTO_RULE_GROUP, "have.minulla", __LINE__}, "minulla on", "olen"},
    {{PARLENTO_RULE_GROUP, "have.sinulla", __LINE__}, "sinulla on", "olet"},
    {{PARLENTO_RULE_GROUP, "have.meilla", __LINE__}, "meillä on"_w, "olemme"},
    {{PARLENTO_RULE_GROUP, "have.heilla", __LINE__}, "heillä on"_w, "he ovat"},
    {{PARLENTO_RULE_GROUP, "have.hanella", __LINE__}, "hänellä on"_w, "hän on"_w},
    {{PARLENTO_RULE_GROUP, "have.silla", __LINE__}, "sillä on"_w, "se on"},
};

// MakePartitiveObjectPronoun 3: lists of the pronoun; the last match wins.
PhraseRow kPastPassiveRows[] = {
    {{PARLENTO_RULE_GROUP, "passive-past.minua", __LINE__}, " i me minä "_w, "minua"},
    {{PARLENTO_RULE_GROUP, "passive-past.sinua", __LINE__}, " you sinä "_w, "sinua"},
    {{PARLENTO_RULE_GROUP, "passive-past.meita", __LINE__}, " we me ", "meitä"_w},
    {{PARLENTO_RULE_GROUP, "passive-past.heita", __LINE__}, " they heidän "_w, "heitä"_w},
    {{PARLENTO_RULE_GROUP, "passive-past.hanta", __LINE__}, " he she hänen hän "_w, "häntä"_w},
    {{PARLENTO_RULE_GROUP, "passive-past.sita", __LINE__}, " it se ", "sitä"_w},
};

// BuildPersonalPassive 1: present forms of "olla" with their pronoun.
PhraseRow kPresentPassiveRows[] = {
    {{PARLENTO_RULE_GROUP, "passive-present.olen", __LINE__}, "olen", "minua"},
    {{PARLENTO_RULE_GROUP, "passive-present.olet", __LINE__}, "olet", "sinua"},
    {{PARLENTO_RULE_GROUP, "passive-present.olemme", __LINE__}, "olemme", "meitä"_w},
    {{PARLENTO_RULE_GROUP, "passive-present.he ovat", __LINE__}, "he ovat", "heitä"_w},
    {{PARLENTO_RULE_GROUP, "passive-present.han on", __LINE__}, "hän on"_w, "häntä"_w},
    {{PARLENTO_RULE_GROUP, "passive-present.se on", __LINE__}, "se on", "sitä"_w},
};

}  // namespace

namespace {
const char* const kVowels = "aeiouyäö"_w;
// "saada", "juoda", "voida": a vowel, then "da" or "dä".
bool IsSecondType(const Text& verb) {
  return (Len(verb) > 3).is_true() && (Right(verb, 2) == "da" || Right(verb, 2) == "dä"_w).is_true() &&
         Contains(kVowels, Mid(verb, Len(verb) - 2, 1)).is_true();
}
}  // namespace

namespace {
// "pitäisi", "olisi": a conditional keeps its form in every person but the
// plural.
bool IsConditional(const Text& verb) { return (Len(verb) > 4).is_true() && EndsWith(verb, "isi").is_true(); }
// "vat" after a back vowel anywhere in the verb, else "vät".
Text ConditionalPluralEnding(const Text& verb) {
  if (Contains(verb, "a").is_true() || Contains(verb, "o").is_true() || Contains(verb, "u").is_true()) return "vat";
  return "vät"_w;
}
}  // namespace

Text phrases::WeakPastStem(const Text& verb, const Text& stem, const Text& past) {
  Text strong, rest, weak_rest, strong_consonants, weak_consonants;
  strong = StrongStem(verb, stem);
  if (strong == stem || Len(strong) < 2 || Len(stem) < 1) return past;
  long long n = 0;
  while (n < Len(strong).Int() && n < Len(stem).Int() && (Mid(strong, n + 1, 1) == Mid(stem, n + 1, 1)).is_true()) ++n;
  if (n == 0 || !(Left(past, n) == Left(strong, n)).is_true()) return past;
  // The consonants that change: "tt" of "otta" against "t" of "ota".
  strong_consonants = Mid(strong, n + 1);
  weak_consonants = Mid(stem, n + 1);
  while (Len(strong_consonants) > 0 && Contains(kVowels, Right(strong_consonants, 1)).is_true())
    strong_consonants = Left(strong_consonants, Len(strong_consonants) - 1);
  while (Len(weak_consonants) > 0 && Contains(kVowels, Right(weak_consonants, 1)).is_true())
    weak_consonants = Left(weak_consonants, Len(weak_consonants) - 1);
  rest = Mid(past, n + 1);
  if (!(Left(rest, Len(strong_consonants)) == strong_consonants).is_true()) return past;
  return Left(past, n) + weak_consonants + Mid(rest, Len(strong_consonants) + 1);
}

Text phrases::StrongStem(const Text& verb, const Text& stem) {
  Text last;
  Text before;
  if (verb == "tehdä"_w) return "teke";
  if (verb == "nähdä"_w) return "näke"_w;
  if (IsSecondType(verb)) return stem;
  // "ottaa", "lukea": the dictionary form less its last letter.
  last = Right(verb, 1);
  before = Mid(verb, Len(verb) - 1, 1);
  if (Len(verb) > 2 && (last == "a" || last == "ä"_w) && Contains(kVowels, before)) return Left(verb, Len(verb) - 1);
  return stem;
}

namespace {

// The forms IllativeInfinitive made, with the translation and the sentence
// they were made in: a note of another sentence's is never read.
struct MadeInfinitive {
  std::uint64_t translation;
  std::int64_t sentence;
  std::string form;
  std::string verb;
};
std::vector<MadeInfinitive> g_made_infinitives;

std::int64_t PresentSentence() { return SentenceIndex.bad() ? -1 : static_cast<std::int64_t>(SentenceIndex.Int()); }

}  // namespace

void enfi::RememberIllativeInfinitive(const Text& form, const Text& verb) {
  if (form.bad() || verb.bad()) return;
  const std::uint64_t translation = TranslationCount();
  const std::int64_t sentence = PresentSentence();
  std::erase_if(g_made_infinitives, [&](const MadeInfinitive& m) {
    return m.translation != translation || m.sentence != sentence;
  });
  g_made_infinitives.push_back({translation, sentence, form.str(), verb.str()});
}

const std::string* enfi::VerbOfIllativeInfinitive(std::string_view form) {
  const std::uint64_t translation = TranslationCount();
  const std::int64_t sentence = PresentSentence();
  for (const MadeInfinitive& m : g_made_infinitives) {
    if (m.translation == translation && m.sentence == sentence && m.form == form) return &m.verb;
  }
  return nullptr;
}

Text phrases::IllativeInfinitive(const Text& verb, const Text& stem) {
  const Text form = StrongStem(verb, stem) + (Right(FormTable(3), 1) == "u" ? Text("maan") : "mään"_w);
  enfi::RememberIllativeInfinitive(form, verb);
  return form;
}

Text phrases::ThirdPersonPresent(const Text& verb, const Text& stem) {
  Text strong;
  Text last;
  // "ei", "pitäisi": the negation verb and a conditional as they are.
  if (verb == "ei" || IsConditional(verb)) return verb;
  strong = StrongStem(verb, stem);
  if (IsSecondType(verb) && !(verb == "tehdä"_w || verb == "nähdä"_w).is_true()) return strong;
  // "tule" gives "tulee"; "kerää" stays.
  last = Right(strong, 1);
  if (last == Mid(strong, Len(strong) - 1, 1) || !Contains(kVowels, last)) return strong;
  return strong + last;
}

Text phrases::PluralForm(const Text& verb) {
  Text ending;
  if (verb == "ei") return "eivät"_w;
  if (IsConditional(verb) && Tense == 0) return verb + ConditionalPluralEnding(verb);
  ending = "vat";
  if (Right(verb, 1) == "ä"_w) ending = "vät"_w;
  if (Tense == 0) return StrongStem(verb, Form(1)) + ending;
  return Form(Tense + 1) + ending;
}

Text phrases::PresentPassive(const Text& past, bool front) {
  Text a;
  Text before;
  a = front ? "ä"_w : "a";
  if (!EndsWith(past, "tiin").is_true()) return past;
  if (EndsWith(past, "ttiin").is_true()) return Left(past, Len(past) - 5) + "t" + a + a + "n";
  if (EndsWith(past, "stiin").is_true()) return Left(past, Len(past) - 4) + "t" + a + a + "n";
  before = Mid(past, Len(past) - 4, 1);
  // "tultiin", "mentiin", "purtiin": the consonant doubled.
  if (Contains("lnr", before).is_true() && before != "") return Left(past, Len(past) - 4) + before + a + a + "n";
  // "tehtiin", "syötiin", "saatiin": "d".
  return Left(past, Len(past) - 4) + "d" + a + a + "n";
}

void ConjugateFinnishVerb(Num& index, Num& form, Text& ending) {
  core::Tolerant tolerant;
  Text later;
  later = SplitOffLaterWords(index);
  // "vat" after "kestää" is "vät".
  if (ending != "" && Right(T(index), 1) == "ä"_w) ending = Replace(ending, "a", "ä"_w);
  Text verb_form;
  verb_form = T(index);
  Text* verb = T(index).ptr();
  if (verb == nullptr) {
    core::Failed();
  } else {
    Num mode = 2;
    BuildFinnishParadigm(mode, *verb);
  }
  // "he ottavat", "ottavan": the third person plural and the participle in
  // "v" are built on the strong grade ("otta", not the "ota" of "otan").
  if (form == 1 && Left(ending, 1) == "v") {
    T(index) = StrongStem(verb_form, Left(T(index), Len(T(index)) - FormCut) + FormTable(1)) + ending + later;
    return;
  }
  T(index) = Left(T(index), Len(T(index)) - FormCut) + FormTable(form) + ending + later;
}

void AddPersonEnding() {
  core::Tolerant tolerant;
  Text later;
  Text ending;
  Text plural;
  Text pronoun;
  Text subject;
  // 1: a perfect is conjugated as the simple past.
  if (Tense > 1) Tense = 1;
  // 2-3: the verb alone; "vat" or "vät".
  later = SplitOffLaterWords(TI);
  plural = "vat";
  if (Right(T(TI), 1) == "ä"_w) plural = "vät"_w;
  // 4: the verb's forms.
  VerbForms();
  // 5-6: "we" before "puhua": "me", ending "mme".
  pronoun = T(TI - 2);
  subject = LCase(T(TI - 2));
  for (PronounRow& row : kPersonRows) {
    if (core::Fire(row.site, subject == row.word)) {
      pronoun = row.finnish;
      const Text kind = row.ending;
      if (kind == "pl") {
        ending = plural;
      } else if (kind == "3sg") {
        // "hän puhuu": the third person is made below.
        ending = "3sg";
      } else {
        ending = kind;
      }
    }
  }
  // 7: "tehdä" has the past "teki".
  if (RULE("person.7", T(TI) == "tehdä"_w)) {
    FormTable(2) = "ki";
    FormCut = 3;
  }
  // 8-11: the verb, the Finnish pronoun, the codes.
  STEP("person.8");
  if (ending == "3sg" && Tense == 0) {
    // "hän puhuu", "hän ottaa", "hän saa".
    T(TI) = ThirdPersonPresent(T(TI), Left(T(TI), Len(T(TI)) - FormCut) + FormTable(1)) + later;
  } else if (ending == plural && Tense == 0) {
    // "he ottavat": the strong grade.
    T(TI) = StrongStem(T(TI), Left(T(TI), Len(T(TI)) - FormCut) + FormTable(1)) + plural + later;
  } else {
    if (ending == "3sg") ending = "";
    T(TI) = Left(T(TI), Len(T(TI)) - FormCut) + FormTable(Tense + 1) + ending + later;
  }
  T(TI - 2) = pronoun;
  Absorb(2);
  AppendCode("03");
}

void ConvertHaveAfterBe(Num& done) {
  core::Tolerant tolerant;
  Num k;
  Text phrase;
  // 1-4: the auxiliary two or four slots back.
  k = 0;
  done = 0;
  if (code(TI - 2) == "95") k = 2;
  if (code(TI - 4) == "95") k = 4;
  if (k == 0) return;
  // 5: "minulla on" gives "olen".
  phrase = LCase(T(TI - k));
  for (PhraseRow& row : kHaveRows) {
    if (core::Fire(row.site, phrase == row.phrase)) T(TI - k) = row.becomes;
  }
  // 6-10: the auxiliary absorbed; the verb its active past participle.
  STEP("have.6");
  SetCode(TI - k, "88");
  Tense = 2;
  Conjugate(TI, 4, "");
  AppendCode("03");
  done = 1;
}

void BuildConditionalOlisi() {
  core::Tolerant tolerant;
  Text later;
  Text plural;
  // 1: a past verb after a noun, the noun third: "95" for the chain.
  if (RULE("conditional.1", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("conditional.1.1", CodesEndWith("01") && TI == Len(ClassHistory) + 4)) {
      AppendCode("95");
      return;
    }
    // 1.2: "would be" + a past form: the conditional of the verb itself.
    if (RULE("conditional.1.2", T(TI - 2) == "olisi" && S(SI - 2) == "be")) Tense = 0;
  }
  // 2: "olisi" after "... ja": the same.
  if (TI > 4 && WordClass == 3 && Tense > 0) {
    if (RULE("conditional.2", T(TI - 2) == "olisi" && Right(T(TI - 4), 3) == " ja")) Tense = 0;
  }
  // 3: only a present verb right after "olisi".
  if (!(TI > 2 && WordClass == 3 && Tense == 0 && T(TI - 2) == "olisi")) return;
  // 4-7: "puhua" gives "puhuisi".
  STEP("conditional.4");
  later = SplitOffLaterWords(TI);
  VerbForms();
  plural = PluralEnding(T(TI));
  T(TI) = Left(T(TI), Len(T(TI)) - FormCut) + FormTable(7);
  // 8: "olisi" is dropped.
  if (RULE("conditional.8", S(SI + 2) != "and")) {
    T(TI - 2) = "";
    SetCode(TI - 2, "88");
    Tense = 0;
    WordClass = 8;
  }
  // 9: "would go and see": "menisi ja" in the slot before, "olisi" carries
  //    the person; the "and" is taken in.
  if (RULE("conditional.9", S(SI + 2) == "and")) {
    T(TI - 2) = T(TI) + later + " ja";
    T(TI) = "olisi";
    later = "";
    SI = SI + 2;
  }
  // 10-11: the person ending by the subject two slots before "olisi"; it
  //        goes right behind the verb, before the words that follow it in
  //        the slot ("pitäisin huolta").
  if (RULE("conditional.10", TI > 4)) {
    if (RULE("conditional.11.I", T(TI - 4) == "I")) {
      T(TI) = T(TI) + "n";
      T(TI - 4) = "";
    }
    if (RULE("conditional.11.you", T(TI - 4) == "you")) {
      T(TI) = T(TI) + "t";
      T(TI - 4) = "";
    }
    if (RULE("conditional.11.we", T(TI - 4) == "we")) {
      T(TI) = T(TI) + "mme";
      T(TI - 4) = "";
    }
    if (RULE("conditional.11.they", T(TI - 4) == "they")) T(TI) = T(TI) + plural;
  }
  T(TI) = T(TI) + later;
}

void MakePartitiveObjectPronoun() {
  core::Tolerant tolerant;
  Text later;
  Text pronoun;
  Text subject;
  // 1-2: the verb alone, its forms.
  later = SplitOffLaterWords(TI);
  VerbForms();
  // 3: "i" four slots back gives "minua".
  pronoun = T(TI - 4);
  subject = LCase(T(TI - 4));
  for (PhraseRow& row : kPastPassiveRows) {
    if (core::Fire(row.site, InList(subject, row.phrase))) pronoun = row.becomes;
  }
  // 4-8: "minua nähtiin": the passive past; the auxiliary emptied.
  STEP("passive-past.4");
  T(TI) = Left(T(TI), Len(T(TI)) - FormCut) + FormTable(6) + later;
  T(TI - 4) = pronoun;
  T(TI - 2) = "";
  MidSet(ClassHistory, TI - 4, 4, "8888");
  AppendCode("03");
}

void BuildPersonalPassive() {
  core::Tolerant tolerant;
  Text auxiliary;
  // 1: "olen" gives "minua".
  auxiliary = LCase(T(TI - 2));
  for (PhraseRow& row : kPresentPassiveRows) {
    if (core::Fire(row.site, auxiliary == row.phrase)) T(TI - 2) = row.becomes;
  }
  // 2-6: "otettiin" gives "otetaan": the passive present.
  STEP("passive-present.2");
  VerbForms();
  T(TI) = PresentPassive(Left(T(TI), Len(T(TI)) - FormCut) + FormTable(6), !(Right(T(TI), 1) == "a").is_true());
  AppendCode("03");
}

}  // namespace parlento
