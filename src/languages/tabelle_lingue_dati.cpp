// Written by scripts/content/parole_lingue.py from its word lists: change them there and run it again.

#include "languages/tabelle_lingue.h"

namespace nubio::lingue {

// Builds the English table on the first call and gives every caller that same object. A row's
// place in the vector is its category index: 21 rows, from Colori at 0 to Salute at 20. Inserting,
// removing or moving a row shifts the ones after it, so an index kept from before would name
// another category. An index also means nothing without its language: Cibo is 6 here, 13 in French
// and 9 in Spanish.
const TabellaCategorie& TabellaInglese() {
    // The lambda lets the table be filled step by step although the finished object is const. It
    // runs once, while the static is initialized; other threads that arrive meanwhile wait until
    // it is done.
    static const TabellaCategorie tabella = [] {
        TabellaCategorie t;
        t.classi = {"I", "II", "III", "IV", "V"};
        {
            // Each category is built in a block of its own, so no field set for one row can carry
            // over into the next.
            Categoria c;
            // The key stays the same in every language: this row is "Colori" in the French and
            // Spanish tables too, while its words are translated.
            c.chiave = "Colori";
            c.poolPerClasse = {};
            // The braces fill ListaParole by position: list name, picture folder, words. The first
            // two are both strings, so swapping them would still compile and would send the
            // picture lookup to the wrong folder.
            c.liste.push_back(
                {"colori",
                 "Colori",
                 {"Red", "Black", "Blue", "Brown", "Green", "Orange", "Pink", "Purple", "White", "Yellow"}});
            // Moving hands the strings and vectors to the table without copying them. The content
            // of c can't be relied on afterwards, so every field has to be set above this line.
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Numeri";
            // Class I (index 0) draws from the first 10 words, One to Ten, and class II (index 1)
            // from the first 20, One to Twenty. Classes III to V have indexes 2 to 4, past the end
            // of this vector, so they draw from all 100.
            c.poolPerClasse = {10, 20};
            c.liste.push_back(
                {"numeri",
                 "Numeri",
                 {"One",         "Two",           "Three",         "Four",         "Five",
                  "Six",         "Seven",         "Eight",         "Nine",         "Ten",
                  "Eleven",      "Twelve",        "Thirteen",      "Fourteen",     "Fifteen",
                  "Sixteen",     "Seventeen",     "Eighteen",      "Nineteen",     "Twenty",
                  "Twenty-one",  "Twenty-two",    "Twenty-three",  "Twenty-four",  "Twenty-five",
                  "Twenty-six",  "Twenty-seven",  "Twenty-eight",  "Twenty-nine",  "Thirty",
                  "Thirty-one",  "Thirty-two",    "Thirty-three",  "Thirty-four",  "Thirty-five",
                  "Thirty-six",  "Thirty-seven",  "Thirty-eight",  "Thirty-nine",  "Forty",
                  "Forty-one",   "Forty-two",     "Forty-three",   "Forty-four",   "Forty-five",
                  "Forty-six",   "Forty-seven",   "Forty-eight",   "Forty-nine",   "Fifty",
                  "Fifty-one",   "Fifty-two",     "Fifty-three",   "Fifty-four",   "Fifty-five",
                  "Fifty-six",   "Fifty-seven",   "Fifty-eight",   "Fifty-nine",   "Sixty",
                  "Sixty-one",   "Sixty-two",     "Sixty-three",   "Sixty-four",   "Sixty-five",
                  "Sixty-six",   "Sixty-seven",   "Sixty-eight",   "Sixty-nine",   "Seventy",
                  "Seventy-one", "Seventy-two",   "Seventy-three", "Seventy-four", "Seventy-five",
                  "Seventy-six", "Seventy-seven", "Seventy-eight", "Seventy-nine", "Eighty",
                  "Eighty-one",  "Eighty-two",    "Eighty-three",  "Eighty-four",  "Eighty-five",
                  "Eighty-six",  "Eighty-seven",  "Eighty-eight",  "Eighty-nine",  "Ninety",
                  "Ninety-one",  "Ninety-two",    "Ninety-three",  "Ninety-four",  "Ninety-five",
                  "Ninety-six",  "Ninety-seven",  "Ninety-eight",  "Ninety-nine",  "One hundred"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Oggetti scolastici";
            c.poolPerClasse = {};
            // The three labels are not interchangeable: the list name is written as one word,
            // while the key and the folder have a space. Spaces inside words such as "Pencil case"
            // belong to the file names as well, so they can't be replaced here alone.
            c.liste.push_back(
                {"oggettiScolastici",
                 "Oggetti scolastici",
                 {"Book", "Exercise book", "Glue", "Pen", "Pencil case", "Pencil", "Rubber", "Rucksack",
                  "Ruler", "Sharpener", "Desk", "Bin", "Chair", "Door", "Window", "Clock", "Board"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Animali";
            c.poolPerClasse = {};
            c.liste.push_back({"animali",
                               "Animali",
                               {"Bird", "Cat",      "Cow",       "Dog",   "Fish",   "Frog",   "Hamster",
                                "Pig",  "Rabbit",   "Sheep",     "Mouse", "Hen",    "Horse",  "Chick",
                                "Duck", "Turkey",   "Donkey",    "Whale", "Tiger",  "Snake",  "Giraffe",
                                "Bear", "Elephant", "Crocodile", "Hippo", "Parrot", "Dolphin"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Giocattoli";
            c.poolPerClasse = {};
            // Bike is listed here and again under Veicoli. The folder tells the two entries apart,
            // so a Bike picture is needed in both folders.
            c.liste.push_back({"giocattoli",
                               "Giocattoli",
                               {"Ball", "Bike", "Building blocks", "Cards", "Doll", "Robot", "Rollerblades",
                                "Skate", "Teddy", "Videogame"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Parti del corpo";
            c.poolPerClasse = {};
            // Legs is plural beside Arm and Foot. The form must be the one used in the file names:
            // changing it to Leg only here would leave the word without its picture and clip.
            c.liste.push_back(
                {"partiDelCorpo",
                 "Parti del corpo",
                 {"Hair", "Ear", "Head", "Mouth", "Nose", "Eye", "Arm", "Legs", "Foot", "Hand"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            // This is the one category in the three tables with more than one list. The lists are
            // alternatives chosen by school level, so code that just reads liste[0] would give
            // both levels the primary words.
            c.chiave = "Cibo";
            c.poolPerClasse = {};
            // The primary school list, 18 words, becomes liste[0]. The level selects by position,
            // so this push has to come before the next one.
            c.liste.push_back({"ciboElementari",
                               "Cibo elementari",
                               {"Water", "Milk", "Meat", "Cake", "Salad", "Cheese", "Sandwiches", "Chips",
                                "Apple", "Ice cream", "Chocolate", "Biscuit", "Carrot", "Tomato", "Jam",
                                "Strawberry", "Fruit juice", "Egg"}});
            // The list for the higher level, 29 words, becomes liste[1]. Nine words, among them
            // Apple, Milk and Water, are in both lists but take their pictures from different
            // folders. "Ice cream" above is "Icecream" here: each spelling is a file name, so
            // making them alike means renaming files too.
            c.liste.push_back({"ciboMedie",
                               "Cibo medie",
                               {"Apple",     "Apricot", "Artichoke", "Bread",     "Broccoli",     "Carrot",
                                "Cheese",    "Chicken", "Chips",     "Courgette", "Egg",          "Grapes",
                                "Icecream",  "Lemon",   "Melon",     "Milk",      "Orange juice", "Orange",
                                "Peach",     "Pear",    "Pineapple", "Potato",    "Salad",        "Salmon",
                                "Sweetcorn", "Tomato",  "Tuna",      "Water",     "Watermelon"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            // The French and Spanish tables have no row with this key, nor with Giocattoli,
            // Veicoli, Attività, Paesaggi or Salute. A lookup by key there has to cope with
            // finding nothing.
            c.chiave = "Mobili";
            c.poolPerClasse = {};
            c.liste.push_back({"mobili",
                               "Mobili",
                               {"Fridge", "Shower", "Cooker", "Mirror", "Table", "Rug", "Bed", "Sofa",
                                "Wardrobe", "Bookshelf"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Vestiti";
            c.poolPerClasse = {};
            // T-Shirt keeps its hyphen and its capital S: on a case-sensitive file system
            // "T-shirt" would name a different file.
            c.liste.push_back({"vestiti",
                               "Vestiti",
                               {"Dress", "Shoes", "Shirt", "Jacket", "Jumper", "Skirt", "Socks", "T-Shirt",
                                "Trousers", "Cap"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Nazionalità";
            c.poolPerClasse = {};
            // The words are countries, not adjectives: Italy rather than Italian. The à is part of
            // the list name, the folder and the key, and a plain a in one of them would make a
            // string that no longer matches.
            c.liste.push_back({"nazionalità",
                               "Nazionalità",
                               {"United kingdom", "France", "China", "Germany", "Russia", "India", "Morocco",
                                "Italy", "Spain", "Romania"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Veicoli";
            c.poolPerClasse = {};
            c.liste.push_back({"veicoli",
                               "Veicoli",
                               {"Bike", "Motor bike", "Truck", "Bus", "Plane", "Underground", "Car", "Boat",
                                "Train", "Helicopter"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Emozioni";
            c.poolPerClasse = {};
            // Cold and Hot are feelings here and weather under Meteo, and Cold is also an illness
            // under Salute. The word alone doesn't say which picture is meant; the folder has to
            // go with it.
            c.liste.push_back(
                {"emozioni",
                 "Emozioni",
                 {"Sad", "Worried", "Happy", "Cold", "Scared", "Hot", "Bored", "Angry", "Shy", "Tired"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Famiglia";
            c.poolPerClasse = {};
            // An example of how far one key can move between languages: Famiglia is index 12 here,
            // 8 in French and 5 in Spanish.
            c.liste.push_back({"famiglia",
                               "Famiglia",
                               {"Aunt", "Brother", "Dad", "Grandfather", "Grandmother", "Mother", "Parents",
                                "Sister", "Uncle", "Grandparents"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Attività";
            c.poolPerClasse = {};
            // Each phrase is one entry: "Go to school" counts once among the ten and is one file
            // name. Splitting at spaces would break both.
            c.liste.push_back(
                {"attività",
                 "Attività",
                 {"Do homework", "Get dressed", "Get up", "Go to bed", "Go to school", "Have a shower",
                  "Watch tv", "Play videogame", "Listen to music", "Have lunch"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Sports";
            c.poolPerClasse = {};
            c.liste.push_back({"sports",
                               "Sports",
                               {"Athletics", "Basketball", "Cricket", "Cycling", "Football", "Gymnastics",
                                "Ice skating", "Karate", "Rugby", "Skiing", "Swimming", "Volleyball"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Meteo";
            c.poolPerClasse = {};
            c.liste.push_back({"meteo",
                               "Meteo",
                               {"Cloudy", "Foggy", "Raining", "Snowing", "Sunny", "Windy", "Rainbow", "Cold",
                                "Hot", "Storm"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Aspetto fisico";
            c.poolPerClasse = {};
            // Adjectives such as Bald stand among nouns such as Beard, so text built around these
            // words can't use one fixed pattern like "He is ...".
            c.liste.push_back({"aspettoFisico",
                               "Aspetto fisico",
                               {"Bald", "Beard", "Curly", "Freckles", "Fringe", "Moustache", "Old",
                                "Overweight", "Pony tail", "Scar", "Slim", "Straight", "Wavy", "Young"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Città";
            c.poolPerClasse = {};
            // Café is the only English word with a letter outside ASCII. In UTF-8 its é takes two
            // bytes, so size() gives 5 for four letters; cutting or padding by size() would go
            // wrong here.
            c.liste.push_back(
                {"città",
                 "Città",
                 {"Bank", "Bus stop", "Café", "Car park", "Church", "Hospital", "Library", "Market", "Park",
                  "Police station", "Post office", "Sports center", "Train station"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Mestieri";
            c.poolPerClasse = {};
            // There are 13 jobs here but 12 in French and in Spanish, in another order: index 0 is
            // Accountant here, Avocat in French and Abogado in Spanish. A word index can't be
            // carried from one language to another.
            c.liste.push_back(
                {"mestieri",
                 "Mestieri",
                 {"Accountant", "Builder", "Chef", "Factory worker", "Farmer", "Hairdresser", "Journalist",
                  "Lawyer", "Mechanic", "Nurse", "Office worker", "Police officer", "Web developer"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Paesaggi";
            c.poolPerClasse = {};
            c.liste.push_back({"paesaggi",
                               "Paesaggi",
                               {"Cliff", "Desert", "Forest", "Hill", "Island", "Lake", "Mountain", "River",
                                "Rocks", "Sea", "Valley", "Volcano", "Waterfall"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Salute";
            c.poolPerClasse = {};
            // The last row, index 20. A category added after it leaves indexes 0 to 20 as they
            // are.
            c.liste.push_back({"salute",
                               "Salute",
                               {"Backache", "Cold", "Cough", "Dizzy", "Flu", "Headache", "High temperature",
                                "Rash", "Sore throat", "Stomach ache", "Toothache"}});
            t.categorie.push_back(std::move(c));
        }
        // Returning the local by name lets the compiler build it directly in the static, or else
        // move it. Writing std::move here would rule out the first.
        return t;
    }();
    // The caller gets a reference. Storing it in a plain auto variable would copy all 21 rows with
    // their strings; const auto& doesn't.
    return tabella;
}

// Builds the French table on the first call, in the same way as the English one: 15 rows, from
// Colori at 0 to Mestieri at 14. The first four keys have the same indexes in all three languages.
// From 4 on they part: Materie here, Giocattoli in English, Aspetto fisico in Spanish.
const TabellaCategorie& TabellaFrancese() {
    // This static is separate from those in the other two functions, so a table is built only when
    // its own language is first asked for.
    static const TabellaCategorie tabella = [] {
        TabellaCategorie t;
        // The class index runs from 0 to 2 here. Indexes 3 and 4, valid for the English classes,
        // would read past the end of this vector.
        t.classi = {"I", "II", "III"};
        {
            Categoria c;
            c.chiave = "Colori";
            c.poolPerClasse = {};
            // Orange is also a word of the French Cibo list; the folder decides whether the colour
            // or the fruit is shown.
            c.liste.push_back(
                {"colori",
                 "Colori",
                 {"Blanc", "Bleu", "Jaune", "Marron", "Noir", "Orange", "Rose", "Rouge", "Vert", "Violet"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Numeri";
            c.poolPerClasse = {20, 50};
            c.liste.push_back({"numeri",
                               "Numeri",
                               {"Cent",
                                "Cinq",
                                "Cinquante et un",
                                "Cinquante-cinq",
                                "Cinquante-deux",
                                "Cinquante-huit",
                                "Cinquante-neuf",
                                "Cinquante-quatre",
                                "Cinquante-sept",
                                "Cinquante-six",
                                "Cinquante-trois",
                                "Cinquante",
                                "Deux",
                                "Dix-huit",
                                "Dix-neuf",
                                "Dix-sept",
                                "Dix",
                                "Douze",
                                "Huit",
                                "Neuf",
                                "Onze",
                                "Quarante et un",
                                "Quarante-cinq",
                                "Quarante-deux",
                                "Quarante-huit",
                                "Quarante-neuf",
                                "Quarante-quatre",
                                "Quarante-sept",
                                "Quarante-six",
                                "Quarante-trois",
                                "Quarante",
                                "Quatorze",
                                "Quatre-vingt-cinq",
                                "Quatre-vingt-deux",
                                "Quatre-vingt-dix-huit",
                                "Quatre-vingt-dix-neuf",
                                "Quatre-vingt-dix-sept",
                                "Quatre-vingt-dix",
                                "Quatre-vingt-douze",
                                "Quatre-vingt-huit",
                                "Quatre-vingt-neuf",
                                "Quatre-vingt-onze",
                                "Quatre-vingt-quatorze",
                                "Quatre-vingt-quatre",
                                "Quatre-vingt-quinze",
                                "Quatre-vingt-seize",
                                "Quatre-vingt-sept",
                                "Quatre-vingt-six",
                                "Quatre-vingt-treize",
                                "Quatre-vingt-trois",
                                "Quatre-vingts",
                                "Quatre",
                                "Quinze",
                                "Seize",
                                "Sept",
                                "Six",
                                "Soixante et onze",
                                "Soixante et un",
                                "Soixante-cinq",
                                "Soixante-deux",
                                "Soixante-dix-huit",
                                "Soixante-dix-neuf",
                                "Soixante-dix-sept",
                                "Soixante-dix",
                                "Soixante-douze",
                                "Soixante-huit",
                                "Soixante-neuf",
                                "Soixante-quatorze",
                                "Soixante-quatre",
                                "Soixante-quinze",
                                "Soixante-seize",
                                "Soixante-sept",
                                "Soixante-six",
                                "Soixante-treize",
                                "Soixante-trois",
                                "Soixante",
                                "Treize",
                                "Trente et un",
                                "Trente-cinq",
                                "Trente-deux",
                                "Trente-huit",
                                "Trente-neuf",
                                "Trente-quatre",
                                "Trente-sept",
                                "Trente-six",
                                "Trente-trois",
                                "Trente",
                                "Trois",
                                "Un",
                                "Vingt et un",
                                "Vingt-cinq",
                                "Vingt-deux",
                                "Vingt-huit",
                                "Vingt-neuf",
                                "Vingt-quatre",
                                "Vingt-sept",
                                "Vingt-six",
                                "Vingt-trois",
                                "Vingt"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Oggetti scolastici";
            c.poolPerClasse = {};
            // "Porte-crayons" begins with "Porte" and stands before it, so a search by prefix for
            // Porte would stop at the wrong entry. Words have to be compared whole.
            c.liste.push_back({"oggettiScolastici",
                               "Oggetti scolastici",
                               {"Cahier", "Chaise", "Colle", "Crayon", "Fenêtre", "Gomme", "Horloge", "Livre",
                                "Porte-crayons", "Porte", "Poubelle", "Règle", "Sac à dos", "Stylo",
                                "Table du professeur", "Tableau", "Taille-crayon"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Animali";
            c.poolPerClasse = {};
            // Âne and Éléphant are placed as if they began with A and E. A plain std::sort
            // compares bytes and would move both behind Vache, since in UTF-8 their first byte is
            // higher than that of an ASCII letter.
            c.liste.push_back(
                {"animali",
                 "Animali",
                 {"Âne",     "Baleine", "Chat",     "Cheval", "Chien",      "Cochon",    "Crocodile",
                  "Dauphin", "Dinde",   "Éléphant", "Girafe", "Grenouille", "Hamster",   "Hippopotame",
                  "Lapin",   "Mouton",  "Oie",      "Oiseau", "Ours",       "Perroquet", "Poisson",
                  "Poulet",  "Poussin", "Serpent",  "Souris", "Tigre",      "Vache"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            // Only the French table has this category. It takes index 4, which is one reason why
            // later rows don't line up with the other languages.
            c.chiave = "Materie";
            c.poolPerClasse = {};
            c.liste.push_back(
                {"materie",
                 "Materie",
                 {"Anglais", "Arts", "Éducation musicale", "Éducation physique et sportive", "Français",
                  "Géographie", "Histoire", "Mathématiques", "Sciences", "Technologie"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Sports";
            c.poolPerClasse = {};
            // Basketball, Cricket, Football, Rugby and Volleyball are spelled as in the English
            // table, and the folder name is the same too. Word and folder together therefore don't
            // identify the language, which has to be kept alongside them.
            c.liste.push_back({"sports",
                               "Sports",
                               {"Athlétisme", "Basketball", "Cricket", "Cyclisme", "Football", "Gymnastique",
                                "Karaté", "Natation", "Patinage artistique", "Rugby", "Ski", "Volleyball"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Nazionalità";
            c.poolPerClasse = {};
            c.liste.push_back({"nazionalità",
                               "Nazionalità",
                               {"Allemagne", "Chine", "Espagne", "France", "Inde", "Italie", "Maroc",
                                "Roumanie", "Royaume-Uni", "Russie"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Città";
            c.poolPerClasse = {};
            // "Gare routière" comes before "Gare" and "Poste de police" before "Poste", so here
            // too only a comparison of the whole string finds the right entry.
            c.liste.push_back(
                {"città",
                 "Città",
                 {"Banque", "Bar", "Église", "Gare routière", "Gare", "Hôpital", "Librairie", "Parc",
                  "Poste de police", "Poste", "Salle de sport", "Stationnement", "Supermarché"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Famiglia";
            c.poolPerClasse = {};
            // Sœur is written with the single letter œ, as Œuf is under Cibo. Typing "oe" instead
            // would give a different string and so a different file name.
            c.liste.push_back({"famiglia",
                               "Famiglia",
                               {"Frère", "Grand-mère", "Grand-père", "Grands-parents", "Mère", "Oncle",
                                "Parents", "Père", "Sœur", "Tante"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Aspetto fisico";
            c.poolPerClasse = {};
            c.liste.push_back({"aspettoFisico",
                               "Aspetto fisico",
                               {"Barbe", "Chauve", "Cicatrice", "Frange", "Frisée", "Gros", "Jeune", "Lisses",
                                "Mince", "Moustache", "Ondulés", "Taches de rousseur", "Vieux"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Parti del corpo";
            c.poolPerClasse = {};
            // Oreilles and Yeux are plural where the English list has Ear and Eye. The number of a
            // word follows its own language's files and can't be deduced from another table.
            c.liste.push_back(
                {"partiDelCorpo",
                 "Parti del corpo",
                 {"Bouche", "Bras", "Cheveux", "Jambes", "Main", "Nez", "Oreilles", "Pied", "Tête", "Yeux"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Emozioni";
            c.poolPerClasse = {};
            // Chaud and Froid occur only here, because French has no Meteo row; in English the
            // matching words are in two categories or more.
            c.liste.push_back({"emozioni",
                               "Emozioni",
                               {"Chaud", "Effrayé", "Embarrassé", "En colère", "Ennuyé", "Fatigué", "Froid",
                                "Heureux", "Inquiet", "Triste"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Vestiti";
            c.poolPerClasse = {};
            c.liste.push_back({"vestiti",
                               "Vestiti",
                               {"Blouson", "Chapeau", "Chaussures", "Chaussettes", "Chemise", "Combinaison",
                                "Jupe", "Pantalons", "Robe", "Sweat"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Cibo";
            c.poolPerClasse = {};
            // One list of 29 words serves both school levels, unlike the English row with its two.
            // Only liste[0] exists, so reading liste[1] for the higher level would run past the
            // end of the vector.
            c.liste.push_back({"cibo",
                               "Cibo",
                               {"Abricot", "Ananas", "Biscuit", "Carotte",        "Chocolat", "Citron",
                                "Eau",     "Frites", "Fromage", "Gâteau",         "Glace",    "Jus d'orange",
                                "Lait",    "Melon",  "Œuf",     "Orange",         "Pain",     "Pastèque",
                                "Pêche",   "Poire",  "Pomme",   "Pomme de terre", "Poulet",   "Raisin",
                                "Salade",  "Saumon", "Thon",    "Tomate",         "Viande"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Mestieri";
            c.poolPerClasse = {};
            // The last row, index 14. English categories go on to 20, so an index from there has
            // to be checked against the size of this table before it is used.
            c.liste.push_back(
                {"mestieri",
                 "Mestieri",
                 {"Avocat", "Coiffeuse", "Comptable", "Constructeur", "Cuisinier", "Développeur", "Fermier",
                  "Infirmière", "Journaliste", "Mécanicien", "Policier", "Secrétaire"}});
            t.categorie.push_back(std::move(c));
        }
        return t;
    }();
    return tabella;
}

// Builds the Spanish table on the first call: 13 rows, from Colori at 0 to Mestieri at 12, the
// shortest of the three. It has no Sports and no Emozioni, which the other two have, and it shares
// Meteo with English only. Code that offers categories should therefore go through this table's
// own rows and not assume a common set.
const TabellaCategorie& TabellaSpagnolo() {
    static const TabellaCategorie tabella = [] {
        TabellaCategorie t;
        t.classi = {"I", "II", "III"};
        {
            Categoria c;
            c.chiave = "Colori";
            c.poolPerClasse = {};
            // All three languages have ten colours, but in different orders: index 0 is Amarillo
            // here, Red in English and Blanc in French. Equal length doesn't make the entries
            // translations of each other.
            c.liste.push_back({"colori",
                               "Colori",
                               {"Amarillo", "Azul", "Blanco", "Marrón", "Naranja", "Negro", "Rojo", "Rosa",
                                "Verde", "Violeta"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Numeri";
            c.poolPerClasse = {20, 50};
            c.liste.push_back({"numeri",
                               "Numeri",
                               {"Catorce",
                                "Cien",
                                "Cinco",
                                "Cincuenta y cinco",
                                "Cincuenta y cuatro",
                                "Cincuenta y dos",
                                "Cincuenta y nueve",
                                "Cincuenta y ocho",
                                "Cincuenta y seis",
                                "Cincuenta y siete",
                                "Cincuenta y tres",
                                "Cincuenta y uno",
                                "Cincuenta",
                                "Cuarenta y uno",
                                "Cuarenta y cinco",
                                "Cuarenta y cuatro",
                                "Cuarenta y dos",
                                "Cuarenta y ocho",
                                "Cuarenta y seis",
                                "Cuarenta y siete",
                                "Cuarenta y tres",
                                "Cuarenta y nueve",
                                "Cuarenta",
                                "Cuatro",
                                "Diecinueve",
                                "Dieciocho",
                                "Dieciséis",
                                "Diecisiete",
                                "Diez",
                                "Doce",
                                "Dos",
                                "Noventa y cinco",
                                "Noventa y cuatro",
                                "Noventa y dos",
                                "Noventa y nueve",
                                "Noventa y ocho",
                                "Noventa y seis",
                                "Noventa y siete",
                                "Noventa y tres",
                                "Noventa y uno",
                                "Noventa",
                                "Nueve",
                                "Ochenta y nueve",
                                "Ochenta y cinco",
                                "Ochenta y cuatro",
                                "Ochenta y dos",
                                "Ochenta y ocho",
                                "Ochenta y seis",
                                "Ochenta y siete",
                                "Ochenta y tres",
                                "Ochenta y uno",
                                "Ochenta",
                                "Ocho",
                                "Once",
                                "Quince",
                                "Seis",
                                "Sesenta y cinco",
                                "Sesenta y cuatro",
                                "Sesenta y dos",
                                "Sesenta y nueve",
                                "Sesenta y ocho",
                                "Sesenta y seis",
                                "Sesenta y siete",
                                "Sesenta y tres",
                                "Sesenta y uno",
                                "Sesenta",
                                "Setenta y cinco",
                                "Setenta y cuatro",
                                "Setenta y dos",
                                "Setenta y nueve",
                                "Setenta y ocho",
                                "Setenta y seis",
                                "Setenta y siete",
                                "Setenta y tres",
                                "Setenta y uno",
                                "Setenta",
                                "Siete",
                                "Trece",
                                "Treinta y cinco",
                                "Treinta y cuatro",
                                "Treinta y dos",
                                "Treinta y nueve",
                                "Treinta y ocho",
                                "Treinta y seis",
                                "Treinta y siete",
                                "Treinta y tres",
                                "Treinta y uno",
                                "Treinta",
                                "Tres",
                                "Uno",
                                "Veinte",
                                "Veinticinco",
                                "Veinticuatro",
                                "Veintidós",
                                "Veintinueve",
                                "Veintiocho",
                                "Veintiséis",
                                "Veintisiete",
                                "Veintitrés",
                                "Veintiuno"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Oggetti scolastici";
            c.poolPerClasse = {};
            // "Pupitre del profesor" is one of the 17 entries, not three; its spaces are part of
            // the file name.
            c.liste.push_back({"oggettiScolastici",
                               "Oggetti scolastici",
                               {"Bolígrafo", "Borrador", "Cuaderno", "Estuche", "Lápiz", "Libro", "Mochila",
                                "Papelera", "Pegamento", "Pizarra", "Puerta", "Pupitre del profesor", "Regla",
                                "Reloj", "Sacapuntas", "Silla", "Ventana"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Animali";
            c.poolPerClasse = {};
            // Pollo is the animal here and the food under Cibo. The two rows name different
            // folders, so each shows its own picture.
            c.liste.push_back(
                {"animali", "Animali", {"Elefante",  "Tigre", "Oso",     "Cocodrilo", "Jirafa", "Hipopótamo",
                                        "Papagayo",  "Vaca",  "Burro",   "Caballo",   "Cerdo",  "Conejo",
                                        "Delfín",    "Gato",  "Hámster", "Oca",       "Oveja",  "Pavo",
                                        "Perro",     "Pez",   "Pollito", "Pollo",     "Pájaro", "Rana",
                                        "Serpiente", "Topo",  "Ballena"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Aspetto fisico";
            c.poolPerClasse = {};
            c.liste.push_back({"aspettoFisico",
                               "Aspetto fisico",
                               {"Anciano", "Barba", "Bigote", "Calvo", "Cicatriz", "Delgado", "Flequillo",
                                "Gordo", "Joven", "Liso", "Ondulados", "Pecas", "Rizada"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Famiglia";
            c.poolPerClasse = {};
            // Abuela, Abuelo and Abuelos are three entries that differ only in their endings, as
            // do Tía and Tío. Matching that ignores endings or accents would risk taking one for
            // another.
            c.liste.push_back({"famiglia",
                               "Famiglia",
                               {"Abuela", "Abuelo", "Abuelos", "Hermana", "Hermano", "Madre", "Padre",
                                "Padres", "Tía", "Tío"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Nazionalità";
            c.poolPerClasse = {};
            // "Reino Unido" has two capitals while the English table has "United kingdom".
            // Capitals follow the file names, so they shouldn't be evened out between the tables.
            c.liste.push_back({"nazionalità",
                               "Nazionalità",
                               {"Alemania", "China", "España", "Francia", "India", "Italia", "Marruecos",
                                "Reino Unido", "Rumanía", "Rusia"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Meteo";
            c.poolPerClasse = {};
            // Calor and Frío are found only here, since Spanish has no Emozioni row.
            c.liste.push_back({"meteo",
                               "Meteo",
                               {"Arcoíris", "Calor", "Frío", "Lluvia", "Niebla", "Nieve", "Nublado",
                                "Soleado", "Tormenta", "Viento"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Città";
            c.poolPerClasse = {};
            // "Estación de autobuses" and "Estación de tren" share their first two words, so a
            // label cut short after them would make the two look alike.
            c.liste.push_back({"città",
                               "Città",
                               {"Aparcamiento", "Banco", "Bar", "Comisaría", "Estación de autobuses",
                                "Estación de tren", "Gimnasio", "Hospital", "Iglesia", "Librería",
                                "Oficina de correos", "Parque", "Supermercado"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Cibo";
            c.poolPerClasse = {};
            // The folder is "Cibo medie" although the key is "Cibo" and the list is "cibo"; the
            // French row uses the folder "Cibo". Paths have to be built from cartella, never from
            // the key: for Manzana the key would lead to Cibo instead of Cibo medie.
            c.liste.push_back(
                {"cibo", "Cibo medie", {"Agua",    "Albaricoque", "Atún",      "Carne",          "Chocolate",
                                        "Galleta", "Helado",      "Huevo",     "Leche",          "Lechuga",
                                        "Limón",   "Manzana",     "Melocotón", "Melón",          "Naranja",
                                        "Pan",     "Pastel",      "Patata",    "Patatas fritas", "Pera",
                                        "Piña",    "Pollo",       "Queso",     "Salmón",         "Sandía",
                                        "Tomate",  "Uvas",        "Zanahoria", "Zumo de naranja"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Vestiti";
            c.poolPerClasse = {};
            c.liste.push_back({"vestiti",
                               "Vestiti",
                               {"Abrigo", "Calcetines", "Camisa", "Camiseta", "Falda", "Pantalones",
                                "Sombrero", "Traje", "Vestido", "Zapatos"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Parti del corpo";
            c.poolPerClasse = {};
            // Piernas begins with Pie, so a prefix test for the foot would accept the legs as
            // well.
            c.liste.push_back(
                {"partiDelCorpo",
                 "Parti del corpo",
                 {"Boca", "Brazo", "Cabeza", "Mano", "Nariz", "Ojo", "Oreja", "Pelo", "Pie", "Piernas"}});
            t.categorie.push_back(std::move(c));
        }
        {
            Categoria c;
            c.chiave = "Mestieri";
            c.poolPerClasse = {};
            // Mecánico comes after Periodista, so the list is not in alphabetical order and
            // std::binary_search could miss words in it. Search it from the front.
            c.liste.push_back(
                {"mestieri",
                 "Mestieri",
                 {"Abogado", "Campesino", "Cocinero", "Constructor", "Contador", "Enfermera", "Periodista",
                  "Mecánico", "Oficinista", "Peluquera", "Policía", "Programador"}});
            t.categorie.push_back(std::move(c));
        }
        return t;
    }();
    // Once built, the table is const and its vectors don't reallocate, so pointers to rows, lists
    // or words remain valid until the statics are destroyed at program exit.
    return tabella;
}

} // namespace nubio::lingue
