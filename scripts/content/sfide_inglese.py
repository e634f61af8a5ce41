"""English questions of the two-team challenge, one file per year.

Questions in Italian about English words and grammar; options in English where a pupil would write
English. Primary school: colours, numbers and greetings (I), numbers to twenty, family, body and
food (II), days, months, weather and clothes (III), to be, have got, can, jobs and the time (IV),
the present simple, daily routine, countries and prepositions of time (V). Secondary school: to be,
possessives, plurals and the present simple (I), the past simple, comparatives and quantities (II),
the present perfect, the future, conditionals, modals and the passive (III).
Word-table questions take their three wrong options from the other words of the same table, in a
fixed order seeded by the Italian word. Each year has a second file ("Sfida 2"), whose tables and
questions are in sfide_inglese_seconde.py.
The right option is written first; the builder places the options.
"""

import random

from sfide import Sfida, d
import sfide_inglese_seconde as seconde


def _traduzioni(coppie, modello):
    """One question per (Italian, English) pair: the English word and three others of the table."""
    domande = []
    for italiano, inglese in coppie:
        altre = [e for _, e in coppie if e.lower() != inglese.lower()]
        random.Random(italiano).shuffle(altre)
        domande.append(d(modello.format(italiano), inglese, *altre[:3]))
    return domande


COLORI = [("rosso", "red"), ("blu", "blue"), ("giallo", "yellow"), ("verde", "green"), ("nero", "black"),
          ("bianco", "white"), ("arancione", "orange"), ("rosa", "pink"), ("viola", "purple"),
          ("marrone", "brown"), ("grigio", "grey")]
NUMERI_1_10 = [("uno", "one"), ("due", "two"), ("tre", "three"), ("quattro", "four"), ("cinque", "five"),
               ("sei", "six"), ("sette", "seven"), ("otto", "eight"), ("nove", "nine"), ("dieci", "ten")]
ANIMALI_CASA = [("gatto", "cat"), ("cane", "dog"), ("pesce", "fish"), ("uccellino", "bird"),
                ("coniglio", "rabbit")]

PRIMARIA_I = (_traduzioni(COLORI, "Come si dice «{}» in inglese?")
              + _traduzioni(NUMERI_1_10, "Come si dice il numero «{}» in inglese?")
              + _traduzioni(ANIMALI_CASA, "Come si dice «{}» in inglese?")
              + [
                  d("Che colore è «yellow»?", "Giallo", "Verde", "Rosso", "Blu"),
                  d("Che colore è «green»?", "Verde", "Giallo", "Nero", "Rosa"),
                  d("Quale numero è «seven»?", "7", "6", "8", "9"),
                  d("Come si saluta al mattino in inglese?", "Good morning", "Good night", "Goodbye",
                    "Thank you"),
                  d("Come si dice «ciao» quando vai via?", "Goodbye", "Hello", "Please", "Sorry"),
                  d("Come si dice «grazie» in inglese?", "Thank you", "Please", "Hello", "Sorry"),
                  d("Come si dice «per favore» in inglese?", "Please", "Thank you", "Goodbye", "Yes"),
                  d("Come si chiede «Come ti chiami?» in inglese?", "What's your name?", "How old are you?",
                    "How are you?", "Where are you?"),
                  d("Che cosa si risponde a «What's your name?»?", "My name is Luca.", "I'm seven.",
                    "I'm fine, thanks.", "Goodbye!"),
                  d("Che cosa vuol dire «Hello»?", "Ciao", "Grazie", "Per favore", "Scusa"),
              ])

NUMERI_11_20 = [
    d("Come si dice il numero «undici» in inglese?", "eleven", "seven", "twelve", "one"),
    d("Come si dice il numero «dodici» in inglese?", "twelve", "twenty", "two", "eleven"),
    d("Come si dice il numero «tredici» in inglese?", "thirteen", "thirty", "three", "twelve"),
    d("Come si dice il numero «quattordici» in inglese?", "fourteen", "forty", "four", "fifteen"),
    d("Come si dice il numero «quindici» in inglese?", "fifteen", "fifty", "five", "fourteen"),
    d("Come si dice il numero «sedici» in inglese?", "sixteen", "sixty", "six", "seventeen"),
    d("Come si dice il numero «diciotto» in inglese?", "eighteen", "eighty", "eight", "nineteen"),
    d("Come si dice il numero «venti» in inglese?", "twenty", "twelve", "two", "thirty"),
]
FAMIGLIA = [("mamma", "mum"), ("papà", "dad"), ("fratello", "brother"), ("sorella", "sister"),
            ("nonno", "grandfather"), ("nonna", "grandmother"), ("zio", "uncle"), ("zia", "aunt")]
CORPO = [("testa", "head"), ("mano", "hand"), ("piede", "foot"), ("occhio", "eye"), ("naso", "nose"),
         ("bocca", "mouth"), ("orecchio", "ear"), ("gamba", "leg")]
CIBO = [("mela", "apple"), ("latte", "milk"), ("pane", "bread"), ("acqua", "water"), ("uovo", "egg"),
        ("formaggio", "cheese")]

PRIMARIA_II = (NUMERI_11_20
               + _traduzioni(FAMIGLIA, "Come si dice «{}» in inglese?")
               + _traduzioni(CORPO, "Come si dice «{}» in inglese?")
               + _traduzioni(CIBO, "Come si dice «{}» in inglese?")
               + [
                   d("Che cosa vuol dire «Sit down»?", "Siediti", "Alzati", "Apri il libro", "Ascolta"),
                   d("Che cosa vuol dire «Stand up»?", "Alzati", "Siediti", "Chiudi la porta", "Disegna"),
                   d("Che cosa vuol dire «Open your book»?", "Apri il libro", "Chiudi il libro",
                     "Leggi il libro", "Prendi la penna"),
                   d("Che cosa vuol dire «Listen»?", "Ascolta", "Scrivi", "Guarda", "Siediti"),
                   d("Che cosa vuol dire «I'm hungry»?", "Ho fame", "Ho sete", "Ho sonno", "Ho freddo"),
               ])

GIORNI = [("lunedì", "Monday"), ("martedì", "Tuesday"), ("mercoledì", "Wednesday"), ("giovedì", "Thursday"),
          ("venerdì", "Friday"), ("sabato", "Saturday"), ("domenica", "Sunday")]
MESI = [("gennaio", "January"), ("marzo", "March"), ("maggio", "May"), ("giugno", "June"), ("luglio", "July"),
        ("agosto", "August"), ("ottobre", "October"), ("dicembre", "December")]
STAGIONI = [("primavera", "spring"), ("estate", "summer"), ("autunno", "autumn"), ("inverno", "winter")]
VESTITI = [("maglietta", "T-shirt"), ("pantaloni", "trousers"), ("scarpe", "shoes"), ("cappello", "hat"),
           ("gonna", "skirt"), ("giacca", "jacket")]

PRIMARIA_III = (_traduzioni(GIORNI, "Come si dice «{}» in inglese?")
                + _traduzioni(MESI, "Come si dice «{}» in inglese?")
                + _traduzioni(STAGIONI, "Come si dice «{}» in inglese?")
                + _traduzioni(VESTITI, "Come si dice «{}» in inglese?")
                + [
                    d("Quale giorno viene dopo «Friday»?", "Saturday", "Thursday", "Sunday", "Monday"),
                    d("Quale mese viene dopo «April»?", "May", "March", "June", "August"),
                    d("Che tempo fa se «It's raining»?", "Piove", "C'è il sole", "Nevica", "C'è vento"),
                    d("Che tempo fa se «It's sunny»?", "C'è il sole", "Piove", "Nevica", "C'è nebbia"),
                    d("Che tempo fa se «It's snowing»?", "Nevica", "Piove", "C'è il sole", "Fa caldo"),
                    d("Che cosa vuol dire «It's cold»?", "Fa freddo", "Fa caldo", "Piove", "C'è vento"),
                    d("Come si dice «cucina» (la stanza) in inglese?", "kitchen", "bedroom", "bathroom",
                      "garden"),
                    d("Come si dice «camera da letto» in inglese?", "bedroom", "kitchen", "bathroom",
                      "living room"),
                    d("Come si dice «Mi piace la pizza» in inglese?", "I like pizza.", "I am pizza.",
                      "I don't like pizza.", "Do you like pizza?"),
                ])

LAVORI = [("insegnante", "teacher"), ("medico", "doctor"), ("cuoco", "cook"), ("contadino", "farmer"),
          ("pompiere", "firefighter"), ("poliziotto", "police officer")]

PRIMARIA_IV = _traduzioni(LAVORI, "Come si dice «{}» in inglese?") + [
    d("Completa: I ___ a student.", "am", "is", "are", "be"),
    d("Completa: She ___ my sister.", "is", "am", "are", "be"),
    d("Completa: We ___ good friends.", "are", "is", "am", "be"),
    d("Completa: It ___ a small cat.", "is", "am", "are", "be"),
    d("Qual è la forma breve di «I am»?", "I'm", "I's", "I're", "I'am"),
    d("Qual è la forma breve di «she is»?", "she's", "she'm", "she're", "shes"),
    d("Completa: I ___ got a dog.", "have", "has", "am", "is"),
    d("Completa: He ___ got a new bike.", "has", "have", "is", "are"),
    d("Come si dice «Non ho un gatto» in inglese?", "I haven't got a cat.", "I hasn't got a cat.",
      "I am not a cat.", "I have got a cat."),
    d("Completa la domanda: ___ you got a pencil?", "Have", "Has", "Are", "Is"),
    d("Come si dice «So nuotare» in inglese?", "I can swim.", "I can swimming.", "I cans swim.",
      "I am swim."),
    d("Come si dice «Non so cantare» in inglese?", "I can't sing.", "I don't can sing.", "I can sing.",
      "I not can sing."),
    d("Come si scrive il numero 30 in inglese?", "thirty", "thirteen", "three", "forty"),
    d("Come si scrive il numero 40 in inglese?", "forty", "fourty", "fourteen", "fifty"),
    d("Come si scrive il numero 50 in inglese?", "fifty", "fivety", "fifteen", "sixty"),
    d("Come si scrive il numero 100 in inglese?", "one hundred", "one thousand", "ten", "ninety"),
    d("Come si chiede l'ora in inglese?", "What time is it?", "How old are you?", "What's the weather like?",
      "Where is it?"),
    d("Che cosa vuol dire «It's half past three»?", "Sono le tre e mezza", "Sono le tre",
      "Sono le tre meno un quarto", "Sono le tre e un quarto"),
    d("Che cosa vuol dire «It's quarter past five»?", "Sono le cinque e un quarto", "Sono le cinque e mezza",
      "Sono le cinque meno un quarto", "Sono le quattro e un quarto"),
    d("Che cosa vuol dire «under»?", "Sotto", "Sopra", "Dentro", "Accanto"),
    d("Che cosa vuol dire «next to»?", "Accanto a", "Sotto", "Dentro", "Dietro"),
    d("Che cosa vuol dire «on» in «The book is on the table»?", "Sopra", "Sotto", "Dentro", "Dietro"),
    d("Come si dice «calcio» (lo sport) in inglese?", "football", "basketball", "swimming", "volleyball"),
    d("Come si dice «nuoto» in inglese?", "swimming", "running", "skiing", "cycling"),
    d("Come si chiede «Quanti anni hai?» in inglese?", "How old are you?", "How are you?",
      "What's your name?", "Where are you from?"),
]

PRIMARIA_V = [
    d("Completa: She ___ to school every day.", "goes", "go", "going", "gos"),
    d("Completa: He ___ football on Saturdays.", "plays", "play", "playing", "plaies"),
    d("Completa: I ___ breakfast at seven.", "have", "has", "haves", "having"),
    d("Completa: My dad ___ TV in the evening.", "watches", "watch", "watchs", "watching"),
    d("Come si dice «A loro non piace il latte»?", "They don't like milk.", "They doesn't like milk.",
      "They not like milk.", "They don't likes milk."),
    d("Completa la domanda: ___ she like pizza?", "Does", "Do", "Is", "Has"),
    d("Completa: He ___ like fish.", "doesn't", "don't", "isn't", "not"),
    d("Che cosa vuol dire «get up»?", "Alzarsi", "Andare a letto", "Fare colazione", "Vestirsi"),
    d("Che cosa vuol dire «go to bed»?", "Andare a letto", "Alzarsi", "Andare a scuola", "Pranzare"),
    d("Che cosa vuol dire «have lunch»?", "Pranzare", "Cenare", "Fare colazione", "Fare merenda"),
    d("Che cosa vuol dire «brush my teeth»?", "Lavarmi i denti", "Pettinarmi", "Lavarmi le mani",
      "Fare la doccia"),
    d("Che cosa vuol dire «do my homework»?", "Fare i compiti", "Fare la spesa", "Fare sport",
      "Riordinare la casa"),
    d("Di che nazionalità è una persona che viene dall'Italia?", "Italian", "Italy", "English", "Spanish"),
    d("Di che nazionalità è una persona che viene dalla Spagna?", "Spanish", "Spain", "Italian", "French"),
    d("Come si dice «Francia» in inglese?", "France", "French", "Germany", "Spain"),
    d("Come si dice «Germania» in inglese?", "Germany", "German", "Holland", "Greece"),
    d("Come si dice «Inghilterra» in inglese?", "England", "English", "Ireland", "Scotland"),
    d("Come si dice «primo» in inglese?", "first", "one", "second", "third"),
    d("Come si dice «secondo» (in una gara) in inglese?", "second", "two", "first", "third"),
    d("Come si dice «terzo» in inglese?", "third", "three", "thirteen", "fourth"),
    d("Come si dice «quinto» in inglese?", "fifth", "five", "fiveth", "fourth"),
    d("Come si dice «C'è un libro sul tavolo»?", "There is a book on the table.",
      "There are a book on the table.", "It is a book on the table.", "There is a book under the table."),
    d("Completa: There ___ two cats in the garden.", "are", "is", "be", "am"),
    d("Completa: There ___ a dog in the garden.", "is", "are", "be", "am"),
    d("Completa: Look! I am ___ a book now.", "reading", "read", "reads", "readed"),
    d("Che cosa vuol dire «always»?", "Sempre", "Mai", "A volte", "Spesso"),
    d("Che cosa vuol dire «never»?", "Mai", "Sempre", "Spesso", "Di solito"),
    d("Completa: I play tennis ___ Monday.", "on", "in", "at", "to"),
    d("Completa: My birthday is ___ July.", "in", "on", "at", "to"),
    d("Completa: School starts ___ eight o'clock.", "at", "in", "on", "to"),
    d("Come si dice «Di dove sei?» in inglese?", "Where are you from?", "Where do you go?", "Who are you?",
      "What are you?"),
]

PLURALI = [("child", "children", "childs", "childrens", "childes"),
           ("man", "men", "mans", "mens", "manes"),
           ("woman", "women", "womans", "womens", "womanes"),
           ("tooth", "teeth", "tooths", "teeths", "toothes"),
           ("foot", "feet", "foots", "feets", "footes"),
           ("mouse", "mice", "mouses", "mices", "mousies"),
           ("box", "boxes", "boxs", "boxies", "boxen"),
           ("baby", "babies", "babys", "babyes", "babis"),
           ("knife", "knives", "knifes", "knivs", "knifies")]

SECONDARIA_I = [d(f"Qual è il plurale di «{parola}»?", *forme) for parola, *forme in PLURALI] + [
    d("Completa: This is Tom. ___ bike is red.", "His", "Her", "Its", "Their"),
    d("Completa: This is Anna. ___ bag is blue.", "Her", "His", "Its", "Our"),
    d("Completa: We love ___ school.", "our", "us", "we", "ours"),
    d("Completa: They live with ___ parents.", "their", "there", "they're", "them"),
    d("Completa: Can you help ___, please?", "me", "I", "my", "mine"),
    d("Completa: She is ___ engineer.", "an", "a", "some", "any"),
    d("Completa: He's got ___ new car.", "a", "an", "some", "any"),
    d("Quale parola si usa per chiedere «dove»?", "Where", "When", "Who", "What"),
    d("Quale parola si usa per chiedere «quando»?", "When", "Where", "Why", "Which"),
    d("Quale parola si usa per chiedere «chi»?", "Who", "How", "What", "Where"),
    d("Quale parola si usa per chiedere «perché»?", "Why", "Who", "When", "How"),
    d("Completa: He ___ at home; he's at school.", "isn't", "aren't", "don't", "doesn't"),
    d("Qual è la domanda corretta?", "Are you hungry?", "You are hungry?", "Do you are hungry?",
      "Is you hungry?"),
    d("Qual è la terza persona singolare di «study»?", "studies", "studys", "studyes", "studis"),
    d("Qual è la terza persona singolare di «have»?", "has", "haves", "have", "hasn't"),
    d("Completa: ___ your brother play tennis?", "Does", "Do", "Is", "Has"),
    d("Completa: I ___ carrots: they're horrible!", "don't like", "doesn't like", "not like",
      "am not like"),
    d("Completa: ___ are my new shoes.", "These", "This", "That", "Is"),
    d("Come si dice «il libro di Marco»?", "Marco's book", "Book's Marco", "The book Marco",
      "Marco book's"),
    d("Come si dice «Non correre!» in inglese?", "Don't run!", "Not run!", "Doesn't run!", "No runs!"),
    d("Completa: My sister ___ got long hair.", "has", "have", "is", "are"),
    d("Completa: I ___ usually late for school.", "am not", "don't", "doesn't", "not"),
    d("Completa: What time ___ you get up?", "do", "does", "are", "is"),
]

PASSATI = [("go", "went", "goed", "gone", "wented"),
           ("see", "saw", "seed", "seen", "sawed"),
           ("eat", "ate", "eated", "eaten", "eats"),
           ("buy", "bought", "buyed", "brought", "boughted"),
           ("write", "wrote", "writed", "written", "writted"),
           ("take", "took", "taked", "taken", "tooked"),
           ("come", "came", "comed", "come", "camed"),
           ("drink", "drank", "drinked", "drunk", "dranked"),
           ("play", "played", "plaied", "playd", "plaid"),
           ("study", "studied", "studyed", "studid", "studed"),
           ("stop", "stopped", "stoped", "stopt", "stopd")]

SECONDARIA_II = [d(f"Qual è il passato di «{verbo}»?", *forme) for verbo, *forme in PASSATI] + [
    d("Completa: Yesterday I ___ to the cinema.", "went", "go", "goes", "gone"),
    d("Completa: ___ you see the film last night?", "Did", "Do", "Were", "Have"),
    d("Completa: She ___ come to the party yesterday.", "didn't", "doesn't", "wasn't", "don't"),
    d("Completa: I ___ tired yesterday evening.", "was", "were", "am", "did"),
    d("Completa: They ___ at home last Sunday.", "were", "was", "are", "did"),
    d("Completa: I ___ reading when the phone rang.", "was", "were", "did", "am"),
    d("Come si dice «Ieri ho comprato un libro»?", "Yesterday I bought a book.", "Yesterday I buyed a book.",
      "Yesterday I buy a book.", "Yesterday I have bought a book."),
    d("Come si dice «due anni fa»?", "two years ago", "two years after", "since two years",
      "for two years"),
    d("Qual è il comparativo di «big»?", "bigger", "biger", "more big", "biggest"),
    d("Qual è il comparativo di «good»?", "better", "gooder", "more good", "best"),
    d("Qual è il comparativo di «bad»?", "worse", "badder", "more bad", "worst"),
    d("Qual è il comparativo di «beautiful»?", "more beautiful", "beautifuller", "most beautiful",
      "beautifulest"),
    d("Qual è il comparativo di «easy»?", "easier", "easyer", "more easy", "easiest"),
    d("Qual è il superlativo di «tall»?", "the tallest", "the taller", "the most tall", "the tallst"),
    d("Qual è il superlativo di «good»?", "the best", "the goodest", "the better", "the most good"),
    d("Completa: My brother is taller ___ me.", "than", "that", "then", "of"),
    d("Completa: Is there ___ milk in the fridge?", "any", "a", "many", "an"),
    d("Completa: How ___ apples do you want?", "many", "much", "any", "lot"),
    d("Completa: How ___ water do you drink?", "much", "many", "lot", "few"),
    d("Completa: Look! It ___ now.", "is raining", "rains", "rain", "raining"),
    d("Completa: I usually ___ to school by bus.", "go", "am going", "goes", "going"),
    d("Qual è la frase corretta?", "I often play tennis.", "I play often tennis.", "Often I tennis play.",
      "I tennis often play."),
    d("Qual è l'avverbio di «quick»?", "quickly", "quickily", "quickful", "quicker"),
    d("Qual è l'avverbio di «good»?", "well", "goodly", "good", "better"),
]

PARTICIPI = [("go", "gone", "went", "goed", "going"),
             ("see", "seen", "saw", "seed", "seeing"),
             ("write", "written", "wrote", "writed", "writing"),
             ("eat", "eaten", "ate", "eated", "eating"),
             ("be", "been", "was", "were", "being"),
             ("do", "done", "did", "doed", "doing"),
             ("take", "taken", "took", "taked", "taking"),
             ("break", "broken", "broke", "breaked", "breaking"),
             ("speak", "spoken", "spoke", "speaked", "speaking"),
             ("buy", "bought", "buyed", "brought", "buying")]

SECONDARIA_III = [d(f"Qual è il participio passato di «{verbo}»?", *forme) for verbo, *forme in PARTICIPI] + [
    d("Completa: I have ___ been to London.", "never", "ever", "yet", "since"),
    d("Completa: Have you ___ been to Paris?", "ever", "yet", "since", "ago"),
    d("Completa: I have lived here ___ 2015.", "since", "for", "ago", "during"),
    d("Completa: I have lived here ___ ten years.", "for", "since", "ago", "during"),
    d("Completa: She has ___ finished her homework.", "already", "yet", "ever", "ago"),
    d("Completa: Have you finished your homework ___?", "yet", "ago", "since", "ever"),
    d("Come si dice «Sono stato a Londra tre volte»?", "I have been to London three times.",
      "I am been to London three times.", "I went London three times.", "I have be to London three times."),
    d("Completa: Look at those clouds! It's ___ rain.", "going to", "will", "go to", "going"),
    d("Completa: I think it ___ be sunny tomorrow.", "will", "is", "going", "does"),
    d("Completa: If it rains, we ___ at home.", "will stay", "stayed", "would stayed", "staying"),
    d("Completa: If you heat ice, it ___.", "melts", "melted", "melting", "would melted"),
    d("Completa: If I ___ rich, I would buy a boat.", "were", "am", "will be", "be"),
    d("Che cosa vuol dire «You mustn't run»?", "Non devi correre", "Non sei obbligato a correre",
      "Puoi correre", "Devi correre"),
    d("Che cosa vuol dire «You don't have to come»?", "Non sei obbligato a venire", "Ti è vietato venire",
      "Devi venire", "Vieni subito"),
    d("Quale verbo si usa per dare un consiglio: You ___ see a doctor.", "should", "mustn't", "can't",
      "won't"),
    d("Completa: The Colosseum ___ built by the Romans.", "was", "were", "is", "has"),
    d("Completa: English ___ spoken all over the world.", "is", "are", "be", "has"),
    d("Completa: The girl ___ lives next door is my friend.", "who", "which", "where", "what"),
    d("Completa: This is the house ___ I was born.", "where", "who", "what", "which"),
    d("Completa: You like pizza, ___ you?", "don't", "do", "aren't", "isn't"),
    d("Completa: I enjoy ___ books.", "reading", "to read", "read", "reads"),
    d("Completa: I want ___ a doctor one day.", "to become", "becoming", "become", "becomes"),
]


PRIMARIA_I_2 = (_traduzioni(seconde.ANIMALI_FATTORIA, "Come si dice «{}» in inglese?")
                + _traduzioni(seconde.GIOCATTOLI, "Come si dice «{}» in inglese?")
                + _traduzioni(seconde.OGGETTI_SCUOLA, "Come si dice «{}» in inglese?")
                + seconde.PRIMARIA_I_ALTRE)
PRIMARIA_II_2 = (_traduzioni(seconde.FRUTTA, "Come si dice «{}» in inglese?")
                 + _traduzioni(seconde.AGGETTIVI, "Come si dice «{}» in inglese?")
                 + _traduzioni(seconde.AZIONI, "Come si dice il verbo «{}» in inglese?")
                 + seconde.PRIMARIA_II_ALTRE)
PRIMARIA_III_2 = (_traduzioni(seconde.MOBILI, "Come si dice «{}» in inglese?")
                  + _traduzioni(seconde.METEO, "Come si dice «{}» in inglese?")
                  + _traduzioni(seconde.MESI_2, "Come si dice «{}» in inglese?")
                  + _traduzioni(seconde.CALENDARIO, "Come si dice «{}» in inglese?")
                  + seconde.PRIMARIA_III_ALTRE)
PRIMARIA_IV_2 = (_traduzioni(seconde.CIBO_2, "Come si dice «{}» in inglese?")
                 + _traduzioni(seconde.LUOGHI, "Come si dice «{}» in inglese?")
                 + seconde.PRIMARIA_IV_ALTRE)
SECONDARIA_I_2 = ([d(f"Qual è il plurale di «{parola}»?", *forme) for parola, *forme in seconde.PLURALI_2]
                  + seconde.SECONDARIA_I_ALTRE)
SECONDARIA_II_2 = ([d(f"Qual è il passato di «{verbo}»?", *forme) for verbo, *forme in seconde.PASSATI_2]
                   + seconde.SECONDARIA_II_ALTRE)
SECONDARIA_III_2 = ([d(f"Qual è il participio passato di «{verbo}»?", *forme)
                     for verbo, *forme in seconde.PARTICIPI_2]
                    + seconde.SECONDARIA_III_ALTRE)


def sfide():
    return [
        Sfida("Primaria", "I", "Inglese", "Sfida 1", "Colours and numbers", PRIMARIA_I),
        Sfida("Primaria", "II", "Inglese", "Sfida 1", "Family, body and food", PRIMARIA_II),
        Sfida("Primaria", "III", "Inglese", "Sfida 1", "Days, months and clothes", PRIMARIA_III),
        Sfida("Primaria", "IV", "Inglese", "Sfida 1", "To be, have got and can", PRIMARIA_IV),
        Sfida("Primaria", "V", "Inglese", "Sfida 1", "My day: the present simple", PRIMARIA_V),
        Sfida("Secondaria", "I", "Inglese", "Sfida 1", "To be, possessives and plurals", SECONDARIA_I),
        Sfida("Secondaria", "II", "Inglese", "Sfida 1", "Past simple and comparatives", SECONDARIA_II),
        Sfida("Secondaria", "III", "Inglese", "Sfida 1", "Present perfect and future", SECONDARIA_III),
        Sfida("Primaria", "I", "Inglese", "Sfida 2", "Animals, toys and school things", PRIMARIA_I_2),
        Sfida("Primaria", "II", "Inglese", "Sfida 2", "Fruit, feelings and actions", PRIMARIA_II_2),
        Sfida("Primaria", "III", "Inglese", "Sfida 2", "Home, weather and calendar", PRIMARIA_III_2),
        Sfida("Primaria", "IV", "Inglese", "Sfida 2", "Food, places and the time", PRIMARIA_IV_2),
        Sfida("Primaria", "V", "Inglese", "Sfida 2", "Now and free time", seconde.PRIMARIA_V_2),
        Sfida("Secondaria", "I", "Inglese", "Sfida 2", "Pronouns, can and prepositions", SECONDARIA_I_2),
        Sfida("Secondaria", "II", "Inglese", "Sfida 2", "Irregular verbs and quantities", SECONDARIA_II_2),
        Sfida("Secondaria", "III", "Inglese", "Sfida 2", "Passive, reported speech, phrasal verbs",
              SECONDARIA_III_2),
    ]
