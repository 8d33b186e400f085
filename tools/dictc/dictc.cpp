/*
 * Checks readable dictionary sources and lays them out in memory as the bytes of a dictionary and
 * its target-word file. ReadSource converts a source line to Windows-1252, checks its fields and
 * files it as a sense group under its headword, using the shared owner map to let earlier files
 * win over later ones. CheckWordClasses must run after the last source is read, since it uses what
 * later files recorded about a headword. Compile then sorts the entries by BucketKey and writes
 * both texts together, because the dictionary lines hold byte offsets into the target text. A
 * refused entry ends the work with a SourceError.
 */
#include "tools/dictc/dictc.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

namespace dictc {

// These 62 characters and the CR LF fill bytes 1 to 64, so the first target word stands at offset
// 65, written 41. Changing the length moves every offset, so both files must then be compiled
// again as a pair.
const char* const kTargetFileHeader = "Parlento target words: each line is reached by its byte offset";

namespace {

// Unicode code points of the Windows-1252 bytes 0x80 to 0x9F; 0 where the
// page leaves the byte undefined.
constexpr unsigned kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// ASCII and U+00A0 to U+00FF have the same number in both sets and are copied; the other
// characters are searched for in the table, where the index gives the byte: U+20AC is at index 0
// and becomes 0x80. Code points U+0080 to U+009F are in neither range nor table, so they are
// refused. On false, byte is left unset.
bool CodePointToCp1252(unsigned cp, char& byte) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        byte = static_cast<char>(cp);
        return true;
    }
    for (unsigned i = 0; i < 32; ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == cp) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// Upper-case letters of Windows-1252: A-Z, À-Þ less ×, and Š Œ Ž Ÿ.
bool IsUpper1252(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return true;
    return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F;
}

[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
    throw SourceError{origin + ": " + what};
}

// Shows a Windows-1252 text in a message: ASCII as it is, other bytes as
// \xNN, so the message itself stays plain.
std::string Show(const std::string& s) {
    // The loop reads unsigned bytes so that %02X prints two digits: a negative char would be
    // widened and print as FFFFFFE4 instead of E4.
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out + "\"";
}

// Keeps empty fields, so a line with n tabs gives n + 1 fields. A tab at the end of a line
// therefore yields an empty last field, which CheckTarget later refuses.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

bool HasControl(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char ch) {
        // Without the cast, a platform with signed char would see letters such as ä (0xE4) as
        // negative and take them for control characters.
        unsigned char c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7F;
    });
}

// Writes the articles inside an English phrase as "#", the way the phrase
// look-up builds its candidates: "in the end" becomes "in # end", "as a
// result of" becomes "as # result of". A leading article stays ("the end"),
// and so do "a" and "an" at the end of a phrase, where they are no article
// ("vitamin a").
std::string MarkArticles(const std::string& headword) {
    std::vector<std::string> words;
    std::istringstream in(headword);
    for (std::string w; in >> w;) words.push_back(w);
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        bool inside = i > 0 && i + 1 < words.size();
        // "the" needs no inside test: at the end of a phrase it is marked too, so "on the" becomes
        // "on #". Only the first word is exempt, through the i > 0 test below.
        bool article = words[i] == "the" || (inside && (words[i] == "a" || words[i] == "an"));
        if (i > 0) out += ' ';
        out += (i > 0 && article) ? std::string("#") : words[i];
    }
    return out;
}

// Runs on the headword as typed, before MarkArticles, and so guarantees single blanks between
// words; MarkArticles can then split and rejoin the phrase without changing its spacing.
void CheckHeadword(const std::string& hw, SourceLanguage lang, const std::string& origin) {
    if (hw.empty()) Fail(origin, "empty headword");
    if (HasControl(hw)) Fail(origin, "headword " + Show(hw) + " holds a control character");
    if (hw.front() == ' ' || hw.back() == ' ')
        Fail(origin, "headword " + Show(hw) + " begins or ends with a blank");
    if (hw.find("  ") != std::string::npos)
        Fail(origin, "headword " + Show(hw) + " holds two blanks in a row: words are separated by one blank");
    // In the compiled line ';' ends the headword, ',' parts the offsets of a group and ':' comes
    // before the class digit, so any of these inside a headword would shift the fields.
    for (char bad : std::string(";:,*{}")) {
        if (hw.find(bad) != std::string::npos)
            Fail(origin, std::string("headword ") + Show(hw) + " holds '" + bad +
                             "', which the dictionary line uses as a separator");
    }
    for (unsigned char c : hw) {
        if (IsUpper1252(c))
            Fail(origin, "headword " + Show(hw) + " holds a capital letter: the look-up compares lower case");
    }
    if (hw.find('#') != std::string::npos) {
        if (lang == SourceLanguage::Finnish)
            Fail(origin, "headword " + Show(hw) + " holds '#', which only English phrases use (for \"the\")");
        // In English "#" stands only as a whole word after the first.
        std::istringstream words(hw);
        std::string word;
        bool first = true;
        while (words >> word) {
            // "in # end" passes; "# end" fails because the mark is the first word, and "in #end"
            // because it is joined to another word.
            if (word.find('#') != std::string::npos && (first || word != "#"))
                Fail(origin, "headword " + Show(hw) + " uses '#' other than as a whole word inside a phrase");
            first = false;
        }
    }
}

// A comma is allowed here, unlike in a headword: the dictionary line holds only the target's
// offset, not its text.
void CheckTarget(const std::string& t, const std::string& origin) {
    if (t.empty()) Fail(origin, "empty target word");
    if (HasControl(t)) Fail(origin, "target " + Show(t) + " holds a control character");
    if (t.front() == ' ' || t.back() == ' ')
        Fail(origin, "target " + Show(t) + " begins or ends with a blank");
    if (t.find(';') != std::string::npos)
        Fail(origin, "target " + Show(t) + " holds ';', which would cut the word when it is read");
}

std::string Hex(std::size_t value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%zX", value);
    return buf;
}

}  // namespace

// Clears out first, so it must not be the same string as utf8. After a false return, out holds the
// characters converted before the bad one.
bool Utf8ToCp1252(const std::string& utf8, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = 0;
        std::size_t len = 0;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            // The lead byte gives the length and the top bits, and each following byte adds six
            // more: ä is C3 A4, so 0x03 shifted by six plus 0x24 gives 0xE4.
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else {
            return false;
        }
        // A character cut off at the end of the text is refused here, before the loop below could
        // read past the string.
        if (i + len > utf8.size()) return false;
        for (std::size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        char byte;
        if (!CodePointToCp1252(cp, byte)) return false;
        out += byte;
        i += len;
    }
    return true;
}

std::string BucketKey(const std::string& headword) {
    // Adding the ";" keeps a two-letter word apart from phrases that start with it: "on" has the
    // key "on;" and "on the" has "on ". Text from the first ";" onwards is ignored.
    std::string upTo = headword.substr(0, headword.find(';')) + ";";
    std::string key = upTo.substr(0, 3);
    std::size_t b = key.find_first_not_of(' ');
    std::size_t e = key.find_last_not_of(' ');
    key = (b == std::string::npos) ? std::string() : key.substr(b, e - b + 1);
    // Only a key of two characters is padded. An empty headword gives just ";", which stays one
    // character long, and ReadSource refuses keys that are not three long.
    if (key.size() == 2) key += ' ';
    return key;
}

// Call it once per file with the same entries and owner, the file that should win first. The owner
// map holds indexes into entries, which stay valid while the vector grows, so entries must not be
// reordered or erased between calls. If it throws, both keep what was added from the lines before
// the bad one.
void ReadSource(const std::string& path, SourceLanguage lang, std::vector<Entry>& entries,
                std::map<std::string, std::size_t>& owner) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError{path + ": cannot open the source file"};
    // Headwords this file has already given lines to: they may take more.
    std::set<std::string> mine;
    // Headwords this file removes ("headword<TAB>-").
    std::set<std::string> removed;
    std::string raw;
    std::size_t lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string origin = path + ":" + std::to_string(lineNo);
        // The file is opened in binary mode, so the CR of a CR LF line end is still there and
        // would otherwise become part of the last target.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // A byte order mark would otherwise stick to the first headword, or hide the '#' of a
        // comment on the first line.
        if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
        if (raw.empty() || raw[0] == '#') continue;
        std::string line;
        if (!Utf8ToCp1252(raw, line))
            Fail(origin, "the line is not UTF-8 text whose every character exists in Windows-1252");
        std::vector<std::string> f = SplitTabs(line);
        // "headword<TAB>-" removes the headword: this file owns it and gives
        // it no line, so an imported entry that does more harm than good
        // (an English past form read as an unrelated noun) is left out.
        bool removal = f.size() == 2 && f[1] == "-";
        if (f.size() < 3 && !removal)
            Fail(origin, "expected headword, class digit and at least one target, separated by tabs");
        std::string hw = f[0];
        CheckHeadword(hw, lang, origin);
        // Marking comes before the lookups in owner, so "in the end" and "in # end" count as one
        // headword.
        if (lang == SourceLanguage::English) hw = MarkArticles(hw);
        bool hasLines = mine.count(hw) && !removed.count(hw);
        // The order of the two lines does not matter: a removal after a sense line and a sense
        // line after a removal are both refused. Repeating a removal is allowed.
        if ((removal && hasLines) || (!removal && removed.count(hw)))
            Fail(origin, "headword " + Show(hw) + " is both removed and given lines in this file");
        if (removal) {
            // A headword that already has an owner is left as it is, so a removal works only
            // against files read later. The new entry has no groups: it holds the place in owner,
            // which makes later files' lines for it drop out, and Compile skips it.
            if (!owner.count(hw)) {
                owner[hw] = entries.size();
                entries.push_back(Entry{hw, {}});
                mine.insert(hw);
                removed.insert(hw);
            }
            continue;
        }
        // "8/adv,conjunction": the class digit and the parts of speech the
        // source records for the group.
        std::string cls = f[1];
        std::vector<std::string> partsOfSpeech;
        if (std::size_t slash = cls.find('/'); slash != std::string::npos) {
            std::string list = cls.substr(slash + 1);
            cls.erase(slash);
            std::size_t start = 0;
            while (true) {
                std::size_t comma = list.find(',', start);
                std::string pos = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                // An empty name fails here as well, so "8/" and "8/adv," are refused. Names that
                // pass are sure to be in the table, which CheckWordClasses relies on.
                if (!ClassesOfPartOfSpeech(pos))
                    Fail(origin, "part of speech " + Show(pos) + " is not one the sources use");
                partsOfSpeech.push_back(pos);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
        // The digit must be a single character because Compile writes the next group straight
        // after it. Testing the size first also keeps cls[0] from being read for an empty class.
        if (cls.size() != 1 || cls[0] < '1' || cls[0] > '9')
            Fail(origin, "class " + Show(cls) + " is not one digit from 1 to 9");
        if (lang == SourceLanguage::English && (cls[0] == '6' || cls[0] == '7'))
            Fail(origin, "class 6 and 7 are not used in the English dictionary: its two readers give them "
                         "opposite tenses (write irregular verb forms in the irregular-verb table instead)");
        SenseGroup group;
        group.classDigit = cls[0];
        group.origin = origin;
        group.partsOfSpeech = partsOfSpeech;
        for (std::size_t i = 2; i < f.size(); ++i) {
            CheckTarget(f[i], origin);
            // Drops a target repeated within the line and keeps the first place of each, since the
            // order decides which one is used. Groups from separate lines may still share a
            // target.
            if (std::find(group.targets.begin(), group.targets.end(), f[i]) == group.targets.end())
                group.targets.push_back(f[i]);
        }
        std::string key = BucketKey(hw);
        if (key.size() != 3) Fail(origin, "headword " + Show(hw) + " gives no three-character key");

        // Three cases: a new headword gets an entry, a headword of this file gets one more group,
        // and one owned by an earlier file loses the line. The checks above have run by then, so a
        // faulty line stops the compile even if it would have been dropped.
        auto it = owner.find(hw);
        if (it == owner.end()) {
            owner[hw] = entries.size();
            entries.push_back(Entry{hw, {}});
            mine.insert(hw);
            entries.back().groups.push_back(std::move(group));
        } else if (mine.count(hw)) {
            entries[it->second].groups.push_back(std::move(group));
        } else {
            // An earlier source owns the headword: this line is dropped, its
            // parts of speech kept for the class check.
            std::vector<std::string>& later = entries[it->second].laterPartsOfSpeech;
            for (const std::string& pos : group.partsOfSpeech)
                if (std::find(later.begin(), later.end(), pos) == later.end()) later.push_back(pos);
        }
    }
}

const char* ClassesOfPartOfSpeech(const std::string& pos) {
    // Nouns also take 6 and 7 (Finnish genitives whose base form the stem
    // rules cannot rebuild); pronouns are determiners (5) that inflect, or
    // ready words (8) in English; adverbs, particles and interjections are
    // ready words (8) or complete ones (9); prepositions and postpositions
    // complete words (9), or ready words (8) in English.
    static const std::map<std::string, const char*> kClasses = {
        {"n", "167"},          {"pn", "2"},           {"v", "3"},
        {"adj", "5"},          {"numeral", "5"},      {"determiner", "5"},
        {"article", "5"},      {"pronoun", "58"},     {"adv", "89"},
        {"particle", "89"},    {"interjection", "89"}, {"conjunction", "8"},
        {"abbreviation", "8"}, {"preposition", "89"}, {"postposition", "89"},
        {"phraseologicalUnit", "389"}, {"idiom", "389"},
    };
    // The result is a set of digits to search, not a number, and points to a string literal, so
    // the caller need not copy or free it.
    auto it = kClasses.find(pos);
    return it == kClasses.end() ? nullptr : it->second;
}

void CheckWordClasses(const std::vector<Entry>& entries) {
    // A later record as noun, adjective, verb or numeral is no objection to digit 4; only these
    // seven are.
    static const std::set<std::string> kNoModifiers = {"adv",         "pronoun",      "preposition", "postposition",
                                                       "particle",    "conjunction",  "interjection"};
    for (const Entry& e : entries) {
        for (const SenseGroup& g : e.groups) {
            for (const std::string& pos : g.partsOfSpeech) {
                // Building the string needs a non-null result, so groups must carry only names
                // from the table, as ReadSource ensures. Each recorded part of speech must allow
                // the digit: "1/n,adj" fails, because "adj" takes only 5.
                std::string allowed = ClassesOfPartOfSpeech(pos);
                if (allowed.find(g.classDigit) == std::string::npos)
                    Fail(g.origin, "class " + std::string(1, g.classDigit) + " contradicts the part of speech " +
                                       Show(pos) + ", which takes " + allowed);
            }
            // Later records are consulted only for a digit 4 whose line names no part of speech.
            if (!g.partsOfSpeech.empty() || g.classDigit != '4') continue;
            for (const std::string& pos : e.laterPartsOfSpeech) {
                if (kNoModifiers.count(pos))
                    Fail(g.origin, "class 4 (noun modifier) for " + Show(e.headword) + ", which a later source "
                                   "records as " + Show(pos) + " (see the word classes in README.md)");
            }
        }
    }
}

Compiled Compile(const std::vector<Entry>& entries) {
    std::vector<const Entry*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& e : entries) sorted.push_back(&e);
    // Sorting by key first puts equal keys side by side, which the key count below depends on. It
    // differs from plain headword order: "on the" (key "on ") comes before "on" (key "on;"),
    // because a blank sorts below ";".
    std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
        std::string ka = BucketKey(a->headword), kb = BucketKey(b->headword);
        if (ka != kb) return ka < kb;
        return a->headword < b->headword;
    });

    Compiled out;
    out.wds = std::string(kTargetFileHeader) + "\r\n";
    // Maps a target's text to its offset, so a word used by several headwords is written once and
    // shared.
    std::unordered_map<std::string, std::size_t> offsetOf;
    std::string lastKey;
    for (const Entry* e : sorted) {
        // Skipped before any counting, so a removed headword adds no key, no headword and no
        // target line.
        if (e->groups.empty()) continue;  // a removed headword
        std::string key = BucketKey(e->headword);
        if (key != lastKey) {
            ++out.keys;
            lastKey = key;
        }
        std::string line = e->headword + ";";
        for (const SenseGroup& g : e->groups) {
            for (std::size_t i = 0; i < g.targets.size(); ++i) {
                const std::string& t = g.targets[i];
                auto found = offsetOf.find(t);
                std::size_t offset;
                if (found == offsetOf.end()) {
                    // Must be taken before the word is appended. If "talo" with "house" and "home"
                    // is the first entry, "house" gets 65 (hex 41) and, after its five letters and
                    // CR LF, "home" gets 72 (hex 48); the line reads "talo;41,48:1".
                    offset = out.wds.size() + 1;  // 1-based position of the line's first byte
                    out.wds += t + "\r\n";
                    offsetOf.emplace(t, offset);
                    ++out.targetLines;
                } else {
                    offset = found->second;
                }
                if (i > 0) line += ',';
                line += Hex(offset);
            }
            // Nothing separates one group from the next: two groups come out as "41:148:3", where
            // the single digit after each ':' ends its group.
            line += ':';
            line += g.classDigit;
        }
        out.db += line + "\r\n";
        ++out.headwords;
    }
    // Exactly kMaxKeys keys still pass. The limit is on distinct keys, not headwords, as many
    // headwords can share a key.
    if (out.keys > kMaxKeys)
        throw SourceError{"the sources give " + std::to_string(out.keys) + " keys; a dictionary holds at most " +
                          std::to_string(kMaxKeys)};
    return out;
}

}  // namespace dictc
