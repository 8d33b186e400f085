// Coverage of the development sentences: the share of their word tokens
// that are dictionary headwords, exactly or after lower-casing. The
// sentences live beside the clone (../shared/eval, or PARLENTO_SHARED_DIR);
// without them the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "dict_reader.h"

namespace {

namespace fs = std::filesystem;

std::string EvalDir() {
    if (const char* env = std::getenv("PARLENTO_SHARED_DIR")) return std::string(env) + "/eval";
    return std::string(PARLENTO_SOURCE_DIR) + "/../shared/eval";
}

// UTF-8 to Windows-1252 for the letters these sentences use; a character
// outside the page becomes "?", which is no headword.
std::string ToCp1252(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < s.size()) {
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F));
        } else if (c == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
                   static_cast<unsigned char>(s[i + 2]) == 0x99) {
            out += '\'';  // a typographic apostrophe
            i += 2;
        } else {
            out += '?';
            while (i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

bool IsLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) ||
           c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

std::string Lower(std::string s) {
    for (char& ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ch = static_cast<char>(c + 32);
        else if (c == 0x8A || c == 0x8C || c == 0x8E) ch = static_cast<char>(c + 16);
        else if (c == 0x9F) ch = static_cast<char>(0xFF);
    }
    return s;
}

// Word tokens: runs of letters, with an apostrophe or hyphen allowed
// between letters ("don't", "good-hearted").
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string cur;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        bool joiner = (c == '\'' || c == '-') && !cur.empty() && i + 1 < text.size() &&
                      IsLetter(static_cast<unsigned char>(text[i + 1]));
        if (IsLetter(c) || joiner) {
            cur += static_cast<char>(c);
        } else if (!cur.empty()) {
            words.push_back(cur);
            cur.clear();
        }
    }
    return words;
}

double Coverage(const std::string& db, const std::string& text, const char* label) {
    std::set<std::string> headwords;
    for (const std::string& line : dicttest::CrLfLines(dicttest::ReadAll(db)))
        headwords.insert(line.substr(0, line.find(';')));
    std::size_t total = 0, found = 0;
    for (const std::string& w : Words(ToCp1252(dicttest::ReadAll(text)))) {
        ++total;
        if (headwords.count(w) || headwords.count(Lower(w))) ++found;
    }
    double share = total ? 100.0 * found / total : 0.0;
    std::cout << label << ": " << found << " of " << total << " word tokens are headwords (" << share << "%)\n";
    return share;
}

// Floors a little below the figures of the committed sources, so that a
// change that loses many everyday words fails here. Finnish text is mostly
// inflected forms, which the suffix analysis takes back to a headword; in
// English the pronouns, possessive determiners, articles and forms of "be"
// and "have" are left out of the dictionary on purpose (the word transfer
// handles them itself), and they are about a sixth of the tokens.
constexpr double kFinnishFloor = 56.0;
constexpr double kEnglishFloor = 68.0;

TEST(DictionaryCoverage, DevelopmentSentences) {
    std::string dir = EvalDir();
    if (!fs::exists(dir + "/dev.fi") || !fs::exists(dir + "/dev.en"))
        GTEST_SKIP() << "no development sentences at " << dir;
    std::string data = PARLENTO_DATA_DIR;
    EXPECT_GE(Coverage(data + "/Finnish.db", dir + "/dev.fi", "Finnish.db on dev.fi"), kFinnishFloor);
    EXPECT_GE(Coverage(data + "/English.db", dir + "/dev.en", "English.db on dev.en"), kEnglishFloor);
}

}  // namespace
