// The look-up of one form of the current word: CurrentWord cut by a number of
// letters and given an ending, searched in the user database and then in the
// dictionary bucket (for Finnish source also with the ending in its other
// vowel-harmony form). On a hit one sense group is chosen by the context and
// its target word is appended as the next target word with its class.
//
// Example (Finnish source): CurrentWord "talossa", cut 3, ending "" looks up
// «talo»; the bucket line «talo;1F2:1» is one group, so the target word at
// byte 0x1F2 of English.wds is appended with class 1.
#define PARLENTO_RULE_GROUP "lexicon.lookup"

#include <cstring>
#include <string>
#include <string_view>

#include <algorithm>

#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/files.h"
#include "core/list_gate.h"
#include "core/rules.h"
#include "core/window.h"
#include "finnish/verb_forms.h"
#include "lexicon/lexicon.h"

namespace parlento {
namespace {

const Text LF = "\n";
const Text CR = "\r";

// ModeLetterIs, read here where the mode is readable (every look-up asks a
// few times); a bad mode goes to ModeLetterIs, which counts the failure.
inline bool ModeLetter(std::size_t position, char letter) {
  if (ModeString.bad()) return ModeLetterIs(static_cast<int>(position), letter);
  const std::string& mode = ModeString.str();
  return position <= mode.size() &&
         cp1252::Upper(static_cast<unsigned char>(mode[position - 1])) == static_cast<unsigned char>(letter);
}
bool SourceIsFinnish() { return ModeLetter(8, 'S'); }
bool SourceIsEnglish() { return ModeLetter(8, 'E'); }
bool TargetIsFinnish() { return ModeLetter(9, 'S'); }
bool TargetIsEnglish() { return ModeLetter(9, 'E'); }

// Mid(ModeString, 8, 2) == "ES" (English source, Finnish target), read in
// place.
Tri ModeLettersAreES() {
  if (ModeString.bad()) return Tri::Fail();
  const std::string& mode = ModeString.str();
  return Tri(mode.size() >= 9 && mode[7] == 'E' && mode[8] == 'S');
}

// The last class code of the history, and the last two.
Text LastCode() { return Right(ClassHistory, 2); }
Text LastTwoCodes() { return Right(ClassHistory, 4); }

// The first WordOffset of the first group of `entry`: up to the first ","
// when one stands before the first ":", else up to the first ":".
Text FirstOffset(const Text& entry) {
  Num comma;
  comma = InStr(entry, ",");
  Num colon;
  colon = InStr(entry, ":");
  if (comma > 0 && (colon == 0 || comma < colon)) return Left(entry, comma - 1);
  return Left(entry, colon - 1);
}

// Fetches the target word of the group that begins `entry` into
// WordFileLine. A failed read gives an empty target word, never the word of
// an earlier read.
void FetchTargetWord(const Text& entry) {
  std::string line;
  if (!entry.bad()) {
    // FirstOffset read in place, where the entry has a "," or a ":".
    const std::string_view e(entry.str());
    const std::size_t comma = e.find(',');
    const std::size_t colon = e.find(':');
    if (comma != std::string_view::npos || colon != std::string_view::npos) {
      const std::size_t end = comma != std::string_view::npos && (colon == std::string_view::npos || comma < colon)
                                  ? comma
                                  : colon;
      if (!lexicon::ReadTargetLine(e.substr(0, end), line)) line.clear();
      WordFileLine = Text(std::move(line));
      return;
    }
  }
  Text offset;
  offset = FirstOffset(entry);
  if (offset.bad() || !lexicon::ReadTargetLine(offset.str(), line)) line.clear();
  WordFileLine = Text(std::move(line));
}

// CandidateForm + "{" + Mid(marker, 2, 1) + "}" + target, made in one piece.
Text ResultLine(const Text& marker, const Text& target) {
  if (CandidateForm.bad() || marker.bad() || target.bad()) return CandidateForm + "{" + Mid(marker, 2, 1) + "}" + target;
  std::string line;
  line.reserve(CandidateForm.size() + target.size() + 3);
  line += CandidateForm.str();
  line += '{';
  if (marker.size() >= 2) line += marker.str()[1];
  line += '}';
  line += target.str();
  return Text(std::move(line));
}

// Val(Mid(marker, 2, 1)): the class digit of a group's marker (":1" gives 1).
Num ClassOfMarker(const Text& marker) {
  if (!marker.bad() && marker.size() >= 2 && marker.str()[1] >= '0' && marker.str()[1] <= '9') {
    return Num(static_cast<long long>(marker.str()[1] - '0'));
  }
  return Val(Mid(marker, 2, 1));
}

// The other vowel-harmony form of an ending: back vowels become front ones
// («ssa» gives «ssä», «aä» gives «ää»); only an ending without back vowels
// turns its front vowels back («ssä» gives «ssa»).
Text OtherHarmony(const Text& ending) {
  if (!ending.bad()) {
    // Letter by letter: each replacement gives a letter the later ones do
    // not look for. An ending is a few letters: made on the stack.
    const std::string& e = ending.str();
    bool back = false;
    for (char c : e) back = back || c == 'a' || c == 'o' || c == 'u';
    auto turned = [back](char c) {
      if (back) return c == 'a' ? '\xE4' : c == 'o' ? '\xF6' : c == 'u' ? 'y' : c;
      return c == '\xE4' ? 'a' : c == '\xF6' ? 'o' : c == 'y' ? 'u' : c;
    };
    char letters[16];
    if (e.size() <= sizeof letters) {
      for (std::size_t i = 0; i < e.size(); ++i) letters[i] = turned(e[i]);
      return Text(std::string_view(letters, e.size()));
    }
    std::string other = e;
    for (char& c : other) c = turned(c);
    return Text(std::move(other));
  }
  if (Contains(ending, "a") || Contains(ending, "o") || Contains(ending, "u")) {
    return Replace(Replace(Replace(ending, "a", "\xE4"), "o", "\xF6"), "u", "y");
  }
  return Replace(Replace(Replace(ending, "\xE4", "a"), "\xF6", "o"), "y", "u");
}

// Trim(Left(form, 3)) != Left(word, 3), without the texts made: whether
// the form's first three characters (blanks off) differ from the word's.
// (A short form, or one with a blank among its first three, the trim
// changes: made apart from the usual form's few compares.)
[[gnu::noinline]] Tri TrimmedFirstThreeDiffer(const Text& form, const Text& word) {
  std::string_view a = std::string_view(form.str()).substr(0, 3);
  const std::size_t b = a.find_first_not_of(' ');
  a = b == std::string_view::npos ? std::string_view() : a.substr(b, a.find_last_not_of(' ') - b + 1);
  return Tri(a != std::string_view(word.str()).substr(0, 3));
}
// Inline where the look-up asks, once a form.
[[gnu::always_inline]] inline Tri FirstThreeDiffer(const Text& form, const Text& word) {
  if (form.bad() || word.bad()) return Tri::Fail();
  // (The usual form: three characters or more, no blank at its first or
  // third, which the trim leaves as they are.)
  const std::string& f = form.str();
  const std::string& w = word.str();
  if (f.size() >= 3 && f[0] != ' ' && f[2] != ' ') {
    return Tri(w.size() < 3 || f[0] != w[0] || f[1] != w[1] || f[2] != w[2]);
  }
  return TrimmedFirstThreeDiffer(form, word);
}

// Appends a special word as the next target word.
void AppendSpecial(const Text& word, const Num& word_class) {
  WordHandled = 1;
  TargetIndex += 1;
  T(TargetIndex) = word;
  WordClass = word_class;
}

// Special words the look-up knows without any data file. Returns true when
// one of them finished the look-up.
bool LookUpSpecialWord() {
  // 1: an actor's surname is a name, whatever the dictionary says. (Only a
  // word of its length can be it; a bad word fails the test, which runs it.)
  if ((CurrentWord.bad() || CurrentWord.size() == 8) && RULE("special.1", CurrentWord == "eastwood")) {
    AppendSpecial(CurrentWord, 2);
    return true;
  }
  // 2: "Purra" typed with a capital is the family name, not "to bite". The
  // word is tested first, so that an unreadable token slot never turns
  // other words into the name.
  if (CurrentWord == "purra") {
    if (RULE("special.2", S(SourceIndex) == "Purra")) {
      AppendSpecial("Purra", 2);
      return true;
    }
  }
  // 3: "Jr" after a name stays "Jr".
  if (CurrentWord == "jr") {
    if (RULE("special.3", S(SourceIndex) == "Jr")) {
      AppendSpecial("Jr", 2);
      return true;
    }
  }
  // 4: English source: a preposition ("in", "with") goes over unchanged, class 90.
  // (The list is searched only for English source: for Finnish source only
  // a failed search could decide the test.)
  const bool english_source = TargetIsFinnish();
  const bool unreadable = CurrentWord.bad() || PrepositionList.bad();
  // (The long list answered by the words of its gate.)
  static core::ListGate prepositions;
  if ((english_source || unreadable) &&
      RULE("special.4", english_source ? prepositions.Holds(CurrentWord, PrepositionList)
                                       : (unreadable ? Tri::Fail() : Tri(false)))) {
    TargetIndex += 1;
    T(TargetIndex) = CurrentWord;
    WordClass = 90;
    WordHandled = 1;
    return true;
  }
  return false;
}

// Looks the form up in the user database (SentenceBuffer(2)); true on a hit.
// «kissa{1}cat, puss» gives "cat", class 1.
using lexicon::UserLinePosition;

bool LookUpInUserDatabase(const Text& second) {
  // No words of the user's (the usual case): neither form is found.
  const SlotRef<Text> user_words = SentenceBuffer(2);
  if (user_words.ok() && !user_words.get().bad() && user_words.get().size() == 0 && !CandidateForm.bad() &&
      !second.bad()) {
    WordHandled = 0;
    Window().Yield();
    return false;
  }
  WordHandled = UserLinePosition(SentenceBuffer(2), CandidateForm);
  if (WordHandled == 0 && second != "") {
    WordHandled = UserLinePosition(SentenceBuffer(2), second);
    if (WordHandled > 0) CandidateForm = second;
  }
  Window().Yield();
  if (!(WordHandled > 0).is_true()) return false;

  Text buffer;
  buffer = SentenceBuffer(2);
  Text line;
  line = Mid(buffer, WordHandled + 1);
  Num end;
  end = InStr(line, CR);
  if (end > 0) line = Left(line, end - 1);
  LookUpResultLine = line;
  if (Contains(LookUpResultLine, ",")) LookUpResultLine = Left(LookUpResultLine, InStr(LookUpResultLine, ",") - 1);
  Num brace;
  brace = InStr(LookUpResultLine, "}");
  LookedUpForm = Left(LookUpResultLine, brace - 3);
  DictionaryHeadword = Left(LookUpResultLine, brace - 3);
  TargetIndex += 1;
  T(TargetIndex) = Mid(LookUpResultLine, brace + 1);
  WordClass = Val(Mid(LookUpResultLine, brace - 1));
  SavedWordClass = WordClass;
  Window().Yield();
  if (SingleWordLookup > 0) SingleWordLookup = 2;
  return true;
}

// The headword ends as a Finnish verb's first infinitive does ("maata",
// "tehdä", "tulla", "kukkia").
bool LooksLikeInfinitive(const Text& headword) {
  if (headword.bad()) return false;
  const std::string& h = headword.str();
  if (h.size() < 4) return false;
  const char last = h.back();
  const char before = h[h.size() - 2];
  return (last == 'a' || last == '\xE4') && std::string_view("tdlnrsaeiouy\xE4\xF6").find(before) != std::string_view::npos;
}

// Whether two Finnish word forms could be an adjective and the noun it
// tells of: their endings name the same case ("vieraille ihmisille",
// "vieraan maan", "vieraita ihmisi\xE4", "kylm\xE4\xE4 maitoa"; a partitive in
// "-sta" reads like an elative: "vierasta kielt\xE4").
int CaseOfEnding(std::string_view w) {
  std::string x(w);
  for (char& c : x) {
    if (c == '\xE4') c = 'a';
    if (c == '\xF6') c = 'o';
    if (c == 'y') c = 'u';
  }
  static constexpr std::string_view kEndings[] = {"ssa", "sta", "lla", "lta", "lle", "ksi", "tta", "na", "n", "t", "a"};
  static constexpr int kCases[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2};
  for (std::size_t k = 0; k < std::size(kEndings); ++k) {
    if (x.size() > kEndings[k].size() + 1 && x.ends_with(kEndings[k])) return kCases[k];
  }
  return 0;
}
bool SameCaseEnding(std::string_view a, std::string_view b) { return CaseOfEnding(a) == CaseOfEnding(b); }

// Some word of the sentence begins, in small letters, with one of `stems`.
bool SentenceWordBegins(std::initializer_list<std::string_view> stems) {
  if (SourceTokenCount.bad()) return false;
  const long long n = SourceTokenCount.Int();
  for (long long k = 1; k <= n; k += 2) {
    const Text& w = S(Num(static_cast<double>(k))).get();
    if (w.bad()) continue;
    const std::string low = LCase(w).str();
    for (std::string_view stem : stems) {
      if (low.compare(0, stem.size(), stem) == 0) return true;
    }
  }
  return false;
}

// The target word of a Finnish word whose sense its sentence decides
// within one group of senses, after the group is chosen.
void ChooseTargetInGroup() {
  if (TargetIsFinnish() || CandidateForm.bad() || WordFileLine.bad()) return;
  const std::string& form = CandidateForm.str();
  // sense.2lw: "lehti" among the words of trees, autumn and raking is a
  //   leaf: "Puiden lehdet putoavat syksyll\xE4." -- "The leaves fall from
  //   the trees in autumn", "Haravoimme lehdet." -- "We raked the leaves";
  //   elsewhere the paper one reads ("Luen lehte\xE4.").
  if (form == "lehti" && WordFileLine.str() == "newspaper" &&
      RULE("sense.2lw", Tri(SentenceWordBegins({"puu", "puid", "puis", "puih", "puill", "koivu", "vaahtera", "syksy",
                                                 "haravo", "putoa", "putoi", "putos", "pudo", "ruska", "oksa",
                                                 "oksi", "kellastu", "lehtipuu", "pensa", "vihre", "pihapuu"})))) {
    WordFileLine = "leaf";
  }
  // sense.2kw: "kerros" before what is spread in the partitive, or after
  //   "paksu" or "ohut", is a layer: "Kakun p\xE4\xE4ll\xE4 on paksu kerros
  //   kermaa." -- "a thick layer of cream"; a storey stays the floor ("Asun
  //   kolmannessa kerroksessa.").
  if (form == "kerros" && WordFileLine.str() == "floor" && (SourceIndex > 0).is_true()) {
    const Text typed = LCase(S(SourceIndex));
    const Text next = LCase(S(SourceIndex + 2));
    const Text before = (SourceIndex > 2).is_true() ? LCase(S(SourceIndex - 2)) : Text("");
    const bool spread = !typed.bad() && !next.bad() && InList(typed, " kerros kerroksen ").is_true() &&
                        (S(SourceIndex + 1) == " ").is_true() && next.str().size() > 3 &&
                        (next.str().ends_with("a") || next.str().ends_with("\xE4"));
    const bool thin = !before.bad() && InList(before, " paksu ohut paksun ohuen paksuja ohuita ").is_true();
    if (RULE("sense.2kw", Tri(spread || thin))) WordFileLine = "layer";
  }
  // sense.2pw: "kone" of a flight is the plane: "Kone laskeutui ajoissa." --
  //   "The plane landed on time"; elsewhere a machine ("Kone ei toimi.").
  if (form == "kone" && WordFileLine.str() == "machine" &&
      RULE("sense.2pw", Tri(SentenceWordBegins({"laskeut", "lentokent", "lento", "lent\xE4", "lensi", "lens\xE4",
                                                 "matkustaj", "kapteen"})))) {
    WordFileLine = "plane";
  }
  // sense.2rw: "resepti" of cooking is a recipe: "L\xF6ysin hyv\xE4n reseptin
  //   piirakkaan." -- "I found a good recipe for a pie"; with a doctor, a
  //   chemist or a medicine it is the prescription.
  if (form == "resepti" && WordFileLine.str() == "prescription" &&
      RULE("sense.2rw", Tri(!SentenceWordBegins({"l\xE4\xE4k\xE4r", "apteek", "l\xE4\xE4k", "hoitaj", "tohtor",
                                                  "terveyskesk", "sairaal"})))) {
    WordFileLine = "recipe";
  }
  // sense.2cw: "kassa" that asks, says or gives is the cashier: "Kassa
  //   kysyi, haluanko kuitin." -- "The cashier asked", "Kysyin kassalta." --
  //   "I asked the cashier"; the place one pays at stays the checkout
  //   ("Maksa kassalla.", "Kassa on auki.").
  if (form == "kassa" && WordFileLine.str() == "checkout" && (SourceIndex > 0).is_true()) {
    static constexpr std::string_view kPersonVerbs =
        " kysy\xE4 sanoa antaa pyyt\xE4\xE4 hymyill\xE4 neuvoa kertoa vastata huomauttaa muistuttaa auttaa nauraa "
        "huutaa tarkistaa laskea ojentaa maksaa ";
    auto person_verb = [](const Text& word) {
      if (word.bad()) return false;
      const verb_forms::Reading* reading = verb_forms::Find(LCase(word).str());
      return reading != nullptr && InList(Text(reading->headword), Text(std::string(kPersonVerbs))).is_true();
    };
    const Text typed = LCase(S(SourceIndex));
    const bool subject = !typed.bad() && (typed == "kassa").is_true() && (S(SourceIndex + 1) == " ").is_true() &&
                         person_verb(S(SourceIndex + 2).get());
    const bool asked = !typed.bad() && InList(typed, " kassalta kassalle ").is_true() && (SourceIndex > 2).is_true() &&
                       person_verb(S(SourceIndex - 2).get());
    if (RULE("sense.2cw", Tri(subject || asked))) WordFileLine = "cashier";
  }
  // sense.2tw: "tunti" of a school subject, or of a school's day, is a
  //   lesson: "Englannin tunti alkaa yhdeks\xE4lt\xE4." -- "The English lesson
  //   starts at nine", "Opettaja sanoi tunnilla ..." -- "in the lesson"; an
  //   hour counted stays one ("Opettaja odotti tunnin.", "kuusi tuntia").
  if (form == "tunti" && WordFileLine.str() == "hour" && (SourceIndex > 0).is_true()) {
    const Text typed = LCase(S(SourceIndex));
    const Text before = (SourceIndex > 2).is_true() ? LCase(S(SourceIndex - 2)) : Text("");
    const bool subject =
        !before.bad() && InList(before, Text(" englannin ruotsin suomen saksan ranskan espanjan matematiikan matikan "
                                           "historian maantiedon biologian kemian fysiikan musiikin liikunnan "
                                           "kuvaamataidon uskonnon k\xE4sity\xF6n kotitalouden \xE4idinkielen ")).is_true();
    const bool school =
        !typed.bad() && InList(typed, " tunti tunnilla tunnille tunnilta tunnit tunneilla ").is_true() &&
        !(before.bad() || InList(before, " yksi kaksi kolme nelj\xE4 viisi kuusi puoli joka koko ").is_true()) &&
        SentenceWordBegins({"koulu", "opettaj", "oppila", "luoka", "l\xE4ksy", "v\xE4litun", "rehtori", "oppitun"});
    if (RULE("sense.2tw", Tri(subject || school))) WordFileLine = "lesson";
  }
}

// Chooses the sense group of an entry of several groups by the context; the
// result is its marker (":1", ":5" ...) or "" for none.
Text ChooseSense(const Text& entry, const Num& cut, const Text& ending) {
  Text s;
  s = S(SourceIndex);
  Text marker;
  bool numbers_noun = false;  // 2.4a
  // 1: the first group by default.
  marker = Mid(entry, InStr(entry, ":"), 2);
  // 2: an adjective group first and a noun group present ("1A:52B:1").
  if (RULE("sense.2", !Contains(s, "-") && marker == ":5" && Contains(entry, ":1"))) {
    // 2.1: punctuation follows the word: no group is named.
    if (RULE("sense.2.1", Trim(S(SourceIndex + 1)) != "")) marker = "";
    // 2.2: no code yet, or after a noun or a name: the noun.
    if (RULE("sense.2.2", Val(LastCode()) < 3)) marker = ":1";
    // 2.3: the last word of the sentence: the noun.
    // (Not after a form of "olla": "hän on kiltti" -- "he is kind", "ole
    // kiltti" -- "be kind"; the predicate is the adjective.)
    const bool after_olla =
        (SourceIndex > 2).is_true() &&
        (LastCode() == "95" || LCaseIn(S(SourceIndex - 2), " ole olkaa olla on oli ovat olen olet olemme olette olin olit olivat ")).is_true();
    if (!after_olla && RULE("sense.2.3", SourceIndex + 1 >= SourceTokenCount)) marker = ":1";
    // 2.5: a plural in "-t" right before a finite verb: the noun ("Kaikki
    //      vieraat ovat jo l\xE4hteneet." -- "All the guests have already
    //      left", was "All strange"): no noun follows for the adjective to
    //      tell of. (Read only of such a form with a word after it.)
    if ((EndsWith(LCase(s), "t") && !LCaseIs(s, LookedUpForm) && S(SourceIndex + 1) == " " &&
         SourceIndex + 2 < SourceTokenCount).is_true()) {
      const Text next = LCase(S(SourceIndex + 2));
      const bool verb_next =
          !next.bad() && (LCaseIn(next, " ovat olivat olisivat eiv\xE4t ").is_true() ||
                          (verb_forms::Find(next.str()) != nullptr && !lexicon::FormHasClass(next.str(), '1')));
      if (RULE("sense.2.5", Tri(verb_next))) marker = ":1";
    }
    // 2w: a case form with no word after it in its case for the adjective
    //     to tell of (the clause ends, or a word of another case follows):
    //     the noun ("Meill\xE4 on vieraita t\xE4n\xE4 iltana." -- "We have guests
    //     tonight", was "a strange"; "Odotamme vieraita sunnuntaina.",
    //     "ennen vieraiden tuloa"; "vieraita ihmisi\xE4" keeps the adjective).
    //     (Not after a form of "olla" as the copula, the predicate is the
    //     adjective; "meill\xE4 on", "we have", is a verb of its own.)
    if (((!after_olla || LastCode() == "03") && !LCaseIs(s, LookedUpForm) && (SourceIndex > 2)).is_true()) {
      const Text after = S(SourceIndex + 1);
      bool nothing_to_tell = !after.bad() && after.str().find_first_of(".,!?;:") != std::string::npos;
      if (!nothing_to_tell && !after.bad() && Trim(after) == "" && (SourceIndex + 2 < SourceTokenCount).is_true()) {
        const Text next = LCase(S(SourceIndex + 2));
        const Text word = LCase(s);
        nothing_to_tell = !next.bad() && !word.bad() && !SameCaseEnding(word.str(), next.str());
      }
      if (RULE("sense.2w", Tri(nothing_to_tell))) marker = ":1";
    }
    // 2x: after "aika" used as a word of degree, the adjective: "Aika
    //     kylm\xE4 p\xE4iv\xE4." -- "Quite a cold day", "S\xE4\xE4 on aika kylm\xE4."
    //     -- "quite cold" (was "time cold": the noun after the noun "time").
    if ((SourceIndex > 2).is_true() && RULE("sense.2x", LCaseIs(S(SourceIndex - 2), "aika"))) marker = ":5";
    // 2.4: after "kello" or a word of a clock time, the number, last word
    //      or not: "tulen kello kuusi" -- "at six", "vähän yli kuusi" --
    //      "a little past six", not "spruce". (Read only past the first
    //      word.)
    if ((SourceIndex > 2).is_true()) {
      if (RULE("sense.2.4", LCaseIn(S(SourceIndex - 2), " kello klo yli vaille puoli tasan noin "))) marker = ":5";
      // 2.4a: "kuusi" after a noun in its base form numbers it: "Bussi
      //       numero kuusi kulkee sairaalan ohi." -- "number six", not
      //       "number spruce" ("mets\xE4n kuusi" keeps the tree).
      if ((marker == ":1" && LCaseIs(s, "kuusi") && LastCode() == "01" && PreviousWordClass == 1).is_true() &&
          !PreviousLookedUpForm.bad() &&
          RULE("sense.2.4a", LCase(S(SourceIndex - 2)) == PreviousLookedUpForm)) {
        marker = ":5";
        numbers_noun = true;
      }
    }
  }
  // 2d: "kuusi" is six and spruce, but the forms in "kuud-" and "kuut-"
  //     are the number's alone ("kuudelta" -- "from six"; the tree's are
  //     "kuuse-", "kuus-").
  if (marker == ":1" && Contains(entry, ":5").is_true() && LookedUpForm == "kuusi") {
    if (RULE("sense.2d", Left(LCase(s), 4) == "kuud" || Left(LCase(s), 5) == "kuutt")) marker = ":5";
  }
  // 2e: the word "kuusi" itself before a word in the partitive is the
  //     number of it: "Kuusi ihmistä tuli." -- "Six people came", "kuusi
  //     lasta", "kuusi euroa" (the tree is counted, it does not count).
  if (marker == ":1" && Contains(entry, ":5").is_true() && LookedUpForm == "kuusi" && LCaseIs(s, "kuusi").is_true() &&
      (SourceIndex + 2 < SourceTokenCount).is_true()) {
    const Text next = LCase(S(SourceIndex + 2));
    if (RULE("sense.2e", (EndsWith(next, "a") || EndsWith(next, "\xE4")) && Len(next) > 2)) marker = ":5";
  }
  // 2ky: "kuusi" right after an adjective in its base form is the tree: "iso
  //      vanha kuusi, jonka is\xE4 istutti" -- "a big old spruce", not "six"
  //      (a number stands before the words that tell of what it counts:
  //      "kuusi isoa taloa"); "n\xE4m\xE4 kuusi" and the plurals keep the number.
  if (marker != ":1" && Contains(entry, ":1").is_true() && LookedUpForm == "kuusi" && LCaseIs(s, "kuusi").is_true() &&
      (SourceIndex > 2).is_true() && PreviousWordClass == 5 && LastCode() == "05") {
    const Text before = LCase(S(SourceIndex - 2));
    if (RULE("sense.2ky", !EndsWith(before, "t") && !LCaseIn(before, " n\xE4m\xE4 ne nuo kaikki muut molemmat n\xE4m\xE4kin "))) marker = ":1";
  }
  // 2c: English source, a noun group first and an adjective group present,
  //     right after a form of "be" or an adverb of degree: the adjective
  //     ("She is kind." -- "kiltti", not "laji"; "This is fine." --
  //     "hieno", not "sakko"; "very kind"). After an article the noun
  //     stays ("a kind of").
  if (marker == ":1" && TargetIsFinnish() && (SourceIndex > 2).is_true() && Contains(entry, ":5").is_true()) {
    if (RULE("sense.2c", LCaseIn(S(SourceIndex - 2),
                                " is are was were am be been being very too so quite really rather pretty extremely ")))
      marker = ":5";
  }
  // 2g: English source, an adjective group first and an adverb group
  //     present, right after a verb that is no copula: the adverb ("It
  //     rained hard." -- "kovaa", "He works hard." -- "kovasti"; "The test
  //     was hard." keeps "vaikea").
  //     (Only where the clause ends or a word of time, place or joining
  //     follows: "great difficulties", "hard work" keep the adjective.)
  if (marker == ":5" && TargetIsFinnish() && (SourceIndex > 2).is_true() && Contains(entry, ":8").is_true() &&
      LastCode() == "03") {
    const Text after = S(SourceIndex + 1);
    const bool clause_ends = !after.bad() && after.str().find_first_of(".,!?;") != std::string::npos;
    const bool phrase_ends =
        clause_ends || LCaseIn(S(SourceIndex + 2), " all every each this that today tomorrow yesterday tonight now "
                                                   "here there always again and but or so because when if at in on "
                                                   "for to with from enough ").is_true();
    if (phrase_ends &&
        RULE("sense.2g", !LCaseIn(S(SourceIndex - 2), " is are was were am be been being become becomes became "
                                                      "becoming seem seems seemed seeming look looks looked looking "
                                                      "feel feels felt feeling get gets got getting stay stays stayed "
                                                      "remain remains remained sound sounds a an the my your his her "
                                                      "our their this that these those no some any very so too ")))
      marker = ":8";
  }
  // 2a: a form with an ending, of a headword whose first group is a
  //     function word and that has a noun group: the noun ("kelloa" --
  //     "clock", not "at"; "kohdassa" -- "place", not "soon").
  if (RULE("sense.2a", marker == ":8" && Contains(entry, ":1") && !LCaseIs(s, LookedUpForm))) marker = ":1";
  // 2b: another form reaching a headword whose first group is a noun's
  //     form held whole and that has a verb group: the verb ("makasi"
  //     reaches "maata": "lay", not "countries"). (Asked only of an
  //     infinitive's shape, the typed word not the headword itself.)
  if (marker == ":1" && Contains(entry, ":3").is_true() && LooksLikeInfinitive(CandidateForm)) {
    if (RULE("sense.2b", !LCaseIs(s, CandidateForm))) marker = ":3";
  }
  // 2mv: a verb's headword that is also a noun's partitive, after a form of
  //      "olla" (its owner between) or a word of quantity, is the noun:
  //      "Meill\xE4 ei ollut karttaa." -- "We did not have a map" (was "an
  //      avoided"), "Onko sinulla karttaa?" -- "Do you have a map?".
  if (marker == ":3" && Contains(entry, ":1").is_true() && LCaseIs(s, LookedUpForm).is_true() &&
      (SourceIndex > 2).is_true()) {
    static constexpr const char* kBeing = " ole ollut on oli onko oliko olisi olisiko yht\xE4\xE4n paljon v\xE4h\xE4n ";
    // (The look-up may have joined the words before: "meill\xE4 ei ollut".)
    Text before = LCase(S(SourceIndex - 2));
    if (!before.bad() && before.str().rfind(' ') != std::string::npos) before = Text(before.str().substr(before.str().rfind(' ') + 1));
    const bool owner_between = (SourceIndex > 4).is_true() && !before.bad() &&
                               (EndsWith(before, "lla").is_true() || EndsWith(before, "ll\xE4").is_true()) &&
                               LCaseIn(S(SourceIndex - 4), kBeing).is_true();
    if (RULE("sense.2mv", LCaseIn(before, kBeing) || Tri(owner_between))) marker = ":1";
  }
  // 3: a single word (no blank, no hyphen).
  if (RULE("sense.3", !Contains(s, " ") && !Contains(s, "-"))) {
    // 3.1: a plural where a noun is preferred.
    if (RULE("sense.3.1", marker == ":5" && PluralFlag > 0 && PreferNounSense > 0)) marker = ":1";
    // 3.2: after a noun, a noun.
    // (Not after the degree word "aika": see 2x.)
    const bool after_degree = (SourceIndex > 2).is_true() && LCaseIs(S(SourceIndex - 2), "aika").is_true();
    if (!numbers_noun && !after_degree && RULE("sense.3.2", marker == ":5" && LastCode() == "01" && Contains(entry, ":1"))) marker = ":1";
  }
  // 4: a marker the entry lacks gives way to the first group's.
  if (RULE("sense.4", marker != "" && !Contains(entry, marker))) marker = Mid(entry, InStr(entry, ":"), 2);
  // 5: English source, after a preposition: "for" asks for the noun, else the adjective.
  if (RULE("sense.5", (TargetIsFinnish() ? Tri(true) : Tri(false)) && LastCode() == "90" && cut == 0 &&
                          ending == "")) {
    if (RULE("sense.5.1", S(SourceIndex - 2) == "for")) marker = ":1";
    if (RULE("sense.5.2", !Contains(entry, marker))) marker = ":5";
  }
  return marker;
}

// Removes the first group (up to and including its class digit).
Text DropFirstGroup(const Text& entry) { return Mid(entry, InStr(entry, ":") + 2); }

}  // namespace

namespace lexicon {

Num UserLinePosition(const Text& buffer, const Text& form) {
  char key[64];
  const std::size_t n = form.size();
  if (buffer.bad() || form.bad() || n + 2 > sizeof key) return InStr(buffer, LF + form + "{");
  if (buffer.size() == 0) return 0;  // no user's words (the usual case)
  key[0] = '\n';
  std::memcpy(key + 1, form.str().data(), n);
  key[n + 1] = '{';
  const std::size_t at = core::FindIn(buffer.str(), std::string_view(key, n + 2));
  return at == std::string_view::npos ? Num(0) : Num(static_cast<long long>(at) + 1);
}

// Hints for the sense choice.
void RunLookUpHints() {
  if (GATED(ModeString.bad() || core::Misses(-1) || core::CodesEnd("0390"), "hint.1", (TargetIsFinnish() ? Tri(true) : Tri(false)) && LastTwoCodes() == "0390" &&
                         T(TargetIndex - 1) == "to")) {
    PreferNounSense = 0;
  }
  if (GATED(ModeString.bad() || std::string_view(ModeString.str()).substr(std::min<std::size_t>(7, ModeString.size())).starts_with("ES"),
            "hint.2", ModeLettersAreES() && SourceIndex > 2)) {
    if (RULE("hint.2.1", EndsWith(S(SourceIndex - 2), "'s"))) PreferNounSense = 1;
    if (RULE("hint.2.2", EndsWith(S(SourceIndex - 2), "'"))) PreferNounSense = 1;
  }
}

bool LookUpSurelyMisses(std::size_t cut, std::string_view ending) {
  core::Tolerant tolerant;
  if (ModeString.bad() || CurrentWord.bad() || PrepositionList.bad() || NameBaseForm.bad() ||
      LookUpResultLine.bad() || !ModeLettersAreES().is_true() || NameBaseForm.size() != 0) {
    return false;
  }
  // (A word of several parts is none of the special words but a
  // preposition of the list; the cut leaves the first part and its blank,
  // and takes no digit.)
  const std::string_view word(CurrentWord.str());
  const std::size_t blank = word.find(' ');
  if (blank == std::string_view::npos || cut + blank + 1 > word.size()) return false;
  const std::string_view stem = word.substr(0, word.size() - cut);
  const std::string_view tail = word.substr(stem.size());
  if (std::any_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  char letters[48];
  if (stem.size() + ending.size() > sizeof letters) return false;
  std::memcpy(letters, stem.data(), stem.size());
  if (!ending.empty()) std::memcpy(letters + stem.size(), ending.data(), ending.size());
  const std::string_view form(letters, stem.size() + ending.size());
  if (form.size() < 3 || form.ends_with("ise")) return false;
  const SlotRef<Text> user_words = SentenceBuffer(2);
  if (!user_words.ok() || user_words.get().bad() || user_words.get().size() != 0) return false;
  static core::ListGate prepositions;
  if (prepositions.Holds(CurrentWord, PrepositionList).value() != Tri::kFalse) return false;
  CandidateForm = Text(form);
  SelectDictionaryBucket(CandidateForm);
  if ((FindHeadwordInHeldBucket(CandidateForm) > 0).is_true()) return false;
  WordHandled = 0;
  if (LookUpResultLine.size() != 0 || LookUpResultLine.tag() != 0) LookUpResultLine = "";
  RunLookUpHints();
  return true;
}

bool ReadTargetLine(std::string_view hex_offset, std::string& line) {
  if (hex_offset.empty() || hex_offset.size() > 12) return false;
  long long position = 0;
  for (char c : hex_offset) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return false;
    position = position * 16 + digit;
  }
  std::optional<std::string> read = files::ReadLineAt(kTargetWordFile, position);
  if (!read) return false;
  line = std::move(*read);
  return true;
}

}  // namespace lexicon

void LookUpWordSense(Text& marker, Text& entry) {
  // The target word up to its first ";" («house;home» gives "house").
  FetchTargetWord(entry);
  // Without its target-word file (missing, or not a file that can be read)
  // no word has a target: a word found comes through as typed, as an
  // unrecognised one does, rather than not at all ("Talo on iso." gave
  // "Are .").
  if (WordFileLine.str().empty() && !files::IsOpen(kTargetWordFile)) WordFileLine = S(SourceIndex).get();
  const std::size_t semi = WordFileLine.str().find(';');
  if (semi != std::string::npos) WordFileLine = Text(std::string_view(WordFileLine.str()).substr(0, semi));
  ChooseTargetInGroup();
  Window().Yield();
  LookUpResultLine = ResultLine(marker, WordFileLine);
  WordClass = ClassOfMarker(marker);
  SavedWordClass = WordClass;
  TargetIndex += 1;
  T(TargetIndex) = WordFileLine;
  if (!Window().DictionaryWindowVisible()) return;

  // In the dictionary window a capitalised word whose only sense is a verb,
  // after a word copied through unchanged (a name), is not taken. A word with
  // no word two slots before it is never such a word: without this guard the
  // test would read a slot before the first, fail, and so fire, and the
  // window's one-word look-up would miss every word of a single sense.
  if ((TargetIndex > 2 && SourceIndex > 2).is_true() &&
      RULE("sense.window-verb", TargetIndex > 2 && WordClass == 3 && T(TargetIndex - 2) == S(SourceIndex - 2) &&
                                    Val(T(TargetIndex - 2)) == 0 &&
                                    Left(S(SourceIndex), 1) == UCase(Left(S(SourceIndex), 1)))) {
    WordHandled = 0;
    TargetIndex -= 1;
  }
  PreferNounSense = 0;
  LastFullEntry = entry;
  Window().Yield();
}

// Stems that a weak-grade case ending leaves with one consonant where the
// everyday word doubles it. The word of one consonant grades it itself
// ("mato" is "madolla", "lauta" "laudalla"), so "matolla" is on the carpet
// and "lautalla" on the ferry.
std::string_view DoubledStemOf(std::string_view stem) {
  if (stem.size() < 4 || stem.size() > 5) return {};
  static constexpr std::string_view kPairs[][2] = {
      {"mato", "matto"},   {"lauta", "lautta"}, {"lako", "lakko"}, {"luoto", "luotto"},
      {"liito", "liitto"}, {"laki", "lakki"},   {"suka", "sukka"}, {"rapu", "rappu"},
  };
  for (const auto& pair : kPairs)
    if (stem == pair[0]) return pair[1];
  return {};
}

// The typed word ends in a case of the weak grade: a local case but the
// illative, the genitive, the translative or the plural in -t.
bool EndsInWeakGradeCase(std::string_view w) {
  static constexpr std::string_view kThree[] = {"lla", "ll\xE4", "lle", "lta", "lt\xE4", "ssa",
                                                "ss\xE4", "sta", "st\xE4", "ksi"};
  for (std::string_view e : kThree)
    if (w.ends_with(e)) return true;
  if (!w.ends_with('n') && !w.ends_with('t')) return false;
  // Not the illative's long vowel ("matoon" is the worm's).
  return !(w.size() >= 3 && w[w.size() - 2] == w[w.size() - 3]);
}

void LookUpWord(Num& cut, Text& ending) {
  core::Tolerant tolerant;
  Window().Yield();
  WordHandled = 0;
  if (LookUpSpecialWord()) return;

  // The cut never removes more than the whole word, nor the blank after the
  // first word of a phrase ("ab cd" with cut 2 is «ab »; with cut 3 nothing).
  if (CurrentWord.bad() || cut.bad()) {
    if (Len(CurrentWord) - cut < InStr(CurrentWord, " ")) return;
  } else {
    // The same test on the word in place: InStr is the 1-based place of the blank, 0 for none.
    const std::string_view word(CurrentWord.str());
    const std::size_t blank = word.find(' ');
    const long long first_blank = blank == std::string_view::npos ? 0 : static_cast<long long>(blank) + 1;
    if ((Num(static_cast<long long>(word.size())) - cut < Num(first_blank)).is_true()) return;
    // A cut that takes a digit off finds another word: "ka:3t" less ":3t"
    // plus "ti" is "kati", and the 3 was lost. A code stays unfound, for the
    // handler of unrecognised words to copy as typed.
    if (cut.value() > 0) {
      const std::size_t cut_letters = std::min<std::size_t>(word.size(), static_cast<std::size_t>(cut.Int()));
      const std::string_view tail = word.substr(word.size() - cut_letters);
      if (std::any_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
    }
  }
  if (ending == "0") ending = "";
  WordHandled = 0;
  // Emptied (most look-ups find it empty already, from the one before).
  if (LookUpResultLine.bad() || LookUpResultLine.size() != 0 || LookUpResultLine.tag() != 0) LookUpResultLine = "";
  Text second;
  if (CurrentWord.bad() || cut.bad() || ending.bad()) {
    Text stem;
    stem = CurrentWord;
    if (cut > 0) stem = Left(CurrentWord, Len(CurrentWord) - cut);
    CandidateForm = stem;
    if (ending != "") {
      CandidateForm = CandidateForm + ending;
      if (SourceIsFinnish()) {
        ending = OtherHarmony(ending);
        second = stem + ending;
      } else {
        second = CandidateForm;
      }
    }
  } else {
    // The same forms, each made in one piece: the word less its cut letters
    // (never more than the word, see above), with the ending and with its
    // other vowel harmony.
    const std::string_view word(CurrentWord.str());
    std::size_t keep = word.size();
    if (cut.value() > 0) keep = std::min<std::size_t>(keep, static_cast<std::size_t>((Num(static_cast<long long>(word.size())) - cut).Int()));
    const std::string_view stem = word.substr(0, keep);
    // A form is a few letters: made on the stack, then taken as a text.
    auto joined = [&](std::string_view tail) {
      char letters[48];
      if (stem.size() + tail.size() <= sizeof letters) {
        // (An empty part may have no bytes at all to copy from.)
        if (!stem.empty()) std::memcpy(letters, stem.data(), stem.size());
        if (!tail.empty()) std::memcpy(letters + stem.size(), tail.data(), tail.size());
        return Text(std::string_view(letters, stem.size() + tail.size()));
      }
      std::string form;
      form.reserve(stem.size() + tail.size());
      form.append(stem);
      form.append(tail);
      return Text(std::move(form));
    };
    if (ending.size() == 0) {
      CandidateForm = joined({});
    } else {
      CandidateForm = joined(ending.str());
      if (SourceIsFinnish()) {
        ending = OtherHarmony(ending);
        second = joined(ending.str());
      } else {
        second = CandidateForm;
      }
    }
  }

  if (FirstThreeDiffer(CandidateForm, CurrentWord)) SelectDictionaryBucket(CandidateForm);
  if (IsBlank(CandidateForm)) return;

  // special.2a: "Annalle" typed as a name -- "Anna", not "give": while the
  // word is read as a form of a name, the name's base form is the one form
  // found, with the name as its English, and no other form is.
  if (NameBaseForm.size() > 0 && !NameBaseForm.bad()) {
    if (RULE("special.2a", CandidateForm == NameBaseForm || second == NameBaseForm)) {
      CandidateForm = NameBaseForm;
      LookedUpForm = NameBaseForm;
      DictionaryHeadword = NameBaseForm;
      WordFileLine = NameBaseEnglish;
      LookUpResultLine = ResultLine(Text(":2"), NameBaseEnglish);
      AppendSpecial(NameBaseEnglish, 2);
      SavedWordClass = 2;
    }
    return;
  }

  lexicon::RunLookUpHints();

  // Finnish forms of "muu" and "jako" that the dictionary does not hold.
  if (SourceIsFinnish()) {
    if (GATED(CandidateForm.bad() || core::SameText(CandidateForm.str(), "mui"), "special.mui", CandidateForm == "mui")) {
      AppendSpecial("other", 5);
      PluralFlag = 1;
      return;
    }
    if (GATED(CandidateForm.bad() || core::SameText(CandidateForm.str(), "jao"), "special.jao", CandidateForm == "jao")) {
      AppendSpecial("share", 1);
      return;
    }
  }

  // special.doubled: "matolla" -- "matto" (see DoubledStemOf). The typed
  // word holds the stem as it is: "madon", graded back to "mato", is the
  // worm's.
  if (SourceIsFinnish() && !CandidateForm.bad() && !CasedSourceWord.bad()) {
    const std::string_view doubled = DoubledStemOf(CandidateForm.str());
    if (!doubled.empty()) {
      const std::string typed = LCase(CasedSourceWord).str();
      if (RULE("special.doubled", Tri(typed.size() > CandidateForm.size() && typed.starts_with(CandidateForm.str()) &&
                                      EndsInWeakGradeCase(typed)))) {
        CandidateForm = Text(std::string(doubled));
        if (second != "") second = CandidateForm;
      }
    }
  }

  // The user's own words come first.
  if (LookUpInUserDatabase(second)) return;

  // The dictionary bucket.
  Window().Yield();
  SelectDictionaryBucket(CandidateForm);
  // The form searched is the one before a short form is padded.
  if (CandidateForm.bad() || CandidateForm.size() < 3) {
    Text search;
    search = CandidateForm;
    while ((Len(CandidateForm) < 3).is_true()) CandidateForm = CandidateForm + " ";
    WordHandled = FindHeadwordInHeldBucket(search);
  } else {
    WordHandled = FindHeadwordInHeldBucket(CandidateForm);
  }
  // English «realise» finds the line of «realize».
  if (WordHandled == 0 && SourceIsEnglish() && EndsWith(CandidateForm, "ise")) {
    WordHandled = FindHeadwordInHeldBucket(Left(CandidateForm, Len(CandidateForm) - 2) + "ze");
  }
  if (WordHandled == 0 && second != "") {
    SelectDictionaryBucket(second);
    WordHandled = FindHeadwordInHeldBucket(second);
    if (WordHandled > 0) CandidateForm = second;
  }
  Window().Yield();
  // special.see-you: the greetings "see you", "see you tomorrow" are found
  // where they open the sentence or follow a comma ("See you tomorrow!",
  // "Bye, see you."); after a subject the words are a verb and its object:
  // "I will see you tomorrow." gives "N\xE4en sinut huomenna." (was "Min\xE4
  // n\xE4hd\xE4\xE4n huomenna").
  if ((WordHandled > 0).is_true() && SourceIsEnglish() && BeginsWith(CandidateForm, "see you").is_true() &&
      (SourceIndex > 2).is_true() && RULE("special.see-you", S(SourceIndex - 1) == " ")) {
    WordHandled = 0;
  }
  // special.time-after: "go on" and "come in" before a day or a length of
  // time are going and coming, no phrasal verb: "We go on Monday." gives
  // "Me menemme maanantaina." (was "jatkamme"), "Come in five minutes."
  // "Tule viiden minuutin p\xE4\xE4st\xE4." (was "Tule sis\xE4\xE4n"); so is "come
  // on" ("She will come on Friday." "H\xE4n tulee perjantaina.", was "hopi
  // hopi") and either before "the" ("come on the first train").
  if ((WordHandled > 0).is_true() && SourceIsEnglish() &&
      InList(CandidateForm, " go on goes on went on come in comes in came in come on comes on came on ").is_true() &&
      RULE("special.time-after",
           LCaseIn(S(SourceIndex + 4), " monday tuesday wednesday thursday friday saturday sunday mondays tuesdays"
                                       " wednesdays thursdays fridays saturdays sundays one two three four five six"
                                       " seven eight nine ten fifteen twenty thirty a an the few holiday vacation ") &&
               S(SourceIndex + 3) == " ")) {
    WordHandled = 0;
  }
  if (!(WordHandled > 0).is_true()) {
    WordHandled = 0;
    return;
  }

  // The entry: the line from after its LF up to the next CR.
  // Read in place: a bucket is long.
  const Text& holder = BucketHolder(1).get();
  const double found_at = WordHandled.value();
  if (!holder.bad() && !WordHandled.bad() && found_at >= 1 && found_at < static_cast<double>(holder.size()) &&
      found_at == static_cast<double>(static_cast<std::size_t>(found_at))) {
    // The same line read in place: from the byte after the line's LF (the
    // place found, counted from 1) up to the next CR.
    const std::string_view lines(holder.str());
    const std::size_t from = static_cast<std::size_t>(found_at);
    const std::size_t end = lines.find('\r', from);
    if (end == std::string_view::npos) {
      WordHandled = 0;
      return;
    }
    DictionaryEntry = Text(lines.substr(from, end - from));
  } else {
    Num line_end;
    line_end = InStr(WordHandled + 1, holder, CR);
    if (!(line_end > 0).is_true()) {
      WordHandled = 0;
      return;
    }
    DictionaryEntry = Mid(holder, WordHandled + 1, line_end - WordHandled - 1);
  }
  SavedDictionaryEntry = DictionaryEntry;

  // Inflected forms: Finnish source turns 6 and 7 into nouns with a genitive
  // mark (7 also plural); English source into verbs with a tense. (An entry
  // is a readable text here: the tests cannot fail.)
  auto entry_holds = [](std::string_view part) { return DictionaryEntry.str().find(part) != std::string::npos; };
  if (TargetIsEnglish()) {
    if (entry_holds(":6")) {
      DictionaryEntry = Replace(DictionaryEntry, ":6", ":1");
      gen(TargetIndex + 1) = 1;
    }
    if (entry_holds(":7")) {
      DictionaryEntry = Replace(DictionaryEntry, ":7", ":1");
      gen(TargetIndex + 1) = 1;
      PluralFlag = 1;
    }
  } else {
    if (entry_holds(":6")) {
      DictionaryEntry = Replace(DictionaryEntry, ":6", ":3");
      Tense = 2;
    }
    if (entry_holds(":7")) {
      DictionaryEntry = Replace(DictionaryEntry, ":7", ":3");
      Tense = 1;
    }
  }

  // The headword up to the first ";", and the groups after it. An entry
  // without a ";" goes the written way (its headword is not written).
  const std::size_t semi = DictionaryEntry.str().find(';');
  if (semi != std::string::npos) {
    DictionaryHeadword = Text(std::string_view(DictionaryEntry.str()).substr(0, semi));
  } else {
    DictionaryHeadword = Left(DictionaryEntry, InStr(DictionaryEntry, ";") - 1);
  }
  if (!entry_holds(":")) {
    WordHandled = 0;
    return;
  }
  LookedUpForm = DictionaryHeadword;
  if (semi != std::string::npos) {
    DictionaryEntry = Text(std::string_view(DictionaryEntry.str()).substr(semi + 1));
  } else {
    DictionaryEntry = Mid(DictionaryEntry, InStr(DictionaryEntry, ";") + 1);
  }

  // English source, a noun wanted: an entry of a verb and an adjective
  // («3C:34D:5») drops its leading verb group. For Finnish source the test
  // is false, and none of its parts can fail on a readable entry: it is
  // decided without them.
  Tri noun_sense = Tri(false);
  if (TargetIsFinnish() || DictionaryEntry.bad() || PreferNounSense.bad()) {
    noun_sense = (TargetIsFinnish() ? Tri(true) : Tri(false)) && PreferNounSense == 1 &&
                 (Window().DictionaryWindowVisible() ? Tri(false) : Tri(true)) &&
                 Contains(DictionaryEntry, ":3") && Contains(DictionaryEntry, ":5") &&
                 !Contains(DictionaryEntry, ":1") && !Contains(DictionaryEntry, ":2") &&
                 Mid(DictionaryEntry, InStr(DictionaryEntry, ":") + 1, 1) == "3";
  }
  if (RULE("noun-sense", noun_sense)) {
    DictionaryEntry = DropFirstGroup(DictionaryEntry);
  }

  // One group: its target word finishes the look-up.
  {
    // The entry's first ":" is its one-but-last character, past its second.
    const std::string& e = DictionaryEntry.str();
    const std::size_t colon = e.find(':');
    if (colon != std::string::npos && colon >= 2 && e.size() == colon + 2) {
      Text marker(std::string_view(e).substr(e.size() - 2));
      LookUpWordSense(marker, DictionaryEntry);
      return;
    }
  }

  Text marker;
  marker = ChooseSense(DictionaryEntry, cut, ending);

  // The group of the marker; the first group when the entry has none.
  Text copy;
  copy = DictionaryEntry;
  if (Trim(DictionaryEntry) == "") {
    WordHandled = 0;
    return;
  }
  Text entry;
  entry = DictionaryEntry;
  while (true) {
    Num colon;
    colon = InStr(entry, ":");
    if (!(colon > 0).is_true()) {
      entry = "";
      break;
    }
    if ((Mid(entry, colon, 2) == marker).is_true()) break;
    entry = Mid(entry, colon + 2);
  }
  if (entry == "") entry = copy;

  FetchTargetWord(entry);
  if ((Len(WordFileLine) > 0 && Asc(WordFileLine) < 33).is_true()) WordFileLine = Mid(WordFileLine, 2);
  ChooseTargetInGroup();
  Window().Yield();
  LookUpResultLine = ResultLine(marker, WordFileLine);
  WordClass = ClassOfMarker(marker);
  SavedWordClass = WordClass;
  TargetIndex += 1;
  T(TargetIndex) = WordFileLine;
  LookedUpForm = CandidateForm;
  DictionaryEntry = entry;
  LastFullEntry = copy;
  Window().Yield();
}

}  // namespace parlento
