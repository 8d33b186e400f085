// Post-edit of one translated Finnish sentence.
#include "engine/post_edit.h"
#include "engine/procedures.h"

namespace parlento {

namespace {

// Finnish writes the days of the week and the months in small letters:
// "joka lauantai", "toukokuussa" (the English capital came along:
// "Me ostamme leip\xE4\xE4 joka Lauantai."). The first word of the sentence
// keeps its capital.
constexpr std::string_view kSmallLetterStems[] = {
    "Maanantai", "Tiistai", "Keskiviiko", "Keskiviikko", "Torstai", "Perjantai", "Lauantai", "Sunnuntai",
    "Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu", "Kes\xE4kuu", "Hein\xE4kuu", "Elokuu",
    "Syyskuu", "Lokakuu", "Marraskuu", "Joulukuu"};

void LowerDaysAndMonths(Text& r) {
  if (r.bad()) return;
  std::string s = r.str();
  bool changed = false;
  for (std::string_view stem : kSmallLetterStems) {
    for (std::size_t at = s.find(stem, 1); at != std::string::npos; at = s.find(stem, at + 1)) {
      if (s[at - 1] != ' ') continue;
      s[at] = static_cast<char>(s[at] - 'A' + 'a');
      changed = true;
    }
  }
  if (changed) r = Text(s);
}

}  // namespace

void CorrectFinnishOutput() {
  Text& R = SentenceResult;
  TrimInPlace(R);
  UpperFirstLetter(R);
  // The rows marked so mend only what the rules wrote ("aaa" in "Aaaargh"
  // is the user's).
  ApplyCorrectionRows(R, FinnishCorrections(), SourceSentences(SentenceIndex).get().str());
  // Row 21 leaves two blanks where it took " of " out ("3 laukkua  2.5 kg").
  RewriteResult("  ", " ");
  LowerDaysAndMonths(R);
  // An object "it" is left in English where the rules wait for a noun it
  // would own and none comes; row 138 mends it before a full stop, and so
  // before a comma and "!" ("Use it, please." gave "Käytä it, kiitos.").
  // (Not before "?", where it is as often the subject: "Onko se?")
  RewriteResult(" it, ", " sit\344, ");
  RewriteResult(" it!", " sit\344!");
  // "very good" and "very well" are not "hyvin hyvä", "hyvin hyvin": "Elokuva
  // oli todella hyvä.", "Hän laulaa todella hyvin."
  if (ResultMayHold("yvin hyv")) {
    RewriteResult("hyvin hyv", "todella hyv");
    RewriteResult("Hyvin hyv", "Todella hyv");
  }
  // A clause of "että" stands after a comma ("Tiedän, että hän on
  // täällä."), unless "ja" or "tai" joins it to one before; a comma the
  // rules or the user wrote stays single.
  if (ResultMayHold(" ett\344 ")) {
    RewriteResult(" ett\344 ", ", ett\344 ");
    RewriteResult(",, ett\344 ", ", ett\344 ");
    RewriteResult(" ja, ett\344 ", " ja ett\344 ");
    RewriteResult(" tai, ett\344 ", " tai ett\344 ");
  }
}

}  // namespace parlento
