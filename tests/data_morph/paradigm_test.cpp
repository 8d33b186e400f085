// The Finnish tables checked against real forms, read the way the paradigm
// builder and the stem rebuild read them (without the builder's hand-written
// override rows, so these forms come from the tables and the builder's
// vowel-harmony mending alone).
#include <gtest/gtest.h>

#include "morph_reader.h"

using morphtest::W;

namespace {

// Read on the first call and then shared by the tests here; being const, the tables cannot be
// changed by one test for the next. A file that cannot be opened raises no error at this point:
// the tables then hold just the program's own rows and rules, and the trouble shows up in the
// look-ups.
const morphtest::MorphTables& Tables() {
  static const morphtest::MorphTables tables =
      morphtest::ReadTables(morphtest::ReadFileBytes(std::string(PARLENTO_DATA_DIR) + "/Kalvio.mph"));
  return tables;
}

// One noun with its whole forms, not endings, in UTF-8. The order of the fields is not the slot
// order of BuildNoun: partSg is slot 7 and partPl slot 4, and the two stems at the end are slots 5
// and 6.
struct NounCase {
  // Also a dictionary word for the noun stem-rule test, so a noun that serves as a base there has
  // to stay in the list.
  const char* word;
  const char* genSg;
  const char* genPl;
  const char* nomPl;
  const char* partSg;
  const char* partPl;
  const char* illSg;
  // BuildNoun cuts the plural stem from this form: "kaloihin" gives "kaloi" and "koiriin" gives
  // "koiri".
  const char* illPl;
  const char* sgStem;
  const char* plStem;  // "" where the plural stem cannot come out right (see below)
};

// Words of different inflection types. The plural stem is derived from the
// illative plural, which has the strong grade: for a word with ordinary
// consonant gradation (lupa: luvissa, but lupiin) it is not checked.
const NounCase kNouns[] = {
    {"talo", "talon", "talojen", "talot", "taloa", "taloja", "taloon", "taloihin", "talo", "taloi"},
    {"lupa", "luvan", "lupien", "luvat", "lupaa", "lupia", "lupaan", "lupiin", "luva", ""},
    {"kirje", "kirjeen", "kirjeiden", "kirjeet", "kirjettä", "kirjeitä", "kirjeeseen", "kirjeihin", "kirjee", "kirjei"},
    {"nainen", "naisen", "naisten", "naiset", "naista", "naisia", "naiseen", "naisiin", "naise", "naisi"},
    {"vesi", "veden", "vesien", "vedet", "vettä", "vesiä", "veteen", "vesiin", "vede", "vesi"},
    {"käsi", "käden", "käsien", "kädet", "kättä", "käsiä", "käteen", "käsiin", "käde", "käsi"},
    {"hevonen", "hevosen", "hevosten", "hevoset", "hevosta", "hevosia", "hevoseen", "hevosiin", "hevose", "hevosi"},
    {"kaunis", "kauniin", "kauniiden", "kauniit", "kaunista", "kauniita", "kauniiseen", "kauniihin", "kaunii", "kaunii"},
    {"puhelin", "puhelimen", "puhelimien", "puhelimet", "puhelinta", "puhelimia", "puhelimeen", "puhelimiin", "puhelime", "puhelimi"},
    {"kala", "kalan", "kalojen", "kalat", "kalaa", "kaloja", "kalaan", "kaloihin", "kala", "kaloi"},
    {"koira", "koiran", "koirien", "koirat", "koiraa", "koiria", "koiraan", "koiriin", "koira", "koiri"},
    {"päivä", "päivän", "päivien", "päivät", "päivää", "päiviä", "päivään", "päiviin", "päivä", "päivi"},
    {"kirja", "kirjan", "kirjojen", "kirjat", "kirjaa", "kirjoja", "kirjaan", "kirjoihin", "kirja", "kirjoi"},
    {"maa", "maan", "maiden", "maat", "maata", "maita", "maahan", "maihin", "maa", "mai"},
    {"työ", "työn", "töiden", "työt", "työtä", "töitä", "työhön", "töihin", "työ", "töi"},
    {"tie", "tien", "teiden", "tiet", "tietä", "teitä", "tiehen", "teihin", "tie", "tei"},
    {"ovi", "oven", "ovien", "ovet", "ovea", "ovia", "oveen", "oviin", "ove", "ovi"},
    {"mies", "miehen", "miesten", "miehet", "miestä", "miehiä", "mieheen", "miehiin", "miehe", "miehi"},
    {"lapsi", "lapsen", "lasten", "lapset", "lasta", "lapsia", "lapseen", "lapsiin", "lapse", "lapsi"},
    {"uusi", "uuden", "uusien", "uudet", "uutta", "uusia", "uuteen", "uusiin", "uude", "uusi"},
    {"pieni", "pienen", "pienten", "pienet", "pientä", "pieniä", "pieneen", "pieniin", "piene", "pieni"},
    {"kieli", "kielen", "kielten", "kielet", "kieltä", "kieliä", "kieleen", "kieliin", "kiele", "kieli"},
    {"kysymys", "kysymyksen", "kysymysten", "kysymykset", "kysymystä", "kysymyksiä", "kysymykseen", "kysymyksiin", "kysymykse", "kysymyksi"},
    {"kauneus", "kauneuden", "kauneuksien", "kauneudet", "kauneutta", "kauneuksia", "kauneuteen", "kauneuksiin", "kauneude", "kauneuksi"},
    {"huone", "huoneen", "huoneiden", "huoneet", "huonetta", "huoneita", "huoneeseen", "huoneihin", "huonee", "huonei"},
    {"vapaa", "vapaan", "vapaiden", "vapaat", "vapaata", "vapaita", "vapaaseen", "vapaihin", "vapaa", "vapai"},
    {"sisar", "sisaren", "sisarien", "sisaret", "sisarta", "sisaria", "sisareen", "sisariin", "sisare", "sisari"},
    {"kevät", "kevään", "kevätten", "keväät", "kevättä", "keväitä", "kevääseen", "keväihin", "kevää", "keväi"},
    // consonant gradation
    {"hammas", "hampaan", "hampaiden", "hampaat", "hammasta", "hampaita", "hampaaseen", "hampaihin", "hampaa", "hampai"},
    {"ranne", "ranteen", "ranteiden", "ranteet", "rannetta", "ranteita", "ranteeseen", "ranteihin", "rantee", "rantei"},
    {"onneton", "onnettoman", "onnettomien", "onnettomat", "onnetonta", "onnettomia", "onnettomaan", "onnettomiin", "onnettoma", "onnettomi"},
    {"pelto", "pellon", "peltojen", "pellot", "peltoa", "peltoja", "peltoon", "peltoihin", "pello", ""},
    {"katu", "kadun", "katujen", "kadut", "katua", "katuja", "katuun", "katuihin", "kadu", ""},
    {"kaupunki", "kaupungin", "kaupunkien", "kaupungit", "kaupunkia", "kaupunkeja", "kaupunkiin", "kaupunkeihin", "kaupungi", ""},
    {"aika", "ajan", "aikojen", "ajat", "aikaa", "aikoja", "aikaan", "aikoihin", "aja", ""},
    // vowel harmony the ending alone does not decide
    {"ihminen", "ihmisen", "ihmisten", "ihmiset", "ihmistä", "ihmisiä", "ihmiseen", "ihmisiin", "ihmise", "ihmisi"},
    {"punainen", "punaisen", "punaisten", "punaiset", "punaista", "punaisia", "punaiseen", "punaisiin", "punaise", "punaisi"},
    {"sininen", "sinisen", "sinisten", "siniset", "sinistä", "sinisiä", "siniseen", "sinisiin", "sinise", "sinisi"},
    {"saari", "saaren", "saarten", "saaret", "saarta", "saaria", "saareen", "saariin", "saare", "saari"},
};

// Slots 3 and 5 are derived from slot 1, and slot 6 from slot 9. One wrong genitive field in a row
// therefore shows up as three failures: genitive singular, nominative plural and singular stem.
TEST(NounParadigms, TablesGiveTheFormsOfEachInflectionType) {
  for (const auto& c : kNouns) {
    // Endings are matched and cut by bytes, so "käsi" has to be four bytes here, not the five it
    // takes in UTF-8.
    std::string word = W(c.word);
    std::array<std::string, 10> slots;
    int cut = 0;
    // Without a match there are no forms to compare. ASSERT ends the whole test, so the nouns
    // after a failing one go unchecked, while the EXPECT lines below report and go on.
    ASSERT_TRUE(morphtest::BuildNoun(Tables(), word, slots, cut)) << c.word;
    // The subtraction below is unsigned: with cut above the length it would wrap, and substr would
    // return the whole word as the stem. "ovi" must therefore come back with cut 3, which leaves
    // an empty stem.
    ASSERT_LE(static_cast<std::size_t>(cut), word.size()) << c.word;
    std::string stem = word.substr(0, word.size() - cut);
    auto form = [&](int slot) { return stem + slots[slot]; };
    EXPECT_EQ(form(1), W(c.genSg)) << c.word << " genitive singular";
    EXPECT_EQ(form(2), W(c.genPl)) << c.word << " genitive plural";
    EXPECT_EQ(form(3), W(c.nomPl)) << c.word << " nominative plural";
    // Slots 7 and 4 are the ones the vowel mending can change. "hevonen" gets its "a" from the "o"
    // in the window "hevo"; "ihminen" has no deciding letter in "ihmi", so the "ä" has to come
    // from the row itself.
    EXPECT_EQ(form(7), W(c.partSg)) << c.word << " partitive singular";
    EXPECT_EQ(form(4), W(c.partPl)) << c.word << " partitive plural";
    EXPECT_EQ(form(8), W(c.illSg)) << c.word << " illative singular";
    EXPECT_EQ(form(9), W(c.illPl)) << c.word << " illative plural";
    EXPECT_EQ(form(5), W(c.sgStem)) << c.word << " singular stem";
    // For "lupa" slot 6 comes out as "lupi", cut from "lupiin", so there is no true form to
    // compare it with.
    if (*c.plStem) {
      EXPECT_EQ(form(6), W(c.plStem)) << c.word << " plural stem";
    }
  }
}

TEST(NounParadigms, ProgramsOwnRowServesLupaWords) {
  std::array<std::string, 10> slots;
  int cut = 0;
  // "slupa/" is looked for in longEndings before "lupa/" in endings. The program's own row 1431 is
  // read only if the cell "lupa/" stands at offset 7150, since 7150 / 5 + 1 = 1431; a cell added
  // or lost before it would lead to another row.
  ASSERT_TRUE(morphtest::BuildNoun(Tables(), "kalastuslupa", slots, cut));
  // Leaves "kalastus" as the stem, so slot 1 makes "kalastusluvan". A five-letter match would
  // report 4 as well, so it is the two slots below that show which row was read.
  EXPECT_EQ(cut, 4);
  EXPECT_EQ(slots[1], "luvan");
  EXPECT_EQ(slots[9], "lupiin");
}

// One verb with its six forms in the order of slots 1 to 6. The first three are the stems that
// take the personal endings: "puhu" is the base of "puhun".
struct VerbCase {
  // At least four letters, the shortest ending BuildVerb looks for. "olla" is matched whole and
  // leaves an empty stem.
  const char* verb;
  const char* present;
  const char* past;
  const char* conditional;
  const char* participle;
  const char* participlePlural;
  const char* passivePast;
};

// Also the dictionary of the verb stem-rule test. A verb added here can make an earlier rule of a
// walk succeed there and so change its result.
const VerbCase kVerbs[] = {
    {"puhua", "puhu", "puhui", "puhuisi", "puhunut", "puhuneet", "puhuttiin"},
    {"tulla", "tule", "tuli", "tulisi", "tullut", "tulleet", "tultiin"},
    {"juosta", "juokse", "juoksi", "juoksisi", "juossut", "juosseet", "juostiin"},
    {"haluta", "halua", "halusi", "haluaisi", "halunnut", "halunneet", "haluttiin"},
    {"tarvita", "tarvitse", "tarvitsi", "tarvitsisi", "tarvinnut", "tarvinneet", "tarvittiin"},
    {"nähdä", "näe", "näki", "näkisi", "nähnyt", "nähneet", "nähtiin"},
    {"tehdä", "tee", "teki", "tekisi", "tehnyt", "tehneet", "tehtiin"},
    {"muistaa", "muista", "muisti", "muistaisi", "muistanut", "muistaneet", "muistettiin"},
    {"antaa", "anna", "antoi", "antaisi", "antanut", "antaneet", "annettiin"},
    {"lukea", "lue", "luki", "lukisi", "lukenut", "lukeneet", "luettiin"},
    {"tuntea", "tunne", "tunsi", "tuntisi", "tuntenut", "tunteneet", "tunnettiin"},
    {"voida", "voi", "voi", "voisi", "voinut", "voineet", "voitiin"},
    {"saada", "saa", "sai", "saisi", "saanut", "saaneet", "saatiin"},
    {"juoda", "juo", "joi", "joisi", "juonut", "juoneet", "juotiin"},
    {"olla", "ole", "oli", "olisi", "ollut", "olleet", "oltiin"},
    {"mennä", "mene", "meni", "menisi", "mennyt", "menneet", "mentiin"},
    {"kuunnella", "kuuntele", "kuunteli", "kuuntelisi", "kuunnellut", "kuunnelleet", "kuunneltiin"},
    {"valita", "valitse", "valitsi", "valitsisi", "valinnut", "valinneet", "valittiin"},
    {"rohkaista", "rohkaise", "rohkaisi", "rohkaisisi", "rohkaissut", "rohkaisseet", "rohkaistiin"},
    {"vanheta", "vanhene", "vanheni", "vanhenisi", "vanhennut", "vanhenneet", "vanhettiin"},
    {"hypätä", "hyppää", "hyppäsi", "hyppäisi", "hypännyt", "hypänneet", "hypättiin"},
    {"sallia", "salli", "salli", "sallisi", "sallinut", "sallineet", "sallittiin"},
    {"laskea", "laske", "laski", "laskisi", "laskenut", "laskeneet", "laskettiin"},
    {"ottaa", "ota", "otti", "ottaisi", "ottanut", "ottaneet", "otettiin"},
    {"pitää", "pidä", "piti", "pitäisi", "pitänyt", "pitäneet", "pidettiin"},
    {"kirjoittaa", "kirjoita", "kirjoitti", "kirjoittaisi", "kirjoittanut", "kirjoittaneet", "kirjoitettiin"},
};

// The six slots are plain fields of the record. Nothing is derived as it is for nouns, so a wrong
// form points straight at the record that was found.
TEST(VerbParadigms, RecordsGiveTheSixFormsOfEachVerbType) {
  for (const auto& c : kVerbs) {
    std::string verb = W(c.verb);
    std::array<std::string, 7> slots;
    int cut = 0;
    ASSERT_TRUE(morphtest::BuildVerb(Tables(), verb, slots, cut)) << c.verb;
    // Needs no length check: BuildVerb matches n letters only in a verb that has that many, so cut
    // cannot exceed the length.
    std::string stem = verb.substr(0, verb.size() - cut);
    EXPECT_EQ(stem + slots[1], W(c.present)) << c.verb;
    EXPECT_EQ(stem + slots[2], W(c.past)) << c.verb;
    EXPECT_EQ(stem + slots[3], W(c.conditional)) << c.verb;
    EXPECT_EQ(stem + slots[4], W(c.participle)) << c.verb;
    EXPECT_EQ(stem + slots[5], W(c.participlePlural)) << c.verb;
    EXPECT_EQ(stem + slots[6], W(c.passivePast)) << c.verb;
  }
}

TEST(VerbParadigms, TietaaKeepsTheProgramsOwnFiveLetterRecord) {
  // The builder's own rows for "-ietää" words expect the record of five
  // letters the program puts first; no record of the file may shadow it.
  std::array<std::string, 7> slots;
  int cut = 0;
  // BuildVerb looks for "/tietää#" first and for "/ietää#" next. The program's record starts at
  // offset 0, so it wins over a later one with the same ending; a six-letter record is what could
  // come before it.
  ASSERT_TRUE(morphtest::BuildVerb(Tables(), W("tietää"), slots, cut));
  // A six-letter record would give 6 here. Cut 5 leaves "t", and "t" + "iedä" makes "tiedä".
  EXPECT_EQ(cut, 5);
  EXPECT_EQ(slots[1], W("iedä"));
  EXPECT_EQ(slots[4], "iennyt");
}

TEST(StemRules, InflectedNounsLeadBackToTheirDictionaryForm) {
  std::set<std::string> dictionary;
  // The words need the same one-byte letters as the rules, or a base such as "käsi" would not be
  // found. The set also steers the walk, which stops at the first rewritten form it contains.
  for (const auto& c : kNouns) dictionary.insert(W(c.word));
  struct Case {
    // Rule rows follow the slot numbers of BuildNoun: row 1 undoes the genitive singular, row 7
    // the partitive singular, row 9 the illative plural.
    int row;
    // Must not be a dictionary word itself, because RebuildNoun would then return it before trying
    // a rule.
    const char* form;
    const char* base;
  };
  // "hevosia" in row 4 starts with the two-letter tail "ia", which leaves "hevos", the beginning
  // of no listed noun. With three letters the built-in rule "sia#nen" gives "hevo" + "nen",
  // "hevonen".
  const Case cases[] = {
      {1, "talon", "talo"},       {1, "naisen", "nainen"},     {1, "veden", "vesi"},
      {1, "kauniin", "kaunis"},   {1, "puhelimen", "puhelin"}, {1, "kysymyksen", "kysymys"},
      {2, "naisten", "nainen"},   {2, "kirjeiden", "kirje"},   {3, "kädet", "käsi"},
      {3, "hampaat", "hammas"},   {4, "hevosia", "hevonen"},   {4, "huoneita", "huone"},
      {5, "luva", "lupa"},        {5, "kauneude", "kauneus"},  {6, "naisi", "nainen"},
      {7, "vettä", "vesi"},       {7, "hevosta", "hevonen"},   {8, "taloon", "talo"},
      {8, "kirjeeseen", "kirje"}, {9, "käsiin", "käsi"},       {9, "kysymyksiin", "kysymys"},
  };
  // A walk that finds nothing returns an empty string, which alone would not tell the case, so row
  // and form are added to the message.
  for (const auto& c : cases)
    EXPECT_EQ(morphtest::RebuildNoun(Tables(), c.row, W(c.form), dictionary), W(c.base))
        << "row " << c.row << " " << c.form;
}

TEST(StemRules, InflectedVerbsLeadBackToTheirDictionaryForm) {
  std::set<std::string> dictionary;
  for (const auto& c : kVerbs) dictionary.insert(W(c.verb));
  struct Case {
    // 1 to 6, in the slot order of BuildVerb: row 1 undoes the present stem, row 4 the participle,
    // row 6 the passive past.
    int row;
    const char* form;
    const char* base;
  };
  // The bases have to be in kVerbs. "näki" shows why the dictionary is needed: the built-in rule
  // "ki#kea" of row 2 makes "näkea", which is no word there, and the walk has to go on until a
  // rule gives "nähdä".
  const Case cases[] = {
      {1, "tule", "tulla"},         {1, "halua", "haluta"},        {2, "puhui", "puhua"},
      {2, "näki", "nähdä"},         {2, "tarvitsi", "tarvita"},    {3, "haluaisi", "haluta"},
      {3, "tekisi", "tehdä"},       {4, "tullut", "tulla"},        {4, "halunnut", "haluta"},
      {5, "juosseet", "juosta"},    {6, "tehtiin", "tehdä"},       {6, "puhuttiin", "puhua"},
  };
  // EXPECT lets the remaining cases run after a failure, so one run shows all the rows that are
  // wrong.
  for (const auto& c : cases)
    EXPECT_EQ(morphtest::RebuildVerb(Tables(), c.row, W(c.form), dictionary), W(c.base))
        << "row " << c.row << " " << c.form;
}

}  // namespace
