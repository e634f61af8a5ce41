"""English questions of the two-team challenge: the second file of each year.

Word tables (Italian, English) become questions in sfide_inglese.py, which draws their wrong options
from the same table; the other questions are written here, the right option first.
Primary school: farm animals, toys and school things (I), fruit, feelings and actions (II), the house,
the weather and the calendar (III), food, places and the time (IV), the present continuous and free
time (V). Secondary school: pronouns, can and prepositions (I), irregular verbs, the past continuous
and quantities (II), the passive, reported speech and phrasal verbs (III).
"""

from sfide import d

ANIMALI_FATTORIA = [("mucca", "cow"), ("cavallo", "horse"), ("maiale", "pig"), ("pecora", "sheep"),
                    ("anatra", "duck"), ("gallina", "hen")]
GIOCATTOLI = [("palla", "ball"), ("bambola", "doll"), ("orsacchiotto", "teddy bear"), ("aquilone", "kite"),
              ("bicicletta", "bike")]
OGGETTI_SCUOLA = [("penna", "pen"), ("matita", "pencil"), ("gomma", "rubber"), ("libro", "book"),
                  ("righello", "ruler"), ("zaino", "schoolbag"), ("astuccio", "pencil case")]

PRIMARIA_I_ALTRE = [
    d("Come si dice «Buonanotte» in inglese?", "Good night", "Good morning", "Hello", "Thank you"),
    d("Come si chiede «Come stai?» in inglese?", "How are you?", "How old are you?", "What's your name?",
      "Where are you?"),
    d("Che cosa si risponde a «How are you?»?", "I'm fine, thank you.", "I'm six.", "My name is Anna.",
      "Goodbye!"),
    d("Come si dice «sì» in inglese?", "yes", "no", "please", "hello"),
    d("Che cosa vuol dire «sorry»?", "Scusa", "Grazie", "Ciao", "Per favore"),
    d("Che cosa vuol dire «Happy birthday»?", "Buon compleanno", "Buon Natale", "Buongiorno", "Buonanotte"),
    d("Che cosa vuol dire «Merry Christmas»?", "Buon Natale", "Buon compleanno", "Buona Pasqua",
      "Buon appetito"),
    d("Che cosa vuol dire «Good afternoon»?", "Buon pomeriggio", "Buonanotte", "Buongiorno", "Arrivederci"),
    d("Che colore è «red»?", "Rosso", "Rosa", "Blu", "Giallo"),
    d("Che colore è «blue»?", "Blu", "Verde", "Nero", "Marrone"),
    d("Quale numero è «four»?", "4", "5", "14", "40"),
    d("Quale numero è «nine»?", "9", "5", "19", "90"),
]

FRUTTA = [("fragola", "strawberry"), ("pera", "pear"), ("uva", "grapes"), ("ciliegia", "cherry"),
          ("arancia", "orange"), ("limone", "lemon")]
AGGETTIVI = [("grande", "big"), ("piccolo", "small"), ("felice", "happy"), ("triste", "sad"), ("caldo", "hot"),
             ("freddo", "cold"), ("alto", "tall")]
AZIONI = [("correre", "run"), ("saltare", "jump"), ("nuotare", "swim"), ("cantare", "sing"), ("ballare", "dance"),
          ("dormire", "sleep"), ("mangiare", "eat")]

PRIMARIA_II_ALTRE = [
    d("Quale numero è «fifteen»?", "15", "50", "5", "16"),
    d("Quale numero è «twelve»?", "12", "20", "2", "11"),
    d("Quale numero è «nineteen»?", "19", "90", "9", "17"),
    d("Come si dice «Ho sete» in inglese?", "I'm thirsty.", "I'm hungry.", "I'm tired.", "I'm cold."),
    d("Come si dice «Ho sette anni» in inglese?", "I'm seven years old.", "I have seven years.",
      "I'm seven old years.", "I am years seven."),
    d("Che cosa vuol dire «Close the door»?", "Chiudi la porta", "Apri la porta", "Apri la finestra",
      "Siediti"),
    d("Che cosa vuol dire «Be quiet»?", "Fai silenzio", "Parla forte", "Corri", "Alzati"),
    d("Che cosa vuol dire «Come here»?", "Vieni qui", "Vai via", "Siediti", "Ascolta"),
    d("Che cosa vuol dire «Well done!»?", "Bravo!", "Attento!", "Aiuto!", "Silenzio!"),
    d("Che cosa vuol dire «I'm tired»?", "Sono stanco", "Ho fame", "Ho freddo", "Sono felice"),
    d("Come si dice «Non mi piace il latte» in inglese?", "I don't like milk.", "I not like milk.",
      "I doesn't like milk.", "I like not milk."),
]

MOBILI = [("letto", "bed"), ("tavolo", "table"), ("sedia", "chair"), ("divano", "sofa"), ("armadio", "wardrobe"),
          ("lampada", "lamp"), ("finestra", "window"), ("porta", "door")]
METEO = [("sole", "sun"), ("pioggia", "rain"), ("neve", "snow"), ("vento", "wind"), ("nuvola", "cloud")]
MESI_2 = [("febbraio", "February"), ("aprile", "April"), ("settembre", "September"),
          ("novembre", "November")]
CALENDARIO = [("settimana", "week"), ("mese", "month"), ("anno", "year"), ("oggi", "today"),
              ("domani", "tomorrow"), ("ieri", "yesterday")]

PRIMARIA_III_ALTRE = [
    d("Che cosa vuol dire «What's the weather like?»?", "Che tempo fa?", "Che ore sono?", "Come stai?",
      "Dove vai?"),
    d("Come si chiede «Quando è il tuo compleanno?» in inglese?", "When is your birthday?",
      "Where is your birthday?",
      "What is your birthday?", "How is your birthday?"),
    d("Quale mese viene prima di «March»?", "February", "April", "January", "May"),
    d("In quale stagione cade «December» in Italia?", "In inverno", "In estate", "In primavera", "In autunno"),
    d("In quale stagione cade «August» in Italia?", "In estate", "In inverno", "In primavera", "In autunno"),
    d("Come si dice «Fa caldo» in inglese?", "It's hot.", "It's cold.", "It's windy.", "It's snowing."),
    d("Quale giorno viene prima di «Wednesday»?", "Tuesday", "Thursday", "Monday", "Friday"),
]

CIBO_2 = [("pollo", "chicken"), ("riso", "rice"), ("patate", "potatoes"), ("carote", "carrots"),
          ("pomodoro", "tomato"), ("gelato", "ice cream"), ("succo di frutta", "juice")]
LUOGHI = [("ospedale", "hospital"), ("scuola", "school"), ("parco", "park"), ("negozio", "shop"),
          ("biblioteca", "library"), ("stazione", "station"), ("chiesa", "church")]

PRIMARIA_IV_ALTRE = [
    d("Come si dice «Sono le otto» in inglese?", "It's eight o'clock.", "It's eight hours.", "They are eight.",
      "Is eight o'clock."),
    d("Come si dice «Sono le sette e mezza» in inglese?", "It's half past seven.", "It's half past eight.",
      "It's seven and half.", "It's half seven past."),
    d("Completa: ___ she got a brother?", "Has", "Have", "Is", "Does"),
    d("Completa: They ___ got a big house.", "have", "has", "are", "is"),
    d("Come si chiede «Hai un animale?» in inglese?", "Have you got a pet?", "Has you got a pet?",
      "Are you got a pet?", "Do you got a pet?"),
    d("Completa: ___ you ride a bike?", "Can", "Are", "Has", "Does can"),
    d("Come si risponde di sì a «Can you swim?»?", "Yes, I can.", "Yes, I do.", "Yes, I am.",
      "Yes, I swim can."),
    d("Come si dice «Mi piace nuotare» in inglese?", "I like swimming.", "I like swim.", "Me like swimming.",
      "I likes swimming."),
    d("Completa: Does he like pizza? Yes, he ___.", "does", "is", "likes", "do"),
    d("Che cosa vuol dire «behind»?", "Dietro", "Davanti", "Sopra", "Dentro"),
    d("Che cosa vuol dire «in front of»?", "Davanti a", "Dietro", "Sotto", "Tra"),
    d("Che cosa vuol dire «between»?", "Tra", "Sopra", "Dietro", "Lontano da"),
    d("Come si chiede «Dov'è il gatto?» in inglese?", "Where is the cat?", "What is the cat?",
      "Who is the cat?", "Where are the cat?"),
    d("Che cosa vuol dire «Turn left»?", "Gira a sinistra", "Gira a destra", "Vai dritto", "Torna indietro"),
    d("Che cosa vuol dire «Turn right»?", "Gira a destra", "Gira a sinistra", "Vai dritto", "Fermati"),
    d("Che cosa vuol dire «Go straight on»?", "Vai dritto", "Gira a destra", "Torna indietro", "Sali"),
]

PRIMARIA_V_2 = [
    d("Completa: She is ___ now.", "dancing", "danceing", "dance", "dances"),
    d("Completa: They are ___ football in the park.", "playing", "play", "plays", "played"),
    d("Completa: I ___ watching TV now.", "am", "is", "are", "do"),
    d("Completa: ___ you listening to me?", "Are", "Do", "Is", "Does"),
    d("Come si chiede «Che cosa stai facendo?» in inglese?", "What are you doing?", "What do you do?",
      "What you doing are?", "What is you doing?"),
    d("Qual è la forma in -ing di «swim»?", "swimming", "swiming", "swimeing", "swimmming"),
    d("Qual è la forma in -ing di «run»?", "running", "runing", "runeing", "runnning"),
    d("Qual è la forma in -ing di «write»?", "writing", "writeing", "writting", "writng"),
    d("Qual è la forma in -ing di «sit»?", "sitting", "siting", "siteing", "sittting"),
    d("Completa: Listen! The baby ___.", "is crying", "cries", "cry", "crying"),
    d("Completa: Look outside! It ___.", "is snowing", "snows", "snow", "snowing"),
    d("Completa: My mum ___ a book at the moment.", "is reading", "reads", "read", "reading"),
    d("Che cosa vuol dire «at the moment»?", "In questo momento", "Ogni giorno", "Ieri", "Mai"),
    d("Di che nazionalità è una persona del Giappone?", "Japanese", "Japan", "Chinese", "Japanish"),
    d("Di che nazionalità è una persona della Cina?", "Chinese", "China", "Japanese", "Chinish"),
    d("Di che nazionalità è una persona della Francia?", "French", "France", "Frenchish", "Spanish"),
    d("Di che nazionalità è una persona della Germania?", "German", "Germany", "Dutch", "Germanish"),
    d("Di che nazionalità è una persona degli Stati Uniti?", "American", "America", "English", "Mexican"),
    d("Che cosa vuol dire «sometimes»?", "A volte", "Sempre", "Mai", "Spesso"),
    d("Che cosa vuol dire «usually»?", "Di solito", "Mai", "A volte", "Ieri"),
    d("Che cosa vuol dire «often»?", "Spesso", "Mai", "Sempre", "Domani"),
    d("Come si legge la data «1st May»?", "the first of May", "the one of May", "May the one",
      "the firstly May"),
    d("Che cosa vuol dire «How often»?", "Quanto spesso", "Quanto costa", "Quanti anni", "Quanto lontano"),
    d("Come si chiede «Quanto costa?» in inglese?", "How much is it?", "How many is it?", "How old is it?",
      "What much is it?"),
    d("Come si dice «guardare la TV» in inglese?", "watch TV", "see TV", "look TV", "watching at TV"),
    d("Come si dice «leggere un libro» in inglese?", "read a book", "reading book", "red a book",
      "lead a book"),
    d("Come si dice «disegnare» in inglese?", "draw", "drive", "drink", "dream"),
    d("Come si dice «cucinare» in inglese?", "cook", "cut", "clean", "climb"),
    d("Come si dice «ascoltare la musica» in inglese?", "listen to music", "hear at music", "listen music to",
      "listening the music"),
    d("Completa: He ___ his teeth every morning.", "brushes", "brush", "brushs", "is brush"),
]

PLURALI_2 = [("city", "cities", "citys", "cityes", "citis"),
             ("potato", "potatoes", "potatos", "potatoies", "potatoe"),
             ("sheep", "sheep", "sheeps", "sheepes", "shoop"),
             ("leaf", "leaves", "leafs", "leafes", "leavs")]

SECONDARIA_I_ALTRE = [
    d("Completa: I love my grandma. I visit ___ every week.", "her", "she", "hers", "his"),
    d("Completa: This is my brother. Do you know ___?", "him", "he", "his", "them"),
    d("Completa: These are my friends. I play with ___.", "them", "they", "their", "theirs"),
    d("Completa: Can you help ___? We're lost.", "us", "we", "our", "ours"),
    d("Completa: This bag is mine. That one is ___.", "yours", "your", "you", "you're"),
    d("Completa: Whose book is this? It's ___.", "hers", "her", "she", "her's"),
    d("Completa: ___ is this pen? It's Mark's.", "Whose", "Who", "Who's", "Where"),
    d("Completa: ___ there any eggs in the fridge?", "Are", "Is", "Do", "Have"),
    d("Completa: I haven't got ___ money.", "any", "some", "a", "many"),
    d("Completa: There are ___ apples on the table.", "some", "any", "a", "much"),
    d("Completa: I was born ___ 2012.", "in", "on", "at", "to"),
    d("Completa: My birthday is ___ 5th June.", "on", "in", "at", "to"),
    d("Completa: We open our presents ___ Christmas.", "at", "by", "to", "of"),
    d("Come si dice «Aprite i libri, per favore»?", "Open your books, please.", "You open books, please.",
      "Opening your books, please.", "To open your books, please."),
    d("Completa: Look! The children ___ in the garden.", "are playing", "play", "plays", "is playing"),
    d("Completa: She ___ English very well.", "speaks", "speak", "is speak", "speaking"),
    d("Qual è la frase corretta?", "He never eats meat.", "He eats never meat.", "Never he eats meat.",
      "He never eat meat."),
    d("Completa: ___ do you go to school? By bus.", "How", "What", "Where", "Who"),
    d("Completa: ___ is your favourite colour? Blue.", "What", "Who", "Where", "How"),
    d("Completa: How ___ is this T-shirt? Ten pounds.", "much", "many", "old", "long"),
    d("Completa: How ___ are you? I'm twelve.", "old", "many", "much", "age"),
    d("Come si chiede «Posso andare in bagno?» in inglese?", "Can I go to the toilet?", "Do I can go to the toilet?",
      "I can go to the toilet?", "Can I to go to the toilet?"),
    d("Completa: My cat ___ climb trees, but it can't swim.", "can", "can't", "cans", "to can"),
    d("Come si dice «Sono le dieci meno un quarto»?", "It's quarter to ten.", "It's quarter past ten.",
      "It's ten less quarter.", "It's quarter to nine."),
    d("Completa: There ___ a lot of people in the square.", "are", "is", "be", "has"),
    d("Completa: Tom and I ___ in the same class.", "are", "am", "is", "be"),
]

PASSATI_2 = [("sleep", "slept", "sleeped", "sleept", "slep"),
             ("give", "gave", "gived", "given", "gaved"),
             ("find", "found", "finded", "fund", "founded"),
             ("think", "thought", "thinked", "taught", "thank"),
             ("speak", "spoke", "speaked", "spoken", "spoked"),
             ("run", "ran", "runned", "run", "rann"),
             ("begin", "began", "begun", "beginned", "begined"),
             ("fly", "flew", "flied", "flown", "flyed"),
             ("know", "knew", "knowed", "known", "knewed"),
             ("leave", "left", "leaved", "leaft", "lefted")]

SECONDARIA_II_ALTRE = [
    d("Completa: While I ___ dinner, the lights went out.", "was cooking", "cooked", "am cooking",
      "were cooking"),
    d("Completa: What ___ you doing at eight last night?", "were", "was", "did", "are"),
    d("Completa: Next summer we ___ visit Scotland.", "are going to", "going to", "are go to", "goes to"),
    d("Completa: You ___ wear a helmet on a motorbike: it's the law.", "must", "mustn't", "don't have to",
      "can't"),
    d("Completa: Tomorrow is Sunday, so I ___ get up early.", "don't have to", "must", "have to", "mustn't"),
    d("Completa: Tom is as tall ___ his father.", "as", "than", "like", "so"),
    d("Qual è il superlativo di «bad»?", "the worst", "the baddest", "the worse", "the most bad"),
    d("Qual è il superlativo di «expensive»?", "the most expensive", "the expensivest", "the more expensive",
      "the most expensivest"),
    d("Qual è il superlativo di «happy»?", "the happiest", "the happier", "the happyest", "the happest"),
    d("Qual è il comparativo di «thin»?", "thinner", "thiner", "more thin", "thinnest"),
    d("Qual è il comparativo di «hot»?", "hotter", "hoter", "more hot", "hottest"),
    d("Completa: I'm hungry: I want ___ to eat.", "something", "anything", "somebody", "somewhere"),
    d("Completa: There's ___ at the door. Who is it?", "somebody", "something", "anybody", "nowhere"),
    d("Completa: I've got ___ friends here: only two.", "a few", "a little", "much", "a lot"),
    d("Completa: There's only ___ milk left.", "a little", "a few", "many", "few"),
    d("Completa: She has got ___ books: more than a hundred!", "a lot of", "a little", "much", "any"),
    d("Come si dice «Ieri non sono andato a scuola»?", "I didn't go to school yesterday.",
      "I didn't went to school yesterday.", "I don't go to school yesterday.",
      "I wasn't go to school yesterday."),
    d("Completa: Where ___ you go on holiday last year?", "did", "were", "do", "have"),
    d("Completa: When I was a child, I ___ to play in the park.", "used", "use", "was used", "using"),
    d("Completa: She ___ TV when I called her.", "was watching", "watches", "is watching", "were watching"),
]

PARTICIPI_2 = [("know", "known", "knew", "knowed", "knowing"),
               ("drive", "driven", "drove", "drived", "driving"),
               ("choose", "chosen", "chose", "choosed", "choosing"),
               ("fly", "flown", "flew", "flied", "flying"),
               ("begin", "begun", "began", "beginned", "beginning"),
               ("steal", "stolen", "stole", "stealed", "stealing"),
               ("wear", "worn", "wore", "weared", "wearing"),
               ("fall", "fallen", "fell", "falled", "falling"),
               ("sing", "sung", "sang", "singed", "singing"),
               ("give", "given", "gave", "gived", "giving")]

SECONDARIA_III_ALTRE = [
    d("Completa: I ___ my keys. I can't find them!", "have lost", "lose", "am losing", "have losed"),
    d("Completa: We ___ to Rome in 2019.", "went", "have gone", "have been", "go"),
    d("Completa: How long ___ you known her?", "have", "did", "are", "do"),
    d("Completa: I have been ___ for two hours.", "waiting", "waited", "wait", "waits"),
    d("Completa: The letter ___ written yesterday.", "was", "is", "has", "were"),
    d("Completa: Pizza ___ invented in Naples.", "was", "were", "has", "did"),
    d("Completa: These cars ___ made in Italy.", "are", "is", "be", "has"),
    d("Come si dice «La casa fu costruita nel 1900»?", "The house was built in 1900.",
      "The house has built in 1900.", "The house is build in 1900.", "The house builded in 1900."),
    d("Lui disse «I am tired»: come diventa in discorso indiretto?", "He said he was tired.", "He said I was tired.",
      "He told he was tired.", "He said he tired."),
    d("Completa: She ___ me that she was happy.", "told", "said", "spoke", "talked"),
    d("Completa: If I had more time, I ___ a new language.", "would learn", "will learn", "learned", "learn"),
    d("Che cosa vuol dire «look for»?", "Cercare", "Guardare", "Trovare", "Badare a"),
    d("Che cosa vuol dire «look after»?", "Prendersi cura di", "Cercare", "Guardare fuori", "Seguire"),
    d("Che cosa vuol dire «give up»?", "Rinunciare", "Regalare", "Alzarsi", "Restituire"),
    d("Che cosa vuol dire «turn off» la luce?", "Spegnere", "Accendere", "Girare", "Cambiare"),
    d("Che cosa vuol dire «put on» una giacca?", "Indossare", "Togliere", "Appendere", "Comprare"),
    d("Che cosa vuol dire «find out»?", "Scoprire", "Perdere", "Uscire", "Nascondere"),
    d("Completa: I'm looking forward to ___ you.", "seeing", "see", "saw", "seen"),
    d("Completa: He's used to ___ up early.", "getting", "get", "got", "gets"),
    d("Completa: The book ___ I'm reading is great.", "which", "who", "where", "whose"),
    d("Completa: That's the man ___ car was stolen.", "whose", "who", "which", "who's"),
    d("Completa: The phone is ringing. I ___ answer it.", "will", "am", "going", "do"),
    d("Completa: She isn't Italian, ___ she?", "is", "isn't", "does", "doesn't"),
    d("Completa: You've finished, ___ you?", "haven't", "have", "didn't", "aren't"),
]
