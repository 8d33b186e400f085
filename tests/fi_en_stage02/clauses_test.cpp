// The main rule list: clauses, do-support, possession with the adessive,
// coordinated nouns, negated passives, perfects, phrases and pronouns,
// held-back verbs, dates and questions; and the stage's two procedures.
#include "rules_fi_en/stage02/stage02.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage02;

// Runs the stage's clause, phrase and held-back-verb rules on small sentences, one rule group per
// table, and then calls its two procedures directly. Two globals carry words from one step to a
// later one: PendingWord holds a word that still has to go before a phrase, and DeferredVerb a
// verb that has to wait until the subject is out. A rule uses them up, leaves them for the next
// word or, as with "saako", fills them. The lay-out resets DeferredVerb, so a value left by a rule
// has to be read before the next case is laid out.
TEST(StageTwoClauses, ClausesPossessionAndPerfects) {
  // Finnish has no verb for "have": the owner stands in the adessive, here "Matti" with "on"
  // pending, followed by a form of olla. The rule looks ahead in the source, takes that form and
  // moves the source index past it, from 1 to 3, or to 5 with a word in between. With no such form
  // the "on" stays pending. Nouns after "and" join into slot 1 and "0188" shrinks to "01", but
  // with "in" pending the first noun must already begin with it. "vaikkei" goes the other way and
  // fills two slots, with codes "8878".
  CheckAll({
      {.name = "when reading after a noun", .source = {"talo", " ", "luettuaan"}, .target = {"house", " ", "when reading"},
       .history = "01", .word_class = 9, .slot = "after reading", .class_after = 81},
      {.name = "does with its verb held back", .source = {"tekeekö"_cp}, .target = {"does"}, .word_class = 3,
       .deferred_verb = "work", .leaves = true, .codes = "03"},
      {.name = "quantity noun two words back", .source = {"osa", " ", "kaupungin", " ", "asukkaista"},
       .target = {"part", " ", "city", " ", "people"}, .history = "0101", .previous_class = 1, .at = 1,
       .at_text = "part of"},
      {.name = "adessive owner then on", .source = {"Matilla", " ", "on", " ", "auto"}, .target = {"Matti"},
       .pending = "on", .leaves = true, .slot = "Matti has", .codes = "", .pending_after = "", .si_after = 3},
      {.name = "adessive owner then ei ole", .source = {"Matilla", " ", "ei ole", " ", "autoa"}, .target = {"Matti"},
       .pending = "on", .leaves = true, .slot = "Matti does not have", .si_after = 3},
      {.name = "the verb one word further on", .source = {"Matilla", " ", "myös", " ", "on"}, .target = {"Matti"},
       .pending = "on", .leaves = true, .slot = "Matti has", .si_after = 5},
      {.name = "no form of olla follows", .source = {"Matilla", " ", "auto"}, .target = {"Matti"}, .pending = "on",
       .slot = "Matti", .pending_after = "on", .si_after = 1},
      {.name = "and after a noun", .source = {"talo", " ", "ja"}, .target = {"house", " ", "and"}, .history = "01",
       .leaves = true, .codes = "0188"},
      {.name = "noun after and", .source = {"talo", " ", "ja", " ", "auto"}, .target = {"house", " ", "and", " ", "car"},
       .history = "0188", .word_class = 2, .leaves = true, .slot = "house and car", .ti = 1, .codes = "01"},
      {.name = "prepositional nouns after and", .source = {"talossa", " ", "ja", " ", "autossa"},
       .target = {"in the house", " ", "and", " ", "car"}, .history = "0188", .pending = "in", .leaves = true,
       .slot = "in the house and car", .ti = 1, .codes = "01"},
      {.name = "pending word not on the first noun", .source = {"talo", " ", "ja", " ", "autossa"},
       .target = {"house", " ", "and", " ", "car"}, .history = "0188", .pending = "in", .slot = "car", .ti = 5,
       .pending_after = "in"},
      {.name = "vei", .source = {"vei"}, .target = {"took"}, .word_class = 3, .leaves = true, .codes = "03",
       .tag_at = 1, .tag_text = "pt"},
      {.name = "even though no", .source = {"vaikkei"}, .target = {"even though does not"}, .leaves = true,
       .slot = "no", .ti = 3, .codes = "8878", .at = 1, .at_text = "even though"},
      {.name = "perfect without an auxiliary", .source = {"hän"_cp, " ", "tullut"}, .target = {"he", " ", "come"},
       .history = "29", .word_class = 3, .tense = 2, .looked_up = "tulla", .leaves = true, .codes = "2903",
       .tag_at = 3, .tag_text = "pp"},
      {.name = "perfect with is: has", .source = {"hän"_cp, " ", "on", " ", "tullut"},
       .target = {"he", " ", "is", " ", "come"}, .history = "2995", .word_class = 3, .tense = 2,
       .looked_up = "tulla", .leaves = true, .codes = "299503", .at = 3, .at_text = "has"},
      {.name = "plural participle: have", .source = {"he", " ", "ovat", " ", "tulleet"},
       .target = {"they", " ", "is", " ", "be here"}, .history = "2995", .word_class = 3, .tense = 2,
       .looked_up = "tulla", .leaves = true, .slot = "been here", .at = 3, .at_text = "have"},
      {.name = "negated be", .source = {"he", " ", "eivät"_cp, " ", "ole"}, .target = {"they", " ", "not", " ", "be ill"},
       .history = "2978", .word_class = 3, .leaves = true, .slot = "are not ill", .codes = "298803", .at = 3,
       .at_text = ""},
  }, RunClauses);
}

// The first two cases have the same source and pending word and differ in the word before: after
// "went", code 03, "when" becomes "as", and after "house", code 01, it stays.
TEST(StageTwoClauses, PhrasesAndPronouns) {
  // Joined slots keep the separator between the words, so "as a teacher" and "father" become "as a
  // teacher, father". For "from the beginning" nothing is joined: the phrase takes "of", and the
  // modifier in slot 1 is recoded from "05" to "01" and tagged "g1".
  CheckAll({
      {.name = "when becomes as", .source = {"x", " ", "opettajana"}, .target = {"went", " ", "teacher"},
       .history = "03", .pending = "when", .pending_after = "as"},
      {.name = "when stays after a noun", .source = {"x", " ", "opettajana"}, .target = {"house", " ", "teacher"},
       .history = "01", .pending = "when", .pending_after = "when"},
      {.name = "object pronoun", .source = {"hänet"_cp}, .target = {"him"}, .class_after = 98},
      {.name = "saako", .source = {"saako"}, .target = {"can"}, .word_class = 3, .leaves = true, .codes = "88"},
      {.name = "modifier before from the beginning", .source = {"vuoden", " ", "alusta"},
       .target = {"year", " ", "from the beginning"}, .history = "05", .slot = "from the beginning of",
       .codes = "01", .class_after = 81, .tag_at = 1, .tag_text = "g1"},
      {.name = "as phrase", .source = {"opettajana", ", ", "isänä"_cp}, .target = {"as a teacher", ", ", "father"},
       .history = "01", .pending = "as", .leaves = true, .slot = "as a teacher, father", .ti = 1},
      {.name = "year and its number", .source = {"vuonna", " ", "1990"}, .target = {"Year", " ", "1990"},
       .history = "01", .leaves = true, .slot = "Year 1990", .ti = 1},
      {.name = "to have after a verb", .source = {"näyttää"_cp, " ", "olleen"}, .target = {"seems", " ", "to have been"},
       .history = "03", .leaves = true, .slot = "seems to have been", .ti = 1, .codes = "03"},
      {.name = "is not", .source = {"ei ole"}, .target = {"is not"}, .leaves = true, .codes = "95", .class_after = 95},
      {.name = "dictionary class 4", .source = {"toisen"}, .target = {"second"}, .word_class = 4, .class_after = 5},
  }, RunPhrasesAndPronouns);
  // The "saako" case earlier in the list puts "get" here. Had it lived on, the cases after it
  // would have run as if a verb were held back.
  EXPECT_EQ(DeferredVerb.str(), "");  // reset by the last case's lay-out
}

// Finnish "hän" is both he and she, so the gender has to come from SubjectPossessive: "his" turns
// "she said" into "he said", and "her" leaves it.
TEST(StageTwoClauses, SheForAMaleSubject) {
  for (const char* possessive : {"his", "her"}) {
    LayOut({.name = "", .source = {"hän"_cp}, .target = {"she said"}});
    // Set after LayOut, since the lay-out resets shared state and could undo a value given before
    // it.
    SubjectPossessive = possessive;
    RunPhrasesAndPronouns();
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address.
    EXPECT_EQ(Slot(1), std::string(possessive) == "his" ? "he said" : "she said");
  }
}

// The "saako" case stands alone here because a table would lay out the next case, and clear
// DeferredVerb, before the verb could be read.
TEST(StageTwoClauses, SaakoHoldsGetBack) {
  Check({.name = "saako", .source = {"saako"}, .target = {"can"}, .word_class = 3, .leaves = true},
        RunPhrasesAndPronouns);
  // "can" opens the question and the subject has yet to come, so "get" is kept back until it can
  // follow that subject.
  EXPECT_EQ(DeferredVerb.str(), "get");
}

// Several cases here depend on what comes next in the source, such as a full stop, a bracket or a
// question mark, and not just on the words already translated.
TEST(StageTwoClauses, HeldBackVerbsDatesAndQuestions) {
  // Source and target positions need not agree. In the question case si is 3 while the target has
  // one slot, because "onko" and "heillä" together gave "they have"; the question mark after
  // source slot 3 then brings "do" to the front. The purpose case reorders: "house", "building"
  // with "for" pending become "for building the house" in slot 1 with code "88". In the passive
  // perfect, tense 3 turns "is" into "has been", and the main verb becomes a participle in its own
  // slot.
  CheckAll({
      {.name = "participle phrase opening the sentence", .source = {"kotona", " ", "asuva", " ", "mies"},
       .target = {"at home", " ", "living", " ", "man"}, .history = "0105", .tags = "prva", .leaves = true,
       .slot = "man living at home", .ti = 1, .codes = "88"},
      {.name = "prepositional ready phrase first", .source = {"kaiken kaikkiaan"}, .target = {"in all respects"},
       .word_class = 9, .leaves = true, .codes = "01", .tag_at = 1, .tag_text = "pr"},
      {.name = "ja while a verb is held back", .source = {"Matti", " ", "ja"}, .target = {"Matti", " ", "and"},
       .history = "01", .deferred_verb = "work", .leaves = true, .slot = "Matti and", .ti = 1},
      {.name = "does will be", .source = {"onko", " ", "x"}, .target = {"does"}, .word_class = 3,
       .deferred_verb = "be ready", .leaves = true, .slot = "will", .codes = "88"},
      {.name = "the before a clause-final noun", .source = {"osti", " ", "talon", "."}, .target = {"bought", " ", "house"},
       .history = "03", .genitive = 1, .leaves = true, .slot = "the house", .codes = "0301", .tag_at = 3,
       .tag_text = "g1"},
      {.name = "day number and month", .source = {"5", " ", "toukokuuta"}, .target = {"5", " ", "may"},
       .history = "05", .slot = "5 May", .ti = 1, .codes = ""},
      {.name = "noun in brackets", .source = {"talo", " (", "koti", ") "}, .target = {"house", " (", "home"},
       .history = "01", .leaves = true, .slot = "house (home)", .ti = 1},
      {.name = "purpose with a genitive object", .source = {"talon", " ", "rakentamiseksi"},
       .target = {"house", " ", "building"}, .history = "01", .tags = "g1", .pending = "for", .leaves = true,
       .slot = "for building the house", .ti = 1, .codes = "88"},
      {.name = "not have", .source = {"ei", " ", "olla"}, .target = {"not", " ", "to have"}, .history = "78",
       .word_class = 3, .slot = "to not have", .codes = "88", .at = 1, .at_text = ""},
      {.name = "perfect after have", .source = {"minä", " ", "tehdä"}, .target = {"I have", " ", "paint"},
       .history = "29", .word_class = 3, .leaves = true, .slot = "painted", .codes = "2903"},
      {.name = "passive perfect", .source = {"talo", " ", "on", " ", "rakennettu"},
       .target = {"house", " ", "is", " ", "paint"}, .history = "0195", .word_class = 3, .tense = 3,
       .looked_up = "rakentaa", .leaves = true, .slot = "painted", .codes = "019503", .at = 3,
       .at_text = "has been"},
      {.name = "per cent of the", .source = {"5 prosenttia", " ", "väestöstä"_cp},
       .target = {"5 per cent", " ", "population"}, .history = "05", .pending = "from", .leaves = true,
       .slot = "5 per cent of the population", .ti = 1},
      {.name = "question with have", .source = {"onko", " ", "heillä"_cp, "?"}, .target = {"they have"}, .si = 3,
       .word_class = 3, .slot = "do they have"},
      {.name = "not a question", .source = {"heillä"_cp, " ", "on", "."}, .target = {"they have"}, .word_class = 3,
       .slot = "they have"},
  }, RunHeldBackVerbs);
}

// AgreeDoAuxiliary fits the auxiliary in slot 1 to the noun after it, as "does" to "do" when the
// plural flag is 1, and decides whether the held-back verb can go in yet. Before a question mark
// no other place is left for it, so "man" becomes "man work" and DeferredVerb is emptied; with
// more words to come it keeps waiting.
TEST(StageTwoDoSupport, AgreesAndPlacesTheHeldBackVerb) {
  // The Case gives both the lay-out and the expected slot and codes; the other fields are
  // expectations for after the call.
  struct Row {
    Case c;
    const char* before;  // T(1) afterwards
    // Empty once the verb has been placed, and also where none was held back.
    const char* deferred;
    // 1 where a noun followed the auxiliary with a verb held back; 0 where the verb went to the
    // slot before or nothing was waiting.
    int done;
  };
  // The article depends on the word and on what follows it: "the man" in mid-sentence, plain "man"
  // before the question mark, and none for the capitalised "Matti". When the current word is
  // itself a verb, the waiting one has to go out first, so it is added to slot 1 as "man work" and
  // "eat" stays alone in its slot.
  const Row rows[] = {
      {{.name = "did with a singular noun", .source = {"teki", " ", "mies", " ", "x"}, .target = {"did", " ", "man"},
        .history = "03", .deferred_verb = "work", .slot = "the man", .codes = "0301"},
       "does", "work", 1},
      {{.name = "does with a plural noun", .source = {"x", " ", "miehet", " ", "x"}, .target = {"does", " ", "men"},
        .history = "03", .plural = 1, .deferred_verb = "work", .slot = "the men"},
       "do", "work", 1},
      {{.name = "noun before a question mark", .source = {"x", " ", "mies", "?"}, .target = {"does", " ", "man"},
        .history = "03", .deferred_verb = "work", .slot = "man work", .codes = "0301"},
       "does", "", 1},
      {{.name = "a name takes no article", .source = {"x", " ", "Matti", " ", "x"}, .target = {"does", " ", "Matti"},
        .history = "03", .deferred_verb = "work", .slot = "Matti"},
       "does", "work", 1},
      {{.name = "a verb while a verb waits", .source = {"x", " ", "syö"_cp}, .target = {"man", " ", "eat"},
        .history = "01", .word_class = 3, .deferred_verb = "work", .slot = "eat", .codes = "88"},
       "man work", "", 0},
      {{.name = "nothing held back", .source = {"x", " ", "mies"}, .target = {"does", " ", "man"}, .history = "03",
        .slot = "man", .codes = "03"},
       "does", "", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.c.name);
    LayOut(r.c);
    Num done;
    // Neither expected result is 7, so a call that fails to write done shows up even in the rows
    // that expect 0.
    done = 7;
    AgreeDoAuxiliary(done);
    EXPECT_EQ(done.value(), r.done);
    EXPECT_EQ(Slot(TargetIndex.Int()), r.c.slot);
    EXPECT_EQ(Slot(1), r.before);
    EXPECT_EQ(DeferredVerb.str(), r.deferred);
    // This asks whether codes were given, not whether they are empty: the plural and name rows
    // leave them out, while "" would still be compared.
    if (r.c.codes) {
      EXPECT_EQ(ClassHistory.str(), r.c.codes);
    }
  }
}

// AddQuantityOf looks at slot 1, the word before the partitive "omenoita", and adds "of" there
// when that word names an amount. It then sets the plural flag, so "kilo" with the flag at 0 ends
// with 1.
TEST(StageTwoQuantity, OfAfterAQuantityNoun) {
  struct Row {
    const char* before;
    int plural;
    const char* history;
    const char* after;
    const char* pending;
  };
  // The rows work in pairs. "5 kilos" and "the majority" take "of" with the plural flag at 1 and
  // not at 0, while "kilo" and "a lot" take it at 0. "kilo" also shows that the history counts:
  // "05" allows the "of", but "9505", with one more code in front, does not.
  const Row rows[] = {
      {"kilo", 0, "05", "kilo of", ""},
      {"5 kilos", 1, "05", "5 kilos of", ""},
      {"5 kilos", 0, "05", "5 kilos", ""},
      {"the majority", 0, "01", "the majority", ""},
      {"the majority", 1, "01", "the majority of", ""},
      {"a lot", 0, "01", "a lot of", ""},
      {"lots", 0, "01", "lots", ""},
      {"in parts", 0, "01", "in parts of", "of"},
      {"kilo", 0, "9505", "kilo", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.before);
    LayOut({.name = "", .source = {"x", " ", "omenoita"}, .target = {r.before, " ", "apples"}, .history = r.history,
            .plural = r.plural});
    AddQuantityOf();
    EXPECT_EQ(Slot(1), r.after);
    EXPECT_EQ(PendingWord.str(), r.pending);
    // A changed slot means that "of" was added, and then the flag must be 1; otherwise it must be
    // what the row laid out. The std::string makes this compare text and not pointers.
    EXPECT_EQ(PluralFlag.value(), std::string(r.after) != r.before ? 1 : r.plural);
  }
}

}  // namespace
}  // namespace parlento::test
