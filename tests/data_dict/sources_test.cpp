// The hand-written dictionary sources of data/dict: the curated file of a
// direction owns a headword, and the files named by what they hold share no
// headword with it or with each other, since the compiler reads only the
// first file that holds a headword and a second file's lines would silently
// do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dict_reader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDictDir = fs::path(PARLENTO_SOURCE_DIR) / "data" / "dict";

// The headword as the compiler keys it: in an English phrase "the" after
// the first word and "a", "an" between two words are the article "#".
std::string Key(const std::string& headword, bool english) {
    if (!english) return headword;
    std::vector<std::string> words;
    std::istringstream in(headword);
    for (std::string w; in >> w;) words.push_back(w);
    std::string key;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string w = words[i];
        if ((i > 0 && w == "the") || (i > 0 && i + 1 < words.size() && (w == "a" || w == "an"))) w = "#";
        key += (i ? " " : "") + w;
    }
    return key;
}

// Every hand-written source of one direction ("-fi-en.tsv" or "-en-fi.tsv"),
// the import left out, the curated file first.
std::vector<fs::path> HandWritten(const std::string& suffix) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(kDictDir)) {
        std::string name = e.path().filename().string();
        if (name.size() > suffix.size() && name.ends_with(suffix) && !name.starts_with("import-"))
            files.push_back(e.path());
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        bool ca = a.filename().string().starts_with("curated-");
        bool cb = b.filename().string().starts_with("curated-");
        return ca != cb ? ca : a < b;
    });
    return files;
}

// Lists every headword that a second hand-written file holds again.
std::string HeadwordsHeldTwice(const std::string& suffix, bool english) {
    std::map<std::string, std::string> owner;  // key -> "file:line" of its first line
    std::string report;
    for (const fs::path& file : HandWritten(suffix)) {
        std::istringstream in(dicttest::ReadAll(file.string()));
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.empty() || line[0] == '#') continue;
            std::string key = Key(line.substr(0, line.find('\t')), english);
            std::string here = file.filename().string() + ":" + std::to_string(number);
            auto [it, fresh] = owner.emplace(key, here);
            if (!fresh && it->second.substr(0, it->second.find(':')) != file.filename().string())
                report += here + ": \"" + key + "\" is already held by " + it->second + "\n";
        }
    }
    return report;
}

TEST(DictionarySources, NoHeadwordIsHeldByTwoHandWrittenFiles) {
    ASSERT_GE(HandWritten("-fi-en.tsv").size(), 2u) << kDictDir;
    ASSERT_GE(HandWritten("-en-fi.tsv").size(), 2u) << kDictDir;
    EXPECT_EQ(HeadwordsHeldTwice("-fi-en.tsv", false), "");
    EXPECT_EQ(HeadwordsHeldTwice("-en-fi.tsv", true), "");
}

}  // namespace
