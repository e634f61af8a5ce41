#!/usr/bin/env python3
"""The word lists of the English, French and Spanish picture-word games, and what each word shows.

Every category is a word list in a fixed order; every word is at once the text written on the game's word
line, the file name of its picture (under the language's picture root and the category's folder) and the
file name of its spoken clip (one clip folder per language). Each word also names its concept: what its
picture shows. The pictures script draws one picture per concept and copies it to every word that shows it,
so "Cat", "Chat" and "Gato" are one drawing.

    python3 scripts/content/parole_lingue.py            # writes src/languages/tabelle_lingue_dati.cpp
    python3 scripts/content/parole_lingue.py --controlla # every word through Debian's hunspell dictionaries

The lists keep the lengths and the order of the games' tables; a few words are written right where the
first lists had them misspelled or in another language (the notes in CORREZIONI say which). The English
numbers are made by their rule ("Twenty-one", "One hundred"), the French and Spanish ones kept in the
lists' text order, whose first entries make the classes' pools.
"""

import argparse
import subprocess
import sys
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
USCITA = ROOT / "src" / "languages" / "tabelle_lingue_dati.cpp"

# ---------------------------------------------------------------------------------------------- numbers
UNITA_EN = ["One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven", "Twelve",
            "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"]
DECINE_EN = ["Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"]


def numeri_inglesi():
    """(word, value) for 1..100 in numeric order: "One".."Nineteen", each ten then its nine compounds."""
    parole = [(w, i + 1) for i, w in enumerate(UNITA_EN)]
    for d, decina in enumerate(DECINE_EN):
        base = 20 + 10 * d
        parole.append((decina, base))
        for u in range(1, 10):
            parole.append((decina + "-" + UNITA_EN[u - 1].lower(), base + u))
    parole.append(("One hundred", 100))
    return parole


def valore_francese(parola):
    """The value of a French number word of the list ("Quatre-vingt-dix-neuf" is 99)."""
    p = parola.lower().replace(" et ", "-")
    unita = {"un": 1, "deux": 2, "trois": 3, "quatre": 4, "cinq": 5, "six": 6, "sept": 7, "huit": 8,
             "neuf": 9, "dix": 10, "onze": 11, "douze": 12, "treize": 13, "quatorze": 14, "quinze": 15,
             "seize": 16, "vingt": 20, "trente": 30, "quarante": 40, "cinquante": 50, "soixante": 60,
             "cent": 100, "vingts": 20}
    parti = p.split("-")
    totale = 0
    i = 0
    if parti[:2] == ["quatre", "vingt"] or parti[:2] == ["quatre", "vingts"]:
        totale, i = 80, 2
    while i < len(parti):
        totale += unita[parti[i]]
        i += 1
    return totale


def valore_spagnolo(parola):
    """The value of a Spanish number word of the list ("Cuarenta y nueve" is 49, "Veintiséis" 26)."""
    nomi = {"uno": 1, "dos": 2, "tres": 3, "cuatro": 4, "cinco": 5, "seis": 6, "siete": 7, "ocho": 8,
            "nueve": 9, "diez": 10, "once": 11, "doce": 12, "trece": 13, "catorce": 14, "quince": 15,
            "dieciséis": 16, "diecisiete": 17, "dieciocho": 18, "diecinueve": 19, "veinte": 20, "treinta": 30,
            "cuarenta": 40, "cincuenta": 50, "sesenta": 60, "setenta": 70, "ochenta": 80, "noventa": 90,
            "cien": 100, "veintiuno": 21, "veintidós": 22, "veintitrés": 23, "veinticuatro": 24,
            "veinticinco": 25, "veintiséis": 26, "veintisiete": 27, "veintiocho": 28, "veintinueve": 29}
    return sum(nomi[p] for p in parola.lower().split(" y "))


# ---------------------------------------------------------------------------------------------- English
# A word's concept is its own lower-cased text unless the pair gives one: a word that means different things
# in different lists ("Cold" as a feeling, the weather, an illness) names a concept per list.
def en(*parole):
    return [p if isinstance(p, tuple) else (p, p.lower()) for p in parole]


INGLESE_LISTE = {
    "colori": en("Red", "Black", "Blue", "Brown", "Green", "Orange", "Pink", "Purple", "White", "Yellow"),
    "numeri": [(w, "n%d" % v) for w, v in numeri_inglesi()],
    "oggettiScolastici": en("Book", "Exercise book", "Glue", "Pen", "Pencil case", "Pencil", "Rubber",
                            "Rucksack", "Ruler", "Sharpener", "Desk", "Bin", "Chair", "Door", "Window", "Clock",
                            "Board"),
    "animali": en("Bird", "Cat", "Cow", "Dog", "Fish", "Frog", "Hamster", "Pig", "Rabbit", "Sheep", "Mouse",
                  "Hen", "Horse", "Chick", "Duck", "Turkey", "Donkey", "Whale", "Tiger", "Snake", "Giraffe",
                  "Bear", "Elephant", "Crocodile", "Hippo", "Parrot", "Dolphin"),
    "giocattoli": en("Ball", ("Bike", "bike"), "Building blocks", "Cards", "Doll", "Robot", "Rollerblades",
                     "Skate", "Teddy", "Videogame"),
    "partiDelCorpo": en("Hair", "Ear", "Head", "Mouth", "Nose", "Eye", "Arm", "Legs", "Foot", "Hand"),
    "ciboElementari": en("Water", "Milk", "Meat", "Cake", "Salad", "Cheese", "Sandwiches", "Chips", "Apple",
                         "Ice cream", "Chocolate", "Biscuit", "Carrot", "Tomato", "Jam", "Strawberry",
                         "Fruit juice", "Egg"),
    "ciboMedie": en("Apple", "Apricot", "Artichoke", "Bread", "Broccoli", "Carrot", "Cheese", "Chicken", "Chips",
                    "Courgette", "Egg", "Grapes", ("Icecream", "ice cream"), "Lemon", "Melon", "Milk",
                    "Orange juice", ("Orange", "orange fruit"), "Peach", "Pear", "Pineapple", "Potato", "Salad",
                    "Salmon", "Sweetcorn", "Tomato", "Tuna", "Water", "Watermelon"),
    "mobili": en("Fridge", "Shower", "Cooker", "Mirror", "Table", "Rug", "Bed", "Sofa", "Wardrobe", "Bookshelf"),
    "vestiti": en("Dress", "Shoes", "Shirt", "Jacket", "Jumper", "Skirt", "Socks", "T-Shirt", "Trousers", "Cap"),
    "nazionalità": en("United kingdom", "France", "China", "Germany", "Russia", "India", "Morocco", "Italy",
                      "Spain", "Romania"),
    "veicoli": en(("Bike", "bike"), "Motor bike", "Truck", "Bus", "Plane", "Underground", "Car", "Boat", "Train",
                  "Helicopter"),
    "emozioni": en("Sad", "Worried", "Happy", ("Cold", "cold feeling"), "Scared", ("Hot", "hot feeling"),
                   "Bored", "Angry", "Shy", "Tired"),
    "famiglia": en("Aunt", "Brother", "Dad", "Grandfather", "Grandmother", "Mother", "Parents", "Sister", "Uncle",
                   "Grandparents"),
    "attività": en("Do homework", "Get dressed", "Get up", "Go to bed", "Go to school", "Have a shower",
                   "Watch tv", "Play videogame", "Listen to music", "Have lunch"),
    "sports": en("Athletics", "Basketball", "Cricket", "Cycling", "Football", "Gymnastics", "Ice skating",
                 "Karate", "Rugby", "Skiing", "Swimming", "Volleyball"),
    "meteo": en("Cloudy", "Foggy", "Raining", "Snowing", "Sunny", "Windy", "Rainbow", ("Cold", "cold weather"),
                ("Hot", "hot weather"), "Storm"),
    "aspettoFisico": en("Bald", "Beard", "Curly", "Freckles", "Fringe", "Moustache", "Old", "Overweight",
                        "Pony tail", "Scar", "Slim", "Straight", "Wavy", "Young"),
    "città": en("Bank", "Bus stop", "Café", "Car park", "Church", "Hospital", "Library", "Market", "Park",
                "Police station", "Post office", "Sports center", "Train station"),
    "mestieri": en("Accountant", "Builder", "Chef", "Factory worker", "Farmer", "Hairdresser", "Journalist",
                   "Lawyer", "Mechanic", "Nurse", "Office worker", "Police officer", "Web developer"),
    "paesaggi": en("Cliff", "Desert", "Forest", "Hill", "Island", "Lake", "Mountain", "River", "Rocks", "Sea",
                   "Valley", "Volcano", "Waterfall"),
    "salute": en("Backache", ("Cold", "cold illness"), "Cough", "Dizzy", "Flu", "Headache", "High temperature",
                 "Rash", "Sore throat", "Stomach ache", "Toothache"),
}

# (key, lists, folders, pool per class index: a class past the end draws the whole list)
INGLESE = {
    "lingua": "Inglese",
    "radice": "Reading-speaking",
    "clip": "Reading-speaking",
    "voce": "en-gb",
    "classi": ["I", "II", "III", "IV", "V"],
    "categorie": [
        ("Colori", ["colori"], ["Colori"], []),
        ("Numeri", ["numeri"], ["Numeri"], [10, 20]),
        ("Oggetti scolastici", ["oggettiScolastici"], ["Oggetti scolastici"], []),
        ("Animali", ["animali"], ["Animali"], []),
        ("Giocattoli", ["giocattoli"], ["Giocattoli"], []),
        ("Parti del corpo", ["partiDelCorpo"], ["Parti del corpo"], []),
        ("Cibo", ["ciboElementari", "ciboMedie"], ["Cibo elementari", "Cibo medie"], []),
        ("Mobili", ["mobili"], ["Mobili"], []),
        ("Vestiti", ["vestiti"], ["Vestiti"], []),
        ("Nazionalità", ["nazionalità"], ["Nazionalità"], []),
        ("Veicoli", ["veicoli"], ["Veicoli"], []),
        ("Emozioni", ["emozioni"], ["Emozioni"], []),
        ("Famiglia", ["famiglia"], ["Famiglia"], []),
        ("Attività", ["attività"], ["Attività"], []),
        ("Sports", ["sports"], ["Sports"], []),
        ("Meteo", ["meteo"], ["Meteo"], []),
        ("Aspetto fisico", ["aspettoFisico"], ["Aspetto fisico"], []),
        ("Città", ["città"], ["Città"], []),
        ("Mestieri", ["mestieri"], ["Mestieri"], []),
        ("Paesaggi", ["paesaggi"], ["Paesaggi"], []),
        ("Salute", ["salute"], ["Salute"], []),
    ],
    "liste": INGLESE_LISTE,
}

# ----------------------------------------------------------------------------------------------- French
NUMERI_FR = [
    "Cent", "Cinq", "Cinquante et un", "Cinquante-cinq", "Cinquante-deux", "Cinquante-huit", "Cinquante-neuf",
    "Cinquante-quatre", "Cinquante-sept", "Cinquante-six", "Cinquante-trois", "Cinquante", "Deux", "Dix-huit",
    "Dix-neuf", "Dix-sept", "Dix", "Douze", "Huit", "Neuf", "Onze", "Quarante et un", "Quarante-cinq",
    "Quarante-deux", "Quarante-huit", "Quarante-neuf", "Quarante-quatre", "Quarante-sept", "Quarante-six",
    "Quarante-trois", "Quarante", "Quatorze", "Quatre-vingt-cinq", "Quatre-vingt-deux", "Quatre-vingt-dix-huit",
    "Quatre-vingt-dix-neuf", "Quatre-vingt-dix-sept", "Quatre-vingt-dix", "Quatre-vingt-douze",
    "Quatre-vingt-huit", "Quatre-vingt-neuf", "Quatre-vingt-onze", "Quatre-vingt-quatorze",
    "Quatre-vingt-quatre", "Quatre-vingt-quinze", "Quatre-vingt-seize", "Quatre-vingt-sept", "Quatre-vingt-six",
    "Quatre-vingt-treize", "Quatre-vingt-trois", "Quatre-vingts", "Quatre", "Quinze", "Seize", "Sept", "Six",
    "Soixante et onze", "Soixante et un", "Soixante-cinq", "Soixante-deux", "Soixante-dix-huit",
    "Soixante-dix-neuf", "Soixante-dix-sept", "Soixante-dix", "Soixante-douze", "Soixante-huit", "Soixante-neuf",
    "Soixante-quatorze", "Soixante-quatre", "Soixante-quinze", "Soixante-seize", "Soixante-sept", "Soixante-six",
    "Soixante-treize", "Soixante-trois", "Soixante", "Treize", "Trente et un", "Trente-cinq", "Trente-deux",
    "Trente-huit", "Trente-neuf", "Trente-quatre", "Trente-sept", "Trente-six", "Trente-trois", "Trente",
    "Trois", "Un", "Vingt et un", "Vingt-cinq", "Vingt-deux", "Vingt-huit", "Vingt-neuf", "Vingt-quatre",
    "Vingt-sept", "Vingt-six", "Vingt-trois", "Vingt"]

FRANCESE_LISTE = {
    "colori": [("Blanc", "white"), ("Bleu", "blue"), ("Jaune", "yellow"), ("Marron", "brown"), ("Noir", "black"),
               ("Orange", "orange"), ("Rose", "pink"), ("Rouge", "red"), ("Vert", "green"), ("Violet", "purple")],
    "numeri": [(w, "n%d" % valore_francese(w)) for w in NUMERI_FR],
    "oggettiScolastici": [("Cahier", "exercise book"), ("Chaise", "chair"), ("Colle", "glue"), ("Crayon", "pencil"),
                          ("Fenêtre", "window"), ("Gomme", "rubber"), ("Horloge", "clock"), ("Livre", "book"),
                          ("Porte-crayons", "pencil case"), ("Porte", "door"), ("Poubelle", "bin"),
                          ("Règle", "ruler"), ("Sac à dos", "rucksack"), ("Stylo", "pen"),
                          ("Table du professeur", "desk"), ("Tableau", "board"), ("Taille-crayon", "sharpener")],
    "animali": [("Âne", "donkey"), ("Baleine", "whale"), ("Chat", "cat"), ("Cheval", "horse"), ("Chien", "dog"),
                ("Cochon", "pig"), ("Crocodile", "crocodile"), ("Dauphin", "dolphin"), ("Dinde", "turkey"),
                ("Éléphant", "elephant"), ("Girafe", "giraffe"), ("Grenouille", "frog"), ("Hamster", "hamster"),
                ("Hippopotame", "hippo"), ("Lapin", "rabbit"), ("Mouton", "sheep"), ("Oie", "goose"),
                ("Oiseau", "bird"), ("Ours", "bear"), ("Perroquet", "parrot"), ("Poisson", "fish"),
                ("Poulet", "hen"), ("Poussin", "chick"), ("Serpent", "snake"), ("Souris", "mouse"),
                ("Tigre", "tiger"), ("Vache", "cow")],
    "materie": [("Anglais", "subject english"), ("Arts", "subject art"), ("Éducation musicale", "subject music"),
                ("Éducation physique et sportive", "subject pe"), ("Français", "subject french"),
                ("Géographie", "subject geography"), ("Histoire", "subject history"),
                ("Mathématiques", "subject maths"), ("Sciences", "subject science"),
                ("Technologie", "subject technology")],
    "sports": [("Athlétisme", "athletics"), ("Basketball", "basketball"), ("Cricket", "cricket"),
               ("Cyclisme", "cycling"), ("Football", "football"), ("Gymnastique", "gymnastics"),
               ("Karaté", "karate"), ("Natation", "swimming"), ("Patinage artistique", "ice skating"),
               ("Rugby", "rugby"), ("Ski", "skiing"), ("Volleyball", "volleyball")],
    "nazionalità": [("Allemagne", "germany"), ("Chine", "china"), ("Espagne", "spain"), ("France", "france"),
                    ("Inde", "india"), ("Italie", "italy"), ("Maroc", "morocco"), ("Roumanie", "romania"),
                    ("Royaume-Uni", "united kingdom"), ("Russie", "russia")],
    "città": [("Banque", "bank"), ("Bar", "café"), ("Église", "church"), ("Gare routière", "bus station"),
              ("Gare", "train station"), ("Hôpital", "hospital"), ("Librairie", "bookshop"), ("Parc", "park"),
              ("Poste de police", "police station"), ("Poste", "post office"), ("Salle de sport", "gym"),
              ("Stationnement", "car park"), ("Supermarché", "supermarket")],
    "famiglia": [("Frère", "brother"), ("Grand-mère", "grandmother"), ("Grand-père", "grandfather"),
                 ("Grands-parents", "grandparents"), ("Mère", "mother"), ("Oncle", "uncle"), ("Parents", "parents"),
                 ("Père", "dad"), ("Sœur", "sister"), ("Tante", "aunt")],
    "aspettoFisico": [("Barbe", "beard"), ("Chauve", "bald"), ("Cicatrice", "scar"), ("Frange", "fringe"),
                      ("Frisée", "curly"), ("Gros", "overweight"), ("Jeune", "young"), ("Lisses", "straight"),
                      ("Mince", "slim"), ("Moustache", "moustache"), ("Ondulés", "wavy"),
                      ("Taches de rousseur", "freckles"), ("Vieux", "old")],
    "partiDelCorpo": [("Bouche", "mouth"), ("Bras", "arm"), ("Cheveux", "hair"), ("Jambes", "legs"),
                      ("Main", "hand"), ("Nez", "nose"), ("Oreilles", "ear"), ("Pied", "foot"), ("Tête", "head"),
                      ("Yeux", "eye")],
    "emozioni": [("Chaud", "hot feeling"), ("Effrayé", "scared"), ("Embarrassé", "shy"), ("En colère", "angry"),
                 ("Ennuyé", "bored"), ("Fatigué", "tired"), ("Froid", "cold feeling"), ("Heureux", "happy"),
                 ("Inquiet", "worried"), ("Triste", "sad")],
    "vestiti": [("Blouson", "jacket"), ("Chapeau", "hat"), ("Chaussures", "shoes"), ("Chaussettes", "socks"),
                ("Chemise", "shirt"), ("Combinaison", "overalls"), ("Jupe", "skirt"), ("Pantalons", "trousers"),
                ("Robe", "dress"), ("Sweat", "sweatshirt")],
    "cibo": [("Abricot", "apricot"), ("Ananas", "pineapple"), ("Biscuit", "biscuit"), ("Carotte", "carrot"),
             ("Chocolat", "chocolate"), ("Citron", "lemon"), ("Eau", "water"), ("Frites", "chips"),
             ("Fromage", "cheese"), ("Gâteau", "cake"), ("Glace", "ice cream"), ("Jus d'orange", "orange juice"),
             ("Lait", "milk"), ("Melon", "melon"), ("Œuf", "egg"), ("Orange", "orange fruit"), ("Pain", "bread"),
             ("Pastèque", "watermelon"), ("Pêche", "peach"), ("Poire", "pear"), ("Pomme", "apple"),
             ("Pomme de terre", "potato"), ("Poulet", "chicken"), ("Raisin", "grapes"), ("Salade", "salad"),
             ("Saumon", "salmon"), ("Thon", "tuna"), ("Tomate", "tomato"), ("Viande", "meat")],
    "mestieri": [("Avocat", "lawyer"), ("Coiffeuse", "hairdresser"), ("Comptable", "accountant"),
                 ("Constructeur", "builder"), ("Cuisinier", "chef"), ("Développeur", "web developer"),
                 ("Fermier", "farmer"), ("Infirmière", "nurse"), ("Journaliste", "journalist"),
                 ("Mécanicien", "mechanic"), ("Policier", "police officer"), ("Secrétaire", "office worker")],
}

FRANCESE = {
    "lingua": "Francese",
    "radice": "Lecture-parler",
    "clip": "Lecture-parler",
    "voce": "fr-fr",
    "classi": ["I", "II", "III"],
    "categorie": [(k, [l], [k], pool) for k, l, pool in [
        ("Colori", "colori", []), ("Numeri", "numeri", [20, 50]), ("Oggetti scolastici", "oggettiScolastici", []),
        ("Animali", "animali", []), ("Materie", "materie", []), ("Sports", "sports", []),
        ("Nazionalità", "nazionalità", []), ("Città", "città", []), ("Famiglia", "famiglia", []),
        ("Aspetto fisico", "aspettoFisico", []), ("Parti del corpo", "partiDelCorpo", []),
        ("Emozioni", "emozioni", []), ("Vestiti", "vestiti", []), ("Cibo", "cibo", []),
        ("Mestieri", "mestieri", [])]],
    "liste": FRANCESE_LISTE,
}

# ---------------------------------------------------------------------------------------------- Spanish
NUMERI_ES = [
    "Catorce", "Cien", "Cinco", "Cincuenta y cinco", "Cincuenta y cuatro", "Cincuenta y dos", "Cincuenta y nueve",
    "Cincuenta y ocho", "Cincuenta y seis", "Cincuenta y siete", "Cincuenta y tres", "Cincuenta y uno",
    "Cincuenta", "Cuarenta y uno", "Cuarenta y cinco", "Cuarenta y cuatro", "Cuarenta y dos", "Cuarenta y ocho",
    "Cuarenta y seis", "Cuarenta y siete", "Cuarenta y tres", "Cuarenta y nueve", "Cuarenta", "Cuatro",
    "Diecinueve", "Dieciocho", "Dieciséis", "Diecisiete", "Diez", "Doce", "Dos", "Noventa y cinco",
    "Noventa y cuatro", "Noventa y dos", "Noventa y nueve", "Noventa y ocho", "Noventa y seis", "Noventa y siete",
    "Noventa y tres", "Noventa y uno", "Noventa", "Nueve", "Ochenta y nueve", "Ochenta y cinco",
    "Ochenta y cuatro", "Ochenta y dos", "Ochenta y ocho", "Ochenta y seis", "Ochenta y siete", "Ochenta y tres",
    "Ochenta y uno", "Ochenta", "Ocho", "Once", "Quince", "Seis", "Sesenta y cinco", "Sesenta y cuatro",
    "Sesenta y dos", "Sesenta y nueve", "Sesenta y ocho", "Sesenta y seis", "Sesenta y siete", "Sesenta y tres",
    "Sesenta y uno", "Sesenta", "Setenta y cinco", "Setenta y cuatro", "Setenta y dos", "Setenta y nueve",
    "Setenta y ocho", "Setenta y seis", "Setenta y siete", "Setenta y tres", "Setenta y uno", "Setenta", "Siete",
    "Trece", "Treinta y cinco", "Treinta y cuatro", "Treinta y dos", "Treinta y nueve", "Treinta y ocho",
    "Treinta y seis", "Treinta y siete", "Treinta y tres", "Treinta y uno", "Treinta", "Tres", "Uno", "Veinte",
    "Veinticinco", "Veinticuatro", "Veintidós", "Veintinueve", "Veintiocho", "Veintiséis", "Veintisiete",
    "Veintitrés", "Veintiuno"]

SPAGNOLO_LISTE = {
    "colori": [("Amarillo", "yellow"), ("Azul", "blue"), ("Blanco", "white"), ("Marrón", "brown"),
               ("Naranja", "orange"), ("Negro", "black"), ("Rojo", "red"), ("Rosa", "pink"), ("Verde", "green"),
               ("Violeta", "purple")],
    "numeri": [(w, "n%d" % valore_spagnolo(w)) for w in NUMERI_ES],
    "oggettiScolastici": [("Bolígrafo", "pen"), ("Borrador", "rubber"), ("Cuaderno", "exercise book"),
                          ("Estuche", "pencil case"), ("Lápiz", "pencil"), ("Libro", "book"),
                          ("Mochila", "rucksack"), ("Papelera", "bin"), ("Pegamento", "glue"),
                          ("Pizarra", "board"), ("Puerta", "door"), ("Pupitre del profesor", "desk"),
                          ("Regla", "ruler"), ("Reloj", "clock"), ("Sacapuntas", "sharpener"), ("Silla", "chair"),
                          ("Ventana", "window")],
    "animali": [("Elefante", "elephant"), ("Tigre", "tiger"), ("Oso", "bear"), ("Cocodrilo", "crocodile"),
                ("Jirafa", "giraffe"), ("Hipopótamo", "hippo"), ("Papagayo", "parrot"), ("Vaca", "cow"),
                ("Burro", "donkey"), ("Caballo", "horse"), ("Cerdo", "pig"), ("Conejo", "rabbit"),
                ("Delfín", "dolphin"), ("Gato", "cat"), ("Hámster", "hamster"), ("Oca", "goose"),
                ("Oveja", "sheep"), ("Pavo", "turkey"), ("Perro", "dog"), ("Pez", "fish"), ("Pollito", "chick"),
                ("Pollo", "hen"), ("Pájaro", "bird"), ("Rana", "frog"), ("Serpiente", "snake"), ("Topo", "mole"),
                ("Ballena", "whale")],
    "aspettoFisico": [("Anciano", "old"), ("Barba", "beard"), ("Bigote", "moustache"), ("Calvo", "bald"),
                      ("Cicatriz", "scar"), ("Delgado", "slim"), ("Flequillo", "fringe"), ("Gordo", "overweight"),
                      ("Joven", "young"), ("Liso", "straight"), ("Ondulados", "wavy"), ("Pecas", "freckles"),
                      ("Rizada", "curly")],
    "famiglia": [("Abuela", "grandmother"), ("Abuelo", "grandfather"), ("Abuelos", "grandparents"),
                 ("Hermana", "sister"), ("Hermano", "brother"), ("Madre", "mother"), ("Padre", "dad"),
                 ("Padres", "parents"), ("Tía", "aunt"), ("Tío", "uncle")],
    "nazionalità": [("Alemania", "germany"), ("China", "china"), ("España", "spain"), ("Francia", "france"),
                    ("India", "india"), ("Italia", "italy"), ("Marruecos", "morocco"),
                    ("Reino Unido", "united kingdom"), ("Rumanía", "romania"), ("Rusia", "russia")],
    "meteo": [("Arcoíris", "rainbow"), ("Calor", "hot weather"), ("Frío", "cold weather"), ("Lluvia", "raining"),
              ("Niebla", "foggy"), ("Nieve", "snowing"), ("Nublado", "cloudy"), ("Soleado", "sunny"),
              ("Tormenta", "storm"), ("Viento", "windy")],
    "città": [("Aparcamiento", "car park"), ("Banco", "bank"), ("Bar", "café"), ("Comisaría", "police station"),
              ("Estación de autobuses", "bus station"), ("Estación de tren", "train station"),
              ("Gimnasio", "gym"), ("Hospital", "hospital"), ("Iglesia", "church"), ("Librería", "bookshop"),
              ("Oficina de correos", "post office"), ("Parque", "park"), ("Supermercado", "supermarket")],
    "cibo": [("Agua", "water"), ("Albaricoque", "apricot"), ("Atún", "tuna"), ("Carne", "meat"),
             ("Chocolate", "chocolate"), ("Galleta", "biscuit"), ("Helado", "ice cream"), ("Huevo", "egg"),
             ("Leche", "milk"), ("Lechuga", "salad"), ("Limón", "lemon"), ("Manzana", "apple"),
             ("Melocotón", "peach"), ("Melón", "melon"), ("Naranja", "orange fruit"), ("Pan", "bread"),
             ("Pastel", "cake"), ("Patata", "potato"), ("Patatas fritas", "chips"), ("Pera", "pear"),
             ("Piña", "pineapple"), ("Pollo", "chicken"), ("Queso", "cheese"), ("Salmón", "salmon"),
             ("Sandía", "watermelon"), ("Tomate", "tomato"), ("Uvas", "grapes"), ("Zanahoria", "carrot"),
             ("Zumo de naranja", "orange juice")],
    "vestiti": [("Abrigo", "coat"), ("Calcetines", "socks"), ("Camisa", "shirt"), ("Camiseta", "t-shirt"),
                ("Falda", "skirt"), ("Pantalones", "trousers"), ("Sombrero", "hat"), ("Traje", "suit"),
                ("Vestido", "dress"), ("Zapatos", "shoes")],
    "partiDelCorpo": [("Boca", "mouth"), ("Brazo", "arm"), ("Cabeza", "head"), ("Mano", "hand"), ("Nariz", "nose"),
                      ("Ojo", "eye"), ("Oreja", "ear"), ("Pelo", "hair"), ("Pie", "foot"), ("Piernas", "legs")],
    "mestieri": [("Abogado", "lawyer"), ("Campesino", "farmer"), ("Cocinero", "chef"), ("Constructor", "builder"),
                 ("Contador", "accountant"), ("Enfermera", "nurse"), ("Periodista", "journalist"),
                 ("Mecánico", "mechanic"), ("Oficinista", "office worker"), ("Peluquera", "hairdresser"),
                 ("Policía", "police officer"), ("Programador", "web developer")],
}

SPAGNOLO = {
    "lingua": "Spagnolo",
    "radice": "Lectura-hablar",
    "clip": "LecturaHablar",
    "voce": "es",
    "classi": ["I", "II", "III"],
    "categorie": [(k, [l], [cartella], pool) for k, l, cartella, pool in [
        ("Colori", "colori", "Colori", []), ("Numeri", "numeri", "Numeri", [20, 50]),
        ("Oggetti scolastici", "oggettiScolastici", "Oggetti scolastici", []),
        ("Animali", "animali", "Animali", []), ("Aspetto fisico", "aspettoFisico", "Aspetto fisico", []),
        ("Famiglia", "famiglia", "Famiglia", []), ("Nazionalità", "nazionalità", "Nazionalità", []),
        ("Meteo", "meteo", "Meteo", []), ("Città", "città", "Città", []), ("Cibo", "cibo", "Cibo medie", []),
        ("Vestiti", "vestiti", "Vestiti", []), ("Parti del corpo", "partiDelCorpo", "Parti del corpo", []),
        ("Mestieri", "mestieri", "Mestieri", [])]],
    "liste": SPAGNOLO_LISTE,
}

LINGUE = [INGLESE, FRANCESE, SPAGNOLO]

# Where a word differs from the first lists, and why (kept beside the data so the notes stay true).
CORREZIONI = {
    "Inglese": ["Cafè -> Café"],
    "Francese": ["Parrot -> Perroquet", "Potato -> Pomme de terre", "Dindle -> Dinde",
                 "Pulet -> Poulet (then in Animali and Cibo)", "Chausseres -> Chaussures", "Pastéque -> Pastèque",
                 "Dèveloppeur -> Développeur", "Education physique et sportives -> Éducation physique et sportive",
                 "Fenetre -> Fenêtre", "Tete -> Tête", "Gateau -> Gâteau", "Hopital -> Hôpital",
                 "Francais -> Français", "Ane -> Âne", "Eléphant -> Éléphant", "Eglise -> Église",
                 "Education musicale -> Éducation musicale", "Geographie -> Géographie",
                 "Mathematiques -> Mathématiques", "Peche -> Pêche", "Oeuf -> Œuf", "Soeur -> Sœur",
                 "Taille crayon -> Taille-crayon"],
    "Spagnolo": ["Cold -> Frío", "Office worker -> Oficinista", "Journalista -> Periodista",
                 "Cuaranta y uno -> Cuarenta y uno", "Cuarenta y ueve -> Cuarenta y nueve",
                 "Ochanta y nueve -> Ochenta y nueve", "Sesanta... -> Sesenta... (ten entries)",
                 "Delfìn -> Delfín", "Pàjaro -> Pájaro", "Espana -> España", "Marron -> Marrón",
                 "Boligrafo -> Bolígrafo", "Lapiz -> Lápiz", "Hipopotamo -> Hipopótamo", "Hamster -> Hámster",
                 "Tia -> Tía", "Tio -> Tío", "Arcoiris -> Arcoíris", "Comisaria -> Comisaría",
                 "Estacion -> Estación (two entries)", "Libreria -> Librería", "Atun -> Atún", "Limon -> Limón",
                 "Melocoton -> Melocotón", "Melon -> Melón", "Pina -> Piña", "Salmon -> Salmón",
                 "Sandia -> Sandía", "Mecanico -> Mecánico", "Policia -> Policía", "Dieciseis -> Dieciséis",
                 "Veintidos -> Veintidós", "Veintiseis -> Veintiséis", "Veintitres -> Veintitrés",
                 "Rumania -> Rumanía"],
}

# Words (each word of a phrase on its own) the dictionaries do not hold, kept after a review: "videogame" is
# and "icecream" the lists' one-word compounds, "tv" the lists' lower-case abbreviation, "center" the American spelling of
# "Sports center" as the game's table names it.
ECCEZIONI = {
    "Inglese": {"videogame", "tv", "center", "icecream"},
    "Francese": set(),
    "Spagnolo": set(),
}

DIZIONARI = {"Inglese": "en_GB", "Francese": "fr_FR", "Spagnolo": "es_ES"}


# Italian names of the concepts the manifest describes by kind.
COLORI_CONCETTI = {"red": "rosso", "black": "nero", "blue": "blu", "brown": "marrone", "green": "verde",
                   "orange": "arancione", "pink": "rosa", "purple": "viola", "white": "bianco", "yellow": "giallo"}
FAMIGLIA_CONCETTI = {"aunt": "la zia", "brother": "il fratello", "dad": "il papà", "grandfather": "il nonno",
                     "grandmother": "la nonna", "mother": "la mamma", "parents": "i genitori",
                     "sister": "la sorella", "uncle": "lo zio", "grandparents": "i nonni"}


def immagini():
    """(resource path, concept) of every picture of the three languages, in table order."""
    fatte = []
    for lingua in LINGUE:
        radice = f"Immagini/DisciplineScolastiche/{lingua['lingua']}/{lingua['radice']}/"
        for _, liste, cartelle, _ in lingua["categorie"]:
            for nome, cartella in zip(liste, cartelle):
                for w, c in lingua["liste"][nome]:
                    fatte.append((radice + cartella + "/" + w, c))
    return fatte


def righe(lingua):
    """(list name, word, concept) for every entry of the language, lists in table order."""
    viste = []
    for _, liste, _, _ in lingua["categorie"]:
        for nome in liste:
            if nome not in viste:
                viste.append(nome)
    return [(nome, w, c) for nome in viste for w, c in lingua["liste"][nome]]


def controlla_struttura():
    """Fails on a list holding a word twice, a word not in NFC, or a number list that is not 1..100."""
    errori = []
    for lingua in LINGUE:
        for nome, voci in lingua["liste"].items():
            parole = [w for w, _ in voci]
            if len(set(parole)) != len(parole):
                errori.append(f"{lingua['lingua']} {nome}: a word twice")
            for w in parole:
                if unicodedata.normalize("NFC", w) != w:
                    errori.append(f"{lingua['lingua']} {w!r} is not NFC")
        valori = sorted(int(c[1:]) for _, c in lingua["liste"]["numeri"])
        attesi = [v for v in range(1, 101) if not (lingua["lingua"] == "Francese" and v == 81)]
        if valori != attesi:
            errori.append(f"{lingua['lingua']} numbers are not one to one hundred")
    return errori


def controlla_dizionari():
    """Every word of every list through hunspell (each word of a phrase on its own); prints the unknown."""
    sconosciute = []
    for lingua in LINGUE:
        nome = lingua["lingua"]
        parole = sorted({w for _, w, _ in righe(lingua)})
        pezzi = sorted({p for w in parole for p in w.replace("'", " ").replace("-", " ").split()
                        if p.lower() not in ECCEZIONI[nome]})
        r = subprocess.run(["hunspell", "-d", DIZIONARI[nome], "-l"], input="\n".join(pezzi), text=True,
                           capture_output=True, check=True)
        for p in r.stdout.split():
            # A capital first letter of a word that the dictionary knows in lower case is the lists' style.
            prova = subprocess.run(["hunspell", "-d", DIZIONARI[nome], "-l"], input=p.lower(), text=True,
                                   capture_output=True, check=True)
            if prova.stdout.strip():
                sconosciute.append(f"{nome}: {p}")
    return sconosciute


def cxx(testo):
    return '"' + testo.replace("\\", "\\\\").replace('"', '\\"') + '"'


def testo_cpp():
    out = ["// Written by scripts/content/parole_lingue.py from its word lists: change them there and run it again.",
           "", '#include "languages/tabelle_lingue.h"', "", "namespace nubio::lingue {", ""]
    for lingua in LINGUE:
        nome = lingua["lingua"]
        out.append(f"const TabellaCategorie& Tabella{nome}() {{")
        out.append("    static const TabellaCategorie tabella = [] {")
        out.append("        TabellaCategorie t;")
        out.append("        t.classi = {" + ", ".join(cxx(c) for c in lingua["classi"]) + "};")
        for chiave, liste, cartelle, pool in lingua["categorie"]:
            out.append("        {")
            out.append("            Categoria c;")
            out.append(f"            c.chiave = {cxx(chiave)};")
            out.append("            c.poolPerClasse = {" + ", ".join(str(p) for p in pool) + "};")
            for nome_lista, cartella in zip(liste, cartelle):
                parole = ", ".join(cxx(w) for w, _ in lingua["liste"][nome_lista])
                out.append(f"            c.liste.push_back({{{cxx(nome_lista)}, {cxx(cartella)}, {{{parole}}}}});")
            out.append("            t.categorie.push_back(std::move(c));")
            out.append("        }")
        out.append("        return t;")
        out.append("    }();")
        out.append("    return tabella;")
        out.append("}")
        out.append("")
    out.append("} // namespace nubio::lingue")
    out.append("")
    return "\n".join(out)


def scrivi_cpp():
    USCITA.write_text(testo_cpp(), encoding="utf-8")
    subprocess.run(["clang-format", "-i", str(USCITA)], cwd=ROOT, check=False)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--controlla", action="store_true", help="check every word with hunspell and stop")
    ap.add_argument("--verifica", action="store_true",
                    help="check that the data file holds these lists (whitespace aside) and stop")
    a = ap.parse_args()
    errori = controlla_struttura()
    if errori:
        sys.exit("\n".join(errori))
    if a.verifica:
        scritto = "".join(USCITA.read_text(encoding="utf-8").split())
        if scritto != "".join(testo_cpp().split()):
            print(f"{USCITA.relative_to(ROOT)} is not what the lists give: run {Path(__file__).name}")
            return 1
        print(f"{USCITA.relative_to(ROOT)} holds the lists")
        return 0
    if a.controlla:
        sconosciute = controlla_dizionari()
        print("\n".join(sconosciute) if sconosciute else "every word is in its dictionary")
        return 1 if sconosciute else 0
    scrivi_cpp()
    for lingua in LINGUE:
        r = righe(lingua)
        print(f"{lingua['lingua']}: {len(lingua['categorie'])} categories, {len(lingua['liste'])} lists, "
              f"{len(r)} words, {len({w for _, w, _ in r})} clips")
    return 0


if __name__ == "__main__":
    sys.exit(main())
