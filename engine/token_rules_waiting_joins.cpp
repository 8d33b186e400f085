// Token rules, third run: where verbs, negations and conjunctions stand, and
// what happens when the word that completes them arrives: a particle or an
// object joins its verb ("pelastaa ... hengen" is "pelastaa hengen"), a
// negation moves onto its verb ("ei sitä ole" leaves an empty word where
// "ei" stood and makes "ei ole"), conjunction pairs are rewritten ("sekä ...
// että" is "molemmat ... ja"). English "you're" and "I'm"-like words split,
// and "Is it not" becomes "it is not".
#include "core/dispatch.h"
#include "core/text_sentence.h"
#include "engine/sentence_rule_tables.h"

#define PARLENTO_RULE_GROUP "sentence.tokens3"

namespace parlento::sentence {
namespace {

RecordRow kRecords1[] = {
    {ROW("1"), " pelastaa ", kExact, &TokenIndexPelastaa},
    {ROW("2"), " jättää "_cp, kExact, &TokenIndexJattaaValista},
    {ROW("3"), " päästä "_cp, kExact, &TokenIndexPaastaEroon},
    {ROW("4"), " nostaa ", kExact, &TokenIndexNostaa},
    {ROW("5"), " teki ", kExact, &TokenIndexTeki},
};

// Rule 12 also records a word that rule 6 has just made "ottaa".
RecordRow kRecords7[] = {
    {ROW("7"), " tehdä "_cp, kExact, &TokenIndexTeki},
    {ROW("8"), " eivät "_cp, kExact, &TokenIndexEivatVoi},
    {ROW("9"), " ja ", kExact, &TokenIndexJa},
    {ROW("10"), " on ", kLower, &TokenIndexOn},
    {ROW("11"), " otti ", kExact, &TokenIndexOtti},
    {ROW("12"), " ottaa ", kExact, &TokenIndexOttaa},
    {ROW("13"), " pitäisi "_cp, kExact, &TokenIndexPitaisi},
};

RecordRow kRecords16[] = {
    {ROW("16"), " eikä "_cp, kExact, &TokenIndexEika},
    {ROW("17"), " mihin ", kExact, &TokenIndexMihin},
    {ROW("18"), " pyytämään "_cp, kExact, &TokenIndexPyytamaan},
    {ROW("19"), " lähellä "_cp, kExact, &TokenIndexLahella},
    {ROW("20"), " eikö "_cp, kLower, &TokenIndexEiko},
};

RecordRow kRecords22[] = {
    {ROW("22"), " ottamaan ", kExact, &TokenIndexOta},
    {ROW("23"), " eivät "_cp, kExact, &TokenIndexEivat},
    {ROW("24"), " pääsi "_cp, kExact, &TokenIndexPaasi},
};

RecordRow kRecords28[] = {
    {ROW("28"), " sekä "_cp, kExact, &TokenIndexSeka},
    {ROW("29"), " maksaa ", kExact, &TokenIndexMaksaa},
};

JoinRow kJoins32[] = {
    {ROW("32"), "välistä"_cp, kExact, &TokenIndexJattaaValista, "jättää välistä"_cp, kPhrase},
    {ROW("33"), "pois", kExact, &TokenIndexMaksaa, " pois", kAppend},
    {ROW("34"), "syytteen", kExact, &TokenIndexNostaa, "nostaa syytteen", kPhrase},
    {ROW("35"), "against", kExact, &TokenIndexOta, "ottaa vastaan", kPhrase},
    {ROW("36"), "huomioon", kExact, &TokenIndexOta, " huomioon", kAppend},
};

JoinRow kJoins40[] = {
    {ROW("40"), "ylös"_cp, kExact, &TokenIndexKirjata, " ylös"_cp, kAppend},
    {ROW("41"), "hengen", kExact, &TokenIndexPelastaa, "pelastaa hengen", kPhrase},
    {ROW("42"), "anteeksi", kExact, &TokenIndexPyytamaan, " anteeksi", kAppend},
    {ROW("43"), "eroon", kExact, &TokenIndexPaastaEroon, "päästä eroon"_cp, kPhrase},
    {ROW("44"), "ollut", kExact, &TokenIndexOlen, " ollut", kAppend},
    {ROW("45"), "kokoon", kExact, &TokenIndexKutsu, " kokoon", kAppend},
    {ROW("46"), "oltava", kExact, &TokenIndexOn, "on oltava", kPhrase},
};

JoinRow kJoins48[] = {
    {ROW("48"), "olisi", kExact, &TokenIndexEi, "ei olisi", kPhrase},
    {ROW("49"), "suosioon", kExact, &TokenIndexPaasi, " suosioon", kAppend},
};

JoinRow kJoins54[] = {
    {ROW("54"), "mukaan", kExact, &TokenIndexOtti, "otti mukaan", kPhrase},
    {ROW("55"), "mukaan", kExact, &TokenIndexOttaa, "ottaa mukaan", kPhrase},
    {ROW("56"), "ollut", kExact, &TokenIndexEiOle, "ei ole ollut", kPhrase},
};

JoinRow kJoins58[] = {
    {ROW("58"), "ole", kExact, &TokenIndexEiko, " ole", kAppend},
    {ROW("59"), "olla", kExact, &TokenIndexPitaisi, " olla", kAppend},
};

JoinRow kJoins62[] = {
    {ROW("62"), "ollut", kExact, &TokenIndexOn, "on ollut", kPhrase},
    {ROW("63"), "voida", kExact, &TokenIndexEi, "ei voida", kPhrase},
};

// The lists of rules 37 and 80.
constexpr ListShape kVetiShape(" veti vetää "_cp);
constexpr ListShape kAstiShape(" asti asti. ");

// The words of rules 30 to 36.
constexpr WordSet kWords30("enää|että|välistä|pois|syytteen|against|huomioon"_cp);
// The words of rules 38 to 66.
constexpr WordSet kWords38("päälle|not|ylös|hengen|anteeksi|eroon|ollut|kokoon|oltava|kylään|olisi|suosioon|tahansa|sekä|sopimuksen|sijaitsevan|mukaan|kimppuun|ole|olla|joudu|voida|enää"_cp);
// The words of rules 72 to 79.
constexpr WordSet kWords72("ei|ollut|olisi|on|ole|kannata|aina"_cp);
// The word of rules 81 and 82.
constexpr WordSet kWords81("voi"_cp);
// The character the run's rules ask for: the apostrophe of "you're".
constexpr CharSet kRun3Marks("'");

// The separator before the current word holds more than blanks.
Tri SeparatorNotBlank() { return Trim(Back(1)) != ""; }

// The verb at `slot` moves forward onto the current word, leaving one blank:
// "teki ... sopimuksen" gives " " ... "teki sopimuksen".
void MoveVerbForward(Num& slot, const Text& tail) {
  Cur() = S(slot) + tail;
  S(slot) = " ";
  slot = 0;
}

// Every word the run compares the current word with, in its rule groups,
// lists and tables, and those of rules 6, 14, 15, 21, 26, 27 and 67 (the
// separator before it, which rules 25 and 69 read, opens its gate apart).
const RunWords kRun3Words =
    RunWordsOf(kRecords1, kRecords7, kRecords16, kRecords22, kRecords28, kWords30, kJoins32, kVetiShape, kWords38,
               kJoins40, kJoins48, kJoins54, kJoins58, kJoins62, kWords72, kAstiShape, kWords81,
               "ota|eKr|etteivät|olevissa|heinä-sirkat|ole|—"_cp);

}  // namespace

PassFlow ApplyTokenRulesRun3() {
  // A plain word that none of the run's words can be passes the run over.
  GATE(CurMayMatter(kRun3Words, kRun3Marks) || BackFilled(1)) {
    RunRecords<kRecords1>();

    // 6: "ota ... huomioon": "ota" is stored as "ottaa" and remembered.
    if (GATED(CurIs("ota"), "6", Cur() == "ota")) {
      Record(TokenIndexOta);
      Cur() = "ottaa";
    }

    RunRecords<kRecords7>();

    // 14: "eKr" is "BC".
    if (GATED(CurIs("eKr"), "14", Cur() == "eKr")) Cur() = "BC";
    // 15: "etteivät" is "että", "ei".
    if (GATED(CurIs("etteivät"_cp), "15", Cur() == "etteivät"_cp)) SplitWord("että"_cp, " ", "ei");

    RunRecords<kRecords16>();

    // 21: the participle "olevissa" leaves the sentence.
    if (GATED(CurIs("olevissa"), "21", Cur() == "olevissa")) Drop();
    LEAVE_IF_EMPTIED();

    RunRecords<kRecords22>();

    if (CntAbove(2)) {
      // 25: a marked separator ("kissa, ei") ends what "ei", "on" and the
      // pending idiom verb began.
      if (GATED(BackFilled(1), "25", SeparatorNotBlank())) {
        TokenIndexEi = 0;
        TokenIndexOn = 0;
        IdiomVerbIndex = 0;
      }
    }

    // 26: "heinä-sirkat" is "heinäsirkat".
    if (GATED(CurIs("heinä-sirkat"_cp), "26", Cur() == "heinä-sirkat"_cp)) Cur() = "heinäsirkat"_cp;

    if (CntAbove(2)) {
      // 27: "ja ole", "tai ole" begin anew.
      if (GATED(CurIs("ole"), "27", Cur() == "ole" && InList(Back(2), " ja tai "))) {
        TokenIndexEivat = 0;
        TokenIndexEi = 0;
        TokenIndexOn = 0;
        IdiomVerbIndex = 0;
      }
    }

    RunRecords<kRecords28>();

    GATE(CurMayBe(kWords30)) {
      // 30: "ei voi ... enää" is one phrase.
      if (GATED(CurIs("enää"_cp), "30", Cur() == "enää"_cp && TokenIndexEiVoi > 0)) Join(TokenIndexEiVoi, "ei voi enää"_cp);
      LEAVE_IF_EMPTIED();

      // 31: "sekä kissat että koirat": "molemmat kissat ja koirat".
      if (GATED(CurIs("että"_cp), "31", Cur() == "että"_cp && TokenIndexSeka > 0)) {
        S(TokenIndexSeka) = "molemmat";
        Cur() = "ja";
        TokenIndexSeka = 0;
      }

      RunJoins<kJoins32>();
    }
    LEAVE_IF_EMPTIED();

    // 37, 38: "veti ... päälle" joins into the verb.
    if (GATED(kVetiShape.Admits(Cur(), kExact), "37", InList(Cur(), " veti vetää "_cp))) Record(TokenIndexVeti);
    GATE(CurMayBe(kWords38)) {
      if (GATED(CurIs("päälle"_cp), "38", Cur() == "päälle"_cp && TokenIndexVeti > 0)) JoinAppend(TokenIndexVeti, " päälle"_cp);
      LEAVE_IF_EMPTIED();

      // 39: "Is he not": "he is not" (one word between, no more).
      if (GATED(CurIs("not"), "39", Cur() == "not" && TokenIndexIs > 0 && SourceTokenCount == TokenIndexIs + 4)) {
        S(TokenIndexIs) = S(TokenIndexIs + 2);
        S(TokenIndexIs + 2) = "is";
        TokenIndexIs = 0;
      }

      RunJoins<kJoins40>();
      LEAVE_IF_EMPTIED();

      // 47: "kutsu ... kylään" is "vierailla".
      if (GATED(CurIs("kylään"_cp), "47", Cur() == "kylään"_cp && TokenIndexKutsu > 0)) {
        Cur() = "vierailla";
        TokenIndexKutsu = 0;
      }

      RunJoins<kJoins48>();
      LEAVE_IF_EMPTIED();

      // 50: "mihin ... tahansa": the slot of "mihin" takes the phrase, an empty
      // word stays in the place of "tahansa".
      if (GATED(CurIs("tahansa"), "50", Cur() == "tahansa" && TokenIndexMihin > 0)) {
        S(TokenIndexMihin) = "mihin tahansa";
        Cur() = "";
        TokenIndexMihin = 0;
      }

      // 51: "ja ... sekä" is "ja ... myös".
      if (GATED(CurIs("sekä"_cp), "51", Cur() == "sekä"_cp && TokenIndexJa > 0)) {
        Cur() = "myös"_cp;
        TokenIndexJa = 0;
      }

      // 52, 53: "teki ... sopimuksen" and "lähellä ... sijaitsevan": the first
      // word moves forward onto the second.
      if (GATED(CurIs("sopimuksen"), "52", Cur() == "sopimuksen" && TokenIndexTeki > 0)) MoveVerbForward(TokenIndexTeki, " sopimuksen");
      if (GATED(CurIs("sijaitsevan"), "53", Cur() == "sijaitsevan" && TokenIndexLahella > 0)) {
        MoveVerbForward(TokenIndexLahella, " sijaitsevan");
      }

      RunJoins<kJoins54>();
      LEAVE_IF_EMPTIED();

      // 57: after a word beginning "hyökä", every "kimppuun" leaves.
      if (GATED(CurIs("kimppuun"), "57", Cur() == "kimppuun" && TokenIndexHyoka > 0)) Drop();
      LEAVE_IF_EMPTIED();

      RunJoins<kJoins58>();
      LEAVE_IF_EMPTIED();

      // 60: "eivät he joudu": an empty word, then "eivät joudu", remembered.
      if (GATED(CurIs("joudu"), "60", Cur() == "joudu" && TokenIndexEivat > 0)) {
        NegationForward(TokenIndexEivat, "eivät joudu"_cp);
        Record(TokenIndexEivatJoudu);
      }
      // 61: "eivät joudu ... ollut": the "ollut" becomes "ei olisi ollut".
      if (GATED(CurIs("ollut"), "61", Cur() == "ollut" && TokenIndexEivatJoudu > 0)) {
        NegationForward(TokenIndexEivatJoudu, "ei olisi ollut");
      }

      RunJoins<kJoins62>();
      LEAVE_IF_EMPTIED();

      // 64: "eikä ... enää": "ja ... ei enää".
      if (GATED(CurIs("enää"_cp), "64", Cur() == "enää"_cp && TokenIndexEika > 0)) {
        S(TokenIndexEika) = "ja";
        Cur() = "ei enää"_cp;
        TokenIndexEika = 0;
      }

      // 65, 66: "eivät ... ole" is "eivät ole" (not when "eivät" was the first word).
      if (GATED(CurIs("ole"), "65", Cur() == "ole" && TokenIndexEivat == 1)) TokenIndexEivat = 0;
      if (GATED(CurIs("ole"), "66", Cur() == "ole" && TokenIndexEivat > 2)) Join(TokenIndexEivat, "eivät ole"_cp);
    }
    LEAVE_IF_EMPTIED();

    // 67: a lone em dash is a hyphen.
    if (GATED(CurIs("\x97"), "67", Cur() == "\x97")) Cur() = "-";

    // 68: "ei ole": the "ei" slot takes both and is remembered.
    if (GATED(CurIs("ole"), "68", Cur() == "ole" && TokenIndexEi == SourceTokenCount - 2)) {
      Join(TokenIndexEi, "ei ole");
      Record(TokenIndexEiOle);
    }
    LEAVE_IF_EMPTIED();

    // 69: a marked separator ends what "sekä" began.
    if (GATED(BackFilled(1), "69", TokenIndexSeka > 0 && SeparatorNotBlank())) TokenIndexSeka = 0;

    // 70, 71: "you're" is "you", "are"; a word in "'m" ends in "am".
    if (Contains(Cur(), "'").is_true()) {
      if (RULE("70", EndsWith(Cur(), "'re"))) SplitWord(Left(Cur(), Len(Cur()) - 3), " ", "are");
      if (RULE("71", EndsWith(Cur(), "'m"))) SplitWord(Left(Cur(), Len(Cur()) - 2), " ", "am");
    }

    GATE(CurMayBe(kWords72)) {
      // 72, 73: where "ei" and "ollut" stand.
      if (GATED(CurIs("ei"), "72", Cur() == "ei")) Record(TokenIndexEi);
      if (GATED(CurIs("ollut"), "73", Cur() == "ollut")) Record(TokenIndexOllut);

      // 74: "ei ... Olisi" is "ei olisi".
      if (GATED(CurLowerIs("olisi"), "74", CurLower() == "olisi" && TokenIndexEi > 0)) NegationForward(TokenIndexEi, "ei olisi");

      // 75: "ollut ... on": "ollut" leaves its slot empty and follows "on".
      if (GATED(CurIs("on"), "75", Cur() == "on" && TokenIndexOllut > 0)) {
        S(TokenIndexOllut) = "";
        SplitWord(Cur(), " ", "ollut");
        TokenIndexOllut = 0;
      }

      // 76: "ei sitä ole": an empty word, then "ei ole", remembered.
      if (GATED(CurIs("ole"), "76", Cur() == "ole" && TokenIndexEi > 0)) {
        NegationForward(TokenIndexEi, "ei ole");
        Record(TokenIndexEiOle);
      }
      // 77: "ei sinun kannata": an empty word, then "ei kannata".
      if (GATED(CurIs("kannata"), "77", Cur() == "kannata" && TokenIndexEi > 0)) NegationForward(TokenIndexEi, "ei kannata");
      // 78: "ei ole ... ollut" is one phrase.
      if (GATED(CurIs("ollut"), "78", Cur() == "ollut" && TokenIndexEiOle > 0)) Join(TokenIndexEiOle, "ei ole ollut");
      LEAVE_IF_EMPTIED();

      // 79: where "aina" stands, for rule 80.
      if (GATED(CurIs("aina"), "79", Cur() == "aina")) Record(TokenIndexAina);
    }
    LEAVE_IF_EMPTIED();
    // 80: "aina ... asti" is one phrase (the stop of "asti." goes with it).
    if (GATED(kAstiShape.Admits(Cur(), kExact), "80", InList(Cur(), " asti asti. ") && TokenIndexAina > 0)) Join(TokenIndexAina, "aina asti");
    LEAVE_IF_EMPTIED();

    GATE(CurMayBe(kWords81)) {
      // 81: "ei hän voi": an empty word, then "ei voi", remembered.
      if (GATED(CurIs("voi"), "81", Cur() == "voi" && TokenIndexEi > 0)) {
        NegationForward(TokenIndexEi, "ei voi");
        Record(TokenIndexEiVoi);
      }
      // 82: "eivät he voi": an empty word, then "ei voi".
      if (GATED(CurIs("voi"), "82", Cur() == "voi" && TokenIndexEivatVoi > 0)) NegationForward(TokenIndexEivatVoi, "ei voi");
    }
  }
  return PassFlow::kGoOn;
}

}  // namespace parlento::sentence
