// What the translator needs of the compiled dictionaries: everyday words
// with their everyday first sense, the glosses and classes the rules test,
// the phrases the sentence preparation builds, and the size.
#include <gtest/gtest.h>

#include <string>

#include "dict_reader.h"

namespace {

using dicttest::Dictionary;

const Dictionary& Finnish() {
    static Dictionary d = [] {
        Dictionary x;
        x.Load(std::string(PARLENTO_DATA_DIR) + "/Finnish.db", std::string(PARLENTO_DATA_DIR) + "/English.wds");
        return x;
    }();
    return d;
}

const Dictionary& English() {
    static Dictionary d = [] {
        Dictionary x;
        x.Load(std::string(PARLENTO_DATA_DIR) + "/English.db", std::string(PARLENTO_DATA_DIR) + "/finnish.wds");
        return x;
    }();
    return d;
}

struct Pair {
    const char* word;  // Windows-1252
    const char* firstTarget;
    char firstClass;
};

TEST(DictionaryContent, FinnishWordsHaveTheirExpectedFirstSense) {
    const Pair pairs[] = {
        {"talo", "house", '1'},   {"kissa", "cat", '1'},      {"juosta", "run", '3'},
        {"voi", "can", '3'},      {"lupaa", "permit", '1'},   {"kuusi", "six", '5'},
        {"olla", "be", '3'},      {"ja", "and", '8'},         {"lapsi", "child", '1'},
        {"aika", "time", '1'},    {"ei enää", "no longer", '8'},
        {"ottaa huomioon", "take into account", '3'},
        {"pyysi anteeksi", "apologised", '3'},
        {"ei ole", "is not", '3'},
        {"lasten", "children", '7'}, {"lapsen", "child", '6'},
        {"purra", "bite", '3'},   {"kiltti", "kind", '5'},    {"naida", "marry", '3'},
        {"ilman", "without", '9'},  // the preposition, not the genitive of "ilma" (air)
    };
    for (const Pair& p : pairs) {
        // Test words are written in UTF-8 here; the files hold Windows-1252.
        std::string w;
        for (const char* c = p.word; *c; ++c) {
            unsigned char u = static_cast<unsigned char>(*c);
            if (u == 0xC3 && c[1]) {
                w += static_cast<char>(0x40 + static_cast<unsigned char>(*++c));
            } else {
                w += *c;
            }
        }
        EXPECT_EQ(Finnish().FirstTarget(w), p.firstTarget) << p.word;
        EXPECT_EQ(Finnish().FirstClass(w), p.firstClass) << p.word;
    }
}

TEST(DictionaryContent, EnglishWordsHaveTheirExpectedFirstSense) {
    const Pair pairs[] = {
        {"house", "talo", '1'},    {"cat", "kissa", '1'},   {"run", "juosta", '3'},
        {"go", "menn\xE4", '3'},   {"have", "saada", '3'},  {"might", "voima", '1'},
        {"child", "lapsi", '1'}, {"people", "ihminen", '1'},
        {"take # look", "vilkaista", '3'}, {"as # result of", "seurauksena", '8'},
        {"no longer", "ei en\xE4\xE4", '8'},
        {"to be", "olla", '3'},    {"united states", "Yhdysvallat", '2'}, {"per cent", "prosentti", '1'},
        {"walk", "k\xE4vell\xE4", '3'}, {"knife", "veitsi", '1'}, {"miss", "kaivata", '3'},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(English().FirstTarget(p.word), p.firstTarget) << p.word;
        EXPECT_EQ(English().FirstClass(p.word), p.firstClass) << p.word;
    }
}

// Glosses that rules test on the very word they look up: a rule whose
// gloss the dictionary does not give first never fires.
TEST(DictionaryContent, GlossesTheRulesTest) {
    const Pair finnish[] = {
        {"p\xE4\xE4ll\xE4", "is", '9'},  // made "on" by the rule
        {"mukaan", "with", '9'},          // made "according to"
        {"olivat", "be", '3'},            // made "were"
        {"uskoo", "belief", '1'},         // made "believes"
        {"alkaen", "starting", '9'},
        {"oteta", "grip", '3'},           // made "take"
        {"satu", "story", '1'},
        {"kokko", "bonfire", '1'},
        {"sahata", "saw", '3'},
        {"\xE4\xE4ni", "sound", '1'},   // made "votes"
        {"kello", "at", '8'},             // emptied before a clock time
        {"luo", "place", '9'},            // made "create"
    };
    for (const Pair& p : finnish) {
        EXPECT_EQ(Finnish().FirstTarget(p.word), p.firstTarget) << p.word;
        EXPECT_EQ(Finnish().FirstClass(p.word), p.firstClass) << p.word;
    }
    const Pair english[] = {
        {"these", "n\xE4m\xE4", '5'},  {"those", "nuo", '5'},    {"would", "olisi", '3'},
        {"will be", "tule", '3'}, {"bill", "lasku", '1'},
        {"about", "koskee", '8'}, {"further", "edist\xE4\xE4", '3'}, {"last", "viime", '5'},
        {"like", "pit\xE4\xE4", '3'}, {"do", "tehd\xE4", '3'}, {"no", "ei", '8'},
    };
    for (const Pair& p : english) {
        EXPECT_EQ(English().FirstTarget(p.word), p.firstTarget) << p.word;
        EXPECT_EQ(English().FirstClass(p.word), p.firstClass) << p.word;
    }
}

// Lines that let the lemma look-up reduce forms whose own bucket lacks the
// base form, and forms that must stay out of the dictionary.
TEST(DictionaryContent, FormsTheLemmaLookUpReaches) {
    for (const char* stem : {"trie", "wolve", "goe", "flie", "knive"}) EXPECT_NE(English().FirstClass(stem), 0) << stem;
    // "does" less "s" is "doe": the verb, not the deer.
    EXPECT_EQ(English().FirstTarget("doe"), "tehd\xE4");
    // Irregular verb forms go through the irregular-verb table; an imported
    // adjective "said" would be found first; "men" and "women" are reached
    // through "man" and "woman" as plurals, which a verb entry would stop.
    for (const char* form : {"said", "went", "sat", "wolves", "looks", "men", "women"}) EXPECT_EQ(English().Entry(form), "") << form;
}

TEST(DictionaryContent, SizesAndKeys) {
    std::size_t fi = 0, en = 0;
    for (char c : dicttest::ReadAll(std::string(PARLENTO_DATA_DIR) + "/Finnish.db")) fi += c == '\n';
    for (char c : dicttest::ReadAll(std::string(PARLENTO_DATA_DIR) + "/English.db")) en += c == '\n';
    std::cout << "Finnish.db: " << fi << " headwords, " << Finnish().KeyCount() << " keys; English.db: " << en
              << " headwords, " << English().KeyCount() << " keys\n";
    EXPECT_GE(fi, 30000u);
    EXPECT_GE(en, 40000u);
    EXPECT_LE(Finnish().KeyCount(), 50000u);
    EXPECT_LE(English().KeyCount(), 50000u);
}

}  // namespace
