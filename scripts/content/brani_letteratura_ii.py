"""Literature passages for the second year of secondary school: Ariosto, Tasso, Goldoni, Parini, Foscolo."""

from brani_cantastorie import Brano, D

FILE = "BraniLetteraturaII.txt"
PAROLE = (250, 400)

BRANI = [
    Brano(
        "Ludovico Ariosto",
        """
        Ludovico Ariosto nacque a Reggio Emilia nel 1474, primo di dieci figli di un funzionario al servizio
        degli Estensi, i signori di Ferrara. Il padre lo costrinse a studiare legge, ma lui dopo qualche
        anno ottenne di dedicarsi alle lettere, la sua vera passione. Quando il padre morì, Ludovico dovette
        occuparsi dei fratelli e delle sorelle, e per mantenerli entrò al servizio del cardinale Ippolito
        d'Este. Per lui viaggiò molto, svolgendo missioni diplomatiche anche presso il papa, ma soffriva di
        quella vita agitata: preferiva la quiete della sua casa e dei suoi libri. Si racconta che il
        cardinale, ricevuta in dono la prima edizione dell'Orlando furioso, gli abbia chiesto con ironia
        dove avesse trovato tante stranezze. Quando Ippolito partì per l'Ungheria, Ariosto rifiutò di
        seguirlo e passò al servizio del duca Alfonso, che lo mandò per tre anni a governare la
        Garfagnana, una regione montuosa e piena di briganti. Nelle sue Satire, scritte in forma di lettere
        in versi, racconta con umorismo queste fatiche e il suo desiderio di una vita semplice. Scrisse anche
        commedie, tra le prime del teatro italiano in volgare. Il suo capolavoro è l'Orlando furioso, un
        poema in ottave che continua l'Orlando innamorato, lasciato incompiuto da Matteo Maria Boiardo.
        Ariosto ci lavorò per tutta la vita: lo pubblicò nel 1516, lo corresse e lo ripubblicò nel 1532 con
        una lingua più vicina al fiorentino e sei canti in più. Nel poema si intrecciano tre grandi storie:
        la guerra tra cristiani e Saraceni, la follia di Orlando per amore di Angelica e l'amore tra Ruggiero
        e Bradamante, dai quali, secondo il poema, discende la famiglia d'Este. I cavalieri corrono da un
        luogo all'altro inseguendo qualcosa che quasi sempre sfugge loro, tra maghi, castelli incantati e
        cavalli alati. Ariosto guarda tutto con un sorriso ironico ed equilibrato: sa che gli uomini sono
        spesso guidati dai desideri e dalla fortuna. Morì a Ferrara nel 1533.
        """,
        [
            D("Dove nacque Ludovico Ariosto?", "A Reggio Emilia", "A Ferrara", "A Sorrento"),
            D("Perché Ariosto entrò al servizio del cardinale Ippolito?", "Per mantenere i fratelli e le sorelle",
              "Perché voleva diventare sacerdote", "Perché amava viaggiare"),
            D("Quale regione governò Ariosto per conto del duca Alfonso?", "La Garfagnana", "La Sicilia",
              "La Provenza"),
            D("Di che cosa parla Ariosto nelle Satire?", "Delle sue fatiche e del suo desiderio di quiete",
              "Delle guerre dei paladini contro i Saraceni", "Del suo amore infelice per una dama"),
            D("Quale poema continua l'Orlando furioso?", "L'Orlando innamorato di Boiardo",
              "La Gerusalemme liberata di Tasso", "La Chanson de Roland"),
            D("In quale anno uscì la versione definitiva del Furioso?", "Nel 1532", "Nel 1516", "Nel 1474"),
            D("Da quale coppia del poema discenderebbe la famiglia d'Este?", "Da Ruggiero e Bradamante",
              "Da Orlando e Angelica", "Da Angelica e Medoro"),
            D("Con quale atteggiamento Ariosto guarda le vicende dei suoi personaggi?", "Con un sorriso ironico ed equilibrato",
              "Con rabbia e con grande disprezzo", "Con una tristezza profonda e cupa"),
        ],
    ),
    Brano(
        "Torquato Tasso",
        """
        Torquato Tasso nacque a Sorrento nel 1544. Il padre Bernardo era un poeta e un cortigiano, e proprio
        per seguirlo Torquato dovette lasciare molto presto la madre, che non rivide più: per tutta la vita
        conservò un senso di solitudine e di insicurezza. Studiò a Napoli, a Urbino, a Venezia e poi
        all'università di Padova, e giovanissimo pubblicò il suo primo poema cavalleresco. Nel 1565 entrò al
        servizio degli Este a Ferrara, prima presso il cardinale Luigi e poi presso il duca Alfonso II. Alla
        corte ferrarese visse gli anni più felici: scrisse l'Aminta, una favola pastorale ambientata tra
        pastori e ninfe, che fu recitata con grande successo, e lavorò al suo capolavoro, la Gerusalemme
        liberata. È un poema in venti canti in ottave che racconta l'ultima fase della prima crociata, fino
        alla conquista di Gerusalemme nel 1099, guidata da Goffredo di Buglione. Accanto alla guerra, però,
        ci sono storie d'amore e di magia: il giovane guerriero Rinaldo trattenuto nel giardino incantato
        della maga Armida; il cavaliere cristiano Tancredi che, senza riconoscerla, uccide in duello
        l'amata Clorinda, una guerriera musulmana, e prima che muoia la battezza; la principessa Erminia che
        trova pace tra i pastori. Finito il poema, Tasso fu preso da dubbi tormentosi: temeva che non
        rispettasse le regole della poesia e gli insegnamenti della Chiesa, e lo fece rileggere da molti
        esperti. La sua mente diventò sempre più fragile; si sentiva perseguitato e nel 1579, durante le
        feste per le nozze del duca, diede in escandescenze. Alfonso lo fece rinchiudere nell'ospedale di
        Sant'Anna, dove restò per sette anni. Intanto il poema fu stampato senza il suo permesso ed ebbe un
        successo enorme. Uscito dall'ospedale, Tasso vagò tra varie città e riscrisse l'opera con il titolo
        Gerusalemme conquistata, che però ebbe poca fortuna. Morì a Roma nel 1595, nel convento di
        Sant'Onofrio, pochi giorni prima della cerimonia in cui sarebbe stato incoronato poeta in
        Campidoglio.
        """,
        [
            D("Dove nacque Torquato Tasso?", "A Sorrento", "A Ferrara", "A Roma"),
            D("Chi era il padre di Tasso?", "Un poeta e cortigiano", "Un mercante di Napoli", "Un medico di Padova"),
            D("Che cos'è l'Aminta?", "Una favola pastorale", "Un poema sulla crociata", "Una raccolta di lettere"),
            D("Quale avvenimento storico racconta la Gerusalemme liberata?", "La prima crociata",
              "La guerra di Troia", "La battaglia di Roncisvalle"),
            D("Chi guidava i crociati nel poema?", "Goffredo di Buglione", "Rinaldo", "Tancredi"),
            D("Chi uccide Clorinda senza riconoscerla?", "Tancredi", "Rinaldo", "Goffredo"),
            D("Dove fu rinchiuso Tasso per sette anni?", "Nell'ospedale di Sant'Anna a Ferrara",
              "Nel convento di Sant'Onofrio a Roma", "In una prigione della città di Napoli"),
            D("Che cosa non fece in tempo a ricevere Tasso prima di morire?", "L'incoronazione a poeta in Campidoglio",
              "Il perdono del duca Alfonso", "La prima copia stampata del poema"),
        ],
    ),
    Brano(
        "Carlo Goldoni",
        """
        Carlo Goldoni nacque a Venezia nel 1707. Fin da bambino amava il teatro: si racconta che da piccolo
        giocasse con un teatrino di marionette e che da ragazzino avesse già provato a scrivere una commedia. Studiò
        legge e per qualche tempo fece l'avvocato, ma la passione per la scena fu più forte. Ai suoi tempi in
        Italia dominava la commedia dell'arte: gli attori portavano maschere fisse, come Arlecchino,
        Pantalone e Brighella, e recitavano improvvisando su una semplice traccia, il canovaccio. Gli
        spettacoli erano vivaci, ma spesso ripetitivi e pieni di battute volgari. Goldoni decise di
        cambiare tutto con una vera riforma del teatro. Cominciò a scrivere per intero le parti degli
        attori, eliminò a poco a poco le maschere e portò sulla scena personaggi presi dalla vita reale:
        mercanti, servitori, popolani, nobili decaduti, con i loro difetti e le loro virtù. Diceva di aver
        imparato tutto da due libri, il Mondo e il Teatro: cioè osservando le persone vere. In una sola
        stagione, per scommessa con il pubblico, scrisse e fece rappresentare sedici commedie nuove. Tra le
        sue opere più famose c'è La locandiera, del 1753. La protagonista, Mirandolina, gestisce una locanda a
        Firenze ed è corteggiata da un marchese povero e superbo e da un conte arricchito. C'è poi un
        cavaliere che disprezza le donne: Mirandolina, per gioco, riesce a farlo innamorare di sé, ma alla
        fine sposa Fabrizio, il cameriere della locanda, un uomo semplice e fidato. Altre commedie celebri
        sono Il servitore di due padroni, con il furbo Truffaldino, I rusteghi e Le baruffe chiozzotte,
        scritta in dialetto veneziano e ambientata tra i pescatori di Chioggia. A Venezia la sua riforma
        trovò anche nemici, come lo scrittore Carlo Gozzi. Nel 1762 Goldoni si trasferì a Parigi per lavorare
        con la compagnia della Comédie Italienne. Lì scrisse in francese le sue Memorie e morì nel 1793,
        povero, durante la Rivoluzione francese.
        """,
        [
            D("In quale città nacque Goldoni?", "A Venezia", "A Firenze", "A Parigi"),
            D("Come recitavano gli attori della commedia dell'arte?", "Improvvisando su un canovaccio",
              "Leggendo un copione completo", "Cantando in versi"),
            D("In che cosa consisteva la riforma di Goldoni?", "Commedie scritte per intero con personaggi reali",
              "Spettacoli solo con le maschere tradizionali", "Tragedie in versi sugli eroi antichi"),
            D("Quali erano i due libri da cui Goldoni diceva di aver imparato?", "Il Mondo e il Teatro",
              "La Bibbia e l'Iliade", "La Commedia e il Decameron"),
            D("Quante commedie nuove scrisse Goldoni in una sola stagione?", "Sedici", "Tre", "Cento"),
            D("Chi sposa Mirandolina alla fine della Locandiera?", "Fabrizio, il cameriere", "Il marchese",
              "Il cavaliere"),
            D("Dove è ambientata Le baruffe chiozzotte?", "Tra i pescatori di Chioggia", "In una locanda di Firenze",
              "Alla corte di Versailles"),
            D("Perché Goldoni si trasferì a Parigi?", "Per lavorare con la Comédie Italienne",
              "Per sfuggire a una condanna a Venezia", "Per studiare legge alla Sorbona"),
        ],
    ),
    Brano(
        "Giuseppe Parini",
        """
        Giuseppe Parini nacque nel 1729 a Bosisio, un paese della Brianza che oggi porta anche il suo nome,
        in una famiglia modesta. Si trasferì giovanissimo a Milano per studiare e, per avere di che vivere,
        divenne sacerdote. Lavorò a lungo come precettore, cioè come insegnante privato, nelle case di
        famiglie nobili milanesi, e così conobbe da vicino la vita dell'aristocrazia. Erano gli anni
        dell'Illuminismo: a Milano intellettuali come Pietro Verri e Cesare Beccaria chiedevano riforme,
        giustizia e una società più razionale, e anche Parini credeva che la letteratura dovesse essere utile
        e migliorare gli uomini. Il suo capolavoro è il Giorno, un poemetto satirico in endecasillabi sciolti,
        cioè senza rima. Parini finge di essere il precettore di un giovane nobile, il «giovin signore», e di
        insegnargli con grande serietà come trascorrere la sua giornata: il risveglio a tarda mattina, la lunga
        cura della parrucca e degli abiti, il pranzo, le visite, il passeggio in carrozza e le feste della
        sera. In realtà, con un'ironia sottile, mostra quanto sia vuota e inutile la vita di chi non lavora e
        disprezza chi fatica per lui. Le prime due parti, il Mattino e il Mezzogiorno, uscirono nel 1763 e nel
        1765; le ultime due, il Vespro e la Notte, rimasero incompiute e furono pubblicate dopo la sua morte.
        Uno degli episodi più famosi è quello della cagnolina di una dama: un servo, che lei ha morso, la
        allontana con un piccolo calcio; la dama si dispera e il servo, dopo vent'anni di lavoro, viene
        cacciato e finisce a chiedere l'elemosina con la famiglia. Parini scrisse anche le Odi, in cui parla
        di temi concreti come l'aria pulita della campagna, l'importanza del vaccino contro il vaiolo e
        l'educazione dei giovani. Fu professore di eloquenza a Milano e, durante il governo francese, fece
        parte per breve tempo dell'amministrazione della città. Morì a Milano nel 1799.
        """,
        [
            D("Perché Parini divenne sacerdote?", "Per avere di che vivere", "Per volontà del re",
              "Per poter viaggiare"),
            D("Che lavoro fece a lungo Parini nelle case nobili?", "Il precettore", "Il cuoco", "Il medico"),
            D("In quale movimento culturale si inserisce l'opera di Parini?", "L'Illuminismo", "Il Romanticismo",
              "L'Umanesimo"),
            D("Che tipo di opera è il Giorno?", "Un poemetto satirico in versi sciolti",
              "Un romanzo scritto in forma di lettere", "Una commedia in dialetto milanese"),
            D("Chi è il giovin signore?", "Un giovane nobile ozioso",
              "Un contadino della Brianza", "Un amico poeta di Parini"),
            D("Che cosa vuole mostrare Parini con la sua ironia?", "Quanto sia vuota la vita dei nobili oziosi",
              "Quanto siano felici i nobili", "Quanto sia difficile fare il poeta"),
            D("Che cosa succede al servo nell'episodio della cagnolina?", "Viene cacciato e finisce a mendicare",
              "Viene promosso a maggiordomo della casa", "Viene morso e portato all'ospedale"),
            D("Di quale tema concreto parla Parini nelle Odi?", "Il vaccino contro il vaiolo",
              "La scoperta dell'America", "Le crociate in Terra Santa"),
        ],
    ),
    Brano(
        "Ugo Foscolo",
        """
        Ugo Foscolo nacque nel 1778 a Zante, un'isola greca del mar Ionio che allora apparteneva alla
        Repubblica di Venezia e che lui chiamò con il nome antico di Zacinto. Il padre era veneziano, la
        madre greca. Dopo la morte del padre la famiglia si trasferì a Venezia, dove il giovane Ugo studiò con
        passione i classici e cominciò a scrivere. Come molti giovani del suo tempo, vide in Napoleone il
        liberatore dell'Italia e gli dedicò un'ode. Nel 1797, però, con il trattato di Campoformio, Napoleone
        cedette Venezia all'Austria. Per Foscolo fu un tradimento: lasciò la sua città e visse da allora
        quasi sempre in esilio. Questa delusione è al centro del suo romanzo Ultime lettere di Jacopo Ortis,
        scritto in forma di lettere. Il protagonista, Jacopo, un giovane patriota costretto a nascondersi
        sui Colli Euganei, si innamora di Teresa, che però è promessa a un altro uomo; senza patria e senza
        amore, Jacopo si toglie la vita. Foscolo è famoso anche per i suoi sonetti. In A Zacinto ricorda
        l'isola natale, bagnata dallo stesso mare da cui nacque la dea Venere, e si paragona a Ulisse, con
        la differenza che lui non potrà tornarvi. In Alla sera vede nella sera un'immagine della pace della
        morte; in un altro sonetto piange il fratello Giovanni, morto giovane. Nel 1807 pubblicò Dei
        Sepolcri, un carme in endecasillabi sciolti. L'occasione fu una legge napoleonica che imponeva di
        seppellire i morti fuori dalle città, in tombe tutte uguali. Foscolo riflette sul valore delle tombe:
        per i morti non cambiano nulla, ma per i vivi sono preziose, perché conservano gli affetti e
        ricordano le persone grandi, spingendo a imitarle. Cita come esempio la chiesa di Santa Croce a
        Firenze, dove riposano grandi italiani come Machiavelli, Michelangelo e Galileo. Quando nel 1815 gli
        Austriaci tornarono in Lombardia, Foscolo rifiutò di giurare loro fedeltà e fuggì, prima in Svizzera
        e poi a Londra. Morì povero vicino a Londra nel 1827. Nel 1871 i suoi resti furono portati proprio in
        Santa Croce.
        """,
        [
            D("Dove nacque Ugo Foscolo?", "A Zante", "A Venezia", "A Milano"),
            D("Perché Foscolo si sentì tradito da Napoleone?", "Napoleone cedette Venezia all'Austria",
              "Napoleone lo fece arrestare", "Napoleone non lesse la sua ode"),
            D("In quale forma è scritto il romanzo Jacopo Ortis?", "In forma di lettere", "In versi",
              "In forma di diario di viaggio"),
            D("A quale eroe si paragona Foscolo nel sonetto A Zacinto?", "A Ulisse", "A Enea", "A Orlando"),
            D("Che cosa vede Foscolo nella sera?", "Un'immagine della pace della morte",
              "L'inizio di una festa", "Il ricordo della sua infanzia felice"),
            D("Quale legge fu l'occasione dei Sepolcri?", "Una legge sulle tombe fuori dalle città",
              "Una legge che vietava tutti i funerali", "Una legge che chiudeva molte chiese"),
            D("Perché le tombe sono preziose secondo Foscolo?", "Conservano gli affetti e il ricordo dei grandi",
              "Rendono i morti immortali come gli dèi", "Mostrano a tutti la ricchezza delle famiglie"),
            D("Dove riposano oggi i resti di Foscolo?", "Nella chiesa di Santa Croce a Firenze",
              "Nel cimitero della sua isola natale", "In un cimitero vicino a Londra"),
        ],
    ),
]
