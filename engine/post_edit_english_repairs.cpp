// The first block of the English correction list: find and replacement,
// applied row by row in this order to every English sentence. Rows marked
// "name" turn the English gloss of a Finnish name back into the name.
#include "engine/fixed_clock.h"
#include "engine/post_edit.h"

#include <string_view>

#include "core/cp1252.h"
#include "core/state.h"

namespace parlento {

// Guard for row 153, where true means the row is passed over and "white house" keeps its small
// letters. The translation cannot tell a name from a painted house, so the answer is read off the
// capital in the Finnish source. One capitalised "Valkoi..." followed by a word in "tal" is enough
// to return false and let the row run. A source without such a pair, for example one with
// "valkoinen talo" in small letters, gives true.
bool WhiteHouseIsNoName() {
  // The source sentence comes from shared state, not from a parameter. The answer therefore fits
  // the English sentence under repair only while SentenceIndex still points at the source that
  // sentence was translated from. Anyone who applies the table in a loop over sentences has to
  // move SentenceIndex along with it, or the guard judges one sentence by the words of another.
  const Text& typed = SourceSentences(SentenceIndex).get();
  // With no source to read (a row tried alone), the row is applied as written.
  if (typed.bad() || typed.str().empty()) return false;
  // The string is taken here only after bad() has been ruled out, and the test above keeps the
  // same order, because || does not call str() once bad() is true. From here on s is known to hold
  // at least one byte.
  const std::string& s = typed.str();
  // The search is case-sensitive and stops at the stem, so one pattern covers "Valkoinen",
  // "Valkoisen" and "Valkoiseen", while "valkoinen" is never a hit. The leading space means the
  // word has to follow another one: a "Valkoinen" at index 0 of the string is not found. Going on
  // from at + 1 moves past the current hit, so the loop always ends, and a first "Valkoinen"
  // before some other noun does not hide a later one before "talo".
  for (std::size_t at = s.find(" Valkoi"); at != std::string::npos; at = s.find(" Valkoi", at + 1)) {
    // The search has to start at at + 1, because s[at] is itself the space that opens the match.
    // Starting at at would return that same space, and the word compared below would be
    // "Valkoi..." again. From at + 1 the next space is the one that closes the adjective, whatever
    // its case ending and length: in "on Valkoisen talon" at is 2 and next is 12, so the noun
    // starts at 13.
    const std::size_t next = s.find(' ', at + 1);
    // The npos test must come first. npos + 1 wraps round to 0, so for "Talo on Valkoinen" the
    // compare would look at the start of the sentence, find "Tal" there and take it for the noun
    // after the adjective. A space that is the last byte does no harm: next + 1 then equals the
    // size, which compare accepts, and the empty rest matches nothing. Three letters are enough
    // for "talo", "talon" and "taloon", and the noun may be written small or with a capital.
    if (next != std::string::npos && (s.compare(next + 1, 3, "tal") == 0 || s.compare(next + 1, 3, "Tal") == 0)) return false;
  }
  // Reached when no capitalised adjective stood directly before a "tal" word, which includes a
  // source that has no "Valkoi" at all. The row is then held back, so a "white house" that came
  // from a small-letter "valkoinen talo" stays as it is.
  return true;
}

namespace {

// Row 603 takes off an illative ending ":ään" the rules left on a word; one
// followed by more of its word is no ending but part of a code or of what
// was typed as it is ("x:äänx", ":ään" between two held runs): the row is
// passed over.
bool IllativeInsideAWord(std::string_view sentence) {
  // The pattern is four bytes in code page 1252, with \344 for each "ä". An octal escape takes at
  // most three digits, so the "n" after the second one is safely its own character. Unlike the two
  // guards that read SourceSentences, this one looks at the English sentence it is handed, since
  // what matters is the text row 603 would cut. Every hit is looked at until one turns out to sit
  // inside a word.
  for (std::size_t at = sentence.find(":\344\344n"); at != std::string_view::npos;
       at = sentence.find(":\344\344n", at + 1)) {
    // The 4 is the length of the pattern in bytes and has to change with it. It holds because each
    // "ä" is a single byte here; in UTF-8 the same text would take six. In "x:äänx" the colon is
    // at 1, so next is 5, the index of the final "x".
    const std::size_t next = at + 4;
    // An ending that closes the sentence has nothing after it and counts as a true ending, so it
    // does not hold the row back. The test also has to stand before sentence[next], because
    // reading a string_view at or past its size is undefined. With "Rau:ään" at is 3 and next is
    // 7, which equals the size.
    if (next >= sentence.size()) continue;
    const char c = sentence[next];
    // The list names what may follow a real ending: a space, a closing mark or a line break.
    // Anything else counts as more of the word, and that takes in not only letters and digits but
    // also a hyphen, an apostrophe and control bytes. So ":ään." and ":ään)" leave the row free to
    // run, while ":ään-" stops it. Adding a character here makes row 603 cut in more sentences;
    // removing one makes it cut in fewer.
    if (c != ' ' && c != '.' && c != ',' && c != '!' && c != '?' && c != ';' && c != ':' && c != ')' && c != '"' &&
        c != '\r' && c != '\n') {
      // One hit inside a word settles the answer for the whole sentence, since the guard gives a
      // single yes or no and cannot point to one place. In "Rau:ään x:äänx" the first hit is a
      // plain ending, but the second returns true, and the row leaves both alone. A true ending
      // that stays visible is the price for not cutting into a code.
      return true;
    }
  }
  // Either each ":ään" found was followed by a listed mark or the end of the sentence, or there
  // was none. In the second case the answer makes no difference, because row 603 then has nothing
  // to find.
  return false;
}

// The source sentence ends, its closing marks aside, with the word "into",
// which the reading of a word takes for "to": the " to." of the
// translation is the user's own word (row 5; "h into" gave "H").
bool TypedClosesWithInto() {
  // As in WhiteHouseIsNoName, the sentence is found through SentenceIndex, so the index must match
  // the translation being corrected. The typed source is needed because the translation shows "
  // to." in both cases: where the rules left a stray preposition, and where the user ended on the
  // word.
  const Text& typed = SourceSentences(SentenceIndex).get();
  // A bad entry gives false, so this guard does not hold row 5 back when there is no source to
  // judge by. An empty string needs no test of its own here: it leaves end at 0, and the length
  // check below turns it away.
  if (typed.bad()) return false;
  const std::string& s = typed.str();
  // From here end is one past the last byte that still counts, not the index of that byte. The
  // loop below moves it back over full stops, quotes, spaces and whatever else is no word byte.
  // For "h into." it starts at 7 and stops at 6, just after the "o". A string made up of marks
  // alone takes it down to 0, where the end > 0 test keeps s[end - 1] from reading before the
  // start.
  std::size_t end = s.size();
  while (end > 0 && !cp1252::IsWordByte(static_cast<unsigned char>(s[end - 1]))) --end;
  // "into" has four letters, so anything shorter cannot match. The check is also what makes the
  // next line possible: end is unsigned, so with end at 2 the subtraction end - 4 would wrap to a
  // huge position and substr would throw std::out_of_range.
  if (end < 4) return false;
  // The last four bytes are copied out, so the lowering below changes only the copy and the user's
  // sentence keeps its capitals. For "h into." with end at 6 this takes bytes 2 to 5. The four
  // bytes need not be a whole word yet: "pinto" also gives "into" here, and the final test is what
  // sorts that out.
  std::string word = s.substr(end - 4, 4);
  // The cast to unsigned char matters for letters above 127. Where char is signed, "\344" is a
  // negative number, and it has to become 228 before it is used as a code page 1252 byte. Lowering
  // makes "Into" and "INTO" count just like "into".
  for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  // The four letters must be a word of their own. Either they start the string (end is 4), or a
  // space stands before them. With end at 4 there is no byte at end - 5, and the || keeps it from
  // being read. "h into." has a space at index 1 and gives true, so row 5 leaves the " to." alone;
  // "pinto" has "p" at index 0 and gives false. Only a space will do: an opening quote or bracket
  // right before "into" also gives false.
  return word == "into" && (end == 4 || s[end - 5] == ' ');
}

// Order is part of the data, since each row works on what the rows before it left. Rows 260 to 263
// depend on it: " o' clock " is first hidden as " o' slock ", row 262 then drops any other " clock
// ", and row 263 brings the hidden one back. Row 1 likewise writes " large part ff ", which row
// 677 turns into " of " after the "of" rows between have run. Spaces in a find text limit it to
// whole words; without them, as in "xs", it also hits inside a word. A guard in the fourth place
// takes no argument, one in the fifth gets the sentence.
constexpr CorrectionRow kRows[] = {
    {" large part of ", " large part ff "},  // 1
    {" the from ", " from "},  // 2
    {" On ", " on "},  // 3
    {" Over ", " over "},  // 4
    {" to.", ".", kUnlessTyped, TypedClosesWithInto},  // 5, guarded: a preposition the user typed last stays
    {"Cliff ", "T\366rm\344 "},  // 6 name
    {" of, from ", " of "},  // 7
    {" on show ", " on shxw "},  // 8
    {"\333", "-"},  // 9
    {"'...", "", kUnlessTyped},  // 10, guarded: the user's own marks stay
    {"  ", " "},  // 11
    {"Hill ", "M\344ki "},  // 12 name
    {" soon when ", " soon after "},  // 13
    {" into force", " into effect"},  // 14
    {" into power", " into effect"},  // 15
    {" in From", " from "},  // 16
    {" mine my", " my "},  // 17
    {"Lake ", "J\344rvi "},  // 18 name
    {" good Friday ", " Good Friday "},  // 19
    {" working to ", " working for "},  // 20
    {" from the dead  ", " of the dead "},  // 21
    {" despite from ", " despite "},  // 22
    {" disagreement from ", " disagreement about "},  // 23
    {" Wave ", " Laine "},  // 24 name
    {" press conference from ", " press conference about "},  // 25
    {" thought from ", " thought about "},  // 26
    {"does not able ", "is not able "},  // 27
    {" thoughts from ", " thoughts about "},  // 28
    {" thank from ", " thank for "},  // 29
    {"Rapids ", "Koski "},  // 30 name
    {" from negotiations", " about the negotiations "},  // 31
    {" there is no ", " there is nox "},  // 32
    {" suggestion from ", " suggestion of "},  // 33
    {" Yk ", " YK "},  // 34
    {" yk ", " YK "},  // 35
    {"Cape ", "Niemi "},  // 36 name
    {" truth from ", " truth about "},  // 37
    {" Afp ", " AFP "},  // 38
    {" in for ", " in "},  // 39
    {"The his ", "His "},  // 40
    {"the his ", "his "},  // 41
    {"Ridge ", "Harju "},  // 42 name
    {" former more ", " even more "},  // 43
    {" good very ", " very good "},  // 44
    {" bored to ", " bored with "},  // 45
    {" day offs ", " days off "},  // 46
    {" next during ", " during next "},  // 47
    {" Island ", " Saari "},  // 48 name
    {" they does ", " they do "},  // 49
    {" vote from ", " vote on "},  // 50
    {" votes from ", " votes on "},  // 51
    {" voted from ", " voted on "},  // 52
    {" voting from ", " voting on "},  // 53
    {"Bay ", "Lahti "},  // 54 name
    {" argue from ", " argue about "},  // 55
    {"Concern from ", "Concern for "},  // 56
    {" concern from ", " concern for "},  // 57
    {" concerned for ", " concerned about "},  // 58
    {" has not was ", " has not "},  // 59
    {"Glade ", "Aho "},  // 60 name
    {" to would ", " would "},  // 61
    {"Tvo ", " TVO "},  // 62
    {"tvo ", " TVO "},  // 63
    {" a honour ", " an honour "},  // 64
    {" observation from ", " observation of "},  // 65
    {" Rock ", " Kallio "},  // 66 name
    {" of from ", " of "},  // 67
    {" hope for, ", " hope, "},  // 68
    {" I has ", " I have "},  // 69
    {" of from ", " of "},  // 70
    {" a people ", " people "},  // 71
    {" Mountain ", " Vuori "},  // 72 name
    {"Spd", "SPD"},  // 73
    {":lla", ""},  // 74
    {":ll\344", ""},  // 75
    {"xs", "is"},  // 76
    {"Xs", "Is"},  // 77
    {"Shore ", "Ranta "},  // 78 name
    {" hinting from ", " hinting at "},  // 79
    {" long on the ", " long "},  // 80
    {" argue from ", " argue about "},  // 81
    {" many also the ", " also many "},  // 82
    {" many also ", " also many "},  // 83
    {" Backwoods ", " Salo "},  // 84 name
    {" gnp ", " GDP "},  // 85
    {"Proud from ", "Proud of "},  // 86
    {"proud from ", "proud of "},  // 87
    {" Tem ", " TEM "},  // 88
    {" not has ", " has not "},  // 89
    {" Bear", " Karhu"},  // 90 name
    {" he have ", " he has ", false, nullptr, &OpensDoesPronounHave},  // 91 (not "Does he has time?")
    {"They does ", "They do "},  // 92
    {"Yk:lla", "UN"},  // 93
    {" own the ", " own "},  // 94
    {" a women", " the women"},  // 95
    {" Wolf", " Susi"},  // 96 name
    {" its it ", " it "},  // 97
    {" argued from ", " argued about "},  // 98
    {" arguing from ", " arguing about "},  // 99
    {"depends from ", "depends on the "},  // 100
    {"Depends from ", "Depends on the "},  // 101
    {" Fox", " Kettu"},  // 102 name
    {" argue from ", " argue about "},  // 103
    {" dream from ", " dream about "},  // 104
    {" dreamt from ", " dreamt about "},  // 105
    {" dreaming from ", " dreaming about "},  // 106
    {" explain from ", " explain about "},  // 107
    {" Hare ", " J\344nis "},  // 108 name
    {" explained from ", " explained about "},  // 109
    {" ponder from ", " ponder about "},  // 110
    {" ponders from ", " ponders about "},  // 111
    {" pondered from ", " pondered about "},  // 112
    {" pondering from ", " pondering about "},  // 113
    {"Squirrel", "Orava"},  // 114 name
    {" complaint from ", " complaint about "},  // 115
    {" complaints from ", " complaints about "},  // 116
    {" Power plant", " power plant"},  // 117
    {" percent from ", " percent of "},  // 118
    {"My must ", "I must "},  // 119
    {" Eagle ", " Kotka "},  // 120 name
    {" that not ", " that "},  // 121
    {" in in ", " in "},  // 122
    {" were one ", " was one "},  // 123
    {" at to ", " at "},  // 124
    {" strike to ", " strike on "},  // 125
    {" Hawk ", " Haukka "},  // 126 name
    {" leave from ", " leave "},  // 127
    {" spouse with ", " with spouse "},  // 128
    {" feeling from ", " feeling of "},  // 129
    {" feelings from ", " feelings of "},  // 130
    {" NEXT", " next "},  // 131
    {" Swan", " Joutsen"},  // 132 name
    {" Ring ", " Tyre "},  // 133
    {" an all ", " all "},  // 134
    {" of, ", ", "},  // 135
    {" was is ", " was "},  // 136
    {" were is ", " were "},  // 137
    {" Deer", " Peura"},  // 138 name
    {" have were ", " have "},  // 139
    {" work to the ", " work for the "},  // 140
    {" works to the ", " works for the "},  // 141
    {" worked to the ", " worked for the "},  // 142
    {" working to the ", " working for the "},  // 143
    {" Elk", " Hirvi"},  // 144 name
    {" comprehension from ", " comprehension of "},  // 145
    {" his spouse's ", " his spouse "},  // 146
    {" an other ", " other "},  // 147
    {"Chatgpt", "ChatGPT"},  // 148
    {"openai", "OpenAI"},  // 149
    {"Grove ", "Lehto "},  // 150 name
    {" arrange to ", " arrange for "},  // 151
    {" arranges to ", " arranges for "},  // 152
    {"white house", "White House", false, &WhiteHouseIsNoName},  // 153, guarded: a house painted white is no name
    {" arranging to ", " arranging for "},  // 154
    {"information were ", "information was "},  // 155
    {" Forest", " Mets\344"},  // 156 name
    {"Information were ", "Information was "},  // 157
    {" based to ", " based on "},  // 158
    {" at from ", " at "},  // 159
    {" persons is ", " persons are "},  // 160
    {" from the from ", " from "},  // 161
    {" Field", " Pelto"},  // 162 name
    {" remove from ", " leave from "},  // 163
    {" attack to ", " attack on "},  // 164
    {" discuss to ", " discuss with "},  // 165
    {" considering from ", " considering about "},  // 166
    {" do not be ", " are not "},  // 167
    {" Meadow", " Niitty"},  // 168 name
    {" does not be ", " is not "},  // 169
    {"part of these ", "some of them "},  // 170
    {" man have ", " man has "},  // 171
    {" woman have ", " woman has "},  // 172
    {"Part of these ", "Some of them "},  // 173
    {" Swamp", " Suo"},  // 174 name
    {" viewpoint from ", " viewpoint of "},  // 175
    {" viewpoints from ", " viewpoints of "},  // 176
    {" still to be ", " to still be "},  // 177
    {" her can ", " she can "},  // 178
    {" in return from ", " in return for "},  // 179
    {" Slope", " Rinne"},  // 180 name
    {" an ukrain", " a ukrain"},  // 181
    {" with they ", " with them "},  // 182
    {" react for ", " react to "},  // 183
    {"Have it ", "Has it "},  // 184
    {" removing from ", " leaving "},  // 185
    {"Heath ", "Kangas "},  // 186 name
    {" my the ", " my "},  // 187
    {" is maying ", " could well "},  // 188
    {" all from ", " all of "},  // 189
    {"My have ", "I have "},  // 190
    {"Your have ", "You have "},  // 191
    {" Pond", " Lampi"},  // 192 name
    {"Our have ", "We have "},  // 193
    {"Their have ", "They have "},  // 194
    {" ats ", " at "},  // 195
    {" a being ", " being "},  // 196
    {" died to ", " died of "},  // 197
    {" River", " Joki"},  // 198 name
    {"His have ", "He has "},  // 199
    {" Sea ", " sea "},  // 200
    {" list from ", " list of "},  // 201
    {" lists from ", " lists of "},  // 202
    {" shock from ", " shock about "},  // 203
    {" Brook", " Puro"},  // 204 name
    {" shock from ", " shock about "},  // 205
    {" shocked from ", " shocked about "},  // 206
    {"My the ", "My "},  // 207
    {"YEAR", "year"},  // 208
    {" has not have ", " has not "},  // 209
    {" Branch", " Oksa"},  // 210 name
    {" your the ", " your "},  // 211
    {" had was ", " had "},  // 212
    {"Your the ", "your "},  // 213
    {" our the ", " our "},  // 214
    {" a a ", " a "},  // 215
    {" Leaf", " Lehti"},  // 216 name
    {" man were ", " man was "},  // 217
    {" woman were ", " woman was "},  // 218
    {" of is ", " is "},  // 219
    {"trust to ", "trust in "},  // 220
    {"Trust to ", "Trust in "},  // 221
    {" Birch", " Koivu"},  // 222 name
    {" reference from ", " reference of "},  // 223
    {" references from ", " references of "},  // 224
    {" several from ", " several of "},  // 225
    {" an an ", " an "},  // 226
    {" intervene to ", " intervene in "},  // 227
    {" Spruce", " Kuusi"},  // 228 name
    {" intervene for ", " intervene in "},  // 229
    {" intervene for ", " intervene in "},  // 230
    {" has not ever ", " has never "},  // 231
    {" not in view", " not in sight"},  // 232
    {" reminded from ", " reminded about "},  // 233
    {" Pine", " M\344nty"},  // 234 name
    {" reminding from ", " reminding about "},  // 235
    {" conversation from", " conversation about "},  // 236
    {"Conversation from", "Conversation about "},  // 237
    {" conversations from", " conversations about "},  // 238
    {"Conversations from", "Conversations about "},  // 239
    {" Willow", " Paju"},  // 240 name
    {" with.", " .", kUnlessTyped},  // 241, guarded: as row 5
    {" interfere to ", " interfere in "},  // 242
    {" Them is.", " They are "},  // 243
    {" suspicion from ", " suspicion of "},  // 244
    {" suspicions from ", " suspicions of "},  // 245
    {" Rowan", " Pihlaja"},  // 246 name
    {"Many from ", "Many of "},  // 247
    {"many from ", "many of "},  // 248
    {"participate to ", "participate in "},  // 249
    {"participates to ", "participates in "},  // 250
    {"participated to ", "participated in "},  // 251
    {" Aspen", " Haapa"},  // 252 name
    {"participating to ", "participating in "},  // 253
    {" amount from ", " amount of "},  // 254
    {" him has ", " he has "},  // 255
    {"Few from ", "Few of "},  // 256
    {"few from ", "few of "},  // 257
    {" Alder ", " Lepp\344 "},  // 258 name
    {" the for ", " the "},  // 259
    {" o' clock ", " o' slock "},  // 260
    {" o clock ", " o' slock "},  // 261
    // (Kept where the sentence has "kello" as the noun: "tämä kello on
    // vanha" -- "this clock is old".)
    {" clock ", " ", false, fixed::SentenceHoldsClockNoun},  // 262
    {" o' slock ", " o' clock "},  // 263
    {" Moss ", " Sammal "},  // 264 name
    {" would him ", " would he "},  // 265
    {"hamas", "Hamas"},  // 266
    {" nx the ", " nx "},  // 267
    {" the with ", " with "},  // 268
    {" it is not behind", " is not behind it"},  // 269
    {" Hay ", " Hein\344 "},  // 270 name
    {" not not ", " not "},  // 271
    {" and not has ", " and has not "},  // 272
    {"Despite from ", "Regardless of "},  // 273
    {"despite from ", "regardless of "},  // 274
    {" has is ", " has "},  // 275
    {" Grass ", " Ruoho "},  // 276 name
    {" s.", "s.", kUnlessTyped},  // 277
    {" told from ", " told about "},  // 278
    {" type from ", " type of "},  // 279
    {"Our the ", "Our "},  // 280
    {" claims from ", " claims of  "},  // 281
    {" Flower ", " Kukka "},  // 282 name
    {" claim from ", " claims about "},  // 283
    {" analysis from ", " analysis of  "},  // 284
    {"Quarter from ", "Quarter of "},  // 285
    {"Third from ", "Third of "},  // 286
    {"Half from ", "Half of "},  // 287
    {" Berry ", " Marja "},  // 288 name
    {" many from ", " many of "},  // 289
    {" company government ", " company board "},  // 290
    {" not not ", " not "},  // 291
    {" the to ", " to "},  // 292
    {" equipped on ", " equipped with "},  // 293
    {" Frost ", " Halla "},  // 294 name
    {" lead for ", " lead to "},  // 295
    {" have been have been ", " have been "},  // 296
    {" from allowing ", " for allowing "},  // 297
    {" referendum from ", " referendum on "},  // 298
    {" my my ", " my "},  // 299
    {" Snow ", " Lumi "},  // 300 name
    {" been has not ", " has not been "},  // 301
    {" His is ", " He is "},  // 302
    {" off from ", " off "},  // 303
    {" in they ", " in them "},  // 304
    {" your your ", " your "},  // 305
    {" Wind ", " Tuuli "},  // 306 name
    {" our our ", " our "},  // 307
    {" of to ", " of "},  // 308
    {" an one ", " one "},  // 309
    {" marks from ", " signs of "},  // 310
    {" a many ", " many "},  // 311
    {" Cloud ", " Pilvi "},  // 312 name
    {" also is ", " is also "},  // 313
    {" do is not ", " is not "},  // 314
    {" agreed for ", " agreed on "},  // 315
    {" sign from ", " sign for "},  // 316
    {" signed from ", " signed for "},  // 317
    {" Current ", " Virta "},  // 318 name
    {" leading for ", " leading to "},  // 319
    {" sote ", " Social and Health "},  // 320
    {" is an intention ", " intend "},  // 321
    {" are an intention ", " intend "},  // 322
    {" do not can ", " cannot "},  // 323
    {" Reef ", " Kari "},  // 324 name
    {" does not can ", " cannot "},  // 325
    {"has.", "."},  // 326
    {" for at ", " at "},  // 327
    {" them has not ", " they have not "},  // 328
    {" setback to ", " setback for "},  // 329
    {" Islet ", " Luoto "},  // 330 name
    {"The the ", "The "},  // 331
    {" osce ", " OSCE "},  // 332
    {" it the ", " this "},  // 333
    {" first time then ", " first time since "},  // 334
    {" with with ", " with "},  // 335
    {" Lawn ", " Nurmi "},  // 336 name
    {" gaza", " Gaza"},  // 337
    {" assault to ", " assault on "},  // 338
    {" most from ", " most of "},  // 339
    {" the Summer ", " the summer "},  // 340
    {" Figure", "s"},  // 341
    {" Happiness ", " Onni "},  // 342 name
    {" notable from ", " notable of "},  // 343
    {" Fir Trees ", " Moon "},  // 344
    {" prepare to the ", " prepare for the "},  // 345
    {" prepares to the ", " prepares for the "},  // 346
    {" preparing to the ", " preparing for the "},  // 347
    {" Hope ", " Toivo "},  // 348 name
    {" prepared to the ", " prepared for the "},  // 349
    {" to is ", " to be "},  // 350
    {" them was ", " they were "},  // 351
    {" been been ", " been "},  // 352
    {" will can ", " can "},  // 353
    {" Peace ", " Rauha "},  // 354 name
    {" to are ", " to be "},  // 355
    {"'s,", ","},  // 356
    {" include to ", " include in "},  // 357
    {" included to ", " included in "},  // 358
    {"' agree for ", " agree to "},  // 359
    {" Star ", " T\344hti "},  // 360 name
    {"' agreed for ", " agreed to "},  // 361
    {" Oak ", " January "},  // 362
    {" in by ", " by "},  // 363
    {" its could ", " it could "},  // 364
    {" its should ", " it should "},  // 365
    {" Grain ", " Vilja "},  // 366 name
    {" its would ", " it would "},  // 367
    {" with in ", " in "},  // 368
    {" its to be ", " it to be "},  // 369
    {" responsibility from ", " responsibility for "},  // 370
    {"Svt", "SVT"},  // 371
    {" Seedling ", " Taimi "},  // 372 name
    {"svt", "SVT"},  // 373
    {" protection to ", " protection for "},  // 374
    {" news coverage from ", " news coverage of "},  // 375
    {" thier ", " their "},  // 376
    {" were giant ", " were left "},  // 377
    {" Calm ", " Tyyne "},  // 378 name
    {" led for ", " led to "},  // 379
    {" people was ", " people were "},  // 380
    {" persons was ", " persons were "},  // 381
    {" residents was ", " residents were "},  // 382
    {" publicly from ", " publicly about "},  // 383
    {" Hero ", " Urho "},  // 384 name
    {" against he ", " against him "},  // 385
    {" against she ", " against her "},  // 386
    {" answered to ", " responded to "},  // 387
    {" even to ", " to even "},  // 388
    {" my to be ", " me to be "},  // 389
    {" Excellent ", " Oiva "},  // 390 name
    {" your to be ", " you to be "},  // 391
    {" our to be ", " us to be "},  // 392
    {" their to be ", " them to be "},  // 393
    {" his to be ", " him to be "},  // 394
    {" accusing from ", " accusing of "},  // 395
    {" Light ", " Valo "},  // 396 name
    {" in the week", " a week "},  // 397
    {" in the month", " a month "},  // 398
    {" in a year", " per year "},  // 399
    {" in the may", " in May"},  // 400
    {" contact to ", " contact with "},  // 401
    {" Rose ", " Ruusu "},  // 402 name
    {" negotiation from ", " negotiation about "},  // 403
    {" negotiations from ", " negotiations about "},  // 404
    {" of the their ", " them "},  // 405
    {" conviction from ", " conviction for "},  // 406
    {" i i ", " i "},  // 407
    {" Violet ", " Orvokki "},  // 408 name
    {" n.", " about"},  // 409
    {" the n.", " about"},  // 410
    {" have was ", " have "},  // 411
    {" support to ", " support for "},  // 412
    {" focus to ", " focus on "},  // 413
    {" Lily ", " Lilja "},  // 414 name
    {" focusing to ", " focusing on "},  // 415
    {" focussing to ", " focussing on "},  // 416
    {" sweden", " Sweden"},  // 417
    {"Him is ", "He is "},  // 418
    {" nato ", " Nato "},  // 419
    {" Pearl ", " Helmi "},  // 420 name
    {" i giant", " giant"},  // 421
    {" our have ", " we have "},  // 422
    {" my have ", " I have "},  // 423
    {" your have ", " you have "},  // 424
    {" their have ", " they have "},  // 425
    {" Fairy Tale ", " Satu "},  // 426 name
    {" his has ", " he has "},  // 427
    {" her has ", " she has "},  // 428
    {" so become ", " become so "},  // 429
    {" been become ", " become "},  // 430
    {" dependent from ", " dependent on "},  // 431
    {" Shy ", " Kaino "},  // 432 name
    {"USAr", "USAR"},  // 433
    {"united states", "United States"},  // 434
    {"Who ", "WHO "},  // 435
    {"reporting from", "reporting on"},  // 436
    {" intelligence from ", " intelligence about "},  // 437
    {" Gift ", " Lahja "},  // 438 name
    {" A Twitter", " a Twitter"},  // 439
    {" is involving to ", " is belonging to "},  // 440
    {" is has ", " has "},  // 441
    {" ap ", " AP "},  // 442
    {" parts from ", " parts of "},  // 443
    {" Bird Cherry ", " Tuomi "},  // 444 name
    {" Svr ", " SVR "},  // 445
    {" them does ", " they do "},  // 446
    {" suomi ", " Suomi "},  // 447
    {" Iii ", " III "},  // 448
    {"uN ", "UN "},  // 449
    {" Birch Grove ", " Koivisto "},  // 450 name
    {" enchanted to ", " enchanted with "},  // 451
    {" to be more former ", " to be even more "},  // 452
    {" focused to ", " focused on "},  // 453
    {"Yit ", "YIT "},  // 454
    {"Rsf ", "RSF "},  // 455
    {" River Mouth ", " Joensuu "},  // 456 name
    {" university piece of literature ", " university entrance exam "},  // 457
    {" marks from the ", " signs of the "},  // 458
    {" eU ", " EU "},  // 459
    {" clarification from ", " clarification of "},  // 460
    {" would not be could ", " could not "},  // 461
    {" Machine ", " Kone "},  // 462 name
    {" their could ", " they could "},  // 463
    {" their would ", " they would "},  // 464
    {" their should ", " they should "},  // 465
    {" and's", " and"},  // 466
    {" should is ", " should be "},  // 467
    {" Post ", " Posti "},  // 468 name
    {" impact to ", " impact on "},  // 469
    {" impacts to ", " impacts on "},  // 470
    {" impact on have ", " seem to have "},  // 471
    {" impacts on have ", " seems to have "},  // 472
    {" impacts to ", " impacts on "},  // 473
    {" Eagle Owls ", " Huuhkajat "},  // 474 name
    {" impact on be ", " seem to be "},  // 475
    {" is impacting on be ", " seems to be "},  // 476
    {" on from ", " on "},  // 477
    {" no longer would ", " would no longer "},  // 478
    {"His his ", "His "},  // 479
    {" Lions ", " Leijonat "},  // 480 name
    {"people has ", "people have "},  // 481
    {" treatments from ", " treatments of "},  // 482
    {" news to ", " news for "},  // 483
    {" does could ", " could "},  // 484
    {"People has ", "People have "},  // 485
    {" Wolf Gang ", " Susijengi "},  // 486 name
    {" their has ", " they have "},  // 487
    {"Their has ", "They have "},  // 488
    {" have not have ", " have not "},  // 489
    {" those is ", " those are "},  // 490
    {" my has ", " I have "},  // 491
    {" Brother ", " Veli "},  // 492 name
    {" Huawe ", " Huawi "},  // 493
    {"My has ", "I have "},  // 494
    {" your has ", " you have "},  // 495
    {"Your has ", "You have "},  // 496
    {" our has ", " we have "},  // 497
    {" Heather ", " Kanerva "},  // 498 name
    {"concentrating for ", " concentrating on "},  // 499
    {"Our has ", "We have "},  // 500
    {" for instance Polish ", " for instance "},  // 501
    {"their must ", "they must "},  // 502
    {"Their must ", "They must "},  // 503
    {"Juniper", "Kataja"},  // 504 name
    {" alarm from the fire ", " alarm about the fire "},  // 505
    {" in the announcement", " in an announcement"},  // 506
    {" with the about ", " by about "},  // 507
    {" The the ", " the "},  // 508
    {" the him ", " him "},  // 509
    {" Linden ", " Lehmus "},  // 510 name
    {" step to ", " step into "},  // 511
    {" stepped to ", " stepped into "},  // 512
    {" stepping to ", " stepping into "},  // 513
    {" his has ", " he has "},  // 514
    {" clock at ", " at "},  // 515
    {" Elm ", " Jalava "},  // 516 name
    {" third from ", " third of "},  // 517
    {" thirds from ", " thirds of "},  // 518
    {" pj ", " chairman "},  // 519
    {" A ", " a ", kUnlessTyped},  // 520
    {"His has ", "He has "},  // 521
    {" Crane ", " Kurki "},  // 522 name
    {"Her has ", "She has "},  // 523
    {"their has ", "they have "},  // 524
    {"Their has ", "They have "},  // 525
    {"year-olds", "year-old"},  // 526
    {" Rau:lle ", " to RAU "},  // 527
    {" Cuckoo ", " K\344ki "},  // 528 name
    {" of them is ", " of themxis "},  // 529
    {" to the being ", " to "},  // 530
    {" appeal for ", " appeal to "},  // 531
    {" appealed for ", " appealed to "},  // 532
    {" appealing for ", " appealing to "},  // 533
    {" Raven ", " Korppi "},  // 534 name
    {" has probably ", " probably has "},  // 535
    {" does not have probably ", " probably does not have "},  // 536
    {" do not have probably ", " probably do not have "},  // 537
    {" did not have probably ", " probably did not have "},  // 538
    {" drift to the ", " drift into "},  // 539
    {" Crow ", " Varis "},  // 540 name
    {" drifted to the ", " drifted into "},  // 541
    {" drifted to the ", " drifted into "},  // 542
    {" preparing to ", " preparing for "},  // 543
    {" prepare from ", " prepare for "},  // 544
    {" prepare from ", " prepare for "},  // 545
    {" Owl ", " P\366ll\366 "},  // 546 name
    {" per cent for ", " per cent of "},  // 547
    {" Cnn", " CNN"},  // 548
    {"Cn", "CNN"},  // 549
    {"cnn", "CNN"},  // 550
    {"CN.", "CNN."},  // 551
    {" Salmon ", " Lohi "},  // 552 name
    {" S-ryhm\344 ", " S-group "},  // 553
    {"-maat ", "-countries "},  // 554
    {" few is ", " few are "},  // 555
    {" mean on ", " mean by "},  // 556
    {" means on ", " means by "},  // 557
    {" Pike ", " Hauki "},  // 558 name
    {" mark from the ", " sign of "},  // 559
    {" you you ", " you "},  // 560
    {" to to ", " to "},  // 561
    {" allegeance ", " allegiance "},  // 562
    {" collide to  ", " collide with "},  // 563
    {" Perch ", " Ahven "},  // 564 name
    {" collided to  ", " collided with "},  // 565
    {" colliding to  ", " colliding with "},  // 566
    {" the by ", " by "},  // 567
    {" to their on ", " to them on "},  // 568
    {" empty from ", " empty of "},  // 569
    {"Whitefish", "Siika"},  // 570 name
    {" emptied from ", " emptied of "},  // 571
    {" emptying from ", " emptying of "},  // 572
    {" account from ", " account for "},  // 573
    {" accusation from ", " accusation of "},  // 574
    {" accusations from ", " accusations of "},  // 575
    {" Gull ", " Lokki "},  // 576 name
    {" teaching from ", " teaching about "},  // 577
    {" we we ", " we "},  // 578
    {" is still has ", " has still "},  // 579
    {" are still has ", " have still "},  // 580
    {"could to ", "could "},  // 581
    {" Lark ", " Kiuru "},  // 582 name
    {" him is ", " he is "},  // 583
    {" her is ", " she is "},  // 584
    {"Them was ", "They were "},  // 585
    {" to with ", " with "},  // 586
    {" he are ", " he is "},  // 587
    {" Thrush ", " Rastas "},  // 588 name
    {"People is ", "People are "},  // 589
    {"people is ", "people are "},  // 590
    {" hoping for, ", " hoping, "},  // 591
    {" do have ", " have "},  // 592
    {" does has ", " has "},  // 593
    {"Woodpecker", "Tikka"},  // 594 name
    {" since from ", " since "},  // 595
    {" the them ", " them "},  // 596
    {" is waiting ", " is expecting "},  // 597
    {" on on ", " on "},  // 598
    {" time on the side ", " time by a half "},  // 599
    {"Otter", "Saukko"},  // 600 name
    {" in the may ", " in May "},  // 601
    {" enquiry from ", " enquiry about "},  // 602
    {":\344\344n", "", false, nullptr, IllativeInsideAWord},  // 603
    {" by on ", " by "},  // 604
    {" spreading from ", " spreading about "},  // 605
    {" Lynx ", " Ilves "},  // 606 name
    {" the my ", " my "},  // 607
    {" his to have ", " him to have "},  // 608
    {" even is ", " is even "},  // 609
    {" even are ", " are even "},  // 610
    {" even am ", " am even "},  // 611
    {"Badger", "M\344yr\344"},  // 612 name
    {" is still has ", " has still "},  // 613
    {" visited in ", " visited "},  // 614
    {" visiting in ", " visiting "},  // 615
    {" in in ", " in "},  // 616
    {" to in ", " in "},  // 617
    {"Hedgehog", "Siili"},  // 618 name
    {" show to have ", " seem to have "},  // 619
    {" show from ", " seem "},  // 620
    {" is looking to have ", " seems to have "},  // 621
    {" complain from ", " complain about "},  // 622
    {" investigation from ", " investigation of "},  // 623
    {"Weasel", "K\344rpp\344"},  // 624 name
    {" investigations from ", " investigations of "},  // 625
    {" is can ", " can "},  // 626
    {" complains from ", " complains about "},  // 627
    {" complained from ", " complained about "},  // 628
    {" complaining from ", " complaining about "},  // 629
    {" Stream ", " Puro "},  // 630 name
    {" has not filled ", " has not fulfilled "},  // 631
    {" in march", " in March"},  // 632
    {" in the year,", " a year, "},  // 633
    {" ole no ", " is no "},  // 634
    {" as as ", " as "},  // 635
    {" Sound ", " Salmi "},  // 636 name
    {" can is ", " can be "},  // 637
    {" that, that ", " , that "},  // 638
    {" the as ", " as "},  // 639
    {" more the ", " even more "},  // 640
    {" even more former ", " even more "},  // 641
    {" Uusi-Seelanti ", " New Zealand "},  // 642 name
    {" him would ", " he would "},  // 643
    {" was would ", " would "},  // 644
    {"Him was ", "He was "},  // 645
    {"would to ", "would "},  // 646
    {" to is ", " is "},  // 647
    {" trump ", " Trump "},  // 648 name
    {" hasn't has ", " has "},  // 649
    {"should to ", "should "},  // 650
    {" her is ", " she is "},  // 651
    {" from they ", " from them "},  // 652
    {" the them ", " them "},  // 653
    {" putin ", " Putin "},  // 654 name
    {"must to ", "must "},  // 655
    {"They was ", "They were "},  // 656
    {" lack from ", " lack of "},  // 657
    {" was been ", " had been "},  // 658
    {" were been ", " had been "},  // 659
    {" biden ", " Biden "},  // 660 name
    {" commented from ", " commented about "},  // 661
    {" comments from ", " comments about "},  // 662
    {" of they ", " of them "},  // 663
    {" From ", " from "},  // 664
    {" allegation from ", "  allegation of "},  // 665
    {" zelenskyi ", " Zelensky "},  // 666 name
    {" allegations from ", "  allegations of "},  // 667
    {" for use from ", "  for use of "},  // 668
    {" on from ", " on "},  // 669
    {" he his ", " his "},  // 670
    {" is must ", " must "},  // 671
    {" stubb ", " Stubb "},  // 672 name
    {" persons was ", " persons were "},  // 673
    {" hear to ", " belong to "},  // 674
    {" were was ", " were "},  // 675
    {" was were ", " was "},  // 676
    {" ff ", " of "},  // 677
    {" marin ", " Marin "},  // 678 name
    {" an one", " one"},  // 679
    {" story from ", " story about "},  // 680
    {" story about here", " story from here"},  // 681
    {" others was ", " others were "},  // 682
    {" central party)", " (centre wing party)"},  // 683
    {" niinist\366 ", " Niinist\366 "},  // 684 name
    {" does not be responsible", " does not answer"},  // 685
    {"Map from ", "Map of "},  // 686
    {"map from ", "map of "},  // 687
    {"mere his ", "merely his "},  // 688
    {"mere her ", "merely her "},  // 689
    {" orpo ", " Orpo "},  // 690 name
    {"easier from ", "easier about "},  // 691
    {"(on the right)", "(right wing party)"},  // 692
    {" optimistic from ", " optimistic about "},  // 693
    {" laugh from ", " laugh about "},  // 694
    {" them were ", " they were "},  // 695
    {" jeesus ", " Jesus "},  // 696 name
    {" they they ", " they "},  // 697
    {"Anything from ", "None of "},  // 698
    {" congested from ", " congested with "},  // 699
    {" plans from ", " plans for "},  // 700
    {" notify from ", " notify about "},  // 701
    {" joulupukki ", " Santa Claus "},  // 702 name
    {" notifying from ", " notifying about "},  // 703
    {" reminder from ", " reminder of "},  // 704
    {" rumour from ", " rumour about "},  // 705
    {" rumours from ", " rumours about "},  // 706
    {" rumoured from ", " rumoured about "},  // 707
    {" matti ", " Matti "},  // 708 name
    {" sign from ", " sign of "},  // 709
    {" signs from ", " signs of "},  // 710
    {" he he ", " he "},  // 711
    {" be been ", " be "},  // 712
    {" bored to ", " bored with "},  // 713
    {" maija ", " Maija "},  // 714 name
    {" opinion from ", " opinion of "},  // 715
    {" pounds in a year", " pounds a year"},  // 716
    {" dollars in a year", " dollars a year"},  // 717
    {" euros in a year", " euros a year"},  // 718
    {" opinions from ", " opinions of "},  // 719
    {" kivi ", " stone "},  // 720 name
    {" picture from ", " picture of "},  // 721
    {" pictures from ", " pictures of "},  // 722
    {" image from ", " image of "},  // 723
    {" images from ", " images of "},  // 724
    {" many is ", " many are "},  // 725
    {" j\344rvi ", " lake "},  // 726 name
    {" almost has ", " has almost "},  // 727
    {" almost have ", " have almost "},  // 728
    {" almost had ", " had almost "},  // 729
    {" almost is ", " is almost "},  // 730
    {" interested to ", " interested in "},  // 731
    {" Usko ", " faith "},  // 732 name
    {" first from ", " first of "},  // 733
    {" proof from ", " proof of "},  // 734
    {" shocked from ", " shocked about "},  // 735
    {" hope from ", " hope for "},  // 736
    {" hopes from ", " hopes for "},  // 737
    {" Kela ", " the Social Insurance Institution "},  // 738 name
    {" hoped from ", " hoped for "},  // 739
    {" relationships to ", " relations with "},  // 740
    {" confirm groups ", " reinforce troops "},  // 741
    {" confirmed groups ", " reinforced troops "},  // 742
    {" hoping from ", " hoping for "},  // 743
    {" Kela ", " the Social Insurance Institution "},  // 744 name
    {" do not still ", " do still not "},  // 745
    {" does not still ", " does still not "},  // 746
    {" per cent from ", " per cent of "},  // 747
    {" photo from ", " photo of "},  // 748
    {" photos from ", " photos of "},  // 749
    {" KELA ", " the Social Insurance Institution "},  // 750 name
    {" Of's", " of"},  // 751
    {" accusation from ", " accusation of "},  // 752
    {" prepare to ", " prepare for "},  // 753
    {" prepared to ", " prepared for "},  // 754
    {" made from ", " made of "},  // 755
    {" fighter Kone ", " fighter plane "},  // 756 name
    {" hit to ", " hit "},  // 757
};

}  // namespace

// The span points straight at kRows, which has static storage, so it stays valid for the whole run
// and nobody has to free it. It is the only way to the table from outside, because kRows sits in
// an unnamed namespace. Element 0 is row 1, and callers must keep the order: " story from here"
// becomes " story about here" in row 680, and only row 681 after it restores " story from here". A
// row put in the middle shifts the numbers after it, which comments here cite, such as 5 and 603.
std::span<const CorrectionRow> EnglishCorrectionsFirstBlock() { return kRows; }

}  // namespace parlento
