// Second stage: capitalised names of several words, the first word of a
// sentence, a few glosses and pending words put right, the article of a
// noun after a verb, numbers merged with their noun, and the genitive
// merges that join a noun with the genitive before it ("Matti's house",
// "the roof of the house").
#include "core/cp1252.h"
#include "engine/fixed_countries.h"
#include "english/genitive_phrases.h"
#include "english/measure_words.h"
#include "finnish/verb_forms.h"
#include "rules_fi_en/partitive_amount.h"
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.names"

namespace parlento::stage02 {

namespace {
// The token opens with a character held as typed (another script, a
// markup tag): no word with a capital.
bool OpensWithHeld(const Text& token) {
  return !token.bad() && !token.str().empty() && token.str()[0] == cp1252::kHeldOpen;
}

// The token is a name in a case of place ("Lontooseen", "Turkuun",
// "Helsingistä", "Tampereella"): a place the noun before it goes to or is
// at, not the name the noun is a title of ("Professori Virtanen").
bool NameInPlaceCase(const Text& token) {
  if (token.bad()) return false;
  const std::string& w = token.str();
  if (w.size() < 5) return false;
  if (EndsInOneOf(token, " ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 lle ", 3).is_true()) return true;
  // The illative: a long vowel and "n" ("-seen", "-uun", "-iin").
  const char a = w[w.size() - 3], b = w[w.size() - 2];
  return w.back() == 'n' && a == b && cp1252::Lower(a) != cp1252::Upper(a) &&
         InList(Text(std::string(1, a)), " a e i o u y \xE4 \xF6 ").is_true();
}

// The word before is an owner's word ("hänen" -- "his", "heidän" --
// "their"), which a possessive suffix after it repeats.
bool OwnerWordBefore() {
  Num& TI = TargetIndex;
  if (!(TI > 2).is_true()) return false;
  const Text before = LCase(Tr(-2));
  if (before.bad()) return false;
  return InList(before, " my your his her our their ").is_true() ||
         LCaseIn(Sr(-2), " hänen heidän "_cp).is_true();
}
// The sentence opens with a woman or a girl ("the girl", "Mother").
bool FemaleSubjectOpens() {
  Text first = LCase(T(Num(1)));
  if (first.bad()) return false;
  if (BeginsWith(first, "the ").is_true()) first = Mid(first, 5);
  return InList(first, " girl woman mother sister daughter wife aunt grandmother grandma mum mom lady girlfriend ")
      .is_true();
}
// The slot's English ends in a measure ("a cup", "two kilos").
bool SlotEndsInMeasure(const SlotRef<Text>& slot) {
  return slot.ok() && !slot.get().bad() && EndsInMeasureNoun(slot.get().str());
}
// The measure two slots back has a number or a determiner before it
// ("yhden kilon" -- "one kilo", "vielä yhden kupin" -- "one more cup").
bool MeasureCountedBefore() {
  Num& TI = TargetIndex;
  if (!(TI > 4).is_true()) return false;
  const Text before = LCase(Tr(-4));
  if (before.bad()) return false;
  const std::string& b = before.str();
  const std::string last = b.substr(b.rfind(' ') == std::string::npos ? 0 : b.rfind(' ') + 1);
  return InList(Text(last), " a an the one this that another second third more every each some any my your his her its our their ")
             .is_true() ||
         InList(Text(last), NumberWords).is_true();
}
// The word is typed as a partitive: other than its base form and ending in
// -a or -ä ("kahvia", "vettä", "omenoita"; "pohja" is its base form).
Tri TypedAsPartitive() {
  return LCase(TypedSourceWord) != LookedUpForm && InList(Right(LCase(TypedSourceWord), 1), " a \xE4 ");
}
// The Finnish word says where something is: a local case of place
// ("pöydällä", "koulussa") or an adverb of place ("kotona", "täällä").
Tri IsPlaceWord(const Text& lower) {
  return InList(Right(lower, 3), " ssa ss\xE4 lla ll\xE4 ") ||
         InList(lower, " kotona t\xE4\xE4ll\xE4 siell\xE4 tuolla ulkona sis\xE4ll\xE4 ");
}
// The words from k on say where something is: a place word, or a genitive
// and a place word after it ("keittiön pöydällä", "oven vieressä").
bool PlaceAt(int k) {
  const Text w = LCase(Sr(k));
  if (w.bad()) return false;
  if (IsPlaceWord(w).is_true()) return true;
  if (!EndsWith(w, "n").is_true() || !(Sr(k + 1) == " ").is_true()) return false;
  const Text next = LCase(Sr(k + 2));
  return !next.bad() && IsPlaceWord(next).is_true();
}
// Food, drink and stuff one has in front of one: as a subject said to be
// in a state ("Ruoka on valmista.", "Vesi on kylmää.") it is the thing at
// hand, "the food", "the water".
Tri IsStuffAtHand(const Text& english) {
  return InList(english,
                " food water coffee tea milk juice beer wine bread butter cheese meat rice soup porridge pasta cream "
                "sauce ");
}
// The words after a subject opening the sentence put it in a state of the
// moment: a form of "olla", "maistua" or "tuntua", then (after "ei", "ole",
// "vielä", "jo", "liian", "tosi" or "todella") a word of that state or a
// place ("on kylmää", "ei ole vielä valmis", "on jääkaapissa", "maistuu
// hyvältä").
bool SaidToBeInAState() {
  const Text verb = LCase(Sr(2));
  if (verb.bad()) return false;
  if (!InList(verb, " on oli ei maistuu maistui tuoksuu tuoksui "_cp).is_true() && verb.str() != "ei ole" &&
      verb.str() != "ei ollut") {
    return false;
  }
  for (int k = 4; k <= 10; k += 2) {
    if (!(Sr(k - 1) == " ").is_true()) return false;
    const Text w = LCase(Sr(k));
    if (w.bad()) return false;
    if (InList(w, " ole ollut vielä jo liian tosi todella aika hyvin "_cp).is_true()) continue;
    return InList(w, " kylmä kylmää kuuma kuumaa lämmin lämmintä valmis valmista loppu hyvää pahaa "
                     "herkullista suolaista makeaa vahvaa laimeaa vanhaa tuoretta jäässä hyvältä pahalta "_cp)
               .is_true() ||
           IsPlaceWord(w).is_true();
  }
  return false;
}
// A backslash word the split left in the separator before the word: the
// genitive phrases that join the owner and the word into one slot drop
// the separator, and it was lost ("I \\1\x08jt" gave "The I  jt").
bool BackslashWordBetween() {
  const Text& between = Tr(-1).get();
  return !between.bad() && between.str().find('\\') != std::string::npos;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunNamesAndArticlesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text article;

  // 1: a genitive after an untagged word before a noun: both tags cleared.
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0501")))
  if (Holds(CodesEndWith("0501") && PendingWord == "" && WordClass < 3 && G(0) == 0) &&
      RULE("1", TagsFrom(-4, "  g1"))) {
    MidSet(TargetTags, TI - 4, 4, "    ");
  }
  // 2: "Pekka Virtanen" kept as typed: one name phrase.
  if ((slots.Misses(0) || slots.SourceMisses(1) ||
       (slots.Word()->size() == CasedSourceWord.str().size() && BeginsWithCapital(CasedSourceWord).is_true())) &&
      Holds(LCase(Tr(0)) == LCase(CasedSourceWord) && BeginsWithCapital(CasedSourceWord) && Sr(1) == " ") &&
      RULE("2", BeginsWithCapital(Sr(2)))) {
    ApplySourceCapitalisation();
    AssembleProperNamePhrase();
    if (TI == 1) SentenceStartsWithName = 1;
  }
  // 3: "reilusti yli" as a modifier: a numeral in the genitive.
  if (GATED(slots.Misses(0) || (NumIs(SavedWordClass, 4) && slots.WordIs("well over")), "3", Tr(0) == "well over" && SavedWordClass == 4)) {
    WordClass = 5;
    G(0) = 1;
  }
  // 4: "... his" for a female subject: "... her".
  if (GATED(slots.Misses(0) || (TextIs(SubjectPossessive, "her") && slots.WordEnds(" his")), "4", Right(Tr(0), 4) == " his" && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " his", " her");
  // 5: "talon ulkopuolella": "on the outside of".
  //    5a: a town, a country or a building is "outside" it: "Lentokenttä on
  //    kaupungin ulkopuolella." gives "The airport is outside the city" (5
  //    as written gives "on the outside of the city").
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("outside") && SourceIs("ulkopuolella")), "5", CodesEndWith("01") && Tr(0) == "outside" && CasedSourceWord == "ulkopuolella")) {
    Tr(0) = "on the outside of";
    if (RULE("5a", LCaseIn(Mid(Tr(-2), InStrRev(Tr(-2), " ") + 1), " city town village country house building school shop station door centre ")))
      Tr(0) = "outside";
    WordClass = 81;
  }
  // 6: "talon ulkopuolelle": "to the outside of".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("outside") && SourceIs("ulkopuolelle")), "6", CodesEndWith("01") && Tr(0) == "outside" && CasedSourceWord == "ulkopuolelle")) {
    Tr(0) = "to the outside of";
    WordClass = 81;
  }
  // 7: "teki" glossed "made": the verb "make" in the past.
  if (GATED(slots.WordIs("made"), "7", Tr(0) == "made")) {
    Tr(0) = "make";
    WordClass = 3;
    Tense = 1;
  }
  // 8: a pending "you" before a noun is dropped.
  if (GATED(ClassBelow(3) && PendingIs("you"), "8", PendingWord == "you" && WordClass < 3)) PendingWord = "";
  // 9: a pending "in his" loses "his". (Only where an owner's word stands
  //    before and said it, "hänen talossaan"; alone the suffix is the owner:
  //    "Hän istui tuolillaan." -- "He sat on his chair".)
  if (GATED(TextEnds(PendingWord, " his"), "9", Right(PendingWord, 4) == " his" && Tri(OwnerWordBefore())))
    PendingWord = Replace(PendingWord, " his", "");
  // 9b: "his" of the suffix after a woman or a girl opening the sentence:
  //     "Tyttö kirjoittaa ystävälleen." -- "The girl writes to her friend",
  //     "Liisa soitti äidilleen." -- "Liisa called her mother".
  //     (The verb's government may have taken the "to": "his" alone.)
  if (GATED(TextEnds(PendingWord, " his") || PendingIs("his"), "9b",
            (Right(PendingWord, 4) == " his" || PendingWord == "his") &&
                Tri(FemaleSubjectOpens() || OpeningPersonOwner() == "her")))
    PendingWord = Left(PendingWord, Len(PendingWord) - 3) + "her";
  // 9a: "his" of the suffix after "they": "He istuivat sohvallaan." --
  //     "They sat on their sofa".
  if (GATED(TextEnds(PendingWord, " his"), "9a", Right(PendingWord, 4) == " his" && SubjectOwnerWord() == "their"))
    PendingWord = Left(PendingWord, Len(PendingWord) - 3) + "their";
  // 10: "when" pending on a verb after a verb is dropped.
  if (GATED(ClassIs(3) && PendingIs("when") && CodesEnd("03"), "10", CodesEndWith("03") && PendingWord == "when" && WordClass == 3)) PendingWord = "";
  // 11: "5" as a modifier before a noun: "5 houses" in one slot.
  GATE(NumIs(SavedWordClass, 4) && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && SavedWordClass == 4) && RULE("11", Val(Tr(-2)) > 0)) {
    MergeIntoPrevious();
    SetCodeR(0, "01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 12: "to have done" opening the sentence: "done", a modifier.
  if (GATED(slots.Misses(0) || slots.WordBegins("to have "), "12", BeginsWith(Tr(0), "to have ") && TI == 1)) {
    Tr(0) = Replace(Tr(0), "to have ", "");
    WordClass = 5;
    G(0) = 1;
  }
  // 13: "Talo on iso": the noun opening the sentence, after marks alone
  //     too ("\u65E5Kissa on pieni.", "[ ] Talo on iso.").
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "13",
            (TI == 1 || Tri(TI > 1 && OnlyMarksBefore())) && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    // 13a: "Opettaja on nuori.": a singular count noun that opens the
    // sentence is the known one, "The teacher is young."; a name, a mass
    // noun ("Vesi", "water") and a plural keep none.
    // A title before a name ("Professori Virtanen") is part of the name;
    // a mark held as typed after the noun ("Kissa</b> on") is no name.
    // 13f: nor is a name in a case of place: "Matka Lontooseen kesti
    //      kauan." gives "The trip to London took long".
    if (RULE("13a", WordClass == 1 && IsBareCountNoun(Tr(0)) &&
                        !(BeginsWithCapital(Sr(2)).is_true() && !OpensWithHeld(Sr(2).get()) &&
                          !NameInPlaceCase(Sr(2).get())))) {
      // 13e: what one asks for with "kiitos" is one of many: "Kuppi teetä,
      //      kiitos." gives "A cup of tea, please", "Lippu, kiitos." "A
      //      ticket, please" (13a as written gives "The cup").
      const Num& SI = SourceIndex;
      const bool asked = !SourceTokenCount.bad() &&
                         ((SI.Int() + 2 <= SourceTokenCount.Int() && LCaseIs(Sr(2), "kiitos").is_true()) ||
                          (SI.Int() + 4 <= SourceTokenCount.Int() && LCaseIs(Sr(4), "kiitos").is_true()));
      if (RULE("13e", Tri(asked))) {
        Tr(0) = IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
      } else {
        Tr(0) = "the " + Tr(0);
      }
    // 13d: food or drink said to be in a state is the one at hand: "Ruoka
    //      on valmista." -- "The food is ready." (13a keeps no article on
    //      a mass noun, right for "Water is important.").
    } else if (GATED(ClassIs(1) && NumIs(PluralFlag, 0), "13d",
                      WordClass == 1 && PluralFlag == 0 && IsStuffAtHand(LCase(Tr(0))) && Tri(SaidToBeInAState()))) {
      Tr(0) = "the " + Tr(0);
    // 13b: a plural said to be somewhere is the known one: "Avaimet ovat
    //      pöydällä." -- "The keys are on the table."; a plural said to be
    //      so in general keeps none ("Banaanit ovat herkullisia.").
    // 13c: so is a plural or a portion of a mass said of one time, and the
    //      weather: "Kengät olivat kalliita." -- "The shoes were expensive",
    //      "Sää oli kaunis." -- "The weather was beautiful"; in the present
    //      they are said in general ("Ihmiset ovat ystävällisiä.").
    } else if (RULE("13b", WordClass == 1 && PluralFlag > 0 && TakesPlaceArticle(Tr(0)) &&
                               LCaseIn(Sr(2), " ovat olivat ") && Tri(PlaceAt(4))) ||
               RULE("13c", WordClass == 1 && Tri(SubjectOfClauseTakesThe(Tr(0), true)))) {
      // The plural first ("keys"): making it takes an article off.
      ApplySourceCapitalisation();
      Tr(0) = "the " + LCase(Tr(0));
      return AppendAndLeave("01");
    }
    return CapitaliseAndFinish("01");
  }
  // 14: "ostaa talo": "buy a house".
  if (GATED(slots.Misses(0) || (NumIs(PluralFlag, 0) && ClassBelow(3) && PendingIs("") && CodesEnd("03")), "14", !CodesEndWith("0103") && CodesEndWith("03") && PreviousTense != 2 && PluralFlag == 0 &&
                     WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    // (Read before the article: joining "kyn\xE4\xE4 ja paperia" looks up the
    // word after "ja".)
    Text partitive_article;
    if (Holds(Tri(fi_en::PartitiveOfCountNoun()))) partitive_article = fi_en::PartitiveCountObjectArticle(PreviousLookedUpForm);
    ChooseArticleForSlot(TargetIndex, article);
    // 14w: a count noun in the partitive singular is one thing, not an
    //      amount: "Tarvitsen vasaraa." gives "I need a hammer", "\xC4l\xE4
    //      avaa ikkunaa." "Don't open the window", "Pid\xE4 ovea auki." "Hold the
    //      door open" (the article gave none after a verb phrase, "I need
    //      hammer", or "a" to the door).
    if (RULE("14w", partitive_article != "" &&
                        (Trim(article) == "" || (partitive_article == "the" && InList(Trim(article), " a an "))))) {
      article = partitive_article;
    }
    // 14a: a noun whose case lost its preposition to the verb is the one
    //      thing meant: "Myöhästyin bussista." gives "I missed the bus",
    //      "Pidän kirjasta." "I like the book" (no "some" of a partitive).
    //      A verbal noun in -minen is the doing in general and takes
    //      none: "Pidän uimisesta." -- "I like swimming" (was "the
    //      swimming").
    if (RULE("14a", Trim(article) == "" && Tri(fixed::PrepositionGovernedHere()) && Tri(fi_en::TakesPlaceArticle(Tr(0))) &&
                        !BeginsWithCapital(Sr(0)) && !(EndsWith(LookedUpForm, "minen") && EndsWith(Tr(0), "ing")))) {
      article = "the";
    }
    // 14b: so is the noun a thing is given to: "Opettaja antoi oppilaalle
    //      kirjan." gives "gave the pupil a book" (was "a pupil"); a family
    //      word English says bare takes none ("sent mother a letter").
    if (RULE("14b", Tri(InList(Trim(article), " a an ").is_true() && fixed::NounReceiverAt(0)))) {
      article = "the";
      for (const PossessorRow& row : kPossessorNouns) {
        if (!row.article && Tr(0) == Text(std::string(row.singular))) article = "";
      }
    }
    // 14t: a verbal noun in -minen whose case went to the verb is the doing
    //      in general after any subject: "H\xE4n pit\xE4\xE4 lukemisesta." gives
    //      "He likes reading" (was "a reading").
    if (RULE("14t", InList(Trim(article), " a an ") && Tri(fixed::PrepositionGovernedHere()) &&
                        EndsWith(LookedUpForm, "minen") && EndsWith(Tr(0), "ing"))) {
      article = "";
    }
    // 14u: a noun the pair rows wrote in the plural ("vaihtaa junaa": change
    //      trains) takes no "a": "Täytyykö minun vaihtaa junaa?" gave "change
    //      a trains".
    if (RULE("14u", InList(Trim(article), " a an ") && InList(Tr(0), " trains buses "))) article = "";
    ApplySourceCapitalisation();
    Tr(0) = article + " " + Tr(0);
    return Finish("01");
  }
  // 14x: so does a count noun in the partitive after the verb and a
  //      pronoun it is given to: "Voitko lainata minulle kynää?" -- "Can you
  //      lend me a pen?" (was "lend me pen"); an amount keeps none ("Anna
  //      minulle vettä." -- "Give me water").
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("0398"), "14x",
            Tri((CodesEndWith("0398") && PluralFlag == 0 && WordClass < 3 && PendingWord == "" && G(0) == 0 && TI > 4 &&
                 InList(Tr(-2), " me us them him "))
                    .is_true() &&
                fi_en::PartitiveOfCountNoun()))) {
    Text verb;
    verb = LCase(Sr(-4));
    const verb_forms::Reading* reading = verb.bad() ? nullptr : verb_forms::Find(verb.str());
    if (reading != nullptr) verb = Text(reading->headword);
    Text partitive_article;
    partitive_article = fi_en::PartitiveCountObjectArticle(verb);
    if (Holds(partitive_article != "")) {
      ApplySourceCapitalisation();
      Tr(0) = partitive_article + " " + Tr(0);
      return Finish("01");
    }
  }
  // 15: "talon rakennettu": "the house built" in one slot, a modifier.
  GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && CodesEnd("8801")))
  if (Holds(CodesEndWith("8801") && WordClass == 3 && Tense == 3 && G(0) > 0) && RULE("15", tagR(-2) == "g1")) {
    MakePastForm();
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "05");
    return kLeave;
  }
  // 16a: a noun in the partitive after a measure is what it holds:
  //      "kaksi kuppia kahvia" gives "two cups of coffee", "kaksi kiloa
  //      omenoita" "two kilos of apples" (rule 16 gave "two kilos apples"),
  //      "join lasin vettä" "drank a glass of water" (rule 22 gave "the water
  //      of a glass"); "lasin reuna" stays "the edge of the glass".
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "") && SlotEndsInMeasure(Tr(-2)) &&
      (RULE("16a", TypedAsPartitive()) ||
       // 16u: so is a mass noun the dictionary holds in its partitive:
       //      "paketin voita" gives "a packet of butter" (was "the butter of
       //      a package").
       RULE("16u", Tri((InList(Right(LCase(TypedSourceWord), 1), " a \xE4 ") && IsMassNoun(Tr(0).get())).is_true())))) {
    // "kilon jauhoja": a Finnish plural English counts as a mass, "flour".
    if (IsMassNoun(Tr(0).get()).is_true()) PluralFlag = 0;
    ApplySourceCapitalisation();
    // 16b: "toisen" before the measure is one more of it: "Ottaisitko
    //      toisen kupin kahvia?" gives "another cup of coffee" (was "second
    //      cup of coffee").
    if (Holds(TI > 4 && CodesEndWith("0501")) && RULE("16b", LCase(Sr(-4)) == "toisen" && Tr(-4) == "second")) {
      Tr(-4) = "another";
      // ("vielä toisen" is "another" alone: "Ottaisitko vielä toisen palan
      // kakkua?" was "still another piece".)
      if (Holds(TI > 6 && Tr(-6) == "still" && LCase(Sr(-6)) == "viel\xE4")) Tr(-6) = "";
    }
    // 16v: a measure alone in the singular is one of its kind: "pullon
    //      viini\xE4 ja paketin kahvia" gives "a bottle of wine and a packet
    //      of coffee" (was "and package of coffee").
    //      (Not after a number or another word of its own: "yhden kilon",
    //      "toisen kupin".)
    //      So after "and" in the same slot: "kaksi pulloa mehua ja kilon
    //      juustoa" -- "two bottles of juice and a kilo of cheese".
    const std::string measure_slot = Tr(-2).get().bad() ? std::string() : Tr(-2).get().str();
    const std::size_t joined = measure_slot.rfind(" and ");
    const std::string after_and = joined == std::string::npos ? std::string() : measure_slot.substr(joined + 5);
    if (!Tr(-2).get().bad() && !CodesEndWith("0501").is_true() && !MeasureCountedBefore() &&
        RULE("16v", Tri(IsSingularMeasureWord(measure_slot)))) {
      Tr(-2) = IndefiniteArticleFor(Tr(-2)) + " " + Tr(-2);
    } else if (!after_and.empty() && IsSingularMeasureWord(after_and) && RULE("16w", Tri(true))) {
      Tr(-2) = Text(measure_slot.substr(0, joined + 5)) + IndefiniteArticleFor(Text(after_and)) + " " + Text(after_and);
    }
    Tr(-2) = Tr(-2) + " of " + Tr(0);
    TI = TI - 2;
    SetTagR(0, "  ");
    return kLeave;
  }
  // 16: a plural noun after a plural subject joins the untagged noun before.
  GATE(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && NumAbove(PluralSubject, 0) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "" && PluralFlag > 0 &&
            PluralSubject > 0) &&
      RULE("16", tagR(-2) == "  ")) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 17: a genitive after a prepositional noun: a noun tagged "g1".
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("17", tagR(-2) == "pr")) {
    ApplySourceCapitalisation();
    SetTagR(0, "g1");
    return Finish("01");
  }
  // 18: a genitive after an absorbed word and a genitive: one slot.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("8801")))
  if (Holds(CodesEndWith("8801") && WordClass < 3 && G(0) > 0) && RULE("18", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 19: two genitives after a verb: the first is absorbed.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0301")))
  if (Holds(CodesEndWith("0301") && WordClass < 3 && G(0) > 0) && RULE("19", tagR(-2) == "g1")) SetCodeR(-2, "88");
  // 20: "on saanut": "has got", "have got" for a plural subject.
  if (GATED(slots.WordIs("has got"), "20", HistoryLacksNegation() && Tr(0) == "has got")) {
    if (PluralSubject > 0) Tr(0) = "have got";
    SetTagR(0, "pp");
    return Finish("03");
  }
  // 21a: a genitive opening the sentence takes the English of its owner:
  //      "Koiran nimi" gives "the dog's name", "Auton ovi" "the car door",
  //      "Suomen pääkaupunki" "the capital of Finland"; a name keeps rule 21.
  GATE(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "01") && PendingIs("")))
  if (Holds(ClassHistory == "01" && WordClass < 3 && G(0) == 0 && PendingWord == "" && Tri(!BackslashWordBetween())) &&
      RULE("21a", tagR(-2) == "g1" && NameGenitiveSlot != TI - 2)) {
    ApplySourceCapitalisation();
    const Text owner = Tr(-2).get();
    const Text head = Tr(0).get();
    std::string phrase = owner.bad() || head.bad() ? std::string() : GenitivePhraseFor(owner.str(), false, false, head.str());
    // 21c: an owner of two words, a compound ("Olohuoneen matto" -- "the
    //      living room carpet", was "Living room's carpet"), takes the
    //      phrase of its last word, the whole compound in its place. Only
    //      an owner of one Finnish word: "Uuden päivän valo" keeps 21.
    if (phrase.empty() && !owner.bad() && !head.bad() && (SourceIndex == 3).is_true()) {
      std::string low = LCase(owner).str();
      const std::size_t blank = low.rfind(' ');
      if (blank != std::string::npos && low.find(' ') == blank && low.find('\'') == std::string::npos &&
          Mid(owner, 2) == LCase(Mid(owner, 2))) {
        const std::string last = low.substr(blank + 1);
        const std::string whole = GenitivePhraseFor(last, false, false, head.str());
        const std::size_t at = (" " + whole + " ").find(" " + last + " ");
        if (!whole.empty() && at != std::string::npos && RULE("21c", Tri(true))) {
          phrase = whole.substr(0, at) + low + whole.substr(at + last.size());
        }
      }
    }
    if (!phrase.empty()) {
      Tr(-2) = Text(phrase);
      TI = TI - 2;
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 21: "Matin talo" opening the sentence: "Matti's house"; a country takes
  //     "of" (21b: "Suomen pääkaupunki": "the capital of Finland").
  GATE(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "01") && PendingIs("")))
  if (Holds(ClassHistory == "01" && WordClass < 3 && G(0) == 0 && PendingWord == "" && Tri(!BackslashWordBetween())) &&
      RULE("21", tagR(-2) == "g1")) {
    if (RULE("21b", fixed::IsCountryWord(Tr(-2).get()) && !Tr(0).get().bad())) {
      ApplySourceCapitalisation();
      Tr(-2) = Text(GenitivePhraseFor(Tr(-2).get().str(), true, true, Tr(0).get().str()));
      TI = TI - 2;
      SetTagR(0, "  ");
      return kLeave;
    }
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "  ");
    return kLeave;
  }
  // 22a: a name's, a person's or an animal's genitive takes "'s" where the
  //      sentence goes on: "Tiedätkö, milloin Tomin lentokone saapuu?" --
  //      "Tom's plane", "En löydä pojan kenkää" -- "the boy's shoe"; a
  //      country "of" ("the capital of Finland"); a thing keeps 22.
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "" && Tri(!BackslashWordBetween())) &&
      RULE("22a", tagR(-2) == "g1" && ((TI > 3 && BeginsWithCapital(Tr(-2))) || Tri(OwnerTakesS(Tr(-2).get().str()))))) {
    ApplySourceCapitalisation();
    Text owner = Tr(-2).get();
    const Text head = Tr(0).get();
    const bool name = !owner.bad() && !OwnerTakesS(owner.str());
    // An article an earlier rule gave the owner goes: "a boy" is "the boy's".
    if (!name && InList(FirstWordOf(owner), " a an the ").is_true()) owner = Mid(owner, InStr(owner, " ") + 1);
    const std::string phrase =
        owner.bad() || head.bad() ? std::string()
                                  : GenitivePhraseFor(owner.str(), name, name && fixed::IsCountryWord(owner), head.str());
    if (!phrase.empty()) {
      Tr(-2) = Text(phrase);
      SetCodeR(-2, "88");
      TI = TI - 2;
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 22: "näki talon katon": "the roof of the house".
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "" && Tri(!BackslashWordBetween())) &&
      RULE("22", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-2) = "the " + Tr(0) + " of " + Tr(-2);
    SetCodeR(-2, "88");
    TI = TI - 2;
    SetTagR(0, "  ");
    return kLeave;
  }
  return kGoOn;
}
bool RunNamesAndArticles() { return PARLENTO_RUN_BLOCK(RunNamesAndArticlesBody); }

}  // namespace parlento::stage02
