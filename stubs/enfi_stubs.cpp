// Stand-ins for the English-to-Finnish verb-phrase and noun-phrase
// procedures, as far as the first stage of the chain relies on them. Each does what its callers rely on; the small
// procedures whose whole work is fixed are written out, the large ones do
// the least (reset the done flag, keep the word).
#include "core/text_finnish.h"
#include "core/text_head.h"
#include "engine/procedures.h"

namespace parlento {

namespace {

// An alias of the shared index: assigning to TI moves TargetIndex for the callers too.
Num& TI = TargetIndex;

// The ending with front vowels when the word's last vowel of a or ä, o or
// ö, u or y is a front one ("kylä" gives "llä", "yliopisto" keeps "lla").
Text HarmonyOf(const Text& word, const Text& ending) {
  const std::string& w = word.str();
  for (auto it = w.rbegin(); it != w.rend(); ++it) {
    char c = *it;
    if (c == 'a' || c == 'o' || c == 'u') return ending;
    if (c == '\xE4' || c == '\xF6' || c == 'y') return Replace(ending, "a", "\xE4");
  }
  // A word whose only vowels are e and i takes front vowels: "tie" turns "lla" into "llä".
  return Replace(ending, "a", "\xE4");
}

// Splits the words after the first blank off slot i: the slot keeps its
// first word, the rest (with its blank) is returned.
Text SplitRestOf(const Num& i) {
  Text rest;
  Num p;
  // For "tulla mukaan" p is 6: the slot keeps "tulla" and " mukaan" is returned. Without a blank
  // the slot stays whole and the result is empty. Callers split first because StemOf cuts letters
  // from the end of the slot.
  p = InStr(T(i), " ");
  if (p > 0) {
    rest = Mid(T(i), p);
    T(i) = Left(T(i), p - 1);
  }
  return rest;
}

// Prepares FormCut and FormTable for the word in slot i. They are shared, so read them before the
// next paradigm is built. A slot that is not ok leaves the earlier values standing.
void ParadigmOfSlot(int mode, const Num& i) {
  SlotRef<Text> slot = T(i);
  if (!slot.ok()) return;
  Num m;
  m = mode;
  BuildFinnishParadigm(m, *slot.ptr());
}

// FormCut fits only the word whose paradigm was built last, so build it for this slot first and
// take the stem before T(i) is rewritten.
Text StemOf(const Num& i) { return Left(T(i), Len(T(i)) - FormCut); }

// The case form of the noun in T(i) after the English preposition `prep`:
// "to" and "into" the illative, the others the ending that stands in the
// same column of CaseEndingList; "" when the preposition asks for none.
Text CaseFormAfter(const Text& prep, const Num& i) {
  Text form, ending;
  Num p;
  if (prep == "to" || prep == "into") {
    ParadigmOfSlot(1, i);
    form = StemOf(i) + FormTable(PluralFlag > 0 ? 9 : 8);
    return form;
  }
  p = InStr(PrepositionList, " " + prep + " ");
  if (!(p > 0)) return form;
  // The width includes the blanks around the preposition: for "from" six characters are taken at p
  // and trimmed. An empty column returns before any paradigm is built.
  ending = Trim(Mid(CaseEndingList, p, Len(prep) + 2));
  if (ending == "") return form;
  ParadigmOfSlot(1, i);
  form = StemOf(i) + FormTable(PluralFlag > 0 ? 6 : 5) + HarmonyOf(T(i), ending);
  return form;
}

}  // namespace

// ---- Verb phrases. ----
PARLENTO_STUB void BuildFinnishVerbPhrase() {
  // Only class 7 is finished here; for other classes the flag stays 0 and just the first letter is
  // lowered.
  WordDoneFlag = 0;
  T(TI) = LCase(Left(T(TI), 1)) + Mid(T(TI), 2);
  if (WordClass == 7) {
    Num index, form;
    Text ending;
    index = TI;
    form = 4;
    ConjugateFinnishVerb(index, form, ending);
    AppendCode("03");
    WordDoneFlag = 1;
  }
}

// BuildConditionalOlisi and ConjugateFinnishVerb stand in en_fi_stubs.cpp.

PARLENTO_STUB void AddPersonEnding() {
  Text rest, plural, ending, pronoun, subject;
  // Two forms serve here: Tense 0 picks FormTable(1), the present, and anything above 1 is lowered
  // to 1, which picks FormTable(2), the past.
  if (Tense > 1) Tense = 1;
  rest = SplitRestOf(TI);
  plural = "vat";
  if (!(Right(T(TI), 1) != "\xE4")) plural = "v\xE4t";
  ParadigmOfSlot(2, TI);
  pronoun = T(TI - 2);
  subject = LCase(T(TI - 2));
  struct Person {
    const char* word;
    const char* ending;
    const char* pronoun;
  };
  static const Person kPersons[] = {{"i", "n", "min\xE4"}, {"you", "t", "sin\xE4"}, {"we", "mme", "me"},
                                    {"they", "*", "he"},   {"he", "", "h\xE4n"},   {"she", "", "h\xE4n"},
                                    {"it", "", "se"},      {"min\xE4", "n", "min\xE4"}, {"sin\xE4", "t", "sin\xE4"},
                                    {"me", "mme", "me"},   {"h\xE4n", "", "h\xE4n"}, {"set", "", "se"}};
  // A subject outside the table keeps its text and gets no ending here. The mark "*" takes the
  // plural ending chosen above.
  for (const Person& p : kPersons) {
    if (subject == p.word) {
      ending = Text(p.ending) == "*" ? plural : Text(p.ending);
      pronoun = p.pronoun;
    }
  }
  // The third person singular of the present repeats the last letter of form 1: a form ending in
  // "u" gets a second "u".
  if (InList(subject, " he she it h\xE4n set ") && Tense == 0) ending = Right(FormTable(1), 1);
  // With the subject "they" and Tense 1, "tehdä" loses three letters and takes "ki" and "vät",
  // which gives "tekivät".
  if (T(TI) == "tehd\xE4") {
    FormTable(2) = "ki";
    FormCut = 3;
  }
  T(TI) = StemOf(TI) + FormTable(Tense + 1) + ending + rest;
  T(TI - 2) = pronoun;
  SetCode(TI - 2, "88");
  AppendCode("03");
}

// Looks for code 95 two and four slots back, the further one winning, and returns with done at 0
// when neither has it. "minulla on" becomes "olen" and the verb takes form 4. A phrase outside the
// table keeps its text but is still recoded, and done is still 1.
PARLENTO_STUB void ConvertHaveAfterBe(Num& done) {
  done = 0;
  Num k;
  k = 0;
  if (code(TI - 2) == "95") k = 2;
  if (code(TI - 4) == "95") k = 4;
  if (k == 0) return;
  static const char* const kPhrases[][2] = {{"minulla on", "olen"},       {"sinulla on", "olet"},
                                             {"meill\xE4 on", "olemme"},   {"heill\xE4 on", "he ovat"},
                                             {"h\xE4nell\xE4 on", "h\xE4n on"}, {"sill\xE4 on", "se on"}};
  Text before;
  before = LCase(T(TI - k));
  for (const auto& row : kPhrases) {
    if (before == row[0]) T(TI - k) = row[1];
  }
  SetCode(TI - k, "88");
  Tense = 2;
  Num index, form;
  Text ending;
  index = TI;
  form = 4;
  ConjugateFinnishVerb(index, form, ending);
  AppendCode("03");
  done = 1;
}

// Joins three slots into an object and its verb: the pronoun four slots back goes into the
// partitive, the slot between is emptied and the verb takes form 6, with its split-off words put
// back behind it.
PARLENTO_STUB void MakePartitiveObjectPronoun() {
  Text rest, object;
  rest = SplitRestOf(TI);
  ParadigmOfSlot(2, TI);
  object = LCase(T(TI - 4));
  Text pronoun;
  pronoun = T(TI - 4);
  if (InList(object, " i me min\xE4 ")) pronoun = "minua";
  if (InList(object, " you sin\xE4 ")) pronoun = "sinua";
  if (InList(object, " we me ")) pronoun = "meit\xE4";
  if (InList(object, " they heid\xE4n ")) pronoun = "heit\xE4";
  if (InList(object, " he she h\xE4nen h\xE4n ")) pronoun = "h\xE4nt\xE4";
  if (InList(object, " it se ")) pronoun = "sit\xE4";
  T(TI) = StemOf(TI) + FormTable(6) + rest;
  T(TI - 4) = pronoun;
  T(TI - 2) = "";
  // Each word has two characters in ClassHistory and words stand two slots apart, so slot number
  // and character position agree: with TI at 5, characters 1 to 4 are the codes of slots 1 and 3.
  MidSet(ClassHistory, TI - 4, 4, "8888");
  AppendCode("03");
}

// The phrases sought are the ones ConvertHaveAfterBe writes: "olen" two slots back becomes the
// object "minua" and the verb turns passive.
PARLENTO_STUB void BuildPersonalPassive() {
  static const char* const kObjects[][2] = {{"olen", "minua"},     {"olet", "sinua"},       {"olemme", "meit\xE4"},
                                             {"he ovat", "heit\xE4"}, {"h\xE4n on", "h\xE4nt\xE4"}, {"se on", "sit\xE4"}};
  Text before;
  before = LCase(T(TI - 2));
  for (const auto& row : kObjects) {
    if (before == row[0]) T(TI - 2) = row[1];
  }
  ParadigmOfSlot(2, TI);
  Text ending;
  ending = "t\xE4\xE4n";
  if (Right(T(TI), 1) == "a") ending = "taan";
  // This changes the shared table itself, so form 6 stays altered until it is written again. A
  // form without "tiin" is used as it is.
  FormTable(6) = Replace(FormTable(6), "tiin", ending);
  T(TI) = StemOf(TI) + FormTable(6);
  AppendCode("03");
}

// ---- Noun phrases. ----
// InflectFinnishNounPhrase stands in en_fi_stubs.cpp.

PARLENTO_STUB void AttachPossessiveSuffix(Num& done) { done = 0; }

// Acts only on class 3 with a Tense above 0. After code 88 the verb is finished in form 2 and done
// is 1. In the other cases it becomes class 5 in form 3 with done still 0, and its code is left to
// be appended later, as TranslateGenitiveAndPossessive does for class 5.
PARLENTO_STUB void ReclassifyNounOrVerb(Num& done) {
  done = 0;
  if (!(WordClass == 3 && Tense > 0)) return;
  Text last, rest;
  last = Right(ClassHistory, 2);
  if (last == "88" && Tense == 1) {
    rest = SplitRestOf(TI);
    ParadigmOfSlot(2, TI);
    T(TI) = StemOf(TI) + FormTable(2) + rest;
    AppendCode("03");
    done = 1;
    return;
  }
  if ((last == "90" && Tense > 0) || (last == "01" && Tense == 2 && InList(S(SourceIndex + 2), PrepositionList)) ||
      (last == "03" && Tense == 1)) {
    rest = SplitRestOf(TI);
    ParadigmOfSlot(2, TI);
    T(TI) = StemOf(TI) + FormTable(3) + rest;
    WordClass = 5;
    Tense = 0;
  }
}

// Inflects nothing, but the word's class is still kept in SavedWordClass.
PARLENTO_STUB void InflectCoordinatedNouns(Num& done) {
  done = 0;
  SavedWordClass = WordClass;
}

// The slot is compared as it stands, without lowering its case; a word outside the table is left
// alone.
PARLENTO_STUB void MakeGenitivePronoun(Num& index) {
  static const char* const kGenitives[][2] = {{"i", "minun"},       {"you", "sinun"},    {"we", "meid\xE4n"},
                                               {"they", "heid\xE4n"}, {"he", "h\xE4nen"}, {"she", "h\xE4nen"},
                                               {"it", "sen"}};
  for (const auto& row : kGenitives) {
    if (T(index) == row[0]) {
      T(index) = row[1];
      return;
    }
  }
}

PARLENTO_STUB void TranslateGenitiveAndPossessive(Num&) {
  if (WordClass == 5) {
    AppendCode("05");
    return;
  }
  if (Right(CasedSourceWord, 2) == "'s" && WordClass < 3) {
    ParadigmOfSlot(1, TI);
    T(TI) = StemOf(TI) + FormTable(1);
    AppendCode("01");
    SetTag(TI, "g1");
    return;
  }
  if (Right(CasedSourceWord, 2) == "s'" && WordClass < 3) {
    ParadigmOfSlot(1, TI);
    T(TI) = StemOf(TI) + FormTable(2);
    AppendCode("01");
    SetTag(TI, "g1");
    return;
  }
  // A word between determiner and noun is joined to the noun: with TI at 7, slot 7 moves into slot
  // 5 and the last code is dropped. The history then ends in 9098 again, as the next test needs.
  if (Right(ClassHistory, 6) == "909805" || Right(ClassHistory, 6) == "909801") {
    T(TI - 2) = T(TI - 2) + " " + T(TI);
    TI = TI - 2;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
  }
  if (!(Right(ClassHistory, 4) == "9098" && WordClass < 3)) return;
  if (T(TI - 4) == "for") T(TI - 4) = "to";
  Text prep, ending, suffix, pronoun, noun;
  prep = T(TI - 4);
  noun = T(TI);
  // The case ending alone: the form after the preposition less the stem.
  ending = CaseFormAfter(prep, TI);
  // Built again because CaseFormAfter may return without building one. If stem and form make
  // "talo", four letters, "talossa" leaves "ssa" as the ending.
  ParadigmOfSlot(1, TI);
  Num stem_len;
  stem_len = Len(StemOf(TI) + FormTable(PluralFlag > 0 ? 6 : 5));
  ending = Mid(ending, stem_len + 1);
  Text det;
  det = T(TI - 2);
  if (InList(det, " my minun ")) suffix = "ni", pronoun = "minun";
  if (InList(det, " your sinun ")) suffix = "si", pronoun = "sinun";
  if (InList(det, " our meid\xE4n ")) suffix = "mme", pronoun = "meid\xE4n";
  // The third person repeats the last letter of the case ending before "n": "ssa" gives "an", as
  // in "talossaan".
  if (InList(det, " their heid\xE4n ")) suffix = Right(ending, 1) + "n", pronoun = "heid\xE4n";
  if (InList(det, " his her h\xE4nen ")) suffix = Right(ending, 1) + "n", pronoun = "h\xE4nen";
  if (InList(det, " its sen ")) suffix = Right(ending, 1) + "n", pronoun = "sen";
  T(TI - 2) = pronoun;
  ParadigmOfSlot(1, TI);
  T(TI) = StemOf(TI) + FormTable((tag(TI) == "pl" || PluralFlag > 0) ? 6 : 5) + ending + suffix;
  // Preposition, determiner and noun shrink to two slots: with TI at 5, the pronoun goes to slot
  // 1, the noun to slot 3 and TI becomes 3. The codes are set first, while TI still counts from
  // the old place.
  MidSet(ClassHistory, TI - 4, 4, "8888");
  T(TI - 4) = pronoun;
  T(TI - 2) = T(TI);
  TI = TI - 2;
}

PARLENTO_STUB void ApplyWordSpecificRulesEnFi() {}

// The slot is inflected whole, with no split at the first blank, so the ending goes on its last
// word. A slot that is not ok is left alone.
PARLENTO_STUB void ApplyCaseEnding(Num& mode, Num& index, Num& form) {
  SlotRef<Text> slot = T(index);
  if (!slot.ok()) return;
  BuildFinnishParadigm(mode, *slot.ptr());
  T(index) = StemOf(index) + FormTable(form);
}

// Needs a word two slots back. The last code goes with the slot, which keeps the history in step
// with TI; TI must move last, since the join reads both slots through it.
PARLENTO_STUB void MergeWithPreviousSlot() {
  T(TI - 2) = T(TI - 2) + " " + T(TI);
  ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
  TI = TI - 2;
}

// After "from", "puhuminen" becomes "puhumisesta"; the preposition's slot is then emptied, as the
// ending carries its meaning. Another preposition leaves word and slot unchanged.
PARLENTO_STUB void InflectVerbalNounAfterPreposition() {
  if (!(Right(ClassHistory, 2) == "90" && Right(T(TI), 5) == "minen")) return;
  Text vowel, ending, prep;
  vowel = "a";
  // One front vowel anywhere in the word is enough here, unlike HarmonyOf, which goes by the last
  // deciding vowel.
  if (Contains(T(TI), "\xE4") || Contains(T(TI), "\xF6") || Contains(T(TI), "y")) vowel = "\xE4";
  prep = T(TI - 2);
  if (InList(prep, " in on at ")) ending = "misell" + vowel;
  if (InList(prep, " from ")) ending = "misest" + vowel;
  if (prep == "to") ending = "miselle";
  if (prep == "for") ending = "miseksi";
  if (!(ending != "")) return;
  T(TI) = Replace(T(TI), "minen", ending);
  WordClass = 61;
  SetCode(TI - 2, "88");
  T(TI - 2) = "";
}

}  // namespace parlento
