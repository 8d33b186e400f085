// The correction list of Finnish output, applied row by row in this order.
#include "engine/post_edit.h"
#include "engine/procedures.h"

#include <cctype>
#include <string>

#include "core/cp1252.h"
#include "finnish/verb_forms.h"

namespace parlento {
namespace {

// 195a: "Omena" is the firm "Apple" only where the user typed the name, with
// its capital and as a word of its own; the fruit ("The apple is sweet.",
// "Apples are sweet.") stays "omena".
bool NoAppleTyped() {
  const std::string_view typed = SourceSentences(SentenceIndex).get().str();
  if (typed.empty()) return false;  // no sentence to read: the row as it stands
  for (std::size_t p = core::FindIn(typed, "Apple"); p != std::string_view::npos;
       p = core::FindIn(typed, "Apple", p + 1)) {
    const std::size_t end = p + 5;
    if (end == typed.size() || !std::isalpha(static_cast<unsigned char>(typed[end]))) return false;
  }
  return true;
}

// 205a: "Yleen" is the broadcaster's form only where the user typed "Yle"
// as a word of its own; "usually" opening a sentence is "Yleens\xE4" ("Ylens\xE4"
// was no word).
bool NoYleTyped() {
  const std::string_view typed = SourceSentences(SentenceIndex).get().str();
  if (typed.empty()) return false;  // no sentence to read: the row as it stands
  for (std::size_t p = core::FindIn(typed, "Yle"); p != std::string_view::npos; p = core::FindIn(typed, "Yle", p + 1)) {
    const std::size_t end = p + 3;
    if (end == typed.size() || !std::isalpha(static_cast<unsigned char>(typed[end]))) return false;
  }
  return true;
}

// 68a: "ii " is a slip of the rules' endings, but the present of a verb in
// -iä ends so: "Hän leikkii puistossa.", "etsii", "tanssii", "oppii" (the
// row made them pasts: "leikki").
bool PresentInIi(std::string_view sentence) {
  for (std::size_t at = sentence.find("ii "); at != std::string_view::npos; at = sentence.find("ii ", at + 1)) {
    std::size_t begin = at;
    while (begin > 0 && sentence[begin - 1] != ' ') --begin;
    std::string word(sentence.substr(begin, at + 2 - begin));
    for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    const verb_forms::Reading* reading = verb_forms::Find(word);
    if (reading != nullptr && reading->kind == verb_forms::Kind::kPresentThird) return true;
    // (Everyday verbs in -iä outside the index of the commonest.)
    if (word == "leikkii" || word == "tanssii" || word == "k\xE4rsii") return true;
  }
  return false;
}

// 144a: "kerrot" is the second person itself after "sin\xE4": "You tell me."
// gives "Sin\xE4 kerrot minulle." (the row made it "kertoo").
// Rows 190 to 193 ("opettajasta" gives "opettajalta": from a person in
// -ja) are passed over where the word in -jasta is a place or a book:
// a capitalised word after the first ("Hän tuli Espanjasta.", not
// "Espanjalta") or a word in -kirjasta ("Pidän tästä kirjasta."), or
// any word whose "j" follows "h", "l" or "r": a person in -ja is a doer in
// -aja, -ijä, -ooja ("opettaja", "myyjä"), while "lahja", "kirja", "sarja"
// and "kalja" are things ("She thanked me for the gift." gives "Hän kiitti
// minua lahjasta.", was "lahjalta").
bool JaPlaceOrBook(std::string_view sentence) {
  for (const std::string_view ending : {std::string_view("jasta"), std::string_view("j\xE4st\xE4")}) {
    for (std::size_t at = sentence.find(ending); at != std::string_view::npos; at = sentence.find(ending, at + 1)) {
      std::size_t begin = at;
      while (begin > 0 && sentence[begin - 1] != ' ') --begin;
      const unsigned char first = static_cast<unsigned char>(sentence[begin]);
      if (begin > 0 && cp1252::Lower(first) != first) return true;
      if (at >= begin + 3 && sentence.substr(at - 3, 3) == std::string_view("kir")) return true;
      if (at > begin && std::string_view("hlr").find(sentence[at - 1]) != std::string_view::npos) return true;
    }
  }
  return false;
}

// 83a: "että oli" after a verb is the clause of "that" ("He said that it
// was late." gives "Hän sanoi, että oli myöhä."; the row, for a relative
// "that" after a noun, made it "Hän sanoi joka oli myöhä").
bool ThatClauseAfterVerb(std::string_view sentence) {
  for (std::size_t at = sentence.find(" ett\xE4 oli "); at != std::string_view::npos;
       at = sentence.find(" ett\xE4 oli ", at + 1)) {
    std::size_t end = at;
    if (end > 0 && sentence[end - 1] == ',') --end;
    std::size_t begin = end;
    while (begin > 0 && sentence[begin - 1] != ' ') --begin;
    std::string word(sentence.substr(begin, end - begin));
    for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    // (The one told may stand between: "Hän kertoi minulle, että ...".)
    if (begin > 1 && (word == "minulle" || word == "sinulle" || word == "h\xE4nelle" || word == "meille" ||
                      word == "teille" || word == "heille")) {
      end = begin - 1;
      begin = end;
      while (begin > 0 && sentence[begin - 1] != ' ') --begin;
      word.assign(sentence.substr(begin, end - begin));
      for (char& c : word) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    }
    if (verb_forms::IsFinite(word) || verb_forms::Find(word) != nullptr) return true;
  }
  return false;
}

bool SecondPersonTells(std::string_view sentence) {
  return sentence.find("in\xE4 kerrot ") != std::string_view::npos;
}

constexpr CorrectionRow kRows[] = {
    {" I ", " min\344 "},  // 1
    {"You ", "Sin\344 "},  // 2
    {"We ", "Me "},  // 3
    {" Leipuri", " Baker"},  // 4
    {"v\344henn\344m\344\344n", "v\344hent\344m\344\344n"},  // 5
    {"noitoja ", "noita "},  // 6
    {" in ", "in "},  // 7
    {"stimi\344 ", "sti "},  // 8
    {"kauteksi", "kaudeksi"},  // 9
    {" teee ", " joka tekee "},  // 10
    {" olee ", " ole "},  // 11
    {" by ", " "},  // 12
    {" By ", " "},  // 13
    {" lis\344\344n ", " lis\344\344 "},  // 14
    {" Minut ", " minut "},  // 15
    {"kuunin ", "kuun "},  // 16
    {" tuhansioita ", " tuhansia "},  // 17
    {"Kxn ", "Kun "},  // 18
    {"kxn ", "kun "},  // 19
    {" eun ", " eu:n "},  // 20
    {" of ", "  "},  // 21
    {"year-old", "vuotta vanha"},  // 22
    {" ienin ", " ien "},  // 23
    {" trumpin ", " Trumpin "},  // 24
    {"Eun ", "EU:n "},  // 25
    {" tain ", " tai "},  // 26
    {" kerroo ", " kertoo "},  // 27
    {"damaan ", "tamaan "},  // 28
    {"duvat", "tuvat"},  // 29
    {" numeroii", " luvut "},  // 30
    {" rakennemaan ", " rakentaa "},  // 31
    {" H\344nen ", " h\344nen "},  // 32
    {"Was ", "Oli "},  // 33
    {" kaksien ", " kahden "},  // 34
    {"Were ", "Oli "},  // 35
    {":oja ", " "},  // 36
    {" luoo ", " luo "},  // 37
    {":i", ":"},  // 38
    {" jan ", " ja "},  // 39
    {" jan ", " ja "},  // 40
    {":nin ", ":n "},  // 41
    {" muuta ", " muita "},  // 42
    {" ei olla ", " ei ole "},  // 43
    {" luee ", " lue "},  // 44
    {"llinen ja ", "llisen ja "},  // 45
    {"inenin ", "isen "},  // 46
    // Only a mid-sentence "Olen" is lowered: at the start the row left a
    // blank for the first word (" olen ollut t\344\344ll\344").
    {" Olen ", " olen "},  // 47
    {" joka joka ", " "},  // 48
    {"nnamaan ", "ntamaan "},  // 49
    {"nn\344m\344\344n ", "nt\344m\344\344n "},  // 50
    {"dee ", "tee "},  // 51
    {"uk:", "UK:"},  // 52
    {" is ", " on "},  // 53
    {" nytt\344 ", " nyt "},  // 54
    {"tuiksi", "duiksi"},  // 55
    {" Kun ", " "},  // 56
    {" kkk ", " kun "},  // 57
    {"divat ", "tivat "},  // 58
    {"div\344t ", "tiv\344t "},  // 59
    {" is:n ", " on "},  // 60
    {" By ", " "},  // 61
    {" 'was ", " 'oli "},  // 62
    {" 'was ", " 'oli "},  // 63
    {" aikoissa", " ajoissa"},  // 64
    {":ien ", " "},  // 65
    {"ssassa ", "ssa "},  // 66
    {"ss\344ss\344 ", "ss\344 "},  // 67
    {"ii ", "i ", false, nullptr, PresentInIi},  // 68, 68a
    {"luopunut", "luovunut"},  // 69
    {"Uk ", "UK "},  // 70
    {"They ", "He "},  // 71
    {"She ", "H\344n "},  // 72
    {"It ", "Se "},  // 73
    {"tuilla ", "duilla "},  // 74
    {"-juoksu ", "-hoidettu "},  // 75
    {" olisi on ", " olisi "},  // 76
    {"dissa", "tissa"},  // 77
    {"elsingiin", "elsinkiin"},  // 78
    {"yhdess\344n", "yhdess\344"},  // 79
    {"daa ", "taa "},  // 80
    {"teksi ", "deksi "},  // 81
    {"oii ", "oi "},  // 82
    {" ett\344 oli ", " joka oli ", false, nullptr, ThatClauseAfterVerb},  // 83, 83a
    {" tojuu ", " torjuu "},  // 84
    {" kuita ", " kuuta "},  // 85
    {"olleelle ", " "},  // 86
    {"dumaan ", "tumaan "},  // 87
    {"muu maita", "muiden maiden"},  // 88
    {" :ssa", " "},  // 89
    {" Ruusu ", " Rose "},  // 90
    {"lln ", "lla "},  // 91
    {"Had ", "Oli "},  // 92
    {" sotteesta", " sotesta"},  // 93
    {" uus ", " uuta "},  // 94
    {" yys ", " yyt\344 "},  // 95
    {"senen ", "sen "},  // 96
    {"ymm\344rr\344m\344\344n", "ymm\344rt\344m\344\344n"},  // 97
    {"kuulle", "kuun"},  // 98
    {" be ", " olla "},  // 99
    {" ett\344 ovat ", " jotka ovat "},  // 100
    {" ett\344 are ", " jotka ovat "},  // 101
    {"vassoja ", "vissa "},  // 102
    {"v\344ss\366j\344 ", "viss\344 "},  // 103
    {" with ", " "},  // 104
    {" Hamaan ", " Hamasin "},  // 105
    {"\373", "-"},  // 106
    {" its ", " sen "},  // 107
    {" having ", " kun "},  // 108
    {" laptta", " lasta "},  // 109
    {"uroova", "uroopa"},  // 110
    {" uudenej\344 ", " uusia "},  // 111
    {" her ", " h\344nen "},  // 112
    {" his ", " h\344nen "},  // 113
    {" v\344h\344nin ", " v\344h\344n "},  // 114
    {" lis\344it\344 ", " lis\344\344 "},  // 115
    {" lisi\344 ", " lis\344\344 "},  // 116
    {"Lis\344it\344 ", "Lis\344\344 "},  // 117
    {" ei ei ", " ei "},  // 118
    {"Beiruen ", "Beirutin "},  // 119
    {" not ", " "},  // 120
    {"Our ", "Meid\344n "},  // 121: kept the capital of the sentence's first word
    {" our ", " meid\344n "},  // 122
    {"Your ", "Sinun "},  // 123
    {" your ", " sinun "},  // 124
    {" To-", " "},  // 125
    {"H\344n ovat", "He ovat"},  // 126
    {"Hamaan", "Hamasin"},  // 127
    {"hamaan", "Hamasin"},  // 128
    {"h\344n ovat", "he ovat"},  // 129
    {"My ", "Minun "},  // 130
    {" my ", " minun "},  // 131
    {"Their ", "Heid\344n "},  // 132: no blank of its own before the word
    {" their ", " heid\344n "},  // 133
    {"His ", "H\344nen "},  // 134
    {" his ", " h\344nen "},  // 135
    {"It ", "Se "},  // 136
    {" upon ", " kun "},  // 137
    {" it.", " sit\344."},  // 138
    {" it ", " se "},  // 139
    {"mmen ", "mman "},  // 140
    {"mmenia ", "mmin "},  // 141
    {" Ei ", " Numero "},  // 142
    {" they ", " he "},  // 143
    {" kerrot ", " kertoo ", false, nullptr, SecondPersonTells},  // 144, 144a
    {"ty\366lle", "ty\366h\366n"},  // 145
    {" aioo ", " aikoo "},  // 146
    {"teem\344ss\344", "tekem\344ss\344"},  // 147
    {"haksessa", "on"},  // 148
    {"hinlle", "hin"},  // 149
    {" vaimen ", " ainoa "},  // 150
    {"been", "ollut"},  // 151
    {" usa:", " USA:"},  // 152
    {"Putinnin", "Putinin"},  // 153
    {"Sdp", "SDP"},  // 154
    {"afp", "AFP"},  // 155
    {" i ", " min\344 "},  // 156
    {" I ", " min\344 "},  // 157
    {" you ", " sin\344 "},  // 158
    {" we ", " me "},  // 159
    {" she ", " h\344n "},  // 160
    {"Bbc", "BBC"},  // 161
    {" Usa ", " USA "},  // 162
    {" has ", " on "},  // 163
    {" have ", " on "},  // 164
    {" had ", " oli "},  // 165
    {" for", " "},  // 166
    {" from", " "},  // 167
    {" on:n ", " on "},  // 168
    {"hinlle", "lle "},  // 169
    {" l\344htien aloitti ", " l\344htien "},  // 170
    {" a by ", " by "},  // 171
    {"suomessa", "Suomessa"},  // 172
    {" tei ", " teki "},  // 173
    {"miehesta", "miehelta"},  // 174
    {"euroov", "euroop"},  // 175
    {" usan ", " USA:n "},  // 176
    {" ei ole ole ", " ei "},  // 177
    {" penin ", " PPE:n "},  // 178
    {" on ei ", " ei ole "},  // 179
    {" ei on ", " ei ole "},  // 180
    {" se s ", " sen "},  // 181
    {"myyt\344\344n", "myyd\344\344n"},  // 182
    {"\344\344\344", "\344\344", kUnlessTyped},  // 183 (not in a word typed so: "Aaaargh")
    {"aaa", "aa", kUnlessTyped},  // 184
    {" has ", " on "},  // 185
    {" have ", " on "},  // 186
    {"ksiaa ", "ksia "},  // 187
    {" are ", " ovat "},  // 188
    {" does ", " onko "},  // 189
    {"jasta ", "jalta ", false, nullptr, JaPlaceOrBook},  // 190
    {"jasta.", "jalta.", false, nullptr, JaPlaceOrBook},  // 191
    {"j\344st\344 ", "j\344lt\344 ", false, nullptr, JaPlaceOrBook},  // 192
    {"j\344st\344.", "j\344lt\344.", false, nullptr, JaPlaceOrBook},  // 193
    {" been.", " ollut."},  // 194
    {"Omena", "Apple", false, NoAppleTyped},  // 195, 195a
    {"tettaan", "tetaan"},  // 196
    {"tett\344\344n", "tet\344\344n"},  // 197
    {"tattaan", "tataan"},  // 198
    {"t\344tt\344\344n", "t\344t\344\344n"},  // 199
    {"ttaan", "taan"},  // 200
    {"tt\344\344n", "t\344\344n"},  // 201
    {"varastoitaan", "varastoidaan"},  // 202
    {"ihmisi\344\344", "ihmisi\344"},  // 203
    {" to home", " at home"},  // 204
    {"Yleen", "Ylen", false, NoYleTyped},  // 205, 205a
    {"pid\344v\344t", "pit\344v\344t"},  // 206
    {"ptta ", "sta "},  // 207
    {"ptta ", "sta "},  // 208
    {"nnn", "n"},  // 209
    {" as ", " "},  // 210
    {" I ", " min\344 "},  // 211
    {" Iii ", " III "},  // 212
    {"damaan", "tamaan"},  // 213
    {"sestin ", "sesti "},  // 214
    // Shortens a run of three e ("eleee " gives "elee ", which row 216 meets);
    // "ee " alone is the ending of correct forms ("tekee", "lukee", "menee").
    {"eee ", "ee "},  // 215
    {" elee ", " ele "},  // 216
};

}  // namespace

std::span<const CorrectionRow> FinnishCorrections() { return kRows; }

}  // namespace parlento
