// The second block of the English correction list, applied after the first.
// Three guard groups keep a phrase from the general row between them
// (rows 176-178, 458-460, 466-468, 538-545, 675-677).
#include <cstring>

#include "core/word_list.h"
#include "engine/fixed_comparatives.h"
#include "engine/post_edit.h"
#include "core/cp1252.h"
#include "core/word_marks.h"
#include "core/state.h"

namespace parlento {
namespace {

// The source sentence closes two brackets in a row, of any kinds ("))",
// ")]", "}]"): the translation's "))" is the user's (row 463).
bool TypedClosesTwice() {
  // The question goes to what the user typed, because a "))" in the translation does not show by
  // itself where it came from. True holds row 463 back and both brackets stay; false lets the row
  // write one. Row 463 has to stand ahead of row 614, which writes ") " for ")": once a space
  // comes between the two brackets, "))" finds nothing.
  const Text& typed = SourceSentences(SentenceIndex).get();
  // A bad sentence has no text to judge by, so the answer is false and row 463 runs as if it had
  // no guard. The other guards that read shared state do the same for a bad result or a bad token
  // count, and they too ask bad() before they touch the value.
  if (typed.bad()) return false;
  const std::string& s = typed.str();
  // Starting at 1 makes s[i - 1] valid on the first pass, and a text of one character or none
  // never enters the loop. In "((iso kissa))" the closing brackets stand at 11 and 12, so the pass
  // with i at 12 is the one that finds two together.
  for (std::size_t i = 1; i < s.size(); ++i) {
    // strchr counts the closing null of ")]}" as part of the string, so when asked for a '\0' it
    // returns a pointer and not null. A std::string may hold a '\0' inside it, and the two extra
    // tests keep such a character from passing for a bracket. Each of the two characters is looked
    // up by itself, which is why their kinds need not agree.
    if (std::strchr(")]}", s[i]) != nullptr && s[i] != '\0' && std::strchr(")]}", s[i - 1]) != nullptr && s[i - 1] != '\0') {
      // One pair settles it for the whole sentence. The guard holds the row back or lets it run;
      // it does not match the place of the pair in the source with a place in the translation.
      return true;
    }
  }
  // Brackets with something between them, as in "(a) (b)" or even ") )", end up here. The user did
  // not type two in a row, so a "))" in the translation counts as one bracket too many.
  return false;
}

// The sentence's first " The " follows marks alone ("\u65E5 The cat",
// "* The cat"): it opens the sentence, and stays (row 35).
bool TheOpensAfterMarks() {
  // This guard looks at the translation and not at the source words. It is handed nothing, so its
  // answer depends on what SentenceResult holds at the moment of the call. False lets row 35 put a
  // single space in place of " The ", so that "Then The cat" becomes "Then cat".
  const Text& result = SentenceResult;
  if (result.bad()) return false;
  const std::string& s = result.str();
  // The text looked for is row 35's own pattern, spaces included. A sentence that begins directly
  // with "The" has no space before it, so neither this search nor the row finds that one. Only the
  // first place is examined: if it opens the sentence, the row is held back for any later " The "
  // as well.
  const std::size_t at = s.find(" The ");
  // With no match the row has nothing to replace, so either answer would leave the sentence alone.
  // The test is still needed: npos is the largest value of its type, and as the limit of the loop
  // below it would carry the reading past the end of s.
  if (at == std::string::npos) return false;
  // Every character ahead of the match has to be a mark. In "* The cat" the match is at 1, so only
  // the "*" is looked at. If the text begins with the space itself, the match is at 0, the loop
  // makes no pass and the answer is true, since nothing stands before "The".
  for (std::size_t i = 0; i < at; ++i) {
    // Plain char may be signed, and a byte such as 0xE4 would then be negative. The cast gives the
    // case functions a value from 0 to 255.
    const auto c = static_cast<unsigned char>(s[i]);
    // A letter is recognised by having two cases, so "ä" counts as well as "a" and no list of
    // letters is needed. Digits have no case and get their own test: in "3 The cat" the "3" gives
    // false, and row 35 runs. Spaces, stars and dashes pass both tests and let the loop go on.
    if ((c >= '0' && c <= '9') || cp1252::Upper(c) != cp1252::Lower(c)) return false;
  }
  // Here row 35 would take away the article that opens the sentence and leave "* cat" of "* The
  // cat".
  return true;
}

// No word of the source sentence is a third person of "tehdä" ("tekee",
// "tekeekö"): the "do" of "do it" is some other person's, an infinitive or
// an imperative (row 668: "Teen sen huomenna." I will do it tomorrow).
bool NoThirdPersonOfTehda() {
  // A count below 1 needs its own answer. Without this line the loop would make no pass and the
  // function would end on true, holding row 668 back with no word to judge by. bad() is asked
  // first, so that Int() is read only from a count that has a value.
  if (SourceTokenCount.bad() || SourceTokenCount.Int() < 1) return false;  // no sentence: the row as it is
  // Words are taken from the odd token numbers, 1, 3, 5 and so on, which for "Teen sen huomenna."
  // gives "Teen", "sen" and "huomenna". Numbering starts at 1, so the last number is itself a
  // token and the limit is <=. The two other guards that go through the source words step in the
  // same way.
  for (long long k = 1; k <= SourceTokenCount.Int(); k += 2) {
    // The guard is handed neither the words nor their count, so both must already belong to the
    // sentence that is being corrected when the rows are run. Words left from another sentence
    // would decide row 668 wrongly without any sign of it.
    const Text& word = S(Num(k)).get();
    // "tekee" has five letters, so a shorter word cannot begin with it, and "Teen" and "sen" are
    // passed over without being lowercased. A bad word is passed over too and does not settle the
    // answer, because a later word may still be the verb.
    if (word.bad() || word.str().size() < 5) continue;
    // Only the beginning is compared, so that particles hung on the verb do not hide it:
    // "tekeekin" counts like "tekee". Lowercasing is needed for a question, where the verb comes
    // first with a capital: "Tekeekö hän sen?". One such word is enough for false, and row 668
    // then turns " do it " into " does it ".
    if (BeginsWith(LCase(word), "tekee").is_true()) return false;
  }
  return true;
}

// A form of "kuulla" is followed by a word in the ablative: one heard
// from a person ("Kuulin Pekalta, että ..." I heard from Pekka), which
// rows 314-316 would make "heard about".
bool HeardFromSomeone() {
  // Finnish tells the two meanings apart by case: "Pekalta" is the person one heard from,
  // "onnettomuudesta" the thing one heard about. The rows meet the same " from " in both, so the
  // answer has to come from the source words. One answer serves "hear", "hears" and "heard" alike,
  // and without a token count all three rows run.
  if (SourceTokenCount.bad()) return false;
  // The limit is set on k + 2 because each pass looks at a word and at the next one, two tokens
  // on. Five tokens give the pairs 1 and 3, then 3 and 5. With one token or none there is no pass
  // and the answer is false, so an empty sentence needs no test of its own, unlike in
  // NoThirdPersonOfTehda.
  for (long long k = 1; k + 2 <= SourceTokenCount.Int(); k += 2) {
    const Text& word = S(Num(k)).get();
    // The stem "kuul" is common to "kuulen", "kuulin" and "kuullut", so one comparison covers the
    // persons and tenses. Lowercasing lets "Kuulin" match at the head of a sentence. A bad word or
    // one with another beginning only moves the search on, so a second form of the verb later in
    // the sentence is looked at as well.
    if (word.bad() || !BeginsWith(LCase(word), "kuul").is_true()) continue;
    // Only the word right after the verb counts. In "Kuulin Pekalta" that is token 3, "Pekalta",
    // and the answer is true. In "Kuulin eilen Pekalta" it is "eilen", so the answer is false and
    // the rows run.
    const Text next = LCase(S(Num(k + 2)).get());
    // By vowel harmony the ablative ends in -lta or in -ltä, "Pekalta" but "äidiltä", so both
    // endings are tried. The ä is given as its single Windows-1252 byte, the form the source words
    // have. A hex escape takes in all the hex digits that follow it, so the literal must end
    // there; a letter such as "a" or "e" written after it would be read as part of the number.
    if (!next.bad() && (EndsWith(next, "lta").is_true() || EndsWith(next, "lt\xE4").is_true())) return true;
  }
  return false;
}

// The sentence holds a name whose own spelling ends in "nn" ("Tallinn"):
// row 459 would cut it ("to Tallin by ship"), so it is passed over.
bool HoldsWordInNn(std::string_view sentence) {
  // Row 459 shortens "nn " wherever it stands, and names are kept from it in two ways. Row 458
  // writes "Anx " for "Ann " and row 460 turns it back, which leaves row 459 free to work on the
  // other words of the sentence. A name listed here holds row 459 back for the whole sentence
  // instead. A further name in -nn can be added to this list without touching the table.
  for (std::string_view word : WORDS("Tallinn ")) {
    // The search minds capitals and looks anywhere in the text being corrected, which the guard is
    // handed as its argument. "to Tallinn by ship" holds the name, so the row is passed over.
    // Before a comma or a full stop the name is in no danger, because row 459's pattern asks for a
    // space after the "nn".
    if (sentence.find(word) != std::string_view::npos) return true;
  }
  // No listed name is there, so the row does its work: "a plann for" becomes "a plan for".
  return false;
}

// The source sentence holds an adjective's comparative ("kalliimman",
// "kauniimpaan"), which the rules may write as "more" and the adjective:
// its article stays ("I bought a more expensive car", "to the more
// beautiful place"; rows 775 and 807 took it away). Words that compare by
// themselves ("enemmän aikaa" -- "more time") are no adjective's.
bool HoldsAdjectiveComparative() {
  // English "more" does not show which kind it is, so the Finnish words decide. Row 775 asks this
  // for "the" and row 807 for "a", and true keeps the article in both. False lets them remove it,
  // and that is also the answer for a bad token count or a sentence without words.
  if (SourceTokenCount.bad()) return false;
  // The list is built on the first call and then kept, so the conversion is not repeated for each
  // sentence. It is needed because the source words have one byte for ä: "enemmän" is 7 bytes in
  // Windows-1252 but 8 in UTF-8, and the two would never compare equal. The last two entries have
  // no ä, so their bytes are the same in both and they are given as they are.
  static const std::string kByThemselves[] = {cp1252::FromUtf8("enemmän"), cp1252::FromUtf8("vähemmän"),
                                              "mieluummin", "ennemmin"};
  // The first adjective found ends the search with true. A word that compares by itself is only
  // passed over, so a sentence with "enemmän" first and "kalliimman" later still gives true.
  for (long long k = 1; k <= SourceTokenCount.Int(); k += 2) {
    // The lowercased word serves all the tests below, so "Enemmän" at the head of a sentence
    // equals the entry "enemmän" in the list.
    const Text word = LCase(S(Num(k)).get());
    // The order matters: str() is read only after bad() has said no, and the ending is examined
    // only in words that are long enough. Length is counted in bytes, which in Windows-1252 is one
    // to a letter. "isompi", with 6, is just long enough to be examined, while "ostin", with 5, is
    // skipped.
    if (word.bad() || word.str().size() < 6 || !fixed::HasComparativeEnding(word.str())) continue;
    // This has to start at false for each word. Kept outside the loop, it would stay true after
    // one "enemmän", and an adjective later in the sentence would be missed.
    bool by_itself = false;
    // Whole words are compared, not beginnings or endings. The list is there because "enemmän"
    // ends just like "pienemmän", a form of an adjective, so the ending alone cannot tell the two
    // apart.
    for (const std::string& w : kByThemselves) by_itself = by_itself || word.str() == w;
    // -mmin is the ending of comparative adverbs, such as "nopeammin" (more quickly), and an
    // adverb gives no noun phrase that would need an article. In "Ostin kalliimman auton" the word
    // "kalliimman" is neither in the list nor an adverb, so row 807 is held back and "a more
    // expensive car" keeps its "a".
    if (!by_itself && !word.str().ends_with("mmin")) return true;
  }
  // The sentence has no comparative at all, or only adverbs and words that compare by themselves.
  // For "enemmän aikaa" row 775 then makes " the more time" into " more time".
  return false;
}

// The first two fields are the text looked for and the text put in its place. The third is false
// or kUnlessTyped, the fourth a guard that takes no argument and reads shared state, the fifth a
// guard that is handed the sentence; nullptr fills the fourth place where only the fifth is used.
// A guard that answers true holds its row back. The guards stand above the table because their
// names must be declared before it. Letters outside ASCII are octal Windows-1252 bytes, \344 for ä
// and \366 for ö; an octal escape ends after three digits, so any letter may follow.
constexpr CorrectionRow kRows[] = {
    {" an over ", " over "},  // 1
    {" his His ", " his "},  // 2
    {" Cliff's ", " T\366rm\344's "},  // 3 name
    {"Him has ", "He has "},  // 4
    {" Hill, ", " M\344ki, "},  // 5 name
    {" the Lake ", " J\344rvi "},  // 6 name
    {" Month ", " month "},  // 7
    {" Month's ", " month's "},  // 8
    {" lie from ", " lie about "},  // 9
    {" lied from ", " lied about "},  // 10
    {" afraid from ", " afraid of "},  // 11
    {" disappointment to ", " disappointment in "},  // 12
    {" niinist\366", " Niinist\366"},  // 13 name
    {" lies from ", " lies about "},  // 14
    {" Wave's ", " Laine's "},  // 15 name
    {" study to ", " study for "},  // 16
    {" to for ", " for "},  // 17
    {" Rapids, ", " Koski, "},  // 18 name
    {" dependency from ", " dependency on "},  // 19
    {" the that ", " that "},  // 20
    {" the this ", " this "},  // 21
    {" the these ", " these "},  // 22
    {" heard to ", " heard of "},  // 23
    {" the Cape ", " Niemi "},  // 24 name
    {" news from ", " news about "},  // 25
    {" conversation from ", " conversation about "},  // 26
    {" conversations from ", " conversations about "},  // 27
    {" trace from ", " trace of "},  // 28
    {" traces from ", " traces of "},  // 29
    {" its has to ", " it has to "},  // 30
    {" Ridge's ", " Harju's "},  // 31 name
    {" Island, ", " Saari, "},  // 32 name
    {" the this ", " this "},  // 33
    {" aware from ", " aware of "},  // 34
    {" The ", " ", false, TheOpensAfterMarks},  // 35
    {" by by ", " by "},  // 36
    {" to be to be ", " to be "},  // 37
    {" a many ", " many "},  // 38
    {"Her is ", "She is "},  // 39
    {" the Bay ", " Lahti "},  // 40 name
    {" take they ", " take them "},  // 41
    {" took care for ", " took care of "},  // 42
    {" takes care for ", " takes care of "},  // 43
    {" taken care for ", " taken care of "},  // 44
    {" ask from ", " ask about "},  // 45
    {" asks from ", " asks about "},  // 46
    {" asked from ", " asked about "},  // 47
    {"One from ", "One of "},  // 48
    {" warn from ", " warn about "},  // 49
    {" warns from ", " warns about "},  // 50
    {" warned from ", " warned about "},  // 51
    {" discuss from ", " discuss about "},  // 52
    {" discusses from ", " discusses about "},  // 53
    {" discussed from ", " discussed about "},  // 54
    {" discussing from ", " discussing about "},  // 55
    {" concentrate to ", " concentrate on "},  // 56
    {" concentrates to ", " concentrates on "},  // 57
    {" concentrated to ", " concentrated on "},  // 58
    {" concentrating to ", " concentrating on "},  // 59
    {" Glade's ", " Aho's "},  // 60 name
    {" stubb", " Stubb"},  // 61 name
    {" Rock, ", " Kallio, "},  // 62 name
    {" does not would ", " would not "},  // 63
    {" does not could ", " could not "},  // 64
    {" is showing to be ", " seems to be "},  // 65
    {" do do ", " do "},  // 66
    {" fraction from ", " fraction of "},  // 67
    {" the Mountain ", " Vuori "},  // 68 name
    {" pay from ", " pay for "},  // 69
    {" paid from ", " paid for "},  // 70
    {" Suspect from ", " Suspect of "},  // 71
    {" suspect from ", " suspect of "},  // 72
    {" suspects from ", " suspects of "},  // 73
    {" suspected from ", " suspected of "},  // 74
    {" suspecting from ", " suspecting of "},  // 75
    {" suspect for ", " suspect of "},  // 76
    {" suspected for ", " suspected of "},  // 77
    {" written from ", " written about "},  // 78
    {" write from ", " write about "},  // 79
    {" writing from ", " writing about "},  // 80
    {" the a ", " a "},  // 81
    {" the an ", " an "},  // 82
    {" the the ", " the "},  // 83
    {" wrote from ", " wrote about "},  // 84
    {" written from ", " written about "},  // 85
    {" Shore's ", " Ranta's "},  // 86 name
    {" inform from ", " inform about "},  // 87
    {" informs from ", " informs about "},  // 88
    {" informed from ", " informed about "},  // 89
    {" informing from ", " informing about "},  // 90
    {" spoken from ", " spoken about "},  // 91
    {" speak from ", " speak about "},  // 92
    {" speaking from ", " speaking about "},  // 93
    {" spoke from ", " spoke about "},  // 94
    {" tell from ", " tell about "},  // 95
    {" tells from ", " tells about "},  // 96
    {"Tells from ", "Tells about "},  // 97
    {" trust to ", " trust in "},  // 98
    {" think from ", " think about "},  // 99
    {" thought from ", " thought about "},  // 100
    {" thinking from ", " thinking about "},  // 101
    {" Backwoods, ", " Salo, "},  // 102 name
    {" the Bear ", " Karhu "},  // 103 name
    {" has been has been ", " has been "},  // 104
    {" telling from ", " telling about "},  // 105
    {" Wolf's ", " Susi's "},  // 106 name
    {" Fox, ", " Kettu, "},  // 107 name
    {" are did ", " did "},  // 108
    {" are do ", " do "},  // 109
    {" sure from ", " sure about "},  // 110
    {" to the for the ", " for the "},  // 111
    {" lack to ", " intervene in "},  // 112
    {" lacks to ", " intervenes in "},  // 113
    {" lacked to ", " intervened in "},  // 114
    {" i does ", " i do "},  // 115
    {"'s's", "'s"},  // 116
    {".000", "000"},  // 117
    {",,", ","},  // 118
    {"  ,", " ,"},  // 119
    {" afp", " AFP"},  // 120
    {" you does ", " you do "},  // 121
    {" the all", " all"},  // 122
    {" his must ", " his "},  // 123
    {" dozens was ", " dozens were "},  // 124
    {" for for ", " for "},  // 125
    {" for from ", " for "},  // 126
    {"true finns", "True Finns"},  // 127
    {" has must ", " must "},  // 128
    {" Month ", " month "},  // 129
    {"Majority from ", "Majority of "},  // 130
    {" the a ", " a "},  // 131
    {" the an ", " an "},  // 132
    {" not longer ", " no longer "},  // 133
    {"the the ", "the "},  // 134
    {" to to ", " to "},  // 135
    {" Whole ", " whole "},  // 136
    {" eu ", " EU "},  // 137
    {"eea ", "EEA "},  // 138
    {" of of ", " of "},  // 139
    {" understanding from ", " understanding about "},  // 140
    {" agree from ", " agree on "},  // 141
    {" agrees from ", " agrees on "},  // 142
    {" agreed from ", " agreed on "},  // 143
    {" part from ", " part of "},  // 144
    {"Part from ", "Part of "},  // 145
    {" we does ", " we do "},  // 146
    {" majority from ", " majority of "},  // 147
    {" satisfied to ", " satisfied with "},  // 148
    {"year Old ", "year old "},  // 149
    {" half from ", " half of "},  // 150
    {"quarter from ", "quarter of "},  // 151
    {"third from ", "third of "},  // 152
    {" i ", " I "},  // 153
    {" the a ", " the "},  // 154
    {"Can to ", "Can "},  // 155
    {" of.", ".", kUnlessTyped},  // 156, guarded: a preposition the user typed last stays
    {" of,", ",", kUnlessTyped},  // 157, guarded: as row 156
    {"men' ", "men's "},  // 158
    {" of's ", "'s "},  // 159
    {" be have ", " have "},  // 160
    {"  ", " "},  // 161
    {"monday", "Monday"},  // 162
    {"tuesday", "Tuesday"},  // 163
    {"wednesday", "Wednesday"},  // 164
    {"thursday", "Thursday"},  // 165
    {"friday", "Friday"},  // 166
    {"saturday", "Saturday"},  // 167
    {"sunday", "Sunday"},  // 168
    {"january", "January"},  // 169
    {"february", "February"},  // 170
    {"april", "April"},  // 171
    {" drawing from ", " drawing of "},  // 172
    {" drawings from ", " drawings of "},  // 173
    {" june", " June"},  // 174
    {" the himself", " himself"},  // 175
    {" changing to be ", " changing tz be "},  // 176
    {" changing to ", " moving to "},  // 177
    {" changing tz be ", " changing to be "},  // 178
    {"july", "July"},  // 179
    {"august", "August"},  // 180
    {"september", "September"},  // 181
    {"october", "October"},  // 182
    {"november", "November"},  // 183
    {"december", "December"},  // 184
    {"finland", "Finland"},  // 185
    {" with the to ", " with the "},  // 186
    {" interfering to ", " interfering with "},  // 187
    {"--", "-", kUnlessTyped},  // 188
    {" suspect from ", " suspect of "},  // 189
    {" suspected from ", " suspected of "},  // 190
    {"themselves does ", "themselves do "},  // 191
    {"the a  ", "the  "},  // 192
    {"the an  ", "the  "},  // 193
    {"the this  ", "this  "},  // 194
    {" inhis ", " in his "},  // 195
    {" accuse from ", " accuse of "},  // 196
    {" mistrust to ", " mistrust in "},  // 197
    {" accused for ", " accused of "},  // 198
    {" accused from ", " accused of "},  // 199
    {" accuses from ", " accuses of "},  // 200
    {" believe to ", " believe in "},  // 201
    {" believes to ", " believes in "},  // 202
    {" believing to ", " believing in "},  // 203
    {" report from ", " report of "},  // 204
    {" reports from ", " reports on "},  // 205
    {" reported from ", " reported on "},  // 206
    {" has how ", " has "},  // 207
    {" concern from ", " concern about "},  // 208
    {" concerned from ", " concerned about "},  // 209
    {" concerns from ", " concerns about "},  // 210
    {" change to ", " change into "},  // 211
    {" changed to ", " changed into "},  // 212
    {" ready to the ", " ready for the "},  // 213
    {" the them ", " them "},  // 214
    {" know from ", " know about "},  // 215
    {" knows from ", " knows about "},  // 216
    {" knowing from ", " knowing about "},  // 217
    {" knew from ", " knew about "},  // 218
    {" troubled from ", " troubled about "},  // 219
    {" known from ", " known about "},  // 220
    {" the to ", " to "},  // 221
    {" trust to ", " trust "},  // 222
    {" marin ", " Marin "},  // 223 name
    {" to can ", " can "},  // 224
    {" the Hare ", " J\344nis "},  // 225 name
    {" disappointed to ", " disappointed with "},  // 226
    {" it are ", " it is "},  // 227
    {"\205", ".", kUnlessTyped},  // 228
    {" of, from ", " of "},  // 229
    {" of from ", " of "},  // 230
    {" a hour ", " an hour "},  // 231
    {" worried from ", " worried about "},  // 232
    {" an uniform ", " a uniform "},  // 233
    {" an university ", " a university "},  // 234
    {" change from ", " change of "},  // 235
    {" changes from ", " changes of "},  // 236
    {" changed from ", " changed of "},  // 237
    {" list from ", " list of "},  // 238
    {" decide from ", " decide on "},  // 239
    {" decides from ", " decides on "},  // 240
    {" decided from ", " decided on "},  // 241
    {" deciding from ", " deciding on "},  // 242
    {" sign from ", " sign of "},  // 243
    {"'s an ", "'s "},  // 244
    {"'s a ", "'s "},  // 245
    {"'s the ", "'s "},  // 246
    {"' do is ", "' is "},  // 247
    {"The a ", "A "},  // 248
    {"the a ", "a "},  // 249
    {" him was ", " he was "},  // 250
    {" her was ", " she was "},  // 251
    {" , ", ", "},  // 252
    {" with for ", " with "},  // 253
    {"Should does ", "should "},  // 254
    {" affect from ", " affect "},  // 255
    {" affected from ", " affected "},  // 256
    {"Should do ", "should "},  // 257
    {" opinion from ", " opinion about "},  // 258
    {" remind from ", " remind about "},  // 259
    {" reminds from ", " reminds about "},  // 260
    {" reminded from ", " reminded about "},  // 261
    {" been been ", " been "},  // 262
    {"I I ", "I "},  // 263
    {" in to ", " in "},  // 264
    {" by to ", " by "},  // 265
    {" one from ", " one of "},  // 266
    {" vote from ", " vote for "},  // 267
    {" from the votes", " in the votes"},  // 268
    {" voted from ", " voted for "},  // 269
    {" voting from ", " voting for "},  // 270
    {" care from ", " care about "},  // 271
    {" take care about ", " take care of "},  // 272
    {" the,", ","},  // 273
    {" cares from ", " cares for "},  // 274
    {" cared from ", " cared for "},  // 275
    {" caring from ", " caring for "},  // 276
    {" suitable to ", " suitable for "},  // 277
    {" ussr ", " USSR "},  // 278
    {" an information ", " information "},  // 279
    {"n't to ", "n't "},  // 280
    {"( ", "(", false, nullptr, HoldsBlankBrackets},  // 281, guarded
    {" )", ")", false, nullptr, HoldsBlankBrackets},  // 282, guarded
    {".   )", ".)"},  // 283
    {" is been ", " has been "},  // 284
    {" the me ", " me "},  // 285
    {" the the ", " the "},  // 286
    {" with to ", " with "},  // 287
    {" have being ", " have been "},  // 288
    {" the us ", " us "},  // 289
    {" to to ", " to "},  // 290
    {" Osce", " OSCE"},  // 291
    {" svt ", " SVT "},  // 292
    {" interest from ", " interest in "},  // 293
    {" interested from ", " interested in "},  // 294
    {" pleased from ", " pleased about "},  // 295
    {" worry from ", " worry about "},  // 296
    {" cannot to ", " cannot "},  // 297
    {" worries from ", " worries about "},  // 298
    {" worries from ", " worries about "},  // 299
    {" is not been ", " has not been "},  // 300
    {" information are ", " information is "},  // 301
    {" has has ", " has "},  // 302
    {" made the suicide", " committed suicide"},  // 303
    {" has would ", " would "},  // 304
    {" have has ", " have "},  // 305
    {" must does ", " must "},  // 306
    {" the it ", " its "},  // 307
    {" his the ", " his "},  // 308
    {" worrying from ", " worrying about "},  // 309
    {" dress to ", " dress in "},  // 310
    {" dresses to ", " dresses in "},  // 311
    {" dressed to ", " dressed in "},  // 312
    {" the our ", " our "},  // 313
    {" hear from ", " hear about ", false, &HeardFromSomeone},  // 314
    {" hears from ", " hears about ", false, &HeardFromSomeone},  // 315
    {" heard from ", " heard about ", false, &HeardFromSomeone},  // 316
    {" pope", " Pope"},  // 317
    {"Sin.", "Sin"},  // 318
    {" Squirrel's ", " Orava's "},  // 319 name
    {" hearing from ", " hearing about "},  // 320
    {" silent from ", " silent about "},  // 321
    {" does he has ", " does he have "},  // 322
    {" guilty for ", " guilty of "},  // 323
    {" he were ", " he was "},  // 324
    {" they is ", " they are "},  // 325
    {"They is ", "They are "},  // 326
    {" they has ", " they have "},  // 327
    {"They has ", "They have "},  // 328
    {",.", "."},  // 329
    {" Eagle, ", " Kotka, "},  // 330 name
    {" the Hawk ", " Haukka "},  // 331 name
    {" Swan's ", " Joutsen's "},  // 332 name
    {" Deer, ", " Peura, "},  // 333 name
    {" the Elk ", " Hirvi "},  // 334 name
    {" grateful from ", " grateful for "},  // 335
    {" thanked from ", " thanked for "},  // 336
    {" no ever ", " never "},  // 337
    {" agree from ", " agree on "},  // 338
    {" agreed from ", " agreed on "},  // 339
    {" its his ", " his "},  // 340
    {" her his ", " his "},  // 341
    {" orpo ", " Orpo "},  // 342 name
    {" for to be ", " to be "},  // 343
    {" for to ", " to "},  // 344
    {"notify from ", "notify about "},  // 345
    {"notified from ", "notified about "},  // 346
    {"notifies from ", "notifies about "},  // 347
    {"discuss of ", "discuss about "},  // 348
    {"burning to ", "burning in "},  // 349
    {" iz ", " is "},  // 350
    {" does I ", " do I "},  // 351
    {" does you ", " do you "},  // 352
    {" does we ", " do we "},  // 353
    {" does they ", " do they "},  // 354
    {"discussed of ", "discussed about "},  // 355
    {"discussing of ", "discussing about "},  // 356
    {" Grove's ", " Lehto's "},  // 357 name
    {" does not should ", " should not "},  // 358
    {" was been ", " had been "},  // 359
    {" satisfied to ", " satisfied with "},  // 360
    {" satisfied for ", " satisfied with "},  // 361
    {" year olds ", " year old "},  // 362
    {" third's ", " third "},  // 363
    {" fact, ", " fact "},  // 364
    {" speech from ", " speech about "},  // 365
    {" speeches from ", " speeches about "},  // 366
    {"Do does ", "Does "},  // 367
    {" do does ", " does "},  // 368
    {" does does", " does"},  // 369
    {" not would ", " would not "},  // 370
    {" its the ", " its "},  // 371
    {" his the ", " his "},  // 372
    {" her the ", " her "},  // 373
    {" their the ", " their "},  // 374
    {" the this", " this"},  // 375
    {" has not it ", " has not "},  // 376
    {" my the ", " my "},  // 377
    {" the your ", " your "},  // 378
    {" Forest, ", " Mets\344, "},  // 379 name
    {" your the ", " your "},  // 380
    {" which been ", " which has been "},  // 381
    {" our the ", " our "},  // 382
    {" their the ", " their "},  // 383
    {" to does ", " does "},  // 384
    {"old's", "old"},  // 385
    {" his the ", " his "},  // 386
    {" her the ", " her "},  // 387
    {" usa ", " USA "},  // 388
    {" its the ", " its "},  // 389
    {" say from ", " say about "},  // 390
    {" saying from ", " saying about "},  // 391
    {" it have ", " it has ", false, nullptr, &OpensDoesPronounHave},  // 392 (not "Does it has time?")
    {" said from ", " said about "},  // 393
    {" talk from ", " talk about "},  // 394
    {" talks from ", " talks about "},  // 395
    {" talked from ", " talked about "},  // 396
    {" talking from ", " talking about "},  // 397
    {" responsible from ", " responsible for "},  // 398
    {" negotiate from ", " negotiate about "},  // 399
    {" negotiates from ", " negotiates about "},  // 400
    {" negotiated from ", " negotiated about "},  // 401
    {" negotiating from ", " negotiating about "},  // 402
    {" waits from ", " waits for "},  // 403
    {" e ", " and "},  // 404
    {" the Field ", " Pelto "},  // 405 name
    {" the on ", " on "},  // 406
    {" show to be ", " seem to be "},  // 407
    {" shows to be ", " seems to be "},  // 408
    {" shows to be ", " seems to be "},  // 409
    {" danishes ", " Danes "},  // 410
    {" do he ", " does he "},  // 411
    {" do he ", " does he "},  // 412
    {" Meadow's ", " Niitty's "},  // 413 name
    {" Swamp, ", " Suo, "},  // 414 name
    {" my all ", " my whole "},  // 415
    {" your all ", " your whole "},  // 416
    {" our all ", " our whole "},  // 417
    {" his all ", " his whole "},  // 418
    {" her all ", " her whole "},  // 419
    {" true fin ", " True Finn "},  // 420
    {" its all ", " its whole "},  // 421
    {" of are ", " are "},  // 422
    {" showing to be ", " seeming to be "},  // 423
    {" dispute from ", " dispute about "},  // 424
    {" disputed from ", " disputed about "},  // 425
    {" the Slope ", " Rinne "},  // 426 name
    {"Third from ", "Third of "},  // 427
    {"people does ", "people do "},  // 428
    {" nobody has not ", " nobody has "},  // 429
    {" guilty to ", " guilty of "},  // 430
    {" affect to be ", " seem to be "},  // 431
    {" affects to be ", " seems to be "},  // 432
    {" affected to be ", " seemed to be "},  // 433
    {" been as the ", " been the "},  // 434
    {" from from ", " from "},  // 435
    {" most most ", " most "},  // 436
    {" like from ", " like "},  // 437
    {" liked from ", " liked "},  // 438
    {" the his ", " his "},  // 439
    {" the her ", " her "},  // 440
    {" meeting from ", " meeting about "},  // 441
    {" the their ", " their "},  // 442
    {" christmas", " Christmas"},  // 443
    {" the in ", " in "},  // 444
    {" an in ", " in "},  // 445
    {" attacked to ", " attacked "},  // 446
    {" easter ", " Easter "},  // 447
    {"Could does ", "Could "},  // 448
    {"could does ", "could "},  // 449
    {" the its ", " its "},  // 450
    {" of to ", " to "},  // 451
    {"Hs", "HS"},  // 452
    {" mr ", " Mr. "},  // 453
    {" Heath's ", " Kangas's "},  // 454 name
    {" of in ", " in "},  // 455
    {" your the ", " your "},  // 456
    {" purra ", " Purra "},  // 457 name
    {"Ann ", "Anx "},  // 458
    {"nn ", "n ", false, nullptr, &HoldsWordInNn},  // 459 (not after "Tallinn")
    {"Anx ", "Ann "},  // 460
    {" Iii ", " III "},  // 461
    {" Pond, ", " Lampi, "},  // 462 name
    {"))", ")", false, &TypedClosesTwice},  // 463 (not where the user typed two: "((iso kissa))")
    {" his his ", " his "},  // 464
    {"hhas ", "has "},  // 465
    {" no information ", " xx information "},  // 466
    {" no ", " not "},  // 467
    {" xx ", " no "},  // 468
    {" an a ", " a "},  // 469
    {" not longer ", " no longer "},  // 470
    {" its its ", " its "},  // 471
    {" their their ", " their "},  // 472
    {" has being ", " has been "},  // 473
    {" to did ", " did "},  // 474
    {" the at ", " at "},  // 475
    {" suspicion from ", " suspicion of "},  // 476
    {"Rkp", "RKP"},  // 477
    {" the River ", " Joki "},  // 478 name
    {"invest to", "invest in"},  // 479
    {"invests to", "invests in"},  // 480
    {"invested to", "invested in"},  // 481
    {"investing to", "investing in"},  // 482
    {"take to the muzzle", "take it on the chin"},  // 483
    {" been has ", " has been "},  // 484
    {" Brook's ", " Puro's "},  // 485 name
    {" Branch, ", " Oksa, "},  // 486 name
    {"May Well", "may well"},  // 487
    {" the Leaf ", " Lehti "},  // 488 name
    {" Birch's ", " Koivu's "},  // 489 name
    {" Spruce, ", " Kuusi, "},  // 490 name
    {" trump ", " Trump "},  // 491 name
    {"united states ", "United States "},  // 492
    {"- and", " and"},  // 493
    {" not could ", " could not "},  // 494
    {" are been ", " have been "},  // 495
    {"Read from ", "Read about "},  // 496
    {" these is ", " these are "},  // 497
    {" May Be ", " may be "},  // 498
    {"Into View", "into view"},  // 499
    {" the Pine ", " M\344nty "},  // 500 name
    {"g7", "G7"},  // 501
    {" Willow's ", " Paju's "},  // 502 name
    {" others people", " other people"},  // 503
    {" prove against ", " prove "},  // 504
    {" proved against ", " proved "},  // 505
    {" sorry from ", " sorry about "},  // 506
    {" Rowan, ", " Pihlaja, "},  // 507 name
    {" the Aspen ", " Haapa "},  // 508 name
    {" Alder's ", " Lepp\344's "},  // 509 name
    {" Moss, ", " Sammal, "},  // 510 name
    {" the Hay ", " Hein\344 "},  // 511 name
    {" putin ", " Putin "},  // 512 name
    {" Grass's ", " Ruoho's "},  // 513 name
    {"he do ", "he does "},  // 514
    {"he do ", "he does "},  // 515
    {"Please to ", "Please "},  // 516
    {"please to ", "please "},  // 517
    {" does you ", " do you "},  // 518
    {" proud from ", " proud of "},  // 519
    {"Eu ", "EU "},  // 520
    {" Flower, ", " Kukka, "},  // 521 name
    {"bbc", "BBC"},  // 522
    {" which has to have ", " which has "},  // 523
    {"Usa", "USA"},  // 524
    {" And ", " and "},  // 525
    {" Or ", " or "},  // 526
    {" any the ", " any "},  // 527
    {" the there", " there"},  // 528
    {" oecd", " OECD"},  // 529
    {" could does not ", " could not "},  // 530
    {" the Berry ", " Marja "},  // 531 name
    {" me was ", " I was "},  // 532
    {"should does", "should"},  // 533
    {" Frost's ", " Halla's "},  // 534 name
    {" Snow, ", " Lumi, "},  // 535 name
    {"will be being ", "will be "},  // 536
    {"picture from ", "picture of "},  // 537
    {" relations to be ", " relations xx be "},  // 538
    {" the Wind ", " Tuuli "},  // 539 name
    {" for in ", " in "},  // 540
    {" the Those", " those"},  // 541
    {" other's", " others'"},  // 542
    {" Cloud's ", " Pilvi's "},  // 543 name
    {" relations to ", " relations with "},  // 544
    {" relations xx be ", " relations to be "},  // 545
    {"does i ", "do I "},  // 546
    {" her has ", " she has "},  // 547
    {"Her has ", "She has "},  // 548
    {" biden ", " Biden "},  // 549 name
    {" yellow press ", " tabloid press "},  // 550
    {" Current, ", " Virta, "},  // 551 name
    {"Our must ", "We must "},  // 552
    {" our must ", " we must "},  // 553
    {" involvement to ", " involvement in "},  // 554
    {" a also ", " also "},  // 555
    {" an also ", " also "},  // 556
    {" the also ", " also "},  // 557
    {" the This", " this"},  // 558
    {" the tomorrow", " tomorrow"},  // 559
    {" to does", " to do"},  // 560
    {" the Reef ", " Kari "},  // 561 name
    {" Sak ", " SAK "},  // 562
    {" Islet's ", " Luoto's "},  // 563 name
    {" Lawn, ", " Nurmi, "},  // 564 name
    {" condemn from ", " condemn of "},  // 565
    {" SM ", " Finnish Championship "},  // 566
    {" MM ", " World Championship "},  // 567
    {"bkt", "GDP"},  // 568
    {" no longer is ", " is no longer "},  // 569
    {" municipal ", " local "},  // 570
    {" Who ", " WHO "},  // 571
    {" her their ", " their "},  // 572
    {" group from ", " group of "},  // 573
    {" her their ", " their "},  // 574
    {" the Happiness ", " Onni "},  // 575 name
    {" has not been is ", " has not been "},  // 576
    {" fantasizing from ", " fantasizing about "},  // 577
    {" fantasize from ", " fantasize about "},  // 578
    {" fantasized from ", " fantasized about "},  // 579
    {" have not been is ", " have not been "},  // 580
    {" had not been is ", " had not been "},  // 581
    {" being being ", " being "},  // 582
    {" Hope's ", " Toivo's "},  // 583 name
    {" fear from ", " fear of "},  // 584
    {" didn't would ", " would not "},  // 585
    {" people has ", " people have "},  // 586
    {" Peace, ", " Rauha, "},  // 587 name
    {" zelenskyi", " Zelensky"},  // 588 name
    {" reason of ", " reason for "},  // 589
    {" reasons of ", " reasons for "},  // 590
    {"finnish", "Finnish"},  // 591
    {"english", "English"},  // 592
    {" does we ", " do we "},  // 593
    {" condemned from ", " condemned of "},  // 594
    {" third from ", " third of "},  // 595
    {" quarter from ", " quarter of "},  // 596
    {" half from ", " half of "},  // 597
    {" fifth from ", " fifth of "},  // 598
    {" sixth from ", " sixth of "},  // 599
    {" arrested from ", " arrested for "},  // 600
    {" arrested for the ", " arrested from the "},  // 601
    {" To ", " to "},  // 602
    {" At ", " at "},  // 603
    {" angry to ", " angry with "},  // 604
    {" the be a ", " be a "},  // 605
    {" test from ", " test for "},  // 606
    {" the Star ", " T\344hti "},  // 607 name
    {" tested from ", " tested for "},  // 608
    {"Conversation from ", "Conversation about "},  // 609
    {" conversation from ", " conversation about "},  // 610
    {" agreement from ", " agreement about "},  // 611
    {"does them ", "do them "},  // 612
    {" Grain's ", " Vilja's "},  // 613 name
    {")", ") "},  // 614
    {"EU:hun", "EU"},  // 615
    {" testing from ", " testing for "},  // 616
    {" Seedling, ", " Taimi, "},  // 617 name
    {" their all ", " their whole "},  // 618
    {" the Calm ", " Tyyne "},  // 619 name
    {" white house ", " White House ", false, &WhiteHouseIsNoName},  // 620, guarded: as row 153
    {" a companies", " companies"},  // 621
    {" our our ", " our "},  // 622
    {" still is ", " is still "},  // 623
    {" tshe ", " she "},  // 624
    {" Hero's ", " Urho's "},  // 625 name
    {" Excellent, ", " Oiva, "},  // 626 name
    {" they was ", " they were "},  // 627
    {" her her ", " her "},  // 628
    {" the Light ", " Valo "},  // 629 name
    {"To Roads", "to roads"},  // 630
    {" that that ", " that "},  // 631
    {" hjk ", " HJK "},  // 632
    {" HJK ", " HJK "},  // 633
    {" his his ", " his "},  // 634
    {" Putinin ", " Putin's "},  // 635 name
    {"These is  ", "These are "},  // 636
    {" does they ", " do they "},  // 637
    {" medicine eating ", " taking medicine "},  // 638
    {" been is ", " has been "},  // 639
    {" is the more ", " is more "},  // 640
    {" the the ", " the "},  // 641
    {" question from ", " question of "},  // 642
    {" Rose's ", " Ruusu's "},  // 643 name
    {"these is  ", "these are "},  // 644
    {" per cent from ", " per cent of "},  // 645
    {" assure from ", " assure about "},  // 646
    {" is is ", " is "},  // 647
    {" assured from ", " assured about "},  // 648
    {" Violet, ", " Orvokki, "},  // 649 name
    {" easter ", " Easter "},  // 650
    {" for be ", " to be "},  // 651
    {" not is ", " is not "},  // 652
    {" the These ", " these "},  // 653
    {" the This ", " this "},  // 654
    {" the The ", " the "},  // 655
    {" has have ", " has "},  // 656
    {" policy from ", " policy about "},  // 657
    {" opinion from ", " opinion about "},  // 658
    {" the Lily ", " Lilja "},  // 659 name
    {" unanimous from ", " unanimous about "},  // 660
    {" do he ", " does he "},  // 661
    {" do she ", " does she "},  // 662
    {" Pearl's ", " Helmi's "},  // 663 name
    {"h\344vitt\344j\344t", "fighter planes"},  // 664
    {"h\344vitt\344j\344", "fighter plane"},  // 665
    {"dispute from ", "dispute about "},  // 666
    {"Dispute from ", "Dispute about "},  // 667
    {" do it ", " does it ", false, &NoThirdPersonOfTehda},  // 668 (only for "tekee")
    {" feel from ", " feel "},  // 669
    {" their's ", " theirs "},  // 670
    {" Fairy Tale, ", " Satu, "},  // 671 name
    {" be being ", " be "},  // 672
    {"Their's ", "Theirs "},  // 673
    {"Our our ", "Our "},  // 674
    {" the in question", " the xx question"},  // 675
    {" the in ", " in "},  // 676
    {" the xx question", " the in question"},  // 677
    {" which which ", " which "},  // 678
    {" in on ", " in "},  // 679
    {" seem from ", " seem "},  // 680
    {" do would ", " would "},  // 681
    {" the Shy ", " Kaino "},  // 682 name
    {" lies from ", " lies about "},  // 683
    {" photograph from ", " photograph of "},  // 684
    {" fight from ", " fight for "},  // 685
    {"\373", "-"},  // 686
    {" Gift's ", " Lahja's "},  // 687 name
    {" being being ", " being "},  // 688
    {" has still has not ", " has still not "},  // 689
    {" have still has not ", " have still not "},  // 690
    {" fought from ", " fought for "},  // 691
    {" Trumpin ", " Trump's "},  // 692 name
    {" a this ", " this "},  // 693
    {" comprise from ", " comprise of "},  // 694
    {" comprises from ", " comprises of "},  // 695
    {" comprised from ", " comprised of "},  // 696
    {" comprising from ", " comprising of "},  // 697
    {" the this ", " this "},  // 698
    {" with the only ", " with only "},  // 699
    {"you has ", "you have "},  // 700
    {"You has ", "You have "},  // 701
    {" satisfy in ", " satisfy with "},  // 702
    {" satisfied in ", " satisfied with "},  // 703
    {"does not worth", "is not worth"},  // 704
    {"Does not worth", "Is not worth"},  // 705
    {"-mental ", " mental "},  // 706
    {" addition to,", " addition,"},  // 707
    {" in in ", " in "},  // 708
    {" the its ", " its "},  // 709
    {" Bird Cherry, ", " Tuomi, "},  // 710 name
    {" the Birch Grove ", " Koivisto "},  // 711 name
    {" River Mouth's ", " Joensuu's "},  // 712 name
    {" Machine, ", " Kone, "},  // 713 name
    {" the this ", " this "},  // 714
    {" more more ", " more "},  // 715
    {" Musa ", " music "},  // 716
    {" the here", " here"},  // 717
    {",,", ","},  // 718
    {"This are ", "These are "},  // 719
    {"this are ", "these are "},  // 720
    {" ja ", " and "},  // 721
    {"Un ", "UN "},  // 722
    {" participate for ", " participate in "},  // 723
    {" participate to ", " participate in "},  // 724
    {" participates to ", " participates in "},  // 725
    {" participated to ", " participated in "},  // 726
    {" participating to ", " participating in "},  // 727
    {" the Post ", " Posti "},  // 728 name
    {" Eagle Owls's ", " Huuhkajat's "},  // 729 name
    {" helsinki ", " Helsinki "},  // 730
    {" ibm ", " IBM "},  // 731
    {"Stt ", "STT "},  // 732
    {" in from ", " in "},  // 733
    {" are has ", " have "},  // 734
    {" AT ", " at "},  // 735
    {" IT ", " it "},  // 736
    {"IT ", "it "},  // 737
    {"the former to be ", "the former "},  // 738
    {" are have ", " have "},  // 739
    {" it, that ", " it that "},  // 740
    {" Em ", " EM "},  // 741
    {"true finn", "True Finn"},  // 742
    {" Lions, ", " Leijonat, "},  // 743 name
    {" an its ", " its "},  // 744
    {" warn from ", " warn of "},  // 745
    {" warns from ", " warns of "},  // 746
    {" warned from ", " warned of "},  // 747
    {" warning from ", " warning of "},  // 748
    {" warnings from ", " warnings of "},  // 749
    {" about from ", " about "},  // 750
    {" questions, from ", " questions, about "},  // 751
    {" me has ", " I have "},  // 752
    {" to be the ", " to be "},  // 753
    {" un ", " UN "},  // 754
    {" un,", " UN,"},  // 755
    {"adp ", "ADP "},  // 756
    {" hs", " HS"},  // 757
    {" Little Two ", " Pikku Kakkonen "},  // 758 name
    {"Sdp", "SDP"},  // 759
    {" the Wolf Gang ", " Susijengi "},  // 760 name
    {" hare ", " Hare "},  // 761
    {"sdp", "SDP"},  // 762
    {"Feels from ", "Feels "},  // 763
    {"feels from ", "feels "},  // 764
    {"first time after", "first time since"},  // 765
    {" the him ", " him "},  // 766
    {"Must does ", "Must "},  // 767
    {"must does ", "must "},  // 768
    {" of the from the ", " from the "},  // 769
    {" out from ", " out of "},  // 770
    {" information from ", " information about "},  // 771
    {" can to ", " can "},  // 772
    {" Brother's ", " Veli's "},  // 773 name
    {" to the be ", " to be "},  // 774
    {" the more", " more", false, &HoldsAdjectiveComparative},  // 775, guarded: a comparative of two words keeps "the"
    {" isis ", " ISIS "},  // 776
    {"fbi", "FBI"},  // 777
    {" full from ", " full of "},  // 778
    {"can does ", "can "},  // 779
    {"Can does ", "Can "},  // 780
    {" to of ", " to "},  // 781
    {" the Finland", " Finland"},  // 782
    {" in in ", " in "},  // 783
    {" from he ", " from him "},  // 784
    {" we has ", " we have "},  // 785
    {" Heather, ", " Kanerva, "},  // 786 name
    {" have have ", " have "},  // 787
    {" about about ", " about "},  // 788
    {".....", "", kUnlessTyped},  // 789, guarded: a run of stops the user typed stays
    {" of the their", " their"},  // 790
    {" the Juniper ", " Kataja "},  // 791 name
    {" collide to ", " collide with "},  // 792
    {" collided to ", " collided with "},  // 793
    {" colliding to ", " colliding with "},  // 794
    {" the these", " these"},  // 795
    {" the themselves", " themselves"},  // 796
    {" -lehde", " magazine"},  // 797
    {"roadses", "roads"},  // 798
    {" its,", " it,"},  // 799
    {" Bite", " bite"},  // 800
    {" IT,", " it,"},  // 801
    {" decide from ", " decide on "},  // 802
    {" decide, from ", " decide on "},  // 803
    {" not even the belief,", " not even the belief that"},  // 804
    {"warn from ", "warn about "},  // 805
    {"Warn from ", "Warn about "},  // 806
    {" a more ", " more ", false, &HoldsAdjectiveComparative},  // 807, guarded: as row 775
    {" did does ", " does "},  // 808
    {" for against ", " against "},  // 809
    {" risk from ", " risk of "},  // 810
    {" an union ", " a union "},  // 811
    {" an university ", " a university "},  // 812
    {" tu ", " you "},  // 813
    {" a hour ", " an hour "},  // 814
    {" a honest ", " an honest "},  // 815
    {" not information", " no information"},  // 816
    {" do i would", " would I"},  // 817
    {" do you would", " would you"},  // 818
    {" do we would", " would we"},  // 819
    {"limitted", "limited"},  // 820
    {"limitting", "limiting"},  // 821
    {"Gnp", "GNP"},  // 822
    {" may day", " May Day"},  // 823
    {"Oaj", "OAJ"},  // 824
    {" could to ", " could "},  // 825
    {" would to ", " would "},  // 826
    {" should to ", " should "},  // 827
    {" must to ", " must "},  // 828
    {" never has ", " has never "},  // 829
    {" wait the ", " wait for the "},  // 830
    {" with changing ", " by changing "},  // 831
    {" trust to ", " trust in "},  // 832
    {" trusts to ", " trusts in "},  // 833
    {" trusted to ", " trusted in "},  // 834
    {" Linden's ", " Lehmus's "},  // 835 name
    {" blame to ", " blame for "},  // 836
    {" blamed to ", " blamed for "},  // 837
    {" from the decision", " about the decision"},  // 838
    {"decision from ", "decision about "},  // 839
    {"decisions from ", "decisions about "},  // 840
    {"Decision from ", "Decision about "},  // 841
};

}  // namespace

// The caller must keep the order of the rows, since many feed or shield one another. Row 664 comes
// before 665, or "hävittäjät" would turn into "fighter planet". Row 271 makes " take care from "
// into " take care about ", which row 272 makes " take care of ". Row 466 hides " no information "
// as " xx information " while row 467 writes " not " for " no ", and row 468 brings it back. Row
// 468 must also stay ahead of row 538, whose " relations xx be " it would turn into " relations no
// be " before row 545 could restore it.
std::span<const CorrectionRow> EnglishCorrectionsSecondBlock() { return kRows; }

}  // namespace parlento
