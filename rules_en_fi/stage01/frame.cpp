// The head of the English-to-Finnish rule chain, run once per source word
// after its look-up: the codes of absorbed conjunctions read as absorbed,
// the rule blocks run in order, and a word that no rule finished goes on to
// the chain's final stage. Also the small slot and paradigm helpers its
// rules share.
#include "rules_en_fi/plural_only.h"
#include "rules_en_fi/stage01/stage01.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/verb/verb.h"
#include "lexicon/lexicon.h"

#include "core/text_head.h"
#include "core/window.h"

#define PARLENTO_RULE_GROUP "en-fi.stage01.frame"

namespace parlento {

namespace enfi01 {

int FirstCode(std::string_view c) {
  const std::string_view h(ClassHistory.str());
  // One code (the usual search, four of them for every word's ClauseSum):
  // two letters compared in place.
  if (c.size() == 2) {
    for (std::size_t p = 0; p + 1 < h.size(); p += 2) {
      if (h[p] == c[0] && h[p + 1] == c[1]) return static_cast<int>(p) + 1;
    }
    return 0;
  }
  for (std::size_t p = 0; p + 1 < h.size(); p += 2) {
    if (h.substr(p, c.size()) == c) return static_cast<int>(p) + 1;
  }
  return 0;
}

void ReplaceCodes(const Text& from, const Text& to) {
  const std::string& f = from.str();
  if (f.empty()) return;
  // A history without the codes is left as it is (the usual case).
  if (FirstCode(from) == 0) return;
  std::string h = ClassHistory.str();
  std::string out;
  std::size_t p = 0;
  while (p < h.size()) {
    if (h.compare(p, f.size(), f) == 0) {
      out += to.str();
      p += f.size();
    } else {
      out.append(h, p, 2);
      p += 2;
    }
  }
  ClassHistory = Text(out);
}

ClauseCodes FirstClauseCodes() {
  // FirstCode of each of the four, in one walk over the history.
  ClauseCodes c;
  const std::string_view h(ClassHistory.str());
  int left = 4;
  const auto note = [&left](int& place, std::size_t p) {
    if (place != 0) return;
    place = static_cast<int>(p) + 1;
    --left;
  };
  for (std::size_t p = 0; p + 1 < h.size() && left > 0; p += 2) {
    if (h[p] == '6' && h[p + 1] == '1') note(c.c61, p);
    if (h[p] != '9') continue;
    if (h[p + 1] == '0') note(c.c90, p);
    if (h[p + 1] == '1') note(c.c91, p);
    if (h[p + 1] == '5') note(c.c95, p);
  }
  return c;
}

int ClauseSum() {
  const ClauseCodes c = FirstClauseCodes();
  return c.c61 + c.c90 + c.c91 + c.c95;
}

void Paradigm(int mode, const Num& i) {
  SlotRef<Text> slot = T(i);
  if (!slot.ok()) {
    core::Failed();
    return;
  }
  Num m;
  m = mode;
  BuildFinnishParadigm(m, *slot.ptr());
}

bool NegationBefore(int nearest, int farthest) {
  static const Text kNegationVerbs = " en et ei emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 ";
  static const Text kSubjectPronouns = " min\xE4 sin\xE4 h\xE4n me te he se ne ";
  for (int k = nearest; k <= farthest; k += 2) {
    if (!(TargetIndex > k).is_true()) continue;
    const Text slot = Tr(-k);
    if (LCaseIn(LeadingWord(slot), kNegationVerbs).is_true()) return true;
    // The negated perfect the verb phrase wrote into its subject's slot:
    // "She has not read the letter." gives "H\xE4n ei ole lukenut kirjett\xE4."
    // (the slot holds "h\xE4n ei ole", and a participle stands between; the
    // negated copula's complement is no object: "H\xE4n ei ole l\xE4\xE4k\xE4ri.").
    const Num blank = InStr(slot, " ");
    if ((blank > 1).is_true() && LCaseIn(Left(slot, blank - 1), kSubjectPronouns).is_true() &&
        LCaseIn(LeadingWord(Mid(slot, blank + 1)), kNegationVerbs).is_true()) {
      for (int j = 2; j < k; j += 2) {
        const Text between = LCase(Tr(-j));
        if ((EndsWith(between, "ut") || EndsWith(between, "yt") || EndsWith(between, "eet")).is_true()) return true;
      }
    }
  }
  return false;
}

bool DurationInClause() {
  static const Text kUnits =
      " second seconds minute minutes hour hours day days week weeks month months year years while night nights ages ";
  static const Text kCounts =
      " a an one two three four five six seven eight nine ten eleven twelve fifteen twenty thirty forty fifty several"
      " many few couple whole the last ";
  static const Text kWholeTimes = " day morning afternoon evening night week weekend year summer winter ";
  static const Text kHaving =
      " rent rents rented renting book books booked booking borrow borrows borrowed lend lends lent hire hires hired"
      " reserve reserves reserved leave leaves left take takes took taken keep keeps kept park parks parked buy buys"
      " bought get gets got ";
  static const Text kNextClause = " and but or because when while if that which who so before after until ";
  const Num& SI = SourceIndex;
  for (int k = 2; k <= 8 && (SI > k).is_true(); k += 2) {
    if (LCaseIn(Sr(-k), kHaving).is_true()) return false;
  }
  for (Num k = SI + 2; (k + 2 <= SourceTokenCount).is_true(); k = k + 2) {
    const Text before = S(k - 1);
    if (before.bad() || !(before == " ").is_true()) return false;
    const Text w = LCase(S(k));
    if (w.bad() || InList(w, kNextClause).is_true()) return false;
    if ((w == "all").is_true() && (S(k + 1) == " ").is_true() && LCaseIn(S(k + 2), kWholeTimes).is_true()) return true;
    if (!(w == "for").is_true()) continue;
    // "for two hours", "for a long time", "for the last three days".
    for (int j = 2; j <= 8 && (k + j <= SourceTokenCount).is_true(); j += 2) {
      if (!(S(k + j - 1) == " ").is_true() && j > 2) return false;
      const Text next = LCase(S(k + j));
      if (next.bad()) return false;
      if (InList(next, kUnits).is_true() || (j > 2 && (next == "time").is_true())) return true;
      if (!(InList(next, kCounts) || HoldsDigit(next) || InList(next, " long short few ")).is_true()) return false;
    }
    return false;
  }
  return false;
}

bool PartialObjectBefore(int nearest, int farthest) {
  return NegationBefore(nearest, farthest) || DurationInClause();
}

// 2d, 2c, passives 10p: an infinitive after a necessive verb and its owner in the
// genitive ("minun t\xE4ytyy ostaa"), in the two slots before the infinitive
// or, after "have to", in one; `k` more slots back (the adjective's).
bool NecessiveBefore(int k) {
  if (!(TargetIndex > 6 + k).is_true()) return false;
  static constexpr std::string_view kNecessives[] = {
      " t\xE4ytyy ", " t\xE4ytyi ", " t\xE4ytyisi ", " pit\xE4\xE4 ", " piti ", " pit\xE4isi ",
      " t\xE4ytyyk\xF6 ", " pit\xE4\xE4k\xF6 ", " pit\xE4isik\xF6 "};
  static constexpr std::string_view kOwners[] = {" minun ", " sinun ", " h\xE4nen ", " meid\xE4n ", " teid\xE4n ", " heid\xE4n "};
  const std::string words = " " + LCase(Tr(-6 - k)).str() + " " + LCase(Tr(-4 - k)).str() + " ";
  bool verb = false, owner = false;
  for (std::string_view w : kNecessives) verb = verb || words.find(w) != std::string::npos;
  for (std::string_view w : kOwners) owner = owner || words.find(w) != std::string::npos;
  // (So a noun's genitive before the need: "Ty\xF6ntekij\xF6iden t\xE4ytyy
  // maalata aita.", "Veljeni t\xE4ytyy korjata auto.", was "aidan".)
  const std::string before = LCase(Tr(-6 - k)).str();
  const std::string need = " " + LCase(Tr(-4 - k)).str() + " ";
  bool need_alone = false;
  for (std::string_view w : kNecessives) need_alone = need_alone || need == w;
  if (need_alone && before.size() > 3 && before.find(' ') == std::string::npos &&
      (before.ends_with("n") || before.ends_with("ni") || before.ends_with("si") || before.ends_with("mme") ||
       before.ends_with("nsa") || before.ends_with("ns\xE4")))
    owner = true;
  return verb && owner;
}

bool AdjectiveBefore() {
  if (!(AdjectiveBaseIndex > 0 && AdjectiveBaseIndex + 2 == SourceIndex && SourceIndex > 4).is_true()) return false;
  return LCaseIs(Sr(-4), "the").is_true() && !LCaseIn(Sr(-2), NumberWords).is_true() && !HoldsDigit(Sr(-2)).is_true();
}

bool KnownWholeSet(int k) {
  if (!(SourceIndex > k + 2).is_true() || !LCaseIs(Sr(-k), "the").is_true()) return false;
  return WholeSetOfItsVerb(k);
}

bool WholeSetOfItsVerb(int k) {
  const Num& SI = SourceIndex;
  if (!(SI > k + 2).is_true()) return false;
  // (A verb of its own in -ing is no -ing form: "Did he bring the tickets?"
  // gives "Toiko h\xE4n liput?", was "lippuja".)
  const Text verb = LCase(Sr(-k - 2));
  const bool ing = EndsWith(verb, "ing").is_true() && !InList(verb, " bring sing ring sting swing spring wring ").is_true();
  return !PartialObjectBefore(2, k + 4) && !ing &&
         !LCaseIn(Sr(-k - 2), " some any many few of ").is_true() &&
         enfi::ObjectCase(enfi::GovernmentBefore(LCase(Sr(-k - 2)), SI > k + 4 ? LCase(Sr(-k - 4)) : Text())) ==
             enfi::Governed::kNone;
}

bool OnePluralOnlyThing() {
  if (!(SourceIndex > 2).is_true() || !enfi::IsStemOfPluralOnlyNoun(Mid(Tr(0), InStrRev(Tr(0), " ") + 1))) return false;
  const bool article = LCaseIn(Sr(-2), " a an ").is_true() ||
                       ((SourceIndex > 4).is_true() && (AdjectiveBaseIndex + 2 == SourceIndex).is_true() &&
                        LCaseIn(Sr(-4), " a an ").is_true());
  return article && !PartialObjectBefore(2, 10);
}

bool ShownWholeSet() {
  for (int k : {2, 4}) {
    if (!(SourceIndex > k + 2).is_true()) return false;
    if (LCaseIn(Sr(-k), " these those ").is_true()) return WholeSetOfItsVerb(k);
    // (A number between counts the set: "these two bags", "n\xE4m\xE4 kaksi laukkua".)
    if (LCaseIn(Sr(-2), NumberWords).is_true() || HoldsDigit(Sr(-2)).is_true() || (Sr(-1) != " ").is_true()) return false;
  }
  return false;
}

Text Stem(const Num& i) { return Left(T(i), Len(T(i)) - FormCut); }

// (A word with no paradigm stays as typed: one whose stem and form are
// nothing, an unknown word read as a past, "Memd" as "mem" and "-d", which
// gave ""; or one shorter than the cut of the row read for it, an unknown
// noun after a genitive, "I saw a cat x.", whose "x" was lost with the
// rule's statement, failed where the stem was cut past the word's start.)
Text FormOf(const Num& i, const Num& form) {
  if ((T(i) != "").is_true() &&
      ((FormCut > Len(T(i))).is_true() || ((FormCut == Len(T(i))).is_true() && (FormTable(form) == "").is_true()))) {
    return T(i);
  }
  return Stem(i) + FormTable(form);
}

void Inflect(const Num& i, int mode, const Num& form) {
  Paradigm(mode, i);
  T(i) = FormOf(i, form);
}

Text SplitRest() {
  Text rest;
  Num p;
  p = InStr(T(TargetIndex), " ");
  if (p > 0) {
    rest = Mid(T(TargetIndex), p);
    T(TargetIndex) = Left(T(TargetIndex), p - 1);
  }
  return rest;
}

void Conjugate(const Num& form) {
  Num index, n;
  Text ending;
  index = TargetIndex;
  n = form;
  ConjugateFinnishVerb(index, n, ending);
}

Text ThirdPersonOfStem(const Text& verb, const Text& stem) {
  // ("tehdä" and "nähdä", whose weak stems "tee" and "näe" would give
  // "teee", and the negation verb "ei" take the third person itself.)
  // The e-stems double their last letter on the strong grade: "sulkea"
  // gives "sulkee", never "suljee".
  Text strong;
  strong = phrases::StrongStem(verb, stem);
  if (Right(strong, 1) == "e" && !(EndsWith(verb, "da") || EndsWith(verb, "d\xE4")).is_true() && verb != "ei")
    return strong + LastChar(strong);
  return phrases::ThirdPersonPresent(verb, stem);
}

bool IsTitleAsTyped(const Text& word) {
  return !word.bad() && StopAbbreviationKind(LCase(word).str()) == 'T';
}

Text Joint(int k) {
  const Text mark = Trim(Tr(k));
  // A title that stays as typed keeps its stop ("Dr. Jones" gave "Dr
  // Jones"); a translated one has none ("Rouva Jones").
  if ((mark == ".").is_true() && IsTitleAsTyped(Tr(k - 1))) return Tr(k).get();
  return mark == "" || (mark == "." && !LastIsDigit(Tr(k - 1))) ? Text(" ") : Tr(k).get();
}

void MergeBlank() {
  Tr(-2) = Tr(-2) + Joint(-1) + Tr(0);
  TargetIndex = TargetIndex - 2;
}

void MergeSeparator() {
  Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
  TargetIndex = TargetIndex - 2;
}

void CapitaliseR(int k) { CapitaliseSlotAt(TargetIndex + k, 1); }

Text PartitiveVowel(const Text& w) {
  if (CharIn(Right(w, 1), "aeiou") && Len(w) > 0) return Text("a");
  return Text("\xE4");
}

}  // namespace enfi01

using namespace enfi01;

namespace {

// la: "The last bus left." gives "Viimeinen bussi l\xE4hti.", "my last chance"
//     "viimeinen tilaisuuteni": "last" before a noun of no time is the
//     adjective "viimeinen", which agrees with its noun ("viime" stays
//     before a time: "viime kaudella", "viime kev\xE4\xE4n\xE4").
void LastBeforeANoun() {
  static constexpr const char* kTimes =
      " week weeks month months year years summer winter spring autumn fall weekend weekends time times night nights"
      " season seasons decade century christmas easter evening morning afternoon term semester monday tuesday"
      " wednesday thursday friday saturday sunday january february march april may june july august september"
      " october november december ";
  if (!(WordClass == 5 && T(TargetIndex) == "viime").is_true()) return;
  if (!(LCase(S(SourceIndex)) == "last" && S(SourceIndex + 1) == " ").is_true()) return;
  const Text next = LCase(S(SourceIndex + 2));
  if (next.bad() || InList(next, kTimes).is_true() || !lexicon::FormHasClass(next.str(), '1')) return;
  if (RULE("la", true)) {
    T(TargetIndex) = "viimeinen";
    if ((AdjectiveBaseForm == "viime").is_true()) AdjectiveBaseForm = "viimeinen";
  }
}


// The rule blocks in order; the final stage for a word none finished.
void RunBlocks() {
  if (RunAuxiliaryRules()) return;
  if (RunEntryRepairs()) return;
  if (RunSubjectRules()) return;
  if (RunPossessiveRules()) return;
  if (RunPrepositionRules()) return;
  if (RunObjectRules()) return;
  if (RunRelativeRules()) return;
  if (RunNameRules()) return;
  if (RunPassiveRules()) return;
  if (RunSuffixRules()) return;
  if (RunSettlingRules()) return;
  if (RunOfPhraseRules()) return;
  if (RunPerfectRules()) return;
  if (RunPluralRules()) return;
  ApplyEnFiRulesStage02();
}

}  // namespace

void ApplyEnFiRulesStage01() {
  core::Tolerant tolerant;
  Window().Yield();
  // A conjunction the driver finished for the previous word counts as
  // absorbed: "0108" reads "0188".
  ReplaceCodes("08", "88");
  // (The word's slot and class as it came, for the question rules after
  // the blocks.)
  Num slot, word_class;
  slot = TargetIndex;
  word_class = WordClass;
  // (and the verb as the transfer found it, its dictionary form)
  ChooseVerbSenseBySubject();
  LastBeforeANoun();
  Text as_found;
  if ((WordClass == 3).is_true()) as_found = T(TargetIndex);
  PrepareDoQuestion();
  RunBlocks();
  FinishDoQuestion(slot, word_class, as_found);
  FinishNeverPerfect();
}

}  // namespace parlento
