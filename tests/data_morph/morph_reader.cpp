/*
 * Turns the bytes of one data file into look-up tables, then derives noun and verb forms, or the
 * dictionary word behind a form, by plain text search. Scrambled sections pass through one Reader,
 * whose line position and counter run on from section to section, so they have to be read in file
 * order and none may be jumped over. The text blocks are stored plain and are cut out by their
 * mark lines. A noun row is chosen by where an ending stands in a long string of cells, which
 * makes the order and width of the cells part of the data. Letters count as single bytes, so
 * constants with letters outside ASCII go through W first.
 */
#include "morph_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "lexicon/morphology_format.h"

namespace morphtest {
namespace {

// Row number and row text, all ASCII, so no W is needed. The nine fields stand in slot order and
// are written for a four-letter ending: row 1431 turns "lupa" into "luvan" in slot 1 and "lupiin"
// in slot 9.
const char* const kBuiltInRows[][2] = {
    {"1277", "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#"},
    {"1431", "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#"},
    {"1712", "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#"},
    {"1713", "#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#"},
    {"1714", "#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#"},
    {"1715", "#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#"},
};

// Rules of the form /tail#replacement; entry 0 belongs to rule row 1. Where a piece ends without a
// slash, its last rule is closed by the first slash of the file text that ReadTables joins behind
// it.
const char* const kNounStemBuiltIns[10] = {
    "/on#ko/hen#s/an#ka/an#e/un#ku/nan#ta/un#u/vun#ku/den#si/paan#pi/ärjin#ärki",
    "/intä#innöi/sten#sa/ojen#a/min#mä/sin#nen/teiden#de/eiden#eä/si#nen/kein#kki/iden#a/sten#nen/"
    "isin#inen/tein#tti/piin#pi",
    "/let#li/nit#ti/nat#ta/ot#to/kot#kko",
    "/liä#l/eja#i/ksiä#s/sia#nen/eniä#en/köjä#kö/koita#kko/teisia#te",
    "/gö#kö/da#de/lo#to/di#ti/he#s/e#i/oi#ointi/öi#öinti/i#ki/ne#n/ni#ti/o#to/ääne#ääni/ubi#ub/"
    "pi#ppi/semm#nen/mis#minen/mma#mpi/mmä#mpi",
    "/oi#to/vi#pä/oi#ka/göi#kö/hi#s/ni#n/oi#o/oi#ka/ubei#ub/ki#kkä/lai#las/oi#po/poi#ppo/semm#nen/ehi#es/"
    "mmi#n/impa#empi/uvi#uva/avi#ava/ävi#ävä/oisi#oinen/mmi#mpi/köi#kkä/keide#e/koi#kka/goi#ka/koi#kka/"
    "anoi#ana",
    "/ita#s/tia#tti/aa#a/ää#ä/otta#o/öttä#ö/",
    "/yyn#y/teen#si/neen#nen/yöhön#yö/",
    "/teisiin#ne/oihin#a/",
    "",
};

const char* const kVerbStemBuiltIns[7] = {
    "/io#ikoa/ne#ä/pele#ella/taa#nata/o#koa/me#meä/se#sta/lpa#lvata/ene#entää/pää#vätä/tele#nellä",
    "/peli#ella/peli#ellä/pusi#vuta/udui#utua/iesi#iedä/teli#dellä/di#tää/ui#kua/di#teä/ki#kea/"
    "ni#ntää/eni#enna/dyi#tyä/eni#ennä/dutti#tua/tti#ttaa/tui#ta/epi#epiä/itui#ida/tasi#ata/"
    "teni#dentää/eni#entää",
    "/keaisi#eta/käisi#ätä/telisi#nellä/äisi#äädä/isi#ä/lisi#lla/paisi#vata",
    "/ennyt#entää/iennyt#ietää/inut#ata/tänyt#dä/oitunut#oida",
    "/visi#ydä",
    "/dettiin#taa",
    "/oisi#oa",
};

// Splits the file into lines at CR LF, remembering where each line ends
// (just after its CR LF, 0-based).
struct Line {
  std::string text;
  std::size_t next;
};

// A final CR LF adds no empty line. For "ab", CR LF, "c" the stored ends are 4 and 5.
std::vector<Line> SplitLines(const std::string& bytes) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back({bytes.substr(start), bytes.size()});
      break;
    }
    lines.push_back({bytes.substr(start, end - start), end + 2});
    start = end + 2;
  }
  return lines;
}

bool Begins(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

class Reader {
 public:
  explicit Reader(const std::string& bytes) : lines_(SplitLines(bytes)) {}
  bool AtEnd() const { return index_ >= lines_.size(); }
  // Next line, unscrambled; "" at the end of the file.
  std::string Next() {
    if (AtEnd()) return "";
    const std::string& stored = lines_[index_++].text;
    std::string plain;
    for (char c : stored) {
      // The counter goes on from line to line and also counts characters that are dropped below;
      // otherwise the rest of the file would be shifted wrongly. With the counter at 2, stored
      // byte 67 gives 65, "A".
      ++counter_;
      if (counter_ > parlento::kScrambleCycle) counter_ = 1;
      // Without the cast a byte above 127 would be negative where char is signed, and its letter
      // would be dropped.
      int code = static_cast<unsigned char>(c) - counter_;
      if (code >= 0) plain += static_cast<char>(code);
    }
    return plain;
  }
  // Next line as stored.
  std::string NextStored() { return AtEnd() ? "" : lines_[index_++].text; }
  std::size_t PositionAfterLast() const { return index_ == 0 ? 0 : lines_[index_ - 1].next; }
  // Joins lines up to and including the one beginning with `mark`.
  std::string JoinTo(const char* mark) {
    // Lines are joined without a separator, so a record may run over a line end. The mark line
    // becomes part of the result, and without a mark the rest of the file is taken.
    std::string joined;
    while (!AtEnd()) {
      std::string line = Next();
      joined += line;
      if (Begins(line, mark)) break;
    }
    return joined;
  }

 private:
  std::vector<Line> lines_;
  std::size_t index_ = 0;
  int counter_ = 0;
};

// Replacement of the rule whose slash is at 0-based position p.
std::string Replacement(const std::string& row, std::size_t p, bool& found) {
  std::size_t hash = row.find('#', p + 1);
  std::size_t slash = row.find('/', p + 1);
  // In "/on#ko/hen#s" with p = 0 the '#' is at 3 and the next slash at 6, which gives "ko". The
  // last rule there has no slash after it, so it counts as not found.
  found = hash != std::string::npos && slash != std::string::npos && hash < slash;
  if (!found) return "";
  return row.substr(hash + 1, slash - hash - 1);
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  // Binary mode keeps the CR LF pairs that SplitLines looks for. A file that cannot be opened
  // gives an empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string W(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    // Lead bytes C2 to C5 cover U+0080 to U+017F. "ä" is C3 A4, and (3 << 6) | 0x24 gives 0xE4.
    if (b >= 0xC2 && b <= 0xC5 && i + 1 < utf8.size()) {
      unsigned cp = ((b & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
      ++i;
      // The letters of Windows-1252 above U+00FF that Finnish words use.
      switch (cp) {
        case 0x160: cp = 0x8A; break;
        case 0x161: cp = 0x9A; break;
        case 0x17D: cp = 0x8E; break;
        case 0x17E: cp = 0x9E; break;
        case 0x152: cp = 0x8C; break;
        case 0x153: cp = 0x9C; break;
        case 0x178: cp = 0x9F; break;
        default: break;
      }
      out += static_cast<char>(cp);
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

MorphTables ReadTables(const std::string& bytes) {
  MorphTables t;
  Reader r(bytes);
  // Not kept, but read through Next so that the counter moves past them.
  r.Next();
  r.Next();
  for (int n = 1; !r.AtEnd(); ++n) {
    std::string line = r.Next();
    // Rows above 3000 have no place in the table, yet they are read to keep the counter in step.
    if (n <= 3000) t.nounRows[n] = line;
    if (Begins(line, "**")) break;
  }
  r.Next();
  // 1951 is the number BuildNoun adds for a match in longEndings; these rows replace what the
  // first section stored there.
  for (int n = 1951; !r.AtEnd(); ++n) {
    std::string line = r.Next();
    if (n <= 3000) t.nounRows[n] = line;
    if (Begins(line, "***")) break;
  }
  r.Next();
  // Done after both sections, so that these rows win over the file's rows of the same number.
  for (const auto& row : kBuiltInRows) t.nounRows[std::stoi(row[0])] = row[1];
  // The program's record goes in front because BuildVerb takes the first match.
  t.verbParadigms = W("/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#") + r.JoinTo("***");
  r.Next();
  r.JoinTo("***");
  r.Next();
  t.irregularVerbs = r.JoinTo("***");
  r.Next();
  t.postpositions = r.JoinTo("***");
  r.Next();
  t.endings = r.JoinTo("***");
  r.Next();
  // Cells for the built-in rows 1712 to 1715. "unta" at offset 8555 leads to 8555 / 5 + 1 = 1712,
  // so the length of the text joined before it, mark line included, decides whether cell and row
  // meet.
  t.endings += "unta/uste/unti/ulli/";
  t.longEndings = r.JoinTo("***");
  r.Next();
  for (int row = 1; row <= 10; ++row) {
    t.nounStemRules[row] = W(kNounStemBuiltIns[row - 1]) + r.JoinTo("***");
    r.Next();
  }
  for (int row = 1; row <= 6; ++row) {
    t.verbStemRules[row] = W(kVerbStemBuiltIns[row - 1]) + r.JoinTo("***");
    r.Next();
  }
  t.verbStemRules[7] = W(kVerbStemBuiltIns[6]);
  while (!r.AtEnd()) {
    if (Begins(r.NextStored(), parlento::kTableSectionEndMark)) {
      t.tableEndSeen = true;
      break;
    }
  }
  // The 1-based position of the byte after the last line read, which is one past the end of the
  // file if no end mark came.
  t.synonymStart = r.PositionAfterLast() + 1;
  return t;
}

TextBlocks ReadTextBlocks(const std::string& bytes) {
  TextBlocks b;
  auto lines = SplitLines(bytes);
  std::size_t i = 0;
  while (i < lines.size() && !Begins(lines[i].text, parlento::kTextBlocksMark)) ++i;
  ++i;
  for (auto* block : {&b.english, &b.finnish}) {
    block->push_back("");
    while (i < lines.size()) {
      // Stored before it is tested, so the end line becomes the last slot. The help loops below
      // stop before theirs instead.
      block->push_back(lines[i].text);
      if (Begins(lines[i++].text, parlento::kTableSectionEndMark)) break;
    }
  }
  for (auto* help : {&b.englishHelp, &b.finnishHelp}) {
    while (i < lines.size() && !Begins(lines[i].text, parlento::kTableSectionEndMark)) *help += lines[i++].text + "\r\n";
    ++i;
  }
  return b;
}

bool BuildNoun(const MorphTables& t, const std::string& word, std::array<std::string, 10>& slots, int& cut) {
  slots = {};
  // A word shorter than n is taken whole. The slash ties the key to the end of a cell: "upa/" can
  // match inside "lupa/", "lup/" cannot.
  auto key = [&word](std::size_t n) { return (word.size() >= n ? word.substr(word.size() - n) : word) + "/"; };
  std::size_t p = std::string::npos;
  bool inLong = false;
  // For a word like "ovi" the five-letter key would also be "ovi/" and could hit the end of a
  // longer cell, so endings is asked first.
  if (word.size() == 3) {
    p = t.endings.find(key(3));
    cut = 3;
  }
  if (p == std::string::npos) {
    p = t.longEndings.find(key(5));
    cut = 5;
    inLong = true;
  }
  if (p == std::string::npos) {
    p = t.endings.find(key(4));
    cut = 4;
    inLong = false;
  }
  if (p == std::string::npos) {
    p = t.endings.find(key(3));
    cut = 3;
  }
  if (p == std::string::npos) return false;
  // Cells are their letters plus a slash, six or five characters wide. The division also finds the
  // cell when the match starts one letter into it.
  int row = inLong ? static_cast<int>(p / 6) + 1951 : static_cast<int>(p / 5) + 1;
  // After a three-letter match the row is still written for four letters, so each field loses its
  // first. If "tupa" matches "upa/" in the cell "lupa/", "luvan" becomes "uvan" and the form
  // "tuvan".
  std::size_t skip = cut == 3 ? 1 : 0;
  const std::string& text = t.nounRows[row];
  std::size_t pos = 1;
  for (int slot = 1; slot <= 9 && pos <= text.size(); ++slot) {
    std::size_t hash = text.find('#', pos);
    if (hash == std::string::npos) break;
    std::string field = text.substr(pos, hash - pos);
    slots[slot] = field.size() >= skip ? field.substr(skip) : "";
    pos = hash + 1;
  }
  // The builder's two vowel-harmony mendings: the partitives of -linen
  // and -ginen words take the vowel of the three letters before that
  // ending, those of other -nen words and -mpi comparatives the vowel of the
  // four letters before theirs; with no a/o/u/ä/ö/y there, the row stands.
  auto ends = [&word](const char* tail) {
    std::string t(tail);
    return word.size() >= t.size() && word.compare(word.size() - t.size(), t.size(), t) == 0;
  };
  std::string window;
  bool mend = false;
  if (ends("linen") || ends("ginen")) {
    window = word.substr(word.size() >= 8 ? word.size() - 8 : 0, std::min<std::size_t>(3, word.size() - 5));
    mend = true;
  } else if (ends("nen") || ends("mpi")) {
    // "nainen" gives the window "nai", whose "a" decides; "sininen" gives "sini", which decides
    // nothing.
    window = word.substr(word.size() >= 7 ? word.size() - 7 : 0, std::min<std::size_t>(4, word.size() - 3));
    mend = true;
  }
  if (mend && !slots[4].empty()) {
    char vowel = 0;
    if (window.find_first_of(W("äöy")) != std::string::npos) vowel = W("ä")[0];
    else if (window.find_first_of("aou") != std::string::npos) vowel = 'a';
    if (vowel) {
      std::size_t at = slots[4].size() - 1;
      slots[4][at] = vowel;
      if (slots[7].size() > at) slots[7][at] = vowel;
    }
  }
  if (!slots[1].empty()) {
    // "luvan" gives the stem "luva" and the plural "luvat"; the row's own fields 5 and 3 are
    // overwritten.
    slots[5] = slots[1].substr(0, slots[1].size() - 1);
    slots[3] = slots[5] + "t";
  }
  if (slots[9].size() >= 3) {
    // "taloihin" loses "hin" and gives "taloi"; "lupiin" loses "in" and gives "lupi".
    bool hin = slots[9].compare(slots[9].size() - 3, 3, "hin") == 0;
    slots[6] = slots[9].substr(0, slots[9].size() - (hin ? 3 : 2));
  }
  // A five-letter match only picks the row; its fields replace the last four letters.
  if (cut == 5) cut = 4;
  return true;
}

bool BuildVerb(const MorphTables& t, const std::string& word, std::array<std::string, 7>& slots, int& cut) {
  slots = {};
  std::size_t p = std::string::npos;
  cut = 4;
  for (std::size_t n : {6u, 5u, 4u}) {
    if (p != std::string::npos || (n == 6 && word.size() <= 5) || (n == 5 && word.size() <= 4)) continue;
    if (word.size() < n) continue;
    p = t.verbParadigms.find("/" + word.substr(word.size() - n) + "#");
    if (p != std::string::npos) cut = static_cast<int>(n);
  }
  if (p == std::string::npos) return false;
  // Steps over the slash, the ending and its '#'. For "/ietää#iedä#" at p = 0 with cut 5 the first
  // field starts at 7.
  std::size_t pos = p + cut + 2;
  for (int slot = 1; slot <= 6; ++slot) {
    std::size_t hash = t.verbParadigms.find('#', pos);
    if (hash == std::string::npos) return false;
    slots[slot] = t.verbParadigms.substr(pos, hash - pos);
    pos = hash + 1;
  }
  return true;
}

std::string RebuildNoun(const MorphTables& t, int row, const std::string& candidate,
                        const std::set<std::string>& dictionary) {
  // Shortest and longest tail to try for each rule row, so row must be 1 to 10.
  static const int kRange[11][2] = {{0, 0}, {2, 6}, {2, 9}, {2, 6}, {2, 7}, {1, 5},
                                    {1, 6}, {1, 6}, {3, 8}, {3, 9}, {2, 5}};
  if (dictionary.count(candidate)) return candidate;
  const std::string& rules = t.nounStemRules[row];
  for (int n = kRange[row][0]; n <= kRange[row][1]; ++n) {
    std::size_t len = static_cast<std::size_t>(n);
    std::string tail = candidate.size() > len ? candidate.substr(candidate.size() - len) : candidate;
    std::string stem = candidate.size() > len ? candidate.substr(0, candidate.size() - len) : candidate;
    // Rules with the same tail are tried in turn until one gives a dictionary word. For "pello" in
    // row 5, "o#to" gives "pellto", which is no word; then "lo#to" gives "pelto".
    for (std::size_t p = rules.find("/" + tail + "#"); p != std::string::npos;
         p = rules.find("/" + tail + "#", p + 1)) {
      bool closed;
      std::string repl = Replacement(rules, p, closed);
      std::string next = stem + repl;
      if (dictionary.count(next)) return next;
    }
  }
  return "";
}

std::string RebuildVerb(const MorphTables& t, int row, const std::string& candidate,
                        const std::set<std::string>& dictionary) {
  static const int kRange[7][2] = {{0, 0}, {1, 4}, {1, 5}, {1, 9}, {1, 7}, {1, 7}, {1, 7}};
  if (dictionary.count(candidate)) return candidate;
  const std::string& rules = t.verbStemRules[row];
  // Keeps the subtraction below from going under zero; the tail may be the whole candidate.
  int top = std::min<int>(kRange[row][1], static_cast<int>(candidate.size()));
  for (int n = kRange[row][0]; n <= top; ++n) {
    std::string tail = candidate.substr(candidate.size() - n);
    for (std::size_t p = rules.find("/" + tail + "#"); p != std::string::npos;
         p = rules.find("/" + tail + "#", p + 1)) {
      bool closed;
      // In row 3 the rule "lisi#lla" turns "tulisi" into "tu" + "lla", "tulla".
      std::string next = candidate.substr(0, candidate.size() - n) + Replacement(rules, p, closed);
      if (dictionary.count(next)) return next;
    }
  }
  return "";
}

}  // namespace morphtest
