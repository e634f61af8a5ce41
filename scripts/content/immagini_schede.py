"""What each picture named by the sheet questions must show.

Keys are the names written in the rows; the quiz loads them as
"Immagini/DisciplineScolastiche/Schede/" + name. A picture used as an answer must never carry a
caption that gives the answer away.
"""

IMMAGINI = {
    # animali, frutta, oggetti, piante
    "animali/cane": "Un cane intero, di profilo, su fondo chiaro.",
    "animali/gatto": "Un gatto intero, seduto, su fondo chiaro.",
    "animali/pesce": "Un pesce rosso che nuota.",
    "animali/mucca": "Una mucca pezzata bianca e nera in un prato.",
    "animali/uccello": "Un piccolo uccello posato su un ramo.",
    "frutta/mela": "Una mela rossa con la foglia.",
    "oggetti/sasso": "Un sasso grigio su fondo chiaro.",
    "piante/fiore": "Un fiore colorato con lo stelo e le foglie.",
    # numeri e frazioni
    "numeri/mele_3": "Tre mele rosse in fila, ben separate.",
    "numeri/mele_4": "Quattro mele rosse in fila, ben separate.",
    "numeri/mele_5": "Cinque mele rosse in fila, ben separate.",
    "numeri/mele_6": "Sei mele rosse in fila, ben separate.",
    "frazioni/pizza_3_su_8": "Una pizza tonda divisa in 8 fette uguali: 3 fette colorate, 5 bianche.",
    # forme, linee, angoli, solidi
    "forme/cerchio": "Un cerchio pieno colorato, senza scritte.",
    "forme/quadrato": "Un quadrato pieno colorato, senza scritte.",
    "forme/triangolo": "Un triangolo pieno colorato, senza scritte.",
    "forme/rettangolo": "Un rettangolo pieno colorato, più largo che alto, senza scritte.",
    "forme/triangolo_isoscele": "Un triangolo isoscele non equilatero, con i due lati uguali segnati da "
                                "trattini.",
    "linee/linea_aperta": "Una linea curva aperta, con i due estremi ben distanti.",
    "linee/linea_chiusa": "Una linea curva chiusa che delimita una regione.",
    "linee/linea_retta": "Un tratto di linea retta orizzontale.",
    "linee/linea_spezzata": "Una linea spezzata aperta, fatta di quattro tratti dritti.",
    "linee/linea_ondulata": "Una linea ondulata orizzontale, come un'onda.",
    "angoli/angolo_acuto": "Un angolo acuto di circa 40 gradi, con l'arco che lo indica, senza numeri.",
    "solidi/cubo": "Un cubo disegnato in prospettiva, con gli spigoli nascosti tratteggiati.",
    "solidi/sfera": "Una sfera ombreggiata.",
    "solidi/cilindro": "Un cilindro in piedi, disegnato in prospettiva.",
    "solidi/cono": "Un cono con la base in basso, disegnato in prospettiva.",
    "solidi/piramide": "Una piramide a base quadrata disegnata in prospettiva.",
    # corpo umano
    "corpo/naso": "Un naso disegnato in modo semplice.",
    "corpo/occhio": "Un occhio aperto disegnato in modo semplice.",
    "corpo/orecchio": "Un orecchio disegnato in modo semplice.",
    "corpo/mano": "Una mano aperta disegnata in modo semplice.",
    "corpo/polmoni": "I due polmoni con la trachea, disegno scolastico.",
    "corpo/cuore": "Il cuore umano, disegno scolastico (non il simbolo a forma di cuore).",
    "corpo/stomaco": "Lo stomaco umano, disegno scolastico.",
    "corpo/cervello": "Il cervello umano visto di lato, disegno scolastico.",
    # scienze
    "scienze/ghiacciolo_che_si_scioglie": "Un ghiacciolo che gocciola al sole, con una pozza sotto.",
    "scienze/cellula_vegetale": "Una cellula vegetale con parete, cloroplasti verdi e grande vacuolo, senza "
                                "scritte.",
    "scienze/cellula_animale": "Una cellula animale tonda con nucleo e mitocondri, senza parete e senza "
                               "scritte.",
    "scienze/batterio": "Un batterio a bastoncello con flagello, senza scritte.",
    "scienze/neurone": "Un neurone con dendriti e assone, senza scritte.",
    "scienze/strati_terra_mantello": "Spaccato della Terra con crosta, mantello e nucleo; una freccia indica "
                                     "il mantello; nessuna scritta.",
    # storia e sequenze
    "sequenze/ingredienti_torta": "Farina, uova, zucchero e latte sul tavolo di cucina.",
    "sequenze/impasto_torta": "Una ciotola con l'impasto della torta e un cucchiaio di legno.",
    "sequenze/torta_nel_forno": "La teglia con l'impasto dentro il forno acceso.",
    "sequenze/torta_cotta": "La torta cotta su un piatto, già tagliata a fette.",
    "storia/sfinge": "La Sfinge di Giza con una piramide sullo sfondo.",
    "storia/ritratto_napoleone": "Ritratto di Napoleone Bonaparte in uniforme (opera di pubblico dominio o "
                                 "disegno originale).",
    # geografia
    "spazio/gatto_sotto_tavolo": "Un gatto accucciato sotto un tavolo.",
    "spazio/palla_dentro_scatola": "Una palla dentro una scatola aperta.",
    "paesaggi/mare": "Una spiaggia con il mare e qualche ombrellone.",
    "paesaggi/montagna": "Montagne alte con le cime innevate.",
    "paesaggi/pianura": "Una pianura coltivata, piatta fino all'orizzonte.",
    "paesaggi/citta": "Una via di città con palazzi, negozi e automobili.",
    "geografia/rosa_venti_freccia_est": "Una rosa dei venti senza lettere; una freccia rossa indica l'est "
                                        "(a destra).",
    "geografia/sagoma_italia": "La sagoma dell'Italia con le isole, senza nomi.",
    "geografia/sagoma_spagna": "La sagoma della Spagna, senza nomi.",
    "geografia/sagoma_francia": "La sagoma della Francia, senza nomi.",
    "geografia/sagoma_grecia": "La sagoma della Grecia, senza nomi.",
    "geografia/sagoma_africa": "La sagoma del continente africano, senza nomi.",
    "geografia/sagoma_sudamerica": "La sagoma dell'America meridionale, senza nomi.",
    "geografia/sagoma_australia": "La sagoma dell'Australia, senza nomi.",
    "geografia/sagoma_europa": "La sagoma dell'Europa, senza nomi.",
    "bandiere/italia": "La bandiera italiana (verde, bianco, rosso a bande verticali).",
    "bandiere/francia": "La bandiera francese (blu, bianco, rosso a bande verticali).",
    "bandiere/germania": "La bandiera tedesca (nero, rosso, oro a bande orizzontali).",
    "bandiere/spagna": "La bandiera spagnola (rosso, giallo, rosso a bande orizzontali, con lo stemma).",
    # colori e arte
    "colori/rosso": "Una macchia di colore rosso pieno, senza scritte.",
    "colori/giallo": "Una macchia di colore giallo pieno, senza scritte.",
    "colori/blu": "Una macchia di colore blu pieno, senza scritte.",
    "colori/verde": "Una macchia di colore verde pieno, senza scritte.",
    "colori/arancione": "Una macchia di colore arancione pieno, senza scritte.",
    "colori/viola": "Una macchia di colore viola pieno, senza scritte.",
    "arte/fuoco": "Le fiamme di un falò.",
    "arte/ghiaccio": "Un blocco di ghiaccio azzurro con la brina.",
    "arte/natura_morta": "Una natura morta: frutta in una ciotola e una brocca su un tavolo (opera di pubblico "
                         "dominio o disegno originale).",
    "arte/gioconda": "La Gioconda di Leonardo da Vinci (opera di pubblico dominio).",
    "arte/la_citta_che_sale": "«La città che sale» di Umberto Boccioni, 1910 (opera di pubblico dominio).",
    "arte/pantheon": "La facciata del Pantheon di Roma con il pronao a colonne.",
    "arte/chiesa_romanica": "Una chiesa romanica con muri spessi, archi a tutto sesto e finestre piccole.",
    "arte/cattedrale_gotica": "La facciata di una cattedrale gotica con guglie, rosone e archi a sesto acuto.",
    "arte/tempio_greco": "Un tempio greco con colonne doriche e frontone.",
    "arte/piramide_egizia": "Una piramide egizia nel deserto.",
}
