// The lists built into the program.
//
// Given names by gender, searched with the lower-cased word between blanks
// (" aino " is in FinnishFemaleNames): the Finnish lists help the rules pick
// "he" or "she" for a name, the English ones tell a name among English source
// words. Each list is joined from its pieces (two blanks where pieces meet)
// and turned to lower case.
//
// English multi-word prepositions, searched between "*" characters: a target
// slot that holds one whole ("*at the end of*") is a complete prepositional
// phrase. Entries are kept as written, double blanks included.
#include "lexicon/builtin_lists.h"

#include "core/cp1252.h"
#include "core/state.h"

namespace parlento::lexicon {
namespace {

const char* const kFinnishMaleNames[] = {
    " Aapeli Aapo Aarne Aaro Aaron Aarni Aatos Aatu Ahti Aimo Aki Aku Aleksanteri Aapeli Aleksi Allan "
    "Alpo Alvar Ano Anselmi Antero Anton Antti Anssi Ari Arttu Arto Aatu Arvi Arvo Asko Atte Aukusti "
    "Aulis Auvo Eelis Eemeli Eemil Eerik Eero Eetu Allan Eino Elias Eljas Elmeri Elmo Emil Erkki Ernesti "
    "Esa Esko Frans Harri Hannu Antti Harro Heikki Heimo Hemmo Henri Henrik Henrikki Hermanni Hugo "
    "Iivari Ilari Ilkka Ilmari Asko Ilpo Into Isto Jaakko Jalmari Jani Janne Jari Jarkko Jarmo Jarno "
    "Jaska Joel Eemil Johannes Joni Joona Joonas Joonatan Jorma Jouko Jouni Juha Juhana Juhani Juho "
    "Jukka Elmeri Julius Jussi Juuso Jyri Jyrki Kaapo Kaarlo Kai Kaino Kalervo Kalle Kari Karri Frans "
    "Kasper Kauko Keijo Kimmo Kristian Kullervo Kustaa Kusti Kyösti Lassi Lasse Lauri Leevi Henri Leo "
    "Lenni Lennart Leino Leif ",
    " Luka Lukas Manu Marko Markku Markus Martti Matias Ilkka Matti Mauno Mauri Mikael Mika Mikko Miro "
    "Niilo Niko Nikolai Olavi Oliver Olli Jani Onni Oskari Ossi Otto Paavo Paavali Pasi Patrik Pauli "
    "Pekka Pentti Pertti Petri Joel Petteri Pietari Pirkka Raimo Rainer Rasmus Rauli Rauno Reijo Reino "
    "Reko Riku Risto Jouko Roope Sakari Sami Samuli Santeri Sauli Seppo Severi Simo Soini Sulo Taisto "
    "Taneli Julius Tapani Tapio Tarmo Tatu Teemu Teijo Teppo Terho Tero Teuvo Timo Toivo Tomi Kai Tommi "
    "Toni Topi Touko Tuomas Tuomo Tuukka Ukko Uolevi Urho Usko Uuno Valde Kauko Valtteri Veijo Veikko "
    "Veli Vesa Veeti Vilho Viljami Viljo Ville Voitto Väinö Yrjö Kyösti Oiva Onni-Petteri Juha-Pekka "
    "Jukka-Pekka Matti-Juhani Pekka-Eric Juha-Matti Jussi-Pekka Olli-Pekka Antti-Jussi Mika-Matti "
    "Tuomas-Juhani Karl-Erik Lennart Per-Olof Jan-Erik Lars-Erik Hans-Peter Jan-Peter Ville-Veikko "
    "Kari-Pekka Eero-Pekka Jari-Matti Sami-Petteri Heikki-Juhani ",
    " Lauri-Matti Harri-Pekka Markku Timo-Juhani Ismo Kaarle Kaleva Kauno Lyly Mainio Nestori Niklas "
    "Nuutti Oskar Pyry Ruben Mikael Saku Selim Sisu Sulevi Tahvo Taavetti Tauno Tenho Tuure Ukri Unto "
    "Urpo Valto Olavi Vertti Viktor Waltteri Aatami Abel Adam Albert Alex Alexander Anders Andreas "
    "Arnold Arthur Paavo Axel Bengt Bernhard Björn Bo Boris Bruno Carl Christian Daniel David Dmitri "
    "Edvard Pertti Edward Emanuel Erik Fabian Felix Filip Fredrik Gabriel Georg Gustav Hans Harald Igor "
    "Rasmus Isak Ivan Jakob Jan Johan John Jonas Josef Karl Kasimir Klaus Konstantin Lars Risto Leonard "
    "Ludvig Magnus Marcus Martin Mathias Max Mikhail Nils Olof Oscar Patrick Paul Seppo Peter Philip "
    "Rafael Robert Roland Rudolf Samuel Sebastian Sergei Simon Stefan Sven Thomas Tapani Tobias Ulf "
    "Vladimir Walter William Kekkonen Koivisto Ahtisaari Niinistö Stubb Orpo Sipilä Lipponen Terho "
    "Vanhanen Katainen Räikkönen ",
    " Bottas Mannerheim Sibelius Paasikivi Kallio Ståhlberg Svinhufvud Ryti Relander Putin Toni Trump "
    "Obama Biden Macron Zelenskyi Erdogan Nordström Tolkien Aho Holkeri Sorsa Rinne Haavisto Uolevi "
    "Sirola Pope Prince Ahto Alvari Ansgar Aslak Atro Eerikki Einari Eliel Elis Emppu Veikko Eppu Erno "
    "Eskil Evert Hemming Hjalmar Holger Huugo Iikka Ilmo Iisakki Jalo Jarl Ville Jesse Jimi Kaj Kalevi "
    "Kosti Kristo Kurt Lalli Lenne Leon Lennu Lorenz Manne Jukka-Pekka Melker Mertsi Miika Milo Mio "
    "Mooses Nooa Orvo Osmo Ragnar Reima Rolf Runar Mika-Matti Sampo Sampsa Santtu Taavi Tervo Torsti "
    "Uljas Valtter Veli-Matti Veli-Pekka Vesa-Matti Vilppu Yngve Jan-Peter Åke Östen Jere Aleksis Otso "
    "Niilas Luukas Benjamin Kristoffer Iiro Aarno Ahvo Alpertti Amos Annu Armas Artturi Arvid Asser Atso "
    "Eelu Egil Einar Elo Enok Ensio Esaias Eugen Feliks Gunnar Hannes Heino Helge Helmer Immo Ingmar "
    "Isko ",
};

const char* const kFinnishFemaleNames[] = {
    " Aada Aila Aili Aino Aira Airi Alina Aliisa Alisa Aada Amanda Anja Anna Anne Anneli Anni Annika "
    "Anniina Anu Aliisa Arja Armi Asta Aune Auli Aulikki Aurora Eeva Eija Anni Eila Eine Eini Elina "
    "Elisa Elisabet Eliisa Ella Ellen Aune Elli Elma Elsa Emilia Emma Enni Erja Essi Eveliina Eine Fanni "
    "Hanna Hannele Heidi Helena Heli Hellevi Helmi Helvi Ellen Hely Henna Hilda Hilja Hilkka Hillevi "
    "Hilma Iida Iina Erja Iines Ilona Inari Inka Inkeri Irja Irma Irmeli Iris Helena Jaana Jenna Jenni "
    "Johanna Jonna Josefiina Juulia Kaarina Kaija Hilda Kaisa Kaisu Karoliina Katariina Kati Katja "
    "Kerttu Kirsi Kirsti Iines Kristiina Kyllikki Laila Laura Leena Liisa Liisi Lilja Linnea Irmeli "
    "Lotta Lyydia Lyyli Maaret Maarit Maija Maire Maria Marika Josefiina Marja ",
    " Marjatta Marjo Marjut Marketta Marja-Liisa Marja-Leena Anna-Liisa Anna-Maija Katariina Anna-Kaisa "
    "Anna-Leena Anna-Riikka Anna-Mari Eeva-Liisa Eeva-Maria Hanna-Leena Hanna-Mari Kaisa-Leena Kyllikki "
    "Liisa-Maria Maija-Liisa Marja-Terttu Pirjo-Riitta Riitta-Liisa Sirkka-Liisa Tiina-Maria Ulla-Maija "
    "Aino-Kaisa Linnea Sari-Anne Mari-Anne Anne-Mari Päivi-Maria Matleena Meri Merja Mervi Mia Maire "
    "Miia Milla Minna Minttu Mira Mirja Mirjami Nelli Niina Marketta Noora Nina Oili Onerva Orvokki Outi "
    "Paula Pauliina Pia Anna-Riikka Pihla Piia Pilvi Pinja Pirjo Pirkko Päivi Raija Raili Liisa-Maria "
    "Raisa Rauha Regina Riikka Riina Riitta Ritva Ronja Ruut Ulla-Maija Saana Saara Sade Sanna Sari Satu "
    "Seija Selma Senja Meri Siiri Silja Sini Sinikka Sirkka Sirpa Sisko Sofia Soile Minttu Sointu Sonja "
    "Suvi Taina Taija Tanja Tarja Terhi Terttu Nina Tiia Tiina Tilda Tuija Tuire Tuula Tuuli Tyyne Ulla "
    "Pia Ulpu Unelma ",
    " Urpu Vappu Veera Venla Vieno Viivi Vilma Päivi Virpi Vuokko Ainikki Alli Auri Eedla Elviira Emmi "
    "Esteri Riina Hertta Hilppa Ilta Impi Jatta Kaino Kielo Kukka Lahja Sade Lempi Liina Lumi Maila "
    "Martta Meeri Mielikki Minea Neea Siiri Nelma Oona Reetta Sanelma Seela Siviä Sylvi Taimi Talvikki "
    "Sofia Tekla Toini Tuulikki Tytti Unna Varpu Vellamo Verna Aija Tanja Aliina Anette Annamari "
    "Annamaria Annukka Elsi Emilie Erika Hennariikka Tuija Inga Ingrid Jasmin Jessica Julia Karin Katri "
    "Kristina Lea Unelma Lena Liselott Louise Malin Margit Marianne Mikaela Monika Natalia Vilma Nora "
    "Olga Petra Rebekka Sabina Sandra Sara Sigrid Silvia Elviira Stella Susanna Svetlana Tatjana Tove "
    "Ulrika Vanessa Veronika Viktoria Jatta Wilhelmiina Alexandra Agnes Angela Astrid Barbara Beatrice "
    "Birgitta Britta Lumi Camilla Caroline Cecilia ",
    " Charlotte Christina Clara Diana Dorothea Elisabeth Nelma Eva Frida Greta Hedvig Helga Irene "
    "Isabella Jenny Katarina Taimi Linda Lisa Madeleine Margareta Marie Matilda Nadja Nathalie Pamela "
    "Varpu Rita Rosa Ruth Siri Sophie Teresa Ursula Victoria Yvonne Annamaria Marin Halonen Merkel "
    "Thatcher Clinton Harris Andersson Kiviniemi Urpilainen Ingrid Rehn Purra Ohisalo Kulmuni Saarikko "
    "Räsänen Tornio Princess Queen Lea Mother Woman Girl Grandmother Aleksandra Ansa Auroora Dagmar Edla "
    "Mikaela Eelin Elise Ellinoora Elmi Elna Enja Esme Evi Helinä Sabina Hennika Ilmi Ines Jemina "
    "Jolanda Josefina Kata Kiira Lumia Svetlana Loviisa Maija-Kaarina Mette Minja Mirva Nea Nelli-Maria "
    "Nuppu Oivi Wilhelmiina Oliivia Peppi Raakel Roosa Saimi Salla Sanni Seidi Seilikki Birgitta "
    "Serafiina Signe Silva Sini-Maria Siru Suoma Sylvia Tarja-Liisa Tiitu Clara Tuovi Tuuli-Maria Unni "
    "Valma ",
    " Vanamo Vaula Veikka Vilja Ylva Hedvig Aila-Maria Airi-Liisa Helmi-Maria Kaija-Leena Marjo-Riitta "
    "Merja-Liisa Raija-Leena Ritva-Liisa Sirpa-Liisa Lisa Terhi-Maria Tuula-Maria Aina Alma Asta-Maria "
    "Dora Elin Fiia Hilla Pamela Hanne Heljä Hilkka-Liisa Hilppa-Maria Iita Ina Irina Jenni-Maria Kaisla "
    "Ursula Kanerva Kiia Kirsikka Lilli Lotta-Maria Milja Minni Nanna Netta Clinton Noomi Oona-Maria "
    "Paula-Maria Pirita Ranja Reeta Riia Saija Selja Ohisalo Sennu Siina Siiri-Maria Sointu-Maria "
    "Suvi-Maria Talvi Tiina-Liisa Ulriikka Usva Mother Viena Vilhelmiina Amalia Anneliina Anniina-Maria "
    "Hannamari Helka Hellin Inkeri-Maria Isla Jade Jasmiina Kaarin Kielo-Maria Leila Liinu Lulu Maisa "
    "Malla Mariia Mimosa Mirella Nadia Oceana Paulina Piritta Rauni Roosa-Maria Sallamari Senni "
    "Sylvi-Maria Tiuku Vuokko-Maria Ylva-Maria Aamu Aava Adele Agneta Alva Amelie Annele Arla Ava Edith "
    "Elsa-Maria Emmi-Liisa Eveliina-Maria Hertta-Maria Ida Iira Jaanika Kaiju Kerttu-Liisa Kiti Laina "
    "Leeni ",
};

const char* const kEnglishFemaleNames[] = {
    " Abigail Ada Adaline Adelaide Adele Adeline Adriana Adrienne Agatha Agnes Aileen Aimee Alana "
    "Alberta Alexa Alexandra Alexis Alice Alicia Alina Alison Abigail Allison Alma Alyssa Amanda Amber "
    "Amelia Amy Ana Andrea Angel Angela Angelica Angelina Angie Anita Ann Anna Annabel Annabelle Anne "
    "Annette Adrienne Annie Antoinette April Arabella Ariana Arlene Ashley Astrid Aubrey Audrey Aurora "
    "Autumn Ava Avery Barbara Beatrice Becky Belinda Bella Bernadette Bernice Alexa Bertha Beryl Beth "
    "Bethany Betsy Betty Beverly Bianca Blanche Bonnie Brandy Brenda Briana Bridget Brittany Brooke "
    "Caitlin Callie Camila Camille Candace Allison Cara Carla Carmen Carol Caroline Carolyn Carrie "
    "Cassandra Catherine Cathy Cecilia ",
    " Celeste Celia Charlene Charlotte Chelsea Cheryl Chloe Christina Christine Cindy Ana Claire Clara "
    "Clarissa Claudia Colleen Connie Constance Cora Corinne Courtney Crystal Cynthia Daisy Dana Danielle "
    "Daphne Darlene Dawn Debbie Deborah Debra Anita Deirdre Delia Della Denise Diana Diane Dolores Donna "
    "Dora Doreen Doris Dorothy Edith Edna Eileen Elaine Eleanor Elena Eliza Elizabeth Ella Annie Ellen "
    "Ellie Eloise Elsie Emily Emma Erica Erin Esme Estelle Esther Ethel Eunice Eva Evelyn Faith Fay "
    "Felicity Fiona Flora Florence Astrid Frances Freda Gail Gemma Georgia Georgina Geraldine Gertrude "
    "Gillian Gina Ginger Gladys Glenda Gloria Grace Gwen Gwendolyn Hannah Harriet Hazel Heather Barbara ",
    " Heidi Helen Henrietta Hilary Holly Hope Ida Imogen Irene Iris Isabel Isabella Isla Ivy Jackie "
    "Jacqueline Jade Jane Janet Janice Jasmine Bertha Jean Jeanette Jennifer Jenny Jessica Jill Joan "
    "Joanna Joanne Jocelyn Josephine Joy Joyce Judith Judy Julia Julie Juliet June Justine Karen Bianca "
    "Kate Katherine Kathleen Kathryn Katie Kay Kayla Kelly Kimberly Kirsty Kristen Laura Lauren Laurie "
    "Leah Leila Lena Leona Leslie Lilian Lily Brittany Linda Lindsay Lisa Lois Loretta Lorna Lorraine "
    "Louisa Louise Lucia Lucille Lucy Lydia Lynn Mabel Madeleine Madison Maggie Mandy Marcia Margaret "
    "Cara Margery Maria Marian Marie Marilyn Marina Marion Marjorie Martha Mary Matilda ",
    " Maureen Maxine May Megan Melanie Melissa Mercy Meredith Mia Michelle Cassandra Mildred Millie "
    "Miranda Miriam Molly Monica Muriel Myra Nadia Nancy Naomi Natalie Natasha Nellie Nicola Nicole Nina "
    "Nora Norma Olive Olivia Charlotte Pamela Patricia Paula Pauline Pearl Peggy Penelope Penny Philippa "
    "Phoebe Phyllis Polly Priscilla Prudence Rachel Rebecca Regina Renee Rhoda Rita Roberta Claire Robin "
    "Rosa Rosalind Rose Rosemary Rosie Ruby Ruth Sabrina Sally Samantha Sandra Sara Sarah Scarlett "
    "Selina Shannon Sharon Sheila Shirley Sienna Cora Silvia Sofia Sophia Sophie Stella Stephanie Susan "
    "Susanna Suzanne Sylvia Tabitha Tamara Tanya Teresa Tess Thelma Theresa Tiffany Tina Tracy Trudy "
    "Danielle ",
    " Ursula Valerie Vanessa Vera Veronica Victoria Viola Violet Virginia Vivian Wanda Wendy Whitney "
    "Wilma Winifred Yvonne Zoe Abbie Abby Addison Adelina Deirdre Agnieszka Aisha Alanna Alesha Alexia "
    "Alia Alisha Allie Alyson Amaya Amberly Amelie Anastasia Andrina Angelique Anika Annalise Annika "
    "Antonia Araminta Aria Donna Arianna Ariel Arielle Ashlyn Aspen Athena Augusta Ava-Mae Bailey "
    "Beatrix Belle Bettina Billie Blair Blossom Bonita Brianna Bridie Bronwen Brooklyn Caitlyn Eileen "
    "Calla Calista Camilla Candice Caprice Carina Carissa Carly Carmel Carol-Anne Caroline-Mary Cassidy "
    "Catalina Cecily Celine Chanel Chantal Charity Charmaine Cherie Cherry Ellen Chrissie Christabel "
    "Christy Ciara Cicely Claudette Clementine Cleo Coral Cordelia Cressida ",
    " Dahlia Daisy-Mae Dakota Danica Darcy Davina Delilah Delphine Demi Desiree Erin Destiny Dina Dionne "
    "Dixie Dolly Dominique Dorinda Dulcie Ebony Eden Edwina Effie Elfrida Elisa Elise Ella-Rose Elodie "
    "Elsa Elspeth Elva Emerald Evelyn Emilia Emmeline Enid Erika Ernestine Esmeralda Etta Eugenie "
    "Eva-Marie Evangeline Eve Evie Fallon Fanny Faye Felicia Fern Fleur Frankie Freya Frieda Frances "
    "Gabriella Gabrielle Genevieve Georgette Germaine Gigi Giselle Glenys Glynis Greta Gwyneth Hailey "
    "Harmony Harper Hattie Heidi-Rose Helena Hester Hilda Honor Honora Gertrude Hyacinth India Ingrid "
    "Isadora Isobel Jan Janelle Janine Jayne Jemima Jenna Jessie Jewel Joelle Johanna Jolene Jordan "
    "Josie Juanita Judy-Ann Julianne Grace ",
    " Juliette Kacey Kaitlyn Kara Karina Kasey Katarina Kathy Katrina Keira Kelsey Kendra Kerry Kiera "
    "Kimberley Kristina Kylie Lacey Laila Lana Lara Heidi Larissa Laverne Layla Leanne Leigh Lena-Mae "
    "Leonie Letitia Lexie Libby Liliana Lillian Lillie Lindy Livia Liza Lola Lorelei Lorena Lorinda "
    "Lottie Imogen Lou Luann Lucinda Luna Lyla Lynette Mackenzie Madeline Mae Maeve Maisie Mallory "
    "Marcella Margot Mariah Marianne Maribel Marigold Marisa Marlene Marsha Jackie Maud Maura Mavis "
    "Maxima Melinda Melody Mercedes Merle Mina Minnie Moira Mona Morgan Myrtle Nadine Nan Nanette Nell "
    "Nerys Nia Nikki Jean Noelle Noreen Octavia Odette Olga Ophelia Paige Paloma Pandora Patience Patsy ",
    " Paulette Peyton Petra Philomena Pippa Poppy Portia Primrose Queenie Rae Joanna Raquel Raven Reba "
    "Rhiannon Rhonda Roberta-Jane Rochelle Romy Rosalie Rosamund Roseanne Rosetta Rowena Roxanne Sadie "
    "Saffron Salome Sasha Savannah Serena Shauna Judy Shelby Sheree Sherry Sidney Sierra Simone Sinead "
    "Skye Sonia Stacey Summer Susie Sybil Tallulah Tara Tatiana Tegan Tessa Thea Tilly Tonya Kate Tori "
    "Trinity Una Valentina Valeria Venetia Verity Vicky Vienna Vita Willa Willow Winnie Xena Yasmin "
    "Yolanda Zara Zelda Zina Zoey Adella Kelly Alberta-Mae Alexandrina Alfreda Almira Aloha Althea "
    "Alvina Amabel Amalia Amara Ambrosia Annetta Annis Antonette Arden Ardith Ariadne Arletta Arlette "
    "Armina Auberta Leah ",
    " Aurelia Avis Azalea Babette Bambi Bathsheba Belva Benedicta Berenice Bernadine Bettie Bettye "
    "Blythe Brenna Brigid Bryony Cadence Caledonia Camellia Candida Carlotta Linda Carmela Carolina "
    "Cassie Celestine Charis Charlize Cheyenne Christa Cinnamon Clarice Claribel Coleen Concetta "
    "Consuelo Cosima Cybil Dana-Lee Darla Daria Davida Deanna Louisa Delores Delta Dena Dinah Dorcas "
    "Doretta Dorita Drusilla Dymphna Earlene Edie Elaina Eleanora Elinor Ellamae Elma Elnora Elvira "
    "Emmaline Emmie Ena Mabel Ermintrude Esta Estella Ethelinda Etheline Eudora Eulalia Evadne Evelina "
    "Evette Fabiola Fannie Fenella Fidelia Flavia Flossie Fran Francesca Francine Freddie Gaynor Gemima "
    "Georgiana Geri Gilda Ginny Giovanna Gracie Gussie Gwenda Hallie Harriett Hermione Hettie ",
};

const char* const kEnglishMaleNames[] = {
    " Aaron Adam Adrian Alan Albert Alexander Alfred Allen Andrew Anthony Archibald Arnold Arthur Austin "
    "Barry Basil Benjamin Bernard Bert Bill Bob Bradley Brandon Brian Bruce Bryan Calvin Carl Cecil "
    "Charles Christopher Clarence Clifford Clive Colin Craig Curtis Dale Daniel Darren David Dean Dennis "
    "Derek Dominic Donald Douglas Duncan Dylan Edgar Edmund Edward ",
    " Edwin Elliot Eric Ernest Eugene Evan Francis Frank Frederick Gary Gavin Geoffrey George Gerald "
    "Gilbert Glen Gordon Graham Gregory Harold Harry Harvey Henry Herbert Howard Hugh Ian Isaac Jack "
    "Jacob Jake James Jason Jeffrey Jeremy Jerome Jesse Joe John Jonathan Joseph Joshua Julian Justin "
    "Keith Kenneth Kevin Kyle Lawrence Leo Leonard Leslie ",
    " Lewis Liam Lionel Louis Luke Malcolm Mark Martin Matthew Maurice Michael Miles Mitchell Nathan "
    "Neil Nicholas Nigel Noah Norman Oliver Oscar Patrick Paul Percy Peter Philip Ralph Randall Raymond "
    "Reginald Richard Robert Rodney Roger Ronald Ross Roy Russell Ryan Samuel Scott Sean Sebastian Shane "
    "Sidney Simon Stanley Stephen Steven Stuart Terence Theodore Thomas ",
    " Timothy Toby Todd Tony Trevor Tristan Victor Vincent Walter Warren Wayne Wesley William Wilfred "
    "Zachary Alistair Ambrose Angus Barnaby Benedict Bernie Callum Cameron Casey Chester Clement Conrad "
    "Cyril Dexter Desmond Elijah Ellis Emmett Ezra Felix Fergus Floyd Gareth Gideon Gregor Hamish Harley "
    "Horace Hubert Jasper Jeremiah Jude Kirk Lance Lloyd Lucas Marcus ",
    " Max Morgan Mortimer Nathaniel Neville Ned Owen Quentin Rex Rufus Rupert Seth Silas Solomon Spencer "
    "Sterling Stewart Ted Travis Troy Tyler Vernon Wallace Wendell Winston Wyatt Alvin Barney Boris "
    "Cedric Chad Dwight Edison Fabian Garrett Hector Irving Ivor Jarvis Kelvin Leon Lyle Milo Monty "
    "Myles Nolan Orson Perry Quincy Reuben Roland Sherman Stanford ",
};

const char* const kPostpositionPhrases[] = {
    "*in the area between*alongside*as a result of*in a dispute between*despite*in the region of*in accordance with*in the latter half of*until the end of*at the end of*in front of*to be contrary to*amongst*in the middle of*at the end of*by the end of*since the beginning of*in honour of*",
    "notwithstanding*in case of*through*depending on*on the basis of*according to*on the basis of*as  a result of*to the beginning  of*in violation of*during*by the end of*in connection with*between*in the grip of*from the vicinity of*on the border between*for re-taking*in the war between*with regard to*until the end of*in memory of*from within*because of*as a result of*on the brink of*after*by way of*amongst*opposing*from under*behind*from the direction of*in fear of*",
};

const char* const kPrepositionPhrases[] = {
    "*in favour of*alongside*towards*because of*in the opinion of*as a consequence of*according to*by way of*refering*in honour of*as from the beginning of*with the help of",
    "*to different parts of*in the middle of*at the end of*at the end of*in return for*with the safety of*from under*in the care of*in memory of*by way of*with the help of*on the brink of*in connection with*at the end of",
    "*under the leadership of*since the start of*to the middle of*from under*towards*with the help of*from over*in the grip of*alongside*in honour of*to the middle of*in the middle of*at the end of*in order to help*gap between*in connection with*cease-fire between*in the ongoing",
};

template <std::size_t N>
Text Join(const char* const (&pieces)[N]) {
  std::string joined;
  for (const char* piece : pieces) joined += Cp(piece);
  return Text(joined);
}

}  // namespace

std::string Cp(const char* utf8) { return cp1252::FromUtf8(utf8); }

void BuildPostpositionPhrases() { PostpositionPhrases = Join(kPostpositionPhrases); }

void BuildNameLists() {
  FinnishMaleNames = LCase(Join(kFinnishMaleNames));
  FinnishFemaleNames = LCase(Join(kFinnishFemaleNames));
  EnglishFemaleNames = LCase(Join(kEnglishFemaleNames));
  EnglishMaleNames = LCase(Join(kEnglishMaleNames));
}

void BuildPrepositionPhrases() { PrepositionPhrases = Join(kPrepositionPhrases) + "*"; }

}  // namespace parlento::lexicon
