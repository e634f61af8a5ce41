"""Reading-comprehension passages from the fourth primary year to the first secondary year.

Kept apart from brani_comprensione.py, which writes them into the table after the easier ones; the
format of every entry is described there.
"""


def brano(titolo, testo, *domande):
    return {"titolo": titolo, "testo": " ".join(testo.split()), "domande": domande}


BRANI_AVANZATI = [
    # Primaria, quarta classe
    brano("I vulcani", """
Sotto i nostri piedi, molto in profondità, la Terra è caldissima. A decine di chilometri sotto la superficie le
rocce possono fondere e diventare un materiale denso e incandescente, chiamato magma. Il magma è più leggero delle
rocce solide che lo circondano e tende a risalire verso l'alto, attraverso crepe e fessure. Quando trova una via
d'uscita, esce in superficie: è un'eruzione. Il punto da cui esce, insieme alla montagna che si forma intorno, si
chiama vulcano. In profondità c'è la camera magmatica, una specie di grande serbatoio dove si raccoglie il magma. Da
lì parte il camino, un condotto che arriva fino in cima, dove si apre il cratere. Quando il magma esce all'aperto e
perde una parte dei suoi gas, prende il nome di lava. Le eruzioni non sono tutte uguali. In alcuni vulcani la lava
è fluida e scorre lungo i fianchi come un fiume di fuoco. In altri è densa e appiccicosa: i gas restano
intrappolati e possono provocare esplosioni violente, che lanciano in aria cenere, lapilli e grossi blocchi di
roccia. L'Italia è una terra ricca di vulcani. L'Etna, in Sicilia, è il vulcano attivo più alto d'Europa e ha
frequenti eruzioni. Lo Stromboli, nelle isole Eolie, lancia piccoli spruzzi di lava quasi ogni giorno. Il Vesuvio,
vicino a Napoli, oggi è tranquillo, ma nell'anno 79 dopo Cristo ebbe un'eruzione terribile che seppellì le città di
Pompei ed Ercolano. Per questo gli scienziati lo tengono sotto controllo giorno e notte con strumenti speciali.
""",
        ("Che cos'è il magma?", "Roccia fusa e incandescente che si trova in profondità",
         "La cenere lanciata dal vulcano", "Il gas che esce dal cratere", "L'acqua calda delle sorgenti"),
        ("Perché il magma tende a risalire?", "Perché è più leggero delle rocce solide intorno",
         "Perché è spinto dal vento", "Perché è attirato dal Sole", "Perché è più pesante delle rocce"),
        ("Come si chiama il condotto che porta il magma fino in cima?", "Camino",
         "Cratere", "Camera magmatica", "Lapillo"),
        ("Quando il magma prende il nome di lava?", "Quando esce all'aperto e perde parte dei gas",
         "Quando si raffredda sotto terra", "Quando entra nella camera magmatica",
         "Quando si mescola con l'acqua del mare"),
        ("Perché alcune eruzioni sono esplosive?", "Perché la lava è densa e i gas restano intrappolati",
         "Perché la lava è molto fluida", "Perché il vulcano è vicino al mare", "Perché il cratere è molto largo"),
        ("Quale vulcano lancia piccoli spruzzi di lava quasi ogni giorno?", "Lo Stromboli",
         "Il Vesuvio", "L'Etna", "Il Gran Sasso"),
        ("Che cosa accadde nell'anno 79 dopo Cristo?", "Un'eruzione del Vesuvio seppellì Pompei ed Ercolano",
         "L'Etna diventò il vulcano più alto d'Europa", "Nacquero le isole Eolie", "Lo Stromboli si spense"),
        ("Perché il Vesuvio è sorvegliato anche se oggi è tranquillo?",
         "Perché in passato ha avuto eruzioni molto pericolose", "Perché è il vulcano più alto d'Europa",
         "Perché lancia lava ogni giorno", "Perché si trova su un'isola"),
    ),
    brano("Gli Etruschi", """
Molto prima che Roma diventasse una grande potenza, nell'Italia centrale viveva un popolo ricco e raffinato: gli
Etruschi. Abitavano la regione che i Romani chiamarono Etruria, compresa più o meno tra il fiume Arno e il fiume
Tevere, cioè l'attuale Toscana e parte del Lazio e dell'Umbria. Il nome della Toscana deriva proprio da loro, che
i Romani chiamavano anche Tusci. Gli Etruschi non formarono mai un unico stato. Vivevano in città indipendenti,
ognuna con il proprio governo, che a volte si alleavano tra loro. Tra le più importanti c'erano Tarquinia,
Cerveteri, Veio, Volterra e Chiusi. Erano abili agricoltori e coltivavano grano, vite e olivo. Il loro territorio
era ricco di miniere di ferro e di rame, soprattutto sull'isola d'Elba e nella zona delle Colline Metallifere. Gli
Etruschi lavoravano i metalli con grande maestria e commerciavano via mare con i Greci e con altri popoli del
Mediterraneo. Molto di ciò che sappiamo su di loro viene dalle tombe. Gli Etruschi credevano che la vita
continuasse dopo la morte, perciò costruivano tombe simili a case, con stanze, porte e soffitti scolpiti nella
roccia. Le pareti erano decorate con pitture dai colori vivaci che mostrano banchetti, danze, giochi e scene di
caccia. Nelle tombe sono stati ritrovati vasi, gioielli d'oro e oggetti di tutti i giorni. Gli Etruschi ebbero una
grande influenza su Roma: secondo la tradizione, gli ultimi tre re di Roma erano etruschi, e i Romani impararono da
loro a costruire grandi opere come le fognature e a interpretare i segni degli dèi.
""",
        ("In quale zona d'Italia vivevano gli Etruschi?", "Nell'Italia centrale, tra l'Arno e il Tevere",
         "Nell'Italia del sud, in Sicilia", "Sulle Alpi, al confine con la Francia", "In Sardegna"),
        ("Da dove deriva il nome della Toscana?", "Da Tusci, il nome con cui i Romani chiamavano gli Etruschi",
         "Dal nome di un re di Roma", "Dal nome del fiume Arno", "Dal nome di un dio greco"),
        ("Com'era organizzato il popolo etrusco?", "In città indipendenti, ognuna con il proprio governo",
         "In un unico regno guidato da un solo re", "In villaggi senza nessun governo",
         "In una grande repubblica con capitale Roma"),
        ("Dove si trovavano le miniere di ferro e di rame?", "Sull'isola d'Elba e nelle Colline Metallifere",
         "A Roma e a Veio", "In Grecia", "Lungo il fiume Tevere"),
        ("Perché gli Etruschi costruivano tombe simili a case?", "Perché credevano che la vita continuasse dopo la morte",
         "Perché non avevano abbastanza case per i vivi", "Perché volevano nascondere i loro tesori ai Greci",
         "Perché le usavano come magazzini per il grano"),
        ("Che cosa mostrano le pitture delle tombe?", "Banchetti, danze, giochi e scene di caccia",
         "Soltanto battaglie contro i Romani", "Le carte geografiche dell'Etruria", "Le leggi delle città etrusche"),
        ("Perché le tombe sono così importanti per chi studia gli Etruschi?",
         "Perché da esse viene molto di ciò che sappiamo su questo popolo",
         "Perché contengono libri di storia scritti dagli Etruschi", "Perché sono le tombe più grandi del mondo",
         "Perché vi sono sepolti i re di Roma"),
        ("Quale di queste affermazioni è vera secondo il testo?", "Gli Etruschi commerciavano via mare con i Greci",
         "Gli Etruschi non sapevano lavorare i metalli", "Gli Etruschi vissero dopo la fine di Roma",
         "Gli Etruschi avevano una sola grande città"),
    ),
    brano("L'orto della classe", """
A marzo la maestra Paola propose alla sua classe quarta un progetto speciale: coltivare un orto nel giardino della
scuola. I bambini accolsero l'idea con entusiasmo. Per prima cosa il bidello Franco li aiutò a scegliere un angolo
del giardino che ricevesse il sole per gran parte della giornata. Poi, armati di zappette e rastrelli, tolsero le
erbacce e i sassi e smossero la terra per renderla morbida. Aggiunsero anche un po' di concime, fatto con le bucce
di frutta e verdura raccolte in mensa. La classe si divise in quattro squadre, ciascuna responsabile di una parte
dell'orto. I Girasoli seminarono i fagiolini, i Pettirossi piantarono le piantine di pomodoro, le Coccinelle si
occuparono dell'insalata e le Lucertole delle zucchine. Vicino all'orto appesero un cartellone con il calendario
dei turni per annaffiare. All'inizio di aprile, però, arrivò una brutta sorpresa: una mattina le foglie
dell'insalata erano piene di buchi. Le Coccinelle erano disperate. Osservando con attenzione, Matteo scoprì sulla
terra delle piccole strisce lucide: erano passate le lumache! Invece di usare veleni, la maestra suggerì di
spargere intorno alle piantine dei gusci d'uovo sbriciolati, sui quali le lumache non amano strisciare. Il trucco
funzionò. A giugno, l'ultimo giorno di scuola, l'orto era rigoglioso. I bambini raccolsero pomodori, zucchine,
fagiolini e insalata e prepararono con i cuochi della mensa una grande insalata mista per tutta la scuola. «Non ho
mai mangiato delle verdure così buone» disse Matteo, che a casa le verdure non le voleva mai.
""",
        ("In quale mese cominciò il progetto dell'orto?", "A marzo", "A settembre", "A giugno", "A gennaio"),
        ("Perché scelsero un angolo del giardino al sole?", "Perché le piante hanno bisogno di luce per crescere",
         "Perché era l'angolo più vicino alla classe", "Perché lì non c'erano lumache",
         "Perché all'ombra i bambini avevano freddo"),
        ("Con che cosa era fatto il concime?", "Con le bucce di frutta e verdura raccolte in mensa",
         "Con le foglie secche del bosco", "Con un prodotto comprato in negozio", "Con la sabbia del cortile"),
        ("Di che cosa si occupava la squadra delle Coccinelle?", "Dell'insalata",
         "Dei pomodori", "Delle zucchine", "Dei fagiolini"),
        ("A che cosa serviva il cartellone vicino all'orto?", "A organizzare i turni per annaffiare",
         "A scrivere i nomi delle piante", "A tenere lontani gli uccelli", "A segnare i voti dei bambini"),
        ("Come capì Matteo chi aveva rovinato l'insalata?", "Vide sulla terra le strisce lucide delle lumache",
         "Trovò delle penne di uccello", "Vide un coniglio che scappava", "Glielo disse il bidello Franco"),
        ("Perché la maestra propose i gusci d'uovo invece dei veleni?", "Perché non avvelenano l'orto",
         "Perché i veleni costano troppo", "Perché i gusci fanno crescere l'insalata più in fretta",
         "Perché le lumache mangiano i gusci al posto delle foglie"),
        ("Che cosa c'è di sorprendente nelle parole di Matteo alla fine?",
         "Che a casa Matteo di solito non voleva le verdure", "Che Matteo non sapeva che cosa fosse un orto",
         "Che Matteo faceva parte della squadra delle Lucertole", "Che Matteo detestava lavorare nell'orto"),
    ),
    brano("Il messaggio nella bottiglia", """
Durante le vacanze estive, Pietro trascorreva ogni mattina sulla spiaggia del paese dei nonni, in Liguria. Un
giorno, mentre raccoglieva conchiglie vicino agli scogli, notò qualcosa che luccicava tra le alghe. Era una
bottiglia di vetro verde, chiusa con un tappo di sughero. Dentro c'era un foglio arrotolato. Con il cuore che
batteva forte, Pietro corse a casa e, con l'aiuto del nonno, riuscì a togliere il tappo. Il foglio era un po'
umido, ma la scrittura si leggeva bene: «Ciao, mi chiamo Amélie e ho dieci anni. Abito a Marsiglia, in Francia, e
ho lanciato questa bottiglia dalla barca di mio padre. Se la trovi, scrivimi: vorrei tanto avere un amico
lontano». In fondo c'era un indirizzo. «Come ha fatto ad arrivare fino a qui?» chiese Pietro. Il nonno prese un
vecchio atlante e gli mostrò la carta del Mediterraneo. «Le correnti marine sono come fiumi dentro il mare» spiegò.
«Possono trasportare un oggetto che galleggia per centinaia di chilometri. E Marsiglia non è poi così lontana dalla
Liguria.» Quella sera stessa Pietro scrisse una lettera. Non sapeva il francese, quindi scrisse in italiano, con
qualche parola in inglese imparata a scuola, e aggiunse un disegno della spiaggia. Il giorno dopo la spedì per
posta, perché, disse il nonno, una seconda bottiglia avrebbe potuto metterci anni ad arrivare. Passarono tre
settimane. Poi, una mattina, il postino consegnò una busta con un francobollo francese. Dentro c'erano la
fotografia di una bambina sorridente su una barca e una lettera che cominciava così: «Caro Pietro, non ci posso
credere!».
""",
        ("Dove si trovava Pietro durante le vacanze?", "Nel paese dei nonni, in Liguria",
         "A Marsiglia, in Francia", "In montagna con i genitori", "In città, a casa sua"),
        ("Che cosa c'era dentro la bottiglia?", "Un foglio arrotolato con un messaggio",
         "Una conchiglia rara", "Una mappa del tesoro", "La fotografia di una barca"),
        ("Chi aveva scritto il messaggio?", "Una bambina francese di dieci anni",
         "Un pescatore ligure", "Il nonno di Pietro", "Un marinaio di tanti anni fa"),
        ("Che cosa desiderava la bambina?", "Avere un amico lontano",
         "Ritrovare la barca del padre", "Imparare l'italiano", "Scambiare conchiglie"),
        ("Secondo il nonno, come era arrivata la bottiglia fino alla spiaggia?", "Trasportata dalle correnti marine",
         "Portata da un gabbiano", "Lanciata da una barca vicina alla riva", "Trascinata dalla rete di un pescatore"),
        ("In che lingua scrisse Pietro la sua lettera?", "In italiano, con qualche parola in inglese",
         "In francese", "Soltanto in inglese", "In dialetto ligure"),
        ("Perché Pietro spedì la risposta per posta e non con una bottiglia?",
         "Perché una bottiglia avrebbe potuto metterci anni ad arrivare", "Perché non aveva un'altra bottiglia",
         "Perché il mare era troppo agitato", "Perché il nonno gli aveva vietato di andare sugli scogli"),
        ("Come si sente Amélie quando riceve la lettera di Pietro?", "Sorpresa e felice",
         "Arrabbiata", "Indifferente", "Spaventata"),
    ),
    # Primaria, quinta classe
    brano("Galileo e il cannocchiale", """
Galileo Galilei nacque a Pisa nel 1564. Da giovane studiò medicina, ma presto capì che la sua vera passione era la
matematica e il modo in cui funziona la natura. Galileo era convinto che, per conoscere il mondo, non bastasse
leggere i libri degli antichi sapienti: bisognava osservare con attenzione, misurare e fare esperimenti. Questo modo
di lavorare è alla base di quello che oggi chiamiamo metodo scientifico. Nel 1609 Galileo venne a sapere che in
Olanda era stato inventato uno strumento capace di far apparire vicini gli oggetti lontani. Senza averlo mai visto,
ne costruì uno tutto suo, molto migliore, lavorando da solo le lenti. Fino ad allora il cannocchiale era stato
considerato quasi un giocattolo, o al massimo uno strumento utile ai marinai. Galileo ebbe un'idea che nessuno aveva
avuto prima: puntarlo verso il cielo. Ciò che vide lo lasciò senza fiato. La Luna non era liscia e perfetta, come si
credeva, ma piena di montagne e di crateri. La Via Lattea era formata da un numero enorme di stelle. Intorno al
pianeta Giove giravano quattro piccoli corpi celesti, che oggi chiamiamo satelliti medicei. Queste osservazioni
convinsero Galileo che aveva ragione Niccolò Copernico: non era il Sole a girare intorno alla Terra, ma la Terra a
girare intorno al Sole. Questa idea, però, era contraria a ciò che insegnava la Chiesa del tempo. Nel 1633 Galileo
fu processato dal tribunale dell'Inquisizione e costretto a dichiarare pubblicamente di avere sbagliato. Trascorse
gli ultimi anni nella sua villa di Arcetri, vicino a Firenze, dove morì nel 1642. Oggi è considerato uno dei padri
della scienza moderna.
""",
        ("In quale città nacque Galileo?", "A Pisa", "A Firenze", "A Roma", "A Venezia"),
        ("Secondo Galileo, come si può conoscere davvero il mondo?", "Osservando, misurando e facendo esperimenti",
         "Leggendo soltanto i libri degli antichi", "Ascoltando i racconti dei marinai", "Seguendo le proprie sensazioni"),
        ("Dove era stato inventato il primo cannocchiale?", "In Olanda", "In Italia", "In Francia", "In Grecia"),
        ("Quale fu l'idea nuova di Galileo?", "Puntare il cannocchiale verso il cielo",
         "Usare il cannocchiale sulle navi", "Costruire un cannocchiale per giocare",
         "Vendere cannocchiali in tutta Europa"),
        ("Che cosa scoprì Galileo osservando la Luna?", "Che era piena di montagne e di crateri",
         "Che era perfettamente liscia", "Che aveva una luce propria", "Che girava intorno a Giove"),
        ("Che cosa vide Galileo intorno a Giove?", "Quattro piccoli corpi celesti, i satelliti medicei",
         "La Luna", "Il Sole", "La Via Lattea"),
        ("Perché Galileo fu processato nel 1633?",
         "Perché sosteneva che la Terra gira intorno al Sole, contro l'insegnamento della Chiesa",
         "Perché aveva copiato il cannocchiale degli Olandesi", "Perché aveva abbandonato gli studi di medicina",
         "Perché aveva scritto un libro contro Copernico"),
        ("Qual è l'idea principale del testo?",
         "Con le sue osservazioni e il suo metodo Galileo aiutò a far nascere la scienza moderna",
         "Galileo fu soprattutto un medico famoso di Pisa", "Galileo inventò il primo cannocchiale della storia",
         "Galileo dimostrò che la Luna ha una luce propria"),
    ),
    brano("Una seconda vita per la carta", """
Ogni giorno usiamo una grande quantità di carta: quaderni, libri, giornali, scatole, sacchetti, fazzoletti. Ma da
dove viene la carta, e che cosa succede quando la buttiamo? La carta si ottiene soprattutto dal legno degli alberi,
che contiene sottilissime fibre di cellulosa. Nelle cartiere il legno viene sminuzzato e trattato con acqua e altre
sostanze fino a formare una poltiglia chiamata pasta di cellulosa. Questa pasta viene stesa in strati sottili,
pressata e asciugata: così nascono i fogli. Per produrre carta nuova servono molti alberi, molta acqua e molta
energia. Per fortuna la carta si può riciclare. Quando la mettiamo nel contenitore della raccolta differenziata,
viene portata in un impianto dove per prima cosa viene selezionata, per togliere plastica, metalli e altri
materiali estranei. Poi viene messa in grandi vasche piene d'acqua e rimescolata finché si sfalda e torna a essere
una pasta. Da questa pasta si eliminano l'inchiostro e le impurità, e infine si producono nuovi fogli, cartoni e
scatole. Le fibre della carta, però, non durano per sempre: ogni volta che vengono riciclate diventano un po' più
corte e deboli. Per questo la carta può essere riciclata più volte, ma non all'infinito. Riciclare la carta ha molti
vantaggi: si tagliano meno alberi, si consumano meno acqua ed energia e diminuiscono i rifiuti che finiscono in
discarica. Perché il riciclo funzioni bene, però, bisogna fare la propria parte: la carta sporca di cibo o di olio,
come i tovaglioli usati, rovina la pasta e non va messa nel contenitore della carta. Anche a scuola e a casa
possiamo aiutare: usando entrambi i lati dei fogli, riutilizzando le scatole e separando con cura i rifiuti.
""",
        ("Da che cosa si ottiene soprattutto la carta?", "Dal legno degli alberi",
         "Dalla plastica", "Dal cotone dei vestiti", "Dalla sabbia"),
        ("Come si chiama la poltiglia da cui si ricavano i fogli?", "Pasta di cellulosa",
         "Linfa", "Resina", "Argilla"),
        ("Che cosa succede per prima cosa alla carta nell'impianto di riciclo?",
         "Viene selezionata per togliere i materiali estranei", "Viene bruciata", "Viene stampata di nuovo",
         "Viene tagliata a strisce"),
        ("Perché la carta non si può riciclare all'infinito?", "Perché le fibre diventano sempre più corte e deboli",
         "Perché l'inchiostro non si toglie mai", "Perché le cartiere non hanno abbastanza acqua",
         "Perché la legge lo vieta"),
        ("Quale di questi è un vantaggio del riciclo della carta, secondo il testo?", "Si tagliano meno alberi",
         "La carta riciclata è più bianca", "Si consuma più energia", "Si producono più rifiuti"),
        ("Perché i tovaglioli sporchi d'olio non vanno nel contenitore della carta?",
         "Perché rovinano la pasta della carta riciclata", "Perché sono troppo leggeri",
         "Perché sono fatti di plastica", "Perché sono già stati riciclati"),
        ("Quale comportamento suggerisce il testo per dare una mano?", "Usare entrambi i lati dei fogli",
         "Comprare sempre quaderni nuovi", "Buttare la carta insieme alla plastica", "Usare soltanto fogli colorati"),
    ),
    brano("Il ponte di corda", """
Il sentiero che portava al rifugio attraversava un torrente impetuoso, e sul torrente c'era un ponte sospeso fatto
di corde e assi di legno. Quando il gruppo degli scout arrivò lì davanti, Alessia sentì le gambe diventare molli.
Il ponte oscillava appena nel vento e, sotto, l'acqua correva bianca di schiuma tra i massi. Uno dopo l'altro i
compagni attraversarono, tenendosi alle corde. Sull'altra riva si voltavano e la chiamavano. «Dai, Alessia, è
facile!» urlò Federico. Ma Alessia era immobile. Sapeva che il ponte era sicuro: il capo scout, Giorgio, lo aveva
controllato e aveva spiegato che poteva reggere molte persone insieme. Eppure la sua testa continuava a immaginare
le assi che si spezzavano. Giorgio tornò indietro e si fermò accanto a lei, senza metterle fretta. «Hai paura, ed è
normale» disse. «Non devi far finta di niente. Facciamo così: non guardare l'acqua, guarda solo la mia schiena e
conta i passi ad alta voce.» Alessia fece un respiro profondo. Appoggiò il piede sulla prima asse, poi sulla
seconda. «Uno, due, tre...» Il ponte si muoveva sotto di lei, ma lei teneva gli occhi fissi sullo zaino rosso di
Giorgio. Al quarantaduesimo passo toccò la terra dall'altra parte. I compagni esplosero in un applauso. Federico le
diede una pacca sulla spalla: «Visto? Facile!». Alessia rise, ma dentro di sé sapeva che non era stato facile per
niente, e proprio per questo era ancora più orgogliosa. Quella sera, al rifugio, scrisse sul suo diario: «Oggi ho
imparato che il coraggio non è non avere paura, ma fare un passo anche quando le gambe tremano».
""",
        ("Dove si trovava il ponte?", "Sopra un torrente, lungo il sentiero per il rifugio",
         "Sopra un fiume in città", "Tra due palazzi", "Sopra un lago ghiacciato"),
        ("Perché Alessia non riusciva ad attraversare?", "Aveva paura, anche se sapeva che il ponte era sicuro",
         "Il ponte era rotto", "Si era fatta male a una gamba", "Il capo scout glielo aveva vietato"),
        ("Che cosa aveva fatto Giorgio prima che il gruppo attraversasse?", "Aveva controllato il ponte",
         "Aveva legato Alessia con una corda", "Aveva sostituito le assi rotte", "Era andato al rifugio a chiedere aiuto"),
        ("Quale consiglio diede Giorgio ad Alessia?", "Guardare la sua schiena e contare i passi ad alta voce",
         "Chiudere gli occhi e correre", "Attraversare tenendo la mano di Federico",
         "Tornare indietro e fare un'altra strada"),
        ("Che cosa pensa Giorgio della paura di Alessia?", "Che è normale avere paura",
         "Che è una paura sciocca", "Che Alessia dovrebbe vergognarsi", "Che bisogna far finta di niente"),
        ("Con quale passo Alessia arrivò dall'altra parte?", "Con il quarantaduesimo",
         "Con il ventiduesimo", "Con il dodicesimo", "Con il centesimo"),
        ("Perché Alessia era così orgogliosa?", "Perché aveva superato una cosa che per lei era stata difficile",
         "Perché era arrivata per prima", "Perché aveva vinto una gara contro Federico",
         "Perché i compagni l'avevano presa in giro"),
        ("Che cosa significa la frase che Alessia scrive sul diario?",
         "Che essere coraggiosi vuol dire agire nonostante la paura", "Che le persone coraggiose non hanno mai paura",
         "Che è meglio evitare le cose che fanno paura", "Che la paura passa da sola se si aspetta"),
    ),
    brano("Il Po, il grande fiume", """
Il Po è il fiume più lungo d'Italia: misura circa 650 chilometri. Nasce in Piemonte, ai piedi del Monviso, una
montagna delle Alpi occidentali alta più di 3.800 metri. Alla sorgente, a circa duemila metri di altezza, è solo un
piccolo ruscello di acqua gelida che scorre tra le rocce. Scendendo a valle, raccoglie l'acqua di moltissimi
affluenti, cioè di fiumi più piccoli che si gettano in lui. Da sinistra arrivano i fiumi che scendono dalle Alpi,
come il Ticino, l'Adda e il Mincio, alimentati anche dallo scioglimento delle nevi e dei ghiacciai. Da destra
arrivano quelli che scendono dagli Appennini, come il Tanaro e il Trebbia. Il Po attraversa da ovest a est la
Pianura Padana, la pianura più grande d'Italia, che prende il nome proprio da lui: in latino, infatti, il fiume si
chiamava Padus. Lungo il suo corso bagna città come Torino, Piacenza e Cremona. La pianura è molto fertile e da
secoli è coltivata a grano, mais, riso e frutta; vi si trovano anche molte industrie. L'acqua del fiume serve per
irrigare i campi, ma il Po può essere anche pericoloso: in passato, dopo lunghe piogge, è uscito dagli argini e ha
allagato vaste zone. Vicino alla foce il Po si divide in diversi rami e forma un delta, un territorio di lagune,
canneti e isolotti di sabbia, dove vivono aironi, garzette e moltissimi altri uccelli. Infine il fiume si getta nel
mare Adriatico. Oggi il delta del Po è protetto da un parco naturale.
""",
        ("Quanto è lungo il Po?", "Circa 650 chilometri",
         "Circa 65 chilometri", "Circa 3.800 chilometri", "Circa 2.000 chilometri"),
        ("Dove nasce il Po?", "Ai piedi del Monviso, in Piemonte",
         "Sugli Appennini, in Toscana", "Sul lago di Garda, in Lombardia", "Sulle Dolomiti, in Veneto"),
        ("Che cosa sono gli affluenti?", "Fiumi più piccoli che si gettano in un fiume più grande",
         "Le città bagnate dal fiume", "I rami in cui il fiume si divide vicino alla foce",
         "I ghiacciai da cui nasce il fiume"),
        ("Da dove scendono gli affluenti di sinistra del Po?", "Dalle Alpi",
         "Dagli Appennini", "Dalle colline del Monferrato", "Dal mare Adriatico"),
        ("Perché la pianura si chiama Padana?", "Perché in latino il Po si chiamava Padus",
         "Perché è coltivata a patate", "Perché vi si trova la città di Padova", "Perché è il nome di un antico re"),
        ("Quale di queste città si trova lungo il Po?", "Cremona", "Firenze", "Napoli", "Bari"),
        ("Perché il Po può essere pericoloso?", "Perché dopo lunghe piogge può uscire dagli argini",
         "Perché le sue acque sono salate", "Perché ci vivono animali feroci", "Perché ha cascate altissime"),
        ("Che cos'è il delta del Po?", "Il territorio di lagune e isolotti che il fiume forma vicino alla foce",
         "La sorgente del fiume sul Monviso", "Un lago artificiale della pianura",
         "Una diga costruita per fermare le piene"),
    ),
    # Secondaria di primo grado
    brano("Leonardo, il genio curioso", """
Leonardo nacque nel 1452 a Vinci, un piccolo borgo tra le colline toscane, da cui prese il nome con cui è
conosciuto in tutto il mondo. Da ragazzo fu mandato a Firenze, nella bottega del pittore e scultore Andrea del
Verrocchio. Le botteghe del Rinascimento erano laboratori in cui gli apprendisti imparavano di tutto: a macinare i
colori, a preparare le tavole, a disegnare, a fondere i metalli. Ciò che distingueva Leonardo era una curiosità
senza limiti. Non si accontentava di dipingere un cavallo o un volto: voleva capire come funzionavano i muscoli, le
ossa, il cuore. Osservava per ore il volo degli uccelli, studiava il movimento dell'acqua, le piante, le rocce.
Riempiva migliaia di pagine di quaderni con disegni e appunti, scritti quasi sempre da destra verso sinistra, con
una scrittura a specchio che si legge facilmente solo riflessa in uno specchio. In quelle pagine ci sono progetti
di macchine sorprendenti per la sua epoca: congegni per volare, ponti mobili, macchine per sollevare pesi,
strumenti per respirare sott'acqua. La maggior parte non fu mai costruita, ma rivela una fantasia e un'intelligenza
fuori dal comune. Per molti anni Leonardo lavorò a Milano alla corte di Ludovico Sforza, detto il Moro, come
pittore, ingegnere e organizzatore di feste. Lì dipinse l'Ultima Cena sulla parete del refettorio del convento di
Santa Maria delle Grazie. Più tardi realizzò il ritratto più famoso del mondo, la Gioconda, oggi conservata al
museo del Louvre di Parigi. Negli ultimi anni accettò l'invito del re di Francia e si trasferì ad Amboise, dove
morì nel 1519.
""",
        ("Perché Leonardo è chiamato «da Vinci»?", "Perché nacque a Vinci, un borgo toscano",
         "Perché vinse molte gare di pittura", "Perché era il nome della sua bottega",
         "Perché lavorò per il signore di Vinci"),
        ("Dove fece il suo apprendistato?", "A Firenze, nella bottega del Verrocchio",
         "A Milano, alla corte degli Sforza", "A Parigi, al museo del Louvre", "A Roma, presso il papa"),
        ("Che cosa si imparava nelle botteghe del Rinascimento?",
         "Molte attività diverse, come preparare i colori, disegnare e fondere i metalli",
         "Soltanto a leggere e a scrivere", "Soltanto a dipingere ritratti", "A costruire navi"),
        ("Che cosa distingueva Leonardo, secondo il testo?",
         "Una curiosità senza limiti che lo spingeva a capire come funzionano le cose",
         "La velocità con cui finiva i suoi quadri", "La ricchezza della sua famiglia",
         "L'abitudine di lavorare sempre da solo"),
        ("Com'era la scrittura dei quaderni di Leonardo?", "Da destra verso sinistra, a specchio",
         "In greco antico", "Tutta in lettere maiuscole", "In un codice segreto fatto di numeri"),
        ("Che cosa rivelano i progetti di macchine di Leonardo, anche se non furono costruiti?",
         "Una fantasia e un'intelligenza fuori dal comune", "Che Leonardo non sapeva disegnare bene",
         "Che quelle macchine esistevano già all'epoca", "Che Leonardo non si interessava di scienza"),
        ("Dove si trova l'Ultima Cena?", "Nel refettorio del convento di Santa Maria delle Grazie, a Milano",
         "Al museo del Louvre di Parigi", "Nella bottega del Verrocchio, a Firenze", "Nel castello di Amboise"),
        ("Dove morì Leonardo?", "Ad Amboise, in Francia", "A Vinci", "A Firenze", "A Milano"),
    ),
    brano("Il quaderno blu", """
Quando la famiglia di Elisa si trasferì da Bari a Torino, a metà dell'anno scolastico, lei decise che non avrebbe
parlato con nessuno. Non per cattiveria: semplicemente le sembrava inutile farsi degli amici in una città che non
aveva scelto, dove d'inverno il cielo era grigio e la gente parlava in fretta. In classe rispondeva alle domande
degli insegnanti con frasi brevi, e durante la ricreazione si sedeva sul davanzale della finestra a scrivere in un
quaderno blu. Nessuno sapeva che cosa scrivesse. Qualcuno pensava che fosse un diario, qualcun altro che facesse i
compiti in anticipo per sembrare più brava. Un giorno, uscendo di corsa per prendere l'autobus, Elisa dimenticò il
quaderno sotto il banco. Lo trovò Nicola, un ragazzo silenzioso quanto lei, che stava sempre in fondo all'aula a
disegnare. Aprì la prima pagina con l'intenzione di leggere solo il nome, ma si fermò. Non era un diario: era una
storia. Parlava di una ragazza che attraversava l'Italia a bordo di un treno magico, e ogni stazione era un luogo
immaginario descritto con una precisione sorprendente. Nicola lesse fino all'ultima pagina scritta, poi fece una
cosa che non aveva mai fatto: prese la matita e, accanto al titolo, disegnò il treno, con il fumo a forma di
nuvola. Il giorno dopo restituì il quaderno a Elisa. Lei lo aprì, vide il disegno e arrossì, prima di rabbia e poi
di qualcos'altro. «L'hai letto?» chiese. «Sì. Scusa. Ma adesso devo sapere come va a finire.» Elisa lo fissò a
lungo. Poi, per la prima volta da quando era arrivata, sorrise. «Se vuoi, i disegni li puoi fare tu.»
""",
        ("Perché Elisa aveva deciso di non parlare con nessuno?",
         "Le sembrava inutile farsi degli amici in una città che non aveva scelto",
         "I compagni l'avevano presa in giro", "Non capiva l'italiano", "Gli insegnanti glielo avevano proibito"),
        ("Da quale città veniva Elisa?", "Da Bari", "Da Torino", "Da Napoli", "Da Milano"),
        ("Che cosa immaginavano i compagni a proposito del quaderno blu?",
         "Che fosse un diario o che servisse a fare i compiti in anticipo", "Che fosse pieno di disegni",
         "Che fosse un regalo della nonna", "Che fosse un quaderno rubato"),
        ("Che cosa conteneva davvero il quaderno?", "Una storia inventata da Elisa",
         "Il diario segreto di Elisa", "I compiti di matematica", "Lettere per le amiche di Bari"),
        ("Che cosa hanno in comune Elisa e Nicola?",
         "Sono entrambi silenziosi e amano creare, lei scrivendo e lui disegnando",
         "Abitano nello stesso palazzo", "Vengono tutti e due da Bari", "Sono i più bravi della classe in matematica"),
        ("Che cosa fece Nicola che non aveva mai fatto prima?", "Disegnò il treno accanto al titolo della storia",
         "Parlò davanti a tutta la classe", "Prese l'autobus con Elisa", "Scrisse una storia tutta sua"),
        ("Perché Elisa arrossisce «prima di rabbia e poi di qualcos'altro»?",
         "È infastidita che il quaderno sia stato letto, ma contenta che la storia sia piaciuta",
         "Ha paura che Nicola lo racconti agli insegnanti", "Trova brutto il disegno di Nicola",
         "Si accorge di aver perso l'autobus"),
        ("Che cosa fa capire la proposta finale di Elisa?", "Che è pronta a fare amicizia e a lavorare con Nicola",
         "Che vuole smettere di scrivere", "Che vuole tornare a vivere a Bari", "Che non si fida di Nicola"),
    ),
    brano("Il sonno, una pausa che lavora", """
Passiamo circa un terzo della nostra vita a dormire. Potrebbe sembrare tempo perso, eppure durante il sonno il
nostro corpo e il nostro cervello sono tutt'altro che inattivi. Il sonno non è uno stato uniforme: durante la notte
attraversiamo più volte una serie di fasi, in cicli che durano ciascuno un'ora e mezza circa. Nelle fasi di sonno
profondo il respiro e il battito del cuore rallentano, i muscoli si rilassano e il corpo si dedica alla riparazione
dei tessuti; nei bambini e nei ragazzi, in questa fase, viene prodotta una buona quantità dell'ormone della
crescita. C'è poi una fase chiamata REM, dalle iniziali di un'espressione inglese che significa «movimenti rapidi
degli occhi»: sotto le palpebre chiuse, infatti, gli occhi si muovono velocemente. È soprattutto in questa fase che
facciamo i sogni più vividi. Durante il sonno il cervello rielabora ciò che abbiamo vissuto e imparato durante il
giorno: rafforza i ricordi importanti e scarta le informazioni inutili. Per questo dormire bene dopo aver studiato
aiuta a ricordare meglio. Chi dorme poco, invece, fa più fatica a concentrarsi, è più irritabile e commette più
errori. Gli esperti consigliano ai ragazzi tra i sei e i tredici anni di dormire dalle nove alle undici ore per
notte, ma molti dormono molto meno. Una delle cause è l'uso di telefoni, tablet e videogiochi prima di andare a
letto: la luce degli schermi inganna il cervello, facendogli credere che sia ancora giorno, e ritarda l'arrivo del
sonno. Spegnere gli schermi almeno un'ora prima di dormire, andare a letto sempre alla stessa ora e tenere la camera
buia e fresca sono abitudini semplici che aiutano a riposare meglio.
""",
        ("Quanto tempo della nostra vita passiamo dormendo?", "Circa un terzo",
         "Circa la metà", "Circa un decimo", "Quasi tutto"),
        ("Quanto dura all'incirca un ciclo del sonno?", "Un'ora e mezza", "Dieci minuti", "Quattro ore",
         "Tutta la notte"),
        ("Che cosa succede nel corpo durante il sonno profondo?",
         "Respiro e battito rallentano e il corpo ripara i tessuti", "Gli occhi si muovono velocemente",
         "Il cuore batte più in fretta", "I muscoli diventano tesi"),
        ("Da che cosa prende il nome la fase REM?",
         "Dalle iniziali di un'espressione inglese sui movimenti rapidi degli occhi",
         "Dal nome dello scienziato che l'ha scoperta", "Da una parola latina che significa sogno",
         "Dal rumore del respiro di chi dorme"),
        ("Perché dormire bene dopo aver studiato aiuta a ricordare?",
         "Perché durante il sonno il cervello rafforza i ricordi importanti", "Perché nei sogni si ripete la lezione",
         "Perché il cuore rallenta", "Perché mentre si dorme si cresce di più"),
        ("Quante ore dovrebbe dormire, secondo gli esperti, un ragazzo di dodici anni?", "Dalle nove alle undici",
         "Dalle cinque alle sei", "Almeno quattordici", "Non più di sette"),
        ("Perché gli schermi usati prima di dormire disturbano il sonno?",
         "La loro luce fa credere al cervello che sia ancora giorno", "Fanno troppo rumore",
         "Consumano troppa energia elettrica", "Riscaldano troppo la camera"),
        ("Quale di queste abitudini NON è consigliata dal testo?", "Usare il tablet a letto fino al momento di dormire",
         "Andare a letto sempre alla stessa ora", "Tenere la camera buia e fresca",
         "Spegnere gli schermi un'ora prima di dormire"),
    ),
    brano("Garibaldi e la spedizione dei Mille", """
Nella prima metà dell'Ottocento l'Italia non era un paese unito, ma era divisa in diversi stati. Al nord il Regno
di Sardegna, governato dai Savoia, comprendeva il Piemonte, la Liguria e la Sardegna; la Lombardia e il Veneto erano
sotto il dominio dell'Impero austriaco; al centro c'erano alcuni ducati e lo Stato della Chiesa, governato dal
papa; al sud il Regno delle Due Sicilie, con capitale Napoli. Molti italiani, però, sognavano una patria unita e
indipendente. Questo periodo di lotte e di speranze si chiama Risorgimento. Uno dei suoi protagonisti fu Giuseppe
Garibaldi, nato a Nizza nel 1807, che aveva combattuto a lungo anche in America del Sud. Nel maggio del 1860
Garibaldi partì da Quarto, vicino a Genova, con circa mille volontari a bordo di due navi a vapore. Molti di loro
indossavano una camicia rossa, e per questo furono chiamati camicie rosse. Sbarcarono a Marsala, in Sicilia, e, pur
essendo pochi e male armati, sconfissero l'esercito borbonico a Calatafimi. Molti siciliani si unirono a loro e in
poche settimane conquistarono Palermo. Poi attraversarono lo stretto di Messina e risalirono la penisola fino a
entrare a Napoli. Nell'ottobre del 1860, a Teano, Garibaldi incontrò il re Vittorio Emanuele II e gli consegnò i
territori conquistati, senza chiedere nessun potere per sé. Nel marzo del 1861 fu proclamato il Regno d'Italia.
Non era ancora completo: mancavano il Veneto, che fu annesso nel 1866, e Roma, che entrò a farne parte nel 1870 e
l'anno seguente ne divenne la capitale. Garibaldi trascorse gli ultimi anni sull'isola di Caprera, dove morì nel
1882.
""",
        ("Com'era l'Italia nella prima metà dell'Ottocento?", "Divisa in diversi stati",
         "Unita sotto un solo re", "Tutta governata dal papa", "Una repubblica indipendente"),
        ("Chi governava la Lombardia e il Veneto?", "L'Impero austriaco", "I Savoia", "Il papa",
         "Il re delle Due Sicilie"),
        ("Come si chiama il periodo delle lotte per l'unità d'Italia?", "Risorgimento",
         "Rinascimento", "Medioevo", "Illuminismo"),
        ("Da dove partì la spedizione dei Mille?", "Da Quarto, vicino a Genova",
         "Da Marsala, in Sicilia", "Da Napoli", "Dall'isola di Caprera"),
        ("Perché la vittoria di Calatafimi fu sorprendente?", "Perché i volontari erano pochi e male armati",
         "Perché i Borboni erano alleati di Garibaldi", "Perché si combatté in mare",
         "Perché Garibaldi non partecipò alla battaglia"),
        ("Che cosa accadde a Teano?", "Garibaldi consegnò i territori conquistati a Vittorio Emanuele II",
         "Garibaldi fu proclamato re d'Italia", "I Mille furono sconfitti dall'esercito borbonico",
         "Roma divenne la capitale d'Italia"),
        ("Che cosa fa capire il comportamento di Garibaldi a Teano?",
         "Che combatteva per l'unità d'Italia e non per il proprio potere",
         "Che voleva diventare re al posto dei Savoia", "Che aveva paura del re",
         "Che voleva arrendersi ai Borboni"),
        ("Quale di questi territori entrò per ultimo a far parte del Regno d'Italia?", "Roma",
         "Il Veneto", "La Sicilia", "Napoli"),
    ),
    brano("Come riconoscere una notizia falsa", """
Ogni giorno, su internet e sui telefoni, circolano moltissime notizie. Molte sono vere e utili, ma alcune sono
false: inventate per scherzo, per attirare l'attenzione o addirittura per ingannare. Le notizie false, che spesso
vengono chiamate con l'espressione inglese fake news, si diffondono con grande velocità, perché chi le riceve le
condivide senza controllarle. Riconoscerle non è sempre facile, ma alcune semplici domande possono aiutare. La prima
riguarda la fonte: chi ha scritto la notizia? Un giornale conosciuto, un ente pubblico o un esperto firmano ciò che
scrivono e ne rispondono; un messaggio anonimo inoltrato in una chat, invece, non offre nessuna garanzia. Conviene
anche guardare con attenzione l'indirizzo del sito: alcuni siti imitano quelli di giornali famosi cambiando soltanto
una lettera. La seconda domanda riguarda il titolo. Le notizie false usano spesso titoli esagerati, scritti in
maiuscolo, pieni di punti esclamativi, o frasi come «Incredibile!» e «Condividi prima che lo cancellino!». Il loro
scopo è suscitare un'emozione forte, come la paura o la rabbia, perché chi è emozionato ragiona di meno. La terza
domanda è: ne parlano anche altri? Se una notizia importante è vera, di solito la riportano diverse fonti
affidabili; se la si trova in un solo posto, è meglio essere prudenti. Anche le immagini possono ingannare: una
fotografia vera può essere stata scattata anni prima, in un altro luogo, ed essere usata per raccontare un fatto
diverso. Infine vale una regola d'oro: nel dubbio, non condividere. Prendersi un momento per verificare non è una
perdita di tempo, ma un modo per rispettare sé stessi e gli altri, perché ognuno di noi è responsabile di ciò che
mette in circolazione.
""",
        ("Perché le notizie false si diffondono così velocemente?",
         "Perché molte persone le condividono senza controllarle", "Perché sono più lunghe di quelle vere",
         "Perché le pubblicano soltanto i giornali famosi", "Perché internet è molto lento"),
        ("Quale fonte, secondo il testo, offre meno garanzie?", "Un messaggio anonimo inoltrato in una chat",
         "Un giornale conosciuto", "Un ente pubblico", "Un esperto che firma ciò che scrive"),
        ("Perché bisogna guardare bene l'indirizzo di un sito?",
         "Perché alcuni siti imitano quelli dei giornali famosi cambiando una sola lettera",
         "Perché gli indirizzi lunghi sono sempre falsi", "Perché i siti affidabili non hanno un indirizzo",
         "Perché l'indirizzo indica la data della notizia"),
        ("Perché le notizie false cercano di suscitare paura o rabbia?", "Perché chi è emozionato ragiona di meno",
         "Perché così sembrano più divertenti", "Perché anche i giornali seri fanno lo stesso",
         "Perché le emozioni rendono le notizie più brevi"),
        ("Che cosa conviene fare se una notizia importante si trova in un solo posto?", "Essere prudenti",
         "Condividerla subito", "Crederci senza dubbi", "Scriverne una versione più esagerata"),
        ("In che modo una fotografia vera può ingannare?",
         "Può essere usata per raccontare un fatto diverso, avvenuto in un altro tempo o luogo",
         "Può cambiare colore con il passare del tempo", "Può essere troppo piccola per essere vista bene",
         "Può essere stata scattata con un telefono"),
        ("Qual è la «regola d'oro» proposta dal testo?", "Nel dubbio, non condividere",
         "Condividere tutto con gli amici", "Leggere soltanto i titoli",
         "Credere alle notizie con molti punti esclamativi"),
        ("Qual è lo scopo principale di questo testo?",
         "Insegnare a riconoscere le notizie false e a comportarsi in modo responsabile",
         "Raccontare la storia di internet", "Convincere i lettori a non usare mai il telefono",
         "Spiegare come si scrive un articolo di giornale"),
    ),
]
