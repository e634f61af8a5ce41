#!/usr/bin/env python3
"""Writes assets/tables/LineaDelTempo.txt, the events of the timeline exercise.

Columns: id|classe|epoca|evento|anno|descrizione

- id: lower-case ASCII with underscores; it also names the event's picture
  (Immagini/DisciplineScolastiche/Storia/LaLineaDelTempo/Immagini/<id>), and the parameter
  screen joins the chosen ids with "," so an id never holds a comma.
- classe: the class option that first offers the epoch ("I" = first class option: prehistory,
  ancient and medieval age; "II" adds the modern age; "III" adds the contemporary age).
- epoca: exactly one of the five epoch names offered by the parameter screen.
- anno: a whole number with "." as thousands mark, followed by " a.C." before the common era;
  the exercise sorts the slots by the number read from the text before the first space, so no
  "circa" or other word may come first (approximate dates say so in the description).
- Apostrophes are the plain ASCII "'"; accented letters are precomposed.

Run: python3 scripts/content/linea_del_tempo.py  (standard library only)
"""

import os
import re
import sys

EPOCHE = ["Preistoria", "Età antica", "Età medievale", "Età moderna", "Età contemporanea"]
CLASSE_PER_EPOCA = {
    "Preistoria": "I",
    "Età antica": "I",
    "Età medievale": "I",
    "Età moderna": "II",
    "Età contemporanea": "III",
}

# (id, epoca, evento, anno, descrizione)
EVENTI = [
    # Preistoria
    ("lucy", "Preistoria", "Lucy, l'australopiteco",
     "3.200.000 a.C.",
     "In Etiopia visse Lucy, una femmina di australopiteco: camminava già su due gambe. I suoi resti "
     "sono stati ritrovati nel 1974."),
    ("homo_habilis", "Preistoria", "Homo habilis e i primi strumenti",
     "2.500.000 a.C.",
     "In Africa compare l'Homo habilis, che scheggia le pietre per ottenere i primi strumenti da "
     "taglio. La data è approssimativa."),
    ("homo_erectus", "Preistoria", "Homo erectus lascia l'Africa",
     "1.800.000 a.C.",
     "L'Homo erectus, alto e buon camminatore, è il primo ominide che si sposta dall'Africa verso "
     "l'Asia e l'Europa. La data è approssimativa."),
    ("uso_del_fuoco", "Preistoria", "L'uomo usa il fuoco",
     "400.000 a.C.",
     "Risalgono a questo periodo, circa, molte tracce di focolari: il fuoco scalda, tiene lontani gli "
     "animali e permette di cuocere il cibo."),
    ("homo_sapiens", "Preistoria", "Compare l'Homo sapiens",
     "300.000 a.C.",
     "In Africa vivono i primi esseri umani della nostra specie, l'Homo sapiens. La data è "
     "approssimativa."),
    ("sapiens_in_europa", "Preistoria", "L'Homo sapiens arriva in Europa",
     "40.000 a.C.",
     "Gruppi di Homo sapiens raggiungono l'Europa, dove vivono ancora gli uomini di Neanderthal. La "
     "data è approssimativa."),
    ("grotta_di_lascaux", "Preistoria", "Le pitture della grotta di Lascaux",
     "15.000 a.C.",
     "In una grotta della Francia i cacciatori del Paleolitico dipingono cavalli, cervi e bisonti con "
     "colori ricavati dalla terra e dal carbone. La data è approssimativa."),
    ("nascita_agricoltura", "Preistoria", "Nasce l'agricoltura",
     "9.500 a.C.",
     "Nella Mezzaluna fertile gli uomini iniziano a seminare i cereali e ad allevare animali: comincia "
     "il Neolitico e nascono i primi villaggi stabili. La data è approssimativa."),
    ("villaggio_di_gerico", "Preistoria", "Il villaggio di Gerico",
     "8.000 a.C.",
     "Gerico, vicino al fiume Giordano, è uno dei più antichi villaggi del mondo: intorno a questa data "
     "viene circondato da un muro di pietra con una torre."),
    ("lavorazione_rame", "Preistoria", "Si impara a lavorare il rame",
     "5.000 a.C.",
     "Nel Vicino Oriente e nei Balcani si scopre che il rame, scaldato nel fuoco, si può fondere e "
     "versare in stampi per fare asce e ornamenti: comincia l'età dei metalli. La data è "
     "approssimativa."),
    ("invenzione_ruota", "Preistoria", "L'invenzione della ruota",
     "3.500 a.C.",
     "In Mesopotamia si usa la ruota, prima per modellare i vasi al tornio e poi per i carri. La data "
     "è approssimativa."),
    ("otzi", "Preistoria", "Ötzi, l'uomo venuto dal ghiaccio",
     "3.300 a.C.",
     "Sulle Alpi, tra l'Italia e l'Austria, muore un uomo dell'età del rame. Il ghiacciaio lo ha "
     "conservato con i vestiti e gli attrezzi fino al 1991, quando è stato ritrovato."),
    # Età antica
    ("scrittura_cuneiforme", "Età antica", "I Sumeri inventano la scrittura",
     "3.200 a.C.",
     "In Mesopotamia i Sumeri incidono segni a forma di cuneo su tavolette d'argilla: con la scrittura "
     "finisce la preistoria e comincia la storia. La data è approssimativa."),
    ("unificazione_egitto", "Età antica", "L'Egitto diventa un solo regno",
     "3.100 a.C.",
     "L'Alto e il Basso Egitto vengono uniti sotto un unico sovrano, il primo faraone. La data è "
     "approssimativa."),
    ("piramide_di_cheope", "Età antica", "La piramide di Cheope",
     "2.560 a.C.",
     "A Giza viene terminata la piramide del faraone Cheope, la più grande d'Egitto. La data è "
     "approssimativa."),
    ("codice_di_hammurabi", "Età antica", "Il codice di Hammurabi",
     "1.754 a.C.",
     "Hammurabi, re di Babilonia, fa incidere su una grande stele di pietra le leggi del suo regno, "
     "perché tutti possano conoscerle."),
    ("fondazione_cartagine", "Età antica", "I Fenici fondano Cartagine",
     "814 a.C.",
     "Secondo la tradizione i Fenici, abili navigatori e mercanti, fondano sulla costa dell'Africa la "
     "città di Cartagine."),
    ("prime_olimpiadi", "Età antica", "Le prime Olimpiadi",
     "776 a.C.",
     "A Olimpia, in Grecia, si svolgono i primi giochi in onore del dio Zeus: da allora si ripetono "
     "ogni quattro anni."),
    ("fondazione_di_roma", "Età antica", "La fondazione di Roma",
     "753 a.C.",
     "Secondo la leggenda Romolo traccia il confine della nuova città sul colle Palatino: il 21 aprile "
     "si festeggia ancora il compleanno di Roma."),
    ("repubblica_romana", "Età antica", "Nasce la Repubblica romana",
     "509 a.C.",
     "I Romani cacciano l'ultimo re, Tarquinio il Superbo, e affidano il governo a due consoli eletti "
     "ogni anno."),
    ("battaglia_di_maratona", "Età antica", "La battaglia di Maratona",
     "490 a.C.",
     "Gli Ateniesi sconfiggono l'esercito persiano nella piana di Maratona. La leggenda racconta di un "
     "messaggero che corse fino ad Atene per annunciare la vittoria."),
    ("alessandro_magno", "Età antica", "Muore Alessandro Magno",
     "323 a.C.",
     "A Babilonia muore a soli 32 anni Alessandro il Macedone, che aveva conquistato un impero esteso "
     "dalla Grecia fino all'India."),
    ("annibale_alpi", "Età antica", "Annibale attraversa le Alpi",
     "218 a.C.",
     "Durante la seconda guerra punica il generale cartaginese Annibale porta in Italia il suo "
     "esercito, con gli elefanti, passando per le Alpi."),
    ("morte_di_cesare", "Età antica", "L'uccisione di Giulio Cesare",
     "44 a.C.",
     "Il 15 marzo, le Idi di marzo, un gruppo di senatori uccide Giulio Cesare, che aveva preso nelle "
     "sue mani tutto il potere."),
    ("augusto_imperatore", "Età antica", "Augusto primo imperatore",
     "27 a.C.",
     "Ottaviano riceve dal Senato il titolo di Augusto: con lui Roma diventa un impero."),
    ("eruzione_vesuvio", "Età antica", "L'eruzione del Vesuvio",
     "79",
     "Il Vesuvio erutta e seppellisce sotto cenere e lapilli le città di Pompei, Ercolano e Stabia, "
     "che gli archeologi hanno riportato alla luce."),
    ("colosseo", "Età antica", "L'inaugurazione del Colosseo",
     "80",
     "L'imperatore Tito inaugura l'anfiteatro Flavio, il Colosseo, con cento giorni di giochi e "
     "spettacoli."),
    ("editto_di_milano", "Età antica", "L'editto di Milano",
     "313",
     "Gli imperatori Costantino e Licinio concedono ai cristiani la libertà di professare la loro "
     "religione."),
    ("divisione_impero", "Età antica", "L'impero si divide in due",
     "395",
     "Alla morte di Teodosio l'impero romano viene diviso tra i suoi due figli: l'impero d'Occidente "
     "con capitale Milano e quello d'Oriente con capitale Costantinopoli."),
    ("caduta_impero_occidente", "Età antica", "La fine dell'impero romano d'Occidente",
     "476",
     "Il capo barbaro Odoacre depone il giovane imperatore Romolo Augustolo: finisce l'impero romano "
     "d'Occidente e, per convenzione, l'età antica."),
    # Età medievale
    ("montecassino", "Età medievale", "San Benedetto fonda Montecassino",
     "529",
     "Benedetto da Norcia fonda il monastero di Montecassino; la sua regola, «prega e lavora», si "
     "diffonde in tutta Europa."),
    ("longobardi_in_italia", "Età medievale", "I Longobardi entrano in Italia",
     "568",
     "Guidati dal re Alboino, i Longobardi scendono in Italia e conquistano gran parte della "
     "penisola; la loro capitale sarà Pavia."),
    ("egira", "Età medievale", "L'Egira di Maometto",
     "622",
     "Maometto lascia La Mecca e si trasferisce a Medina: da questo viaggio, l'Egira, comincia il "
     "calendario musulmano."),
    ("battaglia_di_poitiers", "Età medievale", "La battaglia di Poitiers",
     "732",
     "Carlo Martello, capo dei Franchi, ferma presso Poitiers l'avanzata degli Arabi, che dalla Spagna "
     "erano entrati in Francia."),
    ("carlo_magno", "Età medievale", "Carlo Magno imperatore",
     "800",
     "La notte di Natale, nella basilica di San Pietro a Roma, il papa Leone III incorona imperatore "
     "Carlo Magno, re dei Franchi."),
    ("ottone_imperatore", "Età medievale", "Ottone I imperatore",
     "962",
     "Il re di Germania Ottone I viene incoronato imperatore a Roma e fa rinascere l'impero dopo la "
     "divisione dei regni di Carlo Magno."),
    ("scisma_oriente", "Età medievale", "Lo scisma d'Oriente",
     "1.054",
     "La Chiesa di Roma e quella di Costantinopoli si separano: da una parte i cattolici, dall'altra i "
     "cristiani ortodossi."),
    ("battaglia_di_hastings", "Età medievale", "La battaglia di Hastings",
     "1.066",
     "Guglielmo, duca di Normandia, sconfigge il re inglese Aroldo e diventa re d'Inghilterra: è "
     "ricordato come Guglielmo il Conquistatore."),
    ("universita_bologna", "Età medievale", "Nasce l'Università di Bologna",
     "1.088",
     "Secondo la tradizione a Bologna nasce la prima università d'Europa, dove studenti di molti paesi "
     "vanno a studiare il diritto."),
    ("prima_crociata", "Età medievale", "Il papa chiama la prima crociata",
     "1.095",
     "A Clermont, in Francia, il papa Urbano II invita i cavalieri cristiani a partire per liberare "
     "Gerusalemme: comincia l'età delle crociate."),
    ("battaglia_di_legnano", "Età medievale", "La battaglia di Legnano",
     "1.176",
     "I Comuni dell'Italia del nord, uniti nella Lega lombarda, sconfiggono l'esercito "
     "dell'imperatore Federico Barbarossa."),
    ("magna_carta", "Età medievale", "La Magna Carta",
     "1.215",
     "In Inghilterra il re Giovanni Senzaterra deve firmare la Magna Carta, che limita il suo potere e "
     "riconosce alcuni diritti ai nobili."),
    ("nascita_di_dante", "Età medievale", "Nasce Dante Alighieri",
     "1.265",
     "A Firenze nasce Dante Alighieri, che scriverà la Divina Commedia ed è chiamato il padre della "
     "lingua italiana."),
    ("viaggio_marco_polo", "Età medievale", "Marco Polo parte per la Cina",
     "1.271",
     "Il giovane mercante veneziano Marco Polo parte con il padre e lo zio verso la corte del Gran "
     "Khan; racconterà il viaggio nel libro «Il Milione»."),
    ("peste_nera", "Età medievale", "La peste nera arriva in Europa",
     "1.347",
     "Navi provenienti dal Mar Nero portano la peste in Sicilia; in pochi anni la malattia uccide circa "
     "un terzo degli abitanti dell'Europa."),
    ("caduta_costantinopoli", "Età medievale", "La caduta di Costantinopoli",
     "1.453",
     "I Turchi ottomani guidati da Maometto II conquistano Costantinopoli: finisce l'impero romano "
     "d'Oriente."),
    ("bibbia_gutenberg", "Età medievale", "La Bibbia di Gutenberg",
     "1.455",
     "A Magonza, in Germania, Gutenberg completa la stampa della Bibbia con i caratteri mobili: i libri "
     "non devono più essere copiati a mano. La data è approssimativa."),
    # Età moderna
    ("scoperta_america", "Età moderna", "Colombo arriva in America",
     "1.492",
     "Il 12 ottobre le tre caravelle di Cristoforo Colombo, partite dalla Spagna, toccano un'isola "
     "delle Bahamas: comincia l'età moderna."),
    ("vasco_da_gama", "Età moderna", "Vasco da Gama raggiunge l'India",
     "1.498",
     "Il navigatore portoghese Vasco da Gama gira intorno all'Africa e arriva in India per mare, "
     "aprendo una nuova via per le spezie."),
    ("gioconda", "Età moderna", "Leonardo inizia la Gioconda",
     "1.503",
     "A Firenze Leonardo da Vinci comincia il ritratto di Monna Lisa, oggi conservato al museo del "
     "Louvre di Parigi."),
    ("cappella_sistina", "Età moderna", "Michelangelo termina la volta della Sistina",
     "1.512",
     "Dopo quattro anni di lavoro Michelangelo finisce di affrescare la volta della Cappella Sistina, "
     "in Vaticano, con le storie della Genesi."),
    ("tesi_di_lutero", "Età moderna", "Le 95 tesi di Lutero",
     "1.517",
     "Il monaco tedesco Martin Lutero rende pubbliche 95 tesi contro la vendita delle indulgenze: "
     "comincia la Riforma protestante."),
    ("conquista_tenochtitlan", "Età moderna", "La conquista di Tenochtitlán",
     "1.521",
     "Lo spagnolo Hernán Cortés conquista Tenochtitlán, capitale degli Aztechi, dove oggi sorge Città "
     "del Messico."),
    ("giro_del_mondo", "Età moderna", "Il primo giro del mondo",
     "1.522",
     "Torna in Spagna l'unica nave rimasta della spedizione partita con Ferdinando Magellano: è il "
     "primo viaggio intorno al mondo."),
    ("concilio_di_trento", "Età moderna", "Si apre il Concilio di Trento",
     "1.545",
     "I vescovi della Chiesa cattolica si riuniscono a Trento per rispondere alla Riforma protestante e "
     "rinnovare la Chiesa."),
    ("battaglia_di_lepanto", "Età moderna", "La battaglia di Lepanto",
     "1.571",
     "Nel mare della Grecia la flotta della Lega Santa, con Venezia e la Spagna, sconfigge la flotta "
     "dell'impero ottomano."),
    ("galileo_telescopio", "Età moderna", "Galileo e le lune di Giove",
     "1.610",
     "Galileo Galilei pubblica le scoperte fatte con il cannocchiale: i crateri della Luna e quattro "
     "satelliti che girano intorno a Giove."),
    ("pace_di_vestfalia", "Età moderna", "La pace di Vestfalia",
     "1.648",
     "I trattati firmati in Vestfalia, in Germania, mettono fine alla guerra dei Trent'anni che aveva "
     "devastato l'Europa."),
    ("principia_newton", "Età moderna", "Newton e la gravitazione",
     "1.687",
     "Isaac Newton pubblica i «Principia», dove spiega la legge di gravitazione universale che "
     "governa la caduta dei corpi e il moto dei pianeti."),
    ("macchina_a_vapore", "Età moderna", "La macchina a vapore di Watt",
     "1.769",
     "James Watt brevetta una macchina a vapore molto più efficiente delle precedenti: è uno dei motori "
     "della rivoluzione industriale."),
    ("indipendenza_americana", "Età moderna", "La Dichiarazione d'indipendenza",
     "1.776",
     "Il 4 luglio le tredici colonie inglesi d'America si dichiarano indipendenti: nascono gli Stati "
     "Uniti d'America."),
    ("presa_della_bastiglia", "Età moderna", "La presa della Bastiglia",
     "1.789",
     "Il 14 luglio il popolo di Parigi assalta la Bastiglia, la prigione simbolo del potere del re: "
     "comincia la Rivoluzione francese."),
    ("napoleone_imperatore", "Età moderna", "Napoleone imperatore",
     "1.804",
     "Nella cattedrale di Notre-Dame, a Parigi, Napoleone Bonaparte si pone da solo la corona sul capo "
     "e diventa imperatore dei Francesi."),
    # Età contemporanea
    ("congresso_di_vienna", "Età contemporanea", "Il Congresso di Vienna",
     "1.815",
     "Dopo la sconfitta di Napoleone i sovrani europei si riuniscono a Vienna e ridisegnano i confini "
     "degli Stati: è l'inizio della Restaurazione."),
    ("spedizione_dei_mille", "Età contemporanea", "La spedizione dei Mille",
     "1.860",
     "Giuseppe Garibaldi parte da Quarto, vicino a Genova, con circa mille volontari e conquista il "
     "Regno delle Due Sicilie."),
    ("unita_di_italia", "Età contemporanea", "L'Unità d'Italia",
     "1.861",
     "Il 17 marzo a Torino viene proclamato il Regno d'Italia e Vittorio Emanuele II diventa il primo "
     "re d'Italia."),
    ("abolizione_schiavitu", "Età contemporanea", "Fine della schiavitù negli Stati Uniti",
     "1.865",
     "Alla fine della guerra di secessione una modifica della Costituzione abolisce la schiavitù in "
     "tutti gli Stati Uniti."),
    ("roma_capitale", "Età contemporanea", "La breccia di Porta Pia",
     "1.870",
     "Il 20 settembre i soldati italiani entrano a Roma da una breccia aperta nelle mura vicino a Porta "
     "Pia; l'anno dopo Roma diventa la capitale d'Italia."),
    ("lampadina_edison", "Età contemporanea", "La lampadina di Edison",
     "1.879",
     "Thomas Edison realizza una lampadina elettrica che resta accesa per molte ore: la luce elettrica "
     "entra nelle case e nelle strade."),
    ("radio_marconi", "Età contemporanea", "Il segnale radio di Marconi",
     "1.901",
     "Guglielmo Marconi riceve a Terranova, in America del Nord, un segnale radio partito "
     "dall'Inghilterra: per la prima volta un messaggio senza fili attraversa l'oceano Atlantico."),
    ("fratelli_wright", "Età contemporanea", "Il primo volo a motore",
     "1.903",
     "Negli Stati Uniti i fratelli Wright fanno volare per pochi secondi il loro aeroplano a motore, il "
     "Flyer."),
    ("prima_guerra_mondiale", "Età contemporanea", "Scoppia la prima guerra mondiale",
     "1.914",
     "Dopo l'uccisione dell'erede al trono austriaco a Sarajevo, le grandi potenze europee entrano in "
     "guerra; l'Italia si unirà nel 1915."),
    ("marcia_su_roma", "Età contemporanea", "La marcia su Roma",
     "1.922",
     "I fascisti marciano su Roma e il re affida a Benito Mussolini il governo: comincia il ventennio "
     "della dittatura fascista."),
    ("seconda_guerra_mondiale", "Età contemporanea", "Scoppia la seconda guerra mondiale",
     "1.939",
     "Il 1° settembre la Germania di Hitler invade la Polonia: è l'inizio della guerra più distruttiva "
     "della storia."),
    ("liberazione", "Età contemporanea", "La Liberazione dell'Italia",
     "1.945",
     "Il 25 aprile i partigiani e gli eserciti alleati liberano le città del nord: per l'Italia finisce "
     "la guerra e l'occupazione nazista."),
    ("referendum_repubblica", "Età contemporanea", "L'Italia diventa una Repubblica",
     "1.946",
     "Il 2 giugno gli Italiani, e per la prima volta in un voto nazionale anche le donne, scelgono con "
     "un referendum la Repubblica al posto della monarchia."),
    ("costituzione", "Età contemporanea", "Entra in vigore la Costituzione",
     "1.948",
     "Il 1° gennaio entra in vigore la Costituzione della Repubblica italiana, la legge fondamentale "
     "dello Stato."),
    ("gagarin", "Età contemporanea", "Il primo uomo nello spazio",
     "1.961",
     "Il sovietico Jurij Gagarin compie un giro intorno alla Terra a bordo della navicella Vostok 1."),
    ("sbarco_sulla_luna", "Età contemporanea", "L'uomo sbarca sulla Luna",
     "1.969",
     "Con la missione Apollo 11 gli astronauti americani Neil Armstrong e Buzz Aldrin camminano per la "
     "prima volta sulla Luna."),
    ("muro_di_berlino", "Età contemporanea", "La caduta del muro di Berlino",
     "1.989",
     "Il 9 novembre cade il muro che divideva Berlino in due: poco dopo la Germania torna unita."),
    ("euro", "Età contemporanea", "Arrivano le monete in euro",
     "2.002",
     "Il 1° gennaio in Italia e in altri paesi dell'Unione europea le monete e le banconote in euro "
     "sostituiscono le vecchie monete nazionali."),
]

INTESTAZIONE = ["id", "classe", "epoca", "evento", "anno", "descrizione"]
PERCORSO_TABELLA = os.path.join("assets", "tables", "LineaDelTempo.txt")
PERCORSO_IMMAGINI = "Immagini/DisciplineScolastiche/Storia/LaLineaDelTempo/Immagini/"
MINIMO_PER_EPOCA = 6

ANNO_VALIDO = re.compile(r"^(\d{1,3}(\.\d{3})*)( a\.C\.)?$")


def chiave_anno(anno):
    """Sort key of a year text, read the way the exercise reads it."""
    numero = int(anno.split(" ", 1)[0].replace(".", ""))
    return -numero if "a.C." in anno else numero


def righe():
    """The table rows, header first, as lists of fields."""
    tabella = [INTESTAZIONE]
    for ident, epoca, evento, anno, descrizione in EVENTI:
        tabella.append([ident, CLASSE_PER_EPOCA[epoca], epoca, evento, anno, descrizione])
    return tabella


def verifica_campo(campo, dove, errori):
    if campo == "":
        errori.append(f"{dove}: campo vuoto")
    if any(c in campo for c in '|"\r\n\t'):
        errori.append(f"{dove}: carattere vietato in {campo!r}")
    if campo != campo.strip() or "  " in campo:
        errori.append(f"{dove}: spazi superflui in {campo!r}")
    if "\ufeff" in campo:
        errori.append(f"{dove}: BOM nel campo")


def verifica(tabella):
    """Returns the list of rule violations; empty when the table is sound."""
    errori = []
    if tabella[0] != INTESTAZIONE:
        errori.append("intestazione errata")
    visti_id = set()
    visti_anni = set()
    per_epoca = {e: [] for e in EPOCHE}
    for n, riga in enumerate(tabella[1:], start=2):
        dove = f"riga {n}"
        if len(riga) != len(INTESTAZIONE):
            errori.append(f"{dove}: {len(riga)} colonne")
            continue
        for campo in riga:
            verifica_campo(campo, dove, errori)
        ident, classe, epoca, evento, anno, descrizione = riga
        if not re.fullmatch(r"[a-z0-9_]+", ident):
            errori.append(f"{dove}: id non valido {ident!r}")
        if ident in visti_id:
            errori.append(f"{dove}: id ripetuto {ident!r}")
        visti_id.add(ident)
        if epoca not in per_epoca:
            errori.append(f"{dove}: epoca sconosciuta {epoca!r}")
            continue
        m = ANNO_VALIDO.match(anno)
        if not m:
            errori.append(f"{dove}: anno non leggibile {anno!r}")
            continue
        cifre = m.group(1)
        # A dot only as thousands mark: years below 1.000 have none, the others always have it.
        if int(cifre.replace(".", "")) >= 1000 and "." not in cifre:
            errori.append(f"{dove}: manca il punto delle migliaia in {anno!r}")
        if anno in visti_anni:
            errori.append(f"{dove}: anno ripetuto {anno!r}")
        visti_anni.add(anno)
        per_epoca[epoca].append(chiave_anno(anno))
        if not descrizione.endswith("."):
            errori.append(f"{dove}: la descrizione non termina con il punto")
    ordine = [chiave for e in EPOCHE for chiave in per_epoca[e]]
    if ordine != sorted(ordine):
        errori.append("gli eventi non sono in ordine cronologico e per epoca")
    for epoca, chiavi in per_epoca.items():
        if len(chiavi) < MINIMO_PER_EPOCA:
            errori.append(f"{epoca}: solo {len(chiavi)} eventi")
    # Each epoch must lie after the previous one, so the epoch filter never mixes centuries.
    for prima, dopo in zip(EPOCHE, EPOCHE[1:]):
        if per_epoca[prima] and per_epoca[dopo] and max(per_epoca[prima]) >= min(per_epoca[dopo]):
            errori.append(f"{prima} e {dopo} si sovrappongono")
    return errori


def testo(tabella):
    return "\n".join("|".join(riga) for riga in tabella)


def immagini():
    """(resource path, description) of every picture the table names."""
    return [(PERCORSO_IMMAGINI + ident, f"{evento}. {descrizione.split('. ')[0].rstrip('.')}.")
            for ident, _, evento, _, descrizione in EVENTI]


def main():
    radice = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    tabella = righe()
    errori = verifica(tabella)
    contenuto = testo(tabella)
    # Read the text back the way the app splits it, so what is written is what was checked.
    riletta = [riga.split("|") for riga in contenuto.split("\n")]
    if riletta != tabella:
        errori.append("il testo scritto non si rilegge uguale")
    if errori:
        for e in errori:
            print(e, file=sys.stderr)
        return 1
    percorso = os.path.join(radice, PERCORSO_TABELLA)
    with open(percorso, "w", encoding="utf-8", newline="") as f:
        f.write(contenuto)
    conteggio = {e: sum(1 for r in tabella[1:] if r[2] == e) for e in EPOCHE}
    print(f"{PERCORSO_TABELLA}: {len(tabella) - 1} eventi " + ", ".join(f"{e} {n}" for e, n in conteggio.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
