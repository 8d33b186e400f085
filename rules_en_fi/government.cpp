// The English words that govern a Finnish case or infinitive, and their one
// reader.
#include "rules_en_fi/government.h"

#include "core/word_shape.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace parlento::enfi {

namespace {

using G = Governed;

// The object's case after a verb (every form listed), the person's where it
// differs, and the first infinitive after the verbs and adjectives that take
// it ("haluaa ostaa", "yritti avata", "on helppo oppia"); after any other
// word "to" + verb is the third infinitive in -maan ("oppi uimaan").
constexpr Government kGovernment[] = {
    // The elative: "pidän sinusta", "pidän kahvista".
    {" like likes liked ", G::kElative, G::kNone, false},
    // What one enjoys is enjoyed of, the elative: "Did you enjoy the
    // trip?" gives "Nautitko matkasta?" (was "matkan").
    {" enjoy enjoys enjoyed ", G::kElative, G::kNone, false},
    // The illative of a thing, the allative of a person: "vastasi
    // kysymykseen", "vastaa minulle".
    {" answer answers answered ", G::kIllative, G::kAllative, false},
    // The partitive of an act that reaches no end: "rakastaa sinua",
    // "odotamme bussia", "seuraa koiraa".
    {" love loves loved loving ", G::kPartitive, G::kNone, false},
    {" hate hates hated hating ", G::kPartitive, G::kNone, false},
    // A game, an instrument, a play: "pelaa tennistä", "soittaa pianoa",
    // "leikkii kotia"; a person played with is joined by "with".
    {" play plays played playing ", G::kPartitive, G::kNone, true},
    {" help helps helped helping ", G::kPartitive, G::kNone, false},
    {" thank thanks thanked thanking ", G::kPartitive, G::kNone, false},
    {" wait waits waited waiting ", G::kPartitive, G::kNone, false, "for"},
    {" look looks looked looking ", G::kPartitive, G::kNone, false, "at for"},
    // What one searches for is sought, the partitive: "We searched for the
    // cat." gives "Etsimme kissaa" (was "kissan").
    {" search searches searched searching ", G::kPartitive, G::kNone, false, "for", true},
    // (One laughs at a person in the allative: "They laughed at me." gives
    // "He nauroivat minulle.", was "minulla".)
    {" laugh laughs laughed laughing ", G::kAllative, G::kNone, false, "at", true},
    {" listen listens listened listening ", G::kPartitive, G::kNone, false, "to"},
    // What one queues for is waited for, the partitive: "We queued for
    // tickets." gives "Jonotimme lippuja" (was "lipuiksi").
    {" queue queues queued queueing queuing ", G::kPartitive, G::kNone, false, "for"},
    // What one looks forward to is waited for, the partitive: "I'm looking
    // forward to the holiday." "Odotan innolla lomaa" (was "loma").
    {" forward ", G::kPartitive, G::kNone, false, "to", true},
    // Getting off a vehicle is leaving it, the elative; getting on it going
    // into it, the illative; falling off a thing, the ablative: "Nousimme
    // pois bussista", "Nouse junaan", "Kuppi putosi p\xF6yd\xE4lt\xE4".
    {" get gets got getting ", G::kElative, G::kNone, false, "off", true},
    {" get gets got getting ", G::kIllative, G::kNone, false, "on", true},
    {" fall falls fell fallen falling ", G::kAblative, G::kNone, false, "off", true},
    // What a dog barks at and one stares or points at is in the partitive,
    // whom one shouts, smiles or waves at in the allative: "Koira haukkuu
    // postinkantajaa" (was "postinkantajalla"), "Hän hymyili minulle".
    {" bark barks barked barking stare stares stared staring point points pointed pointing ", G::kPartitive,
     G::kNone, false, "at", true},
    {" shout shouts shouted shouting yell yells yelled yelling smile smiles smiled smiling wave waves waved waving ",
     G::kAllative, G::kNone, false, "at", true},
    {" think thinks thought thinking ", G::kPartitive, G::kNone, false, "about", true},
    // Staying in a place is remaining into it, the illative: "She stayed in
    // the car." gives "H\xE4n j\xE4i autoon" (was "autossa"), "He j\xE4iv\xE4t
    // Helsinkiin".
    {" stay stays stayed staying ", G::kIllative, G::kNone, false, "in at", true},
    // So arriving in a place: "We arrived in Oslo." gives "Saavuimme Osloon"
    // (was "Oslossa"); one arrives at a station on its surface, as the
    // preposition gives ("saapui asemalle").
    {" arrive arrives arrived arriving ", G::kIllative, G::kNone, false, "in", true},
    // What one applies for is sought, the partitive: "He applied for the
    // job." gives "H\xE4n haki ty\xF6t\xE4" (was "haki ty\xF6").
    {" apply applies applied applying ", G::kPartitive, G::kNone, false, "for", true},
    {" kiss kisses kissed kissing ", G::kPartitive, G::kNone, false},
    {" touch touches touched touching ", G::kPartitive, G::kNone, false},
    {" miss misses missed missing ", G::kPartitive, G::kNone, false},
    {" fear fears feared ", G::kPartitive, G::kNone, false},
    {" hug hugs hugged ", G::kPartitive, G::kNone, false},
    {" bother bothers bothered ", G::kPartitive, G::kNone, false},
    {" disturb disturbs disturbed ", G::kPartitive, G::kNone, false},
    {" follow follows followed ", G::kPartitive, G::kNone, false},
    {" believe believes believed ", G::kPartitive, G::kNone, false},
    {" push pushes pushed ", G::kPartitive, G::kNone, false},
    {" use uses used ", G::kPartitive, G::kNone, false},
    // What one wears is worn on and on, the partitive: "I wear a warm
    // coat." gives "Pid\xE4n l\xE4mmint\xE4 takkia." (was "l\xE4mmin takki").
    {" wear wears wore worn wearing ", G::kPartitive, G::kNone, false},
    // The partitive of a habit or a thing in progress: "lukee kirjaa".
    {" reads reading writes writing watches watching studies studying ", G::kPartitive, G::kNone, false},
    // The thing whole, the person spoken or given to in the allative:
    // "kerro minulle", "annoin hänelle kirjan", "soitin Tomille".
    {" tell tells told ", G::kNone, G::kAllative, false},
    {" give gives gave given ", G::kNone, G::kAllative, false},
    // Whoever is called is called to, in the allative: "soitin
    // l\xE4\xE4k\xE4rille", "soita poliisille".
    {" call calls called calling phone phones phoned phoning ring rings rang ", G::kAllative, G::kAllative, false},
    // So whoever is texted: "Text me later." gives "Tekstaa minulle
    // my\xF6hemmin", "She texted her mother." "H\xE4n tekstasi \xE4idilleen" (were
    // "minut", "\xE4itins\xE4").
    {" text texts texted texting ", G::kAllative, G::kAllative, false},
    {" teach teaches taught offer offers offered write writes wrote ", G::kNone, G::kAllative, false},
    {" send sends sent ", G::kNone, G::kAllative, false},
    {" show shows showed shown ", G::kNone, G::kAllative, false},
    {" bring brings brought ", G::kNone, G::kAllative, false},
    {" sell sells sold ", G::kNone, G::kAllative, false},
    {" explain explains explained ", G::kNone, G::kAllative, false},
    {" lend lends lent ", G::kNone, G::kAllative, false},
    // The person paid, or paid back, in the allative: "I will pay you back."
    // gives "Maksan sinulle takaisin." (was "sinut"); the thing paid stays
    // whole ("Maksoin laskun").
    {" pay pays paid paying ", G::kNone, G::kAllative, false},
    // The person spoken to, through "to", in the allative: "puhuin
    //  Ronille", "puhu minulle".
    {" talk talks talked talking speak speaks spoke speaking ", G::kNone, G::kAllative, false, "to", true},
    // The person asked in the ablative: "kysyi minulta".
    {" ask asks asked asking ", G::kNone, G::kAblative, false},
    // Adjectives joined to their object by a preposition: "ylpeä
    // sinusta", "kiinnostunut taiteesta", "vihainen minulle", "hyvä
    // matematiikassa".
    {" proud ", G::kElative, G::kNone, false, "of", true},
    // "afraid of" is the verb "pelätä" (a dictionary phrase), whose object
    // is partitive: "pelkää koiria", "pelkään sinua".
    {" afraid ", G::kPartitive, G::kNone, false, "of", true},
    {" interested ", G::kElative, G::kNone, false, "in", true},
    {" angry ", G::kAllative, G::kNone, false, "with", true},
    // What one is allergic to, in the allative: "allerginen kissoille".
    {" allergic ", G::kAllative, G::kNone, false, "to", true},
    {" good bad ", G::kInessive, G::kNone, true, "at", true},
    // What a thing depends on, in the elative: "Se riippuu s\xE4\xE4st\xE4" (was
    // "s\xE4\xE4ll\xE4"); what one believes in, in the illative: "Uskon
    // sinuun"; what one asks for, in the partitive: "H\xE4n pyysi apua".
    {" depend depends depended depending ", G::kElative, G::kNone, false, "on", true},
    {" believe believes believed believing ", G::kIllative, G::kNone, false, "in", true},
    {" ask asks asked asking ", G::kPartitive, G::kNone, false, "for", true},
    // The first infinitive.
    {" want wants wanted wanting ", G::kNone, G::kNone, true},
    {" try tries tried trying ", G::kNone, G::kNone, true},
    {" plan plans planned planning ", G::kNone, G::kNone, true},
    {" intend intends intended ", G::kNone, G::kNone, true},
    {" decide decides decided deciding ", G::kNone, G::kNone, true},
    {" promise promises promised promising ", G::kNone, G::kNone, true},
    {" forget forgets forgot forgotten ", G::kNone, G::kNone, true},
    {" remember remembers remembered ", G::kNone, G::kNone, true},
    {" begin begins began begun beginning ", G::kNone, G::kNone, true},
    {" dare dares dared ", G::kNone, G::kNone, true},
    // "We didn't need to pay." gives "Emme tarvinneet maksaa." (was
    // "maksamaan").
    {" need needs needed ", G::kNone, G::kNone, true},
    {" easy hard difficult possible impossible important necessary nice time ", G::kNone, G::kNone, true},
};

using FormIndex = std::vector<std::pair<std::string_view, const Government*>>;

// Every form of the table, sorted for a binary search.
FormIndex BuildIndex() {
  FormIndex index;
  for (const Government& row : kGovernment) {
    const std::string_view forms(row.forms);
    std::size_t at = 0;
    while (at < forms.size()) {
      const std::size_t end = std::min(forms.find(' ', at), forms.size());
      if (end > at) index.emplace_back(forms.substr(at, end - at), &row);
      at = end + 1;
    }
  }
  std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return index;
}

// A verb whose sense after "would" is another verb's: "would like" is a
// polite "want" ("haluaisin kahvia", "haluaisin auton"), never "pitää" with
// its elative.
constexpr std::pair<std::string_view, std::string_view> kSensesAfterWould[] = {
    {"like", "want"},
};

}  // namespace

const char* SenseAfterWould(const Text& verb) {
  for (const auto& [word, sense] : kSensesAfterWould) {
    if (verb.str() == word) return sense.data();
  }
  return nullptr;
}

namespace {

// The shapes of the table's forms: a word of none of their shapes (most
// words) is no form, and is not searched for.
core::ShapeTable<4096> FormShapes(const FormIndex& index) {
  core::ShapeTable<4096> shapes;
  for (const auto& [form, row] : index) shapes.Add(form);
  return shapes;
}

const FormIndex& SortedForms() {
  static const FormIndex index = BuildIndex();
  return index;
}

const core::ShapeTable<4096>& SortedFormShapes() {
  static const core::ShapeTable<4096> shapes = FormShapes(SortedForms());
  return shapes;
}

}  // namespace

const Government* GovernmentOf(const Text& word) {
  const FormIndex& index = SortedForms();
  const std::string_view w(word.str());
  if (!SortedFormShapes().MayBeAsTyped(w)) return nullptr;
  const auto it = std::lower_bound(index.begin(), index.end(), w,
                                   [](const auto& entry, std::string_view key) { return entry.first < key; });
  return it != index.end() && it->first == w ? it->second : nullptr;
}

const Government* GovernmentBefore(const Text& word, const Text& before) {
  if (before.str() == "would" || PronounAfterOpeningWould(before)) {
    if (const char* sense = SenseAfterWould(word)) return GovernmentOf(Text(sense));
  }
  const Government* own = GovernmentOf(word);
  if (own != nullptr) return own->only_joined ? nullptr : own;
  // (A verb may have a row for each word that joins it: "get off", "get on".)
  const FormIndex& index = SortedForms();
  const std::string_view b(before.str());
  if (!SortedFormShapes().MayBeAsTyped(b)) return nullptr;
  auto it = std::lower_bound(index.begin(), index.end(), b,
                             [](const auto& entry, std::string_view key) { return entry.first < key; });
  for (; it != index.end() && it->first == b; ++it) {
    if (JoinedBy(it->second, word.str())) return it->second;
  }
  return nullptr;
}

bool JoinedBy(const Government* g, std::string_view word) {
  if (g == nullptr || g->particle == nullptr || word.empty()) return false;
  const std::string_view particles(g->particle);
  for (std::size_t at = 0; at < particles.size();) {
    const std::size_t end = std::min(particles.find(' ', at), particles.size());
    if (particles.substr(at, end - at) == word) return true;
    at = end + 1;
  }
  return false;
}

}  // namespace parlento::enfi
