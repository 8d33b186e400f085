// The second section of the handler of unrecognised words: compounds with a
// fixed English head chosen by the word's last letters, splits after
// "lais", soft hyphens, headings in capitals, name sequences, a case ending
// cut off a two-part stem, letters typed three times and capitalised
// genitives. The first reading that finds its parts produces the word.
#include "core/rule_rows.h"
#include "unrecognised/unknown_word.h"

#define PARLENTO_RULE_GROUP "unknown.heads"

namespace parlento::unknown {

namespace {

// A first part found, the rest not: the first part's slot is given back.
void DropFirstPart() { GiveUp(); }

// The preposition of the word's case ending ("talossa": "in"), or "" when
// its last three letters are no listed ending.
Text CasePreposition(const Text& word) {
  Num p;
  p = AlignedPosition(CaseEndingList, Right(word, 3));
  if (p > 0) return AlignedGloss(PrepositionList, p);
  return "";
}

// One row of the fixed heads: the word's ending, its candidates (cut and
// ending, tried in order), the English head appended and what it sets.
struct HeadRow {
  const char* name;
  const char* tail;      // compared with the word's last letters
  bool listed;           // tail is a blank-framed list of `length` letters
  int length;
  int cut1;
  const char* ending1;
  int cut2;              // -1: one candidate only
  const char* ending2;
  const char* head;
  int word_class;        // 0: as found
  bool plural;
  bool genitive;
  const char* pending;   // nullptr: unchanged
};

bool RowMatches(const HeadRow& row) {
  if (row.listed) return CurrentEndsIn(row.length, row.tail);
  return CurrentEnds(row.tail);
}

void ApplyRow(const HeadRow& row) {
  Append(row.head);
  if (row.plural) PluralFlag = 1;
  if (row.genitive) gen(TargetIndex) = 1;
  if (row.word_class > 0) WordClass = row.word_class;
  if (row.pending != nullptr) PendingWord = row.pending;
}

bool TryRow(const HeadRow& row) {
  if (!RowMatches(row)) return false;
  if (LookUp(row.cut1, row.ending1) || (row.cut2 >= 0 && LookUp(row.cut2, row.ending2))) {
    ApplyRow(row);
    return true;
  }
  return false;
}

// 2: "juustolähteiden" and farms in -laistila.
constexpr HeadRow kFirstHeads[] = {
    // 2.1: "hämäläistila" -- "Häme farm".
    {"2.1", " laistila läistila "_w, true, 8, 8, "", 9, "i", " farm", 0, false, false, nullptr},
    // 2.2: "tietolähteiden" -- "information source", plural genitive.
    {"2.2", "lähteiden"_w, false, 0, 9, "", -1, "", " source", 0, true, true, nullptr},
};

// 4: heads after the plural names.
constexpr HeadRow kHeads[] = {
    // 4.2: "kouluajat" -- "school time", plural.
    {"4.2", "ajat", false, 0, 4, "", -1, "", " time", 1, true, false, nullptr},
    // 4.3: "yksityishenkisen" -- "private person", genitive.
    {"4.3", "henkisen", false, 0, 8, "", -1, "", " person", 1, false, true, nullptr},
    // 4.4: "hovioikeus" -- "court"; "korkeinoikeus" through "korkein".
    {"4.4", "oikeus", false, 0, 6, "nen", 10, "", " court", 1, false, false, nullptr},
};
constexpr HeadRow kLaterHeads[] = {
    // 4.6: "lähtökohtaa" -- "starting place".
    {"4.6", "kohtaa", false, 0, 6, "", -1, "", " place", 1, false, false, nullptr},
    // 4.7: "kotimaanlennon" -- "domestic flight", genitive.
    {"4.7", "lennon", false, 0, 6, "", -1, "", " flight", 1, false, true, nullptr},
    // 4.8: "ranskalaiskoneen" -- "French plane", genitive.
    {"4.8", "laiskoneen", false, 0, 7, "nen", -1, "", " plane", 1, false, true, nullptr},
    // 4.9: "venäläiskonetta" -- "Russian plane".
    {"4.9", "laiskonetta", false, 0, 8, "nen", -1, "", " plane", 0, false, false, nullptr},
};

// 6: endings with no head or a head of their own.
constexpr HeadRow kEndings[] = {
    {"6.1", "nen", false, 0, 3, "", -1, "", "", 0, false, false, nullptr},
    // 6.2: "Virtaselle" -- "to".
    {"6.2", "selle", false, 0, 5, "", -1, "", "", 0, false, false, "to"},
    // 6.3: "rakennuslupaa" -- "building permit".
    {"6.3", "lupaa", false, 0, 5, "", -1, "", " permit", 0, false, false, nullptr},
    // 6.4: "hirvikanta" -- "elk population".
    {"6.4", "kanta", false, 0, 5, "", -1, "", " population", 0, false, false, nullptr},
};

// 8: heads of words that are no numbers and hold no hyphen.
constexpr HeadRow kNameHeads[] = {
    // 8.1: "suomalaislasta" -- "Finnish child", plural.
    {"8.1", "laislasta", false, 0, 6, "nen", -1, "", " child", 1, true, false, nullptr},
};
// 8.3: "kuopiolaiselle" -- "Kuopio resident", "to".
constexpr HeadRow kResidentTo = {"8.3", "laiselle", false, 0, 8, "", 9, "i", " resident", 0, false,
                                 false, "to"};

const core::RowSites kFirstHeadSites(PARLENTO_RULE_GROUP, kFirstHeads);
const core::RowSites kHeadSites(PARLENTO_RULE_GROUP, kHeads);
const core::RowSites kLaterHeadSites(PARLENTO_RULE_GROUP, kLaterHeads);
const core::RowSites kEndingSites(PARLENTO_RULE_GROUP, kEndings);
const core::RowSites kNameHeadSites(PARLENTO_RULE_GROUP, kNameHeads);
constexpr HeadRow kResidentToRows[] = {kResidentTo};
const core::RowSites kResidentToSites(PARLENTO_RULE_GROUP, kResidentToRows);

// The rows in order; true when one produced the word.
template <std::size_t N>
bool RunRows(const HeadRow (&rows)[N], const core::RowSites& sites) {
  for (std::size_t i = 0; i < N; ++i) {
    if (TryRow(rows[i])) {
      sites.Record(i);
      return true;
    }
  }
  return false;
}

// 3: "suomalaiskoneita" -- the word of origin in -lainen and the rest.
bool SplitAfterLais() {
  Num& TI = TargetIndex;
  Num p;
  p = InStr(CurrentWord, "lais");
  if (p == 0) p = InStr(CurrentWord, "läis"_w);
  if (p == 0) return false;
  CurrentWord = Left(CurrentWord, p + 2) + "nen";
  if (!LookUp(0)) return false;
  WordHandled = 0;
  CurrentWord = Mid(SavedWord, p + 4);
  if (EndingWithin(CurrentWord, 2, "aaää"_w)) {
    LookUp(1);
  } else {
    LookUp(0);
  }
  if (!Found() && CurrentEnds("n")) {
    if (LookUp(1)) gen(TI) = 1;
  }
  // 3.6: "suomalaisvoittoa" -- "Finnish victory"; a leading preposition of
  // the rest goes to PendingWord.
  if (RULE("3.6", Found())) {
    Num blank;
    blank = InStr(T(TI), " ");
    if (blank > 0) {
      if (InList(Left(T(TI), blank - 1), PrepositionList).is_true()) {
        PendingWord = Left(T(TI), blank - 1);
        T(TI) = Mid(T(TI), blank + 1);
        if (BeginsWith(T(TI), "the ").is_true()) T(TI) = Mid(T(TI), 5);
      }
    }
    Join();
    gen(TI) = gen(TI + 1);
    return true;
  }
  DropFirstPart();
  return false;
}

// 5: a soft hyphen typed inside the word.
bool SoftHyphen() {
  Num p;
  p = InStr(SavedWord, "\xAD");
  if (p == 0) return false;
  // 5.1: the word without it.
  CurrentWord = Left(SavedWord, p - 1) + Mid(SavedWord, p + 1);
  if (RULE("5.1", LookUp(0))) return true;
  CurrentWord = Left(SavedWord, p - 1);
  if (!LookUp(0)) return false;
  CurrentWord = LCase(Mid(S(SourceIndex), p + 1));
  if (!LookUp(0)) Analyse();
  // 5.3: both halves found: "auto­talli" -- "car garage".
  if (RULE("5.3", Found())) {
    Join();
    return true;
  }
  DropFirstPart();
  return false;
}

// 9: a capitalised word after a capitalised word: two known parts, or a name.
bool NameSequence() {
  Num& SI = SourceIndex;
  if (!(SI > 2).is_true()) return false;
  if (!(BeginsWithCapital(S(SI - 2)) && BeginsWithCapital(S(SI))).is_true()) return false;
  for (int i = 3; i <= static_cast<int>(SavedWord.size()); ++i) {
    CurrentWord = Left(SavedWord, i);
    if (!LookUp(0)) continue;
    CurrentWord = DropFirst(SavedWord, i);
    // 9.1: "Suomen Pankkiliitto" -- "bank union".
    if (RULE("9.1", LookUp(0))) {
      Join();
      return true;
    }
    DropFirstPart();
  }
  // 9.2: "Matti Nykäsellä" -- the name, the ending's preposition pending.
  STEP("9.2");
  CurrentWord = SavedWord;
  Num p;
  p = AlignedPosition(CaseEndingList, Right(SavedWord, 3));
  if (p > 0) {
    PendingWord = AlignedGloss(PrepositionList, p);
    CurrentWord = DropLast(CurrentWord, 3);
    CurrentWord = UCase(Left(CurrentWord, 1)) + Mid(CurrentWord, 2);
  }
  NewSlot(CurrentWord);
  LookedUpForm = CurrentWord;
  WordHandled = 1;
  WordClass = 2;
  return true;
}

// 10: "kaupunginvaltuustossa" -- the ending cut, the stem in two known parts.
bool CaseEndingCompound() {
  Text preposition;
  Text stem;
  preposition = CasePreposition(SavedWord);
  if (preposition != "") {
    stem = DropLast(SavedWord, 3);
    PendingWord = preposition;
    for (int i = static_cast<int>(stem.size()) - 3; i >= 3; --i) {
      CurrentWord = Left(stem, i);
      LookUp(0);
      if (!Found() && CurrentEnds("en")) LookUp(2, "i");
      if (!Found() && CurrentEnds("n")) LookUp(1);
      if (!Found() && CurrentEnds("nnan")) LookUp(3, "ta");
      if (!Found() && CurrentEnds("don")) LookUp(3, "to");
      if (!Found()) continue;
      CurrentWord = DropFirst(stem, i);
      LookUp(0);
      if (!Found() && Contains(CurrentWord, "-").is_true()) HyphenCompound();
      if (!Found()) Analyse();
      if (RULE("10.2", Found())) {
        Join();
        PendingWord = preposition;
        return true;
      }
      DropFirstPart();
    }
  }
  PendingWord = "";
  return false;
}

// 11: "kahvvvia" -- one of three equal letters taken out.
bool TripleLetter() {
  Text shortened;
  shortened = LCase(S(SourceIndex));
  const int length = static_cast<int>(shortened.size());
  for (int i = 1; i <= length; ++i) {
    Text a, b, c;
    a = Mid(shortened, i, 1);
    b = Mid(shortened, i + 1, 1);
    c = Mid(shortened, i + 2, 1);
    if (c == "" || !(a == b && b == c).is_true()) continue;
    shortened = Left(shortened, i) + Mid(shortened, i + 2);
    CurrentWord = shortened;
    LookUp(0);
    if (!Found() && Contains(CurrentWord, "-").is_true()) HyphenCompound();
    if (!Found()) Analyse();
    if (RULE("11", Found())) return true;
  }
  return false;
}

}  // namespace

bool CompoundHeads() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // 2, 3: on the word as the first section left it.
  if (RunRows(kFirstHeads, kFirstHeadSites)) return true;
  if (SplitAfterLais()) return true;
  CurrentWord = SavedWord;
  // 4.1: "Virtalaiset" -- a family name in the plural.
  if (RULE("4.1", CurrentEndsIn(6, " laiset läiset "_w) && BeginsWithCapital(S(SI)))) {
    NewSlot(DropLast(SavedWord, 6));
    WordHandled = 1;
    PluralFlag = 1;
    WordClass = 2;
    return true;
  }
  if (RunRows(kHeads, kHeadSites)) return true;
  // 4.5: "tuomiokirkossa" -- "cathedral church", "in"; an unknown
  // capitalised first part is kept as typed.
  if (RULE("4.5", CurrentEnds("kirkossa"))) {
    LookUp(8);
    if (!Found() && BeginsWithCapital(S(SI)).is_true()) {
      NewSlot(DropLast(S(SI), 8));
      WordHandled = 1;
    }
    if (Found()) {
      Append(" church");
      WordClass = 1;
      PendingWord = "in";
      return true;
    }
  }
  if (RunRows(kLaterHeads, kLaterHeadSites)) return true;
  if (SoftHyphen()) return true;
  CurrentWord = SavedWord;
  if (RunRows(kEndings, kEndingSites)) return true;
  // 7: "UUSI HALLITUS" -- a heading in capitals is read in lower case.
  // (The previous word is read only after the guard: the first word keeps
  // its capitals.)
  if ((SI > 2).is_true()) {
    if (RULE("7", TypedInCapitals(S(SI)) && TypedInCapitals(S(SI - 2)) && Val(S(SI - 2)) == 0)) {
      S(SI) = LCase(S(SI));
    }
  }
  if ((Val(SavedWord) == 0 && !Contains(SavedWord, "-")).is_true()) {
    if (RunRows(kNameHeads, kNameHeadSites)) return true;
    // 8.2: "Imatrankosken" -- the place name "imatrankoski", genitive.
    if (RULE("8.2", CurrentEnds("kosken"))) {
      NewSlot(DropLast(SavedWord, 2) + "i");
      WordHandled = 1;
      WordClass = 2;
      gen(TI) = 1;
      return true;
    }
    if (RunRows(kResidentToRows, kResidentToSites)) return true;
  }
  if (NameSequence()) return true;
  if (CaseEndingCompound()) return true;
  if (TripleLetter()) return true;
  // 12: "Virtasen" in mid-sentence -- a name in the genitive.
  if (RULE("12", BeginsWithCapital(S(SI)) && EndsWith(S(SI), "n") && SI > 1)) {
    WordHandled = 1;
    WordClass = 2;
    NewSlot(EndsWith(S(SI), "in").is_true() ? DropLast(S(SI), 2) : DropLast(S(SI), 1));
    gen(TI) = 1;
    return true;
  }
  // 13: on to the prefix split.
  STEP("13");
  CurrentWord = LCase(S(SI));
  UnknownWordPrefixSplit = 1;
  DictionaryHeadword = S(SI);
  Yield();
  return false;
}

}  // namespace parlento::unknown
