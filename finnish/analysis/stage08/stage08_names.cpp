// Stage 8, blocks G and H: names the dictionary does not hold. Compound
// place names in a local case ("Kuusijärvellä": "on Kuusi lake"), genitives
// in -lan, surnames after a capitalised word, case endings on a stem in
// -kse, name sequences; then streets ("Koivukatu": "Koivu Street"),
// nationality compounds ("-laismies": "man") and compounds whose last part
// is a river, strait, hill, bridge, island, lake, bay, cape, road, lane,
// rapids, village or street word.
#include "core/rules.h"
#include "core/window.h"
#include "finnish/analysis/stage08/stage08.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage08"

namespace parlento::analysis::stage08 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// The local cases of a place name and their prepositions, aligned by
// character position.
constexpr const char* kPlaceEndings = " ssa ssä lla llä lle sta  stä  lta  ltä  "_w;
constexpr const char* kPlacePrepositions = " in  in  on  on  to  from from from from ";

// The place words that end a compound name, with what they add and how many
// letters they take (the case ending included).
struct PlaceHead {
  const char* tail;
  const char* head;
  int cut;
};
constexpr PlaceHead kPlaceHeads[] = {
    {"kyl\xE4", " village", 7}, {"j\xE4rve", " lake", 8}, {"lahde", " lahti", 8}, {"tie", " street", 6},
    {"m\xE4" "e", " hill", 6},   {"kadu", " road", 7},     {"seudu", " region", 8},
};

void NewName(const Text& name) {
  TI = TI + 1;
  T(TI) = name;
  WordClass = 2;
  WordHandled = 1;
}

// G1: "Kuusijärvellä" -- "on" Kuusi lake.
Outcome CompoundPlaceName() {
  Text also;
  also = "";
  NameCut = 0;
  if (Right(CurrentWord, 3) == "kin") {
    also = "also ";
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
  }
  Num pos;
  pos = InStr(kPlaceEndings, " " + Right(CurrentWord, 3) + " ");
  if (pos == 0) return kGoOn;
  HeadWord = "";
  NameCut = 3;
  CurrentWord = Left(CurrentWord, Len(CurrentWord) - 3);
  for (const PlaceHead& row : kPlaceHeads) {
    if (EndsWith(CurrentWord, row.tail)) {
      HeadWord = row.head;
      NameCut = row.cut;
    }
  }
  if (HeadWord == "") return kGoOn;
  Num space;
  space = InStr(pos + 1, kPlacePrepositions, " ");
  PendingWord = also + Trim(Mid(kPlacePrepositions, pos, space - pos));
  Num cut;
  cut = NameCut;
  if (also != "") cut = cut + 3;
  // G1a: the place word alone is no name ("kadulta" is "from the street",
  //      not "from road"): the analysis goes on.
  if (RULE("G1a", Len(S(SI)) - cut < 1)) return kGoOn;
  NewName(Left(S(SI), Len(S(SI)) - cut) + HeadWord);
  return kEnd;
}

Outcome RunG() {
  // G1: compound place names.
  if (RULE("G1", UCase(Mid(ModeString, 8, 1)) == "S" && TI > 1 && !Contains(CurrentWord, "-") &&
                     Val(CurrentWord) == 0)) {
    if (CompoundPlaceName() == kEnd) return kEnd;
  }
  CurrentWord = StageWord;
  // G2: "Hakalan" -- the name in -la, the word found.
  bool genitive_la = false;
  if (RULE("G2", Right(CurrentWord, 3) == "lan")) {
    if (Look(3)) {
      genitive_la = true;
      T(TI) = Left(CurrentWord, Len(CurrentWord) - 1);
    }
  }
  // G3: "Pekka Mäkimäki", "Pekka Virtanen" -- a surname.
  if (!genitive_la) {
    // (The reads of the words before stand under the guard: at the first
    // word they would end the stage.)
    if (RULE("G3", TI > 2)) {
      if (Val(T(TI - 1)) == 0 && BeginsWithCapital(S(SI - 2))) {
        if (Right(CurrentWord, 4) == "m\xE4ki") {
          NewName(S(SI));
          return kEnd;
        }
        if (Right(CurrentWord, 3) == "nen") {
          NewName(CurrentWord);
          return kEnd;
        }
      }
    }
  }
  // G4: "rakennuksessa"-like "-ksessa" -- the noun in -s, the case's
  // preposition. A word of five letters or fewer ends the stage at the read.
  STEP("G4");
  CurrentWord = StageWord;
  Num pos;
  pos = InStr(CaseEndingList, " " + Right(CurrentWord, 3) + " ");
  if (pos > 0) {
    if (Mid(CurrentWord, Len(CurrentWord) - 5, 3) == "kse") Look(6, "s");
    if (Found()) {
      Num space;
      space = InStr(pos + 1, PrepositionList, " ");
      PendingWord = Trim(Mid(PrepositionList, pos + 1, space - pos));
      return kEnd;
    }
  }
  // G5: "Matti Nykänen" after a name copied as typed -- the name goes on.
  if (RULE("G5", BeginsWithCapital(S(SI)) && TI > 2)) {
    if (Val(T(TI - 1)) == 0 && BeginsWithCapital(S(SI - 2))) {
      bool join = false;
      if (S(SI - 2) == T(TI - 1)) join = true;
      if (Contains(T(TI - 1), " ") && Right(T(TI - 1), Len(S(SI - 2)) + 1) == " " + S(SI - 2)) join = true;
      if (join) {
        NewName(CurrentWord);
        return kEnd;
      }
    }
  }
  return kGoOn;
}

// The compound heads, in their testing order: a later key that matches
// replaces an earlier one.
struct CompoundHead {
  const char* key;
  const char* head;
  int cut;
  bool genitive;
  const char* preposition;  // nullptr: none
};
constexpr CompoundHead kFirstHeads[] = {
    {"joen", "joki", 4, true, nullptr},
    {"joessa", "joki", 6, false, "in"},
    {"hdessa", "hti", 6, false, "in"},
    {"salmessa", "salmi", 8, false, "in"},
    {"m\xE4" "ess\xE4", "m\xE4ki", 6, false, "in"},
    {"m\xE4" "en", "m\xE4ki", 4, false, nullptr},
    {"sillan", " silta", 6, true, nullptr},
    {"saaren", " saari", 6, true, nullptr},
    {"j\xE4rven", " j\xE4rvi", 6, true, nullptr},
    {"joelta", " river", 6, false, "from"},
    {"j\xE4rvelle", " j\xE4rvi", 8, false, "to"},
    {"j\xE4rvell\xE4", " j\xE4rvi", 8, false, "in"},
    {"j\xE4rvest\xE4", " j\xE4rvi", 8, false, "from"},
    {"j\xE4rveen", " j\xE4rvi", 7, false, "to"},
    {"lahden", "lahti", 6, true, nullptr},
    {"niemen", "i", 2, true, nullptr},
    {"m\xE4keen", "m\xE4ki", 6, false, "to"},
    {"saareen", "saari", 7, false, "to"},
};
// "koskella" and "tien" are read by hand (head and cut empty here).
constexpr CompoundHead kSecondHeads[] = {
    {"tie", "street", 3, false, nullptr},
    {"tiet\xE4", "street", 5, false, nullptr},
    {"tielt\xE4", "street", 6, false, "from"},
    {"koskella", nullptr, 0, false, nullptr},
    {"kyl\xE4n", "kyl\xE4", 5, true, nullptr},
    {"lahti", "lahti", 5, false, nullptr},
    {"tien", nullptr, 0, false, nullptr},
    {"kadua", " road", 5, false, nullptr},
    {"kadun", " road", 5, true, nullptr},
    {"kujan", " lane", 5, true, nullptr},
    {"kadulla", " road", 7, false, "on"},
    {"joella", "joki", 6, false, "in"},
    {"joesta", "joki", 6, false, "from"},
    {"kadulta", " road", 7, false, "from"},
};

void TakeRow(const CompoundHead& row) {
  HeadWord = row.head;
  NameCut = row.cut;
  if (row.genitive) gen(TI + 1) = 1;
  if (row.preposition) PendingWord = row.preposition;
}

// H1: "Koivukatu" -- "Koivu Street".
Outcome Street() {
  Text typed;
  typed = S(SI);
  if (Right(CurrentWord, 5) == "katua") {
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = Left(typed, Len(typed) - 5) + " Street";
  } else if (Right(CurrentWord, 4) == "katu") {
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = Left(typed, Len(typed) - 4) + " Street";
  } else if (Right(CurrentWord, 5) == "polku") {
    WordHandled = 1;
    TI = TI + 1;
    T(TI) = Left(typed, Len(typed) - 5) + " path";
  } else if (Right(CurrentWord, 5) == "entie") {
    if (Look(5)) {
      T(TI) = Left(typed, Len(typed) - 5) + " Street";
    } else {
      WordHandled = 1;
      TI = TI + 1;
      T(TI) = Left(typed, Len(typed) - 5) + "i Street";
    }
  } else {
    return kGoOn;
  }
  gen(TI) = 1;
  WordClass = 2;
  return kEnd;
}

Outcome RunH() {
  // H1: streets.
  if (RULE("H1", BeginsWithCapital(S(SI)))) {
    if (Street() == kEnd) return kEnd;
  }
  // H2: "suomalaismies" -- "Finnish man".
  STEP("H2");
  CurrentWord = StageWord;
  HeadWord = "";
  NameCut = 0;
  if (Right(CurrentWord, 8) == "laismies") {
    HeadWord = "man";
    NameCut = 5;
  }
  if (Right(CurrentWord, 10) == "laisnainen") {
    HeadWord = "woman";
    NameCut = 7;
  }
  if (NameCut > 0) {
    if (Look(static_cast<int>(NameCut.Int()), "nen")) {
      T(TI) = T(TI) + " " + HeadWord;
      return kEnd;
    }
  }
  // H3: "Kemijoessa" -- "in" Kemijoki.
  STEP("H3");
  NameCut = 0;
  for (const CompoundHead& row : kFirstHeads) {
    // Right(CurrentWord, Len(key)) = key, tested in place (a bad word fails it alike).
    if (EndsWith(CurrentWord, row.key)) TakeRow(row);
  }
  Window().Yield();
  if (NameCut != 0 && HeadWord != "") {
    NewName(Left(CurrentWord, Len(CurrentWord) - NameCut) + HeadWord);
    return kEnd;
  }
  // H4: "Koivukadulla" -- "on" Koivu road.
  STEP("H4");
  for (const CompoundHead& row : kSecondHeads) {
    if (!EndsWith(CurrentWord, row.key)) continue;
    if (std::string_view(row.key).compare("koskella") == 0) {
      CurrentWord = Replace(CurrentWord, "koskella", "koski");
      TI = TI + 1;
      T(TI) = CurrentWord;
      PendingWord = "in";
      WordClass = 2;
      WordHandled = 1;
      return kEnd;
    }
    if (std::string_view(row.key).compare("tien") == 0) {
      if (Look(2)) {
        gen(TI) = 1;
        return kEnd;
      }
      if (!EndsWith(CurrentWord, "laistien") && !EndsWith(CurrentWord, "l\xE4istien") &&
          !EndsWith(CurrentWord, "lehtien") && !EndsWith(CurrentWord, "t\xE4htien")) {
        HeadWord = " street";
        NameCut = 4;
        gen(TI + 1) = 1;
      }
      continue;
    }
    TakeRow(row);
  }
  // H4a: the place word alone is no name ("kadulta" is "from the street").
  if (RULE("H4a", NameCut != 0 && Len(CurrentWord) - NameCut < 1)) return kGoOn;
  if (NameCut != 0 && HeadWord != "") {
    TI = TI + 1;
    T(TI) = Left(CurrentWord, Len(CurrentWord) - NameCut) + " " + HeadWord;
    WordClass = 2;
    if (S(SI + 2) == "liikenteen") {
      T(TI) = T(TI) + " traffic";
      SI = SI + 2;
      WordClass = 9;
    }
    if (S(SI + 2) == "varsilta") {
      T(TI) = "from alongside " + T(TI);
      SI = SI + 2;
      WordClass = 9;
    }
    WordHandled = 1;
    return kEnd;
  }
  return kGoOn;
}

}  // namespace

Outcome RunBlockG() { return RunG(); }
Outcome RunBlockH() { return RunH(); }

}  // namespace parlento::analysis::stage08
