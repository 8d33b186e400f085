// Verb and particle idioms: a Finnish verb and the particle or fixed
// complement that belongs to it, which may stand several words later.
//
//   "Poliisi otti hänet kiinni eilen"   "otti kiinni" in the verb's slot
//                                        ("kiinni" leaves the sentence)
//   "Poliisi otti hänet kiinni."         "kiinni" moves into the slot right
//                                        after "otti" (the stop has already
//                                        gone into the separator)
//
// One verb at most is pending at a time (IdiomVerbIndex).
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/text_sentence.h"
#include "engine/sentence_rule_tables.h"
#include "engine/sentence_state.h"
#include "core/dispatch.h"
#include "core/rules.h"

#define PARLENTO_RULE_GROUP "sentence.idioms"

namespace parlento::sentence {
namespace {

// The idiom table: each verb with its particles, in the table's order. "on"
// is a verb of the table with no particle; repeated pairs are harmless.
struct IdiomRow {
  const char* verb;
  const char* particles;  // blank-separated
};
const IdiomRow kIdioms[] = {
    {"kiivetä"_cp, "yli"},
    {"eivät"_cp, "enää olleet saa olisi ole osaa tunne toimi"_cp},
    {"ei", "enää ikinä voida pysty olekaan olisi voisi lähde ole voi ollut osaa saa kuulu pitäisi kerrota usko aleta"_cp},
    {"saada", "aikaan hallintaan kiinni"},
    {"emme", "voi ole olisi"},
    {"piti", "kiinni"},
    {"antamaan", "anteeksi"},
    {"lähteä"_cp, "käyntiin mukaan pois"_cp},
    {"hyökkäsi"_cp, "kimppuun"},
    {"poistuu", "käytöstä"_cp},
    {"sytyttää"_cp, "palamaan"},
    {"ottaa", "vastaan käyttöön haltuunsa kiinni kantaa mukaan huomioon"_cp},
    {"tulisi", "toimeen"},
    {"sulkemaan", "pois"},
    {"ottamaan", "vastaan mukaan"},
    {"päästä"_cp, "eroon mukaan"},
    {"en", "voi olisi enää"_cp},
    {"mikä"_cp, "tahansa"},
    {"kertoa", "lisää"_cp},
    {"tuli", "voimaan ilmi"},
    {"otti", "haltuun haltuunsa käyttöön kantaa kiinni vastaan"_cp},
    {"sai", "kiinni haltuunsa"},
    {"olisi", "ollut"},
    {"eikä"_cp, "ole enää näy"_cp},
    {"heitellä"_cp, "kivillä"_cp},
    {"ovat", "olleet"},
    {"olen", "ollut"},
    {"olet", "ollut"},
    {"vuoden", "alusta lopussa"},
    {"sytytti", "palamaan tuleen"},
    {"koko", "ajan"},
    {"käydään"_cp, "kimppuun läpi"_cp},
    {"käydä"_cp, "kimppuun läpi"_cp},
    {"käyneen"_cp, "kimppuun"},
    {"kävi"_cp, "kimppuun"},
    {"käy"_cp, "kimppuun"},
    {"meni", "mönkään pieleen naimisiin"_cp},
    {"pukea", "päälleen"_cp},
    {"oliko", "ollut"},
    {"kytkeä"_cp, "irti päälle"_cp},
    // "Kytke tietokone päälle." -- "Turn on the computer".
    {"kytke", "päälle"_cp},
    {"kytkekää"_cp, "päälle"_cp},
    {"jollei", "oli"},
    {"ajoi", "päälle takaa"_cp},
    {"pitää"_cp, "paikka paikkansa käytössä kiinni yllä huolta hengissä"_cp},
    {"käyttänyt"_cp, "hyväkseen hyväksi"_cp},
    {"käyttää"_cp, "hyväkseen"_cp},
    {"ettei", "edes ole lähde"_cp},
    {"otetaan", "vastaan"},
    {"osaatko", "ulkoa"},
    {"jättää"_cp, "kesken väliin"_cp},
    {"kävisi"_cp, "kimppuun"},
    {"asettua", "ehdolle"},
    {"sekä"_cp, "että"_cp},
    {"asettui", "ehdolle"},
    {"lähtenyt"_cp, "käyntiin"_cp},
    {"saa", "turpaan kenkää aikaan"_cp},
    {"tulee", "vastaan voimaan"},
    {"saattaa", "olla"},
    {"voi", "olla"},
    {"saatu", "enää"_cp},
    {"eipä"_cp, "näy"_cp},
    {"pois", "käyntiin"_cp},
    {"lähtee"_cp, "mukaan"},
    {"mennä"_cp, "yhdexxä pieleen"_cp},
    {"teen", "itse"},
    {"teet", "itse"},
    {"teemme", "itse"},
    {"kantaa", "vastuuta"},
    {"olemme", "ollut"},
    {"pyytää"_cp, "anteeksi"},
    {"ajoivat", "takaa"},
    {"tekeekö"_cp, "mieli"},
    {"pyysi", "anteeksi"},
    {"ottavat", "yhteen vastaan"},
    {"jäi"_cp, "kiinni"},
    {"ajaa", "päälle"_cp},
    {"muita", "parempia huonempia"},
    {"nouse", "esiin"},
    {"lensi", "yli"},
    {"käymme"_cp, "läpi käsiksi"_cp},
    {"pitävät"_cp, "huolta"},
    {"maksamaan", "takaisin"},
    {"lähteneet"_cp, "mukaan"},
    {"löivät"_cp, "ällikällä"_cp},
    {"sulkeneet", "pois"},
    {"käymään"_cp, "kimppuun"},
    {"miten", "käy"_cp},
    {"käytti"_cp, "hyväksi hyväkseen"_cp},
    {"jätti"_cp, "väliin pois"_cp},
    {"pyytänyt"_cp, "anteeksi"},
    {"sataa", "lunta"},
    {"kysyy", "neuvoa"},
    {"ollaan", "oltu"},
    {"marssi", "ulos"},
    {"päästää"_cp, "vapaaksi"},
    {"nostin", "ylös"_cp},
    {"pidä"_cp, "päiväkirjaa"_cp},
    {"tulla", "toimeen"},
    {"istua", "linnassa"},
    {"voidaan", "ottaa"},
    {"ottaneet", "vastaan"},
    {"pitämään"_cp, "kiinni"},
    {"puukotti", "hengiltä"_cp},
    {"eihän"_cp, "ole anneta"},
    {"et", "olisi"},
    {"täxllä"_cp, "on"},
    {"taistella", "vastaan"},
    {"anna", "anteeksi"},
    {"pitivät"_cp, "enemmän"_cp},
    {"puhua", "ääneen"_cp},
    {"jäädä"_cp, "kiinni"},
    {"pian", "jälkeen"_cp},
    {"ajamaan", "takaa"},
    {"tullut", "ilmi"},
    {"eivätkä"_cp, "voi"},
    {"emmekä"_cp, "voi"},
    {"osoittivat", "mieltään"_cp},
    {"pyytellä"_cp, "anteeksi"},
    {"menivät"_cp, "naimisiin"},
    {"käyvät"_cp, "sotaa"},
    {"päästiin"_cp, "sopuun"},
    {"aina", "asti"},
    {"pitänyt"_cp, "kiinni"},
    {"todistaa", "vastaan"},
    {"juoksi", "karkuun"},
    {"sytyttivät"_cp, "palamaan"},
    {"sulkea", "pois"},
    {"mennyt", "pieleen"},
    {"ampua", "alas"},
    {"ampui", "alas"},
    {"on", ""},
};

struct IdiomIndex {
  // Each verb with the particles of its rows, " blank-framed ": asked on
  // every word, so hashed. The keys are the table's own texts.
  std::unordered_map<std::string_view, std::string> verbs;
  std::unordered_set<std::string_view> particles;
  // The lengths and first letters of the verbs and of the particles: a word
  // they do not admit is not looked up.
  ListShape verb_shape;
  ListShape particle_shape;
  // The same by length and first and last letters, in either case.
  WordSet verb_words;
  WordSet particle_words;
};

const IdiomIndex& Index() {
  static const IdiomIndex index = [] {
    IdiomIndex ix;
    ix.verbs.reserve(std::size(kIdioms));
    ix.particles.reserve(2 * std::size(kIdioms));
    for (const IdiomRow& row : kIdioms) {
      std::string& framed = ix.verbs[row.verb];
      if (framed.empty()) framed.push_back(' ');
      ix.verb_shape.AddWord(row.verb);
      ix.verb_words.Add(row.verb);
      const std::string_view particles(row.particles);
      std::size_t at = 0;
      while (at < particles.size()) {
        std::size_t end = particles.find(' ', at);
        if (end == std::string_view::npos) end = particles.size();
        const std::string_view particle = particles.substr(at, end - at);
        at = end + 1;
        if (particle.empty()) continue;
        ix.particles.emplace(particle);
        ix.particle_shape.AddWord(particle);
        ix.particle_words.Add(particle);
        framed.append(particle).push_back(' ');
      }
    }
    return ix;
  }();
  return index;
}

}  // namespace

bool IsIdiomVerb(const Text& lower_word) {
  if (lower_word.bad()) return false;
  const IdiomIndex& index = Index();
  return index.verb_words.MayHold(lower_word) && index.verb_shape.Admits(lower_word, kExact) &&
         index.verbs.count(lower_word.str()) > 0;
}

bool IsIdiomParticle(const Text& word) {
  if (word.bad()) return false;
  const IdiomIndex& index = Index();
  return index.particle_words.MayHold(word) && index.particle_shape.Admits(word, kExact) &&
         index.particles.count(word.str()) > 0;
}

bool IdiomMayTouchCur() {
  const Text& word = Cur().get();
  if (word.bad()) return true;
  if ((IdiomVerbIndex > 0).is_true()) return IsIdiomParticle(word);
  if (!core::NumIs(IdiomVerbIndex, 0)) return false;  // a pending verb below 0: neither rule asks
  // The verb filters fold the case themselves: a word they shut out is not
  // lowered.
  const IdiomIndex& index = Index();
  if (!index.verb_words.MayHold(word) || !index.verb_shape.Admits(word, kLower)) return false;
  return IsIdiomVerb(CurLower());
}

bool IdiomPairs(const Text& lower_verb, const Text& particle) {
  if (lower_verb.bad() || particle.bad()) return false;
  const std::string& p = particle.str();
  if (p.empty() || p.find(' ') != std::string::npos) return false;  // no particle holds a blank
  const IdiomIndex& index = Index();
  const auto verb = index.verbs.find(lower_verb.str());
  if (verb == index.verbs.end()) return false;
  const std::string& framed = verb->second;
  for (std::size_t at = framed.find(p); at != std::string::npos; at = framed.find(p, at + 1))
    if (framed[at - 1] == ' ' && framed[at + p.size()] == ' ') return true;
  return false;
}

void JoinIdiomParticle() {
  // "otti ... kiinni": the verb's slot becomes "otti kiinni" (keeping the
  // verb's capitals) and the bare particle leaves the sentence.
  if ((IdiomVerbIndex > 0).is_true() && IsIdiomParticle(Cur())) {
    if (RULE("join", Tri(IdiomPairs(LCase(S(IdiomVerbIndex)), Cur())))) {
      S(IdiomVerbIndex) = S(IdiomVerbIndex) + " " + Cur();
      TokenIndexEi = 0;
      IdiomVerbIndex = 0;
      Drop();
    }
  }
}

void RecordOrMoveIdiomVerb() {
  // A verb of the table becomes the pending verb when none is pending.
  if (GATED(core::NumIs(IdiomVerbIndex, 0) && Index().verb_shape.Admits(Cur().get(), kLower), "record",
            IsIdiomVerb(CurLower()) && IdiomVerbIndex == 0))
    Record(IdiomVerbIndex);

  // "Poliisi otti hänet kiinni.": the particle moves into the slot after the
  // verb; the words between move one word to the right, the separators stay.
  if ((IdiomVerbIndex > 0).is_true() && IsIdiomParticle(Cur())) {
    if (RULE("move", Tri(IdiomPairs(LCase(S(IdiomVerbIndex)), Cur())))) {
      Text particle;
      particle = Cur();
      const long long verb = IdiomVerbIndex.Int();
      for (long long k = SourceTokenCount.Int(); k >= verb + 2; k -= 2) S(k) = S(k - 2);
      S(verb + 2) = particle;
      if (S(verb) == "ei ole") TokenIndexEiOle = verb;
      IdiomVerbIndex = 0;
    }
  }
}

}  // namespace parlento::sentence
