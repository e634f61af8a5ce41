"""Challenge questions of French for beginners, lower secondary I to III, asked in Italian.

  Secondaria I   greetings, numbers, colours, family, days, school things, animals; être and avoir,
                 articles, plural and feminine, introducing oneself
  Secondaria II  food, the house, the body, clothes, months; verbs in -er, aller, faire, possessives,
                 question words, the weather, negation, the time
  Secondaria III the town, jobs, everyday verbs; passé composé and its participles, futur proche,
                 comparatives, everyday phrases
"""

from sfide import d
from sfide_lingue import sfida

MATERIA = "Francese"
LINGUA = "francese"
ISTRUZIONI = ("Ogni squadra gioca nella sua metà dello schermo.\\n"
              "Leggete la domanda e toccate la parola o la frase francese giusta.\\n"
              "Vince la squadra che risponde bene a più domande.")

PAROLE_I = {
    "saluti": [("buongiorno", "bonjour"), ("buonasera", "bonsoir"), ("arrivederci", "au revoir"),
               ("grazie", "merci"), ("per favore", "s'il te plaît"), ("buonanotte", "bonne nuit"),
               ("sì", "oui")],
    "numeri": [("tre", "trois"), ("quattro", "quatre"), ("cinque", "cinq"), ("sei", "six"), ("sette", "sept"),
               ("otto", "huit"), ("nove", "neuf"), ("dieci", "dix"), ("undici", "onze"), ("dodici", "douze"),
               ("tredici", "treize"), ("quindici", "quinze"), ("sedici", "seize"), ("venti", "vingt")],
    "colori": [("rosso", "rouge"), ("blu", "bleu"), ("verde", "vert"), ("giallo", "jaune"), ("nero", "noir"),
               ("bianco", "blanc"), ("grigio", "gris"), ("marrone", "marron"), ("viola", "violet")],
    "famiglia": [("la madre", "la mère"), ("il padre", "le père"), ("il fratello", "le frère"),
                 ("la sorella", "la sœur"), ("il nonno", "le grand-père"), ("la nonna", "la grand-mère"),
                 ("lo zio", "l'oncle"), ("la zia", "la tante"), ("il figlio", "le fils"), ("il cugino", "le cousin")],
    "giorni": [("lunedì", "lundi"), ("martedì", "mardi"), ("mercoledì", "mercredi"), ("giovedì", "jeudi"),
               ("venerdì", "vendredi"), ("sabato", "samedi"), ("domenica", "dimanche")],
    "scuola": [("il libro", "le livre"), ("la penna", "le stylo"), ("la matita", "le crayon"),
               ("il quaderno", "le cahier"), ("la gomma", "la gomme"), ("la scuola", "l'école"),
               ("il righello", "la règle"), ("le forbici", "les ciseaux")],
    "animali": [("il cane", "le chien"), ("il gatto", "le chat"), ("il cavallo", "le cheval"),
                ("l'uccello", "l'oiseau"), ("il pesce", "le poisson"), ("la mucca", "la vache"),
                ("il topo", "la souris"), ("il coniglio", "le lapin")],
}

GRAMMATICA_I = [
    d("Completa: «Je ___ italien.» (être)", "suis", "es", "est", "sommes"),
    d("Completa: «Nous ___ amis.» (être)", "sommes", "sont", "êtes", "est"),
    d("Completa: «Vous ___ français?» (être)", "êtes", "sommes", "sont", "es"),
    d("Completa: «Ils ___ à l'école.» (être)", "sont", "ont", "est", "sommes"),
    d("Completa: «J'___ douze ans.» (avoir)", "ai", "as", "a", "suis"),
    d("Completa: «Tu ___ un chien?» (avoir)", "as", "ai", "a", "es"),
    d("Completa: «Nous ___ un chat.» (avoir)", "avons", "avez", "ont", "sommes"),
    d("Completa: «Elles ___ deux frères.» (avoir)", "ont", "sont", "avons", "a"),
    d("Quale articolo va bene: «___ livre»?", "le", "la", "les", "l'"),
    d("Quale articolo va bene: «___ maison»?", "la", "le", "les", "l'"),
    d("Quale articolo va bene: «___ école»?", "l'", "le", "la", "les"),
    d("Quale articolo va bene: «___ enfants»?", "les", "le", "la", "l'"),
    d("Qual è il plurale di «le chat»?", "les chats", "le chats", "les chat", "la chats"),
    d("Qual è il femminile di «un ami»?", "une amie", "un amie", "une ami", "la ami"),
    d("Come si dice «mi chiamo Luca»?", "Je m'appelle Luca", "Je suis appelle Luca", "Moi appelle Luca",
      "J'ai Luca"),
    d("Come si dice «abito a Roma»?", "J'habite à Rome", "Je suis Rome", "J'ai à Rome", "Je habite Rome"),
    d("Come si chiede «quanti anni hai?»", "Quel âge as-tu?", "Comment tu t'appelles?", "Où habites-tu?",
      "Ça va?"),
    d("Che cosa vuol dire «Comment ça va?»", "Come va?", "Dove vai?", "Quanti anni hai?", "Come ti chiami?"),
]

PAROLE_II = {
    "cibo": [("il pane", "le pain"), ("il latte", "le lait"), ("l'acqua", "l'eau"), ("la mela", "la pomme"),
             ("il formaggio", "le fromage"), ("la carne", "la viande"), ("l'uovo", "l'œuf"),
             ("il burro", "le beurre"), ("lo zucchero", "le sucre"), ("il pesce", "le poisson")],
    "casa": [("la casa", "la maison"), ("la cucina", "la cuisine"), ("la camera da letto", "la chambre"),
             ("il bagno", "la salle de bains"), ("la finestra", "la fenêtre"), ("la porta", "la porte"),
             ("il tavolo", "la table"), ("la sedia", "la chaise"), ("il letto", "le lit")],
    "corpo": [("la testa", "la tête"), ("la mano", "la main"), ("il piede", "le pied"), ("l'occhio", "l'œil"),
              ("la bocca", "la bouche"), ("il naso", "le nez"), ("il braccio", "le bras"), ("la gamba", "la jambe"),
              ("l'orecchio", "l'oreille")],
    "vestiti": [("la gonna", "la jupe"), ("i pantaloni", "le pantalon"), ("le scarpe", "les chaussures"),
                ("il cappello", "le chapeau"), ("i calzini", "les chaussettes"), ("la camicia", "la chemise"),
                ("il maglione", "le pull"), ("la giacca", "la veste")],
    "mesi": [("gennaio", "janvier"), ("febbraio", "février"), ("marzo", "mars"), ("aprile", "avril"),
             ("maggio", "mai"), ("giugno", "juin"), ("luglio", "juillet"), ("agosto", "août"),
             ("settembre", "septembre"), ("ottobre", "octobre"), ("dicembre", "décembre")],
}

GRAMMATICA_II = [
    d("Completa: «Nous ___ français.» (parler)", "parlons", "parlez", "parlent", "parle"),
    d("Completa: «Vous ___ la télé.» (regarder)", "regardez", "regardons", "regardent", "regarde"),
    d("Completa: «Ils ___ au foot.» (jouer)", "jouent", "jouons", "jouez", "joue"),
    d("Completa: «Je ___ au cinéma.» (aller)", "vais", "vas", "va", "allons"),
    d("Completa: «Nous ___ à la plage.» (aller)", "allons", "allez", "vont", "vais"),
    d("Completa: «Ils ___ du vélo.» (faire)", "font", "faisons", "faites", "fait"),
    d("Completa: «Vous ___ vos devoirs.» (faire)", "faites", "faisons", "font", "fais"),
    d("Come si dice «mio fratello»?", "mon frère", "ma frère", "mes frère", "moi frère"),
    d("Come si dice «mia sorella»?", "ma sœur", "mon sœur", "mes sœur", "moi sœur"),
    d("Come si dice «i miei genitori»?", "mes parents", "mon parents", "ma parents", "moi parents"),
    d("Come si dice «la mia scuola»?", "mon école", "ma école", "mes école", "moi école"),
    d("Che cosa vuol dire «où»?", "dove", "quando", "chi", "perché"),
    d("Che cosa vuol dire «pourquoi»?", "perché", "dove", "come", "quanto"),
    d("Che cosa vuol dire «quand»?", "quando", "quanto", "dove", "chi"),
    d("Che cosa vuol dire «il pleut»?", "piove", "nevica", "fa caldo", "c'è vento"),
    d("Che cosa vuol dire «il fait froid»?", "fa freddo", "fa caldo", "piove", "c'è il sole"),
    d("Che cosa vuol dire «il neige»?", "nevica", "piove", "fa freddo", "c'è nebbia"),
    d("Come si dice «non parlo inglese»?", "Je ne parle pas anglais", "Je parle pas ne anglais",
      "Je non parle anglais", "Ne je parle pas anglais"),
    d("«Il est huit heures» vuol dire...", "sono le otto", "sono le tre", "sono le sette", "sono le undici"),
]

PAROLE_III = {
    "città": [("la stazione", "la gare"), ("l'ospedale", "l'hôpital"), ("la biblioteca", "la bibliothèque"),
              ("il negozio", "le magasin"), ("la strada", "la rue"), ("la piazza", "la place"),
              ("il ponte", "le pont"), ("la chiesa", "l'église"), ("il museo", "le musée"),
              ("la panetteria", "la boulangerie")],
    "mestieri": [("il medico", "le médecin"), ("il cuoco", "le cuisinier"), ("il panettiere", "le boulanger"),
                 ("il pompiere", "le pompier"), ("l'infermiere", "l'infirmier"), ("il poliziotto", "le policier"),
                 ("l'attore", "l'acteur"), ("il cantante", "le chanteur")],
    "verbi": [("mangiare", "manger"), ("bere", "boire"), ("dormire", "dormir"), ("leggere", "lire"),
              ("scrivere", "écrire"), ("cantare", "chanter"), ("nuotare", "nager"), ("correre", "courir"),
              ("vedere", "voir"), ("comprare", "acheter")],
}

GRAMMATICA_III = [
    d("Completa: «Hier, j'___ mangé une pizza.»", "ai", "suis", "as", "a"),
    d("Completa: «Nous sommes ___ au cinéma.»", "allés", "allé", "aller", "allons"),
    d("Completa: «Elle est ___ à la maison.» (rentrer)", "rentrée", "rentré", "rentrer", "rentre"),
    d("Qual è il participio passato di «faire»?", "fait", "faisé", "fais", "faire"),
    d("Qual è il participio passato di «prendre»?", "pris", "prendu", "prené", "prend"),
    d("Qual è il participio passato di «voir»?", "vu", "voyé", "voiré", "vois"),
    d("Qual è il participio passato di «finir»?", "fini", "finé", "finu", "finit"),
    d("Qual è il participio passato di «avoir»?", "eu", "avu", "avé", "ai"),
    d("Qual è il participio passato di «être»?", "été", "êtu", "sois", "est"),
    d("Con quale ausiliare si forma il passé composé di «venir»?", "être", "avoir", "aller", "faire"),
    d("Completa: «Demain, je ___ partir en vacances.»", "vais", "suis", "ai", "va"),
    d("Completa: «Paul est ___ grand que Marc.» (più)", "plus", "moins", "aussi", "très"),
    d("Completa: «Léa est ___ grande que Julie.» (meno)", "moins", "plus", "aussi", "beaucoup"),
    d("Completa: «Je suis ___ grand que toi.» (alto quanto te)", "aussi", "plus", "moins", "très"),
    d("Qual è il comparativo di «bon»?", "meilleur", "plus bon", "mieux", "bonnier"),
    d("Che cosa vuol dire «il y a un chat»?", "c'è un gatto", "ha un gatto", "era un gatto", "va dal gatto"),
    d("Che cosa vuol dire «j'ai faim»?", "ho fame", "ho sete", "ho sonno", "ho freddo"),
    d("Che cosa vuol dire «j'ai soif»?", "ho sete", "ho fame", "ho caldo", "ho paura"),
    d("Che cosa vuol dire «hier»?", "ieri", "oggi", "domani", "adesso"),
    d("Che cosa vuol dire «demain»?", "domani", "ieri", "oggi", "sempre"),
]


# The second file of each year: more words and a few more rules.
PAROLE_I_2 = {
    "decine": [("trenta", "trente"), ("quaranta", "quarante"), ("cinquanta", "cinquante"), ("sessanta", "soixante"),
               ("settanta", "soixante-dix"), ("ottanta", "quatre-vingts"), ("novanta", "quatre-vingt-dix"),
               ("cento", "cent")],
    "frutta": [("la mela", "la pomme"), ("la pera", "la poire"), ("la banana", "la banane"), ("l'arancia", "l'orange"),
               ("la fragola", "la fraise"), ("l'uva", "le raisin"), ("la ciliegia", "la cerise"),
               ("il limone", "le citron")],
    "tempo": [("la primavera", "le printemps"), ("l'estate", "l'été"), ("l'autunno", "l'automne"),
              ("l'inverno", "l'hiver"), ("oggi", "aujourd'hui"), ("domani", "demain"), ("ieri", "hier"),
              ("la settimana", "la semaine")],
    "aggettivi": [("grande", "grand"), ("piccolo", "petit"), ("nuovo", "nouveau"), ("vecchio", "vieux"),
                  ("felice", "heureux"), ("bello", "beau"), ("lungo", "long"), ("corto", "court")],
}

GRAMMATICA_I_2 = [
    d("Come si dice «ho dieci anni»?", "J'ai dix ans", "Je suis dix ans", "J'ai dix années", "Je dix ans"),
    d("Che cosa vuol dire «Enchanté!»?", "Piacere!", "Buon appetito!", "Salute!", "Attenzione!"),
    d("Come si dice «mi piace il calcio»?", "J'aime le foot", "Je plais le foot", "Me plaît le foot", "J'aime foot"),
    d("Qual è il plurale di «l'oiseau»?", "les oiseaux", "les oiseaus", "les oiseau", "le oiseaux"),
    d("Qual è il femminile di «petit»?", "petite", "petitte", "petites", "petit"),
    d("Quale articolo va bene: «___ pomme» (una)?", "une", "un", "des", "la"),
]

PAROLE_II_2 = {
    "trasporti": [("la macchina", "la voiture"), ("l'autobus", "le bus"), ("il treno", "le train"),
                  ("la bicicletta", "le vélo"), ("l'aereo", "l'avion"), ("la nave", "le bateau"),
                  ("la metropolitana", "le métro")],
    "tempo libero": [("il nuoto", "la natation"), ("la musica", "la musique"), ("la danza", "la danse"),
                     ("il disegno", "le dessin"), ("i videogiochi", "les jeux vidéo"), ("la lettura", "la lecture"),
                     ("la passeggiata", "la promenade")],
    "a tavola": [("il gelato", "la glace"), ("la torta", "le gâteau"), ("il succo", "le jus"),
                 ("il cioccolato", "le chocolat"), ("il riso", "le riz"), ("la pasta", "les pâtes"),
                 ("il pollo", "le poulet"), ("l'insalata", "la salade")],
    "natura": [("il mare", "la mer"), ("la montagna", "la montagne"), ("il bosco", "le bois"), ("il sole", "le soleil"),
               ("la luna", "la lune"), ("la stella", "l'étoile"), ("il cielo", "le ciel"), ("il fiore", "la fleur")],
}

GRAMMATICA_II_2 = [
    d("Completa: «Nous ___ le bus.» (prendre)", "prenons", "prenez", "prennent", "prend"),
    d("Completa: «Vous ___ du pain?» (vouloir)", "voulez", "voulons", "veulent", "veux"),
    d("Completa: «Je ne ___ pas nager.» (savoir)", "sais", "sait", "savons", "savez"),
    d("Completa: «Tu ___ venir avec moi?» (pouvoir)", "peux", "peut", "pouvons", "pouvez"),
    d("Che cosa vuol dire «à côté de»?", "accanto a", "davanti a", "dietro a", "sotto"),
    d("Che cosa vuol dire «derrière»?", "dietro", "davanti", "sopra", "accanto"),
    d("Che cosa vuol dire «sous»?", "sotto", "sopra", "dentro", "dietro"),
]

PAROLE_III_2 = {
    "viaggio": [("la valigia", "la valise"), ("il biglietto", "le billet"), ("l'albergo", "l'hôtel"),
                ("la spiaggia", "la plage"), ("il passaporto", "le passeport"), ("le vacanze", "les vacances"),
                ("il viaggio", "le voyage"), ("la carta geografica", "la carte")],
    "carattere": [("felice", "heureux"), ("arrabbiato", "fâché"), ("stanco", "fatigué"), ("malato", "malade"),
                  ("gentile", "gentil"), ("coraggioso", "courageux"), ("pigro", "paresseux")],
    "oggetti": [("il computer", "l'ordinateur"), ("la chiave", "la clé"), ("l'orologio da polso", "la montre"),
                ("l'ombrello", "le parapluie"), ("gli occhiali", "les lunettes"), ("il portafoglio", "le portefeuille"),
                ("lo specchio", "le miroir")],
    "quando": [("sempre", "toujours"), ("mai", "jamais"), ("spesso", "souvent"), ("a volte", "parfois"),
               ("presto", "tôt"), ("tardi", "tard"), ("già", "déjà")],
}

GRAMMATICA_III_2 = [
    d("Qual è il futuro semplice di «je vais»?", "j'irai", "j'allerai", "je vaisrai", "j'allais"),
    d("Qual è l'imperfetto di «nous avons»?", "nous avions", "nous aurons", "nous avons eu", "nous ayons"),
    d("Che cosa vuol dire «Quand j'étais petit»?", "quando ero piccolo", "quando sarò piccolo",
      "quando sono piccolo", "quando fui grande"),
    d("Completa: «Je ___ parle souvent.» (a lui)", "lui", "le", "il", "leur"),
    d("Completa: «Tu ___ vois?» (lo)", "le", "lui", "la", "les"),
    d("Che cosa vuol dire «je voudrais»?", "vorrei", "voglio", "volevo", "vorrò"),
]


def sfide():
    return [
        sfida(MATERIA, LINGUA, "I", "Parole e frasi per cominciare", ISTRUZIONI, PAROLE_I, GRAMMATICA_I, 16, 8),
        sfida(MATERIA, LINGUA, "II", "Casa, cibo, corpo e verbi in -er", ISTRUZIONI, PAROLE_II, GRAMMATICA_II, 16,
              8),
        sfida(MATERIA, LINGUA, "III", "In città: passé composé e confronti", ISTRUZIONI, PAROLE_III, GRAMMATICA_III,
              14, 8),
        sfida(MATERIA, LINGUA, "I", "Numeri, frutta, stagioni e aggettivi", ISTRUZIONI, PAROLE_I_2, GRAMMATICA_I_2,
              18, 8, nome="Sfida 2"),
        sfida(MATERIA, LINGUA, "II", "Trasporti, tempo libero e natura", ISTRUZIONI, PAROLE_II_2, GRAMMATICA_II_2,
              18, 8, nome="Sfida 2"),
        sfida(MATERIA, LINGUA, "III", "Viaggi, carattere e oggetti", ISTRUZIONI, PAROLE_III_2, GRAMMATICA_III_2, 18,
              8, nome="Sfida 2"),
    ]
