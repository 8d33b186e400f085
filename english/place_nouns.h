#pragma once
// Places and times told with the adessive own nothing: "Pöydällä on kirja."
// is "There is a book on the table.", not "The table has a book.". The
// rules that read an adessive before "on" as its owner ("Matilla on" gives
// "Matti has") ask here first, by the English head of the adessive word.
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/text.h"

namespace parlento {

inline constexpr std::string_view kPlacesNotOwners[] = {
    "street", "road", "table", "yard", "floor", "wall", "shelf", "beach", "shore", "square", "market", "station",
    "field", "hill", "balcony", "desk", "bed", "sofa", "platform", "plate", "ground", "lawn", "porch", "deck",
    "summer", "winter", "spring", "autumn", "fall", "morning", "evening", "night", "weekend", "way",
};

// The English of an adessive word ("the table", "road") names a place or a
// time of the table: its last word, in any case.
inline bool PlaceNotOwner(const Text& english) {
  if (english.bad()) return false;
  std::string head = english.str();
  const std::size_t blank = head.rfind(' ');
  if (blank != std::string::npos) head = head.substr(blank + 1);
  for (char& c : head) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  for (std::string_view place : kPlacesNotOwners) {
    if (head == place) return true;
  }
  return false;
}

}  // namespace parlento
