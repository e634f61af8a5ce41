"""Epic passages for the second year of secondary school: the Aeneid, the Chanson de Roland, Orlando furioso."""

from brani_cantastorie import Brano, D

FILE = "BraniEpicaIIMedia.txt"
PAROLE = (250, 400)

BRANI = [
    Brano(
        "La caduta di Troia",
        """
        L'Eneide fu scritta dal poeta latino Virgilio negli ultimi dieci anni della sua vita, al tempo
        dell'imperatore Augusto, e racconta le imprese di Enea, un principe troiano sfuggito alla distruzione
        della sua città. Nel secondo libro è Enea stesso a raccontare alla regina Didone l'ultima notte di
        Troia. Dopo dieci anni di assedio i Greci finsero di rinunciare: lasciarono sulla spiaggia un enorme
        cavallo di legno e si nascosero con le navi dietro l'isola di Tenedo. Dentro il cavallo, però, si
        erano chiusi i loro guerrieri migliori, guidati da Ulisse. I Troiani uscirono in festa dalle mura e
        discutevano su che cosa fare di quello strano dono. Il sacerdote Laocoonte li mise in guardia:
        diffidava dei Greci anche quando portavano regali, e scagliò una lancia contro il fianco del
        cavallo, che risuonò vuoto. Poco dopo un greco di nome Sinone, che si fingeva fuggiasco, raccontò
        una storia inventata: il cavallo era un'offerta alla dea Atena, e se fosse entrato in città Troia
        sarebbe diventata invincibile. In quel momento due serpenti enormi uscirono dal mare, avvolsero
        Laocoonte e i suoi due figli e li uccisero. I Troiani lo presero come un segno della collera degli
        dèi contro chi aveva offeso il dono, aprirono una breccia nelle mura e trascinarono dentro il
        cavallo. Quella notte, mentre la città dormiva dopo i festeggiamenti, i guerrieri uscirono, aprirono
        le porte ai compagni tornati di nascosto e Troia fu messa a ferro e fuoco. In sogno apparve a Enea
        l'ombra di Ettore, che gli ordinò di fuggire portando con sé i Penati, gli dèi protettori della
        città, per fondare altrove una nuova patria. Enea combatté finché la madre, la dea Venere, non gli
        mostrò che la città era perduta. Allora si caricò sulle spalle il vecchio padre Anchise, prese per
        mano il figlio Ascanio e si avviò tra le fiamme, con la moglie Creusa che lo seguiva. Nella
        confusione, però, Creusa scomparve. Quando Enea tornò disperato a cercarla, gli apparve il suo
        fantasma: lei gli disse di non piangere e gli annunciò che un nuovo regno lo aspettava in una terra
        lontana, dove scorre il fiume Tevere.
        """,
        [
            D("Chi scrisse l'Eneide?", "Virgilio", "Omero", "Ovidio"),
            D("A chi racconta Enea la caduta di Troia?", "Alla regina Didone", "Al padre Anchise",
              "All'imperatore Augusto"),
            D("Dove si nascosero le navi dei Greci?", "Dietro l'isola di Tenedo", "Nel porto di Aulide",
              "Alla foce del Tevere"),
            D("Che cosa fece Laocoonte per mettere in guardia i Troiani?", "Scagliò una lancia contro il cavallo",
              "Diede fuoco al cavallo di legno", "Chiuse tutte le porte della città"),
            D("Chi convinse i Troiani con una storia inventata?", "Sinone", "Ulisse", "Laocoonte"),
            D("Chi uccise Laocoonte e i suoi figli?", "Due serpenti usciti dal mare",
              "I guerrieri usciti dal cavallo", "Le guardie troiane sulle mura"),
            D("Chi portò Enea sulle spalle fuggendo da Troia?", "Il padre Anchise", "Il figlio Ascanio",
              "La moglie Creusa"),
            D("Che cosa annunciò a Enea il fantasma di Creusa?", "Un nuovo regno vicino al fiume Tevere",
              "La vittoria dei Troiani sui Greci", "Il suo ritorno a Troia"),
        ],
    ),
    Brano(
        "Didone ed Enea",
        """
        Dopo sette anni di viaggio per mare, una tempesta scatenata dalla dea Giunone, nemica dei Troiani,
        spinse le navi di Enea sulle coste dell'Africa. Lì la regina Didone stava costruendo una nuova città,
        Cartagine. Anche lei era una profuga: era fuggita da Tiro, in Fenicia, dopo che il fratello
        Pigmalione le aveva ucciso il marito Sicheo per impadronirsi delle sue ricchezze, e sulla tomba del
        marito aveva giurato di non sposarsi mai più. Didone accolse i Troiani con generosità e, durante un
        banchetto, ascoltò rapita il racconto della caduta di Troia e delle peripezie di Enea. La dea Venere,
        per proteggere il figlio, mandò Cupido con l'aspetto del piccolo Ascanio a far innamorare la regina.
        Didone si confidò con la sorella Anna, combattuta tra il nuovo amore e la promessa fatta a Sicheo,
        e Anna la incoraggiò a seguire il cuore. Un giorno, durante una caccia, scoppiò un temporale: Enea e
        Didone si rifugiarono nella stessa grotta e da allora vissero come marito e moglie. Enea sembrava
        aver dimenticato il suo destino e aiutava la regina a innalzare le torri di Cartagine. Ma Giove mandò
        il messaggero Mercurio a ricordargli che doveva partire per l'Italia, dove i suoi discendenti
        avrebbero fondato Roma. Enea obbedì e cominciò a preparare le navi in segreto. Didone se ne accorse
        e lo affrontò: lo accusò di tradimento e lo supplicò di restare. Enea, pur soffrendo, rispose che non
        partiva per sua scelta, ma per volere degli dèi. All'alba la regina vide dalle torri le vele troiane
        già lontane sul mare. Disperata, fece preparare un grande rogo nel cortile del palazzo, vi salì e si
        trafisse con la spada che Enea le aveva lasciato. Prima di morire maledisse Enea e la sua stirpe e
        invocò un vendicatore che un giorno sarebbe sorto dalle sue ceneri. I Romani leggevano in queste
        parole l'annuncio delle guerre puniche e di Annibale, il grande nemico cartaginese. Più tardi, nel
        regno dei morti, Enea incontrò l'ombra di Didone e cercò di parlarle, ma lei si allontanò in
        silenzio senza nemmeno guardarlo.
        """,
        [
            D("Chi scatenò la tempesta contro le navi di Enea?", "La dea Giunone", "Il dio Mercurio",
              "La dea Venere"),
            D("Quale città stava costruendo Didone?", "Cartagine", "Tiro", "Roma"),
            D("Perché Didone era fuggita da Tiro?", "Il fratello le aveva ucciso il marito",
              "Una guerra aveva distrutto la città", "Un oracolo le aveva ordinato di partire"),
            D("Chi fece innamorare Didone di Enea?", "Cupido, con l'aspetto di Ascanio",
              "La sorella Anna, con i suoi consigli", "Il dio Mercurio, con una freccia"),
            D("Perché Enea decise di lasciare Cartagine?", "Giove gli ricordò che doveva andare in Italia",
              "Didone lo cacciò dalla città", "I Cartaginesi gli dichiararono guerra"),
            D("Che cosa fece Didone quando Enea partì?", "Si uccise su un rogo con la sua spada",
              "Partì con le sue navi per inseguirlo", "Sposò un re africano"),
            D("Che cosa vedevano i Romani nella maledizione di Didone?", "L'annuncio delle guerre puniche",
              "La fondazione di Cartagine", "La fine dell'impero romano"),
            D("Come si comportò l'ombra di Didone nel regno dei morti?", "Si allontanò senza guardare Enea",
              "Perdonò Enea e lo abbracciò", "Gli predisse il futuro di Roma"),
        ],
    ),
    Brano(
        "Eurialo e Niso",
        """
        Arrivati finalmente nel Lazio, i Troiani dovettero combattere contro i popoli del luogo, guidati da
        Turno, re dei Rutuli. Mentre Enea era lontano in cerca di alleati, Turno assediò l'accampamento
        troiano. Di guardia a una porta c'erano due amici inseparabili: Niso, un guerriero esperto, ed
        Eurialo, un ragazzo bellissimo, appena all'inizio della giovinezza. Il loro affetto era già noto a
        tutti: durante i giochi in onore di Anchise, in una gara di corsa, Niso era scivolato e aveva fatto
        cadere apposta un avversario per far vincere l'amico. Quella notte Niso guardava i fuochi dei nemici,
        che dormivano dopo aver bevuto, e pensò di attraversare il campo nemico per raggiungere Enea e
        avvisarlo del pericolo. Eurialo volle andare con lui a ogni costo. I capi troiani approvarono il
        piano commossi e promisero grandi ricompense; Eurialo chiese soltanto che qualcuno si prendesse cura
        della sua vecchia madre. I due uscirono nel buio e, passando tra i Rutuli addormentati, ne uccisero
        molti. Eurialo, preso dall'entusiasmo, raccolse un bottino: dei ricchi ornamenti e uno splendido
        elmo, che indossò. Fu proprio l'elmo a tradirlo. Mentre i due si allontanavano, arrivò un reparto di
        cavalieri nemici guidato da Volcente, e alla luce della luna l'elmo brillò nell'ombra. Niso riuscì a
        fuggire nel bosco, ma quando si accorse che l'amico non era più con lui tornò indietro a cercarlo.
        Lo vide circondato e, nascosto tra gli alberi, scagliò le sue lance contro i cavalieri. Volcente,
        infuriato, si gettò su Eurialo con la spada. Allora Niso uscì allo scoperto gridando che la colpa
        era solo sua, ma era troppo tardi: Eurialo cadde, come un fiore reciso dall'aratro. Niso si lanciò
        contro Volcente, lo uccise e, colpito da ogni parte, morì sul corpo dell'amico. Virgilio, in una
        delle rare volte in cui parla in prima persona nel poema, promette ai due che, finché Roma esisterà,
        nessun giorno cancellerà il loro ricordo.
        """,
        [
            D("Chi guidava i Rutuli contro i Troiani?", "Turno", "Volcente", "Enea"),
            D("Perché Enea non era nell'accampamento?", "Era andato in cerca di alleati",
              "Era stato fatto prigioniero", "Era tornato a Cartagine"),
            D("Che cosa aveva fatto Niso durante la gara di corsa?", "Aveva fatto cadere un rivale per far vincere l'amico",
              "Aveva vinto la gara superando tutti", "Si era ritirato per aiutare il vecchio Anchise"),
            D("Perché i due amici uscirono di notte?", "Per raggiungere Enea e avvisarlo",
              "Per rubare i cavalli dei nemici", "Per fuggire dalla guerra"),
            D("Che cosa chiese Eurialo ai capi troiani?", "Che qualcuno si prendesse cura di sua madre",
              "Un ricco premio in oro e cavalli", "Di poter guidare l'esercito troiano"),
            D("Che cosa tradì Eurialo?", "L'elmo che brillava alla luce della luna",
              "Il rumore dei suoi passi sulle foglie", "Un cane che abbaiava nel buio"),
            D("Che cosa fece Niso quando si accorse che Eurialo non c'era più?", "Tornò indietro a cercarlo",
              "Corse ad avvisare Enea", "Si nascose fino all'alba"),
            D("Che cosa promette Virgilio ai due amici?", "Che il loro ricordo durerà quanto Roma",
              "Che rinasceranno come grandi eroi", "Che avranno una tomba accanto a Enea"),
        ],
    ),
    Brano(
        "La morte di Orlando a Roncisvalle",
        """
        La Chanson de Roland, cioè la Canzone di Orlando, è un poema epico francese composto intorno
        all'anno 1100. Prende spunto da un fatto vero: nel 778 la retroguardia dell'esercito di Carlo Magno,
        mentre ripassava i Pirenei dopo una spedizione in Spagna, fu assalita e distrutta nella valle di
        Roncisvalle. Il poema trasforma quella sconfitta in una grande guerra tra cristiani e musulmani.
        Carlo Magno combatteva da sette anni in Spagna e restava da conquistare soltanto Saragozza, la città
        del re saraceno Marsilio. Marsilio offrì la pace e Carlo mandò come ambasciatore il cavaliere Gano,
        patrigno di Orlando. Gano, che odiava il figliastro, tradì: si accordò con i Saraceni perché
        attaccassero la retroguardia che Orlando avrebbe guidato al ritorno. Così avvenne. Nella gola di
        Roncisvalle ventimila Franchi si trovarono davanti un esercito enorme. Il saggio amico Oliviero
        pregò per tre volte Orlando di suonare l'olifante, il suo corno d'avorio, per richiamare Carlo con
        il grosso dell'esercito. Orlando rifiutò: chiedere aiuto gli sembrava un disonore, e preferiva
        combattere con la sua spada, Durendala. I Franchi si batterono con un valore straordinario, insieme
        all'arcivescovo Turpino, ma caddero uno dopo l'altro. Solo quando non c'era più speranza Orlando si
        decise a suonare il corno, con tanta forza che gli si spaccarono le tempie. Carlo lo sentì da
        lontanissimo e tornò indietro. Oliviero, ferito a morte e accecato dal sangue, colpì per sbaglio
        l'amico, poi morì tra le sue braccia. Rimasto solo, Orlando cercò di spezzare Durendala contro una
        roccia perché non finisse in mano ai nemici, ma la lama non si ruppe e la pietra si spaccò. Allora
        si sdraiò sotto un pino con il volto rivolto verso la Spagna, per mostrare che era morto da
        vincitore, e tese il suo guanto verso il cielo. Gli angeli scesero a prendere la sua anima. Carlo
        Magno arrivò troppo tardi: pianse i suoi paladini, sconfisse i Saraceni e, tornato in Francia, fece
        processare e giustiziare il traditore Gano.
        """,
        [
            D("Quale fatto storico ispirò la Chanson de Roland?", "Un'imboscata alla retroguardia di Carlo Magno",
              "La conquista di Gerusalemme nella prima crociata", "La caduta di Troia raccontata da Omero"),
            D("Chi era Marsilio?", "Il re saraceno di Saragozza", "Il padre di Orlando",
              "Un paladino di Carlo Magno"),
            D("Chi tradì Orlando?", "Gano, il suo patrigno", "Oliviero, il suo amico", "L'arcivescovo Turpino"),
            D("Che cosa chiese Oliviero per tre volte a Orlando?", "Di suonare il corno per chiamare Carlo",
              "Di ritirarsi subito dalla battaglia", "Di arrendersi ai Saraceni senza combattere"),
            D("Perché Orlando all'inizio rifiutò?", "Chiedere aiuto gli sembrava un disonore",
              "Il suo corno si era rotto in battaglia", "Carlo Magno era già troppo lontano"),
            D("Come si chiamava la spada di Orlando?", "Durendala", "Excalibur", "Balisarda"),
            D("Che cosa successe quando Orlando colpì la roccia con la spada?", "La roccia si spaccò",
              "La spada si spezzò", "La spada rimase piantata nella pietra"),
            D("Perché Orlando morì con il volto verso la Spagna?", "Per mostrare che era morto da vincitore",
              "Per guardare arrivare Carlo Magno", "Perché era la direzione di Gerusalemme"),
        ],
    ),
    Brano(
        "Orlando impazzisce e Astolfo va sulla Luna",
        """
        L'Orlando furioso di Ludovico Ariosto, pubblicato nel 1516 e nella versione definitiva nel 1532,
        racconta in ottave le avventure dei paladini di Carlo Magno in guerra contro i Saraceni. Ariosto però
        si diverte a intrecciare mille storie di amore, di magia e di viaggi fantastici. Il titolo spiega
        l'episodio più famoso: Orlando, il più forte dei cavalieri cristiani, diventa furioso, cioè pazzo.
        Orlando ama la bellissima principessa Angelica, venuta dal lontano Catai, e la insegue per mezza
        Europa trascurando il suo dovere di soldato. Angelica però non lo ricambia. Un giorno la principessa
        trova in un bosco un giovane soldato saraceno ferito, Medoro, lo cura e se ne innamora; i due si
        sposano e, felici, incidono i loro nomi intrecciati sui tronchi degli alberi e sulle pareti di una
        grotta. Orlando capita proprio in quel luogo. Vede i nomi ovunque e all'inizio cerca di convincersi
        che sia uno scherzo o che Medoro sia un soprannome dato a lui. Poi un pastore gli racconta tutta la
        storia e gli mostra il bracciale che Angelica gli ha regalato prima di partire: era un dono dello
        stesso Orlando. Il paladino perde la ragione. Si strappa di dosso l'armatura, sradica gli alberi a
        mani nude, distrugge tutto ciò che incontra e vaga nudo per le campagne come una belva. Senza di lui
        i cristiani sono in pericolo. A salvarlo è il paladino inglese Astolfo, in sella all'ippogrifo, un
        cavallo alato. Astolfo vola fino al Paradiso terrestre, dove san Giovanni Evangelista lo accompagna
        sulla Luna con il carro di fuoco del profeta Elia. Sulla Luna si raccoglie tutto ciò che gli uomini
        perdono sulla Terra: le promesse mai mantenute, il tempo sprecato, le lacrime e i sospiri degli
        innamorati. C'è anche una grande montagna di ampolle piene di senno, il buon senso perduto. Astolfo
        trova quella con scritto il nome di Orlando, la più grande di tutte, e la riporta sulla Terra. Quando
        i compagni riescono finalmente a immobilizzare Orlando, gliela fanno respirare: il cavaliere torna in
        sé e, guarito anche dall'amore per Angelica, riprende il suo posto in battaglia.
        """,
        [
            D("Chi scrisse l'Orlando furioso?", "Ludovico Ariosto", "Torquato Tasso", "Dante Alighieri"),
            D("In quale metro è scritto il poema?", "In ottave", "In terzine", "In esametri"),
            D("Di chi si innamora Angelica?", "Del soldato saraceno Medoro", "Del paladino Orlando",
              "Del paladino Astolfo"),
            D("Come Orlando scopre l'amore di Angelica e Medoro?", "Vede i loro nomi incisi sugli alberi",
              "Glielo rivela Carlo Magno", "Li incontra durante una battaglia"),
            D("Che cosa mostra il pastore a Orlando?", "Un bracciale regalato da Orlando ad Angelica",
              "Una lettera d'amore scritta da Medoro", "La spada di un cavaliere saraceno"),
            D("Su quale animale vola Astolfo?", "Sull'ippogrifo", "Su un'aquila gigante", "Su un drago"),
            D("Che cosa si trova sulla Luna secondo Ariosto?", "Tutto ciò che gli uomini perdono sulla Terra",
              "Il palazzo segreto di Carlo Magno", "Le anime dei paladini morti in guerra"),
            D("Come guarisce Orlando?", "Respira il senno contenuto nell'ampolla",
              "Beve l'acqua di una fonte magica", "Dorme per sette giorni"),
        ],
    ),
]
