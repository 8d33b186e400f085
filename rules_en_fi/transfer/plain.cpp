// Word transfer, the plain look-up and the function words: a word of one
// sense is taken as the dictionary gives it ("house" gives "talo");
// hyphenated words are looked up whole and part by part; prepositions,
// subject pronouns and possessive determiners stay English with a class of
// their own ("in" 90, "they" 29, "their" 98); a few fixed words; an
// article is skipped and a genitive ending cut off, so that the rules after
// these look up the bare noun.
#include "core/word_marks.h"
#include "rules_en_fi/transfer/transfer.h"

#define PARLENTO_RULE_GROUP "en-fi.transfer.plain"

namespace parlento::transfer {
namespace {

// The one short given name taken as a name before any look-up.
const Text kGivenName = "Tom";

// The entry of the last plain look-up has one sense group: "talo:1".
Tri OneSenseGroup() { return Len(DictionaryEntry) == InStr(DictionaryEntry, ":") + 1; }

// Hyphenated words: "e-mails", "e-mail", "ice-cream" part by part, "cat-like".
bool RunHyphenated() {
  // 2: "e-mails": without its "s", plural.
  if (RULE("2", Contains(CurrentWord, "-") && WordEnds("s"))) {
    LW(1);
    if (Found().is_true()) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  // 3: "e-mail" as it stands.
  if (RULE("3", Contains(CurrentWord, "-"))) {
    LW(0);
    if (Found().is_true()) return kEnd;
  }
  // 4: "ice-cream": the noun, then the part after the hyphen; both found
  //    share one slot.
  if (RULE("4", Contains(CurrentWord, "-"))) {
    LE(":1");
    if (Found().is_true()) {
      CurrentWord = Mid(CurrentWord, InStr(CurrentWord, "-") + 1);
      LE(":1");
      if (Found().is_true()) {
        T(TI - 1) = T(TI - 1) + " " + T(TI);
        TI = TI - 1;
        return kEnd;
      }
      CurrentWord = LCase(S(SI));
    }
  }
  // 5: "cat-like": the adjective with "-mainen".
  if (RULE("5", Contains(CurrentWord, "-") && WordEnds("-like"))) {
    LE(":5");
    if (Found().is_true()) {
      T(TI) = T(TI) + "-mainen";
      return kEnd;
    }
  }
  return kGoOn;
}

// 12b: the target of the entry's first noun group ("47E:817CEA:1": the
// groups are offset and class, "47E:8" an adverb, "17CEA:1" a noun).
bool NounSenseOfEntry(const std::string& entry, std::string& noun) {
  std::size_t start = 0;
  for (std::size_t colon = entry.find(':'); colon != std::string::npos && colon + 1 < entry.size();
       colon = entry.find(':', start)) {
    if (entry[colon + 1] == '1') {
      std::string offset = entry.substr(start, colon - start);
      if (const std::size_t comma = offset.find(','); comma != std::string::npos) offset.resize(comma);
      return !offset.empty() && lexicon::ReadTargetLine(offset, noun) && !noun.empty();
    }
    start = colon + 2;
  }
  return false;
}

}  // namespace

bool RunPlainLookUp(WordCall& c) {
  // 1: "house": a word of one sense is taken as it stands.
  STEP("1");
  LW(0);
  DictionaryEntry = SavedDictionaryEntry;
  if (RULE("1a", Found() && OneSenseGroup())) {
    // 1t: "She opened the box and closed the lid." gives "... ja sulki
    //     kannen": a past in -ed after "and" before its object's article
    //     or owner is the verb, not the adjective of its one sense
    //     ("suljettu kansi").
    // (Each part read only where the one before holds: a failed read would
    // let the rule hold on a sentence's first or last word.)
    const bool past_before_object =
        WordEnds("ed").is_true() && (SI > 2).is_true() && LCaseIs(S(SI - 2), "and").is_true() &&
        (SI + 4 <= SourceTokenCount).is_true() && IsBlank(S(SI + 1)).is_true() &&
        LCaseIn(S(SI + 2), " the a an my your his her our their this these those ").is_true() &&
        // (Not before a time: "was tired and bored the whole day".)
        !LCaseIn(S(SI + 4), " whole next same day week morning evening night year month ").is_true();
    if (!(past_before_object && RULE("1t", Tri(true)))) return kEnd;
    Undo();
  }
  if (RunHyphenated()) return kEnd;
  // 6: "in" stays English, class 90.
  if (RULE("6", InList(CurrentWord, PrepositionList))) {
    Write(CurrentWord, 90);
    return kEnd;
  }
  // 7: "they" stays English, class 29.
  if (RULE("7", InList(CurrentWord, " i you we they he she it "))) {
    Write(CurrentWord, 29);
    return kEnd;
  }
  // 8: "their" stays English, class 98.
  if (RULE("8", InList(CurrentWord, " my your our their his her its "))) {
    Write(CurrentWord, 98);
    return kEnd;
  }
  // 9: "went": through "go", as a verb.
  ReadIrregularVerbForms(c.irregular_found);
  if (RULE("9", c.irregular_found > 0)) {
    LE(":3");
    if (FoundAs(3).is_true()) return kEnd;
  }
  STEP("10");
  c.next_is_preposition = 0;
  if (InStr(PrepositionList, " " + S(SI + 2) + " ") > 0) c.next_is_preposition = 1;
  // 11: "run" with a verb sense and no preposition after it: the plain find
  //     is taken back, the context chooses the sense.
  if (RULE("11", Contains(DictionaryEntry, ":3") && c.next_is_preposition == 0 && WordHandled > 0)) Undo();
  // 12: a find of one sense or of a ready phrase stands; any other goes back.
  if (RULE("12", WordHandled > 0)) {
    // 12b: "My back hurts." gives "Sel\xE4ni sattuu.": after "my", "your"
    //      ... a word with a noun sense is that noun, never the adverb
    //      found first ("Minun takaisin").
    if ((SI > 2).is_true() && WordClass == 8 && Contains(DictionaryEntry, ":1").is_true() &&
        RULE("12b", InList(LCase(S(SI - 2)), " my your our their his her its "))) {
      std::string noun;
      if (NounSenseOfEntry(DictionaryEntry.str(), noun)) {
        Undo();
        Write(Text(noun), 1);
        return kEnd;
      }
    }
    if (RULE("12a", OneSenseGroup() || WordClass > 7)) return kEnd;
    Undo();
  }
  STEP("13");
  CurrentWord = LCase(S(SI));
  // 14: "Watch ..." opening a sentence: "katsoa".
  if (RULE("14", CurrentWord == "watch" && TI == 0)) {
    Write("katsoa", 3);
    LookedUpForm = S(SI);
    return kEnd;
  }
  // 15: "struck": "iskeä", a past.
  if (RULE("15", CurrentWord == "struck")) {
    Write("iskeä"_cp, 3);
    Tense = 1;
    c.done = 2;
    LookedUpForm = S(SI);
    return kEnd;
  }
  // 16: "scared": "peloss".
  if (RULE("16", CurrentWord == "scared")) {
    Write("peloss", 8);
    return kEnd;
  }
  // 17: "wearing": "yllään".
  if (RULE("17", CasedSourceWord == "wearing")) {
    Write("yllään"_cp, 8);
    return kEnd;
  }
  // 18: "Tom" is a name.
  if (RULE("18", CasedSourceWord == kGivenName)) {
    Write(CurrentWord, 2);
    return kEnd;
  }
  // 19: "of" stays English, class 91.
  if (RULE("19", CasedSourceWord == "of")) {
    Write("of", 91);
    return kEnd;
  }
  // 20: "the house": the article gets no word; "house" is transferred here.
  //     Not before a mark ("See a) and b)." keeps "a)") nor at the
  //     sentence's end (the slot after it holds an earlier sentence's word),
  //     nor before a tab, which ends a table's cell ("a\tb" lost its "a").
  if (RULE("20", InList(CurrentWord, " a an the A An The ") && IsBlank(S(SI + 1)) && SI + 2 <= SourceTokenCount &&
                    !TabsOnly(S(SI + 2).get()))) {
    SI = SI + 2;
    CurrentWord = LCase(S(SI));
  }
  // 21: "cat's": "cat", the genitive flag of its slot.
  if (RULE("21", WordEnds("'s"))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2);
    gen(TI + 1) = 1;
  }
  // 22: "dogs'": "dogs", genitive and plural.
  if (RULE("22", WordEnds("'"))) {
    CurrentWord = Left(CurrentWord, Len(CurrentWord) - 1);
    gen(TI + 1) = 1;
    PluralFlag = 1;
  }
  STEP("23");
  c.done = 0;
  CasedSourceWord = S(SI);
  c.saved = CurrentWord;
  return kGoOn;
}

}  // namespace parlento::transfer
