// Third stage, fifth block: noun phrases put in order, modals and
// auxiliaries that agree with the subject, "to" before an infinitive, the
// memory of nouns already mentioned with "a" or "an" for a first mention,
// a few glosses put right, and classes and capitals settled.
#include <string>
#include <unordered_set>

#include "core/text_index.h"
#include "core/word_marks.h"
#include "rules_fi_en/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi-en.stage03.agreement"

namespace parlento::stage03 {
namespace {

// The word was found as a name: its look-up line's class is 2
// ("matti{2}Matti").
bool FoundAsName() {
  return !LookUpResultLine.bad() && LookUpResultLine.str().find("{2}") != std::string::npos;
}

// 46 to 48: a verb particle further on in the sentence is taken into the
// verb ("ampua ... alas": "shoot down").
struct ParticleRow {
  core::RuleSite site;
  const char* gloss;
  bool gloss_ends;   // the gloss ends with `gloss` rather than equals it
  int ahead;         // the source slot of the particle, from SI
  const char* particle;
  const char* find;  // replaced in the gloss by `becomes`; the whole gloss when null
  const char* becomes;
};
ParticleRow kParticleRows[] = {
    {RULE_ROW("46"), "shoot", false, 4, "alas", nullptr, "shoot down"},
    {RULE_ROW("47"), "shoot", false, 6, "alas", nullptr, "shoot down"},
    {RULE_ROW("48"), "taken", true, 6, "kiinni", "taken", "detained"},
};

// The nouns of MentionedNouns ("*house*car*") as a set, so that a look-up
// does not search the whole text of a long translation. The set is built
// again whenever the text is not the one it was built from (the driver
// sets it back to "*" for every translation).
// The text is known again by its mark (core/text_index.h) while it keeps
// it, and is then not compared: it grows with the translation.
struct MentionIndex {
  std::unordered_set<std::string> words;
  std::string seen;
  std::uint32_t tag = 0;

  void Mark() {
    if (MentionedNouns.tag() == 0) MentionedNouns.set_tag(NewTextTag());
    tag = MentionedNouns.tag();
  }
  void Sync() {
    if (tag != 0 && MentionedNouns.tag() == tag) return;
    const std::string& all = MentionedNouns.str();
    if (all == seen) {
      Mark();
      return;
    }
    words.clear();
    std::size_t start = all.find('*');
    while (start != std::string::npos) {
      const std::size_t end = all.find('*', start + 1);
      if (end == std::string::npos) break;
      words.insert(LCase(Text(all.substr(start + 1, end - start - 1))).str());
      start = end;
    }
    seen = all;
    Mark();
  }
  // LCase(MentionedNouns) contains "*" & word & "*" (word in lower case).
  bool Holds(const Text& word) {
    if (word.str().find('*') != std::string::npos) {
      return Contains(LCase(MentionedNouns), "*" + word + "*").is_true();
    }
    Sync();
    return words.count(word.str()) > 0;
  }
  // MentionedNouns := MentionedNouns & word & "*".
  void Add(const Text& word) {
    Sync();
    MentionedNouns = MentionedNouns + word + "*";
    seen += word.str();
    seen += '*';
    words.insert(word.str());
    // (A bad word leaves the text as it was, unlike `seen`: it is read
    // again at the next look-up.)
    if (word.bad()) {
      tag = 0;
    } else {
      Mark();
    }
  }
};
MentionIndex g_mentions;

}  // namespace

PARLENTO_BLOCK_TWICE
bool ModalsAgreementArticlesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "pöydällä kirja" with a verb after: "the book on the table". An
  //    address, a path or a code names the phrase's noun and stays after
  //    it ("kansioon ~/koti nyt").
  GATE(slots.Misses(0) || (ClassAbove(2) && PendingIs("") && CodesEnd("0101")))
  if (Holds(CodesEndWith("0101") && WordClass > 2 && PendingWord == "" && G(0) == 0) &&
      RULE("1", TagsFrom(-4, "pr  ") && !HoldsNonWordMark(Sr(-2)))) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-2) + Tr(-3) + Tr(-4);
    Tr(-2) = "";
    SetCodeR(-2, "88");
  }
  // 2: "in its place": "in the place".
  if (GATED(slots.WordHolds(" its "), "2", Contains(Tr(0), " its "))) Tr(0) = Replace(Tr(0), " its ", " the ");
  // 3: a plural subject opens the sentence: "their" from now on.
  if (GATED(ClassBelow(2), "3", TI == 1 && WordClass < 2 && PluralFlag > 0)) SubjectPossessive = "their";
  if (Is(WordClass, 3) && Is(Tense, 0) && PendingWord.str().empty() && Above(TI, 2)) {
    // 4: "on pakko mennä": "must go".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "4", TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "")) {
      if (RULE("4a", Sr(-2) == "pakko" && !Contains(Tr(-2), " "))) {
        Tr(-2) = "must";
        return AppendAndLeave("03");
      }
      if (RULE("4b", Tr(-2) == "necessity")) {
        Tr(-2) = "must";
        return AppendAndLeave("03");
      }
    }
    // 5: "saattaa tulla" glossed "accompany": "could come".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "5", TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "")) {
      if (RULE("5a", InStarList(Tr(-2), "*accompany*accompanies*to accompany*is accompanying*"))) {
        Tr(-2) = "could";
        return AppendAndLeave("03");
      }
      if (RULE("5b", Tr(-2) == "which")) PluralFlag = 1;
      if (RULE("5c", EndsWith(Tr(-2), " can"))) return AppendAndLeave("03");
    }
  }
  // 6 and 7: "kirjaa", "säätä": a partitive singular.
  if (Below(WordClass, 3)) {
    if (GATED(ClassBelow(3), "6", WordClass < 3 && IsFormOf(CasedSourceWord, LookedUpForm, "ta"))) PluralFlag = 0;
    if (GATED(ClassBelow(3), "7", WordClass < 3 && IsFormOf(CasedSourceWord, LookedUpForm, "t\xE4"))) PluralFlag = 0;
  }
  // 8: "lähes 50": "almost 50", the number taken along.
  if (Holds(Tr(0) == "almost") && GATED(slots.SourceMisses(2) || slots.WordIs("almost"), "8", Tr(0) == "almost" && EndsInDigit(Sr(2)))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 9: "thought as": "thought", a past participle.
  if (GATED(slots.WordIs("thought as"), "9", Tr(0) == "thought as")) {
    Tr(0) = "thought";
    return FinishTagged("03", "pp");
  }
  // 10: "hänen uudessa": "in his new", one slot.
  // (An object pronoun before is no owner: "Her\xE4t\xE4 minut seitsem\xE4lt\xE4."
  // gives "Wake me at seven", was "Wake from me seven".)
  if (GATED(ClassIs(5) && !PendingIs("") && CodesEnd("98"), "10", CodesEndWith("98") && WordClass == 5 && PendingWord != "" &&
                                                                 Tri(!LCaseIn(Sr(-2), " minut sinut h\xE4net meid\xE4t teid\xE4t heid\xE4t ").is_true()))) {
    Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "05");
    SetTagR(0, "pr");
    return kLeave;
  }
  // 11: "Kiitos": a sentence of one word gets its full stop.
  if (GATED(NumIs(SourceTokenCount, 2), "11", SourceTokenCount == 2)) {
    S(SourceTokenCount) = ".";
    SourceTokenCount = 3;
  }
  if (CodesEndWith("01").is_true()) {
    // 12: "talo kaupungin": the noun before a genitive is absorbed.
    if (Holds(G(0) > 0) && GATED(slots.Misses(0) || CodesEnd("01"), "12", CodesEndWith("01") && G(0) > 0)) {
      if (RULE("12a", tagR(-2) == "  " && G(-2) == 0)) SetCodeR(-2, "88");
    }
    // 13: "talon yli": "over the house".
    if (GATED(slots.Misses(0) || CodesEnd("01"), "13", CodesEndWith("01") && InList(Tr(0), " over under "))) {
      if (RULE("13a", tagR(-2) == "g1")) {
        Tr(-2) = Tr(0) + " the " + Tr(-2);
        TI = TI - 2;
        SetCodeR(0, "88");
        return kLeave;
      }
    }
    // 14: "is ready" after a plural subject: "are ready".
    if (GATED(CodesEnd("01"), "14", CodesEndWith("01") && PluralSubject > 0)) {
      if (GATED(slots.Misses(-1) || slots.Misses(0) || slots.WordBegins("is "), "14a", Tr(-1) == " " && BeginsWith(Tr(0), "is "))) Tr(0) = Replace(Tr(0), "is ", "are ");
    }
    // 15: "(YK) kokouksessa": the phrase goes before the noun.
    if (GATED(ClassIs(81) && CodesEnd("01"), "15", CodesEndWith("01") && WordClass == 81)) {
      if (RULE("15a", Tr(-1) == ") ")) {
        Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
        TI = TI - 2;
        SetCodeR(0, "88");
        return kLeave;
      }
    }
    // 16: "were ready" after a singular subject: "was ready".
    if (GATED(slots.Misses(0) || (NumIs(PluralSubject, 0) && CodesEnd("01")), "16", CodesEndWith("01") && PluralSubject == 0 && BeginsWith(Tr(0), "were "))) {
      Tr(0) = Replace(Tr(0), "were ", "was ");
    }
  }
  // 17: "are not" + "be done": "have not" + "been done".
  if (Is(WordClass, 3) && Is(Tense, 2) && GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2)), "17", TI > 2 && WordClass == 3 && Tense == 2 && BeginsWith(Tr(0), "be "))) {
    if (RULE("17a", EndsWith(Tr(-2), "are not"))) {
      Tr(-2) = Replace(Tr(-2), "are not", "have not");
      Tr(0) = Replace(Tr(0), "be ", "been ");
      return AppendAndLeave("03");
    }
  }
  // 18 and 19: "ottaa ... kiinni": "arrest", the particle used up.
  if (Tr(0) == "take") {
    if (GATED(slots.SourceMisses(4) || slots.WordIs("take"), "18", Tr(0) == "take" && Sr(4) == "kiinni")) {
      Sr(4) = "";
      Tr(0) = "arrest";
    }
    if (GATED(slots.SourceMisses(6) || slots.WordIs("take"), "19", Tr(0) == "take" && Sr(6) == "kiinni")) {
      Sr(6) = "";
      Tr(0) = "arrest";
    }
  }
  // 20: "Helsingin toimistossa": "in the Helsinki office".
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "20", TI > 3 && CodesEndWith("01") && WordClass < 3 && PendingWord != "" && BeginsWithSmall(CasedSourceWord))) {
    if (RULE("20a", BeginsWithCapital(Tr(-2)) && tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " the " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 21: "talo tulee": "house comes".
  if (Is(WordClass, 3) && Is(Tense, 0) &&
      GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("01"), "21", HistoryLacksNegation() && CodesEndWith("01") && WordClass == 3 && Tense == 0 && PendingWord == "")) {
    if (GATED(slots.Misses(-2) || slots.SourceMisses(-2) || NumIs(PluralSubject, 0), "21a", PreviousLookedUpForm == LCase(Sr(-2)) && tagR(-2) == "  " && PluralSubject == 0)) {
      PluralFlag = 1;
      MakeSForm();
      return AppendAndLeave("03");
    }
  }
  // 22: "kirjastossa ja koulussa" after "in library": one phrase.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "22", CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
    if (RULE("22a", tagR(-2) == "pr" && BeginsWith(Tr(-2), PendingWord + " "))) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  if (Is(WordClass, 3)) {
    // 23: "Matin mennä" glossed as a verb: "to go".
    if (GATED(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("01")), "23", CodesEndWith("01") && TokenUninflected() && WordClass == 3)) {
      if (RULE("23a", G(-2) > 0)) {
        Tr(0) = "to " + Tr(0);
        return AppendAndLeave("03");
      }
    }
    // 24: "valmis lähtemään": "ready to leave".
    if (GATED(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("05")), "24", CodesEndWith("05") && TokenUninflected() && WordClass == 3)) {
      if (RULE("24a", HistoryLacksNegation())) {
        Tr(0) = "to " + Tr(0);
        return AppendAndLeave("03");
      }
    }
  }
  // 25: "talon ikkunoissa": the genitive before a plural is absorbed.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("0301"), "25", CodesEndWith("0301") && WordClass < 3 && PendingWord != "" && PluralFlag > 0)) {
    if (GATED(slots.Misses(-2) || NumIs(PluralSubject, 0), "25a", tagR(-2) == "g1" && PluralSubject == 0)) SetCodeR(-2, "88");
  }
  if (Is(WordClass, 3)) {
    // 26: "he haluavat mennä": "want to go".
    if (GATED(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("03")), "26", CodesEndWith("03") && PluralSubject > 0 && TokenUninflected() && WordClass == 3)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
    // 27: a verb that opens the sentence is finished as it is.
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "27", TI == 1 && WordClass == 3 && Tense == 0 && PendingWord == "")) return AppendAndLeave("03");
    // 28: "halusi mennä": "wanted to go".
    if (GATED(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("03")), "28", CodesEndWith("03") && PreviousTense > 0 && TokenUninflected() && WordClass == 3)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 29 and 30: "ei tehtä": "will not be done".
  if (Is(Tense, 2)) {
    if (GATED(NumIs(Tense, 2) && CodesEnd("78"), "29", CodesEndWith("78") && Tense == 2 && InList(Right(CasedSourceWord, 2), " ta t\xE4 "))) {
      Tr(-2) = "will not be";
      MakePastForm();
      return AppendAndLeave("88");
    }
    if (GATED(NumIs(Tense, 2), "30", TI > 2 && Tense == 2 && InList(Right(CasedSourceWord, 2), " ta t\xE4 "))) {
      if (RULE("30a", BeginsWith(Tr(-2), "not "))) {
        Tr(-2) = "will not be";
        MakePastForm();
        return AppendAndLeave("88");
      }
    }
  }
  // 31: the first mention of a noun or modifier is remembered.
  {
    STEP("31a");
    FirstMention = 0;
    Num noun;
    noun = 0;
    // (Each test is false where the class is other, unless the word
    // cannot be read and the test fails.)
    if ((slots.Misses(0) || ClassBelow(3)) &&
        Holds(WordClass < 3 && Right(CasedSourceWord, 3) != "sti" && !InSharedList(number_words_list, Tr(0), NumberWords) && !EndsWith(Tr(0), "ly"))) {
      noun = 1;
    }
    if ((slots.Misses(0) || ClassIs(5)) &&
        Holds(WordClass == 5 && Right(CasedSourceWord, 3) != "sti" && !InSharedList(number_words_list, Tr(0), NumberWords) && !EndsWith(Tr(0), "ly"))) {
      noun = 1;
    }
    if (Is(noun, 1) && Is(PluralFlag, 0) && GATED(slots.Misses(0) || NumIs(PluralFlag, 0), "31e", noun == 1 && PluralFlag == 0 && Val(Tr(0)) == 0)) {
      Text word;
      word = LCase(Tr(0));
      if (!g_mentions.Holds(word)) {
        g_mentions.Add(word);
        FirstMention = 1;
      } else if (RULE("31f", WordClass == 5)) {
        // 31f: a modifier met before is no known thing: what is known is the
        // noun after it ("hyvä pomo" a second time is still "a good boss").
        FirstMention = 1;
      }
    }
  }
  // 32: "on opettaja": "is a teacher".
  if (Is(FirstMention, 1) &&
      GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("95")), "32", FirstMention == 1 && CodesEndWith("95") && G(0) == 0 && WordClass < 3 && PluralFlag == 0 &&
                     PendingWord == "" && BeginsWithSmall(Sr(0)))) {
    Text article;
    ChooseArticleForSlot(TI, article);
    Tr(0) = article + " " + Tr(0);
    return AppendAndLeave("01");
  }
  // 33: "talot" after a noun: "the" rather than "a".
  if (GATED(slots.SourceMisses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "33", CodesEndWith("01") && WordClass < 3 && PluralFlag > 0 && PendingWord == "" && BeginsWithSmall(Sr(0)))) {
    Tr(0) = Replace(Tr(0), " a ", " the ");
    Tr(0) = Replace(Tr(0), " an ", " the ");
  }
  // 34: "talon" after "about": "about the house's", one slot.
  if (RULE("34", TI > 2 && G(0) > 0)) {
    if (RULE("34a", Tr(-2) == "about")) {
      JoinBack();
      SetCodeR(0, "01");
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 35: "missä talo": "where the house".
  if (Is(WordClass, 1) && GATED(slots.Misses(0) || (ClassIs(1) && PendingIs("")), "35", TI > 2 && WordClass == 1 && WordUninflected() && PendingWord == "" && G(0) == 0)) {
    // (Not after "that" of the demonstrative "tuo": "Tuo talo on vanha." is
    // "That house is old".)
    // (Nor after "kumpi" or "mikä" before its noun: "Kumpi takki on
    // sinun?" is "Which jacket is yours?", was "Which the jacket".)
    if (RULE("35a", LCaseIn(Tr(-2), " which what where when why how that before after that but also ") &&
                        Tri(!ThatOfTuoBefore()) && !LCaseIn(Sr(-2), " kumpi kumman kumpaa mik\xE4 mink\xE4 "))) {
      Tr(0) = "the " + Tr(0);
      return AppendAndLeave("01");
    }
  }
  // 36: "päällä" glossed "is": "on".
  if (GATED(slots.Misses(0) || (slots.WordIs("is") && SourceIs("p\xE4\xE4ll\xE4")), "36", Tr(0) == "is" && CasedSourceWord == "p\xE4\xE4ll\xE4")) {
    Tr(0) = "on";
    WordClass = 90;
  }
  // 37: "heinä-" glossed "straw": "july".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("straw"), "37", Tr(0) == "straw" && Sr(1) == "- ")) Tr(0) = "july";
  // 38: forms of "be" are auxiliaries.
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"is", "are", "am", "was", "were"})), "38", InList(Tr(0), " is are am was were "))) WordClass = 95;
  // 39: the source token gets back its capital.
  if (GATED(NumAbove(CapitalisedInSentence, 0), "39", TI > 2 && CapitalisedInSentence > 0)) {
    Text word;
    word = Sr(0);
    MidSet(word, 1, 1, UCase(Left(word, 1)));
    Sr(0) = word;
  }
  // 40: a word copied as it stands takes no pending word.
  if (GATED(SourceAndWordOfOneLength(), "40", EqualsIgnoringCase(Sr(0), Tr(0)))) PendingWord = "";
  // 41: a genitive after a genitive-tagged noun absorbs it.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "41", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && GenitiveTagIndex == TI - 2)) SetCodeR(-2, "88");
  // 42: names count as nouns from here on.
  if (GATED(ClassIs(2), "42", WordClass == 2)) WordClass = 1;
  // 43: a noun that opens the sentence is written small; not a name the
  //     look-up found as one ("Annalle annettiin kirja." To Anna ...).
  // 43a: nor a name the dictionary writes with its capital when a
  //      preposition goes before it: "Euroopassa" -- "in Europe" (an
  //      abbreviation in capitals is written small as before).
  if (GATED(ClassIs(1), "43", WordClass == 1 && TI == 1) && !FoundAsName()) {
    if (!RULE("43a", PendingWord != "" && NameAsTheDictionaryWritesIt())) Tr(0) = LCase(Tr(0));
  }
  // 44: verbs are written small.
  if (GATED(ClassIs(3), "44", WordClass == 3)) Tr(0) = LCase(Tr(0));
  // 45: "is supposed to" is complete.
  if (GATED(slots.Misses(0) || ClassIs(8), "45", Contains(Tr(0), "supposed") && WordClass == 8)) return AppendAndLeave("88");
  // 46 to 48: "ampua ... alas": "shoot down".
  for (ParticleRow& r : kParticleRows) {
    const Tri gloss = r.gloss_ends ? EndsWith(Tr(0), r.gloss) : Tr(0) == r.gloss;
    if (!gloss.is_true() && !gloss.failed()) continue;
    if (!core::Fire(r.site, gloss && Sr(r.ahead) == r.particle)) continue;
    Tr(0) = r.find ? Replace(Tr(0), r.find, r.becomes) : Text(r.becomes);
    Sr(r.ahead) = "";
  }
  // 49: "no" is a negation.
  if (GATED(slots.WordIs("no"), "49", Tr(0) == "no")) return AppendAndLeave("78");
  return kGoOn;
}
bool ModalsAgreementArticles() { return PARLENTO_RUN_BLOCK(ModalsAgreementArticlesBody); }

}  // namespace parlento::stage03
