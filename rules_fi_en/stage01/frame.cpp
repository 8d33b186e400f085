// The head of the Finnish-to-English rule chain, run once per source word:
// the word's target is trimmed ("  house " becomes "house"), lower-cased
// when the source word is ("Talo" keeps "House", "talo" gives "house"),
// its class saved; then the rule blocks A to E run in order and the word
// goes on to the second stage unless a rule finished it.
#include "rules_fi_en/stage01/stage01.h"

#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/time_slots.h"
#include "rules_fi_en/asked_verb.h"

#define PARLENTO_RULE_GROUP "fi-en.stage01.prep"

namespace parlento {

using namespace stage01;

namespace {

// "T(TI) = Trim(T(TI))", trimmed where it stands: a word without blanks at
// its ends keeps its bytes and loses only its index tag, as a fresh copy
// would.
void TrimWord() {
  const SlotRef<Text> slot = T(TargetIndex);
  if (slot.ok() && !slot.get().bad()) {
    TrimInPlace(*slot.ptr());
    slot.get().set_tag(0);
    return;
  }
  T(TargetIndex) = Trim(T(TargetIndex));
}

// "T(TI) = LCase(T(TI))": a word already in lower case keeps its bytes and
// loses only its index tag, as a fresh copy would. (A text of 1024 bytes or
// more is lowered through a kept copy that may carry a tag: taken anew.)
void LowerWord() {
  const SlotRef<Text> slot = T(TargetIndex);
  if (slot.ok() && !slot.get().bad() && slot.get().size() < 1024) {
    const std::string& t = slot.get().str();
    std::size_t i = 0;
    while (i < t.size() && cp1252::Lower(static_cast<unsigned char>(t[i])) == static_cast<unsigned char>(t[i])) ++i;
    if (i == t.size()) {
      slot.get().set_tag(0);
      return;
    }
  }
  T(TargetIndex) = LCase(T(TargetIndex));
}

// 8c: the test read whole, each part only where the one before holds (a
// slot before the first is no genitive).
bool ObjectTaggedAsGenitive() {
  if (!CodesEndWith("01").is_true() || !(WordClass < 3).is_true() || !(PendingWord != "").is_true()) return false;
  if (!(TargetIndex > 2).is_true() || !(tag(TargetIndex - 2) == "g1").is_true()) return false;
  return fi_en::ObjectBeforeCaseNoun();
}

// 8d: the current noun is in the translative, the word before it tagged as
// an owner is no genitive, or a word in -n right after a finite verb or a
// receiver in the allative (over one adjective in -n of its own: "uuden
// pelin"), so it is the verb's object.
bool ObjectBeforeTranslative() {
  if (!(WordClass < 3).is_true() || !(TargetIndex > 2).is_true() || !(tag(TargetIndex - 2) == "g1").is_true()) return false;
  if (!EndsWith(LCase(S(SourceIndex)), "ksi").is_true()) return false;
  // (A word not in -n took the tag from an owner joined before it: "meille
  // lihakeittoa" -- "us meat soup".)
  if (!EndsWith(S(SourceIndex - 2), "n").is_true()) return true;
  for (int back = 4; back <= 6; back += 2) {
    const SlotRef<Text> word = S(SourceIndex - back);
    if (!word.ok() || word.get().bad()) return false;
    const Text lower = LCase(word.get());
    if (InList(Right(lower, 3), " lle ").is_true() ||
        InList(Right(lower, 5), " lleni llesi lleen llemme llenne ").is_true())
      return true;
    if (verb_forms::Find(lower.str()) != nullptr) return true;
    if (!EndsWith(lower, "n").is_true()) return false;
  }
  return false;
}

// Family nouns whose kin sense a possessive suffix asks for: "poikani" is
// "my son", "mieheni" "my husband"; alone they stay "boy" and "man". One
// row: the headword reached, its first gloss, the kin gloss.
struct KinSenseRow {
  const char* headword;
  const char* gloss;
  const char* kin;
};
constexpr KinSenseRow kKinSenses[] = {
    {"poika", "boy", "son"},
    {"mies", "man", "husband"},
    {"miehe", "man", "husband"},
    {"vanhempi", "older", "parent"},
};

// The kin gloss for the current word, or nullptr: the headword and gloss of
// a row, and a pending word that ends in a possessive ("my", "to my").
const char* KinSenseHere() {
  const Text& pending = PendingWord;
  if (pending.bad() || LookedUpForm.bad()) return nullptr;
  const std::string& p = pending.str();
  const std::size_t blank = p.rfind(' ');
  const std::string_view last = blank == std::string::npos ? std::string_view(p) : std::string_view(p).substr(blank + 1);
  static constexpr std::string_view kPossessives[] = {"my", "your", "his", "her", "its", "our", "their"};
  bool possessed = false;
  for (std::string_view w : kPossessives) possessed = possessed || last == w;
  if (!possessed) return nullptr;
  for (const KinSenseRow& row : kKinSenses)
    if (LookedUpForm.str() == row.headword && T(TargetIndex).get() == row.gloss) return row.kin;
  return nullptr;
}

// The word after the current one is a verb in the third person plural:
// "ovat", "asuvat", "tulivat", "menevät" ("-vat" after a vowel).
bool PluralVerbAfter() {
  if (!(SourceIndex + 2 <= SourceTokenCount).is_true()) return false;
  const Text& next = S(SourceIndex + 2).get();
  if (next.bad()) return false;
  const std::string w = LCase(next).str();
  if (w.size() < 4) return false;
  const std::string_view end = std::string_view(w).substr(w.size() - 3);
  const char before = w[w.size() - 4];
  return (end.compare("vat") == 0 || end.compare("v\xE4t") == 0) && std::string_view("aeiouy\xE4\xF6").find(before) != std::string_view::npos;
}

// The word before the current one is "ja" or "tai" (read only past the
// first word).
bool AfterJa() {
  if (!(SourceIndex > 2).is_true()) return false;
  return LCaseIn(S(SourceIndex - 2), " ja tai ").is_true();
}

// The pending word is a possessive alone ("my"), no preposition with it.
bool PossessiveAlonePending() {
  return InList(PendingWord, " my your his her its our their ").is_true();
}

// The word before is a number word above one in the same local case as
// this one ("kolmessa kaupungissa", "kahdelta ystävältä"): its slot holds
// the case's preposition and the number ("in three", "from  two").
bool AfterNumberInTheSameCase() {
  if (!(SourceIndex > 2 && TargetIndex > 2).is_true() || PreviousPendingWord.bad() || PreviousPendingWord == "") return false;
  const std::string before = LCase(Text(Tr(-2))).str();
  const std::string& pending = PreviousPendingWord.str();
  if (before.size() <= pending.size() + 1 || before.compare(0, pending.size() + 1, pending + " ") != 0) return false;
  const std::string number = before.substr(before.rfind(' ') + 1);
  if (number == "one" || !InSharedList(number_words_list, Text(number), NumberWords).is_true()) return false;
  // The same ending, front and back vowels alike.
  auto ending = [](const Text& word) {
    std::string e = LCase(Right(word, 3)).str();
    for (char& c : e) {
      if (c == '\xE4') c = 'a';
      if (c == '\xF6') c = 'o';
      if (c == 'y') c = 'u';
    }
    return e;
  };
  const std::string mine = ending(S(SourceIndex));
  return mine.size() == 3 && mine == ending(S(SourceIndex - 2)) &&
         (mine == "ssa" || mine == "sta" || mine == "lla" || mine == "lta" || mine == "lle");
}


// 8x: the slot of "kaikki" before the current plural noun in the nominative,
// over at most two adjectives in the nominative plural ("kaikki likaiset
// astiat"), that still reads "all": its target index, or 0.
int AllBeforePluralNoun() {
  if (!(PluralFlag > 0).is_true() || !(PendingWord == "").is_true() || !EndsWith(CasedSourceWord, "t").is_true()) return 0;
  for (int back = 2; back <= 6; back += 2) {
    if (!(SourceIndex > back && TargetIndex > back).is_true()) return 0;
    const Text word = LCase(S(SourceIndex - back));
    if (word == "kaikki") return Trim(T(TargetIndex - back)) == "all" ? back : 0;
    // (Each word between is one adjective alone in its slot: "dirty".)
    if (!EndsWith(word, "t").is_true() || Contains(Trim(T(TargetIndex - back)), " ").is_true()) return 0;
    if (!(T(TargetIndex - back + 1) == " ").is_true()) return 0;
  }
  return 0;
}

// The adjective of a slot without the article a rule gave it ("a warm").
Text AdjectiveWithoutArticle(const Text& slot) {
  Text word;
  word = Trim(slot);
  if (word.bad()) return word;
  for (const char* article : {"a ", "an ", "the "}) {
    if (BeginsWith(word, article).is_true()) return Mid(word, Num(static_cast<double>(std::string_view(article).size()) + 1));
  }
  return word;
}

// 8w: the word before the current noun, whose possessive suffix left its
// owner's word pending, is an adjective alone in its slot, with a word
// before it: "Laita märät vaatteesi saunaan." The sentence's first word
// is left to the subject's own rules ("Isot kenkäni ovat eteisessä.").
bool AdjectiveBeforeOwnedNoun() {
  // (The third person's owner is the subject's, chosen later: "Hän korjasi
  // oman autonsa." -- "his own car".)
  if (!InList(PendingWord, " my your our ").is_true() || !(WordClass < 3).is_true()) return false;
  // (An adjective a rule finished as a noun of its own: "a warm".)
  if (!CodesEndWith("05").is_true() && !(CodesEndWith("01") && PreviousWordClass == 5).is_true()) return false;
  if (!(TargetIndex > 3 && SourceIndex > 3).is_true() || !(Len(ClassHistory) > 2).is_true()) return false;
  if (!(T(TargetIndex - 1) == " ").is_true()) return false;
  const Text adjective = AdjectiveWithoutArticle(T(TargetIndex - 2));
  if (adjective.bad() || adjective == "" || Contains(adjective, " ").is_true()) return false;
  // (An adjective asked of, "Kuinka vanhoja lapsenne olivat?" -- "How old
  // were your children", is said of the owned noun, not before it.)
  if ((SourceIndex > 4).is_true() && LCaseIn(S(SourceIndex - 4), " kuinka miten ").is_true()) return false;
  return !LCaseIn(S(SourceIndex - 2), " kaikki kauan liian niin n\xE4in ensi eri viime koko melko monet muutamat molemmat jotkut ").is_true();
}
}  // namespace

// 1a: the verb a question inside the sentence holds back ("Kysy häneltä,
//     meneekö hän kauppaan." "does" ... "go") waits for the subject after
//     it: while the question's own word goes through the chain, it is held
//     aside, so that no rule of a verb waiting puts it after the word before
//     the comma ("Ask him go, does he to the shop"). A word that holds a
//     verb back of its own keeps that one.
class HeldAsideForTheSubject {
 public:
  HeldAsideForTheSubject() {
    if (DeferredVerb.bad() || DeferredVerb.str().empty() || !(TargetIndex > 2).is_true()) return;
    const Text separator = T(TargetIndex - 1);
    if (!LCaseIn(T(TargetIndex), " do does did ").is_true() || !Contains(separator, ",").is_true()) return;
    if (BeginsWith(DeferredVerb, "be ").is_true() || !RULE("1a", Tri(true))) return;
    held_ = DeferredVerb;
    DeferredVerb = "";
  }
  ~HeldAsideForTheSubject() {
    if (!held_.str().empty() && DeferredVerb == "") DeferredVerb = held_;
  }
  HeldAsideForTheSubject(const HeldAsideForTheSubject&) = delete;
  HeldAsideForTheSubject& operator=(const HeldAsideForTheSubject&) = delete;

 private:
  Text held_;
};

void ApplyFiEnRulesStage01() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  const HeldAsideForTheSubject held_aside;

  WordDoneFlag = 0;
  CompoundDoneIndex = 0;
  SFormSuppress = 0;
  // 3: a name is never given an -s form.
  if (GATED(ClassIs(2), "3", WordClass == 2)) SFormSuppress = 1;
  // 4: tokens consumed past the sentence's end leave an empty word.
  if (RULE("4", SI > SourceTokenCount)) {
    T(TI) = "";
    PendingWord = "";
  }
  // 5: a genitive plural ("lasten") is a plural noun in the genitive.
  if (GATED(ClassIs(7), "5", WordClass == 7)) {
    WordClass = 1;
    gen(TI) = 1;
    PluralFlag = 1;
  }
  // 5a: a noun in a case right after a number word in the same case counts
  //     more than one: "kolmessa kaupungissa" -- "in three cities",
  //     "kahdelta ystävältä" -- "from two friends" (Finnish keeps the
  //     noun singular after the number).
  if (GATED(ClassBelow(3) && NumIs(PluralFlag, 0), "5a",
            WordClass < 3 && PluralFlag == 0 && Tri(AfterNumberInTheSameCase()))) {
    PluralFlag = 1;
  }
  TrimWord();
  // 7: "talo" typed in lower case gives a lower-case target. (Not a word
  //    copied as typed, a code with capitals of its own: "x.Kr" gave "x.kr".)
  if (RULE("7", BeginsWithSmall(CasedSourceWord)) && !(T(TI) == CasedSourceWord).is_true()) LowerWord();
  // 8: "carried out" as a modifier is an adjective in the genitive.
  if (GATED(WordIs("carried out"), "8", T(TI) == "carried out" && WordClass == 4)) {
    WordClass = 5;
    gen(TI) = 1;
  }
  // 8c: the word in -n before a noun with a possessive suffix and a case
  //     is no owner of it (an owner there would be a pronoun): "Sain
  //     kirjeen ystävältäni." -- "I got a letter from my friend", not "from
  //     my letter friend". Its tag goes, so that no rule joins the two.
  if (GATED(TargetIndex.bad() || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")), "8c",
            Tri(ObjectTaggedAsGenitive()))) {
    SetTag(TI - 2, "  ");
    gen(TI - 2) = 0;
  }
  // 8a: a family noun with a possessive suffix is the kin word: "Poikani on
  //     kotona" -- "My son is at home", "mieheni" -- "my husband".
  if (GATED(WordIs("boy") || WordIs("man") || WordIs("older"), "8a", Tri(KinSenseHere() != nullptr))) {
    T(TI) = KinSenseHere();
    WordClass = 1;
  }
  // 8b: "Otimme taksin hotellille.": the word in -n right after a verb that
  // takes an object is that object, not the owner of the noun in a local
  // case after it ("We took a taxi to the hotel", not "to the taxi hotel"),
  // also after a receiver ("Lähetin sinulle viestin aamulla." I sent you a
  // message in the morning), and after a verb and a word of time ("Sain
  // eilen kirjeen ystävältä." I got a letter from the friend yesterday) or
  // a verb asked with "-ko" ("Näitkö Liisan kaupassa?" Did you see Liisa in
  // the shop?).
  if (GATED(!PendingIs("") && CodesEnd("01"), "8b",
            ((CodesEndWith("0301") || Tri(fi_en::ReceiverBeforeObject())) && fi_en::ObjectBeforePlace()) ||
                Tri(fi_en::ObjectAfterTimeBeforePlace()) || Tri(fi_en::ObjectAfterAskedVerb()))) {
    SetTagR(-2, "  ");
    G(-2) = 0;
  }
  // 8d: so is the word in -n right after a verb or a receiver before a noun
  //     in the translative: "Ostin siskolleni kaulakorun jouluksi." -- "a
  //     necklace for Christmas", not "for the necklace Christmas".
  if (GATED(!PendingIs("") && CodesEnd("01"), "8d", CodesEndWith("01") && Tri(ObjectBeforeTranslative()))) {
    SetTagR(-2, "  ");
    G(-2) = 0;
  }
  // 8v: a noun with a possessive suffix, which shows no number, before a
  //     verb in the third person plural is a plural: "Lapseni ovat
  //     koulussa." -- "My children are at school.", "Ystäväni asuvat
  //     Turussa." -- "My friends live in Turku." (After "ja" the verb is
  //     the pair's: "Siskoni ja veljeni ovat täällä.")
  if (GATED(ClassIs(1) && NumIs(PluralFlag, 0) && !PendingIs(""), "8v",
            WordClass == 1 && PluralFlag == 0 && Tri(PossessiveAlonePending()) &&
                Tri(PluralVerbAfter() && !AfterJa()))) {
    PluralFlag = 1;
  }
  // 8x: "kaikki" and a plural noun in the nominative are all the things
  //     both speakers know: "Kaikki vieraat lähtivät." -- "All the guests
  //     left", "kaikki likaiset astiat" -- "all the dirty dishes" (was "All
  //     guests", "all dirty dishes").
  if (GATED(ClassBelow(3) && PendingIs(""), "8x", Tri(WordClass < 3 && Tri(AllBeforePluralNoun() > 0)))) {
    const int back = AllBeforePluralNoun();
    T(TI - back) = T(TI - back) + " the";
  }
  // 8w: the owner's word goes before the adjective of an owned noun, and an
  //     adjective in the plural makes the noun plural: "Laita märät
  //     vaatteesi saunaan." -- "Put your wet clothes in the sauna", "Otin
  //     vanhat kenkäni." -- "I took my old shoes" (was "wet your clothes",
  //     "old my shoe").
  if (GATED(ClassBelow(3) && !PendingIs("") && (CodesEnd("05") || CodesEnd("01")), "8w", Tri(AdjectiveBeforeOwnedNoun()))) {
    // (A mass noun stays one: "omat vetemme" -- "our own water".)
    if (EndsWith(S(SI - 2), "t").is_true() &&
        !InList(LCase(T(TI)), " water milk coffee tea juice money bread food information advice furniture luggage ").is_true())
      PluralFlag = 1;
    T(TI - 2) = PendingWord + " " + AdjectiveWithoutArticle(T(TI - 2));
    PendingWord = "";
  }
  PriorSavedWordClass = SavedWordClass;
  SavedWordClass = WordClass;

  if (RunChecked(RunBlockA<true>, RunBlockA<false>)) return;
  if (RunChecked(RunBlockB<true>, RunBlockB<false>)) return;
  if (RunChecked(RunBlockC<true>, RunBlockC<false>)) return;
  if (RunChecked(RunBlockD<true>, RunBlockD<false>)) return;
  if (RunChecked(RunBlockE<true>, RunBlockE<false>)) return;
  ApplyFiEnRulesStage02();
}

}  // namespace parlento
