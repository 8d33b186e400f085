// Format validator over the dictionaries, target-word files and user
// databases that the build wrote into the program's data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "dict_reader.h"

namespace {

const std::string kData = PARLENTO_DATA_DIR;

bool IsUpper1252(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C ||
           c == 0x8E || c == 0x9F;
}

// Bytes every data file must be free of: controls other than CR LF, and the
// five bytes Windows-1252 leaves undefined.
std::string BadBytes(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        bool crlf = (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ||
                    (c == '\n' && i > 0 && bytes[i - 1] == '\r');
        if ((c < 0x20 && !crlf) || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            return "byte " + std::to_string(c) + " at " + std::to_string(i);
    }
    return "";
}

void ValidatePair(const std::string& dbName, const std::string& wdsName, bool english) {
    SCOPED_TRACE(dbName + " with " + wdsName);
    std::string db = dicttest::ReadAll(kData + "/" + dbName);
    std::string wds = dicttest::ReadAll(kData + "/" + wdsName);
    ASSERT_FALSE(db.empty()) << "missing or empty " << dbName;
    ASSERT_FALSE(wds.empty()) << "missing or empty " << wdsName;
    EXPECT_EQ(BadBytes(db), "");
    EXPECT_EQ(BadBytes(wds), "");
    ASSERT_EQ(db.substr(db.size() - 2), "\r\n");
    ASSERT_EQ(wds.substr(wds.size() - 2), "\r\n");

    // Target lines: the offsets in use must each start one of them.
    std::set<std::size_t> lineStarts;
    std::vector<std::string> targets = dicttest::CrLfLines(wds);
    std::size_t pos = 1;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string& t = targets[i];
        if (i > 0) {
            lineStarts.insert(pos);
            EXPECT_FALSE(t.empty()) << "empty target line at byte " << pos;
            EXPECT_EQ(t.find(';'), std::string::npos) << t;
            if (!t.empty()) {
                EXPECT_NE(t.front(), ' ') << t;
                EXPECT_NE(t.back(), ' ') << t;
            }
        }
        pos += t.size() + 2;
    }
    // The first line is never pointed at and is long enough that the second
    // begins at byte 16 or later.
    ASSERT_GE(targets.size(), 2u);
    EXPECT_GE(targets[0].size() + 3, 16u);

    std::set<std::string> keysSeen;
    std::string lastKey, lastHeadword;
    std::size_t failures = 0;
    for (const std::string& line : dicttest::CrLfLines(db)) {
        if (failures > 20) break;  // one broken rule would otherwise print every line
        std::size_t semi = line.find(';');
        std::string hw = line.substr(0, semi);
        std::string key = dicttest::LineKey(line);
        bool ok = semi != std::string::npos && semi > 0 && hw.front() != ' ' && hw.back() != ' ' &&
                  hw.find("  ") == std::string::npos && hw.find_first_of(":,*{}") == std::string::npos &&
                  key.size() == 3 && line.back() != ' ';
        for (unsigned char c : hw) ok = ok && !IsUpper1252(c);
        std::vector<dicttest::Group> groups;
        ok = ok && dicttest::ParseGroups(line.substr(semi + 1), groups);
        for (const auto& g : groups) {
            ok = ok && g.classDigit >= '1' && g.classDigit <= '9';
            if (english) ok = ok && g.classDigit != '6' && g.classDigit != '7';
            for (std::size_t off : g.offsets) ok = ok && off >= 16 && lineStarts.count(off) == 1;
        }
        // "#" stands for "the" only as a whole word inside an English phrase.
        std::istringstream words(hw);
        std::string word;
        for (bool first = true; words >> word; first = false) {
            if (word.find('#') != std::string::npos) ok = ok && english && !first && word == "#";
        }
        if (key != lastKey) {
            // Lines are grouped by key (a key never comes back) in byte order.
            ok = ok && keysSeen.insert(key).second && (lastKey.empty() || lastKey < key);
            lastKey = key;
        } else {
            ok = ok && lastHeadword < hw;
        }
        lastHeadword = hw;
        if (!ok) {
            ADD_FAILURE() << "bad dictionary line: " << line;
            ++failures;
        }
    }
    EXPECT_LE(keysSeen.size(), 50000u);
}

TEST(DataFiles, FinnishDictionaryAndEnglishTargetWords) { ValidatePair("Finnish.db", "English.wds", false); }

TEST(DataFiles, EnglishDictionaryAndFinnishTargetWords) { ValidatePair("English.db", "finnish.wds", true); }

TEST(DataFiles, UserDatabasesBeginWithAnEmptyLine) {
    for (const char* name : {"Finnish.oma", "English.oma"}) {
        std::string bytes = dicttest::ReadAll(kData + "/" + name);
        ASSERT_GE(bytes.size(), 2u) << name;
        EXPECT_EQ(bytes.substr(0, 2), "\r\n") << name;
    }
}

}  // namespace
