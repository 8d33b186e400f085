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

// UTF-8 here, as every list below: Join converts each piece.
const char* const kFinnishMaleNames[] = {
    " Aapeli Aapo Aarne Aaro Aaron Aarni Aatu Ahti Aimo Aki Aku Aleksanteri Aleksi Aapeli Allan Alpo "
    "Alvar Ano Anselmi Antero Anton Antti Anssi Ari Arttu Arto Arvi Ahti Asko Atte Aukusti Aulis Auvo "
    "Eelis Eemeli Eemil Eerik Eero Eetu Eino Elias Alpo Eljas Elmeri Elmo Emil Erkki Ernesti Esa Esko "
    "Frans Harri Hannu Harro Heikki Anssi Hemmo Henri Henrik Henrikki Hermanni Hugo Iivari Ilari Ilkka "
    "Ilmari Ilpo Isto Jaakko Aukusti Jalmari Jani Janne Jari Jarkko Jarmo Jarno Jaska Joel Johannes Joni "
    "Joona Joonas Eero Joonatan Jorma Jouko Jouni Juha Juhana Juhani Juho Jukka Julius Jussi Juuso Jyri "
    "Emil Jyrki Kaapo Kaarlo Kalervo Kalle Kari Karri Kasper Kauko Keijo Kimmo Kristian Kullervo Hannu "
    "Kustaa Kusti Kyösti Lassi Lasse Lauri Leevi Leo Lenni Lennart Leino Leif Luka Hermanni Lukas Manu "
    "Marko Markku Markus ",
    " Martti Matias Matti Mauno Mauri Mikael Mika Mikko Isto Miro Niilo Niko Nikolai Olavi Oliver Olli "
    "Oskari Ossi Otto Paavo Paavali Pasi Jarmo Patrik Pauli Pekka Pentti Pertti Petri Petteri Pietari "
    "Pirkka Raimo Rainer Rasmus Rauli Joonas Rauno Reijo Reino Reko Riku Risto Roope Sakari Sami Samuli "
    "Santeri Sauli Seppo Juhani Severi Simo Soini Taneli Tapani Tapio Tatu Teemu Teijo Teppo Terho Tero "
    "Teuvo Jyrki Timo Tomi Tommi Toni Topi Touko Tuomas Tuomo Tuukka Uolevi Uuno Valde Valtteri Kasper "
    "Veijo Veikko Vesa Veeti Vilho Viljami Viljo Ville Väinö Yrjö Onni-Petteri Juha-Pekka Jukka-Pekka "
    "Kusti Matti-Juhani Pekka-Eric Juha-Matti Jussi-Pekka Olli-Pekka Antti-Jussi Mika-Matti "
    "Tuomas-Juhani Karl-Erik Per-Olof Jan-Erik Lars-Erik Hans-Peter Lenni Jan-Peter Ville-Veikko "
    "Kari-Pekka Eero-Pekka Jari-Matti Sami-Petteri Heikki-Juhani Lauri-Matti Harri-Pekka Timo-Juhani "
    "Ismo Kaarle Kaleva Marko Kauno Lyly Nestori Niklas Nuutti Oskar Ruben Saku Selim Sulevi Tahvo ",
    " Taavetti Tauno Mauri Tenho Tuure Ukri Unto Urpo Valto Vertti Viktor Waltteri Aatami Abel Adam "
    "Albert Nikolai Alex Alexander Anders Andreas Arnold Arthur Axel Bengt Bernhard Björn Bo Boris Bruno "
    "Paavo Carl Christian Daniel David Dmitri Edvard Edward Emanuel Erik Fabian Felix Filip Fredrik "
    "Pertti Gabriel Georg Gustav Hans Harald Igor Isak Ivan Jakob Jan Johan John Jonas Rasmus Josef Karl "
    "Kasimir Klaus Konstantin Lars Leonard Ludvig Magnus Marcus Martin Mathias Max Risto Mikhail Nils "
    "Olof Oscar Patrick Paul Peter Philip Rafael Robert Roland Rudolf Samuel Seppo Sebastian Sergei "
    "Simon Stefan Sven Thomas Tobias Ulf Vladimir Walter William Kekkonen Koivisto Tatu Ahtisaari "
    "Niinistö Stubb Sipilä Lipponen Vanhanen Katainen Räikkönen Bottas Mannerheim Sibelius Paasikivi "
    "Ståhlberg Timo Svinhufvud Ryti Relander Putin Trump Obama Biden Macron Zelenskyi Erdogan Nordström "
    "Tolkien Holkeri Tuomo Haavisto Sirola Ahto ",
    " Alvari Ansgar Aslak Atro Eerikki Einari Eliel Elis Emppu Eppu Veikko Erno Eskil Evert Hemming "
    "Hjalmar Holger Huugo Iikka Ilmo Iisakki Jarl Jesse Jimi Väinö Kaj Kalevi Kosti Kristo Kurt Lalli "
    "Lenne Leon Lennu Lorenz Manne Melker Mertsi Juha-Matti Miika Milo Mio Mooses Nooa Orvo Osmo Ragnar "
    "Reima Rolf Runar Sampo Sampsa Per-Olof Santtu Taavi Tervo Torsti Valtter Veli-Matti Veli-Pekka "
    "Vesa-Matti Vilppu Yngve Åke Östen Jere Eero-Pekka Aleksis Otso Niilas Luukas Benjamin Kristoffer "
    "Iiro Aarno Ahvo Alpertti Amos Annu Artturi Ismo Arvid Asser Atso Eelu Egil Einar Elo Enok Ensio "
    "Esaias Eugen Feliks Gunnar Nuutti Hannes Heino Helge Helmer Immo Ingmar Isko Jaakoppi Jalmar Joakim "
    "Juhla Justus Kauto Kiamo Konsta Lari Leopold Malakias Miska Mortti Naatan Nikke Paulus Pellervo "
    "Raine Ranne Rikhard Roni Saarni Salomon Samppa Sylvester Tarvo Teodor Tiitus Pope Prince ",
};

// UTF-8 here.
const char* const kFinnishFemaleNames[] = {
    " Aada Aila Aili Aino Aira Airi Alina Aliisa Alisa Aada Amanda Anja Anna Anne Anneli Anni Annika "
    "Anniina Anu Aliisa Arja Armi Asta Aune Auli Aulikki Aurora Eeva Eija Anni Eila Eine Eini Elina "
    "Elisa Elisabet Eliisa Ella Ellen Aune Elli Elma Elsa Emilia Emma Enni Erja Essi Eveliina Eine Fanni "
    "Hanna Hannele Heidi Helena Heli Hellevi Helvi Hely Ellen Henna Hilda Hilja Hilkka Hillevi Hilma "
    "Iida Iina Iines Erja Inari Inka Inkeri Irja Irma Irmeli Iris Jaana Jenna Helena Jenni Johanna Jonna "
    "Josefiina Juulia Kaarina Kaija Kaisa Kaisu Hilja Karoliina Katariina Kati Katja Kerttu Kirsi Kirsti "
    "Kristiina Kyllikki Inari Laila Laura Leena Liisa Liisi Linnea Lotta Lyydia Lyyli Jaana Maaret "
    "Maarit Maija Maire Maria Marika Marja Marjatta Marjo Kaarina Marjut ",
    " Marketta Marja-Liisa Marja-Leena Anna-Liisa Anna-Maija Anna-Kaisa Anna-Leena Anna-Riikka Katja "
    "Anna-Mari Eeva-Liisa Eeva-Maria Hanna-Leena Hanna-Mari Kaisa-Leena Liisa-Maria Maija-Liisa "
    "Marja-Terttu Laura Pirjo-Riitta Riitta-Liisa Sirkka-Liisa Tiina-Maria Ulla-Maija Aino-Kaisa "
    "Sari-Anne Mari-Anne Anne-Mari Lyyli Päivi-Maria Matleena Merja Mervi Mia Miia Milla Minna Mira "
    "Marja Mirja Mirjami Nelli Niina Noora Nina Oili Onerva Outi Anna-Liisa Paula Pauliina Pia Pihla "
    "Piia Pinja Pirjo Pirkko Päivi Eeva-Maria Raija Raili Raisa Regina Riikka Riina Riitta Ritva Ronja "
    "Pirjo-Riitta Ruut Saana Saara Sanna Sari Seija Selma Senja Siiri Mari-Anne Silja Sini Sinikka "
    "Sirkka Sirpa Sofia Soile Sonja Suvi Miia Taina Taija Tanja Tarja Terhi Terttu Tiia Tiina Tilda "
    "Niina Tuija Tuire Tuula Ulla Ulpu Urpu Veera Venla Viivi Pauliina Vilma Virpi Vuokko Ainikki Alli "
    "Auri Eedla Elviira Emmi Päivi Esteri Hertta ",
    " Hilppa Jatta Liina Martta Meeri Mielikki Minea Riitta Neea Nelma Oona Reetta Sanelma Seela Siviä "
    "Sylvi Talvikki Sari Tekla Toini Tuulikki Tytti Unna Vellamo Verna Aija Aliina Sinikka Anette "
    "Annamari Annamaria Annukka Elsi Emilie Erika Hennariikka Inga Taina Ingrid Jasmin Jessica Julia "
    "Karin Katri Kristina Lea Lena Tiina Liselott Louise Malin Margit Marianne Mikaela Monika Natalia "
    "Nora Urpu Olga Petra Rebekka Sabina Sandra Sara Sigrid Silvia Stella Ainikki Susanna Svetlana "
    "Tatjana Tove Ulrika Vanessa Veronika Viktoria Wilhelmiina Hertta Alexandra Agnes Angela Astrid "
    "Barbara Beatrice Birgitta Britta Camilla Minea Caroline Cecilia Charlotte Christina Clara Diana "
    "Dorothea Elisabeth Eva Siviä Frida Greta Hedvig Helga Irene Isabella Jenny Katarina Linda Unna Lisa "
    "Madeleine Margareta Marie Matilda Nadja Nathalie Pamela Rita Annamaria Rosa Ruth Siri ",
    " Sophie Teresa Ursula Victoria Yvonne Marin Ingrid Halonen Merkel Thatcher Clinton Harris Andersson "
    "Kiviniemi Urpilainen Rehn Lea Ohisalo Kulmuni Saarikko Räsänen Aleksandra Ansa Auroora Dagmar Edla "
    "Mikaela Eelin Elise Ellinoora Elmi Elna Enja Esme Evi Helinä Sabina Hennika Ilmi Ines Jemina "
    "Jolanda Josefina Kata Kiira Lumia Svetlana Loviisa Maija-Kaarina Mette Minja Mirva Nea Nelli-Maria "
    "Oivi Oliivia Wilhelmiina Peppi Raakel Roosa Saimi Salla Sanni Seidi Seilikki Serafiina Birgitta "
    "Signe Silva Sini-Maria Siru Suoma Sylvia Tarja-Liisa Tiitu Tuovi Clara Tuuli-Maria Unni Valma Vaula "
    "Veikka Vilja Ylva Aila-Maria Airi-Liisa Hedvig Helmi-Maria Kaija-Leena Marjo-Riitta Merja-Liisa "
    "Raija-Leena Ritva-Liisa Sirpa-Liisa Terhi-Maria Tuula-Maria Lisa Alma Asta-Maria Dora Elin Fiia "
    "Hanne Heljä Hilkka-Liisa Hilppa-Maria Pamela Iita Ina Irina Jenni-Maria Kiia Lilli Lotta-Maria "
    "Milja Minni Ursula Nanna Netta Noomi Oona-Maria ",
    " Paula-Maria Pirita Ranja Reeta Riia Clinton Saija Selja Sennu Siina Siiri-Maria Sointu-Maria "
    "Suvi-Maria Tiina-Liisa Ulriikka Kulmuni Viena Vilhelmiina Amalia Anneliina Anniina-Maria Hannamari "
    "Helka Hellin Inkeri-Maria Edla Isla Jade Jasmiina Kaarin Kielo-Maria Leila Liinu Lulu Maisa Esme "
    "Malla Mariia Mirella Nadia Oceana Paulina Piritta Rauni Roosa-Maria Jolanda Sallamari Senni "
    "Sylvi-Maria Vuokko-Maria Ylva-Maria Aava Adele Agneta Alva Mette Amelie Annele Arla Ava Edith "
    "Elsa-Maria Emmi-Liisa Eveliina-Maria Hertta-Maria Mother Ida Iira Jaanika Kaiju Kerttu-Liisa Kiti "
    "Laina Leeni Lyydi Maikki Manta Mette-Maria Mimmi Moona Nelma-Maria Olivia Pipsa Riina-Liisa Salme "
    "Siru-Maria Sohvi Taru Tuire-Maria Unelma-Maria Vilhelmina Anita Benita Carita Doris Eliina "
    "Henriikka Iida-Maria Jenna-Maria Johanna-Maria Kaarina-Liisa Katriina Kaija-Riitta Leena-Maija "
    "Liina-Maria Linda-Maria Maarit-Liisa Marita Merita Mervi-Liisa Miina Niina-Maria Paula-Liisa "
    "Raili-Maria Riikka-Maria Tornio Princess Queen Mother Woman Girl Grandmother ",
};

// UTF-8 here.
const char* const kEnglishFemaleNames[] = {
    " Abigail Ada Adaline Adelaide Adele Adeline Adriana Adrienne Agatha Agnes Aileen Aimee Alana "
    "Alberta Alexa Alexandra Alexis Alice Alicia Alina Alison Abigail Allison Alma Alyssa Amanda Amelia "
    "Amy Ana Andrea Angela Angelica Angelina Angie Anita Ann Anna Annabel Annabelle Anne Annette Annie "
    "Antoinette Adrienne Arabella Ariana Arlene Ashley Astrid Aubrey Audrey Aurora Ava Avery Barbara "
    "Beatrice Becky Belinda Bella Bernadette Bernice Bertha Beryl Beth Bethany Alexa Betsy Betty Beverly "
    "Bianca Blanche Brenda Briana Bridget Brittany Brooke Caitlin Callie Camila Camille Candace Cara "
    "Carla Carmen Caroline Carolyn Carrie Allison Cassandra Catherine Cathy Cecilia Celeste Celia "
    "Charlene Charlotte Chelsea Cheryl Chloe ",
    " Christina Christine Cindy Claire Clara Clarissa Claudia Colleen Connie Constance Andrea Cora "
    "Corinne Courtney Cynthia Dana Danielle Daphne Darlene Debbie Deborah Debra Deirdre Delia Della "
    "Denise Diana Diane Dolores Donna Dora Doreen Anna Doris Dorothy Edith Edna Eileen Elaine Eleanor "
    "Elena Eliza Elizabeth Ella Ellen Ellie Eloise Elsie Emily Emma Erica Erin Esme Estelle Arabella "
    "Esther Ethel Eunice Eva Evelyn Fiona Florence Frances Freda Gail Gemma Georgina Geraldine Gertrude "
    "Gillian Gina Gladys Glenda Gloria Gwen Gwendolyn Aurora Hannah Harriet Heidi Helen Henrietta Hilary "
    "Ida Imogen Irene Isabel Isabella Isla Jackie Jacqueline Jane Janet Janice Jean Jeanette Jennifer "
    "Jenny Bella ",
    " Jessica Jill Joan Joanna Joanne Jocelyn Josephine Joyce Judith Judy Julia Julie Juliet Justine "
    "Karen Kate Katherine Kathleen Kathryn Katie Kayla Betsy Kelly Kimberly Kirsty Kristen Laura Lauren "
    "Laurie Leah Leila Lena Leona Leslie Lilian Linda Lindsay Lisa Lois Loretta Lorna Lorraine Louisa "
    "Bridget Louise Lucia Lucille Lucy Lydia Lynn Mabel Madeleine Madison Maggie Mandy Marcia Margaret "
    "Margery Maria Marian Marie Marilyn Marina Marion Marjorie Candace Martha Mary Matilda Maureen "
    "Maxine Megan Melanie Melissa Meredith Mia Michelle Mildred Millie Miranda Miriam Molly Monica "
    "Muriel Myra Nadia Nancy Cassandra Naomi Natalie Natasha Nellie Nicola Nicole Nina Nora Norma Olivia "
    "Pamela ",
    " Patricia Paula Pauline Peggy Penelope Philippa Phoebe Phyllis Priscilla Rachel Charlotte Rebecca "
    "Regina Renee Rhoda Rita Roberta Rosa Rosalind Rosemary Rosie Ruth Sabrina Sally Samantha Sandra "
    "Sara Sarah Scarlett Selina Shannon Sharon Claire Sheila Shirley Sienna Silvia Sofia Sophia Sophie "
    "Stella Stephanie Susan Susanna Suzanne Sylvia Tabitha Tamara Tanya Teresa Thelma Theresa Tiffany "
    "Tina Cora Tracy Trudy Ursula Valerie Vanessa Vera Veronica Victoria Vivian Wanda Wendy Whitney "
    "Wilma Winifred Yvonne Zoe Abbie Abby Addison Adelina Agnieszka Darlene Aisha Alanna Alesha Alexia "
    "Alia Alisha Allie Alyson Amaya Amberly Amelie Anastasia Andrina Angelique Anika Annalise Annika "
    "Antonia Araminta Aria Arianna Denise ",
    " Ariel Arielle Ashlyn Athena Augusta Ava-Mae Beatrix Bettina Billie Blair Bonita Brianna Bridie "
    "Bronwen Brooklyn Caitlyn Calista Camilla Candice Caprice Carina Doris Carissa Carly Carmel "
    "Carol-Anne Caroline-Mary Cassidy Catalina Cecily Celine Chantal Charmaine Cherie Chrissie "
    "Christabel Christy Ciara Cicely Claudette Cleo Cordelia Cressida Elena Dakota Danica Darcy Davina "
    "Delilah Delphine Demi Desiree Dina Dionne Dixie Dominique Dorinda Dulcie Edwina Effie Elfrida Elisa "
    "Elise Ella-Rose Elodie Elsie Elsa Elspeth Elva Emilia Emmeline Enid Erika Ernestine Esmeralda Etta "
    "Eugenie Eva-Marie Evangeline Evie Fallon Felicia Frankie Freya Frieda Gabriella Gabrielle Esther "
    "Genevieve Georgette Germaine Gigi Giselle Glenys Glynis Greta Gwyneth Hailey Hattie ",
    " Heidi-Rose Helena Hester Hilda Honora Ingrid Isadora Isobel Jan Janelle Frances Janine Jayne "
    "Jemima Jenna Jessie Joelle Johanna Jolene Josie Juanita Judy-Ann Julianne Juliette Kacey Kaitlyn "
    "Kara Karina Kasey Katarina Kathy Katrina Gillian Keira Kelsey Kendra Kerry Kiera Kimberley Kristina "
    "Kylie Laila Lana Lara Larissa Laverne Layla Leanne Leigh Lena-Mae Leonie Letitia Lexie Libby Hannah "
    "Liliana Lillian Lillie Lindy Livia Liza Lola Lorelei Lorena Lorinda Lottie Luann Lucinda Luna Lyla "
    "Lynette Mackenzie Madeline Maeve Maisie Mallory Imogen Marcella Margot Mariah Marianne Maribel "
    "Marisa Marlene Marsha Maud Maura Mavis Maxima Melinda Mercedes Merle Mina Minnie Moira Mona Morgan "
    "Nadine Jane ",
    " Nanette Nell Nerys Nia Nikki Noelle Noreen Octavia Odette Olga Ophelia Paloma Patsy Paulette "
    "Peyton Petra Philomena Pippa Portia Queenie Raquel Jessica Reba Rhiannon Rhonda Roberta-Jane "
    "Rochelle Romy Rosalie Rosamund Roseanne Rosetta Rowena Roxanne Sadie Salome Sasha Serena Shauna "
    "Shelby Sheree Sherry Sidney Joyce Simone Sinead Sonia Stacey Susie Sybil Tallulah Tara Tatiana "
    "Tegan Tessa Thea Tilly Tonya Tori Valentina Valeria Venetia Vicky Vienna Willa Karen Winnie Xena "
    "Yasmin Yolanda Zara Zelda Zina Zoey Adella Alberta-Mae Alexandrina Alfreda Almira Althea Alvina "
    "Amabel Amalia Amara Ambrosia Annetta Annis Kelly Antonette Arden Ardith Ariadne Arletta Arlette "
    "Armina Auberta Aurelia Avis Babette ",
    " Bathsheba Belva Benedicta Berenice Bernadine Bettie Bettye Blythe Brenna Brigid Leah Bryony "
    "Caledonia Candida Carlotta Carmela Carolina Cassie Celestine Charis Charlize Cheyenne Christa "
    "Clarice Claribel Coleen Concetta Consuelo Cosima Cybil Dana-Lee Darla Lindsay Daria Davida Deanna "
    "Delores Dena Dinah Dorcas Doretta Dorita Drusilla Dymphna Earlene Edie Elaina Eleanora Elinor "
    "Ellamae Elma Elnora Elvira Emmaline Louise Emmie Ena Ermintrude Esta Estella Ethelinda Etheline "
    "Eudora Eulalia Evadne Evelina Evette Fabiola Fannie Fenella Fidelia Flavia Flossie Fran Francesca "
    "Francine Madeleine Freddie Gaynor Gemima Georgiana Geri Gilda Ginny Giovanna Gracie Gussie Gwenda "
    "Hallie Harriett Hermione Hettie Hildegard Hollis Ianthe Ileana Ilene Imelda Maria ",
    " Inez Iona Isolde Ivana Jacinta Jaime Jeannie Jemma Jerri Jessamine Jillian Joann Jodie Josefina "
    "Josephina Jozette Juno Kathryne Katy Kendall Kittie Martha Lavinia Leola Leonora Lettie Lila Lilith "
    "Linnea Lissa Lolita Loraine Lorene Lorinda-Mae Lovina Lucasta Lucetta Luella Lulu Lurleen Lyn Magda "
    "Magdalene Melissa Maisy Malvina Mamie Marcy Marguerite Marianna Marietta Marigold-Rose Marinda "
    "Marla Marnie Martina Marva Matilde Maybelle Melba Melva Mimi Minerva Mirabel Mitzi Miriam Morwenna "
    "Nettie Nicolette Ninette Noeline Nola Nona Odessa Ola Olympia Orla Parthenia Perdita Petula "
    "Phillida Pollyanna Rena Rona Rosabel Rosalyn Rosina Roxana Sabina Selma Seraphina Shana Sheena "
    "Shona Sibyl Sophronia Stacy Susannah Tamsin Theodora ",
};

// UTF-8 here.
const char* const kEnglishMaleNames[] = {
    " Aaron Adam Adrian Alan Albert Alexander Alfred Allen Andrew Anthony Archibald Arnold Arthur Austin "
    "Barry Benjamin Bernard Bert Bradley Brandon Brian Bruce Bryan Calvin Carl Cecil Charles Christopher "
    "Clarence Clifford Clive Colin Craig Curtis Daniel Darren David Dennis Derek Dominic Donald Douglas "
    "Duncan Dylan Edgar Edmund Edward Edwin Elliot Eric Ernest Eugene ",
    " Evan Francis Frederick Gary Gavin Geoffrey George Gerald Gilbert Gordon Graham Gregory Harold "
    "Harry Harvey Henry Herbert Howard Hugh Ian Isaac Jacob Jake James Jason Jeffrey Jeremy Jerome Jesse "
    "Joe John Jonathan Joseph Joshua Julian Justin Keith Kenneth Kevin Kyle Lawrence Leo Leonard Leslie "
    "Lewis Liam Lionel Louis Luke Malcolm Martin Matthew ",
    " Maurice Michael Mitchell Nathan Neil Nicholas Nigel Noah Norman Oliver Oscar Patrick Paul Percy "
    "Peter Philip Ralph Randall Raymond Reginald Richard Robert Rodney Roger Ronald Ross Roy Russell "
    "Ryan Samuel Scott Sean Sebastian Shane Sidney Simon Stanley Stephen Steven Stuart Terence Theodore "
    "Thomas Timothy Toby Todd Tony Trevor Tristan Victor Vincent Walter Wayne ",
    " Wesley William Wilfred Zachary Alistair Ambrose Angus Barnaby Benedict Bernie Callum Cameron Casey "
    "Chester Clement Conrad Cyril Dexter Desmond Elijah Ellis Emmett Ezra Felix Fergus Floyd Gareth "
    "Gideon Gregor Hamish Harley Horace Hubert Jasper Jeremiah Jude Kirk Lloyd Lucas Marcus Morgan "
    "Mortimer Nathaniel Neville Ned Owen Quentin Rufus Rupert Seth Silas Solomon ",
    " Spencer Stewart Travis Troy Tyler Vernon Wallace Wendell Winston Wyatt Alvin Barney Boris Cedric "
    "Dwight Edison Fabian Garrett Irving Ivor Jarvis Leon Lyle Milo Monty Myles Nolan Orson Perry Quincy "
    "Reuben Roland Sherman Stanford Tobias Ulysses Vaughn Xavier Zane Abraham Alec Alfie Ashton Barrett "
    "Brendan Bryce Byron Clayton Damian Declan Dorian Eamon Elmer ",
};

// UTF-8 here.
const char* const kPostpositionPhrases[] = {
    "*in the area between*alongside*as a result of*in a dispute between*despite*in the region of*in accordance with*in the latter half of*until the end of*at the end of*in front of*to be contrary to*amongst*in the middle of*at the end of*by the end of*since the beginning of*in honour of*",
    "notwithstanding*in case of*through*depending on*on the basis of*according to*on the basis of*as  a result of*to the beginning  of*in violation of*during*by the end of*in connection with*between*in the grip of*from the vicinity of*on the border between*for re-taking*in the war between*with regard to*until the end of*in memory of*from within*because of*as a result of*on the brink of*after*by way of*amongst*opposing*from under*behind*from the direction of*in fear of*",
};

// UTF-8 here.
const char* const kPrepositionPhrases[] = {
    "*in favour of*alongside*towards*because of*in the opinion of*as a consequence of*according to*by way of*refering*in honour of*as from the beginning of*with the help of",
    "*to different parts of*in the middle of*at the end of*at the end of*in return for*with the safety of*from under*in the care of*in memory of*by way of*with the help of*on the brink of*in connection with*at the end of",
    "*under the leadership of*since the start of*to the middle of*from under*towards*with the help of*from over*in the grip of*alongside*in honour of*to the middle of*in the middle of*at the end of*in order to help*gap between*in connection with*cease-fire between*in the ongoing",
};

// The parameter is a reference to the whole array, so the compiler takes N from the table itself:
// 4 for kFinnishMaleNames, 2 for kPostpositionPhrases. A piece added to a table is therefore
// joined without a count to keep up to date. Passed as a plain pointer, the table would lose its
// length and the loop below could not run over it. Pieces are joined in the order of the table,
// and nothing is sorted or weeded out: a name written twice, as "Aapeli" is, stays twice, which
// changes no search that only asks whether the name is there.
template <std::size_t N>
Text Join(const char* const (&pieces)[N]) {
  // The joining is done in a std::string because that is what Cp returns; the engine's Text is
  // made from it once, at the end.
  std::string joined;
  // No separator is put in, so the edges of the pieces must bring it. "Markus " and " Martti" meet
  // as "Markus  Martti", and each name still has a blank on both sides; without those blanks the
  // seam would read "MarkusMartti" and a search would find neither. Each piece is converted on its
  // own, so a piece must not end inside a UTF-8 character: its two halves would be converted
  // apart. The source lines within one piece are different: the compiler has already made them one
  // literal, and there the blank that ends each line keeps the names apart.
  for (const char* piece : pieces) joined += Cp(piece);
  // The result keeps the case and the outer separators of the pieces. Lower case, or a separator
  // still lacking at the end, is the caller's business: BuildNameLists does the first,
  // BuildPrepositionPhrases the second.
  return Text(joined);
}

}  // namespace

// Turns a literal written in UTF-8 into the single-byte Windows-1252 text that the engine works
// on: "Väinö" is 7 bytes in the source and 5 after the conversion, "ä" becoming E4 and "ö" F6. A
// list left in UTF-8 would still match plain names such as "aino", but a search with the engine's
// bytes for "väinö" would miss. Join calls this function above its definition with an argument of
// a fixed type, so a header included at the top has to declare it before the template. It has no
// state and returns a new string on each call.
std::string Cp(const char* utf8) { return cp1252::FromUtf8(utf8); }

// Fills the global PostpositionPhrases, replacing what it held, so a second call gives the same
// text and does not append. The first piece ends in "*" and the second opens without one, which
// makes the seam "*in honour of*notwithstanding*" with a single star. The last piece ends in "*"
// as well, so nothing is added after the join. A new piece here must follow the same pattern:
// without the star at a seam two phrases would run together and neither would be found, and with
// two stars the list would hold an empty entry.
void BuildPostpositionPhrases() { PostpositionPhrases = Join(kPostpositionPhrases); }

// Sets the four name lists, each from its own table; none depends on another, so their order is
// free. The blanks around a name are part of what is searched: "ari" alone also stands inside
// "jari", while " ari " is found only as a name of its own. A hyphenated name is one entry, so
// "olli-pekka" is matched whole. The Finnish lists hold more than given names, for instance
// surnames and words such as "Pope", "Queen" and "Grandmother", so a hit there does not prove that
// the word is a given name.
void BuildNameLists() {
  // Join comes first and LCase second, so that LCase gets Windows-1252 text, where the "Å" of
  // "Åke" is the one byte C5 and its small letter E5. The tables are written with capitals, and
  // the words looked up are in small letters: without this step " aarne " would not be found in "
  // Aapeli Aapo Aarne ". The first piece opens with a blank and the last one closes with one, so
  // the outermost names, "aapeli" and "prince", can be found like the others.
  FinnishMaleNames = LCase(Join(kFinnishMaleNames));
  // The five pieces all open and close with a blank, as in the male list. A name added at either
  // end of a piece has to keep that blank outside it, or the name loses its border at the seam or
  // at the end of the list.
  FinnishFemaleNames = LCase(Join(kFinnishFemaleNames));
  // The English lists are not exclusive: "Leslie", "Morgan" and "Sidney" stand both here and in
  // the male list. Code that asks for a gender must not take a hit in one list as proof that the
  // name is missing from the other; for the question whether a word is an English name at all, the
  // overlap makes no difference.
  EnglishFemaleNames = LCase(Join(kEnglishFemaleNames));
  // Here too the blanks keep short names from matching inside long ones: "eric" is part of
  // "frederick", but " eric " matches only the entry "Eric".
  EnglishMaleNames = LCase(Join(kEnglishMaleNames));
}

// The pieces here are cut the other way round from those of kPostpositionPhrases: each opens with
// "*" and ends without one. At a seam the star of the next piece closes the last phrase, as in
// "with the help of*to different parts of", but after the last piece no star follows. The one
// added here turns the closing "*in the ongoing" into "*in the ongoing*", so that this phrase can
// be found between stars too. A piece moved from one table to the other needs its edges changed.
// The phrases are not passed through LCase, because they are already written in small letters.
void BuildPrepositionPhrases() { PrepositionPhrases = Join(kPrepositionPhrases) + "*"; }

}  // namespace parlento::lexicon
