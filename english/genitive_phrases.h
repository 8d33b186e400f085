#pragma once
// The English of a Finnish genitive before its noun. English marks the
// owner with "'s" when it is a person or an animal ("Koiran nimi" is "the
// dog's name", "Äitini talo" "my mother's house", "Matin auto" "Matti's
// car"), writes a compound when the owner is a thing ("Auton ovi": "the car
// door"), and says "of" for a country and for a part of a thing ("Suomen
// pääkaupunki": "the capital of Finland"; "Talon katto": "the roof of the
// house"). The rules that join a genitive with its noun ask here, by the
// English words they wrote.
#include <string>
#include <string_view>

#include "core/cp1252.h"

namespace parlento {

// Owners English marks with "'s": people and animals, singular and plural.
// `article` is false for the family words English names without "the"
// ("Isän auto": "Father's car").
struct PossessorRow {
  std::string_view singular;
  std::string_view plural;
  bool article;
};

inline constexpr PossessorRow kPossessorNouns[] = {
    {"man", "men", true},           {"woman", "women", true},         {"child", "children", true},
    {"person", "people", true},     {"boy", "boys", true},            {"girl", "girls", true},
    {"baby", "babies", true},       {"kid", "kids", true},            {"friend", "friends", true},
    {"neighbour", "neighbours", true}, {"neighbor", "neighbors", true}, {"teacher", "teachers", true},
    {"pupil", "pupils", true},      {"student", "students", true},    {"doctor", "doctors", true},
    {"nurse", "nurses", true},      {"boss", "bosses", true},         {"colleague", "colleagues", true},
    {"customer", "customers", true}, {"guest", "guests", true},       {"player", "players", true},
    {"driver", "drivers", true},    {"king", "kings", true},          {"queen", "queens", true},
    {"president", "presidents", true}, {"family", "families", true},  {"owner", "owners", true},
    {"son", "sons", true},          {"daughter", "daughters", true},  {"brother", "brothers", true},
    {"sister", "sisters", true},    {"wife", "wives", true},          {"husband", "husbands", true},
    {"uncle", "uncles", true},      {"aunt", "aunts", true},          {"cousin", "cousins", true},
    {"parent", "parents", true},    {"grandchild", "grandchildren", true},
    {"grandparent", "grandparents", true}, {"grandson", "grandsons", true}, {"granddaughter", "granddaughters", true},
    {"nephew", "nephews", true},    {"niece", "nieces", true},        {"relative", "relatives", true},
    {"boyfriend", "boyfriends", true}, {"girlfriend", "girlfriends", true}, {"classmate", "classmates", true},
    {"dentist", "dentists", true},  {"vet", "vets", true},            {"patient", "patients", true},
    {"passenger", "passengers", true}, {"visitor", "visitors", true}, {"coach", "coaches", true},
    {"dog", "dogs", true},          {"cat", "cats", true},            {"horse", "horses", true},
    {"bird", "birds", true},        {"cow", "cows", true},            {"animal", "animals", true},
    {"father", "fathers", false},   {"mother", "mothers", false},     {"dad", "dads", false},
    {"mum", "mums", false},         {"mom", "moms", false},           {"grandmother", "grandmothers", false},
    {"grandfather", "grandfathers", false}, {"grandma", "grandmas", false}, {"grandpa", "grandpas", false},
};

// Nouns of a part or a property that English tells with "of" after a thing
// ("the roof of the house", "the end of the street").
inline constexpr std::string_view kOfHeads[] = {
    "roof", "capital", "top", "bottom", "end", "beginning", "middle", "edge", "side", "price",
    "colour", "color", "size", "history", "rest", "half", "part", "number", "cover",
};

// Nouns a town or an organisation names as a compound: "Helsingin
// keskustaan" is "to the Helsinki centre", "Tampereen asemalla" "at the
// Tampere station"; any other noun after a name takes "'s" ("Tomin
// huoneesta": "from Tom's room").
inline constexpr std::string_view kNameCompoundHeads[] = {
    "centre", "center", "office", "airport", "station", "university", "harbour", "harbor", "port",
    "street", "streets", "area", "region", "hospital", "library", "museum", "team", "branch", "district",
    "market", "club", "cathedral", "zoo", "square", "database", "railway", "city", "town", "headquarters",
};

inline bool NameTakesCompound(const std::string& head) {
  std::string lower = head;
  for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  const std::size_t blank = lower.rfind(' ');
  if (blank != std::string::npos) lower = lower.substr(blank + 1);
  for (std::string_view h : kNameCompoundHeads) {
    if (lower == h) return true;
  }
  return false;
}

// The possessive determiners a possessed owner may open with ("my mother").
inline constexpr std::string_view kOwnerDeterminers[] = {"my", "your", "his", "her", "its", "our", "their"};

// The owner's last word (any case) is a person or an animal of the table.
inline bool OwnerTakesS(const std::string& owner) {
  std::string last = owner.substr(owner.rfind(' ') == std::string::npos ? 0 : owner.rfind(' ') + 1);
  for (char& c : last) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  for (const PossessorRow& row : kPossessorNouns) {
    if (last == row.singular || last == row.plural) return true;
  }
  return false;
}

// "my father", "her friend": a possessive determiner and a person or an
// animal of the table, the owner of a genitive chain's next link.
inline bool IsPossessedPerson(const std::string& phrase) {
  const std::size_t blank = phrase.find(' ');
  if (blank == std::string::npos || phrase.find(' ', blank + 1) != std::string::npos) return false;
  std::string first = phrase.substr(0, blank);
  for (char& c : first) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  bool known = false;
  for (std::string_view d : kOwnerDeterminers) known = known || first == d;
  return known && OwnerTakesS(phrase);
}

// The English of "owner's head": `owner` and `head` as the rules wrote them
// (any capitals; the owner may open with "my", "his" ...), `name` when the
// owner is a name the user typed. Empty when the owner has a shape not
// handled here (more than a determiner and a noun).
inline std::string GenitivePhraseFor(std::string owner, bool name, bool country, const std::string& head) {
  if (owner.empty() || head.empty()) return {};
  // A link of a chain already made ("my father's friend", "the
  // neighbour's boy") owns the next one: "my father's friend's car".
  if (owner.find("'s ") != std::string::npos && OwnerTakesS(owner)) return owner + "'s " + head;
  std::string determiner;
  const std::size_t blank = owner.find(' ');
  if (blank != std::string::npos) {
    std::string first = owner.substr(0, blank);
    for (char& c : first) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
    bool known = false;
    for (std::string_view d : kOwnerDeterminers) known = known || first == d;
    if (!known || owner.find(' ', blank + 1) != std::string::npos) return {};
    determiner = first + " ";
    owner = owner.substr(blank + 1);
  }
  if (name) return country ? "the " + head + " of " + determiner + owner : determiner + owner + "'s " + head;
  std::string lower = owner;
  for (char& c : lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  for (const PossessorRow& row : kPossessorNouns) {
    const bool plural = lower == row.plural;
    if (lower != row.singular && !plural) continue;
    const std::string article = determiner.empty() && row.article ? "the " : determiner;
    const bool plain_s = plural && lower.back() == 's';
    return article + lower + (plain_s ? "' " : "'s ") + head;
  }
  std::string head_lower = head;
  for (char& c : head_lower) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  const std::string article = determiner.empty() ? "the " : determiner;
  for (std::string_view of : kOfHeads) {
    if (head_lower == of) return "the " + head + " of " + article + lower;
  }
  return article + lower + " " + head;
}

// The "'s" phrase of an owner who is a person or an animal, in a slot that
// may already hold the article a rule gave it ("a friend", "the teacher"):
// the article goes and the phrase takes its own ("the friend's house", "the
// teacher's table"). Empty for any other owner, whose compound or "of" the
// rules build themselves.
inline std::string PersonOwnerPhrase(std::string owner, const std::string& head) {
  for (std::string_view article : {"a ", "an ", "the "}) {
    if (owner.size() > article.size() && owner.compare(0, article.size(), article) == 0) {
      owner.erase(0, article.size());
      break;
    }
  }
  if (!OwnerTakesS(owner)) return {};
  return GenitivePhraseFor(owner, false, false, head);
}

// A postposition's English that names its person ("next to me", "in front
// of him") after that person's owner's word ("my", "his"): "minun
// vieressäni" says the person twice, and English once.
inline bool NamesOwnersPerson(std::string owner, std::string english) {
  for (char& c : owner) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  for (char& c : english) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  static constexpr std::string_view kOwnerPerson[][2] = {
      {"my", " me"},   {"your", " you"}, {"his", " him"},   {"her", " her"},  {"our", " us"},
      {"their", " them"}, {"his", " her"}, {"her", " him"}, {"their", " him"}};
  for (const auto& pair : kOwnerPerson) {
    if (owner == pair[0] && (" " + english).ends_with(pair[1])) return true;
  }
  return false;
}

}  // namespace parlento
