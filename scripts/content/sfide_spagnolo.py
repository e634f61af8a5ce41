"""Challenge questions of Spanish for beginners, lower secondary I to III, asked in Italian.

  Secondaria I   greetings, numbers, colours, family, days, school things, animals; ser and tener,
                 articles, plural and feminine, introducing oneself, the opening question mark
  Secondaria II  food, the house, the body, clothes, months; verbs in -ar, ir, ser and estar, gustar,
                 possessives, question words, the weather, negation, the time
  Secondaria III the town, jobs, everyday verbs; pretérito perfecto and its participles, the gerund,
                 ir a, the past of ir, comparatives, everyday phrases

Words that look alike in the two languages are left out (they would be no question), and false friends
get the look-alike as a wrong option («il burro» is «la mantequilla», «el burro» is a donkey).
"""

from sfide import d
from sfide_lingue import sfida

MATERIA = "Spagnolo"
LINGUA = "spagnolo"
ISTRUZIONI = ("Ogni squadra gioca nella sua metà dello schermo.\\n"
              "Leggete la domanda e toccate la parola o la frase spagnola giusta.\\n"
              "Vince la squadra che risponde bene a più domande.")

PAROLE_I = {
    "saluti": [("buongiorno", "buenos días"), ("buonanotte", "buenas noches"), ("arrivederci", "adiós"),
               ("grazie", "gracias"), ("per favore", "por favor"), ("ciao", "hola"), ("scusa", "perdón")],
    "numeri": [("tre", "tres"), ("quattro", "cuatro"), ("cinque", "cinco"), ("sei", "seis"), ("sette", "siete"),
               ("otto", "ocho"), ("nove", "nueve"), ("dieci", "diez"), ("undici", "once"), ("dodici", "doce"),
               ("tredici", "trece"), ("quindici", "quince"), ("sedici", "dieciséis"), ("venti", "veinte")],
    "colori": [("rosso", "rojo"), ("blu", "azul"), ("giallo", "amarillo"), ("nero", "negro"), ("bianco", "blanco"),
               ("grigio", "gris"), ("arancione", "naranja"), ("marrone", "marrón"), ("viola", "morado")],
    "famiglia": [("il fratello", "el hermano"), ("la sorella", "la hermana"), ("il nonno", "el abuelo"),
                 ("la nonna", "la abuela"), ("lo zio", "el tío"), ("la zia", "la tía"), ("il figlio", "el hijo"),
                 ("la figlia", "la hija"), ("il cugino", "el primo")],
    "giorni": [("lunedì", "lunes"), ("martedì", "martes"), ("mercoledì", "miércoles"), ("giovedì", "jueves"),
               ("venerdì", "viernes"), ("sabato", "sábado"), ("domenica", "domingo")],
    "scuola": [("la penna", "el bolígrafo"), ("la matita", "el lápiz"), ("il quaderno", "el cuaderno"),
               ("lo zaino", "la mochila"), ("la gomma", "la goma"), ("la lavagna", "la pizarra"),
               ("le forbici", "las tijeras"), ("la scuola", "la escuela")],
    "animali": [("il cane", "el perro"), ("il gatto", "el gato"), ("il cavallo", "el caballo"),
                ("l'uccello", "el pájaro"), ("la mucca", "la vaca"), ("il topo", "el ratón"),
                ("il coniglio", "el conejo"), ("la pecora", "la oveja")],
}

GRAMMATICA_I = [
    d("Completa: «Yo ___ italiano.» (ser)", "soy", "eres", "es", "somos"),
    d("Completa: «Nosotros ___ amigos.» (ser)", "somos", "son", "sois", "es"),
    d("Completa: «Vosotros ___ españoles.» (ser)", "sois", "somos", "son", "eres"),
    d("Completa: «Ellos ___ hermanos.» (ser)", "son", "somos", "es", "sois"),
    d("Completa: «Yo ___ doce años.» (tener)", "tengo", "tienes", "tiene", "tenemos"),
    d("Completa: «¿Tú ___ un perro?» (tener)", "tienes", "tengo", "tiene", "tenéis"),
    d("Completa: «Nosotros ___ un gato.» (tener)", "tenemos", "tenéis", "tienen", "tengo"),
    d("Quale articolo va bene: «___ libro»?", "el", "la", "los", "las"),
    d("Quale articolo va bene: «___ casa»?", "la", "el", "los", "las"),
    d("Quale articolo va bene: «___ niños»?", "los", "las", "el", "la"),
    d("Quale articolo va bene: «___ mesas»?", "las", "los", "la", "el"),
    d("Qual è il plurale di «el lápiz»?", "los lápices", "los lápizs", "el lápices", "las lápices"),
    d("Qual è il femminile di «el amigo»?", "la amiga", "la amigo", "el amiga", "las amigo"),
    d("Come si dice «mi chiamo Luca»?", "Me llamo Luca", "Yo llamo Luca", "Soy llamo Luca", "Mi llamo Luca"),
    d("Come si dice «abito a Roma»?", "Vivo en Roma", "Vivo a Roma", "Soy a Roma", "Tengo Roma"),
    d("Come si chiede «quanti anni hai?»", "¿Cuántos años tienes?", "¿Cómo te llamas?", "¿Dónde vives?",
      "¿Qué tal?"),
    d("Che cosa vuol dire «¿Cómo estás?»", "Come stai?", "Dove sei?", "Chi sei?", "Quanti anni hai?"),
    d("Quale segno apre una domanda in spagnolo?", "¿", "?", "¡", "!"),
]

PAROLE_II = {
    "cibo": [("il pane", "el pan"), ("il latte", "la leche"), ("l'acqua", "el agua"), ("la mela", "la manzana"),
             ("il formaggio", "el queso"), ("il pesce", "el pescado"), ("l'uovo", "el huevo"),
             ("il burro", "la mantequilla", ["el burro"]), ("lo zucchero", "el azúcar"), ("la frutta", "la fruta")],
    "casa": [("la cucina", "la cocina"), ("la camera da letto", "el dormitorio"), ("il bagno", "el baño"),
             ("la finestra", "la ventana"), ("la porta", "la puerta"), ("il tavolo", "la mesa"),
             ("la sedia", "la silla"), ("il letto", "la cama")],
    "corpo": [("la testa", "la cabeza"), ("il piede", "el pie"), ("l'occhio", "el ojo"), ("la bocca", "la boca"),
              ("il naso", "la nariz"), ("il braccio", "el brazo"), ("la gamba", "la pierna"),
              ("l'orecchio", "la oreja")],
    "vestiti": [("la maglietta", "la camiseta"), ("i pantaloni", "los pantalones"), ("la gonna", "la falda"),
                ("le scarpe", "los zapatos"), ("il cappello", "el sombrero"), ("i calzini", "los calcetines"),
                ("la giacca", "la chaqueta"), ("la camicia", "la camisa")],
    "mesi": [("gennaio", "enero"), ("febbraio", "febrero"), ("aprile", "abril"), ("maggio", "mayo"),
             ("giugno", "junio"), ("luglio", "julio"), ("settembre", "septiembre"), ("ottobre", "octubre"),
             ("novembre", "noviembre"), ("dicembre", "diciembre")],
}

GRAMMATICA_II = [
    d("Completa: «Nosotros ___ español.» (hablar)", "hablamos", "habláis", "hablan", "hablo"),
    d("Completa: «Tú ___ la tele.» (mirar)", "miras", "miro", "mira", "miráis"),
    d("Completa: «Ellos ___ al fútbol.» (jugar)", "juegan", "jugamos", "jugáis", "juega"),
    d("Completa: «Yo ___ al cine.» (ir)", "voy", "vas", "va", "vamos"),
    d("Completa: «Nosotros ___ a la playa.» (ir)", "vamos", "vais", "van", "voy"),
    d("Completa: «Madrid ___ en España.»", "está", "es", "hay", "son"),
    d("Completa: «Yo ___ cansado.» (sono stanco)", "estoy", "soy", "tengo", "hay"),
    d("Completa: «Me ___ el chocolate.»", "gusta", "gustan", "gusto", "gustas"),
    d("Completa: «Me ___ los perros.»", "gustan", "gusta", "gusto", "gustamos"),
    d("Come si dice «mio fratello»?", "mi hermano", "mío hermano", "mis hermano", "me hermano"),
    d("Come si dice «i miei genitori»?", "mis padres", "mi padres", "míos padres", "mes padres"),
    d("Che cosa vuol dire «dónde»?", "dove", "quando", "chi", "perché"),
    d("Che cosa vuol dire «cuándo»?", "quando", "quanto", "dove", "come"),
    d("Che cosa vuol dire «por qué»?", "perché", "chi", "dove", "come"),
    d("Che cosa vuol dire «llueve»?", "piove", "nevica", "fa caldo", "c'è vento"),
    d("Che cosa vuol dire «hace frío»?", "fa freddo", "fa caldo", "piove", "c'è il sole"),
    d("Che cosa vuol dire «hace calor»?", "fa caldo", "fa freddo", "nevica", "c'è nebbia"),
    d("Come si dice «non parlo inglese»?", "No hablo inglés", "Hablo no inglés", "No hablo no inglés",
      "Non hablo inglés"),
    d("«Son las ocho» vuol dire...", "sono le otto", "sono le tre", "sono le sette", "sono le undici"),
]

PAROLE_III = {
    "città": [("la stazione", "la estación"), ("l'ospedale", "el hospital"), ("il negozio", "la tienda"),
              ("la strada", "la calle"), ("la piazza", "la plaza"), ("il ponte", "el puente"),
              ("la chiesa", "la iglesia"), ("la panetteria", "la panadería"), ("il mercato", "el mercado"),
              ("la spiaggia", "la playa")],
    "mestieri": [("il medico", "el médico"), ("il cuoco", "el cocinero"), ("il panettiere", "el panadero"),
                 ("il pompiere", "el bombero"), ("l'infermiere", "el enfermero"), ("il poliziotto", "el policía"),
                 ("il contadino", "el campesino"), ("l'avvocato", "el abogado"), ("il cameriere", "el camarero")],
    "verbi": [("mangiare", "comer"), ("bere", "beber"), ("leggere", "leer"), ("scrivere", "escribir"),
              ("cantare", "cantar"), ("nuotare", "nadar"), ("correre", "correr"), ("vedere", "ver"),
              ("parlare", "hablar"), ("lavorare", "trabajar"), ("camminare", "caminar")],
}

GRAMMATICA_III = [
    d("Completa: «Hoy ___ comido paella.» (yo)", "he", "ha", "has", "hemos"),
    d("Completa: «Nosotros ___ visto la película.»", "hemos", "habéis", "han", "he"),
    d("Qual è il participio passato di «hacer»?", "hecho", "hacido", "hizo", "haciendo"),
    d("Qual è il participio passato di «decir»?", "dicho", "decido", "dijo", "diciendo"),
    d("Qual è il participio passato di «ver»?", "visto", "vido", "veído", "viendo"),
    d("Qual è il participio passato di «escribir»?", "escrito", "escribido", "escribió", "escribiendo"),
    d("Qual è il participio passato di «abrir»?", "abierto", "abrido", "abrió", "abriendo"),
    d("Qual è il participio passato di «volver»?", "vuelto", "volvido", "volvió", "volviendo"),
    d("Completa: «Estoy ___ un libro.» (leer)", "leyendo", "leiendo", "leído", "leo"),
    d("Completa: «Estamos ___ paella.» (comer)", "comiendo", "comando", "comido", "comemos"),
    d("Completa: «Mañana ___ a estudiar.» (yo, ir)", "voy", "va", "vamos", "vas"),
    d("Completa: «Ayer ___ al cine.» (yo, ir)", "fui", "voy", "fue", "vaya"),
    d("Completa: «Ana es ___ alta que Luis.» (più)", "más", "menos", "tan", "muy"),
    d("Completa: «Luis es ___ alto como Ana.» (alto quanto)", "tan", "más", "menos", "muy"),
    d("Qual è il comparativo di «bueno»?", "mejor", "peor", "mayor", "menor"),
    d("Qual è il comparativo di «malo»?", "peor", "mejor", "menor", "mayor"),
    d("Che cosa vuol dire «hay un gato»?", "c'è un gatto", "ho un gatto", "ha un gatto", "va dal gatto"),
    d("Che cosa vuol dire «tengo hambre»?", "ho fame", "ho sete", "ho sonno", "ho freddo"),
    d("Che cosa vuol dire «tengo sed»?", "ho sete", "ho fame", "ho caldo", "ho paura"),
    d("Che cosa vuol dire «ayer»?", "ieri", "oggi", "domani", "adesso"),
]


# The second file of each year: more words and a few more rules.
PAROLE_I_2 = {
    "decine": [("trenta", "treinta"), ("quaranta", "cuarenta"), ("cinquanta", "cincuenta"), ("sessanta", "sesenta"),
               ("settanta", "setenta"), ("ottanta", "ochenta"), ("novanta", "noventa"), ("cento", "cien")],
    "frutta": [("la mela", "la manzana"), ("la banana", "el plátano"), ("l'arancia", "la naranja"),
               ("la fragola", "la fresa"), ("la ciliegia", "la cereza"), ("il limone", "el limón"),
               ("l'anguria", "la sandía"), ("la pesca", "el melocotón")],
    "tempo": [("l'estate", "el verano"), ("l'autunno", "el otoño"), ("l'inverno", "el invierno"), ("oggi", "hoy"),
              ("domani", "mañana"), ("ieri", "ayer"), ("la settimana", "la semana"), ("il mese", "el mes")],
    "aggettivi": [("piccolo", "pequeño"), ("nuovo", "nuevo"), ("vecchio", "viejo"), ("felice", "feliz"),
                  ("bello", "bonito"), ("lungo", "largo"), ("largo", "ancho", ["largo"]), ("basso", "bajo")],
}

GRAMMATICA_I_2 = [
    d("Come si dice «ho dieci anni»?", "Tengo diez años", "Soy diez años", "Tengo diez año", "Hay diez años"),
    d("Che cosa vuol dire «¡Mucho gusto!»?", "Piacere!", "Buon appetito!", "Salute!", "Molto bene!"),
    d("Come si dice «mi piace il calcio»?", "Me gusta el fútbol", "Yo gusto el fútbol", "Me gustan el fútbol",
      "Mi piace el fútbol"),
    d("Qual è il plurale di «el ratón»?", "los ratones", "los ratóns", "los ratónes", "las ratones"),
    d("Qual è il femminile di «pequeño»?", "pequeña", "pequeñe", "pequeñas", "pequeñio"),
    d("Quale articolo va bene: «___ manzana» (una)?", "una", "un", "unos", "la"),
]

PAROLE_II_2 = {
    "trasporti": [("la macchina", "el coche"), ("il treno", "el tren"), ("l'aereo", "el avión"),
                  ("la nave", "el barco"), ("la metropolitana", "el metro")],
    "tempo libero": [("il calcio", "el fútbol"), ("il nuoto", "la natación"), ("la danza", "el baile"),
                     ("il disegno", "el dibujo"), ("la lettura", "la lectura"), ("la passeggiata", "el paseo"),
                     ("i videogiochi", "los videojuegos")],
    "a tavola": [("il gelato", "el helado"), ("la torta", "la tarta"), ("il succo", "el zumo"), ("il riso", "el arroz"),
                 ("l'insalata", "la ensalada"), ("il prosciutto", "el jamón"), ("la minestra", "la sopa")],
    "natura": [("il mare", "el mar"), ("la montagna", "la montaña"), ("il fiume", "el río"),
               ("il bosco", "el bosque"),
               ("il sole", "el sol"), ("la stella", "la estrella"), ("l'albero", "el árbol"), ("il fiore", "la flor")],
}

GRAMMATICA_II_2 = [
    d("Completa: «Nosotros ___ el autobús.» (tomar)", "tomamos", "tomáis", "toman", "tomo"),
    d("Completa: «¿___ ir al cine?» (tú, querer)", "Quieres", "Queres", "Quiere", "Queréis"),
    d("Completa: «Yo no ___ nadar.» (saber)", "sé", "sabo", "sabe", "sabes"),
    d("Completa: «¿___ abrir la ventana?» (tú, poder)", "Puedes", "Podes", "Puede", "Podéis"),
    d("Che cosa vuol dire «al lado de»?", "accanto a", "davanti a", "dietro a", "sotto"),
    d("Che cosa vuol dire «detrás de»?", "dietro", "davanti", "sopra", "accanto"),
    d("Che cosa vuol dire «debajo de»?", "sotto", "sopra", "dentro", "dietro"),
]

PAROLE_III_2 = {
    "viaggio": [("la valigia", "la maleta"), ("il biglietto", "el billete"), ("il passaporto", "el pasaporte"),
                ("la carta geografica", "el mapa"), ("le vacanze", "las vacaciones"), ("il viaggio", "el viaje"),
                ("l'aeroporto", "el aeropuerto"), ("l'albergo", "el hotel")],
    "carattere": [("arrabbiato", "enfadado"), ("stanco", "cansado"), ("malato", "enfermo"), ("gentile", "amable"),
                  ("coraggioso", "valiente"), ("pigro", "perezoso"), ("allegro", "alegre")],
    "oggetti": [("il computer", "el ordenador"), ("la chiave", "la llave"), ("l'orologio", "el reloj"),
                ("l'ombrello", "el paraguas"), ("gli occhiali", "las gafas"), ("il portafoglio", "la cartera"),
                ("lo specchio", "el espejo")],
    "quando": [("sempre", "siempre"), ("mai", "nunca"), ("spesso", "a menudo"), ("a volte", "a veces"),
               ("tardi", "tarde"), ("già", "ya"), ("ancora", "todavía")],
}

GRAMMATICA_III_2 = [
    d("Qual è il futuro di «yo voy»?", "yo iré", "yo voyré", "yo iba", "yo fui"),
    d("Qual è l'imperfetto di «nosotros tenemos»?", "teníamos", "tendremos", "tuvimos", "tengamos"),
    d("Che cosa vuol dire «Cuando era pequeño»?", "quando ero piccolo", "quando sarò piccolo",
      "quando sono piccolo", "quando fui grande"),
    d("Completa: «___ doy el libro a Juan.» (gli)", "Le", "Lo", "La", "Les"),
    d("Completa: «¿___ ves?» (lo, il libro)", "Lo", "Le", "La", "Los"),
    d("Che cosa vuol dire «me gustaría»?", "mi piacerebbe", "mi piace", "mi piaceva", "mi piacerà"),
]


def sfide():
    return [
        sfida(MATERIA, LINGUA, "I", "Parole e frasi per cominciare", ISTRUZIONI, PAROLE_I, GRAMMATICA_I, 16, 8),
        sfida(MATERIA, LINGUA, "II", "Casa, cibo, corpo, ser ed estar", ISTRUZIONI, PAROLE_II, GRAMMATICA_II, 16,
              8),
        sfida(MATERIA, LINGUA, "III", "In città: pretérito perfecto e confronti", ISTRUZIONI, PAROLE_III,
              GRAMMATICA_III, 14, 8),
        sfida(MATERIA, LINGUA, "I", "Numeri, frutta, stagioni e aggettivi", ISTRUZIONI, PAROLE_I_2, GRAMMATICA_I_2,
              18, 8, nome="Sfida 2"),
        sfida(MATERIA, LINGUA, "II", "Trasporti, tempo libero e natura", ISTRUZIONI, PAROLE_II_2, GRAMMATICA_II_2,
              18, 8, nome="Sfida 2"),
        sfida(MATERIA, LINGUA, "III", "Viaggi, carattere e oggetti", ISTRUZIONI, PAROLE_III_2, GRAMMATICA_III_2, 18,
              8, nome="Sfida 2"),
    ]
