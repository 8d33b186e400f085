// The possessive-suffix analyser, entry and the rules on whole endings:
// possessives on plural genitives ("kirjojeni" -- "my"), purpose
// infinitives ("ostaakseni" -- "in order for me to"), "after I had"
// participles ("syötyäni" -- "when i have eaten"), present participles
// with -nsa ("ottavansa" -- "that he is taking").
#include "core/rule_rows.h"
#include "finnish/case/possessive.h"

#define PARLENTO_RULE_GROUP "fi.case.possessive"

namespace parlento {

using namespace fi_case;
using namespace fi_case::possessive;

namespace {

struct EndingRow {
  const char* name;
  const char* list;  // blank-framed endings
  int n;
  int cut;
  const char* ending;
  const char* words;  // the pending words, a prefix, or nullptr: SubjectPossessive
};

// Family 1: "kirjojemme" -- "our" before the noun.
constexpr EndingRow kFamily1[] = {
    {"1.1", " jemme ", 5, 5, "", "our"},
    {"1.2", " jeni ", 4, 4, "", "my"},
    {"1.3", " jesi ", 4, 4, "", "your"},
};
// Family 2: "ostaakseni" -- "in order for me to" buy.
constexpr EndingRow kFamily2[] = {
    {"2.1", " aksenne äksenne "_w, 7, 6, "", "in order for you to"},
    {"2.2", " aakseni ääkseni "_w, 7, 5, "", "in order for me to"},
    {"2.3", " aaksesi ääksesi "_w, 7, 5, "", "in order for you to"},
    {"2.4", " aaksemme ääksemme "_w, 8, 6, "", "in order for us to"},
};
// Family 4: the purpose folded into the word: "for me to buy".
constexpr EndingRow kFamily4[] = {
    {"4.1", " aakseni ääkseni "_w, 7, 6, "", "for me to "},
    {"4.2", " akseni äkseni "_w, 6, 5, "", "for me to "},
    {"4.3", " aksesi äksesi "_w, 6, 5, "", "for you to "},
};
// Family 6: "-tee-" plurals: "vaatteeni" -- "my" clothes.
constexpr EndingRow kFamily6[] = {
    {"6.1", " teensa teensä "_w, 6, 6, "de", nullptr},
    {"6.2", " teeni teeni ", 5, 5, "ne", "my"},
    {"6.3", " teesi teesi ", 5, 5, "ne", "your"},
    {"6.4", " teemme teemme ", 6, 6, "ne", "our"},
    {"6.5", " teensa teensä "_w, 6, 6, "ne", nullptr},
};
const core::RowSites kFamily1Sites(PARLENTO_RULE_GROUP, kFamily1);
const core::RowSites kFamily2Sites(PARLENTO_RULE_GROUP, kFamily2);
const core::RowSites kFamily4Sites(PARLENTO_RULE_GROUP, kFamily4);
const core::RowSites kFamily6Sites(PARLENTO_RULE_GROUP, kFamily6);

Text WordsOf(const EndingRow& row) { return row.words != nullptr ? Text(row.words) : SubjectPossessive; }

// Family 1 and 2: the found word of the wanted class keeps the pending words.
template <std::size_t N>
bool PendingFamily(const EndingRow (&rows)[N], const core::RowSites& sites, bool want_verb) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!sites.Fire(i, Last(rows[i].n, rows[i].list))) continue;
    if (!LookUp(rows[i].cut, rows[i].ending)) continue;
    if ((want_verb ? WordClass == 3 : WordClass < 3).is_true()) {
      PendingWord = WordsOf(rows[i]);
      // "siskojeni" -- "my" sisters': the "-je-" is the plural.
      if (!want_verb) PluralFlag = 1;
      return true;
    }
    Discard();
  }
  return false;
}

// Family 3: "syötyäni" -- "when i have eaten".
bool AfterParticiple() {
  Num& TI = TargetIndex;
  Num cut;
  cut = 0;
  if (Last(5, " tuasi tyäsi "_w)) {
    cut = 2;
    PossessiveWord = "you";
  }
  if (Last(5, " tuani tyäni "_w)) {
    cut = 2;
    PossessiveWord = "i";
  }
  if (Last(6, " tuamme tyämme "_w)) {
    cut = 3;
    PossessiveWord = "we";
  }
  if (Last(6, " tuanne tyänne "_w)) {
    cut = 3;
    PossessiveWord = "you";
  }
  if (!RULE("3", cut > 0)) return false;
  const int c = static_cast<int>(cut.value());
  if (LookUp(c) && (WordClass != 3).is_true()) Discard();
  Try(c + 3, "da") || Try(c + 2, "taa") || Try(c + 2, "aa");
  if (!Found()) return false;
  if (!BeginsWith(T(TI), "be ").is_true()) {
    Tense = 2;
    Past();
    Tense = 0;
  } else {
    T(TI) = Mid(T(TI), 4);
  }
  T(TI) = "when " + PossessiveWord + " have " + T(TI);
  WordClass = 9;
  return true;
}

// The -vieni and -viesi rules: "ystävieni" -- "my" friends.
bool PluralGenitiveVa(const char* tail, const char* possessive) {
  if (!Ends(tail)) return false;
  if (!LookUp(4, "a")) return false;
  PendingWord = possessive;
  PluralFlag = 1;
  return true;
}

// The plural genitive "-ien" with an owner's suffix, which takes its "n":
// "vanhempieni" -- "my" parents', "poikiesi" -- "your" sons',
// "isovanhempiemme" -- "our" grandparents'. The singular ends in -i, -a or
// -ä ("vanhempi", "poika", "kynä"); only a noun is read so.
bool PluralGenitiveIe() {
  struct Row {
    const char* tail;
    const char* words;  // nullptr: SubjectPossessive
  };
  static constexpr Row kRows[] = {
      {"ieni", "my"}, {"iesi", "your"}, {"iemme", "our"}, {"ienne", "your"}, {"iensa", nullptr}, {"iens\xE4", nullptr},
  };
  for (const Row& r : kRows) {
    if (!Ends(r.tail)) continue;
    const int n = static_cast<int>(std::string_view(r.tail).size());
    // "pieni", "tieni" and "sieni" are no plurals.
    if (!(Len(CurrentWord) > n + 3).is_true()) return false;
    for (const char* ending : {"i", "a", "\xE4"}) {
      if (!LookUp(n, ending)) continue;
      if ((WordClass < 3).is_true()) {
        STEP("12");
        PluralFlag = 1;
        PendingWord = r.words != nullptr ? Text(r.words) : SubjectPossessive;
        return true;
      }
      Discard();
    }
    return false;
  }
  return false;
}

// "lasteni" -- "my" children's: the plural genitive of "lapsi" with an
// owner's suffix ("lastensa" has a rule of its own).
bool ChildrenOwned() {
  struct Row {
    const char* word;
    int cut;
    const char* words;
  };
  static constexpr Row kRows[] = {
      {"lasteni", 5, "my"}, {"lastesi", 5, "your"}, {"lastemme", 6, "our"}, {"lastenne", 6, "your"},
  };
  for (const Row& r : kRows) {
    if (!Ends(r.word)) continue;
    STEP("12a");
    if (!LookUp(r.cut, "psi")) return false;
    PluralFlag = 1;
    PendingWord = r.words;
    return true;
  }
  return false;
}

// Family 5: "rakkaideni" -- "my" dear.
bool DearOnes() {
  struct Row {
    const char* tail;
    bool genitive;
    const char* words;  // nullptr: SubjectPossessive
  };
  static constexpr Row kRows[] = {
      {"kaidemme", true, "our"}, {"kaideni", true, "my"},       {"kaidenne", true, "your"},
      {"kaidensa", true, nullptr}, {"kaittensa", false, nullptr},
  };
  for (const Row& r : kRows) {
    if (!Ends(r.tail)) continue;
    const int n = static_cast<int>(std::string_view(r.tail).size());
    if (!LookUp(n, "as")) continue;
    STEP("5");
    if (r.genitive) {
      gen(TargetIndex) = 1;
    } else {
      PluralFlag = 1;
    }
    PendingWord = r.words != nullptr ? Text(r.words) : SubjectPossessive;
    return true;
  }
  return false;
}

// The illative after a number: "kolmanteen kerrokseensa" -- "his".
bool IllativeAfterNumber() {
  Num& TI = TargetIndex;
  if (!RULE("11", Last(5, " eensa eensä aansa äänsä "_w))) return false;
  if ((TI > 1 && PreviousWordClass < 3 && (tag(TI - 1) == "Nu" || Val(T(TI - 1)) > 0)).is_true()) {
    if (LookUp(4)) {
      PendingWord = SubjectPossessive;
      if ((T(TI) == "wedding day").is_true()) T(TI) = "anniversary";
      return true;
    }
  }
  if ((TI > 3 && PreviousWordClass < 3 && tag(TI - 3) == "Nu").is_true()) {
    if (LookUp(4)) {
      PendingWord = SubjectPossessive;
      return true;
    }
  }
  if (TryNoun(1, 2)) {
    PendingWord = SubjectPossessive;
    gen(TI) = 0;
    return true;
  }
  if (!LookUp(4)) TryNoun(8, 2);
  if (Found()) {
    PendingWord = "to " + SubjectPossessive;
    return true;
  }
  return false;
}

// Family 7: "ottavansa" -- "that he is taking".
bool PresentParticipleNsa() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  if (!RULE("7", Last(6, " avansa ävänsä evansa evänsä "_w))) return false;
  auto that_phrase = [](const char* they, const char* he, const char* it) {
    if ((SubjectPossessive == "their").is_true()) return Text(they);
    if ((SubjectPossessive == "his").is_true()) return Text(he);
    if ((SubjectPossessive == "its").is_true()) return Text(it);
    return Text("");
  };
  if (LookUp(3) && !EndsWith(T(TI), "ing").is_true()) Discard();
  if (Found()) {
    PossessiveWord = that_phrase("that they are ", "that he is ", "that it is ");
    T(TI) = PossessiveWord + T(TI);
    WordClass = 9;
    return true;
  }
  Try(5, "a") || Try(6, "ta") || Try(7, "taa");
  if (!Found()) return false;
  PossessiveWord = that_phrase("that they are", "that he is", "that it is");
  if ((T(TI) == "take" && S(SI + 2) == "vastaan").is_true()) {
    T(TI) = "accept";
    SI = SI + 2;
  }
  IngForm();
  T(TI) = PossessiveWord + " " + T(TI);
  WordClass = 9;
  return true;
}

}  // namespace

namespace fi_case::possessive {

bool WholeEndingRules() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  if (PendingFamily(kFamily1, kFamily1Sites, false)) return true;
  if (PendingFamily(kFamily2, kFamily2Sites, true)) {
    // 2a: "Säästän rahaa ostaakseni auton." -- "I save money to buy a
    //     car.", not "in order for me to buy": the purpose form's person is
    //     its clause's subject, which English does not say again.
    if (RULE("2a", Tri(true))) PendingWord = "to";
    return true;
  }
  if (AfterParticiple()) return true;
  if (RULE("vieni", PluralGenitiveVa("vieni", "my"))) return true;
  for (std::size_t i = 0; i < std::size(kFamily4); ++i) {
    const EndingRow& row = kFamily4[i];
    if (!kFamily4Sites.Fire(i, Last(row.n, row.list))) continue;
    if (!LookUp(row.cut)) continue;
    if ((WordClass == 3).is_true()) {
      T(TI) = Text(row.words) + T(TI);
      WordClass = 9;
      return true;
    }
    Discard();
  }
  if (RULE("viesi", PluralGenitiveVa("viesi", "your"))) return true;
  // "lastensa" -- "lapsi", plural, the subject's possessive.
  if (RULE("lastensa", Is("lastensa")) && LookUp(6, "psi")) {
    PluralFlag = 1;
    PendingWord = SubjectPossessive;
    return true;
  }
  if (PluralGenitiveIe()) return true;
  if (ChildrenOwned()) return true;
  if (DearOnes()) return true;
  // "ostitsi" with -si: "ostit" ... a -si verb is a simple past.
  if (RULE("9", Last(2, " si ni "))) {
    Num set = 2, cut = 0;
    Text ending;
    g_case_calls.rebuild_verb_base_form(set, cut, ending);
    if (Ends("ni") && Found() && (WordClass == 3).is_true()) Discard();
    if (Found() && (WordClass == 3).is_true()) {
      Tense = 1;
      return true;
    }
    if (Found()) Discard();
  }
  // The partitive after a determiner: "tätä taloani" -- "my".
  if (RULE("10", CodesEndWith("05") && Last(4, " aani ääni aasi ääsi "_w) &&
                     LastOf(S(SI - 2), 2, " aa ää "_w))) {
    if (LookUp(3)) {
      if (Ends("ni")) PendingWord = "my";
      if (Ends("si")) PendingWord = "your";
      if ((Left(T(TI - 2), Len(PendingWord) + 1) == PendingWord + " ").is_true()) PendingWord = "";
      return true;
    }
  }
  if (IllativeAfterNumber()) return true;
  for (std::size_t i = 0; i < std::size(kFamily6); ++i) {
    const EndingRow& row = kFamily6[i];
    if (!kFamily6Sites.Fire(i, Last(row.n, row.list))) continue;
    if (!LookUp(row.cut, row.ending)) continue;
    PendingWord = WordsOf(row);
    if (i > 0) PluralFlag = 1;
    return true;
  }
  // "menkäämme" -- "let's" go.
  if (RULE("13", Last(6, " kaamme käämme "_w)) && LookUp(6, "la")) {
    PendingWord = "let's";
    return true;
  }
  return PresentParticipleNsa();
}

}  // namespace fi_case::possessive

void AnalyseFinnishPossessiveForm() {
  core::Tolerant tolerant;
  EntryWord = CurrentWord;
  PossessiveWord = "";
  PersonPronoun = "";
  SuffixLength = 0;
  // A capitalised word after the sentence's first word is left to others.
  if (RULE("entry", BeginsWithCapital(S(SourceIndex)).is_true() && (TargetIndex > 1).is_true())) {
    return;
  }
  if (WholeEndingRules()) return;
  if (SplitSuffixRules()) return;
  StemFallBacks();
}

}  // namespace parlento
