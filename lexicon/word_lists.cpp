// The word lists of the translation direction: modifiers, case endings with
// the prepositions they become, titles, punctuation, number words, month and
// weekday names. Every call sets every list anew; the first call of a run
// also loads the morphology tables.
//
// The literals below are UTF-8 in the source and Windows-1252 in the lists:
// each is converted where it is read (Cp).
#include <string>
#include <utility>
#include <vector>

#include "finnish/verb_forms.h"
#include "lexicon/builtin_lists.h"
#include "lexicon/lexicon.h"

namespace parlento {
namespace {

// Pre-modifiers of the target language (UTF-8 here).
const char* const kFinnishModifiers =
    " liian entistä ensi lähes pian vähän enemmän lisää alle varsin yleis jo väärin nyky niin myös "
    "melkein koko joka yllä alla yli entinen noin aivan viime kovin hyvin oma eri minun sinun meidän "
    "heidän hänen sen ";
const char* const kEnglishModifiers =
    " extremely most next too even all under this these those quite so other almost whole every all "
    "above below over almost previous former next about quite last very own over above below under "
    "different my your our their his its ";

// Case endings and the prepositions at the same character positions: " lla "
// at 23 of the English-source endings pairs with "on" at 23 (UTF-8 here).
const char* const kEnglishSourceCaseEndings = " ssa ssä na sta  stä  lla llä lle ksi lta  ltä  hin hön hun lla  lle  lla lla  lta lla  lla ";
const char* const kEnglishSourcePrepositions = " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
const char* const kFinnishSourceCaseEndings = " sta  stä  lla llä lle ksi lta  ltä  ssa ssä hin hön hun                     ssa          lla ";
const char* const kFinnishSourcePrepositions = " from from on  on  to  for from from in  in  to  to  to  with as at by about into of with by  ";

// Titles and professions in both languages (a soft hyphen inside
// "everstiluutnantti"; UTF-8 here).
const char* const kTitles =
    " alääkäri ylilääkäri terveydenhoitaja herttua duke herttuatar duchess keisari miljonääri "
    "liittokansleri psykologi admiral senator doctor inventor solicitor lawyer ambassador "
    "kaupunginjohtaja journalist herra rouva päävalmentaja poliisiylijohtaja poliisipäällikkö "
    "varapresidentti johtaja leader professori professor sisäministeri meteorologi dosentti ministeri "
    "sanomalehti kansanedustaja senaattori marsalkka ylipormestari amiraali puoluesihteeri "
    "government-arbitrator pääministeri ministeri palopäällikkö kuvernööri rehtori presidentti "
    "tiedottaja kauppaneuvos prinssi rouva johtohahmo kansanedustaja rouva prinsessa johtaja liikemies "
    "chairlady ambassador professor chief inspector chairman judge princess prince king queen governor "
    "president minister prime minister managing director boss madam rahtilaiva freighter businessman "
    "manager lady mister mr mrs kauppaneuvos president prime-minister spokesperson puhemies philosopher "
    "filosofi edustaja representative kuningatar prinssi prinssesa chancellor "
    "superintendent oligarkki pormestari marsalkka prince princess prinssi kansanedustaja majuri eversti" "\u00AD" "luutnantti toimittaja valtakunnansyyttäjä admiraali kapiteeni ";

// Punctuation (UTF-8 here).
const char* const kEnglishSourcePunctuation = "?.!:;,/()]»«{}”'-<>";
const char* const kFinnishSourcePunctuation = "?.!:;,/()]»«{}”";
// The double quote, the right and left double quotation marks and the
// no-break space, in Windows-1252.
const char kQuoteAndSpaceChars[] = {'\x22', '\x94', '\xA0', '\x93', '\0'};

// Number words (UTF-8 here).
const char* const kFinnishSourceNumberWords =
    " two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
    "seventeen eighteen nineteen twenty "
    "thirty forty fourty fifty sixty seventy eighty ninety "
    "hundred thousand million billion hundreds thousands millions ";
// "fourty" (not "forty") and the Finnish numerals; two blanks before "yksi".
const char* const kEnglishSourceNumberWords =
    " two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
    "seventeen eighteen nineteen twenty "
    "thirty fourty fifty sixty seventy eighty ninety "
    "hundred thousand million billion third fourth fifth sixth seventh eighth ninth tenth half "
    " yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän kymmenen ";

// Month and weekday names (UTF-8 here).
const char* const kFinnishSourceCalendarWords =
    " january february march april may june july august september october november december monday "
    "tuesday wednesday thursday friday saturday sunday ";
const char* const kEnglishSourceCalendarWords =
    " january february march april may june july august september october november december monday "
    "tuesday wednesday thursday friday saturday sunday christmas easter ";

// A list of this file in the engine's bytes, converted from its UTF-8 once:
// every translation sets the lists up again.
Text Cp(const char* utf8) {
  static std::vector<std::pair<const char*, std::string>> converted;
  for (const auto& [list, bytes] : converted) {
    if (list == utf8) return Text(bytes);
  }
  converted.emplace_back(utf8, lexicon::Cp(utf8));
  return Text(converted.back().second);
}

}  // namespace

void SetUpWordLists() {
  if (TablesLoaded == 0) {
    LoadMorphologyTables();
    // The forms of the common verbs, from the paradigm tables just read.
    verb_forms::Build();
  }
  ModifierWords = Cp(kFinnishModifiers);
  CaseEndingList = Cp(kEnglishSourceCaseEndings);
  PrepositionList = Cp(kEnglishSourcePrepositions);
  TitleList = Cp(kTitles);
  PunctuationChars = Cp(kEnglishSourcePunctuation) + Text(kQuoteAndSpaceChars);
  if (Mid(ModeString, 8, 1) == "E") SetUpEnglishSourceLists();
  if (Mid(ModeString, 8, 1) == "S") SetUpFinnishSourceLists();
  ListsDirection = Mid(ModeString, 8, 2);
}

void SetUpEnglishSourceLists() {
  NumberWords = Cp(kEnglishSourceNumberWords);
  CalendarWords = Cp(kEnglishSourceCalendarWords);
}

void SetUpFinnishSourceLists() {
  NumberWords = Cp(kFinnishSourceNumberWords);
  CalendarWords = Cp(kFinnishSourceCalendarWords);
  CaseEndingList = Cp(kFinnishSourceCaseEndings);
  PrepositionList = Cp(kFinnishSourcePrepositions);
  ModifierWords = Cp(kEnglishModifiers);
  PunctuationChars = Cp(kFinnishSourcePunctuation) + Text(kQuoteAndSpaceChars);
}

}  // namespace parlento
