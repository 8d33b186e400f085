// First stage, adjectives, possessive suffixes and genitives: participles
// and adjectives in -inen, codes appended for adjectives, possessives and
// "of", number and tense from the English headword, "have" after an
// auxiliary, possessive determiners turned into genitive pronouns and
// suffixes ("my house" gives "minun taloni"), genitives with "'s",
// adjectives after a preposition, and the plural first word of a sentence.
#include "core/cp1252.h"
#include "rules_en_fi/plural_only.h"
#include "rules_en_fi/stage01/stage01.h"
#include "lexicon/lexicon.h"
#include "rules_en_fi/compound_harmony.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/number_words.h"
#include "rules_en_fi/owner_subject.h"
#include "rules_en_fi/possessive_stem.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.suffixes"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

// Units of time whose number after "for" is a length of time.
const Text kTimeUnitsAfterFor = " seconds minutes hours days nights weeks weekends months years ";

}  // namespace

// The stem a possessive suffix goes on: the singular or plural stem of the
// paradigm ("talo-", "kyl\xE4-", "lapse-"), except that a singular noun
// ending in a vowel whose paradigm stem differs from it only by the weak
// grade keeps the strong grade of the word itself, as the open syllable
// of the suffix asks: "lompakkoni", "\xE4itini", "poikansa", not
// "lompakoni", "\xE4idini", "pojansa".
Text PossessiveStem(const Text& noun, const Text& stem, const Text& illative) {
  // A stem the paradigm could not build stays failed, so that the
  // statement writing it is skipped as before.
  if (stem.bad() || noun.bad()) return stem;
  if (!Contains(noun, " ").is_true() && Len(stem) > 0 && Len(stem) <= Len(noun) &&
      CharIn(Right(noun, 1), "aeiouy\xE4\xF6") && Right(stem, 1) == Right(noun, 1))
    return noun;
  // The strong grade read off the illative, whose vowel is doubled before
  // its -n: "k\xE4teen" gives "k\xE4te" ("k\xE4tesi", not "k\xE4desi"),
  // "avaimeen" "avaime". A stem that ends in a long vowel has its strong
  // grade already and an illative in -seen ("huoneeseen"): it stays.
  if (illative.bad() || Len(illative) < 4 || Right(illative, 1) != "n") return stem;
  const Num n = Len(illative);
  const Num s = Len(stem);
  if (Mid(illative, n - 1, 1) != Mid(illative, n - 2, 1)) return stem;
  if (!CharIn(Mid(illative, n - 1, 1), "aeiouy\xE4\xF6").is_true()) return stem;
  if (s >= 2 && Right(stem, 1) == Mid(stem, s - 1, 1)) return stem;
  return Left(illative, n - 2);
}

Text OwnerStrongStem(const Text& base_form) {
  Num mode = 1;
  Text base;
  base = LCase(base_form);
  BuildFinnishParadigm(mode, base);
  const Text stem = Left(base, Len(base) - FormCut);
  return PossessiveStem(base, stem + FormTable(5), stem + FormTable(8));
}

namespace {

// "suomalainen" gives "suomalaista"... the -inen adjective in the elative.
void InenReplacements() {
  Tr(0) = Replace(Tr(0), "uinen", "uista");
  Tr(0) = Replace(Tr(0), "ainen", "aista");
  Tr(0) = Replace(Tr(0), "\xE4inen", "\xE4ist\xE4");
  // 2h: a front word takes "listä": "täydellinen" gave "täydellista".
  if (RULE("2h", EndsWith(Tr(0), "linen").is_true() && !BackHarmony(Left(Tr(0), Len(Tr(0)) - 5))))
    Tr(0) = Replace(Tr(0), "linen", "list\xE4");
  Tr(0) = Replace(Tr(0), "linen", "lista");
}

// A comma or a word that opens a clause stands among the source words
// before the current one: the sentence's first word is no longer the
// subject of this clause ("while his brother", "and her name").
bool ClauseBefore() {
  for (Num i = 2; (i < SourceIndex).is_true(); i = i + 1) {
    if (Contains(S(i), ",").is_true()) return true;
    if (LCaseIn(S(i), " and but or while when because if that which who where ").is_true()) return true;
  }
  return false;
}

// The first word of the clause the current word stands in, after the last
// comma or clause word before it ("Although he was tired, he finished
// ..." -- "he"), in small letters; "" where none stands before it.
Text SubjectOfThisClause() {
  Text subject("");
  for (Num i = 2; (i < SourceIndex).is_true(); i = i + 1) {
    if (Contains(S(i), ",").is_true()) {
      subject = LCase(S(i + 1));
    } else if (LCaseIn(S(i), " and but or while when because if that although though after before until ").is_true()) {
      subject = LCase(S(i + 2));
    }
  }
  return subject.bad() ? Text("") : subject;
}

// The last word of a slot ("olemme" of "me olemme").
// (Nested reads: a failed read gives "", so that no test that uses the word
// passes by its failure.)
Text LastWordIn(const Text& slot) {
  if (!(Len(slot) > 0).is_true()) return Text("");
  Text word;
  word = Mid(slot, InStrRev(slot, " ") + 1);
  return word.bad() ? Text("") : word;
}

// The copula in its persons and tenses, in English and in Finnish.
const Text kCopulas =
    " is are was were am on olen olet olemme olette ovat oli olin olit olimme olitte olivat ollut olleet ";
// Adverbs of degree that may stand between the copula and its adjective.
const Text kDegreeAdverbs =
    " hyvin todella tosi eritt\xE4in melko aika varsin liian kovin ihan aivan niin yht\xE4 hieman v\xE4h\xE4n "
    "\xE4\xE4rimm\xE4isen ";
// Adverbs of time and "also" that stand there the same way: "Vaatteet
// ovat viel\xE4 m\xE4rki\xE4", "Ovi oli jo auki", "Kaupat ovat aina kiinni".
const Text kAdverbsBeforeAdjective = " viel\xE4 yh\xE4 jo my\xF6s aina usein taas nyt ";
// Copulas whose subject is plural, in English and in Finnish.
const Text kPluralCopulas = " are were ovat olemme olette olivat olimme olitte olleet ";
// Subjects that make the adjective after the copula a partitive of a
// situation ("Se on vaarallista"), as the -inen replacements give it.
const Text kSituationSubjects = " se t\xE4m\xE4 tuo kaikki siell\xE4 it this that everything there ";
// Numerals and quantities, which take no agreement ("ovat kolme tyyppi\xE4").
const Text kNumberWords =
    " yksi kaksi kolme nelj\xE4 viisi kuusi seitsem\xE4n kahdeksan yhdeks\xE4n kymmenen sata tuhat"
    " monta moni paljon v\xE4h\xE4n useita muutama ";
// Mass words: the adjective after them is partitive, "Vesi on kylm\xE4\xE4".
const Text kMassWords =
    " vesi kahvi tee maito olut viini mehu keitto ruoka lihakeitto liha juusto leip\xE4 lumi j\xE4\xE4 hiekka ";
// Adjectives that the copula asks in another form: "The train was late"
// gives "Juna oli my\xF6h\xE4ss\xE4".
struct PredicateRow {
  const char* adjective;
  const char* predicate;
};
const PredicateRow kPredicateForms[] = {
    {"my\xF6h\xE4inen", "my\xF6h\xE4ss\xE4"},
    // "The bus was full." gives "Bussi oli t\xE4ynn\xE4."
    {"t\xE4ysi", "t\xE4ynn\xE4"},
    // Words that take no ending keep their form after a plural subject too:
    // "The shops are open." gives "Kaupat ovat auki." (was "aukia").
    {"auki", "auki"},
    {"kiinni", "kiinni"},
    {"rikki", "rikki"},
    {"unessa", "unessa"},
    {"hereill\xE4", "hereill\xE4"},
    {"poissa", "poissa"},
};

// Adjectives whose adverb ends a clause after a verb (rule 2c), as the
// -inen replacements leave them.
const PredicateRow kAdverbForms[] = {
    {"my\xF6h\xE4ist\xE4", "my\xF6h\xE4\xE4n"},
    {"aikaista", "aikaisin"},
};

// No Finnish word holds three of the same letter in a row: a run of three
// is written as two.
Text WithoutTripleLetters(const Text& w) {
  if (w.bad()) return w;
  std::string s = w.str();
  for (std::size_t i = 2; i < s.size();) {
    if (s[i] == s[i - 1] && s[i] == s[i - 2]) {
      s.erase(i, 1);
    } else {
      ++i;
    }
  }
  return Text(s);
}

// Rule 3c: nouns Finnish has only in the plural, for one thing.
const Text kPluralOnlyNouns =
    " juhlat h\xE4\xE4t housut farkut sakset silm\xE4lasit lasit kasvot tikkaat portaat ";

// Rule 13j: the English forms of "be", after which a noun is no object.
const Text kCopulaForms = " be is are am was were been ";

// Rule 2f: "early" and "late" as the transfer found them, and their adverb
// of time; the words of time after which they tell when.
const PredicateRow kWhenForms[] = {
    {"aikainen", "aikaisin"},
    {"my\xF6h\xE4inen", "my\xF6h\xE4\xE4n"},
};
const Text kTimeWordsAfter = " every today tomorrow yesterday tonight in on at this next last ";

// Rule 3b: the adjective after the copula agrees with its subject. After a
// plural copula it is partitive plural ("Me olemme onnellisia", "Talot ovat
// punaisia"), after a mass word partitive ("Vesi on kylm\xE4\xE4"), after
// any other subject nominative ("Johnin auto on punainen"); after "se",
// "t\xE4m\xE4", "tuo", or with no subject, the -inen replacements stay
// ("Se on vaarallista").
// The copula stands in the slot before (at -2), or two slots before (at -4)
// where an adverb of degree stands between ("ovat hyvin pitki\xE4").
void PredicateAdjective(int at = -2) {
  Num& TI = TargetIndex;
  Text copula;
  Text subject;
  copula = LCase(LastWordIn(Tr(at)));
  subject = "";
  if (Contains(Tr(at), " ").is_true()) {
    subject = LastWordIn(Left(Tr(at), InStrRev(Tr(at), " ") - 1));
  } else if ((TI > 2 - at).is_true()) {
    subject = LastWordIn(Tr(at - 2));
  }
  subject = LCase(subject);
  // 3d: "Everybody is tired." gives "Kaikki ovat v\xE4syneit\xE4." (was "Kaikki ovat
  //     v\xE4synyt"): "kaikki" with the plural copula is every person, as any
  //     plural subject; with "on" it stays the situation ("Kaikki on hyvin").
  if (RULE("3d", (subject == "kaikki" && InList(copula, " are were ovat olivat ") && !InList(Tr(0), kNumberWords) &&
                  !FirstIsDigit(Tr(0)))
                     .is_true())) {
    Inflect(TI, 1, 4);
    return;
  }
  if (!RULE("3b", (subject != "" && !InList(subject, kSituationSubjects) && !InList(Tr(0), kNumberWords) &&
                      !FirstIsDigit(Tr(0)))
                         .is_true())) {
    InenReplacements();
    return;
  }
  for (const PredicateRow& row : kPredicateForms) {
    if (Tr(0) == row.adjective) {
      Tr(0) = row.predicate;
      return;
    }
  }
  // 3c: a noun that Finnish has only in the plural ("juhlat", "h\xE4\xE4t") is
  //     one thing said of in the plural: the copula plural, the adjective
  //     in the nominative plural: "The party was fun." gives "Juhlat
  //     olivat hauskat." (was "Juhlat oli hauska").
  if (RULE("3c", InList(subject, kPluralOnlyNouns) && InList(copula, " is was are were on oli ovat olivat "))) {
    const Text before = Left(Tr(at), Len(Tr(at)) - Len(copula));
    if ((copula == "is").is_true()) Tr(at) = before + "are";
    if ((copula == "was").is_true()) Tr(at) = before + "were";
    if ((copula == "on").is_true()) Tr(at) = before + "ovat";
    if ((copula == "oli").is_true()) Tr(at) = before + "olivat";
    Inflect(TI, 1, 3);
    return;
  }
  if (RULE("3b.plural", (InList(copula, kPluralCopulas) && !InList(subject, " sin\xE4 you ")).is_true())) {
    // 3e: "They are the tallest boys." gives "He ovat pisimm\xE4t pojat.":
    //     after "the" the adjective names which ones, the nominative plural
    //     as its noun (3b gave "pisimpi\xE4 pojat").
    if ((SourceIndex > 2).is_true() && RULE("3e", LCaseIs(Sr(-2), "the"))) {
      Inflect(TI, 1, 3);
      return;
    }
    Inflect(TI, 1, 4);
  } else if (RULE("3b.mass", InList(subject, kMassWords).is_true())) {
    Inflect(TI, 1, 7);
  }
}

struct CodeRow {
  core::RuleSite& site;
  const char* last;
  int word_class;
  const char* code;
};

// Rule 5, table A: codes appended at once.
CodeRow kCodesAtOnce[] = {
    {PARLENTO_SITE("5.1"), "03", 5, "05"},
    {PARLENTO_SITE("5.2"), "90", 98, "98"},
    {PARLENTO_SITE("5.3"), "01", 91, "91"},
};

struct SuffixRow {
  core::RuleSite& site;
  const char* list;
  const char* suffix;
  const char* pronoun;
};

// Rule 13, table C: the determiner gives the suffix and the genitive pronoun.
SuffixRow kSuffixes[] = {
    {PARLENTO_SITE("13.1"), " my minun ", "ni", "minun"},
    {PARLENTO_SITE("13.2"), " your sinun ", "si", "sinun"},
    {PARLENTO_SITE("13.3"), " our meid\xE4n ", "mme", "meid\xE4n"},
    {PARLENTO_SITE("13.4"), " their heid\xE4n ", "nsa", "heid\xE4n"},
    {PARLENTO_SITE("13.5"), " its sen ", "nsa", "sen"},
};

// Rule 13d: verbs whose object takes the illative, every English form.
const char* const kIllativeVerbs = " answer answers answered ";

bool OwnerPronoun(int d, const Text& pronoun);

// 13pw: the source word, a plural in -s, was typed with an apostrophe
// after it ("parents' ") in the sentence.
bool PluralOwnerTyped() {
  const Text word = LCase(Sr(0));
  if (word.bad() || !EndsWith(word, "s").is_true() || (Sr(1) != " ").is_true()) return false;
  std::string typed = " " + SourceSentences(SentenceIndex).get().str() + " ";
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return typed.find(" " + word.str() + "' ") != std::string::npos;
}

// 13o, 13p: the singular partitive of the noun the paradigm read, with the
// owner's suffix. The third person's suffix lengthens a short last vowel
// ("taloaan", "kahviaan"); after a long one it is "-nsa" ("kirjaansa").
Text PartitiveWithSuffix(const Text& noun, const Text& suffix) {
  const Text base = Left(noun, Len(noun) - FormCut);
  const Text partitive = WithoutTripleLetters(base + FormTable(7));
  const bool long_vowel = (Right(partitive, 1) == Mid(partitive, Len(partitive) - 1, 1)).is_true();
  return partitive + (BeginsWith(suffix, "ns").is_true() && !long_vowel ? Right(partitive, 1) + "n" : suffix);
}

// A case form with a possessive suffix: the third person's suffix after a
// short vowel lengthens it ("vaimoaan", "lapsiaan", "kengist\xE4\xE4n"; "-nsa"
// there is the old written form), after a long one it is "-nsa".
// (A partitive in -tta keeps "-nsa", "perhett\xE4ns\xE4": the repair of the
// passive's "ttaan" would cut "perhett\xE4\xE4n" to "perhet\xE4\xE4n".)
Text CaseFormWithSuffix(const Text& form, const Text& suffix) {
  const bool long_vowel = (Right(form, 1) == Mid(form, Len(form) - 1, 1)).is_true();
  const bool tta = (Right(form, 3) == "tta" || Right(form, 3) == "tt\xE4").is_true();
  return form + (BeginsWith(suffix, "ns").is_true() && !long_vowel && !tta ? Right(form, 1) + "n" : suffix);
}

// Rule 13: "my house" -- "minun taloni". False when no determiner stands
// before the noun.
bool PossessiveSuffix() {
  Num& TI = TargetIndex;
  int d = 0;
  if (Tail("98") && WordClass < 3) d = 2;
  if (Tail("9801") && WordClass < 3) d = 4;
  if (Tail("9098")) d = 0;
  if (d == 0) return kGoOn;
  core::Record(PARLENTO_SITE("13"));
  Text suffix, pronoun, noun;
  suffix = "nsa";
  pronoun = "h\xE4nen";
  for (SuffixRow& row : kSuffixes) {
    if (core::Fire(row.site, InList(T(TI - d), row.list))) {
      suffix = row.suffix;
      pronoun = row.pronoun;
    }
  }
  noun = Tr(0);
  // 13g: a code or a word held as typed ("its 1i8") takes no suffix: the
  //      determiner stays a word of its own.
  if (RULE("13g", HoldsNonWordMark(noun))) return kGoOn;
  // 13k: "My sister's car is red." gives "Siskoni auto on punainen.": after
  //      an owner in "'s" the suffix goes on the owner, its genitive giving
  //      way, and the thing owned stays bare (13 gave "sisaren autoni").
  const Num blank = InStr(noun, " ");
  if ((d == 2 && blank > 2 && InStr(blank + 1, noun, " ") == 0 && SourceIndex > 2).is_true() &&
      EndsWith(LCase(Sr(-2)), "'s").is_true() && RULE("13k", EndsWith(Left(noun, blank - 1), "n"))) {
    Text owner;
    owner = Left(noun, blank - 2);
    // (The strong grade of the owner's own word, from its paradigm: "Her
    // son's name" gives "Hänen poikansa nimi", "my mother's sister" "Äitini
    // sisko"; the genitive less its "n" gave "pojansa", "Äidini".)
    if ((OwnerGenitive != "" && LCase(Left(noun, blank - 1)) == LCase(OwnerGenitive)).is_true()) {
      const Text strong = OwnerStrongStem(OwnerBaseForm);
      if (!strong.bad() && Len(strong) > 1) {
        owner = BeginsWithCapital(noun).is_true() ? UCase(Left(strong, 1)) + Mid(strong, 2) : strong;
      }
    }
    if (suffix == "nsa" && !(Contains(owner, "a") || Contains(owner, "o") || Contains(owner, "u")).is_true())
      suffix = "ns\xE4";
    Text owned;
    owned = Mid(noun, blank + 1);
    // 13l: a plural thing owned is in the nominative plural: "My wife's
    //      parents live in Turku." gives "Vaimoni vanhemmat asuvat
    //      Turussa." (was "vanhempi").
    if ((PluralFlag > 0).is_true() && RULE("13l", !EndsWith(owned, "t"))) {
      Num mode = 1;
      Text word;
      word = owned;
      BuildFinnishParadigm(mode, word);
      if ((FormTable(3) != "").is_true()) owned = Left(word, Len(word) - FormCut) + FormTable(3);
    }
    // 13kt: the thing owned as the object of the verb before its owner
    //       takes the object's case: "I borrowed my sister's car." gives
    //       "Lainasin siskoni auton." (13k left "auto"), "I love my
    //       brother's dog." "Rakastan veljeni koiraa.", "I didn't see my
    //       friend's car." "... yst\xE4v\xE4ni autoa". Only a singular noun
    //       that ends its clause or stands before a preposition or a word of
    //       time, after a verb that is no auxiliary.
    if ((PluralFlag == 0 && SourceIndex > 6).is_true() && (Sr(-5) == " " && Sr(-3) == " ").is_true() &&
        (!(Sr(1) == " ").is_true() ||
         LCaseIn(Sr(2), " in on at to from with for yesterday today tomorrow last every again now and but ").is_true())) {
      const Text verb = LCase(Sr(-6));
      const bool is_verb = !verb.bad() &&
                           (!lexicon::EnglishBaseOfPast(verb.str()).empty() || lexicon::FormHasClass(verb.str(), '3')) &&
                           !InList(verb, " is are was were am be been being have has had do does did will would can could "
                                         "should must may might shall to of in on at for with from about ").is_true();
      if (is_verb) {
        const Text before = SourceIndex > 8 ? LCase(Sr(-8)) : Text();
        const enfi::Governed governed = enfi::ObjectCase(enfi::GovernmentBefore(verb, before));
        const bool partial = governed == enfi::Governed::kPartitive || NegationBefore(4, 8);
        if ((governed == enfi::Governed::kNone || governed == enfi::Governed::kPartitive) && !NecessiveBefore(0)) {
          Num mode = 1;
          Text word;
          word = owned;
          BuildFinnishParadigm(mode, word);
          const Num slot = partial ? 7 : 1;
          if (RULE("13kt", FormTable(slot) != "")) owned = Left(word, Len(word) - FormCut) + FormTable(slot);
        }
      }
    }
    Tr(0) = owner + suffix + " " + owned;
    return OwnerPronoun(d, pronoun);
  }
  Paradigm(1, TI);
  if (RULE("13a", suffix == "nsa" && EndsWith(FormTable(4), "\xE4"))) suffix = "ns\xE4";
  // The nominative plural drops its -t before the suffix and is written as
  // the singular: "your hands" gives "kätesi", "my shoes" "kenkäni".
  Tr(0) = PossessiveStem(noun, FormOf(TI, 5), FormOf(TI, 8)) + suffix;
  // 13pw: "My parents' kitchen is small." gives "Vanhempieni keitti\xF6 on
  //       pieni.", "our neighbours' dog" "naapuriemme koira": an owner in
  //       the plural with the apostrophe typed after it (the word groups
  //       took it off the token) is the genitive plural with the suffix
  //       (was "Vanhempani", "naapurimme").
  if (d == 2 && RULE("13pw", Tri(PluralOwnerTyped()))) {
    const Text genitive = Left(noun, Len(noun) - FormCut) + FormTable(2);
    if (!genitive.bad() && EndsWith(genitive, "n").is_true() && (Len(genitive) > 3).is_true())
      Tr(0) = Left(genitive, Len(genitive) - 1) + suffix;
  }
  // 13r: "My parents have a car." gives "Vanhemmillani on auto.", "My
  //      brother doesn't have a car." "Veljell\xE4ni ei ole autoa.": the
  //      noun with its owner that opens the sentence and has something, in
  //      the plural, or has nothing, takes the adessive here, where its
  //      paradigm is known (the possession rule of the last stage reads the
  //      stem off the slot: "vanhempallani"; a negated "have" kept
  //      "veljeni tekee ei ole"). A compound whose last part has only "e"
  //      and "i" takes that part's vowels ("isoveljell\xE4ni").
  if (d == 2 && (SourceIndex == 3).is_true()) {
    const enfi::Possession owns = enfi::PossessionAfter(SourceIndex);
    if (RULE("13r", Tri(owns == enfi::Possession::kHasNot ||
                         (owns == enfi::Possession::kHas && (PluralFlag > 0).is_true())))) {
      const Text stem = Left(noun, Len(noun) - FormCut) + FormTable(PluralFlag > 0 ? 6 : 5);
      const bool front = !BackHarmony(stem) ||
                         ((Right(FormTable(4), 1) == "\xE4").is_true() && enfi::NeutralLastPartOfCompound(noun));
      Tr(0) = stem + (front ? "ll\xE4" : "lla") + suffix;
    }
  }
  // 13bw: "My sister became a teacher." gives "Siskostani tuli opettaja.":
  //       the noun with its owner that opens the sentence before "became"
  //       is what one became of, the elative (was "Sisareni tuli
  //       opettajan"; the last stage gives the complement its nominative).
  if ((d == 2 && SourceIndex == 3 && PluralFlag == 0).is_true() && S(4) == " " &&
      RULE("13bw", InList(LCase(S(5)), " became becomes ") && FormTable(5) != "")) {
    const Text stem = Left(noun, Len(noun) - FormCut) + FormTable(5);
    const bool front = !BackHarmony(stem) ||
                       ((Right(FormTable(4), 1) == "\xE4").is_true() && enfi::NeutralLastPartOfCompound(noun));
    Tr(0) = CaseFormWithSuffix(stem + (front ? "st\xE4" : "sta"), suffix);
  }
  // 13d: "Answer my question." -- "Vastaa kysymykseeni.": after a verb
  //      that takes the illative, the illative with the suffix of the first
  //      or second person, its last "n" giving way ("kysymykseen").
  if ((d == 2 && PluralFlag == 0).is_true() && (SourceIndex > 4).is_true() && !BeginsWith(suffix, "ns").is_true()) {
    if (RULE("13d", LCaseIn(Sr(-4), kIllativeVerbs) && Tr(-3) == " " && EndsWith(FormTable(8), "n"))) {
      const Text illative = Left(noun, Len(noun) - FormCut) + FormTable(8);
      Tr(0) = Left(illative, Len(illative) - 1) + suffix;
    }
  }
  // 13f: after a verb whose object takes the partitive or the elative
  //      (the government table), the singular takes that case before its
  //      suffix: "I love my wife." -- "Rakastan vaimoani.", "I like my
  //      job." -- "Pid\xE4n ty\xF6st\xE4ni.", not the nominative "vaimoni".
  if ((d == 2 && PluralFlag == 0).is_true() && (SourceIndex > 4).is_true() && Tr(-3) == " ") {
    // "wait for my friend": the verb before its preposition governs.
    const Text before = SourceIndex > 6 ? LCase(Sr(-6)) : Text();
    const enfi::Governed governed = enfi::ObjectCase(enfi::GovernmentBefore(LCase(Sr(-4)), before));
    if (RULE("13f", governed == enfi::Governed::kPartitive || governed == enfi::Governed::kElative)) {
      const Text base = Left(noun, Len(noun) - FormCut);
      const Text a = EndsWith(FormTable(4), "\xE4").is_true() ? "\xE4" : "a";
      Tr(0) = CaseFormWithSuffix(
          governed == enfi::Governed::kPartitive ? base + FormTable(7) : base + FormTable(5) + "st" + a, suffix);
    }
  }
  // 13g: the same in the plural, on the plural stems: "She loves her
  //      children." -- "Hän rakastaa lapsiaan.", "I am looking for my
  //      keys." -- "Etsin avaimiani.", "pidän kengistäni".
  if ((d == 2 && PluralFlag > 0).is_true() && (SourceIndex > 4).is_true() && Tr(-3) == " ") {
    const Text before = SourceIndex > 6 ? LCase(Sr(-6)) : Text();
    const enfi::Governed governed = enfi::ObjectCase(enfi::GovernmentBefore(LCase(Sr(-4)), before));
    if (RULE("13g", (governed == enfi::Governed::kPartitive || governed == enfi::Governed::kElative) &&
                        FormTable(4) != "" && FormTable(6) != "")) {
      const Text base = Left(noun, Len(noun) - FormCut);
      const Text a = EndsWith(FormTable(4), "\xE4").is_true() ? "\xE4" : "a";
      Tr(0) = CaseFormWithSuffix(
          governed == enfi::Governed::kPartitive ? base + FormTable(4) : base + FormTable(6) + "st" + a, suffix);
    }
  }
  // 13p: after a verb joined by its preposition to a person or a thing in
  //      the allative or the ablative (the government table), the noun takes
  //      that case before its suffix: "She smiled at her son." -- "H\xE4n
  //      hymyili pojalleen.", "They laughed at my brother." -- "nauroivat
  //      veljelleni.", "He fell off his chair." -- "putosi tuoliltaan." (the
  //      preposition's own case gave "pojallaan", "veljell\xE4ni", "tuolinsa").
  if (d == 2 && (SourceIndex > 6).is_true() && Tr(-3) == " " && LCaseIn(Sr(-4), " at off ").is_true()) {
    const enfi::Governed governed = enfi::ObjectCase(enfi::GovernmentBefore(LCase(Sr(-4)), LCase(Sr(-6))));
    const Text stem = PluralFlag > 0 ? FormTable(6) : FormTable(5);
    if (RULE("13p", (governed == enfi::Governed::kAllative || governed == enfi::Governed::kAblative) && stem != "")) {
      const Text a = EndsWith(FormTable(4), "\xE4").is_true() ? "\xE4" : "a";
      const Text ending = governed == enfi::Governed::kAllative ? Text("lle") : Text("lt") + a;
      const Text form = WithoutTripleLetters(Left(noun, Len(noun) - FormCut) + stem + ending);
      // (The third person's suffix lengthens the ending's vowel:
      // "pojalleen", "tuoliltaan".)
      Tr(0) = form + (BeginsWith(suffix, "ns").is_true() ? Right(form, 1) + "n" : suffix);
    }
  }
  // 13j: after a negated verb that governs no case of its own the object
  //      takes the partitive before its suffix: "Don't forget your keys."
  //      -- "\xC4l\xE4 unohda avaimiasi.", "I didn't see your brother." --
  //      "En n\xE4hnyt veljeäsi", not the nominative "avaimesi".
  // (Guarded: a noun that opens a clause of its own after "but", "and" or a
  // comma is no object of the negation before: "I don't have any money,
  // but my friend can lend me ten euros." gives "..., mutta yst\xE4v\xE4ni voi",
  // was "yst\xE4v\xE4\xE4ni".)
  // (Nor one that opens a clause asked of after "where" or "who": "I don't
  // know where my keys are." gives "En tied\xE4, miss\xE4 avaimeni ovat.", was
  // "avaimiani".)
  if (d == 2 && (SourceIndex > 4).is_true() && Tr(-3) == " " && NegationBefore(6, 10) &&
      !LCaseIn(Sr(-4), " but and because so when if that or where who whom why how whether which what ").is_true() &&
      !Contains(Sr(-3), ",").is_true()) {
    const Text before = SourceIndex > 6 ? LCase(Sr(-6)) : Text();
    const enfi::Governed governed = enfi::ObjectCase(enfi::GovernmentBefore(LCase(Sr(-4)), before));
    if (RULE("13j", governed == enfi::Governed::kNone && FormTable(4) != "" && FormTable(7) != "" &&
                        !LCaseIn(Sr(-4), kCopulaForms))) {
      const Text base = Left(noun, Len(noun) - FormCut);
      // (A paradigm whose cut does not fit the word doubles its consonant
      // once more, "kilttteytt\xE4si": two of a letter are written.)
      Tr(0) = WithoutTripleLetters(base + (PluralFlag > 0 ? FormTable(4) : FormTable(7)) + suffix);
    }
  }
  // 13o: "My brother is repairing his bike." gives "Veljeni korjaa
  //      polkupy\xF6r\xE4\xE4ns\xE4." (was "polkupy\xF6r\xE4ns\xE4"): the object of a verb in
  //      progress takes the partitive before its suffix, as without one
  //      ("korjaa py\xF6r\xE4\xE4"); a singular noun.
  if ((d == 2 && PluralFlag == 0).is_true() && (SourceIndex > 6).is_true() && Tr(-3) == " " &&
      EndsWith(LCase(Sr(-4)), "ing").is_true() && LCaseIn(Sr(-6), " am is are was were ").is_true()) {
    const Text before = LCase(Sr(-6));
    const enfi::Governed governed = enfi::ObjectCase(enfi::GovernmentBefore(LCase(Sr(-4)), before));
    if (RULE("13o", (governed == enfi::Governed::kNone || governed == enfi::Governed::kPartitive) &&
                        FormTable(7) != "" && !LCaseIn(Sr(-4), " going coming ") && !LCaseIn(Sr(0), kPeopleNouns))) {
      Tr(0) = PartitiveWithSuffix(noun, suffix);
    }
  }
  // 13pn: "I need your help." gives "Tarvitsen apuasi." (was "apusi"): what
  //       one needs or borrows of another's takes the partitive before the
  //       suffix ("Voinko lainata kyn\xE4\xE4si?"); a singular noun.
  if ((d == 2 && PluralFlag == 0).is_true() && (SourceIndex > 4).is_true() && Tr(-3) == " " &&
      LCaseIn(Sr(-4), " need needs needed borrow ").is_true() && !LCaseIn(Sr(0), kPeopleNouns).is_true()) {
    if (RULE("13pn", FormTable(7) != "")) {
      Tr(0) = PartitiveWithSuffix(noun, suffix);
    }
  }
  // 13h: a person a verb of giving, telling or calling addresses takes the
  //      allative before the suffix: "He called his wife." -- "Hän soitti
  //      vaimolleen.", "Kerro äidillesi."
  if ((d == 2 && PluralFlag == 0).is_true() && (SourceIndex > 4).is_true() && Tr(-3) == " " &&
      LCaseIn(Sr(0), kPeopleNouns).is_true()) {
    const enfi::Government* g = enfi::GovernmentOf(LCase(Sr(-4)));
    if (RULE("13h", g != nullptr && (g->object == enfi::Governed::kNone || g->object == enfi::Governed::kAllative) &&
                        enfi::PersonCase(g) == enfi::Governed::kAllative && FormTable(5) != "")) {
      const Text base = Left(noun, Len(noun) - FormCut);
      Tr(0) = base + FormTable(5) + "lle" + (BeginsWith(suffix, "ns").is_true() ? Text("en") : suffix);
    }
  }
  // 13x: so the people given or told a thing, in the plural: "I gave my
  //      parents a present." gives "Annoin vanhemmilleni lahjan" (was
  //      "vanhempani lahja"), "He sent his friends a letter." "... ystävilleen".
  if ((d == 2 && PluralFlag > 0).is_true() && (SourceIndex > 4).is_true() && Tr(-3) == " " &&
      PersonNounOrPlural(Sr(0))) {
    const enfi::Government* g = enfi::GovernmentOf(LCase(Sr(-4)));
    if (RULE("13x", g != nullptr && (g->object == enfi::Governed::kNone || g->object == enfi::Governed::kAllative) &&
                        enfi::PersonCase(g) == enfi::Governed::kAllative && FormTable(6) != "")) {
      const Text base = Left(noun, Len(noun) - FormCut);
      Tr(0) = base + FormTable(6) + "lle" + (BeginsWith(suffix, "ns").is_true() ? Text("en") : suffix);
    }
  }
  // 13n: "Ask your teacher." gives "Kysy opettajaltasi." (was
  //      "opettajasi"): a person asked takes the ablative before the suffix.
  if ((d == 2 && PluralFlag == 0).is_true() && (SourceIndex > 4).is_true() && Tr(-3) == " " &&
      LCaseIn(Sr(0), kPeopleNouns).is_true()) {
    const enfi::Government* g = enfi::GovernmentOf(LCase(Sr(-4)));
    if (RULE("13n", g != nullptr && g->object == enfi::Governed::kNone &&
                        enfi::PersonCase(g) == enfi::Governed::kAblative && FormTable(5) != "")) {
      const Text base = Left(noun, Len(noun) - FormCut);
      const Text ending = (Right(FormTable(4), 1) == "\xE4").is_true() ? Text("lt\xE4") : Text("lta");
      // ("is\xE4lt\xE4\xE4n": the third person's suffix lengthens the vowel)
      Tr(0) = base + FormTable(5) + ending + (BeginsWith(suffix, "ns").is_true() ? Right(ending, 1) + "n" : suffix);
    }
  }
  // 13tw: one's own person told or asked to do a thing is ordered or asked
  //       to, in the partitive before the suffix: "Tell your brother to
  //       come home." gives "K\xE4ske velje\xE4si tulemaan kotiin.", "She asked
  //       her friend to help." "H\xE4n pyysi yst\xE4v\xE4\xE4n auttamaan." (were
  //       "Kerro veljesi", "kysyi yst\xE4v\xE4lt\xE4\xE4n"; the verb follows after the
  //       rules).
  if (d == 2 && (SourceIndex > 4).is_true() && Tr(-3) == " " && PersonNounOrPlural(Sr(0)) &&
      LCaseIn(Sr(-4), " tell tells told ask asks asked ").is_true() && S(SourceIndex + 1) == " " &&
      LCaseIs(S(SourceIndex + 2), "to").is_true() &&
      !LCaseIn(S(SourceIndex + 4), " the a an my your his her our their this that these those me you him us them ")
           .is_true() &&
      !BeginsWithCapital(S(SourceIndex + 4)).is_true()) {
    const Text partitive = PluralFlag > 0 ? FormTable(4) : FormTable(7);
    if (RULE("13tw", partitive != "")) {
      Tr(0) = CaseFormWithSuffix(WithoutTripleLetters(Left(noun, Len(noun) - FormCut) + partitive), suffix);
    }
  }
  // 13i: "I know your brother." gives "Minä tunnen veljesi.": a person
  //      is known with "tuntea".
  if (d == 2 && (SourceIndex > 4).is_true() && LCaseIn(Sr(-4), " know knows knew ").is_true() &&
      LCaseIn(Sr(0), kPeopleNouns).is_true()) {
    if (RULE("13i", Tr(-3) == " ")) KnowAsTuntea(-4);
  }
  if (RULE("13b", Tail("01919801"))) {
    Tr(-8) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " " + Tr(-8);
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 8) + "88";
    TI = TI - 8;
    return kLeave;
  }
  // (13u below: the plural's genitive before its suffix, "lastemme".)
  const Text plural_genitive = (PluralFlag > 0).is_true() && EndsWith(FormTable(2), "n").is_true()
                                   ? Left(noun, Len(noun) - FormCut) + Left(FormTable(2), Len(FormTable(2)) - 1) + suffix
                                   : Text();
  const bool leave = OwnerPronoun(d, pronoun);
  // 13u: "the end of our street": the owned noun, whose suffix is its
  //      genitive too ("katumme"), goes before the head of "of", with the
  //      owner's pronoun where it stays: "The school is at the end of our
  //      street." gives "Koulu on katumme lopulla." (was "lopulla katumme"),
  //      "The roof of his house" "H\xE4nen talonsa katto", "the house of
  //      my parents" "vanhempieni talo".
  // (Tri's && does not stop early: the slots are read only where they are.)
  // 13uz: so the head with its adjective, in one slot: "She is the tallest
  //       girl of her class." gives "H\xE4n on luokkansa pisin tytt\xF6." (was
  //       "pisin tytt\xF6 luokkansa"), "the best player of our team"
  //       "joukkueemme paras pelaaja". The word before the head typed is an
  //       adjective or a superlative.
  const bool adjective_head =
      d == 2 && (TI > 8).is_true() && (SourceIndex > 8).is_true() && Contains(Tr(-6), " ").is_true() &&
      !Contains(Mid(Tr(-6), InStr(Tr(-6), " ") + 1), " ").is_true() &&
      ((EndsWith(LCase(Sr(-8)), "est") || LCaseIn(Sr(-8), " most best worst ")).is_true() ||
       (!Sr(-8).get().bad() && lexicon::FormHasClass(LCase(Sr(-8)).str(), '5') &&
        !lexicon::FormHasClass(LCase(Sr(-8)).str(), '1') && !lexicon::FormHasClass(LCase(Sr(-8)).str(), '3')));
  if (d == 2 && (TI > 6).is_true() && (SourceIndex > 6).is_true() && Tail("01918988").is_true() &&
      (LCase(Sr(-4)) == "of" && (Trim(Tr(-4)) == "" || LCase(Tr(-4)) == "of") && Trim(Tr(-6)) != "").is_true() &&
      (!Contains(Tr(-6), " ").is_true() || adjective_head)) {
    if (!Contains(Tr(-6), " ").is_true() ? RULE("13u", Trim(Tr(0)) != "" && (PluralFlag == 0 || plural_genitive != ""))
                                         : RULE("13uz", Trim(Tr(0)) != "" && (PluralFlag == 0 || plural_genitive != ""))) {
      const Text word = (PluralFlag > 0).is_true() ? plural_genitive : Text(Tr(0));
      const Text owned = Trim(Tr(-2)) == "" ? word : Tr(-2) + " " + word;
      if ((TI == 7).is_true()) Tr(-6) = LCase(Tr(-6));
      Tr(-6) = owned + " " + Tr(-6);
      Tr(-5) = " ";
      Tr(-4) = "";
      Tr(-3) = " ";
      Tr(-2) = "";
      Tr(0) = "";
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 6);
      TI = TI - 6;
    }
  }
  return leave;
}

// The end of rule 13: the determiner's slot holds the genitive pronoun, or
// nothing where the suffix says whose.
bool OwnerPronoun(int d, const Text& pronoun) {
  Num& TI = TargetIndex;
  ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2) + "89";
  T(TI - d) = pronoun;
  // 13c: the suffix of the first and second persons says whose: "veljeni",
  //      not "minun veljeni"; "hänen", "heidän", "sen" stay.
  if (RULE("13c", InList(pronoun, " minun sinun meid\xE4n "))) T(TI - d) = "";
  // 13e: so does the third person's when the sentence's subject is that
  //      person: "She has lost her key." -- "H\xE4n on kadottanut
  //      avaimensa.", not "h\xE4nen avaimensa"; "Her key" at the start stays.
  if ((TI - d > 2).is_true() && !ClauseBefore()) {
    const Text subject = LCase(S(1));
    const Text determiner = LCase(S(SourceIndex - d));
    if (RULE("13e", InList(pronoun, " h\xE4nen heid\xE4n ").is_true() &&
                        ((subject == "he" && determiner == "his") || (subject == "she" && determiner == "her") ||
                         (subject == "they" && determiner == "their"))
                            .is_true())) {
      T(TI - d) = "";
    }
  }
  // 13m: so where a noun with its owner or article is the subject and its
  //      verb of one or two words stands right before: "My brother is
  //      repairing his bike." -- "Veljeni korjaa py\xF6r\xE4\xE4ns\xE4", "The
  //      children took their bags." -- "Lapset ottivat laukkunsa" (were
  //      "h\xE4nen", "heid\xE4n").
  if ((TI - d > 2).is_true() && !ClauseBefore()) {
    const Num owner_at = SourceIndex - d;
    const Text noun = LCase(S(3));
    const Text determiner = LCase(S(owner_at));
    const bool plural = (EndsWith(noun, "s") || InList(noun, " children people men women ")).is_true();
    // (The words between are the verb's: "The bullet went through his
    // body." keeps "h\xE4nen", and so does "The man with his dog".)
    static const Text kNoVerb = " with without through to from in on at by for of about into onto under over and or ";
    const bool verb_between =
        ((owner_at == 7).is_true() && !LCaseIn(S(5), kNoVerb).is_true()) ||
        ((owner_at == 9).is_true() && !LCaseIn(S(5), kNoVerb).is_true() && !LCaseIn(S(7), kNoVerb).is_true() &&
         (EndsWith(LCase(S(7)), "ing") || LCaseIn(S(5), " is are was were has have had will would can could ")).is_true());
    if (verb_between && LCaseIn(S(1), " my your our the ").is_true() && !InList(noun, " one ones ").is_true() &&
        RULE("13m", InList(pronoun, " h\xE4nen heid\xE4n ").is_true() &&
                        (((determiner == "his" || determiner == "her") && !plural) || (determiner == "their" && plural))
                            .is_true())) {
      T(TI - d) = "";
    }
  }
  // 13q: so where that subject's owner stands further on, after its verb:
  //      "My mother is proud of her son." -- "\xC4itini on ylpe\xE4
  //      pojastansa", "My sister is waiting for her husband." -- "Sisareni
  //      odottaa miest\xE4\xE4ns\xE4" (were "h\xE4nen").
  if ((TI - d > 2).is_true() && InList(T(TI - d), " h\xE4nen heid\xE4n ").is_true() &&
      RULE("13q", Tri(enfi::OwnerIsOpeningNounSubject(SourceIndex - d)))) {
    T(TI - d) = "";
  }
  // 13f: so in a later clause whose subject is that person: "Although he
  //      was tired, he finished his work." -- "..., h\xE4n lopetti ty\xF6ns\xE4"
  //      (was "h\xE4nen ty\xF6ns\xE4").
  if ((TI - d > 2).is_true() && ClauseBefore()) {
    const Text subject = SubjectOfThisClause();
    const Text determiner = LCase(S(SourceIndex - d));
    if (RULE("13f", InList(pronoun, " h\xE4nen heid\xE4n ").is_true() &&
                        ((subject == "he" && determiner == "his") || (subject == "she" && determiner == "her") ||
                         (subject == "they" && determiner == "their"))
                            .is_true())) {
      T(TI - d) = "";
    }
  }
  return AppendAndLeave("88");
}

}  // namespace

// 9e of the "of" phrases: "The boys are very tall." The adjective after the
// copula and an adverb of degree agrees with its subject as right after the
// copula: "Pojat ovat hyvin pitki\xE4", "Vesi on todella kylm\xE4\xE4" (it
// joined the adverb's slot in its base form: "ovat hyvin pitk\xE4").
bool AfterLinkingVerb() {
  if (!(TargetIndex > 2 && SourceIndex > 2).is_true()) return false;
  return (LCaseIn(Sr(-2), enfi::kLinkingVerbForms) && LCaseIn(LastWordIn(Tr(-2)), enfi::kLinkingVerbsFinnish))
      .is_true();
}

// "N\xE4yt\xE4t v\xE4syneelt\xE4.", "Se maistuu hyv\xE4lt\xE4.", after a plural verb
// the plural: "He n\xE4yttiv\xE4t onnellisilta." (the verb took its sense from
// the adjective after it, `LinkingVerbSense`).
void AblativeAfterLinkingVerb() {
  Num& TI = TargetIndex;
  Paradigm(1, TI);
  const Text verb = LCase(LastWordIn(Tr(-2)));
  const bool plural =
      (EndsWith(verb, "vat") || EndsWith(verb, "v\xE4t") || EndsWith(verb, "mme") || EndsWith(verb, "tte")).is_true();
  Tr(0) = Stem(TI) + (plural ? FormTable(6) : FormTable(5)) +
          ((Right(FormTable(4), 1) == "\xE4").is_true() ? Text("lt\xE4") : Text("lta"));
}

bool AfterCopulaAndDegreeAdverb() {
  if (!(TargetIndex > 4).is_true()) return false;
  return ((LCaseIn(Tr(-2), kDegreeAdverbs) || LCaseIn(Tr(-2), kAdverbsBeforeAdjective)) &&
          LCaseIn(LastWordIn(Tr(-4)), kCopulas))
      .is_true();
}

void AgreeAfterDegreeAdverb() { PredicateAdjective(-4); }

PARLENTO_BLOCK_TWICE
bool RunSuffixRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "big broken": the participle is an adjective, "rikottu".
  //    (Not after "kaikki", the subject "everything": "Everything happened
  //    quickly." gives "Kaikki tapahtui nopeasti.", was "tapahduttu".)
  if (GATED(ClassIs(3) && CodesEnd("05"), "1", Tail("05") && WordClass == 3 && Tense > 0 && IrregularFormCode == 0) &&
      !LCaseIs(Tr(-2), "kaikki").is_true()) {
    Conjugate(3);
    WordClass = 5;
    Tense = 0;
  }
  // 20z: "since 2010": the year counted from is "vuodesta 2010" (was "kun
  //      2010", the clause's "since"); before rule 2, which finishes a
  //      number as an adjective.
  if ((WordClass == 5).is_true() && (TI > 2).is_true() && LCaseIs(Sr(-2), "since").is_true()) {
    if (RULE("20z", (Len(Tr(0)) == 4 && FirstIsDigit(Tr(0)) && LastIsDigit(Tr(0)) && Val(Tr(0)) >= 1000 &&
                     Val(Tr(0)) <= 2100)
                        .is_true())) {
      Tr(-2) = "";
      SetCodesR(-2, "88");
      Tr(0) = "vuodesta " + Tr(0);
      return AppendAndLeave("05");
    }
  }
  // 2: an adjective before any clause word is finished, -inen in the elative.
  if (GATED(ClassIs(5) && NumIs(ClauseClassSum, 0), "2", ClauseClassSum == 0 && WordClass == 5)) {
    // 2b: after a subject and its copula in one slot ("me olemme") the
    //     adjective agrees as after the copula (rule 3b): "onnellisia".
    // 2e: "You look tired.", "It tastes good.": after a verb of how a
    //     thing seems the adjective is in the ablative (`AblativeAfterLinkingVerb`).
    if (RULE("2e", AfterLinkingVerb())) {
      AblativeAfterLinkingVerb();
      return AppendAndLeave("05");
    }
    // 2j: "I bought one of the books." gives "Ostin yhden kirjoista.": "one"
    //     of a group right after its verb is the verb's object, the
    //     genitive of a whole one, or "yht\xE4" after a verb of the
    //     partitive ("Autoin yht\xE4 heist\xE4"); the phrase of the group
    //     follows (was "Ostin yksi kirjoista"). A verb after "not" is left.
    if ((TI > 2 && SI > 2).is_true() && (PreviousWordClass == 3).is_true() && (Tr(0) == "yksi").is_true() &&
        LCaseIn(Trim(Sr(2)), " of from ").is_true() && !LCaseIn(Sr(-4), " not never ").is_true() &&
        RULE("2j", !LCaseIn(Sr(-2), " is are was were be been am ").is_true())) {
      const enfi::Governed governed = enfi::ObjectCase(enfi::GovernmentBefore(LCase(Sr(-2)), Text()));
      Tr(0) = governed == enfi::Governed::kPartitive ? Text("yht\xE4") : Text("yhden");
      return AppendAndLeave("05");
    }
    // 2g: "I want to be happy." gives "Haluan olla onnellinen.": after the
    //     infinitive "olla" of "to be" the adjective of one subject keeps its
    //     base form (2a's -inen replacement gave "onnellista"); "we", "you"
    //     and "they" are left to the rules below.
    if ((TI > 2 && SI > 2).is_true()) {
      if ((Tr(-2) == "olla").is_true() && LCaseIs(Sr(-2), "to be").is_true() &&
          RULE("2g", !LCaseIn(S(1), " we they ").is_true() && Sr(1) != " ")) {
        return AppendAndLeave("05");
      }
    }
    // 2h: after a denied copula, whose "not" left an empty slot ("minä en
    //     ole", ""), the adjective agrees as after the copula: "I am not
    //     happy." gives "En ole onnellinen.", "We are not ready." "Emme ole
    //     valmiita." (2a's -inen replacement gave "onnellista").
    if ((TI > 4 && Tr(-2) == "").is_true() && RULE("2h", InList(LCase(LastWordIn(Tr(-4))), " ole ollut olleet "))) {
      const Text copula = LCase(LastWordIn(Tr(-4)));
      const Text before = LCase(Left(Tr(-4), Len(Tr(-4)) - Len(copula)));
      if ((copula == "olleet" || Contains(before, "emme ") || Contains(before, "ette ") ||
           Contains(before, "eiv\xE4t "))
              .is_true()) {
        Inflect(TI, 1, 4);
      } else {
        for (const PredicateRow& row : kPredicateForms) {
          if ((Tr(0) == row.adjective).is_true()) {
            Tr(0) = row.predicate;
            break;
          }
        }
      }
      return AppendAndLeave("05");
    }
    // 2i: a second adjective after the copula's first and "ja" or "tai"
    //     agrees as the first: "The windows were dirty and old." gives
    //     "Ikkunat olivat likaisia ja vanhoja." (was "vanha").
    if ((TI > 6 && Tail("0588")).is_true() && LCaseIn(Tr(-2), " ja tai ").is_true() &&
        RULE("2i", LCaseIn(LastWordIn(Tr(-6)), kCopulas).is_true())) {
      PredicateAdjective(-6);
      return AppendAndLeave("05");
    }
    if (RULE("2b", (TI > 2 && LCaseIn(LastWordIn(Tr(-2)), kCopulas)).is_true())) {
      PredicateAdjective();

    } else if (RULE("2d", AfterCopulaAndDegreeAdverb())) {
      // 2d: the same with an adverb of degree between: "me olemme hyvin
      //     v\xE4syneit\xE4".
      PredicateAdjective(-4);
    } else {
      // 2a: an adjective with a word after it in the clause stands before
      //     its noun and keeps its base form: "A careful reader" gave
      //     "Huolellista lukija", "The first day" "Ensimmäistä päivä".
      if (!RULE("2a", Sr(1) == " " && !LCaseIn(Sr(2), " and or but ").is_true())) InenReplacements();
      // 2c: an adjective that ends the clause after any other verb tells
      //     how or when: "He tulivat kotiin my\xF6h\xE4\xE4n" ("late" gave
      //     "my\xF6h\xE4ist\xE4").
      //     (Nested: a failed read must not let the block run.)
      //     (So after a phrase of the dictionary that holds its verb, first
      //     in the sentence: "It got dark early." gives "Tuli pime\xE4
      //     aikaisin.", was "aikaista".)
      for (const PredicateRow& row : kAdverbForms) {
        const bool phrase_first = (TI == 3 && Tr(0) == row.adjective && Contains(Tr(-2), " ")).is_true() &&
                                  !LCaseIn(LastWordIn(Tr(-2)), kCopulas).is_true() &&
                                  !LCaseIn(FirstWordOf(Tr(-2)), kCopulas).is_true();
        if (!(TI > 4 && Tr(0) == row.adjective).is_true() && !phrase_first) continue;
        if (phrase_first || (Sr(1) != " " && !LCaseIn(LastWordIn(Tr(-4)), kCopulas)).is_true()) {
          STEP("2c");
          Tr(0) = row.predicate;  // "on liian my\xF6h\xE4ist\xE4" stays
        }
      }
      // 2f: "early" and "late" after a verb, before a word of time, tell
      //     when: "I get up early every day." gives "Nousen aikaisin joka
      //     p\xE4iv\xE4." (was "aikainen joka p\xE4iv\xE4").
      for (const PredicateRow& row : kWhenForms) {
        if (!(TI > 2 && Tr(0) == row.adjective && Sr(1) == " ").is_true()) continue;
        if (RULE("2f", LCaseIn(Sr(2), kTimeWordsAfter) && !LCaseIn(LastWordIn(Tr(-2)), kCopulas))) {
          Tr(0) = row.predicate;
        }
      }
    }
    return AppendAndLeave("05");
  }
  // 3d: after a copula and "not" ("were", "ei"), the adjective agrees as
  //     after the copula: "The children were not hungry." gives "Lapset
  //     eiv\xE4t olleet n\xE4lk\xE4isi\xE4." (was "n\xE4lk\xE4inen"); the slots stay
  //     as they are for the rules after.
  if (GATED(ClassIs(5) && CodesEnd("78"), "3d",
            Tri((Tail("9578") && WordClass == 5 && TI > 4 && Tr(-2) == "ei" && LCaseIn(LastWordIn(Tr(-4)), kCopulas))
                    .is_true()))) {
    PredicateAdjective(-4);
  }
  // 3: "is big": the adjective after the copula, which is absorbed.
  if (GATED(ClassIs(5) && CodesEnd("95"), "3", Tail("95") && WordClass == 5)) {
    PredicateAdjective();
    if (RULE("3a", Sr(2) == "about")) Sr(2) = "from";
    SetCodesR(-2, "88");
    return AppendAndLeave("05");
  }
  // 4: "work?" in a question: "toimia".
  if (GATED(LastSourceMisses() || WordIs("ty\xF6skennell\xE4"), "4", Tr(0) == "ty\xF6skennell\xE4" && S(SourceTokenCount) == "?")) Tr(0) = "toimia";
  // 5: codes appended at once.
  for (CodeRow& row : kCodesAtOnce) {
    if (core::FireGated(row.site, ClassIs(row.word_class) && CodesEnd(row.last),
                        [&] { return Tail(row.last) && WordClass == row.word_class; })) {
      return AppendAndLeave(row.code);
    }
  }
  // 6: number and tense from the English headword: "houses" is plural.
  STEP("6");
  {
    Text typed;
    typed = LCase(Sr(0));
    // (Guarded: "people" stays the plural entry rule 0a made it, "Minä näin
    // ihmisiä.")
    // (Nor a noun Finnish has only in the plural: "the ladder" is
    // "tikapuut", transfer pl.)
    if (RULE("6.1", typed == EnglishHeadword && PluralFlag > 0 && typed != "people" &&
                        !Tri(enfi::IsStemOfPluralOnlyNoun(Tr(0)))))
      PluralFlag = 0;
    if (RULE("6.2", typed == EnglishHeadword + "s" && PluralFlag == 0)) PluralFlag = 1;
    if (RULE("6.3", typed == EnglishHeadword + "d" && Tense == 0)) Tense = 1;
  }
  // 7: "is having had": "have" after the first auxiliary of the sentence.
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 4, "7", TI > 4 && WordClass == 3 && Tense > 0)) {
    if (RULE("7a", TI - 4 == g_call.first_auxiliary)) {
      ConvertHaveAfterBe(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 8: "kun" before a past verb: a participle.
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "8", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("8a", LCaseIs(Tr(-2), "kun"))) Tense = 3;
  }
  // 9: "voisi" before a present verb: "voi".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && TI.value() > 2, "9", TI > 2 && WordClass == 3 && Tense == 0)) {
    if (RULE("9a", Tr(-2) == "voisi")) {
      Tr(-2) = "voi";
      return AppendAndLeave("03");
    }
  }
  // 10: "my" is finished.
  if (GATED(ClassIs(98), "10", WordClass == 98)) {
    AppendCode("98");
    WordDoneFlag = 1;
    return kLeave;
  }
  // 11: "kanssa my": the possessive suffix.
  if (GATED(CodesEnd("6198"), "11", Tail("6198"))) {
    AttachPossessiveSuffix(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 12: "in my house": "minun talossani".
  if (GATED(CodesEnd("9098") || CodesEnd("909801") || CodesEnd("909805"), "12", Tail("909801") || Tail("909805") || (Tail("9098") && WordClass == 5) ||
                     (Tail("9098") && WordClass < 3))) {
    TranslateGenitiveAndPossessive(WordDoneFlag);
    return kLeave;
  }
  // 13: "my house": "minun taloni".
  if (PossessiveSuffix()) return kLeave;
  // 14: "helsinkiläinen" after a noun is a noun.
  if (GATED(Misses(0) || (ClassIs(5) && CodesEnd("01")), "14",
            Tail("01") && WordClass == 5 && InList(Right(Tr(0), 6), " lainen l\xE4inen "))) WordClass = 1;
  // 15: "in talo 12": the number joins the noun.
  if (GATED(Misses(0) || (CodesEnd("9001") && WordHoldsDigit()), "15", Val(Tr(0)) > 0 && Tail("9001"))) {
    MergeBlank();
    return kLeave;
  }
  // 16: "he was taken": "hänen".
  if (GATED(ClassIs(3) && CodesEnd("2995"), "16", Tail("2995") && WordClass == 3 && Tense > 0)) {
    Num index;
    index = TI - 4;
    MakeGenitivePronoun(index);
  }
  // 17: "big red": two adjectives share a slot.
  if (GATED(ClassIs(5) && NumIs(ClauseClassSum, 0) && CodesEnd("05"), "17", Tail("05") && ClauseClassSum == 0 && WordClass == 5)) {
    MergeBlank();
    return kLeave;
  }
  // 18: "John's book of": "from".
  if (GATED(ClassBelow(3) && CodesEnd("01"), "18", Tail("01") && WordClass < 3)) {
    if (RULE("18a", EndsWith(Sr(-2), "'s") && Sr(2) == "of")) Sr(2) = "from";
  }
  // 19: "John's," before punctuation: a genitive.
  if (GATED(SourceMisses(0) || (ClassBelow(3) && NumIs(ClauseClassSum, 0)), "19",
            EndsWith(Sr(0), "'s") && ClauseClassSum == 0 && TI > 2 && WordClass < 3)) {
    if (RULE("19a", Tr(-1) != " " && PluralFlag == 0)) {
      AppendCode("01");
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 20a: "for three years": a length of time is no translative ("kolmeksi
  //      vuosiksi"): "for" goes and the number stays as it is, so that its
  //      noun takes the partitive, "kolme vuotta".
  //      (Nested: a read before the first word or past the last must not
  //      let the block run.)
  if (Tail("90") && WordClass == 5 && TI > 2 && SI + 2 <= SourceTokenCount) {
    // 20t: so for the numbers the list lacks ("for forty years" gave
    //      "nelj\xE4kymmenn\xE4ksi vuosiksi").
    if (RULE("20a", LCaseIs(Tr(-2), "for") && InList(Sr(0), NumberWords) &&
                        LCaseIn(Sr(2), kTimeUnitsAfterFor)) ||
        RULE("20t", LCaseIs(Tr(-2), "for") && Tri(enfi::SpelledNumberOfOurOwn(LCase(Sr(0)).str())) &&
                        LCaseIn(Sr(2), kTimeUnitsAfterFor))) {
      Tr(-2) = "";
      SetCodesR(-2, "88");
      return AppendAndLeave("05");
    }
  }
  // 20y: "in 1990": a year is "vuonna 1990", never the inessive "1990ssa".
  if (Tail("90") && WordClass == 5 && TI > 2) {
    if (RULE("20y", (LCaseIs(Tr(-2), "in") && Len(Tr(0)) == 4 && FirstIsDigit(Tr(0)) && LastIsDigit(Tr(0)) &&
                         Val(Tr(0)) >= 1000 && Val(Tr(0)) <= 2100)
                            .is_true())) {
      Tr(-2) = "";
      SetCodesR(-2, "88");
      Tr(0) = "vuonna " + Tr(0);
      return AppendAndLeave("05");
    }
  }
  // 20: "in big": the adjective takes the case.
  if (GATED(ClassIs(5) && CodesEnd("90"), "20", Tail("90") && WordClass == 5)) {
    const Num history_before = Len(ClassHistory);
    InflectFinnishNounPhrase();
    return AppendOnceAndLeave(history_before, "05");
  }
  // 21: "in big red": the second adjective too, in one slot.
  if (GATED(ClassIs(5) && CodesEnd("9005"), "21", Tail("9005") && WordClass == 5)) {
    InflectFinnishNounPhrase();
    MergeSeparator();
    SetCodesR(0, "01");
    return kLeave;
  }
  // 22: "Cats of": the plural first word, "kissoja"; else "kissat".
  if (GATED(ClassBelow(3) && NumIs(TI, 1), "22", TI == 1 && WordClass < 3 && PluralFlag > 0)) {
    Num form;
    Text t;
    Paradigm(1, TI);
    form = 3;
    t = "pl";
    if (RULE("22a", Sr(2) == "of")) {
      form = 4;
      t = "  ";
    }
    Tr(0) = FormOf(TI, form);
    ClassHistory = "01";
    SetTagR(0, t);
    return kLeave;
  }
  // 23: "a broken": the participle is an adjective.
  if (GATED(ClassIs(3) && Tense.value() > 0, "23", SI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("23a", InList(Sr(-2), " a an the ") && !Contains(Tr(0), " "))) {
      Inflect(TI, 2, 3);
      WordClass = 5;
      Tense = 0;
    }
  }
  return kGoOn;
}
bool RunSuffixRules() { return PARLENTO_RUN_BLOCK(RunSuffixRulesBody); }

}  // namespace parlento::enfi01
