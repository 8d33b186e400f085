// A small, independent reader of the compiled dictionary files for the data
// tests: it cuts a dictionary into buckets by the three-character key, finds
// a headword's line in its bucket and reads target words at their byte
// offsets, the way the program does, without sharing code with the compiler.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace dicttest {

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Splits on CR LF; a trailing CR LF gives no empty last line.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The key of a line: its first three characters up to and including the
// first ";", trimmed, two characters padded with a blank.
inline std::string LineKey(const std::string& line) {
    std::string upTo = line.substr(0, line.find(';') + 1);
    std::string k = upTo.substr(0, 3);
    std::size_t b = k.find_first_not_of(' ');
    std::size_t e = k.find_last_not_of(' ');
    k = b == std::string::npos ? std::string() : k.substr(b, e - b + 1);
    if (k.size() == 2) k += ' ';
    return k;
}

struct Group {
    std::vector<std::size_t> offsets;
    char classDigit = 0;
};

// Parses the groups text after the ";": "1F2,20A:15B:3" gives two groups.
// False when the text is malformed.
inline bool ParseGroups(const std::string& text, std::vector<Group>& groups) {
    groups.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        Group g;
        while (true) {
            std::size_t j = i;
            while (j < text.size() && std::isxdigit(static_cast<unsigned char>(text[j]))) ++j;
            if (j == i) return false;
            g.offsets.push_back(std::stoul(text.substr(i, j - i), nullptr, 16));
            if (j >= text.size()) return false;
            if (text[j] == ',') {
                i = j + 1;
                continue;
            }
            if (text[j] != ':' || j + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[j + 1])))
                return false;
            g.classDigit = text[j + 1];
            i = j + 2;
            break;
        }
        groups.push_back(g);
    }
    return !groups.empty();
}

class Dictionary {
public:
    bool Load(const std::string& dbPath, const std::string& wdsPath) {
        std::ifstream probe(dbPath, std::ios::binary);
        if (!probe) return false;
        keyIndex_ = "*";
        buckets_.assign(1, std::string());
        std::string last;
        for (const std::string& line : CrLfLines(ReadAll(dbPath))) {
            std::string key = LineKey(line);
            if (key != last) {
                last = key;
                keyIndex_ += key + "*";
                buckets_.emplace_back();
            }
            buckets_.back() += "\r\n" + line;
        }
        wds_ = ReadAll(wdsPath);
        return true;
    }

    // The bucket of a word as the program selects it: first three
    // characters, ";" or "; " appended to a shorter word, blanks trimmed,
    // then the first key of the index that begins with that text.
    std::string Bucket(const std::string& word) const {
        std::string k = word.substr(0, 3);
        if (k.size() == 2) k += ";";
        if (k.size() == 1) k += "; ";
        std::size_t b = k.find_first_not_of(' ');
        std::size_t e = k.find_last_not_of(' ');
        k = b == std::string::npos ? std::string() : k.substr(b, e - b + 1);
        std::size_t p = keyIndex_.find("*" + k);
        if (k.empty() || p == std::string::npos) return "xxx";
        return "\n" + buckets_[p / 4 + 1] + "\r";
    }

    // The groups text of a headword's line, or "" when the word has none.
    std::string Entry(const std::string& headword) const {
        std::string bucket = Bucket(headword);
        std::size_t p = bucket.find("\n" + headword + ";");
        if (p == std::string::npos) return "";
        std::size_t start = p + 1 + headword.size() + 1;
        return bucket.substr(start, bucket.find('\r', start) - start);
    }

    std::vector<Group> Groups(const std::string& headword) const {
        std::vector<Group> groups;
        ParseGroups(Entry(headword), groups);
        return groups;
    }

    // The target-word line at a 1-based byte offset.
    std::string TargetAt(std::size_t offset) const {
        if (offset == 0 || offset > wds_.size()) return "";
        std::size_t start = offset - 1;
        std::size_t end = wds_.find("\r\n", start);
        return wds_.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    // The first target of the first group, as the translation uses it.
    std::string FirstTarget(const std::string& headword) const {
        std::vector<Group> g = Groups(headword);
        return g.empty() ? "" : TargetAt(g[0].offsets[0]);
    }
    char FirstClass(const std::string& headword) const {
        std::vector<Group> g = Groups(headword);
        return g.empty() ? 0 : g[0].classDigit;
    }

    std::size_t KeyCount() const { return buckets_.size() - 1; }
    const std::string& KeyIndex() const { return keyIndex_; }

private:
    std::string keyIndex_;
    std::vector<std::string> buckets_;
    std::string wds_;
};

}  // namespace dicttest
