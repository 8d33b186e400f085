#pragma once
// Places and times told with the adessive own nothing: "Pöydällä on kirja."
// is "There is a book on the table.", not "The table has a book.". The
// rules that read an adessive before "on" as its owner ("Matilla on" gives
// "Matti has") ask here first, by the English head of the adessive word.
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/text.h"
#include "core/word_shape.h"

namespace parlento {

inline constexpr std::string_view kPlacesNotOwners[] = {
    "street", "road", "table", "yard", "floor", "wall", "shelf", "beach", "shore", "square", "market", "station",
    "field", "hill", "balcony", "desk", "bed", "sofa", "platform", "plate", "ground", "lawn", "porch", "deck",
    "chair", "bench", "roof", "island", "windowsill", "checkout", "area", "sandpit", "sandbox", "playground", "counter", "stage", "stop", "terrace", "summer", "winter", "spring", "autumn", "fall", "morning", "evening", "night", "weekend", "way",
};

// The places of a house English says without a preposition: "yläkerrassa"
// is "upstairs", "naapurissa" "next door" ("asuu naapurissa" lives next
// door). The chain finishes them as prepositional nouns, without "the".
inline Tri IsHousePlace(const Text& w) { return InList(w, " upstairs downstairs ") || w == "next door"; }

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

// A unit of time in the inessive is how often only after a count: "kolme
// kertaa päivässä" (three times a day), "kaksi omenaa päivässä", "kerran
// viikossa", "kahdesti päivässä"; "teen sen päivässä" keeps "in the day". `before` is the source
// word before the unit, in lower case: a partitive after a number, or
// "kerran".
inline bool CountBeforeTimeUnit(const Text& before) {
  if (before.bad()) return false;
  const std::string& w = before.str();
  return w == "kerran" || w == "kahdesti" || w == "kolmesti" || (w.size() > 2 && (w.back() == 'a' || w.back() == '\xE4'));
}

// ---- The English phrase of a place or a time ----
//
// Nouns whose English place phrase is not the preposition the Finnish case
// gives followed by "the": "koulussa" is "at school", "aamulla" "in the
// morning", "bussilla" "by bus", "maanantaina" "on Monday". One row: the
// English noun (lower case), the preposition the case gave (inessive "in",
// adessive "on", essive "as", illative and allative "to", elative and
// ablative "from"), and the whole English phrase. A noun or a case not
// listed keeps the preposition and its article ("keittiössä": "in the
// kitchen").

struct PlaceNounRow {
  const char* noun;
  const char* preposition;
  const char* phrase;
};

inline constexpr PlaceNounRow kPlaceNouns[] = {
    // Institutions and activities English names without an article.
    {"school", "in", "at school"},
    {"school", "to", "to school"},
    {"school", "from", "from school"},
    {"school", "into", "into school"},
    {"work", "in", "at work"},
    {"work", "to", "to work"},
    {"work", "from", "from work"},
    {"church", "in", "at church"},
    {"church", "to", "to church"},
    {"bed", "in", "in bed"},
    {"bed", "to", "to bed"},
    {"bed", "from", "out of bed"},
    {"hospital", "in", "in hospital"},
    {"hospital", "to", "to hospital"},
    {"prison", "in", "in prison"},
    {"prison", "to", "to prison"},
    {"prison", "from", "out of prison"},
    {"university", "in", "at university"},
    {"university", "to", "to university"},
    {"university", "into", "into university"},
    {"home", "in", "at home"},
    {"home", "to", "home"},
    {"home", "from", "from home"},
    {"holiday", "on", "on holiday"},
    {"holiday", "to", "on holiday"},
    {"vacation", "on", "on holiday"},
    {"vacation", "to", "on holiday"},
    {"summer holiday", "on", "on summer holiday"},
    {"summer holiday", "to", "on summer holiday"},
    // Vehicles: "on the bus" inside, "by bus" as the means, "off the bus".
    {"bus", "in", "on the bus"},
    {"bus", "on", "by bus"},
    {"bus", "to", "on the bus"},
    {"bus", "from", "off the bus"},
    {"bus", "into", "on the bus"},
    {"train", "in", "on the train"},
    {"train", "on", "by train"},
    {"train", "to", "on the train"},
    {"train", "from", "off the train"},
    {"train", "into", "on the train"},
    {"plane", "in", "on the plane"},
    {"plane", "on", "by plane"},
    {"plane", "to", "on the plane"},
    {"plane", "from", "off the plane"},
    {"tram", "in", "on the tram"},
    {"tram", "on", "by tram"},
    {"metro", "on", "by metro"},
    {"ship", "on", "by ship"},
    {"boat", "on", "by boat"},
    {"car", "on", "by car"},
    {"taxi", "on", "by taxi"},
    {"bicycle", "on", "by bike"},
    {"bike", "on", "by bike"},
    // A means of paying, after a verb that asks for "by" ("maksaa kortilla").
    {"card", "by", "by card"},
    {"credit card", "by", "by credit card"},
    {"cash", "by", "in cash"},
    // The place one pays at: "Maksa kassalla." -- "Pay at the checkout".
    {"checkout", "by", "at the checkout"},
    // Places English meets "at" or "in" where the adessive gives "on".
    {"yard", "on", "in the yard"},
    {"sandpit", "on", "in the sandpit"},
    {"sandbox", "on", "in the sandbox"},
    {"playground", "on", "in the playground"},
    {"station", "on", "at the station"},
    {"airport", "on", "at the airport"},
    {"stop", "on", "at the stop"},
    {"door", "on", "at the door"},
    {"cottage", "on", "at the cottage"},
    {"garage", "on", "at the garage"},
    {"checkout", "on", "at the checkout"},
    {"bus stop", "on", "at the bus stop"},
    {"kiosk", "on", "at the kiosk"},
    {"area", "on", "in the area"},
    {"background", "on", "in the background"},
    {"reception", "on", "at reception"},
    {"market", "on", "at the market"},
    {"flea market", "on", "at the flea market"},
    // A picture hangs on the wall; what one writes on is the board:
    // "Kirjoita se taululle." is "Write it on the board".
    {"painting", "to", "on the board"},
    {"painting", "on", "on the board"},
    {"doctor", "on", "at the doctor's"},
    {"dentist", "on", "at the dentist's"},
    {"concert", "in", "at the concert"},
    {"party", "in", "at the party"},
    {"meeting", "in", "at the meeting"},
    {"wedding", "in", "at the wedding"},
    // A unit of time in the inessive after a count is how often: "kolme
    // kertaa päivässä" is "three times a day", "kaksi omenaa päivässä" "two
    // apples a day".
    {"day", "in", "a day"},
    {"week", "in", "a week"},
    {"month", "in", "a month"},
    {"year", "in", "a year"},
    // The floor of a building: "kolmannessa kerroksessa" is "on the third floor".
    {"floor", "in", "on the floor"},
    // Plurals that name one place or event: "elokuviin" "to the cinema",
    // "juhlissa" "at the party".
    {"movies", "to", "to the cinema"},
    {"movies", "in", "at the cinema"},
    {"movies", "from", "from the cinema"},
    {"parties", "in", "at the party"},
    {"parties", "to", "to the party"},
    {"weddings", "in", "at the wedding"},
    {"weddings", "to", "to the wedding"},
    // A goal on a surface: "pöydälle" is "on the table".
    {"table", "to", "on the table"},
    {"floor", "to", "on the floor"},
    {"shelf", "to", "on the shelf"},
    {"wall", "to", "on the wall"},
    {"shelf", "from", "off the shelf"},
    // Seats and surfaces one sits or puts a thing on: "Istu tuolille." is
    // "Sit on the chair".
    {"chair", "to", "on the chair"},
    {"sofa", "to", "on the sofa"},
    {"bench", "to", "on the bench"},
    {"plate", "to", "on the plate"},
    // The sky is "in": "Kuu näkyy taivaalla." -- "The moon is visible in
    // the sky".
    {"sky", "on", "in the sky"},
    {"sky", "to", "into the sky"},
    // Times of day and seasons: "aamulla" "in the morning", "kesällä" "in
    // summer".
    {"morning", "on", "in the morning"},
    {"evening", "on", "in the evening"},
    {"afternoon", "on", "in the afternoon"},
    {"night", "on", "at night"},
    {"midnight", "on", "at midnight"},
    {"small hours", "on", "in the small hours"},
    {"day", "on", "during the day"},
    {"weekend", "on", "at the weekend"},
    {"weekend", "as", "at the weekend"},
    {"summer", "on", "in summer"},
    {"winter", "on", "in winter"},
    {"spring", "on", "in spring"},
    {"springtime", "on", "in spring"},
    {"autumn", "on", "in autumn"},
    // "maalla" is in the countryside: "asuvat maalla" "live in the country".
    {"country", "on", "in the country"},
    // Towns and regions named in the adessive: "Tampereella" is "in
    //  Tampere", "Vantaalla" "in Vantaa".
    {"tampere", "on", "in Tampere"},
    {"vantaa", "on", "in Vantaa"},
    {"rovaniemi", "on", "in Rovaniemi"},
    {"imatra", "on", "in Imatra"},
    {"ostrobothnia", "on", "in Ostrobothnia"},
    // Weekdays take "on", months "in", and neither an article.
    {"monday", "as", "on Monday"},
    {"tuesday", "as", "on Tuesday"},
    {"wednesday", "as", "on Wednesday"},
    {"thursday", "as", "on Thursday"},
    {"friday", "as", "on Friday"},
    {"saturday", "as", "on Saturday"},
    {"sunday", "as", "on Sunday"},
    // A part of a weekday in the essive: "maanantaiaamuna" "on Monday morning",
    // "perjantai-iltana" "on Friday evening" (a hyphen read as a blank).
    {"monday morning", "as", "on Monday morning"}, {"monday afternoon", "as", "on Monday afternoon"},
    {"monday evening", "as", "on Monday evening"}, {"monday night", "as", "on Monday night"},
    {"tuesday morning", "as", "on Tuesday morning"}, {"tuesday afternoon", "as", "on Tuesday afternoon"},
    {"tuesday evening", "as", "on Tuesday evening"}, {"tuesday night", "as", "on Tuesday night"},
    {"wednesday morning", "as", "on Wednesday morning"}, {"wednesday afternoon", "as", "on Wednesday afternoon"},
    {"wednesday evening", "as", "on Wednesday evening"}, {"wednesday night", "as", "on Wednesday night"},
    {"thursday morning", "as", "on Thursday morning"}, {"thursday afternoon", "as", "on Thursday afternoon"},
    {"thursday evening", "as", "on Thursday evening"}, {"thursday night", "as", "on Thursday night"},
    {"friday morning", "as", "on Friday morning"}, {"friday afternoon", "as", "on Friday afternoon"},
    {"friday evening", "as", "on Friday evening"}, {"friday night", "as", "on Friday night"},
    {"saturday morning", "as", "on Saturday morning"}, {"saturday afternoon", "as", "on Saturday afternoon"},
    {"saturday evening", "as", "on Saturday evening"}, {"saturday night", "as", "on Saturday night"},
    {"sunday morning", "as", "on Sunday morning"}, {"sunday afternoon", "as", "on Sunday afternoon"},
    {"sunday evening", "as", "on Sunday evening"}, {"sunday night", "as", "on Sunday night"},
    // Feasts in the essive: "jouluna" "at Christmas", "vappuna" "on May Day".
    {"christmas", "as", "at Christmas"},
    {"christmas eve", "as", "on Christmas Eve"},
    {"easter", "as", "at Easter"},
    {"midsummer", "as", "at Midsummer"},
    {"may day", "as", "on May Day"},
    {"january", "in", "in January"},
    {"february", "in", "in February"},
    {"march", "in", "in March"},
    {"april", "in", "in April"},
    {"may", "in", "in May"},
    {"june", "in", "in June"},
    {"july", "in", "in July"},
    {"august", "in", "in August"},
    {"september", "in", "in September"},
    {"october", "in", "in October"},
    {"november", "in", "in November"},
    {"december", "in", "in December"},
};

// The English place phrase for a noun (as the rules wrote it, singular or
// plural) after the preposition its case gave, or nullptr when the noun
// keeps the preposition and its article.
// The shapes of the table's nouns in lower case: most words are none.
inline constexpr core::WordShape kPlaceNounShapes = [] {
  core::WordShape shapes(core::LetterCase::kFolded);
  for (const PlaceNounRow& row : kPlaceNouns) shapes.Add(row.noun);
  return shapes;
}();

inline const char* PlacePhraseFor(const Text& preposition, const Text& noun) {
  const std::string& p = preposition.str();
  if (p.empty() || p.size() > 4) return nullptr;
  // (A hyphen keeps the shape: "friday-evening" is read as "friday evening".)
  if (!kPlaceNounShapes.MayBe(noun.str())) return nullptr;
  std::string word = LCase(noun).str();
  for (char& c : word) {
    if (c == '-') c = ' ';
  }
  for (const PlaceNounRow& row : kPlaceNouns) {
    if (word == row.noun && p == row.preposition) return row.phrase;
  }
  return nullptr;
}

}  // namespace parlento
