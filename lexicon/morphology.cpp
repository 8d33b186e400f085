// The table section of Kalvio.mph: Finnish noun and verb paradigms, English
// irregular verbs, Finnish postpositions, the ending cells that pick a noun
// paradigm, and the noun and verb stem rules. The section is stored
// scrambled: a counter runs 1, 2, ..., kScrambleCycle, 1, 2 ... over every
// character of the section, line breaks not counted, and each stored code is
// the plain code plus the counter. Read once per run; built-in rows, records
// and rules are added whether or not the file could be read.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/files.h"
#include "lexicon/builtin_lists.h"
#include "lexicon/lexicon.h"
#include "lexicon/morphology_format.h"

namespace parlento {
namespace {

// Reads the table section line by line, unscrambling as it goes, and keeps
// the 1-based byte position of the next line. A line ends at CR LF, a lone
// CR or a lone LF, or at the end of the file.
class TableSectionReader {
 public:
  explicit TableSectionReader(std::optional<files::FileBytes> file)
      : file_(std::move(file)), all_(file_ ? file_->view() : std::string_view()) {}

  bool opened() const { return file_.has_value(); }
  bool AtEnd() const { return at_ >= all_.size(); }
  // The 1-based position of the next byte to read.
  long long Position() const { return static_cast<long long>(at_) + 1; }

  // The next stored line, without its line break; false at the end of the file.
  bool ReadStored(std::string_view& line) {
    if (AtEnd()) return false;
    const std::size_t from = at_;
    const std::size_t end = files::LineEndIn(all_, from);
    line = all_.substr(from, end - from);
    StepOver(end);
    return true;
  }

  // The next line unscrambled, put after what `text` holds; false (adding
  // nothing) at the end of the file.
  bool ReadAppended(std::string& text) {
    if (AtEnd()) return false;
    const std::size_t from = at_;
    const std::size_t end = files::LineEndIn(all_, from);
    const std::size_t kept = text.size();
    text.resize(kept + (end - from));
    char* const first = text.data() + kept;
    const char* const last = Unscramble(all_.data() + from, all_.data() + end, first);
    text.resize(kept + static_cast<std::size_t>(last - first));
    StepOver(end);
    return true;
  }

  // The next line unscrambled; false (and "") at the end of the file.
  bool Read(std::string& text) {
    text.clear();
    return ReadAppended(text);
  }

  // Counts the characters of a stored line, as unscrambling it would.
  void Count(std::string_view stored) {
    if (stored.empty()) return;
    counter_ = static_cast<int>((static_cast<std::size_t>(counter_) + stored.size() - 1) % kScrambleCycle) + 1;
  }

  // Joins lines up to and including the first that begins with `mark`.
  std::string JoinUpTo(const char* mark) {
    std::string joined;
    for (std::size_t start = 0; ReadAppended(joined); start = joined.size()) {
      if (std::string_view(joined).substr(start).starts_with(mark)) break;
    }
    return joined;
  }

  // Reads lines up to and including the first that begins with `mark`,
  // storing the n-th into row first + n - 1 (rows past the table are dropped).
  void RowsUpTo(const char* mark, TextArray& rows, int first) {
    std::string line;
    for (int row = first; Read(line); ++row) {
      if (row <= rows.Upper()) rows.items()[static_cast<std::size_t>(row)] = Text(line);
      if (line.starts_with(mark)) break;
    }
  }

  void Skip() {
    std::string_view stored;
    if (ReadStored(stored)) Count(stored);
  }

 private:
  // Unscrambles the stored bytes [p, end) into `out`, moving the counter on
  // by one for each; a code below its counter has no plain character and
  // gives nothing. Where the unscrambled bytes end in `out`.
  char* Unscramble(const char* p, const char* end, char* out) {
    int counter = counter_;
#if defined(__SSE2__)
    // Sixteen bytes a turn where every code is at least its counter (the
    // usual case): the counters of the sixteen, from the one that comes
    // next, are one of seven rows.
    static constexpr auto kRows = [] {
      std::array<std::array<unsigned char, 16>, kScrambleCycle> rows{};
      for (int next = 0; next < kScrambleCycle; ++next)
        for (int j = 0; j < 16; ++j) rows[next][j] = static_cast<unsigned char>((next + j) % kScrambleCycle + 1);
      return rows;
    }();
    while (end - p >= 16) {
      const int next = counter % kScrambleCycle;  // the next counter, less one
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kRows[next].data()));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(x, c), x)) != 0xFFFF) break;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_sub_epi8(x, c));
      p += 16;
      out += 16;
      counter = (next + 15) % kScrambleCycle + 1;
    }
#endif
    for (; p < end; ++p) {
      const auto c = static_cast<unsigned char>(*p);
      if (++counter > kScrambleCycle) counter = 1;
      if (c >= counter) *out++ = static_cast<char>(c - counter);
    }
    counter_ = counter;
    return out;
  }

  // Moves past the line that ends at `end` and its line break.
  void StepOver(std::size_t end) {
    at_ = end;
    if (at_ < all_.size()) at_ += (all_[at_] == '\r' && at_ + 1 < all_.size() && all_[at_ + 1] == '\n') ? 2 : 1;
  }

  std::optional<files::FileBytes> file_;
  std::string_view all_;
  std::size_t at_ = 0;
  int counter_ = 0;
};

const char* const kBuiltInNounRows[][2] = {
    {"1431", "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#"},
    {"1277", "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#"},
    {"1712", "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#"},
    {"1713", "#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#"},
    {"1714", "#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#"},
    {"1715", "#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#"},
};

// The paradigm of "tietää" (UTF-8 here, Windows-1252 in the table).
const char* const kBuiltInVerbParadigm = "/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#";

// Built-in irregular verbs, appended after the file's records.
const char* const kBuiltInIrregularVerbs[] = {
    "*abide#abode,abode%*bereave#bereft,bereft%*beseech#besought,besought%*browbeat#browbeat,browbeaten%*deepfreeze#deepfroze,deepfrozen%*fit#fit,fit%",
    "*forecast#forecast,forecast%*forego#forewent,foregone%*forgo#forwent,forgone%*hamstring#hamstrung,hamstrung%*heave#hove,hove%*inset#inset,inset%",
    "*knit#knit,knit%*miscast#miscast,miscast%*misgive#misgave,misgiven%*mishear#misheard,misheard%*mislead#misled,misled%",
    "*misread#misread,misread%*misspend#misspent,misspent%*mow#mowed,mown%*mow#mowed,mown%*outbid#outbid,outbidden%",
    "*outfight#outfought,outfought%*outgrow#outgrew,outgrown%*outrun#outran,outrun%*outsell#outsold,outsold%*overbear#overbore,overborne%*overcast#overcast,overcast%",
    "*overeat#overate,overeaten%*overfeed#overfed,overfed%*overhang#overhung,overhung%*overhear#overheard,overheard%*overpay#overpaid,overpaid%",
    "*override#overrode,overridden%*overshoot#overshot,overshot%*prepay#prepaid,prepaid%*prove#proved,proven%*quit#quit,quit%",
    "*rebind#rebound,rebound%*recast#recast,recast%*reread#reread,reread%*resell#resold,resold%*restring#restrung,restrung%*retake#retook,retaken%",
    "*rethink#rethought,rethought%*rid#rid,rid%*shave#shaved,shaven%*shear#sheared,shorn%*shit#shat,shit%*shred#shred,shred%",
    "*shrive#shrove,shriven%*smite#smote,smitten%*sweat#sweat,sweat%*swell#swelled,swollen%*thrive#throve,thriven%*thrust#thrust,thrust%",
    "*typeset#typeset,typeset%*unbind#unbound,unbound%*undercut#undercut,undercut%*underwrite#underwrote,underwritten%*unfreeze#unfroze,unfrozen%",
    "*unmake#unmade,unmade%*wed#wed,wed%*wet#wet,wet%",
};

// Built-in postpositions (UTF-8 here, Windows-1252 in the table).
const char* const kBuiltInPostpositions[] = {
    " alkupuolella ", " väli ", " alkuun ", " kesken ", " ympäri ", " jäljessä ", " eduksi ", " vastuulla ",
    " välityksellä ", " mukaan ", " seurauksena ", " määrä ",
    " osalta mukana takia edestä päätteeksi puolestaan kesken mukaisesti mukaisia myöten ",
};

const char* const kParadigmEndingsTail = "unta/uste/unti/ulli/";

// Built-in stem rules, put in front of the file's rules of the same row
// (UTF-8 here, Windows-1252 in the table). Index = row.
const char* const kBuiltInNounStemRules[] = {
    "",
    "/on#ko/hen#s/an#ka/an#e/un#ku/nan#ta/un#u/vun#ku/den#si/paan#pi/ärjin#ärki",
    "/intä#innöi/sten#sa/ojen#a/min#mä/sin#nen/teiden#de/eiden#eä/si#nen/kein#kki/iden#a/sten#nen/isin#inen/tein#tti/piin#pi",
    "/let#li/nit#ti/nat#ta/ot#to/kot#kko",
    "/liä#l/eja#i/ksiä#s/sia#nen/eniä#en/köjä#kö/koita#kko/teisia#te",
    "/gö#kö/da#de/lo#to/di#ti/he#s/e#i/te#si/oi#ointi/öi#öinti/i#ki/ne#n/ni#ti/o#to/ääne#ääni/ubi#ub/pi#ppi/semm#nen/mis#minen/mma#mpi/mmä#mpi",
    "/oi#to/vi#pä/oi#ka/göi#kö/hi#s/ni#n/oi#o/oi#ka/ubei#ub/ki#kkä/lai#las/oi#po/poi#ppo/semm#nen/ehi#es/mmi#n/impa#empi/uvi#uva/avi#ava/ävi#ävä/oisi#oinen/mmi#mpi/köi#kkä/keide#e/koi#kka/goi#ka/koi#kka/anoi#ana",
    "/ita#s/tia#tti/aa#a/ää#ä/otta#o/öttä#ö/",
    "/yyn#y/teen#si/neen#nen/yöhön#yö/",
    "/teisiin#ne/oihin#a/",
};

// Built-in verb stem rules, in the same way (UTF-8 here). Index = row.
const char* const kBuiltInVerbStemRules[] = {
    "",
    "/io#ikoa/ne#ä/pele#ella/taa#nata/o#koa/me#meä/se#sta/lpa#lvata/ene#entää/pää#vätä/tele#nellä",
    "/peli#ella/peli#ellä/pusi#vuta/udui#utua/iesi#iedä/teli#dellä/di#tää/ui#kua/di#teä/ki#kea/ni#ntää/eni#enna/dyi#tyä/eni#ennä/dutti#tua/tti#ttaa/tui#ta/epi#epiä/itui#ida/tasi#ata/teni#dentää/eni#entää",
    "/keaisi#eta/käisi#ätä/telisi#nellä/äisi#äädä/isi#ä/lisi#lla/paisi#vata",
    "/ennyt#entää/iennyt#ietää/inut#ata/tänyt#dä/oitunut#oida",
    "/visi#ydä",
    "/dettiin#taa",
    "/oisi#oa",
};

}  // namespace

void LoadMorphologyTables() {
  FinnishNounParadigms.Allocate(kNounParadigmRows);
  FinnishVerbParadigms.Allocate(2);
  NounStemRules.Allocate(10);
  VerbStemRules.Allocate(10);

  files::CloseAll();
  TableSectionReader in(files::ReadFileBytes("Kalvio.mph"));

  in.Skip();  // two header lines
  in.Skip();
  in.RowsUpTo("**", FinnishNounParadigms, 1);
  in.Skip();
  in.RowsUpTo("***", FinnishNounParadigms, 1951);
  in.Skip();
  for (const auto& row : kBuiltInNounRows) {
    FinnishNounParadigms.items()[static_cast<std::size_t>(std::stoi(row[0]))] = Text(row[1]);
  }

  FinnishVerbParadigms.items()[2] = Text(lexicon::Cp(kBuiltInVerbParadigm) + in.JoinUpTo("***"));
  in.Skip();
  in.JoinUpTo("***");  // spare verb paradigms, not used
  in.Skip();

  std::string irregular = in.JoinUpTo("***");
  in.Skip();
  for (const char* piece : kBuiltInIrregularVerbs) irregular += piece;
  IrregularVerbTable = Text(irregular);

  std::string postpositions = in.JoinUpTo("***");
  in.Skip();
  for (const char* piece : kBuiltInPostpositions) postpositions += lexicon::Cp(piece);
  PostpositionList = Text(postpositions);
  lexicon::BuildPostpositionPhrases();

  ParadigmEndings = Text(in.JoinUpTo("***") + kParadigmEndingsTail);
  in.Skip();
  LongParadigmEndings = Text(in.JoinUpTo("***"));
  in.Skip();

  for (int row = 1; row <= 10; ++row) {
    std::string rules = in.JoinUpTo("***");
    in.Skip();
    if (row <= 9) rules = lexicon::Cp(kBuiltInNounStemRules[row]) + rules;
    NounStemRules.items()[static_cast<std::size_t>(row)] = Text(rules);
  }
  for (int row = 1; row <= 7; ++row) {
    std::string rules = row <= 6 ? in.JoinUpTo("***") : std::string();
    if (row <= 6) in.Skip();
    rules = lexicon::Cp(kBuiltInVerbStemRules[row]) + rules;
    VerbStemRules.items()[static_cast<std::size_t>(row)] = Text(rules);
  }

  // The tail, up to the end line, which is stored plain.
  std::string_view stored;
  while (in.ReadStored(stored)) {
    if (stored.starts_with(kTableSectionEndMark)) break;
    in.Count(stored);
  }
  // A file that could not be read leaves the synonym position as it was.
  if (in.opened()) SynonymSectionStart = Num(in.Position());
  files::CloseAll();

  lexicon::BuildNameLists();
  TablesLoaded = 1;
  lexicon::BuildPrepositionPhrases();
}

}  // namespace parlento
