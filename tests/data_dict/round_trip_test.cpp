// Sources -> parlento-dictc -> compiled files -> read back by the test reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dict_reader.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using dicttest::Dictionary;

namespace {

// The path stands between single quotes in each shell command, so a build folder with blanks in
// its name still reaches the shell as one word.
const std::string kTool = std::string(PARLENTO_BIN_DIR) + "/parlento-dictc";

// A refusal is judged by both members: a non-zero exit code, and the tool's whole stderr, in which
// the tests look for the source path, line number and reason.
struct ToolRun {
    int exitCode;
    std::string errors;
};

// One temporary folder per object, removed with everything in it by the destructor, so results
// must be read while the object is alive. Output names are fixed: a second Compile in the same
// folder works on the same out.db and out.wds. Tests that check for missing output therefore make
// a new Workdir for each case, or files of an earlier accepted case would still be there.
class Workdir {
public:
    Workdir() {
        dir_ = parlento::testing::MakeTempFolder("dictc-test-" + parlento::testing::CurrentTestName());
    }
    ~Workdir() { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& utf8) const {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed to the tool. Binary mode keeps the bytes as given,
        // which matters for texts that hold CR LF.
        std::ofstream(Path(name), std::ios::binary) << utf8;
        return Path(name);
    }
    // The order of the sources is part of the input: the first source that holds a headword owns
    // it, so callers pass the curated file before the import.
    ToolRun Compile(const std::string& lang, const std::vector<std::string>& sources) const {
        std::string cmd = "'" + kTool + "' compile --lang " + lang + " --db '" + Path("out.db") + "' --wds '" +
                          Path("out.wds") + "'";
        for (const std::string& s : sources) cmd += " '" + s + "'";
        // The redirection truncates errors.txt, so a second run in the same folder shows only its
        // own messages.
        cmd += " >/dev/null 2>'" + Path("errors.txt") + "'";
        int status = std::system(cmd.c_str());
        // std::system returns a wait status, not the exit code; an exit code of 1 typically
        // arrives as 256, and WEXITSTATUS turns it back into 1.
        return ToolRun{WEXITSTATUS(status), dicttest::ReadAll(Path("errors.txt"))};
    }

private:
    fs::path dir_;
};

// Compiles two sources and follows the offsets in the database back to the words of the target
// file, which proves that the two output files fit each other.
TEST(DictionaryRoundTrip, EveryGroupAndTargetComesBack) {
    Workdir w;
    // The columns are headword, class digit and one or more targets. The "talo" line must
    // therefore become one group of class 1 with two offsets, while the two "kuusi" lines must
    // become two groups.
    std::string curated = w.Write("curated.tsv",
                                  "# a comment line\n"
                                  "talo\t1\thouse\thome\n"
                                  "kuusi\t5\tsix\n"
                                  "kuusi\t1\tspruce\n"
                                  "p\xC3\xA4\xC3\xA4\t1\thead\n"  // pää, in UTF-8
                                  "on\t3\tis\n"
                                  "on ollut\t3\thas been\n"
                                  "a\t4\tletter a\n"
                                  "a b\t4\tphrase a b\n"
                                  "lapsen\t6\tchild\n"
                                  "lasten\t7\tchild\n"
                                  "\n");
    std::string imported = w.Write("import.tsv",
                                   "talo\t1\tbuilding\n"
                                   "tammi\t1\toak\n"
                                   "koti\t1\thome\n");
    ToolRun r = w.Compile("fi", {curated, imported});
    ASSERT_EQ(r.exitCode, 0) << r.errors;

    Dictionary d;
    ASSERT_TRUE(d.Load(w.Path("out.db"), w.Path("out.wds")));
    // The curated source owns "talo": the import's "building" is dropped.
    auto talo = d.Groups("talo");
    // One group with exactly two offsets shows that the import was not merged in; "building" would
    // have added a group or a third offset.
    ASSERT_EQ(talo.size(), 1u);
    ASSERT_EQ(talo[0].offsets.size(), 2u);
    EXPECT_EQ(d.TargetAt(talo[0].offsets[0]), "house");
    EXPECT_EQ(d.TargetAt(talo[0].offsets[1]), "home");
    EXPECT_EQ(talo[0].classDigit, '1');
    // Several lines of one headword are its groups, in source order.
    auto kuusi = d.Groups("kuusi");
    ASSERT_EQ(kuusi.size(), 2u);
    EXPECT_EQ(d.TargetAt(kuusi[0].offsets[0]), "six");
    EXPECT_EQ(kuusi[0].classDigit, '5');
    EXPECT_EQ(d.TargetAt(kuusi[1].offsets[0]), "spruce");
    EXPECT_EQ(kuusi[1].classDigit, '1');
    // One target word shared by two headwords is one line of the target file.
    EXPECT_EQ(d.Groups("koti")[0].offsets[0], talo[0].offsets[1]);
    EXPECT_EQ(d.FirstTarget("tammi"), "oak");
    // UTF-8 sources become Windows-1252 headwords.
    EXPECT_EQ(d.FirstTarget("p\xE4\xE4"), "head");
    // Short words and phrases reach their own buckets.
    EXPECT_EQ(d.FirstTarget("on"), "is");
    EXPECT_EQ(d.FirstTarget("on ollut"), "has been");
    EXPECT_EQ(d.FirstTarget("a"), "letter a");
    EXPECT_EQ(d.FirstTarget("a b"), "phrase a b");
    EXPECT_EQ(d.FirstClass("lapsen"), '6');
    EXPECT_EQ(d.FirstClass("lasten"), '7');
    // A two-letter phrase key sorts before the two-letter word's key.
    EXPECT_LT(d.KeyIndex().find("*on *"), d.KeyIndex().find("*on;*"));
    // A key has three characters. The headword "a" and the semicolon after it give two, and a
    // blank fills the third place.
    EXPECT_NE(d.KeyIndex().find("*a; *"), std::string::npos);
}

// Checks that the compiler rewrites articles inside English phrases, so a lookup has to use the
// "#" form. "in the end" is stored as "in # end", and a source line may also write the "#" itself,
// as "take # look" does.
TEST(DictionaryRoundTrip, EnglishPhrasesWriteArticlesAsHash) {
    Workdir w;
    std::string src = w.Write("en.tsv",
                              "in the end\t4\tlopulta\n"
                              "take # look\t3\tvilkaista\n"
                              "as a result of\t4\tseurauksena\n"
                              "vitamin a\t1\tA-vitamiini\n"
                              "the end\t1\tloppu\n");
    ToolRun r = w.Compile("en", {src});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    Dictionary d;
    ASSERT_TRUE(d.Load(w.Path("out.db"), w.Path("out.wds")));
    EXPECT_EQ(d.FirstTarget("in # end"), "lopulta");
    // The phrase must be stored under the rewritten headword alone; an entry under the plain
    // spelling would mean that it was written twice or not rewritten.
    EXPECT_EQ(d.Entry("in the end"), "");
    EXPECT_EQ(d.FirstTarget("take # look"), "vilkaista");
    EXPECT_EQ(d.FirstTarget("as # result of"), "seurauksena");
    // "a" at the end of a phrase is no article.
    EXPECT_EQ(d.FirstTarget("vitamin a"), "A-vitamiini");
    // A leading article is the word itself.
    EXPECT_EQ(d.FirstTarget("the end"), "loppu");
}

TEST(DictionaryRoundTrip, TargetFileOffsetsHaveTwoHexDigitsAtLeast) {
    Workdir w;
    // One-letter targets keep the target file short, so the offsets stay close to the smallest
    // ones the tool gives out.
    std::string src = w.Write("fi.tsv", "a\t4\tx\nb\t4\ty\n");
    ASSERT_EQ(w.Compile("fi", {src}).exitCode, 0);
    for (const std::string& line : dicttest::CrLfLines(dicttest::ReadAll(w.Path("out.db")))) {
        std::string groups = line.substr(line.find(';') + 1);
        // The index of the first colon equals the number of characters before it. Offset 16 is the
        // first that needs two hex digits (10), which is why the target file may not have a word
        // in use before byte 16.
        EXPECT_GE(groups.find(':'), 2u) << line;
    }
}

// Each bad source line is refused with its file and line named, a non-zero
// exit, and no output written.
TEST(DictionaryRoundTrip, RefusesEntriesThatWouldDamageTheFiles) {
    // Each row gives the language, one source line and a piece of text the message must contain;
    // an empty piece means the line is accepted. Rows that look alike test different rules: E2 82
    // is a three-byte UTF-8 sequence cut short, while E4 B8 AD is valid UTF-8 for a character that
    // Windows-1252 lacks. A class must be one digit from 1 to 9, so both "0" and "12" are refused.
    struct Case {
        const char* lang;
        const char* line;
        const char* why;
    } cases[] = {
        {"fi", "talo;x\t1\thouse\n", "';'"},
        {"fi", "talo:x\t1\thouse\n", "':'"},
        {"fi", "ta,lo\t1\thouse\n", "','"},
        {"fi", "ta*lo\t1\thouse\n", "'*'"},
        {"fi", " talo\t1\thouse\n", "blank"},
        {"fi", "talo \t1\thouse\n", "blank"},
        {"fi", "a  b\t1\thouse\n", "two blanks"},
        {"fi", "Talo\t1\thouse\n", "capital"},
        {"fi", "talo\t0\thouse\n", "class"},
        {"fi", "talo\t12\thouse\n", "class"},
        {"fi", "talo\t1\n", "tabs"},
        {"fi", "talo\t1\thou;se\n", "';'"},
        {"fi", "talo\t1\t house\n", "blank"},
        {"fi", "talo\t1\thouse \n", "blank"},
        {"fi", "talo\t1\t\n", "empty target"},
        {"fi", "talo\t1\thouse\xE2\x82\n", "UTF-8"},
        {"fi", "talo\t1\t\xE4\xB8\xAD\n", "Windows-1252"},
        {"fi", "ta # lo\t1\thouse\n", "'#'"},
        {"en", "# end\t1\tloppu\n", ""},  // a comment line: accepted
        {"en", "end #\t1\tloppu\n", ""},
        {"en", "went\t6\tmenn\xC3\xA4\n", "class 6 and 7"},
        {"en", "gone\t7\tmenn\xC3\xA4\n", "class 6 and 7"},
        {"en", "a#b c\t1\tx\n", "'#'"},
    };
    for (const Case& c : cases) {
        Workdir w;
        // The valid first line puts the tested line at number 2, which the ":2:" check below
        // relies on. It also gives the compiler something it could write, so missing output files
        // show that one bad line stops the whole run.
        std::string src = w.Write("src.tsv", std::string("ok\t1\tfine\n") + c.line);
        ToolRun r = w.Compile(c.lang, {src});
        if (std::string(c.why).empty()) {
            EXPECT_EQ(r.exitCode, 0) << c.line << r.errors;
            continue;
        }
        EXPECT_NE(r.exitCode, 0) << c.line;
        EXPECT_NE(r.errors.find(src + ":2:"), std::string::npos) << c.line << " -> " << r.errors;
        EXPECT_NE(r.errors.find(c.why), std::string::npos) << c.line << " -> " << r.errors;
        EXPECT_FALSE(fs::exists(w.Path("out.db"))) << c.line;
        EXPECT_FALSE(fs::exists(w.Path("out.wds"))) << c.line;
    }
}

// "headword<TAB>-" in an earlier source leaves the headword out.
TEST(DictionaryRoundTrip, RemovalLineDropsAnImportedHeadword) {
    // The removal line is in the first source, so it owns "said" and both import lines for that
    // word are dropped. "saw" has no curated line and must still come through.
    Workdir w;
    std::string curated = w.Write("curated.tsv", "said\t-\nsay\t3\tsanoa\n");
    std::string imported = w.Write("import.tsv", "said\t5\tsamainen\nsaid\t1\tx\nsaw\t1\tsaha\n");
    ToolRun r = w.Compile("en", {curated, imported});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    Dictionary d;
    ASSERT_TRUE(d.Load(w.Path("out.db"), w.Path("out.wds")));
    // Entry gives an empty string for a headword that is not in the database.
    EXPECT_EQ(d.Entry("said"), "");
    EXPECT_EQ(d.FirstTarget("say"), "sanoa");
    EXPECT_EQ(d.FirstTarget("saw"), "saha");

    // A removal acts on later sources only. Removing and defining a word in the same file is a
    // contradiction, reported at the second of the two lines.
    std::string both = w.Write("both.tsv", "said\t-\nsaid\t5\tsamainen\n");
    r = w.Compile("en", {both});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find(both + ":2:"), std::string::npos) << r.errors;
}

// The class digit follows the part of speech the source records: no adverb,
// pronoun, preposition, postposition or particle is a noun modifier (4).
TEST(DictionaryRoundTrip, ClassFollowsThePartOfSpeech) {
    // The second column may hold the class digit, a slash and a comma-separated list of parts of
    // speech. Every listed part must agree with the digit: "8/adv,conjunction" passes, but
    // "8/adv,n" is refused because of "n". Unknown or empty names are refused too.
    struct Case {
        const char* line;
        const char* why;  // empty: accepted
    } cases[] = {
        {"aina\t8/adv\talways\n", ""},
        {"alla\t9/postposition\tunder\n", ""},
        {"se\t5/pronoun\tit\n", ""},
        {"kuitenkin\t8/adv,conjunction\tanyway\n", ""},
        {"lapsen\t6/n\tchild\n", ""},
        {"aina\t4/adv\talways\n", "contradicts the part of speech \"adv\""},
        {"kohden\t4/postposition\ttowards\n", "\"postposition\""},
        {"se\t4/pronoun\tit\n", "\"pronoun\""},
        {"kai\t4/particle\tprobably\n", "\"particle\""},
        {"talo\t3/n\thouse\n", "\"n\""},
        {"kuitenkin\t8/adv,n\tanyway\n", "\"n\""},
        {"talo\t1/noun\thouse\n", "part of speech \"noun\""},
        {"talo\t1/\thouse\n", "part of speech \"\""},
    };
    for (const Case& c : cases) {
        Workdir w;
        std::string src = w.Write("src.tsv", std::string("ok\t1/n\tfine\n") + c.line);
        ToolRun r = w.Compile("fi", {src});
        if (std::string(c.why).empty()) {
            EXPECT_EQ(r.exitCode, 0) << c.line << r.errors;
            continue;
        }
        EXPECT_NE(r.exitCode, 0) << c.line;
        EXPECT_NE(r.errors.find(src + ":2:"), std::string::npos) << c.line << " -> " << r.errors;
        // The expected texts include the quotation marks around the part of speech, so a search
        // for "n" in quotes cannot be satisfied by a message about "noun".
        EXPECT_NE(r.errors.find(c.why), std::string::npos) << c.line << " -> " << r.errors;
        EXPECT_FALSE(fs::exists(w.Path("out.db"))) << c.line;
    }
}

// A curated line without parts of speech replaces imported ones; the
// import's record still tells what the word is, so a curated adverb or
// pronoun of class 4 is refused, and one of its own class is compiled.
TEST(DictionaryRoundTrip, CuratedClassFollowsTheImportsPartOfSpeech) {
    Workdir w;
    std::string imported = w.Write("import.tsv", "aina\t8/adv\talways\nse\t5/pronoun\tit\n"
                                                 "tämän\t1/n\tthis\n");
    std::string bad = w.Write("bad.tsv", "talo\t1\thouse\naina\t4\talways\n");
    // The curated file comes first and so owns "aina", yet its class 4 is checked against the
    // "adv" recorded in the import. The error must name the curated line, since that is the one to
    // correct.
    ToolRun r = w.Compile("fi", {bad, imported});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find(bad + ":2:"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("\"adv\""), std::string::npos) << r.errors;

    std::string pronoun = w.Write("pronoun.tsv", "se\t4\tit\n");
    r = w.Compile("fi", {pronoun, imported});
    EXPECT_NE(r.errors.find(pronoun + ":1:"), std::string::npos) << r.errors;

    // A genitive the rules read as a noun modifier keeps 4; the digit of a
    // curated homograph of another part of speech is the curator's choice.
    std::string good = w.Write("good.tsv", "aina\t8\talways\nse\t5\tit\nt\xC3\xA4m\xC3\xA4n\t4\tthis\n");
    // The import is the same as in the two refused runs; only the curated digits differ, "aina"
    // going from 4 to 8 and "se" from 4 to 5. "tämän" is a noun in the import and may be curated
    // as 4.
    r = w.Compile("fi", {good, imported});
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    Dictionary d;
    ASSERT_TRUE(d.Load(w.Path("out.db"), w.Path("out.wds")));
    EXPECT_EQ(d.FirstClass("aina"), '8');
    EXPECT_EQ(d.FirstClass("se"), '5');
}

TEST(DictionaryRoundTrip, MissingSourceIsAnError) {
    Workdir w;
    // The path lies in the new folder but nothing was written there, so the tool meets a file that
    // does not exist.
    ToolRun r = w.Compile("fi", {w.Path("nowhere.tsv")});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find("nowhere.tsv"), std::string::npos);
}

// One command gets both a missing and an existing file. The missing one must be created with a
// single empty line, the two bytes CR LF, and the existing one must keep its bytes, since it holds
// the user's own entries.
TEST(UserDatabase, CreatedEmptyAndNeverOverwritten) {
    Workdir w;
    std::string fresh = w.Path("Finnish.oma");
    std::string kept = w.Write("English.oma", "\r\ncat{1}kissa\r\n");
    std::string cmd = "'" + kTool + "' user-db '" + fresh + "' '" + kept + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(dicttest::ReadAll(fresh), "\r\n");
    EXPECT_EQ(dicttest::ReadAll(kept), "\r\ncat{1}kissa\r\n");
}

}  // namespace
