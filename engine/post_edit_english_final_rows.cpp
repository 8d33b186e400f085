// The short final correction list of English output: turns back the guard
// forms that the earlier rows and the rules write ("nox", "nx", "shxw" ...).
#include "engine/post_edit.h"

namespace parlento {
namespace {

// A plural owner's "s's" loses its second s ("the parents's car"); a
// singular noun in -ss keeps it: "My boss's room", "the class's teacher".
bool SingularOwnerInSs(std::string_view sentence) { return sentence.find("ss's ") != std::string_view::npos; }

// The spaces are part of each pattern. " Hus " does not find "Hus,", so row 2 stands beside row 1,
// and a replacement must write its spaces back: row 23 leaves one, or the words on either side
// would run together. The list also takes up what the second block writes: its row 732 makes "Stt
// " into "STT ", and row 62 here makes that "Finnish information Office ". Row 55 turns "the
// parents's car" into "the parents' car"; its guard is handed the whole sentence, and one "ss's "
// anywhere in it holds the row back.
constexpr CorrectionRow kRows[] = {
    {" Hus ", " HUS "},  // 1
    {" Hus,", " HUS,"},  // 2
    {" could to ", " could "},  // 3
    {" his a ", " his "},  // 4
    {" his an ", " his "},  // 5
    {" his the ", " his "},  // 6
    {" her a ", " her "},  // 7
    {" her an ", " her "},  // 8
    {" her the ", " her "},  // 9
    {" their a ", " their "},  // 10
    {" their an ", " their "},  // 11
    {" their the ", " their "},  // 12
    {" rumour from ", " rumour about "},  // 13
    {" rumours from ", " rumours about "},  // 14
    {"Rumours from ", "Rumours about "},  // 15
    {" Sparrow ", " Varpunen "},  // 16
    {" Un-", " UN-"},  // 17
    {" arrest warrant from ", " arrest warrant for "},  // 18
    {"Hifk", "HIFK"},  // 19
    {" kiky ", " KIKY "},  // 20
    {" an one ", " one "},  // 21
    {" the their", " their"},  // 22
    {" Person ", " "},  // 23
    {"people is ", "people are "},  // 24
    {"god ", "God "},  // 25
    {" Bunting ", " Sirkku "},  // 26
    {" certain from ", " certain of "},  // 27
    {" to she ", " to her "},  // 28
    {"Bbc", "BBC"},  // 29
    {" Dawn ", " Aamu "},  // 30
    {" criticize from ", " criticize about "},  // 31
    {" criticized from ", " criticized about "},  // 32
    {" my is ", " I am "},  // 33
    {" Bridge ", " Silta "},  // 34
    {"wwf", "WWF"},  // 35
    {" Harbour ", " Satama "},  // 36
    {" seem from the ", " seem "},  // 37
    {" seemed from the ", " seemed "},  // 38
    {" seems from the ", " seems "},  // 39
    {" the another ", " another "},  // 40
    {"Part of ", "Some of "},  // 41
    {"Some from ", "Some of "},  // 42
    {"france", "France"},  // 43
    {"cyprus", "Cyprus"},  // 44
    {" some from ", " some of "},  // 45
    {" knowledgeable from ", " knowledgeable about "},  // 46
    {" its.", " it."},  // 47
    {" is are ", " are "},  // 48
    {" of for ", " of "},  // 49
    {" Liquid ", " Neste "},  // 50
    {" You ", " you "},  // 51
    {" halla-aho ", " Halla-aho "},  // 52
    {"attitude to ", "attitude towards "},  // 53
    {" the today", " today"},  // 54
    {"s's ", "s' ", false, nullptr, SingularOwnerInSs},  // 55, guarded
    {" Ja ", " and "},  // 56
    {" don't would ", " would not "},  // 57
    {" large some of ", " large part of "},  // 58
    {" the yesterday", " yesterday"},  // 59
    {" true fin ", " True Finn "},  // 60
    {" Sea Fortress ", " Suomenlinna "},  // 61
    {"STT ", "Finnish information Office "},  // 62
    {"Stm", "STM"},  // 63
    {"Does their", "Do their"},  // 64
    {" changeses", " changes"},  // 65
    {" from she ", " from her "},  // 66
    {" from he ", " from him "},  // 67
    {" a thousands", " thousands"},  // 68
    {"suomessa", "Suomessa"},  // 69
    {" i ", " I "},  // 70
    {" nn ", " no "},  // 71
    {" n ", " no "},  // 72
    {" to he ", " to him "},  // 73
    {" of themxis ", " of them is "},  // 74
    {" about From ", " about "},  // 75
    {" about from ", " about "},  // 76
    {" there is nox ", " there is no "},  // 77
    {" xonth old ", " month old "},  // 78
    {" of they ", " of them "},  // 79
    {" new year ", " New Year "},  // 80
    {" nx ", " no "},  // 81
    {" nox ", " no "},  // 82
    {" shxw ", " show "},  // 83
    {" not longer ", " no longer "},  // 84
};

}  // namespace

// The table sits in an unnamed namespace, so the second block's file can have its own kRows
// without a clash, and this function is what hands the rows out. The span copies nothing: it
// points at an array that lasts as long as the program, so a caller may keep it. Its length comes
// from the array's type, so a new row needs no count changed. The numbers behind the rows are only
// comments, and a row put in the middle shifts those after it.
std::span<const CorrectionRow> EnglishFinalCorrections() { return kRows; }

}  // namespace parlento
