// The dictionary compiler: turns readable tab-separated sources into a
// dictionary (*.db) and the target-word file (*.wds) its offsets point into.
//
// A source line is one sense group of a headword:
//
//     talo<TAB>1<TAB>house<TAB>home
//
// gives the headword "talo" a noun group whose first target is "house" and
// whose alternative is "home". Several lines of one headword give several
// groups, in the order written. The first source file that holds a headword
// owns it: the lines of later files for that headword are dropped, so a
// curated file named first overrides an imported one.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace dictc {

// Which side the dictionary translates from. English headwords write an
// article inside a phrase as "#" ("in the end" is stored "in # end"), and
// English.db holds no class digits 6 or 7 (see README.md in data/dict).
enum class SourceLanguage { Finnish, English };

struct SenseGroup {
    char classDigit = '1';
    std::vector<std::string> targets;  // Windows-1252, first one is used
    std::string origin;                // "file:line" for messages
    // The parts of speech the source records for the group ("8/adv,conjunction"
    // gives "adv" and "conjunction"); empty when the line gives none.
    std::vector<std::string> partsOfSpeech;
};

struct Entry {
    std::string headword;  // Windows-1252, as the dictionary stores it
    std::vector<SenseGroup> groups;
    // The parts of speech that the lines of later sources record for this
    // headword, which its owner's lines replace (the import's record of a
    // curated word).
    std::vector<std::string> laterPartsOfSpeech;
};

// The class digits a part of speech may take, as the translation rules read
// the digits ("adv" gives "89"); nullptr for a name that is no part of speech
// the sources use. No part of speech takes 4, the noun modifier.
const char* ClassesOfPartOfSpeech(const std::string& pos);

// Refuses a group whose class digit its part of speech does not allow: the
// group's own parts of speech when its line records them, else, for digit 4,
// the parts of speech later sources record for the headword (a curated
// adverb, pronoun, preposition, postposition, particle, conjunction or
// interjection given the noun-modifier digit). Throws SourceError naming the
// line.
void CheckWordClasses(const std::vector<Entry>& entries);

// A source entry that would damage the compiled files. The message names the
// source file and line.
struct SourceError {
    std::string message;
};

// The most keys one dictionary may hold: the program keeps 50,000 buckets.
constexpr std::size_t kMaxKeys = 50000;

// Converts UTF-8 text to Windows-1252; false when a character has no
// Windows-1252 byte or the UTF-8 is malformed.
bool Utf8ToCp1252(const std::string& utf8, std::string& out);

// The three-character bucket key of a headword: its first three characters
// with the ";" that follows it, trimmed, and padded to three with one blank
// ("talo" gives "tal", "on" gives "on;", "a" gives "a; ", "on the" gives
// "on ").
std::string BucketKey(const std::string& headword);

// Reads one source file (UTF-8) and appends its entries to `entries` in
// first-seen order, skipping headwords already owned by an earlier file.
// Throws SourceError for any line that cannot be compiled.
void ReadSource(const std::string& path, SourceLanguage lang, std::vector<Entry>& entries,
                std::map<std::string, std::size_t>& owner);

struct Compiled {
    std::string db;   // the dictionary file's bytes
    std::string wds;  // the target-word file's bytes
    std::size_t headwords = 0;
    std::size_t keys = 0;
    std::size_t targetLines = 0;
};

// Lays out the target-word file and the dictionary lines, sorted by key and
// then by headword in byte order. Throws SourceError when the result would
// break the file formats (too many keys).
Compiled Compile(const std::vector<Entry>& entries);

// The first line of every target-word file. It is never pointed at; its
// length keeps every offset in use at two hexadecimal digits or more.
extern const char* const kTargetFileHeader;

}  // namespace dictc
