// Finnish forms of real words as the English-to-Finnish chain builds them
// from the paradigm tables of the build: the nine noun forms, and the verb
// forms the conjugation reads.
#include "tests/phrases/fixture.h"

namespace parlento::testing_phrases {
namespace {

class WordForms : public PhrasesTest {
 protected:
  // Slots 1..9 (nouns) or 1..7 (verbs) as the callers build them, "/"
  // between.
  static std::string Forms(int mode, const char* word) {
    Num m = mode;
    Text w = W(word);
    BuildFinnishParadigm(m, w);
    std::string out;
    const int last = mode == 1 ? 9 : 7;
    for (int slot = 1; slot <= last; ++slot) {
      Text stem = Left(w, Len(w) - FormCut);
      out += (stem.bad() ? std::string("?") : U(stem + FormTable(slot))) + (slot < last ? "/" : "");
    }
    return out;
  }
};

struct FormsRow {
  const char* word;
  const char* forms;
};

// Genitive, genitive plural, nominative plural, partitive plural, singular
// stem, plural stem (on the weak grade: "kaupoissa", "pöydillä"), partitive,
// illative, illative plural.
TEST_F(WordForms, NounCaseTable) {
  const FormsRow rows[] = {
      {"talo", "talon/talojen/talot/taloja/talo/taloi/taloa/taloon/taloihin"},
      {"koti", "kodin/kotien/kodit/koteja/kodi/kodei/kotia/kotiin/koteihin"},
      {"viisi", "viiden/viisien/viidet/viisiä/viide/viisi/viittä/viiteen/viisiin"},
      {"kevät", "kevään/keväiden/keväät/keväitä/kevää/keväi/kevättä/kevääseen/keväisiin"},
      {"alkukevät", "alkukevään/alkukeväiden/alkukeväät/alkukeväitä/alkukevää/alkukeväi/alkukevättä/alkukevääseen/alkukeväisiin"},
      {"vuosi", "vuoden/vuosien/vuodet/vuosia/vuode/vuosi/vuotta/vuoteen/vuosiin"},
      {"lukuvuosi", "lukuvuoden/lukuvuosien/lukuvuodet/lukuvuosia/lukuvuode/lukuvuosi/lukuvuotta/lukuvuoteen/lukuvuosiin"},
      {"vesi", "veden/vesien/vedet/vesiä/vede/vesi/vettä/veteen/vesiin"},
      {"kymmenen", "kymmenen/kymmenien/kymmenet/kymmeniä/kymmene/kymmeni/kymmentä/kymmeneen/kymmeniin"},
      {"kauppa", "kaupan/kauppojen/kaupat/kauppoja/kaupa/kaupoi/kauppaa/kauppaan/kauppoihin"},
      {"mikä", "minkä/minkä/mitkä/mitä/mi/mi/mitä/mihin/mihin"},
      {"jokin", "jonkin/joidenkin/jotkin/joitakin/jo/joi/jotakin/johonkin/joihinkin"},
      {"kaupunki", "kaupungin/kaupunkien/kaupungit/kaupunkeja/kaupungi/kaupungei/kaupunkia/kaupunkiin/kaupunkeihin"},
      {"käsi", "käden/käsien/kädet/käsiä/käde/käsi/kättä/käteen/käsiin"},
      {"lapsi", "lapsen/lasten/lapset/lapsia/lapse/lapsi/lasta/lapseen/lapsiin"},
      {"pöytä", "pöydän/pöytien/pöydät/pöytiä/pöydä/pöydi/pöytää/pöytään/pöytiin"},
      {"tunti", "tunnin/tuntien/tunnit/tunteja/tunni/tuntei/tuntia/tuntiin/tunteihin"},
      {"puu", "puun/puiden/puut/puita/puu/pui/puuta/puuhun/puihin"},
  };
  for (const FormsRow& r : rows) EXPECT_EQ(Forms(1, r.word), r.forms) << r.word;
}

// Present stem, past, passive participle, active participle singular and
// plural, passive past, conditional stem.
TEST_F(WordForms, VerbFormTable) {
  const FormsRow rows[] = {
      {"haukkua", "hauku/haukkui/haukuttu/haukkunut/haukkuneet/haukuttiin/haukkuisi"},
      {"nukkua", "nuku/nukkui/nukuttu/nukkunut/nukkuneet/nukuttiin/nukkuisi"},
      {"asua", "asu/asui/asuttu/asunut/asuneet/asuttiin/asuisi"},
      {"tehdä", "tee/teki/tehty/tehnyt/tehneet/tehtiin/tekisi"},
      {"tietää", "tiedä/tiesi/tiedetty/tiennyt/tienneet/tiedettiin/tietäisi"},
      {"ottaa", "ota/otti/otettu/ottanut/ottaneet/otettiin/ottaisi"},
      {"juosta", "juokse/juoksi/juostu/juossut/juosseet/juostiin/juoksisi"},
      {"pelata", "pelaa/pelasi/pelattu/pelannut/pelanneet/pelattiin/pelaisi"},
  };
  for (const FormsRow& r : rows) EXPECT_EQ(Forms(2, r.word), r.forms) << r.word;
  // With the plural flag the present stem of a -kkua verb is the strong
  // grade of the third persons: "nukkuu", "nukkuvat".
  PluralFlag = 1;
  EXPECT_EQ(Forms(2, "nukkua").substr(0, 6), "nukku/");
}

}  // namespace
}  // namespace parlento::testing_phrases
