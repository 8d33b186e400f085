// The first section of the handler of unrecognised Finnish words: short
// words pass through as names, a long word is tried as a derivative in
// -lainen, a street name in -katu, a known first part with a known head,
// and a first part in -lais- or -sen; then the compound split is prepared.
#include <algorithm>

#include "core/cp1252.h"
#include "core/rules.h"
#include "unrecognised/unknown_word.h"

#define PARLENTO_RULE_GROUP "unknown"

namespace parlento::unknown {

namespace {

// Surnames kept as they are typed although a part of them is a known word.
// None is listed for now; the list is blank-framed like every word list.
constexpr const char* kUntranslatedSurnames = " ";

// The join of a first part and a head: the head's genitive mark goes with it.
void JoinKeepingGenitive() {
  Join();
  gen(TargetIndex) = gen(TargetIndex + 1);
}

// 15: the -lainen family; true when a row produced the word.
bool LainenFamily() {
  Num& TI = TargetIndex;
  // 15.1: "tehokkaileviä" -- the adjective, plural.
  if (RULE("15.1", CurrentEndsIn(6, " ilevia ileviä "_w))) {
    if (LookUp(6)) {
      WordClass = 5;
      PluralFlag = 1;
      return true;
    }
  }
  // 15.2: "helsinkiläisiä" -- "Helsinki resident", plural.
  if (RULE("15.2", CurrentEndsIn(6, " laisia läisiä "_w))) {
    if (LookUp(6) || LookUp(7, "i")) {
      Append(" resident");
      WordClass = 1;
      PluralFlag = 1;
      return true;
    }
  }
  // 15.3: "ruotsalaiset" -- "Swedish person", plural.
  if (RULE("15.3", CurrentEndsIn(6, " laiset läiset "_w))) {
    if (LookUp(6) || LookUp(7, "i")) {
      Append(" person");
      WordClass = 1;
      PluralFlag = 1;
      return true;
    }
  }
  // 15.4: "tamperelaisten" -- "Tampere resident", plural genitive, also for
  // a stem the dictionary lacks.
  if (RULE("15.4", CurrentEndsIn(7, " laisten läisten "_w))) {
    if (LookUp(7) || LookUp(8, "i")) {
      Append(" resident");
      WordClass = 1;
      gen(TI) = 1;
      PluralFlag = 1;
      return true;
    }
    WordHandled = 1;
    NewSlot(DropLast(CurrentWord, 7) + " resident");
    gen(TI) = 1;
    WordClass = 1;
    PluralFlag = 1;
    return true;
  }
  // 15.5: "kuopiolainen" with the stem in -i: "porilainen" -- "Pori resident".
  if (RULE("15.5", CurrentEndsIn(7, " elainen eläinen "_w))) {
    if (LookUp(7, "i")) {
      Append(" resident");
      return true;
    }
  }
  // 15.6: "oululainen" -- "Oulu resident"; a capitalised word also through
  // the noun stem rules.
  if (RULE("15.6", CurrentEndsIn(6, " lainen läinen "_w))) {
    if (LookUp(6)) {
      Append(" resident");
      return true;
    }
    if (BeginsWithCapital(S(SourceIndex)).is_true()) {
      Num code = 5, cut = 6;
      Text ending;
      UnknownCalls().rebuild_noun_base_form(code, cut, ending);
      if (Found()) {
        if ((T(TI) == LookedUpForm).is_true()) {
          Append(" resident");
          return true;
        }
        // A base form with an English word of its own is no place name.
        GiveUp();
      }
    }
    CurrentWord = SavedWord;
  }
  // 15.7: "lahtelaista" -- "Lahti resident" in the partitive.
  if (RULE("15.7", CurrentEndsIn(6, " laista läistä "_w))) {
    if (LookUp(6)) {
      Append(" resident");
      WordClass = 1;
      return true;
    }
  }
  return false;
}

// 16.5: the street table; true when the rest is a street word.
bool StreetName(const Text& rest) {
  struct Street {
    const char* rest;
    bool genitive;
    bool on;
  };
  static constexpr Street kStreets[] = {
      {"nkatu", false, false}, {"nkadun", true, false}, {"nkadulla", false, true},
      {"katu", false, false},  {"kadun", true, false},  {"kadulla", false, true},
  };
  for (const Street& row : kStreets) {
    if ((rest == row.rest).is_true()) {
      // 16.5: "Mannerheiminkadulla" -- "Mannerheim road", "on".
      STEP("16.5");
      if (row.genitive) gen(TargetIndex) = 1;
      if (row.on) PendingWord = "on";
      Append(" road");
      WordClass = row.on ? 9 : 1;
      return true;
    }
  }
  return false;
}

// 16: the shortest known first part (a noun or a name) with a known head.
bool FirstPartAndHead() {
  for (LoopIndex = 3; LoopIndex <= Len(SavedWord); LoopIndex = LoopIndex + 1) {
    // 16.1: "kirjakauppa" -- "kirja" and "kauppa".
    CurrentWord = Left(SavedWord, LoopIndex);
    LookUp(0);
    if (!Found() && CurrentEnds("mis")) LookUp(1, "nen");
    // 16.2: a verb or adjective is no first part.
    if (RULE("16.2", Found() && WordClass > 2)) GiveUp();
    if (!Found()) continue;
    CurrentWord = DropFirst(SavedWord, LoopIndex);
    if (StreetName(CurrentWord)) return true;
    // 16.6: the head, also without a linking "n" or a leading "a".
    LookUp(0);
    if (!Found() && BeginsWith(CurrentWord, "n").is_true()) {
      ScratchText = CurrentWord;
      CurrentWord = Mid(CurrentWord, 2);
      LookUp(0);
      if (!Found()) CurrentWord = ScratchText;
    }
    if (!Found()) Analyse();
    if (!Found() && BeginsWith(CurrentWord, "a").is_true()) {
      ScratchText = CurrentWord;
      CurrentWord = Mid(CurrentWord, 2);
      Analyse();
      if (!Found()) CurrentWord = ScratchText;
    }
    // 16.7: a head of another class than noun or name is refused.
    if (RULE("16.7", Found() && WordClass > 2)) GiveUp();
    // 16.8: "kirja kauppa" -- "book shop".
    if (RULE("16.8", Found())) {
      JoinKeepingGenitive();
      return true;
    }
    // 16.9: no head: the first part is given up.
    GiveUp();
  }
  CurrentWord = SavedWord;
  return false;
}

// 17: a first part in -lais-: "suomalaiskone" -- "Finnish" "plane".
bool LaisFirstPart() {
  Num& TI = TargetIndex;
  ScratchPosition = InStr(CurrentWord, "lais");
  if (ScratchPosition == 0) ScratchPosition = InStr(CurrentWord, "läis"_w);
  if (ScratchPosition == 0) return false;
  CurrentWord = Left(CurrentWord, ScratchPosition + 2) + "nen";
  if (!LookUp(0)) LookUp(6);
  if (!Found()) return false;
  STEP("17");
  CurrentWord = Mid(S(SourceIndex), ScratchPosition + 4);
  SavedRemainder = CurrentWord;
  LookUp(0);
  if (!Found() && Contains(CurrentWord, "-").is_true()) HyphenCompound();
  if (!Found()) Analyse();
  CurrentWord = SavedRemainder;
  if (!Found()) {
    TI = TI - 1;
    return false;
  }
  // 17.4: a phrase head "with the car" -- "with" pending, the article off.
  if (RULE("17.4", WordClass == 9 && Contains(T(TI), " "))) {
    ScratchPosition = InStr(T(TI), " ");
    if (InStr(PrepositionList, " " + Left(T(TI), ScratchPosition)) > 0 ||
        Left(T(TI), 5) == "with ") {
      PendingWord = Left(T(TI), ScratchPosition - 1);
      T(TI) = Mid(T(TI), ScratchPosition + 1);
      T(TI) = WithoutLeadingArticles(T(TI));
    }
  }
  JoinKeepingGenitive();
  return true;
}

// 20: a first part in -sen, the genitive of a -nen word:
// "ihmisenoikeus" -- "ihminen" and "oikeus".
bool SenFirstPart() {
  Num& TI = TargetIndex;
  Num p;
  p = InStr(CurrentWord, "sen");
  ScratchPosition = 0;
  if (p == 0) return false;
  CurrentWord = Left(CurrentWord, p - 1) + "nen";
  ScratchPosition = p + 2;
  if (!LookUp(0)) return false;
  WordHandled = 0;
  CurrentWord = Mid(SavedWord, p + 3);
  LookUp(0);
  if (!Found() && CurrentEnds("n")) {
    if (LookUp(1)) gen(TI) = 1;
  }
  if (RULE("20", Found())) {
    JoinKeepingGenitive();
    return true;
  }
  TI = TI - 1;
  return false;
}

}  // namespace

bool EntryAndDerivatives() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  WordHandled = 0;
  // 4: "Ostin" and other short words pass through as names; a final "n" or
  // "in" is read as a genitive ending.
  if (RULE("4", Len(CurrentWord) < 8)) {
    // The word stays as it was typed and nothing recognised it: it is
    // listed, once a translation, as the driver lists the words it copies
    // ("xyzzy", "plorf").
    const Text lower = LCase(S(SI));
    if (CurrentWord == lower && !Contains(UnknownWordsListed, "*" + lower)) {
      UnknownWordsListed = UnknownWordsListed + lower + "*";
      ListUnknownWord();
    }
    WordHandled = 1;
    NewSlot(CurrentWord);
    WordClass = 2;
    // A word holding a character held aside (a control byte, another
    // script) keeps its letters: "ab\x01n" is no genitive of "ab\x01".
    if (Contains(T(TI), Text(std::string(1, cp1252::kHeldOpen))).is_true()) return true;
    // Nor is a word of marks and the ending alone ("(n" is no genitive of
    // "(", which the clean-up glued to the next word, and its line lost it).
    if (!T(TI).get().bad()) {
      const std::string& word = T(TI).get().str();
      if (std::none_of(word.begin(), word.empty() ? word.end() : word.end() - 1,
                       [](char c) { return cp1252::IsWordByte(static_cast<unsigned char>(c)); })) {
        return true;
      }
      // Nor of a word that ends in a mark before the ending: a Finnish
      // ending follows a letter or a digit ("l.(n l" read "l.(" as a
      // genitive, which the clean-up glued to the next word as "L(l", and
      // on two lines the first lost its word; "talo.(n" gave "talo.('s").
      const std::size_t cut = word.ends_with("in") ? 2 : 1;
      if (word.ends_with("n") && word.size() > cut &&
          !cp1252::IsWordByte(static_cast<unsigned char>(word[word.size() - cut - 1]))) {
        return true;
      }
      // Nor of a word with a full stop inside: an abbreviation or a code
      // takes its ending after a colon ("t.v.:n"), so "x.an" is no "x.a"
      // with a genitive ending (the word lost its "n", and its stop with it).
      // Such a word keeps the capitals it was typed with: "e.Kr.", "x.Kr",
      // "sivu.Html" came out in small letters.
      if (word.find('.') != std::string::npos && word.find('.') + 1 < word.size()) {
        if (!S(SI).get().bad() && LCase(S(SI)).str() == word) T(TI) = S(SI).get();
        return true;
      }
    }
    if (EndsWith(T(TI), "in").is_true()) {
      T(TI) = DropLast(T(TI), 2);
      gen(TI) = 1;
    } else if (EndsWith(T(TI), "n").is_true()) {
      T(TI) = DropLast(T(TI), 1);
      gen(TI) = 1;
    }
    return true;
  }
  // 5: "klo:lla" and other words with a colon are left to the driver.
  if (RULE("5", Contains(CurrentWord, ":"))) return true;
  // 6: a word is decomposed once.
  if (RULE("6", CompoundDoneIndex == SI)) return true;
  CompoundDoneIndex = SI;
  // 7: the whole token as it stands.
  CurrentWord = LCase(S(SI));
  SavedWord = CurrentWord;
  if (LookUp(0)) return true;
  // 8: from here on the analyses called do not call the handler back.
  UnknownWordTried = 1;
  if (RULE("9", InList(CurrentWord, kUntranslatedSurnames))) return true;
  // 10: "suomalaiskone" -- "Finnish plane".
  if (RULE("10", CurrentEndsIn(8, " laiskone läiskone "_w))) {
    if (LookUp(5, "nen")) {
      Append(" plane");
      WordClass = 1;
      WordHandled = 1;
      return true;
    }
  }
  // 11: "espanjalaisen" -- the first part alone, genitive.
  if (RULE("11", CurrentEndsIn(6, " laisen läisen "_w))) {
    NewSlot(DropLast(CurrentWord, 6));
    WordHandled = 1;
    WordClass = 1;
    gen(TI) = 1;
    return true;
  }
  if (RULE("12", Contains(CurrentWord, " ") || Len(CurrentWord) < 7)) return true;
  Yield();
  SavedWord = CurrentWord;
  // 13a: "puhelintani", "lastasi": a noun's partitive with "my" or "your",
  //      the word without the suffix read as any word is ("I am looking
  //      for my phone", was "phone data"; "I love my child", was "from
  //      laded").
  if (RULE("13a", CurrentEndsIn(3, " ani \xE4ni asi \xE4si "))) {
    CurrentWord = DropLast(SavedWord, 2);
    if (!LookUp(0)) Analyse();
    if (Found() && WordClass < 3 && PendingWord == "") {
      PendingWord = EndsWith(SavedWord, "ni").is_true() ? "my" : "your";
      return true;
    }
    if (Found()) GiveUp();
    CurrentWord = SavedWord;
  }
  // 14: "valeuutinen" -- "fake news".
  if (RULE("14", Left(CurrentWord, 4) == "vale")) {
    CurrentWord = Mid(CurrentWord, 5);
    if (!LookUp(0)) Analyse();
    if (Found()) {
      T(TI) = "fake " + T(TI);
      return true;
    }
    CurrentWord = SavedWord;
  }
  if (LainenFamily()) return true;
  if (FirstPartAndHead()) return true;
  if (LaisFirstPart()) return true;
  // 18: the compound split begins; the handler's word lands on an odd slot.
  STEP("18");
  CurrentWord = LCase(S(SI));
  UnknownWordCompoundSplit = 1;
  JoinTargetIndex = TI + 1;
  if (TI > 0 && TI.Int() % 2 != 0) {
    TI = TI + 1;
    T(TI) = " ";
  }
  // 19.1: "Tamperelaisella" -- the place name with "on" pending.
  if (RULE("19.1", Right(CurrentWord, 9) == "ilaisella")) {
    NewSlot(DropLast(S(SI), 9));
    WordClass = 2;
    PendingWord = "on";
    WordHandled = 1;
    return true;
  }
  if (RULE("19.2", Right(CurrentWord, 8) == "laisella")) {
    NewSlot(DropLast(S(SI), 8));
    WordClass = 2;
    PendingWord = "on";
    WordHandled = 1;
    return true;
  }
  // 19.3: "urheilutapahtumassa" -- "sport event", "in".
  if (RULE("19.3", Right(CurrentWord, 12) == "tapahtumassa")) {
    if (LookUp(12)) {
      Append(" event");
      PendingWord = "in";
      return true;
    }
  }
  // 19.4: a token rewritten shorter by an analysis is a complete word.
  if (RULE("19.4", Len(CurrentWord) < 5)) {
    NewSlot(CurrentWord);
    WordClass = 9;
    WordHandled = 1;
    return true;
  }
  if (SenFirstPart()) return true;
  // The next sections start from the whole word.
  CurrentWord = SavedWord;
  return false;
}

}  // namespace parlento::unknown
