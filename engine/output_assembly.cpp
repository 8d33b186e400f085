// Sentence assembly: the target tokens of a finished sentence become one
// string, with the repairs that need the whole sentence.
#include <string>
#include <utility>

#include "core/word_list.h"
#include "core/word_marks.h"
#include "core/cp1252.h"
#include "core/word_shape.h"
#include "engine/driver.h"
#include "engine/post_edit.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

// Repairs of the joined text, in order.
constexpr CorrectionRow kJoinRepairs[] = {
    {" the the ", " the "},     {" the a ", " the "},         {" a the ", " the "},
    {"  ", " "},                {" has be ", " has to be "},  {" have be ", " have to be "},
    {" had be ", " had to be "}, {" is be ", " is to be "},    {" on to ", " on "},
    {" could will ", " could be "}, {" would will ", " would be "}, {" should will ", " should be "},
    {" be will ", " be "},      {" , ,", ","},                {", ,", ","},
};

// "minä olla" -- the person form of "olla" after a pronoun.
struct PersonForm {
  const char* pronoun;
  const char* form;
};
constexpr PersonForm kOllaForms[] = {
    {"min\344", "olen"}, {"sin\344", "olet"}, {"me", "olemme"}, {"he", "ovat"}, {"h\344n", "on"}, {"se", "on"},
};

// Every word the repairs below ask for, in lower case ("on" included).
constexpr const char* kRepairedWords =
    " has have is the of to in at on n\344m\344t n\344ee teee tei lukki min\344 sin\344 me te he h\344n se i you ";
// Their shapes in any case: a piece of another shape is none of them.
constexpr core::WordShape kRepairedShapes = [] {
  core::WordShape shapes(core::LetterCase::kFolded);
  shapes.AddFramed(kRepairedWords);
  return shapes;
}();

// No repair below can apply to the slot (nor any of its reads fail): its
// word and the one two slots on can be read, and no blank-separated piece
// of its word is a word the repairs ask for (a list may hold a run of its
// words, and a trimmed word is compared too). Most slots, the separators
// among them, are so.
bool NothingToRepair(const Num& j) {
  const Text& word = T(j).get();
  if (word.bad() || T(j + 2).get().bad() || (j < 1).is_true()) return false;
  const std::string& w = word.str();
  for (std::size_t at = 0; at < w.size();) {
    std::size_t end = w.find(' ', at);
    if (end == std::string::npos) end = w.size();
    const std::size_t n = end - at;
    if (n >= 1 && n <= 5 && kRepairedShapes.MayBe(std::string_view(w).substr(at, n))) {  // no word asked for is longer
      char lower[5];
      for (std::size_t k = 0; k < n; ++k) lower[k] = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(w[at + k])));
      if (core::FramedIn(kRepairedWords, ' ', std::string_view(lower, n), ' ')) return false;
    }
    at = end + 1;
  }
  return true;
}

// English words and malformed verbs left in a Finnish slot.
void RepairFinnishSlot(const Num& j) {
  if (NothingToRepair(j)) return;
  Text lower;
  lower = LCase(T(j));
  if (InList(lower, " has have is ")) T(j) = "on";
  lower = LCase(T(j));
  // (Not before a tab: the word ends a table's cell and is all of it,
  // "of\tst"; also where a rule joined the word after the tab to it,
  // "at\tThe doZ" lost its "at".)
  if (InList(lower, " the of to in at ") && !OpensWithTab(T(j + 2).get())) T(j) = "";
  // "on" left as a preposition before a word that takes no case ("He left
  // on Jan. 3." kept "on"); the Finnish "on" is never a preposition. At
  // the sentence's end it stays, where its slot would leave a blank; so
  // does it before a tab, ending its cell ("on\r\non\t2" lost its "on", and
  // the line opened with the tab).
  if (lower == "on" && code(j) == "90" && (j + 2 <= TargetIndex).is_true() &&
      cp1252::HasWordCharacter(T(j + 2).get().str()) && !OpensWithTab(T(j + 2).get())) {
    T(j) = "";
  }
  // "I" and a last "you" that no verb came for (a symbol between them, "I
  // and you"; the correction list takes a "you" inside the sentence): the
  // subject "minä"; "you" after another word "sinua", after "ja", "tai",
  // "kuin", a form of "olla" or alone "sinä".
  if (lower == "i") T(j) = "min\344";
  if (lower == "you" && ((j + 1 > TargetIndex).is_true() || !(Trim(T(j + 1)) == "").is_true())) {
    const bool object = (j > 2).is_true() && !LCaseIn(T(j - 2), " ja tai kuin on onko oli oliko ovat olet oletko ").is_true();
    T(j) = object ? "sinua" : "sin\344";
  }
  if (LCaseIs(T(j), "n\344m\344t")) T(j) = "n\344it\344";
  if (LCaseIs(T(j), "n\344ee")) T(j) = "n\344kee";
  if (LCaseIs(T(j), "teee")) T(j) = "tekee";
  if (Trim(LCase(T(j))) == "tei") T(j) = "teki";
  if (Trim(LCase(T(j))) == "lukki") T(j) = "luki";
  // A: "kirja, jonka minä ostin" -- "kirja, jonka ostin": the verb's
  //    ending names the first or second person of a relative clause.
  if ((j > 2).is_true() && InList(T(j), " min\344 sin\344 me te ").is_true()) {
    if ((T(j - 2) == "jonka" && T(j - 1) == " ").is_true()) T(j) = "";
  }
  if (LCaseIn(T(j), " min\344 sin\344 me he h\344n se ") && T(j + 2) == "olla") {
    for (const PersonForm& row : kOllaForms) {
      if (T(j) == row.pronoun) T(j + 2) = row.form;
    }
  }
}

// B: "There are five books on the table." -- "Pöydällä on viisi kirjaa.":
//    in a sentence of being opened by "there", the place at its end comes
//    first, before "on" or "oli".
// (And the one it is for, in the allative, with its owner's suffix or a
// pronoun: "There is a present for your mother." gives "\xC4idillesi on
// lahja.", "There is a letter for you." "Sinulle on kirje.", were "On lahja
// \xE4idillesi", "On kirje sinulle".)
const Text kPlaceEndings = " lla ll\344 ssa ss\344 lle ";
constexpr std::string_view kForEndings[] = {"lleni", "llesi", "llemme", "llenne", "lleen"};
const Text kForPronouns = " minulle sinulle h\344nelle meille teille heille ";
// (A place with its owner's suffix too: "There are five people in my
// family." gives "Perheess\344ni on viisi ihmist\344.", "There is a big dog in
// our garden." "Puutarhassamme on iso koira.", were "On viisi ihmist\344
// perheess\344ni".)
constexpr std::string_view kPlaceSuffixes[] = {"ni", "si", "mme", "nne", "an", "\344n", "nsa", "ns\344"};
bool PlaceOrOneItIsFor(const Text& word) {
  if (InList(Right(word, 3), kPlaceEndings).is_true()) return true;
  if (word.bad()) return false;
  for (std::string_view e : kForEndings) {
    if (word.str().size() > e.size() + 2 && word.str().ends_with(e)) return true;
  }
  const std::string& w = word.str();
  for (std::string_view e : kPlaceSuffixes) {
    if (w.size() <= e.size() + 4 || !w.ends_with(e)) continue;
    const std::string_view place = std::string_view(w).substr(w.size() - e.size() - 3, 3);
    for (std::string_view c : WORDS("lla", "ll\344", "ssa", "ss\344", "lle")) {
      if (place == c) return true;
    }
  }
  return false;
}
const Text kPlacePostpositions =
    " l\344hell\344 vieress\344 edess\344 takana alla p\344\344ll\344 luona keskell\344 ymp\344rill\344 v\344liss\344 sis\344ll\344"
    " yl\344puolella alapuolella ulkopuolella ";
// The text after the first blank of s; "" when it holds none.
Text AfterFirstBlankOf(const Text& s) {
  const Num p = InStr(s, " ");
  if (!(p > 0).is_true()) return Text("");
  return Mid(s, p + 1);
}
// The word before the place and the place itself open the sentence: the
// owner or the genitive of a postposition with its place.
// Whether every word of the slot before its last is an owner: a noun with
// its owner's suffix ("poikani", "sisarensa"), "h\344nen", "heid\344n", or a
// genitive the phrase's row wrote ("kaupungin keskustassa").
bool OwnersBeforePlace(const Text& slot) {
  if (slot.bad()) return false;
  const std::string& s = slot.str();
  const std::size_t last = s.rfind(' ');
  if (last == std::string::npos || last == 0) return false;
  if (InList(Text(s.substr(last + 1)), " aamulla illalla y\366ll\344 p\344iv\344ll\344 viikolla ").is_true()) return false;
  std::size_t at = 0;
  while (at < last) {
    std::size_t end = s.find(' ', at);
    const std::string w = s.substr(at, end - at);
    // (Not a word of time in -n: "eilen illalla" is no place.)
    bool owner = w == "h\344nen" || w == "heid\344n" ||
                 (w.size() > 3 && w.back() == 'n' &&
                  !InList(Text(w), " eilen paljon ennen sitten kauan aikaisin toissap\344iv\344n ").is_true());
    for (std::string_view e : WORDS("ni", "si", "mme", "nne", "nsa", "ns\344"))
      owner = owner || (w.size() > e.size() + 2 && w.ends_with(e));
    if (!owner) return false;
    at = end + 1;
  }
  return true;
}

void TwoWordsFirst(const Num& start, const Num& k) {
  T(start) = T(k - 2) + " " + T(k) + " " + LCase(T(start));
  T(k) = "";
  T(k - 1) = "";
  T(k - 2) = "";
  T(k - 3) = "";
}

// The words that open a second clause: the place of a sentence of being
// ends before them.
const Text kClauseOpeners = " ja mutta kun koska joten jos miss\344 jossa joka jotka tai vaikka sill\344 ";
// ... of them those that open one with no comma before ("ja" and "tai" join
// two nouns too: "omenoita, p\344\344ryn\366it\344 ja banaaneja").
const Text kOpenersWithoutComma = " mutta kun koska joten jos miss\344 jossa joka jotka vaikka ";

// Words of place that take no preposition.
const Text kPlaceWords = " t\344\344ll\344 siell\344 tuolla ulkona kotona yl\344kerrassa alakerrassa naapurissa ";

// The first word of s ("" when s is empty).
Text FirstWordOf(const Text& s) {
  const Num p = InStr(s, " ");
  return (p > 0).is_true() ? Left(s, p - 1) : s;
}

// The place at the end of the clause whose last slot is `last`, moved
// first; false where there is none.
bool MovePlaceFirst(const Num& start, const Num& last) {
  Num k;
  k = last;
  while ((k > start && !cp1252::HasWordCharacter(T(k).get().str())).is_true()) k = k - 1;
  // (A pronoun the rules wrote in the slot of its preposition has no
  // emptied slot before it.)
  if ((k > start + 2 && T(k - 1) == " " && InList(LCase(T(k)), kForPronouns) && Trim(T(k - 2)) != "").is_true()) {
    T(start) = T(k) + " " + LCase(T(start));
    T(k) = "";
    T(k - 1) = "";
    return true;
  }
  // (A place owned by "h\344nen" or "heid\344n", the pronoun in the slot of
  // the preposition: "There was a cat in his car." gives "H\344nen autossaan
  // oli kissa.")
  if ((k > start + 4 && T(k - 1) == " " && T(k - 3) == " " && LCaseIn(T(k - 2), " h\344nen heid\344n ")).is_true() &&
      (PlaceOrOneItIsFor(T(k)) && !Contains(T(k), " ")).is_true()) {
    TwoWordsFirst(start, k);
    return true;
  }
  // (A place of a postposition and its noun: "There is a shop next to the
  // bank." gives "Pankin vieress\344 on kauppa.", "There is a small park near
  // our school." "Koulumme l\344hell\344 on pieni puisto.", were "On kauppa
  // pankin vieress\344".)
  if (InList(LCase(AfterFirstBlankOf(T(k))), kPlacePostpositions).is_true() && (T(k - 1) == " ").is_true()) {
    const Text& slot = T(k);
    if ((InStr(slot, " ") > 0 && !Contains(AfterFirstBlankOf(slot), " ") && k > start + 2).is_true()) {
      T(start) = slot + " " + LCase(T(start));
      T(k) = "";
      T(k - 1) = "";
      return true;
    }
  }
  if ((k > start + 4 && T(k - 1) == " " && T(k - 3) == " " && !Contains(T(k), " ") && !Contains(T(k - 2), " ") &&
       EndsWith(T(k - 2), "n") && InList(LCase(T(k)), kPlacePostpositions))
          .is_true()) {
    TwoWordsFirst(start, k);
    return true;
  }
  // (A word of place with no preposition of its own: "There are two banks
  // here." gives "T\344\344ll\344 on kaksi pankkia.", "There is nobody
  // upstairs." "Yl\344kerrassa ...".)
  if ((k > start + 2 && T(k - 1) == " " && Trim(T(k - 2)) != "" && InList(LCase(T(k)), kPlaceWords)).is_true()) {
    T(start) = T(k) + " " + LCase(T(start));
    T(k) = "";
    T(k - 1) = "";
    return true;
  }
  // (A place with an owner of its own, the owner with its suffix or in the
  // genitive in the place's slot: "There are thirty children in my son's
  // school." gives "Poikani koulussa on kolmekymment\344 lasta.", "in her
  // sister's garden" "H\344nen sisarensa puutarhassa", "in the city centre"
  // "Kaupungin keskustassa", were "Koulussa on ... lasta poikani".)
  if ((k > start + 2 && T(k - 1) == " " && PlaceOrOneItIsFor(T(k)) && Contains(T(k), " ")).is_true() &&
      OwnersBeforePlace(T(k))) {
    if ((Trim(T(k - 2)) == "" && T(k - 3) == " ").is_true()) {
      T(start) = T(k) + " " + LCase(T(start));
      T(k) = "";
      T(k - 1) = "";
      T(k - 3) = "";
      return true;
    }
    if ((k > start + 4 && T(k - 3) == " " && LCaseIn(T(k - 2), " h\344nen heid\344n ")).is_true()) {
      TwoWordsFirst(start, k);
      return true;
    }
    // (A phrase of the dictionary took the preposition in.)
    if ((Trim(T(k - 2)) != "").is_true()) {
      T(start) = T(k) + " " + LCase(T(start));
      T(k) = "";
      T(k - 1) = "";
      return true;
    }
  }
  // (So an owner in 's in a slot of its own before the place, the
  // preposition's slot emptied before it: "There is a cat in the teacher's
  // car." gives "Opettajan autossa on kissa.", was "Autossa on kissa
  // opettajan".)
  if ((k > start + 6 && T(k - 1) == " " && T(k - 3) == " " && Trim(T(k - 4)) == "" && T(k - 5) == " " &&
       tag(k - 2) == "g1" && EndsWith(T(k - 2), "n") && !Contains(T(k - 2), " ") && PlaceOrOneItIsFor(T(k)) &&
       !Contains(T(k), " "))
          .is_true()) {
    TwoWordsFirst(start, k);
    T(k - 5) = "";
    return true;
  }
  if (!(k > start + 2 && T(k - 1) == " " && Trim(T(k - 2)) == "" && T(k - 3) == " ").is_true()) return false;
  if (!(PlaceOrOneItIsFor(T(k)) && !Contains(T(k), " ")).is_true()) return false;
  T(start) = T(k) + " " + LCase(T(start));
  T(k) = "";
  T(k - 1) = "";
  T(k - 3) = "";
  return true;
}

void PlaceFirstInThereSentence(const Num& start, const Num& last) {
  if (!(LCaseIs(S(1), "there") && LCaseIn(T(start), " on oli ")).is_true()) return;
  // The place ends the first clause where a second one follows: "There is
  // a small park behind our house where the children play." gives "Talomme
  // takana on pieni puisto, jossa ...", "There were many people at the
  // concert, and ..." "Konsertissa oli paljon ihmisi\344, ja ..." (were "On
  // pieni puisto talomme takana", "Oli ... konsertissa").
  for (Num j = start + 2; (j < last).is_true(); j = j + 1) {
    if (!cp1252::HasWordCharacter(T(j).get().str())) {
      // (A comma of a list goes on: "There are apples, pears and bananas in
      // the kitchen.")
      if (Contains(T(j), ",").is_true() && InList(LCase(FirstWordOf(T(j + 1))), kClauseOpeners).is_true()) {
        MovePlaceFirst(start, j);
        return;
      }
      continue;
    }
    if (InList(LCase(T(j)), kOpenersWithoutComma).is_true()) {
      MovePlaceFirst(start, j - 1);
      return;
    }
    // (A slot the rules joined across the comma: its words before it.)
    const Num comma = InStr(T(j), ",");
    if ((comma > 1).is_true() && InList(LCase(FirstWordOf(Trim(Mid(T(j), comma + 1)))), kClauseOpeners).is_true()) {
      const Text head = Left(T(j), comma - 1);
      const Text tail = Mid(T(j), comma);
      T(j) = head;
      if (MovePlaceFirst(start, j)) {
        T(j) = tail;
      } else {
        T(j) = head + tail;
      }
      return;
    }
  }
  MovePlaceFirst(start, last);
}

}  // namespace

void AssembleSentence() {
  Text& R = SentenceResult;
  Num& TI = TargetIndex;
  R = "";
  Num start;
  start = TI + 1;
  for (long long j = 1; j <= TI.Int(); ++j) {
    if (Trim(T(j)) != "") {
      start = j;
      break;
    }
  }
  if (Mid(ModeString, 9, 1) == "S") {
    if (T(1) == "Are" && Trim(T(TI)) == "?") T(1) = "Onko";
    if (T(1) == "Is" && Trim(T(TI)) == "?") T(1) = "Onko";
  }
  Num last;
  last = TI;
  if (Mid(ModeString, 8, 2) == "ES") {
    for (long long j = start.Int(); j <= last.Int(); ++j) RepairFinnishSlot(j);
    PlaceFirstInThereSentence(start, last);
  }
  // The slots joined in one piece; a slot that cannot be read takes the
  // statements as written, each failing on its own.
  std::string joined;
  for (long long j = start.Int(); j <= last.Int(); ++j) {
    SlotRef<Text> slot = T(j);
    if (!slot.ok() || slot.get().bad()) {
      if (T(j) == "tei") T(j) = "teki";
      if (T(j) == "teiv\344t") T(j) = "teki";
      R = Text(joined);
      R = R + T(j);
      joined = R.str();
      continue;
    }
    if (slot.get().str() == "tei" || slot.get().str() == "teiv\344t") slot = "teki";
    joined += slot.get().str();
  }
  R = LTrim(Text(std::move(joined)));
  // A mark typed before the sentence's first word, held apart from it while
  // the words were translated, stands first again; the word after it is
  // left as the rules wrote it, as after any mark.
  if (std::string mark = TakeLeadingMark(); !mark.empty()) [[unlikely]] R = Text(std::move(mark)) + R;
  if (R == "") {
    R = " ";
    return;
  }
  ApplyCorrectionRows(R, kJoinRepairs);
  if (PreviousSentenceEnding != ",") {
    UpperFirstLetter(R);
  } else {
    R = LCase(Left(R, 1)) + Mid(R, 2);
  }
  PreviousSentenceEnding = Right(Trim(R), 1);
  // A sentence that is only a leftover full stop (". ") comes out empty; one
  // that holds anything else after it keeps it: words (". ää / x" was lost
  // whole when a text opened with a full stop) or the user's marks (". a *"
  // lost its "*").
  // (Where the source opens with that stop typed apart from its words, the
  // stop is the user's and stays, all that is left of words the rules drop:
  // ". to" lost it, and its line was left blank.)
  if (Left(R, 2) == ". " && Mid(R, 3).str().find_first_not_of(" .") == std::string::npos) {
    const SlotRef<Text> source = SourceSentences(SentenceIndex);
    const bool typed_stop = source.ok() && !source.get().bad() && source.get().str().starts_with(". ");
    R = typed_stop ? Text(".") : Text("");
  }
}

}  // namespace parlento
